#include "CalMonth.h"

#include <cmath>
#include <cstdint>

bool Is_Leap_Year(int year) { return year % 400 == 0 || (year % 4 == 0 && year % 100 != 0); }

int First_Weekday(int month, int year) {
    // The day count of the 1st from a fixed start, with January and February counted as the
    // 13th and 14th months of the year before.
    std::int32_t m = month + 1;
    std::int32_t y = year;
    if (month < 3) {
        m = month + 13;
        y = year - 1;
    }
    const std::int32_t a = y / 100;
    const std::int32_t centuryTerm = 15 - a + a / 4;
    // N reaches about 800,000 in 2199: it needs 32 bits.
    const std::int32_t n = static_cast<std::int32_t>(std::floor(m * 30.6001)) +
                           static_cast<std::int32_t>(std::floor(y * 365.25)) + 6 + centuryTerm;
    // The week count in single precision; the fraction is a whole number of sevenths, and
    // the 0.05 absorbs its rounding.
    const float t = static_cast<float>(static_cast<double>(n) / 7.0);
    const float fraction = t - std::floor(t);
    return static_cast<int>(std::floor(static_cast<double>(fraction * 7.0f) + 0.05)) + 1;
}

CalMonth Make_Month(int month, int year, int normalLength) {
    CalMonth m;
    m.Month_Days = (month == 2 && Is_Leap_Year(year)) ? 29 : normalLength;
    m.First_Day = First_Weekday(month, year);
    // The days after the first week row fill whole rows and one part row.
    const int after = m.Month_Days - (8 - m.First_Day);
    m.Week_Rows = after / 7 + 1 + (after % 7 != 0 ? 1 : 0);
    int day = 1;
    for (int r = 0; r < 6; ++r) {
        for (int c = 0; c < 7; ++c) {
            const bool inside = r > 0 || c >= m.First_Day - 1;
            if (inside && day <= m.Month_Days) {
                m.Day_Grid[r][c] = day;
                ++day;
            } else {
                m.Day_Grid[r][c] = 0;
            }
        }
    }
    return m;
}

MonthYear Start_Month(int month, int year) {
    MonthYear shown{month, year};
    if (shown.month < 1 || shown.month > 12) shown.month = 1;
    if (shown.year < CalFirstYear || shown.year > CalLastYear) shown.year = CalFallbackYear;
    return shown;
}
