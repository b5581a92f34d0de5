// The windows of the card and logic games, as the menu opens them by name.

#include "Form.h"

void Register_Games_Windows() {}
