// What lands on screen when windows draw on a picture box or a window: the two layers,
// scales (twips and user scales with an upward y axis), shapes, text and pictures.

#include "Canvas.h"
#include "RuntimeError.h"

#include <QApplication>
#include <QtTest>
#include <cmath>
#include <numbers>

using plat::LineKind;
using plat::SurfaceCanvas;

namespace {

constexpr int Twips = 15;  // twips to a pixel on screen
const QColor White(255, 255, 255);
const QColor Red(255, 0, 0);
const QColor Green(0, 128, 0);
const QColor Blue(0, 0, 255);
const QColor Black(0, 0, 0);

QColor pixel(const QImage& image, int x, int y) { return image.pixelColor(x, y).toRgb(); }

bool isDark(const QColor& c) { return c.lightness() < 128; }

// Antialiased curves blend their edge pixels: near enough to the colour drawn.
bool near(const QColor& actual, const QColor& expected) {
    return std::abs(actual.red() - expected.red()) < 80 && std::abs(actual.green() - expected.green()) < 80 &&
           std::abs(actual.blue() - expected.blue()) < 80;
}

int darkInRow(const QImage& image, int y) {
    int count = 0;
    for (int x = 0; x < image.width(); ++x) count += isDark(pixel(image, x, y));
    return count;
}

// Rows and columns that hold any dark pixel: top, bottom, left, right (-1 when none).
QRect inkBox(const QImage& image) {
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (isDark(pixel(image, x, y))) box |= QRect(x, y, 1, 1);
    return box;
}

enum class Action { None, Exposure, ClsKeepingOff, ClsKeepingOn };

// The drawings whose pixels must all land, drawn in red with the canvas's own pens and fonts.
void drawTestDrawing(SurfaceCanvas& c, const QString& drawing) {
    c.ForeColor = Red;
    c.FillColor = Blue;
    if (drawing == QLatin1String("thick slanted line")) {
        c.DrawWidth = 9;
        c.Line(30 * Twips, 10 * Twips, 170 * Twips, 80 * Twips);
    } else if (drawing == QLatin1String("mitred box")) {
        c.DrawWidth = 7;
        c.Line(40 * Twips, 20 * Twips, 120 * Twips, 70 * Twips, Red, LineKind::Box);
    } else if (drawing == QLatin1String("thick filled box")) {
        c.DrawWidth = 5;
        c.FillStyle = plat::FillSolid;
        c.Line(40 * Twips, 20 * Twips, 120 * Twips, 70 * Twips, Red, LineKind::Box);
    } else if (drawing == QLatin1String("thick circle")) {
        c.DrawWidth = 6;
        c.Circle(100 * Twips, 50 * Twips, 35 * Twips, Red);
    } else if (drawing == QLatin1String("flat ellipse")) {
        c.DrawWidth = 3;
        c.Circle(100 * Twips, 50 * Twips, 80 * Twips, Red, 0.3);
    } else if (drawing == QLatin1String("thick arc")) {
        c.DrawWidth = 8;
        c.Arc(100 * Twips, 50 * Twips, 40 * Twips, Red, 0.3, 2.8);
    } else if (drawing == QLatin1String("pie sector")) {
        c.DrawWidth = 3;
        c.FillStyle = plat::FillSolid;
        c.Arc(100 * Twips, 50 * Twips, 40 * Twips, Red, -0.5, -4.0);
    } else if (drawing == QLatin1String("spiked polygon")) {
        // A sharp corner, where a mitred join reaches furthest past the corner itself.
        c.DrawWidth = 6;
        c.FillStyle = plat::FillSolid;
        c.Polygon({QPointF(20 * Twips, 80 * Twips), QPointF(180 * Twips, 60 * Twips), QPointF(20 * Twips, 70 * Twips)});
    } else if (drawing == QLatin1String("big dot")) {
        c.DrawWidth = 15;
        c.PSet(100 * Twips, 50 * Twips);
    } else if (drawing == QLatin1String("small text")) {
        c.CurrentX = 10 * Twips;
        c.CurrentY = 10 * Twips;
        c.Print(QStringLiteral("Jy fj.,;"));
    } else if (drawing == QLatin1String("large italic text")) {
        c.FontName = QStringLiteral("Times New Roman");
        c.FontSize = 40;
        c.FontItalic = true;
        c.FontBold = true;
        c.CurrentX = 4 * Twips;
        c.CurrentY = 10 * Twips;
        c.Print(QStringLiteral("fjf"), false);
        c.Print(QStringLiteral("Wfy"));
    } else if (drawing == QLatin1String("underlined lines")) {
        c.FontSize = 14;
        c.FontUnderline = true;
        c.CurrentX = 10 * Twips;
        c.CurrentY = 5 * Twips;
        c.Print(QStringLiteral("First line\r\nSecond, longer line\nThird"));
    } else if (drawing == QLatin1String("text on an upward axis")) {
        c.Scale(0, 850, 1100, 0);
        c.FontSize = 20;
        c.CurrentX = 300;
        c.CurrentY = 700;
        c.Print(QStringLiteral("Qg 1000000"));
    } else if (drawing == QLatin1String("stretched picture")) {
        QImage picture(3, 2, QImage::Format_ARGB32);
        picture.fill(Red);
        picture.setPixelColor(1, 1, Blue);
        c.PaintPicture(picture, 33.3 * Twips, 11.7 * Twips, 101.6 * Twips, 67.2 * Twips);
    } else if (drawing == QLatin1String("over the area's edges")) {
        c.DrawWidth = 5;
        c.Line(-20 * Twips, -10 * Twips, 230 * Twips, 120 * Twips);
        c.Circle(0, 100 * Twips, 30 * Twips, Red);
        c.CurrentX = 180 * Twips;
        c.CurrentY = 90 * Twips;
        c.Print(QStringLiteral("Edge"));
    } else if (drawing == QLatin1String("the same line twice")) {
        c.DrawWidth = 3;
        for (int i = 0; i < 2; ++i) c.Line(20 * Twips, 15 * Twips, 180 * Twips, 85 * Twips);
    } else {
        QFAIL(qPrintable(QStringLiteral("no drawing called ") + drawing));
    }
}

}  // namespace

Q_DECLARE_METATYPE(Action)

class TestCanvas : public QObject {
    Q_OBJECT

    int repaints = 0;
    std::unique_ptr<SurfaceCanvas> canvas;

    // A red filled box over pixels 20..40, in twips.
    void drawMark() {
        canvas->FillStyle = plat::FillTransparent;
        canvas->Line(20 * Twips, 20 * Twips, 40 * Twips, 40 * Twips, Red, LineKind::FilledBox);
    }

private slots:
    void init() {
        repaints = 0;
        canvas = std::make_unique<SurfaceCanvas>([this] { ++repaints; });
        canvas->resize(QSize(200, 100));
    }

    void layers_data() {
        QTest::addColumn<bool>("keptWhenDrawn");
        QTest::addColumn<Action>("action");
        QTest::addColumn<bool>("shownAfter");

        QTest::newRow("kept, as drawn") << true << Action::None << true;
        QTest::newRow("kept, survives exposure") << true << Action::Exposure << true;
        QTest::newRow("kept, survives Cls with AutoRedraw off") << true << Action::ClsKeepingOff << true;
        QTest::newRow("kept, cleared by Cls with AutoRedraw on") << true << Action::ClsKeepingOn << false;
        QTest::newRow("not kept, as drawn") << false << Action::None << true;
        QTest::newRow("not kept, gone on exposure") << false << Action::Exposure << false;
        QTest::newRow("not kept, cleared by Cls with AutoRedraw off") << false << Action::ClsKeepingOff << false;
        QTest::newRow("not kept, cleared by Cls with AutoRedraw on") << false << Action::ClsKeepingOn << false;
    }

    void layers() {
        QFETCH(bool, keptWhenDrawn);
        QFETCH(Action, action);
        QFETCH(bool, shownAfter);

        canvas->AutoRedraw = keptWhenDrawn;
        drawMark();
        QVERIFY(repaints > 0);
        QCOMPARE(canvas->persistentLayer().pixelColor(30, 30).alpha() == 255, keptWhenDrawn);

        switch (action) {
        case Action::None:
            break;
        case Action::Exposure:
            canvas->clearTransient();
            break;
        case Action::ClsKeepingOff:
            canvas->AutoRedraw = false;
            canvas->Cls();
            break;
        case Action::ClsKeepingOn:
            canvas->AutoRedraw = true;
            canvas->Cls();
            break;
        }
        const QImage shown = canvas->snapshot();
        QCOMPARE(shown.size(), QSize(200, 100));
        QCOMPARE(pixel(shown, 30, 30), shownAfter ? Red : White);
        QCOMPARE(pixel(shown, 50, 30), White);
    }

    void clsMovesCurrentPointToTopLeftOfScale() {
        canvas->Scale(-10, 50, 10, -50);
        canvas->CurrentX = 3;
        canvas->CurrentY = 4;
        canvas->Cls();
        QCOMPARE(canvas->CurrentX, -10.0);
        QCOMPARE(canvas->CurrentY, 50.0);
    }

    void twipsScaleIsFifteenToThePixel() {
        QCOMPARE(canvas->ScaleWidth(), 200.0 * Twips);
        QCOMPARE(canvas->ScaleHeight(), 100.0 * Twips);

        canvas->Line(0, 50 * Twips, 199 * Twips, 50 * Twips);
        canvas->PSet(10 * Twips, 10 * Twips);
        const QImage shown = canvas->snapshot();
        // A thin line covers exactly its pixel row, crisp.
        QCOMPARE(pixel(shown, 100, 50), Black);
        QCOMPARE(pixel(shown, 100, 49), White);
        QCOMPARE(pixel(shown, 100, 51), White);
        QCOMPARE(pixel(shown, 10, 10), Black);
        QCOMPARE(pixel(shown, 11, 10), White);
        QCOMPARE(pixel(shown, 10, 11), White);
    }

    void drawWidthCountsPixels() {
        canvas->DrawWidth = 3;
        canvas->Line(0, 50 * Twips, 199 * Twips, 50 * Twips);
        const QImage shown = canvas->snapshot();
        QCOMPARE(darkInRow(shown, 48), 0);
        QVERIFY(darkInRow(shown, 49) > 150);
        QVERIFY(darkInRow(shown, 50) > 150);
        QVERIFY(darkInRow(shown, 51) > 150);
        QCOMPARE(darkInRow(shown, 52), 0);
    }

    void lineToContinuesFromCurrentPoint() {
        canvas->PSet(10 * Twips, 10 * Twips);
        canvas->LineTo(60 * Twips, 10 * Twips);
        canvas->LineTo(60 * Twips, 40 * Twips, Red);
        QCOMPARE(canvas->CurrentX, 60.0 * Twips);
        QCOMPARE(canvas->CurrentY, 40.0 * Twips);
        const QImage shown = canvas->snapshot();
        QCOMPARE(pixel(shown, 35, 10), Black);
        QCOMPARE(pixel(shown, 60, 25), Red);
        QCOMPARE(pixel(shown, 35, 25), White);
    }

    void boxes_data() {
        QTest::addColumn<LineKind>("kind");
        QTest::addColumn<int>("fillStyle");
        QTest::addColumn<QColor>("inside");

        QTest::newRow("box, transparent fill") << LineKind::Box << plat::FillTransparent << White;
        QTest::newRow("box, solid fill takes FillColor") << LineKind::Box << plat::FillSolid << Green;
        QTest::newRow("filled box takes the line colour") << LineKind::FilledBox << plat::FillTransparent << Blue;
    }

    void boxes() {
        QFETCH(LineKind, kind);
        QFETCH(int, fillStyle);
        QFETCH(QColor, inside);

        canvas->FillStyle = fillStyle;
        canvas->FillColor = Green;
        canvas->Line(50 * Twips, 20 * Twips, 20 * Twips, 60 * Twips, Blue, kind);  // corners in any order
        QCOMPARE(canvas->CurrentX, 20.0 * Twips);
        QCOMPARE(canvas->CurrentY, 60.0 * Twips);
        const QImage shown = canvas->snapshot();
        QCOMPARE(pixel(shown, 35, 40), inside);
        QCOMPARE(pixel(shown, 20, 40), Blue);
        QCOMPARE(pixel(shown, 50, 40), Blue);
        QCOMPARE(pixel(shown, 35, 20), Blue);
        QCOMPARE(pixel(shown, 35, 60), Blue);
        QCOMPARE(pixel(shown, 19, 40), White);
        QCOMPARE(pixel(shown, 51, 40), White);
    }

    void upwardAxisPutsOriginBottomLeft() {
        canvas->Scale(0, 100, 200, 0);
        QCOMPARE(canvas->ScaleHeight(), -100.0);
        canvas->Line(0, 0, 20, 20, Red, LineKind::FilledBox);
        const QImage shown = canvas->snapshot();
        QCOMPARE(pixel(shown, 5, 95), Red);
        QCOMPARE(pixel(shown, 5, 99), Red);
        QCOMPARE(pixel(shown, 5, 75), White);
        QCOMPARE(pixel(shown, 25, 95), White);
    }

    void textStaysUprightOnUpwardAxis() {
        canvas->Scale(0, 100, 200, 0);
        canvas->FontSize = 36;
        canvas->CurrentX = 50;
        canvas->CurrentY = 90;
        canvas->Print(QStringLiteral("T"));

        const QImage shown = canvas->snapshot();
        const QRect ink = inkBox(shown);
        QVERIFY(!ink.isEmpty());
        // The text hangs below its top edge at y = 90 (pixel row 10) and starts at x = 50.
        QVERIFY2(ink.top() >= 10 && ink.top() <= 25, qPrintable(QString::number(ink.top())));
        QVERIFY(ink.left() >= 50 && ink.left() <= 56);
        // Upright: the bar of the T is at the top, its stem below.
        const int barRow = ink.top() + 1;
        const int stemRow = ink.top() + ink.height() * 3 / 4;
        QVERIFY2(darkInRow(shown, barRow) > 2 * darkInRow(shown, stemRow),
                 qPrintable(QStringLiteral("bar %1, stem %2").arg(darkInRow(shown, barRow)).arg(darkInRow(shown, stemRow))));
        // The next line is lower on the screen, so lower on an upward axis.
        QCOMPARE(canvas->CurrentY, 90 - canvas->TextHeight(QStringLiteral("T")));
    }

    void printAdvances_data() {
        QTest::addColumn<QRectF>("scale");  // x1, y1 and width, height as given to Scale
        QTest::newRow("twips") << QRectF();
        QTest::newRow("user scale, y down") << QRectF(0, 0, 850, 1100);
        QTest::newRow("user scale, y up") << QRectF(0, 850, 1100, -850);
        QTest::newRow("user scale, x to the left") << QRectF(100, 0, -100, 50);
    }

    void printAdvances() {
        QFETCH(QRectF, scale);
        if (!scale.isNull()) canvas->Scale(scale.x(), scale.y(), scale.x() + scale.width(), scale.y() + scale.height());
        const double right = canvas->ScaleWidth() > 0 ? 1 : -1;
        const double down = canvas->ScaleHeight() > 0 ? 1 : -1;
        const double x0 = canvas->ScaleLeft() + canvas->ScaleWidth() / 4;
        const double y0 = canvas->ScaleTop() + canvas->ScaleHeight() / 4;
        const QString text = QStringLiteral("Hello");
        QVERIFY(canvas->TextWidth(text) > 0);
        QVERIFY(canvas->TextHeight(text) > 0);

        canvas->CurrentX = x0;
        canvas->CurrentY = y0;
        canvas->Print(text, false);
        QCOMPARE(canvas->CurrentX, x0 + right * canvas->TextWidth(text));
        QCOMPARE(canvas->CurrentY, y0);

        canvas->Print(text, true);
        QCOMPARE(canvas->CurrentX, canvas->ScaleLeft());
        QCOMPARE(canvas->CurrentY, y0 + down * canvas->TextHeight(text));
    }

    void textSizeFollowsTheScale() {
        const QString text = QStringLiteral("WWWW");
        canvas->FontSize = 20;
        const double widthPixels = canvas->TextWidth(text) / Twips;
        const double heightPixels = canvas->TextHeight(text) / Twips;
        canvas->Scale(0, 0, 400, 50);  // 2 units a pixel across, half a unit down
        QCOMPARE(canvas->TextWidth(text), 2 * widthPixels);
        QCOMPARE(canvas->TextHeight(text), heightPixels / 2);
        QCOMPARE(canvas->TextHeight(QStringLiteral("a\rb")), 2 * canvas->TextHeight(QStringLiteral("a")));
        QCOMPARE(canvas->TextWidth(QStringLiteral("WW\rWWWW")), canvas->TextWidth(text));

        // The ink of the printed text spans about the measured width.
        canvas->Print(text, false);
        const QRect ink = inkBox(canvas->snapshot());
        QVERIFY2(std::abs(ink.width() - widthPixels) <= 4,
                 qPrintable(QStringLiteral("ink %1, measured %2").arg(ink.width()).arg(widthPixels)));
    }

    void circleFill_data() {
        QTest::addColumn<int>("fillStyle");
        QTest::addColumn<QColor>("centre");
        QTest::newRow("solid") << plat::FillSolid << Red;
        QTest::newRow("transparent") << plat::FillTransparent << White;
    }

    void circleFill() {
        QFETCH(int, fillStyle);
        QFETCH(QColor, centre);
        canvas->FillStyle = fillStyle;
        canvas->FillColor = Red;
        canvas->Circle(100 * Twips, 50 * Twips, 30 * Twips, Blue);
        QCOMPARE(canvas->CurrentX, 100.0 * Twips);
        const QImage shown = canvas->snapshot();
        QCOMPARE(pixel(shown, 100, 50), centre);
        QCOMPARE(pixel(shown, 120, 50), centre);
        QVERIFY(near(pixel(shown, 130, 50), Blue));
        QVERIFY(near(pixel(shown, 100, 20), Blue));
        QCOMPARE(pixel(shown, 135, 50), White);
        QCOMPARE(pixel(shown, 124, 26), White);  // outside, by the corner of the bounding box
    }

    void ellipseByAspect_data() {
        QTest::addColumn<double>("aspect");
        QTest::addColumn<int>("halfWidth");
        QTest::addColumn<int>("halfHeight");
        QTest::newRow("flat") << 0.5 << 40 << 20;
        QTest::newRow("round") << 1.0 << 40 << 40;
        QTest::newRow("tall: the radius is the vertical half-axis") << 2.0 << 20 << 40;
    }

    void ellipseByAspect() {
        QFETCH(double, aspect);
        QFETCH(int, halfWidth);
        QFETCH(int, halfHeight);
        canvas->resize(QSize(200, 200));
        canvas->FillStyle = plat::FillSolid;
        canvas->FillColor = Red;
        canvas->Circle(100 * Twips, 100 * Twips, 40 * Twips, Red, aspect);
        const QImage shown = canvas->snapshot();
        QCOMPARE(pixel(shown, 100 + halfWidth - 3, 100), Red);
        QCOMPARE(pixel(shown, 100 + halfWidth + 3, 100), White);
        QCOMPARE(pixel(shown, 100, 100 - halfHeight + 3), Red);
        QCOMPARE(pixel(shown, 100, 100 - halfHeight - 3), White);
    }

    void arcsAndPies_data() {
        QTest::addColumn<double>("start");
        QTest::addColumn<double>("end");
        QTest::addColumn<QColor>("upperRight");
        QTest::addColumn<QColor>("upperLeft");
        QTest::addColumn<QColor>("lowerRight");
        const double quarter = std::numbers::pi / 2;

        QTest::newRow("pie: first quadrant") << -1e-8 << -quarter << Red << White << White;
        QTest::newRow("pie: three quadrants, wrapping") << -quarter << -1e-8 << White << Red << Red;
        QTest::newRow("arc: no fill") << 1e-8 << quarter << White << White << White;
        QTest::newRow("pie: ends at the same angle is the whole disc") << -1.0 << -(1.0 + 4 * quarter) << Red << Red << Red;
    }

    void arcsAndPies() {
        QFETCH(double, start);
        QFETCH(double, end);
        QFETCH(QColor, upperRight);
        QFETCH(QColor, upperLeft);
        QFETCH(QColor, lowerRight);
        canvas->resize(QSize(200, 200));
        canvas->Scale(-100, 100, 100, -100);  // upward y axis: angles still turn counter-clockwise
        canvas->FillStyle = plat::FillSolid;
        canvas->FillColor = Red;
        canvas->Arc(0, 0, 60, Black, start, end);
        const QImage shown = canvas->snapshot();
        QCOMPARE(pixel(shown, 130, 70), upperRight);
        QCOMPARE(pixel(shown, 70, 70), upperLeft);
        QCOMPARE(pixel(shown, 130, 130), lowerRight);
        QVERIFY(near(pixel(shown, 160, 100), Black));  // the arc passes 3 o'clock in every case
    }

    void pieEdgesAreDrawn() {
        canvas->resize(QSize(200, 200));
        canvas->Arc(100 * Twips, 100 * Twips, 60 * Twips, Black, -1e-8, -std::numbers::pi / 2);
        const QImage shown = canvas->snapshot();
        QVERIFY(near(pixel(shown, 130, 100), Black));  // the radius to 3 o'clock
        QVERIFY(near(pixel(shown, 100, 70), Black));   // the radius to 12 o'clock
        QCOMPARE(pixel(shown, 70, 100), White);
    }

    void filledPolygon() {
        canvas->FillStyle = plat::FillSolid;
        canvas->FillColor = Green;
        canvas->ForeColor = Blue;
        canvas->Polygon({QPointF(20 * Twips, 90 * Twips), QPointF(100 * Twips, 10 * Twips),
                         QPointF(180 * Twips, 90 * Twips)});
        const QImage shown = canvas->snapshot();
        QCOMPARE(pixel(shown, 100, 60), Green);
        QCOMPARE(pixel(shown, 100, 90), Blue);  // the bottom edge
        QCOMPARE(pixel(shown, 30, 20), White);
        QCOMPARE(pixel(shown, 170, 20), White);
    }

    void paintPictureStretches() {
        QImage quarters(2, 2, QImage::Format_RGB32);
        quarters.setPixelColor(0, 0, Red);
        quarters.setPixelColor(1, 0, Green);
        quarters.setPixelColor(0, 1, Blue);
        quarters.setPixelColor(1, 1, Black);
        canvas->Scale(0, 0, 20, 10);  // 10 pixels a unit
        canvas->PaintPicture(quarters, 2, 1, 10, 5);
        const QImage shown = canvas->snapshot();
        QCOMPARE(pixel(shown, 40, 15), Red);
        QCOMPARE(pixel(shown, 100, 15), Green);
        QCOMPARE(pixel(shown, 40, 50), Blue);
        QCOMPARE(pixel(shown, 100, 50), Black);
        QCOMPARE(pixel(shown, 130, 30), White);
        QCOMPARE(pixel(shown, 15, 30), White);
    }

    void resizeKeepsDrawings() {
        canvas->AutoRedraw = true;
        canvas->PSet(150 * Twips, 80 * Twips, Red);
        canvas->resize(QSize(100, 50));
        QCOMPARE(canvas->snapshot().size(), QSize(100, 50));
        QCOMPARE(canvas->persistentLayer().size(), QSize(100, 50));
        QCOMPARE(canvas->ScaleWidth(), 100.0 * Twips);

        canvas->resize(QSize(300, 150));
        QCOMPARE(canvas->ScaleHeight(), 150.0 * Twips);
        const QImage shown = canvas->snapshot();
        QCOMPARE(pixel(shown, 150, 80), Red);
        QCOMPARE(pixel(shown, 250, 120), White);
    }

    void userScaleStretchesWithTheArea() {
        canvas->Scale(0, 0, 10, 10);
        canvas->resize(QSize(400, 100));
        QCOMPARE(canvas->ScaleWidth(), 10.0);
        canvas->PSet(5, 5, Red);
        QCOMPARE(pixel(canvas->snapshot(), 200, 50), Red);
        canvas->ScaleTwips();
        QCOMPARE(canvas->ScaleWidth(), 400.0 * Twips);
    }

    void backgroundPictureAndBackColour() {
        QImage picture(50, 50, QImage::Format_RGB32);
        picture.fill(Green);
        canvas->setPicture(picture);
        canvas->setBackColor(Blue);
        canvas->AutoRedraw = true;
        drawMark();
        QImage shown = canvas->snapshot();
        QCOMPARE(pixel(shown, 10, 10), Green);
        QCOMPARE(pixel(shown, 30, 30), Red);
        QCOMPARE(pixel(shown, 100, 10), Blue);

        canvas->Cls();
        shown = canvas->snapshot();
        QCOMPARE(pixel(shown, 30, 30), Green);

        // A new back colour erases even what was drawn for keeps.
        drawMark();
        canvas->setBackColor(White);
        QCOMPARE(pixel(canvas->snapshot(), 30, 30), Green);
        QCOMPARE(pixel(canvas->snapshot(), 100, 10), White);

        canvas->setPicture(picture, true);
        QCOMPARE(pixel(canvas->snapshot(), 190, 90), Green);
    }

    void zeroSizedAreaDrawsNothing() {
        SurfaceCanvas empty([] {});
        empty.Line(0, 0, 100, 100);
        empty.Print(QStringLiteral("x"));
        QVERIFY(empty.snapshot().isNull());
        QVERIFY(empty.CurrentY > 0);
    }

    void emptyScaleIsAnError() {
        QVERIFY_THROWS_EXCEPTION(plat::RuntimeError, canvas->Scale(0, 0, 0, 10));
    }

    // Each drawing is laid onto its layer only where it can reach (its shape, its pen, its soft
    // edges, its letters' overhangs): every pixel comes out as when the whole area was merged,
    // on either layer, over what was drawn before, and at the area's edges.
    void eachDrawingLandsWhole_data() {
        QTest::addColumn<QString>("drawing");
        QTest::addColumn<bool>("kept");
        const QStringList drawings{
            "thick slanted line",     "mitred box",         "thick filled box",     "thick circle",
            "flat ellipse",           "thick arc",          "pie sector",           "spiked polygon",
            "big dot",                "small text",         "large italic text",    "underlined lines",
            "text on an upward axis", "stretched picture",  "over the area's edges", "the same line twice"};
        for (const QString& drawing : drawings) {
            QTest::addRow("%s, kept", qPrintable(drawing)) << drawing << true;
            QTest::addRow("%s, not kept", qPrintable(drawing)) << drawing << false;
        }
    }

    void eachDrawingLandsWhole() {
        QFETCH(QString, drawing);
        QFETCH(bool, kept);
        auto render = [&](bool wholeArea) {
            SurfaceCanvas::setMergeWholeArea(wholeArea);
            SurfaceCanvas c([] {});
            c.resize(QSize(200, 100));
            c.AutoRedraw = kept;
            // Something under the drawing, for it to be laid over.
            c.Line(0, 45 * Twips, 199 * Twips, 55 * Twips, Green, LineKind::FilledBox);
            drawTestDrawing(c, drawing);
            // A later drawing far away: a pixel left behind by the one before would land now.
            c.PSet(195 * Twips, 2 * Twips, Blue);
            SurfaceCanvas::setMergeWholeArea(false);
            return c.snapshot();
        };
        const QImage byReach = render(false);
        const QImage whole = render(true);
        QVERIFY(inkBox(byReach).isValid());
        QCOMPARE(byReach, whole);
    }
};

QTEST_MAIN(TestCanvas)
#include "tst_canvas.moc"
