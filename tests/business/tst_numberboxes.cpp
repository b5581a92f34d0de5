// Every box of the business windows that shows a stored number, at the smallest and the largest
// values a game can reach: its text reads back as the number it shows, stands whole in its box
// and its window, and no text of the window stands on another. Each scene is brought up by the
// child's own clicks; only the amounts a long game would have gathered are set beforehand.
//
// The largest figures, and where they come from:
// - Lemonade Stand: a day's receipts stay below $104.24 (202 customers at most, the best
//   price 43 cents, the day's variation below 1.2), so eight weeks bank at most $858.84; spent
//   on boxes at 40 cents or sugar at 32 cents that is 107350 cups or 2683 pounds in the store.
//   A week buys at most 500 of each row; the receipt's bill then is $585.00. At most 242
//   customers come on a day.
// - Candy Drive: 8 teams sell at most 400 bars on one block in a day, a class at most 2000 in
//   the drive; a block of 100 houses gives a class at most 600 bars.
// - Pizza Place: the oven bakes 8 pizzas in 11 minutes, so an evening bakes at most 224
//   (the 8 of the start and 27 batches), takes at most $2,240, and drives at most 2000 blocks
//   (one every 375 ms for 300 game minutes).

#include "Clock.h"
#include "Format.h"
#include "Harness.h"
#include "LemonTestSupport.h"
#include "ListBox.h"
#include "OpenWindow.h"
#include "PizzaTestSupport.h"
#include "Rnd.h"
#include "ScriptedDraws.h"
#include "Settings.h"
#include "SpinClicks.h"
#include "TextBox.h"
#include "TextsShown.h"
#include "frmCandy.h"
#include "frmLemon.h"
#include "frmPizza.h"
#include "frmSales.h"

#include <QPlainTextEdit>
#include <QTest>
#include <cmath>
#include <functional>

void Register_Business_Windows();

namespace {

// ---------------------------------------------------------------- reading a box back

using Reader = std::function<double(const QString&)>;

// A plain number, or a number followed by its noun ("2683 pounds").
double number(const QString& text) { return plat::Val(text); }

// An amount of money: "$1,234", "$0.45", "-$24", or a loss in parentheses "($3.25)".
double money(const QString& text) {
    QString digits = text;
    const bool loss = digits.startsWith('(') && digits.endsWith(')');
    digits.remove('(').remove(')').remove('$').remove(',');
    return loss ? -plat::Val(digits) : plat::Val(digits);
}

// A time of day as minutes: "6:05" is 365.
double minutes(const QString& text) {
    return plat::Val(text.section(':', 0, 0)) * 60 + plat::Val(text.section(':', 1, 1));
}

// The numbers after "(" and after "," of a location "(20,7)".
double blockX(const QString& text) { return PizzaEvening::Line_X(text); }
double blockY(const QString& text) { return PizzaEvening::Line_Y(text); }

// The number that follows a marker in a text: the pizzas of " 2 Deliveries (3 Pizzas)", the
// time of "Out At 10:59". A text without the marker reads as no number.
Reader after(const QString& marker, const Reader& read = number) {
    return [marker, read](const QString& text) {
        const qsizetype at = text.indexOf(marker);
        return at < 0 ? std::nan("") : read(text.mid(at + marker.size()));
    };
}

// One number a box shows: the text, the number stored behind it, and how the text reads.
struct Shown {
    QString box;
    QString text;
    double stored;
    Reader read;
};

Shown shownBy(const plat::Label* label, const QString& name, double stored, const Reader& read = number) {
    return {name, label->Caption(), stored, read};
}

// ---------------------------------------------------------------- what the child sees

// Records what is wrong with a window as it stands: numbers that do not read back, and texts
// that do not show whole or stand on one another.
struct Looker {
    QString scene;  // names the pictures taken of each look, to be looked at
    QStringList faults;
    int looks = 0;

    void look(const QWidget* window, const QList<Shown>& numbers) {
        ++looks;
        for (const Shown& n : numbers) {
            if (n.read(n.text) != n.stored)
                faults << QStringLiteral("%1 shows \"%2\", read back as %3, for %4")
                              .arg(n.box, n.text)
                              .arg(n.read(n.text))
                              .arg(n.stored);
        }
        for (const QString& fault : texts::notShownWhole(window)) faults << fault;
        for (const QString& fault : texts::onOneAnother(window)) faults << fault;
        Harness::screenshot(const_cast<QWidget*>(window),
                            QStringLiteral("numbers-%1-%2").arg(QString(scene).replace(' ', '-')).arg(looks));
    }

    // Every line of a list box stands whole in its width, beside the scroll bar it may need.
    void lookAtList(const plat::ListBox* list) {
        const QFontMetrics metrics(list->font());
        for (int i = 0; i < list->ListCount(); ++i) {
            const int width = metrics.horizontalAdvance(list->List(i));
            if (width > list->viewport()->width())
                faults << QStringLiteral("list line \"%1\" is %2 px wide in %3")
                              .arg(list->List(i))
                              .arg(width)
                              .arg(list->viewport()->width());
        }
    }

    // Every line of a text box stands whole inside it.
    void lookAtTextBox(const plat::TextBox* box) {
        const auto* area = box->findChild<QPlainTextEdit*>();
        const QFontMetrics metrics(area->font());
        const double margin = area->document()->documentMargin();
        const QStringList lines = box->Text().split(QStringLiteral("\r\n"));
        for (const QString& line : lines) {
            if (metrics.horizontalAdvance(line) + 2 * margin > area->viewport()->width())
                faults << QStringLiteral("text box line \"%1\" wider than its box").arg(line);
        }
        if (lines.size() * metrics.lineSpacing() + 2 * margin > area->viewport()->height())
            faults << QStringLiteral("text box \"%1\" taller than its box").arg(box->Text());
    }
};

// ---------------------------------------------------------------- Lemonade Stand

QList<Shown> lemonFriday(frmLemon& w) {
    const LemonGame& g = w.Game;
    QList<Shown> shown{shownBy(w.lblBalance, "balance", g.Balance / 100.0, money),
                       shownBy(w.lblCost[3], "bill", g.Grocery_Bill / 100.0, money)};
    const char* const rows[3] = {"sugar", "lemons", "cups"};
    for (int i = 0; i < 3; ++i) {
        const QString row = QString::fromLatin1(rows[i]);
        shown << shownBy(w.lblStored[i], row + " stored", g.Stored_After(i))
              << shownBy(w.lblUnit[i], row + " unit cost", g.Unit_Cost(i) / 100.0)
              << shownBy(w.lblBuy[i], row + " bought", g.Bought(i))
              << shownBy(w.lblCost[i], row + " cost", g.Row_Cost(i) / 100.0);
    }
    return shown;
}

void doneOnAClearDay(frmLemon& w) {
    w.Game.Weather = chanceFor(LemonGame::Clear);
    plat::SetRndState(stateGiving(LemonGame::Clear));
    Harness::click(w.cmdDone);
}

// The Friday of a long, rich game: the most money in the bank, the largest store, the dearest
// costs, and then 500 of every row bought.
void lemonLargestFriday(frmLemon& w, Looker& looker) {
    doneOnAClearDay(w);
    Harness::click(w.cmdStart);
    Harness::click(w.cmdSalesOK);
    LemonGame& g = w.Game;
    g.Week = 6;
    g.Balance = 85884;
    g.Sugar = 2683 - 500;
    g.Cups = 107350 - 500 * LemonGame::Cups_Per_Box;
    {
        // Friday's draws: the hottest forecast, a 98 % chance of rain, every cost its dearest.
        Script draws({0.999f, 0.99f, 0.9999f, 0.9999f, 0.9999f});
        Harness::click(w.cmdSalesNext);
    }
    g.Buy_Sugar = 499;
    g.Buy_Lemons = 495;
    g.Buy_Boxes = 499;
    for (int i = 0; i < 3; ++i) spinUp(w.spnBuy[i]);
    looker.look(&w, lemonFriday(w));
}

// Start Selling on a clear day with a store that lasts for the given cups at the given price.
void lemonSell(frmLemon& w, int cups, int price) {
    doneOnAClearDay(w);
    while (w.Game.Price < price) spinUp(w.spnCup);
    LemonGame& g = w.Game;
    g.Cups = g.Sugar = g.Lemons = 2 * cups;
    g.Cups = cups;
    g.Demand = 2 * cups;
    g.Best_Price = 99;
    Harness::click(w.cmdStart);
}

QList<Shown> lemonScene(frmLemon& w) {
    return {{"price sign", w.txtPrice->Text(), static_cast<double>(w.Game.Price), number},
            shownBy(w.lblSales, "receipts", w.Game.Sales_Cents / 100.0, money)};
}

QList<Shown> lemonWeeklyReport(frmLemon& w, const LemonGame::Report& r) {
    return {shownBy(w.lblRpt[0], "cups sold", r.Cups_Sold),
            shownBy(w.lblRpt[1], "price per cup", r.Price / 100.0, money),
            shownBy(w.lblRpt[2], "sales receipts", r.Sales / 100.0, money),
            shownBy(w.lblRpt[3], "grocery bill", r.Grocery_Bill / 100.0, money),
            shownBy(w.lblRpt[4], "week's profit", r.Week_Profit / 100.0, money),
            shownBy(w.lblRpt[5], "bank balance", r.Balance / 100.0, money),
            shownBy(w.lblRpt[6], "owe parents", r.Owe_Parents / 100.0, money),
            shownBy(w.lblRpt[7], "total profit", r.Total_Profit / 100.0, money),
            shownBy(w.lblRpt[8], "lemons wasted", r.Lemons_Wasted),
            shownBy(w.lblRpt[9], "sugar remaining", r.Sugar_Left),
            shownBy(w.lblRpt[10], "cups remaining", r.Cups_Left)};
}

// The report of the week just sold, worked out afresh from the game as it stands.
LemonGame::Report lemonReportAfterSale(const frmLemon& w) {
    const LemonGame& g = w.Game;
    LemonGame::Report r;
    r.Cups_Sold = g.Cups_Sold;
    r.Price = g.Price;
    r.Sales = g.Sales_Cents;
    r.Grocery_Bill = g.Grocery_Bill;
    r.Week_Profit = g.Sales_Cents - g.Grocery_Bill;
    r.Balance = g.Balance;
    r.Owe_Parents = 2500;
    r.Total_Profit = g.Balance - 2500;
    r.Lemons_Wasted = g.Lemons;
    r.Sugar_Left = g.Sugar;
    r.Cups_Left = g.Cups;
    return r;
}

void lemonNewGame(Looker& looker) {
    auto& w = open<frmLemon>();
    looker.look(&w, lemonFriday(w));
}

void lemonRichFriday(Looker& looker) { lemonLargestFriday(open<frmLemon>(), looker); }

void lemonPrices(Looker& looker) {
    auto& w = open<frmLemon>();
    doneOnAClearDay(w);
    while (w.Game.Price > LemonGame::Min_Price) spinDown(w.spnCup);
    looker.look(&w, {shownBy(w.lblCup, "price", w.Game.Price)});
    while (w.Game.Price < LemonGame::Max_Price) spinUp(w.spnCup);
    looker.look(&w, {shownBy(w.lblCup, "price", w.Game.Price)});
}

// The busiest day at the dearest price a child may ask, and the sign at 1 cent.
void lemonSelling(Looker& looker) {
    auto& w = open<frmLemon>();
    lemonSell(w, 105, 99);
    looker.look(&w, lemonScene(w));
    looker.lookAtTextBox(w.txtPrice);
    Harness::click(w.cmdSalesOK);
    Harness::click(w.cmdSalesNext);
    doneOnAClearDay(w);
    while (w.Game.Price > LemonGame::Min_Price) spinDown(w.spnCup);
    w.Game.Cups = 0;
    Harness::click(w.cmdStart);
    looker.look(&w, lemonScene(w));
    looker.lookAtTextBox(w.txtPrice);
}

// The week of the largest Friday, sold out to 242 customers at 43 cents: the largest bill, a
// loss, and the largest store left over.
void lemonLargestWeek(Looker& looker) {
    auto& w = open<frmLemon>();
    lemonLargestFriday(w, looker);
    LemonGame& g = w.Game;
    doneOnAClearDay(w);
    while (g.Price < 43) spinUp(w.spnCup);
    g.Demand = 242;
    g.Best_Price = 99;
    {
        // The day's variation leaves the demand as it is.
        Script variation({0.25f, 0.5f});
        Harness::click(w.cmdStart);
    }
    QCOMPARE(g.Cups_Sold, 242);
    Harness::click(w.cmdSalesOK);
    looker.look(&w, lemonWeeklyReport(w, lemonReportAfterSale(w)));
}

// The summary after a Stop with nothing left in the bank, and the final report of the richest
// game.
void lemonEndReports(Looker& looker) {
    auto& w = open<frmLemon>();
    doneOnAClearDay(w);
    Harness::click(w.cmdStart);
    Harness::click(w.cmdSalesOK);
    Harness::click(w.cmdSalesNext);
    LemonGame& g = w.Game;
    g.Balance = 0;
    Harness::click(w.cmdExit);
    looker.look(&w, {shownBy(w.lblRpt[16], "bank balance", 0, money), shownBy(w.lblRpt[17], "owe parents", 25, money),
                     shownBy(w.lblRpt[18], "total profit", -25, money),
                     shownBy(w.lblRpt[19], "weekly profit", -25, money)});
    Harness::click(w.cmdQuitOK);
    for (int week = 1; week < LemonGame::Weeks; ++week) {
        doneOnAClearDay(w);
        Harness::click(w.cmdStart);
        Harness::click(w.cmdSalesOK);
        Harness::click(w.cmdSalesNext);
    }
    g.Balance = 85884 - 10406;
    doneOnAClearDay(w);
    while (g.Price < 43) spinUp(w.spnCup);
    g.Cups = g.Lemons = g.Sugar = 242;
    g.Demand = 300;
    g.Best_Price = 99;
    Harness::click(w.cmdStart);
    Harness::click(w.cmdSalesOK);
    QVERIFY(w.fraFinal->Visible());
    looker.look(&w, {shownBy(w.lblRpt[11], "cups sold", 242), shownBy(w.lblRpt[12], "price per cup", 0.43, money),
                     shownBy(w.lblRpt[13], "sales receipts", 104.06, money),
                     shownBy(w.lblRpt[14], "grocery bill", 0, money),
                     shownBy(w.lblRpt[15], "week's profit", 104.06, money),
                     shownBy(w.lblRpt[20], "bank balance", 858.84, money),
                     shownBy(w.lblRpt[21], "owe parents", 25, money),
                     shownBy(w.lblRpt[22], "total profit", 833.84, money),
                     shownBy(w.lblRpt[23], "weekly profit", 104.23, money)});
}

// ---------------------------------------------------------------- Candy Drive

constexpr int You = CandyDrive::You;
constexpr int Other = CandyDrive::Other;

QList<Shown> candyHouses(const frmCandy& w) {
    QList<Shown> shown;
    for (int b = 0; b < CandyDrive::Blocks; ++b)
        shown << shownBy(w.lblHouse.at(b), QStringLiteral("houses left on block %1").arg(b), w.Drive.Houses_Left(You, b));
    return shown;
}

QList<Shown> candyTeams(const frmCandy& w) {
    QList<Shown> shown{shownBy(w.lblLeft, "teams left", w.Drive.Teams_Left)};
    for (int b = 0; b < CandyDrive::Blocks; ++b)
        shown << shownBy(w.lblTeam.at(b), QStringLiteral("teams on block %1").arg(b), w.Drive.Teams[You][b]);
    return shown;
}

void candyAssigning(Looker& looker) {
    auto& w = open<frmCandy>();
    looker.look(&w, candyHouses(w));
    Harness::click(w.cmdAssign);
    looker.look(&w, candyTeams(w));
    for (int i = 0; i < 8; ++i) spinUp(w.spnTeam[19]);
    looker.look(&w, candyTeams(w));
}

// Day 5 of a drive in which each class has sold 1600 bars: the child's 8 teams and the other
// class's 8 (level 1, all four pairs on block 3) each sell 6 bars at every door of a block of
// 100 houses, 400 bars a day, which takes both drives to 2000.
void candyLargestDay(Looker& looker) {
    auto& w = open<frmCandy>();
    Candy_Level = 1;
    Harness::click(w.cmdAssign);
    CandyDrive& d = w.Drive;
    d.Day = 4;
    d.Class_Total[0] = d.Class_Total[1] = 1600;
    for (int i = 0; i < 8; ++i) spinUp(w.spnTeam[1]);
    const float block3 = 3.5f / 20;
    // The other class's four pairs, then each block's calling order and, on blocks 1 and 3,
    // a door answered that buys 6 bars at every house.
    Script draws({block3, block3, block3, block3, 0.9f, 0.9f});
    draws.repeat(CandyDrive::Houses[1], {0.5f, 0.99f, 0.5f});
    draws.add({0.9f, 0.9f});
    draws.repeat(CandyDrive::Houses[3], {0.5f, 0.99f, 0.5f});
    Harness::click(w.cmdDone);
    QList<Shown> shown = candyHouses(w);
    shown << shownBy(w.lblYou[1], "your bars on block 1", 400) << shownBy(w.lblOther[3], "other bars on block 3", 400)
          << shownBy(w.lblDaily[0], "your day", 400) << shownBy(w.lblDaily[1], "other day", 400)
          << shownBy(w.lblTotal[0], "your drive", 2000) << shownBy(w.lblTotal[1], "other drive", 2000)
          << shownBy(w.lblDay, "day", 5, after(QStringLiteral("Day")));
    looker.look(&w, shown);
}

// The final results of a drive in which every door bought 6 bars from each class: every block
// shows its largest totals, and the message its largest numbers, for a whole drive and for
// one stopped early.
void candyFinal(Looker& looker, int day, int yours) {
    auto& w = open<frmCandy>();
    Harness::click(w.cmdAssign);
    CandyDrive& d = w.Drive;
    d.Day = day;
    for (int b = 0; b < CandyDrive::Blocks; ++b) d.Total_Sold[You][b] = d.Total_Sold[Other][b] = 6 * CandyDrive::Houses[b];
    d.Class_Total[0] = yours;
    d.Class_Total[1] = 2000;
    Harness::click(w.cmdExit);
    QList<Shown> shown;
    for (int b = 0; b < CandyDrive::Blocks; ++b) {
        shown << shownBy(w.lblYou[b], QStringLiteral("your total on block %1").arg(b), d.Total_Sold[You][b])
              << shownBy(w.lblOther[b], QStringLiteral("other total on block %1").arg(b), d.Total_Sold[Other][b]);
    }
    shown << shownBy(w.lblFinal, "your class's bars", yours, after(QStringLiteral("Your class sold")))
          << shownBy(w.lblFinal, "other class's bars", 2000, [](const QString& t) {
                 return number(t.mid(t.lastIndexOf(QStringLiteral("class sold")) + 10));
             });
    looker.look(&w, shown);
}

// ---------------------------------------------------------------- Pizza Place

QList<Shown> pizzaPanel(const frmPizza& w) {
    const PizzaEvening& e = w.Evening;
    QList<Shown> shown{shownBy(w.lblClock, "clock", e.Clock_Hour * 60 + e.Clock_Minute, minutes),
                       shownBy(w.lblReady, "pizzas ready", e.Ready_Pizzas),
                       shownBy(w.lblCarPizzas, "pizzas in the car", e.Car_Pizzas),
                       shownBy(w.lblBake, "pizzas for the oven", e.Oven_Pizzas)};
    if (w.lblXY->Visible()) {
        shown << shownBy(w.lblXY, "destination x", e.Dest_X, blockX) << shownBy(w.lblXY, "destination y", e.Dest_Y, blockY);
    }
    return shown;
}

// Every line of the order list reads back as its order: the minute of the call, the block,
// the pizzas.
QList<Shown> pizzaOrders(const frmPizza& w) {
    const PizzaEvening& e = w.Evening;
    QList<Shown> shown;
    for (int i = 0; i < w.lstPizza->ListCount(); ++i) {
        const QString line = w.lstPizza->List(i);
        const int x = PizzaEvening::Line_X(line);
        const int y = PizzaEvening::Line_Y(line);
        const QString name = QStringLiteral("order line %1").arg(i);
        shown << Shown{name + " time", line, static_cast<double>(e.Order_Time[x][y]),
                       [](const QString& t) { return PizzaEvening::Line_Time(t); }}
              << Shown{name + " pizzas", line, static_cast<double>(e.Order_Grid[x][y]),
                       [](const QString& t) { return number(t.mid(18)); }};
    }
    return shown;
}

// The window at its start, then an evening at its fullest: the clock at 10:48, the most sales
// an evening can take once the last order is paid, the shelf full, the car loaded with 10, a batch of 8 in the oven, the
// destination at the far corner and orders waiting on every block of the top row and the
// right-hand column, the car delivering 5 at (20,20).
void pizzaEvening(Looker& looker) {
    auto& w = open<frmPizza>();
    looker.look(&w, pizzaPanel(w));
    // The pizza place on (19,19); no call for ten minutes.
    Script draws({17.5f / 18, 17.5f / 18, 0.99f}, Script::FromGenerator);
    Harness::click(w.cmdNew);
    PizzaEvening& e = w.Evening;
    e.Clock_Hour = 10;
    e.Clock_Minute = 47;
    e.Total_Sales = 2240 - 50;
    e.Ready_Pizzas = PizzaEvening::Shelf_Size;
    Harness::advance(PizzaEvening::Minute_Ms);
    for (int i = 0; i < 8; ++i) spinUp(w.spnBake);
    looker.look(&w, pizzaPanel(w));
    Harness::click(w.cmdBake);
    looker.look(&w, {shownBy(w.lblOven, "pizzas in the oven", 8), shownBy(w.lblOven, "out at", 659, after("At ", minutes))});
    Harness::click(w.cmdLoad);
    for (int k = 1; k <= PizzaEvening::Blocks; ++k) {
        for (auto [x, y] : {std::pair{k, 20}, std::pair{20, k}}) {
            if (e.Order_Grid[x][y] != 0) continue;
            e.Order_Grid[x][y] = 5;
            e.Order_Time[x][y] = 10 * 60 + 30;
            e.Orders << PizzaEvening::Order_Line(10, 30, x, y, 5);
        }
    }
    spinUp(w.spnX);
    spinUp(w.spnY);
    QList<Shown> shown = pizzaPanel(w) + pizzaOrders(w);
    looker.look(&w, shown);
    looker.lookAtList(w.lstPizza);
    Harness::click(w.cmdGo);
    while (!w.cmdGo->isEnabled()) Harness::advance(125);
    QCOMPARE(w.lblCar->Caption(), QStringLiteral("Car at (20,20)\r\nDelivered 5 Pizzas\r\nOn-Time Delivery"));
    looker.look(&w, pizzaPanel(w) + pizzaOrders(w) + QList<Shown>{shownBy(w.lblSold, "sales", 2240, money)});
    looker.lookAtList(w.lstPizza);
    Harness::click(w.cmdReturn);
    looker.look(&w, {shownBy(w.lblCar, "the car's way home", 19, blockX)});
}

// The sales report of an evening with the most pizzas delivered on time or late (in 199
// deliveries), the most baked and the most miles driven, ended at 7:00 (the largest hourly
// figures) or at 11:00.
void pizzaReport(Harness& h, Looker& looker, int deliveries, int onTime, int late, int hour) {
    auto& w = open<frmPizza>();
    Harness::click(w.cmdNew);
    PizzaEvening& e = w.Evening;
    setReportCounts(e, hour, 0, onTime > 0 ? deliveries : 0, onTime, late > 0 ? deliveries : 0, late, 224, 2000);
    const double profit = e.Total_Sales - 3 * 224 - 200;
    h.onNextModal([&looker, &e, onTime, late, hour, profit](plat::Form& form) {
        auto& s = dynamic_cast<frmSales&>(form);
        QList<Shown> shown{shownBy(s.lblEnd, "end", hour * 60, after("- ", minutes)),
                           shownBy(s.lblOnTime, "on-time deliveries", e.On_Time_Deliveries),
                           shownBy(s.lblOnTime, "on-time pizzas", onTime, after("(")),
                           shownBy(s.lblOnTimeSales, "on-time sales", 10 * onTime, money),
                           shownBy(s.lblLate, "late deliveries", e.Late_Deliveries),
                           shownBy(s.lblLate, "late pizzas", late, after("(")),
                           shownBy(s.lblLateSales, "late sales", 5 * late, money),
                           shownBy(s.lblSales, "total sales", 10 * onTime + 5 * late, money),
                           shownBy(s.lblBaked, "pizzas baked", 224),
                           shownBy(s.lblBakedSales, "baking costs", 672, money),
                           shownBy(s.lblMiles, "miles driven", 2000),
                           shownBy(s.lblMileage, "mileage", 200, money),
                           shownBy(s.lblCosts, "total costs", 872, money),
                           shownBy(s.lblProfit, "profit", profit, money),
                           shownBy(s.lblHour, "hourly profit", plat::RoundHalfEven(profit / (hour - 6)), money)};
        looker.look(&s, shown);
        Harness::click(s.cmdReturn);
    });
    Harness::click(w.cmdExit);
    Harness::click(w.cmdExit);
}

}  // namespace

class TestNumberBoxes : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { Register_Business_Windows(); }

    void everyNumberShownReadsBackWhole_data() {
        QTest::addColumn<QString>("scene");
        for (const char* scene :
             {"lemonade new game", "lemonade richest friday", "lemonade prices", "lemonade selling",
              "lemonade largest week", "lemonade end reports", "candy assigning", "candy largest day",
              "candy final of a whole drive", "candy final of a drive stopped", "pizza evening",
              "pizza report most on time at 11:00", "pizza report most late at 7:00"})
            QTest::newRow(scene) << QString::fromLatin1(scene);
    }
    void everyNumberShownReadsBackWhole() {
        QFETCH(QString, scene);
        Harness h;
        Looker looker;
        looker.scene = scene;
        const std::map<QString, std::function<void()>> scenes{
            {"lemonade new game", [&] { lemonNewGame(looker); }},
            {"lemonade richest friday", [&] { lemonRichFriday(looker); }},
            {"lemonade prices", [&] { lemonPrices(looker); }},
            {"lemonade selling", [&] { lemonSelling(looker); }},
            {"lemonade largest week", [&] { lemonLargestWeek(looker); }},
            {"lemonade end reports", [&] { lemonEndReports(looker); }},
            {"candy assigning", [&] { candyAssigning(looker); }},
            {"candy largest day", [&] { candyLargestDay(looker); }},
            {"candy final of a whole drive", [&] { candyFinal(looker, CandyDrive::Days, 1999); }},
            {"candy final of a drive stopped", [&] { candyFinal(looker, 4, 2000); }},
            {"pizza evening", [&] { pizzaEvening(looker); }},
            {"pizza report most on time at 11:00", [&] { pizzaReport(h, looker, 199, 224, 0, 11); }},
            {"pizza report most late at 7:00", [&] { pizzaReport(h, looker, 199, 0, 224, 7); }},
        };
        scenes.at(scene)();
        QVERIFY(looker.looks > 0);
        QVERIFY2(looker.faults.isEmpty(), qPrintable(looker.faults.join('\n')));
    }
};

QTEST_MAIN(TestNumberBoxes)
#include "tst_numberboxes.moc"
