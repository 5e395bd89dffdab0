// The report catalogue's sections, the KPI dictionary's entries, a branch's online pause and its
// live card read from the server's objects: a full object, members missing or of another type (read as none),
// unknown codes kept.
#include "state/control/control_records.h"
#include "test_main.h"

#include <QJsonArray>
#include <QTest>

#include <limits>

using namespace Qt::StringLiterals;

// Feeds hand-built JSON objects to the records' fromJson readers and compares the fields that come
// out; no server, widget or shared state takes part, so the slots don't depend on each other. Most
// of the hand-written slots read a full object first and then one whose members are absent or of
// another type. Together they pin one habit: in these cases an odd member gives an empty text,
// nullopt, zero or false and leaves its neighbours alone, while an unknown code passes through as
// it came. The two tests with a _data slot get their rows from it, and Qt calls the test once for
// each row.
class ControlRecordsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void catalogueSections() {
        const CatalogueSection full = CatalogueSection::fromJson(QJsonObject{
            {"code", "SALES"},
            {"title", "Продажи"},
            {"reports",
             QJsonArray{
                 QJsonObject{
                     {"code", "R1"}, {"title", "Выручка"}, {"screen", "Отчёты › Продажи"}, {"allowed", true}},
                 QJsonObject{{"code", 7}, {"title", "Без кода"}, {"screen", 3}, {"allowed", "true"}},
                 "junk"}},
            {"missing", QJsonArray{"Отток", 5, "Когорты"}}});
        QCOMPARE(full.code, u"SALES"_s);
        QCOMPARE(full.title, u"Продажи"_s);
        // One report comes out for each entry that went in, so the text "junk" still takes the
        // third place. Code that counts or indexes reports must expect such blank ones. The
        // dashboard's KPI list follows the other rule and drops entries that are no objects.
        QCOMPARE(full.reports.size(), 3);
        QCOMPARE(full.reports[0].code, std::optional(u"R1"_s));
        QCOMPARE(full.reports[0].screen, std::optional(u"Отчёты › Продажи"_s));
        QVERIFY(full.reports[0].allowed);
        // A code, screen or allowed of another type reads as none: only a true allowed shows.
        QCOMPARE(full.reports[1].code, std::nullopt);
        QCOMPARE(full.reports[1].screen, std::nullopt);
        QVERIFY(!full.reports[1].allowed);
        // An entry that is no object is a report nobody may see.
        QVERIFY(!full.reports[2].allowed && full.reports[2].title.isEmpty());
        // A list of plain texts drops what is no text instead of keeping a blank place: "Отток",
        // 5, "Когорты" gives two names, in their old order.
        QCOMPARE(full.missing, (QStringList{u"Отток"_s, u"Когорты"_s}));

        // A lone text where a list belongs is not wrapped into a list of one: "R1" gives no
        // reports and "x" gives no missing titles.
        const CatalogueSection empty =
            CatalogueSection::fromJson(QJsonObject{{"reports", "R1"}, {"missing", "x"}});
        QVERIFY(empty.code.isEmpty() && empty.reports.isEmpty() && empty.missing.isEmpty());
    }

    void kpiEntries() {
        const KpiEntry full =
            KpiEntry::fromJson(QJsonObject{{"code", "NEW_KPI_NOBODY_KNOWS"},
                                           {"name", "Выручка"},
                                           {"group", "LAB"},
                                           {"period", "FORTNIGHT"},
                                           {"description", "Сумма"},
                                           {"formula", "Σ"},
                                           {"source", "Заказы"},
                                           {"levels", QJsonArray{"NETWORK", 2, "GALAXY"}},
                                           {"filters", QJsonObject{{"channel", true}, {"zone", "true"}}},
                                           {"red", "ниже 85 %"},
                                           {"drillDown", "Заказы › Оплаты"}});
        QCOMPARE(full.code, u"NEW_KPI_NOBODY_KNOWS"_s);
        // Group, period and levels are kept as texts and not checked against a known set, so LAB,
        // FORTNIGHT and GALAXY survive. Turning these fields into enums would lose codes the
        // server adds later.
        QCOMPARE(full.group, u"LAB"_s);
        QCOMPARE(full.period, u"FORTNIGHT"_s);
        QCOMPARE(full.description, std::optional(u"Сумма"_s));
        // Only the number falls out of "NETWORK", 2, "GALAXY"; the unknown level stays, because
        // the test for keeping an entry is its JSON type and not its meaning.
        QCOMPARE(full.levels, (QStringList{u"NETWORK"_s, u"GALAXY"_s}));
        QVERIFY(full.byChannel);
        // The zone filter came as the text "true", which is not converted. Only a JSON true
        // switches a filter on, as with the flags of the other records here.
        QVERIFY(!full.byZone);
        QCOMPARE(full.red, std::optional(u"ниже 85 %"_s));
        QCOMPARE(full.drillDown, u"Заказы › Оплаты"_s);

        const KpiEntry odd = KpiEntry::fromJson(
            QJsonObject{{"name", 5}, {"description", QJsonValue::Null}, {"filters", "channel"}, {"red", 85}});
        // The name came as 5 and reads as empty, not as "5". The order numbers and device names of
        // the live card do accept numbers, so the text readers are not interchangeable between
        // records.
        QVERIFY(odd.code.isEmpty() && odd.name.isEmpty());
        // A null description and a numeric red both give nullopt, so a caller can leave the line
        // out. The text "channel" in place of the filters object does not switch on the filter of
        // that name.
        QVERIFY(!odd.description && !odd.red && !odd.byChannel && odd.levels.isEmpty());
    }

    void onlinePauses() {
        const OnlinePauseState full = OnlinePauseState::fromJson(QJsonObject{
            {"restaurantId", "r1"},
            {"restaurantName", "Достык"},
            {"pause", QJsonObject{{"untilText", "12:30"},
                                  {"until", "2024-03-15T12:30:00+05:00"},
                                  {"untilEndOfDay", false},
                                  {"startedByName", "Айгерим"}}},
            {"extra", QJsonObject{{"extraMinutes", "21"}, {"untilText", "13:00"}}},
            {"channels", QJsonArray{QJsonObject{{"integrationId", "a"},
                                                {"name", "Wolt"},
                                                {"supported", true},
                                                {"status", "TELEPORTED"}},
                                    QJsonObject{{"integrationId", "b"}, {"supported", "yes"}}}},
            {"pauseOptions", QJsonArray{QJsonObject{{"option", "END_OF_DAY"},
                                                    {"untilText", "23:00"},
                                                    {"until", "2024-03-15T23:00:00+05:00"}},
                                        QJsonObject{{"option", "15"}, {"until", "soon"}, {"minutes", 15}}}},
            {"extraOptions", QJsonArray{QJsonObject{{"option", "10"}, {"minutes", 1e30}},
                                        QJsonObject{{"option", "x"}, {"minutes", -7.9}}}}});
        QCOMPARE(full.restaurantName, u"Достык"_s);
        QVERIFY(full.pause);
        QCOMPARE(full.pause->startedByName, u"Айгерим"_s);
        // 12:30 at +05:00 is 07:30 UTC. QDateTime compares moments and not clock faces, so this
        // holds whichever time zone the reader keeps in the value and whichever zone the machine
        // runs in.
        QCOMPARE(full.pause->until, std::optional(QDateTime(QDate(2024, 3, 15), QTime(7, 30), Qt::UTC)));
        QVERIFY(!full.pause->untilEndOfDay);
        QVERIFY(full.extra);
        // Minutes as digits of a text, or a number clamped to int and cut toward zero.
        QCOMPARE(full.extra->extraMinutes, 21);
        // The second channel has no name or status and a text for its supported flag, yet it still
        // counts as a channel. Missing members blank the fields, they don't remove the entry.
        QCOMPARE(full.channels.size(), 2);
        QCOMPARE(full.channels[0].status, u"TELEPORTED"_s);
        QVERIFY(full.channels[0].supported);
        QVERIFY(!full.channels[1].supported);
        QCOMPARE(full.pauseOptions.size(), 2);
        QVERIFY(full.pauseOptions[0].until);
        // "soon" cannot be parsed as a moment, so only this field is none. The option itself stays
        // in the list, and its minutes still read as 15.
        QVERIFY(!full.pauseOptions[1].until);
        QCOMPARE(full.pauseOptions[1].minutes, 15);
        // 1e30 is far outside int, and converting such a double to int is undefined behaviour in
        // C++. The clamp therefore has to come before the conversion, not after it.
        QCOMPARE(full.extraOptions[0].minutes, std::numeric_limits<int>::max());
        // -7.9 becomes -7, not -8, and is not raised to zero. These minutes have no lower bound at
        // 0, unlike the problem counts further down, where -2 becomes 0.
        QCOMPARE(full.extraOptions[1].minutes, -7);

        // Nothing running: a pause or extra that is no object is none.
        const OnlinePauseState idle = OnlinePauseState::fromJson(
            QJsonObject{{"pause", QJsonValue::Null}, {"extra", 5}, {"channels", "Wolt"}});
        // Here a null pause means no pause. The dashboard's "customers" differs: there a null
        // still creates the block, so the two checks for presence must not be merged.
        QVERIFY(!idle.pause && !idle.extra && idle.channels.isEmpty() && idle.pauseOptions.isEmpty());
        // Digits followed by words are not a count: "12 минут" gives 0 and not the leading 12,
        // whereas extraMinutes above took the pure digits "21" as 21.
        QCOMPARE(controlCount(QJsonValue(u"12 минут"_s)), 0);
    }

    void liveBranch() {
        const LiveBranch full = LiveBranch::fromJson(QJsonObject{
            {"name", "Достык"},
            {"state", "ON_THE_MOON"},
            {"businessDate", "2024-03-15"},
            {"ordersToday", 42},
            {"revenueToday", "125000.50"},
            {"cashRegister", 3000.5},
            {"ordersInProgress", "7"},
            {"ordersInKitchen", 3.9},
            {"kitchenTasks", "12"},
            {"lateOrders", 1e30},
            {"oldestOrder", QJsonObject{{"number", 1041}, {"ageMinutes", 35}, {"late", true}}},
            {"couriers", QJsonObject{{"available", 2}, {"busy", "1"}, {"unavailable", "x"}}},
            {"devices", QJsonArray{QJsonObject{{"online", true}, {"kind", "BRANCH_EDGE"}, {"name", "Касса"}},
                                   QJsonObject{{"online", "true"}, {"name", 2}}, "printer"}},
            {"late", QJsonArray{QJsonObject{{"number", "A-7"}, {"lateMinutes", 12}}}},
            {"onShift", QJsonArray{QJsonObject{{"name", "Ерлан"}, {"position", "Курьер"}}}},
            {"problems", QJsonArray{QJsonObject{{"id", "p1"},
                                                {"severity", "P7"},
                                                {"title", "Недостача"},
                                                {"typeName", "Касса"},
                                                {"restaurantName", "Достык"}}}}});
        QCOMPARE(full.name, u"Достык"_s);
        QCOMPARE(full.state, u"ON_THE_MOON"_s);
        // This count is held as text, so the number 42 becomes "42", and ordersInProgress likewise
        // keeps "7". The kitchen and late counts below are held as int and follow the cut and
        // clamp rules instead.
        QCOMPARE(full.ordersToday, u"42"_s);
        // Money stays text from the answer to the field. Passing "125000.50" through a double
        // would lose the closing zero and could round larger amounts.
        QCOMPARE(full.revenueToday, std::optional(u"125000.50"_s));
        QCOMPARE(full.cashRegister, std::optional(u"3000.5"_s));
        QCOMPARE(full.ordersInProgress, u"7"_s);
        // 3.9 is cut to 3 and not rounded to 4, while the next count arrives as the text "12" and
        // reads as 12: the int counts accept both shapes.
        QCOMPARE(full.ordersInKitchen, 3);
        QCOMPARE(full.kitchenTasks, 12);
        QCOMPARE(full.lateOrders, std::numeric_limits<int>::max());
        QVERIFY(full.oldestOrder);
        // Order numbers are texts because both shapes occur: 1041 as a JSON number here and "A-7"
        // in the late list, which no integer field could hold.
        QCOMPARE(full.oldestOrder->number, u"1041"_s);
        QVERIFY(full.oldestOrder->late);
        QVERIFY(full.couriers);
        QCOMPARE(full.couriers->busy, 1);
        // "x" is no count, so it gives 0, but the couriers object as a whole stays present and its
        // busy count is still read from "1".
        QCOMPARE(full.couriers->unavailable, 0);
        QCOMPARE(full.devices.size(), 3);
        QVERIFY(full.devices[0].online);
        // Only a true "online" is online; a device that is no object is an offline one without a name.
        QVERIFY(!full.devices[1].online);
        QCOMPARE(full.devices[1].name, u"2"_s);
        // isNull asks for more than isEmpty: a name set to "" would pass isEmpty but fail here.
        // The reader has to leave the name unset for an entry that is no object.
        QVERIFY(!full.devices[2].online && full.devices[2].name.isNull());
        QCOMPARE(full.late.first().number, u"A-7"_s);
        QCOMPARE(full.onShift.first().position, u"Курьер"_s);
        QCOMPARE(full.problems.first().severity, u"P7"_s);
        QCOMPARE(full.problems.first().restaurantName, std::optional(u"Достык"_s));

        // Money not given (no right, no till) is none; a missing count is 0.
        const LiveBranch bare = LiveBranch::fromJson(
            QJsonObject{{"revenueToday", QJsonValue::Null}, {"oldestOrder", "1041"}, {"couriers", 3}});
        // Null revenue and an absent till both end as nullopt. The text "1041" and the number 3
        // don't stand in for an order or a couriers object either; only a JSON object fills those
        // optionals.
        QVERIFY(!bare.revenueToday && !bare.cashRegister && !bare.oldestOrder && !bare.couriers);
        QCOMPARE(bare.lateOrders, 0);
        QVERIFY(bare.devices.isEmpty() && bare.problems.isEmpty());
    }

    void problemList() {
        const ProblemList list = ProblemList::fromJson(QJsonObject{
            {"items",
             QJsonArray{QJsonObject{{"id", "p1"},
                                    {"severity", "P1"},
                                    {"status", "SOMETHING_NEW"},
                                    {"typeName", "Расхождение кассы"},
                                    {"title", "Касса"},
                                    {"summary", "Недостача 1 200 ₸"},
                                    {"restaurantName", "Абая"},
                                    {"ownerName", "Алия"},
                                    {"detectedAt", "2024-03-15T08:05:00.250+05:00"},
                                    {"dueAt", "2024-03-15T18:30:00Z"},
                                    {"overdue", true}},
                        QJsonObject{{"id", 7},
                                    {"severity", 1},
                                    {"title", "Только заголовок"},
                                    {"summary", 5},
                                    {"restaurantName", QJsonValue()},
                                    {"detectedAt", "вчера"},
                                    {"dueAt", 1710000000},
                                    {"overdue", "true"}},
                        "junk"}},
            {"counts", QJsonObject{{"P1", 3}, {"P2", 2.9}, {"P3", "4"}, {"overdue", -2}, {"P4", 9}}}});
        // "junk" is kept as a blank third problem, so the length of the list equals the number of
        // entries sent.
        QCOMPARE(list.items.size(), 3);
        const ProblemSummary& full = list.items[0];
        QCOMPARE(full.id, u"p1"_s);
        QCOMPARE(full.status, u"SOMETHING_NEW"_s);
        QCOMPARE(full.summary, std::optional(u"Недостача 1 200 ₸"_s));
        QCOMPARE(full.restaurantName, u"Абая"_s);
        QCOMPARE(full.ownerName, u"Алия"_s);
        // 08:05:00.250 at +05:00 is 03:05:00.250 UTC. The milliseconds must survive the parsing,
        // or this comparison fails by a quarter of a second.
        QCOMPARE(full.detectedAt->toUTC(), QDateTime(QDate(2024, 3, 15), QTime(3, 5, 0, 250), Qt::UTC));
        QCOMPARE(full.dueAt->toUTC(), QDateTime(QDate(2024, 3, 15), QTime(18, 30), Qt::UTC));
        QVERIFY(full.overdue);
        // Members of another type read as none; only a true overdue counts.
        const ProblemSummary& odd = list.items[1];
        // The id came as 7 and reads as empty instead of "7". An id made from a guess at its type
        // could later be used to address the wrong problem.
        QVERIFY(odd.id.isEmpty() && odd.severity.isEmpty() && odd.restaurantName.isEmpty());
        QCOMPARE(odd.title, u"Только заголовок"_s);
        QCOMPARE(odd.summary, std::nullopt);
        QCOMPARE(odd.detectedAt, std::nullopt);
        // A bare number is not taken as seconds since 1970: only a text can become a moment, so
        // 1710000000 gives none, just as the unparsable "вчера" does above.
        QCOMPARE(odd.dueAt, std::nullopt);
        QVERIFY(!odd.overdue);
        QVERIFY(list.items[2].id.isEmpty() && !list.items[2].dueAt);
        // Counts: numbers cut toward zero and clamped at 0; a text and an unknown code count for nothing.
        QCOMPARE(list.counts.p1, 3);
        QCOMPARE(list.counts.p2, 2);
        // The text "4" gives 0 here, although the live card's counts read digits from a text.
        // Problem counts take JSON numbers only, so one shared count reader would break one of the
        // two records.
        QCOMPARE(list.counts.p3, 0);
        QCOMPARE(list.counts.overdue, 0);
        QCOMPARE(list.counts.of(u"P1"_s), 3);
        // The object did hold 9 under P4, but the record has no place for that code, so looking it
        // up gives 0 and not the number sent.
        QCOMPARE(list.counts.of(u"P4"_s), 0);

        const ProblemList huge = ProblemList::fromJson(QJsonObject{{"counts", QJsonObject{{"P1", 1e12}}}});
        // The ceiling is 1,000,000,000, which fits in an int. It is lower than the int maximum to
        // which lateOrders is clamped, so the two limits must be kept apart.
        QCOMPARE(huge.counts.p1, 1000000000);
        const ProblemList none = ProblemList::fromJson(QJsonObject{{"items", "p1"}, {"counts", 3}});
        QVERIFY(none.items.isEmpty());
        // A sum is enough to prove four zeros because a count is never below 0, as the clamped -2
        // above shows, and so none can cancel another.
        QCOMPARE(none.counts.p1 + none.counts.p2 + none.counts.p3 + none.counts.overdue, 0);
    }

    void problemSweep_data() {
        QTest::addColumn<QJsonObject>("answer");
        QTest::addColumn<QList<int>>("counts"); // created, updated, autoResolved
        QTest::addColumn<std::optional<int>>("failed");
        QTest::newRow("full") << QJsonObject{{"created", 2}, {"updated", 5}, {"autoResolved", 1}, {"failed", 3}}
                              << QList<int>{2, 5, 1} << std::optional(3);
        // A failed count of 0 reads as nullopt, the same as an absent one, so an optional with a
        // value means at least one failure. The absent updated and autoResolved become plain
        // zeros.
        QTest::newRow("none failed") << QJsonObject{{"created", 1}, {"failed", 0}} << QList<int>{1, 0, 0}
                                     << std::optional<int>();
        QTest::newRow("wrong types") << QJsonObject{{"created", "2"}, {"updated", true}, {"failed", "1"}}
                                     << QList<int>{0, 0, 0} << std::optional<int>();
        // -4 is raised to 0, while 1e15 and 2e10 are both lowered to 1,000,000,000. The large
        // values lie outside int, so they need the clamp before the conversion.
        QTest::newRow("out of range") << QJsonObject{{"created", -4}, {"updated", 1e15}, {"failed", 2e10}}
                                      << QList<int>{0, 1000000000, 0} << std::optional(1000000000);
        QTest::newRow("empty") << QJsonObject{} << QList<int>{0, 0, 0} << std::optional<int>();
    }
    void problemSweep() {
        QFETCH(QJsonObject, answer);
        QFETCH(QList<int>, counts);
        QFETCH(std::optional<int>, failed);
        const ProblemSweep sweep = ProblemSweep::fromJson(answer);
        // The three counts are compared as one list, in the order of the table's column: created,
        // updated, autoResolved. Changing the order on one side only would mix them up.
        QCOMPARE((QList<int>{sweep.created, sweep.updated, sweep.autoResolved}), counts);
        QCOMPARE(sweep.failed, failed);
    }

    // Each threshold as its field shows it: a text as it came, a number by its shortest digits;
    // null, a truth value, a list or an object reads as none.
    void controlSettings_data() {
        QTest::addColumn<QJsonValue>("member");
        QTest::addColumn<std::optional<QString>>("threshold");
        QTest::newRow("whole number") << QJsonValue(720) << std::optional(u"720"_s);
        QTest::newRow("decimal number") << QJsonValue(1.5) << std::optional(u"1.5"_s);
        // "2.50" keeps its closing zero because a text is not parsed, whereas the number 1.5 above
        // has to be printed first.
        QTest::newRow("decimal text") << QJsonValue(u"2.50"_s) << std::optional(u"2.50"_s);
        QTest::newRow("null") << QJsonValue(QJsonValue::Null) << std::optional<QString>();
        QTest::newRow("truth value") << QJsonValue(true) << std::optional<QString>();
        QTest::newRow("list") << QJsonValue(QJsonArray{5}) << std::optional<QString>();
        QTest::newRow("object") << QJsonValue(QJsonObject{{"value", 5}}) << std::optional<QString>();
    }
    void controlSettings() {
        QFETCH(QJsonValue, member);
        QFETCH(std::optional<QString>, threshold);
        // The second threshold stays 15 in each row, which shows that an odd value in the first
        // one does not spoil its neighbour.
        const ControlSettings settings =
            ControlSettings::fromJson(QJsonObject{{"lateOrdersP1", member}, {"noCourierMinutes", 15}});
        QCOMPARE(settings.threshold(u"lateOrdersP1"_s), threshold);
        QCOMPARE(settings.threshold(u"noCourierMinutes"_s), std::optional(u"15"_s));
        QCOMPARE(settings.threshold(u"deviceOfflineMinutes"_s), std::nullopt);
    }
};

TABRO_TEST(ControlRecordsTest)
#include "control_records_test.moc"
