#include "BallGame.h"

#include "Format.h"
#include "Routines.h"
#include "SpellFile.h"

#include <algorithm>

namespace {

// A character's code as a tile matches it: small letters count as their capitals.
int Tile_Code(QChar c) {
    const int code = c.unicode();
    return code > 96 ? code - 32 : code;
}

}  // namespace

QString BallGame::Tile_Caption(int tile) {
    if (tile < 26) return QString(QChar('A' + tile));
    return tile == 26 ? QStringLiteral("'") : QStringLiteral("-");
}

int BallGame::Tile_For_Key(int keyAscii) {
    if (keyAscii >= 'a' && keyAscii <= 'z') return keyAscii - 'a';
    if (keyAscii >= 'A' && keyAscii <= 'Z') return keyAscii - 'A';
    if (keyAscii == '\'') return 26;
    if (keyAscii == '-') return 27;
    return -1;
}

int BallGame::Balloons_For(int wordLength) { return std::clamp(14 - wordLength, 5, 11); }

int BallGame::Drop_Step_For(double backHeight, double balloonsHeight, int balloonCount) {
    return plat::CInt((backHeight - balloonsHeight) / balloonCount);
}

QString BallGame::Word_To_Play(const QString& typed, int source, int grade, SpellFile& words) {
    return typed.isEmpty() || source == 1 ? words.chooseWord(grade) : typed;
}

void BallGame::Start_Word(const QString& word) {
    Word = word;
    Word_Len = static_cast<int>(word.size());
    Balloon_Count = Balloons_For(Word_Len);
    Shuffle_Numbers(Balloon_Places, Balloon_Order);
    for (int k = 1; k <= Balloon_Count; ++k) --Balloon_Order[k];
    Tried.fill(false);
    Misses = 0;
    Hits = 0;
    Game_On = 1;
}

BallGame::Guess BallGame::Guess_Letter(int tile) {
    if (Tried[tile] || Misses >= Balloon_Count || Game_On != 1) return Guess::Ignored;
    Tried[tile] = true;
    const int places = static_cast<int>(Places_Of(tile).size());
    if (places > 0) {
        Hits += places;
        return Hits >= Word_Len ? Guess::Won : Guess::Hit;
    }
    ++Misses;
    return Misses < Balloon_Count ? Guess::Miss : Guess::Lost;
}

QVector<int> BallGame::Places_Of(int tile) const {
    const int code = Tile_Caption(tile).at(0).unicode();
    QVector<int> places;
    for (int place = 0; place < Word_Len; ++place) {
        if (Tile_Code(Word.at(place)) == code) places.append(place);
    }
    return places;
}
