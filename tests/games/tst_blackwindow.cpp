// Blackjack as a child plays it: the deal with the hole card covered, Hit, Stay and Deal,
// the result of each hand with its sound and points, Stop in the middle of a hand, and a
// game of many hands.

#include "CardWindowSupport.h"
#include "Rnd.h"
#include "frmBlack.h"

#include <QApplication>
#include <QTest>
#include <algorithm>

namespace {

// A deck with the named cards on top, in dealing order ("AS", "KH", "5D", "TC"); the rest
// follow in the order of a fresh deck.
void stackDeck(frmBlack& black, const QStringList& top) {
    QStringList names = top;
    for (int j = 1; j <= 52 && names.size() < 52; ++j) {
        const QString name = cardName({(j - 1) % 13 + 1, static_cast<Suit>((j - 1) / 13)});
        if (!top.contains(name)) names << name;
    }
    for (int position = 1; position <= 52; ++position) {
        const QString& name = names.at(position - 1);
        const int rank = QStringLiteral("A23456789TJQK").indexOf(name.at(0)) + 1;
        black.Game.Card_Name[position] = rankText(rank);
        black.Game.Card_Value[position] = std::min(rank, 10);
        black.Game.Card_Suit[position] = QStringLiteral("HCDS").indexOf(name.at(1));
    }
    black.Game.Next_Card = 1;
}

// New Game, the first hand played out by Stay, then the points back at 0 and the named cards
// on top of the deck for the hands that follow.
void newGameWithDeck(frmBlack& black, const QStringList& top) {
    Harness::click(black.cmdNew);
    while (black.cmdStay->isEnabled()) Harness::click(black.cmdStay);
    black.Game.Winnings = 0;
    stackDeck(black, top);
}

QString row(const std::map<int, plat::Shape*>& shapes, const std::map<int, plat::Label*>& labels) {
    QStringList shown;
    for (int k = 0; k <= 5; ++k) {
        const QString card = shownCard(shapes.at(k), labels.at(k));
        if (!card.isEmpty()) shown << card;
    }
    return shown.join(' ');
}

QString dealerRow(frmBlack& black) {
    return (black.shpBack->Visible() ? QStringLiteral("[covered] ") : QString()) + row(black.shpDealer, black.lblDealer);
}

QString playerRow(frmBlack& black) { return row(black.shpPlayer, black.lblPlayer); }

int pointsOf(const QString& message) {
    static const QMap<QString, int> points = {
        {"Two Blackjacks!", 0},  {"Computer Blackjack!", -10}, {"You have Blackjack!", 15},
        {"You Bust!", -10},      {"Computer Wins!", -10},      {"It's a Push!", 0},
        {"You Win!", 10},        {"Computer Busts!", 10}};
    return points.value(message, 999);
}

QString winningsText(int winnings) {
    if (winnings == 0) return QStringLiteral("Even");
    return (winnings > 0 ? QStringLiteral("Won ") : QStringLiteral("Lost ")) + QString::number(qAbs(winnings));
}

}  // namespace

class TestBlackWindow : public QObject {
    Q_OBJECT

private slots:
    void looksAsDesignedAtLoad();
    void newGameDealsWithTheHoleCardCovered();
    void handsEndWithTheirMessageSoundAndPoints_data();
    void handsEndWithTheirMessageSoundAndPoints();
    void aGameOfManyHandsKeepsItsPoints();
    void stopDuringAHandKeepsTheTableAndThePoints();
    void sharedAccessKeysMoveTheFocusAndPressNothing_data();
    void sharedAccessKeysMoveTheFocusAndPressNothing();
    void pointsCountOnPastSixteenBits();
};

void TestBlackWindow::looksAsDesignedAtLoad() {
    Harness h;
    frmBlack& black = openCardWindow<frmBlack>();
    QCOMPARE(black.Caption(), QStringLiteral("Zando Cards-Blackjack"));
    QCOMPARE(black.lblWinnings->Caption(), QStringLiteral("0"));
    QCOMPARE(black.Label3->Caption(), QStringLiteral("Points"));
    QCOMPARE(black.Label2[0]->Caption(), QStringLiteral("Your Cards:"));
    QCOMPARE(black.Label2[1]->Caption(), QStringLiteral("Computer's Cards:"));
    QVERIFY(!black.Label2[0]->Visible() && !black.Label2[1]->Visible());
    QVERIFY(!black.fraPlay->Visible());
    QVERIFY(black.fraGame->Visible());
    QCOMPARE(black.cmdGame[0]->Caption(), QStringLiteral("War"));
    QCOMPARE(black.cmdGame[1]->Caption(), QStringLiteral("Concentration"));
    QCOMPARE(black.cmdHit->Caption(), QStringLiteral("&Hit"));
    QCOMPARE(black.cmdStay->Caption(), QStringLiteral("&Stay"));
    QCOMPARE(black.cmdDeal->Caption(), QStringLiteral("&Deal"));
    QCOMPARE(dealerRow(black), QString());
    QCOMPARE(playerRow(black), QString());
    // The card back lies exactly on the dealer's first place.
    QCOMPARE(black.shpBack->Left(), black.shpDealer[0]->Left());
    QCOMPARE(black.shpBack->Top(), black.shpDealer[0]->Top());
    QCOMPARE(black.shpBack->Width(), black.shpDealer[0]->Width());
    QCOMPARE(black.lblDealer[0]->font().pointSizeF(), 24.0);
    QVERIFY(black.lblDealer[0]->font().bold());
}

void TestBlackWindow::newGameDealsWithTheHoleCardCovered() {
    Harness h;
    frmBlack& black = openCardWindow<frmBlack>();
    // With this seed neither side is dealt a blackjack.
    plat::RndReset(24);
    BlackjackGame expected;
    expected.Shuffle_Cards();
    plat::RndReset(24);
    Harness::click(black.cmdNew);
    QCOMPARE(black.Game.Card_Name, expected.Card_Name);
    QCOMPARE(black.Game_On, 1);
    QCOMPARE(black.cmdExit->Caption(), QStringLiteral("&Stop"));
    QVERIFY(black.fraPlay->Visible() && !black.fraGame->Visible());
    QVERIFY(black.Label2[0]->Visible() && black.Label2[1]->Visible());
    QCOMPARE(dealerRow(black), "[covered] " + expected.Card_Name[1] + " " + expected.Card_Name[2]);
    QCOMPARE(playerRow(black), expected.Card_Name[3] + " " + expected.Card_Name[4]);
    QCOMPARE(black.lblWinnings->Caption(), QStringLiteral("Even"));
    QCOMPARE(black.lblResults->Caption(), QString());
    QVERIFY(black.cmdHit->isEnabled() && black.cmdStay->isEnabled() && !black.cmdDeal->isEnabled());
    // The hole card's back: magenta, crossed by yellow lines.
    const QImage back = black.shpBack->grab().toImage();
    int magenta = 0;
    int yellow = 0;
    for (int y = 10; y < back.height() - 10; ++y) {
        for (int x = 10; x < back.width() - 10; ++x) {
            magenta += back.pixelColor(x, y) == QColor(255, 0, 255) ? 1 : 0;
            yellow += back.pixelColor(x, y) == QColor(255, 255, 0) ? 1 : 0;
        }
    }
    QVERIFY(magenta > 0 && yellow > 0);
    Harness::screenshot(&black, QStringLiteral("blackjack-hole-card-covered"));
}

void TestBlackWindow::handsEndWithTheirMessageSoundAndPoints_data() {
    QTest::addColumn<QStringList>("deck");
    QTest::addColumn<QString>("moves");
    QTest::addColumn<QString>("dealer");
    QTest::addColumn<QString>("player");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("sound");
    QTest::addColumn<QString>("points");
    // Deal order: dealer, dealer, player, player, then the player's and the dealer's cards.
    QTest::newRow("player blackjack") << QStringList({"9H", "7C", "AS", "KH"}) << "" << "9 7" << "A K"
                                      << "You have Blackjack!" << "tada.wav" << "Won 15";
    QTest::newRow("two blackjacks") << QStringList({"AH", "QC", "AS", "KH"}) << "" << "A Q" << "A K"
                                    << "Two Blackjacks!" << "wow.wav" << "Even";
    QTest::newRow("computer blackjack") << QStringList({"TH", "AC", "9S", "KH"}) << "" << "10 A" << "9 K"
                                        << "Computer Blackjack!" << "boing.wav" << "Lost 10";
    QTest::newRow("bust") << QStringList({"TH", "7C", "9S", "5H", "KD"}) << "H" << "10 7" << "9 5 K"
                          << "You Bust!" << "boing.wav" << "Lost 10";
    QTest::newRow("soft 17 stands and wins") << QStringList({"AH", "6C", "TS", "6H"}) << "S" << "A 6" << "10 6"
                                             << "Computer Wins!" << "boing.wav" << "Lost 10";
    QTest::newRow("push") << QStringList({"TH", "8C", "9S", "9H"}) << "S" << "10 8" << "9 9" << "It's a Push!"
                          << "chimes.wav" << "Even";
    QTest::newRow("dealer draws to a bust") << QStringList({"TH", "6C", "9S", "9H", "8D"}) << "S" << "10 6 8"
                                            << "9 9" << "Computer Busts!" << "tada.wav" << "Won 10";
    QTest::newRow("sixth card stands at once") << QStringList({"TH", "7C", "2S", "2H", "2D", "2C", "3S", "3H"}) << "HHHH"
                                               << "10 7" << "2 2 2 2 3 3" << "Computer Wins!" << "boing.wav"
                                               << "Lost 10";
    QTest::newRow("dealer's sixth card") << QStringList({"2H", "2C", "TS", "9H", "2D", "2S", "3D", "3C"}) << "S"
                                         << "2 2 2 2 3 3" << "10 9" << "You Win!" << "tada.wav" << "Won 10";
}

void TestBlackWindow::handsEndWithTheirMessageSoundAndPoints() {
    QFETCH(QStringList, deck);
    QFETCH(QString, moves);
    QFETCH(QString, dealer);
    QFETCH(QString, player);
    QFETCH(QString, message);
    QFETCH(QString, sound);
    QFETCH(QString, points);
    Harness h;
    frmBlack& black = openCardWindow<frmBlack>();
    newGameWithDeck(black, deck);
    h.sounds.clear();
    Harness::click(black.cmdDeal);
    for (QChar move : moves) Harness::click(move == 'H' ? black.cmdHit : black.cmdStay);

    QCOMPARE(dealerRow(black), dealer);
    QCOMPARE(playerRow(black), player);
    QCOMPARE(black.lblResults->Caption(), message);
    QCOMPARE(h.soundFiles(), QStringList({sound}));
    QVERIFY(!h.sounds.first().wait);
    QCOMPARE(black.lblWinnings->Caption(), points);
    QVERIFY(!black.cmdHit->isEnabled() && !black.cmdStay->isEnabled());
    QVERIFY(black.cmdDeal->isEnabled());
    QVERIFY(black.cmdDeal->hasFocus());
}

void TestBlackWindow::aGameOfManyHandsKeepsItsPoints() {
    Harness h;
    frmBlack& black = openCardWindow<frmBlack>();
    plat::RndReset(5);
    Harness::click(black.cmdNew);
    int winnings = 0;
    int shuffles = 0;
    for (int hand = 1; hand <= 40; ++hand) {
        if (hand > 1) {
            const int next = black.Game.Next_Card;
            Harness::click(black.cmdDeal);
            if (next > 35) {
                ++shuffles;
                QCOMPARE(black.Game.Next_Card, 5);
            }
        }
        // The child hits below 17, counting an ace as 11 where it fits.
        while (black.cmdHit->isEnabled() &&
               BlackjackGame::Best_Total(black.Game.Player_Score, black.Game.Player_Aces) < 17)
            Harness::click(black.cmdHit);
        if (black.cmdStay->isEnabled()) Harness::click(black.cmdStay);
        const QString message = black.lblResults->Caption();
        QVERIFY2(pointsOf(message) != 999, qPrintable(message));
        winnings += pointsOf(message);
        QCOMPARE(black.lblWinnings->Caption(), winningsText(winnings));
        QVERIFY(!black.shpBack->Visible());
        QVERIFY(black.cmdDeal->isEnabled());
        if (hand == 3) Harness::screenshot(&black, QStringLiteral("blackjack-after-a-hand"));
    }
    QVERIFY(shuffles >= 5);
    QCOMPARE(h.soundFiles().size(), 40);
    Harness::click(black.cmdExit);
    QVERIFY(!black.fraPlay->Visible() && black.fraGame->Visible());
    QCOMPARE(black.lblWinnings->Caption(), winningsText(winnings));
    // A new game starts even (or at the points of a blackjack dealt at once), from a fresh deck.
    Harness::click(black.cmdNew);
    const QString first = black.lblResults->Caption();
    QCOMPARE(black.lblWinnings->Caption(), winningsText(first.isEmpty() ? 0 : pointsOf(first)));
    QCOMPARE(black.Game.Next_Card, 5);
}

void TestBlackWindow::stopDuringAHandKeepsTheTableAndThePoints() {
    Harness h;
    frmBlack& black = openCardWindow<frmBlack>();
    newGameWithDeck(black, {"9H", "7C", "AS", "KH", "TH", "7D", "9S", "5H"});
    Harness::click(black.cmdDeal);
    QCOMPARE(black.lblWinnings->Caption(), QStringLiteral("Won 15"));
    Harness::click(black.cmdDeal);
    QCOMPARE(dealerRow(black), QStringLiteral("[covered] 10 7"));
    Harness::click(black.cmdExit);
    QCOMPARE(black.Game_On, 0);
    QCOMPARE(black.cmdExit->Caption(), QStringLiteral("E&xit"));
    QVERIFY(!black.fraPlay->Visible() && black.fraGame->Visible());
    QCOMPARE(dealerRow(black), QStringLiteral("[covered] 10 7"));
    QCOMPARE(playerRow(black), QStringLiteral("9 5"));
    QCOMPARE(black.lblWinnings->Caption(), QStringLiteral("Won 15"));
    QCOMPARE(black.lblResults->Caption(), QString());
    // The abandoned hand counted nothing; a new game starts from a fresh deck.
    Harness::click(black.cmdNew);
    QVERIFY(black.fraPlay->Visible());
    QCOMPARE(black.Game.Next_Card, 5);
    const QString first = black.lblResults->Caption();
    QCOMPARE(black.lblWinnings->Caption(), winningsText(first.isEmpty() ? 0 : pointsOf(first)));
}

void TestBlackWindow::sharedAccessKeysMoveTheFocusAndPressNothing_data() {
    QTest::addColumn<QString>("focused");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("next");
    QTest::newRow("Stop, Alt+S: Stay") << "&Stop" << int(Qt::Key_S) << "&Stay";
    QTest::newRow("Stay, Alt+S: round to Stop") << "&Stay" << int(Qt::Key_S) << "&Stop";
    QTest::newRow("Help, Alt+H: Hit") << "&Help" << int(Qt::Key_H) << "&Hit";
    QTest::newRow("Hit, Alt+H: round to Help") << "&Hit" << int(Qt::Key_H) << "&Help";
}

// During a hand Stop and Stay share Alt+S, Help and Hit share Alt+H: each press moves the
// focus to the other one and the hand stays as it was.
void TestBlackWindow::sharedAccessKeysMoveTheFocusAndPressNothing() {
    QFETCH(QString, focused);
    QFETCH(int, key);
    QFETCH(QString, next);
    Harness h;
    frmBlack& black = openCardWindow<frmBlack>();
    plat::RndReset(24);
    Harness::click(black.cmdNew);
    QVERIFY(black.cmdHit->isEnabled() && black.cmdStay->isEnabled());
    const QString table = dealerRow(black) + QStringLiteral(" / ") + playerRow(black);
    const std::map<QString, plat::CommandButton*> buttons{
        {"&Stop", black.cmdExit}, {"&Stay", black.cmdStay}, {"&Help", black.cmdHelp}, {"&Hit", black.cmdHit}};
    QCOMPARE(buttons.at(focused)->Caption(), focused);
    buttons.at(focused)->SetFocus();
    Harness::pressKey(buttons.at(focused), Qt::Key(key), Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), buttons.at(next));
    QCOMPARE(dealerRow(black) + QStringLiteral(" / ") + playerRow(black), table);
    QCOMPARE(black.Game_On, 1);
    QVERIFY(h.helpCalls.isEmpty());
}

void TestBlackWindow::pointsCountOnPastSixteenBits() {
    Harness h;
    frmBlack& black = openCardWindow<frmBlack>();
    newGameWithDeck(black, {"9H", "7C", "AS", "KH", "TH", "AC", "9S", "KD"});
    black.Game.Winnings = 32760;
    Harness::click(black.cmdDeal);
    QCOMPARE(black.lblWinnings->Caption(), QStringLiteral("Won 32775"));
    black.Game.Winnings = -32765;
    Harness::click(black.cmdDeal);
    QCOMPARE(black.lblResults->Caption(), QStringLiteral("Computer Blackjack!"));
    QCOMPARE(black.lblWinnings->Caption(), QStringLiteral("Lost 32775"));
    QVERIFY(h.errors.isEmpty());
}

QTEST_MAIN(TestBlackWindow)
#include "tst_blackwindow.moc"
