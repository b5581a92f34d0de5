#pragma once
// The horizontal scroll bar.

#include "ControlBase.h"

#include <QScrollBar>

namespace plat {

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

}  // namespace plat
