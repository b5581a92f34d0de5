// The settings file: what is read, what lands on disk, and a broken file at start-up.

#include "FileSizeLimit.h"
#include "Files.h"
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
    void everyNumberAtAndPastItsLimits_data();
    void everyNumberAtAndPastItsLimits();
    void nameNoNameBoxHoldsFallsBack_data();
    void nameNoNameBoxHoldsFallsBack();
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
    QTest::newRow("a number past a 16-bit Integer")
        << QByteArray("1,6\r\n0,1,9\r\n2\r\n\"a\",\"b\",\"c\",\"d\"\r\n2,10\r\n2\r\n\"a\",1,5,1\r\n\"b\",1,5,1\r\n"
                      "\"c\",1,5,1\r\n\"d\",1,5,1\r\n1,0,1,0\r\n0\r\n3\r\n2\r\n1,1,1,0,1,0\r\n0,0,0,0\r\n3,0\r\n32768\r\n")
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

// A name no name box could hold, with control characters in it or longer than a box holds, is
// read as the new file's name, and that is what the file holds once written again.
void TestSettings::nameNoNameBoxHoldsFallsBack_data() {
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QByteArray>("replacement");
    QTest::newRow("NUL, BEL and ESC in a Math Race name")
        << QByteArray("\"Player 1\",1,5,1") << QByteArray("\"A\0B\x07" "C\x1b\",1,5,1", 14);
    QTest::newRow("a record separator in a Space Race name") << QByteArray("\"Player 3\",\"Player 4\"")
                                                             << QByteArray("\"Zo\x1eZo\",\"Player 4\"");
    QTest::newRow("a Math Race name a letter longer than a box holds")
        << QByteArray("\"Player 1\",1,5,1") << "\"" + QByteArray(plat::LongestBoxText + 1, 'W') + "\",1,5,1";
    QTest::newRow("a Space Race name a letter longer than a box holds")
        << QByteArray("\"Player 3\",\"Player 4\"") << "\"" + QByteArray(plat::LongestBoxText + 1, 'W') + "\",\"Player 4\"";
}

void TestSettings::nameNoNameBoxHoldsFallsBack() {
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

// Every number of the settings file, at the ends of its range and one past each: a value in
// range is read as it stands and written back as the same bytes; one past is read as the new
// file's value, which is what the file then holds, and nothing else changes.
namespace {
struct NumberField {
    const char* name;
    int* value;
    int low;
    int high;
    int fresh;  // the new file's value
};

// The numbers in the order of the file; each is one field of it, names counted.
QList<std::pair<int, NumberField>> numberFields() {
    QList<std::pair<int, NumberField>> fields;
    int at = 0;
    const auto number = [&](const char* name, int* value, int low, int high, int fresh) {
        fields.append({at++, NumberField{name, value, low, high, fresh}});
    };
    number("Ball_Source", &Ball_Source, 0, 1, 1);
    number("Ball_Grade", &Ball_Grade, 0, 6, 6);
    number("HMath_Type", &HMath_Type, 0, 1, 0);
    number("HMath_Size", &HMath_Size, 0, 1, 1);
    number("HMath_Factor", &HMath_Factor, -1, 12, 9);
    number("SRace_Players", &SRace_Players, 1, 4, 2);
    at += 4;  // the Space Race names
    number("SRace_Game", &SRace_Game, 1, 2, 2);
    number("SRace_Speed", &SRace_Speed, 0, 20, 10);
    number("MRace_Players", &MRace_Players, 1, 4, 2);
    static const char* const typeNames[5] = {"", "MRace_Type(1)", "MRace_Type(2)", "MRace_Type(3)", "MRace_Type(4)"};
    static const char* const maxNames[5] = {"", "MRace_Max(1)", "MRace_Max(2)", "MRace_Max(3)", "MRace_Max(4)"};
    static const char* const clockNames[5] = {"", "MRace_Clock(1)", "MRace_Clock(2)", "MRace_Clock(3)", "MRace_Clock(4)"};
    for (int i = 1; i <= 4; ++i) {
        ++at;  // the name
        number(typeNames[i], &MRace_Type[i], 1, 5, 1);
        number(maxNames[i], &MRace_Max[i], 5, 500, 5);
        number(clockNames[i], &MRace_Clock[i], 1, 3, 1);
    }
    number("Geo_Answer_Type", &Geo_Answer_Type, 0, 1, 1);
    number("Geo_Capital_Way", &Geo_Capital_Way, 0, 1, 0);
    number("Geo_Find_Way", &Geo_Find_Way, 0, 1, 1);
    number("Geo_Flag_Way", &Geo_Flag_Way, 0, 1, 0);
    number("Pres_Answer_Type", &Pres_Answer_Type, 0, 1, 0);
    number("Candy_Level", &Candy_Level, 1, 4, 3);
    number("Thief_Level", &Thief_Level, 1, 5, 2);
    static const char* const rowNames[4] = {"Type_Rows(0)", "Type_Rows(1)", "Type_Rows(2)", "Type_Rows(3)"};
    const int rowFresh[4] = {1, 1, 1, 0};
    for (int i = 0; i < 4; ++i) number(rowNames[i], &Type_Rows[i], 0, 1, rowFresh[i]);
    number("Type_Shift", &Type_Shift, 0, 1, 1);
    number("Type_Sound", &Type_Sound, 0, 1, 0);
    number("World_Answer_Type", &World_Answer_Type, 0, 1, 0);
    number("World_Capital_Way", &World_Capital_Way, 0, 1, 0);
    number("World_Find_Way", &World_Find_Way, 0, 1, 0);
    number("World_Flag_Way", &World_Flag_Way, 0, 1, 0);
    number("Card_Game", &Card_Game, 1, 3, 3);
    number("Conc_Match_Type", &Conc_Match_Type, 0, 1, 0);
    number("Graph_Type", &Graph_Type, 0, 2, 0);
    return fields;
}

// The file with one field, counted from 0 in the order of the file, given another text; empty
// when the file has no such field.
QByteArray withField(const QByteArray& file, int field, const QByteArray& text) {
    QList<QByteArray> lines = file.split('\n');
    int at = 0;
    for (QByteArray& line : lines) {
        if (line.isEmpty()) continue;
        const bool ended = line.endsWith('\r');
        QList<QByteArray> parts = (ended ? line.chopped(1) : line).split(',');
        if (field < at + parts.size()) {
            parts[field - at] = text;
            line = parts.join(',') + (ended ? "\r" : "");
            return lines.join('\n');
        }
        at += static_cast<int>(parts.size());
    }
    return {};
}
}  // namespace

void TestSettings::everyNumberAtAndPastItsLimits_data() {
    QTest::addColumn<int>("field");
    QTest::addColumn<int>("written");
    QTest::addColumn<int>("read");
    for (const auto& [field, number] : numberFields()) {
        QTest::addRow("%s %d", number.name, number.low - 1) << field << number.low - 1 << number.fresh;
        QTest::addRow("%s %d", number.name, number.low) << field << number.low << number.low;
        QTest::addRow("%s %d", number.name, number.high) << field << number.high << number.high;
        QTest::addRow("%s %d", number.name, number.high + 1) << field << number.high + 1 << number.fresh;
    }
}

void TestSettings::everyNumberAtAndPastItsLimits() {
    QFETCH(int, field);
    QFETCH(int, written);
    QFETCH(int, read);
    Harness h;
    const QByteArray fresh = h.readFile(QStringLiteral("lumb52.ini"));
    const QByteArray changed = withField(fresh, field, QByteArray::number(written));
    QVERIFY(!changed.isEmpty());
    h.writeFile(QStringLiteral("lumb52.ini"), changed);
    Default_Settings();
    Read_Settings(h.file(QStringLiteral("lumb52.ini")));
    int* value = nullptr;
    for (const auto& [at, number] : numberFields())
        if (at == field) value = number.value;
    QVERIFY(value);
    QCOMPARE(*value, read);
    Write_Settings(h.file(QStringLiteral("again.ini")));
    QCOMPARE(h.readFile(QStringLiteral("again.ini")), read == written ? changed : fresh);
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
