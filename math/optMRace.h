#pragma once
// The Math Race options dialog: how many players race and, for each, a name, a problem type,
// a biggest number and a clock speed. Every choice goes straight into the Math Race settings;
// the names are copied when the dialog is left.

#include "Controls.h"
#include "Form.h"

#include <map>

class optMRace : public plat::Form {
    Q_OBJECT
public:
    optMRace();

    plat::Frame* Frame1;
    std::map<int, plat::OptionButton*> optPlayers;
    std::map<int, plat::Frame*> Frame2;
    std::map<int, plat::Label*> Label1;
    std::map<int, plat::TextBox*> txtName;
    std::map<int, plat::Frame*> Frame3;
    std::map<int, plat::OptionButton*> optType;
    std::map<int, plat::Frame*> Frame4;
    std::map<int, plat::Label*> lblMax;
    std::map<int, plat::HScrollBar*> hsbMax;
    std::map<int, plat::Frame*> Frame5;
    std::map<int, plat::OptionButton*> optClock;
    plat::CommandButton* cmdOK;

    void Form_Load() override;
    // Closing or unloading the dialog keeps the names, as OK does.
    void Form_Unload(int& cancel) override;
    void optPlayers_Click(int index);
    void optType_Click(int index);
    void optClock_Click(int index);
    void hsbMax_Change(int index);
    void hsbMax_Scroll(int index);
    void cmdOK_Click();

private:
    void Build_Player_Frame(int index);
    void Show_Player_Frames(int players, bool on);
};
