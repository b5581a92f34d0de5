#pragma once
// The entry points of the audio output module, looked up by name when it is loaded.
// Samples are little-endian PCM: 8-bit unsigned or 16-bit signed, interleaved by channel.

extern "C" {
// Cuts any sound playing and sends these samples to the default output. False where there is
// no output that takes their format.
bool lumbrel_audio_play(int sampleRate, int channels, int bitsPerSample, const char* samples, long long size);
void lumbrel_audio_stop();
}

namespace plat::audio {
inline constexpr const char* PlayEntry = "lumbrel_audio_play";
inline constexpr const char* StopEntry = "lumbrel_audio_stop";
using PlayFunction = decltype(&lumbrel_audio_play);
using StopFunction = decltype(&lumbrel_audio_stop);
}  // namespace plat::audio
