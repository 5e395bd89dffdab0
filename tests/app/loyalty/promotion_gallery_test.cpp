// Screenshots of the ready promotions' cards, of the promotion builder in one and two columns, and
// of the promotions tab as a table and as cards, light and dark (build/<preset>/screenshots/
// ready_*.png, builder_*.png, promotions_*.png).
#include "app_language.h"
#include "kit_test_theme.h"
#include "promotion_fixture.h"
#include "test_main.h"
#include "i18n/common/strings.h"
#include "ui/common/page.h"
#include "ui/loyalty/promotions_tab.h"

#include <QJsonDocument>
#include <QScopeGuard>
#include <QTest>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

// Each data row draws three scenes with the same theme and language: the ready promotions, the
// promotions tab and the builder. Every shot waits for its data first, otherwise the picture would
// show a half-loaded screen.
class PromotionGalleryTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void shots_data() {
        // Russian is drawn light and dark, Kazakh only dark, so there are three rows and not four.
        themeLanguageRows({{false, "ru"}, {true, "ru"}, {true, "kk"}});
    }
    void shots() {
        QFETCH(bool, dark);
        QFETCH(QString, language);
        Gallery gallery(dark, QColor("#1F6FEB"));
        const auto russianAfter = appTextsIn(language);
        // Kazakh shots get their own ending, as in builder_1280_kk, so they do not overwrite the
        // dark Russian ones, which have none.
        const QString suffix = language == u"kk" ? u"_kk"_s : QString();

        {
            // The number of running promotions agrees with the ids beside it, 3 with p1 to p3 and
            // 1 with p4. The zeros show cards that are not switched on.
            ReadyWindow w(QJsonArray{readyTemplate(u"FIRST_ORDER"_s, 0), readyTemplate(u"SECOND_ORDER"_s, 0),
                                     readyTemplate(u"BIRTHDAY"_s, 3, QJsonArray{"p1", "p2", "p3"}),
                                     readyTemplate(u"WIN_BACK"_s, 1, QJsonArray{"p4"}),
                                     readyTemplate(u"GIFT_OVER_SUM"_s, 0), readyTemplate(u"REFER_FRIEND"_s, 0)},
                          1100);
            awaitTask(w.f->controller->language().choose(language));
            QVERIFY(w.loaded());
            // The last card of the list is waited for, because loaded data does not yet mean that
            // its widgets are on screen.
            QTRY_VERIFY(w.shows(u"template-REFER_FRIEND"_s));
            QVERIFY(gallery.shoot(&w.window, u"ready"_s + suffix));
        }
        for (const bool wide : {true, false}) {
            const auto nowBefore = promotionsNow;
            // The clock is fixed at noon on 15 June 2026, so the shots look the same on any day.
            // Against it lunch and weekend are running, spring 2027 has not begun and autumn 2025
            // is over, though the status of all four is ACTIVE.
            promotionsNow = [] { return QDateTime(QDate(2026, 6, 15), QTime(12, 0), Qt::UTC); };
            // The guard puts the real clock back even when a failed check returns early; otherwise
            // later tests would run with the fixed date.
            const auto clockAfter = qScopeGuard([nowBefore] { promotionsNow = nowBefore; });
            auto f = loyaltyFixture({"loyalty.manage"});
            awaitTask(f->controller->language().choose(language));
            const auto made = [](const QString& id, const char* name, const char* mechanic, const QJsonObject& params,
                                 const char* from, const char* to, const char* status = "ACTIVE") {
                return QJsonObject{{"id", id}, {"code", id.toUpper()}, {"status", status},
                                   {"current", QJsonObject{{"name", name}, {"mechanic", mechanic}, {"params", params},
                                                           {"versionNo", 2}, {"validFrom", from}, {"validTo", to},
                                                           {"conditions", QJsonObject{{"weekdays", QJsonArray{1, 2, 3, 4, 5}},
                                                                                      {"hours", QJsonObject{{"from", 12}, {"to", 15}}}}}}}};
            };
            const QJsonArray list{
                made(u"lunch"_s, "Бизнес-ланч дешевле", "FIXED", {{"amount", "500"}}, "2026-01-01T00:00:00Z", "2026-12-31T18:59:59Z"),
                made(u"weekend"_s, "Выходные 3+1", "N_PLUS_M", {{"n", 3}, {"m", 1}}, "2026-03-01T00:00:00Z", "2026-09-01T00:00:00Z"),
                made(u"spring"_s, "Весна 2027", "PERCENT", {{"percent", "15"}}, "2027-03-01T00:00:00Z", "2027-05-31T18:59:59Z"),
                made(u"autumn"_s, "Осенняя доставка", "FREE_DELIVERY", {}, "2025-09-01T00:00:00Z", "2025-11-30T18:59:59Z"),
            };
            f->server.on("GET", kPromotions, FakeResponse::json(QJsonObject{{"items", list}}));
            f->server.on("GET", kCrmBase + "/menu-categories", FakeResponse::json(QJsonObject{{"items", QJsonArray{}}}));
            int n = 0;
            // Gives each promotion figures of its own. A braced list is evaluated from left to
            // right, so orders reads n before discountCost raises it: the first gets 120 and
            // 60500, the second 157 and 61750. Swapping the two entries would shift the orders by
            // one step.
            for (const QJsonValue& p : list)
                f->server.on("GET", kPromotions + u"/"_s + p.toObject().value("id").toString() + u"/economics"_s,
                             FakeResponse::json(QJsonObject{{"orders", 120 + 37 * n}, {"discountCost", QString::number(60500 + 1250 * n++)},
                                                            {"revenue", "316253"}, {"grossProfit", "118400"},
                                                            {"avgCheck", "2630"}, {"promoCodeUses", 0}}));
            // Declared after the fixture, so the window and its tab are destroyed while the
            // controller still exists.
            QWidget window;
            // The narrow shot needs both this scope, which tells the page that it is not wide, and
            // the 480 window below. It is made before the tab, so the tab finds it from the start.
            if (!wide)
                new PageScope(&window, PageScopeData{.wide = false});
            window.resize(wide ? 1280 : 480, 900);
            auto* layout = new QVBoxLayout(&window);
            layout->setContentsMargins(0, 0, 0, 0);
            auto* tab = new PromotionsTab(*f->controller, &window);
            layout->addWidget(tab);
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            // Figures come by a separate request for each promotion, so the shot waits until all
            // four are in.
            QTRY_COMPARE(tab->economicsCache().size(), 4);
            QVERIFY(gallery.shoot(&window, (wide ? u"promotions_table"_s : u"promotions_cards"_s) + suffix));
        }
        for (int width : {1280, 1024}) {
            PromotionBuilderWindow w(
                QJsonDocument::fromJson(R"({"id":"p1","code":"LUNCH","current":{"name":"Бизнес-ланч дешевле",
                    "mechanic":"FIXED","versionNo":1,"params":{"amount":"500"},
                    "conditions":{"categoryIds":["k2"],"weekdays":[1,2,3,4,5],"hours":{"from":12,"to":15},"orderNo":2}}})")
                    .object(),
                std::nullopt, width);
            // The language is chosen after the window is built, so the builder changes its texts
            // in place.
            awaitTask(w.f->controller->language().choose(language));
            QVERIFY(w.refsLoaded());
            // The fixture opens the window 900 high; the shot takes 1000 to show more of the form.
            w.window.resize(width, 1000);
            QVERIFY(gallery.shoot(&w.window, u"builder_"_s + QString::number(width) + suffix));
        }
    }
};

TABRO_TEST(PromotionGalleryTest)
#include "promotion_gallery_test.moc"
