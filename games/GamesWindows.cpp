// The windows of the card and logic games, as the menu opens them by name.

#include "Form.h"
#include "frmThief.h"

void Register_Games_Windows() {
    Q_INIT_RESOURCE(thief);
    plat::Forms::registerWindow(QStringLiteral("frmThief"),
                                [] { return static_cast<plat::Form*>(&plat::Forms::get<frmThief>()); });
}
