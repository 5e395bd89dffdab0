// Screenshots of the segments tab, the segment builder, the audience dialog and an audience's
// result, wide and narrow, light and dark (build/<preset>/screenshots/segments_*.png).
#include "kit_test_theme.h"
#include "segments_fixture.h"
#include "test_main.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {
// The numbers agree with each other: 14 buyers of 86 customers is 16.3 percent, and 16.3 minus the
// control group's 10 gives the uplift of 6.3. The control group has no revenue or margin, so the
// picture also shows how missing sums look.
QJsonObject result() {
    return QJsonObject{
        {"name", "Спящие: весенний возврат"},
        {"attributionDays", 7},
        {"attributionEndsAt", "2026-03-08T10:00:00Z"},
        {"final", false},
        {"exclusions", QJsonObject{{"NO_CONSENT", 12}, {"OVER_LIMIT", 3}}},
        {"groups",
         QJsonArray{QJsonObject{{"group", "TREATMENT"},
                                {"customers", 86},
                                {"buyers", 14},
                                {"conversion", 16.3},
                                {"revenue", "182400.00"},
                                {"margin", "71200.50"}},
                    QJsonObject{{"group", "CONTROL"}, {"customers", 10}, {"buyers", 1}, {"conversion", 10}}}},
        {"conversionUplift", 6.3},
        {"revenuePerCustomerUplift", "1140.93"}};
}
} // namespace

class SegmentsGalleryTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Supplies the rows from which the test fetches `dark`; each of them then goes through both
    // widths.
    void tab_data() { Gallery::rows(); }
    void tab() {
        QFETCH(bool, dark);
        Gallery gallery(dark, QColor("#1F6FEB"));
        for (const int width : {1100, 420}) {
            // The 700 here only picks the file name: 1100 becomes wide and 420 narrow.
            const QString size = width > 700 ? u"wide"_s : u"narrow"_s;
            SegmentsWindow w({"crm.view", "crm.manage"}, sampleSegments(), sampleAudiences(), width);
            w.waitLoaded();
            QVERIFY(gallery.shoot(&w.window, u"segments_tab_"_s + size));
            w.press(u"audience-segment-s1"_s);
            QTRY_VERIFY(visibleNamed(u"audienceName"_s));
            QVERIFY(gallery.shoot(&w.window, u"segments_audience_dialog_"_s + size));
            // The dialog is closed and waited out before the next step, otherwise it could stand
            // in front of the audience row and in the next picture.
            pressControl(visibleNamed(u"formCancel"_s));
            QTRY_VERIFY(!visibleNamed(u"audienceName"_s));
            // The result's route must be in place before the row is pressed, because the press
            // requests it.
            w.f->server.on("GET", kAudiences + "/a1", FakeResponse::json(result()));
            QVERIFY(pressRow(w.tab->audienceRows(), u"audience-a1"_s));
            QTRY_VERIFY(visibleNamed(u"audienceResult"_s));
            QVERIFY(gallery.shoot(&w.window, u"segments_audience_result_"_s + size));
            pressControl(visibleNamed(u"closeResult"_s));
            QTRY_VERIFY(!visibleNamed(u"audienceResult"_s));
        }
    }

    void builder_data() { Gallery::rows(); }
    void builder() {
        QFETCH(bool, dark);
        Gallery gallery(dark, QColor("#1F6FEB"));
        for (const int width : {1100, 420}) {
            // One city is enough for the picture, and an empty category list still counts as
            // loaded, so the constructor's wait ends.
            BuilderWindow w(FakeResponse::json(QJsonObject{
                                {"items", QJsonArray{QJsonObject{{"id", "c-ala"}, {"name", "Алматы"}}}}}),
                            FakeResponse::json(QJsonObject{{"items", QJsonArray{}}}), width);
            w.type(u"segmentName"_s, u"Утренние гости Алматы"_s);
            QVERIFY(choose(BuilderWindow::select(w.row(0), u"condField"_s), fieldLabel(u"ordersCount"_s)));
            // Changing the field can change the row's inputs, so queued work runs out before the
            // value field is looked up.
            QVERIFY(queuedWorkDone());
            BuilderWindow::typeIn(BuilderWindow::value(w.row(0)), u"3"_s);
            QVERIFY(choose(BuilderWindow::select(w.row(0), u"condWindow"_s), u"за 90 дней"_s));
            w.press(u"addGroup"_s);
            // The group brings its own nested condition, which makes two rows. It stands lower on
            // the page, so it is row 1 below.
            QTRY_COMPARE(w.rows().size(), 2);
            QVERIFY(choose(BuilderWindow::select(w.row(1), u"condField"_s), fieldLabel(u"orderHour"_s)));
            QVERIFY(queuedWorkDone());
            BuilderWindow::typeIn(BuilderWindow::value(w.row(1)), u"7"_s);
            // This condition takes a range: 7 goes into the value field and 11 into the upper one.
            BuilderWindow::typeIn(BuilderWindow::upper(w.row(1)), u"11"_s);
            w.press(u"countSegment"_s);
            // The picture waits for the answer to the count, so it shows the size and not the
            // state before it.
            QTRY_VERIFY(w.shows(u"segmentSize"_s));
            QVERIFY(
                gallery.shoot(&w.window, u"segments_builder_"_s + (width > 700 ? u"wide"_s : u"narrow"_s)));
        }
    }
};

TABRO_TEST(SegmentsGalleryTest)
#include "segments_gallery_test.moc"
