#include "FileListBox.h"

#include <QDir>

#include <algorithm>

namespace plat {

FileListBox::FileListBox(QWidget* parent) : ListBox(parent) {}

void FileListBox::setPath(const QString& folder) {
    path_ = folder;
    Refresh();
}

void FileListBox::setPattern(const QString& pattern) {
    pattern_ = pattern;
    Refresh();
}

void FileListBox::Refresh() {
    QStringList names;
    if (!path_.isEmpty()) {
        QStringList patterns = pattern_.split(QLatin1Char(';'), Qt::SkipEmptyParts);
        // "*.*" means every file, also one without a point in its name.
        for (QString& p : patterns) {
            p = p.trimmed();
            if (p == QLatin1String("*.*")) p = QStringLiteral("*");
        }
        QDir folder(path_);
        folder.setNameFilters(patterns);
        // Without QDir::CaseSensitive the patterns match without regard to case.
        folder.setFilter(QDir::Files);
        names = folder.entryList(QDir::Files, QDir::Unsorted);
        std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
            const int order = a.compare(b, Qt::CaseInsensitive);
            return order != 0 ? order < 0 : a < b;
        });
    }
    ListBox::Clear();
    for (const QString& name : names) ListBox::AddItem(name);
}

}  // namespace plat
