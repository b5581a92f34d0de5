#include "SpellFile.h"

#include "MessageText.h"
#include "Rnd.h"
#include "RuntimeError.h"

void SpellFile::open(const QString& path) {
    file_.open(path, RecordLength);
    if (file_.recordCount() < Records) {
        file_.close();
        throw plat::RuntimeError(plat::err::InputPastEnd,
                                 QStringLiteral("The word file %1 is incomplete.").arg(plat::messageFileName(path)));
    }
    for (int record = 1; record <= Records; ++record) {
        const QStringList fields = readRecord(record);
        for (int field = 1; field < Fields; ++field) {
            QString problem;
            if (fields[field].startsWith(QLatin1Char(' '))) problem = QStringLiteral("has an empty word");
            // A word with a control character would show a letter no key can guess.
            if (plat::holdsControlCharacter(fields[field])) problem = QStringLiteral("holds a control character");
            if (!problem.isEmpty()) {
                file_.close();
                throw plat::RuntimeError(plat::err::InvalidData, QStringLiteral("The word file %1 %2 in record %3.")
                                                                     .arg(plat::messageFileName(path), problem)
                                                                     .arg(record));
            }
        }
    }
}

QStringList SpellFile::readRecord(int record) {
    const QString text = file_.readRecordText(record);
    QStringList fields;
    for (int field = 0; field < Fields; ++field) fields << text.mid(field * FieldLength, FieldLength);
    return fields;
}

QString SpellFile::chooseWord(int grade) {
    const int record = static_cast<int>(plat::Rnd() * 10) + 10 * grade + 1;
    const int field = static_cast<int>(plat::Rnd() * 20) + 1;
    return Field_Word(readRecord(record)[field]);
}

QString Field_Word(const QString& field) {
    const qsizetype blank = field.indexOf(QLatin1Char(' '));
    return blank < 0 ? field : field.left(blank);
}
