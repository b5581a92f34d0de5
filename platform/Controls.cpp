#include "Controls.h"

#include "App.h"

#include <QEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QShortcutEvent>
#include <QStyleOptionButton>
#include <QTextBlock>
#include <QVBoxLayout>
#include <qdrawutil.h>

#include <algorithm>

namespace plat {
namespace {

QString shownText(QString text) {
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

QPoint originOf(QWidget* parent) {
    if (auto* container = dynamic_cast<Container*>(parent)) return container->clientOrigin();
    return {};
}

int shiftState(Qt::KeyboardModifiers modifiers) {
    int shift = 0;
    if (modifiers & Qt::ShiftModifier) shift |= ShiftMask;
    if (modifiers & Qt::ControlModifier) shift |= CtrlMask;
    if (modifiers & Qt::AltModifier) shift |= AltMask;
    return shift;
}

int mouseButton(Qt::MouseButtons buttons) {
    int button = 0;
    if (buttons & Qt::LeftButton) button |= LeftButton;
    if (buttons & Qt::RightButton) button |= RightButton;
    if (buttons & Qt::MiddleButton) button |= MiddleButton;
    return button;
}

void setPaletteColor(QWidget* widget, QPalette::ColorRole role, const QColor& color) {
    QPalette palette = widget->palette();
    palette.setColor(role, color);
    if (role == QPalette::Window) palette.setColor(QPalette::Button, color);
    if (role == QPalette::WindowText) {
        palette.setColor(QPalette::ButtonText, color);
        palette.setColor(QPalette::Text, color);
    }
    widget->setPalette(palette);
}

// An accelerator (Alt and the underlined letter) of an option or check box: the focus moves to
// it, then it acts as a click would. Returns whether the event was the accelerator.
bool takeAccelerator(QAbstractButton* button, QEvent* event, const std::function<void()>& act) {
    if (event->type() != QEvent::Shortcut) return false;
    if (!static_cast<QShortcutEvent*>(event)->isAmbiguous() && button->isEnabled()) {
        button->setFocus(Qt::ShortcutFocusReason);
        act();
    }
    return true;
}

}  // namespace

// ---------------------------------------------------------------- Control

void Control::Move(double left, double top, double width, double height) {
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    applyGeometry();
}

void Control::Move(double left, double top) { Move(left, top, width_, height_); }

void Control::applyGeometry() {
    const QPoint origin = originOf(self_->parentWidget());
    self_->setGeometry(origin.x() + toPixels(left_), origin.y() + toPixels(top_), toPixels(width_),
                       toPixels(height_));
}

void Control::SetFocus() {
    QWidget* target = self_->focusProxy() ? self_->focusProxy() : self_;
    target->setFocus(Qt::OtherFocusReason);
}

void Control::setTabStop(bool on) {
    QWidget* target = self_->focusProxy() ? self_->focusProxy() : self_;
    target->setFocusPolicy(on ? Qt::StrongFocus : Qt::ClickFocus);
}

void Control::setFont(const QString& name, double points, bool bold, bool italic, bool underline) {
    QFont font(name);
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setItalic(italic);
    font.setUnderline(underline);
    self_->setFont(font);
}

void Control::setFontBold(bool bold) {
    QFont font = self_->font();
    font.setBold(bold);
    self_->setFont(font);
}

void Control::setFontSize(double points) {
    QFont font = self_->font();
    font.setPointSizeF(points);
    self_->setFont(font);
}

void Control::setForeColor(const QColor& color) {
    fore_ = color;
    setPaletteColor(self_, QPalette::WindowText, color);
    self_->update();
}

void Control::setBackColor(const QColor& color) {
    back_ = color;
    setPaletteColor(self_, QPalette::Window, color);
    setPaletteColor(self_, QPalette::Base, color);
    self_->setAutoFillBackground(true);
    self_->update();
}

void Control::fire(const std::function<void()>& handler) {
    if (handler) runHandler(handler);
}

void raiseMouseEvent(const MouseHandler& handler, QMouseEvent* event, double x, double y) {
    if (!handler) return;
    const int button = mouseButton(event->type() == QEvent::MouseButtonRelease ? event->button() : event->buttons());
    const int shift = shiftState(event->modifiers());
    runHandler([&] { handler(button, shift, x, y); });
}

void Control::raiseMouse(const MouseHandler& handler, QMouseEvent* event, double scaleX, double scaleY) {
    raiseMouseEvent(handler, event, scaleX, scaleY);
}

Control* controlOf(QWidget* widget) {
    for (QWidget* w = widget; w && !qobject_cast<Form*>(w); w = w->parentWidget()) {
        if (auto* control = dynamic_cast<Control*>(w)) return control;
    }
    return nullptr;
}

// ---------------------------------------------------------------- Label

Label::Label(QWidget* parent) : QLabel(parent), Control(this) {
    setTextFormat(Qt::PlainText);
    setAlignment(AlignLeft);
    setWordWrap(true);
    Control::setBackColor(parent ? parent->palette().color(QPalette::Window) : QColor(192, 192, 192));
    updateStyle();
}

void Label::setCaption(const QString& caption) {
    if (caption == caption_) return;
    caption_ = caption;
    setText(shownText(caption));
}

void Label::setAlignment(int alignment) {
    Qt::Alignment horizontal = alignment == AlignRight    ? Qt::AlignRight
                               : alignment == AlignCenter ? Qt::AlignHCenter
                                                          : Qt::AlignLeft;
    QLabel::setAlignment(horizontal | Qt::AlignTop);
}

void Label::setBorderStyle(int style) {
    bordered_ = style != 0;
    updateStyle();
}

void Label::setBackStyle(int style) {
    opaque_ = style != 0;
    updateStyle();
}

void Label::setBackColor(const QColor& color) {
    Control::setBackColor(color);
    updateStyle();
}

void Label::setForeColor(const QColor& color) { Control::setForeColor(color); }

void Label::updateStyle() {
    setAutoFillBackground(opaque_);
    setFrameStyle(bordered_ ? (QFrame::Box | QFrame::Plain) : QFrame::NoFrame);
    setLineWidth(1);
    setMargin(bordered_ ? 1 : 0);
}

void Label::mousePressEvent(QMouseEvent* event) {
    if (!Click && !MouseDown && !DblClick) {
        event->ignore();
        return;
    }
    raiseMouse(MouseDown, event, toTwips(qRound(event->position().x())), toTwips(qRound(event->position().y())));
}

void Label::mouseReleaseEvent(QMouseEvent* event) {
    if (!Click) {
        event->ignore();
        return;
    }
    if (rect().contains(event->position().toPoint())) fire(Click);
}

void Label::mouseDoubleClickEvent(QMouseEvent* event) {
    if (!DblClick) {
        QLabel::mouseDoubleClickEvent(event);
        return;
    }
    fire(DblClick);
}

// ---------------------------------------------------------------- TextBox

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

// ---------------------------------------------------------------- CommandButton

CommandButton::CommandButton(QWidget* parent) : QPushButton(parent), Control(this) {
    // A button has its own face colour; it does not take the colour of the frame it sits on.
    setPaletteColor(this, QPalette::Button, BackColor());
    setFocusPolicy(Qt::StrongFocus);
    setAutoDefault(false);
    QObject::connect(this, &QPushButton::clicked, this, [this] { fire(Click); });
}

void CommandButton::setPicture(const QImage& picture) {
    picture_ = picture;
    update();
}

void CommandButton::press() {
    if (!isEnabled() || isHidden()) return;
    if (focusPolicy() != Qt::NoFocus) setFocus(Qt::ShortcutFocusReason);
    fire(Click);
}

void CommandButton::setBackColor(const QColor& color) {
    Control::setBackColor(color);
    setPaletteColor(this, QPalette::Button, color);
}

bool CommandButton::event(QEvent* event) {
    // An accelerator (Alt and the underlined letter) presses the button at once.
    if (event->type() == QEvent::Shortcut) {
        if (!static_cast<QShortcutEvent*>(event)->isAmbiguous()) press();
        return true;
    }
    return QPushButton::event(event);
}

void CommandButton::mousePressEvent(QMouseEvent* event) {
    if (MouseDown) raiseMouse(MouseDown, event, toTwips(qRound(event->position().x())), toTwips(qRound(event->position().y())));
    QPushButton::mousePressEvent(event);
}

void CommandButton::paintEvent(QPaintEvent* event) {
    if (picture_.isNull()) {
        QPushButton::paintEvent(event);
        return;
    }
    QPainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text.clear();
    option.icon = QIcon();
    style()->drawControl(QStyle::CE_PushButtonBevel, &option, &painter, this);

    const int shift = isDown() ? 1 : 0;
    const QRect inner = rect().adjusted(3 + shift, 3 + shift, -3 + shift, -3 + shift);
    QRect pictureArea = inner;
    QRect captionArea;
    if (!text().isEmpty()) {
        const int captionHeight = fontMetrics().height();
        captionArea = QRect(inner.left(), inner.bottom() - captionHeight + 1, inner.width(), captionHeight);
        pictureArea.setBottom(captionArea.top() - 1);
    }
    QSize size = picture_.size().scaled(pictureArea.size(), Qt::KeepAspectRatio);
    if (picture_.width() <= pictureArea.width() && picture_.height() <= pictureArea.height()) size = picture_.size();
    const QRect target(QPoint(pictureArea.center().x() - size.width() / 2 + 1, pictureArea.center().y() - size.height() / 2 + 1),
                       size);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, isEnabled() ? picture_ : picture_.convertToFormat(QImage::Format_Grayscale8));
    if (!text().isEmpty()) {
        painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
        style()->drawItemText(&painter, captionArea, Qt::AlignCenter | Qt::TextShowMnemonic, palette(), isEnabled(),
                              text());
    }
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = rect().adjusted(4, 4, -4, -4);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}

// ---------------------------------------------------------------- OptionButton

OptionButton::OptionButton(QWidget* parent) : QRadioButton(parent), Control(this) {
    setFocusPolicy(Qt::StrongFocus);
    QObject::connect(this, &QRadioButton::toggled, this, [this](bool on) {
        if (on && !silent_) fire(Click);
    });
}

void OptionButton::setValue(bool on) {
    if (on == isChecked()) return;
    setChecked(on);
}

void OptionButton::setValueSilently(bool on) {
    silent_ = true;
    setChecked(on);
    silent_ = false;
}

// The circle or box of an option button or check box stays white with a black mark, whatever
// the colours of the control's caption and background.
static void keepIndicatorColours(QWidget* widget) {
    setPaletteColor(widget, QPalette::Base, Qt::white);
    setPaletteColor(widget, QPalette::Text, Qt::black);
}

void OptionButton::setBackColor(const QColor& color) {
    Control::setBackColor(color);
    keepIndicatorColours(this);
}

void OptionButton::setForeColor(const QColor& color) {
    Control::setForeColor(color);
    keepIndicatorColours(this);
}

bool OptionButton::event(QEvent* event) {
    if (takeAccelerator(this, event, [this] { setValue(true); })) return true;
    return QRadioButton::event(event);
}

// ---------------------------------------------------------------- CheckBox

CheckBox::CheckBox(QWidget* parent) : QCheckBox(parent), Control(this) {
    setFocusPolicy(Qt::StrongFocus);
    QObject::connect(this, &QCheckBox::toggled, this, [this] {
        if (!silent_) fire(Click);
    });
}

void CheckBox::setValue(int value) {
    const bool on = value != 0;
    if (on == isChecked()) return;
    setChecked(on);
}

void CheckBox::setBackColor(const QColor& color) {
    Control::setBackColor(color);
    keepIndicatorColours(this);
}

void CheckBox::setForeColor(const QColor& color) {
    Control::setForeColor(color);
    keepIndicatorColours(this);
}

bool CheckBox::event(QEvent* event) {
    if (takeAccelerator(this, event, [this] { setValue(Value() ? 0 : 1); })) return true;
    return QCheckBox::event(event);
}

// ---------------------------------------------------------------- Frame

Frame::Frame(QWidget* parent) : QGroupBox(parent), Control(this) {
    Control::setBackColor(parent ? parent->palette().color(QPalette::Window) : QColor(192, 192, 192));
}

void Frame::setBackColor(const QColor& color) { Control::setBackColor(color); }

void Frame::setForeColor(const QColor& color) { Control::setForeColor(color); }

void Frame::setBorderStyle(int style) {
    bordered_ = style != 0;
    update();
}

void Frame::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QFontMetrics metrics(font());
    const QString caption = title();
    const int top = caption.isEmpty() ? 0 : metrics.height() / 2;
    if (bordered_) {
        const QRect box = rect().adjusted(0, top, -1, -1);
        painter.setPen(palette().color(QPalette::Dark));
        painter.drawRect(box.adjusted(0, 0, -1, -1));
        painter.setPen(palette().color(QPalette::Light));
        painter.drawRect(box.adjusted(1, 1, 0, 0));
    }
    if (caption.isEmpty()) return;
    const int textWidth = metrics.horizontalAdvance(QString(caption).remove(QLatin1Char('&')));
    const QRect textArea(6, 0, textWidth + 4, metrics.height());
    painter.fillRect(textArea, palette().color(QPalette::Window));
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    style()->drawItemText(&painter, textArea, Qt::AlignCenter | Qt::TextShowMnemonic, palette(), isEnabled(), caption);
}

// ---------------------------------------------------------------- PictureBox

PictureBox::PictureBox(QWidget* parent)
    : QFrame(parent), Control(this), canvas_(std::make_unique<SurfaceCanvas>([this] {
          if (!painting_) update();
      })) {
    setBorderStyle(1);
    setFocusPolicy(Qt::ClickFocus);
}

PictureBox::~PictureBox() = default;

void PictureBox::setBorderStyle(int style) {
    setFrameStyle(style != 0 ? (QFrame::Panel | QFrame::Sunken) : QFrame::NoFrame);
    setLineWidth(style != 0 ? 2 : 0);
    canvas_->resize(contentsRect().size());
    for (QObject* child : children()) {
        if (auto* control = dynamic_cast<Control*>(child)) control->applyGeometry();
    }
}

QPoint PictureBox::clientOrigin() const { return contentsRect().topLeft(); }

void PictureBox::setBackColor(const QColor& color) {
    Control::setBackColor(color);
    canvas_->setBackColor(color);
}

void PictureBox::setForeColor(const QColor& color) {
    Control::setForeColor(color);
    canvas_->ForeColor = color;
}

void PictureBox::setPicture(const QImage& picture) { canvas_->setPicture(picture); }

void PictureBox::paintEvent(QPaintEvent* event) {
    painting_ = true;
    if (Paint) fire(Paint);
    {
        QPainter painter(this);
        painter.translate(contentsRect().topLeft());
        canvas_->paintLayers(painter);
    }
    painting_ = false;
    QFrame::paintEvent(event);
}

void PictureBox::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    canvas_->resize(contentsRect().size());
}

QPointF PictureBox::toScale(const QPointF& pixel) const {
    const QRect area = contentsRect();
    const double fx = area.width() > 0 ? (pixel.x() - area.left()) / area.width() : 0;
    const double fy = area.height() > 0 ? (pixel.y() - area.top()) / area.height() : 0;
    return {canvas_->ScaleLeft() + fx * canvas_->ScaleWidth(), canvas_->ScaleTop() + fy * canvas_->ScaleHeight()};
}

void PictureBox::mousePressEvent(QMouseEvent* event) {
    pressed_ = true;
    const QPointF at = toScale(event->position());
    raiseMouse(MouseDown, event, at.x(), at.y());
    if (!MouseDown && !Click) event->ignore();
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event) {
    const QPointF at = toScale(event->position());
    raiseMouse(MouseUp, event, at.x(), at.y());
    if (pressed_ && rect().contains(event->position().toPoint())) fire(Click);
    pressed_ = false;
}

void PictureBox::mouseMoveEvent(QMouseEvent* event) {
    const QPointF at = toScale(event->position());
    raiseMouse(MouseMove, event, at.x(), at.y());
}

// ---------------------------------------------------------------- Image

Image::Image(QWidget* parent) : QWidget(parent), Control(this) {}

void Image::setPicture(const QImage& picture) {
    picture_ = picture;
    update();
}

void Image::paintEvent(QPaintEvent*) {
    if (picture_.isNull()) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (Stretch) {
        painter.drawImage(rect(), picture_);
    } else {
        painter.drawImage(QPoint(0, 0), picture_);
    }
}

void Image::mousePressEvent(QMouseEvent* event) {
    if (!Click && !MouseDown) {
        event->ignore();
        return;
    }
    raiseMouse(MouseDown, event, toTwips(qRound(event->position().x())), toTwips(qRound(event->position().y())));
}

void Image::mouseReleaseEvent(QMouseEvent* event) {
    if (!Click) {
        event->ignore();
        return;
    }
    if (rect().contains(event->position().toPoint())) fire(Click);
}

// ---------------------------------------------------------------- Shape

Shape::Shape(QWidget* parent) : QWidget(parent), Control(this) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Shape::setShape(int kind) {
    kind_ = kind;
    update();
}

void Shape::setFillStyle(int style) {
    fillStyle_ = style;
    update();
}

void Shape::setFillColor(const QColor& color) {
    fillColor_ = color;
    update();
}

void Shape::setBorderColor(const QColor& color) {
    borderColor_ = color;
    update();
}

void Shape::setBorderWidth(int width) {
    borderWidth_ = width;
    update();
}

void Shape::setBackStyle(int style) {
    opaque_ = style != 0;
    update();
}

void Shape::setBackColor(const QColor& color) {
    Control::setBackColor(color);
    setAutoFillBackground(false);
    update();
}

void Shape::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const double half = borderWidth_ / 2.0;
    QRectF box = QRectF(rect()).adjusted(half, half, -half, -half);
    if (kind_ == Square || kind_ == Circle || kind_ == RoundedSquare) {
        const double side = std::min(box.width(), box.height());
        box = QRectF(box.center().x() - side / 2, box.center().y() - side / 2, side, side);
    }
    QPainterPath path;
    if (kind_ == Oval || kind_ == Circle) {
        path.addEllipse(box);
    } else if (kind_ == RoundedRectangle || kind_ == RoundedSquare) {
        const double radius = std::min(box.width(), box.height()) / 6.0;
        path.addRoundedRect(box, radius, radius);
    } else {
        path.addRect(box);
    }
    if (opaque_) painter.fillPath(path, BackColor());
    static const Qt::BrushStyle fills[8] = {Qt::SolidPattern, Qt::NoBrush,     Qt::HorPattern,   Qt::VerPattern,
                                            Qt::BDiagPattern,  Qt::FDiagPattern, Qt::CrossPattern, Qt::DiagCrossPattern};
    if (fillStyle_ >= FillSolid && fillStyle_ <= FillDiagonalCross && fillStyle_ != FillTransparent)
        painter.fillPath(path, QBrush(fillColor_, fills[fillStyle_]));
    if (borderWidth_ > 0) {
        painter.setPen(QPen(borderColor_, borderWidth_));
        painter.drawPath(path);
    }
}

// ---------------------------------------------------------------- LineControl

LineControl::LineControl(QWidget* parent) : QWidget(parent), Control(this) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void LineControl::setPoints(double x1, double y1, double x2, double y2) {
    x1_ = x1;
    y1_ = y1;
    x2_ = x2;
    y2_ = y2;
    const double margin = toTwips(width_ + 1);
    Move(std::min(x1, x2) - margin, std::min(y1, y2) - margin, std::abs(x2 - x1) + 2 * margin,
         std::abs(y2 - y1) + 2 * margin);
}

void LineControl::setBorderColor(const QColor& color) {
    color_ = color;
    update();
}

void LineControl::setBorderWidth(int width) {
    width_ = width;
    setPoints(x1_, y1_, x2_, y2_);
}

void LineControl::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(QPen(color_, width_));
    const double left = Left();
    const double top = Top();
    painter.drawLine(QPointF(toPixels(x1_ - left), toPixels(y1_ - top)), QPointF(toPixels(x2_ - left), toPixels(y2_ - top)));
}

// ---------------------------------------------------------------- HScrollBar

HScrollBar::HScrollBar(QWidget* parent) : QScrollBar(Qt::Horizontal, parent), Control(this) {
    setFocusPolicy(Qt::StrongFocus);
    // With the focus, the Right arrow moves the thumb right (Qt's scroll bars turn keys round).
    setInvertedControls(false);
    // While the thumb is dragged the value follows it and Scroll reports each move (the value
    // already moved); Change comes once, when the thumb is let go.
    QObject::connect(this, &QScrollBar::valueChanged, this, [this](int value) {
        if (isSliderDown()) {
            fire(Scroll);
            return;
        }
        if (value == lastValue_) return;
        lastValue_ = value;
        fire(Change);
    });
    QObject::connect(this, &QScrollBar::sliderReleased, this, [this] {
        if (value() == lastValue_) return;
        lastValue_ = value();
        fire(Change);
    });
}

void HScrollBar::setValue(int value) { QScrollBar::setValue(value); }

// ---------------------------------------------------------------- Panel3D

Panel3D::Panel3D(QWidget* parent) : QFrame(parent), Control(this) {
    Control::setBackColor(QColor(192, 192, 192));
}

void Panel3D::setCaption(const QString& caption) {
    caption_ = caption;
    update();
}

void Panel3D::setFloodPercent(int percent) {
    floodPercent_ = std::clamp(percent, 0, 100);
    update();
}

void Panel3D::setFloodType(int type) {
    floodType_ = type;
    update();
}

void Panel3D::setFloodColor(const QColor& color) {
    floodColor_ = color;
    update();
}

void Panel3D::setFloodShowPct(bool on) {
    floodShowPct_ = on;
    update();
}

void Panel3D::setBevelWidth(int width) {
    bevelWidth_ = width;
    update();
}

void Panel3D::setBackColor(const QColor& color) { Control::setBackColor(color); }

void Panel3D::setForeColor(const QColor& color) { Control::setForeColor(color); }

void Panel3D::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect outer = rect();
    painter.fillRect(outer, BackColor());
    // Raised outer bevel, sunken inner well.
    qDrawShadePanel(&painter, outer, palette(), false, bevelWidth_);
    const QRect well = outer.adjusted(bevelWidth_ + 1, bevelWidth_ + 1, -bevelWidth_ - 1, -bevelWidth_ - 1);
    qDrawShadePanel(&painter, well, palette(), true, 1);
    const QRect inside = well.adjusted(1, 1, -1, -1);
    QString text = caption_;
    if (floodType_ != 0) {
        painter.fillRect(inside, Qt::white);
        QRect filled = inside;
        filled.setWidth(inside.width() * floodPercent_ / 100);
        painter.fillRect(filled, floodColor_);
        if (floodShowPct_) text = QString::number(floodPercent_) + QLatin1Char('%');
    }
    if (!text.isEmpty()) {
        painter.setPen(floodType_ != 0 ? Qt::black : ForeColor());
        painter.setFont(font());
        painter.drawText(inside, Qt::AlignCenter, text);
    }
}

}  // namespace plat
