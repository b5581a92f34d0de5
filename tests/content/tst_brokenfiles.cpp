// Every reader of a file that a teacher may edit by hand or a broken copy may replace, met
// with the worst such a file holds: one field of 10 MB, binary garbage, a file of 50 MB. The
// reader stops at its limit, and what it tells the child is short, printable, and names the
// file by its name alone.

#include "CalData.h"
#include "GeoQuiz.h"
#include "GraphFile.h"
#include "KeyData.h"
#include "PresData.h"
#include "RuntimeError.h"
#include "SRaceList.h"
#include "Settings.h"
#include "SpellFile.h"
#include "ThiefData.h"
#include "WGeoQuiz.h"

#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>

namespace {

// A reader as its activity calls it: the message it leads to, empty when the file is taken.
using Reader = std::function<QString(const QString& path)>;

QString described(const std::function<void()>& read) {
    try {
        read();
    } catch (const plat::RuntimeError& error) {
        return error.description();
    }
    return {};
}

const QMap<QString, Reader>& readers() {
    static const QMap<QString, Reader> all{
        {QStringLiteral("uspres.dat"), [](const QString& p) { return described([&] { loadPresData(p); }); }},
        {QStringLiteral("usgeo.dat"), [](const QString& p) { return described([&] { loadGeoFile(p, UsGeoLayout()); }); }},
        {QStringLiteral("wgeo.dat"), [](const QString& p) { return described([&] { loadGeoFile(p, WorldGeoLayout()); }); }},
        {QStringLiteral("calendar.dat"), [](const QString& p) { return described([&] { loadCalData(p); }); }},
        {QStringLiteral("key.dat"), [](const QString& p) { return described([&] { loadKeyData(p); }); }},
        {QStringLiteral("thief.dat"), [](const QString& p) { return described([&] { loadThiefData(p); }); }},
        {QStringLiteral("line.qgr"), [](const QString& p) { return described([&] { graphs::readGraphFile(p); }); }},
        {QStringLiteral("ANIMALS.srl"), [](const QString& p) { return srace::readList(p).problem; }},
        {QStringLiteral("lumb52.ini"), [](const QString& p) { return described([&] { Read_Settings(p); }); }},
        {QStringLiteral("spell.bil"), [](const QString& p) { return described([&] { SpellFile().open(p); }); }},
    };
    return all;
}

QByteArray contentFile(const QString& name) {
    QFile file(QStringLiteral(LUMBREL_SOURCE_DIR "/content/") + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The bytes of each kind of damage, written in pieces so that no test holds 50 MB at once.
void writeDamaged(const QString& path, const QString& name, const QString& damage) {
    QFile out(path);
    QVERIFY(out.open(QIODevice::WriteOnly));
    if (damage == QLatin1String("10 MB field")) {
        out.write("\"");
        const QByteArray piece(1024 * 1024, 'A');
        for (int i = 0; i < 10; ++i) out.write(piece);
        out.write("\"\r\n");
    } else if (damage == QLatin1String("garbage bytes")) {
        QRandomGenerator random(41);
        QByteArray garbage(64 * 1024, '\0');
        for (char& byte : garbage) byte = static_cast<char>(random.bounded(256));
        out.write(garbage);
    } else {
        // The good file over and over: a reader of fixed counts takes its records from the
        // start, a reader that reads to the end stops at its limit.
        const QByteArray good = contentFile(name);
        QVERIFY(!good.isEmpty());
        while (out.size() < 50 * 1024 * 1024) out.write(good);
    }
}

}  // namespace

class TestBrokenFiles : public QObject {
    Q_OBJECT

private slots:
    void messagesShortAndPrintable_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("damage");
        QTest::addColumn<QString>("expected");  // part of the message; empty: any, or none
        for (const QString& name : readers().keys()) {
            // A record file has no fields to run on: its 10 MB are records like any others.
            const bool sequential = name != QLatin1String("spell.bil");
            if (sequential)
                QTest::addRow("%s, 10 MB field", qPrintable(name))
                    << name << QStringLiteral("10 MB field") << QStringLiteral("is too large");
            QTest::addRow("%s, garbage bytes", qPrintable(name)) << name << QStringLiteral("garbage bytes") << QString();
            const bool readToEnd = name == QLatin1String("uspres.dat");
            QTest::addRow("%s, 50 MB file", qPrintable(name))
                << name << QStringLiteral("50 MB file") << (readToEnd ? QStringLiteral("is too large") : QString());
        }
    }

    void messagesShortAndPrintable() {
        QFETCH(QString, name);
        QFETCH(QString, damage);
        QFETCH(QString, expected);
        QTemporaryDir dir;
        const QString path = dir.filePath(name);
        writeDamaged(path, name, damage);

        const QString message = readers()[name](path);
        QVERIFY2(message.contains(expected), qPrintable(message));
        if (message.isEmpty()) return;
        QVERIFY2(message.size() <= 300, qPrintable(QStringLiteral("%1 characters").arg(message.size())));
        for (QChar c : message) QVERIFY2(c.isPrint() || c == QLatin1Char('\r'), qPrintable(message));
        QVERIFY2(message.contains(name), qPrintable(message));
        QVERIFY2(!message.contains(dir.path()), qPrintable(message));
        // A reader that stops names where: far below the damaged file's size.
        const QRegularExpressionMatch limit = QRegularExpression(QStringLiteral("more than (\\d+) bytes")).match(message);
        if (limit.hasMatch()) QVERIFY2(limit.captured(1).toLongLong() <= 1024 * 1024, qPrintable(message));
    }
};

QTEST_GUILESS_MAIN(TestBrokenFiles)
#include "tst_brokenfiles.moc"
