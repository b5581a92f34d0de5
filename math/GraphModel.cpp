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

// The vertical title, one character a line, centred on x = 100 and y = 425.
void printVertical(plat::Canvas& target, const QString& title) {
    target.CurrentY = 425 + target.TextHeight(QStringLiteral("A")) * title.size() / 2;
    for (const QChar ch : title) {
        target.CurrentX = 100 - target.TextWidth(ch) / 2;
        target.Print(ch);
    }
}

void drawScale(plat::Canvas& target, float min, float max, int d, bool grid) {
    double y = 175;
    for (const QString& label : scaleLabels(min, max, d)) {
        printAt(target, 175 - target.TextWidth(label), y + target.TextHeight(label) / 2, label);
        target.Line(200, y, 185, y);
        if (grid) target.Line(200, y, 1000, y);
        y += 500.0 / d;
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

constexpr int MostScaleDecimals = 6;

// The fewest decimals that write a Single as it is held: none for 3, one for 0.1 and 2.5, two
// for 0.25; nothing for a value that six decimals cannot write (a third).
std::optional<int> decimalsOf(float value) {
    double scale = 1;
    for (int n = 0; n <= MostScaleDecimals; ++n, scale *= 10)
        if (static_cast<float>(std::round(static_cast<double>(value) * scale) / scale) == value) return n;
    return std::nullopt;
}

}  // namespace

QStringList scaleLabels(float min, float max, int d) {
    const float step = (max - min) / static_cast<float>(d);
    const std::optional<int> minDecimals = decimalsOf(min);
    const std::optional<int> stepDecimals = decimalsOf(step);
    // Each label is taken to the decimals of the minimum and the step, so the rounding noise
    // of a step such as 0.1 (which no Single holds exactly) never shows: .9, not .9000001.
    const double scale = minDecimals && stepDecimals ? std::pow(10.0, std::max(*minDecimals, *stepDecimals)) : 0;
    QStringList labels;
    for (int k = 0; k <= d; ++k) {
        double v = static_cast<double>(min) + k * static_cast<double>(step);
        if (scale > 0) v = std::round(v * scale) / scale;
        labels << plainForm(static_cast<float>(v));
    }
    return labels;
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
    printVertical(target, graph.yTitle);

    const RangeCheck check = checkRange(graph);
    if (check.error != RangeError::None) {
        if (onRangeError) onRangeError(rangeMessage(check));
    } else {
        const float min = singleValue(graph.minText);
        const float max = singleValue(graph.maxText);
        // A scale whose maximum is not above its minimum (from a file) has no scale and no data.
        if (max > min) {
            drawScale(target, min, max, divisionsOf(graph.divText), graph.grid == 1);
            if (!graph.points.isEmpty()) drawData(target, graph, plat::Val(graph.minText), plat::Val(graph.maxText));
        }
    }
    drawFrame(target);
    return {check.dataMin, check.dataMax};
}

}  // namespace graphs
