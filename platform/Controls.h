#pragma once
// The controls the windows are built from. Each is a Qt widget placed in twips inside its
// container (a window, a frame or a picture box), with the event handlers its windows use as
// std::function members: Click, Change, KeyPress (with a character code the handler may
// change or set to 0), KeyDown, GotFocus, LostFocus, MouseDown/MouseUp/MouseMove.
//
// Handlers run inside the error boundary (plat::raise). Setting a value from code raises the
// same handler a child's action would (an option button's Click, a text box's Change), and
// only when the value really changes.

#include "Canvas.h"
#include "Form.h"

#include <QAbstractButton>
#include <QFrame>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QCheckBox>
#include <QScrollBar>
#include <QWidget>
#include <functional>
#include <map>
#include <memory>

class QLineEdit;
class QPlainTextEdit;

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

    QWidget* widget() const { return self_; }
    // Place the control's widget from its twips (also after its container changed).
    void applyGeometry();

protected:
    // Runs a handler inside the error boundary; does nothing when it is not set.
    static void fire(const std::function<void()>& handler);
    void raiseMouse(const MouseHandler& handler, QMouseEvent* event, double scaleX, double scaleY);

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
};

class Label : public QLabel, public Control {
public:
    LUMBREL_CONTROL_NAMES
    explicit Label(QWidget* parent);
    std::function<void()> Click;
    std::function<void()> DblClick;
    MouseHandler MouseDown;

    QString Caption() const { return caption_; }
    void setCaption(const QString& caption);
    void setAlignment(int alignment);
    void setBorderStyle(int style);
    // 0 transparent, 1 opaque (the default).
    void setBackStyle(int style);
    void setBackColor(const QColor& color) override;
    void setForeColor(const QColor& color) override;
    void setWordWrap(bool on) { QLabel::setWordWrap(on); }
    // Shows the caption at once (a label set in a handler that then blocks).
    void Refresh() { repaint(); }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void updateStyle();
    QString caption_;
    bool opaque_ = true;
    bool bordered_ = false;
};

class TextBox : public QWidget, public Control {
public:
    LUMBREL_CONTROL_NAMES
    TextBox(QWidget* parent, bool multiLine = false);
    std::function<void()> Change;

    QString Text() const;
    void setText(const QString& text);
    int MaxLength() const { return maxLength_; }
    void setMaxLength(int length);
    bool Locked() const { return locked_; }
    void setLocked(bool on);
    void setAlignment(int alignment);
    void setBorderStyle(int style);
    void setBackColor(const QColor& color) override;
    void setForeColor(const QColor& color) override;
    int SelStart() const;
    void setSelStart(int start);
    int SelLength() const;
    void setSelLength(int length);
    QString SelText() const;
    void setSelText(const QString& text);
    // Inserts a typed character as the keyboard would (used when KeyPress changes the key).
    void typeCharacter(QChar c);
    bool multiLine() const { return edit_ == nullptr; }

private:
    void textEdited();
    QLineEdit* edit_ = nullptr;
    QPlainTextEdit* area_ = nullptr;
    QString lastText_;
    int maxLength_ = 0;
    bool locked_ = false;
};

class CommandButton : public QPushButton, public Control {
public:
    LUMBREL_CONTROL_NAMES
    explicit CommandButton(QWidget* parent);
    std::function<void()> Click;
    MouseHandler MouseDown;

    QString Caption() const { return text(); }
    void setCaption(const QString& caption) { setText(caption); }
    // A picture shown on the button (3-D buttons: above the caption, or alone).
    void setPicture(const QImage& picture);
    // Presses the button as a click would (focus first, so LostFocus of the control that
    // had it runs before Click).
    void press();
    void setBackColor(const QColor& color) override;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QImage picture_;
};

// The 3-D command button with a picture: the same behaviour as a command button, drawn
// with a bevel, its picture above its caption.
using Button3D = CommandButton;

class OptionButton : public QRadioButton, public Control {
public:
    LUMBREL_CONTROL_NAMES
    explicit OptionButton(QWidget* parent);
    std::function<void()> Click;

    QString Caption() const { return text(); }
    void setCaption(const QString& caption) { setText(caption); }
    bool Value() const { return isChecked(); }
    // Selects the option; raises Click when it was not selected.
    void setValue(bool on);
    // Selects the option without raising Click.
    void setValueSilently(bool on);
    void setBackColor(const QColor& color) override;
    void setForeColor(const QColor& color) override;

protected:
    bool event(QEvent* event) override;
    // A click anywhere on the control selects it, not only on its circle and caption.
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }

private:
    bool silent_ = false;
};

class CheckBox : public QCheckBox, public Control {
public:
    LUMBREL_CONTROL_NAMES
    explicit CheckBox(QWidget* parent);
    std::function<void()> Click;

    QString Caption() const { return text(); }
    void setCaption(const QString& caption) { setText(caption); }
    // 0 unchecked, 1 checked.
    int Value() const { return isChecked() ? 1 : 0; }
    void setValue(int value);
    void setBackColor(const QColor& color) override;
    void setForeColor(const QColor& color) override;

protected:
    bool event(QEvent* event) override;
    // A click anywhere on the control toggles it, not only on its box and caption.
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }

private:
    bool silent_ = false;
};

class Frame : public QGroupBox, public Control, public Container {
public:
    LUMBREL_CONTROL_NAMES
    explicit Frame(QWidget* parent);
    QString Caption() const { return title(); }
    void setCaption(const QString& caption) { setTitle(caption); }
    void setBackColor(const QColor& color) override;
    void setForeColor(const QColor& color) override;
    void setBorderStyle(int style);

protected:
    // An etched border with the caption standing on its top edge.
    void paintEvent(QPaintEvent* event) override;

private:
    bool bordered_ = true;
};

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

class HScrollBar : public QScrollBar, public Control {
public:
    LUMBREL_CONTROL_NAMES
    explicit HScrollBar(QWidget* parent);
    std::function<void()> Change;
    std::function<void()> Scroll;

    int Value() const { return value(); }
    void setValue(int value);
    void setMin(int min) { setMinimum(min); }
    void setMax(int max) { setMaximum(max); }
    void setSmallChange(int step) { setSingleStep(step); }
    void setLargeChange(int step) { setPageStep(step); }

private:
    int lastValue_ = 0;
};

// A 3-D panel, also used as a flood gauge (a bar filled to FloodPercent).
class Panel3D : public QFrame, public Control, public Container {
public:
    LUMBREL_CONTROL_NAMES
    explicit Panel3D(QWidget* parent);
    QString Caption() const { return caption_; }
    void setCaption(const QString& caption);
    int FloodPercent() const { return floodPercent_; }
    void setFloodPercent(int percent);
    // 0 none, 1 left to right.
    void setFloodType(int type);
    void setFloodColor(const QColor& color);
    void setFloodShowPct(bool on);
    void setBevelWidth(int width);
    void setBackColor(const QColor& color) override;
    void setForeColor(const QColor& color) override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString caption_;
    int floodPercent_ = 0;
    int floodType_ = 0;
    QColor floodColor_ = QColor(0, 0, 255);
    bool floodShowPct_ = true;
    int bevelWidth_ = 1;
};

// Creates a control of kind T in its container, placed in twips, with its caption if given.
template <class T>
T* newControl(QWidget* parent, double left, double top, double width, double height,
              const QString& caption = QString()) {
    auto* control = new T(parent);
    control->Move(left, top, width, height);
    if (!caption.isEmpty()) control->setCaption(caption);
    return control;
}

}  // namespace plat
