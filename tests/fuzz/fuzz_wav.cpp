// Sound files through parseWav, which Play_Sound's readWavFile hands a file's bytes as they
// are. A sound it takes holds whole frames only and has a length, and one the length limit lets
// through fits within the file size limit with its header: the size limit never refuses a sound
// short enough to play.

#include "FuzzInput.h"
#include "Wav.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto sound = plat::parseWav(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    if (!sound) return 0;
    fuzz::expect(sound->bytesPerFrame() > 0, "a sound has frames of some bytes");
    fuzz::expect(sound->samples.size() % sound->bytesPerFrame() == 0, "a sound holds whole frames only");
    fuzz::expect(sound->durationMs() > plat::WavLengthLimitMs || 44 + sound->samples.size() <= plat::WavFileLimit,
                 "a sound within the length limit fits within the file size limit");
    return 0;
}
