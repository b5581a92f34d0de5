// US Presidents' uspres.dat through loadPresData, as the window reads it when it loads. A file
// it takes gives every text the window shows about every president.

#include "FuzzInput.h"
#include "PresData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto pres = fuzz::accepted([&] { return loadPresData(fuzz::inputFile(QStringLiteral("uspres.dat"), data, size)); });
    if (!pres) return 0;
    fuzz::expect(pres->Count >= PresFewestRecords, "a file taken has enough presidents for a question");
    for (int r = 1; r <= pres->Count; ++r) {
        pres->Name_Text(r);
        pres->Picture_File(r);
        pres->Birth_Text(r);
        pres->Place_Text(r);
        pres->Party_Text(r);
        pres->Long_Term(r);
        pres->Short_Term(r);
    }
    return 0;
}
