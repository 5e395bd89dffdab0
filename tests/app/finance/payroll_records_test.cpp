// The payroll records read from the server's objects: what a full object gives, which members may
// be missing or of another type (read as none, as the page always showed them), and the ids the
// page sends back, which fail the read with the place named.
#include "api/api_exception.h"
#include "state/finance/payroll_records.h"
#include "test_main.h"

#include <QJsonArray>
#include <QTest>

#include <functional>

using namespace Qt::StringLiterals;

namespace {
using Obj = QJsonObject;
using Arr = QJsonArray;

// The amounts agree: 80000 + 9600 + 5000 = 94600 accrued, and less 1200.40 that gives 93399.60.
// Numbers and texts are mixed, as in employeeId 7 and hours "80.5", so one line exercises both
// ways of reading.
Obj fullLine() {
    return Obj{{"id", "l1"},         {"employeeId", 7},          {"restaurantId", "r1"},
               {"employeeName", "Аружан"}, {"restaurantName", "Достык"}, {"positionName", "Повар"},
               {"shifts", 10},       {"deliveries", 12},         {"hours", "80.5"},
               {"baseAmount", 80000}, {"deliveryAmount", "9600.00"}, {"bonusAmount", "5000.00"},
               {"accrued", "94600.00"}, {"withheld", "1200.40"},  {"payable", "93399.60"}};
}

Obj fullDetail() {
    return Obj{{"period", Obj{{"id", "p1"}, {"name", "Март"}, {"status", "CALCULATED"},
                              {"startDate", "2026-03-01"}, {"endDate", "2026-03-15"}}},
               {"warnings", Arr{Obj{{"code", "NO_RULE"}, {"message", "Нет правила"}},
                                Obj{{"code", "PROBLEM_SHIFTS"}, {"details", Obj{{"shiftIds", Arr{"s1", "s2"}}}}}}},
               {"totals", Obj{{"accrued", "94600.00"}, {"withheld", "1200.40"}, {"payable", "93399.60"},
                              {"fines", "200.00"}, {"employees", 1}}},
               {"labor", Obj{{"pct", 27.5}, {"targetMinPct", "25"}, {"targetMaxPct", "30"}, {"revenue", "344000"}}},
               {"lines", Arr{fullLine()}}};
}

// Carries the details of several kinds of component at once, so that one read goes through many of
// them. The quantity 2.6 is not whole: the count made from it is 3 when rounded and would be 2 if
// cut.
Obj fullComponent() {
    return Obj{{"kind", "DELIVERY"},
               {"seq", 3},
               {"quantity", 2.6},
               {"rate", "800.00"},
               {"amount", "1600.00"},
               {"sources", Arr{Obj{{"sourceId", "d1"}, {"sourceType", "DELIVERY"}, {"label", "Заказ 12"},
                                   {"businessDate", "2026-03-02"}, {"quantity", 1}, {"amount", "800.00"}}}},
               {"details",
                Obj{{"rateSource", "ZONE"},
                    {"zone", Obj{{"name", "Центр"}}},
                    {"orders", Arr{Obj{{"deliveryId", "d1"}, {"status", "NOT_DELIVERED"}, {"zone", Obj{{"name", "Центр"}}}}}},
                    {"waived", Arr{Obj{{"date", "2026-03-04"}, {"amount", "500"}, {"reason", "Пробки"}}}},
                    {"shifts", Arr{Obj{{"shiftId", "s1"}, {"date", "2026-03-02"}, {"minutes", 30}, {"planEnd", "18:00"},
                                        {"factMinutes", 480}, {"overtime", "AWAITING"}}}},
                    {"returns", Arr{Obj{{"deductionId", "x1"}, {"withheldIn", "Февраль"}, {"cancelledOn", "2026-03-03"},
                                        {"reason", "Ошибка"}}}},
                    {"sessions", Arr{Obj{{"tillSessionId", "t1"}, {"date", "2026-03-05"}, {"amount", "300"}}}},
                    {"evaluation", Obj{{"met", true},
                                       {"conditions", Obj{{"items", Arr{Obj{{"metric", "REVENUE"}, {"actual", 12.5},
                                                                            {"met", true}}}}}}}},
                    {"mark", Obj{{"dayType", "Праздник"}, {"date", "2026-03-08"}, {"multiplier", 1.5}}}}}};
}

using Read = std::function<void(const Obj&)>;
} // namespace

// Lets Read travel through the test's data table as a column. The macro has to stand outside any
// namespace and before the type is used in addColumn or QFETCH.
Q_DECLARE_METATYPE(Read)

class PayrollRecordsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void aFullDetailReadsEveryMember() {
        const PayrollDetail d = PayrollDetail::fromJson(fullDetail());
        QCOMPARE(d.period.id, u"p1"_s);
        QCOMPARE(d.period.status, u"CALCULATED"_s);
        QCOMPARE(d.period.startDate, u"2026-03-01"_s);
        QCOMPARE(d.warnings.size(), 2);
        QCOMPARE(d.warnings.at(0).message, u"Нет правила"_s);
        // Counts the shift ids inside the warning's details, s1 and s2, and not the warnings.
        QCOMPARE(d.problemShifts(), 2);
        QCOMPARE(d.totals.fines, std::optional(u"200.00"_s));
        QCOMPARE(d.totals.employees, 1);
        QVERIFY(d.labor);
        QCOMPARE(d.labor->pct, std::optional(u"27.5"_s));
        QCOMPARE(d.lines.size(), 1);
        const PayrollLine& l = d.lines.at(0);
        QCOMPARE(l.employeeId, u"7"_s);
        QCOMPARE(l.restaurantId, std::optional(u"r1"_s));
        // Shifts can be absent, so they are optional; deliveries are a plain number that is 0 when
        // nothing usable came.
        QCOMPARE(l.shifts, std::optional<qint64>(10));
        QCOMPARE(l.deliveries, 12);
        // A number amount comes out in its shortest exact digits.
        QCOMPARE(l.baseAmount, std::optional(u"80000"_s));
        // An amount sent as text keeps its digits as written, the last zero included.
        QCOMPARE(l.withheld, std::optional(u"1200.40"_s));
        QVERIFY(d.line(u"l1"_s));
        // An id that is not among the lines gives an empty result and does not fail.
        QVERIFY(!d.line(u"l2"_s));
    }

    // A page that only glances at a period reads its totals and warnings, also of a detail whose
    // lines the whole read refuses; members of another type read as none.
    void aGlanceReadsTotalsAndWarnings_data() {
        QTest::addColumn<QJsonObject>("json");
        QTest::addColumn<QString>("payable");
        QTest::addColumn<int>("employees");
        QTest::addColumn<int>("problemShifts");
        QTest::addColumn<int>("warnings");
        QTest::newRow("full") << fullDetail() << u"93399.60"_s << 1 << 2 << 2;
        // The whole read refuses such a detail because of its line. The glance does not stumble
        // over the lines, so the row expects the same figures as the full one.
        Obj lineWithoutId = fullDetail();
        lineWithoutId.insert("lines", Arr{Obj{{"employeeId", "e1"}}});
        QTest::newRow("a line without an id") << lineWithoutId << u"93399.60"_s << 1 << 2 << 2;
        // With no list of shifts to count, the warning itself stands for one problem shift.
        QTest::newRow("a warning without shift ids counts one")
            << Obj{{"warnings", Arr{Obj{{"code", "PROBLEM_SHIFTS"}}}}} << QString() << 0 << 1 << 1;
        // The warnings come as an object instead of a list, so even the fitting code inside is not
        // counted.
        QTest::newRow("of another type")
            << Obj{{"totals", "none"}, {"warnings", Obj{{"code", "PROBLEM_SHIFTS"}}}} << QString() << 0 << 0
            << 0;
        // A count past int stops at its edge.
        QTest::newRow("employees out of range")
            << Obj{{"totals", Obj{{"payable", 1500.5}, {"employees", 1e12}}}} << u"1500.5"_s << 2'000'000'000
            << 0 << 0;
        QTest::newRow("nothing") << Obj{} << QString() << 0 << 0 << 0;
    }
    void aGlanceReadsTotalsAndWarnings() {
        QFETCH(QJsonObject, json);
        QFETCH(QString, payable);
        QFETCH(int, employees);
        QFETCH(int, problemShifts);
        QFETCH(int, warnings);
        const PayrollGlance glance = PayrollGlance::fromJson(json);
        QCOMPARE(glance.totals.payable.value_or(QString()), payable);
        // The row with 1e12 is cut to 2'000'000'000, which lies below 2'147'483'647, the largest
        // value of a 32-bit int.
        QCOMPARE(glance.totals.employees, employees);
        QCOMPARE(problemShiftsIn(glance.warnings), problemShifts);
        QCOMPARE(glance.warnings.size(), warnings);
    }

    void aFullComponentReadsItsDetails() {
        const PayrollComponent c = PayrollComponent::fromJson(fullComponent());
        QCOMPARE(c.seq, u"3"_s);
        QCOMPARE(c.quantity, std::optional(u"2.6"_s));
        // 2.6 rounds up to 3, while the quantity beside it keeps its fraction as text.
        QCOMPARE(c.count, 3);
        QVERIFY(c.rateSource);
        QCOMPARE(c.zoneName, std::optional(u"Центр"_s));
        QCOMPARE(c.orders.size(), 1);
        QCOMPARE(c.orders.at(0).zoneName, std::optional(u"Центр"_s));
        QCOMPARE(c.sources.at(0).label, std::optional(u"Заказ 12"_s));
        QCOMPARE(c.sources.at(0).quantity, std::optional(u"1"_s));
        QCOMPARE(c.waived.at(0).reason, u"Пробки"_s);
        // hasShifts tells that a list of shifts came; a shifts member of another type leaves it
        // false.
        QVERIFY(c.hasShifts);
        QCOMPARE(c.shifts.at(0).minutes.toInt(), 30);
        QCOMPARE(c.shifts.at(0).planEnd, u"18:00"_s);
        // The pay view's record comes from the shift's own object.
        QCOMPARE(c.shifts.at(0).pay.factMinutes, std::optional<qint64>(480));
        QVERIFY(c.shifts.at(0).pay.awaiting());
        QCOMPARE(c.returns.at(0).withheldIn, u"Февраль"_s);
        QCOMPARE(c.sessions.at(0).tillSessionId, u"t1"_s);
        QVERIFY(c.evaluation && c.evaluation->met);
        // The object nests the conditions under an items member; the record holds them as a plain
        // list.
        QCOMPARE(c.evaluation->conditions.at(0).actual, std::optional(u"12.5"_s));
        QVERIFY(c.mark);
        QCOMPARE(c.mark->multiplier, std::optional(u"1.5"_s));
    }

    void aFullControlAndLineDetail() {
        const PayrollControl c = PayrollControl::fromJson(
            Obj{{"problemShifts", Arr{Obj{{"employeeName", "Аружан"}, {"status", "OPEN"}, {"problem", "NO_CLOSE"},
                                          {"businessDate", "2026-03-02"}}}},
                {"missingRules", Arr{Obj{{"employeeName", "Ерлан"}, {"shifts", 3}}}},
                {"missingKpi", Arr{Obj{{"label", "Выручка"}, {"bonusRules", Arr{"План", 5, "Чек"}}}}},
                {"changesAfterClose", Arr{Obj{{"employeeName", "Аружан"}, {"message", "смена"}, {"at", "2026-03-20"}}}}});
        // Entries are present, so the period is not ready. The empty object further down does
        // count as ready, because a missing list reads as an empty one.
        QVERIFY(!c.ready());
        QCOMPARE(c.problemShifts.at(0).problem, std::optional(u"NO_CLOSE"_s));
        QCOMPARE(c.missingRules.at(0).shifts, std::optional(u"3"_s));
        // A rule that is not a text is left out of the list.
        QCOMPARE(c.missingKpi.at(0).bonusRules, (QStringList{u"План"_s, u"Чек"_s}));
        QCOMPARE(c.changesAfterClose.at(0).at, std::optional(u"2026-03-20"_s));
        QVERIFY(PayrollControl::fromJson(Obj()).ready());

        const PayrollLineDetail l = PayrollLineDetail::fromJson(
            Obj{{"components", Arr{fullComponent()}},
                {"adjustments", Arr{Obj{{"kind", "DEDUCTION"}, {"typeName", "Форма"}, {"reason", "Порча"},
                                        {"createdByName", "Гульнар"}, {"amount", 1500}}}},
                {"payable", "93399.60"}});
        QCOMPARE(l.components.size(), 1);
        QCOMPARE(l.adjustments.at(0).amount, std::optional(u"1500"_s));
        QCOMPARE(l.payable, std::optional(u"93399.60"_s));
        // An absent total stays none and does not turn into zero, which lets the page fall back on
        // the figures of the line.
        QCOMPARE(l.accrued, std::nullopt);
    }

    // Ids the page sends back fail the read, naming the place; the rest read as none.
    void membersMissingOrOfAnotherType_data() {
        QTest::addColumn<Read>("read");
        QTest::addColumn<QString>("fails");
        // Builds a read that starts from a fresh full detail, applies the change and reads the
        // result; its own argument is ignored. A change may also read the object and check the
        // outcome itself, and such a row is then read twice, once inside the change and once here.
        const auto detailWith = [](std::function<void(Obj&)> change) {
            return [change](const Obj&) {
                Obj d = fullDetail();
                change(d);
                PayrollDetail::fromJson(d);
            };
        };
        // With the whole period gone, the place named is still the id inside it.
        QTest::newRow("period without an id") << Read(detailWith([](Obj& d) { d.remove("period"); }))
                                              << u"period.id"_s;
        // Two lines, the first one good: the place must give the zero-based index 1 of the broken
        // one.
        QTest::newRow("line with an object id") << Read(detailWith([](Obj& d) {
            Obj l = fullLine();
            l.insert("id", Obj());
            d.insert("lines", Arr{fullLine(), l});
        })) << u"lines[1]: line.id"_s;
        QTest::newRow("line with an empty id") << Read(detailWith([](Obj& d) {
            Obj l = fullLine();
            l.insert("id", "");
            d.insert("lines", Arr{l});
        })) << u"lines[0]"_s;
        // A number is accepted as an id and 42 becomes "42". When a test macro in one of these
        // functions fails it returns from that function alone, so the function has to return void;
        // the failure is still recorded for the row.
        QTest::newRow("a number id reads as its digits") << Read(detailWith([](Obj& d) {
            Obj l = fullLine();
            l.insert("id", 42);
            d.insert("lines", Arr{l});
            QCOMPARE(PayrollDetail::fromJson(d).lines.at(0).id, u"42"_s);
        })) << QString();
        QTest::newRow("lines not a list") << Read(detailWith([](Obj& d) {
            d.insert("lines", "x");
            QVERIFY(PayrollDetail::fromJson(d).lines.isEmpty());
        })) << QString();
        QTest::newRow("labor not an object") << Read(detailWith([](Obj& d) {
            d.insert("labor", Arr());
            QVERIFY(!PayrollDetail::fromJson(d).labor);
        })) << QString();
        // The text "3" is not parsed for the count, which falls to 0, while amounts that are
        // neither number nor text become none.
        QTest::newRow("totals of other types") << Read(detailWith([](Obj& d) {
            d.insert("totals", Obj{{"payable", true}, {"employees", "3"}, {"fines", Obj()}});
            const PayrollTotals t = PayrollDetail::fromJson(d).totals;
            QCOMPARE(t.payable, std::nullopt);
            QCOMPARE(t.fines, std::nullopt);
            QCOMPARE(t.employees, 0);
        })) << QString();
        // The second argument, false, makes the id optional; the record then has an empty one.
        QTest::newRow("a created period may lack its id") << Read([](const Obj&) {
            QCOMPARE(PayrollPeriod::fromJson(Obj{{"name", "Март"}}, false).id, QString());
        }) << QString();
        // 2.5 shifts is not a whole number and reads as none. Deliveries have no such state, so
        // the text "4" gives 0.
        QTest::newRow("line members of other types") << Read([](const Obj&) {
            const PayrollLine l = PayrollLine::fromJson(Obj{{"id", "l1"}, {"employeeName", 5}, {"shifts", 2.5},
                                                            {"deliveries", "4"}, {"hours", Arr()}, {"payable", Obj()}});
            QCOMPARE(l.employeeName, QString());
            QCOMPARE(l.shifts, std::nullopt);
            QCOMPARE(l.deliveries, 0);
            QCOMPARE(l.hours, std::nullopt);
            QCOMPARE(l.payable, std::nullopt);
            QCOMPARE(l.restaurantId, std::nullopt);
        }) << QString();
        // Null counts as absent for daily and rateSource, and an empty mark as no mark. A quantity
        // that is not a number is kept as the text "x" and gives a count of 0.
        QTest::newRow("component details of other types") << Read([](const Obj&) {
            const PayrollComponent c = PayrollComponent::fromJson(
                Obj{{"kind", "BONUS"}, {"quantity", "x"},
                    {"details", Obj{{"rule", "Премия"}, {"daily", QJsonValue()}, {"rateSource", QJsonValue()},
                                    {"evaluation", 1}, {"mark", Obj()}, {"shifts", Obj()}}}});
            QCOMPARE(c.ruleName, std::nullopt);
            QVERIFY(!c.daily && !c.rateSource && !c.evaluation && !c.mark && !c.hasShifts);
            QCOMPARE(c.count, 0);
            QCOMPARE(c.quantity, std::optional(u"x"_s));
        }) << QString();
        QTest::newRow("a huge count stays inside int") << Read([](const Obj&) {
            QCOMPARE(PayrollComponent::fromJson(Obj{{"quantity", 1e300}}).count, 2'000'000'000);
        }) << QString();
        // Codes are kept as plain texts, so TIPS and ARCHIVED come back unchanged instead of
        // failing the read or turning into a default.
        QTest::newRow("unknown codes kept") << Read([](const Obj&) {
            QCOMPARE(PayrollComponent::fromJson(Obj{{"kind", "TIPS"}}).kind, u"TIPS"_s);
            QCOMPARE(PayrollPeriod::fromJson(Obj{{"id", "p"}, {"status", "ARCHIVED"}}).status, u"ARCHIVED"_s);
        }) << QString();
    }
    // An empty fails column means that the read must succeed; otherwise it must throw and the
    // message must contain the place. A row can therefore name just a part of the message, as
    // "lines[0]" does.
    void membersMissingOrOfAnotherType() {
        QFETCH(Read, read);
        QFETCH(QString, fails);
        try {
            read(Obj());
            // Reached when nothing was thrown, which is an error for a row that names a place.
            QVERIFY2(fails.isEmpty(), qPrintable(u"read, but should fail at "_s + fails));
        } catch (const FormatException& e) {
            QVERIFY2(!fails.isEmpty(), qPrintable(e.message));
            QVERIFY2(e.message.contains(fails), qPrintable(e.message));
        }
    }
};

TABRO_TEST(PayrollRecordsTest)
#include "payroll_records_test.moc"
