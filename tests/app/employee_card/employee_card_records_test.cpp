// The records the employee card reads: a person's role assignments, rights turned off, cities,
// the sign-in, the answer with a temporary password, the consent to the data policy and the
// catalogue's deniable mark, each in full, with members missing or of another type and codes
// the program does not know; and the bodies the card sends for a person and for a role given.
#include "state/common/city_records.h"
#include "state/staff/role_assignment_records.h"
#include "state/staff/roles_api.h"
#include "state/staff/staff_records.h"
#include "test_main.h"

#include <QJsonArray>
#include <QTest>

using namespace Qt::StringLiterals;

// Lets QTest keep the type in a data column and QFETCH take it out again. The macro has to stand
// outside any namespace and before the first use of the type.
Q_DECLARE_METATYPE(RoleAssignment)
Q_DECLARE_METATYPE(IssuedPassword)
Q_DECLARE_METATYPE(EmployeeDataPolicy)
Q_DECLARE_METATYPE(EmployeeDraft)
Q_DECLARE_METATYPE(RoleGrant)

namespace {

// Given in UTC so that the comparison with "2025-03-05T04:30:00Z" does not depend on the zone of
// the machine. kPublished is read from a text with milliseconds, so both spellings of a time are
// covered.
const QDateTime kAccepted(QDate(2025, 3, 5), QTime(4, 30), Qt::UTC);
const QDateTime kPublished(QDate(2025, 1, 10), QTime(0, 0), Qt::UTC);

} // namespace

// Each function ending in _data fills rows, and its namesake runs once for every row. Records are
// compared whole, so a row also checks the members it does not name: they must keep their
// defaults.
class EmployeeCardRecordsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void assignment_data() {
        QTest::addColumn<QJsonObject>("json");
        QTest::addColumn<RoleAssignment>("read");
        // "revokedAt" is present but null, which still means in force. The branch and the city are
        // both kept, although the scope is RESTAURANT: reading does not drop the id that the scope
        // has no use for.
        QTest::newRow("in full")
            << QJsonObject{{"id", "a1"},
                           {"role", QJsonObject{{"id", "r1"}, {"code", "CASHIER"}, {"name", "Кассир"}}},
                           {"scopeType", "RESTAURANT"},
                           {"restaurantId", "b1"},
                           {"cityId", "c1"},
                           {"revokedAt", QJsonValue()}}
            << RoleAssignment{.id = u"a1"_s,
                              .role = {u"r1"_s, u"CASHIER"_s, u"Кассир"_s},
                              .scopeType = u"RESTAURANT"_s,
                              .restaurantId = u"b1"_s,
                              .cityId = u"c1"_s,
                              .revoked = false};
        // An empty object has to equal a default-made record, so no member may depend on its key
        // being present.
        QTest::newRow("nothing") << QJsonObject() << RoleAssignment();
        // Nothing is converted: the number 5 does not become the id "5", and a role given as plain
        // text leaves all of the nested role empty.
        QTest::newRow("another type reads as empty")
            << QJsonObject{{"id", 5}, {"role", "CASHIER"}, {"scopeType", 1}, {"restaurantId", true}}
            << RoleAssignment();
        // The text is kept as it came instead of being mapped to empty, so a scope the program has
        // no name for is still told apart from a missing one.
        QTest::newRow("an unknown scope stays")
            << QJsonObject{{"scopeType", "GALAXY"}} << RoleAssignment{.scopeType = u"GALAXY"_s};
        // Any value of "revokedAt" but null marks it revoked.
        QTest::newRow("revoked") << QJsonObject{{"revokedAt", "2025-03-05T04:30:00Z"}}
                                 << RoleAssignment{.revoked = true};
        // false is a value and not null, so it revokes too; testing the member for truth would
        // read this row the wrong way.
        QTest::newRow("revoked, odd value")
            << QJsonObject{{"revokedAt", false}} << RoleAssignment{.revoked = true};
    }
    void assignment() {
        QFETCH(QJsonObject, json);
        QFETCH(RoleAssignment, read);
        QCOMPARE(RoleAssignment::fromJson(json), read);
    }

    void smallRecords() {
        QCOMPARE(PermissionDenial::fromJson(QJsonObject{{"permission", "order.refund"}}).permission,
                 u"order.refund"_s);
        // A number is dropped here, while a city's name below keeps its digits: codes must be
        // text, names only have to be readable.
        QCOMPARE(PermissionDenial::fromJson(QJsonObject{{"permission", 3}}).permission, QString());
        // A city's name is shown as it came, a number by its digits.
        QCOMPARE(City::fromJson(QJsonObject{{"id", "c1"}, {"name", "Алматы"}}), (City{u"c1"_s, u"Алматы"_s}));
        // The two members follow different rules: id 7 reads as empty because an id must be text,
        // and name 12 becomes "12". The parentheses around City{...} keep its comma from splitting
        // the macro's arguments.
        QCOMPARE(City::fromJson(QJsonObject{{"id", 7}, {"name", 12}}), (City{QString(), u"12"_s}));
        // A null name gives an empty string and not some text for null.
        QCOMPARE(City::fromJson(QJsonObject{{"name", QJsonValue()}}), City());
        // The match is exact: only "BLOCKED" in capitals blocks, so the lower-case "blocked" in
        // the loop below counts as not blocked, as do true and null.
        QVERIFY(StaffUser::fromJson(QJsonObject{{"id", "u1"}, {"status", "BLOCKED"}}).blocked());
        for (const QJsonValue& status :
             {QJsonValue(u"ACTIVE"_s), QJsonValue(u"blocked"_s), QJsonValue(true), QJsonValue()})
            QVERIFY(!StaffUser::fromJson(QJsonObject{{"status", status}}).blocked());
    }

    // Only the JSON boolean true makes a right deniable. The text "true", the number 1 and a
    // missing member all leave it off, so a malformed entry is never offered for denial by
    // mistake.
    void deniableOnlyWhenTrue() {
        const QList<PermissionEntry> catalogue = PermissionEntry::listOf(
            {QJsonObject{{"code", "a"}, {"description", "Права"}, {"deniable", true}},
             QJsonObject{{"code", "b"}, {"deniable", "true"}}, QJsonObject{{"code", "c"}, {"deniable", 1}},
             QJsonObject{{"code", "d"}}});
        // Entries with an odd mark stay in the list and in order. The size is checked first
        // because the indexes below need all four, and a failed QCOMPARE leaves the function
        // before they are used.
        QCOMPARE(catalogue.size(), 4);
        QVERIFY(catalogue[0].deniable);
        QCOMPARE(catalogue[0].description, std::optional(u"Права"_s));
        QVERIFY(!catalogue[1].deniable && !catalogue[2].deniable && !catalogue[3].deniable);
    }

    // The password is either a non-empty text or no value: null, "" and 1234 all give none. The
    // login is looser: 77010000011.0 is written as a double, being too large for 32 bits, and must
    // come out as "77010000011" without an exponent or a decimal point. The employee id 4 in that
    // same row reads as empty.
    void issuedPassword_data() {
        QTest::addColumn<QJsonObject>("json");
        QTest::addColumn<IssuedPassword>("read");
        QTest::newRow("in full") << QJsonObject{{"employeeId", "e1"},
                                                {"login", "aliya"},
                                                {"temporaryPassword", "x7Kp"}}
                                 << IssuedPassword{u"e1"_s, u"aliya"_s, u"x7Kp"_s};
        // The absent login becomes an empty string, whereas the null password becomes no value, so
        // the two cases are compared differently.
        QTest::newRow("shown before")
            << QJsonObject{{"employeeId", "e1"}, {"temporaryPassword", QJsonValue()}}
            << IssuedPassword{u"e1"_s, QString(), std::nullopt};
        // Folding "" into no value means that a password which is present always has something to
        // show.
        QTest::newRow("an empty password is none")
            << QJsonObject{{"temporaryPassword", ""}} << IssuedPassword();
        // 1234 is not turned into the text "1234", unlike a numeric login.
        QTest::newRow("a password of another type is none")
            << QJsonObject{{"temporaryPassword", 1234}} << IssuedPassword();
        // The login is shown whatever its type.
        QTest::newRow("a login as a number") << QJsonObject{{"login", 77010000011.0}, {"employeeId", 4}}
                                             << IssuedPassword{QString(), u"77010000011"_s, std::nullopt};
    }
    void issuedPassword() {
        QFETCH(QJsonObject, json);
        QFETCH(IssuedPassword, read);
        QCOMPARE(IssuedPassword::fromJson(json), read);
    }

    // ownNotice follows whether "versionPublishedAt" holds a value, not whether it can be parsed.
    // Null, or an entry such as "v1" that is no object, gives true; "10.01.2025" gives false
    // although no time can be read from it and versionPublishedAt stays without a value.
    void dataPolicy_data() {
        QTest::addColumn<QJsonObject>("json");
        QTest::addColumn<EmployeeDataPolicy>("read");
        // The second entry has the number 1 as its version, read as "1", and no "acceptedAt",
        // which leaves that time without a value instead of failing the whole answer. The order of
        // the entries is kept.
        QTest::newRow("in full")
            << QJsonObject{{"hasLogin", true},
                           {"accepted", true},
                           {"currentVersion", "v2"},
                           {"items",
                            QJsonArray{QJsonObject{{"version", "v2"},
                                                   {"versionPublishedAt", "2025-01-10T00:00:00.000Z"},
                                                   {"app", "BUSINESS"},
                                                   {"acceptedAt", "2025-03-05T04:30:00Z"}},
                                       QJsonObject{{"version", 1},
                                                   {"versionPublishedAt", QJsonValue()},
                                                   {"app", "KIOSK"}}}}}
            << EmployeeDataPolicy{.hasLogin = true,
                                  .accepted = true,
                                  .currentVersion = u"v2"_s,
                                  .items = {PolicyAcceptance{.version = u"v2"_s,
                                                             .ownNotice = false,
                                                             .versionPublishedAt = kPublished,
                                                             .app = u"BUSINESS"_s,
                                                             .acceptedAt = kAccepted},
                                            PolicyAcceptance{.version = u"1"_s,
                                                             .ownNotice = true,
                                                             .versionPublishedAt = std::nullopt,
                                                             .app = u"KIOSK"_s,
                                                             .acceptedAt = std::nullopt}}};
        QTest::newRow("nothing") << QJsonObject() << EmployeeDataPolicy();
        // An array cannot be shown as a version, so it is dropped, while a number, as in the row
        // above, is kept by its digits. The text "true" and the number 1 do not set the flags.
        QTest::newRow("flags only when true, a version of another type is none")
            << QJsonObject{{"hasLogin", "true"}, {"accepted", 1}, {"currentVersion", QJsonArray()}}
            << EmployeeDataPolicy();
        // An entry that is no object still counts as an acceptance, of the product's notice.
        QTest::newRow("an odd entry and unreadable times")
            << QJsonObject{{"items", QJsonArray{"v1", QJsonObject{{"versionPublishedAt", "10.01.2025"},
                                                                  {"acceptedAt", 5},
                                                                  {"app", QJsonValue()}}}}}
            << EmployeeDataPolicy{
                   .items = {PolicyAcceptance{.ownNotice = true}, PolicyAcceptance{.ownNotice = false}}};
    }
    void dataPolicy() {
        QFETCH(QJsonObject, json);
        QFETCH(EmployeeDataPolicy, read);
        QCOMPARE(EmployeeDataPolicy::fromJson(json), read);
    }

    // Members without a value are left out of the body, not sent as null; members that are set are
    // sent even when empty. These rows fix that difference, since a server can tell a missing key
    // from an empty one.
    void draftBody_data() {
        QTest::addColumn<EmployeeDraft>("draft");
        QTest::addColumn<QJsonObject>("body");
        // A role is named either by "roleId" or by "role"; here the id is set, so no "role" key
        // may appear.
        QTest::newRow("an invitation with a role of the network's own")
            << EmployeeDraft{.fullName = u"Даулет"_s,
                             .phone = u"+77010000011"_s,
                             .roleId = u"role-7"_s,
                             .role = std::nullopt,
                             .restaurantIds = {u"b1"_s, u"b2"_s},
                             .positionId = u"pos1"_s}
            << QJsonObject{{"fullName", "Даулет"},
                           {"phone", "+77010000011"},
                           {"roleId", "role-7"},
                           {"restaurantIds", QJsonArray{"b1", "b2"}},
                           {"positionId", "pos1"}};
        // The phone is an empty string, which is a value, so it goes out as "". Only the position
        // and the role id, which have none, are missing from the body.
        QTest::newRow("an invitation with a built-in role, no position")
            << EmployeeDraft{.fullName = u"Даулет"_s,
                             .phone = QString(),
                             .roleId = std::nullopt,
                             .role = u"CASHIER"_s,
                             .restaurantIds = {u"b1"_s},
                             .positionId = std::nullopt}
            << QJsonObject{{"fullName", "Даулет"},
                           {"phone", ""},
                           {"role", "CASHIER"},
                           {"restaurantIds", QJsonArray{"b1"}}};
        // Here the phone has no value and its key disappears, in contrast to the row above. The
        // list of branches is no optional, so it is sent as [] even when empty.
        QTest::newRow("an edit without a phone")
            << EmployeeDraft{.fullName = u"Даулет"_s,
                             .phone = std::nullopt,
                             .roleId = std::nullopt,
                             .role = std::nullopt,
                             .restaurantIds = {},
                             .positionId = std::nullopt}
            << QJsonObject{{"fullName", "Даулет"}, {"restaurantIds", QJsonArray()}};
    }
    void draftBody() {
        QFETCH(EmployeeDraft, draft);
        QFETCH(QJsonObject, body);
        // Comparing whole objects ignores the order of keys but fails on an extra one, which is
        // how a member that should have been left out is noticed.
        QCOMPARE(draft.toJson(), body);
    }

    // The scope type decides which id goes into the body, whatever else the grant holds.
    void grantBody_data() {
        QTest::addColumn<RoleGrant>("grant");
        QTest::addColumn<QJsonObject>("body");
        // Fills in both the branch and the city for every scope, so each row proves that toJson()
        // drops the id which does not belong to its scope.
        const auto grant = [](const char* scope) {
            return RoleGrant{.roleId = u"r1"_s,
                             .scopeType = QString::fromLatin1(scope),
                             .restaurantId = u"b1"_s,
                             .cityId = u"c1"_s};
        };
        QTest::newRow("a branch") << grant("RESTAURANT")
                                  << QJsonObject{{"roleId", "r1"},
                                                 {"scopeType", "RESTAURANT"},
                                                 {"restaurantId", "b1"}};
        QTest::newRow("a city") << grant("CITY")
                                << QJsonObject{{"roleId", "r1"}, {"scopeType", "CITY"}, {"cityId", "c1"}};
        // Neither b1 nor c1 may be sent: a role for the whole network has no place to name.
        QTest::newRow("the network") << grant("NETWORK")
                                     << QJsonObject{{"roleId", "r1"}, {"scopeType", "NETWORK"}};
    }
    void grantBody() {
        QFETCH(RoleGrant, grant);
        QFETCH(QJsonObject, body);
        QCOMPARE(grant.toJson(), body);
    }
};

// The class with Q_OBJECT is defined in a .cpp, so the output of moc has to be included after it,
// as the last line does.
TABRO_TEST(EmployeeCardRecordsTest)
#include "employee_card_records_test.moc"
