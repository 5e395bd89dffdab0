// The payroll period's title and the count of shifts that keep it from approval, with the
// blocking notice's title that reads the count.
#include "i18n/common/strings.h"
#include "state/finance/payroll_records.h"
#include "test_main.h"
#include "ui/finance/approvals_screen.h"

#include <QJsonArray>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {
// Drives three table tests over pure functions, with no screen or server. Each `_data` slot fills
// a table, and Qt Test runs the slot of the matching name once per row, fetching columns by their
// names. The shift count goes from a period's JSON through the warning list to a number; the
// period title goes from JSON through the period record and the texts; the blocking title nests
// one text call in another. Expected titles are Russian, so both title tests take their wording
// from this one helper. Rows share no state.
const FinanceTexts& ru() {
    return stringsFor(u"ru"_s).finance();
}
// An undefined argument leaves the member "details" out altogether, so a row can tell a warning
// without details from one whose details are an empty object.
QJsonObject problems(const QJsonValue& details) {
    QJsonObject warning{{"code", "PROBLEM_SHIFTS"}, {"message", "Смены с проблемой"}};
    if (!details.isUndefined())
        warning.insert("details", details);
    return warning;
}
} // namespace

class PayrollTitleTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void problemShiftCount_data() {
        QTest::addColumn<QJsonObject>("detail");
        QTest::addColumn<int>("count");
        const QJsonObject other{{"code", "NO_RULE"}, {"message", "Нет правила"}};
        QTest::newRow("no warnings") << QJsonObject{{"period", QJsonObject()}} << 0;
        QTest::newRow("another warning only") << QJsonObject{{"warnings", QJsonArray{other}}} << 0;
        // The unrelated warning stands first, so the count has to pass over NO_RULE before it
        // finds the three ids.
        QTest::newRow("three shifts")
            << QJsonObject{{"warnings", QJsonArray{other, problems(QJsonObject{
                                                              {"shiftIds", QJsonArray{"s1", "s2", "s3"}}})}}}
            << 3;
        // With no ids to count, the warning itself still counts as 1, so the period does not read
        // as free of problems.
        QTest::newRow("no details") << QJsonObject{{"warnings", QJsonArray{problems(QJsonValue::Undefined)}}}
                                    << 1;
        QTest::newRow("no shift ids") << QJsonObject{{"warnings", QJsonArray{problems(QJsonObject())}}} << 1;
        // The server flagged the period: an empty list still blocks it.
        QTest::newRow("empty shift list")
            << QJsonObject{{"warnings", QJsonArray{problems(QJsonObject{{"shiftIds", QJsonArray()}})}}} << 1;
        // The lists hold 2 and 4 ids; the answer is 2, neither the sum 6 nor the later 4.
        QTest::newRow("only the first counts")
            << QJsonObject{{"warnings",
                            QJsonArray{problems(QJsonObject{{"shiftIds", QJsonArray{"s1", "s2"}}}),
                                       problems(QJsonObject{{"shiftIds", QJsonArray{"a", "b", "c", "d"}}})}}}
            << 2;
    }
    void problemShiftCount() {
        QFETCH(QJsonObject, detail);
        QFETCH(int, count);
        QCOMPARE(problemShiftsIn(PayrollWarning::listOf(detail)), count);
    }

    void periodTitle_data() {
        QTest::addColumn<QJsonObject>("period");
        QTest::addColumn<QString>("title");
        // Both dates lie in January, so the month is written once and the record's own name gives
        // way to the dates.
        QTest::newRow("one month")
            << QJsonObject{{"name", "Январь I"}, {"startDate", "2026-01-01"}, {"endDate", "2026-01-15"}}
            << u"С 1 по 15 января"_s;
        // The dates cross a month, so each day carries its own month.
        QTest::newRow("two months")
            << QJsonObject{{"name", "Рубеж"}, {"startDate", "2026-01-25"}, {"endDate", "2026-02-07"}}
            << u"С 25 января по 7 февраля"_s;
        QTest::newRow("no end") << QJsonObject{{"name", "Без конца"}, {"startDate", "2026-01-25"}} << u"Без конца"_s;
        // The start is not in the year-month-day form, so the title falls back to the name
        // although the end date can be read.
        QTest::newRow("unreadable start")
            << QJsonObject{{"name", "Кривой"}, {"startDate", "25.01.2026"}, {"endDate", "2026-02-07"}} << u"Кривой"_s;
    }
    void periodTitle() {
        QFETCH(QJsonObject, period);
        QFETCH(QString, title);
        // The leading `::` picks the free function; without it the name would resolve to this
        // slot.
        QCOMPARE(::periodTitle(PayrollPeriod::fromJson(period, false), ru()), title);
    }

    void blockingTitleFollowsThePlural_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("title");
        QTest::newRow("1") << 1 << u"Утвердить нельзя: 1 смена с проблемой"_s;
        QTest::newRow("3") << 3 << u"Утвердить нельзя: 3 смены с проблемой"_s;
        QTest::newRow("5") << 5 << u"Утвердить нельзя: 5 смен с проблемой"_s;
        // 11 ends in 1 but takes the form of 5, while 21 goes back to the form of 1 and 22 to that
        // of 3.
        QTest::newRow("11") << 11 << u"Утвердить нельзя: 11 смен с проблемой"_s;
        QTest::newRow("21") << 21 << u"Утвердить нельзя: 21 смена с проблемой"_s;
        QTest::newRow("22") << 22 << u"Утвердить нельзя: 22 смены с проблемой"_s;
    }
    void blockingTitleFollowsThePlural() {
        QFETCH(int, count);
        QFETCH(QString, title);
        QCOMPARE(ru().cannotApprove(ru().shiftsWithProblem(count)), title);
    }
};

TABRO_TEST(PayrollTitleTest)
#include "payroll_title_test.moc"
