#pragma once
// Making a control in its window's look. A window gives each kind of control it makes a Look
// of its own (the frames' blue with yellow captions, the number boxes' centred bold digits in
// a border) and makes each control with it, in one line:
//
//     const plat::Look BlueFrame{.fore = plat::QBColor(14), .back = plat::QBColor(1)};
//     fraMenu = plat::newControl<plat::Frame>(this, BlueFrame, 2760, 960, 4995, 2595, caption);
//
// What a look leaves unset, the control keeps as it comes.

#include "ControlBase.h"

#include <QColor>
#include <QSize>
#include <QString>
#include <optional>

namespace plat {

class CommandButton;
class Image;
class Label;

struct Look {
    std::optional<QColor> fore{};
    std::optional<QColor> back{};
    // A font by name, with its size and weight; without a name the control keeps its own
    // font, made bold where bold is set.
    QString font{};
    double points = 0;
    bool bold = false;
    // Labels: the text's alignment (AlignLeft and the others), the back showing through
    // (BackStyle 0), a single line around, one line of text.
    std::optional<int> alignment{};
    bool transparent = false;
    bool border = false;
    bool singleLine = false;
    // The control stays hidden until its window shows it.
    bool hidden = false;
};

// A control hidden until its window shows it, in the look it comes in.
inline const Look Hidden{.hidden = true};

// Gives a control the look; each overload does what its kind of control has.
void applyLook(Control& control, const Look& look);
void applyLook(Label& label, const Look& look);

// Creates a control of kind T in its container, placed in twips, in the look given, with its
// caption if given.
template <class T>
T* newControl(QWidget* parent, const Look& look, double left, double top, double width, double height,
              const QString& caption = QString()) {
    T* control = newControl<T>(parent, left, top, width, height, caption);
    applyLook(*control, look);
    return control;
}

// An image stretched over its place, showing a picture from the program's resources. The
// picture is read at twice the place's pixels, so it stays sharp on a screen that scales up.
Image* newStretchedPicture(QWidget* parent, double left, double top, double width, double height,
                           const QString& name);

// A button in the look given showing a picture from the program's resources, read at the
// pixels given, and its caption if given.
CommandButton* newPictureButton(QWidget* parent, const Look& look, double left, double top, double width, double height,
                                const QString& picture, QSize pixels, const QString& caption = QString());

}  // namespace plat
