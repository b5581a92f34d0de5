#pragma once
// The activity menu: the program's first window and its hub.

#include "Controls.h"
#include "Form.h"
#include "Picture.h"

#include <map>

class frmMenu : public plat::Form {
    Q_OBJECT
public:
    frmMenu();

    plat::Image* Image1;
    plat::Button3D* cmdHelp;
    plat::Button3D* cmdExit;
    std::map<int, plat::Button3D*> cmdChoice;

    void Form_Load() override;
    void Form_Unload(int& cancel) override;
    void cmdChoice_Click(int index);
    void cmdHelp_Click();
    void cmdExit_Click();

    // The window a menu button opens (the card button: by Card_Game).
    static QString Window_For_Choice(int index);
    // The drawings the menu shows, to be prepared while the program starts.
    static QList<plat::Drawing> Drawings();
    // Lights up the buttons whose activity windows are part of the program.
    void Enable_Built_Choices();

protected:
    void closeBoxPressed() override { cmdExit_Click(); }
};
