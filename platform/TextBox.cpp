#include "TextBox.h"

#include "ControlSupport.h"
#include "Files.h"
#include "Sound.h"

#include <QAction>
#include <QClipboard>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QPlainTextEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextDocument>
#include <QTextOption>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace plat {
namespace {

// Whether a file in the Windows-1252 code page can hold the text: every character the code
// page lacks is written as a question mark.
bool storable(const QString& text) { return toWin1252(text).count('?') == text.count(QLatin1Char('?')); }

bool isControl(char32_t point) { return QChar::category(point) == QChar::Other_Control; }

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

// A multi-line box ends its lines with CR LF, as the program's texts count them. While a text
// comes in, KeyPress sees the text with what has passed so far.
QString TextBox::Text() const {
    if (edit_) return entering_ ? entering_->text() : edit_->text();
    QString text = entering_ ? entering_->text() : area_->toPlainText();
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return text;
}

QString TextBox::innerText() const { return edit_ ? edit_->text() : area_->toPlainText(); }

void TextBox::setText(const QString& text) {
    const QString shown = edit_ ? text : shownText(text);
    if (shown == innerText()) return;
    ++edits_;
    if (edit_) {
        edit_->setText(shown);
    } else {
        area_->setPlainText(shown);
    }
}

void TextBox::textEdited() {
    fitLetters();
    const QString now = Text();
    if (now == lastText_) return;
    lastText_ = now;
    fire(Change);
}

QFont TextBox::shownFont() const { return edit_ ? edit_->font() : area_->font(); }

// QLineEdit draws its text inside the style's contents rectangle, less its text margins and two
// pixels either side, and scrolls it once the text and the cursor's pixel no longer fit.
int TextBox::roomForText() const {
    QStyleOptionFrame frame;
    frame.initFrom(edit_);
    frame.rect = edit_->rect();
    frame.lineWidth = edit_->hasFrame() ? edit_->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, edit_) : 0;
    frame.midLineWidth = 0;
    frame.state |= QStyle::State_Sunken;
    const QRect contents = edit_->style()->subElementRect(QStyle::SE_LineEditContents, &frame, edit_);
    return contents.marginsRemoved(edit_->textMargins()).width() - 2 * 2 - 1;
}

void TextBox::fitLetters() {
    if (!edit_) return;
    QFont letters = font();
    const bool shrinks = maxLength_ > 0;
    const QString text = edit_->text();
    const int room = shrinks ? roomForText() : 0;
    const auto tooWide = [room, &text](const QFont& f) {
        return std::ceil(QFontMetricsF(f).horizontalAdvance(text)) + 1 > room;
    };
    while (shrinks && letters.pointSizeF() > SmallestFittedPoints && tooWide(letters))
        letters.setPointSizeF(std::max(SmallestFittedPoints, letters.pointSizeF() - 0.25));
    if (edit_->font() != letters) edit_->setFont(letters);
}

void TextBox::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange) fitLetters();
}

void TextBox::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    fitLetters();
}

void TextBox::setMaxLength(int length) {
    maxLength_ = length;
    if (edit_) edit_->setMaxLength(length > 0 ? length : LongestBoxText);
    fitLetters();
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
    if (entering_) return static_cast<int>(entering_->before.size() + entering_->typed.size());
    if (edit_) return edit_->hasSelectedText() ? edit_->selectionStart() : edit_->cursorPosition();
    return area_->textCursor().selectionStart();
}

void TextBox::setSelStart(int start) {
    ++edits_;
    if (edit_) {
        edit_->setCursorPosition(start);
    } else {
        QTextCursor cursor = area_->textCursor();
        cursor.setPosition(start);
        area_->setTextCursor(cursor);
    }
}

int TextBox::SelLength() const {
    if (entering_) return 0;
    if (edit_) return static_cast<int>(edit_->selectedText().size());
    const QTextCursor cursor = area_->textCursor();
    return cursor.selectionEnd() - cursor.selectionStart();
}

void TextBox::setSelLength(int length) {
    ++edits_;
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
    if (entering_) return {};
    if (edit_) return edit_->selectedText();
    QString text = area_->textCursor().selectedText();
    text.replace(QChar::ParagraphSeparator, QStringLiteral("\r\n"));
    return text;
}

void TextBox::setSelText(const QString& text) {
    ++edits_;
    if (edit_) {
        edit_->insert(text);
    } else {
        area_->insertPlainText(text);
    }
}

void TextBox::typeCharacter(QChar c) {
    if (locked_) return;
    if (c == QChar(8)) {
        ++edits_;
        if (edit_) {
            edit_->backspace();
        } else {
            area_->textCursor().deletePreviousChar();
        }
        return;
    }
    const QString entered = enteredForm(QString(c));
    if (!entered.isEmpty() && hasRoomFor(innerText().size() - SelText().size())) setSelText(entered);
}

// What the box puts in for a character KeyPress let pass: a line break only in a box of
// several lines, a letter the file's code page has (or nothing, with a beep), a double quote
// as the apostrophe a file keeps.
QString TextBox::enteredForm(const QString& c) const {
    if (c == QLatin1String("\r")) return edit_ ? QString() : QStringLiteral("\n");
    if (!only1252_) return c;
    if (!storable(c)) {
        Sound::beep();
        return {};
    }
    return c == QLatin1String("\"") ? QStringLiteral("'") : c;
}

bool TextBox::hasRoomFor(qsizetype length) const { return !edit_ || maxLength_ <= 0 || length < maxLength_; }

QString TextBox::Entering::text() const { return before + typed + after; }

// What comes in replaces the selection (or goes in at a place): the text around it is kept
// aside, and the box is changed once, when all has passed KeyPress (a long paste is laid out
// once, not once a letter).
void TextBox::beginEntering(std::optional<int> at) {
    const QString text = innerText();
    int from = 0;
    int to = 0;
    if (at) {
        from = to = std::clamp(*at, 0, static_cast<int>(text.size()));
    } else if (edit_) {
        from = edit_->hasSelectedText() ? edit_->selectionStart() : edit_->cursorPosition();
        to = from + static_cast<int>(edit_->selectedText().size());
    } else {
        from = area_->textCursor().selectionStart();
        to = area_->textCursor().selectionEnd();
    }
    entering_ = Entering{text.left(from), QString(), text.mid(to), from, to, edits_};
}

// Backspace takes out the character before, or the selection alone where one is still there.
void TextBox::enterCharacter(int key) {
    Entering& e = *entering_;
    if (key == 8) {
        const bool selectionLeft = !e.taken && e.from != e.to;
        if (!e.typed.isEmpty()) {
            e.typed.chop(1);
        } else if (!selectionLeft && !e.before.isEmpty()) {
            e.before.chop(1);
            --e.from;
        }
        e.taken = true;
        return;
    }
    const char32_t point = static_cast<char32_t>(key);
    const QString entered = enteredForm(QString::fromUcs4(&point, 1));
    if (entered.isEmpty() || !hasRoomFor(e.text().size())) return;
    e.typed += entered;
    e.taken = true;
}

bool TextBox::finishEntering() {
    if (!entering_) return false;
    const Entering e = *entering_;
    entering_.reset();
    if (!e.taken) return false;
    if (e.typed.isEmpty() && e.from == e.to) return true;
    if (edit_) {
        edit_->setSelection(e.from, e.to - e.from);
        edit_->insert(e.typed);
    } else {
        QTextCursor cursor = area_->textCursor();
        cursor.setPosition(e.from);
        cursor.setPosition(e.to, QTextCursor::KeepAnchor);
        area_->setTextCursor(cursor);
        area_->insertPlainText(e.typed);
    }
    return true;
}

void TextBox::typeThroughKeyPress(const QString& text) { enterThroughKeyPress(text, Way::Typed); }

bool TextBox::enterThroughKeyPress(const QString& text, Way way, std::optional<int> at) {
    if (way != Way::Typed && locked_) return false;
    if (way == Way::Pasted && typedOnly_) {
        if (!text.isEmpty()) Sound::beep();
        return false;
    }
    QString entered = text;
    entered.replace(QStringLiteral("\r\n"), QStringLiteral("\r"));
    entered.replace(QLatin1Char('\n'), QLatin1Char('\r'));
    auto* form = qobject_cast<Form*>(window());
    QWidget* inner = edit_ ? static_cast<QWidget*>(edit_) : area_;
    QPointer<TextBox> guard(this);
    const Sound::OneBeep oneBeep;
    bool taken = false;
    // Until something passes, what comes in goes to the place given.
    std::optional<int> place = at;
    beginEntering(place);
    for (char32_t point : entered.toUcs4()) {
        // A single line takes no line breaks; other control characters are not text.
        if (point == U'\r' ? edit_ != nullptr : isControl(point)) continue;
        if (only1252_ && !storable(QString::fromUcs4(&point, 1))) {
            Sound::beep();
            continue;
        }
        // A window acts on Enter (a drill ends, the focus moves on): the box shows all before it.
        if (point == U'\r') {
            if (finishEntering()) {
                taken = true;
                place.reset();
            }
            beginEntering(place);
        }
        // KeyPress sees the character's code and may change or discard it.
        int key = static_cast<int>(point);
        const bool discarded = form && form->handleKeyPress(inner, key);
        if (!guard) return false;
        // A handler that changed the box itself has taken in what came before.
        if (entering_->edits != edits_) {
            place.reset();
            beginEntering();
        }
        if (!discarded && !locked_) enterCharacter(key);
    }
    return finishEntering() || taken;
}

int TextBox::placeAt(const QPoint& at) const {
    return edit_ ? edit_->cursorPositionAt(at) : area_->cursorForPosition(at).position();
}

void TextBox::keepCaretForDrag() {
    if (!edit_ || caretBeforeDrag_) return;
    const int caret = edit_->cursorPosition();
    int anchor = caret;
    if (edit_->hasSelectedText())
        anchor = edit_->selectionStart() == caret ? edit_->selectionEnd() : edit_->selectionStart();
    caretBeforeDrag_ = {anchor, caret};
}

void TextBox::restoreCaretAfterDrag() {
    if (!edit_ || !caretBeforeDrag_) return;
    const auto [anchor, caret] = *caretBeforeDrag_;
    caretBeforeDrag_.reset();
    edit_->setSelection(anchor, caret - anchor);
}

bool TextBox::eventFilter(QObject* watched, QEvent* event) {
    QWidget* inner = edit_ ? static_cast<QWidget*>(edit_) : area_;
    switch (event->type()) {
    case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->matches(QKeySequence::Paste)) {
            pasteThroughKeyPress(QGuiApplication::clipboard()->text());
            return true;
        }
        if (only1252_ && !storable(key->text())) {
            Sound::beep();
            return true;
        }
        break;
    }
    case QEvent::InputMethod: {
        // Text composed by an input method (a letter with an accent built from two keys)
        // arrives whole: it too goes through KeyPress, and the method keeps only its preview.
        auto* input = static_cast<QInputMethodEvent*>(event);
        if (input->commitString().isEmpty()) break;
        const QString composed = input->commitString();
        QInputMethodEvent preview(input->preeditString(), input->attributes());
        QCoreApplication::sendEvent(watched, &preview);
        enterThroughKeyPress(composed, Way::Composed);
        return true;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease: {
        // The middle button pastes the selection on X11: that too goes through KeyPress.
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::MiddleButton) break;
        if (event->type() == QEvent::MouseButtonRelease && QGuiApplication::clipboard()->supportsSelection())
            pasteThroughKeyPress(QGuiApplication::clipboard()->text(QClipboard::Selection),
                                 placeAt(mouse->position().toPoint()));
        return true;
    }
    case QEvent::DragEnter:
    case QEvent::DragMove:
        // A box that takes typed keys only shows no place to drop.
        if (!typedOnly_) {
            keepCaretForDrag();
            break;
        }
        static_cast<QDropEvent*>(event)->ignore();
        return true;
    case QEvent::DragLeave:
        restoreCaretAfterDrag();
        break;
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        restoreCaretAfterDrag();
        if (!drop->mimeData()->hasText()) break;
        if (typedOnly_) {
            drop->ignore();
            pasteThroughKeyPress(drop->mimeData()->text());
            return true;
        }
        inner->setFocus(Qt::MouseFocusReason);
        // A drop of which nothing passes is not taken: a text dragged away from another place
        // stays there.
        if (pasteThroughKeyPress(drop->mimeData()->text(), placeAt(drop->position().toPoint())))
            drop->acceptProposedAction();
        else
            drop->ignore();
        return true;
    }
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void TextBox::showContextMenu(const QPoint& at) {
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const auto add = [menu](const QString& caption, QKeySequence::StandardKey key, bool enabled, auto act) {
        const QString shortcut = QKeySequence(key).toString(QKeySequence::NativeText);
        QAction* action = menu->addAction(shortcut.isEmpty() ? caption : caption + QLatin1Char('\t') + shortcut);
        action->setEnabled(enabled);
        QObject::connect(action, &QAction::triggered, menu, act);
    };
    const bool selected = !SelText().isEmpty();
    // The commands of either kind of box, which both know them.
    const auto editing = [&](auto* box, bool canUndo, bool canRedo) {
        if (!locked_) {
            add(QStringLiteral("&Undo"), QKeySequence::Undo, canUndo, [box] { box->undo(); });
            add(QStringLiteral("&Redo"), QKeySequence::Redo, canRedo, [box] { box->redo(); });
            menu->addSeparator();
            add(QStringLiteral("Cu&t"), QKeySequence::Cut, selected, [box] { box->cut(); });
        }
        add(QStringLiteral("&Copy"), QKeySequence::Copy, selected, [box] { box->copy(); });
        if (!locked_) {
            // Paste goes through KeyPress like Ctrl+V; a box for typed keys only has none.
            add(QStringLiteral("&Paste"), QKeySequence::Paste, !typedOnly_ && !QGuiApplication::clipboard()->text().isEmpty(),
                [this] { pasteThroughKeyPress(QGuiApplication::clipboard()->text()); });
            add(QStringLiteral("Delete"), QKeySequence::UnknownKey, selected, [this] { setSelText(QString()); });
        }
        menu->addSeparator();
        add(QStringLiteral("Select All"), QKeySequence::SelectAll, !Text().isEmpty(), [box] { box->selectAll(); });
    };
    if (edit_) {
        editing(edit_, edit_->isUndoAvailable(), edit_->isRedoAvailable());
    } else {
        editing(area_, area_->document()->isUndoAvailable(), area_->document()->isRedoAvailable());
    }
    QWidget* inner = edit_ ? static_cast<QWidget*>(edit_) : area_;
    menu->popup(inner->mapToGlobal(at));
}

}  // namespace plat
