// Screenshots of the supplier ledger pages over the stand-in server's sample data, light and
// dark, wide (1600 x 1000) and narrow (the cards, 700 wide; the check at 1024 x 640), and the
// operations in Kazakh (build/<preset>/screenshots/ledgers_*.png).
#include "../purchase/purchase_fixture.h"
#include "app_language.h"
#include "kit_test_theme.h"
#include "screen_harness.h"
#include "stand_in_routes.h"
#include "test_main.h"
#include "ui/common/message_area.h"
#include "ui/suppliers/payment_check_screen.h"
#include "ui/suppliers/reconciliation_act_screen.h"
#include "ui/suppliers/supplier_operations_screen.h"

#include <QTest>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {
struct Stand {
    // Declared before the fixture and so destroyed after it: the server's fallback answers through
    // dev, which must outlive that server.
    DevServer dev{standInData()};
    std::unique_ptr<ControllerFixture> f = std::make_unique<ControllerFixture>();
    Stand() {
        QJsonObject me = sampleMe();
        me.insert("permissions", QJsonArray{"supplier.debt.view", "supplier.reconciliation.view"});
        // The sample user is given just the two rights these pages need, on a route of its own;
        // the fallback below answers from the sample data.
        f->server.on("GET", kBase + "/me", FakeResponse::json(me));
        f->server.setFallback([this](const FakeRequest& request) { return dev.answer(request); });
        // Signing in comes last, as the routes above must be in place before its requests go out.
        awaitTask(f->signIn());
    }
};

// Shows the page in a window of its own and shoots it once loaded says its data is there. The
// window takes the page as its child and destroys it on return, so the caller's pointer is dead
// afterwards.
bool shootPage(const Gallery& gallery, QWidget* page, const QSize& size, const QString& name,
               const std::function<bool()>& loaded) {
    QWidget window;
    window.resize(size);
    MessageArea::host(&window);
    auto* column = new QVBoxLayout(&window);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(page);
    window.show();
    // A page that never loads gives false without a picture, so an empty screenshot is not stored
    // as a good one.
    if (!QTest::qWaitForWindowExposed(&window) || !tabroWaitFor(loaded, 30000))
        return false;
    return gallery.shoot(&window, name);
}
} // namespace

class LedgersGalleryTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void pages_data() { Gallery::rows(); }
    void pages() {
        QFETCH(bool, dark);
        Gallery gallery(dark, QColor("#1F6FEB"));
        Stand stand;
        BusinessController& c = *stand.f->controller;
        // Both screens are made anew for each size, because shootPage() has destroyed the ones
        // before.
        for (const auto& [size, suffix] :
             {std::pair(QSize(1600, 1000), u"wide"_s), std::pair(QSize(700, 900), u"narrow"_s)}) {
            auto* ops = new SupplierOperationsScreen(c, u"sup-arman"_s, u"ТОО «Арман Продукт»"_s);
            // The lambda holds a bare pointer to the screen, which is fine as it is called only
            // while shootPage() keeps the page alive.
            QVERIFY(shootPage(gallery, ops, size, u"ledgers_operations_"_s + suffix,
                              [ops] { return ops->operations().has_value(); }));
            auto* act =
                new ReconciliationActScreen(c, true, SupplierRef{.id = u"sup-sut"_s, .name = u"Сүт жолы"_s});
            QVERIFY(shootPage(gallery, act, size, u"ledgers_act_"_s + suffix,
                              [act] { return act->act().has_value(); }));
        }
        auto* check = new PaymentCheckScreen(c);
        QVERIFY(shootPage(gallery, check, QSize(1024, 640), u"ledgers_check"_s,
                          [check] { return check->check().has_value(); }));
        auto* wide = new PaymentCheckScreen(c);
        QVERIFY(shootPage(gallery, wide, QSize(1600, 1000), u"ledgers_check_wide"_s,
                          [wide] { return wide->check().has_value(); }));

        // The switch comes after the other shots so that they keep the starting language, and
        // before the screen is built so that it is worded in Kazakh from the start. The result
        // stays in a named variable until the test ends.
        const auto kazakh = switchAppLanguage(u"kk"_s);
        auto* kk = new SupplierOperationsScreen(c, u"sup-almafood"_s, u"ТОО «Алма Фуд»"_s);
        QVERIFY(shootPage(gallery, kk, QSize(1024, 640), u"ledgers_operations_kk"_s,
                          [kk] { return kk->operations().has_value(); }));
    }
};

TABRO_TEST(LedgersGalleryTest)
#include "ledgers_gallery_test.moc"
