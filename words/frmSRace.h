#pragma once
// Space Race: up to four players spell words in turn, each correct word lifting the
// player's rocket towards the moon. Flasher shows the word for a moment; Scrambler shows its
// letters shuffled.

#include "Controls.h"
#include "Form.h"
#include "SRaceGame.h"

#include <map>

class frmSRace : public plat::Form {
    Q_OBJECT
public:
    frmSRace();

    plat::PictureBox* picSky;
    std::map<int, plat::PictureBox*> picRocket;
    std::map<int, plat::PictureBox*> picMoon;
    plat::Shape* Shape1;
    plat::Label* lblTitle;
    plat::Label* lblWord;
    plat::Label* lblFlash;
    plat::Label* lblAnswer;
    plat::Label* lblMessage;
    plat::CommandButton* cmdOK;
    plat::Label* lblNames;
    plat::Frame* fraChoice;
    plat::Button3D* cmdNew;
    plat::Button3D* cmdOptions;
    plat::Button3D* cmdHelp;
    plat::Button3D* cmdExit;

    int Game_On = 0;
    int Typing_On = 0;
    int OK_Mode = 0;
    int Start_Top = 0;
    // The players' word orders, rounds and points.
    srace::Race Rounds;
    // The word in play: its letters typed and tries used.
    srace::Turn Word_Turn;
    QString Ding_Wav;
    QString Uhoh_Wav;
    QString Rocket_Wav;
    QString Tada_Wav;

    void Form_Load() override;
    void Form_KeyPress(int& keyAscii) override;
    void cmdNew_Click();
    void cmdOK_Click();
    void cmdOptions_Click();
    void cmdHelp_Click();
    void cmdExit_Click();

protected:
    // Closing the window stops a running race and leaves, as Stop and then Exit do.
    void closeBoxPressed() override;

private:
    void Start_Turn();
    void Word_Done();
    void Word_Failed();
    void Move_Rocket(int player);
    void Next_Player();
    void Draw_Badge(int i, double w, double h);
    void Show_Typed();
    void Show_Word(plat::Label* box, const QString& word);
};
