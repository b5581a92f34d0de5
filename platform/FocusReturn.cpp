#include "FocusReturn.h"

#include "Form.h"

#include <QApplication>

namespace plat {
namespace {

// The window the last closed dialog gave the keyboard back to. The window system may not have
// reported that activation yet when the next dialog opens (two messages one after the other),
// and then no window is active.
QPointer<QWidget>& keyboardGoingBackTo() {
    static QPointer<QWidget> window;
    return window;
}

}  // namespace

// While a modal window is open the keyboard belongs to it, whichever window the window system
// has reported active so far.
FocusReturn::FocusReturn() {
    QWidget* modal = QApplication::activeModalWidget();
    owner_ = modal ? modal->window() : QApplication::activeWindow();
    if (!owner_ || !owner_->isVisible()) owner_ = keyboardGoingBackTo();
}

FocusReturn::~FocusReturn() {
    if (!owner_ || !owner_->isVisible()) return;
    if (auto* form = qobject_cast<Form*>(owner_.data()); form && form->retired()) return;
    // As the activation arrives, the window's own focus control (kept while it was inactive,
    // and moved there by a SetFocus meanwhile) takes the keyboard.
    keyboardGoingBackTo() = owner_;
    owner_->activateWindow();
}

}  // namespace plat
