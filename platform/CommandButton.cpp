#include "CommandButton.h"

#include "ControlSupport.h"

#include <QIcon>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleOptionButton>

namespace plat {

CommandButton::CommandButton(QWidget* parent) : QPushButton(parent), Control(this) {
    // A button has its own face colour; it does not take the colour of the frame it sits on.
    setPaletteColor(this, QPalette::Button, BackColor());
    // Its caption is its own colour too (black until the window sets one), not the caption
    // colour of the frame it sits on.
    setPaletteColor(this, QPalette::ButtonText, ForeColor());
    setFocusPolicy(Qt::StrongFocus);
    setAutoDefault(false);
    QObject::connect(this, &QPushButton::clicked, this, [this] { fire(Click); });
}

void CommandButton::setPicture(const QImage& picture) {
    picture_ = picture;
    update();
}

void CommandButton::setPictureFillsFace(bool on) {
    fillsFace_ = on;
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
    // An accelerator (Alt and the underlined letter) presses the button at once. A letter that
    // several controls share only moves the focus, and never reaches a button (Keys.h).
    if (event->type() == QEvent::Shortcut) {
        press();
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
    QRect target(QPoint(pictureArea.center().x() - size.width() / 2 + 1, pictureArea.center().y() - size.height() / 2 + 1),
                 size);
    if (fillsFace_) {
        // The picture covers the face inside the bevel; the caption stands over its middle.
        target = inner;
        captionArea = inner;
    }
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // A disabled picture is the style's greyed form of it, its transparent parts kept.
    QPixmap shown = QPixmap::fromImage(picture_);
    if (!isEnabled()) shown = style()->generatedIconPixmap(QIcon::Disabled, shown, &option);
    painter.drawPixmap(target, shown);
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

}  // namespace plat
