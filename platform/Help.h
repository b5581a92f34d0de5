#pragma once
// The help window: our own help file (HTML topics keyed by help context number, with a
// contents page) shown in a window owned by the home window. F1 in any window opens the
// topic of that window's help context number.

#include <QList>
#include <QString>
#include <functional>

class QWidget;

namespace plat {

class Help {
public:
    // The program's help file, which F1 uses.
    static void setHelpFile(const QString& path);
    static QString helpFile();

    static void showTopic(const QString& file, int contextId);
    static void showContents(const QString& file);

    struct Call {
        QString file;
        bool contents = false;
        int contextId = 0;
    };
    // For the test harness: called for every help request (the window is still shown).
    static void setRecorder(std::function<void(const Call&)> recorder);
    // The help window, if it is open (for screenshots).
    static QWidget* window();
};

// One topic of a help file.
struct HelpTopic {
    QString key;    // "contents" or the context number
    QString title;  // plain text on one line: "Graphs & Charts" for <h1>Graphs &amp; Charts</h1>
    QString html;
};

// The longest key of a topic: "contents" and the context numbers are far shorter.
constexpr int HelpKeyLength = 16;
// The largest help file read: its topics (the contents page and the context numbers 0 to 16)
// times 32 KB, eight times the longest topic the program ships (4.2 KB).
constexpr qint64 HelpFileLimit = 18 * 32 * 1024;

// The line that ends a help file: a file without it at its end was cut short.
constexpr auto HelpFileEnd = "<!-- help-end -->";

// Reads a help file: each topic starts with a line "<!-- help-context: KEY -->", KEY being 1 to
// HelpKeyLength letters or digits, and its first <h1> gives its title, as the text it shows;
// a later topic with the key of an earlier one is left out; the file ends with HelpFileEnd. A
// file that is missing, not a regular file or larger than HelpFileLimit raises a RuntimeError
// whose description says so, naming the file alone; one that does not end with HelpFileEnd
// raises err::InputPastEnd, "The help file lumbrel.hlp is damaged."
QList<HelpTopic> readHelpFile(const QString& path);
// The topic of a key, or nothing.
const HelpTopic* findHelpTopic(const QList<HelpTopic>& topics, const QString& key);

}  // namespace plat
