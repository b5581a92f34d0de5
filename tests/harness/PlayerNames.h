#pragma once
// Players' names as children may type them into a race's options: short and long, of narrow,
// wide and ordinary letters, up to as many letters as a name box holds.

#include "Files.h"

#include <QStringList>
#include <QTest>

namespace names {

// A name of this many letters: one letter repeated, or ordinary words.
inline QString ofLetters(const QString& kind, int length) {
    if (kind.size() == 1) return QString(length, kind.front());
    QString name;
    while (name.size() < length) name += QStringLiteral("Alexandria Catherine Smith ");
    return name.left(length);
}

// A "names" column of rows for 1 to 4 players with names of 1, 15 and 30 letters and of as
// many as a name box holds, each of narrow (i), wide (W, M) or ordinary letters; and rows of
// long wide names among short ones and of long names of each kind together.
inline void addRows() {
    QTest::addColumn<QStringList>("names");
    const QString kinds[] = {QStringLiteral("i"), QStringLiteral("W"), QStringLiteral("M"), QStringLiteral("ordinary")};
    for (int length : {1, 15, 30, plat::LongestBoxText})
        for (const QString& kind : kinds)
            for (int players = 1; players <= 4; ++players)
                QTest::addRow("%d players, %d %s", players, length, qPrintable(kind)) << QStringList(players, ofLetters(kind, length));
    const QString w30 = ofLetters(QStringLiteral("W"), 30);
    QTest::newRow("30 W among short names") << QStringList{QStringLiteral("Ann"), w30, QStringLiteral("Cy"), w30};
    QTest::newRow("one short, one 30 W") << QStringList{QStringLiteral("Ann"), w30};
    QTest::newRow("the longest among short names")
        << QStringList{QStringLiteral("Bartholomew"), ofLetters(QStringLiteral("W"), plat::LongestBoxText), QStringLiteral("Cy"), QStringLiteral("Dot")};
    QTest::newRow("30 letters of each kind") << QStringList{w30, ofLetters(QStringLiteral("ordinary"), 30),
                                                            ofLetters(QStringLiteral("M"), 30), ofLetters(QStringLiteral("i"), 30)};
}

}  // namespace names
