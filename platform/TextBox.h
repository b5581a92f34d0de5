#pragma once
// The text box, single-line or multi-line.

#include "ControlBase.h"

#include <QWidget>
#include <optional>
#include <utility>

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
    // While a text comes in, KeyPress sees the caret after what has passed so far, and no
    // selection, as it sees Text().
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
    // Takes only what keys type (an input method's composed letters too): text pasted with
    // Ctrl+V, Shift+Insert, the middle button or the box's menu, or dropped, goes nowhere, with
    // a beep. Keyboarding's Timed Drill counts typed characters so.
    bool TypedOnly() const { return typedOnly_; }
    void setTypedOnly(bool on) { typedOnly_ = on; }
    // A box of one line with a length limit shows whole whatever it can hold: a text too wide
    // for it is drawn in smaller letters, down to SmallestFittedPoints, rather than scrolled out
    // of sight (fifteen W's in Space Race's word boxes, a ten-digit value in Graphs & Charts);
    // a text that fits keeps the box's font.
    static constexpr double SmallestFittedPoints = 6;
    // The letters the box draws its text in now.
    QFont shownFont() const;

protected:
    // Pasted, dropped and composed text, and the keys of the code-page rule, pass here first.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void textEdited();
    // The letters of a box of one line: the box's font, or for a box with a length limit
    // smaller where the text would not fit.
    void fitLetters();
    // The width in pixels a line of text may take without the box scrolling it.
    int roomForText() const;
    // How a text comes into the box.
    enum class Way { Typed, Composed, Pasted };
    // Every way text comes into the box ends here: each character goes through KeyPress as if
    // typed. The characters refused beep once for the whole text. Composed and pasted text
    // (pasted, dropped) goes nowhere in a locked box, pasted text nowhere in a box that takes
    // typed keys only; typed keys still reach KeyPress in a locked box. What comes in replaces
    // the selection, or goes in at `at` (where a drop or the middle button lands); when none
    // of it passes, the text, the caret and the selection stay as they were. Returns whether
    // any of it passed.
    bool enterThroughKeyPress(const QString& text, Way way, std::optional<int> at = std::nullopt);
    bool pasteThroughKeyPress(const QString& text, std::optional<int> at = std::nullopt) {
        return enterThroughKeyPress(text, Way::Pasted, at);
    }
    void beginEntering(std::optional<int> at = std::nullopt);
    void enterCharacter(int key);
    // Puts in what has passed; false when nothing did, and the box is left as it was.
    bool finishEntering();
    // The place in the text under a point of the inner widget.
    int placeAt(const QPoint& at) const;
    // A box of one line moves its caret along under a text dragged over it: the caret and the
    // selection are kept when the drag comes in and given back when it leaves or drops nothing.
    void keepCaretForDrag();
    void restoreCaretAfterDrag();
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
    // Nothing replaces the selection until a character passes (or Backspace, which takes out
    // the selection alone).
    struct Entering {
        QString before;
        QString typed;
        QString after;
        int from = 0;
        int to = 0;
        int edits = 0;
        bool taken = false;
        QString text() const;
    };
    std::optional<Entering> entering_;
    // The selection's anchor and the caret of a box of one line when a drag came over it.
    std::optional<std::pair<int, int>> caretBeforeDrag_;
    int edits_ = 0;  // changes of the text or selection made other than by a text coming in
    int maxLength_ = 0;
    bool locked_ = false;
    bool only1252_ = false;
    bool typedOnly_ = false;
};

}  // namespace plat
