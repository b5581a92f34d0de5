#pragma once
// What the Calendar window tests share: the window opened from the menu on a given day, and
// a calendar file whose words are too long for their places.

#include "Clock.h"
#include "Form.h"
#include "Harness.h"
#include "frmCal.h"
#include "frmMenu.h"

#include <QDate>
#include <QTest>

namespace caltest {

constexpr int CalendarChoice = 9;

// On the given day the child presses "Calendar" (the program starts first if it has not).
inline frmCal& openCalendar(Harness& h, QDate today = QDate(2026, 12, 14)) {
    plat::Clock::setVirtualTimeOfDay(QTime(10, 0), today);
    frmMenu* menu = plat::Forms::isLoaded<frmMenu>() ? &plat::Forms::get<frmMenu>() : h.startProgram();
    Harness::click(menu->cmdChoice[CalendarChoice]);
    return plat::Forms::get<frmCal>();
}

// The month's words made longer than any place they are drawn in: the September title must
// shrink, and the Wednesday cell's name is too long even in the smallest letters.
const QString LongSeptember = QStringLiteral("September, when the leaves turn and the school year starts again");
const QString LongWednesday =
    QStringLiteral("Wednesday, the middle of the school week, when the class goes swimming after lunch");
inline void writeLongWords(Harness& h) {
    QByteArray bytes = h.readFile(QStringLiteral("calendar.dat"));
    bytes.replace("\"September\"", '"' + LongSeptember.toLatin1() + '"');
    bytes.replace("\"Wednesday\"", '"' + LongWednesday.toLatin1() + '"');
    h.writeFile(QStringLiteral("calendar.dat"), bytes);
}

}  // namespace caltest
