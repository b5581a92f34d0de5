#include "Paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>

namespace plat {
namespace {

QString programFolderOverride;

// The path of the entry among a folder's entries whose name equals name ignoring case; empty
// when there is none.
QString entryIgnoringCase(const QString& folder, const QStringList& entries, const QString& name) {
    for (const QString& entry : entries) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0) return folder + QLatin1Char('/') + entry;
    }
    return {};
}

// The entry of folder whose name equals part ignoring case; an exact match wins.
QString matchInFolder(const QString& folder, const QString& part) {
    const QString exact = folder + QLatin1Char('/') + part;
    if (QFileInfo::exists(exact)) return exact;
    return entryIgnoringCase(folder, QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), part);
}

}  // namespace

QString resolvePath(const QString& name) {
    QString path = name;
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (path.isEmpty() || QFileInfo::exists(path)) return path;

    const bool absolute = path.startsWith(QLatin1Char('/'));
    const QStringList parts = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QString current = absolute ? QString() : QStringLiteral(".");
    for (const QString& part : parts) {
        if (part == QLatin1String(".")) continue;
        if (part == QLatin1String("..")) {
            current += QStringLiteral("/..");
            continue;
        }
        const QString match = matchInFolder(current.isEmpty() ? QStringLiteral("/") : current, part);
        if (match.isEmpty()) return QDir::cleanPath(path);
        current = match.startsWith(QLatin1String("//")) ? match.mid(1) : match;
    }
    return absolute ? QDir::cleanPath(current) : QDir::cleanPath(current.mid(2));
}

QString existingFileAmong(const QStringList& names) {
    QStringList paths;
    for (const QString& name : names) paths << QString(name).replace(QLatin1Char('\\'), QLatin1Char('/'));
    for (const QString& path : paths) {
        if (QFileInfo(path).isFile()) return path;
    }
    QHash<QString, QStringList> listings;
    for (const QString& path : paths) {
        const QFileInfo asked(path);
        const QString folder = resolvePath(asked.path());
        if (!listings.contains(folder)) listings.insert(folder, QDir(folder).entryList(QDir::Files | QDir::Hidden));
        const QString found = entryIgnoringCase(folder, listings.value(folder), asked.fileName());
        if (!found.isEmpty()) return found;
    }
    return {};
}

QString programFolder() {
    if (!programFolderOverride.isEmpty()) return programFolderOverride;
    return QCoreApplication::applicationDirPath();
}

void setProgramFolder(const QString& folder) { programFolderOverride = folder; }

}  // namespace plat
