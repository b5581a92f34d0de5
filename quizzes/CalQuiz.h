#pragma once
// What the Calendar lessons, reviews and quizzes say, apart from the window: the six lesson
// pages of Calendar Parts, the 32 kinds of Parts Quiz question, the 13 pages of Calendar
// Reading and the 13 kinds of Reading Quiz question, the four draws about a month that the
// reading pages and questions are made of, and the judging of a typed answer.
//
// Every draw comes from the shared generator, in the order written below; the window shows
// and judges what these functions return, so a seed gives the same quiz here and on screen.

#include "CalData.h"
#include "CalMonth.h"

#include <QString>
#include <QStringList>
#include <QVector>

constexpr int LessonPages = 6;
constexpr int PartsQuizKinds = 32;
constexpr int ReadingPages = 13;
constexpr int ReadingQuizKinds = 13;
// The wrong tries after which the answer is shown and the box locked.
constexpr int CalTries = 3;

// ---------------------------------------------------------------- lesson pages

enum class LessonInk { Blue, Red };

// One step of a lesson page: a line of text, or half a line of space.
struct LessonLine {
    bool Half_Line = false;
    QString Text;
    LessonInk Ink = LessonInk::Blue;
    bool Centred = false;
};

// The lines of lesson page 1 to 6, in order; no lines for any other page.
QVector<LessonLine> Lesson_Page(const CalData& data, int page);

// ---------------------------------------------------------------- questions

struct CalQuestion {
    QString Upper;     // the line above the question (the pretend day), or empty
    QString Question;  // the question itself
    QString Right_Answer;
    int Use_Soundex = 0;  // 1: a misspelt answer with the same Soundex code is right too
};

// Parts Quiz question of kind 1 to 32 (draws for kinds 1 to 12). The window shows it on the
// second line of its question box.
CalQuestion Parts_Question(const CalData& data, int kind);

// Every answer a question asks for in words: the month names, the weekday names, "weekend"
// and "weekdays".
QStringList Cal_Answers(const CalData& data);

// A typed answer is right when it is Right_Answer, written with other capitals or blanks;
// where Use_Soundex is 1 also when it is a misspelling of it and of none of the others
// (TypedAnswer.h).
bool Typed_Right(const QString& typed, const CalQuestion& question, const QStringList& others);

// ---------------------------------------------------------------- the shown month

// The month the reading review and quiz are about: its name and year, its normal length from
// calendar.dat, and the drawing's values (length, first weekday, week rows, day grid).
struct ShownMonth {
    int Month = 1;
    int Year = CalFallbackYear;
    int Normal_Length = 31;
    CalMonth Grid;
};

// A real day of the month, drawn cell by cell (row, then column) until a cell holds a day.
struct RandomDay {
    int Day = 0;
    int Col = 0;  // its weekday, 0 Sunday
};
RandomDay Draw_Random_Day(const CalMonth& month);

// How many times a drawn weekday occurs in the month.
struct WeekdayCount {
    int Col = 0;
    int Count = 0;
};
WeekdayCount Draw_Weekday_Count(const CalMonth& month);

// The first to fourth time a drawn weekday occurs: N is the index of its ordinal word in
// Cal_Word (7 the first ... 10 the fourth); Day its date.
struct NthWeekday {
    int Col = 0;
    int N = 7;
    int Day = 0;
};
NthWeekday Draw_Nth_Weekday(const CalMonth& month);

// A day from 2 to the month's normal length minus 1 (February: 27, in leap years too) and
// the weekdays (0 Sunday) of that day, the day after and the day before.
struct PretendDay {
    int Day = 2;
    int Weekday = 0;
    int Tomorrow = 0;
    int Yesterday = 0;
};
PretendDay Draw_Pretend_Day(const CalMonth& month, int normalLength);

// The upper and lower lines of review page 1 to 13 (pages 4 to 13 draw anew at every call).
struct ReadingLines {
    QString Upper;
    QString Lower;
};
ReadingLines Reading_Page(const CalData& data, const ShownMonth& shown, int page);

// Reading Quiz question of kind 1 to 13 (draws for kinds 4 to 13).
CalQuestion Reading_Question(const CalData& data, const ShownMonth& shown, int kind);

// ---------------------------------------------------------------- a whole quiz

// A quiz asks no question twice. These make the kind's draws again, in the same order, while
// they give a question the quiz has asked already (the same upper line and question), and add
// the new one to those asked. Each kind that draws shares its draws with at most two other
// kinds of a quiz and has at least seven questions to give, so a new one always turns up; the
// kinds that draw nothing are asked once a quiz.
CalQuestion New_Parts_Question(const CalData& data, int kind, QStringList& asked);
CalQuestion New_Reading_Question(const CalData& data, const ShownMonth& shown, int kind, QStringList& asked);
