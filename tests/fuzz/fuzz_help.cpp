// The help file through readHelpFile, as the help window reads it: topics keyed by their
// context markers, each titled by its first heading.

#include "FuzzInput.h"
#include "Help.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QList<plat::HelpTopic> topics = plat::readHelpFile(fuzz::inputFile(QStringLiteral("lumbrel.hlp"), data, size));
    for (const plat::HelpTopic& topic : topics) fuzz::expect(!topic.key.isEmpty(), "every topic has a key");
    return 0;
}
