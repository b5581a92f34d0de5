// What US Geography and World Geography do alike, each case run on both windows: the window
// at rest, presses on the labels over the map, a series asking every place once and then
// stopping, wrong tries with their sounds, hints and reveals, a press at every centre in Find,
// presses inside an outline, in the sea and on the pixels that arithmetic could misread, Stop,
// Exit and the close box, and broken content files.

#include "GeoTestSupport.h"

#include "Picture.h"

#include <QBuffer>
#include <QFile>
#include <QtTest>

void Register_Quizzes_Windows();

namespace {

// Where a flag is shown: Review, the flag clue of Name the State / Country, and the flag game
// in its two directions (four flags to pick from, one flag to name).
enum FlagPlace { InReview, AsClue, AmongFour, ToName };

constexpr int FlagClue = 2;
const QRgb FlagOutline = qRgb(64, 64, 64);

// Shows the place's flag where the test asks for it; the control that shows it.
plat::Image* showFlag(GeoWindow& w, FlagPlace where, int place) {
    switch (where) {
        case InReview:
            Harness::click(w.cmdChoice[GeoReview]);
            w.Quiz.State_Num = place - 1;
            Harness::click(w.cmdNext);
            return w.imgFlag;
        case AsClue:
            Harness::click(w.cmdChoice[GeoName]);
            w.Quiz.State_Num = place;
            w.Show_Clue(FlagClue);
            return w.imgFlag;
        case AmongFour:
        case ToName:
            Harness::click(w.cmdChoice[GeoFlags]);
            w.Quiz.Question_Order[w.Quiz.Question_Count + 1] = place;
            w.New_Question();
            return w.imgFlagGame[where == ToName ? 0 : w.Quiz.Correct_Choice - 1];
    }
    return nullptr;
}

// The smallest rectangle holding every pixel of the outline colour.
QRect outlineBounds(const QImage& image) {
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == FlagOutline) bounds |= QRect(x, y, 1, 1);
    return bounds;
}

}  // namespace

using namespace geotest;

class TestGeoWindows : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { Register_Quizzes_Windows(); }
    void opensAtRest_data();
    void opensAtRest();
    void pressesOnTheLabelsAreNoMapPresses_data();
    void pressesOnTheLabelsAreNoMapPresses();
    void seriesAsksEveryPlaceThenStops_data();
    void seriesAsksEveryPlaceThenStops();
    void wrongTries_data();
    void wrongTries();
    void everyCentreFindsItsPlace_data();
    void everyCentreFindsItsPlace();
    void pressInsideAPlaceIsThatPlace_data();
    void pressInsideAPlaceIsThatPlace();
    void pressInTheSeaAnswersOnlyNearACoast_data();
    void pressInTheSeaAnswersOnlyNearACoast();
    void pressesAnswerThePixelPressed_data();
    void pressesAnswerThePixelPressed();
    void typedCapitals_data();
    void typedCapitals();
    void stopExitAndCloseBox_data();
    void stopExitAndCloseBox();
    void brokenFileEndsAtTheMenu_data();
    void brokenFileEndsAtTheMenu();
    void updatedPicturesOpen_data();
    void updatedPicturesOpen();
    void flagsKeepTheirShape_data();
    void flagsKeepTheirShape();
    void mapShownAsAModeStarts_data();
    void mapShownAsAModeStarts();
    void pressBesideANarrowFlagIsThatFlag();
};

void TestGeoWindows::opensAtRest_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("helpTopic");
    QTest::addColumn<int>("places");
    QTest::addColumn<QStringList>("modes");
    QTest::newRow("US") << US << QStringLiteral("US Geography") << 10 << 50
                        << QStringList{QString(), "Review States", "State Capitals", "Name the State",
                                       "Find the State", "State Flags"};
    QTest::newRow("World") << World << QStringLiteral("World Geography") << 14 << 100
                           << QStringList{QString(), "Review Countries", "Country Capitals", "Name the Country",
                                          "Find the Country", "Country Flags"};
}

void TestGeoWindows::opensAtRest() {
    QFETCH(QString, window);
    QFETCH(QString, caption);
    QFETCH(int, helpTopic);
    QFETCH(int, places);
    QFETCH(QStringList, modes);
    Harness h;
    GeoWindow& w = openWindow(h, window);
    QVERIFY(w.Visible());
    QCOMPARE(w.Caption(), caption);
    QCOMPARE(w.HelpContextID, helpTopic);
    QCOMPARE(w.Places().Count, places);
    QVERIFY(w.fraChoices->Visible() && w.Shape2->Visible() && w.fraChoice->Visible());
    for (int i = 1; i <= 5; ++i) QCOMPARE(w.cmdChoice[i]->Caption(), modes[i]);
    QCOMPARE(w.fraChoice->Left(), (w.ScaleWidth() - 2535) / 2);
    for (plat::Control* c : std::initializer_list<plat::Control*>{w.picMap, w.fraNext, w.fraType, w.cmdSee,
                                                                   w.txtAnswer, w.lblanswer[1], w.imgFlagGame[0],
                                                                   w.lblCapital})
        QVERIFY(!c->Visible());
    if (auto* us = dynamic_cast<frmGeo*>(&w)) QVERIFY(!us->picAK->Visible() && !us->picHI->Visible());
    Harness::click(w.cmdHelp);
    QCOMPARE(h.helpCalls.size(), 1);
}

void TestGeoWindows::pressesOnTheLabelsAreNoMapPresses_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QPoint>("at");  // in map units
    QTest::addColumn<QString>("shown");
    // A place lies within reach of each of these presses: North Dakota of one on the name
    // label, Louisiana of one on the abbreviation, South Africa of one on the world's name label.
    QTest::newRow("US, name label") << US << QPoint(3367, 247) << QStringLiteral("Texas");
    QTest::newRow("US, abbreviation") << US << QPoint(4627, 3967) << QStringLiteral("Texas");
    QTest::newRow("World, name label") << World << QPoint(4700, 4500) << QStringLiteral("Italy");
}

void TestGeoWindows::pressesOnTheLabelsAreNoMapPresses() {
    QFETCH(QString, window);
    QFETCH(QPoint, at);
    QFETCH(QString, shown);
    Harness h;
    GeoWindow& w = openWindow(h, window);
    Harness::click(w.cmdChoice[GeoReview]);
    w.Quiz.State_Num = 42;
    Harness::click(w.cmdNext);
    QCOMPARE(w.lblName->Caption(), shown);
    Harness::clickOver(w.picMap, mapPoint(at.x(), at.y()));
    QCOMPARE(w.lblName->Caption(), shown);
}

void TestGeoWindows::seriesAsksEveryPlaceThenStops_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("way");  // -1: the saved direction as it stands
    QTest::addColumn<int>("places");
    QTest::addColumn<QString>("caption");
    const QString us = QStringLiteral("US Geography");
    const QString world = QStringLiteral("World Geography");
    QTest::newRow("State Capitals") << US << GeoCapitals << -1 << 50 << us;
    QTest::newRow("Find the State") << US << GeoFind << -1 << 50 << us;
    QTest::newRow("State Flags") << US << GeoFlags << -1 << 50 << us;
    QTest::newRow("Country Capitals") << World << GeoCapitals << 0 << 100 << world;
    QTest::newRow("Find the Country") << World << GeoFind << 0 << 100 << world;
    QTest::newRow("Country Flags") << World << GeoFlags << 1 << 100 << world;
}

void TestGeoWindows::seriesAsksEveryPlaceThenStops() {
    QFETCH(QString, window);
    QFETCH(int, mode);
    QFETCH(int, way);
    QFETCH(int, places);
    QFETCH(QString, caption);
    Harness h;
    GeoWindow& w = openWindow(h, window, 0, way);
    Harness::click(w.cmdChoice[mode]);
    QCOMPARE(w.Quiz.Question_Count, 1);
    QSet<int> asked;
    for (int i = 1; i <= places; ++i) {
        QCOMPARE(w.Quiz.Question_Count, i);
        asked << w.Quiz.State_Num;
        Harness::click(w.cmdSee);
        QCOMPARE(w.cmdSee->Caption(), QStringLiteral("&Next"));
        Harness::click(w.cmdSee);
    }
    QCOMPARE(asked.size(), places);
    QCOMPARE(w.Caption(), caption);
    QVERIFY(w.fraChoices->Visible() && w.Shape2->Visible());
    QCOMPARE(w.cmdExit->Caption(), QStringLiteral("E&xit"));
    QCOMPARE(w.fraChoice->Left(), (w.ScaleWidth() - 2535) / 2);
    QCOMPARE(w.fraChoice->Top(), w.Choice_Top);
    QVERIFY(!w.picMap->Visible() && !w.cmdSee->Visible() && !w.imgFlagGame[0]->Visible());
    QVERIFY(h.messages.isEmpty());
}

void TestGeoWindows::wrongTries_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("way");
    QTest::addColumn<int>("typed");
    QTest::addColumn<int>("revealAt");  // the wrong try that reveals; 0 never (four tries)
    // The first wrong try shows the place: US Geography lights the state on the map or in its
    // inset (checked outside Flags), World Geography marks the country (checked in Capitals).
    QTest::addColumn<bool>("hint");
    QTest::newRow("US, capitals, name capital, choices") << US << GeoCapitals << 0 << 0 << 0 << false;
    QTest::newRow("US, capitals, name capital, typed") << US << GeoCapitals << 0 << 1 << 3 << false;
    QTest::newRow("US, capitals, name state, choices") << US << GeoCapitals << 1 << 0 << 0 << true;
    QTest::newRow("US, capitals, name state, typed") << US << GeoCapitals << 1 << 1 << 3 << true;
    QTest::newRow("US, find, name state, choices") << US << GeoFind << 1 << 0 << 0 << false;
    QTest::newRow("US, find, name state, typed") << US << GeoFind << 1 << 1 << 3 << false;
    QTest::newRow("US, flags, pick flag") << US << GeoFlags << 0 << 0 << 0 << false;
    QTest::newRow("US, flags, name state, choices") << US << GeoFlags << 1 << 0 << 0 << false;
    QTest::newRow("US, flags, name state, typed") << US << GeoFlags << 1 << 1 << 0 << false;
    QTest::newRow("World, capitals, name capital, choices") << World << GeoCapitals << 0 << 0 << 0 << false;
    QTest::newRow("World, capitals, name capital, typed") << World << GeoCapitals << 0 << 1 << 3 << false;
    QTest::newRow("World, capitals, name country, choices") << World << GeoCapitals << 1 << 0 << 0 << true;
    QTest::newRow("World, capitals, name country, typed") << World << GeoCapitals << 1 << 1 << 3 << true;
    QTest::newRow("World, find, name country, choices") << World << GeoFind << 1 << 0 << 0 << false;
    QTest::newRow("World, find, name country, typed") << World << GeoFind << 1 << 1 << 3 << false;
    QTest::newRow("World, flags, pick flag") << World << GeoFlags << 0 << 0 << 0 << false;
    QTest::newRow("World, flags, name country, typed") << World << GeoFlags << 1 << 1 << 0 << false;
    QTest::newRow("World, name the country, choices") << World << GeoName << 0 << 0 << 8 << false;
}

void TestGeoWindows::wrongTries() {
    QFETCH(QString, window);
    QFETCH(int, mode);
    QFETCH(int, way);
    QFETCH(int, typed);
    QFETCH(int, revealAt);
    QFETCH(bool, hint);
    Harness h;
    GeoWindow& w = openWindow(h, window, typed, way);
    Harness::click(w.cmdChoice[mode]);
    auto* us = dynamic_cast<frmGeo*>(&w);
    auto* world = dynamic_cast<frmWGeo*>(&w);
    const QImage before = shown(w.picMap);
    const bool markedBefore = world && marked(*world);
    for (int t = 1; t <= (revealAt ? revealAt : 4); ++t) {
        const int from = played(h);
        if (typed) {
            typeAnswer(w, QStringLiteral("Zzyzx"));
        } else if (mode == GeoFlags && way == 0) {
            Harness::click(w.imgFlagGame[wrongChoice(w) - 1]);
        } else {
            Harness::click(w.lblanswer[wrongChoice(w)]);
        }
        QCOMPARE(soundsSince(h, from), Wrong);
        QCOMPARE(w.Quiz.Clue_Count, t + 1);
        const bool revealed = t == revealAt;
        QCOMPARE(w.Answer_Shown, revealed ? 1 : 0);
        QCOMPARE(w.cmdSee->Caption(), revealed ? QStringLiteral("&Next") : QStringLiteral("&Answer"));
        if (t == 1 && us && mode != GeoFlags)
            QCOMPARE(shown(w.picMap) != before || us->AK_Lit || us->HI_Lit, hint);
        if (t == 1 && world && mode == GeoCapitals) QCOMPARE(!markedBefore && marked(*world), hint);
    }
    // Once shown, answers are ignored.
    if (revealAt) {
        const int from = played(h);
        Harness::click(w.lblanswer[1]);
        QVERIFY(soundsSince(h, from).isEmpty());
    }
}

void TestGeoWindows::everyCentreFindsItsPlace_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("nameField");
    // Alaska and Hawaii are found in their insets, not on the map of the 48.
    QTest::newRow("US") << US << 2;
    QTest::newRow("World") << World << 1;
}

void TestGeoWindows::everyCentreFindsItsPlace() {
    QFETCH(QString, window);
    QFETCH(int, nameField);
    Harness h;
    GeoWindow& w = openWindow(h, window, 0, 0);
    Harness::click(w.cmdChoice[GeoFind]);
    for (int place = 1; place <= w.Places().Count; ++place) {
        if (window == US && (place == Alaska || place == Hawaii)) continue;
        w.Quiz.State_Num = place;
        w.Answer_Shown = 0;
        w.Map_Active = 1;
        const int from = played(h);
        pressMap(w, place);
        QVERIFY2(soundsSince(h, from) == Right, qPrintable(w.Places().field(place, nameField)));
    }
}

namespace {

// For each column (or row) of a map where a press worked out as a fraction of the map's width
// (height) in floating point lands just short of its pixel, one pixel of a place whose
// neighbour to the left (above) answers something else: a press there read one pixel off
// answers the wrong place.
QList<QPoint> pixelsReadShort(const GeoLookup& places, bool columns) {
    const QImage& lookup = places.Places;
    const int count = columns ? lookup.width() : lookup.height();
    const int across = columns ? lookup.height() : lookup.width();
    QList<QPoint> pixels;
    for (int k = 1; k < count; ++k) {
        const double units = double(k) / count * (count * LookupUnits);
        if (std::floor(units / LookupUnits) == k) continue;
        for (int j = 0; j < across; ++j) {
            const QPoint p = columns ? QPoint(k, j) : QPoint(j, k);
            const QPoint before = columns ? QPoint(k - 1, j) : QPoint(j, k - 1);
            const int value = lookup.constScanLine(p.y())[p.x()];
            if (value != 0 && value != GeoOtherLand && lookup.constScanLine(before.y())[before.x()] != value) {
                pixels << p;
                break;
            }
        }
    }
    return pixels;
}

// Presses each pixel of pixelsReadShort in the running mode, Review or Find (with the place
// of the pixel asked); the pixels where the press did not answer the pixel's own place.
QStringList pixelsMisread(const Harness& h, GeoWindow& w, const QString& window, bool columns) {
    QStringList misread;
    for (const QPoint& pixel : pixelsReadShort(w.Map_Places, columns)) {
        const int place = w.Map_Places.Places.constScanLine(pixel.y())[pixel.x()];
        const int from = played(h);
        if (w.Mode == GeoFind) {
            w.Quiz.State_Num = place;
            w.Answer_Shown = 0;
            w.Map_Active = 1;
        }
        Harness::clickAt(w.picMap, pixel);
        const bool right = w.Mode == GeoFind ? soundsSince(h, from) == Right
                                             : w.lblName->Caption() == w.Places().field(place, window == US ? 2 : 1);
        if (!right) misread << QStringLiteral("%1,%2").arg(pixel.x()).arg(pixel.y());
    }
    return misread;
}

// The place asked now: its number and its name in the name label.
void ask(GeoWindow& w, const QString& window, int asked) {
    w.Quiz.State_Num = asked;
    w.lblName->setCaption(w.Places().field(asked, window == US ? 2 : 1));
}

// A press in Find with the given place asked; the sounds it makes.
QStringList findPress(const Harness& h, GeoWindow& w, int asked, QPointF at) {
    w.Quiz.State_Num = asked;
    w.Answer_Shown = 0;
    w.Map_Active = 1;
    const int from = played(h);
    Harness::clickAt(w.picMap, mapPoint(at.x(), at.y()));
    return soundsSince(h, from);
}

// Where the map reports a press made at a point: on the pixel it falls in.
QPointF reported(QPointF at) { return QPointF(mapPoint(at.x(), at.y())) * plat::TwipsPerPixel; }

// The place whose centre lies nearest to a point.
int nearestCentre(const GeoFile& data, QPointF point) {
    int nearest = 0;
    double best = 0;
    for (int i = 1; i <= data.Count; ++i) {
        const double d = std::hypot(point.x() - data.Map_X.at(i), point.y() - data.Map_Y.at(i));
        if (nearest == 0 || d < best) {
            nearest = i;
            best = d;
        }
    }
    return nearest;
}

}  // namespace

void TestGeoWindows::pressInsideAPlaceIsThatPlace_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("place");
    QTest::addColumn<QPointF>("at");
    QTest::addColumn<QString>("shot");
    // Points inside the outlines where a neighbour's centre lies nearer than the place's own.
    QTest::newRow("World, Chile's south") << World << "Chile" << QPointF(2835, 4442) << "wgeo_find_chile_south";
    QTest::newRow("World, Borneo's north") << World << "Malaysia" << QPointF(7833, 2669) << "wgeo_find_borneo";
    QTest::newRow("World, Kyushu") << World << "Japan" << QPointF(8197, 1743) << "";
    QTest::newRow("World, northern Norway") << World << "Norway" << QPointF(5407, 475) << "";
    QTest::newRow("US, Long Island") << US << "New York" << QPointF(5917, 1792) << "geo_find_long_island";
    QTest::newRow("US, the Eastern Shore") << US << "Maryland" << QPointF(5827, 2167) << "";
}

void TestGeoWindows::pressInsideAPlaceIsThatPlace() {
    QFETCH(QString, window);
    QFETCH(QString, place);
    QFETCH(QPointF, at);
    QFETCH(QString, shot);
    Harness h;
    GeoWindow& w = openWindow(h, window, 0, 0);
    Harness::click(w.cmdChoice[GeoFind]);
    const int asked = placeNamed(w, window, place);
    QVERIFY(asked != 0);
    const QPointF point = reported(at);
    QCOMPARE(w.Map_Places.Place_At(point.x(), point.y()), asked);
    QVERIFY(nearestCentre(w.Places(), point) != asked);

    ask(w, window, asked);
    QCOMPARE(findPress(h, w, asked, at), Right);
    QCOMPARE(w.Answer_Shown, 1);
    if (!shot.isEmpty()) Harness::screenshot(&w, shot);
}

// A press in the sea answers the place whose coast lies within 4 pixels; farther out it is
// nothing, not even with that place asked: no sound and no try.
void TestGeoWindows::pressInTheSeaAnswersOnlyNearACoast_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("place");
    QTest::addColumn<QPoint>("near");  // a pixel 1 off the place's coast
    QTest::addColumn<QPoint>("far");   // a pixel more than 4 off every coast
    QTest::newRow("World, off China's coast") << World << "China" << QPoint(531, 122) << QPoint(536, 122);
    QTest::newRow("US, off Virginia's coast") << US << "Virginia" << QPoint(387, 152) << QPoint(391, 152);
}

void TestGeoWindows::pressInTheSeaAnswersOnlyNearACoast() {
    QFETCH(QString, window);
    QFETCH(QString, place);
    QFETCH(QPoint, near);
    QFETCH(QPoint, far);
    Harness h;
    GeoWindow& w = openWindow(h, window, 0, 0);
    Harness::click(w.cmdChoice[GeoFind]);
    const int asked = placeNamed(w, window, place);
    QVERIFY(findPress(h, w, asked, QPointF(far) * LookupUnits).isEmpty());
    QCOMPARE(w.Quiz.Clue_Count, 1);
    QCOMPARE(findPress(h, w, asked == 1 ? 2 : 1, QPointF(near) * LookupUnits), Wrong);
    QCOMPARE(findPress(h, w, asked, QPointF(near) * LookupUnits), Right);
}

// A press on a pixel answers that pixel's place, in Review and in Find, also in the columns and
// rows where a position worked out as a fraction of the map would fall on the pixel before it.
void TestGeoWindows::pressesAnswerThePixelPressed_data() {
    QTest::addColumn<QString>("window");
    QTest::newRow("US") << US;
    QTest::newRow("World") << World;
}

void TestGeoWindows::pressesAnswerThePixelPressed() {
    QFETCH(QString, window);
    Harness h;
    GeoWindow& w = openWindow(h, window, 0, 0);
    for (const int mode : {GeoReview, GeoFind}) {
        Harness::click(w.cmdChoice[mode]);
        for (const bool columns : {true, false}) {
            const QString what = QStringLiteral("%1, %2").arg(mode == GeoReview ? "Review" : "Find",
                                                                columns ? "columns" : "rows");
            QVERIFY2(pixelsReadShort(w.Map_Places, columns).size() >= 5, qPrintable(what));
            const QStringList misread = pixelsMisread(h, w, window, columns);
            QVERIFY2(misread.isEmpty(), qPrintable(what + QStringLiteral(": ") + misread.join(QLatin1Char(' '))));
        }
        Harness::click(w.cmdExit);
    }
}

void TestGeoWindows::typedCapitals_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("place");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("right");
    QTest::addColumn<QString>("shot");
    QTest::newRow("World, bogota for Bogotá") << World << "Colombia" << " bogota" << true << "wgeo_typed_bogota";
    QTest::newRow("World, paris for Prague") << World << "Czechia" << "paris" << false << "wgeo_typed_paris";
    QTest::newRow("World, La Paz for Bolivia") << World << "Bolivia" << "La Paz" << true << "wgeo_typed_la_paz";
    QTest::newRow("US, St. Paul for Minnesota") << US << "Minnesota" << "St. Paul" << true << "geo_typed_st_paul";
    QTest::newRow("US, Bismark for North Dakota") << US << "North Dakota" << "Bismark" << true << "";
    QTest::newRow("World, Washington D.C. for the United States")
        << World << "United States" << "Washington D.C." << true << "wgeo_typed_washington_dc";
    // Every place both quizzes know is told apart, not only the quiz's own answers.
    QTest::newRow("World, Kingstown for Jamaica") << World << "Jamaica" << "Kingstown" << false << "";
    QTest::newRow("World, Cape Town for South Africa") << World << "South Africa" << "Cape Town" << true << "";
    QTest::newRow("US, Albania for New York") << US << "New York" << "Albania" << false << "geo_typed_albania";
    QTest::newRow("US, Colombia for South Carolina") << US << "South Carolina" << "Colombia" << false << "";
}

void TestGeoWindows::typedCapitals() {
    QFETCH(QString, window);
    QFETCH(QString, place);
    QFETCH(QString, typed);
    QFETCH(bool, right);
    QFETCH(QString, shot);
    Harness h;
    GeoWindow& w = openWindow(h, window, 1, 0);
    Harness::click(w.cmdChoice[GeoCapitals]);
    ask(w, window, placeNamed(w, window, place));
    w.Show_Clue(1);  // the place on the map, as the question shows it
    w.Quiz.Clue_Count = 1;
    const int from = played(h);
    typeAnswer(w, typed);
    QCOMPARE(soundsSince(h, from), right ? Right : Wrong);
    QCOMPARE(w.Answer_Shown, right ? 1 : 0);
    if (!right) {
        QCOMPARE(w.txtAnswer->Text(), QString());
        // Typed again without Enter, so the picture shows what was judged wrong.
        Harness::typeText(w.txtAnswer->focusProxy() ? w.txtAnswer->focusProxy() : w.txtAnswer, typed);
    }
    if (!shot.isEmpty()) Harness::screenshot(&w, shot);
}

void TestGeoWindows::stopExitAndCloseBox_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("caption");
    QTest::newRow("US") << US << QStringLiteral("US Geography");
    QTest::newRow("World") << World << QStringLiteral("World Geography");
}

void TestGeoWindows::stopExitAndCloseBox() {
    QFETCH(QString, window);
    QFETCH(QString, caption);
    Harness h;
    // Stop goes back to the mode buttons; the close box in a mode leaves for the menu.
    GeoWindow& w = openWindow(h, window);
    Harness::click(w.cmdChoice[GeoName]);
    Harness::click(w.cmdExit);
    QCOMPARE(w.Caption(), caption);
    QCOMPARE(w.cmdExit->Caption(), QStringLiteral("E&xit"));
    QVERIFY(w.fraChoices->Visible() && !w.picMap->Visible() && !w.cmdClue->Visible() && !w.lblFact[0]->Visible());
    QCOMPARE(w.fraChoice->Left(), (w.ScaleWidth() - 2535) / 2);
    QCOMPARE(w.fraChoice->Top(), w.Choice_Top);
    Harness::click(w.cmdChoice[GeoReview]);
    w.close();
    Harness::settle();
    QVERIFY(!isLoaded(window));
    QVERIFY(plat::Forms::get<frmMenu>().Visible());

    // Exit after Stop leaves for the menu.
    GeoWindow& again = openWindow(h, window);
    Harness::click(again.cmdChoice[GeoName]);
    Harness::click(again.cmdExit);
    Harness::click(again.cmdExit);
    Harness::settle();
    QVERIFY(!isLoaded(window));
    QVERIFY(plat::Forms::get<frmMenu>().Visible());
}

void TestGeoWindows::brokenFileEndsAtTheMenu_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("keptLines");   // the file cut after so many lines; 0 keeps it whole
    QTest::addColumn<int>("keptBytes");   // the file cut after so many bytes; 0 keeps it whole
    QTest::addColumn<QByteArray>("from");  // a value written over with the next
    QTest::addColumn<QByteArray>("to");
    QTest::addColumn<QString>("problem");
    const QString us = QStringLiteral("usgeo.dat");
    const QString world = QStringLiteral("wgeo.dat");
    QTest::newRow("US, missing") << US << us << -1 << 0 << QByteArray() << QByteArray() << us;
    QTest::newRow("US, one record short") << US << us << 49 * 4 << 0 << QByteArray() << QByteArray()
                                          << QStringLiteral("usgeo.dat, record 50");
    QTest::newRow("US, 40000 as a centre") << US << us << 0 << 0 << QByteArray("\"4675\"") << QByteArray("\"40000\"")
                                           << QStringLiteral("usgeo.dat, record 1:");
    QTest::newRow("World, missing") << World << world << -1 << 0 << QByteArray() << QByteArray() << world;
    QTest::newRow("World, 99 records") << World << world << 99 * 3 << 0 << QByteArray() << QByteArray()
                                       << QStringLiteral("wgeo.dat, record 100");
    QTest::newRow("World, 32700 as a centre") << World << world << 0 << 0 << QByteArray("\"4817\"")
                                              << QByteArray("\"32700\"") << QStringLiteral("wgeo.dat, record 1:");
    QTest::newRow("World, -5 as a centre") << World << world << 0 << 0 << QByteArray("\"4817\"") << QByteArray("\"-5\"")
                                           << QStringLiteral("wgeo.dat, record 1: the map centre \"-5\"");
    QTest::newRow("US, a name of 10 MB") << US << us << 0 << 0 << QByteArray("\"Alabama\"")
                                         << QByteArray("\"") + QByteArray(10 * 1024 * 1024, 'A') + "\""
                                         << QStringLiteral("usgeo.dat is too large");
    // The maps and flags that questions and answers show are checked whole as the window opens,
    // and named by the file that is (or should be) in the folder.
    const QByteArray pngMark("\x89PNG");
    QTest::newRow("US, a state's map missing") << US << QStringLiteral("TXmap.svg") << -1 << 0 << QByteArray()
                                               << QByteArray() << QStringLiteral("File not found: TXmap.svg");
    QTest::newRow("US, a state's map cut short") << US << QStringLiteral("TXmap.svg") << 20 << 0 << QByteArray()
                                                 << QByteArray() << QStringLiteral("Invalid picture: TXmap.svg");
    QTest::newRow("US, a state's map without its closing tag")
        << US << QStringLiteral("TXmap.svg") << 0 << 0 << QByteArray("</svg>") << QByteArray()
        << QStringLiteral("Invalid picture: TXmap.svg");
    QTest::newRow("US, an inset missing") << US << QStringLiteral("akyellow.bmp") << -1 << 0 << QByteArray()
                                          << QByteArray() << QStringLiteral("File not found: akyellow.bmp");
    QTest::newRow("US, a flag unreadable") << US << QStringLiteral("WYflag.png") << 0 << 0 << pngMark
                                           << QByteArray("junk") << QStringLiteral("Invalid picture: WYflag.png");
    QTest::newRow("US, a flag cut to 100 bytes") << US << QStringLiteral("TXflag.png") << 0 << 100 << QByteArray()
                                                 << QByteArray() << QStringLiteral("Invalid picture: TXflag.png");
    QTest::newRow("World, a flag missing") << World << QStringLiteral("flag042.png") << -1 << 0 << QByteArray()
                                           << QByteArray() << QStringLiteral("File not found: flag042.png");
    QTest::newRow("World, a flag unreadable") << World << QStringLiteral("flag100.png") << 0 << 0 << pngMark
                                              << QByteArray("junk") << QStringLiteral("Invalid picture: flag100.png");
    QTest::newRow("World, a flag cut short") << World << QStringLiteral("flag050.png") << 0 << 1000 << QByteArray()
                                             << QByteArray() << QStringLiteral("Invalid picture: flag050.png");
}

void TestGeoWindows::brokenFileEndsAtTheMenu() {
    QFETCH(QString, window);
    QFETCH(QString, file);
    QFETCH(int, keptLines);  // -1: the file is missing
    QFETCH(int, keptBytes);
    QFETCH(QByteArray, from);
    QFETCH(QByteArray, to);
    QFETCH(QString, problem);
    Harness h;
    QByteArray data = h.readFile(file);
    QFile::remove(h.file(file));
    if (keptLines > 0) data = data.split('\n').mid(0, keptLines).join('\n') + '\n';
    if (keptBytes > 0) data.truncate(keptBytes);
    if (!from.isEmpty()) {
        QVERIFY(data.contains(from));
        data.replace(from, to);
    }
    if (keptLines >= 0) h.writeFile(file, data);
    frmMenu* menu = h.startProgram();
    const int settingBefore = ways(window).Flag_Way = 1;  // not its default
    Harness::click(menu->cmdChoice[menuChoice(window)]);
    QCOMPARE(h.messages.size(), 1);
    QVERIFY(h.messages[0].text.startsWith(QStringLiteral("File missing/incomplete - Reinstall program")));
    QVERIFY2(h.messages[0].text.contains(problem), qPrintable(h.messages[0].text));
    QCOMPARE(h.messages[0].flags, plat::mb::Critical);
    QVERIFY(h.errors.isEmpty());
    Harness::settle();
    QVERIFY(!isLoaded(window));
    QVERIFY(menu->Visible());
    QCOMPARE(ways(window).Flag_Way, settingBefore);
}

// A teacher may put a state's new flag or an edited map in the folder: a whole picture that
// differs from the one shipped opens the window like the shipped one, whatever follows its end
// (a photo as a phone writes it, of 3000 by 2000 pixels and 3 MB, its own data after the end
// marker, under the flag's name; a map with bytes after its closing tag).
void TestGeoWindows::updatedPicturesOpen_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("flag");
    QTest::addColumn<bool>("photo");  // the flag a phone's photo, else one pixel changed
    QTest::addColumn<QString>("map");  // a drawing changed; empty for none
    QTest::addColumn<bool>("after");  // the map's figure kept, bytes after its end; else a figure moved
    QTest::newRow("US, a flag and a map changed") << US << QStringLiteral("TXflag.png") << false
                                                  << QStringLiteral("TXmap.svg") << false;
    QTest::newRow("World, a flag changed") << World << QStringLiteral("flag050.png") << false << QString() << false;
    QTest::newRow("US, a phone's photo as a flag, a map with bytes after its end")
        << US << QStringLiteral("TXflag.png") << true << QStringLiteral("TXmap.svg") << true;
    QTest::newRow("World, a phone's photo as a flag") << World << QStringLiteral("flag050.png") << true << QString() << false;
}

void TestGeoWindows::updatedPicturesOpen() {
    QFETCH(QString, window);
    QFETCH(QString, flag);
    QFETCH(bool, photo);
    QFETCH(QString, map);
    QFETCH(bool, after);
    Harness h;
    QImage picture;
    QVERIFY(picture.loadFromData(h.readFile(flag)));
    picture = picture.convertToFormat(QImage::Format_RGB32);
    picture.setPixel(0, 0, picture.pixel(0, 0) ^ 0x00ffffffu);
    QFile::remove(h.file(flag));
    if (photo) {
        QByteArray jpeg;
        QBuffer buffer(&jpeg);
        QVERIFY(buffer.open(QIODevice::WriteOnly));
        QVERIFY(picture.scaled(3000, 2000, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).save(&buffer, "JPG", 100));
        h.writeFile(flag, jpeg + QByteArray::fromHex("0000ffd8ffe1") + QByteArray(2048, '\x33'));
    } else {
        QVERIFY(picture.save(h.file(flag), "PNG"));
    }
    if (!map.isEmpty()) {
        QByteArray drawing = h.readFile(map);
        const qsizetype figure = drawing.indexOf("M4532 3470");
        QVERIFY(figure >= 0);
        if (after) drawing += QByteArray::fromHex("0a00ff17fe") + "an editor's own data";
        else drawing.replace(figure, 10, "M4532 3479");
        h.writeFile(map, drawing);
    }
    frmMenu* menu = h.startProgram();
    Harness::click(menu->cmdChoice[menuChoice(window)]);
    Harness::settle();
    QVERIFY2(h.messages.isEmpty(), qPrintable(h.messages.isEmpty() ? QString() : h.messages[0].text));
    QVERIFY(isLoaded(window));
    QVERIFY(!menu->Visible());
}

QTEST_MAIN(TestGeoWindows)
#include "tst_geowindows.moc"

void TestGeoWindows::flagsKeepTheirShape_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("where");
    QTest::addColumn<int>("place");
    QTest::addColumn<double>("ratio");  // width over height
    QTest::addColumn<QString>("shape");
    const struct {
        const char* name;
        QString window;
        int place;
        double ratio;
        const char* shape;
    } flags[] = {{"Switzerland", World, 86, 1.0, "rectangle"},
                 {"Qatar", World, 76, 28.0 / 11, "rectangle"},
                 {"Nepal", World, 59, 1 / 1.21901, "pennants"},
                 {"Japan", World, 45, 1.5, "rectangle"},
                 {"Ohio", US, 35, 13.0 / 8, "swallowtail"},
                 {"Rhode Island", US, 39, 33.0 / 29, "rectangle"}};
    const struct {
        const char* name;
        FlagPlace where;
    } places[] = {{"review", InReview}, {"clue", AsClue}, {"pick flag", AmongFour}, {"name from flag", ToName}};
    for (const auto& f : flags)
        for (const auto& p : places)
            QTest::addRow("%s, %s", f.name, p.name) << f.window << int(p.where) << f.place << f.ratio << QString::fromLatin1(f.shape);
}

// A flag is drawn at its own proportions, as large as its box allows and centred in it, with
// a dark line around its shape; the box itself keeps its size.
void TestGeoWindows::flagsKeepTheirShape() {
    QFETCH(QString, window);
    QFETCH(int, where);
    QFETCH(int, place);
    QFETCH(double, ratio);
    QFETCH(QString, shape);
    Harness h;
    GeoWindow& w = openWindow(h, window, 0, where == ToName ? 1 : 0);
    const QSize boxBefore = (where == InReview || where == AsClue ? w.imgFlag : w.imgFlagGame[0])->size();
    plat::Image* flag = showFlag(w, FlagPlace(where), place);
    QVERIFY(flag->Visible());
    QCOMPARE(flag->size(), boxBefore);
    const QImage shownFlag = flag->grab().toImage();
    const QRect drawn = outlineBounds(shownFlag);
    QVERIFY(!drawn.isEmpty());
    // Within two pixels: the sharp tips of Nepal's pennants and Ohio's swallowtail are too thin
    // at screen size to carry the line.
    QVERIFY2(std::abs(drawn.width() - drawn.height() * ratio) <= 2,
             qPrintable(QStringLiteral("%1 x %2").arg(drawn.width()).arg(drawn.height())));
    QVERIFY(drawn.width() >= flag->width() - 2 || drawn.height() >= flag->height() - 2);
    const QPoint middle = QRect(QPoint(), flag->size()).center();
    QVERIFY(std::abs(drawn.center().x() - middle.x()) <= 2 && std::abs(drawn.center().y() - middle.y()) <= 2);
    // Every flag's hoist is on its outline, and a rectangle's fly is; Nepal's top right and
    // Ohio's notch lie outside the flag.
    const QPoint outside = shape == QStringLiteral("pennants") ? drawn.topRight() : QPoint(drawn.right(), drawn.center().y());
    QCOMPARE(shownFlag.pixel(QPoint(drawn.left(), drawn.center().y())), FlagOutline);
    QCOMPARE(shownFlag.pixel(outside) == FlagOutline, shape == QStringLiteral("rectangle"));
}

void TestGeoWindows::mapShownAsAModeStarts_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("place");  // one not asked first, its centre as the plain map draws it
    QTest::newRow("US, Find the State") << US << GeoFind << "Kansas";
    QTest::newRow("US, State Capitals") << US << GeoCapitals << "Maine";
    QTest::newRow("World, Find the Country") << World << GeoFind << "Brazil";
    QTest::newRow("World, Review Countries") << World << GeoReview << "Australia";
}

// The window opens at its mode buttons without its map; a mode that shows the map shows it drawn.
void TestGeoWindows::mapShownAsAModeStarts() {
    QFETCH(QString, window);
    QFETCH(int, mode);
    QFETCH(QString, place);
    Harness h;
    GeoWindow& w = openWindow(h, window, 0, 0);
    Harness::click(w.cmdChoice[mode]);
    QVERIFY(w.picMap->Visible());
    const int asked = placeNamed(w, window, place);
    QVERIFY(asked != 0 && asked != w.Quiz.State_Num);
    const QImage map = shown(w.picMap);
    const QString drawing = window == US ? QStringLiteral("usa.svg") : QStringLiteral("world.svg");
    const QImage plain = plat::LoadResourcePicture(drawing, map.size());
    const QPoint centre = mapPoint(w.Places().Map_X[asked], w.Places().Map_Y[asked]);
    QCOMPARE(QColor(map.pixel(centre)), QColor(plain.pixel(centre)));
    QVERIFY(QColor(map.pixel(centre)) != w.picMap->BackColor());
}

// The four flags answer presses anywhere in their boxes, also beside a flag narrower than its box.
void TestGeoWindows::pressBesideANarrowFlagIsThatFlag() {
    Harness h;
    GeoWindow& w = openWindow(h, World, 0, 0);
    plat::Image* flag = showFlag(w, AmongFour, 86);  // Switzerland, square in a wide box
    const QRect drawn = plat::FittedRect(flag->Picture().size(), flag->size());
    QVERIFY(drawn.left() > 10);
    const int from = played(h);
    Harness::clickAt(flag, QPoint(3, flag->height() / 2));
    QCOMPARE(soundsSince(h, from), Right);
}
