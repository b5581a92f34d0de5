#include "WGeoQuiz.h"

#include <QStringList>

const GeoFileLayout& WorldGeoLayout() {
    static const GeoFileLayout layout{WorldCountries,
                                      {5, 5, 2},
                                      {1, 2},
                                      {QStringLiteral("name"), QStringLiteral("capital")},
                                      11,
                                      WorldMapWidth,
                                      WorldMapHeight,
                                      {},
                                      6,
                                      13,
                                      QStringLiteral("region")};
    return layout;
}

GeoQuiz World_Quiz() {
    GeoQuiz quiz(WorldCountries, WorldClues);
    quiz.Reveal_From_Fourth = true;
    return quiz;
}

QString World_Region(const QString& item) {
    static const QStringList names{QString(),
                                   QStringLiteral("North America"),
                                   QStringLiteral("Central America"),
                                   QStringLiteral("South America"),
                                   QStringLiteral("Western Europe"),
                                   QStringLiteral("Eastern Europe"),
                                   QStringLiteral("Northern Europe"),
                                   QStringLiteral("Southern Europe"),
                                   QStringLiteral("Western Asia"),
                                   QStringLiteral("South and Central Asia"),
                                   QStringLiteral("East and Southeast Asia"),
                                   QStringLiteral("Oceania"),
                                   QStringLiteral("Northern Africa"),
                                   QStringLiteral("Sub-Saharan Africa")};
    int n = 0;
    if (!Map_Centre(item, &n) || n < 0 || n >= names.size()) return QString();
    return names.at(n);
}

QString World_Flag_File(int record) {
    return QStringLiteral("flag%1.wmf").arg(record, 3, 10, QLatin1Char('0'));
}

WorldMarker World_Marker(int x, int y) {
    constexpr int d = MarkerHalf;
    return {QLine(x - d, y + d, x + d, y - d), QLine(x - d, y - d, x + d, y + d), QLine(PointerStart, QPoint(x, y))};
}
