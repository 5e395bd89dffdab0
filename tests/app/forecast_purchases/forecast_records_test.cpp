// The forecast and plan answers read from the server's objects: full answers, members missing or
// of another type (read as none), hours and counts out of range, unit codes kept as they came.
#include "state/reports/forecast_records.h"
#include "state/reports/report_count.h"
#include "test_main.h"

#include <QJsonArray>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {
using Obj = QJsonObject;
using Arr = QJsonArray;
using Text = std::optional<QString>;
using Count = std::optional<qint64>;
} // namespace

class ForecastRecordsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Numbers and strings are mixed on purpose across like members: orders comes as 82.4 in the
    // day and as "8.5" in an hour, and both must end up as text.
    void forecastAnswer() {
        const SalesForecast f = SalesForecast::fromJson(
            Obj{{"days",
                 Arr{Obj{{"date", "2025-03-06"},
                         {"revenue", "412000.50"},
                         {"orders", 82.4},
                         {"peakHour", 13},
                         {"peakPeople", "4"},
                         {"basisWeeks", 6},
                         {"holiday", "Наурыз"},
                         {"hours", Arr{Obj{{"hour", 12}, {"orders", "8.5"}, {"people", 3}},
                                       Obj{{"hour", "13"}, {"revenue", 9000}, {"people", "4–5"}}, "junk"}}},
                     Obj{{"date", "2025-03-07"}, {"peakHour", QJsonValue()}, {"hours", "none"}}, 7}},
                {"ordersPerPersonHour", 6.5},
                {"accuracy", Obj{{"accuracyPct", "91.2"},
                                 {"days", Arr{Obj{{"date", "2025-03-01"},
                                                  {"forecastRevenue", "100"},
                                                  {"actualRevenue", 120},
                                                  {"errorPct", "-16.7"}}}}}}});
        // The array holds three elements but yields two days: the bare 7 is no object, so it is
        // skipped rather than read as an empty day.
        QCOMPARE(f.days.size(), 2);
        const ForecastDay& first = f.days[0];
        // The amount stays text with its trailing zero; passing it through a floating number would
        // turn "412000.50" into "412000.5".
        QCOMPARE(first.revenue, Text(u"412000.50"_s));
        QCOMPARE(first.orders, Text(u"82.4"_s));
        QCOMPARE(first.peakHour, Count(13));
        QCOMPARE(first.peakPeople, Count(4));
        QCOMPARE(first.basisWeeks, Count(6));
        QCOMPARE(first.holiday, Text(u"Наурыз"_s));
        // People is text here and not a count, since a range such as "4–5" must survive; the
        // number 3 becomes "3". The "junk" element adds no row, and a member left out, such as the
        // first hour's revenue, is empty.
        QCOMPARE(first.hours, (QList<ForecastHour>{{Count(12), Text(u"8.5"_s), std::nullopt, u"3"_s},
                                                   {Count(13), std::nullopt, Text(u"9000"_s), u"4–5"_s}}));
        const ForecastDay& second = f.days[1];
        // This day has an explicit null for peakHour and no basisWeeks at all; both read alike, as
        // no value.
        QCOMPARE(second.peakHour, std::nullopt);
        QCOMPARE(second.basisWeeks, std::nullopt);
        // A string where the array of hours belongs gives an empty list and leaves the rest of the
        // day readable.
        QVERIFY(second.hours.isEmpty());
        QCOMPARE(f.ordersPerPersonHour, Text(u"6.5"_s));
        QCOMPARE(f.accuracyPct, Text(u"91.2"_s));
        QCOMPARE(f.accuracyDays, (QList<ForecastAccuracyDay>{
                                     {u"2025-03-01"_s, Text(u"100"_s), Text(u"120"_s), Text(u"-16.7"_s)}}));

        // The containers themselves have the wrong type here: an object for days and a string for
        // accuracy. Parsing still returns a usable, empty forecast.
        const SalesForecast empty = SalesForecast::fromJson(Obj{{"days", Obj{}}, {"accuracy", "x"}});
        QVERIFY(empty.days.isEmpty() && empty.accuracyDays.isEmpty());
        QCOMPARE(empty.accuracyPct, std::nullopt);
    }

    void planAnswer() {
        const ForecastPlan p = ForecastPlan::fromJson(Obj{
            {"date", "2025-03-06"},
            {"orderUntil", "2025-03-12"},
            {"prep", Arr{Obj{{"itemId", "sf1"},
                             {"name", "Тесто"},
                             {"unit", "tray"},
                             {"need", "12.5"},
                             {"onHand", 2},
                             {"suggested", "10.5"}}}},
            {"order", Arr{Obj{{"itemId", 44}, {"name", "Мука"}, {"unit", "kg"}, {"supplierName", "Мельница"}},
                          Obj{{"itemId", "it2"}, {"supplierName", QJsonValue()}, {"need", true}}}},
            {"staff",
             Arr{Obj{{"date", "2025-03-06"}, {"peakHour", 19}, {"peakOrders", "14.2"}, {"people", 5}}}}});
        QCOMPARE(p.date, u"2025-03-06"_s);
        QCOMPARE(p.orderUntil, u"2025-03-12"_s);
        // The last field is the supplier, which prep lines in this answer do not carry, so it
        // stays empty. The number 2 for onHand becomes the text "2".
        QCOMPARE(p.prep, (QList<ForecastPlanLine>{{u"sf1"_s, u"Тесто"_s, u"tray"_s, Text(u"12.5"_s),
                                                   Text(u"2"_s), Text(u"10.5"_s), std::nullopt}}));
        QCOMPARE(p.order.size(), 2);
        // A numeric id is accepted and turned into text, so 44 becomes "44".
        QCOMPARE(p.order[0].itemId, u"44"_s);
        QCOMPARE(p.order[0].supplierName, Text(u"Мельница"_s));
        QCOMPARE(p.order[1].supplierName, std::nullopt);
        // A truth value is neither a number nor text, so need reads as none and not as "true" or
        // 1. The line itself is kept.
        QCOMPARE(p.order[1].need, std::nullopt);
        // Within one staff row the peak hour is a whole number, while people stays text as in the
        // forecast's hours.
        QCOMPARE(p.staff, (QList<ForecastStaffDay>{{u"2025-03-06"_s, Count(19), Text(u"14.2"_s), u"5"_s}}));
    }

    // Hours and counts: whole numbers or their digits; anything else reads as none.
    void counts_data() {
        QTest::addColumn<QJsonValue>("value");
        QTest::addColumn<Count>("read");
        QTest::newRow("number") << QJsonValue(13) << Count(13);
        // Spaces around the digits are ignored.
        QTest::newRow("digits") << QJsonValue(" 9 ") << Count(9);
        QTest::newRow("zero") << QJsonValue(0) << Count(0);
        QTest::newRow("negative") << QJsonValue(-2) << Count(-2);
        QTest::newRow("fraction") << QJsonValue(13.5) << Count();
        // The largest qint64 is about 9.22e18, so 1e19 cannot be held; it must read as none and
        // not wrap or clamp. The next row checks the same limit for digits in a string.
        QTest::newRow("beyond 64 bits") << QJsonValue(1e19) << Count();
        QTest::newRow("digits beyond 64 bits") << QJsonValue("99999999999999999999") << Count();
        QTest::newRow("words") << QJsonValue("днём") << Count();
        QTest::newRow("truth value") << QJsonValue(true) << Count();
        QTest::newRow("null") << QJsonValue() << Count();
        // A default QJsonValue is null, so the missing case needs Undefined, which is what looking
        // up an absent key returns.
        QTest::newRow("missing") << QJsonValue(QJsonValue::Undefined) << Count();
    }
    void counts() {
        QFETCH(QJsonValue, value);
        QFETCH(Count, read);
        // The reader is checked on its own first, then through the records that use it, so a
        // failure shows which of the two is at fault.
        QCOMPARE(reportCount(value), read);
        Obj day;
        // For the undefined row the keys are left out, so the records meet an object without these
        // members.
        if (!value.isUndefined())
            for (const char* key : {"peakHour", "peakPeople", "basisWeeks"})
                day.insert(QLatin1StringView(key), value);
        const ForecastDay d = ForecastDay::fromJson(day);
        QCOMPARE(d.peakHour, read);
        QCOMPARE(d.peakPeople, read);
        QCOMPARE(d.basisWeeks, read);
        // The same object serves as a staff day, which shares the peakHour key with the forecast
        // day.
        QCOMPARE(ForecastStaffDay::fromJson(day).peakHour, read);
    }
};

// Q_OBJECT stands in a .cpp file here, so the .moc include below has to follow the class for its
// meta-object code to be compiled.
TABRO_TEST(ForecastRecordsTest)
#include "forecast_records_test.moc"
