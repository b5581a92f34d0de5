// The Calendar lessons and quizzes as a child uses them: the lesson pages printed into the
// picture box, the Parts Quiz on its yellow page, the reading review and the Reading Quiz
// about the shown month, the three wrong tries, Stop, Help, input given while a sound or a
// wait runs, and every statement and question shown whole in its label.

#include "CalTestSupport.h"
#include "Canvas.h"
#include "Rnd.h"

#include <QApplication>
#include <QSet>

#include <algorithm>

void Register_Quizzes_Windows();

using caltest::openCalendar;

namespace {

constexpr int PartsChoice = 0;
constexpr int PartsQuizChoice = 1;
constexpr int ReadingChoice = 2;
constexpr int ReadingQuizChoice = 3;
constexpr int DisplayChoice = 4;

// The keys go to the line the box edits in.
QWidget* keysOf(plat::TextBox* box) { return box->focusProxy() ? box->focusProxy() : box; }

void answer(plat::TextBox* box, const QString& text) {
    Harness::typeText(keysOf(box), text);
    Harness::pressKey(keysOf(box), Qt::Key_Return);
}

// A text that is never the answer: the right answer with a letter that changes its code.
QString wrongFor(const frmCal& w) { return QStringLiteral("zz") + w.Asked.Right_Answer; }

// The lowest pixel row and the rightmost column holding anything but the page's white, and
// whether any pixel is in the lesson's blue or red.
struct Ink {
    int lowest = -1;
    int rightmost = -1;
    bool blue = false;
    bool red = false;
};
Ink inkOf(const QImage& image) {
    Ink ink;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.red() > 240 && c.green() > 240 && c.blue() > 240) continue;
            ink.lowest = y;
            ink.rightmost = std::max(ink.rightmost, x);
            if (c.blue() > 200 && c.red() < 90 && c.green() < 90) ink.blue = true;
            if (c.red() > 200 && c.blue() < 90 && c.green() < 90) ink.red = true;
        }
    }
    return ink;
}

// Every text of one kind that the shared generator's draws can make, for every month of the
// year: each draw is repeated until every weekday, ordinal and day has long turned up.
QSet<QString> everyText(const frmCal& w, const QString& kind) {
    constexpr int Draws = 400;
    plat::SetRndState(2026);
    QSet<QString> texts;
    for (int month = 1; month <= 12; ++month) {
        const int length = w.Data.Cal_Count[month];
        const ShownMonth shown{month, 2026, length, Make_Month(month, 2026, length)};
        for (int draw = 0; draw < Draws; ++draw) {
            if (kind == QLatin1String("review upper line") || kind == QLatin1String("review lower line")) {
                for (int page = 1; page <= ReadingPages; ++page) {
                    const ReadingLines lines = Reading_Page(w.Data, shown, page);
                    texts << (kind == QLatin1String("review upper line") ? lines.Upper : lines.Lower);
                }
            } else if (kind == QLatin1String("reading question") || kind == QLatin1String("reading upper line")) {
                for (int question = 1; question <= ReadingQuizKinds; ++question) {
                    const CalQuestion asked = Reading_Question(w.Data, shown, question);
                    texts << (kind == QLatin1String("reading question") ? asked.Question : asked.Upper);
                }
            } else if (kind == QLatin1String("parts question")) {
                for (int question = 1; question <= PartsQuizKinds; ++question)
                    texts << Parts_Question(w.Data, question).Question;
            }
        }
    }
    texts.remove(QString());
    return texts;
}

// The width and height a caption takes in the label, its words wrapped at the label's width.
QSize captionSize(const plat::Label* label, const QString& caption) {
    const QRect area = label->contentsRect();
    return QFontMetrics(label->font())
        .boundingRect(QRect(0, 0, area.width(), 10 * area.height()), Qt::TextWordWrap, caption)
        .size();
}

bool focused(QWidget* control) {
    QWidget* focus = QApplication::focusWidget();
    return focus && (focus == control || control->isAncestorOf(focus));
}

}  // namespace

class TestCalParts : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { Register_Quizzes_Windows(); }
    void lessonPagesFitAfterAFourRowMonth_data();
    void lessonPagesFitAfterAFourRowMonth();
    void lessonLinesWithLongNamesStayInside_data();
    void lessonLinesWithLongNamesStayInside();
    void lessonPagesTurnAndEndAtTheChoices();
    void centredLinesTakeTheirPlaceFromTheirOwnText();
    void wholePartsQuizAsksEveryKindOnce();
    void thirdWrongTryLocksTheBoxUntilOk();
    void stopWhileLockedUnlocksForTheNextQuiz();
    void reviewPagesAndTheWayBackToStart();
    void wholeReadingQuizAsksEveryKindOnce();
    void readingQuizLocksAfterThreeWrongTries();
    void noQuestionComesTwiceInAQuiz_data();
    void noQuestionComesTwiceInAQuiz();
    void helpGivesTheFocusBackToTheAnswerBox_data();
    void helpGivesTheFocusBackToTheAnswerBox();
    void keyGivenDuringTheWaitLandsAfterIt();
    void stopGivenDuringTheSoundIsHandledAfterIt();
    void everyTextShowsWhole_data();
    void everyTextShowsWhole();
    void longestQuestionStandsAboveTheAnswerBox();
};

void TestCalParts::lessonPagesFitAfterAFourRowMonth_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<bool>("red");
    for (int page = 1; page <= 6; ++page) QTest::addRow("page %d", page) << page << (page != 5);
}

// February 2015 leaves the picture box four rows high; the lessons set it back.
void TestCalParts::lessonPagesFitAfterAFourRowMonth() {
    QFETCH(int, page);
    Harness h;
    frmCal& w = openCalendar(h, QDate(2015, 2, 10));
    Harness::click(w.cmdMenu[DisplayChoice]);
    QCOMPARE(w.picCalendar->Height(), 3612.0);
    Harness::click(w.cmdStop[1]);
    Harness::click(w.cmdMenu[PartsChoice]);
    QCOMPARE(w.picCalendar->Height(), 4815.0);
    QCOMPARE(w.fraParts->Caption(), QStringLiteral("Parts"));
    QVERIFY(w.cmdNext[1]->hasFocus());
    for (int i = 1; i < page; ++i) Harness::click(w.cmdNext[1]);
    QCOMPARE(w.Page_Num, page);
    // The print position stands below the last line, still inside the box.
    QVERIFY(w.picCalendar->canvas().CurrentY <= w.picCalendar->ScaleHeight());
    const QImage picture = w.picCalendar->canvas().snapshot();
    const Ink ink = inkOf(picture);
    // Every line stands whole inside the box's border, down and across.
    QVERIFY(ink.lowest < picture.height() - 2);
    QVERIFY2(ink.rightmost < picture.width() - 2, qPrintable(QString::number(ink.rightmost)));
    QVERIFY(ink.blue);
    QTEST(ink.red, "red");
    // The page printed with each line merged over the whole picture looks the same.
    plat::SurfaceCanvas::setMergeWholeArea(true);
    w.Show_Parts_Page();
    plat::SurfaceCanvas::setMergeWholeArea(false);
    QCOMPARE(w.picCalendar->canvas().snapshot(), picture);
    Harness::screenshot(&w, QStringLiteral("calendar-parts-page%1").arg(page));
}

void TestCalParts::lessonLinesWithLongNamesStayInside_data() {
    QTest::addColumn<int>("page");
    QTest::newRow("page 3, September's month line") << 3;
    QTest::newRow("page 6, the weekday names") << 6;
}

// Month and weekday names from a calendar file that are too long for the box: their lines are
// printed in smaller letters, every line still inside the box, the lines below them too.
void TestCalParts::lessonLinesWithLongNamesStayInside() {
    QFETCH(int, page);
    Harness h;
    caltest::writeLongWords(h);
    frmCal& w = openCalendar(h);
    Harness::click(w.cmdMenu[PartsChoice]);
    for (int i = 1; i < page; ++i) Harness::click(w.cmdNext[1]);
    const QImage picture = w.picCalendar->canvas().snapshot();
    const Ink ink = inkOf(picture);
    QVERIFY2(ink.rightmost < picture.width() - 2, qPrintable(QString::number(ink.rightmost)));
    QVERIFY(ink.lowest < picture.height() - 2);
    QVERIFY(ink.red && ink.blue);
    // The next line takes the box's own letters again.
    QCOMPARE(w.picCalendar->canvas().FontSize, 16.0);
    Harness::screenshot(&w, QStringLiteral("calendar-parts-long-names-page%1").arg(page));
}

void TestCalParts::lessonPagesTurnAndEndAtTheChoices() {
    Harness h;
    frmCal& w = openCalendar(h);
    Harness::click(w.cmdMenu[PartsChoice]);
    for (QWidget* shown : std::initializer_list<QWidget*>{w.picCalendar, w.fraParts, w.shpParts, w.lblNext[0],
                                                          w.lblNext[1], w.cmdNext[0], w.cmdNext[1]})
        QVERIFY(shown->isVisible());
    QVERIFY(!w.fraHelp->isVisible() && !w.fraMenu->isVisible());
    const QImage first = w.picCalendar->canvas().snapshot();
    Harness::click(w.cmdNext[0]);
    QCOMPARE(w.Page_Num, 1);
    QCOMPARE(w.picCalendar->canvas().snapshot(), first);
    for (int page = 2; page <= 6; ++page) {
        Harness::click(w.cmdNext[1]);
        QCOMPARE(w.Page_Num, page);
        QVERIFY(w.picCalendar->isVisible());
    }
    Harness::click(w.cmdNext[0]);
    QCOMPARE(w.Page_Num, 5);
    Harness::click(w.cmdNext[1]);
    Harness::click(w.cmdNext[1]);
    QVERIFY(w.fraMenu->isVisible() && w.fraHelp->isVisible());
    QVERIFY(!w.picCalendar->isVisible() && !w.fraParts->isVisible() && !w.cmdNext[1]->isVisible());
}

// A centred line is placed from the width of its own text; the two blanks that every lesson
// line begins with come on top, so the ink stands one blank right of the middle.
void TestCalParts::centredLinesTakeTheirPlaceFromTheirOwnText() {
    Harness h;
    frmCal& w = openCalendar(h);
    Harness::click(w.cmdMenu[PartsChoice]);
    const QImage picture = w.picCalendar->canvas().snapshot();
    auto red = [&](int x, int y) {
        const QColor c = picture.pixelColor(x, y);
        return c.red() > 200 && c.green() < 90 && c.blue() < 90;
    };
    // The rows of the first red line, "12 months in 1 year", and its red ink's left and right.
    int left = picture.width();
    int right = -1;
    bool inLine = false;
    for (int y = 0; y < picture.height(); ++y) {
        bool rowRed = false;
        for (int x = 0; x < picture.width(); ++x) {
            if (!red(x, y)) continue;
            rowRed = true;
            left = std::min(left, x);
            right = std::max(right, x);
        }
        if (inLine && !rowRed) break;
        inLine = inLine || rowRed;
    }
    // The middle of the ink, against the middle of the box moved right by the two blanks;
    // centring the blanks with the text would move it by one blank only.
    plat::SurfaceCanvas& pic = w.picCalendar->canvas();
    const double blank = pic.TextWidth(QStringLiteral(" ")) / 15;
    const double expected = w.picCalendar->Width() / 2 / 15 + 2 * blank;
    const double middle = (left + right + 1) / 2.0;
    QVERIFY2(std::abs(middle - expected) < blank / 2,
             qPrintable(QStringLiteral("%1 against %2, a blank %3").arg(middle).arg(expected).arg(blank)));
}

void TestCalParts::wholePartsQuizAsksEveryKindOnce() {
    Harness h;
    frmCal& w = openCalendar(h, QDate(2015, 2, 10));
    Harness::click(w.cmdMenu[DisplayChoice]);
    Harness::click(w.cmdStop[1]);
    Harness::click(w.cmdMenu[PartsQuizChoice]);
    QCOMPARE(w.fraParts->Caption(), QStringLiteral("Quiz"));
    QCOMPARE(w.picCalendar->BackColor(), QColor(255, 255, 192));
    QCOMPARE(w.picCalendar->Height(), 4815.0);
    for (QWidget* shown : std::initializer_list<QWidget*>{w.lblQuiz, w.shpQuiz, w.txtQAnswer, w.fraParts})
        QVERIFY(shown->isVisible());
    QVERIFY(!w.cmdNext[1]->isVisible() && !w.cmdQOK->isVisible());
    QSet<int> kinds;
    QStringList sounds;
    for (int i = 1; i <= PartsQuizKinds; ++i) {
        QCOMPARE(w.Page_Num, i);
        kinds << w.Question_Order[i];
        // The question stands on the second line of its box.
        QCOMPARE(w.lblQuiz->Caption(), QStringLiteral("\r\n") + w.Asked.Question);
        QVERIFY(w.txtQAnswer->hasFocus());
        QCOMPARE(w.txtQAnswer->Text(), QString());
        answer(w.txtQAnswer, w.Asked.Right_Answer);
        sounds << QStringLiteral("tada.wav");
    }
    QCOMPARE(kinds.size(), PartsQuizKinds);
    QCOMPARE(*std::min_element(kinds.begin(), kinds.end()), 1);
    QCOMPARE(*std::max_element(kinds.begin(), kinds.end()), PartsQuizKinds);
    QCOMPARE(h.soundFiles(), sounds);
    for (const plat::SoundEvent& played : h.sounds) QVERIFY(played.wait);
    QVERIFY(w.fraMenu->isVisible());
    QVERIFY(!w.picCalendar->isVisible() && !w.txtQAnswer->isVisible());
    QCOMPARE(w.picCalendar->BackColor(), QColor(255, 255, 255));
}

void TestCalParts::thirdWrongTryLocksTheBoxUntilOk() {
    Harness h;
    // February 2015 leaves the picture box four rows high before the quiz.
    frmCal& w = openCalendar(h, QDate(2015, 2, 10));
    Harness::click(w.cmdMenu[DisplayChoice]);
    Harness::click(w.cmdStop[1]);
    Harness::click(w.cmdMenu[PartsQuizChoice]);
    Harness::screenshot(&w, QStringLiteral("calendar-parts-quiz"));
    const QString right = w.Asked.Right_Answer;
    const QString question = w.Asked.Question;
    for (int tryNumber = 1; tryNumber <= 2; ++tryNumber) {
        const std::uint32_t before = plat::Clock::tickCount();
        answer(w.txtQAnswer, wrongFor(w));
        QVERIFY(plat::Clock::tickCount() - before >= 1000);
        QCOMPARE(w.Try_Count, tryNumber);
        QCOMPARE(w.txtQAnswer->Text(), QString());
        QVERIFY(!w.txtQAnswer->Locked() && !w.cmdQOK->isVisible());
        QVERIFY(w.txtQAnswer->hasFocus());
    }
    // An empty box is a wrong try too.
    answer(w.txtQAnswer, QString());
    QCOMPARE(h.soundFiles(), QStringList(3, QStringLiteral("uhoh.wav")));
    for (const plat::SoundEvent& played : h.sounds) QVERIFY(!played.wait);
    QCOMPARE(w.txtQAnswer->Text(), right);
    QVERIFY(w.txtQAnswer->Locked());
    QVERIFY(w.cmdQOK->isVisible() && w.cmdQOK->hasFocus());
    // The OK button lies wholly inside the picture box.
    QVERIFY(w.picCalendar->rect().contains(w.cmdQOK->geometry()));
    Harness::screenshot(&w, QStringLiteral("calendar-parts-quiz-locked"));

    // Enter on the locked box does nothing, and typing does not change it.
    answer(w.txtQAnswer, QStringLiteral("x"));
    QCOMPARE(h.sounds.size(), 3);
    QCOMPARE(w.txtQAnswer->Text(), right);
    QCOMPARE(w.Asked.Question, question);

    Harness::click(w.cmdQOK);
    QCOMPARE(w.Page_Num, 2);
    QVERIFY(!w.cmdQOK->isVisible() && !w.txtQAnswer->Locked());
    QCOMPARE(w.Try_Count, 0);
    QCOMPARE(w.txtQAnswer->Text(), QString());
    QVERIFY(w.txtQAnswer->hasFocus());
}

void TestCalParts::stopWhileLockedUnlocksForTheNextQuiz() {
    Harness h;
    frmCal& w = openCalendar(h);
    Harness::click(w.cmdMenu[PartsQuizChoice]);
    for (int i = 0; i < CalTries; ++i) answer(w.txtQAnswer, wrongFor(w));
    QVERIFY(w.txtQAnswer->Locked() && w.cmdQOK->isVisible());
    Harness::click(w.cmdStop[0]);
    QVERIFY(!w.txtQAnswer->Locked());
    QVERIFY(!w.txtQAnswer->isVisible() && !w.cmdQOK->isVisible() && !w.lblQuiz->isVisible());
    QVERIFY(w.fraMenu->isVisible());
    Harness::click(w.cmdMenu[PartsQuizChoice]);
    QCOMPARE(w.Page_Num, 1);
    QCOMPARE(w.Try_Count, 0);
    QVERIFY(!w.txtQAnswer->Locked() && !w.cmdQOK->isVisible());
    answer(w.txtQAnswer, w.Asked.Right_Answer);
    QCOMPARE(w.Page_Num, 2);
}

void TestCalParts::reviewPagesAndTheWayBackToStart() {
    Harness h;
    frmCal& w = openCalendar(h, QDate(1997, 9, 3));
    Harness::click(w.cmdMenu[ReadingChoice]);
    QCOMPARE(w.fraDraw->Caption(), QStringLiteral("Reading"));
    QCOMPARE(w.cmdStart->Caption(), QStringLiteral("&Start Review"));
    QVERIFY(w.cmdStart->isVisible() && w.cmdStart->hasFocus() && !w.cmdPrint->isVisible());
    QCOMPARE(w.Shown.Week_Rows, 5);
    Harness::screenshot(&w, QStringLiteral("calendar-reading-start"));
    Harness::click(w.cmdStart);
    QVERIFY(!w.spnMonth->isEnabled() && !w.hsbYear->isEnabled() && !w.cmdStart->isVisible());
    QVERIFY(w.cmdNext[1]->hasFocus());
    QCOMPARE(w.lblQuestion[1]->Caption(), QStringLiteral("The month is September."));
    QCOMPARE(w.lblQuestion[0]->Caption(), QString());
    Harness::click(w.cmdNext[0]);
    QCOMPARE(w.Page_Num, 1);
    QCOMPARE(w.lblQuestion[1]->Caption(), QStringLiteral("The month is September."));
    Harness::click(w.cmdNext[1]);
    QCOMPARE(w.lblQuestion[1]->Caption(), QStringLiteral("The year is 1997."));
    Harness::click(w.cmdNext[1]);
    QCOMPARE(w.lblQuestion[1]->Caption(), QStringLiteral("There are 30 days in this month."));
    for (int page = 4; page <= 13; ++page) {
        Harness::click(w.cmdNext[1]);
        QVERIFY(!w.lblQuestion[1]->Caption().isEmpty());
        QCOMPARE(w.lblQuestion[0]->Caption().isEmpty(), page < 12);
        if (page == 12) Harness::screenshot(&w, QStringLiteral("calendar-reading-page12"));
    }
    QVERIFY(w.lblQuestion[1]->Caption().startsWith(QStringLiteral("Pretend today is September ")));
    QVERIFY(w.lblQuestion[0]->Caption().startsWith(QStringLiteral("Yesterday was a ")));
    Harness::click(w.cmdNext[1]);
    QVERIFY(w.cmdStart->isVisible() && w.cmdStart->hasFocus());
    QVERIFY(w.spnMonth->isEnabled() && w.hsbYear->isEnabled());
    for (int i : {0, 1}) QVERIFY(!w.lblQuestion[i]->isVisible() && !w.cmdNext[i]->isVisible() && !w.lblNext[i]->isVisible());
    QVERIFY(w.picCalendar->isVisible() && w.fraDraw->isVisible());
    // Stop during a second review enables the month controls again.
    Harness::click(w.cmdStart);
    Harness::click(w.cmdStop[1]);
    QVERIFY(w.spnMonth->isEnabled() && w.hsbYear->isEnabled() && w.fraMenu->isVisible());
}

void TestCalParts::wholeReadingQuizAsksEveryKindOnce() {
    Harness h;
    frmCal& w = openCalendar(h, QDate(2015, 8, 20));
    Harness::click(w.cmdMenu[ReadingQuizChoice]);
    QCOMPARE(w.fraDraw->Caption(), QStringLiteral("Quiz"));
    QCOMPARE(w.cmdStart->Caption(), QStringLiteral("&Start Quiz"));
    QCOMPARE(w.Shown.Week_Rows, 6);
    Harness::click(w.cmdStart);
    QVERIFY(!w.spnMonth->isEnabled() && !w.hsbYear->isEnabled());
    QVERIFY(w.txtAnswer->isVisible() && !w.cmdNext[1]->isVisible());
    QSet<int> kinds;
    for (int i = 1; i <= ReadingQuizKinds; ++i) {
        QCOMPARE(w.Page_Num, i);
        const int kind = w.Question_Order[i];
        kinds << kind;
        QCOMPARE(w.lblQuestion[0]->Caption(), w.Asked.Question);
        QCOMPARE(w.lblQuestion[1]->Caption(), w.Asked.Upper);
        QCOMPARE(w.lblQuestion[1]->Caption().isEmpty(), kind < 12);
        QVERIFY(w.txtAnswer->hasFocus());
        answer(w.txtAnswer, w.Asked.Right_Answer);
    }
    QCOMPARE(kinds.size(), ReadingQuizKinds);
    QCOMPARE(h.soundFiles(), QStringList(ReadingQuizKinds, QStringLiteral("tada.wav")));
    QVERIFY(w.cmdStart->isVisible() && w.cmdStart->hasFocus());
    QVERIFY(w.spnMonth->isEnabled() && w.hsbYear->isEnabled());
    QVERIFY(!w.txtAnswer->isVisible() && !w.lblQuestion[0]->isVisible() && !w.lblQuestion[1]->isVisible());
    QVERIFY(w.fraDraw->isVisible() && !w.fraMenu->isVisible());
}

void TestCalParts::readingQuizLocksAfterThreeWrongTries() {
    Harness h;
    frmCal& w = openCalendar(h, QDate(1997, 9, 3));
    Harness::click(w.cmdMenu[ReadingQuizChoice]);
    Harness::click(w.cmdStart);
    Harness::screenshot(&w, QStringLiteral("calendar-reading-quiz"));
    const QString right = w.Asked.Right_Answer;
    for (int i = 0; i < CalTries; ++i) answer(w.txtAnswer, wrongFor(w));
    QCOMPARE(w.txtAnswer->Text(), right);
    QVERIFY(w.txtAnswer->Locked() && w.cmdOK->isVisible() && w.cmdOK->hasFocus());
    Harness::screenshot(&w, QStringLiteral("calendar-reading-quiz-locked"));
    answer(w.txtAnswer, right);
    QCOMPARE(w.Page_Num, 1);
    Harness::click(w.cmdOK);
    QCOMPARE(w.Page_Num, 2);
    QVERIFY(!w.txtAnswer->Locked() && !w.cmdOK->isVisible() && w.txtAnswer->hasFocus());
    // Stop with a locked box leaves the next quiz unlocked.
    for (int i = 0; i < CalTries; ++i) answer(w.txtAnswer, wrongFor(w));
    Harness::click(w.cmdStop[1]);
    QVERIFY(!w.cmdOK->isVisible() && !w.txtAnswer->isVisible() && !w.txtAnswer->Locked());
    Harness::click(w.cmdMenu[ReadingQuizChoice]);
    Harness::click(w.cmdStart);
    QVERIFY(!w.txtAnswer->Locked() && !w.cmdOK->isVisible());
}

// February 2024 (29 days, five Thursdays) read by quizzes from many seeds, and Parts Quizzes
// likewise: the lines a child reads never show a question of the quiz a second time, whether
// the question before was answered right or shown after three wrong tries.
void TestCalParts::noQuestionComesTwiceInAQuiz_data() {
    QTest::addColumn<int>("choice");
    QTest::addColumn<int>("seeds");
    QTest::newRow("Reading Quiz, February 2024") << ReadingQuizChoice << 24;
    QTest::newRow("Parts Quiz") << PartsQuizChoice << 8;
}

void TestCalParts::noQuestionComesTwiceInAQuiz() {
    QFETCH(int, choice);
    QFETCH(int, seeds);
    Harness h;
    frmCal& w = openCalendar(h, QDate(2024, 2, 14));
    const bool reading = choice == ReadingQuizChoice;
    plat::TextBox* box = reading ? w.txtAnswer : w.txtQAnswer;
    for (int seed = 1; seed <= seeds; ++seed) {
        if (reading) {
            Harness::click(w.cmdMenu[choice]);
            plat::RndReset(seed);
            Harness::click(w.cmdStart);
        } else {
            plat::RndReset(seed);
            Harness::click(w.cmdMenu[choice]);
        }
        QStringList seen;
        for (int i = 1; i <= (reading ? ReadingQuizKinds : PartsQuizKinds); ++i) {
            const QString shown = reading ? w.lblQuestion[1]->Caption() + QStringLiteral(" / ") +
                                                w.lblQuestion[0]->Caption()
                                          : w.lblQuiz->Caption();
            QVERIFY2(!seen.contains(shown),
                     qPrintable(QStringLiteral("seed %1, question %2: %3 again").arg(seed).arg(i).arg(shown)));
            seen << shown;
            if (i % 2 == 0) {
                answer(box, w.Asked.Right_Answer);
                continue;
            }
            for (int tries = 0; tries < CalTries; ++tries) answer(box, wrongFor(w));
            Harness::click(reading ? w.cmdOK : w.cmdQOK);
        }
        // The Parts Quiz ends at the choices, the Reading Quiz at its Start button.
        if (reading) {
            QVERIFY(w.cmdStart->isVisible());
            Harness::click(w.cmdStop[1]);
        }
        QVERIFY(w.fraMenu->isVisible());
    }
}

void TestCalParts::helpGivesTheFocusBackToTheAnswerBox_data() {
    QTest::addColumn<int>("choice");
    QTest::addColumn<int>("help");
    QTest::newRow("Parts Quiz") << PartsQuizChoice << 1;
    QTest::newRow("Reading Quiz") << ReadingQuizChoice << 2;
}

void TestCalParts::helpGivesTheFocusBackToTheAnswerBox() {
    QFETCH(int, choice);
    QFETCH(int, help);
    Harness h;
    frmCal& w = openCalendar(h);
    Harness::click(w.cmdMenu[choice]);
    if (choice == ReadingQuizChoice) Harness::click(w.cmdStart);
    plat::TextBox* box = choice == PartsQuizChoice ? w.txtQAnswer : w.txtAnswer;
    w.cmdHelp[help]->setFocus();
    Harness::click(w.cmdHelp[help]);
    QCOMPARE(h.helpCalls.size(), 1);
    QCOMPARE(h.helpCalls.first().contextId, 9);
    QVERIFY(focused(box));
}

// A wrong answer waits a second; a key typed meanwhile lands in the emptied box afterwards.
void TestCalParts::keyGivenDuringTheWaitLandsAfterIt() {
    Harness h;
    frmCal& w = openCalendar(h);
    Harness::click(w.cmdMenu[PartsQuizChoice]);
    Harness::typeText(keysOf(w.txtQAnswer), wrongFor(w));
    bool queued = false;
    plat::Clock::setWaitObserver([&](std::uint32_t ms) {
        if (queued) return;
        QCOMPARE(ms, 1000U);
        queued = true;
        Harness::queueKey(keysOf(w.txtQAnswer), Qt::Key_S, QStringLiteral("s"));
    });
    Harness::pressKey(keysOf(w.txtQAnswer), Qt::Key_Return);
    Harness::settle();
    plat::Clock::setWaitObserver({});
    QVERIFY(queued);
    QCOMPARE(w.Try_Count, 1);
    QCOMPARE(w.txtQAnswer->Text(), QStringLiteral("s"));
}

// Stop pressed while the right-answer sound plays: the next question comes first, then Stop.
void TestCalParts::stopGivenDuringTheSoundIsHandledAfterIt() {
    Harness h;
    frmCal& w = openCalendar(h);
    Harness::click(w.cmdMenu[PartsQuizChoice]);
    bool queued = false;
    int pageDuringSound = 0;
    plat::Clock::setWaitObserver([&](std::uint32_t) {
        if (queued) return;
        queued = true;
        pageDuringSound = w.Page_Num;
        Harness::queueClick(w.cmdStop[0]);
    });
    answer(w.txtQAnswer, w.Asked.Right_Answer);
    Harness::settle();
    plat::Clock::setWaitObserver({});
    QCOMPARE(pageDuringSound, 1);
    QCOMPARE(w.Page_Num, 2);
    QVERIFY(w.fraMenu->isVisible() && !w.txtQAnswer->isVisible());
}

// Every statement and question of the reviews and quizzes, for every month, weekday, ordinal
// and day, shows whole in its label with the window's fonts: on one line in the statement
// lines, within its box in the Parts Quiz (whose question stands on the box's second line).
void TestCalParts::everyTextShowsWhole_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("label");  // 0, 1: lblQuestion; 2: lblQuiz
    QTest::addColumn<int>("count");  // every text there is of the kind in 2026
    // 12 months, the year, 3 lengths, 365 days, 14 weekday counts, 336 first to fourth
    // weekdays, 341 pretend days.
    QTest::newRow("review upper line") << "review upper line" << 1 << 1072;
    QTest::newRow("review lower line") << "review lower line" << 0 << 14;
    // 3 about the month, 365 days, 7 weekday counts, 28 first to fourth weekdays, 2 pretend.
    QTest::newRow("reading question") << "reading question" << 0 << 405;
    QTest::newRow("reading upper line") << "reading upper line" << 1 << 341;
    // 7 days and 12 months by position, 14 days and 24 months before or after, 2 kinds of days,
    // 18 periods.
    QTest::newRow("parts question") << "parts question" << 2 << 77;
}

void TestCalParts::everyTextShowsWhole() {
    QFETCH(QString, kind);
    QFETCH(int, label);
    QFETCH(int, count);
    Harness h;
    frmCal& w = openCalendar(h);
    const plat::Label* shownIn = label == 2 ? w.lblQuiz : w.lblQuestion[label];
    const QSet<QString> texts = everyText(w, kind);
    // The draws met every text there is: every weekday with every ordinal, every day.
    QCOMPARE(texts.size(), count);
    const QSize area = shownIn->contentsRect().size();
    const int lineHeight = QFontMetrics(shownIn->font()).height();
    for (const QString& text : texts) {
        if (label == 2) {
            const QSize taken = captionSize(shownIn, QStringLiteral("\n") + text);
            QVERIFY2(taken.width() <= area.width() && taken.height() <= area.height(), qPrintable(text));
        } else {
            const int width = QFontMetrics(shownIn->font()).horizontalAdvance(text);
            QVERIFY2(width <= area.width() && lineHeight <= area.height(),
                     qPrintable(QStringLiteral("%1: %2 of %3 pixels").arg(text).arg(width).arg(area.width())));
        }
    }
}

// The longest Reading Quiz question stands on its line, above the answer box, not under it.
void TestCalParts::longestQuestionStandsAboveTheAnswerBox() {
    Harness h;
    frmCal& w = openCalendar(h, QDate(2025, 9, 3));
    Harness::click(w.cmdMenu[ReadingQuizChoice]);
    Harness::click(w.cmdStart);
    QString longest;
    const QFontMetrics metrics(w.lblQuestion[0]->font());
    for (const QString& text : everyText(w, QStringLiteral("reading question")))
        if (metrics.horizontalAdvance(text) > metrics.horizontalAdvance(longest)) longest = text;
    QCOMPARE(longest, QStringLiteral("What number is the second Wednesday?"));
    w.lblQuestion[0]->setCaption(longest);
    const QSize taken = captionSize(w.lblQuestion[0], longest);
    const QRect text(w.lblQuestion[0]->geometry().topLeft(), taken);
    QVERIFY2(text.bottom() < w.txtAnswer->geometry().top(),
             qPrintable(QStringLiteral("text to %1, box from %2").arg(text.bottom()).arg(w.txtAnswer->geometry().top())));
    QVERIFY(w.rect().contains(text));
    Harness::screenshot(&w, QStringLiteral("calendar-reading-quiz-longest"));
}

QTEST_MAIN(TestCalParts)
#include "tst_calparts.moc"
