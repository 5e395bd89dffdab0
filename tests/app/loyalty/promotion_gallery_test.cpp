// Screenshots of the ready promotions' cards and of the promotion builder in one and two
// columns, light and dark (build/<preset>/screenshots/ready_*.png, builder_*.png).
#include "kit_test_theme.h"
#include "promotion_fixture.h"
#include "test_main.h"
#include "i18n/strings.h"

#include <QJsonDocument>
#include <QScopeGuard>
#include <QTest>

using namespace Qt::StringLiterals;

class PromotionGalleryTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void shots_data() {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QString>("language");
        QTest::newRow("light") << false << u"ru"_s;
        QTest::newRow("dark") << true << u"ru"_s;
        QTest::newRow("dark kk") << true << u"kk"_s;
    }
    void shots() {
        QFETCH(bool, dark);
        QFETCH(QString, language);
        Gallery gallery(dark, QColor("#1F6FEB"));
        setAppStrings(stringsFor(language));
        const auto russianAfter = qScopeGuard([] { setAppStrings(stringsFor(u"ru"_s)); });
        const QString suffix = language == u"kk" ? u"_kk"_s : QString();

        {
            ReadyWindow w(QJsonArray{readyTemplate(u"FIRST_ORDER"_s, 0), readyTemplate(u"SECOND_ORDER"_s, 0),
                                     readyTemplate(u"BIRTHDAY"_s, 3, QJsonArray{"p1", "p2", "p3"}),
                                     readyTemplate(u"WIN_BACK"_s, 1, QJsonArray{"p4"}),
                                     readyTemplate(u"GIFT_OVER_SUM"_s, 0), readyTemplate(u"REFER_FRIEND"_s, 0)},
                          1100);
            awaitTask(w.f->controller->language().choose(language));
            QVERIFY(w.loaded());
            QTRY_VERIFY(w.shows(u"template-REFER_FRIEND"_s));
            QVERIFY(gallery.shoot(&w.window, u"ready"_s + suffix));
        }
        for (int width : {1280, 1024}) {
            PromotionBuilderWindow w(
                QJsonDocument::fromJson(R"({"id":"p1","code":"LUNCH","current":{"name":"Бизнес-ланч дешевле",
                    "mechanic":"FIXED","versionNo":1,"params":{"amount":"500"},
                    "conditions":{"categoryIds":["k2"],"weekdays":[1,2,3,4,5],"hours":{"from":12,"to":15},"orderNo":2}}})")
                    .object(),
                std::nullopt, width);
            awaitTask(w.f->controller->language().choose(language));
            QVERIFY(w.refsLoaded());
            w.window.resize(width, 1000);
            QVERIFY(gallery.shoot(&w.window, u"builder_"_s + QString::number(width) + suffix));
        }
    }
};

TABRO_TEST(PromotionGalleryTest)
#include "promotion_gallery_test.moc"
