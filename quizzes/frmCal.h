#pragma once
// Calendar: a menu of five parts about the calendar. Calendar Parts prints six lesson pages
// into the picture box and its quiz asks 32 typed questions; Calendar Reading tells 13 facts
// about a chosen month and its quiz asks 13 typed questions about it; Calendar Display draws
// a month of any year from 1583 to 2199, chosen with the month spin button and the year
// scroll bar, and prints it as a wall calendar. The month itself (its length, first weekday,
// week rows and day grid) comes from the window-free CalMonth, the words from calendar.dat
// (CalData), the lesson lines, questions and draws from CalQuiz, and the places of the
// month's texts in their cells from CalPrint, which prints them the same way: the window
// shows them and judges the typed answers.

#include "CalData.h"
#include "CalMonth.h"
#include "CalPrint.h"
#include "CalQuiz.h"
#include "Controls.h"
#include "Form.h"

#include <QVector>
#include <map>

class frmCal : public plat::Form {
    Q_OBJECT
public:
    frmCal();

    plat::Shape* shpMenu;
    plat::Frame* fraMenu;
    std::map<int, plat::CommandButton*> cmdMenu;
    plat::Frame* fraHelp;
    std::map<int, plat::Button3D*> cmdHelp;
    plat::CommandButton* cmdExit;
    plat::PictureBox* picCalendar;
    plat::Shape* shpQuiz;
    plat::Label* lblQuiz;
    plat::TextBox* txtQAnswer;
    plat::CommandButton* cmdQOK;
    plat::Shape* shpParts;
    plat::Frame* fraParts;
    std::map<int, plat::Button3D*> cmdStop;
    plat::Shape* shpDraw;
    plat::Frame* fraDraw;
    std::map<int, plat::Label*> Label1;
    plat::Label* lblMonth;
    plat::SpinButton* spnMonth;
    plat::Label* lblYear;
    plat::HScrollBar* hsbYear;
    plat::CommandButton* cmdStart;
    plat::Button3D* cmdPrint;
    std::map<int, plat::Label*> lblQuestion;
    plat::TextBox* txtAnswer;
    plat::CommandButton* cmdOK;
    std::map<int, plat::Label*> lblNext;
    std::map<int, plat::Button3D*> cmdNext;

    CalData Data;    // calendar.dat: Cal_Unit, Cal_Name, Cal_Count, Cal_Word
    CalMonth Shown;  // the month of the last drawing: Month_Days, First_Day, Week_Rows, Day_Grid
    int Show_Month = 1;
    int Show_Year = CalFallbackYear;
    int Cell_Width = 0;
    int Cell_Height = 0;
    int Loading = 0;
    int Mode = 0;
    int Page_Num = 0;
    QVector<int> Question_Order = QVector<int>(41);
    int Try_Count = 0;
    CalQuestion Asked;  // the question on show: its Right_Answer and Use_Soundex
    QStringList Asked_Before;  // every question of the running quiz so far, none asked twice
    QString Uhoh_Wav;
    QString Tada_Wav;

    void Form_Load() override;
    void Draw_Calendar(int month, int year);
    // Where the month's grid stands in the picture box as high as the month's rows, and the
    // letters of its texts.
    MonthGrid Month_Grid() const;
    void spnMonth_SpinUp();
    void spnMonth_SpinDown();
    void hsbYear_Change();
    void cmdMenu_Click(int index);
    void cmdStart_Click();
    void cmdNext_Click(int index);
    void Show_Parts_Page();
    void Print_Line(const QString& text);
    void Half_Line();
    void Ask_Parts_Question();
    void txtQAnswer_KeyPress(int& keyAscii);
    void cmdQOK_Click();
    void Show_Reading_Page();
    void Ask_Reading_Question();
    void txtAnswer_KeyPress(int& keyAscii);
    void cmdOK_Click();
    void cmdStop_Click(int index);
    void cmdHelp_Click(int index);
    void cmdExit_Click();
    void cmdPrint_Click();

protected:
    // Closing the window stops the part that is shown and leaves, so the menu comes back.
    void closeBoxPressed() override;

private:
    void Build_Menu();
    void Build_Picture();
    void Build_Parts_Frame();
    void Build_Draw_Frame();
    void Build_Question_Lines();
    // The month label, refreshed so it shows before the drawing.
    void Show_Month_Name();
    // The shown month as the reading review and quiz read it.
    ShownMonth Reading_Month() const;
    // Enter in an answer box: a right answer goes on to the next question, a wrong one waits
    // for another try, and the third wrong one shows the answer and locks the box until OK.
    void Judge_Answer(plat::TextBox* box, plat::CommandButton* ok, void (frmCal::*next)());
};
