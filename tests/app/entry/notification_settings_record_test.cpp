// The user's notification settings read from the server's answer: which kinds and channels are
// on, the chosen branches and the quiet hours, and how members of another type read.
#include "state/common/notification_settings_records.h"
#include "test_main.h"

#include <QJsonArray>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {
using Obj = QJsonObject;
using Arr = QJsonArray;
} // namespace

// Checks both directions of the notification settings: the server's answer read into a record, and
// the user's choice written out as the body to save. The two directions use different types, and
// only the second is table driven, which is why NotificationSubscription is declared here as a
// type a test column can hold. The rule running through the tests is that an unset value differs
// from an empty one: unset branches mean every branch, an empty list means none.
Q_DECLARE_METATYPE(NotificationSubscription)

class NotificationSettingsRecordTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void readsTheSettings() {
        const NotificationSettings s = NotificationSettings::fromJson(
            Obj{{"kinds",
                 Arr{Obj{{"kind", "LATE_ORDER"},
                         {"name", "Опоздание"},
                         {"important", true},
                         {"channels", Arr{"BUSINESS"}}},
                     Obj{{"kind", "REVIEW"}, {"name", "Отзыв"}, {"important", "yes"}, {"channels", Arr{}}}}},
                {"channels", Arr{Obj{{"channel", "BUSINESS"}, {"available", true}, {"selected", true}},
                                 Obj{{"channel", "STAFF"},
                                     {"available", false},
                                     {"note", "Нет приложения"},
                                     {"selected", 1}}}},
                {"restaurants", Arr{Obj{{"id", "r1"}, {"name", "Абая 52"}}}},
                {"restaurantIds", Arr{"r1"}},
                {"quietFrom", "23:00"},
                {"quietTo", QJsonValue::Null}});
        QCOMPARE(s.kinds.size(), 2);
        // A kind has no member of its own saying that it is on; it follows from the channels.
        // LATE_ORDER lists BUSINESS and is on, REVIEW lists nothing and is off.
        QVERIFY(s.kinds.at(0).important && s.kinds.at(0).on);
        // Only a JSON true counts; an empty channel list means the kind is off.
        QVERIFY(!s.kinds.at(1).important && !s.kinds.at(1).on);
        // The second channel sends the number 1 as its selected member, which does not count as
        // true.
        QVERIFY(s.channels.at(0).selected && !s.channels.at(1).selected);
        QCOMPARE(s.channels.at(1).note, u"Нет приложения"_s);
        QCOMPARE(s.restaurants.first().name, u"Абая 52"_s);
        QCOMPARE(s.restaurantIds, std::optional(QStringList{u"r1"_s}));
        QCOMPARE(s.quietFrom, std::optional(u"23:00"_s));
        // A null end of the quiet hours reads as unset, not as an empty string.
        QVERIFY(!s.quietTo);
    }

    void oddMembers() {
        const NotificationSettings s = NotificationSettings::fromJson(
            Obj{{"kinds", Arr{"LATE"}}, {"restaurantIds", QJsonValue::Null}, {"quietFrom", 2300}});
        // An entry that is no object stays as an empty one, as the page lists every entry.
        QCOMPARE(s.kinds.size(), 1);
        QVERIFY(s.kinds.first().kind.isEmpty());
        // Null branches and the number 2300 in place of a time both leave the member unset; the
        // number is not turned into text.
        QVERIFY(!s.restaurantIds && !s.quietFrom);
        // Lists absent from the answer read as empty, so a caller can go through them without a
        // check.
        QVERIFY(s.channels.isEmpty() && s.restaurants.isEmpty());
    }

    // Every key goes out: null stands for every branch and for quiet hours off.
    void theSavedBody_data() {
        QTest::addColumn<NotificationSubscription>("subscription");
        QTest::addColumn<Obj>("body");
        // The branches go out in the order chosen, r2 before r1, without sorting.
        QTest::newRow("chosen branches and quiet hours")
            << NotificationSubscription{.kinds = {u"LATE"_s, u"REVIEW"_s},
                                        .channels = {u"BUSINESS"_s},
                                        .restaurantIds = QStringList{u"r2"_s, u"r1"_s},
                                        .quietFrom = u"23:00"_s,
                                        .quietTo = u"08:00"_s}
            << Obj{{"kinds", Arr{"LATE", "REVIEW"}},
                   {"channels", Arr{"BUSINESS"}},
                   {"restaurantIds", Arr{"r2", "r1"}},
                   {"quietFrom", "23:00"},
                   {"quietTo", "08:00"}};
        // A subscription made with defaults has unset branches and times, and each of these is
        // written as an explicit null rather than left out.
        QTest::newRow("nothing chosen, every branch, no quiet hours")
            << NotificationSubscription{}
            << Obj{{"kinds", Arr{}},
                   {"channels", Arr{}},
                   {"restaurantIds", QJsonValue::Null},
                   {"quietFrom", QJsonValue::Null},
                   {"quietTo", QJsonValue::Null}};
        // Here the branch list is set but empty, so it goes out as []. Were it treated like an
        // unset one, a user who chose no branch would be subscribed to all of them.
        QTest::newRow("no branch at all is an empty list, not every branch")
            << NotificationSubscription{.restaurantIds = QStringList{}}
            << Obj{{"kinds", Arr{}},
                   {"channels", Arr{}},
                   {"restaurantIds", Arr{}},
                   {"quietFrom", QJsonValue::Null},
                   {"quietTo", QJsonValue::Null}};
    }
    void theSavedBody() {
        QFETCH(NotificationSubscription, subscription);
        QFETCH(Obj, body);
        // JSON objects compare equal whatever order their keys were added in, but arrays must
        // match in order, so the order of kinds, channels and branches is checked too.
        QCOMPARE(subscription.toJson(), body);
    }
};

TABRO_TEST(NotificationSettingsRecordTest)
#include "notification_settings_record_test.moc"
