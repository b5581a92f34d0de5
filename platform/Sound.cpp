#include "Sound.h"

#include "Clock.h"
#include "Wav.h"

#include "audio/AudioOutput.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

#ifndef LUMBREL_AUDIO_MODULE_DIR
#define LUMBREL_AUDIO_MODULE_DIR ""
#endif

namespace plat {
namespace {

struct SoundState {
    bool active = false;
    std::uint32_t startTick = 0;
    std::uint32_t durationMs = 0;

    bool audioEnabled = true;
    int beeps = 0;
    int beepHolds = 0;
    bool beepHeld = false;
    std::function<void(const SoundEvent&)> recorder;
};

SoundState& state() {
    static SoundState s;
    return s;
}

void record(SoundEvent::Kind kind, const QString& file = {}, bool wait = false) {
    if (state().recorder) state().recorder(SoundEvent{kind, file, wait, Clock::tickCount()});
}

// The audio output module, looked for beside the program and then where the build made it;
// loaded at the first sound played aloud and kept until the program ends. Without it every
// sound is silent.
class AudioModule {
public:
    static AudioModule& instance() {
        static AudioModule module;
        return module;
    }

    bool loaded() const { return play_ && stop_; }

    void load() {
        if (tried_) return;
        tried_ = true;
        const QString name = QStringLiteral("lumbrel_audio.so");
        for (const QString& folder : {QCoreApplication::applicationDirPath(), QStringLiteral(LUMBREL_AUDIO_MODULE_DIR)}) {
            if (folder.isEmpty()) continue;
            // Only a regular file: loading a pipe put in its place would wait for ever.
            const QString path = QDir(folder).filePath(name);
            if (!QFileInfo(path).isFile()) continue;
            library_.setFileName(path);
            if (!library_.load()) continue;
            play_ = reinterpret_cast<audio::PlayFunction>(library_.resolve(audio::PlayEntry));
            stop_ = reinterpret_cast<audio::StopFunction>(library_.resolve(audio::StopEntry));
            if (loaded()) return;
            library_.unload();
        }
        play_ = nullptr;
        stop_ = nullptr;
    }

    void play(const WavSound& sound) {
        if (loaded())
            play_(sound.sampleRate, sound.channels, sound.bitsPerSample, sound.samples.constData(),
                  sound.samples.size());
    }

    void stop() {
        if (loaded()) stop_();
    }

private:
    bool tried_ = false;
    QLibrary library_;
    audio::PlayFunction play_ = nullptr;
    audio::StopFunction stop_ = nullptr;
};

void stopOutput() { AudioModule::instance().stop(); }

// Sends the samples to the default audio output, if there is one that takes their format.
void playThroughOutput(const WavSound& sound) {
    if (!state().audioEnabled || !QCoreApplication::instance()) return;
    AudioModule& module = AudioModule::instance();
    module.load();
    module.play(sound);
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
    if (state().beepHolds > 0) {
        state().beepHeld = true;
        return;
    }
    ++state().beeps;
    record(SoundEvent::Beep);
    if (canBeepAloud()) QApplication::beep();
}

int Sound::beepCount() { return state().beeps; }

Sound::OneBeep::OneBeep() { ++state().beepHolds; }

Sound::OneBeep::~OneBeep() {
    SoundState& s = state();
    if (--s.beepHolds > 0 || !s.beepHeld) return;
    s.beepHeld = false;
    beep();
}

void Sound::setRecorder(std::function<void(const SoundEvent&)> recorder) { state().recorder = std::move(recorder); }

void Sound::setAudioEnabled(bool enabled) {
    if (!enabled) stopOutput();
    state().audioEnabled = enabled;
}

}  // namespace plat
