// Screenshots of the invoices to pay, the supplier balances and the till suppliers over the
// stand-in server's sample data, light and dark, at 1600 x 1000 and 1024 x 640, and in Kazakh
// (build/<preset>/screenshots/supplier_pages_*.png).
#include "../purchase/purchase_fixture.h"
#include "app_language.h"
#include "kit_test_theme.h"
#include "screen_harness.h"
#include "stand_in_routes.h"
#include "test_main.h"
#include "ui/common/message_area.h"
#include "ui/suppliers/supplier_balance_screen.h"
#include "ui/suppliers/supplier_cards.h"
#include "ui/suppliers/supplier_invoices_screen.h"
#include "ui/suppliers/till_suppliers_screen.h"

#include <QTest>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {
// Signs in a controller against a fake server that has one fixed route and passes the rest to
// `dev`. The fallback captures `this`, so a Stand must stay where it was built and not be copied
// or moved. `dev` is declared before `f` and therefore destroyed after it, so it outlives the
// server that calls it.
struct Stand {
    DevServer dev{standInData()};
    std::unique_ptr<ControllerFixture> f = std::make_unique<ControllerFixture>();
    Stand() {
        QJsonObject me = sampleMe();
        me.insert("permissions", QJsonArray{"supplier.debt.view", "supplier.reconciliation.view",
                                            "finance.transaction.create", "supplier.manage", "supplier.merge"});
        // The profile gets its own route because its permissions are replaced here. Both this
        // route and the fallback are in place before signIn, so requests made while signing in
        // already have an answer.
        f->server.on("GET", kBase + "/me", FakeResponse::json(me));
        f->server.setFallback([this](const FakeRequest& request) { return dev.answer(request); });
        awaitTask(f->signIn());
    }
};

// Shows the page in a window of that size until loaded, then shoots it after `then`.
template <typename Page>
bool shootPage(const Gallery& gallery, Page* page, const QSize& size, const QString& name,
               const std::function<bool()>& loaded, const std::function<void()>& then = {}) {
    // The window lives on the stack and the layout makes the page its child, so the page is
    // deleted when this function returns. Callers must not touch their page pointer afterwards;
    // whatever they need has to be read inside `then`.
    QWidget window;
    window.resize(size);
    MessageArea::host(&window);
    auto* column = new QVBoxLayout(&window);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(page);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window) || !tabroWaitFor(loaded, 30000))
        return false;
    // Runs only once `loaded` has held, so it may dereference the page's data, and before the
    // shot, so its changes are in the picture.
    if (then)
        then();
    return gallery.shoot(&window, name);
}
} // namespace

class SupplierPagesGalleryTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void pages_data() { Gallery::rows(); }
    void pages() {
        QFETCH(bool, dark);
        Gallery gallery(dark, QColor("#1F6FEB"));
        Stand stand;
        BusinessController& c = *stand.f->controller;
        // Each data row takes twelve pictures: two languages, two sizes, three pages. The value
        // returned by the switch is held for the whole pass over both sizes.
        for (const bool kazakh : {false, true}) {
            const auto language = switchAppLanguage(kazakh ? u"kk"_s : u"ru"_s);
            for (const auto& [size, suffix] :
                 {std::pair(QSize(1600, 1000), u"1600"_s), std::pair(QSize(1024, 640), u"1024"_s)}) {
                // The tail keeps names apart within a row, as in "1600" for Russian and "1024_kk"
                // for Kazakh.
                const QString tail = suffix + (kazakh ? u"_kk"_s : QString());
                auto* invoices = new SupplierInvoicesScreen(c);
                QVERIFY(shootPage(
                    gallery, invoices, size, u"supplier_pages_invoices_"_s + tail,
                    [invoices] { return invoices->invoices().has_value() && !invoices->loading(); },
                    [invoices] {
                        // Two of one supplier's documents chosen: the selection card shows.
                        QStringList chosen;
                        // The ids are gathered first and ticked after the loop, so no row is
                        // ticked while the list is being walked.
                        for (const SupplierInvoice& row : invoices->invoices()->items)
                            if (SupplierInvoicesScreen::selectable(row) && row.supplierId == u"sup-arman" &&
                                chosen.size() < 2)
                                chosen << row.id;
                        for (const QString& id : chosen)
                            invoices->setTicked(id, true);
                    }));
                auto* balances = new SupplierBalanceScreen(c);
                QVERIFY(shootPage(gallery, balances, size, u"supplier_pages_balances_"_s + tail,
                                  [balances] { return balances->balances().has_value() && !balances->loading(); }));
                auto* till = new TillSuppliersScreen(c);
                // Copied out inside `then`, because the screen is already gone when the count is
                // compared. Three cards are expected at 1600 as well as at 1024.
                int cards = 0;
                QVERIFY(shootPage(
                    gallery, till, size, u"supplier_pages_till_"_s + tail,
                    [till] { return till->suppliers().has_value() && !till->loading(); },
                    [till, &cards] { cards = till->findChild<SupplierCards*>(u"tillSupplierCards"_s)->count(); }));
                QCOMPARE(cards, 3);
            }
        }
        // Checked once at the end, on the client shared by all the pages of this row.
        QVERIFY(allAnswered(*c.api().client()));
    }
};

TABRO_TEST(SupplierPagesGalleryTest)
#include "supplier_pages_gallery_test.moc"
