#pragma once
// What every control shares: its place in twips inside its container, visibility, enabling,
// fonts, colours, focus, the key and focus handlers, and the mouse handler type.

#include "Canvas.h"
#include "Form.h"

#include <QColor>
#include <QString>
#include <QWidget>
#include <functional>

namespace plat {

// Mouse buttons and shift state as the handlers receive them.
constexpr int LeftButton = 1;
constexpr int RightButton = 2;
constexpr int MiddleButton = 4;
constexpr int ShiftMask = 1;
constexpr int CtrlMask = 2;
constexpr int AltMask = 4;

// Alignment of labels and text boxes.
constexpr int AlignLeft = 0;
constexpr int AlignRight = 1;
constexpr int AlignCenter = 2;

// Names a control takes from Control where its Qt widget has the same name.
#define LUMBREL_CONTROL_NAMES        \
    using Control::setFont;          \
    using Control::setEnabled;       \
    using Control::setVisible;

using MouseHandler = std::function<void(int button, int shift, double x, double y)>;

// Runs a mouse handler (if set) for a press, release or move, with the button and shift state
// as the handlers receive them; x and y are already in the receiver's scale.
void raiseMouseEvent(const MouseHandler& handler, QMouseEvent* event, double x, double y);

// What every control has: its place in twips, visibility, enabling, fonts, colours, focus
// and the key and focus events.
class Control {
public:
    explicit Control(QWidget* self) : self_(self) {}
    virtual ~Control() = default;

    std::function<void(int& keyAscii)> KeyPress;
    std::function<void(int& keyCode, int shift)> KeyDown;
    std::function<void()> GotFocus;
    std::function<void()> LostFocus;
    QString Tag;

    void Move(double left, double top, double width, double height);
    void Move(double left, double top);
    void setLeft(double left) { Move(left, top_); }
    void setTop(double top) { Move(left_, top); }
    void setWidth(double width) { Move(left_, top_, width, height_); }
    void setHeight(double height) { Move(left_, top_, width_, height); }
    double Left() const { return left_; }
    double Top() const { return top_; }
    double Width() const { return width_; }
    double Height() const { return height_; }

    bool Visible() const { return !self_->isHidden(); }
    void setVisible(bool on) { self_->setVisible(on); }
    bool Enabled() const { return self_->isEnabled(); }
    void setEnabled(bool on) { self_->setEnabled(on); }
    void SetFocus();
    // The tip shown when the mouse rests on the control.
    void setToolTipText(const QString& text) { self_->setToolTip(text); }
    bool TabStop() const { return self_->focusPolicy() != Qt::NoFocus; }
    void setTabStop(bool on);

    void setFont(const QString& name, double points, bool bold = false, bool italic = false,
                 bool underline = false);
    void setFontBold(bool bold);
    void setFontSize(double points);
    virtual void setForeColor(const QColor& color);
    virtual void setBackColor(const QColor& color);
    QColor ForeColor() const { return fore_; }
    QColor BackColor() const { return back_; }

    // Paints the control again at once (a change made in a handler that then blocks shows
    // before the wait); controls with more to do (picture boxes, lists) say what in their own.
    virtual void Refresh();
    // Brings the control to the front: over the other controls of its kind in its container
    // (labels, images, shapes and lines stay under the windowed controls and the drawing).
    void ZOrder();

    QWidget* widget() const { return self_; }
    // Place the control's widget from its twips (also after its container changed).
    void applyGeometry();
    // A child shows only inside its container's inner area: what lies past it is cut off, so
    // a border stays whole under a picture that runs over the edge.
    void clipToContainer();

protected:
    // Called after the control's widget was placed; Qt tells a hidden widget of its new size
    // only when it shows, and a control that draws needs it at once.
    virtual void geometryApplied() {}
    // Runs a handler inside the error boundary; does nothing when it is not set.
    static void fire(const std::function<void()>& handler);
    void raiseMouse(const MouseHandler& handler, QMouseEvent* event, double scaleX, double scaleY);
    // For a label or image without mouse handlers: a press on it goes on to what lies under
    // it when its window lets presses through (Form::PressesPassThrough), else it reaches
    // nothing.
    void passOrSwallow(QMouseEvent* event) const;

private:
    QWidget* self_;
    double left_ = 0;
    double top_ = 0;
    double width_ = 0;
    double height_ = 0;
    QColor fore_ = Qt::black;
    QColor back_ = QColor(192, 192, 192);
};

// The control that owns this widget (the widget itself or one of its parents), if any.
Control* controlOf(QWidget* widget);

// Containers offset their children by their border (a picture box's inner area).
class Container {
public:
    virtual ~Container() = default;
    virtual QPoint clientOrigin() const { return {}; }
    // The area the children show in, in the container's pixels; null where they may cover
    // all of it, border included.
    virtual QRect clientArea() const { return {}; }
};

// Creates a control of kind T in its container, placed in twips, with its caption if given.
template <class T>
T* newControl(QWidget* parent, double left, double top, double width, double height,
              const QString& caption = QString()) {
    auto* control = new T(parent);
    control->Move(left, top, width, height);
    if constexpr (requires { control->setCaption(caption); }) {
        if (!caption.isEmpty()) control->setCaption(caption);
    }
    return control;
}

}  // namespace plat
