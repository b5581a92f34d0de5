// Space Race as children play it: turns in both games, points and rockets, the moon and the
// results, Stop and Exit, and a seeded race's words and scrambles.

#include "Clock.h"
#include "Controls.h"
#include "Harness.h"
#include "PlayerNames.h"
#include "Rnd.h"
#include "Settings.h"
#include "frmMenu.h"
#include "frmResults.h"
#include "frmSRace.h"
#include "optSRace.h"

#include <QApplication>
#include <QFile>
#include <QTest>

void Register_Words_Windows();

namespace {

const QString CR = QStringLiteral("\r");

// The settings and the list as the options dialog left them.
void setRace(int game, const QStringList& names, const QStringList& words, int saved = 1) {
    Default_Settings();
    SRace_Game = game;
    SRace_Players = static_cast<int>(names.size());
    for (int i = 1; i <= names.size(); ++i) SRace_Name[i] = names[i - 1];
    SRace_Count = static_cast<int>(words.size());
    SRace_List = QStringLiteral("TEST");
    for (int i = 1; i <= 20; ++i) SRace_Word[i] = i <= words.size() ? words[i - 1] : QString();
    SRace_Saved = saved;
}

frmSRace& openRace() {
    auto& race = plat::Forms::get<frmSRace>();
    Harness::settle();
    return race;
}

// Keys as the keyboard gives them: to whatever has the focus.
void type(const QString& text) {
    for (QChar c : text) {
        if (c == QLatin1Char('<')) {
            Harness::pressKey(QApplication::focusWidget(), Qt::Key_Backspace);
        } else if (c == QLatin1Char('\r')) {
            Harness::pressKey(QApplication::focusWidget(), Qt::Key_Return);
        } else {
            Harness::typeText(QApplication::focusWidget(), QString(c));
        }
    }
}

// The word in play, typed right (after a flash in Flasher).
void spellRight(frmSRace& race) {
    if (SRace_Game == 1) Harness::click(race.cmdOK);
    type(race.Word_Turn.Cur_Word);
}

// Fails the word in play with three wrong keys, then passes the turn.
void spellWrong(frmSRace& race) {
    if (SRace_Game == 1) Harness::click(race.cmdOK);
    type(QStringLiteral("<<<"));
    Harness::click(race.cmdOK);
}

// Whether the window shows only its own colour where a word box stands, and a little around.
bool drawsNothing(frmSRace& race, const plat::Label* box) {
    const QImage shown = race.grab().toImage();
    const QRect around = box->geometry().adjusted(-3, -3, 3, 3) & shown.rect();
    for (int y = around.top(); y <= around.bottom(); ++y)
        for (int x = around.left(); x <= around.right(); ++x)
            if (shown.pixelColor(x, y) != race.BackColor()) return false;
    return true;
}

}  // namespace

class TestSRace : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { Register_Words_Windows(); }
    void looksAsDesignedAtLoad();
    void emptyWordBoxesDrawNothing_data();
    void emptyWordBoxesDrawNothing();
    void newGameWithNoWordsOnlySaysSo();
    void newGameSetsOutTheRockets_data();
    void newGameSetsOutTheRockets();
    void scramblerTurn();
    void scramblerFreeLettersFinishAShortWord_data();
    void scramblerFreeLettersFinishAShortWord();
    void flasherTurn();
    void aLongNameStandsWholeAboveTheTurnButton_data();
    void aLongNameStandsWholeAboveTheTurnButton();
    void everyWordShowsWholeInItsBoxes_data();
    void everyWordShowsWholeInItsBoxes();
    void namesPanelShowsEveryNameWhole_data();
    void namesPanelShowsEveryNameWhole();
    void aNameLongerThanThePanelHoldsIsCutShort();
    void everyNameReadsInLettersAChildCanRead_data() { names::addRows(); }
    void everyNameReadsInLettersAChildCanRead();
    void flasherThreeFlashesEarnThree();
    void flasherMissesLeaveTheButtonDoingNothing();
    void droppedKeysNeverFlashTheWordAgain();
    void apostropheAndHyphenAreTyped();
    void onePlayerReachesTheMoonWithTheEighthWord();
    void everyonePast75InTheRoundIsListed();
    void stopInMidWordKeepsTheRockets();
    void seededScramblerRaceMatchesTheGoldenRecord();
    void optionsChangeTheCaptionAndTheNextGame();
    void exitAsksAboutAnUnsavedList_data();
    void exitAsksAboutAnUnsavedList();
    void closeBoxStopsAndLeaves();
    void helpOpensTheSpaceRaceTopic();
    void choicesReachTheSettingsFileAtExit();
};

void TestSRace::looksAsDesignedAtLoad() {
    Harness h;
    setRace(1, {"Ann", "Ben"}, {"CAT"});
    frmSRace& race = openRace();
    QCOMPARE(race.Caption(), QStringLiteral("Space Race, List Name: TEST"));
    QCOMPARE(race.size(), QSize(600, 450));
    QCOMPARE(race.lblTitle->Caption(), QStringLiteral("Flasher"));
    Harness::screenshot(&race, QStringLiteral("srace-load"));
    QCOMPARE(race.cmdExit->Caption(), QStringLiteral("E&xit"));
    QVERIFY(!race.cmdOK->Visible());
    QVERIFY(plat::Forms::isLoaded<optSRace>() && !plat::Forms::get<optSRace>().Visible());
    QCOMPARE(race.Start_Top, 5400);
    for (int i = 1; i <= 4; ++i) {
        QVERIFY(race.picRocket[i]->Visible());
        QVERIFY(!race.picMoon[i]->Visible());
    }
    // The badge: a yellow porthole with the player's number in red.
    const QImage rocket = race.picRocket[4]->canvas().snapshot();
    int red = 0, yellow = 0;
    for (int y = 25; y < 48; ++y) {
        for (int x = 22; x < 42; ++x) {
            red += rocket.pixelColor(x, y) == QColor(255, 0, 0) ? 1 : 0;
            yellow += rocket.pixelColor(x, y) == QColor(255, 255, 0) ? 1 : 0;
        }
    }
    QVERIFY2(red > 15 && yellow > 100, qPrintable(QStringLiteral("%1 red, %2 yellow").arg(red).arg(yellow)));
    // Outside the porthole the rocket picture shows as it is.
    QCOMPARE(rocket.pixelColor(2, 2), QColor(0, 0, 0));
    // The rockets stand cut off at the foot of the sky: its sunken border runs whole under them.
    const QImage sky = race.picSky->grab().toImage();
    const int foot = sky.height() - 1;
    for (int x = 2; x < sky.width() - 2; ++x)
        QVERIFY2(sky.pixelColor(x, foot) == sky.pixelColor(2, foot), qPrintable(QStringLiteral("at %1").arg(x)));
}

// A word box with no word draws nothing, not a sliver of white in a border: at load, between
// the flashes, before the first letter is typed and after Stop.
void TestSRace::emptyWordBoxesDrawNothing_data() {
    QTest::addColumn<int>("game");
    QTest::newRow("Flasher") << 1;
    QTest::newRow("Scrambler") << 2;
}

void TestSRace::emptyWordBoxesDrawNothing() {
    QFETCH(int, game);
    Harness h;
    setRace(game, {"Ann"}, {"ROCKET"});
    frmSRace& race = openRace();
    for (const plat::Label* box : {race.lblWord, race.lblFlash, race.lblAnswer})
        QVERIFY2(drawsNothing(race, box), qPrintable(box->objectName()));
    Harness::click(race.cmdNew);
    if (game == 1) {
        QVERIFY(drawsNothing(race, race.lblWord) && drawsNothing(race, race.lblFlash));
        Harness::click(race.cmdOK);
        QCOMPARE(race.lblFlash->Caption(), QStringLiteral("******"));
        QVERIFY(drawsNothing(race, race.lblWord) && !drawsNothing(race, race.lblFlash));
    } else {
        QVERIFY(!drawsNothing(race, race.lblWord));
        QVERIFY(drawsNothing(race, race.lblAnswer));
        type(QStringLiteral("r"));
        QVERIFY(!drawsNothing(race, race.lblAnswer));
    }
    Harness::click(race.cmdExit);
    QCOMPARE(race.cmdExit->Caption(), QStringLiteral("E&xit"));
    for (const plat::Label* box : {race.lblWord, race.lblFlash, race.lblAnswer})
        QVERIFY(drawsNothing(race, box));
}

void TestSRace::newGameWithNoWordsOnlySaysSo() {
    Harness h;
    setRace(2, {"Ann"}, {});
    frmSRace& race = openRace();
    Harness::click(race.cmdNew);
    QCOMPARE(h.messages.size(), 1);
    QCOMPARE(h.messages[0].text, QStringLiteral("No words in spelling list.\r\rChoose 'Options' to Enter/Load list."));
    QCOMPARE(h.messages[0].title, QStringLiteral("New Game"));
    QCOMPARE(h.messages[0].flags, plat::mb::Exclamation);
    QCOMPARE(race.Game_On, 0);
    QCOMPARE(race.cmdExit->Caption(), QStringLiteral("E&xit"));
    QVERIFY(race.cmdNew->isEnabled());
}

void TestSRace::newGameSetsOutTheRockets_data() {
    QTest::addColumn<int>("players");
    QTest::addColumn<QString>("names");
    QTest::newRow("one player") << 1 << "1-Ann  ";
    QTest::newRow("three players") << 3 << "1-Ann  2-Ben  \r3-Cy  ";
    QTest::newRow("four players") << 4 << "1-Ann  2-Ben  \r3-Cy  4-Dot  ";
}

void TestSRace::newGameSetsOutTheRockets() {
    QFETCH(int, players);
    QFETCH(QString, names);
    Harness h;
    setRace(2, QStringList({"Ann", "Ben", "Cy", "Dot"}).mid(0, players), {"CAT", "DOG", "SUN"});
    frmSRace& race = openRace();
    Harness::click(race.cmdNew);
    QCOMPARE(race.lblNames->Caption(), names);
    for (int i = 1; i <= 4; ++i) QCOMPARE(race.picRocket[i]->Visible(), i <= players);
    QCOMPARE(race.cmdExit->Caption(), QStringLiteral("&Stop"));
    QVERIFY(!race.cmdNew->isEnabled() && !race.cmdOptions->isEnabled());
    QCOMPARE(race.lblMessage->Caption(), QStringLiteral("Player 1:\rAnn\rUnscramble Word"));
    QVERIFY(race.lblAnswer->Visible() && !race.lblFlash->Visible());
    QVERIFY(!race.cmdOK->Visible());
    // Every player has an own order of the three words.
    for (int p = 1; p <= players; ++p) {
        QList<int> order{race.Rounds.Word_Order[p][1], race.Rounds.Word_Order[p][2], race.Rounds.Word_Order[p][3]};
        std::sort(order.begin(), order.end());
        QCOMPARE(order, QList<int>({1, 2, 3}));
    }
}

void TestSRace::scramblerTurn() {
    Harness h;
    setRace(2, {"Ann", "Ben"}, {"ROCKET"});
    frmSRace& race = openRace();
    Harness::click(race.cmdNew);
    const QString shown = race.lblWord->Caption();
    QVERIFY(shown != QStringLiteral("ROCKET"));
    QCOMPARE(shown.size(), 6);
    // The word label sizes itself to the scramble and keeps its Left.
    QCOMPARE(race.lblWord->Left(), 6960.0);
    QCOMPARE(race.lblAnswer->Left(), race.lblWord->Left());
    QCOMPARE(race.lblAnswer->Width(), race.lblWord->Width());
    // A miss on the first letter gives it free; a miss on the third gives nothing.
    type(QStringLiteral("x"));
    QCOMPARE(race.lblAnswer->Caption(), QStringLiteral("R"));
    type(QStringLiteral("oq"));
    QCOMPARE(race.lblAnswer->Caption(), QStringLiteral("RO"));
    QCOMPARE(h.soundFiles(), QStringList({"uhoh.wav", "ding.wav", "uhoh.wav"}));
    type(QStringLiteral("cket"));
    QCOMPARE(race.Rounds.Progress[1], 3);
    QCOMPARE(race.Rounds.Cur_Player, 2);
    QCOMPARE(race.lblMessage->Caption(), QStringLiteral("Player 2:\rBen\rUnscramble Word"));
    // Three points lift the rocket in ten steps of 19 twips.
    QCOMPARE(race.picRocket[1]->Top(), 5229.0);
    QVERIFY(h.soundFiles().contains(QStringLiteral("rocket.wav")));
    QCOMPARE(race.lblAnswer->Caption(), QString());
}

void TestSRace::scramblerFreeLettersFinishAShortWord_data() {
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<int>("points");
    QTest::newRow("one letter") << "A" << "x" << 7;
    QTest::newRow("one letter repeated") << "OO" << "xx" << 3;
}

void TestSRace::scramblerFreeLettersFinishAShortWord() {
    QFETCH(QString, word);
    QFETCH(QString, keys);
    QFETCH(int, points);
    Harness h;
    setRace(2, {"Ann", "Ben"}, {word});
    frmSRace& race = openRace();
    Harness::click(race.cmdNew);
    // No other order exists: the word is shown as it is.
    QCOMPARE(race.lblWord->Caption(), word);
    type(keys);
    QCOMPARE(race.Rounds.Progress[1], points);
    QCOMPARE(race.Rounds.Cur_Player, 2);
    QCOMPARE(race.Typing_On, 1);
}

// The player line names the player as typed in Options, however long: each line of the
// message stands whole on one line of its label, the name alone in smaller letters where
// needed, and in Flasher every line lies above the Flash Word button that stands over the
// label's foot.
void TestSRace::aLongNameStandsWholeAboveTheTurnButton_data() {
    QTest::addColumn<int>("game");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("designSize");
    QTest::newRow("Flasher, short name") << 1 << "Ann" << true;
    QTest::newRow("Flasher, long name") << 1 << "Alexandria Catherine Smith" << false;
    QTest::newRow("Flasher, one long word") << 1 << "Maximilianbartholomew" << false;
    QTest::newRow("Scrambler, short name") << 2 << "Ann" << true;
    QTest::newRow("Scrambler, long name") << 2 << "Alexandria Catherine Smith" << false;
}

void TestSRace::aLongNameStandsWholeAboveTheTurnButton() {
    QFETCH(int, game);
    QFETCH(QString, name);
    QFETCH(bool, designSize);
    Harness h;
    setRace(game, {name}, {"MOON"});
    frmSRace& race = openRace();
    Harness::click(race.cmdNew);
    const plat::Label* message = race.lblMessage;
    QCOMPARE(message->Caption(), QStringLiteral("Player 1:\r") + name + (game == 2 ? QStringLiteral("\rUnscramble Word") : QString()));
    const QStringList faults = Harness::linesNotShownWhole(message);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    // Only the name's line is drawn smaller; the others keep the message's letters.
    const QList<plat::Label::ShownLine> lines = message->shownLines();
    for (qsizetype i = 0; i < lines.size(); ++i)
        QCOMPARE(lines[i].font.pointSizeF() == 14.25, i != 1 || designSize);
    QCOMPARE(race.cmdOK->Visible(), game == 1);
    const int textBottom = message->y() + lines.back().box.bottom() + 1;
    if (game == 1) QVERIFY2(textBottom <= race.cmdOK->y(), qPrintable(QString::number(textBottom - race.cmdOK->y())));
    QCOMPARE(SRace_Name[1], name);
    if (!designSize) Harness::screenshot(&race, game == 1 ? QStringLiteral("srace-long-name-flasher") : QStringLiteral("srace-long-name-scrambler"));
}

// Every word a list can hold (up to fifteen letters, the widest included) shows whole in the
// word, flash and answer boxes, inside the window's right-hand column beside the sky: as
// scrambled or flashed, as stars, and as the word shown when it has failed.
void TestSRace::everyWordShowsWholeInItsBoxes_data() {
    QTest::addColumn<int>("game");
    QTest::addColumn<QString>("word");
    for (int game : {1, 2}) {
        const char* name = game == 1 ? "Flasher" : "Scrambler";
        for (const char* word : {"CAT", "CHARACTERISTIC", "WWWWWWWWWWWWWWW", "MMMMMMMMMMMMMMM"})
            QTest::addRow("%s, %s", name, word) << game << QString::fromLatin1(word);
    }
}

void TestSRace::everyWordShowsWholeInItsBoxes() {
    QFETCH(int, game);
    QFETCH(QString, word);
    Harness h;
    setRace(game, {"Ann"}, {word});
    frmSRace& race = openRace();
    QStringList faults;
    const int skyRight = race.picSky->geometry().right();
    auto check = [&](plat::Label* box, const QString& shown) {
        if (box->Caption() != shown) faults << QStringLiteral("\"%1\" shown for \"%2\"").arg(box->Caption(), shown);
        for (const QString& fault : Harness::linesNotShownWhole(box)) faults << shown + QStringLiteral(": ") + fault;
        if (box->geometry().left() <= skyRight) faults << shown + QStringLiteral(": over the sky");
    };
    Harness::click(race.cmdNew);
    if (game == 1) {
        plat::Clock::setWaitObserver([&](std::uint32_t) { check(race.lblWord, word); });
        Harness::click(race.cmdOK);
        plat::Clock::setWaitObserver({});
        check(race.lblFlash, QString(word.size(), QLatin1Char('*')));
    } else {
        check(race.lblWord, race.lblWord->Caption());
        QCOMPARE(race.lblAnswer->geometry(), QRect(race.lblWord->x(), race.lblAnswer->y(), race.lblWord->width(), race.lblAnswer->height()));
    }
    type(QStringLiteral("<<<"));
    QCOMPARE(race.lblMessage->Caption(), QStringLiteral("\rSorry ..."));
    check(race.lblWord, word);
    check(game == 1 ? race.lblFlash : race.lblAnswer, word);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    if (word.startsWith(QLatin1Char('W'))) Harness::screenshot(&race, QStringLiteral("srace-widest-word-") + QString::number(game));
}

// The names panel shows every player's name whole: two to a line, or one to a line in
// larger letters than two would take; a name longer than the panel holds even in the
// smallest letters is cut short with an ellipsis, and the others stay whole.
void TestSRace::namesPanelShowsEveryNameWhole_data() {
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<double>("smallest");
    QTest::newRow("four short names") << QStringList{"Ann", "Ben", "Cy", "Dot"} << "1-Ann  2-Ben  \r3-Cy  4-Dot  " << 13.5;
    QTest::newRow("four long names") << QStringList{"Alexandria Catherine Smith", "Maximilian Alexander Jones",
                                                    "Bartholomew Christopher Lee", "Wilhelmina Josephine Garcia"}
                                     << "1-Alexandria Catherine Smith  \r2-Maximilian Alexander Jones  \r"
                                        "3-Bartholomew Christopher Lee  \r4-Wilhelmina Josephine Garcia  "
                                     << 10.0;
    QTest::newRow("two long names") << QStringList{"Alexandria Catherine Smith", "Wilhelmina Josephine Garcia"}
                                    << "1-Alexandria Catherine Smith  \r2-Wilhelmina Josephine Garcia  " << 12.0;
}

void TestSRace::namesPanelShowsEveryNameWhole() {
    QFETCH(QStringList, names);
    QFETCH(QString, caption);
    QFETCH(double, smallest);
    Harness h;
    setRace(2, names, {"CAT"});
    frmSRace& race = openRace();
    Harness::click(race.cmdNew);
    QCOMPARE(race.lblNames->Caption(), caption);
    const QStringList faults = Harness::linesNotShownWhole(race.lblNames);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    for (const plat::Label::ShownLine& line : race.lblNames->shownLines())
        QVERIFY2(line.font.pointSizeF() >= smallest, qPrintable(line.text));
    if (names.size() == 4 && names[0].size() > 3) Harness::screenshot(&race, QStringLiteral("srace-long-names"));
}

void TestSRace::aNameLongerThanThePanelHoldsIsCutShort() {
    Harness h;
    const QString endless = QStringLiteral("Alexandria Catherine Smith of the Long Valley by the Sea and Beyond");
    setRace(2, {"Ann", endless, "Cy"}, {"CAT"});
    frmSRace& race = openRace();
    Harness::click(race.cmdNew);
    const QList<plat::Label::ShownLine> lines = race.lblNames->shownLines();
    QCOMPARE(lines.size(), 3);
    QCOMPARE(lines[0].text, QStringLiteral("1-Ann  "));
    // Cut short, the name keeps the two blanks that follow every name.
    QVERIFY2(lines[1].text.startsWith(QStringLiteral("2-Alexandria Catherine Smith")) &&
                 lines[1].text.endsWith(QString(QChar(0x2026)) + QStringLiteral("  ")),
             qPrintable(lines[1].text));
    QCOMPARE(lines[2].text, QStringLiteral("3-Cy  "));
}

// Every player's name reads in the names panel and in the message of the player's turn: in
// letters no smaller than a name's least size, whole wherever the names stand whole in those
// letters two to a line or one to a line, else cut short with an ellipsis; no line on another,
// none past its label.
void TestSRace::everyNameReadsInLettersAChildCanRead() {
    QFETCH(QStringList, names);
    Harness h;
    QStringList numbered;
    for (const QString& name : names) numbered << QString::number(numbered.size() + 1) + QLatin1Char('-') + name + QStringLiteral("  ");
    const QString twoPerLine = numbered.mid(0, 2).join(QString()) + (names.size() > 2 ? CR + numbered.mid(2).join(QString()) : QString());
    setRace(2, names, {"CAT"});
    frmSRace& race = openRace();
    Harness::click(race.cmdNew);
    QStringList faults = Harness::namesNotReadable(race.lblNames, names, true, Least_Name_Points, {twoPerLine, numbered.join(CR)});
    const QByteArray tag(QTest::currentDataTag());
    for (int player = 1; player <= names.size(); ++player) {
        const QString caption = race.lblMessage->Caption();
        for (const QString& fault : Harness::namesNotReadable(race.lblMessage, {names[player - 1]}, false, Least_Name_Points, {caption}))
            faults << QStringLiteral("Player %1's turn: ").arg(player) + fault;
        if (player == 1 && names.size() == 4 && tag.contains("30"))
            Harness::screenshot(&race, QStringLiteral("srace-names-") + QString::fromLatin1(tag).replace(u' ', u'-').remove(u','));
        spellWrong(race);
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

void TestSRace::flasherTurn() {
    Harness h;
    setRace(1, {"Ann", "Ben"}, {"MOON"});
    SRace_Speed = 4;
    frmSRace& race = openRace();
    Harness::click(race.cmdNew);
    QCOMPARE(race.lblMessage->Caption(), QStringLiteral("Player 1:\rAnn"));
    QCOMPARE(race.cmdOK->Caption(), QStringLiteral("&Flash Word"));
    QVERIFY(race.cmdOK->Visible() && race.cmdOK->hasFocus());
    QVERIFY(race.lblFlash->Visible() && !race.lblAnswer->Visible());
    // Keys before the first flash are not taken.
    type(QStringLiteral("M"));
    QCOMPARE(race.Word_Turn.Letter_Pos, 1);
    QString shownDuringFlash;
    std::uint32_t flashLength = 0;
    plat::Clock::setWaitObserver([&](std::uint32_t ms) {
        shownDuringFlash = race.lblWord->Caption();
        flashLength = ms;
    });
    Harness::click(race.cmdOK);
    plat::Clock::setWaitObserver({});
    QCOMPARE(shownDuringFlash, QStringLiteral("MOON"));
    QCOMPARE(flashLength, 500u);
    QCOMPARE(race.lblWord->Caption(), QString());
    QCOMPARE(race.lblFlash->Caption(), QStringLiteral("****"));
    type(QStringLiteral("mo"));
    QCOMPARE(race.lblFlash->Caption(), QStringLiteral("MO**"));
    type(QStringLiteral("on"));
    QCOMPARE(race.Rounds.Progress[1], 10);
    QCOMPARE(race.picRocket[1]->Top(), 4780.0);
    QCOMPARE(race.lblMessage->Caption(), QStringLiteral("Player 2:\rBen"));
    QCOMPARE(race.lblFlash->Caption(), QString());
}

void TestSRace::flasherThreeFlashesEarnThree() {
    Harness h;
    setRace(1, {"Ann"}, {"MOON"});
    frmSRace& race = openRace();
    Harness::click(race.cmdNew);
    Harness::click(race.cmdOK);
    type(QStringLiteral("MO"));
    Harness::click(race.cmdOK);
    // A later flash puts the stars back; the typing goes on where it was.
    QCOMPARE(race.lblFlash->Caption(), QStringLiteral("****"));
    QVERIFY(race.cmdOK->Visible());
    Harness::click(race.cmdOK);
    QVERIFY(!race.cmdOK->Visible());
    type(QStringLiteral("O"));
    QCOMPARE(race.lblFlash->Caption(), QStringLiteral("MOO*"));
    type(QStringLiteral("N"));
    QCOMPARE(race.Rounds.Progress[1], 3);
}

void TestSRace::flasherMissesLeaveTheButtonDoingNothing() {
    Harness h;
    setRace(1, {"Ann", "Ben"}, {"MOON"});
    frmSRace& race = openRace();
    Harness::click(race.cmdNew);
    Harness::click(race.cmdOK);
    type(QStringLiteral("XY"));
    QVERIFY(race.cmdOK->Visible());
    const int sounds = static_cast<int>(h.sounds.size());
    Harness::click(race.cmdOK);
    QCOMPARE(race.Word_Turn.Try_Count, 2);
    QCOMPARE(race.lblFlash->Caption(), QStringLiteral("****"));
    QCOMPARE(h.sounds.size(), sounds);
    type(QStringLiteral("Z"));
    QCOMPARE(race.lblMessage->Caption(), QStringLiteral("\rSorry ..."));
    QCOMPARE(race.lblWord->Caption(), QStringLiteral("MOON"));
    QCOMPARE(race.lblFlash->Caption(), QStringLiteral("MOON"));
    QCOMPARE(race.cmdOK->Caption(), QStringLiteral("Next &Player"));
    QVERIFY(race.cmdOK->Visible() && race.cmdOK->hasFocus());
    QCOMPARE(race.Rounds.Progress[1], 0);
    // Typing has ended: letters are no longer taken; Enter passes the turn.
    type(QStringLiteral("M"));
    QCOMPARE(race.Word_Turn.Letter_Pos, 1);
    type(QStringLiteral("\r"));
    QCOMPARE(race.lblMessage->Caption(), QStringLiteral("Player 2:\rBen"));
    QCOMPARE(race.cmdOK->Caption(), QStringLiteral("&Flash Word"));
}

void TestSRace::droppedKeysNeverFlashTheWordAgain() {
    Harness h;
    setRace(1, {"Ann"}, {"MOON"});
    frmSRace& race = openRace();
    Harness::click(race.cmdNew);
    // Enter on the focused button flashes the word, as a click does.
    type(QStringLiteral("\r"));
    QCOMPARE(race.Word_Turn.Try_Count, 0);
    QCOMPARE(race.Typing_On, 1);
    QVERIFY(QApplication::focusWidget() != race.cmdOK);
    type(QStringLiteral("M \r"));
    Harness::pressKey(QApplication::focusWidget(), Qt::Key_Space);
    QCOMPARE(race.Word_Turn.Try_Count, 0);
    QCOMPARE(race.lblFlash->Caption(), QStringLiteral("M***"));
    QVERIFY(h.soundFiles().count(QStringLiteral("uhoh.wav")) == 0);
}

void TestSRace::apostropheAndHyphenAreTyped() {
    Harness h;
    setRace(1, {"Ann"}, {"DON'T-GO"});
    frmSRace& race = openRace();
    Harness::click(race.cmdNew);
    Harness::click(race.cmdOK);
    type(QStringLiteral("don't-go"));
    QCOMPARE(race.Rounds.Progress[1], 10);
}

void TestSRace::onePlayerReachesTheMoonWithTheEighthWord() {
    Harness h;
    setRace(2, {"Ann"}, {"CAT", "DOG", "SUN"});
    frmSRace& race = openRace();
    Harness::click(race.cmdNew);
    for (int word = 1; word <= 7; ++word) spellRight(race);
    QCOMPARE(race.Rounds.Progress[1], 70);
    QVERIFY(!race.picMoon[1]->Visible());
    QCOMPARE(race.Game_On, 1);
    QString caption, line1, line2;
    QStringList listed;
    h.onNextModal([&](plat::Form& form) {
        auto& results = static_cast<frmResults&>(form);
        caption = results.Caption();
        line1 = results.Label1[0]->Caption();
        line2 = results.Label1[1]->Caption();
        for (int i = 0; i < 4; ++i) listed << results.lblWin[i]->Caption();
        QCOMPARE(results.HelpContextID, 2);
        Harness::click(results.cmdOK);
    });
    spellRight(race);
    QCOMPARE(race.Rounds.Progress[1], 80);
    QVERIFY(race.picMoon[1]->Visible());
    // At the moon's lower edge, within one step of the flight.
    QVERIFY(race.picRocket[1]->Top() >= 735 && race.picRocket[1]->Top() < 735 + 32);
    QCOMPARE(caption, QStringLiteral("Space Race Results"));
    QCOMPARE(line1, QStringLiteral("The game is over."));
    // One player reached the moon: the dialog says so in the singular.
    QCOMPARE(line2, QStringLiteral("This player reached the moon:"));
    QCOMPARE(listed, QStringList({"Ann", "", "", ""}));
    QCOMPARE(h.soundFiles().mid(h.soundFiles().size() - 2), QStringList({"rocket.wav", "tada.wav"}));
    // The race has stopped.
    QCOMPARE(race.Game_On, 0);
    QCOMPARE(race.cmdExit->Caption(), QStringLiteral("E&xit"));
    QCOMPARE(race.lblMessage->Caption(), QStringLiteral("\rGame Over\r"));
}

void TestSRace::everyonePast75InTheRoundIsListed() {
    Harness h;
    setRace(2, {"Ann", "Ben", "Cy"}, {"CAT", "DOG", "SUN", "HAT"});
    frmSRace& race = openRace();
    Harness::click(race.cmdNew);
    // Seven rounds in which Ann and Cy spell right and Ben fails.
    for (int round = 1; round <= 7; ++round) {
        spellRight(race);
        spellWrong(race);
        spellRight(race);
    }
    QCOMPARE(race.Rounds.Progress[1], 70);
    QCOMPARE(race.Rounds.Progress[2], 0);
    spellRight(race);
    // Ann is at the moon, but the round goes on for Ben and Cy.
    QVERIFY(race.picMoon[1]->Visible());
    QCOMPARE(race.Game_On, 1);
    spellWrong(race);
    QStringList listed;
    h.onNextModal([&](plat::Form& form) {
        auto& results = static_cast<frmResults&>(form);
        for (int i = 0; i < 4; ++i) listed << results.lblWin[i]->Caption();
        Harness::screenshot(&results, QStringLiteral("srace-results"));
        Harness::click(results.cmdOK);
    });
    spellRight(race);
    QCOMPARE(listed, QStringList({"Ann", "Cy", "", ""}));
    QVERIFY(race.picMoon[1]->Visible() && !race.picMoon[2]->Visible() && race.picMoon[3]->Visible());
    QCOMPARE(race.picRocket[2]->Top(), 5400.0);
    QCOMPARE(race.Game_On, 0);
}

void TestSRace::stopInMidWordKeepsTheRockets() {
    Harness h;
    setRace(2, {"Ann", "Ben", "Cy", "Dot"}, {"CAT", "DOG", "SUN", "HAT", "BIG"});
    frmSRace& race = openRace();
    Harness::click(race.cmdNew);
    // Rockets at different heights, and Ann already on the moon, for the picture.
    race.Rounds.Progress[1] = 70;
    race.Rounds.Progress[2] = 30;
    spellRight(race);
    spellRight(race);
    spellWrong(race);
    type(QStringLiteral("x"));
    Harness::screenshot(&race, QStringLiteral("srace-mid-game"));
    QVERIFY(race.picMoon[1]->Visible());
    const QList<double> tops{race.picRocket[1]->Top(), race.picRocket[2]->Top(), race.picRocket[3]->Top(),
                             race.picRocket[4]->Top()};
    QVERIFY(tops[0] < tops[1] && tops[1] < tops[2] && tops[2] == tops[3]);

    Harness::click(race.cmdExit);
    QCOMPARE(race.Game_On, 0);
    QCOMPARE(race.cmdExit->Caption(), QStringLiteral("E&xit"));
    QVERIFY(race.cmdNew->isEnabled() && race.cmdOptions->isEnabled());
    QCOMPARE(race.lblMessage->Caption(), QStringLiteral("\rGame Over\r"));
    QCOMPARE(race.lblWord->Caption(), QString());
    QCOMPARE(race.lblAnswer->Caption(), QString());
    QVERIFY(race.cmdNew->hasFocus());
    // Later letters are not taken; rockets and points stay until New Game.
    const int pos = race.Word_Turn.Letter_Pos;
    type(race.Word_Turn.Cur_Word);
    QCOMPARE(race.Word_Turn.Letter_Pos, pos);
    QCOMPARE(race.Rounds.Progress[4], 0);
    QCOMPARE((QList<double>{race.picRocket[1]->Top(), race.picRocket[2]->Top(), race.picRocket[3]->Top(),
                            race.picRocket[4]->Top()}),
             tops);
    Harness::click(race.cmdNew);
    for (int i = 1; i <= 4; ++i) QCOMPARE(race.picRocket[i]->Top(), 5400.0);
    QVERIFY(!race.picMoon[1]->Visible());
    QCOMPARE(race.Rounds.Progress[1], 0);
}

// Two players, Scrambler, five words, a fixed seed: the word orders of both players and every
// scramble shown over six rounds (the orders are shuffled anew for the sixth).
void TestSRace::seededScramblerRaceMatchesTheGoldenRecord() {
    Harness h;
    setRace(2, {"Ann", "Ben"}, {"ROCKET", "MOON", "STAR", "PLANET", "COMET"});
    frmSRace& race = openRace();
    plat::RndReset(2026);
    Harness::click(race.cmdNew);
    QStringList record;
    auto orders = [&] {
        for (int p = 1; p <= 2; ++p) {
            QStringList order;
            for (int r = 1; r <= 5; ++r) order << QString::number(race.Rounds.Word_Order[p][r]);
            record << QStringLiteral("order %1: %2").arg(p).arg(order.join(QLatin1Char(' ')));
        }
    };
    orders();
    for (int turn = 1; turn <= 12; ++turn) {
        if (turn == 11) orders();
        record << QStringLiteral("round %1 player %2: %3 shown %4")
                      .arg(race.Rounds.Round_No)
                      .arg(race.Rounds.Cur_Player)
                      .arg(race.Word_Turn.Cur_Word, race.lblWord->Caption());
        type(race.Word_Turn.Cur_Word);
    }
    QFile golden(QStringLiteral(QT_TESTCASE_SOURCEDIR "/fixtures/srace-golden.txt"));
    QVERIFY(golden.open(QIODevice::ReadOnly | QIODevice::Text));
    const QStringList expected = QString::fromLatin1(golden.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    if (record != expected) qWarning().noquote() << record.join(QLatin1Char('\n'));
    QCOMPARE(record, expected);
}

void TestSRace::optionsChangeTheCaptionAndTheNextGame() {
    Harness h;
    setRace(2, {"Ann", "Ben"}, {"CAT"});
    frmSRace& race = openRace();
    h.onNextModal([](plat::Form& form) {
        auto& options = static_cast<optSRace&>(form);
        QCOMPARE(SRace_Leaving, 0);
        Harness::click(options.optGame[0]);
        Harness::click(options.optPlayers[0]);
        options.txtName[0]->setText(QStringLiteral("Zed"));
        SRace_List = QStringLiteral("PETS");
        Harness::click(options.cmdOK);
    });
    Harness::click(race.cmdOptions);
    QCOMPARE(race.Caption(), QStringLiteral("Space Race, List Name: PETS"));
    // The title shows the new game only from the next new game.
    QCOMPARE(race.lblTitle->Caption(), QStringLiteral("Scrambler"));
    Harness::click(race.cmdNew);
    QCOMPARE(race.lblTitle->Caption(), QStringLiteral("Flasher"));
    QCOMPARE(race.lblNames->Caption(), QStringLiteral("1-Zed  "));
    QCOMPARE(race.cmdOK->Caption(), QStringLiteral("&Flash Word"));
}

void TestSRace::exitAsksAboutAnUnsavedList_data() {
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("saved");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("left");
    QTest::newRow("saved list") << 2 << 1 << 0 << false << true;
    QTest::newRow("empty list") << 0 << 0 << 0 << false << true;
    QTest::newRow("unsaved list, Yes") << 2 << 0 << int(plat::mb::Yes) << true << true;
    QTest::newRow("unsaved list, No") << 2 << 0 << int(plat::mb::No) << true << false;
}

void TestSRace::exitAsksAboutAnUnsavedList() {
    QFETCH(int, count);
    QFETCH(int, saved);
    QFETCH(int, answer);
    QFETCH(bool, asked);
    QFETCH(bool, left);
    Harness h;
    frmMenu* menu = h.startProgram();
    Harness::click(menu->cmdChoice[2]);
    QVERIFY(plat::Forms::isLoaded<frmSRace>());
    frmSRace& race = plat::Forms::get<frmSRace>();
    QVERIFY(!menu->Visible());
    SRace_Count = count;
    SRace_Word[1] = count > 0 ? QStringLiteral("CAT") : QString();
    SRace_Word[2] = count > 0 ? QStringLiteral("DOG") : QString();
    SRace_Saved = saved;
    if (answer != 0) h.answerNextMessage(answer);
    Harness::click(race.cmdExit);
    QCOMPARE(h.messages.size(), asked ? 1 : 0);
    if (asked) {
        QCOMPARE(h.messages[0].text, QStringLiteral("Current List: NONE\r\rList has not been saved.\r\r"
                                                     "Do you still want to leave Space Race?"));
        QCOMPARE(h.messages[0].title, QStringLiteral("Space Race"));
        QCOMPARE(h.messages[0].flags, plat::mb::YesNo | plat::mb::DefaultButton2 | plat::mb::Question);
    }
    QCOMPARE(plat::Forms::isLoaded<frmSRace>(), !left);
    QCOMPARE(plat::Forms::isLoaded<optSRace>(), !left);
    QCOMPARE(menu->Visible(), left);
    // The list lives on for a later visit.
    QCOMPARE(SRace_Count, count);
}

void TestSRace::closeBoxStopsAndLeaves() {
    Harness h;
    frmMenu* menu = h.startProgram();
    Harness::click(menu->cmdChoice[2]);
    frmSRace& race = plat::Forms::get<frmSRace>();
    SRace_Count = 1;
    SRace_Word[1] = QStringLiteral("CAT");
    SRace_Saved = 0;
    Harness::click(race.cmdNew);
    // No: the race has stopped and the window stays.
    h.answerNextMessage(plat::mb::No);
    race.close();
    Harness::settle();
    QVERIFY(plat::Forms::isLoaded<frmSRace>());
    QCOMPARE(race.Game_On, 0);
    QCOMPARE(race.cmdExit->Caption(), QStringLiteral("E&xit"));
    h.answerNextMessage(plat::mb::Yes);
    race.close();
    Harness::settle();
    QVERIFY(!plat::Forms::isLoaded<frmSRace>());
    QVERIFY(menu->Visible());
}

void TestSRace::helpOpensTheSpaceRaceTopic() {
    Harness h;
    setRace(2, {"Ann"}, {"ROCKET"});
    frmSRace& race = openRace();
    Harness::click(race.cmdNew);
    Harness::click(race.cmdHelp);
    QCOMPARE(h.helpCalls.size(), 1);
    QCOMPARE(h.helpCalls[0].contextId, 2);
    // The help file has the Space Race topic at that number.
    bool found = false;
    for (const plat::HelpTopic& topic : plat::readHelpFile(plat::Help::helpFile()))
        found = found || (topic.key == QStringLiteral("2") && topic.title == QStringLiteral("Space Race"));
    QVERIFY(found);
    // The letters still reach the race.
    type(QStringLiteral("RO"));
    QCOMPARE(race.lblAnswer->Caption(), QStringLiteral("RO"));
}

void TestSRace::choicesReachTheSettingsFileAtExit() {
    Harness h;
    frmMenu* menu = h.startProgram();
    Harness::click(menu->cmdChoice[2]);
    frmSRace& race = plat::Forms::get<frmSRace>();
    h.onNextModal([](plat::Form& form) {
        auto& options = static_cast<optSRace&>(form);
        Harness::click(options.optPlayers[2]);
        Harness::click(options.optGame[0]);
        options.spnSpeed->SpinDown();
        options.txtName[2]->setText(QStringLiteral("Cy"));
        options.txtWord[1]->setText(QStringLiteral("CAT"));
        options.txtWord[1]->LostFocus();
        Harness::settle();
        Harness::click(options.cmdOK);
    });
    h.answerNextMessage(plat::mb::Yes);  // leave the options with the list unsaved
    Harness::click(race.cmdOptions);
    h.answerNextMessage(plat::mb::Yes);  // leave Space Race with the list unsaved
    Harness::click(race.cmdExit);
    QVERIFY(menu->Visible());
    Harness::click(menu->cmdExit);
    const QList<QByteArray> lines = h.readFile(QStringLiteral("lumb52.ini")).split('\n');
    QCOMPARE(lines.mid(2, 3), QList<QByteArray>({"3\r", "\"Player 1\",\"Player 2\",\"Cy\",\"Player 4\"\r", "1,11\r"}));
}

QTEST_MAIN(TestSRace)
#include "tst_srace.moc"
