// The Keyboarding drills without the window: the lines drawn over many seeds, golden lines
// for two seeds, and the speed and accuracy sums.

#include "KeyData.h"
#include "Rnd.h"
#include "TypeDrill.h"

#include <QSet>
#include <QTest>

using Rows = std::array<int, 4>;

namespace {

const KeyTables& keys() {
    static const KeyTables tables = loadKeyData(QStringLiteral(LUMBREL_SOURCE_DIR "/content/key.dat"));
    return tables;
}

// The characters a practice row offers, unshifted and shifted.
QSet<int> offered(int row, bool shifted) {
    QSet<int> codes;
    for (int j = 1; j <= 12; ++j) {
        const int k = keys().Row_Chars[row][j];
        if (k == 0 || k == 13) continue;
        codes << (shifted ? keys().Shift_Of[k] : k);
    }
    return codes;
}

QString golden(double seed, int mode, std::array<int, 4> checked, bool shift) {
    plat::RndReset(seed);
    QStringList lines;
    for (int i = 0; i < 4; ++i)
        lines << (mode == 2 ? Make_Character_Line(keys(), checked, shift) : Make_Word_Line(keys(), checked, shift)).text;
    return lines.join(QLatin1Char('\n'));
}

}  // namespace

class TestTypeDrill : public QObject {
    Q_OBJECT

private slots:
    void pickRowDrawsOnlyCheckedRowsEvenly();
    void characterLinesOverManySeeds_data();
    void characterLinesOverManySeeds();
    void wordLinesOverManySeeds_data();
    void wordLinesOverManySeeds();
    void goldenLines_data();
    void goldenLines();
    void practiceFingersOverManySeeds();
    void elapsedCountsAcrossTheTickWrap_data();
    void elapsedCountsAcrossTheTickWrap();
    void results_data();
    void results();
};

void TestTypeDrill::pickRowDrawsOnlyCheckedRowsEvenly() {
    plat::RndReset(3);
    QMap<int, int> counts;
    for (int i = 0; i < 3000; ++i) ++counts[Pick_Row({1, 0, 1, 1})];
    QCOMPARE(counts.keys(), (QList<int>{1, 3, 4}));
    for (int row : {1, 3, 4}) QVERIFY2(counts[row] > 900 && counts[row] < 1100, qPrintable(QString::number(counts[row])));
}

void TestTypeDrill::characterLinesOverManySeeds_data() {
    QTest::addColumn<Rows>("checked");
    QTest::addColumn<bool>("shift");
    QTest::newRow("home, no shift") << Rows{1, 0, 0, 0} << false;
    QTest::newRow("home top bottom, shift") << Rows{1, 1, 1, 0} << true;
    QTest::newRow("bottom and number, shift") << Rows{0, 0, 1, 1} << true;
    QTest::newRow("all rows, no shift") << Rows{1, 1, 1, 1} << false;
}

void TestTypeDrill::characterLinesOverManySeeds() {
    QFETCH(Rows, checked);
    QFETCH(bool, shift);
    int shiftedSeen = 0;
    int characters = 0;
    for (int seed = 1; seed <= 400; ++seed) {
        plat::RndReset(seed);
        const DrillLine line = Make_Character_Line(keys(), checked, shift);
        QCOMPARE(line.text.size(), 21);
        QCOMPARE(line.chars.size(), 21);
        const int blanks = static_cast<int>(line.text.count(QLatin1Char(' ')));
        QVERIFY2(blanks >= 1 && blanks <= 6, qPrintable(line.text));
        QVERIFY(line.chars.first() != 32 && line.chars.last() != 32);
        for (int i = 0; i < 21; ++i) {
            const int k = line.chars[i];
            QCOMPARE(line.text.at(i).unicode(), k);
            if (k == 32) {
                QCOMPARE(line.rows[i], 5);
                continue;
            }
            const int row = line.rows[i];
            QVERIFY(row >= 1 && row <= 4 && checked[row - 1] == 1);
            QVERIFY(k != 0 && k != 13);
            const bool plain = offered(row, false).contains(k);
            const bool shifted = offered(row, true).contains(k);
            QVERIFY2(plain || (shift && shifted), qPrintable(line.text));
            ++characters;
            shiftedSeen += plain ? 0 : 1;
        }
    }
    if (shift)
        QVERIFY2(shiftedSeen > characters / 5 && shiftedSeen < characters * 3 / 10, qPrintable(QString::number(shiftedSeen)));
    else
        QCOMPARE(shiftedSeen, 0);
}

void TestTypeDrill::wordLinesOverManySeeds_data() {
    QTest::addColumn<Rows>("checked");
    QTest::addColumn<bool>("shift");
    QTest::newRow("top, no shift") << Rows{0, 1, 0, 0} << false;
    QTest::newRow("home and bottom, shift") << Rows{1, 0, 1, 0} << true;
    QTest::newRow("three rows, shift") << Rows{1, 1, 1, 0} << true;
}

void TestTypeDrill::wordLinesOverManySeeds() {
    QFETCH(Rows, checked);
    QFETCH(bool, shift);
    int capitals = 0;
    for (int seed = 1; seed <= 400; ++seed) {
        plat::RndReset(seed);
        const DrillLine line = Make_Word_Line(keys(), checked, shift);
        QVERIFY2(line.text.size() <= 40, qPrintable(line.text));
        const QStringList words = line.text.split(QLatin1Char(' '));
        QCOMPARE(words.size(), 3);
        for (const QString& word : words) {
            QString plain = word;
            if (word.at(0).isUpper()) {
                QVERIFY(shift);
                ++capitals;
                plain[0] = word.at(0).toLower();
            }
            bool found = false;
            for (int row = 1; row <= 3; ++row)
                for (int j = 1; j <= 30; ++j) found |= checked[row - 1] == 1 && keys().Words[row][j] == plain;
            QVERIFY2(found, qPrintable(word));
        }
        for (int i = 0; i < line.text.size(); ++i) {
            const int k = line.chars[i];
            QCOMPARE(line.rows[i], k == 32 ? 5 : Practice_Row(std::abs(keys().Key_Info[k][1])));
        }
    }
    if (shift) QVERIFY2(capitals > 240 && capitals < 360, qPrintable(QString::number(capitals)));
}

void TestTypeDrill::goldenLines_data() {
    QTest::addColumn<double>("seed");
    QTest::addColumn<int>("mode");
    QTest::addColumn<Rows>("checked");
    QTest::addColumn<bool>("shift");
    QTest::addColumn<QString>("lines");
    QTest::newRow("character drill, seed 2026") << 2026.0 << 2 << Rows{1, 1, 1, 0} << true
                                                << QStringLiteral(R"(Fqzv]"yixp/nGwr /lXfM
ITHs"hiagEPs <,uxi;ms
ir, zskiqje.t/tzverlX
jJs'b ;SH O<vr>t oo g)");
    QTest::newRow("word drill, seed 17") << 17.0 << 3 << Rows{1, 1, 1, 0} << true
                                         << QStringLiteral(R"(number crumb flash
power Crumb van
quote bacon buzz
ash quote Buzz)");
}

void TestTypeDrill::goldenLines() {
    QFETCH(double, seed);
    QFETCH(int, mode);
    QFETCH(Rows, checked);
    QFETCH(bool, shift);
    QFETCH(QString, lines);
    QCOMPARE(golden(seed, mode, checked, shift), lines);
}

void TestTypeDrill::practiceFingersOverManySeeds() {
    int shiftPasses = 0;
    QSet<int> rows;
    QSet<int> fingers;
    for (int seed = 1; seed <= 1000; ++seed) {
        plat::RndReset(seed);
        const FingerPick plain = Pick_Finger({1, 0, 1, 1}, false);
        QVERIFY(plain.row == 1 || plain.row == 3 || plain.row == 4);
        QCOMPARE(plain.shiftOffset, 0);
        plat::RndReset(seed);
        const FingerPick shifted = Pick_Finger({1, 0, 1, 1}, true);
        QCOMPARE(shifted.row, plain.row);
        QVERIFY(shifted.shiftOffset == 0 || shifted.shiftOffset == 4);
        shiftPasses += shifted.shiftOffset == 4 ? 1 : 0;
        rows << shifted.row;
        fingers << (shifted.hand - 1) * 4 + shifted.finger;
    }
    QCOMPARE(rows.size(), 3);
    QCOMPARE(fingers.size(), 8);
    QVERIFY2(shiftPasses >= 400 && shiftPasses <= 600, qPrintable(QString::number(shiftPasses)));
}

void TestTypeDrill::elapsedCountsAcrossTheTickWrap_data() {
    QTest::addColumn<quint32>("start");
    QTest::addColumn<quint32>("now");
    QTest::addColumn<qint64>("elapsed");
    QTest::newRow("seven and three quarter seconds") << 1000000u << 1007750u << qint64(7000);
    QTest::newRow("across the wrap") << 0xFFFFF000u << 0x00001000u << qint64(8192 - 750);
    QTest::newRow("exactly 750 ms") << 5000u << 5750u << qint64(0);
    QTest::newRow("at once") << 5000u << 5000u << qint64(-750);
    QTest::newRow("near 2^31 ms") << 0u << 0x80000010u << qint64(0x80000010LL - 750);
}

void TestTypeDrill::elapsedCountsAcrossTheTickWrap() {
    QFETCH(quint32, start);
    QFETCH(quint32, now);
    QFETCH(qint64, elapsed);
    QCOMPARE(Drill_Elapsed(start, now), elapsed);
}

void TestTypeDrill::results_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("characters");
    QTest::addColumn<int>("right");
    QTest::addColumn<int>("missed");
    QTest::addColumn<qint64>("elapsed");
    QTest::addColumn<QString>("caption");
    QTest::newRow("11 characters in 7 s") << 3 << 11 << 12 << 0 << qint64(7000)
                                          << QStringLiteral("19 words per minute\r\n100% accuracy");
    QTest::newRow("23 right, 2 missed") << 2 << 21 << 23 << 2 << qint64(9000) << QStringLiteral("92% accuracy");
    QTest::newRow("word drill in no time keeps its accuracy") << 3 << 11 << 12 << 3 << qint64(0)
                                                              << QStringLiteral("Too short to time\r\n80% accuracy");
    QTest::newRow("word drill below zero") << 3 << 11 << 12 << 0 << qint64(-200)
                                           << QStringLiteral("Too short to time\r\n100% accuracy");
    QTest::newRow("word drill at 1 word a minute") << 3 << 11 << 11 << 0 << qint64(132000)
                                                   << QStringLiteral("1 word per minute\r\n100% accuracy");
    QTest::newRow("300 characters in a minute") << 4 << 300 << 0 << 0 << qint64(60000)
                                                << QStringLiteral("60 words per minute");
    QTest::newRow("timed, 0 words a minute") << 4 << 1 << 0 << 0 << qint64(600000)
                                             << QStringLiteral("0 words per minute");
    QTest::newRow("timed, 1 word a minute") << 4 << 5 << 0 << 0 << qint64(60000)
                                            << QStringLiteral("1 word per minute");
    QTest::newRow("timed, 2 words a minute") << 4 << 10 << 0 << 0 << qint64(60000)
                                             << QStringLiteral("2 words per minute");
    QTest::newRow("timed, no time") << 4 << 300 << 0 << 0 << qint64(0) << QStringLiteral("Too short to time");
    QTest::newRow("timed, a long text") << 4 << 40000000 << 0 << 0 << qint64(600000)
                                        << QStringLiteral("800000 words per minute");
}

void TestTypeDrill::results() {
    QFETCH(int, mode);
    QFETCH(int, characters);
    QFETCH(int, right);
    QFETCH(int, missed);
    QFETCH(qint64, elapsed);
    QFETCH(QString, caption);
    if (mode == 4)
        QCOMPARE(Timed_Result(characters, elapsed), caption);
    else
        QCOMPARE(Drill_Result(mode == 3, characters, right, missed, elapsed), caption);
}

QTEST_GUILESS_MAIN(TestTypeDrill)
#include "tst_typedrill.moc"
