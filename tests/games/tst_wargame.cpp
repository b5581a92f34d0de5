// War without its window: the deal, battles, wars, tied wars, refills of the draw piles,
// the ends of a game, and whole seeded games that must never lose or double a card.

#include "Rnd.h"
#include "WarGame.h"

#include <QtTest>
#include <algorithm>

namespace {

// These are the player numbers used as the second index of Hand, Won and the count arrays; the
// tests take 3 - p as the other player.
constexpr int You = WarGame::You;
constexpr int Computer = WarGame::Computer;

// War's number of a card named like "7H", "TC" or "AS".
int warCard(const QString& name) {
    // Ranks count from 1 for a two up to 13 for an ace, and each suit adds a block of 13: hearts 1
    // to 13, clubs 14 to 26, diamonds 27 to 39, spades 40 to 52. For QD, Q is at index 10, so its
    // rank is 11, and D is at index 2, giving 2 * 13 + 11 = 37, as the data rows expect.
    const int rank = QStringLiteral("23456789TJQKA").indexOf(name.at(0)) + 1;
    const int suit = QStringLiteral("HCDS").indexOf(name.at(1));
    return suit * 13 + rank;
}

QString names(const QVector<int>& cards) {
    QVector<PlayingCard> shown;
    // Names go through WarGame's own card mapping, so a comparison such as "KH 5C" checks the
    // game's numbering and not warCard.
    for (int c : cards) shown << WarGame::Card_Of(c);
    return cardNames(shown);
}

QVector<int> drawPile(const WarGame& game, int p) {
    QVector<int> cards;
    // Hand is indexed from 1 by row, with the player as the column; rows Pile_Top to Pile_Count
    // are the cards still to draw, top first.
    for (int i = game.Pile_Top[p]; i <= game.Pile_Count[p]; ++i) cards << game.Hand[i][p];
    return cards;
}

QVector<int> wonPile(const WarGame& game, int p) {
    QVector<int> cards;
    // Won cards sit in rows 1 to Won_Count, in the order they were taken.
    for (int i = 1; i <= game.Won_Count[p]; ++i) cards << game.Won[i][p];
    return cards;
}

// Cards a player has laid on the table for a battle not yet decided (between clicks).
QVector<int> laidCards(const WarGame& game, int p) {
    QVector<int> cards;
    // Table places 1 to 5 belong to the child and 6 to 10 to the computer. Between clicks, Level -
    // 1 cards per player lie there: none at Level 1, and four at Level 5 (the tied card and three
    // face down).
    const int first = p == You ? 1 : 6;
    for (int k = 0; k < game.Level - 1; ++k) cards << game.Table[first + k];
    return cards;
}

// This is everything a player holds; the seeded games check that both players' sets together hold
// each of the 52 cards once.
QVector<int> owned(const WarGame& game, int p) { return drawPile(game, p) + wonPile(game, p) + laidCards(game, p); }

// A game in progress whose draw piles hold the named cards, top first, with empty won piles.
WarGame stacked(const QStringList& yours, const QStringList& computers) {
    WarGame game;
    // Dealing first gives every other field a dealt game's state; only the piles and the counts
    // are then overwritten.
    game.Deal();
    for (int p : {You, Computer}) {
        const QStringList& pile = p == You ? yours : computers;
        // Hand rows past the new pile size keep their dealt cards but lie beyond Pile_Count, so
        // drawPile ignores them.
        for (int i = 0; i < pile.size(); ++i) game.Hand[i + 1][p] = warCard(pile.at(i));
        game.Pile_Top[p] = 1;
        game.Pile_Count[p] = static_cast<int>(pile.size());
        // With the won pile emptied, Num_Cards is just the pile's length.
        game.Num_Cards[p] = static_cast<int>(pile.size());
        game.Won_Count[p] = 0;
    }
    return game;
}

// Every card of the full deck except the named ones, in order.
QStringList restOfDeck(const QStringList& taken) {
    QStringList rest;
    for (int c = 1; c <= 52; ++c) {
        // Taken cards are matched by name, so callers must use the names cardName gives.
        const QString name = cardName(WarGame::Card_Of(c));
        if (!taken.contains(name)) rest << name;
    }
    return rest;
}

// One click on the child's pile, as the window plays it; returns the game's winner or 0.
int playBattle(WarGame& game) {
    // Both cards are turned up before decide compares them, and settle then moves the cards; a
    // click on the window runs the same four steps in this order.
    game.turnUp(You);
    game.turnUp(Computer);
    game.decide();
    return game.settle();
}

}  // namespace

class TestWarGame : public QObject {
    Q_OBJECT

private slots:
    // Each test starts from the same random state, so Deal and decide's draw give the same results
    // on every run.
    void init() { plat::RndReset(7); }

    void cardsShowTheirRankAndSuit_data();
    void cardsShowTheirRankAndSuit();
    void theAceIsHighestAndTheTwoLowest();
    void onlyTheOwnPileTakesAClick_data();
    void onlyTheOwnPileTakesAClick();
    void theDealSplitsTheDeckAndTheFirstBattleUsesCardsOneAndTwentySeven();
    void decideDrawsTheSoundOnlyForTheChildsWin_data();
    void decideDrawsTheSoundOnlyForTheChildsWin();
    void theHigherCardTakesBoth();
    void aTieLaysThreeCardsEachFaceDown();
    void aWonWarMovesTenCards();
    void tiedFifthCardsSwapTheFiveCards();
    void aPlayerWhoCannotFinishTheWarLoses_data();
    void aPlayerWhoCannotFinishTheWarLoses();
    void drawingTheLastCardHidesThePileUntilItIsRefilled();
    void owningAllCardsEndsTheGame();
    void seededGamesKeepEveryCard();
};

void TestWarGame::cardsShowTheirRankAndSuit_data() {
    QTest::addColumn<int>("card");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("face");
    QTest::newRow("first card") << 1 << "2H" << "2";
    // Card 9 is the ten: it is named T but shown with the face 10.
    QTest::newRow("ten of hearts") << 9 << "TH" << "10";
    QTest::newRow("jack of hearts") << 10 << "JH" << "J";
    QTest::newRow("ace of hearts") << 13 << "AH" << "A";
    QTest::newRow("two of clubs") << 14 << "2C" << "2";
    QTest::newRow("queen of diamonds") << 37 << "QD" << "Q";
    QTest::newRow("ace of spades") << 52 << "AS" << "A";
}

void TestWarGame::cardsShowTheirRankAndSuit() {
    QFETCH(int, card);
    QFETCH(QString, name);
    QFETCH(QString, face);
    QCOMPARE(cardName(WarGame::Card_Of(card)), name);
    QCOMPARE(rankText(WarGame::Card_Of(card).rank), face);
}

void TestWarGame::theAceIsHighestAndTheTwoLowest() {
    WarGame game = stacked({"AC", "2D"}, {"KH", "3S"});
    game.turnUp(You);
    game.turnUp(Computer);
    // An ace beats a king, and settle then returns 0 because the game goes on.
    QCOMPARE(game.decide().winner, You);
    QCOMPARE(game.settle(), 0);
    game.turnUp(You);
    game.turnUp(Computer);
    QCOMPARE(game.decide().winner, Computer);
}

void TestWarGame::onlyTheOwnPileTakesAClick_data() {
    QTest::addColumn<double>("X");
    QTest::addColumn<double>("Y");
    QTest::addColumn<bool>("plays");
    // The pile takes clicks from x 2760 to 3975 and from y 120 to 1695, edges included; each false
    // row lies one unit outside an edge or on another place.
    QTest::newRow("top left corner") << 2760.0 << 120.0 << true;
    QTest::newRow("bottom right corner") << 3975.0 << 1695.0 << true;
    QTest::newRow("middle") << 3300.0 << 900.0 << true;
    QTest::newRow("left of the pile") << 2759.0 << 900.0 << false;
    QTest::newRow("right of the pile") << 3976.0 << 900.0 << false;
    QTest::newRow("above the pile") << 3300.0 << 119.0 << false;
    QTest::newRow("below the pile") << 3300.0 << 1696.0 << false;
    QTest::newRow("a table place") << 3300.0 << 2000.0 << false;
    QTest::newRow("the computer's pile") << 3300.0 << 5500.0 << false;
}

void TestWarGame::onlyTheOwnPileTakesAClick() {
    QFETCH(double, X);
    QFETCH(double, Y);
    QFETCH(bool, plays);
    QCOMPARE(WarGame::On_Own_Pile(X, Y), plays);
}

void TestWarGame::theDealSplitsTheDeckAndTheFirstBattleUsesCardsOneAndTwentySeven() {
    WarGame game;
    game.Deal();
    QCOMPARE(game.Num_Cards[You], 26);
    QCOMPARE(game.Num_Cards[Computer], 26);
    QCOMPARE(game.Level, 1);
    // Places 0 and 11 are the two draw piles, shown as backs, and places 1 to 10 of the table
    // start empty.
    QCOMPARE(game.Places[0], PlaceLook::Back);
    QCOMPARE(game.Places[11], PlaceLook::Back);
    for (int place = 1; place <= 10; ++place) QCOMPARE(game.Places[place], PlaceLook::Empty);
    QVector<int> all = drawPile(game, You) + drawPile(game, Computer);
    std::sort(all.begin(), all.end());
    // Sorting both piles must give the numbers 1 to 52, so the deal neither loses nor repeats a
    // card.
    for (int c = 1; c <= 52; ++c) QCOMPARE(all[c - 1], c);

    const int first = game.Hand[1][You];
    const int twentySeventh = game.Hand[1][Computer];
    // turnUp returns the top card of the player's pile and lays it face up, on place 1 for the
    // child and place 6 for the computer.
    QCOMPARE(game.turnUp(You), first);
    QCOMPARE(game.Table[1], first);
    QCOMPARE(game.Places[1], PlaceLook::Face);
    QCOMPARE(game.turnUp(Computer), twentySeventh);
    QCOMPARE(game.Table[6], twentySeventh);
    QCOMPARE(game.Places[6], PlaceLook::Face);
}

void TestWarGame::decideDrawsTheSoundOnlyForTheChildsWin_data() {
    QTest::addColumn<QString>("yours");
    QTest::addColumn<QString>("computers");
    QTest::addColumn<int>("winner");
    QTest::addColumn<int>("draws");
    QTest::newRow("child wins") << "9H" << "8C" << You << 1;
    QTest::newRow("computer wins") << "8H" << "9C" << Computer << 0;
    QTest::newRow("tie") << "9H" << "9C" << 0 << 0;
}

void TestWarGame::decideDrawsTheSoundOnlyForTheChildsWin() {
    QFETCH(QString, yours);
    QFETCH(QString, computers);
    QFETCH(int, winner);
    QFETCH(int, draws);
    // For each random state, the state after exactly one Rnd call is recorded, the state is put
    // back, and decide runs. It must leave the state after one draw when the child wins and leave
    // it untouched otherwise, and that same draw sets conwin, true when it is below 0.5.
    for (std::uint32_t state : {0x1234u, 0x9abcdef0u, 0x7fffffffu}) {
        // Four spare cards each let a tie be played out as a war.
        WarGame game = stacked({yours, "2H", "3H", "4H", "5H"}, {computers, "2C", "3C", "4C", "5C"});
        game.turnUp(You);
        game.turnUp(Computer);
        plat::SetRndState(state);
        const float r = plat::Rnd();
        const std::uint32_t afterOneDraw = plat::RndState();
        plat::SetRndState(state);
        const WarGame::Decision decision = game.decide();
        QCOMPARE(decision.winner, winner);
        QCOMPARE(plat::RndState(), draws == 1 ? afterOneDraw : state);
        if (winner == You) QCOMPARE(decision.conwin, r < 0.5f);
    }
}

void TestWarGame::theHigherCardTakesBoth() {
    const QStringList taken = {"KH", "5C"};
    QStringList rest = restOfDeck(taken);
    // The rest of the deck is split 25 and 25, so each player starts with 26 cards.
    WarGame game = stacked(QStringList{"KH"} + rest.mid(0, 25), QStringList{"5C"} + rest.mid(25));
    QCOMPARE(playBattle(game), 0);
    // The winner's own card comes first in his won pile.
    QCOMPARE(names(wonPile(game, You)), QStringLiteral("KH 5C"));
    QCOMPARE(game.Won_Count[Computer], 0);
    QCOMPARE(game.Num_Cards[You], 27);
    QCOMPARE(game.Num_Cards[Computer], 25);
    QCOMPARE(game.Places[1], PlaceLook::Empty);
    QCOMPARE(game.Places[6], PlaceLook::Empty);
    QCOMPARE(game.Level, 1);
}

void TestWarGame::aTieLaysThreeCardsEachFaceDown() {
    WarGame game = stacked({"7H", "2H", "3H", "4H", "9H", "5H"}, {"7C", "2C", "3C", "4C", "8C", "5C"});
    QCOMPARE(playBattle(game), 0);
    // A tie raises Level to 5: three more cards each go face down, and places 5 and 10 wait for
    // the fifth cards.
    QCOMPARE(game.Level, 5);
    QCOMPARE(names({game.Table[1], game.Table[2], game.Table[3], game.Table[4]}), QStringLiteral("7H 2H 3H 4H"));
    QCOMPARE(names({game.Table[6], game.Table[7], game.Table[8], game.Table[9]}), QStringLiteral("7C 2C 3C 4C"));
    QCOMPARE(game.Places[1], PlaceLook::Face);
    QCOMPARE(game.Places[6], PlaceLook::Face);
    for (int place : {2, 3, 4, 7, 8, 9}) QCOMPARE(game.Places[place], PlaceLook::Back);
    QCOMPARE(game.Places[5], PlaceLook::Empty);
    QCOMPARE(game.Places[10], PlaceLook::Empty);
    // Laid cards still count as the player's own, so both counts stay at 6, and the child's next
    // card is row 5.
    QCOMPARE(game.Num_Cards[You], 6);
    QCOMPARE(game.Num_Cards[Computer], 6);
    QCOMPARE(game.Pile_Top[You], 5);
}

void TestWarGame::aWonWarMovesTenCards() {
    WarGame game = stacked({"7H", "2H", "3H", "4H", "9H", "5H"}, {"7C", "2C", "3C", "4C", "8C", "5C"});
    playBattle(game);
    // The next click turns up the fifth cards, 9H and 8C, on places 5 and 10.
    QCOMPARE(game.turnUp(You), warCard("9H"));
    QCOMPARE(game.Places[5], PlaceLook::Face);
    QCOMPARE(game.turnUp(Computer), warCard("8C"));
    QCOMPARE(game.Places[10], PlaceLook::Face);
    QCOMPARE(game.decide().winner, You);
    QCOMPARE(game.settle(), 0);
    // The won pile takes the table place by place, the child's card before the computer's: 10
    // cards in all.
    QCOMPARE(names(wonPile(game, You)), QStringLiteral("7H 7C 2H 2C 3H 3C 4H 4C 9H 8C"));
    // The child's 11 is the 10 cards won plus 5H left to draw; the computer keeps only 5C.
    QCOMPARE(game.Num_Cards[You], 11);
    QCOMPARE(game.Num_Cards[Computer], 1);
    QCOMPARE(game.Level, 1);
    for (int place = 1; place <= 10; ++place) QCOMPARE(game.Places[place], PlaceLook::Empty);
}

void TestWarGame::tiedFifthCardsSwapTheFiveCards() {
    WarGame game = stacked({"7H", "2H", "3H", "4H", "9H", "5H"}, {"7C", "2C", "3C", "4C", "9C", "5C"});
    playBattle(game);
    QCOMPARE(playBattle(game), 0);
    // When the fifth cards tie, each player takes the other's five cards, so both counts stay at
    // 6: 5 won plus 1 left to draw.
    QCOMPARE(names(wonPile(game, You)), QStringLiteral("7C 2C 3C 4C 9C"));
    QCOMPARE(names(wonPile(game, Computer)), QStringLiteral("7H 2H 3H 4H 9H"));
    QCOMPARE(game.Num_Cards[You], 6);
    QCOMPARE(game.Num_Cards[Computer], 6);
    QCOMPARE(game.Level, 1);
    for (int place = 1; place <= 10; ++place) QCOMPARE(game.Places[place], PlaceLook::Empty);
}

void TestWarGame::aPlayerWhoCannotFinishTheWarLoses_data() {
    QTest::addColumn<QStringList>("yours");
    QTest::addColumn<QStringList>("computers");
    QTest::addColumn<int>("winner");
    // A tie of sevens needs three face-down cards and then a fifth card from each player; each row
    // gives one player too few cards for one of those steps.
    QTest::newRow("child out before a face-down card") << QStringList{"7H", "2H"}
                                                       << QStringList{"7C", "2C", "3C", "4C", "5C"} << Computer;
    QTest::newRow("computer out before a face-down card") << QStringList{"7H", "2H", "3H", "4H", "5H"}
                                                          << QStringList{"7C", "2C", "3C"} << You;
    QTest::newRow("child out before the fifth card") << QStringList{"7H", "2H", "3H", "4H"}
                                                     << QStringList{"7C", "2C", "3C", "4C", "5C"} << Computer;
    QTest::newRow("computer out before the fifth card") << QStringList{"7H", "2H", "3H", "4H", "5H"}
                                                        << QStringList{"7C", "2C", "3C", "4C"} << You;
    // When neither player can finish the war, the computer wins.
    QTest::newRow("both out at once: the computer wins") << QStringList{"7H", "2H", "3H"}
                                                         << QStringList{"7C", "2C", "3C"} << Computer;
}

void TestWarGame::aPlayerWhoCannotFinishTheWarLoses() {
    QFETCH(QStringList, yours);
    QFETCH(QStringList, computers);
    QFETCH(int, winner);
    WarGame game = stacked(yours, computers);
    QCOMPARE(playBattle(game), winner);
    // The winner's count becomes 52 and the loser's 0, even though the stacked piles held fewer
    // cards.
    QCOMPARE(game.Num_Cards[winner], 52);
    QCOMPARE(game.Num_Cards[3 - winner], 0);
    // Pile_Place gives a player's draw pile place, and the loser's is shown empty.
    QCOMPARE(game.Places[WarGame::Pile_Place(3 - winner)], PlaceLook::Empty);
    for (int place = 1; place <= 10; ++place) QCOMPARE(game.Places[place], PlaceLook::Empty);
}

void TestWarGame::drawingTheLastCardHidesThePileUntilItIsRefilled() {
    WarGame game = stacked({"KH"}, {"5C", "6C"});
    game.turnUp(You);
    // Drawing the child's only card empties place 0 at once, while the computer, with 6C left,
    // keeps a back on place 11.
    QCOMPARE(game.Places[0], PlaceLook::Empty);
    game.turnUp(Computer);
    QCOMPARE(game.Places[11], PlaceLook::Back);
    QCOMPARE(game.decide().winner, You);
    QCOMPARE(game.settle(), 0);
    QCOMPARE(game.Places[0], PlaceLook::Back);
    // Settling moves the won KH and 5C into the draw pile: two cards starting at row 1, and an
    // empty won pile.
    QCOMPARE(game.Pile_Count[You], 2);
    QCOMPARE(game.Pile_Top[You], 1);
    QCOMPARE(game.Won_Count[You], 0);
    QVector<int> refilled = drawPile(game, You);
    // The cards are sorted before comparing, so the check does not depend on the order the refill
    // puts them in.
    std::sort(refilled.begin(), refilled.end());
    QCOMPARE(names(refilled), QStringLiteral("KH 5C"));
}

void TestWarGame::owningAllCardsEndsTheGame() {
    const QStringList taken = {"KH", "5C"};
    // The child holds 51 cards and the computer holds only 5C.
    WarGame game = stacked(QStringList{"KH"} + restOfDeck(taken), {"5C"});
    QCOMPARE(game.Num_Cards[You], 51);
    game.turnUp(You);
    game.turnUp(Computer);
    // The computer's last card leaves place 11 empty, and winning it makes settle return You.
    QCOMPARE(game.Places[11], PlaceLook::Empty);
    game.decide();
    QCOMPARE(game.settle(), You);
    QCOMPARE(game.Num_Cards[You], 52);
    QCOMPARE(game.Num_Cards[Computer], 0);
    QCOMPARE(game.Places[11], PlaceLook::Empty);
    QCOMPARE(game.Places[0], PlaceLook::Back);
}

// Many whole games: after every click the piles and the cards laid for an open war hold
// every card once, each player's count is what he holds, both players hold a card for the
// next click, and a game ends with the counts 52 and 0.
void TestWarGame::seededGamesKeepEveryCard() {
    int wars = 0;
    int tiedWars = 0;
    int endedByAShortWar = 0;
    for (int seed = 1; seed <= 300; ++seed) {
        plat::RndReset(seed);
        WarGame game;
        game.Deal();
        int winner = 0;
        int clicks = 0;
        while (winner == 0) {
            // A cap of 100000 clicks turns a game that never ends into a failure instead of a
            // hang.
            QVERIFY2(++clicks < 100000, qPrintable(QStringLiteral("seed %1 does not end").arg(seed)));
            const int levelBefore = game.Level;
            // Whether this click is a tie is read before playing it, from the top cards of both
            // draw piles.
            const bool tie = WarGame::Rank(game.Hand[game.Pile_Top[You]][You]) ==
                             WarGame::Rank(game.Hand[game.Pile_Top[Computer]][Computer]);
            winner = playBattle(game);
            // A tie at Level 1 starts a war; a tie at Level 5 that does not end the game is a tied
            // war.
            if (tie && levelBefore == 1) ++wars;
            if (tie && levelBefore == 5 && winner == 0) ++tiedWars;
            if (winner != 0) {
                // A tie on the click that ends the game means a war that a player could not
                // finish.
                if (tie) ++endedByAShortWar;
                break;
            }
            // Between clicks, a battle is either open at Level 1 or waiting for fifth cards at
            // Level 5.
            QVERIFY(game.Level == 1 || game.Level == 5);
            QVector<int> all = owned(game, You) + owned(game, Computer);
            std::sort(all.begin(), all.end());
            QCOMPARE(all.size(), 52);
            for (int c = 1; c <= 52; ++c) QCOMPARE(all[c - 1], c);
            for (int p : {You, Computer}) {
                QCOMPARE(game.Num_Cards[p], static_cast<int>(owned(game, p).size()));
                // A top within the count means each draw pile holds a card for the next click.
                QVERIFY(game.Pile_Top[p] <= game.Pile_Count[p]);
                QCOMPARE(game.Places[WarGame::Pile_Place(p)], PlaceLook::Back);
            }
        }
        // After the final click, the counts are 52 and 0 and the loser's pile place is empty.
        QCOMPARE(game.Num_Cards[winner], 52);
        QCOMPARE(game.Num_Cards[3 - winner], 0);
        QCOMPARE(game.Places[WarGame::Pile_Place(3 - winner)], PlaceLook::Empty);
    }
    // The seeds reach every rule: wars, tied wars and games ended by a war that cannot be laid.
    QVERIFY(wars > 0);
    QVERIFY(tiedWars > 0);
    QVERIFY(endedByAShortWar > 0);
}

QTEST_GUILESS_MAIN(TestWarGame)
#include "tst_wargame.moc"
