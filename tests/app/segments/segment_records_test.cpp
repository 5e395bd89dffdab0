// A segment's count read from the server's answer: the size as it came (a number's whole digits
// or a text), guests without a name or a phone, members of another type read as empty; the
// saved segment; and an audience's result, whole, empty and with members of another type.
#include "state/guests/crm_customer_records.h"
#include "test_main.h"

#include <QJsonArray>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {
// Each guest of the sample as "name|phone".
QStringList guestsOf(const SegmentPreview& preview) {
    // Joining both members gives one text per guest, so a mismatch prints readably. A guest with
    // neither still yields "|", which keeps an empty guest apart from a missing one.
    QStringList out;
    for (const SegmentSampleGuest& guest : preview.sample)
        out << guest.name + u'|' + guest.phone;
    return out;
}
} // namespace

// The slots hand JSON literals straight to the fromJson readers, so they need no window and no
// server.
class SegmentRecordsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The column names matter: preview() fetches "answer" by name, and QTEST finds the expected
    // values under "size" and "sample".
    void preview_data() {
        QTest::addColumn<QJsonObject>("answer");
        QTest::addColumn<QString>("size");
        QTest::addColumn<QStringList>("sample");
        // The number 1204 becomes plain digits with no grouping. The second guest has no name but
        // stays in the sample with the phone alone.
        QTest::newRow("full") << QJsonObject{{"size", 1204},
                                             {"sample", QJsonArray{QJsonObject{{"name", "Айгерим"},
                                                                               {"phone", "+77010000001"}},
                                                                   QJsonObject{{"phone", "+77010000002"}}}}}
                              << u"1204"_s << QStringList{u"Айгерим|+77010000001"_s, u"|+77010000002"_s};
        // A text is kept exactly as sent, blank and words included, so the size can't be treated
        // as a number further on.
        QTest::newRow("size as text")
            << QJsonObject{{"size", "около 1 000"}} << u"около 1 000"_s << QStringList();
        // A fraction shows its whole part, not 0.
        QTest::newRow("size a fraction") << QJsonObject{{"size", 12.7}} << u"12"_s << QStringList();
        // 1e19 is above the largest signed 64-bit value, about 9.22e18, so it has no digits to
        // give and reads as empty rather than as a wrong number.
        QTest::newRow("size beyond 64 bits") << QJsonObject{{"size", 1e19}} << QString() << QStringList();
        QTest::newRow("size missing") << QJsonObject{} << QString() << QStringList();
        // A bad member empties itself, not the list: the guest with a numeric name and the bare
        // "x", which isn't even an object, both stay as empty guests. Hence two "|" entries.
        QTest::newRow("members of another type")
            << QJsonObject{{"size", true},
                           {"sample", QJsonArray{QJsonObject{{"name", 5}, {"phone", QJsonArray{}}}, "x"}}}
            << QString() << QStringList{u"|"_s, u"|"_s};
        // Zero is a real size and reads as "0", distinct from the empty text of a missing one. A
        // sample that isn't a list gives no guests.
        QTest::newRow("sample no list")
            << QJsonObject{{"size", 0}, {"sample", "x"}} << u"0"_s << QStringList();
    }
    void preview() {
        QFETCH(QJsonObject, answer);
        const SegmentPreview read = SegmentPreview::fromJson(answer);
        QTEST(read.size, "size");
        QTEST(guestsOf(read), "sample");
    }

    // The same member may come as a number or as a text, and both end as text: buyers 45 and "3"
    // read alike. A number loses its trailing zeros, 5.0 giving "5", while the texts "3.00" and
    // "450000.50" keep theirs.
    void audienceResult() {
        const AudienceResult full = AudienceResult::fromJson(
            QJsonObject{{"name", "Спящие, март"},
                        {"attributionDays", 7},
                        {"attributionEndsAt", "2026-03-22T00:00:00Z"},
                        {"final", true},
                        {"exclusions", QJsonObject{{"NO_CONSENT", 12}, {"LIMIT", "3"}}},
                        {"groups", QJsonArray{QJsonObject{{"group", "A"},
                                                          {"customers", 900},
                                                          {"buyers", 45},
                                                          {"conversion", 5.0},
                                                          {"revenue", "450000.50"},
                                                          {"margin", 120000}},
                                              QJsonObject{{"group", "CONTROL"},
                                                          {"customers", 100},
                                                          {"buyers", "3"},
                                                          {"conversion", "3.00"}}}},
                        {"conversionUplift", 2.5},
                        {"revenuePerCustomerUplift", "180.00"}});
        // The whole record is compared at once, so a member read into the wrong place fails too.
        // The control group was sent without revenue and margin, and the expected one leaves both
        // at their defaults.
        QCOMPARE(full, (AudienceResult{.name = u"Спящие, март"_s,
                                       .attributionDays = u"7"_s,
                                       .attributionEndsAt = u"2026-03-22T00:00:00Z"_s,
                                       .final = true,
                                       // In the order of the reasons' codes, as the object holds them.
                                       .exclusions = {{.reason = u"LIMIT"_s, .count = u"3"_s},
                                                      {.reason = u"NO_CONSENT"_s, .count = u"12"_s}},
                                       .groups = {{.group = u"A"_s,
                                                   .customers = u"900"_s,
                                                   .buyers = u"45"_s,
                                                   .conversion = u"5"_s,
                                                   .revenue = u"450000.50"_s,
                                                   .margin = u"120000"_s},
                                                  {.group = u"CONTROL"_s,
                                                   .customers = u"100"_s,
                                                   .buyers = u"3"_s,
                                                   .conversion = u"3.00"_s}},
                                       .conversionUplift = u"2.5"_s,
                                       .revenuePerCustomerUplift = u"180.00"_s}));

        // While the window runs: not final unless a JSON true, no uplift; odd members read as empty.
        const AudienceResult odd = AudienceResult::fromJson(
            QJsonObject{{"final", "true"},
                        {"attributionDays", QJsonArray{}},
                        {"attributionEndsAt", 5},
                        {"exclusions", QJsonArray{"NO_CONSENT"}},
                        {"groups", QJsonArray{QJsonObject{{"group", 1}, {"revenue", true}}}},
                        {"conversionUplift", QJsonValue()}});
        // The one group stays, with all its members empty, while exclusions sent as a list give
        // none. The end date and the group's name take text alone: 5 and 1 read as empty, although
        // a number is fine for the days. A null uplift counts as absent.
        QCOMPARE(odd, (AudienceResult{.groups = {AudienceResultGroup{}}}));
        QCOMPARE(AudienceResult::fromJson(QJsonObject{}), AudienceResult{});
    }

    // An id sent as a number becomes text, 42 giving "42", so ids of both kinds can be held the
    // same way.
    void saved() {
        const OwnSegment segment =
            OwnSegment::fromJson(QJsonObject{{"id", 42}, {"name", "Любят плов"}, {"size", 7}});
        QCOMPARE(segment, (OwnSegment{.id = u"42"_s, .name = u"Любят плов"_s, .size = u"7"_s}));
        // A missing size is nullopt here, not the empty text that a preview gives, so callers must
        // check that it is there before using it. A missing name is just empty.
        QCOMPARE(OwnSegment::fromJson(QJsonObject{{"id", "s1"}}),
                 (OwnSegment{.id = u"s1"_s, .name = QString(), .size = std::nullopt}));
    }
};

TABRO_TEST(SegmentRecordsTest)
#include "segment_records_test.moc"
