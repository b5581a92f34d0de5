// The audio libraries stay out of the program until a sound is played aloud: the menu starts
// without them, and the first sound loads the audio output module.

#include "Clock.h"
#include "Sound.h"

#include <QFile>
#include <QtTest>

using plat::Clock;
using plat::Sound;

namespace {

// Whether a loaded library's file name holds the text (from the process's memory map).
bool libraryLoaded(const QString& name) {
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly)) return false;
    return QString::fromLocal8Bit(maps.readAll()).contains(name);
}

}  // namespace

class TestAudioModule : public QObject {
    Q_OBJECT

private slots:
    void firstSoundAloudLoadsTheAudioModule();
};

void TestAudioModule::firstSoundAloudLoadsTheAudioModule() {
    Clock::setVirtual(true);
    const QString ding = QFINDTESTDATA("../../content/ding.wav");
    QVERIFY(!ding.isEmpty());
    QVERIFY(!libraryLoaded(QStringLiteral("libQt6Multimedia")));

    Sound::setAudioEnabled(false);
    Sound::play(ding, false);
    QVERIFY(!libraryLoaded(QStringLiteral("lumbrel_audio.so")));

    Sound::setAudioEnabled(true);
    Sound::play(ding, false);
    QVERIFY(libraryLoaded(QStringLiteral("lumbrel_audio.so")));
    // With or without an audio device here, the sound keeps its length.
    QVERIFY(Sound::isPlaying());
    Clock::advance(600);
    QVERIFY(!Sound::isPlaying());
    Sound::stop();
}

QTEST_MAIN(TestAudioModule)
#include "tst_audiomodule.moc"
