#pragma once
// The three printed sheets of Vidi Zavez!: the case description, the clues with an empty
// suspects-by-attributes grid to fill in, and the solution.
//
// All three share one page set-up: Courier New 12, a page scale of 850 by 1100 (a hundredth
// of an inch on a letter page), text from x = 100 to x = 750 in lines of at most W characters
// (W = 650 / the printed width of "H"), and one sheet head: a credit line, the title in bold
// naming the case number and the case's own level, an empty line. The sheets read the case
// and change nothing in it; each ends its document, so the page goes to the printer.

#include "ThiefCase.h"

#include <QString>
#include <QStringList>

namespace plat {
class Canvas;
class Printer;
}  // namespace plat

// Where a sheet's lines start and the text width, in the page scale.
constexpr double PrintLeft = 100;
constexpr double PrintTextWidth = 650;

// The line width W in characters for the printer's current font. A width the printer
// measures as 0 gives the nominal 65 characters; W is never below 1.
int Print_Line_Width(plat::Canvas& printer);

// The lines Print_Wrapped prints for a text: at most w characters each (w below 1 counts as
// 1). A line is cut back to its last blank, which it keeps, unless the next character is a
// blank or the line has no blank (a longer word is broken); blanks at the start of every
// line but the first are dropped. An empty text gives no line.
QStringList Wrapped_Lines(const QString& text, int w);

// Prints the text as Wrapped_Lines, each line starting at x, from the current line down.
void Print_Wrapped(plat::Canvas& printer, const QString& text, double x, int w);

void Print_Case_Sheet(plat::Printer& printer, const ThiefCase& c);
// Starts a new page before the grid when the grid would run past the end of the page.
void Print_Clue_Sheet(plat::Printer& printer, const ThiefCase& c);
// Starts a continuation page, with its own head, when a sentence other than the last ends
// below y = 950.
void Print_Solution_Sheet(plat::Printer& printer, const ThiefCase& c);
