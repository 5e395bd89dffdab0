// The staff time and shift texts in a branch at UTC+5 while the machine's zone is UTC+14, so a
// text that read the machine's zone would show another hour or day.
#include "i18n/common/strings.h"
#include "state/common/loose_fields.h"
#include "test_main.h"
#include "ui/common/branch_clock.h"
#include "ui/staff/staff_time.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

#include <ctime>

using namespace Qt::StringLiterals;

namespace {

// A no-break space joins a number to its unit in the duration texts. The expected strings are
// built with it, so an ordinary space in the shown text would fail the comparison.
const QString nbsp(QChar(0x00A0));

// A fixed offset has no daylight saving, so the expected hours hold for whatever date a row uses.
BranchClock plusFive() {
    return BranchClock(u"UTC+05:00"_s);
}

const Strings& ru() {
    return stringsFor(u"ru"_s);
}

// The record holds just the fields a row names, so a missing key stays missing when it is read.
// The status goes in last and replaces one already in more.
QJsonObject shift(const QString& status, QJsonObject more = {}) {
    more.insert(u"status"_s, status);
    return more;
}

} // namespace

class StaffTimeTest : public QObject {
    Q_OBJECT
    QByteArray _zone;
    // staffNow() gives access to a replaceable clock function. The one found at the start is kept
    // here, because the tests overwrite it and leave their last one in place.
    std::function<QDateTime()> _now;

private Q_SLOTS:
    void initTestCase() {
        _zone = qgetenv("TZ");
        // This zone is UTC+14, nine hours ahead of the branch. tzset() must follow the change, so
        // that the C library reads TZ again before a local time is worked out.
        qputenv("TZ", "Pacific/Kiritimati");
        tzset();
        _now = staffNow();
    }
    void cleanupTestCase() {
        staffNow() = _now;
        // A null array means that TZ was not set at all, so it is removed again rather than left
        // behind as an empty value.
        if (_zone.isNull())
            qunsetenv("TZ");
        else
            qputenv("TZ", _zone);
        tzset();
    }

    void hhmmShowsTheBranchsWallClock_data() {
        QTest::addColumn<std::optional<QString>>("value");
        QTest::addColumn<QString>("shown");
        // 04:30 UTC plus five hours is 09:30; the machine's own clock would say 18:30.
        QTest::newRow("UTC instant") << std::optional(u"2025-03-05T04:30:00Z"_s) << u"09:30"_s;
        // 04:05 UTC becomes 09:05: the quarter second is dropped and the hour keeps its leading
        // zero.
        QTest::newRow("with milliseconds, two digits") << std::optional(u"2025-03-05T04:05:00.250Z"_s) << u"09:05"_s;
        // The offset in the text counts: 06:30 at +07:00 is 23:30 UTC the day before, which is
        // 04:30 in the branch.
        QTest::newRow("another offset") << std::optional(u"2025-03-05T06:30:00+07:00"_s) << u"04:30"_s;
        // Without a zone the text is the machine's local time (UTC+14): 14:30 UTC the day before.
        QTest::newRow("no zone: the machine's time") << std::optional(u"2025-03-05T04:30:00"_s) << u"19:30"_s;
        QTest::newRow("not a time") << std::optional(u"вчера"_s) << QString();
        // Digits alone are not taken for seconds since 1970. Like other unreadable text they give
        // an empty string, the same as an absent value.
        QTest::newRow("a number's digits") << std::optional(u"1741149000"_s) << QString();
        QTest::newRow("absent") << std::optional<QString>() << QString();
    }
    void hhmmShowsTheBranchsWallClock() {
        QFETCH(std::optional<QString>, value);
        QFETCH(QString, shown);
        QCOMPARE(_hhmm(plusFive(), value), shown);
    }

    void branchTodayIsTheBranchsDay() {
        // Ten past midnight on the machine is still the afternoon before in the branch.
        staffNow() = [] { return QDateTime(QDate(2025, 3, 6), QTime(0, 10)); };
        // 00:10 on 6 March at UTC+14 is 10:10 UTC on 5 March, so 15:10 in the branch.
        QCOMPARE(branchToday(plusFive()), QDate(2025, 3, 5));
        staffNow() = [] { return QDateTime(QDate(2025, 3, 5), QTime(4, 0), QTimeZone::utc()); };
        QCOMPARE(branchToday(plusFive()), QDate(2025, 3, 5));
        // The branch's midnight falls at 19:00 UTC. At 19:30 UTC it is already 00:30 on 6 March
        // there, while the UTC date is still the 5th.
        staffNow() = [] { return QDateTime(QDate(2025, 3, 5), QTime(19, 30), QTimeZone::utc()); };
        QCOMPARE(branchToday(plusFive()), QDate(2025, 3, 6));
    }

    // Below an hour there is no hours part. 790 minutes are 13 * 60 + 10, so both parts are shown.
    void datesAndDurations() {
        QCOMPARE(_ddmmyyyy(QDate(2025, 3, 5)), u"05.03.2025"_s);
        QCOMPARE(_ddmmyyyy(QDate(2025, 12, 31)), u"31.12.2025"_s);
        QCOMPARE(_duration(45, ru()), u"45"_s + nbsp + u"мин"_s);
        QCOMPARE(_duration(790, ru()), u"13"_s + nbsp + u"ч 10"_s + nbsp + u"мин"_s);
    }

    void hoursNumberKeepsTheServersDigits_data() {
        QTest::addColumn<QJsonValue>("value");
        QTest::addColumn<QString>("shown");
        // Numbers as the server's JSON carries them.
        const QJsonArray sent = QJsonDocument::fromJson("[7.5, 7.50, 8.0, 10, 0.25, 100, 100.0, 12.340, 0.1]").array();
        // 7.5 and 7.50 parse to the same double, so the written zero is already lost before the
        // text is made. The text rows below still carry theirs and need it trimmed.
        QTest::newRow("7.5") << sent[0] << u"7,5"_s;
        QTest::newRow("7.50") << sent[1] << u"7,5"_s;
        QTest::newRow("8.0") << sent[2] << u"8"_s;
        QTest::newRow("10") << sent[3] << u"10"_s;
        QTest::newRow("0.25") << sent[4] << u"0,25"_s;
        QTest::newRow("100") << sent[5] << u"100"_s;
        QTest::newRow("100.0") << sent[6] << u"100"_s;
        QTest::newRow("12.340") << sent[7] << u"12,34"_s;
        // 0.1 has no exact binary form, so printing the double with too many digits would show a
        // long tail.
        QTest::newRow("0.1, no binary tail") << sent[8] << u"0,1"_s;
        QTest::newRow("text 7.50") << QJsonValue(u"7.50"_s) << u"7,5"_s;
        // Zeros are trimmed only after a decimal point; otherwise 10 would turn into 1.
        QTest::newRow("text 10: whole zeros stay") << QJsonValue(u"10"_s) << u"10"_s;
        QTest::newRow("text 120.000 with blanks") << QJsonValue(u" 120.000 "_s) << u"120"_s;
        // An absent value, a null and a blank text all count as zero hours and show a plain 0
        // instead of an empty place.
        QTest::newRow("absent") << QJsonValue(QJsonValue::Undefined) << u"0"_s;
        QTest::newRow("null") << QJsonValue(QJsonValue::Null) << u"0"_s;
        QTest::newRow("spaces") << QJsonValue(u"   "_s) << u"0"_s;
    }
    void hoursNumberKeepsTheServersDigits() {
        QFETCH(QJsonValue, value);
        QFETCH(QString, shown);
        // Through the records' own reader of hours, as a screen gets them.
        const std::optional<QString> hours = looseOptText(value);
        QCOMPARE(hoursNumber(hours), shown);
        QCOMPARE(hoursText(ru(), hours), shown + u" ч"_s);
    }

    // The status is decided first, then the problem code picks the wording. A code without its own
    // text, or no code, falls back to the general one.
    void problemText_data() {
        QTest::addColumn<QJsonObject>("record");
        QTest::addColumn<QString>("shown");
        const QString minutes = nbsp + u"мин"_s;
        QTest::newRow("not closed")
            << shift(u"PROBLEM"_s, {{"problem", "NOT_CLOSED"}, {"checkInAt", "2025-03-05T04:30:00Z"}})
            << u"Не закрыл смену, с 09:30"_s;
        // Without a start the sentence stays and just the hour after it is empty.
        QTest::newRow("not closed without a start")
            << shift(u"PROBLEM"_s, {{"problem", "NOT_CLOSED"}}) << u"Не закрыл смену, с "_s;
        QTest::newRow("too long, 790") << shift(u"PROBLEM"_s, {{"problem", "TOO_LONG"}, {"minutes", 790}})
                                       << u"Смена 13"_s + nbsp + u"ч 10"_s + minutes + u", слишком длинная"_s;
        // 720 minutes are exactly 12 hours, so the minutes part is left out.
        QTest::newRow("too long, 720") << shift(u"PROBLEM"_s, {{"problem", "TOO_LONG"}, {"minutes", 720}})
                                       << u"Смена 12"_s + nbsp + u"ч, слишком длинная"_s;
        QTest::newRow("too long, no minutes")
            << shift(u"PROBLEM"_s, {{"problem", "TOO_LONG"}}) << u"Смена 0"_s + minutes + u", слишком длинная"_s;
        // The fraction is cut, not rounded: 59.9 rounded to 60 would show one hour.
        QTest::newRow("too long, a fraction cut") << shift(u"PROBLEM"_s, {{"problem", "TOO_LONG"}, {"minutes", 59.9}})
                                                  << u"Смена 59"_s + minutes + u", слишком длинная"_s;
        QTest::newRow("another code") << shift(u"PROBLEM"_s, {{"problem", "NO_PHOTO"}}) << u"Смена с проблемой"_s;
        QTest::newRow("no code") << shift(u"PROBLEM"_s) << u"Смена с проблемой"_s;
        // The problem code is ignored here, because the shift's status is OPEN.
        QTest::newRow("not a problem shift")
            << shift(u"OPEN"_s, {{"problem", "NOT_CLOSED"}, {"checkInAt", "2025-03-05T04:30:00Z"}}) << QString();
    }
    void problemText() {
        QFETCH(QJsonObject, record);
        QFETCH(QString, shown);
        // The leading :: reaches the free function; inside the class the slot of the same name
        // hides it.
        QCOMPARE(::problemText(TimesheetShift::fromJson(record), plusFive(), ru()), shown);
    }

    void nowOf_data() {
        QTest::addColumn<QList<QJsonObject>>("shifts");
        QTest::addColumn<QString>("shown");
        // The tone travels as an int, which QtTest can store, compare and print without more help.
        QTest::addColumn<int>("tone");
        const QJsonObject open = shift(u"OPEN"_s, {{"checkInAt", "2025-03-05T03:00:00Z"}});
        const QJsonObject problem =
            shift(u"PROBLEM"_s, {{"problem", "NOT_CLOSED"}, {"checkInAt", "2025-03-04T04:30:00Z"}});
        // The open shift comes first in the list, so the order of the records does not decide. Of
        // the problem's start on 4 March just the hour is shown.
        QTest::newRow("a problem outranks an open shift")
            << QList<QJsonObject>{open, problem} << u"Не закрыл смену, с 09:30"_s << int(TabroStatus::problem);
        QTest::newRow("open") << QList<QJsonObject>{shift(u"CLOSED"_s), open} << u"На смене с 08:00"_s
                              << int(TabroStatus::success);
        // The corrected start replaces the recorded one: 03:40 UTC gives 08:40, not 08:00.
        QTest::newRow("open, corrected start")
            << QList<QJsonObject>{shift(u"OPEN"_s, {{"checkInAt", "2025-03-05T03:00:00Z"},
                                                    {"effectiveCheckInAt", "2025-03-05T03:40:00Z"}})}
            << u"На смене с 08:40"_s << int(TabroStatus::success);
        QTest::newRow("only closed and corrected")
            << QList<QJsonObject>{shift(u"CLOSED"_s), shift(u"CORRECTED"_s)} << u"Не на смене"_s
            << int(TabroStatus::neutral);
        QTest::newRow("no shifts") << QList<QJsonObject>{} << u"Не на смене"_s << int(TabroStatus::neutral);
    }
    void nowOf() {
        QFETCH(QList<QJsonObject>, shifts);
        QFETCH(QString, shown);
        QFETCH(int, tone);
        QList<TimesheetShift> records;
        for (const QJsonObject& json : shifts)
            records << TimesheetShift::fromJson(json);
        // One call returns text and tone together, so both are checked for the same choice of
        // shift.
        const auto [text, status] = ::nowOf(records, plusFive(), ru());
        QCOMPARE(text, shown);
        QCOMPARE(int(status), tone);
    }
};

TABRO_TEST(StaffTimeTest)
#include "staff_time_test.moc"
