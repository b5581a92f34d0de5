#include "WarGame.h"

#include "Rnd.h"
#include "Routines.h"

#include <QVector>

int WarGame::Place_Left(int place) {
    if (place == 0 || place == 11) return 2760;
    return 120 + 1320 * ((place - 1) % 5);
}

int WarGame::Place_Top(int place) {
    if (place == 0) return 120;
    if (place == 11) return 5160;
    return place <= 5 ? 1800 : 3480;
}

bool WarGame::On_Own_Pile(double X, double Y) {
    const int left = Place_Left(0);
    const int top = Place_Top(0);
    return left <= X && X <= left + Card_Width && top <= Y && Y <= top + Card_Height;
}

PlayingCard WarGame::Card_Of(int c) {
    const int rank = Rank(c);
    // Battles rank the ace highest; on the face it is the ace, and the others keep their number.
    return {rank == 13 ? 1 : rank + 1, static_cast<Suit>((c - 1) / 13)};
}

void WarGame::Deal() {
    Back_Colour = drawBackColour();
    Places.fill(PlaceLook::Empty);
    Num_Cards[You] = Num_Cards[Computer] = 26;
    Level = 1;
    for (auto& row : Hand) row.fill(0);
    for (auto& row : Won) row.fill(0);
    Table.fill(0);
    QVector<int> Deck(53);
    Shuffle_Numbers(52, Deck);
    for (int i = 1; i <= 26; ++i) {
        Hand[i][You] = Deck[i];
        Hand[i][Computer] = Deck[i + 26];
    }
    for (int p : {You, Computer}) {
        Pile_Top[p] = 1;
        Pile_Count[p] = 26;
        Won_Count[p] = 0;
        Places[Pile_Place(p)] = PlaceLook::Back;
    }
}

int WarGame::turnUp(int p) {
    const int c = Draw_Card(p);
    const int place = p == You ? Level : Level + 5;
    Table[place] = c;
    Places[place] = PlaceLook::Face;
    return c;
}

WarGame::Decision WarGame::decide() {
    const int r1 = Rank(Table[Level]);
    const int r2 = Rank(Table[Level + 5]);
    if (r1 > r2) return {You, plat::Rnd() < 0.5f};
    if (r1 < r2) return {Computer, false};
    return {};
}

int WarGame::settle() {
    const int r1 = Rank(Table[Level]);
    const int r2 = Rank(Table[Level + 5]);
    if (r1 > r2) return takeTable(You);
    if (r1 < r2) return takeTable(Computer);
    if (Level != 5) return layWar();
    swapTable();
    return 0;
}

int WarGame::takeTable(int p) {
    const int other = 3 - p;
    for (int k = 1; k <= Level; ++k) {
        clearPlace(k);
        clearPlace(k + 5);
        appendWon(p, Table[k]);
        appendWon(p, Table[k + 5]);
    }
    Num_Cards[p] += Level;
    Num_Cards[other] -= Level;
    if (Num_Cards[p] == 52) {
        Game_Over(p);
        return p;
    }
    Level = 1;
    Check_Piles();
    return 0;
}

// A tie of the first cards: three cards each face down, with a refill before each, and a
// player who cannot lay a card loses the game.
int WarGame::layWar() {
    for (int i = 0; i < 3; ++i) {
        ++Level;
        Check_Piles();
        if (Pile_Count[You] == 0) {
            Game_Over(Computer);
            return Computer;
        }
        Table[Level] = Draw_Card(You);
        if (Pile_Count[Computer] == 0) {
            Game_Over(You);
            return You;
        }
        Table[Level + 5] = Draw_Card(Computer);
        Places[Level] = PlaceLook::Back;
        Places[Level + 5] = PlaceLook::Back;
    }
    Level = 5;
    Check_Piles();
    if (Pile_Count[You] == 0) {
        Game_Over(Computer);
        return Computer;
    }
    if (Pile_Count[Computer] == 0) {
        Game_Over(You);
        return You;
    }
    Check_Piles();
    return 0;
}

// The deciding cards of a war tie too: each player takes the other's five cards.
void WarGame::swapTable() {
    for (int k = 1; k <= 5; ++k) {
        clearPlace(k + 5);
        clearPlace(k);
        appendWon(You, Table[k + 5]);
        appendWon(Computer, Table[k]);
    }
    Level = 1;
    Check_Piles();
}

void WarGame::appendWon(int p, int card) {
    ++Won_Count[p];
    Won[Won_Count[p]][p] = card;
}

int WarGame::Draw_Card(int p) {
    const int c = Hand[Pile_Top[p]][p];
    if (Pile_Top[p] == Pile_Count[p] && Won_Count[p] == 0) Places[Pile_Place(p)] = PlaceLook::Empty;
    ++Pile_Top[p];
    return c;
}

void WarGame::Check_Piles() {
    for (int p : {You, Computer}) {
        if (Pile_Top[p] > Pile_Count[p]) {
            Reshuffle_Won(p);
            Places[Pile_Place(p)] = PlaceLook::Back;
        }
    }
}

void WarGame::Reshuffle_Won(int p) {
    const int n = Won_Count[p];
    QVector<int> Order(53);
    Shuffle_Numbers(n, Order);
    for (int i = 1; i <= n; ++i) Hand[i][p] = Won[Order[i]][p];
    Pile_Count[p] = n;
    Pile_Top[p] = 1;
    Won_Count[p] = 0;
}

void WarGame::Game_Over(int w) {
    for (int place = 1; place <= 10; ++place) clearPlace(place);
    Places[Pile_Place(3 - w)] = PlaceLook::Empty;
    Num_Cards[w] = 52;
    Num_Cards[3 - w] = 0;
}
