// Math Race's problems, points and car positions, without the window.

#include "MRaceProblems.h"
#include "Rnd.h"

#include <QRegularExpression>
#include <QTest>

namespace {

struct Shown {
    int a = 0;
    QChar sign;
    int b = 0;
};

// The two numbers and the sign of a problem as the child reads it (" 12 + 7 =").
Shown readProblem(const QString& text) {
    static const QRegularExpression form(QStringLiteral("^ (\\d+) ([-+x/]) (\\d+) =$"));
    const QRegularExpressionMatch match = form.match(text);
    if (!match.hasMatch()) return {-1, QChar(), -1};
    return {match.captured(1).toInt(), match.captured(2).at(0), match.captured(3).toInt()};
}

}  // namespace

class TestMRaceProblems : public QObject {
    Q_OBJECT

private slots:
    void problemsKeepTheirRanges_data();
    void problemsKeepTheirRanges();
    void anyTypeDrawsEachOfTheFourTypes();
    void pointsAreATenthOfTheGasLeft_data();
    void pointsAreATenthOfTheGasLeft();
    void carTargetsStopAtTheFinishLine_data();
    void carTargetsStopAtTheFinishLine();
    void carStepsStopBeforePassingTheTarget_data();
    void carStepsStopBeforePassingTheTarget();
};

void TestMRaceProblems::problemsKeepTheirRanges_data() {
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("biggest");
    for (int biggest : {5, 12, 100, 500}) {
        for (int type = mrace::Addition; type <= mrace::Division; ++type)
            QTest::addRow("type %d up to %d", type, biggest) << type << biggest;
    }
}

void TestMRaceProblems::problemsKeepTheirRanges() {
    QFETCH(int, type);
    QFETCH(int, biggest);
    plat::RndReset(type * 1000 + biggest);
    const QChar signs[5] = {QChar(), '+', '-', 'x', '/'};
    bool sawZeroAddend = false, sawZeroDifference = false, sawBiggest = false, sawFactorOne = false;
    int largestFactor = 0;
    for (int draw = 0; draw < 20000; ++draw) {
        const mrace::Problem p = mrace::makeProblem(type, biggest);
        const Shown s = readProblem(p.text);
        if (s.sign != signs[type]) QFAIL(qPrintable(QStringLiteral("unreadable problem: ") + p.text));
        switch (type) {
        case mrace::Addition:
            QVERIFY(s.a >= 1 && s.b >= 0);
            QCOMPARE(p.answer, s.a + s.b);
            QVERIFY(p.answer >= 1 && p.answer <= biggest);
            sawZeroAddend |= s.b == 0;
            sawBiggest |= p.answer == biggest;
            break;
        case mrace::Subtraction:
            QVERIFY(s.a >= 1 && s.a <= biggest);
            QVERIFY(s.b >= 1 && s.b <= s.a);
            QCOMPARE(p.answer, s.a - s.b);
            sawZeroDifference |= p.answer == 0;
            sawBiggest |= s.a == biggest;
            break;
        case mrace::Multiplication:
            QVERIFY(s.a >= 1 && s.b >= 1);
            QCOMPARE(p.answer, s.a * s.b);
            QVERIFY(p.answer <= biggest);
            largestFactor = std::max(largestFactor, s.a);
            sawFactorOne |= s.a == 1;
            break;
        case mrace::Division:
            QVERIFY(s.b >= 1);
            QCOMPARE(s.a % s.b, 0);  // no remainder
            QCOMPARE(p.answer, s.a / s.b);
            QVERIFY(s.a <= biggest);
            largestFactor = std::max(largestFactor, p.answer);
            sawFactorOne |= p.answer == 1;
            break;
        }
    }
    if (type == mrace::Addition) QVERIFY(sawZeroAddend && sawBiggest);
    if (type == mrace::Subtraction) QVERIFY(sawZeroDifference && sawBiggest);
    if (type >= mrace::Multiplication) {
        QVERIFY(sawFactorOne);
        // The first factor comes from the square root of the product: at most 23 at 500.
        const int ceilingRoot = static_cast<int>(std::ceil(std::sqrt(biggest)));
        QVERIFY(largestFactor <= ceilingRoot);
        if (biggest == 500) QCOMPARE(largestFactor, 23);
    }
}

void TestMRaceProblems::anyTypeDrawsEachOfTheFourTypes() {
    plat::RndReset(7);
    int seen[6] = {};
    for (int draw = 0; draw < 4000; ++draw) ++seen[mrace::turnType(mrace::AnyType)];
    QCOMPARE(seen[0] + seen[5], 0);
    for (int type = 1; type <= 4; ++type) QVERIFY2(seen[type] > 800, qPrintable(QString::number(seen[type])));
    // A fixed type takes no draw.
    plat::SetRndState(99);
    QCOMPARE(mrace::turnType(mrace::Division), mrace::Division);
    QCOMPARE(plat::RndState(), 99u);
}

void TestMRaceProblems::pointsAreATenthOfTheGasLeft_data() {
    QTest::addColumn<int>("gas");
    QTest::addColumn<int>("points");
    QTest::newRow("full tank") << 100 << 10;
    QTest::newRow("after one drain") << 90 << 9;
    QTest::newRow("last moment") << 10 << 1;
    QTest::newRow("empty") << 0 << 0;
}

void TestMRaceProblems::pointsAreATenthOfTheGasLeft() {
    QFETCH(int, gas);
    QFETCH(int, points);
    QCOMPARE(mrace::pointsFor(gas), points);
}

void TestMRaceProblems::carTargetsStopAtTheFinishLine_data() {
    QTest::addColumn<int>("progress");
    QTest::addColumn<int>("left");
    QTest::newRow("start") << 0 << 7411;
    QTest::newRow("one point") << 1 << 7325;
    QTest::newRow("ten points") << 10 << 6551;
    QTest::newRow("seventy") << 70 << 1391;
    QTest::newRow("exactly the race length") << 75 << 961;
    QTest::newRow("past the race length") << 80 << 960;
}

void TestMRaceProblems::carTargetsStopAtTheFinishLine() {
    QFETCH(int, progress);
    QFETCH(int, left);
    QCOMPARE(mrace::carTargetLeft(7410, 960, progress), left);
}

void TestMRaceProblems::carStepsStopBeforePassingTheTarget_data() {
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<QList<int>>("lefts");
    QTest::newRow("ten points from the start")
        << 7440 << 6551 << QList<int>{7440, 7351, 7262, 7173, 7084, 6995, 6906, 6817, 6728, 6639};
    QTest::newRow("a step rounded half to even")
        << 7440 << 7325 << QList<int>{7440, 7428, 7416, 7404, 7392, 7380, 7368, 7356, 7344, 7332};
    QTest::newRow("landing on the target") << 1000 << 900 << QList<int>{1000, 990, 980, 970, 960, 950, 940, 930, 920, 910, 900};
    QTest::newRow("already there") << 961 << 960 << QList<int>{};
}

void TestMRaceProblems::carStepsStopBeforePassingTheTarget() {
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(QList<int>, lefts);
    QCOMPARE(mrace::carSteps(from, to), lefts);
}

QTEST_MAIN(TestMRaceProblems)
#include "tst_mraceproblems.moc"
