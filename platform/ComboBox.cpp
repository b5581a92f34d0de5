#include "ComboBox.h"

#include <QEvent>

namespace plat {

ComboBox::ComboBox(QWidget* parent) : QWidget(parent), Control(this) {
    text_ = new TextBox(this);
    list_ = new ListBox(this);
    setFocusProxy(text_);
    text_->KeyPress = [this](int& keyAscii) {
        if (KeyPress) KeyPress(keyAscii);
    };
    text_->KeyDown = [this](int& keyCode, int shift) {
        if (KeyDown) KeyDown(keyCode, shift);
    };
    text_->Change = [this] {
        highlightTheText();
        fire(Change);
    };
    list_->Click = [this] {
        text_->setText(list_->Text());
        fire(Click);
    };
    list_->DblClick = [this] { fire(DblClick); };
    Control::setBackColor(Qt::white);
    layoutParts();
}

void ComboBox::highlightTheText() {
    const QString text = text_->Text();
    if (list_->ListIndex() >= 0 && list_->Text().compare(text, Qt::CaseInsensitive) == 0) return;
    int match = -1;
    for (int i = 0; i < list_->ListCount() && match < 0; ++i)
        if (list_->List(i).compare(text, Qt::CaseInsensitive) == 0) match = i;
    list_->setListIndexSilently(match);
}

void ComboBox::setBackColor(const QColor& color) {
    Control::setBackColor(color);
    text_->setBackColor(color);
    list_->setBackColor(color);
}

void ComboBox::setForeColor(const QColor& color) {
    Control::setForeColor(color);
    text_->setForeColor(color);
    list_->setForeColor(color);
}

void ComboBox::layoutParts() {
    // The text part is one line of the font high; the list takes the rest, just below it.
    const int textHeight = QFontMetrics(font()).height() + 8;
    text_->setGeometry(0, 0, width(), textHeight);
    list_->setGeometry(0, textHeight + 1, width(), std::max(0, height() - textHeight - 1));
}

void ComboBox::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    layoutParts();
}

void ComboBox::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange) {
        text_->widget()->setFont(font());
        list_->widget()->setFont(font());
        layoutParts();
    }
    QWidget::changeEvent(event);
}

}  // namespace plat
