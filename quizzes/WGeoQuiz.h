#pragma once
// World Geography's own pieces on top of the geography engine (GeoQuiz.h): the layout of
// wgeo.dat, the region names, the flag file names, the marker that shows a country on the
// world map, and the hit test of Find the Country with its tolerance around the country asked.
// The file check, the map's lookup, the four choices, judging typed names and the wrong-try
// rules are the engine's.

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
// A press in the open sea this close to the centre of the country asked counts as that country.
constexpr double FindTolerance = 200;

// The layout of wgeo.dat: 100 records of 12 values (5, 5, 2); name and capital required; the
// centre in items 11 and 12, on the world map.
const GeoFileLayout& WorldGeoLayout();

// A quiz over the 100 countries and their 8 clue items.
GeoQuiz World_Quiz();

// The region named by item 6: the number its text starts with, rounded half to even; the
// empty text for 0 and for any number outside 1 to 13.
QString World_Region(const QString& item);

// The countries of the world not in the quiz (othercountries.txt): typed, each names another
// country, never a misspelling of one in the quiz.
const QStringList& World_Other_Countries();

// The flag picture of a record: "flag001.wmf" for record 1 up to "flag100.wmf".
QString World_Flag_File(int record);

// The marker over a centre: the two lines of the X and the pointer from the name label.
struct WorldMarker {
    QLine Cross0;   // Line1(0): from (X - 88, Y + 88) to (X + 88, Y - 88)
    QLine Cross1;   // Line1(1): from (X - 88, Y - 88) to (X + 88, Y + 88)
    QLine Pointer;  // Line2: from PointerStart to (X, Y)
};
WorldMarker World_Marker(int x, int y);

// What a press at (x, y) answers in Find the Country: what the lookup says (a country, its
// coast, or GeoOtherLand for land of a country not in the quiz); in the open sea the country
// asked when the press lies less than 200 units from its centre, else 0 (nothing).
int World_Pressed(double x, double y, int asked, const GeoFile& data, const GeoLookup& places);
