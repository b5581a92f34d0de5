// Mouse presses on a window itself: where they come from (the window, a shape, or a plain
// label or image lying on it where the window lets presses through them), in twips, and held
// like any input while a wait runs; presses on a picture box in its scale. And the hatched fill
// of a shape, as a card back is drawn.

#include "Clock.h"
#include "Controls.h"
#include "Form.h"
#include "Harness.h"

#include <QTest>

namespace {

class frmTable : public plat::Form {
public:
    QStringList log;
    plat::Shape* shpPile;
    plat::Label* lblPlain;
    plat::Label* lblClickable;
    plat::Image* imgSuit;
    std::uint32_t pause = 0;

    frmTable() {
        setClientSize(6000, 4000);
        shpPile = new plat::Shape(this);
        shpPile->Move(1500, 1500, 1500, 1500);
        lblPlain = new plat::Label(this);
        lblPlain->Move(3600, 1500, 1500, 600);
        lblClickable = new plat::Label(this);
        lblClickable->Move(3600, 2400, 1500, 600);
        lblClickable->Click = [this] { log << QStringLiteral("label click"); };
        imgSuit = new plat::Image(this);
        imgSuit->Move(600, 300, 480, 480);
    }

    void Form_MouseDown(int button, int shift, double x, double y) override {
        log << QStringLiteral("down %1 %2 at %3,%4").arg(button).arg(shift).arg(x).arg(y);
        if (pause > 0) plat::Clock::block(pause);
        log << QStringLiteral("done");
    }
};

frmTable& openTable() {
    auto& table = plat::Forms::get<frmTable>();
    table.Show();
    Harness::settle();
    return table;
}

int pixelsOf(const QImage& image, const QColor& colour) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) count += image.pixelColor(x, y) == colour ? 1 : 0;
    }
    return count;
}

}  // namespace

class TestWindowMouse : public QObject {
    Q_OBJECT

private slots:
    void pressesReachTheWindowInTwips_data();
    void pressesReachTheWindowInTwips();
    void pressDuringAWaitIsHandledAfterIt();
    void pictureBoxReportsThePixelPressed_data();
    void pictureBoxReportsThePixelPressed();
    void shapeFillsWithAHatchOverItsBack();
};

void TestWindowMouse::pressesReachTheWindowInTwips_data() {
    QTest::addColumn<QString>("where");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<QStringList>("log");
    QTest::addColumn<bool>("passThrough");  // the window lets presses through its labels and images
    const QStringList none;
    for (bool pass : {true, false}) {
        const char* const through = pass ? "" : ", presses stop";
        QTest::addRow("window%s", through) << "window" << QPoint(10, 20) << QStringList({"down 1 0 at 150,300", "done"})
                                           << pass;
        QTest::addRow("shape%s", through) << "shape" << QPoint(1, 2) << QStringList({"down 1 0 at 1515,1530", "done"})
                                          << pass;
        QTest::addRow("label with a handler%s", through)
            << "label with a handler" << QPoint(4, 2) << QStringList({"label click"}) << pass;
    }
    QTest::newRow("plain label") << "plain label" << QPoint(4, 2) << QStringList({"down 1 0 at 3660,1530", "done"})
                                 << true;
    QTest::newRow("plain image") << "image" << QPoint(3, 3) << QStringList({"down 1 0 at 645,345", "done"}) << true;
    QTest::newRow("plain label, presses stop") << "plain label" << QPoint(4, 2) << none << false;
    QTest::newRow("plain image, presses stop") << "image" << QPoint(3, 3) << none << false;
}

void TestWindowMouse::pressesReachTheWindowInTwips() {
    QFETCH(QString, where);
    QFETCH(QPoint, at);
    QFETCH(QStringList, log);
    QFETCH(bool, passThrough);
    Harness h;
    frmTable& table = openTable();
    table.PressesPassThrough = passThrough;
    QWidget* target = where == QLatin1String("shape")         ? static_cast<QWidget*>(table.shpPile)
                      : where == QLatin1String("image")       ? static_cast<QWidget*>(table.imgSuit)
                      : where == QLatin1String("plain label") ? static_cast<QWidget*>(table.lblPlain)
                      : where == QLatin1String("window")      ? static_cast<QWidget*>(&table)
                                                              : static_cast<QWidget*>(table.lblClickable);
    Harness::clickAt(target, at);
    QCOMPARE(table.log, log);
}

void TestWindowMouse::pressDuringAWaitIsHandledAfterIt() {
    Harness h;
    frmTable& table = openTable();
    table.PressesPassThrough = true;
    table.pause = 1000;
    bool queued = false;
    plat::Clock::setWaitObserver([&](std::uint32_t) {
        if (queued) return;
        queued = true;
        Harness::queueClick(table.lblPlain);
    });
    // Both presses come through the window system's queue, the second while the first waits.
    Harness::queueClick(table.shpPile);
    Harness::settle();
    plat::Clock::setWaitObserver({});
    QCOMPARE(table.log, QStringList({"down 1 0 at 2235,2235", "done", "down 1 0 at 4335,1785", "done"}));
}

// A box in twips, 15 to a pixel (the geography maps): a press on each whole pixel reports
// exactly 15 times it, along the top row and down the left column, so that dividing by 15
// gives back the pixel pressed (the map's lookup of what lies there depends on it).
void TestWindowMouse::pictureBoxReportsThePixelPressed_data() {
    QTest::addColumn<QSize>("twips");
    QTest::addColumn<int>("border");
    QTest::newRow("the US map, 441 by 289 pixels") << QSize(6615, 4335) << 0;
    QTest::newRow("the world map, 633 by 321 pixels") << QSize(9495, 4815) << 0;
    QTest::newRow("a box with a sunken border") << QSize(6615, 4335) << 1;
}

void TestWindowMouse::pictureBoxReportsThePixelPressed() {
    QFETCH(QSize, twips);
    QFETCH(int, border);
    Harness h;
    frmTable& table = openTable();
    table.setClientSize(twips.width() + 600, twips.height() + 600);
    auto* box = new plat::PictureBox(&table);
    box->Move(300, 300, twips.width(), twips.height());
    box->setBorderStyle(border);
    box->setVisible(true);
    QPointF reported;
    box->MouseDown = [&](int, int, double x, double y) { reported = QPointF(x, y); };
    const QPoint origin = box->clientOrigin();
    const QSize pixels = box->clientArea().size();
    // Row and column 1: a press at the box's corner (0, 0) would be taken for its middle.
    int misread = 0;
    for (int col = 0; col < pixels.width(); ++col) {
        QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, origin + QPoint(col, 1));
        misread += reported.x() != col * 15.0 || reported.y() != 15.0 ? 1 : 0;
    }
    for (int row = 0; row < pixels.height(); ++row) {
        QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, origin + QPoint(1, row));
        misread += reported.x() != 15.0 || reported.y() != row * 15.0 ? 1 : 0;
    }
    QCOMPARE(misread, 0);
}

void TestWindowMouse::shapeFillsWithAHatchOverItsBack() {
    Harness h;
    frmTable& table = openTable();
    table.shpPile->setShape(plat::Shape::RoundedRectangle);
    table.shpPile->setBackStyle(1);
    table.shpPile->setBackColor(QColor(255, 0, 255));
    table.shpPile->setFillColor(QColor(255, 255, 0));
    table.shpPile->setFillStyle(plat::FillDiagonalCross);
    const QImage hatched = table.shpPile->grab().toImage();
    const int yellow = pixelsOf(hatched, QColor(255, 255, 0));
    const int magenta = pixelsOf(hatched, QColor(255, 0, 255));
    // Lines of the hatch over a ground that still shows between them.
    QVERIFY(yellow > 100);
    QVERIFY(magenta > yellow);
    table.shpPile->setFillStyle(plat::FillTransparent);
    QCOMPARE(pixelsOf(table.shpPile->grab().toImage(), QColor(255, 255, 0)), 0);
}

QTEST_MAIN(TestWindowMouse)
#include "tst_windowmouse.moc"
