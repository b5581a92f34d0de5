#pragma once
// Calendar: a menu of five parts about the calendar. Calendar Display draws a month of any
// year from 1583 to 2199, chosen with the month spin button and the year scroll bar, and
// prints it as a wall calendar. The month itself (its length, first weekday, week rows and
// day grid) comes from the window-free CalMonth; the words from calendar.dat (CalData).

#include "CalData.h"
#include "CalMonth.h"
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
    QString Uhoh_Wav;
    QString Tada_Wav;

    void Form_Load() override;
    void Draw_Calendar(int month, int year);
    void spnMonth_SpinUp();
    void spnMonth_SpinDown();
    void hsbYear_Change();
    void cmdMenu_Click(int index);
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
};
