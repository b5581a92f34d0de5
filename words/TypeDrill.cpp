#include "TypeDrill.h"

#include "Format.h"
#include "Rnd.h"

#include <cmath>

namespace {

int Draw(int n) { return static_cast<int>(std::floor(plat::Rnd() * static_cast<float>(n))) + 1; }

// The speed line of a result: "1 word per minute", "60 words per minute", or, for a line or
// text finished within the first 750 ms, that there was no time to measure.
QString speedLine(std::int64_t characters, std::int64_t elapsedMs) {
    const auto speed = Words_Per_Minute(characters, elapsedMs);
    if (!speed) return QStringLiteral("Too short to time");
    return plat::Counted(plat::Format(*speed, QStringLiteral("##0")), *speed, QStringLiteral(" word per minute"),
                         QStringLiteral(" words per minute"));
}

}  // namespace

int Pick_Row(const std::array<int, 4>& checked) {
    int rowsChecked = 0;
    for (int value : checked) rowsChecked += value == 1 ? 1 : 0;
    const int n = Draw(rowsChecked);
    int count = 0;
    for (int row = 1; row <= 4; ++row) {
        if (checked[row - 1] == 1 && ++count == n) return row;
    }
    return 1;
}

FingerPick Pick_Finger(const std::array<int, 4>& checked, bool useShift) {
    FingerPick pick;
    pick.row = Pick_Row(checked);
    pick.hand = Draw(2);
    pick.finger = Draw(4);
    if (useShift) pick.shiftOffset = (Draw(2) - 1) * 4;
    return pick;
}

DrillLine Make_Character_Line(const KeyTables& keys, const std::array<int, 4>& checked, bool useShift) {
    DrillLine line;
    line.chars.resize(21);
    line.rows.resize(21);
    for (int i = 0; i <= 20; ++i) {
        const int row = Pick_Row(checked);
        line.rows[i] = row;
        int k = 0;
        do {
            k = keys.Row_Chars[row][Draw(12)];
        } while (k == 0 || k == 13);
        const float shiftDraw = plat::Rnd();
        if (useShift && shiftDraw < 0.25f) k = keys.Shift_Of[k];
        line.chars[i] = k;
    }
    const int blanks = Draw(6);
    for (int i = 0; i < blanks; ++i) {
        const int place = Draw(19);
        line.chars[place] = 32;
        line.rows[place] = 5;
    }
    for (int k : line.chars) line.text += QChar(k);
    return line;
}

DrillLine Make_Word_Line(const KeyTables& keys, const std::array<int, 4>& checked, bool useShift) {
    QStringList words;
    for (int i = 0; i < 3; ++i) {
        int row = Pick_Row(checked);
        if (row == 4) row = 1;
        QString word = keys.Words[row][Draw(30)];
        const float shiftDraw = plat::Rnd();
        if (useShift && shiftDraw < 0.25f) word[0] = QChar(word.at(0).unicode() - 32);
        words << word;
    }
    DrillLine line;
    line.text = words.join(QLatin1Char(' '));
    for (QChar c : std::as_const(line.text)) {
        const int k = c.unicode();
        line.chars << k;
        line.rows << (k == 32 ? 5 : Practice_Row(std::abs(keys.Key_Info[k][1])));
    }
    return line;
}

std::int64_t Drill_Elapsed(std::uint32_t start, std::uint32_t now) {
    return static_cast<std::int64_t>(static_cast<std::uint32_t>(now - start)) - 750;
}

std::optional<int> Words_Per_Minute(std::int64_t characters, std::int64_t elapsedMs) {
    if (elapsedMs <= 0) return std::nullopt;
    const double speed = static_cast<double>(characters * 60) / 5 * 1000 / static_cast<double>(elapsedMs);
    return plat::RoundHalfEven(speed);
}

QString Drill_Result(bool wordDrill, int lineChars, int rightCount, int missCount, std::int64_t elapsedMs) {
    const QString caption = wordDrill ? speedLine(lineChars, elapsedMs) + QStringLiteral("\r\n") : QString();
    const double share = static_cast<double>(rightCount) / (rightCount + missCount);
    return caption + plat::Format(share, QStringLiteral("##0%")) + QStringLiteral(" accuracy");
}

QString Timed_Result(int textLength, std::int64_t elapsedMs) { return speedLine(textLength, elapsedMs); }
