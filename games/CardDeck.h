#pragma once
// What the three card games share: a playing card's rank and suit, the texts a card shows,
// the short names ("6H", "TC", "QS") that tests and messages use, the random card-back colour
// of War and Concentration, and the sounds the games play. Each game keeps its own card
// numbering (1 to 52) and turns its numbers into PlayingCard for showing them.

#include <QColor>
#include <QString>
#include <QVector>

enum class Suit { Heart, Club, Diamond, Spade };

// rank: 1 ace, 2 to 10, 11 jack, 12 queen, 13 king.
struct PlayingCard {
    int rank = 0;
    Suit suit = Suit::Heart;
};

// The text on the face of a card: "A", "2" to "10", "J", "Q", "K".
QString rankText(int rank);

// Rank letter and suit letter: "AH", "6H", "TC" for the ten of clubs, "QS".
QString cardName(PlayingCard card);

// The names of the cards in order, separated by blanks.
QString cardNames(const QVector<PlayingCard>& cards);

// The resource path of a suit's picture, such as ":/pictures/heart.svg".
QString suitPicture(Suit suit);

// One random draw: the back colour of a new game (red, blue, green, magenta or yellow).
QColor drawBackColour();

// The sounds of the card games; each window maps them to its sound file paths.
enum class CardSound { Ding, Conwin, Wow, Boing, Chimes, Tada };

// Face-down, face-up or empty: what a card place on the table shows.
enum class PlaceLook { Empty, Back, Face };
