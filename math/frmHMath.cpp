#include "frmHMath.h"

#include "Format.h"
#include "HMathPrint.h"
#include "HMathProblems.h"
#include "MsgBox.h"
#include "Printer.h"
#include "Rnd.h"
#include "Routines.h"
#include "Settings.h"
#include "Sound.h"
#include "frmMenu.h"

#include <initializer_list>

namespace {

const QColor FrameBlue = plat::QBColor(1);
const QString CR = QStringLiteral("\r");

// The window's frames are blue with yellow captions; the options and 3-D buttons on them have
// white captions on the same blue.
const plat::Look BlueFrame{.fore = plat::QBColor(14), .back = FrameBlue};
const plat::Look OnBlue{.fore = plat::QBColor(15), .back = FrameBlue};
constexpr double OptionHeight = 255;
// The practice answer in large letters on white, shown with the problem.
const plat::Look AnswerBox{.back = plat::QBColor(15), .font = QStringLiteral("Times New Roman"), .points = 48, .hidden = true};

}  // namespace

frmHMath::frmHMath() {
    Q_INIT_RESOURCE(math);
    setCaption(QStringLiteral("Higher Math"));
    setClientSize(9120, 6285);
    setBackColor(plat::QBColor(15));
    KeyPreview = true;
    HelpContextID = 3;

    // Math Tutor: the grid, its row numbers and the equation.
    for (int i = 0; i <= 12; ++i) {
        auto* vertical = new plat::LineControl(this);
        vertical->setPoints(1200 + 360 * i, 600, 1200 + 360 * i, 4920);
        vertical->setVisible(false);
        Line3[i] = vertical;
        auto* horizontal = new plat::LineControl(this);
        horizontal->setPoints(1200, 600 + 360 * i, 5520, 600 + 360 * i);
        horizontal->setVisible(false);
        Line2[i] = horizontal;
    }
    for (int i = 0; i <= 11; ++i) {
        auto* label = plat::newControl<plat::Label>(this, 480, 600 + 360 * i, 615, 375, QString::number(i + 1));
        label->setFont(QStringLiteral("MS Sans Serif"), 13.5, true);
        label->setAlignment(plat::AlignRight);
        label->setBackColor(plat::QBColor(15));
        label->setVisible(false);
        lblFact[i] = label;
    }
    const double tutorPlaces[5][2] = {{2040, 1575}, {360, 1695}, {3480, 1575}, {6000, 1695}, {4920, 1335}};
    for (int i = 0; i <= 4; ++i) {
        auto* label = plat::newControl<plat::Label>(this, tutorPlaces[i][0], 5040, tutorPlaces[i][1], 1095);
        label->setFont(QStringLiteral("Arial"), 48);
        label->setAlignment(plat::AlignCenter);
        label->setBackColor(plat::QBColor(0));
        label->setForeColor(plat::QBColor(15));
        label->setWordWrap(false);
        label->setVisible(false);
        lblTutor[i] = label;
    }
    lblTutor[4]->setCaption(QStringLiteral("="));
    cmdAnswer = plat::newControl<plat::Button3D>(this, 6720, 3480, 1815, 495, QStringLiteral("&Next Problem"));
    cmdAnswer->setVisible(false);
    cmdAnswer->Click = [this] { cmdAnswer_Click(); };

    // Review Math Facts: two columns of facts and their divider.
    for (int k = 0; k <= 12; ++k) {
        const double left = k <= 6 ? -240 : 3120;
        const double top = 600 + 720 * (k <= 6 ? k : k - 7);
        auto* label = plat::newControl<plat::Label>(this, left, top, 3015, 735);
        label->setFont(QStringLiteral("Arial"), 24);
        label->setForeColor(plat::RGB(192, 0, 0));
        label->setBackColor(plat::QBColor(15));
        label->setAlignment(plat::AlignRight);
        label->setWordWrap(false);
        label->setVisible(false);
        lblFactor[k] = label;
    }
    Line1 = new plat::LineControl(this);
    Line1->setPoints(3000, 600, 3000, 5400);
    Line1->setBorderColor(plat::RGB(0, 0, 255));
    Line1->setBorderWidth(3);
    Line1->setVisible(false);

    // Practice Math Facts: the problem, the answer box and the score gauge.
    lblProblem = plat::newControl<plat::Label>(this, 240, 960, 4095, 1215);
    lblProblem->setFont(QStringLiteral("Times New Roman"), 48);
    lblProblem->setForeColor(plat::QBColor(12));
    lblProblem->setBackColor(plat::QBColor(15));
    lblProblem->setAlignment(plat::AlignRight);
    lblProblem->setWordWrap(false);
    lblProblem->setVisible(false);
    txtAnswer = plat::newControl<plat::TextBox>(this, AnswerBox, 4440, 960, 1695, 1245);
    txtAnswer->KeyPress = [this](int& keyAscii) { txtAnswer_KeyPress(keyAscii); };
    lblScore = plat::newControl<plat::Label>(this, 1440, 2520, 975, 375, QStringLiteral("Score:"));
    lblScore->setFont(QStringLiteral("MS Sans Serif"), 12, true);
    lblScore->setBackColor(plat::QBColor(15));
    lblScore->setVisible(false);
    pnlScore = plat::newControl<plat::Panel3D>(this, 1440, 2880, 3615, 855);
    pnlScore->setFloodType(1);
    pnlScore->setFloodShowPct(false);
    pnlScore->setVisible(false);
    lblScoreN = plat::newControl<plat::Label>(pnlScore, 1560, 240, 615, 420, QStringLiteral("0"));
    lblScoreN->setFont(QStringLiteral("MS Sans Serif"), 13.5, true);
    lblScoreN->setForeColor(plat::QBColor(15));
    lblScoreN->setBackColor(plat::QBColor(12));
    lblScoreN->setBorderStyle(1);
    lblScoreN->setAlignment(plat::AlignCenter);
    lblScoreN->setVisible(false);

    // The menu state: the choices on their light blue border.
    Shape2 = plat::newControl<plat::Shape>(this, 2640, 480, 3855, 3615);
    Shape2->setFillStyle(plat::FillSolid);
    Shape2->setFillColor(plat::RGB(192, 192, 255));
    Shape2->setBorderColor(plat::RGB(192, 192, 255));
    fraChoices = plat::newControl<plat::Frame>(this, BlueFrame, 2880, 720, 3375, 3135, QStringLiteral("Choices"));
    const char* choices[4] = {nullptr, "Math Tutor", "Review Math Facts", "Practice Math Facts"};
    for (int i = 1; i <= 3; ++i) {
        auto* button = plat::newControl<plat::Button3D>(fraChoices, OnBlue, 240, 720 * i, 2895, 615,
                                                        QString::fromLatin1(choices[i]));
        button->setFont(QStringLiteral("Arial"), 12, true);
        button->Click = [this, i] { cmdChoice_Click(i); };
        cmdChoice[i] = button;
    }

    fraChoice = plat::newControl<plat::Frame>(this, BlueFrame, 6360, 5280, 2655, 855);
    fraChoice->setBorderStyle(0);
    cmdHelp = plat::newControl<plat::Button3D>(fraChoice, OnBlue, 120, 240, 1095, 495, QStringLiteral("&Help"));
    cmdHelp->Click = [this] { cmdHelp_Click(); };
    cmdExit = plat::newControl<plat::Button3D>(fraChoice, OnBlue, 1440, 240, 1095, 495, QStringLiteral("E&xit"));
    cmdExit->Click = [this] { cmdExit_Click(); };

    lblTitle = plat::newControl<plat::Label>(this, 240, 0, 5895, 495);
    lblTitle->setFont(QStringLiteral("Times New Roman"), 20.25, true);
    lblTitle->setForeColor(plat::QBColor(9));
    lblTitle->setBackColor(plat::QBColor(15));
    lblTitle->setAlignment(plat::AlignCenter);
    lblTitle->setVisible(false);

    Frame1 = plat::newControl<plat::Frame>(this, BlueFrame, 6360, 120, 2655, 1095, QStringLiteral("Problem Type"));
    Frame1->setVisible(false);
    optType[0] = plat::newControl<plat::OptionButton>(Frame1, OnBlue, 600, 360, 1815, OptionHeight,
                                                      QStringLiteral("Multiplication"));
    optType[1] =
        plat::newControl<plat::OptionButton>(Frame1, OnBlue, 600, 720, 1815, OptionHeight, QStringLiteral("Division"));
    Frame2 = plat::newControl<plat::Frame>(this, BlueFrame, 6360, 1320, 2655, 1095, QStringLiteral("Number Size"));
    Frame2->setVisible(false);
    optSize[0] = plat::newControl<plat::OptionButton>(Frame2, OnBlue, 600, 360, 1815, OptionHeight,
                                                      QStringLiteral("Small (0-6)"));
    optSize[1] = plat::newControl<plat::OptionButton>(Frame2, OnBlue, 600, 720, 1815, OptionHeight,
                                                      QStringLiteral("Large (0-12)"));
    Frame3 = plat::newControl<plat::Frame>(this, BlueFrame, 6360, 1320, 2655, 2895, QStringLiteral("Factor Value"));
    Frame3->setVisible(false);
    optFactor[0] =
        plat::newControl<plat::OptionButton>(Frame3, OnBlue, 360, 360, 1095, OptionHeight, QStringLiteral("Random"));
    for (int i = 1; i <= 13; ++i) {
        const double left = i <= 6 ? 360 : 1560;
        const double top = i <= 6 ? 720 + 360 * (i - 1) : 360 + 360 * (i - 7);
        optFactor[i] =
            plat::newControl<plat::OptionButton>(Frame3, OnBlue, left, top, 735, OptionHeight, QString::number(i - 1));
    }
    for (int i = 0; i <= 1; ++i) {
        optType[i]->Click = [this, i] { optType_Click(i); };
        optSize[i]->Click = [this, i] { optSize_Click(i); };
    }
    for (int i = 0; i <= 13; ++i) optFactor[i]->Click = [this, i] { optFactor_Click(i); };

    fraPrint = plat::newControl<plat::Frame>(this, BlueFrame, 6360, 4320, 2655, 855);
    fraPrint->setBorderStyle(0);
    fraPrint->setVisible(false);
    cmdPrint = plat::newPictureButton(fraPrint, OnBlue, 1680, 180, 615, 615, QStringLiteral("printer.svg"), QSize(16, 16));
    cmdPrint->Click = [this] { cmdPrint_Click(); };
    lblPrint = plat::newControl<plat::Label>(fraPrint, 360, 240, 1095, 495, QStringLiteral("Print Worksheet"));
    lblPrint->setBackColor(FrameBlue);
    lblPrint->setForeColor(plat::QBColor(15));
    lblPrint->setWordWrap(true);
}

// ---------------------------------------------------------------- the window and its modes

void frmHMath::Form_Load() {
    plat::Randomize();
    Game_On = 0;
    Tada_Wav = Full_Path(QStringLiteral("tada.wav"));
    Uhoh_Wav = Full_Path(QStringLiteral("uhoh.wav"));
    Single_Wav = Full_Path(QStringLiteral("single.wav"));
    Boing_Wav = Full_Path(QStringLiteral("boing.wav"));
    Choice_Left = plat::RoundHalfEven(fraChoice->Left());
    Choice_Top = plat::RoundHalfEven(fraChoice->Top());
    fraChoice->setLeft((ScaleWidth() - fraChoice->Width()) * 0.5);
    optType[HMath_Type]->setValue(true);
    optSize[HMath_Size]->setValue(true);
    optFactor[HMath_Factor + 1]->setValue(true);
    CentreOnScreen();
    for (int i = 1; i <= 4; ++i) Shape_Color[i] = hmath::ShapeColors[i];
    Cell_Width = plat::RoundHalfEven(Line3[1]->X1() - Line3[0]->X1());
    Cell_Height = plat::RoundHalfEven(Line2[1]->Y1() - Line2[0]->Y1());
}

void frmHMath::cmdChoice_Click(int index) {
    Math_Mode = index + 1;
    for (int i = 1; i <= 3; ++i) cmdChoice[i]->setEnabled(false);
    fraChoices->setVisible(false);
    Shape2->setVisible(false);
    fraChoice->setLeft(Choice_Left);
    cmdExit->setCaption(QStringLiteral("&Stop"));
    Game_On = 1;
    lblTitle->setVisible(true);
    switch (index) {
    case 1:
        lblTitle->setCaption(QStringLiteral("Math Tutor"));
        Tutor_Start();
        Frame1->setVisible(true);
        Frame2->setVisible(true);
        fraChoice->setTop(Frame2->Top() + Frame2->Height() + 5);
        break;
    case 2:
        lblTitle->setCaption(QStringLiteral("Review Math Facts"));
        for (int k = 0; k <= 12; ++k) lblFactor[k]->setVisible(true);
        Line1->setVisible(true);
        Frame1->setVisible(true);
        Frame3->setVisible(true);
        if (HMath_Factor == hmath::RandomFactor) optFactor[HMath_Type == hmath::Division ? 2 : 1]->setValue(true);
        optFactor[0]->setEnabled(false);
        optType_Click(HMath_Type);
        Show_Facts();
        break;
    default:
        lblTitle->setCaption(QStringLiteral("Practice Math Facts"));
        lblProblem->setVisible(true);
        txtAnswer->setVisible(true);
        lblScore->setVisible(true);
        lblScoreN->setVisible(true);
        pnlScore->setVisible(true);
        fraPrint->setVisible(true);
        Points = 0;
        Problem_Count = 0;
        Show_Score();
        Frame1->setVisible(true);
        Frame3->setVisible(true);
        optType_Click(HMath_Type);
        New_Problem();
        break;
    }
}

void frmHMath::optType_Click(int index) {
    HMath_Type = index;
    if (Game_On != 1 || Math_Mode < 3) return;
    if (index == hmath::Division) {
        if (HMath_Factor == 0) {
            optFactor[2]->setValue(true);
            HMath_Factor = 1;
        }
        optFactor[1]->setEnabled(false);
    } else {
        optFactor[1]->setEnabled(true);
    }
    if (Math_Mode == 3) {
        Show_Facts();
    } else {
        Replace_Problem();
    }
}

void frmHMath::optSize_Click(int index) { HMath_Size = index; }

void frmHMath::optFactor_Click(int index) {
    HMath_Factor = index - 1;
    if (Game_On != 1) return;
    if (Math_Mode == 3) Show_Facts();
    if (Math_Mode == 4) Replace_Problem();
}

// The problem on show is withdrawn, uncounted, and a new one takes its place.
void frmHMath::Replace_Problem() {
    --Problem_Count;
    New_Problem();
}

void frmHMath::cmdExit_Click() {
    if (Game_On == 1) {
        Game_On = 0;
        lblTitle->setVisible(false);
        if (Math_Mode == 2) {
            for (int i = 0; i <= 4; ++i) lblTutor[i]->setVisible(false);
            cmdAnswer->setVisible(false);
            Frame1->setEnabled(true);
            Frame2->setEnabled(true);
            Frame1->setVisible(false);
            Frame2->setVisible(false);
            canvas().Cls();
            for (int i = 0; i <= 11; ++i) lblFact[i]->setVisible(false);
            for (int i = 0; i <= 12; ++i) {
                Line2[i]->setVisible(false);
                Line3[i]->setVisible(false);
            }
        } else if (Math_Mode == 3) {
            for (int k = 0; k <= 12; ++k) lblFactor[k]->setVisible(false);
            Line1->setVisible(false);
            Frame1->setVisible(false);
            Frame3->setVisible(false);
            optFactor[0]->setEnabled(true);
        } else {
            for (plat::Control* control : std::initializer_list<plat::Control*>{
                     lblProblem, txtAnswer, lblScore, lblScoreN, fraPrint, pnlScore, Frame1, Frame3})
                control->setVisible(false);
        }
        cmdExit->setCaption(QStringLiteral("E&xit"));
        fraChoice->Move((ScaleWidth() - fraChoice->Width()) * 0.5, Choice_Top);
        for (int i = 1; i <= 3; ++i) cmdChoice[i]->setEnabled(true);
        fraChoices->setVisible(true);
        Shape2->setVisible(true);
        return;
    }
    Unload();
    plat::Forms::get<frmMenu>().Show();
}

void frmHMath::closeBoxPressed() {
    if (Game_On == 1) cmdExit_Click();
    cmdExit_Click();
}

void frmHMath::cmdHelp_Click() { Show_Help(HelpContextID); }

// ---------------------------------------------------------------- Math Tutor

void frmHMath::Tutor_Start() {
    Tutor_Cols = 0;
    Tutor_Rows = 0;
    Rows_Shown = 0;
    Shapes_Shown = 0;
    canvas().Cls();
    Refresh();
    for (int i = 0; i <= 3; ++i) lblTutor[i]->setCaption(QString());
    for (int i = 0; i <= 4; ++i) lblTutor[i]->setVisible(true);
    cmdAnswer->setCaption(QStringLiteral("&Next Problem"));
    cmdAnswer->setVisible(true);
    Problem_Open = 0;
    for (int i = 0; i <= 12; ++i) {
        Line2[i]->setVisible(true);
        Line3[i]->setVisible(true);
    }
}

void frmHMath::cmdAnswer_Click() {
    if (Problem_Open == 1) {
        Show_Tutor_Answer();
        return;
    }
    Frame1->setEnabled(false);
    Frame2->setEnabled(false);
    Problem_Open = 1;
    New_Tutor_Problem();
}

// The answer in full; the type and size can be chosen again.
void frmHMath::Show_Tutor_Answer() {
    Frame1->setEnabled(true);
    Frame2->setEnabled(true);
    Problem_Open = 0;
    cmdAnswer->setCaption(QStringLiteral("&Next Problem"));
    Set_Tutor_Label(3, plat::Format(Answer, QStringLiteral("#0")));
    cmdAnswer->SetFocus();
}

// A label of the equation, painted at once (the reveal goes on without returning).
void frmHMath::Set_Tutor_Label(int index, const QString& caption) {
    lblTutor[index]->setCaption(caption);
    lblTutor[index]->Refresh();
}

void frmHMath::New_Tutor_Problem() {
    Tutor_Cols = 0;
    Tutor_Rows = 0;
    Rows_Shown = 0;
    Shapes_Shown = 0;
    canvas().Cls();
    Refresh();
    for (int i = 0; i <= 11; ++i) lblFact[i]->setVisible(false);
    for (int i = 0; i <= 3; ++i) Set_Tutor_Label(i, QString());
    Problem_Open = 1;
    const hmath::TutorProblem problem = hmath::makeTutorProblem(HMath_Size);
    Shape_Type = problem.shapeType;
    Fill_Color = Shape_Color[problem.colorIndex];
    for (int i = 1; i <= 3; ++i) lblTutor[i]->setForeColor(plat::QBColor(Fill_Color));
    Tutor_Cols = problem.cols;
    Tutor_Rows = problem.rows;
    Answer = hmath::tutorAnswer(problem, HMath_Type);
    if (HMath_Type == hmath::Multiplication) {
        Draw_Row(0, 1);
        Set_Tutor_Label(1, plat::Format(Tutor_Cols, QStringLiteral("#0")));
        Set_Tutor_Label(0, QStringLiteral("x"));
        Wait_Time(1.0f);
        for (int r = 1; r <= Tutor_Rows; ++r) {
            lblFact[r - 1]->setVisible(true);
            Draw_Row(r - 1, 0);
            Play_Sound(Boing_Wav, SoundWait);
        }
    } else {
        for (int r = 1; r <= Tutor_Rows; ++r) Draw_Row(r - 1, 1);
        Set_Tutor_Label(1, plat::Format(hmath::tutorFirst(problem, HMath_Type), QStringLiteral("##0")));
        // The "/" shows only after the pause.
        Wait_Time(1.0f);
        Set_Tutor_Label(0, QStringLiteral("/"));
        for (int r = 1; r <= Tutor_Rows; ++r) {
            lblFact[r - 1]->setVisible(true);
            Play_Sound(Boing_Wav, SoundWait);
        }
    }
    Set_Tutor_Label(2, plat::Format(Tutor_Rows, QStringLiteral("#0")));
    Set_Tutor_Label(4, QStringLiteral("="));
    Set_Tutor_Label(3, QString(hmath::answerDigits(Answer), QLatin1Char('?')));
    Digit_Pos = 1;
    Answer_Digits = hmath::answerDigits(Answer);
    cmdAnswer->setCaption(QStringLiteral("&See Answer"));
    // No control has the keyboard: digits reach only Form_KeyPress, and Enter or Space
    // cannot press a button.
    SetFocus();
}

void frmHMath::Draw_Row(int row, int sound) {
    int x = plat::RoundHalfEven(Line3[0]->X1());
    const int y = plat::RoundHalfEven(Line2[row]->Y1());
    plat::SurfaceCanvas& picture = canvas();
    picture.ForeColor = plat::QBColor(0);
    picture.FillColor = plat::QBColor(Fill_Color);
    picture.FillStyle = plat::FillSolid;
    // Rows above the one being built are already whole.
    if (sound == 1 && row >= Rows_Shown) {
        Rows_Shown = row;
        Shapes_Shown = 0;
    }
    for (int i = 1; i <= Tutor_Cols; ++i) {
        Draw_Shape(x, y);
        if (sound == 1) {
            if (row == Rows_Shown) Shapes_Shown = i;
            Play_Sound(Single_Wav, SoundWait);
        }
        x += Cell_Width;
    }
    if (row >= Rows_Shown) {
        Rows_Shown = row + 1;
        Shapes_Shown = 0;
    }
}

void frmHMath::Draw_Shape(int x, int y) {
    plat::SurfaceCanvas& picture = canvas();
    switch (Shape_Type) {
    case hmath::Box: {
        const QRectF box = hmath::boxIn(x, y, Cell_Width, Cell_Height);
        picture.Line(box.left(), box.top(), box.right(), box.bottom(), plat::LineKind::Box);
        break;
    }
    case hmath::Circle: {
        const QPointF centre = hmath::circleCentre(x, y, Cell_Width, Cell_Height);
        picture.Circle(centre.x(), centre.y(), hmath::circleRadius(Cell_Width));
        break;
    }
    default:
        picture.Polygon(hmath::polygonIn(Shape_Type, x, y, Cell_Width, Cell_Height));
        break;
    }
}

void frmHMath::Form_Paint() {
    if (Math_Mode != 2 || Game_On != 1) return;
    const int savedRows = Rows_Shown;
    const int savedShapes = Shapes_Shown;
    plat::SurfaceCanvas& picture = canvas();
    picture.ForeColor = plat::QBColor(0);
    picture.FillColor = plat::QBColor(Fill_Color);
    picture.FillStyle = plat::FillSolid;
    const int x0 = plat::RoundHalfEven(Line3[0]->X1());
    for (int r = 0; r <= savedRows && r < Tutor_Rows; ++r) {
        const int shapes = r < savedRows ? Tutor_Cols : savedShapes;
        const int y = plat::RoundHalfEven(Line2[r]->Y1());
        for (int i = 0; i < shapes; ++i) Draw_Shape(x0 + i * Cell_Width, y);
    }
}

void frmHMath::Form_KeyPress(int& keyAscii) {
    if (Game_On != 1 || Math_Mode != 2 || Problem_Open != 1) return;
    if (keyAscii < '0' || keyAscii > '9') {
        plat::Sound::beep();
        keyAscii = 0;
        return;
    }
    const QChar typed(keyAscii);
    keyAscii = 0;
    const QString answer = plat::Format(Answer, QStringLiteral("#0"));
    if (typed != answer.at(Digit_Pos - 1)) {
        Play_Sound(Uhoh_Wav, SoundWait);
    } else if (Digit_Pos == Answer_Digits) {
        Set_Tutor_Label(3, answer);
        Play_Sound(Tada_Wav, SoundWait);
        Show_Tutor_Answer();
    } else {
        QString marks = lblTutor[3]->Caption();
        marks[Digit_Pos - 1] = typed;
        Set_Tutor_Label(3, marks);
        ++Digit_Pos;
    }
}

// ---------------------------------------------------------------- Review and Practice

void frmHMath::Show_Facts() {
    const QStringList facts = hmath::reviewFacts(HMath_Type, HMath_Factor);
    for (int k = 0; k <= 12; ++k) {
        lblFactor[k]->setCaption(facts[k]);
        lblFactor[k]->Refresh();
    }
}

void frmHMath::New_Problem() {
    const hmath::PracticeProblem problem = hmath::makePracticeProblem(HMath_Type, HMath_Factor);
    lblProblem->setCaption(problem.text);
    Answer = problem.answer;
    ++Problem_Count;
    Try_Count = 0;
    txtAnswer->setText(QString());
    txtAnswer->SetFocus();
}

void frmHMath::Show_Score() {
    const int score = hmath::practiceScore(Points, Problem_Count);
    pnlScore->setFloodPercent(score);
    lblScoreN->setCaption(plat::Format(score, QStringLiteral("##0")));
    lblScoreN->Refresh();
}

void frmHMath::txtAnswer_KeyPress(int& keyAscii) {
    if (keyAscii == 13) {
        keyAscii = 0;
        if (hmath::answerMatches(txtAnswer->Text(), Answer)) {
            Play_Sound(Tada_Wav, SoundWait);
            Points += Try_Count == 0 ? 10 : 5;
            Show_Score();
            New_Problem();
        } else if (Try_Count == 0) {
            Play_Sound(Uhoh_Wav, SoundWait);
            Try_Count = 1;
            txtAnswer->setText(QString());
        } else {
            Play_Sound(Uhoh_Wav, SoundWait);
            txtAnswer->setText(plat::Format(Answer, QStringLiteral("#0")));
            Show_Score();
            Wait_Time(2.0f);
            New_Problem();
        }
        return;
    }
    if ((keyAscii < '0' || keyAscii > '9') && keyAscii != 8) {
        plat::Sound::beep();
        keyAscii = 0;
    }
}

// ---------------------------------------------------------------- the worksheet

void frmHMath::cmdPrint_Click() {
    const QString text = QStringLiteral("Printing ") + hmath::worksheetSubtitle(HMath_Type, HMath_Factor) + CR + CR +
                         QStringLiteral("Make sure printer is on-line and ready.");
    if (plat::MsgBox(text, plat::mb::OkCancel | plat::mb::Information, QStringLiteral("Print Worksheet")) !=
        plat::mb::Ok)
        return;
    plat::PrintJob job;
    Print_Worksheet(job.printer(), HMath_Type, HMath_Factor);
}
