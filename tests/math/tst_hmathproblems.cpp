// Higher Math's problems, facts, score and worksheet, without the window.

#include "HMathProblems.h"
#include "Rnd.h"

#include <QRegularExpression>
#include <QTest>

namespace {

const char* const ShapeNames[5] = {"", "box", "circle", "triangle", "hexagon"};

// A tutor problem as the child reads it, with its shape and colour.
QString describe(const hmath::TutorProblem& p, int type) {
    return QStringLiteral("%1 colour %2: %3 %4 %5 = %6")
        .arg(QLatin1String(ShapeNames[p.shapeType]))
        .arg(hmath::ShapeColors[p.colorIndex])
        .arg(hmath::tutorFirst(p, type))
        .arg(hmath::operatorOf(type))
        .arg(hmath::tutorSecond(p))
        .arg(hmath::tutorAnswer(p, type));
}

QString describe(const hmath::PracticeProblem& p) { return p.text + QLatin1Char(' ') + QString::number(p.answer); }

// The two numbers of a problem read back from its text ("63 / 9 =").
std::pair<int, int> numbersOf(const QString& text, const QString& sign) {
    static const QRegularExpression form(QStringLiteral("^(\\d+) ([x/]) (\\d+) =$"));
    const QRegularExpressionMatch m = form.match(text);
    if (!m.hasMatch() || m.captured(2) != sign) return {-1, -1};
    return {m.captured(1).toInt(), m.captured(3).toInt()};
}

}  // namespace

class TestHMathProblems : public QObject {
    Q_OBJECT

private slots:
    void seededDrawsGiveTheGoldenSequence();
    void tutorProblemsKeepTheirSizes_data();
    void tutorProblemsKeepTheirSizes();
    void everyShapeLiesInsideItsCell();
    void practiceProblemsPutTheFactorSecond_data();
    void practiceProblemsPutTheFactorSecond();
    void worksheetProblemsStayWithinTheFactor_data();
    void worksheetProblemsStayWithinTheFactor();
    void worksheetSubtitles_data();
    void worksheetSubtitles();
    void reviewFactsOfTwelve();
    void typedAnswersAreReadByTheirLeadingDigits_data();
    void typedAnswersAreReadByTheirLeadingDigits();
    void scoreStaysWithinNoneToAHundred_data();
    void scoreStaysWithinNoneToAHundred();
};

// One seed, every kind of draw in turn: the order and the number of draws are pinned (the
// worksheet takes 200, so the practice problem after it would differ if it took more or less).
void TestHMathProblems::seededDrawsGiveTheGoldenSequence() {
    plat::SetRndState(2026);
    QStringList drawn;
    for (int i = 0; i < 3; ++i) drawn << describe(hmath::makeTutorProblem(hmath::Large), hmath::Multiplication);
    for (int i = 0; i < 2; ++i) drawn << describe(hmath::makeTutorProblem(hmath::Small), hmath::Division);
    for (int i = 0; i < 3; ++i) drawn << describe(hmath::makePracticeProblem(hmath::Division, hmath::RandomFactor));
    for (int i = 0; i < 2; ++i) drawn << describe(hmath::makePracticeProblem(hmath::Multiplication, 9));
    const QVector<hmath::WorksheetProblem> sheet = hmath::makeWorksheet(hmath::Division, hmath::RandomFactor);
    for (int i : {0, 1, 2, 3, 4, 99})
        drawn << QStringLiteral("sheet %1: %2 / %3").arg(i).arg(sheet[i].first).arg(sheet[i].second);
    drawn << describe(hmath::makePracticeProblem(hmath::Multiplication, hmath::RandomFactor));
    QCOMPARE(drawn, QStringList({
                        "box colour 12: 0 x 8 = 0",
                        "triangle colour 11: 8 x 10 = 80",
                        "box colour 14: 0 x 3 = 0",
                        "triangle colour 11: 20 / 5 = 4",
                        "hexagon colour 12: 4 / 2 = 2",
                        "80 / 10 = 8",
                        "21 / 7 = 3",
                        "55 / 5 = 11",
                        "2 x 9 = 18",
                        "9 x 9 = 81",
                        "sheet 0: 20 / 10",
                        "sheet 1: 40 / 4",
                        "sheet 2: 0 / 12",
                        "sheet 3: 0 / 2",
                        "sheet 4: 0 / 7",
                        "sheet 99: 12 / 4",
                        "1 x 1 = 1",
                    }));
}

void TestHMathProblems::tutorProblemsKeepTheirSizes_data() {
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("maxCols");
    QTest::addColumn<int>("maxRows");
    QTest::newRow("small") << hmath::Small << 6 << 6;
    QTest::newRow("large") << hmath::Large << 12 << 12;
}

void TestHMathProblems::tutorProblemsKeepTheirSizes() {
    QFETCH(int, size);
    QFETCH(int, maxCols);
    QFETCH(int, maxRows);
    plat::SetRndState(77 + size);
    QSet<int> shapes, colours, cols, rows;
    for (int i = 0; i < 5000; ++i) {
        const hmath::TutorProblem p = hmath::makeTutorProblem(size);
        shapes << p.shapeType;
        colours << hmath::ShapeColors[p.colorIndex];
        cols << p.cols;
        rows << p.rows;
        QCOMPARE(hmath::tutorAnswer(p, hmath::Multiplication), p.cols * p.rows);
        QCOMPARE(hmath::tutorAnswer(p, hmath::Division), p.cols);
        QCOMPARE(hmath::tutorFirst(p, hmath::Division), p.cols * p.rows);
        const int answer = p.cols * p.rows;
        QCOMPARE(hmath::answerDigits(answer), QString::number(answer).size());
    }
    QCOMPARE(shapes, QSet<int>({1, 2, 3, 4}));
    QCOMPARE(colours, QSet<int>({10, 11, 12, 14}));
    QCOMPARE(*std::min_element(cols.begin(), cols.end()), 0);
    QCOMPARE(*std::max_element(cols.begin(), cols.end()), maxCols);
    QCOMPARE(cols.size(), maxCols + 1);
    QCOMPARE(*std::min_element(rows.begin(), rows.end()), 1);
    QCOMPARE(*std::max_element(rows.begin(), rows.end()), maxRows);
    QCOMPARE(rows.size(), maxRows);
}

// The cell from (1560, 960), 360 twips square: margins of 18, corners as whole numbers.
void TestHMathProblems::everyShapeLiesInsideItsCell() {
    const QRectF cell(1560, 960, 360, 360);
    const QRectF box = hmath::boxIn(1560, 960, 360, 360);
    QCOMPARE(box, QRectF(QPointF(1578, 978), QPointF(1902, 1302)));
    QCOMPARE(hmath::circleCentre(1560, 960, 360, 360), QPointF(1740, 1140));
    QCOMPARE(hmath::circleRadius(360), 162.0);
    QCOMPARE(hmath::polygonIn(hmath::Triangle, 1560, 960, 360, 360),
             QVector<QPointF>({{1578, 1302}, {1740, 978}, {1902, 1302}}));
    QCOMPARE(hmath::polygonIn(hmath::Hexagon, 1560, 960, 360, 360),
             QVector<QPointF>({{1578, 1140}, {1650, 978}, {1830, 978}, {1902, 1140}, {1830, 1302}, {1650, 1302}}));
    for (const QPointF& corner : hmath::polygonIn(hmath::Hexagon, 1560, 960, 360, 360)) QVERIFY(cell.contains(corner));
}

void TestHMathProblems::practiceProblemsPutTheFactorSecond_data() {
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("factor");
    QTest::addColumn<int>("lowest");
    QTest::addColumn<int>("highest");
    QTest::newRow("multiplication, 9") << hmath::Multiplication << 9 << 9 << 9;
    QTest::newRow("multiplication, 0") << hmath::Multiplication << 0 << 0 << 0;
    QTest::newRow("multiplication, random") << hmath::Multiplication << -1 << 0 << 12;
    QTest::newRow("division, 12") << hmath::Division << 12 << 12 << 12;
    QTest::newRow("division, random") << hmath::Division << -1 << 1 << 12;
}

void TestHMathProblems::practiceProblemsPutTheFactorSecond() {
    QFETCH(int, type);
    QFETCH(int, factor);
    QFETCH(int, lowest);
    QFETCH(int, highest);
    plat::SetRndState(500 + type * 20 + factor);
    QSet<int> factors, others;
    for (int i = 0; i < 5000; ++i) {
        const hmath::PracticeProblem p = hmath::makePracticeProblem(type, factor);
        const auto [first, second] = numbersOf(p.text, hmath::operatorOf(type));
        QVERIFY2(first >= 0, qPrintable(p.text));
        factors << second;
        if (type == hmath::Division) {
            QCOMPARE(first, second * p.answer);
            others << p.answer;
        } else {
            QCOMPARE(p.answer, first * second);
            others << first;
        }
    }
    QCOMPARE(*std::min_element(factors.begin(), factors.end()), lowest);
    QCOMPARE(*std::max_element(factors.begin(), factors.end()), highest);
    QCOMPARE(factors.size(), highest - lowest + 1);
    QCOMPARE(others.size(), 13);
}

void TestHMathProblems::worksheetProblemsStayWithinTheFactor_data() {
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("factor");
    QTest::addColumn<int>("lowest");
    QTest::addColumn<int>("highest");
    QTest::newRow("multiplication, random") << hmath::Multiplication << -1 << 0 << 12;
    QTest::newRow("multiplication, 0") << hmath::Multiplication << 0 << 0 << 0;
    QTest::newRow("multiplication, 5") << hmath::Multiplication << 5 << 0 << 5;
    QTest::newRow("division, random") << hmath::Division << -1 << 1 << 12;
    QTest::newRow("division, 1") << hmath::Division << 1 << 1 << 1;
    QTest::newRow("division, 7") << hmath::Division << 7 << 1 << 7;
}

void TestHMathProblems::worksheetProblemsStayWithinTheFactor() {
    QFETCH(int, type);
    QFETCH(int, factor);
    QFETCH(int, lowest);
    QFETCH(int, highest);
    plat::SetRndState(900 + type * 20 + factor);
    QSet<int> seconds;
    for (int sheet = 0; sheet < 20; ++sheet) {
        const QVector<hmath::WorksheetProblem> problems = hmath::makeWorksheet(type, factor);
        QCOMPARE(problems.size(), 100);
        for (const hmath::WorksheetProblem& p : problems) {
            seconds << p.second;
            if (type == hmath::Division) {
                QCOMPARE(p.first % p.second, 0);
                QVERIFY(p.first / p.second <= 12);
            } else {
                QVERIFY(p.first >= 0 && p.first <= 12);
            }
        }
    }
    QCOMPARE(*std::min_element(seconds.begin(), seconds.end()), lowest);
    QCOMPARE(*std::max_element(seconds.begin(), seconds.end()), highest);
}

void TestHMathProblems::worksheetSubtitles_data() {
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("factor");
    QTest::addColumn<QString>("subtitle");
    QTest::newRow("division, random") << 1 << -1 << "Division (/) Problems, Highest Factor = 12";
    QTest::newRow("multiplication, 0") << 0 << 0 << "Multiplication (x) Problems, Highest Factor = 0";
    QTest::newRow("multiplication, 9") << 0 << 9 << "Multiplication (x) Problems, Highest Factor = 9";
}

void TestHMathProblems::worksheetSubtitles() {
    QFETCH(int, type);
    QFETCH(int, factor);
    QFETCH(QString, subtitle);
    QCOMPARE(hmath::worksheetSubtitle(type, factor), subtitle);
}

void TestHMathProblems::reviewFactsOfTwelve() {
    const QStringList times = hmath::reviewFacts(hmath::Multiplication, 12);
    QCOMPARE(times.size(), 13);
    QCOMPARE(times.first(), QStringLiteral("0x12=0"));
    QCOMPARE(times[3], QStringLiteral("3x12=36"));
    QCOMPARE(times.last(), QStringLiteral("12x12=144"));
    const QStringList shares = hmath::reviewFacts(hmath::Division, 9);
    QCOMPARE(shares.first(), QStringLiteral("0/9=0"));
    QCOMPARE(shares[3], QStringLiteral("27/9=3"));
    QCOMPARE(shares.last(), QStringLiteral("108/9=12"));
    QCOMPARE(hmath::reviewFacts(hmath::Multiplication, 0)[7], QStringLiteral("7x0=0"));
}

void TestHMathProblems::typedAnswersAreReadByTheirLeadingDigits_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("right");
    QTest::newRow("plain") << "12" << 12 << true;
    QTest::newRow("leading zeros") << "0012" << 12 << true;
    QTest::newRow("many leading zeros") << QString(40, '0') + "144" << 144 << true;
    QTest::newRow("empty reads 0") << "" << 0 << true;
    QTest::newRow("zeros read 0") << "000" << 0 << true;
    QTest::newRow("empty is not 5") << "" << 5 << false;
    QTest::newRow("wrong") << "13" << 12 << false;
    QTest::newRow("pasted tail ignored") << "12zz" << 12 << true;
    QTest::newRow("thirty digits") << QString(30, '9') << 99 << false;
    QTest::newRow("beyond 32 bits, low part 12") << "4294967308" << 12 << false;
    QTest::newRow("beyond 16 bits") << "65548" << 12 << false;
    QTest::newRow("no leading digit") << "x12" << 0 << true;
}

void TestHMathProblems::typedAnswersAreReadByTheirLeadingDigits() {
    QFETCH(QString, typed);
    QFETCH(int, answer);
    QFETCH(bool, right);
    QCOMPARE(hmath::answerMatches(typed, answer), right);
}

void TestHMathProblems::scoreStaysWithinNoneToAHundred_data() {
    QTest::addColumn<qlonglong>("points");
    QTest::addColumn<qlonglong>("count");
    QTest::addColumn<int>("score");
    QTest::newRow("one first try") << 10LL << 1LL << 100;
    QTest::newRow("then one second try") << 15LL << 2LL << 75;
    QTest::newRow("then one missed") << 15LL << 3LL << 50;
    QTest::newRow("one second try alone") << 5LL << 1LL << 50;
    QTest::newRow("a half goes up") << 25LL << 4LL << 63;
    QTest::newRow("no problem yet") << 0LL << 0LL << 0;
    QTest::newRow("count withdrawn below 0") << 0LL << -1LL << 0;
    QTest::newRow("a very long practice") << 40000LL << 4000LL << 100;
    QTest::newRow("two in three") << 20LL << 3LL << 67;
}

void TestHMathProblems::scoreStaysWithinNoneToAHundred() {
    QFETCH(qlonglong, points);
    QFETCH(qlonglong, count);
    QFETCH(int, score);
    QCOMPARE(hmath::practiceScore(points, count), score);
}

QTEST_MAIN(TestHMathProblems)
#include "tst_hmathproblems.moc"
