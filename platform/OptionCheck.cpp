#include "OptionCheck.h"

#include "ControlSupport.h"

#include <QEvent>

namespace plat {
namespace {

// An accelerator (Alt and the underlined letter) of an option or check box: the focus moves to
// it, then it acts as a click would (a letter that several controls share only moves the focus,
// Keys.h). Returns whether the event was the accelerator.
bool takeAccelerator(QAbstractButton* button, QEvent* event, const std::function<void()>& act) {
    if (event->type() != QEvent::Shortcut) return false;
    if (!button->isEnabled()) return true;
    button->setFocus(Qt::ShortcutFocusReason);
    act();
    return true;
}

// The circle or box of an option button or check box stays white with a black mark, whatever
// the colours of the control's caption and background.
void keepIndicatorColours(QWidget* widget) {
    setPaletteColor(widget, QPalette::Base, Qt::white);
    setPaletteColor(widget, QPalette::Text, Qt::black);
}

}  // namespace

OptionButton::OptionButton(QWidget* parent) : QRadioButton(parent), Control(this) {
    setFocusPolicy(Qt::StrongFocus);
    QObject::connect(this, &QRadioButton::toggled, this, [this](bool on) {
        if (on && !silent_) fire(Click);
    });
    // The child's click on the option already selected raises Click too (code setting it
    // again does not).
    QObject::connect(this, &QRadioButton::clicked, this, [this] {
        if (selectedBeforeClick_) fire(Click);
        selectedBeforeClick_ = false;
    });
}

void OptionButton::setValue(bool on) {
    if (on == isChecked()) return;
    setChecked(on);
}

void OptionButton::setValueSilently(bool on) {
    silent_ = true;
    setChecked(on);
    silent_ = false;
}

void OptionButton::setBackColor(const QColor& color) {
    Control::setBackColor(color);
    keepIndicatorColours(this);
}

void OptionButton::setForeColor(const QColor& color) {
    Control::setForeColor(color);
    keepIndicatorColours(this);
}

bool OptionButton::event(QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::KeyPress) selectedBeforeClick_ = isChecked();
    if (takeAccelerator(this, event, [this] { setValue(true); })) return true;
    return QRadioButton::event(event);
}

CheckBox::CheckBox(QWidget* parent) : QCheckBox(parent), Control(this) {
    setFocusPolicy(Qt::StrongFocus);
    QObject::connect(this, &QCheckBox::toggled, this, [this] {
        if (!silent_) fire(Click);
    });
}

void CheckBox::setValue(int value) {
    const bool on = value != 0;
    if (on == isChecked()) return;
    setChecked(on);
}

void CheckBox::setBackColor(const QColor& color) {
    Control::setBackColor(color);
    keepIndicatorColours(this);
}

void CheckBox::setForeColor(const QColor& color) {
    Control::setForeColor(color);
    keepIndicatorColours(this);
}

bool CheckBox::event(QEvent* event) {
    if (takeAccelerator(this, event, [this] { setValue(Value() ? 0 : 1); })) return true;
    return QCheckBox::event(event);
}

}  // namespace plat
