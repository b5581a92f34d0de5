#pragma once
// The program run from a folder: while a WorkingFolder lives, the process's working folder is
// the one given, where a reader that takes a name as it stands looks for it.

#include <QDir>
#include <QString>

class WorkingFolder {
public:
    explicit WorkingFolder(const QString& folder) : before_(QDir::currentPath()) { entered_ = QDir::setCurrent(folder); }
    ~WorkingFolder() { QDir::setCurrent(before_); }
    WorkingFolder(const WorkingFolder&) = delete;
    WorkingFolder& operator=(const WorkingFolder&) = delete;

    bool entered() const { return entered_; }

private:
    QString before_;
    bool entered_ = false;
};
