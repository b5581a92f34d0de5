#pragma once
// The keyboard comes back when a dialog closes. A message box, a file dialog or a modal
// window takes the keyboard while it is open; when it closes, the window that was active when
// it opened is activated again, and the control that had the focus there (or the one a handler
// gave it meanwhile) has it. A window manager may do that on its own, but without one (a
// kiosk, a thin client) the keyboard would fall to the screen's root and reach nothing.

#include <QPointer>
#include <QWidget>

namespace plat {

// Held for as long as a dialog is open: it remembers the window that has the keyboard when it
// is made (the modal window, if one is open) and gives it the keyboard back when it goes.
class FocusReturn {
public:
    FocusReturn();
    ~FocusReturn();
    FocusReturn(const FocusReturn&) = delete;
    FocusReturn& operator=(const FocusReturn&) = delete;

private:
    QPointer<QWidget> owner_;
};

}  // namespace plat
