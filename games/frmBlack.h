#pragma once
// Blackjack: the child plays hands against the computer, the dealer, for points. The rules,
// the deck and the points are in BlackjackGame; this window deals the cards onto its two
// rows, plays the result's sound and shows the message and the points of the game.

#include "BlackjackGame.h"
#include "CardWindow.h"

class frmBlack : public CardWindow {
    Q_OBJECT
public:
    frmBlack();

    // Label2(0) "Your Cards:", Label2(1) "Computer's Cards:".
    std::map<int, plat::Label*> Label2;
    // The dealer's row and the player's row of six card places each.
    std::map<int, plat::Shape*> shpDealer;
    std::map<int, plat::Image*> imgDealer;
    std::map<int, plat::Label*> lblDealer;
    std::map<int, plat::Shape*> shpPlayer;
    std::map<int, plat::Image*> imgPlayer;
    std::map<int, plat::Label*> lblPlayer;
    // The card back over the dealer's hole card.
    plat::Shape* shpBack;
    plat::Frame* fraPlay;
    plat::CommandButton* cmdHit;
    plat::CommandButton* cmdStay;
    plat::CommandButton* cmdDeal;
    plat::Label* lblResults;
    plat::Label* Label3;
    plat::Label* lblWinnings;

    // The deck, the two hands and the points of the game.
    BlackjackGame Game;

    QString Tada_Wav;
    QString Wow_Wav;
    QString Boing_Wav;
    QString Chimes_Wav;

    void Form_Load() override;
    void cmdDeal_Click();
    void cmdHit_Click();
    void cmdStay_Click();

protected:
    void Start_Game() override;
    void Stop_Game() override;

private:
    // Plays the sound of a hand's result, then shows the table as the game has it.
    void Show_Step(const std::optional<BlackjackGame::HandResult>& result);
    void Show_Row(const std::map<int, plat::Shape*>& shapes, const std::map<int, plat::Image*>& pictures,
                  const std::map<int, plat::Label*>& labels, int cards, const std::array<int, 6>& hand);
};
