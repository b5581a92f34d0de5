#include "PizzaEvening.h"

#include "Format.h"
#include "Rnd.h"

#include <cmath>

namespace {

const QString CRLF = QStringLiteral("\r\n");
const QString Money = QStringLiteral("$##,##0");

// A whole number from 0 to n - 1 out of one draw.
int drawBelow(int n) { return static_cast<int>(std::floor(plat::Rnd() * static_cast<float>(n))); }

int sign(int n) { return n > 0 ? 1 : -1; }

QString clockText(int hour, int minute) {
    return QStringLiteral("%1:%2").arg(hour).arg(minute, 2, 10, QLatin1Char('0'));
}

QString pizzas(int n) {
    return plat::Counted(QString::number(n), n, QStringLiteral(" Pizza"), QStringLiteral(" Pizzas"));
}

// A count in the sales report, with the blank that stands before a number.
QString reportCount(int n, const QString& one, const QString& many) {
    return plat::Counted(plat::Str(n), n, one, many);
}

// A line of deliveries in the sales report, with the pizzas they brought, which the money
// beside it pays for: " 2 On-Time Deliveries (3 Pizzas)".
QString deliveryCount(int deliveries, int pizzaCount, const QString& one, const QString& many) {
    return reportCount(deliveries, one, many) + QStringLiteral(" (") + pizzas(pizzaCount) + QStringLiteral(")");
}

}  // namespace

PizzaEvening::PizzaEvening(PizzaView& view) : view_(view) {}

// ---------------------------------------------------------------- texts

QString PizzaEvening::Location_Text(int x, int y) {
    return QStringLiteral("(") + plat::Format(x, QStringLiteral("##")) + QStringLiteral(",") +
           plat::Format(y, QStringLiteral("##")) + QStringLiteral(")");
}

QString PizzaEvening::Order_Line(int hour, int minute, int x, int y, int pizzas) {
    return clockText(hour, minute).rightJustified(5) + Location_Text(x, y).rightJustified(9) + QStringLiteral("    ") +
           QStringLiteral(" ") + QString::number(pizzas);
}

int PizzaEvening::Line_Time(const QString& line) {
    return static_cast<int>(plat::Val(line.mid(0, 2))) * 60 + static_cast<int>(plat::Val(line.mid(3, 2)));
}

int PizzaEvening::Line_X(const QString& line) { return static_cast<int>(plat::Val(line.mid(line.indexOf('(') + 1))); }

int PizzaEvening::Line_Y(const QString& line) { return static_cast<int>(plat::Val(line.mid(line.indexOf(',') + 1))); }

int PizzaEvening::Pizzas_For(int p) {
    if (p < 30) return 1;
    if (p < 50) return 2;
    if (p < 70) return 3;
    if (p < 85) return 4;
    return 5;
}

// ---------------------------------------------------------------- what the window is told

void PizzaEvening::Set_Timer(Timer timer, bool on) {
    Timer_On[timer] = on;
    view_.Set_Timer(timer, on);
}

void PizzaEvening::Set_Interval(Timer timer, int ms) {
    Interval[timer] = ms;
    view_.Set_Interval(timer, ms);
}

// A sound played to its end holds the window: what changed before it is shown first.
void PizzaEvening::Play(Sound sound, bool wait) {
    if (wait) view_.Show_Evening();
    view_.Play(sound, wait);
}

void PizzaEvening::Set_Car_Buttons(bool enabled) {
    Go_Button.Enabled = enabled;
    Return_Button.Enabled = enabled;
    Spin_XY.Enabled = enabled;
}

void PizzaEvening::Choose_Car_Picture() { Car_Horizontal = To_Go_X != 0; }

// ---------------------------------------------------------------- Start, Pause, Restart, Stop

void PizzaEvening::New_Click() {
    switch (Run_State) {
    case 0: Start(); break;
    case 1: Pause(); break;
    default: Restart(); break;
    }
}

void PizzaEvening::Start() {
    Playing = 1;
    for (auto& column : Order_Grid) {
        for (int& block : column) block = 0;
    }
    // Never on the map's outer ring.
    Place_X = 2 + drawBelow(18);
    Place_Y = 2 + drawBelow(18);
    Order_Grid[Place_X][Place_Y] = -1;
    Car_X = Dest_X = Place_X;
    Car_Y = Dest_Y = Place_Y;
    Car_Pizzas = 0;

    Car_Shown = false;
    Set_Car_Buttons(true);
    Place_Text = Location_Text(Dest_X, Dest_Y);
    XY_Text = Place_Text;
    Car_Text = QStringLiteral("Car at Pizza Place:") + CRLF + Place_Text;

    Orders.clear();
    Exit_Caption = QStringLiteral("&Stop");
    Run_State = 1;
    New_Caption = QStringLiteral("&Pause");

    Clock_Hour = 6;
    Clock_Minute = 0;
    Clock_Text = clockText(Clock_Hour, Clock_Minute);
    Miles = On_Time_Pizzas = Late_Pizzas = On_Time_Deliveries = Late_Deliveries = Total_Sales = 0;
    Sold_Text = QStringLiteral("$0");

    Pizzas_Baked = Ready_Pizzas = Oven_Size;
    Oven_Pizzas = 0;
    Oven_Text = Bake_Text = QStringLiteral("0");
    Oven_Shown = false;
    Bake_Controls.Visible = true;
    Oven_Frame_Enabled = true;
    Load_Button.Visible = true;
    Phone_Shown = true;

    // The first call comes 0 to 5 seconds after Start. A timer with no interval would never
    // tick, so a wait of 0 rings after 1 ms.
    const int first = plat::RoundHalfEven(plat::Rnd() * 2500.0f * 2.0f);
    Set_Interval(Phone_Timer, first > 0 ? first : 1);
    Phone_Ticks = 0;
    Set_Timer(Clock_Timer, true);
    Set_Timer(Phone_Timer, true);
    view_.Show_Evening();
}

void PizzaEvening::Pause() {
    Run_State = 2;
    New_Caption = QStringLiteral("&Restart");
    Set_Timer(Phone_Timer, false);
    Set_Timer(Clock_Timer, false);
    Saved_State[0] = Timer_On[Car_Timer];
    Saved_State[1] = Timer_On[Bake_Timer];
    Saved_State[2] = Go_Button.Enabled;
    Saved_State[3] = Return_Button.Enabled;
    if (Saved_State[0]) Set_Timer(Car_Timer, false);
    if (Saved_State[1]) Set_Timer(Bake_Timer, false);
    Set_Car_Buttons(false);
    Load_Button.Enabled = false;
    Bake_Controls.Enabled = false;
    view_.Show_Evening();
}

void PizzaEvening::Restart() {
    Run_State = 1;
    New_Caption = QStringLiteral("&Pause");
    Set_Timer(Phone_Timer, true);
    Set_Timer(Clock_Timer, true);
    if (Saved_State[0]) Set_Timer(Car_Timer, true);
    if (Saved_State[1]) Set_Timer(Bake_Timer, true);
    Go_Button.Enabled = Saved_State[2];
    Return_Button.Enabled = Saved_State[3];
    Spin_XY.Enabled = Saved_State[2];
    Load_Button.Enabled = true;
    Bake_Controls.Enabled = true;
    view_.Show_Evening();
}

void PizzaEvening::Stop() {
    Play(Tada_Sound, false);
    Set_Timer(Car_Timer, false);
    Set_Timer(Bake_Timer, false);
    Set_Timer(Clock_Timer, false);
    Set_Timer(Phone_Timer, false);
    view_.Show_Evening();
    view_.Show_Sales();

    Set_Car_Buttons(true);
    Load_Button.Enabled = true;
    Bake_Controls.Enabled = true;
    Playing = 0;
    Load_Button.Visible = Go_Button.Visible = Return_Button.Visible = Spin_XY.Visible = false;
    XY_Shown = false;
    Oven_Frame_Enabled = false;
    Exit_Caption = QStringLiteral("&Exit");
    Run_State = 0;
    New_Caption = QStringLiteral("&Start");
    view_.Show_Evening();
    view_.Focus_Start();
}

// ---------------------------------------------------------------- the kitchen and the car

void PizzaEvening::Bake() {
    if (Oven_Pizzas == 0) return;
    Bake_Ticks = 10;
    Set_Interval(Bake_Timer, Minute_Ms);
    Bake_Controls.Visible = false;
    int outMinute = Clock_Minute + 11;
    int outHour = Clock_Hour;
    if (outMinute > 59) {
        outMinute -= 60;
        ++outHour;
    }
    Oven_Text = pizzas(Oven_Pizzas) + CRLF + QStringLiteral("Out At ") + clockText(outHour, outMinute);
    Oven_Shown = true;
    Set_Timer(Bake_Timer, true);
    view_.Show_Evening();
}

void PizzaEvening::Load() {
    if (Ready_Pizzas == 0) return;
    const int loaded = Ready_Pizzas >= Car_Size ? Car_Size : Ready_Pizzas;
    Car_Pizzas += loaded;
    Ready_Pizzas -= loaded;
    Load_Button.Visible = false;
    Go_Button = {true, true};
    Return_Button = {true, false};
    Spin_XY = {true, true};
    XY_Shown = true;
    view_.Show_Evening();
}

void PizzaEvening::Go() {
    To_Go_X = Dest_X - Car_X;
    To_Go_Y = Dest_Y - Car_Y;
    if (To_Go_X == 0 && To_Go_Y == 0) return;
    Set_Car_Buttons(false);
    Car_Shown = true;
    Car_Text = QStringLiteral("Car Going To:") + CRLF + Location_Text(Dest_X, Dest_Y);
    Choose_Car_Picture();
    Set_Timer(Car_Timer, true);
    view_.Show_Evening();
}

void PizzaEvening::Return() {
    Set_Car_Buttons(false);
    Car_Shown = true;
    Car_Text = QStringLiteral("Car Returning") + CRLF + QStringLiteral("To Pizza Place:") + CRLF + Place_Text;
    Dest_X = Place_X;
    Dest_Y = Place_Y;
    To_Go_X = Dest_X - Car_X;
    To_Go_Y = Dest_Y - Car_Y;
    Choose_Car_Picture();
    Set_Timer(Car_Timer, true);
    view_.Show_Evening();
}

bool PizzaEvening::Spin_Bake(int step) {
    const int count = Oven_Pizzas + step;
    if (count < 0 || count > Oven_Size) return false;
    Oven_Pizzas = count;
    Bake_Text = plat::Format(Oven_Pizzas, QStringLiteral("#0"));
    view_.Show_Evening();
    return true;
}

bool PizzaEvening::Spin_X(int step) { return Move_Destination(Dest_X, step); }

bool PizzaEvening::Spin_Y(int step) { return Move_Destination(Dest_Y, step); }

bool PizzaEvening::Move_Destination(int& coordinate, int step) {
    const int moved = coordinate + step;
    if (moved < 1 || moved > Blocks) return false;
    coordinate = moved;
    XY_Text = Location_Text(Dest_X, Dest_Y);
    view_.Show_Evening();
    return true;
}

// ---------------------------------------------------------------- the timers

void PizzaEvening::Clock_Tick() {
    if (++Clock_Minute > 59) {
        Clock_Minute = 0;
        ++Clock_Hour;
    }
    Clock_Text = clockText(Clock_Hour, Clock_Minute);
    if (Clock_Hour == 11) {
        Stop();
        return;
    }
    // Only the oldest order can run out, so at most one goes per minute.
    if (!Orders.isEmpty() && Now() - Line_Time(Orders.first()) >= 61) {
        const int x = Line_X(Orders.first());
        const int y = Line_Y(Orders.first());
        Blank_X = x;
        Blank_Y = y;
        Order_Grid[x][y] = 0;
        Orders.removeFirst();
    }
    view_.Show_Evening();
}

void PizzaEvening::Phone_Tick() {
    if (Clock_Hour == 10 && Clock_Minute > 30) {
        Set_Timer(Phone_Timer, false);
        Phone_Shown = false;
        view_.Show_Evening();
        return;
    }
    if (Phone_Ticks > 0) {
        --Phone_Ticks;
        if (Phone_Ticks > 0) return;
        // The whole minutes of the wait are over; what is left of it comes next.
        if (Saved_State[4] > 0) {
            Set_Interval(Phone_Timer, Saved_State[4]);
            return;
        }
    }
    Take_Call();
}

void PizzaEvening::Take_Call() {
    int x = 0;
    int y = 0;
    do {
        x = 1 + drawBelow(Blocks);
        y = 1 + drawBelow(Blocks);
    } while (Order_Grid[x][y] != 0);
    const int n = Pizzas_For(drawBelow(100));
    Order_Grid[x][y] = n;
    const QString line = Order_Line(Clock_Hour, Clock_Minute, x, y, n);
    Order_Time[x][y] = Line_Time(line);
    Orders << line;
    Play(Phone_Sound, true);

    const int wait = plat::RoundHalfEven((plat::Rnd() * 9.0f + 1.0f) * 2500.0f);
    Phone_Ticks = wait / Minute_Ms;
    Saved_State[4] = wait - Minute_Ms * Phone_Ticks;
    Set_Interval(Phone_Timer, Minute_Ms);
    view_.Show_Evening();
}

void PizzaEvening::Oven_Tick() {
    if (Bake_Ticks > 0) {
        --Bake_Ticks;
        return;
    }
    Set_Timer(Bake_Timer, false);
    Ready_Pizzas += Oven_Pizzas;
    Pizzas_Baked += Oven_Pizzas;
    // The shelf holds 20: the rest are baked for nothing.
    if (Ready_Pizzas > Shelf_Size) Ready_Pizzas = Shelf_Size;
    Play(Ding_Sound, true);
    Oven_Shown = false;
    Oven_Pizzas = 0;
    Bake_Text = QStringLiteral("0");
    Bake_Controls.Visible = true;
    view_.Show_Evening();
}

void PizzaEvening::Car_Tick() {
    if (To_Go_X != 0) {
        ++Miles;
        Car_X += sign(To_Go_X);
        To_Go_X = Dest_X - Car_X;
        if (To_Go_X == 0 && To_Go_Y != 0) Car_Horizontal = false;
    } else if (To_Go_Y != 0) {
        ++Miles;
        Car_Y += sign(To_Go_Y);
        To_Go_Y = Dest_Y - Car_Y;
    }
    if (Car_X == Dest_X && Car_Y == Dest_Y) Arrive();
    view_.Show_Evening();
}

void PizzaEvening::Arrive() {
    Play(Carbeep_Sound, true);
    Set_Timer(Car_Timer, false);
    if (Car_X == Place_X && Car_Y == Place_Y) {
        // Pizzas brought back are thrown away.
        Car_Text = QStringLiteral("Car at Pizza Place") + CRLF + Place_Text;
        Car_Shown = false;
        XY_Text = Location_Text(Dest_X, Dest_Y);
        Car_Pizzas = 0;
        Spin_XY.Visible = XY_Shown = Go_Button.Visible = Return_Button.Visible = false;
        Load_Button.Visible = true;
        return;
    }
    Car_Text = QStringLiteral("Car at ") + Location_Text(Dest_X, Dest_Y) + CRLF;
    const int n = Order_Grid[Car_X][Car_Y];
    if (n == 0) {
        Car_Text += QStringLiteral("No Pizza Wanted");
    } else if (n > Car_Pizzas) {
        Car_Text += QStringLiteral("Not Enough Pizzas");
    } else {
        Deliver(n);
    }
    Set_Car_Buttons(true);
}

void PizzaEvening::Deliver(int n) {
    Car_Text += QStringLiteral("Delivered ") + pizzas(n);
    if (Now() - Order_Time[Car_X][Car_Y] <= 31) {
        Car_Text += CRLF + QStringLiteral("On-Time Delivery");
        Total_Sales += 10 * n;
        On_Time_Pizzas += n;
        ++On_Time_Deliveries;
    } else {
        Car_Text += CRLF + QStringLiteral("Late Delivery!");
        Total_Sales += 5 * n;
        Late_Pizzas += n;
        ++Late_Deliveries;
    }
    Sold_Text = plat::Format(Total_Sales, QStringLiteral("$#,##0"));
    Car_Pizzas -= n;
    Order_Grid[Car_X][Car_Y] = 0;
    // The line of this block goes: two calls of one minute must not take each other's line.
    for (int i = 0; i < Orders.size(); ++i) {
        if (Line_X(Orders[i]) == Car_X && Line_Y(Orders[i]) == Car_Y) {
            Orders.removeAt(i);
            break;
        }
    }
}

// ---------------------------------------------------------------- the sales report

PizzaEvening::Sales PizzaEvening::Sales_Report() const {
    Sales s;
    s.End = QStringLiteral("End - ") + Clock_Text;
    // The lines count deliveries and the pizzas they brought; the money beside them is paid
    // by the pizza.
    s.On_Time = deliveryCount(On_Time_Deliveries, On_Time_Pizzas, QStringLiteral(" On-Time Delivery"),
                              QStringLiteral(" On-Time Deliveries"));
    s.Late = deliveryCount(Late_Deliveries, Late_Pizzas, QStringLiteral(" Late Delivery"),
                           QStringLiteral(" Late Deliveries"));
    s.On_Time_Sales = plat::Format(10 * On_Time_Pizzas, Money);
    s.Late_Sales = plat::Format(5 * Late_Pizzas, Money);
    s.Total_Sales = plat::Format(Total_Sales, Money);
    s.Baked = reportCount(Pizzas_Baked, QStringLiteral(" Pizza Baked"), QStringLiteral(" Pizzas Baked"));
    s.Miles = reportCount(Miles, QStringLiteral(" Mile Driven"), QStringLiteral(" Miles Driven"));
    s.Baked_Cost = plat::Format(3 * Pizzas_Baked, Money);
    const int mileage = plat::RoundHalfEven(Miles * 0.1);
    s.Mileage_Cost = plat::Format(mileage, Money);
    const int costs = 3 * Pizzas_Baked + mileage;
    s.Total_Costs = plat::Format(costs, Money);
    const int profit = Total_Sales - costs;
    s.Profit = plat::Format(profit, Money);
    // Only after an hour or more, so the division never meets a short evening.
    if (Clock_Hour > 6) {
        const double hours = (Clock_Hour - 6) + Clock_Minute / 60.0;
        s.Hourly_Shown = true;
        s.Hourly_Profit = plat::Format(plat::RoundHalfEven(profit / hours), Money);
    }
    return s;
}
