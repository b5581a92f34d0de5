// Lumbrel Learning: starts by loading the activity menu; from then on the window system's
// event loop runs.

#include "App.h"
#include "Form.h"
#include "frmMenu.h"

#include <QApplication>
#include <QDateTime>
#include <QEvent>
#include <QTimer>
#include <cstdio>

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
    menu.Show();
    return app.exec();
}
