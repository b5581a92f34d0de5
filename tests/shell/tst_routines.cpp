// The shared routines: Soundex codes, shuffling, waits and sounds.

#include "Clock.h"
#include "Harness.h"
#include "Rnd.h"
#include "Routines.h"
#include "Sound.h"

#include <QTest>
#include <algorithm>

class TestRoutines : public QObject {
    Q_OBJECT

private slots:
    void soundexCode_data();
    void soundexCode();
    void shuffleMakesAPermutationWithNMinusOneDraws_data();
    void shuffleMakesAPermutationWithNMinusOneDraws();
    void waitTimeEndsOnTimeAcrossTheTickWrap_data();
    void waitTimeEndsOnTimeAcrossTheTickWrap();
    void playSoundWithAnEmptyNameLeavesTheSoundPlaying();
    void playSoundWaitsForTheEndOrNot();
    void fullPathAppendsToTheProgramFolder();
};

void TestRoutines::soundexCode_data() {
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("code");
    QTest::newRow("empty") << "" << "";
    QTest::newRow("one letter") << "a" << "A";
    QTest::newRow("worked example") << "Washington" << "W25235";
    QTest::newRow("doubled letters") << "Tennessee" << "T52";
    QTest::newRow("second letter keeps its digit") << "Pfister" << "P1236";
    QTest::newRow("lower case, longer than four") << "lincoln" << "L5245";
    QTest::newRow("blank skipped") << "New York" << "N62";
    QTest::newRow("apostrophe skipped") << "O'Brien" << "O165";
    QTest::newRow("vowel separates equal digits") << "Texas" << "T22";
    QTest::newRow("first character a digit") << "4th" << "43";
    QTest::newRow("accented letter skipped") << "Zoë" << "Z";
}

void TestRoutines::soundexCode() {
    QFETCH(QString, word);
    QFETCH(QString, code);
    QCOMPARE(Soundex_Code(word), code);
}

void TestRoutines::shuffleMakesAPermutationWithNMinusOneDraws_data() {
    QTest::addColumn<int>("n");
    QTest::newRow("1") << 1;
    QTest::newRow("2") << 2;
    QTest::newRow("20") << 20;
    QTest::newRow("52") << 52;
}

void TestRoutines::shuffleMakesAPermutationWithNMinusOneDraws() {
    QFETCH(int, n);
    plat::SetRndState(777);
    QVector<int> a(n + 3, -5);
    Shuffle_Numbers(n, a);
    const std::uint32_t after = plat::RndState();

    // The same seed, n - 1 draws by hand: the generator must stand at the same place.
    plat::SetRndState(777);
    for (int i = 0; i < n - 1; ++i) plat::Rnd();
    QCOMPARE(plat::RndState(), after);

    QCOMPARE(a[0], -5);
    QCOMPARE(a[n + 1], -5);
    QVector<int> sorted(a.begin() + 1, a.begin() + n + 1);
    std::sort(sorted.begin(), sorted.end());
    for (int i = 0; i < n; ++i) QCOMPARE(sorted[i], i + 1);
}

void TestRoutines::waitTimeEndsOnTimeAcrossTheTickWrap_data() {
    QTest::addColumn<quint32>("start");
    QTest::addColumn<float>("seconds");
    QTest::addColumn<quint32>("elapsed");
    QTest::newRow("zero returns at once") << quint32(5000) << 0.0f << quint32(0);
    QTest::newRow("one second") << quint32(5000) << 1.0f << quint32(1000);
    QTest::newRow("across the wrap") << quint32(0xFFFFFF00u) << 1.5f << quint32(1500);
    QTest::newRow("a tenth") << quint32(0xFFFFFFFFu) << 0.1f << quint32(100);
}

void TestRoutines::waitTimeEndsOnTimeAcrossTheTickWrap() {
    QFETCH(quint32, start);
    QFETCH(float, seconds);
    QFETCH(quint32, elapsed);
    Harness h;
    plat::Clock::setVirtualTick(start);
    Wait_Time(seconds);
    QCOMPARE(plat::Clock::tickCount() - start, elapsed);
}

void TestRoutines::playSoundWithAnEmptyNameLeavesTheSoundPlaying() {
    Harness h;
    Play_Sound(Full_Path(QStringLiteral("tada.wav")), SoundBackground);
    QVERIFY(plat::Sound::isPlaying());
    Play_Sound(QString(), SoundBackground);
    Play_Sound(QString(), SoundWait);
    QVERIFY(plat::Sound::isPlaying());
    QCOMPARE(h.sounds.size(), 1);
    // A new sound stops the one playing first.
    Play_Sound(Full_Path(QStringLiteral("ding.wav")), SoundBackground);
    QCOMPARE(h.sounds.size(), 3);
    QCOMPARE(h.sounds[1].kind, plat::SoundEvent::Stop);
    QCOMPARE(h.soundFiles(), QStringList({QStringLiteral("tada.wav"), QStringLiteral("ding.wav")}));
}

void TestRoutines::playSoundWaitsForTheEndOrNot() {
    Harness h;
    const std::uint32_t start = plat::Clock::tickCount();
    Play_Sound(Full_Path(QStringLiteral("uhoh.wav")), SoundBackground);
    QCOMPARE(plat::Clock::tickCount(), start);
    Play_Sound(Full_Path(QStringLiteral("uhoh.wav")), SoundWait);
    const std::uint32_t waited = plat::Clock::tickCount() - start;
    QVERIFY2(waited >= 300 && waited <= 2500, qPrintable(QString::number(waited)));
    QVERIFY(!plat::Sound::isPlaying());
}

void TestRoutines::fullPathAppendsToTheProgramFolder() {
    Harness h;
    QCOMPARE(Full_Path(QStringLiteral("car.wav")), h.folder() + QStringLiteral("/car.wav"));
}

QTEST_MAIN(TestRoutines)
#include "tst_routines.moc"
