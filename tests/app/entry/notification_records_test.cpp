// The user's notifications read from the server's answer: every member of a notification, how
// members missing or of another type read, and the unread count out of range or of another type.
#include "state/common/notification_records.h"
#include "test_main.h"

#include <QJsonArray>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {
using Obj = QJsonObject;
using Arr = QJsonArray;

// Checks how a notification and an inbox are read from JSON, through tables in which each row
// pairs an input with the expected record. The sample here has every member filled with a valid
// value; rows that test one deviation copy it and change only the members in question. The
// expected side of those rows is also built by reading the sample, so they rely on the "full" row,
// which spells out every member by hand. No server or window is involved.
Obj full() {
    return Obj{{"id", "n1"},
               {"kind", "ORDER_CANCELLED"},
               {"important", true},
               {"title", "Заказ отменён"},
               {"body", "Гость передумал"},
               {"createdAt", "2026-03-05T04:07:00Z"},
               {"readAt", "2026-03-05T05:00:00Z"},
               {"entityType", "order"},
               {"entityId", "o7"},
               {"restaurantId", "r2"}};
}
} // namespace

// Lets the record be stored in a test table column and fetched back. The macro has to stand
// outside any namespace and before the first use of the type as a column.
Q_DECLARE_METATYPE(Notification)

class NotificationRecordsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void notifications_data() {
        QTest::addColumn<Obj>("json");
        QTest::addColumn<Notification>("expected");
        QTest::newRow("full") << full()
                              << Notification{.id = u"n1"_s,
                                              .kind = u"ORDER_CANCELLED"_s,
                                              .important = true,
                                              .title = u"Заказ отменён"_s,
                                              .body = u"Гость передумал"_s,
                                              .createdAt = u"2026-03-05T04:07:00Z"_s,
                                              .unread = false,
                                              .entityType = u"order"_s,
                                              .entityId = u"o7"_s,
                                              .restaurantId = u"r2"_s};
        // Without a read time the notification counts as unread, while the other members fall back
        // to their defaults.
        QTest::newRow("missing: unread, no body, no branch") << Obj{} << Notification{.unread = true};
        // An explicit null must read like an absent member: body and branch become unset, and a
        // null read time makes the notification unread.
        Obj nulls = full();
        nulls["body"] = QJsonValue::Null;
        nulls["readAt"] = QJsonValue::Null;
        nulls["restaurantId"] = QJsonValue::Null;
        Notification unreadNulls = Notification::fromJson(full());
        unreadNulls.body.reset();
        unreadNulls.restaurantId.reset();
        unreadNulls.unread = true;
        QTest::newRow("null body, read mark and branch") << nulls << unreadNulls;
        // A wrong type mostly reads as empty, and the string "true" is not taken for a true
        // importance. The read mark differs: false is neither missing nor null, so the
        // notification counts as read.
        QTest::newRow("of other types")
            << Obj{{"id", 7},          {"kind", 3},       {"important", "true"}, {"title", Arr{}},
                   {"body", 5},        {"readAt", false}, {"entityType", Obj{}}, {"entityId", 12},
                   {"restaurantId", 2}}
            << Notification{.unread = false};
        // A server newer than the program may send codes it does not know; they pass through as
        // text and are not dropped or replaced.
        Obj unknown = full();
        unknown["kind"] = "SOMETHING_NEW";
        unknown["entityType"] = "spaceship";
        Notification kept = Notification::fromJson(full());
        kept.kind = u"SOMETHING_NEW"_s;
        kept.entityType = u"spaceship"_s;
        QTest::newRow("unknown codes are kept") << unknown << kept;
    }
    void notifications() {
        QFETCH(Obj, json);
        QFETCH(Notification, expected);
        QCOMPARE(Notification::fromJson(json), expected);
    }

    void inbox_data() {
        QTest::addColumn<Obj>("json");
        QTest::addColumn<QStringList>("ids");
        QTest::addColumn<int>("unread");
        QTest::newRow("items in order, a count")
            << Obj{{"items", Arr{Obj{{"id", "b"}}, Obj{{"id", "a"}}}}, {"unread", 2}}
            << QStringList{u"b"_s, u"a"_s} << 2;
        // The junk entry keeps its place as a record with an empty id, so two entries in give two
        // records out.
        QTest::newRow("an entry that is no object reads as empty")
            << Obj{{"items", Arr{"junk", Obj{{"id", "a"}}}}, {"unread", 0}} << QStringList{QString(), u"a"_s}
            << 0;
        QTest::newRow("missing") << Obj{} << QStringList{} << 0;
        QTest::newRow("of other types") << Obj{{"items", Obj{}}, {"unread", "3"}} << QStringList{} << 0;
        // The fraction is dropped, not rounded: 2.9 gives 2, where rounding would give 3.
        QTest::newRow("a fraction is cut to a whole count") << Obj{{"unread", 2.9}} << QStringList{} << 2;
        // 1e12 fits in 64 bits but not in an int, so it is held at the largest int, 2147483647.
        QTest::newRow("beyond int is cut to it") << Obj{{"unread", 1e12}} << QStringList{} << 2147483647;
        // 1e30 does not fit even in 64 bits, and such a number reads as 0 rather than as the
        // largest int.
        QTest::newRow("beyond 64 bits is no count") << Obj{{"unread", 1e30}} << QStringList{} << 0;
    }
    void inbox() {
        QFETCH(Obj, json);
        QFETCH(QStringList, ids);
        QFETCH(int, unread);
        const NotificationInbox read = NotificationInbox::fromJson(json);
        QStringList got;
        // Comparing the ids as a list checks the number of records and their order together.
        for (const Notification& n : read.items)
            got << n.id;
        QCOMPARE(got, ids);
        QCOMPARE(read.unread, unread);
    }
};

TABRO_TEST(NotificationRecordsTest)
#include "notification_records_test.moc"
