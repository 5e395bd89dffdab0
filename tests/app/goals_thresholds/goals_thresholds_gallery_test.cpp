// The goals dialog and the thresholds page as the user sees them, light and dark: the goals on
// a wide and a narrow window and read-only, and the thresholds with errors under their fields.
#include "goals_fixture.h"
#include "kit_test_theme.h"
#include "test_main.h"
#include "ui/control/control_thresholds_tab.h"
#include "ui/reports/goals_dialog.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace goals_test;

namespace {
const QColor kBrand(0x0E, 0x7C, 0x66);
} // namespace

class GoalsThresholdsGalleryTest : public QObject {
    Q_OBJECT
    TempSettings _settings;

    // Brings the screen to rest before a shot: first all requests are answered, then one pass
    // through the event loop lets pending events be handled.
    static void still(Host& host) {
        QVERIFY(allAnswered(*host.f->controller->api().client()));
        QTest::qWait(0);
    }

private Q_SLOTS:
    void goals_data() { Gallery::rows(); }
    void goals() {
        QFETCH(bool, dark);
        const Gallery gallery(dark, kBrand);
        // Name, size and the right to edit for each picture, so a further one takes just another
        // line here.
        const struct {
            QString name;
            QSize size;
            bool manage;
        } shots[] = {{u"goals_wide"_s, {1100, 900}, true},
                     {u"goals_narrow"_s, {560, 900}, true},
                     {u"goals_read_only"_s, {1100, 900}, false}};
        for (const auto& shot : shots) {
            // A new host for every shot, so neither the window size nor typed text carries over.
            // The task below is declared after it and is therefore destroyed first.
            Host host(u"ru"_s, shot.size);
            host.window->setAutoFillBackground(true);
            TabroSharedTask<bool> opened(
                GoalsDialog::open(host.window.get(), *host.f->controller,
                                  AnalyticsSettings::fromJson(goalsRecord(shot.manage))));
            QTRY_VERIFY(host.openDialog<GoalsDialog>());
            // The read-only form has its fields disabled, so typing is left to the forms that can
            // be edited.
            if (shot.manage)
                host.type(u"avgCheckTarget"_s, u"1234567"_s);
            still(host);
            QVERIFY(gallery.shoot(host.window.get(), shot.name));
        }
    }

    void thresholds_data() { Gallery::rows(); }
    void thresholds() {
        QFETCH(bool, dark);
        const Gallery gallery(dark, kBrand);
        Host host(u"ru"_s, {1100, 1400});
        host.window->setAutoFillBackground(true);
        // Must be set before the tab is made, since the tab loads its settings from this path.
        host.f->server.on("GET", kThresholdsPath, FakeResponse::json(thresholdsRecord()));
        auto* layout = new QVBoxLayout(host.window.get());
        layout->setContentsMargins(0, 0, 0, 0);
        auto* tab = new ControlThresholdsTab(*host.f->controller);
        layout->addWidget(tab);
        // Lookups by name start from the tab from here on.
        host.setRoot(tab);
        // The fields are typed into only after the settings have arrived.
        QTRY_VERIFY(tab->settings());
        // Four entries meant to be refused: three decimals, a zero, 1441 and a reason of two
        // letters. No button is pressed, so the errors have to come from the typing alone.
        host.type(u"wasteOverNormPct"_s, u"12,345"_s);
        host.type(u"courierDebtHours"_s, u"0"_s);
        host.type(u"deviceOfflineMinutes"_s, u"1441"_s);
        host.type(u"thresholdsReason"_s, u"Но"_s);
        still(host);
        QVERIFY(gallery.shoot(host.window.get(), u"control_thresholds_errors"_s));
    }
};

TABRO_TEST(GoalsThresholdsGalleryTest)
#include "goals_thresholds_gallery_test.moc"
