#pragma once
// Option buttons and check boxes.

#include "ControlBase.h"

#include <QCheckBox>
#include <QRadioButton>

namespace plat {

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
    // Whether the option was selected when the child's click began.
    bool selectedBeforeClick_ = false;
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

}  // namespace plat
