#pragma once
// The frame: a captioned, etched group that holds other controls.

#include "ControlBase.h"

#include <QGroupBox>

namespace plat {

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

}  // namespace plat
