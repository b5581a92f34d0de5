#include "optMRace.h"

#include "Format.h"
#include "Settings.h"

namespace {

const char* const typeCaptions[5] = {"Addition", "Subtraction", "Multiplication", "Division", "Any Type"};
const char* const clockCaptions[3] = {"Slow", "Medium", "Fast"};

// The biggest number in a bordered white box.
const plat::Look NumberBox{.back = plat::QBColor(15), .alignment = plat::AlignCenter, .border = true};

}  // namespace

optMRace::optMRace() {
    setCaption(QStringLiteral("Math Race Options"));
    setClientSize(9180, 6120);
    HelpContextID = 4;

    Frame1 = plat::newControl<plat::Frame>(this, 0, 120, 9135, 735, QStringLiteral("Number of Players"));
    const double playersLeft[4] = {600, 2880, 5040, 7320};
    for (int i = 0; i < 4; ++i) {
        auto* option = plat::newControl<plat::OptionButton>(Frame1, playersLeft[i], 240, 1215, 375,
                                                            QStringLiteral(" %1 Player%2").arg(i + 1).arg(i == 0 ? "" : "s"));
        option->Click = [this, i] { optPlayers_Click(i); };
        optPlayers[i] = option;
    }
    for (int i = 0; i < 4; ++i) Build_Player_Frame(i);

    cmdOK = plat::newControl<plat::CommandButton>(this, 4080, 5520, 972, 492, QStringLiteral("&OK"));
    cmdOK->Click = [this] { cmdOK_Click(); };
    setDefaultButton(cmdOK);
}

// One player's choices: name, problem type, biggest number and clock speed.
void optMRace::Build_Player_Frame(int index) {
    auto* player = plat::newControl<plat::Frame>(this, 2280 * index, 840, 2295, 4575, QStringLiteral("Player %1").arg(index + 1));
    Frame2[index] = player;

    Label1[index] = plat::newControl<plat::Label>(player, 120, 360, 855, 255, QStringLiteral("Name"));
    txtName[index] = plat::newControl<plat::TextBox>(player, 720, 360, 1335, 375);
    // The settings file keeps names in the Windows code page: letters it cannot hold are refused.
    txtName[index]->setWindows1252Only(true);

    Frame3[index] = plat::newControl<plat::Frame>(player, 120, 840, 2055, 1575, QStringLiteral("Problem Type?"));
    for (int k = 0; k < 5; ++k) {
        const int option = 5 * index + k;
        optType[option] =
            plat::newControl<plat::OptionButton>(Frame3[index], 240, 240 + 240 * k, 1695, 255, QString::fromLatin1(typeCaptions[k]));
        optType[option]->Click = [this, option] { optType_Click(option); };
    }

    Frame4[index] = plat::newControl<plat::Frame>(player, 120, 2400, 2055, 975, QStringLiteral("Biggest Number?"));
    lblMax[index] = plat::newControl<plat::Label>(Frame4[index], NumberBox, 360, 240, 1215, 375);
    hsbMax[index] = plat::newControl<plat::HScrollBar>(Frame4[index], 360, 600, 1215, 255);
    hsbMax[index]->setMin(5);
    hsbMax[index]->setMax(500);
    hsbMax[index]->setSmallChange(1);
    hsbMax[index]->setLargeChange(10);
    hsbMax[index]->Change = [this, index] { hsbMax_Change(index); };
    hsbMax[index]->Scroll = [this, index] { hsbMax_Scroll(index); };

    Frame5[index] = plat::newControl<plat::Frame>(player, 120, 3360, 2055, 1095, QStringLiteral("Clock Speed"));
    for (int k = 0; k < 3; ++k) {
        const int option = 3 * index + k;
        optClock[option] =
            plat::newControl<plat::OptionButton>(Frame5[index], 360, 240 + 240 * k, 1575, 255, QString::fromLatin1(clockCaptions[k]));
        optClock[option]->Click = [this, option] { optClock_Click(option); };
    }
}

void optMRace::Form_Load() {
    CentreOnScreen();
    optPlayers[MRace_Players - 1]->setValue(true);
    for (int i = 1; i <= 4; ++i) {
        Frame2[i - 1]->setVisible(false);
        txtName[i - 1]->setText(MRace_Name[i]);
        optType[5 * (i - 1) + MRace_Type[i] - 1]->setValue(true);
        hsbMax[i - 1]->setValue(MRace_Max[i]);
        lblMax[i - 1]->setCaption(plat::Format(MRace_Max[i], QStringLiteral("##0")));
        optClock[3 * (i - 1) + MRace_Clock[i] - 1]->setValue(true);
    }
    Show_Player_Frames(MRace_Players, true);
}

void optMRace::Show_Player_Frames(int players, bool on) {
    for (int i = 1; i <= players; ++i) Frame2[i - 1]->setVisible(on);
}

void optMRace::optPlayers_Click(int index) {
    Show_Player_Frames(MRace_Players, false);
    MRace_Players = index + 1;
    Show_Player_Frames(MRace_Players, true);
}

void optMRace::optType_Click(int index) { MRace_Type[index / 5 + 1] = index % 5 + 1; }

void optMRace::optClock_Click(int index) { MRace_Clock[index / 3 + 1] = index % 3 + 1; }

void optMRace::hsbMax_Change(int index) {
    MRace_Max[index + 1] = hsbMax[index]->Value();
    lblMax[index]->setCaption(plat::Format(hsbMax[index]->Value(), QStringLiteral("##0")));
    lblMax[index]->Refresh();
}

// Dragging the thumb: the label follows it.
void optMRace::hsbMax_Scroll(int index) { hsbMax_Change(index); }

void optMRace::cmdOK_Click() {
    for (int i = 1; i <= 4; ++i) MRace_Name[i] = txtName[i - 1]->Text();
    Hide();
}

void optMRace::Form_Unload(int& cancel) {
    (void)cancel;
    cmdOK_Click();
}
