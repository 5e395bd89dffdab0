// The payment calendar's objects read from the server's: full objects, members missing or of
// another type (read as none), numbers out of range, unknown codes kept; and the what-if body.
#include "state/finance/payment_calendar_records.h"
#include "test_main.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

using namespace Qt::StringLiterals;

// Checks how the payment calendar's records are built from server JSON and how a what-if scenario
// is turned back into a request body. Most slots are table-driven: a row supplies a JSON object
// and the record expected from it, the slot calls the type's fromJson and compares the two.
// Reading is lenient throughout: a member that is missing or unusable leaves its field at the
// default, and its neighbours are still read. Amounts end up as text whether they arrive as JSON
// strings or numbers. The metatype declarations cover the record types used as table columns;
// records checked directly have none here.
Q_DECLARE_METATYPE(CashForecast)
Q_DECLARE_METATYPE(PaymentCalendar)
Q_DECLARE_METATYPE(PaymentObligation)
Q_DECLARE_METATYPE(ExpectedReceipt)
Q_DECLARE_METATYPE(WhatIfScenario)

namespace {
using Obj = QJsonObject;
using Arr = QJsonArray;

// Shared input for gaps at both levels of a forecast. It mixes the two forms an amount can arrive
// in: deficit as a string, minBalance as a number.
const Obj kGap{{"date", "2026-03-20"},
               {"deficit", "150000.00"},
               {"minBalance", -150000},
               {"minBalanceDate", "2026-03-22"}};
// What kGap must read as; the two have to be changed together. A string amount keeps its text, so
// "150000.00" retains its zeros, while the number -150000 becomes "-150000" with no decimals
// added.
const CashGap kGapRead{.date = u"2026-03-20"_s,
                       .deficit = u"150000.00"_s,
                       .minBalance = u"-150000"_s,
                       .minBalanceDate = u"2026-03-22"_s};
} // namespace

// Qt Test pairs slots by name: forecast_data fills the table, then forecast runs once per row, so
// renaming one half without the other breaks the link. Slots with no _data partner run once.
// Because Q_OBJECT sits in a .cpp file, the generated .moc has to be included after the class.
class PaymentCalendarRecordsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Columns have to be declared before the first row, and each row streams its values in column
    // order. The names and types given here must match the QFETCH lines in forecast().
    void forecast_data() {
        QTest::addColumn<Obj>("json");
        QTest::addColumn<CashForecast>("expected");
        // The balances are taken as sent, not worked out: opening 1200000.50 plus 10 minus 20
        // would be 1199990.50, yet the first horizon must read "-5.00". In the second horizon a
        // null projectedClosingCash counts the same as a missing one, leaving just its days set.
        QTest::newRow("full") << Obj{{"openingCash", "1200000.50"},
                                     {"horizons",
                                      Arr{Obj{{"days", 7},
                                              {"expectedInflow", "10.00"},
                                              {"requiredOutflow", 20},
                                              {"projectedClosingCash", "-5.00"},
                                              {"gap", kGap}},
                                          Obj{{"days", 30}, {"projectedClosingCash", QJsonValue()}}}},
                                     {"gap", kGap},
                                     {"formula", "Сейчас + поступления − платежи"},
                                     {"scenario", "Задержка 7 дн."}}
                              << CashForecast{.openingCash = u"1200000.50"_s,
                                              .horizons = {{.days = 7,
                                                            .expectedInflow = u"10.00"_s,
                                                            .requiredOutflow = u"20"_s,
                                                            .projectedClosingCash = u"-5.00"_s,
                                                            .gap = kGapRead},
                                                           {.days = 30}},
                                              .gap = kGapRead,
                                              .formula = u"Сейчас + поступления − платежи"_s,
                                              .scenario = u"Задержка 7 дн."_s};
        // An empty object is valid input and gives a default record.
        QTest::newRow("empty") << Obj{} << CashForecast{};
        // A gap of null or of another type is no gap; a horizon that is no object reads as empty.
        QTest::newRow("wrong types") << Obj{{"openingCash", true},
                                            {"horizons", Arr{"x", Obj{{"days", "7"},
                                                                      {"gap", "soon"},
                                                                      {"projectedClosingCash", Arr{}}}}},
                                            {"gap", QJsonValue()},
                                            {"formula", 5},
                                            {"scenario", Obj{}}}
                                     << CashForecast{.horizons = {{}, {}}};
        // A gap exists as soon as its value is an object, even if little in it can be read. Dates
        // are stricter than amounts: the number 20260320 gives an empty date and is not turned
        // into digits, unlike a numeric minBalance.
        QTest::newRow("gap members of another type")
            << Obj{{"gap", Obj{{"date", 20260320}, {"deficit", Obj{}}, {"minBalance", "1"}}}}
            << CashForecast{.gap = CashGap{.minBalance = u"1"_s}};
        // Whole numbers beyond the range are clamped: 1e12 becomes 100000 and -1e12 becomes
        // -100000. A fraction is not rounded, so 7.5 gives 0 rather than 7. 1e300, too large for a
        // 64-bit integer, also gives 0 and not the upper limit. Each entry still keeps its place
        // in the list.
        QTest::newRow("days out of range or fractional")
            << Obj{{"horizons",
                    Arr{Obj{{"days", 1e12}}, Obj{{"days", -1e12}}, Obj{{"days", 7.5}}, Obj{{"days", 1e300}}}}}
            << CashForecast{.horizons = {{.days = 100000}, {.days = -100000}, {.days = 0}, {.days = 0}}};
    }
    // The whole record is compared at once, so fields a row leaves out of its expected value are
    // checked against their defaults too.
    void forecast() {
        QFETCH(Obj, json);
        QFETCH(CashForecast, expected);
        QCOMPARE(CashForecast::fromJson(json), expected);
    }

    void calendar_data() {
        QTest::addColumn<Obj>("json");
        QTest::addColumn<PaymentCalendar>("expected");
        // Covers the full nesting, from calendar to bucket to item. The item type NEW_KIND has to
        // survive as plain text, so a code the client does not know neither drops the item nor
        // changes it.
        QTest::newRow("full")
            << Obj{{"buckets",
                    Arr{Obj{{"period", "2026-03"},
                            {"openingCash", "100.00"},
                            {"expectedInflow", 50},
                            {"requiredOutflow", "30.00"},
                            {"projectedClosingCash", "120.00"},
                            {"items", Arr{Obj{{"type", "RECEIPT"}, {"title", "Kaspi"}, {"amount", "50.00"}},
                                          Obj{{"type", "NEW_KIND"}, {"title", "Аренда"}, {"amount", 30}}}}}}},
                   {"overdue",
                    Arr{Obj{
                        {"title", "Налог"}, {"amount", "7.00"}, {"date", "2026-03-01"}, {"kind", "TAX"}}}}}
            << PaymentCalendar{
                   .buckets = {{.period = u"2026-03"_s,
                                .openingCash = u"100.00"_s,
                                .expectedInflow = u"50"_s,
                                .requiredOutflow = u"30.00"_s,
                                .projectedClosingCash = u"120.00"_s,
                                .items = {{.type = u"RECEIPT"_s, .title = u"Kaspi"_s, .amount = u"50.00"_s},
                                          {.type = u"NEW_KIND"_s, .title = u"Аренда"_s, .amount = u"30"_s}}}},
                   .overdue = {{.title = u"Налог"_s,
                                .amount = u"7.00"_s,
                                .date = u"2026-03-01"_s,
                                .kind = u"TAX"_s}}};
        QTest::newRow("empty") << Obj{} << PaymentCalendar{};
        // A list must arrive as an array: a lone object under buckets gives no buckets, not one.
        // An array element that is an object counts even when none of its members can be read,
        // hence one empty overdue entry.
        QTest::newRow("wrong types")
            << Obj{{"buckets", Obj{{"period", "2026-03"}}},
                   {"overdue", Arr{Obj{{"title", 5}, {"amount", true}, {"date", 1}, {"kind", Arr{}}}}}}
            << PaymentCalendar{.overdue = {{}}};
        // Bad members do not discard the bucket. The numeric period 202603 reads as empty, as a
        // date does, and items given as text becomes an empty list.
        QTest::newRow("bucket members of another type")
            << Obj{{"buckets", Arr{Obj{{"period", 202603}, {"openingCash", Obj{}}, {"items", "x"}}}}}
            << PaymentCalendar{.buckets = {{}}};
    }
    void calendar() {
        QFETCH(Obj, json);
        QFETCH(PaymentCalendar, expected);
        QCOMPARE(PaymentCalendar::fromJson(json), expected);
    }

    // receipt() needs the exact code "RECEIPT". Lower case does not match, and an item without a
    // type is not a receipt.
    void receiptItemSign() {
        QVERIFY(CalendarItem::fromJson(Obj{{"type", "RECEIPT"}}).receipt());
        QVERIFY(!CalendarItem::fromJson(Obj{{"type", "receipt"}}).receipt());
        QVERIFY(!CalendarItem::fromJson(Obj{}).receipt());
    }

    // The extra column holds the expected result of open(), which goes by the status read from the
    // JSON. Across the rows, PAID and CANCELLED give false; APPROVED, an unknown status and a
    // missing one give true.
    void obligation_data() {
        QTest::addColumn<Obj>("json");
        QTest::addColumn<PaymentObligation>("expected");
        QTest::addColumn<bool>("open");
        QTest::newRow("full") << Obj{{"id", "o-1"},
                                     {"title", "Аренда за март"},
                                     {"kind", "RENT"},
                                     {"status", "APPROVED"},
                                     {"counterparty", "ТОО Арендодатель"},
                                     {"dueDate", "2026-03-25"},
                                     {"overdue", true},
                                     {"amount", "500000.00"},
                                     {"remainingAmount", 250000.5},
                                     {"categoryName", "Аренда"}}
                              << PaymentObligation{.id = u"o-1"_s,
                                                   .title = u"Аренда за март"_s,
                                                   .kind = u"RENT"_s,
                                                   .status = u"APPROVED"_s,
                                                   .counterparty = u"ТОО Арендодатель"_s,
                                                   .dueDate = u"2026-03-25"_s,
                                                   .overdue = true,
                                                   .amount = u"500000.00"_s,
                                                   .remainingAmount = u"250000.5"_s,
                                                   .categoryName = u"Аренда"_s}
                              << true;
        // With no status at all the obligation still counts as open.
        QTest::newRow("missing") << Obj{} << PaymentObligation{} << true;
        // A whole number id keeps its digits; "true" as a text is not overdue.
        QTest::newRow("wrong types") << Obj{{"id", 42},
                                            {"title", 5},
                                            {"counterparty", QJsonValue()},
                                            {"dueDate", 20260325},
                                            {"overdue", "true"},
                                            {"amount", Arr{}},
                                            {"status", "PAID"}}
                                     << PaymentObligation{.id = u"42"_s, .status = u"PAID"_s} << false;
        // Only a whole number can stand in for an id: 42 became "42" in the row above, while 4.5
        // leaves the id empty.
        QTest::newRow("fractional id") << Obj{{"id", 4.5}, {"status", "CANCELLED"}}
                                       << PaymentObligation{.status = u"CANCELLED"_s} << false;
        // ON_HOLD is kept as sent and treated as open, so an obligation with a new status is not
        // taken for a settled one.
        QTest::newRow("unknown codes kept")
            << Obj{{"kind", "LEASING"}, {"status", "ON_HOLD"}}
            << PaymentObligation{.kind = u"LEASING"_s, .status = u"ON_HOLD"_s} << true;
    }
    // open() is called on the record that was read, not on the expected one, so the path from JSON
    // status to answer is covered. A failed QCOMPARE leaves the slot, so open() is checked once
    // the fields agree.
    void obligation() {
        QFETCH(Obj, json);
        QFETCH(PaymentObligation, expected);
        QFETCH(bool, open);
        const PaymentObligation read = PaymentObligation::fromJson(json);
        QCOMPARE(read, expected);
        QCOMPARE(read.open(), open);
    }

    void receipt_data() {
        QTest::addColumn<Obj>("json");
        QTest::addColumn<ExpectedReceipt>("expected");
        // Unlike days or an id, probability may have a fraction: the number 87.5 becomes the text
        // "87.5".
        QTest::newRow("full")
            << Obj{{"id", "r-1"},          {"title", "Эквайринг Kaspi"},   {"kind", "ACQUIRING"},
                   {"status", "EXPECTED"}, {"expectedDate", "2026-03-18"}, {"amount", "100000.00"},
                   {"probability", 87.5},  {"weightedAmount", "87500.00"}}
            << ExpectedReceipt{.id = u"r-1"_s,
                               .title = u"Эквайринг Kaspi"_s,
                               .kind = u"ACQUIRING"_s,
                               .status = u"EXPECTED"_s,
                               .expectedDate = u"2026-03-18"_s,
                               .amount = u"100000.00"_s,
                               .probability = u"87.5"_s,
                               .weightedAmount = u"87500.00"_s};
        QTest::newRow("missing") << Obj{} << ExpectedReceipt{};
        // Booleans are not turned into text, so an id of true and a weightedAmount of false both
        // read as empty. The unknown status is still kept.
        QTest::newRow("wrong types") << Obj{{"id", true},
                                            {"title", Obj{}},
                                            {"expectedDate", 5},
                                            {"probability", QJsonValue()},
                                            {"weightedAmount", false},
                                            {"status", "NEW_STATUS"}}
                                     << ExpectedReceipt{.status = u"NEW_STATUS"_s};
        // A probability sent as text passes through unchanged, so both JSON forms end in the same
        // kind of field.
        QTest::newRow("probability as text")
            << Obj{{"probability", "50"}} << ExpectedReceipt{.probability = u"50"_s};
    }
    void receipt() {
        QFETCH(Obj, json);
        QFETCH(ExpectedReceipt, expected);
        QCOMPARE(ExpectedReceipt::fromJson(json), expected);
    }

    // The documents an obligation is planned from: ids and numbers by their digits too.
    void sources() {
        // Here invoiceNo accepts a number, 1024 giving "1024", whereas an obligation's title of 5
        // reads as empty. The expected value is wrapped in parentheses because the preprocessor
        // would otherwise split the macro's arguments at the commas inside the braces.
        QCOMPARE(SupplierInvoiceToPay::fromJson(Obj{{"id", 7},
                                                    {"invoiceNo", 1024},
                                                    {"invoiceDate", "2026-03-02"},
                                                    {"totalAmount", "9000.00"},
                                                    {"status", "POSTED"}}),
                 (SupplierInvoiceToPay{.id = u"7"_s,
                                       .invoiceNo = u"1024"_s,
                                       .invoiceDate = u"2026-03-02"_s,
                                       .totalAmount = u"9000.00"_s,
                                       .status = u"POSTED"_s}));
        // The date stays strict here as well: the number 1 is not a date, and true is not an
        // amount.
        QCOMPARE(SupplierInvoiceToPay::fromJson(Obj{{"invoiceDate", 1}, {"totalAmount", true}}),
                 SupplierInvoiceToPay{});
        QCOMPARE(PurchaseOrderToPay::fromJson(Obj{{"id", "po-1"},
                                                  {"number", "ЗК-15"},
                                                  {"supplierName", "Молочная ферма"},
                                                  {"total", 1500},
                                                  {"status", "SENT"}}),
                 (PurchaseOrderToPay{.id = u"po-1"_s,
                                     .number = u"ЗК-15"_s,
                                     .supplierName = u"Молочная ферма"_s,
                                     .total = u"1500"_s,
                                     .status = u"SENT"_s}));
        // A number is no supplier name and an object is no total, so the result equals a default
        // record.
        QCOMPARE(PurchaseOrderToPay::fromJson(Obj{{"supplierName", 5}, {"total", Obj{}}}),
                 PurchaseOrderToPay{});
    }

    // Rows hold the exact bytes expected, so they also fix which keys are left out: parts of the
    // scenario that are not set must not appear in the body.
    void whatIfBody_data() {
        QTest::addColumn<WhatIfScenario>("scenario");
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("name only") << WhatIfScenario{.name = u"Без изменений"_s}
                                   << QByteArray(R"({"name":"Без изменений"})");
        // A list asked for goes even when nothing is in it.
        QTest::newRow("empty shifts")
            << WhatIfScenario{.name = u"n"_s, .delayReceipts = QList<std::pair<QString, int>>()}
            << QByteArray(R"({"delayReceipts":[],"name":"n"})");
        // QJsonObject keeps its keys sorted, so the expected text is alphabetical at every level
        // and "days" comes before "id", although the pairs are written id first. Day shifts go out
        // as numbers and may be negative; amounts and the percentage go out as quoted text, and
        // the QDate as "2026-03-16".
        QTest::newRow("everything")
            << WhatIfScenario{.name = u"n"_s,
                              .delayReceipts = QList<std::pair<QString, int>>{{u"r-1"_s, 7}},
                              .moveObligations =
                                  QList<std::pair<QString, int>>{{u"o-1"_s, -3}, {u"o-2"_s, -3}},
                              .receiptsChangePct = u"-12.5"_s,
                              .extraOutflows = {{.date = QDate(2026, 3, 16),
                                                 .amount = u"5000"_s,
                                                 .title = u"Доп. платёж"_s}}}
            << QByteArray(R"({"delayReceipts":[{"days":7,"id":"r-1"}],)"
                          R"("extraOutflows":[{"amount":"5000","date":"2026-03-16","title":"Доп. платёж"}],)"
                          R"("moveObligations":[{"days":-3,"id":"o-1"},{"days":-3,"id":"o-2"}],)"
                          R"("name":"n","receiptsChangePct":"-12.5"})");
    }
    void whatIfBody() {
        QFETCH(WhatIfScenario, scenario);
        QFETCH(QByteArray, body);
        // Compact output has no spaces or line breaks; the default indented form would not match
        // the rows. Cyrillic text is written as UTF-8 rather than escaped, so the literals above
        // rely on this source being UTF-8.
        QCOMPARE(QJsonDocument(scenario.toJson()).toJson(QJsonDocument::Compact), body);
    }
};

TABRO_TEST(PaymentCalendarRecordsTest)
#include "payment_calendar_records_test.moc"
