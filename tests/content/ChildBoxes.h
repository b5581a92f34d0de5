/*
 * Gives every text box a child types into a name, and for each name an opener that drives the
 * program as a child would until that box is in use, then hands the box to a caller's action. An
 * opener reaches its window in one of two ways: fromMenu starts the program and clicks a menu
 * button, and shown shows the window directly. It then clicks through the window's buttons. Where
 * a modal dialog holds the box, the handler is set with onNextModal before the click that opens
 * the dialog, and the dialog is closed from inside that handler. withBox runs an opener by name
 * and reports whether its action was ever called.
 */
#pragma once
// Every box a child types into, in every activity, reached as the child reaches it: the window
// opened from the menu or shown, the mode chosen, the dialog opened, until the box is in use.

#include "Clock.h"
#include "Controls.h"
#include "Harness.h"
#include "Settings.h"
#include "frmBall.h"
#include "frmCal.h"
#include "frmGeo.h"
#include "frmGraphs.h"
#include "frmHMath.h"
#include "frmInput.h"
#include "frmMRace.h"
#include "frmMenu.h"
#include "frmPres.h"
#include "frmSRace.h"
#include "frmThief.h"
#include "frmType.h"
#include "frmWGeo.h"
#include "optMRace.h"
#include "optSRace.h"

#include <QDate>
#include <QPlainTextEdit>
#include <QTime>

#include <functional>
#include <map>

void Register_Math_Windows();
void Register_Words_Windows();
void Register_Quizzes_Windows();
void Register_Games_Windows();

namespace boxes {

inline void registerEveryWindow() {
    Register_Math_Windows();
    Register_Words_Windows();
    Register_Quizzes_Windows();
    Register_Games_Windows();
}

// The widget that takes the keys is the focus proxy of the box's widget, not that widget itself.
inline QWidget* inner(plat::TextBox* box) { return box->widget()->focusProxy(); }

// Where a press, a right-click or a drop on the box lands: its page, in a box of several lines.
inline QWidget* page(plat::TextBox* box) {
    // A box of several lines must have a QPlainTextEdit as its focus proxy, because the cast here
    // is unchecked; a box of one line is its own page.
    return box->multiLine() ? static_cast<QPlainTextEdit*>(inner(box))->viewport() : inner(box);
}

// The menu's buttons of the activities opened from it here.
inline constexpr int WorldChoice = 0;
// Indexes into frmMenu::cmdChoice, as fromMenu and the other openers use them.
inline constexpr int MathRaceChoice = 4;
inline constexpr int VidiZavezChoice = 7;
inline constexpr int CalendarChoice = 9;
inline constexpr int GeographyChoice = 10;
inline constexpr int PresidentsChoice = 11;
inline constexpr int KeyboardingChoice = 12;

using BoxAction = std::function<void(plat::TextBox*)>;
// Opens a window as the child does, up to the moment the box is in use, hands the box to the
// action and leaves the window as the child would.
using Opener = std::function<void(Harness&, const BoxAction&)>;

// The virtual time is set before startProgram, so every window opened from the menu sees the same
// day, not only the Calendar.
template <typename Window>
inline Window& fromMenu(Harness& h, int choice) {
    // A school day, for the Calendar.
    plat::Clock::setVirtualTimeOfDay(QTime(10, 0), QDate(2026, 12, 14));
    frmMenu* menu = h.startProgram();
    Harness::click(menu->cmdChoice[choice]);
    return plat::Forms::get<Window>();
}

template <typename Window>
inline Window& shown() {
    // Harness::settle runs after Show, so the caller's first click meets a window that has
    // finished showing.
    auto& window = plat::Forms::get<Window>();
    window.Show();
    Harness::settle();
    return window;
}

// A box of Graphs & Charts' builder, in the dialog the format button opens.
inline Opener graphBox(int format, plat::TextBox* frmGraphs::*member) {
    // cmdMenu[1] opens the builder and cmdFormat[format] its dialog; the member pointer then picks
    // the box. For "graph title", format 1 and &frmGraphs::txtTitle hand over g.txtTitle.
    return [format, member](Harness&, const BoxAction& act) {
        auto& g = shown<frmGraphs>();
        Harness::click(g.cmdMenu[1]);
        Harness::click(g.cmdFormat[format]);
        act(g.*member);
    };
}

// The rows' boxes are kept in a map keyed by row, always in the dialog of format 3.
inline Opener graphRowBox(std::map<int, plat::TextBox*> frmGraphs::*member) {
    return [member](Harness&, const BoxAction& act) {
        auto& g = shown<frmGraphs>();
        Harness::click(g.cmdMenu[1]);
        Harness::click(g.cmdFormat[3]);
        // at(0) throws std::out_of_range when the dialog made no row 0; operator[] would instead
        // insert a null box and hand that on.
        act((g.*member).at(0));
    };
}

inline Opener geographyAnswer(int choice) {
    return [choice](Harness& h, const BoxAction& act) {
        frmMenu* menu = h.startProgram();
        (choice == GeographyChoice ? Geo_Answer_Type : World_Answer_Type) = 1;
        Harness::click(menu->cmdChoice[choice]);
        // Both windows are used through GeoWindow, so one path reaches cmdChoice and txtAnswer in
        // either.
        GeoWindow& w = choice == GeographyChoice ? static_cast<GeoWindow&>(plat::Forms::get<frmGeo>())
                                                 : static_cast<GeoWindow&>(plat::Forms::get<frmWGeo>());
        Harness::click(w.cmdChoice[GeoName]);
        act(w.txtAnswer);
    };
}

inline Opener spaceRaceOptions(std::function<plat::TextBox*(optSRace&)> box) {
    return [box](Harness& h, const BoxAction& act) {
        auto& race = shown<frmSRace>();
        // The handler must be set before cmdOptions is clicked, because the modal dialog runs
        // inside that click. That is also why capturing race and act by reference holds.
        h.onNextModal([&](plat::Form& form) {
            auto& options = static_cast<optSRace&>(form);
            act(box(options));
            // The Yes answer is queued before OK is clicked, for the message that click may bring
            // up.
            h.answerNextMessage(plat::mb::Yes);
            Harness::click(options.cmdOK);
        });
        Harness::click(race.cmdOptions);
    };
}

// Each box by name.
inline const std::map<QString, Opener>& openers() {
    // Built once, on the first call. withBox looks names up with at(), so an unknown name throws
    // rather than opening nothing.
    static const std::map<QString, Opener> all{
        {"Math Race answer",
         [](Harness& h, const BoxAction& act) {
             auto& race = fromMenu<frmMRace>(h, MathRaceChoice);
             Harness::click(race.cmdNew);
             Harness::click(race.cmdOK);
             act(race.txtAnswer);
         }},
        {"Math Race Options name",
         [](Harness& h, const BoxAction& act) {
             auto& race = shown<frmMRace>();
             h.onNextModal([&](plat::Form& form) {
                 auto& options = static_cast<optMRace&>(form);
                 act(options.txtName[0]);
                 Harness::click(options.cmdOK);
             });
             Harness::click(race.cmdOptions);
         }},
        {"Higher Math answer",
         [](Harness&, const BoxAction& act) {
             auto& hm = shown<frmHMath>();
             Harness::click(hm.cmdChoice[3]);
             act(hm.txtAnswer);
         }},
        {"graph title", graphBox(1, &frmGraphs::txtTitle)},
        {"graph vertical title", graphBox(1, &frmGraphs::txtYTitle)},
        {"graph horizontal title", graphBox(1, &frmGraphs::txtXTitle)},
        {"graph scale minimum", graphBox(2, &frmGraphs::txtYMin)},
        {"graph scale maximum", graphBox(2, &frmGraphs::txtYmax)},
        {"graph scale divisions", graphBox(2, &frmGraphs::txtYDiv)},
        {"graph label", graphRowBox(&frmGraphs::txtXLabel)},
        {"graph value", graphRowBox(&frmGraphs::txtYValue)},
        {"graph file name",
         [](Harness&, const BoxAction& act) {
             auto& g = shown<frmGraphs>();
             Harness::click(g.cmdMenu[1]);
             Harness::click(g.cmdSaveGraph);
             // The file name is typed into the combo's text part, not into a TextBox of the
             // window.
             act(g.cboFiles->textPart());
         }},
        {"graph lesson (read only)",
         [](Harness&, const BoxAction& act) {
             auto& g = shown<frmGraphs>();
             Harness::click(g.cmdMenu[0]);
             act(g.txtLearn);
         }},
        {"US Presidents answer",
         [](Harness& h, const BoxAction& act) {
             frmMenu* menu = h.startProgram();
             Pres_Answer_Type = 1;
             Harness::click(menu->cmdChoice[PresidentsChoice]);
             auto& w = plat::Forms::get<frmPres>();
             Harness::click(w.cmdChoice[2]);
             act(w.txtAnswer);
         }},
        {"US Geography answer", geographyAnswer(GeographyChoice)},
        {"World Geography answer", geographyAnswer(WorldChoice)},
        {"Calendar Parts Quiz answer",
         [](Harness& h, const BoxAction& act) {
             auto& w = fromMenu<frmCal>(h, CalendarChoice);
             Harness::click(w.cmdMenu[1]);
             act(w.txtQAnswer);
         }},
        {"Calendar Reading Quiz answer",
         [](Harness& h, const BoxAction& act) {
             auto& w = fromMenu<frmCal>(h, CalendarChoice);
             Harness::click(w.cmdMenu[3]);
             Harness::click(w.cmdStart);
             act(w.txtAnswer);
         }},
        {"Balloon Man word entry",
         [](Harness& h, const BoxAction& act) {
             // Settings go back to their defaults and Ball_Source is set to 0 before the window is
             // shown, so OK brings up the word-entry dialog.
             Default_Settings();
             Ball_Source = 0;
             auto& ball = shown<frmBall>();
             h.onNextModal([&](plat::Form& form) {
                 auto& input = static_cast<frmInput&>(form);
                 Harness::settle();
                 act(input.txtWord);
                 Harness::click(input.cmdCancel);
             });
             // The dialog opens and is cancelled inside this click; only then does cmdExit close
             // the window.
             Harness::click(ball.cmdOK);
             Harness::click(ball.cmdExit);
         }},
        {"Space Race Options word, first column",
         spaceRaceOptions([](optSRace& options) { return options.txtWord.at(1); })},
        {"Space Race Options word, second column",
         spaceRaceOptions([](optSRace& options) { return options.txtWord.at(20); })},
        {"Space Race Options name", spaceRaceOptions([](optSRace& options) { return options.txtName.at(0); })},
        {"Keyboarding Timed Drill",
         [](Harness& h, const BoxAction& act) {
             auto& w = fromMenu<frmType>(h, KeyboardingChoice);
             Harness::click(w.cmdMenu[4]);
             Harness::click(w.cmdOK);
             act(w.txtTime);
         }},
        {"Vidi Zavez! case number",
         [](Harness& h, const BoxAction& act) {
             // cmdOld leads to the box for the number of an old case.
             auto& w = fromMenu<frmThief>(h, VidiZavezChoice);
             Harness::click(w.cmdOld);
             act(w.txtCNum);
         }},
    };
    return all;
}

// Opens the box's window and hands the box to the action; false when the box was never reached.
inline bool withBox(Harness& h, const QString& name, const BoxAction& act) {
    bool reached = false;
    // The wrapper marks that the box was reached before running the action. An opener whose path
    // stops early, for instance because a modal never opened, leaves reached false.
    openers().at(name)(h, [&](plat::TextBox* box) {
        reached = true;
        act(box);
    });
    return reached;
}

}  // namespace boxes
