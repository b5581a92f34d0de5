#include "BlackjackGame.h"

#include "Rnd.h"

#include <algorithm>
#include <cmath>

namespace {

// Deals the card at Next_Card into a side's next place.
void addCard(BlackjackGame& game, int& score, int& aces, int& cards, std::array<int, 6>& hand) {
    hand[cards] = game.Next_Card;
    ++cards;
    score += game.Card_Value[game.Next_Card];
    if (game.Card_Value[game.Next_Card] == 1) ++aces;
    ++game.Next_Card;
}

// Two cards that make 11 with one ace are an ace and a ten-valued card: a blackjack.
void countBlackjack(int& score, int aces) {
    if (score == 11 && aces == 1) score = 21;
}

}  // namespace

int BlackjackGame::Best_Total(int hardTotal, int aces) {
    return aces > 0 && hardTotal + 10 <= 21 ? hardTotal + 10 : hardTotal;
}

PlayingCard BlackjackGame::Card_At(int position) const {
    const QString& name = Card_Name[position];
    const int rank = name == QLatin1String("A") ? 1
                     : name == QLatin1String("J") ? 11
                     : name == QLatin1String("Q") ? 12
                     : name == QLatin1String("K") ? 13
                                                  : name.toInt();
    return {rank, static_cast<Suit>(Card_Suit[position])};
}

QString BlackjackGame::Winnings_Text() const {
    if (Winnings == 0) return QStringLiteral("Even");
    if (Winnings > 0) return QStringLiteral("Won ") + QString::number(Winnings);
    return QStringLiteral("Lost ") + QString::number(-Winnings);
}

std::optional<BlackjackGame::HandResult> BlackjackGame::New_Game() {
    Winnings = 0;
    Shuffle_Cards();
    return New_Hand();
}

// Each deck position takes the r-th card not yet taken, r drawn from the cards left.
void BlackjackGame::Shuffle_Cards() {
    std::array<bool, 53> taken{};
    for (int n = 52; n >= 1; --n) {
        const int position = 53 - n;
        const int r = 1 + static_cast<int>(std::floor(plat::Rnd() * static_cast<float>(n)));
        int j = 0;
        for (int met = 0; met < r;) {
            ++j;
            if (!taken[j]) ++met;
        }
        taken[j] = true;
        const int rankIndex = (j - 1) % 13;
        Card_Name[position] = rankText(rankIndex + 1);
        Card_Value[position] = std::min(rankIndex + 1, 10);
        Card_Suit[position] = (j - 1) / 13;
    }
    Next_Card = 1;
}

std::optional<BlackjackGame::HandResult> BlackjackGame::New_Hand() {
    Results.clear();
    canHit = canStay = true;
    canDeal = false;
    if (Next_Card > 35) Shuffle_Cards();
    Dealer_Aces = Dealer_Score = Dealer_Cards = 0;
    holeCovered = true;
    Add_Dealer();
    Add_Dealer();
    Player_Aces = Player_Score = Player_Cards = 0;
    Add_Player();
    Add_Player();
    countBlackjack(Dealer_Score, Dealer_Aces);
    countBlackjack(Player_Score, Player_Aces);
    if (Dealer_Score == 21) {
        if (Player_Score == 21) return End_Hand(CardSound::Wow, QStringLiteral("Two Blackjacks!"), 0);
        return End_Hand(CardSound::Boing, QStringLiteral("Computer Blackjack!"), -10);
    }
    if (Player_Score == 21) return End_Hand(CardSound::Tada, QStringLiteral("You have Blackjack!"), 15);
    return std::nullopt;
}

void BlackjackGame::Add_Dealer() { addCard(*this, Dealer_Score, Dealer_Aces, Dealer_Cards, dealerHand); }

void BlackjackGame::Add_Player() { addCard(*this, Player_Score, Player_Aces, Player_Cards, playerHand); }

std::optional<BlackjackGame::HandResult> BlackjackGame::Hit() {
    Add_Player();
    if (Player_Score >= 22) return End_Hand(CardSound::Boing, QStringLiteral("You Bust!"), -10);
    if (Player_Cards == 6) {
        canHit = false;
        return Stay();
    }
    return std::nullopt;
}

BlackjackGame::HandResult BlackjackGame::Stay() {
    canHit = canStay = false;
    Player_Score = Best_Total(Player_Score, Player_Aces);
    Player_Aces = 0;
    holeCovered = false;
    for (;;) {
        const int D = Best_Total(Dealer_Score, Dealer_Aces);
        if (D > 16) {
            if (D > Player_Score) return End_Hand(CardSound::Boing, QStringLiteral("Computer Wins!"), -10);
            if (D == Player_Score) return End_Hand(CardSound::Chimes, QStringLiteral("It's a Push!"), 0);
            return End_Hand(CardSound::Tada, QStringLiteral("You Win!"), 10);
        }
        if (Dealer_Cards == 6) return End_Hand(CardSound::Tada, QStringLiteral("You Win!"), 10);
        Add_Dealer();
        if (Dealer_Score > 21) return End_Hand(CardSound::Tada, QStringLiteral("Computer Busts!"), 10);
    }
}

BlackjackGame::HandResult BlackjackGame::End_Hand(CardSound sound, const QString& Message, int Amount) {
    holeCovered = false;
    Results = Message;
    Winnings += Amount;
    canHit = canStay = false;
    canDeal = true;
    return {sound, Message, Amount};
}
