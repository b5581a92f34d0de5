// The numbers of a graph's drawing, without the window: columns and points, the value scale
// and its labels, the range check and its messages, the pie's legend and slices, and the
// guards that keep a drawing from dividing by zero.

#include "Canvas.h"
#include "GraphModel.h"
#include "Printer.h"

#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <cfloat>
#include <memory>

namespace {

graphs::Graph withValues(int type, const QList<float>& values, const QString& min = QStringLiteral("0"),
                         const QString& max = QStringLiteral("10")) {
    graphs::Graph graph;
    graph.type = type;
    graph.minText = min;
    graph.maxText = max;
    for (int i = 0; i < values.size(); ++i) graph.points.append({QString::number(i + 1), values[i], i});
    return graph;
}

// A screen canvas of the picture box's size to draw on.
struct Picture {
    plat::SurfaceCanvas canvas{[] {}};
    Picture() {
        canvas.AutoRedraw = true;
        canvas.resize(QSize(415, 321));
    }
    // The colour at a point of the graph's scale.
    QColor at(double x, double y) const {
        const QImage shown = canvas.snapshot();
        return shown.pixelColor(static_cast<int>(x / 1100 * shown.width()),
                                static_cast<int>((850 - y) / 850 * shown.height()));
    }
};

// The printed page's canvas: the landscape page the builder prints on, its documents going to
// a file no one reads (the layout only measures on it).
struct Page {
    QTemporaryDir folder;
    std::unique_ptr<plat::Printer> printer;
    Page() {
        plat::Printer::setPdfOutput(folder.filePath(QStringLiteral("page.pdf")));
        printer = std::make_unique<plat::Printer>();
        printer->setOrientation(plat::Printer::Landscape);
        printer->Scale(0, 850, 1100, 0);
    }
};

// The canvas a graph is laid out on, the screen's picture or the printed page, in the graph's
// units, and the size of the graph's letters there.
plat::Canvas& graphCanvas(bool onPaper, Picture& picture, Page& page) {
    if (onPaper) return *page.printer;
    picture.canvas.Scale(0, 850, 1100, 0);
    return picture.canvas;
}
double graphSize(bool onPaper) { return onPaper ? 16.0 : 90.0 / 11; }

// The category labels of a layout, in the order of their points.
QVector<graphs::PlacedText> categoryLabels(const graphs::GraphLayout& layout) {
    QVector<graphs::PlacedText> labels;
    for (const graphs::PlacedText& t : layout.texts)
        if (t.kind == graphs::TextKind::CategoryLabel) labels << t;
    return labels;
}

const QStringList Months{"January", "February", "March",     "April",   "May",      "June",
                         "July",    "August",   "September", "October", "November", "December"};

const QStringList Pets{"Golden Retrievers", "Hamsters and Gerbils", "Budgerigars", "Guinea Pigs",
                       "Bearded Dragons",   "Tortoises",            "Lop-eared Rabbits", "Canaries",
                       "Goldfish",          "Cats and Kittens",     "Ferrets",        "Chinchillas"};

// A graph of the pets above (or the first n of them) with these values.
graphs::Graph ofPets(int type, const QList<float>& values, const QString& min, const QString& max,
                     const QString& divisions) {
    graphs::Graph graph = withValues(type, values, min, max);
    graph.divText = divisions;
    for (int i = 0; i < graph.points.size(); ++i) graph.points[i].label = Pets[i];
    return graph;
}

// A line graph or bar chart of points with these labels, values 1 to 10 on the plain scale.
graphs::Graph labelled(int type, const QStringList& labels) {
    graphs::Graph graph;
    graph.type = type;
    for (int i = 0; i < labels.size(); ++i) graph.points.append({labels[i], static_cast<float>(i % 10 + 1), i});
    return graph;
}

// Two placed texts overlap when their boxes share any area.
bool overlap(const graphs::PlacedText& a, const graphs::PlacedText& b) {
    return a.left < b.right() && b.left < a.right() && a.bottom() < b.top && b.bottom() < a.top;
}

QString describe(const graphs::PlacedText& t) {
    return QStringLiteral("\"%1\" at %2..%3, %4..%5")
        .arg(t.text)
        .arg(t.left, 0, 'f', 1)
        .arg(t.right(), 0, 'f', 1)
        .arg(t.bottom(), 0, 'f', 1)
        .arg(t.top, 0, 'f', 1);
}

}  // namespace

Q_DECLARE_METATYPE(graphs::Graph)

class TestGraphModel : public QObject {
    Q_OBJECT

private slots:
    void columnsAndPoints_data();
    void columnsAndPoints();
    void valueToY_data();
    void valueToY();
    void scaleLabelsFollowTheDivisionStep_data();
    void scaleLabelsFollowTheDivisionStep();
    void labelStrides_data();
    void labelStrides();
    void scaleLabelsStandApartOnScreen_data();
    void scaleLabelsStandApartOnScreen();
    void divisionsAreWholeAndBounded_data();
    void divisionsAreWholeAndBounded();
    void numbersBeyondASingleAreRefused();
    void rangeMessages_data();
    void rangeMessages();
    void legendRows_data();
    void legendRows();
    void sliceAnglesWrapAtTheTurn();
    void pieGuards_data();
    void pieGuards();
    void piesOfTheLargestValuesKeepTheirShares_data();
    void piesOfTheLargestValuesKeepTheirShares();
    void drawingAfterARangeErrorHasOnlyTheFrame();
    void drawingWithAnEmptyScaleHasNoData();
    void boxesShowWhatTheyHold_data();
    void boxesShowWhatTheyHold();
    void everyTextHasARoomOfItsOwn_data();
    void everyTextHasARoomOfItsOwn();
    void everyPointKeepsItsLabel_data();
    void everyPointKeepsItsLabel();
    void labelsCutShortShareTheirRoomEvenly_data();
    void labelsCutShortShareTheirRoomEvenly();
};

void TestGraphModel::columnsAndPoints_data() {
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("w");
    QTest::addColumn<float>("first");
    QTest::addColumn<float>("last");
    QTest::newRow("no points") << 0 << 1600 << 0.0f << 0.0f;
    QTest::newRow("one point") << 1 << 400 << 600.0f << 600.0f;
    QTest::newRow("two points") << 2 << 229 << 429.0f << 772.5f;
    QTest::newRow("twelve points") << 12 << 43 << 243.0f << 952.5f;
}

void TestGraphModel::columnsAndPoints() {
    QFETCH(int, n);
    QFETCH(int, w);
    QFETCH(float, first);
    QFETCH(float, last);
    QCOMPARE(graphs::columnWidth(n), w);
    if (n == 0) return;
    QCOMPARE(graphs::pointX(0, w), first);
    QCOMPARE(graphs::pointX(n - 1, w), last);
}

void TestGraphModel::valueToY_data() {
    QTest::addColumn<float>("value");
    QTest::addColumn<double>("min");
    QTest::addColumn<double>("max");
    QTest::addColumn<double>("y");
    QTest::newRow("minimum on the axis") << 0.0f << 0.0 << 10.0 << 175.0;
    QTest::newRow("maximum on the top") << 10.0f << 0.0 << 10.0 << 675.0;
    QTest::newRow("middle") << 2.25f << 1.0 << 3.5 << 425.0;
    QTest::newRow("negative scale") << -5.0f << -10.0 << 0.0 << 425.0;
}

void TestGraphModel::valueToY() {
    QFETCH(float, value);
    QFETCH(double, min);
    QFETCH(double, max);
    QFETCH(double, y);
    QCOMPARE(graphs::valueToY(value, min, max), y);
}

// Each label is written with the decimals its minimum and step need: a step of 0.1, which no
// Single holds exactly, reads .8 and .9 (not .8000001), whole steps read whole numbers.
void TestGraphModel::scaleLabelsFollowTheDivisionStep_data() {
    QTest::addColumn<float>("min");
    QTest::addColumn<float>("max");
    QTest::addColumn<int>("divisions");
    QTest::addColumn<QStringList>("labels");
    QTest::newRow("0 to 1 in tenths") << 0.0f << 1.0f << 10
                                      << QStringList{"0", ".1", ".2", ".3", ".4", ".5", ".6", ".7", ".8", ".9", "1"};
    QTest::newRow("0 to 10 in ones") << 0.0f << 10.0f << 10
                                     << QStringList{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10"};
    QTest::newRow("halves") << 1.0f << 3.5f << 5 << QStringList{"1", "1.5", "2", "2.5", "3", "3.5"};
    QTest::newRow("quarters") << 0.0f << 1.0f << 4 << QStringList{"0", ".25", ".5", ".75", "1"};
    QTest::newRow("one division") << -1.0f << 1.0f << 1 << QStringList{"-1", "1"};
    QTest::newRow("tenths through zero") << -0.5f << 0.5f << 10
                                         << QStringList{"-.5", "-.4", "-.3", "-.2", "-.1", "0", ".1", ".2", ".3", ".4", ".5"};
    QTest::newRow("minimum in hundredths") << 0.05f << 1.05f << 5
                                           << QStringList{".05", ".25", ".45", ".65", ".85", "1.05"};
    QTest::newRow("0 to 100 in fourths") << 0.0f << 100.0f << 4 << QStringList{"0", "25", "50", "75", "100"};
    QTest::newRow("thirds") << 0.0f << 1.0f << 3 << QStringList{"0", ".3333333", ".6666667", "1"};
    QTest::newRow("millions") << 1.0e6f << 2.0e6f << 2 << QStringList{"1000000", "1500000", "2000000"};
    QTest::newRow("hundredths over a hundred") << 100.0f << 100.1f << 10
                                               << QStringList{"100", "100.01", "100.02", "100.03", "100.04", "100.05",
                                                              "100.06", "100.07", "100.08", "100.09", "100.1"};
    // Steps whose Single is not the short decimal they are: .09 / 9 is not .01 in a Single.
    QTest::newRow("0 to .09 in nine") << 0.0f << 0.09f << 9
                                      << QStringList{"0", ".01", ".02", ".03", ".04", ".05", ".06", ".07", ".08", ".09"};
    QTest::newRow("0 to .15 in fifteen")
        << 0.0f << 0.15f << 15
        << QStringList{"0",   ".01", ".02", ".03", ".04", ".05", ".06", ".07",
                       ".08", ".09", ".1",  ".11", ".12", ".13", ".14", ".15"};
    QTest::newRow("0 to .15 in three") << 0.0f << 0.15f << 3 << QStringList{"0", ".05", ".1", ".15"};
    QTest::newRow("0 to .18 in nine") << 0.0f << 0.18f << 9
                                      << QStringList{"0", ".02", ".04", ".06", ".08", ".1", ".12", ".14", ".16", ".18"};
    QTest::newRow("0 to .18 in eighteen")
        << 0.0f << 0.18f << 18
        << QStringList{"0",   ".01", ".02", ".03", ".04", ".05", ".06", ".07", ".08", ".09",
                       ".1",  ".11", ".12", ".13", ".14", ".15", ".16", ".17", ".18"};
    // A step with more decimals than its ends keeps them: the labels are the ticks' values.
    QTest::newRow("0 to .15 in ten") << 0.0f << 0.15f << 10
                                     << QStringList{"0",    ".015", ".03",  ".045", ".06", ".075",
                                                    ".09",  ".105", ".12",  ".135", ".15"};
    QTest::newRow("sevenths") << 0.0f << 1.0f << 7
                              << QStringList{"0", ".1428571", ".2857143", ".4285714", ".5714286", ".7142857", ".8571429", "1"};
    QTest::newRow("tenths below zero") << -0.3f << 0.0f << 3 << QStringList{"-.3", "-.2", "-.1", "0"};
    QTest::newRow("hundred-millionths") << 0.0f << 0.00000009f << 9
                                        << QStringList{"0", "1E-08", "2E-08", "3E-08", "4E-08", "5E-08", "6E-08",
                                                       "7E-08", "8E-08", "9E-08"};
    QTest::newRow("millions in thirds") << 0.0f << 1.0e6f << 3 << QStringList{"0", "333333.3", "666666.7", "1000000"};
    // Labels are the divisions' exact decimals, never a Single's: 6999999.3 has no Single.
    QTest::newRow("0 to 9999999 in ten")
        << 0.0f << 9999999.0f << 10
        << QStringList{"0",         "999999.9",  "1999999.8", "2999999.7", "3999999.6", "4999999.5",
                       "5999999.4", "6999999.3", "7999999.2", "8999999.1", "9999999"};
    QTest::newRow("0 to 100 in thirds") << 0.0f << 100.0f << 3 << QStringList{"0", "33.33333", "66.66667", "100"};
    QTest::newRow("0 to 1E+08 in thirds") << 0.0f << 1.0e8f << 3
                                          << QStringList{"0", "3.333333E+07", "6.666667E+07", "1E+08"};
    QTest::newRow("tenths a million up") << 1000000.1f << 1000000.3f << 2
                                         << QStringList{"1000000.1", "1000000.2", "1000000.3"};
    QTest::newRow("hundredths in thirds") << -0.01f << 0.0f << 3 << QStringList{"-.01", "-.006666667", "-.003333333", "0"};
    QTest::newRow("beyond a Double's digits") << -1e30f << 1e30f << 4
                                              << QStringList{"-1E+30", "-5E+29", "0", "5E+29", "1E+30"};
    QTest::newRow("ten-digit ends") << 0.0f << 123456789.0f << 2 << QStringList{"0", "61728395", "123456790"};
}

void TestGraphModel::scaleLabelsFollowTheDivisionStep() {
    QFETCH(float, min);
    QFETCH(float, max);
    QFETCH(int, divisions);
    QFETCH(QStringList, labels);
    QCOMPARE(graphs::scaleLabels(min, max, divisions), labels);
}

void TestGraphModel::labelStrides_data() {
    QTest::addColumn<double>("height");
    QTest::addColumn<int>("divisions");
    QTest::addColumn<int>("stride");
    QTest::newRow("each fits its division") << 33.0 << 10 << 1;
    QTest::newRow("exactly one division high") << 50.0 << 10 << 1;
    QTest::newRow("a little more than one") << 50.5 << 10 << 2;
    QTest::newRow("a hundred divisions: every tenth") << 33.0 << 100 << 10;
    QTest::newRow("a hundred, on paper: every tenth, which divides them") << 27.0 << 100 << 10;
    QTest::newRow("a prime count: the least stride") << 33.0 << 97 << 7;
    QTest::newRow("twenty: every other") << 33.0 << 20 << 2;
    QTest::newRow("one division") << 600.0 << 1 << 1;
    QTest::newRow("taller than the scale: the minimum alone") << 600.0 << 7 << 7;
}

void TestGraphModel::labelStrides() {
    QFETCH(double, height);
    QFETCH(int, divisions);
    QTEST(graphs::labelStride(height, divisions), "stride");
}

// On screen, in the picture box's size and font: the labels written stand apart (each its own
// band of ink rows in the labels' column), and the vertical title's ink lies left of theirs.
void TestGraphModel::scaleLabelsStandApartOnScreen_data() {
    QTest::addColumn<QString>("min");
    QTest::addColumn<QString>("max");
    QTest::addColumn<QString>("divisions");
    QTest::addColumn<int>("written");
    QTest::newRow("seven digits") << "0" << "1000000" << "10" << 11;
    QTest::newRow("minus seven digits") << "-1000000" << "1000000" << "4" << 5;
    QTest::newRow("a hundred divisions") << "0" << "100" << "100" << 11;
    QTest::newRow("twenty divisions") << "0" << "20" << "20" << 11;
    QTest::newRow("hundredths") << "0" << ".09" << "9" << 10;
    QTest::newRow("the lesson's scale") << "1" << "3.5" << "5" << 6;
}

void TestGraphModel::scaleLabelsStandApartOnScreen() {
    QFETCH(QString, min);
    QFETCH(QString, max);
    QFETCH(QString, divisions);
    QFETCH(int, written);
    graphs::Graph graph = withValues(graphs::LineGraph, {}, min, max);
    graph.divText = divisions;
    auto drawn = [&](const QString& verticalTitle) {
        Picture picture;
        graph.yTitle = verticalTitle;
        graphs::drawGraph(picture.canvas, graph, 90.0 / 11, nullptr);
        return picture.canvas.snapshot();
    };
    const QImage labelsOnly = drawn(QString());
    const QImage withTitle = drawn(QStringLiteral("WMWMWMWMWMWM"));
    const int labelColumn = labelsOnly.width() * 175 / 1100;
    int labelsLeft = labelColumn;
    int bands = 0;
    bool inBand = false;
    for (int y = 0; y < labelsOnly.height(); ++y) {
        bool ink = false;
        for (int x = 0; x < labelColumn; ++x) {
            if (labelsOnly.pixelColor(x, y).lightness() < 200) {
                ink = true;
                labelsLeft = std::min(labelsLeft, x);
            }
        }
        if (ink && !inBand) ++bands;
        inBand = ink;
    }
    QCOMPARE(bands, written);
    int titleRight = -1;
    for (int y = 0; y < withTitle.height(); ++y)
        for (int x = 0; x < labelColumn; ++x)
            if (withTitle.pixel(x, y) != labelsOnly.pixel(x, y)) titleRight = std::max(titleRight, x);
    QVERIFY(titleRight >= 0);
    QVERIFY2(titleRight < labelsLeft, qPrintable(QStringLiteral("title to %1, labels from %2").arg(titleRight).arg(labelsLeft)));
}

void TestGraphModel::divisionsAreWholeAndBounded_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("divisions");
    QTest::newRow("ten") << "10" << 10;
    QTest::newRow("half to even") << "2.5" << 2;
    QTest::newRow("negative") << "-3" << 1;
    QTest::newRow("rounds to zero") << "0.4" << 1;
    QTest::newRow("a half") << ".5" << 1;
    QTest::newRow("empty") << "" << 1;
    QTest::newRow("huge") << "1E9" << 100;
    QTest::newRow("beyond a Double") << "1E999" << 100;
}

void TestGraphModel::divisionsAreWholeAndBounded() {
    QFETCH(QString, text);
    QFETCH(int, divisions);
    QCOMPARE(graphs::divisionsOf(text), divisions);
}

void TestGraphModel::numbersBeyondASingleAreRefused() {
    QCOMPARE(graphs::toSingle(2.5), std::optional<float>(2.5f));
    QCOMPARE(graphs::toSingle(3e38), std::optional<float>(3e38f));
    QVERIFY(!graphs::toSingle(4e38));
    QVERIFY(!graphs::toSingle(-4e38));
    QVERIFY(!graphs::toSingle(INFINITY));
    QVERIFY(!graphs::toSingle(NAN));
    QCOMPARE(graphs::singleValue(QStringLiteral("9E99")), 0.0f);
    QCOMPARE(graphs::plainForm(5e7f), QStringLiteral("5E+07"));
    QCOMPARE(graphs::singleValue(graphs::plainForm(5e7f)), 5e7f);
    // A box's text keeps its number as the box shows it, or none beyond the largest Single.
    QCOMPARE(graphs::boxNumber(QStringLiteral("3.4028E+38")), std::optional<float>(3.4028e38f));
    QCOMPARE(graphs::boxNumber(QStringLiteral("3402823E32")), std::optional<float>(3.4028e38f));
    QVERIFY(!graphs::boxNumber(QStringLiteral("3402824E32")));
    QCOMPARE(graphs::boxNumber(QStringLiteral("-340282E33")), std::optional<float>(-3.402e38f));
    QVERIFY(!graphs::boxNumber(QStringLiteral("-340283E33")));
    QVERIFY(!graphs::boxNumber(QStringLiteral("1E400")));
    QCOMPARE(graphs::boxNumber(QStringLiteral("9999999999")), std::optional<float>(1e10f));
    QCOMPARE(graphs::boxNumber(QString()), std::optional<float>(0.0f));
}

void TestGraphModel::rangeMessages_data() {
    QTest::addColumn<int>("type");
    QTest::addColumn<QList<float>>("values");
    QTest::addColumn<QString>("message");
    const QString none;
    QTest::newRow("equal to min and max") << 1 << QList<float>{0, 10, 5} << none;
    QTest::newRow("below the minimum") << 0 << QList<float>{4, -2, 6} << "Minimum Data Value =-2\rAdjust Minimum on Scale";
    QTest::newRow("above the maximum") << 1 << QList<float>{4, 12.5f, 6}
                                       << "Maximum Data Value = 12.5\rAdjust Maximum on Scale";
    QTest::newRow("below and above: the minimum") << 0 << QList<float>{11, -1}
                                                  << "Minimum Data Value =-1\rAdjust Minimum on Scale";
    QTest::newRow("a pie is not checked") << 2 << QList<float>{-5, 50} << none;
    QTest::newRow("no points") << 0 << QList<float>{} << none;
}

void TestGraphModel::rangeMessages() {
    QFETCH(int, type);
    QFETCH(QList<float>, values);
    QFETCH(QString, message);
    QCOMPARE(graphs::rangeMessage(graphs::checkRange(withValues(type, values))), message);
    // A positive minimum shows with its leading blank too.
    graphs::RangeCheck check;
    check.error = graphs::RangeError::Minimum;
    check.dataMin = 0.5f;
    QCOMPARE(graphs::rangeMessage(check), QStringLiteral("Minimum Data Value = .5\rAdjust Minimum on Scale"));
}

void TestGraphModel::legendRows_data() {
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("top");
    QTest::newRow("5") << 5 << 515;
    QTest::newRow("6") << 6 << 560;
    QTest::newRow("8") << 8 << 605;
    QTest::newRow("10") << 10 << 650;
}

void TestGraphModel::legendRows() {
    QFETCH(int, n);
    QFETCH(int, top);
    QCOMPARE(graphs::legendTop(n), top);
}

void TestGraphModel::sliceAnglesWrapAtTheTurn() {
    const graphs::Graph pie = withValues(graphs::PieChart, {1, 1, 2});
    const QVector<graphs::Slice> slices = graphs::pieSlices(pie.points);
    QCOMPARE(slices.size(), 3);
    QCOMPARE(slices[0].start, 1e-8);
    QCOMPARE(slices[0].span, 0.25f * 6.28318);
    QCOMPARE(slices[1].start, 1e-8 + 0.25f * 6.28318);
    QCOMPARE(slices[2].span, 0.5f * 6.28318);
    // Each slice is drawn from its share: the last one ends past the turn and is not cut.
    QVERIFY(slices[2].start + slices[2].span > 6.28318);

    const graphs::Graph four = withValues(graphs::PieChart, {1, 1, 1, 1, 1});
    const QVector<graphs::Slice> fifths = graphs::pieSlices(four.points);
    QCOMPARE(fifths[4].start, fifths[3].start + fifths[3].span);

    // The legend: the value's plain form, or its share with one decimal.
    const graphs::Graph quarter = withValues(graphs::PieChart, {0.5f, 1.5f});
    const double total = graphs::pieTotal(quarter.points);
    QCOMPARE(total, 2.0);
    QCOMPARE(graphs::legendText({QStringLiteral("  Jan "), 0.5f, 0}, total, false), QStringLiteral("Jan (.5)"));
    QCOMPARE(graphs::legendText({QStringLiteral("Jan"), 0.5f, 0}, total, true), QStringLiteral("Jan (25.0%)"));
    QCOMPARE(graphs::legendText({QStringLiteral("Feb"), 1.5f, 0}, total, true), QStringLiteral("Feb (75.0%)"));
}

void TestGraphModel::pieGuards_data() {
    QTest::addColumn<QList<float>>("values");
    QTest::addColumn<bool>("drawable");
    QTest::newRow("positive") << QList<float>{1, 2} << true;
    QTest::newRow("with a zero") << QList<float>{0, 2} << true;
    QTest::newRow("all zero") << QList<float>{0, 0} << false;
    QTest::newRow("a negative value") << QList<float>{-1, 5} << false;
    QTest::newRow("negative total") << QList<float>{-1, -5} << false;
}

void TestGraphModel::pieGuards() {
    QFETCH(QList<float>, values);
    QFETCH(bool, drawable);
    const graphs::Graph pie = withValues(graphs::PieChart, values);
    QCOMPARE(graphs::pieDrawable(pie.points), drawable);
    if (drawable) return;
    // An undrawable pie shows its legend with values and no disc.
    Picture picture;
    graphs::Graph percent = pie;
    percent.percent = 1;
    graphs::drawGraph(picture.canvas, percent, 90.0 / 11, nullptr);
    QCOMPARE(picture.at(350, 400), QColor(Qt::white));
    QCOMPARE(graphs::legendText(pie.points[0], graphs::pieTotal(pie.points), false),
             QStringLiteral("1 (") + graphs::plainForm(values[0]) + QLatin1Char(')'));
}

// Values whose total lies beyond a Single still have their shares: in the legend, in the
// slices' spans and on the disc, where each slice shows its colour.
void TestGraphModel::piesOfTheLargestValuesKeepTheirShares_data() {
    QTest::addColumn<QList<float>>("values");
    QTest::addColumn<QStringList>("percents");
    QTest::newRow("two of the largest") << QList<float>{3.4028e38f, 3.4028e38f} << QStringList{"50.0", "50.0"};
    QTest::newRow("the largest and a small one") << QList<float>{3.4028e38f, 1, 3.4028e38f}
                                                 << QStringList{"50.0", "0.0", "50.0"};
    QTest::newRow("three, one of them a third") << QList<float>{2e38f, 3e38f, 2.5e38f} << QStringList{"26.7", "40.0", "33.3"};
    QTest::newRow("twelve of the largest") << QList<float>(12, 3.4028e38f) << QStringList(12, QStringLiteral("8.3"));
}

void TestGraphModel::piesOfTheLargestValuesKeepTheirShares() {
    QFETCH(QList<float>, values);
    QFETCH(QStringList, percents);
    graphs::Graph pie = withValues(graphs::PieChart, values);
    pie.percent = 1;
    QVERIFY(std::isfinite(graphs::pieTotal(pie.points)));
    QVERIFY(graphs::pieDrawable(pie.points));
    const QVector<graphs::Slice> slices = graphs::pieSlices(pie.points);
    double total = 0;
    for (const float value : values) total += value;
    Picture picture;
    graphs::drawGraph(picture.canvas, pie, 90.0 / 11, nullptr);
    for (int i = 0; i < values.size(); ++i) {
        QCOMPARE(graphs::legendText(pie.points[i], graphs::pieTotal(pie.points), true),
                 QStringLiteral("%1 (%2%)").arg(i + 1).arg(percents[i]));
        QVERIFY2(std::fabs(slices[i].span - values[i] / total * 6.28318) < 1e-6, qPrintable(QString::number(slices[i].span)));
        if (slices[i].span < 0.2) continue;
        const double middle = slices[i].start + slices[i].span / 2;
        QCOMPARE(picture.at(350 + 150 * std::cos(middle), 400 + 150 * std::sin(middle)), graphs::paletteColor(i));
    }
}

void TestGraphModel::drawingAfterARangeErrorHasOnlyTheFrame() {
    Picture picture;
    graphs::Graph bars = withValues(graphs::BarChart, {5, 15});
    bars.grid = 1;
    QStringList messages;
    const graphs::Drawn drawn =
        graphs::drawGraph(picture.canvas, bars, 90.0 / 11, [&](const QString& text) { messages << text; });
    QCOMPARE(messages, QStringList{"Maximum Data Value = 15\rAdjust Maximum on Scale"});
    QCOMPARE(drawn.dataMin, 5.0f);
    QCOMPARE(drawn.dataMax, 15.0f);
    const int w = graphs::columnWidth(2);
    // No bar, no grid line; the frame is there.
    QCOMPARE(picture.at(graphs::pointX(0, w), 250), QColor(Qt::white));
    QCOMPARE(picture.at(600, 425), QColor(Qt::white));
    QCOMPARE(picture.at(200, 425), QColor(Qt::black));
    QCOMPARE(picture.at(1000, 425), QColor(Qt::black));
}

void TestGraphModel::drawingWithAnEmptyScaleHasNoData() {
    Picture picture;
    const graphs::Graph bars = withValues(graphs::BarChart, {5}, QStringLiteral("5"), QStringLiteral("5"));
    QStringList messages;
    graphs::drawGraph(picture.canvas, bars, 90.0 / 11, [&](const QString& text) { messages << text; });
    QVERIFY(messages.isEmpty());
    QCOMPARE(picture.at(600, 300), QColor(Qt::white));
    QCOMPARE(picture.at(200, 425), QColor(Qt::black));
}

// What a number box shows for a stored value: the shortest text of at most ten characters
// that reads back to the same Single, in plain decimals where they fit; a value from a file
// that no such text reads back to shows as the nearest that fits, and the box's value is that
// one.
void TestGraphModel::boxesShowWhatTheyHold_data() {
    QTest::addColumn<float>("stored");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("exact");
    QTest::newRow(".05") << 0.05f << ".05" << true;
    QTest::newRow(".02") << 0.02f << ".02" << true;
    QTest::newRow("2.26") << 2.26f << "2.26" << true;
    QTest::newRow("whole") << 5.0f << "5" << true;
    QTest::newRow("zero") << 0.0f << "0" << true;
    QTest::newRow("minus zero") << -0.0f << "0" << true;
    QTest::newRow("typed 9999999999") << 9999999999.0f << "1E+10" << true;
    QTest::newRow("nine digits") << 123456789.0f << "123456790" << true;
    QTest::newRow("eight decimals") << 1.23456789f << "1.2345679" << true;
    QTest::newRow("ten characters, negative") << -0.00333333f << "-.00333333" << true;
    QTest::newRow("a billionth, in decimals") << 1e-9f << ".000000001" << true;
    QTest::newRow("a ten millionth, in decimals") << 1e-7f << ".0000001" << true;
    QTest::newRow("negative, in decimals") << -1e-7f << "-.0000001" << true;
    QTest::newRow("eleven places of decimals: exponent") << 1.5e-9f << "1.5E-09" << true;
    QTest::newRow("ten whole digits") << 1234567936.0f << "1234568000" << true;
    QTest::newRow("past 2^24") << 16777217.0f << "16777216" << true;
    QTest::newRow("the least Single") << 1e-45f << "1E-45" << true;
    QTest::newRow("the greatest Single") << FLT_MAX << "3.4028E+38" << false;
    // In four digits the nearest is -3.403E+38, which no Single holds.
    QTest::newRow("the least Single") << -FLT_MAX << "-3.402E+38" << false;
    QTest::newRow("near the least Single") << -3.4027e38f << "-3.402E+38" << false;
    QTest::newRow("too many digits for ten characters") << 1.2345678e-20f << "1.2346E-20" << false;
    QTest::newRow("negative, too many digits") << -1.2345678e-20f << "-1.235E-20" << false;
}

void TestGraphModel::boxesShowWhatTheyHold() {
    QFETCH(float, stored);
    QFETCH(QString, shown);
    QFETCH(bool, exact);
    const QString text = graphs::boxText(stored);
    QCOMPARE(text, shown);
    QVERIFY(text.size() <= graphs::NumberLength);
    QCOMPARE(graphs::singleValue(text) == stored, exact);
    QCOMPARE(graphs::boxValue(stored), graphs::singleValue(text));
    // Shown again, the box's value shows the same.
    QCOMPARE(graphs::boxText(graphs::boxValue(stored)), text);
    if (!exact) QVERIFY(std::fabs(graphs::boxValue(stored) / stored - 1) < 1e-3);
}

// The worst texts a graph can hold, laid out on the picture box's canvas: every text inside the
// picture and clear of every other, none drawn below three quarters of the graph's size, the
// scale's numbers and the pie's values and percentages whole.
void TestGraphModel::everyTextHasARoomOfItsOwn_data() {
    QTest::addColumn<graphs::Graph>("graph");
    const QString longTitle =
        QStringLiteral("Pets Kept by the Children of Room 12 at Hillside Primary School, Counted in the Spring of 2024");
    const QString fortyLetters = QStringLiteral("Number of Visitors to the Park Each Year");
    const QList<float> twelve{3, 5, 2, 4, 1, 2, 3, 6, 7, 8, 1, 2};

    graphs::Graph g = ofPets(graphs::LineGraph, {-0.001f, -0.002f, -0.003f}, "-.01", "0", "3");
    g.yTitle = QStringLiteral("Rainfall");
    QTest::newRow("eleven-character scale labels") << g;
    g = ofPets(graphs::BarChart, {5e7f, 2e7f}, "0", "100000000", "3");
    g.yTitle = QStringLiteral("Visitors");
    QTest::newRow("exponent scale labels") << g;
    g = ofPets(graphs::BarChart, twelve, "0", "10", "10");
    QTest::newRow("twelve long category names") << g;
    g = ofPets(graphs::LineGraph, twelve, "0", "10", "10");
    g.yTitle = fortyLetters;
    QTest::newRow("a forty-letter vertical title") << g;
    g = ofPets(graphs::BarChart, {1, 2}, "0", "10", "10");
    g.title = longTitle;
    g.xTitle = longTitle;
    QTest::newRow("titles wider than the picture") << g;
    g = ofPets(graphs::BarChart, {4}, "0", "10", "10");
    g.points[0].label = longTitle + longTitle;
    QTest::newRow("one label wider than the picture") << g;
    g = ofPets(graphs::PieChart, twelve, "0", "10", "10");
    g.percent = 1;
    g.points[1].label = longTitle;
    QTest::newRow("a long pie legend in percentages") << g;
    g = ofPets(graphs::PieChart, {1234567.8f, 0.003333333f, 2e9f, 5, 6, 7, 8, 9, 10, 11, 12, 13}, "0", "10", "10");
    g.title = longTitle;
    QTest::newRow("a long pie legend in values") << g;
    g = ofPets(graphs::LineGraph, {-0.001f, -0.002f, -0.003f, -0.001f, 0, -0.002f, -0.003f, 0, 0, -0.001f, 0, 0},
               "-.01", "0", "3");
    g.title = longTitle;
    g.xTitle = longTitle;
    g.yTitle = fortyLetters + fortyLetters;
    QTest::newRow("everything at once") << g;
    g = ofPets(graphs::BarChart, {1, 2, 3}, "-1E+30", "1E+30", "100");
    g.yTitle = QStringLiteral("WMWMWMWMWMWM");
    QTest::newRow("a hundred divisions of wide numbers") << g;
    g = ofPets(graphs::BarChart, {-1e7f, -2e7f, -3e7f, -1e7f, 0, -2e7f, -3e7f, 0, 0, -1e7f, 0, 0}, "-1E+08", "0", "3");
    g.yTitle = fortyLetters;
    for (graphs::Point& point : g.points) point.label = QStringLiteral("Wombats");
    QTest::newRow("twelve W-words beside wide scale labels") << g;
}

// Each legend text stands beside the part of its own colour box that shows: the box is 40
// units high and the next row's box is drawn over its lower part where the rows are closer.
static void checkLegendRowsBesideTheirBoxes(const graphs::GraphLayout& layout) {
    QVector<graphs::PlacedText> rows;
    for (const graphs::PlacedText& t : layout.texts)
        if (t.kind == graphs::TextKind::Legend) rows << t;
    QCOMPARE(layout.legendBoxBottoms.size(), rows.size());
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const double boxBottom = layout.legendBoxBottoms[i];
        const double shownBottom =
            i + 1 < rows.size() ? std::max(boxBottom, layout.legendBoxBottoms[i + 1] + 40) : boxBottom;
        const double shownMiddle = (shownBottom + boxBottom + 40) / 2;
        const double textMiddle = rows[i].top - rows[i].height / 2;
        const double pitch = i > 0 ? layout.legendBoxBottoms[i - 1] - boxBottom : 40;
        QVERIFY2(std::abs(textMiddle - shownMiddle) <= pitch / 4,
                 qPrintable(QStringLiteral("%1: text in the middle at %2, its box's shown part at %3")
                                .arg(rows[i].text)
                                .arg(textMiddle)
                                .arg(shownMiddle)));
    }
}

void TestGraphModel::everyTextHasARoomOfItsOwn() {
    QFETCH(graphs::Graph, graph);
    const double size = 90.0 / 11;
    Picture picture;
    picture.canvas.Scale(0, 850, 1100, 0);
    const graphs::GraphLayout layout = graphs::layoutGraph(picture.canvas, graph, size);
    const QVector<graphs::PlacedText>& texts = layout.texts;
    QStringList faults;
    for (qsizetype i = 0; i < texts.size(); ++i) {
        const graphs::PlacedText& t = texts[i];
        if (t.left < 0 || t.right() > 1100 || t.bottom() < 0 || t.top > 850)
            faults << QStringLiteral("outside the picture: ") + describe(t);
        if (t.size < 0.75 * size - 1e-9) faults << QStringLiteral("too small: ") + describe(t);
        // Cut short only as the last resort, at the least size.
        if (t.text.contains(QChar(0x2026)) && t.size > 0.75 * size + 1e-9)
            faults << QStringLiteral("cut short before drawn smaller: ") + describe(t);
        for (qsizetype j = i + 1; j < texts.size(); ++j) {
            const bool oneTitle =
                t.kind == graphs::TextKind::VerticalTitle && texts[j].kind == graphs::TextKind::VerticalTitle;
            if (!oneTitle && overlap(t, texts[j]))
                faults << QStringLiteral("overlap: ") + describe(t) + QStringLiteral(" and ") + describe(texts[j]);
        }
    }
    QCOMPARE(faults, QStringList());

    // What each kind of text shows.
    QStringList scale;
    QString column;
    int legendRow = 0;
    int categories = 0;
    const double total = graphs::pieTotal(graph.points);
    for (const graphs::PlacedText& t : texts) {
        switch (t.kind) {
        case graphs::TextKind::ScaleLabel: scale << t.text; break;
        case graphs::TextKind::VerticalTitle: column += t.text; break;
        case graphs::TextKind::CategoryLabel: {
            const QString label = graph.points[categories].label;
            // Whole, or at least its first letter before the ellipsis.
            QVERIFY2(t.text == label || (t.text.size() >= 2 && t.text.endsWith(QChar(0x2026)) &&
                                         label.startsWith(t.text.chopped(1))),
                     qPrintable(t.text));
            ++categories;
            break;
        }
        case graphs::TextKind::Legend: {
            const QString full = graphs::legendText(graph.points[legendRow++], total, graph.percent == 1);
            const QString value = full.mid(full.lastIndexOf(QStringLiteral(" (")));
            QVERIFY2(t.text.endsWith(value), qPrintable(t.text));
            break;
        }
        default: break;
        }
    }
    QStringList written;
    for (qsizetype k = 0; k < layout.scaleLabels.size(); k += layout.scaleStride) written << layout.scaleLabels[k];
    QCOMPARE(scale, written);
    if (graph.type != graphs::PieChart) {
        QCOMPARE(categories, graph.points.size());
        QVERIFY(column == graph.yTitle || (column.endsWith(QChar(0x2026)) && graph.yTitle.startsWith(column.chopped(1))));
        QVERIFY(column.size() >= 30 || column == graph.yTitle);
    } else {
        QCOMPARE(legendRow, graph.points.size());
        checkLegendRowsBesideTheirBoxes(layout);
    }
}

// Every point of a line graph or bar chart keeps its label, on screen and on paper: one row
// of labels in one size, each centred under its point, as large as lets every label stand
// whole and clear of its neighbours and the other texts, down to three quarters of the
// graph's size; only at that size is a label too wide for its column cut short, and then to
// a start of itself with an ellipsis. Each label's rectangle is measured on the canvas again,
// and on screen every dark pixel of the labels' row lies in the rectangle of a label.
void TestGraphModel::everyPointKeepsItsLabel_data() {
    QTest::addColumn<graphs::Graph>("graph");
    QTest::addColumn<bool>("onPaper");
    QTest::addColumn<QStringList>("whole");  // the labels that must show whole
    QTest::addColumn<bool>("fullSize");      // whether the row keeps the graph's size

    const QStringList short3{"May", "June", "July"};
    QTest::newRow("twelve months on screen")
        << labelled(graphs::BarChart, Months) << false << QStringList{"March", "April", "May", "June", "July"} << false;
    QTest::newRow("twelve months on paper") << labelled(graphs::BarChart, Months) << true << short3 << false;
    QTest::newRow("twelve months, a line graph on paper") << labelled(graphs::LineGraph, Months) << true << short3 << false;

    const QString w20(20, QLatin1Char('W'));
    const QString m20(20, QLatin1Char('M'));
    QTest::newRow("i between twenty W's and twenty M's on screen")
        << labelled(graphs::BarChart, {w20, "i", m20}) << false << QStringList{w20, "i", m20} << false;
    QTest::newRow("i between twenty W's and twenty M's on paper")
        << labelled(graphs::BarChart, {w20, "i", m20}) << true << QStringList{w20, "i", m20} << true;
    QStringList pets = Pets;
    pets[7] = QStringLiteral("Q7");
    QTest::newRow("Q7 among long names on paper") << labelled(graphs::BarChart, pets) << true << QStringList{"Q7"} << false;

    // Short labels and one long one in the last column, whose neighbour on its left is the
    // last pair the layout checks.
    QStringList numbers;
    for (int i = 1; i <= 11; ++i) numbers << QString::number(i);
    QTest::newRow("a longer label in the last column on screen")
        << labelled(graphs::BarChart, numbers + QStringList{"Canaries"}) << false << numbers + QStringList{"Canaries"} << false;
    QTest::newRow("a longer label in the last column on paper")
        << labelled(graphs::LineGraph, numbers + QStringList{"Chinchillas"}) << true << numbers + QStringList{"Chinchillas"}
        << false;
    QTest::newRow("a label too long for its column in the last column")
        << labelled(graphs::BarChart, numbers + QStringList{"Golden Retrievers and Labradors"}) << false << numbers << false;
    QTest::newRow("twelve short labels keep the graph's size")
        << labelled(graphs::BarChart, numbers + QStringList{"12"}) << true << numbers + QStringList{"12"} << true;

    // Labels cut short at first, made whole where the room their neighbours leave holds them,
    // narrowest first: of "Giraffe" and "Camel" side by side, which would each stand whole
    // alone, "Camel" takes the room and "Giraffe" stays cut short, whichever comes first.
    // Two Camels apart are each made whole in turn.
    const auto among = [&numbers](const QMap<int, QString>& words) {
        QStringList labels = numbers + QStringList{"12"};
        for (auto word = words.cbegin(); word != words.cend(); ++word) labels[word.key()] = word.value();
        return labels;
    };
    const auto allBut = [](QStringList labels, const QString& cut) {
        labels.removeAll(cut);
        return labels;
    };
    const QStringList giraffeFirst = among({{1, "Giraffe"}, {2, "Camel"}});
    const QStringList camelFirst = among({{3, "Camel"}, {4, "Giraffe"}});
    const QStringList twoPairs = among({{1, "Giraffe"}, {2, "Camel"}, {8, "Camel"}, {9, "Giraffe"}});
    QTest::newRow("Camel made whole before the wider Giraffe on its left")
        << labelled(graphs::BarChart, giraffeFirst) << false << allBut(giraffeFirst, "Giraffe") << false;
    QTest::newRow("Camel made whole before the wider Giraffe on its right")
        << labelled(graphs::BarChart, camelFirst) << false << allBut(camelFirst, "Giraffe") << false;
    QTest::newRow("two Camels apart, each made whole")
        << labelled(graphs::BarChart, twoPairs) << false << allBut(twoPairs, "Giraffe") << false;
}

void TestGraphModel::everyPointKeepsItsLabel() {
    QFETCH(graphs::Graph, graph);
    QFETCH(bool, onPaper);
    QFETCH(QStringList, whole);
    QFETCH(bool, fullSize);
    Picture picture;
    Page page;
    plat::Canvas& canvas = graphCanvas(onPaper, picture, page);
    const double size = graphSize(onPaper);
    const graphs::GraphLayout layout = graphs::layoutGraph(canvas, graph, size);

    const QVector<graphs::PlacedText> labels = categoryLabels(layout);
    QVector<graphs::PlacedText> others;
    for (const graphs::PlacedText& t : layout.texts)
        if (t.kind != graphs::TextKind::CategoryLabel) others << t;
    QCOMPARE(labels.size(), graph.points.size());
    const int w = graphs::columnWidth(static_cast<int>(graph.points.size()));
    QStringList faults;
    for (qsizetype i = 0; i < labels.size(); ++i) {
        const graphs::PlacedText& t = labels[i];
        const QString label = graph.points[i].label;
        const bool cut = t.text != label;
        if (cut && !(t.text.size() >= 2 && t.text.endsWith(QChar(0x2026)) && label.startsWith(t.text.chopped(1))))
            faults << QStringLiteral("not a start of \"%1\": ").arg(label) + describe(t);
        if (cut && whole.contains(label)) faults << QStringLiteral("cut short: ") + describe(t);
        if (t.size != labels[0].size) faults << QStringLiteral("a size of its own: ") + describe(t);
        if (cut && std::abs(t.size - 0.75 * size) > 1e-9) faults << QStringLiteral("cut above the least size: ") + describe(t);
        // Its rectangle as the canvas measures the text, centred under its point.
        canvas.FontSize = t.size;
        if (std::abs(t.width - canvas.TextWidth(t.text)) > 1e-6 || std::abs(t.height - canvas.TextHeight(t.text)) > 1e-6)
            faults << QStringLiteral("not the text's own rectangle: ") + describe(t);
        if (std::abs(t.left + t.width / 2 - graphs::pointX(static_cast<int>(i), w, layout.plotLeft)) > 1e-6)
            faults << QStringLiteral("not under its point: ") + describe(t);
        if (t.left < 0 || t.right() > 1100 || t.bottom() < 0) faults << QStringLiteral("outside the picture: ") + describe(t);
        // A visible space between neighbours, and no other text in the way.
        if (i > 0 && t.left - labels[i - 1].right() < 4)
            faults << QStringLiteral("against its neighbour: ") + describe(labels[i - 1]) + QStringLiteral(" and ") + describe(t);
        for (const graphs::PlacedText& other : others)
            if (overlap(t, other)) faults << QStringLiteral("over another text: ") + describe(t) + QStringLiteral(" and ") + describe(other);
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    QCOMPARE(labels[0].size == size, fullSize);
    QVERIFY(labels[0].size >= 0.75 * size - 1e-9);
    if (onPaper) return;

    // What the child sees: every dark pixel of the labels' row inside a label's rectangle
    // (a pixel of slack for the letters' soft edges).
    graphs::drawGraph(picture.canvas, graph, size, nullptr);
    const QImage shown = picture.canvas.snapshot();
    const auto column = [&](double x) { return x / 1100 * shown.width(); };
    const auto row = [&](double y) { return (850 - y) / 850 * shown.height(); };
    const int top = static_cast<int>(std::ceil(row(150)));
    const int bottom = static_cast<int>(row(labels[0].bottom()));
    for (int y = top; y <= bottom; ++y)
        for (int x = 0; x < shown.width(); ++x) {
            if (shown.pixelColor(x, y).lightness() >= 128) continue;
            const bool inALabel = std::any_of(labels.begin(), labels.end(), [&](const graphs::PlacedText& t) {
                return x >= column(t.left) - 1 && x <= column(t.right()) + 1;
            });
            QVERIFY2(inALabel, qPrintable(QStringLiteral("ink at %1, %2 outside every label").arg(x).arg(y)));
        }
}

// Labels cut short side by side share the room between them: twelve labels alike are shown
// alike, none giving its room to the one on its left.
void TestGraphModel::labelsCutShortShareTheirRoomEvenly_data() {
    QTest::addColumn<QString>("label");
    QTest::addColumn<bool>("onPaper");
    QTest::newRow("Wombats on screen") << QStringLiteral("Wombats") << false;
    QTest::newRow("Wombats on paper") << QStringLiteral("Wombats") << true;
    QTest::newRow("September on screen") << QStringLiteral("September") << false;
    QTest::newRow("Golden Retrievers on paper") << QStringLiteral("Golden Retrievers") << true;
}

void TestGraphModel::labelsCutShortShareTheirRoomEvenly() {
    QFETCH(QString, label);
    QFETCH(bool, onPaper);
    Picture picture;
    Page page;
    const graphs::GraphLayout layout = graphs::layoutGraph(graphCanvas(onPaper, picture, page),
                                                           labelled(graphs::BarChart, QStringList(12, label)), graphSize(onPaper));
    QStringList shown;
    for (const graphs::PlacedText& t : categoryLabels(layout)) shown << t.text;
    QCOMPARE(shown.size(), 12);
    QVERIFY2(shown.first().endsWith(QChar(0x2026)), qPrintable(shown.first()));
    QCOMPARE(shown, QStringList(12, shown.first()));
}

QTEST_MAIN(TestGraphModel)
#include "tst_graphmodel.moc"
