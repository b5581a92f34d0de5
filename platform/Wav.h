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

// The sample rates real sounds are recorded at, from the slowest speech recordings to studio
// sound. A header outside them is broken: at 1 Hz a short beep would last for hours.
constexpr quint32 WavLowestRate = 4000;
constexpr quint32 WavHighestRate = 192000;
// The longest sound played, in milliseconds. A sound played to its end holds the window all
// the time it lasts. Ten seconds is four times the longest sound shipped (Ballgood.wav, 2.3 s),
// room for a teacher's own cheer or tune, and still a wait a child bears.
constexpr std::uint32_t WavLengthLimitMs = 10000;
// The most bytes a second of sound the reader takes: the fastest rate, in stereo, 16-bit.
constexpr qint64 WavHighestByteRate = qint64(WavHighestRate) * 2 * 2;
// Room for what a wave file holds besides its samples: the RIFF header, the format chunk and
// the chunks a sound editor adds (names and notes, cue points, a broadcast description).
constexpr qint64 WavHeaderRoom = 64 * 1024;
// The largest sound file read (7,745,536 bytes): WavLengthLimitMs of sound at the highest byte
// rate, and the header room. So the length limit alone decides which sounds play: every sound
// of 10 s or less fits, at any rate the reader takes (a CD-quality one, 44.1 kHz stereo, takes
// 1.8 MB), and a larger file holds a longer sound or more beside its sound than an editor
// writes. A larger one is refused at once, unread, before its bytes take memory.
constexpr qint64 WavFileLimit = WavHighestByteRate * WavLengthLimitMs / 1000 + WavHeaderRoom;

// Reads a wave file (the name found through resolvePath); a file that is not a regular file,
// one over WavFileLimit and a sound longer than WavLengthLimitMs are no sound.
std::optional<WavSound> readWavFile(const QString& path, QString* error = nullptr);

}  // namespace plat
