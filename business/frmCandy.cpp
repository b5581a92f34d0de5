#include "frmCandy.h"

#include "Format.h"
#include "MsgBox.h"
#include "Picture.h"
#include "Printer.h"
#include "Rnd.h"
#include "Routines.h"
#include "Settings.h"
#include "frmMenu.h"

namespace {

constexpr int You = CandyDrive::You;
constexpr int Other = CandyDrive::Other;

const QString Plain = QStringLiteral("##0");
const QString Drive_Total = QStringLiteral("###0");
const QString LabelFont = QStringLiteral("Arial");

// The size of a house picture on a block's panel.
constexpr double HouseWidth = 1095;
constexpr double HouseHeight = 855;

// The window's texts are in Arial bold: labels standing on what is behind them, the numbers
// of the map and the results centred in white boxes, and buttons.
plat::Look boldText(double points) { return {.font = LabelFont, .points = points, .bold = true, .transparent = true}; }

const plat::Look NumberBox{.back = plat::QBColor(15),
                           .font = LabelFont,
                           .points = 10,
                           .bold = true,
                           .alignment = plat::AlignCenter,
                           .border = true};

const plat::Look BoldButton{.font = LabelFont, .points = 9, .bold = true};

// A number as the map and the messages join it to their words: a blank, then the digits.
QString blankAndNumber(int n) { return QStringLiteral(" ") + QString::number(n); }

// A class's bars in the final message: " 1 candy bar", " 12 candy bars".
QString candyBars(int n) {
    return plat::Counted(blankAndNumber(n), n, QStringLiteral(" candy bar"), QStringLiteral(" candy bars"));
}

}  // namespace

frmCandy::frmCandy() {
    Q_INIT_RESOURCE(candy);
    setCaption(QStringLiteral("Candy Drive"));
    setClientSize(9300, 6960);
    setBackColor(plat::RGB(255, 255, 192));
    HelpContextID = 6;

    for (int i = 0; i < 4; ++i) {
        imgSave[i] = plat::LoadResourcePicture(QStringLiteral("house%1.svg").arg(i),
                                               QSize(plat::toPixels(HouseWidth) * 2, plat::toPixels(HouseHeight) * 2));
    }
    for (int b = 0; b < CandyDrive::Blocks; ++b) Build_Block(b);

    Shape1 = plat::newControl<plat::Shape>(this, 120, 120, 4380, 840);
    Shape1->setShape(plat::Shape::RoundedRectangle);
    Shape1->setFillStyle(plat::FillSolid);
    Shape1->setFillColor(plat::RGB(255, 192, 128));
    Shape1->setBorderColor(plat::RGB(128, 0, 0));
    lblTitle = plat::newControl<plat::Label>(this, boldText(20), 180, 300, 2400, 540, QStringLiteral("Candy Drive"));
    lblTitle->setForeColor(plat::RGB(128, 0, 0));
    Image1 = plat::newControl<plat::Image>(this, 2640, 240, 1680, 600);
    Image1->Stretch = true;
    Image1->setPicture(plat::LoadResourcePicture(QStringLiteral("candybar.svg"),
                                                 QSize(plat::toPixels(1680) * 2, plat::toPixels(600) * 2)));

    fraChoice = plat::newControl<plat::Frame>(this, 120, 1080, 4380, 840);
    cmdPrint = plat::newControl<plat::Button3D>(fraChoice, 120, 240, 1215, 495, QStringLiteral("&Print Map"));
    cmdHelp = plat::newControl<plat::Button3D>(fraChoice, 1560, 240, 1215, 495, QStringLiteral("&Help"));
    cmdExit = plat::newControl<plat::Button3D>(fraChoice, 3000, 240, 1215, 495, QStringLiteral("E&xit"));
    cmdPrint->Click = [this] { cmdPrint_Click(); };
    cmdHelp->Click = [this] { cmdHelp_Click(); };
    cmdExit->Click = [this] { cmdExit_Click(); };

    Build_Frames();
}

void frmCandy::Build_Block(int b) {
    auto* panel = plat::newControl<plat::PictureBox>(this, 120 + 1800 * (b % 5), 2040 + 1200 * (b / 5), 1815, 1215);
    panel->setBackColor(plat::RGB(255, 255, 255));
    picHouse[b] = panel;
    lblHouse[b] = plat::newControl<plat::Label>(panel, boldText(10), 225, 30, 600, 300, QStringLiteral("100"));
    imgHouse[b] = plat::newControl<plat::Image>(panel, 0, 360, HouseWidth, HouseHeight);
    imgHouse[b]->Stretch = true;
    lblHYou[b] = plat::newControl<plat::Label>(panel, boldText(8), 1155, 15, 600, 225, QStringLiteral("You"));
    lblYou[b] = plat::newControl<plat::Label>(panel, NumberBox, 1155, 240, 555, 300);
    lblYou[b]->setCaption(QStringLiteral("333"));
    lblYou[b]->setVisible(false);
    lblHOther[b] = plat::newControl<plat::Label>(panel, boldText(8), 1155, 600, 600, 225, QStringLiteral("Other"));
    lblOther[b] = plat::newControl<plat::Label>(panel, NumberBox, 1155, 795, 555, 300);
    lblOther[b]->setCaption(QStringLiteral("333"));
    lblOther[b]->setVisible(false);
    lblOne[b] = plat::newControl<plat::Label>(panel, boldText(8), 960, 120, 780, 240, QStringLiteral("Teams"));
    lblOne[b]->setAlignment(plat::AlignCenter);
    lblOne[b]->setVisible(false);
    lblTeam[b] = plat::newControl<plat::Label>(panel, NumberBox, 1125, 375, 360, 375);
    lblTeam[b]->setCaption(QStringLiteral("8"));
    lblTeam[b]->setVisible(false);
    spnTeam[b] = plat::newControl<plat::SpinButton>(panel, 1485, 375, 255, 375);
    spnTeam[b]->setVisible(false);
    spnTeam[b]->SpinUp = [this, b] { spnTeam_SpinUp(b); };
    spnTeam[b]->SpinDown = [this, b] { spnTeam_SpinDown(b); };
}

void frmCandy::Build_Frames() {
    fraDiff = plat::newControl<plat::Frame>(this, 5160, 240, 3480, 1140, QStringLiteral("Other Class?"));
    fraDiff->setFont(LabelFont, 9, true);
    const char* const levels[4] = {"Not Very Smart", "Kind of Smart", "Smart", "Quite Smart"};
    for (int i = 0; i < 4; ++i) {
        optDiff[i] = plat::newControl<plat::OptionButton>(fraDiff, 180 + 1620 * (i % 2), 300 + 390 * (i / 2), 1620, 300,
                                                          QString::fromLatin1(levels[i]));
        optDiff[i]->setFont(LabelFont, 9, true);
        optDiff[i]->Click = [this, i] { optDiff_Click(i); };
    }
    cmdAssign =
        plat::newControl<plat::CommandButton>(this, BoldButton, 6120, 1440, 1440, 420, QStringLiteral("&Assign Teams"));
    cmdAssign->Click = [this] { cmdAssign_Click(); };

    fraAssign = plat::newControl<plat::Frame>(this, 5400, 240, 3480, 1680, QStringLiteral("Assign Teams-Day 1"));
    fraAssign->setFont(LabelFont, 9, true);
    fraAssign->setVisible(false);
    Label1 = plat::newControl<plat::Label>(fraAssign, boldText(10), 360, 420, 1320, 300, QStringLiteral("Teams Left"));
    lblLeft = plat::newControl<plat::Label>(fraAssign, NumberBox, 1800, 360, 600, 360);
    lblLeft->setCaption(QStringLiteral("8"));
    cmdDone = plat::newControl<plat::CommandButton>(fraAssign, BoldButton, 840, 1020, 1800, 480,
                                                    QStringLiteral("&Done Assigning"));
    cmdDone->Click = [this] { cmdDone_Click(); };

    fraSales = plat::newControl<plat::Frame>(this, 4680, 120, 4440, 1800, QStringLiteral("Daily Sales Results"));
    fraSales->setFont(LabelFont, 9, true);
    fraSales->setVisible(false);
    lblDay = plat::newControl<plat::Label>(fraSales, boldText(10), 1560, 240, 1200, 300, QStringLiteral("Day 1"));
    lblDay->setAlignment(plat::AlignCenter);
    Label5 = plat::newControl<plat::Label>(fraSales, boldText(10), 2880, 240, 900, 300, QStringLiteral("Total"));
    Label5->setAlignment(plat::AlignCenter);
    Label2 = plat::newControl<plat::Label>(fraSales, boldText(10), 120, 600, 1380, 300, QStringLiteral("Your Class:"));
    Label3 =
        plat::newControl<plat::Label>(fraSales, boldText(10), 120, 1020, 1380, 300, QStringLiteral("Other Class:"));
    for (int i = 0; i < 2; ++i) {
        lblDaily[i] = plat::newControl<plat::Label>(fraSales, NumberBox, 1740, 570 + 420 * i, 840, 330);
        lblTotal[i] = plat::newControl<plat::Label>(fraSales, NumberBox, 2910, 570 + 420 * i, 840, 330);
    }
    lblTotal[0]->setCaption(QStringLiteral("0"));
    lblTotal[1]->setCaption(QStringLiteral("0"));
    cmdOK = plat::newControl<plat::CommandButton>(fraSales, BoldButton, 3840, 1380, 540, 330, QStringLiteral("&OK"));
    cmdOK->Click = [this] { cmdOK_Click(); };

    fraFinal = plat::newControl<plat::Frame>(this, 4560, 120, 4560, 1800, QStringLiteral("Final Sales Results"));
    fraFinal->setFont(LabelFont, 9, true);
    fraFinal->setVisible(false);
    lblFinal = plat::newControl<plat::Label>(fraFinal, boldText(10), 120, 240, 4320, 1080);
    lblFinal->setWordWrap(true);
    cmdOKFinal =
        plat::newControl<plat::CommandButton>(fraFinal, BoldButton, 1980, 1380, 600, 330, QStringLiteral("&OK"));
    cmdOKFinal->Click = [this] { cmdOKFinal_Click(); };
}

// ---------------------------------------------------------------- start

void frmCandy::Form_Load() {
    plat::Randomize();
    Playing = 0;
    Loading = 1;
    Uhoh_Wav = Full_Path(QStringLiteral("uhoh.wav"));
    Ding_Wav = Full_Path(QStringLiteral("ding.wav"));
    Highbing_Wav = Full_Path(QStringLiteral("highbing.wav"));
    Tada_Wav = Full_Path(QStringLiteral("tada.wav"));
    Drive.Day = 0;
    for (int b = 0; b < CandyDrive::Blocks; ++b) {
        lblHouse[b]->setCaption(plat::Format(CandyDrive::Houses[b], Plain));
        imgHouse[b]->setPicture(imgSave[b % 4]);
        lblYou[b]->setBackColor(plat::QBColor(10));
        spnTeam[b]->setBackColor(plat::RGB(128, 128, 255));
        lblHYou[b]->setVisible(false);
        lblHOther[b]->setVisible(false);
        lblHOther[b]->setTop(lblHOther[b]->Top() - 20);
    }
    optDiff[Candy_Level - 1]->setValue(true);
    CentreOnScreen();
    Loading = 0;
    Show();
    cmdAssign->SetFocus();
}

void frmCandy::optDiff_Click(int index) {
    Candy_Level = index + 1;
    if (Loading != 1) cmdAssign->SetFocus();
}

// ---------------------------------------------------------------- the day's assignment

void frmCandy::cmdAssign_Click() {
    cmdAssign->setVisible(false);
    if (Drive.Day == 0) {
        Playing = 1;
        fraDiff->setVisible(false);
        cmdExit->setCaption(QStringLiteral("&Stop"));
        Drive.Start_Drive();
    }
    for (int b = 0; b < CandyDrive::Blocks; ++b) {
        for (plat::Label* l : {lblHYou[b], lblHOther[b], lblYou[b], lblOther[b]}) l->setVisible(false);
        lblHouse[b]->setCaption(plat::Format(Drive.Houses_Left(You, b), Plain));
    }
    fraSales->setVisible(false);
    Drive.Start_Day();
    lblLeft->setCaption(QStringLiteral("8"));
    fraAssign->setCaption(QStringLiteral("Assign Teams-Day") + blankAndNumber(Drive.Day + 1));
    fraAssign->setVisible(true);
    for (int b = 0; b < CandyDrive::Blocks; ++b) {
        lblOne[b]->setVisible(true);
        lblTeam[b]->setCaption(QStringLiteral("0"));
        lblTeam[b]->setVisible(true);
        spnTeam[b]->setVisible(true);
    }
    cmdDone->SetFocus();
}

void frmCandy::spnTeam_SpinUp(int index) {
    if (Drive.Team_Up(index)) {
        Play_Sound(Ding_Wav, SoundBackground);
        Show_Team_Change(index);
    } else {
        Play_Sound(Uhoh_Wav, SoundWait);
    }
    cmdDone->SetFocus();
}

void frmCandy::spnTeam_SpinDown(int index) {
    if (Drive.Team_Down(index)) {
        Play_Sound(Ding_Wav, SoundBackground);
        Show_Team_Change(index);
    } else {
        Play_Sound(Uhoh_Wav, SoundWait);
    }
    cmdDone->SetFocus();
}

void frmCandy::Show_Team_Change(int index) {
    lblTeam[index]->setCaption(plat::Format(Drive.Teams[You][index], QStringLiteral("0")));
    lblTeam[index]->Refresh();
    lblLeft->setCaption(plat::Format(Drive.Teams_Left, QStringLiteral("0")));
    lblLeft->Refresh();
}

// ---------------------------------------------------------------- the day

void frmCandy::cmdDone_Click() {
    fraAssign->setVisible(false);
    for (int b = 0; b < CandyDrive::Blocks; ++b) {
        lblOne[b]->setVisible(false);
        lblTeam[b]->setVisible(false);
        spnTeam[b]->setVisible(false);
    }
    Drive.Begin_Day(Candy_Level);

    lblDay->setCaption(QStringLiteral("Day") + blankAndNumber(Drive.Day));
    lblDaily[0]->setCaption(QStringLiteral("0"));
    lblDaily[1]->setCaption(QStringLiteral("0"));
    for (int b = 0; b < CandyDrive::Blocks; ++b) {
        if (Drive.Teams[You][b] != 0) {
            lblYou[b]->setCaption(QStringLiteral("0"));
            lblYou[b]->setVisible(true);
            lblHYou[b]->setVisible(true);
        }
        if (Drive.Teams[Other][b] != 0) {
            lblOther[b]->setCaption(QStringLiteral("0"));
            lblOther[b]->setVisible(true);
            lblHOther[b]->setVisible(true);
        }
    }

    Drive.Sell();

    // The reveal: each block's numbers in turn, each with its sound played to its end.
    Drive.Start_Totals();
    for (int b = 0; b < CandyDrive::Blocks; ++b) {
        Drive.Add_Totals(b);
        if (Drive.Teams[You][b] != 0) {
            lblYou[b]->setCaption(plat::Format(Drive.Day_Sold[You][b], Plain));
            lblYou[b]->Refresh();
            Play_Sound(Highbing_Wav, SoundWait);
        }
        if (Drive.Teams[Other][b] != 0) {
            lblOther[b]->setCaption(plat::Format(Drive.Day_Sold[Other][b], Plain));
            lblOther[b]->Refresh();
            Play_Sound(Highbing_Wav, SoundWait);
        }
        lblHouse[b]->setCaption(plat::Format(Drive.Houses_Left(You, b), Plain));
        lblHouse[b]->Refresh();
    }

    for (int i = 0; i < 2; ++i) {
        lblDaily[i]->setCaption(plat::Format(Drive.Day_Total[i], Plain));
        lblTotal[i]->setCaption(plat::Format(Drive.Class_Total[i], Drive_Total));
    }
    fraSales->setVisible(true);
    cmdOK->SetFocus();
}

void frmCandy::cmdOK_Click() {
    if (Drive.Day >= CandyDrive::Days) {
        cmdExit_Click();
    } else {
        cmdAssign_Click();
    }
}

// ---------------------------------------------------------------- the end

void frmCandy::cmdExit_Click() {
    if (Playing == 0) {
        Leave();
        return;
    }
    cmdExit->setCaption(QStringLiteral("&Exit"));
    for (int b = 0; b < CandyDrive::Blocks; ++b) {
        lblOne[b]->setVisible(false);
        lblTeam[b]->setVisible(false);
        spnTeam[b]->setVisible(false);
    }
    fraAssign->setVisible(false);
    fraSales->setVisible(false);
    fraFinal->setVisible(false);
    if (Drive.Day != 0) {
        cmdExit->setEnabled(false);
        const QString sold = QStringLiteral("Your class sold") + candyBars(Drive.Class_Total[0]) +
                             QStringLiteral(" and the other ") + QStringLiteral("class sold") +
                             candyBars(Drive.Class_Total[1]);
        const bool complete = Drive.Day >= CandyDrive::Days;
        if (complete) {
            QString winner = QStringLiteral("It's a tie!");
            if (Drive.Winner() == CandyDrive::Outcome::You_Win) winner = QStringLiteral("Your class wins!");
            if (Drive.Winner() == CandyDrive::Outcome::Other_Wins) winner = QStringLiteral("The other class wins!");
            lblFinal->setCaption(QStringLiteral("The candy drive is over.  ") + sold + QStringLiteral(".  ") + winner);
        } else {
            lblFinal->setCaption(QStringLiteral("You stopped before completing the candy drive.  ") + sold +
                                 QStringLiteral("."));
        }
        for (int b = 0; b < CandyDrive::Blocks; ++b) {
            lblYou[b]->setCaption(plat::Format(Drive.Total_Sold[You][b], Drive_Total));
            lblOther[b]->setCaption(plat::Format(Drive.Total_Sold[Other][b], Drive_Total));
            for (plat::Label* l : {lblYou[b], lblHYou[b], lblOther[b], lblHOther[b]}) l->setVisible(true);
        }
        fraFinal->setVisible(true);
        if (complete) Play_Sound(Tada_Wav, SoundBackground);
        cmdOKFinal->SetFocus();
        return;
    }
    Playing = 0;
    fraDiff->setVisible(true);
    cmdAssign->setVisible(true);
    for (int b = 0; b < CandyDrive::Blocks; ++b) {
        lblHouse[b]->setCaption(plat::Format(CandyDrive::Houses[b], Plain));
        for (plat::Label* l : {lblYou[b], lblOther[b], lblHYou[b], lblHOther[b]}) l->setVisible(false);
    }
    Drive.Reset();
    lblTotal[0]->setCaption(QStringLiteral("0"));
    lblTotal[1]->setCaption(QStringLiteral("0"));
    cmdAssign->SetFocus();
}

void frmCandy::cmdOKFinal_Click() {
    cmdExit->setEnabled(true);
    fraFinal->setVisible(false);
    Drive.Day = 0;
    cmdExit_Click();
}

void frmCandy::cmdHelp_Click() { Show_Help(HelpContextID); }

// ---------------------------------------------------------------- the printed map

namespace {

// Prints a text centred on a point of the page.
void printCentred(plat::Printer& printer, const QString& text, double x, double y) {
    printer.CurrentX = x - printer.TextWidth(text) / 2;
    printer.CurrentY = y - printer.TextHeight(text) / 2;
    printer.Print(text);
}

}  // namespace

void frmCandy::cmdPrint_Click() {
    if (plat::MsgBox(QStringLiteral("Make sure printer is on-line and ready."),
                     plat::mb::OkCancel | plat::mb::Information, QStringLiteral("Print Map")) != plat::mb::Ok)
        return;
    plat::PrintJob job;
    plat::Printer& printer = job.printer();
    printer.FontName = QStringLiteral("Courier New");
    printer.setOrientation(plat::Printer::Landscape);
    printer.FontSize = 12;
    printer.FontBold = false;
    printer.Scale(0, 0, 1100, 850);
    printer.CurrentX = 100;
    printer.CurrentY = 100;
    printer.Print(QStringLiteral("Lumbrel Learning - Candy Drive"));
    printer.Print(QString());
    printer.CurrentX = 100;
    printer.Print(QStringLiteral("Map shows number of houses left to visit and current sales of both classes."));

    printer.Line(100, 190, 1000, 750, plat::LineKind::Box);
    for (int i = 1; i <= 3; ++i) printer.Line(100, 190 + 140 * i, 1000, 190 + 140 * i);
    for (int i = 1; i <= 4; ++i) printer.Line(100 + 180 * i, 190, 100 + 180 * i, 750);

    for (int b = 0; b < CandyDrive::Blocks; ++b) {
        const double left = 100 + 180 * (b % 5);
        const double top = 190 + 140 * (b / 5);
        printCentred(printer, blankAndNumber(Drive.Houses_Left(You, b)), left + 45, top + 17.5);
        printer.FontBold = true;
        printCentred(printer, QStringLiteral("You"), left + 135, top + 17.5);
        printCentred(printer, QStringLiteral("Other"), left + 135, top + 87.5);
        printer.FontBold = false;
        printCentred(printer, blankAndNumber(Drive.Total_Sold[You][b]), left + 135, top + 42);
        printCentred(printer, blankAndNumber(Drive.Total_Sold[Other][b]), left + 135, top + 112);
        printer.PaintPicture(imgSave[b % 4], left, top + 35, 90, 105);
    }
    printer.EndDoc();
    printer.setOrientation(plat::Printer::Portrait);
}

void frmCandy::Leave() {
    Unload();
    plat::Forms::get<frmMenu>().Show();
}

void frmCandy::closeBoxPressed() { Leave(); }
