// The controls the later activities share: spin buttons, list boxes, the simple combo box,
// the hidden file list and the file dialog, driven as a child drives them.

#include "App.h"
#include "Controls.h"
#include "Form.h"
#include "Harness.h"

#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QPixmapCache>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A form with one of each shared control. Every handler appends a line to log, so a test can
// compare the exact order of events raised. All pointers are to controls that newControl made with
// this form as their parent.
class frmGallery : public plat::Form {
public:
    // Each handler adds exactly one line per event, so an empty log means no event was raised and
    // an extra line means a step happened twice.
    QStringList log;
    // Filled only for keys 0, 1 and 2 by the constructor. operator[] with any other key would
    // insert a null pointer.
    std::map<int, plat::SpinButton*> spnBuy;
    plat::SpinButton* spnSpeed;
    plat::ListBox* lstPizza;
    plat::TextBox* txtName;
    plat::ComboBox* cboFiles;
    plat::FileListBox* filList;

    // Positions and sizes are in the form's own units, the same ones setClientSize takes.
    frmGallery() {
        setClientSize(7000, 5000);
        // Three vertical spin buttons 480 apart: i = 0, 1, 2 gives x = 120, 600 and 1080, each 255
        // wide and 375 high.
        for (int i = 0; i < 3; ++i) {
            auto* spin = plat::newControl<plat::SpinButton>(this, 120 + 480 * i, 120, 255, 375);
            // i is captured by value so each button logs its own index; a reference would read the
            // loop variable after the loop has ended.
            spin->SpinUp = [this, i] { log << QStringLiteral("up %1").arg(i); };
            spin->SpinDown = [this, i] { log << QStringLiteral("down %1").arg(i); };
            spnBuy[i] = spin;
        }
        // Wider than tall (615 by 255), to suit the horizontal orientation set next.
        spnSpeed = plat::newControl<plat::SpinButton>(this, 1800, 120, 615, 255);
        // With this orientation the right arrow raises SpinUp ("faster") and the left arrow raises
        // SpinDown ("slower"), as the spin button rows expect.
        spnSpeed->setOrientation(plat::SpinButton::Horizontal);
        spnSpeed->SpinUp = [this] { log << QStringLiteral("faster"); };
        spnSpeed->SpinDown = [this] { log << QStringLiteral("slower"); };

        lstPizza = plat::newControl<plat::ListBox>(this, 120, 720, 2895, 1500);
        // A fixed-pitch face, so the columns of lines like " 5:05   C3/B4     2" line up;
        // listBoxShowsAFixedPitchFontByName checks that the name resolves to such a font.
        lstPizza->setFont(QStringLiteral("Courier New"), 9.75);
        // Text() is read when the event fires, so the log shows the entry that was current at that
        // moment.
        lstPizza->Click = [this] { log << QStringLiteral("list click ") + lstPizza->Text(); };
        lstPizza->DblClick = [this] { log << QStringLiteral("list dblclick ") + lstPizza->Text(); };

        txtName = plat::newControl<plat::TextBox>(this, 3300, 720, 1500, 315);

        cboFiles = plat::newControl<plat::ComboBox>(this, 3300, 1200, 2295, 2340);
        cboFiles->setFont(QStringLiteral("Arial"), 9.75);
        cboFiles->Click = [this] { log << QStringLiteral("combo click ") + cboFiles->Text(); };
        cboFiles->DblClick = [this] { log << QStringLiteral("combo dblclick ") + cboFiles->Text(); };
        // The key arrives by reference, so the handler can change it or set it to 0 to swallow it
        // before it reaches the text.
        cboFiles->KeyPress = [this](int& key) {
            // 13 is the carriage return that Enter produces. Setting it to 0 keeps it out of the
            // text, so Text() stays "PETS" with no line break.
            if (key == 13) {
                log << QStringLiteral("combo enter ") + cboFiles->Text();
                key = 0;
            }
            // Lower-case ASCII letters become capitals: 'p' (112) - 32 = 'P' (80). A key already
            // zeroed above lies outside 'a'..'z' and passes unchanged.
            if (key >= 'a' && key <= 'z') key -= 32;
        };

        // Kept hidden. The file list tests read its lines without showing it, and
        // galleryShowsEachNewControl moves it and makes it visible.
        filList = plat::newControl<plat::FileListBox>(this, 840, 240, 1575, 330);
        filList->setVisible(false);
    }
};

// Callers click at points computed from widget rectangles right after this returns, so the form is
// shown and settled first.
frmGallery& openGallery() {
    auto& gallery = plat::Forms::get<frmGallery>();
    gallery.Show();
    Harness::settle();
    return gallery;
}

// The point of a spin button's arrow: its upper, lower, left or right quarter.
QPoint arrowPoint(QWidget* spin, const QString& where) {
    // Points at a quarter of the way in. For a 20-by-40 rect, "top" gives (9, 10) and "bottom"
    // gives (9, 30), since QRect::center() of 0..19 is 9.
    const QRect r = spin->rect();
    if (where == QLatin1String("top")) return {r.center().x(), r.height() / 4};
    if (where == QLatin1String("bottom")) return {r.center().x(), r.height() * 3 / 4};
    if (where == QLatin1String("left")) return {r.width() / 4, r.center().y()};
    // Any string other than "top", "bottom" or "left" lands here, so "right" and a mistyped word
    // give the same point.
    return {r.width() * 3 / 4, r.center().y()};
}

// Counts the paints a widget receives.
class PaintCounter : public QObject {
public:
    int paints = 0;
    // Returns false so the paint still reaches the widget; the filter only counts.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints;
        return false;
    }
};

// Reads entries 0 to ListCount()-1 through List(). A FileListBox is passed here too, as a ListBox.
QStringList linesOf(const plat::ListBox& list) {
    QStringList lines;
    for (int i = 0; i < list.ListCount(); ++i) lines << list.List(i);
    return lines;
}

}  // namespace

// Each private slot runs as a QtTest test function. A slot ending in _data supplies rows, and the
// matching slot runs once per row with the values fetched by column name.
class TestControls : public QObject {
    Q_OBJECT

private slots:
    void styleKeepsFewPicturesOfButtonFaces();
    void spinButtonStepsOncePerClick_data();
    void spinButtonStepsOncePerClick();
    void disabledSpinButtonIsGreyAndRaisesNothing();
    void spinButtonTakesItsBackColor();
    void listBoxKeepsLinesInTheOrderGiven_data();
    void listBoxKeepsLinesInTheOrderGiven();
    void listBoxShowsAFixedPitchFontByName();
    void listBoxIsRedrawnAtOnce();
    void listBoxClickAndDoubleClickAnEntry();
    void comboBoxPickingAnEntryFillsTheText();
    void comboBoxTextTakesTypedKeysThroughKeyPress();
    void comboBoxHighlightsOnlyTheEntryInTheText_data();
    void comboBoxHighlightsOnlyTheEntryInTheText();
    void fileListShowsMatchingFilesSortedByName_data();
    void fileListShowsMatchingFilesSortedByName();
    void fileListSeesNewFilesOnRefresh();
    void fileDialogAnswersAndChecks_data();
    void fileDialogAnswersAndChecks();
    void fileDialogKeepsTheNameBetweenUses();
    void fileDialogOpensWhereItsKindOfFileWasLastChosen();
    void zOrderBringsAControlInFront();
    void galleryShowsEachNewControl();
};

void TestControls::spinButtonStepsOncePerClick_data() {
    // Either the array index as text ("0" to "2") or "speed" for the horizontal button.
    QTest::addColumn<QString>("spin");
    QTest::addColumn<QString>("where");
    QTest::addColumn<int>("clicks");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("upper arrow, array index 0") << "0" << "top" << 1 << QStringList{"up 0"};
    QTest::newRow("lower arrow, array index 2") << "2" << "bottom" << 1 << QStringList{"down 2"};
    // Three separate clicks give exactly three steps: no click is lost and none repeats.
    QTest::newRow("three clicks, three steps") << "1" << "top" << 3 << QStringList{"up 1", "up 1", "up 1"};
    QTest::newRow("horizontal: right arrow is up") << "speed" << "right" << 1 << QStringList{"faster"};
    QTest::newRow("horizontal: left arrow is down") << "speed" << "left" << 2 << QStringList{"slower", "slower"};
}

void TestControls::spinButtonStepsOncePerClick() {
    QFETCH(QString, spin);
    QFETCH(QString, where);
    QFETCH(int, clicks);
    QFETCH(QStringList, expected);
    Harness h;
    auto& gallery = openGallery();
    // "speed" picks the horizontal button; any other value is read as an index, so "1" picks
    // spnBuy[1].
    plat::SpinButton* target = spin == QLatin1String("speed") ? gallery.spnSpeed : gallery.spnBuy[spin.toInt()];
    for (int i = 0; i < clicks; ++i) Harness::clickAt(target, arrowPoint(target, where));
    // The whole log is compared, so a missing or extra event fails the row.
    QCOMPARE(gallery.log, expected);
}

void TestControls::disabledSpinButtonIsGreyAndRaisesNothing() {
    Harness h;
    auto& gallery = openGallery();
    plat::SpinButton* spin = gallery.spnBuy[1];
    // grab() renders the button as it is now, so calling this again after setEnabled shows the new
    // state.
    auto arrowColour = [&] {
        const QImage shown = spin->grab().toImage();
        return shown.pixelColor(arrowPoint(spin, QStringLiteral("top")));
    };
    // Black at the top arrow point shows that arrowPoint lands on the arrow itself.
    QCOMPARE(arrowColour(), QColor(Qt::black));
    spin->setEnabled(false);
    QCOMPARE(arrowColour(), QColor(128, 128, 128));
    Harness::clickAt(spin, arrowPoint(spin, QStringLiteral("top")));
    Harness::clickAt(spin, arrowPoint(spin, QStringLiteral("bottom")));
    // Clicks on a disabled button raise neither SpinUp nor SpinDown.
    QVERIFY(gallery.log.isEmpty());
    spin->setEnabled(true);
    Harness::clickAt(spin, arrowPoint(spin, QStringLiteral("bottom")));
    // Only the click made after re-enabling appears, so the clicks on the disabled button were not
    // held back and delivered later.
    QCOMPARE(gallery.log, QStringList{"down 1"});
}

void TestControls::spinButtonTakesItsBackColor() {
    Harness h;
    auto& gallery = openGallery();
    const QColor blue(128, 128, 255);
    gallery.spnBuy[0]->setBackColor(blue);
    const QImage shown = gallery.spnBuy[0]->grab().toImage();
    // Beside the arrow, inside the bevel.
    QCOMPARE(shown.pixelColor(4, shown.height() / 4), blue);
    // The lower half is checked too, so both arrow halves take the color, not just one.
    QCOMPARE(shown.pixelColor(4, shown.height() * 3 / 4), blue);
}

void TestControls::listBoxKeepsLinesInTheOrderGiven_data() {
    // Each step is "+ text" to add a line, "- n" to remove index n, or "clear".
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("expected");
    // Lines stay in the order added (9:05 before 8:10), so the list does no sorting.
    QTest::newRow("added at the end, not sorted") << QStringList{"+ 9:05 C3", "+ 8:10 A1", "+ 9:00 B2"}
                                                  << QStringList{"9:05 C3", "8:10 A1", "9:00 B2"};
    QTest::newRow("first removed") << QStringList{"+ one", "+ two", "+ three", "- 0"} << QStringList{"two", "three"};
    QTest::newRow("last removed") << QStringList{"+ one", "+ two", "- 1"} << QStringList{"one"};
    QTest::newRow("cleared, then added") << QStringList{"+ one", "+ two", "clear", "+ three"} << QStringList{"three"};
    // A duplicate line is kept twice, and its own leading blank survives: only the two-character
    // "+ " prefix is cut.
    QTest::newRow("same line twice stays twice") << QStringList{"+  1:00  D4   2", "+  1:00  D4   2"}
                                                 << QStringList{" 1:00  D4   2", " 1:00  D4   2"};
}

void TestControls::listBoxKeepsLinesInTheOrderGiven() {
    QFETCH(QStringList, steps);
    QFETCH(QStringList, expected);
    Harness h;
    auto& gallery = openGallery();
    plat::ListBox& list = *gallery.lstPizza;
    for (const QString& step : steps) {
        if (step.startsWith(QLatin1String("+ "))) list.AddItem(step.mid(2));
        // "- 0" removes the first line and "- 1" the second, so indexes count from 0.
        if (step.startsWith(QLatin1String("- "))) list.RemoveItem(step.mid(2).toInt());
        if (step == QLatin1String("clear")) list.Clear();
    }
    QCOMPARE(linesOf(list), expected);
    QCOMPARE(list.ListCount(), expected.size());
    // Asking for index ListCount(), one past the end, returns an empty string.
    QCOMPARE(list.List(list.ListCount()), QString());
    // Adding, removing and clearing from code raise no Click.
    QVERIFY(gallery.log.isEmpty());
}

void TestControls::listBoxShowsAFixedPitchFontByName() {
    Harness h;
    auto& gallery = openGallery();
    // QFontInfo reports the font actually resolved, so a proportional substitute for the name
    // would fail here.
    const QFontInfo shown(gallery.lstPizza->font());
    QVERIFY(shown.fixedPitch());
    const QFontMetrics metrics(gallery.lstPizza->font());
    // In a proportional font "iiii" is narrower than "WWWW". Equal advances confirm fixed pitch in
    // the metrics used for layout.
    QCOMPARE(metrics.horizontalAdvance(QStringLiteral("iiii")), metrics.horizontalAdvance(QStringLiteral("WWWW")));
}

void TestControls::listBoxIsRedrawnAtOnce() {
    Harness h;
    auto& gallery = openGallery();
    PaintCounter counter;
    // The filter goes on the viewport, where the list's rows are painted.
    gallery.lstPizza->viewport()->installEventFilter(&counter);
    gallery.lstPizza->AddItem(QStringLiteral(" 9:05  C3   2"));
    // No event loop has run: the line was painted by AddItem itself.
    QVERIFY(counter.paints > 0);
    // Counted from here, so RemoveItem must paint again on its own rather than ride on AddItem's
    // paints.
    const int before = counter.paints;
    gallery.lstPizza->RemoveItem(0);
    QVERIFY(counter.paints > before);
}

void TestControls::listBoxClickAndDoubleClickAnEntry() {
    Harness h;
    auto& gallery = openGallery();
    plat::ListBox& list = *gallery.lstPizza;
    for (const QString& line : {QStringLiteral("first"), QStringLiteral("second"), QStringLiteral("third")}) list.AddItem(line);
    // The centre of the second row's rectangle, in viewport coordinates, which is where clickAt is
    // sent.
    const QRect second = list.visualItemRect(list.item(1));
    Harness::clickAt(list.viewport(), second.center());
    // Indexes count from 0, so the second entry is 1.
    QCOMPARE(list.ListIndex(), 1);
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, second.center());
    // Lets the double-click events be handled before the log is read.
    Harness::settle();
    // The expected order is one Click for the earlier single click, then the DblClick.
    QCOMPARE(gallery.log, (QStringList{"list click second", "list dblclick second"}));
    // Unlike AddItem and RemoveItem, setting the index from code does raise Click.
    list.setListIndex(2);
    QCOMPARE(gallery.log.last(), QStringLiteral("list click third"));
}

void TestControls::comboBoxPickingAnEntryFillsTheText() {
    Harness h;
    auto& gallery = openGallery();
    plat::ComboBox& combo = *gallery.cboFiles;
    for (const QString& name : {QStringLiteral("RAINFALL"), QStringLiteral("PETS"), QStringLiteral("TEMPS")}) combo.AddItem(name);
    QCOMPARE(combo.ListCount(), 3);
    // Adding entries leaves the text part empty until an entry is picked.
    QCOMPARE(combo.Text(), QString());
    // The combo's list part is a ListBox, so its rows are clicked directly.
    plat::ListBox& list = *combo.listPart();
    Harness::clickAt(list.viewport(), list.visualItemRect(list.item(1)).center());
    QCOMPARE(combo.Text(), QStringLiteral("PETS"));
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, list.visualItemRect(list.item(2)).center());
    Harness::settle();
    QCOMPARE(combo.Text(), QStringLiteral("TEMPS"));
    // The double-click on TEMPS first selects it (Click) and then raises DblClick, so TEMPS
    // appears twice.
    QCOMPARE(gallery.log, (QStringList{"combo click PETS", "combo click TEMPS", "combo dblclick TEMPS"}));
    combo.setListIndex(0);
    QCOMPARE(combo.Text(), QStringLiteral("RAINFALL"));
    combo.Clear();
    QCOMPARE(combo.ListCount(), 0);
    // Clear empties the list but leaves the text as it was.
    QCOMPARE(combo.Text(), QStringLiteral("RAINFALL"));
}

void TestControls::comboBoxTextTakesTypedKeysThroughKeyPress() {
    Harness h;
    auto& gallery = openGallery();
    plat::ComboBox& combo = *gallery.cboFiles;
    combo.SetFocus();
    // Keys go to the focus proxy, the widget that actually takes the typing for the text part.
    Harness::typeText(combo.textPart()->widget()->focusProxy(), QStringLiteral("pets"));
    Harness::pressKey(combo.textPart()->widget()->focusProxy(), Qt::Key_Return);
    // The handler turns letters into capitals and takes Enter for itself.
    QCOMPARE(combo.Text(), QStringLiteral("PETS"));
    QCOMPARE(gallery.log.last(), QStringLiteral("combo enter PETS"));
}

// The list highlights the entry the text names and nothing while the text names none, so
// a highlighted entry is always the name the text box holds; none of this raises Click.
void TestControls::comboBoxHighlightsOnlyTheEntryInTheText_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("typed");
    QTest::addColumn<int>("highlighted");
    // Each row names the text to put in the combo, whether it is typed or set from code, and which
    // entry should then be highlighted (-1 for none).
    QTest::newRow("emptied") << "" << false << -1;
    QTest::newRow("set to an entry") << "TEMPS" << false << 2;
    // A name not in the list clears the highlight left from setListIndex(0).
    QTest::newRow("set to a new name") << "SNOW" << false << -1;
    // Small letters still match "PETS" at index 1, so matching ignores case.
    QTest::newRow("typed entry in small letters") << "pets" << true << 1;
    // A beginning of "RAINFALL" highlights nothing: only a whole name matches, and the text is not
    // completed.
    QTest::newRow("typed beginning of an entry") << "rain" << true << -1;
}

void TestControls::comboBoxHighlightsOnlyTheEntryInTheText() {
    QFETCH(QString, text);
    QFETCH(bool, typed);
    QFETCH(int, highlighted);
    Harness h;
    auto& gallery = openGallery();
    plat::ComboBox& combo = *gallery.cboFiles;
    // The gallery's KeyPress is removed so typed letters stay lower case; otherwise "pets" would
    // become "PETS" and Text() would differ from text.
    combo.KeyPress = {};
    for (const QString& name : {QStringLiteral("RAINFALL"), QStringLiteral("PETS"), QStringLiteral("TEMPS")}) combo.AddItem(name);
    // Every row starts with RAINFALL highlighted, so each row must move or clear that highlight.
    combo.setListIndex(0);
    // Drops the Click that setListIndex raised, so the check at the end sees only events from the
    // change under test.
    gallery.log.clear();
    if (typed) {
        // The text is emptied first, so the typed characters form the whole text.
        combo.setText(QString());
        combo.SetFocus();
        Harness::typeText(combo.textPart()->widget()->focusProxy(), text);
    } else {
        combo.setText(text);
    }
    // The text stays exactly as given; a match does not replace it with the entry's capitals.
    QCOMPARE(combo.Text(), text);
    QCOMPARE(combo.ListIndex(), highlighted);
    // The number of selected items agrees with ListIndex: one when an entry is highlighted, none
    // otherwise.
    QCOMPARE(combo.listPart()->selectedItems().size(), highlighted < 0 ? 0 : 1);
    QVERIFY(gallery.log.isEmpty());
}

void TestControls::fileListShowsMatchingFilesSortedByName_data() {
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QStringList>("expected");
    // The extension matches in any case, and the order ignores case: apples, Banana, cherry.
    QTest::newRow("extension in any case") << "*.qgs" << QStringList{"apples.QGS", "Banana.qgs", "cherry.Qgs"};
    // A semicolon separates patterns; the results are merged and sorted together.
    QTest::newRow("two patterns") << "*.srl;*.txt" << QStringList{"list.srl", "Notes.TXT"};
    // "*.*" also takes README, which has no dot, but not the folder named folder.qgs.
    QTest::newRow("every file, no folders") << "*.*"
                                            << QStringList{"apples.QGS", "Banana.qgs", "cherry.Qgs", "list.srl", "Notes.TXT", "README"};
    QTest::newRow("nothing matches") << "*.bmp" << QStringList{};
}

void TestControls::fileListShowsMatchingFilesSortedByName() {
    QFETCH(QString, pattern);
    QFETCH(QStringList, expected);
    Harness h;
    auto& gallery = openGallery();
    // The directory and its files are removed when dir goes out of scope.
    QTemporaryDir dir;
    // Created out of order and in mixed case, so the expected order can only come from the list's
    // own sorting.
    for (const char* name : {"cherry.Qgs", "Banana.qgs", "apples.QGS", "list.srl", "Notes.TXT", "README"}) {
        QFile f(dir.filePath(QString::fromLatin1(name)));
        // Opening for writing creates an empty file; it closes when f leaves the loop body.
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    // A folder whose name fits "*.qgs", to show that folders are left out.
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder.qgs")));
    // The pattern is set before the path, so the listing made when the path is set already uses
    // it.
    gallery.filList->setPattern(pattern);
    gallery.filList->setPath(dir.path());
    QCOMPARE(linesOf(*gallery.filList), expected);
}

void TestControls::fileListSeesNewFilesOnRefresh() {
    Harness h;
    auto& gallery = openGallery();
    gallery.filList->setPattern(QStringLiteral("*.qgs"));
    gallery.filList->setPath(h.folder());
    // Counted first, because the folder may already hold .qgs files.
    const int before = gallery.filList->ListCount();
    h.writeFile(QStringLiteral("AAAA.qgs"), "0\r\n");
    // The new file does not appear by itself: the list is a snapshot until Refresh.
    QCOMPARE(gallery.filList->ListCount(), before);
    gallery.filList->Refresh();
    QCOMPARE(gallery.filList->ListCount(), before + 1);
    // The test expects "AAAA.qgs" to sort first by name.
    QCOMPARE(gallery.filList->List(0), QStringLiteral("AAAA.qgs"));
}

void TestControls::fileDialogAnswersAndChecks_data() {
    QTest::addColumn<bool>("save");
    QTest::addColumn<QStringList>("answers");  // relative to the program folder; "cancel" for Cancel
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("fileName");     // relative to the program folder
    QTest::addColumn<int>("dialogCalls");
    QTest::addColumn<QStringList>("messages");

    QTest::newRow("open an existing file") << false << QStringList{"CAT.srl"} << true << "CAT.srl" << 1 << QStringList{};
    // DefaultExt is added to a name with no extension: "CAT" becomes "CAT.srl".
    QTest::newRow("open adds the default extension") << false << QStringList{"CAT"} << true << "CAT.srl" << 1 << QStringList{};
    // With FileMustExist, a missing file gives a message and the dialog shows again. The second
    // answer is taken, so there are 2 dialog calls.
    QTest::newRow("open of a missing file asks again")
        << false << QStringList{"DOG.srl", "CAT.srl"} << true << "CAT.srl" << 2 << QStringList{"DOG.srl\rFile not found.\rCheck the file name."};
    // Cancel returns false and leaves FileName at its starting value, OLD.srl.
    QTest::newRow("open cancelled keeps the old name") << false << QStringList{"cancel"} << false << "OLD.srl" << 1 << QStringList{};
    QTest::newRow("save of a new file asks nothing") << true << QStringList{"NEW"} << true << "NEW.srl" << 1 << QStringList{};
    QTest::newRow("save over a file, Yes") << true << QStringList{"CAT", "yes"} << true << "CAT.srl" << 1
                                           << QStringList{"CAT.srl already exists.\rDo you want to replace it?"};
    // Answering No shows the dialog again; the Cancel there ends it, so there are two dialogs and
    // one message.
    QTest::newRow("save over a file, No, then Cancel") << true << QStringList{"CAT", "no", "cancel"} << false << "OLD.srl" << 2
                                                       << QStringList{"CAT.srl already exists.\rDo you want to replace it?"};
    // PathMustExist refuses a name in a folder that does not exist, and the dialog asks again.
    QTest::newRow("save into a missing folder asks again")
        << true << QStringList{"nowhere/NEW", "cancel"} << false << "OLD.srl" << 2 << QStringList{"The folder does not exist."};
    const QString notValid = QStringLiteral("The file name is not valid: it holds a line break or a control character.");
    QTest::newRow("save of a name with a line break asks again")
        << true << QStringList{"PETS\nCATS", "PETS"} << true << "PETS.srl" << 2 << QStringList{notValid};
    QTest::newRow("save of a name with Ctrl+A asks again")
        << true << QStringList{QStringLiteral("PETS") + QChar(1), "cancel"} << false << "OLD.srl" << 2 << QStringList{notValid};
    QTest::newRow("save of a name with a tab asks again")
        << true << QStringList{"PETS\t.srl", "cancel"} << false << "OLD.srl" << 2 << QStringList{notValid};
    QTest::newRow("save of a name with a line separator asks again")
        << true << QStringList{QStringLiteral("PETS") + QChar(0x2028) + QStringLiteral("CATS"), "cancel"} << false << "OLD.srl" << 2
        << QStringList{notValid};
    // Opening checks for control characters as well, before it looks for the file.
    QTest::newRow("open of a name with a carriage return asks again")
        << false << QStringList{"CAT\r.srl", "CAT"} << true << "CAT.srl" << 2 << QStringList{notValid};
    // What no file's own name can hold on every system a file may be copied to: a name to save
    // under is refused with the name as typed; a file of such a name made elsewhere opens.
    const QString notPortable = QStringLiteral(
        "\rThe file name is not valid: it holds a character no file name can hold (\\ / : * ? \" < > |).\rCheck the file name.");
    // One row per forbidden character. The expected message is the name with ".srl" added followed
    // by notPortable, for example "a?b.srl", then "\rThe file name is not valid…".
    for (const char* name : {"a\"b", "*", "a?b", "<x>", "a|b", "a:b", "a\\b"})
        QTest::addRow("save of %s asks again", name)
            << true << QStringList{name, "cancel"} << false << "OLD.srl" << 2 << QStringList{name + QStringLiteral(".srl") + notPortable};
    // The same characters are accepted when opening: a:b.srl, written by the harness for each row,
    // opens at once.
    QTest::newRow("open of an existing a:b.srl opens it")
        << false << QStringList{"a:b.srl"} << true << "a:b.srl" << 1 << QStringList{};
    // A missing name with a forbidden character is reported as not found, not as invalid.
    QTest::newRow("open of a missing a*b says so and asks again")
        << false << QStringList{"a*b", "CAT"} << true << "CAT.srl" << 2 << QStringList{"a*b.srl\rFile not found.\rCheck the file name."};
    // Accents, an apostrophe and a blank are all accepted in a name to save under.
    QTest::newRow("save of a name with accents and blanks is taken")
        << true << QStringList{QString::fromUtf8("Zoë's words")} << true << QString::fromUtf8("Zoë's words.srl") << 1
        << QStringList{};
}

void TestControls::fileDialogAnswersAndChecks() {
    QFETCH(bool, save);
    QFETCH(QStringList, answers);
    QFETCH(bool, accepted);
    QFETCH(QString, fileName);
    QFETCH(int, dialogCalls);
    QFETCH(QStringList, messages);
    Harness h;
    // CAT.srl exists in every row, so it can be opened and saving over it prompts.
    h.writeFile(QStringLiteral("CAT.srl"), "1\r\n\"CAT\"\r\n");
    h.writeFile(QStringLiteral("a:b.srl"), "1\r\n\"BEE\"\r\n");
    plat::FileDialog dialog;
    dialog.Filter = QStringLiteral("Word Lists (*.srl)|*.srl");
    dialog.DefaultExt = QStringLiteral("srl");
    dialog.DialogTitle = save ? QStringLiteral("Save Word List") : QStringLiteral("Open Word List");
    // Saving asks before replacing a file and needs an existing folder; opening needs an existing
    // file.
    dialog.Flags = save ? plat::fd::OverwritePrompt | plat::fd::PathMustExist : plat::fd::FileMustExist;
    // The full path of the starting name. Rows that end in Cancel expect it unchanged.
    dialog.FileName = h.file(QStringLiteral("OLD.srl"));
    // All answers are scripted before the call, because ShowSave and ShowOpen return only once the
    // whole exchange is over.
    for (const QString& answer : answers) {
        if (answer == QLatin1String("cancel")) h.cancelNextFileDialog();
        else if (answer == QLatin1String("yes")) h.answerNextMessage(plat::mb::Yes);
        else if (answer == QLatin1String("no")) h.answerNextMessage(plat::mb::No);
        else h.answerNextFileDialog(h.file(answer));
    }
    QCOMPARE(save ? dialog.ShowSave() : dialog.ShowOpen(), accepted);
    QCOMPARE(dialog.FileName, h.file(fileName));
    QCOMPARE(h.fileDialogs.size(), dialogCalls);
    // Only the first dialog call is checked for how it was shown: its kind, title, filter and
    // starting name.
    const plat::FileDialogCall& first = h.fileDialogs.first();
    QCOMPARE(first.save, save);
    QCOMPARE(first.title, dialog.DialogTitle);
    QCOMPARE(first.filter, QStringLiteral("Word Lists (*.srl)|*.srl"));
    QCOMPARE(first.fileName, h.file(QStringLiteral("OLD.srl")));
    QCOMPARE(h.messages.size(), messages.size());
    // contains() rather than equality lets the message carry text around the expected part; a
    // failure prints the actual text.
    for (int i = 0; i < messages.size(); ++i) QVERIFY2(h.messages[i].text.contains(messages[i]), qPrintable(h.messages[i].text));
}

void TestControls::fileDialogKeepsTheNameBetweenUses() {
    Harness h;
    plat::FileDialog dialog;
    dialog.DefaultExt = QStringLiteral("srl");
    // Given without an extension; DefaultExt turns it into ANIMALS.srl.
    h.answerNextFileDialog(h.file(QStringLiteral("ANIMALS")));
    QVERIFY(dialog.ShowSave());
    h.cancelNextFileDialog();
    QVERIFY(!dialog.ShowOpen());
    QCOMPARE(h.fileDialogs.size(), 2);
    // The later Open dialog starts from the name the Save produced, extension included.
    QCOMPARE(h.fileDialogs[1].fileName, h.file(QStringLiteral("ANIMALS.srl")));
    QCOMPARE(h.fileDialogs[1].save, false);
    // With nothing scripted, the child cancels.
    QVERIFY(!dialog.ShowOpen());
    // Two cancelled opens leave the name from the last accepted save.
    QCOMPARE(dialog.FileName, h.file(QStringLiteral("ANIMALS.srl")));
}

// Within a run a dialog opens where a file of its kind (its filter) was last chosen, in
// whichever window; a proposed name's folders never lead it anywhere else.
void TestControls::fileDialogOpensWhereItsKindOfFileWasLastChosen() {
    Harness h;
    QDir(h.folder()).mkdir(QStringLiteral("lists"));
    const QString lists = QStringLiteral("Word Lists (*.srl)|*.srl");
    // Sets the filter, the default extension and the proposed name the way each dialog below
    // needs.
    auto setUp = [](plat::FileDialog& dialog, const QString& filter, const QString& name) {
        dialog.Filter = filter;
        dialog.DefaultExt = QStringLiteral("srl");
        dialog.FileName = name;
    };
    {
        // The dialog is destroyed at the end of this block, so what later dialogs remember cannot
        // be held by this object.
        plat::FileDialog first;
        setUp(first, lists, QStringLiteral("NONE.srl"));
        h.answerNextFileDialog(h.file(QStringLiteral("lists/PETS")));
        QVERIFY(first.ShowSave());
        // No folder has been chosen yet for this filter, so the dialog starts in the program
        // folder with the proposed name.
        QCOMPARE(h.fileDialogs.last().start, h.file(QStringLiteral("NONE.srl")));
        QCOMPARE(first.FileName, h.file(QStringLiteral("lists/PETS.srl")));
    }
    plat::FileDialog second;
    setUp(second, lists, QStringLiteral("PETS.srl"));
    // With no answer scripted the dialog is cancelled; only its starting point is checked.
    QVERIFY(!second.ShowSave());
    QCOMPARE(h.fileDialogs.last().start, h.file(QStringLiteral("lists/PETS.srl")));
    // The call records the name exactly as proposed, "PETS.srl", while its start resolves it into
    // lists.
    QCOMPARE(h.fileDialogs.last().fileName, QStringLiteral("PETS.srl"));
    // The folders in the proposed name are ignored: the start stays in lists.
    second.FileName = QStringLiteral("../../PETS.srl");
    QVERIFY(!second.ShowOpen());
    QCOMPARE(h.fileDialogs.last().start, h.file(QStringLiteral("lists/PETS.srl")));
    // A name answered without a folder lies in the folder shown.
    second.FileName = QStringLiteral("NONE.srl");
    h.answerNextFileDialog(QStringLiteral("TYPED"));
    QVERIFY(second.ShowSave());
    // TYPED has no folder and no extension, so it is taken in lists and gets .srl.
    QCOMPARE(second.FileName, h.file(QStringLiteral("lists/TYPED.srl")));

    // Another kind of file still opens in the program folder.
    plat::FileDialog graphs;
    // A different filter has no remembered folder, so it starts in the program folder.
    setUp(graphs, QStringLiteral("Graphs (*.qgs)|*.qgs"), QStringLiteral("NEW.qgs"));
    QVERIFY(!graphs.ShowSave());
    QCOMPARE(h.fileDialogs.last().start, h.file(QStringLiteral("NEW.qgs")));
    // A folder chosen and since removed is forgotten.
    QVERIFY(QDir(h.file(QStringLiteral("lists"))).removeRecursively());
    plat::FileDialog third;
    setUp(third, lists, QStringLiteral("PETS.srl"));
    QVERIFY(!third.ShowSave());
    // With lists gone, the "lists" filter falls back to the program folder.
    QCOMPARE(h.fileDialogs.last().start, h.file(QStringLiteral("PETS.srl")));
}

void TestControls::galleryShowsEachNewControl() {
    Harness h;
    auto& gallery = openGallery();
    // Sets up a visible state for each control at once, so one screenshot shows them all.
    gallery.setCaption(QStringLiteral("Controls"));
    gallery.spnBuy[1]->setEnabled(false);
    gallery.spnBuy[2]->setBackColor(QColor(128, 128, 255));
    for (const QString& line : {QStringLiteral(" Time  Location  Pizzas"), QStringLiteral(" 5:05   C3/B4     2"),
                                QStringLiteral(" 5:12   A1/A2    12")})
        gallery.lstPizza->AddItem(line);
    for (const QString& name : {QStringLiteral("PETS"), QStringLiteral("RAINFALL"), QStringLiteral("TEMPS")})
        gallery.cboFiles->AddItem(name);
    gallery.cboFiles->setListIndex(1);
    h.writeFile(QStringLiteral("Pets.qgs"), "0");
    h.writeFile(QStringLiteral("apples.QGS"), "0");
    gallery.filList->setPattern(QStringLiteral("*.qgs"));
    gallery.filList->setPath(h.folder());
    // Given room before it is shown, since it was made hidden and tiny in the constructor.
    gallery.filList->Move(120, 2400, 2895, 900);
    gallery.filList->setVisible(true);
    auto* gauge = plat::newControl<plat::Panel3D>(&gallery, 120, 3480, 2895, 375);
    gauge->setFloodType(1);
    gauge->setFloodPercent(55);
    gauge->setFont(QStringLiteral("Arial"), 12, true);
    gauge->setVisible(true);
    // A 32-by-32 solid image to stand as the button's picture.
    QImage face(32, 32, QImage::Format_ARGB32);
    face.fill(QColor(255, 255, 128));
    auto* picture = plat::newControl<plat::Button3D>(&gallery, 3300, 3720, 1500, 735, QStringLiteral("&Print"));
    picture->setPicture(face);
    picture->setPictureFillsFace(true);
    picture->setVisible(true);
    Harness::settle();
    const QString path = Harness::screenshot(&gallery, QStringLiteral("controls-gallery"));
    // Only checks that the screenshot was saved as a readable image, not what it shows.
    QVERIFY(!QImage(path).isNull());
}

// A frame made first lies under a later one; ZOrder brings it in front, with its controls.
void TestControls::zOrderBringsAControlInFront() {
    Harness h;
    // A plain Form, so only the three controls below take part in the hit tests.
    plat::Form form;
    form.setClientSize(4000, 3000);
    // Made first, with the label inside it, then covered by "over", which is made later.
    auto* under = plat::newControl<plat::Frame>(&form, 600, 600, 1500, 1500, QStringLiteral("Palette"));
    auto* inside = plat::newControl<plat::Label>(under, 300, 300, 600, 300);
    auto* over = plat::newControl<plat::Frame>(&form, 120, 120, 3000, 2500, QStringLiteral("Data"));
    form.Show();
    Harness::settle();
    // under spans 600 to 2100 on x, inside over's 120 to 3120, so this point is covered by both
    // frames.
    const QPoint middle = under->geometry().center();
    // Before ZOrder the later frame is on top at that point.
    QCOMPARE(form.childAt(middle), static_cast<QWidget*>(over));
    under->ZOrder();
    QWidget* hit = form.childAt(middle);
    // The hit may be a child of the frame rather than the frame itself.
    QVERIFY(hit == under || under->isAncestorOf(hit));
    // The label comes to the front along with its frame.
    QCOMPARE(form.childAt(inside->mapTo(&form, inside->rect().center())), static_cast<QWidget*>(inside));
}

// The style keeps a picture of each button face and frame it draws, per size and state; over
// a morning of activities Qt's own limit of 10 MB fills up. The program keeps it small.
void TestControls::styleKeepsFewPicturesOfButtonFaces() {
    // The cache limit is read while a harness exists.
    Harness h;
    QVERIFY(QPixmapCache::cacheLimit() <= plat::App::PixmapCacheKilobytes);
    // 10240 KB is the 10 MB named above.
    QVERIFY(QPixmapCache::cacheLimit() < 10240);
}

QTEST_MAIN(TestControls)
#include "tst_controls.moc"
