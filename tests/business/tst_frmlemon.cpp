// Lemonade Stand as a child plays it: the Friday at load, purchases and a refused one, the
// pricing, the selling scene for every weather, the sale cup by cup on the virtual clock,
// the reports with their titles and colours, Stop, Exit and the close box.

#include "Clock.h"
#include "Format.h"
#include "Harness.h"
#include "LemonTestSupport.h"
#include "Rnd.h"
#include "SpinClicks.h"
#include "frmLemon.h"
#include "frmMenu.h"

#include <QTest>

void Register_Business_Windows();

namespace {

frmLemon& openLemon() {
    auto& lemon = plat::Forms::get<frmLemon>();
    lemon.Show();
    Harness::settle();
    return lemon;
}

// Done Shopping on a Saturday of the given weather.
void doneShopping(frmLemon& lemon, int weatherCode) {
    const std::uint32_t state = stateGiving(weatherCode);
    lemon.Game.Weather = chanceFor(weatherCode);
    plat::SetRndState(state);
    Harness::click(lemon.cmdDone);
}

// Stocks the store for a day of selling (after Done Shopping, before Start Selling).
void stock(frmLemon& lemon, int cups) {
    lemon.Game.Cups = cups;
    lemon.Game.Lemons = cups;
    lemon.Game.Sugar = cups;
}

// One whole week with nothing bought: Done Shopping, Start Selling on a clear day, the OK.
void emptyWeek(frmLemon& lemon) {
    doneShopping(lemon, LemonGame::Clear);
    Harness::click(lemon.cmdStart);
    Harness::click(lemon.cmdSalesOK);
}

int visiblePeople(frmLemon& lemon) {
    int shown = 0;
    for (int i = 0; i < 4; ++i) shown += lemon.Image3[i]->Visible() ? 1 : 0;
    return shown;
}

}  // namespace

class TestLemonWindow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { Register_Business_Windows(); }
    void looksAsDesignedAtLoad();
    void purchasesFillTheReceipt();
    void aPurchaseBeyondTheBalanceIsRefused();
    void thePriceIsSetOnSaturday();
    void eachCupSellsWithABeepAndAPause();
    void thePriceSignNamesOneCentInTheSingular_data();
    void thePriceSignNamesOneCentInTheSingular();
    void clicksDuringTheSaleWaitForItsEnd();
    void theSceneShowsTheDaysWeather_data();
    void theSceneShowsTheDaysWeather();
    void aClosedDaySkipsThePricing_data();
    void aClosedDaySkipsThePricing();
    void lossesShowRedAndBreakEvenWhite();
    void reportTitlesCountTheWeeks();
    void theEighthSaturdayEndsWithTheFinalReport();
    void everyReportAddsUp_data();
    void everyReportAddsUp();
    void exitAndCloseBoxReturnToTheMenu_data();
    void exitAndCloseBoxReturnToTheMenu();
};

void TestLemonWindow::looksAsDesignedAtLoad() {
    Harness h;
    frmMenu* menu = h.startProgram();
    Harness::click(menu->cmdChoice[5]);
    QVERIFY(plat::Forms::isLoaded<frmLemon>());
    frmLemon& lemon = plat::Forms::get<frmLemon>();
    QVERIFY(lemon.Visible());
    QVERIFY(!menu->Visible());
    QCOMPARE(lemon.Caption(), QStringLiteral("Lemonade Stand"));
    QCOMPARE(lemon.HelpContextID, 5);
    QCOMPARE(lemon.Label2[0]->Caption(), QStringLiteral("Friday #1:"));
    QCOMPARE(lemon.lblBalance->Caption(), QStringLiteral("$25.00"));
    QCOMPARE(lemon.lblStored[0]->Caption(), QStringLiteral("0 pounds"));
    QCOMPARE(lemon.lblStored[1]->Caption(), QStringLiteral("0 lemons"));
    QCOMPARE(lemon.lblStored[2]->Caption(), QStringLiteral("0 cups"));
    QCOMPARE(lemon.lblCost[3]->Caption(), QStringLiteral("$0.00"));
    QCOMPARE(lemon.cmdExit->Caption(), QStringLiteral("E&xit"));
    const int t = lemon.Game.Temperature;
    QCOMPARE(lemon.Label2[2]->Caption(), QStringLiteral("High Temperature: %1-%2 Deg F").arg(t - 5).arg(t + 5));
    QCOMPARE(lemon.Label2[3]->Caption(), QStringLiteral("Chance of Rain: %1 Percent").arg(lemon.Game.Weather));
    QCOMPARE(lemon.lblUnit[1]->Caption(), QStringLiteral("0.%1").arg(lemon.Game.Lemon_Cost, 2, 10, QLatin1Char('0')));
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(lemon.lblBuy[i]->Caption(), QStringLiteral("0"));
        QCOMPARE(lemon.lblCost[i]->Caption(), QStringLiteral("0.00"));
    }
    QVERIFY(lemon.fraShopping->Visible() && lemon.fraChoice->Visible() && lemon.lblAcct->Visible());
    for (QWidget* hidden : std::initializer_list<QWidget*>{lemon.fraPricing, lemon.picScreen, lemon.fraSales,
                                                            lemon.fraQuit, lemon.fraFinal})
        QVERIFY(hidden->isHidden());
    QVERIFY(lemon.cmdDone->hasFocus());
    Harness::click(lemon.cmdHelp);
    QCOMPARE(h.helpCalls.size(), 1);
    QCOMPARE(h.helpCalls.at(0).contextId, 5);
}

void TestLemonWindow::purchasesFillTheReceipt() {
    Harness h;
    frmLemon& lemon = openLemon();
    const LemonGame& game = lemon.Game;
    for (int i = 0; i < 3; ++i) spinUp(lemon.spnBuy[0]);
    for (int i = 0; i < 7; ++i) spinUp(lemon.spnBuy[1]);
    spinDown(lemon.spnBuy[1]);
    spinUp(lemon.spnBuy[2]);
    spinUp(lemon.spnBuy[2]);
    QCOMPARE(lemon.lblBuy[0]->Caption(), QStringLiteral("3"));
    QCOMPARE(lemon.lblBuy[1]->Caption(), QStringLiteral("30"));
    QCOMPARE(lemon.lblBuy[2]->Caption(), QStringLiteral("2"));
    QCOMPARE(lemon.lblStored[0]->Caption(), QStringLiteral("3 pounds"));
    QCOMPARE(lemon.lblStored[1]->Caption(), QStringLiteral("30 lemons"));
    QCOMPARE(lemon.lblStored[2]->Caption(), QStringLiteral("100 cups"));
    const int costs[3] = {3 * game.Sugar_Cost, 30 * game.Lemon_Cost, 2 * game.Box_Cost};
    for (int i = 0; i < 3; ++i)
        QCOMPARE(lemon.lblCost[i]->Caption(), QString::asprintf("%d.%02d", costs[i] / 100, costs[i] % 100));
    const int bill = costs[0] + costs[1] + costs[2];
    QCOMPARE(lemon.lblCost[3]->Caption(), QString::asprintf("$%d.%02d", bill / 100, bill % 100));
    QVERIFY(h.sounds.isEmpty());
    Harness::screenshot(&lemon, QStringLiteral("lemon-friday-receipt"));
    Harness::click(lemon.cmdDone);
    QCOMPARE(lemon.lblBalance->Caption(), QString::asprintf("$%d.%02d", (2500 - bill) / 100, (2500 - bill) % 100));
    QVERIFY(lemon.fraShopping->isHidden());
}

void TestLemonWindow::aPurchaseBeyondTheBalanceIsRefused() {
    Harness h;
    frmLemon& lemon = openLemon();
    lemon.Game.Box_Cost = 50;
    lemon.Game.Balance = 120;  // two boxes, not three
    spinUp(lemon.spnBuy[2]);
    spinUp(lemon.spnBuy[2]);
    QVERIFY(h.soundFiles().isEmpty());
    const std::uint32_t before = plat::Clock::tickCount();
    spinUp(lemon.spnBuy[2]);
    QCOMPARE(h.soundFiles(), QStringList{QStringLiteral("uhoh.wav")});
    // uh-oh plays to its end before the window goes on.
    QVERIFY(plat::Clock::tickCount() - before > 100);
    QCOMPARE(lemon.lblBuy[2]->Caption(), QStringLiteral("2"));
    QCOMPARE(lemon.lblStored[2]->Caption(), QStringLiteral("100 cups"));
    QCOMPARE(lemon.lblCost[3]->Caption(), QStringLiteral("$1.00"));
    // Down below 0 does nothing either.
    spinDown(lemon.spnBuy[0]);
    QCOMPARE(lemon.lblBuy[0]->Caption(), QStringLiteral("0"));
    QCOMPARE(h.soundFiles().size(), 1);
}

void TestLemonWindow::thePriceIsSetOnSaturday() {
    Harness h;
    frmLemon& lemon = openLemon();
    doneShopping(lemon, LemonGame::Cloudy);
    QVERIFY(lemon.fraPricing->Visible());
    QCOMPARE(lemon.Label2[12]->Caption(),
             QStringLiteral("The temperature is %1 Deg F.").arg(lemon.Game.Temperature));
    QCOMPARE(lemon.Label2[13]->Caption(), QStringLiteral("The sky is cloudy."));
    QCOMPARE(lemon.lblCup->Caption(), QStringLiteral("20"));
    QVERIFY(lemon.cmdStart->hasFocus());
    spinUp(lemon.spnCup);
    spinUp(lemon.spnCup);
    QCOMPARE(lemon.lblCup->Caption(), QStringLiteral("22"));
    for (int i = 0; i < 30; ++i) spinDown(lemon.spnCup);
    QCOMPARE(lemon.lblCup->Caption(), QStringLiteral("1"));
    QCOMPARE(lemon.Game.Price, 1);
    for (int i = 0; i < 120; ++i) spinUp(lemon.spnCup);
    QCOMPARE(lemon.lblCup->Caption(), QStringLiteral("99"));
    QVERIFY(h.sounds.isEmpty());
}

// The sign on the counter: "1 Cent" for the lowest price, "Cents" for any other.
void TestLemonWindow::thePriceSignNamesOneCentInTheSingular_data() {
    QTest::addColumn<int>("price");
    QTest::addColumn<QString>("sign");
    QTest::newRow("1") << 1 << "1 Cent";
    QTest::newRow("2") << 2 << "2 Cents";
    QTest::newRow("20") << 20 << "20 Cents";
}

void TestLemonWindow::thePriceSignNamesOneCentInTheSingular() {
    QFETCH(int, price);
    QFETCH(QString, sign);
    Harness h;
    frmLemon& lemon = openLemon();
    doneShopping(lemon, LemonGame::Clear);
    stock(lemon, 4);
    for (int i = lemon.Game.Price; i > price; --i) spinDown(lemon.spnCup);
    QCOMPARE(lemon.Game.Price, price);
    Harness::click(lemon.cmdStart);
    QCOMPARE(lemon.txtPrice->Text(), sign);
    if (price == 1) Harness::screenshot(&lemon, QStringLiteral("lemon-one-cent"));
}

void TestLemonWindow::eachCupSellsWithABeepAndAPause() {
    Harness h;
    frmLemon& lemon = openLemon();
    doneShopping(lemon, LemonGame::Clear);
    stock(lemon, 4);
    spinDown(lemon.spnCup);  // 19 cents
    // What the child sees during each pause: the receipts so far, and no Help or Stop.
    QStringList seen;
    bool buttonsHidden = true;
    plat::Clock::setWaitObserver([&](std::uint32_t ms) {
        seen << QString::number(ms) + " " + lemon.lblSales->Caption();
        buttonsHidden = buttonsHidden && lemon.fraChoice->isHidden() && lemon.cmdSalesOK->isHidden();
    });
    const std::uint32_t before = plat::Clock::tickCount();
    Harness::click(lemon.cmdStart);
    plat::Clock::setWaitObserver({});
    QCOMPARE(lemon.Game.Cups_Sold, 4);
    QCOMPARE(h.beeps(), 4);
    QCOMPARE(h.soundFiles(), QStringList{QStringLiteral("tada.wav")});
    QCOMPARE(seen.mid(0, 4), QStringList({"50 $0.00", "50 $0.19", "50 $0.38", "50 $0.57"}));
    QVERIFY(buttonsHidden);
    QVERIFY(plat::Clock::tickCount() - before >= 200);
    QCOMPARE(lemon.lblSales->Caption(), QStringLiteral("$0.76"));
    QCOMPARE(lemon.txtPrice->Text(), QStringLiteral("19 Cents"));
    QCOMPARE(lemon.cmdExit->Caption(), QStringLiteral("&Stop"));
    QVERIFY(lemon.cmdSalesOK->Visible() && lemon.cmdSalesOK->hasFocus());
    QVERIFY(lemon.fraChoice->isHidden() && lemon.lblBalance->isHidden());

    Harness::click(lemon.cmdSalesOK);
    QCOMPARE(lemon.fraSales->Caption(), QStringLiteral("Sales Report for Week 1"));
    QVERIFY(lemon.fraChoice->isHidden());
    QCOMPARE(lemon.lblRpt[0]->Caption(), QStringLiteral("4"));
    QCOMPARE(lemon.lblRpt[1]->Caption(), QStringLiteral("$0.19"));
    QCOMPARE(lemon.lblRpt[2]->Caption(), QStringLiteral("$0.76"));
    QCOMPARE(lemon.lblRpt[5]->Caption(), QStringLiteral("$25.76"));
    QCOMPARE(lemon.lblRpt[6]->Caption(), QStringLiteral("$25.00"));
    QCOMPARE(lemon.lblRpt[7]->Caption(), QStringLiteral("$0.76"));
    // 4 lemons less 3.2, 4 pounds less 0.2, 4 cups less 4.
    QCOMPARE(lemon.lblRpt[8]->Caption(), QStringLiteral("0"));
    QCOMPARE(lemon.lblRpt[9]->Caption(), QStringLiteral("3 pounds"));
    QCOMPARE(lemon.lblRpt[10]->Caption(), QStringLiteral("0"));
    Harness::click(lemon.cmdSalesNext);
    QCOMPARE(lemon.Label2[0]->Caption(), QStringLiteral("Friday #2:"));
    QVERIFY(lemon.fraChoice->Visible() && lemon.lblBalance->Visible());
    QCOMPARE(lemon.lblBalance->Caption(), QStringLiteral("$25.76"));
    QCOMPARE(lemon.lblStored[0]->Caption(), QStringLiteral("3 pounds"));
}

// A child who clicks where the OK will be, and presses Escape, while the stand sells: both
// are held until the sale has ended, then the click reaches the OK that is now there.
void TestLemonWindow::clicksDuringTheSaleWaitForItsEnd() {
    Harness h;
    frmLemon& lemon = openLemon();
    doneShopping(lemon, LemonGame::Clear);
    stock(lemon, 6);
    bool queued = false;
    QStringList seen;
    plat::Clock::setWaitObserver([&](std::uint32_t) {
        seen << lemon.lblSales->Caption();
        if (queued) return;
        queued = true;
        Harness::queueClick(lemon.cmdSalesOK);
        Harness::queueKey(&lemon, Qt::Key_Escape);
    });
    Harness::click(lemon.cmdStart);
    Harness::settle();
    plat::Clock::setWaitObserver({});
    QCOMPARE(h.beeps(), 6);
    QCOMPARE(seen.size(), 7);  // six cups, then tada
    QCOMPARE(seen.last(), QStringLiteral("$1.20"));
    QVERIFY(lemon.picScreen->isHidden());
    QVERIFY(lemon.fraSales->Visible());
    QCOMPARE(lemon.lblRpt[0]->Caption(), QStringLiteral("6"));
    QCOMPARE(lemon.Game.Week, 1);
}

void TestLemonWindow::theSceneShowsTheDaysWeather_data() {
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("sky");
    QTest::addColumn<bool>("sun");
    QTest::addColumn<int>("cloudColour");  // -1 no clouds
    QTest::addColumn<bool>("rain");
    QTest::addColumn<int>("people");
    QTest::newRow("clear") << 1 << 9 << true << -1 << false << 4;
    QTest::newRow("cloudy") << 2 << 9 << false << 15 << false << 3;
    QTest::newRow("light rain") << 3 << 7 << false << -1 << false << 2;
    QTest::newRow("steady rain") << 4 << 7 << false << 8 << true << 1;
    QTest::newRow("closed") << 5 << 7 << false << 8 << true << 0;
}

void TestLemonWindow::theSceneShowsTheDaysWeather() {
    QFETCH(int, code);
    QFETCH(int, sky);
    QFETCH(bool, sun);
    QFETCH(int, cloudColour);
    QFETCH(bool, rain);
    QFETCH(int, people);
    Harness h;
    frmLemon& lemon = openLemon();
    doneShopping(lemon, code);
    if (code != LemonGame::Closed) Harness::click(lemon.cmdStart);
    QVERIFY(lemon.picScreen->Visible());
    QCOMPARE(lemon.picScreen->BackColor(), plat::QBColor(sky));
    QCOMPARE(lemon.imgSun->Visible(), sun);
    for (int i = 0; i < 8; ++i) {
        QCOMPARE(lemon.shpCloud[i]->Visible(), cloudColour >= 0);
        QCOMPARE(lemon.Line2[i]->Visible(), rain);
    }
    if (cloudColour >= 0) {
        const QPoint middle = lemon.shpCloud[0]->widget()->geometry().center();
        QCOMPARE(lemon.picScreen->grab().toImage().pixelColor(middle), plat::QBColor(cloudColour));
    }
    QCOMPARE(visiblePeople(lemon), people);
    // The people shown are those the draw put last: People(4) down to People(code).
    for (int i = 4; i >= code; --i) QVERIFY(lemon.Image3[lemon.Game.People[i] - 1]->Visible());
    QCOMPARE(lemon.Text1[0]->Text(), QStringLiteral("Freshly\r\nSqueezed\r\nLemonade"));
    QCOMPARE(QFontInfo(lemon.Text1[0]->widget()->font()).family(), QStringLiteral("League Spartan"));
    QCOMPARE(lemon.txtPrice->Text(), QStringLiteral("20 Cents"));
    QCOMPARE(lemon.lblSales->Caption(), QStringLiteral("$0.00"));
    // An empty store sells nothing: no beep, and the end-of-day sound.
    QCOMPARE(h.beeps(), 0);
    QCOMPARE(h.soundFiles(), QStringList{QStringLiteral("tada.wav")});
    QVERIFY(lemon.fraClosed->isHidden());
    Harness::screenshot(&lemon, QStringLiteral("lemon-scene-%1").arg(code));
}

void TestLemonWindow::aClosedDaySkipsThePricing_data() {
    QTest::addColumn<int>("cups");
    QTest::addColumn<bool>("notice");
    QTest::newRow("with stock") << 40 << true;
    QTest::newRow("with an empty store") << 0 << false;
}

void TestLemonWindow::aClosedDaySkipsThePricing() {
    QFETCH(int, cups);
    QFETCH(bool, notice);
    Harness h;
    frmLemon& lemon = openLemon();
    lemon.Game.Cups = cups;
    lemon.Game.Sugar = cups;
    lemon.Game.Buy_Lemons = cups;
    lemon.Game.Grocery_Bill = 0;
    doneShopping(lemon, LemonGame::Closed);
    QVERIFY(lemon.fraPricing->isHidden());
    QVERIFY(lemon.picScreen->Visible());
    QCOMPARE(lemon.fraClosed->Visible(), notice);
    QCOMPARE(lemon.Label1->Caption(), QStringLiteral("Closed Due to Bad Weather"));
    QCOMPARE(h.soundFiles(), notice ? QStringList() : QStringList{QStringLiteral("tada.wav")});
    QCOMPARE(h.beeps(), 0);
    QCOMPARE(lemon.cmdExit->Caption(), QStringLiteral("&Stop"));
    Harness::click(lemon.cmdSalesOK);
    QVERIFY(lemon.fraClosed->isHidden());
    QCOMPARE(lemon.lblRpt[0]->Caption(), QStringLiteral("0"));
    QCOMPARE(lemon.lblRpt[8]->Caption(), QString::number(cups));
}

void TestLemonWindow::lossesShowRedAndBreakEvenWhite() {
    Harness h;
    frmLemon& lemon = openLemon();
    lemon.Game.Grocery_Bill = 325;  // as if bought, and nothing sold
    doneShopping(lemon, LemonGame::Clear);
    Harness::click(lemon.cmdStart);
    Harness::click(lemon.cmdSalesOK);
    QCOMPARE(lemon.lblRpt[4]->Caption(), QStringLiteral("($3.25)"));
    QCOMPARE(lemon.lblRpt[4]->ForeColor(), plat::QBColor(12));
    QCOMPARE(lemon.lblRpt[7]->Caption(), QStringLiteral("($3.25)"));
    QCOMPARE(lemon.lblRpt[5]->Caption(), QStringLiteral("$21.75"));
    QCOMPARE(lemon.lblRpt[3]->Caption(), QStringLiteral("$3.25"));
    Harness::screenshot(&lemon, QStringLiteral("lemon-report-loss"));
    Harness::click(lemon.cmdSalesNext);
    emptyWeek(lemon);
    QCOMPARE(lemon.lblRpt[4]->Caption(), QStringLiteral("$0.00"));
    QCOMPARE(lemon.lblRpt[4]->ForeColor(), plat::QBColor(15));
    QCOMPARE(lemon.lblRpt[7]->ForeColor(), plat::QBColor(12));
}

void TestLemonWindow::reportTitlesCountTheWeeks() {
    Harness h;
    frmLemon& lemon = openLemon();
    emptyWeek(lemon);
    QCOMPARE(lemon.fraSales->Caption(), QStringLiteral("Sales Report for Week 1"));
    Harness::click(lemon.cmdSalesNext);
    QCOMPARE(lemon.cmdExit->Caption(), QStringLiteral("&Stop"));
    Harness::click(lemon.cmdExit);
    QCOMPARE(lemon.fraQuit->Caption(), QStringLiteral("Summary After 1 Week"));
    QCOMPARE(lemon.cmdExit->Caption(), QStringLiteral("&Exit"));
    QVERIFY(lemon.fraQuit->Visible() && lemon.fraChoice->Visible());
    QVERIFY(lemon.fraShopping->isHidden() && lemon.lblBalance->isHidden());
    QCOMPARE(lemon.lblRpt[16]->Caption(), QStringLiteral("$25.00"));
    QCOMPARE(lemon.lblRpt[17]->Caption(), QStringLiteral("$25.00"));
    QCOMPARE(lemon.lblRpt[18]->Caption(), QStringLiteral("$0.00"));
    QCOMPARE(lemon.lblRpt[19]->Caption(), QStringLiteral("$0.00"));
    Harness::click(lemon.cmdQuitOK);
    QCOMPARE(lemon.cmdExit->Caption(), QStringLiteral("E&xit"));
    QCOMPARE(lemon.Label2[0]->Caption(), QStringLiteral("Friday #1:"));
    QCOMPARE(lemon.lblBalance->Caption(), QStringLiteral("$25.00"));

    // Two weeks, then Stop during the Saturday's pricing: the bill is already paid.
    emptyWeek(lemon);
    Harness::click(lemon.cmdSalesNext);
    lemon.Game.Grocery_Bill = 101;
    emptyWeek(lemon);
    Harness::click(lemon.cmdSalesNext);
    lemon.Game.Grocery_Bill = 300;
    doneShopping(lemon, LemonGame::Clear);
    Harness::click(lemon.cmdExit);
    QCOMPARE(lemon.fraQuit->Caption(), QStringLiteral("Summary After 2 Weeks"));
    QCOMPARE(lemon.lblRpt[16]->Caption(), QStringLiteral("$20.99"));
    QCOMPARE(lemon.lblRpt[18]->Caption(), QStringLiteral("($4.01)"));
    QCOMPARE(lemon.lblRpt[19]->Caption(), QStringLiteral("($2.00)"));  // 200.5 cents to the even 200
    QCOMPARE(lemon.lblRpt[19]->ForeColor(), plat::QBColor(12));
    QVERIFY(lemon.fraPricing->isHidden());
    // Exit now leaves.
    Harness::click(lemon.cmdExit);
    QVERIFY(!plat::Forms::isLoaded<frmLemon>());
}

void TestLemonWindow::theEighthSaturdayEndsWithTheFinalReport() {
    Harness h;
    frmLemon& lemon = openLemon();
    for (int week = 1; week <= 7; ++week) {
        emptyWeek(lemon);
        QCOMPARE(lemon.fraSales->Caption(), QStringLiteral("Sales Report for Week %1").arg(week));
        Harness::click(lemon.cmdSalesNext);
    }
    QCOMPARE(lemon.Label2[0]->Caption(), QStringLiteral("Friday #8:"));
    doneShopping(lemon, LemonGame::Clear);
    stock(lemon, 10);
    Harness::click(lemon.cmdStart);
    Harness::click(lemon.cmdSalesOK);
    QVERIFY(lemon.fraSales->isHidden());
    QVERIFY(lemon.fraFinal->Visible() && lemon.fraChoice->Visible());
    QCOMPARE(lemon.fraFinal->Caption(), QStringLiteral("Final Week Sales Report"));
    QCOMPARE(lemon.cmdExit->Caption(), QStringLiteral("&Exit"));
    QCOMPARE(lemon.lblRpt[11]->Caption(), QStringLiteral("10"));
    QCOMPARE(lemon.lblRpt[13]->Caption(), QStringLiteral("$2.00"));
    QCOMPARE(lemon.lblRpt[15]->Caption(), QStringLiteral("$2.00"));
    QCOMPARE(lemon.lblRpt[20]->Caption(), QStringLiteral("$27.00"));
    QCOMPARE(lemon.lblRpt[22]->Caption(), QStringLiteral("$2.00"));
    QCOMPARE(lemon.lblRpt[23]->Caption(), QStringLiteral("$0.25"));
    QVERIFY(lemon.cmdFinalOK->hasFocus());
    Harness::screenshot(&lemon, QStringLiteral("lemon-final-report"));
    Harness::click(lemon.cmdFinalOK);
    QCOMPARE(lemon.Label2[0]->Caption(), QStringLiteral("Friday #1:"));
    QCOMPARE(lemon.cmdExit->Caption(), QStringLiteral("E&xit"));
    QCOMPARE(lemon.lblBalance->Caption(), QStringLiteral("$25.00"));
    // A new game leaves the game stopped until the next Start Selling: Exit leaves.
    Harness::click(lemon.cmdExit);
    QVERIFY(!plat::Forms::isLoaded<frmLemon>());
}

// The money a label shows, in cents: "$1.05", a loss "($3.25)".
int cents(const plat::Label* label) {
    QString text = label->Caption();
    const bool loss = text.startsWith('(');
    text.remove('(').remove(')').remove('$');
    return (loss ? -1 : 1) * plat::RoundHalfEven(plat::Val(text) * 100);
}

// The figures add up as the child reads them, week by week: the receipt's total is the sum of
// its rows; the cups sold at the price are the receipts, the receipts less the bill the week's
// profit, the Friday's balance less the bill plus the receipts the new balance, the balance
// less the debt the total profit; the last report and the summary after Stop share the total
// profit over the weeks played. The child buys more each week, sells at a higher price, and
// stops after the given week (8: plays to the final report).
void TestLemonWindow::everyReportAddsUp_data() {
    QTest::addColumn<int>("weeks");
    QTest::newRow("stopped after three weeks") << 3;
    QTest::newRow("eight weeks") << 8;
}

void TestLemonWindow::everyReportAddsUp() {
    QFETCH(int, weeks);
    Harness h;
    frmLemon& lemon = openLemon();
    plat::RndReset(57);
    QStringList wrong;
    const auto check = [&wrong](int week, const QString& what, int shown, int sum) {
        if (shown != sum) wrong << QStringLiteral("week %1 %2: %3, adds up to %4").arg(week).arg(what).arg(shown).arg(sum);
    };
    for (int week = 1; week <= weeks; ++week) {
        const int friday = cents(lemon.lblBalance);
        for (int i = 0; i < week; ++i) {
            spinUp(lemon.spnBuy[LemonGame::Sugar_Row]);
            spinUp(lemon.spnBuy[LemonGame::Lemon_Row]);
            spinUp(lemon.spnBuy[LemonGame::Lemon_Row]);
        }
        spinUp(lemon.spnBuy[LemonGame::Box_Row]);
        const int bill = cents(lemon.lblCost[3]);
        check(week, QStringLiteral("receipt"), bill,
              cents(lemon.lblCost[0]) + cents(lemon.lblCost[1]) + cents(lemon.lblCost[2]));
        doneShopping(lemon, LemonGame::Clear);
        for (int i = 0; i < week; ++i) spinUp(lemon.spnCup);
        Harness::click(lemon.cmdStart);
        Harness::click(lemon.cmdSalesOK);
        if (week == LemonGame::Weeks) break;
        QVERIFY(lemon.fraSales->Visible());
        const auto rpt = [&lemon](int i) { return cents(lemon.lblRpt[i]); };
        check(week, QStringLiteral("grocery bill"), rpt(3), bill);
        check(week, QStringLiteral("receipts"), rpt(2), static_cast<int>(plat::Val(lemon.lblRpt[0]->Caption())) * rpt(1));
        check(week, QStringLiteral("week's profit"), rpt(4), rpt(2) - rpt(3));
        check(week, QStringLiteral("bank balance"), rpt(5), friday - rpt(3) + rpt(2));
        check(week, QStringLiteral("total profit"), rpt(7), rpt(5) - rpt(6));
        Harness::click(lemon.cmdSalesNext);
        check(week, QStringLiteral("next Friday's balance"), cents(lemon.lblBalance), rpt(5));
    }
    const auto shared = [weeks](int total) { return plat::RoundHalfEven(total / static_cast<double>(weeks)); };
    if (weeks == LemonGame::Weeks) {
        QVERIFY(lemon.fraFinal->Visible());
        const auto rpt = [&lemon](int i) { return cents(lemon.lblRpt[i]); };
        check(weeks, QStringLiteral("receipts"), rpt(13), static_cast<int>(plat::Val(lemon.lblRpt[11]->Caption())) * rpt(12));
        check(weeks, QStringLiteral("week's profit"), rpt(15), rpt(13) - rpt(14));
        check(weeks, QStringLiteral("total profit"), rpt(22), rpt(20) - rpt(21));
        check(weeks, QStringLiteral("weekly profit"), rpt(23), shared(rpt(22)));
    } else {
        Harness::click(lemon.cmdExit);
        QVERIFY(lemon.fraQuit->Visible());
        const auto rpt = [&lemon](int i) { return cents(lemon.lblRpt[i]); };
        check(weeks, QStringLiteral("total profit"), rpt(18), rpt(16) - rpt(17));
        check(weeks, QStringLiteral("weekly profit"), rpt(19), shared(rpt(18)));
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join('\n')));
}

void TestLemonWindow::exitAndCloseBoxReturnToTheMenu_data() {
    QTest::addColumn<QString>("where");
    QTest::newRow("Exit on Friday") << "exit";
    QTest::newRow("close box on Friday") << "friday";
    QTest::newRow("close box on Saturday") << "saturday";
    QTest::newRow("close box at the scene") << "scene";
    QTest::newRow("close box at the weekly report") << "report";
}

void TestLemonWindow::exitAndCloseBoxReturnToTheMenu() {
    QFETCH(QString, where);
    Harness h;
    frmMenu* menu = h.startProgram();
    Harness::click(menu->cmdChoice[5]);
    frmLemon& lemon = plat::Forms::get<frmLemon>();
    if (where != "exit" && where != "friday") doneShopping(lemon, LemonGame::Clear);
    if (where == "scene" || where == "report") Harness::click(lemon.cmdStart);
    if (where == "report") Harness::click(lemon.cmdSalesOK);
    if (where == "exit") {
        Harness::click(lemon.cmdExit);
    } else {
        lemon.close();
        Harness::settle();
    }
    QVERIFY(!plat::Forms::isLoaded<frmLemon>());
    QVERIFY(menu->Visible());
    // The next visit starts a new game.
    Harness::click(menu->cmdChoice[5]);
    QCOMPARE(plat::Forms::get<frmLemon>().Label2[0]->Caption(), QStringLiteral("Friday #1:"));
    QCOMPARE(plat::Forms::get<frmLemon>().cmdExit->Caption(), QStringLiteral("E&xit"));
}

QTEST_MAIN(TestLemonWindow)
#include "tst_frmlemon.moc"
