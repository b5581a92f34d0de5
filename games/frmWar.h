#pragma once
// War: the child plays battles against the computer by clicking the own pile; the higher
// card takes both, equal cards start a war. The rules and the piles are in WarGame; this
// window shows them, with the sounds and the pauses between the steps of a battle.

#include "CardWindow.h"
#include "WarGame.h"

class frmWar : public CardWindow {
    Q_OBJECT
public:
    frmWar();

    // Card places 0 to 11: the child's pile, the child's table places 1 to 5, the
    // computer's 6 to 10, the computer's pile.
    std::map<int, plat::Shape*> shpBack;
    std::map<int, plat::Image*> imgCard;
    std::map<int, plat::Label*> lblCard;
    plat::LineControl* Line1;
    plat::Label* lblGame;
    std::map<int, plat::Label*> lblP;
    std::map<int, plat::Label*> lblMatch;
    plat::Label* lblMessage;

    // The piles, the table and the counts of the game on the table.
    WarGame Game;

    QString Conwin_Wav;
    QString Wow_Wav;
    QString Boing_Wav;
    QString Tada_Wav;
    QString Ding_Wav;
    QString Chimes_Wav;

    void Form_Load() override;
    void Form_MouseDown(int button, int shift, double x, double y) override;

protected:
    void Start_Game() override;
    void Stop_Game() override;

private:
    CardPlace Place(int place) const;
    // Shows every card place as the game has it: empty, face down or face up.
    void Show_Places();
    void Show_Counts();
    // Turns up player p's next card onto the table, with its sound.
    void Turn_Up(int p);
    void Game_Over();
};
