#pragma once
// Our reader of wave sound files: RIFF/WAVE with PCM samples of 8 or 16 bits, mono or stereo,
// at a sample rate real sounds have (4000 to 192000 Hz), with the frame size and bytes per
// second that follow from those. Chunks other than "fmt " and "data" are skipped. A file that is not
// such a sound gives no sound and a reason, never a crash.

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <optional>

namespace plat {

struct WavSound {
    int channels = 0;       // 1 or 2
    int sampleRate = 0;     // frames per second
    int bitsPerSample = 0;  // 8 (unsigned) or 16 (signed, little-endian)
    QByteArray samples;     // whole frames only, as stored in the file

    int bytesPerFrame() const { return channels * bitsPerSample / 8; }
    qint64 frameCount() const { return samples.size() / bytesPerFrame(); }
    // The sound's length in milliseconds, rounded to the nearest.
    std::uint32_t durationMs() const;
};

// Reads a sound from the bytes of a wave file; on failure, no sound and *error says why.
std::optional<WavSound> parseWav(const QByteArray& bytes, QString* error = nullptr);
// The largest sound file read: the longest sound the program ships (Ballgood.wav, 101 KB, 2.3 s)
// ten times over. A larger one is refused at once, unread.
constexpr qint64 WavFileLimit = 1024 * 1024;
// The longest sound played, in milliseconds. Bytes alone do not bound a sound's length: a
// whole sound just within WavFileLimit lasts 262 s at the slowest rate, and a sound played to
// its end holds the window all that time. Ten seconds is four times the longest sound shipped
// (2.3 s), room for a teacher's own cheer or tune, and still a wait a child bears.
constexpr std::uint32_t WavLengthLimitMs = 10000;

// Reads a wave file (the name found through resolvePath); a file that is not a regular file,
// one over WavFileLimit and a sound longer than WavLengthLimitMs are no sound.
std::optional<WavSound> readWavFile(const QString& path, QString* error = nullptr);

}  // namespace plat
