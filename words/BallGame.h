#pragma once
// The rules of Balloon Man, apart from its window: the word a game plays, the balloons it
// gets and the order they pop in, the letters tried, and the win and the loss.
//
// The window calls one step per event and shows the fields:
//   Word_To_Play and Start_Word ("New Word"), Guess_Letter (a tile clicked or a key typed),
//   End_Word (every end of a game: the win, the loss or Stop).
// The random draws of a word come in this order: the record and field draws of the
// computer's word (Word_To_Play, the computer's word only), then the ten draws of the
// popping order (Start_Word); the window then draws one colour per balloon in play.

#include <QString>
#include <QVector>
#include <array>

class SpellFile;

class BallGame {
public:
    // The balloon places, 0 to 10, and the letter tiles: A to Z, the apostrophe, the hyphen.
    static constexpr int Balloon_Places = 11;
    static constexpr int Tile_Count = 28;

    // A tile's caption: "A" to "Z" for 0 to 25, "'" for 26, "-" for 27.
    static QString Tile_Caption(int tile);
    // The tile a key guesses: a to z and A to Z their letter's, the apostrophe 26, the
    // hyphen 27; -1 for a key with no tile.
    static int Tile_For_Key(int keyAscii);
    // Balloons for a word of this length: 14 - length, at least 5 and at most 11.
    static int Balloons_For(int wordLength);
    // The twips the balloon picture sinks per popped balloon: the room below it shared out
    // among the balloons, rounded to the nearest whole number, a half to the even one.
    static int Drop_Step_For(double backHeight, double balloonsHeight, int balloonCount);
    // The word a game plays: the typed word, unless none was typed or the computer chooses
    // (source 1); then the word file's choice for the grade.
    static QString Word_To_Play(const QString& typed, int source, int grade, SpellFile& words);

    // A new word: its balloons, the popping order shuffled (elements 1 to Balloon_Count
    // become balloon places 0 to 10), no letter tried, no miss, no hit, the game on.
    void Start_Word(const QString& word);

    enum class Guess {
        Ignored,  // a tile tried already, no word played or no balloon left: nothing happens
        Hit,      // the letter stands in the word (Places_Of says where)
        Won,      // a hit that reveals the word's last places
        Miss,     // not in the word: the balloon Popped() pops
        Lost,     // the miss that pops the last balloon
    };
    // One guess on a tile; a tile guesses once a word.
    Guess Guess_Letter(int tile);
    // The places of the word (from 0, in order) where the tile's letter stands; a small
    // letter of the word stands for its capital.
    QVector<int> Places_Of(int tile) const;
    // The balloon place the latest miss pops.
    int Popped() const { return Balloon_Order[Misses]; }
    // The game ends (won, lost or stopped): guesses are ignored until the next word.
    void End_Word() { Game_On = 0; }

    QString Word;
    // Elements 1 to Balloon_Count: the balloons in play in popping order; element 0 unused.
    QVector<int> Balloon_Order = QVector<int>(Balloon_Places + 1);
    int Balloon_Count = 0;  // 5 to 11
    int Word_Len = 0;
    int Misses = 0;         // 0 to Balloon_Count
    int Hits = 0;           // places revealed
    int Game_On = 0;        // 1 while a word is played

private:
    std::array<bool, Tile_Count> Tried{};
};
