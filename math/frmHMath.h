#pragma once
// Higher Math: the multiplication and division facts from 0 to 12 in three modes. Math Tutor
// builds a problem as rows of shapes and takes its answer digit by digit; Review Math Facts
// lists the thirteen facts of a factor; Practice Math Facts is a scored drill with a printed
// worksheet.

#include "Controls.h"
#include "Form.h"

#include <array>
#include <map>

class frmHMath : public plat::Form {
    Q_OBJECT
public:
    frmHMath();

    plat::Shape* Shape2;
    plat::Frame* fraChoices;
    std::map<int, plat::Button3D*> cmdChoice;
    plat::Frame* fraChoice;
    plat::Button3D* cmdHelp;
    plat::Button3D* cmdExit;
    plat::Label* lblTitle;
    plat::Frame* Frame1;
    std::map<int, plat::OptionButton*> optType;
    plat::Frame* Frame2;
    std::map<int, plat::OptionButton*> optSize;
    plat::Frame* Frame3;
    std::map<int, plat::OptionButton*> optFactor;
    plat::Frame* fraPrint;
    plat::Button3D* cmdPrint;
    plat::Label* lblPrint;
    // Math Tutor
    std::map<int, plat::LineControl*> Line2;
    std::map<int, plat::LineControl*> Line3;
    std::map<int, plat::Label*> lblFact;
    std::map<int, plat::Label*> lblTutor;
    plat::Button3D* cmdAnswer;
    // Review Math Facts
    std::map<int, plat::Label*> lblFactor;
    plat::LineControl* Line1;
    // Practice Math Facts
    plat::Label* lblProblem;
    plat::TextBox* txtAnswer;
    plat::Label* lblScore;
    plat::Panel3D* pnlScore;
    plat::Label* lblScoreN;

    int Game_On = 0;
    int Math_Mode = 0;
    int Choice_Left = 0;
    int Choice_Top = 0;
    QString Tada_Wav;
    QString Uhoh_Wav;
    QString Single_Wav;
    QString Boing_Wav;
    int Answer = 0;
    // Math Tutor
    int Tutor_Cols = 0;
    int Tutor_Rows = 0;
    int Problem_Open = 0;
    int Answer_Digits = 1;
    int Digit_Pos = 1;
    int Shape_Type = 1;
    int Fill_Color = 12;
    std::array<int, 5> Shape_Color{};
    int Cell_Width = 360;
    int Cell_Height = 360;
    // The part of the picture drawn so far: whole rows, then shapes of the row being built.
    int Rows_Shown = 0;
    int Shapes_Shown = 0;
    // Practice Math Facts (32-bit: a long practice cannot overflow them)
    int Points = 0;
    int Problem_Count = 0;
    int Try_Count = 0;

    void Form_Load() override;
    void Form_KeyPress(int& keyAscii) override;
    void Form_Paint() override;
    void cmdChoice_Click(int index);
    void cmdExit_Click();
    void cmdHelp_Click();
    void optType_Click(int index);
    void optSize_Click(int index);
    void optFactor_Click(int index);
    void cmdAnswer_Click();
    void txtAnswer_KeyPress(int& keyAscii);
    void cmdPrint_Click();

    void New_Tutor_Problem();
    void Draw_Row(int row, int sound);
    void Draw_Shape(int x, int y);
    void Show_Facts();
    void New_Problem();
    void Show_Score();

protected:
    // Closing the window stops a running mode and leaves, so the menu comes back.
    void closeBoxPressed() override;

private:
    void Tutor_Start();
    void Show_Tutor_Answer();
    void Replace_Problem();
    void Set_Tutor_Label(int index, const QString& caption);
};
