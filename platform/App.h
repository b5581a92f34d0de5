#pragma once
// The program as a whole: start-up of the window system side, the error boundary around
// every event handler, the home window (the menu) and the end of the program.

#include <QString>
#include <functional>

class QApplication;

namespace plat {

class Form;

// Runs one event handler of the program. An error that escapes it never ends the program:
// it is shown in a message box, every window but the home window is closed, and the home
// window is shown again. The handlers that were already running underneath it (the one that
// opened the message box, the modal window or the wait inside which the error came) end as
// well, when the call they are in returns: none goes on running on a closed window.
void runHandler(const std::function<void()>& handler);

// Whether an event handler of the program is running now.
bool inHandler();

// Called by every platform call inside which other handlers may have run (a wait, a message
// box, a modal window, a window's load): after an error there, it ends the running handler
// by throwing HandlerEnded, which its error boundary takes without a word.
void endHandlerIfErrorCame();
struct HandlerEnded {};

class App {
public:
    // Settings of the application object that the program relies on: it does not quit when
    // its last window hides; fonts the windows name are mapped to the fonts on this machine;
    // the pictures the style keeps are bounded (PixmapCacheKilobytes).
    static void prepare(QApplication& app);
    // Reads the machine's font configuration on a thread of its own while the application
    // object connects to the display (the first text drawn needs it); prepare() waits for it.
    // Called before the application object is made.
    static void beginReadingFonts();
    static constexpr int PixmapCacheKilobytes = 2048;
    static QString title();

    // The window that every activity returns to (the menu).
    static void setHomeWindow(Form* home);
    static Form* homeWindow();

    // Ends the program at once: every window is closed without its unload event.
    static void End();
    static bool ended();
    // For the harness: forget that the program ended.
    static void resetEnded();

    // Called with the error's text before it is shown (the harness records it).
    static void setErrorObserver(std::function<void(const QString&)> observer);
};

}  // namespace plat
