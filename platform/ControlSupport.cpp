#include "ControlSupport.h"

#include <QWidget>

namespace plat {

QString shownText(QString text) {
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

void setPaletteColor(QWidget* widget, QPalette::ColorRole role, const QColor& color) {
    QPalette palette = widget->palette();
    palette.setColor(role, color);
    if (role == QPalette::Window) palette.setColor(QPalette::Button, color);
    if (role == QPalette::WindowText) {
        palette.setColor(QPalette::ButtonText, color);
        palette.setColor(QPalette::Text, color);
    }
    widget->setPalette(palette);
}

}  // namespace plat
