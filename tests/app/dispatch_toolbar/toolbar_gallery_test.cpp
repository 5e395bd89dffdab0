// The toolbar's screens over the stand-in server's sample branch, as `make run` reaches them:
// the settings sheet with the sample's settings, the distribution dialog and the metrics with
// a row's deliveries; screenshots of each, wide and narrow, light and dark
// (build/<preset>/screenshots/dispatch_settings_*, dispatch_distribution_*, dispatch_metrics_*,
// dispatch_metrics_drill_*).
#include "../dispatch/stand_in_board.h"
#include "kit_test_theme.h"
#include "stand_in_routes.h"
#include "test_main.h"
#include "toolbar_fixture.h"
#include "widgets/controls.h"
#include "widgets/screen_parts.h"
#include "widgets/table.h"

#include <QTest>

class ToolbarGalleryTest : public QObject {
    Q_OBJECT
    const DevServer _dev{standInData()};

private Q_SLOTS:
    void standInReachesSheetDistributionAndMetrics() {
        StandInBoard p(_dev);
        p.open(1280, 800);
        // The board and its four returned entries must both have arrived; the steps after this
        // work on loaded data.
        QTRY_VERIFY(p.screen->board() && p.screen->returned().size() == 4);
        QVERIFY(p.settled());
        QCOMPARE(p.text(u"batchLimit"_s), u"пакет до 3"_s);

        p.press(u"dispatchSettings"_s);
        QTRY_VERIFY(visibleNamed(u"dispatchSettingsSheet"_s));
        auto* sheet = qobject_cast<DispatchSettingsSheet*>(visibleNamed(u"dispatchSettingsSheet"_s));
        // Opening the sheet on the sample's settings is not an edit, even where they differ from
        // the defaults.
        QVERIFY(sheet->_changes().isEmpty());
        QVERIFY(visibleNamed(u"returningMinutes"_s) && visibleNamed(u"tolerance"_s));
        // The sheet's own default is 10, so 12 shows that the server's value reached the stepper.
        QCOMPARE(labelsUnder(visibleNamed(u"returningMinutes"_s)).value(0), u"12"_s);
        pressControl(visibleNamed(u"dispatchSettingsClose"_s));
        // The sheet has to be gone before the toolbar is pressed again.
        QTRY_VERIFY(!visibleNamed(u"dispatchSettingsSheet"_s));

        p.press(u"runAuto"_s);
        QTRY_VERIFY(visibleNamed(u"distributionDialog"_s));
        const QStringList lines = labelsUnder(visibleNamed(u"distributionList"_s));
        QVERIFY(lines.contains(u"Дана: №4203, №4210"_s));
        QVERIFY(lines.contains(u"Курьер: №?"_s));
        QVERIFY(lines.contains(u"№4201 ждёт"_s) && lines.contains(u"№4205 вынут из пакета"_s));
        pressControl(visibleNamed(u"distributionClose"_s));
        QTRY_VERIFY(!visibleNamed(u"distributionDialog"_s));

        p.press(u"openMetrics"_s);
        auto* view = p.find<DispatchMetricsScreen>(u"metricsView"_s);
        QVERIFY(view);
        QTRY_VERIFY(view->metrics());
        QCOMPARE(view->metrics()->byMode.size(), 4);
        QCOMPARE(view->metrics()->byShift.size(), 3);
        TabroTable* couriers = view->table(DispatchMetricsScreen::Section::byCourier)->table();
        QVERIFY(couriers);
        // The click goes to the viewport, the widget that receives a scroll area's mouse events,
        // at the middle of the first courier's row.
        QTest::mouseClick(couriers->viewport(), Qt::LeftButton, {}, couriers->lineRect(0).center());
        // Waiting for the two expected deliveries first gives the next check its meaning: 4208 is
        // missing from a loaded list, not from one still on its way.
        QTRY_VERIFY(visibleNamed(u"drill-4207"_s) && visibleNamed(u"drill-4209"_s));
        QVERIFY(!visibleNamed(u"drill-4208"_s));
        pressControl(visibleNamed(u"drill-4207"_s));
        // Pressing a delivery in the metrics opens its card on the board's screen.
        QTRY_VERIFY(p.screen->card());
    }

    void shots_data() { Gallery::rows(); }
    // Each row supplies the theme and the loop supplies the widths, so one row saves both a wide
    // and a narrow set.
    void shots() {
        QFETCH(bool, dark);
        for (const int width : {1280, 560}) {
            const QString size = width > 900 ? u"wide"_s : u"narrow"_s;
            Gallery gallery(dark, QColor("#1F6FEB"));
            // Its own stand-in each time: nothing of one run's writes reaches the next.
            const DevServer dev(standInData());
            // Declared after the server it uses, so it is destroyed before it at the end of each
            // pass.
            StandInBoard p(dev);
            p.open(width, 800);
            QTRY_VERIFY(p.screen->board() && p.screen->returned().size() == 4);
            // With requests still unanswered, the picture could catch a half-loaded screen.
            QVERIFY(p.settled());
            QVERIFY(gallery.shoot(p.window.get(), u"dispatch_toolbar_"_s + size));

            p.press(u"dispatchSettings"_s);
            QTRY_VERIFY(visibleNamed(u"dispatchSettingsSheet"_s));
            QVERIFY(gallery.shoot(p.window.get(), u"dispatch_settings_"_s + size));
            pressControl(visibleNamed(u"dispatchSettingsClose"_s));
            QTRY_VERIFY(!visibleNamed(u"dispatchSettingsSheet"_s));

            p.press(u"runAuto"_s);
            QTRY_VERIFY(visibleNamed(u"distributionDialog"_s));
            QVERIFY(p.settled());
            QVERIFY(gallery.shoot(p.window.get(), u"dispatch_distribution_"_s + size));
            pressControl(visibleNamed(u"distributionClose"_s));
            QTRY_VERIFY(!visibleNamed(u"distributionDialog"_s));

            p.press(u"openMetrics"_s);
            auto* view = p.find<DispatchMetricsScreen>(u"metricsView"_s);
            // The view exists before its figures do, so the shot waits for the metrics and then
            // for the remaining answers.
            QTRY_VERIFY(view->metrics());
            QVERIFY(p.settled());
            QVERIFY(gallery.shoot(p.window.get(), u"dispatch_metrics_"_s + size));

            // A shift's deliveries: on time, late, without a verdict.
            ReportTable* shifts = view->table(DispatchMetricsScreen::Section::byShift);
            // The same section is a table at 1280 and a list of rows at 560, so the click needs a
            // different target for each width.
            if (width > 900) {
                TabroTable* table = shifts->table();
                QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->lineRect(0).center());
            } else {
                // The list takes the click itself, while the table takes it through its viewport.
                ReportRowList* list = shifts->list();
                QTest::mouseClick(list, Qt::LeftButton, {}, list->lineRect(0).center());
            }
            // Delivery 4209 belongs to the first shift, so its appearance shows that the drill
            // list has loaded.
            QTRY_VERIFY(visibleNamed(u"drill-4209"_s));
            QVERIFY(p.settled());
            QVERIFY(gallery.shoot(p.window.get(), u"dispatch_metrics_drill_"_s + size));
        }
    }
};

TABRO_TEST(ToolbarGalleryTest)
#include "toolbar_gallery_test.moc"
