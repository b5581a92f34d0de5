// Math Race's rounds and turns without the window: the clock's drain, the points for the gas
// left, the typed answer, the keys of the answer box, whose turn it is and who finishes.

#include "MRaceGame.h"
#include "Rnd.h"

#include <QTest>

using mrace::Race;
using mrace::Turn;
using Tick = mrace::Turn::Tick;

Q_DECLARE_METATYPE(Tick)

namespace {

// Plays a round: each player in turn scores the given points; returns what nextPlayer said
// after each turn ("n" next player, "r" round over).
QString playRound(Race& race, const QList<int>& points) {
    QString said;
    for (int p : points) {
        race.score(p);
        said += race.nextPlayer() ? QLatin1Char('n') : QLatin1Char('r');
    }
    return said;
}

QString finishers(const Race& race) {
    QString listed;
    for (int p = 1; p <= 4; ++p) listed += race.Finished[p] != 0 ? QString::number(p) : QStringLiteral("-");
    return listed;
}

}  // namespace

class TestMRaceGame : public QObject {
    Q_OBJECT

private slots:
    void theClockDrainsAtThePlayersSpeed_data();
    void theClockDrainsAtThePlayersSpeed();
    void aTurnTicksFromFullToEmpty();
    void pointsAreATenthOfTheGasLeft_data();
    void pointsAreATenthOfTheGasLeft();
    void typedAnswersAreReadAsNumbers_data();
    void typedAnswersAreReadAsNumbers();
    void theAnswerBoxTakesDigitsBackspaceAndEnter_data();
    void theAnswerBoxTakesDigitsBackspaceAndEnter();
    void everyoneWhoFinishesInTheRoundIsListed();
    void roundsWithoutAFinisherStartAgainAtPlayerOne_data();
    void roundsWithoutAFinisherStartAgainAtPlayerOne();
    void aNewGameForgetsTheLastOne();
    void seededTurnsGiveTheSameProblemsAsTheWindow();
};

void TestMRaceGame::theClockDrainsAtThePlayersSpeed_data() {
    QTest::addColumn<int>("clock");
    QTest::addColumn<int>("interval");
    QTest::addColumn<int>("total");
    QTest::newRow("slow") << 1 << 1500 << 16000;
    QTest::newRow("medium") << 2 << 1000 << 11000;
    QTest::newRow("fast") << 3 << 500 << 6000;
}

void TestMRaceGame::theClockDrainsAtThePlayersSpeed() {
    QFETCH(int, clock);
    QFETCH(int, interval);
    QFETCH(int, total);
    QCOMPARE(mrace::drainInterval(clock), interval);
    // The time a player has for an answer: the free second and ten drains.
    QCOMPARE(mrace::FirstTickMs + 10 * mrace::drainInterval(clock), total);
}

void TestMRaceGame::aTurnTicksFromFullToEmpty() {
    Turn turn(mrace::Problem{QStringLiteral(" 4 + 14 ="), 18});
    QCOMPARE(turn.Gas, 100);
    QCOMPARE(turn.Turn_State, 0);
    QCOMPARE(turn.tick(), Tick::Started);
    QCOMPARE(turn.Turn_State, 1);
    QCOMPARE(turn.Gas, 100);
    for (int drain = 1; drain <= 9; ++drain) {
        QCOMPARE(turn.tick(), Tick::Drained);
        QCOMPARE(turn.Gas, 100 - 10 * drain);
    }
    QCOMPARE(turn.tick(), Tick::Empty);
    QCOMPARE(turn.Gas, 0);
}

void TestMRaceGame::pointsAreATenthOfTheGasLeft_data() {
    QTest::addColumn<int>("ticks");
    QTest::addColumn<int>("points");
    QTest::newRow("before the first tick") << 0 << 10;
    QTest::newRow("after the free first tick") << 1 << 10;
    QTest::newRow("after one drain") << 2 << 9;
    QTest::newRow("at the last moment") << 10 << 1;
}

void TestMRaceGame::pointsAreATenthOfTheGasLeft() {
    QFETCH(int, ticks);
    QFETCH(int, points);
    Turn turn(mrace::Problem{QStringLiteral(" 3 x 4 ="), 12});
    for (int i = 0; i < ticks; ++i) turn.tick();
    QCOMPARE(turn.points(), points);
}

void TestMRaceGame::typedAnswersAreReadAsNumbers_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("right");
    QTest::newRow("right") << "18" << 18 << true;
    QTest::newRow("wrong") << "17" << 18 << false;
    QTest::newRow("leading zero") << "018" << 18 << true;
    QTest::newRow("empty box answers 0") << "" << 0 << true;
    QTest::newRow("empty box is not 5") << "" << 5 << false;
    QTest::newRow("four digits") << "1000" << 1000 << true;
}

void TestMRaceGame::typedAnswersAreReadAsNumbers() {
    QFETCH(QString, typed);
    QFETCH(int, answer);
    QFETCH(bool, right);
    const Turn turn(mrace::Problem{QString(), answer});
    QCOMPARE(turn.isRight(typed), right);
}

void TestMRaceGame::theAnswerBoxTakesDigitsBackspaceAndEnter_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("taken");
    QTest::newRow("0") << int('0') << true;
    QTest::newRow("9") << int('9') << true;
    QTest::newRow("Backspace") << 8 << true;
    QTest::newRow("Enter") << 13 << true;
    QTest::newRow("letter") << int('a') << false;
    QTest::newRow("minus") << int('-') << false;
    QTest::newRow("point") << int('.') << false;
    QTest::newRow("space") << int(' ') << false;
    QTest::newRow("Escape") << 27 << false;
    QTest::newRow("slash, just below 0") << int('/') << false;
    QTest::newRow("colon, just above 9") << int(':') << false;
}

void TestMRaceGame::theAnswerBoxTakesDigitsBackspaceAndEnter() {
    QFETCH(int, key);
    QFETCH(bool, taken);
    QCOMPARE(mrace::answerKey(key), taken);
}

// Three players: Ann and Ben answer at once (10 points) and Cy never does. Ann passes 75
// first, but the round goes on, and both are listed when it ends.
void TestMRaceGame::everyoneWhoFinishesInTheRoundIsListed() {
    Race race;
    race.start(3);
    for (int round = 1; round <= 7; ++round) {
        QCOMPARE(playRound(race, {10, 10, 0}), QStringLiteral("nnr"));
        QVERIFY(!race.anyFinished());
    }
    QCOMPARE(race.Progress[1], 70);
    race.score(10);
    QVERIFY(race.nextPlayer());
    QCOMPARE(race.Cur_Player, 2);
    QCOMPARE(playRound(race, {10, 0}), QStringLiteral("nr"));
    QVERIFY(race.anyFinished());
    QCOMPARE(finishers(race), QStringLiteral("12--"));
    QCOMPARE(race.Cur_Player, 1);
}

void TestMRaceGame::roundsWithoutAFinisherStartAgainAtPlayerOne_data() {
    QTest::addColumn<int>("players");
    QTest::addColumn<QList<int>>("points");
    QTest::addColumn<QString>("said");
    QTest::addColumn<QString>("listed");
    QTest::newRow("one player, a round a turn") << 1 << QList<int>{10} << "r" << "----";
    QTest::newRow("one player at 75 exactly") << 1 << QList<int>{75} << "r" << "1---";
    QTest::newRow("four players, 74 is not enough") << 4 << QList<int>{74, 0, 74, 1} << "nnnr" << "----";
    QTest::newRow("four players, the last one finishes") << 4 << QList<int>{0, 0, 0, 80} << "nnnr" << "---4";
}

void TestMRaceGame::roundsWithoutAFinisherStartAgainAtPlayerOne() {
    QFETCH(int, players);
    QFETCH(QList<int>, points);
    QFETCH(QString, said);
    QFETCH(QString, listed);
    Race race;
    race.start(players);
    QCOMPARE(playRound(race, points), said);
    QCOMPARE(race.Cur_Player, 1);
    QCOMPARE(finishers(race), listed);
    QCOMPARE(race.anyFinished(), listed != QLatin1String("----"));
}

void TestMRaceGame::aNewGameForgetsTheLastOne() {
    Race race;
    race.start(4);
    playRound(race, {80, 75, 20, 10});
    race.score(5);
    race.nextPlayer();
    race.start(2);
    QCOMPARE(race.Cur_Player, 1);
    QCOMPARE(race.Progress[1], 0);
    QCOMPARE(race.Progress[2], 0);
    QVERIFY(!race.anyFinished());
    QCOMPARE(playRound(race, {10, 10}), QStringLiteral("nr"));
    QCOMPARE(race.Progress[1], 10);
}

// The same seeded round as the window's: four players of four kinds, each turn one problem
// (Any Type draws its type first). The window draws nothing else while every time runs out,
// so the problems must be the ones a child saw there.
void TestMRaceGame::seededTurnsGiveTheSameProblemsAsTheWindow() {
    const int types[5] = {0, mrace::Addition, mrace::Subtraction, mrace::Division, mrace::AnyType};
    const int biggest[5] = {0, 20, 100, 144, 500};
    plat::RndReset(2024);
    Race race;
    race.start(4);
    QStringList shown;
    for (int turn = 0; turn < 8; ++turn) {
        const int p = race.Cur_Player;
        const Turn problem(mrace::makeProblem(mrace::turnType(types[p]), biggest[p]));
        shown << problem.Text + QLatin1Char(' ') + QString::number(problem.Answer);
        race.nextPlayer();
    }
    QCOMPARE(shown, QStringList({" 4 + 14 = 18", " 22 - 7 = 15", " 136 / 34 = 4", " 377 / 377 = 1",
                                 " 13 + 2 = 15", " 56 - 3 = 53", " 32 / 8 = 4", " 141 - 41 = 100"}));
}

QTEST_MAIN(TestMRaceGame)
#include "tst_mracegame.moc"
