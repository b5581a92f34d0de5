// The printed Vidi Zavez! sheets: the line wrapping, and the case, clue and solution sheets
// printed to PDF and read back with pdftotext.

#include "Harness.h"
#include "Printer.h"
#include "ThiefPrint.h"
#include "ThiefTestSupport.h"

#include <QTest>

using namespace thieftest;

namespace {

// Courier New 12 on the letter page: 650 units of text, a tenth of an inch to a character.
constexpr int PdfLineWidth = 61;

const QString Credit = QStringLiteral("Lumbrel Learning - Vidi Zavez! Detective Agency");

// The printed pages, each as its non-empty lines with their blanks simplified (pdftotext
// does not keep runs of blanks).
QList<QStringList> printedPages(const Harness& h) {
    QList<QStringList> pages;
    for (const QString& page : h.printedText().split(QLatin1Char('\f'))) {
        QStringList lines;
        for (const QString& line : page.split(QLatin1Char('\n'))) {
            if (!line.trimmed().isEmpty()) lines << line.simplified();
        }
        if (!lines.isEmpty()) pages << lines;
    }
    return pages;
}

// Texts as one run of words, the way they read across printed lines.
QString words(const QStringList& texts) { return texts.join(QLatin1Char(' ')).simplified(); }

QStringList numberedClues(const ThiefCase& c) {
    QStringList clues;
    for (int i = 1; i <= ThiefClues; ++i) clues << QStringLiteral("Clue %1:  %2.").arg(i).arg(c.Clues[c.Clue_Order[i] - 1]);
    return clues;
}

QStringList hints(const ThiefCase& c, int first, int last) {
    QStringList sentences;
    for (int i = first; i <= last; ++i) sentences << c.Hints[i];
    return sentences;
}

QStringList gridLines(const ThiefCase& c) {
    QStringList heading{QStringLiteral("Suspect")};
    for (int j = 1; j <= ThiefSlots; ++j) heading << c.Slot_Names[j];
    QStringList lines{heading.join(QLatin1Char(' '))};
    for (const QString& name : c.Suspect_Names) lines << name;
    lines << QStringLiteral("Thief");
    return lines;
}

// Every printed line keeps within the line width.
bool linesFit(const QList<QStringList>& pages) {
    for (const QStringList& page : pages) {
        for (const QString& line : page) {
            if (line.size() > PdfLineWidth) return false;
        }
    }
    return true;
}

}  // namespace

class TestThiefPrint : public QObject {
    Q_OBJECT

private slots:
    void wrapsAtBlanksWithinTheLineWidth_data();
    void wrapsAtBlanksWithinTheLineWidth();
    void lineWidthComesFromTheLetterHAndSurvivesAZeroWidth();
    void caseSheetHoldsTheStoryAndTheInquiry();
    void clueSheetHoldsTheCluesInTheirShownOrderAndTheGrid();
    void gridThatWouldRunOffThePageStartsANewPage();
    void longSolutionContinuesOnANewPageWithItsOwnHead();
    void solutionEndingLowOnThePageLeavesNoEmptyPage();
};

// Each row gives a text, a width and the lines that Wrapped_Lines must return, traced by hand.
void TestThiefPrint::wrapsAtBlanksWithinTheLineWidth_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("width");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("exactly the width") << "abcdefghij" << 10 << QStringList{"abcdefghij"};
    QTest::newRow("blank just after the width") << "abcdefghij klmn" << 10 << QStringList{"abcdefghij", "klmn"};
    QTest::newRow("the width and one blank") << "abcdefghij " << 10 << QStringList{"abcdefghij"};
    // From "one two three four" at width 10, the first ten characters end inside "three", so the
    // cut goes back to the blank after "two", and that blank stays on the first line.
    QTest::newRow("cut back to the last blank, which stays")
        << "one two three four" << 10 << QStringList{"one two ", "three four"};
    // At width 8, "one two " fills the first line, and the four blanks after it are dropped before
    // "three".
    QTest::newRow("blanks at a break vanish") << "one two     three" << 8 << QStringList{"one two ", "three"};
    // With no blank to go back to, the word is cut every ten characters, so 25 letters give lines
    // of 10, 10 and 5.
    QTest::newRow("a word longer than the width is broken")
        << "abcdefghijklmnopqrstuvwxy" << 10 << QStringList{"abcdefghij", "klmnopqrst", "uvwxy"};
    QTest::newRow("blanks starting the first line stay")
        << "  leading blanks stay" << 10 << QStringList{"  leading ", "blanks ", "stay"};
    QTest::newRow("empty text") << "" << 10 << QStringList{};
    // A width of 0 or less still takes one character per line, so the wrap moves forward and ends.
    QTest::newRow("a width of 0 still ends") << "abc" << 0 << QStringList{"a", "b", "c"};
    QTest::newRow("a negative width still ends") << "ab" << -3 << QStringList{"a", "b"};
}

void TestThiefPrint::wrapsAtBlanksWithinTheLineWidth() {
    QFETCH(QString, text);
    QFETCH(int, width);
    QFETCH(QStringList, lines);
    QCOMPARE(Wrapped_Lines(text, width), lines);
}

void TestThiefPrint::lineWidthComesFromTheLetterHAndSurvivesAZeroWidth() {
    Harness h;
    plat::Printer& printer = plat::ThePrinter();
    printer.FontName = QStringLiteral("Courier New");
    printer.FontSize = 12;
    // The page is scaled to 850 by 1100 units, and Courier New 12 must then give the 61 characters
    // a line that PdfLineWidth holds.
    printer.Scale(0, 0, 850, 1100);
    QCOMPARE(Print_Line_Width(printer), PdfLineWidth);

    // A drawing area of no size measures every text as 0 wide.
    plat::SurfaceCanvas nowhere([] {});
    nowhere.Scale(0, 0, 850, 1100);
    QCOMPARE(nowhere.TextWidth(QStringLiteral("H")), 0.0);
    // When the letter H measures 0 wide, Print_Line_Width answers 65 instead of failing.
    QCOMPARE(Print_Line_Width(nowhere), 65);
    // Wrapping on that canvas must still return, and it leaves CurrentX at 0.
    Print_Wrapped(nowhere, QStringLiteral("a text that must end"), 100, 0);
    QCOMPARE(nowhere.CurrentX, 0.0);
}

void TestThiefPrint::caseSheetHoldsTheStoryAndTheInquiry() {
    Harness h;
    const ThiefCase c = makeCase(2123453);
    Print_Case_Sheet(plat::ThePrinter(), c);
    QCOMPARE(plat::Printer::pagesPrinted(), 1);
    const QList<QStringList> pages = printedPages(h);
    QCOMPARE(pages.size(), 1);
    QCOMPARE(pages[0].mid(0, 2),
             (QStringList{Credit, QStringLiteral("Description-Case Number 2123453 (Experienced Level)")}));
    // The story and the inquiry wrap over many lines, so after the two heading lines they are
    // compared as one run of words.
    QCOMPARE(words(pages[0].mid(2)), words({c.Case_Story, c.Case_Inquiry}));
    QVERIFY(linesFit(pages));
}

void TestThiefPrint::clueSheetHoldsTheCluesInTheirShownOrderAndTheGrid() {
    Harness h;
    const ThiefCase c = makeCase(1000025);
    Print_Clue_Sheet(plat::ThePrinter(), c);
    const QList<QStringList> pages = printedPages(h);
    QCOMPARE(pages.size(), 1);
    const QStringList& page = pages[0];
    // The grid is taken as the page's last seven lines, the count gridLines yields: the heading,
    // one line per suspect, and Thief.
    const qsizetype grid = page.size() - 7;
    QCOMPARE(page.mid(0, 2), (QStringList{Credit, QStringLiteral("Clues-Case Number 1000025 (Expert Level)")}));
    // The clue heading and the numbered clues lie between the two heading lines and the grid.
    QCOMPARE(words(page.mid(2, grid - 2)), words(QStringList{c.Clue_Intro} + numberedClues(c)));
    QCOMPARE(page.mid(grid), gridLines(c));
    QVERIFY(linesFit(pages));
}

void TestThiefPrint::gridThatWouldRunOffThePageStartsANewPage() {
    Harness h;
    ThiefCase c = makeCase(1000025);
    // A clue heading four times as long pushes the grid below the end of the page.
    c.Clue_Intro = QStringList(4, c.Clue_Intro).join(QStringLiteral("  "));
    Print_Clue_Sheet(plat::ThePrinter(), c);
    // The second page holds only the credit, the heading marked Continued and the grid, so the
    // grid moves whole to the new page.
    QCOMPARE(plat::Printer::pagesPrinted(), 2);
    const QList<QStringList> pages = printedPages(h);
    QCOMPARE(pages.size(), 2);
    QCOMPARE(words(pages[0].mid(2)), words(QStringList{c.Clue_Intro} + numberedClues(c)));
    QCOMPARE(pages[1],
             QStringList({Credit, QStringLiteral("Clues-Case Number 1000025 (Expert Level)-Continued")}) + gridLines(c));
}

void TestThiefPrint::longSolutionContinuesOnANewPageWithItsOwnHead() {
    Harness h;
    const ThiefCase c = makeCase(1000025);
    // Checking for 21 hints first makes the split below, 15 on the first page and 6 on the second,
    // cover the whole solution.
    QCOMPARE(c.Num_Hints, 21);
    Print_Solution_Sheet(plat::ThePrinter(), c);
    const QList<QStringList> pages = printedPages(h);
    QCOMPARE(pages.size(), 2);
    QCOMPARE(pages[0].mid(0, 2), (QStringList{Credit, QStringLiteral("Solution-Case Number 1000025 (Expert Level)")}));
    QCOMPARE(pages[1].mid(0, 2),
             (QStringList{Credit, QStringLiteral("Solution-Case Number 1000025 (Expert Level)-Continued")}));
    // Sentence 15 is the first to end below y = 950, so the page ends after it.
    QCOMPARE(words(pages[0].mid(2)), words(hints(c, 1, 15)));
    QCOMPARE(words(pages[1].mid(2)), words(hints(c, 16, 21)));
    QVERIFY(linesFit(pages));
}

void TestThiefPrint::solutionEndingLowOnThePageLeavesNoEmptyPage() {
    Harness h;
    // This case's last sentence ends below y = 950.
    const ThiefCase c = makeCase(1001473);
    Print_Solution_Sheet(plat::ThePrinter(), c);
    // Both the printer's page count and the form feeds in the text must show one page, so no blank
    // page follows.
    QCOMPARE(plat::Printer::pagesPrinted(), 1);
    const QList<QStringList> pages = printedPages(h);
    QCOMPARE(pages.size(), 1);
    QCOMPARE(words(pages[0].mid(2)), words(hints(c, 1, c.Num_Hints)));
}

QTEST_MAIN(TestThiefPrint)
#include "tst_thiefprint.moc"
