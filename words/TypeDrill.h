#pragma once
// The Keyboarding drills apart from the window: the practice row drawn for each place, the
// Character Drill and Word Drill lines, and the results shown at the end of a line or of a
// timed run. Every draw comes from the shared generator, in a fixed order.

#include "KeyData.h"

#include <QString>
#include <QVector>

#include <array>
#include <cstdint>
#include <optional>

// A drill line as it is typed: its text and, for each place, the character code and the
// practice row (1 home, 2 top, 3 bottom, 4 number, 5 the space bar). The closing Enter is
// not part of it; the window appends it.
struct DrillLine {
    QString text;
    QVector<int> chars;
    QVector<int> rows;
};

// One of the checked practice rows (checked[i] is 1 for row i + 1), each equally likely:
// one draw. With no row checked, the home row (the window never lets that happen).
int Pick_Row(const std::array<int, 4>& checked);

// Keyboard Practice's next finger: a checked row, a hand (1 left, 2 right), a finger (1 little
// to 4 index) and the pass (0 without Shift, 4 with Shift, drawn only when useShift).
struct FingerPick {
    int row = 1;
    int hand = 1;
    int finger = 1;
    int shiftOffset = 0;
};
FingerPick Pick_Finger(const std::array<int, 4>& checked, bool useShift);

// A Character Drill line: 21 characters from the checked rows, 1 to 6 of them then turned
// into blanks (never the first or the last); with useShift a character is its shifted form
// one time in four.
DrillLine Make_Character_Line(const KeyTables& keys, const std::array<int, 4>& checked, bool useShift);

// A Word Drill line: three words of the checked rows joined by blanks; with useShift a word
// begins with a capital one time in four. The number row has no words: the window unchecks
// it for the Word Drill, and here it counts as the home row.
DrillLine Make_Word_Line(const KeyTables& keys, const std::array<int, 4>& checked, bool useShift);

// The milliseconds counted from start to now on the 32-bit tick count (across its wrap),
// less the first 750, which are the child's time to look at the new line.
std::int64_t Drill_Elapsed(std::uint32_t start, std::uint32_t now);

// Words per minute, five characters to a word; nothing when the elapsed time is not above 0.
std::optional<int> Words_Per_Minute(std::int64_t characters, std::int64_t elapsedMs);

// The result label at the end of a drill line: for the Word Drill the speed ("19 words per
// minute", "1 word per minute") on a line of its own, or "Too short to time" when there is no
// speed, then the share of right presses, as "92% accuracy".
QString Drill_Result(bool wordDrill, int lineChars, int rightCount, int missCount, std::int64_t elapsedMs);

// The result label of a timed run of the given length (a line break counts two): the speed
// as in Drill_Result, or "Too short to time" when there is no speed.
QString Timed_Result(int textLength, std::int64_t elapsedMs);
