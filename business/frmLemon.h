#pragma once
// Lemonade Stand: eight weeks of running a lemonade stand. Each Friday the child buys sugar,
// lemons and cups with the money in the bank, on Saturday sets a price and watches the stand
// sell under the day's sky; a report closes each week, a final report the eighth. The rules
// and the figures are in LemonGame; this window shows them, one frame at a time.

#include "Controls.h"
#include "Form.h"
#include "LemonGame.h"

#include <map>

class frmLemon : public plat::Form {
    Q_OBJECT
public:
    frmLemon();

    // The balance line above the frames, and the Help and Exit buttons below them.
    plat::Label* lblAcct;
    plat::Label* lblBalance;
    plat::Frame* fraChoice;
    plat::Button3D* cmdHelp;
    plat::Button3D* cmdExit;

    // Friday: the forecast, the store, the unit costs, the amounts bought and the receipt.
    plat::Frame* fraShopping;
    std::map<int, plat::Label*> Label2;  // 0-10 shopping, 11-14 pricing
    std::map<int, plat::Label*> lblStored;
    std::map<int, plat::Label*> lblUnit;
    std::map<int, plat::Label*> lblBuy;
    std::map<int, plat::SpinButton*> spnBuy;
    plat::Shape* Shape3;
    std::map<int, plat::Label*> Label3;
    std::map<int, plat::Label*> lblCost;
    plat::CommandButton* cmdDone;

    // Saturday: the weather and the price per cup.
    plat::Frame* fraPricing;
    plat::Label* lblCup;
    plat::SpinButton* spnCup;
    plat::CommandButton* cmdStart;

    // The selling scene: the stand under the day's sky, the people and the receipts.
    plat::PictureBox* picScreen;
    plat::Shape* Shape1;
    std::map<int, plat::Shape*> Shape2;
    std::map<int, plat::TextBox*> Text1;
    plat::TextBox* txtPrice;
    std::map<int, plat::LineControl*> Line1;
    plat::Image* Image2;
    plat::Image* imgSun;
    std::map<int, plat::Shape*> shpCloud;
    std::map<int, plat::LineControl*> Line2;
    std::map<int, plat::Image*> Image3;
    plat::Label* lblSales;
    plat::Frame* fraClosed;
    plat::Label* Label1;
    plat::CommandButton* cmdSalesOK;

    // The weekly report, the summary after Stop and the final report.
    plat::Frame* fraSales;
    plat::Frame* fraQuit;
    plat::Frame* fraFinal;
    std::map<int, plat::Label*> Label4;
    std::map<int, plat::Label*> lblRpt;
    plat::CommandButton* cmdSalesNext;
    plat::CommandButton* cmdQuitOK;
    plat::CommandButton* cmdFinalOK;

    // The game under way.
    LemonGame Game;
    QString Uhoh_Wav;
    QString Tada_Wav;

    void Form_Load() override;
    void cmdHelp_Click();
    void cmdExit_Click();
    void spnBuy_SpinUp(int index);
    void spnBuy_SpinDown(int index);
    void cmdDone_Click();
    void spnCup_SpinUp();
    void spnCup_SpinDown();
    void cmdStart_Click();
    void cmdSalesOK_Click();
    void cmdSalesNext_Click();
    void cmdQuitOK_Click();
    void cmdFinalOK_Click();

protected:
    // The close box leaves to the menu from any step, as Exit does when no game runs.
    void closeBoxPressed() override;

private:
    void Build_Shopping();
    void Build_Pricing();
    void Build_Scene();
    void Build_Reports();
    void Report_Row(plat::Frame* frame, int captionIndex, const QString& caption, int valueIndex, int row);

    void New_Game();
    void Show_Friday();
    void Show_Row(int i);
    void Show_Saturday();
    void Compose_Scene();
    void Sell_Cups();
    void Show_Weekly_Report(const LemonGame::Report& report);
    void Hide_Game();
    void Leave();
};
