#pragma once
// The month's texts as the picture box and the printer both draw them, and the printed month
// of Calendar Display.
//
// The texts stand in a grid of a title row, a weekday row and the week rows: the title across
// the title row, each weekday name and each day in its own cell. Each is centred in the part
// of its place that shows (the picture box's edge cuts into the last column and row of its
// grid) and stays a margin inside it, clear of the grid's lines and of every other text: a
// text too large for its place is drawn in smaller letters, down to LeastPoints, and a text
// still too wide there is cut short with an ellipsis.
//
// The printed month is one landscape page on a page scale of 1100 by 850 (about a hundredth
// of an inch on a letter page): a credit line at the top, then the grid of cells 125 wide and
// 80 high from (125, 100).

#include "CalData.h"
#include "CalMonth.h"

#include <QRectF>
#include <QString>
#include <QVector>

namespace plat {
class Canvas;
class Printer;
}  // namespace plat

// The smallest letters a text of the month is drawn in, as readable as a label's smallest.
constexpr double LeastPoints = 6;

// Where a month's grid stands on a canvas, in the canvas's scale, and its letters.
struct MonthGrid {
    double Left = 0;  // the grid's left edge and the title row's top
    double Top = 0;
    double Cell_Width = 0;
    double Cell_Height = 0;
    double Right = 0;  // the grid's right and lower edges where they show
    double Bottom = 0;
    double Title_Points = 0;
    double Weekday_Points = 0;
    double Day_Points = 0;
};

// One text of the month: what is drawn, in which letters, the box it fills and the place it
// belongs to (the title row or its cell, as much of it as shows).
struct MonthText {
    QString Text;
    double Points = 0;
    QRectF Box;
    QRectF Place;
};

// The title, the seven weekday names and the days of the month, placed in the grid; measured
// in the canvas's font name.
QVector<MonthText> Month_Texts(plat::Canvas& canvas, const CalData& data, const CalMonth& shown, int month, int year,
                               const MonthGrid& grid);
void Draw_Month_Texts(plat::Canvas& canvas, const QVector<MonthText>& texts);

// The letters a text fits a width and a height in: its own size, or smaller ones down to
// LeastPoints. Sets the canvas's font size to them and returns the text, cut short with an
// ellipsis where it is too wide even in the smallest letters.
QString Fit_Text(plat::Canvas& canvas, const QString& text, double width, double height, double points);

// Prints the month and ends the document; the printer is back in portrait afterwards, also
// when printing fails.
void Print_Calendar(plat::Printer& printer, const CalData& data, const CalMonth& shown, int month, int year);
