// The geography content as US Geography and World Geography read it: the states and countries
// files, the maps with their centres, the Alaska and Hawaii insets, and the flags. The files
// are made by tools/geo/make.js and committed; these tests read the committed files.

#include "Files.h"
#include "GeoQuiz.h"
#include "GeoTestSupport.h"
#include "Harness.h"
#include "Picture.h"
#include "Routines.h"

#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <memory>

void Register_Quizzes_Windows();

namespace {

constexpr int kStates = 50;
constexpr int kStateFields = 15;
constexpr int kCountries = 100;
constexpr int kCountryFields = 12;
constexpr int kTwips = 15;  // map units to a pixel
constexpr int kAlaska = 2;
constexpr int kHawaii = 11;

// The regions of the states file, read before " Region".
const QStringList kUsRegions = {
    QStringLiteral("New England"), QStringLiteral("Mid-Atlantic"), QStringLiteral("Southeast"),
    QStringLiteral("Midwest"),     QStringLiteral("Southwest"),    QStringLiteral("Rocky Mountain"),
    QStringLiteral("Pacific")};

// The world regions the window names by number 1 to 13.
const QStringList kWorldRegions = {
    QStringLiteral("North America"),   QStringLiteral("Central America"),        QStringLiteral("South America"),
    QStringLiteral("Western Europe"),  QStringLiteral("Eastern Europe"),         QStringLiteral("Northern Europe"),
    QStringLiteral("Southern Europe"), QStringLiteral("Western Asia"),           QStringLiteral("South and Central Asia"),
    QStringLiteral("East and Southeast Asia"), QStringLiteral("Oceania"),        QStringLiteral("Northern Africa"),
    QStringLiteral("Sub-Saharan Africa")};

// The United Nations subregions each world region is made of (numbered as the regions). The
// second source's "Central Europe" and "Southeast Europe" are finer than the United Nations'
// own scheme, which puts Austria in Western Europe, Czechia, Hungary, Poland, Bulgaria and
// Romania in Eastern Europe, and Croatia, North Macedonia and Serbia in Southern Europe.
const QList<QStringList> kRegionSubregions = {
    {QStringLiteral("North America"), QStringLiteral("Caribbean")},
    {QStringLiteral("Central America")},
    {QStringLiteral("South America")},
    {QStringLiteral("Western Europe"), QStringLiteral("Central Europe")},
    {QStringLiteral("Eastern Europe"), QStringLiteral("Central Europe"), QStringLiteral("Southeast Europe")},
    {QStringLiteral("Northern Europe")},
    {QStringLiteral("Southern Europe"), QStringLiteral("Southeast Europe")},
    {QStringLiteral("Western Asia")},
    {QStringLiteral("Southern Asia"), QStringLiteral("Central Asia")},
    {QStringLiteral("Eastern Asia"), QStringLiteral("South-Eastern Asia")},
    {QStringLiteral("Australia and New Zealand"), QStringLiteral("Melanesia")},
    {QStringLiteral("Northern Africa")},
    {QStringLiteral("Western Africa"), QStringLiteral("Middle Africa"), QStringLiteral("Eastern Africa"),
     QStringLiteral("Southern Africa")}};

struct Subregion {
    const char* country;
    const char* subregion;
};

// Each country's subregion as the npm package world-countries 5.1.0 gives it (a second source,
// apart from the table the generator reads).
const Subregion kUnSubregions[] = {
    {"Algeria", "Northern Africa"}, {"Angola", "Middle Africa"}, {"Argentina", "South America"},
    {"Armenia", "Western Asia"}, {"Australia", "Australia and New Zealand"},
    {"Austria", "Central Europe"}, {"Azerbaijan", "Western Asia"}, {"Bangladesh", "Southern Asia"},
    {"Belarus", "Eastern Europe"}, {"Belgium", "Western Europe"}, {"Bhutan", "Southern Asia"},
    {"Bolivia", "South America"}, {"Brazil", "South America"}, {"Bulgaria", "Southeast Europe"},
    {"Canada", "North America"}, {"Chile", "South America"}, {"China", "Eastern Asia"},
    {"Colombia", "South America"}, {"Costa Rica", "Central America"}, {"Croatia", "Southeast Europe"},
    {"Cuba", "Caribbean"}, {"Czechia", "Central Europe"}, {"Denmark", "Northern Europe"},
    {"DR Congo", "Middle Africa"}, {"Ecuador", "South America"}, {"Egypt", "Northern Africa"},
    {"Ethiopia", "Eastern Africa"}, {"Finland", "Northern Europe"}, {"France", "Western Europe"},
    {"Germany", "Western Europe"}, {"Ghana", "Western Africa"}, {"Greece", "Southern Europe"},
    {"Guatemala", "Central America"}, {"Haiti", "Caribbean"}, {"Honduras", "Central America"},
    {"Hungary", "Central Europe"}, {"Iceland", "Northern Europe"}, {"India", "Southern Asia"},
    {"Indonesia", "South-Eastern Asia"}, {"Iran", "Southern Asia"}, {"Iraq", "Western Asia"},
    {"Ireland", "Northern Europe"}, {"Italy", "Southern Europe"}, {"Jamaica", "Caribbean"},
    {"Japan", "Eastern Asia"}, {"Jordan", "Western Asia"}, {"Kazakhstan", "Central Asia"},
    {"Kenya", "Eastern Africa"}, {"Lebanon", "Western Asia"}, {"Libya", "Northern Africa"},
    {"Madagascar", "Eastern Africa"}, {"Malaysia", "South-Eastern Asia"}, {"Mali", "Western Africa"},
    {"Mexico", "North America"}, {"Mongolia", "Eastern Asia"}, {"Morocco", "Northern Africa"},
    {"Mozambique", "Eastern Africa"}, {"Myanmar", "South-Eastern Asia"}, {"Nepal", "Southern Asia"},
    {"Netherlands", "Western Europe"}, {"New Zealand", "Australia and New Zealand"},
    {"Nicaragua", "Central America"}, {"Nigeria", "Western Africa"}, {"North Korea", "Eastern Asia"},
    {"North Macedonia", "Southeast Europe"}, {"Norway", "Northern Europe"}, {"Oman", "Western Asia"},
    {"Pakistan", "Southern Asia"}, {"Panama", "Central America"}, {"Papua New Guinea", "Melanesia"},
    {"Paraguay", "South America"}, {"Peru", "South America"}, {"Philippines", "South-Eastern Asia"},
    {"Poland", "Central Europe"}, {"Portugal", "Southern Europe"}, {"Qatar", "Western Asia"},
    {"Romania", "Southeast Europe"}, {"Russia", "Eastern Europe"}, {"Saudi Arabia", "Western Asia"},
    {"Serbia", "Southeast Europe"}, {"South Africa", "Southern Africa"}, {"South Korea", "Eastern Asia"},
    {"Spain", "Southern Europe"}, {"Suriname", "South America"}, {"Sweden", "Northern Europe"},
    {"Switzerland", "Western Europe"}, {"Syria", "Western Asia"}, {"Tanzania", "Eastern Africa"},
    {"Thailand", "South-Eastern Asia"}, {"Türkiye", "Western Asia"}, {"Ukraine", "Eastern Europe"},
    {"United Kingdom", "Northern Europe"}, {"United States", "North America"},
    {"Uruguay", "South America"}, {"Uzbekistan", "Central Asia"}, {"Venezuela", "South America"},
    {"Vietnam", "South-Eastern Asia"}, {"Yemen", "Western Asia"}, {"Zambia", "Eastern Africa"},
    {"Zimbabwe", "Eastern Africa"},
};

// Boxes (map units) that lie over the maps: a centre under one could not be pressed.
const QList<QRect> kUsOverlays = {QRect(1680, 0, 3375, 495), QRect(120, 3240, 1455, 975),
                                  QRect(4080, 3720, 1095, 495)};
const QList<QRect> kWorldOverlays = {QRect(3120, 4320, 3375, 375), QRect(120, 3360, 1815, 1335)};

struct Fact {
    const char* name;
    const char* capital;
    int admitted;  // year; 0 for countries
};

// Written out here from the almanac, apart from the tables the generator reads.
const Fact kStateFacts[] = {
    {"Alabama", "Montgomery", 1819},       {"Alaska", "Juneau", 1959},
    {"Arizona", "Phoenix", 1912},          {"Arkansas", "Little Rock", 1836},
    {"California", "Sacramento", 1850},    {"Colorado", "Denver", 1876},
    {"Connecticut", "Hartford", 1788},     {"Delaware", "Dover", 1787},
    {"Florida", "Tallahassee", 1845},      {"Georgia", "Atlanta", 1788},
    {"Hawaii", "Honolulu", 1959},          {"Idaho", "Boise", 1890},
    {"Illinois", "Springfield", 1818},     {"Indiana", "Indianapolis", 1816},
    {"Iowa", "Des Moines", 1846},          {"Kansas", "Topeka", 1861},
    {"Kentucky", "Frankfort", 1792},       {"Louisiana", "Baton Rouge", 1812},
    {"Maine", "Augusta", 1820},            {"Maryland", "Annapolis", 1788},
    {"Massachusetts", "Boston", 1788},     {"Michigan", "Lansing", 1837},
    {"Minnesota", "Saint Paul", 1858},     {"Mississippi", "Jackson", 1817},
    {"Missouri", "Jefferson City", 1821},  {"Montana", "Helena", 1889},
    {"Nebraska", "Lincoln", 1867},         {"Nevada", "Carson City", 1864},
    {"New Hampshire", "Concord", 1788},    {"New Jersey", "Trenton", 1787},
    {"New Mexico", "Santa Fe", 1912},      {"New York", "Albany", 1788},
    {"North Carolina", "Raleigh", 1789},   {"North Dakota", "Bismarck", 1889},
    {"Ohio", "Columbus", 1803},            {"Oklahoma", "Oklahoma City", 1907},
    {"Oregon", "Salem", 1859},             {"Pennsylvania", "Harrisburg", 1787},
    {"Rhode Island", "Providence", 1790},  {"South Carolina", "Columbia", 1788},
    {"South Dakota", "Pierre", 1889},      {"Tennessee", "Nashville", 1796},
    {"Texas", "Austin", 1845},             {"Utah", "Salt Lake City", 1896},
    {"Vermont", "Montpelier", 1791},       {"Virginia", "Richmond", 1788},
    {"Washington", "Olympia", 1889},       {"West Virginia", "Charleston", 1863},
    {"Wisconsin", "Madison", 1848},        {"Wyoming", "Cheyenne", 1890},
};

const Fact kCountryFacts[] = {
    {"Algeria", "Algiers", 0},          {"Angola", "Luanda", 0},
    {"Argentina", "Buenos Aires", 0},   {"Armenia", "Yerevan", 0},
    {"Australia", "Canberra", 0},       {"Austria", "Vienna", 0},
    {"Azerbaijan", "Baku", 0},          {"Bangladesh", "Dhaka", 0},
    {"Belarus", "Minsk", 0},            {"Belgium", "Brussels", 0},
    {"Bhutan", "Thimphu", 0},           {"Bolivia", "Sucre", 0},
    {"Brazil", "Brasília", 0},          {"Bulgaria", "Sofia", 0},
    {"Canada", "Ottawa", 0},            {"Chile", "Santiago", 0},
    {"China", "Beijing", 0},            {"Colombia", "Bogotá", 0},
    {"Costa Rica", "San José", 0},      {"Croatia", "Zagreb", 0},
    {"Cuba", "Havana", 0},              {"Czechia", "Prague", 0},
    {"Denmark", "Copenhagen", 0},       {"DR Congo", "Kinshasa", 0},
    {"Ecuador", "Quito", 0},            {"Egypt", "Cairo", 0},
    {"Ethiopia", "Addis Ababa", 0},     {"Finland", "Helsinki", 0},
    {"France", "Paris", 0},             {"Germany", "Berlin", 0},
    {"Ghana", "Accra", 0},              {"Greece", "Athens", 0},
    {"Guatemala", "Guatemala City", 0}, {"Haiti", "Port-au-Prince", 0},
    {"Honduras", "Tegucigalpa", 0},     {"Hungary", "Budapest", 0},
    {"Iceland", "Reykjavík", 0},        {"India", "New Delhi", 0},
    {"Indonesia", "Jakarta", 0},        {"Iran", "Tehran", 0},
    {"Iraq", "Baghdad", 0},             {"Ireland", "Dublin", 0},
    {"Italy", "Rome", 0},               {"Jamaica", "Kingston", 0},
    {"Japan", "Tokyo", 0},              {"Jordan", "Amman", 0},
    {"Kazakhstan", "Astana", 0},        {"Kenya", "Nairobi", 0},
    {"Lebanon", "Beirut", 0},           {"Libya", "Tripoli", 0},
    {"Madagascar", "Antananarivo", 0},  {"Malaysia", "Kuala Lumpur", 0},
    {"Mali", "Bamako", 0},              {"Mexico", "Mexico City", 0},
    {"Mongolia", "Ulaanbaatar", 0},     {"Morocco", "Rabat", 0},
    {"Mozambique", "Maputo", 0},        {"Myanmar", "Naypyidaw", 0},
    {"Nepal", "Kathmandu", 0},          {"Netherlands", "Amsterdam", 0},
    {"New Zealand", "Wellington", 0},   {"Nicaragua", "Managua", 0},
    {"Nigeria", "Abuja", 0},            {"North Korea", "Pyongyang", 0},
    {"North Macedonia", "Skopje", 0},   {"Norway", "Oslo", 0},
    {"Oman", "Muscat", 0},              {"Pakistan", "Islamabad", 0},
    {"Panama", "Panama City", 0},       {"Papua New Guinea", "Port Moresby", 0},
    {"Paraguay", "Asunción", 0},        {"Peru", "Lima", 0},
    {"Philippines", "Manila", 0},       {"Poland", "Warsaw", 0},
    {"Portugal", "Lisbon", 0},          {"Qatar", "Doha", 0},
    {"Romania", "Bucharest", 0},
    {"Russia", "Moscow", 0},            {"Saudi Arabia", "Riyadh", 0},
    {"Serbia", "Belgrade", 0},          {"South Africa", "Pretoria", 0},
    {"South Korea", "Seoul", 0},        {"Spain", "Madrid", 0},
    {"Suriname", "Paramaribo", 0},      {"Sweden", "Stockholm", 0},
    {"Switzerland", "Bern", 0},         {"Syria", "Damascus", 0},
    {"Tanzania", "Dodoma", 0},          {"Thailand", "Bangkok", 0},
    {"Türkiye", "Ankara", 0},           {"Ukraine", "Kyiv", 0},
    {"United Kingdom", "London", 0},    {"United States", "Washington, DC", 0},
    {"Uruguay", "Montevideo", 0},
    {"Uzbekistan", "Tashkent", 0},      {"Venezuela", "Caracas", 0},
    {"Vietnam", "Hanoi", 0},            {"Yemen", "Sana'a", 0},
    {"Zambia", "Lusaka", 0},            {"Zimbabwe", "Harare", 0},
};

// The other capital of a country that has two; it must never be offered as a wrong answer.
const QSet<QString> kSecondCapitals = {QStringLiteral("La Paz"), QStringLiteral("Putrajaya"),
                                       QStringLiteral("The Hague"), QStringLiteral("Cape Town"),
                                       QStringLiteral("Bloemfontein")};

// A coarse picture of a flag: the mean colour of each cell of an 8 x 4 grid.
using Grid = std::array<QRgb, 32>;

Grid gridOf(const QImage& picture) {
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    Grid grid{};
    for (int gy = 0; gy < 4; ++gy) {
        for (int gx = 0; gx < 8; ++gx) {
            const int x0 = gx * image.width() / 8, x1 = (gx + 1) * image.width() / 8;
            const int y0 = gy * image.height() / 4, y1 = (gy + 1) * image.height() / 4;
            qint64 r = 0, g = 0, b = 0, n = 0;
            for (int y = y0; y < y1; ++y) {
                for (int x = x0; x < x1; ++x) {
                    const QRgb p = image.pixel(x, y);
                    r += qRed(p);
                    g += qGreen(p);
                    b += qBlue(p);
                    ++n;
                }
            }
            grid[gy * 8 + gx] = qRgb(int(r / n), int(g / n), int(b / n));
        }
    }
    return grid;
}

// Mean difference of two grids, per colour channel (0 the same, 255 opposite).
double gridDistance(const Grid& a, const Grid& b) {
    double sum = 0;
    for (size_t i = 0; i < a.size(); ++i)
        sum += std::abs(qRed(a[i]) - qRed(b[i])) + std::abs(qGreen(a[i]) - qGreen(b[i])) +
               std::abs(qBlue(a[i]) - qBlue(b[i]));
    return sum / (a.size() * 3);
}

// The retired flags of Mississippi (until 2020), Minnesota and Utah (until 2024), as the old
// state flag drawings show them at the flag's size.
const Grid kRetiredMississippi = {
    0x754570, 0xA32B51, 0x7D416B, 0x514474, 0x002868, 0x002868, 0x002868, 0x002868,
    0xB02147, 0x514A7A, 0x7B436D, 0xBB6D88, 0xA9B6CC, 0xA9B6CC, 0xA9B6CC, 0xA9B6CC,
    0x89436B, 0xC22043, 0xA83358, 0xB87D97, 0xEAAEBB, 0xEAAEBB, 0xEAAEBB, 0xEAAEBB,
    0xBF0A30, 0xBF0A30, 0xBF0A30, 0xBF0A30, 0xBF0A30, 0xBF0A30, 0xBF0A30, 0xBF0A30};
const Grid kRetiredMinnesota = {
    0x3D68C9, 0x3D68C9, 0x3D68C9, 0x6883C1, 0x6982BF, 0x3D68C9, 0x3D68C9, 0x3D68C9,
    0x3D68C9, 0x3D68C9, 0x99A1BD, 0xBC9F8F, 0xBB9B95, 0x9DA3BC, 0x3D68C9, 0x3D68C9,
    0x3D68C9, 0x3D68C9, 0x9AA6C5, 0xC89D98, 0xBC968E, 0x9EA9C5, 0x3D68C9, 0x3D68C9,
    0x3D68C9, 0x3D68C9, 0x3D68C9, 0x697EBC, 0x6A7FBD, 0x3E68C8, 0x3D68C9, 0x3D68C9};
const Grid kRetiredUtah = {
    0x002868, 0x002868, 0x0B2E64, 0x1A3259, 0x1A3258, 0x0C2E64, 0x002868, 0x002868,
    0x002868, 0x022967, 0x293C59, 0x807A77, 0x7A6E65, 0x2B3C58, 0x032A67, 0x002868,
    0x002868, 0x022967, 0x313A5D, 0x8B8985, 0x878682, 0x2E385C, 0x032A67, 0x002868,
    0x002868, 0x002868, 0x0C2E64, 0x203D68, 0x233F6A, 0x0C2F64, 0x002868, 0x002868};

bool isYellow(QRgb p) { return qRed(p) > 220 && qGreen(p) > 220 && qBlue(p) < 60; }
bool isStateBlue(QRgb p) { return qRed(p) < 30 && qGreen(p) < 30 && qBlue(p) > 100 && qBlue(p) < 160; }
bool isOcean(QRgb p) { return qRed(p) < 30 && qGreen(p) < 30 && qBlue(p) > 100; }

QString withoutAccents(const QString& text) {
    QString plain;
    for (const QChar c : text.normalized(QString::NormalizationForm_D))
        if (c.category() != QChar::Mark_NonSpacing) plain += c;
    return plain;
}

// An admission date as the clue shows it: "Dec. 7, 1787", "June 1, 1792".
QDate admissionDate(const QString& text) {
    static const QStringList months = {
        QStringLiteral("Jan."),  QStringLiteral("Feb."), QStringLiteral("March"), QStringLiteral("April"),
        QStringLiteral("May"),   QStringLiteral("June"), QStringLiteral("July"),  QStringLiteral("Aug."),
        QStringLiteral("Sept."), QStringLiteral("Oct."), QStringLiteral("Nov."),  QStringLiteral("Dec.")};
    static const QRegularExpression form(QStringLiteral("^(\\S+) (\\d{1,2}), (\\d{4})$"));
    const QRegularExpressionMatch m = form.match(text);
    if (!m.hasMatch() || !months.contains(m.captured(1))) return {};
    return QDate(m.captured(3).toInt(), int(months.indexOf(m.captured(1))) + 1, m.captured(2).toInt());
}

// The centre stored from a map field: a whole number that fits the window's 16-bit Integer.
bool centreValue(const QString& text, int* value) {
    static const QRegularExpression whole(QStringLiteral("^-?\\d+$"));
    if (!whole.match(text).hasMatch()) return false;
    bool ok = false;
    *value = text.toInt(&ok);
    return ok && *value >= -32768 && *value <= 32767;
}

// The rows of one of the generator's tables (tools/geo), each a map from column to value.
QList<QMap<QString, QString>> generatorTable(const QString& name) {
    QFile file(QStringLiteral(LUMBREL_SOURCE_DIR "/tools/geo/") + name);
    if (!file.open(QIODevice::ReadOnly)) return {};
    static const QRegularExpression field(QStringLiteral("(\"[^\"]*\"|[^,]*)(,|$)"));
    QStringList header;
    QList<QMap<QString, QString>> rows;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) continue;
        QStringList fields;
        for (auto m = field.globalMatch(line); m.hasNext();) {
            const QRegularExpressionMatch match = m.next();
            if (match.capturedLength(0) == 0) break;
            fields << match.captured(1).remove(QLatin1Char('"'));
        }
        if (header.isEmpty()) {
            header = fields;
            continue;
        }
        QMap<QString, QString> row;
        for (int k = 0; k < header.size() && k < fields.size(); ++k) row[header[k]] = fields[k];
        rows << row;
    }
    return rows;
}

// Width over height from "hoist:fly".
double flyOverHoist(const QString& ratio) {
    const QStringList parts = ratio.split(QLatin1Char(':'));
    return parts.size() == 2 ? parts[1].toDouble() / parts[0].toDouble() : 0;
}

bool isClear(const QImage& image, QPoint at) { return qAlpha(image.pixel(at)) == 0; }

}  // namespace

Q_DECLARE_METATYPE(Grid)

class TestGeoData : public QObject {
    Q_OBJECT

    std::unique_ptr<Harness> harness_;
    // Field j of record i at [i - 1][j - 1], as the windows read them.
    QList<QStringList> states_;
    QList<QStringList> countries_;
    GeoLookup usPlaces_;
    GeoLookup worldPlaces_;

    QList<QStringList> readRecords(const QString& name, int records, int fields, bool* exact) {
        plat::SeqReader reader(harness_->file(name), QFileInfo(harness_->file(name)).size());
        QList<QStringList> result;
        for (int i = 0; i < records; ++i) {
            QStringList record;
            for (int j = 0; j < fields; ++j) record << reader.readString();
            result << record;
        }
        *exact = reader.eof();
        return result;
    }

    QPoint stateCentre(int i) const {
        return {states_[i - 1][13].toInt(), states_[i - 1][14].toInt()};
    }
    QPoint countryCentre(int i) const {
        return {countries_[i - 1][10].toInt(), countries_[i - 1][11].toInt()};
    }
    // The lookup picture of the world map or the US map, as the window reads it.
    const GeoLookup& lookup(bool world) {
        GeoLookup& places = world ? worldPlaces_ : usPlaces_;
        if (places.Places.isNull()) {
            places = world ? loadGeoLookup(harness_->file(QStringLiteral("wplaces.png")), 9495, 4815, kCountries)
                           : loadGeoLookup(harness_->file(QStringLiteral("usplaces.png")), 6615, 4335, kStates);
        }
        return places;
    }

private slots:
    void initTestCase() {
        Register_Quizzes_Windows();
        harness_ = std::make_unique<Harness>();
        bool exact = false;
        states_ = readRecords(QStringLiteral("usgeo.dat"), kStates, kStateFields, &exact);
        QVERIFY2(exact, "usgeo.dat holds more than 50 records");
        countries_ = readRecords(QStringLiteral("wgeo.dat"), kCountries, kCountryFields, &exact);
        QVERIFY2(exact, "wgeo.dat holds more than 100 records");
    }
    void cleanupTestCase() { harness_.reset(); }

    // Every value is there and every centre is a whole number the window can store.
    void recordsAreComplete_data() {
        QTest::addColumn<bool>("world");
        QTest::newRow("usgeo.dat") << false;
        QTest::newRow("wgeo.dat") << true;
    }
    void recordsAreComplete() {
        QFETCH(bool, world);
        const QList<QStringList>& records = world ? countries_ : states_;
        const int xField = world ? 10 : 13;
        for (int i = 0; i < records.size(); ++i) {
            for (int j = 0; j < records[i].size(); ++j)
                QVERIFY2(!records[i][j].trimmed().isEmpty(), qPrintable(QStringLiteral("record %1 field %2").arg(i + 1).arg(j + 1)));
            int value = 0;
            QVERIFY2(centreValue(records[i][xField], &value), qPrintable(records[i][1]));
            QVERIFY2(centreValue(records[i][xField + 1], &value), qPrintable(records[i][1]));
        }
    }

    // One record is four or three lines of quoted values, each line ended by CR LF.
    void linesAreQuotedValuesEndedByCrLf_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("lines");
        QTest::newRow("usgeo.dat") << QStringLiteral("usgeo.dat") << kStates * 4;
        QTest::newRow("wgeo.dat") << QStringLiteral("wgeo.dat") << kCountries * 3;
    }
    void linesAreQuotedValuesEndedByCrLf() {
        QFETCH(QString, file);
        QFETCH(int, lines);
        const QByteArray bytes = harness_->readFile(file);
        QVERIFY(bytes.endsWith("\r\n"));
        const QList<QByteArray> text = bytes.chopped(1).split('\n');
        QCOMPARE(text.size(), lines);
        static const QRegularExpression quoted(QStringLiteral("^\"[^\"]+\"(,\"[^\"]+\")*\\r$"));
        for (const QByteArray& line : text)
            QVERIFY2(quoted.match(plat::fromWin1252(line)).hasMatch(), line.constData());
    }

    void statesAgreeWithTheAlmanac() {
        QCOMPARE(std::size(kStateFacts), size_t(kStates));
        for (int i = 1; i <= kStates; ++i) {
            const QStringList& s = states_[i - 1];
            const Fact& fact = kStateFacts[i - 1];
            QCOMPARE(s[1], QString::fromUtf8(fact.name));
            QCOMPARE(s[2], QString::fromUtf8(fact.capital));
            QVERIFY2(s[7].endsWith(QString::number(fact.admitted)), qPrintable(s[1] + ": " + s[7]));
            QVERIFY2(kUsRegions.contains(s[6]), qPrintable(s[1] + ": " + s[6]));
        }
        QCOMPARE(states_[kAlaska - 1][0], QStringLiteral("AK"));
        QCOMPARE(states_[kHawaii - 1][0], QStringLiteral("HI"));
    }

    // The admission orders are 1 to 50, each once, and the dates never go back along them.
    void admissionOrderFollowsTheDates() {
        QList<QDate> byOrder(kStates + 1);
        for (const QStringList& s : states_) {
            bool ok = false;
            const int order = s[9].toInt(&ok);
            QVERIFY2(ok && order >= 1 && order <= kStates, qPrintable(s[1]));
            QVERIFY2(!byOrder[order].isValid(), qPrintable(QStringLiteral("order %1 twice").arg(order)));
            byOrder[order] = admissionDate(s[7]);
            QVERIFY2(byOrder[order].isValid(), qPrintable(s[1] + ": " + s[7]));
        }
        for (int order = 2; order <= kStates; ++order)
            QVERIFY2(byOrder[order - 1] <= byOrder[order], qPrintable(QStringLiteral("order %1").arg(order)));
    }

    void countriesAgreeWithTheAlmanac() {
        QCOMPARE(std::size(kCountryFacts), size_t(kCountries));
        for (int i = 1; i <= kCountries; ++i) {
            const QStringList& c = countries_[i - 1];
            QCOMPARE(c[0], QString::fromUtf8(kCountryFacts[i - 1].name));
            QCOMPARE(c[1], QString::fromUtf8(kCountryFacts[i - 1].capital));
            bool ok = false;
            const int region = c[5].toInt(&ok);
            QVERIFY2(ok && region >= 1 && region <= 13, qPrintable(c[0]));
            for (int k = 2; k <= 4; ++k) QVERIFY2(!kSecondCapitals.contains(c[k]), qPrintable(c[0] + ": " + c[k]));
        }
    }

    // Every country lies in the region the clue and the Find hint name, by the United Nations
    // subregion the second source gives it.
    void regionsHoldTheirCountries() {
        QCOMPARE(std::size(kUnSubregions), size_t(kCountries));
        for (int i = 1; i <= kCountries; ++i) {
            const QStringList& c = countries_[i - 1];
            QCOMPARE(c[0], QString::fromUtf8(kUnSubregions[i - 1].country));
            const QString subregion = QString::fromUtf8(kUnSubregions[i - 1].subregion);
            const QStringList& held = kRegionSubregions.at(c[5].toInt() - 1);
            QVERIFY2(held.contains(subregion),
                     qPrintable(c[0] + " in " + kWorldRegions.at(c[5].toInt() - 1) + ", but " + subregion));
        }
    }

    // A typed answer is judged by its Soundex code, so names that share a code cannot be told
    // apart, and a wrong capital that sounds like the right one would be taken for it.
    void soundexTellsAnswersApart_data() {
        QTest::addColumn<bool>("world");
        QTest::newRow("states") << false;
        QTest::newRow("countries") << true;
    }
    void soundexTellsAnswersApart() {
        QFETCH(bool, world);
        const QList<QStringList>& records = world ? countries_ : states_;
        const int nameField = world ? 0 : 1;
        QHash<QString, QString> byCode;
        for (const QStringList& r : records) {
            const QString name = r[nameField];
            const QString code = Soundex_Code(name);
            QVERIFY2(!byCode.contains(code), qPrintable(name + " and " + byCode.value(code) + " share " + code));
            byCode.insert(code, name);
            QCOMPARE(Soundex_Code(withoutAccents(name)), code);

            const QString capital = r[nameField + 1];
            QCOMPARE(Soundex_Code(withoutAccents(capital)), Soundex_Code(capital));
            QSet<QString> wrong;
            for (int k = nameField + 2; k <= nameField + 4; ++k) {
                const QString w = r[k];
                wrong.insert(w);
                QVERIFY2(w != capital, qPrintable(name + ": " + w));
                QVERIFY2(Soundex_Code(w) != Soundex_Code(capital), qPrintable(name + ": " + w + " sounds like " + capital));
                QCOMPARE(Soundex_Code(withoutAccents(w)), Soundex_Code(w));
            }
            QVERIFY2(wrong.size() == 3, qPrintable(name + ": wrong capitals repeat"));
        }
    }

    // Every picture the windows name is there, at the size they show it.
    void picturesAreThere_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("size");
        for (const QStringList& s : states_) {
            if (s[0] != QStringLiteral("AK") && s[0] != QStringLiteral("HI"))
                QTest::newRow(qPrintable(s[0] + "map")) << s[0] + QStringLiteral("map.wmf") << QSize();
            QTest::newRow(qPrintable(s[0] + "flag")) << s[0] + QStringLiteral("flag.wmf") << QSize();
        }
        for (int i = 1; i <= kCountries; ++i) {
            const QString name = QStringLiteral("flag%1.wmf").arg(i, 3, 10, QLatin1Char('0'));
            QTest::newRow(qPrintable(name)) << name << QSize();
        }
        QTest::newRow("akblue") << QStringLiteral("akblue.bmp") << QSize(129, 89);
        QTest::newRow("akyellow") << QStringLiteral("akyellow.bmp") << QSize(129, 89);
        QTest::newRow("hiblue") << QStringLiteral("hiblue.bmp") << QSize(129, 97);
        QTest::newRow("hiyellow") << QStringLiteral("hiyellow.bmp") << QSize(129, 97);
    }
    void picturesAreThere() {
        QFETCH(QString, name);
        QFETCH(QSize, size);
        const QImage picture = plat::LoadPicture(harness_->file(name));
        QVERIFY(!picture.isNull());
        if (size.isValid()) QCOMPARE(picture.size(), size);
    }

    void insetsLightUp_data() {
        QTest::addColumn<QString>("state");
        QTest::newRow("Alaska") << QStringLiteral("ak");
        QTest::newRow("Hawaii") << QStringLiteral("hi");
    }
    void insetsLightUp() {
        QFETCH(QString, state);
        auto yellowShare = [&](const QString& file) {
            const QImage image = plat::LoadPicture(harness_->file(file));
            int yellow = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x) yellow += isYellow(image.pixel(x, y));
            return double(yellow) / (image.width() * image.height());
        };
        QCOMPARE(yellowShare(state + QStringLiteral("blue.bmp")), 0.0);
        QVERIFY(yellowShare(state + QStringLiteral("yellow.bmp")) > 0.03);
    }

    // A press at a state's centre finds that state: its map shows it yellow there, the plain
    // map blue, and nothing lies over the spot.
    void stateCentresLieInTheirStates() {
        const QSize mapSize(6615 / kTwips, 4335 / kTwips);
        const QImage plain = plat::LoadResourcePicture(QStringLiteral("usa.svg"), mapSize);
        QCOMPARE(plain.size(), mapSize);
        QSet<QPair<int, int>> seen;
        for (int i = 1; i <= kStates; ++i) {
            const QPoint c = stateCentre(i);
            QVERIFY2(!seen.contains({c.x(), c.y()}), qPrintable(states_[i - 1][1]));
            seen.insert({c.x(), c.y()});
            if (i == kAlaska || i == kHawaii) continue;
            const QString name = states_[i - 1][1];
            const QPoint px(c.x() / kTwips, c.y() / kTwips);
            QVERIFY2(QRect(QPoint(), mapSize).contains(px), qPrintable(name));
            for (const QRect& box : kUsOverlays) QVERIFY2(!box.contains(c), qPrintable(name));
            const QImage lit = plat::LoadPicture(harness_->file(states_[i - 1][0] + QStringLiteral("map.wmf")), mapSize);
            QVERIFY2(isYellow(lit.pixel(px)), qPrintable(name));
            QVERIFY2(isStateBlue(plain.pixel(px)), qPrintable(name));
        }
        // Alaska and Hawaii lie far outside the map, so that only their insets pick them.
        QCOMPARE(stateCentre(kAlaska), QPoint(-3000, -3000));
        QCOMPARE(stateCentre(kHawaii), QPoint(-3000, 3000));
    }

    // The marker's X (88 units each way) stays on the map, the centre is on land, and no
    // overlay hides it.
    // A press inside a place's outline is that place: every centre lies in its own region of
    // the map's lookup picture (Alaska and Hawaii are pressed on their insets).
    void centresLieInTheirLookupRegions_data() {
        QTest::addColumn<QString>("lookup");
        QTest::addColumn<QSize>("mapSize");
        QTest::addColumn<bool>("world");
        QTest::newRow("US") << QStringLiteral("usplaces.png") << QSize(6615, 4335) << false;
        QTest::newRow("World") << QStringLiteral("wplaces.png") << QSize(9495, 4815) << true;
    }
    void centresLieInTheirLookupRegions() {
        QFETCH(QString, lookup);
        QFETCH(QSize, mapSize);
        QFETCH(bool, world);
        const int records = world ? kCountries : kStates;
        const GeoLookup places = loadGeoLookup(harness_->file(lookup), mapSize.width(), mapSize.height(), records);
        QSet<int> seen;
        for (int i = 1; i <= records; ++i) {
            if (!world && (i == kAlaska || i == kHawaii)) continue;
            const QPoint c = world ? countryCentre(i) : stateCentre(i);
            const QString name = world ? countries_[i - 1][0] : states_[i - 1][1];
            // The pixel holding the centre, and the one a press rounded to whole pixels reaches.
            QVERIFY2(places.Place_At(c.x(), c.y()) == i, qPrintable(name));
            const QPoint pixel(qRound(c.x() / double(LookupUnits)), qRound(c.y() / double(LookupUnits)));
            QVERIFY2(places.Places.constScanLine(pixel.y())[pixel.x()] == i, qPrintable(name));
            seen.insert(i);
        }
        // Every value of the picture is a place of the quiz, land of no place (on the world map
        // only: the US map draws no land but the states) or nothing.
        for (int y = 0; y < places.Places.height(); ++y) {
            for (int x = 0; x < places.Places.width(); ++x) {
                const int value = places.Places.constScanLine(y)[x];
                QVERIFY(value == 0 || seen.contains(value) || (world && value == GeoOtherLand));
            }
        }
    }

    // What a press answers on each map: land of a country outside the quiz is no place of the
    // quiz (never the quiz country next to it), the sea a few pixels off a coast is the place of
    // that coast, and the open sea is nothing.
    void pressesAnswerWhatTheMapShows_data() {
        QTest::addColumn<bool>("world");
        QTest::addColumn<QPointF>("at");      // map units
        QTest::addColumn<QString>("answer");  // a place's name, "other land", or "" for nothing
        const QString other = QStringLiteral("other land");
        const struct {
            const char* land;
            double lon;
            double lat;
        } others[] = {{"Niger, not Nigeria", 9, 17},
                      {"Greenland, not Iceland", -42, 72},
                      {"Sri Lanka, not India", 80.7, 7.6},
                      {"Slovenia, not Croatia", 14.8, 46.1},
                      {"Bosnia and Herzegovina, not Serbia", 17.8, 44.2},
                      {"Sudan, not Egypt", 30, 15},
                      {"Côte d'Ivoire, not Ghana", -5.5, 7.5},
                      {"Afghanistan, not Pakistan", 66, 33.9},
                      {"Guyana, not Suriname", -59, 5},
                      {"Uganda, not Kenya", 32.5, 1.5},
                      {"Malawi, not Mozambique", 34, -13},
                      {"the United Arab Emirates, not Qatar", 54, 24},
                      {"the Dominican Republic, not Haiti", -70.5, 19},
                      {"Slovakia, not Hungary", 19.5, 48.7}};
        for (const auto& land : others)
            QTest::addRow("World, %s", land.land) << true << geotest::worldPoint(land.lon, land.lat) << other;
        using geotest::pixelMiddle;
        QTest::newRow("World, 1 pixel off China's coast") << true << pixelMiddle({531, 122}) << "China";
        QTest::newRow("World, 6 pixels off China's coast") << true << pixelMiddle({536, 122}) << "";
        QTest::newRow("World, 1 pixel off Chile's coast") << true << pixelMiddle({190, 257}) << "Chile";
        QTest::newRow("World, 6 pixels off Chile's coast") << true << pixelMiddle({185, 257}) << "";
        QTest::newRow("World, 1 pixel off Norway's coast") << true << pixelMiddle({325, 49}) << "Norway";
        QTest::newRow("World, 3 pixels west of Jamaica") << true << pixelMiddle({176, 148}) << "Jamaica";
        QTest::newRow("World, 60 pixels west of Iceland") << true << pixelMiddle({217, 42}) << "";
        QTest::newRow("World, the open North Sea") << true << pixelMiddle({322, 66}) << "";
        QTest::newRow("US, 1 pixel off Virginia's coast") << false << pixelMiddle({387, 152}) << "Virginia";
        QTest::newRow("US, 5 pixels off Virginia's coast") << false << pixelMiddle({391, 152}) << "";
        QTest::newRow("US, 1 pixel off Delaware's coast") << false << pixelMiddle({389, 139}) << "Delaware";
        QTest::newRow("US, 40 pixels off Delaware's coast") << false << pixelMiddle({428, 139}) << "";
        QTest::newRow("US, the Gulf just off Louisiana") << false << QPointF(4250, 3650) << "Louisiana";
    }
    void pressesAnswerWhatTheMapShows() {
        QFETCH(bool, world);
        QFETCH(QPointF, at);
        QFETCH(QString, answer);
        const GeoLookup& places = lookup(world);
        const int value = places.Place_At(at.x(), at.y());
        const QString said = value == 0              ? QString()
                             : value == GeoOtherLand ? QStringLiteral("other land")
                             : world                 ? countries_[value - 1][0]
                                                     : states_[value - 1][1];
        QCOMPARE(said, answer);
    }

    // Against the plain map as the window shows it: every pixel that shows land, and no more
    // than the pixels within 4 of a coast (5 with the pixels' corners), answer something.
    void pressesAnswerOnlyNearLand_data() {
        QTest::addColumn<bool>("world");
        QTest::newRow("US") << false;
        QTest::newRow("World") << true;
    }
    void pressesAnswerOnlyNearLand() {
        QFETCH(bool, world);
        const GeoLookup& places = lookup(world);
        const QSize size = places.Places.size();
        const QImage map =
            plat::LoadResourcePicture(world ? QStringLiteral("world.svg") : QStringLiteral("usa.svg"), size);
        QCOMPARE(map.size(), size);
        // The map's own colours: the world's land on its ocean, the states' blue on a clear
        // picture (the box's colour is the US map's sea). Land is any pixel the land touches.
        const QRgb landColour = world ? qRgb(0x3C, 0xA0, 0x3C) : qRgb(0, 0, 0x80);
        auto isLand = [&](int x, int y) {
            const QRgb p = map.pixel(x, y);
            return world ? p != qRgb(0, 0, 0x80) : qAlpha(p) > 0;
        };
        constexpr int reach = 5;
        auto nearLand = [&](int x, int y) {
            for (int dy = -reach; dy <= reach; ++dy) {
                for (int dx = -reach; dx <= reach; ++dx) {
                    const QPoint p(x + dx, y + dy);
                    if (dx * dx + dy * dy <= reach * reach && QRect(QPoint(), size).contains(p) && isLand(p.x(), p.y()))
                        return true;
                }
            }
            return false;
        };
        for (int y = 0; y < size.height(); ++y) {
            for (int x = 0; x < size.width(); ++x) {
                const int value = places.Places.constScanLine(y)[x];
                if (map.pixel(x, y) == landColour && value == 0)
                    QFAIL(qPrintable(QStringLiteral("land at pixel %1, %2 answers nothing").arg(x).arg(y)));
                if (value != 0 && !nearLand(x, y))
                    QFAIL(qPrintable(QStringLiteral("the sea at pixel %1, %2 answers %3").arg(x).arg(y).arg(value)));
            }
        }
    }

    void countryCentresLieOnLand() {
        const QSize mapSize(9495 / kTwips, 4815 / kTwips);
        const QImage world = plat::LoadResourcePicture(QStringLiteral("world.svg"), mapSize);
        QCOMPARE(world.size(), mapSize);
        QSet<QPair<int, int>> seen;
        for (int i = 1; i <= kCountries; ++i) {
            const QString name = countries_[i - 1][0];
            const QPoint c = countryCentre(i);
            QVERIFY2(!seen.contains({c.x(), c.y()}), qPrintable(name));
            seen.insert({c.x(), c.y()});
            QVERIFY2(c.x() >= 88 && c.y() >= 88 && c.x() <= 9495 - 88 && c.y() <= 4815 - 88, qPrintable(name));
            for (const QRect& box : kWorldOverlays) QVERIFY2(!box.contains(c), qPrintable(name));
            QVERIFY2(!isOcean(world.pixel(c.x() / kTwips, c.y() / kTwips)), qPrintable(name));
        }
    }

    // Every text fits the label that shows it, in the label's font, on one line.
    void textsFitTheirLabels_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("points");
        QTest::addColumn<int>("widthTwips");
        // US Geography: the name label and the answers as in World Geography; the clue labels
        // in Arial 12.
        for (const QStringList& s : states_) {
            auto add = [&](const QString& what, const QString& text, double points, int width) {
                QTest::addRow("%s %s", qPrintable(s[0]), qPrintable(what)) << text << points << width;
            };
            add("name", s[1], 15.75, 3375);
            add("name choice", s[1], 11.25, 2055);
            add("name in capital label", s[1], 12, 3135);
            add("capital", QStringLiteral("Capital-") + s[2], 12, 3135);
            for (int k = 2; k <= 5; ++k) add("capital choice", s[k], 11.25, 2055);
            add("region", s[6] + QStringLiteral(" Region"), 12, 3135);
            add("admitted", QStringLiteral("Admitted-") + s[7], 12, 3135);
            add("nickname", s[8], 12, 3135);
            for (int k = 10; k <= 12; ++k) add("fact", s[k], 12, 3495);
        }
        // World Geography, in the fonts its window gives these labels.
        for (const QStringList& c : countries_) {
            auto add = [&](const QString& what, const QString& text, double points, int width) {
                QTest::addRow("%s %s", qPrintable(c[0]), qPrintable(what)) << text << points << width;
            };
            add("name", c[0], 15.75, 3375);
            add("name choice", c[0], 11.25, 2175);
            add("name in flag mode", c[0], 16, 3255);
            add("capital", QStringLiteral("Capital-") + c[1], 14.25, 3255);
            for (int k = 1; k <= 4; ++k) add("capital choice", c[k], 11.25, 2175);
            for (int k = 6; k <= 8; ++k) add("fact", c[k], 14.25, 4095);
            add("products", c[9], 14.25, 3255);
        }
        for (const QString& region : kWorldRegions)
            QTest::addRow("region %s", qPrintable(region)) << region << 14.25 << 3255;
    }
    void textsFitTheirLabels() {
        QFETCH(QString, text);
        QFETCH(double, points);
        QFETCH(int, widthTwips);
        QFont font(QStringLiteral("Arial"));
        font.setPointSizeF(points);
        const int room = widthTwips / kTwips - 4;  // a little air at each end
        const int width = QFontMetrics(font).horizontalAdvance(text);
        QVERIFY2(width <= room, qPrintable(QStringLiteral("%1: %2 px of %3").arg(text).arg(width).arg(room)));
    }

    // Every flag is drawn at the proportions of the generator's table, as large as the box at
    // twice the largest size the windows show it allows. A rectangle fills its picture to the
    // corners (at least half opaque there, so the windows' outline frames it); Nepal's pennants and Ohio's swallowtail
    // are clear outside their shape.
    void flagsHaveTheirOwnProportions_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<double>("ratio");
        QTest::addColumn<QSize>("box");
        QTest::addColumn<QString>("shape");
        const auto states = generatorTable(QStringLiteral("states.csv"));
        const auto countries = generatorTable(QStringLiteral("countries.csv"));
        QCOMPARE(states.size(), kStates);
        QCOMPARE(countries.size(), kCountries);
        for (const auto& s : states)
            QTest::newRow(qPrintable(s[QStringLiteral("name")]))
                << s[QStringLiteral("abbr")] + QStringLiteral("flag.wmf") << flyOverHoist(s[QStringLiteral("flag")])
                << QSize(434, 306)
                << (s[QStringLiteral("abbr")] == QStringLiteral("OH") ? QStringLiteral("swallowtail") : QStringLiteral("rectangle"));
        for (int i = 0; i < kCountries; ++i) {
            const auto& c = countries[i];
            QTest::newRow(qPrintable(c[QStringLiteral("name")]))
                << QStringLiteral("flag%1.wmf").arg(i + 1, 3, 10, QLatin1Char('0')) << flyOverHoist(c[QStringLiteral("flag")])
                << QSize(466, 306)
                << (c[QStringLiteral("alpha2")] == QStringLiteral("np") ? QStringLiteral("pennants") : QStringLiteral("rectangle"));
        }
    }
    void flagsHaveTheirOwnProportions() {
        QFETCH(QString, file);
        QFETCH(double, ratio);
        QFETCH(QSize, box);
        QFETCH(QString, shape);
        QVERIFY(ratio > 0);
        const QImage flag = plat::LoadPicture(harness_->file(file));
        QVERIFY2(std::abs(flag.width() - flag.height() * ratio) <= 1,
                 qPrintable(QStringLiteral("%1 x %2").arg(flag.width()).arg(flag.height())));
        QVERIFY(flag.width() <= box.width() && flag.height() <= box.height());
        QVERIFY(flag.width() == box.width() || flag.height() == box.height());
        const QRect all = flag.rect();
        const QPoint flyMiddle(all.right(), all.center().y());
        if (shape == QStringLiteral("rectangle")) {
            for (const QPoint corner : {all.topLeft(), all.topRight(), all.bottomLeft(), all.bottomRight()})
                QVERIFY(qAlpha(flag.pixel(corner)) >= 128);
        } else {
            QVERIFY(isClear(flag, shape == QStringLiteral("pennants") ? all.topRight() : flyMiddle));
            QCOMPARE(qAlpha(flag.pixel(QPoint(0, all.center().y()))), 255);
        }
    }

    // The old flag drawings show designs the states have retired; the flags shipped are the
    // current ones.
    void retiredFlagsAreNotShipped_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<Grid>("retired");
        QTest::newRow("Mississippi") << QStringLiteral("MSflag.wmf") << kRetiredMississippi;
        QTest::newRow("Minnesota") << QStringLiteral("MNflag.wmf") << kRetiredMinnesota;
        QTest::newRow("Utah") << QStringLiteral("UTflag.wmf") << kRetiredUtah;
    }
    void retiredFlagsAreNotShipped() {
        QFETCH(QString, file);
        QFETCH(Grid, retired);
        const double distance = gridDistance(gridOf(plat::LoadPicture(harness_->file(file))), retired);
        QVERIFY2(distance > 30, qPrintable(QStringLiteral("distance %1").arg(distance)));
    }
};

QTEST_MAIN(TestGeoData)
#include "tst_geodata.moc"
