// Times the making of every Vidi Zavez! case: both groups, seeds 00000 to 30000, levels 1 to
// 5 (300010 cases), on one core. Not a test: scripts/bench-thief.sh builds it optimised and
// runs it; in any build folder, `cmake --build <folder> --target bench_thief` and then
// `<folder>/tests/games/bench_thief [thief.dat]`.

#include "ThiefCase.h"
#include "ThiefData.h"

#include <QElapsedTimer>
#include <QTextStream>

int main(int argc, char** argv) {
    const QString path = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(LUMBREL_SOURCE_DIR "/content/thief.dat");
    const ThiefData data = loadThiefData(path);
    ThiefCase c;
    qint64 clueCharacters = 0;
    int cases = 0;
    QElapsedTimer timer;
    timer.start();
    for (int group = 1; group <= ThiefGroups; ++group)
        for (int seed = 0; seed <= ThiefHighestSeed; ++seed)
            for (int level = 1; level <= ThiefLevels; ++level) {
                Make_Case(data, group * 1000000 + seed * 10 + level, c);
                clueCharacters += c.Clue_List.size();
                ++cases;
            }
    const double seconds = static_cast<double>(timer.nsecsElapsed()) / 1e9;
    QTextStream(stdout) << cases << " cases in " << seconds << " s: " << qRound64(cases / seconds)
                        << " cases per second, " << (seconds * 1e6 / cases) << " microseconds per case ("
                        << clueCharacters << " characters of clue lists)\n";
    return 0;
}
