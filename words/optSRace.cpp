#include "optSRace.h"

#include "MsgBox.h"
#include "Printer.h"
#include "Rnd.h"
#include "RuntimeError.h"
#include "SRaceList.h"
#include "Settings.h"
#include "Sound.h"

namespace {

const QString CR = QStringLiteral("\r");
const QColor FrameBlue = plat::QBColor(1);

// Frames with their yellow bold captions on blue; the options and labels on them in white.
const plat::Look BlueFrame{.fore = plat::QBColor(14),
                           .back = FrameBlue,
                           .font = QStringLiteral("MS Sans Serif"),
                           .points = 8.25,
                           .bold = true};
const plat::Look OnBlue{.fore = plat::QBColor(15), .back = FrameBlue};
const plat::Look WordBox{.font = QStringLiteral("Arial"), .points = 9.75};
const plat::Look NameBox{.fore = plat::QBColor(0), .back = plat::QBColor(15), .font = QStringLiteral("MS Sans Serif"), .points = 8.25};

QStringList listWords() {
    QStringList words;
    for (int i = 1; i <= SRace_Count; ++i) words << SRace_Word[i];
    return words;
}

}  // namespace

optSRace::optSRace() {
    setCaption(QStringLiteral("Space Race Options, List Name: NONE"));
    setClientSize(8445, 6810);
    setBackColor(plat::RGB(255, 255, 128));
    HelpContextID = 2;
    KeyPreview = true;

    for (int i = 1; i <= 20; ++i) {
        auto* box = plat::newControl<plat::TextBox>(this, WordBox, i <= 10 ? 600 : 3360, 120 + 360 * ((i - 1) % 10), 2175, 375);
        box->setMaxLength(15);
        box->setText(QStringLiteral("VERYLONGWORD"));
        box->KeyPress = [this, i](int& keyAscii) { txtWord_KeyPress(i, keyAscii); };
        box->Change = [this, i] { txtWord_Change(i); };
        box->LostFocus = [this, i] { txtWord_LostFocus(i); };
        txtWord[i] = box;
    }
    for (int k = 1; k <= 20; ++k) {
        auto* number = plat::newControl<plat::Label>(this, k <= 10 ? 105 : 2880, 180 + 360 * ((k - 1) % 10), 375, 375,
                                                     QString::number(k));
        number->setAlignment(plat::AlignRight);
        number->setFontBold(true);
        number->setBackStyle(0);
        lblIndex[k - 1] = number;
    }

    Frame1 = plat::newControl<plat::Frame>(this, BlueFrame, 5640, 240, 2655, 3375, QStringLiteral("Choices"));
    cmdNew = plat::newControl<plat::Button3D>(Frame1, 240, 360, 2265, 615, QStringLiteral("&New Word List"));
    cmdNew->Click = [this] { cmdNew_Click(); };
    cmdOpen = plat::newControl<plat::Button3D>(Frame1, 240, 1080, 2265, 615, QStringLiteral("&Open Word List"));
    cmdOpen->Click = [this] { cmdOpen_Click(); };
    cmdSave = plat::newControl<plat::Button3D>(Frame1, 240, 1800, 2265, 615, QStringLiteral("&Save Word List"));
    cmdSave->Click = [this] { cmdSave_Click(); };
    cmdPrint = plat::newControl<plat::Button3D>(Frame1, 240, 2520, 2265, 615, QStringLiteral("&Print Word List"));
    cmdPrint->Click = [this] { cmdPrint_Click(); };
    // The buttons' captions are plain, not the frame's bold.
    for (plat::Button3D* button : {cmdNew, cmdOpen, cmdSave, cmdPrint}) button->setFont(QStringLiteral("MS Sans Serif"), 8.25);

    Frame3 = plat::newControl<plat::Frame>(this, BlueFrame, 600, 3960, 2295, 2535, QStringLiteral("Number of Players"));
    for (int i = 0; i < 4; ++i) {
        optPlayers[i] =
            plat::newControl<plat::OptionButton>(Frame3, OnBlue, 480, 240 + 600 * i, 1215, 375,
                                                 QStringLiteral(" %1 Player%2").arg(i + 1).arg(i == 0 ? "" : "s"));
        optPlayers[i]->Click = [this, i] { optPlayers_Click(i); };
    }

    const double nameLabel[4][4] = {{120, 300, 855, 255}, {120, 300, 735, 255}, {105, 300, 855, 375}, {120, 300, 855, 375}};
    for (int i = 0; i < 4; ++i) {
        Frame2[i] = plat::newControl<plat::Frame>(this, BlueFrame, 3000, 3960 + 600 * i, 2175, 735,
                                                  QStringLiteral("Player %1").arg(i + 1));
        Label1[i] = plat::newControl<plat::Label>(Frame2[i], OnBlue, nameLabel[i][0], nameLabel[i][1], nameLabel[i][2],
                                                  nameLabel[i][3], QStringLiteral("Name"));
        txtName[i] = plat::newControl<plat::TextBox>(Frame2[i], NameBox, 720, 240, 1335, 375);
        // The settings file keeps names in the Windows code page.
        txtName[i]->setWindows1252Only(true);
    }

    Frame4 = plat::newControl<plat::Frame>(this, BlueFrame, 5520, 3960, 2775, 2175, QStringLiteral("Game?"));
    optGame[0] = plat::newControl<plat::OptionButton>(Frame4, OnBlue, 360, 240, 1935, 375, QStringLiteral("Flasher"));
    optGame[1] =
        plat::newControl<plat::OptionButton>(Frame4, OnBlue, 360, 1680, 2055, 375, QStringLiteral("Scrambler"));
    for (int i = 0; i < 2; ++i) optGame[i]->Click = [this, i] { optGame_Click(i); };
    Frame5 = plat::newControl<plat::Frame>(Frame4, BlueFrame, 240, 600, 2295, 975, QStringLiteral("Flash Speed"));
    pnlSpeed = plat::newControl<plat::Panel3D>(Frame5, 120, 240, 2055, 375);
    pnlSpeed->setFloodType(1);
    pnlSpeed->setFloodShowPct(false);
    pnlSpeed->setFloodColor(plat::RGB(0, 192, 0));
    pnlSpeed->setBackColor(plat::QBColor(15));
    spnSpeed = plat::newControl<plat::SpinButton>(Frame5, 840, 600, 615, 255);
    // Side by side, the arrow towards "Fast" making the flashes faster.
    spnSpeed->setOrientation(plat::SpinButton::Horizontal);
    spnSpeed->SpinUp = [this] { spnSpeed_SpinUp(); };
    spnSpeed->SpinDown = [this] { spnSpeed_SpinDown(); };
    Label1[5] = plat::newControl<plat::Label>(Frame5, 120, 600, 615, 255, QStringLiteral("Slow"));
    Label1[4] = plat::newControl<plat::Label>(Frame5, 1560, 600, 615, 255, QStringLiteral("Fast"));
    for (int i : {4, 5}) {
        Label1[i]->setBackColor(FrameBlue);
        Label1[i]->setForeColor(plat::QBColor(15));
    }

    cmdOK = plat::newControl<plat::CommandButton>(this, 6480, 6240, 972, 492, QStringLiteral("&OK"));
    cmdOK->Click = [this] { cmdOK_Click(); };

    cdlFiles.Filter = QStringLiteral("Word Lists (*.srl)|*.srl");
    cdlFiles.DefaultExt = QStringLiteral("srl");
}

// ---------------------------------------------------------------- load

void optSRace::Form_Load() {
    plat::Randomize();
    Loading = 1;
    CentreOnScreen();
    setCaption(QStringLiteral("Space Race, List Name: ") + SRace_List);
    for (int i = 1; i <= 20; ++i) {
        if (i > SRace_Count) SRace_Word[i].clear();
        txtWord[i]->setText(i <= SRace_Count ? SRace_Word[i] : QString());
    }
    optPlayers[SRace_Players - 1]->setValue(true);
    for (int i = 1; i <= 4; ++i) txtName[i - 1]->setText(SRace_Name[i]);
    for (int i = SRace_Players + 1; i <= 4; ++i) Frame2[i - 1]->setVisible(false);
    optGame[SRace_Game - 1]->setValue(true);
    Show_Speed();
    if (SRace_Game == 2) Frame5->setEnabled(false);
    Loading = 0;
}

// ---------------------------------------------------------------- game, speed, players

void optSRace::optGame_Click(int index) {
    SRace_Game = index + 1;
    Frame5->setEnabled(SRace_Game == 1);
}

// The gauge is full at the fastest speed, 0, and empty at the slowest, 20.
void optSRace::Show_Speed() { pnlSpeed->setFloodPercent((20 - SRace_Speed) * 100 / 20); }

void optSRace::spnSpeed_SpinDown() {
    if (SRace_Speed == 20) return;
    ++SRace_Speed;
    Show_Speed();
}

void optSRace::spnSpeed_SpinUp() {
    if (SRace_Speed == 0) return;
    --SRace_Speed;
    Show_Speed();
}

void optSRace::Show_Player_Frames(bool on) {
    for (int i = 0; i < SRace_Players; ++i) Frame2[i]->setVisible(on);
}

void optSRace::optPlayers_Click(int index) {
    Show_Player_Frames(false);
    SRace_Players = index + 1;
    Show_Player_Frames(true);
}

// ---------------------------------------------------------------- word boxes

void optSRace::txtWord_KeyPress(int index, int& keyAscii) {
    if (keyAscii == 8 || keyAscii == '\'' || keyAscii == '-' || (keyAscii >= 'A' && keyAscii <= 'Z')) return;
    if (keyAscii >= 'a' && keyAscii <= 'z') {
        keyAscii -= 32;
        return;
    }
    if (keyAscii == 13) {
        txtWord[index % 20 + 1]->SetFocus();
        return;
    }
    plat::Sound::beep();
    keyAscii = 0;
}

void optSRace::txtWord_Change(int index) {
    (void)index;
    if (Loading != 1) SRace_Saved = 0;
}

void optSRace::txtWord_LostFocus(int index) {
    const QString word = txtWord[index]->Text().trimmed();
    if (word.isEmpty()) {
        SRace_Word[index].clear();
        return;
    }
    txtWord[index]->setText(word);
    SRace_Word[index] = word;
}

void optSRace::Set_Word(int index, const QString& word) {
    SRace_Word[index] = word;
    txtWord[index]->setText(word);
}

void optSRace::Pack_List() {
    SRace_Count = 0;
    for (int i = 1; i <= 20; ++i) {
        if (SRace_Word[i].isEmpty()) continue;
        ++SRace_Count;
        Set_Word(SRace_Count, SRace_Word[i]);
    }
    for (int i = SRace_Count + 1; i <= 20; ++i) Set_Word(i, QString());
}

void optSRace::Show_List() {
    for (int i = 1; i <= 20; ++i) txtWord[i]->setText(i <= SRace_Count ? SRace_Word[i] : QString());
    setCaption(QStringLiteral("Space Race, List Name: ") + SRace_List);
    txtWord[1]->SetFocus();
}

int optSRace::Confirm_Discard(const QString& title) {
    const QString question = QStringLiteral("Current Word List: ") + SRace_List + CR + CR +
                             QStringLiteral("This list will be lost if it has not been saved.") + CR + CR +
                             QStringLiteral("Do you wish to continue?");
    return plat::MsgBox(question, plat::mb::YesNo | plat::mb::DefaultButton2 | plat::mb::Question, title);
}

// ---------------------------------------------------------------- list buttons

void optSRace::cmdNew_Click() {
    Pack_List();
    if (SRace_Count != 0 && SRace_Saved == 0 && Confirm_Discard(QStringLiteral("Enter New List")) == plat::mb::No) return;
    SRace_List = QStringLiteral("NONE");
    SRace_Count = 0;
    for (int i = 1; i <= 20; ++i) SRace_Word[i].clear();
    Show_List();
    SRace_Saved = 0;
}

void optSRace::cmdOpen_Click() {
    Pack_List();
    if (SRace_Count != 0 && SRace_Saved == 0 && Confirm_Discard(QStringLiteral("Open Word List")) == plat::mb::No) return;
    cdlFiles.DialogTitle = QStringLiteral("Open Word List");
    cdlFiles.Flags = plat::fd::FileMustExist | plat::fd::PathMustExist;
    if (!cdlFiles.ShowOpen()) {
        txtWord[1]->SetFocus();
        return;
    }
    // The file is read whole before anything of the list changes: a broken file leaves the
    // list, its name and its saved state as they were.
    const srace::ListRead read = srace::readList(cdlFiles.FileName);
    if (read.taken) {
        SRace_List = srace::listName(cdlFiles.FileName);
        SRace_Count = static_cast<int>(read.words.size());
        for (int i = 1; i <= 20; ++i) SRace_Word[i] = i <= SRace_Count ? read.words[i - 1] : QString();
        Show_List();
        // A file longer than the list is not the list in hand: the saved state stays.
        if (read.problem.isEmpty()) SRace_Saved = 1;
    }
    if (!read.problem.isEmpty()) {
        plat::MsgBox(read.problem, plat::mb::OkOnly, QStringLiteral("Error Detected"));
        txtWord[1]->SetFocus();
    }
}

void optSRace::cmdSave_Click() {
    Pack_List();
    if (SRace_Count == 0) return;
    cdlFiles.FileName = SRace_List + QStringLiteral(".srl");
    cdlFiles.DialogTitle = QStringLiteral("Save Word List");
    cdlFiles.Flags = plat::fd::OverwritePrompt | plat::fd::PathMustExist;
    if (!cdlFiles.ShowSave()) return;
    // The list takes the file's name only once the file is written.
    try {
        srace::writeList(cdlFiles.FileName, listWords());
    } catch (const plat::RuntimeError& error) {
        plat::MsgBox(error.description(), plat::mb::OkOnly, QStringLiteral("Error Detected"));
        return;
    }
    SRace_List = srace::listName(cdlFiles.FileName);
    Show_List();
    SRace_Saved = 1;
}

void optSRace::cmdPrint_Click() {
    Pack_List();
    if (SRace_Count == 0) {
        plat::MsgBox(QStringLiteral("No words in list - can't be printed!"), plat::mb::Exclamation, QStringLiteral("Print Word List"));
        return;
    }
    if (plat::MsgBox(QStringLiteral("Make sure printer is on-line and ready."), plat::mb::OkCancel | plat::mb::Information,
                     QStringLiteral("Print Word List")) == plat::mb::Cancel)
        return;
    plat::PrintJob job;
    plat::Printer& printer = job.printer();
    printer.FontName = QStringLiteral("Courier New");
    printer.FontSize = 12;
    printer.FontBold = false;
    for (const QString& line : srace::printedLines(SRace_List, listWords())) printer.Print(line);
    printer.EndDoc();
}

// ---------------------------------------------------------------- leaving

void optSRace::Leave(bool ask) {
    Pack_List();
    if (ask && SRace_Leaving != 1) {
        const QString tail = QStringLiteral("Do you still want to leave the options screen?");
        const int buttons = plat::mb::YesNo | plat::mb::DefaultButton2 | plat::mb::Question;
        if (SRace_Count != 0 && SRace_Saved == 0) {
            const QString question =
                QStringLiteral("Current List: ") + SRace_List + CR + CR + QStringLiteral("List has not been saved.") + CR + CR + tail;
            if (plat::MsgBox(question, buttons, QStringLiteral("Space Race Options")) == plat::mb::No) return;
        }
        if (SRace_Count == 0) {
            const QString question = QStringLiteral("Your spelling list has no words.") + CR + CR + tail;
            if (plat::MsgBox(question, buttons, QStringLiteral("Space Race Options")) == plat::mb::No) {
                cmdNew_Click();
                return;
            }
        }
    }
    for (int i = 0; i < 4; ++i) SRace_Name[i + 1] = txtName[i]->Text();
    Hide();
}

void optSRace::cmdOK_Click() { Leave(true); }

void optSRace::closeBoxPressed() { cmdOK_Click(); }

void optSRace::Form_Unload(int& cancel) {
    (void)cancel;
    Leave(SRace_Leaving != 1);
}
