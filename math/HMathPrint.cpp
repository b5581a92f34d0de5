#include "HMathPrint.h"

#include "Format.h"
#include "HMathProblems.h"
#include "Printer.h"

#include <algorithm>

namespace {

constexpr int GridLeft = 50;
constexpr int GridTop = 110;
constexpr int GridRight = 800;
constexpr int GridBottom = 1070;
constexpr int CellWidth = 150;
// 960 / 20 rows = 48 (47.5 taken to the even neighbour in the page's layout).
constexpr int RowHeight = 48;

void printGrid(plat::Printer& printer) {
    printer.Line(GridLeft, GridTop, GridRight, GridBottom, plat::LineKind::Box);
    for (int r = 1; r <= 19; ++r) printer.Line(GridLeft, GridTop + RowHeight * r, GridRight, GridTop + RowHeight * r);
    for (int x = GridLeft + CellWidth; x < GridRight; x += CellWidth) printer.Line(x, GridTop, x, GridBottom);
}

// Where the "=" of every problem ends, from its cell's left line: at 0.625 of the cell, or
// further right where the widest problem of any sheet (144 / 12 =) would otherwise come
// closer than one digit to that line. The rest of the cell is the child's.
double equalsEnd(plat::Printer& printer, int gap) {
    const double widest = printer.TextWidth(QStringLiteral("144/12=")) + 3 * gap;
    return std::max(0.625 * CellWidth, printer.TextWidth(QStringLiteral("0")) + widest);
}

}  // namespace

void Print_Worksheet(plat::Printer& printer, int type, int factor) {
    const QString sign = hmath::operatorOf(type);
    printer.FontName = QStringLiteral("Courier New");
    printer.FontSize = 12;
    printer.FontBold = false;
    printer.Scale(0, 0, 850, 1100);
    printer.ForeColor = Qt::black;
    printer.CurrentX = 50;
    printer.CurrentY = 50;
    printer.Print(QStringLiteral("Higher Math, Lumbrel Learning  Score_________  Time_________"));
    printer.CurrentX = 50;
    printer.Print(hmath::worksheetSubtitle(type, factor));
    printGrid(printer);

    const int gap = plat::RoundHalfEven(printer.TextWidth(QStringLiteral(" ")) * 0.4);
    const double textTop = (RowHeight - printer.TextHeight(QStringLiteral("0"))) * 0.5;
    const double end = equalsEnd(printer, gap);
    int x = GridLeft;
    int y = GridTop;
    for (const hmath::WorksheetProblem& problem : hmath::makeWorksheet(type, factor)) {
        const QString first = plat::Format(problem.first, QStringLiteral("#0"));
        const QString second = plat::Format(problem.second, QStringLiteral("#0"));
        const double width = printer.TextWidth(first + sign + second + QLatin1Char('='));
        printer.CurrentX = x + end - width - 3 * gap;
        printer.CurrentY = y + textTop;
        for (const QString& part : {first, sign, second}) {
            printer.Print(part, false);
            printer.CurrentX += gap;
        }
        printer.Print(QStringLiteral("="));
        x += CellWidth;
        if (x >= GridRight) {
            x = GridLeft;
            y += RowHeight;
        }
    }
    printer.EndDoc();
}
