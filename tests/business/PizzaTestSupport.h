#pragma once
// An evening's counters as the sales report reads them, set at once: the clock at its end, the
// deliveries and pizzas on time and late (paid $10 and $5 a pizza), the pizzas baked and the
// miles driven.

#include "PizzaEvening.h"

inline void setReportCounts(PizzaEvening& e, int hour, int minute, int onTimeDeliveries, int onTimePizzas,
                            int lateDeliveries, int latePizzas, int baked, int miles) {
    e.Clock_Hour = hour;
    e.Clock_Minute = minute;
    e.Clock_Text = QStringLiteral("%1:%2").arg(hour).arg(minute, 2, 10, QLatin1Char('0'));
    e.On_Time_Deliveries = onTimeDeliveries;
    e.On_Time_Pizzas = onTimePizzas;
    e.Late_Deliveries = lateDeliveries;
    e.Late_Pizzas = latePizzas;
    e.Total_Sales = 10 * onTimePizzas + 5 * latePizzas;
    e.Pizzas_Baked = baked;
    e.Miles = miles;
}
