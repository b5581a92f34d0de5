#pragma once
// The one drawing interface shared by picture boxes, windows and the printer.
//
// Coordinates are in the canvas's scale: twips by default (1440 to the inch, 15 to a logical
// pixel on screen), or a user scale set with Scale(), whose y axis may point upward; text is
// always drawn upright. Colours are QColor; DrawWidth is in pixels (printer: in 1/96 inch).
//
// A screen canvas (SurfaceCanvas) has two layers: with AutoRedraw on, drawing goes to the
// persistent layer, which survives covering; with it off, drawing goes to a second layer that
// the next Cls clears, and that the window loses where it is exposed (Surface.h). Drawing the
// same thing twice leaves it as it was: soft edges do not darken.

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QVector>
#include <functional>
#include <memory>

class QPainter;
class QPaintDevice;
class QWidget;

namespace plat {

enum class LineKind { Line, Box, FilledBox };

// FillStyle values as the windows use them: 0 solid, 1 transparent (the default).
constexpr int FillSolid = 0;
constexpr int FillTransparent = 1;
// Hatches of a shape's fill (2 to 7), in FillColor over the shape's back.
constexpr int FillHorizontalLine = 2;
constexpr int FillVerticalLine = 3;
constexpr int FillUpwardDiagonal = 4;
constexpr int FillDownwardDiagonal = 5;
constexpr int FillCross = 6;
constexpr int FillDiagonalCross = 7;

class Canvas {
public:
    virtual ~Canvas();

    // --- state the windows set ---
    QColor ForeColor = Qt::black;
    QColor FillColor = Qt::black;
    int FillStyle = FillTransparent;
    int DrawWidth = 1;
    double CurrentX = 0;
    double CurrentY = 0;

    QString FontName = QStringLiteral("Arial");
    double FontSize = 8.25;
    bool FontBold = false;
    bool FontItalic = false;
    bool FontUnderline = false;

    virtual QColor backColor() const = 0;
    virtual void setBackColor(const QColor& color) = 0;

    // --- scale ---
    // Maps (x1, y1) to the top-left and (x2, y2) to the bottom-right of the drawing area.
    void Scale(double x1, double y1, double x2, double y2);
    // Back to twips with the origin at the top-left.
    void ScaleTwips();
    double ScaleLeft() const { return scaleLeft_; }
    double ScaleTop() const { return scaleTop_; }
    double ScaleWidth() const { return scaleWidth_; }
    double ScaleHeight() const { return scaleHeight_; }

    // --- drawing ---
    virtual void Cls();
    void Line(double x1, double y1, double x2, double y2, LineKind kind = LineKind::Line);
    void Line(double x1, double y1, double x2, double y2, const QColor& color,
              LineKind kind = LineKind::Line);
    // Line from CurrentX/CurrentY ("continue from the current point").
    void LineTo(double x2, double y2);
    void LineTo(double x2, double y2, const QColor& color);
    // Circle, ellipse (aspect = height / width), arc or pie sector. Angles in radians,
    // counter-clockwise from 3 o'clock; a negative angle draws the radius to it (a pie edge).
    void Circle(double x, double y, double radius);
    void Circle(double x, double y, double radius, const QColor& color, double aspect = 1.0);
    void Arc(double x, double y, double radius, const QColor& color, double start, double end,
             double aspect = 1.0);
    void PSet(double x, double y);
    void PSet(double x, double y, const QColor& color);
    // Filled polygon through corners in the canvas's scale, outlined in ForeColor and filled
    // by FillColor/FillStyle.
    void Polygon(const QVector<QPointF>& corners);
    // Text at CurrentX/CurrentY. With newLine, CurrentX returns to the left edge and CurrentY
    // moves down one line; otherwise CurrentX moves to the end of the text.
    void Print(const QString& text, bool newLine = true);
    double TextWidth(const QString& text);
    double TextHeight(const QString& text);
    void PaintPicture(const QImage& picture, double x, double y, double width, double height);

    // The font as set by FontName, FontSize and the style flags.
    QFont font() const;

protected:
    Canvas();
    // Size of the drawing area in device pixels and device pixels per inch.
    virtual QSizeF deviceSize() const = 0;
    virtual double dotsPerInch() const = 0;
    // The painter to draw with now (opened on the right layer), and the hook called after
    // each drawing so the owner can repaint. reach: the device pixels the drawing can touch
    // (its shape with its pen, its soft edges and its letters' overhangs); nothing is drawn
    // outside it.
    virtual QPainter& painter(const QRect& reach) = 0;
    virtual void drawn() {}
    // Asked before each drawing: false skips the drawing (an area of no size, a printer that
    // is not there). The current point still moves as the drawing would have moved it.
    virtual bool readyToDraw() { return true; }
    // Called when the drawing area changes size, to keep a twips scale in step.
    void deviceResized();

private:
    QPointF toDevice(double x, double y) const;
    double toDeviceX(double dx) const;
    double toDeviceY(double dy) const;
    double pixelsPerUnitX() const;
    double pixelsPerUnitY() const;
    void applyPen(QPainter& p, const QColor& color) const;
    void applyFill(QPainter& p) const;
    QRectF ellipseBox(double x, double y, double radius, double aspect) const;
    QPainter& beginDrawing(const QRect& reach);
    QRect strokeReach(const QRectF& shape) const;
    QRect textReach(const QStringList& lines, const QVector<QPointF>& starts);
    double penPixels() const;
    QPointF penOffset() const;
    QFontMetricsF metrics();
    double lineHeightUnits();
    void drawText(QPainter& p, const QPointF& start, const QString& line);

    QImage measuringDevice_;

    bool userScale_ = false;
    double scaleLeft_ = 0;
    double scaleTop_ = 0;
    double scaleWidth_ = 0;
    double scaleHeight_ = 0;
};

// A canvas on screen: the backing layers of a picture box or a window.
class SurfaceCanvas : public Canvas {
public:
    // requestRepaint is called after drawing so the owner widget updates.
    explicit SurfaceCanvas(std::function<void()> requestRepaint);
    ~SurfaceCanvas() override;

    bool AutoRedraw = false;

    QColor backColor() const override { return back_; }
    // A new back colour erases every drawing, the persistent ones too.
    void setBackColor(const QColor& color) override;
    // With AutoRedraw on, clears both layers; with it off, only the second layer, so what was
    // drawn for keeps stays.
    void Cls() override;

    // The owner calls these from its resize and paint events.
    void resize(const QSize& pixels);
    void paintLayers(QPainter& target) const;
    // The background, the picture and the persistent layer; and the other layer alone.
    void paintKept(QPainter& target) const;
    void paintTransient(QPainter& target) const;
    // The picture shown as the background (a picture box's Picture): at its own size from the
    // top-left corner, or stretched over the whole area.
    void setPicture(const QImage& picture, bool stretch = false);
    // Clears the non-persistent layer (exposure), everywhere or in part (pixels).
    void clearTransient();
    void clearTransient(const QRect& part);
    // What is shown: background, picture, both layers, as one image (for tests).
    QImage snapshot() const;
    // For tests: every drawing is laid onto its layer over the whole area, unclipped, as a
    // reference for the merge of each drawing's own reach (the pixels must come out the same).
    static void setMergeWholeArea(bool on);
    // Image of the persistent layer (the picture box's Image property), the size of the area.
    const QImage& persistentLayer() const;

protected:
    QSizeF deviceSize() const override;
    double dotsPerInch() const override { return 96.0; }
    QPainter& painter(const QRect& reach) override;
    void drawn() override;
    bool readyToDraw() override;

private:
    struct Layers;
    std::unique_ptr<Layers> layers_;
    QColor back_ = QColor(255, 255, 255);
    std::function<void()> requestRepaint_;
};

}  // namespace plat
