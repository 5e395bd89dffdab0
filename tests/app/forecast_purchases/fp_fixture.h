/*
 * Builds the JSON answers a fake server gives to the forecast and purchases reports, and helps
 * tests sign in, show a page and read its tables. Small builders make one day, price row or
 * discrepancy, and the sample functions assemble them into whole answers. Amounts are decimal
 * strings, while counts may be strings or numbers, and some entries lack optional keys, so a page
 * meets both forms and the gaps. Register answers on the fixture's server before building the page
 * that asks for them, and let the window holding that page go before the fixture whose controller
 * it uses.
 */
#pragma once
// Small forecast, plan, prices and purchases answers for the two reports, and a signed-in central
// state on 5 March 2025 whose branches the test chooses.

#include "../reports/reports_fixture.h"
#include "ui/reports/report_page.h"

#include <QJsonArray>
#include <QVBoxLayout>
#include <QWidget>

inline const QString kApi = u"/api/v1"_s;

// An empty peakHour leaves the key out instead of writing null. The hours don't depend on the
// arguments; the entry for 19 has no revenue and gives people as a number, where the other two use
// strings.
inline QJsonObject forecastDay(const QString& date, const QString& revenue, const QString& orders,
                               int basisWeeks, std::optional<int> peakHour = 19) {
    QJsonObject day{
        {"date", date},
        {"revenue", revenue},
        {"orders", orders},
        {"peakPeople", 4},
        {"basisWeeks", basisWeeks},
        {"hours",
         QJsonArray{QJsonObject{{"hour", 18}, {"orders", "8.5"}, {"revenue", "36000.00"}, {"people", "2"}},
                    QJsonObject{{"hour", 19}, {"orders", "12"}, {"people", 3}},
                    QJsonObject{{"hour", 20}, {"orders", "2"}, {"revenue", "8000.00"}, {"people", "1"}}}}};
    if (peakHour)
        day.insert("peakHour", *peakHour);
    return day;
}

// Seven days from 6 March, a holiday on the second; the accuracy of three past days.
inline QJsonObject sampleForecast(int basisWeeks = 4) {
    QJsonArray days;
    const QStringList revenues{"1234.50",   "612400.00", "398000.00", "452300.50",
                               "488900.00", "0.00",      "701250.00"};
    // The index sets the date and the odd days: i = 0 is 2025-03-06 with a fractional 2.5 orders,
    // and i = 5 is 2025-03-11 with zero revenue and no peak hour. The loop indexes revenues
    // directly, so both must keep the same length.
    for (int i = 0; i < 7; ++i) {
        QJsonObject day =
            forecastDay(QDate(2025, 3, 6 + i).toString(Qt::ISODate), revenues[i],
                        i == 0 ? u"2.5"_s : u"104"_s, basisWeeks, i == 5 ? std::nullopt : std::optional(19));
        if (i == 1)
            day.insert("holiday", "Наурыз");
        days.append(day);
    }
    // The error is forecast less actual as a share of the forecast: (400000 - 417000) / 400000 =
    // -4.25 %. The last day has neither an actual nor an error.
    QJsonArray past{QJsonObject{{"date", "2025-03-02"},
                                {"forecastRevenue", "400000.00"},
                                {"actualRevenue", "417000.00"},
                                {"errorPct", "-4.25"}},
                    QJsonObject{{"date", "2025-03-03"},
                                {"forecastRevenue", "420000.00"},
                                {"actualRevenue", "420000.00"},
                                {"errorPct", "0"}},
                    QJsonObject{{"date", "2025-03-04"}, {"forecastRevenue", "410000.00"}}};
    return QJsonObject{{"days", days},
                       {"ordersPerPersonHour", "6.5"},
                       {"accuracy", QJsonObject{{"accuracyPct", "91.35"}, {"days", past}}}};
}

// Where suggested is present it equals need less onHand: 18.5 - 6 = 12.5 and 95 - 30 = 65. The
// second order line has no stock, suggestion or supplier, and the second staff day has no peak
// hour.
inline QJsonObject samplePlan() {
    return QJsonObject{
        {"date", "2025-03-06"},
        {"orderUntil", "2025-03-12"},
        {"prep", QJsonArray{QJsonObject{{"itemId", "pf1"},
                                        {"name", "Тесто"},
                                        {"unit", "kg"},
                                        {"need", "18.5"},
                                        {"onHand", "6"},
                                        {"suggested", "12.5"}}}},
        {"order",
         QJsonArray{QJsonObject{{"itemId", "i1"},
                                {"name", "Мука"},
                                {"unit", "kg"},
                                {"need", "95"},
                                {"onHand", "30"},
                                {"suggested", "65"},
                                {"supplierName", "Зерно и Ко"}},
                    QJsonObject{{"itemId", "i2"}, {"name", "Базилик"}, {"unit", "bunch"}, {"need", "8"}}}},
        {"staff",
         QJsonArray{
             QJsonObject{{"date", "2025-03-06"}, {"peakHour", 19}, {"peakOrders", "12"}, {"people", 3}},
             QJsonObject{{"date", "2025-03-11"}, {"peakOrders", "0"}, {"people", "0"}}}}};
}

// changePct is written as given, not worked out from the fixed prices 480.00 and 520.00. An
// undefined value leaves the key out, which differs from a JSON null.
inline QJsonObject priceRow(const QString& id, const QJsonValue& changePct, bool grown = false) {
    QJsonObject row{{"supplierProductId", id},
                    {"itemName", "Молоко"},
                    {"supplierName", "Молочный двор"},
                    {"unit", "l"},
                    {"startPrice", "480.00"},
                    {"lastPrice", "520.00"},
                    {"grown", grown},
                    {"decrease", "0.00"},
                    {"loss", "1920.00"},
                    {"quantity", "240"},
                    {"amount", "124800.00"},
                    {"switchSupplier", false}};
    if (!changePct.isUndefined())
        row.insert("changePct", changePct);
    return row;
}

inline QJsonObject samplePrices(const QString& totalLoss = u"150.00"_s) {
    QJsonObject cheaper = priceRow(u"sp2"_s, "-5");
    // Replaces the false that priceRow wrote. The saving below agrees with that row: (520.00 -
    // 495.00) * 240 = 6000.00.
    cheaper.insert("switchSupplier", true);
    cheaper.insert("cheaper",
                   QJsonObject{{"supplierName", "Фермер"}, {"price", "495.00"}, {"saving", "6000.00"}});
    return QJsonObject{
        {"rows", QJsonArray{priceRow(u"sp1"_s, "12.34", true), cheaper, priceRow(u"sp3"_s, "0"),
                            priceRow(u"sp4"_s, QJsonValue(QJsonValue::Undefined))}},
        {"priceIncreasePct", "5"},
        {"totalLoss", totalLoss},
        {"totalDecrease", "1440.00"}};
}

inline QJsonObject discrepancy(const QString& id, const QString& status, bool document) {
    QJsonObject d{{"id", id},
                  {"itemName", "Молоко"},
                  {"supplierName", "Молочный двор"},
                  {"restaurantName", "Достык"},
                  {"createdAt", "2025-03-03T09:40:00Z"},
                  {"kindName", "Отказ"},
                  {"expected", "24"},
                  {"actual", "22.5"},
                  {"amount", "1040.00"},
                  {"status", status}};
    // Without a document the key is absent, not empty; with one, id d1 links to doc-d1.
    if (document)
        d.insert("stockDocumentId", QString(u"doc-"_s + id));
    return d;
}

inline QJsonObject samplePurchases(const QString& by, const QJsonArray& discrepancies) {
    QJsonArray rows;
    // Grouping by day gives one row keyed by its date, without quantity or unit. Any other value
    // gives two rows keyed from it, such as supplier-1 and supplier-2, and just the first has a
    // quantity. The totals below are fixed and not summed from the rows.
    if (by == u"day"_s)
        rows = {QJsonObject{{"key", "2025-03-03"},
                            {"label", "2025-03-03"},
                            {"receipts", 3},
                            {"amount", "98400.00"},
                            {"discrepancies", 1},
                            {"discrepancyAmount", "1040.00"}}};
    else
        rows = {QJsonObject{{"key", QString(by + u"-1"_s)},
                            {"label", "Молочный двор"},
                            {"receipts", 6},
                            {"quantity", "240.5"},
                            {"unit", "l"},
                            {"amount", "335040.00"},
                            {"discrepancies", 2},
                            {"discrepancyAmount", "3200.00"}},
                QJsonObject{{"key", QString(by + u"-2"_s)},
                            {"label", "Зелёный сад"},
                            {"receipts", 1},
                            {"amount", "22500.00"},
                            {"discrepancies", 0},
                            {"discrepancyAmount", "0.00"}}};
    return QJsonObject{
        {"totalAmount", "461000.00"}, {"receipts", 14}, {"rows", rows}, {"discrepancies", discrepancies}};
}

// A signed-in state whose server lists the given branches.
inline std::unique_ptr<ControllerFixture> branchesFixture(const QJsonArray& branches,
                                                          const QStringList& rights = {"analytics.view"}) {
    auto f = std::make_unique<ControllerFixture>();
    // The clock and both answers are set before signIn runs, so requests made while signing in
    // already find them.
    f->controller->viewClock = reportsNow;
    f->server.on("GET", kApi + "/me", FakeResponse::json(sampleMeWith(rights)));
    f->server.on("GET", kApi + "/restaurants", FakeResponse::json(QJsonObject{{"items", branches}}));
    awaitTask(f->signIn());
    return f;
}

// A page in a shown window of the given width.
struct Shown {
    QWidget window;
    explicit Shown(QWidget* page, int width = 1280, int height = 900) {
        window.setAutoFillBackground(true);
        window.resize(width, height);
        // The layout belongs to the window, and adding the page makes the window its parent. The
        // page must therefore be created with new and not deleted by the test: it goes when Shown
        // goes out of scope.
        auto* column = new QVBoxLayout(&window);
        column->setContentsMargins(0, 0, 0, 0);
        column->addWidget(page);
        window.show();
    }
};

// The rows of a named report table, or none while it is not there.
inline const std::vector<ReportRow>* tableRows(const QWidget* root, const QString& name) {
    // The search covers all descendants of root. The result points into the table's own
    // parameters, so it must not outlive the table; null means no such table, while an empty
    // vector means a table without rows.
    const auto* table = root->findChild<ReportTable*>(name);
    return table ? &table->params().rows : nullptr;
}
