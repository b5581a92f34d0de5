#pragma once
// The rules of War, apart from its window: the child (player 1) against the computer
// (player 2), each with a face-down draw pile and a won pile, battles and wars on a table of
// ten places, and the refills of a used-up draw pile from the shuffled won pile.
//
// The window plays one click on the child's pile in three steps, with its sounds and
// pauses between them:
//   turnUp(You), pause; turnUp(Computer), pause; decide(), sound, pause; settle().
// After every step the window redraws its twelve card places from Places and Table and its
// counts from Num_Cards. All random draws are made here, in the game's order.
//
// Card numbers run from 1 to 52: suit (c - 1) / 13 (0 heart, 1 club, 2 diamond, 3 spade),
// rank ((c - 1) mod 13) + 1 from 1 (the two) to 13 (the ace). Index 0 of every array is
// unused; arrays indexed by player hold [1] for the child and [2] for the computer.

#include "CardDeck.h"

#include <QColor>
#include <array>

class WarGame {
public:
    static constexpr int You = 1;
    static constexpr int Computer = 2;

    // Card places of the window: 0 the child's pile, 1 to 5 the child's table places,
    // 6 to 10 the computer's (place k + 5 under place k), 11 the computer's pile.
    static constexpr int Card_Width = 1215;
    static constexpr int Card_Height = 1575;
    static int Place_Left(int place);
    static int Place_Top(int place);
    // The pile place of player p: 0 for the child, 11 for the computer.
    static int Pile_Place(int p) { return p == You ? 0 : 11; }
    // True when a click at (X, Y) in twips lies on the child's pile, edges included.
    static bool On_Own_Pile(double X, double Y);

    // The rank 1 (two) to 13 (ace) that battles compare, and the card as it is shown.
    static int Rank(int c) { return (c - 1) % 13 + 1; }
    static PlayingCard Card_Of(int c);

    std::array<std::array<int, 3>, 53> Hand{};  // Hand[i][p]: i-th card of p's draw pile
    std::array<int, 3> Pile_Top{};               // next card of the draw pile to draw
    std::array<int, 3> Pile_Count{};             // cards dealt into the draw pile
    std::array<std::array<int, 3>, 53> Won{};   // Won[i][p]: i-th card of p's won pile
    std::array<int, 3> Won_Count{};
    std::array<int, 3> Num_Cards{};              // cards each player owns, as counted on screen
    std::array<int, 11> Table{};                 // the card lying in each table place 1 to 10
    int Level = 1;                               // table place of the current battle: 1, or 5 in a war
    QColor Back_Colour;                          // colour of the card backs of this game
    std::array<PlaceLook, 12> Places{};          // what each card place shows; a face shows Table

    // New Game: the back colour, the shuffle and the deal of 26 cards each.
    void Deal();

    // Turns up player p's next card into the battle's place (Level for the child, Level + 5
    // for the computer) and returns the card.
    int turnUp(int p);

    struct Decision {
        int winner = 0;       // 1 the child, 2 the computer, 0 a tie
        bool conwin = false;  // the child's win is cheered with conwin.wav, else wow.wav
    };
    // Compares the two turned-up cards; a child's win draws the choice of its sound.
    Decision decide();

    // Finishes the click after decide(): the winner takes the table, or a tie lays a war or
    // swaps the tied cards of a war. Returns the winner of the whole game, or 0 while it goes
    // on (then Level is 1, or 5 with a war waiting for its deciding cards).
    int settle();

    int Draw_Card(int p);
    void Check_Piles();
    void Reshuffle_Won(int p);
    // Ends the game with player w owning everything: the table is cleared, the loser's pile
    // taken away and the counts set to 52 and 0.
    void Game_Over(int w);

private:
    int takeTable(int p);
    int layWar();
    void swapTable();
    void appendWon(int p, int card);
    void clearPlace(int place) { Places[place] = PlaceLook::Empty; }
};
