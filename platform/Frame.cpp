#include "Frame.h"

#include <QPainter>
#include <QStyle>

namespace plat {

Frame::Frame(QWidget* parent) : QGroupBox(parent), Control(this) {
    Control::setBackColor(parent ? parent->palette().color(QPalette::Window) : QColor(192, 192, 192));
}

void Frame::setBackColor(const QColor& color) { Control::setBackColor(color); }

void Frame::setForeColor(const QColor& color) { Control::setForeColor(color); }

void Frame::setBorderStyle(int style) {
    bordered_ = style != 0;
    update();
}

void Frame::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QFontMetrics metrics(font());
    const QString caption = title();
    const int top = caption.isEmpty() ? 0 : metrics.height() / 2;
    if (bordered_) {
        const QRect box = rect().adjusted(0, top, -1, -1);
        painter.setPen(palette().color(QPalette::Dark));
        painter.drawRect(box.adjusted(0, 0, -1, -1));
        painter.setPen(palette().color(QPalette::Light));
        painter.drawRect(box.adjusted(1, 1, 0, 0));
    }
    if (caption.isEmpty()) return;
    // Measured as shown: "&&" stands for one ampersand, a single "&" marks the access key.
    const int textWidth = metrics.size(Qt::TextShowMnemonic, caption).width();
    const QRect textArea(6, 0, textWidth + 4, metrics.height());
    painter.fillRect(textArea, palette().color(QPalette::Window));
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    style()->drawItemText(&painter, textArea, Qt::AlignCenter | Qt::TextShowMnemonic, palette(), isEnabled(), caption);
}

}  // namespace plat
