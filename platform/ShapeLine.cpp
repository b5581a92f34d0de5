#include "ShapeLine.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace plat {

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

}  // namespace plat
