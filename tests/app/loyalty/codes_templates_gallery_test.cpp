// Screenshots of the message templates and promo codes tabs and their dialogs, light and dark
// (build/<preset>/screenshots/templates_*.png, promo_codes_*.png).
#include "app_language.h"
#include "kit_test_theme.h"
#include "loyalty_fixture.h"
#include "test_main.h"
#include "i18n/common/strings.h"
#include "ui/loyalty/promo_codes_tab.h"
#include "ui/loyalty/templates_tab.h"
#include "widgets/controls.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QTest>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

QJsonArray galleryTemplates() {
    return QJsonArray{
        QJsonObject{{"id", "t1"}, {"name", "С днём рождения"}, {"channel", "SMS"}, {"kind", "MARKETING"},
                    {"body", "{name}, с днём рождения! Дарим {bonus} бонусов. Промокод {code}"}, {"active", true}},
        QJsonObject{{"id", "t2"}, {"name", "Приветствие"}, {"channel", "WHATSAPP"}, {"kind", "MARKETING"},
                    {"waName", "welcome_bonus"}, {"approvalBy", "META"}, {"metaStatus", "APPROVED"},
                    {"body", "Здравствуйте, {{1}}! На вашем счету {{2}} бонусов."},
                    {"bodyKk", "Сәлеметсіз бе, {{1}}! Шотыңызда {{2}} бонус бар."}, {"active", true}},
        QJsonObject{{"id", "t3"}, {"name", "Отзыв о заказе"}, {"channel", "WHATSAPP"}, {"kind", "SERVICE"},
                    {"waName", "order_review"}, {"approvalBy", "MANUAL"}, {"body", "{{1}}, оцените ваш заказ."},
                    {"active", true}},
        QJsonObject{{"id", "t4"}, {"name", "Напоминание о брони"}, {"channel", "WHATSAPP"}, {"kind", "SERVICE"},
                    {"body", "{name}, ждём вас сегодня в 19:00"}, {"active", true}},
        QJsonObject{{"id", "t5"}, {"name", "Заказ готов"}, {"channel", "PUSH"}, {"kind", "SERVICE"},
                    {"title", "Ваш заказ готов"}, {"body", "{name}, заказ ждёт на выдаче"}, {"active", false}}};
}

QJsonArray galleryCodes() {
    return QJsonArray{
        QJsonObject{{"id", "c1"}, {"code", "PIZZA500"}, {"active", true}, {"promotionName", "Пицца по промокоду"},
                    {"used", 3}, {"maxUsesTotal", 50}, {"validTo", "2027-01-31T18:59:59Z"}},
        QJsonObject{{"id", "c2"}, {"code", "FRIENDS-2026"}, {"active", true}, {"promotionName", "Пицца по промокоду"},
                    {"used", 41}, {"maxUsesPerCustomer", 1}},
        QJsonObject{{"id", "c3"}, {"code", "AUTUMN300"}, {"active", false}, {"promotionName", "Осенние промокоды"},
                    {"used", 77}, {"maxUsesTotal", 100}}};
}

} // namespace

class CodesTemplatesGalleryTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void tabs_data() {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("width");
        QTest::newRow("light") << false << u"ru"_s << 900;
        QTest::newRow("dark") << true << u"ru"_s << 900;
        QTest::newRow("dark kk narrow") << true << u"kk"_s << 560;
    }
    void tabs() {
        QFETCH(bool, dark);
        QFETCH(QString, language);
        QFETCH(int, width);
        Gallery gallery(dark, QColor("#1F6FEB"));
        FixedBranchZone zone;
        auto f = loyaltyFixture({"loyalty.manage", "campaign.manage"});
        awaitTask(f->controller->language().choose(language));
        const auto russianAfter = appTextsIn(language);
        const QString suffix = language == u"kk" ? u"_kk"_s : QString();
        f->server.on("GET", kCrmBase + u"/message-templates"_s,
                     FakeResponse::json(QJsonObject{{"items", galleryTemplates()}}));
        f->server.on("GET", kCrmBase + u"/promo-codes"_s, FakeResponse::json(QJsonObject{{"items", galleryCodes()}}));
        f->server.on("GET", kCrmBase + u"/promotions"_s,
                     FakeResponse::json(QJsonObject{
                         {"items", QJsonArray{QJsonObject{{"id", "p1"},
                                                          {"status", "ACTIVE"},
                                                          {"current", QJsonObject{{"name", "Пицца по промокоду"},
                                                                                  {"requiresCode", true}}}}}}}));
        {
            QWidget window;
            window.resize(width, 720);
            auto* layout = new QVBoxLayout(&window);
            auto* tab = new TemplatesTab(*f->controller, &window);
            layout->addWidget(tab);
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            QTRY_VERIFY(tab->templates().has_value());
            QVERIFY(gallery.shoot(&window, u"templates"_s + suffix));
            ScreenHarness h(&window);
            h.press(u"newTemplate"_s);
            QTRY_VERIFY(visibleNamed(u"templateName"_s));
            auto* channel = qobject_cast<TabroSelect*>(visibleNamed(u"templateChannel"_s));
            QVERIFY(channel);
            channel->combo()->setCurrentIndex(1);
            Q_EMIT channel->combo()->activated(1);
            qobject_cast<QLineEdit*>(visibleNamed(u"templateName"_s))->setText(u"Приветствие"_s);
            qobject_cast<QLineEdit*>(visibleNamed(u"templateWaName"_s))->setText(u"welcome_bonus"_s);
            qobject_cast<QPlainTextEdit*>(visibleNamed(u"templateBody"_s))
                ->setPlainText(u"Здравствуйте, {{1}}! На вашем счету {{2}} бонусов."_s);
            QVERIFY(gallery.shoot(visibleNamed(u"formDialog"_s)->window(), u"templates_dialog"_s + suffix));
            h.press(u"formCancel"_s);
            QTRY_VERIFY(!visibleNamed(u"templateName"_s));
        }
        QWidget window;
        window.resize(width, 720);
        auto* layout = new QVBoxLayout(&window);
        auto* tab = new PromoCodesTab(*f->controller, &window);
        layout->addWidget(tab);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_VERIFY(tab->isLoaded());
        QVERIFY(gallery.shoot(&window, u"promo_codes"_s + suffix));
        ScreenHarness h(&window);
        h.press(u"newCode"_s);
        QTRY_VERIFY(visibleNamed(u"codeText"_s));
        qobject_cast<QLineEdit*>(visibleNamed(u"codeText"_s))->setText(u"pizza500"_s);
        QVERIFY(gallery.shoot(visibleNamed(u"formDialog"_s)->window(), u"promo_codes_dialog"_s + suffix));
        h.press(u"formCancel"_s);
        QTRY_VERIFY(!visibleNamed(u"codeText"_s));
    }
};

TABRO_TEST(CodesTemplatesGalleryTest)
#include "codes_templates_gallery_test.moc"
