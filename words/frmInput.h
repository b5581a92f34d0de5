#pragma once
// Balloon Man's word-entry dialog: someone types the word the child is to guess. It leaves
// the word in Ball_Word, and switches Ball_Source to the computer's word when it closes
// with none.

#include "Controls.h"
#include "Form.h"

class frmInput : public plat::Form {
    Q_OBJECT
public:
    frmInput();

    plat::Label* Label1;
    plat::TextBox* txtWord;
    plat::CommandButton* cmdOK;
    plat::CommandButton* cmdCancel;

    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(int& cancel) override;
    void txtWord_KeyPress(int& keyAscii);
    void txtWord_Change();
    void txtWord_LostFocus();
    void cmdOK_Click();
    void cmdCancel_Click();

private:
    // The closing steps shared by OK, Cancel and the close box.
    void Close_With_Word();
    bool closing_ = false;
};
