#include "Files.h"

#include "Format.h"
#include "MessageText.h"
#include "Paths.h"
#include "RuntimeError.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace plat {
namespace {

// The characters of bytes 0x80 to 0x9F; the rest of the code page equals Latin-1. The five
// unassigned bytes map to the control character of the same value.
constexpr std::array<char16_t, 32> Win1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98-9F
};

char win1252Byte(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<char>(c);
    for (std::size_t i = 0; i < Win1252High.size(); ++i) {
        if (Win1252High[i] == c) return static_cast<char>(0x80 + i);
    }
    return '?';
}

bool isBlank(QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); }
bool isLineEnd(QChar c) { return c == QLatin1Char('\r') || c == QLatin1Char('\n'); }

// Where a new file named path goes: its folder found without regard to case.
QString resolveForWriting(const QString& path) {
    const QString resolved = resolvePath(path);
    if (QFileInfo::exists(resolved)) return resolved;
    const QFileInfo info(resolved);
    return resolvePath(info.path()) + QLatin1Char('/') + info.fileName();
}

[[noreturn]] void failToOpen(const QString& name, const QString& resolved) {
    if (!QFileInfo::exists(resolved)) throw RuntimeError(err::FileNotFound, QStringLiteral("File not found: %1").arg(name));
    throw RuntimeError(err::PathFileAccess, QStringLiteral("Cannot open file %1").arg(name));
}

// A number as a sequential file holds it: a sign, digits with at most one point among them
// (at least one digit), and an exponent of E or D with a sign and digits. Scanned by hand: the
// settings are read before the first window shows, and a pattern would first be compiled.
bool isNumberText(const QString& text) {
    const qsizetype length = text.size();
    qsizetype at = 0;
    const auto skipSign = [&] {
        if (at < length && (text[at] == u'+' || text[at] == u'-')) ++at;
    };
    const auto skipDigits = [&] {
        const qsizetype from = at;
        while (at < length && text[at] >= u'0' && text[at] <= u'9') ++at;
        return at - from;
    };
    skipSign();
    qsizetype digits = skipDigits();
    if (at < length && text[at] == u'.') {
        ++at;
        digits += skipDigits();
    }
    if (digits == 0) return false;
    if (at < length && QStringView(u"eEdD").contains(text[at])) {
        ++at;
        skipSign();
        if (skipDigits() == 0) return false;
    }
    return at == length;
}

// The longest a number's text can be: a sign, 17 digits, a point and a four-character exponent.
constexpr int LongestNumberText = 24;

QString fieldText(const QVariant& field) {
    switch (field.typeId()) {
    case QMetaType::QString:
    case QMetaType::QChar:
        return QLatin1Char('"') + field.toString() + QLatin1Char('"');
    // Every digit the number's type holds, so that what is read back is what was written.
    case QMetaType::Double:
        return exactNumberText(field.toDouble(), LongestNumberText).value_or(plainNumber(field.toDouble()));
    case QMetaType::Float:
        return exactNumberText(field.toFloat(), LongestNumberText).value_or(plainNumber(field.toFloat()));
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return field.toString();
    default:
        throw RuntimeError(err::TypeMismatch, QStringLiteral("Type mismatch: cannot write a %1 to a file").arg(QString::fromLatin1(field.typeName())));
    }
}

}  // namespace

bool openRegularFile(QFile& file, const QString& path) {
    if (path.startsWith(QLatin1String(":/"))) {
        file.setFileName(path);
        return file.open(QIODevice::ReadOnly);
    }
    // Opened without waiting, so that a pipe is seen for what it is before anything waits on
    // it; a regular file then reads as usual.
    const int handle = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (handle < 0) return false;
    struct stat info {};
    if (::fstat(handle, &info) != 0 || !S_ISREG(info.st_mode) ||
        ::fcntl(handle, F_SETFL, ::fcntl(handle, F_GETFL) & ~O_NONBLOCK) != 0 ||
        !file.open(handle, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(handle);
        return false;
    }
    return true;
}

QByteArray readRegularFile(const QString& path, qint64 byteLimit) {
    const QString resolved = resolvePath(path);
    const QString name = messageFileName(path);
    QFile file;
    if (!openRegularFile(file, resolved)) failToOpen(name, resolved);
    const auto tooLarge = [&] { return RuntimeError(err::FileTooLarge, fileTooLargeMessage(name, byteLimit)); };
    if (file.size() > byteLimit) throw tooLarge();
    // Measured again on what is read: the file may have grown since its size was asked.
    QByteArray bytes = file.read(byteLimit + 1);
    if (bytes.size() > byteLimit) throw tooLarge();
    return bytes;
}

QString fromWin1252(const QByteArray& bytes) {
    QString text;
    text.reserve(bytes.size());
    for (const char b : bytes) {
        const auto u = static_cast<unsigned char>(b);
        text += (u >= 0x80 && u < 0xA0) ? QChar(Win1252High[u - 0x80]) : QChar(u);
    }
    return text;
}

QByteArray toWin1252(const QString& text) {
    QByteArray bytes;
    bytes.reserve(text.size());
    for (const char32_t c : text.toUcs4()) bytes += win1252Byte(c);
    return bytes;
}

bool holdsControlCharacter(const QString& text) {
    return std::any_of(text.begin(), text.end(),
                       [](QChar c) { return c.category() == QChar::Other_Control && c != QLatin1Char('\t'); });
}

bool holdsCharacterNoFileNameHolds(const QString& fileName) {
    const QStringView forbidden(CharactersNoFileNameHolds);
    return std::any_of(fileName.begin(), fileName.end(), [forbidden](QChar c) { return forbidden.contains(c); });
}

// --- SeqReader ---

SeqReader::SeqReader(const QString& path, qint64 byteLimit) : name_(messageFileName(path)), byteLimit_(byteLimit) {
    const QString resolved = resolvePath(path);
    QFile file;
    if (!openRegularFile(file, resolved)) failToOpen(name_, resolved);
    QByteArray bytes = file.read(byteLimit + 1);
    cut_ = bytes.size() > byteLimit;
    if (cut_) bytes.truncate(byteLimit);
    // An editor that saves in UTF-8 may put its byte-order mark in front: no field holds it.
    if (bytes.startsWith("\xEF\xBB\xBF")) bytes.remove(0, 3);
    text_ = fromWin1252(bytes);
}

bool SeqReader::eof() const { return pos_ >= text_.size() && !cut_; }

void SeqReader::failAtEnd() const {
    checkNotCut();
    throw RuntimeError(err::InputPastEnd, QStringLiteral("Input past end of file %1").arg(name_));
}

// At the end of what was read: an error when the file goes on, since what stands there
// (the rest of a field, or further fields) lies beyond the limit.
void SeqReader::checkNotCut() const {
    if (cut_ && pos_ >= text_.size())
        throw RuntimeError(err::FileTooLarge, fileTooLargeMessage(name_, byteLimit_));
}

QString SeqReader::nextField() {
    if (pos_ >= text_.size()) failAtEnd();
    while (pos_ < text_.size() && isBlank(text_[pos_])) ++pos_;

    QString field;
    if (pos_ < text_.size() && text_[pos_] == QLatin1Char('"')) {
        ++pos_;
        while (pos_ < text_.size() && text_[pos_] != QLatin1Char('"') && !isLineEnd(text_[pos_])) field += text_[pos_++];
        while (pos_ < text_.size() && text_[pos_] != QLatin1Char(',') && !isLineEnd(text_[pos_])) ++pos_;
    } else {
        while (pos_ < text_.size() && text_[pos_] != QLatin1Char(',') && !isLineEnd(text_[pos_])) field += text_[pos_++];
        field = field.trimmed();
    }
    checkNotCut();

    if (pos_ < text_.size() && text_[pos_] == QLatin1Char(',')) {
        ++pos_;
    } else if (pos_ < text_.size() && text_[pos_] == QLatin1Char('\r')) {
        ++pos_;
        if (pos_ < text_.size() && text_[pos_] == QLatin1Char('\n')) ++pos_;
    } else if (pos_ < text_.size()) {
        ++pos_;  // LF
    }
    return field;
}

double SeqReader::nextNumber() {
    QString field = nextField();
    if (!isNumberText(field))
        throw RuntimeError(err::TypeMismatch,
                           QStringLiteral("Type mismatch: \"%1\" is not a number (file %2)").arg(messageField(field), name_));
    field.replace(QLatin1Char('d'), QLatin1Char('e')).replace(QLatin1Char('D'), QLatin1Char('e'));
    return field.toDouble();
}

double SeqReader::inRange(double value, double lowest, double highest, const QString& typeName) const {
    if (!std::isfinite(value) || value < lowest || value > highest)
        throw RuntimeError(err::Overflow, QStringLiteral("Overflow: %1 does not fit in a %2 (file %3)").arg(value).arg(typeName, name_));
    return value;
}

QString SeqReader::readString() {
    const QString field = nextField();
    if (holdsControlCharacter(field))
        throw RuntimeError(err::InvalidData,
                           QStringLiteral("Invalid data: \"%1\" holds a control character (file %2)").arg(messageField(field), name_));
    return field;
}

QString SeqReader::readAnyString() { return nextField(); }

int SeqReader::readInteger() {
    return static_cast<int>(inRange(std::nearbyint(nextNumber()), -32768, 32767, QStringLiteral("16-bit Integer")));
}

qint32 SeqReader::readLong() {
    return static_cast<qint32>(inRange(std::nearbyint(nextNumber()), -2147483648.0, 2147483647.0, QStringLiteral("32-bit Long")));
}

float SeqReader::readSingle() {
    const double largest = std::numeric_limits<float>::max();
    return static_cast<float>(inRange(nextNumber(), -largest, largest, QStringLiteral("Single")));
}

double SeqReader::readDouble() {
    const double largest = std::numeric_limits<double>::max();
    return inRange(nextNumber(), -largest, largest, QStringLiteral("Double"));
}

QString SeqReader::lineInput() {
    if (pos_ >= text_.size()) failAtEnd();
    QString line;
    while (pos_ < text_.size() && !isLineEnd(text_[pos_])) line += text_[pos_++];
    checkNotCut();
    if (pos_ < text_.size() && text_[pos_] == QLatin1Char('\r')) ++pos_;
    if (pos_ < text_.size() && text_[pos_] == QLatin1Char('\n')) ++pos_;
    return line;
}

// --- SeqWriter ---

SeqWriter::SeqWriter(const QString& path, bool append) : name_(messageFileName(path)) {
    const QString target = resolveForWriting(path);
    if (!QFileInfo(QFileInfo(target).path()).isDir())
        throw RuntimeError(err::PathNotFound, QStringLiteral("Path not found: %1").arg(name_));

    QByteArray kept;
    if (append && QFileInfo::exists(target)) {
        QFile old;
        if (!openRegularFile(old, target)) failToOpen(name_, target);
        kept = old.readAll();
    }
    file_ = std::make_unique<QSaveFile>(target);
    if (QFileInfo(target).isDir() || !file_->open(QIODevice::WriteOnly))
        throw RuntimeError(err::PathFileAccess, QStringLiteral("Cannot write file %1").arg(name_));
    if (!kept.isEmpty() && file_->write(kept) != kept.size())
        throw RuntimeError(err::PathFileAccess, QStringLiteral("Cannot write file %1").arg(name_));
}

SeqWriter::~SeqWriter() = default;  // an uncommitted QSaveFile removes its temporary file

void SeqWriter::write(const QString& text) {
    if (!file_) throw RuntimeError(err::PathFileAccess, QStringLiteral("File %1 is already closed").arg(name_));
    const QByteArray bytes = toWin1252(text);
    if (file_->write(bytes) != bytes.size())
        throw RuntimeError(err::PathFileAccess, QStringLiteral("Cannot write file %1").arg(name_));
}

void SeqWriter::writeFields(const QList<QVariant>& fields) {
    QStringList texts;
    for (const QVariant& field : fields) texts += fieldText(field);
    write(texts.join(QLatin1Char(',')) + QStringLiteral("\r\n"));
}

void SeqWriter::printLine(const QString& text) { write(text + QStringLiteral("\r\n")); }

void SeqWriter::close() {
    if (!file_) return;
    // Every byte must be on disk before the new file takes the old one's place. The last
    // bytes wait in a buffer until now, and a refusal of them (a full disk) would be lost
    // inside commit(), which would then put the cut file in place: flush them first.
    const bool written = file_->flush() && file_->error() == QFileDevice::NoError;
    const bool committed = written && file_->commit();
    file_.reset();  // an uncommitted file removes its temporary file
    if (!committed) throw RuntimeError(err::PathFileAccess, QStringLiteral("Cannot write file %1").arg(name_));
}

// --- RecordFile ---

void RecordFile::open(const QString& path, int recordLength) {
    close();
    name_ = messageFileName(path);
    recordLength_ = recordLength;
    const QString resolved = resolvePath(path);
    if (!openRegularFile(file_, resolved)) failToOpen(name_, resolved);
}

void RecordFile::close() { file_.close(); }

int RecordFile::recordCount() const {
    if (!file_.isOpen() || recordLength_ <= 0) return 0;
    return static_cast<int>(file_.size() / recordLength_);
}

QByteArray RecordFile::readRecord(int number) {
    if (!file_.isOpen()) throw RuntimeError(err::BadFileName, QStringLiteral("No record file is open"));
    if (number < 1) throw RuntimeError(err::BadRecordNumber, QStringLiteral("Bad record number %1 in file %2").arg(number).arg(name_));
    if (number > recordCount())
        throw RuntimeError(err::InputPastEnd, QStringLiteral("Input past end of file %1 (record %2 of %3)").arg(name_).arg(number).arg(recordCount()));
    const qint64 offset = static_cast<qint64>(number - 1) * recordLength_;
    QByteArray record;
    if (file_.seek(offset)) record = file_.read(recordLength_);
    if (record.size() != recordLength_)
        throw RuntimeError(err::PathFileAccess, QStringLiteral("Cannot read record %1 of file %2").arg(number).arg(name_));
    return record;
}

}  // namespace plat
