#include "CalPrint.h"

#include "Format.h"
#include "Printer.h"

namespace {

const QString Credit = QStringLiteral("Calendar - Lumbrel Learning");
constexpr double GridLeft = 125;
constexpr double GridTop = 100;
constexpr double CellWidth = 125;
constexpr double CellHeight = 80;
constexpr double GridRight = GridLeft + 7 * CellWidth;

void printAt(plat::Printer& printer, double x, double y, const QString& text) {
    printer.CurrentX = x;
    printer.CurrentY = y;
    printer.Print(text);
}

}  // namespace

void Print_Calendar(plat::Printer& printer, const CalData& data, const CalMonth& shown, int month, int year) {
    printer.FontName = QStringLiteral("Courier New");
    printer.setOrientation(plat::Printer::Landscape);
    printer.FontSize = 12;
    printer.Scale(0, 0, 1100, 850);

    printAt(printer, GridLeft, 50, Credit);
    printer.Print(QString());

    const double bottom = (shown.Week_Rows + 2) * CellHeight + GridTop;
    printer.Line(GridLeft, GridTop, GridRight, bottom, plat::LineKind::Box);
    for (int i = 1; i <= 6; ++i) printer.Line(CellWidth * i + GridLeft, GridTop + CellHeight, CellWidth * i + GridLeft, bottom);
    for (int i = 1; i <= shown.Week_Rows + 1; ++i)
        printer.Line(GridLeft, CellHeight * i + GridTop, GridRight, CellHeight * i + GridTop);

    printer.FontName = QStringLiteral("Times New Roman");
    printer.FontSize = 30;
    const QString title = data.Cal_Name[month] + QLatin1Char(' ') + QString::number(year);
    printAt(printer, (7 * CellWidth - printer.TextWidth(title)) * 0.5 + GridLeft,
            (CellHeight - printer.TextHeight(title)) * 0.5 + GridTop, title);

    printer.FontSize = 12;
    for (int i = 0; i < 7; ++i) {
        const QString& name = data.Cal_Word[i];
        printAt(printer, (CellWidth - printer.TextWidth(name)) * 0.5 + CellWidth * i + GridLeft,
                (CellHeight - printer.TextHeight(name)) * 0.5 + GridTop + CellHeight, name);
    }

    printer.FontSize = 24;
    int col = shown.First_Day;
    int row = 3;
    for (int day = 1; day <= shown.Month_Days; ++day) {
        const QString digits = plat::Format(day, QStringLiteral("#0"));
        printAt(printer, CellWidth * col + GridLeft - (printer.TextWidth(digits) + CellWidth) * 0.5,
                CellHeight * row + GridTop - (printer.TextHeight(digits) + CellHeight) * 0.5, digits);
        if (++col > 7) {
            col = 1;
            ++row;
        }
    }
    printer.EndDoc();
}
