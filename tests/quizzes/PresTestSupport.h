#pragma once
// What the US Presidents tests share: the real content file, and a file of records written
// by a test.

#include "PresData.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace prestest {

inline QString contentFile() { return QStringLiteral(LUMBREL_SOURCE_DIR "/content/uspres.dat"); }

inline const PresData& realData() {
    static const PresData data = loadPresData(contentFile());
    return data;
}

// One record in the file's layout: five values, two values, then the four facts a line each.
inline QByteArray recordLines(const QStringList& fields) {
    auto quoted = [&](int from, int count) {
        QStringList values;
        for (int i = from; i < from + count; ++i) values << QLatin1Char('"') + fields.value(i) + QLatin1Char('"');
        return values.join(QLatin1Char(',')).toLatin1() + "\r\n";
    };
    QByteArray out = quoted(0, 5) + quoted(5, 2);
    for (int i = 7; i < 11; ++i) out += quoted(i, 1);
    return out;
}

// A record of an invented president n, whose term began on March 4 of 1900 + 4 * n.
inline QStringList madeUpRecord(int n) {
    return {QStringLiteral("First%1").arg(n), QStringLiteral("Last%1").arg(n), QStringLiteral("07041850"),
            QStringLiteral("Town"), QStringLiteral("State"), QStringLiteral("0304%1").arg(1900 + 4 * n),
            QStringLiteral("Whig"), QStringLiteral("Fact A"), QStringLiteral("Fact B"), QStringLiteral("Fact C"),
            QStringLiteral("Fact D")};
}

// Writes the bytes as uspres.dat in the folder and returns its path.
inline QString writePresFile(const QTemporaryDir& dir, const QByteArray& bytes) {
    const QString path = dir.filePath(QStringLiteral("uspres.dat"));
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
    return path;
}

// The real file's first n records, as a file's bytes.
inline QByteArray firstRecords(int n) {
    QFile file(contentFile());
    file.open(QIODevice::ReadOnly);
    const QList<QByteArray> lines = file.readAll().split('\n');
    QByteArray out;
    for (int i = 0; i < 6 * n; ++i) out += lines.at(i) + '\n';
    return out;
}

}  // namespace prestest
