#include "CalData.h"

#include "Files.h"
#include "MessageText.h"
#include "RuntimeError.h"


namespace {

// 44 records of at most two words and a number, each far shorter than 256 bytes.
constexpr qint64 CalFileLimit = CalRecords * 256;

[[noreturn]] void fail(int number, const QString& fileName, const QString& what) {
    throw plat::RuntimeError(number, fileName + QStringLiteral(": ") + what);
}

// Reads the fields of one record, naming the record when the file ends or a count is not a
// number.
class RecordReader {
public:
    RecordReader(const QString& path, QString fileName) : reader_(path, CalFileLimit), fileName_(std::move(fileName)) {}

    void startRecord(int record) { record_ = record; }

    QString text() {
        checkNotAtEnd();
        return reader_.readString();
    }

    int count() {
        checkNotAtEnd();
        try {
            return reader_.readInteger();
        } catch (const plat::RuntimeError& error) {
            if (error.number() == plat::err::FileTooLarge) throw;
            fail(error.number(), fileName_,
                 QStringLiteral("the count of record %1 is not a whole number (%2).").arg(record_).arg(error.description()));
        }
    }

private:
    void checkNotAtEnd() {
        if (reader_.eof())
            fail(plat::err::InputPastEnd, fileName_,
                 QStringLiteral("incomplete: it ends before record %1 of %2.").arg(record_).arg(CalRecords));
    }

    plat::SeqReader reader_;
    QString fileName_;
    int record_ = 0;
};

}  // namespace

CalData loadCalData(const QString& path) {
    const QString fileName = plat::messageFileName(path);
    RecordReader file(path, fileName);
    CalData data;
    int record = 1;
    for (int i = 1; i <= CalPeriods; ++i, ++record) {
        file.startRecord(record);
        data.Cal_Unit[i] = file.text();
        data.Cal_Name[i] = file.text();
        data.Cal_Count[i] = file.count();
    }
    for (int i = 19; i <= 25; ++i, ++record) {
        file.startRecord(record);
        data.Cal_Name[i] = file.text();
    }
    for (int i = 0; i <= 18; ++i, ++record) {
        file.startRecord(record);
        data.Cal_Word[i] = file.text();
    }
    // The drawing and the lessons take the month lengths from records 1 to 12.
    for (int month = 1; month <= 12; ++month) {
        if (data.Cal_Count[month] != NormalMonthLengths[month - 1])
            fail(plat::err::InvalidData, fileName,
                 QStringLiteral("record %1 must be month %1 with %2 days, but it gives %3.")
                     .arg(month)
                     .arg(NormalMonthLengths[month - 1])
                     .arg(data.Cal_Count[month]));
    }
    // The Parts Quiz asks how many units each further period has: a child can only answer a
    // count of one or more.
    for (int period = 13; period <= CalPeriods; ++period) {
        if (data.Cal_Count[period] < 1)
            fail(plat::err::InvalidData, fileName,
                 QStringLiteral("record %1 (\"%2\") must count at least 1, but it gives %3.")
                     .arg(period)
                     .arg(plat::messageField(data.Cal_Name[period]))
                     .arg(data.Cal_Count[period]));
    }
    return data;
}
