/*
 * Serves ready-made answers from a fake server and opens the sales report on them. The builder
 * functions make the JSON, and Report registers it when constructed, but the screen is created
 * only by open(), so a test can first set the place or register another answer. After open(), a
 * test waits with loaded() before it taps rows, because the figures arrive asynchronously. The ids
 * and dates in the builders are tied to the helpers: openDay() relies on branch r2 and on the day
 * 2025-03-05.
 */
#pragma once
// The sales report over the fake server on 5 March 2025: the profit and loss of the place, two
// branches, days sent oldest first, a day of 12 orders (with one item that is no order) and
// further orders; the place and the period set before the report opens.

#include "../reports/export_fixture.h"
#include "kit_test_theme.h"
#include "screen_harness.h"
#include "ui/reports/sales_report.h"

#include <QJsonArray>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

namespace salesreport {

using Obj = QJsonObject;
using Arr = QJsonArray;

// The total with its lines as a list of code and amount. Discounts carry their own minus sign:
// 15000.00 and -500.00 give the net of 14500.00 used below.
inline Obj listLines(const QString& gross, const QString& discounts, const QString& net) {
    return Obj{{"orders", 10},
               {"lines", Arr{Obj{{"code", "GROSS_REVENUE"}, {"amount", gross}},
                             Obj{{"code", "DISCOUNTS"}, {"amount", discounts}},
                             Obj{{"code", "NET_REVENUE"}, {"amount", net}}}}};
}
// The same figures keyed by code, which is the form branch() uses for its lines.
inline Obj objectLines(const QString& gross, const QString& discounts, const QString& net) {
    return Obj{{"orders", 10},
               {"lines", Obj{{"GROSS_REVENUE", gross}, {"DISCOUNTS", discounts}, {"NET_REVENUE", net}}}};
}

// Gross and discounts are the same for each branch and net is passed in, not worked out from them,
// so orders and net are what tells two branches apart.
inline Obj branch(const QString& id, const QString& name, int orders, const QString& net) {
    return Obj{{"restaurantId", id},
               {"name", name},
               {"orders", orders},
               {"lines", Obj{{"GROSS_REVENUE", "12000.00"}, {"DISCOUNTS", "-500.00"}, {"NET_REVENUE", net}}}};
}
inline Obj branchesAnswer() {
    return Obj{{"branches", Arr{branch("r1", "Абая", 1, "4000.00"), branch("r2", "Достык", 3, "7500.00")}}};
}
// A day has its amounts as flat members and no "lines". With discounts at zero, one value serves
// as both gross and net.
inline Obj day(const QString& key, int orders, const QString& net) {
    return Obj{
        {"key", key}, {"orders", orders}, {"grossRevenue", net}, {"discounts", "0.00"}, {"netRevenue", net}};
}
// Oldest first, as the server may send them.
inline Obj daysAnswer() {
    // The later day comes second, so a report that shows the newest first has to turn the rows
    // around. Its 12 orders match the 12 that ordersAnswer() sends.
    return Obj{{"rows", Arr{day("2025-03-04", 11, "3000.00"), day("2025-03-05", 12, "4500.00")}}};
}
// The amount 999.00 differs from the net of 1000.00 in the details (1100.00 less 100.00), so a
// figure on the screen shows which of the two was read.
inline Obj order(int n) {
    return Obj{
        {"type", "ORDER"},
        {"id", u"o%1"_s.arg(n)},
        {"label", u"Заказ №%1"_s.arg(n)},
        {"amount", "999.00"},
        {"details",
         Obj{{"gross", "1100.00"}, {"discounts", "-100.00"}, {"net", "1000.00"}, {"channel", "HALL"}}}};
}
// 12 orders and, fourth, an item that is no order.
inline Obj ordersAnswer(bool truncated) {
    // Ends up with 13 items for 12 orders: o1 to o3, the transaction t1, then o4 to o12. Counting
    // items and counting orders therefore give different results.
    Arr items;
    for (int n = 1; n <= 12; ++n) {
        items.append(order(n));
        if (n == 3)
            items.append(Obj{
                {"type", "FINANCIAL_TRANSACTION"}, {"id", "t1"}, {"label", "Проводка"}, {"amount", "1.00"}});
    }
    return Obj{{"items", items}, {"truncated", truncated}};
}
// Further orders come under "rows" with the amount in "value" and the branch name in front of the
// label. One row that is no order is added at the end, so moreAnswer(3) sends four rows: m0, m1,
// m2 and k1.
inline Obj moreAnswer(int count, bool truncated = false) {
    Arr rows;
    for (int n = 0; n < count; ++n)
        rows.append(Obj{{"type", "ORDER"},
                        {"id", u"m%1"_s.arg(n)},
                        {"label", u"Достык · Заказ №%1"_s.arg(100 + n)},
                        {"value", "700.00"},
                        {"details", Obj{{"gross", "700.00"}, {"discounts", "0.00"}, {"net", "700.00"}}}});
    rows.append(Obj{{"type", "KITCHEN_TASK"}, {"id", "k1"}, {"label", "Задача"}, {"value", "0"}});
    return Obj{{"rows", rows}, {"truncated", truncated}};
}

inline ViewPlace network() {
    return ViewPlace{.scope = u"NETWORK"_s};
}
inline ViewPlace cityPlace(const QString& id) {
    return ViewPlace{.scope = u"CITY"_s, .cityId = id};
}

// The order of the members matters. They are destroyed in reverse, so the window goes first and
// takes the screen with it while the controller the screen refers to is still alive in f.
struct Report {
    std::unique_ptr<ControllerFixture> f = reportsFixture({"pnl.view"});
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    QPointer<SalesReport> screen;
    explicit Report(int width = 1280) {
        f->server.on("GET", "/api/v1/pnl", FakeResponse::json(listLines("15000.00", "-500.00", "14500.00")));
        f->server.on("GET", "/api/v1/pnl/branches", FakeResponse::json(branchesAnswer()));
        f->server.on("GET", "/api/v1/pnl/breakdown", FakeResponse::json(daysAnswer()));
        f->server.on("GET", "/api/v1/pnl/drill-down", FakeResponse::json(ordersAnswer(false)));
        f->server.on("GET", "/api/v1/control/kpis/NET_REVENUE/drill-down", FakeResponse::json(moreAnswer(3)));
        window->resize(width, 900);
        window->setAutoFillBackground(true);
        // No margins: the report is as wide as the window.
        (new QVBoxLayout(window.get()))->setContentsMargins(0, 0, 0, 0);
    }
    BusinessController& c() { return *f->controller; }
    FakeServer& server() { return f->server; }
    // Waits until the place is set, so calling it before open() lets the report start with that
    // place.
    void place(const ViewPlace& p) { awaitTask(c().setPlace(p)); }
    void open() {
        // Adding the screen to the layout makes the window its parent and owner; the QPointer only
        // watches it and turns null when it is deleted.
        screen = new SalesReport(c());
        window->layout()->addWidget(screen);
        window->show();
    }
    // True on an error as well, so a test that needs figures must not take this as proof of them.
    // The total and the branches come from separate requests, hence both are awaited.
    bool loaded() {
        return tabroWaitFor([this] {
            return screen && ((screen->state().pnl && screen->state().branches) || screen->state().error);
        }, kTabroTestWaitMs);
    }
    QStringList pnlQueries() const {
        QStringList list;
        for (const FakeRequest& r : f->server.requests("GET", u"/api/v1/pnl"_s))
            list.append(sentQuery(r));
        return list;
    }
    // A row without a key is listed by its first cell, or by an empty text if it has no cells.
    QStringList rowKeys() const {
        QStringList keys;
        for (const TabroTableRow& row : screen->treeRows())
            keys.append(row.key.isEmpty() ? row.cells.value(0) : row.key);
        return keys;
    }
    // Returns a copy, so tap() can run the handler even if the tree builds its rows anew
    // meanwhile.
    std::optional<TabroTableRow> row(const QString& key) const {
        for (const TabroTableRow& row : screen->treeRows())
            if (row.key == key)
                return row;
        return std::nullopt;
    }
    // A failed check here leaves only this function: the failure is recorded, but the calling test
    // goes on.
    void tap(const QString& key) {
        const std::optional<TabroTableRow> r = row(key);
        QVERIFY2(r && r->onTap, qPrintable(key));
        r->onTap();
    }
    // Branch r2 and its day 5 March opened, their figures loaded.
    bool openDay() {
        tap(u"sales-branch-r2"_s);
        if (!tabroWaitFor([this] { return screen->state().days.contains(u"r2"_s); }, kTabroTestWaitMs))
            return false;
        // The day's row can be tapped only once the branch's days are in, hence the wait above.
        // The state keeps a day's orders under branch and date joined by "|".
        tap(u"sales-day-r2|2025-03-05"_s);
        return tabroWaitFor([this] { return screen->state().orders.contains(u"r2|2025-03-05"_s); }, kTabroTestWaitMs);
    }
    int count(const QString& path) const { return f->server.count("GET", u"/api/v1"_s + path); }
};

} // namespace salesreport
