// Space Race word lists (.srl) through srace::readList, as the options dialog opens them. A list
// it takes is saved with srace::writeList and opens again to the same words, complete.

#include "FuzzInput.h"
#include "SRaceList.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const srace::ListRead read = srace::readList(fuzz::inputFile(QStringLiteral("LIST.srl"), data, size));
    if (!read.taken) return 0;
    fuzz::expect(read.words.size() <= srace::ListPlaces, "a list holds at most its places");
    const QString saved = fuzz::scratchPath(QStringLiteral("SAVED.srl"));
    srace::writeList(saved, read.words);
    const srace::ListRead again = srace::readList(saved);
    fuzz::expect(again.taken && again.problem.isEmpty(), "a saved list opens without a problem");
    fuzz::expect(again.words == read.words, "a saved list opens to the same words");
    return 0;
}
