#pragma once
// The label: a caption, opaque or transparent, with an optional border.

#include "ControlBase.h"

#include <QLabel>

namespace plat {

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
    void setWordWrap(bool on);
    // The label grows or shrinks to its caption: in height only when it wraps words, else in
    // width and height.
    bool AutoSize() const { return autoSize_; }
    void setAutoSize(bool on);
    // The caption's letters are drawn smaller than the label's font wherever a line of the
    // caption would not stand whole on one line of the label, or its lines not fit its height
    // (a long typed word or name); never smaller than SmallestFittedPoints. The font the
    // window set is kept: font changes apply to it, and a caption that fits is drawn in it.
    static constexpr double SmallestFittedPoints = 6;
    void setShrinkToFit(bool on);
    // Alt and the caption's underlined letter move the focus to this control.
    void setAccessKeyTarget(Control* target);

protected:
    QFont designFont() const override { return designFont_; }
    void geometryApplied() override { fitLetters(); }
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void updateStyle();
    void fitCaption();
    void fitLetters();
    QString caption_;
    QFont designFont_;
    bool autoSize_ = false;
    bool shrinkToFit_ = false;
    bool fittingLetters_ = false;
    bool opaque_ = true;
    bool bordered_ = false;
};

}  // namespace plat
