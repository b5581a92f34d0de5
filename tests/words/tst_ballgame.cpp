// Balloon Man without its window: tiles and keys, balloons by word length, guesses and their
// outcomes, the popping order, and whose word a game plays.

#include "BallGame.h"
#include "Rnd.h"
#include "SpellFile.h"

#include <QTest>

using Guess = BallGame::Guess;

namespace {

// One letter per outcome: h hit, w won, m miss, l lost, i ignored.
QString outcomeLetters(BallGame& game, const QString& keys) {
    QString letters;
    for (QChar key : keys) {
        switch (game.Guess_Letter(BallGame::Tile_For_Key(key.unicode()))) {
        case Guess::Hit: letters += QLatin1Char('h'); break;
        case Guess::Won: letters += QLatin1Char('w'); break;
        case Guess::Miss: letters += QLatin1Char('m'); break;
        case Guess::Lost: letters += QLatin1Char('l'); break;
        case Guess::Ignored: letters += QLatin1Char('i'); break;
        }
    }
    return letters;
}

// The word file as the program ships it.
QString spellBil() { return QStringLiteral(LUMBREL_SOURCE_DIR "/content/spell.bil"); }

QString placesText(const QVector<int>& places) {
    QStringList text;
    for (int place : places) text << QString::number(place);
    return text.join(QLatin1Char(' '));
}

}  // namespace

class TestBallGame : public QObject {
    Q_OBJECT

private slots:
    void tilesCarryTheLettersAndKeysFindThem_data();
    void tilesCarryTheLettersAndKeysFindThem();
    void balloonsAndDropStepFollowTheWordLength_data();
    void balloonsAndDropStepFollowTheWordLength();
    void guessesHitMissWinAndLose_data();
    void guessesHitMissWinAndLose();
    void aLetterIsFoundInEveryPlaceItStands_data();
    void aLetterIsFoundInEveryPlaceItStands();
    void guessesAreIgnoredOutsideAWord();
    void aNewWordShufflesTheBalloonsAndForgetsTheLastWord();
    void typedWordOrTheComputersWord_data();
    void typedWordOrTheComputersWord();
    void seededWordsAndPopOrdersAreGolden();
};

void TestBallGame::tilesCarryTheLettersAndKeysFindThem_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("tile");
    QTest::newRow("a") << int('a') << 0;
    QTest::newRow("z") << int('z') << 25;
    QTest::newRow("A") << int('A') << 0;
    QTest::newRow("Q") << int('Q') << 16;
    QTest::newRow("apostrophe") << int('\'') << 26;
    QTest::newRow("hyphen") << int('-') << 27;
    QTest::newRow("digit") << int('7') << -1;
    QTest::newRow("space") << int(' ') << -1;
    QTest::newRow("Enter") << 13 << -1;
    QTest::newRow("backquote, just below a") << int('`') << -1;
    QTest::newRow("brace, just above z") << int('{') << -1;
    QTest::newRow("at sign, just below A") << int('@') << -1;
}

void TestBallGame::tilesCarryTheLettersAndKeysFindThem() {
    QFETCH(int, key);
    QFETCH(int, tile);
    QString captions;
    for (int i = 0; i < BallGame::Tile_Count; ++i) captions += BallGame::Tile_Caption(i);
    QCOMPARE(captions, QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ'-"));
    QCOMPARE(BallGame::Tile_For_Key(key), tile);
}

void TestBallGame::balloonsAndDropStepFollowTheWordLength_data() {
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("balloons");
    QTest::addColumn<int>("dropStep");
    QTest::newRow("1 letter") << 1 << 11 << 186;
    QTest::newRow("3 letters") << 3 << 11 << 186;
    QTest::newRow("4 letters") << 4 << 10 << 204;
    QTest::newRow("5 letters") << 5 << 9 << 227;
    QTest::newRow("6 letters") << 6 << 8 << 255;
    QTest::newRow("7 letters") << 7 << 7 << 292;
    QTest::newRow("8 letters") << 8 << 6 << 340;
    QTest::newRow("9 letters") << 9 << 5 << 409;
    QTest::newRow("15 letters") << 15 << 5 << 409;
    QTest::newRow("empty word") << 0 << 11 << 186;
}

void TestBallGame::balloonsAndDropStepFollowTheWordLength() {
    QFETCH(int, length);
    QFETCH(int, balloons);
    QFETCH(int, dropStep);
    QCOMPARE(BallGame::Balloons_For(length), balloons);
    QCOMPARE(BallGame::Drop_Step_For(5415, 3372, balloons), dropStep);
    BallGame game;
    game.Start_Word(QString(length, QLatin1Char('B')));
    QCOMPARE(game.Word_Len, length);
    QCOMPARE(game.Balloon_Count, balloons);
}

void TestBallGame::guessesHitMissWinAndLose_data() {
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("outcomes");
    QTest::addColumn<int>("hits");
    QTest::addColumn<int>("misses");
    QTest::newRow("found with a miss") << "CAT" << "cZat" << "hmhw" << 3 << 1;
    QTest::newRow("a tile guesses once, by click or key") << "CAT" << "Cc" << "hi" << 1 << 0;
    QTest::newRow("a used miss costs no second balloon") << "CAT" << "QQq" << "mii" << 0 << 1;
    QTest::newRow("fifth miss of five balloons loses") << "ELEPHANTS" << "QZXWEV" << "mmmmhl" << 2 << 5;
    QTest::newRow("no guess once the balloons are gone") << "ELEPHANTS" << "QZXWVL" << "mmmmli" << 0 << 5;
    QTest::newRow("letters of a small-letter word") << "kite" << "KITE" << "hhhw" << 4 << 0;
    QTest::newRow("apostrophe and hyphen") << "X-RAY'S" << "-'xrays" << "hhhhhhw" << 7 << 0;
    QTest::newRow("empty word: every guess a miss") << "" << "AEIOU'-" << "mmmmmmm" << 0 << 7;
    QTest::newRow("a character with no tile is never found") << "A2" << "A" << "h" << 1 << 0;
}

void TestBallGame::guessesHitMissWinAndLose() {
    QFETCH(QString, word);
    QFETCH(QString, keys);
    QFETCH(QString, outcomes);
    QFETCH(int, hits);
    QFETCH(int, misses);
    BallGame game;
    game.Start_Word(word);
    QCOMPARE(outcomeLetters(game, keys), outcomes);
    QCOMPARE(game.Hits, hits);
    QCOMPARE(game.Misses, misses);
    // The game runs on until the window ends it.
    QCOMPARE(game.Game_On, 1);
}

void TestBallGame::aLetterIsFoundInEveryPlaceItStands_data() {
    QTest::addColumn<QString>("word");
    QTest::addColumn<QChar>("key");
    QTest::addColumn<QString>("places");
    QTest::newRow("O in BOOK") << "BOOK" << QChar('o') << "1 2";
    QTest::newRow("S three times") << "SASSY" << QChar('S') << "0 2 3";
    QTest::newRow("a small letter of the word") << "Book" << QChar('O') << "1 2";
    QTest::newRow("not in the word") << "BOOK" << QChar('A') << "";
    QTest::newRow("hyphen") << "X-RAY" << QChar('-') << "1";
}

void TestBallGame::aLetterIsFoundInEveryPlaceItStands() {
    QFETCH(QString, word);
    QFETCH(QChar, key);
    QFETCH(QString, places);
    BallGame game;
    game.Start_Word(word);
    const int tile = BallGame::Tile_For_Key(key.unicode());
    QCOMPARE(placesText(game.Places_Of(tile)), places);
    const Guess guess = game.Guess_Letter(tile);
    QCOMPARE(guess == Guess::Hit || guess == Guess::Won, !places.isEmpty());
    QCOMPARE(game.Hits, static_cast<int>(game.Places_Of(tile).size()));
}

void TestBallGame::guessesAreIgnoredOutsideAWord() {
    BallGame game;
    QCOMPARE(game.Guess_Letter(0), Guess::Ignored);
    game.Start_Word(QStringLiteral("GARDEN"));
    QCOMPARE(game.Guess_Letter(BallGame::Tile_For_Key('Q')), Guess::Miss);
    game.End_Word();
    QCOMPARE(game.Game_On, 0);
    QCOMPARE(game.Guess_Letter(BallGame::Tile_For_Key('G')), Guess::Ignored);
    QCOMPARE(game.Hits, 0);
    QCOMPARE(game.Misses, 1);
}

void TestBallGame::aNewWordShufflesTheBalloonsAndForgetsTheLastWord() {
    plat::RndReset(3);
    BallGame game;
    game.Start_Word(QStringLiteral("ELEPHANTS"));
    outcomeLetters(game, QStringLiteral("QZXWV"));
    QCOMPARE(game.Misses, 5);

    int draws = 0;
    plat::SetRndSource([&draws] {
        ++draws;
        return 0.5f;
    });
    game.Start_Word(QStringLiteral("GARDEN"));
    plat::SetRndSource({});
    QCOMPARE(draws, 10);
    QCOMPARE(game.Balloon_Count, 8);
    QCOMPARE(game.Misses, 0);
    QCOMPARE(game.Hits, 0);
    QCOMPARE(game.Game_On, 1);
    // Elements 1 to 8 are eight different places 0 to 10, in popping order.
    QList<int> places;
    for (int k = 1; k <= game.Balloon_Count; ++k) {
        const int b = game.Balloon_Order[k];
        QVERIFY(b >= 0 && b <= 10);
        QVERIFY(!places.contains(b));
        places << b;
    }
    // The letters of the last word may be tried again; the first miss pops element 1.
    QCOMPARE(game.Guess_Letter(BallGame::Tile_For_Key('Q')), Guess::Miss);
    QCOMPARE(game.Popped(), game.Balloon_Order[1]);
    QCOMPARE(game.Guess_Letter(BallGame::Tile_For_Key('Z')), Guess::Miss);
    QCOMPARE(game.Popped(), game.Balloon_Order[2]);
}

void TestBallGame::typedWordOrTheComputersWord_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("source");
    QTest::addColumn<bool>("computer");
    QTest::newRow("typed word") << "KITE" << 0 << false;
    QTest::newRow("nothing typed") << "" << 0 << true;
    QTest::newRow("computer chooses, a word left over") << "KITE" << 1 << true;
}

void TestBallGame::typedWordOrTheComputersWord() {
    QFETCH(QString, typed);
    QFETCH(int, source);
    QFETCH(bool, computer);
    SpellFile spell;
    spell.open(spellBil());
    plat::RndReset(11);
    const std::uint32_t before = plat::RndState();
    const QString played = BallGame::Word_To_Play(typed, source, 4, spell);
    if (!computer) {
        QCOMPARE(played, typed);
        QCOMPARE(plat::RndState(), before);  // no draw for a typed word
        return;
    }
    plat::SetRndState(before);
    QCOMPARE(played, spell.chooseWord(4));
    QVERIFY(played != typed && played.size() >= 2);
}

// Pins the order of a word's draws without the window's colours: the record, the field, then
// the ten of the popping order. Worked out apart from the program, with the generator's
// documented algorithm (Rnd.h), Fisher-Yates from the top as Shuffle_Numbers does it, and the
// Grade 2 list.
void TestBallGame::seededWordsAndPopOrdersAreGolden() {
    SpellFile spell;
    spell.open(spellBil());
    plat::RndReset(7);
    BallGame game;
    QStringList played;
    for (int n = 0; n < 4; ++n) {
        game.Start_Word(BallGame::Word_To_Play(QString(), 1, 2, spell));
        QStringList order;
        for (int k = 1; k <= game.Balloon_Count; ++k) order << QString::number(game.Balloon_Order[k]);
        played << game.Word + QStringLiteral(": ") + order.join(QLatin1Char(' '));
    }
    QCOMPARE(played, QStringList({"TRAVEL: 0 6 2 7 1 4 9 5", "PUDDLE: 4 1 9 7 5 6 2 10", "WONDER: 8 9 4 3 7 10 6 1",
                                  "PAPER: 7 5 3 9 4 10 1 2 0"}));
}

QTEST_MAIN(TestBallGame)
#include "tst_ballgame.moc"
