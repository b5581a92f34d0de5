#include "ThiefPrint.h"

#include "Format.h"
#include "Printer.h"

#include <QStringBuilder>

#include <algorithm>
#include <cmath>

namespace {

constexpr double PageWidth = 850;
constexpr double PageHeight = 1100;
constexpr double HeadTop = 50;
constexpr int NominalLineWidth = 65;
// A solution sentence that ends below this line is followed by a new page (unless it is the
// last one).
constexpr double SolutionPageEnd = 950;
// The clue grid ends no lower than this: the bottom margin matches the top one.
constexpr double GridPageEnd = PageHeight - HeadTop;

// The clue grid: a name column and five attribute columns, a heading row, five suspect rows,
// the thief's row and a spare row.
constexpr double GridRight = PrintLeft + PrintTextWidth;
constexpr double GridRowHeight = 45;
constexpr int GridRows = 8;
constexpr double GridHeight = GridRows * GridRowHeight;
constexpr double AttributeColumnWidth = 90;
constexpr double NameColumnWidth = GridRight - PrintLeft - ThiefSlots * AttributeColumnWidth;

const QString Credit = QStringLiteral("Lumbrel Learning - Vidi Zavez! Detective Agency");

// Sets the font and the scale and returns the line width W.
int setUpPage(plat::Printer& printer) {
    printer.FontName = QStringLiteral("Courier New");
    printer.FontSize = 12;
    printer.FontBold = false;
    printer.Scale(0, 0, PageWidth, PageHeight);
    printer.CurrentX = PrintLeft;
    printer.CurrentY = HeadTop;
    return Print_Line_Width(printer);
}

// "Clues-Case Number 1234562 (Novice Level)": the level is the case's own, its last digit.
QString sheetTitle(const QString& word, const ThiefCase& c, bool continued) {
    return word % QStringLiteral("-Case Number ") % QString::number(c.Case_Number) % QStringLiteral(" (") %
           Level_Names[c.Level - 1] % (continued ? QStringLiteral(" Level)-Continued") : QStringLiteral(" Level)"));
}

void printHead(plat::Printer& printer, const QString& title, int w) {
    printer.CurrentX = PrintLeft;
    printer.CurrentY = HeadTop;
    printer.Print(Credit);
    printer.Print(QString());
    printer.FontBold = true;
    Print_Wrapped(printer, title, PrintLeft, w);
    printer.FontBold = false;
    printer.Print(QString());
}

void printCentred(plat::Printer& printer, const QString& text, double left, double width, double top) {
    printer.CurrentX = left + width / 2 - printer.TextWidth(text) / 2;
    printer.CurrentY = top + GridRowHeight / 2 - printer.TextHeight(text) / 2;
    printer.Print(text);
}

void printGrid(plat::Printer& printer, const ThiefCase& c, double y0) {
    printer.Line(PrintLeft, y0, GridRight, y0 + GridHeight, plat::LineKind::Box);
    for (int k = 1; k < GridRows; ++k) printer.Line(PrintLeft, y0 + GridRowHeight * k, GridRight, y0 + GridRowHeight * k);
    for (int k = 1; k <= ThiefSlots; ++k) {
        const double x = GridRight - AttributeColumnWidth * k;
        printer.Line(x, y0, x, y0 + GridHeight);
    }
    const double attributesLeft = PrintLeft + NameColumnWidth;
    printCentred(printer, QStringLiteral("Suspect"), PrintLeft, NameColumnWidth, y0);
    for (int j = 1; j <= ThiefSlots; ++j)
        printCentred(printer, c.Slot_Names[j], attributesLeft + AttributeColumnWidth * (j - 1), AttributeColumnWidth, y0);
    for (int i = 1; i <= ThiefSuspects; ++i)
        printCentred(printer, c.Suspect_Names[i - 1], PrintLeft, NameColumnWidth, y0 + GridRowHeight * i);
    printCentred(printer, QStringLiteral("Thief"), PrintLeft, NameColumnWidth, y0 + GridRowHeight * (ThiefSuspects + 1));
}

}  // namespace

int Print_Line_Width(plat::Canvas& printer) {
    const double h = printer.TextWidth(QStringLiteral("H"));
    if (!(h > 0)) return NominalLineWidth;
    return std::max(1, static_cast<int>(std::floor(PrintTextWidth / h)));
}

QStringList Wrapped_Lines(const QString& text, int w) {
    const qsizetype width = std::max(1, w);
    QStringList lines;
    QString t = text;
    while (!t.isEmpty()) {
        QString line = t.left(width);
        if (t.size() > width && t.at(width) != QLatin1Char(' ')) {
            const qsizetype lastBlank = line.lastIndexOf(QLatin1Char(' '));
            if (lastBlank >= 0) line.truncate(lastBlank + 1);
        }
        lines.append(line);
        t.remove(0, line.size());
        qsizetype blanks = 0;
        while (blanks < t.size() && t.at(blanks) == QLatin1Char(' ')) ++blanks;
        t.remove(0, blanks);
    }
    return lines;
}

void Print_Wrapped(plat::Canvas& printer, const QString& text, double x, int w) {
    for (const QString& line : Wrapped_Lines(text, w)) {
        printer.CurrentX = x;
        printer.Print(line);
    }
}

void Print_Case_Sheet(plat::Printer& printer, const ThiefCase& c) {
    const int w = setUpPage(printer);
    printHead(printer, sheetTitle(QStringLiteral("Description"), c, false), w);
    Print_Wrapped(printer, c.Case_Story, PrintLeft, w);
    printer.Print(QString());
    Print_Wrapped(printer, c.Case_Inquiry, PrintLeft, w);
    printer.EndDoc();
}

void Print_Clue_Sheet(plat::Printer& printer, const ThiefCase& c) {
    const int w = setUpPage(printer);
    printHead(printer, sheetTitle(QStringLiteral("Clues"), c, false), w);
    Print_Wrapped(printer, c.Clue_Intro, PrintLeft, w);
    printer.Print(QString());
    for (int i = 1; i <= ThiefClues; ++i) {
        Print_Wrapped(printer, QStringLiteral("Clue ") % QString::number(i) % QStringLiteral(":  ") %
                                   c.Clues[c.Clue_Order[i] - 1] % QLatin1Char('.'),
                      PrintLeft, w);
    }
    double y0 = plat::RoundHalfEven(printer.CurrentY + 25);
    if (y0 + GridHeight > GridPageEnd) {
        printer.NewPage();
        printHead(printer, sheetTitle(QStringLiteral("Clues"), c, true), w);
        y0 = plat::RoundHalfEven(printer.CurrentY + 25);
    }
    printGrid(printer, c, y0);
    printer.EndDoc();
}

void Print_Solution_Sheet(plat::Printer& printer, const ThiefCase& c) {
    const int w = setUpPage(printer);
    printHead(printer, sheetTitle(QStringLiteral("Solution"), c, false), w);
    for (int i = 1; i <= c.Num_Hints; ++i) {
        Print_Wrapped(printer, c.Hints[i], PrintLeft, w);
        printer.Print(QString());
        if (printer.CurrentY > SolutionPageEnd && i < c.Num_Hints) {
            printer.NewPage();
            printHead(printer, sheetTitle(QStringLiteral("Solution"), c, true), w);
        }
    }
    printer.EndDoc();
}
