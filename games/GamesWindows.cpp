// The windows of the card and logic games, as the menu opens them by name.

#include "Form.h"
#include "frmBlack.h"
#include "frmConc.h"
#include "frmThief.h"
#include "frmWar.h"

void Register_Games_Windows() {
    Q_INIT_RESOURCE(games);
    Q_INIT_RESOURCE(thief);
    plat::Forms::registerWindow(QStringLiteral("frmWar"), [] { return static_cast<plat::Form*>(&plat::Forms::get<frmWar>()); });
    plat::Forms::registerWindow(QStringLiteral("frmConc"),
                                [] { return static_cast<plat::Form*>(&plat::Forms::get<frmConc>()); });
    plat::Forms::registerWindow(QStringLiteral("frmBlack"),
                                [] { return static_cast<plat::Form*>(&plat::Forms::get<frmBlack>()); });
    plat::Forms::registerWindow(QStringLiteral("frmThief"),
                                [] { return static_cast<plat::Form*>(&plat::Forms::get<frmThief>()); });
}
