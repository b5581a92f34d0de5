#pragma once
// The simple-style combo box: a text box above a list that is always open. Picking an entry
// puts it in the text; the text may also be typed. The list highlights the entry that reads
// as the text does (letter case aside), and none while the text matches no entry.

#include "ControlBase.h"
#include "ListBox.h"
#include "TextBox.h"

#include <QWidget>

namespace plat {

class ComboBox : public QWidget, public Control {
public:
    LUMBREL_CONTROL_NAMES
    explicit ComboBox(QWidget* parent);
    // The text changed, typed or picked. Keys typed in the text part raise KeyPress (from
    // Control), which may change or discard them as in a text box.
    std::function<void()> Change;
    // An entry picked in the list (its text is already in the text part).
    std::function<void()> Click;
    // An entry double-clicked in the list.
    std::function<void()> DblClick;

    QString Text() const { return text_->Text(); }
    void setText(const QString& text) { text_->setText(text); }
    void AddItem(const QString& text) { list_->AddItem(text); }
    void RemoveItem(int index) { list_->RemoveItem(index); }
    void Clear() { list_->Clear(); }
    QString List(int index) const { return list_->List(index); }
    int ListCount() const { return list_->ListCount(); }
    int ListIndex() const { return list_->ListIndex(); }
    // Selects an entry, which also puts it in the text, and raises Click.
    void setListIndex(int index) { list_->setListIndex(index); }
    void setBackColor(const QColor& color) override;
    void setForeColor(const QColor& color) override;

    TextBox* textPart() const { return text_; }
    ListBox* listPart() const { return list_; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void layoutParts();
    void highlightTheText();
    TextBox* text_;
    ListBox* list_;
};

}  // namespace plat
