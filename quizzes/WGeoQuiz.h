#pragma once
// World Geography's own pieces on top of the geography engine (GeoQuiz.h): the layout of
// wgeo.dat, the region names, the flag file names and the marker that shows a country on the
// world map. The file check, the map's lookup (what a press answers, in Find as in Review),
// the four choices, judging typed names and the wrong-try rules are the engine's.

#include "GeoQuiz.h"

#include <QLine>
#include <QPoint>

constexpr int WorldCountries = 100;
// The world map in map units (twips).
constexpr int WorldMapWidth = 9495;
constexpr int WorldMapHeight = 4815;
// The clue items of a country: 1 the marker, 2 flag, 3 capital, 4 region, 5 to 7 the facts,
// 8 the products.
constexpr int WorldClues = 8;
// Half the size of the marker's X: 125 times sin 45 degrees, rounded.
constexpr int MarkerHalf = 88;
// Where the pointer starts: on the top edge of the name label.
constexpr QPoint PointerStart{4680, 4320};

// The layout of wgeo.dat: 100 records of 12 values (5, 5, 2); name and capital required; the
// centre in items 11 and 12, on the world map.
const GeoFileLayout& WorldGeoLayout();

// A quiz over the 100 countries and their 8 clue items.
GeoQuiz World_Quiz();

// The region named by item 6: the number its text starts with, rounded half to even; the
// empty text for 0 and for any number outside 1 to 13.
QString World_Region(const QString& item);

// The flag picture of a record: "flag001.wmf" for record 1 up to "flag100.wmf".
QString World_Flag_File(int record);

// The marker over a centre: the two lines of the X and the pointer from the name label.
struct WorldMarker {
    QLine Cross0;   // Line1(0): from (X - 88, Y + 88) to (X + 88, Y - 88)
    QLine Cross1;   // Line1(1): from (X - 88, Y - 88) to (X + 88, Y + 88)
    QLine Pointer;  // Line2: from PointerStart to (X, Y)
};
WorldMarker World_Marker(int x, int y);
