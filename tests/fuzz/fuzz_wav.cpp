// Sound files through readWavFile, as Play_Sound reads them. A sound it takes holds whole
// frames only and has a length.

#include "FuzzInput.h"
#include "Wav.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto sound = plat::readWavFile(fuzz::inputFile(QStringLiteral("sound.wav"), data, size));
    if (!sound) return 0;
    fuzz::expect(sound->bytesPerFrame() > 0, "a sound has frames of some bytes");
    fuzz::expect(sound->samples.size() % sound->bytesPerFrame() == 0, "a sound holds whole frames only");
    sound->durationMs();
    return 0;
}
