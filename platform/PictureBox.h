#pragma once
// The picture box (a drawing surface and container) and the image control.

#include "ControlBase.h"
#include "Surface.h"

#include <QFrame>
#include <QImage>

namespace plat {

class PictureBox : public QFrame, public Control, public Container {
public:
    LUMBREL_CONTROL_NAMES
    explicit PictureBox(QWidget* parent);
    ~PictureBox() override;
    std::function<void()> Click;
    std::function<void()> Paint;
    MouseHandler MouseDown;
    MouseHandler MouseUp;
    MouseHandler MouseMove;

    // Drawing in the box follows the window's rule (Surface.h): what is drawn with AutoRedraw
    // on is kept; what is drawn with it off is lost where the box is shown, resized or
    // refreshed and where a control in it moves, hides or shrinks, and each loss raises Paint
    // once, after the running handler and never inside a wait.
    SurfaceCanvas& canvas() { return surface_->canvas(); }
    bool AutoRedraw() const { return surface_->canvas().AutoRedraw; }
    void setAutoRedraw(bool on) { surface_->canvas().AutoRedraw = on; }
    // Paints the box again at once; what was drawn without AutoRedraw is lost and Paint is
    // raised afterwards to draw it again.
    void Refresh() override { surface_->refresh(); }
    // 0 none, 1 fixed single (a sunken border; the inner area is smaller).
    void setBorderStyle(int style);
    void setBackColor(const QColor& color) override;
    void setForeColor(const QColor& color) override;
    void setPicture(const QImage& picture);
    // The inner area in the canvas's scale.
    double ScaleWidth() const { return surface_->canvas().ScaleWidth(); }
    double ScaleHeight() const { return surface_->canvas().ScaleHeight(); }
    QPoint clientOrigin() const override;
    QRect clientArea() const override;

protected:
    void geometryApplied() override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QPointF toScale(const QPointF& pixel) const;
    Surface* surface_;
    bool pressed_ = false;
};

class Image : public QWidget, public Control {
public:
    LUMBREL_CONTROL_NAMES
    explicit Image(QWidget* parent);
    std::function<void()> Click;
    MouseHandler MouseDown;

    void setPicture(const QImage& picture);
    const QImage& Picture() const { return picture_; }
    // Stretch fills the control with the picture. KeepShape instead shows it as large as the
    // control allows at its own proportions, centred, the rest of the control clear, and with
    // a valid Outline colour draws a line one pixel wide around its shape (Picture.h,
    // Outlined). Presses anywhere on the control are its own either way.
    bool Stretch = false;
    bool KeepShape = false;
    QColor Outline;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void drawInShape(QPainter& painter) const;
    QImage picture_;
};

}  // namespace plat
