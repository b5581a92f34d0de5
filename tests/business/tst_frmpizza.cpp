// Pizza Place as a child plays it: the window at load, an evening run to 11:00 by the window's
// own timers with a scripted child (the golden evening), the markers on the map, Pause and
// Restart on the clock, Stop with the sales report, Exit and the close box.

#include "Clock.h"
#include "Format.h"
#include "Harness.h"
#include "PizzaTestSupport.h"
#include "Rnd.h"
#include "ScriptedDraws.h"
#include "SpinClicks.h"
#include "frmMenu.h"
#include "frmPizza.h"
#include "frmSales.h"

#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>
#include <QTest>

void Register_Business_Windows();

namespace {

frmPizza& openPizza() {
    auto& pizza = plat::Forms::get<frmPizza>();
    pizza.Show();
    Harness::settle();
    return pizza;
}

// A draw whose whole part of (r x n) is k.
float pick(int k, int n) { return (static_cast<float>(k) + 0.5f) / static_cast<float>(n); }

// The child of the golden evening, looking at the window between two moments of the clock:
// keeps the oven busy while fewer than 12 are ready, loads the car whenever it stands empty
// at home, drives to the first listed order it has enough pizzas for, and comes home when
// there is none.
void scriptedChild(frmPizza& w) {
    const PizzaEvening& e = w.Evening;
    if (e.Run_State != 1) return;
    if (w.cmdBake->isVisible() && e.Ready_Pizzas < 12) {
        while (w.lblBake->Caption() != QStringLiteral("8")) spinUp(w.spnBake);
        Harness::click(w.cmdBake);
    }
    if (w.cmdLoad->isVisible()) {
        if (e.Ready_Pizzas > 0) Harness::click(w.cmdLoad);
        return;
    }
    if (!w.cmdGo->isVisible() || !w.cmdGo->isEnabled()) return;
    for (const QString& line : e.Orders) {
        const int x = PizzaEvening::Line_X(line);
        const int y = PizzaEvening::Line_Y(line);
        if (e.Order_Grid[x][y] > e.Car_Pizzas || (x == e.Car_X && y == e.Car_Y)) continue;
        while (e.Dest_X != x) x > e.Dest_X ? spinUp(w.spnX) : spinDown(w.spnX);
        while (e.Dest_Y != y) y > e.Dest_Y ? spinUp(w.spnY) : spinDown(w.spnY);
        Harness::click(w.cmdGo);
        return;
    }
    if (w.cmdReturn->isEnabled()) Harness::click(w.cmdReturn);
}

// The report's labels, top to bottom and left to right.
QStringList reportTexts(const frmSales& report) {
    QStringList texts{report.lblEnd->Caption(),        report.lblOnTime->Caption(),    report.lblOnTimeSales->Caption(),
                      report.lblLate->Caption(),       report.lblLateSales->Caption(), report.lblSales->Caption(),
                      report.lblBaked->Caption(),      report.lblBakedSales->Caption(), report.lblMiles->Caption(),
                      report.lblMileage->Caption(),    report.lblCosts->Caption(),     report.lblProfit->Caption()};
    texts << (report.lblHour->Visible() ? report.lblHP->Caption() + QStringLiteral(" ") + report.lblHour->Caption()
                                        : QStringLiteral("(no hourly profit)"));
    return texts;
}

// A pixel of the map, at a point given in the map's twips.
QColor mapPixel(frmPizza& w, const QImage& map, double x, double y) {
    const QPoint origin = w.picPizza->clientOrigin();
    return map.pixelColor(origin.x() + plat::toPixels(x), origin.y() + plat::toPixels(y));
}

const QColor MarkerBlue = plat::RGB(0, 0, 192);

// The blocks that show a marker on the map, and the blocks of the listed orders, as "(x,y)".
QStringList markersShown(frmPizza& w) {
    const QImage map = w.picPizza->grab().toImage();
    QStringList blocks;
    for (int x = 1; x <= PizzaEvening::Blocks; ++x) {
        for (int y = 1; y <= PizzaEvening::Blocks; ++y) {
            const QRectF block = w.Block_Rect(x, y);
            if (mapPixel(w, map, block.left() + 30, block.top() + 30) == MarkerBlue)
                blocks << PizzaEvening::Location_Text(x, y);
        }
    }
    blocks.sort();
    return blocks;
}

QStringList listedBlocks(const frmPizza& w) {
    QStringList blocks;
    for (int i = 0; i < w.lstPizza->ListCount(); ++i) {
        const QString line = w.lstPizza->List(i);
        blocks << PizzaEvening::Location_Text(PizzaEvening::Line_X(line), PizzaEvening::Line_Y(line));
    }
    blocks.sort();
    return blocks;
}

// The street crossings (i, j), streets 0 to 20 counted from the left and from the bottom, that
// do not show in the streets' black: each crossing and the street a few twips on to the right
// and up from it. A crossing at a corner of a listed order's block is left out: a marker fills
// its block from street to street.
QStringList hiddenCrossings(frmPizza& w) {
    const QImage map = w.picPizza->grab().toImage();
    auto underMarker = [&w](int i, int j) {
        for (const QString& line : w.Evening.Orders) {
            const int x = PizzaEvening::Line_X(line);
            const int y = PizzaEvening::Line_Y(line);
            if ((i == x - 1 || i == x) && (j == y - 1 || j == y)) return true;
        }
        return false;
    };
    QStringList hidden;
    for (int i = 0; i <= PizzaEvening::Blocks; ++i) {
        for (int j = 0; j <= PizzaEvening::Blocks; ++j) {
            if (underMarker(i, j)) continue;
            const double x = w.Line2.at(i)->X1();
            const double y = w.Line1.at(j)->Y1();
            const QColor street = plat::QBColor(0);
            if (mapPixel(w, map, x, y) != street || (i < PizzaEvening::Blocks && mapPixel(w, map, x + 30, y) != street) ||
                (j < PizzaEvening::Blocks && mapPixel(w, map, x, y - 30) != street))
                hidden << QStringLiteral("%1,%2").arg(i).arg(j);
        }
    }
    return hidden;
}

// The first column of a label's area in a picture of its window that holds a letter's ink.
int firstInk(const QImage& window, const plat::Label* label) {
    const QRect area = label->geometry();
    for (int x = area.left(); x <= area.right(); ++x) {
        for (int y = area.top(); y <= area.bottom(); ++y) {
            if (qGray(window.pixel(x, y)) < 100) return x;
        }
    }
    return -1;
}

// Looks at the map as each sound that holds the window starts: the markers shown must be the
// listed orders' (the car's own block left out while the car stands on it). Counts the
// sounds looked at by file and keeps the first few differences, with a picture of each.
struct MarkersWatch {
    MarkersWatch(Harness& h, frmPizza& pizza) {
        plat::Clock::setWaitObserver([this, &h, &pizza](std::uint32_t) {
            const QString sound = h.sounds.isEmpty() ? QString() : QFileInfo(h.sounds.last().file).fileName();
            ++looked[sound];
            QStringList listed = listedBlocks(pizza);
            QStringList shown = markersShown(pizza);
            if (pizza.imgCarLocation->isVisible()) {
                const QString car = PizzaEvening::Location_Text(pizza.Evening.Car_X, pizza.Evening.Car_Y);
                listed.removeAll(car);
                shown.removeAll(car);
            }
            if (shown == listed || faults.size() >= 5) return;
            faults << QStringLiteral("%1 at %2: shows %3, lists %4")
                          .arg(sound, pizza.lblClock->Caption(), shown.join(' '), listed.join(' '));
            Harness::screenshot(&pizza, QStringLiteral("pizza-during-%1").arg(faults.size()));
        });
    }
    ~MarkersWatch() { plat::Clock::setWaitObserver({}); }
    MarkersWatch(const MarkersWatch&) = delete;
    MarkersWatch& operator=(const MarkersWatch&) = delete;
    QMap<QString, int> looked;
    QStringList faults;
};

// Stop with the report closed at once, then Exit.
void stopAndLeave(Harness& h, frmPizza& pizza) {
    h.onNextModal([](plat::Form& form) { Harness::click(dynamic_cast<frmSales&>(form).cmdReturn); });
    Harness::click(pizza.cmdExit);
    Harness::click(pizza.cmdExit);
}

}  // namespace

class TestPizzaWindow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { Register_Business_Windows(); }

    void looksAsDesignedAtLoad() {
        Harness h;
        frmMenu* menu = h.startProgram();
        Harness::click(menu->cmdChoice[14]);
        QVERIFY(plat::Forms::isLoaded<frmPizza>());
        frmPizza& pizza = plat::Forms::get<frmPizza>();
        QVERIFY(pizza.Visible());
        QVERIFY(!menu->Visible());
        QCOMPARE(pizza.Caption(), QStringLiteral("Pizza Place"));
        QCOMPARE(pizza.cmdNew->Caption(), QStringLiteral("&Start"));
        QCOMPARE(pizza.cmdExit->Caption(), QStringLiteral("E&xit"));
        QCOMPARE(pizza.lblClock->Caption(), QStringLiteral("6:00"));
        QCOMPARE(pizza.Label1[19]->Caption(), QStringLiteral("1"));
        QCOMPARE(pizza.Label1[0]->Caption(), QStringLiteral("20"));
        QCOMPARE(pizza.Label1[39]->Caption(), QStringLiteral("1"));
        QVERIFY(pizza.Label1[39]->Top() > pizza.Label1[20]->Top());
        QVERIFY(!pizza.fraBake->isEnabled());
        for (QWidget* hidden : std::initializer_list<QWidget*>{pizza.cmdLoad, pizza.cmdGo, pizza.cmdReturn, pizza.spnX,
                                                                pizza.spnY, pizza.lblXY, pizza.imgCarLocation})
            QVERIFY(hidden->isHidden());
        QCOMPARE(pizza.lstPizza->ListCount(), 0);
        for (plat::Image* image : {pizza.imgPhone, pizza.Image2, pizza.imgHoriz, pizza.imgVert})
            QVERIFY(!image->Picture().isNull());
        QVERIFY(pizza.imgCarLocation->Picture() == pizza.imgHoriz->Picture());
        QCOMPARE(pizza.Block_Rect(1, 20), QRectF(240, 240, 240, 240));
        QCOMPARE(pizza.Block_Rect(9, 19), QRectF(pizza.lblHome->Left(), pizza.lblHome->Top(), 240, 240));
        Harness::click(pizza.cmdHelp);
        QCOMPARE(h.helpCalls.size(), 1);
        QCOMPARE(h.helpCalls.at(0).contextId, 16);
        Harness::click(pizza.cmdExit);
        QVERIFY(!plat::Forms::isLoaded<frmPizza>());
        QVERIFY(menu->Visible());
    }

    // Start to 11:00 on the window's own timers, with the child's clicks in between: the
    // order list's history and the report are pinned to the seed. Each line of the history is
    // the clock when the list changed, "+" for a line added or "-" for one taken out, and the
    // line (a call is seen on the clock after its ring, which may already show the next
    // minute).
    void goldenEvening() {
        Harness h;
        frmPizza& pizza = openPizza();
        plat::RndReset(2026);
        QStringList report;
        h.onNextModal([&](plat::Form& form) {
            auto& sales = dynamic_cast<frmSales&>(form);
            report = reportTexts(sales);
            Harness::click(sales.cmdReturn);
        });
        Harness::click(pizza.cmdNew);
        QStringList history;
        QStringList before;
        bool shot = false;
        const std::uint32_t start = plat::Clock::tickCount();
        while (pizza.Evening.Run_State != 0) {
            QVERIFY(plat::Clock::tickCount() - start < 800000);
            Harness::advance(125);
            const QStringList& now = pizza.Evening.Orders;
            for (const QString& line : before) {
                if (!now.contains(line)) history << pizza.lblClock->Caption() + QStringLiteral(" - ") + line;
            }
            for (const QString& line : now) {
                if (!before.contains(line)) history << pizza.lblClock->Caption() + QStringLiteral(" + ") + line;
            }
            before = now;
            // A picture of the evening in full swing: orders waiting, the car out, the oven on.
            if (!shot && now.size() >= 3 && pizza.imgCarLocation->isVisible() && pizza.lblOven->isVisible()) {
                Harness::screenshot(&pizza, QStringLiteral("pizza-in-swing"));
                shot = true;
            }
            scriptedChild(pizza);
        }
        QCOMPARE(pizza.lblClock->Caption(), QStringLiteral("11:00"));
        QCOMPARE(pizza.cmdNew->Caption(), QStringLiteral("&Start"));
        QVERIFY(pizza.cmdNew->hasFocus());
        QCOMPARE(h.soundFiles().last(), QStringLiteral("tada.wav"));
        const QString actual = history.join('\n') + QStringLiteral("\n\n") + report.join('\n') + QStringLiteral("\n");
        QFile out(QStringLiteral("pizza_evening_2026.txt"));
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(actual.toUtf8());
        out.close();
        QFile fixture(QStringLiteral(LUMBREL_SOURCE_DIR "/tests/business/fixtures/pizza_evening_2026.txt"));
        QVERIFY(fixture.open(QIODevice::ReadOnly));
        QCOMPARE(actual, QString::fromUtf8(fixture.readAll()));
    }

    // An order of 5 on the top-left block fills it from street to street, 240 to 480 across
    // and down, with the 5 in yellow; the map shows no other marker.
    void aMarkerFillsItsBlock() {
        Harness h;
        frmPizza& pizza = openPizza();
        Script draws({pick(8, 18), pick(8, 18), 0.0f, pick(0, 20), pick(19, 20), pick(85, 100), 0.99f}, 0.99f);
        Harness::click(pizza.cmdNew);
        Harness::advance(1);
        QCOMPARE(pizza.lstPizza->ListCount(), 1);
        QCOMPARE(pizza.lstPizza->List(0), QStringLiteral(" 6:00   (1,20)     5"));
        Harness::settle();
        const QImage map = pizza.picPizza->grab().toImage();
        for (double at : {250.0, 360.0, 465.0}) {
            QCOMPARE(mapPixel(pizza, map, at, 255), MarkerBlue);
            QCOMPARE(mapPixel(pizza, map, 255, at), MarkerBlue);
        }
        // The streets around it are covered.
        for (double street : {240.0, 480.0}) {
            QCOMPARE(mapPixel(pizza, map, street, 360), MarkerBlue);
            QCOMPARE(mapPixel(pizza, map, 360, street), MarkerBlue);
        }
        QCOMPARE(mapPixel(pizza, map, 520, 300), plat::QBColor(15));
        QCOMPARE(mapPixel(pizza, map, 300, 520), plat::QBColor(15));
        int yellow = 0;
        for (int y = 250; y < 480; y += 15) {
            for (int x = 250; x < 480; x += 15) yellow += mapPixel(pizza, map, x, y) == plat::QBColor(14) ? 1 : 0;
        }
        QVERIFY(yellow > 3);
        Harness::screenshot(&pizza, QStringLiteral("pizza-marker"));
        stopAndLeave(h, pizza);
    }

    // Orders of 1 to 5 pizzas on the map's four corners and its middle: each count is drawn
    // inside its own block, and no yellow of a count reaches past it.
    void aMarkersCountStaysInsideItsBlock() {
        Harness h;
        frmPizza& pizza = openPizza();
        // The pizza place on (5,5); a call each minute, the first at once.
        const std::pair<int, int> blocks[5] = {{1, 20}, {20, 20}, {1, 1}, {20, 1}, {10, 10}};
        const int pizzas[5] = {0, 30, 50, 70, 85};
        Script draws({pick(3, 18), pick(3, 18), 0.0f}, 0.99f);
        for (int i = 0; i < 5; ++i)
            draws.add({pick(blocks[i].first - 1, 20), pick(blocks[i].second - 1, 20), pick(pizzas[i], 100), 0.0f});
        Harness::click(pizza.cmdNew);
        while (pizza.lstPizza->ListCount() < 5) Harness::advance(125);
        Harness::settle();
        const QImage map = pizza.picPizza->grab().toImage();
        const QPoint origin = pizza.picPizza->clientOrigin();
        QList<QRect> inBlocks;
        for (auto [x, y] : blocks) {
            const QRectF block = pizza.Block_Rect(x, y);
            inBlocks << QRect(QPoint(plat::toPixels(block.left()), plat::toPixels(block.top())),
                              QPoint(plat::toPixels(block.right()), plat::toPixels(block.bottom())))
                            .translated(origin);
        }
        QList<int> yellowIn(5, 0);
        int yellowOutside = 0;
        for (int py = 0; py < map.height(); ++py) {
            for (int px = 0; px < map.width(); ++px) {
                // The count's letters, their soft edges over the marker's blue included.
                const QColor c = map.pixelColor(px, py);
                if (c.red() < 100 || c.green() < 100 || c.blue() > 150) continue;
                const auto in = std::find_if(inBlocks.begin(), inBlocks.end(), [&](const QRect& r) { return r.contains(px, py); });
                if (in == inBlocks.end())
                    ++yellowOutside;
                else
                    ++yellowIn[static_cast<int>(in - inBlocks.begin())];
            }
        }
        QCOMPARE(yellowOutside, 0);
        for (int i = 0; i < 5; ++i) QVERIFY2(yellowIn[i] > 10, qPrintable(QString::number(i + 1)));
        Harness::screenshot(&pizza, QStringLiteral("pizza-counts-in-their-blocks"));
        stopAndLeave(h, pizza);
    }

    // Every street and crossing shows: at load, with the white square in its first place; and
    // later with the pizza place's mark on its block and the white square on the block of an
    // order that ran out.
    void everyStreetCrossingShows() {
        Harness h;
        frmPizza& pizza = openPizza();
        QCOMPARE(hiddenCrossings(pizza), QStringList());
        // The pizza place on (10,10); a call from (3,3) at once, the next ones as the generator
        // draws them.
        Script draws({pick(8, 18), pick(8, 18), 0.0f, pick(2, 20), pick(2, 20), pick(0, 100), 0.99f},
                     Script::FromGenerator);
        Harness::click(pizza.cmdNew);
        while (pizza.lblClock->Caption() != QStringLiteral("7:02")) Harness::advance(500);
        Harness::settle();
        QCOMPARE(pizza.lblBlank->Left(), pizza.Block_Rect(3, 3).left());
        QCOMPARE(pizza.lblHome->Left(), pizza.Block_Rect(10, 10).left());
        QCOMPARE(hiddenCrossings(pizza), QStringList());
        Harness::screenshot(&pizza, QStringLiteral("pizza-streets"));
        stopAndLeave(h, pizza);
    }

    // While a sound holds the window (the phone's ring, the car's beep on arrival, the oven's
    // ding) the map shows a marker on every listed order's block but the car's own, which the
    // car covers: the golden evening's first two hours, looked at as each sound starts.
    void theMapKeepsItsMarkersWhileASoundHoldsTheWindow() {
        Harness h;
        frmPizza& pizza = openPizza();
        plat::RndReset(2026);
        MarkersWatch watch(h, pizza);
        Harness::click(pizza.cmdNew);
        while (pizza.lblClock->Caption() != QStringLiteral("8:00")) {
            Harness::advance(125);
            scriptedChild(pizza);
        }
        QVERIFY2(watch.faults.isEmpty(), qPrintable(watch.faults.join('\n')));
        for (const char* sound : {"phone.wav", "carbeep.wav", "ding.wav"})
            QVERIFY2(watch.looked.value(QString::fromLatin1(sound)) >= 5, sound);
        stopAndLeave(h, pizza);
    }

    // The car drives over an order's block to the next one: while it beeps on arrival, the
    // block it just left shows its marker again.
    void theBlockTheCarLeftShowsItsMarkerWhileTheCarBeeps() {
        Harness h;
        frmPizza& pizza = openPizza();
        // The pizza place on (10,10); calls from (11,10) at once and (12,10) a minute later.
        Script draws({pick(8, 18), pick(8, 18), 0.0f, pick(10, 20), pick(9, 20), pick(0, 100), 0.0f, pick(11, 20),
                      pick(9, 20), pick(0, 100), 0.99f},
                     0.99f);
        Harness::click(pizza.cmdNew);
        while (pizza.lstPizza->ListCount() < 2) Harness::advance(125);
        Harness::click(pizza.cmdLoad);
        spinUp(pizza.spnX);
        spinUp(pizza.spnX);
        MarkersWatch watch(h, pizza);
        Harness::click(pizza.cmdGo);
        while (!pizza.cmdGo->isEnabled()) Harness::advance(125);
        QCOMPARE(watch.looked.value(QStringLiteral("carbeep.wav")), 1);
        QVERIFY2(watch.faults.isEmpty(), qPrintable(watch.faults.join('\n')));
        QCOMPARE(pizza.lblCar->Caption(), QStringLiteral("Car at (12,10)\r\nDelivered 1 Pizza\r\nOn-Time Delivery"));
        stopAndLeave(h, pizza);
    }

    // Paused at 6:03 with 1 s of the clock's minute left: after Restart the next minute comes a
    // whole 2500 ms later, and nothing moves while paused.
    void restartGivesTheClockAFreshMinute() {
        Harness h;
        frmPizza& pizza = openPizza();
        Script draws({pick(8, 18), pick(8, 18), 0.0f}, 0.99f);
        Harness::click(pizza.cmdNew);
        while (pizza.lblClock->Caption() != QStringLiteral("6:03")) Harness::advance(50);
        Harness::advance(1500);
        Harness::click(pizza.cmdNew);
        QCOMPARE(pizza.cmdNew->Caption(), QStringLiteral("&Restart"));
        QVERIFY(!pizza.cmdBake->isEnabled());
        Harness::advance(60000);
        QCOMPARE(pizza.lblClock->Caption(), QStringLiteral("6:03"));
        Harness::click(pizza.cmdNew);
        QCOMPARE(pizza.cmdNew->Caption(), QStringLiteral("&Pause"));
        Harness::advance(2499);
        QCOMPARE(pizza.lblClock->Caption(), QStringLiteral("6:03"));
        Harness::advance(1);
        QCOMPARE(pizza.lblClock->Caption(), QStringLiteral("6:04"));
        stopAndLeave(h, pizza);
    }

    // A delivery and an expiry through the window: the list and the map follow, the white
    // square goes to the expired block, and a repaint shows exactly the listed markers.
    void theMapShowsTheListedOrders() {
        Harness h;
        frmPizza& pizza = openPizza();
        // The pizza place on (10,10); calls from (11,10) with 2, then (3,3) with 1 a minute
        // later; the later calls as the generator draws them.
        Script draws({pick(8, 18), pick(8, 18), 0.0f, pick(10, 20), pick(9, 20), pick(30, 100), 0.0f, pick(2, 20),
                      pick(2, 20), pick(0, 100), 0.99f},
                     Script::FromGenerator);
        Harness::click(pizza.cmdNew);
        Harness::advance(1);
        Harness::click(pizza.cmdLoad);
        spinUp(pizza.spnX);
        Harness::click(pizza.cmdGo);
        while (pizza.cmdGo->isVisible() && !pizza.cmdGo->isEnabled()) Harness::advance(125);
        QCOMPARE(pizza.lblCar->Caption(), QStringLiteral("Car at (11,10)\r\nDelivered 2 Pizzas\r\nOn-Time Delivery"));
        QCOMPARE(pizza.lblSold->Caption(), QStringLiteral("$20"));
        QCOMPARE(pizza.lblCarPizzas->Caption(), QStringLiteral("6"));
        while (pizza.lstPizza->ListCount() < 1) Harness::advance(125);
        QCOMPARE(pizza.lstPizza->List(0), QStringLiteral(" 6:01    (3,3)     1"));
        Harness::click(pizza.cmdReturn);
        while (pizza.imgCarLocation->isVisible()) Harness::advance(125);
        Harness::settle();
        QCOMPARE(markersShown(pizza), QStringList{QStringLiteral("(3,3)")});
        const QRectF busy = pizza.Block_Rect(3, 3);

        // The order of 6:01 goes at the tick to 7:02; the white square takes its block.
        while (pizza.lblClock->Caption() != QStringLiteral("7:02")) Harness::advance(500);
        Harness::settle();
        QVERIFY(!pizza.Evening.Orders.contains(QStringLiteral(" 6:01    (3,3)     1")));
        QVERIFY(pizza.lstPizza->ListCount() >= 3);
        QCOMPARE(markersShown(pizza), listedBlocks(pizza));
        QCOMPARE(pizza.lblBlank->Left(), busy.left());
        QCOMPARE(pizza.lblBlank->Top(), busy.top());
        const QImage after = pizza.picPizza->grab().toImage();
        QCOMPARE(mapPixel(pizza, after, busy.left() + 30, busy.top() + 30), plat::QBColor(15));
        Harness::screenshot(&pizza, QStringLiteral("pizza-white-square"));
        stopAndLeave(h, pizza);
    }

    // Stop right after Start: the tada, the report with a loss of $24 and no hourly line, then
    // everything ready for the next Start.
    void stopShowsTheReport() {
        Harness h;
        frmPizza& pizza = openPizza();
        Harness::click(pizza.cmdNew);
        QStringList report;
        QString caption;
        h.onNextModal([&](plat::Form& form) {
            auto& sales = dynamic_cast<frmSales&>(form);
            caption = sales.Caption();
            report = reportTexts(sales);
            Harness::screenshot(&sales, QStringLiteral("pizza-sales-report"));
            Harness::click(sales.cmdReturn);
        });
        Harness::click(pizza.cmdExit);
        QCOMPARE(caption, QStringLiteral("Sales Results"));
        QCOMPARE(report, (QStringList{"End - 6:00", " 0 On-Time Deliveries (0 Pizzas)", "$0", " 0 Late Deliveries (0 Pizzas)", "$0", "$0",
                                      " 8 Pizzas Baked", "$24", " 0 Miles Driven", "$0", "$24", "-$24",
                                      "(no hourly profit)"}));
        QVERIFY(h.soundFiles().contains(QStringLiteral("tada.wav")));
        QVERIFY(!plat::Forms::isLoaded<frmSales>());
        QCOMPARE(pizza.cmdExit->Caption(), QStringLiteral("&Exit"));
        QCOMPARE(pizza.cmdNew->Caption(), QStringLiteral("&Start"));
        QVERIFY(pizza.cmdLoad->isHidden());
        QVERIFY(!pizza.fraBake->isEnabled());
        Harness::click(pizza.cmdExit);
        QVERIFY(!plat::Forms::isLoaded<frmPizza>());
    }

    // The report keeps its texts off the window's left edge, as far in as its amounts stand
    // from the right edge; each total stands under the counts' words, past their blank; and
    // the widest count a counts label can be given stands on one line.
    void theReportsTextsStandInItsMargins() {
        Harness h;
        frmPizza& pizza = openPizza();
        Harness::click(pizza.cmdNew);
        QImage shot;
        frmSales* shown = nullptr;
        h.onNextModal([&](plat::Form& form) {
            auto& sales = dynamic_cast<frmSales&>(form);
            shot = sales.grab().toImage();
            shown = &sales;
            for (plat::Label* count : {sales.lblOnTime, sales.lblLate, sales.lblBaked, sales.lblMiles}) {
                const QFontMetrics metrics(count->font());
                const QString widest = QStringLiteral(" 888") + count->Caption().mid(2);
                QVERIFY2(metrics.horizontalAdvance(widest) <= count->contentsRect().width(), qPrintable(widest));
            }
            const int margin = sales.width() - sales.lblCosts->geometry().right() - 1;
            QVERIFY(margin >= 6);
            for (plat::Label* left : {sales.lblOnTime, sales.lblLate, sales.Label8})
                QVERIFY2(firstInk(shot, left) >= margin, qPrintable(left->Caption()));
            for (auto [total, counts] : {std::pair{sales.Label8, std::pair{sales.lblOnTime, sales.lblLate}},
                                         std::pair{sales.Label14, std::pair{sales.lblBaked, sales.lblMiles}}}) {
                for (plat::Label* count : {counts.first, counts.second})
                    QVERIFY2(std::abs(firstInk(shot, total) - firstInk(shot, count)) <= 1,
                             qPrintable(total->Caption() + QStringLiteral(" under ") + count->Caption()));
            }
            Harness::click(sales.cmdReturn);
        });
        Harness::click(pizza.cmdExit);
        QVERIFY(shown);
        QVERIFY(!shot.isNull());
    }

    // The report adds up as the child reads it: each line of deliveries names its deliveries
    // and their pizzas, in the singular for one, and its money is the pizzas' price; each cost
    // is its count's; the totals are the sums of the lines above them, the profit their
    // difference and the hourly profit the profit over the hours of the evening.
    void theReportAddsUp_data() {
        QTest::addColumn<int>("onTimeDeliveries");
        QTest::addColumn<int>("onTimePizzas");
        QTest::addColumn<int>("lateDeliveries");
        QTest::addColumn<int>("latePizzas");
        QTest::addColumn<int>("baked");
        QTest::addColumn<int>("miles");
        QTest::addColumn<int>("hour");
        QTest::newRow("orders of several pizzas") << 2 << 3 << 1 << 4 << 16 << 35 << 7;
        QTest::newRow("one of each") << 1 << 1 << 1 << 1 << 9 << 1 << 6;
        QTest::newRow("nothing delivered") << 0 << 0 << 0 << 0 << 8 << 0 << 6;
        QTest::newRow("half a dollar of miles") << 9 << 20 << 3 << 6 << 40 << 25 << 11;
        QTest::newRow("the most an evening can do") << 45 << 224 << 0 << 0 << 224 << 2000 << 11;
    }
    void theReportAddsUp() {
        QFETCH(int, onTimeDeliveries);
        QFETCH(int, onTimePizzas);
        QFETCH(int, lateDeliveries);
        QFETCH(int, latePizzas);
        QFETCH(int, baked);
        QFETCH(int, miles);
        QFETCH(int, hour);
        Harness h;
        frmPizza& pizza = openPizza();
        Harness::click(pizza.cmdNew);
        setReportCounts(pizza.Evening, hour, 0, onTimeDeliveries, onTimePizzas, lateDeliveries, latePizzas, baked, miles);
        QStringList sums;
        h.onNextModal([&](plat::Form& form) {
            auto& s = dynamic_cast<frmSales&>(form);
            const auto dollars = [](const plat::Label* label) {
                return static_cast<int>(plat::Val(label->Caption().remove('$').remove(',')));
            };
            // "<count> <word or words> (<pizzas> Pizza(s))": the deliveries and the pizzas.
            const auto deliveries = [](const plat::Label* line, const QString& kind) {
                static const QRegularExpression form(
                    QStringLiteral("^ (\\d+) (.+) (Delivery|Deliveries) \\((\\d+) (Pizza|Pizzas)\\)$"));
                const QRegularExpressionMatch m = form.match(line->Caption());
                if (!m.hasMatch() || m.captured(2) != kind) return QStringLiteral("unread: ") + line->Caption();
                const int count = m.captured(1).toInt();
                const int pies = m.captured(4).toInt();
                QStringList wrong;
                if ((count == 1) != (m.captured(3) == QStringLiteral("Delivery"))) wrong << QStringLiteral("deliveries");
                if ((pies == 1) != (m.captured(5) == QStringLiteral("Pizza"))) wrong << QStringLiteral("pizzas");
                if (pies < count || pies > 5 * count) wrong << QStringLiteral("pizzas for the deliveries");
                return wrong.isEmpty() ? QString() : line->Caption() + QStringLiteral(": ") + wrong.join(", ");
            };
            const auto counted = [](const plat::Label* line) { return static_cast<int>(plat::Val(line->Caption())); };
            const auto pizzasOf = [](const plat::Label* line) {
                return static_cast<int>(plat::Val(line->Caption().section('(', 1)));
            };
            QStringList wrong{deliveries(s.lblOnTime, QStringLiteral("On-Time")),
                              deliveries(s.lblLate, QStringLiteral("Late"))};
            if (dollars(s.lblOnTimeSales) != 10 * pizzasOf(s.lblOnTime)) wrong << QStringLiteral("on-time sales");
            if (dollars(s.lblLateSales) != 5 * pizzasOf(s.lblLate)) wrong << QStringLiteral("late sales");
            if (dollars(s.lblSales) != dollars(s.lblOnTimeSales) + dollars(s.lblLateSales)) wrong << QStringLiteral("total sales");
            if (dollars(s.lblBakedSales) != 3 * counted(s.lblBaked)) wrong << QStringLiteral("baking");
            if (dollars(s.lblMileage) != plat::RoundHalfEven(counted(s.lblMiles) / 10.0)) wrong << QStringLiteral("mileage");
            if (dollars(s.lblCosts) != dollars(s.lblBakedSales) + dollars(s.lblMileage)) wrong << QStringLiteral("costs");
            if (dollars(s.lblProfit) != dollars(s.lblSales) - dollars(s.lblCosts)) wrong << QStringLiteral("profit");
            if (s.lblHour->Visible() != (hour > 6)) wrong << QStringLiteral("hourly shown");
            if (hour > 6 && dollars(s.lblHour) != plat::RoundHalfEven(dollars(s.lblProfit) / (hour - 6.0)))
                wrong << QStringLiteral("hourly profit");
            wrong.removeAll(QString());
            sums = wrong;
            QCOMPARE(pizzasOf(s.lblOnTime), onTimePizzas);
            QCOMPARE(counted(s.lblLate), lateDeliveries);
            Harness::click(s.cmdReturn);
        });
        Harness::click(pizza.cmdExit);
        QVERIFY2(sums.isEmpty(), qPrintable(sums.join('\n')));
    }

    // The close box during an evening: the report first, then the menu.
    void theCloseBoxStopsThenLeaves() {
        Harness h;
        frmMenu* menu = h.startProgram();
        Harness::click(menu->cmdChoice[14]);
        frmPizza& pizza = plat::Forms::get<frmPizza>();
        Harness::click(pizza.cmdNew);
        bool reported = false;
        h.onNextModal([&](plat::Form& form) {
            reported = true;
            Harness::click(dynamic_cast<frmSales&>(form).cmdReturn);
        });
        pizza.close();
        Harness::settle();
        QVERIFY(reported);
        QVERIFY(!plat::Forms::isLoaded<frmPizza>());
        QVERIFY(menu->Visible());
    }
};

QTEST_MAIN(TestPizzaWindow)
#include "tst_frmpizza.moc"
