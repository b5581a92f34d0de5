#include "FocusReturn.h"

#include "Form.h"

#include <QApplication>

namespace plat {

FocusReturn::FocusReturn() : owner_(QApplication::activeWindow()) {}

FocusReturn::~FocusReturn() {
    if (!owner_ || !owner_->isVisible()) return;
    if (auto* form = qobject_cast<Form*>(owner_.data()); form && form->retired()) return;
    // As the activation arrives, the window's own focus control (kept while it was inactive,
    // and moved there by a SetFocus meanwhile) takes the keyboard.
    owner_->activateWindow();
}

}  // namespace plat
