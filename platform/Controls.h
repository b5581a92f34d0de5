#pragma once
// The controls the windows are built from. Each is a Qt widget placed in twips inside its
// container (a window, a frame or a picture box), with the event handlers its windows use as
// std::function members: Click, Change, KeyPress (with a character code the handler may
// change or set to 0), KeyDown, GotFocus, LostFocus, MouseDown/MouseUp/MouseMove.
//
// Handlers run inside the error boundary (plat::raise). Setting a value from code raises the
// same handler a child's action would (an option button's Click, a text box's Change), and
// only when the value really changes.
//
// Each family of controls has its own header; this one gathers them, so a window includes
// only Controls.h.

#include "ComboBox.h"
#include "CommandButton.h"
#include "ControlBase.h"
#include "ControlLook.h"
#include "FileDialog.h"
#include "FileListBox.h"
#include "Frame.h"
#include "Label.h"
#include "ListBox.h"
#include "OptionCheck.h"
#include "Panel3D.h"
#include "PictureBox.h"
#include "ScrollBar.h"
#include "ShapeLine.h"
#include "SpinButton.h"
#include "TextBox.h"
