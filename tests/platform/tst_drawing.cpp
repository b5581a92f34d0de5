// What a window keeps of its drawing: drawing made without AutoRedraw lies over the labels and
// pictures, is lost where the window is exposed, refreshed, or a control on it moves or hides,
// and is drawn again by Paint, which never runs inside a wait.

#include "Clock.h"
#include "Controls.h"
#include "Form.h"
#include "Harness.h"

#include <QMap>
#include <QTest>

namespace {

const QColor White(255, 255, 255);
const QColor Blue(0, 0, 192);
const QColor Yellow(255, 255, 0);

// A window drawing rows of round counters as a tutor picture does: Form_Paint draws every row
// of the current picture again.
class frmPicture : public plat::Form {
public:
    int rows = 0;
    int paints = 0;
    plat::Label* lblNote;
    plat::CommandButton* cmdGo;
    plat::Image* imgCar;

    frmPicture() {
        setClientSize(6000, 4500);
        setBackColor(White);
        lblNote = plat::newControl<plat::Label>(this, 3000, 2400, 1200, 600, QStringLiteral("Note"));
        lblNote->setBackColor(Yellow);
        cmdGo = plat::newControl<plat::CommandButton>(this, 4500, 2400, 1200, 600, QStringLiteral("Go"));
        imgCar = new plat::Image(this);
        imgCar->Move(600, 3000, 600, 600);
        QImage car(40, 40, QImage::Format_ARGB32);
        car.fill(QColor(255, 0, 0));
        imgCar->setPicture(car);
        imgCar->Stretch = true;
    }

    void drawRow(int row) {
        plat::SurfaceCanvas& c = canvas();
        c.FillStyle = plat::FillSolid;
        c.FillColor = QColor(0, 255, 255);
        c.Circle(780 + 600 * row, 780, 270, Qt::black);
    }

    void Form_Paint() override {
        ++paints;
        for (int r = 0; r < rows; ++r) drawRow(r);
    }
};

// A street map in a picture box, as a delivery game draws it: the streets and blocks kept
// (AutoRedraw), the order markers drawn without it and drawn again by the box's Paint, a car
// picture driving over the map.
class frmMap : public plat::Form {
public:
    plat::PictureBox* picMap;
    plat::Image* imgCar;
    plat::CommandButton* cmdGo;
    QList<QPoint> markers;  // blocks (0-based) holding a marker
    int paints = 0;

    frmMap() {
        setClientSize(7200, 6000);
        picMap = new plat::PictureBox(this);
        picMap->Move(120, 120, 4860, 4860);
        picMap->setBackColor(White);
        picMap->Paint = [this] {
            ++paints;
            for (const QPoint& block : markers) drawMarker(block);
        };
        imgCar = new plat::Image(picMap);
        QImage car(15, 15, QImage::Format_ARGB32);
        car.fill(QColor(255, 0, 0));
        imgCar->setPicture(car);
        imgCar->Move(240, 240, 225, 225);
        cmdGo = plat::newControl<plat::CommandButton>(this, 5400, 240, 1200, 495, QStringLiteral("Go"));
        drawStreets();
    }

    void drawStreets() {
        plat::SurfaceCanvas& c = picMap->canvas();
        picMap->setAutoRedraw(true);
        for (int i = 0; i <= 20; ++i) {
            c.Line(i * 240, 0, i * 240, 4800, Qt::black);
            c.Line(0, i * 240, 4800, i * 240, Qt::black);
        }
        c.Line(2410, 2410, 2630, 2630, Yellow, plat::LineKind::FilledBox);  // the pizza place
        c.CurrentX = 2420;
        c.CurrentY = 2880;
        c.Print(QStringLiteral("P"));
        picMap->setAutoRedraw(false);
    }

    void drawMarker(const QPoint& block) {
        picMap->canvas().Line(block.x() * 240 + 20, block.y() * 240 + 20, block.x() * 240 + 220,
                              block.y() * 240 + 220, Blue, plat::LineKind::FilledBox);
    }

    void addMarker(const QPoint& block) {
        markers << block;
        drawMarker(block);
    }
};

// Counts the paints each watched control receives.
class PaintCounter : public QObject {
public:
    QMap<QObject*, int> paints;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints[watched];
        return false;
    }
};

// The colour shown in the picture box at a point in its scale (twips from its inner corner).
QColor shownInBox(plat::PictureBox* box, double x, double y) {
    const QPoint origin = box->clientOrigin();
    return box->grab().toImage().pixelColor(origin.x() + plat::toPixels(x), origin.y() + plat::toPixels(y));
}

// The middle of a block of the map.
constexpr double blockMiddle(int block) { return block * 240 + 120; }

frmPicture& openPicture() {
    auto& form = plat::Forms::get<frmPicture>();
    form.Show();
    Harness::settle();
    return form;
}

QColor shownAt(QWidget* widget, double x, double y) {
    return widget->grab().toImage().pixelColor(plat::toPixels(x), plat::toPixels(y));
}

// The centres of the counters that show in a picture of the window.
int countersShown(const QImage& shown) {
    int count = 0;
    for (int r = 0; r < 6; ++r) count += shown.pixelColor(plat::toPixels(780 + 600 * r), plat::toPixels(780)) == QColor(0, 255, 255);
    return count;
}

}  // namespace

class TestDrawing : public QObject {
    Q_OBJECT

private slots:
    void paintWaitsForTheEndOfTheReveal();
    void paintRunsOnceAfterEachLoss_data();
    void paintRunsOnceAfterEachLoss();
    void drawingLiesOverLabelsAndUnderButtons();
    void aPictureMovingAwayTakesTheDrawingUnderItWithIt();
    void drawingTwiceDoesNotDarkenSoftEdges();
    void pictureBoxLosesAndRepaintsByTheWindowsRule_data();
    void pictureBoxLosesAndRepaintsByTheWindowsRule();
    void pictureBoxKeepsItsAutoRedrawDrawing_data();
    void pictureBoxKeepsItsAutoRedrawDrawing();
    void aCarDrivingAwayTakesTheMarkerUnderItWithIt();
    void pictureBoxPaintWaitsForTheEndOfAWait();
    void zOrderBringsAControlToTheFrontOfItsKind_data();
    void zOrderBringsAControlToTheFrontOfItsKind();
    void aWindowShownPaintsEachControlOnce();
};

// Three counters drawn one by one between sounds: while a sound plays the window shows only
// the counters drawn so far, although the picture already counts three rows.
void TestDrawing::paintWaitsForTheEndOfTheReveal() {
    Harness h;
    frmPicture& form = openPicture();
    QList<int> seen;
    plat::Clock::setWaitObserver([&](std::uint32_t) {
        Harness::settle();
        seen << countersShown(form.grab().toImage());
    });
    form.cmdGo->Click = [&form] {
        form.rows = 3;
        form.Refresh();
        for (int r = 0; r < 3; ++r) {
            form.drawRow(r);
            plat::Clock::block(400);
        }
    };
    const int paintsBefore = form.paints;
    Harness::click(form.cmdGo);
    plat::Clock::setWaitObserver({});
    QCOMPARE(seen, QList<int>({1, 2, 3}));
    // The Refresh owed one Paint, raised after the handler.
    QCOMPARE(form.paints, paintsBefore + 1);
    QCOMPARE(countersShown(form.grab().toImage()), 3);
}

void TestDrawing::paintRunsOnceAfterEachLoss_data() {
    QTest::addColumn<QString>("loss");
    QTest::addColumn<int>("paints");
    QTest::addColumn<bool>("kept");  // whether the counter at row 0 still shows before Paint
    QTest::newRow("refresh") << "refresh" << 1 << false;
    QTest::newRow("shown again") << "show" << 1 << false;
    QTest::newRow("cls") << "cls" << 0 << false;
    QTest::newRow("label moved away from it") << "move" << 1 << false;
    QTest::newRow("label hidden over it") << "hide" << 1 << false;
    QTest::newRow("label elsewhere moved") << "move elsewhere" << 1 << true;
    QTest::newRow("caption changed") << "caption" << 0 << true;
}

void TestDrawing::paintRunsOnceAfterEachLoss() {
    QFETCH(QString, loss);
    QFETCH(int, paints);
    QFETCH(bool, kept);
    Harness h;
    frmPicture& form = openPicture();
    form.lblNote->Move(600, 600, 900, 400);  // over the first counter
    form.drawRow(0);
    Harness::settle();
    form.paints = 0;
    if (loss == QLatin1String("refresh")) form.Refresh();
    if (loss == QLatin1String("show")) {
        form.Hide();
        form.Show();
    }
    if (loss == QLatin1String("cls")) form.canvas().Cls();
    if (loss == QLatin1String("move")) form.lblNote->Move(3000, 2400);
    if (loss == QLatin1String("hide")) form.lblNote->setVisible(false);
    if (loss == QLatin1String("move elsewhere")) {
        form.lblNote->Move(3000, 2400);
        form.drawRow(0);
        form.lblNote->Move(3000, 3300);
    }
    if (loss == QLatin1String("caption")) form.lblNote->setCaption(QStringLiteral("Other"));
    // The first counter, drawn over the label, shows until its place is lost.
    QCOMPARE(shownAt(&form, 780, 780) == QColor(0, 255, 255), kept);
    QCOMPARE(form.paints, 0);
    Harness::settle();
    QCOMPARE(form.paints, paints);
}

void TestDrawing::drawingLiesOverLabelsAndUnderButtons() {
    Harness h;
    frmPicture& form = openPicture();
    plat::SurfaceCanvas& c = form.canvas();
    c.Line(2900, 2300, 5800, 3100, Blue, plat::LineKind::FilledBox);
    Harness::settle();
    QCOMPARE(shownAt(&form, 3600, 2700), Blue);            // over the label
    QVERIFY(shownAt(&form, 5100, 2700) != Blue);           // under the button
    form.setAutoRedraw(true);
    c.Line(2900, 2300, 5800, 3100, Yellow, plat::LineKind::FilledBox);
    form.setAutoRedraw(false);
    c.Cls();
    Harness::settle();
    QCOMPARE(shownAt(&form, 3100, 2350), Yellow);          // kept drawing, beside the label
    QCOMPARE(shownAt(&form, 3600, 2700), Yellow);          // the label's own colour
}

// A marker drawn over a picture that then moves away: gone where the picture was, kept on the
// rest of its block, and other markers stay.
void TestDrawing::aPictureMovingAwayTakesTheDrawingUnderItWithIt() {
    Harness h;
    frmPicture& form = openPicture();
    plat::SurfaceCanvas& c = form.canvas();
    c.Line(450, 2850, 1350, 3750, Blue, plat::LineKind::FilledBox);   // under the car
    c.Line(2400, 3000, 3000, 3600, Blue, plat::LineKind::FilledBox);  // elsewhere
    Harness::settle();
    QCOMPARE(shownAt(&form, 900, 3300), Blue);
    form.imgCar->Move(4200, 3750);
    QCOMPARE(shownAt(&form, 900, 3300), White);  // where the car was
    QCOMPARE(shownAt(&form, 500, 2900), Blue);   // the rest of the marker
    QCOMPARE(shownAt(&form, 2700, 3300), Blue);  // the other marker
    QCOMPARE(shownAt(&form, 4500, 4050), QColor(255, 0, 0));
}

void TestDrawing::drawingTwiceDoesNotDarkenSoftEdges() {
    Harness h;
    frmPicture& form = openPicture();
    form.drawRow(0);
    const QImage once = form.canvas().snapshot();
    form.drawRow(0);
    form.drawRow(0);
    const QImage thrice = form.canvas().snapshot();
    QCOMPARE(thrice, once);
    // Soft edges are there to keep: some pixel lies between the outline and the white.
    bool soft = false;
    for (int x = 0; x < once.width() && !soft; ++x) {
        const QColor pixel = once.pixelColor(x, plat::toPixels(780));
        soft = pixel != White && pixel != Qt::black && pixel != QColor(0, 255, 255);
    }
    QVERIFY(soft);
}

void TestDrawing::pictureBoxLosesAndRepaintsByTheWindowsRule_data() {
    QTest::addColumn<QString>("loss");
    QTest::addColumn<int>("paints");
    QTest::addColumn<bool>("kept");  // whether the marker still shows before Paint
    QTest::newRow("refresh") << "refresh" << 1 << false;
    QTest::newRow("box shown again") << "show" << 1 << false;
    QTest::newRow("window shown again") << "window" << 1 << false;
    QTest::newRow("box resized") << "resize" << 1 << false;
    QTest::newRow("cls") << "cls" << 0 << false;
    QTest::newRow("box painted again") << "repaint" << 0 << true;
    QTest::newRow("box moved") << "move" << 0 << true;
}

// The drawing of a picture box made without AutoRedraw is lost where the box is exposed,
// refreshed or resized, and then Paint runs once; a plain repaint neither loses it nor
// raises Paint.
void TestDrawing::pictureBoxLosesAndRepaintsByTheWindowsRule() {
    QFETCH(QString, loss);
    QFETCH(int, paints);
    QFETCH(bool, kept);
    Harness h;
    auto& form = plat::Forms::get<frmMap>();
    form.Show();
    Harness::settle();
    form.addMarker({10, 3});
    Harness::settle();
    QCOMPARE(shownInBox(form.picMap, blockMiddle(10), blockMiddle(3)), Blue);
    form.paints = 0;
    if (loss == QLatin1String("refresh")) form.picMap->Refresh();
    if (loss == QLatin1String("show")) {
        form.picMap->setVisible(false);
        form.picMap->setVisible(true);
    }
    if (loss == QLatin1String("window")) {
        form.Hide();
        form.Show();
    }
    if (loss == QLatin1String("resize")) form.picMap->setWidth(4500);
    if (loss == QLatin1String("cls")) form.picMap->canvas().Cls();
    if (loss == QLatin1String("repaint")) form.picMap->repaint();
    if (loss == QLatin1String("move")) form.picMap->Move(240, 240);
    QCOMPARE(shownInBox(form.picMap, blockMiddle(10), blockMiddle(3)) == Blue, kept);
    QCOMPARE(form.paints, 0);
    Harness::settle();
    QCOMPARE(form.paints, paints);
    // Paint drew the marker again wherever it was lost (Cls asks for no Paint).
    QCOMPARE(shownInBox(form.picMap, blockMiddle(10), blockMiddle(3)) == Blue, loss != QLatin1String("cls"));
}

void TestDrawing::pictureBoxKeepsItsAutoRedrawDrawing_data() {
    QTest::addColumn<QString>("change");
    QTest::newRow("refresh") << "refresh";
    QTest::newRow("hidden and shown") << "show";
    QTest::newRow("shrunk and grown") << "resize";
    QTest::newRow("car moved over it and away") << "car";
}

// The streets and the pizza place, drawn with AutoRedraw, survive everything but Cls.
void TestDrawing::pictureBoxKeepsItsAutoRedrawDrawing() {
    QFETCH(QString, change);
    Harness h;
    auto& form = plat::Forms::get<frmMap>();
    form.Show();
    Harness::settle();
    if (change == QLatin1String("refresh")) form.picMap->Refresh();
    if (change == QLatin1String("show")) {
        form.picMap->setVisible(false);
        form.Hide();
        form.Show();
        form.picMap->setVisible(true);
    }
    if (change == QLatin1String("resize")) {
        form.picMap->Move(120, 120, 1200, 1200);
        Harness::settle();
        form.picMap->Move(120, 120, 4860, 4860);
    }
    if (change == QLatin1String("car")) {
        form.imgCar->Move(2400, 2400);
        Harness::settle();
        form.imgCar->Move(240, 240);
    }
    Harness::settle();
    QCOMPARE(shownInBox(form.picMap, blockMiddle(10), blockMiddle(10)), Yellow);
    QCOMPARE(shownInBox(form.picMap, 240 * 7, blockMiddle(15)), QColor(Qt::black));
    QCOMPARE(shownInBox(form.picMap, blockMiddle(7), blockMiddle(15)), White);
}

// A marker drawn where the car stands, then the car drives on: the marker is gone where the
// car was and stays elsewhere; the marker of another block stays whole.
void TestDrawing::aCarDrivingAwayTakesTheMarkerUnderItWithIt() {
    Harness h;
    auto& form = plat::Forms::get<frmMap>();
    form.Show();
    Harness::settle();
    form.picMap->Paint = {};  // only what is left shows
    form.drawMarker({1, 1});
    form.drawMarker({5, 8});
    Harness::settle();
    QCOMPARE(shownInBox(form.picMap, blockMiddle(1), blockMiddle(1)), Blue);
    form.imgCar->Move(480, 240);
    Harness::settle();
    QCOMPARE(shownInBox(form.picMap, blockMiddle(1), blockMiddle(1)), White);  // where the car was
    QCOMPARE(shownInBox(form.picMap, blockMiddle(5), blockMiddle(8)), Blue);
    QCOMPARE(shownInBox(form.picMap, blockMiddle(2), blockMiddle(1)), QColor(255, 0, 0));  // the car
}

// Markers drawn one by one between sounds: the box shows only those drawn so far while each
// sound plays, and its Paint runs once, after the handler.
void TestDrawing::pictureBoxPaintWaitsForTheEndOfAWait() {
    Harness h;
    auto& form = plat::Forms::get<frmMap>();
    form.Show();
    Harness::settle();
    QList<int> seen;
    plat::Clock::setWaitObserver([&](std::uint32_t) {
        Harness::settle();
        const QImage shown = form.picMap->grab().toImage();
        const QPoint origin = form.picMap->clientOrigin();
        int count = 0;
        for (int x = 0; x < 3; ++x)
            count += shown.pixelColor(origin + QPoint(plat::toPixels(blockMiddle(x)), plat::toPixels(blockMiddle(12)))) == Blue;
        seen << count;
    });
    form.paints = 0;
    form.cmdGo->Click = [&form] {
        form.picMap->Refresh();
        for (int x = 0; x < 3; ++x) {
            form.markers << QPoint(x, 12);
            form.drawMarker({x, 12});
            plat::Clock::block(400);
        }
    };
    Harness::click(form.cmdGo);
    plat::Clock::setWaitObserver({});
    QCOMPARE(seen, QList<int>({1, 2, 3}));
    QCOMPARE(form.paints, 1);
}

void TestDrawing::zOrderBringsAControlToTheFrontOfItsKind_data() {
    QTest::addColumn<QString>("container");
    QTest::newRow("on the window") << "window";
    QTest::newRow("in a picture box") << "box";
}

// A label brought to the front shows over the picture made after it, and still under the
// drawing made without AutoRedraw and under a button.
void TestDrawing::zOrderBringsAControlToTheFrontOfItsKind() {
    QFETCH(QString, container);
    Harness h;
    auto& form = plat::Forms::get<frmMap>();
    form.Show();
    Harness::settle();
    const bool inBox = container == QLatin1String("box");
    QWidget* parent = inBox ? static_cast<QWidget*>(form.picMap) : &form;
    // On the window, the controls lie beside the picture box.
    const double dx = inBox ? 0 : 3900;
    const double dy = inBox ? 0 : 3600;
    auto* label = plat::newControl<plat::Label>(parent, 1200 + dx, 1200 + dy, 1200, 900, QStringLiteral("Order"));
    label->setBackColor(Yellow);
    auto* car = new plat::Image(parent);
    QImage red(15, 15, QImage::Format_ARGB32);
    red.fill(QColor(255, 0, 0));
    car->setPicture(red);
    car->Stretch = true;
    car->Move(1800 + dx, 1200 + dy, 1200, 900);
    auto* button = plat::newControl<plat::CommandButton>(parent, 2100 + dx, 1800 + dy, 900, 600, QStringLiteral("Go"));
    for (plat::Control* control : std::initializer_list<plat::Control*>{label, car, button}) control->setVisible(true);
    plat::SurfaceCanvas& c = container == QLatin1String("box") ? form.picMap->canvas() : form.canvas();
    form.picMap->Paint = {};
    Harness::settle();
    c.Line(2200 + dx, 1250 + dy, 2300 + dx, 1350 + dy, Blue, plat::LineKind::FilledBox);
    label->ZOrder();
    Harness::settle();
    auto shown = [&](double x, double y) {
        const QPoint origin = parent == &form ? QPoint() : form.picMap->clientOrigin();
        return parent->grab().toImage().pixelColor(origin.x() + plat::toPixels(x + dx), origin.y() + plat::toPixels(y + dy));
    };
    QCOMPARE(shown(2100, 1500), Yellow);                  // the label over the picture
    QCOMPARE(shown(2250, 1300), Blue);                    // the drawing over the label
    QVERIFY(shown(2300, 2000) != Yellow);                 // the button over the label
    car->ZOrder();
    Harness::settle();
    QCOMPARE(shown(2100, 1500), QColor(255, 0, 0));
    QCOMPARE(shown(2250, 1300), Blue);
    button->ZOrder();  // a windowed control stays over the drawing
    Harness::settle();
    QVERIFY(shown(2300, 2000) != QColor(255, 0, 0));
}

// A window that has a Paint handler owes it a Paint when it shows; raising it must not hold back
// the first paint of the controls shown with the window, or every control is painted twice
// before the child sees the window whole.
void TestDrawing::aWindowShownPaintsEachControlOnce() {
    Harness h;
    auto& form = plat::Forms::get<frmPicture>();
    PaintCounter counter;
    for (QWidget* control : {static_cast<QWidget*>(form.cmdGo), static_cast<QWidget*>(form.lblNote),
                             static_cast<QWidget*>(form.imgCar)})
        control->installEventFilter(&counter);
    form.Show();
    Harness::settle();
    QCOMPARE(form.paints, 1);
    QCOMPARE(counter.paints.value(form.cmdGo), 1);
    QCOMPARE(counter.paints.value(form.lblNote), 1);
    QCOMPARE(counter.paints.value(form.imgCar), 1);
}

QTEST_MAIN(TestDrawing)
#include "tst_drawing.moc"
