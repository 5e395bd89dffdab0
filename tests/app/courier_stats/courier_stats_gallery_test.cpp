// Screenshots of courier statistics, wide and narrow, light and dark: the sections, the items
// sheet of a figure and the export sheet.
#include "stats_fixture.h"
#include "test_main.h"

#include "ui/common/chosen_branch_zone.h"

using namespace stats;

class CourierStatsGalleryTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() {
        setAppStrings(stringsFor(u"ru"_qs));
        chosenBranchZone() = [] { return std::optional<QString>(u"UTC+05:00"_s); };
    }

    void screens_data() { Gallery::rows(); }
    void screens() {
        QFETCH(bool, dark);
        Gallery gallery(dark, QColor("#1F6FEB"));
        for (const auto& [width, size] : {std::pair{1280, "wide"}, std::pair{420, "narrow"}}) {
            Stats s(FakeResponse::json(sampleReport()), width, 1600);
            // The sample's items of the asked figure, as the stand-in server narrows them.
            s.server().on("GET", kItems, [](const FakeRequest& r) {
                const QString metric = r.query.queryItemValue(u"metric"_s);
                Arr kept;
                for (const Obj& item : sampleItems())
                    if (item.value(u"metric").toArray().contains(metric))
                        kept.append(item);
                return FakeResponse::json(Obj{{"items", kept}});
            });
            QVERIFY(s.settled());
            QVERIFY(queuedWorkDone()); // the layouts the load left pending settle before the shot
            QVERIFY(gallery.shoot(s.window.get(), u"courier_stats_%1"_s.arg(QString::fromLatin1(size))));

            const StatsLine total = s.lineOf(u"MAIN"_s, 2);
            s.screen->_open(total, total.figures[0]);
            QTRY_VERIFY(itemsSheet() && itemsSheet()->list());
            QVERIFY(queuedWorkDone());
            QVERIFY(
                gallery.shoot(s.window.get(), u"courier_stats_items_%1"_s.arg(QString::fromLatin1(size))));
            pressControl(visibleNamed(u"itemsClose"_s));
            QTRY_VERIFY(!itemsSheet());

            s.screen->_export();
            QTRY_VERIFY(visibleNamed(u"statsExportSheet"_s));
            QVERIFY(queuedWorkDone());
            QVERIFY(
                gallery.shoot(s.window.get(), u"courier_stats_export_%1"_s.arg(QString::fromLatin1(size))));
            pressControl(visibleNamed(u"exportClose"_s));
            QTRY_VERIFY(!visibleNamed(u"statsExportSheet"_s));
        }
    }
};

TABRO_TEST(CourierStatsGalleryTest)
#include "courier_stats_gallery_test.moc"
