// Screenshots of the till pages over the stand-in server's sample network, light and dark, wide
// and narrow (build/<preset>/screenshots/till_*.png), for looking over by eye.
#include "kit_test_theme.h"
#include "stand_in_routes.h"
#include "test_main.h"
#include "till_fixture.h"
#include "ui/finance/till/cash_accept_block.h"
#include "ui/finance/till/till_report_card.h"
#include "ui/finance/till/till_reports_screen.h"
#include "ui/finance/till/till_sessions_screen.h"

#include <QFile>
#include <QJsonDocument>

using namespace till;

namespace {
// The stand-in's whole sample network answers, the sign-in's reads too.
struct Stand {
    // The clock and the zone are declared before the controller, so they are in force when the
    // sign-in runs and are put back after the controller is gone.
    FixedClock clock;
    ChosenZone zone;
    std::unique_ptr<ControllerFixture> f = std::make_unique<ControllerFixture>(QStringLiteral("ru"));
    std::unique_ptr<QWidget> window;
    Stand() {
        // The routes have to be in place before the sign-in, which reads from them too. The
        // writing methods are included because some tests accept cash or a whole shift.
        routeToStandIn(f->server, {.methods = {"GET", "POST", "PUT", "PATCH", "DELETE"}});
        awaitTask(f->signIn());
    }
    // Open requests are answered while the widgets still exist, then the window goes before the
    // controller its widgets use.
    ~Stand() {
        (void)allAnswered(*f->controller->api().client());
        window.reset();
    }
    BusinessController& c() { return *f->controller; }
    // Keeps the window and gives the widget back with its own type, so a test can call the page's
    // methods directly. A second call would replace the window.
    template <typename W> W* show(W* widget, QSize size) {
        window = windowAround(widget, size);
        // Makes the window paint its own background, so the area around the widget is filled in
        // the picture.
        window->setAutoFillBackground(true);
        return widget;
    }
};
// The stand-in's money accounts, as the till shifts page hands them to the card.
QList<TillAccount> standAccounts() {
    QFile file((tabroSourceDir() + QStringLiteral("/tools/devserver/data/financial-accounts.json")));
    // If the sample file cannot be opened the list is empty, and the card is then shown without
    // accounts.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<TillAccount> out;
    for (const QJsonValue& item : QJsonDocument::fromJson(file.readAll()).object().value("items").toArray())
        out.append(TillAccount::fromJson(item.toObject()));
    return out;
}

// The size reaches the window through show(). The branch name is the same for whatever id the card
// asks about, so the card needs no list of branches.
TillReportCard* standCard(Stand& s, const QString& id, QSize size) {
    return s.show(new TillReportCard(s.c(), TillReportCardParams{.sessionId = id,
                                                                  .accounts = standAccounts(),
                                                                  .branchName = [](const QString&) {
                                                                      return QStringLiteral("Абая 52");
                                                                  }}),
                  size);
}
} // namespace

class TillGalleryTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void reports_data() { Gallery::rows(); }
    void reports() {
        QFETCH(bool, dark);
        Gallery gallery(dark, QColor("#1F6FEB"));
        // A fresh state per width, so nothing chosen on the wide page is left over for the narrow
        // one.
        for (const int width : {1280, 600}) {
            Stand s;
            auto* page = s.show(new TillReportsScreen(s.c(), TillReportsMode::report), {width, 860});
            QTRY_VERIFY(page->shifts().has_value() && !page->shifts()->isEmpty());
            // The wide page opens a shift beside the list by itself, and its report has to be
            // loaded as well. At 600 px there is just the list, and waiting for a detail would
            // time out.
            if (width > 1000) {
                QTRY_VERIFY(page->detail());
                // The detail comes back as a general widget. In report mode it is a
                // TillSessionPage, whose shift tells when it has loaded.
                auto* report = qobject_cast<TillSessionPage*>(page->detail());
                QTRY_VERIFY(report->shift().has_value());
            }
            QVERIFY(allAnswered(*s.c().api().client()));
            QVERIFY(gallery.shoot(s.window.get(), width > 1000 ? u"till_reports_wide"_qs : u"till_reports_narrow"_qs));
        }
    }

    void acceptance_data() { Gallery::rows(); }
    void acceptance() {
        QFETCH(bool, dark);
        Gallery gallery(dark, QColor("#1F6FEB"));
        {
            // The narrow state lives in its own block, so its clock and zone are put back before
            // the next state sets them again.
            Stand s;
            auto* page = s.show(new TillReportsScreen(s.c(), TillReportsMode::acceptance), {600, 1100});
            QTRY_VERIFY(page->blind().has_value());
            QVERIFY(allAnswered(*s.c().api().client()));
            QVERIFY(gallery.shoot(s.window.get(), u"till_shifts_narrow"_qs));
        }
        Stand s;
        auto* page = s.show(new TillReportsScreen(s.c(), TillReportsMode::acceptance), {1280, 700});
        QTRY_VERIFY(page->checks().has_value());
        // Switched on after the checks have arrived. The wait on the next line covers whatever the
        // switch asks the server for.
        page->setHistory(true);
        QVERIFY(allAnswered(*s.c().api().client()));
        QVERIFY(gallery.shoot(s.window.get(), u"till_checks_journal_wide"_qs));
    }

    void session_data() { Gallery::rows(); }
    void session() {
        QFETCH(bool, dark);
        Gallery gallery(dark, QColor("#1F6FEB"));
        for (const int width : {1280, 600}) {
            Stand s;
            auto* page = s.show(new TillSessionPage(s.c(), TillSessionParams{.sessionId = u"ts-1003"_qs}), {width, 1400});
            QTRY_VERIFY(page->shift().has_value());
            QVERIFY(allAnswered(*s.c().api().client()));
            QVERIFY(gallery.shoot(s.window.get(), width > 1000 ? u"till_session_wide"_qs : u"till_session_narrow"_qs));
        }
    }

    // The stand-in's sample shift takes its cash acceptance and answers the accepted record.
    void standInAcceptsCash() {
        Stand s;
        auto* page = s.show(new TillSessionPage(s.c(), TillSessionParams{.sessionId = u"ts-1002"_qs}), {1280, 900});
        QTRY_VERIFY(page->shift().has_value());
        // The page may still have queued work when its shift arrives, and the button has to be in
        // place before it is pressed.
        QVERIFY(queuedWorkDone());
        ScreenHarness ui(s.window.get());
        ui.press("cashAccept");
        // This mark appears after the server has answered the acceptance, so the record checked
        // next is the accepted one.
        QTRY_VERIFY(ui.find("cash-CASH_ACCEPTED"));
        QCOMPARE(page->shift()->cashCounted, std::optional(u"76600.00"_qs));
        // Pressing a payment type shows its operations: op-2 belongs to cash, and op-1 must stay
        // out.
        ui.press("tillType-pt-cash");
        QTRY_VERIFY(ui.find("tillOperation-op-2"));
        QVERIFY(!ui.find("tillOperation-op-1"));
    }

    // The acceptance card's three steps, wide and narrow: the payment types of the shift that needs
    // review (one type chosen for the bulk bar), then the cash-outs and cash-ins with their marks.
    void card_data() { Gallery::rows(); }
    void card() {
        QFETCH(bool, dark);
        Gallery gallery(dark, QColor("#1F6FEB"));
        // 960 gives the wide pictures and 420 the narrow ones, split at 600.
        for (const int width : {960, 420}) {
            const QString size = width > 600 ? u"wide"_qs : u"narrow"_qs;
            {
                Stand s;
                auto* card = standCard(s, u"ts-1003"_qs, {width, 1900});
                QTRY_VERIFY(card->report().has_value());
                card->setSelected(u"pt-card"_qs, true);
                // Opens the receipts of the cash type, so the picture shows a chosen type and an
                // unfolded one together.
                card->toggleReceipts(u"pt-cash"_qs);
                QVERIFY(allAnswered(*s.c().api().client()));
                QVERIFY(gallery.shoot(s.window.get(), u"till_card_payments_"_qs + size));
            }
            // Step 0 holds the payment types, 1 the cash-outs and 2 the cash-ins. The last two
            // load their own operations.
            for (const int step : {1, 2}) {
                Stand s;
                auto* card = standCard(s, u"ts-1004"_qs, {width, 900});
                QTRY_VERIFY(card->report().has_value());
                card->setStep(step);
                // The step's part exists after the switch to it, so the pointer is tested before
                // its operations are read.
                QTRY_VERIFY(card->opsStep() && card->opsStep()->operations().has_value());
                QVERIFY(allAnswered(*s.c().api().client()));
                QVERIFY(gallery.shoot(s.window.get(), (step == 1 ? u"till_card_outs_"_qs : u"till_card_ins_"_qs) + size));
            }
        }
    }

    // The stand-in's sample shift goes through to its acceptance: the last type confirmed, a
    // cash-out marked, the shift accepted.
    void standInAcceptsShift() {
        Stand s;
        auto* card = standCard(s, u"ts-1004"_qs, {960, 1400});
        QTRY_VERIFY(card->report().has_value());
        ScreenHarness ui(s.window.get());
        // The shift starts with one type unconfirmed, so it cannot be accepted yet. Checking this
        // first shows that the confirmation below is what opens the way.
        QVERIFY(!card->flags().mayAccept);
        ui.press("trConfirm-pt-card");
        QTRY_VERIFY(ui.shows("trVerified-pt-card"));
        card->setStep(1);
        QTRY_VERIFY(card->opsStep() && card->opsStep()->operations().has_value());
        // Two cash-outs, so at(1) further down is within the list. It is the entry co-1004-2 whose
        // mark is pressed.
        QCOMPARE(card->opsStep()->operations()->size(), 2);
        ui.press("trOpCheck-co-1004-2");
        QTRY_VERIFY(card->opsStep()->operations()->at(1).checked());
        // Buttons are found on the step being shown, so the card goes back to the payment types
        // before the shift is accepted.
        card->setStep(0);
        QVERIFY(card->flags().mayAccept);
        ui.press("trAccept");
        // The card's own report takes the new status from the answer, without being opened again.
        QTRY_COMPARE(card->report()->status, u"ACCEPTED"_qs);
        QCOMPARE(card->report()->checks.size(), 3);
    }

    void cashBlock_data() { Gallery::rows(); }
    void cashBlock() {
        QFETCH(bool, dark);
        Gallery gallery(dark, QColor("#1F6FEB"));
        Stand s;
        // A shift written by hand, with figures that agree: 56700.00 counted less 61200.00
        // expected is the difference of -4500.00.
        const QJsonObject shift{{"id", "ts-1003"},
                                {"status", "NEEDS_REVIEW"},
                                {"restaurantId", "r-abay"},
                                {"cashRequired", true},
                                {"closedByOther", true},
                                {"closingCounted", "56700.00"},
                                {"closingExpected", "61200.00"},
                                {"closingDifference", "-4500.00"},
                                {"closingReason", "Не хватило при пересчёте"}};
        auto* block = s.show(new CashAcceptBlock(s.c(), CashAcceptParams{.shift = TillShift::fromJson(shift),
                                                                         .showCashierCount = true}),
                             {700, 520});
        // Typed with a space between the thousands, as a person would enter it.
        block->count().amount()->setText(u"56 000"_qs);
        block->count().error = u"Напишите комментарий к пересчёту"_qs;
        // error is a plain field, and setting it redraws nothing by itself. Giving the block the
        // same shift again makes it take up the message, while the typed count is meant to stay in
        // view.
        block->setShift(TillShift::fromJson(shift));
        QVERIFY(gallery.shoot(s.window.get(), u"till_cash_block"_qs));
    }
};

TABRO_TEST(TillGalleryTest)
#include "till_gallery_test.moc"
