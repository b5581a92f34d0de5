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

// Prints a text with its top-left corner at (x, y).
void printAt(plat::Canvas& target, double x, double y, const QString& text) {
    target.CurrentX = x;
    target.CurrentY = y;
    target.Print(text);
}

// Where the scale's labels end on the right, and the room kept between them and the title.
constexpr double LabelRight = 175;
constexpr double TitleClearance = 10;

// The vertical title, one character a line, centred on x = centre and y = 425.
void printVertical(plat::Canvas& target, const QString& title, double centre) {
    target.CurrentY = 425 + target.TextHeight(QStringLiteral("A")) * title.size() / 2;
    for (const QChar ch : title) {
        target.CurrentX = centre - target.TextWidth(ch) / 2;
        target.Print(ch);
    }
}

double widestLetter(plat::Canvas& target, const QString& text) {
    double widest = 0;
    for (const QChar ch : text) widest = std::max(widest, target.TextWidth(ch));
    return widest;
}

void drawScale(plat::Canvas& target, const ScaleLayout& scale, bool grid) {
    const qsizetype d = scale.labels.size() - 1;
    double y = 175;
    for (qsizetype k = 0; k <= d; ++k) {
        const QString& label = scale.labels[k];
        if (k % scale.stride == 0)
            printAt(target, LabelRight - target.TextWidth(label), y + target.TextHeight(label) / 2, label);
        target.Line(200, y, 185, y);
        if (grid) target.Line(200, y, 1000, y);
        y += 500.0 / static_cast<double>(d);
    }
}

void drawData(plat::Canvas& target, const Graph& graph, double min, double max) {
    const QVector<Point>& points = graph.points;
    const int w = columnWidth(static_cast<int>(points.size()));
    if (graph.type == LineGraph) {
        const QColor colour = paletteColor(points[0].colorIndex);
        const double y0 = valueToY(points[0].value, min, max);
        target.PSet(pointX(0, w), y0, colour);
        target.CurrentX = pointX(0, w);
        target.CurrentY = y0;
        for (int i = 1; i < points.size(); ++i) target.LineTo(pointX(i, w), valueToY(points[i].value, min, max), colour);
        return;
    }
    for (int i = 0; i < points.size(); ++i) {
        const double x = pointX(i, w);
        target.Line(x - w / 2.0, 175, x + w / 2.0, valueToY(points[i].value, min, max),
                    paletteColor(points[i].colorIndex), plat::LineKind::FilledBox);
    }
}

void drawFrame(plat::Canvas& target) {
    target.DrawWidth = 2;
    target.Line(1000, 675, 1000, 175);
    target.LineTo(200, 175);
    target.LineTo(200, 675);
    target.LineTo(1000, 675);
    target.DrawWidth = 1;
}

void drawPie(plat::Canvas& target, const Graph& graph) {
    const QVector<Point>& points = graph.points;
    const bool drawable = pieDrawable(points);
    const float total = pieTotal(points);
    double y = legendTop(static_cast<int>(points.size()));
    for (const Point& point : points) {
        printAt(target, 750, y, legendText(point, total, graph.percent == 1 && drawable));
        const double below = target.CurrentY;
        target.FillStyle = plat::FillSolid;
        target.FillColor = paletteColor(point.colorIndex);
        target.Line(700, below, 740, below + 40, Qt::black, plat::LineKind::Box);
        target.FillStyle = plat::FillTransparent;
        y = below - 5;
    }
    if (!drawable) return;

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

double valueToY(float value, double min, double max) { return 175 + (value - min) * 500 / (max - min); }

namespace {

// The most decimals a typed number can have: a point and the rest of its box in digits.
constexpr int TypedDecimals = NumberLength - 1;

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

// The fewest decimals, up to most, that write a value (as far as a Double holds it): two for
// .01, three for .015; none for a third.
std::optional<int> decimalsOf(double value, int most) {
    double scale = 1;
    for (int n = 0; n <= most; ++n, scale *= 10) {
        const double scaled = value * scale;
        if (std::fabs(scaled - std::round(scaled)) <= 1e-9 * std::max(1.0, std::fabs(scaled))) return n;
    }
    return std::nullopt;
}

double roundedTo(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    const double rounded = std::round(value * scale) / scale;
    return rounded == 0 ? 0 : rounded;  // never "-0"
}

}  // namespace

QStringList scaleLabels(float min, float max, int d) {
    // The ends as they are written (a Single's own decimals), and the step between them worked
    // out from those decimal values, not from the Singles: .09 / 9 is .01 exactly.
    const QString minText = plainForm(min);
    const QString maxText = plainForm(max);
    const double low = plat::Val(minText);
    const double high = plat::Val(maxText);
    const int ends = std::max(decimalsShown(minText), decimalsShown(maxText));
    const int most = std::max(ends, TypedDecimals);
    const int decimals = std::max(ends, decimalsOf((high - low) / d, most).value_or(most));
    QStringList labels;
    for (int k = 0; k <= d; ++k) {
        const double value = (low * (d - k) + high * k) / d;
        labels << plainForm(static_cast<float>(roundedTo(value, decimals)));
    }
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

double verticalTitleCentre(double widestLabel, double widestLetter) {
    const double clear = LabelRight - widestLabel - TitleClearance - widestLetter / 2;
    return std::max(widestLetter / 2, std::min(100.0, clear));
}

ScaleLayout layoutScale(plat::Canvas& target, const Graph& graph) {
    ScaleLayout scale;
    const float min = singleValue(graph.minText);
    const float max = singleValue(graph.maxText);
    // A scale whose maximum is not above its minimum (from a file) has no scale and no data.
    if (checkRange(graph).error != RangeError::None || !(max > min)) return scale;
    const int d = divisionsOf(graph.divText);
    scale.labels = scaleLabels(min, max, d);
    scale.stride = labelStride(target.TextHeight(scale.labels[0]), d);
    double widest = 0;
    for (int k = 0; k <= d; k += scale.stride) widest = std::max(widest, target.TextWidth(scale.labels[k]));
    scale.titleCentre = verticalTitleCentre(widest, widestLetter(target, graph.yTitle));
    return scale;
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

float pieTotal(const QVector<Point>& points) {
    float total = 0;
    for (const Point& point : points) total = total + singleValue(plainForm(point.value));
    return total;
}

bool pieDrawable(const QVector<Point>& points) {
    const bool negative = std::any_of(points.begin(), points.end(), [](const Point& p) { return p.value < 0; });
    return !negative && pieTotal(points) > 0;
}

QString legendText(const Point& point, float total, bool percent) {
    QString text = trimSpaces(point.label) + QStringLiteral(" (");
    if (!percent) return text + plainForm(point.value) + QLatin1Char(')');
    const float share = singleValue(plainForm(point.value)) / total;
    return text + plat::Format(share * 100.0f, QStringLiteral("0.0")) + QStringLiteral("%)");
}

QVector<Slice> pieSlices(const QVector<Point>& points) {
    const float total = pieTotal(points);
    QVector<Slice> slices;
    double start = FirstStart;
    for (const Point& point : points) {
        const float share = singleValue(plainForm(point.value)) / total;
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
    target.Scale(0, 850, 1100, 0);
    target.FontName = QStringLiteral("Arial");
    target.FontSize = fontSize;
    target.FontBold = false;
    target.ForeColor = Qt::black;
    target.DrawWidth = 1;
    target.FillStyle = plat::FillTransparent;

    printAt(target, 600 - target.TextWidth(graph.title) / 2, 750, graph.title);
    if (graph.type == PieChart) {
        if (!graph.points.isEmpty()) drawPie(target, graph);
        return {};
    }
    printAt(target, 600 - target.TextWidth(graph.xTitle) / 2, 125 - target.TextHeight(graph.xTitle), graph.xTitle);

    const int w = columnWidth(static_cast<int>(graph.points.size()));
    for (int i = 0; i < graph.points.size(); ++i) {
        const QString label = trimSpaces(graph.points[i].label);
        const float x = pointX(i, w);
        printAt(target, x - target.TextWidth(label) / 2, 150, label);
        target.Line(x, 175, x, 160);
    }
    const ScaleLayout scale = layoutScale(target, graph);
    printVertical(target, graph.yTitle, scale.titleCentre);

    const RangeCheck check = checkRange(graph);
    if (check.error != RangeError::None) {
        if (onRangeError) onRangeError(rangeMessage(check));
    } else if (!scale.labels.isEmpty()) {
        drawScale(target, scale, graph.grid == 1);
        if (!graph.points.isEmpty()) drawData(target, graph, plat::Val(graph.minText), plat::Val(graph.maxText));
    }
    drawFrame(target);
    return {check.dataMin, check.dataMax};
}

}  // namespace graphs
