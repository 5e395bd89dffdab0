// Roles read once from the server's answers, and the bodies a new role and a role's changes
// write.
#include "test_main.h"

#include "state/staff/roles_api.h"

#include <QJsonArray>
#include <QTest>
#include <QTimeZone>

using namespace Qt::StringLiterals;

// Feeds the role types hand-built JSON or members and compares what comes out. Reading goes
// through RoleRecord::fromJson and RoleNavDefault::fromJson, where missing or mistyped members
// must fall back instead of failing. Writing goes through toJson of RoleDraft and RoleChanges,
// where what matters is which keys appear in the body at all. Each test is a pair of slots: the
// _data slot fills a table, and the slot of the same name runs once per row. The metatype
// declarations let these types travel through the table's columns and must stay outside any
// namespace.
Q_DECLARE_METATYPE(RoleRecord)
Q_DECLARE_METATYPE(RoleDraft)
Q_DECLARE_METATYPE(RoleChanges)

namespace {

using Obj = QJsonObject;
using Arr = QJsonArray;

// Flattens each holder to one line of text, so that two lists compare as string lists and a
// mismatch prints the differing holder. A member left out of the join is not tested at all, so a
// new RoleHolder member has to be added here too.
QStringList holderLines(const QList<RoleHolder>& holders) {
    QStringList lines;
    for (const RoleHolder& h : holders)
        lines << QStringList{h.userId,         h.name,   h.scopeType, h.restaurantId,
                             h.restaurantName, h.cityId, h.cityName,  h.onShift ? u"on shift"_s : u"off"_s}
                     .join(u'|');
    return lines;
}

} // namespace

// Qt Test finds the private slots through moc and pairs a test with its table by name alone, so a
// slot and its _data twin must be renamed together.
class RoleRecordsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The map as answered is kept whole beside the members.
    void role_data() {
        // The column names and types are repeated in the QFETCH calls of role(). A name or type
        // that differs there fails when the test runs, not when it compiles.
        QTest::addColumn<QJsonObject>("json");
        QTest::addColumn<RoleRecord>("read");
        // Array items of the wrong type are dropped one by one without losing the rest: the 5
        // among the permissions and the bare "u2" among the holders vanish, while their neighbours
        // stay in order. The string "true" does not count as a true onShift, so u3 is expected
        // with that member at its default.
        QTest::newRow("in full, with its holders")
            << Obj{{"id", "ro1"},
                   {"code", "CHEF"},
                   {"name", "Повар"},
                   {"nameKk", "Аспаз"},
                   {"isSystem", true},
                   {"renamed", true},
                   {"active", false},
                   {"peopleCount", 3},
                   {"permissions", Arr{"menu.view", 5, "stock.manage"}},
                   {"allowedScopes", Arr{"CITY", "RESTAURANT"}},
                   {"secondFactorRequired", true},
                   {"holders", Arr{Obj{{"userId", "u1"},
                                       {"name", "Алия"},
                                       {"scopeType", "RESTAURANT"},
                                       {"restaurantId", "r1"},
                                       {"restaurantName", "Абая"},
                                       {"onShift", true}},
                                   "u2",
                                   Obj{{"userId", "u3"},
                                       {"scopeType", "CITY"},
                                       {"cityId", "c1"},
                                       {"cityName", "Астана"},
                                       {"onShift", "true"}}}}}
            << RoleRecord{.id = u"ro1"_s,
                          .code = u"CHEF"_s,
                          .name = u"Повар"_s,
                          .nameKk = u"Аспаз"_s,
                          .isSystem = true,
                          .renamed = true,
                          .active = false,
                          .peopleCount = 3,
                          .permissions = {u"menu.view"_s, u"stock.manage"_s},
                          .allowedScopes = {u"CITY"_s, u"RESTAURANT"_s},
                          .secondFactorRequired = true,
                          .holders = {{.userId = u"u1"_s,
                                       .name = u"Алия"_s,
                                       .scopeType = u"RESTAURANT"_s,
                                       .restaurantId = u"r1"_s,
                                       .restaurantName = u"Абая"_s,
                                       .onShift = true},
                                      {.userId = u"u3"_s,
                                       .scopeType = u"CITY"_s,
                                       .cityId = u"c1"_s,
                                       .cityName = u"Астана"_s}}};
        // The expected side is a default RoleRecord, so this row ties the reading of an empty
        // answer to the defaults of the struct rather than to values written out here.
        QTest::newRow("nothing: on, nobody, no Kazakh name") << Obj{} << RoleRecord{};
        // Qt treats a null and an empty QString as equal, so QString() matches the "" of the
        // answer.
        QTest::newRow("an empty Kazakh name is kept")
            << Obj{{"nameKk", ""}} << RoleRecord{.nameKk = QString()};
        // No conversion between types is attempted: "3" is not a count, 1 is not true, and a lone
        // object is not a list of one holder. Each such member keeps its default.
        QTest::newRow("members of another type") << Obj{{"id", 5},
                                                        {"name", Arr{}},
                                                        {"nameKk", 3},
                                                        {"isSystem", "true"},
                                                        {"renamed", 1},
                                                        {"active", "false"},
                                                        {"peopleCount", "3"},
                                                        {"permissions", "menu.view"},
                                                        {"secondFactorRequired", "true"},
                                                        {"holders", Obj{{"userId", "u1"}}}}
                                                 << RoleRecord{};
        // QJsonValue::toInt gives its fallback for a number that is not whole, so reading the
        // count that way would lose the 2 expected here.
        QTest::newRow("a fraction of a count cut toward zero")
            << Obj{{"peopleCount", 2.5}} << RoleRecord{.peopleCount = 2};
        // Converting a double that does not fit to an integer is undefined in C++, so the range
        // has to be checked before the conversion. Such a count is read as if it were absent.
        QTest::newRow("a count past the range") << Obj{{"peopleCount", 1e30}} << RoleRecord{};
        // Codes are not checked against a known list, and a holder with nothing but a scope still
        // makes an entry.
        QTest::newRow("unknown codes as they came") << Obj{{"code", "NIGHT_GUARD"},
                                                           {"allowedScopes", Arr{"PLANET"}},
                                                           {"holders", Arr{Obj{{"scopeType", "MOON"}}}}}
                                                    << RoleRecord{.code = u"NIGHT_GUARD"_s,
                                                                  .allowedScopes = {u"PLANET"_s},
                                                                  .holders = {{.scopeType = u"MOON"_s}}};
    }
    // Compares member by member, and QCOMPARE leaves the slot at the first difference. A new
    // RoleRecord member needs its own line here.
    void role() {
        QFETCH(QJsonObject, json);
        QFETCH(RoleRecord, read);
        const RoleRecord got = RoleRecord::fromJson(json);
        QCOMPARE(got.id, read.id);
        QCOMPARE(got.code, read.code);
        QCOMPARE(got.name, read.name);
        QCOMPARE(got.nameKk, read.nameKk);
        QCOMPARE(got.isSystem, read.isSystem);
        QCOMPARE(got.renamed, read.renamed);
        QCOMPARE(got.active, read.active);
        QCOMPARE(got.peopleCount, read.peopleCount);
        QCOMPARE(got.permissions, read.permissions);
        QCOMPARE(got.allowedScopes, read.allowedScopes);
        QCOMPARE(got.secondFactorRequired, read.secondFactorRequired);
        QCOMPARE(holderLines(got.holders), holderLines(read.holders));
        // The expected records leave source unset, so it is checked against the input itself,
        // including the items the reading dropped.
        QCOMPARE(got.source, json);
    }

    void navDefault_data() {
        QTest::addColumn<QJsonObject>("json");
        // A cell must have exactly the column's type, which is why the rows spell out
        // std::optional instead of passing a bare date or std::nullopt.
        QTest::addColumn<std::optional<QDateTime>>("updatedAt");
        // QDateTime equality compares moments, here 04:30:00.250 UTC, so the row proves that the
        // offset and the milliseconds were taken into account, not that the offset itself is kept.
        QTest::newRow("set by the network")
            << Obj{{"updatedAt", "2025-03-05T09:30:00.250+05:00"}, {"groupOrder", Arr{"sales"}}}
            << std::optional(QDateTime(QDate(2025, 3, 5), QTime(9, 30, 0, 250), QTimeZone(5 * 3600)));
        QTest::newRow("the program's own order") << Obj{{"groupOrder", Arr{}}} << std::optional<QDateTime>();
        QTest::newRow("null") << Obj{{"updatedAt", QJsonValue()}} << std::optional<QDateTime>();
        // The result must be an empty optional. One holding an invalid QDateTime would not compare
        // equal.
        QTest::newRow("an unreadable text") << Obj{{"updatedAt", "вчера"}} << std::optional<QDateTime>();
        QTest::newRow("of another type") << Obj{{"updatedAt", 1741152600}} << std::optional<QDateTime>();
    }
    void navDefault() {
        QFETCH(QJsonObject, json);
        QFETCH(std::optional<QDateTime>, updatedAt);
        QCOMPARE(RoleNavDefault::fromJson(json).updatedAt, updatedAt);
    }

    void newRoleBody_data() {
        QTest::addColumn<RoleDraft>("draft");
        QTest::addColumn<QJsonObject>("body");
        QTest::newRow("both names") << RoleDraft{.name = u"Старший"_s,
                                                 .nameKk = u"Аға"_s,
                                                 .scopeType = u"CITY"_s,
                                                 .permissions = {u"menu.view"_s, u"order.cancel"_s}}
                                    << Obj{{"name", "Старший"},
                                           {"nameKk", "Аға"},
                                           {"scopeType", "CITY"},
                                           {"permissions", Arr{"menu.view", "order.cancel"}}};
        // A missing Kazakh name leaves its key out, while permissions is written even when empty.
        QTest::newRow("no Kazakh name, no rights")
            << RoleDraft{.name = u"Старший"_s, .scopeType = u"RESTAURANT"_s}
            << Obj{{"name", "Старший"}, {"scopeType", "RESTAURANT"}, {"permissions", Arr{}}};
    }
    void newRoleBody() {
        QFETCH(RoleDraft, draft);
        QFETCH(QJsonObject, body);
        // Whole objects are compared, so an extra key fails as surely as a missing one. The order
        // of keys does not matter, but the order of permissions does.
        QCOMPARE(draft.toJson(), body);
    }

    void changesBody_data() {
        QTest::addColumn<RoleChanges>("changes");
        QTest::addColumn<QJsonObject>("body");
        QTest::newRow("both names") << RoleChanges{.name = u"Кассир"_s, .nameKk = u"Кассир"_s}
                                    << Obj{{"name", "Кассир"}, {"nameKk", "Кассир"}};
        // Unlike a new role's body, a change that carries the name but no Kazakh name writes an
        // explicit null.
        QTest::newRow("the Kazakh name cleared")
            << RoleChanges{.name = u"Кассир"_s} << Obj{{"name", "Кассир"}, {"nameKk", QJsonValue::Null}};
        // Without name, nameKk is dropped entirely, neither written nor sent as null, so a change
        // of active alone cannot touch the names.
        QTest::newRow("a Kazakh name goes only with the names")
            << RoleChanges{.nameKk = u"Кассир"_s, .active = true} << Obj{{"active", true}};
        // A list that was set but is empty is written as an empty array, which differs from a list
        // never set, whose key is absent.
        QTest::newRow("rights only, none left")
            << RoleChanges{.permissions = QStringList()} << Obj{{"permissions", Arr{}}};
        // What counts is whether the member was set, not its value: false must still reach the
        // body.
        QTest::newRow("switched off") << RoleChanges{.active = false} << Obj{{"active", false}};
        QTest::newRow("the code asked")
            << RoleChanges{.secondFactorRequired = true} << Obj{{"secondFactorRequired", true}};
        QTest::newRow("nothing") << RoleChanges{} << Obj{};
    }
    void changesBody() {
        QFETCH(RoleChanges, changes);
        QFETCH(QJsonObject, body);
        QCOMPARE(changes.toJson(), body);
    }
};

// The class is declared in a .cpp file, so the .moc included below has to bring in its meta-object
// code, or the program will not link.
TABRO_TEST(RoleRecordsTest)
#include "role_records_test.moc"
