// Balloon Man's spell.bil through SpellFile::open, as the window opens it; a file it takes
// gives every record and a word for every grade.

#include "FuzzInput.h"
#include "RuntimeError.h"
#include "SpellFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    SpellFile spell;
    try {
        spell.open(fuzz::inputFile(QStringLiteral("spell.bil"), data, size));
    } catch (const plat::RuntimeError&) {
        return 0;
    }
    for (int record = 1; record <= SpellFile::Records; ++record) {
        fuzz::expect(spell.readRecord(record).size() == SpellFile::Fields, "a record has all its fields");
    }
    for (int grade = 0; grade <= 6; ++grade) fuzz::expect(!spell.chooseWord(grade).isEmpty(), "a grade has words");
    spell.close();
    return 0;
}
