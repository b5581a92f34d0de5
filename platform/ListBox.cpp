#include "ListBox.h"

#include "ControlSupport.h"
#include "RuntimeError.h"

#include <QMouseEvent>

namespace plat {

ListBox::ListBox(QWidget* parent) : QListWidget(parent), Control(this) {
    setSortingEnabled(false);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setFocusPolicy(Qt::StrongFocus);
    setUniformItemSizes(true);
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    Control::setBackColor(Qt::white);
    QObject::connect(this, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0 && !silent_) fire(Click);
    });
}

void ListBox::AddItem(const QString& text) {
    addItem(shownText(text));
    ListBox::Refresh();  // this list shown again, not a file list read again
}

void ListBox::RemoveItem(int index) {
    if (index < 0 || index >= count()) throw RuntimeError(5, QStringLiteral("Invalid procedure call or argument"));
    silent_ = true;
    delete takeItem(index);
    silent_ = false;
    ListBox::Refresh();  // this list shown again, not a file list read again
}

void ListBox::Clear() {
    silent_ = true;
    clear();
    silent_ = false;
    ListBox::Refresh();  // this list shown again, not a file list read again
}

QString ListBox::List(int index) const {
    const QListWidgetItem* line = item(index);
    return line ? line->text() : QString();
}

void ListBox::setListIndex(int index) {
    if (index < -1 || index >= count()) throw RuntimeError(380, QStringLiteral("Invalid property value"));
    if (index == currentRow()) return;
    setCurrentRow(index);
    if (index < 0) clearSelection();
}

void ListBox::setListIndexSilently(int index) {
    silent_ = true;
    setListIndex(index);
    silent_ = false;
}

QString ListBox::Text() const { return List(currentRow()); }

void ListBox::setBackColor(const QColor& color) {
    Control::setBackColor(color);
    setPaletteColor(viewport(), QPalette::Base, color);
}

void ListBox::setForeColor(const QColor& color) {
    Control::setForeColor(color);
    setPaletteColor(viewport(), QPalette::WindowText, color);
}

void ListBox::Refresh() {
    doItemsLayout();
    viewport()->repaint();
}

void ListBox::mouseDoubleClickEvent(QMouseEvent* event) {
    QListWidget::mouseDoubleClickEvent(event);
    if (itemAt(event->position().toPoint())) fire(DblClick);
}

}  // namespace plat
