#include "Keys.h"

#include "TextBox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>

#include <algorithm>

namespace plat {
namespace {

// The character the Delete key types.
constexpr char16_t DeleteCharacter = 127;

// Keys go to the control with the keyboard, or to the window when none has it.
bool textBoxHasKeyboard() { return dynamic_cast<TextBox*>(controlOf(QApplication::focusWidget())) != nullptr; }

QWidget* deepestFocusProxy(QWidget* widget) {
    while (widget && widget->focusProxy()) widget = widget->focusProxy();
    return widget;
}

QWidget* firstTabStopInside(QWidget* frame) {
    for (QWidget* widget = frame->nextInFocusChain(); widget != frame && frame->isAncestorOf(widget);
         widget = widget->nextInFocusChain()) {
        if (widget->isVisible() && widget->isEnabled() && (widget->focusPolicy() & Qt::TabFocus)) return widget;
    }
    return nullptr;
}

// The control that a widget's access key gives the focus to: a button or option itself, the
// control a label names, the first control inside a frame. Nothing when the widget's key is
// another, or it cannot be reached now.
QWidget* accessKeyTarget(QWidget* widget, const QKeySequence& key) {
    if (!widget->isVisible() || !widget->isEnabled()) return nullptr;
    QString caption;
    QWidget* target = nullptr;
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        caption = button->text();
        target = button;
    } else if (auto* label = qobject_cast<QLabel*>(widget)) {
        caption = label->text();
        target = label->buddy();
    } else if (auto* frame = qobject_cast<QGroupBox*>(widget)) {
        caption = frame->title();
        target = firstTabStopInside(frame);
    }
    target = deepestFocusProxy(target);
    if (!target || QKeySequence::mnemonic(caption) != key) return nullptr;
    if (!target->isVisible() || !target->isEnabled() || target->focusPolicy() == Qt::NoFocus) return nullptr;
    return target;
}

}  // namespace

bool focusNextSharingAccessKey(QWidget* window, const QKeySequence& key) {
    QWidget* focus = window->focusWidget();
    QWidget* first = nullptr;  // the first other control with the key, in tab order
    QWidget* next = nullptr;   // the first other one after the focus
    bool found = false;
    bool focusPassed = false;
    QWidget* widget = window;
    do {
        widget = widget->nextInFocusChain();
        if (QWidget* target = accessKeyTarget(widget, key)) {
            found = true;
            if (target != focus && !first) first = target;
            if (target != focus && focusPassed && !next) next = target;
        }
        if (widget == focus) focusPassed = true;
    } while (widget != window);
    if (QWidget* chosen = next ? next : first) chosen->setFocus(Qt::ShortcutFocusReason);
    return found;
}

int keyCodeOf(const QKeyEvent& event) {
    const int k = event.key();
    if (k >= Qt::Key_A && k <= Qt::Key_Z) return k;
    if (k >= Qt::Key_0 && k <= Qt::Key_9) return k;
    if (k >= Qt::Key_F1 && k <= Qt::Key_F12) return key::F1 + (k - Qt::Key_F1);
    switch (k) {
    case Qt::Key_Backspace: return key::Back;
    case Qt::Key_Tab: return key::Tab;
    case Qt::Key_Return:
    case Qt::Key_Enter: return key::Return;
    case Qt::Key_Shift: return key::Shift;
    case Qt::Key_Control: return key::Control;
    case Qt::Key_Alt: return key::Menu;
    case Qt::Key_Escape: return key::Escape;
    case Qt::Key_Space: return key::Space;
    case Qt::Key_PageUp: return key::PageUp;
    case Qt::Key_PageDown: return key::PageDown;
    case Qt::Key_End: return key::End;
    case Qt::Key_Home: return key::Home;
    case Qt::Key_Left: return key::Left;
    case Qt::Key_Up: return key::Up;
    case Qt::Key_Right: return key::Right;
    case Qt::Key_Down: return key::Down;
    case Qt::Key_Insert: return key::Insert;
    case Qt::Key_Delete: return key::Delete;
    case Qt::Key_Semicolon:
    case Qt::Key_Colon: return 186;
    case Qt::Key_Equal:
    case Qt::Key_Plus: return 187;
    case Qt::Key_Comma:
    case Qt::Key_Less: return 188;
    case Qt::Key_Minus:
    case Qt::Key_Underscore: return 189;
    case Qt::Key_Period:
    case Qt::Key_Greater: return 190;
    case Qt::Key_Slash:
    case Qt::Key_Question: return 191;
    case Qt::Key_QuoteLeft:
    case Qt::Key_AsciiTilde: return 192;
    case Qt::Key_BracketLeft:
    case Qt::Key_BraceLeft: return 219;
    case Qt::Key_Backslash:
    case Qt::Key_Bar: return 220;
    case Qt::Key_BracketRight:
    case Qt::Key_BraceRight: return 221;
    case Qt::Key_Apostrophe:
    case Qt::Key_QuoteDbl: return 222;
    default: break;
    }
    // Shifted digits and symbols on a US layout report the symbol; give the digit key.
    static const char shiftedDigits[] = ")!@#$%^&*(";
    for (int d = 0; d < 10; ++d) {
        if (k == shiftedDigits[d]) return '0' + d;
    }
    return 0;
}

int keyAsciiOf(const QKeyEvent& event) {
    switch (event.key()) {
    case Qt::Key_Backspace: return key::Back;
    case Qt::Key_Return:
    case Qt::Key_Enter: return key::Return;
    case Qt::Key_Escape: return key::Escape;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return -1;
    default: break;
    }
    const QString text = event.text();
    if (text.isEmpty()) return -1;
    const char16_t c = text.at(0).unicode();
    if (c == DeleteCharacter) return textBoxHasKeyboard() ? -1 : DeleteCharacter;
    if (QChar::category(c) == QChar::Other_Control) return -1;
    if (c < 256) return c;
    return -1;
}

QString typedText(const QKeyEvent& event) {
    const QString text = event.text();
    const bool control = std::any_of(text.begin(), text.end(), [](QChar c) { return c.category() == QChar::Other_Control; });
    return control ? QString() : text;
}

}  // namespace plat
