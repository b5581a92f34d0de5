#include "CardWindow.h"

#include "Picture.h"
#include "Rnd.h"
#include "Routines.h"
#include "Settings.h"
#include "frmBlack.h"
#include "frmConc.h"
#include "frmMenu.h"
#include "frmWar.h"

#include <vector>

namespace {

const std::array<const char*, 4> gameNames = {"", "War", "Concentration", "Blackjack"};

// The suit pictures are drawings: they are kept large and drawn down to each card's picture.
constexpr int SuitPicturePixels = 128;

// Buttons share a frame's width in a row, or its height in a column.
void layOutButtons(plat::Frame* frame, const std::vector<plat::CommandButton*>& buttons, bool inColumn) {
    const double margin = 120;
    const double titleHeight = 240;
    const auto n = static_cast<double>(buttons.size());
    const double width = frame->Width();
    const double height = frame->Height();
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const auto k = static_cast<double>(i);
        if (inColumn) {
            const double buttonHeight = (height - titleHeight - margin * n) / n;
            buttons[i]->Move(margin, titleHeight + (buttonHeight + margin) * k, width - 2 * margin, buttonHeight);
        } else {
            const double buttonWidth = (width - margin * (n + 1)) / n;
            buttons[i]->Move(margin + (buttonWidth + margin) * k, titleHeight, buttonWidth,
                             height - titleHeight - margin);
        }
    }
}

void showCardWindow(int game) {
    switch (game) {
    case CardWindow::War: plat::Forms::get<frmWar>().Show(); break;
    case CardWindow::Concentration: plat::Forms::get<frmConc>().Show(); break;
    default: plat::Forms::get<frmBlack>().Show(); break;
    }
}

}  // namespace

CardWindow::CardWindow(int ownGame, const QString& gameName, const std::array<Suit, 4>& suitOrder)
    : ownGame_(ownGame) {
    Q_INIT_RESOURCE(games);
    setCaption(QStringLiteral("Zando Cards-") + gameName);
    HelpContextID = Help_Context;
    setBackColor(Table_Colour);
    // A press on a rank label or a suit picture is a press on the card under it.
    PressesPassThrough = true;

    for (int i = 0; i < 4; ++i) {
        auto* suit = new plat::Image(this);
        suit->Move(0, 0, 480, 480);
        suit->Stretch = true;
        suit->setPicture(plat::LoadPicture(suitPicture(suitOrder[static_cast<std::size_t>(i)]),
                                           QSize(SuitPicturePixels, SuitPicturePixels)));
        suit->setVisible(false);
        imgSuit[i] = suit;
    }

    fraGame = new plat::Frame(this);
    fraGame->setCaption(QStringLiteral("Other Card Games"));
    for (int index = 0; index < 2; ++index) {
        auto* button = new plat::CommandButton(fraGame);
        button->setCaption(QString::fromLatin1(gameNames[static_cast<std::size_t>(Switch_Target(index))]));
        button->Click = [this, index] { cmdGame_Click(index); };
        cmdGame[index] = button;
    }

    fraChoice = new plat::Frame(this);
    cmdNew = new plat::Button3D(fraChoice);
    cmdNew->setCaption(QStringLiteral("&New Game"));
    cmdNew->Click = [this] { cmdNew_Click(); };
    cmdExit = new plat::Button3D(fraChoice);
    cmdExit->setCaption(QStringLiteral("E&xit"));
    cmdExit->Click = [this] { cmdExit_Click(); };
    cmdHelp = new plat::Button3D(fraChoice);
    cmdHelp->setCaption(QStringLiteral("&Help"));
    cmdHelp->Click = [this] { cmdHelp_Click(); };
    fraGame->setBackColor(Frame_Colour);
    fraChoice->setBackColor(Frame_Colour);
}

void CardWindow::Place_Frames(const QRectF& game, Buttons gameButtons, const QRectF& choice,
                              Buttons choiceButtons) {
    fraGame->Move(game.left(), game.top(), game.width(), game.height());
    layOutButtons(fraGame, {cmdGame[0], cmdGame[1]}, gameButtons == Buttons::InColumn);
    fraChoice->Move(choice.left(), choice.top(), choice.width(), choice.height());
    layOutButtons(fraChoice, {cmdNew, cmdExit, cmdHelp}, choiceButtons == Buttons::InColumn);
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
    CardPlace place{new plat::Shape(parent), new plat::Image(parent), new plat::Label(parent)};
    place.shape->setShape(plat::Shape::RoundedRectangle);
    place.shape->setFillStyle(plat::FillSolid);
    place.shape->setFillColor(plat::QBColor(15));
    place.shape->setBorderColor(plat::QBColor(0));
    place.shape->Move(left, top, width, height);
    place.picture->Stretch = true;
    place.picture->Move(left, top, pictureWidth, pictureHeight);
    place.label->setBackStyle(0);
    place.label->setAlignment(plat::AlignCenter);
    place.label->setWordWrap(false);
    place.label->setFont(QStringLiteral("Arial"), fontSize, true);
    place.label->Move(left, top, width - 60, fontSize * 30);
    Move_Card_Place(place, left, top);
    for (plat::Control* control : {static_cast<plat::Control*>(place.shape), static_cast<plat::Control*>(place.picture),
                                   static_cast<plat::Control*>(place.label)})
        control->setVisible(false);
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
