#pragma once
// The text box, single-line or multi-line.

#include "ControlBase.h"

#include <QWidget>
#include <optional>

class QLineEdit;
class QPlainTextEdit;

namespace plat {

class TextBox : public QWidget, public Control {
public:
    LUMBREL_CONTROL_NAMES
    TextBox(QWidget* parent, bool multiLine = false);
    std::function<void()> Change;

    QString Text() const;
    void setText(const QString& text);
    int MaxLength() const { return maxLength_; }
    void setMaxLength(int length);
    bool Locked() const { return locked_; }
    void setLocked(bool on);
    void setAlignment(int alignment);
    void setBorderStyle(int style);
    void setBackColor(const QColor& color) override;
    void setForeColor(const QColor& color) override;
    int SelStart() const;
    void setSelStart(int start);
    int SelLength() const;
    void setSelLength(int length);
    QString SelText() const;
    void setSelText(const QString& text);
    // Inserts a typed character as the keyboard would (used when KeyPress changes the key).
    void typeCharacter(QChar c);
    // The characters a key types here (the input filter sends every such key): each goes
    // through KeyPress, as the code of the character, and then into the box.
    void typeThroughKeyPress(const QString& text);
    bool multiLine() const { return edit_ == nullptr; }
    // Refuses, with a beep, a letter that Windows-1252 cannot store, typed or pasted, and puts
    // in a double quote that KeyPress lets pass as the apostrophe the file keeps (a quoted text
    // of a file ends at a double quote): set on every box whose text is written to a file.
    bool Windows1252Only() const { return only1252_; }
    void setWindows1252Only(bool on) { only1252_ = on; }

protected:
    // Pasted, dropped and composed text, and the keys of the code-page rule, pass here first.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void textEdited();
    // Every way text comes into the box ends here: each character goes through KeyPress as if
    // typed. The characters refused beep once for the whole text. Pasted text (pasted, dropped
    // or composed) goes nowhere in a locked box; typed keys still reach KeyPress there.
    void enterThroughKeyPress(const QString& text, bool pasted);
    void pasteThroughKeyPress(const QString& text) { enterThroughKeyPress(text, true); }
    void beginEntering();
    void enterCharacter(int key);
    void finishEntering();
    QString enteredForm(const QString& c) const;
    bool hasRoomFor(qsizetype length) const;
    // The text as the inner widget holds it (lines ended by LF).
    QString innerText() const;
    // The box's own menu: the usual editing commands, its Paste through KeyPress.
    void showContextMenu(const QPoint& at);
    QLineEdit* edit_ = nullptr;
    QPlainTextEdit* area_ = nullptr;
    QString lastText_;
    // A text coming in: the box's text before and after the selection it replaces (from, to),
    // and what has passed KeyPress so far; edits counts the box's own changes at its start.
    struct Entering {
        QString before;
        QString typed;
        QString after;
        int from = 0;
        int to = 0;
        int edits = 0;
        QString text() const;
    };
    std::optional<Entering> entering_;
    int edits_ = 0;  // changes of the text or selection made other than by a text coming in
    int maxLength_ = 0;
    bool locked_ = false;
    bool only1252_ = false;
};

}  // namespace plat
