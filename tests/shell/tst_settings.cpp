// The settings file: what is read, what lands on disk, and a broken file at start-up.

#include "FileSizeLimit.h"
#include "Harness.h"
#include "MsgBox.h"
#include "RuntimeError.h"
#include "Settings.h"
#include "frmMenu.h"

#include <QDir>
#include <QPointer>
#include <QFileInfo>
#include <QTest>

class TestSettings : public QObject {
    Q_OBJECT

private slots:
    void newFileReadsTheDefaults();
    void everyTestStartsFromTheDefaults();
    void roundTripKeepsEveryValue();
    void fieldsSpreadOverLinesDifferentlyReadTheSame();
    void brokenFileStopsTheStart_data();
    void brokenFileStopsTheStart();
    void valuesOutOfRangeFallBack_data();
    void valuesOutOfRangeFallBack();
    void nameHoldingAControlCharacterFallsBack_data();
    void nameHoldingAControlCharacterFallsBack();
    void doubleQuoteInANameCannotCorruptTheFile();
    void failedWriteKeepsTheOldFileAndSaysSo();
    void fullDiskKeepsTheOldFileAndSaysSo();
    void exitWritesTheChoicesOfThisRun();
};

void TestSettings::newFileReadsTheDefaults() {
    Harness h;
    Read_Settings(h.file(QStringLiteral("lumb52.ini")));
    QCOMPARE(Ball_Grade, 6);
    QCOMPARE(HMath_Factor, 9);
    QCOMPARE(SRace_Name[4], QStringLiteral("Player 4"));
    QCOMPARE(MRace_Players, 2);
    QCOMPARE(MRace_Max[3], 5);
    QCOMPARE(Card_Game, 3);
    QCOMPARE(Thief_Level, 2);
    QCOMPARE(Type_Rows[3], 0);
    // Writing what was read gives back the same bytes.
    const QByteArray original = h.readFile(QStringLiteral("lumb52.ini"));
    Write_Settings(h.file(QStringLiteral("lumb52.ini")));
    QCOMPARE(h.readFile(QStringLiteral("lumb52.ini")), original);
}

void TestSettings::everyTestStartsFromTheDefaults() {
    {
        Harness earlier;
        Thief_Level = 5;
        MRace_Name[1] = QStringLiteral("Ann");
        Type_Rows[3] = 1;
        Graph_Type = 2;
    }
    Harness h;
    // The shared settings are the default file's, value for value.
    Write_Settings(h.file(QStringLiteral("now.ini")));
    QCOMPARE(h.readFile(QStringLiteral("now.ini")), h.readFile(QStringLiteral("lumb52.ini")));
}

void TestSettings::roundTripKeepsEveryValue() {
    Harness h;
    Default_Settings();
    HMath_Factor = -1;
    MRace_Name[1] = QString();
    MRace_Name[2] = QStringLiteral("Ann, Ben");
    SRace_Name[3] = QStringLiteral("Zoë");
    MRace_Type[4] = 5;
    MRace_Max[2] = 500;
    Conc_Match_Type = 1;
    Graph_Type = 2;
    Write_Settings(h.file(QStringLiteral("lumb52.ini")));

    const QByteArray bytes = h.readFile(QStringLiteral("lumb52.ini"));
    QVERIFY(bytes.startsWith("1,6\r\n0,1,-1\r\n2\r\n"));
    QVERIFY(bytes.contains("\r\n\"\",1,5,1\r\n\"Ann, Ben\",1,500,1\r\n"));
    QVERIFY(bytes.contains("\"Zo\xeb\""));  // one byte in the Windows code page
    QCOMPARE(bytes.count("\r\n"), 18);

    Default_Settings();
    Read_Settings(h.file(QStringLiteral("lumb52.ini")));
    QCOMPARE(HMath_Factor, -1);
    QCOMPARE(MRace_Name[1], QString());
    QCOMPARE(MRace_Name[2], QStringLiteral("Ann, Ben"));
    QCOMPARE(SRace_Name[3], QStringLiteral("Zoë"));
    QCOMPARE(MRace_Type[4], 5);
    QCOMPARE(MRace_Max[2], 500);
    QCOMPARE(Conc_Match_Type, 1);
    QCOMPARE(Graph_Type, 2);
}

void TestSettings::fieldsSpreadOverLinesDifferentlyReadTheSame() {
    Harness h;
    QByteArray bytes = h.readFile(QStringLiteral("lumb52.ini"));
    bytes.replace("\r\n", ",");
    bytes.replace("2,10,2,", "2\n10\r\n2\r\n");
    h.writeFile(QStringLiteral("lumb52.ini"), bytes);
    Default_Settings();
    Card_Game = 0;
    Read_Settings(h.file(QStringLiteral("lumb52.ini")));
    QCOMPARE(SRace_Speed, 10);
    QCOMPARE(MRace_Name[4], QStringLiteral("Player 4"));
    QCOMPARE(Card_Game, 3);
    QCOMPARE(Graph_Type, 0);
}

void TestSettings::brokenFileStopsTheStart_data() {
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<bool>("present");
    QTest::newRow("missing") << QByteArray() << false;
    QTest::newRow("empty") << QByteArray() << true;
    QTest::newRow("stops after line 10")
        << QByteArray("1,6\r\n0,1,9\r\n2\r\n\"a\",\"b\",\"c\",\"d\"\r\n2,10\r\n2\r\n\"a\",1,5,1\r\n\"b\",1,5,1\r\n"
                      "\"c\",1,5,1\r\n\"d\",1,5,1\r\n")
        << true;
    QTest::newRow("a word where a number belongs") << QByteArray("1,six\r\n") << true;
    QTest::newRow("an empty field where a number belongs")
        << QByteArray("1,6\r\n0,1,9\r\n2\r\n\"a\",\"b\",\"c\",\"d\"\r\n2,10\r\n2\r\n\"a\",1,5,1\r\n\"b\",1,5,1\r\n"
                      "\"c\",1,5,1\r\n\"d\",1,5,1\r\n1,0,1,0\r\n0\r\n3\r\n2\r\n1,1,1,0,1,0\r\n0,0,0,0\r\n,0\r\n0\r\n")
        << true;
}

void TestSettings::brokenFileStopsTheStart() {
    QFETCH(QByteArray, contents);
    QFETCH(bool, present);
    Harness h;
    QFile::remove(h.file(QStringLiteral("lumb52.ini")));
    if (present) h.writeFile(QStringLiteral("lumb52.ini"), contents);

    QVERIFY(h.startProgram() == nullptr);
    QCOMPARE(h.messages.size(), 1);
    QCOMPARE(h.messages[0].text, QStringLiteral("File missing/incomplete - Reinstall program"));
    QCOMPARE(h.messages[0].flags, plat::mb::Critical);
    QCOMPARE(h.messages[0].title, QStringLiteral("Lumbrel Learning"));
    QVERIFY(plat::App::ended());
    for (plat::Form* form : plat::Forms::loadedWindows()) QVERIFY(!form->Visible());
    // The file is left as it was.
    QCOMPARE(QFile::exists(h.file(QStringLiteral("lumb52.ini"))), present);
    if (present) QCOMPARE(h.readFile(QStringLiteral("lumb52.ini")), contents);
}

void TestSettings::valuesOutOfRangeFallBack_data() {
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QByteArray>("replacement");
    QTest::newRow("card game 7") << QByteArray("\r\n3,0\r\n") << QByteArray("\r\n7,0\r\n");
    QTest::newRow("match type 5") << QByteArray("\r\n3,0\r\n") << QByteArray("\r\n3,5\r\n");
    QTest::newRow("players 9") << QByteArray("\r\n2\r\n\"Player 1\",") << QByteArray("\r\n9\r\n\"Player 1\",");
    QTest::newRow("biggest number 9999") << QByteArray("\"Player 1\",1,5,1") << QByteArray("\"Player 1\",1,9999,1");
}

void TestSettings::valuesOutOfRangeFallBack() {
    QFETCH(QByteArray, line);
    QFETCH(QByteArray, replacement);
    Harness h;
    QByteArray bytes = h.readFile(QStringLiteral("lumb52.ini"));
    QVERIFY(bytes.contains(line));
    bytes.replace(line, replacement);
    h.writeFile(QStringLiteral("lumb52.ini"), bytes);
    Read_Settings(h.file(QStringLiteral("lumb52.ini")));
    QCOMPARE(Card_Game, 3);
    QCOMPARE(Conc_Match_Type, 0);
    QCOMPARE(MRace_Players, 2);
    QCOMPARE(MRace_Max[1], 5);
}

// A name no name box could hold, with control characters in it, is read as the new file's
// name, and that is what the file holds once written again.
void TestSettings::nameHoldingAControlCharacterFallsBack_data() {
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QByteArray>("replacement");
    QTest::newRow("NUL, BEL and ESC in a Math Race name")
        << QByteArray("\"Player 1\",1,5,1") << QByteArray("\"A\0B\x07" "C\x1b\",1,5,1", 14);
    QTest::newRow("a record separator in a Space Race name") << QByteArray("\"Player 3\",\"Player 4\"")
                                                             << QByteArray("\"Zo\x1eZo\",\"Player 4\"");
}

void TestSettings::nameHoldingAControlCharacterFallsBack() {
    QFETCH(QByteArray, line);
    QFETCH(QByteArray, replacement);
    Harness h;
    const QByteArray original = h.readFile(QStringLiteral("lumb52.ini"));
    QByteArray bytes = original;
    QVERIFY(bytes.contains(line));
    bytes.replace(line, replacement);
    h.writeFile(QStringLiteral("lumb52.ini"), bytes);
    Read_Settings(h.file(QStringLiteral("lumb52.ini")));
    QCOMPARE(MRace_Name[1], QStringLiteral("Player 1"));
    QCOMPARE(SRace_Name[3], QStringLiteral("Player 3"));
    QCOMPARE(MRace_Type[1], 1);
    Write_Settings(h.file(QStringLiteral("lumb52.ini")));
    QCOMPARE(h.readFile(QStringLiteral("lumb52.ini")), original);
}

void TestSettings::doubleQuoteInANameCannotCorruptTheFile() {
    Harness h;
    Default_Settings();
    MRace_Name[1] = QStringLiteral("The \"Rocket\"");
    Write_Settings(h.file(QStringLiteral("lumb52.ini")));
    Read_Settings(h.file(QStringLiteral("lumb52.ini")));
    QCOMPARE(MRace_Name[1], QStringLiteral("The 'Rocket'"));
    QCOMPARE(MRace_Type[1], 1);
    QCOMPARE(Graph_Type, 0);
}

void TestSettings::failedWriteKeepsTheOldFileAndSaysSo() {
    Harness h;
    frmMenu* menu = h.startProgram();
    QVERIFY(menu);
    // Something that is not a file stands where the settings file must be written.
    QFile::remove(h.file(QStringLiteral("lumb52.ini")));
    QVERIFY(QDir(h.folder()).mkdir(QStringLiteral("lumb52.ini")));
    Harness::click(menu->cmdExit);
    QCOMPARE(h.messages.size(), 1);
    QVERIFY(h.messages[0].text.startsWith(QStringLiteral("Your choices could not be saved:\r")));
    QCOMPARE(h.messages[0].flags, plat::mb::Exclamation);
    QVERIFY(plat::App::ended());
    QVERIFY(QFileInfo(h.file(QStringLiteral("lumb52.ini"))).isDir());
    QCOMPARE(QDir(h.folder()).entryList({QStringLiteral("*.tmp"), QStringLiteral("lumb52.ini.*")}, QDir::Files).size(), 0);
}

void TestSettings::fullDiskKeepsTheOldFileAndSaysSo() {
    Harness h;
    frmMenu* menu = h.startProgram();
    QVERIFY(menu);
    const QByteArray before = h.readFile(QStringLiteral("lumb52.ini"));
    QVERIFY(before.size() > 100);
    Thief_Level = 5;  // a change, so the file would be new
    {
        // The disk fills up part way through the settings.
        FileSizeLimit full(100);
        QVERIFY(full.active());
        Harness::click(menu->cmdExit);
    }
    QCOMPARE(h.messages.size(), 1);
    QVERIFY(h.messages[0].text.startsWith(QStringLiteral("Your choices could not be saved:\r")));
    QVERIFY(h.messages[0].text.contains(QStringLiteral("lumb52.ini")));
    QCOMPARE(h.messages[0].flags, plat::mb::Exclamation);
    QVERIFY(plat::App::ended());
    QCOMPARE(h.readFile(QStringLiteral("lumb52.ini")), before);
    QCOMPARE(QDir(h.folder()).entryList({QStringLiteral("*.tmp"), QStringLiteral("lumb52.ini*")}, QDir::Files),
             QStringList{QStringLiteral("lumb52.ini")});
}

void TestSettings::exitWritesTheChoicesOfThisRun() {
    Harness h;
    frmMenu* menu = h.startProgram();
    QVERIFY(menu);
    QPointer<frmMenu> shown(menu);
    Thief_Level = 5;
    Card_Game = 1;
    Harness::click(menu->cmdExit);
    QVERIFY(plat::App::ended());
    QVERIFY(!shown || !shown->Visible());
    const QByteArray bytes = h.readFile(QStringLiteral("lumb52.ini"));
    QVERIFY(bytes.contains("\r\n3\r\n5\r\n1,1,1,0,1,0\r\n0,0,0,0\r\n1,0\r\n0\r\n"));
}

QTEST_MAIN(TestSettings)
#include "tst_settings.moc"
