#pragma once
// The look of the controls: the system's style, drawing controls of the same colours from
// one set of pictures.
//
// The style keeps a picture of each button face, frame and box it has drawn, keyed by size,
// state and the palette object that coloured it. Every control that sets a colour of its own
// (every button does, so that it never takes its frame's colours) has a palette object of its
// own, so fifteen alike buttons would each get their faces drawn and kept. Here the palette
// of what is drawn is swapped for a shared one of the same colours first, so alike controls
// share their pictures: windows paint sooner and the kept pictures stay few.

#include <QProxyStyle>

namespace plat {

class SharedPaletteStyle : public QProxyStyle {
public:
    SharedPaletteStyle();

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget = nullptr) const override;

    // The shared palette with the colours of this one (for tests).
    static QPalette shared(const QPalette& palette);
};

}  // namespace plat
