#pragma once
// The list box: lines of text in the order they were added (never sorted), one of them
// selected. Changes show at once, also when the handler that made them then blocks.

#include "ControlBase.h"

#include <QListWidget>

namespace plat {

class ListBox : public QListWidget, public Control {
public:
    LUMBREL_CONTROL_NAMES
    explicit ListBox(QWidget* parent);
    std::function<void()> Click;
    std::function<void()> DblClick;

    // Adds a line at the end.
    void AddItem(const QString& text);
    // Removes line `index` (from 0); an index outside the list is a run-time error.
    void RemoveItem(int index);
    void Clear();
    // Line `index` (from 0); an empty text outside the list.
    QString List(int index) const;
    int ListCount() const { return count(); }
    // The selected line, or -1.
    int ListIndex() const { return currentRow(); }
    // Selects a line (-1: none); raises Click when the selection changes.
    void setListIndex(int index);
    // Selects a line (-1: none) without raising Click.
    void setListIndexSilently(int index);
    // The selected line's text, or an empty text.
    QString Text() const;
    void setBackColor(const QColor& color) override;
    void setForeColor(const QColor& color) override;
    // Shows the list at once (a list changed in a handler that then blocks).
    void Refresh() override;

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    bool silent_ = false;
};

}  // namespace plat
