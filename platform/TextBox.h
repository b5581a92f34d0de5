#pragma once
// The text box, single-line or multi-line.

#include "ControlBase.h"

#include <QWidget>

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
    bool multiLine() const { return edit_ == nullptr; }
    // Refuses, with a beep, a letter that Windows-1252 cannot store, typed or pasted: set on
    // every box whose text is written to a file.
    bool Windows1252Only() const { return only1252_; }
    void setWindows1252Only(bool on) { only1252_ = on; }

protected:
    // Pasted and dropped text, and the keys of the code-page rule, pass here first.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void textEdited();
    // Text pasted or dropped arrives as if typed: each character goes through KeyPress. The
    // characters refused beep once for the whole text.
    void insertThroughKeyPress(const QString& text);
    void showContextMenu(const QPoint& at);
    QLineEdit* edit_ = nullptr;
    QPlainTextEdit* area_ = nullptr;
    QString lastText_;
    int maxLength_ = 0;
    bool locked_ = false;
    bool only1252_ = false;
};

}  // namespace plat
