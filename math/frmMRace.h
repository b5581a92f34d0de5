#pragma once
// Math Race: up to four cars race across the track, one for each player, moved by answering
// arithmetic problems before the gas gauge runs empty.

#include "Controls.h"
#include "Form.h"
#include "MRaceGame.h"
#include "Timer.h"

#include <map>

class frmMRace : public plat::Form {
    Q_OBJECT
public:
    frmMRace();

    plat::Label* lblMessage;
    plat::Shape* Shape1;
    plat::Label* lblProblem;
    plat::TextBox* txtAnswer;
    plat::CommandButton* cmdErase;
    plat::CommandButton* cmdOK;
    plat::Panel3D* pnlGas;
    std::map<int, plat::Label*> Label1;
    plat::Frame* fraChoice;
    plat::Button3D* cmdNew;
    plat::Button3D* cmdOptions;
    plat::Button3D* cmdHelp;
    plat::Button3D* cmdExit;
    plat::PictureBox* picTrack;
    std::map<int, plat::PictureBox*> picCar;
    std::map<int, plat::PictureBox*> picWin;
    std::map<int, plat::LineControl*> Line1;
    plat::Label* lblNames;
    plat::Timer* Timer1;

    int Game_On = 0;
    // The players' turns, rounds and progress.
    mrace::Race Rounds;
    // The problem in play: its answer, the clock's state and the gas left.
    mrace::Turn Problem_Turn;
    int Start_Left = 0;
    QString Car_Wav;
    QString Uhoh_Wav;
    QString Tada_Wav;

    // Makes a problem of type 1 to 4 for the current player and shows it in lblProblem.
    void Problem_Type(int t);

    void Form_Load() override;
    void cmdNew_Click();
    void cmdOK_Click();
    void Timer1_Timer();
    void txtAnswer_KeyPress(int& keyAscii);
    void cmdErase_Click();
    void cmdOptions_Click();
    void cmdHelp_Click();
    void cmdExit_Click();

protected:
    // Closing the window stops a running game and leaves, so the menu comes back.
    void closeBoxPressed() override;

private:
    void Start_Turn();
    void Move_Car(int p);
    void Next_Player();
    void Time_Up();
    void Right_Answer();
    void Stop_Game();
    void Draw_Finish_Line(const QColor& color);
    void Draw_Badge(int i);
};
