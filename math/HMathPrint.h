#pragma once
// The Higher Math worksheet: one page of 100 new problems of one type in a 5 by 20 grid,
// under a header with blanks for the score and the time.

namespace plat {
class Printer;
}

// Prints the worksheet for the type and factor (-1 "Random": factors up to 12) and ends
// the document. The problems are drawn from the shared generator, two draws each.
void Print_Worksheet(plat::Printer& printer, int type, int factor);
