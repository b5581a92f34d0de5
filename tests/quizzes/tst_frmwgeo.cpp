// World Geography as a child uses it: Review Countries with the marker, a direction change at
// the last question, where Find and Flags start, Country Capitals in both directions, Name the
// Country's clues, Find the Country's presses (land of a country outside the quiz, the open sea
// and the parts of a country drawn apart among them), Country Flags, the marker and labels
// between questions, and each mode as its picture shows it. What it does alike with US
// Geography is tested on both windows in tst_geowindows.cpp.

#include "GeoTestSupport.h"
#include "WGeoQuiz.h"

#include <QtTest>

void Register_Quizzes_Windows();

using namespace geotest;

namespace {

// Where the marker stands: the end of the pointer.
QPoint markedAt(const frmWGeo& w) { return QPoint(qRound(w.Line2->X2()), qRound(w.Line2->Y2())); }

QPoint centre(const frmWGeo& w, int country) {
    return QPoint(w.Country_Data.Map_X[country], w.Country_Data.Map_Y[country]);
}

// A country far from the one asked (more than 1000 units away).
int farCountry(const frmWGeo& w) {
    for (int c = 1;; ++c) {
        if ((centre(w, c) - centre(w, w.Quiz.State_Num)).manhattanLength() > 2000) return c;
    }
}

// World Geography at Find the Country, with the country of that name asked.
frmWGeo& openAtFind(Harness& h, const QString& asked) {
    frmWGeo& w = openWorld(h, 0, 0);
    Harness::click(w.cmdChoice[GeoFind]);
    w.Quiz.State_Num = placeNamed(w, World, asked);
    w.lblName->setCaption(asked);
    return w;
}

// The clue items out in Name the Country.
int itemsOut(const frmWGeo& w) {
    int n = marked(w) ? 1 : 0;
    if (!w.imgFlag->Picture().isNull()) ++n;
    for (plat::Label* l : {w.lblCapital, w.lblRegion, w.lblProducts}) n += l->Caption().isEmpty() ? 0 : 1;
    for (auto& [i, f] : w.lblFact) n += f->Caption().isEmpty() ? 0 : 1;
    return n;
}

}  // namespace

class TestFrmWGeo : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { Register_Quizzes_Windows(); }
    void reviewMarksTheCountry();
    void directionChangeAtTheLastStops();
    void findAndFlagsStartWithTheFirstOfTheirOrder();
    void capitalsDirections();
    void nameTheCountryClues();
    void findPresses();
    void pressOnLandOfNoCountryOfTheQuiz_data();
    void pressOnLandOfNoCountryOfTheQuiz();
    void pressesAnswerWhatTheMapShows_data();
    void pressesAnswerWhatTheMapShows();
    void flags();
    void markerAndLabelsBetweenQuestions();
    void eachModeAsTheChildSeesIt();
};

void TestFrmWGeo::reviewMarksTheCountry() {
    Harness h;
    frmWGeo& w = openWorld(h);
    Harness::click(w.cmdChoice[GeoReview]);
    QCOMPARE(w.Caption(), QStringLiteral("World Geography-Review Countries"));
    QCOMPARE(w.cmdExit->Caption(), QStringLiteral("&Stop"));
    QVERIFY(w.picMap->Visible() && w.fraNext->Visible() && w.lblProducts->Visible() && w.imgFlag->Visible());
    QVERIFY(!w.fraType->Visible() && !w.cmdSee->Visible());
    // The Help and Exit frame sits under the facts.
    QCOMPARE(w.fraChoice->Left(), 5400 + (4095 - 2535) / 2.0);
    QCOMPARE(w.lblCapital->font().pointSizeF(), 14.0);

    // Sweden (85), in Northern Europe: everything about it, the marker on it.
    w.Quiz.State_Num = 84;
    Harness::click(w.cmdNext);
    QCOMPARE(w.lblName->Caption(), QStringLiteral("Sweden"));
    QCOMPARE(w.lblCapital->Caption(), QStringLiteral("Capital-Stockholm"));
    QCOMPARE(w.lblRegion->Caption(), QStringLiteral("Northern Europe"));
    QVERIFY(!w.lblFact[2]->Caption().isEmpty() && !w.lblProducts->Caption().isEmpty());
    QVERIFY(!w.imgFlag->Picture().isNull());
    QVERIFY(marked(w));
    QCOMPARE(markedAt(w), centre(w, 85));
    QCOMPARE(QPointF(w.Line2->X1(), w.Line2->Y1()), QPointF(4680, 4320));
    QCOMPARE(QPointF(w.Line1[0]->X1(), w.Line1[0]->Y1()), QPointF(5235 - 88, 625 + 88));
    QCOMPARE(QPointF(w.Line1[1]->X2(), w.Line1[1]->Y2()), QPointF(5235 + 88, 625 + 88));

    // The arrows go round.
    w.Quiz.State_Num = 100;
    Harness::click(w.cmdNext);
    QCOMPARE(w.lblName->Caption(), QStringLiteral("Algeria"));
    Harness::click(w.cmdPrevious);
    QCOMPARE(w.lblName->Caption(), QStringLiteral("Zimbabwe"));

    // A press shows the nearest country; far from every centre, the country shown.
    pressMap(w, 43);
    QCOMPARE(w.lblName->Caption(), QStringLiteral("Italy"));
    QCOMPARE(markedAt(w), centre(w, 43));
    Harness::clickAt(w.picMap, mapPoint(200, 200));
    QCOMPARE(w.lblName->Caption(), QStringLiteral("Italy"));
    // Any mouse button counts.
    QTest::mouseClick(w.picMap, Qt::RightButton, Qt::NoModifier,
                      mapPoint(w.Country_Data.Map_X[17], w.Country_Data.Map_Y[17]));
    Harness::settle();
    QCOMPARE(w.lblName->Caption(), QStringLiteral("China"));
    QVERIFY(h.sounds.isEmpty());
}

void TestFrmWGeo::directionChangeAtTheLastStops() {
    Harness h;
    frmWGeo& w = openWorld(h, 0, 0);
    Harness::click(w.cmdChoice[GeoFind]);
    w.Quiz.Question_Count = 100;
    Harness::click(w.optWhich2[1]);
    QCOMPARE(w.cmdExit->Caption(), QStringLiteral("E&xit"));
    QVERIFY(w.fraChoices->Visible() && !w.picMap->Visible());
    QCOMPARE(w.Map_Active, 0);
}

void TestFrmWGeo::findAndFlagsStartWithTheFirstOfTheirOrder() {
    for (int mode : {GeoFind, GeoFlags}) {
        for (int way : {0, 1}) {
            Harness h;
            frmWGeo& w = openWorld(h, 0, way);
            Harness::click(w.cmdChoice[mode]);
            QCOMPARE(w.Quiz.Question_Count, 1);
            QCOMPARE(w.Quiz.State_Num, w.Quiz.Question_Order[1]);
            QVERIFY(w.optWhich2[way]->isChecked() || mode == GeoFlags);
            QVERIFY(w.optWhich3[way]->isChecked() || mode == GeoFind);
            // The answer type stays shown as chosen, enabled only where it applies.
            QVERIFY(w.optType[0]->isChecked());
            QCOMPARE(w.optType[0]->isEnabled(), way == 1);
        }
    }
}

void TestFrmWGeo::capitalsDirections() {
    Harness h;
    frmWGeo& w = openWorld(h, 0, 0);
    Harness::click(w.cmdChoice[GeoCapitals]);
    QVERIFY(w.optWhich1[0]->isChecked() && w.optType[0]->isChecked());
    QCOMPARE(w.Quiz.Question_Count, 1);
    QVERIFY(h.sounds.isEmpty());
    // Name Capital: the country named and marked, its capital among the four.
    const QString capital = w.Country_Data.field(w.Quiz.State_Num, 2);
    QCOMPARE(w.lblName->Caption(), w.Country_Data.field(w.Quiz.State_Num, 1));
    QVERIFY(marked(w));
    QCOMPARE(w.lblanswer[w.Quiz.Correct_Choice]->Caption(), capital);
    QVERIFY(w.lblCapital->Caption().isEmpty());

    // The answer type switch keeps the question.
    const int country = w.Quiz.State_Num;
    Harness::click(w.optType[1]);
    QVERIFY(w.txtAnswer->Visible() && !w.lblanswer[1]->Visible());
    QCOMPARE(w.Quiz.State_Num, country);
    typeAnswer(w, capital.toLower());
    QCOMPARE(h.soundFiles(), Right);
    QCOMPARE(w.lblCapital->Caption(), QStringLiteral("Capital-") + capital);
    QCOMPARE(w.txtAnswer->Text(), capital);
    Harness::click(w.optType[0]);

    // The other direction skips to the next country; the marker goes.
    Harness::click(w.optWhich1[1]);
    QCOMPARE(World_Capital_Way, 1);
    QCOMPARE(w.Quiz.Question_Count, 2);
    QCOMPARE(w.Answer_Shown, 0);
    QVERIFY(w.lblName->Caption().isEmpty() && !marked(w));
    QCOMPARE(w.lblCapital->Caption(), QStringLiteral("Capital-") + w.Country_Data.field(w.Quiz.State_Num, 2));

    // The direction in force reveals: the name, and the country marked.
    Harness::click(w.optWhich1[1]);
    QCOMPARE(w.Quiz.Question_Count, 2);
    QCOMPARE(w.Answer_Shown, 1);
    QCOMPARE(w.lblName->Caption(), w.Country_Data.field(w.Quiz.State_Num, 1));
    QVERIFY(marked(w));
    QCOMPARE(markedAt(w), centre(w, w.Quiz.State_Num));
}

void TestFrmWGeo::nameTheCountryClues() {
    Harness h;
    frmWGeo& w = openWorld(h);
    Harness::click(w.cmdChoice[GeoName]);
    QCOMPARE(w.Caption(), QStringLiteral("World Geography-Name the Country"));
    QVERIFY(w.cmdClue->Visible() && w.fraType->Visible() && !w.fraWhich->Visible());
    QCOMPARE(itemsOut(w), 1);
    QVERIFY(w.lblName->Caption().isEmpty());
    for (int i = 1; i <= 7; ++i) {
        Harness::click(w.cmdClue);
        QCOMPARE(itemsOut(w), i + 1);
        QCOMPARE(w.Answer_Shown, 0);
    }
    Harness::click(w.cmdClue);
    QCOMPARE(w.lblName->Caption(), w.Country_Data.field(w.Quiz.State_Num, 1));
    QVERIFY(!w.cmdClue->Visible());
    QCOMPARE(w.cmdSee->Caption(), QStringLiteral("&Next"));
    QCOMPARE(h.soundFiles().count(QStringLiteral("ding.wav")), 8);

    // Next: a new country with one item out; the marker is gone unless it is that item.
    Harness::click(w.cmdSee);
    QVERIFY(w.cmdClue->Visible());
    QCOMPARE(itemsOut(w), 1);
    QCOMPARE(marked(w), w.Quiz.Clue_Order[1] == 1);
    // Answer after two clues: the items out stay, the rest come out, the marker among them.
    Harness::click(w.cmdClue);
    Harness::click(w.cmdClue);
    QCOMPARE(itemsOut(w), 3);
    Harness::click(w.cmdSee);
    QCOMPARE(itemsOut(w), 8);
    QCOMPARE(markedAt(w), centre(w, w.Quiz.State_Num));
    QCOMPARE(w.lblName->Caption(), w.Country_Data.field(w.Quiz.State_Num, 1));

    // Typed: a wrong name brings one more clue and empties the box.
    Harness::click(w.cmdSee);
    Harness::click(w.optType[1]);
    typeAnswer(w, QStringLiteral("Atlantis"));
    QCOMPARE(itemsOut(w), 2);
    QVERIFY(w.txtAnswer->Text().isEmpty());
    QCOMPARE(World_Answer_Type, 1);
}

void TestFrmWGeo::findPresses() {
    Harness h;
    frmWGeo& w = openWorld(h, 0, 0);
    Harness::click(w.cmdChoice[GeoFind]);
    QVERIFY(w.Map_Active == 1 && !w.optType[0]->isEnabled() && !w.lblanswer[1]->Visible());
    QVERIFY(!w.imgFlag->Visible() && !w.lblCapital->Visible() && !marked(w));
    QCOMPARE(w.lblName->Caption(), w.Country_Data.field(w.Quiz.State_Num, 1));

    // A press far from every centre is no try.
    Harness::clickAt(w.picMap, mapPoint(150, 4700));
    QVERIFY(h.sounds.isEmpty());
    QCOMPARE(w.Quiz.Clue_Count, 1);

    // Wrong presses: the region under the name at the first only, never a reveal.
    const QString region = World_Region(w.Country_Data.field(w.Quiz.State_Num, 6));
    for (int t = 1; t <= 4; ++t) {
        const int from = played(h);
        pressMap(w, farCountry(w));
        QCOMPARE(soundsSince(h, from), Wrong);
        QVERIFY(w.lblCapital->Visible());
        QCOMPARE(w.lblCapital->Caption(), t == 1 ? region : QStringLiteral("cleared"));
        QCOMPARE(w.Answer_Shown, 0);
        QVERIFY(!marked(w));
        w.lblCapital->setCaption(QStringLiteral("cleared"));  // a later hint would write it again
    }
    w.lblCapital->setCaption(region);

    // The Answer button marks the country; the hint stays; later presses make no sound.
    Harness::click(w.cmdSee);
    QVERIFY(marked(w));
    QCOMPARE(w.Map_Active, 0);
    QVERIFY(w.lblCapital->Visible());
    int from = played(h);
    pressMap(w, w.Quiz.State_Num);
    QVERIFY(soundsSince(h, from).isEmpty());
    // Next: the hint and the marker go.
    Harness::click(w.cmdSee);
    QVERIFY(!w.lblCapital->Visible() && !marked(w));
    QCOMPARE(w.Map_Active, 1);

    // A press in the open sea (more than 4 pixels from every coast) answers nothing, even near
    // the centre of the country asked; a press on its land is right: it marks the country and
    // stills the map.
    w.Quiz.State_Num = 60;  // the Netherlands, on the North Sea
    from = played(h);
    Harness::clickAt(w.picMap, QPoint(322, 66));
    QVERIFY(soundsSince(h, from).isEmpty());
    QCOMPARE(w.Quiz.Clue_Count, 1);
    QVERIFY(!marked(w));
    pressMap(w, 60);
    QCOMPARE(soundsSince(h, from), Right);
    QVERIFY(marked(w));
    QCOMPARE(markedAt(w), centre(w, 60));
    QCOMPARE(w.Map_Active, 0);
    QCOMPARE(w.txtAnswer->Text(), QStringLiteral("Netherlands"));

    // Name Country: the map takes no presses; the country is marked.
    Harness::click(w.optWhich2[1]);
    QCOMPARE(w.Map_Active, 0);
    QVERIFY(w.optType[0]->isEnabled() && w.lblanswer[1]->Visible() && marked(w));
    from = played(h);
    pressMap(w, w.Quiz.State_Num);
    QVERIFY(soundsSince(h, from).isEmpty());
}

// Land of a country outside the quiz, next to the country asked: a wrong try in Find the
// Country, nothing in Review.
void TestFrmWGeo::pressOnLandOfNoCountryOfTheQuiz_data() {
    QTest::addColumn<QPointF>("at");
    QTest::addColumn<QString>("asked");
    QTest::addColumn<QString>("shot");
    QTest::newRow("Niger, Nigeria asked") << worldPoint(9, 17) << "Nigeria" << "niger";
    QTest::newRow("Greenland, Iceland asked") << worldPoint(-42, 72) << "Iceland" << "greenland";
    QTest::newRow("Sri Lanka, India asked") << worldPoint(80.7, 7.6) << "India" << "";
    QTest::newRow("Slovenia, Croatia asked") << worldPoint(14.8, 46.1) << "Croatia" << "";
    QTest::newRow("Bosnia and Herzegovina, Serbia asked") << worldPoint(17.8, 44.2) << "Serbia" << "";
}

void TestFrmWGeo::pressOnLandOfNoCountryOfTheQuiz() {
    QFETCH(QPointF, at);
    QFETCH(QString, asked);
    QFETCH(QString, shot);
    Harness h;
    frmWGeo& w = openAtFind(h, asked);
    const int country = w.Quiz.State_Num;
    QVERIFY(country != 0);
    Harness::clickAt(w.picMap, pixelOf(at));
    QCOMPARE(h.soundFiles(), Wrong);
    QCOMPARE(w.lblCapital->Caption(), World_Region(w.Country_Data.field(country, 6)));
    QVERIFY(w.lblCapital->Visible());
    QCOMPARE(w.Answer_Shown, 0);
    QCOMPARE(w.Quiz.Clue_Count, 2);
    QVERIFY(!marked(w));
    if (!shot.isEmpty()) Harness::screenshot(&w, QStringLiteral("wgeo_find_") + shot);

    // Review: the country shown stays, marked where it is; no sound.
    Harness::click(w.cmdExit);
    Harness::click(w.cmdChoice[GeoReview]);
    w.Quiz.State_Num = country - 1;
    Harness::click(w.cmdNext);
    const int from = played(h);
    Harness::clickAt(w.picMap, pixelOf(at));
    QCOMPARE(w.lblName->Caption(), asked);
    QCOMPARE(w.Quiz.State_Num, country);
    QCOMPARE(markedAt(w), centre(w, country));
    QVERIFY(soundsSince(h, from).isEmpty());
    if (!shot.isEmpty()) Harness::screenshot(&w, QStringLiteral("wgeo_review_") + shot);
}

// A press answers what the map shows where it lands, in Find as in Review: the open sea is
// nothing, also within 200 units of the centre of the country asked (Costa Rica's sea past the 4
// pixels of its coast), and the parts of a country that the map's shapes draw apart from it
// (Hong Kong and Macao, Åland) are their country.
void TestFrmWGeo::pressesAnswerWhatTheMapShows_data() {
    QTest::addColumn<QPoint>("pixel");
    QTest::addColumn<QString>("asked");
    QTest::addColumn<QString>("answers");  // the country the press answers; empty: nothing
    QTest::newRow("sea just past Costa Rica's coast, 120 units from its centre") << QPoint(161, 166) << "Costa Rica" << "";
    QTest::newRow("sea 163 units from Costa Rica's centre") << QPoint(164, 177) << "Costa Rica" << "";
    QTest::newRow("sea 199 units from Costa Rica's centre") << QPoint(175, 179) << "Costa Rica" << "";
    QTest::newRow("Hong Kong") << pixelOf(worldPoint(114.17, 22.32)) << "China" << "China";
    QTest::newRow("Macao") << pixelOf(worldPoint(113.55, 22.17)) << "China" << "China";
    QTest::newRow("Åland") << pixelOf(worldPoint(19.95, 60.2)) << "Finland" << "Finland";
}

void TestFrmWGeo::pressesAnswerWhatTheMapShows() {
    QFETCH(QPoint, pixel);
    QFETCH(QString, asked);
    QFETCH(QString, answers);
    Harness h;
    frmWGeo& w = openAtFind(h, asked);
    const int country = w.Quiz.State_Num;
    QVERIFY(country != 0);
    Harness::clickAt(w.picMap, pixel);
    if (answers.isEmpty()) {
        QVERIFY(h.soundFiles().isEmpty());
        QCOMPARE(w.Quiz.Clue_Count, 1);
        QVERIFY(!marked(w));
    } else {
        QCOMPARE(h.soundFiles(), Right);
        QCOMPARE(w.Answer_Shown, 1);
        QCOMPARE(markedAt(w), centre(w, country));
    }

    // Review, showing Algeria: the press shows the country it answers, or leaves Algeria.
    Harness::click(w.cmdExit);
    Harness::click(w.cmdChoice[GeoReview]);
    w.Quiz.State_Num = 100;
    Harness::click(w.cmdNext);
    const int from = played(h);
    Harness::clickAt(w.picMap, pixel);
    QCOMPARE(w.lblName->Caption(), answers.isEmpty() ? QStringLiteral("Algeria") : answers);
    QVERIFY(soundsSince(h, from).isEmpty());
}

void TestFrmWGeo::flags() {
    Harness h;
    frmWGeo& w = openWorld(h, 0, 0);
    Harness::click(w.cmdChoice[GeoFlags]);
    QCOMPARE(w.Caption(), QStringLiteral("World Geography-Country Flags"));
    QVERIFY(!w.picMap->Visible() && w.fraType->Visible() && w.fraWhich3->Visible());
    QVERIFY(!w.optType[0]->isEnabled() && !w.optType[1]->isEnabled());
    QCOMPARE(w.lblCapital->font().pointSizeF(), 16.0);
    QCOMPARE(w.lblCapital->Caption(), w.Country_Data.field(w.Quiz.State_Num, 1));
    for (int k = 0; k < 4; ++k) QVERIFY(w.imgFlagGame[k]->Visible() && !w.imgFlagGame[k]->Picture().isNull());

    // The flag at the bottom right is choice 4; once shown only the right flag is left, and
    // a press on an emptied place does nothing.
    w.Quiz.Correct_Choice = 4;
    Harness::click(w.imgFlagGame[3]);
    QCOMPARE(h.soundFiles(), Right);
    for (int k = 0; k < 3; ++k) QVERIFY(w.imgFlagGame[k]->Picture().isNull());
    QVERIFY(!w.imgFlagGame[3]->Picture().isNull());
    Harness::click(w.imgFlagGame[0]);
    QCOMPARE(h.soundFiles(), Right);

    // Name Country: one big flag where the map would be, the names on offer.
    Harness::click(w.optWhich3[1]);
    QCOMPARE(w.Quiz.Question_Count, 2);
    QVERIFY(w.imgFlagGame[0]->Visible() && !w.imgFlagGame[1]->Visible());
    QCOMPARE(w.imgFlagGame[0]->Left(), (9495 - 3495) / 2.0);
    QVERIFY(w.optType[0]->isEnabled() && w.lblanswer[4]->Visible());
    QVERIFY(w.lblCapital->Caption().isEmpty());
    Harness::click(w.imgFlagGame[0]);
    QCOMPARE(h.soundFiles().size(), 2);
    Harness::click(w.cmdSee);
    QCOMPARE(w.lblCapital->Caption(), w.Country_Data.field(w.Quiz.State_Num, 1));
    // Back to Pick Flag: the first flag in its place again.
    Harness::click(w.optWhich3[0]);
    QCOMPARE(w.imgFlagGame[0]->Left(), w.Flag_Left);
    QVERIFY(w.imgFlagGame[3]->Visible() && !w.lblanswer[1]->Visible());
}

void TestFrmWGeo::markerAndLabelsBetweenQuestions() {
    Harness h;
    frmWGeo& w = openWorld(h, 0, 1);
    // Find, Name Country: the marker goes at Next and the next question marks its country.
    Harness::click(w.cmdChoice[GeoFind]);
    QVERIFY(marked(w));
    Harness::click(w.cmdSee);
    Harness::click(w.cmdSee);
    QCOMPARE(markedAt(w), centre(w, w.Quiz.State_Num));
    Harness::click(w.cmdExit);
    QCOMPARE(w.fraChoice->Left(), (w.ScaleWidth() - 2535) / 2);
    // Capitals, Name Country: the reveal marks, Next hides the marker.
    Harness::click(w.cmdChoice[GeoCapitals]);
    QVERIFY(!marked(w));
    QCOMPARE(w.lblCapital->font().pointSizeF(), 14.0);
    QCOMPARE(w.fraChoice->Left(), w.Choice_Left);
    Harness::click(w.cmdSee);
    QVERIFY(marked(w));
    Harness::click(w.cmdSee);
    QVERIFY(!marked(w));
    // Name Capital: Next moves the marker to the next country.
    World_Capital_Way = 0;
    Harness::click(w.cmdSee);
    Harness::click(w.cmdSee);
    QVERIFY(marked(w));
    QCOMPARE(markedAt(w), centre(w, w.Quiz.State_Num));
    // A mode start hides the marker.
    Harness::click(w.cmdExit);
    Harness::click(w.cmdChoice[GeoFlags]);
    Harness::click(w.cmdExit);
    QVERIFY(!w.Line1[0]->isVisibleTo(w.picMap));
}

// Each mode as the child sees it, saved as a picture for people to look at: what each picture
// shows is checked first.
void TestFrmWGeo::eachModeAsTheChildSeesIt() {
    Harness h;
    frmWGeo& w = openWorld(h);
    QCOMPARE(w.Caption(), QStringLiteral("World Geography"));
    QVERIFY(w.fraChoices->Visible() && w.Shape2->Visible() && !w.picMap->Visible() && !w.lblCapital->Visible());
    Harness::screenshot(&w, QStringLiteral("wgeo_rest"));

    Harness::click(w.cmdChoice[GeoReview]);
    w.Quiz.State_Num = 85;
    Harness::click(w.cmdNext);
    QCOMPARE(w.lblName->Caption(), QStringLiteral("Switzerland"));
    QCOMPARE(w.lblCapital->Caption(), QStringLiteral("Capital-Bern"));
    QVERIFY(w.imgFlag->Visible() && !w.imgFlag->Picture().isNull());
    // The red X stands on Switzerland in the picture.
    const QPoint swiss = mapPoint(centre(w, 86).x(), centre(w, 86).y());
    QCOMPARE(QColor(w.picMap->grab().toImage().pixel(swiss)), plat::QBColor(12));
    Harness::screenshot(&w, QStringLiteral("wgeo_review_switzerland"));
    Harness::click(w.cmdExit);

    World_Capital_Way = 1;
    Harness::click(w.cmdChoice[GeoCapitals]);
    Harness::click(w.lblanswer[wrongChoice(w)]);
    QVERIFY(w.lblName->Caption().isEmpty() && marked(w));
    QCOMPARE(markedAt(w), centre(w, w.Quiz.State_Num));
    QCOMPARE(w.lblCapital->Caption(), QStringLiteral("Capital-") + w.Country_Data.field(w.Quiz.State_Num, 2));
    Harness::screenshot(&w, QStringLiteral("wgeo_capitals_name_country_wrong"));
    Harness::click(w.cmdExit);

    World_Find_Way = 0;
    Harness::click(w.cmdChoice[GeoFind]);
    pressMap(w, farCountry(w));
    QVERIFY(w.lblCapital->Visible() && !marked(w));
    QCOMPARE(w.lblCapital->Caption(), World_Region(w.Country_Data.field(w.Quiz.State_Num, 6)));
    Harness::screenshot(&w, QStringLiteral("wgeo_find_wrong"));
    Harness::click(w.cmdExit);

    Harness::click(w.cmdChoice[GeoName]);
    for (int i = 0; i < 3; ++i) Harness::click(w.cmdClue);
    QCOMPARE(itemsOut(w), 4);
    QVERIFY(w.lblanswer[1]->Visible() && !w.txtAnswer->Visible());
    Harness::screenshot(&w, QStringLiteral("wgeo_name"));
    Harness::click(w.optType[1]);
    QVERIFY(w.txtAnswer->Visible() && !w.lblanswer[1]->Visible());
    QCOMPARE(itemsOut(w), 4);
    Harness::screenshot(&w, QStringLiteral("wgeo_name_typed"));
    Harness::click(w.optType[0]);
    Harness::click(w.cmdExit);

    World_Flag_Way = 0;
    Harness::click(w.cmdChoice[GeoFlags]);
    for (int k = 0; k < 4; ++k) QVERIFY(w.imgFlagGame[k]->Visible() && !w.imgFlagGame[k]->Picture().isNull());
    QCOMPARE(w.lblCapital->Caption(), w.Country_Data.field(w.Quiz.State_Num, 1));
    Harness::screenshot(&w, QStringLiteral("wgeo_flags_pick"));
    Harness::click(w.optWhich3[1]);
    QVERIFY(w.imgFlagGame[0]->Visible() && !w.imgFlagGame[1]->Visible() && w.lblanswer[4]->Visible());
    QVERIFY(w.lblCapital->Caption().isEmpty());
    Harness::screenshot(&w, QStringLiteral("wgeo_flags_name"));
}

QTEST_MAIN(TestFrmWGeo)
#include "tst_frmwgeo.moc"
