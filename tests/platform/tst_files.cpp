// Sequential files and record files: what is read back from the bytes on disk, what bytes
// land on disk, and the errors a broken file gives.

#include "FileSizeLimit.h"
#include "Files.h"
#include "MessageText.h"
#include "NamedPipe.h"
#include "RuntimeError.h"

#include <QDir>
#include <QFile>
#include <QPoint>
#include <QTemporaryDir>
#include <QtTest>

#include <bit>
#include <functional>
#include <memory>

namespace {

// A limit no file of these tests comes near.
constexpr qint64 Roomy = 64 * 1024;

QByteArray fileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// The error number raised by action, or 0 when it raises none.
int errorOf(const std::function<void()>& action, QString* description = nullptr) {
    try {
        action();
    } catch (const plat::RuntimeError& e) {
        if (description) *description = e.description();
        return e.number();
    }
    return 0;
}

}  // namespace

class TestFiles : public QObject {
    Q_OBJECT

private slots:
    void init() {
        dir = std::make_unique<QTemporaryDir>();
        QVERIFY(dir->isValid());
    }

    void fieldsReadTheSameOverAnyLines_data();
    void fieldsReadTheSameOverAnyLines();
    void quotedFieldsKeepCommasAndBlanks();
    void textHoldingAControlCharacterIsRefused_data();
    void textHoldingAControlCharacterIsRefused();
    void emptyFieldsAndLines();
    void numbersRounded();
    void numberForms_data();
    void numberForms();
    void lineInputKeepsTheLine();
    void readErrors_data();
    void readErrors();
    void namesFoundWithoutCaseAndBackslashes();
    void byteOrderMarkSkipped();
    void readerStopsAtItsLimit_data();
    void readerStopsAtItsLimit();
    void messagesQuoteShortPrintableTexts_data();
    void messagesQuoteShortPrintableTexts();
    void messagesNameTheFileAlone();

    void writerBytesExact();
    void numbersWrittenReadBackTheSame();
    void win1252RoundTrip();
    void win1252Table();
    void printLineAndAppend();
    void failedWriteLeavesOldFile_data();
    void failedWriteLeavesOldFile();
    void abandonedWriteLeavesOldFile();
    void writeIntoMissingFolderFails();

    void recordsByNumber();
    void onlyRegularFilesAreOpened_data();
    void onlyRegularFilesAreOpened();

private:
    QString path(const QString& name) const { return dir->filePath(name); }
    std::unique_ptr<QTemporaryDir> dir;
};

void TestFiles::fieldsReadTheSameOverAnyLines_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("one line per group, CRLF") << QByteArray("1,6\r\n\"Ann\",\"Bo\"\r\n-1\r\n");
    QTest::newRow("LF only") << QByteArray("1,6\n\"Ann\",\"Bo\"\n-1\n");
    QTest::newRow("CR only") << QByteArray("1,6\r\"Ann\",\"Bo\"\r-1\r");
    QTest::newRow("one field a line") << QByteArray("1\r\n6\r\n\"Ann\"\r\n\"Bo\"\r\n-1\r\n");
    QTest::newRow("all on one line") << QByteArray("1,6,\"Ann\",\"Bo\",-1");
    QTest::newRow("blanks around fields") << QByteArray("  1 ,\t6\r\n \"Ann\" , \"Bo\"\r\n -1 \r\n");
}

void TestFiles::fieldsReadTheSameOverAnyLines() {
    QFETCH(QByteArray, bytes);
    writeBytes(path("lumb52.ini"), bytes);
    plat::SeqReader in(path("lumb52.ini"), Roomy);
    QCOMPARE(in.readInteger(), 1);
    QCOMPARE(in.readInteger(), 6);
    QCOMPARE(in.readString(), QStringLiteral("Ann"));
    QCOMPARE(in.readString(), QStringLiteral("Bo"));
    QCOMPARE(in.readInteger(), -1);
    QVERIFY(in.eof());
}

void TestFiles::quotedFieldsKeepCommasAndBlanks() {
    writeBytes(path("q.dat"), "\"Smith, John\",\"  padded  \",\"\",plain text , 5\r\n");
    plat::SeqReader in(path("q.dat"), Roomy);
    QCOMPARE(in.readString(), QStringLiteral("Smith, John"));
    QCOMPARE(in.readString(), QStringLiteral("  padded  "));
    QCOMPARE(in.readString(), QString());
    QCOMPARE(in.readString(), QStringLiteral("plain text"));
    QCOMPARE(in.readInteger(), 5);
    QVERIFY(in.eof());
}

// A text field holding a control character is refused, naming the file and showing the field
// with the character as "?"; a reader that puts its own value in place of such a text gets it
// as it stands. Letters of the code page beyond ASCII are text.
void TestFiles::textHoldingAControlCharacterIsRefused_data() {
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<QString>("read");  // as it stands
    QTest::addColumn<QString>("shown");  // empty: the field is taken
    QTest::newRow("NUL in a name") << QByteArray("\"Ad\0am\"", 7) << QStringLiteral("Ad\0am") << QStringLiteral("\"Ad?am\"");
    QTest::newRow("ESC unquoted") << QByteArray("Ad\x1bm") << QStringLiteral("Ad\x1bm") << QStringLiteral("\"Ad?m\"");
    QTest::newRow("BEL at the start") << QByteArray("\"\x07" "Bo\"") << QStringLiteral("\x07" "Bo") << QStringLiteral("\"?Bo\"");
    QTest::newRow("a tab, a blank to the files") << QByteArray("\"a\tb\"") << QStringLiteral("a\tb") << QString();
    QTest::newRow("a unit separator") << QByteArray("\"a\x1f" "b\"") << QStringLiteral("a\x1f" "b") << QStringLiteral("\"a?b\"");
    QTest::newRow("DEL") << QByteArray("\"a\x7f\"") << QStringLiteral("a\x7f") << QStringLiteral("\"a?\"");
    QTest::newRow("a byte the code page leaves unassigned") << QByteArray("\"a\x81\"") << QStringLiteral("a\u0081")
                                                            << QStringLiteral("\"a?\"");
    QTest::newRow("letters of the code page") << QByteArray("\"Zo\xeb \x80\"") << QStringLiteral("Zo\u00eb \u20ac")
                                              << QString();
}

void TestFiles::textHoldingAControlCharacterIsRefused() {
    QFETCH(QByteArray, field);
    QFETCH(QString, read);
    QFETCH(QString, shown);
    writeBytes(path("thief.dat"), field + ",\"next\"\r\n");
    plat::SeqReader in(path("thief.dat"), Roomy);
    QString description;
    if (shown.isEmpty()) {
        QCOMPARE(in.readString(), read);
    } else {
        QCOMPARE(errorOf([&] { in.readString(); }, &description), plat::err::InvalidData);
        QCOMPARE(description, QStringLiteral("Invalid data: %1 holds a control character (file thief.dat)").arg(shown));
    }
    QCOMPARE(in.readString(), QStringLiteral("next"));
    plat::SeqReader asItStands(path("thief.dat"), Roomy);
    QCOMPARE(asItStands.readAnyString(), read);
}

void TestFiles::emptyFieldsAndLines() {
    writeBytes(path("e.dat"), "3,,\"x\"\r\n\r\n7\r\n");
    plat::SeqReader in(path("e.dat"), Roomy);
    QCOMPARE(in.readInteger(), 3);
    QCOMPARE(errorOf([&] { in.readInteger(); }), plat::err::TypeMismatch);  // an empty field is no number
    QCOMPARE(in.readString(), QStringLiteral("x"));
    QCOMPARE(in.readString(), QString());  // an empty line is one empty field
    QCOMPARE(in.readInteger(), 7);
    QVERIFY(in.eof());
}

void TestFiles::numbersRounded() {
    writeBytes(path("n.dat"), "2.5,3.5,-2.5,1E3,70000,2.25,.5\r\n");
    plat::SeqReader in(path("n.dat"), Roomy);
    QCOMPARE(in.readInteger(), 2);
    QCOMPARE(in.readInteger(), 4);
    QCOMPARE(in.readInteger(), -2);
    QCOMPARE(in.readInteger(), 1000);
    QCOMPARE(in.readLong(), 70000);
    QCOMPARE(in.readSingle(), 2.25f);
    QCOMPARE(in.readDouble(), 0.5);
}

void TestFiles::numberForms_data() {
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<bool>("isNumber");
    QTest::addColumn<double>("value");

    QTest::newRow("sign, point and exponent") << QByteArray("+1.5e2") << true << 150.0;
    QTest::newRow("point first") << QByteArray("-.5") << true << -0.5;
    QTest::newRow("point last") << QByteArray("5.") << true << 5.0;
    QTest::newRow("D exponent") << QByteArray("1D2") << true << 100.0;
    QTest::newRow("negative d exponent") << QByteArray("2d-1") << true << 0.2;
    QTest::newRow("point alone") << QByteArray(".") << false << 0.0;
    QTest::newRow("sign alone") << QByteArray("+") << false << 0.0;
    QTest::newRow("exponent without digits") << QByteArray("1e") << false << 0.0;
    QTest::newRow("exponent with a sign only") << QByteArray("1e+") << false << 0.0;
    QTest::newRow("exponent without a number") << QByteArray("e5") << false << 0.0;
    QTest::newRow("two signs") << QByteArray("--1") << false << 0.0;
    QTest::newRow("two points") << QByteArray("1.2.3") << false << 0.0;
    QTest::newRow("superscript two") << QByteArray("2\xb2") << false << 0.0;
}

void TestFiles::numberForms() {
    QFETCH(QByteArray, field);
    QFETCH(bool, isNumber);
    QFETCH(double, value);
    writeBytes(path("forms.dat"), field + "\r\n");
    plat::SeqReader in(path("forms.dat"), Roomy);
    if (isNumber) {
        QCOMPARE(in.readDouble(), value);
    } else {
        QCOMPARE(errorOf([&] { in.readDouble(); }), plat::err::TypeMismatch);
    }
}

void TestFiles::lineInputKeepsTheLine() {
    writeBytes(path("l.dat"), "\"a\", b ,c\r\nnext\n");
    plat::SeqReader in(path("l.dat"), Roomy);
    QCOMPARE(in.lineInput(), QStringLiteral("\"a\", b ,c"));
    QCOMPARE(in.lineInput(), QStringLiteral("next"));
    QVERIFY(in.eof());
}

void TestFiles::readErrors_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("fieldsBefore");  // Integer fields read without error first
    QTest::addColumn<int>("error");

    QTest::newRow("past the end") << QByteArray("1,2\r\n") << 2 << plat::err::InputPastEnd;
    QTest::newRow("empty file") << QByteArray() << 0 << plat::err::InputPastEnd;
    QTest::newRow("word for a number") << QByteArray("1,two\r\n") << 1 << plat::err::TypeMismatch;
    QTest::newRow("number with a tail") << QByteArray("12abc\r\n") << 0 << plat::err::TypeMismatch;
    QTest::newRow("empty field for a number") << QByteArray("1,,3\r\n") << 1 << plat::err::TypeMismatch;
    QTest::newRow("blanks for a number") << QByteArray("1,   \r\n") << 1 << plat::err::TypeMismatch;
    QTest::newRow("control bytes for a number") << QByteArray("\x01\x02" "5\r\n") << 0 << plat::err::TypeMismatch;
    QTest::newRow("above 32767") << QByteArray("32768\r\n") << 0 << plat::err::Overflow;
    QTest::newRow("below -32768") << QByteArray("-32769\r\n") << 0 << plat::err::Overflow;
    QTest::newRow("half rounds out of range") << QByteArray("32767.5\r\n") << 0 << plat::err::Overflow;
}

void TestFiles::readErrors() {
    QFETCH(QByteArray, bytes);
    QFETCH(int, fieldsBefore);
    QFETCH(int, error);
    writeBytes(path("settings.ini"), bytes);
    plat::SeqReader in(path("settings.ini"), Roomy);
    for (int i = 0; i < fieldsBefore; ++i) in.readInteger();
    QString description;
    QCOMPARE(errorOf([&] { in.readInteger(); }, &description), error);
    QVERIFY2(description.contains(QStringLiteral("settings.ini")), qPrintable(description));
}

void TestFiles::namesFoundWithoutCaseAndBackslashes() {
    QVERIFY(QDir(dir->path()).mkdir(QStringLiteral("Sub")));
    writeBytes(path("Sub/Words.SRL"), "\"cat\"\r\n");
    plat::SeqReader in(dir->path() + QStringLiteral("\\sub\\words.srl"), Roomy);
    QCOMPARE(in.readString(), QStringLiteral("cat"));

    QString description;
    QCOMPARE(errorOf([&] { plat::SeqReader missing(path("nothing.dat"), Roomy); }, &description), plat::err::FileNotFound);
    QVERIFY(description.contains(QStringLiteral("nothing.dat")));
}

void TestFiles::byteOrderMarkSkipped() {
    writeBytes(path("marked.dat"), "\xEF\xBB\xBF" "12,\"Adam\"\r\n");
    writeBytes(path("marked2.dat"), "\xEF\xBB\xBF" "\"Adam\",\"Ann\"\r\n");
    plat::SeqReader numberFirst(path("marked.dat"), Roomy);
    QCOMPARE(numberFirst.readInteger(), 12);
    QCOMPARE(numberFirst.readString(), QStringLiteral("Adam"));
    plat::SeqReader textFirst(path("marked2.dat"), Roomy);
    QCOMPARE(textFirst.readString(), QStringLiteral("Adam"));
    QCOMPARE(textFirst.readString(), QStringLiteral("Ann"));
    QVERIFY(textFirst.eof());
}

// A reader takes what lies within its limit and stops at the first field the limit cuts or
// that lies beyond it.
void TestFiles::readerStopsAtItsLimit_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<qint64>("limit");
    QTest::addColumn<QStringList>("fields");  // read before the reader stops
    QTest::addColumn<int>("error");           // what the next read raises
    QTest::newRow("the whole file within") << QByteArray("\"a\",\"b\"\r\n") << qint64(9) << QStringList{"a", "b"}
                                           << plat::err::InputPastEnd;
    QTest::newRow("the line end cut") << QByteArray("\"a\",\"b\"\r\n") << qint64(8) << QStringList{"a", "b"}
                                      << plat::err::FileTooLarge;
    QTest::newRow("a field cut") << QByteArray("\"a\",\"bcdef\"\r\n") << qint64(7) << QStringList{"a"}
                                 << plat::err::FileTooLarge;
    QTest::newRow("an unquoted field cut") << QByteArray("12,3456\r\n") << qint64(5) << QStringList{"12"}
                                           << plat::err::FileTooLarge;
    QTest::newRow("fields beyond") << QByteArray("\"a\"\r\n\"b\"\r\n") << qint64(5) << QStringList{"a"}
                                   << plat::err::FileTooLarge;
}

void TestFiles::readerStopsAtItsLimit() {
    QFETCH(QByteArray, bytes);
    QFETCH(qint64, limit);
    QFETCH(QStringList, fields);
    QFETCH(int, error);
    writeBytes(path("uspres.dat"), bytes);
    plat::SeqReader in(path("uspres.dat"), limit);
    for (const QString& field : fields) QCOMPARE(in.readString(), field);
    QCOMPARE(in.eof(), error == plat::err::InputPastEnd);
    QString description;
    QCOMPARE(errorOf([&] { in.readString(); }, &description), error);
    if (error == plat::err::FileTooLarge)
        QCOMPARE(description, QStringLiteral("File uspres.dat is too large (more than %1 bytes)").arg(limit));
}

void TestFiles::messagesQuoteShortPrintableTexts_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    QTest::newRow("short text as it is") << QStringLiteral("Zoë, 12") << QStringLiteral("Zoë, 12");
    QTest::newRow("control bytes") << QStringLiteral("a\tb\x01" "c\x7f\u0085d") << QStringLiteral("a?b?c??d");
    QTest::newRow("forty characters") << QString(40, QLatin1Char('x')) << QString(40, QLatin1Char('x'));
    QTest::newRow("forty-one cut") << QString(41, QLatin1Char('x')) << QString(39, QLatin1Char('x')) + QChar(0x2026);
    QTest::newRow("10 MB") << QString(10 * 1024 * 1024, QLatin1Char('y')) << QString(39, QLatin1Char('y')) + QChar(0x2026);
}

void TestFiles::messagesQuoteShortPrintableTexts() {
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QCOMPARE(plat::messageField(text), shown);
    // A number field holding the text says so, quoting it the same way.
    writeBytes(path("n.dat"), plat::toWin1252(QLatin1Char('"') + text + QStringLiteral("\"\r\n")));
    plat::SeqReader in(path("n.dat"), text.size() + 3);
    QString description;
    QCOMPARE(errorOf([&] { in.readInteger(); }, &description), plat::err::TypeMismatch);
    QCOMPARE(description, QStringLiteral("Type mismatch: \"%1\" is not a number (file n.dat)").arg(shown));
}

// Every message names a file by its name, never by the folders it lies in.
void TestFiles::messagesNameTheFileAlone() {
    QString description;
    QCOMPARE(errorOf([&] { plat::SeqReader missing(path("nothing.dat"), Roomy); }, &description), plat::err::FileNotFound);
    QCOMPARE(description, QStringLiteral("File not found: nothing.dat"));
    QVERIFY(QDir(dir->path()).mkdir(QStringLiteral("taken.srl")));
    QCOMPARE(errorOf([&] { plat::SeqWriter out(path("taken.srl")); }, &description), plat::err::PathFileAccess);
    QCOMPARE(description, QStringLiteral("Cannot write file taken.srl"));
    QCOMPARE(errorOf([&] { plat::SeqWriter out(path("no\\such\\x.srl")); }, &description), plat::err::PathNotFound);
    QCOMPARE(description, QStringLiteral("Path not found: x.srl"));
    QCOMPARE(plat::messageFileName(QStringLiteral("C:\\Lumbrel\\") + QString(60, QLatin1Char('w')) + QStringLiteral(".srl")),
             QString(39, QLatin1Char('w')) + QChar(0x2026));
}

// A number written keeps every digit its type holds: what is read back is the value written.
void TestFiles::numbersWrittenReadBackTheSame() {
    const QList<float> singles{1.2345679f, -3.3333333f, 9999999999.0f, 1.5e-7f, 0.1f, 16777215.0f};
    const QList<double> doubles{1.0 / 3.0, 0.1 + 0.2, -123456789.123456789, 2.2250738585072014e-300};
    {
        plat::SeqWriter out(path("numbers.txt"));
        for (float value : singles) out.writeFields({value});
        for (double value : doubles) out.writeFields({value});
        out.close();
    }
    plat::SeqReader in(path("numbers.txt"), Roomy);
    // Bit for bit: QCOMPARE would forgive the last digits of a Single or Double.
    for (float value : singles) QCOMPARE(std::bit_cast<quint32>(in.readSingle()), std::bit_cast<quint32>(value));
    for (double value : doubles) QCOMPARE(std::bit_cast<quint64>(in.readDouble()), std::bit_cast<quint64>(value));
    QCOMPARE(fileBytes(path("numbers.txt")).left(11), QByteArray("1.2345679\r\n"));
}

void TestFiles::writerBytesExact() {
    {
        plat::SeqWriter out(path("lumb52.ini"));
        out.writeFields({1, 6});
        out.writeFields({0, 1, -1});
        out.writeFields({QStringLiteral("Player 1"), QString(), QStringLiteral("Ann, Bo"), QStringLiteral("x")});
        out.writeFields({static_cast<qint16>(-32768), 2.5, 0.25f, -0.5});
        out.close();
    }
    QCOMPARE(fileBytes(path("lumb52.ini")),
             QByteArray("1,6\r\n0,1,-1\r\n\"Player 1\",\"\",\"Ann, Bo\",\"x\"\r\n-32768,2.5,.25,-.5\r\n"));

    plat::SeqReader in(path("lumb52.ini"), Roomy);
    QCOMPARE(in.readInteger(), 1);
    QCOMPARE(in.readInteger(), 6);
    QCOMPARE(in.readInteger(), 0);
    QCOMPARE(in.readInteger(), 1);
    QCOMPARE(in.readInteger(), -1);
    QCOMPARE(in.readString(), QStringLiteral("Player 1"));
    QCOMPARE(in.readString(), QString());
    QCOMPARE(in.readString(), QStringLiteral("Ann, Bo"));
    QCOMPARE(in.readString(), QStringLiteral("x"));
    QCOMPARE(in.readInteger(), -32768);
    QCOMPARE(in.readDouble(), 2.5);
    QCOMPARE(in.readSingle(), 0.25f);
    QCOMPARE(in.readDouble(), -0.5);
    QVERIFY(in.eof());
}

void TestFiles::win1252RoundTrip() {
    const QString name = QStringLiteral("Zoë café €5 – “quoted” naïve");
    {
        plat::SeqWriter out(path("w.srl"));
        out.writeFields({name});
        out.close();
    }
    const QByteArray bytes = fileBytes(path("w.srl"));
    QVERIFY(bytes.contains("Zo\xEB caf\xE9 \x80" "5 \x96 \x93quoted\x94 na\xEFve"));
    plat::SeqReader in(path("w.srl"), Roomy);
    QCOMPARE(in.readString(), name);
}

void TestFiles::win1252Table() {
    QCOMPARE(plat::toWin1252(QStringLiteral("A€ŸŒ™é")), QByteArray("A\x80\x9F\x8C\x99\xE9"));
    QCOMPARE(plat::fromWin1252(QByteArray("\x80\x8A\x9F\xFF")), QStringLiteral("€ŠŸÿ"));
    // Not in the code page: one '?' each, also for a character outside the basic plane.
    QCOMPARE(plat::toWin1252(QStringLiteral("ąЖ😀")), QByteArray("???"));
    // The unassigned bytes survive a round trip.
    QCOMPARE(plat::toWin1252(plat::fromWin1252(QByteArray("\x81\x8D\x8F\x90\x9D"))), QByteArray("\x81\x8D\x8F\x90\x9D"));
}

void TestFiles::printLineAndAppend() {
    {
        plat::SeqWriter out(path("p.txt"));
        out.printLine(QStringLiteral("first"));
        out.close();
    }
    {
        plat::SeqWriter out(path("p.txt"), true);
        out.printLine(QStringLiteral("second, with \"quotes\""));
        out.close();
    }
    QCOMPARE(fileBytes(path("p.txt")), QByteArray("first\r\nsecond, with \"quotes\"\r\n"));
}

void TestFiles::failedWriteLeavesOldFile_data() {
    QTest::addColumn<bool>("append");
    QTest::addColumn<int>("lines");
    QTest::addColumn<qint64>("limit");
    // Small texts stay in the writer's buffer until close(): the disk refuses them only then.
    QTest::newRow("new file, refused while writing") << false << 200 << qint64(64 * 1024);
    QTest::newRow("new file, refused at close") << false << 3 << qint64(100);
    QTest::newRow("appended, refused while writing") << true << 200 << qint64(64 * 1024);
    QTest::newRow("appended, refused at close") << true << 3 << qint64(100);
}

void TestFiles::failedWriteLeavesOldFile() {
    QFETCH(bool, append);
    QFETCH(int, lines);
    QFETCH(qint64, limit);
    writeBytes(path("keep.ini"), "old contents\r\n");
    QString description;
    int error = 0;
    {
        FileSizeLimit full(static_cast<rlim_t>(limit));
        QVERIFY(full.active());
        error = errorOf([&] {
            plat::SeqWriter out(path("keep.ini"), append);
            for (int i = 0; i < lines; ++i) out.printLine(QString(1000, QLatin1Char('x')));
            out.close();
        }, &description);
    }
    QCOMPARE(error, plat::err::PathFileAccess);
    QVERIFY(description.contains(QStringLiteral("keep.ini")));
    QCOMPARE(fileBytes(path("keep.ini")), QByteArray("old contents\r\n"));
    QCOMPARE(QDir(dir->path()).entryList(QDir::Files), QStringList{QStringLiteral("keep.ini")});
}

void TestFiles::abandonedWriteLeavesOldFile() {
    writeBytes(path("keep.ini"), "old contents\r\n");
    const int error = errorOf([&] {
        plat::SeqWriter out(path("keep.ini"));
        out.writeFields({1});
        out.writeFields({QVariant::fromValue(QPoint(1, 2))});  // cannot be written: throws
        out.close();
    });
    QCOMPARE(error, plat::err::TypeMismatch);
    QCOMPARE(fileBytes(path("keep.ini")), QByteArray("old contents\r\n"));
    QCOMPARE(QDir(dir->path()).entryList(QDir::Files), QStringList{QStringLiteral("keep.ini")});
}

void TestFiles::writeIntoMissingFolderFails() {
    QString description;
    QCOMPARE(errorOf([&] { plat::SeqWriter out(path("no/such/folder/x.srl")); }, &description), plat::err::PathNotFound);
    QVERIFY(description.contains(QStringLiteral("x.srl")));
}

void TestFiles::recordsByNumber() {
    QByteArray bytes;
    bytes += QByteArray("cat").leftJustified(8, ' ');
    bytes += QByteArray("caf\xE9").leftJustified(8, ' ');
    bytes += QByteArray("dog").leftJustified(8, ' ');
    bytes += "part";  // a short piece at the end is not a record
    writeBytes(path("SPELL.BIL"), bytes);

    plat::RecordFile words(path("spell.bil"), 8);
    QCOMPARE(words.recordCount(), 3);
    QCOMPARE(words.readRecord(3), QByteArray("dog     "));
    QCOMPARE(words.readRecordText(2), QStringLiteral("café    "));
    QCOMPARE(words.readRecord(1), QByteArray("cat     "));
    QString description;
    QCOMPARE(errorOf([&] { words.readRecord(4); }, &description), plat::err::InputPastEnd);
    QVERIFY(description.contains(QStringLiteral("spell.bil")));
    QCOMPARE(errorOf([&] { words.readRecord(0); }), plat::err::BadRecordNumber);
}

// A reader opens regular files only, at once: a named pipe (which a plain open would wait on
// for a writer), a folder and a device (which reads without end) are refused, and so is a pipe
// a writer appending to it would first read. The readers name the file in their own messages.
void TestFiles::onlyRegularFilesAreOpened_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("opened");
    QTest::newRow("a regular file") << "a regular file" << true;
    QTest::newRow("missing") << "missing" << false;
    QTest::newRow("a named pipe") << "a named pipe" << false;
    QTest::newRow("a folder") << "a folder" << false;
    QTest::newRow("a device") << "a device" << false;
}

void TestFiles::onlyRegularFilesAreOpened() {
    QFETCH(QString, kind);
    QFETCH(bool, opened);
    const QString name = kind == QLatin1String("a device") ? QStringLiteral("/dev/zero") : path("line.qgs");
    if (kind == QLatin1String("a regular file")) writeBytes(name, "\"Rain\"\r\n");
    if (kind == QLatin1String("a named pipe")) QVERIFY(PipeWatch::make(name));
    if (kind == QLatin1String("a folder")) QVERIFY(QDir(dir->path()).mkdir(QStringLiteral("line.qgs")));
    const PipeWatch watch(name);

    QFile file;
    QCOMPARE(plat::openRegularFile(file, name), opened);
    QCOMPARE(file.isOpen(), opened);
    if (opened) QCOMPARE(file.readAll(), QByteArray("\"Rain\"\r\n"));
    file.close();
    const QString refusal = kind == QLatin1String("missing") ? QStringLiteral("File not found: line.qgs")
                                                             : QStringLiteral("Cannot open file %1").arg(QFileInfo(name).fileName());
    QString read;
    errorOf([&] { read = plat::SeqReader(name, Roomy).readString(); }, &read);
    QCOMPARE(read, opened ? QStringLiteral("Rain") : refusal);
    if (kind != QLatin1String("a device")) {
        QString appended;
        errorOf([&] { plat::SeqWriter(name, true).printLine(QStringLiteral("Snow")); }, &appended);
        QCOMPARE(appended, opened || kind == QLatin1String("missing") ? QString() : refusal);
    }
    QVERIFY2(!watch.readerWasHeld(), "a reader waited on the pipe until the test let it go");
}

QTEST_GUILESS_MAIN(TestFiles)
#include "tst_files.moc"
