// The journal's answers read into records: whole objects, members missing, members of another
// type, numbers out of range and codes the program does not know; and the template body sent.
#include "journal_fixture.h"
#include "state/control/journal_records.h"
#include "test_main.h"

using namespace jr;
using namespace Qt::Literals::StringLiterals;

// Feeds JSON straight to the fromJson readers, with no server or window. Most tests are tables of
// cases whose name is printed on failure; a failed check returns at once, so later cases of that
// test do not run.
class JournalRecordsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Nested records are compared as wholes with designated initializers, so a member that lands
    // in the wrong place fails the comparison even if the expected one is right.
    void entryInFull() {
        const JournalEntry e = JournalEntry::fromJson(entry(u"e1"_s));
        QCOMPARE(e.id, u"e1"_s);
        QCOMPARE(e.source, u"audit"_s);
        QCOMPARE(e.date + u' ' + e.time, u"24.12.2026 15:20"_s);
        QCOMPARE(e.actor, (JournalActor{.id = u"u7"_s, .name = u"Айгерим Сарсенова"_s}));
        QCOMPARE(e.roles, QStringList{u"Кладовщик"_s});
        QCOMPARE(e.restaurantName, u"Абая"_s);
        QCOMPARE(e.section, (JournalCode{.code = u"STOCK"_s, .name = u"Склад"_s}));
        QCOMPARE(e.result.code, u"SUCCESS"_s);
        QVERIFY(e.high());
        QCOMPARE(e.object, (JournalObjectRef{.type = u"stock_document"_s, .id = u"doc-1"_s,
                                             .name = u"Списание"_s, .number = u"12"_s}));
        QCOMPARE(e.device, (JournalDevice{.name = u"Ноутбук"_s, .station = u"Офис"_s,
                                          .address = u"10.0.0.5"_s, .signedInAt = u"24.12.2026 08:55"_s}));
        QCOMPARE(e.changes, (QList<JournalChange>{{u"Статус"_s, u"Черновик"_s, u"Проведён"_s}}));
        QCOMPARE(e.service, u"Склад"_s);
        // The sample row carries no correlationId, and the record must say so with no value.
        QVERIFY(!e.correlationId);
    }

    // One odd member must not spoil the rest of the entry: reading goes on, and each case looks at
    // what the odd members turned into.
    void entryMembersOddOrMissing() {
        struct Case {
            const char* name;
            QJsonObject json;
            // A predicate rather than an expected record, so a case names just the members it is
            // about.
            std::function<bool(const JournalEntry&)> holds;
        };
        const std::vector<Case> cases{
            {"nothing at all", QJsonObject(),
             [](const JournalEntry& e) {
                 // The equality alone would hold whatever the defaults are; the further terms pin
                 // them down: no restaurant, importance or device, and not high.
                 return e == JournalEntry() && !e.restaurantName && !e.importance && !e.device && !e.high();
             }},
            {"ids as whole numbers, a fraction as none",
             QJsonObject{{"id", 42}, {"source", 7}, {"orderId", 1.5}, {"actor", QJsonObject{{"id", 9}}}},
             [](const JournalEntry& e) {
                 // The number 42 becomes the text "42", but 1.5 is no id and gives an empty one
                 // instead of being rounded.
                 return e.id == u"42" && e.source == u"7" && e.orderId.isEmpty() && e.actor.id == u"9"_s;
             }},
            {"texts of another type read as empty",
             QJsonObject{{"date", 20261224},
                         {"description", true},
                         {"roles", QJsonArray{"Кассир", 5, QJsonObject()}},
                         {"section", "STOCK"},
                         {"result", QJsonObject{{"code", 1}, {"name", "Итог"}}}},
             [](const JournalEntry& e) {
                 // Elements of roles that are not texts are dropped, so three elements leave one.
                 // Codes are stricter than ids: the number 1 is not turned into "1", while the
                 // name beside it is still read.
                 return e.date.isEmpty() && e.description.isEmpty() && e.roles == QStringList{u"Кассир"_s} &&
                        e.section == JournalCode() && e.result == JournalCode{.code = {}, .name = u"Итог"_s};
             }},
            {"objects of another type are none",
             QJsonObject{{"restaurant", "Абая"}, {"importance", "HIGH"}, {"device", "Касса"}, {"object", 5}},
             [](const JournalEntry& e) {
                 // Device and importance are optional and become no value; object is a plain
                 // member, so it becomes an empty reference instead.
                 return !e.restaurantName && !e.importance && !e.device && e.object == JournalObjectRef();
             }},
            {"a restaurant without a name is the whole network, a device's number name none",
             QJsonObject{{"restaurant", QJsonObject()},
                         {"device", QJsonObject{{"name", 5}, {"station", ""}}}},
             [](const JournalEntry& e) {
                 // An object under device makes a device even when its name is unusable, unlike
                 // the text "Касса" in the case before, which gives none.
                 return !e.restaurantName && e.device == JournalDevice{.station = u""_s};
             }},
            {"counts cut, out of range none, texts none",
             QJsonObject{{"related", 2.9}, {"otherChanges", "3"}},
             [](const JournalEntry& e) { return e.related == 2 && e.otherChanges == 0; }},
            {"a count past the range of int is clamped, past 64 bits none",
             QJsonObject{{"related", 1e12}, {"otherChanges", 1e30}},
             [](const JournalEntry& e) {
                 // 1e12 fits 64 bits but not int, so it becomes 2147483647. 1e30 does not fit 64
                 // bits either and counts as 0, so a larger number can read as a smaller count.
                 return e.related == std::numeric_limits<int>::max() && e.otherChanges == 0;
             }},
            {"unknown codes kept as they came",
             QJsonObject{{"result", code(u"PARTLY"_s, u"Частично"_s)},
                         {"importance", code(u"URGENT"_s, u"Срочно"_s)}},
             [](const JournalEntry& e) {
                 // An unknown importance is kept for display but does not make the entry high.
                 return e.result.code == u"PARTLY" && e.importance->code == u"URGENT" && !e.high();
             }},
            {"changed values of any type as text",
             QJsonObject{
                 {"changes",
                  QJsonArray{QJsonObject{{"name", "Сумма"}, {"before", 5}, {"after", 2.5}},
                             QJsonObject{{"name", "Флаг"}, {"before", false}, {"after", QJsonArray{1}}},
                             "not a change"}}},
             [](const JournalEntry& e) {
                 // Numbers, booleans and arrays turn into their JSON text: 2.5 gives "2.5" and [1]
                 // gives "[1]". The element that is not an object stays as an empty change, so the
                 // list keeps its three places, unlike roles, where odd elements are dropped.
                 return e.changes == QList<JournalChange>{{u"Сумма"_s, u"5"_s, u"2.5"_s},
                                                          {u"Флаг"_s, u"false"_s, u"[1]"_s},
                                                          {}};
             }},
            {"a correlation id only as text", QJsonObject{{"correlationId", 12}},
             [](const JournalEntry& e) { return !e.correlationId; }},
            {"the moment as written, only as text",
             QJsonObject{{"occurredAt", "2025-03-05T09:15:00"}, {"actor", QJsonObject{{"name", 7}}}},
             [](const JournalEntry& e) {
                 // The text has no time zone and must come through unchanged, with none added.
                 return e.occurredAt == u"2025-03-05T09:15:00"_s && e.actor.name.isEmpty();
             }},
            {"a moment of another type is none", QJsonObject{{"occurredAt", 1741166100}},
             [](const JournalEntry& e) { return !e.occurredAt; }},
        };
        for (const Case& c : cases)
            QVERIFY2(c.holds(JournalEntry::fromJson(c.json)), c.name);
    }

    // A page is its entries and the cursor of the next page; no cursor means there is nothing more
    // to ask for.
    void pagesAndTheirCursor() {
        struct Case {
            const char* name;
            QJsonValue next;
            std::optional<QString> cursor;
        };
        // A null, an empty text and a number must all end the paging; kept as a cursor, each would
        // pass for a further page.
        const std::vector<Case> cases{{"a cursor", u"c2"_s, u"c2"_s},
                                      {"null: the last", QJsonValue::Null, std::nullopt},
                                      {"empty: the last", u""_s, std::nullopt},
                                      {"a number: the last", 5, std::nullopt}};
        for (const Case& c : cases) {
            // The 5 between two entries is skipped rather than read as an empty entry, so the page
            // holds two and "b" moves up to index 1.
            const JournalEntryPage page = JournalEntryPage::fromJson(
                QJsonObject{{"items", QJsonArray{entry(u"a"_s), 5, entry(u"b"_s)}}, {"nextCursor", c.next}});
            QVERIFY2(page.nextCursor == c.cursor, c.name);
            QCOMPARE(page.items.size(), 2);
            QCOMPARE(page.items.at(1).id, u"b"_s);
        }
        // An answer without items is an empty page, not an error.
        QVERIFY(JournalEntryPage::fromJson(QJsonObject()).items.isEmpty());
    }

    void historyReadAsShown() {
        // Each entry reads to the same record as alone, in order, and copies share what was read.
        QJsonObject odd = entry(u"b"_s);
        // A description of the wrong type shows that entries in the list follow the same reading
        // rules as an entry read alone.
        odd.insert("description", 7);
        const JournalEntries entries({entry(u"a"_s), odd, entry(u"c"_s)});
        // Copied before the first at(), so the sharing checked below cannot come from copying
        // records that were already handed out.
        const JournalEntries copy = entries;
        QCOMPARE(entries.size(), 3);
        QCOMPARE(copy.at(1), JournalEntry::fromJson(odd));
        // Compares addresses, not values: at() has to return a reference into storage that both
        // copies use, so equal but separate records would fail here.
        QCOMPARE(&entries.at(1), &copy.at(1));
        QCOMPARE(entries.at(1).description, QString());
        // Entries 0 and 2 have not been asked for through at() so far, and toList must yield them
        // in their places all the same.
        const QList<JournalEntry> all = entries.toList();
        QCOMPARE(all.size(), 3);
        QCOMPARE(all.at(0).id, u"a"_s);
        QCOMPARE(all.at(2), JournalEntry::fromJson(entry(u"c"_s)));
        // A default list and one built from no objects are both empty.
        QVERIFY(JournalEntries().isEmpty());
        QVERIFY(JournalEntries(QList<QJsonObject>()).isEmpty());
    }

    void dictionary() {
        // The qualifier is needed: inside the class the plain name finds this test method, not the
        // builder in the fixture.
        QJsonObject d = jr::dictionary();
        d.insert("sections", QJsonArray{code(u"STOCK"_s, u"Склад"_s), u"TILL"_s, code(u"NEW"_s, u"Новый"_s)});
        d.insert("metrics", QJsonArray{code(u"cancels"_s, u"Отмены"_s)});
        const JournalWords w = JournalWords::fromJson(d);
        // The areas arrive as objects with a code and are flattened to a list of those codes.
        QCOMPARE(w.areas, QStringList{u"FINANCE"_s});
        // A non-object reads as a code of nothing; an unknown code is kept.
        QCOMPARE(w.sections.size(), 3);
        QCOMPARE(w.sections.at(1), JournalCode());
        // The text "TILL" kept its place as an empty code, so the third section is still at index
        // 2.
        QCOMPARE(w.sections.at(2).code, u"NEW"_s);
        QCOMPARE(w.metrics.at(0).name, u"Отмены"_s);
        QCOMPARE(w.roles.size(), 1);
        QCOMPARE(w.roles.at(0).nameKk, u"Қоймашы"_s);
        QVERIFY(w.canVerify && w.canSetImportance);
        // Only true opens the tabs.
        const JournalWords odd =
            JournalWords::fromJson(QJsonObject{{"canVerify", "true"}, {"canSetImportance", 1}, {"areas", "FINANCE"}});
        // The text "true" and the number 1 are both refused, so a malformed answer leaves the
        // rights off. Areas given as a text instead of an array read as an empty list.
        QVERIFY(!odd.canVerify && !odd.canSetImportance && odd.areas.isEmpty());
    }

    void templatesReadAndWritten() {
        // The id comes as a number and becomes the text "3". Inside filters, errorsOnly as a text
        // stays off and the numeric device is ignored, which leaves section and q.
        const JournalView view = JournalView::fromJson(QJsonObject{
            {"id", 3},
            {"name", "Ошибки"},
            {"filters", QJsonObject{{"section", "STOCK"}, {"errorsOnly", "true"}, {"device", 5}, {"q", "бой"}}}});
        QCOMPARE(view.id, u"3"_s);
        QCOMPARE(view.name, u"Ошибки"_s);
        QCOMPARE(view.filters, (JournalViewFilters{.section = u"STOCK"_s, .q = u"бой"_s}));
        // An empty object gives the default template, with no filters set.
        QCOMPARE(JournalView::fromJson(QJsonObject()), JournalView());

        // The body: only what is set, errors only when on, an empty search left out.
        struct Case {
            const char* name;
            JournalViewFilters filters;
            // The exact object expected from toJson, so a member written needlessly, such as
            // errorsOnly false, fails the case.
            QJsonObject body;
        };
        // The search " i " keeps its spaces in both directions, which shows that neither writing
        // nor reading trims it.
        const std::vector<Case> cases{
            {"nothing", {}, QJsonObject()},
            {"errors only off and an empty search", {.errorsOnly = false, .q = u""_s}, QJsonObject()},
            {"all",
             {.section = u"a"_s, .eventType = u"b"_s, .userId = u"c"_s, .roleCode = u"d"_s, .result = u"e"_s,
              .origin = u"f"_s, .errorsOnly = true, .importance = u"g"_s, .device = u"h"_s, .q = u" i "_s},
             QJsonObject{{"section", "a"}, {"eventType", "b"}, {"userId", "c"}, {"roleCode", "d"}, {"result", "e"},
                         {"origin", "f"}, {"errorsOnly", true}, {"importance", "g"}, {"device", "h"}, {"q", " i "}}},
        };
        // The case with an empty search is written but not read back: toJson leaves q out, so the
        // body holds nothing from which the empty text could return.
        for (const Case& c : cases) {
            QVERIFY2(c.filters.toJson() == c.body, c.name);
            // What is written reads back as it was, less what is never written.
            if (c.filters.q != u"")
                QVERIFY2(JournalViewFilters::fromJson(c.body) == c.filters, c.name);
        }
    }

    // A count keeps the value as sent for display, next to a whole part and a sign for the program
    // to use.
    void activityCounts() {
        struct Case {
            const char* name;
            QJsonValue value;
            // The sign cannot be worked out from whole: 0.5 is cut to 0 and 1e300 gives 0 because
            // it does not fit 64 bits, yet both are positive.
            JournalCount count;
        };
        // The text "7" is shown as sent but gives whole 0 and no positive. For 1e300 the expected
        // text is built in the 'f' format, so the digits are written out without an exponent. A
        // missing value and an array give the empty count.
        const std::vector<Case> cases{
            {"missing", QJsonValue::Undefined, {}},
            {"whole", 3, {.sent = u"3"_s, .whole = 3, .positive = true}},
            {"a fraction cut toward zero, sent as written", 2.7, {.sent = u"2.7"_s, .whole = 2, .positive = true}},
            {"below one", 0.5, {.sent = u"0.5"_s, .whole = 0, .positive = true}},
            {"negative", -1, {.sent = u"-1"_s, .whole = -1, .positive = false}},
            {"a text is shown, not counted", u"7"_s, {.sent = u"7"_s, .whole = 0, .positive = false}},
            {"past 64 bits is no whole number", 1e300,
             {.sent = QString::number(1e300, 'f', QLocale::FloatingPointShortest), .whole = 0, .positive = true}},
            {"anything else", QJsonArray{1}, {}},
        };
        for (const Case& c : cases)
            QVERIFY2(JournalCount::fromJson(c.value) == c.count, c.name);

        // Rows and totals both key their counts by metric code, here "cash". The second row is a
        // text, to see what becomes of it.
        const JournalActivity a = JournalActivity::fromJson(QJsonObject{
            {"metrics", QJsonArray{code(u"cash"_s, u"Касса"_s)}},
            {"rows", QJsonArray{QJsonObject{{"actor", QJsonObject{{"name", "Система"}}}, {"counts", QJsonObject{{"cash", 3}}}},
                                "not a row"}},
            {"totals", QJsonObject{{"cash", 3}}}});
        QCOMPARE(a.metrics.at(0).code, u"cash"_s);
        // The odd row is kept as an empty one, so the row count matches what was sent.
        QCOMPARE(a.rows.size(), 2);
        // An actor may come with a name alone; the id is then no value rather than an empty text.
        QVERIFY(!a.rows.at(0).actor.id);
        QCOMPARE(a.rows.at(0).count(u"cash"_s).whole, 3);
        // Asking a row for a metric it does not hold gives an empty count, so a caller need not
        // check first.
        QCOMPARE(a.rows.at(1).count(u"cash"_s), JournalCount());
        QCOMPARE(a.totals.value(u"cash"_s).sent, u"3"_s);
    }

    // The outcome has three states: no value for never checked, true for intact and false for
    // broken.
    void integrity() {
        struct Case {
            const char* name;
            QJsonObject json;
            // In these predicates !i.ok asks whether the value is absent, while i.ok == false asks
            // for a present false. They are not interchangeable: an absent value does not equal
            // false.
            std::function<bool(const JournalIntegrity&)> holds;
        };
        // A missing or null ok means never checked, but any other odd value counts as broken:
        // "yes" reads as false, so a malformed answer cannot pass for an intact journal. The
        // numbers follow the same care: 1e30 or the text "1042" gives no value, not 0.
        const std::vector<Case> cases{
            {"never checked", QJsonObject{{"checked", 5}}, [](const JournalIntegrity& i) { return !i.ok && i.checked == 5; }},
            {"null is never checked", QJsonObject{{"ok", QJsonValue::Null}}, [](const JournalIntegrity& i) { return !i.ok; }},
            {"intact", QJsonObject{{"ok", true}, {"checkedAt", "2026-12-30T06:00:00Z"}},
             [](const JournalIntegrity& i) { return i.ok == true && i.checkedAt == u"2026-12-30T06:00:00Z"_s && !i.checked; }},
            {"an odd ok reads as broken", QJsonObject{{"ok", "yes"}}, [](const JournalIntegrity& i) { return i.ok == false; }},
            {"broken at an entry",
             QJsonObject{{"ok", false}, {"brokenSeq", 1042}, {"problem", "Запись ИЗМЕНЕНА"}, {"brokenEntry", entry(u"e9"_s)},
                         {"since", "2024-03-01"}},
             [](const JournalIntegrity& i) {
                 // The broken entry is tested for presence before its id is read, since it is
                 // optional. The problem text must keep its capitals as sent.
                 return i.ok == false && i.brokenSeq == 1042 && i.problem == u"Запись ИЗМЕНЕНА" &&
                        i.brokenEntry && i.brokenEntry->id == u"e9" && i.since == u"2024-03-01"_s;
             }},
            {"numbers of another type or out of range are none",
             QJsonObject{{"ok", false}, {"brokenSeq", "1042"}, {"checked", 1e30}, {"brokenEntry", "e9"}, {"since", 2024}},
             [](const JournalIntegrity& i) { return !i.brokenSeq && !i.checked && !i.brokenEntry && !i.since; }},
        };
        for (const Case& c : cases)
            QVERIFY2(c.holds(JournalIntegrity::fromJson(c.json)), c.name);
    }

    void importanceItems() {
        // Of the section object the item keeps just the name, as sectionName.
        const JournalImportanceItem item = JournalImportanceItem::fromJson(QJsonObject{
            {"action", "order.cancel"},
            {"name", "Отмена заказа"},
            {"section", QJsonObject{{"name", "Заказы"}}},
            {"importance", code(u"CRITICAL"_s, u"Критическая"_s)},
            {"own", true},
            {"defaultImportance", code(u"LOW"_s, u"Обычная"_s)}});
        QCOMPARE(item, (JournalImportanceItem{.action = u"order.cancel"_s,
                                              .name = u"Отмена заказа"_s,
                                              .sectionName = u"Заказы"_s,
                                              .importance = {u"CRITICAL"_s, u"Критическая"_s},
                                              .own = true,
                                              .defaultImportance = {u"LOW"_s, u"Обычная"_s}}));
        const JournalImportanceItem odd =
            JournalImportanceItem::fromJson(QJsonObject{{"action", 5}, {"own", "true"}, {"section", "Заказы"}});
        // A numeric action is not turned into text, own needs a real true, and a section given as
        // a text yields no name.
        QVERIFY(odd.action.isEmpty() && !odd.own && odd.sectionName.isEmpty());
    }
};

// The class with Q_OBJECT is defined in this .cpp, so its moc output is included below, where the
// class is already known.
TABRO_TEST(JournalRecordsTest)
#include "journal_records_test.moc"
