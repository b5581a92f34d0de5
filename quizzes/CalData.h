#pragma once
// The content of the Calendar activity: calendar.dat, read once when the window loads.
//
// The file holds 44 records of quoted texts and whole numbers:
//   records 1 to 18   unit word, name, count: the twelve months (unit "days", normal
//                     lengths, February 28), then six further periods for the Parts Quiz
//   records 19 to 25  the weekday names Sunday to Saturday (lesson page 6)
//   records 26 to 44  Cal_Word 0 to 18: the weekday names Sunday to Saturday, then the
//                     ordinal words "first" to "twelfth"
// Whatever follows the 44th record is not read.

#include <QString>

#include <array>

constexpr int CalRecords = 44;
constexpr int CalPeriods = 18;

struct CalData {
    std::array<QString, 19> Cal_Unit;  // 1 to 18
    std::array<QString, 26> Cal_Name;  // 1 to 12 months, 13 to 18 periods, 19 to 25 weekdays
    std::array<int, 19> Cal_Count{};   // 1 to 18; 1 to 12 the normal month lengths
    std::array<QString, 19> Cal_Word;  // 0 to 6 weekdays, 7 to 18 the ordinals for 1 to 12
};

// The normal length of each month, January first (February 28).
constexpr std::array<int, 12> NormalMonthLengths = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// Reads calendar.dat. A missing or unreadable file, one far larger than its 44 records can
// be, one that ends before its 44th record, a count that is not a whole number, month
// records whose counts are not the normal month lengths, or a further period counted below 1
// raise a plat::RuntimeError whose description names the file and the record.
CalData loadCalData(const QString& path);
