#include "frmWar.h"

#include "Routines.h"

namespace {

const QString Prompt = QStringLiteral("Click\r\nTop Pile");

constexpr int You = WarGame::You;
constexpr int Computer = WarGame::Computer;

const plat::Look GameName{.fore = plat::QBColor(14),
                          .font = QStringLiteral("Comic Sans MS"),
                          .points = 28,
                          .bold = true,
                          .alignment = plat::AlignCenter,
                          .transparent = true,
                          .singleLine = true};

}  // namespace

frmWar::frmWar()
    : CardWindow(War, QStringLiteral("War"), {Suit::Heart, Suit::Club, Suit::Diamond, Suit::Spade},
                 {{6960, 3060, 2640, 1335}, Buttons::InColumn, {6960, 4560, 2640, 2175}, Buttons::InColumn}) {
    setClientSize(9720, 6855);

    for (int place = 0; place <= 11; ++place) {
        const CardPlace card = New_Card_Place(this, WarGame::Place_Left(place), WarGame::Place_Top(place),
                                              WarGame::Card_Width, WarGame::Card_Height, 555, 555, 20);
        shpBack[place] = card.shape;
        imgCard[place] = card.picture;
        lblCard[place] = card.label;
    }

    Line1 = new plat::LineControl(this);
    Line1->setBorderColor(plat::QBColor(15));
    Line1->setBorderWidth(2);
    Line1->setPoints(6780, 0, 6780, 6855);

    lblGame = plat::newControl<plat::Label>(this, GameName, 6960, 120, 2640, 735, QStringLiteral("War"));

    const char* players[3] = {"", "You", "Computer"};
    for (int p = You; p <= Computer; ++p) {
        const double top = 1020 + 480 * (p - 1);
        lblP[p] =
            plat::newControl<plat::Label>(this, Name_Label, 6960, top, 1440, 375, QString::fromLatin1(players[p]));
        lblMatch[p] = plat::newControl<plat::Label>(this, Count_Box, 8520, top, 855, 375);
    }

    lblMessage = plat::newControl<plat::Label>(this, Message_Box, 6960, 2040, 2640, 855);
}

CardWindow::CardPlace frmWar::Place(int place) const {
    return {shpBack.at(place), imgCard.at(place), lblCard.at(place)};
}

void frmWar::Form_Load() {
    Load_Shell();
    Conwin_Wav = Full_Path(QStringLiteral("conwin.wav"));
    Wow_Wav = Full_Path(QStringLiteral("wow.wav"));
    Boing_Wav = Full_Path(QStringLiteral("boing.wav"));
    Tada_Wav = Full_Path(QStringLiteral("tada.wav"));
    Ding_Wav = Full_Path(QStringLiteral("ding.wav"));
    Chimes_Wav = Full_Path(QStringLiteral("chimes.wav"));
    CentreOnScreen();
}

// ---------------------------------------------------------------- the game

void frmWar::Start_Game() {
    Game.Deal();
    for (auto& [place, shape] : shpBack) shape->setFillColor(Game.Back_Colour);
    Show_Places();
    Show_Counts();
    lblMessage->setCaption(Prompt);
}

void frmWar::Stop_Game() { lblMessage->setCaption(QStringLiteral("Game Over")); }

void frmWar::Form_MouseDown(int, int, double x, double y) {
    if (Game_On != 1 || !WarGame::On_Own_Pile(x, y)) return;
    Turn_Up(You);
    lblMessage->setCaption(QString());
    lblMessage->Refresh();
    Wait_Time(0.25f);
    Turn_Up(Computer);
    Wait_Time(1.0f);

    const WarGame::Decision decision = Game.decide();
    if (decision.winner == You) {
        Play_Sound(decision.conwin ? Conwin_Wav : Wow_Wav, SoundBackground);
        Wait_Time(0.5f);
    } else if (decision.winner == Computer) {
        Play_Sound(Boing_Wav, SoundBackground);
        Wait_Time(0.5f);
    } else {
        Play_Sound(Chimes_Wav, SoundBackground);
    }
    const int winner = Game.settle();
    Show_Places();
    Show_Counts();
    if (winner != 0) {
        Game_Over();
        return;
    }
    lblMessage->setCaption(Prompt);
}

void frmWar::Turn_Up(int p) {
    Play_Sound(Ding_Wav, SoundBackground);
    Game.turnUp(p);
    Show_Places();
}

void frmWar::Game_Over() {
    Play_Sound(Tada_Wav, SoundWait);
    cmdExit_Click();
}

void frmWar::Show_Places() {
    for (int place = 0; place <= 11; ++place) {
        const CardPlace card = Place(place);
        switch (Game.Places[static_cast<std::size_t>(place)]) {
        case PlaceLook::Empty: Hide_Place(card); break;
        case PlaceLook::Back:
            card.shape->setFillColor(Game.Back_Colour);
            card.shape->setVisible(true);
            card.picture->setVisible(false);
            card.label->setVisible(false);
            break;
        case PlaceLook::Face: {
            const PlayingCard face = WarGame::Card_Of(Game.Table[static_cast<std::size_t>(place)]);
            Show_Face(card, rankText(face.rank), static_cast<int>(face.suit));
            break;
        }
        }
    }
}

void frmWar::Show_Counts() {
    for (int p = You; p <= Computer; ++p) {
        lblMatch[p]->setCaption(QString::number(Game.Num_Cards[static_cast<std::size_t>(p)]));
        lblMatch[p]->Refresh();
    }
}
