// Sound files through parseWav, which Play_Sound's readWavFile hands a file's bytes as they
// are. A sound it takes holds whole frames only and has a length.

#include "FuzzInput.h"
#include "Wav.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto sound = plat::parseWav(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    if (!sound) return 0;
    fuzz::expect(sound->bytesPerFrame() > 0, "a sound has frames of some bytes");
    fuzz::expect(sound->samples.size() % sound->bytesPerFrame() == 0, "a sound holds whole frames only");
    sound->durationMs();
    return 0;
}
