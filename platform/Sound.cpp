#include "Sound.h"

#include "Clock.h"
#include "Wav.h"

#include <QApplication>
#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QMediaDevices>
#include <QPointer>

namespace plat {
namespace {

struct SoundState {
    bool active = false;
    std::uint32_t startTick = 0;
    std::uint32_t durationMs = 0;

    bool audioEnabled = true;
    int beeps = 0;
    std::function<void(const SoundEvent&)> recorder;

    // Made on the first play that reaches a device; owned by the application object.
    QPointer<QAudioSink> sink;
    QPointer<QBuffer> buffer;
};

SoundState& state() {
    static SoundState s;
    return s;
}

void record(SoundEvent::Kind kind, const QString& file = {}, bool wait = false) {
    if (state().recorder) state().recorder(SoundEvent{kind, file, wait, Clock::tickCount()});
}

void stopOutput() {
    SoundState& s = state();
    if (s.sink) s.sink->stop();
    delete s.buffer;
}

QAudioFormat formatOf(const WavSound& sound) {
    QAudioFormat format;
    format.setSampleRate(sound.sampleRate);
    format.setChannelCount(sound.channels);
    format.setSampleFormat(sound.bitsPerSample == 8 ? QAudioFormat::UInt8 : QAudioFormat::Int16);
    return format;
}

// Sends the samples to the default audio output, if there is one that takes their format.
void playThroughOutput(const WavSound& sound) {
    SoundState& s = state();
    if (!s.audioEnabled || !QCoreApplication::instance()) return;
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    const QAudioFormat format = formatOf(sound);
    if (device.isNull() || !device.isFormatSupported(format)) return;

    if (!s.sink || s.sink->format() != format) {
        delete s.sink;
        s.sink = new QAudioSink(device, format, QCoreApplication::instance());
    }
    s.buffer = new QBuffer(QCoreApplication::instance());
    s.buffer->setData(sound.samples);
    s.buffer->open(QIODevice::ReadOnly);
    s.sink->start(s.buffer);
}

bool canBeepAloud() {
    return state().audioEnabled && qobject_cast<QApplication*>(QCoreApplication::instance()) &&
           QGuiApplication::platformName() != QLatin1String("offscreen") &&
           QGuiApplication::platformName() != QLatin1String("minimal");
}

}  // namespace

void Sound::play(const QString& path, bool waitUntilEnd) {
    record(SoundEvent::Play, path, waitUntilEnd);
    SoundState& s = state();
    stopOutput();
    s.active = false;

    const std::optional<WavSound> sound = readWavFile(path);
    if (!sound || sound->durationMs() == 0) return;
    s.active = true;
    s.startTick = Clock::tickCount();
    s.durationMs = sound->durationMs();
    playThroughOutput(*sound);

    if (waitUntilEnd) Clock::blockUntil(s.durationMs, [] { return !Sound::isPlaying(); });
}

void Sound::stop() {
    if (isPlaying()) record(SoundEvent::Stop);
    stopOutput();
    state().active = false;
}

bool Sound::isPlaying() {
    SoundState& s = state();
    if (s.active && Clock::tickCount() - s.startTick >= s.durationMs) s.active = false;
    return s.active;
}

void Sound::beep() {
    ++state().beeps;
    record(SoundEvent::Beep);
    if (canBeepAloud()) QApplication::beep();
}

int Sound::beepCount() { return state().beeps; }

void Sound::setRecorder(std::function<void(const SoundEvent&)> recorder) { state().recorder = std::move(recorder); }

void Sound::setAudioEnabled(bool enabled) {
    if (!enabled) stopOutput();
    state().audioEnabled = enabled;
}

}  // namespace plat
