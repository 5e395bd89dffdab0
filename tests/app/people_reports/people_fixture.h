/*
 * Builds the JSON answers the tests register on the fake server, then shows a report screen over
 * them and waits for its load. The order matters: answers go onto the fixture's server first,
 * because constructing Shown takes the fixture over and creates the screen. After loaded() returns
 * true, tests read the table through rows() and rowOf(). The date texts are in UTC, so a FixedZone
 * has to be alive wherever the displayed hours matter.
 */
#pragma once
// The cashiers, cancellations and orders-without-revenue screens over the fake server on
// 5 March 2025 (branch r2, the last 7 days), shown in a window of their own, and their answers.

#include "../reports/export_fixture.h"
#include "../reports/reports_fixture.h"
#include "kit_test_theme.h"
#include "screen_harness.h"
#include "ui/common/chosen_branch_zone.h"
#include "ui/reports/cancellations_report.h"
#include "ui/reports/cashiers_report.h"
#include "ui/reports/no_revenue_report.h"
#include "ui/reports/report_orders.h"
#include "widgets/overlay.h"
#include "widgets/screen_parts.h"

#include "ui/reports/repeat_guests_sheet.h"
#include "xlsx_reader.h"
#include <QJsonDocument>

#include <QJsonArray>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

namespace people {

using Obj = QJsonObject;
using Arr = QJsonArray;

// Branch times read in a fixed UTC+5 zone: no zone history matters here.
struct FixedZone {
    // The exchange runs while the object is constructed, so creating a FixedZone both installs
    // UTC+5 and keeps the previous function for the destructor to put back.
    std::function<std::optional<QString>()> before =
        std::exchange(chosenBranchZone(), [] { return std::optional<QString>(u"UTC+05:00"_s); });
    ~FixedZone() { chosenBranchZone() = before; }
};

// The id and end are JSON values so that a caller can pass null: a null id for orders outside a
// till shift, a null end for a shift without an end time. Revenue stays 40000.00 whatever the
// count.
inline Obj shift(const QJsonValue& id, const QString& start, const QJsonValue& end, int orders,
                 const QJsonValue& avg = "4000.00") {
    return Obj{{"shiftId", id},    {"startedAt", start},    {"endedAt", end},
               {"orders", orders}, {"revenue", "40000.00"}, {"avgCheck", avg}};
}

inline Obj cashier(const QString& id, const QString& name, int orders, const QJsonValue& avg, Arr shifts) {
    return Obj{{"userId", id},           {"name", name},    {"orders", orders},
               {"revenue", "100000.00"}, {"avgCheck", avg}, {"discounts", QJsonValue()},
               {"shifts", shifts}};
}

// The averages sit around the 4500.00 target: u1 exactly on it, u2 0.01 below, u3 with none. A
// cashier's count is not the sum of the shifts: u1 has 1 order while its shifts have 1 and 3. In
// UTC+5 shift ts1 runs from 09:00 to 18:30.
inline Obj cashiersAnswer() {
    return Obj{
        {"avgCheckTarget", "4500.00"},
        {"rows", Arr{cashier("u1", "Жанар", 1, "4500.00",
                             Arr{shift("ts1", "2025-03-05T04:00:00Z", "2025-03-05T13:30:00Z", 1),
                                 shift("ts2", "2025-03-05T04:00:00Z", QJsonValue(), 3)}),
                     cashier("u2", "Арман", 3, "4499.99", Arr{shift(QJsonValue(), "", QJsonValue(), 3)}),
                     cashier("u3", "Дана", 11, QJsonValue(), Arr{})}}};
}

inline Obj reason(const QJsonValue& id, const QJsonValue& code, const QString& name,
                  const QJsonValue& writeOff, const QJsonValue& amount = "5000.00") {
    return Obj{{"reasonId", id}, {"reasonCode", code},   {"name", name},
               {"orders", 2},    {"writeOff", writeOff}, {"amount", amount}};
}

// Each of the four rows carries 2 orders, which gives the 8 in the header. The write-off flag is
// false, true and null in turn, and the last row has a null amount as well.
inline Obj cancelsAnswer() {
    return Obj{{"orders", 8},
               {"amount", "20000.00"},
               {"rows",
                Arr{reason("cr1", "X", "Гость передумал", false), reason(QJsonValue(), "LATE", "Долго", true),
                    reason(QJsonValue(), QJsonValue(), "Агрегатор", QJsonValue()),
                    reason(QJsonValue(), QJsonValue(), "Закрытие дня", QJsonValue(), QJsonValue())}}};
}

// The number also makes the id, so 2040 gives "o2040"; distinct numbers keep the ids distinct.
inline Obj cancelledOrder(int n, const QJsonValue& by = "Марат") {
    return Obj{{"orderId", u"o%1"_s.arg(n)},
               {"number", n},
               {"restaurantName", "Абая"},
               {"total", "5400.00"},
               {"cancelledAt", "2025-03-05T04:07:00Z"},
               {"cancelledBy", by},
               {"reason", "передумал"}};
}

// The order count comes from the size of the id list, so the two cannot disagree.
inline Obj group(const QString& key, const QString& name, const QJsonValue& price, const QJsonValue& cost,
                 Arr ids, const QJsonValue& quantity = QJsonValue()) {
    Obj o{{"key", key},     {"name", name}, {"orders", ids.size()},
          {"price", price}, {"cost", cost}, {"orderIds", ids}};
    // Without a quantity the member is left out altogether, not sent as null.
    if (!quantity.isNull())
        o.insert("quantity", quantity);
    return o;
}

// Groups refer to items by order id, and some ids have no item: d1 counts 2 orders but only "n2"
// is listed, and the single id of d2, "zzz", matches nothing.
inline Obj noRevenueAnswer() {
    return Obj{{"cost", QJsonValue()},
               {"orders", 2},
               {"price", "1500.50"},
               {"byType", Arr{group("staff", "Персонал", QJsonValue(), "300.00", Arr{"n1", "n2"})}},
               {"byProduct", Arr{group("p1", "Бургер", "1500.50", "300.00", Arr{"n1"}, "2.5")}},
               {"byDay", Arr{group("d1", "2025-03-05", "1500.50", QJsonValue(), Arr{"n2", "none"}),
                             group("d2", "2025-03-04", "0.00", "0.00", Arr{"zzz"})}},
               {"items", Arr{Obj{{"orderId", "n1"},
                                 {"orderNo", 11},
                                 {"date", "2025-03-05"},
                                 {"paymentTypeName", "Персонал"},
                                 {"userName", "Жанар"},
                                 {"reason", "обед"},
                                 {"cost", QJsonValue()}},
                             Obj{{"orderId", "n2"},
                                 {"orderNo", 12},
                                 {"date", "2025-03-05"},
                                 {"paymentTypeName", "Персонал"},
                                 {"userName", "Арман"},
                                 {"reason", "обед"},
                                 {"cost", "100.00"}}}}};
}

// A report screen in a window of the given width.
template <typename Screen> struct Shown {
    // Declared before the window so that it is destroyed after it: the screen holds a reference to
    // the fixture's controller.
    std::unique_ptr<ControllerFixture> f;
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    // Not owned here: adding it to the layout makes it a child of the window, which deletes it.
    Screen* screen = nullptr;
    explicit Shown(std::unique_ptr<ControllerFixture> fixture, int width = 1280) : f(std::move(fixture)) {
        window->resize(width, 860);
        window->setAutoFillBackground(true);
        auto* layout = new QVBoxLayout(window.get());
        layout->setContentsMargins(0, 0, 0, 0);
        screen = new Screen(*f->controller);
        layout->addWidget(screen);
        window->show();
    }
    FakeServer& server() { return f->server; }
    // A load that ends without data gives false, as does one still running at the timeout.
    [[nodiscard]] bool loaded() {
        return tabroWaitFor([this] { return !screen->loader()->loading(); }, kTabroTestWaitMs) && screen->loader()->data();
    }
    const std::vector<ReportRow>& rows(ReportTable* table) const { return table->params().rows; }
};

// Closes the screen while its first load is held, then lets the answer come: nothing may touch it.
template <typename Screen>
[[nodiscard]] bool closesQuietly(const QString& path, const Obj& answer,
                                 const QStringList& rights = {"analytics.view"}) {
    FakeHold hold;
    auto f = reportsFixture(rights);
    f->server.on("GET", path, FakeResponse::json(answer).held(hold));
    auto s = std::make_unique<Shown<Screen>>(std::move(f));
    // The screen must be closed in the middle of its load, so the request has to reach the server
    // first.
    if (!hold.waitForRequest())
        return false;
    // Taking the fixture out lets reset() destroy only the window and the screen. The server and
    // the controller stay alive to deliver the held answer.
    std::unique_ptr<ControllerFixture> kept = std::move(s->f);
    s.reset();
    hold.release();
    // Answers are awaited first, since they may queue work that the second call then runs.
    return allAnswered(*kept->controller->api().client()) && queuedWorkDone();
}

// The result points into the given vector, so it lasts only as long as those rows are unchanged;
// an id not found gives null.
inline const ReportRow* rowOf(const std::vector<ReportRow>& rows, const QString& id) {
    for (const ReportRow& r : rows)
        if (r.id == id)
            return &r;
    return nullptr;
}

} // namespace people
