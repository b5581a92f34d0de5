#include "ControlBase.h"

#include "App.h"
#include "ControlSupport.h"
#include "Surface.h"

#include <QMouseEvent>

namespace plat {
namespace {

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

}  // namespace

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
    clipToContainer();
    geometryApplied();
}

void Control::clipToContainer() {
    auto* container = dynamic_cast<Container*>(self_->parentWidget());
    const QRect inner = container ? container->clientArea() : QRect();
    const QRect placed = self_->geometry();
    if (inner.isNull() || inner.contains(placed)) {
        if (!self_->mask().isEmpty()) self_->clearMask();
        return;
    }
    const QRect shown = inner.intersected(placed).translated(-placed.topLeft());
    // An empty mask would show the whole control: one lying wholly outside gets a mask that
    // lies outside itself instead.
    self_->setMask(shown.isEmpty() ? QRegion(-1, -1, 1, 1) : QRegion(shown));
}

void Control::Refresh() { self_->repaint(); }

void Control::ZOrder() {
    if (Surface* surface = surfaceOf(self_->parentWidget()))
        surface->bringToFront(self_);
    else
        self_->raise();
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

void Control::passOrSwallow(QMouseEvent* event) const {
    const auto* form = qobject_cast<const Form*>(self_->window());
    if (form && form->PressesPassThrough)
        event->ignore();
    else
        event->accept();
}

Control* controlOf(QWidget* widget) {
    for (QWidget* w = widget; w && !qobject_cast<Form*>(w); w = w->parentWidget()) {
        if (auto* control = dynamic_cast<Control*>(w)) return control;
    }
    return nullptr;
}

}  // namespace plat
