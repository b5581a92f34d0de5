// Judging typed answers in every quiz that takes them, as a teacher would: World Geography's
// countries and capitals, US Geography's states and capitals, the presidents' last names and
// the Calendar's answers, each against the real content files of its quiz and the other places
// of the world; a sweep of every answer of every quiz misspelt by every slip of one key, and
// typed as every other name the quiz knows; and the folding and counting of letters the
// judging is built on.

#include "CalQuiz.h"
#include "GeoQuiz.h"
#include "PresQuiz.h"
#include "PresTestSupport.h"
#include "TypedAnswer.h"
#include "WGeoQuiz.h"

#include <QSet>
#include <QtTest>

#include <array>

namespace {

enum Quiz { World, Us, Presidents, CalendarWords, CalendarNumbers };

const GeoFile& worldData() {
    static const GeoFile data = loadGeoFile(QStringLiteral(LUMBREL_SOURCE_DIR "/content/wgeo.dat"), WorldGeoLayout());
    return data;
}

const GeoFile& usData() {
    static const GeoFile data = loadGeoFile(QStringLiteral(LUMBREL_SOURCE_DIR "/content/usgeo.dat"), UsGeoLayout());
    return data;
}

const CalData& calData() {
    static const CalData data = loadCalData(QStringLiteral(LUMBREL_SOURCE_DIR "/content/calendar.dat"));
    return data;
}

// The first president whose last name is the one given.
int presidentNamed(const QString& lastName) {
    const PresData& data = prestest::realData();
    for (int r = 1; r <= data.Count; ++r) {
        if (data.field(r, 2) == lastName) return r;
    }
    return 0;
}

// Every name a typed text of a quiz is told apart from, as the quiz's window passes them.
const QString ContentFolder = QStringLiteral(LUMBREL_SOURCE_DIR "/content/");

const QStringList& worldAnswers() {
    static const QStringList answers = Geo_Answers(worldData(), 1, 2) << Geo_Place_Names(ContentFolder);
    return answers;
}

const QStringList& usAnswers() {
    static const QStringList answers = Geo_Answers(usData(), 2, 3) << Geo_Place_Names(ContentFolder);
    return answers;
}

const QStringList& presidentAnswers() {
    static const QStringList answers = [] {
        QStringList names;
        for (int r = 1; r <= prestest::realData().Count; ++r) names << prestest::realData().field(r, 2);
        return names;
    }();
    return answers;
}

const QStringList& calendarAnswers() {
    static const QStringList answers = Cal_Answers(calData());
    return answers;
}

bool judged(Quiz quiz, const QString& expected, const QString& typed) {
    switch (quiz) {
        case World: return Typed_Right(typed, expected, worldAnswers());
        case Us: return Typed_Right(typed, expected, usAnswers());
        case Presidents: {
            PresQuiz q;
            q.Pres_Num = presidentNamed(expected);
            return q.Pres_Num != 0 && q.Typed_Right(prestest::realData(), typed);
        }
        case CalendarWords:
        case CalendarNumbers: {
            CalQuestion q;
            q.Right_Answer = expected;
            q.Use_Soundex = quiz == CalendarWords ? 1 : 0;
            return Typed_Right(typed, q, calendarAnswers());
        }
    }
    return false;
}

// ---------------------------------------------------------------- the sweep of slips

// A slip while typing a name: of one key, or two letters swapped round the one between them.
enum SlipKind { Deletion, Insertion, Change, Swap, Swap_Round, SlipKinds };
const std::array<const char*, SlipKinds> SlipKindNames{"deletion", "insertion", "change", "swap",
                                                       "swap round a letter"};

// The letters beside a letter on the keyboard (the rows stagger to the right going down).
QString keysBeside(QChar letter) {
    static const std::array<QString, 3> rows{QStringLiteral("qwertyuiop"), QStringLiteral("asdfghjkl"),
                                             QStringLiteral("zxcvbnm")};
    QString keys;
    auto add = [&](int row, qsizetype col) {
        if (row >= 0 && row < 3 && col >= 0 && col < rows.at(row).size()) keys += rows.at(row).at(col);
    };
    for (int r = 0; r < 3; ++r) {
        const qsizetype c = rows.at(r).indexOf(letter);
        if (c < 0) continue;
        add(r, c - 1);
        add(r, c + 1);
        add(r - 1, c);
        add(r - 1, c + 1);
        add(r + 1, c - 1);
        add(r + 1, c);
    }
    return keys;
}

bool isPlainLetter(QChar c) { return c >= QLatin1Char('a') && c <= QLatin1Char('z'); }

// A name of this many letters or more forgives one slip; a shorter one is an abbreviation.
constexpr int OneSlipFrom = 4;

// Every slip in a folded name, by kind: a letter left out; a key beside a letter struck before
// or after it, or the letter struck twice; a letter struck as a key beside it; two different
// neighbouring letters swapped; two different letters swapped round the letter between them.
std::array<QSet<QString>, SlipKinds> slipsOf(const QString& name) {
    std::array<QSet<QString>, SlipKinds> slips;
    for (qsizetype i = 0; i < name.size(); ++i) {
        const QChar letter = name.at(i);
        if (!isPlainLetter(letter)) continue;
        slips[Deletion] << name.left(i) + name.mid(i + 1);
        slips[Insertion] << name.left(i + 1) + letter + name.mid(i + 1);
        for (const QChar key : keysBeside(letter)) {
            slips[Insertion] << name.left(i) + key + name.mid(i) << name.left(i + 1) + key + name.mid(i + 1);
            slips[Change] << name.left(i) + key + name.mid(i + 1);
        }
        if (i + 1 < name.size() && isPlainLetter(name.at(i + 1)) && name.at(i + 1) != letter)
            slips[Swap] << name.left(i) + name.at(i + 1) + letter + name.mid(i + 2);
        if (i + 2 < name.size() && isPlainLetter(name.at(i + 1)) && isPlainLetter(name.at(i + 2)) &&
            name.at(i + 2) != letter)
            slips[Swap_Round] << name.left(i) + name.at(i + 2) + name.at(i + 1) + letter + name.mid(i + 3);
    }
    for (QSet<QString>& kind : slips) kind.remove(name);
    return slips;
}

// Whether b is a or one slip of a away, counted without the judge's table of distances: the
// two agree but for one letter changed, left out, put in, two neighbours swapped or two letters
// swapped round the one between them.
bool withinOneSlip(QStringView a, QStringView b) {
    if (a == b) return true;
    if (std::abs(a.size() - b.size()) > 1) return false;
    qsizetype i = 0;
    while (i < a.size() && i < b.size() && a.at(i) == b.at(i)) ++i;
    if (a.size() == b.size()) {
        if (a.mid(i + 1) == b.mid(i + 1)) return true;
        if (i + 1 < a.size() && a.at(i) == b.at(i + 1) && a.at(i + 1) == b.at(i) && a.mid(i + 2) == b.mid(i + 2))
            return true;
        return i + 2 < a.size() && a.at(i) == b.at(i + 2) && a.at(i + 2) == b.at(i) && a.at(i + 1) == b.at(i + 1) &&
               a.mid(i + 3) == b.mid(i + 3);
    }
    const QStringView longer = a.size() > b.size() ? a : b;
    const QStringView shorter = a.size() > b.size() ? b : a;
    return longer.mid(i + 1) == shorter.mid(i);
}

int plainLetters(const QString& text) {
    return static_cast<int>(std::count_if(text.begin(), text.end(), isPlainLetter));
}

QStringList folded(const QStringList& names) {
    QStringList out;
    for (const QString& name : names) out << Answer_Folded(name);
    return out;
}

// What a sweep asks in a quiz: the answers as the content file writes them.
QStringList sweepAnswers(Quiz quiz, int field) {
    const GeoFile* data = quiz == World ? &worldData() : quiz == Us ? &usData() : nullptr;
    if (data == nullptr) return quiz == Presidents ? presidentAnswers() : calendarAnswers();
    QStringList answers;
    for (int i = 1; i <= data->Count; ++i) answers << data->field(i, field);
    return answers;
}

const QStringList& quizAnswers(Quiz quiz) {
    switch (quiz) {
        case World: return worldAnswers();
        case Us: return usAnswers();
        case Presidents: return presidentAnswers();
        default: return calendarAnswers();
    }
}

// The names right for an asked answer: the answer and, in the geography quizzes, its others.
QStringList rightNames(Quiz quiz, const QString& asked) {
    QStringList names{asked};
    if (quiz == World || quiz == Us) names << Geo_Other_Names().value(asked);
    return names;
}

}  // namespace

Q_DECLARE_METATYPE(Quiz)

class TestTypedAnswers : public QObject {
    Q_OBJECT

private slots:
    void judging_data();
    void judging();
    void everySlipOfEveryAnswer_data();
    void everySlipOfEveryAnswer();
    void everyOtherAnswerIsWrong_data();
    void everyOtherAnswerIsWrong();
    void folding_data();
    void folding();
    void distance_data();
    void distance();
};

void TestTypedAnswers::judging_data() {
    QTest::addColumn<Quiz>("quiz");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("right");

    // Another capital or country with the same Soundex code is another place.
    QTest::newRow("world: paris for Prague") << World << "Prague" << "paris" << false;
    QTest::newRow("world: prague for Paris") << World << "Paris" << "prague" << false;
    QTest::newRow("world: minsk for Managua") << World << "Managua" << "minsk" << false;
    QTest::newRow("world: managua for Minsk") << World << "Minsk" << "managua" << false;
    QTest::newRow("world: Malawi for Mali") << World << "Mali" << "Malawi" << false;
    QTest::newRow("world: Niger for Nigeria") << World << "Nigeria" << "Niger" << false;
    QTest::newRow("world: Iraq for Iran") << World << "Iran" << "Iraq" << false;
    QTest::newRow("world: Austria for Australia") << World << "Australia" << "Austria" << false;
    // Written otherwise, misspelt by a letter or two.
    QTest::newRow("world: prague") << World << "Prague" << "prague" << true;
    QTest::newRow("world: bogota without its accent") << World << "Bogotá" << "bogota" << true;
    QTest::newRow("world: Bogotá as stored") << World << "Bogotá" << "Bogotá" << true;
    QTest::newRow("world: blanks around and doubled") << World << "Buenos Aires" << "  buenos   aires " << true;
    QTest::newRow("world: leading blank") << World << "Paris" << " Paris" << true;
    QTest::newRow("world: Nigeira") << World << "Nigeria" << "Nigeira" << true;
    QTest::newRow("world: Nigera, as near Niger as Nigeria") << World << "Nigeria" << "Nigera" << false;
    QTest::newRow("world: letters swapped") << World << "Nigeria" << "Ngieria" << true;
    QTest::newRow("world: Praag, one letter changed") << World << "Prague" << "Praque" << true;
    QTest::newRow("world: Kathmandoo") << World << "Kathmandu" << "Kathmandoo" << true;
    QTest::newRow("world: three letters off") << World << "Kathmandu" << "Katmandooo" << false;
    QTest::newRow("world: short name, two letters off") << World << "Oslo" << "Osloaa" << false;
    QTest::newRow("world: Washington DC without the comma") << World << "Washington, DC" << "washington dc" << true;
    // Two names in current use.
    QTest::newRow("world: La Paz for Bolivia") << World << "Sucre" << "La Paz" << true;
    QTest::newRow("world: Sucre for Bolivia") << World << "Sucre" << "sucre" << true;
    QTest::newRow("world: La Paz for Paraguay") << World << "Asunción" << "La Paz" << false;
    QTest::newRow("world: Czech Republic") << World << "Czechia" << "Czech Republic" << true;
    QTest::newRow("world: Czechia") << World << "Czechia" << "czechia" << true;
    QTest::newRow("world: Turkey") << World << "Türkiye" << "Turkey" << true;
    QTest::newRow("world: Turkiye without its dots") << World << "Türkiye" << "turkiye" << true;
    QTest::newRow("world: The Netherlands") << World << "Netherlands" << "The Netherlands" << true;
    QTest::newRow("world: the netherlands") << World << "Netherlands" << "the netherlands" << true;
    QTest::newRow("world: United States of America") << World << "United States" << "United States of America" << true;
    QTest::newRow("world: USA") << World << "United States" << "USA" << true;
    QTest::newRow("world: U.S.A.") << World << "United States" << "U.S.A." << true;
    QTest::newRow("world: U.S.") << World << "United States" << "U.S." << true;
    QTest::newRow("world: UK") << World << "United Kingdom" << "UK" << true;
    QTest::newRow("world: USA for the United Kingdom") << World << "United Kingdom" << "USA" << false;
    QTest::newRow("world: UK for the United States") << World << "United States" << "UK" << false;
    QTest::newRow("world: Democratic Republic of the Congo")
        << World << "DR Congo" << "Democratic Republic of the Congo" << true;
    QTest::newRow("world: Democratic Republic of Congo") << World << "DR Congo" << "democratic republic of congo" << true;
    QTest::newRow("world: Congo, another country") << World << "DR Congo" << "Congo" << false;
    QTest::newRow("world: Republic of the Congo") << World << "DR Congo" << "Republic of the Congo" << false;
    QTest::newRow("world: Burma") << World << "Myanmar" << "Burma" << true;
    QTest::newRow("world: Nay Pyi Taw") << World << "Naypyidaw" << "Nay Pyi Taw" << true;
    QTest::newRow("world: Naypyitaw, one letter changed") << World << "Naypyidaw" << "Naypyitaw" << true;
    QTest::newRow("world: Washington D.C.") << World << "Washington, DC" << "Washington D.C." << true;
    QTest::newRow("world: washington d.c.") << World << "Washington, DC" << "washington d.c." << true;
    QTest::newRow("world: Washington, D.C.") << World << "Washington, DC" << "Washington, D.C." << true;
    QTest::newRow("world: Washington") << World << "Washington, DC" << "Washington" << true;
    QTest::newRow("world: Washington for the United States") << World << "United States" << "Washington" << false;
    QTest::newRow("world: USA for Washington, DC") << World << "Washington, DC" << "USA" << false;
    QTest::newRow("world: Wellington for Washington, DC") << World << "Washington, DC" << "Wellington" << false;
    QTest::newRow("world: Port au Prince") << World << "Port-au-Prince" << "Port au Prince" << true;
    QTest::newRow("world: Sanaa") << World << "Sana'a" << "Sanaa" << true;
    QTest::newRow("world: Sana’a with a curly apostrophe") << World << "Sana'a" << "Sana\u2019a" << true;
    QTest::newRow("world: The alone") << World << "Paris" << "The" << false;
    QTest::newRow("world: portuyal") << World << "Portugal" << "portuyal" << true;
    QTest::newRow("world: Australa") << World << "Australia" << "Australa" << true;
    QTest::newRow("world: Austrlia, as near Austria") << World << "Australia" << "Austrlia" << false;
    QTest::newRow("world: Austraia, as near Austria") << World << "Australia" << "Austraia" << false;
    QTest::newRow("world: Irand, as near Iran as Ireland") << World << "Ireland" << "Irand" << false;
    QTest::newRow("world: Icelend") << World << "Iceland" << "Icelend" << true;
    QTest::newRow("world: Ireland for Iceland") << World << "Iceland" << "Ireland" << false;
    QTest::newRow("world: Nigerai") << World << "Nigeria" << "Nigerai" << true;
    // A slip that makes the name of another real place is that place: capitals of the
    // countries the quiz does not ask about, wrong capitals, a Finnish city of Turkey's sound.
    QTest::newRow("world: Male for Mali") << World << "Mali" << "Male" << false;
    QTest::newRow("world: Manama for Panama") << World << "Panama" << "Manama" << false;
    QTest::newRow("world: Colombo for Colombia") << World << "Colombia" << "Colombo" << false;
    QTest::newRow("world: Kingstown for Kingston") << World << "Kingston" << "Kingstown" << false;
    QTest::newRow("world: Turku for Türkiye") << World << "Türkiye" << "Turku" << false;
    QTest::newRow("world: Columbia, a state capital, for Colombia") << World << "Colombia" << "Columbia" << false;
    QTest::newRow("world: Luxembourg, a wrong capital, for Belgium") << World << "Brussels" << "Luxembourg" << false;
    QTest::newRow("world: Willington, as near Wilmington") << World << "Wellington" << "Willington" << false;
    // Names in current use: South Africa's three capitals, abbreviations, official names.
    QTest::newRow("world: Cape Town") << World << "Pretoria" << "Cape Town" << true;
    QTest::newRow("world: Bloemfontein") << World << "Pretoria" << "bloemfontein" << true;
    QTest::newRow("world: Cape Town for Namibia") << World << "Windhoek" << "Cape Town" << false;
    QTest::newRow("world: S. Korea") << World << "South Korea" << "S. Korea" << true;
    QTest::newRow("world: N. Korea") << World << "North Korea" << "N. Korea" << true;
    QTest::newRow("world: N. Korea for South Korea") << World << "South Korea" << "N. Korea" << false;
    QTest::newRow("world: N. Macedonia") << World << "North Macedonia" << "N. Macedonia" << true;
    QTest::newRow("world: DRC") << World << "DR Congo" << "DRC" << true;
    QTest::newRow("world: Ulan Bator") << World << "Ulaanbaatar" << "Ulan Bator" << true;
    QTest::newRow("world: District of Columbia") << World << "Washington, DC" << "District of Columbia" << true;
    QTest::newRow("world: Republic of Korea") << World << "South Korea" << "Republic of Korea" << true;
    QTest::newRow("world: Republic of Korea for North Korea") << World << "North Korea" << "Republic of Korea" << false;
    QTest::newRow("world: DPRK") << World << "North Korea" << "DPRK" << true;
    QTest::newRow("world: Russian Federation") << World << "Russia" << "Russian Federation" << true;
    QTest::newRow("world: Britain") << World << "United Kingdom" << "Britain" << true;
    QTest::newRow("world: Great Britain, the island") << World << "United Kingdom" << "Great Britain" << false;
    QTest::newRow("world: Republic of Ireland") << World << "Ireland" << "Republic of Ireland" << true;
    // One slip in a name of four or five letters.
    QTest::newRow("world: Lybia") << World << "Libya" << "Lybia" << true;
    QTest::newRow("world: Olso") << World << "Oslo" << "Olso" << true;
    QTest::newRow("world: Kenys") << World << "Kenya" << "Kenys" << true;
    QTest::newRow("world: Iraqq") << World << "Iraq" << "Iraqq" << true;
    QTest::newRow("world: Irak, as near Iran") << World << "Iraq" << "Irak" << false;
    QTest::newRow("world: Irab, as near Iran") << World << "Iraq" << "Irab" << false;
    QTest::newRow("world: Limq") << World << "Lima" << "Limq" << true;
    QTest::newRow("world: Mila, as near Lima as Mali") << World << "Mali" << "Mila" << false;
    QTest::newRow("world: UL for the UK, as near the US") << World << "United Kingdom" << "UL" << false;
    QTest::newRow("world: empty") << World << "Paris" << "" << false;
    QTest::newRow("world: blanks only") << World << "Paris" << "   " << false;

    QTest::newRow("us: exact") << Us << "Texas" << "Texas" << true;
    QTest::newRow("us: lower case") << Us << "Texas" << "texas" << true;
    QTest::newRow("us: Texsas") << Us << "Texas" << "Texsas" << true;
    QTest::newRow("us: too short") << Us << "Texas" << "Tex" << false;
    QTest::newRow("us: empty") << Us << "Texas" << "" << false;
    QTest::newRow("us: digits") << Us << "Texas" << "1845" << false;
    QTest::newRow("us: another state") << Us << "Texas" << "Utah" << false;
    QTest::newRow("us: St. Paul") << Us << "Saint Paul" << "St. Paul" << true;
    QTest::newRow("us: st paul") << Us << "Saint Paul" << "st paul" << true;
    QTest::newRow("us: Kansas for Arkansas") << Us << "Arkansas" << "Kansas" << false;
    QTest::newRow("us: Virginia for West Virginia") << Us << "West Virginia" << "Virginia" << false;
    QTest::newRow("us: Misisipi") << Us << "Mississippi" << "Misisippi" << true;
    QTest::newRow("us: Conneticut") << Us << "Connecticut" << "Conneticut" << true;
    QTest::newRow("us: Rhode Iland") << Us << "Rhode Island" << "Rhode Iland" << true;
    QTest::newRow("us: noth carolina") << Us << "North Carolina" << "noth carolina" << true;
    QTest::newRow("us: west virginis") << Us << "West Virginia" << "west virginis" << true;
    QTest::newRow("us: indisnapolis") << Us << "Indianapolis" << "indisnapolis" << true;
    QTest::newRow("us: Arkansa") << Us << "Arkansas" << "Arkansa" << true;
    QTest::newRow("us: Kanssa, a swap in Kansas") << Us << "Kansas" << "Kanssa" << true;
    QTest::newRow("us: West Virginia for Virginia") << Us << "Virginia" << "West Virginia" << false;
    QTest::newRow("us: South Carolina for North Carolina") << Us << "North Carolina" << "South Carolina" << false;
    QTest::newRow("us: North Dakota for South Dakota") << Us << "South Dakota" << "North Dakota" << false;
    QTest::newRow("us: Washington, the state") << Us << "Washington" << "Washington" << true;
    QTest::newRow("us: Washington D.C. for the state") << Us << "Washington" << "Washington D.C." << false;
    QTest::newRow("us: Washington for its capital") << Us << "Olympia" << "Washington" << false;
    QTest::newRow("us: Indiana for Indianapolis") << Us << "Indianapolis" << "Indiana" << false;
    QTest::newRow("us: Oklahoma for Oklahoma City") << Us << "Oklahoma City" << "Oklahoma" << false;
    QTest::newRow("us: Denver for Dover") << Us << "Dover" << "Denver" << false;
    QTest::newRow("us: St.Paul") << Us << "Saint Paul" << "St.Paul" << true;
    QTest::newRow("us: Texsa") << Us << "Texas" << "Texsa" << true;
    QTest::newRow("us: Idaoh") << Us << "Idaho" << "Idaoh" << true;
    QTest::newRow("us: Idoha, as near Doha") << Us << "Idaho" << "Idoha" << false;
    QTest::newRow("us: Ohoi") << Us << "Ohio" << "Ohoi" << true;
    QTest::newRow("us: Albania for Albany") << Us << "Albany" << "Albania" << false;
    QTest::newRow("us: Bouston, as near Houston") << Us << "Boston" << "Bouston" << false;
    QTest::newRow("us: Colombia for Columbia") << Us << "Columbia" << "Colombia" << false;
    QTest::newRow("us: Indian, as near India as Indiana") << Us << "Indiana" << "Indian" << false;
    QTest::newRow("us: W. Virginia") << Us << "West Virginia" << "W. Virginia" << true;
    QTest::newRow("us: W. Virginia for Virginia") << Us << "Virginia" << "W. Virginia" << false;
    QTest::newRow("us: N. Dakota for South Dakota") << Us << "South Dakota" << "N. Dakota" << false;
    QTest::newRow("us: N Carolina") << Us << "North Carolina" << "n carolina" << true;
    QTest::newRow("us: Washington State") << Us << "Washington" << "Washington State" << true;
    QTest::newRow("us: Hawai'i with the okina") << Us << "Hawaii" << "Hawai\u02BBi" << true;

    QTest::newRow("presidents: exact") << Presidents << "Lincoln" << "Lincoln" << true;
    QTest::newRow("presidents: small letters") << Presidents << "Lincoln" << "lincoln" << true;
    QTest::newRow("presidents: misspelt, same code") << Presidents << "Lincoln" << "Linkoln" << true;
    QTest::newRow("presidents: misspelt, other code") << Presidents << "Lincoln" << "Linkon" << false;
    QTest::newRow("presidents: first and last names") << Presidents << "Lincoln" << "Abraham Lincoln" << false;
    QTest::newRow("presidents: empty") << Presidents << "Lincoln" << "" << false;
    QTest::newRow("presidents: blanks") << Presidents << "Lincoln" << "   " << false;
    QTest::newRow("presidents: digits") << Presidents << "Lincoln" << "1809" << false;
    QTest::newRow("presidents: last name with a blank") << Presidents << "Van Buren" << "Van Buren" << true;
    QTest::newRow("presidents: last name run together") << Presidents << "Van Buren" << "vanburen" << true;
    QTest::newRow("presidents: long paste") << Presidents << "Washington" << QString(5000, QLatin1Char('W')) << false;
    QTest::newRow("presidents: Johnson for Jackson") << Presidents << "Jackson" << "Johnson" << false;
    QTest::newRow("presidents: Hays for Hayes") << Presidents << "Hayes" << "Hays" << true;
    QTest::newRow("presidents: Washington") << Presidents << "Washington" << "washington" << true;
    QTest::newRow("presidents: Jeffersn") << Presidents << "Jefferson" << "Jeffersn" << true;
    QTest::newRow("presidents: Rosevelt") << Presidents << "Roosevelt" << "Rosevelt" << true;
    QTest::newRow("presidents: Tylor, as near Taylor as Tyler") << Presidents << "Tyler" << "Tylor" << false;
    QTest::newRow("presidents: Jonson for Johnson") << Presidents << "Johnson" << "Jonson" << true;

    QTest::newRow("calendar: Sunday as stored") << CalendarWords << "Sunday" << "Sunday" << true;
    QTest::newRow("calendar: sunday in small letters") << CalendarWords << "Sunday" << "sunday" << true;
    QTest::newRow("calendar: Sundy misspelt") << CalendarWords << "Sunday" << "Sundy" << true;
    QTest::newRow("calendar: Monday for Sunday") << CalendarWords << "Sunday" << "Monday" << false;
    QTest::newRow("calendar: empty box") << CalendarWords << "Sunday" << "" << false;
    QTest::newRow("calendar: long pasted text") << CalendarWords << "Sunday" << QString(5000, QLatin1Char('s')) << false;
    QTest::newRow("calendar: week end with a blank") << CalendarWords << "weekend" << "week end" << true;
    QTest::newRow("calendar: weekday, one letter short") << CalendarWords << "weekdays" << "weekday" << true;
    QTest::newRow("calendar: weekend for weekdays") << CalendarWords << "weekdays" << "weekend" << false;
    QTest::newRow("calendar: Thrusday") << CalendarWords << "Thursday" << "Thrusday" << true;
    QTest::newRow("calendar: Tuesdy") << CalendarWords << "Tuesday" << "Tuesdy" << true;
    QTest::newRow("calendar: Jnue for June") << CalendarWords << "June" << "Jnue" << true;
    QTest::newRow("calendar: Juny, as near July as June") << CalendarWords << "June" << "Juny" << false;
    QTest::newRow("calendar: July for June") << CalendarWords << "June" << "July" << false;
    QTest::newRow("calendar: Febrary") << CalendarWords << "February" << "Febrary" << true;
    QTest::newRow("calendar: February: 28") << CalendarNumbers << "28" << "28" << true;
    QTest::newRow("calendar: February: a leading blank") << CalendarNumbers << "28" << " 28" << true;
    QTest::newRow("calendar: February: 28 days") << CalendarNumbers << "28" << "28 days" << false;
    QTest::newRow("calendar: February: 29") << CalendarNumbers << "28" << "29" << false;
    QTest::newRow("calendar: the year 1997") << CalendarNumbers << "1997" << "1997" << true;
    QTest::newRow("calendar: the year with a trailing blank") << CalendarNumbers << "1997" << "1997 " << true;
    QTest::newRow("calendar: empty box for a number") << CalendarNumbers << "1997" << "" << false;
}

void TestTypedAnswers::judging() {
    QFETCH(Quiz, quiz);
    QFETCH(QString, expected);
    QFETCH(QString, typed);
    QTEST(judged(quiz, expected, typed), "right");
}

void TestTypedAnswers::everySlipOfEveryAnswer_data() {
    QTest::addColumn<Quiz>("quiz");
    QTest::addColumn<int>("field");
    QTest::newRow("world: countries") << World << 1;
    QTest::newRow("world: capitals") << World << 2;
    QTest::newRow("us: states") << Us << 2;
    QTest::newRow("us: capitals") << Us << 3;
    QTest::newRow("presidents: last names") << Presidents << 0;
    QTest::newRow("calendar: months and days") << CalendarWords << 0;
}

// Every name right for an answer, misspelt by each slip: right when the name has four letters or
// more and no other name the quiz knows lies within one slip of the text; in a shorter name (an
// abbreviation) right at most then, for there the sound decides. The rates of each kind of
// slip are written out.
void TestTypedAnswers::everySlipOfEveryAnswer() {
    QFETCH(Quiz, quiz);
    QFETCH(int, field);
    std::array<int, SlipKinds> tried{}, accepted{}, longTried{}, longAccepted{};
    QStringList faults;
    const QStringList known = folded(quizAnswers(quiz));
    for (const QString& asked : sweepAnswers(quiz, field)) {
        const QStringList names = folded(rightNames(quiz, asked));
        QStringList rivals;
        for (const QString& other : known) {
            if (!names.contains(other)) rivals << other;
        }
        for (const QString& name : names) {
            const bool longName = plainLetters(name) >= OneSlipFrom;
            const std::array<QSet<QString>, SlipKinds> slips = slipsOf(name);
            for (int kind = 0; kind < SlipKinds; ++kind) {
                for (const QString& slip : slips.at(kind)) {
                    if (names.contains(slip)) continue;  // another name of the answer ("usa", "us")
                    const bool right = judged(quiz, asked, slip);
                    const bool nearRival = std::any_of(rivals.begin(), rivals.end(),
                                                       [&](const QString& r) { return withinOneSlip(slip, r); });
                    ++tried[kind];
                    accepted[kind] += right;
                    longTried[kind] += longName;
                    longAccepted[kind] += longName && right;
                    const bool fault = longName ? right == nearRival : right && nearRival;
                    if (fault) faults << QStringLiteral("%1 for %2: %3").arg(slip, asked, right ? "right" : "wrong");
                }
            }
        }
    }
    QStringList rates;
    for (int kind = 0; kind < SlipKinds; ++kind) {
        rates << QStringLiteral("%1 %2 of %3 (%4 letters or more: %5 of %6)")
                     .arg(QLatin1String(SlipKindNames.at(kind)))
                     .arg(accepted.at(kind))
                     .arg(tried.at(kind))
                     .arg(OneSlipFrom)
                     .arg(longAccepted.at(kind))
                     .arg(longTried.at(kind));
    }
    qInfo().noquote() << QTest::currentDataTag() << "right:" << rates.join(QStringLiteral("; "));
    QVERIFY2(faults.isEmpty(), qPrintable(QString::number(faults.size()) + " misjudged, first: " +
                                          faults.mid(0, 12).join(QStringLiteral(", "))));
}

void TestTypedAnswers::everyOtherAnswerIsWrong_data() { everySlipOfEveryAnswer_data(); }

// Typed as every other name the quiz knows, in its own spelling, an answer is wrong: no false
// accept, also where the two have the same sound or lie one slip apart.
void TestTypedAnswers::everyOtherAnswerIsWrong() {
    QFETCH(Quiz, quiz);
    QFETCH(int, field);
    int tries = 0;
    QStringList falseAccepts;
    for (const QString& asked : sweepAnswers(quiz, field)) {
        const QStringList names = folded(rightNames(quiz, asked));
        for (const QString& other : quizAnswers(quiz)) {
            if (names.contains(Answer_Folded(other))) continue;
            ++tries;
            if (judged(quiz, asked, other)) falseAccepts << other + " for " + asked;
        }
    }
    qInfo().noquote() << QTest::currentDataTag() << "other answers typed:" << tries;
    QVERIFY2(falseAccepts.isEmpty(), qPrintable(falseAccepts.mid(0, 12).join(QStringLiteral(", "))));
}

void TestTypedAnswers::folding_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("folded");
    QTest::newRow("capitals") << "New Delhi" << "new delhi";
    QTest::newRow("accents") << "Asunción" << "asuncion";
    QTest::newRow("umlaut") << "Türkiye" << "turkiye";
    QTest::newRow("blanks around and doubled") << " \tSan   José " << "san jose";
    QTest::newRow("St.") << "St. Paul" << "saint paul";
    QTest::newRow("St") << "st paul" << "saint paul";
    QTest::newRow("St inside a word") << "Stockholm" << "stockholm";
    QTest::newRow("comma") << "Washington, DC" << "washington dc";
    QTest::newRow("periods") << "Washington D.C." << "washington dc";
    QTest::newRow("hyphens") << "Port-au-Prince" << "port au prince";
    QTest::newRow("apostrophe") << "Sana'a" << "sanaa";
    QTest::newRow("leading The") << "The Netherlands" << "netherlands";
    QTest::newRow("The inside") << "Democratic Republic of the Congo" << "democratic republic of the congo";
    QTest::newRow("The alone") << "The" << "the";
    QTest::newRow("The joined") << "Thebes" << "thebes";
    QTest::newRow("St at the end") << "Mount St" << "mount saint";
    QTest::newRow("St. without a blank after it") << "St.Paul" << "saint paul";
    QTest::newRow("Mt.") << "Mt. Vernon" << "mount vernon";
    QTest::newRow("Ft") << "ft wayne" << "fort wayne";
    QTest::newRow("N. before a word") << "N. Korea" << "north korea";
    QTest::newRow("S. without a blank") << "S.Korea" << "south korea";
    QTest::newRow("W") << "W Virginia" << "west virginia";
    QTest::newRow("N at the end stays a letter") << "Korea N" << "korea n";
    QTest::newRow("letters with periods") << "U.S.A." << "usa";
    QTest::newRow("letters with blanks") << "Washington D C" << "washington dc";
    QTest::newRow("letters with periods and blanks") << "U. S." << "us";
    QTest::newRow("the okina") << "Hawai\u02BBi" << "hawaii";
    QTest::newRow("a number with a period") << "3.65" << "3 65";
    QTest::newRow("punctuation only") << " .,- " << "";
}

void TestTypedAnswers::folding() {
    QFETCH(QString, text);
    QTEST(Answer_Folded(text), "folded");
}

void TestTypedAnswers::distance_data() {
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<int>("limit");
    QTest::addColumn<int>("distance");
    QTest::newRow("same") << "texas" << "texas" << 2 << 0;
    QTest::newRow("inserted") << "texsas" << "texas" << 2 << 1;
    QTest::newRow("deleted") << "texs" << "texas" << 2 << 1;
    QTest::newRow("changed") << "taxas" << "texas" << 2 << 1;
    QTest::newRow("two pairs of neighbours swapped") << "etxsa" << "texas" << 2 << 2;
    QTest::newRow("one swap") << "etxas" << "texas" << 2 << 1;
    QTest::newRow("past the limit") << "prague" << "paris" << 2 << 3;
    QTest::newRow("lengths too far apart") << QString(5000, QLatin1Char('w')) << "washington" << 2 << 3;
    QTest::newRow("empty") << "" << "oslo" << 5 << 4;
    QTest::newRow("swapped round a letter") << "lybia" << "libya" << 2 << 1;
    QTest::newRow("swapped round a letter in the middle") << "tesax" << "texas" << 2 << 1;
    QTest::newRow("swapped round a letter at the end") << "idoha" << "idaho" << 2 << 1;
    QTest::newRow("swapped round a letter, another changed") << "lybie" << "libya" << 2 << 2;
    QTest::newRow("round a different letter: two changes") << "lybxa" << "libya" << 2 << 2;
    QTest::newRow("swapped round a letter, past the limit") << "cba" << "abc" << 0 << 1;
}

void TestTypedAnswers::distance() {
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(int, limit);
    QTEST(Answer_Distance(a, b, limit), "distance");
}

QTEST_GUILESS_MAIN(TestTypedAnswers)
#include "tst_typedanswers.moc"
