// US Presidents as a child uses it: the window at rest, Review Presidents paging round the
// file, Who Is Missing? and Name the President answered by clicked names and typed names with
// their sounds, hint, clues and reveal, the answer type switched during a question and kept
// between visits, Stop and Exit, broken content files, lost portraits, and texts that fit.

#include "Clock.h"
#include "Harness.h"
#include "PresTestSupport.h"
#include "Rnd.h"
#include "Settings.h"
#include "frmMenu.h"
#include "frmPres.h"

#include <QApplication>
#include <QFile>
#include <QFontMetrics>
#include <QtTest>

#include <cmath>

void Register_Quizzes_Windows();

using namespace prestest;

namespace {

constexpr int PresidentsChoice = 11;

frmPres& openPres(Harness& h, int answerType = 0) {
    frmMenu* menu = h.startProgram();
    Pres_Answer_Type = answerType;
    Harness::click(menu->cmdChoice[PresidentsChoice]);
    return plat::Forms::get<frmPres>();
}

// The wrong names: the positions of the offered names that are not the asked one.
QList<int> wrongChoices(const frmPres& w) {
    QList<int> wrong;
    for (int m = 1; m <= 4; ++m) {
        if (m != w.Quiz.Correct_Choice) wrong << m;
    }
    return wrong;
}

void typeAnswer(frmPres& w, const QString& text) {
    QWidget* box = w.txtAnswer->focusProxy() ? w.txtAnswer->focusProxy() : w.txtAnswer;
    Harness::typeText(box, text);
    Harness::pressKey(box, Qt::Key_Return);
}

// The items shown in Name the President: how many of the ten show something.
int itemsShown(const frmPres& w) {
    int shown = w.imgPres->Picture().isNull() ? 0 : 1;
    for (const plat::Label* item : {w.lblNumber, w.lblDate, w.lblPlace, w.lblTerm, w.lblParty}) {
        if (!item->Caption().isEmpty()) ++shown;
    }
    for (const auto& [i, fact] : w.lblFact) {
        if (!fact->Caption().isEmpty()) ++shown;
    }
    return shown;
}

bool fits(const plat::Label* label) {
    return QFontMetrics(label->font()).horizontalAdvance(label->Caption()) <= label->width();
}

// A fact's letters go no smaller than this where a long one is drawn smaller to show whole, a
// little below the line's 15.75 points.
constexpr double FactLeastPoints = 13.5;

// Whether a label that shrinks its letters to fit shows its caption whole, in letters no
// smaller than least.
bool showsWhole(const plat::Label* label, double least) {
    const QList<plat::Label::ShownLine> lines = label->shownLines();
    return lines.size() == 1 && lines.first().text == label->Caption() && lines.first().font.pointSizeF() >= least &&
           lines.first().box.width() <= label->width();
}

// What the window shows where an image control stands, in the window's own pixels.
QImage shownIn(frmPres& w, const plat::Image* box) {
    const QImage window = w.grab().toImage();
    const qreal ratio = window.devicePixelRatio();
    const QRect area(box->mapTo(&w, QPoint(0, 0)) * ratio, box->size() * ratio);
    return window.copy(area).convertToFormat(QImage::Format_RGB32);
}

// A record's portrait file drawn at the given size.
QImage portrait(Harness& h, const frmPres& w, int record, QSize size) {
    return QImage(h.file(w.Content.Picture_File(record)))
        .scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_RGB32);
}

// The mean difference of two pictures' grey pixels, 0 to 255.
double greyDifference(const QImage& a, const QImage& b) {
    double sum = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) sum += std::abs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y)));
    }
    return sum / (a.width() * a.height());
}

// A portrait shown against the man's own file differs only by the smoothing of its scaling;
// against another man's it differs by far more.
constexpr double SameFace = 6;
constexpr double OtherFace = 12;

// Whether the place shows one colour only: no picture in it.
bool isPlain(const QImage& shown) {
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            if (shown.pixel(x, y) != shown.pixel(0, 0)) return false;
        }
    }
    return true;
}

}  // namespace

class TestFrmPres : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { Register_Quizzes_Windows(); }
    void opensAtRest();
    void reviewPagesRoundTheFile();
    void whoIsMissingWithTypedNames();
    void whoIsMissingWithChosenNames();
    void nameThePresidentCluesAndReveal();
    void wrongTriesInNameThePresident();
    void answerTypeSwitchKeepsTheQuestion();
    void stopThenAnotherModeShowsTheRightAnswerControls();
    void answerTypeIsSavedBetweenVisits();
    void clicksDuringASoundAreHandledAfterIt();
    void brokenFileEndsAtTheMenu_data();
    void brokenFileEndsAtTheMenu();
    void everyRecordFitsItsLabels();
    void helpStopExitAndCloseBox();
    void portraitShownIsTheMansOwn();
    void whoIsMissingHidesThenShowsThePicture();
};

void TestFrmPres::opensAtRest() {
    Harness h;
    frmPres& w = openPres(h);
    QVERIFY(w.Visible());
    QCOMPARE(w.Caption(), QStringLiteral("US Presidents"));
    QCOMPARE(w.HelpContextID, 11);
    QCOMPARE(w.Content.Count, 47);
    QVERIFY(w.fraChoices->Visible() && w.Shape2->Visible() && w.fraChoice->Visible());
    for (int i = 1; i <= 3; ++i) QVERIFY(w.cmdChoice[i]->Visible() && w.cmdChoice[i]->isEnabled());
    QCOMPARE(w.cmdChoice[1]->Caption(), QStringLiteral("Review Presidents"));
    QCOMPARE(w.cmdChoice[2]->Caption(), QStringLiteral("Who Is Missing?"));
    QCOMPARE(w.cmdChoice[3]->Caption(), QStringLiteral("Name the President"));
    QCOMPARE(w.cmdExit->Caption(), QStringLiteral("E&xit"));
    QCOMPARE(w.fraChoice->Left(), 2572.5);
    for (plat::Control* c : std::initializer_list<plat::Control*>{w.Frame1, w.fraNext, w.lblName, w.imgPres, w.cmdSee,
                                                                   w.cmdClue, w.txtAnswer, w.lblanswer[1], w.fraWho[1]})
        QVERIFY(!c->Visible());
}

void TestFrmPres::reviewPagesRoundTheFile() {
    Harness h;
    frmPres& w = openPres(h);
    Harness::click(w.cmdChoice[1]);
    QCOMPARE(w.Caption(), QStringLiteral("US Presidents-Review Presidents"));
    QCOMPARE(w.cmdExit->Caption(), QStringLiteral("&Stop"));
    QCOMPARE(w.fraChoice->Left(), 4920.0);
    QVERIFY(!w.fraChoices->Visible() && !w.cmdChoice[1]->isEnabled());
    QVERIFY(w.fraNext->Visible() && w.lblName->Visible() && w.imgPres->Visible() && w.lblFact[3]->Visible());
    QVERIFY(!w.Frame1->Visible() && !w.cmdSee->Visible() && !w.cmdClue->Visible() && !w.fraWho[2]->Visible());

    while (w.Quiz.Pres_Num != 1) Harness::click(w.cmdPrevious);
    QCOMPARE(w.lblName->Caption(), QStringLiteral("George Washington"));
    QCOMPARE(w.lblNumber->Caption(), QStringLiteral("1st President"));
    QCOMPARE(w.lblParty->Caption(), QStringLiteral("No Party"));
    Harness::click(w.cmdPrevious);
    QCOMPARE(w.Quiz.Pres_Num, 47);
    QCOMPARE(w.lblName->Caption(), QStringLiteral("Donald J. Trump"));
    QCOMPARE(w.lblNumber->Caption(), QStringLiteral("47th President"));
    QCOMPARE(w.lblDate->Caption(), QStringLiteral("June 14, 1946"));
    QCOMPARE(w.lblPlace->Caption(), QStringLiteral("New York City, New York"));
    QCOMPARE(w.lblTerm->Caption(), QStringLiteral("January 2025 - Now"));
    QCOMPARE(w.lblParty->Caption(), QStringLiteral("Republican Party"));
    QCOMPARE(w.lblFact[3]->Caption(), QStringLiteral("His Vice President is JD Vance"));
    QVERIFY(!w.imgPres->Picture().isNull());
    Harness::click(w.cmdNext);
    QCOMPARE(w.Quiz.Pres_Num, 1);
    Harness::click(w.cmdNext);
    QCOMPARE(w.lblName->Caption(), QStringLiteral("John Adams"));
    QVERIFY(h.sounds.isEmpty());
}

void TestFrmPres::whoIsMissingWithTypedNames() {
    Harness h;
    frmPres& w = openPres(h, 1);
    Harness::click(w.cmdChoice[2]);
    QCOMPARE(w.Caption(), QStringLiteral("US Presidents-Who Is Missing?"));
    QVERIFY(w.Frame1->Visible() && w.optType[1]->Value() && w.txtAnswer->Visible());
    QVERIFY(!w.cmdClue->Visible() && !w.lblName->Visible() && !w.lblanswer[1]->Visible());
    // The answer controls stand in the middle of the window.
    QCOMPARE(w.txtAnswer->Left(), (w.Width() - w.txtAnswer->Width()) / 2);
    QCOMPARE(w.cmdSee->Left(), (w.Width() - w.cmdSee->Width()) / 2);

    const int missing = w.Quiz.Missing_Pos;
    for (int j = 1; j <= 3; ++j) {
        const int r = w.Quiz.Who_Num[j];
        QCOMPARE(w.lblWho[j]->Visible(), j != missing);
        QCOMPARE(w.imgWho[j]->Visible(), j != missing);
        QCOMPARE(w.lblWNum[j]->Caption(), Ordinal_Text(r));
        QCOMPARE(w.lblWTerm[j]->Caption(), w.Content.Short_Term(r));
    }

    typeAnswer(w, QStringLiteral("Nobody"));
    QCOMPARE(h.soundFiles(), QStringList({QStringLiteral("ding.wav"), QStringLiteral("uhoh.wav")}));
    QVERIFY(w.imgWho[missing]->Visible() && !w.lblWho[missing]->Visible());
    QCOMPARE(w.txtAnswer->Text(), QString());
    typeAnswer(w, QString());
    QVERIFY(!w.lblWho[missing]->Visible());
    QCOMPARE(w.cmdSee->Caption(), QStringLiteral("&Answer"));
    typeAnswer(w, QStringLiteral("12345"));
    QVERIFY(w.lblWho[missing]->Visible());
    QCOMPARE(w.txtAnswer->Text(), w.Content.field(w.Quiz.Pres_Num, 2));
    QCOMPARE(w.cmdSee->Caption(), QStringLiteral("&Next"));
    QCOMPARE(h.soundFiles().size(), 6);

    // Enter after the reveal does nothing; Next asks again.
    typeAnswer(w, QString());
    QCOMPARE(h.soundFiles().size(), 6);
    Harness::click(w.cmdSee);
    QCOMPARE(w.cmdSee->Caption(), QStringLiteral("&Answer"));
    QCOMPARE(w.txtAnswer->Text(), QString());
    typeAnswer(w, w.Content.field(w.Quiz.Pres_Num, 2).toLower());
    QCOMPARE(h.soundFiles().mid(6), QStringList({QStringLiteral("ding.wav"), QStringLiteral("tada.wav")}));
    QVERIFY(w.lblWho[w.Quiz.Missing_Pos]->Visible() && w.imgWho[w.Quiz.Missing_Pos]->Visible());
}

void TestFrmPres::whoIsMissingWithChosenNames() {
    Harness h;
    frmPres& w = openPres(h, 0);
    Harness::click(w.cmdChoice[2]);
    QVERIFY(w.lblanswer[1]->Visible() && !w.txtAnswer->Visible());
    for (int i = 1; i <= 4; ++i) {
        QCOMPARE(w.lblanswer[i]->Caption(), w.Content.Name_Text(w.Quiz.Choice_Num[i]));
        QCOMPARE(w.lblanswer[i]->Left(), (w.Width() - w.lblanswer[1]->Width()) / 2);
    }
    const int missing = w.Quiz.Missing_Pos;
    for (int round = 0; round < 3; ++round) {
        for (int m : wrongChoices(w)) Harness::click(w.lblanswer[m]);
    }
    // Chosen names never reveal: the first wrong one showed the picture.
    QVERIFY(w.imgWho[missing]->Visible() && !w.lblWho[missing]->Visible());
    QCOMPARE(w.Quiz.Answer_Shown, 0);
    QCOMPARE(h.soundFiles().count(QStringLiteral("uhoh.wav")), 9);
    Harness::click(w.lblanswer[w.Quiz.Correct_Choice]);
    QCOMPARE(h.soundFiles().mid(18), QStringList({QStringLiteral("ding.wav"), QStringLiteral("tada.wav")}));
    QVERIFY(w.lblWho[missing]->Visible());
    QCOMPARE(w.cmdSee->Caption(), QStringLiteral("&Next"));
    Harness::click(w.lblanswer[1]);
    QCOMPARE(h.soundFiles().size(), 20);
}

void TestFrmPres::nameThePresidentCluesAndReveal() {
    Harness h;
    frmPres& w = openPres(h, 0);
    Harness::click(w.cmdChoice[3]);
    QCOMPARE(w.Caption(), QStringLiteral("US Presidents-Name the President"));
    QVERIFY(w.cmdClue->Visible() && w.cmdSee->Visible() && w.Frame1->Visible() && w.lblanswer[4]->Visible());
    QCOMPARE(w.txtAnswer->Left(), 5160.0);
    QCOMPARE(w.lblanswer[1]->Left(), 4920.0);
    QCOMPARE(w.cmdSee->Left(), 6240.0);
    QCOMPARE(itemsShown(w), 1);
    QCOMPARE(w.lblName->Caption(), QString());
    for (int press = 1; press <= 9; ++press) {
        Harness::click(w.cmdClue);
        QCOMPARE(itemsShown(w), press + 1);
    }
    QCOMPARE(w.lblName->Caption(), QString());
    QCOMPARE(h.soundFiles().size(), 9);
    Harness::click(w.cmdClue);
    QCOMPARE(w.lblName->Caption(), w.Content.Name_Text(w.Quiz.Pres_Num));
    QVERIFY(!w.cmdClue->Visible());
    QCOMPARE(w.cmdSee->Caption(), QStringLiteral("&Next"));
    QCOMPARE(h.soundFiles().count(QStringLiteral("ding.wav")), 10);

    Harness::click(w.cmdSee);
    QVERIFY(w.cmdClue->Visible());
    QCOMPARE(itemsShown(w), 1);
    QCOMPARE(w.lblName->Caption(), QString());
    // The Answer button shows every item and the name.
    Harness::click(w.cmdSee);
    QCOMPARE(itemsShown(w), 10);
    QCOMPARE(w.lblName->Caption(), w.Content.Name_Text(w.Quiz.Pres_Num));
}

void TestFrmPres::wrongTriesInNameThePresident() {
    Harness h;
    frmPres& w = openPres(h, 1);
    Harness::click(w.cmdChoice[3]);
    QVERIFY(w.txtAnswer->Visible() && !w.lblanswer[1]->Visible());
    for (int tries = 1; tries <= 9; ++tries) {
        typeAnswer(w, QStringLiteral("Abraham Lincoln"));
        QCOMPARE(itemsShown(w), tries + 1);
    }
    QCOMPARE(w.Quiz.Answer_Shown, 0);
    typeAnswer(w, QStringLiteral("zzz"));
    QCOMPARE(w.Quiz.Answer_Shown, 1);
    QCOMPARE(w.lblName->Caption(), w.Content.Name_Text(w.Quiz.Pres_Num));
    QCOMPARE(w.txtAnswer->Text(), w.Content.field(w.Quiz.Pres_Num, 2));
    QCOMPARE(h.soundFiles().count(QStringLiteral("uhoh.wav")), 10);
}

void TestFrmPres::answerTypeSwitchKeepsTheQuestion() {
    Harness h;
    frmPres& w = openPres(h, 0);
    Harness::click(w.cmdChoice[3]);
    Harness::click(w.cmdClue);
    const int asked = w.Quiz.Pres_Num;
    QStringList names;
    for (int i = 1; i <= 4; ++i) names << w.lblanswer[i]->Caption();
    Harness::click(w.optType[1]);
    QCOMPARE(Pres_Answer_Type, 1);
    QVERIFY(w.txtAnswer->Visible() && !w.lblanswer[1]->Visible());
    QCOMPARE(w.Quiz.Pres_Num, asked);
    QCOMPARE(itemsShown(w), 2);
    Harness::click(w.optType[0]);
    QCOMPARE(Pres_Answer_Type, 0);
    QVERIFY(!w.txtAnswer->Visible() && w.lblanswer[1]->Visible());
    for (int i = 1; i <= 4; ++i) QCOMPARE(w.lblanswer[i]->Caption(), names.at(i - 1));

    // After a reveal, Type-In empties the box that showed the answer.
    Harness::click(w.optType[1]);
    Harness::click(w.cmdSee);
    QCOMPARE(w.txtAnswer->Text(), w.Content.field(asked, 2));
    Harness::click(w.optType[0]);
    Harness::click(w.optType[1]);
    QCOMPARE(w.txtAnswer->Text(), QString());
    QCOMPARE(w.Quiz.Pres_Num, asked);
}

void TestFrmPres::stopThenAnotherModeShowsTheRightAnswerControls() {
    Harness h;
    frmPres& w = openPres(h, 1);
    Harness::click(w.cmdChoice[2]);
    Harness::click(w.cmdExit);
    QCOMPARE(w.Caption(), QStringLiteral("US Presidents"));
    QCOMPARE(w.cmdExit->Caption(), QStringLiteral("E&xit"));
    QCOMPARE(w.fraChoice->Left(), 2572.5);
    QVERIFY(w.fraChoices->Visible() && w.cmdChoice[3]->isEnabled());
    QVERIFY(!w.txtAnswer->Visible() && !w.Frame1->Visible() && !w.fraWho[1]->Visible() && !w.cmdSee->Visible());

    // The option is still selected, so the start itself must show the box.
    Harness::click(w.cmdChoice[3]);
    QVERIFY(w.txtAnswer->Visible() && !w.lblanswer[1]->Visible());
    QCOMPARE(w.txtAnswer->Left(), 5160.0);
    Harness::click(w.cmdExit);
    Harness::click(w.cmdChoice[2]);
    QVERIFY(w.txtAnswer->Visible() && !w.cmdClue->Visible() && !w.lblName->Visible());
    QCOMPARE(w.Quiz.Answer_Shown, 0);
}

void TestFrmPres::answerTypeIsSavedBetweenVisits() {
    Harness h;
    frmPres& w = openPres(h, 0);
    Harness::click(w.cmdChoice[2]);
    Harness::click(w.optType[1]);
    Harness::click(w.cmdExit);
    Harness::click(w.cmdExit);
    Harness::settle();
    QVERIFY(!plat::Forms::isLoaded<frmPres>());
    frmMenu& menu = plat::Forms::get<frmMenu>();
    QVERIFY(menu.Visible());
    Harness::click(menu.cmdChoice[PresidentsChoice]);
    frmPres& again = plat::Forms::get<frmPres>();
    Harness::click(again.cmdChoice[3]);
    QVERIFY(again.optType[1]->Value() && again.txtAnswer->Visible());
    Harness::click(again.cmdExit);
    Harness::click(again.cmdExit);
    Harness::settle();
    Harness::click(menu.cmdExit);
    const QList<QByteArray> lines = h.readFile(QStringLiteral("lumb52.ini")).split('\n');
    QCOMPARE(lines.at(11).trimmed(), QByteArray("1"));
}

void TestFrmPres::clicksDuringASoundAreHandledAfterIt() {
    Harness h;
    frmPres& w = openPres(h, 0);
    Harness::click(w.cmdChoice[2]);
    const QList<int> wrong = wrongChoices(w);
    const int right = w.Quiz.Correct_Choice;
    bool queued = false;
    plat::Clock::setWaitObserver([&](std::uint32_t) {
        if (queued) return;
        queued = true;
        Harness::queueClick(w.lblanswer[right]);
    });
    Harness::queueClick(w.lblanswer[wrong.first()]);
    Harness::settle();
    plat::Clock::setWaitObserver({});
    QCOMPARE(h.soundFiles(), QStringList({QStringLiteral("ding.wav"), QStringLiteral("uhoh.wav"),
                                          QStringLiteral("ding.wav"), QStringLiteral("tada.wav")}));
    QCOMPARE(w.Quiz.Answer_Shown, 1);
}

// A broken list of presidents, or a portrait missing or unreadable (the portraits are hints
// and answers), is named as the window opens, and the menu comes back.
void TestFrmPres::brokenFileEndsAtTheMenu_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("data");  // empty: the file is removed
    QTest::addColumn<QString>("lead");
    QTest::addColumn<QString>("problem");
    const QString list = QStringLiteral("uspres.dat");
    const QString cannotRead = QStringLiteral("US Presidents cannot read its list of presidents.");
    const QString cannotShow = QStringLiteral("US Presidents cannot show its pictures of the presidents.");
    QTest::newRow("missing") << list << QByteArray() << cannotRead << "uspres.dat";
    QTest::newRow("part record") << list << firstRecords(12) + "\"Abe\",\"Lincoln\"\r\n" << cannotRead
                                 << "uspres.dat, record 13";
    QTest::newRow("five records") << list << firstRecords(5) << cannotRead << "uspres.dat holds 5 records";
    QByteArray badDate = firstRecords(8);
    badDate.replace("03041837", "03451837");
    QTest::newRow("no such date") << list << badDate << cannotRead << "uspres.dat, record 8: the term date";
    QTest::newRow("first portrait missing") << QStringLiteral("presi002.gif") << QByteArray() << cannotShow
                                            << QStringLiteral("File not found: presi002.gif");
    QTest::newRow("portrait not a picture") << QStringLiteral("presi003.gif") << QByteArray("not a picture") << cannotShow
                                            << QStringLiteral("Invalid picture: presi003.gif");
    QTest::newRow("the returning man's portrait") << QStringLiteral("presi023.gif") << QByteArray() << cannotShow
                                                  << QStringLiteral("File not found: presi023.gif");
}

void TestFrmPres::brokenFileEndsAtTheMenu() {
    QFETCH(QString, file);
    QFETCH(QByteArray, data);
    QFETCH(QString, lead);
    QFETCH(QString, problem);
    Harness h;
    QVERIFY(QFile::remove(h.file(file)));
    if (!data.isEmpty()) h.writeFile(file, data);
    frmMenu* menu = h.startProgram();
    Harness::click(menu->cmdChoice[PresidentsChoice]);
    QCOMPARE(h.messages.size(), 1);
    QVERIFY(h.messages[0].text.startsWith(lead + QStringLiteral("\r\r")));
    QVERIFY2(h.messages[0].text.contains(problem), qPrintable(h.messages[0].text));
    QVERIFY(h.messages[0].text.endsWith(QStringLiteral("\r\rPlease reinstall the program.")));
    QCOMPARE(h.messages[0].title, QStringLiteral("US Presidents"));
    QCOMPARE(h.messages[0].flags, plat::mb::Critical);
    QVERIFY(h.errors.isEmpty());
    Harness::settle();
    QVERIFY(!plat::Forms::isLoaded<frmPres>());
    QVERIFY(menu->Visible());
}

void TestFrmPres::everyRecordFitsItsLabels() {
    Harness h;
    frmPres& w = openPres(h);
    Harness::click(w.cmdChoice[1]);
    double smallestFact = 100;
    int smallestFactRecord = 1;
    for (int r = 1; r <= w.Content.Count; ++r) {
        w.Quiz.Pres_Num = r;
        w.Show_President();
        for (const plat::Label* l : {w.lblName, w.lblNumber, w.lblDate, w.lblPlace, w.lblTerm, w.lblParty})
            QVERIFY2(fits(l), qPrintable(QStringLiteral("record %1: %2").arg(r).arg(l->Caption())));
        for (const auto& [i, fact] : w.lblFact) {
            QVERIFY2(showsWhole(fact, FactLeastPoints),
                     qPrintable(QStringLiteral("record %1: %2").arg(r).arg(fact->Caption())));
            const double points = fact->shownLines().first().font.pointSizeF();
            if (points < smallestFact) {
                smallestFact = points;
                smallestFactRecord = r;
            }
        }
        for (auto& [j, who] : w.lblWho) {
            who->setCaption(w.Content.Name_Text(r));
            w.lblWTerm[j]->setCaption(w.Content.Short_Term(r));
            w.lblanswer[j]->setCaption(w.Content.Name_Text(r));
            QVERIFY2(fits(who) && fits(w.lblWTerm[j]) && fits(w.lblanswer[j]), qPrintable(w.Content.Name_Text(r)));
        }
    }
    // The record whose fact is drawn smallest, for people to look at.
    w.Quiz.Pres_Num = smallestFactRecord;
    w.Show_President();
    Harness::screenshot(&w, QStringLiteral("pres_review_smallest_fact"));
}

void TestFrmPres::helpStopExitAndCloseBox() {
    Harness h;
    frmPres& w = openPres(h);
    Harness::click(w.cmdChoice[3]);
    Harness::click(w.cmdHelp);
    QCOMPARE(h.helpCalls.size(), 1);
    QCOMPARE(h.helpCalls[0].contextId, 11);
    // The close box stops the mode and leaves.
    w.close();
    Harness::settle();
    QVERIFY(!plat::Forms::isLoaded<frmPres>());
    QVERIFY(plat::Forms::get<frmMenu>().Visible());

    Harness::click(plat::Forms::get<frmMenu>().cmdChoice[PresidentsChoice]);
    frmPres& again = plat::Forms::get<frmPres>();
    again.close();
    Harness::settle();
    QVERIFY(!plat::Forms::isLoaded<frmPres>());
    QVERIFY(plat::Forms::get<frmMenu>().Visible());
}

// The portrait the window shows in Review Presidents is the reviewed man's, at the size of its
// box; Name the President shows it only once the picture is among the clues given.
void TestFrmPres::portraitShownIsTheMansOwn() {
    Harness h;
    frmPres& w = openPres(h);
    Harness::click(w.cmdChoice[1]);
    while (w.Quiz.Pres_Num != 9) Harness::click(w.cmdNext);  // the longest name
    const QImage review = shownIn(w, w.imgPres);
    QVERIFY2(greyDifference(review, portrait(h, w, 9, review.size())) < SameFace,
             qPrintable(QString::number(greyDifference(review, portrait(h, w, 9, review.size())))));
    QVERIFY(greyDifference(review, portrait(h, w, 10, review.size())) > OtherFace);
    Harness::screenshot(&w, QStringLiteral("pres_review"));
    Harness::click(w.cmdExit);

    // A question that does not open with the picture; the picture made its third clue.
    Harness::click(w.cmdChoice[3]);
    for (int question = 0; question < 50 && w.Quiz.Clue_Order[1] == 1; ++question) {
        Harness::click(w.cmdSee);
        Harness::click(w.cmdSee);
    }
    QVERIFY(w.Quiz.Clue_Order[1] != 1);
    std::swap(w.Quiz.Clue_Order[3], w.Quiz.Clue_Order[w.Quiz.Clue_Order.indexOf(1)]);
    for (int given = 1; given <= 4; ++given) {
        const QImage shown = shownIn(w, w.imgPres);
        if (given >= 3) {
            QVERIFY(greyDifference(shown, portrait(h, w, w.Quiz.Pres_Num, shown.size())) < SameFace);
        } else {
            QVERIFY2(isPlain(shown), qPrintable(QStringLiteral("%1 clues").arg(given)));
        }
        if (given == 3) Harness::screenshot(&w, QStringLiteral("pres_name"));
        Harness::click(w.cmdClue);
    }
}

// Who Is Missing? shows the pictures of the two men beside the missing one, an empty place for
// his, and his picture there after the first wrong name.
void TestFrmPres::whoIsMissingHidesThenShowsThePicture() {
    Harness h;
    frmPres& w = openPres(h);
    Harness::screenshot(&w, QStringLiteral("pres_rest"));
    Harness::click(w.cmdChoice[2]);
    plat::RndReset(1);
    // The last president stands last in his row; a few dozen questions draw him.
    for (int question = 0; question < 500 && w.Quiz.Pres_Num != 47; ++question) Harness::click(w.cmdSee);
    QCOMPARE(w.Quiz.Pres_Num, 47);
    QCOMPARE(w.Quiz.Missing_Pos, 3);
    for (int j = 1; j <= 2; ++j) {
        const QImage shown = shownIn(w, w.imgWho[j]);
        QVERIFY(greyDifference(shown, portrait(h, w, w.Quiz.Who_Num[j], shown.size())) < SameFace);
    }
    QVERIFY(isPlain(shownIn(w, w.imgWho[3])));
    Harness::screenshot(&w, QStringLiteral("pres_who"));

    Harness::click(w.lblanswer[wrongChoices(w).first()]);
    const QImage hint = shownIn(w, w.imgWho[3]);
    QVERIFY(greyDifference(hint, portrait(h, w, 47, hint.size())) < SameFace);
    QVERIFY(greyDifference(hint, portrait(h, w, 46, hint.size())) > OtherFace);
    Harness::screenshot(&w, QStringLiteral("pres_who_hint"));
}

QTEST_MAIN(TestFrmPres)
#include "tst_frmpres.moc"
