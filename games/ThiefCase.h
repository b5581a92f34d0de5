#pragma once
// A Vidi Zavez! case: everything the window and the printouts show, made from a seven-digit
// case number by Make_Case.
//
// The case number reads G SSSSS L: G the group (1 boys, 2 girls), SSSSS the seed (00000 to
// 30000) of every random draw of the case, L the detective level (1 Beginner to 5 Expert).
// The same number gives the same case every time, on every machine.
//
// Suspects are numbered 1 to 5 in the order they were drawn; that numbering is never shown.
// fact(i, s) is slot i's verb phrase, a blank and suspect s's value in slot i. The level
// decides which suspect is the thief: 5, 4, 2, 3, 1 for levels 1 to 5.

#include "ThiefData.h"

#include <QString>
#include <QVector>

#include <array>

constexpr int ThiefLevels = 5;
constexpr int ThiefSuspects = 5;
constexpr int ThiefSlots = 5;
constexpr int ThiefClues = 14;
constexpr int ThiefMaxHints = 30;
constexpr int ThiefHighestSeed = 30000;

// The level names, captions of the level buttons; index level - 1.
extern const std::array<QString, ThiefLevels> Level_Names;

struct ThiefCase {
    qint32 Case_Number = 0;
    int Group = 0;  // 1 boys, 2 girls
    int Seed = 0;
    int Level = 0;  // the case's level digit; the window makes it the detective level in use

    // 1 when no case is in progress, 0 while a case runs (the window sets it back to 1).
    int Case_Over = 1;

    // The group's rows with every cell the draws took emptied.
    ThiefTable Case_Table;
    QString Victim;
    // (0, s) name of suspect s; (i, 0) verb phrase of slot i; (i, s) suspect s's value in
    // slot i; (i, 6) noun of slot i.
    std::array<std::array<QString, ThiefSuspects + 2>, ThiefSlots + 1> Suspect_Data;
    std::array<QString, ThiefSuspects> Suspect_Names;  // in the order of the accusation buttons
    QString Place;
    QString Stolen_Item;
    AttributeNames Attr_Names;                   // 1 to 8
    std::array<QString, ThiefSlots + 1> Slot_Names;  // 1 to 5: headings of the printed grid

    QString Case_Title;  // "Case  1234562 (Novice Level)", above the description and the clues
    QString Case_Story;
    QString Case_Inquiry;
    QString Case_Text;  // the description as shown: story, an empty line, inquiry

    int Thief_Number = 0;
    QString Thief_Name;
    QString Thief_Fact;  // fact(4, thief)
    int Clue_Variant = 0;
    QString Clue6_Tail;
    std::array<QString, ThiefClues> Clues;  // without final period, in the order they were made
    QVector<int> Clue_Order = QVector<int>(ThiefClues + 1);  // 1 to 14: clue i shown is Clues(Clue_Order(i) - 1)
    QString Clue_Intro;
    QString Clue_List;  // the clue list as shown: intro, numbered clues, end line

    std::array<QString, ThiefMaxHints + 1> Hints;  // solution sentences 1 to Num_Hints
    int Num_Hints = 0;
    // (0) = 0; (k) = last sentence of hint group k, for k = 1 to level - 1. Entries from the
    // level on mark empty groups (they equal entry level - 1), so no group beyond the case's
    // own ever shows a sentence.
    std::array<int, ThiefLevels> Hint_End{};
    int Hint_Num = 0;  // the next hint group to show
};

// fact(i, s): slot i's verb phrase, a blank and suspect s's value in slot i.
QString fact(const ThiefCase& c, int slot, int suspect);
// The full name of suspect s (1 to 5).
QString suspectName(const ThiefCase& c, int suspect);

// True for a number of seven digits G SSSSS L with G 1 or 2, SSSSS at most 30000, L 1 to 5.
bool Case_Number_Valid(qint32 caseNumber);

// The suspect number of the thief at a level (1 to 5).
int Thief_Number_For_Level(int level);

// Makes the case of a valid case number into c, replacing every earlier case it held. The
// shared random generator is reset and seeded from the number's seed, so every draw depends
// on the number alone. An invalid number raises a plat::RuntimeError.
void Make_Case(const ThiefData& data, qint32 caseNumber, ThiefCase& c);
