#include "ThiefCase.h"

#include "Rnd.h"
#include "Routines.h"
#include "RuntimeError.h"
#include "ThiefSolution.h"

#include <QStringBuilder>

#include <cmath>

// The order of the draws below is what makes a case number's case: changing it changes
// every case.

const std::array<QString, ThiefLevels> Level_Names = {"Beginner", "Novice", "Experienced", "Advanced", "Expert"};

namespace {

const QString CRLF = QStringLiteral("\r\n");
const QString Who = QStringLiteral("The suspect who ");
const QString NotTheOne = QStringLiteral(" is not the one who ");

// A whole number 0 to n - 1 from one draw of the shared generator.
int drawBelow(int n) { return static_cast<int>(std::floor(static_cast<double>(plat::Rnd()) * n)); }

// One draw: heads when it is below one half.
bool coinHeads() { return plat::Rnd() < 0.5f; }

// Takes the text of a random cell of row `row` and empties the cell, until the text is not
// empty.
QString takeRandomCell(ThiefTable& table, int row) {
    QString text;
    while (text.isEmpty()) {
        QString& cell = table[row][drawBelow(ThiefRowFields)];
        text = cell;
        cell.clear();
    }
    return text;
}

void drawVictim(ThiefCase& c) {
    const int first = drawBelow(ThiefRowFields);
    const int last = drawBelow(ThiefRowFields);
    c.Victim = c.Case_Table[0][first] % QLatin1Char(' ') % c.Case_Table[1][last];
    c.Case_Table[0][first].clear();
    c.Case_Table[1][last].clear();
}

void drawSuspects(ThiefCase& c) {
    for (int s = 1; s <= ThiefSuspects; ++s) {
        const QString first = takeRandomCell(c.Case_Table, 0);
        const QString last = takeRandomCell(c.Case_Table, 1);
        c.Suspect_Data[0][s] = first % QLatin1Char(' ') % last;
    }
}

void drawButtonOrder(ThiefCase& c) {
    for (int k = 0; k < ThiefSuspects; ++k) c.Suspect_Names[k] = c.Suspect_Data[0][k + 1];
    for (int swaps = 0; swaps < 10; ++swaps) {
        const int a = drawBelow(ThiefSuspects);
        const int b = drawBelow(ThiefSuspects);
        Swap_Strings(c.Suspect_Names[a], c.Suspect_Names[b]);
    }
}

// Five different attribute rows, and in each five different values, one per suspect.
void drawSlots(ThiefCase& c) {
    for (int k = 1; k <= ThiefSlots; ++k) {
        int row = 0;
        do {
            row = 2 + drawBelow(ThiefRows - 2);
        } while (c.Case_Table[row][0].isEmpty());
        c.Suspect_Data[k][0] = c.Case_Table[row][0];
        c.Case_Table[row][0].clear();
        for (int s = 1; s <= ThiefSuspects; ++s) {
            int cell = 0;
            do {
                cell = 1 + drawBelow(ThiefRowFields - 2);
            } while (c.Case_Table[row][cell].isEmpty());
            c.Suspect_Data[k][s] = c.Case_Table[row][cell];
            c.Case_Table[row][cell].clear();
        }
        c.Suspect_Data[k][ThiefSuspects + 1] = c.Case_Table[row][ThiefRowFields - 1];
        c.Slot_Names[k] = c.Attr_Names[row - 1];
    }
}

void writeStory(ThiefCase& c, const QString& groupWord, const QString& pronoun) {
    const auto& n = c.Suspect_Names;
    c.Case_Story = QStringLiteral("Six") % groupWord % QStringLiteral(", ") % c.Victim % QStringLiteral(", ") % n[0] %
                   QStringLiteral(", ") % n[1] % QStringLiteral(", ") % n[2] % QStringLiteral(", ") % n[3] %
                   QStringLiteral(", and ") % n[4] % QStringLiteral(" were in ") % c.Place %
                   QStringLiteral(" together. After school, ") % c.Victim % QStringLiteral(" discovered ") %
                   c.Stolen_Item % QStringLiteral(" was missing.  The only time ") % c.Stolen_Item %
                   QStringLiteral(" could have been taken is while") % pronoun % QStringLiteral("was in ") % c.Place %
                   QStringLiteral(", so one of the other") % groupWord % QStringLiteral(" must have taken it.");
}

QString inquiryStart(const ThiefCase& c) {
    return QStringLiteral(
               "The teachers have investigated. They have questioned the witnesses and people who know the "
               "suspects. They have collected physical evidence from ") %
           c.Place % QStringLiteral(".  ");
}

// Goes on from inquiryStart, whose last sentence ends with its period and two blanks.
QString inquiryEnd() {
    return QStringLiteral(
        "They have collected 14 clues, but have not been able to solve the crime.  Therefore, they have called "
        "in the school's best detective. That's YOU! Now, read the clues and try to stop the thief!");
}

// Two facts joined by `joint`, in the other order when the coin shows heads.
QString twoFacts(const QString& first, const QString& joint, const QString& second) {
    QString a = first;
    QString b = second;
    if (coinHeads()) Swap_Strings(a, b);
    return Who % a % joint % b;
}

void writeClues(ThiefCase& c) {
    const QString blank = QStringLiteral(" ");
    auto& clue = c.Clues;
    clue[0] = suspectName(c, 1) % blank % fact(c, 2, 1);
    clue[1] = suspectName(c, 2) % blank % fact(c, 5, 2);
    clue[2] = suspectName(c, 3) % blank % fact(c, 1, 3);
    clue[3] = suspectName(c, 4) % blank % fact(c, 3, 4);
    c.Clue_Variant = coinHeads() ? 1 : 0;
    const bool slotOneForm = c.Clue_Variant == 1 || c.Level == 1;
    clue[4] = suspectName(c, 5) % blank % (slotOneForm ? fact(c, 1, 5) : fact(c, 4, 5));
    clue[5] = twoFacts(fact(c, 2, 4), blank, fact(c, 4, 4));
    c.Clue6_Tail = coinHeads() ? NotTheOne % fact(c, 5, 2) : blank % fact(c, 5, 4);
    clue[6] = Who % fact(c, 1, 4) % c.Clue6_Tail;
    clue[7] = twoFacts(fact(c, 1, 4), blank, fact(c, 2, 4));
    clue[8] = twoFacts(fact(c, 1, 2), blank, fact(c, 2, 2));
    clue[9] = twoFacts(fact(c, 2, 2), blank, fact(c, 4, 2));
    clue[10] = twoFacts(fact(c, 1, 5), blank, fact(c, 4, 5));
    clue[11] = twoFacts(fact(c, 1, 1), NotTheOne, fact(c, 4, 3));
    clue[12] = twoFacts(fact(c, 2, 5), NotTheOne, fact(c, 3, 2));
    clue[13] = QStringLiteral("The thief ") % c.Thief_Fact;
}

void writeClueList(ThiefCase& c) {
    const auto& noun = c.Suspect_Data;
    const int n = ThiefSuspects + 1;
    c.Clue_Intro = QStringLiteral("No two suspects have the same ") % noun[1][n] % QStringLiteral(", ") % noun[2][n] %
                   QStringLiteral(", ") % noun[3][n] % QStringLiteral(", ") % noun[4][n] % QStringLiteral(", or ") %
                   noun[5][n] % QStringLiteral(".  There are 14 clues:");
    c.Clue_List = c.Clue_Intro % CRLF % CRLF;
    for (int i = 1; i <= ThiefClues; ++i)
        c.Clue_List += QStringLiteral("Clue %1:  ").arg(i) % c.Clues[c.Clue_Order[i] - 1] % QLatin1Char('.') % CRLF;
    c.Clue_List += CRLF % QStringLiteral("          --- END OF CLUES ---");
}

}  // namespace

QString fact(const ThiefCase& c, int slot, int suspect) {
    return c.Suspect_Data[slot][0] % QLatin1Char(' ') % c.Suspect_Data[slot][suspect];
}

QString suspectName(const ThiefCase& c, int suspect) { return c.Suspect_Data[0][suspect]; }

bool Case_Number_Valid(qint32 caseNumber) {
    const int group = caseNumber / 1000000;
    const int seed = caseNumber / 10 % 100000;
    const int level = caseNumber % 10;
    return caseNumber >= 1000000 && (group == 1 || group == 2) && seed <= ThiefHighestSeed && level >= 1 &&
           level <= ThiefLevels;
}

int Thief_Number_For_Level(int level) {
    static constexpr int thiefNumbers[ThiefLevels] = {5, 4, 2, 3, 1};
    return thiefNumbers[level - 1];
}

void Make_Case(const ThiefData& data, qint32 caseNumber, ThiefCase& c) {
    if (!Case_Number_Valid(caseNumber))
        throw plat::RuntimeError(plat::err::InvalidData, QStringLiteral("Invalid case number %1").arg(caseNumber));
    c.Case_Over = 0;
    c.Case_Number = caseNumber;
    c.Group = caseNumber / 1000000;
    c.Seed = caseNumber / 10 % 100000;
    c.Level = caseNumber % 10;
    // A reset from the negated seed, then seeding with the seed: the draws that follow depend
    // on the seed alone, for seed 0 as for any other.
    plat::RndReset(-static_cast<double>(c.Seed));
    const QString groupWord = c.Group == 1 ? QStringLiteral(" boys") : QStringLiteral(" girls");
    const QString pronoun = c.Group == 2 ? QStringLiteral(" she ") : QStringLiteral(" he ");
    c.Attr_Names = attributeNames(c.Group);
    c.Case_Table = data.Thief_Data[c.Group - 1];
    plat::Randomize(static_cast<double>(c.Seed));

    drawVictim(c);
    drawSuspects(c);
    drawButtonOrder(c);
    c.Place = data.Places[c.Group - 1][drawBelow(ThiefPlaces)];
    c.Stolen_Item = data.Stolen_Items[c.Group - 1][drawBelow(ThiefStolenItems)];
    c.Case_Title = QStringLiteral("Case  %1 (%2 Level)").arg(caseNumber).arg(Level_Names[c.Level - 1]);
    writeStory(c, groupWord, pronoun);
    drawSlots(c);
    c.Case_Inquiry = inquiryStart(c) % inquiryEnd();
    c.Case_Text = c.Case_Story % CRLF % CRLF % c.Case_Inquiry;

    c.Thief_Number = Thief_Number_For_Level(c.Level);
    c.Thief_Name = suspectName(c, c.Thief_Number);
    c.Thief_Fact = fact(c, 4, c.Thief_Number);
    writeClues(c);
    Shuffle_Numbers(ThiefClues, c.Clue_Order);
    writeClueList(c);
    Build_Solution(c);
}
