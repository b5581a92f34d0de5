#pragma once
// Balloon Man: guess the hidden word letter by letter before the clown's balloons are all
// popped. A right letter shows in every place it stands; a wrong one pops a balloon and the
// clown sinks a step. A found word carries the clown up out of the sky.

#include "BallGame.h"
#include "Controls.h"
#include "Form.h"
#include "SpellFile.h"

#include <map>

class frmBall : public plat::Form {
    Q_OBJECT
public:
    frmBall();

    plat::PictureBox* picBack;
    plat::PictureBox* picBalloons;
    plat::Image* imgClown;
    std::map<int, plat::Shape*> shpBall;
    std::map<int, plat::LineControl*> linBall;
    std::map<int, plat::Image*> imgPop;
    plat::Label* Label1;
    plat::Label* lblWord;
    std::map<int, plat::Label*> lblLetter;
    plat::CommandButton* cmdOK;
    plat::Frame* Frame1;
    std::map<int, plat::OptionButton*> optComp;
    plat::Frame* Frame2;
    std::map<int, plat::OptionButton*> optGrade;
    plat::Frame* fraChoice;
    plat::Button3D* cmdHelp;
    plat::Button3D* cmdExit;

    // The word in play: its balloons and popping order, the letters tried, the misses and hits.
    BallGame Game;
    int Drop_Step = 0;
    QString Ding_Wav;
    QString Highbing_Wav;
    QString Warbsht_Wav;
    QString Whizpop_Wav;
    SpellFile Spell_File;

    void Form_Load() override;
    void Form_KeyPress(int& keyAscii) override;
    void cmdOK_Click();
    void Start_Word();
    void lblLetter_Click(int index);
    void Pop_Balloon();
    void cmdExit_Click();
    void cmdHelp_Click();
    void optComp_Click(int index);
    void optGrade_Click(int index);

protected:
    // Closing the window stops a word being played and leaves, so the menu comes back.
    void closeBoxPressed() override;

private:
    void Build_Balloons();
    void Build_Tiles();
    void Build_Options();
    void Reveal_Letter(int tile);
    void Win_Word();
    void Lose_Word();
    void Rise_Out_Of_Sight();
    void Show_Word(const QString& text);
};
