#include "CalQuiz.h"

#include "Format.h"
#include "Rnd.h"
#include "Routines.h"
#include "TypedAnswer.h"

#include <QStringBuilder>

#include <cmath>
#include <cstdint>

namespace {

// The answers of the two questions about the kinds of days.
const QString Weekend = QStringLiteral("weekend");
const QString Weekdays = QStringLiteral("weekdays");

// floor(Rnd x n): a whole number from 0 to n - 1.
int draw(int n) { return static_cast<int>(std::floor(plat::Rnd() * static_cast<float>(n))); }

// A day joined to a month name takes a blank before its digits: "September 16".
QString withBlank(int number) { return QLatin1Char(' ') + QString::number(number); }

// ---------------------------------------------------------------- lesson pages

class Page {
public:
    Page& ink(LessonInk ink, bool centred = false) {
        ink_ = ink;
        centred_ = centred;
        return *this;
    }
    Page& half() {
        LessonLine line;
        line.Half_Line = true;
        line.Ink = ink_;
        lines_ << line;
        return *this;
    }
    Page& lines(const QStringList& texts) {
        for (const QString& text : texts) lines_ << LessonLine{false, text, ink_, centred_};
        return *this;
    }
    QVector<LessonLine> done() const { return lines_; }

private:
    QVector<LessonLine> lines_;
    LessonInk ink_ = LessonInk::Blue;
    bool centred_ = false;
};

// "January (31 days)"; February is the month of leap years.
QString monthLine(const CalData& data, int month) {
    if (month == 2) return QStringLiteral("February (28 days, usually)");
    return data.Cal_Name[month] % QStringLiteral(" (") % plat::Format(data.Cal_Count[month], QStringLiteral("##")) %
           QStringLiteral(" days)");
}

// The month lines from first to last.
QStringList monthLines(const CalData& data, int first, int last) {
    QStringList lines;
    for (int month = first; month <= last; ++month) lines << monthLine(data, month);
    return lines;
}

// ---------------------------------------------------------------- questions

CalQuestion question(const QString& text, const QString& answer, int useSoundex, const QString& upper = QString()) {
    return CalQuestion{upper, text, answer, useSoundex};
}

// The second draw of the before-or-after questions: the word, and the step to take.
struct Neighbour {
    QString word;
    int step;
};
Neighbour beforeOrAfter() {
    if (plat::Rnd() < 0.5F) return {QStringLiteral(" before "), -1};
    return {QStringLiteral(" after "), 1};
}

int wrap(int value, int count) { return (value + count) % count; }

// A question as the child meets it: its upper line and the question itself.
QString asShown(const CalQuestion& question) { return question.Upper + QLatin1Char('\n') + question.Question; }

// The first question the draws give that the quiz has not asked. A kind that draws nothing
// gives its one question however often it is asked for.
template <typename Draw>
CalQuestion notAskedYet(QStringList& asked, Draw draw) {
    CalQuestion question;
    bool drew = false;
    do {
        const std::uint32_t before = plat::RndState();
        question = draw();
        drew = plat::RndState() != before;
    } while (drew && asked.contains(asShown(question)));
    asked << asShown(question);
    return question;
}

QString pretendLine(const CalData& data, const ShownMonth& shown, const PretendDay& pretend) {
    return QStringLiteral("Pretend today is ") % data.Cal_Name[shown.Month] % withBlank(pretend.Day) %
           QLatin1Char('.');
}

}  // namespace

QVector<LessonLine> Lesson_Page(const CalData& data, int page) {
    using enum LessonInk;
    Page p;
    switch (page) {
        case 1:
            p.ink(Blue).lines({QStringLiteral("A calendar tells us things about one year.")}).half();
            p.lines({QStringLiteral("A calendar is made up of months, weeks, and days."),
                     QStringLiteral("Some things to know are:")})
                .half();
            p.ink(Red, true)
                .lines({QStringLiteral("12 months in 1 year"), QStringLiteral("52 weeks in 1 year"),
                        QStringLiteral("7 days in 1 week"), QStringLiteral("365 days in 1 year")})
                .half();
            p.ink(Blue).lines({QStringLiteral("Every 4 years, there is something called a leap"),
                               QStringLiteral("year where an extra day is added to the calendar,"),
                               QStringLiteral("except most years that end in 00, like 1900."),
                               QStringLiteral("So, in leap years, there are 366 days.")});
            break;
        // The seasons of the weather in the northern half of the world, three whole months
        // each: winter December to February, spring March to May, summer June to August, fall
        // September to November.
        case 2:
            p.ink(Blue).lines({QStringLiteral("There are 12 months in a year and 4 seasons."),
                               QStringLiteral("By the weather, in the northern half of the world,"),
                               QStringLiteral("each season has three whole months. The year"),
                               QStringLiteral("starts in the middle of winter:")});
            p.ink(Red, true).lines(monthLines(data, 1, 2)).half();
            p.ink(Blue).lines({QStringLiteral("Then come the three months of spring:")});
            p.ink(Red, true).lines(monthLines(data, 3, 5));
            break;
        case 3:
            p.ink(Blue).lines({QStringLiteral("Next come the three months of summer:")});
            p.ink(Red, true).lines(monthLines(data, 6, 8)).half();
            p.ink(Blue).lines({QStringLiteral("Then come the three months of fall:")});
            p.ink(Red, true).lines(monthLines(data, 9, 11)).half();
            p.ink(Blue).lines({QStringLiteral("Winter starts again in the last month:")});
            p.ink(Red, true).lines(monthLines(data, 12, 12)).half();
            p.ink(Blue).lines({QStringLiteral("After December, the year starts again with January.")});
            break;
        case 4:
            p.ink(Blue)
                .lines({QStringLiteral("Did you notice that each month has a different"),
                        QStringLiteral("number of days? A poem that helps you remember"),
                        QStringLiteral("how many days there are in each month is:")})
                .half();
            p.ink(Red).lines({QStringLiteral("       30 days has September,"),
                              QStringLiteral("       April, June, and November."),
                              QStringLiteral("       All the rest have 31,"),
                              QStringLiteral("       Except February, which stands alone.")});
            break;
        case 5:
            p.ink(Blue)
                .lines({QStringLiteral("The reason February stands alone is that it usually"),
                        QStringLiteral("has 28 days.")})
                .half();
            p.lines({QStringLiteral("Remember the extra day added in a leap year? That"),
                     QStringLiteral("day goes at the end of February. So, in a leap year,"),
                     QStringLiteral("February has 29 days! February is a strange month,"), QStringLiteral("isn't it?")});
            break;
        case 6: {
            p.ink(Blue).lines({QStringLiteral("Each week has seven days. These days are:")}).half();
            QStringList days;
            for (int i = 19; i <= 25; ++i) days << data.Cal_Name[i];
            p.ink(Red, true).lines(days);
            p.ink(Blue).half();
            p.lines({QStringLiteral("After Saturday, Sunday comes again. Saturday and"),
                     QStringLiteral("Sunday make up the weekend. The other five days "),
                     QStringLiteral("are called weekdays.")});
            break;
        }
        default: break;
    }
    return p.done();
}

CalQuestion Parts_Question(const CalData& data, int kind) {
    if (kind >= 1 && kind <= 3) {
        const int r = draw(7);
        return question(QStringLiteral("What is the ") % data.Cal_Word[r + 7] % QStringLiteral(" day of the week?"),
                        data.Cal_Word[r], 1);
    }
    if (kind >= 4 && kind <= 6) {
        const int r = draw(12);
        return question(QStringLiteral("What is the ") % data.Cal_Word[r + 7] % QStringLiteral(" month of the year?"),
                        data.Cal_Name[r + 1], 1);
    }
    if (kind >= 7 && kind <= 9) {
        const int r = draw(7);
        const Neighbour n = beforeOrAfter();
        return question(QStringLiteral("What day comes") % n.word % data.Cal_Word[r] % QLatin1Char('?'),
                        data.Cal_Word[wrap(r + n.step, 7)], 1);
    }
    if (kind >= 10 && kind <= 12) {
        const int r = draw(12);
        const Neighbour n = beforeOrAfter();
        return question(QStringLiteral("What month comes") % n.word % data.Cal_Name[r + 1] % QLatin1Char('?'),
                        data.Cal_Name[wrap(r + n.step, 12) + 1], 1);
    }
    if (kind == 13) return question(QStringLiteral("What are Saturday and Sunday called?"), Weekend, 1);
    if (kind == 14)
        return question(QStringLiteral("What are Monday through Friday called?"), Weekdays, 1);
    if (kind >= 15 && kind <= PartsQuizKinds) {
        const int k = kind - 14;
        const QString what = k == 2 ? QStringLiteral("February (normal year)?") : data.Cal_Name[k] + QLatin1Char('?');
        return question(QStringLiteral("How many ") % data.Cal_Unit[k] % QStringLiteral(" are in ") % what,
                        plat::Format(data.Cal_Count[k], QStringLiteral("###")), 0);
    }
    return {};
}

QStringList Cal_Answers(const CalData& data) {
    QStringList answers;
    for (int month = 1; month <= 12; ++month) answers << data.Cal_Name[month];
    for (int day = 0; day <= 6; ++day) answers << data.Cal_Word[day];
    return answers << Weekend << Weekdays;
}

bool Typed_Right(const QString& typed, const CalQuestion& question, const QStringList& others) {
    return Typed_Answer_Right(typed, {question.Right_Answer}, others, question.Use_Soundex == 1);
}

// ---------------------------------------------------------------- the four draws

RandomDay Draw_Random_Day(const CalMonth& month) {
    // Every week row holds at least one day, so a day turns up after a few draws.
    int row = 0;
    int col = 0;
    do {
        row = draw(month.Week_Rows);
        col = draw(7);
    } while (month.Day_Grid[row][col] == 0);
    return {month.Day_Grid[row][col], col};
}

WeekdayCount Draw_Weekday_Count(const CalMonth& month) {
    WeekdayCount found;
    found.Col = draw(7);
    for (int i = 0; i < month.Week_Rows; ++i)
        if (month.Day_Grid[i][found.Col] != 0) ++found.Count;
    return found;
}

NthWeekday Draw_Nth_Weekday(const CalMonth& month) {
    NthWeekday found;
    found.Col = draw(7);
    found.N = draw(4) + 7;
    // Every weekday occurs at least four times in a month, so the cell is always found.
    int seen = 0;
    for (int i = 0; i < month.Week_Rows; ++i) {
        if (month.Day_Grid[i][found.Col] == 0) continue;
        if (++seen == found.N - 6) {
            found.Day = month.Day_Grid[i][found.Col];
            break;
        }
    }
    return found;
}

PretendDay Draw_Pretend_Day(const CalMonth& month, int normalLength) {
    PretendDay found;
    found.Day = draw(normalLength - 2) + 2;
    found.Weekday = (month.First_Day - 1 + found.Day - 1) % 7;
    found.Tomorrow = wrap(found.Weekday + 1, 7);
    found.Yesterday = wrap(found.Weekday - 1, 7);
    return found;
}

// ---------------------------------------------------------------- reading

ReadingLines Reading_Page(const CalData& data, const ShownMonth& shown, int page) {
    const QString& monthName = data.Cal_Name[shown.Month];
    switch (page) {
        case 1: return {QStringLiteral("The month is ") % monthName % QLatin1Char('.'), QString()};
        case 2:
            return {QStringLiteral("The year is ") % plat::Format(shown.Year, QStringLiteral("####")) % QLatin1Char('.'),
                    QString()};
        case 3:
            return {QStringLiteral("There are ") % plat::Format(shown.Grid.Month_Days, QStringLiteral("##")) %
                        QStringLiteral(" days in this month."),
                    QString()};
        case 4:
        case 5:
        case 6: {
            const RandomDay d = Draw_Random_Day(shown.Grid);
            return {monthName % withBlank(d.Day) % QStringLiteral(" is a ") % data.Cal_Word[d.Col] % QLatin1Char('.'),
                    QString()};
        }
        case 7:
        case 8: {
            const WeekdayCount c = Draw_Weekday_Count(shown.Grid);
            return {QStringLiteral("There are ") % plat::Format(c.Count, QStringLiteral("#")) % QLatin1Char(' ') %
                        data.Cal_Word[c.Col] % QStringLiteral("s."),
                    QString()};
        }
        case 9:
        case 10:
        case 11: {
            const NthWeekday n = Draw_Nth_Weekday(shown.Grid);
            return {QStringLiteral("The ") % data.Cal_Word[n.N] % QLatin1Char(' ') % data.Cal_Word[n.Col] %
                        QStringLiteral(" is ") % monthName % QLatin1Char(' ') %
                        plat::Format(n.Day, QStringLiteral("##")) % QLatin1Char('.'),
                    QString()};
        }
        case 12: {
            const PretendDay p = Draw_Pretend_Day(shown.Grid, shown.Normal_Length);
            return {pretendLine(data, shown, p),
                    QStringLiteral("Tomorrow is a ") % data.Cal_Word[p.Tomorrow] % QLatin1Char('.')};
        }
        case 13: {
            const PretendDay p = Draw_Pretend_Day(shown.Grid, shown.Normal_Length);
            return {pretendLine(data, shown, p),
                    QStringLiteral("Yesterday was a ") % data.Cal_Word[p.Yesterday] % QLatin1Char('.')};
        }
        default: return {};
    }
}

CalQuestion Reading_Question(const CalData& data, const ShownMonth& shown, int kind) {
    const QString& monthName = data.Cal_Name[shown.Month];
    switch (kind) {
        case 1: return question(QStringLiteral("What month is it?"), monthName, 1);
        case 2: return question(QStringLiteral("What year is it?"), plat::Format(shown.Year, QStringLiteral("####")), 0);
        case 3:
            return question(QStringLiteral("How many days in this month?"),
                            plat::Format(shown.Grid.Month_Days, QStringLiteral("##")), 0);
        case 4:
        case 5:
        case 6: {
            const RandomDay d = Draw_Random_Day(shown.Grid);
            return question(QStringLiteral("What day is ") % monthName % withBlank(d.Day) % QLatin1Char('?'),
                            data.Cal_Word[d.Col], 1);
        }
        case 7:
        case 8: {
            const WeekdayCount c = Draw_Weekday_Count(shown.Grid);
            return question(QStringLiteral("How many ") % data.Cal_Word[c.Col] % QStringLiteral("s?"),
                            plat::Format(c.Count, QStringLiteral("#")), 0);
        }
        case 9:
        case 10:
        case 11: {
            const NthWeekday n = Draw_Nth_Weekday(shown.Grid);
            return question(QStringLiteral("What number is the ") % data.Cal_Word[n.N] % QLatin1Char(' ') %
                                data.Cal_Word[n.Col] % QLatin1Char('?'),
                            plat::Format(n.Day, QStringLiteral("##")), 0);
        }
        case 12: {
            const PretendDay p = Draw_Pretend_Day(shown.Grid, shown.Normal_Length);
            return question(QStringLiteral("What day of the week is tomorrow?"), data.Cal_Word[p.Tomorrow], 1,
                            pretendLine(data, shown, p));
        }
        case 13: {
            const PretendDay p = Draw_Pretend_Day(shown.Grid, shown.Normal_Length);
            return question(QStringLiteral("What day of the week was yesterday?"), data.Cal_Word[p.Yesterday], 1,
                            pretendLine(data, shown, p));
        }
        default: return {};
    }
}

CalQuestion New_Parts_Question(const CalData& data, int kind, QStringList& asked) {
    return notAskedYet(asked, [&] { return Parts_Question(data, kind); });
}

CalQuestion New_Reading_Question(const CalData& data, const ShownMonth& shown, int kind, QStringList& asked) {
    return notAskedYet(asked, [&] { return Reading_Question(data, shown, kind); });
}
