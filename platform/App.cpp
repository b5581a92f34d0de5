#include "App.h"

#include "Controls.h"
#include "Form.h"
#include "Help.h"
#include "Keys.h"
#include "MsgBox.h"
#include "Picture.h"
#include "Printer.h"
#include "RuntimeError.h"
#include "Sound.h"
#include "Style.h"

#include <QApplication>
#include <QFont>
#include <QKeyEvent>
#include <QPalette>
#include <QPixmapCache>
#include <QPointer>
#include <QShortcutEvent>
#include <QThreadPool>
#include <fontconfig/fontconfig.h>
#include <thread>

namespace plat {
namespace {

QPointer<Form> home;
bool programEnded = false;
bool reportingError = false;
std::function<void(const QString&)> errorObserver;
// Handlers running now, one inside another; and whether an error has ended them.
int handlerDepth = 0;
bool errorEndsHandlers = false;

// Every window but the home window goes; the home window is shown again.
void returnHome() {
    for (Form* form : Forms::loadedWindows()) {
        if (form != home) Forms::retire(form);
    }
    if (home) {
        home->Show();
    } else {
        App::End();
    }
}

void reportError(const QString& text) {
    if (!reportingError) {
        reportingError = true;
        // A printout the failed handler had begun is thrown away, not left open for the next one.
        Printer::discardOpenDocument();
        if (errorObserver) errorObserver(text);
        MsgBox(text, mb::Critical);
        returnHome();
        reportingError = false;
    }
    errorEndsHandlers = true;
}

// Keys reach the windows as their design expects: an access key shared by several controls
// moves the focus among them; F1 opens the window's help topic; the window sees keys first
// when it has key preview; Enter presses the focused or the default button and Escape the
// cancel button; a KeyPress handler may change or discard the key.
class InputFilter : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Shortcut) return takeSharedAccessKey(watched, *static_cast<QShortcutEvent*>(event));
        if (event->type() != QEvent::KeyPress) return false;
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget) return false;
        QWidget* focus = QApplication::focusWidget();
        if (focus ? widget != focus : !widget->isWindow()) return false;
        auto* form = qobject_cast<Form*>(widget->window());
        if (!form) return false;
        return handleKey(form, widget, *static_cast<QKeyEvent*>(event));
    }

private:
    // An access key that several controls of a window share moves the focus on (Keys.h); one
    // that a single control has goes to that control, which acts on it.
    static bool takeSharedAccessKey(QObject* watched, const QShortcutEvent& event) {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget || !event.isAmbiguous() || !qobject_cast<Form*>(widget->window())) return false;
        return focusNextSharingAccessKey(widget->window(), event.key());
    }

    static bool handleKey(Form* form, QWidget* target, const QKeyEvent& event) {
        QPointer<Form> guard(form);
        if (event.key() == Qt::Key_F1) {
            Help::showTopic(Help::helpFile(), form->HelpContextID);
            return true;
        }
        int keyCode = keyCodeOf(event);
        int shift = 0;
        if (event.modifiers() & Qt::ShiftModifier) shift |= ShiftMask;
        if (event.modifiers() & Qt::ControlModifier) shift |= CtrlMask;
        if (event.modifiers() & Qt::AltModifier) shift |= AltMask;
        if (keyCode != 0 && form->handleKeyDown(keyCode, shift)) return true;
        if (!guard) return true;

        const bool plain = !(event.modifiers() & (Qt::AltModifier | Qt::ControlModifier));
        const int typed = keyAsciiOf(event);
        int keyAscii = typed;
        bool previewed = false;
        if (plain && (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter)) {
            // A window with key preview sees Enter before any button: an Enter it discards
            // presses nothing.
            if (form->previewKeyPress(keyAscii)) return true;
            if (!guard) return true;
            previewed = true;
        }
        if (previewed && keyAscii == '\r') {
            if (auto* button = dynamic_cast<CommandButton*>(target)) {
                button->press();
                return true;
            }
            if (CommandButton* button = form->defaultButton(); button && button->isVisible() && button->isEnabled()) {
                button->press();
                return true;
            }
        }
        if (plain && event.key() == Qt::Key_Escape) {
            if (CommandButton* button = form->cancelButton(); button && button->isVisible() && button->isEnabled()) {
                button->press();
                return true;
            }
        }
        const QString text = typedText(event);
        const Qt::KeyboardModifiers held = event.modifiers() & (Qt::AltModifier | Qt::ControlModifier);
        if (!text.isEmpty() && held == Qt::AltModifier) {
            // Alt and a character no control of the window has as its access key types nothing.
            Sound::beep();
            return true;
        }
        if (held == Qt::ControlModifier || (held && text.isEmpty())) return false;
        if (!text.isEmpty()) {
            if (auto* box = dynamic_cast<TextBox*>(controlOf(target))) {
                box->typeThroughKeyPress(text);
                return true;
            }
        }
        if (keyAscii < 0) return false;
        if (form->handleKeyPress(target, keyAscii, previewed)) return true;
        if (!guard) return true;
        if (keyAscii != typed) {
            if (auto* box = dynamic_cast<TextBox*>(controlOf(target))) {
                box->typeCharacter(QChar(keyAscii));
                return true;
            }
        }
        return false;
    }
};

}  // namespace

void runHandler(const std::function<void()>& handler) {
    ++handlerDepth;
    try {
        handler();
    } catch (const HandlerEnded&) {
        // An error inside this handler's wait, message box or modal window was shown already.
    } catch (const RuntimeError& error) {
        reportError(QStringLiteral("Run-time error '%1':\r\r%2").arg(error.number()).arg(error.description()));
    } catch (const std::exception& error) {
        reportError(QStringLiteral("Run-time error:\r\r%1").arg(QString::fromLocal8Bit(error.what())));
    }
    --handlerDepth;
    if (handlerDepth == 0) {
        errorEndsHandlers = false;
        Forms::deleteRetiredLater();
    }
}

bool inHandler() { return handlerDepth > 0; }

void endHandlerIfErrorCame() {
    if (errorEndsHandlers && handlerDepth > 0 && !reportingError) throw HandlerEnded{};
}

namespace {
std::thread& fontReader() {
    static std::thread reader;
    return reader;
}
}  // namespace

void App::beginReadingFonts() {
    if (!fontReader().joinable()) fontReader() = std::thread([] { FcInit(); });
}

void App::prepare(QApplication& app) {
    if (fontReader().joinable()) fontReader().join();
    DrawPreparedDrawings();
    app.setQuitOnLastWindowClosed(false);
    app.setStyle(new SharedPaletteStyle);
    app.setApplicationName(title());
    // Fonts the windows name, mapped to the fonts this machine has.
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"));
    QFont::insertSubstitution(QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"));
    QFont::insertSubstitution(QStringLiteral("Comic Sans MS"), QStringLiteral("Comic Neue"));
    QFont::insertSubstitution(QStringLiteral("Britannic Bold"), QStringLiteral("League Spartan"));
    QFont base(QStringLiteral("MS Sans Serif"));
    base.setPointSizeF(8.25);
    app.setFont(base);
    // A disabled caption is drawn in dark grey, so it still shows on the light grey of buttons,
    // frames and windows (the style's own light grey vanishes there).
    QPalette palette = app.palette();
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, QColor(128, 128, 128));
    app.setPalette(palette);
    // The style keeps pictures of button faces and frames of every size and state it has drawn;
    // a small cache holds the ones in use, so memory stays flat over many activities.
    QPixmapCache::setCacheLimit(PixmapCacheKilobytes);
    // Qt blends a picture of more than about a hundred rows in bands on its global thread pool,
    // starting a thread per processor the first time and again after half a minute idle. The
    // windows here are small: one thread kept for good costs far less processor time than
    // starting eight, which took a third of the time an activity needs to open.
    QThreadPool::globalInstance()->setMaxThreadCount(1);
    QThreadPool::globalInstance()->setExpiryTimeout(-1);
    static InputFilter filter;
    app.installEventFilter(&filter);
    // LostFocus and GotFocus run as the focus moves, so a control's LostFocus runs before the
    // Click of the button that takes the focus.
    QObject::connect(&app, &QApplication::focusChanged, &app, [](QWidget* old, QWidget* now) {
        // Only controls of a live window take part: a window being destroyed (its own fields
        // already gone) hands the focus on silently.
        auto liveControl = [](QWidget* widget) -> Control* {
            if (!widget || programEnded) return nullptr;
            auto* form = qobject_cast<Form*>(widget->window());
            if (!form || form->retired()) return nullptr;
            return controlOf(widget);
        };
        Control* from = liveControl(old);
        Control* to = liveControl(now);
        if (from == to) return;
        if (from && from->LostFocus) runHandler(from->LostFocus);
        if (to && to->GotFocus) runHandler(to->GotFocus);
    });
}

QString App::title() { return QStringLiteral("Lumbrel Learning"); }

void App::setHomeWindow(Form* window) { home = window; }

Form* App::homeWindow() { return home.data(); }

void App::End() {
    programEnded = true;
    for (Form* form : Forms::loadedWindows()) Forms::retire(form);
    if (QWidget* help = Help::window()) help->hide();
    QCoreApplication::exit(0);
}

bool App::ended() { return programEnded; }

void App::resetEnded() { programEnded = false; }

void App::setErrorObserver(std::function<void(const QString&)> observer) { errorObserver = std::move(observer); }

}  // namespace plat
