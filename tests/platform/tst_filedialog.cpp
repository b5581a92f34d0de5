// The open and save dialog as the child meets it: Qt's own dialog, shown for real, a name
// typed into its file name box and Enter pressed. What comes back, what the program says of
// it and which dialog is shown next are the program's, never Qt's own reading of the text.

#include "FileDialog.h"
#include "Harness.h"

#include <QDir>
#include <QDirIterator>
#include <QTest>

namespace {

// Every file and folder under a folder, by its path there.
QStringList everythingIn(const QString& folder) {
    QStringList paths;
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) paths << QDir(folder).relativeFilePath(it.next());
    paths.sort();
    return paths;
}

}  // namespace

class TestFileDialog : public QObject {
    Q_OBJECT

private slots:
    void typedNameIsCheckedAsTyped_data();
    void typedNameIsCheckedAsTyped();
};

void TestFileDialog::typedNameIsCheckedAsTyped_data() {
    QTest::addColumn<bool>("save");
    QTest::addColumn<QStringList>("typed");     // a null text presses Escape
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("fileName");      // relative to the program folder
    QTest::addColumn<QStringList>("shown");     // the file name box as each dialog showed
    QTest::addColumn<QStringList>("messages");  // a part of each message, in order

    const QString notValid = QStringLiteral("\rThe file name is not valid: it holds a character no file name can hold");
    // Qt reads a"b as the list of names "a" and "b", and gives back b.
    QTest::newRow("save of a name with a double quote asks again")
        << true << QStringList{"a\"b", "Ann's list"} << true << "Ann's list.srl" << QStringList{"OLD.srl", "a\"b.srl"}
        << QStringList{"a\"b.srl" + notValid};
    // Qt reads a"lists/Pets as "a" and "lists/Pets", a folder that is there.
    QTest::newRow("save into a folder named with a double quote asks again")
        << true << QStringList{"a\"lists/Pets", QString()} << false << "OLD.srl" << QStringList{"OLD.srl", "Pets.srl"}
        << QStringList{"/a\"lists\rThe folder does not exist."};
    QTest::newRow("save of a name with a star asks again")
        << true << QStringList{"a*b", QString()} << false << "OLD.srl" << QStringList{"OLD.srl", "a*b.srl"}
        << QStringList{"a*b.srl" + notValid};
    QTest::newRow("save of a name with a colon, in a folder, asks again")
        << true << QStringList{"lists/x:y"} << false << "OLD.srl" << QStringList{"OLD.srl", "x:y.srl"}
        << QStringList{"x:y.srl" + notValid};
    // Only the file's own name is made here; a folder already is what it is.
    QTest::newRow("save into a folder with a colon in its name")
        << true << QStringList{"Unit 3: space/Pets"} << true << "Unit 3: space/Pets.srl" << QStringList{"OLD.srl"}
        << QStringList{};
    // Qt reads a"b.srl as "a" and "b.srl", and would open b.srl.
    QTest::newRow("open of a name with a double quote, b.srl there, says it is not found")
        << false << QStringList{"a\"b.srl", QString()} << false << "OLD.srl" << QStringList{"OLD.srl", "a\"b.srl"}
        << QStringList{"a\"b.srl\rFile not found.\rCheck the file name."};
    QTest::newRow("open of a name typed without its extension")
        << false << QStringList{"b"} << true << "b.srl" << QStringList{"OLD.srl"} << QStringList{};
    QTest::newRow("open of a missing file says so and asks again")
        << false << QStringList{"DOG", "b.srl"} << true << "b.srl" << QStringList{"OLD.srl", "DOG.srl"}
        << QStringList{"DOG.srl\rFile not found.\rCheck the file name."};
    QTest::newRow("save of a name with blanks and an apostrophe")
        << true << QStringList{"Ann's space words"} << true << "Ann's space words.srl" << QStringList{"OLD.srl"}
        << QStringList{};
    QTest::newRow("Escape cancels") << true << QStringList{QString()} << false << "OLD.srl" << QStringList{"OLD.srl"}
                                    << QStringList{};
}

void TestFileDialog::typedNameIsCheckedAsTyped() {
    QFETCH(bool, save);
    QFETCH(QStringList, typed);
    QFETCH(bool, accepted);
    QFETCH(QString, fileName);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, messages);
    Harness h;
    h.writeFile(QStringLiteral("b.srl"), "1\r\n\"BEE\"\r\n");
    QVERIFY(QDir(h.folder()).mkdir(QStringLiteral("lists")));
    QVERIFY(QDir(h.folder()).mkdir(QStringLiteral("Unit 3: space")));
    const QStringList before = everythingIn(h.folder());
    plat::FileDialog dialog;
    dialog.Filter = QStringLiteral("Word Lists (*.srl)|*.srl");
    dialog.DefaultExt = QStringLiteral("srl");
    dialog.DialogTitle = save ? QStringLiteral("Save Word List") : QStringLiteral("Open Word List");
    dialog.Flags = save ? plat::fd::OverwritePrompt | plat::fd::PathMustExist : plat::fd::FileMustExist | plat::fd::PathMustExist;
    dialog.FileName = h.file(QStringLiteral("OLD.srl"));
    h.typeIntoRealFileDialogs(typed);
    QCOMPARE(save ? dialog.ShowSave() : dialog.ShowOpen(), accepted);
    QCOMPARE(dialog.FileName, h.file(fileName));
    QCOMPARE(h.realFileDialogNames, shown);
    QCOMPARE(h.qtMessageBoxes, QStringList());
    QCOMPARE(h.messages.size(), messages.size());
    for (int i = 0; i < messages.size(); ++i) {
        QVERIFY2(h.messages[i].text.contains(messages[i]), qPrintable(h.messages[i].text));
        QCOMPARE(h.messages[i].title, dialog.DialogTitle);
    }
    // The dialog only names a file: nothing is written or made.
    QCOMPARE(everythingIn(h.folder()), before);
}

QTEST_MAIN(TestFileDialog)
#include "tst_filedialog.moc"
