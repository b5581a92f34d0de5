#pragma once
// The content of Vidi Zavez!: thief.dat, read once when the window loads.
//
// The file holds two groups, the boys' first and then the girls', of 116 text fields each:
//   row 0        11 first names
//   row 1        11 last names
//   rows 2 to 9  one attribute each: field 0 the verb phrase, fields 1 to 9 the values,
//                field 10 the noun of the clue heading
//   then 3 places and 3 stolen things.
// The case generator redraws a cell until it finds one it has not used, so every field must
// be filled and no value may repeat within its row; the loader refuses any other file.

#include <QString>

#include <array>

constexpr int ThiefGroups = 2;
constexpr int ThiefRows = 10;
constexpr int ThiefRowFields = 11;
constexpr int ThiefPlaces = 3;
constexpr int ThiefStolenItems = 3;
constexpr int ThiefGroupFields = ThiefRows * ThiefRowFields + ThiefPlaces + ThiefStolenItems;  // 116
constexpr int ThiefFileFields = ThiefGroups * ThiefGroupFields;                                // 232

// The short names of attribute rows 2 to 9 (attribute r - 1 is row r), headings of the
// printed clue grid; index 0 is unused.
using AttributeNames = std::array<QString, ThiefRows - 1>;
const AttributeNames& attributeNames(int group);  // group 1 boys, 2 girls

using ThiefRow = std::array<QString, ThiefRowFields>;
using ThiefTable = std::array<ThiefRow, ThiefRows>;

struct ThiefData {
    std::array<ThiefTable, ThiefGroups> Thief_Data;                         // (group - 1, row, field)
    std::array<std::array<QString, ThiefPlaces>, ThiefGroups> Places;      // (group - 1, 0 to 2)
    std::array<std::array<QString, ThiefStolenItems>, ThiefGroups> Stolen_Items;
};

// Reads and checks thief.dat. Blanks around a field are dropped. A missing or unreadable file,
// fewer or more than 232 fields, an empty field, a value that appears twice in one row (or
// twice among a group's places or stolen things), or a first and last name that together
// give the full name of another pairing raises a plat::RuntimeError whose description says
// what is wrong and where (fields counted from 1).
ThiefData loadThiefData(const QString& path);
