// The equipment's records read from the server's objects (in full, members missing, of another
// type, codes of a newer server) and the printer body they send.
#include "state/settings/device_records.h"
#include "test_main.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {
using Obj = QJsonObject;
} // namespace

// QTest::addColumn accepts a type of our own only once it is declared to Qt's meta-type system, so
// the four records used as table columns are declared here. PairingCode, BranchSetupCode and
// PrinterJob are compared inside plain test functions and need no declaration.
Q_DECLARE_METATYPE(Device)
Q_DECLARE_METATYPE(FoundPrinter)
Q_DECLARE_METATYPE(Printer)
Q_DECLARE_METATYPE(PrinterFields)

class DeviceRecordsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each row pairs the server's object with the whole record it must become. A member the
    // expected Device does not name keeps its default, so a row also fails when fromJson fills
    // something the row does not mention. A new member of Device belongs in the "full" row, or its
    // reading goes untested.
    void devices_data() {
        QTest::addColumn<Obj>("json");
        QTest::addColumn<Device>("read");
        QTest::newRow("full") << Obj{{"id", "d1"},
                                     {"name", "Пицца"},
                                     {"kind", "KDS_STATION"},
                                     {"stationId", "s1"},
                                     {"active", false},
                                     {"paired", true},
                                     {"screenTheme", "LIGHT"},
                                     {"packageVersion", "2.4.1"},
                                     {"route", "EDGE"}}
                              << Device{.id = u"d1"_s,
                                        .name = u"Пицца"_s,
                                        .kind = u"KDS_STATION"_s,
                                        .stationId = u"s1"_s,
                                        .active = false,
                                        .paired = true,
                                        .screenTheme = u"LIGHT"_s,
                                        .packageVersion = u"2.4.1"_s,
                                        .route = u"EDGE"_s};
        // Absent "active" is on, absent "paired" is waiting for its code.
        QTest::newRow("nothing") << Obj{} << Device{};
        // A value of the wrong type counts as absent and is not converted. The number 0 does not
        // switch a device off, so "active" stays on, and 1 does not make it paired. The id true is
        // dropped as well: it is neither text nor a number.
        QTest::newRow("members of another type")
            << Obj{{"id", true},    {"name", 3},   {"kind", 4},        {"stationId", false},
                   {"active", 0},   {"paired", 1}, {"screenTheme", 5}, {"packageVersion", 2.4},
                   {"route", Obj{}}}
            << Device{};
        // The id is the one member here that takes a number: 42 becomes "42", while the name 3 and
        // the kind 4 of the row above are dropped. Empty texts end as if the member had not been
        // sent, so they equal the defaults.
        QTest::newRow("empty texts are none, a number id by its digits")
            << Obj{{"id", 42}, {"stationId", ""}, {"screenTheme", ""}, {"packageVersion", ""}}
            << Device{.id = u"42"_s};
        QTest::newRow("codes of a newer server stay")
            << Obj{{"kind", "SELF_ORDER"}, {"screenTheme", "SEPIA"}, {"route", "MESH"}}
            << Device{.kind = u"SELF_ORDER"_s, .screenTheme = u"SEPIA"_s, .route = u"MESH"_s};
    }
    void devices() {
        QFETCH(Obj, json);
        QFETCH(Device, read);
        QVERIFY(Device::fromJson(json) == read);
    }

    void found_data() {
        QTest::addColumn<Obj>("json");
        QTest::addColumn<FoundPrinter>("read");
        QTest::newRow("full") << Obj{{"label", "XP-80"},
                                     {"connection", "USB"},
                                     {"address", "usb://xp80"},
                                     {"agentName", "Касса-1"},
                                     {"agentDeviceId", "a1"}}
                              << FoundPrinter{.label = u"XP-80"_s,
                                              .connection = u"USB"_s,
                                              .address = u"usb://xp80"_s,
                                              .agentName = u"Касса-1"_s,
                                              .agentDeviceId = u"a1"_s};
        QTest::newRow("nothing") << Obj{} << FoundPrinter{};
        QTest::newRow("members of another type, an empty agent") << Obj{{"label", 1},
                                                                        {"connection", 2},
                                                                        {"address", false},
                                                                        {"agentName", 3},
                                                                        {"agentDeviceId", ""}}
                                                                 << FoundPrinter{};
        QTest::newRow("a connection of a newer server")
            << Obj{{"connection", "BLUETOOTH"}} << FoundPrinter{.connection = u"BLUETOOTH"_s};
    }
    void found() {
        QFETCH(Obj, json);
        QFETCH(FoundPrinter, read);
        QVERIFY(FoundPrinter::fromJson(json) == read);
    }

    // The members the equipment page reads beside the kitchen blocks' ones.
    void printers_data() {
        QTest::addColumn<Obj>("json");
        QTest::addColumn<Printer>("read");
        // C++ wants designated initializers in the order the members are declared, which is why
        // stationId stands before version here while the JSON lists it last. Moving a member of
        // Printer means moving it here too.
        QTest::newRow("full") << Obj{{"id", "p1"},
                                     {"version", 7},
                                     {"connection", "NETWORK"},
                                     {"address", "10.0.0.5:9100"},
                                     {"printLanguage", "KK"},
                                     {"receiptOnSend", true},
                                     {"agentDeviceId", "a1"},
                                     {"stationId", "s1"}}
                              << Printer{.id = u"p1"_s,
                                         .stationId = u"s1"_s,
                                         .version = 7,
                                         .connection = u"NETWORK"_s,
                                         .address = u"10.0.0.5:9100"_s,
                                         .printLanguage = u"KK"_s,
                                         .receiptOnSend = true,
                                         .agentDeviceId = u"a1"_s};
        QTest::newRow("nothing") << Obj{} << Printer{};
        // The text "7" is not parsed into version 7, and the text "true" does not turn
        // receiptOnSend on; both members keep their defaults.
        QTest::newRow("members of another type")
            << Obj{{"version", "7"},        {"connection", 1},         {"address", 2},
                   {"printLanguage", true}, {"receiptOnSend", "true"}, {"agentDeviceId", false}}
            << Printer{};
        // 2.5 is neither cut to 2 nor rounded to 3: the version stays at its default. The printer
        // dialog sends the version back in If-Match, so a guessed number would name a state the
        // server never gave.
        QTest::newRow("a fractional version is none") << Obj{{"version", 2.5}} << Printer{};
        // 1e300 fits no integer type, and converting such a double is undefined in C++, so the
        // value must end as the default and not as whatever a cast gives.
        QTest::newRow("a version beyond what a double holds exactly") << Obj{{"version", 1e300}} << Printer{};
        QTest::newRow("empty ids are any agent, the whole order")
            << Obj{{"agentDeviceId", ""}, {"stationId", ""}} << Printer{};
        QTest::newRow("codes of a newer server stay")
            << Obj{{"connection", "BLUETOOTH"}, {"printLanguage", "EN"}}
            << Printer{.connection = u"BLUETOOTH"_s, .printLanguage = u"EN"_s};
    }
    void printers() {
        QFETCH(Obj, json);
        QFETCH(Printer, read);
        QVERIFY(Printer::fromJson(json) == read);
    }

    void codes() {
        // The device's name is lifted out of the nested "device" object into a flat deviceName.
        // The round brackets around PairingCode{...} are needed: the preprocessor does not see
        // braces as a group and would split the macro's argument at the comma.
        QVERIFY(PairingCode::fromJson(Obj{{"pairingCode", "Q4WZ8T2M"}, {"device", Obj{{"name", "Пицца"}}}}) ==
                (PairingCode{.pairingCode = u"Q4WZ8T2M"_s, .deviceName = u"Пицца"_s}));
        // The code is taken as text alone: 12345678 is dropped, unlike a numeric device id. A
        // "device" that is a text and no object gives no name.
        QVERIFY(PairingCode::fromJson(Obj{{"pairingCode", 12345678}, {"device", "Пицца"}}) == PairingCode{});

        const BranchSetupCode full = BranchSetupCode::fromJson(
            Obj{{"code", "H7KD4PQ2"},
                {"installer", Obj{{"url", "  https://x.example/setup.exe "}, {"version", "3.1"}}},
                {"replacesComputer", "Касса-1"}});
        QVERIFY(full == (BranchSetupCode{.code = u"H7KD4PQ2"_s,
                                         .installerUrl = u"https://x.example/setup.exe"_s,
                                         .installerVersion = u"3.1"_s,
                                         .replacesComputer = u"Касса-1"_s}));
        // A number version is shown by its digits; a blank address is no installer.
        const BranchSetupCode odd =
            BranchSetupCode::fromJson(Obj{{"installer", Obj{{"url", "  "}, {"version", 3.25}}}});
        // A url of two spaces is empty once trimmed and then counts as unset, so a caller can test
        // installerUrl alone to know whether there is something to open.
        QVERIFY(!odd.installerUrl);
        // 3.25 has an exact binary form, so its digits come out as written. Device::fromJson
        // differs here: it drops a numeric packageVersion such as 2.4.
        QCOMPARE(odd.installerVersion, u"3.25"_s);
        QVERIFY(BranchSetupCode::fromJson(Obj{
                    {"code", 7}, {"installer", "https://x"}, {"replacesComputer", 1}}) == BranchSetupCode{});
    }

    // Besides the status as it came, each row says whether the job still counts as waiting. That
    // holds for PENDING and CLAIMED; SUCCEEDED, an unknown code such as EXPIRED and an empty
    // status are not pending, so a new waiting code has to be added to pending() by name.
    void printJobs_data() {
        QTest::addColumn<Obj>("json");
        QTest::addColumn<QString>("status");
        QTest::addColumn<bool>("pending");
        QTest::newRow("queued") << Obj{{"id", "j1"}, {"status", "PENDING"}} << u"PENDING"_s << true;
        QTest::newRow("taken") << Obj{{"status", "CLAIMED"}} << u"CLAIMED"_s << true;
        QTest::newRow("printed") << Obj{{"status", "SUCCEEDED"}} << u"SUCCEEDED"_s << false;
        QTest::newRow("a newer code is a failure") << Obj{{"status", "EXPIRED"}} << u"EXPIRED"_s << false;
        QTest::newRow("no status") << Obj{} << QString() << false;
        QTest::newRow("a status of another type") << Obj{{"status", 1}} << QString() << false;
    }
    void printJobs() {
        QFETCH(Obj, json);
        QFETCH(QString, status);
        QFETCH(bool, pending);
        const PrinterJob job = PrinterJob::fromJson(json);
        QCOMPARE(job.status, status);
        QCOMPARE(job.pending(), pending);
        QVERIFY(job.lastError.isEmpty());
        QCOMPARE(PrinterJob::fromJson(Obj{{"id", "j1"}, {"lastError", "NO_PAPER: нет бумаги"}}).lastError,
                 u"NO_PAPER: нет бумаги"_s);
    }

    void bodies_data() {
        QTest::addColumn<PrinterFields>("fields");
        QTest::addColumn<Obj>("body");
        const PrinterFields base{.name = u"Кухня"_s,
                                 .purpose = u"KITCHEN"_s,
                                 .connection = u"NETWORK"_s,
                                 .address = u"10.0.0.5:9100"_s,
                                 .printLanguage = u"RU"_s,
                                 .receiptOnSend = false};
        const Obj sent{{"name", "Кухня"},         {"purpose", "KITCHEN"},
                       {"connection", "NETWORK"}, {"address", "10.0.0.5:9100"},
                       {"printLanguage", "RU"},   {"receiptOnSend", false}};
        // Unset members have no key in the body at all, while receiptOnSend is set and goes out
        // even though it is false.
        QTest::newRow("a new printer leaves out what it does not set") << base << sent;
        PrinterFields edit = base;
        // The agent has three states: unset leaves the key out, an empty std::optional<QString>
        // sends null, and a text sends the id. The type has to be spelled out, because assigning
        // std::nullopt would make the member unset and the key would vanish from the body instead
        // of clearing the agent.
        edit.agentDeviceId = std::optional<QString>();
        edit.stationId = u"s1"_s;
        edit.active = false;
        Obj edited = sent;
        edited.insert("agentDeviceId", QJsonValue::Null);
        edited.insert("stationId", "s1");
        edited.insert("active", false);
        QTest::newRow("an edit clears the agent with null") << edit << edited;
        // A found printer: its connection and address as they came, no receipt switch.
        QTest::newRow("a found printer without its address") << PrinterFields{.name = u"Чек гостя"_s,
                                                                              .purpose = u"RECEIPT"_s,
                                                                              .connection = u"USB"_s,
                                                                              .printLanguage = u"RU"_s,
                                                                              .agentDeviceId = u"a1"_s}
                                                             << Obj{{"name", "Чек гостя"},
                                                                    {"purpose", "RECEIPT"},
                                                                    {"connection", "USB"},
                                                                    {"printLanguage", "RU"},
                                                                    {"agentDeviceId", "a1"}};
    }
    void bodies() {
        QFETCH(PrinterFields, fields);
        QFETCH(Obj, body);
        // QJsonObject compares by keys and values, not by order, so a surplus key fails the row
        // just as a missing one does.
        QCOMPARE(fields.toJson(), body);
    }
};

TABRO_TEST(DeviceRecordsTest)
#include "device_records_test.moc"
