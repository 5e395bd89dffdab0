// The revenue chart and the sales channels: hour bars as the union of both series (0 for a
// missing comparison) in the order of the hours, day bars with their labels and comparison only
// with previousFrom, the axis texts, the spoken label, the channel shares and amounts, and the
// drill-down's query from a city board and a channel.
#include "board_fixture.h"
#include "test_main.h"

#include "i18n/control/control_texts.h"
#include "i18n/finance/finance_texts.h"
#include "i18n/tabro_strings.h"
#include "widgets/charts.h"

using namespace board;

namespace {
// An undefined revenue leaves the member out entirely, while a null one is written as JSON null,
// so a test can tell the two apart. An empty label is left out as well.
QJsonObject rowJson(const QString& key, const QJsonValue& revenue, const QString& label = {}) {
    QJsonObject r{{"key", key}};
    if (!revenue.isUndefined())
        r.insert("netRevenue", revenue);
    if (!label.isEmpty())
        r.insert("label", label);
    return r;
}
// Goes through fromJson, so the tests feed chartBars rows read from JSON and not fields set by
// hand.
RevenueRow row(const QString& key, const QJsonValue& revenue, const QString& label = {}) {
    return RevenueRow::fromJson(rowJson(key, revenue, label));
}
QList<RevenueRow> rows(std::initializer_list<QJsonObject> objects) {
    QList<RevenueRow> out;
    for (const QJsonObject& o : objects)
        out << RevenueRow::fromJson(o);
    return out;
}
// Fills in the period only. An empty previousFrom is not written at all, and dayBars relies on
// that for its case without a comparison.
ControlDashboard periodAnswer(const QString& from, const QString& to, const QString& previousFrom = {}) {
    QJsonObject p{{"from", from}, {"to", to}, {"comparison", "неделя назад"}};
    if (!previousFrom.isEmpty())
        p.insert("previousFrom", previousFrom);
    return ControlDashboard::fromJson({{"period", p}});
}
} // namespace

// Qt Test runs the private slots by name: initTestCase once before the rest, and a slot ending in
// _data to supply rows to the slot it is named after, as dayBars_data does for dayBars. Rename
// such a pair together, or the test loses its rows.
class ChartTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The expected texts below are Russian literals, so the language has to be set before the
    // first test runs.
    void initTestCase() { setAppStrings(stringsFor(u"ru"_qs)); }

    // One day: every hour of either series, 0 where the comparison has none, by the hour.
    void hourBars() {
        const ControlTexts& t = appStrings().control();
        // The rows come in as 10, 9 and the comparison as 9, 11, so neither series holds all the
        // hours and the first is out of order. The result must be 9, 10, 11; sorted as text, 10
        // and 11 would come before 9.
        const auto bars =
            BoardRules::chartBars(t, appStrings().common(), periodAnswer(u"2024-03-15"_s, u"2024-03-15"_s),
                                  {row(u"10"_s, u"1500.50"_s), row(u"9"_s, u"800.00"_s, u"09:00"_s)},
                                  {row(u"9"_s, u"700.00"_s), row(u"11"_s, u"300.00"_s)});
        QStringList keys;
        for (const BoardBar& b : bars)
            keys.append(b.label);
        QCOMPARE(keys, (QStringList{u"9"_s, u"10"_s, u"11"_s}));
        // Bar values are whole amounts: 1500.50 is rounded up to 1501.
        QCOMPARE(bars[1].value, 1501.0);
        // Hour 10 is missing from the comparison, yet the optional holds 0 and is not empty. The
        // period here has no previousFrom, so for a single day the comparison does not depend on
        // it.
        QCOMPARE(bars[1].comparison, std::optional(0.0));
        // Hour 11 exists in the comparison only, so its own value is 0.
        QCOMPARE(bars[2].value, 0.0);
        QCOMPARE(bars[2].comparison, std::optional(300.0));
        // The key is built from the row's key 9, not from its label 09:00.
        QCOMPARE(bars[0].key, u"bar-9"_s);
        QCOMPARE(bars[0].spoken, u"Выручка в 9 часов: открыть заказы дня"_s);
        QCOMPARE(bars[0].note,
                 std::optional(u"Заказы всего дня: по отдельному часу (09:00) заказы не отбираются"_s));
        // Row 10 was given no label, so the 10:00 in its note has to be made from the key.
        QCOMPARE(bars[1].note,
                 std::optional(u"Заказы всего дня: по отдельному часу (10:00) заказы не отбираются"_s));
        // The drill-down name and dates cover the whole day, in line with the note that orders are
        // not picked by hour.
        QCOMPARE(bars[0].drillName, u"Выручка 15.03.2024"_s);
        QCOMPARE(bars[0].from, u"2024-03-15"_s);
        // Keys that are not all hours keep the order of texts.
        const auto texts =
            BoardRules::chartBars(t, appStrings().common(), periodAnswer(u"2024-03-15"_s, u"2024-03-15"_s),
                                  {row(u"b"_s, u"1"_s), row(u"10"_s, u"1"_s), row(u"9"_s, u"1"_s)}, {});
        // One key that is not an hour, b, is enough to switch the order: as text it runs 10, 9, b,
        // where hours would put 9 before 10.
        QCOMPARE(texts[0].label, u"10"_s);
        QCOMPARE(texts[2].label, u"b"_s);
    }

    void dayBars_data() {
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("previousFrom");
        QTest::addColumn<int>("count");
        QTest::addColumn<QStringList>("firstLabels");
        // Both ends count, so 1 to 30 March gives 30 bars. In a period this long only some days
        // carry a label: 1 and 4 do, 2 and 3 stay empty. The previous period starts 30 days before
        // 1 March, on 31 January, as February 2024 has 29 days.
        QTest::newRow("30 days") << u"2024-03-30"_s << u"2024-01-31"_s << 30
                                 << QStringList{u"1"_s, QString(), QString(), u"4"_s};
        // A week is short enough for every checked day to have its weekday; 1 March 2024 is a
        // Friday.
        QTest::newRow("7 days") << u"2024-03-07"_s << QString() << 7
                                << QStringList{u"Пт 1"_s, u"Сб 2"_s, u"Вс 3"_s, u"Пн 4"_s};
    }
    void dayBars() {
        QFETCH(QString, to);
        QFETCH(QString, previousFrom);
        QFETCH(int, count);
        QFETCH(QStringList, firstLabels);
        // Each series has one row, so the remaining bars must be filled in from the period. The
        // comparison row is passed in both cases, which shows that a missing previousFrom alone
        // removes the comparison.
        const auto bars = BoardRules::chartBars(
            appStrings().control(), appStrings().common(), periodAnswer(u"2024-03-01"_s, to, previousFrom),
            {row(u"2024-03-02"_s, u"2000000.00"_s)}, {row(u"2024-02-01"_s, u"100.00"_s)});
        // The cast is needed because QCOMPARE wants both sides of one type and size() does not
        // return int.
        QCOMPARE(int(bars.size()), count);
        for (int i = 0; i < 4; ++i)
            QCOMPARE(bars[i].label, firstLabels[i]);
        QCOMPARE(bars[1].value, 2000000.0);
        QCOMPARE(bars[1].key, u"bar-2024-03-02"_s);
        QCOMPARE(bars[1].from, u"2024-03-02"_s);
        QCOMPARE(bars[1].to, u"2024-03-02"_s);
        QCOMPARE(bars[1].spoken, u"Выручка 02.03.2024: открыть заказы"_s);
        if (previousFrom.isEmpty()) {
            for (const BoardBar& b : bars)
                QVERIFY(!b.comparison);
        } else {
            // Days are paired by their offset from the start: 2 March is one day after 1 March, so
            // it takes 1 February, one day after 31 January.
            QCOMPARE(bars[1].comparison, std::optional(100.0));
            // 3 March pairs with 2 February, which has no row, so the comparison is 0 and not
            // empty.
            QCOMPARE(bars[2].comparison, std::optional(0.0));
        }
    }

    void axis_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("label");
        QTest::newRow("1 500 000") << 1500000.0 << u"1,5 млн ₸"_s;
        QTest::newRow("2 000 000") << 2000000.0 << u"2 млн ₸"_s;
        QTest::newRow("12 400") << 12400.0 << u"12 тыс ₸"_s;
        // Thousands are rounded to whole ones, with the half going up: 12 400 gives 12 and 12 500
        // gives 13. Millions keep one decimal, dropped when it is zero.
        QTest::newRow("12 500") << 12500.0 << u"13 тыс ₸"_s;
        // Zero stands alone, without a unit or currency sign.
        QTest::newRow("0") << 0.0 << u"0"_s;
    }
    void axis() {
        QFETCH(double, value);
        QFETCH(QString, label);
        // The label may hold no-break spaces, while the expected literals use plain ones.
        QCOMPARE(BoardRules::axisLabel(appStrings().control(), value).replace(QChar(0xA0), u' '), label);
    }

    void spoken() {
        // The bar without a label is left out of the speech although its value is 9; the labelled
        // bar with value 0 is still spoken.
        const std::vector<BoardBar> bars{
            {.label = u"1"_s, .value = 1500}, {.label = {}, .value = 9}, {.label = u"4"_s, .value = 0}};
        QCOMPARE(BoardRules::chartSpoken(u"Выручка по дням"_s, bars).replace(QChar(0xA0), u' '),
                 u"Выручка по дням: 1 1 500 ₸, 4 0 ₸"_s);
    }

    // Shares of the exact total; "нет" without an amount; an unknown code by its label.
    void channels() {
        const ControlTexts& t = appStrings().control();
        const FinanceTexts& f = appStrings().finance();
        // The amounts add up to 1000.00, which makes the shares 0.7501 and 0.2499 before rounding.
        // KIOSK has no netRevenue at all.
        const auto lines = BoardRules::channelLines(
            t, f,
            rows({QJsonObject{{"key", "POS"}, {"netRevenue", "750.10"}, {"orders", 3}},
                  QJsonObject{
                      {"key", "TELEGRAM"}, {"label", "Телеграм"}, {"netRevenue", "249.90"}, {"orders", 1}},
                  QJsonObject{{"key", "KIOSK"}, {"orders", 0}}}));
        QCOMPARE(lines[0].label, u"Касса"_s);
        QCOMPARE(lines[1].label, u"Телеграм"_s);
        // The share itself is rounded to whole percents, since 0.7501 would not compare equal to
        // 0.75.
        QCOMPARE(lines[0].share, 0.75);
        QCOMPARE(lines[0].detail, u"75 % · 3 зак."_s);
        QCOMPARE(lines[1].detail, u"25 % · 1 зак."_s);
        QCOMPARE(lines[2].amount, u"нет"_s);
        QCOMPARE(QString(lines[0].amount).replace(QChar(0xA0), u' '), u"750 ₸"_s);
        // With a total of 0 the share would be 0 divided by 0; it has to come out as 0.
        const auto zero = BoardRules::channelLines(
            t, f, rows({QJsonObject{{"key", "POS"}, {"netRevenue", "0"}, {"orders", 2}}}));
        QCOMPARE(zero[0].share, 0.0);
        QVERIFY(zero[0].detail.startsWith(u"0 % · "_s));
    }

    // The drill-down always asks the OWNER board, with the city and the channel in this order.
    void drillPath() {
        QCOMPARE(
            BoardRules::_drillPath(u"2024-03-01"_s, u"2024-03-07"_s, std::nullopt, std::nullopt),
            u"/control/kpis/NET_REVENUE/drill-down?board=OWNER&period=custom&from=2024-03-01&to=2024-03-07"_s);
        // The whole string is compared, so the order of the parameters counts, and the space in
        // the city id must become %20.
        QCOMPARE(
            BoardRules::_drillPath(u"2024-03-01"_s, u"2024-03-01"_s, u"c 1"_s, u"APP"_s),
            u"/control/kpis/NET_REVENUE/drill-down?board=OWNER&period=custom&from=2024-03-01&to=2024-03-01&cityId=c%201&channel=APP"_s);
    }

    // From a city board a channel bar opens the drill-down of that city and channel.
    void drillFromCityChannel() {
        KitScope kit({.theme = kitTheme(), .reducedMotion = true});
        BoardWindow w(
            kMoney,
            [](ControllerFixture& f) {
                f.server.on(
                    "GET", kBreakdown,
                    FakeResponse::json(QJsonObject{{"rows", QJsonArray{rowJson(u"APP"_s, u"100.00"_s)}}}));
                f.server.on("GET", "/api/v1/control/kpis/NET_REVENUE/drill-down",
                            FakeResponse::json(QJsonObject{{"rows", QJsonArray{}}}));
            },
            1280, ViewPlace::city(u"c1"_s));
        w.open();
        QVERIFY(w.settled());
        QVERIFY(w.shows(u"revenueChart"_s));
        w.press(u"channel-APP"_s);
        // Wait for the request first: last() must not be called on an empty list.
        QVERIFY(w.f->server.waitForRequest("GET", u"/api/v1/control/kpis/NET_REVENUE/drill-down"_s));
        const FakeRequest drill =
            w.f->server.requests("GET", u"/api/v1/control/kpis/NET_REVENUE/drill-down"_s).last();
        // The raw target is compared undecoded from the first question mark on, so both order and
        // encoding are checked. The board stays OWNER although the window was opened on a city.
        QCOMPARE(QString::fromLatin1(drill.rawTarget).section(u'?', 1),
                 u"board=OWNER&period=custom&from=2024-03-15&to=2024-03-15&cityId=c1&channel=APP"_s);
        // The page may appear some time after the request, so the check is repeated until it
        // passes or times out.
        QTRY_VERIFY(w.find(u"drillDownPage"_s));
        QCOMPARE(w.text(u"ownChannels"_s).replace(QChar(0xA0), u' '),
                 u"Свои каналы 64 % · без агрегаторов"_s);
    }
};

TABRO_TEST(ChartTest)
#include "chart_test.moc"
