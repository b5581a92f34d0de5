#pragma once
// The picture box (a drawing surface and container) and the image control.

#include "ControlBase.h"

#include <QFrame>
#include <QImage>
#include <memory>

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

    SurfaceCanvas& canvas() { return *canvas_; }
    bool AutoRedraw() const { return canvas_->AutoRedraw; }
    void setAutoRedraw(bool on) { canvas_->AutoRedraw = on; }
    // 0 none, 1 fixed single (a sunken border; the inner area is smaller).
    void setBorderStyle(int style);
    void setBackColor(const QColor& color) override;
    void setForeColor(const QColor& color) override;
    void setPicture(const QImage& picture);
    // The inner area in the canvas's scale.
    double ScaleWidth() const { return canvas_->ScaleWidth(); }
    double ScaleHeight() const { return canvas_->ScaleHeight(); }
    QPoint clientOrigin() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QPointF toScale(const QPointF& pixel) const;
    std::unique_ptr<SurfaceCanvas> canvas_;
    bool painting_ = false;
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
    bool Stretch = false;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QImage picture_;
};

}  // namespace plat
