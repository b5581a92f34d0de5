// Lumbrel Learning: starts by loading the activity menu; from then on the window system's
// event loop runs.

#include "App.h"
#include "Form.h"
#include "frmMenu.h"

#include <QApplication>

#ifdef LUMBREL_HAS_MATH
void Register_Math_Windows();
#endif
#ifdef LUMBREL_HAS_GAMES
void Register_Games_Windows();
#endif

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    plat::App::prepare(app);
#ifdef LUMBREL_HAS_MATH
    Register_Math_Windows();
#endif
#ifdef LUMBREL_HAS_GAMES
    Register_Games_Windows();
#endif

    auto& menu = plat::Forms::get<frmMenu>();
    if (plat::App::ended()) return 1;
    plat::App::setHomeWindow(&menu);
    menu.Show();
    return app.exec();
}
