// A branch's availability row read from the server's object: the full row, members missing or of
// another type (read as none), unknown statuses kept, and the channel a lift names.
#include "state/menu/menu_stop_records.h"
#include "test_main.h"

#include <QJsonArray>
#include <QTest>

using namespace Qt::StringLiterals;

// Each check is a pair of slots: Qt Test runs the _data slot first to fill a table, then runs its
// partner once per row, and QFETCH and QTEST find the columns by name. A record is flattened to
// one text joined by "|", so a row compares all its read members at once and a failure prints them
// together.
class MenuStopRecordTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void read_data() {
        QTest::addColumn<QJsonObject>("json");
        // Size, add-on, status, channel, reason, moment in UTC; "-" for none.
        QTest::addColumn<QString>("read");
        // None covers two inputs here: no channel at all and the "*" channel. A named channel such
        // as "GLOVO" comes back as itself.
        QTest::addColumn<QString>("onlyChannel");
        QTest::addColumn<bool>("byHand");
        QTest::newRow("full") << QJsonObject{{"productVariantId", "s1"},
                                             {"modifierId", "m1"},
                                             {"status", "STOP_LIST"},
                                             {"channel", "GLOVO"},
                                             {"reason", "Нет сливок"},
                                             {"updatedAt", "2026-03-05T08:30:00.000Z"}}
                              << "s1|m1|STOP_LIST|GLOVO|Нет сливок|2026-03-05T08:30:00Z"
                              << "GLOVO" << true;
        // An empty object still gives a usable record: five empty texts and no moment, which join
        // to five bars and a dash.
        QTest::newRow("missing") << QJsonObject{} << "|||||-"
                                 << "-" << false;
        QTest::newRow("every channel, unknown status")
            << QJsonObject{{"status", "PAUSED"}, {"channel", "*"}} << "||PAUSED|*||-"
            << "-" << false;
        // A numeric id turns into its decimal text, 12 into "12", while the boolean id of the next
        // row is read as empty.
        QTest::newRow("ids as numbers")
            << QJsonObject{{"productVariantId", 12}, {"modifierId", 7}} << "12|7||||-"
            << "-" << false;
        QTest::newRow("wrong types") << QJsonObject{{"productVariantId", true},
                                                    {"status", QJsonArray{"STOP_LIST"}},
                                                    {"channel", QJsonObject{}},
                                                    {"reason", QJsonValue::Null},
                                                    {"updatedAt", 1700000000}}
                                     << "|||||-"
                                     << "-" << false;
        // A text that does not parse as a date leaves the moment unset, so callers never receive
        // an invalid date-time.
        QTest::newRow("moment not an instant") << QJsonObject{{"updatedAt", "вчера"}} << "|||||-"
                                               << "-" << false;
    }
    void read() {
        QFETCH(QJsonObject, json);
        const MenuStop stop = MenuStop::fromJson(json);
        // Converting to UTC first keeps the result the same in whatever time zone the test runs.
        // Qt::ISODate writes no milliseconds, so "08:30:00.000Z" is expected back as "08:30:00Z".
        const QString moment = stop.updatedAt ? stop.updatedAt->toUTC().toString(Qt::ISODate) : u"-"_s;
        QTEST(QStringList(
                  {stop.productVariantId, stop.modifierId, stop.status, stop.channel, stop.reason, moment})
                  .join(u'|'),
              "read");
        QTEST(stop.onlyChannel().value_or(u"-"_s), "onlyChannel");
        QTEST(stop.byHand(), "byHand");
    }

    // A size in the branch's menu: only "ACTIVE" sells, other states stay as they came.
    void availabilityRead_data() {
        QTest::addColumn<QJsonObject>("json");
        QTest::addColumn<QString>("read");
        QTest::newRow("sells") << QJsonObject{{"id", "s1"}, {"price", "1200.50"}, {"availability", "ACTIVE"}}
                               << "s1|1200.50|ACTIVE||by itself|sells";
        // The price is carried as text: 990 becomes "990", and "1200.50" above keeps its last
        // zero, which a trip through a number would lose.
        QTest::newRow("price a number, id a number")
            << QJsonObject{{"id", 4}, {"price", 990}, {"availability", "ACTIVE"}}
            << "4|990|ACTIVE||by itself|sells";
        QTest::newRow("out of stock, back with an add-on")
            << QJsonObject{{"availability", "OUT_OF_STOCK"},
                           {"stopReason", "Нет молока"},
                           {"stoppedByModifiers", true}}
            << "|-|OUT_OF_STOCK|Нет молока|with an add-on|does not sell";
        QTest::newRow("missing") << QJsonObject{} << "|-|||by itself|does not sell";
        // The text "true" does not count as the boolean true, so the size is still stopped by
        // itself.
        QTest::newRow("wrong types") << QJsonObject{{"availability", true},
                                                    {"stopReason", QJsonObject{}},
                                                    {"stoppedByModifiers", "true"},
                                                    {"price", true}}
                                     << "|-|||by itself|does not sell";
        // If an empty price were kept as a value, the joined text would start with "||" instead of
        // "|-|".
        QTest::newRow("empty price is none") << QJsonObject{{"price", ""}} << "|-|||by itself|does not sell";
    }
    void availabilityRead() {
        QFETCH(QJsonObject, json);
        const SizeAvailability a = SizeAvailability::fromJson(json);
        QTEST(QStringList({a.id, a.price.value_or(u"-"_s), a.availability, a.stopReason,
                           a.stoppedByModifiers ? u"with an add-on"_s : u"by itself"_s,
                           a.sells() ? u"sells"_s : u"does not sell"_s})
                  .join(u'|'),
              "read");
    }
};

// Because the Q_OBJECT class is defined in a .cpp file, its moc output has to be included after
// the class, as the next line does.
TABRO_TEST(MenuStopRecordTest)
#include "menu_stop_record_test.moc"
