// Blackjack without its window: the shuffle, totals with aces, blackjacks, the player's
// moves, the dealer's rule, the results table, the points, the reshuffle of a used deck,
// and many seeded games played by a simple child.

#include "BlackjackGame.h"
#include "Rnd.h"

#include <QtTest>

namespace {

using Result = std::optional<BlackjackGame::HandResult>;

// Puts the named cards ("AH", "TC", "5S") on top of the deck, from position 1, in the order
// they will be dealt: dealer, dealer, player, player, then the draws.
void stackDeck(BlackjackGame& game, const QStringList& cards) {
    for (int i = 0; i < cards.size(); ++i) {
        const QString& card = cards.at(i);
        const int rank = QStringLiteral("A23456789TJQK").indexOf(card.at(0)) + 1;
        const int position = i + 1;
        game.Card_Name[position] = rankText(rank);
        game.Card_Value[position] = std::min(rank, 10);
        game.Card_Suit[position] = static_cast<int>(QStringLiteral("HCDS").indexOf(card.at(1)));
    }
    game.Next_Card = 1;
}

QString hand(const BlackjackGame& game, const std::array<int, 6>& places, int count) {
    QVector<PlayingCard> cards;
    for (int k = 0; k < count; ++k) cards << game.Card_At(places[k]);
    return cardNames(cards);
}

// The number of draws between two generator states, up to a limit.
int drawsBetween(std::uint32_t from, std::uint32_t to) {
    plat::SetRndState(from);
    for (int draws = 0; draws <= 200; ++draws) {
        if (plat::RndState() == to) return draws;
        plat::Rnd();
    }
    return -1;
}

}  // namespace

class TestBlackjackGame : public QObject {
    Q_OBJECT

private slots:
    void init() { plat::RndReset(19); }

    void bestTotals_data();
    void bestTotals();
    void theShuffleMakesTheDeckOnceWithFiftyTwoDraws();
    void hands_data();
    void hands();
    void theSixthCardStandsAtOnce();
    void aHandInPlayShowsTheCoveredHoleCard();
    void points_data();
    void points();
    void reshuffleAfterCardThirtyFive_data();
    void reshuffleAfterCardThirtyFive();
    void aNewGameStartsEvenFromAFreshDeck();
    void seededGamesFollowTheRules();
};

void TestBlackjackGame::bestTotals_data() {
    QTest::addColumn<int>("hard");
    QTest::addColumn<int>("aces");
    QTest::addColumn<int>("best");
    QTest::newRow("no ace") << 16 << 0 << 16;
    QTest::newRow("two aces") << 2 << 2 << 12;
    QTest::newRow("ace, ace, nine") << 11 << 2 << 21;
    QTest::newRow("ace and six: soft 17") << 7 << 1 << 17;
    QTest::newRow("ace, five, five") << 11 << 1 << 21;
    QTest::newRow("ace counted 11 would bust") << 12 << 1 << 12;
    QTest::newRow("hard 21 with an ace") << 21 << 1 << 21;
    QTest::newRow("four aces") << 4 << 4 << 14;
}

void TestBlackjackGame::bestTotals() {
    QFETCH(int, hard);
    QFETCH(int, aces);
    QFETCH(int, best);
    QCOMPARE(BlackjackGame::Best_Total(hard, aces), best);
}

void TestBlackjackGame::theShuffleMakesTheDeckOnceWithFiftyTwoDraws() {
    BlackjackGame game;
    game.Next_Card = 30;
    const std::uint32_t before = plat::RndState();
    game.Shuffle_Cards();
    QCOMPARE(drawsBetween(before, plat::RndState()), 52);
    QCOMPARE(game.Next_Card, 1);
    QSet<QString> cards;
    for (int position = 1; position <= 52; ++position) {
        const PlayingCard card = game.Card_At(position);
        cards << cardName(card);
        QCOMPARE(game.Card_Value[position], std::min(card.rank, 10));
    }
    QCOMPARE(cards.size(), 52);
}

void TestBlackjackGame::hands_data() {
    // deck: dealer, dealer, player, player, then the cards drawn; moves: H hit, S stay.
    QTest::addColumn<QStringList>("deck");
    QTest::addColumn<QString>("moves");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("sound");
    QTest::addColumn<int>("amount");
    QTest::addColumn<int>("dealerCards");

    const auto row = [](const char* name, QStringList deck, QString moves, QString message, CardSound sound,
                        int amount, int dealerCards) {
        QTest::newRow(name) << deck << moves << message << static_cast<int>(sound) << amount << dealerCards;
    };
    row("player blackjack", {"9H", "7C", "AH", "KS"}, "", "You have Blackjack!", CardSound::Tada, 15, 2);
    row("two blackjacks", {"AS", "TD", "AH", "KS"}, "", "Two Blackjacks!", CardSound::Wow, 0, 2);
    row("computer blackjack", {"KD", "AC", "9H", "9C"}, "", "Computer Blackjack!", CardSound::Boing, -10, 2);
    row("ace, five, five is 21 but no blackjack", {"TH", "7C", "AH", "5S", "5D"}, "HS", "You Win!",
        CardSound::Tada, 10, 2);
    row("dealer stands on a soft 17, lower", {"AH", "6C", "TH", "8C"}, "S", "You Win!", CardSound::Tada, 10, 2);
    row("dealer stands on a soft 17, equal", {"AH", "6C", "TH", "7C"}, "S", "It's a Push!", CardSound::Chimes, 0,
        2);
    row("dealer stands on a soft 17, higher", {"AH", "6C", "TH", "6D"}, "S", "Computer Wins!", CardSound::Boing,
        -10, 2);
    row("dealer draws on 16 and wins", {"TH", "6C", "TD", "8C", "5D"}, "S", "Computer Wins!", CardSound::Boing,
        -10, 3);
    row("dealer draws on 16 and busts", {"TH", "6C", "TD", "8C", "9D"}, "S", "Computer Busts!", CardSound::Tada,
        10, 3);
    row("dealer counts an ace as 11 when it may", {"5H", "4C", "TD", "8C", "AD"}, "S", "Computer Wins!",
        CardSound::Boing, -10, 3);
    row("player busts at hard 22 with an ace", {"TH", "7C", "AH", "5C", "6D", "KS"}, "HH", "You Bust!",
        CardSound::Boing, -10, 2);
    row("dealer's sixth card at 16 or less loses", {"2H", "2C", "9D", "3S", "2D", "2S", "3H", "3C"}, "S",
        "You Win!", CardSound::Tada, 10, 6);
}

void TestBlackjackGame::hands() {
    QFETCH(QStringList, deck);
    QFETCH(QString, moves);
    QFETCH(QString, message);
    QFETCH(int, sound);
    QFETCH(int, amount);
    QFETCH(int, dealerCards);
    BlackjackGame game;
    stackDeck(game, deck);
    Result result = game.New_Hand();
    for (const QChar move : moves) {
        QVERIFY2(!result, "the hand ended before the child's last move");
        QVERIFY(game.canHit && game.canStay && !game.canDeal);
        result = move == QLatin1Char('H') ? game.Hit() : Result(game.Stay());
    }
    QVERIFY(result);
    QCOMPARE(result->message, message);
    QCOMPARE(static_cast<int>(result->sound), sound);
    QCOMPARE(result->amount, amount);
    QCOMPARE(game.Results, message);
    QCOMPARE(game.Winnings, amount);
    QCOMPARE(game.Dealer_Cards, dealerCards);
    QVERIFY(!game.canHit && !game.canStay && game.canDeal);
    QVERIFY(!game.holeCovered);
}

void TestBlackjackGame::theSixthCardStandsAtOnce() {
    BlackjackGame game;
    stackDeck(game, {"TH", "7C", "AH", "2C", "AD", "2D", "AS", "2S"});
    QVERIFY(!game.New_Hand());
    for (int hit = 1; hit <= 3; ++hit) QVERIFY(!game.Hit());
    QCOMPARE(game.Player_Cards, 5);
    const Result result = game.Hit();
    QVERIFY(result);
    QCOMPARE(game.Player_Cards, 6);
    QCOMPARE(game.Player_Score, 19);  // hard 9 with an ace counted 11
    QCOMPARE(result->message, QStringLiteral("You Win!"));
    QCOMPARE(hand(game, game.playerHand, game.Player_Cards), QStringLiteral("AH 2C AD 2D AS 2S"));
}

void TestBlackjackGame::aHandInPlayShowsTheCoveredHoleCard() {
    BlackjackGame game;
    stackDeck(game, {"TH", "6C", "9D", "8C", "3S"});
    QVERIFY(!game.New_Hand());
    QVERIFY(game.holeCovered);
    QCOMPARE(game.Results, QString());
    QCOMPARE(hand(game, game.dealerHand, game.Dealer_Cards), QStringLiteral("TH 6C"));
    QCOMPARE(hand(game, game.playerHand, game.Player_Cards), QStringLiteral("9D 8C"));
    QCOMPARE(game.Next_Card, 5);
    QVERIFY(!game.Hit());
    QCOMPARE(game.Player_Score, 20);
    QVERIFY(game.holeCovered);
}

void TestBlackjackGame::points_data() {
    QTest::addColumn<QList<int>>("amounts");
    QTest::addColumn<QString>("text");
    QTest::newRow("a push") << QList<int>{0} << "Even";
    QTest::newRow("a blackjack") << QList<int>{15} << "Won 15";
    QTest::newRow("won 10, lost 25") << QList<int>{10, -25} << "Lost 15";
    QTest::newRow("won 10, lost 10") << QList<int>{10, -10} << "Even";
    QTest::newRow("lost 1") << QList<int>{-1} << "Lost 1";
}

void TestBlackjackGame::points() {
    QFETCH(QList<int>, amounts);
    QFETCH(QString, text);
    BlackjackGame game;
    for (int amount : amounts) game.Winnings += amount;
    QCOMPARE(game.Winnings_Text(), text);
}

void TestBlackjackGame::reshuffleAfterCardThirtyFive_data() {
    QTest::addColumn<int>("nextCard");
    QTest::addColumn<bool>("reshuffles");
    QTest::newRow("card 35 is dealt from the same deck") << 35 << false;
    QTest::newRow("card 36 starts a fresh deck") << 36 << true;
    QTest::newRow("card 47 starts a fresh deck") << 47 << true;
}

void TestBlackjackGame::reshuffleAfterCardThirtyFive() {
    QFETCH(int, nextCard);
    QFETCH(bool, reshuffles);
    BlackjackGame game;
    game.Shuffle_Cards();
    game.Next_Card = nextCard;
    const std::uint32_t before = plat::RndState();
    game.New_Hand();
    QCOMPARE(drawsBetween(before, plat::RndState()), reshuffles ? 52 : 0);
    QCOMPARE(game.Next_Card, reshuffles ? 5 : nextCard + 4);
}

// A long game of points goes on past the old 16-bit limit; a new game starts at "Even".
void TestBlackjackGame::aNewGameStartsEvenFromAFreshDeck() {
    BlackjackGame game;
    game.Winnings = 32760;
    stackDeck(game, {"9H", "7C", "AH", "KS"});
    game.New_Hand();
    QCOMPARE(game.Winnings, Q_INT64_C(32775));
    QCOMPARE(game.Winnings_Text(), QStringLiteral("Won 32775"));
    game.Next_Card = 20;
    const std::uint32_t before = plat::RndState();
    const Result result = game.New_Game();
    QCOMPARE(drawsBetween(before, plat::RndState()), 52);
    QCOMPARE(game.Next_Card, 5);
    QCOMPARE(game.Winnings, result ? result->amount : 0);
    if (!result) QCOMPARE(game.Winnings_Text(), QStringLiteral("Even"));
}

// A child who hits below 17: every hand follows the dealer's rule, ends with the message
// its totals give, and the points are the sum of the hands.
void TestBlackjackGame::seededGamesFollowTheRules() {
    QMap<QString, int> seen;
    for (int seed = 1; seed <= 200; ++seed) {
        plat::RndReset(seed);
        BlackjackGame game;
        qint64 points = 0;
        Result result = game.New_Game();
        for (int handNo = 0; handNo < 30; ++handNo) {
            if (handNo > 0) result = game.New_Hand();
            while (!result) {
                QVERIFY(game.holeCovered);
                if (BlackjackGame::Best_Total(game.Player_Score, game.Player_Aces) < 17)
                    result = game.Hit();
                else
                    result = game.Stay();
            }
            points += result->amount;
            ++seen[result->message];
            QVERIFY(game.Next_Card <= 47);
            const int dealerBest = BlackjackGame::Best_Total(game.Dealer_Score, game.Dealer_Aces);
            const QString& message = result->message;
            if (message == QLatin1String("Computer Wins!")) {
                QVERIFY(dealerBest >= 17 && dealerBest > game.Player_Score);
            } else if (message == QLatin1String("It's a Push!")) {
                QVERIFY(dealerBest >= 17 && dealerBest == game.Player_Score);
            } else if (message == QLatin1String("You Win!")) {
                QVERIFY((dealerBest >= 17 && dealerBest < game.Player_Score) ||
                        (dealerBest <= 16 && game.Dealer_Cards == 6));
            } else if (message == QLatin1String("Computer Busts!")) {
                QVERIFY(game.Dealer_Score > 21);
            } else if (message == QLatin1String("You Bust!")) {
                QVERIFY(game.Player_Score >= 22);
                QCOMPARE(game.Dealer_Cards, 2);
            } else {
                QCOMPARE(game.Player_Cards, 2);
                QCOMPARE(game.Dealer_Cards, 2);
            }
            QCOMPARE(game.Winnings, points);
        }
    }
    QCOMPARE(seen.size(), 8);
}

QTEST_GUILESS_MAIN(TestBlackjackGame)
#include "tst_blackjackgame.moc"
