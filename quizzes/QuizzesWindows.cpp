// The windows of this activity family, as the menu opens them by name.

#include "Form.h"

void Register_Quizzes_Windows() {
}
