#pragma once
// The rules of Concentration, apart from its window: 52 cards face down on a board of
// 4 rows of 13, turned up two at a time; a pair that matches by value (or by suit, as the
// child chose) leaves the board, any other pair is turned back.
//
// The window builds the board once (Build_Board), deals at New Game (Deal) and plays a
// click on the board in two steps with its sound and pause between them:
//   place = Hit_Test(X, Y); slot = Turn_Card(place); if slot is 2: Is_Match(type), sound,
//   pause, Settle_Pair(type).
// After every step it redraws the board from Looks and its counts from Guesses and Matches.
//
// Card numbers 1 to 52: c' = c and s = 0 for c <= 26, c' = c - 26 and s = 2 above; value
// (c' - 1) / 2 + 1 (1 ace to 13 king), suit c' - 2 (value - 1) - 1 + s in the window's
// suit order 0 spade, 1 diamond, 2 club, 3 heart. Board places run 1 to 52 row by row;
// index 0 of every array is unused.

#include "CardDeck.h"

#include <QColor>
#include <QtGlobal>
#include <array>

class ConcGame {
public:
    // Conc_Match_Type: pairs match by value (0) or by suit (1).
    static constexpr int By_Value = 0;
    static constexpr int By_Suit = 1;

    // The template card of the board, in twips; its width is set by Build_Board.
    static constexpr int Template_Left = 120;
    static constexpr int Template_Top = 120;
    static constexpr int Card_Height = 975;

    static int Card_Value(int c);
    static int Card_Suit(int c);
    // The suit picture of each suit number of this game.
    static Suit Suit_Picture(int suit);
    static PlayingCard Card_Of(int c);

    std::array<int, 53> Deck{};         // card number at each place
    std::array<int, 53> Place_Value{};
    std::array<int, 53> Place_Suit{};
    std::array<int, 53> Known{};        // 1: face up as a first card, or gone from the board
    std::array<int, 3> Pick{};          // places of the first and second card of the pair
    int Pick_No = 1;                    // which card of the pair the next click turns
    qint64 Guesses = 0;                 // cards turned in this game
    int Matches = 0;                    // pairs found in this game
    int Remaining = 52;                 // cards still on the board
    QColor Back_Colour;
    std::array<PlaceLook, 53> Looks{};  // what each board place shows; a face shows Deck

    // Lays out the board for a window of the given outer width in twips: the template width
    // and the left and top of each of the 52 places, which touch one another.
    void Build_Board(int windowWidth);
    double Card_Width() const { return cardWidth; }
    int Board_Left(int place) const { return boardLeft[place]; }
    int Board_Top(int place) const { return boardTop[place]; }

    // The board place under a click at (X, Y) in twips, or 0 when the click is off the board
    // (the right and bottom edge lines belong to no place).
    int Hit_Test(double X, double Y) const;

    // New Game: the back colour, the shuffle and a fresh face-down board.
    void Deal();

    // Turns up the card of a place: returns the face slot (1 or 2) it is shown in, or 0 when
    // the place is face up or gone already. Each card turned counts as a guess.
    int Turn_Card(int place);

    // Whether the two turned-up cards match by the given rule.
    bool Is_Match(int matchType) const;

    enum class Outcome { NoMatch, Match, LastMatch };
    // After the pause: a pair that matches leaves the board, another is turned back.
    // LastMatch means no two cards left on the board match by the rule: the game is over.
    Outcome Settle_Pair(int matchType);

    // Whether any two cards still on the board match by the rule.
    bool Pair_Left(int matchType) const;

private:
    double cardWidth = 0;
    std::array<int, 53> boardLeft{};
    std::array<int, 53> boardTop{};
};
