// The planning, reporting and period closing calls through the fake server: what each sends,
// how the named ones keep their keys, and how their answers are read.
#include "finance_calls.h"
#include "state/common/system_alert_records.h"
#include "state/finance/accountant_day_records.h"
#include "state/finance/budget_records.h"
#include "state/finance/cashflow_records.h"
#include "state/finance/money_dashboard_records.h"
#include "state/finance/payment_calendar_records.h"
#include "state/finance/period_close_records.h"
#include "state/finance/pnl_records.h"
#include "state/reports/no_revenue_records.h"
#include "state/reports/report_filter.h"
#include "state/reports/sales_report_records.h"
#include "test_main.h"

#include <QTest>

#include <stdexcept>

using namespace Qt::Literals::StringLiterals;

namespace {
using Obj = QJsonObject;
// The rows spell these two dates out as text, 2026-03-01 and 2026-03-31, in queries and bodies
// alike, so moving either date means changing every expected string built on it.
const QDate d1(2026, 3, 1);
const QDate d2(2026, 3, 31);
// An id holding a slash, a climb to the parent and a question mark. In a path it has to stay one
// segment, a%2F..%2Fb%3Fc: slashes become %2F, the question mark %3F, the dots stay. In the name
// of a key it is used raw.
const QString oddId = QStringLiteral("a/../b?c");

// One receipt is delayed by five days and no obligation is moved. The pair {"er1", 5} is sent as
// an object with id and days, and the empty list of moves is sent as an empty array rather than
// left out.
const WhatIfScenario scenario{.name = "Задержка",
                              .delayReceipts = QList<std::pair<QString, int>>{{"er1", 5}},
                              .moveObligations = QList<std::pair<QString, int>>{},
                              .receiptsChangePct = "-10"};
// The body of a what-if without any scope. The network row expects it as it stands; the branch and
// account rows expect it with one more key, added by withScope.
const Obj scenarioSent{{"name", "Задержка"},
                       {"receiptsChangePct", "-10"},
                       {"delayReceipts", QJsonArray{Obj{{"id", "er1"}, {"days", 5}}}},
                       {"moveObligations", QJsonArray{}}};

// Takes the body by value, so adding a scope to scenarioSent leaves the shared constant as it was
// for the other rows.
Obj withScope(Obj body, const Obj& scope) {
    // A key present in both objects would take the scope's value, since insert replaces. The rows
    // add restaurantId or accountId, neither of which scenarioSent holds.
    for (auto m = scope.constBegin(); m != scope.constEnd(); ++m)
        body.insert(m.key(), m.value());
    return body;
}

// The table behind the first two slots. A row gives its name, the call, the HTTP method, the path,
// the query, then the body and the name of the idempotency key where there are any. The branch r2
// in many rows is not passed by the call: it comes from the fixture's controller, and naming the
// network or an account makes it go away.
const QList<FinanceWire>& planningRows() {
    // Built once, on the first call, and handed out by reference, so both checks read the same
    // rows.
    static const QList<FinanceWire> rows{
        {"moneyDashboard of the branch", [](FinanceApi& f) { awaitTask(f.moneyDashboard()); }, "GET",
         "/money-dashboard", "restaurantId=r2"},
        {"moneyDashboard of the network", [](FinanceApi& f) { awaitTask(f.moneyDashboard(true)); }, "GET",
         "/money-dashboard", ""},
        {"accountantDay", [](FinanceApi& f) { awaitTask(f.accountantDay()); }, "GET", "/accountant-day", ""},
        {"openAlerts", [](FinanceApi& f) { awaitTask(f.openAlerts()); }, "GET", "/system-alerts",
         "status=OPEN"},
        {"pnl", [](FinanceApi& f) { awaitTask(f.pnl({.from = d1, .to = d2})); }, "GET", "/pnl",
         "restaurantId=r2&from=2026-03-01&to=2026-03-31"},
        {"pnl of the network",
         [](FinanceApi& f) { awaitTask(f.pnl({.from = d1, .to = d2, .network = true})); }, "GET", "/pnl",
         "from=2026-03-01&to=2026-03-31"},
        {"pnlBranches", [](FinanceApi& f) { awaitTask(f.pnlBranches(d1, d2)); }, "GET", "/pnl/branches",
         "from=2026-03-01&to=2026-03-31"},
        {"pnlBranchesIn a city", [](FinanceApi& f) { awaitTask(f.pnlBranchesIn(d1, d2, "c1")); }, "GET",
         "/pnl/branches", "from=2026-03-01&to=2026-03-31&cityId=c1"},
        {"pnlBranchesIn the network", [](FinanceApi& f) { awaitTask(f.pnlBranchesIn(d1, d2, std::nullopt)); },
         "GET", "/pnl/branches", "from=2026-03-01&to=2026-03-31"},
        {"pnlDishes",
         [](FinanceApi& f) {
             // A restaurant named by the caller takes the place of the fixture's branch: the query
             // carries r1 and no r2.
             awaitTask(f.pnlDishes({.by = "category", .from = d1, .to = d2, .restaurantId = "r1"}));
         },
         "GET", "/pnl/breakdown", "by=category&from=2026-03-01&to=2026-03-31&restaurantId=r1"},
        {"drillDown", [](FinanceApi& f) { awaitTask(f.drillDown("COGS", {.from = d1, .to = d2})); }, "GET",
         "/pnl/drill-down", "restaurantId=r2&line=COGS&from=2026-03-01&to=2026-03-31"},
        {"salesOrders", [](FinanceApi& f) { awaitTask(f.salesOrders(d1, d2, "r1")); }, "GET",
         "/pnl/drill-down", "line=NET_REVENUE&from=2026-03-01&to=2026-03-31&restaurantId=r1"},
        {"noRevenueOf without the filter's channel",
         [](FinanceApi& f) {
             // The filter holds a channel, but this report is asked without it: the query has the
             // dates and the city, and DELIVERY appears nowhere. The city also stands in for the
             // branch, so there is no restaurantId.
             awaitTask(f.noRevenueOf(
                 ReportFilter{.from = d1, .to = d2, .scope = {.cityId = "c1"}, .channel = "DELIVERY"}));
         },
         "GET", "/reports/no-revenue", "from=2026-03-01&to=2026-03-31&cityId=c1"},

        {"cashflow of the branch with neither flag nor account",
         [](FinanceApi& f) { awaitTask(f.cashflow({.from = d1, .to = d2})); }, "GET", "/cashflow",
         "restaurantId=r2&from=2026-03-01&to=2026-03-31"},
        {"cashflow of an account, flag unset",
         [](FinanceApi& f) { awaitTask(f.cashflow({.from = d1, .accountId = "a1", .groupBy = "week"})); },
         "GET", "/cashflow", "from=2026-03-01&accountId=a1&groupBy=week"},
        {"cashflow of the network", [](FinanceApi& f) { awaitTask(f.cashflow({.network = true})); }, "GET",
         "/cashflow", ""},
        {"cashflowDrillDown",
         [](FinanceApi& f) {
             // The period is a month written as text and goes out unchanged beside the two full
             // dates. With neither an account nor the network flag given, the branch leads the
             // query; the next row shows an account replacing it.
             awaitTask(f.cashflowDrillDown(
                 {.from = d1, .to = d2, .section = "OPERATING", .code = "RENT", .period = "2026-03"}));
         },
         "GET", "/cashflow/drill-down",
         "restaurantId=r2&from=2026-03-01&to=2026-03-31&section=OPERATING&code=RENT&period=2026-03"},
        {"cashflowDrillDown of an account",
         [](FinanceApi& f) { awaitTask(f.cashflowDrillDown({.accountId = "a1", .code = "RENT"})); }, "GET",
         "/cashflow/drill-down", "accountId=a1&code=RENT"},
        {"cashForecast of the branch", [](FinanceApi& f) { awaitTask(f.cashForecast()); }, "GET",
         "/cash-forecast", "restaurantId=r2"},
        {"cashForecast of an account", [](FinanceApi& f) { awaitTask(f.cashForecast("a1")); }, "GET",
         "/cash-forecast", "accountId=a1"},
        {"whatIf of the branch", [](FinanceApi& f) { awaitTask(f.whatIf(scenario)); }, "POST",
         "/cash-forecast/what-if", "", withScope(scenarioSent, Obj{{"restaurantId", "r2"}})},
        {"whatIf of the network", [](FinanceApi& f) { awaitTask(f.whatIf(scenario, std::nullopt, true)); },
         "POST", "/cash-forecast/what-if", "", scenarioSent},
        {"whatIf of an account", [](FinanceApi& f) { awaitTask(f.whatIf(scenario, "a1")); }, "POST",
         "/cash-forecast/what-if", "", withScope(scenarioSent, Obj{{"accountId", "a1"}})},
        {"paymentCalendar",
         [](FinanceApi& f) {
             // Grouping and category narrow the calendar without touching its scope, so the branch
             // r2 is still sent. In the row after this one the account alone is sent, with no
             // dates, since unset fields leave no empty parameters behind.
             awaitTask(f.paymentCalendar({.from = d1, .to = d2, .groupBy = "day", .categoryId = "mc1"}));
         },
         "GET", "/payment-calendar",
         "restaurantId=r2&from=2026-03-01&to=2026-03-31&groupBy=day&categoryId=mc1"},
        {"paymentCalendar of an account",
         [](FinanceApi& f) { awaitTask(f.paymentCalendar({.accountId = "a1"})); }, "GET", "/payment-calendar",
         "accountId=a1"},

        {"obligations of the branch by default", [](FinanceApi& f) { awaitTask(f.obligations()); }, "GET",
         "/payment-obligations", "restaurantId=r2"},
        {"obligations of the network",
         [](FinanceApi& f) { awaitTask(f.obligations({.status = "PLANNED", .to = d2, .network = true})); },
         "GET", "/payment-obligations", "status=PLANNED&to=2026-03-31"},
        {"createObligation",
         [](FinanceApi& f) {
             // Money travels as text with two decimals, so the parsed 250000 is expected as
             // "250000.00" and not as a JSON number. The due date is ISO text, and the restaurant
             // is the r1 given here, not the fixture's r2.
             awaitTask(f.createObligation({.title = "Аренда",
                                           .kind = "RENT",
                                           .amount = Money::parse("250000"),
                                           .dueDate = d2,
                                           .priority = "HIGH",
                                           .categoryId = "mc1",
                                           .counterparty = "ТОО Арендодатель",
                                           .restaurantId = "r1"}));
         },
         "POST", "/payment-obligations", "",
         Obj{{"title", "Аренда"},
             {"kind", "RENT"},
             {"amount", "250000.00"},
             {"dueDate", "2026-03-31"},
             {"priority", "HIGH"},
             {"categoryId", "mc1"},
             {"counterparty", "ТОО Арендодатель"},
             {"restaurantId", "r1"}}},
        {"approveObligation", [](FinanceApi& f) { awaitTask(f.approveObligation(oddId)); }, "POST",
         "/payment-obligations/a%2F..%2Fb%3Fc/approve", "", Obj{}},
        {"cancelObligation", [](FinanceApi& f) { awaitTask(f.cancelObligation("po1", "дубль")); }, "POST",
         "/payment-obligations/po1/cancel", "", Obj{{"reason", "дубль"}}},
        {"rescheduleObligation", [](FinanceApi& f) { awaitTask(f.rescheduleObligation("po1", d2, "позже")); },
         "POST", "/payment-obligations/po1/reschedule", "",
         Obj{{"dueDate", "2026-03-31"}, {"reason", "позже"}}},
        {"payObligation",
         [](FinanceApi& f) {
             // The same odd id appears in two forms: encoded in the path, raw in the key's name
             // after "obligation-payment:". The amount parsed from 1200 is expected as "1200.00".
             awaitTask(f.payObligation(
                 oddId, {.amount = Money::parse("1200"), .fromAccountId = "a1", .documentRef = "пп 12"}));
         },
         "POST", "/payment-obligations/a%2F..%2Fb%3Fc/pay", "",
         Obj{{"amount", "1200.00"}, {"fromAccountId", "a1"}, {"documentRef", "пп 12"}},
         "obligation-payment:" + oddId},
        {"supplierInvoices", [](FinanceApi& f) { awaitTask(f.supplierInvoices()); }, "GET",
         "/supplier-invoices", ""},
        {"purchaseOrdersToPay", [](FinanceApi& f) { awaitTask(f.purchaseOrdersToPay()); }, "GET",
         "/purchase-orders", ""},
        {"receipts", [](FinanceApi& f) { awaitTask(f.receipts()); }, "GET", "/expected-receipts",
         "restaurantId=r2"},
        {"createReceipt",
         [](FinanceApi& f) {
             // Probability is sent as the number 80 while the amount is sent as text. No
             // restaurant is given, and the expected body has none: unlike the list of receipts in
             // the row above, this call does not fill in the fixture's branch.
             awaitTask(f.createReceipt({.title = "Банкет",
                                        .kind = "EVENT",
                                        .amount = Money::parse("90000"),
                                        .expectedDate = d1,
                                        .probability = 80}));
         },
         "POST", "/expected-receipts", "",
         Obj{{"title", "Банкет"},
             {"kind", "EVENT"},
             {"amount", "90000.00"},
             {"expectedDate", "2026-03-01"},
             {"probability", 80}}},
        {"closeReceipt received",
         [](FinanceApi& f) {
             // Fields left unset are missing from the body rather than sent as null. A received
             // receipt carries its transaction and no reason; the cancelled one in the next row
             // carries a reason and no transaction. A new budget version differs: its unset
             // copyFromVersionId is sent as null.
             awaitTask(f.closeReceipt("er1", {.status = "RECEIVED", .transactionId = "t1"}));
         },
         "POST", "/expected-receipts/er1/close", "", Obj{{"status", "RECEIVED"}, {"transactionId", "t1"}}},
        {"closeReceipt cancelled",
         [](FinanceApi& f) { awaitTask(f.closeReceipt("er1", {.status = "CANCELLED", .reason = "отказ"})); },
         "POST", "/expected-receipts/er1/close", "", Obj{{"status", "CANCELLED"}, {"reason", "отказ"}}},

        {"budgetVersions", [](FinanceApi& f) { awaitTask(f.budgetVersions()); }, "GET", "/budget-versions",
         ""},
        {"createBudgetVersion from nothing",
         [](FinanceApi& f) { awaitTask(f.createBudgetVersion({.name = "2026", .scenario = "BASE"})); },
         "POST", "/budget-versions", "",
         Obj{{"name", "2026"}, {"scenario", "BASE"}, {"copyFromVersionId", QJsonValue()}}},
        {"activateBudgetVersion", [](FinanceApi& f) { awaitTask(f.activateBudgetVersion(oddId)); }, "POST",
         "/budget-versions/a%2F..%2Fb%3Fc/activate", "", Obj{}},
        {"setBudgetLines",
         [](FinanceApi& f) {
             // The outer braces are the list and the inner ones its single line. The list is sent
             // wrapped under "lines", with the amount 5 written as "5.00".
             awaitTask(f.setBudgetLines("bv1", {{.restaurantId = "r1",
                                                 .categoryId = "mc1",
                                                 .month = "2026-03",
                                                 .amount = Money::parse("5")}}));
         },
         "PUT", "/budget-versions/bv1/lines", "",
         Obj{{"lines", QJsonArray{Obj{{"restaurantId", "r1"},
                                      {"categoryId", "mc1"},
                                      {"month", "2026-03"},
                                      {"amount", "5.00"}}}}}},
        {"budget", [](FinanceApi& f) { awaitTask(f.budget({.from = d1, .to = d2, .versionId = "bv1"})); },
         "GET", "/budget", "restaurantId=r2&from=2026-03-01&to=2026-03-31&versionId=bv1"},

        {"financialPeriods", [](FinanceApi& f) { awaitTask(f.financialPeriods()); }, "GET",
         "/financial-periods", ""},
        {"periodChecks", [](FinanceApi& f) { awaitTask(f.periodChecks(oddId)); }, "GET",
         "/financial-periods/a%2F..%2Fb%3Fc/checks", ""},
        {"startClosing", [](FinanceApi& f) { awaitTask(f.startClosing("fp1")); }, "POST",
         "/financial-periods/fp1/start-closing", "", Obj{}},
        {"closePeriod", [](FinanceApi& f) { awaitTask(f.closePeriod("fp1")); }, "POST",
         "/financial-periods/fp1/close", "", Obj{}},
        {"reopenPeriod", [](FinanceApi& f) { awaitTask(f.reopenPeriod("fp1", "правка")); }, "POST",
         "/financial-periods/fp1/reopen", "", Obj{{"reason", "правка"}}},
        {"financialWeeks", [](FinanceApi& f) { awaitTask(f.financialWeeks()); }, "GET", "/financial-weeks",
         ""},
        {"weekChecks", [](FinanceApi& f) { awaitTask(f.weekChecks("fw1")); }, "GET",
         "/financial-weeks/fw1/checks", ""},
        {"weekStep start-closing", [](FinanceApi& f) { awaitTask(f.weekStep("fw1", "start-closing")); },
         "POST", "/financial-weeks/fw1/start-closing", "", Obj{}, "financial-week-start-closing:fw1"},
        {"weekStep close", [](FinanceApi& f) { awaitTask(f.weekStep(oddId, "close")); }, "POST",
         "/financial-weeks/a%2F..%2Fb%3Fc/close", "", Obj{}, "financial-week-close:" + oddId},
        {"weekStep reopen", [](FinanceApi& f) { awaitTask(f.weekStep("fw1", "reopen", "ошибка")); }, "POST",
         "/financial-weeks/fw1/reopen", "", Obj{{"reason", "ошибка"}}, "financial-week-reopen:fw1"},
        {"closePeriods", [](FinanceApi& f) { awaitTask(f.closePeriods()); }, "GET", "/close-periods", ""},
        {"setClosePeriods",
         [](FinanceApi& f) {
             // The units are sent in the order given, wrapped under "units". The answer to the
             // same call comes under "items", as the last part of answers() shows.
             awaitTask(f.setClosePeriods({"WEEK", "MONTH"}));
         },
         "PUT", "/close-periods", "", Obj{{"units", QJsonArray{"WEEK", "MONTH"}}}},
    };
    return rows;
}
} // namespace

// Two slots run the whole table; the others make their own fixture and script the fake server
// themselves, so no slot relies on what another one left behind.
class FinancePlanningCallsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // A new planning call is covered here by adding its row, with no new slot needed.
    void eachCallSendsWhatItsRowSays() { checkFinanceWire(planningRows()); }

    // The same table, looked at for its keys. The rows that name one are payObligation and the
    // three weekStep rows; the name is made of the operation and the id, such as
    // "financial-week-reopen:fw1".
    void namedCallsKeepTheirKeysUntilAnswered() { checkFinanceOnce(planningRows()); }

    // The reopen after a close whose answer was lost is its own operation, not the close again.
    void closeAndReopenOfAWeekAreTwoOperations() {
        // Declared before the api, so the controller the api was given is destroyed after it.
        const auto f = financeFixture(kFinanceRights);
        FinanceApi api(*f->controller);
        // The wildcard covers both /fw1/close and /fw1/reopen, so one scripted answer serves
        // whichever step is sent.
        f->server.on("POST", kFinanceBase + "/financial-weeks/**", FakeResponse::dropped());
        // A dropped answer leaves it unknown whether the week was closed. It reaches the caller as
        // OfflineException, and the key has to be kept for the repeat.
        QVERIFY_THROWS_EXCEPTION(OfflineException, awaitTask(api.weekStep("fw1", "close")));
        // The fake server records a request even when it drops the answer, so the key of the lost
        // close can still be read. It is compared twice below: the reopen must differ from it and
        // the repeated close must equal it.
        const QByteArray closeKey = f->server.requests().last().header("Idempotency-Key");
        // Scripting the same route again replaces the dropped answer. The status in the body is
        // not checked here; what matters is that both later calls are answered.
        f->server.on("POST", kFinanceBase + "/financial-weeks/**",
                     FakeResponse::json(Obj{{"status", "OPEN"}}));
        // The reopen is answered, which settles the reopen alone: the close stays unanswered under
        // its own name.
        awaitTask(api.weekStep("fw1", "reopen", "ошибка"));
        // With a shared key a server honouring idempotency could take the reopen for a repeat of
        // the close and never reopen the week.
        QVERIFY(f->server.requests().last().header("Idempotency-Key") != closeKey);
        // This is the retry of the lost close, sent after another step on the same week has
        // succeeded in between.
        awaitTask(api.weekStep("fw1", "close"));
        // The key comes back from before the reopen, so the server can recognise the operation it
        // may already have carried out.
        QCOMPARE(f->server.requests().last().header("Idempotency-Key"), closeKey);
    }

    // The step becomes part of both the path and the key's name, so an unknown word is refused
    // with invalid_argument before any request is made.
    void anUnknownWeekStepSendsNothing() {
        const auto f = financeFixture(kFinanceRights);
        // Counted after the fixture is ready, so requests made while setting it up do not matter.
        const qsizetype before = f->server.requests().size();
        // The match is exact: "CLOSE" and "start_closing" are refused although "close" and
        // "start-closing" are accepted. The empty step and the one climbing through the path are
        // refused in the same way, not encoded and sent. The literals are turned into QString one
        // by one as the loop runs.
        for (const QString step : {"delete", "", "close/../reopen", "CLOSE", "start_closing"})
            QVERIFY_THROWS_EXCEPTION(std::invalid_argument,
                                     awaitTask(FinanceApi(*f->controller).weekStep("fw1", step)));
        // The count is unchanged after five attempts, so the exception came instead of a request
        // and not after one.
        QCOMPARE(f->server.requests().size(), before);
    }

    // Each part scripts the route anew before its call, so the order of the steps within a part
    // matters: the latest answer set is the one read.
    void answers() {
        const auto f = financeFixture(kFinanceRights);
        FinanceApi api(*f->controller);
        const ObligationSource source{
            .sourceType = "SUPPLIER_INVOICE", .sourceId = "si1", .dueDate = d2, .priority = "NORMAL"};
        const QString fromSource = kFinanceBase + "/payment-obligations/from-source";
        // The answer is a bare array, and one source document may yield several obligations, here
        // two.
        f->server.on("POST", fromSource,
                     FakeResponse::json(QJsonArray{Obj{{"id", "po1"}}, Obj{{"id", "po2"}}}));
        const QList<PaymentObligation> made = awaitTask(api.obligationFromSource(source));
        // The size is checked before the index below is used, as QCOMPARE leaves the slot on a
        // mismatch.
        QCOMPARE(made.size(), 2);
        QCOMPARE(made[1].id, u"po2"_s);
        // Two shapes that must not pass as a list: an object wrapping it under "items", and an
        // array whose second element is the number 3. One bad element fails the whole answer
        // instead of being skipped. QJsonValue is written out on both so that the braced list has
        // a single element type.
        for (const QJsonValue& shape : {QJsonValue(Obj{{"items", QJsonArray{Obj{{"id", "po1"}}}}}),
                                        QJsonValue(QJsonArray{Obj{{"id", "po1"}}, 3})}) {
            f->server.on("POST", fromSource, FakeResponse::json(shape));
            QVERIFY_THROWS_EXCEPTION(FormatException, awaitTask(api.obligationFromSource(source)));
        }

        const QString lines = kFinanceBase + "/budget-versions/bv1/lines";
        // A success with no body at all still has to read as success, so the result is true
        // without anything to parse.
        f->server.on("PUT", lines, FakeResponse::empty());
        QVERIFY(awaitTask(api.setBudgetLines("bv1", {})));
        // The same call with the same empty list is now refused, to show that the result comes
        // from the answer and not from what was sent.
        f->server.on("PUT", lines, FakeResponse::error(409, "PERIOD_CLOSED", "Месяц закрыт"));
        // A plain try is used because the code carried by the exception is compared, which the
        // macro for expected exceptions does not allow.
        try {
            awaitTask(api.setBudgetLines("bv1", {}));
            // Reached when the call returned normally; QFAIL records the failure and leaves the
            // slot.
            QFAIL("a refusal read as success");
        } catch (const ApiException& refused) {
            QCOMPARE(refused.code, u"PERIOD_CLOSED"_s);
        }

        f->server.on(
            "PUT", kFinanceBase + "/close-periods",
            FakeResponse::json(Obj{{"items", QJsonArray{Obj{{"unit", "WEEK"}, {"enabled", true}}}}}));
        // The units returned are read from the answer's items, so the caller sees what the server
        // holds after the change.
        const QList<ClosePeriodUnit> units = awaitTask(api.setClosePeriods({"WEEK"}));
        QCOMPARE(units.size(), 1);
        QCOMPARE(units[0].unit, u"WEEK"_s);
    }
};

// The class with Q_OBJECT is declared in a source file, so the output of moc has to be included
// below it, under this file's own name.
TABRO_TEST(FinancePlanningCallsTest)
#include "finance_planning_calls_test.moc"
