#include "frmCal.h"

#include "CalPrint.h"
#include "Clock.h"
#include "Format.h"
#include "MsgBox.h"
#include "Picture.h"
#include "Printer.h"
#include "Rnd.h"
#include "Routines.h"
#include "RuntimeError.h"
#include "frmMenu.h"

#include <QStringBuilder>

#include <algorithm>

namespace {

const QString CR = QStringLiteral("\r");
const QString CalendarFont = QStringLiteral("Times New Roman");
// The picture box's letters: the month's title and days, and the lesson pages.
constexpr double PictureFontSize = 16;
const QColor WindowColour = plat::RGB(0, 255, 255);
const QColor FrameBlue = plat::QBColor(1);
const QColor FrameYellow = plat::QBColor(14);
const QColor ShapeBlue = plat::QBColor(9);
const QColor ButtonGrey = plat::QBColor(7);
// Each size of the 3-D buttons' pictures, in pixels.
const QSize ButtonPicture(28, 28);
const QSize ArrowPicture(24, 24);
// The window's inner width, and the picture box's height in the window's design (a month
// drawing changes it).
constexpr double WindowWidth = 9495;
constexpr double PictureHeight = 4815;
// The page behind the Parts Quiz, and the inks of the lesson pages.
const QColor QuizPage = plat::RGB(255, 255, 192);
const QColor LessonBlue = plat::RGB(0, 0, 255);
const QColor LessonRed = plat::RGB(255, 0, 0);

const QString SansSerif = QStringLiteral("MS Sans Serif");
// The frames and buttons have bold captions in the window's small letters.
plat::Look boldOn(const QColor& back, bool hidden = false) {
    return {.back = back, .font = SansSerif, .points = 8.25, .bold = true, .hidden = hidden};
}
const plat::Look MenuFrame{.fore = FrameYellow, .back = FrameBlue, .font = SansSerif, .points = 8.25, .bold = true};
// The grey 3-D buttons that show a picture.
const plat::Look PictureButton = boldOn(ButtonGrey);
const plat::Look HiddenPictureButton = boldOn(ButtonGrey, true);
const plat::Look MenuChoice{.back = ButtonGrey, .font = QStringLiteral("Arial"), .points = 12, .bold = true};
const plat::Look QuizBox{.fore = plat::QBColor(15),
                         .back = plat::QBColor(9),
                         .font = QStringLiteral("Arial"),
                         .points = 18,
                         .bold = true,
                         .alignment = plat::AlignCenter,
                         .hidden = true};
const plat::Look DrawCaption{
    .back = FrameYellow, .font = SansSerif, .points = 8.25, .bold = true, .alignment = plat::AlignCenter};
const plat::Look DrawValue{.back = FrameYellow, .font = CalendarFont, .points = 14, .alignment = plat::AlignCenter};
const plat::Look QuestionLine{
    .font = QStringLiteral("Arial"), .points = 18, .bold = true, .transparent = true, .hidden = true};
plat::Look nextCaption(int alignment) {
    return {
        .font = SansSerif, .points = 8.25, .bold = true, .alignment = alignment, .transparent = true, .hidden = true};
}

// A rounded blue panel standing behind a frame.
plat::Shape* panel(QWidget* parent, double left, double top, double width, double height) {
    auto* shape = plat::newControl<plat::Shape>(parent, left, top, width, height);
    shape->setShape(plat::Shape::RoundedRectangle);
    shape->setBackStyle(1);
    shape->setBackColor(ShapeBlue);
    shape->setBorderColor(FrameBlue);
    shape->setBorderWidth(2);
    return shape;
}

}  // namespace

frmCal::frmCal() {
    setCaption(QStringLiteral("Calendar"));
    setClientSize(WindowWidth, 6510);
    setBackColor(WindowColour);
    HelpContextID = 9;

    Build_Menu();
    Build_Picture();
    Build_Parts_Frame();
    Build_Draw_Frame();
    Build_Question_Lines();
    for (auto& [index, help] : cmdHelp) help->Click = [this, index = index] { cmdHelp_Click(index); };
    for (auto& [index, stop] : cmdStop) stop->Click = [this, index = index] { cmdStop_Click(index); };
}

void frmCal::Build_Menu() {
    shpMenu = panel(this, 2760, 600, 4575, 4335);
    fraMenu = plat::newControl<plat::Frame>(this, MenuFrame, 3120, 960, 3855, 3615, QStringLiteral("Calendar Choices"));
    const QStringList parts{"Calendar Parts", "Calendar Parts Quiz", "Calendar Reading", "Calendar Reading Quiz",
                            "Calendar Display"};
    for (int i = 0; i < parts.size(); ++i) {
        auto* choice =
            plat::newControl<plat::CommandButton>(fraMenu, MenuChoice, 240, 480 + 600 * i, 3375, 495, parts[i]);
        choice->Click = [this, i] { cmdMenu_Click(i); };
        cmdMenu[i] = choice;
    }
    fraHelp = plat::newControl<plat::Frame>(this, boldOn(FrameBlue), 3720, 5400, 2655, 855);
    cmdHelp[0] = plat::newControl<plat::CommandButton>(fraHelp, boldOn(ButtonGrey), 120, 240, 1095, 495,
                                                       QStringLiteral("&Help"));
    cmdExit = plat::newControl<plat::CommandButton>(fraHelp, boldOn(ButtonGrey), 1440, 240, 1095, 495,
                                                    QStringLiteral("E&xit"));
    cmdExit->Click = [this] { cmdExit_Click(); };
}

void frmCal::Build_Picture() {
    picCalendar = plat::newControl<plat::PictureBox>(this, 120, 120, 6855, 4815);
    picCalendar->setBackColor(plat::QBColor(15));
    // The month stays drawn when the window is covered and uncovered.
    picCalendar->setAutoRedraw(true);
    picCalendar->canvas().FontName = CalendarFont;
    picCalendar->canvas().FontSize = PictureFontSize;
    picCalendar->setVisible(false);

    shpQuiz = plat::newControl<plat::Shape>(picCalendar, 720, 240, 5415, 2175);
    shpQuiz->setShape(plat::Shape::RoundedRectangle);
    shpQuiz->setBorderColor(FrameBlue);
    shpQuiz->setBorderWidth(3);
    shpQuiz->setVisible(false);
    lblQuiz = plat::newControl<plat::Label>(picCalendar, QuizBox, 960, 480, 4935, 1695);
    txtQAnswer = plat::newControl<plat::TextBox>(picCalendar, 2280, 2640, 2295, 525);
    txtQAnswer->setFont(QStringLiteral("Arial"), 18);
    txtQAnswer->setVisible(false);
    cmdQOK = plat::newControl<plat::CommandButton>(picCalendar, boldOn(ButtonGrey, true), 3000, 3240, 855, 495,
                                                   QStringLiteral("&OK"));
    txtQAnswer->KeyPress = [this](int& keyAscii) { txtQAnswer_KeyPress(keyAscii); };
    cmdQOK->Click = [this] { cmdQOK_Click(); };
}

void frmCal::Build_Parts_Frame() {
    shpParts = panel(this, 7080, 120, 2295, 1455);
    shpParts->setVisible(false);
    fraParts = plat::newControl<plat::Frame>(this, boldOn(FrameYellow, true), 7200, 240, 2055, 1215);
    cmdHelp[1] = plat::newPictureButton(fraParts, PictureButton, 360, 480, 615, 615, QStringLiteral("calhelp.svg"),
                                        ButtonPicture);
    cmdHelp[1]->setToolTip(QStringLiteral("Help"));
    cmdStop[0] = plat::newPictureButton(fraParts, PictureButton, 1080, 480, 615, 615, QStringLiteral("calstop.svg"),
                                        ButtonPicture);
}

void frmCal::Build_Draw_Frame() {
    shpDraw = panel(this, 7080, 120, 2295, 3735);
    shpDraw->setVisible(false);
    fraDraw = plat::newControl<plat::Frame>(this, boldOn(FrameYellow, true), 7200, 240, 2055, 3495);
    Label1[0] = plat::newControl<plat::Label>(fraDraw, DrawCaption, 120, 360, 1575, 375, QStringLiteral("Month"));
    lblMonth = plat::newControl<plat::Label>(fraDraw, DrawValue, 120, 600, 1575, 375);
    spnMonth = plat::newControl<plat::SpinButton>(fraDraw, 1680, 600, 255, 375);
    spnMonth->SpinUp = [this] { spnMonth_SpinUp(); };
    spnMonth->SpinDown = [this] { spnMonth_SpinDown(); };
    Label1[1] = plat::newControl<plat::Label>(fraDraw, DrawCaption, 360, 1080, 1335, 375, QStringLiteral("Year"));
    lblYear = plat::newControl<plat::Label>(fraDraw, DrawValue, 360, 1320, 1335, 375);

    hsbYear = plat::newControl<plat::HScrollBar>(fraDraw, 360, 1680, 1335, 255);
    hsbYear->setMin(CalFirstYear);
    hsbYear->setMax(CalLastYear);
    hsbYear->setSmallChange(1);
    hsbYear->setLargeChange(10);
    // Bound after the range is set, so setting the range draws nothing.
    hsbYear->Change = [this] { hsbYear_Change(); };
    hsbYear->Scroll = [this] { hsbYear_Change(); };

    cmdStart = plat::newControl<plat::CommandButton>(fraDraw, boldOn(ButtonGrey, true), 360, 2160, 1335, 495);
    cmdStart->Click = [this] { cmdStart_Click(); };
    cmdPrint = plat::newPictureButton(fraDraw, HiddenPictureButton, 720, 2040, 615, 615, QStringLiteral("calprint.svg"),
                                      QSize(22, 22), QStringLiteral("&Print"));
    cmdPrint->Click = [this] { cmdPrint_Click(); };
    cmdHelp[2] = plat::newPictureButton(fraDraw, PictureButton, 360, 2760, 615, 615, QStringLiteral("calhelp.svg"),
                                        ButtonPicture);
    cmdHelp[2]->setToolTip(QStringLiteral("Help"));
    cmdStop[1] = plat::newPictureButton(fraDraw, PictureButton, 1080, 2760, 615, 615, QStringLiteral("calstop.svg"),
                                        ButtonPicture);
}

void frmCal::Build_Question_Lines() {
    // The two lines run on past the picture box, below the frames' panels, to the window's
    // right margin: the longest of them ("The second Wednesday is September 14.") is wider than
    // the picture box.
    const double lineWidth = WindowWidth - 2 * 120;
    for (int i : {1, 0}) {
        lblQuestion[i] = plat::newControl<plat::Label>(this, QuestionLine, 120, i == 1 ? 4965 : 5400, lineWidth, 495);
    }
    txtAnswer = plat::newControl<plat::TextBox>(this, 2400, 5880, 2295, 525);
    txtAnswer->setFont(QStringLiteral("Arial"), 18);
    txtAnswer->setVisible(false);
    cmdOK = plat::newControl<plat::CommandButton>(this, boldOn(ButtonGrey, true), 5040, 5880, 855, 495,
                                                  QStringLiteral("&OK"));
    txtAnswer->KeyPress = [this](int& keyAscii) { txtAnswer_KeyPress(keyAscii); };
    cmdOK->Click = [this] { cmdOK_Click(); };
    lblNext[0] = plat::newControl<plat::Label>(this, nextCaption(plat::AlignRight), 960, 6000, 1695, 495,
                                               QStringLiteral("Previous"));
    cmdNext[0] = plat::newPictureButton(this, HiddenPictureButton, 2760, 5880, 615, 495,
                                        QStringLiteral("arrowleft.svg"), ArrowPicture);
    cmdNext[1] = plat::newPictureButton(this, HiddenPictureButton, 3600, 5880, 615, 495,
                                        QStringLiteral("arrowright.svg"), ArrowPicture);
    lblNext[1] =
        plat::newControl<plat::Label>(this, nextCaption(plat::AlignLeft), 4320, 6000, 975, 495, QStringLiteral("Next"));
    for (int i : {0, 1}) {
        cmdNext[i]->Click = [this, i] { cmdNext_Click(i); };
    }
}

// ---------------------------------------------------------------- load

void frmCal::Form_Load() {
    plat::Randomize();
    Loading = 1;
    Uhoh_Wav = Full_Path(QStringLiteral("uhoh.wav"));
    Tada_Wav = Full_Path(QStringLiteral("tada.wav"));
    try {
        Data = loadCalData(Full_Path(QStringLiteral("calendar.dat")));
    } catch (const plat::RuntimeError& error) {
        Refuse_Content(*this,
                       QStringLiteral("Calendar cannot read its calendar file.") % CR % CR % error.description() % CR % CR %
                           QStringLiteral("Please reinstall the program."),
                       QStringLiteral("Calendar"));
        return;
    }

    const QDate today = plat::Clock::today();
    const MonthYear start = Start_Month(today.month(), today.year());
    Show_Month = start.month;
    Show_Year = start.year;
    lblMonth->setCaption(Data.Cal_Name[Show_Month]);
    hsbYear->setValue(Show_Year);
    lblYear->setCaption(plat::Format(Show_Year, QStringLiteral("####")));

    // The cell size comes from the picture box's design size; later height changes keep it.
    Cell_Height = plat::RoundHalfEven(picCalendar->Height() / 8);
    Cell_Width = plat::RoundHalfEven(picCalendar->Width() / 7);
    CentreOnScreen();
    Loading = 0;
}

// ---------------------------------------------------------------- the month drawing

void frmCal::Draw_Calendar(int month, int year) {
    plat::SurfaceCanvas& pic = picCalendar->canvas();
    pic.Cls();
    pic.ForeColor = plat::QBColor(0);
    Shown = Make_Month(month, year, Data.Cal_Count[month]);
    picCalendar->setHeight((Shown.Week_Rows + 2) * Cell_Height);

    const MonthGrid grid = Month_Grid();
    for (int i = 1; i <= 6; ++i) pic.Line(Cell_Width * i, Cell_Height, Cell_Width * i, grid.Bottom);
    for (int i = 1; i <= Shown.Week_Rows + 1; ++i) pic.Line(0, Cell_Height * i, grid.Right, Cell_Height * i);
    pic.Line(grid.Right, Cell_Height, grid.Right, grid.Bottom);
    pic.Line(0, grid.Bottom, grid.Right, grid.Bottom);

    Draw_Month_Texts(pic, Month_Texts(pic, Data, Shown, month, year, grid));
    // The lesson pages print in the picture box's own letters.
    pic.FontSize = PictureFontSize;
}

MonthGrid frmCal::Month_Grid() const {
    // Seven cells and the month's rows reach under the box's sunken border, whose lower and
    // right sides are white on the white box: the grid is closed on the last pixels it shows,
    // and its last column and row hold their texts in what shows of them.
    return {.Left = 0,
            .Top = 0,
            .Cell_Width = static_cast<double>(Cell_Width),
            .Cell_Height = static_cast<double>(Cell_Height),
            .Right = std::min(Cell_Width * 7.0, picCalendar->ScaleWidth() - plat::TwipsPerPixel),
            .Bottom = std::min(picCalendar->Height(), picCalendar->ScaleHeight() - plat::TwipsPerPixel),
            .Title_Points = PictureFontSize,
            .Weekday_Points = 8,
            .Day_Points = PictureFontSize};
}

// ---------------------------------------------------------------- month and year

void frmCal::Show_Month_Name() {
    lblMonth->setCaption(Data.Cal_Name[Show_Month]);
    lblMonth->Refresh();
}

void frmCal::spnMonth_SpinUp() {
    ++Show_Month;
    if (Show_Month > 12) {
        Show_Month = 1;
        // December of the last year goes round to January of the same year.
        if (Show_Year < CalLastYear) ++Show_Year;
        hsbYear->setValue(Show_Year);
    }
    Show_Month_Name();
    Draw_Calendar(Show_Month, Show_Year);
}

void frmCal::spnMonth_SpinDown() {
    --Show_Month;
    if (Show_Month < 1) {
        Show_Month = 12;
        if (Show_Year > CalFirstYear) --Show_Year;
        hsbYear->setValue(Show_Year);
    }
    Show_Month_Name();
    Draw_Calendar(Show_Month, Show_Year);
}

void frmCal::hsbYear_Change() {
    if (Loading == 1) return;
    Show_Year = hsbYear->Value();
    lblYear->setCaption(plat::Format(Show_Year, QStringLiteral("####")));
    lblYear->Refresh();
    Draw_Calendar(Show_Month, Show_Year);
}

// ---------------------------------------------------------------- choices, stop, help, exit

void frmCal::cmdMenu_Click(int index) {
    Mode = index;
    shpMenu->setVisible(false);
    fraMenu->setVisible(false);
    fraHelp->setVisible(false);
    // A month drawing leaves the picture box as high as the month's rows; the lesson pages and
    // the quiz's answer box and OK button need all of it.
    if (index == 0 || index == 1) picCalendar->setHeight(PictureHeight);
    picCalendar->canvas().Cls();
    picCalendar->setVisible(true);
    if (index == 0) {
        fraParts->setCaption(QStringLiteral("Parts"));
        for (QWidget* shown : std::initializer_list<QWidget*>{fraParts, shpParts, lblNext[0], lblNext[1], cmdNext[0],
                                                              cmdNext[1]})
            shown->setVisible(true);
        Page_Num = 1;
        Show_Parts_Page();
        cmdNext[1]->SetFocus();
    } else if (index == 1) {
        fraParts->setCaption(QStringLiteral("Quiz"));
        for (QWidget* shown : std::initializer_list<QWidget*>{fraParts, shpParts, lblQuiz, shpQuiz, txtQAnswer})
            shown->setVisible(true);
        Shuffle_Numbers(PartsQuizKinds, Question_Order);
        Question_Order[PartsQuizKinds + 1] = 0;
        Asked_Before.clear();
        Page_Num = 1;
        Ask_Parts_Question();
        picCalendar->setBackColor(QuizPage);
    } else if (index == 2 || index == 3) {
        fraDraw->setCaption(index == 2 ? QStringLiteral("Reading") : QStringLiteral("Quiz"));
        fraDraw->setVisible(true);
        shpDraw->setVisible(true);
        cmdPrint->setVisible(false);
        Draw_Calendar(Show_Month, Show_Year);
        cmdStart->setCaption(index == 2 ? QStringLiteral("&Start Review") : QStringLiteral("&Start Quiz"));
        cmdStart->setVisible(true);
        cmdStart->SetFocus();
    } else if (index == 4) {
        fraDraw->setCaption(QStringLiteral("Display"));
        fraDraw->setVisible(true);
        shpDraw->setVisible(true);
        hsbYear->setEnabled(true);
        spnMonth->setEnabled(true);
        cmdStart->setVisible(false);
        cmdPrint->setVisible(true);
        Draw_Calendar(Show_Month, Show_Year);
    }
}

void frmCal::cmdStart_Click() {
    spnMonth->setEnabled(false);
    hsbYear->setEnabled(false);
    cmdStart->setVisible(false);
    lblQuestion[0]->setVisible(true);
    lblQuestion[1]->setVisible(true);
    Page_Num = 1;
    if (Mode != 3) {
        for (int i : {0, 1}) {
            lblNext[i]->setVisible(true);
            cmdNext[i]->setVisible(true);
        }
        Show_Reading_Page();
        cmdNext[1]->SetFocus();
        return;
    }
    txtAnswer->setVisible(true);
    Shuffle_Numbers(ReadingQuizKinds, Question_Order);
    Question_Order[ReadingQuizKinds + 1] = 0;
    Asked_Before.clear();
    Ask_Reading_Question();
}

void frmCal::cmdNext_Click(int index) {
    if (index == 1) {
        ++Page_Num;
    } else if (Page_Num > 1) {
        --Page_Num;
    }
    if (Mode == 0) Show_Parts_Page();
    if (Mode == 2) Show_Reading_Page();
}

void frmCal::cmdStop_Click(int index) {
    (void)index;
    picCalendar->setBackColor(plat::QBColor(15));
    for (QWidget* shown : std::initializer_list<QWidget*>{cmdOK, fraParts, shpParts, fraDraw, shpDraw, picCalendar,
                                                          lblQuestion[0], lblQuestion[1], lblNext[0], lblNext[1],
                                                          cmdNext[0], cmdNext[1]})
        shown->setVisible(false);
    spnMonth->setEnabled(true);
    hsbYear->setEnabled(true);
    txtAnswer->setLocked(false);
    txtAnswer->setVisible(false);
    lblQuiz->setVisible(false);
    shpQuiz->setVisible(false);
    txtQAnswer->setVisible(false);
    txtQAnswer->setLocked(false);
    cmdQOK->setVisible(false);
    shpMenu->setVisible(true);
    fraMenu->setVisible(true);
    fraHelp->setVisible(true);
}

void frmCal::cmdHelp_Click(int index) {
    (void)index;
    Show_Help(HelpContextID);
    if (txtAnswer->Visible()) txtAnswer->SetFocus();
    if (txtQAnswer->Visible()) txtQAnswer->SetFocus();
}

void frmCal::cmdExit_Click() {
    Unload();
    plat::Forms::get<frmMenu>().Show();
}

void frmCal::closeBoxPressed() {
    if (!fraMenu->Visible()) cmdStop_Click(0);
    cmdExit_Click();
}

// ---------------------------------------------------------------- Calendar Parts

void frmCal::Print_Line(const QString& text) { picCalendar->canvas().Print(QStringLiteral("  ") + text); }

void frmCal::Half_Line() {
    plat::SurfaceCanvas& pic = picCalendar->canvas();
    pic.CurrentY += pic.TextHeight(QStringLiteral("0")) / 2;
}

void frmCal::Show_Parts_Page() {
    plat::SurfaceCanvas& pic = picCalendar->canvas();
    pic.Cls();
    if (Page_Num < 1 || Page_Num > LessonPages) {
        cmdStop_Click(0);
        return;
    }
    // A line ends at least a blank short of the box's right edge, the two blanks in front of
    // it counted; one too wide for that (a long name from the calendar file) is printed in
    // smaller letters.
    pic.FontSize = PictureFontSize;
    const double blank = pic.TextWidth(QStringLiteral(" "));
    const double lineEnd = picCalendar->ScaleWidth() - 3 * blank;
    for (const LessonLine& line : Lesson_Page(Data, Page_Num)) {
        if (line.Half_Line) {
            Half_Line();
            continue;
        }
        pic.ForeColor = line.Ink == LessonInk::Red ? LessonRed : LessonBlue;
        // A centred line is placed by its own width; the two blanks in front come on top.
        const double room = line.Centred ? 2 * lineEnd - picCalendar->Width() : lineEnd;
        const QString shown = Fit_Text(pic, line.Text, room, picCalendar->ScaleHeight(), PictureFontSize);
        if (line.Centred) pic.CurrentX = (picCalendar->Width() - pic.TextWidth(shown)) / 2;
        Print_Line(shown);
        pic.FontSize = PictureFontSize;
    }
}

void frmCal::Ask_Parts_Question() {
    Try_Count = 0;
    txtQAnswer->setText(QString());
    lblQuiz->setCaption(QString());
    const int kind = Question_Order.value(Page_Num);
    if (kind < 1 || kind > PartsQuizKinds) {
        cmdStop_Click(0);
        return;
    }
    Asked = New_Parts_Question(Data, kind, Asked_Before);
    // The question stands on the box's second line.
    lblQuiz->setCaption(QStringLiteral("\r\n") + Asked.Question);
    lblQuiz->Refresh();
    txtQAnswer->SetFocus();
}

void frmCal::Judge_Answer(plat::TextBox* box, plat::CommandButton* ok, void (frmCal::*next)()) {
    if (Typed_Right(box->Text(), Asked, Cal_Answers(Data))) {
        // The box shows the stored answer while the sound plays.
        box->setText(Asked.Right_Answer);
        Play_Sound(Tada_Wav, SoundWait);
        ++Page_Num;
        (this->*next)();
        return;
    }
    Play_Sound(Uhoh_Wav, SoundBackground);
    ++Try_Count;
    if (Try_Count >= CalTries) {
        box->setText(Asked.Right_Answer);
        box->setLocked(true);
        ok->setVisible(true);
        ok->SetFocus();
        return;
    }
    Wait_Time(1);
    box->setText(QString());
    box->SetFocus();
}

void frmCal::txtQAnswer_KeyPress(int& keyAscii) {
    if (keyAscii != 13 || txtQAnswer->Locked()) return;
    Judge_Answer(txtQAnswer, cmdQOK, &frmCal::Ask_Parts_Question);
}

void frmCal::cmdQOK_Click() {
    cmdQOK->setVisible(false);
    txtQAnswer->setLocked(false);
    ++Page_Num;
    Ask_Parts_Question();
}

// ---------------------------------------------------------------- Calendar Reading

ShownMonth frmCal::Reading_Month() const { return {Show_Month, Show_Year, Data.Cal_Count[Show_Month], Shown}; }

void frmCal::Show_Reading_Page() {
    lblQuestion[0]->setCaption(QString());
    lblQuestion[1]->setCaption(QString());
    if (Page_Num >= 1 && Page_Num <= ReadingPages) {
        const ReadingLines lines = Reading_Page(Data, Reading_Month(), Page_Num);
        lblQuestion[1]->setCaption(lines.Upper);
        lblQuestion[0]->setCaption(lines.Lower);
        return;
    }
    // Past the last page: the child may pick another month and start again.
    for (int i : {0, 1}) {
        lblQuestion[i]->setVisible(false);
        lblNext[i]->setVisible(false);
        cmdNext[i]->setVisible(false);
    }
    spnMonth->setEnabled(true);
    hsbYear->setEnabled(true);
    cmdStart->setVisible(true);
    cmdStart->SetFocus();
}

void frmCal::Ask_Reading_Question() {
    Try_Count = 0;
    txtAnswer->setText(QString());
    lblQuestion[1]->setCaption(QString());
    const int kind = Question_Order.value(Page_Num);
    if (kind < 1 || kind > ReadingQuizKinds) {
        lblQuestion[0]->setVisible(false);
        lblQuestion[1]->setVisible(false);
        txtAnswer->setVisible(false);
        spnMonth->setEnabled(true);
        hsbYear->setEnabled(true);
        cmdStart->setVisible(true);
        cmdStart->SetFocus();
        return;
    }
    Asked = New_Reading_Question(Data, Reading_Month(), kind, Asked_Before);
    lblQuestion[0]->setCaption(Asked.Question);
    lblQuestion[1]->setCaption(Asked.Upper);
    lblQuestion[0]->Refresh();
    txtAnswer->SetFocus();
}

void frmCal::txtAnswer_KeyPress(int& keyAscii) {
    if (keyAscii != 13 || txtAnswer->Locked()) return;
    Judge_Answer(txtAnswer, cmdOK, &frmCal::Ask_Reading_Question);
}

void frmCal::cmdOK_Click() {
    cmdOK->setVisible(false);
    txtAnswer->setLocked(false);
    ++Page_Num;
    Ask_Reading_Question();
}

// ---------------------------------------------------------------- printing

void frmCal::cmdPrint_Click() {
    if (plat::MsgBox(QStringLiteral("Make sure printer is on-line and ready."),
                     plat::mb::OkCancel | plat::mb::Information, QStringLiteral("Print Calendar")) != plat::mb::Ok)
        return;
    plat::PrintJob job;
    Print_Calendar(job.printer(), Data, Shown, Show_Month, Show_Year);
}
