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
    // A new range never raises Change, even when it moves the value.
    void setMin(int min);
    void setMax(int max);
    void setSmallChange(int step) { setSingleStep(step); }
    void setLargeChange(int step) { setPageStep(step); }

private:
    int lastValue_ = 0;
    bool settingRange_ = false;
};

}  // namespace plat
