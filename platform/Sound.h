#pragma once
// Wave sounds and the system beep.
//
// One sound plays at a time: a new play cuts the one before. A sound plays through the
// default audio output; where there is none (or audio is switched off, as in tests) it is
// silent but keeps its length, so isPlaying() and a waited play pace the same everywhere.
// A sound's length is measured on the platform tick count. A file that is missing, not a
// sound we can read, or longer than a sound may be (readWavFile) plays nothing, waits for
// nothing and reports nothing. Sound files are read only when played.

#include <QString>
#include <cstdint>
#include <functional>

namespace plat {

struct SoundEvent {
    enum Kind { Play, Stop, Beep } kind;
    QString file;  // the name as given to play(); empty for Stop and Beep
    bool wait = false;
    std::uint32_t tick = 0;
};

class Sound {
public:
    // Cuts any sound that is playing and plays the file. With waitUntilEnd the call blocks
    // (a blocking wait of the clock) until the sound has ended.
    static void play(const QString& path, bool waitUntilEnd);
    static void stop();
    static bool isPlaying();
    static void beep();
    static int beepCount();

    // While one lives, beeps are held; when the last one ends, the beeps held sound as one.
    // Pasted text refused in several places beeps once, not once per character.
    class OneBeep {
    public:
        OneBeep();
        ~OneBeep();
        OneBeep(const OneBeep&) = delete;
        OneBeep& operator=(const OneBeep&) = delete;
    };

    // --- for the test harness ---
    // Called for every play, for every stop that ends a playing sound, and for every beep.
    static void setRecorder(std::function<void(const SoundEvent&)> recorder);
    // Off: never touch the audio output (the silent path that keeps sound lengths).
    static void setAudioEnabled(bool enabled);
};

}  // namespace plat
