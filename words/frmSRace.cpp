#include "frmSRace.h"

#include "Format.h"
#include "MsgBox.h"
#include "Picture.h"
#include "Rnd.h"
#include "Routines.h"
#include "Settings.h"
#include "Sound.h"
#include "frmMenu.h"
#include "frmResults.h"
#include "optSRace.h"

#include <QPointF>
#include <vector>

namespace {

const QString CR = QStringLiteral("\r");

// The right-hand column the word boxes keep to: the names panel's width.
constexpr double WordColumnLeft = 5280;
constexpr double WordColumnRight = 5280 + 3615;

// The player's number on the rocket's porthole badge, as strokes through points given as
// fractions of the rocket picture's width and height.
const std::vector<QPointF> digitStrokes[5] = {
    {},
    {{0.48, 0.20}, {0.48, 0.30}},
    {{0.45, 0.20}, {0.52, 0.20}, {0.52, 0.25}, {0.45, 0.25}, {0.45, 0.30}, {0.52, 0.30}},
    {{0.45, 0.20}, {0.52, 0.20}, {0.52, 0.25}, {0.45, 0.25}, {0.52, 0.25}, {0.52, 0.30}, {0.45, 0.30}},
    {{0.45, 0.20}, {0.45, 0.25}, {0.52, 0.25}, {0.52, 0.20}, {0.52, 0.30}},
};

// The word boxes: one line of large letters in the colour given, on white in a border.
plat::Look wordBox(const QColor& fore, int alignment) {
    return {.fore = fore,
            .back = plat::QBColor(15),
            .font = QStringLiteral("Arial"),
            .points = 16.5,
            .alignment = alignment,
            .border = true,
            .singleLine = true};
}

const QColor WindowColour = plat::RGB(255, 128, 128);
const plat::Look OnWindow{.back = WindowColour};
const plat::Look NightSky{.back = plat::QBColor(0)};
const plat::Look HiddenInSky{.back = plat::QBColor(0), .hidden = true};
// The game's name in large yellow letters on the blue of its sign.
const plat::Look Title{.fore = plat::QBColor(14),
                       .back = plat::QBColor(1),
                       .font = QStringLiteral("Arial"),
                       .points = 20.25,
                       .bold = true,
                       .alignment = plat::AlignCenter};
const plat::Look Message{.fore = plat::QBColor(1),
                         .back = plat::QBColor(15),
                         .font = QStringLiteral("Arial"),
                         .points = 14.25,
                         .alignment = plat::AlignCenter,
                         .border = true};
const plat::Look Names{.fore = plat::QBColor(14),
                       .back = plat::QBColor(12),
                       .font = QStringLiteral("MS Sans Serif"),
                       .points = 13.5,
                       .alignment = plat::AlignCenter,
                       .border = true};

}  // namespace

frmSRace::frmSRace() {
    Q_INIT_RESOURCE(words);
    setCaption(QStringLiteral("Space Race"));
    setClientSize(9000, 6750);
    setBackColor(WindowColour);
    HelpContextID = 2;
    KeyPreview = true;

    picSky = plat::newControl<plat::PictureBox>(this, NightSky, 0, 0, 5175, 6735);
    const QImage rocket =
        plat::LoadResourcePicture(QStringLiteral("rocket.svg"), QSize(plat::toPixels(975), plat::toPixels(2175)));
    const QImage moon =
        plat::LoadResourcePicture(QStringLiteral("moon.svg"), QSize(plat::toPixels(975), plat::toPixels(735)));
    const double lefts[5] = {0, 240, 1440, 2640, 3840};
    for (int i = 1; i <= 4; ++i) {
        auto* rocketBox = plat::newControl<plat::PictureBox>(picSky, NightSky, lefts[i], 5400, 975, 2175);
        rocketBox->setBorderStyle(0);
        rocketBox->setPicture(rocket);
        // The badge drawn at load stays through every hide, show and move.
        rocketBox->setAutoRedraw(true);
        picRocket[i] = rocketBox;

        auto* moonBox = plat::newControl<plat::PictureBox>(picSky, HiddenInSky, lefts[i], 0, 975, 735);
        moonBox->setBorderStyle(0);
        moonBox->setPicture(moon);
        picMoon[i] = moonBox;
    }

    Shape1 = plat::newControl<plat::Shape>(this, 5760, 120, 2772, 732);
    Shape1->setShape(plat::Shape::RoundedRectangle);
    Shape1->setFillStyle(plat::FillSolid);
    Shape1->setFillColor(plat::QBColor(1));
    Shape1->setBorderColor(plat::QBColor(14));
    Shape1->setBorderWidth(2);

    lblTitle = plat::newControl<plat::Label>(this, Title, 5880, 240, 2532, 492, QStringLiteral("Scrambler"));

    lblWord = plat::newControl<plat::Label>(this, wordBox(plat::QBColor(1), plat::AlignCenter), 6960, 960, 1215, 435);
    lblFlash = plat::newControl<plat::Label>(this, wordBox(plat::QBColor(0), plat::AlignCenter), 6960, 1560, 1215, 435);
    // A long word's box moves left to stay inside the column of the names panel, and a word
    // wider than the column is drawn in smaller letters, so every word shows whole.
    for (plat::Label* box : {lblWord, lblFlash}) {
        box->setAutoSize(true);
        box->setAutoSizeBounds(WordColumnLeft, WordColumnRight);
        box->setShrinkToFit(true);
    }
    lblAnswer = plat::newControl<plat::Label>(this, wordBox(plat::QBColor(0), plat::AlignLeft), 6960, 1560, 150, 435);
    lblAnswer->setShrinkToFit(true);

    lblMessage = plat::newControl<plat::Label>(this, Message, 5760, 2280, 2772, 1452);
    // A long name stands on its own line in smaller letters, no smaller than a name's least,
    // so the turn button never covers a line of the message.
    lblMessage->setShrinkToFit(true, Least_Name_Points);

    cmdOK = plat::newControl<plat::CommandButton>(this, plat::Hidden, 6360, 3240, 1695, 375, QStringLiteral("Next &Player"));
    cmdOK->Click = [this] { cmdOK_Click(); };

    lblNames = plat::newControl<plat::Label>(this, Names, WordColumnLeft, 4080, WordColumnRight - WordColumnLeft, 1095);
    lblNames->setShrinkToFit(true, Least_Name_Points);

    fraChoice = plat::newControl<plat::Frame>(this, OnWindow, 5760, 5280, 2772, 1452);
    cmdNew = plat::newControl<plat::Button3D>(fraChoice, 120, 240, 1092, 492, QStringLiteral("&New Game"));
    cmdNew->Click = [this] { cmdNew_Click(); };
    cmdOptions = plat::newControl<plat::Button3D>(fraChoice, 1560, 240, 1092, 492, QStringLiteral("&Options"));
    cmdOptions->Click = [this] { cmdOptions_Click(); };
    cmdHelp = plat::newControl<plat::Button3D>(fraChoice, 120, 840, 1092, 492, QStringLiteral("&Help"));
    cmdHelp->Click = [this] { cmdHelp_Click(); };
    cmdExit = plat::newControl<plat::Button3D>(fraChoice, 1560, 840, 1092, 492, QStringLiteral("E&xit"));
    cmdExit->Click = [this] { cmdExit_Click(); };
}

// ---------------------------------------------------------------- start

void frmSRace::Form_Load() {
    plat::Randomize();
    plat::Forms::get<optSRace>();
    Ding_Wav = Full_Path(QStringLiteral("ding.wav"));
    Rocket_Wav = Full_Path(QStringLiteral("rocket.wav"));
    Uhoh_Wav = Full_Path(QStringLiteral("uhoh.wav"));
    Tada_Wav = Full_Path(QStringLiteral("tada.wav"));
    lblTitle->setCaption(SRace_Game == srace::Flasher ? QStringLiteral("Flasher") : QStringLiteral("Scrambler"));
    Start_Top = plat::RoundHalfEven(picRocket[1]->Top());
    Rounds.Progress.fill(0);
    setCaption(QStringLiteral("Space Race, List Name: ") + SRace_List);
    Show_Word(lblWord, QString());
    Show_Word(lblFlash, QString());
    Show_Word(lblAnswer, QString());
    CentreOnScreen();
    Show();
    const double w = plat::RoundHalfEven(picRocket[1]->ScaleWidth());
    const double h = plat::RoundHalfEven(picRocket[1]->ScaleHeight());
    for (int i = 1; i <= 4; ++i) Draw_Badge(i, w, h);
}

// A yellow porthole on the rocket with the player's number in red strokes.
void frmSRace::Draw_Badge(int i, double w, double h) {
    picRocket[i]->Refresh();
    plat::SurfaceCanvas& badge = picRocket[i]->canvas();
    badge.ForeColor = plat::QBColor(0);
    badge.FillColor = plat::RGB(255, 255, 0);
    badge.FillStyle = plat::FillSolid;
    badge.Circle(0.48 * w, 0.25 * h, 0.075 * h, plat::QBColor(0), 1.2);
    badge.ForeColor = plat::RGB(255, 0, 0);
    badge.DrawWidth = 2;
    const std::vector<QPointF>& strokes = digitStrokes[i];
    badge.CurrentX = strokes.front().x() * w;
    badge.CurrentY = strokes.front().y() * h;
    for (std::size_t k = 1; k < strokes.size(); ++k) badge.LineTo(strokes[k].x() * w, strokes[k].y() * h);
}

// ---------------------------------------------------------------- the race

void frmSRace::cmdNew_Click() {
    if (SRace_Count == 0) {
        plat::MsgBox(QStringLiteral("No words in spelling list.") + CR + CR + QStringLiteral("Choose 'Options' to Enter/Load list."),
                     plat::mb::Exclamation, QStringLiteral("New Game"));
        return;
    }
    Game_On = 1;
    const bool flasher = SRace_Game == srace::Flasher;
    lblTitle->setCaption(flasher ? QStringLiteral("Flasher") : QStringLiteral("Scrambler"));
    lblAnswer->setVisible(!flasher);
    lblFlash->setVisible(flasher);
    lblTitle->Refresh();
    cmdNew->setEnabled(false);
    cmdOptions->setEnabled(false);
    cmdExit->setCaption(QStringLiteral("&Stop"));
    lblNames->setCaption(QString());
    for (int i = 1; i <= 4; ++i) {
        picRocket[i]->setVisible(false);
        picMoon[i]->setVisible(false);
    }
    QStringList names;
    for (int p = 1; p <= SRace_Players; ++p) {
        names << plat::Format(p, QStringLiteral("#")) + QLatin1Char('-') + SRace_Name[p] + QStringLiteral("  ");
        picRocket[p]->setTop(Start_Top);
        picRocket[p]->setVisible(true);
    }
    // The word orders, one shuffle a player in player order.
    Rounds.start(SRace_Players, SRace_Count);
    // Two names to a line; one to a line where long names read better so.
    lblNames->setCaption(lblNames->mostLegible(names, QString(), {2, 1}));
    lblNames->Refresh();
    Start_Turn();
}

void frmSRace::Start_Turn() {
    Show_Word(lblWord, QString());
    const int player = Rounds.Cur_Player;
    Word_Turn = srace::Turn(SRace_Word[Rounds.wordNumber()], SRace_Game);
    const QString playerLine = QStringLiteral("Player") + plat::Str(player) + QStringLiteral(":") + CR + SRace_Name[player];
    if (SRace_Game == srace::Flasher) {
        Show_Word(lblFlash, QString());
        lblMessage->setCaption(playerLine);
        lblMessage->Refresh();
        OK_Mode = 0;
        cmdOK->setCaption(QStringLiteral("&Flash Word"));
        cmdOK->setVisible(true);
        cmdOK->SetFocus();
        activateWindow();
        return;
    }
    Show_Word(lblAnswer, QString());
    Typing_On = 1;
    lblMessage->setCaption(playerLine + CR + QStringLiteral("Unscramble Word"));
    lblMessage->Refresh();
    Show_Word(lblWord, srace::scramble(Word_Turn.Cur_Word));
    lblAnswer->Move(lblWord->Left(), lblAnswer->Top(), lblWord->Width(), lblAnswer->Height());
    // The window takes the keyboard itself: the letters reach Form_KeyPress, and a dropped
    // Enter or Space can press no button.
    SetFocus();
}

void frmSRace::cmdOK_Click() {
    if (OK_Mode == 1) {
        cmdOK->setVisible(false);
        Next_Player();
        return;
    }
    if (!Word_Turn.flash()) return;
    if (Word_Turn.lastFlash()) cmdOK->setVisible(false);
    Show_Word(lblWord, Word_Turn.Cur_Word);
    lblWord->Refresh();
    Wait_Time((SRace_Speed + 1) / 10.0f);
    Show_Word(lblWord, QString());
    lblWord->Refresh();
    Show_Word(lblFlash, QString(Word_Turn.Word_Len, QLatin1Char('*')));
    lblFlash->Refresh();
    Typing_On = 1;
    // As in Scrambler, the keys go to the window: Enter or Space typed by mistake never
    // flashes the word again.
    SetFocus();
}

void frmSRace::Show_Typed() {
    if (SRace_Game == srace::Flasher) {
        Show_Word(lblFlash, Word_Turn.starred());
        lblFlash->Refresh();
    } else {
        Show_Word(lblAnswer, Word_Turn.typed());
        lblAnswer->Refresh();
    }
}

// A word box shows its word in a border on white; with no word it draws nothing, where an
// empty box would stand as a sliver of white.
void frmSRace::Show_Word(plat::Label* box, const QString& word) {
    const int shown = word.isEmpty() ? 0 : 1;
    box->setBackStyle(shown);
    box->setBorderStyle(shown);
    box->setCaption(word);
}

void frmSRace::Form_KeyPress(int& keyAscii) {
    if (Typing_On == 0) return;
    const srace::Turn::Key outcome = Word_Turn.key(keyAscii);
    keyAscii = 0;
    switch (outcome) {
    case srace::Turn::Key::Dropped:
        return;
    case srace::Turn::Key::Right:
    case srace::Turn::Key::Done:
        Show_Typed();
        Play_Sound(Ding_Wav, SoundBackground);
        if (outcome == srace::Turn::Key::Done) Word_Done();
        return;
    case srace::Turn::Key::Miss:
        Play_Sound(Uhoh_Wav, SoundWait);
        return;
    case srace::Turn::Key::MissFree:
    case srace::Turn::Key::FreeDone:
        Play_Sound(Uhoh_Wav, SoundWait);
        Show_Typed();
        if (outcome == srace::Turn::Key::FreeDone) Word_Done();
        return;
    case srace::Turn::Key::Failed:
        Play_Sound(Uhoh_Wav, SoundWait);
        Word_Failed();
        return;
    }
}

void frmSRace::Word_Done() {
    Typing_On = 0;
    Rounds.score(Word_Turn.points());
    lblMessage->setCaption(CR + QStringLiteral("Good!"));
    lblMessage->Refresh();
    Show_Word(lblWord, Word_Turn.Cur_Word);
    lblWord->Refresh();
    Move_Rocket(Rounds.Cur_Player);
    Wait_Time(1.0f);
    Next_Player();
}

void frmSRace::Word_Failed() {
    Typing_On = 0;
    lblMessage->setCaption(CR + QStringLiteral("Sorry ..."));
    lblMessage->Refresh();
    Show_Word(lblWord, Word_Turn.Cur_Word);
    Show_Word(SRace_Game == srace::Flasher ? lblFlash : lblAnswer, Word_Turn.Cur_Word);
    cmdOK->setCaption(QStringLiteral("Next &Player"));
    cmdOK->setVisible(true);
    cmdOK->SetFocus();
    OK_Mode = 1;
}

void frmSRace::Move_Rocket(int player) {
    const int points = Rounds.Progress[player];
    plat::PictureBox* rocket = picRocket[player];
    const int oldTop = plat::RoundHalfEven(rocket->Top());
    const int moonHeight = plat::RoundHalfEven(picMoon[1]->Height());
    const int newTop = srace::rocketTarget(Start_Top, moonHeight, points);
    Play_Sound(Rocket_Wav, SoundBackground);
    for (int y : srace::rocketSteps(oldTop, newTop)) {
        rocket->setTop(y);
        Wait_Time(0.1f);
    }
    if (points >= srace::MoonPoints) {
        Play_Sound(Tada_Wav, SoundWait);
        picMoon[player]->setVisible(true);
        picMoon[player]->Refresh();
    }
}

void frmSRace::Next_Player() {
    if (Rounds.nextPlayer() || !Rounds.anyReached()) {
        Start_Turn();
        return;
    }
    // The round is over and someone has reached the moon: everyone who did is listed.
    Wait_Time(1.0f);
    Show_Results(QStringLiteral("Space Race Results"), QStringLiteral("The game is over."),
                 QStringLiteral("These player(s) reached the moon:"), 4, Rounds.Reached.data(), SRace_Name.data(),
                 HelpContextID);
    cmdExit_Click();
}

// ---------------------------------------------------------------- buttons

void frmSRace::cmdOptions_Click() {
    SRace_Leaving = 0;
    plat::Forms::get<optSRace>().ShowModal();
    setCaption(QStringLiteral("Space Race, List Name: ") + SRace_List);
}

void frmSRace::cmdHelp_Click() {
    Show_Help(HelpContextID);
    if (Typing_On == 1) SetFocus();
}

void frmSRace::cmdExit_Click() {
    if (Game_On == 1) {
        Game_On = 0;
        Typing_On = 0;
        cmdNew->setEnabled(true);
        cmdOptions->setEnabled(true);
        cmdExit->setCaption(QStringLiteral("E&xit"));
        Show_Word(lblWord, QString());
        Show_Word(lblFlash, QString());
        Show_Word(lblAnswer, QString());
        cmdOK->setVisible(false);
        lblMessage->setCaption(CR + QStringLiteral("Game Over") + CR);
        cmdNew->SetFocus();
        return;
    }
    SRace_Leaving = 1;
    if (SRace_Count != 0 && SRace_Saved == 0) {
        const QString question = QStringLiteral("Current List: ") + SRace_List + CR + CR + QStringLiteral("List has not been saved.") +
                                 CR + CR + QStringLiteral("Do you still want to leave Space Race?");
        if (plat::MsgBox(question, plat::mb::YesNo | plat::mb::DefaultButton2 | plat::mb::Question, QStringLiteral("Space Race")) ==
            plat::mb::No)
            return;
    }
    Unload();
    plat::Forms::unload<optSRace>();
    plat::Forms::get<frmMenu>().Show();
}

void frmSRace::closeBoxPressed() {
    if (Game_On == 1) cmdExit_Click();
    cmdExit_Click();
}
