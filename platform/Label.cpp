#include "Label.h"

#include "ControlSupport.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

#include <algorithm>
#include <limits>
#include <optional>
#include <tuple>

namespace plat {

namespace {

QFont inPoints(QFont font, double points) {
    font.setPointSizeF(points);
    return font;
}

// The letters a quarter point smaller, never below the least.
QFont smaller(const QFont& font, double least) { return inPoints(font, std::max(least, font.pointSizeF() - 0.25)); }

bool tallerThan(const QFont& font, qsizetype lines, int height) {
    const QFontMetrics metrics(font);
    return metrics.height() + static_cast<int>(lines - 1) * metrics.lineSpacing() > height;
}

bool widerThan(const QFont& font, const QString& line, int width) {
    return QFontMetrics(font).horizontalAdvance(line) > width;
}

// An entry cut short with an ellipsis to this width, keeping the blanks that end it.
QString cutShort(const QString& entry, const QFontMetrics& metrics, int width) {
    qsizetype end = entry.size();
    while (end > 0 && entry[end - 1].isSpace()) --end;
    const QString ending = entry.mid(end);
    return metrics.elidedText(entry.left(end), Qt::ElideRight, width - metrics.horizontalAdvance(ending)) + ending;
}

// The widest an entry may stand on a line of entries `gap` apart that is too wide: an equal
// share of the room, where the entries narrower than their share leave the rest of theirs to
// the others.
int shareOfLine(QList<int> widths, int gapWidth, int width) {
    int room = width - static_cast<int>(widths.size() - 1) * gapWidth;
    std::sort(widths.begin(), widths.end());
    int share = room / static_cast<int>(widths.size());
    for (qsizetype i = 0; i < widths.size() && widths[i] <= share; ++i) {
        room -= widths[i];
        if (i + 1 < widths.size()) share = room / static_cast<int>(widths.size() - i - 1);
    }
    return share;
}

// Cuts short the entries of a line that are wider than their share, as far as the line needs
// to stand within the width in these letters. Returns the number of letters cut off.
qsizetype fitEntries(QStringList& entries, const QString& gap, const QFontMetrics& metrics, int width) {
    if (metrics.horizontalAdvance(entries.join(gap)) <= width) return 0;
    QList<int> widths;
    for (const QString& entry : entries) widths << metrics.horizontalAdvance(entry);
    QStringList shown;
    // The letters' widths do not add up exactly to the line's: narrow the share until it does.
    for (int share = shareOfLine(widths, metrics.horizontalAdvance(gap), width); share >= 0; --share) {
        shown = entries;
        for (qsizetype i = 0; i < entries.size(); ++i)
            if (widths[i] > share) shown[i] = cutShort(entries[i], metrics, share);
        if (metrics.horizontalAdvance(shown.join(gap)) <= width) break;
    }
    qsizetype cut = 0;
    for (qsizetype i = 0; i < entries.size(); ++i)
        if (shown[i] != entries[i]) cut += entries[i].size() - (shown[i].size() - 1);
    entries = shown;
    return cut;
}

// How well a way of writing a caption reads: lines inside the label's text area before lines
// past it, then the fewer letters cut off (cutBefore of them before the label drew it) the
// better, then the larger its smallest letters.
std::tuple<bool, qsizetype, double> legibility(const QList<Label::ShownLine>& shown, const QStringList& lines,
                                               qsizetype cutBefore, const QRect& area) {
    bool inside = true;
    qsizetype cut = cutBefore;
    double smallest = std::numeric_limits<double>::max();
    for (qsizetype i = 0; i < shown.size(); ++i) {
        inside = inside && area.contains(shown[i].box);
        if (shown[i].text != lines[i]) cut += lines[i].size() - (shown[i].text.size() - 1);
        smallest = std::min(smallest, shown[i].font.pointSizeF());
    }
    return {inside, -cut, smallest};
}

}  // namespace

Label::Label(QWidget* parent) : QLabel(parent), Control(this) {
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

void Label::setShrinkToFit(bool on, double leastPoints) {
    shrinkToFit_ = on;
    leastPoints_ = leastPoints;
    fitLetters();
}

// The least letters, or the label's own where they are smaller.
double Label::leastLetterPoints() const { return std::min(leastPoints_, font().pointSizeF()); }

QRect Label::textArea() const { return contentsRect().marginsRemoved(QMargins(margin(), margin(), margin(), margin())); }

// The lines stand one below the other as they would in the label's font. With shrink-to-fit,
// more lines than its height holds stand in smaller letters, and each line takes the largest
// letters, up to those, in which it fits the width, centred on its place. A line too wide even
// in the least letters takes those at once.
QList<Label::ShownLine> Label::shownLinesOf(const QString& shown) const {
    const QRect area = textArea();
    const QStringList lines = shown.split(QLatin1Char('\n'));
    const double least = leastLetterPoints();
    QFont rows = font();
    while (shrinkToFit_ && rows.pointSizeF() > least && tallerThan(rows, lines.size(), area.height()))
        rows = smaller(rows, least);
    const QFontMetrics rowMetrics(rows);
    const Qt::Alignment horizontal = alignment() & Qt::AlignHorizontal_Mask;
    QList<ShownLine> shownLines;
    int top = area.top();
    for (const QString& line : lines) {
        QFont letters = rows;
        if (shrinkToFit_ && widerThan(inPoints(rows, least), line, area.width())) letters = inPoints(rows, least);
        while (shrinkToFit_ && letters.pointSizeF() > least && widerThan(letters, line, area.width()))
            letters = smaller(letters, least);
        const QFontMetrics metrics(letters);
        const bool cut = shrinkToFit_ && widerThan(letters, line, area.width());
        const QString drawn = cut ? metrics.elidedText(line, Qt::ElideRight, area.width()) : line;
        const QSize size(metrics.horizontalAdvance(drawn), metrics.height());
        const QRect place(area.left(), top + (rowMetrics.height() - size.height()) / 2, area.width(), size.height());
        shownLines.append({drawn, letters, QStyle::alignedRect(layoutDirection(), horizontal, size, place)});
        top += rowMetrics.lineSpacing();
    }
    return shownLines;
}

bool Label::drawnAsDesigned(const QList<ShownLine>& shown, const QStringList& lines) const {
    for (qsizetype i = 0; i < shown.size(); ++i)
        if (shown[i].font != font() || shown[i].text != lines[i]) return false;
    return true;
}

void Label::fitLetters() {
    fitted_.clear();
    if (shrinkToFit_) {
        const QList<ShownLine> shown = shownLines();
        if (!drawnAsDesigned(shown, text().split(QLatin1Char('\n')))) fitted_ = shown;
    }
    update();
}

QString Label::mostLegible(const QStringList& entries, const QString& gap, const QList<int>& entriesPerLine) const {
    const QFontMetrics leastLetters(inPoints(font(), leastLetterPoints()));
    QString best;
    std::optional<std::tuple<bool, qsizetype, double>> bestReading;
    for (const int perLine : entriesPerLine) {
        QStringList lines;
        qsizetype cut = 0;
        for (qsizetype first = 0; first < entries.size(); first += std::max(1, perLine)) {
            QStringList line = entries.mid(first, std::max(1, perLine));
            cut += fitEntries(line, gap, leastLetters, textArea().width());
            lines << line.join(gap);
        }
        const auto reading = legibility(shownLinesOf(lines.join(QLatin1Char('\n'))), lines, cut, textArea());
        if (!bestReading || reading > *bestReading) {
            best = lines.join(QLatin1Char('\r'));
            bestReading = reading;
        }
    }
    return best;
}

void Label::paintEvent(QPaintEvent* event) {
    if (fitted_.isEmpty()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    drawFrame(&painter);
    for (const ShownLine& line : fitted_) {
        painter.setFont(line.font);
        style()->drawItemText(&painter, line.box, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine | Qt::TextDontClip, palette(), isEnabled(),
                              line.text, foregroundRole());
    }
}

void Label::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    fitLetters();
}

void Label::setAutoSizeBounds(double left, double right) {
    bounded_ = true;
    homeLeft_ = Left();
    leftBound_ = left;
    rightBound_ = right;
    fitCaption();
}

void Label::fitCaption() {
    if (!autoSize_) return;
    if (wordWrap()) {
        Move(Left(), Top(), Width(), toTwips(heightForWidth(width())));
        return;
    }
    const QSize size = sizeHint();
    double width = toTwips(size.width());
    double left = Left();
    if (bounded_) {
        width = std::min(width, rightBound_ - leftBound_);
        left = std::min(homeLeft_, rightBound_ - width);
    }
    Move(left, Top(), width, toTwips(size.height()));
}

void Label::setAccessKeyTarget(Control* target) { setBuddy(target ? target->widget() : nullptr); }

void Label::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    if (event->type() != QEvent::FontChange) return;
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
