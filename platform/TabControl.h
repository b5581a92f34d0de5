#pragma once
// The tabbed dialog control: a row of tabs, each with its own page of controls. Only the page
// of the selected tab is shown; the child may switch tabs at any time.
//
// Controls on a tab are created with page(i) as their parent and placed in twips from the
// top-left corner of that page (the area below the row of tabs). Tab is the selected tab,
// counted from 0; setting it from code raises Click as a child's click on the tab does, and
// only when the selection really changes; a tab that does not exist is an error. Click
// receives the tab selected before. The control's font is the font of the tab captions; the
// controls on the pages keep the window's font.

#include "Controls.h"

#include <QTabWidget>
#include <functional>
#include <vector>

namespace plat {

class TabControl : public QTabWidget, public Control {
public:
    using Control::setEnabled;
    using Control::setVisible;
    TabControl(QWidget* parent, int tabs);
    std::function<void(int previousTab)> Click;

    int Tabs() const { return count(); }
    int Tab() const { return currentIndex(); }
    void setTab(int index);
    QString TabCaption(int index) const { return tabText(index); }
    void setTabCaption(int index, const QString& caption) { setTabText(index, caption); }
    // The container of the controls on tab `index`.
    QWidget* page(int index) const { return pages_.at(static_cast<std::size_t>(index)); }
    void setFont(const QString& name, double points, bool bold = false, bool italic = false, bool underline = false);
    // The pages take the back colour too, so the controls on them match it.
    void setBackColor(const QColor& color) override;

private:
    std::vector<QWidget*> pages_;
    int previous_ = 0;
};

}  // namespace plat
