#pragma once
// The printed month of Calendar Display: one landscape page laid out like the month on the
// screen, on a page scale of 1100 by 850 (about a hundredth of an inch on a letter page):
// a credit line at the top, then the grid of cells 125 wide and 80 high from (125, 100),
// with the title row, the weekday row and the week rows.

#include "CalData.h"
#include "CalMonth.h"

namespace plat {
class Printer;
}

// Prints the month and ends the document; the printer is back in portrait afterwards, also
// when printing fails.
void Print_Calendar(plat::Printer& printer, const CalData& data, const CalMonth& shown, int month, int year);
