#pragma once
// The 3-D panel, also a flood gauge.

#include "ControlBase.h"

#include <QFrame>

namespace plat {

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

}  // namespace plat
