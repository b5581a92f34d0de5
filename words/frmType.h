#pragma once
// Keyboarding: the child types on the real keyboard while an on-screen keyboard lights the
// key to press, shows the finger to use and points an arrow at its row. The Choices screen
// offers five modes; the Character Drill, the Word Drill and the Timed Drill judge every key
// against the character expected next and report accuracy and words per minute. Learn
// Keyboard tours the keyboard and teaches each row finger by finger, three presses a key;
// Keyboard Practice asks for the keys of random fingers. The keyboard tables come from key.dat
// (KeyData), the drill lines and results from TypeDrill, the lesson pages from TypeLessons.

#include "Controls.h"
#include "Form.h"
#include "KeyData.h"
#include "TypeLessons.h"

#include <QImage>
#include <QStringList>

#include <array>
#include <cstdint>
#include <map>

class frmType : public plat::Form {
    Q_OBJECT
public:
    frmType();

    // The Choices screen.
    plat::Frame* fraMenu;
    std::map<int, plat::CommandButton*> cmdMenu;
    plat::Frame* fraHelp;
    std::map<int, plat::Button3D*> cmdHelp;
    plat::CommandButton* cmdExit;
    // The on-screen keyboard.
    plat::PictureBox* picKeys;
    std::map<int, plat::Button3D*> cmdKey;
    plat::Panel3D* pnlSpace;
    std::map<int, plat::Image*> imgHand;
    plat::Image* imgArrow;
    // The mode frames.
    plat::Shape* shpLearn;
    plat::Frame* fraLearn;
    std::map<int, plat::CommandButton*> cmdLearn;
    std::map<int, plat::Button3D*> cmdStop;
    plat::Frame* fraDrill;
    std::map<int, plat::CheckBox*> chkRow;
    plat::LineControl* Line1;
    plat::CheckBox* chkUC;
    plat::CheckBox* chkSound;
    plat::Frame* fraTime;
    // The display, the timed text box, the results and the buttons under them.
    plat::PictureBox* picDisplay;
    plat::Shape* shpChar;
    plat::TextBox* txtTime;
    plat::Frame* fraSpeed;
    plat::Label* lblSpeed;
    plat::CommandButton* cmdOK;
    plat::CommandButton* cmdOKPractice;
    std::map<int, plat::Button3D*> cmdNext;
    std::map<int, plat::Label*> lblNext;

    KeyTables Keys;
    // The fourteen hand pictures: (hand - 1) * 7 + p, p 0 none, 1 little, 2 ring, 3 middle,
    // 4 index, 5 home position, 6 thumb.
    std::array<QImage, 14> Finger_Pictures;
    QImage Keyboard_Picture;
    QImage Lit_Face;
    // The picture each hand shows now (0 to 6).
    std::array<int, 2> Hand_Picture{};
    std::array<int, 6> Row_Top{};
    int Home_Mode = 0;

    int Mode = 0;
    int Loading = 0;
    int Rows_Checked = 0;
    int Speed_Top = 0;
    std::array<int, 41> Line_Chars{};
    std::array<int, 41> Line_Rows{};
    int Line_Len = 0;
    int Cursor_Pos = 0;
    int Cursor_X = 0;
    int Cursor_Y = 0;
    int Expected_Key = 0;
    int Right_Count = 0;
    int Miss_Count = 0;
    std::uint32_t Start_Tick = 0;
    int Typing_On = 0;
    int Timing = 0;
    int Count_Presses = 0;
    int Lesson_On = 0;
    // The lessons and the finger practice.
    int Row_No = 0;
    int Lesson_Page = 0;
    int Hand_No = 1;
    int Finger_No = 1;
    int Finger_Index = 1;
    int Shift_Offset = 0;
    int Key_Count = 0;
    std::array<int, 5> Practice_Keys{};
    std::array<QString, 5> Practice_Text;
    int Key_No = 0;
    int Press_Count = 0;
    QString Ding_Wav;
    QString Uhoh_Wav;
    QString Tada_Wav;
    // The lines printed in the display since it was last cleared, as the child reads them.
    QStringList Display_Lines;

    void Form_Load() override;
    void Form_KeyPress(int& keyAscii) override;
    void cmdMenu_Click(int index);
    void cmdOK_Click();
    void cmdStop_Click(int index);
    void chkRow_Click(int index);
    void chkUC_Click();
    void chkSound_Click();
    void cmdHelp_Click(int index);
    void cmdExit_Click();
    void cmdKey_Click(int index);
    void picDisplay_KeyPress(int& keyAscii);
    void txtTime_KeyPress(int& keyAscii);
    void cmdLearn_Click(int index);
    void cmdNext_Click(int index);
    void cmdOKPractice_Click();
    void Show_Nav();
    void Hide_Nav();
    void Practice_Key();

    // The keyboard's lighting.
    void Show_Key(int k);
    void Clear_Key(int k);
    void Show_Left_Shift();
    void Clear_Left_Shift();
    void Show_Right_Shift();
    void Clear_Right_Shift();
    void Show_Enter();
    void Clear_Enter();
    void Show_Space();
    void Clear_Space();
    void Home_Position();
    void Reset_Hands();
    void Clear_All();
    bool Key_Lit(int index) const;

protected:
    // Closing the window leaves it as Exit does.
    void closeBoxPressed() override;

private:
    void Build_Menu();
    void Build_Keyboard();
    void Build_Frames();
    void Build_Display();
    void Light(int index, bool on);
    void Set_Hand(int hand, int picture);
    void Make_Drill_Line();
    void End_Line();
    void Timed_Stop(bool& leaveMode);
    void Light_Expected();
    void Unlight_Expected();
    void Move_Arrow(int row);
    std::array<int, 4> Checked_Rows() const;
    void Show_Page();
    void Do_Page(const LessonPage& page);
    void Set_Key_Text(int j);
    void Pick_Finger();
    void Practice_Press();
    void Practice_Next_Key();
    void Next_Finger();
    void Light_Practice_Key();
    void Display_Clear();
    void Display_Print(const QString& text, bool newLine = true);
};
