// Graph files without the window: each type written and read back with 0 and 12 points, the
// lines on disk, broken files refused whole, the names a graph may be saved under, and the
// five lesson graphs checked against what the lessons say of them.

#include "FileSizeLimit.h"
#include "GraphFile.h"
#include "GraphLessons.h"
#include "Harness.h"
#include "RuntimeError.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <optional>

namespace {

// Builds a graph of the given type with n points whose texts hold commas and double quotes, so
// writing must quote them and reading must split fields correctly. The colour index (i*5)%12 runs
// 0, 5, 10, 3, 8, 1, 6, 11, 4, 9, 2, 7, so twelve points use twelve different colours.
graphs::Graph sample(int type, int n) {
    graphs::Graph graph;
    graph.type = type;
    graph.title = QStringLiteral("Rain, \"wet\" days");
    graph.xTitle = QStringLiteral("Month, 1999");
    graph.yTitle = QStringLiteral("Inches");
    // Only a line graph gets grid 1 and only a pie chart gets percent 1, so each type's round trip
    // also carries a non-zero flag.
    graph.grid = type == graphs::LineGraph ? 1 : 0;
    graph.minText = QStringLiteral("-.5");
    graph.maxText = QStringLiteral("5E+07");
    graph.divText = QStringLiteral("4");
    graph.percent = type == graphs::PieChart ? 1 : 0;
    // Values of a Single's seven digits, then of the nine some Singles need.
    for (int i = 0; i < n; ++i)
        graph.points.append({QStringLiteral("P%1, \"x\"").arg(i),
                             i < 6 ? 0.25f * static_cast<float>(i) - 1 : 1.2345679f * static_cast<float>(i * i),
                             (i * 5) % 12});
    return graph;
}

// Flattens a graph into one '|'-joined string: nine header fields (indices 0 to 8), then one
// "label=value/colour" part per point. Values are printed to 9 significant digits, so a float that
// changes on disk shows up. A mismatch reads as text in the test log, and section(…, 9) later
// picks out only the points.
QString describe(const graphs::Graph& g) {
    QStringList parts{QString::number(g.type), g.title, g.xTitle, g.yTitle, QString::number(g.grid), g.minText,
                      g.maxText, g.divText, QString::number(g.percent)};
    for (const graphs::Point& p : g.points)
        parts << p.label + QLatin1Char('=') + QString::number(p.value, 'g', 9) + QLatin1Char('/') +
                     QString::number(p.colorIndex);
    return parts.join(QLatin1Char('|'));
}

// A valid file that the refusal rows alter one field at a time. Its lines are type, three quoted
// titles, then "grid,min,max,divisions", the point count, one line per point (label, value,
// colour), and last the percent flag. The divisions here are 2.5, not a whole number.
const QByteArray Whole = "1\r\n\"T\"\r\n\"X\"\r\n\"Y\"\r\n0,0,10,2.5\r\n2\r\n\"a\",1,3\r\n\"b\",2,4\r\n1\r\n";

}  // namespace

class TestGraphFile : public QObject {
    Q_OBJECT

private slots:
    void roundTrip_data();
    void roundTrip();
    void linesOnDisk();
    void divisionsAreReadWhole();
    void brokenFilesAreRefused_data();
    void brokenFilesAreRefused();
    void namesStayInTheFolder_data();
    void namesStayInTheFolder();
    void failedWriteKeepsTheOldFile_data();
    void failedWriteKeepsTheOldFile();
    void lessonGraphsFitTheirPages();
    void lessonTexts();
};

// Six rows: types 0, 1 and 2, each with no points and with twelve.
void TestGraphFile::roundTrip_data() {
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("n");
    for (int type = 0; type <= 2; ++type)
        for (int n : {0, 12}) QTest::newRow(qPrintable(QStringLiteral("type %1, %2 points").arg(type).arg(n))) << type << n;
}

// Compares the describe strings instead of the structs, so every field, including each value to 9
// digits, is checked and any difference is printed.
void TestGraphFile::roundTrip() {
    QFETCH(int, type);
    QFETCH(int, n);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("ROUND.qgs"));
    const graphs::Graph written = sample(type, n);
    graphs::writeGraphFile(path, written);
    graphs::Graph expected = written;
    // Quotes come back as apostrophes, the scale's ends as the boxes show them, in decimals
    // where they fit; everything else as it was.
    expected.maxText = QStringLiteral("50000000");
    expected.title.replace(QLatin1Char('"'), QLatin1Char('\''));
    for (graphs::Point& p : expected.points) p.label.replace(QLatin1Char('"'), QLatin1Char('\''));
    QCOMPARE(describe(graphs::readGraphFile(path)), describe(expected));
}

// Pins the exact bytes written for a two-point bar chart. The title's CR and LF each become a
// blank ("Two  lines"), and the labels' quotes become apostrophes. The values -1 and -0.75 are
// written as "-1" and "-.75", with no leading zero. The colours are 0 and 5 from (i*5)%12, and
// grid and percent are both 0 because the type is neither line nor pie.
void TestGraphFile::linesOnDisk() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("LINES.qgs"));
    graphs::Graph graph = sample(graphs::BarChart, 2);
    graph.title = QStringLiteral("Two\r\nlines");
    graphs::writeGraphFile(path, graph);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("1\r\n"
                                        "\"Two  lines\"\r\n"
                                        "\"Month, 1999\"\r\n"
                                        "\"Inches\"\r\n"
                                        "0,-.5,50000000,4\r\n"
                                        "2\r\n"
                                        "\"P0, 'x'\",-1,0\r\n"
                                        "\"P1, 'x'\",-.75,5\r\n"
                                        "0\r\n"));
}

// Whole stores 2.5 divisions, and the reader keeps only the whole part, "2". The points and
// percent flag after it must still be read, which shows the line was not misparsed.
void TestGraphFile::divisionsAreReadWhole() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("HALF.qgs"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(Whole);
    file.close();
    const graphs::Graph graph = graphs::readGraphFile(path);
    QCOMPARE(graph.divText, QStringLiteral("2"));
    QCOMPARE(graph.points.size(), 2);
    QCOMPARE(graph.percent, 1);
}

// says is the start of the expected error description. "ends early" drops the final "1\r\n", so
// the percent flag is missing. 13 points is one more than the twelve allowed, and colour 12 is
// past the last index, 11. 1E39 exceeds the largest single-precision float, about 3.4E38.
void TestGraphFile::brokenFilesAreRefused_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("says");
    QTest::newRow("empty") << QByteArray() << "Input past end";
    QTest::newRow("ends early") << Whole.left(Whole.size() - 3) << "Input past end";
    QTest::newRow("type 3") << QByteArray(Whole).replace(0, 1, "3") << "Graph type 3";
    QTest::newRow("grid 2") << QByteArray(Whole).replace("0,0,10", "2,0,10") << "Grid lines 2";
    QTest::newRow("13 points") << QByteArray(Whole).replace("\r\n2\r\n", "\r\n13\r\n") << "Number of points 13";
    QTest::newRow("colour 12") << QByteArray(Whole).replace("1,3", "1,12") << "Colour 12";
    QTest::newRow("percent 5") << QByteArray(Whole).replace("4\r\n1\r\n", "4\r\n5\r\n") << "Show percentages 5";
    QTest::newRow("a word for a number") << QByteArray(Whole).replace("\"a\",1", "\"a\",one") << "Type mismatch";
    QTest::newRow("beyond a Single") << QByteArray(Whole).replace(",10,", ",1E39,") << "Overflow";
}

// QFAIL returns from the test function rather than throwing, so the catch below cannot hide a file
// that was read without error.
void TestGraphFile::brokenFilesAreRefused() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, says);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("BROKEN.qgs"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();
    try {
        graphs::readGraphFile(path);
        QFAIL("a broken file was read");
    } catch (const plat::RuntimeError& error) {
        QVERIFY2(error.description().startsWith(says), qPrintable(error.description()));
    }
}

// A name opens a file only in the program folder; a name to save under is a file name on every
// system besides.
void TestGraphFile::namesStayInTheFolder_data() {
    // safe is whether the name may open a file, savable whether it may be saved under, and stored
    // the name as kept. It is upper-cased and cut to eight characters: "Rainfall1999" becomes
    // "RAINFALL", while the seven-character "Zoë-pie" stays whole as "ZOË-PIE". Refused names are
    // still stored, upper-cased.
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("safe");
    QTest::addColumn<bool>("savable");
    QTest::addColumn<QString>("stored");
    QTest::newRow("long name") << "Rainfall1999" << true << true << "RAINFALL";
    QTest::newRow("short") << "pie" << true << true << "PIE";
    QTest::newRow("inner blank") << "my pie" << true << true << "MY PIE";
    QTest::newRow("empty") << "" << false << false << "";
    QTest::newRow("blanks") << "   " << false << false << "   ";
    QTest::newRow("climbs out") << "../x" << false << false << "../X";
    QTest::newRow("backslash") << "..\\x" << false << false << "..\\X";
    QTest::newRow("absolute") << "/tmp/x" << false << false << "/TMP/X";
    QTest::newRow("control character") << "a\tb" << false << false << "A\tB";
    // What no file's own name can hold on every system a graph file may be copied to.
    for (const char* name : {"a\"b", "a*b", "a?b", "<x>", "a|b", "a:b"})
        QTest::addRow("holds %s", name) << QString::fromLatin1(name) << true << false << QString::fromLatin1(name).toUpper();
    // Names every system's files can have.
    QTest::newRow("apostrophe") << "Ann's pie" << true << true << "ANN'S PI";
    // "#1 & 50%" is exactly eight characters, so nothing is cut.
    QTest::newRow("signs") << "#1 & 50%" << true << true << "#1 & 50%";
    QTest::newRow("brackets and points") << "(rain).v2" << true << true << "(RAIN).V";
    QTest::newRow("accents") << QString::fromUtf8("Zoë-pie") << true << true << QString::fromUtf8("ZOË-PIE");
}

// The three functions are checked separately, so a failing row shows which one disagrees.
void TestGraphFile::namesStayInTheFolder() {
    QFETCH(QString, name);
    QFETCH(bool, safe);
    QFETCH(bool, savable);
    QFETCH(QString, stored);
    QCOMPARE(graphs::safeGraphName(name), safe);
    QCOMPARE(graphs::savableGraphName(name), savable);
    QCOMPARE(graphs::storedName(name), stored);
}

// A write that fails part way leaves the old file whole: a full disk (made small, which holds
// for every user, root too) and a folder that cannot be written to (which root can).
void TestGraphFile::failedWriteKeepsTheOldFile_data() {
    QTest::addColumn<bool>("fullDisk");
    QTest::newRow("a full disk") << true;
    QTest::newRow("a folder that cannot be written to") << false;
}

// A three-point line graph is written first, and then a twelve-point pie chart, which is bigger.
// Either the file size is limited to the old file's length, or the folder loses its write
// permission.
void TestGraphFile::failedWriteKeepsTheOldFile() {
    QFETCH(bool, fullDisk);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("KEEP.qgs"));
    graphs::writeGraphFile(path, sample(graphs::LineGraph, 3));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();
    const graphs::Graph bigger = sample(graphs::PieChart, 12);
    bool failed = false;
    {
        // The limit lives only in this block and ends with it, before the old file is checked and
        // rewritten.
        std::optional<FileSizeLimit> full;
        if (fullDisk) {
            full.emplace(before.size());
            QVERIFY(full->active());
        } else {
            QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        }
        try {
            graphs::writeGraphFile(path, bigger);
        } catch (const plat::RuntimeError&) {
            failed = true;
        }
        // Write permission is given back inside the block whether or not the write threw. Without
        // it the later write would fail and the temporary folder could not be removed.
        QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    // A user who ignores permissions, such as root, can still write, so only that case is skipped;
    // the full disk must fail for everyone.
    if (!fullDisk && !failed) QSKIP("the folder could still be written to (running as a user who ignores permissions)");
    QVERIFY(failed);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), before);
    file.close();
    // Nothing is left beside it, and the next write goes through.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("KEEP.qgs")});
    graphs::writeGraphFile(path, bigger);
    QCOMPARE(graphs::readGraphFile(path).points.size(), 12);
}

// The lesson graphs as the pages describe them.
void TestGraphFile::lessonGraphsFitTheirPages() {
    // The harness supplies a fresh program folder that holds the lesson graph files.
    Harness h;
    const graphs::Graph line = graphs::readGraphFile(h.file(QStringLiteral("line.qgr")));
    const graphs::Graph bar1 = graphs::readGraphFile(h.file(QStringLiteral("bar1.qgr")));
    QCOMPARE(line.type, graphs::LineGraph);
    QCOMPARE(line.title, QStringLiteral("Seattle Mariners Yearly Attendance"));
    QCOMPARE(line.xTitle, QStringLiteral("Year"));
    QCOMPARE(line.yTitle, QStringLiteral("Millions"));
    QCOMPARE((QStringList{line.minText, line.maxText, line.divText}), (QStringList{"1", "3.5", "5"}));
    QCOMPARE(line.grid, 0);
    QCOMPARE(line.points.size(), 10);
    QCOMPARE(graphs::checkRange(line).error, graphs::RangeError::None);
    // Tracks the highest attendance in any year up to 1995, so that each later year can be checked
    // against it.
    float before1996 = 0;
    for (const graphs::Point& p : line.points) {
        // Every point of the line graph uses the first point's colour.
        QCOMPARE(p.colorIndex, line.points[0].colorIndex);
        if (p.label.toInt() <= 1995) before1996 = std::max(before1996, p.value);
    }
    QCOMPARE(line.points[0].label, QStringLiteral("1989"));
    QCOMPARE(line.points[9].label, QStringLiteral("1998"));
    // The first page names the years of the table it shows: these years are long past, never "the last 10 years".
    QVERIFY(graphs::lessonText(1).contains(line.points[0].label + QStringLiteral(" to ") + line.points[9].label));
    QVERIFY(!graphs::lessonText(1).contains(QStringLiteral("last 10")));
    // The figures, in millions rounded to a tenth, that the sources in content/LICENSES.md give.
    QStringList figures;
    for (const graphs::Point& p : line.points) figures << QString::number(p.value, 'f', 1);
    QCOMPARE(figures.join(QLatin1Char(' ')), QStringLiteral("1.3 1.5 2.1 1.7 2.1 1.1 1.6 2.7 3.2 2.7"));
    // Attendance rose after 1995: every later year above every earlier one.
    for (const graphs::Point& p : line.points)
        if (p.label.toInt() > 1995) QVERIFY(p.value > before1996);
    QCOMPARE(bar1.type, graphs::BarChart);
    QCOMPARE((QStringList{bar1.minText, bar1.maxText, bar1.divText}), (QStringList{"0", "3.5", "7"}));
    // From index 9 onward the describe strings hold only the points, so bar1 must show exactly the
    // line graph's years, values and colours, on a different scale.
    QCOMPARE(describe(bar1).section(QLatin1Char('|'), 9), describe(line).section(QLatin1Char('|'), 9));

    const graphs::Graph bar2 = graphs::readGraphFile(h.file(QStringLiteral("bar2.qgr")));
    QCOMPARE(bar2.type, graphs::BarChart);
    QCOMPARE(bar2.points.size(), 12);
    QCOMPARE(graphs::checkRange(bar2).error, graphs::RangeError::None);
    QCOMPARE(bar2.minText, QStringLiteral("0"));
    QStringList colours;
    for (const graphs::Point& p : bar2.points) colours << QString::number(p.colorIndex);
    colours.removeDuplicates();
    // With duplicates removed, twelve colours left means every month's bar has its own colour.
    QCOMPARE(colours.size(), 12);
    const auto wettest = std::max_element(bar2.points.begin(), bar2.points.end(),
                                          [](const graphs::Point& a, const graphs::Point& b) { return a.value < b.value; });
    QCOMPARE(wettest->label, QStringLiteral("Nov"));
    // October to March each wetter than every month from April to September.
    float driest = 100;
    float wettestDry = 0;
    for (int m = 0; m < 12; ++m) {
        // Points 0 to 11 are January to December, so m <= 2 or m >= 9 picks out October to March.
        const bool wet = m <= 2 || m >= 9;
        if (wet)
            driest = std::min(driest, bar2.points[m].value);
        else
            wettestDry = std::max(wettestDry, bar2.points[m].value);
    }
    QVERIFY(driest > wettestDry);

    const QByteArray pie1 = h.readFile(QStringLiteral("pie1.qgr"));
    const QByteArray pie2 = h.readFile(QStringLiteral("pie2.qgr"));
    // The two pie files must match byte for byte apart from their last line, the percent flag: 0
    // in pie1 and 1 in pie2.
    QCOMPARE(pie1.chopped(3), pie2.chopped(3));
    QCOMPARE(pie1.right(3), QByteArray("0\r\n"));
    QCOMPARE(pie2.right(3), QByteArray("1\r\n"));
    const graphs::Graph pie = graphs::readGraphFile(h.file(QStringLiteral("pie1.qgr")));
    QCOMPARE(pie.type, graphs::PieChart);
    // The pie chart carries the same twelve points as bar2.
    QCOMPARE(describe(pie).section(QLatin1Char('|'), 9), describe(bar2).section(QLatin1Char('|'), 9));
    // Every file ends its lines with CR LF.
    for (const char* name : {"line.qgr", "bar1.qgr", "bar2.qgr", "pie1.qgr", "pie2.qgr"}) {
        const QByteArray bytes = h.readFile(QString::fromLatin1(name));
        // If there are as many "\r\n" pairs as '\n' bytes, no line ends with a bare LF.
        QCOMPARE(bytes.count('\n'), bytes.count("\r\n"));
    }
}

void TestGraphFile::lessonTexts() {
    QVERIFY(graphs::lessonText(1).startsWith(QStringLiteral("Graphs and charts are used in mathematics")));
    // Paragraphs in the lesson texts are separated by a blank line written as "\r\n\r\n".
    QVERIFY(graphs::lessonText(1).contains(QStringLiteral("pie charts.\r\n\r\nBefore drawing any graph")));
    QVERIFY(graphs::lessonText(4).contains(QStringLiteral("notice how attendance changed dramatically after 1995.")));
    QVERIFY(graphs::lessonText(6).startsWith(QStringLiteral(
        "A bar chart can also be used to do comparisons. Shown is a bar chart of the average monthly rainfall in "
        "Seattle, Washington.\r\n\r\nWhen comparing")));
    QVERIFY(graphs::lessonText(10).endsWith(QStringLiteral("try building your own graphs and charts!")));
    for (int page = 1; page <= graphs::LessonPages; ++page) QVERIFY(!graphs::lessonText(page).isEmpty());
    // Page numbers outside the lesson's range return an empty text rather than failing.
    QVERIFY(graphs::lessonText(0).isEmpty() && graphs::lessonText(11).isEmpty());
}

// QTEST_MAIN builds main to run every private slot. The moc include is needed because the Q_OBJECT
// class is declared in this .cpp file.
QTEST_MAIN(TestGraphFile)
#include "tst_graphfile.moc"
