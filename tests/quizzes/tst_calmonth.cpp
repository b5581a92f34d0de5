// The Calendar month model without its window: every month from January 1583 to December
// 2199 against the standard library's calendar, the months the activity is known by, and the
// month the window opens on.

#include "CalData.h"
#include "CalMonth.h"

#include <QTest>

#include <chrono>

namespace {

int normalLength(int month) { return NormalMonthLengths[month - 1]; }

// The rows of the day grid as text, "0 1 2 3 4 5 6" for a row.
QStringList gridRows(const CalMonth& m) {
    QStringList rows;
    for (const auto& row : m.Day_Grid) {
        QStringList cells;
        for (int day : row) cells << QString::number(day);
        rows << cells.join(QLatin1Char(' '));
    }
    return rows;
}

}  // namespace

class TestCalMonth : public QObject {
    Q_OBJECT

private slots:
    void everyMonthAgreesWithTheStandardCalendar();
    void knownMonths_data();
    void knownMonths();
    void startMonthFromToday_data();
    void startMonthFromToday();
};

void TestCalMonth::everyMonthAgreesWithTheStandardCalendar() {
    using namespace std::chrono;
    for (int year = CalFirstYear; year <= CalLastYear; ++year) {
        for (int month = 1; month <= 12; ++month) {
            const CalMonth m = Make_Month(month, year, normalLength(month));
            const auto ym = std::chrono::year(year) / std::chrono::month(static_cast<unsigned>(month));
            const int days = static_cast<int>(static_cast<unsigned>((ym / last).day()));
            const int firstDay = static_cast<int>(weekday(sys_days(ym / 1)).c_encoding()) + 1;
            const QByteArray where = QStringLiteral("%1/%2").arg(month).arg(year).toLatin1();
            QVERIFY2(m.Month_Days == days, where);
            QVERIFY2(m.First_Day == firstDay, where);
            // The rows a wall calendar needs: the cells before the 1st and the days, in weeks.
            QVERIFY2(m.Week_Rows == (firstDay - 1 + days + 6) / 7, where);

            // Every day once, in its weekday column; 0 in every other cell.
            int expected = 1;
            for (int r = 0; r < 6; ++r) {
                for (int c = 0; c < 7; ++c) {
                    const int cell = m.Day_Grid[r][c];
                    if (r * 7 + c < firstDay - 1 || expected > days) {
                        QVERIFY2(cell == 0, where);
                        continue;
                    }
                    QVERIFY2(cell == expected, where);
                    const auto date = sys_days(ym / std::chrono::day(static_cast<unsigned>(expected)));
                    QVERIFY2(static_cast<int>(weekday(date).c_encoding()) == c, where);
                    QVERIFY2(r < m.Week_Rows, where);
                    ++expected;
                }
            }
            QVERIFY2(expected == days + 1, where);
        }
    }
}

void TestCalMonth::knownMonths_data() {
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("firstDay");
    QTest::addColumn<int>("days");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("pictureHeight");
    QTest::addColumn<QStringList>("grid");
    QTest::newRow("September 1997 from a Monday")
        << 9 << 1997 << 2 << 30 << 5 << 4214
        << QStringList{"0 1 2 3 4 5 6",        "7 8 9 10 11 12 13",    "14 15 16 17 18 19 20",
                       "21 22 23 24 25 26 27", "28 29 30 0 0 0 0",     "0 0 0 0 0 0 0"};
    QTest::newRow("February 2015 fills four rows")
        << 2 << 2015 << 1 << 28 << 4 << 3612
        << QStringList{"1 2 3 4 5 6 7",        "8 9 10 11 12 13 14", "15 16 17 18 19 20 21",
                       "22 23 24 25 26 27 28", "0 0 0 0 0 0 0",      "0 0 0 0 0 0 0"};
    QTest::newRow("February 2024, a leap year")
        << 2 << 2024 << 5 << 29 << 5 << 4214
        << QStringList{"0 0 0 0 1 2 3",        "4 5 6 7 8 9 10",   "11 12 13 14 15 16 17",
                       "18 19 20 21 22 23 24", "25 26 27 28 29 0 0", "0 0 0 0 0 0 0"};
    QTest::newRow("January 2000 from a Saturday")
        << 1 << 2000 << 7 << 31 << 6 << 4816
        << QStringList{"0 0 0 0 0 0 1",        "2 3 4 5 6 7 8",        "9 10 11 12 13 14 15",
                       "16 17 18 19 20 21 22", "23 24 25 26 27 28 29", "30 31 0 0 0 0 0"};
    QTest::newRow("August 2015 from a Saturday")
        << 8 << 2015 << 7 << 31 << 6 << 4816
        << QStringList{"0 0 0 0 0 0 1",        "2 3 4 5 6 7 8",        "9 10 11 12 13 14 15",
                       "16 17 18 19 20 21 22", "23 24 25 26 27 28 29", "30 31 0 0 0 0 0"};
    QTest::newRow("February 1900, not a leap year")
        << 2 << 1900 << 5 << 28 << 5 << 4214
        << QStringList{"0 0 0 0 1 2 3",        "4 5 6 7 8 9 10",  "11 12 13 14 15 16 17",
                       "18 19 20 21 22 23 24", "25 26 27 28 0 0 0", "0 0 0 0 0 0 0"};
    QTest::newRow("March 1900, the day after February's Wednesday")
        << 3 << 1900 << 5 << 31 << 5 << 4214
        << QStringList{"0 0 0 0 1 2 3",        "4 5 6 7 8 9 10",     "11 12 13 14 15 16 17",
                       "18 19 20 21 22 23 24", "25 26 27 28 29 30 31", "0 0 0 0 0 0 0"};
    QTest::newRow("January 1583, the first month shown")
        << 1 << 1583 << 7 << 31 << 6 << 4816
        << QStringList{"0 0 0 0 0 0 1",        "2 3 4 5 6 7 8",        "9 10 11 12 13 14 15",
                       "16 17 18 19 20 21 22", "23 24 25 26 27 28 29", "30 31 0 0 0 0 0"};
    QTest::newRow("January 1800 from a Wednesday")
        << 1 << 1800 << 4 << 31 << 5 << 4214
        << QStringList{"0 0 0 1 2 3 4",        "5 6 7 8 9 10 11",      "12 13 14 15 16 17 18",
                       "19 20 21 22 23 24 25", "26 27 28 29 30 31 0", "0 0 0 0 0 0 0"};
    QTest::newRow("March 2100 from a Monday")
        << 3 << 2100 << 2 << 31 << 5 << 4214
        << QStringList{"0 1 2 3 4 5 6",        "7 8 9 10 11 12 13",  "14 15 16 17 18 19 20",
                       "21 22 23 24 25 26 27", "28 29 30 31 0 0 0", "0 0 0 0 0 0 0"};
    QTest::newRow("December 2199, the last month shown")
        << 12 << 2199 << 1 << 31 << 5 << 4214
        << QStringList{"1 2 3 4 5 6 7",        "8 9 10 11 12 13 14", "15 16 17 18 19 20 21",
                       "22 23 24 25 26 27 28", "29 30 31 0 0 0 0",  "0 0 0 0 0 0 0"};
}

void TestCalMonth::knownMonths() {
    QFETCH(int, month);
    QFETCH(int, year);
    QFETCH(int, firstDay);
    QFETCH(int, days);
    QFETCH(int, rows);
    QFETCH(int, pictureHeight);
    QFETCH(QStringList, grid);
    const CalMonth m = Make_Month(month, year, normalLength(month));
    QCOMPARE(m.First_Day, firstDay);
    QCOMPARE(m.Month_Days, days);
    QCOMPARE(m.Week_Rows, rows);
    // A title row, a weekday row and the week rows, 602 twips each.
    QCOMPARE((m.Week_Rows + 2) * 602, pictureHeight);
    QCOMPARE(gridRows(m), grid);
}

void TestCalMonth::startMonthFromToday_data() {
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("shownMonth");
    QTest::addColumn<int>("shownYear");
    QTest::newRow("today") << 12 << 2026 << 12 << 2026;
    QTest::newRow("first year") << 1 << 1583 << 1 << 1583;
    QTest::newRow("last year") << 12 << 2199 << 12 << 2199;
    QTest::newRow("after the last year") << 3 << 2200 << 3 << 1997;
    QTest::newRow("before the first year") << 7 << 1500 << 7 << 1997;
    QTest::newRow("a month out of range") << 0 << 2026 << 1 << 2026;
    QTest::newRow("a month past December") << 13 << 2026 << 1 << 2026;
}

void TestCalMonth::startMonthFromToday() {
    QFETCH(int, month);
    QFETCH(int, year);
    QFETCH(int, shownMonth);
    QFETCH(int, shownYear);
    const MonthYear shown = Start_Month(month, year);
    QCOMPARE(shown.month, shownMonth);
    QCOMPARE(shown.year, shownYear);
}

QTEST_MAIN(TestCalMonth)
#include "tst_calmonth.moc"
