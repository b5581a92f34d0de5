#pragma once
// The rules of Pizza Place, apart from its window: one evening from 6:00 to 11:00 of taking
// phoned orders from the blocks of a 20 by 20 street map, baking pizzas in batches of up to 8,
// and driving them out, one block at a time, in a car that holds 10.
//
// The window's four timers call Clock_Tick, Phone_Tick, Oven_Tick and Car_Tick; its buttons
// call Start, Pause, Restart, Stop (the end of the evening, also at 11:00), Bake, Load, Go and
// Return, and its spin buttons Spin_Bake, Spin_X and Spin_Y. The evening keeps everything
// the window shows as fields (texts, which controls are shown and enabled, the order list,
// the places of the car, the pizza place's mark and the blank square) and tells the window
// through PizzaView when to show them, when a timer starts or stops, when a sound plays and
// when the sales report opens.
//
// The draws of an evening, in this order: at Start the pizza place's x and y, then the wait
// for the first call; at each call the block's x and y (again in pairs until the block is
// free), the pizzas, then the wait for the next call.

#include <QString>
#include <QStringList>

class PizzaView;

class PizzaEvening {
public:
    enum Timer { Clock_Timer, Phone_Timer, Bake_Timer, Car_Timer };
    enum Sound { Phone_Sound, Carbeep_Sound, Ding_Sound, Tada_Sound };

    static constexpr int Blocks = 20;
    // One game minute of real time, and a block of the car's drive (3/20 of a minute).
    static constexpr int Minute_Ms = 2500;
    static constexpr int Car_Ms = 375;
    static constexpr int Oven_Size = 8;
    static constexpr int Car_Size = 10;
    static constexpr int Shelf_Size = 20;

    explicit PizzaEvening(PizzaView& view);

    // --- the evening ---
    int Playing = 0;    // 1 from Start until the evening ends
    int Run_State = 0;  // 0 no evening, 1 running, 2 paused
    int Clock_Hour = 6;
    int Clock_Minute = 0;
    // Per block (x, y), 1 to 20: the pizzas of its pending order, 0 for none, -1 for the pizza
    // place; and the minute of the day of the order's call.
    int Order_Grid[Blocks + 1][Blocks + 1] = {};
    int Order_Time[Blocks + 1][Blocks + 1] = {};
    // The pizza place's block; before the first Start, where its mark stands on the map.
    int Place_X = 9;
    int Place_Y = 19;
    QString Place_Text;
    int Car_X = 12;
    int Car_Y = 11;
    int Dest_X = 20;
    int Dest_Y = 20;
    int To_Go_X = 0;
    int To_Go_Y = 0;
    int Total_Sales = 0;
    int On_Time_Pizzas = 0;
    int Late_Pizzas = 0;
    // Orders delivered on time and late: one each, whatever their pizzas.
    int On_Time_Deliveries = 0;
    int Late_Deliveries = 0;
    int Pizzas_Baked = 0;
    int Miles = 0;
    int Phone_Ticks = 0;
    int Bake_Ticks = 0;
    int Oven_Pizzas = 0;
    int Car_Pizzas = 0;
    int Ready_Pizzas = 0;
    // Entries 0 to 3: at Pause, whether the car timer, the oven timer, Go and Return were
    // enabled (1 or 0). Entry 4: the milliseconds of the phone wait that come after its
    // whole ticks.
    int Saved_State[5] = {};
    // The timers as the evening last set them.
    bool Timer_On[4] = {};
    int Interval[4] = {Minute_Ms, 0, Minute_Ms, Car_Ms};

    // The pending orders, one line each in the order of the calls (the order list).
    QStringList Orders;

    // --- what the window shows ---
    struct Shown {
        bool Visible;
        bool Enabled;
    };
    QString New_Caption = QStringLiteral("&Start");
    QString Exit_Caption = QStringLiteral("E&xit");
    QString Clock_Text = QStringLiteral("6:00");
    QString Sold_Text = QStringLiteral("$0");
    QString Car_Text;
    QString XY_Text = QStringLiteral("(20,20)");
    QString Oven_Text = QStringLiteral("0");
    QString Bake_Text = QStringLiteral("0");
    Shown Go_Button{false, true};
    Shown Return_Button{false, true};
    Shown Spin_XY{false, true};  // the X and Y spin buttons, always alike
    Shown Load_Button{false, true};
    Shown Bake_Controls{true, true};  // the oven count, its spin button and Bake
    bool XY_Shown = false;
    bool Oven_Shown = false;
    bool Oven_Frame_Enabled = false;
    bool Phone_Shown = true;
    bool Car_Shown = false;
    bool Car_Horizontal = true;
    // The block under the white square of the latest expired order.
    int Blank_X = 15;
    int Blank_Y = 13;

    // --- the buttons ---
    void New_Click();  // Start, Pause or Restart by Run_State
    void Start();
    void Pause();
    void Restart();
    // The end of the evening: the sales report, then everything ready for the next Start.
    void Stop();
    void Bake();
    void Load();
    void Go();
    void Return();
    // The spin buttons (+1 up, -1 down); false when the count is at its bound.
    bool Spin_Bake(int step);
    bool Spin_X(int step);
    bool Spin_Y(int step);

    // --- the timers ---
    void Clock_Tick();
    void Phone_Tick();
    void Oven_Tick();
    void Car_Tick();

    // --- texts ---
    static QString Location_Text(int x, int y);
    // An order's line: the call time, the block and the pizzas in 20 columns.
    static QString Order_Line(int hour, int minute, int x, int y, int pizzas);
    // Read back from a line: the call as minutes of the day, and the block.
    static int Line_Time(const QString& line);
    static int Line_X(const QString& line);
    static int Line_Y(const QString& line);
    // The pizzas of a call, from p = the whole part of (r x 100).
    static int Pizzas_For(int p);

    // The sales report's texts, from the evening's counters and the clock.
    struct Sales {
        QString End, On_Time, On_Time_Sales, Late, Late_Sales, Total_Sales;
        QString Baked, Baked_Cost, Miles, Mileage_Cost, Total_Costs, Profit;
        bool Hourly_Shown = false;
        QString Hourly_Profit;
    };
    Sales Sales_Report() const;

private:
    int Now() const { return Clock_Hour * 60 + Clock_Minute; }
    void Take_Call();
    void Arrive();
    void Deliver(int n);
    void Set_Timer(Timer timer, bool on);
    void Set_Interval(Timer timer, int ms);
    void Play(Sound sound, bool wait);
    void Set_Car_Buttons(bool enabled);
    void Choose_Car_Picture();
    bool Move_Destination(int& coordinate, int step);

    PizzaView& view_;
};

// What the window does for the evening.
class PizzaView {
public:
    virtual ~PizzaView() = default;
    // Shows the evening's fields: texts, controls, the order list and the map (every listed
    // order's marker, the pizza place's mark, the blank square and the car).
    virtual void Show_Evening() = 0;
    // Switches a timer on or off, or gives it a new interval; either starts a fresh interval.
    virtual void Set_Timer(PizzaEvening::Timer timer, bool on) = 0;
    virtual void Set_Interval(PizzaEvening::Timer timer, int ms) = 0;
    // Plays a sound, to its end or in the background.
    virtual void Play(PizzaEvening::Sound sound, bool wait) = 0;
    // Fills the sales report and shows it modally; returns when it is closed.
    virtual void Show_Sales() = 0;
    // Gives the keyboard to the Start button.
    virtual void Focus_Start() = 0;
};
