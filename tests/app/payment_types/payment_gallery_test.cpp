// Screenshots of the payment types page (the list with a card, and the narrow list and card)
// and of the online payment page, light and dark (build/<preset>/screenshots/payment_*.png).
#include "kit_test_theme.h"
#include "payment_pages.h"
#include "test_main.h"

#include "ui/finance/settings/online_payment_screen.h"
#include "ui/finance/settings/payment_types_card.h"
#include "ui/finance/settings/payment_types_screen.h"

using namespace Qt::Literals::StringLiterals;

namespace {

using Obj = QJsonObject;

// Registers the answers for both pages at once. The slots call it before they build the page, so
// the page's first requests already find their routes.
void serve(FakeServer& server) {
    server.on("GET", kBase + "/payment-types", FakeResponse::json(Obj{{"items", sampleTypes()}}));
    server.on("GET", kBase + "/management-categories", FakeResponse::json(Obj{{"items", sampleCategories()}}));
    accountRoutes(server);
    // The code for the keys is derived from the id, so "test_keys" gives "TEST_KEYS". Both
    // connections use a-bank, which sampleAccounts() also lists under the same name.
    const auto connection = [](const QString& id, const QString& name, const QString& status, bool network,
                               const QString& environment, bool keys) {
        return Obj{{"id", id},         {"name", name},          {"status", status},
                   {"network", network}, {"environment", environment}, {"credentialsCode", id.toUpper()},
                   {"keysFound", keys}, {"accountId", "a-bank"}, {"accountName", "Счёт a-bank"}};
    };
    // The three branches cover three cases: r1 has no choice of its own and ends up with main, r2
    // has chosen test_keys, and r3 has neither a choice nor an effective connection.
    server.on("GET", kBase + "/payment-connections",
              FakeResponse::json(Obj{
                  {"enabled", false},
                  {"serverTerminal", true},
                  {"items", QJsonArray{connection("main", "Halyk · сеть", "ACTIVE", true, "PRODUCTION", true),
                                       connection("test_keys", "Halyk · проверка", "PAUSED", false, "SANDBOX", false)}},
                  {"branches", QJsonArray{Obj{{"restaurantId", "r1"}, {"effectiveConnectionId", "main"}},
                                          Obj{{"restaurantId", "r2"}, {"connectionId", "test_keys"},
                                              {"effectiveConnectionId", "test_keys"}},
                                          Obj{{"restaurantId", "r3"}}}}}));
}

} // namespace

class PaymentGalleryTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The rows must supply the bool column "dark" that the slot fetches.
    void paymentTypes_data() { Gallery::rows(); }
    void paymentTypes() {
        QFETCH(bool, dark);
        // Each width gets its own fixture and page, so no selection carries over. The locals die
        // in reverse order: the page goes before the fixture whose controller it refers to.
        for (const int width : {1280, 640}) {
            Gallery gallery(dark, QColor("#1F6FEB"));
            auto f = financeFixture({}, {"network.settings"});
            serve(f->server);
            PageWindow<PaymentTypesScreen> page(*f->controller, width);
            QVERIFY(f->server.waitForRequest("GET", kBase + "/management-categories"));
            // A request that has reached the server is not yet an answer shown on the page, so the
            // loaded state is awaited separately.
            QTRY_VERIFY(page.screen->loaded() && !page.screen->loading());
            const QString size = width > 900 ? u"wide"_s : u"narrow"_s;
            if (width > 900) {
                // t-taste is the sample type with an order limit, and its limit field appearing
                // shows that the card is up.
                spawn(page.screen->select(u"t-taste"_s), u"gallery"_s);
                QTRY_VERIFY(page.find("paymentTypeLimit"));
            } else {
                // In the narrow window the list is shot before a type is selected and the card
                // afterwards, which gives two pictures for 640 and one for 1280.
                QVERIFY(gallery.shoot(&page.window, u"payment_types_list_"_s + size));
                spawn(page.screen->select(u"t-kaspi"_s), u"gallery"_s);
                QTRY_VERIFY(page.find("paymentTypeAccount"));
            }
            QVERIFY(gallery.shoot(&page.window, u"payment_types_"_s + size));
        }
    }
    void onlinePayment_data() { Gallery::rows(); }
    void onlinePayment() {
        QFETCH(bool, dark);
        for (const int width : {1280, 640}) {
            Gallery gallery(dark, QColor("#1F6FEB"));
            auto f = financeFixture({}, {"network.settings"});
            serve(f->server);
            PageWindow<OnlinePaymentScreen> page(*f->controller, width);
            // This page is waited for by its request for accounts, not by the categories as above.
            QVERIFY(f->server.waitForRequest("GET", kBase + "/financial-accounts"));
            QTRY_VERIFY(page.screen->loaded() && !page.screen->loading());
            // The parentheses are needed: + binds tighter than ?:, so without them the joined text
            // would become the condition.
            QVERIFY(gallery.shoot(&page.window, u"payment_online_"_s + (width > 900 ? u"wide"_s : u"narrow"_s)));
        }
    }
};

TABRO_TEST(PaymentGalleryTest)
#include "payment_gallery_test.moc"
