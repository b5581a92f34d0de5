#pragma once
// The label: a caption, opaque or transparent, with an optional border.

#include "ControlBase.h"

#include <QLabel>
#include <QList>

namespace plat {

class Label : public QLabel, public Control {
public:
    LUMBREL_CONTROL_NAMES
    explicit Label(QWidget* parent);
    std::function<void()> Click;
    std::function<void()> DblClick;
    MouseHandler MouseDown;

    QString Caption() const { return caption_; }
    void setCaption(const QString& caption);
    void setAlignment(int alignment);
    void setBorderStyle(int style);
    // 0 transparent, 1 opaque (the default).
    void setBackStyle(int style);
    void setBackColor(const QColor& color) override;
    void setForeColor(const QColor& color) override;
    void setWordWrap(bool on);
    // The label grows or shrinks to its caption: in height only when it wraps words, else in
    // width and height.
    bool AutoSize() const { return autoSize_; }
    void setAutoSize(bool on);
    // Each line of the caption stands on one line of the label. A line too wide for the label
    // (a long typed word or name) is drawn in smaller letters on its own, the other lines keep
    // the label's font; when the lines are more than its height holds, all of them are drawn
    // smaller. A line drawn smaller stays centred on the line it would have filled. Letters go
    // no smaller than leastPoints (a player's name has its own least, larger than this
    // default): a line still too wide there ends in an ellipsis.
    static constexpr double SmallestFittedPoints = 6;
    void setShrinkToFit(bool on, double leastPoints = SmallestFittedPoints);
    // A line of the caption as the label draws it, one line to a line (as a label that does
    // not wrap words, or shrinks to fit, draws it): its text (with shrink-to-fit, cut short
    // with an ellipsis where even the smallest letters were too wide), its letters and the
    // box its text fills, in pixels of the label.
    struct ShownLine {
        QString text;
        QFont font;
        QRect box;
    };
    QList<ShownLine> shownLines() const { return shownLinesOf(text()); }
    // A list of entries (such as players' numbered names) written as a caption in the layout
    // that reads best of those given, each a number of entries to a line, side by side `gap`
    // apart: the layout whose lines all stand inside the label, with the fewest letters cut
    // off and then in the largest letters; the first such. On a line too wide for the label
    // in its least letters, the entries wider than an equal share of the line are cut short
    // with an ellipsis (keeping the blanks that end them), so every entry keeps its start.
    QString mostLegible(const QStringList& entries, const QString& gap, const QList<int>& entriesPerLine) const;
    // An autosized label grows to the right from its Left; where its caption would take it
    // past Right it moves left to end there, never further left than Left, and with
    // shrink-to-fit a caption wider than both allow is drawn in smaller letters.
    void setAutoSizeBounds(double left, double right);
    // Alt and the caption's underlined letter move the focus to this control.
    void setAccessKeyTarget(Control* target);

protected:
    void geometryApplied() override { fitLetters(); }
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void updateStyle();
    void fitCaption();
    void fitLetters();
    QRect textArea() const;
    double leastLetterPoints() const;
    QList<ShownLine> shownLinesOf(const QString& shown) const;
    bool drawnAsDesigned(const QList<ShownLine>& shown, const QStringList& lines) const;
    QString caption_;
    bool autoSize_ = false;
    bool shrinkToFit_ = false;
    double leastPoints_ = SmallestFittedPoints;
    // Drawn by the label itself where some line is drawn smaller than its font; empty while
    // Qt draws the caption as it is.
    QList<ShownLine> fitted_;
    bool bounded_ = false;
    double homeLeft_ = 0;
    double leftBound_ = 0;
    double rightBound_ = 0;
    bool opaque_ = true;
    bool bordered_ = false;
};

}  // namespace plat
