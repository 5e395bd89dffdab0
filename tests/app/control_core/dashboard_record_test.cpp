// The dashboard answer, its KPI records, the revenue rows and a drill-down page read from the
// server's objects: a full object, members missing or of another type (read as none), counts out
// of range, unknown codes kept.
#include "api/api_exception.h"
#include "state/control/dashboard_records.h"
#include "test_main.h"

#include <QJsonArray>
#include <QTest>

using namespace Qt::StringLiterals;

// Reads dashboard answers, revenue rows and drill-down pages from JSON built in place and checks
// the plain records that result; no server or widget is used. Nested members such as scope and
// drillDown.path are flattened into fields of their parent. Amounts stay texts, so the digits sent
// are the digits held. Odd members read as empty, none or zero, with one exception: a drill-down
// page without a list of rows throws. The two tests with _data slots run once for each row of
// their table.
class DashboardRecordTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void fullDashboard() {
        const ControlDashboard d = ControlDashboard::fromJson(QJsonObject{
            {"scope", QJsonObject{{"level", "GALAXY"}, {"name", "Вся сеть"}}},
            {"period", QJsonObject{{"from", "2024-03-01"}, {"to", "2024-03-07"}, {"comparison", "неделя назад"},
                                   {"previousFrom", "2024-02-23"}, {"previousTo", "2024-02-29"}}},
            {"kpis", QJsonArray{QJsonObject{{"code", "NET_REVENUE"}, {"name", "Выручка"}, {"unit", "MONEY"},
                                            {"status", "PURPLE"}, {"trend", "SIDEWAYS"}, {"period", "PERIOD"},
                                            {"value", "1500.50"}, {"previous", 1200}, {"delta", -300.5},
                                            {"deltaPct", "2.5"}, {"note", "Без отмен"}, {"description", "Сумма"},
                                            {"formula", "NET - X"}, {"drillDown", QJsonObject{{"path", "/drill"}}}},
                                "junk"}},
            {"children", QJsonArray{QJsonObject{{"id", "c1"}, {"name", "Алматы"}, {"level", "CITY"}, {"openP1", 2.9},
                                                {"kpis", QJsonArray{QJsonObject{{"code", "ORDERS"}, {"value", 12}}}}},
                                    7}},
            {"problems", QJsonObject{{"P1", 1}, {"P2", 2.7}, {"P3", -4}, {"overdue", 1e12}}},
            {"customers", QJsonObject{{"avgCheckBySegment",
                                       QJsonArray{QJsonObject{{"lifecycle", "ALIEN"}, {"avgCheck", 2500}, {"orders", 4}}}},
                                      {"campaigns", QJsonArray{QJsonObject{{"id", "k1"}, {"name", "Весна"}, {"treatment", 10},
                                                                           {"control", "8"}, {"conversionUplift", 2.5},
                                                                           {"final", true}}}},
                                      {"audiences", QJsonArray{QJsonObject{{"name", "VIP"}, {"final", "yes"}}}}}}});
        QCOMPARE(d.scopeLevel, u"GALAXY"_s);
        QCOMPARE(d.scopeName, u"Вся сеть"_s);
        QCOMPARE(d.period.from, u"2024-03-01"_s);
        // oneDay compares the two ends of the period: 2024-03-01 and 2024-03-07 differ, so this is
        // a range.
        QVERIFY(!d.period.oneDay());
        QCOMPARE(d.period.comparison, u"неделя назад"_s);
        QCOMPARE(d.period.previousTo, std::optional(u"2024-02-29"_s));
        // An entry that is no object is left out.
        QCOMPARE(d.kpis.size(), 1);
        const DashboardKpi& kpi = d.kpis[0];
        QCOMPARE(kpi.status, u"PURPLE"_s);
        QCOMPARE(kpi.trend, u"SIDEWAYS"_s);
        QCOMPARE(kpi.value, std::optional(u"1500.50"_s));
        // Numbers read as their shortest digits.
        QCOMPARE(kpi.previous, std::optional(u"1200"_s));
        QCOMPARE(kpi.delta, std::optional(u"-300.5"_s));
        QCOMPARE(kpi.deltaPct, std::optional(u"2.5"_s));
        QCOMPARE(kpi.drillPath, std::optional(u"/drill"_s));
        QCOMPARE(d.children.size(), 1);
        // 2.9 open problems are cut to 2. The bare 7 beside this child was dropped from the list,
        // so the child stays at index 0 and the size is 1.
        QCOMPARE(d.children[0].openP1, 2);
        // The look-up goes by code within one child's own KPIs. It gives a false value when the
        // code is absent, as the next line shows, so callers have to test the result before they
        // use the arrow.
        QCOMPARE(kpiOfCode(d.children[0].kpis, u"ORDERS"_s)->value, std::optional(u"12"_s));
        QVERIFY(!kpiOfCode(d.children[0].kpis, u"NET_REVENUE"_s));
        // Counts: numbers only, cut and clamped to 0…1e9.
        QCOMPARE(d.problems.p1, 1);
        QCOMPARE(d.problems.p2, 2);
        QCOMPARE(d.problems.p3, 0);
        // 1e12 stops at 1,000,000,000, the same ceiling as in the problem list's own record; -4
        // above was raised to 0.
        QCOMPARE(d.problems.overdue, 1'000'000'000);
        QVERIFY(d.customers);
        QCOMPARE(d.customers->avgCheckBySegment[0].lifecycle, u"ALIEN"_s);
        QCOMPARE(d.customers->avgCheckBySegment[0].avgCheck, std::optional(u"2500"_s));
        // Orders, treatment and control are counts held as text, so 4 and 10 become "4" and "10"
        // while the text "8" stays as it came.
        QCOMPARE(d.customers->avgCheckBySegment[0].orders, u"4"_s);
        const DashboardEffect& spring = d.customers->campaigns[0];
        QCOMPARE(spring.treatment, u"10"_s);
        QCOMPARE(spring.control, u"8"_s);
        QCOMPARE(spring.conversionUplift, std::optional(u"2.5"_s));
        QVERIFY(spring.final);
        // "yes" is no JSON true, so the effect does not count as final. An unclear flag falls on
        // the cautious side.
        QVERIFY(!d.customers->audiences[0].final);
    }

    // A KPI whose members are missing or of another type: none, and no drill-down.
    void oddKpis_data() {
        QTest::addColumn<QJsonObject>("json");
        // The expected text joins seven fields with bars: code, unit, name, value, delta,
        // description and drill path. The first three are plain texts and show as nothing when
        // empty; the last four are optionals and show "none" when absent.
        QTest::addColumn<QString>("reads");
        QTest::newRow("empty") << QJsonObject{} << u"|||none|none|none|none"_s;
        QTest::newRow("null value and texts of other types")
            << QJsonObject{{"code", 5}, {"name", true}, {"value", QJsonValue()}, {"description", 3}, {"formula", 4}}
            << u"|||none|none|none|none"_s;
        QTest::newRow("a truth value or an object is no value")
            << QJsonObject{{"value", true}, {"delta", QJsonObject{}}, {"drillDown", "/drill"}}
            << u"|||none|none|none|none"_s;
        // An empty drillDown object fills the path with an empty text, so the line ends in a bare
        // bar and not in "none". With "drillDown" as a text, in the row above, the path is absent.
        // Code that tests only for an empty path would lose this difference.
        QTest::newRow("a drill-down without a path still opens")
            << QJsonObject{{"unit", "PIECES"}, {"value", 3.5}, {"drillDown", QJsonObject{}}}
            << u"|PIECES||3.5|none|none|"_s;
    }
    void oddKpis() {
        QFETCH(QJsonObject, json);
        QFETCH(QString, reads);
        const DashboardKpi k = DashboardKpi::fromJson(json);
        // Absent and empty would look the same in the joined line, so an absent optional is
        // written out as a word.
        const auto shown = [](const std::optional<QString>& v) { return v.value_or(u"none"_s); };
        QCOMPARE(QStringList({k.code, k.unit, k.name, shown(k.value), shown(k.delta), shown(k.description),
                              shown(k.drillPath)})
                     .join(u'|'),
                 reads);
    }

    void emptyDashboard() {
        const ControlDashboard d = ControlDashboard::fromJson(
            QJsonObject{{"scope", "x"}, {"period", 3}, {"kpis", QJsonObject{}}, {"children", "c1"}, {"problems", 1}});
        QVERIFY(d.scopeName.isEmpty() && d.kpis.isEmpty() && d.children.isEmpty());
        // No days: one day, as two equal texts.
        QVERIFY(d.period.oneDay());
        QVERIFY(!d.period.previousFrom);
        QCOMPARE(d.problems.p1 + d.problems.p2 + d.problems.p3 + d.problems.overdue, 0);
        QVERIFY(!d.customers);
        // "customers" present at all shows the block, empty.
        const ControlDashboard some = ControlDashboard::fromJson(QJsonObject{{"customers", QJsonValue()}});
        // A null here still fills the optional, so the test is whether the key exists and not what
        // it holds. In the first object of this slot the key is absent, and so is the block.
        QVERIFY(some.customers && some.customers->campaigns.isEmpty());
    }

    void revenueRows() {
        const RevenueRow full = RevenueRow::fromJson(
            QJsonObject{{"key", 9}, {"label", "09:00"}, {"netRevenue", 1500.5}, {"orders", 3}});
        // The key takes a number and turns 9 into "9", but the label does not: further down, 5
        // gives an empty label and true gives an empty key.
        QCOMPARE(full.key, u"9"_s);
        QCOMPARE(full.label, u"09:00"_s);
        QCOMPARE(full.netRevenue, std::optional(u"1500.5"_s));
        QCOMPARE(full.orders, u"3"_s);
        const RevenueRow odd = RevenueRow::fromJson(QJsonObject{{"key", true}, {"label", 5}, {"netRevenue", "x"}});
        QVERIFY(odd.key.isEmpty() && odd.label.isEmpty() && odd.orders.isEmpty());
        // A text amount stays as it came; the chart decides what it can draw.
        QCOMPARE(odd.netRevenue, std::optional(u"x"_s));
        QVERIFY(!RevenueRow::fromJson(QJsonObject{{"netRevenue", QJsonValue()}}).netRevenue);
    }

    void drillPages_data() {
        QTest::addColumn<QJsonValue>("next");
        // -1 stands for no next page in this table. It cannot be mistaken for a real offset, since
        // negative offsets read as none.
        QTest::addColumn<qint64>("offset");
        QTest::newRow("a whole number") << QJsonValue(500) << qint64(500);
        QTest::newRow("a whole real number") << QJsonValue(1000.0) << qint64(1000);
        QTest::newRow("absent") << QJsonValue(QJsonValue::Undefined) << qint64(-1);
        QTest::newRow("null") << QJsonValue() << qint64(-1);
        // An offset is refused when it has a fraction, not cut as the counts are. Cutting 2.5 to 2
        // would ask for rows from a place the server did not name.
        QTest::newRow("a fraction") << QJsonValue(2.5) << qint64(-1);
        QTest::newRow("negative") << QJsonValue(-1) << qint64(-1);
        // JSON numbers may pass through a double, which holds whole numbers exactly only up to
        // about 9.007e15. An offset of 1e16 lies beyond that, so it is dropped and paging ends.
        QTest::newRow("past 9e15") << QJsonValue(1e16) << qint64(-1);
        QTest::newRow("a text") << QJsonValue(u"500"_s) << qint64(-1);
    }
    void drillPages() {
        QFETCH(QJsonValue, next);
        QFETCH(qint64, offset);
        QJsonObject json{{"from", "2024-05-01"}, {"to", 20240507}, {"formula", "Σ"},
                         {"rows", QJsonArray{QJsonObject{{"id", 7}, {"type", "order"}, {"label", "Заказ"},
                                                         {"value", 100.5}, {"path", "/orders/7"}},
                                             "junk"}}};
        // For the "absent" row the key is left out altogether, so a missing nextOffset is tested
        // apart from a null one.
        if (!next.isUndefined())
            json.insert("nextOffset", next);
        const DrillPage page = DrillPage::fromJson(json);
        QCOMPARE(page.nextOffset.value_or(-1), offset);
        QCOMPARE(page.from, std::optional(u"2024-05-01"_s));
        QCOMPARE(page.to, std::optional(u"20240507"_s));
        QCOMPARE(page.formula, u"Σ"_s);
        // "junk" stays as a blank second row, unlike the entries of the KPI list. The row count
        // then still equals the number of entries the server sent.
        QCOMPARE(page.rows.size(), 2);
        QCOMPARE(page.rows[0].id, u"7"_s);
        QCOMPARE(page.rows[0].value, std::optional(u"100.5"_s));
        QCOMPARE(page.rows[0].path, u"/orders/7"_s);
        // An entry that is no object is a row that opens nothing.
        QVERIFY(page.rows[1].path.isEmpty() && !page.rows[1].value);
    }

    void drillPageWithoutRows() {
        // Rows are the one member a page cannot do without: a text in their place or no member at
        // all throws. An empty list is a different matter and makes a valid page with no rows.
        QVERIFY_THROWS_EXCEPTION(FormatException, DrillPage::fromJson(QJsonObject{{"rows", "x"}}));
        QVERIFY_THROWS_EXCEPTION(FormatException, DrillPage::fromJson(QJsonObject{}));
    }
};

TABRO_TEST(DashboardRecordTest)
#include "dashboard_record_test.moc"
