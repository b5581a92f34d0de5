// The editing keys in every box a child types into, in every activity, each box reached as the
// child reaches it: Delete, Backspace, Home, End, the arrows, a selection made with Shift and
// Ctrl+A change the text or the selection as in any text box, never beep, and are no
// characters for the box's key filter, which drops what it does not take. And a box that takes
// a limited number of characters shows the widest text its filter lets in whole.

#include "Clock.h"
#include "Controls.h"
#include "Harness.h"
#include "Settings.h"
#include "frmBall.h"
#include "frmCal.h"
#include "frmGeo.h"
#include "frmGraphs.h"
#include "frmHMath.h"
#include "frmInput.h"
#include "frmMRace.h"
#include "frmMenu.h"
#include "frmPres.h"
#include "frmSRace.h"
#include "frmThief.h"
#include "frmType.h"
#include "frmWGeo.h"
#include "optMRace.h"
#include "optSRace.h"

#include <QApplication>
#include <QDate>
#include <QLineEdit>
#include <QTest>

#include <functional>
#include <map>

void Register_Math_Windows();
void Register_Words_Windows();
void Register_Quizzes_Windows();
void Register_Games_Windows();

namespace {

// The menu's buttons of the activities opened from it here.
constexpr int WorldChoice = 0;
constexpr int MathRaceChoice = 4;
constexpr int VidiZavezChoice = 7;
constexpr int CalendarChoice = 9;
constexpr int GeographyChoice = 10;
constexpr int PresidentsChoice = 11;
constexpr int KeyboardingChoice = 12;

using BoxAction = std::function<void(plat::TextBox*)>;
// Opens a window as the child does, up to the moment the box is in use, hands the box to the
// action and leaves the window as the child would.
using Opener = std::function<void(Harness&, const BoxAction&)>;

template <typename Window>
Window& fromMenu(Harness& h, int choice) {
    // A school day, for the Calendar.
    plat::Clock::setVirtualTimeOfDay(QTime(10, 0), QDate(2026, 12, 14));
    frmMenu* menu = h.startProgram();
    Harness::click(menu->cmdChoice[choice]);
    return plat::Forms::get<Window>();
}

template <typename Window>
Window& shown() {
    auto& window = plat::Forms::get<Window>();
    window.Show();
    Harness::settle();
    return window;
}

// A box of Graphs & Charts' builder, in the dialog the format button opens.
Opener graphBox(int format, plat::TextBox* frmGraphs::*member) {
    return [format, member](Harness&, const BoxAction& act) {
        auto& g = shown<frmGraphs>();
        Harness::click(g.cmdMenu[1]);
        Harness::click(g.cmdFormat[format]);
        act(g.*member);
    };
}

Opener graphRowBox(std::map<int, plat::TextBox*> frmGraphs::*member) {
    return [member](Harness&, const BoxAction& act) {
        auto& g = shown<frmGraphs>();
        Harness::click(g.cmdMenu[1]);
        Harness::click(g.cmdFormat[3]);
        act((g.*member).at(0));
    };
}

Opener geographyAnswer(int choice) {
    return [choice](Harness& h, const BoxAction& act) {
        frmMenu* menu = h.startProgram();
        (choice == GeographyChoice ? Geo_Answer_Type : World_Answer_Type) = 1;
        Harness::click(menu->cmdChoice[choice]);
        GeoWindow& w = choice == GeographyChoice ? static_cast<GeoWindow&>(plat::Forms::get<frmGeo>())
                                                 : static_cast<GeoWindow&>(plat::Forms::get<frmWGeo>());
        Harness::click(w.cmdChoice[GeoName]);
        act(w.txtAnswer);
    };
}

Opener spaceRaceOptions(std::function<plat::TextBox*(optSRace&)> box) {
    return [box](Harness& h, const BoxAction& act) {
        auto& race = shown<frmSRace>();
        h.onNextModal([&](plat::Form& form) {
            auto& options = static_cast<optSRace&>(form);
            act(box(options));
            h.answerNextMessage(plat::mb::Yes);
            Harness::click(options.cmdOK);
        });
        Harness::click(race.cmdOptions);
    };
}

const std::map<QString, Opener>& openers() {
    static const std::map<QString, Opener> all{
        {"Math Race answer",
         [](Harness& h, const BoxAction& act) {
             auto& race = fromMenu<frmMRace>(h, MathRaceChoice);
             Harness::click(race.cmdNew);
             Harness::click(race.cmdOK);
             act(race.txtAnswer);
         }},
        {"Math Race Options name",
         [](Harness& h, const BoxAction& act) {
             auto& race = shown<frmMRace>();
             h.onNextModal([&](plat::Form& form) {
                 auto& options = static_cast<optMRace&>(form);
                 act(options.txtName[0]);
                 Harness::click(options.cmdOK);
             });
             Harness::click(race.cmdOptions);
         }},
        {"Higher Math answer",
         [](Harness&, const BoxAction& act) {
             auto& hm = shown<frmHMath>();
             Harness::click(hm.cmdChoice[3]);
             act(hm.txtAnswer);
         }},
        {"graph title", graphBox(1, &frmGraphs::txtTitle)},
        {"graph vertical title", graphBox(1, &frmGraphs::txtYTitle)},
        {"graph horizontal title", graphBox(1, &frmGraphs::txtXTitle)},
        {"graph scale minimum", graphBox(2, &frmGraphs::txtYMin)},
        {"graph scale maximum", graphBox(2, &frmGraphs::txtYmax)},
        {"graph scale divisions", graphBox(2, &frmGraphs::txtYDiv)},
        {"graph label", graphRowBox(&frmGraphs::txtXLabel)},
        {"graph value", graphRowBox(&frmGraphs::txtYValue)},
        {"graph file name",
         [](Harness&, const BoxAction& act) {
             auto& g = shown<frmGraphs>();
             Harness::click(g.cmdMenu[1]);
             Harness::click(g.cmdSaveGraph);
             act(g.cboFiles->textPart());
         }},
        {"graph lesson (read only)",
         [](Harness&, const BoxAction& act) {
             auto& g = shown<frmGraphs>();
             Harness::click(g.cmdMenu[0]);
             act(g.txtLearn);
         }},
        {"US Presidents answer",
         [](Harness& h, const BoxAction& act) {
             frmMenu* menu = h.startProgram();
             Pres_Answer_Type = 1;
             Harness::click(menu->cmdChoice[PresidentsChoice]);
             auto& w = plat::Forms::get<frmPres>();
             Harness::click(w.cmdChoice[2]);
             act(w.txtAnswer);
         }},
        {"US Geography answer", geographyAnswer(GeographyChoice)},
        {"World Geography answer", geographyAnswer(WorldChoice)},
        {"Calendar Parts Quiz answer",
         [](Harness& h, const BoxAction& act) {
             auto& w = fromMenu<frmCal>(h, CalendarChoice);
             Harness::click(w.cmdMenu[1]);
             act(w.txtQAnswer);
         }},
        {"Calendar Reading Quiz answer",
         [](Harness& h, const BoxAction& act) {
             auto& w = fromMenu<frmCal>(h, CalendarChoice);
             Harness::click(w.cmdMenu[3]);
             Harness::click(w.cmdStart);
             act(w.txtAnswer);
         }},
        {"Balloon Man word entry",
         [](Harness& h, const BoxAction& act) {
             Default_Settings();
             Ball_Source = 0;
             auto& ball = shown<frmBall>();
             h.onNextModal([&](plat::Form& form) {
                 auto& input = static_cast<frmInput&>(form);
                 Harness::settle();
                 act(input.txtWord);
                 Harness::click(input.cmdCancel);
             });
             Harness::click(ball.cmdOK);
             Harness::click(ball.cmdExit);
         }},
        {"Space Race Options word, first column",
         spaceRaceOptions([](optSRace& options) { return options.txtWord.at(1); })},
        {"Space Race Options word, second column",
         spaceRaceOptions([](optSRace& options) { return options.txtWord.at(20); })},
        {"Space Race Options name", spaceRaceOptions([](optSRace& options) { return options.txtName.at(0); })},
        {"Keyboarding Timed Drill",
         [](Harness& h, const BoxAction& act) {
             auto& w = fromMenu<frmType>(h, KeyboardingChoice);
             Harness::click(w.cmdMenu[4]);
             Harness::click(w.cmdOK);
             act(w.txtTime);
         }},
        {"Vidi Zavez! case number",
         [](Harness& h, const BoxAction& act) {
             auto& w = fromMenu<frmThief>(h, VidiZavezChoice);
             Harness::click(w.cmdOld);
             act(w.txtCNum);
         }},
    };
    return all;
}

QWidget* inner(plat::TextBox* box) { return box->widget()->focusProxy(); }

// Delete as the X window system sends it: with character 127, which QTest leaves out.
void press(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    if (key == Qt::Key_Delete) {
        QTest::sendKeyEvent(QTest::Click, widget, key, QString(QChar(127)), modifiers);
        Harness::settle();
    } else {
        Harness::pressKey(widget, key, modifiers);
    }
}

// One editing key in a box holding four characters t0 t1 t2 t3, the cursor after t1: what the
// box then holds (by the places of the four) and the selection.
struct EditingKey {
    const char* name;
    std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>> keys;
    const char* kept;  // the places of the characters left, "" for an empty box
    int selStart;
    int selLength;
};

const std::vector<EditingKey>& editingKeys() {
    static const std::vector<EditingKey> keys{
        {"Delete", {{Qt::Key_Delete, Qt::NoModifier}}, "013", 2, 0},
        {"Backspace", {{Qt::Key_Backspace, Qt::NoModifier}}, "023", 1, 0},
        {"Home", {{Qt::Key_Home, Qt::NoModifier}}, "0123", 0, 0},
        {"End", {{Qt::Key_End, Qt::NoModifier}}, "0123", 4, 0},
        {"Left", {{Qt::Key_Left, Qt::NoModifier}}, "0123", 1, 0},
        {"Right", {{Qt::Key_Right, Qt::NoModifier}}, "0123", 3, 0},
        {"Shift+Left", {{Qt::Key_Left, Qt::ShiftModifier}}, "0123", 1, 1},
        {"Ctrl+A", {{Qt::Key_A, Qt::ControlModifier}}, "0123", 0, 4},
        {"Shift+Left, Delete", {{Qt::Key_Left, Qt::ShiftModifier}, {Qt::Key_Delete, Qt::NoModifier}}, "023", 1, 0},
        {"Ctrl+A, Delete", {{Qt::Key_A, Qt::ControlModifier}, {Qt::Key_Delete, Qt::NoModifier}}, "", 0, 0},
    };
    return keys;
}

QString kept(const QString& text, const char* places) {
    QString left;
    for (const char* p = places; *p; ++p) left += text.at(*p - '0');
    return left;
}

void checkEditingKeys(Harness& h, plat::TextBox* box, const QString& text) {
    const int beepsBefore = h.beeps();
    for (const EditingKey& step : editingKeys()) {
        box->setText(text);
        box->setSelStart(2);
        box->setSelLength(0);
        box->SetFocus();
        Harness::settle();
        QCOMPARE(QApplication::focusWidget(), inner(box));
        for (const auto& [key, modifiers] : step.keys) press(inner(box), key, modifiers);
        // A box the child only reads keeps its text; where the keys move its cursor is Qt's.
        const bool locked = box->Locked();
        const QString expected = locked ? text : kept(text, step.kept);
        const QString where = QStringLiteral("after %1: ").arg(QLatin1String(step.name));
        QVERIFY2(box->Text() == expected, qPrintable(where + box->Text() + QStringLiteral(" for ") + expected));
        QVERIFY2(locked || box->SelStart() == step.selStart,
                 qPrintable(where + QStringLiteral("the selection starts at %1").arg(box->SelStart())));
        QVERIFY2(locked || box->SelLength() == step.selLength,
                 qPrintable(where + QStringLiteral("the selection is %1 long").arg(box->SelLength())));
        QVERIFY2(h.beeps() == beepsBefore, qPrintable(where + QStringLiteral("a beep")));
    }
}

// Whether the whole text of a box of one line shows: with the cursor after the last letter,
// the first still stands at the box's left edge.
bool showsWhole(plat::TextBox* box) {
    auto* edit = static_cast<QLineEdit*>(inner(box));
    edit->end(false);
    return edit->cursorPositionAt(QPoint(edit->contentsRect().left() + 4, edit->height() / 2)) == 0;
}

}  // namespace

class TestEditingKeys : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        Register_Math_Windows();
        Register_Words_Windows();
        Register_Quizzes_Windows();
        Register_Games_Windows();
    }
    void editingKeysEditEveryBox_data();
    void editingKeysEditEveryBox();
    void widestTextABoxTakesShowsWhole_data();
    void widestTextABoxTakesShowsWhole();
};

void TestEditingKeys::editingKeysEditEveryBox_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("text");  // four characters the box's filter takes
    for (const auto& [name, opener] : openers()) {
        const bool digits = name.contains(QLatin1String("Math")) || name.contains(QLatin1String("scale")) ||
                            name.contains(QLatin1String("value")) || name.contains(QLatin1String("case number"));
        const bool capitals = name.contains(QLatin1String("word"));
        QTest::newRow(qPrintable(name)) << name << (digits ? "1234" : capitals ? "ABCD" : "abcd");
    }
}

void TestEditingKeys::editingKeysEditEveryBox() {
    QFETCH(QString, box);
    QFETCH(QString, text);
    Harness h;
    Default_Settings();
    bool reached = false;
    openers().at(box)(h, [&](plat::TextBox* target) {
        reached = true;
        checkEditingKeys(h, target, text);
    });
    QVERIFY(reached);
}

// The widest text each filter lets in, as long as the box takes, typed.
void TestEditingKeys::widestTextABoxTakesShowsWhole_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    QTest::newRow("Math Race answer") << "Math Race answer" << "8888";
    QTest::newRow("graph scale minimum") << "graph scale minimum" << "-888888888";
    QTest::newRow("graph scale divisions") << "graph scale divisions" << "8888888888";
    QTest::newRow("graph value") << "graph value" << "-888888888";
    QTest::newRow("Balloon Man word entry") << "Balloon Man word entry" << "WWWWWWWWWWWWWWW";
    QTest::newRow("Space Race Options word") << "Space Race Options word, second column" << "MMMMMMMMMMMMMMM";
    QTest::newRow("Vidi Zavez! case number") << "Vidi Zavez! case number" << "2888888";
}

void TestEditingKeys::widestTextABoxTakesShowsWhole() {
    QFETCH(QString, box);
    QFETCH(QString, typed);
    Harness h;
    Default_Settings();
    bool reached = false;
    openers().at(box)(h, [&](plat::TextBox* target) {
        reached = true;
        target->setText(QString());
        target->SetFocus();
        Harness::settle();
        Harness::typeText(inner(target), typed + typed.left(1));
        QCOMPARE(target->Text(), typed);
        // The divisions box is drawn for the three digits of at most a hundred divisions, yet
        // takes ten characters, which do not fit even in the smallest letters.
        if (box == QLatin1String("graph scale divisions"))
            QEXPECT_FAIL("", "the divisions box takes more characters than it can show", Continue);
        QVERIFY(showsWhole(target));
        Harness::screenshot(target->window(), QStringLiteral("widest-text ") + box);
    });
    QVERIFY(reached);
}

QTEST_MAIN(TestEditingKeys)
#include "tst_editingkeys.moc"
