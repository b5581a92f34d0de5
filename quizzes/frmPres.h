#pragma once
// US Presidents: three modes started from the mode buttons. Review Presidents pages through
// every president with all ten items about him; Who Is Missing? shows three presidents in a
// row with one name and picture hidden; Name the President shows one clue at a time. In the
// two question modes the child clicks one of four names or types the last name.

#include "Controls.h"
#include "Form.h"
#include "PresData.h"
#include "PresQuiz.h"
#include "RuntimeError.h"

#include <map>

class frmPres : public plat::Form {
    Q_OBJECT
public:
    frmPres();

    plat::Shape* Shape2;
    plat::Frame* fraChoices;
    std::map<int, plat::Button3D*> cmdChoice;  // 1 Review, 2 Who Is Missing?, 3 Name the President
    plat::Frame* fraChoice;
    plat::Button3D* cmdHelp;
    plat::Button3D* cmdExit;
    plat::Frame* Frame1;
    std::map<int, plat::OptionButton*> optType;  // 0 Multiple Choice, 1 Type-In
    plat::Frame* fraNext;
    plat::Button3D* cmdPrevious;
    plat::Button3D* cmdNext;
    std::map<int, plat::Label*> Label1;
    plat::Shape* Shape3;
    plat::Label* lblName;
    plat::Label* lblNumber;
    plat::Label* lblDate;
    plat::Label* lblPlace;
    plat::Label* lblTerm;
    plat::Label* lblParty;
    std::map<int, plat::Label*> lblFact;  // 0 to 3
    plat::Shape* Shape1;
    plat::Image* imgPres;
    std::map<int, plat::Frame*> fraWho;   // 1 to 3
    std::map<int, plat::Label*> lblWho;
    std::map<int, plat::Image*> imgWho;
    std::map<int, plat::Label*> lblWNum;
    std::map<int, plat::Label*> lblWTerm;
    std::map<int, plat::Shape*> Shape4;   // 0 to 2, in fraWho 1 to 3
    std::map<int, plat::Label*> lblanswer;  // 1 to 4
    plat::TextBox* txtAnswer;
    plat::CommandButton* cmdClue;
    plat::CommandButton* cmdSee;

    PresData Content;  // uspres.dat, read when the window loads
    PresQuiz Quiz;     // the question on view; Quiz.Pres_Num is also the president reviewed
    int Playing = 0;
    int Mode = 0;
    double Choice_Left = 0;
    double Choice_Top = 0;
    double Text_Left = 0;
    double Choice_Label_Left = 0;
    double See_Left = 0;
    QString Tada_Wav;
    QString Uhoh_Wav;
    QString Ding_Wav;

    void Form_Load() override;
    void cmdChoice_Click(int index);
    void cmdNext_Click();
    void cmdPrevious_Click();
    void optType_Click(int index);
    void cmdExit_Click();
    void cmdHelp_Click();
    void lblanswer_Click(int index);
    void txtAnswer_KeyPress(int& keyAscii);
    void cmdClue_Click();
    void cmdSee_Click();

    // Shows item 1 to 10 of the president Quiz.Pres_Num in its control; any other item
    // shows nothing.
    void Show_Clue(int item);
    // The name and all ten items of Quiz.Pres_Num.
    void Show_President();
    void New_Question();

protected:
    // The close box stops a running mode, then leaves as Exit does.
    void closeBoxPressed() override;

private:
    void Build_Items();
    void Build_Who_Row();
    void Build_Answers();
    // The label that shows item 2 to 10, or none.
    plat::Label* Item_Label(int item) const;
    void Show_Mode_Controls(bool on);
    void After_Wrong_Try(bool typed);
    void Reveal();
    // The picture file of a record, or no picture when it is missing or unreadable.
    QImage Picture_Of(int record) const;
    // Says what cannot be used and why, and goes back to the menu.
    void Refuse_Broken_Content(const QString& what, const plat::RuntimeError& error);
};
