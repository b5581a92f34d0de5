// Lumbrel Learning: starts by loading the activity menu; from then on the window system's
// event loop runs.

#include "App.h"
#include "Form.h"
#include "frmMenu.h"

#include <QApplication>
#include <QDateTime>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <sys/resource.h>

// Each activity family registers its windows by name, for the menu to open them.
void Register_Math_Windows();
void Register_Words_Windows();
void Register_Quizzes_Windows();
void Register_Business_Windows();
void Register_Games_Windows();

static void Register_Activity_Windows() {
    Register_Math_Windows();
    Register_Words_Windows();
    Register_Quizzes_Windows();
    Register_Business_Windows();
    Register_Games_Windows();
}

namespace {

// For the start-up benchmark (tools/bench/startup.sh) only: with LUMBREL_FIRST_PAINT set, the
// program prints "first paint <ms since 1970>" once the menu's first paint is done.
class FirstPaintStamp : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            // After the whole window has painted and gone to the screen.
            QTimer::singleShot(0, [] {
                std::printf("first paint %lld\n", static_cast<long long>(QDateTime::currentMSecsSinceEpoch()));
                std::fflush(stdout);
            });
        }
        return false;
    }
};

// The processor time the whole program has used so far, in milliseconds: every thread's, those
// that have ended too.
double processorMilliseconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto ms = [](const timeval& t) { return t.tv_sec * 1000.0 + t.tv_usec / 1000.0; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

// For the opening benchmark (tools/bench/opening.sh) only: with LUMBREL_OPENING_CPU set, the
// program prints "opening <ms> <caption>" for a window opened from the menu: the processor time
// from the mouse press on the menu to the end of the new window's first paint.
class OpeningStamp : public QObject {
public:
    explicit OpeningStamp(QWidget& menu) : menu_(menu) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonPress && pressedAt_ < 0 && isOnMenu(watched)) {
            pressedAt_ = processorMilliseconds();
        } else if (event->type() == QEvent::Paint && pressedAt_ >= 0 && !stamping_) {
            auto* window = qobject_cast<QWidget*>(watched);
            if (window && window->isWindow() && window != &menu_) stampAfterPaint(window->windowTitle());
        }
        return false;
    }

private:
    bool isOnMenu(QObject* watched) const {
        auto* widget = qobject_cast<QWidget*>(watched);
        return widget && widget->window() == &menu_;
    }

    // After the whole window has painted and gone to the screen.
    void stampAfterPaint(const QString& caption) {
        stamping_ = true;
        QTimer::singleShot(0, this, [this, caption] {
            std::printf("opening %.3f %s\n", processorMilliseconds() - pressedAt_, qPrintable(caption));
            std::fflush(stdout);
            pressedAt_ = -1;
            stamping_ = false;
        });
    }

    QWidget& menu_;
    double pressedAt_ = -1;
    bool stamping_ = false;
};

}  // namespace

int main(int argc, char* argv[]) {
    plat::App::beginReadingFonts();
    plat::BeginPreparingDrawings(frmMenu::Drawings());
    QApplication app(argc, argv);
    plat::App::prepare(app);
    Register_Activity_Windows();

    auto& menu = plat::Forms::get<frmMenu>();
    if (plat::App::ended()) return 1;
    plat::App::setHomeWindow(&menu);
    FirstPaintStamp firstPaint;
    if (qEnvironmentVariableIsSet("LUMBREL_FIRST_PAINT")) menu.installEventFilter(&firstPaint);
    OpeningStamp opening(menu);
    if (qEnvironmentVariableIsSet("LUMBREL_OPENING_CPU")) app.installEventFilter(&opening);
    menu.Show();
    return app.exec();
}
