// Vidi Zavez! as a child plays it: new and old cases, the three tabs, hints, accusations with
// promotion and demotion, the solution, the printouts through the window, and the way back to
// the menu, also when thief.dat cannot be read.

#include "Harness.h"
#include "Printer.h"
#include "Settings.h"
#include "ThiefTestSupport.h"
#include "frmMenu.h"
#include "frmThief.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLineEdit>
#include <QTabBar>
#include <QTest>

void Register_Games_Windows();

using namespace thieftest;

namespace {

constexpr int VidiZavezChoice = 7;

// The program starts at the given detective level and the child presses "Vidi Zavez!".
frmThief& openThief(Harness& h, int level = 2) {
    frmMenu* menu = h.startProgram();
    Thief_Level = level;
    Harness::click(menu->cmdChoice[VidiZavezChoice]);
    return plat::Forms::get<frmThief>();
}

void showTab(frmThief& w, int tab) {
    QTabBar* bar = w.SSTab1->tabBar();
    Harness::clickAt(bar, bar->tabRect(tab).center());
}

void newCase(frmThief& w, int level) {
    showTab(w, 0);
    Harness::click(w.cmdNew);
    Harness::click(w.optDiff[level - 1]);
    Harness::click(w.cmdOK);
}

QWidget* caseNumberBox(frmThief& w) { return w.txtCNum->focusProxy(); }

void clearCaseNumberBox(frmThief& w) {
    Harness::pressKey(caseNumberBox(w), Qt::Key_A, Qt::ControlModifier);
    Harness::pressKey(caseNumberBox(w), Qt::Key_Backspace);
}

// Old Case, the number typed, and OK.
void oldCase(frmThief& w, const QString& digits) {
    showTab(w, 0);
    Harness::click(w.cmdOld);
    clearCaseNumberBox(w);
    Harness::typeText(caseNumberBox(w), digits);
    Harness::click(w.cmdOKCN);
}

// The case the window shows is the case its number makes.
void checkShowsCase(frmThief& w, qint32 number) {
    const ThiefCase c = makeCase(number);
    QCOMPARE(w.Case_Number, number);
    QCOMPARE(w.lblDescribe[0]->Caption(), c.Case_Title);
    QCOMPARE(w.lblDescribe[1]->Caption(), c.Case_Title);
    // The boxes give the texts back with their CR LF line ends.
    QCOMPARE(w.txtCase->Text(), c.Case_Text);
    QCOMPARE(w.txtClues->Text(), c.Clue_List);
    for (int i = 0; i < ThiefSuspects; ++i) QCOMPARE(w.cmdSuspect[i]->Caption(), c.Suspect_Names[i]);
}

// The suspect button that names (or does not name) the thief.
int suspectButton(frmThief& w, bool thief) {
    for (int i = 0; i < ThiefSuspects; ++i) {
        if ((w.Case.Suspect_Names[i] == w.Case.Thief_Name) == thief) return i;
    }
    return -1;
}

QStringList printedTitles(const Harness& h) {
    QStringList titles;
    for (const QString& line : h.printedText().split(QLatin1Char('\n'))) {
        if (line.contains(QStringLiteral("-Case Number"))) titles << line.simplified();
    }
    return titles;
}

}  // namespace

class TestFrmThief : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { Register_Games_Windows(); }
    void opensWithNoCaseAtTheSavedLevel();
    void newCaseAtEachLevel_data();
    void newCaseAtEachLevel();
    void runningCaseIsLeftOnlyWhenTheChildSaysYes();
    void keyboardFollowsThePanels_data();
    void keyboardFollowsThePanels();
    void oldCaseNumbersAreChecked_data();
    void oldCaseNumbersAreChecked();
    void onlyDigitsCanBeTypedAndEnterChecksTheNumber();
    void pastedTextIsCheckedLikeTypedText_data();
    void pastedTextIsCheckedLikeTypedText();
    void oldCaseBringsItsLevelAndTheSameCaseAgain();
    void hintsUpToTheCasesLevel_data();
    void hintsUpToTheCasesLevel();
    void hintsFollowTheCaseNotALevelChosenAndCancelled();
    void accusationIsJudgedAndMovesTheLevel_data();
    void accusationIsJudgedAndMovesTheLevel();
    void solutionEndsTheCase();
    void printButtonsAskFirstAndPrintTheCasesLevel();
    void missingPrinterIsToldAndTheWindowGoesOn();
    void unreadableDataFileReturnsToTheMenu_data();
    void unreadableDataFileReturnsToTheMenu();
    void helpButtonsOpenTheTopic();
    void exitAndCloseBoxReturnToTheMenu();
    void screenshotsOfEachTab();
};

void TestFrmThief::opensWithNoCaseAtTheSavedLevel() {
    Harness h;
    QVERIFY(plat::Forms::isRegistered(QStringLiteral("frmThief")));
    frmThief& w = openThief(h, 4);
    QVERIFY(w.Visible());
    QVERIFY(!plat::Forms::get<frmMenu>().Visible());
    QCOMPARE(w.Caption(), QStringLiteral("Vidi Zavez!"));
    QCOMPARE(w.HelpContextID, 7);
    QCOMPARE(w.SSTab1->Tabs(), 3);
    QCOMPARE(w.SSTab1->TabCaption(0), QStringLiteral(" Case Description"));
    QCOMPARE(w.SSTab1->TabCaption(1), QStringLiteral("Case Clues"));
    QCOMPARE(w.SSTab1->TabCaption(2), QStringLiteral("Solve Case"));
    QCOMPARE(w.SSTab1->Tab(), 0);
    QVERIFY(w.fraChoice->Visible() && !w.fraDiff->Visible() && !w.fraCase->Visible());
    QVERIFY(!w.cmdPrintCase->isEnabled());
    QVERIFY(!w.fraAccuse->Visible() && !w.fraSolve->Visible() && !w.fraHints->Visible());
    QVERIFY(!w.fraOver->Visible() && !w.fraSolution->Visible());
    QVERIFY(w.optDiff[3]->Value());
    QCOMPARE(Thief_Level, 4);
    QCOMPARE(w.Case.Case_Over, 1);
    QCOMPARE(w.txtCase->font().family(), QStringLiteral("Times New Roman"));
    QCOMPARE(w.txtCase->font().pointSizeF(), 12.0);

    // The child can look at every tab; before a case, Print Clues does nothing at all.
    showTab(w, 1);
    QCOMPARE(w.SSTab1->Tab(), 1);
    Harness::click(w.cmdPrintClues);
    QVERIFY(h.messages.isEmpty());
    QVERIFY(!QFile::exists(h.pdfPath()));
    showTab(w, 2);
    QCOMPARE(w.SSTab1->Tab(), 2);
}

// The button pressed on the first tab is hidden with its panel: the keyboard goes to the panel
// that opens (the level chosen, the case number box) and back to the button when it closes,
// never to Exit, where Enter would leave the activity.
void TestFrmThief::keyboardFollowsThePanels_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("focus");
    QTest::newRow("Alt+N: the level chosen") << QStringList{"alt+n"} << "level";
    QTest::newRow("Alt+O: the case number") << QStringList{"alt+o"} << "number";
    QTest::newRow("New Case, Cancel") << QStringList{"alt+n", "cancel"} << "new";
    QTest::newRow("New Case, OK") << QStringList{"alt+n", "ok"} << "new";
    QTest::newRow("Old Case, Cancel") << QStringList{"alt+o", "cancel case"} << "old";
}

void TestFrmThief::keyboardFollowsThePanels() {
    QFETCH(QStringList, steps);
    QFETCH(QString, focus);
    Harness h;
    frmThief& w = openThief(h, 3);
    Harness::settle();
    for (const QString& step : steps) {
        if (step == QLatin1String("alt+n")) Harness::pressKey(&w, Qt::Key_N, Qt::AltModifier);
        if (step == QLatin1String("alt+o")) Harness::pressKey(&w, Qt::Key_O, Qt::AltModifier);
        if (step == QLatin1String("ok")) Harness::click(w.cmdOK);
        if (step == QLatin1String("cancel")) Harness::click(w.cmdCancel);
        if (step == QLatin1String("cancel case")) Harness::click(w.cmdCancelCN);
    }
    const QMap<QString, QWidget*> controls{{QStringLiteral("level"), w.optDiff[2]},
                                           {QStringLiteral("number"), caseNumberBox(w)},
                                           {QStringLiteral("new"), w.cmdNew},
                                           {QStringLiteral("old"), w.cmdOld}};
    QCOMPARE(QApplication::focusWidget(), controls.value(focus));
    // On the level, the arrows choose another.
    if (focus == QLatin1String("level")) {
        Harness::pressKey(QApplication::focusWidget(), Qt::Key_Down);
        QVERIFY(w.optDiff[3]->Value());
        QCOMPARE(Thief_Level, 4);
    }
    // Enter there does not leave the activity; on the level it takes the level chosen.
    const qint32 caseBefore = w.Case_Number;
    Harness::pressKey(QApplication::focusWidget(), Qt::Key_Return);
    QVERIFY(plat::Forms::isLoaded<frmThief>() && w.Visible());
    QVERIFY(!plat::Forms::get<frmMenu>().Visible());
    if (focus == QLatin1String("level")) {
        QVERIFY(w.Case_Number != caseBefore);
        QCOMPARE(w.Case_Number % 10, 4);
        QVERIFY(!w.fraDiff->Visible() && w.fraChoice->Visible());
        QCOMPARE(QApplication::focusWidget(), w.cmdNew);
    }
}

void TestFrmThief::newCaseAtEachLevel_data() {
    QTest::addColumn<int>("level");
    for (int level = 1; level <= ThiefLevels; ++level) QTest::addRow("%s", qPrintable(Level_Names[level - 1])) << level;
}

void TestFrmThief::newCaseAtEachLevel() {
    QFETCH(int, level);
    Harness h;
    frmThief& w = openThief(h, level == 3 ? 4 : 3);
    showTab(w, 0);
    Harness::click(w.cmdNew);
    QVERIFY(h.messages.isEmpty());
    QVERIFY(w.fraDiff->Visible() && !w.fraChoice->Visible());
    QVERIFY(!w.cmdPrintCase->Visible() && !w.lblPrintCase->Visible());
    Harness::click(w.optDiff[level - 1]);
    QCOMPARE(Thief_Level, level);
    Harness::click(w.cmdOK);

    QVERIFY(Case_Number_Valid(w.Case_Number));
    QCOMPARE(w.Case_Number % 10, level);
    checkShowsCase(w, w.Case_Number);
    QCOMPARE(w.Case.Case_Over, 0);
    QCOMPARE(Thief_Level, level);
    QVERIFY(w.fraChoice->Visible() && !w.fraDiff->Visible());
    QVERIFY(w.cmdPrintCase->Visible() && w.cmdPrintCase->isEnabled() && w.lblPrintCase->Visible());
    QVERIFY(w.fraAccuse->Visible() && w.fraSolve->Visible());
    QVERIFY(!w.fraHints->Visible() && !w.fraOver->Visible() && !w.fraSolution->Visible());
    QCOMPARE(w.cmdHint->isEnabled(), level > 1);
    // No code changes the tab the child is looking at.
    QCOMPARE(w.SSTab1->Tab(), 0);
}

void TestFrmThief::runningCaseIsLeftOnlyWhenTheChildSaysYes() {
    Harness h;
    frmThief& w = openThief(h);
    oldCase(w, QStringLiteral("1234563"));
    const QString running = w.txtCase->Text();

    h.answerNextMessage(plat::mb::No);
    Harness::click(w.cmdNew);
    QCOMPARE(h.messages.size(), 1);
    QCOMPARE(h.messages[0].text,
             QStringLiteral("You have not finished the current case.  Do you still want to start a new case?"));
    QCOMPARE(h.messages[0].title, QStringLiteral("New Case"));
    QCOMPARE(h.messages[0].flags, plat::mb::YesNo | plat::mb::Question | plat::mb::DefaultButton2);
    QVERIFY(w.fraChoice->Visible() && !w.fraDiff->Visible());

    // Yes opens the frame, but Cancel leaves the case running as it was.
    h.answerNextMessage(plat::mb::Yes);
    Harness::click(w.cmdOld);
    QCOMPARE(h.messages[1].text,
             QStringLiteral("You have not finished the current case.  Do you still want to re-load an old case?"));
    QCOMPARE(h.messages[1].title, QStringLiteral("Old Case"));
    QVERIFY(w.fraCase->Visible() && !w.fraChoice->Visible());
    QCOMPARE(QApplication::focusWidget(), caseNumberBox(w));
    QCOMPARE(w.txtCNum->Text(), QStringLiteral("1234563"));
    Harness::click(w.cmdCancelCN);
    QVERIFY(w.fraChoice->Visible() && !w.fraCase->Visible() && w.cmdPrintCase->Visible());
    QCOMPARE(w.Case.Case_Over, 0);
    QCOMPARE(w.Case_Number, 1234563);
    QCOMPARE(w.txtCase->Text(), running);

    // Once the case is over, nothing is asked.
    showTab(w, 2);
    Harness::click(w.cmdSoln);
    showTab(w, 0);
    Harness::click(w.cmdNew);
    QCOMPARE(h.messages.size(), 2);
    QVERIFY(w.fraDiff->Visible());
}

void TestFrmThief::oldCaseNumbersAreChecked_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    const QString sevenDigits = QStringLiteral("Case number must have seven digits.  Try again.");
    const QString firstDigit = QStringLiteral("First digit must be a 1 or 2.  Try again.");
    const QString middle = QStringLiteral("Middle 5 digits must be between 00000 and 30000.  Try again.");
    const QString lastDigit = QStringLiteral("Last digit must be 1, 2, 3, 4, or 5.  Try again.");
    QTest::newRow("empty") << "" << sevenDigits;
    QTest::newRow("five digits") << "12345" << sevenDigits;
    QTest::newRow("first digit 0") << "0123451" << firstDigit;
    QTest::newRow("first digit 3") << "3123451" << firstDigit;
    QTest::newRow("first digit 9") << "9000001" << firstDigit;
    QTest::newRow("middle 30001") << "1300011" << middle;
    QTest::newRow("middle 99999") << "2999995" << middle;
    QTest::newRow("last digit 0") << "1123450" << lastDigit;
    QTest::newRow("last digit 6") << "1123456" << lastDigit;
    QTest::newRow("last digit 9") << "2000009" << lastDigit;
    QTest::newRow("middle 30000") << "1300001" << "";
    QTest::newRow("middle 00000") << "2000005" << "";
}

void TestFrmThief::oldCaseNumbersAreChecked() {
    QFETCH(QString, typed);
    QFETCH(QString, message);
    Harness h;
    frmThief& w = openThief(h);
    oldCase(w, typed);
    if (message.isEmpty()) {
        QVERIFY(h.messages.isEmpty());
        checkShowsCase(w, typed.toInt());
        QVERIFY(w.fraChoice->Visible() && !w.fraCase->Visible());
        return;
    }
    QCOMPARE(h.messages.size(), 1);
    QCOMPARE(h.messages[0].text, message);
    QCOMPARE(h.messages[0].title, QStringLiteral("Invalid Case Number"));
    QCOMPARE(h.messages[0].flags, plat::mb::OkOnly | plat::mb::Information);
    // The number stays for correction and nothing else changes.
    QVERIFY(w.fraCase->Visible());
    QCOMPARE(w.txtCNum->Text(), typed);
    QCOMPARE(QApplication::focusWidget(), caseNumberBox(w));
    QCOMPARE(w.Case.Case_Over, 1);
    QVERIFY(w.txtCase->Text().isEmpty());
    QVERIFY(!w.cmdPrintCase->isEnabled());
}

void TestFrmThief::onlyDigitsCanBeTypedAndEnterChecksTheNumber() {
    Harness h;
    frmThief& w = openThief(h);
    Harness::click(w.cmdOld);
    Harness::typeText(caseNumberBox(w), QStringLiteral("1a2 .34-"));
    QCOMPARE(w.txtCNum->Text(), QStringLiteral("1234"));
    QCOMPARE(h.beeps(), 4);
    Harness::typeText(caseNumberBox(w), QStringLiteral("5678"));
    QCOMPARE(w.txtCNum->Text(), QStringLiteral("1234567"));
    Harness::pressKey(caseNumberBox(w), Qt::Key_Backspace);
    Harness::pressKey(caseNumberBox(w), Qt::Key_Return);
    QCOMPARE(h.messages.size(), 1);
    QCOMPARE(h.messages[0].text, QStringLiteral("Case number must have seven digits.  Try again."));
    Harness::typeText(caseNumberBox(w), QStringLiteral("2"));
    Harness::pressKey(caseNumberBox(w), Qt::Key_Return);
    QCOMPARE(h.messages.size(), 1);
    checkShowsCase(w, 1234562);
    QCOMPARE(h.beeps(), 4);
}

void TestFrmThief::pastedTextIsCheckedLikeTypedText_data() {
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("boxText");  // what the key filter lets through
    QTest::addColumn<QString>("message");
    const QString sevenDigits = QStringLiteral("Case number must have seven digits.  Try again.");
    QTest::newRow("a letter among digits") << "12a4562" << "124562" << sevenDigits;
    QTest::newRow("a blank among digits") << "1 00002" << "100002" << sevenDigits;
    QTest::newRow("a sign") << "+100002" << "100002" << sevenDigits;
    // The filter takes the digits 0 to 9 only, whatever script a pasted digit is written in.
    QTest::newRow("digits of another script") << QStringLiteral("١٠٠٠٠٠٢") << QString() << sevenDigits;
    QTest::newRow("full-width digits") << QStringLiteral("１０００００２") << QString() << sevenDigits;
    QTest::newRow("seven digits that fail a check") << "3000002" << "3000002" << "First digit must be a 1 or 2.  Try again.";
    QTest::newRow("a valid number") << "2300005" << "2300005" << "";
}

void TestFrmThief::pastedTextIsCheckedLikeTypedText() {
    QFETCH(QString, pasted);
    QFETCH(QString, boxText);
    QFETCH(QString, message);
    Harness h;
    frmThief& w = openThief(h);
    Harness::click(w.cmdOld);
    QApplication::clipboard()->setText(pasted);
    Harness::pressKey(caseNumberBox(w), Qt::Key_V, Qt::ControlModifier);
    // Pasted characters pass the key filter one by one, as typed ones do.
    QCOMPARE(w.txtCNum->Text(), boxText);
    Harness::click(w.cmdOKCN);
    if (message.isEmpty()) {
        QVERIFY(h.messages.isEmpty());
        checkShowsCase(w, pasted.toInt());
        return;
    }
    QCOMPARE(h.messages.size(), 1);
    QCOMPARE(h.messages[0].text, message);
    QCOMPARE(w.Case.Case_Over, 1);
    QVERIFY(w.fraCase->Visible());
}

void TestFrmThief::oldCaseBringsItsLevelAndTheSameCaseAgain() {
    Harness h;
    frmThief& w = openThief(h, 2);
    oldCase(w, QStringLiteral("2000105"));
    QCOMPARE(Thief_Level, 5);
    QVERIFY(w.optDiff[4]->Value() && !w.optDiff[1]->Value());
    QCOMPARE(w.lblDescribe[0]->Caption(), QStringLiteral("Case  2000105 (Expert Level)"));
    const QString story = w.txtCase->Text();
    const QString clues = w.txtClues->Text();

    // Another case in between, then the same number again: the same case, word for word.
    h.answerNextMessage(plat::mb::Yes);
    oldCase(w, QStringLiteral("1000011"));
    QCOMPARE(Thief_Level, 1);
    QVERIFY(w.txtCase->Text() != story);
    h.answerNextMessage(plat::mb::Yes);
    oldCase(w, QStringLiteral("2000105"));
    QCOMPARE(w.txtCase->Text(), story);
    QCOMPARE(w.txtClues->Text(), clues);
    checkShowsCase(w, 2000105);
}

void TestFrmThief::hintsUpToTheCasesLevel_data() {
    QTest::addColumn<int>("level");
    for (int level = 1; level <= ThiefLevels; ++level) QTest::addRow("%s", qPrintable(Level_Names[level - 1])) << level;
}

void TestFrmThief::hintsUpToTheCasesLevel() {
    QFETCH(int, level);
    Harness h;
    frmThief& w = openThief(h);
    const qint32 number = 1234560 + level;
    oldCase(w, QString::number(number));
    const ThiefCase c = makeCase(number);
    showTab(w, 2);
    for (int k = 1; k < level; ++k) {
        QVERIFY(w.cmdHint->isEnabled());
        Harness::click(w.cmdHint);
        QVERIFY(w.fraHints->Visible() && !w.fraAccuse->Visible());
        QVERIFY(!w.cmdHint->isEnabled());
        QCOMPARE(w.txtHints->Text(), hintGroup(c, k).join(QStringLiteral("\r\n\r\n")) + QStringLiteral("\r\n\r\n"));
        QVERIFY(!w.txtHints->Text().contains(QStringLiteral("is the thief")));
        Harness::click(w.cmdHintOK);
        QVERIFY(!w.fraHints->Visible() && w.fraAccuse->Visible());
    }
    // The last group names the thief: it comes only with the solution.
    QVERIFY(!w.cmdHint->isEnabled());
}

void TestFrmThief::hintsFollowTheCaseNotALevelChosenAndCancelled() {
    Harness h;
    frmThief& w = openThief(h);
    oldCase(w, QStringLiteral("1234562"));
    h.answerNextMessage(plat::mb::Yes);
    Harness::click(w.cmdNew);
    Harness::click(w.optDiff[4]);
    Harness::click(w.cmdCancel);
    QCOMPARE(Thief_Level, 5);

    showTab(w, 2);
    Harness::click(w.cmdHint);
    QCOMPARE(w.txtHints->Text(), hintGroup(w.Case, 1).join(QStringLiteral("\r\n\r\n")) + QStringLiteral("\r\n\r\n"));
    Harness::click(w.cmdHintOK);
    // A Novice case has one hint group, whatever level is chosen now.
    QVERIFY(!w.cmdHint->isEnabled());
}

void TestFrmThief::accusationIsJudgedAndMovesTheLevel_data() {
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("right");
    QTest::addColumn<int>("newLevel");
    QTest::addColumn<QString>("ending");
    QTest::newRow("right at Novice") << 2 << true << 3 << "You have been promoted to Experienced Detective.";
    QTest::newRow("right at Advanced") << 4 << true << 5 << "You have been promoted to Expert Detective.";
    QTest::newRow("right at Expert") << 5 << true << 5 << "You remain an Expert Detective!";
    QTest::newRow("wrong at Beginner") << 1 << false << 1 << "You remain a Beginner Detective.";
    QTest::newRow("wrong at Novice") << 2 << false << 1 << "You have been demoted to Beginner Detective.";
    QTest::newRow("wrong at Expert") << 5 << false << 4 << "You have been demoted to Advanced Detective.";
}

void TestFrmThief::accusationIsJudgedAndMovesTheLevel() {
    QFETCH(int, level);
    QFETCH(bool, right);
    QFETCH(int, newLevel);
    QFETCH(QString, ending);
    Harness h;
    frmThief& w = openThief(h);
    const qint32 number = 2012340 + level;
    oldCase(w, QString::number(number));
    const ThiefCase c = makeCase(number);
    showTab(w, 2);
    const int index = suspectButton(w, right);
    const QString accused = c.Suspect_Names[index];
    Harness::click(w.cmdSuspect[index]);

    const QString verdict =
        right ? QStringLiteral("Correct!  Congratulations.  %1 is the thief, has apologized to %2, and returned %3.")
                    .arg(c.Thief_Name, c.Victim, c.Stolen_Item)
              : QStringLiteral("Sorry, you have accused the wrong suspect - %1 is not the thief.  Check the solution "
                               "for the correct suspect.")
                    .arg(accused);
    QCOMPARE(w.lblOver->Caption(), verdict + QStringLiteral("\r\n\r\n") + ending);
    QCOMPARE(h.soundFiles(), QStringList{right ? QStringLiteral("tada.wav") : QStringLiteral("uhoh.wav")});
    QVERIFY(h.sounds[0].wait);
    QCOMPARE(Thief_Level, newLevel);
    QVERIFY(w.optDiff[newLevel - 1]->Value());
    QCOMPARE(w.Case.Case_Over, 1);
    QVERIFY(w.fraOver->Visible() && w.fraSolve->Visible());
    QVERIFY(!w.fraAccuse->Visible() && !w.cmdHint->isEnabled());

    // The solution is still there to read, and the next new case is made at the new level.
    Harness::click(w.cmdSoln);
    QVERIFY(w.fraSolution->Visible() && !w.fraOver->Visible());
    newCase(w, newLevel);
    QCOMPARE(w.Case_Number % 10, newLevel);
}

void TestFrmThief::solutionEndsTheCase() {
    Harness h;
    frmThief& w = openThief(h);
    oldCase(w, QStringLiteral("1000025"));
    showTab(w, 2);
    Harness::click(w.cmdHint);
    Harness::click(w.cmdSoln);
    QCOMPARE(w.Case.Case_Over, 1);
    QVERIFY(w.fraSolution->Visible());
    QVERIFY(!w.fraHints->Visible() && !w.fraAccuse->Visible() && !w.fraSolve->Visible() && !w.fraOver->Visible());
    QCOMPARE(w.fraSolution->Caption(), QStringLiteral("Solution-Case  1000025 (Expert Level)"));
    const ThiefCase c = makeCase(1000025);
    QString solution;
    for (int i = 1; i <= c.Num_Hints; ++i) solution += c.Hints[i] + QStringLiteral("\r\n\r\n");
    QCOMPARE(w.txtSolution->Text(), solution);
    QVERIFY(w.txtSolution->Text().contains(QStringLiteral("By process of elimination, ") + c.Thief_Name));
    // No accusation after the solution, and the level stays.
    QCOMPARE(Thief_Level, 5);
}

void TestFrmThief::printButtonsAskFirstAndPrintTheCasesLevel() {
    Harness h;
    frmThief& w = openThief(h);
    oldCase(w, QStringLiteral("1000023"));

    h.answerNextMessage(plat::mb::Cancel);
    Harness::click(w.cmdPrintCase);
    QCOMPARE(h.messages.size(), 1);
    QCOMPARE(h.messages[0].text, QStringLiteral("Make sure printer is on-line and ready."));
    QCOMPARE(h.messages[0].title, QStringLiteral("Print Case"));
    QCOMPARE(h.messages[0].flags, plat::mb::OkCancel | plat::mb::Information);
    QVERIFY(!QFile::exists(h.pdfPath()));

    // Another level chosen and cancelled: the sheets still name the case's own level.
    h.answerNextMessage(plat::mb::Yes);
    Harness::click(w.cmdNew);
    Harness::click(w.optDiff[0]);
    Harness::click(w.cmdCancel);
    QCOMPARE(Thief_Level, 1);
    Harness::click(w.cmdPrintCase);
    QCOMPARE(printedTitles(h), QStringList{QStringLiteral("Description-Case Number 1000023 (Experienced Level)")});

    showTab(w, 1);
    Harness::click(w.cmdPrintClues);
    QCOMPARE(h.messages.last().title, QStringLiteral("Print Clues"));
    QCOMPARE(printedTitles(h), QStringList{QStringLiteral("Clues-Case Number 1000023 (Experienced Level)")});

    showTab(w, 2);
    Harness::click(w.cmdSoln);
    Harness::click(w.cmdPrintSoln);
    QCOMPARE(h.messages.last().title, QStringLiteral("Print Solution"));
    QCOMPARE(printedTitles(h), QStringList{QStringLiteral("Solution-Case Number 1000023 (Experienced Level)")});
    QVERIFY(h.printedText().simplified().contains(w.Case.Hints[w.Case.Num_Hints].simplified()));
}

void TestFrmThief::missingPrinterIsToldAndTheWindowGoesOn() {
    Harness h;
    frmThief& w = openThief(h);
    oldCase(w, QStringLiteral("2000013"));
    plat::Printer::simulateMissingPrinter();
    Harness::click(w.cmdPrintCase);
    QCOMPARE(h.messages.size(), 2);
    QCOMPARE(h.messages[1].text, QStringLiteral("No printer is available. Please install a printer and try again."));
    QCOMPARE(plat::Printer::pagesPrinted(), 0);
    QVERIFY(h.errors.isEmpty());
    QVERIFY(w.Visible());

    // The case goes on, and once a printer is there the sheet prints.
    plat::Printer::setPdfOutput(h.pdfPath());
    showTab(w, 1);
    Harness::click(w.cmdPrintClues);
    QCOMPARE(h.messages.size(), 3);
    QCOMPARE(plat::Printer::pagesPrinted(), 1);
    QCOMPARE(w.Case.Case_Over, 0);
}

void TestFrmThief::unreadableDataFileReturnsToTheMenu_data() {
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QString>("problem");
    QTest::newRow("missing") << QByteArray() << "thief.dat";
    QTest::newRow("short") << QByteArray("\"Adam\",\"Brian\"\r\n") << "incomplete";
}

void TestFrmThief::unreadableDataFileReturnsToTheMenu() {
    QFETCH(QByteArray, data);
    QFETCH(QString, problem);
    Harness h;
    QFile::remove(h.file(QStringLiteral("thief.dat")));
    if (!data.isEmpty()) h.writeFile(QStringLiteral("thief.dat"), data);
    frmMenu* menu = h.startProgram();
    Harness::click(menu->cmdChoice[VidiZavezChoice]);

    QCOMPARE(h.messages.size(), 1);
    QVERIFY(h.messages[0].text.startsWith(QStringLiteral("Vidi Zavez! cannot open its case files.")));
    QVERIFY2(h.messages[0].text.contains(problem), qPrintable(h.messages[0].text));
    QCOMPARE(h.messages[0].title, QStringLiteral("Vidi Zavez!"));
    QCOMPARE(h.messages[0].flags, plat::mb::Critical);
    QVERIFY(h.errors.isEmpty());
    Harness::settle();
    QVERIFY(!plat::Forms::isLoaded<frmThief>());
    QVERIFY(menu->Visible());
    QVERIFY(!plat::App::ended());

    // With the file back, the activity opens.
    QFile::remove(h.file(QStringLiteral("thief.dat")));
    QFile::copy(sourcePath(QStringLiteral("content/thief.dat")), h.file(QStringLiteral("thief.dat")));
    Harness::click(menu->cmdChoice[VidiZavezChoice]);
    QVERIFY(plat::Forms::isLoaded<frmThief>());
    QVERIFY(plat::Forms::get<frmThief>().Visible());
    QVERIFY(!menu->Visible());
}

void TestFrmThief::helpButtonsOpenTheTopic() {
    Harness h;
    frmThief& w = openThief(h);
    oldCase(w, QStringLiteral("1000012"));
    for (int i = 0; i < 3; ++i) {
        showTab(w, i);
        Harness::click(w.cmdHelp[i]);
    }
    QCOMPARE(h.helpCalls.size(), 3);
    for (const plat::Help::Call& call : h.helpCalls) {
        QCOMPARE(call.contextId, 7);
        QVERIFY(!call.contents);
    }
}

void TestFrmThief::exitAndCloseBoxReturnToTheMenu() {
    Harness h;
    frmThief& w = openThief(h);
    oldCase(w, QStringLiteral("1000014"));
    Harness::click(w.cmdExit);
    Harness::settle();
    QVERIFY(!plat::Forms::isLoaded<frmThief>());
    QVERIFY(plat::Forms::get<frmMenu>().Visible());
    QCOMPARE(Thief_Level, 4);

    // The next visit starts with no case; the close box leaves the same way.
    Harness::click(plat::Forms::get<frmMenu>().cmdChoice[VidiZavezChoice]);
    frmThief& again = plat::Forms::get<frmThief>();
    QCOMPARE(again.Case.Case_Over, 1);
    QVERIFY(again.txtCase->Text().isEmpty());
    QVERIFY(again.optDiff[3]->Value());
    again.close();
    Harness::settle();
    QVERIFY(!plat::Forms::isLoaded<frmThief>());
    QVERIFY(plat::Forms::get<frmMenu>().Visible());
}

void TestFrmThief::screenshotsOfEachTab() {
    Harness h;
    frmThief& w = openThief(h);
    Harness::screenshot(&w, QStringLiteral("thief-start"));
    Harness::click(w.cmdNew);
    Harness::screenshot(&w, QStringLiteral("thief-new-case"));
    Harness::click(w.cmdCancel);
    Harness::click(w.cmdOld);
    Harness::typeText(caseNumberBox(w), QStringLiteral("2123454"));
    Harness::screenshot(&w, QStringLiteral("thief-old-case"));
    Harness::click(w.cmdOKCN);
    Harness::screenshot(&w, QStringLiteral("thief-tab1-description"));
    showTab(w, 1);
    Harness::screenshot(&w, QStringLiteral("thief-tab2-clues"));
    showTab(w, 2);
    Harness::screenshot(&w, QStringLiteral("thief-tab3-accuse"));
    Harness::click(w.cmdHint);
    Harness::screenshot(&w, QStringLiteral("thief-tab3-hint"));
    Harness::click(w.cmdHintOK);
    Harness::click(w.cmdSuspect[suspectButton(w, true)]);
    Harness::screenshot(&w, QStringLiteral("thief-tab3-case-over"));
    Harness::click(w.cmdSoln);
    Harness::screenshot(&w, QStringLiteral("thief-tab3-solution"));
    QVERIFY(w.fraSolution->Visible());
}

QTEST_MAIN(TestFrmThief)
#include "tst_frmthief.moc"
