#pragma once
// The common open and save dialog. A window keeps one and sets its title, filter, default
// extension and flags before each show; the file name chosen stays for the next show. A name
// that holds no folder opens in the folder last chosen, in this run, for the same filter. A
// name is checked as the child typed it: one whose file part holds a control character, or in
// Save a character no file name can hold (plat::CharactersNoFileNameHolds), is refused with a
// message, and the dialog shown again with it; Open opens a file that is there, whatever its
// name, and says "File not found." of one that is not.

#include <QString>
#include <QWidget>
#include <functional>
#include <optional>

namespace plat {

namespace fd {
// Flags
constexpr int OverwritePrompt = 0x2;   // save: ask before an existing file is replaced
constexpr int PathMustExist = 0x800;   // the folder must exist
constexpr int FileMustExist = 0x1000;  // open: the file must exist (its folder too)
}  // namespace fd

struct FileDialogCall {
    bool save = false;
    QString title;
    QString filter;      // as the window gave it: "Word Lists (*.srl)|*.srl"
    QString defaultExt;  // without the point
    QString fileName;    // the name it starts with
    int flags = 0;
    QString start;       // the path it opens at: its folder and the file part of the name
};

class FileDialog {
public:
    explicit FileDialog(QWidget* owner = nullptr) : owner_(owner) {}

    QString DialogTitle;
    // Pairs of description and pattern, separated by "|".
    QString Filter;
    // Added (with its point) to a name chosen without an extension.
    QString DefaultExt;
    // The full path chosen, kept for the next show; may be set before a show.
    QString FileName;
    // Where the dialog starts when FileName names no folder and none was chosen yet for
    // this filter.
    QString InitDir;
    int Flags = 0;

    // Shows the dialog; false when the child cancelled it (FileName then stays as it was).
    bool ShowOpen() { return show(false); }
    bool ShowSave() { return show(true); }

    // For the test harness: answers the dialog instead of showing it, with the path the child
    // would choose, or nothing for Cancel. The platform still adds the default extension,
    // checks the folder and the file, and asks the overwrite question; a refused answer
    // shows the dialog again (asks the handler again).
    static void setHandler(std::function<std::optional<QString>(const FileDialogCall&)> handler);
    // For the test harness: each test starts as a new run, with no folder chosen yet.
    static void forgetChosenFolders();

private:
    bool show(bool save);
    QString startPath(const QString& name) const;
    QWidget* owner_;
};

}  // namespace plat
