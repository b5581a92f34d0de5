// Concentration without its window: the card encoding, the board layout and its hit test,
// turning cards, both match rules, the end of a game, and whole seeded games.

#include "ConcGame.h"
#include "Format.h"
#include "Rnd.h"

#include <QtTest>
#include <cmath>

namespace {

QString nameAt(const ConcGame& game, int place) { return cardName(ConcGame::Card_Of(game.Deck[place])); }

int placeOf(const ConcGame& game, const QString& name) {
    for (int place = 1; place <= 52; ++place)
        if (nameAt(game, place) == name) return place;
    return 0;
}

ConcGame dealt(int seed) {
    plat::RndReset(seed);
    ConcGame game;
    game.Build_Board(9600);
    game.Deal();
    return game;
}

// Turns up two places and settles the pair, as the window does around its pause.
ConcGame::Outcome turnPair(ConcGame& game, int first, int second, int matchType) {
    game.Turn_Card(first);
    game.Turn_Card(second);
    return game.Settle_Pair(matchType);
}

// The key a rule pairs cards by.
int keyOf(const ConcGame& game, int place, int matchType) {
    return matchType == ConcGame::By_Value ? game.Place_Value[place] : game.Place_Suit[place];
}

// Turns up every pair the rule allows, each with two guesses; returns the outcomes in order.
QVector<ConcGame::Outcome> playPerfectly(ConcGame& game, int matchType) {
    QVector<ConcGame::Outcome> outcomes;
    for (int first = 1; first <= 52; ++first) {
        for (int second = first + 1; second <= 52 && game.Looks[first] != PlaceLook::Empty; ++second) {
            if (game.Looks[second] == PlaceLook::Empty) continue;
            if (keyOf(game, first, matchType) != keyOf(game, second, matchType)) continue;
            outcomes << turnPair(game, first, second, matchType);
        }
    }
    return outcomes;
}

}  // namespace

class TestConcGame : public QObject {
    Q_OBJECT

private slots:
    void cardEncoding_data();
    void cardEncoding();
    void everyValueFourTimesAndEverySuitThirteen();
    void theBoardTouchesRowByRow();
    void hitTestEdges_data();
    void hitTestEdges();
    void theFarEdgesBelongToNoPlaceForAnyWindowWidth();
    void theDealLaysAFreshBoard();
    void aFaceUpOrRemovedCardIgnoresClicks();
    void matchRules_data();
    void matchRules();
    void aPairThatDoesNotMatchIsTurnedBack();
    void aMatchLeavesTheBoard();
    void aPerfectGameEndsWhenNoPairIsLeft_data();
    void aPerfectGameEndsWhenNoPairIsLeft();
    void seededGamesEndByThemselves();
    void guessesGoPastTheOldLimit();
};

void TestConcGame::cardEncoding_data() {
    QTest::addColumn<int>("card");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("suit");
    QTest::newRow("1 ace of spades") << 1 << "AS" << 0;
    QTest::newRow("2 ace of diamonds") << 2 << "AD" << 1;
    QTest::newRow("3 two of spades") << 3 << "2S" << 0;
    QTest::newRow("20 ten of diamonds") << 20 << "TD" << 1;
    QTest::newRow("26 king of diamonds") << 26 << "KD" << 1;
    QTest::newRow("27 ace of clubs") << 27 << "AC" << 2;
    QTest::newRow("28 ace of hearts") << 28 << "AH" << 3;
    QTest::newRow("51 king of clubs") << 51 << "KC" << 2;
    QTest::newRow("52 king of hearts") << 52 << "KH" << 3;
}

void TestConcGame::cardEncoding() {
    QFETCH(int, card);
    QFETCH(QString, name);
    QFETCH(int, suit);
    QCOMPARE(cardName(ConcGame::Card_Of(card)), name);
    QCOMPARE(ConcGame::Card_Suit(card), suit);
}

void TestConcGame::everyValueFourTimesAndEverySuitThirteen() {
    QMap<int, int> values;
    QMap<int, int> suits;
    QSet<QString> names;
    for (int c = 1; c <= 52; ++c) {
        ++values[ConcGame::Card_Value(c)];
        ++suits[ConcGame::Card_Suit(c)];
        names << cardName(ConcGame::Card_Of(c));
    }
    QCOMPARE(values.size(), 13);
    for (int count : values) QCOMPARE(count, 4);
    QCOMPARE(suits.size(), 4);
    for (int count : suits) QCOMPARE(count, 13);
    QCOMPARE(names.size(), 52);
}

void TestConcGame::theBoardTouchesRowByRow() {
    ConcGame game;
    game.Build_Board(11400);  // a card width of 858.46 twips
    QCOMPARE(game.Card_Width(), (11400 - 240) / 13.0);
    QCOMPARE(game.Board_Left(1), 120);
    QCOMPARE(game.Board_Top(1), 120);
    QCOMPARE(game.Board_Left(2), 978);
    QCOMPARE(game.Board_Left(13), 10416);  // each step rounds 858.46 down to 858
    QCOMPARE(game.Board_Left(14), 120);
    QCOMPARE(game.Board_Top(14), 1095);
    QCOMPARE(game.Board_Top(52), 3045);
    for (int place = 1; place <= 52; ++place) {
        if (place % 13 == 0) continue;
        QCOMPARE(game.Board_Left(place + 1), plat::RoundHalfEven(game.Board_Left(place) + game.Card_Width()));
        QCOMPARE(game.Board_Top(place + 1), game.Board_Top(place));
    }
}

void TestConcGame::hitTestEdges_data() {
    // A window 9600 twips wide: cards 720 by 975 from (120, 120); the board ends at 9480, 4020.
    QTest::addColumn<double>("X");
    QTest::addColumn<double>("Y");
    QTest::addColumn<int>("place");
    QTest::newRow("top left corner") << 120.0 << 120.0 << 1;
    QTest::newRow("left of the board") << 119.9 << 500.0 << 0;
    QTest::newRow("above the board") << 500.0 << 119.9 << 0;
    QTest::newRow("last twip of the first card") << 839.9 << 1094.9 << 1;
    QTest::newRow("left edge of the second card") << 840.0 << 120.0 << 2;
    QTest::newRow("top edge of the second row") << 120.0 << 1095.0 << 14;
    QTest::newRow("inside the last card") << 9479.9 << 4019.9 << 52;
    QTest::newRow("the right edge line") << 9480.0 << 500.0 << 0;
    QTest::newRow("the bottom edge line") << 500.0 << 4020.0 << 0;
    QTest::newRow("beyond the corner") << 9500.0 << 4100.0 << 0;
}

void TestConcGame::hitTestEdges() {
    QFETCH(double, X);
    QFETCH(double, Y);
    QFETCH(int, place);
    ConcGame game;
    game.Build_Board(9600);
    QCOMPARE(game.Hit_Test(X, Y), place);
}

// With a card width that is no whole number the far edges must still lie off the board,
// never on a place 14 of a row or a fifth row.
void TestConcGame::theFarEdgesBelongToNoPlaceForAnyWindowWidth() {
    for (int width = 6000; width <= 15000; width += 15) {
        ConcGame game;
        game.Build_Board(width);
        const double right = ConcGame::Template_Left + 13 * game.Card_Width();
        const double bottom = ConcGame::Template_Top + 4.0 * ConcGame::Card_Height;
        QCOMPARE(game.Hit_Test(right, 200), 0);
        QCOMPARE(game.Hit_Test(std::nextafter(right, 0.0), 200), 13);
        QCOMPARE(game.Hit_Test(std::nextafter(right, 0.0), std::nextafter(bottom, 0.0)), 52);
        QCOMPARE(game.Hit_Test(200, bottom), 0);
    }
}

void TestConcGame::theDealLaysAFreshBoard() {
    ConcGame game = dealt(3);
    QSet<int> cards;
    for (int place = 1; place <= 52; ++place) {
        cards << game.Deck[place];
        QCOMPARE(game.Looks[place], PlaceLook::Back);
        QCOMPARE(game.Known[place], 0);
        QCOMPARE(game.Place_Value[place], ConcGame::Card_Value(game.Deck[place]));
        QCOMPARE(game.Place_Suit[place], ConcGame::Card_Suit(game.Deck[place]));
    }
    QCOMPARE(cards.size(), 52);
    QCOMPARE(game.Guesses, 0);
    QCOMPARE(game.Matches, 0);
    QCOMPARE(game.Remaining, 52);
    QCOMPARE(game.Pick_No, 1);
}

void TestConcGame::aFaceUpOrRemovedCardIgnoresClicks() {
    ConcGame game = dealt(3);
    const int first = placeOf(game, "7S");
    QCOMPARE(game.Turn_Card(first), 1);
    QCOMPARE(game.Guesses, 1);
    QCOMPARE(game.Pick_No, 2);
    QCOMPARE(game.Looks[first], PlaceLook::Face);
    QCOMPARE(game.Turn_Card(first), 0);
    QCOMPARE(game.Guesses, 1);
    QCOMPARE(game.Pick_No, 2);

    QCOMPARE(game.Turn_Card(placeOf(game, "7H")), 2);
    QCOMPARE(game.Settle_Pair(ConcGame::By_Value), ConcGame::Outcome::Match);
    QCOMPARE(game.Turn_Card(first), 0);
    QCOMPARE(game.Turn_Card(placeOf(game, "7H")), 0);
    QCOMPARE(game.Guesses, 2);
}

void TestConcGame::matchRules_data() {
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<int>("matchType");
    QTest::addColumn<bool>("match");
    QTest::newRow("same value, by value") << "AS" << "AD" << ConcGame::By_Value << true;
    QTest::newRow("same value, by suit") << "AS" << "AD" << ConcGame::By_Suit << false;
    QTest::newRow("same suit, by suit") << "2S" << "KS" << ConcGame::By_Suit << true;
    QTest::newRow("same suit, by value") << "2S" << "KS" << ConcGame::By_Value << false;
    QTest::newRow("clubs and hearts, by value") << "QC" << "QH" << ConcGame::By_Value << true;
    QTest::newRow("clubs and hearts, by suit") << "QC" << "QH" << ConcGame::By_Suit << false;
    QTest::newRow("hearts, by suit") << "3H" << "TH" << ConcGame::By_Suit << true;
    QTest::newRow("nothing alike, by value") << "5D" << "9C" << ConcGame::By_Value << false;
}

void TestConcGame::matchRules() {
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(int, matchType);
    QFETCH(bool, match);
    ConcGame game = dealt(5);
    game.Turn_Card(placeOf(game, first));
    game.Turn_Card(placeOf(game, second));
    QCOMPARE(game.Is_Match(matchType), match);
    QCOMPARE(game.Settle_Pair(matchType), match ? ConcGame::Outcome::Match : ConcGame::Outcome::NoMatch);
}

void TestConcGame::aPairThatDoesNotMatchIsTurnedBack() {
    ConcGame game = dealt(5);
    const int first = placeOf(game, "4C");
    const int second = placeOf(game, "8D");
    QCOMPARE(turnPair(game, first, second, ConcGame::By_Value), ConcGame::Outcome::NoMatch);
    QCOMPARE(game.Looks[first], PlaceLook::Back);
    QCOMPARE(game.Looks[second], PlaceLook::Back);
    QCOMPARE(game.Known[first], 0);
    QCOMPARE(game.Known[second], 0);
    QCOMPARE(game.Pick_No, 1);
    QCOMPARE(game.Remaining, 52);
    QCOMPARE(game.Matches, 0);
    QCOMPARE(game.Guesses, 2);
    QCOMPARE(game.Turn_Card(first), 1);
}

void TestConcGame::aMatchLeavesTheBoard() {
    ConcGame game = dealt(5);
    const int first = placeOf(game, "4C");
    const int second = placeOf(game, "4S");
    QCOMPARE(turnPair(game, first, second, ConcGame::By_Value), ConcGame::Outcome::Match);
    QCOMPARE(game.Looks[first], PlaceLook::Empty);
    QCOMPARE(game.Looks[second], PlaceLook::Empty);
    QCOMPARE(game.Known[first], 1);
    QCOMPARE(game.Known[second], 1);
    QCOMPARE(game.Remaining, 50);
    QCOMPARE(game.Matches, 1);
    QCOMPARE(game.Pick_No, 1);
}

void TestConcGame::aPerfectGameEndsWhenNoPairIsLeft_data() {
    QTest::addColumn<int>("matchType");
    QTest::addColumn<int>("pairs");
    QTest::addColumn<int>("remaining");
    QTest::newRow("by value: 26 pairs in 52 guesses") << ConcGame::By_Value << 26 << 0;
    // One card of each suit has no partner: the game ends after 24 pairs with four cards left.
    QTest::newRow("by suit: 24 pairs, four cards left") << ConcGame::By_Suit << 24 << 4;
}

void TestConcGame::aPerfectGameEndsWhenNoPairIsLeft() {
    QFETCH(int, matchType);
    QFETCH(int, pairs);
    QFETCH(int, remaining);
    ConcGame game = dealt(11);
    const QVector<ConcGame::Outcome> outcomes = playPerfectly(game, matchType);
    QCOMPARE(outcomes.size(), pairs);
    QCOMPARE(outcomes.count(ConcGame::Outcome::Match), pairs - 1);
    QCOMPARE(outcomes.last(), ConcGame::Outcome::LastMatch);
    QCOMPARE(game.Guesses, 2 * pairs);
    QCOMPARE(game.Matches, pairs);
    QCOMPARE(game.Remaining, remaining);
    QVERIFY(!game.Pair_Left(matchType));
    QSet<int> suitsLeft;
    for (int place = 1; place <= 52; ++place)
        if (game.Looks[place] != PlaceLook::Empty) suitsLeft << game.Place_Suit[place];
    QCOMPARE(suitsLeft.size(), remaining);
}

// A player who turns places at random: every game ends by itself, with the counts telling
// the cards turned and the pairs found.
void TestConcGame::seededGamesEndByThemselves() {
    for (int matchType : {ConcGame::By_Value, ConcGame::By_Suit}) {
        for (int seed = 1; seed <= 40; ++seed) {
            ConcGame game = dealt(seed);
            qint64 turned = 0;
            std::uint32_t chooser = static_cast<std::uint32_t>(seed);
            bool over = false;
            while (!over) {
                QVERIFY(turned < 100000);
                chooser = chooser * 1103515245u + 12345u;
                const int place = static_cast<int>((chooser >> 16) % 52) + 1;
                const int slot = game.Turn_Card(place);
                if (slot == 0) continue;
                ++turned;
                if (slot == 2) over = game.Settle_Pair(matchType) == ConcGame::Outcome::LastMatch;
            }
            QCOMPARE(game.Guesses, turned);
            QCOMPARE(game.Remaining, 52 - 2 * game.Matches);
            QCOMPARE(game.Remaining, matchType == ConcGame::By_Value ? 0 : 4);
        }
    }
}

void TestConcGame::guessesGoPastTheOldLimit() {
    ConcGame game = dealt(2);
    game.Guesses = 32767;
    game.Turn_Card(1);
    QCOMPARE(game.Guesses, Q_INT64_C(32768));
}

QTEST_GUILESS_MAIN(TestConcGame)
#include "tst_concgame.moc"
