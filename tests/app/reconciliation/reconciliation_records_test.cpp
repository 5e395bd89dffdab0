// The daily reconciliation read from the server's objects: the day with its lines, the material
// behind a variance and the dashboard's accounts; members missing or of another type read as none,
// unknown codes kept, amounts exact as sent.
#include "state/finance/reconciliation_records.h"
#include "test_main.h"

#include <QJsonArray>
#include <QTest>

using namespace Qt::StringLiterals;

// Feeds hand-built JSON objects to the fromJson readers and to dashboardAccounts, then compares
// the results with structs written out by hand. The helpers come in pairs, one giving the JSON and
// one giving the struct it must become, so a change to either side needs the same change in its
// partner. Data functions fill the rows and the test of the same name fetches them by column name.
// The metatype declarations let these types travel through QTest's columns. No server or widget
// takes part.
Q_DECLARE_METATYPE(Reconciliation)
Q_DECLARE_METATYPE(VarianceInvestigation)
Q_DECLARE_METATYPE(std::optional<QList<MoneyAccountSummary>>)

namespace {
using Obj = QJsonObject;
using Arr = QJsonArray;
using Text = std::optional<QString>;

// Sends the amounts in mixed forms on purpose: strings with one and two decimals, and the variance
// as a JSON number. oddLineMembers() overwrites or removes each member set here and expects a
// default line, so a member added here has to be spoiled there as well.
Obj fullLine() {
    return Obj{{"id", "ln1"},
               {"account", Obj{{"id", "a1"}, {"name", "Касса зала"}, {"type", "CASH_REGISTER"}}},
               {"systemBalance", "125000.50"},
               {"actualBalance", "124000.5"},
               {"variance", -1000},
               {"settled", true},
               {"explanation", "Инкассация"},
               {"explainedDocumentRef", "акт 3"},
               {"actualComment", "пересчитали"}};
}

// The string beside the line object must be skipped, so two entries in "lines" give one line in
// the result.
Obj fullDay() {
    return Obj{{"id", "rc1"},
               {"businessDate", "2026-03-13"},
               {"status", "ISSUE"},
               {"restaurantName", "Абая"},
               {"totalSystem", "125000.50"},
               {"totalActual", "124000.50"},
               {"totalVariance", "-1000.00"},
               {"lines", Arr{fullLine(), "not a line"}}};
}

// What fullLine() must become. Text amounts keep their digits, so "124000.5" gains no trailing
// zero, and the number -1000 becomes the text "-1000".
ReconciliationAccountLine lineRead() {
    return {.id = u"ln1"_s,
            .account = {.id = u"a1"_s, .name = u"Касса зала"_s, .type = u"CASH_REGISTER"_s},
            .systemBalance = u"125000.50"_s,
            .actualBalance = u"124000.5"_s,
            .variance = u"-1000"_s,
            .settled = true,
            .explanation = u"Инкассация"_s,
            .explainedDocumentRef = u"акт 3"_s,
            .actualComment = u"пересчитали"_s};
}

// Type, label and time are fixed, so rows built from this differ only in id and amount;
// operationRead() repeats the same constants for the expected side.
Obj operation(const char* tx, const char* amount) {
    return Obj{{"transactionId", tx},
               {"type", "REVENUE_RECEIPT"},
               {"label", "Смена 12"},
               {"amount", amount},
               {"occurredAt", "2026-03-13T18:00:00+05:00"}};
}

InvestigatedOperation operationRead(const QString& tx, const QString& amount) {
    return {.transactionId = tx,
            .type = u"REVENUE_RECEIPT"_s,
            .label = u"Смена 12"_s,
            .amount = amount,
            .occurredAt = u"2026-03-13T18:00:00+05:00"_s};
}
} // namespace

class ReconciliationRecordsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void day_data() {
        QTest::addColumn<Obj>("json");
        QTest::addColumn<Reconciliation>("expected");
        QTest::newRow("full; an entry that is no object left out")
            << fullDay()
            << Reconciliation{.id = u"rc1"_s,
                              .businessDate = u"2026-03-13"_s,
                              .status = u"ISSUE"_s,
                              .restaurantName = u"Абая"_s,
                              .totalSystem = u"125000.50"_s,
                              .totalActual = u"124000.50"_s,
                              .totalVariance = u"-1000.00"_s,
                              .lines = {lineRead()}};
        // A null member and an absent one must give the same result: restaurantName and
        // totalActual are null here, totalVariance and lines are missing, and the expected struct
        // leaves all four at their defaults.
        QTest::newRow("summary: no lines, company, not entered")
            << Obj{{"id", "rc2"},           {"businessDate", "2026-03-12"},
                   {"status", "OPEN"},      {"restaurantName", QJsonValue()},
                   {"totalSystem", "0.00"}, {"totalActual", QJsonValue()}}
            << Reconciliation{.id = u"rc2"_s,
                              .businessDate = u"2026-03-12"_s,
                              .status = u"OPEN"_s,
                              .totalSystem = u"0.00"_s};
        QTest::newRow("an unknown status kept as it came")
            << Obj{{"id", "rc3"}, {"status", "DISPUTED"}}
            << Reconciliation{.id = u"rc3"_s, .status = u"DISPUTED"_s};
        // Each value is present but of the wrong type, and the result must equal a default day.
        // Numbers are accepted for amounts only: the id 7 and the date 20260313 are not turned
        // into text.
        QTest::newRow("members of another type read as none") << Obj{{"id", 7},
                                                                     {"businessDate", 20260313},
                                                                     {"status", true},
                                                                     {"restaurantName", Arr{"Абая"}},
                                                                     {"totalSystem", Obj{}},
                                                                     {"totalActual", true},
                                                                     {"totalVariance", Arr{}},
                                                                     {"lines", "ln1"}}
                                                              << Reconciliation{};
        // A whole number must come out without an exponent or a decimal part, and 0.1 as "0.1"
        // rather than the longer expansion of its binary value.
        QTest::newRow("amounts as numbers read by their exact digits")
            << Obj{{"id", "rc4"}, {"totalSystem", 12345678901234.0}, {"totalVariance", 0.1}}
            << Reconciliation{.id = u"rc4"_s, .totalSystem = u"12345678901234"_s, .totalVariance = u"0.1"_s};
    }
    void day() {
        QFETCH(Obj, json);
        QFETCH(Reconciliation, expected);
        const Reconciliation got = Reconciliation::fromJson(json);
        // The members are compared one by one first so that a failure prints the differing values;
        // the final == would only report false, but it also covers the contents of the lines.
        QCOMPARE(got.id, expected.id);
        QCOMPARE(got.businessDate, expected.businessDate);
        QCOMPARE(got.status, expected.status);
        QCOMPARE(got.restaurantName, expected.restaurantName);
        QCOMPARE(got.totalSystem, expected.totalSystem);
        QCOMPARE(got.totalActual, expected.totalActual);
        QCOMPARE(got.totalVariance, expected.totalVariance);
        QCOMPARE(got.lines.size(), expected.lines.size());
        QVERIFY(got == expected);
    }

    void oddLineMembers() {
        Obj json = fullLine();
        json.insert("id", 3);
        json.insert("account", "a1");
        json.insert("systemBalance", QJsonValue());
        json.insert("actualBalance", Arr{"1"});
        json.remove("variance");
        // The text "true" does not count as settled, and neither does the number 1 further down;
        // only a JSON boolean does.
        json.insert("settled", "true");
        json.insert("explanation", 5);
        json.insert("explainedDocumentRef", QJsonValue());
        json.insert("actualComment", Obj{});
        QVERIFY(ReconciliationAccountLine::fromJson(json) == ReconciliationAccountLine{});
        // An account of the wrong shape inside keeps what it has.
        const ReconciliationAccountLine partial = ReconciliationAccountLine::fromJson(
            Obj{{"account", Obj{{"id", "a2"}, {"name", 9}, {"type", "SAFE_2"}}}, {"settled", 1}});
        // Only the bad name is lost, while the id and the unfamiliar type survive. The extra
        // parentheses keep the macro from splitting its arguments at the commas inside the braces.
        QCOMPARE(partial.account, (ReconciliationAccount{.id = u"a2"_s, .type = u"SAFE_2"_s}));
        QVERIFY(!partial.settled);
    }

    void lineById() {
        const Reconciliation day = Reconciliation::fromJson(fullDay());
        // The lookup returns an optional, so the expected line is wrapped to give both sides one
        // type; an id the day lacks gives nullopt.
        QCOMPARE(day.line(u"ln1"_s), std::optional(lineRead()));
        QCOMPARE(day.line(u"ln2"_s), std::nullopt);
        QVERIFY(!day.closed());
        QVERIFY(Reconciliation::fromJson(Obj{{"status", "CLOSED"}}).closed());
    }

    void investigation_data() {
        QTest::addColumn<Obj>("json");
        QTest::addColumn<VarianceInvestigation>("expected");
        QTest::newRow("full")
            << Obj{{"openingBalance", "5000.00"},
                   {"operations", Arr{operation("t1", "1500.00")}},
                   {"late", Arr{operation("t2", "-200.00")}},
                   {"courierCash", Arr{Obj{{"courierName", "Ерлан"}, {"balance", "3000.00"}}}},
                   {"pending", Arr{Obj{{"amount", "700.00"}, {"categoryName", "Хозтовары"}}}},
                   {"hints", Arr{"Смена закрыта позже среза"}}}
            << VarianceInvestigation{.openingBalance = u"5000.00"_s,
                                     .operations = {operationRead(u"t1"_s, u"1500.00"_s)},
                                     .late = {operationRead(u"t2"_s, u"-200.00"_s)},
                                     .courierCash = {{.courierName = u"Ерлан"_s, .balance = u"3000.00"_s}},
                                     .pending = {{.amount = u"700.00"_s, .categoryName = u"Хозтовары"_s}},
                                     .hints = {u"Смена закрыта позже среза"_s}};
        QTest::newRow("lists missing read as empty") << Obj{} << VarianceInvestigation{};
        // Entries that are not objects are dropped, but an object stays even when nothing in it
        // can be read. So 5 vanishes from operations, while pending keeps one empty entry, written
        // {{}}. The balance 1200 is an amount and becomes "1200"; the categoryName 3 is not and
        // reads as none. Hints keep their strings only.
        QTest::newRow("entries and members of another type")
            << Obj{{"openingBalance", true},
                   {"operations", Arr{5, Obj{{"transactionId", 8},
                                             {"type", "NEW_TYPE"},
                                             {"amount", Arr{}},
                                             {"occurredAt", 1700000000}}}},
                   {"late", "t2"},
                   {"courierCash", Arr{Obj{{"courierName", QJsonValue()}, {"balance", 1200}}}},
                   {"pending", Arr{Obj{{"amount", QJsonValue()}, {"categoryName", 3}}}},
                   {"hints", Arr{"Подсказка", 4, QJsonValue()}}}
            << VarianceInvestigation{.operations = {{.type = u"NEW_TYPE"_s}},
                                     .courierCash = {{.balance = u"1200"_s}},
                                     .pending = {{}},
                                     .hints = {u"Подсказка"_s}};
    }
    void investigation() {
        QFETCH(Obj, json);
        QFETCH(VarianceInvestigation, expected);
        const VarianceInvestigation got = VarianceInvestigation::fromJson(json);
        QCOMPARE(got.openingBalance, expected.openingBalance);
        QCOMPARE(got.hints, expected.hints);
        // Comparing the sizes first tells a dropped or extra operation apart from one whose
        // members differ.
        QCOMPARE(got.operations.size(), expected.operations.size());
        QVERIFY(got == expected);
    }

    // Candidates run through operations first, then late, keeping the first sight of each id and
    // skipping an empty one. Here t1, "", t2 followed by t2, t3, t1 gives t1, t2, t3.
    void candidatesOfferEachOperationOnce() {
        const VarianceInvestigation found = VarianceInvestigation::fromJson(
            Obj{{"operations", Arr{operation("t1", "1.00"), operation("", "2.00"), operation("t2", "3.00")}},
                {"late", Arr{operation("t2", "3.00"), operation("t3", "4.00"), operation("t1", "1.00")}}});
        QStringList ids;
        for (const InvestigatedOperation& op : found.candidates())
            ids << op.transactionId;
        QCOMPARE(ids, (QStringList{u"t1"_s, u"t2"_s, u"t3"_s}));
    }

    void dashboardAccounts_data() {
        QTest::addColumn<Obj>("dashboard");
        // The optional separates an accounts list that is empty from one that is absent or not an
        // array; a plain list would make the two look the same.
        QTest::addColumn<std::optional<QList<MoneyAccountSummary>>>("expected");
        // The bare "a2" is left out, while a3 stays without a name and without a balance, since an
        // object is no amount.
        QTest::newRow("accounts read, odd entries and members")
            << Obj{{"accounts",
                    Arr{Obj{{"id", "a1"}, {"name", "Kaspi"}, {"type", "BANK"}, {"balance", "10.50"}}, "a2",
                        Obj{{"id", "a3"}, {"type", "NEW_KIND"}, {"balance", Obj{}}}}}}
            << std::optional(QList<MoneyAccountSummary>{
                   {.id = u"a1"_s, .name = u"Kaspi"_s, .type = u"BANK"_s, .balance = u"10.50"_s},
                   {.id = u"a3"_s, .type = u"NEW_KIND"_s}});
        QTest::newRow("an empty list")
            << Obj{{"accounts", Arr{}}} << std::optional(QList<MoneyAccountSummary>{});
        QTest::newRow("no list") << Obj{{"accounts", Obj{}}} << std::optional<QList<MoneyAccountSummary>>();
    }
    void dashboardAccounts() {
        QFETCH(Obj, dashboard);
        QFETCH(std::optional<QList<MoneyAccountSummary>>, expected);
        // The leading :: is needed because this method has the same name as the function under
        // test and would hide it inside the class.
        QCOMPARE(::dashboardAccounts(dashboard), expected);
    }
};

// The moc include has to come after the class: the class is defined in this source file, and the
// generated code needs its full definition.
TABRO_TEST(ReconciliationRecordsTest)
#include "reconciliation_records_test.moc"
