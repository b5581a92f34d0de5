#include "Canvas.h"

#include "RuntimeError.h"

#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

namespace plat {
namespace {

constexpr double TwipsPerInch = 1440.0;
constexpr double InchesPerMeter = 39.37007874015748;
// DrawWidth counts pixels of a 96 dpi screen; on a finer device a line keeps its width.
constexpr double DrawWidthDpi = 96.0;
constexpr double FullTurn = 2 * std::numbers::pi;
// Arc ends closer than this are taken as the same point: the whole ellipse is drawn.
constexpr double SameAngle = 1e-6;

QStringList textLines(const QString& text) {
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    return text.split(lineBreak);
}

double degrees(double radians) { return radians * 180.0 / std::numbers::pi; }

int dotsPerMeter(double dpi) { return qRound(dpi * InchesPerMeter); }

QImage transparentImage(const QSize& size, double dpi) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.setDotsPerMeterX(dotsPerMeter(dpi));
    image.setDotsPerMeterY(dotsPerMeter(dpi));
    image.fill(Qt::transparent);
    return image;
}

}  // namespace

Canvas::Canvas() = default;
Canvas::~Canvas() = default;

// --- scale ---

void Canvas::Scale(double x1, double y1, double x2, double y2) {
    if (x1 == x2 || y1 == y2) throw RuntimeError(err::InvalidData, QStringLiteral("Invalid property value"));
    userScale_ = true;
    scaleLeft_ = x1;
    scaleTop_ = y1;
    scaleWidth_ = x2 - x1;
    scaleHeight_ = y2 - y1;
}

void Canvas::ScaleTwips() {
    userScale_ = false;
    scaleLeft_ = 0;
    scaleTop_ = 0;
    deviceResized();
}

void Canvas::deviceResized() {
    if (userScale_) return;
    const QSizeF size = deviceSize();
    const double twipsPerPixel = TwipsPerInch / dotsPerInch();
    scaleWidth_ = size.width() * twipsPerPixel;
    scaleHeight_ = size.height() * twipsPerPixel;
}

double Canvas::pixelsPerUnitX() const {
    if (!userScale_) return dotsPerInch() / TwipsPerInch;
    return deviceSize().width() / scaleWidth_;
}

double Canvas::pixelsPerUnitY() const {
    if (!userScale_) return dotsPerInch() / TwipsPerInch;
    return deviceSize().height() / scaleHeight_;
}

QPointF Canvas::toDevice(double x, double y) const {
    return {(x - scaleLeft_) * pixelsPerUnitX(), (y - scaleTop_) * pixelsPerUnitY()};
}

double Canvas::toDeviceX(double dx) const { return dx * pixelsPerUnitX(); }
double Canvas::toDeviceY(double dy) const { return dy * pixelsPerUnitY(); }

// --- pens, fills, painter ---

double Canvas::penPixels() const { return std::max(1, DrawWidth) * dotsPerInch() / DrawWidthDpi; }

// A line of odd width runs through pixel centres so that it covers whole pixels rather than
// smearing over two rows; the same shift keeps fills flush with their outlines.
QPointF Canvas::penOffset() const {
    const double shift = qRound(penPixels()) % 2 == 1 ? 0.5 : 0.0;
    return {shift, shift};
}

void Canvas::applyPen(QPainter& p, const QColor& color) const {
    p.setPen(QPen(color, penPixels(), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

void Canvas::applyFill(QPainter& p) const {
    if (FillStyle == FillSolid)
        p.setBrush(FillColor);
    else
        p.setBrush(Qt::NoBrush);
}

// Asked only once readyToDraw said yes: the drawing's place is worked out on the device as it
// is for this drawing (a printer's document starts at its first drawing).
QPainter& Canvas::beginDrawing(const QRect& reach) {
    QPainter& p = painter(reach);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    return p;
}

// The pixels a stroked or filled shape can touch: its pen's width on every side (twice, for a
// mitred corner, which Qt lets reach two widths from its point), and two more for soft edges.
QRect Canvas::strokeReach(const QRectF& shape) const {
    const double margin = 2 * penPixels() + 2;
    return shape.adjusted(-margin, -margin, margin, margin).toAlignedRect();
}

// --- drawing ---

void Canvas::Cls() {
    if (readyToDraw()) {
        const QRectF page(QPointF(0, 0), deviceSize());
        beginDrawing(page.toAlignedRect()).fillRect(page, backColor());
        drawn();
    }
    CurrentX = scaleLeft_;
    CurrentY = scaleTop_;
}

void Canvas::Line(double x1, double y1, double x2, double y2, LineKind kind) {
    Line(x1, y1, x2, y2, ForeColor, kind);
}

void Canvas::Line(double x1, double y1, double x2, double y2, const QColor& color, LineKind kind) {
    if (readyToDraw()) {
        const QPointF from = toDevice(x1, y1) + penOffset();
        const QPointF to = toDevice(x2, y2) + penOffset();
        QPainter& p = beginDrawing(strokeReach(QRectF(from, to).normalized()));
        applyPen(p, color);
        if (kind == LineKind::Line) {
            p.drawLine(from, to);
        } else {
            QPen pen = p.pen();
            pen.setJoinStyle(Qt::MiterJoin);
            p.setPen(pen);
            // A box is filled by FillStyle/FillColor; a filled box takes the line's colour.
            if (kind == LineKind::FilledBox)
                p.setBrush(color);
            else
                applyFill(p);
            p.drawRect(QRectF(from, to).normalized());
        }
        drawn();
    }
    CurrentX = x2;
    CurrentY = y2;
}

void Canvas::LineTo(double x2, double y2) { LineTo(x2, y2, ForeColor); }

void Canvas::LineTo(double x2, double y2, const QColor& color) {
    Line(CurrentX, CurrentY, x2, y2, color, LineKind::Line);
}

// The bounding box on the device of the ellipse centred on (x, y). The radius is measured
// along the x axis and is the longer half-axis: horizontal when aspect <= 1, vertical when
// aspect > 1. Aspect 1 is round on the device whatever the scale.
QRectF Canvas::ellipseBox(double x, double y, double radius, double aspect) const {
    const double r = std::fabs(toDeviceX(radius));
    const double a = std::fabs(aspect);
    const double rx = a <= 1.0 ? r : r / a;
    const double ry = a <= 1.0 ? r * a : r;
    const QPointF centre = toDevice(x, y) + penOffset();
    return {centre.x() - rx, centre.y() - ry, 2 * rx, 2 * ry};
}

void Canvas::Circle(double x, double y, double radius) { Circle(x, y, radius, ForeColor); }

void Canvas::Circle(double x, double y, double radius, const QColor& color, double aspect) {
    if (readyToDraw()) {
        const QRectF box = ellipseBox(x, y, radius, aspect);
        QPainter& p = beginDrawing(strokeReach(box));
        applyPen(p, color);
        applyFill(p);
        p.drawEllipse(box);
        drawn();
    }
    CurrentX = x;
    CurrentY = y;
}

void Canvas::Arc(double x, double y, double radius, const QColor& color, double start, double end,
                 double aspect) {
    if (readyToDraw()) {
        const bool startEdge = start < 0;
        const bool endEdge = end < 0;
        const double from = std::fabs(start);
        double sweep = std::fmod(std::fabs(end) - from, FullTurn);
        if (sweep < 0) sweep += FullTurn;
        if (sweep < SameAngle || FullTurn - sweep < SameAngle) sweep = FullTurn;

        const QRectF box = ellipseBox(x, y, radius, aspect);
        QPainterPath path;
        if (startEdge)
            path.moveTo(box.center());
        else
            path.arcMoveTo(box, degrees(from));
        path.arcTo(box, degrees(from), degrees(sweep));
        if (endEdge) path.lineTo(box.center());

        // Only a pie sector (both edges drawn) is a closed figure that takes the fill.
        if (startEdge && endEdge) path.closeSubpath();
        QPainter& p = beginDrawing(strokeReach(path.controlPointRect()));
        applyPen(p, color);
        if (startEdge && endEdge)
            applyFill(p);
        else
            p.setBrush(Qt::NoBrush);
        p.drawPath(path);
        drawn();
    }
    CurrentX = x;
    CurrentY = y;
}

void Canvas::PSet(double x, double y) { PSet(x, y, ForeColor); }

void Canvas::PSet(double x, double y, const QColor& color) {
    if (readyToDraw()) {
        const double size = penPixels();
        const QPointF centre = toDevice(x, y) + penOffset();
        const QRectF dot(centre.x() - size / 2, centre.y() - size / 2, size, size);
        QPainter& p = beginDrawing(strokeReach(dot));
        p.setPen(Qt::NoPen);
        p.setBrush(color);
        if (qRound(size) < 3)
            p.drawRect(dot);
        else
            p.drawEllipse(dot);
        drawn();
    }
    CurrentX = x;
    CurrentY = y;
}

void Canvas::Polygon(const QVector<QPointF>& corners) {
    if (corners.isEmpty()) return;
    if (readyToDraw()) {
        QPolygonF shape;
        for (const QPointF& corner : corners) shape << toDevice(corner.x(), corner.y()) + penOffset();
        QPainter& p = beginDrawing(strokeReach(shape.boundingRect()));
        applyPen(p, ForeColor);
        QPen pen = p.pen();
        pen.setJoinStyle(Qt::MiterJoin);
        p.setPen(pen);
        applyFill(p);
        p.drawPolygon(shape);
        drawn();
    }
}

// --- text ---

QFont Canvas::font() const {
    QFont f(FontName);
    if (FontSize > 0) f.setPointSizeF(FontSize);
    f.setBold(FontBold);
    f.setItalic(FontItalic);
    f.setUnderline(FontUnderline);
    return f;
}

// Metrics of the font at the device's resolution, whether or not anything is being drawn.
QFontMetricsF Canvas::metrics() {
    const int dpm = dotsPerMeter(dotsPerInch());
    if (measuringDevice_.isNull() || measuringDevice_.dotsPerMeterY() != dpm)
        measuringDevice_ = transparentImage(QSize(1, 1), dotsPerInch());
    return QFontMetricsF(font(), &measuringDevice_);
}

double Canvas::lineHeightUnits() {
    const double perUnit = std::fabs(pixelsPerUnitY());
    return perUnit > 0 ? metrics().lineSpacing() / perUnit : 0.0;
}

double Canvas::TextWidth(const QString& text) {
    const double perUnit = std::fabs(pixelsPerUnitX());
    if (perUnit <= 0) return 0.0;
    const QFontMetricsF fm = metrics();
    double widest = 0;
    for (const QString& line : textLines(text)) widest = std::max(widest, fm.horizontalAdvance(line));
    return widest / perUnit;
}

double Canvas::TextHeight(const QString& text) { return textLines(text).size() * lineHeightUnits(); }

// One line of text with its top-left corner at start (in the scale), always upright.
void Canvas::drawText(QPainter& p, const QPointF& start, const QString& line) {
    const QPointF topLeft = toDevice(start.x(), start.y());
    const QFontMetricsF fm(p.font(), p.device());
    p.drawText(QPointF(topLeft.x(), topLeft.y() + fm.ascent()), line);
}

// The pixels lines of text can touch: each line's own box and its letters' ink, which can
// stand out of the box (an italic's lean, a letter's overhang), and two more for soft edges.
QRect Canvas::textReach(const QStringList& lines, const QVector<QPointF>& starts) {
    const QFontMetricsF fm = metrics();
    const double margin = 2;
    QRectF reach;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QPointF topLeft = toDevice(starts[i].x(), starts[i].y());
        const QRectF box(topLeft, QSizeF(fm.horizontalAdvance(lines[i]), fm.height()));
        reach |= box | fm.boundingRect(lines[i]).translated(topLeft.x(), topLeft.y() + fm.ascent());
    }
    return reach.adjusted(-margin, -margin, margin, margin).toAlignedRect();
}

void Canvas::Print(const QString& text, bool newLine) {
    const bool ready = readyToDraw();
    // "Down the page" and "to the right" in the scale's own directions.
    const double down = scaleHeight_ < 0 ? -lineHeightUnits() : lineHeightUnits();
    const double rightward = scaleWidth_ < 0 ? -1.0 : 1.0;
    const QStringList lines = textLines(text);
    QVector<QPointF> starts;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        starts << QPointF(CurrentX, CurrentY);
        if (newLine || i + 1 < lines.size()) {
            CurrentX = scaleLeft_;
            CurrentY += down;
        } else {
            CurrentX += rightward * TextWidth(lines[i]);
        }
    }
    if (!ready) return;
    QPainter& p = beginDrawing(textReach(lines, starts));
    p.setFont(font());
    p.setPen(ForeColor);
    for (qsizetype i = 0; i < lines.size(); ++i) drawText(p, starts[i], lines[i]);
    drawn();
}

void Canvas::PaintPicture(const QImage& picture, double x, double y, double width, double height) {
    if (picture.isNull()) return;
    if (readyToDraw()) {
        const QRectF place = QRectF(toDevice(x, y), toDevice(x + width, y + height)).normalized();
        // A smoothed picture's edge pixels may blend a pixel past its place.
        QPainter& p = beginDrawing(place.adjusted(-1, -1, 1, 1).toAlignedRect());
        p.drawImage(place, picture);
        drawn();
    }
}

// --- the screen canvas ---

namespace {
constexpr double ScreenDpi = 96.0;
bool mergeWholeArea = false;
}  // namespace

void SurfaceCanvas::setMergeWholeArea(bool on) { mergeWholeArea = on; }

struct SurfaceCanvas::Layers {
    QSize size{0, 0};     // the area shown, in pixels
    QImage persistent;    // drawing made with AutoRedraw on; at least as large as the area
    QImage transient;     // drawing made with it off
    QImage picture;
    bool stretchPicture = false;
    // Each drawing is made here first, then the pixels it can touch are laid onto its layer
    // (see mergeOnto); the scratch is empty again afterwards.
    QImage scratch;
    QRect reach;
    QImage* target = nullptr;
    QPainter painter;
    mutable QImage persistentView;
};

SurfaceCanvas::SurfaceCanvas(std::function<void()> requestRepaint)
    : layers_(std::make_unique<Layers>()), requestRepaint_(std::move(requestRepaint)) {
    deviceResized();
}

SurfaceCanvas::~SurfaceCanvas() = default;

QSizeF SurfaceCanvas::deviceSize() const { return QSizeF(layers_->size); }

void SurfaceCanvas::setBackColor(const QColor& color) {
    if (color == back_) return;
    back_ = color;
    layers_->persistent.fill(Qt::transparent);
    layers_->transient.fill(Qt::transparent);
    drawn();
}

void SurfaceCanvas::Cls() {
    if (AutoRedraw) layers_->persistent.fill(Qt::transparent);
    layers_->transient.fill(Qt::transparent);
    CurrentX = ScaleLeft();
    CurrentY = ScaleTop();
    drawn();
}

namespace {
// The layer grown to hold size, its drawing kept at the top-left; a smaller area keeps the
// layer as it is, so drawings outside come back when the area grows again.
void growLayer(QImage& layer, const QSize& size) {
    if (!layer.isNull() && layer.width() >= size.width() && layer.height() >= size.height()) return;
    QImage grown = transparentImage(size.expandedTo(layer.size()), ScreenDpi);
    if (!layer.isNull()) {
        QPainter p(&grown);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawImage(0, 0, layer);
    }
    layer = grown;
}
}  // namespace

void SurfaceCanvas::resize(const QSize& pixels) {
    if (layers_->painter.isActive()) layers_->painter.end();
    layers_->target = nullptr;
    layers_->size = pixels.expandedTo(QSize(0, 0));
    // A layer is made at the first drawing on it (most windows never draw on both).
    if (!layers_->size.isEmpty()) {
        if (!layers_->persistent.isNull()) growLayer(layers_->persistent, layers_->size);
        if (!layers_->transient.isNull()) growLayer(layers_->transient, layers_->size);
    }
    deviceResized();
}

void SurfaceCanvas::paintLayers(QPainter& target) const {
    paintKept(target);
    paintTransient(target);
}

void SurfaceCanvas::paintKept(QPainter& target) const {
    const QRect area(QPoint(0, 0), layers_->size);
    target.fillRect(area, back_);
    if (!layers_->picture.isNull()) {
        if (layers_->stretchPicture)
            target.drawImage(area, layers_->picture);
        else
            target.drawImage(QPoint(0, 0), layers_->picture);
    }
    if (area.isEmpty() || layers_->persistent.isNull()) return;
    target.drawImage(QPoint(0, 0), layers_->persistent, area);
}

void SurfaceCanvas::paintTransient(QPainter& target) const {
    const QRect area(QPoint(0, 0), layers_->size);
    if (!area.isEmpty() && !layers_->transient.isNull()) target.drawImage(QPoint(0, 0), layers_->transient, area);
}

void SurfaceCanvas::setPicture(const QImage& picture, bool stretch) {
    layers_->picture = picture;
    layers_->stretchPicture = stretch;
    if (requestRepaint_) requestRepaint_();
}

void SurfaceCanvas::clearTransient() { layers_->transient.fill(Qt::transparent); }

void SurfaceCanvas::clearTransient(const QRect& part) {
    QImage& layer = layers_->transient;
    const QRect cleared = part.intersected(layer.rect());
    if (cleared.isEmpty()) return;
    QPainter p(&layer);
    p.setCompositionMode(QPainter::CompositionMode_Clear);
    p.fillRect(cleared, Qt::transparent);
}

QImage SurfaceCanvas::snapshot() const {
    if (layers_->size.isEmpty()) return {};
    QImage shown(layers_->size, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&shown);
    paintLayers(p);
    return shown;
}

const QImage& SurfaceCanvas::persistentLayer() const {
    const QImage& layer = layers_->persistent;
    if (layer.isNull()) {
        layers_->persistentView = transparentImage(layers_->size, ScreenDpi);
        return layers_->persistentView;
    }
    if (layer.size() == layers_->size) return layer;
    layers_->persistentView = layer.copy(QRect(QPoint(0, 0), layers_->size));
    return layers_->persistentView;
}

bool SurfaceCanvas::readyToDraw() { return !layers_->size.isEmpty(); }

QPainter& SurfaceCanvas::painter(const QRect& reach) {
    Layers& l = *layers_;
    QPainter& p = l.painter;
    if (p.isActive()) p.end();
    l.target = AutoRedraw ? &l.persistent : &l.transient;
    growLayer(*l.target, l.size);
    if (l.scratch.size() != l.target->size()) l.scratch = transparentImage(l.target->size(), ScreenDpi);
    p.begin(&l.scratch);
    if (mergeWholeArea) {
        l.reach = l.scratch.rect();
    } else {
        // Clipped to what is merged, so nothing is ever left behind on the scratch.
        l.reach = reach.intersected(l.scratch.rect());
        p.setClipRect(l.reach);
    }
    return p;
}

namespace {
// Whether two premultiplied pixels hold the same colour (at whatever strength), allowing for
// the rounding of premultiplication.
bool sameColour(QRgb a, QRgb b) {
    const int aa = qAlpha(a);
    const int ba = qAlpha(b);
    const int slack = aa + ba;
    return std::abs(qRed(a) * ba - qRed(b) * aa) <= slack && std::abs(qGreen(a) * ba - qGreen(b) * aa) <= slack &&
           std::abs(qBlue(a) * ba - qBlue(b) * aa) <= slack;
}

// Lays a fresh drawing onto a layer and empties the scratch image, in the part the drawing
// could reach. Where the drawing falls on the same colour already there (the same shape drawn
// again), the stronger of the two stays, so drawing a thing twice does not darken its soft
// edges; elsewhere it goes over the layer.
void mergeOnto(QImage& scratch, QImage& layer, const QRect& part) {
    const int left = part.left();
    const int right = part.right();
    for (int y = part.top(); y <= part.bottom(); ++y) {
        auto* from = reinterpret_cast<QRgb*>(scratch.scanLine(y));
        auto* to = reinterpret_cast<QRgb*>(layer.scanLine(y));
        for (int x = left; x <= right; ++x) {
            const QRgb s = from[x];
            if (s == 0) continue;
            from[x] = 0;
            const QRgb d = to[x];
            const int sa = qAlpha(s);
            if (sa == 255 || qAlpha(d) == 0) {
                to[x] = s;
                continue;
            }
            if (sameColour(s, d)) {
                if (sa > qAlpha(d)) to[x] = s;
                continue;
            }
            const int keep = 255 - sa;
            to[x] = qRgba(qRed(s) + (qRed(d) * keep + 127) / 255, qGreen(s) + (qGreen(d) * keep + 127) / 255,
                          qBlue(s) + (qBlue(d) * keep + 127) / 255, sa + (qAlpha(d) * keep + 127) / 255);
        }
    }
}
}  // namespace

void SurfaceCanvas::drawn() {
    Layers& l = *layers_;
    if (l.painter.isActive()) l.painter.end();
    if (l.target) mergeOnto(l.scratch, *l.target, l.reach);
    l.target = nullptr;
    l.reach = QRect();
    if (requestRepaint_) requestRepaint_();
}

}  // namespace plat
