// The branches tab's list and cities read from the server's answers: in full, members missing
// or of another type, an answer without its list.
#include "state/settings/branch_list_records.h"
#include "test_main.h"

#include <QJsonArray>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {
using Obj = QJsonObject;
using Arr = QJsonArray;
using Text = std::optional<QString>;
} // namespace

// Feeds small JSON objects to the branch and city readers and compares what comes out with structs
// written by hand. entries_data() lays out the rows and entries() runs once for each, while
// answers() calls branchListOf() and citiesOf() directly, as their results need no table. The
// metatype declaration lets QTest hold a BranchListEntry in a data column.
Q_DECLARE_METATYPE(BranchListEntry)

class BranchListRecordsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void entries_data() {
        QTest::addColumn<Obj>("json");
        QTest::addColumn<BranchListEntry>("read");
        QTest::newRow("full") << Obj{{"id", "r1"},
                                     {"name", "Достык"},
                                     {"active", false},
                                     {"cityId", "c1"},
                                     {"address", "Достык, 5"},
                                     {"closedAt", "2026-05-01"},
                                     {"closedReason", "Ремонт"},
                                     {"timezone", "Asia/Almaty"}}
                              << BranchListEntry{.id = u"r1"_s,
                                                 .name = u"Достык"_s,
                                                 .active = false,
                                                 .cityId = u"c1"_s,
                                                 .address = u"Достык, 5"_s,
                                                 .closedAt = u"2026-05-01"_s,
                                                 .closedReason = u"Ремонт"_s,
                                                 .timezone = u"Asia/Almaty"_s};
        // The expected value is a default entry, so these rows follow the struct's own defaults
        // when those change.
        QTest::newRow("nothing: an open branch") << Obj{} << BranchListEntry{};
        QTest::newRow("members of another type")
            << Obj{{"id", 5},     {"name", true},     {"active", "false"},
                   {"cityId", 3}, {"address", Arr{}}, {"timezone", 1}}
            << BranchListEntry{};
        // An empty address is kept: the tab marks it as missing.
        QTest::newRow("an empty address")
            << Obj{{"id", "r2"}, {"address", ""}} << BranchListEntry{.id = u"r2"_s, .address = u""_s};
    }
    // The two entries are compared whole, so a failure names the row but not the member that
    // differs.
    void entries() {
        QFETCH(Obj, json);
        QFETCH(BranchListEntry, read);
        QVERIFY(BranchListEntry::fromJson(json) == read);
    }

    void answers() {
        // No list is nullopt, which a caller can tell from a list with no branches. A bare array
        // is no list here, though citiesOf() takes one.
        QCOMPARE(branchListOf(Obj{{"items", "none"}}), std::nullopt);
        QCOMPARE(branchListOf(Arr{}), std::nullopt);
        // The 5 is no object but keeps its place as a default entry, so two items give two
        // entries.
        const auto list = branchListOf(Obj{{"items", Arr{Obj{{"id", "r1"}}, 5}}});
        // The order matters: at() may run only once the list is known to exist and to hold two
        // entries.
        QVERIFY(list && list->size() == 2 && list->at(0).id == u"r1" && list->at(1) == BranchListEntry{});
        // A bare list or one under "items"; a name that is no text shows as text.
        const QList<City> bare = citiesOf(Arr{Obj{{"id", "c1"}, {"name", 12}}});
        // The outer parentheses keep the commas inside the braces from splitting the macro's
        // arguments.
        QCOMPARE(bare, (QList<City>{{u"c1"_s, u"12"_s}}));
        QCOMPARE(citiesOf(Obj{{"items", Arr{Obj{{"id", "c2"}, {"name", "Астана"}}}}}),
                 (QList<City>{{u"c2"_s, u"Астана"_s}}));
        // Cities have no nullopt: an object without "items" is an empty list.
        QVERIFY(citiesOf(Obj{}).isEmpty());
    }
};

TABRO_TEST(BranchListRecordsTest)
#include "branch_list_records_test.moc"
