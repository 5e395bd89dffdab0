// The shift QR code's settings and the check-in points read into records: whole objects,
// members missing or of another type, a version out of range and a mode the program does not know.
#include "state/staff/shift_qr_records.h"
#include "test_main.h"

#include <QTest>

#include <limits>

using namespace Qt::StringLiterals;

// Both slots compare whole records with ==, so a member left out of an expected value must have
// come back as its default.
class ShiftQrRecordsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void settings() {
        struct Case {
            const char* name;
            QJsonObject json;
            ShiftQrSettings read;
        };
        // An expected value of {} is a default ShiftQrSettings. The text "4" is not turned into
        // the number 4, and 2.5 is dropped rather than cut to 2. The 1e12 row lies far above the
        // int limit of 2147483647, so it comes back as that limit instead of overflowing.
        const std::vector<Case> cases{
            {"in full", QJsonObject{{"mode", "DYNAMIC"}, {"version", 4}}, {.mode = u"DYNAMIC"_s, .version = 4}},
            {"nothing", QJsonObject(), {}},
            {"an unknown mode kept", QJsonObject{{"mode", "ROTATING"}}, {.mode = u"ROTATING"_s}},
            {"other types", QJsonObject{{"mode", 1}, {"version", "4"}}, {}},
            {"a fraction is no version", QJsonObject{{"version", 2.5}}, {}},
            {"past int clamped", QJsonObject{{"version", 1e12}}, {.version = std::numeric_limits<int>::max()}},
        };
        // The row's name is printed on a failure, and the first failing row ends the slot.
        for (const Case& c : cases)
            QVERIFY2(ShiftQrSettings::fromJson(c.json) == c.read, c.name);
    }

    void points() {
        QCOMPARE(CheckinPoint::fromJson(QJsonObject{{"id", "d1"}, {"name", "Вход"}, {"kind", "CHECKIN_POINT"},
                                                    {"active", true}, {"paired", true},
                                                    {"lastSeenAt", "2026-03-01T04:00:00Z"}}),
                 (CheckinPoint{.id = u"d1"_s, .name = u"Вход"_s, .kind = u"CHECKIN_POINT"_s, .active = true,
                               .paired = true, .lastSeenAt = u"2026-03-01T04:00:00Z"_s}));
        // The number 5, the text "true" and the number 0 are each of the wrong type for their
        // member, so none is converted and the point equals an empty one.
        QCOMPARE(CheckinPoint::fromJson(QJsonObject{{"id", 5}, {"paired", "true"}, {"lastSeenAt", 0}}), CheckinPoint());
    }
};

TABRO_TEST(ShiftQrRecordsTest)
#include "shift_qr_records_test.moc"
