// Every count the business windows show with its noun, for 0, 1 and 2: the Lemonade Stand's
// store and its weekly report, the Candy Drive's final message, the Pizza Place's oven and car.
// The child's own clicks bring each text up; only the amount counted is set beforehand.

#include "Harness.h"
#include "LemonTestSupport.h"
#include "OpenWindow.h"
#include "SpinClicks.h"
#include "frmCandy.h"
#include "frmLemon.h"
#include "frmPizza.h"

#include <QTest>

void Register_Business_Windows();

namespace {

// The Friday store of one row (0 sugar, 1 lemons, 2 cups) holding n, as the row shows it
// after a purchase taken back.
QString lemonStore(int row, int n) {
    auto& lemon = open<frmLemon>();
    LemonGame& game = lemon.Game;
    (row == LemonGame::Sugar_Row ? game.Sugar : row == LemonGame::Lemon_Row ? game.Lemons : game.Cups) = n;
    spinUp(lemon.spnBuy[row]);
    spinDown(lemon.spnBuy[row]);
    if (n == 1) Harness::screenshot(&lemon, QStringLiteral("singular-lemon-store-%1").arg(row));
    return lemon.lblStored[row]->Caption();
}

// The weekly report's sugar after a week with n pounds in the store and nothing sold.
QString lemonSugarRemaining(int n) {
    auto& lemon = open<frmLemon>();
    const std::uint32_t state = stateGiving(LemonGame::Clear);
    lemon.Game.Weather = chanceFor(LemonGame::Clear);
    plat::SetRndState(state);
    Harness::click(lemon.cmdDone);
    lemon.Game.Sugar = n;
    Harness::click(lemon.cmdStart);
    Harness::click(lemon.cmdSalesOK);
    if (n == 1) Harness::screenshot(&lemon, QStringLiteral("singular-lemon-report"));
    return lemon.lblRpt[9]->Caption();
}

// The final message of a drive stopped on day 2 with n bars sold by each class.
QString candyFinal(int n) {
    auto& candy = open<frmCandy>();
    Harness::click(candy.cmdAssign);
    candy.Drive.Day = 2;
    candy.Drive.Class_Total[0] = candy.Drive.Class_Total[1] = n;
    Harness::click(candy.cmdExit);
    if (n == 1) Harness::screenshot(&candy, QStringLiteral("singular-candy-final"));
    return candy.lblFinal->Caption();
}

// The oven's label with a batch of n in it.
QString pizzaOven(int n) {
    auto& pizza = open<frmPizza>();
    Harness::click(pizza.cmdNew);
    for (int i = 0; i < n; ++i) spinUp(pizza.spnBake);
    Harness::click(pizza.cmdBake);
    if (n == 1) Harness::screenshot(&pizza, QStringLiteral("singular-pizza-oven"));
    return pizza.lblOven->Caption();
}

// The car's label after it brought an order of n from the block next door.
QString pizzaCar(int n) {
    auto& pizza = open<frmPizza>();
    Harness::click(pizza.cmdNew);
    PizzaEvening& e = pizza.Evening;
    const int x = e.Place_X + 1;
    e.Order_Grid[x][e.Place_Y] = n;
    e.Order_Time[x][e.Place_Y] = 360;
    e.Orders << PizzaEvening::Order_Line(6, 0, x, e.Place_Y, n);
    Harness::click(pizza.cmdLoad);
    spinUp(pizza.spnX);
    Harness::click(pizza.cmdGo);
    while (pizza.cmdGo->isVisible() && !pizza.cmdGo->isEnabled()) Harness::advance(125);
    return pizza.lblCar->Caption().section(QStringLiteral("\r\n"), 1, 1);
}

}  // namespace

class TestBusinessSingulars : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { Register_Business_Windows(); }

    void aCountAgreesWithItsNoun_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("shown");
        const struct {
            const char* text;
            const char* forms[3];
        } texts[] = {
            {"lemonade sugar stored", {"0 pounds", "1 pound", "2 pounds"}},
            {"lemonade lemons stored", {"0 lemons", "1 lemon", "2 lemons"}},
            {"lemonade cups stored", {"0 cups", "1 cup", "2 cups"}},
            {"lemonade sugar remaining", {"0 pounds", "1 pound", "2 pounds"}},
            {"candy final message",
             {"You stopped before completing the candy drive.  Your class sold 0 candy bars and the other class "
              "sold 0 candy bars.",
              "You stopped before completing the candy drive.  Your class sold 1 candy bar and the other class "
              "sold 1 candy bar.",
              "You stopped before completing the candy drive.  Your class sold 2 candy bars and the other class "
              "sold 2 candy bars."}},
            {"pizza oven", {nullptr, "1 Pizza\r\nOut At 6:11", "2 Pizzas\r\nOut At 6:11"}},
            {"pizza car", {nullptr, "Delivered 1 Pizza", "Delivered 2 Pizzas"}},
        };
        for (const auto& t : texts) {
            for (int n = 0; n <= 2; ++n) {
                // An empty oven bakes nothing and an order has at least one pizza.
                if (!t.forms[n]) continue;
                QTest::addRow("%s %d", t.text, n) << QString::fromLatin1(t.text) << n << QString::fromLatin1(t.forms[n]);
            }
        }
    }
    void aCountAgreesWithItsNoun() {
        QFETCH(QString, text);
        QFETCH(int, n);
        QFETCH(QString, shown);
        Harness h;
        QString seen;
        if (text == QStringLiteral("lemonade sugar stored")) seen = lemonStore(LemonGame::Sugar_Row, n);
        if (text == QStringLiteral("lemonade lemons stored")) seen = lemonStore(LemonGame::Lemon_Row, n);
        if (text == QStringLiteral("lemonade cups stored")) seen = lemonStore(LemonGame::Box_Row, n);
        if (text == QStringLiteral("lemonade sugar remaining")) seen = lemonSugarRemaining(n);
        if (text == QStringLiteral("candy final message")) seen = candyFinal(n);
        if (text == QStringLiteral("pizza oven")) seen = pizzaOven(n);
        if (text == QStringLiteral("pizza car")) seen = pizzaCar(n);
        QCOMPARE(seen, shown);
    }
};

QTEST_MAIN(TestBusinessSingulars)
#include "tst_singulars.moc"
