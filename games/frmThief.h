#pragma once
// Vidi Zavez!: the detective puzzle. A case is made from a seven-digit case number; the child
// reads the case and the clues on the first two tabs, and on the third asks for hints,
// accuses a suspect (and is promoted or demoted a level) or looks at the solution. The case,
// the clues and the solution print on the default printer.

#include "Controls.h"
#include "Form.h"
#include "TabControl.h"
#include "ThiefCase.h"
#include "ThiefData.h"

#include <map>

class frmThief : public plat::Form {
    Q_OBJECT
public:
    frmThief();

    plat::TabControl* SSTab1;
    // Tab 1: the case description and the choice of a new or an old case.
    std::map<int, plat::Label*> lblDescribe;
    plat::TextBox* txtCase;
    plat::Image* imgThief;
    plat::Frame* fraChoice;
    plat::CommandButton* cmdNew;
    plat::CommandButton* cmdOld;
    plat::Frame* fraDiff;
    plat::Label* lblLevel;
    std::map<int, plat::OptionButton*> optDiff;
    plat::CommandButton* cmdOK;
    plat::CommandButton* cmdCancel;
    plat::Frame* fraCase;
    plat::Label* lblCaseNumber;
    plat::TextBox* txtCNum;
    plat::CommandButton* cmdOKCN;
    plat::CommandButton* cmdCancelCN;
    plat::Button3D* cmdPrintCase;
    plat::Label* lblPrintCase;
    plat::Frame* Frame1;
    plat::CommandButton* cmdExit;
    std::map<int, plat::CommandButton*> cmdHelp;
    // Tab 2: the clues.
    plat::TextBox* txtClues;
    plat::Button3D* cmdPrintClues;
    plat::Label* Label4;
    // Tab 3: solving the case.
    plat::Frame* fraAccuse;
    std::map<int, plat::CommandButton*> cmdSuspect;
    plat::Frame* fraSolve;
    plat::CommandButton* cmdHint;
    plat::CommandButton* cmdSoln;
    plat::Frame* fraHints;
    plat::TextBox* txtHints;
    plat::CommandButton* cmdHintOK;
    plat::Frame* fraOver;
    plat::Label* lblOver;
    plat::Frame* fraSolution;
    plat::TextBox* txtSolution;
    plat::Button3D* cmdPrintSoln;
    plat::Label* Label3;

    ThiefData Content;  // thief.dat, read when the window loads
    ThiefCase Case;     // the case in hand; Case.Case_Over is 1 when none is running
    qint32 Case_Number = 0;
    QString Uhoh_Wav;
    QString Tada_Wav;

    void Form_Load() override;
    void cmdNew_Click();
    void cmdOK_Click();
    void cmdCancel_Click();
    void cmdOld_Click();
    void cmdOKCN_Click();
    void cmdCancelCN_Click();
    void txtCNum_KeyPress(int& keyAscii);
    void optDiff_Click(int index);
    void cmdHint_Click();
    void cmdHintOK_Click();
    void cmdSoln_Click();
    void cmdSuspect_Click(int index);
    void cmdPrintCase_Click();
    void cmdPrintClues_Click();
    void cmdPrintSoln_Click();
    void cmdHelp_Click(int index);
    void cmdExit_Click();

    // Why a typed case number is refused (the message shown), or empty when it is valid:
    // exactly seven ASCII digits, first 1 or 2, middle five 00000 to 30000, last 1 to 5.
    static QString Case_Number_Problem(const QString& text);

protected:
    // The close box leaves as Exit does, so the menu comes back.
    void closeBoxPressed() override { cmdExit_Click(); }

private:
    void Build_Tab_Case(QWidget* page);
    void Build_Tab_Clues(QWidget* page);
    void Build_Tab_Solve(QWidget* page);
    // Makes the case of Case_Number and sets the three tabs up for it.
    void Start_Case();
    // True when no case is running or the child agrees to leave the running one.
    bool Leave_Running_Case(const QString& question, const QString& title);
    void Open_Panel(plat::Frame* panel, plat::Control* focus);
    void Close_Panel(plat::Frame* panel);
    bool Printer_Ready(const QString& title);
};
