#pragma once
// Helpers for the card windows' tests: opening a window as the menu does, clicking a point
// of a window given in twips, and reading what a card place shows.

#include "Controls.h"
#include "Form.h"
#include "Harness.h"

#include <QColor>
#include <QPoint>
#include <QString>

template <class Window>
Window& openCardWindow() {
    auto& window = plat::Forms::get<Window>();
    window.Show();
    Harness::settle();
    return window;
}

// A click of the child at a point of the window's inner area, in twips.
inline void clickTwips(plat::Form& window, double x, double y) {
    Harness::clickAt(&window, QPoint(plat::toPixels(x), plat::toPixels(y)));
}

// What a card place shows: "" when empty, "back" face down, or its rank text face up.
inline QString shownCard(const plat::Shape* shape, const plat::Label* label) {
    if (!shape->Visible()) return {};
    return label->Visible() ? label->Caption() : QStringLiteral("back");
}
