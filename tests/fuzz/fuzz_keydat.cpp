// Keyboarding's key.dat through loadKeyData, as the window reads it when it loads. A file it
// takes gives an on-screen key for every character the drills can ask for.

#include "FuzzInput.h"
#include "KeyData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto keys = fuzz::accepted([&] { return loadKeyData(fuzz::inputFile(QStringLiteral("key.dat"), data, size)); });
    if (!keys) return 0;
    for (int code = 33; code <= 126; ++code) {
        const int key = keys->Key_Of(code);
        fuzz::expect(key >= FirstKey && key <= LastKey, "every character has an on-screen key");
    }
    return 0;
}
