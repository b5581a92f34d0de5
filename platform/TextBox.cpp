#include "TextBox.h"

#include "ControlSupport.h"
#include "Files.h"
#include "Sound.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QTextOption>
#include <QVBoxLayout>

#include <algorithm>

namespace plat {
namespace {

// Whether a file in the Windows-1252 code page can hold the character.
bool storable(QChar c) { return c == QLatin1Char('?') || toWin1252(QString(c)) != "?"; }

bool allStorable(const QString& text) {
    return std::all_of(text.begin(), text.end(), [](QChar c) { return storable(c); });
}

}  // namespace

TextBox::TextBox(QWidget* parent, bool multiLine) : QWidget(parent), Control(this) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    if (multiLine) {
        area_ = new QPlainTextEdit(this);
        area_->setTabChangesFocus(true);
        layout->addWidget(area_);
        setFocusProxy(area_);
        area_->installEventFilter(this);
        area_->viewport()->installEventFilter(this);
        area_->setContextMenuPolicy(Qt::CustomContextMenu);
        QObject::connect(area_, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) { showContextMenu(at); });
        QObject::connect(area_, &QPlainTextEdit::textChanged, this, [this] { textEdited(); });
    } else {
        edit_ = new QLineEdit(this);
        layout->addWidget(edit_);
        setFocusProxy(edit_);
        edit_->installEventFilter(this);
        edit_->setContextMenuPolicy(Qt::CustomContextMenu);
        QObject::connect(edit_, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) { showContextMenu(at); });
        QObject::connect(edit_, &QLineEdit::textChanged, this, [this] { textEdited(); });
    }
    setFocusPolicy(Qt::StrongFocus);
    Control::setBackColor(Qt::white);
}

// A multi-line box ends its lines with CR LF, as the program's texts count them.
QString TextBox::Text() const {
    if (edit_) return edit_->text();
    QString text = area_->toPlainText();
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return text;
}

void TextBox::setText(const QString& text) {
    const QString shown = edit_ ? text : shownText(text);
    if (shown == (edit_ ? edit_->text() : area_->toPlainText())) return;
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
    const Qt::Alignment across = alignment == AlignRight    ? Qt::AlignRight
                                 : alignment == AlignCenter ? Qt::AlignHCenter
                                                            : Qt::AlignLeft;
    if (edit_) {
        edit_->setAlignment(across | Qt::AlignVCenter);
        return;
    }
    // A box of several lines places every line of its text, the later ones too.
    QTextOption option = area_->document()->defaultTextOption();
    option.setAlignment(across);
    area_->document()->setDefaultTextOption(option);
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

QString TextBox::SelText() const {
    if (edit_) return edit_->selectedText();
    QString text = area_->textCursor().selectedText();
    text.replace(QChar::ParagraphSeparator, QStringLiteral("\r\n"));
    return text;
}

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
    if (c == QLatin1Char('\r')) {
        if (area_) area_->insertPlainText(QStringLiteral("\n"));
        return;
    }
    if (only1252_ && !storable(c)) {
        Sound::beep();
        return;
    }
    if (edit_ && maxLength_ > 0 && edit_->text().size() - edit_->selectedText().size() >= maxLength_) return;
    setSelText(QString(c));
}

void TextBox::insertThroughKeyPress(const QString& text) {
    if (locked_) return;
    QString typed = text;
    typed.replace(QStringLiteral("\r\n"), QStringLiteral("\r"));
    typed.replace(QLatin1Char('\n'), QLatin1Char('\r'));
    auto* form = qobject_cast<Form*>(window());
    QWidget* inner = edit_ ? static_cast<QWidget*>(edit_) : area_;
    QPointer<TextBox> guard(this);
    const Sound::OneBeep oneBeep;
    for (QChar c : typed) {
        // A single line takes no line breaks; other control characters are not text.
        if (c == QLatin1Char('\r') ? edit_ != nullptr : c.unicode() < 32) continue;
        if (only1252_ && !storable(c)) {
            Sound::beep();
            continue;
        }
        int key = c.unicode();
        // Characters a key press reports (codes below 256) go through KeyPress, as typed.
        if (key < 256 && form && form->handleKeyPress(inner, key)) {
            if (!guard) return;
            continue;
        }
        if (!guard) return;
        typeCharacter(QChar(key));
    }
}

bool TextBox::eventFilter(QObject* watched, QEvent* event) {
    QWidget* inner = edit_ ? static_cast<QWidget*>(edit_) : area_;
    switch (event->type()) {
    case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->matches(QKeySequence::Paste)) {
            insertThroughKeyPress(QGuiApplication::clipboard()->text());
            return true;
        }
        if (only1252_ && !key->text().isEmpty() && !allStorable(key->text())) {
            Sound::beep();
            return true;
        }
        break;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease: {
        // The middle button pastes the selection on X11: that too goes through KeyPress.
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::MiddleButton) break;
        if (event->type() == QEvent::MouseButtonRelease && QGuiApplication::clipboard()->supportsSelection()) {
            const QPoint at = mouse->position().toPoint();
            if (edit_) edit_->setCursorPosition(edit_->cursorPositionAt(at));
            else area_->setTextCursor(area_->cursorForPosition(at));
            insertThroughKeyPress(QGuiApplication::clipboard()->text(QClipboard::Selection));
        }
        return true;
    }
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        if (!drop->mimeData()->hasText()) break;
        const QPoint at = drop->position().toPoint();
        if (edit_) edit_->setCursorPosition(edit_->cursorPositionAt(at));
        else area_->setTextCursor(area_->cursorForPosition(at));
        drop->acceptProposedAction();
        inner->setFocus(Qt::MouseFocusReason);
        insertThroughKeyPress(drop->mimeData()->text());
        return true;
    }
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void TextBox::showContextMenu(const QPoint& at) {
    // The menu's Paste goes through KeyPress like Ctrl+V.
    QMenu* menu = edit_ ? edit_->createStandardContextMenu() : area_->createStandardContextMenu();
    for (QAction* action : menu->actions()) {
        if (action->objectName() != QLatin1String("edit-paste")) continue;
        action->disconnect();
        QObject::connect(action, &QAction::triggered, this, [this] { insertThroughKeyPress(QGuiApplication::clipboard()->text()); });
    }
    QWidget* inner = edit_ ? static_cast<QWidget*>(edit_) : area_;
    menu->exec(inner->mapToGlobal(at));
    delete menu;
}

}  // namespace plat
