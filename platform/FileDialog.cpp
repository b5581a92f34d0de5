#include "FileDialog.h"

#include "Files.h"
#include "FocusReturn.h"
#include "MessageText.h"
#include "MsgBox.h"
#include "Paths.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHash>
#include <QLineEdit>

#include <algorithm>

namespace plat {
namespace {

std::function<std::optional<QString>(const FileDialogCall&)> scripted;

// The folder last chosen in this run, for each filter: the kind of file it holds.
QHash<QString, QString>& chosenFolders() {
    static QHash<QString, QString> folders;
    return folders;
}

// A file name with a line break or another control character in it would show as broken
// lines wherever the program prints the name.
bool holdsControlCharacterOrLineBreak(const QString& name) {
    return std::any_of(name.begin(), name.end(), [](QChar c) {
        const QChar::Category category = c.category();
        return category == QChar::Other_Control || category == QChar::Separator_Line ||
               category == QChar::Separator_Paragraph;
    });
}

// "Word Lists (*.srl)|*.srl|All Files|*.*" as Qt's filter list.
QStringList qtFilters(const QString& filter) {
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList result;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        const QString description = parts[i].trimmed();
        QString patterns = parts[i + 1].trimmed();
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        const QString shown = QStringLiteral("(") + patterns + QStringLiteral(")");
        result << (description.endsWith(shown) ? description : description + QLatin1Char(' ') + shown);
    }
    return result;
}

// "\ / : * ? ...", as a message lists them.
QString listedCharactersNoFileNameHolds() {
    QStringList listed;
    for (QChar c : QStringView(CharactersNoFileNameHolds)) listed << QString(c);
    return listed.join(QLatin1Char(' '));
}

// The dialog's own checks of a chosen name; an empty text when the name is accepted. A name to
// save under is checked for what a file's own name cannot hold (its folders exist already); a
// file to open is there or it is not, whatever its name.
QString refusal(const QFileInfo& chosen, bool save, int flags) {
    if (holdsControlCharacterOrLineBreak(chosen.fileName()))
        return QStringLiteral("The file name is not valid: it holds a line break or a control character.\rCheck the file name.");
    if (save && holdsCharacterNoFileNameHolds(chosen.fileName()))
        return messageField(chosen.fileName()) +
               QStringLiteral("\rThe file name is not valid: it holds a character no file name can hold (%1).\rCheck the file name.")
                   .arg(listedCharactersNoFileNameHolds());
    const bool folderExists = chosen.absoluteDir().exists();
    if ((flags & (fd::PathMustExist | fd::FileMustExist)) && !folderExists)
        return chosen.absolutePath() + QStringLiteral("\rThe folder does not exist.\rCheck the folder name.");
    if (!save && (flags & fd::FileMustExist) && !chosen.isFile())
        return chosen.fileName() + QStringLiteral("\rFile not found.\rCheck the file name.");
    if (chosen.isDir()) return chosen.fileName() + QStringLiteral("\rThis is a folder.\rChoose a file name.");
    return {};
}

// What the child chose in Qt's dialog. Qt reads a typed text holding a double quote as a list
// of quoted names ("a" "b"), so a"b would come back as b, and lists/a"b/x as b/x: such a text
// is taken as it was typed, in the folder shown, for the checks to judge.
QString chosenIn(const QFileDialog& dialog) {
    if (const auto* nameBox = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) {
        const QString typed = nameBox->text();
        if (typed.contains(QLatin1Char('"'))) return dialog.directory().absoluteFilePath(typed);
    }
    const QStringList selected = dialog.selectedFiles();
    return selected.isEmpty() ? QString() : selected.first();
}

}  // namespace

void FileDialog::setHandler(std::function<std::optional<QString>(const FileDialogCall&)> handler) {
    scripted = std::move(handler);
}

void FileDialog::forgetChosenFolders() { chosenFolders().clear(); }

QString FileDialog::startPath(const QString& name) const {
    const QFileInfo named(name);
    if (named.isAbsolute()) return named.filePath();
    QString folder = chosenFolders().value(Filter);
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) folder = InitDir.isEmpty() ? programFolder() : InitDir;
    // Only the name's file part is proposed: folders in it never lead the dialog elsewhere.
    return QDir(folder).filePath(named.fileName());
}

bool FileDialog::show(bool save) {
    const FocusReturn focusReturn;
    FileDialogCall call{save, DialogTitle, Filter, DefaultExt, FileName, Flags, startPath(FileName)};
    for (;;) {
        std::optional<QString> answer;
        if (scripted) {
            answer = scripted(call);
        } else {
            QFileDialog dialog(owner_, DialogTitle, call.start);
            dialog.setNameFilters(qtFilters(Filter));
            dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
            // Any name typed comes back, in Open too: the default extension, the checks and the
            // overwrite question are the program's own, below, the same for every dialog (Qt's
            // Open would look for the name without its extension, and say so in its own words).
            dialog.setFileMode(QFileDialog::AnyFile);
            dialog.setOption(QFileDialog::DontConfirmOverwrite);
            dialog.setOption(QFileDialog::DontUseNativeDialog);
            if (dialog.exec() == QDialog::Accepted) answer = chosenIn(dialog);
        }
        if (!answer || answer->isEmpty()) return false;
        // A name typed without a folder lies in the folder the dialog showed.
        QString path = QDir(QFileInfo(call.start).absolutePath()).absoluteFilePath(*answer);
        if (!DefaultExt.isEmpty() && QFileInfo(path).suffix().isEmpty() && !path.endsWith(QLatin1Char('/')))
            path += QLatin1Char('.') + DefaultExt;
        const QFileInfo chosen(path);
        const QString title = DialogTitle.isEmpty() ? (save ? QStringLiteral("Save As") : QStringLiteral("Open")) : DialogTitle;
        if (const QString refused = refusal(chosen, save, Flags); !refused.isEmpty()) {
            MsgBox(refused, mb::Exclamation, title);
            call.fileName = call.start = path;
            continue;
        }
        if (save && (Flags & fd::OverwritePrompt) && chosen.exists()) {
            const QString question = chosen.fileName() + QStringLiteral(" already exists.\rDo you want to replace it?");
            if (MsgBox(question, mb::YesNo | mb::Exclamation | mb::DefaultButton2, title) != mb::Yes) {
                call.fileName = call.start = path;
                continue;
            }
        }
        FileName = chosen.absoluteFilePath();
        chosenFolders().insert(Filter, chosen.absolutePath());
        return true;
    }
}

}  // namespace plat
