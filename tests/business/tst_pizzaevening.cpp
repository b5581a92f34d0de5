// Pizza Place without its window: the order lines, the calls and their waits, the expiry of
// old orders, the oven, the car and its deliveries, Pause and Restart, the end of the evening
// and the sales report, each with scripted draws and the ticks called one by one.

#include "PizzaEvening.h"
#include "PizzaTestSupport.h"
#include "ScriptedDraws.h"

#include <QtTest>

namespace {

const QString CRLF = QStringLiteral("\r\n");

// The window as the evening sees it: what it was told, in order.
class FakeView : public PizzaView {
public:
    QStringList told;
    int shown = 0;
    int reports = 0;
    // The evening's clock text when the report opened.
    QString reportClock;
    const PizzaEvening* evening = nullptr;

    void Show_Evening() override { ++shown; }
    void Set_Timer(PizzaEvening::Timer timer, bool on) override {
        told << QStringLiteral("%1 %2").arg(timerName(timer), on ? QStringLiteral("on") : QStringLiteral("off"));
    }
    void Set_Interval(PizzaEvening::Timer timer, int ms) override {
        told << QStringLiteral("%1 every %2").arg(timerName(timer)).arg(ms);
    }
    void Play(PizzaEvening::Sound sound, bool wait) override {
        static const char* const names[] = {"phone", "carbeep", "ding", "tada"};
        told << QStringLiteral("%1 %2").arg(QLatin1String(names[sound]), wait ? QStringLiteral("to its end")
                                                                               : QStringLiteral("in the background"));
    }
    void Show_Sales() override {
        ++reports;
        if (evening) reportClock = evening->Clock_Text;
        told << QStringLiteral("report");
    }
    void Focus_Start() override { told << QStringLiteral("focus on Start"); }

    QStringList take() {
        QStringList t = told;
        told.clear();
        return t;
    }

private:
    static QString timerName(PizzaEvening::Timer timer) {
        static const char* const names[] = {"clock", "phone", "oven", "car"};
        return QLatin1String(names[timer]);
    }
};

// A draw whose whole part of (r x n) is k.
float pick(int k, int n) { return (static_cast<float>(k) + 0.5f) / static_cast<float>(n); }

// The draw of the pizzas of a call that gives n pizzas.
float pizzasDraw(int n) {
    static const int firstP[] = {0, 0, 30, 50, 70, 85};
    return pick(firstP[n], 100);
}

// The draws of the next call's wait: exact binary fractions, so the wait is exact.
constexpr float NextIn2500 = 0.0f;    // 2500 ms: one whole tick
constexpr float NextIn13750 = 0.5f;   // 5 ticks and 1250 ms
constexpr float NextIn5312 = 0.125f;  // 5312.5 rounds to the even 5312: 2 ticks and 312 ms

struct Fixture {
    FakeView view;
    PizzaEvening e{view};
    Script draws{std::initializer_list<float>{}, 0.0f};
    Fixture() { view.evening = &e; }

    // Start with the pizza place on (x, y) and the first call due after `firstWait` draws.
    void start(int x, int y, float firstWait = 0.5f) {
        draws.add({pick(x - 2, 18), pick(y - 2, 18), firstWait});
        e.Start();
        view.take();
    }
    // The phone rings now: an order of n from (x, y).
    void call(int x, int y, int n, float nextWait = NextIn2500) {
        draws.add({pick(x - 1, 20), pick(y - 1, 20), pizzasDraw(n), nextWait});
        e.Phone_Ticks = 0;
        e.Phone_Tick();
    }
    void minutes(int n) {
        for (int i = 0; i < n; ++i) e.Clock_Tick();
    }
    void clockTo(int hour, int minute) {
        while (e.Clock_Hour * 60 + e.Clock_Minute < hour * 60 + minute) e.Clock_Tick();
    }
    // Destination by the spin buttons, Go, and the car's ticks until it stops.
    void driveTo(int x, int y) {
        while (e.Dest_X != x) e.Spin_X(x > e.Dest_X ? 1 : -1);
        while (e.Dest_Y != y) e.Spin_Y(y > e.Dest_Y ? 1 : -1);
        e.Go();
        finishTrip();
    }
    void finishTrip() {
        while (e.Timer_On[PizzaEvening::Car_Timer]) e.Car_Tick();
    }
    QString carPlace() const { return PizzaEvening::Location_Text(e.Car_X, e.Car_Y); }
};

}  // namespace

class TestPizzaEvening : public QObject {
    Q_OBJECT
private slots:
    void orderLines_data() {
        QTest::addColumn<int>("hour");
        QTest::addColumn<int>("minute");
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("pizzas");
        QTest::addColumn<QString>("line");
        QTest::newRow("6:05 on (3,17)") << 6 << 5 << 3 << 17 << 2 << QStringLiteral(" 6:05   (3,17)     2");
        QTest::newRow("10:30 on (20,20)") << 10 << 30 << 20 << 20 << 5 << QStringLiteral("10:30  (20,20)     5");
        QTest::newRow("7:59 on (1,1)") << 7 << 59 << 1 << 1 << 1 << QStringLiteral(" 7:59    (1,1)     1");
        QTest::newRow("9:00 on (20,9)") << 9 << 0 << 20 << 9 << 4 << QStringLiteral(" 9:00   (20,9)     4");
    }
    // Twenty columns, the block's ")" in column 14, and the line read back as it was made.
    void orderLines() {
        QFETCH(int, hour);
        QFETCH(int, minute);
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(int, pizzas);
        QFETCH(QString, line);
        const QString made = PizzaEvening::Order_Line(hour, minute, x, y, pizzas);
        QCOMPARE(made, line);
        QCOMPARE(made.size(), 20);
        QCOMPARE(made.at(13), QLatin1Char(')'));
        QCOMPARE(PizzaEvening::Line_Time(made), hour * 60 + minute);
        QCOMPARE(PizzaEvening::Line_X(made), x);
        QCOMPARE(PizzaEvening::Line_Y(made), y);
    }

    void pizzasOfACall_data() {
        QTest::addColumn<int>("p");
        QTest::addColumn<int>("pizzas");
        for (auto [p, n] : {std::pair{0, 1}, {29, 1}, {30, 2}, {49, 2}, {50, 3}, {69, 3}, {70, 4}, {84, 4}, {85, 5}, {99, 5}})
            QTest::addRow("p = %d", p) << p << n;
    }
    void pizzasOfACall() {
        QFETCH(int, p);
        QFETCH(int, pizzas);
        QCOMPARE(PizzaEvening::Pizzas_For(p), pizzas);
    }

    // Start: the pizza place inside the outer ring, 8 ready and baked, the clock at 6:00, the
    // first call due after the third draw.
    void startSetsUpTheEvening() {
        Fixture f;
        f.draws.add({0.0f, 0.99999994f, 0.5f});
        f.e.Start();
        QCOMPARE(f.e.Place_X, 2);
        QCOMPARE(f.e.Place_Y, 19);
        QCOMPARE(f.e.Order_Grid[2][19], -1);
        QCOMPARE(f.e.Place_Text, QStringLiteral("(2,19)"));
        QCOMPARE(f.e.Car_Text, QStringLiteral("Car at Pizza Place:") + CRLF + QStringLiteral("(2,19)"));
        QCOMPARE(f.e.XY_Text, QStringLiteral("(2,19)"));
        QCOMPARE(f.e.Ready_Pizzas, 8);
        QCOMPARE(f.e.Pizzas_Baked, 8);
        QCOMPARE(f.e.Clock_Text, QStringLiteral("6:00"));
        QCOMPARE(f.e.New_Caption, QStringLiteral("&Pause"));
        QCOMPARE(f.e.Exit_Caption, QStringLiteral("&Stop"));
        QVERIFY(f.e.Load_Button.Visible);
        QVERIFY(!f.e.Go_Button.Visible);
        QVERIFY(f.e.Oven_Frame_Enabled);
        QCOMPARE(f.view.take(), (QStringList{"phone every 2500", "clock on", "phone on"}));
        QCOMPARE(f.draws.made, 3);
    }

    // A first wait of 0 rings at once: the timer gets 1 ms, as an interval of 0 never ticks.
    void aFirstWaitOfNothingRingsAtOnce() {
        Fixture f;
        f.draws.add({0.5f, 0.5f, 0.0f});
        f.e.Start();
        QVERIFY(f.view.told.contains(QStringLiteral("phone every 1")));
    }

    // A call: the line at the end of the list, the ring to its end, the block marked.
    void aCallListsTheOrder() {
        Fixture f;
        f.start(10, 10);
        f.minutes(5);
        f.view.take();
        f.call(3, 17, 2);
        QCOMPARE(f.e.Orders, QStringList{QStringLiteral(" 6:05   (3,17)     2")});
        QCOMPARE(f.e.Order_Grid[3][17], 2);
        QCOMPARE(f.e.Order_Time[3][17], 365);
        QCOMPARE(f.view.take(), (QStringList{"phone to its end", "phone every 2500"}));
    }

    // The block of a call is drawn again, x and y together, until it is free.
    void aBusyBlockIsDrawnAgain() {
        Fixture f;
        f.start(10, 10);
        f.call(4, 4, 1);
        const int before = f.draws.made;
        f.draws.add({pick(9, 20), pick(9, 20), pick(3, 20), pick(3, 20), pick(4, 20), pick(3, 20), pizzasDraw(3),
                     NextIn2500});
        f.e.Phone_Ticks = 0;
        f.e.Phone_Tick();
        QCOMPARE(f.draws.made - before, 8);
        QCOMPARE(f.e.Order_Grid[5][4], 3);
        QCOMPARE(f.e.Order_Grid[4][4], 1);
        QCOMPARE(f.e.Order_Grid[10][10], -1);
    }

    void phoneWait_data() {
        QTest::addColumn<float>("draw");
        QTest::addColumn<int>("wholeTicks");
        QTest::addColumn<int>("rest");
        QTest::newRow("one minute exactly") << NextIn2500 << 1 << 0;
        QTest::newRow("13750 ms") << NextIn13750 << 5 << 1250;
        QTest::newRow("5312.5 ms, half to even") << NextIn5312 << 2 << 312;
        QTest::newRow("22187.5 ms, half to even") << 0.875f << 8 << 2188;
        QTest::newRow("the longest: ten minutes") << 0.99999994f << 10 << 0;
    }
    // The wait w = 2500k + R: k ticks of 2500 ms, then one of R ms brings the call; with no
    // R the call comes on the k-th tick.
    void phoneWait() {
        QFETCH(float, draw);
        QFETCH(int, wholeTicks);
        QFETCH(int, rest);
        Fixture f;
        f.start(10, 10);
        f.call(1, 1, 1, draw);
        QCOMPARE(f.e.Phone_Ticks, wholeTicks);
        QCOMPARE(f.e.Saved_State[4], rest);
        f.view.take();
        for (int tick = 1; tick < wholeTicks; ++tick) f.e.Phone_Tick();
        QCOMPARE(f.view.take(), QStringList());
        f.draws.add({pick(1, 20), pick(1, 20), pizzasDraw(1), NextIn2500});
        f.e.Phone_Tick();
        if (rest > 0) {
            QCOMPARE(f.view.take(), QStringList{QStringLiteral("phone every %1").arg(rest)});
            QCOMPARE(f.e.Orders.size(), 1);
            f.e.Phone_Tick();
        }
        QCOMPARE(f.e.Orders.size(), 2);
    }

    // A call due at 10:30 still comes; from 10:31 the phone is switched off and hidden.
    void noCallAfterHalfPastTen() {
        Fixture f;
        f.start(10, 10);
        f.clockTo(10, 30);
        f.call(5, 5, 1);
        QCOMPARE(f.e.Orders.size(), 1);
        f.minutes(1);
        f.view.take();
        f.e.Phone_Ticks = 0;
        f.e.Phone_Tick();
        QCOMPARE(f.e.Orders.size(), 1);
        QCOMPARE(f.view.take(), QStringList{QStringLiteral("phone off")});
        QVERIFY(!f.e.Phone_Shown);
    }

    // The oldest order goes at the tick to 61 minutes after its call, one order per tick; its
    // block gets the white square.
    void oldOrdersExpireOneATick() {
        Fixture f;
        f.start(10, 10);
        f.minutes(5);
        f.call(3, 17, 2);
        f.call(8, 2, 1);
        f.minutes(5);
        f.call(12, 12, 3);
        f.clockTo(7, 5);
        QCOMPARE(f.e.Orders.size(), 3);
        f.minutes(1);
        QCOMPARE(f.e.Orders.size(), 2);
        QCOMPARE(f.e.Order_Grid[3][17], 0);
        QCOMPARE(f.e.Blank_X, 3);
        QCOMPARE(f.e.Blank_Y, 17);
        f.minutes(1);
        QCOMPARE(f.e.Orders, QStringList{QStringLiteral(" 6:10  (12,12)     3")});
        QCOMPARE(f.e.Blank_X, 8);
        QCOMPARE(f.e.Blank_Y, 2);
        f.clockTo(7, 10);
        QCOMPARE(f.e.Orders.size(), 1);
        f.minutes(1);
        QVERIFY(f.e.Orders.isEmpty());
    }

    void load_data() {
        QTest::addColumn<int>("ready");
        QTest::addColumn<int>("inCar");
        QTest::addColumn<int>("left");
        QTest::newRow("none") << 0 << 0 << 0;
        QTest::newRow("7") << 7 << 7 << 0;
        QTest::newRow("13") << 13 << 10 << 3;
    }
    void load() {
        QFETCH(int, ready);
        QFETCH(int, inCar);
        QFETCH(int, left);
        Fixture f;
        f.start(10, 10);
        f.e.Ready_Pizzas = ready;
        f.e.Load();
        QCOMPARE(f.e.Car_Pizzas, inCar);
        QCOMPARE(f.e.Ready_Pizzas, left);
        const bool loaded = inCar > 0;
        QCOMPARE(f.e.Load_Button.Visible, !loaded);
        QCOMPARE(f.e.Go_Button.Visible, loaded);
        QCOMPARE(f.e.Spin_XY.Visible, loaded);
        QCOMPARE(f.e.XY_Shown, loaded);
        QCOMPARE(f.e.Return_Button.Visible, loaded);
        QVERIFY(!loaded || !f.e.Return_Button.Enabled);
    }

    // The oven: nothing with a count of 0; a batch at 6:55 comes out at 7:06, on the 11th
    // tick, with a ding; the shelf keeps 20 of 23, and all 8 count as baked.
    void theOven() {
        Fixture f;
        f.start(10, 10);
        f.e.Bake();
        QVERIFY(!f.e.Oven_Shown);
        QVERIFY(!f.e.Spin_Bake(-1));
        for (int i = 0; i < 8; ++i) QVERIFY(f.e.Spin_Bake(1));
        QVERIFY(!f.e.Spin_Bake(1));
        QCOMPARE(f.e.Bake_Text, QStringLiteral("8"));
        f.clockTo(6, 55);
        f.view.take();
        f.e.Bake();
        QCOMPARE(f.e.Oven_Text, QStringLiteral("8 Pizzas") + CRLF + QStringLiteral("Out At 7:06"));
        QVERIFY(f.e.Oven_Shown);
        QVERIFY(!f.e.Bake_Controls.Visible);
        QCOMPARE(f.view.take(), (QStringList{"oven every 2500", "oven on"}));
        f.e.Ready_Pizzas = 15;
        for (int i = 0; i < 10; ++i) f.e.Oven_Tick();
        QCOMPARE(f.e.Ready_Pizzas, 15);
        QCOMPARE(f.view.take(), QStringList());
        f.e.Oven_Tick();
        QCOMPARE(f.e.Ready_Pizzas, 20);
        QCOMPARE(f.e.Pizzas_Baked, 16);
        QCOMPARE(f.e.Bake_Text, QStringLiteral("0"));
        QVERIFY(!f.e.Oven_Shown);
        QVERIFY(f.e.Bake_Controls.Visible);
        QCOMPARE(f.view.take(), (QStringList{"oven off", "ding to its end"}));
    }

    void ovenTextForOne() {
        Fixture f;
        f.start(10, 10);
        f.clockTo(9, 50);
        f.e.Spin_Bake(1);
        f.e.Bake();
        QCOMPARE(f.e.Oven_Text, QStringLiteral("1 Pizza") + CRLF + QStringLiteral("Out At 10:01"));
    }

    // From (5,5) to (8,3): along x first, one block a tick, the picture turning after (8,5).
    void theCarDrivesXFirst() {
        Fixture f;
        f.start(5, 5);
        f.e.Load();
        f.e.Spin_X(1);
        f.e.Spin_X(1);
        f.e.Spin_X(1);
        f.e.Spin_Y(-1);
        f.e.Spin_Y(-1);
        QCOMPARE(f.e.XY_Text, QStringLiteral("(8,3)"));
        f.e.Go();
        QVERIFY(f.e.Car_Shown);
        QCOMPARE(f.e.Car_Text, QStringLiteral("Car Going To:") + CRLF + QStringLiteral("(8,3)"));
        QVERIFY(!f.e.Spin_XY.Enabled);
        QVERIFY(!f.e.Go_Button.Enabled);
        QStringList trip;
        while (f.e.Timer_On[PizzaEvening::Car_Timer]) {
            f.e.Car_Tick();
            trip << f.carPlace() + (f.e.Car_Horizontal ? QStringLiteral("-") : QStringLiteral("|"));
        }
        QCOMPARE(trip, (QStringList{"(6,5)-", "(7,5)-", "(8,5)|", "(8,4)|", "(8,3)|"}));
        QCOMPARE(f.e.Miles, 5);
        QCOMPARE(f.e.Car_Text, QStringLiteral("Car at (8,3)") + CRLF + QStringLiteral("No Pizza Wanted"));
        QVERIFY(f.e.Go_Button.Enabled);
        QVERIFY(f.e.Return_Button.Enabled);
        QVERIFY(f.e.Spin_XY.Enabled);
        QVERIFY(f.view.told.contains(QStringLiteral("carbeep to its end")));
    }

    // Go to the car's own block does nothing, even with an order waiting there.
    void goToTheCarsOwnBlockDoesNothing() {
        Fixture f;
        f.start(5, 5);
        f.e.Load();
        f.driveTo(7, 5);
        f.call(7, 5, 1);
        f.view.take();
        f.e.Go();
        QVERIFY(f.e.Go_Button.Enabled);
        QVERIFY(!f.e.Timer_On[PizzaEvening::Car_Timer]);
        QCOMPARE(f.view.take(), QStringList());
    }

    // Back at the pizza place the car is emptied: the pizzas are neither sold nor shelved.
    void returningEmptiesTheCar() {
        Fixture f;
        f.start(5, 5);
        f.e.Load();
        f.driveTo(5, 8);
        QCOMPARE(f.e.Car_Pizzas, 8);
        f.e.Return();
        QCOMPARE(f.e.Car_Text,
                 QStringLiteral("Car Returning") + CRLF + QStringLiteral("To Pizza Place:") + CRLF + QStringLiteral("(5,5)"));
        QVERIFY(!f.e.Car_Horizontal);
        f.finishTrip();
        QCOMPARE(f.e.Car_Pizzas, 0);
        QCOMPARE(f.e.Ready_Pizzas, 0);
        QCOMPARE(f.e.Total_Sales, 0);
        QCOMPARE(f.e.Car_Text, QStringLiteral("Car at Pizza Place") + CRLF + QStringLiteral("(5,5)"));
        QVERIFY(!f.e.Car_Shown);
        QVERIFY(f.e.Load_Button.Visible);
        QVERIFY(!f.e.Go_Button.Visible);
        QVERIFY(!f.e.Spin_XY.Visible);
        QVERIFY(!f.e.XY_Shown);
        QCOMPARE(f.e.Miles, 6);
    }

    void delivery_data() {
        QTest::addColumn<int>("inCar");
        QTest::addColumn<int>("arrival");  // minutes after 6:05
        QTest::addColumn<QString>("outcome");
        QTest::addColumn<int>("sales");
        QTest::addColumn<int>("left");
        QTest::newRow("on time at 6:36") << 4 << 31 << QStringLiteral("Delivered 4 Pizzas\r\nOn-Time Delivery") << 40 << 0;
        QTest::newRow("late at 6:37") << 4 << 32 << QStringLiteral("Delivered 4 Pizzas\r\nLate Delivery!") << 20 << 0;
        QTest::newRow("3 for an order of 4") << 3 << 10 << QStringLiteral("Not Enough Pizzas") << 0 << 3;
    }
    // An order of 4 phoned at 6:05 on (8,3): the car arrives when the test says.
    void delivery() {
        QFETCH(int, inCar);
        QFETCH(int, arrival);
        QFETCH(QString, outcome);
        QFETCH(int, sales);
        QFETCH(int, left);
        Fixture f;
        f.start(5, 5);
        f.minutes(5);
        f.call(8, 3, 4);
        f.e.Ready_Pizzas = inCar;
        f.e.Load();
        while (f.e.Dest_X != 8) f.e.Spin_X(1);
        while (f.e.Dest_Y != 3) f.e.Spin_Y(-1);
        f.e.Go();
        for (int i = 0; i < 4; ++i) f.e.Car_Tick();
        f.minutes(arrival);
        f.e.Car_Tick();
        QCOMPARE(f.e.Car_Text, QStringLiteral("Car at (8,3)") + CRLF + outcome);
        QCOMPARE(f.e.Total_Sales, sales);
        QCOMPARE(f.e.Car_Pizzas, left);
        QCOMPARE(f.e.Orders.isEmpty(), sales > 0);
        QCOMPARE(f.e.Order_Grid[8][3], sales > 0 ? 0 : 4);
        QCOMPARE(f.e.On_Time_Pizzas + f.e.Late_Pizzas, sales > 0 ? 4 : 0);
        QCOMPARE(f.e.On_Time_Deliveries + f.e.Late_Deliveries, sales > 0 ? 1 : 0);
        QCOMPARE(f.e.Sold_Text, QStringLiteral("$%1").arg(sales));
    }

    // An order of 2 delivered on time and one of 3 delivered late: the report counts two
    // deliveries, one on each line, and pays each by its pizzas.
    void theReportCountsDeliveriesAndPaysByThePizza() {
        Fixture f;
        f.start(5, 5);
        f.minutes(5);
        f.call(6, 5, 2);
        f.call(7, 5, 3);
        f.e.Ready_Pizzas = 5;
        f.e.Load();
        f.driveTo(6, 5);
        f.minutes(40);
        f.driveTo(7, 5);
        QCOMPARE(f.e.Car_Pizzas, 0);
        const PizzaEvening::Sales s = f.e.Sales_Report();
        QCOMPARE((QStringList{s.On_Time, s.On_Time_Sales, s.Late, s.Late_Sales, s.Total_Sales}),
                 (QStringList{" 1 On-Time Delivery (2 Pizzas)", "$20", " 1 Late Delivery (3 Pizzas)", "$15", "$35"}));
        // A new evening counts afresh.
        f.e.Stop();
        f.start(5, 5);
        const PizzaEvening::Sales fresh = f.e.Sales_Report();
        QCOMPARE((QStringList{fresh.On_Time, fresh.Late}), (QStringList{" 0 On-Time Deliveries (0 Pizzas)", " 0 Late Deliveries (0 Pizzas)"}));
    }

    // Two orders stamped with one minute: the later one delivered takes its own line, and the
    // earlier one's line stays.
    void twoOrdersOfOneMinute() {
        Fixture f;
        f.start(5, 5);
        f.minutes(5);
        f.call(9, 5, 2);
        f.call(7, 5, 1);
        QCOMPARE(f.e.Orders.size(), 2);
        f.e.Load();
        f.driveTo(7, 5);
        QCOMPARE(f.e.Orders, QStringList{QStringLiteral(" 6:05    (9,5)     2")});
        QCOMPARE(f.e.Order_Grid[9][5], 2);
        f.driveTo(9, 5);
        QVERIFY(f.e.Orders.isEmpty());
        QCOMPARE(f.e.On_Time_Pizzas, 3);
    }

    // Pause keeps what ran; the car goes on to the same place after Restart, and X and Y stay
    // disabled until it arrives; every timer switched on again starts a fresh interval.
    void pauseAndRestartWhileDriving() {
        Fixture f;
        f.start(5, 5);
        f.e.Spin_Bake(1);
        f.e.Bake();
        f.e.Load();
        f.e.Spin_X(1);
        f.e.Spin_X(1);
        f.e.Go();
        f.e.Car_Tick();
        f.view.take();
        f.e.Pause();
        QCOMPARE(f.e.New_Caption, QStringLiteral("&Restart"));
        QCOMPARE(f.e.Saved_State[0], 1);
        QCOMPARE(f.e.Saved_State[1], 1);
        QCOMPARE(f.e.Saved_State[2], 0);
        QCOMPARE(f.e.Saved_State[3], 0);
        QVERIFY(!f.e.Load_Button.Enabled);
        QVERIFY(!f.e.Bake_Controls.Enabled);
        QCOMPARE(f.view.take(), (QStringList{"phone off", "clock off", "car off", "oven off"}));
        f.e.Restart();
        QCOMPARE(f.e.New_Caption, QStringLiteral("&Pause"));
        QCOMPARE(f.view.take(), (QStringList{"phone on", "clock on", "car on", "oven on"}));
        QVERIFY(!f.e.Spin_XY.Enabled);
        QVERIFY(!f.e.Go_Button.Enabled);
        f.finishTrip();
        QCOMPARE(f.carPlace(), QStringLiteral("(7,5)"));
        QVERIFY(f.e.Spin_XY.Enabled);
    }

    // Paused with the car loaded at home: Go was enabled, so X and Y come back with it.
    void pauseAndRestartLoaded() {
        Fixture f;
        f.start(5, 5);
        f.e.Load();
        f.e.Pause();
        QCOMPARE(f.e.Saved_State[2], 1);
        QCOMPARE(f.e.Saved_State[3], 0);
        QVERIFY(!f.e.Spin_XY.Enabled);
        f.view.take();
        f.e.Restart();
        QCOMPARE(f.view.take(), (QStringList{"phone on", "clock on"}));
        QVERIFY(f.e.Spin_XY.Enabled);
        QVERIFY(f.e.Go_Button.Enabled);
        QVERIFY(!f.e.Return_Button.Enabled);
    }

    // Stop while paused: the tada, every timer off, the report with the clock as it stood, and
    // the window ready for the next Start.
    void stopWhilePaused() {
        Fixture f;
        f.start(5, 5);
        f.e.Load();
        f.clockTo(7, 14);
        f.e.Pause();
        f.view.take();
        f.e.Stop();
        QCOMPARE(f.view.take(), (QStringList{"tada in the background", "car off", "oven off", "clock off", "phone off",
                                             "report", "focus on Start"}));
        QCOMPARE(f.view.reportClock, QStringLiteral("7:14"));
        QCOMPARE(f.e.Playing, 0);
        QCOMPARE(f.e.Run_State, 0);
        QCOMPARE(f.e.New_Caption, QStringLiteral("&Start"));
        QCOMPARE(f.e.Exit_Caption, QStringLiteral("&Exit"));
        QVERIFY(!f.e.Go_Button.Visible);
        QVERIFY(f.e.Go_Button.Enabled);
        QVERIFY(!f.e.Load_Button.Visible);
        QVERIFY(f.e.Load_Button.Enabled);
        QVERIFY(f.e.Bake_Controls.Enabled);
        QVERIFY(!f.e.XY_Shown);
        QVERIFY(!f.e.Oven_Frame_Enabled);
    }

    // At 10:59 the next minute shows 11:00 and ends the evening with the report.
    void elevenOClockEndsTheEvening() {
        Fixture f;
        f.start(5, 5);
        f.clockTo(10, 59);
        QCOMPARE(f.view.reports, 0);
        f.minutes(1);
        QCOMPARE(f.e.Clock_Text, QStringLiteral("11:00"));
        QCOMPARE(f.view.reports, 1);
        QCOMPARE(f.view.reportClock, QStringLiteral("11:00"));
        QCOMPARE(f.e.Run_State, 0);
    }

    void salesReport_data() {
        QTest::addColumn<int>("hour");
        QTest::addColumn<int>("minute");
        QTest::addColumn<int>("onTime");
        QTest::addColumn<int>("late");
        QTest::addColumn<int>("onTimeDeliveries");
        QTest::addColumn<int>("lateDeliveries");
        QTest::addColumn<int>("baked");
        QTest::addColumn<int>("miles");
        QTest::addColumn<QStringList>("report");
        QTest::newRow("to 11:00") << 11 << 0 << 20 << 6 << 9 << 3 << 40 << 153
                                  << QStringList{"End - 11:00", " 9 On-Time Deliveries (20 Pizzas)", "$200", " 3 Late Deliveries (6 Pizzas)",
                                                 "$30", "$230", " 40 Pizzas Baked", "$120", " 153 Miles Driven",
                                                 "$15", "$135", "$95", "$19"};
        QTest::newRow("stopped at 6:45") << 6 << 45 << 2 << 0 << 1 << 0 << 8 << 20
                                         << QStringList{"End - 6:45", " 1 On-Time Delivery (2 Pizzas)", "$20", " 0 Late Deliveries (0 Pizzas)",
                                                        "$0", "$20", " 8 Pizzas Baked", "$24", " 20 Miles Driven", "$2",
                                                        "$26", "-$6", "(hidden)"};
        QTest::newRow("stopped at 7:30") << 7 << 30 << 10 << 1 << 4 << 1 << 16 << 40
                                         << QStringList{"End - 7:30", " 4 On-Time Deliveries (10 Pizzas)", "$100", " 1 Late Delivery (1 Pizza)",
                                                        "$5", "$105", " 16 Pizzas Baked", "$48", " 40 Miles Driven", "$4",
                                                        "$52", "$53", "$35"};
        QTest::newRow("stopped at once") << 6 << 0 << 0 << 0 << 0 << 0 << 8 << 0
                                         << QStringList{"End - 6:00", " 0 On-Time Deliveries (0 Pizzas)", "$0", " 0 Late Deliveries (0 Pizzas)",
                                                        "$0", "$0", " 8 Pizzas Baked", "$24", " 0 Miles Driven", "$0",
                                                        "$24", "-$24", "(hidden)"};
        QTest::newRow("over $999") << 11 << 0 << 150 << 0 << 50 << 0 << 150 << 25
                                   << QStringList{"End - 11:00", " 50 On-Time Deliveries (150 Pizzas)", "$1,500", " 0 Late Deliveries (0 Pizzas)",
                                                  "$0", "$1,500", " 150 Pizzas Baked", "$450", " 25 Miles Driven", "$2",
                                                  "$452", "$1,048", "$210"};
        QTest::newRow("1 on time, 15 miles") << 8 << 0 << 1 << 0 << 1 << 0 << 8 << 15
                                             << QStringList{"End - 8:00", " 1 On-Time Delivery (1 Pizza)", "$10", " 0 Late Deliveries (0 Pizzas)",
                                                            "$0", "$10", " 8 Pizzas Baked", "$24", " 15 Miles Driven", "$2",
                                                            "$26", "-$16", "-$8"};
    }
    // Each count of the report names one thing in the singular and any other number in the
    // plural.
    void salesReportCountsTakeTheSingularForOne_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<QStringList>("counts");
        QTest::newRow("0") << 0
                           << QStringList{" 0 On-Time Deliveries (0 Pizzas)", " 0 Late Deliveries (0 Pizzas)", " 0 Pizzas Baked",
                                          " 0 Miles Driven"};
        QTest::newRow("1") << 1
                           << QStringList{" 1 On-Time Delivery (1 Pizza)", " 1 Late Delivery (3 Pizzas)", " 1 Pizza Baked",
                                          " 1 Mile Driven"};
        QTest::newRow("2") << 2
                           << QStringList{" 2 On-Time Deliveries (2 Pizzas)", " 2 Late Deliveries (6 Pizzas)", " 2 Pizzas Baked",
                                          " 2 Miles Driven"};
    }
    void salesReportCountsTakeTheSingularForOne() {
        QFETCH(int, n);
        QFETCH(QStringList, counts);
        FakeView view;
        PizzaEvening e(view);
        e.On_Time_Deliveries = e.Late_Deliveries = e.Pizzas_Baked = e.Miles = n;
        // One pizza a delivery on time and three a late one: each line counts its deliveries
        // and their pizzas.
        e.On_Time_Pizzas = n;
        e.Late_Pizzas = 3 * n;
        const PizzaEvening::Sales s = e.Sales_Report();
        QCOMPARE((QStringList{s.On_Time, s.Late, s.Baked, s.Miles}), counts);
    }
    // The report's labels in their order: end, on time, late, total; baked, miles, costs;
    // profit and the hourly profit (from 7:00 on).
    void salesReport() {
        QFETCH(int, hour);
        QFETCH(int, minute);
        QFETCH(int, onTime);
        QFETCH(int, late);
        QFETCH(int, onTimeDeliveries);
        QFETCH(int, lateDeliveries);
        QFETCH(int, baked);
        QFETCH(int, miles);
        QFETCH(QStringList, report);
        FakeView view;
        PizzaEvening e(view);
        setReportCounts(e, hour, minute, onTimeDeliveries, onTime, lateDeliveries, late, baked, miles);
        const PizzaEvening::Sales s = e.Sales_Report();
        const QStringList shown{s.End,   s.On_Time,      s.On_Time_Sales, s.Late,        s.Late_Sales,
                                s.Total_Sales, s.Baked,  s.Baked_Cost,    s.Miles,       s.Mileage_Cost,
                                s.Total_Costs, s.Profit, s.Hourly_Shown ? s.Hourly_Profit : QStringLiteral("(hidden)")};
        QCOMPARE(shown, report);
    }
};

QTEST_GUILESS_MAIN(TestPizzaEvening)
#include "tst_pizzaevening.moc"
