#include "TabControl.h"

#include "App.h"
#include "RuntimeError.h"

#include <QTabBar>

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

void TabControl::setFont(const QString& name, double points, bool bold, bool italic, bool underline) {
    Control::setFont(name, points, bold, italic, underline);
    tabBar()->setFont(QTabWidget::font());
    // The pages inherit the window's font again.
    QTabWidget::setFont(QFont());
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
