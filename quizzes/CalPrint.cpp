#include "CalPrint.h"

#include "Format.h"
#include "Printer.h"

#include <algorithm>

namespace {

const QString Credit = QStringLiteral("Calendar - Lumbrel Learning");
const QString Ellipsis = QStringLiteral("\u2026");
// A text keeps a twentieth of its cell's width and height free on every side.
constexpr double MarginShare = 1.0 / 20;
// The letters shrink in steps of half a point.
constexpr double ShrinkStep = 0.5;

// The printed grid, on the page scale.
constexpr double PageWidth = 1100;
constexpr double PageHeight = 850;
constexpr double GridLeft = 125;
constexpr double GridTop = 100;
constexpr double CellWidth = 125;
constexpr double CellHeight = 80;
constexpr double GridRight = GridLeft + 7 * CellWidth;
constexpr double CreditTop = 50;

bool fits(plat::Canvas& canvas, const QString& text, double width, double height) {
    return canvas.TextWidth(text) <= width && canvas.TextHeight(text) <= height;
}

// The text with as many of its last characters left off as it takes to fit the width with an
// ellipsis after them.
QString cutShort(plat::Canvas& canvas, const QString& text, double width) {
    QString kept = text;
    while (!kept.isEmpty() && canvas.TextWidth(kept + Ellipsis) > width) kept.chop(1);
    return kept.trimmed() + Ellipsis;
}

// A text centred in its place, a margin inside it, in its own letters or smaller ones.
MonthText placed(plat::Canvas& canvas, const QString& text, double points, const QRectF& place,
                 const MonthGrid& grid) {
    const double across = grid.Cell_Width * MarginShare;
    const double down = grid.Cell_Height * MarginShare;
    MonthText shown;
    shown.Place = place;
    shown.Text = Fit_Text(canvas, text, place.width() - 2 * across, place.height() - 2 * down, points);
    shown.Points = canvas.FontSize;
    const QSizeF size(canvas.TextWidth(shown.Text), canvas.TextHeight(shown.Text));
    shown.Box = QRectF(place.center() - QPointF(size.width() / 2, size.height() / 2), size);
    return shown;
}

// The cell of week row or weekday row `row` (0 the title row) and weekday column `col` (0
// Sunday), as much of it as shows.
QRectF cell(const MonthGrid& grid, int row, int col) {
    const QRectF whole(grid.Left + grid.Cell_Width * col, grid.Top + grid.Cell_Height * row, grid.Cell_Width,
                       grid.Cell_Height);
    return whole.intersected(QRectF(QPointF(grid.Left, grid.Top), QPointF(grid.Right, grid.Bottom)));
}

void printAt(plat::Printer& printer, double x, double y, const QString& text) {
    printer.CurrentX = x;
    printer.CurrentY = y;
    printer.Print(text);
}

}  // namespace

QString Fit_Text(plat::Canvas& canvas, const QString& text, double width, double height, double points) {
    canvas.FontSize = points;
    while (canvas.FontSize > LeastPoints && !fits(canvas, text, width, height))
        canvas.FontSize = std::max(LeastPoints, canvas.FontSize - ShrinkStep);
    return canvas.TextWidth(text) <= width ? text : cutShort(canvas, text, width);
}

QVector<MonthText> Month_Texts(plat::Canvas& canvas, const CalData& data, const CalMonth& shown, int month, int year,
                               const MonthGrid& grid) {
    QVector<MonthText> texts;
    const QString title = data.Cal_Name[month] + QLatin1Char(' ') + QString::number(year);
    const QRectF titleRow(QPointF(grid.Left, grid.Top), QPointF(grid.Right, grid.Top + grid.Cell_Height));
    texts << placed(canvas, title, grid.Title_Points, titleRow, grid);
    for (int i = 0; i < 7; ++i) texts << placed(canvas, data.Cal_Word[i], grid.Weekday_Points, cell(grid, 1, i), grid);
    for (int r = 0; r < 6; ++r) {
        for (int c = 0; c < 7; ++c) {
            const int day = shown.Day_Grid[r][c];
            if (day == 0) continue;
            const QString digits = plat::Format(day, QStringLiteral("#0"));
            texts << placed(canvas, digits, grid.Day_Points, cell(grid, r + 2, c), grid);
        }
    }
    return texts;
}

void Draw_Month_Texts(plat::Canvas& canvas, const QVector<MonthText>& texts) {
    for (const MonthText& text : texts) {
        canvas.FontSize = text.Points;
        canvas.CurrentX = text.Box.left();
        canvas.CurrentY = text.Box.top();
        canvas.Print(text.Text);
    }
}

void Print_Calendar(plat::Printer& printer, const CalData& data, const CalMonth& shown, int month, int year) {
    printer.FontName = QStringLiteral("Courier New");
    printer.setOrientation(plat::Printer::Landscape);
    printer.FontSize = 12;
    printer.Scale(0, 0, PageWidth, PageHeight);

    printAt(printer, GridLeft, CreditTop, Credit);
    printer.Print(QString());

    const double bottom = (shown.Week_Rows + 2) * CellHeight + GridTop;
    printer.Line(GridLeft, GridTop, GridRight, bottom, plat::LineKind::Box);
    for (int i = 1; i <= 6; ++i)
        printer.Line(CellWidth * i + GridLeft, GridTop + CellHeight, CellWidth * i + GridLeft, bottom);
    for (int i = 1; i <= shown.Week_Rows + 1; ++i)
        printer.Line(GridLeft, CellHeight * i + GridTop, GridRight, CellHeight * i + GridTop);

    printer.FontName = QStringLiteral("Times New Roman");
    const MonthGrid grid{.Left = GridLeft,
                         .Top = GridTop,
                         .Cell_Width = CellWidth,
                         .Cell_Height = CellHeight,
                         .Right = GridRight,
                         .Bottom = bottom,
                         .Title_Points = 30,
                         .Weekday_Points = 12,
                         .Day_Points = 24};
    Draw_Month_Texts(printer, Month_Texts(printer, data, shown, month, year, grid));
    printer.EndDoc();
}
