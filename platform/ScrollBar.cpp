#include "ScrollBar.h"

namespace plat {

HScrollBar::HScrollBar(QWidget* parent) : QScrollBar(Qt::Horizontal, parent), Control(this) {
    setFocusPolicy(Qt::StrongFocus);
    // With the focus, the Right arrow moves the thumb right (Qt's scroll bars turn keys round).
    setInvertedControls(false);
    // While the thumb is dragged the value follows it and Scroll reports each move (the value
    // already moved); Change comes once, when the thumb is let go.
    QObject::connect(this, &QScrollBar::valueChanged, this, [this](int value) {
        if (settingRange_) {
            lastValue_ = value;
            return;
        }
        if (isSliderDown()) {
            fire(Scroll);
            return;
        }
        if (value == lastValue_) return;
        lastValue_ = value;
        fire(Change);
    });
    QObject::connect(this, &QScrollBar::sliderReleased, this, [this] {
        if (value() == lastValue_) return;
        lastValue_ = value();
        fire(Change);
    });
}

void HScrollBar::setValue(int value) { QScrollBar::setValue(value); }

void HScrollBar::setMin(int min) {
    settingRange_ = true;
    setMinimum(min);
    settingRange_ = false;
}

void HScrollBar::setMax(int max) {
    settingRange_ = true;
    setMaximum(max);
    settingRange_ = false;
}

}  // namespace plat
