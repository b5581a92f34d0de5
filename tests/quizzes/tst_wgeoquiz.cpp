// World Geography without its window: wgeo.dat (the real file and broken ones), the region
// names, the flag file names, the marker, the four country choices under counted draws, the
// wrong-try rules of eight clue items, and the first questions of each mode for a fixed seed.

#include "Rnd.h"
#include "Routines.h"
#include "RuntimeError.h"
#include "WGeoQuiz.h"

#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>


Q_DECLARE_METATYPE(GeoStep)

namespace {

const GeoFile& realData() {
    static const GeoFile data =
        loadGeoFile(QStringLiteral(LUMBREL_SOURCE_DIR "/content/wgeo.dat"), WorldGeoLayout());
    return data;
}

// One record in the file's layout: lines of 5, 5 and 2 quoted values.
QByteArray recordLines(const QStringList& f) {
    QByteArray out;
    int at = 0;
    for (int n : {5, 5, 2}) {
        QStringList values;
        for (int i = at; i < at + n; ++i) values << QLatin1Char('"') + f.value(i) + QLatin1Char('"');
        out += values.join(QLatin1Char(',')).toLatin1() + "\r\n";
        at += n;
    }
    return out;
}

QStringList madeUpRecord(int n) {
    return {QStringLiteral("Country%1").arg(n), QStringLiteral("Capital%1").arg(n), QStringLiteral("W1"),
            QStringLiteral("W2"), QStringLiteral("W3"), QString::number(1 + n % 13), QStringLiteral("F1"),
            QStringLiteral("F2"), QStringLiteral("F3"), QStringLiteral("Goods"), QString::number(90 * n),
            QString::number(40 * n)};
}

QString names(const GeoQuiz& q) {
    QStringList list;
    for (int k = 1; k <= 4; ++k) list << realData().field(q.Choice_Num[k], 1);
    return list.join(QStringLiteral(" / "));
}

}  // namespace

class TestWGeoQuiz : public QObject {
    Q_OBJECT
private slots:
    void realFile();
    void brokenFiles_data();
    void brokenFiles();
    void regions_data();
    void regions();
    void flagFiles();
    void marker();
    void pickCountriesDraws();
    void wrongTries_data();
    void wrongTries();
    void goldenQuestions();
};

void TestWGeoQuiz::realFile() {
    const GeoFile& d = realData();
    QCOMPARE(d.Count, 100);
    QCOMPARE(d.field(1, 1), QStringLiteral("Algeria"));
    QCOMPARE(d.field(1, 2), QStringLiteral("Algiers"));
    QCOMPARE(d.Map_X[1], 4817);
    QCOMPARE(d.Map_Y[1], 1893);
    QCOMPARE(d.field(3, 5), QStringLiteral("Asunci\u00f3n"));
    // Every centre lies on the map, and no two names share a Soundex code (a press is
    // judged by name).
    QSet<QString> codes;
    for (int i = 1; i <= 100; ++i) {
        QVERIFY2(d.Map_X[i] > 0 && d.Map_X[i] < 9495 && d.Map_Y[i] > 0 && d.Map_Y[i] < 4815,
                 qPrintable(d.field(i, 1)));
        QVERIFY(!World_Region(d.field(i, 6)).isEmpty());
        codes << Soundex_Code(d.field(i, 1));
    }
    QCOMPARE(codes.size(), 100);
}

void TestWGeoQuiz::brokenFiles_data() {
    QTest::addColumn<int>("records");
    QTest::addColumn<int>("brokenRecord");
    QTest::addColumn<int>("brokenItem");  // 0: none
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("message");  // empty: the file loads
    QTest::newRow("missing") << -1 << 0 << 0 << QString() << QStringLiteral("wgeo.dat");
    QTest::newRow("99 records") << 99 << 0 << 0 << QString()
                                << QStringLiteral("wgeo.dat, record 100: the file ends after 0 of its 12 values.");
    QTest::newRow("32700 as a centre") << 100 << 8 << 11 << QStringLiteral("32700")
                                       << QStringLiteral("wgeo.dat, record 8: the map centre \"32700\", \"320\" lies outside");
    QTest::newRow("-32700 as a centre") << 100 << 9 << 12 << QStringLiteral("-32700")
                                        << QStringLiteral("wgeo.dat, record 9: the map centre");
    QTest::newRow("32679 lies off the map") << 100 << 9 << 12 << QStringLiteral("32679")
                                            << QStringLiteral("wgeo.dat, record 9: the map centre \"810\", \"32679\" lies outside");
    QTest::newRow("4815 on the map's bottom edge") << 100 << 9 << 12 << QStringLiteral("4815") << QString();
    QTest::newRow("-5 as a centre") << 100 << 10 << 11 << QStringLiteral("-5")
                                    << QStringLiteral("wgeo.dat, record 10: the map centre \"-5\"");
    QTest::newRow("empty name") << 100 << 5 << 1 << QString() << QStringLiteral("wgeo.dat, record 5: the name is empty.");
    QTest::newRow("empty capital") << 100 << 100 << 2 << QStringLiteral(" ")
                                   << QStringLiteral("wgeo.dat, record 100: the capital is empty.");
    QTest::newRow("an empty region") << 100 << 7 << 6 << QString()
                                     << QStringLiteral("wgeo.dat, record 7: the region \"\" is not a whole number from 1 to 13.");
    QTest::newRow("region 14") << 100 << 8 << 6 << QStringLiteral("14")
                               << QStringLiteral("wgeo.dat, record 8: the region \"14\" is not a whole number from 1 to 13.");
    QTest::newRow("a word as a centre") << 100 << 4 << 11 << QStringLiteral("east")
                                        << QStringLiteral("wgeo.dat, record 4: the map centre \"east\", \"160\" is not a number.");
}

void TestWGeoQuiz::brokenFiles() {
    QFETCH(int, records);
    QFETCH(int, brokenRecord);
    QFETCH(int, brokenItem);
    QFETCH(QString, value);
    QFETCH(QString, message);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("wgeo.dat"));
    if (records >= 0) {
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly));
        for (int i = 1; i <= records; ++i) {
            QStringList f = madeUpRecord(i);
            if (i == brokenRecord) f[brokenItem - 1] = value;
            out.write(recordLines(f));
        }
    }
    try {
        const GeoFile d = loadGeoFile(path, WorldGeoLayout());
        QVERIFY2(message.isEmpty(), "the file loaded");
        QCOMPARE(d.Count, 100);
        QCOMPARE(d.field(100, 1), QStringLiteral("Country100"));
    } catch (const plat::RuntimeError& e) {
        QVERIFY2(!message.isEmpty(), qPrintable(e.description()));
        QVERIFY2(e.description().contains(message), qPrintable(e.description()));
    }
}

void TestWGeoQuiz::regions_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("region");
    QTest::newRow("0") << "0" << "";
    QTest::newRow("1") << "1" << "North America";
    QTest::newRow("6") << "6" << "Northern Europe";
    QTest::newRow("13") << "13" << "Sub-Saharan Africa";
    QTest::newRow("14") << "14" << "";
    QTest::newRow("-1") << "-1" << "";
    QTest::newRow("a word") << "Asia" << "";
    QTest::newRow("7.5 to even") << "7.5" << "Western Asia";
}

void TestWGeoQuiz::regions() {
    QFETCH(QString, item);
    QFETCH(QString, region);
    QCOMPARE(World_Region(item), region);
}

void TestWGeoQuiz::flagFiles() {
    QCOMPARE(World_Flag_File(1), QStringLiteral("flag001.wmf"));
    QCOMPARE(World_Flag_File(42), QStringLiteral("flag042.wmf"));
    QCOMPARE(World_Flag_File(100), QStringLiteral("flag100.wmf"));
}

void TestWGeoQuiz::marker() {
    const WorldMarker m = World_Marker(5000, 1200);
    QCOMPARE(m.Cross0, QLine(4912, 1288, 5088, 1112));
    QCOMPARE(m.Cross1, QLine(4912, 1112, 5088, 1288));
    QCOMPARE(m.Pointer, QLine(4680, 4320, 5000, 1200));
}

void TestWGeoQuiz::pickCountriesDraws() {
    int kept = 0;
    int replaced = 0;
    for (int seed = 1; seed <= 200; ++seed) {
        // Where the generator stands after 99 and after 100 draws.
        plat::RndReset(seed);
        for (int i = 0; i < 99; ++i) plat::Rnd();
        const std::uint32_t after99 = plat::RndState();
        plat::Rnd();
        const std::uint32_t after100 = plat::RndState();

        plat::RndReset(seed);
        GeoQuiz q = World_Quiz();
        q.State_Num = 1 + seed % 100;
        QVector<int> shuffled(101);
        Shuffle_Numbers(100, shuffled);
        plat::RndReset(seed);
        q.Pick_Places();
        const QSet<int> four{q.Choice_Num[1], q.Choice_Num[2], q.Choice_Num[3], q.Choice_Num[4]};
        QCOMPARE(four.size(), 4);
        QCOMPARE(q.Choice_Num[q.Correct_Choice], q.State_Num);
        // 99 draws to shuffle, one more when the country asked was not among the first four.
        if (shuffled.indexOf(q.State_Num) <= 4) {
            QCOMPARE(plat::RndState(), after99);
            ++kept;
        } else {
            QCOMPARE(plat::RndState(), after100);
            ++replaced;
        }
    }
    QVERIFY(kept > 0 && replaced > 0);
}

void TestWGeoQuiz::wrongTries_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("way");
    QTest::addColumn<bool>("typed");
    QTest::addColumn<int>("startCount");
    QTest::addColumn<QList<GeoStep>>("steps");  // after wrong tries 1, 2, 3, ...
    using S = GeoStep;
    QTest::newRow("capitals 0, typed") << GeoCapitals << 0 << true << 1 << QList<S>{S::Nothing, S::Nothing, S::Reveal};
    QTest::newRow("capitals 0, typed after three wrong choices")
        << GeoCapitals << 0 << true << 4 << QList<S>{S::Reveal};
    QTest::newRow("capitals 1, choices") << GeoCapitals << 1 << false << 1
                                         << QList<S>{S::Show_Map, S::Nothing, S::Nothing, S::Nothing};
    QTest::newRow("name the country")
        << GeoName << 0 << false << 1
        << QList<S>{S::Show_Clue, S::Show_Clue, S::Show_Clue, S::Show_Clue, S::Show_Clue, S::Show_Clue,
                    S::Show_Clue, S::Reveal};
    QTest::newRow("find 0, presses") << GeoFind << 0 << true << 1
                                     << QList<S>{S::Show_Region, S::Nothing, S::Nothing, S::Nothing, S::Nothing};
    QTest::newRow("find 1, typed after wrong choices") << GeoFind << 1 << true << 6 << QList<S>{S::Reveal};
    QTest::newRow("flags 1, typed") << GeoFlags << 1 << true << 1
                                    << QList<S>{S::Nothing, S::Nothing, S::Nothing, S::Nothing};
}

void TestWGeoQuiz::wrongTries() {
    QFETCH(int, mode);
    QFETCH(int, way);
    QFETCH(bool, typed);
    QFETCH(int, startCount);
    QFETCH(QList<GeoStep>, steps);
    GeoQuiz q = World_Quiz();
    q.Clue_Count = startCount;
    for (int i = 0; i < steps.size(); ++i) QCOMPARE(q.Wrong_Try(mode, way, typed), steps[i]);
}

void TestWGeoQuiz::goldenQuestions() {
    QFile fixture(QStringLiteral(LUMBREL_SOURCE_DIR "/tests/quizzes/fixtures/wgeo_golden.txt"));
    QVERIFY(fixture.open(QIODevice::ReadOnly | QIODevice::Text));
    const QStringList expected = QString::fromUtf8(fixture.readAll()).trimmed().split(QLatin1Char('\n'));
    const GeoFile& d = realData();
    QStringList lines;

    plat::RndReset(2026);
    GeoQuiz review = World_Quiz();
    review.Draw_State();
    lines << QStringLiteral("Review Countries: %1").arg(d.field(review.State_Num, 1));

    plat::RndReset(2026);
    GeoQuiz capitals = World_Quiz();
    capitals.Start_Series();
    lines << QStringLiteral("Country Capitals");
    for (int i = 0; i < 3; ++i) {
        capitals.Next_In_Series();
        const int c = capitals.State_Num;
        capitals.Pick_Capitals();
        QStringList choices;
        for (int k = 1; k <= 4; ++k) choices << d.field(c, capitals.Capital_Order[k] + 1);
        lines << QStringLiteral("  %1: %2 (right %3)").arg(d.field(c, 1), choices.join(QStringLiteral(" / ")))
                     .arg(capitals.Correct_Choice);
    }
    for (int i = 0; i < 2; ++i) {
        capitals.Next_In_Series();
        capitals.Pick_Places();
        lines << QStringLiteral("  %1: %2 (right %3)").arg(d.field(capitals.State_Num, 2), names(capitals))
                     .arg(capitals.Correct_Choice);
    }

    plat::RndReset(2026);
    GeoQuiz clueGame = World_Quiz();
    lines << QStringLiteral("Name the Country");
    for (int i = 0; i < 3; ++i) {
        clueGame.New_Clue_Question();
        QStringList order;
        for (int k = 1; k <= WorldClues; ++k) order << QString::number(clueGame.Clue_Order[k]);
        lines << QStringLiteral("  %1: %2 (right %3), clues %4")
                     .arg(d.field(clueGame.State_Num, 1), names(clueGame))
                     .arg(clueGame.Correct_Choice)
                     .arg(order.join(QLatin1Char(' ')));
    }

    // Find Country: the names asked, with no draws between them.
    plat::RndReset(2026);
    GeoQuiz find = World_Quiz();
    find.Start_Series();
    QStringList asked;
    for (int i = 0; i < 3; ++i) {
        find.Next_In_Series();
        asked << d.field(find.State_Num, 1);
    }
    lines << QStringLiteral("Find the Country: %1").arg(asked.join(QStringLiteral(" / ")));

    // Pick Flag: the four flags on offer.
    plat::RndReset(2026);
    GeoQuiz flags = World_Quiz();
    flags.Start_Series();
    lines << QStringLiteral("Country Flags");
    for (int i = 0; i < 3; ++i) {
        flags.Next_In_Series();
        flags.Pick_Places();
        QStringList files;
        for (int k = 1; k <= 4; ++k) files << World_Flag_File(flags.Choice_Num[k]);
        lines << QStringLiteral("  %1: %2 (right %3)").arg(d.field(flags.State_Num, 1), files.join(QLatin1Char(' ')))
                     .arg(flags.Correct_Choice);
    }
    if (lines != expected) qWarning().noquote() << lines.join(QLatin1Char('\n'));
    QCOMPARE(lines, expected);
}

QTEST_APPLESS_MAIN(TestWGeoQuiz)
#include "tst_wgeoquiz.moc"
