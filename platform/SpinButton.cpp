#include "SpinButton.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPolygonF>
#include <qdrawutil.h>

namespace plat {

SpinButton::SpinButton(QWidget* parent) : QWidget(parent), Control(this) {
    setFocusPolicy(Qt::ClickFocus);
    Control::setBackColor(QColor(192, 192, 192));
}

void SpinButton::setOrientation(int orientation) {
    orientation_ = orientation == Horizontal ? Horizontal : Vertical;
    update();
}

void SpinButton::setBackColor(const QColor& color) {
    Control::setBackColor(color);
    update();
}

QRect SpinButton::halfRect(Half half) const {
    const QRect all = rect();
    if (orientation_ == Horizontal) {
        const int middle = all.width() / 2;
        return half == Down ? QRect(0, 0, middle, all.height()) : QRect(middle, 0, all.width() - middle, all.height());
    }
    const int middle = all.height() / 2;
    return half == Up ? QRect(0, 0, all.width(), middle) : QRect(0, middle, all.width(), all.height() - middle);
}

SpinButton::Half SpinButton::halfAt(const QPoint& at) const {
    if (halfRect(Up).contains(at)) return Up;
    if (halfRect(Down).contains(at)) return Down;
    return None;
}

void SpinButton::mousePressEvent(QMouseEvent* event) {
    // One step for each press; a disabled spin button raises nothing (Qt gives it no press).
    if (event->button() != Qt::LeftButton) return;
    pressed_ = halfAt(event->position().toPoint());
    repaint();
    if (pressed_ == Up) fire(SpinUp);
    if (pressed_ == Down) fire(SpinDown);
}

void SpinButton::mouseReleaseEvent(QMouseEvent*) {
    pressed_ = None;
    update();
}

void SpinButton::changeEvent(QEvent* event) {
    if (event->type() == QEvent::EnabledChange && !isEnabled()) pressed_ = None;
    QWidget::changeEvent(event);
}

void SpinButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Button, BackColor());
    const QColor arrow = isEnabled() ? QColor(Qt::black) : QColor(128, 128, 128);
    painter.setRenderHint(QPainter::Antialiasing);
    for (Half half : {Up, Down}) {
        const QRect box = halfRect(half);
        qDrawWinButton(&painter, box, palette, pressed_ == half, &palette.brush(QPalette::Button));
        // A solid triangle pointing up, down, right or left, a third of the smaller side.
        const QPointF c = QRectF(box).center() + (pressed_ == half ? QPointF(1, 1) : QPointF(0, 0));
        const double s = std::max(2.0, std::min(box.width(), box.height()) / 3.0);
        QPolygonF triangle;
        if (orientation_ == Horizontal) {
            const double dir = half == Up ? 1 : -1;
            triangle << QPointF(c.x() + dir * s / 2, c.y()) << QPointF(c.x() - dir * s / 2, c.y() - s)
                     << QPointF(c.x() - dir * s / 2, c.y() + s);
        } else {
            const double dir = half == Up ? -1 : 1;
            triangle << QPointF(c.x(), c.y() + dir * s / 2) << QPointF(c.x() - s, c.y() - dir * s / 2)
                     << QPointF(c.x() + s, c.y() - dir * s / 2);
        }
        painter.setPen(Qt::NoPen);
        painter.setBrush(arrow);
        painter.drawPolygon(triangle);
    }
}

}  // namespace plat
