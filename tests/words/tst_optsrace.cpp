// The Space Race options dialog, opened from the race's Options button as a child does: the
// game, speed and players, the word boxes, the leave questions, the list files through the
// file dialog, and the printed list.

#include "Controls.h"
#include "FileSizeLimit.h"
#include "Harness.h"
#include "Printer.h"
#include "Settings.h"
#include "frmSRace.h"
#include "optSRace.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QProcess>
#include <QTest>

// Drives the Space Race options dialog the way a child would, through a Harness that clicks and
// types into real widgets, answers queued message boxes and file dialogs, and records the
// messages, beeps and file-dialog calls it sees. Each test resets the settings, seeds the shared
// SRace_ globals (list name, word count, the 1-based array of twenty words and the saved flag)
// with setList, and then opens the dialog through withOptions. The callback acts on the modal
// dialog and must close it, usually through OK. Checks run inside the callback against the
// dialog's controls, and after it returns against the globals the dialog writes back. Any answer
// to a question or a file dialog is queued before the click that raises it, in the order the
// dialogs will appear.
void Register_Words_Windows();

namespace {

const QString CR = QStringLiteral("\r");

// Seeds the globals the dialog loads from. Slots past the given words are blanked so no word from
// an earlier test lingers: {"CAT","DOG"} fills slots 1 and 2 and leaves 3 to 20 empty. Slot 0 is
// never touched, because the words are indexed from 1.
void setList(const QString& name, const QStringList& words, int saved) {
    SRace_List = name;
    SRace_Count = static_cast<int>(words.size());
    for (int i = 1; i <= 20; ++i) SRace_Word[i] = i <= words.size() ? words[i - 1] : QString();
    SRace_Saved = saved;
}

// Opens the race and presses Options; the dialog is handed to act, which leaves it.
void withOptions(Harness& h, const std::function<void(optSRace&)>& act) {
    // The race form is fetched and allowed to settle first, so the Options button can be clicked
    // on a shown window.
    frmSRace& race = plat::Forms::get<frmSRace>();
    Harness::settle();
    // The handler is registered before the click because the click opens the modal dialog. The
    // handler must already be waiting when the form appears, or nothing would act on it and close
    // it.
    h.onNextModal([&](plat::Form& form) { act(static_cast<optSRace&>(form)); });
    Harness::click(race.cmdOptions);
}

// Keys and focus checks go to the box's editing widget, the focus proxy, and not to the outer
// widget that wraps it.
QWidget* inner(plat::TextBox* box) { return box->widget()->focusProxy(); }

// Types into a word box as the child does: the focus goes there first.
void typeInto(plat::TextBox* box, const QString& text) {
    // Settling after SetFocus lets the focus change finish before any key arrives, so the first
    // typed letter is filtered like every other one.
    box->SetFocus();
    Harness::settle();
    Harness::typeText(inner(box), text);
}

// Reads all twenty boxes and drops only the trailing empty ones, so inner gaps stay. Words typed
// into boxes 7 and 12 would read as six empty strings, SUN, four empties and MOON, until OK closes
// the list up.
QStringList boxes(optSRace& options) {
    QStringList shown;
    for (int i = 1; i <= 20; ++i) shown << options.txtWord[i]->Text();
    while (!shown.isEmpty() && shown.last().isEmpty()) shown.removeLast();
    return shown;
}

// Whether the whole text of a box of one line shows: with the cursor after the last letter,
// the first still stands at the box's left edge.
bool showsWhole(plat::TextBox* box) {
    // A one-line edit scrolls to keep its cursor visible.
    auto* edit = static_cast<QLineEdit*>(inner(box));
    // Moving the cursor to the end without selecting scrolls the text so its last letter shows. If
    // the text is too wide, its first letters slide out past the left edge.
    edit->end(false);
    // Asks which character position lies 4 pixels inside the left edge, halfway down. The answer
    // is 0 only if no scrolling happened, which means the whole word fits.
    return edit->cursorPositionAt(QPoint(edit->contentsRect().left() + 4, edit->height() / 2)) == 0;
}

// What the race will use after the dialog: only the first SRace_Count slots, read from 1.
QStringList list() {
    QStringList words;
    for (int i = 1; i <= SRace_Count; ++i) words << SRace_Word[i];
    return words;
}

}  // namespace

// Qt runs each private slot as a test. initTestCase runs once before them all, and cleanup runs
// after each one.
class TestOptSRace : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { Register_Words_Windows(); }
    // Clears any file-dialog handler a test installed, so it cannot answer the dialogs of the next
    // test.
    void cleanup() { plat::FileDialog::setHandler({}); }
    void showsTheStoredChoices();
    void speedStepsWithinItsBoundsAndFillsTheGauge();
    void scramblerDisablesTheFlashSpeed();
    void fewerPlayersHideFramesAndKeepTheirNames();
    void wordBoxesTakeCapitalsApostrophesAndHyphens();
    void pastedWordsPassTheKeyFilterAndLoseTheirBlanks();
    void wordBoxesShowTheWholeWord_data();
    void wordBoxesShowTheWholeWord();
    void enterMovesToTheNextBoxAndFromTwentyToOne();
    void okClosesUpTheListAndMarksItChanged();
    void boxTypedIntoIsCommittedWhenAltOPressesOk();
    void leaveQuestions_data();
    void leaveQuestions();
    void newWordListAsksOnlyForAnUnsavedList();
    void savedFileIsCountThenQuotedWordsWithCrLf();
    void savedListOpensAgainAsSaved();
    void saveProposesTheListNameInTheProgramFolder();
    void saveProposesTheFolderLastChosen();
    void cancelledDialogsChangeNothing();
    void listFilesRefuseANameNoFileCanHold_data();
    void listFilesRefuseANameNoFileCanHold();
    void aListMadeElsewhereOpensWhateverItsName_data();
    void aListMadeElsewhereOpensWhateverItsName();
    void nameWithBlanksAndAnApostropheSavesAndOpensAsTyped();
    void saveInTheRealDialogSeesTheNameAsTyped();
    void brokenFileLeavesTheOldList_data();
    void brokenFileLeavesTheOldList();
    void longFileGivesTheFirstTwentyWordsAndSaysSo();
    void failedSaveKeepsTheOldFileAndName();
    void openAsksFirstAboutAChangedList();
    void printedListOnOnePage();
    void printNeedsWordsAndCanBeCancelled();
    void noPrinterIsToldOnceAndTheDialogGoesOn();
};

// Each stored choice maps to a control: SRace_Players 3 selects optPlayers[2], and SRace_Game 1
// selects optGame[0]. SRace_Name is 1-based while txtName is 0-based, so SRace_Name[2] shows in
// txtName[1].
void TestOptSRace::showsTheStoredChoices() {
    Harness h;
    Default_Settings();
    SRace_Players = 3;
    SRace_Name[2] = QStringLiteral("Ben");
    SRace_Game = 1;
    SRace_Speed = 10;
    setList(QStringLiteral("PETS"), {"CAT", "DOG"}, 1);
    withOptions(h, [](optSRace& options) {
        QCOMPARE(options.Caption(), QStringLiteral("Space Race, List Name: PETS"));
        QCOMPARE(options.HelpContextID, 2);
        // The dialog opens at this fixed size.
        QCOMPARE(options.size(), QSize(563, 454));
        QCOMPARE(boxes(options), QStringList({"CAT", "DOG"}));
        QVERIFY(options.optPlayers[2]->Value() && options.optGame[0]->Value());
        QCOMPARE(options.optPlayers[0]->Caption(), QStringLiteral(" 1 Player"));
        QCOMPARE(options.optPlayers[3]->Caption(), QStringLiteral(" 4 Players"));
        QCOMPARE(options.txtName[1]->Text(), QStringLiteral("Ben"));
        // Only the frames of the first three players show, matching SRace_Players 3.
        for (int i = 0; i < 4; ++i) QCOMPARE(options.Frame2[i]->Visible(), i < 3);
        QVERIFY(options.Frame5->isEnabled());
        // The gauge fills (20 - speed) * 5 percent. Speed 10 gives 50, and the next test also sees
        // 19 give 5, 20 give 0 and 0 give 100.
        QCOMPARE(options.pnlSpeed->FloodPercent(), 50);
        QCOMPARE(options.lblIndex[19]->Caption(), QStringLiteral("20"));
        // Box 1 stands for the word boxes' 15-letter limit, which the typing test relies on.
        QCOMPARE(options.txtWord[1]->MaxLength(), 15);
        // Loading the list does not count as a change.
        QCOMPARE(SRace_Saved, 1);
        // The screenshot is only a picture for people to look at. Nothing compares it.
        Harness::screenshot(&options, QStringLiteral("srace-options"));
        Harness::click(options.cmdOK);
    });
    // OK on a saved list that has words leaves without asking anything.
    QVERIFY(h.messages.isEmpty());
}

void TestOptSRace::speedStepsWithinItsBoundsAndFillsTheGauge() {
    Harness h;
    Default_Settings();
    SRace_Game = 1;
    SRace_Speed = 19;
    setList(QStringLiteral("PETS"), {"CAT"}, 1);
    withOptions(h, [](optSRace& options) {
        plat::SpinButton* spin = options.spnSpeed;
        // A point a quarter of the way across hits the left arrow, and three quarters across hits
        // the right one.
        const QPoint slower(spin->width() / 4, spin->height() / 2);
        const QPoint faster(spin->width() * 3 / 4, spin->height() / 2);
        // The arrows lie side by side: the one towards "Slow" (left) slows the flashes.
        QVERIFY(options.Label1[5]->Left() < spin->Left() && spin->Left() < options.Label1[4]->Left());
        QCOMPARE(options.pnlSpeed->FloodPercent(), 5);
        Harness::clickAt(spin, slower);
        // A larger SRace_Speed means slower flashes: one click on slow moves 19 to 20.
        QCOMPARE(SRace_Speed, 20);
        QCOMPARE(options.pnlSpeed->FloodPercent(), 0);
        // A second slow click at 20 is held at the upper bound.
        Harness::clickAt(spin, slower);
        QCOMPARE(SRace_Speed, 20);
        // Each fast click lowers the speed by one, so ten clicks take 20 to 10.
        for (int i = 0; i < 10; ++i) Harness::clickAt(spin, faster);
        QCOMPARE(SRace_Speed, 10);
        QCOMPARE(options.pnlSpeed->FloodPercent(), 50);
        // Twelve clicks from 10 would reach -2. The value stops at 0, and the gauge stops at 100
        // percent.
        for (int i = 0; i < 12; ++i) Harness::clickAt(spin, faster);
        QCOMPARE(SRace_Speed, 0);
        QCOMPARE(options.pnlSpeed->FloodPercent(), 100);
        Harness::click(options.cmdOK);
    });
}

// With game 2, Frame5, the frame that holds the flash speed, starts disabled. Both directions of
// the switch are then checked.
void TestOptSRace::scramblerDisablesTheFlashSpeed() {
    Harness h;
    Default_Settings();
    SRace_Game = 2;
    setList(QStringLiteral("PETS"), {"CAT"}, 1);
    withOptions(h, [](optSRace& options) {
        QVERIFY(!options.Frame5->isEnabled());
        Harness::click(options.optGame[0]);
        QCOMPARE(SRace_Game, 1);
        QVERIFY(options.Frame5->isEnabled());
        Harness::click(options.optGame[1]);
        QCOMPARE(SRace_Game, 2);
        QVERIFY(!options.Frame5->isEnabled());
        Harness::click(options.cmdOK);
    });
}

// The name is set on the fourth frame while it still shows, and then two players are chosen, which
// hides it. txtName[3] lands in SRace_Name[4].
void TestOptSRace::fewerPlayersHideFramesAndKeepTheirNames() {
    Harness h;
    Default_Settings();
    SRace_Players = 4;
    setList(QStringLiteral("PETS"), {"CAT"}, 1);
    withOptions(h, [](optSRace& options) {
        options.txtName[3]->setText(QStringLiteral("Dot"));
        Harness::click(options.optPlayers[1]);
        QCOMPARE(SRace_Players, 2);
        for (int i = 0; i < 4; ++i) QCOMPARE(options.Frame2[i]->Visible(), i < 2);
        // An emptied first name is kept as empty, not refused, as the checks after OK show.
        options.txtName[0]->setText(QString());
        Harness::click(options.cmdOK);
    });
    // Hidden names and an empty one are taken all the same.
    QCOMPARE(SRace_Name[4], QStringLiteral("Dot"));
    QCOMPARE(SRace_Name[1], QString());
}

void TestOptSRace::wordBoxesTakeCapitalsApostrophesAndHyphens() {
    Harness h;
    Default_Settings();
    // Starts from an empty, unsaved list so typed words are the only words.
    setList(QStringLiteral("NONE"), {}, 0);
    withOptions(h, [&h](optSRace& options) {
        // Lower case is raised. The digit and the blank are refused with one beep each, which is
        // why the test expects 2.
        typeInto(options.txtWord[1], QStringLiteral("don't-1 go"));
        QCOMPARE(options.txtWord[1]->Text(), QStringLiteral("DON'T-GO"));
        QCOMPARE(h.beeps(), 2);
        // Seventeen letters are cut to the fifteen the box holds.
        typeInto(options.txtWord[2], QStringLiteral("abcdefghijklmnopq"));
        QCOMPARE(options.txtWord[2]->Text(), QStringLiteral("ABCDEFGHIJKLMNO"));
        Harness::click(options.cmdOK);
    });
    // After OK the typed words become the list, in box order.
    QCOMPARE(list(), QStringList({"DON'T-GO", "ABCDEFGHIJKLMNO"}));
}

void TestOptSRace::pastedWordsPassTheKeyFilterAndLoseTheirBlanks() {
    Harness h;
    Default_Settings();
    setList(QStringLiteral("NONE"), {}, 0);
    withOptions(h, [&h](optSRace& options) {
        options.txtWord[3]->SetFocus();
        Harness::settle();
        // The pasted text mixes blanks, lower case and digits. The paste goes through the same
        // filter as typed keys: the letters are raised and the rest are dropped.
        QApplication::clipboard()->setText(QStringLiteral("  moon 42 "));
        Harness::pressKey(inner(options.txtWord[3]), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(options.txtWord[3]->Text(), QStringLiteral("MOON"));
        // The blanks and digits refused beep once for the paste.
        QCOMPARE(h.beeps(), 1);
        Harness::click(options.cmdOK);
    });
    QCOMPARE(list(), QStringList({"MOON"}));
}

// Every word a box takes, fifteen of the widest letters too, shows whole in both columns,
// typed or read from a list; a word that fits keeps the boxes' own letters.
void TestOptSRace::wordBoxesShowTheWholeWord_data() {
    // designSize says whether the box keeps its own 9.75-point letters. The rows with fifteen W or
    // M are too wide for that and must shrink, though never below 7 points.
    QTest::addColumn<QString>("word");
    QTest::addColumn<bool>("designSize");
    QTest::newRow("a short word") << "CAT" << true;
    QTest::newRow("the design's word") << "VERYLONGWORD" << true;
    QTest::newRow("fifteen letters of a real word") << "CHARACTERISTICS" << true;
    QTest::newRow("fifteen W") << "WWWWWWWWWWWWWWW" << false;
    QTest::newRow("fifteen M") << "MMMMMMMMMMMMMMM" << false;
}

void TestOptSRace::wordBoxesShowTheWholeWord() {
    QFETCH(QString, word);
    QFETCH(bool, designSize);
    Harness h;
    Default_Settings();
    // Boxes 1 to 19 get the word from the list, and box 20 gets it typed in lower case. Both ways
    // of filling a box are checked against the same word.
    setList(QStringLiteral("WIDE"), QStringList(19, word), 1);
    withOptions(h, [&](optSRace& options) {
        typeInto(options.txtWord[20], word.toLower());
        for (int i = 1; i <= 20; ++i) {
            plat::TextBox* box = options.txtWord[i];
            QCOMPARE(box->Text(), word);
            QVERIFY2(showsWhole(box), qPrintable(QStringLiteral("box %1").arg(i)));
            // The comparison is exact: 9.75 points for words that fit, and anything else for words
            // that were shrunk to show whole.
            QCOMPARE(box->shownFont().pointSizeF() == 9.75, designSize);
            QVERIFY(box->shownFont().pointSizeF() >= 7);
        }
        // The widest word gets a screenshot for people to look at.
        if (word.startsWith(QLatin1Char('W'))) Harness::screenshot(&options, QStringLiteral("optsrace-widest-words"));
        // The next word fits in the boxes' own letters again.
        options.txtWord[1]->setText(QStringLiteral("CAT"));
        QCOMPARE(options.txtWord[1]->shownFont().pointSizeF(), 9.75);
        Harness::click(options.cmdOK);
    });
}

void TestOptSRace::enterMovesToTheNextBoxAndFromTwentyToOne() {
    Harness h;
    Default_Settings();
    setList(QStringLiteral("PETS"), {"CAT"}, 1);
    withOptions(h, [&h](optSRace& options) {
        options.txtWord[3]->SetFocus();
        Harness::settle();
        // Return in box 3 moves the focus on to box 4.
        Harness::pressKey(inner(options.txtWord[3]), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), inner(options.txtWord[4]));
        options.txtWord[20]->SetFocus();
        // Return in the last box wraps around to box 1.
        Harness::pressKey(inner(options.txtWord[20]), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), inner(options.txtWord[1]));
        // Return in a word box neither beeps nor closes the dialog.
        QCOMPARE(h.beeps(), 0);
        QVERIFY(options.Visible());
        Harness::click(options.cmdOK);
    });
}

void TestOptSRace::okClosesUpTheListAndMarksItChanged() {
    Harness h;
    Default_Settings();
    setList(QStringLiteral("NONE"), {}, 0);
    // The list is marked saved so OK asks nothing. Typing into the boxes must then clear the mark.
    SRace_Saved = 1;
    withOptions(h, [](optSRace& options) {
        typeInto(options.txtWord[7], QStringLiteral("SUN"));
        typeInto(options.txtWord[12], QStringLiteral("MOON"));
        Harness::click(options.cmdOK);
        // The boxes are read after OK returns. The words from boxes 7 and 12 now sit in boxes 1
        // and 2.
        QCOMPARE(boxes(options), QStringList({"SUN", "MOON"}));
    });
    QCOMPARE(list(), QStringList({"SUN", "MOON"}));
    // The typed words count as a change, so the list is no longer saved.
    QCOMPARE(SRace_Saved, 0);
}

// "&OK" and "&Open Word List" share the access key O: Alt+O moves the focus between them
// without pressing either, and Enter then presses OK. The box typed into keeps its word.
void TestOptSRace::boxTypedIntoIsCommittedWhenAltOPressesOk() {
    Harness h;
    Default_Settings();
    setList(QStringLiteral("PETS"), {"CAT"}, 1);
    withOptions(h, [&h](optSRace& options) {
        typeInto(options.txtWord[2], QStringLiteral("DOG"));
        // Alt+O moves between the two buttons that share the key, so it is pressed at most twice,
        // until OK holds the focus.
        for (int i = 0; i < 2 && QApplication::focusWidget() != options.cmdOK; ++i)
            Harness::pressKey(QApplication::focusWidget(), Qt::Key_O, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), options.cmdOK);
        // No file dialog opened, which shows that Open Word List was not pressed.
        QVERIFY(h.fileDialogs.isEmpty());
        // The word is already in SRace_Word[2] before OK is pressed. Leaving the box committed it.
        QCOMPARE(SRace_Word[2], QStringLiteral("DOG"));
        // The typed word makes the list unsaved, so pressing OK asks first. Yes lets the dialog
        // close.
        h.answerNextMessage(plat::mb::Yes);
        Harness::pressKey(options.cmdOK, Qt::Key_Return);
        QVERIFY(!options.Visible());
    });
    QCOMPARE(list(), QStringList({"CAT", "DOG"}));
    QCOMPARE(h.messages.size(), 1);
}

void TestOptSRace::leaveQuestions_data() {
    // An answer of 0 means no question is expected, so nothing is queued. An empty question string
    // marks the same rows.
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<int>("saved");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("question");
    QTest::addColumn<bool>("stays");
    // The lines of each question are separated by a bare carriage return.
    const QString unsaved = "Current List: PETS\r\rList has not been saved.\r\rDo you still want to leave the options screen?";
    const QString empty = "Your spelling list has no words.\r\rDo you still want to leave the options screen?";
    QTest::newRow("saved list") << QStringList{"CAT"} << 1 << 0 << QString() << false;
    QTest::newRow("unsaved list, Yes") << QStringList{"CAT"} << 0 << int(plat::mb::Yes) << unsaved << false;
    QTest::newRow("unsaved list, No") << QStringList{"CAT"} << 0 << int(plat::mb::No) << unsaved << true;
    // The empty-list question is asked even when the list is marked saved.
    QTest::newRow("empty list, Yes") << QStringList{} << 1 << int(plat::mb::Yes) << empty << false;
    QTest::newRow("empty list, No") << QStringList{} << 1 << int(plat::mb::No) << empty << true;
}

void TestOptSRace::leaveQuestions() {
    QFETCH(QStringList, words);
    QFETCH(int, saved);
    QFETCH(int, answer);
    QFETCH(QString, question);
    QFETCH(bool, stays);
    Harness h;
    Default_Settings();
    setList(QStringLiteral("PETS"), words, saved);
    withOptions(h, [&](optSRace& options) {
        // An answer is queued only for rows that expect a question. A stray queued answer would be
        // left waiting for a later message.
        if (answer != 0) h.answerNextMessage(answer);
        Harness::click(options.cmdOK);
        QCOMPARE(options.Visible(), stays);
        QCOMPARE(h.messages.size(), question.isEmpty() ? 0 : 1);
        if (!question.isEmpty()) {
            QCOMPARE(h.messages[0].text, question);
            QCOMPARE(h.messages[0].title, QStringLiteral("Space Race Options"));
            // No is the default button, so Enter on the question keeps the dialog open.
            QCOMPARE(h.messages[0].flags, plat::mb::YesNo | plat::mb::DefaultButton2 | plat::mb::Question);
        }
        if (stays && words.isEmpty()) {
            // No begins a new list, named NONE, with the focus in box 1.
            QCOMPARE(SRace_List, QStringLiteral("NONE"));
            QCOMPARE(options.Caption(), QStringLiteral("Space Race, List Name: NONE"));
            QCOMPARE(QApplication::focusWidget(), inner(options.txtWord[1]));
        }
        // The answer No keeps the dialog open and leaves the words as they were.
        if (stays) {
            QCOMPARE(list(), words);
            // Closing asks the same question again, because the list is still unsaved or empty.
            // Yes lets it close.
            h.answerNextMessage(plat::mb::Yes);
            // The close box does what OK does.
            options.close();
            Harness::settle();
            QVERIFY(!options.Visible());
        }
    });
}

void TestOptSRace::newWordListAsksOnlyForAnUnsavedList() {
    Harness h;
    Default_Settings();
    setList(QStringLiteral("PETS"), {"CAT", "DOG"}, 1);
    withOptions(h, [&h](optSRace& options) {
        // On a saved list, New asks nothing. It empties the boxes and renames the list NONE.
        Harness::click(options.cmdNew);
        QCOMPARE(h.messages.size(), 0);
        QCOMPARE(boxes(options), QStringList());
        QCOMPARE(options.Caption(), QStringLiteral("Space Race, List Name: NONE"));
        typeInto(options.txtWord[1], QStringLiteral("SUN"));
        // SUN now makes the list changed, so the next New asks. No keeps the boxes as they are.
        h.answerNextMessage(plat::mb::No);
        Harness::click(options.cmdNew);
        QCOMPARE(h.messages.size(), 1);
        QCOMPARE(h.messages[0].text, QStringLiteral("Current Word List: NONE\r\rThis list will be lost if it has not been "
                                                    "saved.\r\rDo you wish to continue?"));
        QCOMPARE(h.messages[0].title, QStringLiteral("Enter New List"));
        QCOMPARE(boxes(options), QStringList({"SUN"}));
        h.answerNextMessage(plat::mb::Yes);
        Harness::click(options.cmdNew);
        QCOMPARE(boxes(options), QStringList());
        // The count in the globals drops to 0 at once, before OK is pressed.
        QCOMPARE(SRace_Count, 0);
        // OK on the new, empty list asks the empty-list question, and Yes leaves.
        h.answerNextMessage(plat::mb::Yes);
        Harness::click(options.cmdOK);
    });
}

void TestOptSRace::savedFileIsCountThenQuotedWordsWithCrLf() {
    Harness h;
    Default_Settings();
    setList(QStringLiteral("NONE"), {"CAT", "DOG", "SUN"}, 0);
    withOptions(h, [&h](optSRace& options) {
        // The answer has no extension. The dialog's default extension srl makes the file Pets.srl,
        // while the list takes the bare name Pets.
        h.answerNextFileDialog(h.file(QStringLiteral("Pets")));
        Harness::click(options.cmdSave);
        QCOMPARE(h.fileDialogs.size(), 1);
        const plat::FileDialogCall& call = h.fileDialogs[0];
        QVERIFY(call.save);
        QCOMPARE(call.title, QStringLiteral("Save Word List"));
        QCOMPARE(call.filter, QStringLiteral("Word Lists (*.srl)|*.srl"));
        QCOMPARE(call.defaultExt, QStringLiteral("srl"));
        // The dialog proposes the current list name plus .srl.
        QCOMPARE(call.fileName, QStringLiteral("NONE.srl"));
        QCOMPARE(call.flags, plat::fd::OverwritePrompt | plat::fd::PathMustExist);
        QCOMPARE(options.Caption(), QStringLiteral("Space Race, List Name: Pets"));
        Harness::click(options.cmdOK);
    });
    // The file holds the count on its first line, then each word in double quotes, each line
    // ending in CR LF: 3 words give "3", "CAT", "DOG", "SUN" on four lines.
    QCOMPARE(h.readFile(QStringLiteral("Pets.srl")), QByteArray("3\r\n\"CAT\"\r\n\"DOG\"\r\n\"SUN\"\r\n"));
    QCOMPARE(SRace_List, QStringLiteral("Pets"));
    // A successful save marks the list saved, so OK then asks nothing.
    QCOMPARE(SRace_Saved, 1);
    QVERIFY(h.messages.isEmpty());
}

void TestOptSRace::savedListOpensAgainAsSaved() {
    Harness h;
    Default_Settings();
    setList(QStringLiteral("NONE"), {"CAT", "DOG", "SUN"}, 0);
    withOptions(h, [&h](optSRace& options) {
        h.answerNextFileDialog(h.file(QStringLiteral("Pets.srl")));
        Harness::click(options.cmdSave);
        // The list was just saved, so New empties it without a question.
        Harness::click(options.cmdNew);
        QCOMPARE(boxes(options), QStringList());
        h.answerNextFileDialog(h.file(QStringLiteral("Pets.srl")));
        Harness::click(options.cmdOpen);
        // The second dialog call is the Open, and it shows the Open title and flags.
        const plat::FileDialogCall& call = h.fileDialogs[1];
        QVERIFY(!call.save);
        QCOMPARE(call.title, QStringLiteral("Open Word List"));
        QCOMPARE(call.flags, plat::fd::FileMustExist | plat::fd::PathMustExist);
        // The dialog starts with the name it last held.
        QCOMPARE(QFileInfo(call.fileName).fileName(), QStringLiteral("Pets.srl"));
        QCOMPARE(boxes(options), QStringList({"CAT", "DOG", "SUN"}));
        QCOMPARE(options.Caption(), QStringLiteral("Space Race, List Name: Pets"));
        // After an open, the focus goes to the first word box.
        QCOMPARE(QApplication::focusWidget(), inner(options.txtWord[1]));
        Harness::click(options.cmdOK);
    });
    // A list that was just opened counts as saved.
    QCOMPARE(SRace_Saved, 1);
    QVERIFY(h.messages.isEmpty());
}

void TestOptSRace::saveProposesTheListNameInTheProgramFolder() {
    Harness h;
    Default_Settings();
    setList(QStringLiteral("NONE"), {}, 0);
    withOptions(h, [&h](optSRace& options) {
        // An empty list is not saved: no dialog, no message.
        Harness::click(options.cmdSave);
        QCOMPARE(h.fileDialogs.size(), 0);
        typeInto(options.txtWord[1], QStringLiteral("CAT"));
        // Saving under the name NONE is allowed. Only an empty list is refused.
        h.answerNextFileDialog(h.file(QStringLiteral("NONE.srl")));
        Harness::click(options.cmdSave);
        QCOMPARE(h.fileDialogs.size(), 1);
        Harness::click(options.cmdOK);
    });
    QCOMPARE(h.readFile(QStringLiteral("NONE.srl")), QByteArray("1\r\n\"CAT\"\r\n"));
    QVERIFY(h.messages.isEmpty());
}

// A list saved in a folder of the teacher's: the next Save, in a dialog opened afresh, offers
// that folder again, not the program folder.
void TestOptSRace::saveProposesTheFolderLastChosen() {
    Harness h;
    Default_Settings();
    setList(QStringLiteral("NONE"), {"CAT"}, 0);
    // The subfolder is made first, so the chosen save path exists.
    QDir(h.folder()).mkdir(QStringLiteral("lists"));
    withOptions(h, [&h](optSRace& options) {
        h.answerNextFileDialog(h.file(QStringLiteral("lists/Pets")));
        Harness::click(options.cmdSave);
        Harness::click(options.cmdOK);
    });
    withOptions(h, [&h](optSRace& options) {
        Harness::click(options.cmdSave);
        QCOMPARE(h.fileDialogs.size(), 2);
        // The second Save, in a dialog opened afresh, starts at the last file saved, in its
        // folder.
        QCOMPARE(h.fileDialogs[1].start, h.file(QStringLiteral("lists/Pets.srl")));
        Harness::click(options.cmdOK);
    });
    QCOMPARE(h.readFile(QStringLiteral("lists/Pets.srl")), QByteArray("1\r\n\"CAT\"\r\n"));
    QVERIFY(h.messages.isEmpty());
}

void TestOptSRace::cancelledDialogsChangeNothing() {
    Harness h;
    Default_Settings();
    setList(QStringLiteral("PETS"), {"CAT"}, 0);
    // The .srl files are listed before the dialog, so a cancelled Save can be shown to have
    // written nothing.
    const QStringList lists = QDir(h.folder()).entryList({QStringLiteral("*.srl")});
    withOptions(h, [&](optSRace& options) {
        // The focus starts in a name box. After the cancelled Open it must be in word box 1.
        options.txtName[0]->SetFocus();
        h.cancelNextFileDialog();
        Harness::click(options.cmdSave);
        QCOMPARE(SRace_List, QStringLiteral("PETS"));
        QCOMPARE(SRace_Saved, 0);
        // The list is unsaved, so Open asks first. Yes goes on to the file dialog, which is then
        // cancelled.
        h.answerNextMessage(plat::mb::Yes);
        h.cancelNextFileDialog();
        Harness::click(options.cmdOpen);
        QCOMPARE(h.fileDialogs.size(), 2);
        QCOMPARE(boxes(options), QStringList({"CAT"}));
        QCOMPARE(QApplication::focusWidget(), inner(options.txtWord[1]));
        QCOMPARE(QDir(h.folder()).entryList({QStringLiteral("*.srl")}), lists);
        // OK on the still-unsaved list asks, and Yes leaves.
        h.answerNextMessage(plat::mb::Yes);
        Harness::click(options.cmdOK);
    });
    QCOMPARE(SRace_List, QStringLiteral("PETS"));
}

void TestOptSRace::listFilesRefuseANameNoFileCanHold_data() {
    QTest::addColumn<QString>("name");
    // Each row is named after its own name, one per character a file name cannot hold.
    for (const char* name : {"a\"b", "*", "a?b", "<x>", "a|b", "a:b"}) QTest::addRow("%s", name) << QString::fromLatin1(name);
}

// A name no file name can hold is refused in Save Word List with the name as typed, and the
// dialog is shown again with it; the list, its name and the folder stay as they were.
void TestOptSRace::listFilesRefuseANameNoFileCanHold() {
    QFETCH(QString, name);
    Harness h;
    Default_Settings();
    setList(QStringLiteral("PETS"), {"CAT", "DOG"}, 0);
    const QString file = name + QStringLiteral(".srl");
    // Every entry in the folder, files and folders alike, is listed. This shows that no stray
    // file, such as one made from part of the name, is written.
    const QStringList before = QDir(h.folder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    const QString title = QStringLiteral("Save Word List");
    withOptions(h, [&](optSRace& options) {
        // The queue answers the first Save dialog with the refused name, then cancels the dialog
        // shown again after the message.
        h.answerNextFileDialog(h.file(name));
        h.cancelNextFileDialog();
        Harness::click(options.cmdSave);
        QCOMPARE(h.messages.size(), 1);
        QCOMPARE(h.messages[0].text,
                 file + QStringLiteral("\rThe file name is not valid: it holds a character no file name can hold "
                                       "(\\ / : * ? \" < > |).\rCheck the file name."));
        QCOMPARE(h.messages[0].title, title);
        QCOMPARE(h.messages[0].flags, plat::mb::Exclamation);
        QCOMPARE(h.fileDialogs.size(), 2);
        QCOMPARE(h.fileDialogs[1].title, title);
        // The reopened dialog starts at the refused name plus .srl, in the same folder.
        QCOMPARE(h.fileDialogs[1].start, h.file(file));
        QCOMPARE(boxes(options), QStringList({"CAT", "DOG"}));
        QCOMPARE(options.Caption(), QStringLiteral("Space Race, List Name: PETS"));
        h.answerNextMessage(plat::mb::Yes);  // leave the list unsaved
        Harness::click(options.cmdOK);
    });
    // The folder holds exactly what it held before the save was tried.
    QCOMPARE(QDir(h.folder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
    QCOMPARE(SRace_List, QStringLiteral("PETS"));
    QCOMPARE(list(), QStringList({"CAT", "DOG"}));
    QCOMPARE(SRace_Saved, 0);
}

// Reuses the same rows: each name that Save refuses must still open.
void TestOptSRace::aListMadeElsewhereOpensWhateverItsName_data() { listFilesRefuseANameNoFileCanHold_data(); }

// A list saved elsewhere under a name the program would not save under is there: Open Word
// List opens it, and the list takes its name.
void TestOptSRace::aListMadeElsewhereOpensWhateverItsName() {
    QFETCH(QString, name);
    Harness h;
    Default_Settings();
    setList(QStringLiteral("PETS"), {"CAT", "DOG"}, 1);
    // The file is written directly, not through Save, so its name never meets Save's check.
    h.writeFile(name + QStringLiteral(".srl"), "1\r\n\"OWL\"\r\n");
    withOptions(h, [&](optSRace& options) {
        h.answerNextFileDialog(h.file(name + QStringLiteral(".srl")));
        Harness::click(options.cmdOpen);
        QCOMPARE(boxes(options), QStringList({"OWL"}));
        QCOMPARE(options.Caption(), QStringLiteral("Space Race, List Name: ") + name);
        Harness::click(options.cmdOK);
    });
    // If a message appears, its text is shown in the failure report.
    QVERIFY2(h.messages.isEmpty(), qPrintable(h.messages.isEmpty() ? QString() : h.messages[0].text));
    QCOMPARE(SRace_List, name);
    // A list that was just opened counts as saved, whatever its name.
    QCOMPARE(SRace_Saved, 1);
}

// Blanks and an apostrophe are a file name's own: the list is saved and named as typed, and
// opens again so.
void TestOptSRace::nameWithBlanksAndAnApostropheSavesAndOpensAsTyped() {
    Harness h;
    Default_Settings();
    setList(QStringLiteral("NONE"), {"CAT", "DOG"}, 0);
    const QString name = QStringLiteral("Ann's space words");
    withOptions(h, [&](optSRace& options) {
        // The name has blanks and an apostrophe and no extension. The file is saved as that name
        // plus .srl.
        h.answerNextFileDialog(h.file(name));
        Harness::click(options.cmdSave);
        QCOMPARE(options.Caption(), QStringLiteral("Space Race, List Name: Ann's space words"));
        // The list was just saved, so New asks nothing.
        Harness::click(options.cmdNew);
        h.answerNextFileDialog(h.file(name + QStringLiteral(".srl")));
        Harness::click(options.cmdOpen);
        QCOMPARE(boxes(options), QStringList({"CAT", "DOG"}));
        QCOMPARE(options.Caption(), QStringLiteral("Space Race, List Name: Ann's space words"));
        Harness::click(options.cmdOK);
    });
    QVERIFY(h.messages.isEmpty());
    QCOMPARE(h.readFile(QStringLiteral("Ann's space words.srl")), QByteArray("2\r\n\"CAT\"\r\n\"DOG\"\r\n"));
    QCOMPARE(SRace_List, name);
    QCOMPARE(SRace_Saved, 1);
}

// Qt's own dialog reads a typed a"b as the two names "a" and "b" and hands back b: the list's
// Save sees the name as the child typed it, refuses it and asks again.
void TestOptSRace::saveInTheRealDialogSeesTheNameAsTyped() {
    Harness h;
    Default_Settings();
    setList(QStringLiteral("NONE"), {"CAT"}, 0);
    withOptions(h, [&h](optSRace& options) {
        // The names are typed into Qt's real save dialogs in order: the refused one into the first
        // dialog, and the valid one into the dialog shown again after the message.
        h.typeIntoRealFileDialogs({QStringLiteral("a\"b"), QStringLiteral("Ann's list")});
        Harness::click(options.cmdSave);
        QCOMPARE(h.messages.size(), 1);
        QVERIFY2(h.messages[0].text.startsWith(QStringLiteral("a\"b.srl\rThe file name is not valid")),
                 qPrintable(h.messages[0].text));
        // These are the names the real dialogs opened with: the list name first, then the refused
        // name plus .srl.
        QCOMPARE(h.realFileDialogNames, QStringList({"NONE.srl", "a\"b.srl"}));
        QCOMPARE(options.Caption(), QStringLiteral("Space Race, List Name: Ann's list"));
        Harness::click(options.cmdOK);
    });
    // No message box of Qt's own appeared. The refusal came through the program's message.
    QCOMPARE(h.qtMessageBoxes, QStringList());
    // Neither the split-off name b nor b.srl was written.
    QVERIFY(!QFile::exists(h.file(QStringLiteral("b.srl"))));
    QVERIFY(!QFile::exists(h.file(QStringLiteral("b"))));
    QCOMPARE(h.readFile(QStringLiteral("Ann's list.srl")), QByteArray("1\r\n\"CAT\"\r\n"));
    QCOMPARE(SRace_List, QStringLiteral("Ann's list"));
}

void TestOptSRace::brokenFileLeavesTheOldList_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("problem");
    // The count says 3, but only two words follow.
    QTest::newRow("count too high") << QByteArray("3\r\n\"CAT\"\r\n\"DOG\"\r\n") << "Input past end of file";
    // A negative count is refused, and the message quotes it.
    QTest::newRow("count -1") << QByteArray("-1\r\n") << "BAD.srl does not start with a number of words (it says -1).";
    // Text stands where the count should be.
    QTest::newRow("text for the count") << QByteArray("CAT,DOG\r\n") << "Type mismatch";
    // Sixteen letters, one more than a box holds.
    QTest::newRow("16 letters") << QByteArray("1\r\n\"ABCDEFGHIJKLMNOP\"\r\n")
                                << "Word 1 in BAD.srl, ABCDEFGHIJKLMNOP, is longer than 15 letters.";
    // A digit zero among the letters.
    QTest::newRow("a digit") << QByteArray("2\r\n\"CAT\"\r\n\"D0G\"\r\n")
                             << "Word 2 in BAD.srl, D0G, may hold only the letters A to Z, ' and -.";
    // A word of blanks only is reported as empty.
    QTest::newRow("an empty word") << QByteArray("2\r\n\"CAT\"\r\n\"  \"\r\n") << "Word 2 in BAD.srl is empty.";
}

void TestOptSRace::brokenFileLeavesTheOldList() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, problem);
    Harness h;
    Default_Settings();
    // The old list is saved, so Open asks nothing before its dialog. The only message is then the
    // error.
    setList(QStringLiteral("PETS"), {"SUN", "MOON"}, 1);
    h.writeFile(QStringLiteral("BAD.srl"), bytes);
    withOptions(h, [&](optSRace& options) {
        h.answerNextFileDialog(h.file(QStringLiteral("BAD.srl")));
        Harness::click(options.cmdOpen);
        QCOMPARE(h.messages.size(), 1);
        QVERIFY2(h.messages[0].text.contains(problem), qPrintable(h.messages[0].text));
        QCOMPARE(h.messages[0].title, QStringLiteral("Error Detected"));
        QCOMPARE(h.messages[0].flags, plat::mb::OkOnly);
        QCOMPARE(boxes(options), QStringList({"SUN", "MOON"}));
        QCOMPARE(options.Caption(), QStringLiteral("Space Race, List Name: PETS"));
        // Even after a failed open, the focus goes to box 1.
        QCOMPARE(QApplication::focusWidget(), inner(options.txtWord[1]));
        Harness::click(options.cmdOK);
    });
    QCOMPARE(list(), QStringList({"SUN", "MOON"}));
    QCOMPARE(SRace_List, QStringLiteral("PETS"));
    // The old list keeps its name, words and saved mark.
    QCOMPARE(SRace_Saved, 1);
    QCOMPARE(h.messages.size(), 1);
}

void TestOptSRace::longFileGivesTheFirstTwentyWordsAndSaysSo() {
    Harness h;
    Default_Settings();
    setList(QStringLiteral("PETS"), {"SUN"}, 1);
    QByteArray bytes = "21\r\n";
    QStringList words;
    // Builds AOT, BOT and so on, twenty-one words up to UOT, with a count line of 21.
    for (int i = 0; i < 21; ++i) {
        words << QString(QChar('A' + i)) + QStringLiteral("OT");
        bytes += "\"" + words.last().toLatin1() + "\"\r\n";
    }
    h.writeFile(QStringLiteral("LONG.srl"), bytes);
    withOptions(h, [&](optSRace& options) {
        h.answerNextFileDialog(h.file(QStringLiteral("LONG.srl")));
        Harness::click(options.cmdOpen);
        // A single message tells that the list was cut. The first twenty words are kept.
        QCOMPARE(h.messages.size(), 1);
        QCOMPARE(h.messages[0].title, QStringLiteral("Error Detected"));
        QCOMPARE(boxes(options), words.mid(0, 20));
        // The list takes the file's name even though it was cut.
        QCOMPARE(options.Caption(), QStringLiteral("Space Race, List Name: LONG"));
        Harness::click(options.cmdOK);
    });
    QCOMPARE(SRace_Count, 20);
}

void TestOptSRace::failedSaveKeepsTheOldFileAndName() {
    Harness h;
    Default_Settings();
    // The list is unsaved, and ELEPHANT makes its file longer than the old Zoo.srl.
    setList(QStringLiteral("PETS"), {"CAT", "DOG", "ELEPHANT"}, 0);
    h.writeFile(QStringLiteral("Zoo.srl"), "1\r\n\"OWL\"\r\n");
    withOptions(h, [&](optSRace& options) {
        h.answerNextFileDialog(h.file(QStringLiteral("Zoo.srl")));
        // Yes answers the question about replacing the existing file.
        h.answerNextMessage(plat::mb::Yes);  // replace it
        {
            // The save runs inside the scope of a FileSizeLimit of 8, which the test first checks
            // is active. The save is expected to fail there. The limit ends with the block, before
            // the checks.
            FileSizeLimit full(8);
            QVERIFY(full.active());
            Harness::click(options.cmdSave);
        }
        // The two messages are the replace question, then the error.
        QCOMPARE(h.messages.size(), 2);
        QVERIFY(h.messages[0].text.contains(QStringLiteral("already exists")));
        QCOMPARE(h.messages[1].title, QStringLiteral("Error Detected"));
        QCOMPARE(options.Caption(), QStringLiteral("Space Race, List Name: PETS"));
        QCOMPARE(SRace_List, QStringLiteral("PETS"));
        QCOMPARE(SRace_Saved, 0);
        // The list is still unsaved, so OK asks, and Yes leaves.
        h.answerNextMessage(plat::mb::Yes);
        Harness::click(options.cmdOK);
    });
    // Zoo.srl still holds its old bytes after the failed save.
    QCOMPARE(h.readFile(QStringLiteral("Zoo.srl")), QByteArray("1\r\n\"OWL\"\r\n"));
}

void TestOptSRace::openAsksFirstAboutAChangedList() {
    Harness h;
    Default_Settings();
    // The list is unsaved, so Open asks before showing its dialog.
    setList(QStringLiteral("PETS"), {"CAT"}, 0);
    h.writeFile(QStringLiteral("SKY.srl"), "2\r\n\"SUN\"\r\n\"MOON\"\r\n");
    withOptions(h, [&](optSRace& options) {
        // No stops the Open there: no file dialog opens, and the list stays.
        h.answerNextMessage(plat::mb::No);
        Harness::click(options.cmdOpen);
        QCOMPARE(h.messages.size(), 1);
        QCOMPARE(h.messages[0].title, QStringLiteral("Open Word List"));
        QCOMPARE(h.fileDialogs.size(), 0);
        QCOMPARE(boxes(options), QStringList({"CAT"}));
        // Yes goes on to the file dialog, which opens SKY.srl.
        h.answerNextMessage(plat::mb::Yes);
        h.answerNextFileDialog(h.file(QStringLiteral("SKY.srl")));
        Harness::click(options.cmdOpen);
        QCOMPARE(boxes(options), QStringList({"SUN", "MOON"}));
        Harness::click(options.cmdOK);
    });
    QCOMPARE(SRace_Saved, 1);
    // The two messages are the two questions. The open itself reported nothing.
    QCOMPARE(h.messages.size(), 2);
}

void TestOptSRace::printedListOnOnePage() {
    Harness h;
    Default_Settings();
    QStringList words;
    // Twelve words, so the word numbers reach two digits.
    for (const char* w : {"CAT", "DOG", "SUN", "MOON", "STAR", "FISH", "BIRD", "TREE", "ROCK", "LEAF", "SHIP", "ROCKET"})
        words << QString::fromLatin1(w);
    setList(QStringLiteral("SPACE"), words, 1);
    withOptions(h, [&](optSRace& options) {
        Harness::click(options.cmdPrint);
        // Before printing, the dialog asks whether the printer is ready. No answer is queued for
        // it, and one page is still printed.
        QCOMPARE(h.messages.size(), 1);
        QCOMPARE(h.messages[0].text, QStringLiteral("Make sure printer is on-line and ready."));
        QCOMPARE(h.messages[0].title, QStringLiteral("Print Word List"));
        QCOMPARE(h.messages[0].flags, plat::mb::OkCancel | plat::mb::Information);
        Harness::click(options.cmdOK);
    });
    QCOMPARE(plat::Printer::pagesPrinted(), 1);
    const QStringList lines = h.printedText().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(lines[0].trimmed(), QStringLiteral("Lumbrel Learning - Space Race"));
    QCOMPARE(lines[1].trimmed(), QStringLiteral("List: SPACE"));
    QCOMPARE(lines[2].trimmed(), QStringLiteral("1 - CAT"));
    QCOMPARE(lines[13].trimmed(), QStringLiteral("12 - ROCKET"));

    // Courier 12 points: 7.2 points a character, from the quarter-inch margin.
    QMap<QString, Harness::PrintedWord> first;
    // Only the first place each text is printed is kept, since texts such as the dash repeat.
    for (const Harness::PrintedWord& w : h.printedWords())
        if (!first.contains(w.text)) first.insert(w.text, w);
    // Courier is fixed-width at 0.6 of its size, so 12 points gives 7.2 points a column. The
    // margin is 18 points, a quarter of an inch.
    const double column = 7.2;
    const double margin = 18;
    // The title and the list name start at column 10.
    QVERIFY(qAbs(first[QStringLiteral("Lumbrel")].box.left() - (margin + 10 * column)) < 1);
    QVERIFY(qAbs(first[QStringLiteral("List:")].box.left() - (margin + 10 * column)) < 1);
    // One-digit numbers start at column 11 and two-digit ones at column 10, so the numbers line up
    // on the right: 9 at 18 + 11 * 7.2 = 97.2 points, and 12 at 90 points.
    QVERIFY(qAbs(first[QStringLiteral("1")].box.left() - (margin + 11 * column)) < 1);
    QVERIFY(qAbs(first[QStringLiteral("9")].box.left() - (margin + 11 * column)) < 1);
    QVERIFY(qAbs(first[QStringLiteral("12")].box.left() - (margin + 10 * column)) < 1);
    // The title stands on the fourth line: three empty lines above it, one between it and
    // the list name, and one before the words.
    const double line = (first[QStringLiteral("List:")].box.top() - first[QStringLiteral("Lumbrel")].box.top()) / 2;
    // A line of 12-point type should measure between 12 and 16 points.
    QVERIFY(line > 12 && line < 16);
    QVERIFY(qAbs(first[QStringLiteral("Lumbrel")].box.top() - margin - 3 * line) < 3);
    // The first word is two lines below the list name.
    QVERIFY(qAbs(first[QStringLiteral("1")].box.top() - first[QStringLiteral("List:")].box.top() - 2 * line) < 1);

    // The race's screenshot only gives the folder. The printed PDF is rendered beside it as a PNG
    // at 60 dpi for people to look at. Nothing compares it.
    const QString shots = QFileInfo(Harness::screenshot(&plat::Forms::get<frmSRace>(), QStringLiteral("srace-race"))).absolutePath();
    QProcess::execute(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"),
                                                   QStringLiteral("-singlefile"), h.pdfPath(), shots + QStringLiteral("/srace-printed-list")});
}

void TestOptSRace::printNeedsWordsAndCanBeCancelled() {
    Harness h;
    Default_Settings();
    setList(QStringLiteral("NONE"), {}, 0);
    withOptions(h, [&](optSRace& options) {
        // With no words, Print says so with a warning and asks nothing more.
        Harness::click(options.cmdPrint);
        QCOMPARE(h.messages.size(), 1);
        QCOMPARE(h.messages[0].text, QStringLiteral("No words in list - can't be printed!"));
        QCOMPARE(h.messages[0].flags, plat::mb::Exclamation);
        QCOMPARE(h.messages[0].title, QStringLiteral("Print Word List"));
        typeInto(options.txtWord[1], QStringLiteral("CAT"));
        // Now that there is a word, Print asks whether the printer is ready. Cancel stops the
        // printing there.
        h.answerNextMessage(plat::mb::Cancel);
        Harness::click(options.cmdPrint);
        QCOMPARE(h.messages.size(), 2);
        h.answerNextMessage(plat::mb::Yes);
        Harness::click(options.cmdOK);
    });
    // The cancelled print wrote no PDF.
    QVERIFY(!QFile::exists(h.pdfPath()));
}

void TestOptSRace::noPrinterIsToldOnceAndTheDialogGoesOn() {
    Harness h;
    Default_Settings();
    setList(QStringLiteral("PETS"), {"CAT", "DOG"}, 1);
    // The printer goes missing before the dialog opens.
    plat::Printer::simulateMissingPrinter();
    withOptions(h, [&](optSRace& options) {
        Harness::click(options.cmdPrint);
        QCOMPARE(h.messages.size(), 2);  // the question, then the platform's word
        QVERIFY(h.messages[1].text.startsWith(QStringLiteral("No printer is available.")));
        // No error was recorded beyond the messages shown.
        QCOMPARE(h.errors, QStringList());
        // The dialog stays open and usable: a word can still be typed in and kept.
        QVERIFY(options.Visible());
        typeInto(options.txtWord[3], QStringLiteral("SUN"));
        // SUN makes the list unsaved, so OK asks, and Yes leaves.
        h.answerNextMessage(plat::mb::Yes);
        Harness::click(options.cmdOK);
        QVERIFY(!options.Visible());
    });
    QCOMPARE(list(), QStringList({"CAT", "DOG", "SUN"}));
}

// QTEST_MAIN makes the application object and runs the test slots.
QTEST_MAIN(TestOptSRace)
#include "tst_optsrace.moc"
