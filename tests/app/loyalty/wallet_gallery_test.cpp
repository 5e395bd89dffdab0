// Screenshots of the bonus wallet and its two dialogs, light and dark
// (build/<preset>/screenshots/wallet_*.png).
#include "app_language.h"
#include "kit_test_theme.h"
#include "loyalty_fixture.h"
#include "test_main.h"
#include "i18n/common/strings.h"
#include "ui/loyalty/wallet_section.h"

#include <QScopeGuard>
#include <QTest>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {
// Draws the bonus wallet from a made-up history and saves three pictures per row: the wallet
// itself, the opening balance dialog and the manual adjustment dialog. The rows cover light
// Russian, dark Russian and dark Kazakh. The answer is scripted before the section is built, and
// each dialog is filled, shot and then cancelled, so nothing is posted. The history mixes signs,
// sources and notes so that one picture shows many kinds of line.
QJsonObject galleryWallet() {
    QJsonArray history{movement(u"SPEND"_s, u"-150.50"_s),
                       movement(u"EARN"_s, u"200"_s),
                       movement(u"ADJUSTMENT"_s, u"500"_s, u"ADMIN"_s, u"Компенсация за долгую доставку"_s),
                       movement(u"EXPIRE"_s, u"-300"_s, u"SYSTEM"_s),
                       movement(u"EARN"_s, u"1000"_s, u"CAMPAIGN"_s, u"Двойные бонусы в день рождения"_s)};
    return walletJson(history, u"10997.50"_s,
                      QJsonArray{QJsonObject{{"amount", "1000.00"}, {"expiresAt", "2026-04-12"}}});
}
} // namespace

class WalletGalleryTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void wallet_data() {
        themeLanguageRows({{false, "ru"}, {true, "ru"}, {true, "kk"}});
    }
    void wallet() {
        QFETCH(bool, dark);
        QFETCH(QString, language);
        Gallery gallery(dark, QColor("#1F6FEB"));
        FixedBranchZone zone;
        auto f = loyaltyFixture({"crm.view", "loyalty.adjust"});
        awaitTask(f->controller->language().choose(language));
        // The root view's part: the catalogue of the chosen language, Russian again after.
        const auto russianAfter = appTextsIn(language);
        // Two rows are dark and differ only in language, so the Kazakh one adds "_kk" to its
        // picture names: "wallet" becomes "wallet_kk".
        const QString kk = language == u"kk" ? u"_kk"_s : QString();
        f->server.on("GET", kCrmBase + u"/loyalty/customers/g1/wallet"_s, FakeResponse::json(galleryWallet()));
        QWidget window;
        window.resize(560, 640);
        auto* layout = new QVBoxLayout(&window);
        auto* section = new WalletSection(*f->controller, u"g1"_s, &window);
        layout->addWidget(section);
        layout->addStretch(1);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        ScreenHarness h(&window);
        QTRY_VERIFY(h.find(u"walletBalance"_s));
        QVERIFY(gallery.shoot(&window, u"wallet"_s + kk));

        h.press(u"openingBonus"_s);
        QTRY_VERIFY(visibleNamed(u"openingAmount"_s));
        h.type(u"openingAmount"_s, u"3200"_s);
        h.type(u"openingRef"_s, u"CARD-0042"_s);
        h.type(u"openingReason"_s, u"Перенос из iiko 14.12"_s);
        QVERIFY(gallery.shoot(visibleNamed(u"formDialog"_s)->window(), u"wallet_opening"_s + kk));
        // Cancel, then wait until the field is gone: the next dialog also answers to "formDialog",
        // and a leftover one could be found in its place.
        h.press(u"formCancel"_s);
        QTRY_VERIFY(!visibleNamed(u"openingAmount"_s));

        h.press(u"adjustBonus"_s);
        QTRY_VERIFY(visibleNamed(u"adjustAmount"_s));
        // Deduct is pressed so that the picture shows the direction that is not preselected.
        h.press(u"adjustDirection-deduct"_s);
        h.type(u"adjustAmount"_s, u"150"_s);
        h.type(u"adjustReason"_s, u"Бонусы начислены по ошибке"_s);
        QVERIFY(gallery.shoot(visibleNamed(u"formDialog"_s)->window(), u"wallet_adjust"_s + kk));
        h.press(u"formCancel"_s);
        QTRY_VERIFY(!visibleNamed(u"adjustAmount"_s));
    }
};

TABRO_TEST(WalletGalleryTest)
#include "wallet_gallery_test.moc"
