#pragma once
// The rules of Lemonade Stand, apart from its window: eight weeks of buying sugar, lemons
// and cups on a Friday, setting a price on the Saturday and selling to the day's customers,
// with the bank balance, the store and the reports' figures.
//
// The window calls one step per button and shows the fields:
//   New_Game / New_Week (Friday: forecast and unit costs drawn), Buy_Up / Buy_Down,
//   Done_Shopping (the bill paid, the Saturday's weather drawn), Price_Up / Price_Down,
//   Start_Selling (customers and cups worked out, the people at the stand drawn), Sell_Cup
//   once per cup, Close_Week (the weekly report's figures), End_Game (the summary or the
//   final report's figures).
// Every random draw of a game is made here, in this order: five on Friday (temperature,
// chance of rain, sugar, lemon and box costs); two or three at Done Shopping (temperature,
// rain test, and the kind of bad weather only when the test fails); two at Start Selling
// for the day's variation, then three for the people unless the stand is closed.
//
// Money is held in whole cents (32-bit), so the bill can spend the balance to the cent and
// no balance is too large to count; the reports divide by 100 only to show it.

#include <QVector>

class LemonGame {
public:
    // Weather codes of the Saturday (Weather holds the chance of rain on the Friday).
    static constexpr int Clear = 1;
    static constexpr int Cloudy = 2;
    static constexpr int Light_Rain = 3;
    static constexpr int Steady_Rain = 4;
    static constexpr int Closed = 5;

    // Purchase rows, as the spin buttons are numbered.
    static constexpr int Sugar_Row = 0;
    static constexpr int Lemon_Row = 1;
    static constexpr int Box_Row = 2;
    static constexpr int Max_Buy = 500;
    static constexpr int Cups_Per_Box = 50;
    static constexpr int Min_Price = 1;
    static constexpr int Max_Price = 99;
    static constexpr int Weeks = 8;

    int Playing = 0;       // 1 from the first Start Selling of a game until Stop or the final report
    int Week = 0;          // weeks closed by a report; the Friday under way is Week + 1
    int Balance = 0;       // cents in the bank
    int Owe_Parents = 25;  // dollars borrowed at the start
    int Lemons = 0;        // in the store; thrown away at the start of every week
    int Cups = 0;
    int Sugar = 0;         // pounds
    int Temperature = 0;   // Friday: middle of the forecast; from Saturday: the actual degrees F
    int Weather = 0;       // Friday: chance of rain 0-99 percent; from Saturday: code 1-5
    int Grocery_Bill = 0;  // cents
    int Buy_Sugar = 0;     // pounds, in steps of 1
    int Buy_Lemons = 0;    // lemons, in steps of 5
    int Buy_Boxes = 0;     // boxes of 50 cups, in steps of 1
    int Sugar_Cost = 0;    // cents per pound, 32-47
    int Lemon_Cost = 0;    // cents per lemon, 8-11
    int Box_Cost = 0;      // cents per box, 40-59
    int Price = 20;        // cents per cup, 1-99
    int Demand = 0;        // people who want a cup this Saturday
    int Best_Price = 0;    // the demand falls once Price reaches Best_Price + 11
    int Cups_Sold = 0;
    int Sales_Cents = 0;   // this Saturday's receipts
    // The people at the stand, People(1) to People(4) a random order of 1 to 4; the window
    // shows the pictures People(4) down to People(Weather).
    QVector<int> People = QVector<int>(5, 0);

    // A new game: week 0, $25.00 borrowed, an empty store, then the first Friday.
    void New_Game();
    // A Friday: last week's lemons thrown away, the forecast and the unit costs drawn.
    void New_Week();

    enum class Step { Unchanged, Changed, Refused };
    // One step more of a row (1 pound, 5 lemons or 1 box). Unchanged at 500; Refused when
    // the bill would pass the balance.
    Step Buy_Up(int row);
    // One step less of a row; Unchanged at 0.
    Step Buy_Down(int row);
    // Of a row: the amount bought, the cents one pound, lemon or box costs, the step of
    // a spin, the cents of the amount bought, and what the store will hold once the
    // purchase is made (pounds, lemons or cups).
    int Bought(int row) const;
    int Unit_Cost(int row) const;
    static int Step_Size(int row) { return row == Lemon_Row ? 5 : 1; }
    int Row_Cost(int row) const { return Bought(row) * Unit_Cost(row); }
    int Stored_After(int row) const;

    // Pays the bill, stocks the store and draws the Saturday's weather (Set_Weather).
    void Done_Shopping();
    // The Saturday: the actual temperature, the demand, the best price and the weather code.
    void Set_Weather();
    bool Closed_Day() const { return Weather == Closed; }

    // The price one cent up or down within 1 to 99; false when it is already at the end.
    bool Price_Up();
    bool Price_Down();

    // What the stand does once the customers are worked out.
    enum class Sale { Sell, Nothing, Closed_Notice };
    // Start Selling: the price and the day's variation act on the demand, the cups sold are
    // worked out and the people drawn. Sell: Cups_Sold cups go one by one through Sell_Cup.
    // Nothing: no cup can be sold. Closed_Notice: the stand is closed on a day it would have
    // sold something (Cups_Sold is then 0).
    Sale Start_Selling();
    // One cup sold at the price.
    void Sell_Cup() { Sales_Cents += Price; }

    // The figures of a report, in cents (profits may be negative).
    struct Report {
        int Cups_Sold = 0;
        int Price = 0;
        int Sales = 0;
        int Grocery_Bill = 0;
        int Week_Profit = 0;
        int Balance = 0;
        int Owe_Parents = 0;  // cents
        int Total_Profit = 0;
        double Weekly_Profit = 0;  // total profit shared over the weeks played
        int Lemons_Wasted = 0;
        int Sugar_Left = 0;
        int Cups_Left = 0;
    };
    // The OK under the selling scene: false after the eighth Saturday (the game then ends
    // with End_Game and the final report); otherwise the week is closed, the receipts banked
    // and the store used up, and report holds the weekly report.
    bool Close_Week(Report& report);
    // Stop, or the end after the eighth Saturday: the summary's figures (Week 1 to 7) or the
    // final report's (Week 8, the last receipts banked).
    Report End_Game();

private:
    int& Bought_Ref(int row);
    void Work_Out_Bill();
    Report Money_Report() const;
};
