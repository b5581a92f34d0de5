#pragma once
// The rules of Blackjack, apart from its window: the child plays hands against the
// computer (the dealer) for points, from a deck that is reshuffled before a hand when more
// than 35 of its cards have been dealt.
//
// The window calls New_Game (New Game), New_Hand (Deal), Hit and Stay. A step that ends the
// hand returns its result: the window plays the result's sound in the background; the
// hand's end (message, points, buttons, hole card) is already in the state. After every
// step the window redraws both rows from Dealer_Cards/Player_Cards and the deck positions
// in dealerHand/playerHand, the card back from holeCovered, lblResults from Results,
// lblWinnings from Winnings_Text() and its three play buttons from canHit/canStay/canDeal.
//
// Card numbers 1 to 52 before the shuffle: suit (j - 1) / 13 (0 heart, 1 club, 2 diamond,
// 3 spade), rank index (j - 1) mod 13 from 0 (ace) to 12 (king). Deck positions run 1 to 52
// in dealing order; index 0 of the deck arrays is unused.

#include "CardDeck.h"

#include <QString>
#include <QtGlobal>
#include <array>
#include <optional>

class BlackjackGame {
public:
    // The two rows of six card places, in twips: place k of either row.
    static constexpr int Card_Width = 1455;
    static constexpr int Card_Height = 1695;
    static constexpr int Dealer_Top = 600;
    static constexpr int Player_Top = 2880;
    static int Card_Left(int k) { return 120 + 1560 * k; }

    // A side's best total: an ace counts 11 instead of 1 when that keeps the total at 21 or less.
    static int Best_Total(int hardTotal, int aces);

    std::array<QString, 53> Card_Name;  // rank text of the card at each deck position
    std::array<int, 53> Card_Suit{};
    std::array<int, 53> Card_Value{};   // 1 (ace) to 10
    int Next_Card = 1;                  // deck position of the next card to deal
    int Dealer_Score = 0;               // aces counted 1, except after a blackjack or Stay
    int Player_Score = 0;
    int Dealer_Aces = 0;
    int Player_Aces = 0;
    int Dealer_Cards = 0;               // cards the side holds, 0 to 6
    int Player_Cards = 0;
    qint64 Winnings = 0;                // points of the current game

    // What the table shows.
    std::array<int, 6> dealerHand{};   // deck position of the card in each dealer's place
    std::array<int, 6> playerHand{};
    bool holeCovered = false;           // the card back lies on the dealer's first card
    QString Results;                    // the message of the last hand
    bool canHit = false;
    bool canStay = false;
    bool canDeal = false;

    // The card at a deck position, as it is shown.
    PlayingCard Card_At(int position) const;

    // "Even", or "Won" or "Lost" with a blank and the number of points.
    QString Winnings_Text() const;

    struct HandResult {
        CardSound sound;
        QString message;
        int amount;
    };

    // New Game: the points start at 0, the deck is shuffled and the first hand dealt.
    std::optional<HandResult> New_Game();
    void Shuffle_Cards();
    // Deals dealer, dealer, player, player (reshuffling first when more than 35 cards are
    // gone) and settles a blackjack at once.
    std::optional<HandResult> New_Hand();
    void Add_Dealer();
    void Add_Player();
    // The player takes a card: a bust ends the hand; a sixth card stands at once.
    std::optional<HandResult> Hit();
    // The player stands: the hole card shows and the dealer draws to 17 or more.
    HandResult Stay();

private:
    HandResult End_Hand(CardSound sound, const QString& Message, int Amount);
};
