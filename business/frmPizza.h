#pragma once
// Pizza Place: a real-time evening of baking pizzas and driving them to the customers who
// phone in from the blocks of a 20 by 20 street map. The evening itself is PizzaEvening; this
// window shows it, and its buttons, spin buttons and four timers call it.

#include "Controls.h"
#include "Form.h"
#include "PizzaEvening.h"
#include "Timer.h"

#include <map>

class frmPizza : public plat::Form, public PizzaView {
    Q_OBJECT
public:
    frmPizza();

    // The street map: 21 streets each way, the pizza place's mark, the white square of the
    // latest expired order, and the car; the block numbers under and left of it.
    plat::PictureBox* picPizza;
    std::map<int, plat::LineControl*> Line1;
    std::map<int, plat::LineControl*> Line2;
    plat::Label* lblHome;
    plat::Label* lblBlank;
    plat::Image* imgCarLocation;
    plat::Image* imgHoriz;
    plat::Image* imgVert;
    std::map<int, plat::Label*> Label1;

    // The clock, the sales, the phone and the orders.
    plat::Frame* Frame1;
    plat::Label* lblClock;
    plat::Frame* Frame2;
    plat::Label* lblSold;
    plat::Image* imgPhone;
    plat::Label* Label2;
    plat::ListBox* lstPizza;

    // The car.
    plat::Label* lblCar;
    plat::Label* Label4;
    plat::Label* lblCarPizzas;
    plat::CommandButton* cmdLoad;
    plat::SpinButton* spnX;
    plat::Label* lblXY;
    plat::SpinButton* spnY;
    plat::CommandButton* cmdGo;
    plat::CommandButton* cmdReturn;

    // The oven and the shelf.
    plat::Frame* fraBake;
    plat::Label* lblBake;
    plat::SpinButton* spnBake;
    plat::CommandButton* cmdBake;
    plat::Label* lblOven;
    plat::Frame* Frame3;
    plat::Label* lblReady;

    // The main buttons, the decoration and the timers.
    plat::Frame* fraChoice;
    plat::Button3D* cmdNew;
    plat::Button3D* cmdHelp;
    plat::Button3D* cmdExit;
    plat::Shape* Shape2;
    plat::Image* Image2;
    plat::LineControl* Line3;
    plat::LineControl* Line4;
    plat::Timer* timClock;
    plat::Timer* timPhone;
    plat::Timer* timBake;
    plat::Timer* timCar;

    PizzaEvening Evening{*this};
    QString Carbeep_Wav;
    QString Phone_Wav;
    QString Ding_Wav;
    QString Tada_Wav;

    void Form_Load() override;
    void cmdNew_Click() { Evening.New_Click(); }
    void cmdExit_Click();
    void cmdBake_Click() { Evening.Bake(); }
    void cmdLoad_Click() { Evening.Load(); }
    void cmdGo_Click() { Evening.Go(); }
    void cmdReturn_Click() { Evening.Return(); }
    void cmdHelp_Click();
    void spnBake_SpinUp() { Evening.Spin_Bake(1); }
    void spnBake_SpinDown() { Evening.Spin_Bake(-1); }
    void spnX_SpinUp() { Evening.Spin_X(1); }
    void spnX_SpinDown() { Evening.Spin_X(-1); }
    void spnY_SpinUp() { Evening.Spin_Y(1); }
    void spnY_SpinDown() { Evening.Spin_Y(-1); }
    void timClock_Timer() { Evening.Clock_Tick(); }
    void timPhone_Timer() { Evening.Phone_Tick(); }
    void timBake_Timer() { Evening.Oven_Tick(); }
    void timCar_Timer() { Evening.Car_Tick(); }
    // The map paints every listed order's marker, over the streets, the mark and the white
    // square.
    void picPizza_Paint();

    // The map's drawing: the marker of an order of n on block (x, y); the white square onto
    // a block; the car onto a block.
    void Draw_Order(int n, int x, int y);
    // Every listed order's marker.
    void Draw_Orders();
    void Blank_Block(int x, int y);
    void Place_Car(int x, int y);
    // The block's corners in the map's twips, read from the streets around it.
    QRectF Block_Rect(int x, int y) const;

    // --- PizzaView ---
    void Show_Evening() override;
    void Set_Timer(PizzaEvening::Timer timer, bool on) override;
    void Set_Interval(PizzaEvening::Timer timer, int ms) override;
    void Play(PizzaEvening::Sound sound, bool wait) override;
    void Show_Sales() override;
    void Focus_Start() override;

protected:
    // The close box ends a running evening with its report, then leaves to the menu.
    void closeBoxPressed() override;

private:
    void Build_Map();
    void Build_Panel();
    void Show_Orders();
    plat::Timer* timerOf(PizzaEvening::Timer timer) const;
    void Leave();

    QStringList shownOrders_;
    bool carHorizontal_ = true;
};
