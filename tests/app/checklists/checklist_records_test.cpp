// Checklist templates and runs read into records: whole objects, members missing, members of
// another type, counts out of range and kinds the program does not know.
#include "checklists_fixture.h"
#include "state/staff/checklist_records.h"
#include "test_main.h"

#include <QTest>

#include <functional>
#include <limits>

using namespace Qt::StringLiterals;

namespace {
using Obj = QJsonObject;
using Arr = QJsonArray;
} // namespace

// Feeds hand-built JSON objects to the fromJson functions of the checklist records and compares
// the results with expected values. Each private slot is run by Qt Test as a test of its own, and
// the slots share no state, so their order does not matter. One slot reads a well-formed template;
// the other two walk tables of named cases for runs and marks, where odd input has to end in a
// default or a converted text.
class ChecklistRecordsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void templateInFull() {
        // The input mixes types on purpose: min is a number and max a text, and the days hold a
        // text, a number past 7 and a fraction beside two good values.
        const ChecklistTemplate t = ChecklistTemplate::fromJson(templateJson(
            u"t1"_s, u"Открытие"_s, true,
            Arr{Obj{{"position", 1}, {"title", "Температура"}, {"kind", "NUMBER"}, {"required", true},
                    {"min", 2}, {"max", "6.50"}, {"unit", "°C"}}},
            Arr{Obj{{"id", "as1"}, {"restaurantId", "r1"}, {"targetName", "Все"}, {"days", Arr{1, 7, "3", 9, 2.5}},
                    {"dueTime", "10:00"}}}));
        QCOMPARE(t.id, u"t1"_s);
        QCOMPARE(t.name, u"Открытие"_s);
        QVERIFY(t.editable);
        QCOMPARE(t.items.size(), 1);
        const ChecklistItem& item = t.items.first();
        QCOMPARE(item.position, u"1"_s);
        QCOMPARE(item.kind, u"NUMBER"_s);
        QVERIFY(item.required);
        // Limits become display text: the point turns into a comma, the trailing zero of "6.50"
        // stays, and the unit gets a leading space so that it can follow the number directly.
        QCOMPARE(item.norm, (ChecklistNorm{.min = u"2"_s, .max = u"6,50"_s, .unitSuffix = u" °C"_s}));
        QVERIFY(!item.mark && item.history.isEmpty());
        // Of 1, 7, "3", 9 and 2.5 only 1 and 7 are kept: a day that is a text, out of range or not
        // whole is dropped without losing the assignment.
        QCOMPARE(t.assignments,
                 (QList<ChecklistAssignment>{{.id = u"as1"_s, .restaurantId = u"r1"_s, .targetName = u"Все"_s,
                                              .days = {1, 7}, .dueTime = u"10:00"_s}}));
    }

    void membersOddOrMissing() {
        // A predicate instead of an expected run lets a case check just the members it is about.
        struct Case {
            const char* name;
            Obj json;
            std::function<bool(const ChecklistRun&)> holds;
        };
        // completedAt and dueAt differ: false still counts as completed and is kept as "false",
        // while a number in dueAt gives no moment.
        const std::vector<Case> cases{
            {"nothing at all", Obj(), [](const ChecklistRun& r) { return r == ChecklistRun() && !r.completedAt; }},
            {"texts of any value: a number by its digits", Obj{{"id", 12}, {"title", true}, {"targetName", Arr{}}},
             [](const ChecklistRun& r) { return r.id == u"12" && r.title == u"true" && r.targetName.isEmpty(); }},
            {"completed when present, whatever it says", Obj{{"completedAt", false}},
             [](const ChecklistRun& r) { return r.completedAt == u"false"_s; }},
            {"null is not completed", Obj{{"completedAt", QJsonValue::Null}}, [](const ChecklistRun& r) { return !r.completedAt; }},
            {"a moment only as text", Obj{{"dueAt", 1740805200}}, [](const ChecklistRun& r) { return !r.dueAt; }},
            {"counts: a fraction or a text is 0, past int clamped",
             Obj{{"doneCount", 2.5}, {"itemCount", "3"}, {"outOfRangeCount", 1e12}},
             [](const ChecklistRun& r) {
                 // 2.5 is not rounded to 2 and "3" is not parsed; 1e12 stops at the largest int
                 // instead of overflowing.
                 return r.doneCount == 0 && r.itemCount == 0 && r.outOfRangeCount == std::numeric_limits<int>::max();
             }},
            {"only true flags", Obj{{"manual", "true"}, {"overdue", 1}}, [](const ChecklistRun& r) { return !r.manual && !r.overdue; }},
            {"items of an unknown kind and odd members",
             Obj{{"items", Arr{Obj{{"kind", "VIDEO"}, {"unit", 5}, {"min", "-2.5"}, {"mark", "done"},
                                   {"history", Arr{"x", Obj{{"done", true}}}}},
                               Obj{{"kind", 3}, {"required", "yes"}, {"max", QJsonValue::Null}}}}},
             [](const ChecklistRun& r) {
                 const ChecklistItem& a = r.items.at(0);
                 const ChecklistItem& b = r.items.at(1);
                 // An unknown kind keeps its text, but a kind that is a number becomes empty. The
                 // minus is U+2212, not the ASCII hyphen. "x" in the history still yields an
                 // entry, a default one, so the size is 2.
                 return a.kind == u"VIDEO" && a.unit == u"5"_s &&
                        a.norm == ChecklistNorm{.min = u"\u22122,5"_s, .unitSuffix = u" 5"_s} && !a.mark &&
                        a.history.size() == 2 && !a.history.at(0).done && a.history.at(1).done && b.kind.isEmpty() &&
                        !b.required && b.norm == ChecklistNorm();
             }},
        };
        // QVERIFY2 returns from the slot at the first failure, so the cases after it do not run;
        // the name tells which one failed.
        for (const Case& c : cases)
            QVERIFY2(c.holds(ChecklistRun::fromJson(c.json)), c.name);
    }

    void marks() {
        struct Case {
            const char* name;
            Obj json;
            ChecklistMark mark;
        };
        // Whole marks are compared, so a member left out of the expected value must stay at its
        // default: "late" given as "yes" has to read as false.
        const std::vector<Case> cases{
            {"nothing: taken back", Obj(), {}},
            {"a number as written, with a comma", Obj{{"done", true}, {"number", "3.50"}, {"outOfRange", true}},
             {.done = true, .outOfRange = true, .number = u"3,50"_s}},
            {"a number the server sent as a number", Obj{{"done", true}, {"number", -4.25}},
             {.done = true, .number = u"\u22124,25"_s}},
            {"null members are none, a number id its digits",
             Obj{{"done", true}, {"comment", QJsonValue::Null}, {"photoId", 12}, {"reason", ""}, {"late", "yes"}},
             {.done = true, .photoId = u"12"_s, .reason = u""_s}},
            {"who and when", Obj{{"employeeName", "Алия"}, {"createdAt", "2025-03-01T04:42:00Z"}},
             {.employeeName = u"Алия"_s, .createdAt = u"2025-03-01T04:42:00Z"_s}},
            {"a moment of another type is none", Obj{{"createdAt", 5}, {"employeeName", 7}}, {.employeeName = u"7"_s}},
        };
        for (const Case& c : cases)
            QVERIFY2(ChecklistMark::fromJson(c.json) == c.mark, c.name);
        const ChecklistItem item = ChecklistItem::fromJson(Obj{{"mark", Obj{{"done", true}, {"text", "Чисто"}}}});
        // The mark is tested before it is dereferenced, so an item read without one fails the
        // check instead of being accessed.
        QVERIFY(item.mark && item.mark->text == u"Чисто"_s);
    }
};

TABRO_TEST(ChecklistRecordsTest)
#include "checklist_records_test.moc"
