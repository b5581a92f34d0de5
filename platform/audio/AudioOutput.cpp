// The program's audio output, built as a module of its own and loaded at the first sound that
// is played aloud (see Sound.cpp). Keeping the audio libraries out of the program itself lets
// the menu start without loading them, and a machine without them still runs every activity,
// silently.

#include "AudioOutput.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QCoreApplication>
#include <QMediaDevices>
#include <QPointer>

namespace {

// Made on the first play that reaches a device; owned by the application object.
QPointer<QAudioSink> sink;
QPointer<QBuffer> buffer;

QAudioFormat formatOf(int sampleRate, int channels, int bitsPerSample) {
    QAudioFormat format;
    format.setSampleRate(sampleRate);
    format.setChannelCount(channels);
    format.setSampleFormat(bitsPerSample == 8 ? QAudioFormat::UInt8 : QAudioFormat::Int16);
    return format;
}

}  // namespace

extern "C" {

Q_DECL_EXPORT bool lumbrel_audio_play(int sampleRate, int channels, int bitsPerSample, const char* samples,
                                      long long size) {
    lumbrel_audio_stop();
    if (!QCoreApplication::instance() || size <= 0) return false;
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    const QAudioFormat format = formatOf(sampleRate, channels, bitsPerSample);
    if (device.isNull() || !device.isFormatSupported(format)) return false;

    if (!sink || sink->format() != format) {
        delete sink;
        sink = new QAudioSink(device, format, QCoreApplication::instance());
    }
    buffer = new QBuffer(QCoreApplication::instance());
    buffer->setData(samples, static_cast<qsizetype>(size));
    buffer->open(QIODevice::ReadOnly);
    sink->start(buffer);
    return true;
}

Q_DECL_EXPORT void lumbrel_audio_stop() {
    if (sink) sink->stop();
    delete buffer;
}

}  // extern "C"
