// Screenshots of the payroll page's dialogs over the stand-in server's own samples, light and
// dark: the new period, the sources window of a fine, of pay by shifts and of hourly pay, and the
// adjustment with a catalogue type chosen (build/<preset>/screenshots/payroll_*.png).
#include "kit_test_theme.h"
#include "payroll_dialogs_fixture.h"
#include "test_main.h"

using namespace Qt::StringLiterals;
using namespace payroll_dialogs;

namespace {
// The stand-in's payroll samples with its payroll settings and adjustment catalogue.
void standIn(FakeServer& s) {
    samples(s);
    s.on("GET", kSettings, FakeResponse::json(sample(u"payroll/settings.json"_s)));
    s.on("GET", kTypes, FakeResponse::json(sample(u"payroll/adjustment-types.json"_s)));
}

// Taps the table row named "line-" plus the line id, then waits until the line's request is done
// and the component's sources button is found. A missing table or row gives false at once, and a
// wait that runs out also gives false.
bool lineShown(PayrollPage& p, const QString& line, const QString& row) {
    auto* table = p.find<TabroTable>(u"payrollTable"_s);
    if (!table || rowOf(table, u"line-"_s + line) < 0)
        return false;
    table->row(rowOf(table, u"line-"_s + line)).onTap();
    return tabroWaitFor([&] {
               return p.screen->lineRequest() && p.screen->lineRequest()->done && p.find(row + u"-sources"_s);
           }, kTabroTestWaitMs) &&
           queuedWorkDone();
}

// Dismisses the sources window and looks again until none is found, so the next window is not
// opened over an old one.
void closeWindows(PayrollPage& p) {
    while (QWidget* window = p.find(u"payrollSources"_s)) {
        if (TabroRoute* route = TabroRoute::of(window))
            route->dismiss();
        // The wait compares pointers: it ends when this window is gone, even if another one of the
        // same name takes its place, and the loop then takes that one. A window that stays past
        // the limit ends the function without an error.
        if (!tabroWaitFor([&] { return p.find(u"payrollSources"_s) != window; }, kTabroTestWaitMs))
            return;
    }
}
} // namespace

class PayrollDialogsGalleryTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void dialogs_data() { Gallery::rows(); }
    void dialogs() {
        QFETCH(bool, dark);
        Gallery gallery(dark, QColor("#1F6FEB"));
        // The new-period dialog proposes dates from the current day, so a fixed 18 March 2026
        // keeps the screenshot the same on whatever day it is taken.
        FixedNow now(QDateTime(QDate(2026, 3, 18), QTime(10, 0)));
        const QStringList rights{u"payroll.view"_s, u"payroll.manage"_s, u"payroll.adjust"_s,
                                 u"till.accept"_s};
        PayrollPage p(rights, standIn, 1440, u"pp-2026-03-1"_s);
        p.x.window->resize(1440, 900);
        QVERIFY(p.shows(u"pp-2026-03-1"_s));

        QVERIFY(p.x.press(u"newPayrollPeriod"_s));
        QTRY_VERIFY(p.find(u"periodName"_s));
        QVERIFY(queuedWorkDone());
        QVERIFY(gallery.shoot(p.x.window.get(), u"payroll_new_period"_s));
        // The dialog is cancelled and its name field gone before the table row behind it is
        // tapped.
        pressControl(p.find(u"formCancel"_s));
        QTRY_VERIFY(!p.find(u"periodName"_s));

        QVERIFY(lineShown(p, u"l-daulet"_s, u"component-FINE_LATE"_s));
        pressControl(p.find(u"component-FINE_LATE-sources"_s));
        QTRY_VERIFY(p.find(u"payrollSources"_s));
        QVERIFY(queuedWorkDone());
        QVERIFY(gallery.shoot(p.x.window.get(), u"payroll_sources_fine"_s));
        closeWindows(p);
        pressControl(p.find(u"component-BASE_SHIFT-sources"_s));
        // Waits for the row of one shift, not just for a sources window, so the picture has the
        // shifts in it.
        QTRY_VERIFY(p.find(u"shiftPay-sh-d-2"_s));
        QVERIFY(queuedWorkDone());
        QVERIFY(gallery.shoot(p.x.window.get(), u"payroll_sources_shifts"_s));
        closeWindows(p);

        QVERIFY(lineShown(p, u"l-madina"_s, u"component-BASE_HOUR"_s));
        pressControl(p.find(u"component-BASE_HOUR-sources"_s));
        QTRY_VERIFY(p.find(u"payrollSources"_s));
        QVERIFY(queuedWorkDone());
        QVERIFY(gallery.shoot(p.x.window.get(), u"payroll_sources_hours"_s));
        closeWindows(p);

        QVERIFY(p.x.press(u"adjust-l-madina"_s));
        QTRY_VERIFY(p.find<TabroSelect>(u"adjustmentType"_s));
        // Entry 0 of the list is the adjustment filled by hand; entry 1 is the first type from the
        // catalogue.
        choose(p.find<TabroSelect>(u"adjustmentType"_s), 1);
        type(p.find<QLineEdit>(u"adjustmentReason"_s), u"опоздала на 40 минут"_s);
        QVERIFY(queuedWorkDone());
        QVERIFY(gallery.shoot(p.x.window.get(), u"payroll_adjustment"_s));
    }
};

TABRO_TEST(PayrollDialogsGalleryTest)
#include "payroll_dialogs_gallery_test.moc"
