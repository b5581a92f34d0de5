#include "TextBox.h"

#include "ControlSupport.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace plat {

TextBox::TextBox(QWidget* parent, bool multiLine) : QWidget(parent), Control(this) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    if (multiLine) {
        area_ = new QPlainTextEdit(this);
        area_->setTabChangesFocus(true);
        layout->addWidget(area_);
        setFocusProxy(area_);
        QObject::connect(area_, &QPlainTextEdit::textChanged, this, [this] { textEdited(); });
    } else {
        edit_ = new QLineEdit(this);
        layout->addWidget(edit_);
        setFocusProxy(edit_);
        QObject::connect(edit_, &QLineEdit::textChanged, this, [this] { textEdited(); });
    }
    setFocusPolicy(Qt::StrongFocus);
    Control::setBackColor(Qt::white);
}

QString TextBox::Text() const { return edit_ ? edit_->text() : area_->toPlainText(); }

void TextBox::setText(const QString& text) {
    const QString shown = edit_ ? text : shownText(text);
    if (shown == Text()) return;
    if (edit_) {
        edit_->setText(shown);
    } else {
        area_->setPlainText(shown);
    }
}

void TextBox::textEdited() {
    const QString now = Text();
    if (now == lastText_) return;
    lastText_ = now;
    fire(Change);
}

void TextBox::setMaxLength(int length) {
    maxLength_ = length;
    if (edit_) edit_->setMaxLength(length > 0 ? length : 32767);
}

void TextBox::setLocked(bool on) {
    locked_ = on;
    if (edit_) {
        edit_->setReadOnly(on);
    } else {
        area_->setReadOnly(on);
    }
}

void TextBox::setAlignment(int alignment) {
    if (!edit_) return;
    edit_->setAlignment(alignment == AlignRight    ? Qt::AlignRight | Qt::AlignVCenter
                        : alignment == AlignCenter ? Qt::AlignHCenter | Qt::AlignVCenter
                                                   : Qt::AlignLeft | Qt::AlignVCenter);
}

void TextBox::setBorderStyle(int style) {
    if (edit_) {
        edit_->setFrame(style != 0);
    } else {
        area_->setFrameStyle(style != 0 ? QFrame::StyledPanel | QFrame::Sunken : QFrame::NoFrame);
    }
}

void TextBox::setBackColor(const QColor& color) {
    Control::setBackColor(color);
    QWidget* inner = edit_ ? static_cast<QWidget*>(edit_) : area_;
    setPaletteColor(inner, QPalette::Base, color);
}

void TextBox::setForeColor(const QColor& color) {
    Control::setForeColor(color);
    QWidget* inner = edit_ ? static_cast<QWidget*>(edit_) : area_;
    setPaletteColor(inner, QPalette::WindowText, color);
}

int TextBox::SelStart() const {
    if (edit_) return edit_->hasSelectedText() ? edit_->selectionStart() : edit_->cursorPosition();
    return area_->textCursor().selectionStart();
}

void TextBox::setSelStart(int start) {
    if (edit_) {
        edit_->setCursorPosition(start);
    } else {
        QTextCursor cursor = area_->textCursor();
        cursor.setPosition(start);
        area_->setTextCursor(cursor);
    }
}

int TextBox::SelLength() const {
    if (edit_) return static_cast<int>(edit_->selectedText().size());
    const QTextCursor cursor = area_->textCursor();
    return cursor.selectionEnd() - cursor.selectionStart();
}

void TextBox::setSelLength(int length) {
    const int start = SelStart();
    if (edit_) {
        edit_->setSelection(start, length);
    } else {
        QTextCursor cursor = area_->textCursor();
        cursor.setPosition(start);
        cursor.setPosition(start + length, QTextCursor::KeepAnchor);
        area_->setTextCursor(cursor);
    }
}

QString TextBox::SelText() const { return edit_ ? edit_->selectedText() : area_->textCursor().selectedText(); }

void TextBox::setSelText(const QString& text) {
    if (edit_) {
        edit_->insert(text);
    } else {
        area_->insertPlainText(text);
    }
}

void TextBox::typeCharacter(QChar c) {
    if (locked_) return;
    if (c == QChar(8)) {
        if (edit_) {
            edit_->backspace();
        } else {
            area_->textCursor().deletePreviousChar();
        }
        return;
    }
    if (edit_ && maxLength_ > 0 && edit_->text().size() - edit_->selectedText().size() >= maxLength_) return;
    setSelText(QString(c));
}

}  // namespace plat
