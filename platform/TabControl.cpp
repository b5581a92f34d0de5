#include "TabControl.h"

#include "App.h"
#include "RuntimeError.h"

namespace plat {

TabControl::TabControl(QWidget* parent, int tabs) : QTabWidget(parent), Control(this) {
    setFocusPolicy(Qt::StrongFocus);
    for (int i = 0; i < tabs; ++i) {
        auto* page = new QWidget(this);
        page->setAutoFillBackground(true);
        addTab(page, QString());
        pages_.push_back(page);
    }
    Control::setBackColor(parent ? parent->palette().color(QPalette::Window) : QColor(192, 192, 192));
    setBackColor(BackColor());
    QObject::connect(this, &QTabWidget::currentChanged, this, [this](int index) {
        const int before = previous_;
        previous_ = index;
        if (Click) runHandler([this, before] { Click(before); });
    });
}

void TabControl::setTab(int index) {
    if (index < 0 || index >= count()) throw RuntimeError(err::InvalidData, QStringLiteral("Invalid property value"));
    setCurrentIndex(index);
}

void TabControl::setBackColor(const QColor& color) {
    Control::setBackColor(color);
    for (QWidget* page : pages_) {
        QPalette palette = page->palette();
        palette.setColor(QPalette::Window, color);
        page->setPalette(palette);
    }
}

}  // namespace plat
