// The Keyboarding window as a child uses it: the Choices screen, the three drills typed on
// the real keyboard with the on-screen keyboard lighting the way, the results on the virtual
// clock, the Timed Drill, the option boxes and the settings they keep, Help, Stop, Exit and
// the close box, and the way back to the menu when key.dat cannot be read.

#include "Clock.h"
#include "Rnd.h"
#include "Harness.h"
#include "Settings.h"
#include "TypeDrill.h"
#include "frmMenu.h"
#include "frmType.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFontMetrics>
#include <QInputMethodEvent>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QSet>
#include <QTest>
#include <QTimer>
#include <ctime>

void Register_Words_Windows();

namespace {

constexpr int KeyboardingChoice = 12;
constexpr int CharacterDrill = 2;
constexpr int WordDrill = 3;
constexpr int TimedDrill = 4;

frmType& openKeyboarding(Harness& h) {
    frmMenu* menu = plat::Forms::isLoaded<frmMenu>() ? &plat::Forms::get<frmMenu>() : h.startProgram();
    Harness::click(menu->cmdChoice[KeyboardingChoice]);
    return plat::Forms::get<frmType>();
}

frmType& openMode(Harness& h, int mode) {
    frmType& w = openKeyboarding(h);
    Harness::click(w.cmdMenu[mode]);
    return w;
}

// Keys go where the keyboard focus is, as they would for the child.
void type(frmType& w, const QString& text) {
    for (QChar c : text) {
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : &w;
        Harness::typeText(target, QString(c));
    }
}
void typeEnter(frmType& w) {
    Harness::pressKey(QApplication::focusWidget() ? QApplication::focusWidget() : &w, Qt::Key_Return);
}

// The processor time the process has taken so far, all its threads', in nanoseconds.
qint64 processorNs() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

// The drill line the window drew, without its closing Enter.
QString lineText(const frmType& w) {
    QString text;
    for (int i = 0; i < w.Line_Len - 1; ++i) text += QChar(w.Line_Chars[i]);
    return text;
}


// The page of the Timed Drill's box, where a right-click, a press or a drop lands.
QWidget* timedPage(const frmType& w) { return static_cast<QPlainTextEdit*>(w.txtTime->focusProxy())->viewport(); }

// The box's own menu, as a right-click opens it, and its Paste chosen where it can be.
void pasteFromMenu(const frmType& w) {
    QWidget* page = timedPage(w);
    QTimer::singleShot(0, [] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY2(menu, "no menu opened");
        for (QAction* action : menu->actions())
            if (action->text().startsWith(QLatin1String("&Paste"))) action->trigger();
        menu->close();
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, page->rect().center(), page->mapToGlobal(page->rect().center()));
    QApplication::sendEvent(page, &event);
    Harness::settle();
    w.txtTime->window()->activateWindow();
    w.txtTime->SetFocus();
    Harness::settle();
}

// Text dragged from elsewhere over the box, and let go there.
void drop(const frmType& w, const QString& text) {
    QMimeData data;
    data.setText(text);
    QWidget* page = timedPage(w);
    QDragEnterEvent enter(page->rect().center(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(page, &enter);
    QDropEvent letGo(QPointF(page->rect().center()), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(page, &letGo);
    Harness::settle();
}

QSet<int> litKeys(const frmType& w) {
    QSet<int> lit;
    for (int key = FirstKey; key <= LastKey; ++key)
        if (w.Key_Lit(key)) lit << key;
    return lit;
}

}  // namespace

class TestFrmType : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { Register_Words_Windows(); }
    void opensOnTheChoicesOverTheKeyboardDrawing();
    void drillModesShowTheKeyboardHandsAndTheirFrame_data();
    void drillModesShowTheKeyboardHandsAndTheirFrame();
    void characterDrillLineTypedRightShowsFullAccuracy();
    void wordDrillShowsSpeedAndAccuracyOnTheVirtualClock();
    void drillResultsShowEveryLineWhole_data();
    void drillResultsShowEveryLineWhole();
    void resultsLabelHoldsEverySpeedUpTo999_data();
    void resultsLabelHoldsEverySpeedUpTo999();
    void finishedWithinTheFirst750msSaysItWasTooShortToTime_data();
    void finishedWithinTheFirst750msSaysItWasTooShortToTime();
    void aMissRelightsTheKeyAndAlowerCaseLetterForACapitalIsAMiss();
    void onlyEnterEndsTheLine();
    void keySoundFollowsItsBox();
    void onScreenKeysAreForLookingOnly();
    void lighting_data();
    void lighting();
    void homePositionAndClearAll();
    void timedDrillBeforeOkChangesNothing();
    void timedDrillReportsTheSpeed();
    void timedDrillWithAnEmptyBoxLeavesTheMode();
    void timedDrillCountsTypedKeysOnly_data();
    void timedDrillCountsTypedKeysOnly();
    void timedDrillEditsWithTheEditingKeys();
    void deleteInADrillIsAWrongKey();
    void wordDrillTakesTheNumberRowAway();
    void theLastRowCannotBeUnchecked();
    void noRowInTheSettingsGivesTheHomeRow();
    void optionsAreKeptInTheSettings();
    void helpButtonsOpenTopic12();
    void stopReturnsToTheChoicesAndExitToTheMenu();
    void closeBoxReturnsToTheMenu();
    void brokenKeyFileReturnsToTheMenu_data();
    void brokenKeyFileReturnsToTheMenu();
    void aThousandDrillKeysAreEachLitJudgedAndShown();
    void screenshots();
};

void TestFrmType::opensOnTheChoicesOverTheKeyboardDrawing() {
    Harness h;
    QVERIFY(plat::Forms::isRegistered(QStringLiteral("frmType")));
    frmType& w = openKeyboarding(h);
    QVERIFY(w.Visible());
    QCOMPARE(w.Caption(), QStringLiteral("Keyboarding"));
    QCOMPARE(w.HelpContextID, 12);
    QCOMPARE(w.BackColor(), QColor(192, 0, 0));
    QCOMPARE(w.fraMenu->Caption(), QStringLiteral("Choices"));
    QVERIFY(w.fraMenu->Visible() && w.fraHelp->Visible() && !w.picKeys->Visible());
    const QStringList captions{"Learn Keyboard", "Keyboard Practice", "Character Drill", "Word Drill", "Timed Drill"};
    for (int i = 0; i < 5; ++i) {
        QCOMPARE(w.cmdMenu[i]->Caption(), captions[i]);
        QVERIFY(w.cmdMenu[i]->isEnabled());
    }
    // The keyboard drawing fills the window behind the frames.
    const QImage shown = w.canvas().snapshot();
    QCOMPARE(shown.pixelColor(shown.width() / 2, 20), QColor(192, 0, 0));
    QVERIFY(shown.pixelColor(80, 110) != QColor(192, 0, 0));
}

void TestFrmType::drillModesShowTheKeyboardHandsAndTheirFrame_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("caption");
    QTest::newRow("character drill") << CharacterDrill << "Character Drill";
    QTest::newRow("word drill") << WordDrill << "Word Drill";
    QTest::newRow("timed drill") << TimedDrill << "Timed Drill";
}

void TestFrmType::drillModesShowTheKeyboardHandsAndTheirFrame() {
    QFETCH(int, mode);
    QFETCH(QString, caption);
    Harness h;
    frmType& w = openMode(h, mode);
    QVERIFY(w.picKeys->Visible() && !w.fraMenu->Visible() && !w.fraHelp->Visible());
    QVERIFY(w.cmdOK->Visible());
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w.cmdOK));
    // Home position: the eight home keys lit.
    QCOMPARE(litKeys(w), (QSet<int>{76, 77, 78, 79, 82, 83, 84, 85}));
    if (mode == TimedDrill) {
        QVERIFY(w.fraTime->Visible() && w.txtTime->Visible());
        QCOMPARE(w.fraTime->Caption(), caption);
        QVERIFY(!w.imgHand[0]->Visible() && !w.imgArrow->Visible());
        QVERIFY(w.txtTime->Text().startsWith(QStringLiteral("Type in words from a book")));
        return;
    }
    QVERIFY(w.fraDrill->Visible() && w.picDisplay->Visible() && w.shpLearn->Visible());
    QCOMPARE(w.fraDrill->Caption(), caption);
    QVERIFY(w.imgHand[0]->Visible() && w.imgHand[1]->Visible());
    QCOMPARE(w.Hand_Picture, (std::array<int, 2>{5, 5}));
    QVERIFY(w.imgArrow->Visible());
    QCOMPARE(w.imgArrow->Top(), 1320.0);
    QCOMPARE(w.Display_Lines.mid(0, 5),
             (QStringList{"Let your fingers find the", "keys while watching the screen", "to see where the keys are.",
                          "Make sure your hands are in", "home position before starting."}));
}

void TestFrmType::characterDrillLineTypedRightShowsFullAccuracy() {
    Harness h;
    frmType& w = openMode(h, CharacterDrill);
    Harness::click(w.cmdOK);
    QCOMPARE(w.Line_Len, 22);
    const QString line = lineText(w);
    QCOMPARE(w.Display_Lines.mid(0, 2), (QStringList{QString(), line}));
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w.picDisplay));
    QVERIFY(w.Key_Lit(w.Keys.Key_Of(line.at(0).unicode())));
    QVERIFY(w.shpChar->Visible());
    QCOMPARE(w.imgArrow->Top(), double(w.Row_Top[w.Line_Rows[0]]));
    // The line stands centred: as much room on its left as on its right.
    const double width = w.picDisplay->canvas().TextWidth(line);
    QVERIFY(qAbs(w.Cursor_X - (w.picDisplay->ScaleWidth() - width) / 2) <= 0.5);

    type(w, line);
    QCOMPARE(w.Display_Lines.at(2), line);
    QCOMPARE(w.Cursor_Pos, 21);
    QVERIFY(w.Key_Lit(EnterKey));
    typeEnter(w);
    QVERIFY(w.fraSpeed->Visible());
    QCOMPARE(w.lblSpeed->Caption(), QStringLiteral("100% accuracy"));
    QCOMPARE(w.lblSpeed->Top(), double(w.Speed_Top));
    QCOMPARE(h.soundFiles().last(), QStringLiteral("tada.wav"));
    QVERIFY(h.sounds.last().wait);
    QVERIFY(w.cmdOK->Visible() && !w.shpChar->Visible() && !w.imgArrow->Visible());
    QVERIFY(litKeys(w).isEmpty());
    QCOMPARE(w.Typing_On, 0);
    // Keys after the line are not judged.
    type(w, QStringLiteral("x"));
    QCOMPARE(w.Miss_Count, 0);
}

void TestFrmType::wordDrillShowsSpeedAndAccuracyOnTheVirtualClock() {
    Harness h;
    frmType& w = openMode(h, WordDrill);
    Harness::click(w.cmdOK);
    const QString line = lineText(w);
    QVERIFY(line.count(QLatin1Char(' ')) == 2);
    type(w, line.left(1));
    type(w, QStringLiteral("`"));  // a key no line holds: one miss
    type(w, line.mid(1));
    Harness::advance(7750);
    typeEnter(w);
    const int speed = qRound(double(line.size()) * 60 / 5 * 1000 / 7000);
    const int accuracy = qRound(100.0 * (line.size() + 1) / (line.size() + 2));
    QCOMPARE(w.lblSpeed->Caption(),
             QStringLiteral("%1 words per minute\r\n%2% accuracy").arg(speed).arg(accuracy));
    QCOMPARE(w.lblSpeed->Top(), double(w.Speed_Top - 120));
    // The tick count may wrap during a line.
    Harness::click(w.cmdOK);
    plat::Clock::setVirtualTick(0xFFFFFFFFu - 1000);
    Harness::click(w.cmdStop[1]);
    Harness::click(w.cmdMenu[WordDrill]);
    Harness::click(w.cmdOK);
    QVERIFY(w.Start_Tick > 0xFFFFF000u);
    const QString wrapped = lineText(w);
    type(w, wrapped);
    Harness::advance(7750);
    QVERIFY(plat::Clock::tickCount() < 0x10000u);
    typeEnter(w);
    const int wrappedSpeed = qRound(double(wrapped.size()) * 60 / 5 * 1000 / 7000);
    QCOMPARE(w.lblSpeed->Caption(), QStringLiteral("%1 words per minute\r\n100% accuracy").arg(wrappedSpeed));
}

// Each result line stands whole in the results label: the accuracy under the speed keeps its
// descenders ("accuracy"), inside the results frame.
void TestFrmType::drillResultsShowEveryLineWhole_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("lines");
    QTest::newRow("character drill") << CharacterDrill << 1;
    QTest::newRow("word drill") << WordDrill << 2;
    QTest::newRow("timed drill") << TimedDrill << 1;
}

void TestFrmType::drillResultsShowEveryLineWhole() {
    QFETCH(int, mode);
    QFETCH(int, lines);
    Harness h;
    frmType& w = openMode(h, mode);
    Harness::click(w.cmdOK);
    if (mode == TimedDrill)
        type(w, QStringLiteral("The quick brown fox jumps over the lazy dog."));
    else
        type(w, lineText(w));
    Harness::advance(9000);
    typeEnter(w);
    QVERIFY(w.fraSpeed->Visible());
    QCOMPARE(w.lblSpeed->Caption().split(QStringLiteral("\r\n")).size(), lines);
    const QFontMetrics metrics(w.lblSpeed->font());
    QVERIFY2(w.lblSpeed->height() >= metrics.height() + (lines - 1) * metrics.lineSpacing(),
             qPrintable(QStringLiteral("%1 px for %2 lines").arg(w.lblSpeed->height()).arg(lines)));
    QVERIFY(w.lblSpeed->geometry().bottom() < w.fraSpeed->height() - 1);
}

// Whatever speed a child reaches, up to 999 words per minute, the speed line and the
// accuracy line stand whole in the results label as the drill leaves it: no line is broken
// ("186 words per" / "minute") and none falls below the label's lower edge.
void TestFrmType::resultsLabelHoldsEverySpeedUpTo999_data() {
    QTest::addColumn<int>("speed");
    QTest::addColumn<bool>("accuracy");
    for (int speed : {5, 37, 100, 186, 999}) {
        QTest::addRow("%d wpm with accuracy", speed) << speed << true;
        QTest::addRow("%d wpm", speed) << speed << false;
    }
}

void TestFrmType::resultsLabelHoldsEverySpeedUpTo999() {
    QFETCH(int, speed);
    QFETCH(bool, accuracy);
    Harness h;
    frmType& w = openMode(h, accuracy ? WordDrill : TimedDrill);
    Harness::click(w.cmdOK);
    type(w, accuracy ? lineText(w) : QStringLiteral("Fast."));
    Harness::advance(2000);
    typeEnter(w);
    QVERIFY(w.fraSpeed->Visible());
    // The caption for that speed, made as the drill makes it: a minute's characters over 12 s.
    const QString caption = accuracy ? Drill_Result(true, speed, 19, 0, 12000) : Timed_Result(speed, 12000);
    QVERIFY(caption.startsWith(QString::number(speed) + QStringLiteral(" words per minute")));
    w.lblSpeed->setCaption(caption);
    const QStringList lines = w.lblSpeed->text().split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), accuracy ? 2 : 1);
    const QFontMetrics metrics(w.lblSpeed->font());
    QCOMPARE(w.lblSpeed->font().family(), QStringLiteral("Arial"));
    QCOMPARE(w.lblSpeed->font().pointSizeF(), 12.0);
    const QRect inner = w.lblSpeed->contentsRect();
    for (const QString& line : lines)
        QVERIFY2(metrics.horizontalAdvance(line) <= inner.width(),
                 qPrintable(QStringLiteral("%1: %2 px in %3").arg(line).arg(metrics.horizontalAdvance(line)).arg(inner.width())));
    QVERIFY2(w.lblSpeed->heightForWidth(w.lblSpeed->width()) <= w.lblSpeed->height(),
             qPrintable(QStringLiteral("%1 px laid out in %2").arg(w.lblSpeed->heightForWidth(w.lblSpeed->width())).arg(w.lblSpeed->height())));
    QVERIFY(w.lblSpeed->geometry().right() < w.fraSpeed->width() - 1);
    QVERIFY(w.lblSpeed->geometry().bottom() < w.fraSpeed->height() - 1);
    if (speed == 999) Harness::screenshot(&w, accuracy ? QStringLiteral("type-999-accuracy") : QStringLiteral("type-999"));
}

// A line or a timed run finished within the first 750 ms has no speed: the results say so,
// on a line of its own that stands whole in the label, and the drill goes on as after any line.
void TestFrmType::finishedWithinTheFirst750msSaysItWasTooShortToTime_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("caption");
    QTest::newRow("word drill") << WordDrill << QStringLiteral("Too short to time\r\n100% accuracy");
    QTest::newRow("timed drill") << TimedDrill << QStringLiteral("Too short to time");
}

void TestFrmType::finishedWithinTheFirst750msSaysItWasTooShortToTime() {
    QFETCH(int, mode);
    QFETCH(QString, caption);
    Harness h;
    frmType& w = openMode(h, mode);
    Harness::click(w.cmdOK);
    type(w, mode == TimedDrill ? QStringLiteral("ab") : lineText(w));
    Harness::advance(750);
    typeEnter(w);
    QVERIFY(w.fraSpeed->Visible());
    QCOMPARE(w.lblSpeed->Caption(), caption);
    QCOMPARE(w.lblSpeed->Top(), double(mode == TimedDrill ? w.Speed_Top : w.Speed_Top - 120));
    const QFontMetrics metrics(w.lblSpeed->font());
    QVERIFY(metrics.horizontalAdvance(QStringLiteral("Too short to time")) <= w.lblSpeed->contentsRect().width());
    QVERIFY(w.lblSpeed->heightForWidth(w.lblSpeed->width()) <= w.lblSpeed->height());
    QCOMPARE(h.soundFiles().last(), QStringLiteral("tada.wav"));
    QVERIFY(w.cmdOK->Visible() && w.cmdOK->hasFocus());
    if (mode == TimedDrill) {
        QVERIFY(w.fraTime->Visible());
        Harness::screenshot(&w, QStringLiteral("type-too-short-to-time"));
    }
}

void TestFrmType::aMissRelightsTheKeyAndAlowerCaseLetterForACapitalIsAMiss() {
    Harness h;
    Type_Shift = 1;
    frmType& w = openMode(h, CharacterDrill);
    // Lines until one holds a capital letter.
    int capital = -1;
    for (int tries = 0; tries < 50 && capital < 0; ++tries) {
        Harness::click(w.cmdOK);
        const QString line = lineText(w);
        for (int i = 0; i < line.size() && capital < 0; ++i)
            if (line.at(i).isUpper()) capital = i;
        if (capital < 0) {
            type(w, line);
            typeEnter(w);
        }
    }
    QVERIFY(capital >= 0);
    const QString line = lineText(w);
    type(w, line.left(capital));
    const int key = w.Keys.Key_Of(line.at(capital).unicode());
    QVERIFY(w.Key_Lit(key));
    type(w, line.at(capital).toLower());
    QCOMPARE(w.Miss_Count, 1);
    QCOMPARE(w.Cursor_Pos, capital);
    QVERIFY(w.Key_Lit(key));
    QVERIFY(w.Key_Lit(LeftShiftKey) || w.Key_Lit(RightShiftKey));
    QCOMPARE(w.Display_Lines.at(2), line.left(capital));
    type(w, line.mid(capital));
    typeEnter(w);
    QCOMPARE(w.Right_Count, 22);
    QCOMPARE(w.lblSpeed->Caption(), QStringLiteral("96% accuracy"));
}

void TestFrmType::onlyEnterEndsTheLine() {
    Harness h;
    frmType& w = openMode(h, CharacterDrill);
    Harness::click(w.cmdOK);
    type(w, lineText(w));
    type(w, QStringLiteral(" a"));
    QCOMPARE(w.Miss_Count, 2);
    QVERIFY(!w.fraSpeed->Visible());
    QCOMPARE(w.Typing_On, 1);
    typeEnter(w);
    QVERIFY(w.fraSpeed->Visible());
    QCOMPARE(w.lblSpeed->Caption(), QStringLiteral("92% accuracy"));  // 22 right, 2 missed
}

void TestFrmType::keySoundFollowsItsBox() {
    Harness h;
    frmType& w = openMode(h, CharacterDrill);
    Harness::click(w.cmdOK);
    type(w, lineText(w).left(1));
    type(w, QStringLiteral("`"));
    QVERIFY(!h.soundFiles().contains(QStringLiteral("ding.wav")));
    QVERIFY(!h.soundFiles().contains(QStringLiteral("uhoh.wav")));
    Harness::click(w.chkSound);
    QCOMPARE(Type_Sound, 1);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w.picDisplay));
    type(w, lineText(w).mid(1, 1));
    type(w, QStringLiteral("`"));
    QCOMPARE(h.soundFiles().mid(h.soundFiles().size() - 2), (QStringList{"ding.wav", "uhoh.wav"}));
    QVERIFY(!h.sounds.last().wait);
}

void TestFrmType::onScreenKeysAreForLookingOnly() {
    Harness h;
    frmType& w = openMode(h, CharacterDrill);
    Harness::click(w.cmdKey[76]);
    QVERIFY(h.messages.isEmpty());
    Harness::click(w.cmdOK);
    Harness::click(w.cmdKey[76]);
    QCOMPARE(h.messages.size(), 1);
    QCOMPARE(h.messages[0].text, QStringLiteral("Use your keyboard, not this one!"));
    QCOMPARE(h.messages[0].title, QStringLiteral("Try Again!"));
    QCOMPARE(h.messages[0].flags, plat::mb::Exclamation);
    QCOMPARE(h.soundFiles().last(), QStringLiteral("uhoh.wav"));
    QVERIFY(h.sounds.last().wait);
    QCOMPARE(w.Right_Count + w.Miss_Count, 0);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w.picDisplay));
    type(w, lineText(w).left(1));
    QCOMPARE(w.Right_Count, 1);

    // In a timed run the focus goes back to the text box.
    Harness::click(w.cmdStop[1]);
    Harness::click(w.cmdMenu[TimedDrill]);
    Harness::click(w.cmdOK);
    Harness::click(w.cmdKey[60]);
    QCOMPARE(h.messages.size(), 2);
    QCOMPARE(plat::controlOf(QApplication::focusWidget()), static_cast<plat::Control*>(w.txtTime));
}

void TestFrmType::lighting_data() {
    QTest::addColumn<QString>("character");
    QTest::addColumn<QList<int>>("lit");
    QTest::addColumn<int>("leftHand");
    QTest::addColumn<int>("rightHand");
    QTest::newRow("a") << "a" << QList<int>{76} << 1 << 0;
    QTest::newRow("A: the right Shift") << "A" << QList<int>{76, RightShiftKey} << 1 << 1;
    QTest::newRow("J: the left Shift") << "J" << QList<int>{82, LeftShiftKey} << 1 << 4;
    QTest::newRow("double quote") << "\"" << QList<int>{86, LeftShiftKey} << 1 << 1;
    QTest::newRow("!") << "!" << QList<int>{52, RightShiftKey} << 1 << 1;
    QTest::newRow("m") << "m" << QList<int>{95} << 0 << 4;
    QTest::newRow("5") << "5" << QList<int>{56} << 4 << 0;
}

void TestFrmType::lighting() {
    QFETCH(QString, character);
    QFETCH(QList<int>, lit);
    QFETCH(int, leftHand);
    QFETCH(int, rightHand);
    Harness h;
    frmType& w = openMode(h, CharacterDrill);
    w.Reset_Hands();
    QVERIFY(litKeys(w).isEmpty());
    const int k = character.at(0).unicode();
    w.Show_Key(k);
    QCOMPARE(litKeys(w), QSet<int>(lit.cbegin(), lit.cend()));
    QCOMPARE(w.Hand_Picture, (std::array<int, 2>{leftHand, rightHand}));
    QCOMPARE(w.imgHand[0]->Picture(), w.Finger_Pictures[leftHand]);
    QCOMPARE(w.imgHand[1]->Picture(), w.Finger_Pictures[7 + rightHand]);
    w.Clear_Key(k);
    QVERIFY(litKeys(w).isEmpty());
    QCOMPARE(w.Hand_Picture, (std::array<int, 2>{0, 0}));
}

void TestFrmType::homePositionAndClearAll() {
    Harness h;
    frmType& w = openMode(h, CharacterDrill);
    // In home position lighting another key leaves the hands on the home picture.
    w.Show_Key('p');
    QCOMPARE(w.Hand_Picture, (std::array<int, 2>{5, 5}));
    QVERIFY(w.Key_Lit(73));
    w.Show_Space();
    w.Show_Enter();
    w.Clear_All();
    QVERIFY(litKeys(w).isEmpty());
    QCOMPARE(w.pnlSpace->BackColor(), QColor(192, 192, 192));
    QCOMPARE(w.Hand_Picture, (std::array<int, 2>{0, 0}));
    w.Show_Space();
    QCOMPARE(w.pnlSpace->BackColor(), QColor(255, 255, 0));
    QCOMPARE(w.Hand_Picture, (std::array<int, 2>{6, 6}));
    // A lit key shows its yellow face behind its caption.
    w.Show_Key('g');
    Harness::settle();
    const QImage face = w.cmdKey[80]->grab().toImage();
    const QColor rim = face.pixelColor(6, face.height() / 2);
    QVERIFY2(rim.red() > 200 && rim.green() > 180 && rim.blue() < 120, qPrintable(rim.name()));
}

void TestFrmType::timedDrillBeforeOkChangesNothing() {
    Harness h;
    frmType& w = openMode(h, TimedDrill);
    const QString instructions = w.txtTime->Text();
    QVERIFY(instructions.endsWith(QStringLiteral("Keep your hands in home position as you type.")));
    w.txtTime->SetFocus();
    QWidget* box = QApplication::focusWidget();
    Harness::typeText(box, QStringLiteral("abc"));
    Harness::pressKey(box, Qt::Key_Backspace);
    Harness::pressKey(box, Qt::Key_Delete);
    Harness::pressKey(box, Qt::Key_Return);
    QApplication::clipboard()->setText(QStringLiteral("pasted"));
    Harness::pressKey(box, Qt::Key_V, Qt::ControlModifier);
    Harness::pressKey(box, Qt::Key_X, Qt::ControlModifier);
    QCOMPARE(w.txtTime->Text(), instructions);
    QVERIFY(w.txtTime->Visible() && w.fraTime->Visible());
}

void TestFrmType::timedDrillReportsTheSpeed() {
    Harness h;
    frmType& w = openMode(h, TimedDrill);
    Harness::click(w.cmdOK);
    QCOMPARE(w.txtTime->Text(), QString());
    QCOMPARE(plat::controlOf(QApplication::focusWidget()), static_cast<plat::Control*>(w.txtTime));
    QVERIFY(litKeys(w).isEmpty());
    // 300 characters, Enter one minute and 750 ms after OK.
    type(w, QString(300, QLatin1Char('a')).replace(5, 1, QLatin1Char(' ')));
    QCOMPARE(w.txtTime->Text().size(), 300);
    Harness::advance(60750);
    typeEnter(w);
    QVERIFY(w.fraSpeed->Visible());
    QCOMPARE(w.lblSpeed->Caption(), QStringLiteral("60 words per minute"));
    QCOMPARE(w.lblSpeed->Top(), double(w.Speed_Top));
    QCOMPARE(h.soundFiles(), QStringList{"tada.wav"});
    QVERIFY(w.cmdOK->Visible() && w.txtTime->Visible());
    // The Enter is no part of the text, and the text cannot be changed until OK.
    QCOMPARE(w.txtTime->Text().size(), 300);
    type(w, QStringLiteral("b"));
    QCOMPARE(w.txtTime->Text().size(), 300);
    // OK starts a new run, timed afresh: five characters in a minute is one word.
    Harness::click(w.cmdOK);
    QVERIFY(!w.fraSpeed->Visible());
    type(w, QStringLiteral("abcde"));
    Harness::advance(60750);
    typeEnter(w);
    QCOMPARE(w.lblSpeed->Caption(), QStringLiteral("1 word per minute"));
    QVERIFY(w.cmdOK->Visible() && w.fraTime->Visible());
}

void TestFrmType::timedDrillWithAnEmptyBoxLeavesTheMode() {
    Harness h;
    frmType& w = openMode(h, TimedDrill);
    Harness::click(w.cmdOK);
    typeEnter(w);
    QVERIFY(w.fraMenu->Visible() && !w.fraTime->Visible() && !w.txtTime->Visible());
    QVERIFY(!w.fraSpeed->Visible());
    QCOMPARE(w.Timing, 0);
    // Stop before OK leaves without a result too.
    Harness::click(w.cmdMenu[TimedDrill]);
    Harness::click(w.cmdStop[2]);
    QVERIFY(w.fraMenu->Visible() && !w.fraSpeed->Visible());
    QVERIFY(h.soundFiles().isEmpty());
}

// A timed run scores what the child types. Text pasted with Ctrl+V or Shift+Insert, from the
// box's own menu or dropped on it goes nowhere: a paste beeps, the menu has no Paste and the
// box takes no drop. Letters an input method composes are typed, and count.
void TestFrmType::timedDrillCountsTypedKeysOnly_data() {
    QTest::addColumn<QString>("way");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("beeps");
    QTest::newRow("Ctrl+V") << "ctrl+v" << "abcde" << 1;
    QTest::newRow("Shift+Insert") << "shift+insert" << "abcde" << 1;
    QTest::newRow("the box's menu: no Paste") << "menu" << "abcde" << 0;
    QTest::newRow("a drop: the box takes none") << "drop" << "abcde" << 0;
    QTest::newRow("composed by an input method: typed") << "compose" << QString::fromUtf8("ab\u00e9cd") << 0;
}

void TestFrmType::timedDrillCountsTypedKeysOnly() {
    QFETCH(QString, way);
    QFETCH(QString, text);
    QFETCH(int, beeps);
    Harness h;
    frmType& w = openMode(h, TimedDrill);
    Harness::click(w.cmdOK);
    QWidget* box = w.txtTime->focusProxy();
    type(w, QStringLiteral("ab"));
    const QString pasted = QString(5000, QLatin1Char('x'));
    QApplication::clipboard()->setText(pasted);
    if (way == QLatin1String("ctrl+v")) {
        Harness::pressKey(box, Qt::Key_V, Qt::ControlModifier);
    } else if (way == QLatin1String("shift+insert")) {
        Harness::pressKey(box, Qt::Key_Insert, Qt::ShiftModifier);
    } else if (way == QLatin1String("menu")) {
        pasteFromMenu(w);
    } else if (way == QLatin1String("drop")) {
        drop(w, pasted);
    } else {
        QInputMethodEvent composed;
        composed.setCommitString(QString::fromUtf8("\u00e9"));
        QApplication::sendEvent(box, &composed);
        Harness::settle();
    }
    QCOMPARE(QApplication::focusWidget(), box);
    type(w, way == QLatin1String("compose") ? QStringLiteral("cd") : QStringLiteral("cde"));
    QCOMPARE(w.txtTime->Text(), text);
    QCOMPARE(h.beeps(), beeps);
    // Five characters in a minute: one word.
    Harness::advance(60750);
    typeEnter(w);
    QCOMPARE(w.lblSpeed->Caption(), QStringLiteral("1 word per minute"));
}

// While a run is timed the box edits as usual: Delete, Backspace, the arrows, Home, End and a
// selection change the text, and none of them is counted as a character.
void TestFrmType::timedDrillEditsWithTheEditingKeys() {
    Harness h;
    frmType& w = openMode(h, TimedDrill);
    Harness::click(w.cmdOK);
    QWidget* box = w.txtTime->focusProxy();
    type(w, QStringLiteral("abcdefg"));
    Harness::pressKey(box, Qt::Key_Home);
    Harness::pressKey(box, Qt::Key_Delete);
    Harness::pressKey(box, Qt::Key_End);
    Harness::pressKey(box, Qt::Key_Backspace);
    Harness::pressKey(box, Qt::Key_Left);
    Harness::pressKey(box, Qt::Key_Left, Qt::ShiftModifier);
    Harness::pressKey(box, Qt::Key_Delete);
    QCOMPARE(w.txtTime->Text(), QStringLiteral("bcdf"));
    Harness::pressKey(box, Qt::Key_Right);
    type(w, QStringLiteral("x"));
    QCOMPARE(w.txtTime->Text(), QStringLiteral("bcdfx"));
    QCOMPARE(h.beeps(), 0);
    Harness::advance(60750);
    typeEnter(w);
    QCOMPARE(w.lblSpeed->Caption(), QStringLiteral("1 word per minute"));
}

// A drill line cannot be taken back: Delete, like Backspace, is a press of a wrong key. It
// counts as a miss and the cursor stays where it was.
void TestFrmType::deleteInADrillIsAWrongKey() {
    Harness h;
    frmType& w = openMode(h, CharacterDrill);
    Harness::click(w.cmdOK);
    const QString line = lineText(w);
    type(w, line.left(3));
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w.picDisplay));
    Harness::pressKey(w.picDisplay, Qt::Key_Delete);
    Harness::pressKey(w.picDisplay, Qt::Key_Backspace);
    QCOMPARE(w.Miss_Count, 2);
    QCOMPARE(w.Cursor_Pos, 3);
    QCOMPARE(w.Display_Lines.last(), line.left(3));
    type(w, line.mid(3));
    typeEnter(w);
    QCOMPARE(w.lblSpeed->Caption(), QStringLiteral("92% accuracy"));  // 22 right, 2 missed
}

void TestFrmType::wordDrillTakesTheNumberRowAway() {
    Harness h;
    h.startProgram();
    Type_Rows = {0, 0, 0, 1};
    frmType& w = openMode(h, WordDrill);
    QCOMPARE(w.chkRow[0]->Value(), 1);
    QCOMPARE(w.chkRow[3]->Value(), 0);
    QVERIFY(!w.chkRow[3]->isEnabled());
    QCOMPARE(Type_Rows, (std::array<int, 4>{1, 0, 0, 0}));
    Harness::click(w.cmdStop[1]);
    QVERIFY(w.chkRow[3]->isEnabled());
    QCOMPARE(w.chkRow[3]->Value(), 0);
    // Another row checked with the number row: only the number row goes.
    Harness::click(w.cmdMenu[CharacterDrill]);
    Harness::click(w.chkRow[3]);
    Harness::click(w.chkRow[2]);
    Harness::click(w.cmdStop[1]);
    Harness::click(w.cmdMenu[WordDrill]);
    QCOMPARE(Type_Rows, (std::array<int, 4>{1, 0, 1, 0}));
    QCOMPARE(w.Rows_Checked, 2);
    // The settings file written at the end keeps the number row unchecked.
    Harness::click(w.cmdStop[1]);
    Harness::click(w.cmdExit);
    Harness::click(plat::Forms::get<frmMenu>().cmdExit);
    const QList<QByteArray> lines = h.readFile(QStringLiteral("lumb52.ini")).split('\n');
    QCOMPARE(lines.at(14), QByteArray("1,0,1,0,1,0\r"));
}

void TestFrmType::theLastRowCannotBeUnchecked() {
    Harness h;
    h.startProgram();
    Type_Rows = {0, 1, 0, 0};
    frmType& w = openMode(h, CharacterDrill);
    QCOMPARE(w.Rows_Checked, 1);
    Harness::click(w.chkRow[1]);
    QCOMPARE(w.chkRow[1]->Value(), 1);
    QCOMPARE(Type_Rows, (std::array<int, 4>{0, 1, 0, 0}));
    QCOMPARE(w.Rows_Checked, 1);
}

void TestFrmType::noRowInTheSettingsGivesTheHomeRow() {
    Harness h;
    h.startProgram();
    Type_Rows = {0, 0, 0, 0};
    frmType& w = openMode(h, CharacterDrill);
    QCOMPARE(w.chkRow[0]->Value(), 1);
    QCOMPARE(w.Rows_Checked, 1);
    QCOMPARE(Type_Rows[0], 1);
    Harness::click(w.cmdOK);
    for (int i = 0; i < 21; ++i) QVERIFY(w.Line_Rows[i] == 1 || w.Line_Rows[i] == 5);
}

void TestFrmType::optionsAreKeptInTheSettings() {
    Harness h;
    h.startProgram();
    Type_Rows = {1, 1, 0, 0};
    Type_Shift = 0;
    Type_Sound = 1;
    frmType& w = openMode(h, CharacterDrill);
    QCOMPARE(w.Rows_Checked, 2);
    QCOMPARE(w.chkUC->Value(), 0);
    QCOMPARE(w.chkSound->Value(), 1);
    Harness::click(w.chkUC);
    Harness::click(w.chkSound);
    Harness::click(w.chkRow[2]);
    QCOMPARE(Type_Shift, 1);
    QCOMPARE(Type_Sound, 0);
    QCOMPARE(Type_Rows, (std::array<int, 4>{1, 1, 1, 0}));
}

void TestFrmType::helpButtonsOpenTopic12() {
    Harness h;
    frmType& w = openKeyboarding(h);
    Harness::click(w.cmdHelp[0]);
    Harness::click(w.cmdMenu[CharacterDrill]);
    Harness::click(w.cmdHelp[1]);
    Harness::click(w.cmdStop[1]);
    Harness::click(w.cmdMenu[TimedDrill]);
    Harness::click(w.cmdHelp[3]);
    w.cmdHelp[2]->press();
    QCOMPARE(h.helpCalls.size(), 4);
    for (const auto& call : h.helpCalls) QCOMPARE(call.contextId, 12);
}

void TestFrmType::stopReturnsToTheChoicesAndExitToTheMenu() {
    Harness h;
    frmType& w = openMode(h, CharacterDrill);
    Harness::click(w.cmdOK);
    Harness::click(w.cmdStop[1]);
    QVERIFY(w.fraMenu->Visible() && w.fraHelp->Visible());
    QVERIFY(!w.picKeys->Visible() && !w.picDisplay->Visible() && !w.fraDrill->Visible() && !w.cmdOK->Visible());
    QCOMPARE(w.Typing_On, 0);
    QVERIFY(litKeys(w).isEmpty());
    Harness::click(w.cmdExit);
    Harness::settle();
    QVERIFY(!plat::Forms::isLoaded<frmType>());
    QVERIFY(plat::Forms::get<frmMenu>().Visible());
}

void TestFrmType::closeBoxReturnsToTheMenu() {
    Harness h;
    frmType& w = openMode(h, TimedDrill);
    Harness::click(w.cmdOK);
    type(w, QStringLiteral("abc"));
    w.close();
    Harness::settle();
    QVERIFY(!plat::Forms::isLoaded<frmType>());
    QVERIFY(plat::Forms::get<frmMenu>().Visible());
    QVERIFY(h.soundFiles().isEmpty());
}

void TestFrmType::brokenKeyFileReturnsToTheMenu_data() {
    QTest::addColumn<QByteArray>("bytes");
    QFile f(QStringLiteral(LUMBREL_SOURCE_DIR "/content/key.dat"));
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray good = f.readAll();
    QTest::addColumn<QString>("what");  // the message after its first line
    QTest::newRow("missing") << QByteArray() << "File not found: key.dat";
    QTest::newRow("one value short") << good.left(good.size() - 4) << "key.dat: incomplete: it ends before value 850 of 850.";
    QByteArray word = good;
    word.replace("\r\n97,115,100", "\r\n\"a\",115,100");
    QTest::newRow("a word where a number belongs") << word << "key.dat: value ";
    QByteArray row7 = good;
    row7.replace("\r\n1,-1,1\r\n", "\r\n7,-1,1\r\n");
    QTest::newRow("row 7") << row7 << "key.dat: character ";
}

void TestFrmType::brokenKeyFileReturnsToTheMenu() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, what);
    Harness h;
    if (bytes.isEmpty())
        QFile::remove(h.file(QStringLiteral("key.dat")));
    else
        h.writeFile(QStringLiteral("key.dat"), bytes);
    frmMenu* menu = h.startProgram();
    Harness::click(menu->cmdChoice[KeyboardingChoice]);
    Harness::settle();
    QCOMPARE(h.messages.size(), 1);
    const QString first = QStringLiteral("File missing/incomplete - Reinstall program\r\r");
    QVERIFY2(h.messages[0].text.startsWith(first + what), qPrintable(h.messages[0].text));
    QCOMPARE(h.messages[0].flags, plat::mb::Critical);
    QVERIFY(!plat::Forms::isLoaded<frmType>());
    QVERIFY(menu->Visible());
}

// A thousand drill keys typed right through the real keyboard path: before each press the key
// to type is lit, each press moves the cursor on and prints the character under the line, and
// each line ends at its Enter with every press right. The work a key takes to handle and paint
// counts against the child's speed (the line is timed from its first key to its Enter), so it
// stays a small part of the tenth of a second between a fast typist's keys: at most a quarter
// of it. It is measured in processor time, not on the clock: a busy machine makes a key wait
// many times longer for its processor but hardly changes the work the key does. It is the
// whole process's, since Qt may blend or scale a picture on threads of its own, and that work
// is the key's too. A key takes about 1 ms in the normal build and 4 ms in the sanitizer build,
// 8 ms there with its processor shared with 23 busy programs; a key that painted the keyboard
// a hundred times would take 40 ms even in the normal build.
void TestFrmType::aThousandDrillKeysAreEachLitJudgedAndShown() {
    Harness h;
    frmType& w = openMode(h, CharacterDrill);
    int keys = 0;
    qint64 handlerNs = 0;
    qint64 repaintNs = 0;
    while (keys < 1000) {
        Harness::click(w.cmdOK);
        const QString line = lineText(w);
        for (qsizetype i = 0; i < line.size(); ++i) {
            const QChar c = line.at(i);
            const bool lit = c == QLatin1Char(' ') ? w.pnlSpace->BackColor() == QColor(255, 255, 0)
                                                   : w.Key_Lit(w.Keys.Key_Of(c.unicode()));
            QVERIFY2(lit, qPrintable(QStringLiteral("%1 not lit").arg(c)));
            // The key event through the input filter to the handler, which lights the next key.
            qint64 start = processorNs();
            QTest::keyClick(w.picDisplay, c.toLatin1());
            handlerNs += processorNs() - start;
            // What the child then sees: the display and the keyboard painted again.
            start = processorNs();
            w.picDisplay->repaint();
            w.picKeys->repaint();
            repaintNs += processorNs() - start;
            QCOMPARE(w.Cursor_Pos, int(i) + 1);
        }
        QCOMPARE(w.Display_Lines.last(), line);
        keys += static_cast<int>(line.size());
        typeEnter(w);
        QCOMPARE(w.Right_Count, int(line.size()) + 1);
        QCOMPARE(w.Miss_Count, 0);
        QCOMPARE(w.lblSpeed->Caption(), QStringLiteral("100% accuracy"));
    }
    const double msAKey = static_cast<double>(handlerNs + repaintNs) / 1e6 / keys;
    qInfo("%d drill keys: %.3f ms of processor time a key (handler and lighting %.3f, repaint %.3f)", keys, msAKey,
          static_cast<double>(handlerNs) / 1e6 / keys, static_cast<double>(repaintNs) / 1e6 / keys);
    QVERIFY2(msAKey < 25, qPrintable(QStringLiteral("%1 ms of processor time a key").arg(msAKey)));
}

void TestFrmType::screenshots() {
    Harness h;
    h.startProgram();
    Type_Shift = 1;
    frmType& w = openKeyboarding(h);
    Harness::screenshot(&w, QStringLiteral("keyboarding-choices"));
    Harness::click(w.cmdMenu[WordDrill]);
    Harness::screenshot(&w, QStringLiteral("keyboarding-word-drill-ready"));
    // A Word Drill line with a shifted key lit part way.
    plat::RndReset(17);
    QString line;
    int shifted = -1;
    for (int tries = 0; tries < 50 && shifted < 0; ++tries) {
        Harness::click(w.cmdOK);
        line = lineText(w);
        for (int i = 1; i < line.size() && shifted < 0; ++i)
            if (line.at(i).isUpper()) shifted = i;
        if (shifted < 0) {
            type(w, line);
            typeEnter(w);
        }
    }
    QVERIFY(shifted > 0);
    type(w, line.left(shifted));
    Harness::screenshot(&w, QStringLiteral("keyboarding-word-drill-shifted"));
    type(w, line.mid(shifted));
    Harness::advance(9000);
    typeEnter(w);
    Harness::screenshot(&w, QStringLiteral("keyboarding-word-drill-results"));
    Harness::click(w.cmdStop[1]);
    Harness::click(w.cmdMenu[CharacterDrill]);
    Harness::click(w.cmdOK);
    type(w, lineText(w).left(6));
    Harness::screenshot(&w, QStringLiteral("keyboarding-character-drill"));
    Harness::click(w.cmdStop[1]);
    Harness::click(w.cmdMenu[TimedDrill]);
    Harness::screenshot(&w, QStringLiteral("keyboarding-timed-ready"));
    Harness::click(w.cmdOK);
    type(w, QStringLiteral("The quick brown fox jumps over the lazy dog."));
    Harness::advance(10000);
    typeEnter(w);
    Harness::screenshot(&w, QStringLiteral("keyboarding-timed-results"));
}

QTEST_MAIN(TestFrmType)
#include "tst_frmtype.moc"
