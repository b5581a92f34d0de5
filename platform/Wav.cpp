#include "Wav.h"

#include "Files.h"
#include "MessageText.h"
#include "RuntimeError.h"

namespace plat {
namespace {

constexpr quint16 FormatPcm = 1;
constexpr quint16 FormatExtensible = 0xFFFE;

quint16 le16(const QByteArray& b, qsizetype at) {
    return static_cast<quint16>(static_cast<unsigned char>(b[at]) | (static_cast<unsigned char>(b[at + 1]) << 8));
}

quint32 le32(const QByteArray& b, qsizetype at) { return le16(b, at) | (static_cast<quint32>(le16(b, at + 2)) << 16); }

std::optional<WavSound> failure(QString* error, const QString& reason) {
    if (error) *error = reason;
    return std::nullopt;
}

// Fills the sample format from a "fmt " chunk's body; returns the reason when it is not one
// we can play.
QString readFormat(const QByteArray& body, WavSound& sound) {
    if (body.size() < 16) return QStringLiteral("the format chunk is too short");
    const quint16 tag = le16(body, 0);
    const bool extensiblePcm = tag == FormatExtensible && body.size() >= 26 && le16(body, 24) == FormatPcm;
    if (tag != FormatPcm && !extensiblePcm) return QStringLiteral("the samples are not PCM (format %1)").arg(tag);
    sound.channels = le16(body, 2);
    const quint32 rate = le32(body, 4);
    const quint32 bytesPerSecond = le32(body, 8);
    const quint16 blockAlign = le16(body, 12);
    sound.bitsPerSample = le16(body, 14);
    if (sound.channels != 1 && sound.channels != 2) return QStringLiteral("%1 channels").arg(sound.channels);
    if (sound.bitsPerSample != 8 && sound.bitsPerSample != 16) return QStringLiteral("%1-bit samples").arg(sound.bitsPerSample);
    if (rate < WavLowestRate || rate > WavHighestRate) return QStringLiteral("a sample rate of %1 Hz").arg(rate);
    sound.sampleRate = static_cast<int>(rate);
    // The frame size and the bytes per second follow from the rest; a header whose sizes
    // disagree with them is not a sound's.
    if (blockAlign != sound.bytesPerFrame())
        return QStringLiteral("frames of %1 bytes for %2-bit samples on %3 channels").arg(blockAlign).arg(sound.bitsPerSample).arg(sound.channels);
    if (bytesPerSecond != rate * blockAlign)
        return QStringLiteral("%1 bytes a second at %2 Hz").arg(bytesPerSecond).arg(rate);
    return {};
}

}  // namespace

std::uint32_t WavSound::durationMs() const {
    if (sampleRate <= 0 || bytesPerFrame() <= 0) return 0;
    return static_cast<std::uint32_t>((frameCount() * 1000 + sampleRate / 2) / sampleRate);
}

std::optional<WavSound> parseWav(const QByteArray& bytes, QString* error) {
    if (bytes.size() < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE")
        return failure(error, QStringLiteral("not a RIFF/WAVE file"));

    WavSound sound;
    bool haveFormat = false;
    bool haveData = false;
    qsizetype at = 12;
    while (at + 8 <= bytes.size() && !(haveFormat && haveData)) {
        const QByteArray id = bytes.mid(at, 4);
        const qint64 size = le32(bytes, at + 4);
        const qsizetype body = at + 8;
        if (size > bytes.size() - body) return failure(error, QStringLiteral("the \"%1\" chunk runs past the end of the file").arg(QString::fromLatin1(id)));
        if (id == "fmt ") {
            const QString reason = readFormat(bytes.mid(body, size), sound);
            if (!reason.isEmpty()) return failure(error, reason);
            haveFormat = true;
        } else if (id == "data") {
            sound.samples = bytes.mid(body, size);
            haveData = true;
        }
        at = body + size + (size % 2);  // chunks are padded to an even length
    }
    if (!haveFormat) return failure(error, QStringLiteral("no format chunk"));
    if (!haveData) return failure(error, QStringLiteral("no data chunk"));
    sound.samples.truncate(sound.frameCount() * sound.bytesPerFrame());
    return sound;
}

std::optional<WavSound> readWavFile(const QString& path, QString* error) {
    QByteArray bytes;
    try {
        bytes = readRegularFile(path, WavFileLimit);
    } catch (const RuntimeError& refused) {
        return failure(error, refused.description());
    }
    QString why;
    std::optional<WavSound> sound = parseWav(bytes, &why);
    if (!sound) return failure(error, messageFileName(path) + QStringLiteral(": ") + why);
    if (sound->durationMs() > WavLengthLimitMs)
        return failure(error, QStringLiteral("File %1 is too long (more than %2 seconds)")
                                  .arg(messageFileName(path))
                                  .arg(WavLengthLimitMs / 1000));
    return sound;
}

}  // namespace plat
