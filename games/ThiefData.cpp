#include "ThiefData.h"

#include "Files.h"
#include "Format.h"
#include "MessageText.h"
#include "RuntimeError.h"

#include <QHash>
#include <QStringList>

namespace {

const AttributeNames boysAttributes = {"",       "Hair",     "Shirt",  "Bike",  "Height",
                                       "Weight", "Sneakers", "Friend", "Jacket"};
const AttributeNames girlsAttributes = {"",       "Hair",  "Blouse", "Stereo", "Height",
                                        "Weight", "Socks", "Friend", "Backpack"};

QString groupWord(int groupIndex) { return groupIndex == 0 ? QStringLiteral("boys'") : QStringLiteral("girls'"); }

// Where field `index` (0 to 231) of the file belongs, for instance "the boys' Shirt row, field 7".
// Fields are counted from 1 in every message, within the file as within a row.
QString fieldPlace(int index) {
    const int group = index / ThiefGroupFields;
    const int inGroup = index % ThiefGroupFields;
    const QString who = groupWord(group);
    if (inGroup >= ThiefRows * ThiefRowFields) {
        const int rest = inGroup - ThiefRows * ThiefRowFields;
        if (rest < ThiefPlaces) return QStringLiteral("the %1 place %2").arg(who).arg(rest + 1);
        return QStringLiteral("the %1 stolen thing %2").arg(who).arg(rest - ThiefPlaces + 1);
    }
    const int row = inGroup / ThiefRowFields;
    const int field = inGroup % ThiefRowFields;
    const QString rowName = row == 0   ? QStringLiteral("first-name")
                            : row == 1 ? QStringLiteral("last-name")
                                       : attributeNames(group + 1)[row - 1];
    return QStringLiteral("the %1 %2 row, field %3").arg(who, rowName).arg(field + 1);
}

[[noreturn]] void fail(int number, const QString& fileName, const QString& what) {
    throw plat::RuntimeError(number, fileName + QStringLiteral(": ") + what);
}

// Every field of the file in order, without blanks around it ("Adam " is "Adam"). Blank lines
// after the last field are allowed.
QStringList readFields(const QString& path, const QString& fileName) {
    // Every field is a name, a value, a place or a thing, far shorter than 128 bytes.
    constexpr qint64 ThiefFileLimit = ThiefFileFields * 128;
    plat::SeqReader reader(path, ThiefFileLimit);
    QStringList fields;
    while (!reader.eof()) {
        const QString field = reader.readString().trimmed();
        if (fields.size() >= ThiefFileFields) {
            if (!field.isEmpty())
                fail(plat::err::InvalidData, fileName,
                     QStringLiteral("more than %1 fields; the file must hold exactly %2 for the boys, then %2 for "
                                    "the girls.")
                         .arg(ThiefFileFields)
                         .arg(ThiefGroupFields));
            continue;
        }
        fields.append(field);
    }
    if (fields.size() < ThiefFileFields)
        fail(plat::err::InputPastEnd, fileName,
             QStringLiteral("incomplete: it holds %1, but %2 are needed (%3 for the boys, then %3 for the girls).")
                 .arg(plat::Counted(QString::number(fields.size()), fields.size(), QStringLiteral(" field"),
                                    QStringLiteral(" fields")))
                 .arg(ThiefFileFields)
                 .arg(ThiefGroupFields));
    return fields;
}

void checkNoneEmpty(const QStringList& fields, const QString& fileName) {
    for (int i = 0; i < fields.size(); ++i)
        if (fields[i].isEmpty())
            fail(plat::err::InvalidData, fileName,
                 QStringLiteral("field %1 of %2 is empty (%3).").arg(i + 1).arg(ThiefFileFields).arg(fieldPlace(i)));
}

// The fields first to first + count - 1 must all differ: a row's names or values, a group's
// places or stolen things.
void checkAllDifferent(const QStringList& fields, int first, int count, const QString& fileName) {
    for (int a = first; a < first + count; ++a)
        for (int b = a + 1; b < first + count; ++b)
            if (fields[a] == fields[b])
                fail(plat::err::InvalidData, fileName,
                     QStringLiteral("\"%1\" appears twice: as %2 and as %3.")
                         .arg(plat::messageField(fields[a]), fieldPlace(a), fieldPlace(b)));
}

// A suspect is known by first and last name together, and the case may pair any first name
// with any last name: "Mary Ann" "Lee" and "Mary" "Ann Lee" would be two suspects of one name.
void checkFullNamesDiffer(const QStringList& fields, int start, const QString& fileName) {
    QHash<QString, int> pairOf;  // full name -> first * fields + last
    for (int first = 0; first < ThiefRowFields; ++first) {
        for (int last = 0; last < ThiefRowFields; ++last) {
            const int firstAt = start + first;
            const int lastAt = start + ThiefRowFields + last;
            const QString name = fields[firstAt] + QLatin1Char(' ') + fields[lastAt];
            const auto seen = pairOf.constFind(name);
            if (seen != pairOf.constEnd()) {
                const int otherFirst = start + *seen / ThiefRowFields;
                const int otherLast = start + ThiefRowFields + *seen % ThiefRowFields;
                fail(plat::err::InvalidData, fileName,
                     QStringLiteral("two suspects could both be called \"%1\": %2 with %3, and %4 with %5.")
                         .arg(plat::messageField(name), fieldPlace(otherFirst), fieldPlace(otherLast), fieldPlace(firstAt), fieldPlace(lastAt)));
            }
            pairOf.insert(name, first * ThiefRowFields + last);
        }
    }
}

void checkGroupsDiffer(const QStringList& fields, const QString& fileName) {
    for (int group = 0; group < ThiefGroups; ++group) {
        const int start = group * ThiefGroupFields;
        for (int row = 0; row < ThiefRows; ++row) checkAllDifferent(fields, start + row * ThiefRowFields, ThiefRowFields, fileName);
        const int places = start + ThiefRows * ThiefRowFields;
        checkAllDifferent(fields, places, ThiefPlaces, fileName);
        checkAllDifferent(fields, places + ThiefPlaces, ThiefStolenItems, fileName);
        checkFullNamesDiffer(fields, start, fileName);
    }
}

ThiefData distribute(const QStringList& fields) {
    ThiefData data;
    int next = 0;
    for (int group = 0; group < ThiefGroups; ++group) {
        for (auto& row : data.Thief_Data[group])
            for (auto& field : row) field = fields[next++];
        for (auto& place : data.Places[group]) place = fields[next++];
        for (auto& thing : data.Stolen_Items[group]) thing = fields[next++];
    }
    return data;
}

}  // namespace

const AttributeNames& attributeNames(int group) { return group == 1 ? boysAttributes : girlsAttributes; }

ThiefData loadThiefData(const QString& path) {
    const QString fileName = plat::messageFileName(path);
    const QStringList fields = readFields(path, fileName);
    checkNoneEmpty(fields, fileName);
    checkGroupsDiffer(fields, fileName);
    return distribute(fields);
}
