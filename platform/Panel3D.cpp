#include "Panel3D.h"

#include <QPainter>
#include <qdrawutil.h>

#include <algorithm>

namespace plat {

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
    QRect filled = inside;
    if (floodType_ != 0) {
        painter.fillRect(inside, Qt::white);
        filled.setWidth(inside.width() * floodPercent_ / 100);
        painter.fillRect(filled, floodColor_);
        if (floodShowPct_) text = QString::number(floodPercent_) + QLatin1Char('%');
    }
    if (text.isEmpty()) return;
    painter.setFont(font());
    if (floodType_ == 0) {
        painter.setPen(ForeColor());
        painter.drawText(inside, Qt::AlignCenter, text);
        return;
    }
    // The part of the text over the bar is drawn in the back colour, the rest in the fore
    // colour, so all of it stands out.
    QRect rest = inside;
    rest.setLeft(inside.left() + filled.width());
    painter.save();
    painter.setClipRect(QRect(inside.topLeft(), QSize(filled.width(), inside.height())));
    painter.setPen(BackColor());
    painter.drawText(inside, Qt::AlignCenter, text);
    painter.restore();
    painter.setClipRect(rest);
    painter.setPen(ForeColor());
    painter.drawText(inside, Qt::AlignCenter, text);
}

}  // namespace plat
