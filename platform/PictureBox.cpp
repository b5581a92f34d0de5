#include "PictureBox.h"

#include "Picture.h"

#include <QMouseEvent>
#include <QPainter>

namespace plat {

PictureBox::PictureBox(QWidget* parent)
    : QFrame(parent), Control(this),
      surface_(new Surface(this, [this] { return contentsRect(); }, [this] { fire(Paint); })) {
    setBorderStyle(1);
    setFocusPolicy(Qt::ClickFocus);
}

PictureBox::~PictureBox() = default;

void PictureBox::setBorderStyle(int style) {
    setFrameStyle(style != 0 ? (QFrame::Panel | QFrame::Sunken) : QFrame::NoFrame);
    setLineWidth(style != 0 ? 2 : 0);
    surface_->areaChanged();
    for (QObject* child : children()) {
        if (auto* control = dynamic_cast<Control*>(child)) control->applyGeometry();
    }
}

QPoint PictureBox::clientOrigin() const { return contentsRect().topLeft(); }

QRect PictureBox::clientArea() const { return contentsRect(); }

void PictureBox::setBackColor(const QColor& color) {
    Control::setBackColor(color);
    surface_->canvas().setBackColor(color);
}

void PictureBox::setForeColor(const QColor& color) {
    Control::setForeColor(color);
    surface_->canvas().ForeColor = color;
}

void PictureBox::setPicture(const QImage& picture) { surface_->canvas().setPicture(picture); }

void PictureBox::paintEvent(QPaintEvent* event) {
    {
        QPainter painter(this);
        surface_->paintBackground(painter);
    }
    QFrame::paintEvent(event);
}

// A box placed in Form_Load, before its window shows, can be drawn on at once.
void PictureBox::geometryApplied() {
    surface_->followArea();
    for (QObject* child : children()) {
        if (auto* control = dynamic_cast<Control*>(child)) control->clipToContainer();
    }
}

void PictureBox::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    surface_->areaChanged();
}

// The offset into the area is multiplied by the scale before it is divided by the area's size,
// so a whole pixel of a box with a whole number of units to a pixel reports exactly the units
// of that pixel's corner (pixel 109 of a box of 15 units a pixel is 1635, never 1634.99...):
// a caller that divides by the units a pixel gets the pixel pressed back.
QPointF PictureBox::toScale(const QPointF& pixel) const {
    const QRect area = contentsRect();
    const SurfaceCanvas& c = surface_->canvas();
    const double x = area.width() > 0 ? (pixel.x() - area.left()) * c.ScaleWidth() / area.width() : 0;
    const double y = area.height() > 0 ? (pixel.y() - area.top()) * c.ScaleHeight() / area.height() : 0;
    return {c.ScaleLeft() + x, c.ScaleTop() + y};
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

Image::Image(QWidget* parent) : QWidget(parent), Control(this) {}

void Image::setPicture(const QImage& picture) {
    picture_ = picture;
    update();
}

void Image::paintEvent(QPaintEvent*) {
    if (picture_.isNull()) return;
    QPainter painter(this);
    if (KeepShape) {
        drawInShape(painter);
    } else if (Stretch && picture_.size() != size()) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(rect(), picture_);
    } else {
        // Unscaled, the picture is copied straight onto the window: smoothing would send it
        // through the painter's general path, which hands a picture of this size to helper
        // threads that are started for it (several milliseconds on the menu's first paint).
        // A screen that scales every window still gets it smoothed.
        if (devicePixelRatioF() != 1.0) painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(QPoint(0, 0), picture_);
    }
}

// The picture is scaled to the screen's own pixels before the outline is drawn, so the line is
// one pixel wide however large the picture file is.
void Image::drawInShape(QPainter& painter) const {
    const qreal ratio = devicePixelRatioF();
    const QRect place = FittedRect(picture_.size(), (QSizeF(size()) * ratio).toSize());
    if (place.isEmpty()) return;
    QImage shown = picture_.scaled(place.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (Outline.isValid()) shown = Outlined(shown, Outline);
    shown.setDevicePixelRatio(ratio);
    painter.drawImage(QPointF(place.topLeft()) / ratio, shown);
}

void Image::mousePressEvent(QMouseEvent* event) {
    if (!Click && !MouseDown) {
        passOrSwallow(event);
        return;
    }
    raiseMouse(MouseDown, event, toTwips(qRound(event->position().x())), toTwips(qRound(event->position().y())));
}

void Image::mouseReleaseEvent(QMouseEvent* event) {
    if (!Click) {
        if (!MouseDown) passOrSwallow(event);
        return;
    }
    if (rect().contains(event->position().toPoint())) fire(Click);
}

}  // namespace plat
