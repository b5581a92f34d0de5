// The geography quizzes without their windows: reading usgeo.dat (the real file and broken
// ones), centres rounded half to even, the lookup picture of a map, the ordinal clue,
// the four choices under scripted draws, what a wrong try leads to in each mode, and the
// first questions of each mode for a fixed seed.

#include "GeoQuiz.h"
#include "Rnd.h"
#include "Routines.h"
#include "RuntimeError.h"

#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>

// Declaring GeoStep as a metatype lets wrongTries_data hold a QList<GeoStep> column and lets
// QCOMPARE print the steps it compares.
Q_DECLARE_METATYPE(GeoStep)

namespace {

// The path is built from LUMBREL_SOURCE_DIR when the test is compiled, so the file is read from
// the source tree's content folder.
QString contentFile() { return QStringLiteral(LUMBREL_SOURCE_DIR "/content/usgeo.dat"); }

const GeoFile& realData() {
    // The function-local static loads the real file on the first call only, and realFile, names
    // and goldenQuestions all share that one load; a load that throws leaves it to be tried again
    // on the next call.
    static const GeoFile data = loadGeoFile(contentFile(), UsGeoLayout());
    return data;
}

// One record in the file's layout: lines of 6, 4, 3 and 2 quoted values.
QByteArray recordLines(const QStringList& f) {
    QByteArray out;
    int at = 0;
    // Each record takes 6 + 4 + 3 + 2 = 15 values, the count that the "one record short" message
    // names.
    for (int n : {6, 4, 3, 2}) {
        QStringList values;
        // f.value(i) gives an empty string past the end of the list, so a short list still writes
        // all of its quoted values; an emptied field is written as "".
        for (int i = at; i < at + n; ++i) values << QLatin1Char('"') + f.value(i) + QLatin1Char('"');
        // Each line ends in "\r\n". toLatin1 keeps the control bytes that the broken rows put in a
        // field.
        out += values.join(QLatin1Char(',')).toLatin1() + "\r\n";
        at += n;
    }
    return out;
}

// Value 10 is the order of admission (n), and values 14 and 15 are the map centre (100n, 50n).
// Record 7 therefore has 350 as its second centre value, as its row's message shows, and record 4
// has 400 as its first.
QStringList madeUpRecord(int n) {
    return {QStringLiteral("S%1").arg(n), QStringLiteral("State%1").arg(n), QStringLiteral("Capital%1").arg(n),
            QStringLiteral("W1"), QStringLiteral("W2"), QStringLiteral("W3"), QStringLiteral("Region"),
            QStringLiteral("Jan. 1, 1900"), QStringLiteral("Nick"), QString::number(n), QStringLiteral("F1"),
            QStringLiteral("F2"), QStringLiteral("F3"), QString::number(100 * n), QString::number(50 * n)};
}

QString names(const GeoQuiz& q) {
    QStringList list;
    // Choice_Num is read from index 1 to 4, and value 2 of a record is its name.
    for (int k = 1; k <= 4; ++k) list << realData().field(q.Choice_Num[k], 2);
    return list.join(QStringLiteral(" / "));
}

}  // namespace

// QtTest runs these slots in the order they are declared, and it feeds each slot from the rows of
// the _data slot with the same name.
class TestGeoQuiz : public QObject {
    Q_OBJECT
private slots:
    void realFile();
    void brokenFiles_data();
    void brokenFiles();
    void centres_data();
    void centres();
    void lookupPictures_data();
    void lookupPictures();
    void ordinal_data();
    void ordinal();
    void pickPlacesUnderScriptedDraws();
    void pickCapitals();
    void wrongTries_data();
    void wrongTries();
    void triesStopCounting();
    void seriesAsksEveryStateOnce();
    void goldenQuestions();
};

void TestGeoQuiz::realFile() {
    const GeoFile& d = realData();
    QCOMPARE(d.Count, 50);
    QCOMPARE(d.field(1, 2), QStringLiteral("Alabama"));
    QCOMPARE(d.field(2, 2), QStringLiteral("Alaska"));
    QCOMPARE(d.field(11, 2), QStringLiteral("Hawaii"));
    QCOMPARE(d.field(1, 8), QStringLiteral("Dec. 14, 1819"));
    // Map_X and Map_Y are indexed from 1 by record, like field().
    QCOMPARE(d.Map_X[1], 4675);
    QCOMPARE(d.Map_Y[1], 3103);
}

void TestGeoQuiz::brokenFiles_data() {
    QTest::addColumn<int>("records");
    QTest::addColumn<int>("brokenRecord");
    QTest::addColumn<int>("brokenField");  // 0: none
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("message");  // empty: the file loads
    // A records count of -1 writes no file at all, so the load fails on a missing usgeo.dat.
    QTest::newRow("missing") << -1 << 0 << 0 << QString() << QStringLiteral("usgeo.dat");
    // With 49 records, the load reaches record 50 and finds none of its 15 values.
    QTest::newRow("one record short") << 49 << 0 << 0 << QString()
                                      << QStringLiteral("usgeo.dat, record 50: the file ends after 0 of its 15 values.");
    QTest::newRow("40000 as a centre") << 50 << 7 << 14 << QStringLiteral("40000")
                                       << QStringLiteral("usgeo.dat, record 7: the map centre \"40000\", \"350\" lies outside the map's range.");
    QTest::newRow("-5 as a centre") << 50 << 8 << 15 << QStringLiteral("-5")
                                    << QStringLiteral("usgeo.dat, record 8: the map centre \"");
    QTest::newRow("6616 right of the map") << 50 << 9 << 14 << QStringLiteral("6616")
                                           << QStringLiteral("usgeo.dat, record 9: the map centre \"6616\"");
    // Record 2 loads with a centre of -3000, while record 8 fails with -5, so the range check
    // depends on the record.
    QTest::newRow("Alaska off the map") << 50 << 2 << 14 << QStringLiteral("-3000") << QString();
    QTest::newRow("Hawaii beyond 16 bits") << 50 << 11 << 15 << QStringLiteral("40000")
                                           << QStringLiteral("usgeo.dat, record 11: the map centre");
    QTest::newRow("empty name") << 50 << 3 << 2 << QString() << QStringLiteral("usgeo.dat, record 3: the name is empty.");
    // A capital made of a single space counts as empty, like a name with no text in it.
    QTest::newRow("empty capital") << 50 << 50 << 3 << QStringLiteral(" ") << QStringLiteral("usgeo.dat, record 50: the capital is empty.");
    QTest::newRow("empty abbreviation") << 50 << 1 << 1 << QString() << QStringLiteral("usgeo.dat, record 1: the abbreviation is empty.");
    QTest::newRow("a word as a centre") << 50 << 4 << 15 << QStringLiteral("north")
                                        << QStringLiteral("usgeo.dat, record 4: the map centre \"400\", \"north\" is not a number.");
    QTest::newRow("control bytes as a centre") << 50 << 5 << 14 << QStringLiteral("\x01\x02xxx")
                                               << QStringLiteral("holds a control character (file usgeo.dat)");
    QTest::newRow("an empty centre") << 50 << 6 << 14 << QString()
                                     << QStringLiteral("usgeo.dat, record 6: the map centre \"\", \"300\" is not a number.");
    // The message shows the escape byte as '?'.
    QTest::newRow("a control byte in a fact") << 50 << 9 << 11 << QStringLiteral("Big\x1bSky")
                                              << QStringLiteral("Invalid data: \"Big?Sky\" holds a control character");
    QTest::newRow("a word as the order of admission") << 50 << 12 << 10 << QStringLiteral("first")
        << QStringLiteral("usgeo.dat, record 12: the order of admission \"first\" is not a whole number from 1 to 50.");
    QTest::newRow("51 as the order of admission") << 50 << 13 << 10 << QStringLiteral("51")
        << QStringLiteral("usgeo.dat, record 13: the order of admission \"51\" is not a whole number from 1 to 50.");
    // With 52 records, the load stops after 50 and ignores the rest.
    QTest::newRow("extra records are not read") << 52 << 0 << 0 << QString() << QString();
}

void TestGeoQuiz::brokenFiles() {
    QFETCH(int, records);
    QFETCH(int, brokenRecord);
    QFETCH(int, brokenField);
    QFETCH(QString, value);
    QFETCH(QString, message);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("usgeo.dat"));
    if (records >= 0) {
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly));
        for (int i = 1; i <= records; ++i) {
            QStringList f = madeUpRecord(i);
            // Rows that break nothing give 0 as the record, which no i from 1 ever matches, so
            // f[-1] is never reached.
            if (i == brokenRecord) f[brokenField - 1] = value;
            out.write(recordLines(f));
        }
    }
    // A row either loads (its message must be empty), and then record 50 must have been read, or
    // it throws. Because the thrown description is matched with contains, a row can give only the
    // start or the end of the message.
    try {
        const GeoFile d = loadGeoFile(path, UsGeoLayout());
        QVERIFY2(message.isEmpty(), "the file loaded");
        QCOMPARE(d.Count, 50);
        QCOMPARE(d.field(50, 2), QStringLiteral("State50"));
    } catch (const plat::RuntimeError& e) {
        QVERIFY2(!message.isEmpty(), qPrintable(e.description()));
        QVERIFY2(e.description().contains(message), qPrintable(e.description()));
    }
}

void TestGeoQuiz::centres_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("fits");
    QTest::addColumn<int>("value");
    // The centres are rounded half to even: 234.5 becomes 234 and 235.5 becomes 236.
    QTest::newRow("234.5 to even below") << "234.5" << true << 234;
    QTest::newRow("235.5 to even above") << "235.5" << true << 236;
    QTest::newRow("234.6") << "234.6" << true << 235;
    QTest::newRow("negative") << "-3000" << true << -3000;
    // Leading blanks and trailing text are accepted, as long as the text starts with a number.
    QTest::newRow("number then text") << " 12 units" << true << 12;
    QTest::newRow("a word") << "north" << false << 0;
    QTest::newRow("empty") << "" << false << 0;
    QTest::newRow("largest") << "32767.4" << true << 32767;
    QTest::newRow("smallest") << "-32768" << true << -32768;
    // 32767.5 rounds to 32768, one past the 16-bit range that 32767.4 and -32768 still fit.
    QTest::newRow("over") << "32767.5" << false << 0;
    QTest::newRow("40000") << "40000" << false << 0;
    QTest::newRow("under") << "-32769" << false << 0;
}

void TestGeoQuiz::centres() {
    QFETCH(QString, text);
    QFETCH(bool, fits);
    int value = 0;
    // Map_Centre reports whether the text fits and writes the rounded value through the pointer.
    // The value is checked only when it fits.
    QCOMPARE(Map_Centre(text, &value), fits);
    if (fits) QTEST(value, "value");
}

// A lookup picture for a map of 60 x 45 units (4 x 3 pixels): topLeft in the top left pixel,
// record 1 in the bottom right one, the open sea elsewhere; or one broken as a row says.
void TestGeoQuiz::lookupPictures_data() {
    QTest::addColumn<QSize>("pixels");
    QTest::addColumn<int>("topLeft");
    QTest::addColumn<bool>("written");
    QTest::addColumn<QString>("problem");  // empty: read
    QTest::newRow("right") << QSize(4, 3) << 2 << true << "";
    // GeoOtherLand is accepted although it is above the record count of 3.
    QTest::newRow("land of no place") << QSize(4, 3) << GeoOtherLand << true << "";
    QTest::newRow("missing") << QSize(4, 3) << 2 << false << "File not found: places.png";
    QTest::newRow("a pixel too wide") << QSize(5, 3) << 2 << true << "places.png: 5 by 3 pixels, not 4 by 3.";
    QTest::newRow("a record above the last") << QSize(4, 3) << 4 << true << "places.png: pixel 0, 0 names record 4 of 3.";
    // The message shows GeoOtherLand - 1 as record 254.
    QTest::newRow("the value below other land")
        << QSize(4, 3) << GeoOtherLand - 1 << true << "places.png: pixel 0, 0 names record 254 of 3.";
}

void TestGeoQuiz::lookupPictures() {
    QFETCH(QSize, pixels);
    QFETCH(int, topLeft);
    QFETCH(bool, written);
    QFETCH(QString, problem);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("places.png"));
    // Grayscale8 keeps one byte per pixel, so each byte written below is the record number that
    // the lookup reads back.
    QImage picture(pixels, QImage::Format_Grayscale8);
    picture.fill(0);
    picture.scanLine(0)[0] = uchar(topLeft);
    picture.scanLine(2)[3] = 1;
    if (written) QVERIFY(picture.save(path));
    try {
        // 60 by 45 units over 4 by 3 pixels gives 15 units to a pixel; the 3 is the number of
        // records a pixel may name.
        const GeoLookup places = loadGeoLookup(path, 60, 45, 3);
        QVERIFY(problem.isEmpty());
        QCOMPARE(places.Place_At(0, 0), topLeft);
        // 14.9 divided by 15 still falls in pixel 0, while 15 in the next line starts pixel 1,
        // which is open sea.
        QCOMPARE(places.Place_At(14.9, 14.9), topLeft);
        QCOMPARE(places.Place_At(15, 0), 0);
        // (59, 44) falls in pixel (3, 2), where record 1 was written; 60 is past the last column,
        // and any point off the map reads as 0.
        QCOMPARE(places.Place_At(59, 44), 1);
        QCOMPARE(places.Place_At(60, 44), 0);   // off the map
        QCOMPARE(places.Place_At(-1, 0), 0);
    } catch (const plat::RuntimeError& error) {
        // Failures must match the whole description. A failing row that loads instead stops at the
        // isEmpty check above.
        QCOMPARE(error.description(), problem);
    }
}

void TestGeoQuiz::ordinal_data() {
    QTest::addColumn<QString>("order");
    QTest::addColumn<QString>("expected");
    QTest::newRow("1") << "1" << "1st State";
    QTest::newRow("2") << "2" << "2nd State";
    QTest::newRow("3") << "3" << "3rd State";
    QTest::newRow("4") << "4" << "4th State";
    QTest::newRow("11") << "11" << "11th State";
    QTest::newRow("12") << "12" << "12th State";
    QTest::newRow("13") << "13" << "13th State";
    QTest::newRow("21") << "21" << "21st State";
    QTest::newRow("22") << "22" << "22nd State";
    QTest::newRow("23") << "23" << "23rd State";
    QTest::newRow("43") << "43" << "43rd State";
    QTest::newRow("50") << "50" << "50th State";
    QTest::newRow("leading zero") << "07" << "7th State";
    QTest::newRow("0 leaves the text") << "0" << QString();
    QTest::newRow("51 leaves the text") << "51" << QString();
    QTest::newRow("a word leaves the text") << "first" << QString();
}

void TestGeoQuiz::ordinal() {
    QFETCH(QString, order);
    QFETCH(QString, expected);
    const QString text = State_Ordinal(order);
    // An order outside 1 to 50, or one that is not a number, must give a null QString, not just an
    // empty one.
    QCOMPARE(text.isNull(), expected.isNull());
    QCOMPARE(text, expected);
}

// Pick_Places keeps the shuffle when the asked state fell among the first four (49 draws);
// otherwise one more draw chooses the place it takes over.
void TestGeoQuiz::pickPlacesUnderScriptedDraws() {
    int kept = 0;
    int replaced = 0;
    for (int seed = 1; seed <= 300; ++seed) {
        // The asked state runs from 1 to 50 as the seed advances.
        const int asked = 1 + seed % 50;
        plat::RndReset(seed);
        // Index 0 is unused, so Shuffle_Numbers fills positions 1 to 50.
        QVector<int> order(51);
        Shuffle_Numbers(50, order);
        int expectedChoice = order.indexOf(asked);
        if (expectedChoice > 4) {
            // A state shuffled past the first four takes over one slot from 1 to 4: a draw of 0.6
            // gives 1 + floor(2.4) = 3. The state can't already be among the four, so no choice is
            // repeated.
            expectedChoice = 1 + static_cast<int>(std::floor(plat::Rnd() * 4));
            order[expectedChoice] = asked;
            ++replaced;
        } else {
            ++kept;
        }
        // This is the generator state after exactly the draws the expected path made. Comparing it
        // with the quiz's state checks that Pick_Places makes the same number of draws.
        const std::uint32_t after = plat::RndState();

        // Reseeding gives the quiz the same draws that the expected path just used.
        plat::RndReset(seed);
        GeoQuiz q;
        q.State_Num = asked;
        q.Pick_Places();
        QCOMPARE(q.Correct_Choice, expectedChoice);
        QCOMPARE(q.Choice_Num.mid(1, 4), order.mid(1, 4));
        QCOMPARE(plat::RndState(), after);
        const QSet<int> four{q.Choice_Num[1], q.Choice_Num[2], q.Choice_Num[3], q.Choice_Num[4]};
        QCOMPARE(four.size(), 4);
    }
    // With 300 seeds, both branches must occur at least once, so neither goes untested.
    QVERIFY(kept > 0 && replaced > 0);
}

void TestGeoQuiz::pickCapitals() {
    for (int seed = 1; seed <= 40; ++seed) {
        plat::RndReset(seed);
        GeoQuiz q;
        q.Pick_Capitals();
        // Capital_Order is a permutation of 1 to 4, in which 1 marks the right capital; it must
        // sit at Correct_Choice.
        QCOMPARE(q.Capital_Order[q.Correct_Choice], 1);
        const QSet<int> four{q.Capital_Order[1], q.Capital_Order[2], q.Capital_Order[3], q.Capital_Order[4]};
        QCOMPARE(four, (QSet<int>{1, 2, 3, 4}));
        const std::uint32_t after = plat::RndState();
        plat::RndReset(seed);
        // Pick_Capitals must use exactly three draws.
        for (int i = 0; i < 3; ++i) plat::Rnd();
        QCOMPARE(plat::RndState(), after);
    }
}

void TestGeoQuiz::wrongTries_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("way");
    QTest::addColumn<bool>("typed");
    QTest::addColumn<QList<GeoStep>>("steps");  // after wrong tries 1, 2, 3, ...
    using S = GeoStep;
    QTest::newRow("capitals 0, choices") << GeoCapitals << 0 << false << QList<S>{S::Nothing, S::Nothing, S::Nothing, S::Nothing};
    // In typed Capitals mode, the third wrong try reveals the answer; with choices, none of the
    // four does.
    QTest::newRow("capitals 0, typed") << GeoCapitals << 0 << true << QList<S>{S::Nothing, S::Nothing, S::Reveal};
    QTest::newRow("capitals 1, choices") << GeoCapitals << 1 << false << QList<S>{S::Show_Map, S::Nothing, S::Nothing, S::Nothing};
    QTest::newRow("capitals 1, typed") << GeoCapitals << 1 << true << QList<S>{S::Show_Map, S::Nothing, S::Reveal};
    // In Name mode, the first ten wrong tries each show a clue, and the eleventh reveals the
    // answer.
    QTest::newRow("name, choices")
        << GeoName << 0 << false
        << QList<S>{S::Show_Clue, S::Show_Clue, S::Show_Clue, S::Show_Clue, S::Show_Clue,
                    S::Show_Clue, S::Show_Clue, S::Show_Clue, S::Show_Clue, S::Show_Clue, S::Reveal};
    QTest::newRow("find 0, presses") << GeoFind << 0 << true << QList<S>{S::Show_Region, S::Nothing, S::Nothing, S::Nothing};
    QTest::newRow("find 1, choices") << GeoFind << 1 << false << QList<S>{S::Nothing, S::Nothing, S::Nothing, S::Nothing};
    QTest::newRow("find 1, typed") << GeoFind << 1 << true << QList<S>{S::Nothing, S::Nothing, S::Reveal};
    QTest::newRow("flags 0") << GeoFlags << 0 << false << QList<S>{S::Nothing, S::Nothing, S::Nothing, S::Nothing};
    QTest::newRow("flags 1, typed") << GeoFlags << 1 << true << QList<S>{S::Nothing, S::Nothing, S::Nothing, S::Nothing};
}

void TestGeoQuiz::wrongTries() {
    QFETCH(int, mode);
    QFETCH(int, way);
    QFETCH(bool, typed);
    QFETCH(QList<GeoStep>, steps);
    GeoQuiz q;
    // Clue_Count starts at 1 as a fresh question does, and each wrong try must raise it by one.
    q.Clue_Count = 1;
    for (int i = 0; i < steps.size(); ++i) {
        QCOMPARE(q.Wrong_Try(mode, way, typed), steps[i]);
        QCOMPARE(q.Clue_Count, i + 2);
    }
}

void TestGeoQuiz::triesStopCounting() {
    GeoQuiz q;
    q.Clue_Count = 1;
    // After 40000 tries, the count must stay at GeoMostTries instead of running on.
    for (int i = 0; i < 40000; ++i) QCOMPARE(q.Wrong_Try(GeoFlags, 0, false), GeoStep::Nothing);
    QCOMPARE(q.Clue_Count, GeoMostTries);
}

void TestGeoQuiz::seriesAsksEveryStateOnce() {
    plat::RndReset(11);
    GeoQuiz q;
    // Start_Series must come before Next_In_Series. Next_In_Series returns true once for each of
    // the 50 states, leaves Question_Count at 51 after the last, and keeps returning false
    // afterwards.
    q.Start_Series();
    QSet<int> asked;
    while (q.Next_In_Series()) asked << q.State_Num;
    QCOMPARE(asked.size(), 50);
    QCOMPARE(q.Question_Count, 51);
    QVERIFY(!q.Next_In_Series());
}

void TestGeoQuiz::goldenQuestions() {
    QFile fixture(QStringLiteral(LUMBREL_SOURCE_DIR "/tests/quizzes/fixtures/geo_golden.txt"));
    QVERIFY(fixture.open(QIODevice::ReadOnly | QIODevice::Text));
    // trimmed drops the fixture's final newline, so split gives no empty last line.
    const QStringList expected = QString::fromUtf8(fixture.readAll()).trimmed().split(QLatin1Char('\n'));
    const GeoFile& d = realData();
    QStringList lines;

    // Each section reseeds with 2026, so its lines do not depend on how many draws an earlier
    // section used.
    plat::RndReset(2026);
    GeoQuiz review;
    review.Draw_State();
    lines << QStringLiteral("Review States: %1").arg(d.field(review.State_Num, 2));

    plat::RndReset(2026);
    GeoQuiz capitals;
    capitals.Start_Series();
    lines << QStringLiteral("State Capitals");
    for (int i = 0; i < 3; ++i) {
        capitals.Next_In_Series();
        const int s = capitals.State_Num;
        capitals.Pick_Capitals();
        QStringList choices;
        // Adding 2 maps order 1 to value 3 of the record (the capital) and orders 2 to 4 to values
        // 4 to 6.
        for (int k = 1; k <= 4; ++k) choices << d.field(s, capitals.Capital_Order[k] + 2);
        lines << QStringLiteral("  %1: %2 (right %3)").arg(d.field(s, 2), choices.join(QStringLiteral(" / ")))
                     .arg(capitals.Correct_Choice);
    }
    // The fourth and fifth questions of the same series run the other way: the capital (value 3)
    // is shown and the state names are the choices.
    for (int i = 0; i < 2; ++i) {
        capitals.Next_In_Series();
        capitals.Pick_Places();
        lines << QStringLiteral("  %1: %2 (right %3)").arg(d.field(capitals.State_Num, 3), names(capitals))
                     .arg(capitals.Correct_Choice);
    }

    plat::RndReset(2026);
    GeoQuiz clueGame;
    lines << QStringLiteral("Name the State");
    for (int i = 0; i < 3; ++i) {
        clueGame.New_Clue_Question();
        QStringList order;
        // Clue_Order is listed from 1 to GeoClues.
        for (int k = 1; k <= GeoClues; ++k) order << QString::number(clueGame.Clue_Order[k]);
        lines << QStringLiteral("  %1: %2 (right %3), clues %4")
                     .arg(d.field(clueGame.State_Num, 2), names(clueGame))
                     .arg(clueGame.Correct_Choice)
                     .arg(order.join(QLatin1Char(' ')));
    }

    // Find and Flags take the same draws from the same seed, so each writes its own heading over
    // its three questions.
    for (const QString& mode : {QStringLiteral("Find the State"), QStringLiteral("State Flags")}) {
        plat::RndReset(2026);
        GeoQuiz series;
        series.Start_Series();
        lines << mode;
        for (int i = 0; i < 3; ++i) {
            series.Next_In_Series();
            series.Pick_Places();
            lines << QStringLiteral("  %1: %2 (right %3)").arg(d.field(series.State_Num, 2), names(series))
                         .arg(series.Correct_Choice);
        }
    }
    // On a mismatch, the whole actual output is printed, so it can be compared line by line with
    // the fixture.
    if (lines != expected) qWarning().noquote() << lines.join(QLatin1Char('\n'));
    QCOMPARE(lines, expected);
}

// This main builds no application object, as these tests open no windows.
QTEST_APPLESS_MAIN(TestGeoQuiz)
#include "tst_geoquiz.moc"
