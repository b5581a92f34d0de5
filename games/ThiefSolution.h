#pragma once
// The solution of a Vidi Zavez! case: a numbered chain of sentences in hint groups.
//
// Group 1 reasons its way to suspect 5, group 2 to suspect 4, group 3 to suspect 2, group 4
// to suspect 3 and group 5 to suspect 1. Each group ends by saying its suspect is not the
// thief, except the group of the case's level, whose suspect is the thief and which ends the
// list: 2, 9, 14, 20 or 21 sentences for levels 1 to 5. The groups before the last are the
// hints a child may ask for; the last one names the thief.

#include "ThiefCase.h"

#include <QString>

// Writes Hints, Num_Hints, Hint_End and Hint_Num from the case's clues, facts and level.
// Every hint text of an earlier case is cleared first.
void Build_Solution(ThiefCase& c);

// Exchanges the texts of a and b.
void Swap_Strings(QString& a, QString& b);
