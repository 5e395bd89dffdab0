// Screenshots of the payment calendar over the stand-in server's own samples, light and dark:
// the page wide and narrow, and each of its dialogs with the what-if answer
// (build/<preset>/screenshots/finance_calendar_*.png).
#include "calendar_fixture.h"
#include "test_main.h"

using namespace Qt::StringLiterals;

namespace {
// Must be the same day the page runs on: the samples are dated from this constant, while the page
// takes its day from CalendarPage.
const QDate kDay(2026, 3, 15);

// The stand-in's answers for the page and its dialogs, dated from the fixed day.
void samples(FakeServer& s) {
    // Dates are resolved when the route is registered. These routes run after calendarRoutes and
    // replace its small answers for the same paths; its POST answers stay in place.
    const auto file = [](const char* name) {
        return FakeResponse::json(standIn(QString::fromLatin1(name), kDay));
    };
    // The page reads its branch's forecast and calendar, which run into a gap.
    s.on("GET", kForecast, file("cash-forecast.r-abay.json"));
    s.on("GET", kCalendar, file("payment-calendar.r-abay._rest.json"));
    s.on("GET", kObligations, file("payment-obligations.json"));
    s.on("GET", kReceipts, file("expected-receipts.json"));
    s.on("GET", kAccounts, file("financial-accounts.json"));
    s.on("GET", kCategories, file("management-categories.json"));
    // This read and the three after it have no answer in calendarRoutes, so they must be
    // registered here for the dialogs that ask for them.
    s.on("GET", kTransactions, file("financial-transactions.json"));
    s.on("GET", kApi + u"/supplier-invoices"_s, file("supplier-invoices.json"));
    s.on("GET", kApi + u"/purchase-orders"_s, file("purchase-orders.json"));
    s.on("GET", kApi + u"/payroll-periods"_s, file("payroll-periods.json"));
    // The sample file wraps the reply, so the object under "answer" is taken out and sent as the
    // body. The scenario text is then set here, and the reply is the same whatever the dialog
    // sends.
    Obj whatIf = standIn(u"cash-forecast/what-if.post.json"_s, kDay).value("answer").toObject();
    whatIf.insert("scenario", "Сценарий: поступления +7 дн., платежи +0 дн.");
    s.on("POST", kWhatIf, FakeResponse::json(whatIf));
}

// Waits for the dialog to go, so that the next press and the next screenshot meet the page without
// it.
void closeDialog(CalendarPage& p) {
    QVERIFY(p.x.press(u"formCancel"_s));
    QVERIFY(p.dialogClosed());
}
} // namespace

// Runs the whole walk once for each theme row. Pictures are taken in sequence on one page, so each
// dialog has to be closed before the next is opened.
class CalendarGalleryTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void calendar_data() { Gallery::rows(); }
    void calendar() {
        QFETCH(bool, dark);
        // Declared outside both blocks, so the theme is set before either page is built and
        // outlasts them both.
        Gallery gallery(dark, QColor("#1F6FEB"));
        {
            // The width is given at opening and again in the resize, which also makes the window
            // 1400 high to bring more of the list into the picture.
            CalendarPage p(kPlanner, samples, 1440);
            p.x.window->resize(1440, 1400);
            QVERIFY(p.loaded());
            QVERIFY(gallery.shoot(p.x.window.get(), u"finance_calendar_wide"_s));

            QVERIFY(p.x.press(u"pay-po-supplier"_s));
            // The dialog appears through the event loop, so its field is awaited before typing or
            // shooting.
            QTRY_VERIFY(p.x.find(u"payAmount"_s));
            p.type(u"payAmount"_s, u"100 000"_s);
            QVERIFY(gallery.shoot(p.x.window.get(), u"finance_calendar_pay"_s));
            closeDialog(p);

            QVERIFY(p.x.press(u"received-er-kaspi"_s));
            QTRY_VERIFY(p.x.find(u"saveReceived"_s));
            QVERIFY(gallery.shoot(p.x.window.get(), u"finance_calendar_received"_s));
            closeDialog(p);

            QVERIFY(p.x.press(u"newObligation"_s));
            QTRY_VERIFY(p.x.find(u"obligationTitle"_s));
            QVERIFY(gallery.shoot(p.x.window.get(), u"finance_calendar_obligation"_s));
            closeDialog(p);

            QVERIFY(p.x.press(u"obligationFromSource"_s));
            QTRY_VERIFY(p.x.find(u"saveFromSource"_s));
            QVERIFY(gallery.shoot(p.x.window.get(), u"finance_calendar_source"_s));
            closeDialog(p);

            QVERIFY(p.x.press(u"newReceipt"_s));
            QTRY_VERIFY(p.x.find(u"receiptTitle"_s));
            // A percentage above 100, so the picture shows how the form answers a value out of
            // range.
            p.type(u"receiptProbability"_s, u"120"_s);
            QVERIFY(gallery.shoot(p.x.window.get(), u"finance_calendar_receipt"_s));
            closeDialog(p);

            // Shot twice, before and after the answer. This dialog is left open, as the page
            // itself goes at the end of the block.
            QVERIFY(p.x.press(u"whatIf"_s));
            QTRY_VERIFY(p.x.find(u"whatIfDelay"_s));
            QVERIFY(gallery.shoot(p.x.window.get(), u"finance_calendar_whatif"_s));
            QVERIFY(p.x.press(u"runWhatIf"_s));
            QTRY_VERIFY(p.x.find(u"whatIfSummary"_s));
            QVERIFY(gallery.shoot(p.x.window.get(), u"finance_calendar_whatif_answer"_s));
        }
        {
            CalendarPage p(kPlanner, samples, 640);
            p.x.window->resize(640, 1400);
            QVERIFY(p.loaded());
            QVERIFY(gallery.shoot(p.x.window.get(), u"finance_calendar_narrow"_s));
        }
    }
};

TABRO_TEST(CalendarGalleryTest)
#include "calendar_gallery_test.moc"
