#include "frmGraphs.h"

#include "Format.h"
#include "GraphFile.h"
#include "GraphLessons.h"
#include "MessageText.h"
#include "MsgBox.h"
#include "Picture.h"
#include "RuntimeError.h"
#include "Printer.h"
#include "Rnd.h"
#include "Routines.h"
#include "Settings.h"
#include "frmMenu.h"

#include <algorithm>
#include <initializer_list>

namespace {

const QColor WindowBlue = plat::RGB(128, 128, 255);
const QColor FrameBlue = plat::QBColor(1);
const QColor FrameRed = plat::RGB(255, 0, 0);
const QColor PaletteYellow = plat::RGB(255, 255, 128);
const QColor CaptionYellow = plat::QBColor(14);
const QColor White = plat::QBColor(15);

constexpr int Enter = 13;
constexpr int Backspace = 8;

const QString Title = QStringLiteral("Graphs & Charts");
const QString OpenError = QStringLiteral("Error Opening Graph/Chart");
const QString SaveError = QStringLiteral("Error Saving Graph/Chart");
const QString ScaleError = QStringLiteral("Scale Error");
const QString Unsaved = QStringLiteral("Data in unsaved graph/chart will be lost.  Do you want to save your current "
                                       "graph/chart before ");
const QString Footer = QStringLiteral("Lumbrel Learning - Graphs & Charts");
// Where the printed credit's lower edge stands, in the page's scale (0 is the bottom edge of
// the printable area; the horizontal title ends about 70 above it).
constexpr double FooterBottom = 20;

// Blue frames and the red dialogs have yellow captions; the dialogs' own captions are white on
// their red. Buttons and boxes keep black text inside the frames.
const plat::Look BlueFrame{.fore = CaptionYellow, .back = FrameBlue};
const plat::Look RedFrame{.fore = CaptionYellow, .back = FrameRed, .hidden = true};
const plat::Look OnRed{.fore = White, .back = FrameRed};
const plat::Look BlackCaption{.fore = Qt::black};
const plat::Look WhiteBox{.fore = Qt::black, .back = White};
// The height of a caption over a dialog's box.
constexpr double CaptionHeight = 240;

// What Open and Save say of a name no graph file can have: the name in its short form, as
// every message quotes what was typed.
QString badFileName(const QString& name) {
    return QStringLiteral("Bad file name \"%1\"").arg(plat::messageField(name));
}

bool isDigit(int keyAscii) { return keyAscii >= '0' && keyAscii <= '9'; }

// The keys of the divisions box: Backspace, digits, points and minus signs anywhere.
bool divisionsKey(int keyAscii) {
    return keyAscii == Backspace || isDigit(keyAscii) || keyAscii == '.' || keyAscii == '-';
}

// Whether a scale or value box takes a key where its caret stands (graphs::numberBoxKey).
bool numberKey(const plat::TextBox* box, int keyAscii, bool onePoint) {
    const QString text = box->Text();
    const int at = box->SelStart();
    return graphs::numberBoxKey(keyAscii, text.left(at), text.mid(at + box->SelLength()), onePoint);
}

// What a number box says of a number beyond what a graph holds: "Maximum is too large a
// number for a graph."
QString tooLarge(const QString& what) { return what + QStringLiteral(" is too large a number for a graph."); }

// A number typed with more digits than a Single keeps shows as the Single the graph is drawn
// and saved with (9999999999 as 1E+10); one that is the Single's value stays as typed.
void showAsKept(plat::TextBox* box, float kept) {
    const QString shown = graphs::boxText(kept);
    if (plat::Val(box->Text()) != plat::Val(shown)) box->setText(shown);
}

}  // namespace

frmGraphs::frmGraphs() {
    setCaption(Title);
    setClientSize(9585, 5025);
    setBackColor(WindowBlue);
    HelpContextID = 8;

    picGraph = plat::newControl<plat::PictureBox>(this, 120, 60, 6230, 4815);
    picGraph->setBackColor(White);
    picGraph->setAutoRedraw(true);
    picGraph->setVisible(false);
    Frame1 = plat::newControl<plat::Frame>(picGraph, 6180, 0, 15, 4755);

    fraMenu = plat::newControl<plat::Frame>(this, BlueFrame, 2760, 960, 4995, 2595, QStringLiteral("Choices"));
    cmdMenu[0] = plat::newControl<plat::CommandButton>(fraMenu, BlackCaption, 240, 480, 4515, 495,
                                                       QStringLiteral("Learn About Graphs && Charts"));
    cmdMenu[1] = plat::newControl<plat::CommandButton>(fraMenu, BlackCaption, 240, 1140, 4515, 495,
                                                       QStringLiteral("Build Graphs && Charts"));
    for (int i = 0; i <= 1; ++i) cmdMenu[i]->Click = [this, i] { cmdMenu_Click(i); };
    Line2 = new plat::LineControl(fraMenu);
    Line2->setPoints(240, 1800, 4680, 1800);
    cmdHelp =
        plat::newControl<plat::CommandButton>(fraMenu, BlackCaption, 1320, 1980, 1095, 495, QStringLiteral("&Help"));
    cmdHelp->Click = [this] { cmdHelp_Click(); };
    cmdExit =
        plat::newControl<plat::CommandButton>(fraMenu, BlackCaption, 2640, 1980, 1095, 495, QStringLiteral("E&xit"));
    cmdExit->Click = [this] { cmdExit_Click(); };

    fraBuild = plat::newControl<plat::Frame>(this, BlueFrame, 6480, 60, 1455, 2715, QStringLiteral("Build"));
    fraBuild->setVisible(false);
    cmdNewGraph =
        plat::newControl<plat::CommandButton>(fraBuild, BlackCaption, 120, 300, 1215, 315, QStringLiteral("New"));
    cmdOpenGraph =
        plat::newControl<plat::CommandButton>(fraBuild, BlackCaption, 120, 660, 1215, 315, QStringLiteral("Open"));
    cmdSaveGraph =
        plat::newControl<plat::CommandButton>(fraBuild, BlackCaption, 120, 1020, 1215, 315, QStringLiteral("Save"));
    cmdPrintGraph =
        plat::newControl<plat::CommandButton>(fraBuild, BlackCaption, 120, 1380, 1215, 315, QStringLiteral("Print"));
    Line1 = new plat::LineControl(fraBuild);
    Line1->setPoints(120, 1800, 1320, 1800);
    cmdBuildHelp =
        plat::newControl<plat::CommandButton>(fraBuild, BlackCaption, 120, 1920, 1215, 315, QStringLiteral("Help"));
    cmdBuildDone =
        plat::newControl<plat::CommandButton>(fraBuild, BlackCaption, 120, 2280, 1215, 315, QStringLiteral("Done"));
    cmdNewGraph->Click = [this] { cmdNewGraph_Click(); };
    cmdOpenGraph->Click = [this] { cmdOpenGraph_Click(); };
    cmdSaveGraph->Click = [this] { cmdSaveGraph_Click(); };
    cmdPrintGraph->Click = [this] { cmdPrintGraph_Click(); };
    cmdBuildHelp->Click = [this] { cmdBuildHelp_Click(); };
    cmdBuildDone->Click = [this] { cmdBuildDone_Click(); };

    fraFormat = plat::newControl<plat::Frame>(this, RedFrame, 7980, 60, 1455, 2355, QStringLiteral("Format"));
    const char* types[3] = {"Line Graph", "Bar Chart", "Pie Chart"};
    const double typeWidths[3] = {1275, 1155, 1155};
    for (int i = 0; i <= 2; ++i) {
        auto* option = plat::newControl<plat::OptionButton>(fraFormat, OnRed, 120, 240 + 300 * i, typeWidths[i], 315,
                                                            QString::fromLatin1(types[i]));
        option->Click = [this, i] { optType_Click(i); };
        optType[i] = option;
    }
    const char* dialogs[4] = {nullptr, "Titles", "Scale", "Data"};
    for (int i = 1; i <= 3; ++i) {
        cmdFormat[i] = plat::newControl<plat::CommandButton>(fraFormat, BlackCaption, 120, 1200 + 360 * (i - 1), 1215,
                                                             315, QString::fromLatin1(dialogs[i]));
        cmdFormat[i]->Click = [this, i] { cmdFormat_Click(i); };
    }

    fraTitles = plat::newControl<plat::Frame>(this, RedFrame, 6420, 60, 2955, 2775, QStringLiteral("Titles"));
    Label1 =
        plat::newControl<plat::Label>(fraTitles, OnRed, 120, 300, 2715, CaptionHeight, QStringLiteral("Graph Title"));
    txtTitle = plat::newControl<plat::TextBox>(fraTitles, WhiteBox, 120, 540, 2715, 360);
    Label7 = plat::newControl<plat::Label>(fraTitles, OnRed, 120, 960, 2715, CaptionHeight,
                                           QStringLiteral("Vertical Title"));
    txtYTitle = plat::newControl<plat::TextBox>(fraTitles, WhiteBox, 120, 1200, 2715, 360);
    Label2 = plat::newControl<plat::Label>(fraTitles, OnRed, 120, 1620, 2715, CaptionHeight,
                                           QStringLiteral("Horizontal Title"));
    txtXTitle = plat::newControl<plat::TextBox>(fraTitles, WhiteBox, 120, 1860, 2715, 360);
    cmdFormatOK[1] =
        plat::newControl<plat::CommandButton>(fraTitles, BlackCaption, 1200, 2340, 555, 315, QStringLiteral("OK"));
    for (plat::TextBox* box : {txtTitle, txtYTitle, txtXTitle}) box->setWindows1252Only(true);
    txtTitle->KeyPress = [this](int& k) { txtTitle_KeyPress(k); };
    txtYTitle->KeyPress = [this](int& k) { txtYTitle_KeyPress(k); };
    txtXTitle->KeyPress = [this](int& k) { txtXTitle_KeyPress(k); };

    fraScale = plat::newControl<plat::Frame>(this, RedFrame, 6480, 60, 2895, 1635, QStringLiteral("Scale"));
    Label6 = plat::newControl<plat::Label>(fraScale, OnRed, 120, 300, 375, CaptionHeight, QStringLiteral("Min"));
    txtYMin = plat::newControl<plat::TextBox>(fraScale, WhiteBox, 540, 300, 855, 360);
    Label5 = plat::newControl<plat::Label>(fraScale, OnRed, 1500, 300, 375, CaptionHeight, QStringLiteral("Max"));
    txtYmax = plat::newControl<plat::TextBox>(fraScale, WhiteBox, 1920, 300, 855, 360);
    Label4 = plat::newControl<plat::Label>(fraScale, OnRed, 120, 720, 795, CaptionHeight, QStringLiteral("Divisions"));
    txtYDiv = plat::newControl<plat::TextBox>(fraScale, WhiteBox, 960, 720, 435, 360);
    chkYGrid = plat::newControl<plat::CheckBox>(fraScale, OnRed, 1560, 780, 1215, 255, QStringLiteral("Grid Lines"));
    cmdFormatOK[3] =
        plat::newControl<plat::CommandButton>(fraScale, BlackCaption, 1200, 1200, 555, 315, QStringLiteral("OK"));
    for (plat::TextBox* box : {txtYMin, txtYmax}) box->setMaxLength(graphs::NumberLength);
    txtYDiv->setMaxLength(graphs::DivisionsLength);
    txtYMin->KeyPress = [this](int& k) { txtYMin_KeyPress(k); };
    txtYmax->KeyPress = [this](int& k) { txtYmax_KeyPress(k); };
    txtYDiv->KeyPress = [this](int& k) { txtYDiv_KeyPress(k); };
    chkYGrid->KeyPress = [this](int& k) { chkYGrid_KeyPress(k); };

    fraData = plat::newControl<plat::Frame>(this, RedFrame, 6480, 60, 2955, 4875);
    Label14 = plat::newControl<plat::Label>(fraData, OnRed, 60, 240, 855, CaptionHeight, QStringLiteral("Label"));
    Label15 = plat::newControl<plat::Label>(fraData, OnRed, 960, 240, 855, CaptionHeight, QStringLiteral("Value"));
    Label16 = plat::newControl<plat::Label>(fraData, OnRed, 1860, 240, 975, CaptionHeight, QStringLiteral("Color"));
    for (int row = 0; row < graphs::MaxPoints; ++row) {
        const double top = 480 + 300 * row;
        txtXLabel[row] = plat::newControl<plat::TextBox>(fraData, WhiteBox, 60, top, 855, 330);
        txtXLabel[row]->setWindows1252Only(true);
        txtXLabel[row]->KeyPress = [this, row](int& k) { txtXLabel_KeyPress(row, k); };
        txtYValue[row] = plat::newControl<plat::TextBox>(fraData, WhiteBox, 960, top, 855, 330);
        txtYValue[row]->setMaxLength(graphs::NumberLength);
        txtYValue[row]->KeyPress = [this, row](int& k) { txtYValue_KeyPress(row, k); };
        lblColor[row] = plat::newControl<plat::Label>(fraData, 1860, top, 975, 315);
        lblColor[row]->setBorderStyle(1);
        lblColor[row]->setBackColor(graphs::paletteColor(0));
        lblColor[row]->Click = [this, row] { lblColor_Click(row); };
    }
    chkPiePercent =
        plat::newControl<plat::CheckBox>(fraData, OnRed, 660, 4200, 2115, 255, QStringLiteral("Show Percentages"));
    cmdFormatOK[5] =
        plat::newControl<plat::CommandButton>(fraData, BlackCaption, 780, 4500, 555, 315, QStringLiteral("OK"));
    cmdClear =
        plat::newControl<plat::CommandButton>(fraData, BlackCaption, 1620, 4500, 915, 315, QStringLiteral("Clear"));
    cmdClear->Click = [this] { cmdClear_Click(); };
    for (int i : {1, 3, 5}) cmdFormatOK[i]->Click = [this, i] { cmdFormatOK_Click(i); };

    fraColors = plat::newControl<plat::Frame>(this, 6600, 180, 1695, 1215, QStringLiteral("Colors"));
    fraColors->setBackColor(PaletteYellow);
    // Black: the yellow of the other frames' captions would not show on the palette's light yellow.
    fraColors->setForeColor(Qt::black);
    fraColors->setVisible(false);
    for (int i = 0; i < graphs::PaletteSize; ++i) {
        auto* choice = plat::newControl<plat::Label>(fraColors, 120 + 240 * (i % 6), i < 6 ? 240 : 540, 255, 315);
        choice->setBorderStyle(1);
        choice->setBackColor(graphs::paletteColor(i));
        choice->Click = [this, i] { lblColorChoice_Click(i); };
        lblColorChoice[i] = choice;
    }
    cmdColorsCancel =
        plat::newControl<plat::CommandButton>(fraColors, BlackCaption, 480, 900, 795, 255, QStringLiteral("Cancel"));
    cmdColorsCancel->Click = [this] { cmdColorsCancel_Click(); };

    fraFiles = plat::newControl<plat::Frame>(this, RedFrame, 6600, 60, 2655, 3555);
    cboFiles = plat::newControl<plat::ComboBox>(fraFiles, 180, 300, 2295, 2340);
    cboFiles->setFont(QStringLiteral("Arial"), 9.75);
    cboFiles->setForeColor(Qt::black);
    cboFiles->setBackColor(White);
    cboFiles->textPart()->setWindows1252Only(true);
    cboFiles->KeyPress = [this](int& k) { cboFiles_KeyPress(k); };
    cboFiles->DblClick = [this] { cboFiles_DblClick(); };
    filList = plat::newControl<plat::FileListBox>(fraFiles, 840, 240, 1575, 330);
    filList->setVisible(false);
    // The pattern first: pointed at the program folder, the list reads only the graph files.
    filList->setPattern(QStringLiteral("*.qgs"));
    cmdOK = plat::newControl<plat::CommandButton>(fraFiles, BlackCaption, 900, 2760, 855, 315, QStringLiteral("OK"));
    cmdCancel =
        plat::newControl<plat::CommandButton>(fraFiles, BlackCaption, 900, 3120, 855, 315, QStringLiteral("Cancel"));
    cmdOK->Click = [this] { cmdOK_Click(); };
    cmdCancel->Click = [this] { cmdCancel_Click(); };

    fraLearn = plat::newControl<plat::Frame>(this, BlueFrame, 6420, 60, 3075, 4875,
                                             QStringLiteral("Learn About Graphs && Charts"));
    fraLearn->setVisible(false);
    txtLearn = new plat::TextBox(fraLearn, true);
    txtLearn->Move(120, 300, 2835, 3975);
    txtLearn->setFont(QStringLiteral("Arial"), 9.75);
    txtLearn->setForeColor(Qt::black);
    txtLearn->setBackColor(White);
    txtLearn->setLocked(true);
    txtLearn->KeyPress = [this](int& k) { txtLearn_KeyPress(k); };
    const char* arrows[2] = {"arrow-left.svg", "arrow-right.svg"};
    const double arrowLefts[2] = {180, 2340};
    for (int i = 0; i <= 1; ++i) {
        cmdChange[i] = plat::newPictureButton(fraLearn, BlackCaption, arrowLefts[i], 4380, 600, 375,
                                              QString::fromLatin1(arrows[i]), QSize(24, 16));
        cmdChange[i]->Click = [this, i] { cmdChange_Click(i); };
    }
    cmdStopLearn =
        plat::newControl<plat::CommandButton>(fraLearn, BlackCaption, 1200, 4380, 795, 375, QStringLiteral("Stop"));
    cmdStopLearn->Click = [this] { cmdStopLearn_Click(); };
}

// ---------------------------------------------------------------- the window and its panels

void frmGraphs::Form_Load() {
    plat::Randomize();
    Busy = true;
    CentreOnScreen();
    fraMenu->setLeft((ScaleWidth() - fraMenu->Width()) / 2);
    optType[std::clamp(Graph_Type, 0, 2)]->setValue(true);
    Graph_Saved = 1;
    Done_Pending = Open_Pending = New_Pending = Clear_Pending = false;
    Graph_Name = QStringLiteral("NEW");
    Last_Name = QStringLiteral("NEW");
    filList->setPath(AppFolder);
    Refresh_File_List();
    Busy = false;
}

void frmGraphs::Form_Activate() {
    cmdNewGraph_Click();
    setCaption(Title);
}

void frmGraphs::cmdMenu_Click(int index) {
    fraMenu->setVisible(false);
    if (index == 0) {
        Learn_Step = 0;
        Learn_Mode = true;
        Graph_Name = QStringLiteral("NEW");
        fraLearn->setVisible(true);
        picGraph->setVisible(true);
        cmdChange_Click(1);
    } else {
        for (plat::Control* panel : std::initializer_list<plat::Control*>{fraBuild, fraFormat, picGraph})
            panel->setVisible(true);
        picGraph->canvas().Cls();
        Draw_Graph(picGraph->canvas());
    }
}

void frmGraphs::cmdHelp_Click() { Show_Help(HelpContextID); }

void frmGraphs::cmdBuildHelp_Click() { cmdHelp_Click(); }

void frmGraphs::cmdExit_Click() {
    Unload();
    plat::Forms::get<frmMenu>().Show();
}

void frmGraphs::closeBoxPressed() {
    if (Dialog_Open()) return;
    if (fraLearn->Visible()) cmdStopLearn_Click();
    // Done asks its question first; a Yes or a Cancel keeps the child in the builder.
    if (fraBuild->Visible()) cmdBuildDone_Click();
    if (fraMenu->Visible()) cmdExit_Click();
}

bool frmGraphs::Dialog_Open() const {
    return fraTitles->Visible() || fraScale->Visible() || fraData->Visible() || fraColors->Visible() ||
           fraFiles->Visible();
}

void frmGraphs::Show_Builder() {
    fraBuild->setVisible(true);
    fraFormat->setVisible(true);
}

void frmGraphs::Show_Choices() {
    for (plat::Control* panel : std::initializer_list<plat::Control*>{fraFiles, fraBuild, fraFormat, picGraph})
        panel->setVisible(false);
    fraMenu->setVisible(true);
    setCaption(Title);
}

// ---------------------------------------------------------------- drawing and printing

graphs::Graph frmGraphs::Current_Graph() const {
    graphs::Graph graph;
    graph.type = Graph_Type;
    graph.title = txtTitle->Text();
    graph.xTitle = txtXTitle->Text();
    graph.yTitle = txtYTitle->Text();
    graph.minText = txtYMin->Text();
    graph.maxText = txtYmax->Text();
    graph.divText = txtYDiv->Text();
    graph.grid = chkYGrid->Value();
    graph.percent = chkPiePercent->Value();
    for (int i = 0; i < Num_Points; ++i) graph.points.append({X_Label[i], Y_Value[i], Color_Index[i]});
    return graph;
}

std::optional<QVector<graphs::Point>> frmGraphs::Row_Points() {
    QVector<graphs::Point> points;
    for (int row = 0; row < graphs::MaxPoints; ++row) {
        if (txtXLabel[row]->Text().isEmpty()) continue;
        const std::optional<float> value = graphs::boxNumber(txtYValue[row]->Text());
        if (!value) {
            plat::MsgBox(tooLarge(QStringLiteral("Value in row %1").arg(row + 1)), plat::mb::OkOnly | plat::mb::Critical,
                         graphs::rangeTitle());
            return std::nullopt;
        }
        points.append({txtXLabel[row]->Text(), *value, Color_Index[row]});
    }
    return points;
}

void frmGraphs::Draw_Graph(plat::Canvas& target) {
    if (Busy) return;
    if (!Learn_Mode) setCaption(QStringLiteral("Graphs & Charts - ") + Graph_Name);
    const double fontSize = Printing ? 16.0 : 90.0 / 11.0;
    const graphs::Drawn drawn = graphs::drawGraph(target, Current_Graph(), fontSize, [](const QString& text) {
        plat::MsgBox(text, plat::mb::OkOnly | plat::mb::Critical, graphs::rangeTitle());
    });
    Data_Min = drawn.dataMin;
    Data_Max = drawn.dataMax;
}

void frmGraphs::Redraw() {
    picGraph->canvas().Cls();
    Draw_Graph(picGraph->canvas());
    Show_Builder();
}

void frmGraphs::cmdPrintGraph_Click() {
    plat::PrintJob job;
    plat::Printer& printer = job.printer();
    // The screen draws at its own size again whichever way the printout ends.
    struct PrintingFlag {
        bool& flag;
        explicit PrintingFlag(bool& f) : flag(f) { flag = true; }
        ~PrintingFlag() { flag = false; }
    } printing(Printing);
    printer.setOrientation(plat::Printer::Landscape);
    Draw_Graph(printer);
    printer.FontName = QStringLiteral("Arial");
    printer.FontSize = 12;
    // The credit stands under the horizontal title, right-aligned with the plot frame and
    // clear of the page's bottom edge, so it never runs over a bar or a grid line.
    printer.CurrentX = 1000 - printer.TextWidth(Footer);
    printer.CurrentY = FooterBottom + printer.TextHeight(Footer);
    printer.Print(Footer);
    printer.EndDoc();
}

// ---------------------------------------------------------------- the Build panel

bool frmGraphs::Ask_To_Save(const QString& text, const QString& title, bool& pending) {
    if (Graph_Saved != 0) return true;
    const int answer = plat::MsgBox(text, plat::mb::YesNoCancel | plat::mb::Question, title);
    if (answer == plat::mb::Yes) {
        pending = true;
        cmdSaveGraph_Click();
        return false;
    }
    if (answer == plat::mb::Cancel) {
        pending = false;
        return false;
    }
    return true;
}

void frmGraphs::cmdNewGraph_Click() {
    if (!Ask_To_Save(Unsaved + QStringLiteral("you start a new graph/chart?"), QStringLiteral("New Graph/Chart"),
                     New_Pending))
        return;
    picGraph->canvas().Cls();
    Graph_Name = QStringLiteral("NEW");
    Last_Name = QStringLiteral("NEW");
    txtTitle->setText(QStringLiteral("Graph/Chart Title"));
    txtXTitle->setText(QStringLiteral("Horizontal Title"));
    txtYTitle->setText(QStringLiteral("Vertical Title"));
    chkYGrid->setValue(0);
    txtYMin->setText(QStringLiteral("0"));
    txtYmax->setText(QStringLiteral("10"));
    txtYDiv->setText(QStringLiteral("10"));
    Num_Points = graphs::MaxPoints;
    for (int i = 0; i < graphs::MaxPoints; ++i) {
        X_Label[i] = QString::number(i + 1);
        Y_Value[i] = static_cast<float>(static_cast<int>(plat::Rnd() * 10) + 1);
        Color_Index[i] = i;
    }
    chkPiePercent->setValue(1);
    Draw_Graph(picGraph->canvas());
    Graph_Saved = 1;
}

void frmGraphs::cmdOpenGraph_Click() {
    if (!Ask_To_Save(Unsaved + QStringLiteral("you open another one?"), QStringLiteral("Open Graph/Chart"),
                     Open_Pending))
        return;
    Open_Pending = false;
    Show_File_Frame(0, QStringLiteral("Open Graph/Chart"), plat::RGB(128, 128, 128));
    cboFiles->setText(QString());
}

void frmGraphs::cmdSaveGraph_Click() {
    // The save Clear asks for keeps what the rows hold: a value no graph holds keeps the Data
    // dialog open, and nothing is saved or cleared.
    if (Clear_Pending && !Row_Points()) {
        Clear_Pending = false;
        return;
    }
    fraData->setVisible(false);
    Show_File_Frame(1, QStringLiteral("Save Graph/Chart"), plat::RGB(255, 0, 0));
    cboFiles->setText(Graph_Name);
}

void frmGraphs::Show_File_Frame(int mode, const QString& caption, const QColor& back) {
    File_Mode = mode;
    fraFiles->setCaption(caption);
    fraFiles->setBackColor(back);
    fraBuild->setVisible(false);
    fraFormat->setVisible(false);
    fraFiles->setVisible(true);
    cboFiles->textPart()->SetFocus();
}

void frmGraphs::Close_File_Frame() {
    fraFiles->setVisible(false);
    Show_Builder();
}

void frmGraphs::cmdBuildDone_Click() {
    if (!Ask_To_Save(QStringLiteral("Data in unsaved graph/chart will be lost. Do you want save your graph/chart "
                                    "before you return to menu?"),
                     QStringLiteral("Done Building"), Done_Pending))
        return;
    Show_Choices();
}

// ---------------------------------------------------------------- the file frame

void frmGraphs::cmdOK_Click() {
    if (File_Mode == 0) {
        Open_Graph();
        Close_File_Frame();
        return;
    }
    Save_Graph(cboFiles->Text());
    if (Done_Pending) {
        Done_Pending = false;
        Show_Choices();
    } else if (Open_Pending) {
        Open_Pending = false;
        Close_File_Frame();
        cmdOpenGraph_Click();
    } else if (New_Pending) {
        New_Pending = false;
        Close_File_Frame();
        cmdNewGraph_Click();
    } else if (Clear_Pending) {
        Clear_Pending = false;
        fraFiles->setVisible(false);
        fraData->setVisible(true);
        cmdClear_Click();
    } else {
        Close_File_Frame();
    }
}

void frmGraphs::cmdCancel_Click() {
    fraFiles->setVisible(false);
    if (Clear_Pending)
        fraData->setVisible(true);
    else
        Show_Builder();
    Done_Pending = Open_Pending = New_Pending = Clear_Pending = false;
}

void frmGraphs::cboFiles_KeyPress(int& keyAscii) {
    if (keyAscii != Enter) return;
    keyAscii = 0;
    cmdOK_Click();
}

// A double-click opens the graph clicked; while saving it only gives its name.
void frmGraphs::cboFiles_DblClick() {
    if (cboFiles->ListIndex() >= 0) cboFiles->setText(cboFiles->List(cboFiles->ListIndex()));
    if (File_Mode == 0) cmdOK_Click();
}

void frmGraphs::Refresh_File_List() {
    cboFiles->Clear();
    filList->Refresh();
    for (int i = 0; i < filList->ListCount(); ++i) cboFiles->AddItem(filList->List(i).chopped(4).toUpper());
    if (cboFiles->ListCount() > 0) cboFiles->setListIndex(0);
}

void frmGraphs::Set_Type(int type) {
    Graph_Type = type;
    optType[type]->setValueSilently(true);
    cmdFormat[2]->setEnabled(type != graphs::PieChart);
}

void frmGraphs::Open_Graph() {
    const QString name = cboFiles->Text();
    graphs::Graph graph;
    try {
        if (!Learn_Mode && !graphs::safeGraphName(name))
            throw plat::RuntimeError(plat::err::BadFileName, badFileName(name));
        graph = graphs::readGraphFile(Full_Path(Learn_Mode ? Sample_File : name + QStringLiteral(".qgs")));
    } catch (const plat::RuntimeError& error) {
        plat::MsgBox(error.description() + QLatin1Char('.'), plat::mb::OkOnly | plat::mb::Information, OpenError);
        return;
    }
    Busy = true;
    Set_Type(graph.type);
    txtTitle->setText(graph.title);
    txtXTitle->setText(graph.xTitle);
    txtYTitle->setText(graph.yTitle);
    chkYGrid->setValue(graph.grid);
    txtYMin->setText(graph.minText);
    txtYmax->setText(graph.maxText);
    // A file may hold any whole number of divisions; the graph draws 1 to 100 of them.
    txtYDiv->setText(QString::number(graphs::divisionsOf(graph.divText)));
    Num_Points = static_cast<int>(graph.points.size());
    for (int i = 0; i < Num_Points; ++i) {
        X_Label[i] = graph.points[i].label;
        Y_Value[i] = graph.points[i].value;
        Color_Index[i] = graph.points[i].colorIndex;
        txtXLabel[i]->setText(X_Label[i]);
        txtYValue[i]->setText(graphs::boxText(Y_Value[i]));
        lblColor[i]->setBackColor(graphs::paletteColor(Color_Index[i]));
    }
    chkPiePercent->setValue(graph.percent);
    if (!Learn_Mode) {
        Graph_Name = name;
        Last_Name = Graph_Name;
        setCaption(QStringLiteral("Graphs & Charts - ") + Graph_Name);
    }
    Graph_Saved = 1;
    Busy = false;
    picGraph->canvas().Cls();
    Draw_Graph(picGraph->canvas());
}

void frmGraphs::Save_Graph(const QString& name) {
    // A name that would reach outside the program folder is refused, and nothing changes.
    if (!graphs::savableGraphName(name)) {
        plat::MsgBox(badFileName(name) + QLatin1Char('.'), plat::mb::OkOnly | plat::mb::Information,
                     SaveError);
        return;
    }
    const QString stored = graphs::storedName(name);
    if (name.toUpper() != Last_Name || name.toUpper() == QLatin1String("NEW")) {
        for (int i = 0; i < cboFiles->ListCount(); ++i) {
            if (cboFiles->List(i) != stored) continue;
            if (plat::MsgBox(QStringLiteral("Overwrite existing graph/chart?"),
                             plat::mb::YesNo | plat::mb::Question | plat::mb::DefaultButton2,
                             QStringLiteral("Graph/Chart Already Exists")) == plat::mb::No) {
                Done_Pending = false;
                return;
            }
            break;
        }
    }
    graphs::Graph graph = Current_Graph();
    // The save asked for by Clear keeps what the rows hold now.
    if (Clear_Pending) {
        const std::optional<QVector<graphs::Point>> rows = Row_Points();
        if (!rows) return;
        graph.points = *rows;
    }
    Busy = true;
    Graph_Name = stored;
    Last_Name = Graph_Name;
    try {
        graphs::writeGraphFile(Full_Path(Graph_Name + QStringLiteral(".qgs")), graph);
    } catch (const plat::RuntimeError& error) {
        Busy = false;
        plat::MsgBox(error.description() + QLatin1Char('.'), plat::mb::OkOnly | plat::mb::Information, SaveError);
        return;
    }
    // The caption names the file only once the graph is in it.
    setCaption(QStringLiteral("Graphs & Charts - ") + Graph_Name);
    Graph_Saved = 1;
    Busy = false;
    Refresh_File_List();
}

// ---------------------------------------------------------------- the lessons

void frmGraphs::cmdChange_Click(int index) {
    Learn_Step += index == 1 ? 1 : -1;
    if (Learn_Step < 1 || Learn_Step > graphs::LessonPages) {
        cmdStopLearn_Click();
        return;
    }
    switch (Learn_Step) {
    case 1:
        Read_Lesson_Graph(QStringLiteral("line.qgr"));
        Draw_Table();
        break;
    case 2:
        picGraph->canvas().Cls();
        Draw_Graph(picGraph->canvas());
        break;
    case 3:
    case 4:
        if (Learn_Step == 4) Read_Lesson_Graph(QStringLiteral("line.qgr"));
        chkYGrid->setValue(Learn_Step == 4 ? 1 : 0);
        picGraph->canvas().Cls();
        Draw_Graph(picGraph->canvas());
        break;
    case 5:
        Read_Lesson_Graph(QStringLiteral("bar1.qgr"));
        break;
    case 6:
        Read_Lesson_Graph(QStringLiteral("bar2.qgr"));
        break;
    case 7:
        Read_Lesson_Graph(QStringLiteral("pie1.qgr"));
        break;
    case 8:
        Read_Lesson_Graph(QStringLiteral("pie2.qgr"));
        break;
    default:
        break;
    }
    txtLearn->setText(graphs::lessonText(Learn_Step));
    txtLearn->SetFocus();
}

void frmGraphs::Read_Lesson_Graph(const QString& file) {
    Sample_File = file;
    Open_Graph();
}

// The first page's table of the line graph's first ten rows, years and attendance.
void frmGraphs::Draw_Table() {
    plat::Canvas& table = picGraph->canvas();
    table.Cls();
    table.Scale(0, 0, 1100, 850);
    table.ForeColor = Qt::black;
    table.DrawWidth = 1;
    table.FillStyle = plat::FillSolid;
    table.FillColor = Qt::white;
    table.Line(300, 100, 800, 760, plat::LineKind::Box);
    table.FillStyle = plat::FillTransparent;
    for (int k = 1; k <= 10; ++k) table.Line(300, 100 + 60 * k, 800, 100 + 60 * k);
    table.Line(450, 100, 450, 760);
    table.FontName = QStringLiteral("Arial");
    table.FontSize = 8;
    table.FontBold = true;
    const auto centred = [&table](const QString& text, double x, double top) {
        table.CurrentX = x - table.TextWidth(text) / 2;
        table.CurrentY = top;
        table.Print(text);
    };
    centred(QStringLiteral("Year"), 375, 110);
    centred(QStringLiteral("Attendance (Millions)"), 625, 110);
    table.FontBold = false;
    for (int r = 0; r <= 9; ++r) {
        centred(txtXLabel[r]->Text(), 375, 110 + 60 * (r + 1));
        centred(txtYValue[r]->Text(), 625, 110 + 60 * (r + 1));
    }
}

void frmGraphs::cmdStopLearn_Click() {
    Learn_Mode = false;
    fraLearn->setVisible(false);
    picGraph->setVisible(false);
    fraMenu->setVisible(true);
    setCaption(Title);
}

void frmGraphs::txtLearn_KeyPress(int& keyAscii) {
    if (keyAscii != Enter) return;
    keyAscii = 0;
    cmdChange_Click(1);
}

// ---------------------------------------------------------------- the Format panel and its dialogs

void frmGraphs::optType_Click(int index) {
    Graph_Type = index;
    cmdFormat[2]->setEnabled(index != graphs::PieChart);
    picGraph->canvas().Cls();
    Draw_Graph(picGraph->canvas());
}

void frmGraphs::cmdFormat_Click(int index) {
    fraBuild->setVisible(false);
    fraFormat->setVisible(false);
    Graph_Saved = 0;
    if (index == 1) {
        fraTitles->setVisible(true);
        txtTitle->SetFocus();
        const bool axes = Graph_Type != graphs::PieChart;
        for (plat::Control* control : std::initializer_list<plat::Control*>{Label7, Label2, txtXTitle, txtYTitle})
            control->setVisible(axes);
    } else if (index == 2) {
        fraScale->setVisible(true);
        txtYMin->SetFocus();
    } else if (index == 3) {
        const char* captions[3] = {"Line Graph", "Bar Chart", "Pie Chart"};
        fraData->setCaption(QString::fromLatin1(captions[Graph_Type]));
        for (int row = 1; row < graphs::MaxPoints; ++row) lblColor[row]->setVisible(Graph_Type != graphs::LineGraph);
        chkPiePercent->setVisible(Graph_Type == graphs::PieChart);
        for (int row = 0; row < graphs::MaxPoints; ++row) {
            if (row < Num_Points) {
                txtXLabel[row]->setText(X_Label[row]);
                txtYValue[row]->setText(graphs::boxText(Y_Value[row]));
            } else {
                txtXLabel[row]->setText(QString());
                txtYValue[row]->setText(QString());
                Color_Index[row] = 0;
            }
            lblColor[row]->setBackColor(graphs::paletteColor(Color_Index[row]));
        }
        fraData->setVisible(true);
        txtXLabel[0]->SetFocus();
    }
}

void frmGraphs::cmdFormatOK_Click(int index) {
    if (index == 1) {
        fraTitles->setVisible(false);
        Redraw();
    } else if (index == 3) {
        // A scale is kept only when both ends are numbers a graph holds and the maximum stays
        // above the minimum as the boxes keep them, which the drawing reads.
        const std::optional<float> min = graphs::boxNumber(txtYMin->Text());
        const std::optional<float> max = graphs::boxNumber(txtYmax->Text());
        if (!min || !max) {
            plat::MsgBox(tooLarge(!min ? QStringLiteral("Minimum") : QStringLiteral("Maximum")),
                         plat::mb::OkOnly | plat::mb::Critical, ScaleError);
            return;
        }
        if (*max <= *min) {
            plat::MsgBox(QStringLiteral("Minimum must be smaller than Maximum."), plat::mb::OkOnly | plat::mb::Critical,
                         ScaleError);
            return;
        }
        showAsKept(txtYMin, *min);
        showAsKept(txtYmax, *max);
        const int divisions = graphs::divisionsOf(txtYDiv->Text());
        // The box shows the whole number the graph draws ("10." and "9.6" read 10).
        if (txtYDiv->Text() != QString::number(divisions)) txtYDiv->setText(QString::number(divisions));
        fraScale->setVisible(false);
        Redraw();
    } else if (index == 5) {
        // A row whose value no graph holds keeps the dialog open and the points as they were.
        const std::optional<QVector<graphs::Point>> points = Row_Points();
        if (!points) return;
        Num_Points = static_cast<int>(points->size());
        for (int i = 0; i < Num_Points; ++i) {
            X_Label[i] = points->at(i).label;
            Y_Value[i] = points->at(i).value;
            Color_Index[i] = points->at(i).colorIndex;
        }
        fraData->setVisible(false);
        Redraw();
    }
}

void frmGraphs::cmdClear_Click() {
    if (!Ask_To_Save(Unsaved + QStringLiteral("you clear the data?"), QStringLiteral("Clear Data"), Clear_Pending))
        return;
    Num_Points = 0;
    for (int row = 0; row < graphs::MaxPoints; ++row) {
        txtXLabel[row]->setText(QString());
        txtYValue[row]->setText(QString());
        lblColor[row]->setBackColor(graphs::paletteColor(row));
        Color_Index[row] = row;
    }
    txtXLabel[0]->SetFocus();
    // New rows are never dropped without the question.
    Graph_Saved = 0;
}

void frmGraphs::lblColor_Click(int index) {
    fraData->setEnabled(false);
    Color_Row = index;
    fraColors->setTop(lblColor[index]->Top() + (lblColor[index]->Height() - fraColors->Height()) / 2);
    fraColors->ZOrder();
    fraColors->setVisible(true);
}

void frmGraphs::lblColorChoice_Click(int index) {
    Color_Index[Color_Row] = index;
    lblColor[Color_Row]->setBackColor(graphs::paletteColor(index));
    fraColors->setVisible(false);
    fraData->setEnabled(true);
}

void frmGraphs::cmdColorsCancel_Click() {
    fraColors->setVisible(false);
    fraData->setEnabled(true);
}

// ---------------------------------------------------------------- keys

void frmGraphs::txtTitle_KeyPress(int& keyAscii) {
    if (keyAscii != Enter) return;
    keyAscii = 0;
    txtYTitle->SetFocus();
}

void frmGraphs::txtYTitle_KeyPress(int& keyAscii) {
    if (keyAscii != Enter) return;
    keyAscii = 0;
    txtXTitle->SetFocus();
}

void frmGraphs::txtXTitle_KeyPress(int& keyAscii) {
    if (keyAscii != Enter) return;
    keyAscii = 0;
    cmdFormatOK[1]->SetFocus();
}

void frmGraphs::txtYMin_KeyPress(int& keyAscii) {
    if (keyAscii == Enter) txtYmax->SetFocus();
    if (!numberKey(txtYMin, keyAscii, false)) keyAscii = 0;
}

void frmGraphs::txtYmax_KeyPress(int& keyAscii) {
    if (keyAscii == Enter) txtYDiv->SetFocus();
    if (!numberKey(txtYmax, keyAscii, false)) keyAscii = 0;
}

void frmGraphs::txtYDiv_KeyPress(int& keyAscii) {
    if (keyAscii == Enter) chkYGrid->SetFocus();
    if (!divisionsKey(keyAscii)) keyAscii = 0;
}

void frmGraphs::chkYGrid_KeyPress(int& keyAscii) {
    if (keyAscii != Enter) return;
    keyAscii = 0;
    cmdFormatOK[3]->SetFocus();
}

void frmGraphs::txtXLabel_KeyPress(int index, int& keyAscii) {
    if (keyAscii != Enter) return;
    keyAscii = 0;
    txtYValue[index]->SetFocus();
}

void frmGraphs::txtYValue_KeyPress(int index, int& keyAscii) {
    if (keyAscii == Enter) {
        keyAscii = 0;
        if (index == graphs::MaxPoints - 1)
            cmdFormatOK[5]->SetFocus();
        else
            txtXLabel[index + 1]->SetFocus();
        return;
    }
    if (!numberKey(txtYValue[index], keyAscii, true)) keyAscii = 0;
}
