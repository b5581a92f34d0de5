#include "CardWindow.h"

#include "Picture.h"
#include "Rnd.h"
#include "Routines.h"
#include "Settings.h"
#include "frmBlack.h"
#include "frmConc.h"
#include "frmMenu.h"
#include "frmWar.h"


namespace {

const std::array<const char*, 4> gameNames = {"", "War", "Concentration", "Blackjack"};

// The suit pictures are drawings: they are kept large and drawn down to each card's picture.
constexpr int SuitPicturePixels = 128;

// The place of button k of n that share a frame's width in a row, or its height in a column.
QRectF buttonPlace(const QRectF& frame, int n, int k, bool inColumn) {
    const double margin = 120;
    const double titleHeight = 240;
    if (inColumn) {
        const double buttonHeight = (frame.height() - titleHeight - margin * n) / n;
        return {margin, titleHeight + (buttonHeight + margin) * k, frame.width() - 2 * margin, buttonHeight};
    }
    const double buttonWidth = (frame.width() - margin * (n + 1)) / n;
    return {margin + (buttonWidth + margin) * k, titleHeight, buttonWidth, frame.height() - titleHeight - margin};
}


void showCardWindow(int game) {
    switch (game) {
    case CardWindow::War: plat::Forms::get<frmWar>().Show(); break;
    case CardWindow::Concentration: plat::Forms::get<frmConc>().Show(); break;
    default: plat::Forms::get<frmBlack>().Show(); break;
    }
}

}  // namespace

CardWindow::CardWindow(int ownGame, const QString& gameName, const std::array<Suit, 4>& suitOrder, const Frames& frames)
    : ownGame_(ownGame) {
    Q_INIT_RESOURCE(games);
    setCaption(QStringLiteral("Zando Cards-") + gameName);
    HelpContextID = Help_Context;
    setBackColor(Table_Colour);
    // A press on a rank label or a suit picture is a press on the card under it.
    PressesPassThrough = true;

    for (int i = 0; i < 4; ++i) {
        auto* suit = plat::newControl<plat::Image>(this, plat::Hidden, 0, 0, 480, 480);
        suit->Stretch = true;
        suit->setPicture(plat::LoadPicture(suitPicture(suitOrder[static_cast<std::size_t>(i)]),
                                           QSize(SuitPicturePixels, SuitPicturePixels)));
        imgSuit[i] = suit;
    }

    const QRectF& game = frames.game;
    fraGame = plat::newControl<plat::Frame>(this, Grey_Frame, game.left(), game.top(), game.width(), game.height(),
                                            QStringLiteral("Other Card Games"));
    for (int index = 0; index < 2; ++index) {
        const QRectF place = buttonPlace(game, 2, index, frames.gameButtons == Buttons::InColumn);
        auto* button =
            plat::newControl<plat::CommandButton>(fraGame, place.left(), place.top(), place.width(), place.height(),
                                                  QString::fromLatin1(gameNames[static_cast<std::size_t>(Switch_Target(index))]));
        button->Click = [this, index] { cmdGame_Click(index); };
        cmdGame[index] = button;
    }

    const QRectF& choice = frames.choice;
    fraChoice = plat::newControl<plat::Frame>(this, Grey_Frame, choice.left(), choice.top(), choice.width(), choice.height());
    auto choiceButton = [&](int k, const QString& caption) {
        const QRectF place = buttonPlace(choice, 3, k, frames.choiceButtons == Buttons::InColumn);
        return plat::newControl<plat::Button3D>(fraChoice, place.left(), place.top(), place.width(), place.height(), caption);
    };
    cmdNew = choiceButton(0, QStringLiteral("&New Game"));
    cmdNew->Click = [this] { cmdNew_Click(); };
    cmdExit = choiceButton(1, QStringLiteral("E&xit"));
    cmdExit->Click = [this] { cmdExit_Click(); };
    cmdHelp = choiceButton(2, QStringLiteral("&Help"));
    cmdHelp->Click = [this] { cmdHelp_Click(); };
}

int CardWindow::Switch_Target(int index) const {
    // The other two games in the order War, Concentration, Blackjack.
    const int first = ownGame_ == War ? Concentration : War;
    const int second = ownGame_ == Blackjack ? Concentration : Blackjack;
    return index == 0 ? first : second;
}

void CardWindow::Load_Shell() {
    plat::Randomize();
    Game_On = 0;
}

CardWindow::CardPlace CardWindow::New_Card_Place(QWidget* parent, double left, double top, double width,
                                                 double height, double pictureWidth, double pictureHeight,
                                                 double fontSize) {
    const CardPlace place{
        plat::newControl<plat::Shape>(parent, plat::Hidden, left, top, width, height),
        plat::newControl<plat::Image>(parent, plat::Hidden, left, top, pictureWidth, pictureHeight),
        plat::newControl<plat::Label>(parent, Card_Label_Look({.points = fontSize,
                                                               .alignment = plat::AlignCenter,
                                                               .transparent = true,
                                                               .singleLine = true,
                                                               .hidden = true}),
                                      left, top, width - 60, fontSize * 30)};
    place.shape->setShape(plat::Shape::RoundedRectangle);
    place.shape->setFillStyle(plat::FillSolid);
    place.shape->setFillColor(plat::QBColor(15));
    place.shape->setBorderColor(plat::QBColor(0));
    place.picture->Stretch = true;
    Move_Card_Place(place, left, top);
    return place;
}

void CardWindow::Move_Card_Place(const CardPlace& place, double left, double top) {
    const double width = place.shape->Width();
    place.shape->Move(left, top);
    const double pictureTop = top + 0.1 * place.shape->Height();
    place.picture->Move(left + (width - place.picture->Width()) * 0.5, pictureTop);
    place.label->Move(left + (width - place.label->Width()) * 0.5, pictureTop + place.picture->Height() + 30);
}

void CardWindow::Show_Face(const CardPlace& place, const QString& rankText, int suit) {
    place.label->setCaption(rankText);
    place.picture->setPicture(imgSuit[suit]->Picture());
    place.shape->setFillColor(plat::RGB(255, 255, 255));
    place.shape->setVisible(true);
    place.picture->setVisible(true);
    place.label->setVisible(true);
}

void CardWindow::Hide_Place(const CardPlace& place) {
    place.shape->setVisible(false);
    place.picture->setVisible(false);
    place.label->setVisible(false);
}

plat::Look Card_Label_Look(plat::Look look) {
    look.font = QStringLiteral("Arial");
    look.bold = true;
    return look;
}

const plat::Look Name_Label =
    Card_Label_Look({.fore = plat::QBColor(15), .points = 12, .transparent = true, .singleLine = true});
const plat::Look Count_Box = Card_Label_Look(
    {.back = plat::QBColor(15), .points = 12, .alignment = plat::AlignCenter, .border = true, .singleLine = true});
const plat::Look Grey_Frame{.back = CardWindow::Frame_Colour};
const plat::Look Message_Box = Card_Label_Look({.fore = plat::QBColor(1),
                                                .back = plat::QBColor(15),
                                                .points = 14.25,
                                                .alignment = plat::AlignCenter,
                                                .border = true,
                                                .singleLine = true});

// ---------------------------------------------------------------- buttons

void CardWindow::cmdNew_Click() {
    cmdNew->setEnabled(false);
    fraGame->setVisible(false);
    Game_On = 1;
    cmdExit->setCaption(QStringLiteral("&Stop"));
    Start_Game();
}

void CardWindow::cmdExit_Click() {
    if (Game_On != 0) {
        Game_On = 0;
        cmdNew->setEnabled(true);
        cmdExit->setCaption(QStringLiteral("E&xit"));
        fraGame->setVisible(true);
        Stop_Game();
        return;
    }
    Unload();
    plat::Forms::get<frmMenu>().Show();
}

void CardWindow::cmdGame_Click(int index) {
    Unload();
    Card_Game = Switch_Target(index);
    showCardWindow(Card_Game);
}

void CardWindow::cmdHelp_Click() { Show_Help(HelpContextID); }

void CardWindow::closeBoxPressed() {
    if (Game_On != 0) cmdExit_Click();
    cmdExit_Click();
}
