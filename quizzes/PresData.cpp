#include "PresData.h"

#include "Files.h"
#include "Format.h"
#include "MessageText.h"
#include "RuntimeError.h"

#include <QDate>
#include <QSet>
#include <QStringBuilder>

#include <algorithm>

namespace {

constexpr int FirstNames = 1;
constexpr int LastName = 2;
constexpr int BirthDate = 3;
constexpr int Town = 4;
constexpr int State = 5;
constexpr int TermStart = 6;
constexpr int Party = 7;
constexpr int FirstFact = 8;
// Clue items 7 to 10 are the four facts.
constexpr int FirstFactItem = 7;

// The file can hold 100 presidencies of 11 fields; a field is a line of a label, far
// shorter than 128 bytes.
constexpr qint64 PresFileLimit = 100 * PresFields * 128;

int monthOf(const QString& digits) { return digits.left(2).toInt(); }

// The picture of a person: the number one more than the person's, in three digits.
QString Person_Picture(int person) {
    return QStringLiteral("presi") % plat::Format(person + 1, QStringLiteral("000")) % QStringLiteral(".gif");
}

[[noreturn]] void failRecord(const QString& file, int record, const QString& problem) {
    throw plat::RuntimeError(plat::err::InvalidData,
                             QStringLiteral("%1, record %2: %3").arg(file).arg(record).arg(problem));
}

}  // namespace

const std::array<QString, 13>& Month_Name() {
    static const std::array<QString, 13> names = {
        QString(),           QStringLiteral("January "), QStringLiteral("February "), QStringLiteral("March "),
        QStringLiteral("April "), QStringLiteral("May "), QStringLiteral("June "), QStringLiteral("July "),
        QStringLiteral("August "), QStringLiteral("September "), QStringLiteral("October "),
        QStringLiteral("November "), QStringLiteral("December ")};
    return names;
}

QString Ordinal_Text(int number) {
    QString suffix = QStringLiteral("th");
    const int lastTwo = number % 100;
    if (lastTwo < 11 || lastTwo > 13) {
        switch (number % 10) {
            case 1: suffix = QStringLiteral("st"); break;
            case 2: suffix = QStringLiteral("nd"); break;
            case 3: suffix = QStringLiteral("rd"); break;
            default: break;
        }
    }
    return plat::Format(number, QStringLiteral("#0")) % suffix % QStringLiteral(" President");
}

bool Is_Date_Field(const QString& digits) {
    if (digits.size() != 8) return false;
    for (QChar c : digits) {
        if (c < u'0' || c > u'9') return false;
    }
    return QDate(digits.right(4).toInt(), monthOf(digits), digits.mid(2, 2).toInt()).isValid();
}

QString Full_Date(const QString& digits) {
    const int day = digits.mid(2, 2).toInt();
    return Month_Name()[monthOf(digits)] % (day < 10 ? digits.mid(3, 1) : digits.mid(2, 2)) % QStringLiteral(", ") %
           digits.right(4);
}

QString PresData::Name_Text(int r) const { return field(r, FirstNames) % QLatin1Char(' ') % field(r, LastName); }

int PresData::Person_Number(int r) const {
    int persons = 0;
    for (int k = 1; k <= r; ++k) {
        int first = 1;
        while (!Same_Person(first, k)) ++first;
        if (first == k) {
            ++persons;
        } else if (k == r) {
            return Person_Number(first);
        }
    }
    return persons;
}

QString PresData::Picture_File(int r) const { return Person_Picture(Person_Number(r)); }

QStringList PresData::Picture_Files() const {
    QStringList files;
    QSet<QString> persons;
    for (int r = 1; r <= Count; ++r) {
        const QString name = Name_Text(r);
        if (persons.contains(name)) continue;
        persons.insert(name);
        files << Person_Picture(static_cast<int>(persons.size()));
    }
    return files;
}

QString PresData::Birth_Text(int r) const { return Full_Date(field(r, BirthDate)); }

QString PresData::Place_Text(int r) const { return field(r, Town) % QStringLiteral(", ") % field(r, State); }

QString PresData::Party_Text(int r) const { return field(r, Party) % QStringLiteral(" Party"); }

QString PresData::Term_Text(int r, bool shortMonths) const {
    auto monthYear = [&](int record) -> QString {
        const QString& digits = field(record, TermStart);
        QString month = Month_Name()[monthOf(digits)];
        if (shortMonths) month = month.left(3) % QLatin1Char(' ');
        return month % digits.right(4);
    };
    const QString end = r >= Count ? QStringLiteral("Now") : monthYear(r + 1);
    return monthYear(r) % QStringLiteral(" - ") % end;
}

QString PresData::Long_Term(int r) const { return Term_Text(r, false); }

QString PresData::Short_Term(int r) const { return Term_Text(r, true); }

QString PresData::Item_Text(int r, int item) const {
    switch (item) {
        case 2: return Ordinal_Text(r);
        case 3: return Birth_Text(r);
        case 4: return Place_Text(r);
        case 5: return Long_Term(r);
        case 6: return Party_Text(r);
        case 7:
        case 8:
        case 9:
        case 10: return field(r, item + 1);
        default: return QString();
    }
}

bool PresData::Clue_Fits(int item, int a, int b) const {
    if (item < 1 || item > PresItems) return false;
    if (item == 1) return Picture_File(a) == Picture_File(b);
    if (item < FirstFactItem) return Item_Text(a, item) == Item_Text(b, item);
    for (int f = FirstFact; f <= PresFields; ++f) {
        if (field(b, f) == Item_Text(a, item)) return true;
    }
    return false;
}

PresData loadPresData(const QString& path) {
    const QString file = plat::messageFileName(path);
    plat::SeqReader in(path, PresFileLimit);
    PresData data;
    data.Pres_Data.append(PresRecord{});
    while (!in.eof()) {
        const int r = data.Count + 1;
        PresRecord record;
        int read = 0;
        try {
            for (read = 0; read < PresFields; ++read) record[read + 1] = in.readString();
        } catch (const plat::RuntimeError& error) {
            if (error.number() != plat::err::InputPastEnd) throw;
            // Blank lines after the last record end the file; anything else is a part record.
            const bool blank = std::all_of(record.begin(), record.end(), [](const QString& f) { return f.isEmpty(); });
            if (blank) break;
            failRecord(file, r, QStringLiteral("the file ends after %1 of its %2 fields.").arg(read).arg(PresFields));
        }
        if (record[FirstNames].isEmpty() || record[LastName].isEmpty())
            failRecord(file, r, QStringLiteral("the name is empty."));
        if (!Is_Date_Field(record[BirthDate]))
            failRecord(file, r, QStringLiteral("the birth date \"%1\" is not a date (MMDDYYYY).").arg(plat::messageField(record[BirthDate])));
        if (!Is_Date_Field(record[TermStart]))
            failRecord(file, r, QStringLiteral("the term date \"%1\" is not a date (MMDDYYYY).").arg(plat::messageField(record[TermStart])));
        data.Pres_Data.append(record);
        ++data.Count;
    }
    if (data.Count < PresFewestRecords) {
        throw plat::RuntimeError(
            plat::err::InvalidData,
            QStringLiteral("%1 holds %2; at least %3 are needed.")
                .arg(file, plat::Counted(QString::number(data.Count), data.Count, QStringLiteral(" record"),
                                         QStringLiteral(" records")))
                .arg(PresFewestRecords));
    }
    return data;
}
