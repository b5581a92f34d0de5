#pragma once
// The spin button: two arrows, each press of one raising SpinUp or SpinDown once.

#include "ControlBase.h"

#include <QWidget>

namespace plat {

class SpinButton : public QWidget, public Control {
public:
    LUMBREL_CONTROL_NAMES
    enum Orientation { Vertical = 0, Horizontal = 1 };
    explicit SpinButton(QWidget* parent);
    // The upper arrow (the right one when horizontal).
    std::function<void()> SpinUp;
    // The lower arrow (the left one when horizontal).
    std::function<void()> SpinDown;

    int Orientation() const { return orientation_; }
    void setOrientation(int orientation);
    void setBackColor(const QColor& color) override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    enum Half { None, Up, Down };
    Half halfAt(const QPoint& at) const;
    QRect halfRect(Half half) const;
    int orientation_ = Vertical;
    Half pressed_ = None;
};

}  // namespace plat
