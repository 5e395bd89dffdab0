// Screenshots of the pay rules tab over the stand-in server's samples, wide and narrow, light and
// dark, with a position's rate history and the new rate of the couriers
// (build/<preset>/screenshots/pay_rules_*.png).
#include "kit_test_theme.h"
#include "pay_rules_fixture.h"
#include "stand_in_sample.h"
#include "test_main.h"
#include "widgets/table.h"

#include <QFile>
#include <QJsonDocument>

using namespace Qt::StringLiterals;

namespace {

// This one day goes both into the samples and into the tab's clock, so the dates in the pictures
// fit together and a run on another day gives the same screenshots.
const QDate kToday(2026, 3, 15);

// Binds every sample of this test to kToday, so no caller can load one for a different day.
QJsonObject sample(const QString& name) {
    return standInSampleFrom(name, kToday);
}

// Has to run before open(), because opening the tab starts the load that asks for these lists. The
// paths are the eight of the tab's load and, in addition, the time overrides.
void samples(FakeServer& s) {
    const QString b = kStaffBase;
    s.on("GET", b + "/positions", FakeResponse::json(sample(u"positions.json"_s)));
    s.on("GET", b + "/compensation-rules", FakeResponse::json(sample(u"compensation-rules.json"_s)));
    s.on("GET", b + "/compensation-rules/zones", FakeResponse::json(sample(u"compensation-rules/zones.json"_s)));
    s.on("GET", b + "/payroll/adjustment-types", FakeResponse::json(sample(u"payroll/adjustment-types.json"_s)));
    s.on("GET", b + "/payroll/day-types", FakeResponse::json(sample(u"payroll/day-types.json"_s)));
    s.on("GET", b + "/payroll/settings", FakeResponse::json(sample(u"payroll/settings.json"_s)));
    s.on("GET", b + "/shift-plans", FakeResponse::json(sample(u"shift-plans.json"_s)));
    s.on("GET", b + "/bonus-rules", FakeResponse::json(sample(u"bonus-rules.json"_s)));
    s.on("GET", b + "/payroll/time-overrides", FakeResponse::json(sample(u"payroll/time-overrides.json"_s)));
}

} // namespace

// Every slot runs once per row of Gallery::rows(). A new PayTab is built for each picture width,
// so an open form or sheet never carries over from one width to the other.
class PayRulesGalleryTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The rows must carry a bool column named dark, because QFETCH looks it up by that name in the
    // test body.
    void rates_data() { Gallery::rows(); }
    void rates() {
        QFETCH(bool, dark);
        Gallery gallery(dark, QColor("#1F6FEB"));
        // The two widths lie on either side of the 1000 that picks the file names and the steps
        // below: 1280 goes on to the rate history, 640 to the new rate form.
        for (const int width : {1280, 640}) {
            PayTab x;
            fixTodayAt(kToday);
            samples(x.server());
            x.open(width);
            const bool wide = width > 1000;
            QVERIFY(gallery.shoot(x.window.get(), wide ? u"pay_rules_wide"_s : u"pay_rules_narrow"_s));
            if (wide) {
                // In the wide table the history button is a painted part and not a widget, so it
                // is looked up by key and clicked at the centre of its box, in viewport
                // coordinates.
                auto* table = x.need<TabroTable>(u"ratesTable"_s);
                const auto history = table->part(u"history-pos-cashier"_s);
                QVERIFY(history);
                QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, history->box.center());
                // The sheet may appear only after the event loop has run. Without this wait the
                // picture could show the table alone.
                QTRY_VERIFY(x.find(u"rateHistory"_s));
                QVERIFY(gallery.shoot(x.window.get(), u"pay_rules_history"_s));
            } else {
                // On the narrow page the button is pressed by its object name. The sample
                // positions must include the id pos-courier, which is part of that name.
                x.press(u"newRate-pos-courier"_s);
                QTRY_VERIFY(x.find(u"saveRate"_s));
                QVERIFY(gallery.shoot(x.window.get(), u"pay_rules_new_rate"_s));
            }
        }
    }

    void daysAndCatalogue_data() { Gallery::rows(); }
    void daysAndCatalogue() {
        QFETCH(bool, dark);
        Gallery gallery(dark, QColor("#1F6FEB"));
        for (const int width : {1280, 640}) {
            PayTab x;
            fixTodayAt(kToday);
            samples(x.server());
            x.open(width);
            // Becomes the end of the file names: at 640 the days view is saved as
            // pay_rules_days_narrow, so the two widths do not overwrite each other.
            const QString size = width > 1000 ? u"wide"_s : u"narrow"_s;
            x.tab->setView(PayRulesTab::View::days);
            // Waits for one known record of the samples, not just for the view, so the picture is
            // taken with its rows in place. The same is done for the late tiers and the at-late
            // type below.
            QTRY_VERIFY(x.shows(u"dayType-dt-sick"_s));
            QVERIFY(gallery.shoot(x.window.get(), u"pay_rules_days_"_s + size));
            x.tab->setView(PayRulesTab::View::shifts);
            QTRY_VERIFY(x.shows(u"lateTiers"_s));
            QVERIFY(gallery.shoot(x.window.get(), u"pay_rules_shifts_"_s + size));
            x.tab->setView(PayRulesTab::View::catalogue);
            QTRY_VERIFY(x.shows(u"type-at-late"_s));
            QVERIFY(gallery.shoot(x.window.get(), u"pay_rules_catalogue_"_s + size));
            // The four forms are shot at the wide size only. They are opened one after another in
            // the same tab, so each has to be closed before the next is opened.
            if (width > 1000) {
                x.press(u"type-at-late"_s);
                QTRY_VERIFY(x.find(u"saveType"_s));
                QVERIFY(gallery.shoot(x.window.get(), u"pay_rules_catalogue_type"_s));
                x.press(u"formCancel"_s);
                // Waits until the form is really gone. Otherwise the next press could meet a form
                // that is still closing, or the next picture could show two.
                QTRY_VERIFY(!x.find(u"saveType"_s));
                x.tab->setView(PayRulesTab::View::days);
                x.press(u"dayType-dt-holiday"_s);
                QTRY_VERIFY(x.find(u"saveDayType"_s));
                QVERIFY(gallery.shoot(x.window.get(), u"pay_rules_day_type"_s));
                x.press(u"formCancel"_s);
                QTRY_VERIFY(!x.find(u"saveDayType"_s));
                x.tab->setView(PayRulesTab::View::shifts);
                x.press(u"edit-lateTiers"_s);
                QTRY_VERIFY(x.find(u"saveTiers"_s));
                QVERIFY(gallery.shoot(x.window.get(), u"pay_rules_fine_tiers"_s));
                x.press(u"formCancel"_s);
                QTRY_VERIFY(!x.find(u"saveTiers"_s));
                x.press(u"newPlan"_s);
                QTRY_VERIFY(x.find(u"savePlan"_s));
                QVERIFY(gallery.shoot(x.window.get(), u"pay_rules_new_plan"_s));
            }
        }
    }

    void bonuses_data() { Gallery::rows(); }
    void bonuses() {
        QFETCH(bool, dark);
        Gallery gallery(dark, QColor("#1F6FEB"));
        PayTab x;
        fixTodayAt(kToday);
        samples(x.server());
        x.open(1280);
        x.tab->setView(PayRulesTab::View::bonuses);
        QTRY_VERIFY(x.shows(u"bonus-DAY_REVENUE"_s));
        QVERIFY(gallery.shoot(x.window.get(), u"pay_rules_bonuses"_s));
        // A daily rule's version, then a new rule switched to the period kind.
        x.press(u"version-DAY_REVENUE"_s);
        QTRY_VERIFY(x.find(u"saveVersion"_s));
        QVERIFY(gallery.shoot(x.window.get(), u"pay_rules_bonus_daily"_s));
        x.press(u"formCancel"_s);
        QTRY_VERIFY(!x.find(u"saveVersion"_s));
        x.press(u"version-MONTH_PLAN"_s);
        // Waits for a condition's value field of this form, so the picture is not taken before the
        // conditions are laid out.
        QTRY_VERIFY(x.shows(u"conditionValue-1"_s));
        QVERIFY(gallery.shoot(x.window.get(), u"pay_rules_bonus_period"_s));
    }
};

TABRO_TEST(PayRulesGalleryTest)
#include "pay_rules_gallery_test.moc"
