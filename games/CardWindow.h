#pragma once
// What the three card windows (War, Concentration, Blackjack) share: the caption, the frame
// "Other Card Games" that switches to the other two games, the New Game / Stop / Exit and
// Help buttons with their two states, the help topic, the hidden suit pictures and the
// face-up card.
//
// While a game runs (Game_On = 1) New Game is disabled, the switch frame is hidden and the
// Exit button reads "&Stop" and stops the game; a game that comes to its end calls
// cmdExit_Click itself, so a finished and a stopped game end alike. Otherwise Exit unloads
// the window and shows the menu, and a switch button unloads it, stores the other game in
// Card_Game and shows that game's window.

#include "CardDeck.h"
#include "ControlLook.h"
#include "Controls.h"
#include "Form.h"

#include <QColor>
#include <QRectF>
#include <array>
#include <map>

// The card windows' labels: bold Arial in the size, colours and lines of the look given.
plat::Look Card_Label_Look(plat::Look look);
// A player's name in white on the table, the white box of their count beside it, and the
// window's message in blue in a larger white box.
extern const plat::Look Name_Label;
extern const plat::Look Count_Box;
extern const plat::Look Message_Box;
// A frame in the grey of the frames with buttons on them.
extern const plat::Look Grey_Frame;

class CardWindow : public plat::Form {
    Q_OBJECT
public:
    // Card_Game's numbers of the three games.
    static constexpr int War = 1;
    static constexpr int Concentration = 2;
    static constexpr int Blackjack = 3;
    static constexpr int Help_Context = 15;
    // The green of the card table and the grey of the frames with buttons on it.
    static inline const QColor Table_Colour = QColor(0, 128, 0);
    static inline const QColor Frame_Colour = QColor(192, 192, 192);

    plat::Frame* fraGame;
    std::map<int, plat::CommandButton*> cmdGame;
    plat::Frame* fraChoice;
    plat::Button3D* cmdNew;
    plat::Button3D* cmdExit;
    plat::Button3D* cmdHelp;
    std::map<int, plat::Image*> imgSuit;

    int Game_On = 0;

    void cmdNew_Click();
    void cmdExit_Click();
    void cmdGame_Click(int index);
    void cmdHelp_Click();

    // The Card_Game number of the game that cmdGame(index) switches to.
    int Switch_Target(int index) const;

protected:
    // Where the two frames stand (in twips), each with its buttons in a row or in a column.
    enum class Buttons { InRow, InColumn };
    struct Frames {
        QRectF game;
        Buttons gameButtons;
        QRectF choice;
        Buttons choiceButtons;
    };
    // suitOrder: the suit picture of imgSuit(0) to imgSuit(3) in this game's card encoding.
    CardWindow(int ownGame, const QString& gameName, const std::array<Suit, 4>& suitOrder, const Frames& frames);

    // The load steps every card window starts with: a clock-seeded generator, no game.
    void Load_Shell();
    // The game's own steps after the shell's New Game steps, and after its Stop steps.
    virtual void Start_Game() = 0;
    virtual void Stop_Game() = 0;

    // A card place: the card shape, the suit picture and the rank label, in this order from
    // the bottom up.
    struct CardPlace {
        plat::Shape* shape;
        plat::Image* picture;
        plat::Label* label;
    };
    // A hidden card place: a rounded card with a thin black border; its suit picture a tenth
    // of the card's height below the card's top and centred across it; its rank label, in a
    // bold font of the given size, 30 twips under the picture.
    static CardPlace New_Card_Place(QWidget* parent, double left, double top, double width, double height,
                                    double pictureWidth, double pictureHeight, double fontSize);
    // Moves a card place with its picture and label.
    static void Move_Card_Place(const CardPlace& place, double left, double top);
    // Shows a card face up: the rank text, the picture of imgSuit(suit) and a white card.
    void Show_Face(const CardPlace& place, const QString& rankText, int suit);
    static void Hide_Place(const CardPlace& place);

    void closeBoxPressed() override;

private:
    int ownGame_;
};
