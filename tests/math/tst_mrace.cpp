// Math Race as children play it: turns, the gas gauge on the clock, the cars, the results,
// Stop and Exit, and the way back to the menu.

#include "Controls.h"
#include "Format.h"
#include "Harness.h"
#include "MRaceProblems.h"
#include "PlayerNames.h"
#include "Rnd.h"
#include "Settings.h"
#include "frmMRace.h"
#include "frmMenu.h"
#include "frmResults.h"
#include "optMRace.h"

#include <QApplication>
#include <QRegularExpression>
#include <qpa/qwindowsysteminterface.h>
#include <QTest>

// Drives the Math Race window the way a child plays it and checks what the child would see and
// hear. setPlayers writes the player choices into the global settings, and openRace then shows the
// race form. The helpers click See Problem, move the harness clock forward, and type the answer
// that solve works out from the sign's caption. Each test builds its own Harness first. It sets
// the players before opening the form, because the form reads the settings when a game starts.
// Most checks read back captions, car positions, gauge percentages, sounds, beeps and pixels from
// the track's kept drawing.
void Register_Math_Windows();

namespace {

// Carriage return that the form's captions use to break their lines, as in "Player 1:" + CR +
// "Ann".
const QString CR = QStringLiteral("\r");

// One player's choices as the options dialog would store them, copied into the MRace_ settings
// arrays by setPlayers.
struct Player {
    QString name;
    // Problem type, copied to MRace_Type; the seeded test pairs types 1 to 5 with problems of
    // different operators.
    int type;
    // Biggest number a problem may use, copied to MRace_Max.
    int biggest;
    // Gauge speed, copied to MRace_Clock: 1 drains every 1500 ms, 2 every 1000 ms and 3 every 500
    // ms, as the gauge test shows.
    int clock;
};

// Settings as a child left them in the options dialog.
void setPlayers(const QList<Player>& players) {
    // Reset everything first, so the player slots not given here keep their default values.
    Default_Settings();
    // The settings arrays are indexed from 1, so slot i takes list entry i - 1 and index 0 is left
    // alone.
    MRace_Players = static_cast<int>(players.size());
    for (int i = 1; i <= players.size(); ++i) {
        MRace_Name[i] = players[i - 1].name;
        MRace_Type[i] = players[i - 1].type;
        MRace_Max[i] = players[i - 1].biggest;
        MRace_Clock[i] = players[i - 1].clock;
    }
}

// Shows the race form and lets pending events run, so that load-time drawing and focus are done
// before the caller looks at them.
frmMRace& openRace() {
    auto& race = plat::Forms::get<frmMRace>();
    Harness::settle();
    return race;
}

// The answer to the problem the child reads (" 12 + 7 =").
int solve(const QString& problem) {
    // Matches the sign's exact text: a leading space, two numbers with one of + - x / between
    // them, and a trailing "=". Anything else fails to match.
    static const QRegularExpression form(QStringLiteral("^ (\\d+) ([-+x/]) (\\d+) =$"));
    const QRegularExpressionMatch m = form.match(problem);
    // -1 marks a caption that did not parse; callers that type this value would enter "-1", which
    // the answer box does not take as digits.
    if (!m.hasMatch()) return -1;
    const int a = m.captured(1).toInt();
    const int b = m.captured(3).toInt();
    switch (m.captured(2).at(0).toLatin1()) {
    case '+': return a + b;
    case '-': return a - b;
    case 'x': return a * b;
    // Only '/' is left to reach here. Division is integer division, so " 136 / 34 =" gives 4.
    default: return a / b;
    }
}

// Keys and focus go to the answer control's focus proxy, not to the txtAnswer wrapper itself.
QWidget* answerBox(frmMRace& race) { return race.txtAnswer->focusProxy(); }

void typeAnswer(frmMRace& race, const QString& digits) {
    Harness::typeText(answerBox(race), digits);
    // Enter is what hands the typed answer in to the game.
    Harness::pressKey(answerBox(race), Qt::Key_Return);
}

// See Problem, let the clock run for ms, then type the right answer and Enter.
void answerRightAfter(frmMRace& race, std::uint32_t ms) {
    // The first click on cmdOK (See Problem) shows the problem and starts the gauge. The delay is
    // measured from this click.
    Harness::click(race.cmdOK);
    Harness::advance(ms);
    // The answer is read from the sign after the delay, so it is the problem that was actually
    // shown.
    typeAnswer(race, QString::number(solve(race.lblProblem->Caption())));
}

// See Problem, let the time run out, then Next Player.
void letTimeRunOut(frmMRace& race) {
    Harness::click(race.cmdOK);
    // 20000 ms is longer than the slowest full drain of 16000 ms, so the time runs out at any
    // clock speed.
    Harness::advance(20000);
    // By now cmdOK reads Next Player, and this click passes the turn on.
    Harness::click(race.cmdOK);
}

// Light grey dust on the track's kept drawing.
int dustPixels(frmMRace& race) {
    // Only the persistent layer is read, so cars and other transient drawing do not count; dust
    // left behind by a moving car stays here.
    const QImage& kept = race.picTrack->canvas().persistentLayer();
    int count = 0;
    for (int y = 0; y < kept.height(); ++y) {
        // Counts only pixels that are exactly (192,192,192). A count of zero means no car has
        // moved since the track was last cleared.
        for (int x = 0; x < kept.width(); ++x) count += kept.pixelColor(x, y) == QColor(192, 192, 192) ? 1 : 0;
    }
    return count;
}

}  // namespace

// Qt Test suite for the race form. Each private slot is one test; the _data slots supply the rows
// for the slot of the same name.
class TestMRace : public QObject {
    Q_OBJECT

private slots:
    // Registers the math windows once, before any test asks plat::Forms for them.
    void initTestCase() { Register_Math_Windows(); }
    void looksAsDesignedAtLoad();
    void newGameSetsOutTheRacingCars_data();
    void newGameSetsOutTheRacingCars();
    void longNamesShowWholeInTheNamesAndTheMessage_data();
    void longNamesShowWholeInTheNamesAndTheMessage();
    void everyNameReadsInLettersAChildCanRead_data() { names::addRows(); }
    void everyNameReadsInLettersAChildCanRead();
    void pointsDependOnTheGasLeft_data();
    void pointsDependOnTheGasLeft();
    void timeUpShowsTheAnswerAndMovesNothing();
    void gaugeDrainsAtThePlayersClockSpeed_data();
    void gaugeDrainsAtThePlayersClockSpeed();
    void onlyDigitsReachTheAnswerBoxAndAWrongAnswerIsErased();
    void emptyBoxAnswersAZeroSubtraction();
    void seededRoundGivesTheSameProblems();
    void everyoneWhoFinishesInTheRoundIsListed();
    void aNameTheNamesPanelShowsWholeShowsWholeInTheResults();
    void theWidestProblemsStandWholeOnTheSign_data();
    void theWidestProblemsStandWholeOnTheSign();
    void stopKeepsTheCarsAndNewGameClearsTheTrack();
    void stopDuringAShownAnswerLeavesTheNextGameTypable();
    void optionsAreUsedByTheNextGame();
    void exitAndCloseBoxReturnToTheMenu_data();
    void exitAndCloseBoxReturnToTheMenu();
    void choicesReachTheSettingsFileAtExit();
    void helpOpensTheMathRaceTopic();
    void sharedAccessKeyMovesTheFocusAndPressesNothing_data();
    void sharedAccessKeyMovesTheFocusAndPressesNothing();
};

void TestMRace::looksAsDesignedAtLoad() {
    Harness h;
    // Two players whose every field matches, so the layout seen depends only on the form's design.
    setPlayers({{"Ann", 1, 10, 2}, {"Ben", 1, 10, 2}});
    frmMRace& race = openRace();
    QCOMPARE(race.Caption(), QStringLiteral("Math Race"));
    QCOMPARE(race.size(), QSize(621, 450));
    QVERIFY(race.Visible());
    QCOMPARE(race.cmdExit->Caption(), QStringLiteral("E&xit"));
    // Before a game starts, the See Problem button, the answer box and Erase are all hidden.
    QVERIFY(!race.cmdOK->Visible() && !race.txtAnswer->Visible() && !race.cmdErase->Visible());
    // Opening the race also loads its options dialog, which stays hidden.
    QVERIFY(plat::Forms::isLoaded<optMRace>());
    QVERIFY(!plat::Forms::get<optMRace>().Visible());
    // All four cars stand at Left 7440 before a game, even when fewer players are set; a new game
    // hides the unused ones.
    for (int i = 1; i <= 4; ++i) {
        QVERIFY(race.picCar[i]->Visible());
        QCOMPARE(race.picCar[i]->Left(), 7440.0);
        QVERIFY(!race.picWin[i]->Visible());
    }
    // The badge: a red oval with the player's number in yellow strokes.
    const QImage car = race.picCar[3]->canvas().snapshot();
    // The pixel is picked as a fraction of the 97 x 49 car image, so the point falls inside the
    // oval and not in the yellow number.
    QCOMPARE(car.pixelColor(qRound(0.42 * 97), qRound(0.64 * 49)), QColor(255, 0, 0));
    QCOMPARE(car.pixelColor(qRound(0.55 * 97), qRound(0.60 * 49)), QColor(255, 255, 0));
    // The finish line is drawn for keeps.
    const QImage track = race.picTrack->canvas().persistentLayer();
    // 960 is the Left bound that finished cars reach, divided by 15 to give a pixel column of the
    // track image; the line must be black there at row 100.
    QCOMPARE(track.pixelColor(960 / 15, 100), QColor(0, 0, 0));
    // The message panel's border runs whole down its right side, past the gauge's "E" that
    // reaches over it.
    const QImage window = race.grab().toImage();
    // Takes the border colour at the panel's right edge 20 pixels below its top. Every pixel below
    // that, down to the bottom, must have the same colour, so no part of the gauge's "E" covers
    // the border.
    const QColor border = window.pixelColor(race.lblMessage->geometry().right(), race.lblMessage->geometry().top() + 20);
    for (int y = race.lblMessage->geometry().top() + 20; y < race.lblMessage->geometry().bottom(); ++y)
        QCOMPARE(window.pixelColor(race.lblMessage->geometry().right(), y), border);
}

void TestMRace::newGameSetsOutTheRacingCars_data() {
    QTest::addColumn<int>("players");
    QTest::addColumn<QString>("names");
    QTest::newRow("one player") << 1 << "1-Ann";
    // The names caption joins the "n-Name" entries with two spaces and lists only the players in
    // the game.
    QTest::newRow("three players") << 3 << "1-Ann  2-Ben  3-Cy";
    QTest::newRow("four players") << 4 << "1-Ann  2-Ben  3-Cy  4-Dot";
}

void TestMRace::newGameSetsOutTheRacingCars() {
    QFETCH(int, players);
    QFETCH(QString, names);
    Harness h;
    QList<Player> all{{"Ann", 1, 10, 2}, {"Ben", 2, 10, 2}, {"Cy", 3, 10, 2}, {"Dot", 4, 10, 2}};
    // Takes the first "players" entries, so each row's expected names caption is a prefix of the
    // full four-name list.
    setPlayers(all.mid(0, players));
    frmMRace& race = openRace();
    Harness::click(race.cmdNew);
    QCOMPARE(race.lblNames->Caption(), names);
    // Only the cars of players in the game stay visible after New Game.
    for (int i = 1; i <= 4; ++i) QCOMPARE(race.picCar[i]->Visible(), i <= players);
    QCOMPARE(race.cmdExit->Caption(), QStringLiteral("&Stop"));
    // While a game runs, Exit becomes Stop, and New Game and Options cannot be used.
    QVERIFY(!race.cmdNew->isEnabled() && !race.cmdOptions->isEnabled());
    QCOMPARE(race.lblMessage->Caption(), QStringLiteral("Player 1:") + CR + QStringLiteral("Ann"));
    QCOMPARE(race.cmdOK->Caption(), QStringLiteral("&See Problem"));
    QVERIFY(race.cmdOK->Visible() && race.cmdOK->hasFocus());
    // Erase is shown at the start of a turn but stays disabled until a problem is shown.
    QVERIFY(race.cmdErase->Visible() && !race.cmdErase->isEnabled());
    QVERIFY(!race.lblProblem->Visible() && !race.txtAnswer->Visible());
    QCOMPARE(race.pnlGas->FloodPercent(), 100);

    // See Problem shows the sign and the answer box, adds the typing prompt to the message, and
    // moves the focus into the box.
    Harness::click(race.cmdOK);
    QCOMPARE(race.lblMessage->Caption(),
             QStringLiteral("Player 1:\rAnn\rType Answer\rPress <Enter>"));
    QVERIFY(race.lblProblem->Visible() && race.txtAnswer->Visible() && race.cmdErase->isEnabled());
    QVERIFY(!race.cmdOK->Visible());
    QVERIFY(answerBox(race)->hasFocus());
    // Type 1 with a biggest number of 10 should give a problem whose answer is at least 1; this
    // also proves that the sign's text matches solve's pattern.
    QVERIFY(solve(race.lblProblem->Caption()) >= 1);
}

// Names as long as children type them show whole: in the names panel, all on one line or
// two to a line in larger letters than one line would take, and in the message, where the
// name alone is drawn smaller and every line lies above the See Problem button.
void TestMRace::longNamesShowWholeInTheNamesAndTheMessage_data() {
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("caption");
    // The smallest point size any line of the names panel may use for that row.
    QTest::addColumn<double>("smallest");
    QTest::newRow("four short names") << QStringList{"Ann", "Ben", "Cy", "Dot"} << "1-Ann  2-Ben  3-Cy  4-Dot" << 14.25;
    // Four long names do not fit on one line, so the caption splits them two per line at a CR.
    QTest::newRow("four long names") << QStringList{"Alexandria Catherine Smith", "Maximilian Alexander Jones",
                                                    "Bartholomew Christopher Lee", "Wilhelmina Josephine Garcia"}
                                     << "1-Alexandria Catherine Smith  2-Maximilian Alexander Jones\r"
                                        "3-Bartholomew Christopher Lee  4-Wilhelmina Josephine Garcia"
                                     << 9.0;
    QTest::newRow("two long names") << QStringList{"Alexandria Catherine Smith", "Wilhelmina Josephine Garcia"}
                                    << "1-Alexandria Catherine Smith  2-Wilhelmina Josephine Garcia" << 13.0;
}

void TestMRace::longNamesShowWholeInTheNamesAndTheMessage() {
    QFETCH(QStringList, names);
    QFETCH(QString, caption);
    QFETCH(double, smallest);
    Harness h;
    QList<Player> players;
    for (const QString& name : names) players.append({name, 1, 10, 2});
    setPlayers(players);
    frmMRace& race = openRace();
    Harness::click(race.cmdNew);
    QCOMPARE(race.lblNames->Caption(), caption);
    // Faults are collected rather than failing at once, so a single run reports every line that is
    // cut or too small.
    QStringList faults = Harness::linesNotShownWhole(race.lblNames);
    for (const plat::Label::ShownLine& line : race.lblNames->shownLines())
        if (line.font.pointSizeF() < smallest) faults << QStringLiteral("%1 at %2 pt").arg(line.text).arg(line.font.pointSizeF());
    faults << Harness::linesNotShownWhole(race.lblMessage);
    const QList<plat::Label::ShownLine> before = race.lblMessage->shownLines();
    // The first line of the message ("Player 1:") keeps 13.5 pt whatever size the name line is
    // drawn at.
    QCOMPARE(before.front().font.pointSizeF(), 13.5);
    // shownLines boxes are measured in the label's own coordinates, so adding the label's y turns
    // the bottom of the last line into form coordinates, which can be compared with the See
    // Problem button's y.
    const int textBottom = race.lblMessage->y() + before.back().box.bottom() + 1;
    if (textBottom > race.cmdOK->y()) faults << QStringLiteral("the name runs under See Problem");
    Harness::click(race.cmdOK);
    faults << Harness::linesNotShownWhole(race.lblMessage);
    const QList<plat::Label::ShownLine> after = race.lblMessage->shownLines();
    // After See Problem the message has four lines, and the last one, "Press <Enter>", is drawn at
    // the same 13.5 pt.
    QCOMPARE(after.size(), 4);
    QCOMPARE(after[3].text, QStringLiteral("Press <Enter>"));
    QCOMPARE(after[3].font.pointSizeF(), 13.5);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    // A screenshot is taken only for the long-name rows, whose first name is longer than three
    // letters.
    if (names[0].size() > 3) Harness::screenshot(&race, QStringLiteral("mrace-long-names-") + QString::number(names.size()));
}

// Every player's name reads in the names panel and in the message of the player's turn: in
// letters no smaller than a name's least size, whole wherever the names stand whole in those
// letters all on one line, two to a line or one to a line, else cut short with an ellipsis;
// no line on another, none past its label.
void TestMRace::everyNameReadsInLettersAChildCanRead() {
    QFETCH(QStringList, names);
    Harness h;
    QList<Player> players;
    QStringList numbered;
    for (const QString& name : names) {
        players.append({name, 1, 10, 2});
        // Builds "1-Name", "2-Name" and so on, numbering each name by how many come before it.
        numbered << QString::number(numbered.size() + 1) + QLatin1Char('-') + name;
    }
    const QString gap = QStringLiteral("  ");
    // Two-per-line layout: the first two entries on one line and the rest after a CR. For three
    // names that gives "1-A  2-B" CR "3-C"; for two or fewer it is the same as the one-line form.
    const QString twoPerLine = numbered.mid(0, 2).join(gap) + (names.size() > 2 ? CR + numbered.mid(2).join(gap) : QString());
    setPlayers(players);
    frmMRace& race = openRace();
    Harness::click(race.cmdNew);
    // The panel passes if it shows one of the three layouts: all on one line, two per line, or one
    // per line.
    QStringList faults = Harness::namesNotReadable(race.lblNames, names, true, Least_Name_Points,
                                                   {numbered.join(gap), twoPerLine, numbered.join(CR)});
    auto checkMessage = [&](const QString& when, const QString& name) {
        // For the message, the only layout allowed is the caption it has right now.
        const QString caption = race.lblMessage->Caption();
        for (const QString& fault : Harness::namesNotReadable(race.lblMessage, {name}, false, Least_Name_Points, {caption}))
            faults << when + fault;
    };
    const QByteArray tag(QTest::currentDataTag());
    for (int player = 1; player <= names.size(); ++player) {
        // Each player's message is checked twice: once at the start of the turn and once after See
        // Problem adds the prompt lines.
        checkMessage(QStringLiteral("Player %1's turn: ").arg(player), names[player - 1]);
        Harness::click(race.cmdOK);
        checkMessage(QStringLiteral("Player %1's problem: ").arg(player), names[player - 1]);
        // Only one screenshot per matching row: the first player's problem, with four names, for
        // data tags containing "30".
        if (player == 1 && names.size() == 4 && tag.contains("30"))
            Harness::screenshot(&race, QStringLiteral("mrace-names-") + QString::fromLatin1(tag).replace(u' ', u'-').remove(u','));
        // Lets the time run out at any clock speed, so that Next Player moves on to the next name.
        Harness::advance(20000);
        Harness::click(race.cmdOK);
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

void TestMRace::pointsDependOnTheGasLeft_data() {
    QTest::addColumn<int>("clock");
    QTest::addColumn<int>("answeredAfter");
    // Expected Left of player 1's car after the answer, starting from 7440; a smaller Left means
    // the car went further.
    QTest::addColumn<int>("carLeft");
    QTest::newRow("at once: 10 points") << 2 << 0 << 6639;
    // The slow clock drains first at 1000 + 1500 = 2500 ms, so at 2499 ms the gauge is still full.
    QTest::newRow("just before the first slow drain: 10 points") << 1 << 2499 << 6639;
    // The medium clock drains first at 1000 + 1000 = 2000 ms, so an answer at exactly 2000 ms
    // already counts one drain less.
    QTest::newRow("after one medium drain: 9 points") << 2 << 2000 << 6640;
    // The slow gauge empties at 16000 ms, so 15999 ms is the last moment, with 10% left.
    QTest::newRow("last moment, slow: 1 point") << 1 << 15999 << 7332;
    // The fast gauge empties at 1000 + 10 x 500 = 6000 ms, so 5999 ms is the last moment.
    QTest::newRow("last moment, fast: 1 point") << 3 << 5999 << 7332;
}

void TestMRace::pointsDependOnTheGasLeft() {
    QFETCH(int, clock);
    QFETCH(int, answeredAfter);
    QFETCH(int, carLeft);
    Harness h;
    // A second player is added so that the end of turn can be checked to pass to Ben.
    setPlayers({{"Ann", 1, 20, clock}, {"Ben", 1, 20, clock}});
    frmMRace& race = openRace();
    Harness::click(race.cmdNew);
    answerRightAfter(race, answeredAfter);
    QCOMPARE(race.picCar[1]->Left(), double(carLeft));
    QVERIFY(dustPixels(race) > 0);
    // Two car.wav sounds are expected from one right answer.
    QCOMPARE(h.soundFiles(), QStringList({"car.wav", "car.wav"}));
    // The turn has passed to the next player.
    QCOMPARE(race.lblMessage->Caption(), QStringLiteral("Player 2:\rBen"));
    QVERIFY(!race.txtAnswer->Visible());
}

void TestMRace::timeUpShowsTheAnswerAndMovesNothing() {
    Harness h;
    // The fast clock (3) runs out after 6000 ms.
    setPlayers({{"Ann", 2, 50, 3}, {"Ben", 1, 20, 3}});
    frmMRace& race = openRace();
    Harness::click(race.cmdNew);
    Harness::click(race.cmdOK);
    const int answer = solve(race.lblProblem->Caption());
    Harness::advance(6000);
    QCOMPARE(race.lblMessage->Caption(), QStringLiteral("Sorry ...\rHere's the answer .."));
    // The shown answer is formatted with the "##0" pattern and then locked so it cannot be edited.
    QCOMPARE(race.txtAnswer->Text(), plat::Format(answer, QStringLiteral("##0")));
    QVERIFY(race.txtAnswer->Locked());
    QVERIFY(!race.cmdErase->isEnabled());
    QCOMPARE(race.cmdOK->Caption(), QStringLiteral("&Next Player"));
    QVERIFY(race.cmdOK->Visible() && race.cmdOK->hasFocus());
    QCOMPARE(h.soundFiles(), QStringList({"uhoh.wav"}));
    // Enter in the shown answer changes nothing.
    race.txtAnswer->SetFocus();
    // Enter in the locked box must not count the shown answer; the car stays at 7440 and no dust
    // is drawn.
    Harness::pressKey(answerBox(race), Qt::Key_Return);
    QCOMPARE(race.picCar[1]->Left(), 7440.0);
    QCOMPARE(dustPixels(race), 0);

    Harness::click(race.cmdOK);
    // Next Player unlocks the box again for the next turn.
    QVERIFY(!race.txtAnswer->Locked());
    QCOMPARE(race.lblMessage->Caption(), QStringLiteral("Player 2:\rBen"));
}

void TestMRace::gaugeDrainsAtThePlayersClockSpeed_data() {
    QTest::addColumn<int>("clock");
    QTest::addColumn<int>("interval");
    QTest::addColumn<int>("total");
    // interval is the time between drains; total = 1000 + 10 x interval is when the gauge reaches
    // 0, e.g. slow is 1000 + 15000 = 16000.
    QTest::newRow("slow") << 1 << 1500 << 16000;
    QTest::newRow("medium") << 2 << 1000 << 11000;
    QTest::newRow("fast") << 3 << 500 << 6000;
}

void TestMRace::gaugeDrainsAtThePlayersClockSpeed() {
    QFETCH(int, clock);
    QFETCH(int, interval);
    QFETCH(int, total);
    Harness h;
    setPlayers({{"Ann", 3, 100, clock}});
    frmMRace& race = openRace();
    Harness::click(race.cmdNew);
    Harness::click(race.cmdOK);
    // Nothing drains and nothing beeps in the first 1000 ms after See Problem.
    Harness::advance(1000);
    QCOMPARE(race.pnlGas->FloodPercent(), 100);
    QCOMPARE(h.beeps(), 0);
    Harness::advance(interval - 1);
    QCOMPARE(race.pnlGas->FloodPercent(), 100);
    // The first drain falls exactly at 1000 + interval ms, takes off 10% and beeps once.
    Harness::advance(1);
    QCOMPARE(race.pnlGas->FloodPercent(), 90);
    QCOMPARE(h.beeps(), 1);
    // Moves to 1 ms before total, where nine drains have left 10% and the answer can still be
    // typed.
    Harness::advance(total - 1000 - interval - 1);
    QCOMPARE(race.pnlGas->FloodPercent(), 10);
    QVERIFY(!race.txtAnswer->Locked());
    Harness::advance(1);
    // The tenth drain empties the gauge, makes the tenth beep and locks the box with the answer.
    QCOMPARE(race.pnlGas->FloodPercent(), 0);
    QCOMPARE(h.beeps(), 10);
    QVERIFY(race.txtAnswer->Locked());
    // The clock has stopped.
    Harness::advance(10000);
    QCOMPARE(h.beeps(), 10);
}

void TestMRace::onlyDigitsReachTheAnswerBoxAndAWrongAnswerIsErased() {
    Harness h;
    // A biggest number of 500 allows four-digit answers, so the length limit is what cuts the text
    // here.
    setPlayers({{"Ann", 1, 500, 2}});
    frmMRace& race = openRace();
    Harness::click(race.cmdNew);
    Harness::click(race.cmdOK);
    const int answer = solve(race.lblProblem->Caption());
    // Letters, '-', '.' and spaces are dropped; of the digits 1, 2, 3, 4 and 5, only the first
    // four are kept.
    Harness::typeText(answerBox(race), QStringLiteral("1a-2.3 45"));
    QCOMPARE(race.txtAnswer->Text(), QStringLiteral("1234"));  // four digits at most
    Harness::pressKey(answerBox(race), Qt::Key_Backspace);
    QCOMPARE(race.txtAnswer->Text(), QStringLiteral("123"));
    // On the medium clock, 2500 ms is past the first drain at 2000 ms, so the gauge is at 90%.
    Harness::advance(2500);
    // answer + 1 is always wrong. The box is cleared, the focus stays in it, and the car does not
    // move.
    typeAnswer(race, QString::number(answer + 1));
    QCOMPARE(race.txtAnswer->Text(), QString());
    QVERIFY(answerBox(race)->hasFocus());
    QCOMPARE(race.picCar[1]->Left(), 7440.0);
    // The clock goes on: the next drain comes on time, and a right answer still counts.
    Harness::advance(499);
    QCOMPARE(race.pnlGas->FloodPercent(), 90);
    Harness::advance(1);
    QCOMPARE(race.pnlGas->FloodPercent(), 80);
    // Answered at 80% after two drains, which is worth 8 points.
    typeAnswer(race, QString::number(answer));
    QCOMPARE(race.picCar[1]->Left(), 6792.0);  // 8 points

    // Next turn: typed digits are cleared by Erase, which then gives the focus back to the box.
    Harness::click(race.cmdOK);
    Harness::typeText(answerBox(race), QStringLiteral("12"));
    Harness::click(race.cmdErase);
    QCOMPARE(race.txtAnswer->Text(), QString());
    QVERIFY(answerBox(race)->hasFocus());
}

void TestMRace::emptyBoxAnswersAZeroSubtraction() {
    Harness h;
    // Type 2 with biggest 5 is the subtraction setting that this seed search is built for.
    setPlayers({{"Ann", 2, 5, 2}});
    frmMRace& race = openRace();
    // A seed whose first subtraction up to 5 comes out as 0.
    std::uint32_t seed = 1;
    // Tries seeds from 1 upward until the first subtraction drawn right after seeding has an
    // answer of 0.
    for (;; ++seed) {
        plat::SetRndState(seed);
        if (mrace::makeProblem(mrace::Subtraction, 5).answer == 0) break;
    }
    // Seeds again with the found value so the game's first draw repeats that same problem; this
    // only works if See Problem is the game's first draw after New Game.
    plat::SetRndState(seed);
    Harness::click(race.cmdNew);
    Harness::click(race.cmdOK);
    QCOMPARE(solve(race.lblProblem->Caption()), 0);
    // Enter on an empty box is taken as 0, which is right here, so the full 10 points are won at
    // once.
    Harness::pressKey(answerBox(race), Qt::Key_Return);
    QCOMPARE(race.picCar[1]->Left(), 6639.0);  // 10 points
}

// Two rounds of four players, every time running out (no draws between the problems).
void TestMRace::seededRoundGivesTheSameProblems() {
    Harness h;
    setPlayers({{"Ann", 1, 20, 3}, {"Ben", 2, 100, 3}, {"Cy", 4, 144, 3}, {"Dot", 5, 500, 3}});
    frmMRace& race = openRace();
    // Fixed seed; the expected list below holds only while every turn draws exactly one problem
    // and nothing else draws in between.
    plat::RndReset(2024);
    Harness::click(race.cmdNew);
    QStringList shown;
    // Eight turns are two rounds of four players. The fast clock runs out in 6000 ms, and the
    // locked box then shows the answer.
    for (int turn = 0; turn < 8; ++turn) {
        Harness::click(race.cmdOK);
        Harness::advance(6000);
        shown << race.lblProblem->Caption() + QLatin1Char(' ') + race.txtAnswer->Text();
        Harness::click(race.cmdOK);
    }
    // Each entry is the sign plus the answer shown when time ran out. The operators follow each
    // player's type and stay within that player's biggest number.
    QCOMPARE(shown, QStringList({" 4 + 14 = 18", " 22 - 7 = 15", " 136 / 34 = 4", " 377 / 377 = 1",
                                 " 13 + 2 = 15", " 56 - 3 = 53", " 32 / 8 = 4", " 141 - 41 = 100"}));
}

void TestMRace::everyoneWhoFinishesInTheRoundIsListed() {
    Harness h;
    setPlayers({{"Ann", 1, 20, 2}, {"Ben", 3, 30, 2}, {"Cy", 4, 40, 2}});
    frmMRace& race = openRace();
    Harness::click(race.cmdNew);
    // Seven rounds in which Ann and Ben answer at once and Cy's time runs out.
    for (int round = 1; round <= 7; ++round) {
        answerRightAfter(race, 0);
        answerRightAfter(race, 0);
        letTimeRunOut(race);
    }
    QVERIFY(!race.picWin[1]->Visible());
    // Ann passes the race length first, but the round goes on for Ben and Cy.
    answerRightAfter(race, 0);
    QVERIFY(race.picWin[1]->Visible());
    QVERIFY(race.picCar[1]->Left() >= 960 && race.picCar[1]->Left() < 1050);
    QCOMPARE(h.soundFiles().mid(h.soundFiles().size() - 3), QStringList({"car.wav", "car.wav", "tada.wav"}));
    // Finishing does not end the game at once; the turn still passes to Ben.
    QCOMPARE(race.lblMessage->Caption(), QStringLiteral("Player 2:\rBen"));
    answerRightAfter(race, 0);
    QVERIFY(race.picWin[2]->Visible());

    QString caption, line1, line2;
    QStringList listed;
    // The handler is set before the action that opens the results dialog. It reads the dialog and
    // then presses its OK.
    h.onNextModal([&](plat::Form& form) {
        auto& results = static_cast<frmResults&>(form);
        caption = results.Caption();
        line1 = results.Label1[0]->Caption();
        line2 = results.Label1[1]->Caption();
        for (int i = 0; i < 4; ++i) listed << results.lblWin[i]->Caption();
        QCOMPARE(results.HelpContextID, 4);
        Harness::screenshot(&results, QStringLiteral("mrace-results"));
        Harness::click(results.cmdOK);
    });
    // Cy's turn ends the round, and only then are the results shown.
    letTimeRunOut(race);
    QCOMPARE(caption, QStringLiteral("Math Race Results"));
    QCOMPARE(line1, QStringLiteral("The game is over."));
    QCOMPARE(line2, QStringLiteral("These player(s) finished the race:"));
    // lblWin lists the finishers in order; unused slots are empty captions.
    QCOMPARE(listed, QStringList({"Ann", "Ben", "", ""}));
    // The game has stopped; the cars and winner pictures stay.
    QCOMPARE(race.cmdExit->Caption(), QStringLiteral("E&xit"));
    QVERIFY(race.cmdNew->isEnabled());
    // After the results, the game is over: Stop turns back into Exit, New Game comes back, and the
    // cars and winner pictures stay as they were.
    QCOMPARE(race.lblMessage->Caption(), QStringLiteral("\rGame Over\r"));
    QVERIFY(race.picWin[1]->Visible() && race.picWin[2]->Visible() && !race.picWin[3]->Visible());
    QVERIFY(race.picCar[2]->Left() >= 960 && race.picCar[2]->Left() < 1050);
    QCOMPARE(race.picCar[3]->Left(), 7440.0);
    Harness::screenshot(&race, QStringLiteral("mrace-finished"));
}

// The widest place a names panel gives a name is the whole panel of a one-player race: the
// longest name of the widest letter it shows whole there shows whole in the results too, in
// letters no smaller.
void TestMRace::aNameTheNamesPanelShowsWholeShowsWholeInTheResults() {
    Harness h;
    // One player, so the names panel gives the whole width to a single name. A clock of 1 leaves
    // room for instant answers.
    setPlayers({{QStringLiteral("Ann"), 1, 5, 1}});
    frmMRace& race = openRace();
    QString longest;
    // Grows a name of 'W's, starting at 32 letters, until the panel can no longer show it whole;
    // longest keeps the last length that did fit.
    for (QString name(32, QLatin1Char('W'));; name += QLatin1Char('W')) {
        // The caption is set directly to find the limit; the game itself does not do this here.
        race.lblNames->setCaption(QStringLiteral("1-") + name);
        if (!Harness::linesNotShownWhole(race.lblNames).isEmpty()) break;
        longest = name;
    }
    QVERIFY(longest.size() > 40);
    // The settings are written after the form has opened. This works because New Game reads the
    // names from the settings again.
    MRace_Name[1] = longest;
    Harness::click(race.cmdNew);
    QCOMPARE(race.lblNames->Caption(), QStringLiteral("1-") + longest);
    QCOMPARE(Harness::linesNotShownWhole(race.lblNames), QStringList());
    const double panelPoints = race.lblNames->shownLines().front().font.pointSizeF();
    // Seven instant answers give 70 points; the eighth, below, reaches 80 and opens the results.
    for (int turn = 1; turn < 8; ++turn) answerRightAfter(race, 0);
    QStringList faults;
    double resultsPoints = 0;
    h.onNextModal([&](plat::Form& form) {
        auto& results = static_cast<frmResults&>(form);
        faults = Harness::linesNotShownWhole(results.lblWin[0]);
        const plat::Label::ShownLine line = results.lblWin[0]->shownLines().front();
        if (line.text != longest) faults << QStringLiteral("shown as ") + line.text;
        resultsPoints = line.font.pointSizeF();
        Harness::screenshot(&results, QStringLiteral("mrace-results-longest-name"));
        Harness::click(results.cmdOK);
    });
    answerRightAfter(race, 0);
    // Progress[1] is 80 after eight answers worth 10 points each.
    QCOMPARE(race.Rounds.Progress[1], 80);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    // The results must use letters at least as large as the names panel used for the same name.
    QVERIFY2(resultsPoints >= panelPoints, qPrintable(QStringLiteral("%1 pt in the results, %2 pt in the panel").arg(resultsPoints).arg(panelPoints)));
}

// The widest problem of each type a biggest number of 500 can give stands whole on the sign,
// inside it and in letters no more than a little smaller than the sign's.
void TestMRace::theWidestProblemsStandWholeOnTheSign_data() {
    QTest::addColumn<QString>("problem");
    // Each row is the widest caption of its operator that a biggest number of 500 can give, so it
    // is the hardest case for the sign's width.
    QTest::newRow("addition") << " 250 + 250 =";
    QTest::newRow("subtraction") << " 500 - 500 =";
    QTest::newRow("multiplication") << " 1 x 500 =";
    QTest::newRow("division") << " 500 / 500 =";
}

void TestMRace::theWidestProblemsStandWholeOnTheSign() {
    QFETCH(QString, problem);
    Harness h;
    setPlayers({{QStringLiteral("Ann"), 2, 500, 1}});
    frmMRace& race = openRace();
    Harness::click(race.cmdNew);
    Harness::click(race.cmdOK);
    // The real problem is replaced after See Problem so that the sign lays out the widest text.
    race.lblProblem->setCaption(problem);
    QCOMPARE(Harness::linesNotShownWhole(race.lblProblem), QStringList());
    QVERIFY(race.lblProblem->shownLines().front().font.pointSizeF() >= 18);
    // The sign's text stays clear of the answer box beside it.
    const QRect text = race.lblProblem->shownLines().front().box.translated(race.lblProblem->pos());
    QVERIFY(text.right() < race.txtAnswer->geometry().left());
    if (problem.contains(QLatin1Char('-'))) Harness::screenshot(&race, QStringLiteral("mrace-widest-problem"));
}

void TestMRace::stopKeepsTheCarsAndNewGameClearsTheTrack() {
    Harness h;
    // All three use the medium clock. Ann answers at once (10 points), Ben at 3000 ms (two drains,
    // 8 points) and Cy at 6000 ms (five drains, 5 points).
    setPlayers({{"Ann", 1, 20, 2}, {"Ben", 3, 50, 2}, {"Cy", 2, 30, 2}});
    frmMRace& race = openRace();
    Harness::click(race.cmdNew);
    for (int round = 1; round <= 3; ++round) {
        answerRightAfter(race, 0);
        answerRightAfter(race, 3000);
        answerRightAfter(race, 6000);
    }
    // After a fourth answer from Ann, Ben sees his problem. At 4000 ms, drains at 2000, 3000 and
    // 4000 ms leave 70%.
    answerRightAfter(race, 0);
    Harness::click(race.cmdOK);
    Harness::advance(4000);
    QCOMPARE(race.pnlGas->FloodPercent(), 70);
    Harness::screenshot(&race, QStringLiteral("mrace-mid-game"));
    const QList<double> lefts{race.picCar[1]->Left(), race.picCar[2]->Left(), race.picCar[3]->Left()};
    // Cars move toward smaller Left values, so the order follows the points: Ann is furthest, then
    // Ben, then Cy, and all have left 7440.
    QVERIFY(lefts[0] < lefts[1] && lefts[1] < lefts[2] && lefts[2] < 7440);
    const int dust = dustPixels(race);
    QVERIFY(dust > 0);

    // Stop in the middle of a turn ends the game and hides the turn controls, but keeps the car
    // positions and the dust.
    Harness::click(race.cmdExit);
    QCOMPARE(race.cmdExit->Caption(), QStringLiteral("E&xit"));
    QVERIFY(race.cmdNew->isEnabled() && race.cmdOptions->isEnabled());
    QCOMPARE(race.lblMessage->Caption(), QStringLiteral("\rGame Over\r"));
    QVERIFY(!race.txtAnswer->Visible() && !race.cmdOK->Visible() && !race.cmdErase->Visible());
    QCOMPARE(race.lblProblem->Caption(), QString());
    QCOMPARE(QList<double>({race.picCar[1]->Left(), race.picCar[2]->Left(), race.picCar[3]->Left()}), lefts);
    QCOMPARE(dustPixels(race), dust);
    // The clock has stopped with the game.
    const int beeps = h.beeps();
    // 20000 ms with no new beeps shows that Stop also stopped the gauge's clock.
    Harness::advance(20000);
    QCOMPARE(h.beeps(), beeps);

    // New Game puts every car back at 7440 and clears the kept dust.
    Harness::click(race.cmdNew);
    for (int i = 1; i <= 3; ++i) QCOMPARE(race.picCar[i]->Left(), 7440.0);
    QCOMPARE(dustPixels(race), 0);
}

void TestMRace::stopDuringAShownAnswerLeavesTheNextGameTypable() {
    Harness h;
    setPlayers({{"Ann", 1, 20, 3}});
    frmMRace& race = openRace();
    Harness::click(race.cmdNew);
    Harness::click(race.cmdOK);
    // The fast clock runs out, which leaves the box locked with the answer in it.
    Harness::advance(6000);
    QVERIFY(race.txtAnswer->Locked());
    // Stop is pressed while the box is still locked; the next game must still let digits in.
    Harness::click(race.cmdExit);
    Harness::click(race.cmdNew);
    Harness::click(race.cmdOK);
    const QString answer = QString::number(solve(race.lblProblem->Caption()));
    Harness::typeText(answerBox(race), answer);
    QCOMPARE(race.txtAnswer->Text(), answer);
    Harness::pressKey(answerBox(race), Qt::Key_Return);
    // The typed answer counts at once for the full 10 points, so the box was unlocked and working.
    QCOMPARE(race.picCar[1]->Left(), 6639.0);  // 10 points
}

void TestMRace::optionsAreUsedByTheNextGame() {
    Harness h;
    setPlayers({{"Ann", 1, 20, 2}, {"Ben", 1, 20, 2}});
    frmMRace& race = openRace();
    // The options dialog is modal, so its clicks are queued to run when it opens from the Options
    // button.
    h.onNextModal([](plat::Form& form) {
        auto& options = static_cast<optMRace&>(form);
        // Index 0 of the player-count choices sets one player.
        Harness::click(options.optPlayers[0]);
        Harness::click(options.optType[3]);   // player 1: division
        Harness::click(options.optClock[2]);  // player 1: fast
        options.txtName[0]->SetFocus();
        // The old name is cleared before typing, so the new name is only "Zed".
        options.txtName[0]->setText(QString());
        Harness::typeText(options.txtName[0]->focusProxy(), QStringLiteral("Zed"));
        Harness::click(options.cmdOK);
    });
    Harness::click(race.cmdOptions);
    QVERIFY(!plat::Forms::get<optMRace>().Visible());
    Harness::click(race.cmdNew);
    QCOMPARE(race.lblNames->Caption(), QStringLiteral("1-Zed"));
    QVERIFY(!race.picCar[2]->Visible());
    Harness::click(race.cmdOK);
    QVERIFY(race.lblProblem->Caption().contains(QLatin1Char('/')));
    // The fast clock chosen in the options runs out at 6000 ms.
    Harness::advance(6000);
    QVERIFY(race.txtAnswer->Locked());
}

void TestMRace::exitAndCloseBoxReturnToTheMenu_data() {
    QTest::addColumn<bool>("closeBox");
    QTest::addColumn<bool>("inGame");
    QTest::newRow("Exit") << false << false;
    QTest::newRow("close box") << true << false;
    QTest::newRow("close box during a game") << true << true;
}

void TestMRace::exitAndCloseBoxReturnToTheMenu() {
    QFETCH(bool, closeBox);
    QFETCH(bool, inGame);
    Harness h;
    // Starts from the menu, as the program does, so that closing the race has a menu to go back
    // to.
    frmMenu* menu = h.startProgram();
    QVERIFY(menu->cmdChoice[4]->isEnabled());
    // Menu choice 4 opens the race and hides the menu.
    Harness::click(menu->cmdChoice[4]);
    QVERIFY(!menu->Visible());
    QVERIFY(plat::Forms::isLoaded<frmMRace>());
    frmMRace& race = plat::Forms::get<frmMRace>();
    QVERIFY(race.Visible());
    if (inGame) {
        // In a running game, See Problem starts the gauge clock, which closing must stop.
        Harness::click(race.cmdNew);
        Harness::click(race.cmdOK);
    }
    if (closeBox) {
        // close() acts like the window's close box; settle lets the unload and the return to the
        // menu run.
        race.close();
        Harness::settle();
    } else {
        Harness::click(race.cmdExit);
    }
    // Both ways of leaving unload the race and its options dialog and show the menu again.
    QVERIFY(!plat::Forms::isLoaded<frmMRace>());
    QVERIFY(!plat::Forms::isLoaded<optMRace>());
    QVERIFY(menu->Visible());
    // No clock of the race is left running.
    Harness::advance(20000);
    // No beep in 20000 ms, even though the gauge had been running in the in-game row.
    QCOMPARE(h.beeps(), 0);
}

void TestMRace::choicesReachTheSettingsFileAtExit() {
    Harness h;
    frmMenu* menu = h.startProgram();
    Harness::click(menu->cmdChoice[4]);
    frmMRace& race = plat::Forms::get<frmMRace>();
    h.onNextModal([](plat::Form& form) {
        auto& options = static_cast<optMRace&>(form);
        // Index 2 of the player-count choices sets three players.
        Harness::click(options.optPlayers[2]);
        options.txtName[2]->SetFocus();
        options.txtName[2]->setText(QString());
        Harness::typeText(options.txtName[2]->focusProxy(), QStringLiteral("Cy"));
        // The type choices are five per player, so index 5 + 4 is player 2's fifth type.
        Harness::click(options.optType[5 + 4]);    // player 2: any type
        // The clock choices are three per player, so index 3 + 2 is player 2's third clock, fast.
        Harness::click(options.optClock[3 + 2]);   // player 2: fast
        options.hsbMax[2]->SetFocus();
        // Two steps to the right take player 3's biggest number from the default 5 to 7.
        Harness::pressKey(options.hsbMax[2], Qt::Key_Right);
        Harness::pressKey(options.hsbMax[2], Qt::Key_Right);
        QCOMPARE(options.lblMax[2]->Caption(), QStringLiteral("7"));
        Harness::click(options.cmdOK);
    });
    Harness::click(race.cmdOptions);
    Harness::click(race.cmdExit);
    // The settings file is written only once the program exits from the menu.
    Harness::click(menu->cmdExit);
    // The file's lines end in CR LF, so splitting at '\n' leaves a '\r' at the end of each line.
    const QList<QByteArray> lines = h.readFile(QStringLiteral("lumb52.ini")).split('\n');
    QCOMPARE(lines.mid(5, 5), QList<QByteArray>({"3\r", "\"Player 1\",1,5,1\r", "\"Player 2\",5,5,3\r",
                                                 "\"Cy\",1,7,1\r", "\"Player 4\",1,5,1\r"}));
}

void TestMRace::helpOpensTheMathRaceTopic() {
    Harness h;
    setPlayers({{"Ann", 1, 20, 2}});
    frmMRace& race = openRace();
    Harness::click(race.cmdNew);
    Harness::click(race.cmdOK);
    Harness::click(race.cmdHelp);
    // One help call with context 4, the same context the results dialog carries.
    QCOMPARE(h.helpCalls.size(), 1);
    QCOMPARE(h.helpCalls[0].contextId, 4);
    // Help must not take the focus away from the answer box.
    QCOMPARE(race.focusWidget(), answerBox(race));
    // Help opened beside the race without taking the keyboard.
    QVERIFY(plat::Help::window() && plat::Help::window()->isVisible());
    QCOMPARE(QApplication::activeWindow(), &race);
    QCOMPARE(QApplication::focusWidget(), answerBox(race));
    // The clock kept running meanwhile.
    Harness::advance(2000);
    // With the medium clock, 2000 ms after See Problem is one drain, so the clock kept running
    // while help was open.
    QCOMPARE(race.pnlGas->FloodPercent(), 90);
    // Digits typed on the keyboard reach the answer box and win the points.
    const QString answer = QString::number(solve(race.lblProblem->Caption()));
    for (const QChar digit : answer) {
        // Keys are sent with no window, so they go to whatever window is active; a digit reaching
        // the box proves the race is still active.
        QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::AsynchronousDelivery>(
            nullptr, QEvent::KeyPress, Qt::Key_0 + digit.digitValue(), Qt::NoModifier, QString(digit));
        QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::AsynchronousDelivery>(
            nullptr, QEvent::KeyRelease, Qt::Key_0 + digit.digitValue(), Qt::NoModifier, QString(digit));
        // Delivery is asynchronous, so events are processed after each digit to keep the order of
        // key presses.
        Harness::settle();
    }
    QCOMPARE(race.txtAnswer->Text(), answer);
}

void TestMRace::sharedAccessKeyMovesTheFocusAndPressesNothing_data() {
    QTest::addColumn<QString>("focused");
    QTest::addColumn<QString>("next");
    QTest::newRow("See Problem: Stop") << "&See Problem" << "&Stop";
    QTest::newRow("Stop: round to See Problem") << "&Stop" << "&See Problem";
    // From Help, which does not share the S key, the next button is Stop.
    QTest::newRow("Help: Stop") << "&Help" << "&Stop";
}

// During a turn See Problem and Stop share Alt+S: each press moves the focus to the next of
// them after the focused control; no problem is shown and the game goes on.
void TestMRace::sharedAccessKeyMovesTheFocusAndPressesNothing() {
    QFETCH(QString, focused);
    QFETCH(QString, next);
    Harness h;
    setPlayers({{"Ann", 1, 10, 2}});
    frmMRace& race = openRace();
    Harness::click(race.cmdNew);
    // Captions map to buttons; the check below makes sure each button really carries the caption
    // in its row.
    const std::map<QString, plat::CommandButton*> buttons{
        {"&See Problem", race.cmdOK}, {"&Stop", race.cmdExit}, {"&Help", race.cmdHelp}};
    QCOMPARE(buttons.at(focused)->Caption(), focused);
    buttons.at(focused)->SetFocus();
    // Alt+S is sent to the focused button itself; the focus must then be on the expected button.
    Harness::pressKey(buttons.at(focused), Qt::Key_S, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), buttons.at(next));
    // The press only moves the focus. No problem is shown, the game is not stopped, and help is
    // not opened.
    QVERIFY(!race.lblProblem->Visible());
    QCOMPARE(race.cmdExit->Caption(), QStringLiteral("&Stop"));
    QVERIFY(h.helpCalls.isEmpty());
}

QTEST_MAIN(TestMRace)
#include "tst_mrace.moc"
