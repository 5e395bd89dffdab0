// The kitchen records read from the server's objects: full objects, members missing or of another
// type (read as none), unknown codes kept as they came.
#include "state/settings/kitchen_records.h"
#include "test_main.h"

#include <QJsonArray>
#include <QTest>

using namespace Qt::StringLiterals;

// Test columns are stored and fetched by metatype, so the record types used as columns are
// declared here, at global scope and ahead of the first addColumn that names them.
Q_DECLARE_METATYPE(KitchenStation)
Q_DECLARE_METATYPE(Printer)
Q_DECLARE_METATYPE(KitchenPhoneEmployee)
Q_DECLARE_METATYPE(KdsVoice)

class KitchenRecordsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test pairs this slot with stations() by the "_data" ending and runs that test once per
    // row. The expected records name just the members the server object sets; a member left out
    // holds the record's own default, so the comparison checks the defaults as well.
    void stations_data() {
        QTest::addColumn<QJsonObject>("json");
        QTest::addColumn<KitchenStation>("station");
        QTest::newRow("full") << QJsonObject{{"id", "s1"},          {"name", "Бар"},
                                             {"active", false},     {"delivery", "PRINT"},
                                             {"receives", "PRINT"}, {"kdsMarks", "ORDERS"},
                                             {"marks", "ORDERS"},   {"fireWithOrder", true}}
                              << KitchenStation{.id = u"s1"_s,
                                                .name = u"Бар"_s,
                                                .active = false,
                                                .delivery = u"PRINT"_s,
                                                .receives = u"PRINT"_s,
                                                .kdsMarks = u"ORDERS"_s,
                                                .marks = u"ORDERS"_s,
                                                .fireWithOrder = true};
        // Absent "delivery" and "kdsMarks" mean the screen and the branch's marks: kept as none.
        QTest::newRow("missing") << QJsonObject{} << KitchenStation{};
        // An id is the one member that takes a number: 7 becomes the text "7". The name 5 is not
        // turned into text, and the strings "no" and "true" are not read as switches, so these
        // members keep their defaults just as if they were absent.
        QTest::newRow("wrong types") << QJsonObject{{"id", 7},
                                                    {"name", 5},
                                                    {"active", "no"},
                                                    {"delivery", 1},
                                                    {"receives", true},
                                                    {"kdsMarks", 0},
                                                    {"marks", QJsonObject()},
                                                    {"fireWithOrder", "true"}}
                                     << KitchenStation{.id = u"7"_s};
        // A null has to read like an absent member, for the mode as well as for the switch: only
        // the id differs from an empty record.
        QTest::newRow("a null own mode follows the branch")
            << QJsonObject{{"id", "s2"}, {"kdsMarks", QJsonValue::Null}, {"active", QJsonValue::Null}}
            << KitchenStation{.id = u"s2"_s};
        // Codes are held as plain strings and not checked against a known list. "TABLET" and
        // "SOUNDS" must come through unchanged, while the absent "receives" and "kdsMarks" stay at
        // their defaults.
        QTest::newRow("unknown codes kept")
            << QJsonObject{{"id", "s3"}, {"delivery", "TABLET"}, {"marks", "SOUNDS"}}
            << KitchenStation{.id = u"s3"_s, .delivery = u"TABLET"_s, .marks = u"SOUNDS"_s};
    }
    // The whole record is compared with its own equality. QVERIFY reports just the failed
    // expression, so a failing row has to be compared member by member to find the one that
    // differs.
    void stations() {
        QFETCH(QJsonObject, json);
        QFETCH(KitchenStation, station);
        QVERIFY(KitchenStation::fromJson(json) == station);
    }

    // These rows follow the pattern of stations_data(), with the station link as the member to
    // watch: absent, null, a boolean, a text and a number are each given once.
    void printers_data() {
        QTest::addColumn<QJsonObject>("json");
        QTest::addColumn<Printer>("printer");
        // The expected record leaves "active" out although the object sends true. The row holds
        // because a printer is active by default, so a change of that default breaks it.
        QTest::newRow("full") << QJsonObject{{"id", "p1"},
                                             {"name", "Кухня"},
                                             {"purpose", "KITCHEN"},
                                             {"active", true},
                                             {"stationId", "s1"}}
                              << Printer{.id = u"p1"_s,
                                         .name = u"Кухня"_s,
                                         .purpose = u"KITCHEN"_s,
                                         .stationId = u"s1"_s};
        // No station: the printer serves every station.
        QTest::newRow("missing") << QJsonObject{} << Printer{};
        // An explicit null and a missing "stationId" must give equal records, as both stand for no
        // station.
        QTest::newRow("null station") << QJsonObject{{"stationId", QJsonValue::Null}} << Printer{};
        // A number 0 is not read as false, so the printer stays at its default, active. A boolean
        // is no id either: ids come from texts or numbers, and true leaves the station at none.
        QTest::newRow("wrong types")
            << QJsonObject{{"name", 1}, {"purpose", 2}, {"active", 0}, {"stationId", true}} << Printer{};
        // Here the values are of usable types: a real false switches the printer off, the station
        // number 12 becomes "12", and a purpose outside the known ones is kept as sent.
        QTest::newRow("off, a number station, an unknown purpose")
            << QJsonObject{{"active", false}, {"stationId", 12}, {"purpose", "LABELS"}}
            << Printer{.purpose = u"LABELS"_s, .active = false, .stationId = u"12"_s};
    }
    void printers() {
        QFETCH(QJsonObject, json);
        QFETCH(Printer, printer);
        QVERIFY(Printer::fromJson(json) == printer);
    }

    // The employee rows add a time to the texts and switches. It is read from ISO text, and the
    // expected value is built in UTC with milliseconds: "09:15:00.250Z" is 9:15:00 and 250 ms.
    void phoneEmployees_data() {
        QTest::addColumn<QJsonObject>("json");
        QTest::addColumn<KitchenPhoneEmployee>("employee");
        QTest::newRow("full") << QJsonObject{{"userId", "u1"},
                                             {"name", "Айгерим"},
                                             {"enabled", true},
                                             {"onShift", true},
                                             {"changedAt", "2026-12-29T09:15:00.250Z"},
                                             {"changedByName", "Марат"}}
                              << KitchenPhoneEmployee{.userId = u"u1"_s,
                                                      .name = u"Айгерим"_s,
                                                      .enabled = true,
                                                      .onShift = true,
                                                      .changedAt = QDateTime(QDate(2026, 12, 29),
                                                                             QTime(9, 15, 0, 250), Qt::UTC),
                                                      .changedByName = u"Марат"_s};
        QTest::newRow("missing") << QJsonObject{} << KitchenPhoneEmployee{};
        // The number 1700000000 is not taken as seconds since the epoch; only text can give a
        // time. The switch 1 and the name 4 are ignored too, while the user id 3 becomes "3", the
        // same rule as for station ids.
        QTest::newRow("wrong types")
            << QJsonObject{{"userId", 3},      {"name", false},           {"enabled", 1},
                           {"onShift", "yes"}, {"changedAt", 1700000000}, {"changedByName", 4}}
            << KitchenPhoneEmployee{.userId = u"3"_s};
        // Text that does not parse as a time leaves the same value as no text at all, so the
        // record equals an empty one.
        QTest::newRow("a time that is no instant")
            << QJsonObject{{"changedAt", "вчера"}} << KitchenPhoneEmployee{};
    }
    void phoneEmployees() {
        QFETCH(QJsonObject, json);
        QFETCH(KitchenPhoneEmployee, employee);
        const KitchenPhoneEmployee read = KitchenPhoneEmployee::fromJson(json);
        // The time is compared by itself first because QCOMPARE prints both values on a failure,
        // which the whole-record check below does not.
        QCOMPARE(read.changedAt, employee.changedAt);
        QVERIFY(read == employee);
    }

    // The voice rows go one level deeper than the others: a list of events, each with its own list
    // of placeholders, where a bad entry must not spoil its neighbours.
    void voice_data() {
        QTest::addColumn<QJsonObject>("json");
        QTest::addColumn<KdsVoice>("voice");
        // The server's "slots" are read into placeholders. The second event carries only a code
        // and is still kept, with its switch, texts and placeholders at their defaults.
        QTest::newRow("full") << QJsonObject{{"enabled", true},
                                             {"maxLength", 80},
                                             {"events",
                                              QJsonArray{QJsonObject{{"event", "NEW_ORDER"},
                                                                     {"enabled", true},
                                                                     {"textRu", "Новый заказ {number}"},
                                                                     {"textKk", "Жаңа тапсырыс {number}"},
                                                                     {"slots", QJsonArray{"number"}}},
                                                         QJsonObject{{"event", "SOMETHING_NEW"}}}}}
                              << KdsVoice{.enabled = true,
                                          .maxLength = 80,
                                          .events = {{.event = u"NEW_ORDER"_s,
                                                      .enabled = true,
                                                      .textRu = u"Новый заказ {number}"_s,
                                                      .textKk = u"Жаңа тапсырыс {number}"_s,
                                                      .placeholders = {u"number"_s}},
                                                     {.event = u"SOMETHING_NEW"_s}}};
        QTest::newRow("missing") << QJsonObject{} << KdsVoice{};
        // The bare string "NEW_ORDER" in the list is dropped, as it is no object. The object after
        // it stays although its code, switch and text are of wrong types, and from its slots 3 is
        // dropped and "table" kept. So two entries give one event with one placeholder. The texts
        // "true" and "80" count as neither a switch nor a length.
        QTest::newRow("wrong types")
            << QJsonObject{{"enabled", "true"},
                           {"maxLength", "80"},
                           {"events",
                            QJsonArray{"NEW_ORDER", QJsonObject{{"event", 1},
                                                                {"enabled", 1},
                                                                {"textRu", 2},
                                                                {"slots", QJsonArray{3, "table"}}}}}}
            << KdsVoice{.events = {{.placeholders = {u"table"_s}}}};
        // An object in place of the list gives no events, even when it looks like a single event.
        QTest::newRow("events no list") << QJsonObject{{"events", QJsonObject{{"event", "X"}}}} << KdsVoice{};
        // The accepted lengths run from 1 to 100000, both ends included. The rows for 0 and 100001
        // sit just outside and give the default length, not the nearest allowed one.
        QTest::newRow("longest 1") << QJsonObject{{"maxLength", 1}} << KdsVoice{.maxLength = 1};
        QTest::newRow("longest 100000")
            << QJsonObject{{"maxLength", 100000}} << KdsVoice{.maxLength = 100000};
        QTest::newRow("longest 0") << QJsonObject{{"maxLength", 0}} << KdsVoice{};
        QTest::newRow("longest 100001") << QJsonObject{{"maxLength", 100001}} << KdsVoice{};
        // A JSON number is a double, and 1e300 is far beyond what an int can hold. It must end at
        // the default like the other lengths out of range, not at whatever a plain conversion
        // would make of it.
        QTest::newRow("longest 1e300") << QJsonObject{{"maxLength", 1e300}} << KdsVoice{};
    }
    void voice() {
        QFETCH(QJsonObject, json);
        QFETCH(KdsVoice, voice);
        const KdsVoice read = KdsVoice::fromJson(json);
        // The length and the number of events are compared before the whole record so that a
        // failing row shows the two values that differ.
        QCOMPARE(read.maxLength, voice.maxLength);
        QCOMPARE(read.events.size(), voice.events.size());
        QVERIFY(read == voice);
    }

    // These checks go the other way, from records to the bodies sent to the server. Bodies are
    // compared whole, so an extra member fails as much as a missing one.
    void voiceBodies() {
        QCOMPARE(kdsVoiceSwitchBody(false), (QJsonObject{{"enabled", false}}));
        // Every event goes with both texts, also an empty one.
        const QList<KdsVoiceEvent> events{
            {.event = u"NEW_ORDER"_s, .enabled = true, .textRu = u"Заказ"_s, .placeholders = {u"number"_s}},
            {.event = u"LATE"_s}};
        // The first event has a placeholder and no Kazakh text. The body must carry "textKk" as an
        // empty string and must not carry the placeholders; the second event goes out with
        // "enabled" false and two empty texts.
        QCOMPARE(
            kdsVoicePhrasesBody(events),
            (QJsonObject{
                {"events",
                 QJsonArray{
                     QJsonObject{
                         {"event", "NEW_ORDER"}, {"enabled", true}, {"textRu", "Заказ"}, {"textKk", ""}},
                     QJsonObject{{"event", "LATE"}, {"enabled", false}, {"textRu", ""}, {"textKk", ""}}}}}));
        // A change with the switch sends the switch alone; without it, the phrases.
        QCOMPARE(kdsVoiceBody({.enabled = true, .events = events}), (QJsonObject{{"enabled", true}}));
        // A switch left unset is not the same as one set to false: unset selects the phrases,
        // while a set value is sent alone and the events given beside it are ignored.
        QCOMPARE(kdsVoiceBody({.events = events}), kdsVoicePhrasesBody(events));
    }
};

// The class is defined in a source file, not a header, so the .moc include has to follow it here.
// Qt Test finds the private slots through the meta-object that it brings.
TABRO_TEST(KitchenRecordsTest)
#include "kitchen_records_test.moc"
