#include "ConcGame.h"

#include "Format.h"
#include "Routines.h"

#include <QVector>
#include <algorithm>
#include <cmath>

namespace {

// The suit picture shown for each suit number of Concentration.
constexpr std::array<Suit, 4> suitPictures = {Suit::Spade, Suit::Diamond, Suit::Club, Suit::Heart};

}  // namespace

int ConcGame::Card_Value(int c) {
    const int c1 = c <= 26 ? c : c - 26;
    return (c1 - 1) / 2 + 1;
}

int ConcGame::Card_Suit(int c) {
    const int c1 = c <= 26 ? c : c - 26;
    const int s = c <= 26 ? 0 : 2;
    return c1 - 2 * (Card_Value(c) - 1) - 1 + s;
}

Suit ConcGame::Suit_Picture(int suit) { return suitPictures[suit]; }

PlayingCard ConcGame::Card_Of(int c) { return {Card_Value(c), Suit_Picture(Card_Suit(c))}; }

void ConcGame::Build_Board(int windowWidth) {
    cardWidth = (windowWidth - 2.0 * Template_Left) / 13.0;
    const int left = plat::RoundHalfEven(Template_Left);
    int x = left;
    int y = plat::RoundHalfEven(Template_Top);
    for (int i = 1; i <= 52; ++i) {
        boardLeft[i] = x;
        boardTop[i] = y;
        if (i % 13 == 0) {
            x = left;
            y = plat::RoundHalfEven(y + Card_Height);
        } else {
            x = plat::RoundHalfEven(x + cardWidth);
        }
    }
}

int ConcGame::Hit_Test(double X, double Y) const {
    if (X < Template_Left || X >= Template_Left + 13 * cardWidth) return 0;
    if (Y < Template_Top || Y >= Template_Top + 4.0 * Card_Height) return 0;
    // A click a hair inside the far edge may divide out to 13 or 4: it is on the last card.
    const int column = std::min(static_cast<int>(std::floor((X - Template_Left) / cardWidth)), 12);
    const int row = std::min(static_cast<int>(std::floor((Y - Template_Top) / Card_Height)), 3);
    return row * 13 + column + 1;
}

void ConcGame::Deal() {
    Back_Colour = drawBackColour();
    QVector<int> shuffled(53);
    Shuffle_Numbers(52, shuffled);
    for (int i = 1; i <= 52; ++i) {
        Deck[i] = shuffled[i];
        Place_Value[i] = Card_Value(Deck[i]);
        Place_Suit[i] = Card_Suit(Deck[i]);
        Known[i] = 0;
        Looks[i] = PlaceLook::Back;
    }
    Guesses = 0;
    Matches = 0;
    Remaining = 52;
    Pick = {};
    Pick_No = 1;
}

int ConcGame::Turn_Card(int place) {
    if (Known[place] == 1) return 0;
    ++Guesses;
    const int slot = Pick_No;
    Pick[slot] = place;
    Looks[place] = PlaceLook::Face;
    if (slot == 1) {
        Known[place] = 1;
        Pick_No = 2;
    }
    return slot;
}

bool ConcGame::Is_Match(int matchType) const {
    if (matchType != By_Value) return Place_Suit[Pick[1]] == Place_Suit[Pick[2]];
    return Place_Value[Pick[1]] == Place_Value[Pick[2]];
}

ConcGame::Outcome ConcGame::Settle_Pair(int matchType) {
    Pick_No = 1;
    if (!Is_Match(matchType)) {
        Known[Pick[1]] = Known[Pick[2]] = 0;
        Looks[Pick[1]] = Looks[Pick[2]] = PlaceLook::Back;
        return Outcome::NoMatch;
    }
    Remaining -= 2;
    Known[Pick[2]] = 1;
    Looks[Pick[1]] = Looks[Pick[2]] = PlaceLook::Empty;
    ++Matches;
    return Pair_Left(matchType) ? Outcome::Match : Outcome::LastMatch;
}

bool ConcGame::Pair_Left(int matchType) const {
    std::array<int, 14> onBoard{};
    for (int i = 1; i <= 52; ++i) {
        if (Looks[i] == PlaceLook::Empty) continue;
        const int key = matchType != By_Value ? Place_Suit[i] : Place_Value[i];
        if (++onBoard[key] == 2) return true;
    }
    return false;
}
