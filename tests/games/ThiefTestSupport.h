#pragma once
// What the Vidi Zavez! tests share: the program's thief.dat, and a case written out as the
// child reads it (the description, the clue list and the solution by hint group).

#include "ThiefCase.h"
#include "ThiefData.h"

#include <QStringList>

#include <algorithm>

namespace thieftest {

inline QString sourcePath(const QString& relative) { return QStringLiteral(LUMBREL_SOURCE_DIR "/") + relative; }

inline const ThiefData& content() {
    static const ThiefData data = loadThiefData(sourcePath(QStringLiteral("content/thief.dat")));
    return data;
}

// The field of a row that holds the text, or -1.
inline int fieldOf(const ThiefRow& row, const QString& text) {
    const auto found = std::ranges::find(row, text);
    return found == row.end() ? -1 : static_cast<int>(found - row.begin());
}

inline ThiefCase makeCase(qint32 caseNumber) {
    ThiefCase c;
    Make_Case(content(), caseNumber, c);
    return c;
}

// The sentences of hint group k (1 to the level); the last group is the one naming the thief.
inline QStringList hintGroup(const ThiefCase& c, int k) {
    const int last = k == c.Level ? c.Num_Hints : c.Hint_End[k];
    QStringList sentences;
    for (int i = c.Hint_End[k - 1] + 1; i <= last; ++i) sentences << c.Hints[i];
    return sentences;
}

// The whole case, one line per line of text the child sees.
inline QStringList caseLines(const ThiefCase& c) {
    QStringList lines{c.Case_Title, QString()};
    lines << c.Case_Text.split(QStringLiteral("\r\n")) << QString();
    lines << c.Clue_List.split(QStringLiteral("\r\n")) << QString();
    lines << QStringLiteral("Accusation buttons: ") + QStringList(c.Suspect_Names.begin(), c.Suspect_Names.end()).join(QStringLiteral(" | "));
    lines << QStringLiteral("Grid headings: ") + QStringList(c.Slot_Names.begin() + 1, c.Slot_Names.end()).join(QStringLiteral(" | "));
    for (int k = 1; k <= c.Level; ++k) {
        lines << QString() << (k < c.Level ? QStringLiteral("Hint %1:").arg(k) : QStringLiteral("Solution ends:"));
        lines << hintGroup(c, k);
    }
    return lines;
}

}  // namespace thieftest
