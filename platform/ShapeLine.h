#pragma once
// The shape and line controls: drawings that take no mouse presses.

#include "ControlBase.h"

#include <QColor>
#include <QWidget>

namespace plat {

class Shape : public QWidget, public Control {
public:
    LUMBREL_CONTROL_NAMES
    enum Kind { Rectangle = 0, Square = 1, Oval = 2, Circle = 3, RoundedRectangle = 4, RoundedSquare = 5 };
    explicit Shape(QWidget* parent);

    void setShape(int kind);
    // FillSolid, FillTransparent or one of the hatches (Canvas.h).
    void setFillStyle(int style);
    void setFillColor(const QColor& color);
    void setBorderColor(const QColor& color);
    void setBorderWidth(int width);
    // 0 transparent (the default), 1 opaque with BackColor.
    void setBackStyle(int style);
    void setBackColor(const QColor& color) override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int kind_ = Rectangle;
    int fillStyle_ = FillTransparent;
    QColor fillColor_ = Qt::black;
    QColor borderColor_ = Qt::black;
    int borderWidth_ = 1;
    bool opaque_ = false;
};

class LineControl : public QWidget, public Control {
public:
    LUMBREL_CONTROL_NAMES
    explicit LineControl(QWidget* parent);
    void setPoints(double x1, double y1, double x2, double y2);
    double X1() const { return x1_; }
    double Y1() const { return y1_; }
    double X2() const { return x2_; }
    double Y2() const { return y2_; }
    void setBorderColor(const QColor& color);
    void setBorderWidth(int width);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;
    QColor color_ = Qt::black;
    int width_ = 1;
};

}  // namespace plat
