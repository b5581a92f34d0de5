#include "ControlLook.h"

#include "CommandButton.h"
#include "Label.h"
#include "Picture.h"
#include "PictureBox.h"

namespace plat {

namespace {
void applyFont(Control& control, const Look& look) {
    if (!look.font.isEmpty())
        control.setFont(look.font, look.points, look.bold);
    else if (look.bold)
        control.setFontBold(true);
}

void applyColours(Control& control, const Look& look) {
    if (look.fore) control.setForeColor(*look.fore);
    if (look.back) control.setBackColor(*look.back);
}
}  // namespace

void applyLook(Control& control, const Look& look) {
    applyFont(control, look);
    applyColours(control, look);
    if (look.hidden) control.setVisible(false);
}

void applyLook(Label& label, const Look& look) {
    if (look.transparent) label.setBackStyle(0);
    if (look.border) label.setBorderStyle(1);
    if (look.alignment) label.setAlignment(*look.alignment);
    if (look.singleLine) label.setWordWrap(false);
    applyLook(static_cast<Control&>(label), look);
}

Image* newStretchedPicture(QWidget* parent, double left, double top, double width, double height,
                           const QString& name) {
    auto* image = newControl<Image>(parent, left, top, width, height);
    image->Stretch = true;
    image->setPicture(LoadResourcePicture(name, QSize(toPixels(width) * 2, toPixels(height) * 2)));
    return image;
}

CommandButton* newPictureButton(QWidget* parent, const Look& look, double left, double top, double width, double height,
                                const QString& picture, QSize pixels, const QString& caption) {
    auto* button = newControl<CommandButton>(parent, look, left, top, width, height, caption);
    button->setPicture(LoadResourcePicture(picture, pixels));
    return button;
}

}  // namespace plat
