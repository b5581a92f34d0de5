#include "GraphModel.h"

#include "Canvas.h"
#include "Format.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace graphs {
namespace {

// A pie's full turn, as the slices are measured (a little short of two pi).
constexpr double Turn = 6.28318;
// The first slice starts a hundred-millionth of a radian past the x axis.
constexpr double FirstStart = 1e-8;
// A slice narrower than this cannot be seen; drawn, its ends would meet and paint the disc.
constexpr double NarrowestSlice = 1e-6;

const QColor Palette[PaletteSize] = {
    QColor(0, 0, 0),     QColor(128, 128, 128), QColor(192, 0, 0),   QColor(255, 0, 0),
    QColor(0, 128, 0),   QColor(0, 192, 0),     QColor(0, 128, 128), QColor(0, 192, 192),
    QColor(0, 0, 192),   QColor(128, 128, 255), QColor(128, 0, 128), QColor(255, 0, 255),
};

// Spaces (only spaces) trimmed from both ends.
QString trimSpaces(const QString& text) {
    qsizetype from = 0;
    qsizetype to = text.size();
    while (from < to && text[from] == QLatin1Char(' ')) ++from;
    while (to > from && text[to - 1] == QLatin1Char(' ')) --to;
    return text.mid(from, to - from);
}

// The picture, its plot and the room kept around texts, in the drawing's scale.
constexpr double PictureWidth = 1100;
constexpr double PictureHeight = 850;
constexpr double PlotRight = 1000;
constexpr double PlainPlotLeft = 200;
// The value axis moves right at most this far to make room for the scale's labels.
constexpr double FarthestPlotLeft = 400;
// The scale's labels end this far left of the value axis: a tick of 15 and a space of 10.
constexpr double TickRoom = 25;
// Every text keeps this far inside the picture's edges and this far from every other text.
constexpr double Margin = 4;
constexpr double Gap = 8;
// A text that has no room is drawn smaller, in steps, down to three quarters of its size.
constexpr double LeastShare = 0.75;
constexpr int ShrinkSteps = 10;
// The pie's disc reaches x = 600; its legend's swatches stand 50 to 10 left of the texts,
// which start at 750 and move left as far as 670 to make room.
constexpr double LegendLeft = 750;
constexpr double FarthestLegendLeft = 670;

const QString Ellipsis = QString(QChar(0x2026));

// Prints a text with its top-left corner at (x, y).
void printAt(plat::Canvas& target, double x, double y, const QString& text) {
    target.CurrentX = x;
    target.CurrentY = y;
    target.Print(text);
}

// The sizes a text is tried at, from the graph's own down to the least.
QVector<double> sizesFrom(double size) {
    QVector<double> sizes;
    for (int k = 0; k <= ShrinkSteps; ++k) sizes << size * (1 - (1 - LeastShare) * k / ShrinkSteps);
    return sizes;
}

// Measures texts on the target in Arial at a given size.
class Meter {
public:
    explicit Meter(plat::Canvas& target) : target_(target) {}
    double width(const QString& text, double size) {
        target_.FontSize = size;
        return target_.TextWidth(text);
    }
    double height(double size) {
        target_.FontSize = size;
        return target_.TextHeight(QStringLiteral("A"));
    }
    double widestLetter(const QString& text, double size) {
        target_.FontSize = size;
        double widest = 0;
        for (const QChar ch : text) widest = std::max(widest, target_.TextWidth(ch));
        return widest;
    }
    // The text cut short with an ellipsis to fit the width (the longest start of it that does).
    QString elided(const QString& text, double size, double most) {
        if (width(text, size) <= most) return text;
        qsizetype fits = 0;
        qsizetype fails = text.size();
        while (fails - fits > 1) {
            const qsizetype middle = (fits + fails) / 2;
            if (width(cut(text, middle), size) <= most)
                fits = middle;
            else
                fails = middle;
        }
        return fits == 0 && width(Ellipsis, size) > most ? QString() : cut(text, fits);
    }

private:
    static QString cut(const QString& text, qsizetype keep) { return text.left(keep).trimmed() + Ellipsis; }
    plat::Canvas& target_;
};

// A band of heights, from low to high.
struct Band {
    double low = 0;
    double high = 0;
    bool meets(const Band& other) const { return low < other.high + Gap && other.low < high + Gap; }
};

Band bandOf(const PlacedText& text) { return {text.bottom(), text.top}; }

PlacedText placed(TextKind kind, const QString& text, double left, double top, double size, double width,
                  double height) {
    return {kind, text, left, top, size, width, height};
}

// The left edge a text in this band must keep to the right of: clear of the vertical title
// and the scale's labels where they stand at the same height.
double leftLimit(const QVector<PlacedText>& placedSoFar, const Band& band) {
    double limit = Margin;
    for (const PlacedText& other : placedSoFar)
        if ((other.kind == TextKind::VerticalTitle || other.kind == TextKind::ScaleLabel) && band.meets(bandOf(other)))
            limit = std::max(limit, other.right() + Gap);
    return limit;
}

// A one-line title centred on x = 600 (moved in from an edge it would cross) with its top
// edge at top(h), h its height: drawn smaller when too wide, cut short when still too wide.
template <typename TopOf>
void placeTitle(Meter& meter, GraphLayout& layout, TextKind kind, const QString& title, double size, TopOf topOf) {
    if (title.isEmpty()) return;
    const double right = PictureWidth - Margin;
    const QVector<double> sizes = sizesFrom(size);
    for (qsizetype k = 0; k < sizes.size(); ++k) {
        const double h = meter.height(sizes[k]);
        const double top = topOf(h);
        const double left = leftLimit(layout.texts, {top - h, top});
        double w = meter.width(title, sizes[k]);
        QString shown = title;
        if (w > right - left) {
            if (k + 1 < sizes.size()) continue;
            shown = meter.elided(title, sizes[k], right - left);
            w = meter.width(shown, sizes[k]);
        }
        const double centre = std::clamp(600.0, left + w / 2, right - w / 2);
        layout.texts << placed(kind, shown, centre - w / 2, top, sizes[k], w, h);
        return;
    }
}

// The vertical title, a letter to a line, centred on y = 425 as far as the picture allows;
// drawn smaller, then cut short, when the picture is not tall enough. Its column's centre is
// decided once the scale's labels are (placeColumn).
struct Column {
    QString letters;
    double size = 0;
    double letterHeight = 0;
    double width = 0;
};

Column verticalColumn(Meter& meter, const QString& title, double size) {
    Column column;
    if (title.isEmpty()) return column;
    const double room = PictureHeight - 2 * Margin;
    const QVector<double> sizes = sizesFrom(size);
    column.letters = title;
    for (const double tried : sizes) {
        column.size = tried;
        column.letterHeight = meter.height(tried);
        if (title.size() * column.letterHeight <= room) break;
    }
    if (title.size() * column.letterHeight > room) {
        const auto fit = static_cast<qsizetype>(room / column.letterHeight);
        column.letters = fit < 1 ? QString() : title.left(fit - 1) + Ellipsis;
    }
    column.width = meter.widestLetter(column.letters, column.size);
    return column;
}

void placeColumn(Meter& meter, GraphLayout& layout, const Column& column, double centre) {
    const double height = column.letters.size() * column.letterHeight;
    const double middle = std::clamp(425.0, Margin + height / 2, PictureHeight - Margin - height / 2);
    double top = middle + height / 2;
    for (const QChar ch : column.letters) {
        const double w = meter.width(ch, column.size);
        layout.texts << placed(TextKind::VerticalTitle, ch, centre - w / 2, top, column.size, w, column.letterHeight);
        top -= column.letterHeight;
    }
}

// The scale's labels right-aligned at TickRoom left of the axis, the vertical title's column
// left of the widest of them (centred on x = 100 where there is room), the axis moved right
// as far as that needs; the labels drawn smaller, and at last cut short, when even the
// farthest axis leaves too little room.
void placeScaleAndColumn(Meter& meter, GraphLayout& layout, const Column& column, double size, int d) {
    const double columnRoom = column.letters.isEmpty() ? 0 : column.width + Gap;
    int stride = 1;
    double labelSize = size;
    double widest = 0;
    double plotLeft = PlainPlotLeft;
    bool fits = false;
    if (!layout.scaleLabels.isEmpty()) {
        for (const double tried : sizesFrom(size)) {
            labelSize = tried;
            stride = labelStride(meter.height(tried), d);
            widest = 0;
            for (int k = 0; k <= d; k += stride) widest = std::max(widest, meter.width(layout.scaleLabels[k], tried));
            plotLeft = std::max(PlainPlotLeft, Margin + columnRoom + widest + TickRoom);
            fits = plotLeft <= FarthestPlotLeft;
            if (fits) break;
        }
        if (!fits) {
            plotLeft = FarthestPlotLeft;
            widest = FarthestPlotLeft - TickRoom - Margin - columnRoom;
        }
    }
    layout.plotLeft = plotLeft;
    layout.scaleStride = stride;
    const double labelsRight = plotLeft - TickRoom;
    if (!column.letters.isEmpty()) {
        const double labelsLeft = labelsRight - widest;
        const double centre = std::max(Margin + column.width / 2, std::min(100.0, labelsLeft - Gap - column.width / 2));
        placeColumn(meter, layout, column, centre);
    }
    if (layout.scaleLabels.isEmpty()) return;
    const double h = meter.height(labelSize);
    for (int k = 0; k <= d; k += stride) {
        const QString label = fits ? layout.scaleLabels[k] : meter.elided(layout.scaleLabels[k], labelSize, widest);
        const double w = meter.width(label, labelSize);
        const double y = 175 + k * 500.0 / d;
        layout.texts << placed(TextKind::ScaleLabel, label, labelsRight - w, y + h / 2, labelSize, w, h);
    }
}

// Where a category label reaches across, from left to right.
struct Span {
    double left = 0;
    double right = 0;
};

Span spanAround(double centre, double width) { return {centre - width / 2, centre + width / 2}; }

// Whether every span lies between the edges and keeps the gap to its neighbours.
bool standApart(const QVector<Span>& spans, double left, double right) {
    for (qsizetype i = 0; i < spans.size(); ++i) {
        if (spans[i].left < left || spans[i].right > right) return false;
        if (i + 1 < spans.size() && spans[i].right + Gap > spans[i + 1].left) return false;
    }
    return true;
}

// The category labels, one row of texts with their tops at y = 150, each centred under its
// point (xs) between the edges left and right.
struct CategoryRow {
    QStringList labels;
    QVector<double> xs;
    double left = 0;
    double right = 0;

    // The widest a label centred at x may be with nothing beyond its edges but the picture's:
    // from low to high.
    double widthBetween(qsizetype i, double low, double high) const { return 2 * std::min(xs[i] - low, high - xs[i]); }
    // A label's own column: halfway to each neighbour's point, less half the gap; the first
    // and last reach to the row's edges.
    double ownColumn(qsizetype i) const {
        const double low = i == 0 ? left : (xs[i - 1] + xs[i] + Gap) / 2;
        const double high = i + 1 == xs.size() ? right : (xs[i] + xs[i + 1] - Gap) / 2;
        return widthBetween(i, low, high);
    }
};

// The labels at the least size. Each stands whole where it fits its own column and is cut
// short to it otherwise. Then, while one of those cut short would stand whole in the room its
// neighbours leave as they now stand, the narrowest such one is made whole. Last, each label
// still cut short takes as much more of itself as its neighbours leave: the room a whole
// neighbour does not fill, and half the room between it and a neighbour cut short, so that
// labels cut short side by side share their room evenly.
QStringList fittedAtLeastSize(Meter& meter, const CategoryRow& row, double size, QVector<double>& widths) {
    const qsizetype n = row.labels.size();
    QStringList shown = row.labels;
    QVector<bool> cut(n);
    widths.clear();
    for (qsizetype i = 0; i < n; ++i) {
        shown[i] = meter.elided(row.labels[i], size, row.ownColumn(i));
        cut[i] = shown[i] != row.labels[i];
        widths << meter.width(shown[i], size);
    }
    // The room label i may take: to its neighbours' texts as they stand, or where a neighbour is
    // cut short and shares evenly, to the middle between the two.
    const auto room = [&](qsizetype i, bool shareWithCut) {
        const bool shareLow = shareWithCut && i > 0 && cut[i - 1];
        const bool shareHigh = shareWithCut && i + 1 < n && cut[i + 1];
        const double low = i == 0     ? row.left
                           : shareLow ? (row.xs[i - 1] + row.xs[i] + Gap) / 2
                                      : row.xs[i - 1] + widths[i - 1] / 2 + Gap;
        const double high = i + 1 == n  ? row.right
                            : shareHigh ? (row.xs[i] + row.xs[i + 1] - Gap) / 2
                                        : row.xs[i + 1] - widths[i + 1] / 2 - Gap;
        return row.widthBetween(i, low, high);
    };
    for (;;) {
        qsizetype narrowest = -1;
        double narrowestWidth = 0;
        for (qsizetype i = 0; i < n; ++i) {
            if (!cut[i]) continue;
            const double whole = meter.width(row.labels[i], size);
            if (whole <= room(i, false) && (narrowest < 0 || whole < narrowestWidth)) {
                narrowest = i;
                narrowestWidth = whole;
            }
        }
        if (narrowest < 0) break;
        shown[narrowest] = row.labels[narrowest];
        widths[narrowest] = narrowestWidth;
        cut[narrowest] = false;
    }
    const QVector<double> rooms = [&] {
        QVector<double> r;
        for (qsizetype i = 0; i < n; ++i) r << room(i, true);
        return r;
    }();
    for (qsizetype i = 0; i < n; ++i) {
        if (!cut[i]) continue;
        const QString longer = meter.elided(row.labels[i], size, rooms[i]);
        const double width = meter.width(longer, size);
        if (width <= widths[i]) continue;
        shown[i] = longer;
        widths[i] = width;
    }
    return shown;
}

// Every point's label, centred under it with its top at y = 150, all in one size: the
// largest, down to three quarters of the graph's size, at which every label stands whole and
// clear of its neighbours; at that least size a label too wide for the room is cut short.
void placeCategories(Meter& meter, GraphLayout& layout, const QVector<Point>& points, double size) {
    const int n = static_cast<int>(points.size());
    if (n == 0) return;
    const int w = columnWidth(n);
    CategoryRow row;
    for (int i = 0; i < n; ++i) {
        row.labels << trimSpaces(points[i].label);
        row.xs << pointX(i, w, layout.plotLeft);
    }
    row.right = PictureWidth - Margin;
    const QVector<double> sizes = sizesFrom(size);
    for (qsizetype s = 0; s < sizes.size(); ++s) {
        const double h = meter.height(sizes[s]);
        row.left = leftLimit(layout.texts, {150 - h, 150});
        QStringList shown = row.labels;
        QVector<double> widths;
        QVector<Span> spans;
        for (int i = 0; i < n; ++i) {
            widths << meter.width(shown[i], sizes[s]);
            spans << spanAround(row.xs[i], widths[i]);
        }
        if (!standApart(spans, row.left, row.right)) {
            if (s + 1 < sizes.size()) continue;
            shown = fittedAtLeastSize(meter, row, sizes[s], widths);
        }
        for (int i = 0; i < n; ++i)
            if (!shown[i].isEmpty())
                layout.texts << placed(TextKind::CategoryLabel, shown[i], row.xs[i] - widths[i] / 2, 150, sizes[s],
                                       widths[i], h);
        return;
    }
}

// The pie's legend rows from legendTop(n) down, one text line of the graph's size and 5 units
// apart: moved left towards the disc when a row is too wide, then drawn smaller, and at the
// least size each too wide row's label cut short, its value or percentage kept whole.
void placeLegend(Meter& meter, GraphLayout& layout, const Graph& graph, double size) {
    const bool drawable = pieDrawable(graph.points);
    const double total = pieTotal(graph.points);
    const bool percent = graph.percent == 1 && drawable;
    const double right = PictureWidth - Margin;
    const QVector<double> sizes = sizesFrom(size);
    for (qsizetype s = 0; s < sizes.size(); ++s) {
        QStringList rows;
        double widest = 0;
        for (const Point& point : graph.points) {
            rows << legendText(point, total, percent);
            widest = std::max(widest, meter.width(rows.last(), sizes[s]));
        }
        const double left = std::min(LegendLeft, right - widest);
        if (left < FarthestLegendLeft) {
            if (s + 1 < sizes.size()) continue;
            for (qsizetype i = 0; i < rows.size(); ++i) {
                const Point& point = graph.points[i];
                const QString value = rows[i].mid(trimSpaces(point.label).size());
                const double room = right - FarthestLegendLeft - meter.width(value, sizes[s]);
                rows[i] = meter.elided(trimSpaces(point.label), sizes[s], room) + value;
                if (meter.width(rows[i], sizes[s]) > right - FarthestLegendLeft)
                    rows[i] = meter.elided(rows[i], sizes[s], right - FarthestLegendLeft);
            }
        }
        layout.legendLeft = std::max(left, FarthestLegendLeft);
        // The rows keep the spacing of the graph's size, which the 40-unit boxes are made
        // for; a smaller text stands in the middle of its row.
        const double rowHeight = meter.height(size);
        const double h = meter.height(sizes[s]);
        double y = legendTop(static_cast<int>(graph.points.size()));
        for (const QString& row : rows) {
            layout.texts << placed(TextKind::Legend, row, layout.legendLeft, y - (rowHeight - h) / 2, sizes[s],
                                   meter.width(row, sizes[s]), h);
            layout.legendBoxBottoms << y - rowHeight;
            y = y - rowHeight - 5;
        }
        return;
    }
}

void printPlaced(plat::Canvas& target, const PlacedText& text) {
    target.FontSize = text.size;
    printAt(target, text.left, text.top, text.text);
}

void printAll(plat::Canvas& target, const GraphLayout& layout, TextKind kind) {
    for (const PlacedText& text : layout.texts)
        if (text.kind == kind) printPlaced(target, text);
}

void drawScale(plat::Canvas& target, const GraphLayout& layout, bool grid) {
    printAll(target, layout, TextKind::ScaleLabel);
    const qsizetype d = layout.scaleLabels.size() - 1;
    double y = 175;
    for (qsizetype k = 0; k <= d; ++k) {
        target.Line(layout.plotLeft, y, layout.plotLeft - 15, y);
        if (grid) target.Line(layout.plotLeft, y, PlotRight, y);
        y += 500.0 / static_cast<double>(d);
    }
}

void drawData(plat::Canvas& target, const Graph& graph, double plotLeft, double min, double max) {
    const QVector<Point>& points = graph.points;
    const int w = columnWidth(static_cast<int>(points.size()));
    if (graph.type == LineGraph) {
        const QColor colour = paletteColor(points[0].colorIndex);
        const double y0 = valueToY(points[0].value, min, max);
        target.PSet(pointX(0, w, plotLeft), y0, colour);
        target.CurrentX = pointX(0, w, plotLeft);
        target.CurrentY = y0;
        for (int i = 1; i < points.size(); ++i)
            target.LineTo(pointX(i, w, plotLeft), valueToY(points[i].value, min, max), colour);
        return;
    }
    const double halfBar = w / 2.0 * (PlotRight - plotLeft) / (PlotRight - PlainPlotLeft);
    for (int i = 0; i < points.size(); ++i) {
        const double x = pointX(i, w, plotLeft);
        target.Line(x - halfBar, 175, x + halfBar, valueToY(points[i].value, min, max),
                    paletteColor(points[i].colorIndex), plat::LineKind::FilledBox);
    }
}

void drawFrame(plat::Canvas& target, double plotLeft) {
    target.DrawWidth = 2;
    target.Line(PlotRight, 675, PlotRight, 175);
    target.LineTo(plotLeft, 175);
    target.LineTo(plotLeft, 675);
    target.LineTo(PlotRight, 675);
    target.DrawWidth = 1;
}

void drawPie(plat::Canvas& target, const Graph& graph, const GraphLayout& layout) {
    const QVector<Point>& points = graph.points;
    int row = 0;
    for (const PlacedText& text : layout.texts) {
        if (text.kind != TextKind::Legend) continue;
        printPlaced(target, text);
        const double below = layout.legendBoxBottoms[row];
        target.FillStyle = plat::FillSolid;
        target.FillColor = paletteColor(points[row++].colorIndex);
        target.Line(layout.legendLeft - 50, below, layout.legendLeft - 10, below + 40, Qt::black, plat::LineKind::Box);
        target.FillStyle = plat::FillTransparent;
    }
    if (!pieDrawable(points)) return;

    target.FillStyle = plat::FillSolid;
    target.FillColor = Qt::black;
    target.DrawWidth = 2;
    target.Circle(350, 400, 250, Qt::black);
    target.DrawWidth = 1;
    const QVector<Slice> slices = pieSlices(points);
    for (int i = 0; i < slices.size(); ++i) {
        if (slices[i].span < NarrowestSlice) continue;
        target.FillColor = paletteColor(points[i].colorIndex);
        if (slices[i].span >= Turn - NarrowestSlice)
            target.Circle(350, 400, 250, Qt::black);
        else
            target.Arc(350, 400, 250, Qt::black, -std::max(slices[i].start, FirstStart),
                       -(slices[i].start + slices[i].span));
    }
    target.FillStyle = plat::FillTransparent;
}

}  // namespace

QColor paletteColor(int index) { return Palette[std::clamp(index, 0, PaletteSize - 1)]; }

std::optional<float> toSingle(double value) {
    if (!std::isfinite(value) || std::fabs(value) > FLT_MAX) return std::nullopt;
    return static_cast<float>(value);
}

float singleValue(const QString& text) { return toSingle(plat::Val(text)).value_or(0.0f); }

QString plainForm(float value) { return plat::plainNumber(value); }

QString boxText(float value) { return plat::boxNumberText(value, NumberLength); }

float boxValue(float value) { return singleValue(boxText(value)); }

std::optional<float> boxNumber(const QString& text) {
    const std::optional<float> single = toSingle(plat::Val(text));
    if (!single) return std::nullopt;
    return boxValue(*single);
}

bool numberBoxKey(int keyAscii, const QString& before, const QString& after, bool onePoint) {
    constexpr int Backspace = 8;
    const auto isExponent = [](QChar c) { return c == QLatin1Char('E') || c == QLatin1Char('e'); };
    const auto isSign = [](QChar c) { return c == QLatin1Char('+') || c == QLatin1Char('-'); };
    const QString text = before + after;
    if (keyAscii == Backspace || (keyAscii >= '0' && keyAscii <= '9') || keyAscii == '-') return true;
    const bool exponentBefore = std::any_of(before.begin(), before.end(), isExponent);
    if (keyAscii == '.') return !exponentBefore && !(onePoint && text.contains(QLatin1Char('.')));
    if (keyAscii == 'E' || keyAscii == 'e')
        return std::none_of(text.begin(), text.end(), isExponent) && !after.contains(QLatin1Char('.'));
    const bool signFollows = !after.isEmpty() && isSign(after.front());
    if (keyAscii == '+') return !before.isEmpty() && isExponent(before.back()) && !signFollows;
    return false;
}

int divisionsOf(const QString& text) {
    const double value = plat::Val(text);
    if (std::isnan(value) || value < 1) return 1;
    if (value > 100) return 100;
    return std::clamp(plat::RoundHalfEven(value), 1, 100);
}

int columnWidth(int n) { return plat::RoundHalfEven(1600.0 / (3 * n + 1)); }

float pointX(int i, int w) {
    const float width = static_cast<float>(w);
    return 200.0f + width + 1.5f * width * static_cast<float>(i);
}

double pointX(int i, int w, double plotLeft) {
    if (plotLeft == PlainPlotLeft) return pointX(i, w);
    return plotLeft + (w + 1.5 * w * i) * (PlotRight - plotLeft) / (PlotRight - PlainPlotLeft);
}

double valueToY(float value, double min, double max) { return 175 + (value - min) * 500 / (max - min); }

namespace {

// The most decimals a typed number can have: a point and the rest of its box in digits.
constexpr int TypedDecimals = NumberLength - 1;
// Labels of a step with no end to its decimals keep this many digits, as a Single shows.
constexpr int LabelDigits = 7;

// The decimals a plain number form shows: two for .25, none for 300 or 5E+07, nine for
// 1.5E-08.
int decimalsShown(const QString& plain) {
    const qsizetype e = plain.indexOf(QLatin1Char('E'));
    const QString digits = e < 0 ? plain : plain.left(e);
    const int exponent = e < 0 ? 0 : plain.mid(e + 1).toInt();
    const qsizetype point = digits.indexOf(QLatin1Char('.'));
    const int fraction = point < 0 ? 0 : static_cast<int>(digits.size() - point - 1);
    return std::max(0, fraction - exponent);
}

// The fewest decimals, up to most, that write the step from low to high in d divisions: two
// for .01, three for .015; none for a third. The step is worked out in Doubles, off by a few
// parts in 10^16 of the ends; a step this noise would hide the last decimal of has none.
std::optional<int> stepDecimals(double low, double high, int d, int most) {
    const double step = (high - low) / d;
    const double noise = ((std::fabs(low) + std::fabs(high)) / d + std::fabs(step)) * 1e-15;
    double scale = 1;
    for (int n = 0; n <= most; ++n, scale *= 10) {
        if (noise * scale > 0.01) break;
        const double scaled = step * scale;
        if (std::fabs(scaled - std::round(scaled)) <= std::max(noise * scale, 1e-15)) return n;
    }
    return std::nullopt;
}

// A decimal number: its value and its significant digits (those from the first to the last
// that is not 0).
struct Decimal {
    double value = 0;
    int digits = 0;
};

// From a decimal text such as "-6999999.3" or "3.333333e+07".
Decimal decimalOf(const QString& text) {
    QString digits = text.section(QLatin1Char('e'), 0, 0);
    digits.remove(QLatin1Char('-')).remove(QLatin1Char('.'));
    while (digits.startsWith(QLatin1Char('0'))) digits.remove(0, 1);
    while (digits.endsWith(QLatin1Char('0'))) digits.chop(1);
    return {text.toDouble(), static_cast<int>(digits.size())};
}

// The value rounded to these significant digits, or to these decimals but never to more
// digits than a Double holds (1E+30 is not 1000000000000000019884624838656), worked out on
// its decimal digits.
constexpr int DoubleDigits = 15;
Decimal roundedToDigits(double value, int digits) { return decimalOf(QString::number(value, 'e', digits - 1)); }
Decimal roundedTo(double value, int decimals) {
    const Decimal rounded = decimalOf(QString::number(value, 'f', decimals));
    return rounded.digits > DoubleDigits ? roundedToDigits(rounded.value, DoubleDigits) : rounded;
}

// A Single's end of the scale as the boxes write it: its shortest exact text.
QString endText(float value) { return plat::exactNumberText(value, 64).value_or(plainForm(value)); }

}  // namespace

QStringList scaleLabels(float min, float max, int d) {
    // The ends as they are written, and the step between them worked out from those decimal
    // values, not from the Singles: .09 / 9 is .01 exactly.
    const QString minText = endText(min);
    const QString maxText = endText(max);
    const double low = plat::Val(minText);
    const double high = plat::Val(maxText);
    const int ends = std::max(decimalsShown(minText), decimalsShown(maxText));
    const int most = std::max(ends, TypedDecimals);
    const std::optional<int> step = stepDecimals(low, high, d, most);
    QVector<Decimal> values;
    // One notation for the whole scale: positional up to seven digits before the point, or
    // further for a label whose digits reach further (6999999.3, 123456790), never for one
    // rounded to seven digits (3.333333E+07, not 33333330).
    int notation = LabelDigits;
    for (int k = 0; k <= d; ++k) {
        const double value = (low * (d - k) + high * k) / d;
        if (step || k == 0 || k == d) {
            values << roundedTo(value, std::max(ends, step.value_or(ends)));
            notation = std::max(notation, values.last().digits + 1);
        } else {
            values << roundedToDigits(value, LabelDigits);
        }
    }
    QStringList labels;
    for (const Decimal& value : values) labels << plat::plainNumber(value.value, notation);
    return labels;
}

int labelStride(double labelHeight, int d) {
    const double division = 500.0 / d;
    int least = 1;
    while (least < d && least * division < labelHeight) ++least;
    for (int stride = least; stride <= 2 * least && stride <= d; ++stride)
        if (d % stride == 0) return stride;
    return least;
}

GraphLayout layoutGraph(plat::Canvas& target, const Graph& graph, double fontSize) {
    target.FontName = QStringLiteral("Arial");
    target.FontBold = false;
    Meter meter(target);
    GraphLayout layout;
    if (graph.type == PieChart) {
        placeTitle(meter, layout, TextKind::Title, graph.title, fontSize, [](double) { return 750.0; });
        placeLegend(meter, layout, graph, fontSize);
        target.FontSize = fontSize;
        return layout;
    }
    const float min = singleValue(graph.minText);
    const float max = singleValue(graph.maxText);
    const int d = divisionsOf(graph.divText);
    // After a range error, or with a maximum not above the minimum (from a file), there is no
    // scale.
    if (checkRange(graph).error == RangeError::None && max > min) layout.scaleLabels = scaleLabels(min, max, d);
    placeScaleAndColumn(meter, layout, verticalColumn(meter, graph.yTitle, fontSize), fontSize, d);
    placeTitle(meter, layout, TextKind::Title, graph.title, fontSize, [](double) { return 750.0; });
    placeTitle(meter, layout, TextKind::HorizontalTitle, graph.xTitle, fontSize, [](double h) { return 125 - h; });
    placeCategories(meter, layout, graph.points, fontSize);
    target.FontSize = fontSize;
    return layout;
}

RangeCheck checkRange(const Graph& graph) {
    RangeCheck check;
    if (graph.type == PieChart || graph.points.isEmpty()) return check;
    check.dataMin = check.dataMax = graph.points[0].value;
    for (const Point& point : graph.points) {
        check.dataMin = std::min(check.dataMin, point.value);
        check.dataMax = std::max(check.dataMax, point.value);
    }
    if (singleValue(graph.minText) > check.dataMin)
        check.error = RangeError::Minimum;
    else if (singleValue(graph.maxText) < check.dataMax)
        check.error = RangeError::Maximum;
    return check;
}

QString rangeMessage(const RangeCheck& check) {
    if (check.error == RangeError::Minimum)
        return QStringLiteral("Minimum Data Value =") + plat::Str(check.dataMin) +
               QStringLiteral("\rAdjust Minimum on Scale");
    if (check.error == RangeError::Maximum)
        return QStringLiteral("Maximum Data Value =") + plat::Str(check.dataMax) +
               QStringLiteral("\rAdjust Maximum on Scale");
    return {};
}

const QString& rangeTitle() {
    static const QString title = QStringLiteral("Data Range Error");
    return title;
}

int legendTop(int n) {
    if (n <= 5) return 515;
    if (n <= 7) return 560;
    if (n <= 9) return 605;
    return 650;
}

namespace {

// A value as the pie reads it: through its plain form.
float pieValue(const Point& point) { return singleValue(plainForm(point.value)); }

// A value's share of the total, as a Single.
float shareOf(const Point& point, double total) { return static_cast<float>(pieValue(point) / total); }

}  // namespace

double pieTotal(const QVector<Point>& points) {
    double total = 0;
    for (const Point& point : points) total += pieValue(point);
    return total;
}

bool pieDrawable(const QVector<Point>& points) {
    const bool negative = std::any_of(points.begin(), points.end(), [](const Point& p) { return p.value < 0; });
    return !negative && pieTotal(points) > 0;
}

QString legendText(const Point& point, double total, bool percent) {
    QString text = trimSpaces(point.label) + QStringLiteral(" (");
    if (!percent) return text + plainForm(point.value) + QLatin1Char(')');
    const float share = shareOf(point, total);
    return text + plat::Format(share * 100.0f, QStringLiteral("0.0")) + QStringLiteral("%)");
}

QVector<Slice> pieSlices(const QVector<Point>& points) {
    const double total = pieTotal(points);
    QVector<Slice> slices;
    double start = FirstStart;
    for (const Point& point : points) {
        const float share = shareOf(point, total);
        const double span = share * Turn;
        slices.append({start, span});
        double end = start + span;
        if (end > Turn) end -= Turn;
        start = end;
    }
    return slices;
}

Drawn drawGraph(plat::Canvas& target, const Graph& graph, double fontSize,
                const std::function<void(const QString& text)>& onRangeError) {
    target.Scale(0, PictureHeight, PictureWidth, 0);
    target.ForeColor = Qt::black;
    target.DrawWidth = 1;
    target.FillStyle = plat::FillTransparent;
    const GraphLayout layout = layoutGraph(target, graph, fontSize);

    printAll(target, layout, TextKind::Title);
    if (graph.type == PieChart) {
        if (!graph.points.isEmpty()) drawPie(target, graph, layout);
        target.FontSize = fontSize;
        return {};
    }
    printAll(target, layout, TextKind::HorizontalTitle);
    printAll(target, layout, TextKind::CategoryLabel);
    const int w = columnWidth(static_cast<int>(graph.points.size()));
    for (int i = 0; i < graph.points.size(); ++i) {
        const double x = pointX(i, w, layout.plotLeft);
        target.Line(x, 175, x, 160);
    }
    printAll(target, layout, TextKind::VerticalTitle);

    const RangeCheck check = checkRange(graph);
    if (check.error != RangeError::None) {
        if (onRangeError) onRangeError(rangeMessage(check));
    } else if (!layout.scaleLabels.isEmpty()) {
        drawScale(target, layout, graph.grid == 1);
        if (!graph.points.isEmpty())
            drawData(target, graph, layout.plotLeft, plat::Val(graph.minText), plat::Val(graph.maxText));
    }
    drawFrame(target, layout.plotLeft);
    target.FontSize = fontSize;
    return {check.dataMin, check.dataMax};
}

}  // namespace graphs
