#include "frmBall.h"

#include "Picture.h"
#include "Rnd.h"
#include "Routines.h"
#include "RuntimeError.h"
#include "Settings.h"
#include "Sound.h"
#include "frmInput.h"
#include "frmMenu.h"

#include <cmath>

namespace {

const QColor Sky = plat::QBColor(15);
const QColor FrameBlue = plat::QBColor(1);
const QColor OptionText = plat::QBColor(14);

const plat::Look InSky{.back = Sky};
const plat::Look BlueFrame{.back = FrameBlue};
const plat::Look GradeFrame{.fore = plat::QBColor(15), .back = FrameBlue, .bold = true};
// The word in large blue letters on white in a border, on one line.
const plat::Look WordBox{.fore = plat::RGB(0, 0, 255),
                         .back = plat::QBColor(15),
                         .font = QStringLiteral("Arial"),
                         .points = 18,
                         .bold = true,
                         .alignment = plat::AlignCenter,
                         .border = true,
                         .singleLine = true};

// Where the eleven balloons hang in the balloon picture (left, top), in three rows.
const double BalloonPlace[11][2] = {
    {240, 120}, {1440, 120}, {2640, 120}, {3840, 120},  // top row
    {840, 600}, {2040, 600}, {3240, 600},               // middle row
    {240, 1080}, {1440, 1080}, {2640, 1080}, {3840, 1080},  // bottom row
};
constexpr double BalloonSize = 615;

const char* const GradeCaptions[7] = {"Kindergarten", "Grade 1", "Grade 2", "Grade 3",
                                      "Grade 4",      "Grade 5", "Grade 6"};
const double GradePlace[7][2] = {{120, 240}, {120, 600}, {120, 960}, {1560, 240},
                                 {1560, 600}, {2760, 240}, {2760, 600}};

// A balloon colour: one of the bright colours 9 to 14 of the 16-colour palette.
QColor Balloon_Colour() { return plat::QBColor(static_cast<int>(plat::Rnd() * 6) + 9); }

}  // namespace

frmBall::frmBall() {
    Q_INIT_RESOURCE(words);
    setCaption(QStringLiteral("Balloon Man"));
    setClientSize(9240, 6615);
    setBackColor(plat::RGB(192, 192, 255));
    HelpContextID = 1;
    KeyPreview = true;

    picBack = plat::newControl<plat::PictureBox>(this, InSky, 120, 168, 4815, 5415);
    picBalloons = plat::newControl<plat::PictureBox>(picBack, InSky, 0, 0, 4812, 3372);
    picBalloons->setBorderStyle(0);
    Build_Balloons();

    Label1 = plat::newControl<plat::Label>(this, 5160, 0, 3975, 495, QStringLiteral("Word To Guess:"));
    Label1->setFont(QStringLiteral("Arial"), 20.25, true);
    Label1->setBackStyle(0);

    lblWord = plat::newControl<plat::Label>(this, WordBox, 5160, 480, 3975, 495);
    // A word of fifteen wide letters (WWWWWWWWWWWWWWW) still shows whole, in smaller letters.
    lblWord->setShrinkToFit(true);

    Build_Tiles();

    cmdOK = plat::newControl<plat::CommandButton>(this, 6360, 1080, 1575, 495, QStringLiteral("&New Word"));
    cmdOK->setFontBold(true);
    cmdOK->Click = [this] { cmdOK_Click(); };

    Build_Options();

    fraChoice = plat::newControl<plat::Frame>(this, BlueFrame, 1320, 5640, 2535, 855);
    cmdHelp = plat::newControl<plat::Button3D>(fraChoice, 120, 240, 1095, 495, QStringLiteral("&Help"));
    cmdHelp->Click = [this] { cmdHelp_Click(); };
    cmdExit = plat::newControl<plat::Button3D>(fraChoice, 1320, 240, 1095, 495, QStringLiteral("E&xit"));
    cmdExit->Click = [this] { cmdExit_Click(); };
}

// The clown, the eleven balloons with their strings, and a burst picture over each balloon.
void frmBall::Build_Balloons() {
    imgClown = plat::newControl<plat::Image>(picBalloons, 1080, 2040, 960, 1305);
    imgClown->Stretch = true;
    imgClown->setPicture(
        plat::LoadResourcePicture(QStringLiteral("clown.svg"), QSize(plat::toPixels(960), plat::toPixels(1305))));

    for (int i = 0; i <= 10; ++i) {
        linBall[i] = new plat::LineControl(picBalloons);
        auto* balloon =
            plat::newControl<plat::Shape>(picBalloons, BalloonPlace[i][0], BalloonPlace[i][1], BalloonSize, BalloonSize);
        balloon->setShape(plat::Shape::Circle);
        balloon->setFillStyle(plat::FillSolid);
        shpBall[i] = balloon;
    }
    const QImage burst =
        plat::LoadResourcePicture(QStringLiteral("burst.svg"), QSize(plat::toPixels(615), plat::toPixels(615)));
    for (int i = 0; i <= 10; ++i) {
        imgPop[i] = plat::newControl<plat::Image>(picBalloons, plat::Hidden, BalloonPlace[i][0], BalloonPlace[i][1], BalloonSize,
                                                  BalloonSize);
        imgPop[i]->Stretch = true;
        imgPop[i]->setPicture(burst);
    }
}

// The 28 letter tiles: A to Z, the apostrophe and the hyphen, seven to a row.
void frmBall::Build_Tiles() {
    for (int i = 0; i <= 27; ++i) {
        auto* tile = plat::newControl<plat::Label>(this, 5520 + 480 * (i % 7), 1800 + 480 * (i / 7), 375, 420,
                                                   BallGame::Tile_Caption(i));
        tile->setBackColor(plat::QBColor(15));
        tile->setForeColor(plat::RGB(255, 0, 0));
        tile->setBorderStyle(1);
        tile->setAlignment(plat::AlignCenter);
        tile->setFont(QStringLiteral("Arial"), 14.25, true);
        tile->Click = [this, i] { lblLetter_Click(i); };
        lblLetter[i] = tile;
    }
}

// Where the word comes from (typed or the computer's) and the grade of the computer's words.
void frmBall::Build_Options() {
    Frame1 = plat::newControl<plat::Frame>(this, BlueFrame, 5520, 3840, 3255, 1095);
    const char* const sources[2] = {"Enter Own Word", "Computer Chooses Word"};
    for (int i = 0; i < 2; ++i) {
        auto* option = plat::newControl<plat::OptionButton>(Frame1, 240, 240 + 360 * i, 2895, 375,
                                                            QString::fromLatin1(sources[i]));
        option->setBackColor(FrameBlue);
        option->setForeColor(OptionText);
        option->Click = [this, i] { optComp_Click(i); };
        optComp[i] = option;
    }

    Frame2 = plat::newControl<plat::Frame>(this, GradeFrame, 5160, 5040, 3975, 1455, QStringLiteral("Grade Level"));
    for (int i = 0; i <= 6; ++i) {
        const double width = i < 3 ? 1440 : 1155;
        auto* option = plat::newControl<plat::OptionButton>(Frame2, GradePlace[i][0], GradePlace[i][1], width, 375,
                                                            QString::fromLatin1(GradeCaptions[i]));
        option->setBackColor(FrameBlue);
        option->setForeColor(OptionText);
        option->setFontBold(false);
        option->Click = [this, i] { optGrade_Click(i); };
        optGrade[i] = option;
    }
}

void frmBall::Form_Load() {
    plat::Randomize();
    const double handX = imgClown->Left() + imgClown->Width();
    const double handY = imgClown->Top() + imgClown->Height() / 2;
    for (int i = 0; i <= 10; ++i) {
        plat::Shape* balloon = shpBall[i];
        linBall[i]->setPoints(balloon->Left() + balloon->Width() / 2, balloon->Top() + balloon->Height() / 2, handX,
                              handY);
        balloon->setFillColor(Balloon_Colour());
        imgPop[i]->Move(balloon->Left(), balloon->Top(), balloon->Width(), balloon->Height());
    }
    Ding_Wav = Full_Path(QStringLiteral("ding.wav"));
    Highbing_Wav = Full_Path(QStringLiteral("highbing.wav"));
    Warbsht_Wav = Full_Path(QStringLiteral("warbsht.wav"));
    Whizpop_Wav = Full_Path(QStringLiteral("whizpop.wav"));

    optComp[Ball_Source]->setValue(true);
    optGrade[Ball_Grade]->setValue(true);
    if (Ball_Source == 0) Frame2->setVisible(false);
    CentreOnScreen();

    try {
        Spell_File.open(Full_Path(QStringLiteral("spell.bil")));
    } catch (const plat::RuntimeError& error) {
        Refuse_Content_File(*this, error, QStringLiteral("Balloon Man"));
        return;
    }
    Show_Word(QString());
}

void frmBall::cmdOK_Click() {
    cmdOK->setVisible(false);
    Start_Word();
}

void frmBall::Start_Word() {
    Frame1->setEnabled(false);
    Frame2->setEnabled(false);
    cmdExit->setCaption(QStringLiteral("&Stop"));
    for (auto& [index, tile] : lblLetter) tile->setVisible(true);
    lblWord->setVisible(false);

    if (Ball_Source == 0) {
        plat::Forms::get<frmInput>().ShowModal();
        optComp[Ball_Source]->setValue(true);
    }
    Ball_Word = BallGame::Word_To_Play(Ball_Word, Ball_Source, Ball_Grade, Spell_File);

    Game.Start_Word(Ball_Word);
    for (int i = 0; i <= 10; ++i) {
        shpBall[i]->setVisible(false);
        linBall[i]->setVisible(false);
        imgPop[i]->setVisible(false);
    }
    picBalloons->setTop(0);
    for (int k = 1; k <= Game.Balloon_Count; ++k) {
        const int balloon = Game.Balloon_Order[k];
        shpBall[balloon]->setFillColor(Balloon_Colour());
        shpBall[balloon]->setVisible(true);
        linBall[balloon]->setVisible(true);
    }
    Show_Word(QString(Game.Word_Len, QLatin1Char('*')));
    lblWord->setVisible(true);
    lblWord->Refresh();
    Drop_Step = BallGame::Drop_Step_For(picBack->Height(), picBalloons->Height(), Game.Balloon_Count);
}

void frmBall::lblLetter_Click(int index) {
    const BallGame::Guess guess = Game.Guess_Letter(index);
    if (guess == BallGame::Guess::Ignored) return;
    lblLetter[index]->setVisible(false);
    Play_Sound(Ding_Wav, SoundWait);

    if (guess == BallGame::Guess::Miss) {
        Play_Sound(Warbsht_Wav, SoundBackground);
        Pop_Balloon();
    } else if (guess == BallGame::Guess::Lost) {
        Lose_Word();
    } else {
        Reveal_Letter(index);
        if (guess == BallGame::Guess::Won) Win_Word();
    }
}

// Shows the letter in every place it stands, one place at a time with its sound.
void frmBall::Reveal_Letter(int tile) {
    QString shown = lblWord->Caption();
    for (int place : Game.Places_Of(tile)) {
        shown[place] = Ball_Word.at(place);
        Show_Word(shown);
        lblWord->Refresh();
        Play_Sound(Highbing_Wav, SoundWait);
    }
}

void frmBall::Pop_Balloon() {
    const int balloon = Game.Popped();
    shpBall[balloon]->setVisible(false);
    // The burst shows over whatever else lies where the balloon was.
    imgPop[balloon]->ZOrder();
    imgPop[balloon]->setVisible(true);
    Play_Sound(Whizpop_Wav, SoundWait);
    Wait_Time(0.5f);
    imgPop[balloon]->setVisible(false);
    linBall[balloon]->setVisible(false);
    picBalloons->setTop(picBalloons->Top() + Drop_Step);
}

void frmBall::Lose_Word() {
    Pop_Balloon();
    Play_Sound(Full_Path(QStringLiteral("Ballbad.wav")), SoundWait);
    Show_Word(Ball_Word);
    lblWord->Refresh();
    cmdExit_Click();
}

void frmBall::Win_Word() {
    Play_Sound(Full_Path(QStringLiteral("Ballgood.wav")), SoundBackground);
    Rise_Out_Of_Sight();
    cmdExit_Click();
}

// The balloons carry the clown up by T + H + 1 twips, until the picture is just above the
// sky. The moves are made a pixel at a time and paced to take about two seconds, so the
// child sees the clown float away while the happy tune plays.
void frmBall::Rise_Out_Of_Sight() {
    const int top = static_cast<int>(std::lround(picBalloons->Top()));
    const int height = static_cast<int>(std::lround(picBalloons->Height()));
    int remaining = top + height + 1;
    const int steps = (remaining + plat::TwipsPerPixel - 1) / plat::TwipsPerPixel;
    const float pause = steps > 0 ? 2.0f / static_cast<float>(steps) : 0.0f;
    double place = top;
    while (remaining > 0) {
        const int move = std::min(remaining, plat::TwipsPerPixel);
        remaining -= move;
        place -= move;
        picBalloons->setTop(place);
        Wait_Time(pause);
    }
}

void frmBall::cmdExit_Click() {
    if (Game.Game_On == 1) {
        Show_Word(Ball_Word);
        lblWord->Refresh();
        Frame1->setEnabled(true);
        Frame2->setEnabled(true);
        Game.End_Word();
        cmdOK->setVisible(true);
        cmdExit->setCaption(QStringLiteral("E&xit"));
        cmdOK->SetFocus();
        return;
    }
    Spell_File.close();
    Unload();
    plat::Forms::get<frmMenu>().Show();
}

void frmBall::closeBoxPressed() {
    if (Game.Game_On == 1) cmdExit_Click();
    cmdExit_Click();
}

void frmBall::cmdHelp_Click() { Show_Help(HelpContextID); }

void frmBall::Form_KeyPress(int& keyAscii) {
    const int tile = BallGame::Tile_For_Key(keyAscii);
    if (tile < 0) {
        plat::Sound::beep();
        keyAscii = 0;
        return;
    }
    lblLetter_Click(tile);
}

void frmBall::optComp_Click(int index) {
    Ball_Source = index;
    Frame2->setVisible(index == 1);
}

void frmBall::optGrade_Click(int index) { Ball_Grade = index; }

void frmBall::Show_Word(const QString& text) { lblWord->setCaption(text); }
