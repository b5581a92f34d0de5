#pragma once
// What the geography window tests share: either window opened from the menu with the saved
// choices set, typing an answer, pressing the map at a place's centre, and the sounds of a
// right and a wrong answer.

#include "Controls.h"
#include "Harness.h"
#include "Settings.h"
#include "frmGeo.h"
#include "frmMenu.h"
#include "frmWGeo.h"

#include <QTest>

#include <cmath>

namespace geotest {

// The windows as the tests name them in their tables.
inline const QString US = QStringLiteral("US");
inline const QString World = QStringLiteral("World");

constexpr int GeographyChoice = 10;
constexpr int WorldChoice = 0;
constexpr int Alaska = 2;
constexpr int Hawaii = 11;

inline int menuChoice(const QString& window) { return window == US ? GeographyChoice : WorldChoice; }

// The saved choices of a window (answer type, then the three directions).
inline GeoWays ways(const QString& window) {
    if (window == US) return GeoWays{Geo_Answer_Type, Geo_Capital_Way, Geo_Find_Way, Geo_Flag_Way};
    return GeoWays{World_Answer_Type, World_Capital_Way, World_Find_Way, World_Flag_Way};
}

inline bool isLoaded(const QString& window) {
    return window == US ? plat::Forms::isLoaded<frmGeo>() : plat::Forms::isLoaded<frmWGeo>();
}

// Opens the window from the menu. The settings are set after the program has read its
// settings file; way, when given, is the direction of all three series.
inline GeoWindow& openWindow(Harness& h, const QString& window, int answerType = 0, int way = -1) {
    frmMenu* menu = h.startProgram();
    const GeoWays saved = ways(window);
    saved.Answer_Type = answerType;
    if (way >= 0) saved.Capital_Way = saved.Find_Way = saved.Flag_Way = way;
    Harness::click(menu->cmdChoice[menuChoice(window)]);
    if (window == US) return plat::Forms::get<frmGeo>();
    return plat::Forms::get<frmWGeo>();
}

inline frmGeo& openGeo(Harness& h, int answerType = 0, int way = -1) {
    return static_cast<frmGeo&>(openWindow(h, US, answerType, way));
}

inline frmWGeo& openWorld(Harness& h, int answerType = 0, int way = -1) {
    return static_cast<frmWGeo&>(openWindow(h, World, answerType, way));
}

inline void typeAnswer(GeoWindow& w, const QString& text) {
    QWidget* box = w.txtAnswer->focusProxy() ? w.txtAnswer->focusProxy() : w.txtAnswer;
    Harness::typeText(box, text);
    Harness::pressKey(box, Qt::Key_Return);
}

inline QPoint mapPoint(double x, double y) { return QPoint(plat::toPixels(x), plat::toPixels(y)); }

// The point of the world map at a longitude and latitude: the map runs from 180 degrees west
// to 180 east across its 9495 units and from 84 degrees north to 58 south down its 4815.
inline QPointF worldPoint(double lon, double lat) { return {(lon + 180) / 360 * 9495, (84 - lat) / 142 * 4815}; }

// The middle of a pixel of a map (a pixel of its lookup picture) in map units, and the pixel
// that holds a point.
inline QPointF pixelMiddle(QPoint pixel) {
    return {pixel.x() * double(LookupUnits) + LookupUnits / 2.0, pixel.y() * double(LookupUnits) + LookupUnits / 2.0};
}
inline QPoint pixelOf(QPointF point) {
    return {int(std::floor(point.x() / LookupUnits)), int(std::floor(point.y() / LookupUnits))};
}

// A press on the map at the centre of a place.
inline void pressMap(GeoWindow& w, int place) {
    Harness::clickAt(w.picMap, mapPoint(w.Places().Map_X[place], w.Places().Map_Y[place]));
}

// The place of the window named so (its number, 0 for none).
inline int placeNamed(const GeoWindow& w, const QString& window, const QString& name) {
    const int nameField = window == US ? 2 : 1;
    for (int place = 1; place <= w.Places().Count; ++place) {
        if (w.Places().field(place, nameField) == name) return place;
    }
    return 0;
}

// What a picture box shows now.
inline QImage shown(plat::PictureBox* box) { return box->canvas().snapshot(); }

// Whether the world map shows its marker (the X and the pointer).
inline bool marked(const frmWGeo& w) {
    return w.Line1.at(0)->Visible() && w.Line1.at(1)->Visible() && w.Line2->Visible();
}

inline int wrongChoice(const GeoWindow& w) { return w.Quiz.Correct_Choice == 1 ? 2 : 1; }

// The sounds played so far, and those played since such a count.
inline int played(const Harness& h) { return h.soundFiles().size(); }
inline QStringList soundsSince(const Harness& h, int from) { return h.soundFiles().mid(from); }

inline const QStringList Wrong{QStringLiteral("ding.wav"), QStringLiteral("uhoh.wav")};
inline const QStringList Right{QStringLiteral("ding.wav"), QStringLiteral("tada.wav")};

}  // namespace geotest
