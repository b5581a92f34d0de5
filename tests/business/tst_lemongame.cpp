// Lemonade Stand without its window: purchases against the balance, the store and the
// demand on a Saturday, the price and the weather, the draws of each step, the bookkeeping
// over many seeded games, and one whole game pinned to a seed.

#include "Format.h"
#include "LemonGame.h"
#include "LemonTestSupport.h"
#include "Rnd.h"

#include <QFile>
#include <QtTest>
#include <random>

namespace {

using Step = LemonGame::Step;
using Sale = LemonGame::Sale;

// The number of draws between two generator states, up to a limit.
int drawsBetween(std::uint32_t from, std::uint32_t to) {
    plat::SetRndState(from);
    for (int draws = 0; draws <= 50; ++draws) {
        if (plat::RndState() == to) return draws;
        plat::Rnd();
    }
    return -1;
}

// The next n draws of the generator, leaving it where it was.
QVector<float> peekDraws(int n) {
    const std::uint32_t state = plat::RndState();
    QVector<float> draws;
    for (int i = 0; i < n; ++i) draws << plat::Rnd();
    plat::SetRndState(state);
    return draws;
}

// A Saturday after Done Shopping: the store, the day's demand and best price, the price.
LemonGame saturday(int cups, int lemons, int sugar, int demand, int bestPrice, int price, int weather = 1) {
    LemonGame game;
    game.New_Game();
    game.Cups = cups;
    game.Lemons = lemons;
    game.Sugar = sugar;
    game.Demand = demand;
    game.Best_Price = bestPrice;
    game.Price = price;
    game.Weather = weather;
    return game;
}

QString money(int cents) { return plat::Format(cents / 100.0, QStringLiteral("$##0.00")); }

QString signedMoney(double cents) {
    const QString size = plat::Format(std::abs(cents) / 100.0, QStringLiteral("$##0.00"));
    return cents < 0 ? "(" + size + ")" : size;
}

QString weatherName(int code) {
    static const char* names[] = {"", "clear", "cloudy", "light rain", "steady rain", "closed"};
    return QString::fromLatin1(names[code]);
}

// What a child does on a Friday: presses each row's Up a number of times (refusals
// included), and the price set on the Saturday.
struct Plan {
    int sugar, lemons, boxes, price;
};

struct Refusals {
    int count = 0;
};

void shop(LemonGame& game, const Plan& plan, Refusals& refusals) {
    const int presses[3] = {plan.sugar, plan.lemons, plan.boxes};
    for (int row = 0; row < 3; ++row) {
        for (int i = 0; i < presses[row]; ++i) {
            if (game.Buy_Up(row) == Step::Refused) ++refusals.count;
        }
    }
}

void setPrice(LemonGame& game, int price) {
    while (game.Price < price && game.Price_Up()) {
    }
    while (game.Price > price && game.Price_Down()) {
    }
}

// One week of the scripted child, written as the child reads it on the screen.
QString playWeek(LemonGame& game, const Plan& plan) {
    QString line = QStringLiteral("Friday #%1: %2-%3 Deg F, %4 Percent rain; sugar %5, lemons %6, box %7")
                       .arg(game.Week + 1)
                       .arg(game.Temperature - 5)
                       .arg(game.Temperature + 5)
                       .arg(game.Weather)
                       .arg(plat::Format(game.Sugar_Cost / 100.0, "0.#0"), plat::Format(game.Lemon_Cost / 100.0, "0.#0"),
                            plat::Format(game.Box_Cost / 100.0, "0.#0"));
    Refusals refusals;
    shop(game, plan, refusals);
    line += QStringLiteral("\n  bought %1 pounds, %2 lemons, %3 boxes for %4 (%5 refused)")
                .arg(game.Buy_Sugar)
                .arg(game.Buy_Lemons)
                .arg(game.Buy_Boxes)
                .arg(money(game.Grocery_Bill))
                .arg(refusals.count);
    game.Done_Shopping();
    line += QStringLiteral("\n  Saturday: %1 Deg F, %2").arg(game.Temperature).arg(weatherName(game.Weather));
    if (!game.Closed_Day()) setPrice(game, plan.price);
    const Sale sale = game.Start_Selling();
    if (sale == Sale::Sell) {
        for (int cup = 0; cup < game.Cups_Sold; ++cup) game.Sell_Cup();
    }
    line += QStringLiteral(", %1 cents a cup, %2 customers%3")
                .arg(game.Price)
                .arg(game.Demand)
                .arg(sale == Sale::Closed_Notice ? QStringLiteral(", Closed Due to Bad Weather") : QString());
    LemonGame::Report report;
    if (game.Close_Week(report)) {
        line += QStringLiteral("\n  Sales Report for Week %1: %2 cups sold for %3, bill %4, week's profit %5, balance %6, "
                               "total profit %7, %8 lemons wasted, %9 pounds and %10 cups left")
                    .arg(game.Week)
                    .arg(report.Cups_Sold)
                    .arg(money(report.Sales), money(report.Grocery_Bill), signedMoney(report.Week_Profit),
                         money(report.Balance), signedMoney(report.Total_Profit))
                    .arg(report.Lemons_Wasted)
                    .arg(report.Sugar_Left)
                    .arg(report.Cups_Left);
        game.New_Week();
        return line;
    }
    report = game.End_Game();
    line += QStringLiteral("\n  Final Week Sales Report: %1 cups sold for %2, bill %3, week's profit %4, balance %5, "
                           "total profit %6, weekly profit %7")
                .arg(report.Cups_Sold)
                .arg(money(report.Sales), money(report.Grocery_Bill), signedMoney(report.Week_Profit),
                     money(report.Balance), signedMoney(report.Total_Profit), signedMoney(report.Weekly_Profit));
    return line;
}

const Plan goldenPlans[8] = {{3, 8, 1, 20}, {2, 10, 1, 25}, {4, 12, 2, 15}, {1, 6, 1, 40},
                             {5, 20, 3, 22}, {0, 4, 0, 30}, {3, 80, 2, 18}, {2, 9, 1, 60}};

}  // namespace

class TestLemonGame : public QObject {
    Q_OBJECT

private slots:
    void init() { plat::SetRndState(2026); }

    void aNewGameStartsOnFridayOneWithTwentyFiveDollars();
    void purchasesStayWithinTheBalance_data();
    void purchasesStayWithinTheBalance();
    void eachRowStepsWithinZeroToFiveHundred_data();
    void eachRowStepsWithinZeroToFiveHundred();
    void thePriceStaysWithinOneToNinetyNine();
    void theStoreAndTheDemandLimitTheCupsSold_data();
    void theStoreAndTheDemandLimitTheCupsSold();
    void aHighPriceDrivesCustomersAway_data();
    void aHighPriceDrivesCustomersAway();
    void theForecastDecidesTheRainTest_data();
    void theForecastDecidesTheRainTest();
    void badWeatherScalesTheDemandAndTheBestPrice_data();
    void badWeatherScalesTheDemandAndTheBestPrice();
    void eachStepMakesItsDraws_data();
    void eachStepMakesItsDraws();
    void lemonsSpoilButCupsAndSugarKeep();
    void theEighthSaturdayEndsWithTheFinalReport();
    void stopSharesTheProfitOverTheWeeksPlayed();
    void seededGamesKeepTheBooks();
    void aSeededGameGivesItsEightReports();
};

void TestLemonGame::aNewGameStartsOnFridayOneWithTwentyFiveDollars() {
    LemonGame game;
    game.New_Game();
    QCOMPARE(game.Week, 0);
    QCOMPARE(game.Playing, 0);
    QCOMPARE(game.Balance, 2500);
    QCOMPARE(game.Owe_Parents, 25);
    QCOMPARE(game.Grocery_Bill, 0);
    for (int row = 0; row < 3; ++row) {
        QCOMPARE(game.Bought(row), 0);
        QCOMPARE(game.Stored_After(row), 0);
    }
}

void TestLemonGame::purchasesStayWithinTheBalance_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("unitCost");
    QTest::addColumn<int>("balance");
    QTest::addColumn<int>("accepted");
    // 62 pounds at 40 cents make $24.80; a 63rd would make $25.20.
    QTest::newRow("sugar up to the last whole pound") << 0 << 40 << 2500 << 62;
    QTest::newRow("sugar spending the balance exactly") << 0 << 40 << 2480 << 62;
    QTest::newRow("one cent short of the next pound") << 0 << 40 << 2479 << 61;
    // Lemons go five at a time: 45 cents a step.
    QTest::newRow("lemons spending the balance exactly") << 1 << 9 << 450 << 10;
    QTest::newRow("one cent short of the next five lemons") << 1 << 9 << 449 << 9;
    QTest::newRow("boxes spending the balance exactly") << 2 << 50 << 2500 << 50;
    QTest::newRow("nothing affordable") << 2 << 50 << 49 << 0;
    QTest::newRow("a large balance stops at 500") << 0 << 47 << 1000000 << 500;
}

void TestLemonGame::purchasesStayWithinTheBalance() {
    QFETCH(int, row);
    QFETCH(int, unitCost);
    QFETCH(int, balance);
    QFETCH(int, accepted);
    LemonGame game;
    game.New_Game();
    game.Sugar_Cost = game.Lemon_Cost = game.Box_Cost = unitCost;
    game.Balance = balance;
    int steps = 0;
    Step step = Step::Changed;
    while ((step = game.Buy_Up(row)) == Step::Changed) ++steps;
    QCOMPARE(steps, accepted);
    QCOMPARE(step, accepted == 500 ? Step::Unchanged : Step::Refused);
    // A refused step changes nothing.
    const int bill = game.Grocery_Bill;
    QCOMPARE(game.Buy_Up(row), step);
    QCOMPARE(game.Grocery_Bill, bill);
    QCOMPARE(bill, accepted * LemonGame::Step_Size(row) * unitCost);
    QVERIFY(bill <= balance);
    QCOMPARE(game.Row_Cost(row), bill);
}

void TestLemonGame::eachRowStepsWithinZeroToFiveHundred_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("storedPerStep");
    QTest::newRow("sugar") << 0 << 1 << 1;
    QTest::newRow("lemons") << 1 << 5 << 5;
    QTest::newRow("boxes of cups") << 2 << 1 << 50;
}

void TestLemonGame::eachRowStepsWithinZeroToFiveHundred() {
    QFETCH(int, row);
    QFETCH(int, step);
    QFETCH(int, storedPerStep);
    LemonGame game;
    game.New_Game();
    game.Balance = 10000000;
    QCOMPARE(game.Buy_Down(row), Step::Unchanged);
    QList<int> amounts{game.Bought(row)};
    while (game.Buy_Up(row) == Step::Changed) amounts << game.Bought(row);
    QCOMPARE(amounts.size(), 500 / step + 1);
    for (int i = 0; i < amounts.size(); ++i) QCOMPARE(amounts.at(i), i * step);
    QCOMPARE(game.Stored_After(row), 500 / step * storedPerStep);
    while (game.Buy_Down(row) == Step::Changed) {
    }
    QCOMPARE(game.Bought(row), 0);
    QCOMPARE(game.Grocery_Bill, 0);
}

void TestLemonGame::thePriceStaysWithinOneToNinetyNine() {
    LemonGame game;
    game.New_Game();
    game.Done_Shopping();
    QCOMPARE(game.Price, 20);
    int ups = 0;
    while (game.Price_Up()) ++ups;
    QCOMPARE(ups, 79);
    QCOMPARE(game.Price, 99);
    int downs = 0;
    while (game.Price_Down()) ++downs;
    QCOMPARE(downs, 98);
    QCOMPARE(game.Price, 1);
}

void TestLemonGame::theStoreAndTheDemandLimitTheCupsSold_data() {
    QTest::addColumn<int>("cups");
    QTest::addColumn<int>("lemons");
    QTest::addColumn<int>("sugar");
    QTest::addColumn<int>("weather");
    QTest::addColumn<Sale>("sale");
    QTest::addColumn<int>("sold");
    QTest::addColumn<QList<int>>("left");  // lemons, sugar, cups after the day
    // 1.25 x 9 lemons is 11.25 cups; 9 - 8.8 lemons and 1 - 0.55 pounds round down to 0.
    QTest::newRow("nine lemons make eleven cups") << 12 << 9 << 1 << 1 << Sale::Sell << 11 << QList<int>{0, 0, 1};
    QTest::newRow("cups run out first") << 5 << 100 << 10 << 1 << Sale::Sell << 5 << QList<int>{96, 9, 0};
    QTest::newRow("a pound of sugar makes twenty cups") << 50 << 100 << 1 << 1 << Sale::Sell << 20 << QList<int>{84, 0, 30};
    QTest::newRow("four lemons make five cups") << 50 << 4 << 10 << 2 << Sale::Sell << 5 << QList<int>{0, 9, 45};
    QTest::newRow("no cups") << 0 << 100 << 10 << 1 << Sale::Nothing << 0 << QList<int>{100, 10, 0};
    QTest::newRow("no lemons") << 50 << 0 << 10 << 1 << Sale::Nothing << 0 << QList<int>{0, 10, 50};
    QTest::newRow("an empty store") << 0 << 0 << 0 << 1 << Sale::Nothing << 0 << QList<int>{0, 0, 0};
    QTest::newRow("closed with stock") << 12 << 9 << 1 << 5 << Sale::Closed_Notice << 0 << QList<int>{9, 1, 12};
    QTest::newRow("closed with an empty store") << 0 << 0 << 0 << 5 << Sale::Nothing << 0 << QList<int>{0, 0, 0};
}

void TestLemonGame::theStoreAndTheDemandLimitTheCupsSold() {
    QFETCH(int, cups);
    QFETCH(int, lemons);
    QFETCH(int, sugar);
    QFETCH(int, weather);
    QFETCH(Sale, sale);
    QFETCH(int, sold);
    QFETCH(QList<int>, left);
    LemonGame game = saturday(cups, lemons, sugar, 100, 30, 20, weather);
    game.Grocery_Bill = 175;
    const int balance = game.Balance;
    QCOMPARE(game.Start_Selling(), sale);
    QCOMPARE(game.Playing, 1);
    QCOMPARE(game.Cups_Sold, sold);
    if (sale == Sale::Sell) {
        for (int cup = 0; cup < sold; ++cup) game.Sell_Cup();
    }
    QCOMPARE(game.Sales_Cents, sold * 20);
    LemonGame::Report report;
    QVERIFY(game.Close_Week(report));
    QCOMPARE(report.Cups_Sold, sold);
    QCOMPARE(report.Week_Profit, sold * 20 - 175);
    QCOMPARE(report.Balance, balance + sold * 20);
    QCOMPARE((QList<int>{report.Lemons_Wasted, report.Sugar_Left, report.Cups_Left}), left);
    QCOMPARE((QList<int>{game.Lemons, game.Sugar, game.Cups}), left);
}

void TestLemonGame::aHighPriceDrivesCustomersAway_data() {
    QTest::addColumn<int>("bestPrice");
    QTest::addColumn<int>("price");
    QTest::addColumn<QString>("customers");
    QTest::newRow("best price + 10") << 20 << 30 << "all";
    QTest::newRow("best price + 11") << 20 << 31 << "all";
    QTest::newRow("best price + 12") << 20 << 32 << "fewer";
    QTest::newRow("a cent below twice best price + 11") << 20 << 61 << "fewer";
    QTest::newRow("twice best price + 11") << 20 << 62 << "none";
    QTest::newRow("above twice best price + 11") << 20 << 63 << "none";
    QTest::newRow("the highest price at a low best price") << 4 << 99 << "none";
}

void TestLemonGame::aHighPriceDrivesCustomersAway() {
    QFETCH(int, bestPrice);
    QFETCH(int, price);
    QFETCH(QString, customers);
    const std::uint32_t state = plat::RndState();
    LemonGame cheap = saturday(1000, 1000, 100, 150, bestPrice, 1);
    cheap.Start_Selling();
    plat::SetRndState(state);
    LemonGame game = saturday(1000, 1000, 100, 150, bestPrice, price);
    game.Start_Selling();
    QVERIFY(cheap.Demand > 100);
    if (customers == "all") QCOMPARE(game.Demand, cheap.Demand);
    if (customers == "fewer") QVERIFY(game.Demand > 0 && game.Demand < cheap.Demand);
    if (customers == "none") QCOMPARE(game.Demand, 0);
    QCOMPARE(game.Cups_Sold, game.Demand);
}

void TestLemonGame::theForecastDecidesTheRainTest_data() {
    QTest::addColumn<int>("chance");
    QTest::newRow("0 percent") << 0;
    QTest::newRow("50 percent") << 50;
    QTest::newRow("99 percent") << 99;
}

// Over many Saturdays: the day is clear exactly when the whole part of 100 x the rain test's
// draw is above the chance of rain, so 99 % always brings bad weather and 0 % clears unless
// the draw is below 0.01.
void TestLemonGame::theForecastDecidesTheRainTest() {
    QFETCH(int, chance);
    int clear = 0;
    int unlucky = 0;
    for (std::uint32_t seed = 1; seed <= 3000; ++seed) {
        plat::SetRndState(seed * 2654435761u);
        const float rainTest = peekDraws(2).at(1);
        LemonGame game;
        game.Temperature = 80;
        game.Weather = chance;
        game.Set_Weather();
        const bool expectClear = std::floor(100.0 * rainTest) > chance;
        QCOMPARE(game.Weather == LemonGame::Clear, expectClear);
        clear += expectClear ? 1 : 0;
        unlucky += chance == 0 && rainTest < 0.01f ? 1 : 0;
    }
    if (chance == 99) QCOMPARE(clear, 0);
    if (chance == 0) {
        QCOMPARE(clear, 3000 - unlucky);
        QVERIFY(unlucky > 0);
    }
}

void TestLemonGame::badWeatherScalesTheDemandAndTheBestPrice_data() {
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("temperature");
    QTest::addColumn<int>("demand");
    QTest::addColumn<int>("bestPrice");
    // At 90 degrees: demand 130, best price 20, before the weather acts.
    QTest::newRow("cloudy") << 2 << 90 << 114 << 18;      // 113.75, 17.5 -> 18 (even)
    QTest::newRow("light rain") << 3 << 90 << 81 << 15;   // 81.25, 15
    QTest::newRow("steady rain") << 4 << 90 << 32 << 10;  // 32.5 -> 32 (even), 10
    QTest::newRow("closed") << 5 << 90 << 130 << 20;
}

void TestLemonGame::badWeatherScalesTheDemandAndTheBestPrice() {
    QFETCH(int, code);
    QFETCH(int, temperature);
    QFETCH(int, demand);
    QFETCH(int, bestPrice);
    // Find a Saturday of that weather whose temperature stays at the forecast's middle.
    for (std::uint32_t seed = 1;; ++seed) {
        plat::SetRndState(seed);
        LemonGame game;
        game.Temperature = temperature;
        game.Weather = 99;
        game.Set_Weather();
        if (game.Weather != code || game.Temperature != temperature) continue;
        QCOMPARE(game.Demand, demand);
        QCOMPARE(game.Best_Price, bestPrice);
        QCOMPARE(game.Price, 20);
        break;
    }
}

void TestLemonGame::eachStepMakesItsDraws_data() {
    QTest::addColumn<int>("weather");
    QTest::addColumn<int>("atDoneShopping");
    QTest::addColumn<int>("atStartSelling");
    QTest::newRow("clear") << 1 << 2 << 5;
    QTest::newRow("cloudy") << 2 << 3 << 5;
    QTest::newRow("steady rain") << 4 << 3 << 5;
    QTest::newRow("closed") << 5 << 3 << 2;
}

void TestLemonGame::eachStepMakesItsDraws() {
    QFETCH(int, weather);
    QFETCH(int, atDoneShopping);
    QFETCH(int, atStartSelling);
    const std::uint32_t start = stateGiving(weather);
    plat::SetRndState(2026);
    LemonGame game;
    game.New_Game();
    const std::uint32_t friday = plat::RndState();
    QCOMPARE(drawsBetween(2026, friday), 5);
    game.Balance = 100000;
    // Buying and pricing draw nothing.
    plat::SetRndState(start);
    game.Buy_Up(LemonGame::Lemon_Row);
    game.Buy_Up(LemonGame::Sugar_Row);
    game.Buy_Down(LemonGame::Lemon_Row);
    QCOMPARE(plat::RndState(), start);
    game.Weather = chanceFor(weather);
    game.Done_Shopping();
    QCOMPARE(game.Weather, weather);
    const std::uint32_t saturday = plat::RndState();
    QCOMPARE(drawsBetween(start, saturday), atDoneShopping);
    game.Price_Up();
    game.Price_Down();
    QCOMPARE(plat::RndState(), saturday);
    game.Start_Selling();
    QCOMPARE(drawsBetween(saturday, plat::RndState()), atStartSelling);
}

void TestLemonGame::lemonsSpoilButCupsAndSugarKeep() {
    LemonGame game;
    game.New_Game();
    for (int i = 0; i < 4; ++i) game.Buy_Up(LemonGame::Lemon_Row);
    game.Buy_Up(LemonGame::Box_Row);
    game.Buy_Up(LemonGame::Sugar_Row);
    game.Buy_Up(LemonGame::Sugar_Row);
    game.Done_Shopping();
    game.Price = 99;  // nobody buys
    game.Start_Selling();
    LemonGame::Report report;
    QVERIFY(game.Close_Week(report));
    QCOMPARE(report.Cups_Sold, 0);
    QCOMPARE(report.Lemons_Wasted, 20);
    game.New_Week();
    QCOMPARE(game.Stored_After(LemonGame::Lemon_Row), 0);
    QCOMPARE(game.Stored_After(LemonGame::Sugar_Row), 2);
    QCOMPARE(game.Stored_After(LemonGame::Box_Row), 50);
}

void TestLemonGame::theEighthSaturdayEndsWithTheFinalReport() {
    LemonGame game;
    game.New_Game();
    LemonGame::Report report;
    for (int week = 1; week <= 7; ++week) {
        game.Done_Shopping();
        game.Start_Selling();
        QVERIFY(game.Close_Week(report));
        QCOMPARE(game.Week, week);
        game.New_Week();
    }
    game.Balance = 2100;
    game.Done_Shopping();
    game.Start_Selling();
    game.Sales_Cents = 300;  // as if 15 cups had sold at 20 cents
    QVERIFY(!game.Close_Week(report));
    QCOMPARE(game.Week, 8);
    QCOMPARE(game.Balance, 2100);
    report = game.End_Game();
    QCOMPARE(game.Playing, 0);
    QCOMPARE(report.Balance, 2400);
    QCOMPARE(report.Total_Profit, -100);
    QCOMPARE(report.Weekly_Profit, -12.5);
    QCOMPARE(report.Owe_Parents, 2500);
}

void TestLemonGame::stopSharesTheProfitOverTheWeeksPlayed() {
    LemonGame game;
    game.New_Game();
    LemonGame::Report report;
    for (int week = 1; week <= 2; ++week) {
        game.Done_Shopping();
        game.Start_Selling();
        QVERIFY(game.Close_Week(report));
        game.New_Week();
    }
    game.Balance = 3001;
    game.Buy_Up(LemonGame::Box_Row);  // not paid: a Stop on the Friday ignores it
    report = game.End_Game();
    QCOMPARE(game.Playing, 0);
    QCOMPARE(report.Balance, 3001);
    QCOMPARE(report.Total_Profit, 501);
    QCOMPARE(report.Weekly_Profit, 250.5);
}

// Many games with random purchases and prices: the unit costs and temperatures stay in
// their ranges, the bill never passes the balance, and the bank holds $25.00 plus every
// day's receipts less every bill.
void TestLemonGame::seededGamesKeepTheBooks() {
    std::minstd_rand child(99);
    for (int g = 0; g < 400; ++g) {
        plat::SetRndState(static_cast<std::uint32_t>(g) * 7919u + 13u);
        LemonGame game;
        game.New_Game();
        int receipts = 0;
        int bills = 0;
        LemonGame::Report report;
        const int weeks = 1 + static_cast<int>(child() % 8);
        for (int week = 1; week <= weeks; ++week) {
            QVERIFY(game.Temperature >= 65 && game.Temperature <= 104);
            QVERIFY(game.Weather >= 0 && game.Weather <= 99);
            QVERIFY(game.Sugar_Cost >= 32 && game.Sugar_Cost <= 47);
            QVERIFY(game.Lemon_Cost >= 8 && game.Lemon_Cost <= 11);
            QVERIFY(game.Box_Cost >= 40 && game.Box_Cost <= 59);
            const int forecast = game.Temperature;
            for (int press = static_cast<int>(child() % 120); press > 0; --press) {
                const int row = static_cast<int>(child() % 3);
                if (child() % 4 == 0) {
                    game.Buy_Down(row);
                } else {
                    game.Buy_Up(row);
                }
                QVERIFY(game.Grocery_Bill <= game.Balance);
            }
            bills += game.Grocery_Bill;
            game.Done_Shopping();
            QVERIFY(game.Balance >= 0);
            QVERIFY(std::abs(game.Temperature - forecast) <= forecast / 10 + 1);
            QVERIFY(game.Temperature >= 58 && game.Temperature <= 114);
            setPrice(game, 1 + static_cast<int>(child() % 99));
            if (game.Start_Selling() == Sale::Sell) {
                for (int cup = 0; cup < game.Cups_Sold; ++cup) game.Sell_Cup();
            }
            receipts += game.Sales_Cents;
            if (!game.Close_Week(report)) break;
            QCOMPARE(report.Balance, 2500 + receipts - bills);
            QVERIFY(game.Lemons >= 0 && game.Sugar >= 0 && game.Cups >= 0);
            if (week < weeks) game.New_Week();
        }
        report = game.End_Game();
        QCOMPARE(report.Balance, 2500 + receipts - bills);
        QCOMPARE(report.Total_Profit, receipts - bills);
    }
}

// The scripted child's game from generator state 145, as worked out apart from this code by
// fixtures/lemon_game_145.py: steady and light rain, clouds, two closed days, refused
// purchases and losses.
void TestLemonGame::aSeededGameGivesItsEightReports() {
    plat::SetRndState(145);
    LemonGame game;
    game.New_Game();
    QStringList weeks;
    for (const Plan& plan : goldenPlans) weeks << playWeek(game, plan);
    QFile fixture(QStringLiteral(LUMBREL_SOURCE_DIR "/tests/business/fixtures/lemon_game_145.txt"));
    QVERIFY(fixture.open(QIODevice::ReadOnly | QIODevice::Text));
    QCOMPARE(weeks.join('\n') + '\n', QString::fromUtf8(fixture.readAll()));
}

QTEST_GUILESS_MAIN(TestLemonGame)
#include "tst_lemongame.moc"
