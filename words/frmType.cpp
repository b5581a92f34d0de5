#include "frmType.h"

#include "Clock.h"
#include "Format.h"
#include "MsgBox.h"
#include "Picture.h"
#include "Rnd.h"
#include "Routines.h"
#include "RuntimeError.h"
#include "Settings.h"
#include "TypeDrill.h"
#include "TypeLessons.h"
#include "frmMenu.h"

namespace {

const QColor DarkRed = plat::RGB(192, 0, 0);
const QColor Yellow = plat::QBColor(14);
const QColor Grey = plat::QBColor(7);
const QString DisplayFont = QStringLiteral("Courier New");
constexpr double DisplayPoints = 15.75;

const QStringList KeyCaptions[5] = {
    {},
    {"1", "2", "3", "4", "5", "6", "7", "8", "9", "0", "-", "="},
    {"Q", "W", "E", "R", "T", "Y", "U", "I", "O", "P", "[", "]"},
    {"A", "S", "D", "F", "G", "H", "J", "K", "L", ";", "'"},
    {"Z", "X", "C", "V", "B", "N", "M", ",", ".", "/"},
};

// The frames have bold captions; the menu and the drill results stand out in yellow.
const plat::Look MenuFrame{.fore = Yellow, .back = plat::RGB(255, 0, 0), .bold = true};
const plat::Look HelpFrame{.back = plat::RGB(255, 128, 128), .bold = true};
const plat::Look ModeFrame{.back = Yellow, .bold = true, .hidden = true};
const plat::Look ResultsFrame{.fore = Yellow, .back = plat::RGB(0, 0, 255), .bold = true, .hidden = true};
// The grey buttons: the menu's and the Help and Exit buttons in black letters.
const plat::Look GreyButton{.back = Grey};
const plat::Look BlackOnGrey{.fore = plat::QBColor(0), .back = Grey};
const plat::Look HiddenGreyButton{.back = Grey, .hidden = true};
const plat::Look OnYellow{.back = Yellow};
const plat::Look KeyboardBlue{.back = plat::RGB(0, 0, 255), .hidden = true};
// The drill's speed in white on the results frame's blue, and the page turners' captions.
const plat::Look SpeedLabel{.fore = plat::QBColor(15),
                            .back = plat::RGB(0, 0, 255),
                            .font = QStringLiteral("Arial"),
                            .points = 12,
                            .alignment = plat::AlignCenter};
const plat::Look PreviousLabel{.fore = Yellow, .back = DarkRed, .alignment = plat::AlignRight, .hidden = true};
const plat::Look NextLabel{.fore = Yellow, .back = DarkRed, .hidden = true};

QImage picture(const QString& name, double widthTwips, double heightTwips) {
    return plat::LoadResourcePicture(name, QSize(plat::toPixels(widthTwips), plat::toPixels(heightTwips)));
}

}  // namespace

frmType::frmType() {
    Q_INIT_RESOURCE(words);
    setCaption(QStringLiteral("Keyboarding"));
    setClientSize(9465, 6690);
    setBackColor(DarkRed);
    HelpContextID = 12;

    Build_Keyboard();
    Build_Frames();
    Build_Display();
    Build_Menu();
    for (auto& [index, help] : cmdHelp) help->Click = [this, index = index] { cmdHelp_Click(index); };
    for (auto& [index, stop] : cmdStop) stop->Click = [this, index = index] { cmdStop_Click(index); };
    for (auto& [index, lesson] : cmdLearn) lesson->Click = [this, index = index] { cmdLearn_Click(index); };
    for (auto& [index, page] : cmdNext) page->Click = [this, index = index] { cmdNext_Click(index); };
    cmdOKPractice->Click = [this] { cmdOKPractice_Click(); };
}

void frmType::Build_Menu() {
    fraMenu = plat::newControl<plat::Frame>(this, MenuFrame, 3000, 480, 3375, 2775, QStringLiteral("Choices"));
    const QStringList modes{"Learn Keyboard", "Keyboard Practice", "Character Drill", "Word Drill", "Timed Drill"};
    for (int i = 0; i < modes.size(); ++i) {
        auto* choice =
            plat::newControl<plat::CommandButton>(fraMenu, BlackOnGrey, 360, 360 + 480 * i, 2655, 375, modes[i]);
        choice->Click = [this, i] { cmdMenu_Click(i); };
        cmdMenu[i] = choice;
    }

    fraHelp = plat::newControl<plat::Frame>(this, HelpFrame, 2400, 4440, 2055, 735);
    cmdHelp[0] = plat::newControl<plat::Button3D>(fraHelp, BlackOnGrey, 120, 240, 855, 375, QStringLiteral("&Help"));
    cmdExit = plat::newControl<plat::CommandButton>(fraHelp, BlackOnGrey, 1080, 240, 855, 375, QStringLiteral("E&xit"));
    cmdExit->Click = [this] { cmdExit_Click(); };
}

// The keys, the space bar, the hands and the arrow on the blue keyboard picture.
void frmType::Build_Keyboard() {
    picKeys = plat::newControl<plat::PictureBox>(this, KeyboardBlue, 0, 0, 9495, 3495);
    picKeys->setBorderStyle(0);
    picKeys->KeyPress = [this](int& keyAscii) { picDisplay_KeyPress(keyAscii); };

    const double rowTop[5] = {0, 120, 720, 1320, 1920};
    const double rowLeft[5] = {0, 960, 1200, 1560, 1800};
    const int firstKey[5] = {0, 52, 64, 76, 89};
    auto addKey = [this](int index, double left, double top, double width, const QString& caption, double points) {
        auto* key = plat::newControl<plat::Button3D>(picKeys, left, top, width, 615, caption);
        key->setFont(QStringLiteral("Arial"), points, true);
        key->setPictureFillsFace(true);
        key->setTabStop(false);
        key->Click = [this, index = index] { cmdKey_Click(index); };
        cmdKey[index] = key;
    };
    for (int row = 1; row <= 4; ++row) {
        for (int i = 0; i < KeyCaptions[row].size(); ++i)
            addKey(firstKey[row] + i, rowLeft[row] + 600 * i, rowTop[row], 615, KeyCaptions[row][i], 14.25);
    }
    addKey(EnterKey, 8160, 1320, 1215, QStringLiteral("Enter"), 12);
    addKey(LeftShiftKey, 720, 1920, 1095, QStringLiteral("Shift"), 12);
    addKey(RightShiftKey, 7800, 1920, 1095, QStringLiteral("Shift"), 12);

    pnlSpace = plat::newControl<plat::Panel3D>(picKeys, 2760, 2520, 4215, 615);
    pnlSpace->setBackColor(Grey);

    const double handLeft[2] = {960, 7800};
    for (int hand = 0; hand < 2; ++hand) {
        imgHand[hand] = plat::newControl<plat::Image>(picKeys, handLeft[hand], 2640, 855, 735);
        imgHand[hand]->Stretch = true;
        imgHand[hand]->setVisible(false);
        for (int p = 0; p <= 6; ++p)
            Finger_Pictures[hand * 7 + p] =
                picture(QStringLiteral("hand%1%2.svg").arg(hand == 0 ? 'l' : 'r').arg(p), 855, 735);
    }
    Lit_Face = picture(QStringLiteral("keyface.svg"), 1380, 615);

    imgArrow = plat::newControl<plat::Image>(picKeys, 0, 2640, 735, 645);
    imgArrow->Stretch = true;
    imgArrow->setPicture(picture(QStringLiteral("arrow.svg"), 735, 645));
    imgArrow->setVisible(false);
}

void frmType::Build_Frames() {
    shpLearn = plat::newControl<plat::Shape>(this, 0, 3600, 2775, 3015);
    shpLearn->setBackStyle(1);
    shpLearn->setBackColor(plat::QBColor(1));
    shpLearn->setBorderColor(plat::QBColor(0));
    shpLearn->setVisible(false);

    const QSize helpPicture(20, 20);
    const QSize stopPicture(32, 32);
    fraLearn = plat::newControl<plat::Frame>(this, ModeFrame, 120, 3735, 2535, 2775, QStringLiteral("Learn Keyboard"));
    const QStringList lessons{"Keyboard Layout", "Home Row", "Top Row", "Bottom Row", "Number Row"};
    const double lessonTop[5] = {285, 600, 960, 1320, 1680};
    for (int i = 0; i < lessons.size(); ++i) {
        cmdLearn[i] =
            plat::newControl<plat::CommandButton>(fraLearn, GreyButton, 120, lessonTop[i], 2295, 375, lessons[i]);
    }
    cmdHelp[2] = plat::newPictureButton(fraLearn, GreyButton, 495, 2085, 615, 615, QStringLiteral("typehelp.svg"),
                                        helpPicture, QStringLiteral("&Help"));
    cmdStop[0] =
        plat::newPictureButton(fraLearn, GreyButton, 1455, 2085, 615, 615, QStringLiteral("typestop.svg"), stopPicture);

    fraDrill = plat::newControl<plat::Frame>(this, ModeFrame, 120, 3720, 2535, 2775, QStringLiteral("Practice"));
    const QStringList rows{"Home Row", "Top Row", "Bottom Row", "Number Row"};
    for (int i = 0; i < rows.size(); ++i) {
        chkRow[i] = plat::newControl<plat::CheckBox>(fraDrill, OnYellow, 480, 315 + 240 * i, 1815, 255, rows[i]);
        chkRow[i]->Click = [this, i] { chkRow_Click(i); };
    }
    Line1 = new plat::LineControl(fraDrill);
    Line1->setPoints(120, 1380, 2280, 1380);
    chkUC = plat::newControl<plat::CheckBox>(fraDrill, OnYellow, 480, 1440, 1815, 255, QStringLiteral("Use Shift?"));
    chkSound = plat::newControl<plat::CheckBox>(fraDrill, OnYellow, 480, 1680, 1815, 255, QStringLiteral("Key Sound?"));
    chkUC->Click = [this] { chkUC_Click(); };
    chkSound->Click = [this] { chkSound_Click(); };
    cmdHelp[1] = plat::newPictureButton(fraDrill, GreyButton, 465, 2040, 630, 615, QStringLiteral("typehelp.svg"),
                                        helpPicture, QStringLiteral("&Help"));
    cmdStop[1] =
        plat::newPictureButton(fraDrill, GreyButton, 1440, 2040, 615, 615, QStringLiteral("typestop.svg"), stopPicture);

    fraTime = plat::newControl<plat::Frame>(this, ModeFrame, 120, 3720, 2535, 1455, QStringLiteral("Timed Drill"));
    cmdHelp[3] = plat::newPictureButton(fraTime, GreyButton, 480, 480, 615, 615, QStringLiteral("typehelp.svg"),
                                        helpPicture, QStringLiteral("&Help"));
    cmdStop[2] =
        plat::newPictureButton(fraTime, GreyButton, 1440, 480, 615, 615, QStringLiteral("typestop.svg"), stopPicture);
}

void frmType::Build_Display() {
    picDisplay = plat::newControl<plat::PictureBox>(this, 3000, 3600, 6135, 2535);
    picDisplay->setBackColor(plat::QBColor(15));
    // The texts and the typed line stay when a message box covers them.
    picDisplay->setAutoRedraw(true);
    picDisplay->canvas().FontName = DisplayFont;
    picDisplay->canvas().FontSize = DisplayPoints;
    picDisplay->setVisible(false);
    picDisplay->KeyPress = [this](int& keyAscii) { picDisplay_KeyPress(keyAscii); };
    // Placed over the character to type when a drill line is drawn.
    shpChar = plat::newControl<plat::Shape>(picDisplay, plat::Hidden, 0, 0, 0, 0);
    shpChar->setBorderColor(plat::QBColor(9));
    shpChar->setBorderWidth(2);

    txtTime = new plat::TextBox(this, true);
    txtTime->Move(3000, 3600, 6255, 2535);
    txtTime->setFont(DisplayFont, DisplayPoints);
    txtTime->setVisible(false);
    // A timed run counts what the child types: a paste or a drop would be scored as typing.
    txtTime->setTypedOnly(true);
    txtTime->KeyPress = [this](int& keyAscii) { txtTime_KeyPress(keyAscii); };

    fraSpeed =
        plat::newControl<plat::Frame>(this, ResultsFrame, 4440, 5160, 3255, 855, QStringLiteral("Drill Results"));
    // As wide as the frame allows, around the same centre: "999 words per minute" stands on
    // one line in Arial 12.
    lblSpeed = plat::newControl<plat::Label>(fraSpeed, SpeedLabel, 240, 360, 2775, 270,
                                             QStringLiteral("100 words per minute"));
    // As high as its lines, so the accuracy under the speed keeps its descenders.
    lblSpeed->setAutoSize(true);

    cmdOK = plat::newControl<plat::CommandButton>(this, HiddenGreyButton, 5625, 6165, 855, 495, QStringLiteral("&OK"));
    cmdOKPractice =
        plat::newControl<plat::CommandButton>(this, HiddenGreyButton, 5625, 6165, 855, 495, QStringLiteral("&OK"));
    cmdOK->Click = [this] { cmdOK_Click(); };

    const QSize pagePicture(30, 24);
    cmdNext[0] = plat::newPictureButton(this, HiddenGreyButton, 5400, 6165, 615, 495, QStringLiteral("typeprev.svg"),
                                        pagePicture);
    cmdNext[1] = plat::newPictureButton(this, HiddenGreyButton, 6120, 6165, 615, 495, QStringLiteral("typenext.svg"),
                                        pagePicture);
    lblNext[0] = plat::newControl<plat::Label>(this, PreviousLabel, 3600, 6240, 1695, 495, QStringLiteral("Previous"));
    lblNext[1] = plat::newControl<plat::Label>(this, NextLabel, 6840, 6240, 975, 495, QStringLiteral("Next"));
}

// ---------------------------------------------------------------- load

void frmType::Form_Load() {
    plat::Randomize();
    Loading = 1;
    Typing_On = 0;
    Speed_Top = plat::RoundHalfEven(lblSpeed->Top());
    Keyboard_Picture = picture(QStringLiteral("keyboard.svg"), 9465, 6690);
    canvas().setPicture(Keyboard_Picture, true);
    Ding_Wav = Full_Path(QStringLiteral("ding.wav"));
    Uhoh_Wav = Full_Path(QStringLiteral("uhoh.wav"));
    Tada_Wav = Full_Path(QStringLiteral("tada.wav"));
    chkUC->setValue(Type_Shift != 0 ? 1 : 0);
    chkSound->setValue(Type_Sound != 0 ? 1 : 0);
    Rows_Checked = 0;
    for (int i = 0; i <= 3; ++i) {
        if (Type_Rows[i] == 1) {
            chkRow[i]->setValue(1);
            ++Rows_Checked;
        }
    }
    // A settings file with no practice row would leave the drills nothing to draw from.
    if (Rows_Checked == 0) {
        Type_Rows[0] = 1;
        chkRow[0]->setValue(1);
        Rows_Checked = 1;
    }
    try {
        Keys = loadKeyData(Full_Path(QStringLiteral("key.dat")));
    } catch (const plat::RuntimeError& error) {
        Refuse_Content_File(*this, error, QStringLiteral("Keyboarding"));
        return;
    }
    Row_Top = {0,
               plat::RoundHalfEven(cmdKey[76]->Top()),
               plat::RoundHalfEven(cmdKey[64]->Top()),
               plat::RoundHalfEven(cmdKey[88]->Top()),
               plat::RoundHalfEven(cmdKey[52]->Top()),
               plat::RoundHalfEven(pnlSpace->Top())};
    CentreOnScreen();
    Loading = 0;
}

// ---------------------------------------------------------------- the keyboard's lighting

void frmType::Light(int index, bool on) { cmdKey.at(index)->setPicture(on ? Lit_Face : QImage()); }

bool frmType::Key_Lit(int index) const { return !cmdKey.at(index)->Picture().isNull(); }

void frmType::Set_Hand(int hand, int picture) {
    Hand_Picture[hand - 1] = picture;
    imgHand[hand - 1]->setPicture(Finger_Pictures[(hand - 1) * 7 + picture]);
}

void frmType::Show_Key(int k) {
    const int key = Keys.Key_Of(k);
    Light(key, true);
    if (Home_Mode == 0) Set_Hand(Keys.Key_Map[key - FirstKey][0], Keys.Key_Map[key - FirstKey][1]);
    if (Keys.Key_Info[k][1] < 0) Show_Left_Shift();
    if (Keys.Key_Info[k][2] < 0) Show_Right_Shift();
}

void frmType::Clear_Key(int k) {
    Light(Keys.Key_Of(k), false);
    if (Home_Mode == 0) {
        Set_Hand(1, 0);
        Set_Hand(2, 0);
    }
    if (Keys.Key_Info[k][1] < 0) Clear_Left_Shift();
    if (Keys.Key_Info[k][2] < 0) Clear_Right_Shift();
}

void frmType::Show_Left_Shift() {
    Light(LeftShiftKey, true);
    Set_Hand(1, 1);
}

void frmType::Clear_Left_Shift() {
    Light(LeftShiftKey, false);
    Set_Hand(1, 0);
}

void frmType::Show_Right_Shift() {
    Light(RightShiftKey, true);
    Set_Hand(2, 1);
}

void frmType::Clear_Right_Shift() {
    Light(RightShiftKey, false);
    Set_Hand(2, 0);
}

void frmType::Show_Enter() {
    Light(EnterKey, true);
    Set_Hand(2, 1);
}

void frmType::Clear_Enter() {
    Light(EnterKey, false);
    Set_Hand(2, 0);
}

void frmType::Show_Space() {
    pnlSpace->setBackColor(Yellow);
    Set_Hand(1, 6);
    Set_Hand(2, 6);
}

void frmType::Clear_Space() {
    pnlSpace->setBackColor(Grey);
    Set_Hand(1, 0);
    Set_Hand(2, 0);
}

void frmType::Home_Position() {
    Home_Mode = 1;
    Set_Hand(1, 5);
    Set_Hand(2, 5);
    for (char c : {'a', 's', 'd', 'f', 'j', 'k', 'l', ';'}) Show_Key(c);
}

void frmType::Reset_Hands() {
    Set_Hand(1, 0);
    Set_Hand(2, 0);
    for (char c : {'a', 's', 'd', 'f', 'j', 'k', 'l', ';'}) Clear_Key(c);
    Home_Mode = 0;
}

void frmType::Clear_All() {
    for (int key = FirstKey; key <= 98; ++key) Light(key, false);
    Clear_Space();
    Clear_Enter();
    Clear_Left_Shift();
    Clear_Right_Shift();
}

void frmType::Move_Arrow(int row) {
    imgArrow->setTop(Row_Top.at(row));
    imgArrow->setVisible(true);
}

void frmType::cmdKey_Click(int index) {
    (void)index;
    if (Typing_On != 1) return;
    Play_Sound(Uhoh_Wav, SoundWait);
    plat::MsgBox(QStringLiteral("Use your keyboard, not this one!"), plat::mb::Exclamation, QStringLiteral("Try Again!"));
    // The typing goes on where it was: the display, or the timed text box.
    if (Mode == 4)
        txtTime->SetFocus();
    else
        picDisplay->SetFocus();
}

// ---------------------------------------------------------------- the display

void frmType::Display_Clear() {
    picDisplay->canvas().Cls();
    Display_Lines.clear();
    Display_Lines << QString();
}

void frmType::Display_Print(const QString& text, bool newLine) {
    picDisplay->canvas().Print(text, newLine);
    Display_Lines.last() += text;
    if (newLine) Display_Lines << QString();
}

// ---------------------------------------------------------------- modes

std::array<int, 4> frmType::Checked_Rows() const {
    return {chkRow.at(0)->Value(), chkRow.at(1)->Value(), chkRow.at(2)->Value(), chkRow.at(3)->Value()};
}

void frmType::cmdMenu_Click(int index) {
    Count_Presses = 0;
    Mode = index;
    imgArrow->setVisible(false);
    shpChar->setVisible(false);
    canvas().setPicture(QImage());
    fraMenu->setVisible(false);
    fraHelp->setVisible(false);
    picKeys->setVisible(true);
    if (index == 0) {
        fraLearn->setVisible(true);
        shpLearn->setVisible(true);
    } else if (index <= 3) {
        Display_Clear();
        picDisplay->setVisible(true);
        for (const char* line : {"Let your fingers find the", "keys while watching the screen", "to see where the keys are.",
                                 "Make sure your hands are in", "home position before starting."})
            Display_Print(QString::fromLatin1(line));
        Move_Arrow(1);
        imgHand[0]->setVisible(true);
        imgHand[1]->setVisible(true);
        Home_Position();
        cmdOK->setVisible(true);
        const char* const captions[4] = {"", "Practice Drill", "Character Drill", "Word Drill"};
        fraDrill->setCaption(QString::fromLatin1(captions[index]));
        if (index == 3) {
            // The Word Drill has no number-row words.
            if (chkRow[3]->Value() == 1) {
                if (Rows_Checked == 1) chkRow[0]->setValue(1);
                chkRow[3]->setValue(0);
            }
            chkRow[3]->setEnabled(false);
        }
        fraDrill->setVisible(true);
        shpLearn->setVisible(true);
        cmdOK->SetFocus();
    } else {
        txtTime->setLocked(true);
        txtTime->setText(QStringLiteral("Type in words from a book or something else. When done, press Enter to see "
                                        "your typing speed. Keep your hands in home position as you type."));
        fraTime->setVisible(true);
        txtTime->setVisible(true);
        Home_Position();
        cmdOK->setVisible(true);
        cmdOK->SetFocus();
    }
}

void frmType::cmdOK_Click() {
    cmdOK->setVisible(false);
    Reset_Hands();
    fraSpeed->setVisible(false);
    if (picDisplay->Visible()) {
        Display_Clear();
        picDisplay->SetFocus();
    }
    if (Mode == 1) {
        Count_Presses = 1;
        Typing_On = 1;
        Pick_Finger();
        Practice_Key();
    } else if (Mode == 2 || Mode == 3) {
        Typing_On = 1;
        Make_Drill_Line();
        Right_Count = 0;
        Miss_Count = 0;
    } else if (Mode == 4) {
        txtTime->setText(QString());
        fraTime->setVisible(true);
        txtTime->setVisible(true);
        Timing = 1;
        Typing_On = 1;
        txtTime->setLocked(false);
        txtTime->SetFocus();
        Start_Tick = plat::Clock::tickCount();
    }
}

void frmType::cmdStop_Click(int index) {
    Clear_All();
    for (QWidget* shown : std::initializer_list<QWidget*>{cmdOK, cmdOKPractice, imgArrow, fraSpeed, picDisplay,
                                                          imgHand[0], imgHand[1], lblNext[0], lblNext[1], cmdNext[0],
                                                          cmdNext[1]})
        shown->setVisible(false);
    Typing_On = 0;
    txtTime->setLocked(true);
    if (Lesson_On == 1) {
        Lesson_On = 0;
        for (auto& [i, lesson] : cmdLearn) lesson->setEnabled(true);
        return;
    }
    if (index == 0) {
        fraLearn->setVisible(false);
        shpLearn->setVisible(false);
    } else if (index == 1) {
        fraDrill->setVisible(false);
        shpLearn->setVisible(false);
        chkRow[3]->setEnabled(true);
    } else if (index == 2) {
        bool leaveMode = true;
        Timed_Stop(leaveMode);
        if (!leaveMode) return;
    }
    picKeys->setVisible(false);
    fraMenu->setVisible(true);
    canvas().setPicture(Keyboard_Picture, true);
    fraHelp->setVisible(true);
}

// The end of a timed run: with text typed after OK the speed is shown and the mode stays;
// otherwise the Timed Drill is left.
void frmType::Timed_Stop(bool& leaveMode) {
    Typing_On = 0;
    if (!txtTime->Text().isEmpty() && Timing == 1) {
        Timing = 0;
        const std::int64_t elapsed = Drill_Elapsed(Start_Tick, plat::Clock::tickCount());
        fraSpeed->setVisible(true);
        lblSpeed->setTop(Speed_Top);
        lblSpeed->setCaption(Timed_Result(static_cast<int>(txtTime->Text().size()), elapsed));
        lblSpeed->Refresh();
        Play_Sound(Tada_Wav, SoundWait);
        cmdOK->setVisible(true);
        cmdOK->SetFocus();
        leaveMode = false;
        return;
    }
    fraTime->setVisible(false);
    txtTime->setVisible(false);
    Timing = 0;
}

void frmType::chkRow_Click(int index) {
    if (Loading == 1) return;
    Type_Rows[index] = chkRow[index]->Value();
    Rows_Checked = static_cast<int>(std::count(Type_Rows.cbegin(), Type_Rows.cend(), 1));
    if (Rows_Checked == 0) {
        chkRow[index]->setValue(1);
        return;
    }
    picDisplay->SetFocus();
}

void frmType::chkUC_Click() {
    if (Loading == 1) return;
    Type_Shift = chkUC->Value();
    picDisplay->SetFocus();
}

void frmType::chkSound_Click() {
    if (Loading == 1) return;
    Type_Sound = chkSound->Value();
    picDisplay->SetFocus();
}

void frmType::cmdHelp_Click(int index) {
    (void)index;
    Show_Help(HelpContextID);
}

void frmType::cmdExit_Click() {
    Unload();
    plat::Forms::get<frmMenu>().Show();
}

void frmType::closeBoxPressed() {
    Typing_On = 0;
    Timing = 0;
    cmdExit_Click();
}

// ---------------------------------------------------------------- the drills

void frmType::Make_Drill_Line() {
    const DrillLine line = Mode == 2 ? Make_Character_Line(Keys, Checked_Rows(), Type_Shift == 1)
                                     : Make_Word_Line(Keys, Checked_Rows(), Type_Shift == 1);
    Line_Len = static_cast<int>(line.chars.size());
    for (int i = 0; i < Line_Len; ++i) {
        Line_Chars.at(i) = line.chars[i];
        Line_Rows.at(i) = line.rows[i];
    }
    plat::SurfaceCanvas& pic = picDisplay->canvas();
    Display_Print(QString());
    Cursor_X = plat::RoundHalfEven((pic.ScaleWidth() - pic.TextWidth(line.text)) * 0.5);
    pic.CurrentX = Cursor_X;
    Display_Print(line.text);
    Cursor_Y = plat::RoundHalfEven(pic.TextHeight(QStringLiteral("0")) * 0.5 + pic.CurrentY);
    ++Line_Len;
    Line_Chars.at(Line_Len - 1) = 13;
    Line_Rows.at(Line_Len - 1) = 1;
    Cursor_Pos = 0;
    Expected_Key = Line_Chars[0];
    Light_Expected();
    shpChar->Move(Cursor_X, Cursor_Y, pic.TextWidth(QStringLiteral("0")), pic.TextHeight(QStringLiteral("0")));
    shpChar->setVisible(true);
    pic.CurrentX = Cursor_X;
    pic.CurrentY = Cursor_Y;
    picDisplay->SetFocus();
    Start_Tick = plat::Clock::tickCount();
}

void frmType::Light_Expected() {
    Move_Arrow(Line_Rows.at(Cursor_Pos));
    if (Expected_Key == 32)
        Show_Space();
    else if (Expected_Key == 13)
        Show_Enter();
    else
        Show_Key(Expected_Key);
}

void frmType::Unlight_Expected() {
    if (Expected_Key == 32)
        Clear_Space();
    else if (Expected_Key == 13)
        Clear_Enter();
    else
        Clear_Key(Expected_Key);
}

void frmType::Form_KeyPress(int& keyAscii) { picDisplay_KeyPress(keyAscii); }

void frmType::picDisplay_KeyPress(int& keyAscii) {
    if (Typing_On == 0) return;
    const bool sound = Mode == 0 || chkSound->Value() == 1;
    const bool drill = Mode == 2 || Mode == 3;
    if (keyAscii == Expected_Key) {
        ++Right_Count;
        if (sound) Play_Sound(Ding_Wav, SoundBackground);
        if (Count_Presses == 1) {
            Practice_Press();
        } else if (drill) {
            Unlight_Expected();
            plat::SurfaceCanvas& pic = picDisplay->canvas();
            Cursor_X = plat::RoundHalfEven(Cursor_X + pic.TextWidth(QStringLiteral("0")));
            shpChar->setLeft(Cursor_X);
            // The closing Enter prints nothing.
            if (keyAscii != 13) Display_Print(QString(QChar(keyAscii)), false);
            picDisplay->Refresh();
            ++Cursor_Pos;
        }
    } else {
        ++Miss_Count;
        if (sound) Play_Sound(Uhoh_Wav, SoundBackground);
    }
    if (Count_Presses == 1 && Press_Count == 3) Practice_Next_Key();
    if (drill) {
        if (Cursor_Pos == Line_Len) {
            End_Line();
            return;
        }
        Expected_Key = Line_Chars.at(Cursor_Pos);
        Light_Expected();
        picDisplay->canvas().CurrentX = Cursor_X;
    }
}

void frmType::End_Line() {
    const std::int64_t elapsed = Drill_Elapsed(Start_Tick, plat::Clock::tickCount());
    Typing_On = 0;
    shpChar->setVisible(false);
    imgArrow->setVisible(false);
    Clear_Enter();
    picDisplay->Refresh();
    fraSpeed->setVisible(true);
    const bool wordDrill = Mode == 3;
    const QString result = Drill_Result(wordDrill, Line_Len - 1, Right_Count, Miss_Count, elapsed);
    // Two lines (speed and accuracy) stand a little higher; the label grows to hold them.
    const bool twoLines = result.contains(QLatin1Char('\n'));
    lblSpeed->setTop(twoLines ? Speed_Top - 120 : Speed_Top);
    lblSpeed->setCaption(result);
    lblSpeed->Refresh();
    Play_Sound(Tada_Wav, SoundWait);
    cmdOK->setVisible(true);
    cmdOK->SetFocus();
}

void frmType::txtTime_KeyPress(int& keyAscii) {
    if (Typing_On == 0) {
        keyAscii = 0;
        return;
    }
    if (keyAscii == 13) {
        keyAscii = 0;
        cmdStop_Click(2);
    }
}

// ---------------------------------------------------------------- the lessons

void frmType::cmdLearn_Click(int index) {
    Count_Presses = 0;
    Row_No = index;
    Lesson_Page = 0;
    Lesson_On = 1;
    Display_Clear();
    picDisplay->setVisible(true);
    Show_Nav();
    for (auto& [i, lesson] : cmdLearn) lesson->setEnabled(false);
    cmdNext_Click(1);
}

void frmType::cmdNext_Click(int index) {
    if (index == 0)
        Lesson_Page = std::max(1, Lesson_Page - 1);
    else
        ++Lesson_Page;
    Typing_On = 0;
    Display_Clear();
    Show_Page();
}

void frmType::Show_Page() {
    if (Row_No >= 1) {
        Count_Presses = 1;
        Do_Page(Row_Lesson_Pages(Row_No).at(Lesson_Page - 1));
        return;
    }
    if (Lesson_Page > Layout_Pages().size()) {
        cmdStop_Click(0);
        return;
    }
    Do_Page(Layout_Pages().at(Lesson_Page - 1));
}

void frmType::Do_Page(const LessonPage& page) {
    for (const PageAction& action : page.actions) {
        switch (action.step) {
        case PageStep::ResetHands: Reset_Hands(); break;
        case PageStep::HomePosition: Home_Position(); break;
        case PageStep::ShowHands:
        case PageStep::HideHands:
            imgHand[0]->setVisible(action.step == PageStep::ShowHands);
            imgHand[1]->setVisible(action.step == PageStep::ShowHands);
            break;
        case PageStep::ShowArrow: imgArrow->setVisible(true); break;
        case PageStep::HideArrow: imgArrow->setVisible(false); break;
        case PageStep::ArrowToRow: imgArrow->setTop(Row_Top.at(action.row)); break;
        case PageStep::ShowEnter: Show_Enter(); break;
        case PageStep::ClearEnter: Clear_Enter(); break;
        case PageStep::ShowSpace: Show_Space(); break;
        case PageStep::ClearSpace: Clear_Space(); break;
        case PageStep::ShowLeftShift: Show_Left_Shift(); break;
        case PageStep::ClearLeftShift: Clear_Left_Shift(); break;
        case PageStep::ShowRightShift: Show_Right_Shift(); break;
        case PageStep::ClearRightShift: Clear_Right_Shift(); break;
        case PageStep::TypingOff: Typing_On = 0; break;
        case PageStep::HideNav: Hide_Nav(); break;
        }
    }
    for (const QString& line : page.lines) Display_Print(line);
    if (page.askKey != 0) {
        Typing_On = 1;
        Expected_Key = page.askKey;
        picDisplay->SetFocus();
    }
    if (page.startsPractice) {
        Typing_On = 1;
        Hand_No = 1;
        Finger_No = 1;
        Shift_Offset = 0;
        // The Next button that had the focus is gone: the keys go to the practice.
        picDisplay->SetFocus();
        Practice_Key();
    }
}

void frmType::Show_Nav() {
    for (int i : {0, 1}) {
        lblNext[i]->setVisible(true);
        cmdNext[i]->setVisible(true);
    }
    cmdNext[1]->SetFocus();
}

void frmType::Hide_Nav() {
    for (int i : {0, 1}) {
        lblNext[i]->setVisible(false);
        cmdNext[i]->setVisible(false);
    }
}

// ---------------------------------------------------------------- the finger practice

void frmType::Set_Key_Text(int j) {
    const int code = Keys.Finger_Keys[Finger_Index][Row_No][Shift_Offset + j];
    Practice_Keys[j] = code;
    if (code > 13)
        Practice_Text[j] = QString(QChar(code));
    else if (code == 13)
        Practice_Text[j] = QStringLiteral("Enter");
    else
        Practice_Text[j] = QStringLiteral("Shift");
}

void frmType::Light_Practice_Key() {
    if (Expected_Key == 13)
        Show_Enter();
    else
        Show_Key(Expected_Key);
}

void frmType::Practice_Key() {
    Finger_Index = (Hand_No - 1) * 4 + Finger_No;
    Key_Count = Keys.Finger_Keys[Finger_Index][Row_No][0];
    // With Shift the right little finger's home keys leave out Enter.
    if (Shift_Offset == 4 && Finger_Index == 5 && Row_No == 1) --Key_Count;
    for (int j = 1; j <= 3; ++j) Set_Key_Text(j);
    Display_Clear();
    if (Mode == 1) {
        Display_Print("Use the " + Finger_Name(Finger_No) + " finger of the");
        Display_Print(Hand_Name(Hand_No) + " hand.");
        Display_Print(QString());
    } else {
        Display_Print("The " + Finger_Name(Finger_No) + " finger of the ");
        Display_Print(Hand_Name(Hand_No) + " hand is used to ");
        QString keys = "press" + plat::Counted(plat::Str(Key_Count), Key_Count, " key:", " keys:");
        for (int j = 1; j <= Key_Count; ++j) keys += " " + Practice_Text[j];
        Display_Print(keys);
        plat::SurfaceCanvas& pic = picDisplay->canvas();
        pic.CurrentY += pic.TextHeight(QStringLiteral("H")) / 4;
    }
    Key_No = 1;
    Press_Count = 0;
    Expected_Key = Practice_Keys[1];
    Light_Practice_Key();
    Display_Print("Press " + Practice_Text[Key_No] + " three times: ", false);
}

// A right press is printed after "Press x three times:"; Enter, which prints no character,
// shows as a mark.
void frmType::Practice_Press() {
    const int code = Practice_Keys.at(Key_No);
    Display_Print(" " + (code == 13 ? QStringLiteral("\u25C4") : QString(QChar(code))), false);
    picDisplay->Refresh();
    ++Press_Count;
}

void frmType::Practice_Next_Key() {
    Wait_Time(0.5f);
    if (Expected_Key == 13)
        Clear_Enter();
    else
        Clear_Key(Expected_Key);
    Press_Count = 0;
    ++Key_No;
    // The Shift key itself is listed, never asked: it ends the finger's keys.
    if (Key_No <= Key_Count && Practice_Keys.at(Key_No) != -1) {
        Display_Print(QString());
        Display_Print("Press " + Practice_Text[Key_No] + " three times: ", false);
        Expected_Key = Practice_Keys[Key_No];
        Light_Practice_Key();
        return;
    }
    if (Mode == 1) {
        Pick_Finger();
        Practice_Key();
    } else {
        Next_Finger();
    }
}

// A row lesson goes through the left hand's fingers, then the same with Shift, then the right
// hand likewise; then it ends.
void frmType::Next_Finger() {
    ++Finger_No;
    if (Finger_No <= 4) {
        Practice_Key();
        return;
    }
    Finger_No = 1;
    Shift_Offset += 4;
    if (Shift_Offset == 4) {
        const QString side = Hand_No == 1 ? QStringLiteral("right ") : QStringLiteral("left ");
        Display_Clear();
        Display_Print(QStringLiteral("Now try using the Shift key."));
        Display_Print("When typing with the " + Hand_Name(Hand_No));
        Display_Print(QStringLiteral("hand, hold the Shift key on"));
        Display_Print("the " + side + "side of the");
        Display_Print(QStringLiteral("bottom row with the little"));
        Display_Print("finger of the " + side + "hand.");
        if (Hand_No == 1)
            Show_Right_Shift();
        else
            Show_Left_Shift();
        picDisplay->Refresh();
        // Keys typed while the explanation waits for OK are not judged.
        Typing_On = 0;
        cmdOKPractice->setVisible(true);
        cmdOKPractice->SetFocus();
        return;
    }
    Shift_Offset = 0;
    ++Hand_No;
    if (Hand_No <= 2)
        Practice_Key();
    else
        cmdStop_Click(0);
}

void frmType::cmdOKPractice_Click() {
    cmdOKPractice->setVisible(false);
    Typing_On = 1;
    picDisplay->SetFocus();
    Practice_Key();
}

void frmType::Pick_Finger() {
    const FingerPick pick = ::Pick_Finger(Checked_Rows(), Type_Shift == 1);
    Row_No = pick.row;
    imgArrow->setTop(Row_Top.at(Row_No));
    Hand_No = pick.hand;
    Finger_No = pick.finger;
    Shift_Offset = pick.shiftOffset;
}
