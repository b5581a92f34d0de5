#include "frmConc.h"

#include "Routines.h"
#include "Settings.h"

namespace {

// The message wraps onto two lines where it needs to.
const plat::Look MessageBox = Card_Label_Look({.fore = plat::QBColor(1),
                                               .back = plat::QBColor(15),
                                               .points = 12,
                                               .alignment = plat::AlignCenter,
                                               .border = true});

}  // namespace

frmConc::frmConc()
    : CardWindow(Concentration, QStringLiteral("Concentration"), {Suit::Spade, Suit::Diamond, Suit::Club, Suit::Heart},
                 {{4020, 4140, 2400, 1095}, Buttons::InRow, {6600, 4140, 3240, 1095}, Buttons::InRow}) {
    setClientSize(9960, 5775);

    shpBack[0] = plat::newControl<plat::Shape>(this, plat::Hidden, ConcGame::Template_Left, ConcGame::Template_Top, 735,
                                               ConcGame::Card_Height);

    for (int slot = 1; slot <= 2; ++slot) {
        const CardPlace card = New_Card_Place(this, ConcGame::Template_Left, ConcGame::Template_Top, 735,
                                              ConcGame::Card_Height, 360, 0.35 * ConcGame::Card_Height, 12);
        shpCard[slot] = card.shape;
        imgCard[slot] = card.picture;
        lblCard[slot] = card.label;
    }

    const char* counts[3] = {"", "Matches", "Guesses"};
    for (int i = 1; i <= 2; ++i) {
        const double top = 4200 + 420 * (i - 1);
        lblP[i] = plat::newControl<plat::Label>(this, Name_Label, 120, top, 1215, 375, QString::fromLatin1(counts[i]));
        lblMatch[i] = plat::newControl<plat::Label>(this, Count_Box, 1335, top, 960, 375);
    }

    // Wide enough for "Pick Another Card" on one line in Arial Bold 12 (about 140 pixels).
    lblMessage = plat::newControl<plat::Label>(this, MessageBox, 120, 5040, 2175, 615);

    Frame1 = plat::newControl<plat::Frame>(this, Grey_Frame, 2400, 4140, 1455, 1095, QStringLiteral("Match Type"));
    const char* types[2] = {"Value", "Suit"};
    for (int index = 0; index <= 1; ++index) {
        auto* option = plat::newControl<plat::OptionButton>(Frame1, 240, 300 + 360 * index, 1095, 315, QString::fromLatin1(types[index]));
        option->Click = [this, index] { optType_Click(index); };
        optType[index] = option;
    }
}

CardWindow::CardPlace frmConc::Face_Slot(int slot) const { return {shpCard.at(slot), imgCard.at(slot), lblCard.at(slot)}; }

void frmConc::Form_Load() {
    Load_Shell();
    Conwin_Wav = Full_Path(QStringLiteral("conwin.wav"));
    Boing_Wav = Full_Path(QStringLiteral("boing.wav"));
    Tada_Wav = Full_Path(QStringLiteral("tada.wav"));
    // A match type the options do not offer is taken as matching by value.
    optType[Conc_Match_Type == ConcGame::By_Suit ? ConcGame::By_Suit : ConcGame::By_Value]->setValue(true);
    CentreOnScreen();
    Build_Board();
}

void frmConc::optType_Click(int index) { Conc_Match_Type = index; }

// 13 cards side by side fill the window's width with equal margins; 4 rows touch. The width
// is the inner width, which is known before the window is first shown (its frame is not), so
// the margins are equal on every window system.
void frmConc::Build_Board() {
    Game.Build_Board(static_cast<int>(ScaleWidth()));
    const double width = Game.Card_Width();
    const double height = ConcGame::Card_Height;
    shpBack[0]->setWidth(width);
    for (int place = 1; place <= 52; ++place) {
        auto* card = plat::newControl<plat::Shape>(this, plat::Hidden, Game.Board_Left(place), Game.Board_Top(place), width, height);
        card->setShape(plat::Shape::RoundedRectangle);
        card->setFillStyle(plat::FillSolid);
        card->setBorderColor(plat::QBColor(0));
        shpBack[place] = card;
    }
    for (int slot = 1; slot <= 2; ++slot) {
        const CardPlace face = Face_Slot(slot);
        face.shape->setWidth(width);
        face.shape->setHeight(height);
        face.picture->setWidth(width * 0.5);
        face.picture->setHeight(height * 0.35);
        face.label->setWidth(width - 60);
        // The face slots lie over the board's cards.
        for (plat::Control* control : {static_cast<plat::Control*>(face.shape), static_cast<plat::Control*>(face.picture),
                                       static_cast<plat::Control*>(face.label)})
            control->ZOrder();
    }
}

// ---------------------------------------------------------------- the game

void frmConc::Start_Game() {
    optType[0]->setEnabled(false);
    optType[1]->setEnabled(false);
    Hide_Place(Face_Slot(1));
    Hide_Place(Face_Slot(2));
    Game.Deal();
    shpBack[0]->setFillColor(Game.Back_Colour);
    for (int place = 1; place <= 52; ++place) {
        shpBack[place]->setFillColor(Game.Back_Colour);
        shpBack[place]->setVisible(true);
    }
    Show_Count(1, 0);
    Show_Count(2, 0);
    lblMessage->setCaption(QStringLiteral("Pick a Card"));
}

void frmConc::Stop_Game() {
    lblMessage->setCaption(QStringLiteral("Game Over"));
    optType[0]->setEnabled(true);
    optType[1]->setEnabled(true);
}

void frmConc::Form_MouseDown(int, int, double x, double y) {
    const int place = Game.Hit_Test(x, y);
    if (place == 0 || Game_On != 1 || Game.Known[static_cast<std::size_t>(place)] == 1) return;
    const int slot = Game.Turn_Card(place);
    Show_Count(2, Game.Guesses);
    Show_Card(place, slot);
    if (slot == 1) {
        lblMessage->setCaption(QStringLiteral("Pick Another Card"));
        return;
    }
    Second_Card();
}

void frmConc::Second_Card() {
    if (!Game.Is_Match(Conc_Match_Type)) {
        Play_Sound(Boing_Wav, SoundBackground);
        Wait_Time(1.0f);
        Game.Settle_Pair(Conc_Match_Type);
        Turn_Back();
        lblMessage->setCaption(QStringLiteral("Pick a Card"));
        return;
    }
    Play_Sound(Conwin_Wav, SoundBackground);
    Wait_Time(1.0f);
    const ConcGame::Outcome outcome = Game.Settle_Pair(Conc_Match_Type);
    Remove_Pair();
    Show_Count(1, Game.Matches);
    // The board is empty, or (matching by suit) what is left can never pair.
    if (outcome == ConcGame::Outcome::LastMatch) {
        cmdExit_Click();
        Play_Sound(Tada_Wav, SoundWait);
        return;
    }
    lblMessage->setCaption(QStringLiteral("Pick A Card"));
}

void frmConc::Show_Card(int pos, int slot) {
    const CardPlace face = Face_Slot(slot);
    const auto at = static_cast<std::size_t>(pos);
    Move_Card_Place(face, shpBack[pos]->Left(), shpBack[pos]->Top());
    Show_Face(face, rankText(Game.Place_Value[at]), Game.Place_Suit[at]);
    shpBack[pos]->setVisible(false);
}

void frmConc::Remove_Pair() {
    Hide_Place(Face_Slot(1));
    Hide_Place(Face_Slot(2));
}

void frmConc::Turn_Back() {
    Remove_Pair();
    shpBack[Game.Pick[1]]->setVisible(true);
    shpBack[Game.Pick[2]]->setVisible(true);
}

void frmConc::Show_Count(int index, qint64 value) {
    lblMatch[index]->setCaption(QString::number(value));
    lblMatch[index]->Refresh();
}
