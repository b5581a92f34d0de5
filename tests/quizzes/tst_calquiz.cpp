// What the Calendar lessons, reviews and quizzes say, without the window: the four draws about
// a month against the standard library's calendar for every month from 1583 to 2199, every
// question kind and review page with scripted draws, the lesson
// pages, and a whole quiz pinned to a seed.

#include "CalQuiz.h"
#include "Rnd.h"
#include "Routines.h"

#include <QFile>
#include <QSet>
#include <QTest>

#include <chrono>
#include <cmath>
#include <utility>

namespace {

const CalData& realData() {
    static const CalData data = loadCalData(QStringLiteral(LUMBREL_SOURCE_DIR "/content/calendar.dat"));
    return data;
}

ShownMonth shownMonth(int month, int year) {
    return {month, year, NormalMonthLengths[month - 1], Make_Month(month, year, NormalMonthLengths[month - 1])};
}

// ---------------------------------------------------------------- scripted draws

int drawLike(int n) { return static_cast<int>(std::floor(plat::Rnd() * static_cast<float>(n))); }

// Sets the shared generator so that its next draws fall as scripted: each pair {k, n} asks
// that floor(Rnd x n) be k ({0, 2}: a draw below one half). The search walks the states whose
// first draw is right and keeps the first one whose later draws are right too.
void scriptDraws(const QList<std::pair<int, int>>& draws) {
    constexpr std::uint32_t multiplier = 1664525U;
    constexpr std::uint32_t increment = 1013904223U;
    std::uint32_t inverse = multiplier;  // Newton's step doubles the right bits each time
    for (int i = 0; i < 5; ++i) inverse *= 2U - multiplier * inverse;
    const auto [k, n] = draws.first();
    const std::uint64_t firstTop = (static_cast<std::uint64_t>(k) << 24) / static_cast<std::uint64_t>(n);
    for (std::uint64_t state = firstTop << 8; state < (1ULL << 32); ++state) {
        const std::uint32_t before = (static_cast<std::uint32_t>(state) - increment) * inverse;
        plat::SetRndState(before);
        bool right = true;
        for (const auto& [want, of] : draws) {
            if (drawLike(of) != want) {
                right = false;
                break;
            }
        }
        if (right) {
            plat::SetRndState(before);
            return;
        }
    }
    QFAIL("no state gives the scripted draws");
}

// "2 5 3 7" -> {2, 5}, {3, 7}
QList<std::pair<int, int>> drawList(const QString& text) {
    const QStringList numbers = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    QList<std::pair<int, int>> draws;
    for (int i = 0; i + 1 < numbers.size(); i += 2) draws << std::pair{numbers[i].toInt(), numbers[i + 1].toInt()};
    return draws;
}

// A question as one readable row: question | answer | Soundex flag (and the upper line first).
QString row(const CalQuestion& q) {
    QString text = q.Question + QStringLiteral(" | ") + q.Right_Answer + QStringLiteral(" | ") +
                   QString::number(q.Use_Soundex);
    if (!q.Upper.isEmpty()) text.prepend(q.Upper + QStringLiteral(" / "));
    return text;
}

// A lesson page as text: "B: " or "R: " before each line, "R*: " for a centred line, "-" for a
// half line.
QStringList pageText(const QVector<LessonLine>& lines) {
    QStringList text;
    for (const LessonLine& line : lines) {
        if (line.Half_Line) {
            text << QStringLiteral("-");
            continue;
        }
        QString ink = line.Ink == LessonInk::Red ? QStringLiteral("R") : QStringLiteral("B");
        if (line.Centred) ink += QLatin1Char('*');
        text << ink + QStringLiteral(": ") + line.Text;
    }
    return text;
}

// ---------------------------------------------------------------- the standard calendar

using namespace std::chrono;

year_month ym(int month, int year) { return std::chrono::year(year) / std::chrono::month(static_cast<unsigned>(month)); }

int weekdayOf(int month, int year, int day) {
    return static_cast<int>(weekday(sys_days(ym(month, year) / std::chrono::day(static_cast<unsigned>(day)))).c_encoding());
}

int lengthOf(int month, int year) { return static_cast<int>(static_cast<unsigned>((ym(month, year) / last).day())); }

}  // namespace

class TestCalQuiz : public QObject {
    Q_OBJECT

private slots:
    void drawsAgreeWithTheStandardCalendar();
    void knownMonths_data();
    void knownMonths();
    void partsQuestions_data();
    void partsQuestions();
    void readingQuestions_data();
    void readingQuestions();
    void readingPages_data();
    void readingPages();
    void lessonPages_data();
    void lessonPages();
    void seasonsAreTheWeathers_data();
    void seasonsAreTheWeathers();
    void noQuizAsksAQuestionTwice_data();
    void noQuizAsksAQuestionTwice();
    void aQuestionAskedBeforeIsDrawnAgain_data();
    void aQuestionAskedBeforeIsDrawnAgain();
    void goldenQuiz();
};

void TestCalQuiz::drawsAgreeWithTheStandardCalendar() {
    for (int seed = 1; seed <= 40; ++seed) {
        plat::RndReset(seed);
        for (int year = CalFirstYear; year <= CalLastYear; ++year) {
            for (int month = 1; month <= 12; ++month) {
                const ShownMonth m = shownMonth(month, year);
                const int days = lengthOf(month, year);
                const QByteArray where = QStringLiteral("%1/%2 seed %3").arg(month).arg(year).arg(seed).toLatin1();

                const RandomDay d = Draw_Random_Day(m.Grid);
                QVERIFY2(d.Day >= 1 && d.Day <= days, where);
                QVERIFY2(d.Col == weekdayOf(month, year, d.Day), where);

                const WeekdayCount c = Draw_Weekday_Count(m.Grid);
                int count = 0;
                for (int day = 1; day <= days; ++day)
                    if (weekdayOf(month, year, day) == c.Col) ++count;
                QVERIFY2(c.Col >= 0 && c.Col < 7 && c.Count == count, where);

                const NthWeekday n = Draw_Nth_Weekday(m.Grid);
                QVERIFY2(n.N >= 7 && n.N <= 10, where);
                const year_month_weekday nth =
                    ym(month, year) / weekday(static_cast<unsigned>(n.Col))[static_cast<unsigned>(n.N - 6)];
                QVERIFY2(n.Day == static_cast<int>(static_cast<unsigned>(year_month_day(sys_days(nth)).day())), where);

                const PretendDay p = Draw_Pretend_Day(m.Grid, m.Normal_Length);
                QVERIFY2(p.Day >= 2 && p.Day <= m.Normal_Length - 1, where);
                QVERIFY2(p.Weekday == weekdayOf(month, year, p.Day), where);
                QVERIFY2(p.Tomorrow == weekdayOf(month, year, p.Day + 1), where);
                QVERIFY2(p.Yesterday == weekdayOf(month, year, p.Day - 1), where);
            }
        }
    }
}

void TestCalQuiz::knownMonths_data() {
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("year");
    QTest::addColumn<QString>("fact");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("expected");
    // fact: "count" of weekday value, "day" drawn at least once, "pretend" day value's
    // weekday, tomorrow and yesterday as expected*100 + tomorrow*10 + yesterday.
    QTest::newRow("September 1997 has 5 Mondays") << 9 << 1997 << "count" << 1 << 5;
    QTest::newRow("September 1997 has 5 Tuesdays") << 9 << 1997 << "count" << 2 << 5;
    QTest::newRow("September 1997 has 4 Sundays") << 9 << 1997 << "count" << 0 << 4;
    QTest::newRow("February 2024 has 5 Thursdays") << 2 << 2024 << "count" << 4 << 5;
    QTest::newRow("the 29th of February 2024 can be drawn") << 2 << 2024 << "day" << 29 << 4;
    QTest::newRow("September 6, 1997 is a pretend Saturday") << 9 << 1997 << "pretend" << 6 << 605;
    QTest::newRow("February 27, 2016 is a pretend Saturday") << 2 << 2016 << "pretend" << 27 << 605;
}

void TestCalQuiz::knownMonths() {
    QFETCH(int, month);
    QFETCH(int, year);
    QFETCH(QString, fact);
    QFETCH(int, value);
    QFETCH(int, expected);
    const ShownMonth m = shownMonth(month, year);
    plat::RndReset(7);
    for (int tries = 0; tries < 5000; ++tries) {
        if (fact == QLatin1String("count")) {
            const WeekdayCount c = Draw_Weekday_Count(m.Grid);
            if (c.Col != value) continue;
            QCOMPARE(c.Count, expected);
            return;
        }
        if (fact == QLatin1String("day")) {
            const RandomDay d = Draw_Random_Day(m.Grid);
            if (d.Day != value) continue;
            QCOMPARE(d.Col, expected);
            return;
        }
        const PretendDay p = Draw_Pretend_Day(m.Grid, m.Normal_Length);
        if (p.Day != value) continue;
        QCOMPARE(p.Weekday * 100 + p.Tomorrow * 10 + p.Yesterday, expected);
        return;
    }
    QFAIL("never drawn");
}

void TestCalQuiz::partsQuestions_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("draws");
    QTest::addColumn<QString>("expected");
    QTest::newRow("1") << 1 << "0 7" << "What is the first day of the week? | Sunday | 1";
    QTest::newRow("2") << 2 << "6 7" << "What is the seventh day of the week? | Saturday | 1";
    QTest::newRow("3") << 3 << "3 7" << "What is the fourth day of the week? | Wednesday | 1";
    QTest::newRow("4") << 4 << "0 12" << "What is the first month of the year? | January | 1";
    QTest::newRow("5") << 5 << "11 12" << "What is the twelfth month of the year? | December | 1";
    QTest::newRow("6") << 6 << "8 12" << "What is the ninth month of the year? | September | 1";
    QTest::newRow("7: before Sunday") << 7 << "0 7 0 2" << "What day comes before Sunday? | Saturday | 1";
    QTest::newRow("8: after Saturday") << 8 << "6 7 1 2" << "What day comes after Saturday? | Sunday | 1";
    QTest::newRow("9: after Wednesday") << 9 << "3 7 1 2" << "What day comes after Wednesday? | Thursday | 1";
    QTest::newRow("10: before January") << 10 << "0 12 0 2" << "What month comes before January? | December | 1";
    QTest::newRow("11: after December") << 11 << "11 12 1 2" << "What month comes after December? | January | 1";
    QTest::newRow("12: before June") << 12 << "5 12 0 2" << "What month comes before June? | May | 1";
    QTest::newRow("13") << 13 << "" << "What are Saturday and Sunday called? | weekend | 1";
    QTest::newRow("14") << 14 << "" << "What are Monday through Friday called? | weekdays | 1";
    const QStringList months{"January", "February", "March", "April", "May", "June", "July", "August",
                             "September", "October", "November", "December"};
    const QStringList counts{"31", "28", "31", "30", "31", "30", "31", "31", "30", "31", "30", "31"};
    for (int k = 1; k <= 12; ++k) {
        const QString what = k == 2 ? QStringLiteral("February (normal year)") : months[k - 1];
        QTest::addRow("%d", 14 + k) << 14 + k << ""
                                    << QStringLiteral("How many days are in %1? | %2 | 0").arg(what, counts[k - 1]);
    }
    QTest::newRow("27") << 27 << "" << "How many days are in a week? | 7 | 0";
    QTest::newRow("28") << 28 << "" << "How many days are in a year? | 365 | 0";
    QTest::newRow("29") << 29 << "" << "How many weeks are in a year? | 52 | 0";
    QTest::newRow("30") << 30 << "" << "How many months are in a year? | 12 | 0";
    QTest::newRow("31") << 31 << "" << "How many days are in a leap year? | 366 | 0";
    QTest::newRow("32") << 32 << "" << "How many days are in February in a leap year? | 29 | 0";
}

void TestCalQuiz::partsQuestions() {
    QFETCH(int, kind);
    QFETCH(QString, draws);
    QFETCH(QString, expected);
    if (!draws.isEmpty()) scriptDraws(drawList(draws));
    const std::uint32_t before = plat::RndState();
    QCOMPARE(row(Parts_Question(realData(), kind)), expected);
    // Questions without a draw leave the generator where it was.
    if (draws.isEmpty()) QCOMPARE(plat::RndState(), before);
}

void TestCalQuiz::readingQuestions_data() {
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("draws");
    QTest::addColumn<QString>("expected");
    // September 1997 starts on a Monday: rows 0 1 2 3 4 5 6 / 7 ... 13 / ... / 28 29 30.
    QTest::newRow("1") << 9 << 1997 << 1 << "" << "What month is it? | September | 1";
    QTest::newRow("2") << 9 << 1997 << 2 << "" << "What year is it? | 1997 | 0";
    QTest::newRow("3") << 9 << 1997 << 3 << "" << "How many days in this month? | 30 | 0";
    QTest::newRow("4") << 9 << 1997 << 4 << "2 5 3 7" << "What day is September 17? | Wednesday | 1";
    QTest::newRow("5: an empty cell, drawn again") << 9 << 1997 << 5 << "0 5 0 7 4 5 2 7"
                                                   << "What day is September 30? | Tuesday | 1";
    QTest::newRow("6") << 9 << 1997 << 6 << "4 5 0 7" << "What day is September 28? | Sunday | 1";
    QTest::newRow("7") << 9 << 1997 << 7 << "1 7" << "How many Mondays? | 5 | 0";
    QTest::newRow("8") << 9 << 1997 << 8 << "6 7" << "How many Saturdays? | 4 | 0";
    QTest::newRow("9") << 9 << 1997 << 9 << "1 7 0 4" << "What number is the first Monday? | 1 | 0";
    QTest::newRow("10") << 9 << 1997 << 10 << "0 7 3 4" << "What number is the fourth Sunday? | 28 | 0";
    QTest::newRow("11") << 9 << 1997 << 11 << "2 7 1 4" << "What number is the second Tuesday? | 9 | 0";
    QTest::newRow("12: a pretend Saturday")
        << 9 << 1997 << 12 << "4 28"
        << "Pretend today is September 6. / What day of the week is tomorrow? | Sunday | 1";
    QTest::newRow("13: a pretend Saturday")
        << 9 << 1997 << 13 << "4 28"
        << "Pretend today is September 6. / What day of the week was yesterday? | Friday | 1";
    QTest::newRow("13: the pretend 2nd")
        << 9 << 1997 << 13 << "0 28"
        << "Pretend today is September 2. / What day of the week was yesterday? | Monday | 1";
    QTest::newRow("February 2024: 3") << 2 << 2024 << 3 << "" << "How many days in this month? | 29 | 0";
    QTest::newRow("February 2024: 4, the 29th") << 2 << 2024 << 4 << "4 5 4 7"
                                                << "What day is February 29? | Thursday | 1";
    QTest::newRow("February 2024: 12, the 27th at most")
        << 2 << 2024 << 12 << "25 26"
        << "Pretend today is February 27. / What day of the week is tomorrow? | Wednesday | 1";
}

void TestCalQuiz::readingQuestions() {
    QFETCH(int, month);
    QFETCH(int, year);
    QFETCH(int, kind);
    QFETCH(QString, draws);
    QFETCH(QString, expected);
    if (!draws.isEmpty()) scriptDraws(drawList(draws));
    QCOMPARE(row(Reading_Question(realData(), shownMonth(month, year), kind)), expected);
}

void TestCalQuiz::readingPages_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("draws");
    QTest::addColumn<QString>("upper");
    QTest::addColumn<QString>("lower");
    QTest::newRow("1") << 1 << "" << "The month is September." << "";
    QTest::newRow("2") << 2 << "" << "The year is 1997." << "";
    QTest::newRow("3") << 3 << "" << "There are 30 days in this month." << "";
    QTest::newRow("4") << 4 << "2 5 3 7" << "September 17 is a Wednesday." << "";
    QTest::newRow("5") << 5 << "0 5 0 7 0 5 1 7" << "September 1 is a Monday." << "";
    QTest::newRow("6") << 6 << "4 5 2 7" << "September 30 is a Tuesday." << "";
    QTest::newRow("7") << 7 << "1 7" << "There are 5 Mondays." << "";
    QTest::newRow("8") << 8 << "5 7" << "There are 4 Fridays." << "";
    QTest::newRow("9") << 9 << "1 7 3 4" << "The fourth Monday is September 22." << "";
    QTest::newRow("10") << 10 << "6 7 0 4" << "The first Saturday is September 6." << "";
    QTest::newRow("11") << 11 << "3 7 2 4" << "The third Wednesday is September 17." << "";
    QTest::newRow("12") << 12 << "4 28" << "Pretend today is September 6." << "Tomorrow is a Sunday.";
    QTest::newRow("13") << 13 << "27 28" << "Pretend today is September 29." << "Yesterday was a Sunday.";
}

void TestCalQuiz::readingPages() {
    QFETCH(int, page);
    QFETCH(QString, draws);
    if (!draws.isEmpty()) scriptDraws(drawList(draws));
    const ReadingLines lines = Reading_Page(realData(), shownMonth(9, 1997), page);
    QTEST(lines.Upper, "upper");
    QTEST(lines.Lower, "lower");
}

void TestCalQuiz::lessonPages_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("1") << 1
                       << QStringList{"B: A calendar tells us things about one year.",
                                      "-",
                                      "B: A calendar is made up of months, weeks, and days.",
                                      "B: Some things to know are:",
                                      "-",
                                      "R*: 12 months in 1 year",
                                      "R*: 52 weeks in 1 year",
                                      "R*: 7 days in 1 week",
                                      "R*: 365 days in 1 year",
                                      "-",
                                      "B: Every 4 years, there is something called a leap",
                                      "B: year where an extra day is added to the calendar,",
                                      "B: except most years that end in 00, like 1900.",
                                      "B: So, in leap years, there are 366 days."};
    QTest::newRow("2") << 2
                       << QStringList{"B: There are 12 months in a year and 4 seasons.",
                                      "B: By the weather, in the northern half of the world,",
                                      "B: each season has three whole months. The year",
                                      "B: starts in the middle of winter:",
                                      "R*: January (31 days)",
                                      "R*: February (28 days, usually)",
                                      "-",
                                      "B: Then come the three months of spring:",
                                      "R*: March (31 days)",
                                      "R*: April (30 days)",
                                      "R*: May (31 days)"};
    QTest::newRow("3") << 3
                       << QStringList{"B: Next come the three months of summer:",
                                      "R*: June (30 days)",
                                      "R*: July (31 days)",
                                      "R*: August (31 days)",
                                      "-",
                                      "B: Then come the three months of fall:",
                                      "R*: September (30 days)",
                                      "R*: October (31 days)",
                                      "R*: November (30 days)",
                                      "-",
                                      "B: Winter starts again in the last month:",
                                      "R*: December (31 days)",
                                      "-",
                                      "B: After December, the year starts again with January."};
    QTest::newRow("4") << 4
                       << QStringList{"B: Did you notice that each month has a different",
                                      "B: number of days? A poem that helps you remember",
                                      "B: how many days there are in each month is:",
                                      "-",
                                      "R:        30 days has September,",
                                      "R:        April, June, and November.",
                                      "R:        All the rest have 31,",
                                      "R:        Except February, which stands alone."};
    QTest::newRow("5") << 5
                       << QStringList{"B: The reason February stands alone is that it usually",
                                      "B: has 28 days.",
                                      "-",
                                      "B: Remember the extra day added in a leap year? That",
                                      "B: day goes at the end of February. So, in a leap year,",
                                      "B: February has 29 days! February is a strange month,",
                                      "B: isn't it?"};
    QTest::newRow("6") << 6
                       << QStringList{"B: Each week has seven days. These days are:",
                                      "-",
                                      "R*: Sunday",
                                      "R*: Monday",
                                      "R*: Tuesday",
                                      "R*: Wednesday",
                                      "R*: Thursday",
                                      "R*: Friday",
                                      "R*: Saturday",
                                      "-",
                                      "B: After Saturday, Sunday comes again. Saturday and",
                                      "B: Sunday make up the weekend. The other five days ",
                                      "B: are called weekdays."};
    QTest::newRow("0: none") << 0 << QStringList();
    QTest::newRow("7: none") << 7 << QStringList();
}

void TestCalQuiz::lessonPages() {
    QFETCH(int, page);
    QTEST(pageText(Lesson_Page(realData(), page)), "lines");
}

// The lessons teach the seasons of the weather by whole months: the months listed under a line
// that names a season are that season's, and every month is in one.
void TestCalQuiz::seasonsAreTheWeathers_data() {
    QTest::addColumn<QString>("season");
    QTest::addColumn<QStringList>("months");
    QTest::newRow("winter") << "winter" << QStringList{"January", "February", "December"};
    QTest::newRow("spring") << "spring" << QStringList{"March", "April", "May"};
    QTest::newRow("summer") << "summer" << QStringList{"June", "July", "August"};
    QTest::newRow("fall") << "fall" << QStringList{"September", "October", "November"};
}

void TestCalQuiz::seasonsAreTheWeathers() {
    QFETCH(QString, season);
    QFETCH(QStringList, months);
    const QStringList seasons{"winter", "spring", "summer", "fall"};
    QStringList listed;
    for (int page = 1; page <= LessonPages; ++page) {
        QString named;  // the season the last blue line names, if it names one
        for (const LessonLine& line : Lesson_Page(realData(), page)) {
            if (line.Half_Line) continue;
            if (line.Ink == LessonInk::Blue) {
                named.clear();
                for (const QString& word : seasons)
                    if (line.Text.contains(word, Qt::CaseInsensitive)) named = word;
            } else if (named == season) {
                listed << line.Text.section(QStringLiteral(" ("), 0, 0);
            }
        }
    }
    QCOMPARE(listed, months);
}

// Whole quizzes as the window asks them, for many seeds and, in the Reading Quiz, every month
// of a year of each length of February and of each number of week rows: no question (upper
// line and question) comes twice, and every kind is asked.
void TestCalQuiz::noQuizAsksAQuestionTwice_data() {
    QTest::addColumn<bool>("reading");
    QTest::addColumn<int>("seeds");
    QTest::newRow("Parts Quiz") << false << 3000;
    QTest::newRow("Reading Quiz") << true << 150;
}

void TestCalQuiz::noQuizAsksAQuestionTwice() {
    QFETCH(bool, reading);
    QFETCH(int, seeds);
    const int kinds = reading ? ReadingQuizKinds : PartsQuizKinds;
    const QList<int> years = reading ? QList<int>{2024, 2015, 1997} : QList<int>{2024};
    const QList<int> months = reading ? QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12} : QList<int>{1};
    QVector<int> order(41);
    int quizzes = 0;
    for (int seed = 1; seed <= seeds; ++seed) {
        for (int year : years) {
            for (int month : months) {
                plat::RndReset(seed);
                Shuffle_Numbers(kinds, order);
                QStringList asked;
                QSet<QString> shown;
                for (int i = 1; i <= kinds; ++i) {
                    const CalQuestion q =
                        reading ? New_Reading_Question(realData(), shownMonth(month, year), order[i], asked)
                                : New_Parts_Question(realData(), order[i], asked);
                    const QString text = q.Upper + QStringLiteral(" / ") + q.Question;
                    QVERIFY2(!q.Question.isEmpty(), qPrintable(QString::number(order[i])));
                    QVERIFY2(!shown.contains(text), qPrintable(QStringLiteral("seed %1, %2/%3, question %4: %5 again")
                                                                   .arg(seed)
                                                                   .arg(month)
                                                                   .arg(year)
                                                                   .arg(i)
                                                                   .arg(text)));
                    shown << text;
                }
                QCOMPARE(asked.size(), kinds);
                ++quizzes;
            }
        }
    }
    QCOMPARE(quizzes, seeds * static_cast<int>(years.size() * months.size()));
}

// A draw that gives a question the quiz has asked is made again with the generator's next
// numbers, until it gives a new one; a question not asked before is kept at the first draw.
void TestCalQuiz::aQuestionAskedBeforeIsDrawnAgain_data() {
    QTest::addColumn<bool>("reading");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QString>("draws");
    QTest::addColumn<QString>("expected");
    const QString monday = QStringLiteral("\nWhat is the second day of the week?");
    QTest::newRow("parts: the second day again, then the fifth")
        << false << 2 << QStringList{monday} << "1 7 4 7" << "What is the fifth day of the week? | Thursday | 1";
    QTest::newRow("parts: twice again")
        << false << 3 << QStringList{monday, QStringLiteral("\nWhat is the fifth day of the week?")} << "1 7 4 7 0 7"
        << "What is the first day of the week? | Sunday | 1";
    QTest::newRow("parts: not asked, kept")
        << false << 3 << QStringList{monday} << "4 7" << "What is the fifth day of the week? | Thursday | 1";
    QTest::newRow("parts: before or after drawn again too")
        << false << 8 << QStringList{QStringLiteral("\nWhat day comes before Sunday?")} << "0 7 0 2 0 7 1 2"
        << "What day comes after Sunday? | Monday | 1";
    // September 1997: the 17th is a Wednesday, the 18th a Thursday.
    QTest::newRow("reading: September 17 again, then the 18th")
        << true << 5 << QStringList{QStringLiteral("\nWhat day is September 17?")} << "2 5 3 7 2 5 4 7"
        << "What day is September 18? | Thursday | 1";
    QTest::newRow("reading: the same weekday count")
        << true << 8 << QStringList{QStringLiteral("\nHow many Mondays?")} << "1 7 1 7 6 7"
        << "How many Saturdays? | 4 | 0";
    QTest::newRow("reading: tomorrow after yesterday on the same day is new")
        << true << 12
        << QStringList{QStringLiteral("Pretend today is September 6.\nWhat day of the week was yesterday?")} << "4 28"
        << "Pretend today is September 6. / What day of the week is tomorrow? | Sunday | 1";
    // Asked for once more (a quiz never does), a kind without draws gives its one question.
    QTest::newRow("parts: a kind without draws")
        << false << 13 << QStringList{QStringLiteral("\nWhat are Saturday and Sunday called?")} << ""
        << "What are Saturday and Sunday called? | weekend | 1";
    QTest::newRow("reading: a kind without draws")
        << true << 2 << QStringList{QStringLiteral("\nWhat year is it?")} << "" << "What year is it? | 1997 | 0";
}

void TestCalQuiz::aQuestionAskedBeforeIsDrawnAgain() {
    QFETCH(bool, reading);
    QFETCH(int, kind);
    QFETCH(QStringList, before);
    QFETCH(QString, draws);
    const QList<std::pair<int, int>> script = drawList(draws);
    if (!script.isEmpty()) scriptDraws(script);
    // Where the generator stands after the scripted draws and no more.
    const std::uint32_t start = plat::RndState();
    for (const auto& [value, of] : script) drawLike(of);
    const std::uint32_t afterScript = plat::RndState();
    plat::SetRndState(start);

    QStringList asked = before;
    const CalQuestion q = reading ? New_Reading_Question(realData(), shownMonth(9, 1997), kind, asked)
                                  : New_Parts_Question(realData(), kind, asked);
    QTEST(row(q), "expected");
    QCOMPARE(asked.size(), before.size() + 1);
    QCOMPARE(asked.last(), q.Upper + QLatin1Char('\n') + q.Question);
    QCOMPARE(plat::RndState(), afterScript);
}

// A whole Parts Quiz and a whole Reading Quiz on September 1997, in the order the window asks
// them: the shuffle first, then each question's draws.
void TestCalQuiz::goldenQuiz() {
    QFile fixture(QStringLiteral(LUMBREL_SOURCE_DIR "/tests/quizzes/fixtures/cal_golden.txt"));
    QVERIFY(fixture.open(QIODevice::ReadOnly | QIODevice::Text));
    const QStringList expected = QString::fromUtf8(fixture.readAll()).trimmed().split(QLatin1Char('\n'));
    QStringList asked;
    QVector<int> order(41);
    plat::RndReset(2026);
    Shuffle_Numbers(PartsQuizKinds, order);
    asked << QStringLiteral("Calendar Parts Quiz");
    QStringList before;
    for (int i = 1; i <= PartsQuizKinds; ++i)
        asked << QString::number(order[i]) + QStringLiteral(": ") +
                     row(New_Parts_Question(realData(), order[i], before));
    plat::RndReset(2026);
    Shuffle_Numbers(ReadingQuizKinds, order);
    asked << QStringLiteral("Calendar Reading Quiz, September 1997");
    before.clear();
    for (int i = 1; i <= ReadingQuizKinds; ++i)
        asked << QString::number(order[i]) + QStringLiteral(": ") +
                     row(New_Reading_Question(realData(), shownMonth(9, 1997), order[i], before));
    if (asked != expected) qWarning().noquote() << asked.join(QLatin1Char('\n'));
    QCOMPARE(asked, expected);
}

QTEST_APPLESS_MAIN(TestCalQuiz)
#include "tst_calquiz.moc"
