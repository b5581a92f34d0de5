// Golden deals: for two fixed seeds each card game's deck comes out in a saved order, so a
// change of the generator or of the order of the draws shows at once, as the whole deck.

#include "BlackjackGame.h"
#include "ConcGame.h"
#include "Rnd.h"
#include "WarGame.h"

#include <QtTest>

namespace {

QString backName(const QColor& colour) {
    static const QMap<QRgb, QString> colours = {{qRgb(255, 0, 0), "red"},     {qRgb(0, 0, 255), "blue"},
                                                {qRgb(0, 255, 0), "green"},   {qRgb(255, 0, 255), "magenta"},
                                                {qRgb(255, 255, 0), "yellow"}};
    return colours.value(colour.rgb(), QStringLiteral("?"));
}

// The back colour, then the child's pile and the computer's pile, top first.
QString warDeal(double seed) {
    plat::RndReset(seed);
    WarGame game;
    game.Deal();
    QVector<PlayingCard> yours;
    QVector<PlayingCard> computers;
    for (int i = 1; i <= 26; ++i) {
        yours << WarGame::Card_Of(game.Hand[i][WarGame::You]);
        computers << WarGame::Card_Of(game.Hand[i][WarGame::Computer]);
    }
    return backName(game.Back_Colour) + " / " + cardNames(yours) + " / " + cardNames(computers);
}

// The back colour, then the board row by row.
QString concDeal(double seed) {
    plat::RndReset(seed);
    ConcGame game;
    game.Deal();
    QString text = backName(game.Back_Colour);
    for (int row = 0; row < 4; ++row) {
        QVector<PlayingCard> cards;
        for (int column = 1; column <= 13; ++column) cards << ConcGame::Card_Of(game.Deck[row * 13 + column]);
        text += " / " + cardNames(cards);
    }
    return text;
}

// The deck in dealing order.
QString blackjackDeck(double seed) {
    plat::RndReset(seed);
    BlackjackGame game;
    game.Shuffle_Cards();
    QVector<PlayingCard> cards;
    for (int position = 1; position <= 52; ++position) cards << game.Card_At(position);
    return cardNames(cards);
}

}  // namespace

class TestCardShuffles : public QObject {
    Q_OBJECT

private slots:
    void warDeals_data();
    void warDeals();
    void concentrationBoards_data();
    void concentrationBoards();
    void blackjackDecks_data();
    void blackjackDecks();
};

void TestCardShuffles::warDeals_data() {
    QTest::addColumn<double>("seed");
    QTest::addColumn<QString>("deal");
    QTest::newRow("seed 1") << 1.0
            << QStringLiteral("red / "
                             "6C 8C TD 2C 9C 6H KD KS TS 4D QS AD 5C 3H 7H 7D 4S JS 6D 2S TC 3S 5S 7S 3D 8S / "
                             "2H 9S 4H AS 5H 4C 5D TH AH JC 8D AC QC JD 9H 9D QD KH 3C 6S JH KC QH 7C 8H 2D");
    QTest::newRow("seed 24") << 24.0
            << QStringLiteral("yellow / "
                             "8S 7D JD JC 3D TD JH 9S 8H 6C TH 5D 3H 9H TS QH 6D 3S 8D QS KD 6H 5H 4C 7C 7S / "
                             "5C AD 2S QC 9C KC 8C QD KS AC 4D 2D TC 2C 6S 9D JS AH 7H AS 2H 4H 4S 3C 5S KH");
}

void TestCardShuffles::warDeals() {
    QFETCH(double, seed);
    QFETCH(QString, deal);
    QCOMPARE(warDeal(seed), deal);
}

void TestCardShuffles::concentrationBoards_data() {
    QTest::addColumn<double>("seed");
    QTest::addColumn<QString>("board");
    QTest::newRow("seed 1") << 1.0
            << QStringLiteral("red / "
                             "9D TD 5C 7D JS 3S 6H KC JH 2C QH 7C 9S / "
                             "AD 3D 3H 8H QC 3C 7H JD 8C 9C TC AH TH / "
                             "AS JC 2S KH 2D 8D 2H 5S 7S QS 4C KD QD / "
                             "5H 4D 4H 6C 6D 8S 9H 5D KS 6S TS 4S AC");
    QTest::newRow("seed 24") << 24.0
            << QStringLiteral("yellow / "
                             "TH 3H 5H QS AH 5C 5D JC 4S 9D 5S 2H AD / "
                             "4D JH 6S 3C 8C 4C QH 6H 3S 2D 8D TS TC / "
                             "9S 7C 7H QD JS KS TD 6C KC KD 2C AC JD / "
                             "7D 9H 4H QC 7S 3D KH AS 2S 8H 8S 9C 6D");
}

void TestCardShuffles::concentrationBoards() {
    QFETCH(double, seed);
    QFETCH(QString, board);
    QCOMPARE(concDeal(seed), board);
}

void TestCardShuffles::blackjackDecks_data() {
    QTest::addColumn<double>("seed");
    QTest::addColumn<QString>("deck");
    QTest::newRow("seed 1") << 1.0
            << QStringLiteral("5H 2D 8H 8C QH 4D KH JS 6C 2C 7S 4S TH "
                             "8S 7D TD 6S 6D 7C AC TS KC 4H 5S 3H 9C "
                             "AH QC JC 9D 2H TC AD 6H 3C KD JD KS 5C "
                             "9H AS 8D 4C 3D 5D 9S 3S 2S QS 7H QD JH");
    QTest::newRow("seed 24") << 24.0
            << QStringLiteral("QS JH 4S 3C 5S 3H AH 2C 8H 5C JS AS 6C "
                             "9C 4D TD KD JD TS 3S 2D 9D 6D QD 8C 8D "
                             "KC 9H 7D AD 6H TH 6S 5D 2S QC KS TC 5H "
                             "7C 4H 8S 3D 7H JC 2H KH QH 9S 7S AC 4C");
}

void TestCardShuffles::blackjackDecks() {
    QFETCH(double, seed);
    QFETCH(QString, deck);
    QCOMPARE(blackjackDeck(seed), deck);
}

QTEST_GUILESS_MAIN(TestCardShuffles)
#include "tst_cardshuffles.moc"
