// US Geography as a child uses it: Review States on the map and the insets, right answers
// chosen and typed, Name the State's clues, flag answers, the direction and answer-type
// options, Find the State's presses on the map and the insets, and each mode as its picture
// shows it. What it does alike with World Geography is tested on both windows in
// tst_geowindows.cpp.

#include "GeoTestSupport.h"

#include <QFile>
#include <QtTest>

void Register_Quizzes_Windows();

using namespace geotest;

namespace {

// What the map shows with the plain map in it (as it shows for Alaska).
QImage plainMap(frmGeo& w) {
    const int state = w.Quiz.State_Num;
    w.Quiz.State_Num = Alaska;
    w.Show_Clue(1);
    const QImage plain = shown(w.picMap);
    w.Quiz.State_Num = state;
    w.Reset_Insets();
    return plain;
}

// A state other than the one asked whose centre lies on the map.
int wrongState(const frmGeo& w) {
    for (int s = 1;; ++s) {
        if (s != w.Quiz.State_Num && s != Alaska && s != Hawaii) return s;
    }
}

}  // namespace

class TestFrmGeo : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { Register_Quizzes_Windows(); }
    void reviewStatesOnTheMapAndInsets();
    void rightAnswersShowTheAnswer();
    void nameTheStateClues();
    void flagImagesAnswerTheirChoice();
    void directionsAndAnswerType();
    void findStatePresses();
    void eachModeAsTheChildSeesIt();
};

void TestFrmGeo::reviewStatesOnTheMapAndInsets() {
    Harness h;
    frmGeo& w = openGeo(h);
    Harness::click(w.cmdChoice[GeoReview]);
    QCOMPARE(w.Caption(), QStringLiteral("US Geography-Review States"));
    QCOMPARE(w.cmdExit->Caption(), QStringLiteral("&Stop"));
    QCOMPARE(w.fraChoice->Left(), w.Choice_Left);
    QVERIFY(w.picMap->Visible() && w.picAK->Visible() && w.fraNext->Visible() && w.lblFact[2]->Visible());
    QVERIFY(!w.fraType->Visible() && !w.cmdSee->Visible());

    // Texas: everything about it.
    w.Quiz.State_Num = 43;
    w.Show_State();
    QCOMPARE(w.lblName->Caption(), QStringLiteral("Texas"));
    QCOMPARE(w.lblAbbr->Caption(), QStringLiteral("TX"));
    QCOMPARE(w.lblNumber->Caption(), QStringLiteral("28th State"));
    QVERIFY(w.lblAdmit->Caption().startsWith(QStringLiteral("Admitted-Dec. 29, 1845")));
    QCOMPARE(w.lblCapital->Caption(), QStringLiteral("Capital-Austin"));
    QVERIFY(w.lblRegion->Caption().endsWith(QStringLiteral(" Region")));
    QVERIFY(!w.imgFlag->Picture().isNull());

    // An arrow onto Alaska lights its inset and shows the plain map; leaving puts akblue back.
    w.Quiz.State_Num = 1;
    Harness::click(w.cmdNext);
    QCOMPARE(w.lblName->Caption(), QStringLiteral("Alaska"));
    QVERIFY(w.AK_Lit == 1 && w.HI_Lit == 0);
    QCOMPARE(shown(w.picMap), plainMap(w));
    w.Show_Clue(1);
    Harness::click(w.cmdNext);
    QVERIFY(w.AK_Lit == 0);
    Harness::click(w.cmdPrevious);
    QVERIFY(w.AK_Lit == 1);
    Harness::click(w.cmdPrevious);
    QVERIFY(w.AK_Lit == 0);
    QCOMPARE(w.lblName->Caption(), QStringLiteral("Alabama"));
    Harness::click(w.cmdPrevious);
    QCOMPARE(w.lblName->Caption(), QStringLiteral("Wyoming"));

    // Hawaii by its inset, then Alaska by its inset: only Alaska stays lit.
    Harness::click(w.picHI);
    QCOMPARE(w.Quiz.State_Num, Hawaii);
    QVERIFY(w.HI_Lit == 1);
    Harness::clickAt(w.picAK, QPoint(20, 20));
    QCOMPARE(w.Quiz.State_Num, Alaska);
    QVERIFY(w.AK_Lit == 1 && w.HI_Lit == 0);

    // A press on a state shows it; a press far from every centre shows the state again.
    pressMap(w, 5);
    QCOMPARE(w.lblName->Caption(), QStringLiteral("California"));
    QVERIFY(w.AK_Lit == 0);
    Harness::clickAt(w.picMap, QPoint(2, 2));
    QCOMPARE(w.lblName->Caption(), QStringLiteral("California"));
    // Any mouse button counts, on the map and on an inset.
    QTest::mouseClick(w.picMap, Qt::RightButton, Qt::NoModifier,
                      mapPoint(w.State_Data.Map_X[43], w.State_Data.Map_Y[43]));
    Harness::settle();
    QCOMPARE(w.lblName->Caption(), QStringLiteral("Texas"));
    QTest::mouseClick(w.picAK, Qt::MiddleButton, Qt::NoModifier, QPoint(20, 20));
    Harness::settle();
    QCOMPARE(w.lblName->Caption(), QStringLiteral("Alaska"));
    QVERIFY(h.sounds.isEmpty());
}

void TestFrmGeo::rightAnswersShowTheAnswer() {
    Harness h;
    frmGeo& w = openGeo(h, 0, 0);
    Harness::click(w.cmdChoice[GeoCapitals]);
    const QString capital = w.State_Data.field(w.Quiz.State_Num, 3);
    QCOMPARE(w.lblanswer[w.Quiz.Correct_Choice]->Caption(), capital);
    QVERIFY(w.lblCapital->Caption().isEmpty());
    Harness::click(w.lblanswer[w.Quiz.Correct_Choice]);
    QCOMPARE(h.soundFiles(), Right);
    QCOMPARE(w.lblCapital->Caption(), QStringLiteral("Capital-") + capital);
    QCOMPARE(w.cmdSee->Caption(), QStringLiteral("&Next"));

    // Typed, Soundex-forgiving: Texas as "texsas".
    Harness::click(w.optType[1]);
    Harness::click(w.cmdSee);
    Harness::click(w.cmdExit);
    Geo_Find_Way = 1;
    Harness::click(w.cmdChoice[GeoFind]);
    QVERIFY(w.txtAnswer->Visible());
    w.Quiz.State_Num = 43;
    typeAnswer(w, QStringLiteral("texsas"));
    QCOMPARE(w.Answer_Shown, 1);
    QCOMPARE(w.lblName->Caption(), QStringLiteral("Texas"));
    QCOMPARE(w.txtAnswer->Text(), QStringLiteral("Texas"));
    QCOMPARE(Geo_Answer_Type, 1);
}

void TestFrmGeo::nameTheStateClues() {
    Harness h;
    frmGeo& w = openGeo(h);
    Harness::click(w.cmdChoice[GeoName]);
    const QImage plain = plainMap(w);
    QVERIFY(w.cmdClue->Visible() && w.fraType->Visible() && !w.fraWhich->Visible());
    auto shownItems = [&] {
        int n = (shown(w.picMap) != plain || w.AK_Lit || w.HI_Lit) ? 1 : 0;
        if (!w.imgFlag->Picture().isNull()) ++n;
        for (plat::Label* l : {w.lblAbbr, w.lblNick, w.lblNumber, w.lblAdmit, w.lblCapital, w.lblRegion})
            n += l->Caption().isEmpty() ? 0 : 1;
        for (auto& [i, f] : w.lblFact) n += f->Caption().isEmpty() ? 0 : 1;
        return n;
    };
    QCOMPARE(shownItems(), 1);
    QVERIFY(w.lblName->Caption().isEmpty());
    for (int i = 1; i <= 10; ++i) {
        Harness::click(w.cmdClue);
        QCOMPARE(shownItems(), i + 1);
        QCOMPARE(w.Answer_Shown, 0);
    }
    QVERIFY(w.lblName->Caption().isEmpty());
    Harness::click(w.cmdClue);
    QCOMPARE(w.lblName->Caption(), w.State_Data.field(w.Quiz.State_Num, 2));
    QVERIFY(!w.cmdClue->Visible());
    QCOMPARE(w.cmdSee->Caption(), QStringLiteral("&Next"));
    QCOMPARE(h.soundFiles().count(QStringLiteral("ding.wav")), 11);

    Harness::click(w.cmdSee);
    QVERIFY(w.cmdClue->Visible());
    QCOMPARE(shownItems(), 1);
    Harness::click(w.cmdClue);
    Harness::click(w.cmdClue);
    QCOMPARE(shownItems(), 3);
    Harness::click(w.cmdSee);
    QCOMPARE(shownItems(), 11);
    QCOMPARE(w.lblName->Caption(), w.State_Data.field(w.Quiz.State_Num, 2));

    // A wrong choice brings one more clue.
    Harness::click(w.cmdSee);
    Harness::click(w.lblanswer[wrongChoice(w)]);
    QCOMPARE(shownItems(), 2);
}

void TestFrmGeo::flagImagesAnswerTheirChoice() {
    Harness h;
    frmGeo& w = openGeo(h, 0, 0);
    Harness::click(w.cmdChoice[GeoFlags]);
    QVERIFY(!w.picMap->Visible() && w.fraType->Visible());
    QVERIFY(!w.optType[0]->isEnabled() && !w.optType[1]->isEnabled());
    for (int k = 0; k < 4; ++k) QVERIFY(w.imgFlagGame[k]->Visible() && !w.imgFlagGame[k]->Picture().isNull());
    QVERIFY(!w.lblanswer[1]->Visible());
    QCOMPARE(w.lblCapital->Caption(), w.State_Data.field(w.Quiz.State_Num, 2));
    w.Quiz.Correct_Choice = 4;
    Harness::click(w.imgFlagGame[3]);
    QCOMPARE(h.soundFiles(), Right);
    for (int k = 0; k < 3; ++k) QVERIFY(w.imgFlagGame[k]->Picture().isNull());
    QVERIFY(!w.imgFlagGame[3]->Picture().isNull());
}

void TestFrmGeo::directionsAndAnswerType() {
    Harness h;
    frmGeo& w = openGeo(h, 0, 0);
    Harness::click(w.cmdChoice[GeoCapitals]);
    QCOMPARE(w.Quiz.Question_Count, 1);
    QVERIFY(w.optWhich1[0]->isChecked() && w.optType[0]->isChecked());
    QVERIFY(h.sounds.isEmpty());

    // The answer type switch keeps the question.
    const int state = w.Quiz.State_Num;
    Harness::click(w.optType[1]);
    QVERIFY(w.txtAnswer->Visible() && !w.lblanswer[1]->Visible());
    QCOMPARE(w.Quiz.State_Num, state);
    QCOMPARE(w.Quiz.Question_Count, 1);
    Harness::click(w.optType[0]);
    QVERIFY(!w.txtAnswer->Visible() && w.lblanswer[1]->Visible());
    QCOMPARE(Geo_Answer_Type, 0);

    // The other direction drops the question and asks the next state.
    Harness::click(w.optWhich1[1]);
    QCOMPARE(Geo_Capital_Way, 1);
    QCOMPARE(w.Quiz.Question_Count, 2);
    QCOMPARE(w.Answer_Shown, 0);
    QVERIFY(w.lblName->Caption().isEmpty());
    QVERIFY(w.lblCapital->Caption().startsWith(QStringLiteral("Capital-")));

    // The direction in force shows the answer.
    Harness::click(w.optWhich1[1]);
    QCOMPARE(w.Quiz.Question_Count, 2);
    QCOMPARE(w.Answer_Shown, 1);
    QCOMPARE(w.lblName->Caption(), w.State_Data.field(w.Quiz.State_Num, 2));
}

void TestFrmGeo::findStatePresses() {
    Harness h;
    frmGeo& w = openGeo(h, 0, 0);
    Harness::click(w.cmdChoice[GeoFind]);
    QVERIFY(w.Map_Active == 1 && !w.optType[0]->isEnabled() && !w.lblanswer[1]->Visible());
    QCOMPARE(w.lblName->Caption(), w.State_Data.field(w.Quiz.State_Num, 2));

    // A press far from every centre is no try.
    Harness::clickAt(w.picMap, QPoint(1, 1));
    QVERIFY(h.sounds.isEmpty());
    QCOMPARE(w.Quiz.Clue_Count, 1);

    // Wrong presses: the region once, never a reveal.
    const QString region = w.State_Data.field(w.Quiz.State_Num, 7) + QStringLiteral(" Region");
    for (int t = 1; t <= 4; ++t) {
        const int from = played(h);
        pressMap(w, wrongState(w));
        QCOMPARE(soundsSince(h, from), Wrong);
        QVERIFY(w.lblNick->Visible());
        QCOMPARE(w.lblNick->Caption(), region);
        QCOMPARE(w.Answer_Shown, 0);
    }
    // The Answer button shows the state; later presses make no sound.
    Harness::click(w.cmdSee);
    QCOMPARE(w.Map_Active, 0);
    int from = played(h);
    pressMap(w, w.Quiz.State_Num);
    QVERIFY(soundsSince(h, from).isEmpty());
    Harness::click(w.cmdSee);
    QVERIFY(!w.lblNick->Visible());

    // Hawaii asked: its inset answers.
    w.Quiz.State_Num = Hawaii;
    from = played(h);
    Harness::click(w.picHI);
    QCOMPARE(soundsSince(h, from), Right);
    QVERIFY(w.HI_Lit == 1 && w.Answer_Shown == 1 && w.Map_Active == 0);

    // Name State: the map takes no presses.
    Harness::click(w.optWhich2[1]);
    QCOMPARE(w.Map_Active, 0);
    from = played(h);
    pressMap(w, w.Quiz.State_Num);
    Harness::click(w.picHI);
    QVERIFY(soundsSince(h, from).isEmpty());
}

// Each mode as the child sees it, saved as a picture for people to look at: what each picture
// shows is checked first.
void TestFrmGeo::eachModeAsTheChildSeesIt() {
    Harness h;
    frmGeo& w = openGeo(h);
    QCOMPARE(w.Caption(), QStringLiteral("US Geography"));
    QVERIFY(w.fraChoices->Visible() && w.Shape2->Visible() && !w.picMap->Visible() && !w.picAK->Visible());
    Harness::screenshot(&w, QStringLiteral("geo_rest"));

    Harness::click(w.cmdChoice[GeoReview]);
    w.Quiz.State_Num = 1;
    Harness::click(w.cmdNext);
    QCOMPARE(w.lblName->Caption(), QStringLiteral("Alaska"));
    QVERIFY(w.AK_Lit == 1 && w.HI_Lit == 0);
    QCOMPARE(shown(w.picMap), plainMap(w));
    Harness::screenshot(&w, QStringLiteral("geo_review_alaska"));
    w.Quiz.State_Num = 38;
    Harness::click(w.cmdNext);
    QCOMPARE(w.lblName->Caption(), QStringLiteral("Rhode Island"));
    QCOMPARE(w.lblAbbr->Caption(), QStringLiteral("RI"));
    QVERIFY(w.AK_Lit == 0);
    // Rhode Island is yellow in the picture of the map.
    const QPoint ri = mapPoint(w.State_Data.Map_X[39], w.State_Data.Map_Y[39]);
    QCOMPARE(QColor(w.picMap->grab().toImage().pixel(ri)), plat::QBColor(14));
    Harness::screenshot(&w, QStringLiteral("geo_review_rhode_island"));
    Harness::click(w.cmdExit);

    Geo_Capital_Way = 0;
    Harness::click(w.cmdChoice[GeoCapitals]);
    QCOMPARE(w.lblName->Caption(), w.State_Data.field(w.Quiz.State_Num, 2));
    QCOMPARE(w.lblanswer[w.Quiz.Correct_Choice]->Caption(), w.State_Data.field(w.Quiz.State_Num, 3));
    QVERIFY(w.lblanswer[4]->Visible() && w.lblCapital->Caption().isEmpty());
    Harness::screenshot(&w, QStringLiteral("geo_capitals_name_capital"));
    Harness::click(w.cmdExit);
    Geo_Capital_Way = 1;
    Harness::click(w.cmdChoice[GeoCapitals]);
    const QImage plain = plainMap(w);
    Harness::click(w.lblanswer[wrongChoice(w)]);
    QVERIFY(w.lblName->Caption().isEmpty());
    // The hint: the state lit on its map (or its inset).
    QVERIFY(shown(w.picMap) != plain || w.AK_Lit == 1 || w.HI_Lit == 1);
    Harness::screenshot(&w, QStringLiteral("geo_capitals_hint"));
    Harness::click(w.cmdExit);

    Geo_Find_Way = 0;
    Harness::click(w.cmdChoice[GeoFind]);
    pressMap(w, wrongState(w));
    QVERIFY(w.lblNick->Visible());
    QCOMPARE(w.lblNick->Caption(), w.State_Data.field(w.Quiz.State_Num, 7) + QStringLiteral(" Region"));
    Harness::screenshot(&w, QStringLiteral("geo_find_wrong"));
    Harness::click(w.optWhich2[1]);
    Harness::click(w.optType[1]);
    QVERIFY(w.txtAnswer->Visible() && !w.lblanswer[1]->Visible() && !w.lblNick->Visible());
    QVERIFY(w.lblName->Caption().isEmpty());
    Harness::screenshot(&w, QStringLiteral("geo_find_name_typed"));
    Harness::click(w.optType[0]);
    Harness::click(w.cmdExit);

    Harness::click(w.cmdChoice[GeoName]);
    for (int i = 0; i < 4; ++i) Harness::click(w.cmdClue);
    int texts = 0;
    for (plat::Label* l : {w.lblAbbr, w.lblNick, w.lblNumber, w.lblAdmit, w.lblCapital, w.lblRegion})
        texts += l->Caption().isEmpty() ? 0 : 1;
    for (auto& [i, f] : w.lblFact) texts += f->Caption().isEmpty() ? 0 : 1;
    // Five items out, those first in the clue order: items 3 to 11 are texts, 2 the flag.
    int textsOut = 0;
    for (int k = 1; k <= 5; ++k) textsOut += w.Quiz.Clue_Order[k] >= 3 ? 1 : 0;
    QCOMPARE(texts, textsOut);
    QCOMPARE(!w.imgFlag->Picture().isNull(), w.Quiz.Clue_Order.mid(1, 5).contains(2));
    QVERIFY(w.lblName->Caption().isEmpty() && w.cmdClue->Visible());
    Harness::screenshot(&w, QStringLiteral("geo_name"));
    Harness::click(w.cmdExit);

    Geo_Flag_Way = 0;
    Harness::click(w.cmdChoice[GeoFlags]);
    for (int k = 0; k < 4; ++k) QVERIFY(w.imgFlagGame[k]->Visible() && !w.imgFlagGame[k]->Picture().isNull());
    QCOMPARE(w.lblCapital->Caption(), w.State_Data.field(w.Quiz.State_Num, 2));
    Harness::screenshot(&w, QStringLiteral("geo_flags_pick"));
    Harness::click(w.optWhich3[1]);
    QVERIFY(w.imgFlagGame[0]->Visible() && !w.imgFlagGame[1]->Visible() && w.lblanswer[4]->Visible());
    Harness::screenshot(&w, QStringLiteral("geo_flags_name"));
}

QTEST_MAIN(TestFrmGeo)
#include "tst_frmgeo.moc"
