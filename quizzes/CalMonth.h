#pragma once
// The month the Calendar window shows, apart from the window: how many days it has, the
// weekday of its 1st, how many week rows it needs, and the day grid the reading review and
// quiz take their facts from. The window draws the month from these values and the printout
// prints it from them.

#include <array>

// The years the window can show.
constexpr int CalFirstYear = 1583;
constexpr int CalLastYear = 2199;
// The year shown when today's year lies outside CalFirstYear to CalLastYear.
constexpr int CalFallbackYear = 1997;

struct CalMonth {
    int Month_Days = 0;  // 28 to 31
    int First_Day = 0;   // weekday of the 1st: 1 Sunday ... 7 Saturday
    int Week_Rows = 0;   // 4 to 6
    // Day_Grid[r][c]: the day in week row r (0 = the row of the 1st) and weekday column c
    // (0 = Sunday); 0 for a cell outside the month.
    std::array<std::array<int, 7>, 6> Day_Grid{};
};

// Gregorian leap years: every fourth year, but not the hundredth unless it is the 400th.
bool Is_Leap_Year(int year);

// The weekday of the 1st of the month, 1 Sunday to 7 Saturday.
int First_Weekday(int month, int year);

// The month of the year, from the normal length of the month (February 28).
CalMonth Make_Month(int month, int year, int normalLength);

// The month and year shown when the window opens on the given day: a month outside 1 to 12
// becomes 1, a year outside CalFirstYear to CalLastYear becomes CalFallbackYear.
struct MonthYear {
    int month = 1;
    int year = CalFallbackYear;
};
MonthYear Start_Month(int month, int year);
