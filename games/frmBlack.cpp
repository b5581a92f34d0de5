#include "frmBlack.h"

#include "Routines.h"

namespace {

plat::CommandButton* playButton(plat::Frame* frame, int index, const QString& caption) {
    return plat::newControl<plat::CommandButton>(frame, 120 + 1245 * index, 240, 1125, 495, caption);
}

const plat::Look RowCaption =
    Card_Label_Look({.fore = plat::QBColor(15), .points = 12, .transparent = true, .singleLine = true, .hidden = true});
const plat::Look PointsCaption = Card_Label_Look(
    {.fore = plat::QBColor(15), .points = 12, .alignment = plat::AlignCenter, .transparent = true, .singleLine = true});
const plat::Look ResultLine = Card_Label_Look({.fore = plat::QBColor(14),
                                               .points = 14.25,
                                               .alignment = plat::AlignCenter,
                                               .transparent = true,
                                               .singleLine = true});
const plat::Look PlayFrame{.back = CardWindow::Frame_Colour, .hidden = true};

}  // namespace

frmBlack::frmBlack()
    : CardWindow(Blackjack, QStringLiteral("Blackjack"), {Suit::Heart, Suit::Club, Suit::Diamond, Suit::Spade},
                 {{120, 4800, 3855, 855}, Buttons::InRow, {6360, 4800, 3135, 855}, Buttons::InRow}) {
    setClientSize(9600, 6360);

    const char* rows[2] = {"Your Cards:", "Computer's Cards:"};
    const double rowLabelTops[2] = {2460, 180};
    for (int i = 0; i <= 1; ++i) {
        Label2[i] = plat::newControl<plat::Label>(this, RowCaption, 120, rowLabelTops[i], 3000, 375,
                                                  QString::fromLatin1(rows[i]));
    }

    const double pictureSize = 0.35 * BlackjackGame::Card_Height;
    auto cardPlace = [&](int k, double top) {
        return New_Card_Place(this, BlackjackGame::Card_Left(k), top, BlackjackGame::Card_Width,
                              BlackjackGame::Card_Height, pictureSize, pictureSize, 24);
    };
    for (int k = 0; k <= 5; ++k) {
        const CardPlace dealer = cardPlace(k, BlackjackGame::Dealer_Top);
        shpDealer[k] = dealer.shape;
        imgDealer[k] = dealer.picture;
        lblDealer[k] = dealer.label;
        const CardPlace player = cardPlace(k, BlackjackGame::Player_Top);
        shpPlayer[k] = player.shape;
        imgPlayer[k] = player.picture;
        lblPlayer[k] = player.label;
    }

    shpBack = plat::newControl<plat::Shape>(this, plat::Hidden, BlackjackGame::Card_Left(0), BlackjackGame::Dealer_Top,
                                            BlackjackGame::Card_Width, BlackjackGame::Card_Height);
    shpBack->setShape(plat::Shape::RoundedRectangle);
    shpBack->setBackStyle(1);
    shpBack->setBackColor(plat::RGB(255, 0, 255));
    shpBack->setFillStyle(plat::FillDiagonalCross);
    shpBack->setFillColor(plat::RGB(255, 255, 0));
    shpBack->setBorderColor(plat::QBColor(0));

    fraPlay = plat::newControl<plat::Frame>(this, PlayFrame, 120, 4800, 3855, 855);
    cmdHit = playButton(fraPlay, 0, QStringLiteral("&Hit"));
    cmdHit->Click = [this] { cmdHit_Click(); };
    cmdStay = playButton(fraPlay, 1, QStringLiteral("&Stay"));
    cmdStay->Click = [this] { cmdStay_Click(); };
    cmdDeal = playButton(fraPlay, 2, QStringLiteral("&Deal"));
    cmdDeal->Click = [this] { cmdDeal_Click(); };

    Label3 = plat::newControl<plat::Label>(this, PointsCaption, 4200, 4800, 1935, 315, QStringLiteral("Points"));
    lblWinnings = plat::newControl<plat::Label>(this, Message_Box, 4200, 5160, 1935, 495);

    lblResults = plat::newControl<plat::Label>(this, ResultLine, 120, 5760, 9375, 495);
}

void frmBlack::Form_Load() {
    Load_Shell();
    Tada_Wav = Full_Path(QStringLiteral("tada.wav"));
    Wow_Wav = Full_Path(QStringLiteral("wow.wav"));
    Boing_Wav = Full_Path(QStringLiteral("boing.wav"));
    Chimes_Wav = Full_Path(QStringLiteral("chimes.wav"));
    lblWinnings->setCaption(QStringLiteral("0"));
    CentreOnScreen();
}

// ---------------------------------------------------------------- the game

void frmBlack::Start_Game() {
    fraPlay->setVisible(true);
    Label2[0]->setVisible(true);
    Label2[1]->setVisible(true);
    Show_Step(Game.New_Game());
}

void frmBlack::Stop_Game() { fraPlay->setVisible(false); }

void frmBlack::cmdDeal_Click() { Show_Step(Game.New_Hand()); }

void frmBlack::cmdHit_Click() { Show_Step(Game.Hit()); }

void frmBlack::cmdStay_Click() { Show_Step(Game.Stay()); }

void frmBlack::Show_Step(const std::optional<BlackjackGame::HandResult>& result) {
    if (result) {
        switch (result->sound) {
        case CardSound::Wow: Play_Sound(Wow_Wav, SoundBackground); break;
        case CardSound::Boing: Play_Sound(Boing_Wav, SoundBackground); break;
        case CardSound::Chimes: Play_Sound(Chimes_Wav, SoundBackground); break;
        default: Play_Sound(Tada_Wav, SoundBackground); break;
        }
    }
    Show_Row(shpDealer, imgDealer, lblDealer, Game.Dealer_Cards, Game.dealerHand);
    Show_Row(shpPlayer, imgPlayer, lblPlayer, Game.Player_Cards, Game.playerHand);
    shpBack->setVisible(Game.holeCovered);
    lblResults->setCaption(Game.Results);
    lblWinnings->setCaption(Game.Winnings_Text());
    cmdHit->setEnabled(Game.canHit);
    cmdStay->setEnabled(Game.canStay);
    cmdDeal->setEnabled(Game.canDeal);
    if (Game.canDeal) cmdDeal->SetFocus();
}

void frmBlack::Show_Row(const std::map<int, plat::Shape*>& shapes, const std::map<int, plat::Image*>& pictures,
                        const std::map<int, plat::Label*>& labels, int cards, const std::array<int, 6>& hand) {
    for (int k = 0; k <= 5; ++k) {
        const CardPlace place{shapes.at(k), pictures.at(k), labels.at(k)};
        if (k >= cards) {
            Hide_Place(place);
            continue;
        }
        const int position = hand[static_cast<std::size_t>(k)];
        Show_Face(place, Game.Card_Name[static_cast<std::size_t>(position)],
                  Game.Card_Suit[static_cast<std::size_t>(position)]);
    }
}
