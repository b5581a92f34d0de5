#pragma once
// A business window opened as the menu opens it, with everything pending delivered.

#include "Form.h"
#include "Harness.h"

template <class Window>
Window& open() {
    auto& window = plat::Forms::get<Window>();
    window.Show();
    Harness::settle();
    return window;
}
