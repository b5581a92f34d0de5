// Lumbrel Learning: starts by loading the activity menu; from then on the window system's
// event loop runs.

#include "App.h"
#include "Form.h"
#include "frmMenu.h"

#include <QApplication>

// Each activity family registers its windows by name, for the menu to open them.
void Register_Math_Windows();
void Register_Words_Windows();
void Register_Quizzes_Windows();
void Register_Business_Windows();
void Register_Games_Windows();

static void Register_Activity_Windows() {
    Register_Math_Windows();
    Register_Words_Windows();
    Register_Quizzes_Windows();
    Register_Business_Windows();
    Register_Games_Windows();
}

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    plat::App::prepare(app);
    Register_Activity_Windows();

    auto& menu = plat::Forms::get<frmMenu>();
    if (plat::App::ended()) return 1;
    plat::App::setHomeWindow(&menu);
    menu.Show();
    return app.exec();
}
