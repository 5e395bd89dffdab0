// The staff and pay rules server calls through the fake server: what each sends, which key
// and precondition it carries, how answers are read, and the rights that decide the section.
#include "api/api_exception.h"
#include "staff_fixture.h"
#include "state/staff/pay_rules_api.h"
#include "state/staff/staff_api.h"
#include "test_main.h"

#include <QJsonDocument>
#include <QSet>
#include <QTest>
#include <QTimeZone>

#include <functional>

namespace {

using Obj = QJsonObject;
using Arr = QJsonArray;

// Fresh: a key of its own per request; caller: the key the call was given; none: no key (reads).
enum class KeyKind { none, fresh, caller };

// Rows with KeyKind::caller must send exactly this key, and rows with KeyKind::fresh must send
// anything but it.
const QString kCallerKey = QStringLiteral("0190f0aa-1111-7000-8000-000000000001");
// The slash has to reach the path as a%2Fb. Sent raw, it would split the id into two path segments
// and address another resource.
const QString oddId = QStringLiteral("a/b");
// Undefined means the body is not compared at all. Obj{} is different: it demands that an empty
// object was sent.
const QJsonValue kNoBody = QJsonValue::Undefined;

// One call and the request it must produce. Rows fill the fields by position, so their order
// matters. A row that stops after the body gets the defaults: a fresh key and no If-Match.
struct Wire {
    const char* label;
    // The controller comes in as an argument because the tables are static and built once, while
    // the controller belongs to the fixture of the running test.
    std::function<void(BusinessController&)> call;
    QByteArray method;
    // Path as it goes over the wire, still percent-encoded and without kStaffBase, which checkWire
    // puts in front.
    QString rawPath;
    // Compared as one string, so the order of the parameters counts as well as their values.
    QString query;
    QJsonValue body = QJsonValue::Undefined;
    KeyKind key = KeyKind::fresh;
    // Holds the header value with its quotes, as in "7". Left empty, it demands that the request
    // has no If-Match value.
    QByteArray ifMatch{};
};

// Takes a task of whatever result type and drops the result, for tests that look only at the
// request or at the exception. A failure of the task comes out of this call, which the throwing
// checks below rely on.
void run(auto task) {
    awaitTask(std::move(task));
}

// The temporary StaffApi lives until the end of the full expression. In run(staff(c).roles()) that
// is after run has returned, so the object outlasts the task it started.
StaffApi staff(BusinessController& c) {
    return StaffApi(c);
}

// The zone is five hours ahead of UTC, given in seconds. 09:30 here is 04:30Z and 18:00 below is
// 13:00Z, the values the correctShift row expects.
const QDateTime at0930plus5(QDate(2025, 3, 5), QTime(9, 30), QTimeZone(5 * 3600));
const QDateTime at1800plus5(QDate(2025, 3, 5), QTime(18, 0), QTimeZone(5 * 3600));

// Where a call names no branch, the expected branch is r2, the current one of the fixture. Reads
// carry kNoBody and KeyKind::none, and a write row names a key kind only when it needs the
// caller's key or has to reach the ifMatch field behind it.
const QList<Wire>& staffRows() {
    static const QList<Wire> rows{
        {"staffEmployees", [](auto& c) { run(staff(c).staffEmployees()); }, "GET", "/employees",
         "restaurantId=r2", kNoBody, KeyKind::none},
        {"positions", [](auto& c) { run(staff(c).positions()); }, "GET", "/positions", "", kNoBody,
         KeyKind::none},
        {"roles", [](auto& c) { run(staff(c).roles()); }, "GET", "/roles", "", kNoBody, KeyKind::none},
        {"permissionCatalogue", [](auto& c) { run(staff(c).permissionCatalogue()); }, "GET", "/permissions",
         "", kNoBody, KeyKind::none},
        {"networkRole", [](auto& c) { run(staff(c).networkRole(oddId)); }, "GET", "/roles/a%2Fb", "", kNoBody,
         KeyKind::none},
        {"usersWithoutPhone", [](auto& c) { run(staff(c).usersWithoutPhone()); }, "GET", "/users",
         "withoutPhone=true&limit=200", kNoBody, KeyKind::none},
        {"timesheetWeek", [](auto& c) { run(staff(c).timesheetWeek(QDate(2025, 3, 5))); }, "GET",
         "/timesheet", "restaurantId=r2&period=week&date=2025-03-05", kNoBody, KeyKind::none},
        {"userOf", [](auto& c) { run(staff(c).userOf("u7")); }, "GET", "/users/u7", "", kNoBody,
         KeyKind::none},
        {"roleAssignmentsOf", [](auto& c) { run(staff(c).roleAssignmentsOf("u7")); }, "GET",
         "/users/u7/role-assignments", "", kNoBody, KeyKind::none},
        {"permissionDenialsOf", [](auto& c) { run(staff(c).permissionDenialsOf("u7")); }, "GET",
         "/users/u7/permission-denials", "", kNoBody, KeyKind::none},
        {"shiftChoices of the branch", [](auto& c) { run(staff(c).shiftChoices("e1")); }, "GET",
         "/employees/e1/shift-options", "restaurantId=r2", kNoBody, KeyKind::none},
        {"shiftChoices of a given branch", [](auto& c) { run(staff(c).shiftChoices(oddId, "r3")); }, "GET",
         "/employees/a%2Fb/shift-options", "restaurantId=r3", kNoBody, KeyKind::none},
        {"checkinPoints", [](auto& c) { run(staff(c).checkinPoints()); }, "GET", "/devices",
         "restaurantId=r2", kNoBody, KeyKind::none},
        {"shiftQrSettings", [](auto& c) { run(staff(c).shiftQrSettings()); }, "GET",
         "/restaurants/r2/shift-qr", "", kNoBody, KeyKind::none},

        {"createEmployee, a phone of spaces",
         [](auto& c) {
             // Three spaces trim to nothing, so the phone key is left out of the body and no empty
             // text is sent. The next row shows a real number losing its outer spaces.
             run(staff(c).createEmployee("Аружан", "   ", "pos1", {"r1", "r2"}));
         },
         "POST", "/employees", "",
         Obj{{"fullName", "Аружан"}, {"positionId", "pos1"}, {"restaurantIds", Arr{"r1", "r2"}}}},
        {"createEmployee, a phone trimmed",
         [](auto& c) { run(staff(c).createEmployee("Аружан", " +77010000011 ", "pos1", {"r1"})); }, "POST",
         "/employees", "",
         Obj{{"fullName", "Аружан"},
             {"positionId", "pos1"},
             {"restaurantIds", Arr{"r1"}},
             {"phone", "+77010000011"}}},
        {"updateEmployee under its version",
         [](auto& c) {
             // The record supplies the id and the precondition, the draft supplies the body.
             // Version 7 turns into If-Match "7" with quotes, and the record's old name is not
             // sent.
             run(staff(c).updateEmployee(
                 StaffEmployee::fromJson(Obj{{"id", oddId}, {"version", 7}, {"fullName", "Было"}}),
                 {.fullName = "Стало", .restaurantIds = {"r1"}, .positionId = "pos2"}));
         },
         "PATCH", "/employees/a%2Fb", "",
         Obj{{"fullName", "Стало"}, {"restaurantIds", Arr{"r1"}}, {"positionId", "pos2"}}, KeyKind::fresh,
         "\"7\""},
        {"inviteStaff",
         [](auto& c) {
             // The draft has no phone, and the body then has no phone key either. The key comes
             // from the caller so that a second press can repeat it, which a later test checks.
             run(staff(c).inviteStaff({.fullName = "Даулет", .role = "CASHIER", .restaurantIds = {"r2"}},
                                      kCallerKey));
         },
         "POST", "/employees/invite", "",
         Obj{{"fullName", "Даулет"}, {"restaurantIds", Arr{"r2"}}, {"role", "CASHIER"}}, KeyKind::caller},
        {"dismissEmployee", [](auto& c) { run(staff(c).dismissEmployee("e1", "2025-03-05", "ушёл")); },
         "POST", "/employees/e1/dismiss", "", Obj{{"dismissedOn", "2025-03-05"}, {"reason", "ушёл"}}},
        {"reinstateEmployee", [](auto& c) { run(staff(c).reinstateEmployee("e1", kCallerKey, "вернулся")); },
         "POST", "/employees/e1/reinstate", "", Obj{{"reason", "вернулся"}}, KeyKind::caller},
        {"setEmployeeTraining", [](auto& c) { run(staff(c).setEmployeeTraining("e1", true, "учится")); },
         "PUT", "/employees/e1/training", "", Obj{{"on", true}, {"reason", "учится"}}},
        {"setEmployeePin", [](auto& c) { run(staff(c).setEmployeePin("e1", "1234")); }, "PUT",
         "/employees/e1/pin", "", Obj{{"pin", "1234"}}},
        {"newEmployeePassword", [](auto& c) { run(staff(c).newEmployeePassword("e1")); }, "POST",
         "/employees/e1/new-password", "", Obj{}},
        {"giveRole",
         [](auto& c) {
             // Only the city accompanies the scope CITY: the parts of the draft that were not
             // given leave no keys behind.
             run(staff(c).giveRole("u7", {.roleId = "ro1", .scopeType = "CITY", .cityId = "c1"}));
         },
         "POST", "/users/u7/role-assignments", "",
         Obj{{"roleId", "ro1"}, {"scopeType", "CITY"}, {"cityId", "c1"}}},
        {"revokeRole", [](auto& c) { run(staff(c).revokeRole(oddId, "не нужна")); }, "POST",
         "/role-assignments/a%2Fb/revoke", "", Obj{{"reason", "не нужна"}}},
        {"revokeAllRoles", [](auto& c) { run(staff(c).revokeAllRoles("u7", "уволен")); }, "POST",
         "/users/u7/role-assignments/revoke-all", "", Obj{{"reason", "уволен"}}},
        {"denyPermission, a right with a dot",
         [](auto& c) { run(staff(c).denyPermission("u7", "order.cancel", "нет")); }, "PUT",
         "/users/u7/permission-denials/order.cancel", "", Obj{{"reason", "нет"}}},
        {"allowPermission carries its reason",
         [](auto& c) { run(staff(c).allowPermission(oddId, "order.cancel", "можно")); }, "DELETE",
         "/users/a%2Fb/permission-denials/order.cancel", "", Obj{{"reason", "можно"}}},
        {"blockUser", [](auto& c) { run(staff(c).blockUser("u7", "утерян телефон")); }, "POST",
         "/users/u7/block", "", Obj{{"reason", "утерян телефон"}}},
        {"unblockUser", [](auto& c) { run(staff(c).unblockUser("u7", "нашёлся")); }, "POST",
         "/users/u7/unblock", "", Obj{{"reason", "нашёлся"}}},
        {"unlockSignIn", [](auto& c) { run(staff(c).unlockSignIn("u7")); }, "POST", "/users/u7/unlock", "",
         Obj{}},
        {"resetSecondFactor", [](auto& c) { run(staff(c).resetSecondFactor("u7", "новый телефон")); }, "POST",
         "/users/u7/second-factor/reset", "", Obj{{"reason", "новый телефон"}}},
        {"createRole",
         [](auto& c) {
             // Permissions are not given in the draft but go out as an empty array, unlike
             // optional fields, which are left out.
             run(staff(c).createRole({.name = "Старший", .scopeType = "RESTAURANT"}, kCallerKey));
         },
         "POST", "/roles", "", Obj{{"name", "Старший"}, {"scopeType", "RESTAURANT"}, {"permissions", Arr{}}},
         KeyKind::caller},
        {"updateRole without a precondition",
         [](auto& c) { run(staff(c).updateRole("ro1", {.active = false})); }, "PATCH", "/roles/ro1", "",
         Obj{{"active", false}}},
        {"roleNavDefault", [](auto& c) { run(staff(c).roleNavDefault(oddId)); }, "GET",
         "/roles/a%2Fb/nav-default", "app=BUSINESS", kNoBody, KeyKind::none},
        {"setRoleNavDefault",
         [](auto& c) {
             // The map of sections becomes an array of group and sections objects. The group stock
             // has no sections of its own order here, so it appears in groupOrder and has no entry
             // in sectionOrder. The call adds the app itself.
             run(staff(c).setRoleNavDefault("ro1", {"sales", "stock"}, {{"sales", {"orders", "today"}}}));
         },
         "PUT", "/roles/ro1/nav-default", "",
         Obj{{"app", "BUSINESS"},
             {"groupOrder", Arr{"sales", "stock"}},
             {"sectionOrder", Arr{Obj{{"group", "sales"}, {"sections", Arr{"orders", "today"}}}}}}},
        {"resetRoleNavDefault", [](auto& c) { run(staff(c).resetRoleNavDefault("ro1")); }, "DELETE",
         "/roles/ro1/nav-default", "app=BUSINESS", Obj{}},
        {"openShiftFor without stations",
         [](auto& c) {
             // With no branch in the draft the current one, r2, is sent. Absent stations, note and
             // approval leave no keys, so there is no empty "lines" array. The employee goes into
             // the path and is not repeated in the body.
             run(staff(c).openShiftFor({.employeeId = "e1", .roleId = "ro1", .reason = "нет телефона"}));
         },
         "POST", "/employees/e1/shift-open", "",
         Obj{{"restaurantId", "r2"}, {"reason", "нет телефона"}, {"roleId", "ro1"}}},
        {"openShiftFor with every part",
         [](auto& c) {
             // The given branch r3 wins over the current r2. A nullopt inside the station list is
             // not dropped: it becomes a line whose stationId is null, which differs from giving
             // no list at all.
             run(staff(c).openShiftFor({.employeeId = "e1",
                                        .roleId = "ro1",
                                        .reason = "нет телефона",
                                        .branchId = "r3",
                                        .stationIds = QList<std::optional<QString>>{"st1", std::nullopt},
                                        .approvalRequestId = "ar1",
                                        .note = "с 9"}));
         },
         "POST", "/employees/e1/shift-open", "",
         Obj{{"restaurantId", "r3"},
             {"reason", "нет телефона"},
             {"note", "с 9"},
             {"roleId", "ro1"},
             {"lines", Arr{Obj{{"stationId", "st1"}}, Obj{{"stationId", QJsonValue::Null}}}},
             {"approvalRequestId", "ar1"}}},
        {"closeShiftFor with a note",
         [](auto& c) { run(staff(c).closeShiftFor("s1", "забыл", "нет связи")); }, "POST", "/shifts/s1/close",
         "", Obj{{"reason", "нет связи"}, {"note", "забыл"}}},
        {"closeShiftFor without a note",
         [](auto& c) { run(staff(c).closeShiftFor("s1", std::nullopt, "нет связи")); }, "POST",
         "/shifts/s1/close", "", Obj{{"reason", "нет связи"}}},
        {"correctShift, times in UTC",
         [](auto& c) {
             // Both times are given at +5 and must arrive in UTC with a Z, so 09:30 turns into
             // 04:30. The row after this one shows that a voided correction carries no times.
             run(staff(c).correctShift(
                 "s1", {.checkInAt = at0930plus5, .checkOutAt = at1800plus5, .reason = "забыл отметиться"}));
         },
         "POST", "/shifts/s1/corrections", "",
         Obj{{"checkInAt", "2025-03-05T04:30:00Z"},
             {"checkOutAt", "2025-03-05T13:00:00Z"},
             {"reason", "забыл отметиться"}}},
        {"correctShift voided sends only void and reason",
         [](auto& c) { run(staff(c).correctShift("s1", {.reason = "ошибочная", .voided = true})); }, "POST",
         "/shifts/s1/corrections", "", Obj{{"void", true}, {"reason", "ошибочная"}}},
        {"addCheckinPoint", [](auto& c) { run(staff(c).addCheckinPoint("Вход")); }, "POST", "/devices", "",
         Obj{{"restaurantId", "r2"}, {"kind", "CHECKIN_POINT"}, {"name", "Вход"}}},
        {"rotateShiftQr", [](auto& c) { run(staff(c).rotateShiftQr("утёк код")); }, "POST",
         "/restaurants/r2/shift-qr/rotate", "", Obj{{"reason", "утёк код"}}},
        {"setShiftQrMode", [](auto& c) { run(staff(c).setShiftQrMode("DYNAMIC")); }, "PUT",
         "/restaurants/r2/shift-qr", "", Obj{{"mode", "DYNAMIC"}}},
    };
    return rows;
}

// Plays the same part as staff() above, with the object again living until run has returned.
PayRulesApi pay(BusinessController& c) {
    return PayRulesApi(c);
}

// Builds the draft both for the call and for the expected body, so the bonus rows prove that the
// call sends toJson() unchanged. They do not check what toJson() itself writes. A create passes a
// code, a new version passes {} for none.
BonusRuleDraft bonusDraft(std::optional<QString> code, QString name) {
    return {.code = std::move(code),
            .name = std::move(name),
            .dayMetric = "BRANCH_DAY_REVENUE",
            .effectiveFrom = "2026-03-02"};
}

// Handed to the call and also used for the expected body, so its row checks the passing on and not
// the JSON form. The test of unread answers sends it again.
const ShiftPlanDraft kPlan{
    .positionId = "pos1", .startTime = "10:00", .endTime = "22:00", .effectiveFrom = "2026-03-02"};
// A day off carries no start or end time, only the flag and the reason.
const DayPlanDraft kDayOff{.employeeId = "e1", .date = "2026-03-05", .dayOff = true, .reason = "отгул"};
// The branch is part of this draft, so the caller chooses it and not the controller.
const DayMarkDraft kMark{
    .employeeId = "e1", .restaurantId = "r2", .date = "2026-03-08", .dayTypeId = "dt1", .reason = "праздник"};

// No row here expects an If-Match or the caller's key: writes get a fresh key each and reads none.
// Amounts and multipliers are texts in the JSON, so "1500.00" keeps its two zeros.
const QList<Wire>& payRows() {
    static const QList<Wire> rows{
        {"rates of the network", [](auto& c) { run(pay(c).rates()); }, "GET", "/compensation-rules", "",
         kNoBody, KeyKind::none},
        {"rates of an employee", [](auto& c) { run(pay(c).rates("e1")); }, "GET", "/compensation-rules",
         "employeeId=e1", kNoBody, KeyKind::none},
        {"compensationZones", [](auto& c) { run(pay(c).compensationZones()); }, "GET",
         "/compensation-rules/zones", "", kNoBody, KeyKind::none},
        {"createCompensationRule",
         [](auto& c) {
             // replaceCurrent is added by the call: the draft does not mention it, yet the body
             // must have it as true.
             run(pay(c).createCompensationRule({.positionId = "pos1",
                                                .baseKind = "PER_HOUR",
                                                .baseRate = "1500.00",
                                                .effectiveFrom = "2026-03-02"}));
         },
         "POST", "/compensation-rules", "",
         Obj{{"positionId", "pos1"},
             {"baseKind", "PER_HOUR"},
             {"baseRate", "1500.00"},
             {"effectiveFrom", "2026-03-02"},
             {"replaceCurrent", true}}},
        {"catalogueTypes", [](auto& c) { run(pay(c).catalogueTypes()); }, "GET", "/payroll/adjustment-types",
         "", kNoBody, KeyKind::none},
        {"createAdjustmentType",
         [](auto& c) {
             // Creation sends the kind and says nothing of active. The update in the next row is
             // the reverse: active goes out and the kind does not.
             run(pay(c).createAdjustmentType({.kind = "FINE", .name = "Опоздание", .defaultAmount = "500"}));
         },
         "POST", "/payroll/adjustment-types", "",
         Obj{{"kind", "FINE"}, {"name", "Опоздание"}, {"defaultAmount", "500"}}},
        {"updateAdjustmentType",
         [](auto& c) {
             // active = false must appear in the body. Treating false as not given would make it
             // impossible to switch a type off.
             run(pay(c).updateAdjustmentType(oddId,
                                             {.name = "Опоздание", .defaultAmount = "500", .active = false}));
         },
         "PATCH", "/payroll/adjustment-types/a%2Fb", "",
         Obj{{"name", "Опоздание"}, {"defaultAmount", "500"}, {"active", false}}},
        {"dayTypes", [](auto& c) { run(pay(c).dayTypes()); }, "GET", "/payroll/day-types", "", kNoBody,
         KeyKind::none},
        {"createDayType without a Kazakh name",
         [](auto& c) {
             // When the Kazakh name is not given, creation leaves the key out. The update further
             // down sends null for it instead.
             run(pay(c).createDayType({.name = "Праздник", .multiplier = "2", .paidWithoutShift = true}));
         },
         "POST", "/payroll/day-types", "",
         Obj{{"name", "Праздник"}, {"multiplier", "2"}, {"paidWithoutShift", true}}},
        {"createDayType with a Kazakh name",
         [](auto& c) {
             // paidWithoutShift is not set in this draft but still goes out, as false.
             run(pay(c).createDayType({.name = "Праздник", .nameKk = "Мереке", .multiplier = "1.5"}));
         },
         "POST", "/payroll/day-types", "",
         Obj{{"name", "Праздник"}, {"nameKk", "Мереке"}, {"multiplier", "1.5"}, {"paidWithoutShift", false}}},
        {"updateDayType",
         [](auto& c) {
             // An update names every field of the day type. The missing Kazakh name is sent as an
             // explicit null and paidWithoutShift as false, so what the draft leaves unset is
             // still stated to the server.
             run(pay(c).updateDayType("dt1", {.name = "Праздник", .multiplier = "2", .active = true}));
         },
         "PATCH", "/payroll/day-types/dt1", "",
         Obj{{"name", "Праздник"},
             {"nameKk", QJsonValue::Null},
             {"multiplier", "2"},
             {"paidWithoutShift", false},
             {"active", true}}},
        {"settings", [](auto& c) { run(pay(c).settings()); }, "GET", "/payroll/settings", "", kNoBody,
         KeyKind::none},
        {"updatePayrollSettings sends the given keys only",
         [](auto& c) { run(pay(c).updatePayrollSettings({.payNotDelivered = true})); }, "PUT",
         "/payroll/settings", "", Obj{{"payNotDelivered", true}}},
        {"bonusRules", [](auto& c) { run(pay(c).bonusRules()); }, "GET", "/bonus-rules", "", kNoBody,
         KeyKind::none},
        {"createBonusRule", [](auto& c) { run(pay(c).createBonusRule(bonusDraft("B1", "План"))); }, "POST",
         "/bonus-rules", "", bonusDraft("B1", "План").toJson()},
        {"newBonusRuleVersion",
         [](auto& c) { run(pay(c).newBonusRuleVersion("b1", bonusDraft({}, "План 2"))); }, "POST",
         "/bonus-rules/b1/versions", "", bonusDraft({}, "План 2").toJson()},
        {"archiveBonusRule", [](auto& c) { run(pay(c).archiveBonusRule("b1", "устарело")); }, "POST",
         "/bonus-rules/b1/archive", "", Obj{{"reason", "устарело"}}},
        {"shiftPlans", [](auto& c) { run(pay(c).shiftPlans()); }, "GET", "/shift-plans", "", kNoBody,
         KeyKind::none},
        {"createShiftPlan", [](auto& c) { run(pay(c).createShiftPlan(kPlan)); }, "POST", "/shift-plans", "",
         kPlan.toJson()},
        {"setDayPlan", [](auto& c) { run(pay(c).setDayPlan(kDayOff)); }, "PUT", "/employee-days/plan", "",
         kDayOff.toJson()},
        {"markDay", [](auto& c) { run(pay(c).markDay(kMark)); }, "POST", "/employee-days/marks", "",
         kMark.toJson()},
        {"waiveFine", [](auto& c) { run(pay(c).waiveFine("s1", "LATE", "пробка")); }, "POST",
         "/shifts/s1/fine-waivers", "", Obj{{"kind", "LATE"}, {"reason", "пробка"}}},
    };
    return rows;
}

// timesheet.view or shift.correct is needed for the timesheetWeek row: without either, the call
// returns without asking and the count of requests in checkWire would not grow.
const QStringList kAllStaffRights{"employee.manage", "timesheet.view", "shift.correct"};
// These are held on the network, not at a place. roles() asks the server only with a network
// right, so its row depends on them.
const QStringList kAllNetworkRights{"role.manage", "user.manage"};

// One answer has to suit every row. It has "items" for calls that read a list and an "id" for
// calls that read one object, and the item is an active check-in point so that it also passes that
// filter. A new row whose reader needs more fields will fail here first.
void answerAnything(FakeServer& server) {
    const Obj answer{{"items", Arr{Obj{{"id", "x1"}, {"kind", "CHECKIN_POINT"}, {"active", true}}}}, {"id", "x1"}};
    // The pattern covers every path under the base, so a call with a wrong path is still answered
    // and is caught by the path comparison, which names the row.
    for (const QByteArray method : {"GET", "POST", "PUT", "PATCH", "DELETE"})
        server.on(method, kStaffBase + "/**", FakeResponse::json(answer));
}

// Returns the part after the first question mark, still encoded. A target without one gives a null
// string, which compares equal to the empty query of a row.
QString sentQuery(const FakeRequest& r) {
    const qsizetype mark = r.rawTarget.indexOf('?');
    return mark < 0 ? QString() : QString::fromLatin1(r.rawTarget.mid(mark + 1));
}

// Runs each row against one signed-in controller and compares the request it left behind. A failed
// check returns from this function only, so the remaining rows are not run and a caller must not
// count on a pass after it returns.
void checkWire(const QList<Wire>& rows) {
    const auto f = staffFixture(kAllStaffRights, kAllNetworkRights);
    answerAnything(f->server);
    // Lives across all rows, so a key that is reused by two different calls is found and not just
    // one repeated within a call.
    QSet<QByteArray> freshKeys;
    for (const Wire& row : rows) {
        const QByteArray label(row.label);
        // Taken before the call because the list already holds whatever earlier rows and the
        // fixture sent.
        const qsizetype before = f->server.requests().size();
        row.call(*f->controller);
        // Exactly one request must be added: none would mean the call held back, two that it also
        // asks for something else. This has to come before last(), which would otherwise return
        // the request of an earlier row.
        QVERIFY2(f->server.requests().size() == before + 1, label.constData());
        const FakeRequest& r = f->server.requests().last();
        QVERIFY2(r.method == row.method, label.constData());
        // Cuts the query off the raw target without decoding the path, so a%2Fb stays
        // distinguishable from a/b.
        const QByteArray target = r.rawTarget.left(r.rawTarget.indexOf('?') < 0 ? r.rawTarget.size()
                                                                                : r.rawTarget.indexOf('?'));
        QVERIFY2(target == (kStaffBase + row.rawPath).toUtf8(), QByteArray(label + ": " + target).constData());
        QVERIFY2(sentQuery(r) == row.query, QByteArray(label + ": " + sentQuery(r).toUtf8()).constData());
        // Objects compare equal whatever the order of their keys, but arrays must match in order.
        // An extra key in the sent body fails the row just as a missing one does.
        if (!row.body.isUndefined())
            QVERIFY2(r.json() == row.body, QByteArray(label + ": " + r.body).constData());
        // Checked for every row, so a call that starts to send a precondition unasked fails as
        // well. Only the updateEmployee row expects one.
        QVERIFY2(r.header("If-Match") == row.ifMatch, QByteArray(label + ": " + r.header("If-Match")).constData());
        const QByteArray key = r.header("Idempotency-Key");
        switch (row.key) {
        case KeyKind::none:
            // Reads change nothing on the server, so a key on them counts as a failure.
            QVERIFY2(key.isEmpty(), label.constData());
            break;
        case KeyKind::caller:
            QVERIFY2(key == kCallerKey.toUtf8(), label.constData());
            break;
        case KeyKind::fresh:
            // Three conditions in one: the key is present, is not the caller's and has not been
            // seen in an earlier row. The insertion below must come after this check, or every key
            // would look like a repeat.
            QVERIFY2(!key.isEmpty() && key != kCallerKey.toUtf8() && !freshKeys.contains(key), label.constData());
            freshKeys.insert(key);
            break;
        }
    }
}

} // namespace

// Each test builds its own fixture, so the answers registered on the server and the requests it
// recorded do not carry over from one test to the next.
class StaffCallsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Fresh keys are checked unique across both groups' writes.
    void everyCallSendsWhatItsRowSays() { checkWire(staffRows() + payRows()); }

    // Both presses go out as requests of their own and nothing is held back on the client. The
    // shared key is what lets a server recognise the second as a repeat of the first.
    void anInvitationRepeatedGoesUnderTheSameKey() {
        const auto f = staffFixture(kAllStaffRights);
        answerAnything(f->server);
        for (int press = 0; press < 2; ++press)
            run(StaffApi(*f->controller).inviteStaff({.fullName = "Даулет"}, kCallerKey));
        // Only the last two requests matter; those from building the fixture come before them.
        const QList<FakeRequest> sent = f->server.requests().mid(f->server.requests().size() - 2);
        QCOMPARE(sent[0].header("Idempotency-Key"), kCallerKey.toUtf8());
        QCOMPARE(sent[1].header("Idempotency-Key"), kCallerKey.toUtf8());
    }

    // Covers two ways an update can fail: the server refuses it, or the record has no usable
    // version and the call stops before sending.
    void aStaleEmployeeReachesTheCallerAsAConflict() {
        const auto f = staffFixture(kAllStaffRights);
        // The server refuses whatever version it is sent. That the version travels in If-Match is
        // checked by the updateEmployee row above.
        f->server.on("PATCH", kStaffBase + "/employees/e1", FakeResponse::error(409, "CONFLICT", "Изменено"));
        try {
            run(StaffApi(*f->controller)
                    .updateEmployee(StaffEmployee::fromJson(Obj{{"id", "e1"}, {"version", 2}}),
                                    {.fullName = "Б"}));
            // Reached only if the call returned normally. An exception of another type is not
            // caught below and fails the test too.
            QFAIL("no conflict");
        } catch (const ApiException& conflict) {
            QCOMPARE(conflict.statusCode, 409);
        }
        // A record without a whole version is never sent without its precondition.
        const qsizetype before = f->server.requests().size();
        // "2a" is a text that is not a whole number, so no precondition can be made of it. The
        // call has to throw instead of sending the update without one, which could overwrite
        // another person's change.
        QVERIFY_THROWS_EXCEPTION(
            FormatException,
            run(StaffApi(*f->controller)
                    .updateEmployee(StaffEmployee::fromJson(Obj{{"id", "e1"}, {"version", "2a"}}),
                                    {.fullName = "Б"})));
        // An unchanged count shows that the exception came before the request and not from reading
        // an answer.
        QCOMPARE(f->server.requests().size(), before);
    }

    // Of five devices two remain: d2 is switched off, d3 is of another kind, and d4 has no
    // "active" at all, which counts as not active.
    void checkinPointsKeepActivePointsInTheServersOrder() {
        const auto f = staffFixture(kAllStaffRights);
        const Arr devices{Obj{{"id", "d1"}, {"kind", "CHECKIN_POINT"}, {"active", true}},
                          Obj{{"id", "d2"}, {"kind", "CHECKIN_POINT"}, {"active", false}},
                          Obj{{"id", "d3"}, {"kind", "PRINTER"}, {"active", true}},
                          Obj{{"id", "d4"}, {"kind", "CHECKIN_POINT"}},
                          Obj{{"id", "d5"}, {"kind", "CHECKIN_POINT"}, {"active", true}}};
        f->server.on("GET", kStaffBase + "/devices", FakeResponse::json(Obj{{"items", devices}}));
        QStringList ids;
        for (const CheckinPoint& point : awaitTask(StaffApi(*f->controller).checkinPoints()))
            ids << point.id;
        // Comparing lists, not sets, also holds the call to the order in which the server sent the
        // points.
        QCOMPARE(ids, (QStringList{"d1", "d5"}));
    }

    // The first column holds rights at the place, the second rights on the network. The two flags
    // say which of the calls may reach the server.
    void rolesAndTimesheetAskOnlyWithTheirRights_data() {
        QTest::addColumn<QStringList>("rights");
        QTest::addColumn<QStringList>("network");
        QTest::addColumn<bool>("asksRoles");
        QTest::addColumn<bool>("asksTimesheet");
        // role.manage on the network is enough to ask for the roles, while employee.manage does
        // not open the timesheet.
        QTest::newRow("none") << QStringList{"employee.manage"} << QStringList{"role.manage"} << true << false;
        // The same right held only at a place does not let the call ask for the roles.
        QTest::newRow("role.manage at a place only")
            << QStringList{"role.manage"} << QStringList{} << false << false;
        QTest::newRow("user.manage, timesheet.view")
            << QStringList{"timesheet.view"} << QStringList{"user.manage"} << true << true;
        // shift.correct opens the timesheet without timesheet.view.
        QTest::newRow("shift.correct alone") << QStringList{"shift.correct"} << QStringList{} << false << true;
    }
    // Both calls are made in every row. Without the right a call does not throw: it gives an empty
    // list or an empty week and sends nothing.
    void rolesAndTimesheetAskOnlyWithTheirRights() {
        QFETCH(QStringList, rights);
        QFETCH(QStringList, network);
        QFETCH(bool, asksRoles);
        QFETCH(bool, asksTimesheet);
        const auto f = staffFixture(rights, network);
        f->server.on("GET", kStaffBase + "/roles", FakeResponse::json(Obj{{"items", Arr{Obj{{"id", "ro1"}}}}}));
        // The answer carries "from" so that a week that was read can be told from one that was
        // never asked for.
        f->server.on("GET", kStaffBase + "/timesheet", FakeResponse::json(Obj{{"from", "2025-03-03"}}));
        const qsizetype before = f->server.requests().size();
        const QList<RoleRecord> roles = awaitTask(StaffApi(*f->controller).roles());
        const TimesheetWeek week = awaitTask(StaffApi(*f->controller).timesheetWeek(QDate(2025, 3, 5)));
        QCOMPARE(roles.size(), asksRoles ? 1 : 0);
        // Both sides are negated to turn the optional into a bool: a start date must be present
        // exactly when the timesheet was asked for.
        QCOMPARE(!week.from, !asksTimesheet);
        // Each permitted call adds one request, so the row with both rights expects two more and
        // the row with neither expects none. An empty result alone could also come from an answer
        // that was fetched and discarded.
        QCOMPARE(f->server.requests().size(), before + int(asksRoles) + int(asksTimesheet));
    }

    // The first half gives wrongly shaped answers to calls that read them, and each must fail. The
    // second half gives empty or odd answers to writes that ignore them, and those must finish
    // normally.
    void malformedAnswersFailTheCall() {
        const auto f = staffFixture(kAllStaffRights, kAllNetworkRights);
        BusinessController& c = *f->controller;
        // The list stands under "rows", so "items" is missing. That must be an error and not pass
        // for an empty list.
        f->server.on("GET", kStaffBase + "/positions", FakeResponse::json(Obj{{"rows", Arr{}}}));
        QVERIFY_THROWS_EXCEPTION(FormatException, run(StaffApi(c).positions()));
        // The number 3 stands among the items where an object belongs. The whole call fails; it
        // does not return a shortened list.
        f->server.on("GET", kStaffBase + "/permissions", FakeResponse::json(Obj{{"items", Arr{Obj{}, 3}}}));
        QVERIFY_THROWS_EXCEPTION(FormatException, run(StaffApi(c).permissionCatalogue()));
        // Here the answer as a whole has the wrong type: a list where one user's object is
        // expected.
        f->server.on("GET", kStaffBase + "/users/u1", FakeResponse::json(Arr{}));
        QVERIFY_THROWS_EXCEPTION(FormatException, run(StaffApi(c).userOf("u1")));
        // "items" is present but is an object and not a list, which must not be read as no rules.
        f->server.on("GET", kStaffBase + "/bonus-rules", FakeResponse::json(Obj{{"items", Obj{}}}));
        QVERIFY_THROWS_EXCEPTION(FormatException, run(PayRulesApi(c).bonusRules()));
        // Answers passed on unread are not read: an empty answer of a DELETE or a write is no
        // failure, nor a list where a write's object was.
        f->server.on("DELETE", kStaffBase + "/**", FakeResponse::empty(204));
        // There is nothing to compare: the test passes if no exception leaves the call. The same
        // goes for the writes below.
        run(StaffApi(c).allowPermission("u1", "order.cancel", "можно"));
        // This answer is registered and used before the general one for POST below, so the plan
        // really gets a list and not the empty 204.
        f->server.on("POST", kStaffBase + "/shift-plans", FakeResponse::json(Arr{}));
        run(PayRulesApi(c).createShiftPlan(kPlan));
        f->server.on("POST", kStaffBase + "/**", FakeResponse::empty(204));
        run(StaffApi(c).dismissEmployee("e1", "2025-03-05", "ушёл"));
        run(StaffApi(c).giveRole("u1", {.roleId = "ro1", .scopeType = "NETWORK"}));
        run(StaffApi(c).correctShift("s1", {.reason = "ошибочная", .voided = true}));
    }

    // 403 and 404 mean that there are no zones for this user, so the call gives an empty list.
    // Other refusals such as 500 and 422 must still reach the caller, or an outage would look like
    // an empty list.
    void zonesRefusedAsAbsentAreNone_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("fails");
        QTest::newRow("403") << 403 << false;
        QTest::newRow("404") << 404 << false;
        QTest::newRow("500") << 500 << true;
        QTest::newRow("422") << 422 << true;
    }
    void zonesRefusedAsAbsentAreNone() {
        // The status decides which of two outcomes is checked: an ApiException or an empty list,
        // never merely the absence of a crash.
        QFETCH(int, status);
        QFETCH(bool, fails);
        const auto f = staffFixture({"payroll.manage"});
        f->server.on("GET", kStaffBase + "/compensation-rules/zones", FakeResponse::error(status, "REFUSED"));
        if (fails)
            QVERIFY_THROWS_EXCEPTION(ApiException, run(PayRulesApi(*f->controller).compensationZones()));
        else
            QVERIFY(awaitTask(PayRulesApi(*f->controller).compensationZones()).isEmpty());
    }

    // Calls that fill in the current branch themselves must throw std::logic_error when there is
    // none, and must do so before anything goes out.
    void branchCallsFailBeforeSendingWithoutABranch() {
        // Not signed in: no branch is chosen yet.
        const auto f = std::make_unique<ControllerFixture>();
        BusinessController& c = *f->controller;
        // Checks the precondition of the test. With a branch chosen, the calls below would be sent
        // and the failures would say little about the cause.
        QVERIFY(!c.currentBranch());
        const qsizetype before = f->server.requests().size();
        QVERIFY_THROWS_EXCEPTION(std::logic_error, run(StaffApi(c).staffEmployees()));
        QVERIFY_THROWS_EXCEPTION(std::logic_error, run(StaffApi(c).checkinPoints()));
        QVERIFY_THROWS_EXCEPTION(std::logic_error, run(StaffApi(c).shiftChoices("e1")));
        QVERIFY_THROWS_EXCEPTION(std::logic_error, run(StaffApi(c).shiftQrSettings()));
        QVERIFY_THROWS_EXCEPTION(std::logic_error, run(StaffApi(c).addCheckinPoint("Вход")));
        QVERIFY_THROWS_EXCEPTION(std::logic_error, run(StaffApi(c).rotateShiftQr("утёк")));
        QVERIFY_THROWS_EXCEPTION(std::logic_error, run(StaffApi(c).setShiftQrMode("STATIC")));
        QVERIFY_THROWS_EXCEPTION(std::logic_error,
                                 run(StaffApi(c).openShiftFor({.employeeId = "e1", .roleId = "r", .reason = "x"})));
        // One comparison after all the throwing calls is enough, since a request from any of them
        // would have raised the count.
        QCOMPARE(f->server.requests().size(), before);
        // A branch given by the caller needs no current one.
        f->server.on("GET", kStaffBase + "/**", FakeResponse::json(Obj{}));
        // The branch argument stands in for the current one, so the same call that threw above now
        // goes through.
        run(StaffApi(c).shiftChoices("e1", "r3"));
        // The path is written out in full, without kStaffBase, so this line also pins the base
        // that the other checks only take from the constant.
        QCOMPARE(f->server.requests().last().rawTarget, QByteArray("/api/v1/employees/e1/shift-options?restaurantId=r3"));
    }

    // Staff rights: place rights against network rights; none follows a module.
    void staffRights_data() {
        // "holds" lists the checks that must be true. Those it does not name must be false, so
        // each row also proves what a right does not give.
        QTest::addColumn<QStringList>("rights");
        QTest::addColumn<QStringList>("network");
        QTest::addColumn<QStringList>("holds");
        QTest::newRow("nothing") << QStringList{} << QStringList{} << QStringList{};
        QTest::newRow("employee.manage")
            << QStringList{"employee.manage"} << QStringList{} << QStringList{"seeStaff", "manageEmployees"};
        QTest::newRow("timesheet.view") << QStringList{"timesheet.view"} << QStringList{}
                                        << QStringList{"seeStaff", "seeTimesheet"};
        // Correcting shifts brings the timesheet and the section with it, so a holder needs no
        // separate timesheet.view.
        QTest::newRow("shift.correct") << QStringList{"shift.correct"} << QStringList{}
                                       << QStringList{"seeStaff", "seeTimesheet", "correctShifts"};
        // This right opens the section but none of the actions or lists in it.
        QTest::newRow("checklist.manage") << QStringList{"checklist.manage"} << QStringList{}
                                          << QStringList{"seeStaff"};
        // Opening a shift for someone does not by itself show the staff section.
        QTest::newRow("shift.open_for_employee")
            << QStringList{"shift.open_for_employee"} << QStringList{} << QStringList{"openShiftsFor"};
        // Held at a place, role.manage gives manageRoles only. Held on the network, as in the next
        // row, it gives manageNetworkRoles and listRoles but not manageRoles, so the two levels do
        // not imply each other.
        QTest::newRow("role.manage at the place")
            << QStringList{"role.manage"} << QStringList{} << QStringList{"manageRoles"};
        QTest::newRow("role.manage on the network")
            << QStringList{} << QStringList{"role.manage"} << QStringList{"manageNetworkRoles", "listRoles"};
        // The list of roles opens with either network right, but passwords need user.manage.
        QTest::newRow("user.manage on the network")
            << QStringList{} << QStringList{"user.manage"} << QStringList{"listRoles", "setPasswords"};
        // At a place this right gives none of the checks, since only the network level counts for
        // it.
        QTest::newRow("user.manage at the place") << QStringList{"user.manage"} << QStringList{} << QStringList{};
    }
    void staffRights() {
        QFETCH(QStringList, rights);
        QFETCH(QStringList, network);
        QFETCH(QStringList, holds);
        // The modules are all off: no staff right follows them.
        const auto f = staffFixture(rights, network, Obj{{"payroll", false}, {"staff", false}});
        const BusinessController& c = *f->controller;
        // The names tie each check to the "holds" column and must be spelled the same there. Add
        // every new right here as well: a name that occurs only in "holds" is never looked at.
        const QList<std::pair<QString, bool>> checks{{"seeStaff", StaffApi::canSeeStaff(c)},
                                                     {"manageEmployees", StaffApi::canManageEmployees(c)},
                                                     {"seeTimesheet", StaffApi::canSeeTimesheet(c)},
                                                     {"correctShifts", StaffApi::canCorrectShifts(c)},
                                                     {"openShiftsFor", StaffApi::canOpenShiftsFor(c)},
                                                     {"manageRoles", StaffApi::canManageRoles(c)},
                                                     {"manageNetworkRoles", StaffApi::canManageNetworkRoles(c)},
                                                     {"listRoles", StaffApi::canListRoles(c)},
                                                     {"setPasswords", StaffApi::canSetPasswords(c)}};
        // Equality fails both for a right that is missing and for one that is held without being
        // listed. The message names the check.
        for (const auto& [name, held] : checks)
            QVERIFY2(held == holds.contains(name), qPrintable(name));
    }

    // Pay rights: the pay tabs need the module "payroll", the buttons only the rights, and
    // only place rights count.
    void payRights_data() {
        // Holds the state of the module "payroll", which the fixture is given along with the
        // rights.
        QTest::addColumn<QStringList>("rights");
        QTest::addColumn<bool>("module");
        QTest::addColumn<QStringList>("holds");
        // The module is on and the fixture holds payroll.view and payroll.manage on the network,
        // yet nothing may be granted.
        QTest::newRow("nothing") << QStringList{} << true << QStringList{};
        QTest::newRow("payroll.view") << QStringList{"payroll.view"} << true
                                      << QStringList{"seePayRules", "seeSettlements"};
        // Managing pay includes marking days but not waiving fines. payroll.adjust in the next row
        // is the reverse: it waives fines and does not manage or mark.
        QTest::newRow("payroll.manage") << QStringList{"payroll.manage"} << true
                                        << QStringList{"seePayRules", "seeSettlements", "managePayRules", "markDays"};
        QTest::newRow("payroll.adjust") << QStringList{"payroll.adjust"} << true
                                        << QStringList{"seePayRules", "seeSettlements", "waiveFines"};
        // shift.correct shows the rules but not the settlements, which need one of the payroll
        // rights.
        QTest::newRow("shift.correct alone")
            << QStringList{"shift.correct"} << true << QStringList{"seePayRules", "markDays", "waiveFines"};
        // Switching the module off takes away both views and leaves the two actions, compared with
        // the same right further up.
        QTest::newRow("payroll.manage, module off")
            << QStringList{"payroll.manage"} << false << QStringList{"managePayRules", "markDays"};
        // Here only seePayRules is lost, the one view that shift.correct gave. Marking days and
        // waiving fines stay.
        QTest::newRow("shift.correct, module off")
            << QStringList{"shift.correct"} << false << QStringList{"markDays", "waiveFines"};
    }
    void payRights() {
        QFETCH(QStringList, rights);
        QFETCH(bool, module);
        QFETCH(QStringList, holds);
        // The same rights at network level alone never count.
        const auto f = staffFixture(rights, {"payroll.view", "payroll.manage"}, Obj{{"payroll", module}});
        // The pay checks are asked of an object bound to the controller, while the staff checks
        // above are static and take the controller as an argument.
        const PayRulesApi api(*f->controller);
        // The same rule as for the staff checks: names match "holds" exactly, and a name missing
        // from this list goes unchecked.
        const QList<std::pair<QString, bool>> checks{{"seePayRules", api.canSeePayRules()},
                                                     {"seeSettlements", api.canSeeSettlements()},
                                                     {"managePayRules", api.canManagePayRules()},
                                                     {"markDays", api.canMarkDays()},
                                                     {"waiveFines", api.canWaiveFines()}};
        for (const auto& [name, held] : checks)
            QVERIFY2(held == holds.contains(name), qPrintable(name));
    }
};

TABRO_TEST(StaffCallsTest)
#include "staff_calls_test.moc"
