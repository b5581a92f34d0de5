#include "LemonGame.h"

#include "Format.h"
#include "Rnd.h"
#include "Routines.h"

#include <algorithm>
#include <cmath>

namespace {

// The whole part of a value, toward minus infinity.
int wholePart(double value) { return static_cast<int>(std::floor(value)); }

// A unit cost in cents drawn around its middle: middle + spread * (2r - 1), in dollars.
int drawCost(double middle, double spread) {
    const double r = plat::Rnd();
    return wholePart((middle + spread * (2 * r - 1)) * 100);
}

}  // namespace

void LemonGame::New_Game() {
    Week = 0;
    Owe_Parents = 25;
    Balance = 2500;
    Lemons = 0;
    Cups = 0;
    Sugar = 0;
    New_Week();
}

void LemonGame::New_Week() {
    Buy_Sugar = 0;
    Buy_Lemons = 0;
    Buy_Boxes = 0;
    Lemons = 0;
    Temperature = wholePart(40 * static_cast<double>(plat::Rnd())) + 65;
    const double r = plat::Rnd();
    // The chance of rain: small values are the most likely.
    Weather = wholePart(100 * r * r);
    Sugar_Cost = drawCost(0.4, 0.08);
    Lemon_Cost = drawCost(0.1, 0.02);
    Box_Cost = drawCost(0.5, 0.1);
    Work_Out_Bill();
}

int& LemonGame::Bought_Ref(int row) {
    if (row == Sugar_Row) return Buy_Sugar;
    if (row == Lemon_Row) return Buy_Lemons;
    return Buy_Boxes;
}

int LemonGame::Bought(int row) const {
    if (row == Sugar_Row) return Buy_Sugar;
    if (row == Lemon_Row) return Buy_Lemons;
    return Buy_Boxes;
}

int LemonGame::Unit_Cost(int row) const {
    if (row == Sugar_Row) return Sugar_Cost;
    if (row == Lemon_Row) return Lemon_Cost;
    return Box_Cost;
}

int LemonGame::Stored_After(int row) const {
    if (row == Sugar_Row) return Sugar + Buy_Sugar;
    if (row == Lemon_Row) return Lemons + Buy_Lemons;
    return Cups + Cups_Per_Box * Buy_Boxes;
}

LemonGame::Step LemonGame::Buy_Up(int row) {
    int& bought = Bought_Ref(row);
    if (bought >= Max_Buy) return Step::Unchanged;
    if (Grocery_Bill + Step_Size(row) * Unit_Cost(row) > Balance) return Step::Refused;
    bought += Step_Size(row);
    Work_Out_Bill();
    return Step::Changed;
}

LemonGame::Step LemonGame::Buy_Down(int row) {
    int& bought = Bought_Ref(row);
    if (bought <= 0) return Step::Unchanged;
    bought -= Step_Size(row);
    Work_Out_Bill();
    return Step::Changed;
}

void LemonGame::Work_Out_Bill() {
    Grocery_Bill = Lemon_Cost * Buy_Lemons + Sugar_Cost * Buy_Sugar + Box_Cost * Buy_Boxes;
}

void LemonGame::Done_Shopping() {
    Lemons += Buy_Lemons;
    Cups += Cups_Per_Box * Buy_Boxes;
    Sugar += Buy_Sugar;
    Balance -= Grocery_Bill;
    Set_Weather();
}

void LemonGame::Set_Weather() {
    Price = 20;
    const double r = plat::Rnd();
    // The actual temperature lies within about a tenth of the forecast's middle.
    Temperature += wholePart((2 * r - 1) * 0.1 * Temperature);
    Demand = 3 * Temperature - 140;
    Best_Price = wholePart(0.5 * Temperature - 25);
    const double rainTest = plat::Rnd();
    if (wholePart(100 * rainTest) > Weather) {
        Weather = Clear;
    } else {
        const double kind = plat::Rnd();
        double demandFactor = 1;
        double priceFactor = 1;
        if (kind <= 0.1) {
            Weather = Closed;
        } else if (kind <= 0.3) {
            Weather = Steady_Rain;
            demandFactor = 0.25;
            priceFactor = 0.5;
        } else if (kind <= 0.7) {
            Weather = Light_Rain;
            demandFactor = 0.625;
            priceFactor = 0.75;
        } else {
            Weather = Cloudy;
            demandFactor = 0.875;
            priceFactor = 0.875;
        }
        Demand = plat::RoundHalfEven(Demand * demandFactor);
        Best_Price = plat::RoundHalfEven(Best_Price * priceFactor);
    }
    Cups_Sold = 0;
    Sales_Cents = 0;
}

bool LemonGame::Price_Up() {
    if (Price >= Max_Price) return false;
    ++Price;
    return true;
}

bool LemonGame::Price_Down() {
    if (Price <= Min_Price) return false;
    --Price;
    return true;
}

LemonGame::Sale LemonGame::Start_Selling() {
    Playing = 1;
    const int fallsFrom = Best_Price + 11;
    if (Price >= fallsFrom) {
        Demand -= wholePart((static_cast<double>(Price) / fallsFrom - 1) * Demand);
        Demand = std::max(Demand, 0);
    }
    // The day's variation lies between 0.9 and 1.2, more often above 1 than below.
    const double r1 = plat::Rnd();
    const double r2 = plat::Rnd();
    Demand = wholePart((1 + 0.1 * (2 * r1 - r2)) * Demand);
    Cups_Sold = std::min({Cups, 5 * Lemons / 4, 20 * Sugar, Demand});
    if (!Closed_Day()) Shuffle_Numbers(4, People);
    Sales_Cents = 0;
    if (Cups_Sold == 0) return Sale::Nothing;
    if (Closed_Day()) {
        Cups_Sold = 0;
        return Sale::Closed_Notice;
    }
    return Sale::Sell;
}

LemonGame::Report LemonGame::Money_Report() const {
    Report report;
    report.Cups_Sold = Cups_Sold;
    report.Price = Price;
    report.Sales = Sales_Cents;
    report.Grocery_Bill = Grocery_Bill;
    report.Week_Profit = Sales_Cents - Grocery_Bill;
    report.Balance = Balance;
    report.Owe_Parents = 100 * Owe_Parents;
    report.Total_Profit = Balance - 100 * Owe_Parents;
    return report;
}

bool LemonGame::Close_Week(Report& report) {
    if (Week >= Weeks - 1) {
        Week = Weeks;
        return false;
    }
    ++Week;
    Balance += Sales_Cents;
    report = Money_Report();
    // The store is used up by the cups sold: 0.8 lemon and 0.05 pound of sugar a cup, the
    // fractions lost.
    Lemons = std::max(Lemons - (4 * Cups_Sold + 4) / 5, 0);
    Cups = std::max(Cups - Cups_Sold, 0);
    Sugar = std::max(Sugar - (Cups_Sold + 19) / 20, 0);
    report.Lemons_Wasted = Lemons;
    report.Sugar_Left = Sugar;
    report.Cups_Left = Cups;
    return true;
}

LemonGame::Report LemonGame::End_Game() {
    Playing = 0;
    if (Week == Weeks) Balance += Sales_Cents;
    Report report = Money_Report();
    report.Weekly_Profit = static_cast<double>(report.Total_Profit) / Week;
    return report;
}
