#pragma once
// Graphs & Charts without its window: the graph as the builder holds it, the numbers of its
// drawing (columns, points, scale labels, legend rows, pie slices, the range check) and the
// drawing itself on any canvas, the picture box or the printed page.
//
// The drawing's scale runs from x = 0 at the left to 1100 at the right and from y = 0 at the
// bottom to 850 at the top; the plot lies between x = 200 (further right where wide scale
// labels need the room) and 1000, y = 175 and 675.

#include <QColor>
#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>
#include <optional>

namespace plat {
class Canvas;
}

namespace graphs {

constexpr int LineGraph = 0;
constexpr int BarChart = 1;
constexpr int PieChart = 2;
constexpr int MaxPoints = 12;
constexpr int PaletteSize = 12;
// The longest number a scale or value box holds: a typed number has at most one character
// fewer of decimals.
constexpr int NumberLength = 10;
// The divisions box holds a whole number of 1 to 100 divisions, or what a child may type
// on the way to one ("-5", "12.5"), which Scale OK makes whole.
constexpr int DivisionsLength = 4;

// The twelve graph colours, by palette index (0 to 11).
QColor paletteColor(int index);

struct Point {
    QString label;
    float value = 0;
    int colorIndex = 0;  // palette index
};

// One graph, as the builder's boxes and fields hold it: the scale as the texts typed.
struct Graph {
    int type = LineGraph;
    QString title;
    QString xTitle;
    QString yTitle;
    QString minText = QStringLiteral("0");
    QString maxText = QStringLiteral("10");
    QString divText = QStringLiteral("10");
    int grid = 0;     // 1: grid lines across the plot
    int percent = 0;  // 1: the pie legend in percentages
    QVector<Point> points;
};

// A typed number as a Single: none when it is not finite or lies beyond the Single range.
std::optional<float> toSingle(double value);
// The number value of a text as a Single; a value that is no Single reads as 0.
float singleValue(const QString& text);
// The plain number form of a value: ".5", "-3", "2.25", "5E+07".
QString plainForm(float value);
// What a number box shows for a stored value: the shortest text, at most NumberLength
// characters, that reads back to the same Single, in plain decimals wherever they fit (".05",
// ".0000001", "123456790") and in exponent form only where they do not ("1E+10", "1.5E-20"),
// in the characters numberBoxKey takes. A value no such text reads back to (only a file can
// give one, as 1.2345679E-20) shows as the nearest that fits.
QString boxText(float value);
// The value as a number box holds it: the value itself, or the nearest a box can show.
float boxValue(float value);
// The number a scale or value box's text keeps: the typed number as its nearest Single, as the
// box shows that (3402823E32, the most ten characters write within a Single, keeps the
// 3.4028E+38 the box shows of it); none for a number beyond the largest Single
// (3.4028235E+38), which no graph holds, so that the box refuses it rather than keep 0.
std::optional<float> boxNumber(const QString& text);
// Whether a scale or value box takes a character typed at the caret, `before` and `after`
// being its text on either side (a selection the key replaces left out): Backspace, digits and
// minus signs anywhere; a point, but none after an exponent's E, and in a value box
// (onePoint) only where the text holds none; E or e once, with no point after it; a plus sign
// right after the E, before any sign. So a box takes again every character of what it shows.
bool numberBoxKey(int keyAscii, const QString& before, const QString& after, bool onePoint);

// The number of divisions a divisions text gives: rounded half to even, kept within 1 to 100.
int divisionsOf(const QString& text);

// Column width for n points: 1600 / (3n + 1), rounded half to even.
int columnWidth(int n);
// Where point i is centred: 200 + w + 1.5 w i, in single precision.
float pointX(int i, int w);
// The same with the value axis moved right to plotLeft: the columns share the narrower plot
// in the same proportions.
double pointX(int i, int w, double plotLeft);
// Where a value stands on the scale from min (y = 175) to max (y = 675).
double valueToY(float value, double min, double max);
// The scale's labels from min upward in d divisions of (max - min) / d: each the division's
// own decimal value worked out from the ends as written (the shortest text of each Single),
// never through a Single. A step with an end to its decimals writes them all (0 to .09 in nine
// reads .01 to .09, 0 to 9999999 in ten 999999.9 to 8999999.1); one with none, such as a third,
// is rounded to seven digits (33.33333, 66.66667).
QStringList scaleLabels(float min, float max, int d);
// A label is written at every stride-th division, from the minimum, so that labels this high
// (in the scale's units) never overlap: 1 where each fits its division. Where a stride of at
// most twice the least one divides d, that one is taken, so the maximum keeps its label.
int labelStride(double labelHeight, int d);

// Every text of a drawn graph has its place, inside the picture and clear of every other
// text. The value axis moves right (at most to x = 400) to make room for wide scale labels
// beside the vertical title; a text that has no room is drawn smaller, down to three quarters
// of the graph's size, and only then cut short with an ellipsis (a pie legend keeps its value
// or percentage whole). Every point keeps its label: the labels share one size, the largest
// at which each stands whole and clear of its neighbours; at the least size a label too wide
// for its own column is cut short to it, or to as much room as its neighbours leave it, shared
// evenly with a neighbour also cut short.
enum class TextKind { Title, HorizontalTitle, VerticalTitle, ScaleLabel, CategoryLabel, Legend };
struct PlacedText {
    TextKind kind = TextKind::Title;
    QString text;
    double left = 0;
    double top = 0;  // its top edge; y grows upward
    double size = 0;  // points
    double width = 0;
    double height = 0;
    double bottom() const { return top - height; }
    double right() const { return left + width; }
};
struct GraphLayout {
    double plotLeft = 200;
    QStringList scaleLabels;  // a label for every division (empty when no scale is drawn)
    int scaleStride = 1;
    double legendLeft = 750;  // where the pie legend's texts start
    // Where each legend row's colour box stands (its lower edge): a row's place is that of its
    // text at the graph's size, so a text drawn smaller stays beside its own box.
    QVector<double> legendBoxBottoms;
    QVector<PlacedText> texts;  // the vertical title a letter to a text, from its top
};
GraphLayout layoutGraph(plat::Canvas& target, const Graph& graph, double fontSize);

// Which range message a line graph or bar chart of these points raises.
enum class RangeError { None, Minimum, Maximum };
struct RangeCheck {
    RangeError error = RangeError::None;
    float dataMin = 0;
    float dataMax = 0;
};
RangeCheck checkRange(const Graph& graph);
// The message's text and title.
QString rangeMessage(const RangeCheck& check);
const QString& rangeTitle();

// The pie: the legend's first row, the total of the values (each through its plain form,
// added as Doubles, so that twelve of the largest Singles still have a total and each its
// share), whether a disc can be drawn (a total above 0 and no negative value), the legend
// texts and the slices' start angles and spans in radians.
int legendTop(int n);
double pieTotal(const QVector<Point>& points);
bool pieDrawable(const QVector<Point>& points);
QString legendText(const Point& point, double total, bool percent);
struct Slice {
    double start = 0;
    double span = 0;
};
QVector<Slice> pieSlices(const QVector<Point>& points);

// What a drawing found: the smallest and largest value of a line graph or bar chart.
struct Drawn {
    float dataMin = 0;
    float dataMax = 0;
};
// Draws the graph on the canvas at the given font size. A value outside the scale calls
// onRangeError with the message (after the titles and labels are drawn); the scale and the
// data are then left out and the frame drawn.
Drawn drawGraph(plat::Canvas& target, const Graph& graph, double fontSize,
                const std::function<void(const QString& text)>& onRangeError);

}  // namespace graphs
