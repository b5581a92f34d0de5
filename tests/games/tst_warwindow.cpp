// War as a child plays it: the deal, battles by clicks on the own pile, wars on the table,
// the sounds and pauses between the steps, clicks held during a pause, Stop, and whole games
// played to their end on the virtual clock.

#include "CardWindowSupport.h"
#include "Clock.h"
#include "Rnd.h"
#include "frmWar.h"

#include <QTest>

namespace {

constexpr int You = WarGame::You;
constexpr int Computer = WarGame::Computer;
const QString Prompt = QStringLiteral("Click\r\nTop Pile");

// War's number of a card named like "7H", "TC" or "AS".
int warCard(const QString& name) {
    const int rank = QStringLiteral("23456789TJQKA").indexOf(name.at(0)) + 1;
    const int suit = QStringLiteral("HCDS").indexOf(name.at(1));
    return suit * 13 + rank;
}

// After New Game: the draw piles hold the named cards, top first; the rest of the deck
// lies in the won piles, so the counts stay at 26 each.
void stackPiles(frmWar& war, const QStringList& yours, const QStringList& computers) {
    QList<int> rest;
    for (int c = 1; c <= 52; ++c) {
        if (!yours.contains(cardName(WarGame::Card_Of(c))) && !computers.contains(cardName(WarGame::Card_Of(c))))
            rest << c;
    }
    for (int p : {You, Computer}) {
        const QStringList& pile = p == You ? yours : computers;
        for (int i = 0; i < pile.size(); ++i) war.Game.Hand[i + 1][p] = warCard(pile.at(i));
        war.Game.Pile_Top[p] = 1;
        war.Game.Pile_Count[p] = static_cast<int>(pile.size());
        war.Game.Won_Count[p] = 26 - static_cast<int>(pile.size());
        for (int i = 1; i <= war.Game.Won_Count[p]; ++i) war.Game.Won[i][p] = rest.takeFirst();
    }
}

void clickOwnPile(frmWar& war) { clickTwips(war, 3300, 900); }

QString place(frmWar& war, int k) { return shownCard(war.shpBack[k], war.lblCard[k]); }

// What the ten table places show, child's row then computer's row.
QString table(frmWar& war) {
    QStringList shown;
    for (int k = 1; k <= 10; ++k) shown << (place(war, k).isEmpty() ? QStringLiteral("-") : place(war, k));
    return shown.mid(0, 5).join(' ') + " / " + shown.mid(5).join(' ');
}

QString counts(frmWar& war) { return war.lblMatch[1]->Caption() + "-" + war.lblMatch[2]->Caption(); }

}  // namespace

class TestWarWindow : public QObject {
    Q_OBJECT

private slots:
    void looksAsDesignedAtLoad();
    void newGameDealsTheSeededDeckFaceDown();
    void onlyAClickOnTheOwnPilePlays_data();
    void onlyAClickOnTheOwnPilePlays();
    void battleTurnsUpBothCardsThenTheWinnerTakesThem_data();
    void battleTurnsUpBothCardsThenTheWinnerTakesThem();
    void warLaysCardsFaceDownAndTheNextClickDecidesIt();
    void clicksDuringThePausesArePlayedAfterTheBattle();
    void stopDuringAWarLeavesTheCardsOnTheTable();
    void gamesArePlayedToTheirEnd_data();
    void gamesArePlayedToTheirEnd();
};

void TestWarWindow::looksAsDesignedAtLoad() {
    Harness h;
    frmWar& war = openCardWindow<frmWar>();
    QCOMPARE(war.Caption(), QStringLiteral("Zando Cards-War"));
    QCOMPARE(war.HelpContextID, 15);
    QCOMPARE(war.Game_On, 0);
    QCOMPARE(war.lblGame->Caption(), QStringLiteral("War"));
    QCOMPARE(war.lblP[1]->Caption(), QStringLiteral("You"));
    QCOMPARE(war.lblP[2]->Caption(), QStringLiteral("Computer"));
    QCOMPARE(war.lblMessage->Caption(), QString());
    QCOMPARE(war.fraGame->Caption(), QStringLiteral("Other Card Games"));
    QVERIFY(war.fraGame->Visible());
    QCOMPARE(war.cmdGame[0]->Caption(), QStringLiteral("Concentration"));
    QCOMPARE(war.cmdGame[1]->Caption(), QStringLiteral("Blackjack"));
    QCOMPARE(war.cmdNew->Caption(), QStringLiteral("&New Game"));
    QCOMPARE(war.cmdExit->Caption(), QStringLiteral("E&xit"));
    QCOMPARE(war.cmdHelp->Caption(), QStringLiteral("&Help"));
    for (int k = 0; k <= 11; ++k) {
        QVERIFY(!war.shpBack[k]->Visible() && !war.imgCard[k]->Visible() && !war.lblCard[k]->Visible());
        QCOMPARE(war.shpBack[k]->Left(), static_cast<double>(WarGame::Place_Left(k)));
        QCOMPARE(war.shpBack[k]->Top(), static_cast<double>(WarGame::Place_Top(k)));
    }
    for (int i = 0; i <= 3; ++i) QVERIFY(!war.imgSuit[i]->Visible());
    // A click on the pile's place while no game runs does nothing.
    clickOwnPile(war);
    QVERIFY(h.sounds.isEmpty());
}

void TestWarWindow::newGameDealsTheSeededDeckFaceDown() {
    Harness h;
    frmWar& war = openCardWindow<frmWar>();
    plat::RndReset(24);
    WarGame expected;
    expected.Deal();
    plat::RndReset(24);
    Harness::click(war.cmdNew);

    QCOMPARE(war.Game_On, 1);
    QVERIFY(!war.cmdNew->isEnabled());
    QVERIFY(!war.fraGame->Visible());
    QCOMPARE(war.cmdExit->Caption(), QStringLiteral("&Stop"));
    QCOMPARE(war.lblMessage->Caption(), Prompt);
    QCOMPARE(counts(war), QStringLiteral("26-26"));
    QCOMPARE(war.Game.Hand, expected.Hand);
    for (int k : {0, 11}) {
        QCOMPARE(place(war, k), QStringLiteral("back"));
        QVERIFY(!war.imgCard[k]->Visible());
    }
    QCOMPARE(war.Game.Back_Colour, expected.Back_Colour);
    QCOMPARE(war.shpBack[0]->grab().toImage().pixelColor(40, 50), expected.Back_Colour);
    QCOMPARE(table(war), QStringLiteral("- - - - - / - - - - -"));
}

void TestWarWindow::onlyAClickOnTheOwnPilePlays_data() {
    QTest::addColumn<QPoint>("pixel");
    QTest::addColumn<bool>("plays");
    // The pile lies from 2760 to 3975 twips across and 120 to 1695 down: pixels 184-265, 8-113.
    QTest::newRow("top left corner") << QPoint(184, 8) << true;
    QTest::newRow("bottom right corner") << QPoint(265, 113) << true;
    QTest::newRow("left of the pile") << QPoint(183, 60) << false;
    QTest::newRow("right of the pile") << QPoint(266, 60) << false;
    QTest::newRow("below the pile") << QPoint(224, 114) << false;
    QTest::newRow("the table") << QPoint(224, 150) << false;
    QTest::newRow("the computer's pile") << QPoint(224, 380) << false;
}

void TestWarWindow::onlyAClickOnTheOwnPilePlays() {
    QFETCH(QPoint, pixel);
    QFETCH(bool, plays);
    Harness h;
    frmWar& war = openCardWindow<frmWar>();
    Harness::click(war.cmdNew);
    Harness::clickAt(&war, pixel);
    QCOMPARE(war.Game.Pile_Top[You], plays ? 2 : 1);
    QCOMPARE(h.soundFiles().mid(0, 2), plays ? QStringList({"ding.wav", "ding.wav"}) : QStringList());
}

void TestWarWindow::battleTurnsUpBothCardsThenTheWinnerTakesThem_data() {
    QTest::addColumn<QString>("yours");
    QTest::addColumn<QString>("computers");
    QTest::addColumn<QStringList>("sounds");
    QTest::addColumn<QString>("after");
    // The generator's next draw is under 0.5 (see below): the child's win is cheered by conwin.
    QTest::newRow("the ace beats the king") << "AS" << "KH" << QStringList({"ding.wav", "ding.wav", "conwin.wav"})
                                            << "27-25";
    QTest::newRow("the two loses to the three") << "2D" << "3C" << QStringList({"ding.wav", "ding.wav", "boing.wav"})
                                                << "25-27";
}

void TestWarWindow::battleTurnsUpBothCardsThenTheWinnerTakesThem() {
    QFETCH(QString, yours);
    QFETCH(QString, computers);
    QFETCH(QStringList, sounds);
    QFETCH(QString, after);
    Harness h;
    frmWar& war = openCardWindow<frmWar>();
    Harness::click(war.cmdNew);
    stackPiles(war, {yours, "5H"}, {computers, "6H"});
    // From state 0 the next draw is 1013904223 / 2^32, about 0.24.
    plat::SetRndState(0);

    // What the child sees during each pause: the own card alone, both cards, then both still
    // there while the result sounds.
    QStringList seen;
    plat::Clock::setWaitObserver([&](std::uint32_t ms) {
        seen << QString::number(ms) + ": " + table(war) + " " + war.lblMessage->Caption();
    });
    clickOwnPile(war);
    plat::Clock::setWaitObserver({});
    const QString first = QString(yours.at(0)).replace('T', "10");
    const QString second = QString(computers.at(0)).replace('T', "10");
    QCOMPARE(seen, QStringList({"250: " + first + " - - - - / - - - - - ",
                                "1000: " + first + " - - - - / " + second + " - - - - ",
                                "500: " + first + " - - - - / " + second + " - - - - "}));
    QCOMPARE(h.soundFiles(), sounds);
    QCOMPARE(table(war), QStringLiteral("- - - - - / - - - - -"));
    QCOMPARE(counts(war), after);
    QCOMPARE(war.lblMessage->Caption(), Prompt);
    QCOMPARE(war.imgCard[1]->Picture().isNull(), false);
}

void TestWarWindow::warLaysCardsFaceDownAndTheNextClickDecidesIt() {
    Harness h;
    frmWar& war = openCardWindow<frmWar>();
    Harness::click(war.cmdNew);
    stackPiles(war, {"7H", "2C", "3C", "4C", "KD", "9H"}, {"7S", "2D", "3D", "4D", "QS", "9S"});
    clickOwnPile(war);
    QCOMPARE(h.soundFiles(), QStringList({"ding.wav", "ding.wav", "chimes.wav"}));
    QCOMPARE(table(war), QStringLiteral("7 back back back - / 7 back back back -"));
    QCOMPARE(war.shpBack[2]->grab().toImage().pixelColor(40, 50), war.Game.Back_Colour);
    QCOMPARE(counts(war), QStringLiteral("26-26"));
    QCOMPARE(war.lblMessage->Caption(), Prompt);
    Harness::screenshot(&war, QStringLiteral("war-war-on-the-table"));

    // The deciding cards go to the last places; the king takes all ten cards.
    QString during;
    plat::Clock::setWaitObserver([&](std::uint32_t ms) {
        if (ms == 1000) during = table(war);
    });
    clickOwnPile(war);
    plat::Clock::setWaitObserver({});
    QCOMPARE(during, QStringLiteral("7 back back back K / 7 back back back Q"));
    QCOMPARE(table(war), QStringLiteral("- - - - - / - - - - -"));
    QCOMPARE(counts(war), QStringLiteral("31-21"));
}

void TestWarWindow::clicksDuringThePausesArePlayedAfterTheBattle() {
    Harness h;
    frmWar& war = openCardWindow<frmWar>();
    Harness::click(war.cmdNew);
    stackPiles(war, {"AS", "KS", "5H"}, {"2S", "3S", "6H"});
    // Two more clicks come while the first battle pauses; they are played one after the other.
    int waits = 0;
    plat::Clock::setWaitObserver([&](std::uint32_t) {
        if (++waits <= 2) Harness::queueClick(war.shpBack[0]);
    });
    Harness::queueClick(war.shpBack[0]);
    Harness::settle();
    plat::Clock::setWaitObserver({});
    QCOMPARE(h.soundFiles().filter(QStringLiteral("ding")).size(), 6);
    QStringList results = h.soundFiles();
    results.removeAll(QStringLiteral("ding.wav"));
    QCOMPARE(results.size(), 3);
    // Each battle's sounds finished before the next began: ding, ding, result, three times.
    for (int i = 0; i < 3; ++i) QCOMPARE(h.soundFiles().at(3 * i + 2), results.at(i));
    QCOMPARE(war.Game.Num_Cards[You] + war.Game.Num_Cards[Computer], 52);
    QCOMPARE(counts(war), QStringLiteral("27-25"));
}

void TestWarWindow::stopDuringAWarLeavesTheCardsOnTheTable() {
    Harness h;
    frmWar& war = openCardWindow<frmWar>();
    Harness::click(war.cmdNew);
    stackPiles(war, {"7H", "2C", "3C", "4C", "KD"}, {"7S", "2D", "3D", "4D", "QS"});
    clickOwnPile(war);
    Harness::click(war.cmdExit);
    QCOMPARE(war.Game_On, 0);
    QCOMPARE(war.cmdExit->Caption(), QStringLiteral("E&xit"));
    QVERIFY(war.cmdNew->isEnabled());
    QVERIFY(war.fraGame->Visible());
    QCOMPARE(war.lblMessage->Caption(), QStringLiteral("Game Over"));
    QCOMPARE(table(war), QStringLiteral("7 back back back - / 7 back back back -"));
    // The pile takes no more clicks; New Game clears the table.
    const int heard = static_cast<int>(h.sounds.size());
    clickOwnPile(war);
    QCOMPARE(h.sounds.size(), heard);
    Harness::click(war.cmdNew);
    QCOMPARE(table(war), QStringLiteral("- - - - - / - - - - -"));
    QCOMPARE(counts(war), QStringLiteral("26-26"));
}

void TestWarWindow::gamesArePlayedToTheirEnd_data() {
    QTest::addColumn<double>("seed");
    for (double seed : {1.0, 2.0, 5.0, 11.0}) QTest::newRow(qPrintable(QString::number(seed))) << seed;
}

void TestWarWindow::gamesArePlayedToTheirEnd() {
    QFETCH(double, seed);
    Harness h;
    frmWar& war = openCardWindow<frmWar>();
    plat::RndReset(seed);
    Harness::click(war.cmdNew);
    int clicks = 0;
    while (war.Game_On == 1 && clicks < 20000) {
        clickOwnPile(war);
        ++clicks;
        const int shown = war.lblMatch[1]->Caption().toInt() + war.lblMatch[2]->Caption().toInt();
        if (shown != 52) QFAIL(qPrintable(QStringLiteral("counts %1 after click %2").arg(counts(war)).arg(clicks)));
    }
    QCOMPARE(war.Game_On, 0);
    const bool childWon = counts(war) == QLatin1String("52-0");
    QVERIFY(childWon || counts(war) == QLatin1String("0-52"));
    // The loser's pile is gone, the table is clear, and the tada sound was heard to its end.
    QCOMPARE(place(war, childWon ? 11 : 0), QString());
    QCOMPARE(table(war), QStringLiteral("- - - - - / - - - - -"));
    QCOMPARE(h.sounds.last().kind, plat::SoundEvent::Play);
    QVERIFY(h.sounds.last().file.endsWith(QStringLiteral("tada.wav")));
    QVERIFY(h.sounds.last().wait);
    QCOMPARE(war.lblMessage->Caption(), QStringLiteral("Game Over"));
    QCOMPARE(war.cmdExit->Caption(), QStringLiteral("E&xit"));
    QVERIFY(war.cmdNew->isEnabled());
    QVERIFY(war.fraGame->Visible());
}

QTEST_MAIN(TestWarWindow)
#include "tst_warwindow.moc"
