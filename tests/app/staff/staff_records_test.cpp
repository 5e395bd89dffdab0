// The staff answers read into records: employees, positions, users without a phone and the week
// timesheet, each in full, with members missing or of another type, numbers out of range and
// codes the program does not know.
#include "state/staff/staff_records.h"
#include "test_main.h"

#include <QJsonArray>
#include <QTest>

#include <functional>
#include <limits>

using namespace Qt::StringLiterals;

// Makes ShiftPay known to Qt's metatype system, through which the data columns of shiftPay pass
// their values. The macro specialises a Qt template, so it stands at global scope, outside the
// unnamed namespace below and ahead of the class that uses the type.
Q_DECLARE_METATYPE(ShiftPay)

namespace {

// The marked check-in shared by the shift tests, fixed in UTC so that the comparisons do not
// depend on the zone of the machine. Other expected instants are built from it: adding 30 * 60
// seconds gives the corrected start 05:00.
const QDateTime kFourThirty(QDate(2025, 3, 5), QTime(4, 30), Qt::UTC);

} // namespace

// Each test builds JSON in place, passes it to a record's fromJson and compares the result, so the
// tests share no state beyond the constant above and may run in any order. Comparing whole records
// through operator== also catches a member that was filled when it should have stayed at its
// default.
class StaffRecordsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The members get values that differ from the defaults, so one that is dropped or read from
    // the wrong key shows up in the single comparison.
    void employeeInFull() {
        const StaffEmployee e = StaffEmployee::fromJson(
            QJsonObject{{"id", "e1"},
                        {"fullName", "Алия Серикова"},
                        {"phone", "+77010000011"},
                        {"login", "aliya"},
                        {"userId", "u7"},
                        {"position", QJsonObject{{"id", "pos-cook"}, {"name", "Повар"}}},
                        {"restaurants", QJsonArray{QJsonObject{{"restaurantId", "r1"}, {"name", "Абая"}},
                                                   "r2", QJsonObject{{"restaurantId", "r3"}}}},
                        {"status", "DISMISSED"},
                        {"dismissedOn", "2025-03-05"},
                        {"training", true},
                        {"pinSet", true},
                        {"version", 4}});
        // Of the three restaurants sent, two are expected: the bare text "r2" is no object and is
        // dropped, while r3 has no name and is still kept with an empty one. A missing name must
        // not cost the employee a restaurant.
        QCOMPARE(e, (StaffEmployee{.id = u"e1"_s,
                                   .fullName = u"Алия Серикова"_s,
                                   .phone = u"+77010000011"_s,
                                   .login = u"aliya"_s,
                                   .userId = u"u7"_s,
                                   .position = EmployeePosition{u"pos-cook"_s, u"Повар"_s},
                                   .restaurants = {{u"r1"_s, u"Абая"_s}, {u"r3"_s, QString()}},
                                   .status = u"DISMISSED"_s,
                                   .dismissedOn = QDate(2025, 3, 5),
                                   .training = true,
                                   .pinSet = true,
                                   .version = 4}));
        QVERIFY(e.dismissed());
        QCOMPARE(e.positionName(), u"Повар"_s);
    }

    // A table of small inputs, each about one rule of reading. Nothing here is expected to fail as
    // a whole: a member that cannot be read is left empty and the rest of the record still stands.
    void employeeOddOrMissing() {
        struct Case {
            const char* name;
            QJsonObject json;
            // A predicate instead of an expected record, so that a case checks just the members it
            // is about and can also ask methods such as title() and positionName().
            std::function<bool(const StaffEmployee&)> holds;
        };
        const std::vector<Case> cases{
            {"nothing", QJsonObject(),
             [](const StaffEmployee& e) {
                 return e == StaffEmployee() && !e.dismissed() && e.positionName().isEmpty();
             }},
            {"texts of another type read as empty",
             QJsonObject{{"id", true}, {"fullName", QJsonArray()}, {"phone", 77010000011.0}, {"userId", 5}},
             [](const StaffEmployee& e) {
                 // The phone is a whole number here and still reads as empty, and so does userId
                 // 5. Only the record's own id takes a whole number as its digits, as the next
                 // case shows with 5 giving "5"; a bool gives an empty id.
                 return e.id.isEmpty() && e.fullName.isEmpty() && e.phone.isEmpty() && e.userId.isEmpty();
             }},
            {"a whole number id as its digits", QJsonObject{{"id", 5}},
             [](const StaffEmployee& e) { return e.id == u"5"; }},
            {"the name without a full one", QJsonObject{{"fullName", 3}, {"name", "Мадина"}},
             [](const StaffEmployee& e) { return e.fullName.isEmpty() && e.title() == u"Мадина"; }},
            {"a position that is no object is none", QJsonObject{{"position", "Повар"}},
             [](const StaffEmployee& e) { return !e.position && e.positionName().isEmpty(); }},
            {"a day that is no date is none", QJsonObject{{"dismissedOn", "05.03.2025"}},
             [](const StaffEmployee& e) { return !e.dismissedOn; }},
            {"flags only when true", QJsonObject{{"training", "true"}, {"pinSet", 1}},
             [](const StaffEmployee& e) { return !e.training && !e.pinSet; }},
            {"a fraction is no version", QJsonObject{{"version", 4.5}},
             [](const StaffEmployee& e) { return !e.version; }},
            {"a version as text is none", QJsonObject{{"version", "4"}},
             [](const StaffEmployee& e) { return !e.version; }},
            {"past the 64-bit range is no version", QJsonObject{{"version", 1e30}},
             [](const StaffEmployee& e) { return !e.version; }},
            {"another status counts as working", QJsonObject{{"status", "ON_LEAVE"}},
             [](const StaffEmployee& e) { return e.status == u"ON_LEAVE" && !e.dismissed(); }},
        };
        // QVERIFY2 returns from the test function on the first failure, so the cases after a
        // failing one are not run. The case name is the message that tells which one it was.
        for (const Case& c : cases)
            QVERIFY2(c.holds(StaffEmployee::fromJson(c.json)), c.name);
    }

    // These two records are stricter about ids than the employee: a whole number is not turned
    // into digits, so {"id", 1} and {"id", 7} both leave the id empty.
    void positionsAndUsers() {
        // The flag is expected as false explicitly because its default is true. Only a real JSON
        // false withdraws a position; the text "false" further down leaves it on offer.
        QCOMPARE(Position::fromJson(
                     QJsonObject{{"id", "p1"}, {"name", "Повар"}, {"code", "COOK"}, {"active", false}}),
                 (Position{.id = u"p1"_s, .name = u"Повар"_s, .code = u"COOK"_s, .active = false}));
        // Without "active", or with another type, a position is offered.
        QCOMPARE(Position::fromJson(QJsonObject{{"id", 1}, {"active", "false"}}), Position());
        // A null phone counts as no phone, so the record equals one built from the id alone.
        QCOMPARE(StaffUser::fromJson(QJsonObject{{"id", "u1"}, {"phone", QJsonValue()}}), StaffUser{u"u1"_s});
        QCOMPARE(StaffUser::fromJson(QJsonObject{{"id", 7}}), StaffUser());
    }

    // Both the marked and the corrected check-in are sent, but only the marked check-out, so one
    // shift covers both ways in which start() and end() choose their instant.
    void shiftInFull() {
        const QJsonObject pay{{"paidMinutes", 480}, {"overtime", "AWAITING"}};
        const TimesheetShift s =
            TimesheetShift::fromJson(QJsonObject{{"id", "s1"},
                                                 {"employeeId", "e1"},
                                                 {"businessDate", "2025-03-05"},
                                                 {"status", "PROBLEM"},
                                                 {"problem", "TOO_LONG"},
                                                 {"minutes", 790},
                                                 {"checkInAt", "2025-03-05T04:30:00Z"},
                                                 {"checkOutAt", "2025-03-05T13:00:00Z"},
                                                 {"effectiveCheckInAt", "2025-03-05T05:00:00.000Z"},
                                                 {"voided", true},
                                                 {"pay", pay},
                                                 {"hours", 7.5},
                                                 {"restaurantName", "Достык"},
                                                 {"employeeName", "Алия Серикова"},
                                                 {"position", QJsonObject{{"name", "Повар"}}}});
        QCOMPARE(s.id, u"s1"_s);
        QCOMPARE(s.employeeId, u"e1"_s);
        QCOMPARE(s.businessDate, std::optional(QDate(2025, 3, 5)));
        QVERIFY(s.problemShift() && !s.open());
        QCOMPARE(s.problem, u"TOO_LONG"_s);
        // The minutes are taken as sent and not worked out from the instants: 04:30 to 13:00 would
        // be 510, not 790.
        QCOMPARE(s.minutes, std::optional<qint64>(790));
        // The correction does not overwrite the marked instant; both stay in the record, and the
        // choice between them is made in start().
        QCOMPARE(s.checkInAt, std::optional(kFourThirty));
        // The corrected start is shown; the end as marked, since it was not corrected.
        QCOMPARE(s.start(), std::optional(kFourThirty.addSecs(30 * 60)));
        QCOMPARE(s.end(), std::optional(QDateTime(QDate(2025, 3, 5), QTime(13, 0), Qt::UTC)));
        QVERIFY(s.voided);
        QCOMPARE(s.pay, std::optional(ShiftPay{.paidMinutes = 480, .overtime = u"AWAITING"_s}));
        // Hours are held as text, so a JSON number comes out as its written form, 7.5 as "7.5",
        // and a text would be kept unchanged.
        QCOMPARE(s.hours, std::optional(u"7.5"_s));
        QCOMPARE(s.restaurantName, u"Достык"_s);
        QCOMPARE(s.employeeName, u"Алия Серикова"_s);
        // A position object without an id is still a position, with the id left empty.
        QCOMPARE(s.position, std::optional(EmployeePosition{QString(), u"Повар"_s}));
    }

    void shiftOddOrMissing() {
        struct Case {
            const char* name;
            QJsonObject json;
            std::function<bool(const TimesheetShift&)> holds;
        };
        // Minutes are read more leniently than an employee's version. A fraction is cut, 59.9 to
        // 59, where version 4.5 is none; 1e30 is clamped to the largest qint64, where the same
        // version is none. The whole-hours case uses 2^53 + 1, the first whole number a double
        // cannot hold, so reading it by way of a double would change the last digit.
        const std::vector<Case> cases{
            {"nothing", QJsonObject(),
             [](const TimesheetShift& s) {
                 // With neither a marked nor a corrected instant both start() and end() are empty,
                 // and an empty status is neither a problem nor an open shift.
                 return s == TimesheetShift() && !s.start() && !s.end() && !s.problemShift() && !s.open();
             }},
            {"an unknown status and problem kept", QJsonObject{{"status", "PAUSED"}, {"problem", "NO_PHOTO"}},
             [](const TimesheetShift& s) { return s.status == u"PAUSED" && s.problem == u"NO_PHOTO"; }},
            {"instants that do not read are none, the marked one shows",
             QJsonObject{
                 {"checkInAt", "2025-03-05T04:30:00Z"}, {"effectiveCheckInAt", "скоро"}, {"checkOutAt", 5}},
             [](const TimesheetShift& s) {
                 // A correction that cannot be read must not hide the mark: start() falls back to
                 // checkInAt. The number 5 is no instant either, and with no correction behind it
                 // end() has nothing to show.
                 return !s.effectiveCheckInAt && s.start() == kFourThirty && !s.checkOutAt && !s.end();
             }},
            {"instants with milliseconds, an offset or no zone read as the general parser reads them",
             QJsonObject{{"checkInAt", "2025-03-05T04:30:00.250Z"},
                         {"checkOutAt", "2025-03-05T09:30:00+05:00"},
                         {"effectiveCheckOutAt", "2025-03-05T04:30:00"}},
             [](const TimesheetShift& s) {
                 // QDateTime compares points in time, so 09:30 at +05:00 equals 04:30 UTC. The
                 // text without a zone is read as local time, which is why its expected value is
                 // built with Qt::LocalTime and not from the UTC constant.
                 return s.checkInAt == kFourThirty.addMSecs(250) && s.checkOutAt == kFourThirty &&
                        s.effectiveCheckOutAt == QDateTime(QDate(2025, 3, 5), QTime(4, 30), Qt::LocalTime);
             }},
            {"an hour or a day out of range is no instant",
             QJsonObject{{"checkInAt", "2025-03-05T24:30:00Z"},
                         {"checkOutAt", "2025-02-30T04:30:00Z"},
                         {"effectiveCheckInAt", "2025-03-05T04:3a:00Z"}},
             [](const TimesheetShift& s) { return !s.checkInAt && !s.checkOutAt && !s.effectiveCheckInAt; }},
            {"minutes: a fraction cut, a text none", QJsonObject{{"minutes", 59.9}},
             [](const TimesheetShift& s) { return s.minutes == 59; }},
            {"minutes as text are none", QJsonObject{{"minutes", "59"}},
             [](const TimesheetShift& s) { return !s.minutes; }},
            {"minutes past the range clamped", QJsonObject{{"minutes", 1e30}},
             [](const TimesheetShift& s) { return s.minutes == std::numeric_limits<qint64>::max(); }},
            {"hours as text kept as written", QJsonObject{{"hours", "7.50"}},
             [](const TimesheetShift& s) { return s.hours == u"7.50"; }},
            {"whole hours exact past a double's digits", QJsonObject{{"hours", qint64(9007199254740993)}},
             [](const TimesheetShift& s) { return s.hours == u"9007199254740993"; }},
            {"hours of another type are none", QJsonObject{{"hours", true}},
             [](const TimesheetShift& s) { return !s.hours; }},
            {"pay and position only as objects",
             QJsonObject{{"pay", "PAID"}, {"position", "Повар"}, {"voided", "true"}},
             [](const TimesheetShift& s) { return !s.pay && !s.position && !s.voided; }},
            {"a business day that is no date is none", QJsonObject{{"businessDate", "2025-02-30"}},
             [](const TimesheetShift& s) { return !s.businessDate; }},
        };
        for (const Case& c : cases)
            QVERIFY2(c.holds(TimesheetShift::fromJson(c.json)), c.name);
    }

    // Covers one line of the timesheet: a full one, an empty one, and one with counts beyond what
    // an int can hold.
    void rows() {
        // Paid minutes lose their fraction, 1440.5 to 1440, and awaiting arrives as the number 1
        // but is held as a flag.
        QCOMPARE(TimesheetRow::fromJson(QJsonObject{{"employeeId", "e1"},
                                                    {"fullName", "Алия"},
                                                    {"positionName", "Повар"},
                                                    {"shifts", 3},
                                                    {"paidMinutes", 1440.5},
                                                    {"awaiting", 1},
                                                    {"hours", "18.5"},
                                                    {"problems", 2}}),
                 (TimesheetRow{.employeeId = u"e1"_s,
                               .fullName = u"Алия"_s,
                               .positionName = u"Повар"_s,
                               .shifts = 3,
                               .problems = 2,
                               .paidMinutes = 1440,
                               .awaiting = true,
                               .hours = u"18.5"_s}));
        QCOMPARE(TimesheetRow::fromJson(QJsonObject()), TimesheetRow());
        // Counts past int are clamped, not wrapped; a text or a fraction of awaiting is no wait.
        const TimesheetRow odd = TimesheetRow::fromJson(
            QJsonObject{{"shifts", 1e12}, {"problems", -1e12}, {"paidMinutes", "480"}, {"awaiting", "1"}});
        QCOMPARE(odd.shifts, std::numeric_limits<int>::max());
        QCOMPARE(odd.problems, std::numeric_limits<int>::min());
        // Paid minutes sent as text are none and not zero, so an unreadable amount cannot pass for
        // a shift with nothing paid.
        QVERIFY(!odd.paidMinutes);
        QVERIFY(!odd.awaiting);
        QVERIFY(!TimesheetRow::fromJson(QJsonObject{{"awaiting", 0}}).awaiting);
    }

    // Both lists carry a stray entry between good ones, "e2" and 5, to show that a bad entry is
    // skipped without ending the reading of its list. The shifts of e1 are split by one of e3 to
    // test the grouping.
    void week() {
        const TimesheetWeek week = TimesheetWeek::fromJson(
            QJsonObject{{"from", "2025-03-03"},
                        {"to", "2025-03-09"},
                        {"totalHours", 41},
                        {"employees", QJsonArray{QJsonObject{{"employeeId", "e1"}, {"hours", 9}}, "e2",
                                                 QJsonObject{{"employeeId", "e3"}}}},
                        {"shifts", QJsonArray{QJsonObject{{"id", "s1"}, {"employeeId", "e1"}}, 5,
                                              QJsonObject{{"id", "s2"}, {"employeeId", "e3"}},
                                              QJsonObject{{"id", "s3"}, {"employeeId", "e1"}}}}});
        QCOMPARE(week.from, std::optional(QDate(2025, 3, 3)));
        QCOMPARE(week.to, std::optional(QDate(2025, 3, 9)));
        QCOMPARE(week.totalHours, std::optional(u"41"_s));
        // Entries that are no objects are left out.
        QCOMPARE(week.employees.size(), 2);
        QCOMPARE(week.shifts.all().size(), 3);
        QStringList ids;
        // shiftsOf picks by employeeId and keeps the order in which the shifts were sent: s1 and
        // s3, with the s2 of e3 passed over.
        for (const TimesheetShift& s : week.shiftsOf(u"e1"_s))
            ids << s.id;
        QCOMPARE(ids, (QStringList{u"s1"_s, u"s3"_s}));
        QCOMPARE(week.rowOf(u"e1"_s)->hours, std::optional(u"9"_s));
        // A copy shares the one reading of the shifts.
        const TimesheetWeek copy = week;
        // Compares addresses, not contents: two separate lists with equal shifts would fail here.
        // all() therefore has to return a reference to storage that the copies hold in common.
        QCOMPARE(&copy.shifts.all(), &week.shifts.all());
        // The bare "e2" made no row, so the lookup comes back empty. Callers have to check the
        // result before dereferencing it, as the line for e1 above can skip only because that row
        // was sent.
        QVERIFY(!week.rowOf(u"e2"_s));

        // Each member has the wrong type: a number for a day, null for the total, a text and an
        // object for the lists. None of them reads, and the week equals a default one.
        const TimesheetWeek bare = TimesheetWeek::fromJson(QJsonObject{{"from", 20250303},
                                                                       {"totalHours", QJsonValue()},
                                                                       {"employees", "e1"},
                                                                       {"shifts", QJsonObject()}});
        QCOMPARE(bare, TimesheetWeek());
    }

    void shiftOptions() {
        const ShiftOptions options = ShiftOptions::fromJson(QJsonObject{
            {"roles",
             QJsonArray{QJsonObject{
                            {"id", "cashier"},
                            {"name", "Кассир"},
                            {"opensTill", true},
                            {"lines", QJsonArray{QJsonObject{{"stationId", "st1"}, {"name", "Гриль"}},
                                                 QJsonObject{{"stationId", QJsonValue()}, {"name", "Сборка"}},
                                                 "st3"}}},
                        "cook", QJsonObject{{"id", 7}, {"opensTill", "yes"}, {"lines", "st1"}}}}});
        // Objects are kept even when nothing in them reads, so the third entry becomes a default
        // ShiftRole, its numeric id 7 not turned into text; the bare "cook" is dropped. Lines
        // follow the same rule: "st3" goes, while a null stationId gives a line without a station
        // that keeps its name.
        QCOMPARE(options.roles,
                 (QList<ShiftRole>{{.id = u"cashier"_s,
                                    .name = u"Кассир"_s,
                                    .opensTill = true,
                                    .lines = {{u"st1"_s, u"Гриль"_s}, {std::nullopt, u"Сборка"_s}}},
                                   ShiftRole()}));
        QCOMPARE(ShiftOptions::fromJson(QJsonObject{{"roles", "cashier"}}), ShiftOptions());
    }

    // Qt Test pairs this with shiftPay by the _data suffix and runs that test once for each row.
    void shiftPay_data() {
        // The column names and types have to match the QFETCH calls in shiftPay, since the values
        // are looked up by name at run time.
        QTest::addColumn<QJsonObject>("json");
        QTest::addColumn<ShiftPay>("read");
        // The approver's name comes from createdByName when it is there, "Аружан" and not "u1",
        // and otherwise from by, as with "Дана". A whole approval id becomes text, 12 to "12".
        // Zero late minutes stay a value of 0, distinct from the missing minutes of the second
        // approval.
        QTest::newRow("in full")
            << QJsonObject{{"plan", QJsonObject{{"start", "09:00"}, {"end", "18:00"}}},
                           {"factMinutes", 545.9},
                           {"paidMinutes", 540},
                           {"earlyArrivalMinutes", 5},
                           {"lateMinutes", 0},
                           {"leftEarlyMinutes", 1},
                           {"lateStayMinutes", 40},
                           {"overtimeMinutes", 30},
                           {"overtime", "PAID"},
                           {"unplanned", "AWAITING"},
                           {"overtimeApproval", QJsonObject{{"id", 12},
                                                            {"createdByName", "Аружан"},
                                                            {"by", "u1"},
                                                            {"minutes", 30},
                                                            {"reason", "Банкет"}}},
                           {"unplannedApproval", QJsonObject{{"id", "ap2"}, {"by", "Дана"}}}}
            << ShiftPay{.plan = PayPlan{u"09:00"_s, u"18:00"_s},
                        .factMinutes = 545,
                        .paidMinutes = 540,
                        .earlyArrivalMinutes = 5,
                        .lateMinutes = 0,
                        .leftEarlyMinutes = 1,
                        .lateStayMinutes = 40,
                        .overtimeMinutes = 30,
                        .overtime = u"PAID"_s,
                        .unplanned = u"AWAITING"_s,
                        .overtimeApproval = ShiftPayApproval{u"12"_s, u"Аружан"_s, 30, u"Банкет"_s},
                        .unplannedApproval = ShiftPayApproval{u"ap2"_s, u"Дана"_s, std::nullopt, QString()}};
        QTest::newRow("nothing") << QJsonObject() << ShiftPay();
        // An approval is read only from an object: "yes" gives none, while an object with
        // unreadable members gives an empty approval. The id 2.5 is no whole number, so it does
        // not become text. A bool in unplanned is expected as an empty text, whereas the number in
        // overtime leaves that member at its default.
        QTest::newRow("another type")
            << QJsonObject{{"plan", "09:00"},
                           {"paidMinutes", "540"},
                           {"overtime", 1},
                           {"unplanned", true},
                           {"overtimeApproval", "yes"},
                           {"unplannedApproval", QJsonObject{{"id", 2.5}, {"createdByName", 7}, {"by", 8}}}}
            << ShiftPay{.unplanned = QString(), .unplannedApproval = ShiftPayApproval()};
        QTest::newRow("an unknown code stays, a null is none, past the range clamps")
            << QJsonObject{{"overtime", "LATER"}, {"unplanned", QJsonValue()}, {"lateStayMinutes", 1e30}}
            << ShiftPay{.lateStayMinutes = std::numeric_limits<qint64>::max(), .overtime = u"LATER"_s};
    }
    void shiftPay() {
        QFETCH(QJsonObject, json);
        QFETCH(ShiftPay, read);
        const ShiftPay pay = ShiftPay::fromJson(json);
        QCOMPARE(pay, read);
        // The expected answer is worked out from the codes of the fetched record: either one being
        // AWAITING is enough. The full row is the one that gives true, through unplanned, although
        // its overtime is already PAID.
        QCOMPARE(pay.awaiting(), read.overtime == u"AWAITING" || read.unplanned == u"AWAITING"_s);
    }
};

// The moc include that follows is needed because the Q_OBJECT class is defined in a .cpp; it has
// to come after the class, whose full definition the generated code uses.
TABRO_TEST(StaffRecordsTest)
#include "staff_records_test.moc"
