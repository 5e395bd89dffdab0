#pragma once
// The payroll page with one period and one line whose breakdown holds a component of every kind
// the sources window explains, a fixed finance clock, and the dialogs' helpers.

#include "../finance/payroll_fixture.h"
#include "ui/finance/finance_common.h"
#include "widgets/controls.h"

#include <QLabel>
#include <QLineEdit>

namespace payroll_dialogs {
using namespace payroll_fixture;

inline const QString kSettings = kApi + QStringLiteral("/payroll/settings");
inline const QString kTypes = kApi + QStringLiteral("/payroll/adjustment-types");

// The finance pages see this time until the holder goes.
struct FixedNow {
    FinanceClock before;
    explicit FixedNow(const QDateTime& at) : before(setFinanceNow([at] { return at; })) {}
    ~FixedNow() { setFinanceNow(before); }
};

inline Obj component(const char* kind, int seq, const QJsonValue& quantity, const QJsonValue& amount,
                     const Arr& sources = {}, const Obj& details = {}) {
    Obj c{{"kind", kind},         {"seq", seq},       {"quantity", quantity},
          {"rate", QJsonValue()}, {"amount", amount}, {"sources", sources}};
    if (!details.isEmpty())
        c.insert("details", details);
    return c;
}

inline Obj source(const char* id, const char* type, const QJsonValue& label, const char* day,
                  const QJsonValue& amount) {
    return Obj{{"sourceId", id},      {"sourceType", type}, {"label", label},
               {"businessDate", day}, {"quantity", 1},      {"amount", amount}};
}

// Row keys: the first component of a kind is "component-<kind>", a later one adds its seq.
inline Obj richLine() {
    const Obj pay{{"shiftId", "s1"},
                  {"date", "2026-03-02"},
                  {"plan", Obj{{"start", "09:00"}, {"end", "18:00"}}},
                  {"factMinutes", 540},
                  {"paidMinutes", 540}};
    const Arr components{
        component(
            "BASE_HOUR", 1, 9, "6300.00", {},
            Obj{{"shifts", Arr{pay}},
                {"earlyArrivals",
                 Arr{Obj{
                     {"shiftId", "s1"}, {"date", "2026-03-02"}, {"minutes", 15}, {"planStart", "09:00"}}}}}),
        component(
            "BASE_HOUR", 2, 8, "5600.00", {},
            Obj{{"earlyArrivals",
                 Arr{Obj{
                     {"shiftId", "s2"}, {"date", "2026-03-03"}, {"minutes", 20}, {"planStart", "10:00"}}}}}),
        component(
            "DELIVERY", 3, 2, "1600.00",
            Arr{source("d1", "DELIVERY", "Заказ 15", "2026-03-04", "800.00"),
                source("d2", "DELIVERY", QJsonValue(), "2026-03-04", "800.00")},
            Obj{{"orders",
                 Arr{Obj{{"deliveryId", "d1"}, {"status", "NOT_DELIVERED"}, {"zone", Obj{{"name", "Центр"}}}},
                     Obj{{"deliveryId", "d9"}, {"status", "DELIVERED"}}}}}),
        component(
            "FINE_LATE", 4, 1, "500.50", Arr{source("sh1", "SHIFT", QJsonValue(), "2026-03-04", "500.50")},
            Obj{{"waived", Arr{Obj{{"date", "2026-03-05"}, {"amount", "1000.00"}, {"reason", "пробки"}}}}}),
        component("FINE_EARLY", 5, 1, "700.00",
                  Arr{source("sh2", "SHIFT", QJsonValue(), "2026-03-06", "700.00")}, Obj{{"waived", Arr{}}}),
        component(
            "TILL_SHORTAGE", 6, 1, "1500.00", {},
            Obj{{"sessions", Arr{Obj{{"tillSessionId", "ts1"}, {"date", "2026-03-06"}, {"amount", "1500.00"}},
                                 Obj{{"date", "2026-03-07"}, {"amount", "100.00"}}}}}),
        component("TILL_SHORTAGE_RETURN", 7, 1, "900.00", {},
                  Obj{{"returns", Arr{Obj{{"deductionId", "dd1"},
                                          {"withheldIn", "Зарплата с 1 по 15 февраля 2026"},
                                          {"cancelledOn", "2026-03-01"}}}}}),
        component(
            "OVERTIME", 8, 3, "2400.00", {},
            Obj{{"shifts",
                 Arr{Obj{{"shiftId", "o1"}, {"date", "2026-03-02"}, {"minutes", 90}, {"planEnd", "18:00"}},
                     Obj{{"shiftId", "o2"},
                         {"date", "2026-03-03"},
                         {"minutes", "90"},
                         {"planEnd", "19:00"}}}}}),
        component("BONUS", 9, 1, "5000.00", {},
                  Obj{{"evaluation",
                       Obj{{"met", false},
                           {"conditions",
                            Obj{{"items", Arr{Obj{{"metric", "EMPLOYEE_AVG_DELIVERY_MINUTES"},
                                                  {"actual", 32.5},
                                                  {"met", true}},
                                              Obj{{"metric", "BRANCH_REVENUE"}, {"met", false}}}}}}}}}),
    };
    return Obj{{"components", components},
               {"adjustments", Arr{}},
               {"accrued", "30000.00"},
               {"withheld", "2700.50"},
               {"payable", "27299.50"}};
}

// One period "p1" in the status with the line "l1" (Аружан Бекова), whose breakdown is richLine.
inline void onePeriod(FakeServer& s, const QString& status) {
    const Obj p = period(QStringLiteral("p1"), status);
    s.on("GET", kPeriods, FakeResponse::json(items(Arr{p})));
    s.on("GET", kPeriods + QStringLiteral("/p1"),
         FakeResponse::json(detail(p, Arr{line("l1", "Аружан Бекова")})));
    s.on("GET", kPeriods + QStringLiteral("/*/lines/*"), FakeResponse::json(richLine()));
}

// Every label's text under the widget.
inline QStringList labelsOf(const QWidget* widget) {
    QStringList out;
    if (widget)
        for (QLabel* label : widget->findChildren<QLabel*>())
            out << label->text();
    return out;
}

// The page shows the line's breakdown beside its table.
inline bool breakdownShown(PayrollPage& p) {
    return p.shows(QStringLiteral("p1")) && tabroWaitFor([&] {
               return p.screen->lineRequest() && p.screen->lineRequest()->done &&
                      p.find(QStringLiteral("payrollAccrued"));
           }, kTabroTestWaitMs) &&
           queuedWorkDone();
}

// Chooses the drop-down's item as the user does.
inline void choose(TabroSelect* select, int index) {
    select->combo()->setCurrentIndex(index);
    Q_EMIT select->combo()->activated(index);
}

// Types at the cursor as the user does (as one edit: key clicks take only ASCII).
inline void type(QLineEdit* field, const QString& text) {
    field->setFocus();
    field->insert(text);
}

// Types over what the field held.
inline void retype(QLineEdit* field, const QString& text) {
    field->selectAll();
    type(field, text);
}
} // namespace payroll_dialogs
