#include "frmMRace.h"

#include "Format.h"
#include "Picture.h"
#include "Rnd.h"
#include "Routines.h"
#include "Settings.h"
#include "Sound.h"
#include "frmMenu.h"
#include "frmResults.h"
#include "optMRace.h"

#include <QPointF>
#include <vector>

namespace {

const QColor TrackColour = plat::RGB(192, 255, 255);
const QColor DustColour = plat::RGB(192, 192, 192);
const QString CR = QStringLiteral("\r");

// The message and names panels: letters of the colour given on white in a border, centred.
plat::Look whitePanel(int foreColour, double points) {
    return {.fore = plat::QBColor(foreColour),
            .back = plat::QBColor(15),
            .font = QStringLiteral("Arial"),
            .points = points,
            .alignment = plat::AlignCenter,
            .border = true};
}
// The problem and the answer in large letters on the yellow sign, shown with the problem.
const plat::Look OnSign{.back = plat::QBColor(14),
                        .font = QStringLiteral("Arial"),
                        .points = 19.5,
                        .alignment = plat::AlignRight,
                        .singleLine = true,
                        .hidden = true};
const plat::Look AnswerBox{.back = plat::QBColor(14), .font = QStringLiteral("Arial"), .points = 19.5, .hidden = true};
// The gauge's ends stand on the window's colour; the "E" reaches over the message panel's border,
// which shows through it.
const plat::Look GaugeEnd{.bold = true, .alignment = plat::AlignCenter, .transparent = true};
const plat::Look OnTrack{.back = TrackColour};
const plat::Look WinnerFlag{.back = plat::QBColor(12), .hidden = true};

// The player's number on a car's badge, as strokes through points given as fractions of the
// car picture's width and height.
const std::vector<QPointF> digitStrokes[5] = {
    {},
    {{0.52, 0.55}, {0.52, 0.73}},
    {{0.49, 0.55}, {0.55, 0.55}, {0.55, 0.64}, {0.49, 0.64}, {0.49, 0.73}, {0.55, 0.73}},
    {{0.49, 0.55}, {0.55, 0.55}, {0.55, 0.64}, {0.49, 0.64}, {0.55, 0.64}, {0.55, 0.73}, {0.49, 0.73}},
    {{0.49, 0.55}, {0.49, 0.64}, {0.55, 0.64}, {0.55, 0.55}, {0.55, 0.73}},
};

}  // namespace

frmMRace::frmMRace() {
    Q_INIT_RESOURCE(math);
    setCaption(QStringLiteral("Math Race"));
    setClientSize(9315, 6750);
    setBackColor(plat::RGB(128, 128, 255));
    HelpContextID = 4;

    lblMessage = plat::newControl<plat::Label>(this, whitePanel(1, 13.5), 120, 120, 2655, 1575);
    // A long name stands on its own line in smaller letters, no smaller than a name's least,
    // so the See Problem button never covers a line of the message.
    lblMessage->setShrinkToFit(true, Least_Name_Points);

    Shape1 = plat::newControl<plat::Shape>(this, 2880, 120, 3615, 735);
    Shape1->setShape(plat::Shape::RoundedRectangle);
    Shape1->setFillStyle(plat::FillSolid);
    Shape1->setFillColor(plat::QBColor(14));
    Shape1->setBorderColor(plat::QBColor(12));
    Shape1->setBorderWidth(2);

    lblProblem = plat::newControl<plat::Label>(this, OnSign, 3000, 240, 2055, 495);
    // The widest problems (" 500 - 500 =") are a little wider than the sign: drawn a little
    // smaller, whole.
    lblProblem->setShrinkToFit(true);
    txtAnswer = plat::newControl<plat::TextBox>(this, AnswerBox, 5160, 240, 972, 492);
    txtAnswer->setMaxLength(4);
    txtAnswer->KeyPress = [this](int& keyAscii) { txtAnswer_KeyPress(keyAscii); };

    cmdErase = plat::newControl<plat::CommandButton>(this, plat::Hidden, 4080, 960, 1215, 495, QStringLiteral("&Erase"));
    cmdErase->Click = [this] { cmdErase_Click(); };
    cmdOK = plat::newControl<plat::CommandButton>(this, plat::Hidden, 600, 1200, 1695, 375, QStringLiteral("&See Problem"));
    cmdOK->Click = [this] { cmdOK_Click(); };

    pnlGas = plat::newControl<plat::Panel3D>(this, 3120, 1560, 3135, 375);
    pnlGas->setFloodType(1);

    const char* gaugeEnds[2] = {"E", "F"};
    for (int i = 0; i < 2; ++i)
        Label1[i] = plat::newControl<plat::Label>(this, GaugeEnd, i == 0 ? 2760 : 6240, 1560, 375, 375, QString::fromLatin1(gaugeEnds[i]));

    fraChoice = plat::newControl<plat::Frame>(this, 6600, 0, 2535, 1455);
    cmdNew = plat::newControl<plat::Button3D>(fraChoice, 120, 240, 1092, 492, QStringLiteral("&New Game"));
    cmdNew->Click = [this] { cmdNew_Click(); };
    cmdOptions = plat::newControl<plat::Button3D>(fraChoice, 1320, 240, 1095, 495, QStringLiteral("&Options"));
    cmdOptions->Click = [this] { cmdOptions_Click(); };
    cmdHelp = plat::newControl<plat::Button3D>(fraChoice, 120, 840, 1092, 492, QStringLiteral("&Help"));
    cmdHelp->Click = [this] { cmdHelp_Click(); };
    cmdExit = plat::newControl<plat::Button3D>(fraChoice, 1320, 840, 1095, 495, QStringLiteral("E&xit"));
    cmdExit->Click = [this] { cmdExit_Click(); };

    picTrack = plat::newControl<plat::PictureBox>(this, OnTrack, 120, 2040, 9015, 3975);
    const QImage car = plat::LoadResourcePicture(QStringLiteral("car.svg"), QSize(plat::toPixels(1455), plat::toPixels(735)));
    const QImage winner =
        plat::LoadResourcePicture(QStringLiteral("winner.svg"), QSize(plat::toPixels(735), plat::toPixels(735)));
    for (int i = 1; i <= 4; ++i) {
        auto* carBox = plat::newControl<plat::PictureBox>(picTrack, OnTrack, 7440, 120 + 960 * (i - 1), 1455, 735);
        carBox->setBorderStyle(0);
        carBox->setPicture(car);
        carBox->setAutoRedraw(true);
        picCar[i] = carBox;

        auto* winBox = plat::newControl<plat::PictureBox>(picTrack, WinnerFlag, 120, 120 + 960 * (i - 1), 735, 735);
        winBox->setBorderStyle(0);
        winBox->setPicture(winner);
        picWin[i] = winBox;
    }
    const double markerX[2] = {960, 7410};
    for (int i = 0; i < 2; ++i) {
        auto* marker = new plat::LineControl(picTrack);
        marker->setPoints(markerX[i], 0, markerX[i], 4080);
        marker->setVisible(false);
        Line1[i] = marker;
    }

    lblNames = plat::newControl<plat::Label>(this, whitePanel(9, 14.25), 600, 6120, 7452, 492);
    lblNames->setShrinkToFit(true, Least_Name_Points);

    Timer1 = new plat::Timer(this);
    Timer1->Tick = [this] { Timer1_Timer(); };
}

// ---------------------------------------------------------------- the race

void frmMRace::Problem_Type(int t) {
    Problem_Turn = mrace::Turn(mrace::makeProblem(t, MRace_Max[Rounds.Cur_Player]));
    lblProblem->setCaption(Problem_Turn.Text);
}

void frmMRace::Start_Turn() {
    txtAnswer->setVisible(false);
    lblProblem->setVisible(false);
    txtAnswer->setText(QString());
    // A game stopped while an answer was shown left the box read-only.
    txtAnswer->setLocked(false);
    cmdErase->setEnabled(false);
    Problem_Type(mrace::turnType(MRace_Type[Rounds.Cur_Player]));
    pnlGas->setFloodPercent(Problem_Turn.Gas);
    lblMessage->setCaption(QStringLiteral("Player") + plat::Str(Rounds.Cur_Player) + QStringLiteral(":") + CR +
                           MRace_Name[Rounds.Cur_Player]);
    cmdOK->setCaption(QStringLiteral("&See Problem"));
    cmdOK->setVisible(true);
    cmdOK->SetFocus();
}

void frmMRace::cmdOK_Click() {
    if (Problem_Turn.Turn_State == 0) {
        cmdOK->setVisible(false);
        lblMessage->setCaption(lblMessage->Caption() + CR + QStringLiteral("Type Answer") + CR +
                               QStringLiteral("Press <Enter>"));
        cmdErase->setEnabled(true);
        lblProblem->setVisible(true);
        txtAnswer->setVisible(true);
        Timer1->setInterval(mrace::FirstTickMs);
        Timer1->setEnabled(true);
        cmdErase_Click();
    } else {
        txtAnswer->setLocked(false);
        cmdOK->setVisible(false);
        Next_Player();
    }
}

void frmMRace::Timer1_Timer() {
    const mrace::Turn::Tick tick = Problem_Turn.tick();
    if (tick == mrace::Turn::Tick::Started) {
        // The first second is free; from now on the gauge drains at the player's speed.
        Timer1->setInterval(mrace::drainInterval(MRace_Clock[Rounds.Cur_Player]));
        return;
    }
    plat::Sound::beep();
    pnlGas->setFloodPercent(Problem_Turn.Gas);
    if (tick == mrace::Turn::Tick::Empty) Time_Up();
}

void frmMRace::Time_Up() {
    Timer1->setEnabled(false);
    Play_Sound(Uhoh_Wav, SoundWait);
    lblMessage->setCaption(QStringLiteral("Sorry ...") + CR + QStringLiteral("Here's the answer .."));
    txtAnswer->setText(plat::Format(Problem_Turn.Answer, QStringLiteral("##0")));
    txtAnswer->setLocked(true);
    cmdErase->setEnabled(false);
    cmdOK->setCaption(QStringLiteral("&Next Player"));
    cmdOK->setVisible(true);
    cmdOK->SetFocus();
}

void frmMRace::txtAnswer_KeyPress(int& keyAscii) {
    if (!mrace::answerKey(keyAscii)) {
        keyAscii = 0;
        return;
    }
    if (keyAscii != 13 || !Timer1->Enabled()) return;
    if (Problem_Turn.isRight(txtAnswer->Text())) {
        Right_Answer();
    } else {
        cmdErase_Click();
    }
}

void frmMRace::Right_Answer() {
    Timer1->setEnabled(false);
    Rounds.score(Problem_Turn.points());
    lblMessage->setCaption(CR + QStringLiteral("Good!"));
    Play_Sound(Car_Wav, SoundBackground);
    Move_Car(Rounds.Cur_Player);
    Wait_Time(1);
    Next_Player();
}

void frmMRace::Move_Car(int p) {
    plat::SurfaceCanvas& track = picTrack->canvas();
    track.FillColor = DustColour;
    track.ForeColor = DustColour;
    track.FillStyle = plat::FillSolid;
    plat::PictureBox* car = picCar[p];
    const int oldLeft = plat::RoundHalfEven(car->Left());
    const int startX = plat::RoundHalfEven(Line1[1]->X1());
    const int finishX = plat::RoundHalfEven(Line1[0]->X1());
    const int newLeft = mrace::carTargetLeft(startX, finishX, Rounds.Progress[p]);
    Play_Sound(Car_Wav, SoundBackground);
    picTrack->setAutoRedraw(true);
    for (int x : mrace::carSteps(oldLeft, newLeft)) {
        car->setLeft(x);
        // A little dust cloud just behind the car, at a random height.
        track.Circle(car->Left() + car->Width() + 100, car->Top() + 0.55 * car->Height() + 40 - plat::Rnd() * 80, 140);
        Wait_Time(0.1f);
    }
    picTrack->setAutoRedraw(false);
    if (Rounds.Progress[p] >= mrace::RaceLength) {
        Play_Sound(Tada_Wav, SoundWait);
        picWin[p]->setVisible(true);
    }
}

void frmMRace::Next_Player() {
    if (Rounds.nextPlayer() || !Rounds.anyFinished()) {
        Start_Turn();
        return;
    }
    Wait_Time(1);
    Show_Results(QStringLiteral("Math Race Results"), QStringLiteral("The game is over."),
                 QStringLiteral("These player(s) finished the race:"), 4, Rounds.Finished.data(), MRace_Name.data(),
                 4);
    Stop_Game();
}

// ---------------------------------------------------------------- buttons

void frmMRace::cmdNew_Click() {
    Game_On = 1;
    cmdNew->setEnabled(false);
    cmdOptions->setEnabled(false);
    cmdExit->setCaption(QStringLiteral("&Stop"));
    lblNames->setCaption(QString());
    for (int i = 1; i <= 4; ++i) {
        picCar[i]->setVisible(false);
        picWin[i]->setVisible(false);
    }
    Draw_Finish_Line(plat::QBColor(0));
    Rounds.start(MRace_Players);
    QStringList names;
    for (int i = 1; i <= MRace_Players; ++i) {
        names << QString::number(i) + QLatin1Char('-') + MRace_Name[i];
        picCar[i]->setLeft(Start_Left);
        picCar[i]->setVisible(true);
    }
    // The names on one line, two blanks apart; two to a line, or one, where long names read
    // better so.
    lblNames->setCaption(lblNames->mostLegible(names, QStringLiteral("  "), {MRace_Players, 2, 1}));
    cmdErase->setVisible(true);
    Start_Turn();
}

void frmMRace::cmdErase_Click() {
    txtAnswer->setText(QString());
    txtAnswer->SetFocus();
}

void frmMRace::cmdOptions_Click() { plat::Forms::get<optMRace>().ShowModal(); }

void frmMRace::cmdHelp_Click() {
    Show_Help(HelpContextID);
    if (txtAnswer->Visible()) txtAnswer->SetFocus();
}

void frmMRace::cmdExit_Click() {
    if (Game_On == 1) {
        Stop_Game();
        return;
    }
    Unload();
    plat::Forms::unload<optMRace>();
    plat::Forms::get<frmMenu>().Show();
}

void frmMRace::closeBoxPressed() {
    if (Game_On == 1) cmdExit_Click();
    cmdExit_Click();
}

void frmMRace::Stop_Game() {
    Game_On = 0;
    Timer1->setEnabled(false);
    cmdNew->setEnabled(true);
    cmdOptions->setEnabled(true);
    cmdExit->setCaption(QStringLiteral("E&xit"));
    lblProblem->setCaption(QString());
    txtAnswer->setText(QString());
    txtAnswer->setVisible(false);
    cmdErase->setEnabled(true);
    cmdErase->setVisible(false);
    cmdOK->setVisible(false);
    lblMessage->setCaption(CR + QStringLiteral("Game Over") + CR);
}

// ---------------------------------------------------------------- start

void frmMRace::Form_Load() {
    plat::Randomize();
    plat::Forms::get<optMRace>();
    Car_Wav = Full_Path(QStringLiteral("car.wav"));
    Uhoh_Wav = Full_Path(QStringLiteral("uhoh.wav"));
    Tada_Wav = Full_Path(QStringLiteral("tada.wav"));
    Start_Left = plat::RoundHalfEven(picCar[1]->Left());
    Rounds.Progress.fill(0);
    lblProblem->setCaption(QString());
    txtAnswer->setText(QString());
    Game_On = 0;
    CentreOnScreen();
    Show();
    for (int i = 1; i <= 4; ++i) Draw_Badge(i);
    Draw_Finish_Line(picTrack->canvas().ForeColor);
}

void frmMRace::Draw_Badge(int i) {
    const double w = plat::RoundHalfEven(picCar[1]->ScaleWidth());
    const double h = plat::RoundHalfEven(picCar[1]->ScaleHeight());
    plat::SurfaceCanvas& badge = picCar[i]->canvas();
    badge.ForeColor = plat::QBColor(0);
    badge.FillColor = plat::QBColor(12);
    badge.FillStyle = plat::FillSolid;
    badge.Circle(0.52 * w, 0.64 * h, 0.13 * w, badge.ForeColor, 0.6);
    badge.ForeColor = plat::QBColor(14);
    badge.DrawWidth = 2;
    const std::vector<QPointF>& strokes = digitStrokes[i];
    badge.CurrentX = strokes.front().x() * w;
    badge.CurrentY = strokes.front().y() * h;
    for (std::size_t k = 1; k < strokes.size(); ++k) badge.LineTo(strokes[k].x() * w, strokes[k].y() * h);
}

// The finish line, drawn for keeps on a cleared track.
void frmMRace::Draw_Finish_Line(const QColor& color) {
    plat::SurfaceCanvas& track = picTrack->canvas();
    picTrack->setAutoRedraw(true);
    track.Cls();
    track.Line(Line1[0]->X1(), Line1[0]->Y1(), Line1[0]->X2(), Line1[0]->Y2(), color, plat::LineKind::Box);
    picTrack->setAutoRedraw(false);
}
