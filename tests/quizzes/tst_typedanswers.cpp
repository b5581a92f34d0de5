// Judging typed answers in every quiz that takes them, as a teacher would: World Geography's
// countries and capitals, US Geography's states and capitals, the presidents' last names and
// the Calendar's answers, each against the real content file of its quiz; and the folding and
// counting of letters the judging is built on.

#include "CalQuiz.h"
#include "GeoQuiz.h"
#include "PresQuiz.h"
#include "PresTestSupport.h"
#include "TypedAnswer.h"
#include "WGeoQuiz.h"

#include <QtTest>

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

bool judged(Quiz quiz, const QString& expected, const QString& typed) {
    switch (quiz) {
        case World: return Typed_Right(typed, expected, Geo_Answers(worldData(), 1, 2) << World_Other_Countries());
        case Us: return Typed_Right(typed, expected, Geo_Answers(usData(), 2, 3));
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
            return Typed_Right(typed, q, Cal_Answers(calData()));
        }
    }
    return false;
}

}  // namespace

Q_DECLARE_METATYPE(Quiz)

class TestTypedAnswers : public QObject {
    Q_OBJECT

private slots:
    void judging_data();
    void judging();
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

    QTest::newRow("calendar: Sunday as stored") << CalendarWords << "Sunday" << "Sunday" << true;
    QTest::newRow("calendar: sunday in small letters") << CalendarWords << "Sunday" << "sunday" << true;
    QTest::newRow("calendar: Sundy misspelt") << CalendarWords << "Sunday" << "Sundy" << true;
    QTest::newRow("calendar: Monday for Sunday") << CalendarWords << "Sunday" << "Monday" << false;
    QTest::newRow("calendar: empty box") << CalendarWords << "Sunday" << "" << false;
    QTest::newRow("calendar: long pasted text") << CalendarWords << "Sunday" << QString(5000, QLatin1Char('s')) << false;
    QTest::newRow("calendar: week end with a blank") << CalendarWords << "weekend" << "week end" << true;
    QTest::newRow("calendar: weekday without the s") << CalendarWords << "weekdays" << "weekday" << false;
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
    QTest::newRow("punctuation kept") << "Washington, DC" << "washington, dc";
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
    QTest::newRow("swapped neighbours") << "tesax" << "texas" << 2 << 2;
    QTest::newRow("one swap") << "etxas" << "texas" << 2 << 1;
    QTest::newRow("past the limit") << "prague" << "paris" << 2 << 3;
    QTest::newRow("lengths too far apart") << QString(5000, QLatin1Char('w')) << "washington" << 2 << 3;
    QTest::newRow("empty") << "" << "oslo" << 5 << 4;
}

void TestTypedAnswers::distance() {
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(int, limit);
    QTEST(Answer_Distance(a, b, limit), "distance");
}

QTEST_GUILESS_MAIN(TestTypedAnswers)
#include "tst_typedanswers.moc"
