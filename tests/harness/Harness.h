#pragma once
// The test platform: installed by each test for its duration.
//
// It gives the test a virtual clock (waits, sound lengths and timers advance it at once and
// in order), a seeded random generator, scripted answers for message boxes and modal windows,
// a record of sounds, beeps and help calls, a printer that writes PDF, and a fresh program
// folder copied from content/ (with the assembled help file and the picture list that the
// build writes). Tests drive windows as a child would: click a control, type keys, advance
// the clock.

#include "App.h"
#include "FileDialog.h"
#include "Form.h"
#include "Help.h"
#include "MsgBox.h"
#include "Sound.h"

#include <QImage>
#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QTemporaryDir>
#include <deque>
#include <functional>
#include <memory>

class QTimer;
class QWidget;
namespace plat {
class Label;
}

class Harness {
public:
    Harness();
    ~Harness();
    Harness(const Harness&) = delete;
    Harness& operator=(const Harness&) = delete;

    // The fresh program folder (no trailing separator), and a file in it.
    QString folder() const;
    QString file(const QString& name) const;
    // Writes a file into the program folder (bytes as given).
    void writeFile(const QString& name, const QByteArray& bytes) const;
    QByteArray readFile(const QString& name) const;

    // Loads the menu as the program's start does (settings read) and makes it the home window.
    // Returns nullptr when the start ended the program.
    class frmMenu* startProgram();

    // --- message boxes ---
    QList<plat::MsgBoxCall> messages;
    // The next message box gets this answer (later ones: their default button).
    void answerNextMessage(int answer);

    // --- modal windows: the next modal window shown is handed to this function, which acts
    // as the child would; the window is hidden afterwards if it is still shown.
    void onNextModal(std::function<void(plat::Form&)> handler);

    // --- file dialogs: each call is recorded; the next dialog shown gets the path scripted
    // here (or Cancel); with nothing scripted the child cancels.
    QList<plat::FileDialogCall> fileDialogs;
    void answerNextFileDialog(const QString& path);
    void cancelNextFileDialog();
    // Qt's own dialog, as the program shows it: from this call on the file dialogs are not
    // scripted, and the child types each text into the file name box of the next dialog
    // shown (over the name it offers) and presses Enter; a null text presses Escape, as the
    // child does once the texts run out. A dialog that Enter leaves open takes the next text.
    // What the file name box held before each text is recorded, and a message box of Qt's own
    // is recorded and closed: the program's file dialog asks its questions in message boxes of
    // its own.
    void typeIntoRealFileDialogs(const QStringList& typed);
    QStringList realFileDialogNames;
    QStringList qtMessageBoxes;

    // --- records ---
    QList<plat::SoundEvent> sounds;
    QList<plat::Help::Call> helpCalls;
    QStringList errors;
    QStringList soundFiles() const;  // the base names of the sounds played, in order
    int beeps() const;

    // --- printer ---
    QString pdfPath() const;
    // The text of the printed PDF (pdftotext -layout), pages separated by form feeds.
    QString printedText() const;
    // The words of the printed PDF with their boxes in points from the page's top-left
    // corner (pdftotext -bbox), and the size of the page they stand on; "&" and the other
    // characters HTML escapes read as themselves.
    struct PrintedWord {
        QString text;
        QRectF box;
        QSizeF page;
    };
    QList<PrintedWord> printedWords() const;

    // --- time ---
    static void advance(std::uint32_t ms);
    // Delivers everything pending (deferred deletes, owed ticks) without moving the clock.
    static void settle();

    // --- input, as the child gives it ---
    static void click(QWidget* widget);
    static void clickAt(QWidget* widget, QPoint at);
    // A press where a child would make it: to the control lying at that point of the widget,
    // so a label or image on it gets the press first.
    static void clickOver(QWidget* widget, QPoint at);
    static void typeText(QWidget* widget, const QString& text);
    // A key as the X window system sends it (Delete with its character 127).
    static void pressKey(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // Text dragged from another program over the widget's centre and let go there (the page
    // of a box of several lines takes it); true when the widget took the drop.
    static bool dropText(QWidget* widget, const QString& text);
    // A right-click on the widget's centre, and Paste chosen in the menu it opens; false when
    // no menu opened or it had no Paste to choose.
    static bool pasteFromContextMenu(QWidget* widget);
    // Input through the window system's queue, as a real click or key arrives: it is held
    // while a wait runs and handled afterwards.
    static void queueClick(QWidget* widget);
    static void queueKey(QWidget* widget, Qt::Key key, const QString& text = QString());

    // Saves a picture of the widget into the build's screenshots folder.
    static QString screenshot(QWidget* widget, const QString& name);

    // --- what a child reads ---
    // How many pixels of the widget, as it shows, are plainly red (a red picture shown).
    static int redPixelsShown(QWidget* widget);
    // The lines of a label's caption that do not show whole, each with the reason: cut short,
    // wider than the label's inner area in the letters it is drawn in, past the inner area's
    // edges, or the label reaching past its window. Empty when every line shows whole. For a
    // label whose caption draws one line to a line (no word wrapping).
    static QStringList linesNotShownWhole(const plat::Label* label);
    // The faults a child meets reading players' names in a label that shows them (a race's
    // names panel, numbered "2-Ben", or its turn message): a line in letters smaller than
    // leastPoints; a name missing, or cut short other than by an ellipsis after its first
    // letter; a name cut short where one of wholeLayouts (the same texts written in other
    // lines) would have shown them all whole in those letters, or while a name beside it,
    // narrower than an equal share of the line, was cut; two lines on one another; a line
    // past the label's inner area, or the label past its window.
    static QStringList namesNotReadable(const plat::Label* label, const QStringList& names, bool numbered,
                                        double leastPoints, const QStringList& wholeLayouts);

private:
    std::unique_ptr<QTemporaryDir> dir_;
    std::deque<int> answers_;
    std::deque<QString> fileAnswers_;  // a null text cancels
    std::deque<QString> typedNames_;   // for Qt's own dialog; a null text presses Escape
    std::unique_ptr<QTimer> realDialogWatch_;
    bool typingIntoRealDialog_ = false;
    void actOnRealFileDialog();
    std::deque<std::function<void(plat::Form&)>> modalHandlers_;
};
