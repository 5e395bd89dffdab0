// The report period (presets by calendar days in the branch's zone, the instants sent, its text),
// the picker's clamped range, the non-zero test and the quantity-over-amount cell.
#include "reports_fixture.h"
#include "test_main.h"
#include "ui/finance/finance_common.h"

#include <QJsonValue>

namespace {
// Replaces the process-wide clock until it is set again. The day and zone are captured by value
// because the function outlives this call. With 31 March and UTC+05:00 it returns 30 March 19:30
// UTC, so a preset that took the UTC day would be one day off.
void setToday(const QDate& day, const QString& zone) {
    // 00:30 branch time, while a machine in UTC still shows the day before for UTC+ zones.
    const QTimeZone z(zone.toUtf8());
    BranchClock::menuNow() = [day, z] { return QDateTime(day, QTime(0, 30), z).toUTC(); };
}
// Milliseconds are kept in the text because a period ends on .999, which a format in whole seconds
// would hide.
QString utc(const QDateTime& t) {
    return t.toUTC().toString(Qt::ISODateWithMs);
}
} // namespace

class StockPeriodTest : public QObject {
    Q_OBJECT
    std::function<QDateTime()> _before;
private Q_SLOTS:
    // Runs once before all cases. The clock is saved here, ahead of the first setToday, and put
    // back by cleanupTestCase. The Russian strings are needed by the cases that compare texts.
    void initTestCase() {
        setAppStrings(stringsFor(u"ru"_s));
        _before = BranchClock::menuNow();
    }
    void cleanupTestCase() { BranchClock::menuNow() = _before; }

    void presets_data() {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QString>("preset");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QDate>("to");
        const QDate march31(2025, 3, 31);
        // Today counts as one of the seven days: 31 March less 6 is 25 March.
        QTest::newRow("week") << march31 << "week" << "week" << QDate(2025, 3, 25) << march31;
        QTest::newRow("month") << march31 << "month" << "month" << QDate(2025, 3, 1) << march31;
        // Thirty days including today, so 29 are taken off: 31 March gives 2 March, not the first.
        QTest::newRow("30 days") << march31 << "30" << "30" << QDate(2025, 3, 2) << march31;
        // An unknown preset changes the stored name as well as the dates, which is why the kept
        // name has a column of its own.
        QTest::newRow("unknown is the week") << march31 << "year" << "week" << QDate(2025, 3, 25) << march31;
        const QDate leap(2024, 3, 1);
        // February 2024 has 29 days, so 29 days before 1 March is 1 February.
        QTest::newRow("leap 30 days") << leap << "30" << "30" << QDate(2024, 2, 1) << leap;
        // The month runs from its first day to today, so on the first both ends fall on the same
        // day.
        QTest::newRow("leap month is one day") << leap << "month" << "month" << leap << leap;
    }
    void presets() {
        QFETCH(QDate, today);
        QFETCH(QString, preset);
        QFETCH(QString, kept);
        QFETCH(QDate, from);
        QFETCH(QDate, to);
        setToday(today, u"UTC+05:00"_s);
        const StockPeriod p = StockPeriod::of(preset, BranchClock(u"UTC+05:00"_s));
        QCOMPARE(p.preset, kept);
        QCOMPARE(p.from, from);
        QCOMPARE(p.to, to);
    }

    void instants_data() {
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QDate>("to");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::newRow("march") << QDate(2025, 3, 1) << QDate(2025, 3, 31) << "2025-02-28T19:00:00.000Z"
                               << "2025-03-31T18:59:59.999Z";
        // The end must stay in the old year: 23:59:59.999 on 31 December is 18:59:59.999 UTC of
        // that same day.
        QTest::newRow("ends 31 december") << QDate(2024, 12, 1) << QDate(2024, 12, 31) << "2024-11-30T19:00:00.000Z"
                                          << "2024-12-31T18:59:59.999Z";
        // Equal dates still cover a whole day, from midnight to its last millisecond.
        QTest::newRow("one day") << QDate(2025, 3, 5) << QDate(2025, 3, 5) << "2025-03-04T19:00:00.000Z"
                                 << "2025-03-05T18:59:59.999Z";
    }
    void instants() {
        QFETCH(QDate, from);
        QFETCH(QDate, to);
        QFETCH(QString, start);
        QFETCH(QString, end);
        const BranchClock clock(u"UTC+05:00"_s);
        const StockPeriod p{.preset = u"custom"_s, .from = from, .to = to};
        QCOMPARE(utc(p.start(clock)), start);
        QCOMPARE(utc(p.end(clock)), end);
    }

    void texts() {
        // The outer parentheses are needed: the preprocessor would otherwise split the braced
        // initializer into macro arguments at its commas.
        QCOMPARE((StockPeriod{.preset = u"custom"_s, .from = QDate(2025, 3, 1), .to = QDate(2025, 3, 15)}.text()),
                 u"С 1 по 15 марта"_s);
        // A range across two years is compared with periodText, so this fixes which function words
        // it and not the wording.
        QCOMPARE((StockPeriod{.preset = u"custom"_s, .from = QDate(2024, 12, 28), .to = QDate(2025, 1, 3)}.text()),
                 periodText(QDate(2024, 12, 28), QDate(2025, 1, 3)));
    }

    void clampedPickerRange() {
        const QDate first = stockReportsFirstDay();
        const QDate last(2025, 1, 10);
        // The 30 days up to 10 January 2025 begin before the first selectable day.
        const auto range = clampedRange(QDate(2024, 12, 12), last, first, last);
        QVERIFY(range);
        QCOMPARE(range->first, first);
        QCOMPARE(range->second, last);
        // A null start date gives no range at all instead of being moved to the first day.
        QCOMPARE(clampedRange(QDate(), last, first, last), std::nullopt);
    }

    void nonZero_data() {
        QTest::addColumn<QString>("value"); // null: none
        QTest::addColumn<bool>("nonZero");
        QTest::newRow("0") << u"0"_s << false;
        QTest::newRow("0.000") << u"0.000"_s << false;
        // Neither the sign nor the number of decimals makes a zero count as a value.
        QTest::newRow("-0.00") << u"-0.00"_s << false;
        QTest::newRow("empty") << u""_s << false;
        QTest::newRow("absent") << QString() << false;
        QTest::newRow("-0.01") << u"-0.01"_s << true;
        QTest::newRow("10") << u"10"_s << true;
    }
    void nonZero() {
        QFETCH(QString, value);
        QFETCH(bool, nonZero);
        // The column holds plain strings, so a null one is turned into an empty optional here.
        // That is how the "absent" row reaches the function as no value.
        QCOMPARE(_nonZero(value.isNull() ? std::nullopt : std::optional(value)), nonZero);
    }

    void qtyMoneyCell() {
        QtyMoneyCell both({.qty = u"1500"_s, .amount = u"12345.50"_s, .baseUnit = u"g"_s, .strong = true});
        QCOMPARE(both.qtyLabel()->text(), u"1\u00A0500\u00A0г"_s);
        // Money is shown in whole units, rounded: 12345.50 becomes 12 346.
        QCOMPARE(both.moneyLabel()->text(), u"12\u00A0346\u00A0₸"_s);
        QVERIFY(!both.moneyLabel()->isHidden());
        // With neither value the quantity label carries the word for none, and the money label is
        // hidden.
        QtyMoneyCell none({.baseUnit = u"g"_s});
        QCOMPARE(none.qtyLabel()->text(), u"нет"_s);
        QVERIFY(none.moneyLabel()->isHidden());
        // An amount alone hides the quantity label, so the word for none appears only when both
        // are missing.
        QtyMoneyCell money({.amount = u"-250"_s, .baseUnit = u"g"_s});
        QVERIFY(money.qtyLabel()->isHidden());
        QVERIFY(!money.moneyLabel()->isHidden());
    }
};

TABRO_TEST(StockPeriodTest)
#include "period_test.moc"
