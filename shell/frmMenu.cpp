#include "frmMenu.h"

#include "App.h"
#include "Help.h"
#include "MsgBox.h"
#include "Paths.h"
#include "Picture.h"
#include "Routines.h"
#include "RuntimeError.h"
#include "Settings.h"

namespace {

struct Choice {
    const char* caption;
    int column;
    int row;
    const char* window;
};

// Index order of the menu buttons: caption, place (column, row) and the window each opens.
constexpr Choice choices[15] = {
    {"World Geography", 3, 5, "frmWGeo"}, {"Balloon Man", 1, 1, "frmBall"},
    {"Space Race", 1, 2, "frmSRace"},     {"Higher Math", 1, 3, "frmHMath"},
    {"Math Race", 1, 4, "frmMRace"},      {"Lemonade Stand", 2, 1, "frmLemon"},
    {"Candy Drive", 2, 2, "frmCandy"},    {"Vidi Zavez!", 2, 3, "frmThief"},
    {"Graphs && Charts", 2, 4, "frmGraphs"}, {"Calendar", 2, 5, "frmCal"},
    {"US Geography", 3, 3, "frmGeo"},     {"US Presidents", 3, 4, "frmPres"},
    {"Keyboarding", 3, 1, "frmType"},     {"Zando Cards", 3, 2, nullptr},
    {"Pizza Place", 1, 5, "frmPizza"}};

constexpr int CardChoice = 13;
const char* const cardWindows[4] = {nullptr, "frmWar", "frmConc", "frmBlack"};

const plat::Drawing MenuPicture{QStringLiteral(":/pictures/menu.svg"), QSize(180, 200)};
const plat::Drawing HelpPicture{QStringLiteral(":/pictures/help.svg"), QSize(24, 20)};
const plat::Drawing ExitPicture{QStringLiteral(":/pictures/exit.svg"), QSize(34, 33)};

const plat::Look ChoiceButton{.font = QStringLiteral("Comic Sans MS"), .points = 12};

QImage picture(const plat::Drawing& drawing) { return plat::LoadPicture(drawing.path, drawing.targetPixels); }

}  // namespace

frmMenu::frmMenu() {
    Q_INIT_RESOURCE(shell);
    setCaption(QStringLiteral("Lumbrel Learning, Version 5.0"));
    setClientSize(9660, 3960);
    setBackColor(plat::RGB(255, 192, 128));
    HelpContextID = 0;

    Image1 = plat::newControl<plat::Image>(this, 120, 120, 2700, 3000);
    Image1->Stretch = true;

    cmdHelp = plat::newControl<plat::Button3D>(this, 720, 3240, 615, 615, QStringLiteral("&Help"));
    cmdHelp->Click = [this] { cmdHelp_Click(); };

    cmdExit = plat::newControl<plat::Button3D>(this, 1560, 3240, 630, 615);
    cmdExit->setToolTipText(QStringLiteral("Exit"));
    cmdExit->Click = [this] { cmdExit_Click(); };

    const int columnLeft[4] = {0, 2880, 5160, 7440};
    const int rowTop[6] = {0, 240, 960, 1680, 2400, 3120};
    for (int i = 0; i < 15; ++i) {
        auto* button = plat::newControl<plat::Button3D>(this, ChoiceButton, columnLeft[choices[i].column], rowTop[choices[i].row],
                                                        2175, 615, QString::fromLatin1(choices[i].caption));
        button->Click = [this, i] { cmdChoice_Click(i); };
        cmdChoice[i] = button;
    }

    // Last, so the drawings prepared while the program started have had the most time.
    Image1->setPicture(picture(MenuPicture));
    cmdHelp->setPicture(picture(HelpPicture));
    cmdExit->setPicture(picture(ExitPicture));
}

QList<plat::Drawing> frmMenu::Drawings() { return {MenuPicture, HelpPicture, ExitPicture}; }

QString frmMenu::Window_For_Choice(int index) {
    if (index == CardChoice) return QString::fromLatin1(cardWindows[Card_Game >= 1 && Card_Game <= 3 ? Card_Game : 3]);
    return QString::fromLatin1(choices[index].window);
}

void frmMenu::Enable_Built_Choices() {
    for (auto& [index, button] : cmdChoice) {
        const bool built = index == CardChoice
                               ? plat::Forms::isRegistered(QStringLiteral("frmWar")) &&
                                     plat::Forms::isRegistered(QStringLiteral("frmConc")) &&
                                     plat::Forms::isRegistered(QStringLiteral("frmBlack"))
                               : plat::Forms::isRegistered(Window_For_Choice(index));
        button->setEnabled(built);
    }
}

void frmMenu::Form_Load() {
    SRace_Count = 0;
    SRace_List = QStringLiteral("NONE");
    AppFolder = plat::programFolder() + QLatin1Char('/');
    plat::Help::setHelpFile(Full_Path(QStringLiteral("lumbrel.hlp")));
    CentreOnScreen();
    Enable_Built_Choices();
    try {
        Read_Settings(Full_Path(Settings_File_Name()));
    } catch (const plat::RuntimeError&) {
        plat::MsgBox(QStringLiteral("File missing/incomplete - Reinstall program"), plat::mb::Critical);
        plat::App::End();
    }
}

void frmMenu::Form_Unload(int& cancel) {
    (void)cancel;
    cmdExit_Click();
}

void frmMenu::cmdChoice_Click(int index) {
    Hide();
    plat::Forms::showByName(Window_For_Choice(index));
    // A window that could not open leaves the menu in view.
    bool activityShown = false;
    for (plat::Form* form : plat::Forms::loadedWindows()) activityShown |= form != this && form->Visible();
    if (!activityShown) Show();
}

void frmMenu::cmdHelp_Click() { Show_Help_Contents(); }

void frmMenu::cmdExit_Click() {
    try {
        Write_Settings(Full_Path(Settings_File_Name()));
    } catch (const plat::RuntimeError& error) {
        plat::MsgBox(QStringLiteral("Your choices could not be saved:") + QLatin1Char('\r') + error.description(),
                     plat::mb::Exclamation);
    }
    plat::App::End();
}
