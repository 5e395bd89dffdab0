/*
 * Builds JSON answers, registers them on a fake server and opens a real SalesBreakdown against it
 * in a shown window. The builders nest: dish and station make single rows, dishAnswer and
 * stationAnswer group them under totals that add up, and linesPage cuts numbered lines by the
 * request's offset and limit. Breakdown ties this together by registering its routes first and
 * creating the screen after them. Its helpers then read either the screen's state or the requests
 * the server recorded, so a test waits with loaded or answered before it looks at either.
 */
#pragma once
// The sales breakdown over the fake server on 5 March 2025 for branch r2 and 1-5 March: the
// three filter lists, a dish answer and a station answer, each sale line page by offset.

#include "../reports/reports_fixture.h"
#include "kit_test_theme.h"
#include "screen_harness.h"
#include "ui/reports/sales_breakdown.h"

#include <QJsonArray>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

namespace sales {

using Obj = QJsonObject;
using Arr = QJsonArray;

// Only key, name, kind and net vary. grossProfit repeats net, while gross, cost and the rest stay
// fixed and do not follow it.
inline Obj dish(const QString& key, const QString& name, const QString& net,
                const QString& kind = u"DISH"_s) {
    return Obj{{"key", key},
               {"name", name},
               {"rowKind", kind},
               {"categoryName", "Супы"},
               {"stations", Arr{"Горячий цех"}},
               {"quantity", 12},
               {"gross", "1200.00"},
               {"discounts", "0.00"},
               {"refundCount", 0},
               {"refunds", "0.00"},
               {"cancelled", 0},
               {"noRevenue", "150.00"},
               {"net", net},
               {"averagePrice", "100.00"},
               {"cost", "300.00"},
               {"grossProfit", net},
               {"markup", "25.5"},
               {"share", "10.0"}};
}

// The row nets add up to the total: 1000.50 + 999.99 + 0.00 + 120.00 + 10.00 = 2130.49, and the
// delivery of 500.00 brings revenue to 2630.49. A changed net must be carried into both sums. Key
// p1 occurs twice, so the key alone does not tell these rows apart.
inline Obj dishAnswer() {
    Obj gift = dish("g1", "Чизкейк", "0.00", "GIFT");
    gift.insert("noRevenue", "0.00");
    return Obj{{"rows", Arr{dish("p1", "Борщ", "1000.50"), dish("p2", "Плов", "999.99"), gift,
                            dish("m1", "Двойной сыр", "120.00", "MODIFIER"), dish("p1", "Борщ", "10.00")}},
               {"total", dish("", "", "2130.49")},
               {"delivery", "500.00"},
               {"revenue", "2630.49"}};
}

inline Obj station(const std::optional<QString>& key, const QString& name, const QString& net,
                   const QString& share, int quantity, bool inactive = false) {
    Obj o{{"name", name},        {"dishes", 3},         {"quantity", quantity}, {"gross", net},
          {"discounts", "0.00"}, {"refundCount", 0},    {"refunds", "0.00"},    {"net", net},
          {"share", share},      {"inactive", inactive}};
    // A nullopt key leaves the field out of the JSON, unlike the empty string that the total row
    // carries.
    if (key)
        o.insert("key", *key);
    return o;
}

// Nets 999.99 + 1000.5 + 10.50 + 10.5 give 2021.49, and quantities 40 + 20 + 3 + 60 give 123.
// Compared as text, 999.99 would rank above 1000.5 and 10.50 would differ from 10.5; compared as
// numbers, neither is so.
inline Obj stationAnswer() {
    return Obj{{"rows", Arr{station(u"st-cold"_s, "Холодный цех", "999.99", "30.0", 40),
                            station(u"st-hot"_s, "Горячий цех", "1000.5", "30.1", 20),
                            station(std::nullopt, "", "10.50", "5.0", 3),
                            station(u"st-old"_s, "Аппарат", "10.5", "4.0", 60, true)}},
               {"total", station(u""_s, "", "2021.49", "100.0", 123)},
               {"delivery", "500.00"},
               {"revenue", "2521.49"}};
}

inline Obj lineOf(int n) {
    return Obj{{"orderId", u"o%1"_s.arg(n)},
               {"orderNo", 1000 + n},
               {"kind", "SALE"},
               {"at", "2025-03-04T07:05:00Z"},
               {"dishName", "Борщ"},
               {"quantity", 2},
               {"price", "1200.00"},
               {"discount", "0.00"},
               {"comboPart", false},
               {"restaurantName", "Достык"},
               {"payments", Arr{"Наличные"}},
               {"status", "DELIVERED"},
               {"net", "2400.00"}};
}

// count lines, answered by offset and limit.
inline FakeResponse linesPage(const FakeRequest& request, int count) {
    // toInt gives 0 for a missing parameter, so a request without a limit gets the count but no
    // items.
    const int offset = request.query.queryItemValue(u"offset"_s).toInt();
    const int limit = request.query.queryItemValue(u"limit"_s).toInt();
    Arr items;
    // With count 250, offset 200 and limit 100 this runs from 200 to 249 and yields orders o201 to
    // o250. An offset at or past count yields an empty page.
    for (int i = offset; i < std::min(count, offset + limit); ++i)
        items.append(lineOf(i + 1));
    // count is the size of the whole list, not of this page. The total equals 250 lines of 2400.00
    // and does not change with count.
    return FakeResponse::json(Obj{{"count", count}, {"total", "600000.00"}, {"items", items}});
}

inline void listRoutes(FakeServer& server) {
    server.on("GET", "/api/v1/production-stations",
              FakeResponse::json(
                  Obj{{"items", Arr{Obj{{"id", "st-hot"}, {"name", "Горячий цех"}, {"active", true}},
                                    Obj{{"id", "st-old"}, {"name", "Аппарат"}, {"active", false}}}}}));
    server.on(
        "GET", "/api/v1/menu-categories",
        FakeResponse::json(Arr{Obj{{"id", "c1"}, {"name", "Супы"}}, Obj{{"id", "c2"}, {"name", "Салаты"}}}));
    server.on(
        "GET", "/api/v1/products",
        FakeResponse::json(Obj{{"items", Arr{Obj{{"id", "p1"}, {"name", "Борщ"}, {"categoryId", "c1"}},
                                             Obj{{"id", "p2"}, {"name", "Оливье"}, {"categoryId", "c2"}}}}}));
}

inline SalesBreakdownInputs inputs(const QString& mode = u"product"_s) {
    return SalesBreakdownInputs{.mode = mode,
                                .from = u"2025-03-01"_s,
                                .to = u"2025-03-05"_s,
                                .placeName = u"Достык"_s,
                                .restaurantId = u"r2"_s};
}

// A query as sent or made: "from=...&to=...".
inline QString joined(const ApiQuery& query) {
    QStringList parts;
    // Nothing is percent-encoded, and an empty value still leaves its "key=" in the text.
    for (const auto& [key, value] : query)
        parts.append(key + u'=' + value);
    return parts.join(u'&');
}

struct Breakdown {
    // Declared before window, so it is destroyed after it: the screen holds a reference to this
    // fixture's controller and dies with the window.
    std::unique_ptr<ControllerFixture> f = reportsFixture();
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    SalesBreakdown* screen = nullptr;
    // With lists false the filter list routes are not registered here, and the screen is created
    // at once, so it starts without them.
    explicit Breakdown(const QString& mode = u"product"_s, int width = 1280, bool lists = true) {
        if (lists)
            listRoutes(f->server);
        f->server.on("GET", "/api/v1/analytics/sales?by=product", FakeResponse::json(dishAnswer()));
        f->server.on("GET", "/api/v1/analytics/sales?by=station", FakeResponse::json(stationAnswer()));
        f->server.on("GET", "/api/v1/analytics/sales/lines",
                     [](const FakeRequest& r) { return linesPage(r, 250); });
        window->resize(width, 900);
        window->setAutoFillBackground(true);
        auto* layout = new QVBoxLayout(window.get());
        screen = new SalesBreakdown(*f->controller, inputs(mode));
        layout->addWidget(screen);
        window->show();
    }
    FakeServer& server() { return f->server; }
    // An error also ends the wait, so a true result does not prove that there is an answer.
    bool loaded() {
        return tabroWaitFor(
            [this] { return screen->state().answer.has_value() || screen->state().error; }, kTabroTestWaitMs);
    }
    bool answered() { return allAnswered(*f->controller->api().client()); }
    int salesReads() const { return f->server.count("GET", u"/api/v1/analytics/sales"_s); }
    // Needs at least one sales read before it, because last() must not be called on an empty list.
    QString lastSalesQuery() const {
        return sentQuery(f->server.requests("GET", u"/api/v1/analytics/sales"_s).last());
    }
    QStringList rowIds() const {
        QStringList ids;
        for (const ReportRow& row : screen->tableRows())
            ids.append(row.id);
        return ids;
    }
};

} // namespace sales
