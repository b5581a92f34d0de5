// calendar.dat: the program's own file holds the months, periods, weekdays and ordinal words
// the lessons and quizzes read, and every kind of broken file is refused with a description
// that names the file and the record.

#include "CalData.h"
#include "RuntimeError.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

QString sourcePath(const QString& relative) { return QStringLiteral(LUMBREL_SOURCE_DIR "/") + relative; }

QByteArray contentBytes() {
    QFile file(sourcePath(QStringLiteral("content/calendar.dat")));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

class TestCalData : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;

    QString writeFile(const QByteArray& bytes) {
        const QString path = dir_.filePath(QStringLiteral("calendar.dat"));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return {};
        file.write(bytes);
        return path;
    }

private slots:
    void contentFileHoldsTheCalendarWords();
    void contentFileIsPlainQuotedAscii();
    void brokenFilesAreRefused_data();
    void brokenFilesAreRefused();
};

void TestCalData::contentFileHoldsTheCalendarWords() {
    const CalData data = loadCalData(sourcePath(QStringLiteral("content/calendar.dat")));
    const QStringList months{"January", "February", "March",     "April",   "May",      "June",
                             "July",    "August",   "September", "October", "November", "December"};
    for (int i = 1; i <= 12; ++i) {
        QCOMPARE(data.Cal_Unit[i], QStringLiteral("days"));
        QCOMPARE(data.Cal_Name[i], months[i - 1]);
        QCOMPARE(data.Cal_Count[i], NormalMonthLengths[i - 1]);
    }
    // The periods read as "How many <unit> are in <name>?".
    QStringList periods;
    for (int k = 13; k <= 18; ++k)
        periods << QStringLiteral("How many %1 are in %2? %3").arg(data.Cal_Unit[k], data.Cal_Name[k]).arg(data.Cal_Count[k]);
    QCOMPARE(periods, (QStringList{"How many days are in a week? 7", "How many days are in a year? 365",
                                   "How many weeks are in a year? 52", "How many months are in a year? 12",
                                   "How many days are in a leap year? 366",
                                   "How many days are in February in a leap year? 29"}));
    const QStringList weekdays{"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
    for (int i = 0; i < 7; ++i) {
        QCOMPARE(data.Cal_Name[19 + i], weekdays[i]);
        QCOMPARE(data.Cal_Word[i], weekdays[i]);
    }
    const QStringList ordinals{"first",   "second", "third", "fourth",   "fifth",   "sixth",
                               "seventh", "eighth", "ninth", "tenth", "eleventh", "twelfth"};
    for (int n = 1; n <= 12; ++n) QCOMPARE(data.Cal_Word[6 + n], ordinals[n - 1]);
}

void TestCalData::contentFileIsPlainQuotedAscii() {
    const QByteArray bytes = contentBytes();
    const QList<QByteArray> lines = bytes.split('\n');
    // 44 records, each ended by CR LF.
    QCOMPARE(lines.size(), 45);
    QVERIFY(lines.last().isEmpty());
    for (qsizetype i = 0; i < 44; ++i) {
        QVERIFY2(lines[i].endsWith('\r'), lines[i]);
        QVERIFY2(lines[i].startsWith('"'), lines[i]);
    }
    for (char c : bytes) QVERIFY(c == '\r' || c == '\n' || (c >= 32 && c < 127));
}

void TestCalData::brokenFilesAreRefused_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("message");
    const QByteArray full = contentBytes();
    const QByteArray last = full.left(full.lastIndexOf("\"twelfth\""));
    QByteArray zeroDays = full;
    zeroDays.replace("\"February\",28", "\"February\",0");
    QByteArray tooLong = full;
    tooLong.replace("\"April\",30", "\"April\",32");
    QByteArray swapped = full;
    swapped.replace("\"June\",30", "\"July\",XX").replace("\"July\",31", "\"June\",30").replace("\"July\",XX", "\"July\",31");
    QByteArray notANumber = full;
    notANumber.replace("\"a week\",7", "\"a week\",seven");
    QByteArray negative = full;
    negative.replace("\"a week\",7", "\"a week\",-5");
    QByteArray none = full;
    none.replace("\"months\",\"a year\",12", "\"months\",\"a year\",0");
    QByteArray tooBig = full;
    tooBig.replace("\"a year\",365", "\"a year\",40000");

    QTest::newRow("empty") << QByteArray() << int(plat::err::InputPastEnd)
                           << "calendar.dat: incomplete: it ends before record 1 of 44.";
    QTest::newRow("no ordinal for twelve") << last << int(plat::err::InputPastEnd)
                                           << "calendar.dat: incomplete: it ends before record 44 of 44.";
    QTest::newRow("a month of no days") << zeroDays << int(plat::err::InvalidData)
                                        << "calendar.dat: record 2 must be month 2 with 28 days, but it gives 0.";
    QTest::newRow("a month longer than the grid")
        << tooLong << int(plat::err::InvalidData) << "calendar.dat: record 4 must be month 4 with 30 days, but it gives 32.";
    QTest::newRow("months out of order")
        << swapped << int(plat::err::InvalidData) << "calendar.dat: record 6 must be month 6 with 30 days, but it gives 31.";
    QTest::newRow("a count in words") << notANumber << int(plat::err::TypeMismatch)
                                      << "calendar.dat: the count of record 13 is not a whole number";
    QTest::newRow("a week of -5 days") << negative << int(plat::err::InvalidData)
                                       << "calendar.dat: record 13 (\"a week\") must count at least 1, but it gives -5.";
    QTest::newRow("a year of no months") << none << int(plat::err::InvalidData)
                                         << "calendar.dat: record 16 (\"a year\") must count at least 1, but it gives 0.";
    QTest::newRow("a count too big") << tooBig << int(plat::err::Overflow)
                                     << "calendar.dat: the count of record 14 is not a whole number";
}

void TestCalData::brokenFilesAreRefused() {
    QFETCH(QByteArray, bytes);
    QFETCH(int, number);
    QFETCH(QString, message);
    try {
        loadCalData(writeFile(bytes));
        QFAIL("the file was accepted");
    } catch (const plat::RuntimeError& error) {
        QCOMPARE(error.number(), number);
        QVERIFY2(error.description().startsWith(message), qPrintable(error.description()));
    }
}

QTEST_MAIN(TestCalData)
#include "tst_caldata.moc"
