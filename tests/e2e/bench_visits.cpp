// Resident memory over many visits to the activities: the program as it runs (menu, windows,
// painting on the display it is given), with the menu's buttons clicked and each activity left
// by its close box. Not a test: tools/bench/startup.sh runs it under Xvfb.
//   bench_visits <program folder> [visits]
// A round visits every activity in the menu's button order, the card button once for each card
// game. Prints the resident memory after the menu's first showing, after each whole round and
// after the last visit.

#include "App.h"
#include "Form.h"
#include "MsgBox.h"
#include "Paths.h"
#include "Settings.h"
#include "frmMenu.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTest>
#include <QTextStream>
#include <vector>

void Register_Math_Windows();
void Register_Words_Windows();
void Register_Quizzes_Windows();
void Register_Business_Windows();
void Register_Games_Windows();

namespace {

constexpr int CardButton = 13;

// Lets the program run (paint, handle timers) for ms milliseconds.
void run(int ms) {
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

// A menu button and, for the card button, the card game it opens (0 for the others).
struct Visit {
    int button;
    int cardGame;
};

std::vector<Visit> visitsOfOneRound() {
    std::vector<Visit> round;
    for (int button = 0; button < 15; ++button) {
        if (button == CardButton) {
            for (int cardGame = 1; cardGame <= 3; ++cardGame) round.push_back({button, cardGame});
        } else {
            round.push_back({button, 0});
        }
    }
    return round;
}

// Closes every window shown besides the menu by its close box; returns how many there were.
int closeActivityWindows(const plat::Form& menu) {
    int closed = 0;
    for (plat::Form* form : plat::Forms::loadedWindows()) {
        if (form == &menu || !form->isVisible()) continue;
        form->close();
        ++closed;
    }
    return closed;
}

long residentKilobytes() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').first().toLong();
    return -1;
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    if (argc < 2) {
        QTextStream(stderr) << "usage: bench_visits <program folder> [visits]\n";
        return 2;
    }
    const int visits = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 50;
    plat::App::prepare(app);
    plat::setProgramFolder(QString::fromLocal8Bit(argv[1]));
    plat::setMsgBoxHandler([](const plat::MsgBoxCall& call) { return plat::defaultAnswer(call.flags); });
    Register_Math_Windows();
    Register_Words_Windows();
    Register_Quizzes_Windows();
    Register_Business_Windows();
    Register_Games_Windows();

    auto& menu = plat::Forms::get<frmMenu>();
    if (plat::App::ended()) return 1;
    plat::App::setHomeWindow(&menu);
    menu.Show();
    run(500);
    QTextStream out(stdout);
    out << "visits 0 rss_kb " << residentKilobytes() << Qt::endl;

    const std::vector<Visit> round = visitsOfOneRound();
    const int roundLength = static_cast<int>(round.size());
    for (int v = 1; v <= visits; ++v) {
        const Visit& visit = round[static_cast<std::size_t>((v - 1) % roundLength)];
        if (visit.cardGame) Card_Game = visit.cardGame;
        QTest::mouseClick(menu.cmdChoice[visit.button], Qt::LeftButton);
        run(150);
        if (closeActivityWindows(menu) == 0) {
            QTextStream(stderr) << "no activity window opened on visit " << v << "\n";
            return 1;
        }
        run(100);
        if (!menu.isVisible()) {
            QTextStream(stderr) << "the menu did not come back after visit " << v << "\n";
            return 1;
        }
        if (v % roundLength == 0 || v == visits) out << "visits " << v << " rss_kb " << residentKilobytes() << Qt::endl;
    }
    return 0;
}
