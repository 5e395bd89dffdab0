// The records the finance home and the closing page read: the money dashboard, the system
// signals, a period's checks, the month and week rows and the closing units, from full answers,
// members missing or of another type, numbers out of range and unknown codes; and the units a
// switch sends.
#include "state/common/system_alert_records.h"
#include "state/finance/money_dashboard_records.h"
#include "state/finance/period_close_records.h"
#include "test_main.h"

#include <QJsonArray>
#include <QTest>

#include <limits>

using namespace Qt::StringLiterals;

// QTest::addColumn and QFETCH pass values by meta type, so a record used as a table column is
// declared here, outside any function. SystemAlert and the two row records are built inside their
// test bodies and never become a column.
Q_DECLARE_METATYPE(MoneyDashboard)
Q_DECLARE_METATYPE(PeriodChecks)
Q_DECLARE_METATYPE(ClosePeriodUnit)

class FinanceHomeRecordsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls this first and then runs dashboards() once for each row. A row pairs the JSON
    // with the record it must give; members not named in the braces keep the record's defaults, so
    // a bare MoneyDashboard{} means that nothing in the JSON was usable.
    void dashboards_data() {
        QTest::addColumn<QJsonObject>("json");
        QTest::addColumn<MoneyDashboard>("record");
        // The pending list is only counted, whatever its entries are: two empty objects and a bare
        // 3 give 3. The transit list keeps one entry per element, in order, with its age.
        QTest::newRow("full") << QJsonObject{{"totalSystem", "1250000.50"},
                                             {"pending", QJsonArray{QJsonObject{}, QJsonObject{}, 3}},
                                             {"unclassified", 4},
                                             {"openIssues", 2},
                                             {"inTransit", QJsonArray{QJsonObject{{"ageDays", 2}},
                                                                      QJsonObject{{"ageDays", 5}}}}}
                              << MoneyDashboard{.totalSystem = u"1250000.50"_s,
                                                .pending = 3,
                                                .unclassified = 4,
                                                .openIssues = 2,
                                                .inTransit = {{.ageDays = 2}, {.ageDays = 5}}};
        QTest::newRow("empty") << QJsonObject{} << MoneyDashboard{};
        // A number total reads as its exact digits, never through a double's rounding.
        QTest::newRow("total as a number")
            << QJsonObject{{"totalSystem", 1500.25}} << MoneyDashboard{.totalSystem = u"1500.25"_s};
        // Nothing is converted to fit: a pending that is already the number 3 is not taken as a
        // count, the text "4" is not parsed, and a single transit object is not wrapped into a
        // list of one.
        QTest::newRow("members of another type") << QJsonObject{{"totalSystem", true},
                                                                {"pending", 3},
                                                                {"unclassified", "4"},
                                                                {"openIssues", QJsonValue()},
                                                                {"inTransit", QJsonObject{{"ageDays", 2}}}}
                                                 << MoneyDashboard{};
        // Cutting off the fraction would turn 2.5 into 2; the expected record has the default
        // instead, the same as for a missing count.
        QTest::newRow("fractions are no count")
            << QJsonObject{{"unclassified", 2.5}, {"openIssues", 0.1}} << MoneyDashboard{};
        // The counts stop at the ends of int, so 1e12 reads as 2147483647 and -1e12 as
        // -2147483648. The age of 1e30 lies beyond even a 64-bit integer and reads as 0, not as
        // the largest int.
        QTest::newRow("counts past int are clamped")
            << QJsonObject{{"unclassified", 1e12},
                           {"openIssues", -1e12},
                           {"inTransit", QJsonArray{QJsonObject{{"ageDays", 1e30}}}}}
            << MoneyDashboard{.unclassified = std::numeric_limits<int>::max(),
                              .openIssues = std::numeric_limits<int>::min(),
                              .inTransit = {{.ageDays = 0}}};
        // Unreadable elements are kept as entries with the default age, so the list still has
        // length 2 and its size can be used as the number of transfers.
        QTest::newRow("an entry in transit that is no object has no age")
            << QJsonObject{{"inTransit", QJsonArray{"x", QJsonObject{{"ageDays", "3"}}}}}
            << MoneyDashboard{.inTransit = {{}, {}}};
    }
    // Members are compared one by one, so a failure points at the member that differs. QCOMPARE
    // leaves the function when it fails, which is why the sizes come before the loop: past that
    // check, each index is valid in both lists.
    void dashboards() {
        QFETCH(QJsonObject, json);
        QFETCH(MoneyDashboard, record);
        const MoneyDashboard read = MoneyDashboard::fromJson(json);
        QCOMPARE(read.totalSystem, record.totalSystem);
        QCOMPARE(read.pending, record.pending);
        QCOMPARE(read.unclassified, record.unclassified);
        QCOMPARE(read.openIssues, record.openIssues);
        QCOMPARE(read.inTransit.size(), record.inTransit.size());
        for (qsizetype i = 0; i < read.inTransit.size(); ++i)
            QCOMPARE(read.inTransit[i].ageDays, record.inTransit[i].ageDays);
    }

    void alerts() {
        const SystemAlert full = SystemAlert::fromJson(QJsonObject{{"id", 17},
                                                                   {"severity", "CRITICAL"},
                                                                   {"message", "Платёж без денег"},
                                                                   {"kind", "NEW_KIND"},
                                                                   {"createdAt", "2026-03-10T08:00:00Z"}});
        // A whole number is accepted as an id and turned into its text, 17 into "17".
        QCOMPARE(full.id, u"17"_s);
        QVERIFY(full.critical());
        QCOMPARE(full.message, u"Платёж без денег"_s);
        // An unknown kind is passed through as it came, not replaced or dropped.
        QCOMPARE(full.kind, u"NEW_KIND"_s);
        QCOMPARE(full.createdAt, std::optional(u"2026-03-10T08:00:00Z"_s));
        // The id 1.5 is not whole, so it gives no text at all. The severity match is
        // case-sensitive: "critical" does not count as CRITICAL. A creation time of another type
        // leaves the optional without a value, which differs from holding an empty string.
        const SystemAlert odd = SystemAlert::fromJson(
            QJsonObject{{"id", 1.5}, {"severity", "critical"}, {"message", 5}, {"createdAt", 1}});
        QCOMPARE(odd.id, QString());
        QVERIFY(!odd.critical());
        QCOMPARE(odd.message, QString());
        QVERIFY(!odd.createdAt);
    }

    void checks_data() {
        QTest::addColumn<QJsonObject>("json");
        QTest::addColumn<PeriodChecks>("record");
        // A check's count is text, not an integer, so the number 3 becomes "3" and a word from the
        // server passes unchanged. The null code of the second check leaves that member at its
        // default while the rest of the check is still read.
        QTest::newRow("full") << QJsonObject{{"month", "2026-02"},
                                             {"status", "CLOSING"},
                                             {"checks", QJsonArray{QJsonObject{{"code", "EXPENSES_PENDING"},
                                                                               {"message", "Расходы"},
                                                                               {"count", 3}},
                                                                   QJsonObject{{"code", QJsonValue()},
                                                                               {"message", "Другое"},
                                                                               {"count", "несколько"}}}}}
                              << PeriodChecks{.month = u"2026-02"_s,
                                              .status = u"CLOSING"_s,
                                              .checks = {{.code = u"EXPENSES_PENDING"_s,
                                                          .message = u"Расходы"_s,
                                                          .count = u"3"_s},
                                                         {.message = u"Другое"_s, .count = u"несколько"_s}}};
        QTest::newRow("empty reads open") << QJsonObject{} << PeriodChecks{};
        QTest::newRow("empty status reads open") << QJsonObject{{"status", ""}} << PeriodChecks{};
        // Only a missing or unusable status falls back to the default; a code this client does not
        // know stays visible to the caller.
        QTest::newRow("unknown status kept")
            << QJsonObject{{"status", "FROZEN"}} << PeriodChecks{.status = u"FROZEN"_s};
        // The numeric month 202602 is not turned into text, unlike a numeric check code in the
        // next row.
        QTest::newRow("members of another type")
            << QJsonObject{{"month", 202602}, {"status", 1}, {"checks", "x"}} << PeriodChecks{};
        // Both elements stay in the list. The bare 7 gives a check with defaults only; in the
        // object, code 12 becomes "12", while the numeric message and the boolean count are
        // dropped.
        QTest::newRow("a check that is no object is one without members")
            << QJsonObject{{"checks",
                            QJsonArray{7, QJsonObject{{"code", 12}, {"message", 1}, {"count", true}}}}}
            << PeriodChecks{.checks = {{}, {.code = u"12"_s}}};
    }
    // As in dashboards(), the size check guards the indexing that follows.
    void checks() {
        QFETCH(QJsonObject, json);
        QFETCH(PeriodChecks, record);
        const PeriodChecks read = PeriodChecks::fromJson(json);
        QCOMPARE(read.month, record.month);
        QCOMPARE(read.status, record.status);
        QCOMPARE(read.checks.size(), record.checks.size());
        for (qsizetype i = 0; i < read.checks.size(); ++i) {
            QCOMPARE(read.checks[i].code, record.checks[i].code);
            QCOMPARE(read.checks[i].message, record.checks[i].message);
            QCOMPARE(read.checks[i].count, record.checks[i].count);
        }
    }

    // Status and times are read independently: this month is CLOSED though its closing time is
    // null, and the null simply leaves the optional empty.
    void periodRows() {
        const FinancialPeriodRow month =
            FinancialPeriodRow::fromJson(QJsonObject{{"month", "2026-01"},
                                                     {"status", "CLOSED"},
                                                     {"closingStartedAt", "2026-02-02T10:00:00Z"},
                                                     {"closedAt", QJsonValue()}});
        QCOMPARE(month.month, u"2026-01"_s);
        QCOMPARE(month.status, u"CLOSED"_s);
        QCOMPARE(month.closingStartedAt, std::optional(u"2026-02-02T10:00:00Z"_s));
        QVERIFY(!month.closedAt);
        // Times that are numbers or booleans also leave the optionals empty, and a numeric week
        // gives an empty string, not "3".
        const FinancialWeekRow week = FinancialWeekRow::fromJson(QJsonObject{
            {"week", "2026-03-09"}, {"status", "OPEN"}, {"closedAt", 5}, {"closingStartedAt", true}});
        QCOMPARE(week.week, u"2026-03-09"_s);
        QVERIFY(!week.closedAt && !week.closingStartedAt);
        QCOMPARE(FinancialWeekRow::fromJson(QJsonObject{{"week", 3}}).week, QString());
    }

    void units_data() {
        QTest::addColumn<QJsonObject>("json");
        QTest::addColumn<ClosePeriodUnit>("record");
        QTest::newRow("full") << QJsonObject{{"unit", "QUARTER"},
                                             {"name", "Квартал"},
                                             {"description", "Три месяца"},
                                             {"system", true},
                                             {"enabled", true}}
                              << ClosePeriodUnit{.unit = u"QUARTER"_s,
                                                 .name = u"Квартал"_s,
                                                 .description = u"Три месяца"_s,
                                                 .system = true,
                                                 .enabled = true};
        QTest::newRow("empty") << QJsonObject{} << ClosePeriodUnit{};
        // The text "true" and the number 1 both leave the flags off, so a loosely typed answer
        // cannot switch a unit on.
        QTest::newRow("truths only as JSON true")
            << QJsonObject{{"unit", "WEEK"}, {"system", "true"}, {"enabled", 1}}
            << ClosePeriodUnit{.unit = u"WEEK"_s};
    }
    // The whole record is compared through its own operator==, so a failure tells only that some
    // member differs, not which one.
    void units() {
        QFETCH(QJsonObject, json);
        QFETCH(ClosePeriodUnit, record);
        QVERIFY(ClosePeriodUnit::fromJson(json) == record);
    }

    // The units on after a switch, in the units' order: the switched one as asked, the others as they are.
    void unitCodes_data() {
        QTest::addColumn<QString>("unit");
        QTest::addColumn<bool>("on");
        QTest::addColumn<QStringList>("codes");
        // WEEK starts off and lands between DAY and MONTH, its place in the unit list, not at the
        // end.
        QTest::newRow("week on") << u"WEEK"_s << true << QStringList{u"DAY"_s, u"WEEK"_s, u"MONTH"_s};
        // WEEK was off already and stays out, so removing MONTH leaves DAY alone.
        QTest::newRow("month off") << u"MONTH"_s << false << QStringList{u"DAY"_s};
        // YEAR matches no entry of the list, so the result is just the units that were on before.
        QTest::newRow("unknown unit on adds nothing")
            << u"YEAR"_s << true << QStringList{u"DAY"_s, u"MONTH"_s};
    }
    void unitCodes() {
        QFETCH(QString, unit);
        QFETCH(bool, on);
        QFETCH(QStringList, codes);
        // The starting state for every row: DAY and MONTH are on, and WEEK is off because its flag
        // keeps the default.
        const QList<ClosePeriodUnit> units{{.unit = u"DAY"_s, .system = true, .enabled = true},
                                           {.unit = u"WEEK"_s},
                                           {.unit = u"MONTH"_s, .enabled = true}};
        QCOMPARE(closePeriodCodes(units, unit, on), codes);
    }
};

// The .moc include has to stay below the class: Q_OBJECT is used in a .cpp, and the generated code
// needs the full class definition before it.
TABRO_TEST(FinanceHomeRecordsTest)
#include "finance_home_records_test.moc"
