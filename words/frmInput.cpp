#include "frmInput.h"

#include "Picture.h"
#include "Settings.h"
#include "Sound.h"

frmInput::frmInput() {
    setCaption(QStringLiteral("Balloon Man Word Entry"));
    setClientSize(4380, 1890);
    HelpContextID = 1;
    setIcon(plat::LoadResourcePicture(QStringLiteral("ballinput.svg"), QSize(32, 32)));

    Label1 = plat::newControl<plat::Label>(this, 240, 120, 4335, 375, QStringLiteral("Enter Your Word:"));
    Label1->setFont(QStringLiteral("Arial"), 14.25, true);

    txtWord = plat::newControl<plat::TextBox>(this, 240, 600, 3975, 555);
    txtWord->setFont(QStringLiteral("Arial"), 18, true);
    txtWord->setMaxLength(15);
    txtWord->setWindows1252Only(true);
    txtWord->KeyPress = [this](int& keyAscii) { txtWord_KeyPress(keyAscii); };
    txtWord->Change = [this] { txtWord_Change(); };
    txtWord->LostFocus = [this] { txtWord_LostFocus(); };

    cmdOK = plat::newControl<plat::CommandButton>(this, 1200, 1320, 972, 492, QStringLiteral("&OK"));
    cmdOK->Click = [this] { cmdOK_Click(); };
    setDefaultButton(cmdOK);
    cmdCancel = plat::newControl<plat::CommandButton>(this, 2400, 1320, 972, 492, QStringLiteral("&Cancel"));
    cmdCancel->Click = [this] { cmdCancel_Click(); };
}

void frmInput::Form_Load() {
    CentreOnScreen();
    txtWord->setText(QString());
    Ball_Word = txtWord->Text();
}

void frmInput::Form_Activate() { txtWord->SetFocus(); }

// Capitals, hyphens, apostrophes and Backspace pass; small letters become capitals; every
// other key beeps and is dropped.
void frmInput::txtWord_KeyPress(int& keyAscii) {
    if (keyAscii == 8 || keyAscii == '-' || keyAscii == '\'' || (keyAscii >= 'A' && keyAscii <= 'Z')) return;
    if (keyAscii >= 'a' && keyAscii <= 'z') {
        keyAscii -= 32;
        return;
    }
    plat::Sound::beep();
    keyAscii = 0;
}

void frmInput::txtWord_Change() { Ball_Word = txtWord->Text(); }

void frmInput::txtWord_LostFocus() { Ball_Word = txtWord->Text(); }

void frmInput::Close_With_Word() {
    if (Ball_Word.isEmpty()) Ball_Source = 1;
}

void frmInput::cmdOK_Click() {
    Close_With_Word();
    closing_ = true;
    Unload();
}

void frmInput::cmdCancel_Click() {
    Ball_Word.clear();
    cmdOK_Click();
}

void frmInput::Form_Unload(int&) {
    if (!closing_) Close_With_Word();
}
