#pragma once
// The race results dialog: the players who reached the goal, shown modally at the end of a
// race.

#include "Controls.h"
#include "Form.h"

#include <QStringList>
#include <map>

class frmResults : public plat::Form {
    Q_OBJECT
public:
    frmResults();

    std::map<int, plat::Label*> Label1;
    std::map<int, plat::Label*> lblWin;
    plat::Shape* Shape1;
    plat::CommandButton* cmdOK;

    void Form_Load() override;
    void cmdOK_Click();

    // Shows the winners' names in the first places, in the order given, laid out over the blue
    // box: a lone winner centred in large letters; two to four side by side in two columns
    // where their names read as large so, else one under the other. Where a name would not
    // show whole even in a name's least letters, the dialog widens (up to the screen's width)
    // to make room. The places not used are hidden.
    void Show_Winners(const QStringList& names);

private:
    void Set_Width(double clientWidth);
    QRect Names_Area() const;
    void Make_Room_For(const QStringList& names);
};

// The smallest letters a player's name is drawn in, here and in the races' names panels and
// turn messages: the size of the program's ordinary text, so a child reads every name. A name
// too long for its place in these letters ends in an ellipsis.
constexpr double Least_Name_Points = 8.25;

// The second line as the number of finishers words it: "These player(s) ..." reads "This
// player ..." when one player finished; any other line stands as given.
QString Results_Line(const QString& line, int finishers);

// Fills the results dialog with the title, the two lines and the names of the players whose
// flag (index 1 to n) is not 0, in player order, and shows it modally.
void Show_Results(const QString& title, const QString& line1, const QString& line2, int n, const int* flags,
                  const QString* names, int helpId);
