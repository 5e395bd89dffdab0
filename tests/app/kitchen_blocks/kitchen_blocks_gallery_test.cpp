// The kitchen blocks over the stand-in server's sample branches, as `make run` shows them: the
// mixed branch with its station ways and printers, the voice events and the kitchen phone;
// screenshots wide and narrow, light and dark (build/<preset>/screenshots/kitchen_blocks_*.png).
#include "kit_test_theme.h"
#include "kitchen_fixture.h"
#include "stand_in_routes.h"
#include "test_main.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

namespace {

// Answers branch r2 as the stand-in's branch of that id.
std::shared_ptr<DevServer> standIn(CardPage& p, const QString& branch) {
    auto stand = std::make_shared<DevServer>(standInData());
    const FakeHandler forward = [stand, branch](const FakeRequest& request) {
        FakeRequest asked = request;
        asked.path.replace(u"/restaurants/r2/"_s, u"/restaurants/"_s + branch + u'/');
        if (asked.query.hasQueryItem(u"restaurantId"_s)) {
            asked.query.removeQueryItem(u"restaurantId"_s);
            asked.query.addQueryItem(u"restaurantId"_s, branch);
        }
        return stand->answer(asked);
    };
    for (const QByteArray& method : {QByteArray("GET"), QByteArray("PATCH"), QByteArray("PUT")})
        for (const QString& path :
             QStringList{kSettingsPath, kErtPath, kNormsPath, kStationsPath, kPrintersPath, kVoicePath,
                         kPhonePath, kPhonePath + u"/*"_s, u"/api/v1/restaurants/r2/stations/*"_s})
            p.server().on(method, path, forward);
    return stand;
}

const QStringList kAllRights{u"device.manage"_s, u"ert.manage"_s, u"kitchen.phone.manage"_s};

} // namespace

class KitchenBlocksGalleryTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void theSampleBranches() {
        KitchenPage p({.rights = kAllRights});
        standIn(p, u"r-mangilik"_s);
        p.open();
        QTRY_VERIFY(p.shows(u"station-st-hot"_s));
        QTRY_VERIFY(p.settled());
        QCOMPARE(p.message(), QString());
        QCOMPARE(p.text(u"station-st-hot-note"_s), u"Чек печатает «Принтер горячего цеха»"_s);
        QCOMPARE(p.text(u"station-st-cold-note"_s), u"Чек печатает «Кухня, весь заказ»"_s);
        QVERIFY(!p.find(u"station-st-pizza"_s));
        // Print stations are not on the screen block; the bar's own value opened its card.
        QVERIFY(p.shows(u"stationMarksRow-st-bar"_s));
        QVERIFY(!p.find(u"stationMarksRow-st-hot"_s));
        QVERIFY(p.shows(u"readyByCard"_s));
        QCOMPARE(p.switchRow(u"voiceOn-COURIER_ARRIVED"_s)->titleLabel()->text(), u"Курьер приехал"_s);
        QVERIFY(p.shows(u"fire-st-pizza"_s));
        QCOMPARE(p.text(u"phoneKitchenCount"_s), u"Включено: 1"_s);

        // The stand-in keeps a phone switch and the voice.
        pressControl(p.need(u"phoneKitchen-u-cook-2"_s));
        QTRY_COMPARE(p.text(u"phoneKitchenCount"_s), u"Включено: 2"_s);
        QTRY_COMPARE(p.switchRow(u"phoneKitchen-u-cook-2"_s)->titleLabel()->text(), u"Ерлан Жумабаев"_s);
        pressControl(p.need(u"kdsVoice"_s));
        QTRY_VERIFY(!p.shows(u"voiceEvent-NEW_ORDER"_s));
        // A station's way goes to the stand-in and the block reads the lists again.
        const int before = p.server().count("GET", kPrintersPath);
        p.press(u"stationWay-st-bar-PRINT"_s);
        CardPage::giveReason();
        QTRY_VERIFY(p.server().count("GET", kPrintersPath) > before);
        QTRY_VERIFY(p.settled());
    }

    void pictures_data() { Gallery::rows(); }
    void pictures() {
        QFETCH(bool, dark);
        for (const int width : {1180, 480}) {
            const QString size = width > 900 ? u"wide"_s : u"narrow"_s;
            Gallery gallery(dark, QColor("#1F6FEB"));
            KitchenPage p({.rights = kAllRights, .admin = true});
            standIn(p, u"r-mangilik"_s);
            p.open(width);
            p.window->resize(width, 1600);
            QTRY_VERIFY(p.shows(u"station-st-hot"_s));
            QTRY_VERIFY(p.shows(u"voiceEvent-NEW_ORDER"_s));
            QTRY_VERIFY(p.shows(u"phoneKitchen-u-cook-1"_s));
            QTRY_VERIFY(p.settled());
            QVERIFY(gallery.shoot(p.window.get(), u"kitchen_blocks_"_s + size));
            auto* scroll = p.need<QScrollArea>(u"branchPage"_s);
            auto* phone = p.need(u"kitchenPhoneBlock"_s);
            scroll->ensureWidgetVisible(phone, 0, 0);
            QVERIFY(gallery.shoot(p.window.get(), u"kitchen_blocks_phone_"_s + size));
            scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
            QVERIFY(gallery.shoot(p.window.get(), u"kitchen_blocks_end_"_s + size));
        }
    }
};

TABRO_TEST(KitchenBlocksGalleryTest)

#include "kitchen_blocks_gallery_test.moc"
