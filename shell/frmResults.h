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
};

// Fills the results dialog with the title, the two lines and the names of the players whose
// flag (index 1 to n) is not 0, in player order, and shows it modally.
void Show_Results(const QString& title, const QString& line1, const QString& line2, int n, const int* flags,
                  const QString* names, int helpId);
