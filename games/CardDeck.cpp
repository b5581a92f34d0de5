#include "CardDeck.h"

#include "Rnd.h"

#include <QStringList>
#include <array>
#include <cmath>

QString rankText(int rank) {
    switch (rank) {
    case 1: return QStringLiteral("A");
    case 11: return QStringLiteral("J");
    case 12: return QStringLiteral("Q");
    case 13: return QStringLiteral("K");
    default: return QString::number(rank);
    }
}

QString cardName(PlayingCard card) {
    static const QString rankLetters = QStringLiteral("A23456789TJQK");
    static const QString suitLetters = QStringLiteral("HCDS");
    return QString(rankLetters.at(card.rank - 1)) + suitLetters.at(static_cast<int>(card.suit));
}

QString cardNames(const QVector<PlayingCard>& cards) {
    QStringList names;
    for (const PlayingCard& card : cards) names << cardName(card);
    return names.join(QLatin1Char(' '));
}

QString suitPicture(Suit suit) {
    static const std::array<QString, 4> names = {
        QStringLiteral(":/pictures/heart.svg"), QStringLiteral(":/pictures/club.svg"),
        QStringLiteral(":/pictures/diamond.svg"), QStringLiteral(":/pictures/spade.svg")};
    return names[static_cast<std::size_t>(suit)];
}

QColor drawBackColour() {
    static const std::array<QColor, 5> colours = {QColor(255, 0, 0), QColor(0, 0, 255), QColor(0, 255, 0),
                                                  QColor(255, 0, 255), QColor(255, 255, 0)};
    const auto k = static_cast<std::size_t>(std::floor(5 * plat::Rnd()));
    return colours[k];
}
