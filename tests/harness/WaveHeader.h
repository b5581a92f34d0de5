#pragma once
// The header of a whole, right wave file of PCM samples (mono unless told), for tests that need
// a sound of a given length: the samples (dataBytes of them) follow it. It is 44 bytes, and the
// chunks a sound editor adds (its notes, cue points) where they are given, between the format
// and the samples.

#include <QByteArray>
#include <QDataStream>

inline QByteArray waveHeader(quint32 rate, quint16 bitsPerSample, quint32 dataBytes, quint16 channels = 1,
                             const QByteArray& editorsChunks = {}) {
    const quint16 frameBytes = bitsPerSample / 8 * channels;
    QByteArray header;
    QDataStream stream(&header, QIODevice::WriteOnly);
    stream.setByteOrder(QDataStream::LittleEndian);
    stream.writeRawData("RIFF", 4);
    stream << quint32(36 + editorsChunks.size() + dataBytes);
    stream.writeRawData("WAVEfmt ", 8);
    stream << quint32(16) << quint16(1) << channels << rate << quint32(rate * frameBytes) << frameBytes
           << bitsPerSample;
    stream.writeRawData(editorsChunks.constData(), static_cast<int>(editorsChunks.size()));
    stream.writeRawData("data", 4);
    stream << dataBytes;
    return header;
}
