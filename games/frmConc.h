#pragma once
// Concentration: 52 cards face down on a board of 4 rows of 13; the child turns up two at
// a time, and a pair that matches by value (or by suit, as chosen before the game) leaves
// the board. The rules are in ConcGame; this window shows the board, the two face-up cards,
// the counts and the prompts, with the sounds and the pause after the second card.

#include "CardWindow.h"
#include "ConcGame.h"

class frmConc : public CardWindow {
    Q_OBJECT
public:
    frmConc();

    // shpBack(0) is the hidden template of the board; 1 to 52 are the board's cards.
    std::map<int, plat::Shape*> shpBack;
    // The two face slots: the first (1) and second (2) card of a pair.
    std::map<int, plat::Shape*> shpCard;
    std::map<int, plat::Image*> imgCard;
    std::map<int, plat::Label*> lblCard;
    std::map<int, plat::Label*> lblP;
    std::map<int, plat::Label*> lblMatch;
    plat::Label* lblMessage;
    plat::Frame* Frame1;
    std::map<int, plat::OptionButton*> optType;

    // The board, the pair being turned and the counts of the game.
    ConcGame Game;

    QString Conwin_Wav;
    QString Boing_Wav;
    QString Tada_Wav;

    void Form_Load() override;
    void Form_MouseDown(int button, int shift, double x, double y) override;
    void optType_Click(int index);

protected:
    void Start_Game() override;
    void Stop_Game() override;

private:
    CardPlace Face_Slot(int slot) const;
    void Build_Board();
    void Show_Card(int pos, int slot);
    void Remove_Pair();
    void Turn_Back();
    void Show_Count(int index, qint64 value);
    void Second_Card();
};
