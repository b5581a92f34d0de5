#pragma once
// The program's files: sequential text files of comma-separated fields and files of
// fixed-length records, all in the Windows-1252 code page.
//
// Every name is opened through resolvePath (backslashes are separators, names are found
// without regard to case). Every failure throws a RuntimeError whose description names the
// file by its name alone and quotes at most a short piece of a broken field
// (MessageText.h), so the caller can show it to the child as it is.

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QSaveFile>
#include <QString>
#include <QVariant>
#include <memory>

namespace plat {

// Opens a file for reading only when it is a regular file: never a folder, a named pipe or a
// device, which a reader would wait on for ever (opening a pipe to read waits for a writer) or
// read without end. A resource name (":/...") opens as it is. False when the name denotes no
// regular file or it cannot be opened; the caller names the file in its own message.
bool openRegularFile(QFile& file, const QString& path);

// The whole of a regular file (the name found through resolvePath, opened by openRegularFile)
// no larger than byteLimit bytes. A larger file is refused unread. Throws a RuntimeError naming
// the file by its name alone: err::FileNotFound "File not found: x" when nothing has the name,
// err::PathFileAccess "Cannot open file x" for a folder, a named pipe or a device in its place
// or a file that cannot be opened, err::FileTooLarge (fileTooLargeMessage) for one over the limit.
QByteArray readRegularFile(const QString& path, qint64 byteLimit);

// The longest text a text box holds (one without a MaxLength of its own): a reader of a file
// written from boxes makes room for it.
constexpr int LongestBoxText = 32767;

// Windows-1252 text. Characters outside the code page are written as '?'; the five byte
// values the code page leaves unassigned read as the control characters of the same value.
QString fromWin1252(const QByteArray& bytes);
QByteArray toWin1252(const QString& text);

// Whether a text holds a control character: a byte below 32 other than the tab (which the
// files take as a blank, like the space), DEL, or one of the bytes the code page leaves
// unassigned. No field of the program's files holds one; a text shown with one would show
// gaps or boxes.
bool holdsControlCharacter(const QString& text);

// The characters a file's own name cannot hold on every system the program's files may be
// copied to: both folder separators, the drive's colon, the wildcards, the double quote, and
// the pipe and redirection signs. A name the child types is refused holding one (the file
// dialog, a graph's name); the folders it lies in already are what they are.
inline constexpr char16_t CharactersNoFileNameHolds[] = u"\\/:*?\"<>|";
bool holdsCharacterNoFileNameHolds(const QString& fileName);

// Reads a sequential file field by field, as the program's "Input #" does:
// - a field ends at a comma or a line end (CR LF, LF or CR); line ends only separate fields,
//   so the same fields spread over lines differently read the same;
// - a field that starts with a double quote is read without its quotes, commas kept; it
//   ends at the closing quote (or, if there is none, at the line end), and anything between
//   the closing quote and the next comma or line end is skipped;
// - blanks around an unquoted field are dropped; an empty line is one empty field;
// - a text field must hold no control character (holdsControlCharacter);
// - a number field must hold a number ("12", "-3", "2.5", "1E3"); an empty one is no number.
// Reading past the last field is an error. A UTF-8 byte-order mark at the start of the file
// is skipped.
//
// Only the first byteLimit bytes of the file are read: each reader gives the most its file
// can hold (its records times its largest record). Reading a field that the limit cuts, or
// past the limit, raises err::FileTooLarge; what a reader needs from within the limit reads
// as usual, so a reader of fixed counts never looks at what follows.
class SeqReader {
public:
    SeqReader(const QString& path, qint64 byteLimit);

    bool eof() const;

    // A text field; one holding a control character raises err::InvalidData.
    QString readString();
    // A text field as it stands, control characters and all, for a reader that puts a value
    // of its own in place of such a text.
    QString readAnyString();
    // A 16-bit Integer; a fraction is rounded half to even; outside -32768..32767 overflows.
    int readInteger();
    // A 32-bit Long, rounded and range-checked like readInteger.
    qint32 readLong();
    float readSingle();
    double readDouble();
    // The rest of the current line as it stands (quotes and commas kept), without its end.
    QString lineInput();

private:
    QString nextField();
    double nextNumber();
    double inRange(double value, double lowest, double highest, const QString& typeName) const;
    [[noreturn]] void failAtEnd() const;
    void checkNotCut() const;

    QString name_;
    QString text_;
    qsizetype pos_ = 0;
    qint64 byteLimit_ = 0;
    bool cut_ = false;  // the file goes on past byteLimit_
};

// Writes a sequential file. The text goes to a temporary file in the same folder, which
// replaces the target only when close() succeeds: a failed or abandoned write (an exception,
// or destruction without close()) leaves the old file as it was.
class SeqWriter {
public:
    // append = true keeps the file's present contents and writes after them.
    explicit SeqWriter(const QString& path, bool append = false);
    ~SeqWriter();
    SeqWriter(const SeqWriter&) = delete;
    SeqWriter& operator=(const SeqWriter&) = delete;

    // "Write #": texts between double quotes (nothing escaped), whole numbers as plain
    // digits with a minus sign when negative, fractions in the shortest form that reads back
    // to the same Single or Double (".5", "1.2345679"), separated by commas, ended by CR LF.
    void writeFields(const QList<QVariant>& fields);
    // "Print #": the text as it is, ended by CR LF.
    void printLine(const QString& text);
    void close();

private:
    void write(const QString& text);

    QString name_;
    std::unique_ptr<QSaveFile> file_;
};

// A file of fixed-length records, read by record number (the first record is 1). It stays
// open until close() or destruction. A short piece after the last whole record is not a
// record.
class RecordFile {
public:
    RecordFile() = default;
    RecordFile(const QString& path, int recordLength) { open(path, recordLength); }

    void open(const QString& path, int recordLength);
    void close();
    bool isOpen() const { return file_.isOpen(); }

    int recordCount() const;
    QByteArray readRecord(int number);
    QString readRecordText(int number) { return fromWin1252(readRecord(number)); }

private:
    QString name_;
    QFile file_;
    int recordLength_ = 0;
};

}  // namespace plat
