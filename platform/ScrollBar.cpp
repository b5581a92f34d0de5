#include "ScrollBar.h"

#include <QApplication>

namespace plat {

HScrollBar::HScrollBar(QWidget* parent) : QScrollBar(Qt::Horizontal, parent), Control(this) {
    setFocusPolicy(Qt::StrongFocus);
    // A scroll bar is drawn in the system's colours whatever the colour of its frame or window:
    // every role is its own, so a coloured container cannot turn its thumb and trough alike.
    QPalette systemColours = QApplication::palette();
    systemColours.setResolveMask(~QPalette::ResolveMask(0));
    setPalette(systemColours);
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
