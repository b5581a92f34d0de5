#include "Label.h"

#include "ControlSupport.h"

#include <QMouseEvent>

#include <algorithm>

namespace plat {

namespace {

// Whether every line stands whole on one line of the area, and all of them within its height.
bool linesFit(const QFont& font, const QStringList& lines, const QSize& area) {
    const QFontMetrics metrics(font);
    int widest = 0;
    for (const QString& line : lines) widest = std::max(widest, metrics.horizontalAdvance(line));
    const int height = metrics.height() + static_cast<int>(lines.size() - 1) * metrics.lineSpacing();
    return widest <= area.width() && height <= area.height();
}

}  // namespace

Label::Label(QWidget* parent) : QLabel(parent), Control(this), designFont_(font()) {
    setTextFormat(Qt::PlainText);
    setAlignment(AlignLeft);
    setWordWrap(true);
    Control::setBackColor(parent ? parent->palette().color(QPalette::Window) : QColor(192, 192, 192));
    updateStyle();
}

void Label::setCaption(const QString& caption) {
    if (caption == caption_) return;
    caption_ = caption;
    setText(shownText(caption));
    fitLetters();
    fitCaption();
}

void Label::setWordWrap(bool on) {
    QLabel::setWordWrap(on);
    fitCaption();
}

void Label::setAutoSize(bool on) {
    autoSize_ = on;
    fitCaption();
}

void Label::setShrinkToFit(bool on) {
    shrinkToFit_ = on;
    fitLetters();
}

// Letters a quarter point smaller at a time, until the caption fits the inner area (the
// border and margin taken off).
void Label::fitLetters() {
    QFont letters = designFont_;
    if (shrinkToFit_) {
        const QStringList lines = text().split(QLatin1Char('\n'));
        const QSize area = contentsRect().marginsRemoved(QMargins(margin(), margin(), margin(), margin())).size();
        while (letters.pointSizeF() > SmallestFittedPoints && !linesFit(letters, lines, area))
            letters.setPointSizeF(std::max(SmallestFittedPoints, letters.pointSizeF() - 0.25));
    }
    if (letters == font()) return;
    fittingLetters_ = true;
    QWidget::setFont(letters);
    fittingLetters_ = false;
}

void Label::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    fitLetters();
}

void Label::fitCaption() {
    if (!autoSize_) return;
    const QSize size = wordWrap() ? QSize(width(), heightForWidth(width())) : sizeHint();
    Move(Left(), Top(), wordWrap() ? Width() : toTwips(size.width()), toTwips(size.height()));
}

void Label::setAccessKeyTarget(Control* target) { setBuddy(target ? target->widget() : nullptr); }

void Label::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    if (event->type() != QEvent::FontChange || fittingLetters_) return;
    designFont_ = font();
    fitLetters();
    fitCaption();
}

void Label::setAlignment(int alignment) {
    Qt::Alignment horizontal = alignment == AlignRight    ? Qt::AlignRight
                               : alignment == AlignCenter ? Qt::AlignHCenter
                                                          : Qt::AlignLeft;
    QLabel::setAlignment(horizontal | Qt::AlignTop);
}

void Label::setBorderStyle(int style) {
    bordered_ = style != 0;
    updateStyle();
}

void Label::setBackStyle(int style) {
    opaque_ = style != 0;
    updateStyle();
}

void Label::setBackColor(const QColor& color) {
    Control::setBackColor(color);
    updateStyle();
}

void Label::setForeColor(const QColor& color) { Control::setForeColor(color); }

void Label::updateStyle() {
    setAutoFillBackground(opaque_);
    setFrameStyle(bordered_ ? (QFrame::Box | QFrame::Plain) : QFrame::NoFrame);
    setLineWidth(1);
    setMargin(bordered_ ? 1 : 0);
    // Text starts right inside the border: no extra indent of half an "x" that Qt gives
    // framed labels, which made captions measured for the designed size wrap or shift down.
    setIndent(0);
    fitLetters();
    fitCaption();
}

void Label::mousePressEvent(QMouseEvent* event) {
    if (!Click && !MouseDown && !DblClick) {
        passOrSwallow(event);
        return;
    }
    raiseMouse(MouseDown, event, toTwips(qRound(event->position().x())), toTwips(qRound(event->position().y())));
}

void Label::mouseReleaseEvent(QMouseEvent* event) {
    if (!Click) {
        if (!MouseDown && !DblClick) passOrSwallow(event);
        return;
    }
    if (rect().contains(event->position().toPoint())) fire(Click);
}

void Label::mouseDoubleClickEvent(QMouseEvent* event) {
    if (!DblClick) {
        QLabel::mouseDoubleClickEvent(event);
        return;
    }
    fire(DblClick);
}

}  // namespace plat
