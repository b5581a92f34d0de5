#include "frmThief.h"

#include "MsgBox.h"
#include "Picture.h"
#include "Printer.h"
#include "Rnd.h"
#include "Routines.h"
#include "RuntimeError.h"
#include "Settings.h"
#include "Sound.h"
#include "ThiefPrint.h"
#include "frmMenu.h"

#include <QStringBuilder>

#include <cmath>

namespace {

const QString CR = QStringLiteral("\r");
const QString CRLF = QStringLiteral("\r\n");
const QString CaseTextFont = QStringLiteral("Times New Roman");
const QColor PageColour = plat::RGB(255, 248, 220);
const QColor FormColour = plat::RGB(128, 96, 64);

// The window's captions are in bold, also those of the controls inside frames; the panels
// that take turns in the same place start hidden. Headings, suspects and the verdict are larger.
const QString SansSerif = QStringLiteral("MS Sans Serif");
const plat::Look Bold{.font = SansSerif, .points = 8.25, .bold = true};
const plat::Look HiddenPanel{.font = SansSerif, .points = 8.25, .bold = true, .hidden = true};
const plat::Look Large{.font = QStringLiteral("Arial"), .points = 12, .bold = true};
const plat::Look CaseNumber{.font = QStringLiteral("Arial"), .points = 12};
const plat::Look PrintCaption{.font = SansSerif, .points = 8.25, .bold = true, .alignment = plat::AlignCenter};

// A read-only box of case text in the font the case is read in.
plat::TextBox* caseTextBox(QWidget* parent, double left, double top, double width, double height) {
    auto* box = new plat::TextBox(parent, true);
    box->Move(left, top, width, height);
    box->setFont(CaseTextFont, 12);
    box->setLocked(true);
    return box;
}

// A print button (a picture alone) with its label under it.
plat::Button3D* printButton(QWidget* parent, double left, double top, const QString& picture) {
    return plat::newPictureButton(parent, plat::Look{}, left, top, 735, 735, picture, QSize(32, 32));
}

plat::Label* printLabel(QWidget* parent, double left, double top, const QString& caption, plat::Button3D* target) {
    auto* label = plat::newControl<plat::Label>(parent, PrintCaption, left, top, 1695, 255, caption);
    label->setAccessKeyTarget(target);
    return label;
}

}  // namespace

frmThief::frmThief() {
    setCaption(QStringLiteral("Vidi Zavez!"));
    setClientSize(9600, 7080);
    setBackColor(FormColour);
    HelpContextID = 7;

    SSTab1 = new plat::TabControl(this, 3);
    SSTab1->Move(120, 120, 9360, 6840);
    SSTab1->setBackColor(PageColour);
    SSTab1->setFont(QStringLiteral("Arial"), 9.75, true);
    SSTab1->setTabCaption(0, QStringLiteral(" Case Description"));
    SSTab1->setTabCaption(1, QStringLiteral("Case Clues"));
    SSTab1->setTabCaption(2, QStringLiteral("Solve Case"));
    Build_Tab_Case(SSTab1->page(0));
    Build_Tab_Clues(SSTab1->page(1));
    Build_Tab_Solve(SSTab1->page(2));
}

void frmThief::Build_Tab_Case(QWidget* page) {
    lblDescribe[0] = plat::newControl<plat::Label>(page, Large, 120, 120, 6240, 375);
    txtCase = caseTextBox(page, 120, 600, 6240, 5640);

    imgThief = plat::newControl<plat::Image>(page, 7380, 120, 960, 960);
    imgThief->setPicture(plat::LoadResourcePicture(QStringLiteral("thief.svg"), QSize(64, 64)));

    fraChoice = plat::newControl<plat::Frame>(page, Bold, 6600, 1200, 2520, 1440, QStringLiteral("Choose"));
    cmdNew = plat::newControl<plat::CommandButton>(fraChoice, Bold, 240, 300, 2040, 435, QStringLiteral("&New Case"));
    cmdNew->Click = [this] { cmdNew_Click(); };
    cmdOld = plat::newControl<plat::CommandButton>(fraChoice, Bold, 240, 840, 2040, 435, QStringLiteral("&Old Case"));
    cmdOld->Click = [this] { cmdOld_Click(); };

    fraDiff = plat::newControl<plat::Frame>(page, HiddenPanel, 6600, 1200, 2520, 3120, QStringLiteral("New Case"));
    lblLevel = plat::newControl<plat::Label>(fraDiff, Bold, 240, 300, 2040, 255, QStringLiteral("Detective Level:"));
    for (int i = 0; i < ThiefLevels; ++i) {
        auto* option = plat::newControl<plat::OptionButton>(fraDiff, 480, 600 + 330 * i, 1800, 300, Level_Names[i]);
        option->Click = [this, i] { optDiff_Click(i); };
        optDiff[i] = option;
    }
    cmdOK = plat::newControl<plat::CommandButton>(fraDiff, Bold, 240, 2460, 960, 435, QStringLiteral("OK"));
    cmdOK->Click = [this] { cmdOK_Click(); };
    // While the New Case panel shows, Enter on a level takes it (a hidden default presses nothing).
    setDefaultButton(cmdOK);
    cmdCancel = plat::newControl<plat::CommandButton>(fraDiff, Bold, 1320, 2460, 960, 435, QStringLiteral("Cancel"));
    cmdCancel->Click = [this] { cmdCancel_Click(); };

    fraCase = plat::newControl<plat::Frame>(page, HiddenPanel, 6600, 1200, 2520, 2040, QStringLiteral("Old Case"));
    lblCaseNumber = plat::newControl<plat::Label>(fraCase, Bold, 240, 300, 2040, 255, QStringLiteral("Case Number"));
    txtCNum = plat::newControl<plat::TextBox>(fraCase, CaseNumber, 240, 600, 2040, 420);
    txtCNum->setMaxLength(7);
    txtCNum->KeyPress = [this](int& keyAscii) { txtCNum_KeyPress(keyAscii); };
    cmdOKCN = plat::newControl<plat::CommandButton>(fraCase, Bold, 240, 1320, 960, 435, QStringLiteral("OK"));
    cmdOKCN->Click = [this] { cmdOKCN_Click(); };
    cmdCancelCN = plat::newControl<plat::CommandButton>(fraCase, Bold, 1320, 1320, 960, 435, QStringLiteral("Cancel"));
    cmdCancelCN->Click = [this] { cmdCancelCN_Click(); };

    cmdPrintCase = printButton(page, 7500, 2880, QStringLiteral("printcase.svg"));
    cmdPrintCase->setEnabled(false);
    cmdPrintCase->Click = [this] { cmdPrintCase_Click(); };
    lblPrintCase = printLabel(page, 7020, 3660, QStringLiteral("&Print Case"), cmdPrintCase);

    Frame1 = plat::newControl<plat::Frame>(page, Bold, 6600, 5340, 2520, 900);
    cmdExit = plat::newControl<plat::CommandButton>(Frame1, Bold, 1320, 240, 960, 435, QStringLiteral("E&xit"));
    cmdExit->Click = [this] { cmdExit_Click(); };
    cmdHelp[0] = plat::newControl<plat::CommandButton>(Frame1, Bold, 240, 240, 960, 435, QStringLiteral("&Help"));
}

void frmThief::Build_Tab_Clues(QWidget* page) {
    lblDescribe[1] = plat::newControl<plat::Label>(page, Large, 120, 120, 7200, 375);
    txtClues = caseTextBox(page, 120, 600, 7200, 5640);

    cmdPrintClues = printButton(page, 7860, 1200, QStringLiteral("printclues.svg"));
    cmdPrintClues->Click = [this] { cmdPrintClues_Click(); };
    Label4 = printLabel(page, 7380, 1980, QStringLiteral("&Print Clues"), cmdPrintClues);
    cmdHelp[1] = plat::newControl<plat::CommandButton>(page, Bold, 7620, 5580, 1215, 435, QStringLiteral("&Help"));
}

void frmThief::Build_Tab_Solve(QWidget* page) {
    fraAccuse = plat::newControl<plat::Frame>(page, HiddenPanel, 120, 120, 6240, 3600, QStringLiteral("Accuse"));
    for (int i = 0; i < ThiefSuspects; ++i) {
        auto* suspect = plat::newControl<plat::CommandButton>(fraAccuse, Large, 1080, 360 + 600 * i, 4080, 495);
        suspect->Click = [this, i] { cmdSuspect_Click(i); };
        cmdSuspect[i] = suspect;
    }

    fraSolve = plat::newControl<plat::Frame>(page, HiddenPanel, 6600, 120, 2520, 2040);
    cmdHint = plat::newControl<plat::CommandButton>(fraSolve, Bold, 240, 300, 2040, 435, QStringLiteral("Get &Hint"));
    cmdHint->Click = [this] { cmdHint_Click(); };
    cmdSoln =
        plat::newControl<plat::CommandButton>(fraSolve, Bold, 240, 840, 2040, 435, QStringLiteral("See &Solution"));
    cmdSoln->Click = [this] { cmdSoln_Click(); };
    cmdHelp[2] = plat::newControl<plat::CommandButton>(fraSolve, Bold, 240, 1380, 2040, 435, QStringLiteral("&Help"));

    fraHints = plat::newControl<plat::Frame>(page, HiddenPanel, 120, 120, 6240, 6120, QStringLiteral("Hint"));
    txtHints = caseTextBox(fraHints, 120, 300, 6000, 5160);
    cmdHintOK = plat::newControl<plat::CommandButton>(fraHints, Bold, 2520, 5580, 1200, 435, QStringLiteral("&OK"));
    cmdHintOK->Click = [this] { cmdHintOK_Click(); };

    fraOver = plat::newControl<plat::Frame>(page, HiddenPanel, 120, 120, 6240, 2640, QStringLiteral("Case Over"));
    lblOver = plat::newControl<plat::Label>(fraOver, Large, 240, 360, 5760, 2100);

    fraSolution = plat::newControl<plat::Frame>(page, HiddenPanel, 120, 120, 9000, 6120);
    txtSolution = caseTextBox(fraSolution, 120, 300, 6960, 5700);
    cmdPrintSoln = printButton(fraSolution, 7620, 1200, QStringLiteral("printsoln.svg"));
    cmdPrintSoln->Click = [this] { cmdPrintSoln_Click(); };
    Label3 = printLabel(fraSolution, 7140, 1980, QStringLiteral("&Print Solution"), cmdPrintSoln);

    for (auto& [index, help] : cmdHelp) help->Click = [this, index = index] { cmdHelp_Click(index); };
}

// ---------------------------------------------------------------- load

void frmThief::Form_Load() {
    try {
        Content = loadThiefData(Full_Path(QStringLiteral("thief.dat")));
    } catch (const plat::RuntimeError& error) {
        Refuse_Content(*this,
                       QStringLiteral("Vidi Zavez! cannot open its case files.") % CR % CR % error.description() % CR % CR %
                           QStringLiteral("Please reinstall the program."),
                       QStringLiteral("Vidi Zavez!"));
        return;
    }
    Uhoh_Wav = Full_Path(QStringLiteral("uhoh.wav"));
    Tada_Wav = Full_Path(QStringLiteral("tada.wav"));
    optDiff.at(Thief_Level - 1)->setValue(true);
    CentreOnScreen();
}

// ---------------------------------------------------------------- new and old cases

bool frmThief::Leave_Running_Case(const QString& question, const QString& title) {
    if (Case.Case_Over != 0) return true;
    const QString text = QStringLiteral("You have not finished the current case.  ") % question;
    return plat::MsgBox(text, plat::mb::YesNo | plat::mb::Question | plat::mb::DefaultButton2, title) == plat::mb::Yes;
}

// The panel takes the place of the choice, and the keyboard goes to the control given: the
// button pressed is hidden, and the keyboard must not fall to Exit, where Enter would leave.
void frmThief::Open_Panel(plat::Frame* panel, plat::Control* focus) {
    fraChoice->setVisible(false);
    lblPrintCase->setVisible(false);
    cmdPrintCase->setVisible(false);
    panel->setVisible(true);
    focus->SetFocus();
}

// The choice comes back, with the keyboard on the button that opened the panel.
void frmThief::Close_Panel(plat::Frame* panel) {
    panel->setVisible(false);
    fraChoice->setVisible(true);
    lblPrintCase->setVisible(true);
    cmdPrintCase->setVisible(true);
    (panel == fraDiff ? cmdNew : cmdOld)->SetFocus();
}

void frmThief::cmdNew_Click() {
    if (!Leave_Running_Case(QStringLiteral("Do you still want to start a new case?"), QStringLiteral("New Case"))) return;
    Open_Panel(fraDiff, optDiff.at(Thief_Level - 1));
}

void frmThief::cmdOld_Click() {
    if (!Leave_Running_Case(QStringLiteral("Do you still want to re-load an old case?"), QStringLiteral("Old Case")))
        return;
    Open_Panel(fraCase, txtCNum);
}

void frmThief::cmdOK_Click() {
    txtCase->setText(QString());
    txtClues->setText(QString());
    plat::Randomize();
    const int group = 1 + static_cast<int>(std::floor(2.0 * plat::Rnd()));
    const int seed = static_cast<int>(std::floor(static_cast<double>(plat::Rnd()) * (ThiefHighestSeed + 1)));
    Case_Number = group * 1000000 + seed * 10 + Thief_Level;
    Start_Case();
    Close_Panel(fraDiff);
}

void frmThief::cmdCancel_Click() { Close_Panel(fraDiff); }

QString frmThief::Case_Number_Problem(const QString& text) {
    const bool sevenDigits =
        text.size() == 7 && std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    if (!sevenDigits) return QStringLiteral("Case number must have seven digits.  Try again.");
    if (text.at(0) != u'1' && text.at(0) != u'2') return QStringLiteral("First digit must be a 1 or 2.  Try again.");
    if (text.mid(1, 5).toInt() > ThiefHighestSeed)
        return QStringLiteral("Middle 5 digits must be between 00000 and 30000.  Try again.");
    if (text.at(6) < u'1' || text.at(6) > u'5') return QStringLiteral("Last digit must be 1, 2, 3, 4, or 5.  Try again.");
    return QString();
}

void frmThief::cmdOKCN_Click() {
    const QString text = txtCNum->Text();
    const QString problem = Case_Number_Problem(text);
    if (!problem.isEmpty()) {
        plat::MsgBox(problem, plat::mb::OkOnly | plat::mb::Information, QStringLiteral("Invalid Case Number"));
        txtCNum->SetFocus();
        return;
    }
    Case_Number = text.toInt();
    Start_Case();
    Close_Panel(fraCase);
}

void frmThief::cmdCancelCN_Click() { Close_Panel(fraCase); }

void frmThief::txtCNum_KeyPress(int& keyAscii) {
    if ((keyAscii >= '0' && keyAscii <= '9') || keyAscii == 8) return;
    const bool enter = keyAscii == 13;
    keyAscii = 0;
    if (enter) {
        cmdOKCN_Click();
    } else {
        plat::Sound::beep();
    }
}

void frmThief::optDiff_Click(int index) { Thief_Level = index + 1; }

void frmThief::Start_Case() {
    Make_Case(Content, Case_Number, Case);
    // A case loaded by its number brings its own level.
    Thief_Level = Case.Level;
    optDiff.at(Thief_Level - 1)->setValue(true);
    lblDescribe[0]->setCaption(Case.Case_Title);
    lblDescribe[1]->setCaption(Case.Case_Title);
    txtCase->setText(Case.Case_Text);
    cmdPrintCase->setEnabled(true);
    txtClues->setText(Case.Clue_List);
    fraOver->setVisible(false);
    fraSolution->setVisible(false);
    fraHints->setVisible(false);
    for (int i = 0; i < ThiefSuspects; ++i) cmdSuspect[i]->setCaption(Case.Suspect_Names[i]);
    fraAccuse->setVisible(true);
    cmdHint->setEnabled(Case.Level != 1);
    fraSolve->setVisible(true);
}

// ---------------------------------------------------------------- solving

void frmThief::cmdHint_Click() {
    cmdHint->setEnabled(false);
    fraAccuse->setVisible(false);
    QString text;
    for (int i = Case.Hint_End[Case.Hint_Num - 1] + 1; i <= Case.Hint_End[Case.Hint_Num]; ++i)
        text += Case.Hints[i] % CRLF % CRLF;
    txtHints->setText(text);
    ++Case.Hint_Num;
    fraHints->setVisible(true);
}

void frmThief::cmdHintOK_Click() {
    // The hint groups are those of the case's own level, whatever level was chosen since.
    cmdHint->setEnabled(Case.Hint_Num <= Case.Level - 1);
    fraHints->setVisible(false);
    fraAccuse->setVisible(true);
}

void frmThief::cmdSoln_Click() {
    Case.Case_Over = 1;
    QString text;
    for (int i = 1; i <= Case.Num_Hints; ++i) text += Case.Hints[i] % CRLF % CRLF;
    txtSolution->setText(text);
    fraSolution->setCaption(QStringLiteral("Solution-") % lblDescribe[0]->Caption());
    fraOver->setVisible(false);
    fraHints->setVisible(false);
    fraAccuse->setVisible(false);
    fraSolve->setVisible(false);
    fraSolution->setVisible(true);
}

void frmThief::cmdSuspect_Click(int index) {
    Case.Case_Over = 1;
    fraAccuse->setVisible(false);
    cmdHint->setEnabled(false);
    const QString& accused = Case.Suspect_Names[index];
    QString verdict;
    if (accused != Case.Thief_Name) {
        Play_Sound(Uhoh_Wav, SoundWait);
        verdict = QStringLiteral("Sorry, you have accused the wrong suspect - ") % accused %
                  QStringLiteral(" is not the thief.  Check the solution for the correct suspect.") % CRLF % CRLF;
        if (Thief_Level == 1) {
            verdict += QStringLiteral("You remain a Beginner Detective.");
        } else {
            --Thief_Level;
            optDiff.at(Thief_Level - 1)->setValue(true);
            verdict += QStringLiteral("You have been demoted to ") % optDiff.at(Thief_Level - 1)->Caption() %
                       QStringLiteral(" Detective.");
        }
    } else {
        Play_Sound(Tada_Wav, SoundWait);
        verdict = QStringLiteral("Correct!  Congratulations.  ") % Case.Thief_Name %
                  QStringLiteral(" is the thief, has apologized to ") % Case.Victim % QStringLiteral(", and returned ") %
                  Case.Stolen_Item % QStringLiteral(".") % CRLF % CRLF;
        if (Thief_Level == ThiefLevels) {
            verdict += QStringLiteral("You remain an Expert Detective!");
        } else {
            ++Thief_Level;
            optDiff.at(Thief_Level - 1)->setValue(true);
            verdict += QStringLiteral("You have been promoted to ") % optDiff.at(Thief_Level - 1)->Caption() %
                       QStringLiteral(" Detective.");
        }
    }
    lblOver->setCaption(verdict);
    fraOver->setVisible(true);
}

// ---------------------------------------------------------------- printing

bool frmThief::Printer_Ready(const QString& title) {
    return plat::MsgBox(QStringLiteral("Make sure printer is on-line and ready."),
                        plat::mb::OkCancel | plat::mb::Information, title) == plat::mb::Ok;
}

void frmThief::cmdPrintCase_Click() {
    if (!Printer_Ready(QStringLiteral("Print Case"))) return;
    plat::PrintJob job;
    Print_Case_Sheet(job.printer(), Case);
}

void frmThief::cmdPrintClues_Click() {
    // Nothing to print before the first case.
    if (Case.Clues[0].isEmpty()) return;
    if (!Printer_Ready(QStringLiteral("Print Clues"))) return;
    plat::PrintJob job;
    Print_Clue_Sheet(job.printer(), Case);
}

void frmThief::cmdPrintSoln_Click() {
    if (!Printer_Ready(QStringLiteral("Print Solution"))) return;
    plat::PrintJob job;
    Print_Solution_Sheet(job.printer(), Case);
}

// ---------------------------------------------------------------- help and exit

void frmThief::cmdHelp_Click(int index) {
    (void)index;
    Show_Help(HelpContextID);
}

void frmThief::cmdExit_Click() {
    Unload();
    plat::Forms::get<frmMenu>().Show();
}
