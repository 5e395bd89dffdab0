// The side panel, the street renames page, its dialog and the address check over the stand-in
// server's sample data, light and dark; and the stand-in's own answers to these pages.
#include "../delivery/zone_editor_fixture.h"
#include "kit_test_theme.h"
#include "stand_in_routes.h"
#include "test_main.h"
#include "ui/delivery/address_check_screen.h"
#include "ui/delivery/geo_tiles.h"
#include "ui/delivery/street_renames_screen.h"

#include <QJsonDocument>
#include <QUrlQuery>

using namespace Qt::StringLiterals;
using namespace zone_test;

namespace {
// The stand-in's answer as if asked for its own Almaty branch.
FakeResponse asAlmaty(const DevServer& dev, const FakeServer& server, const FakeRequest& request) {
    // The request arrives const, so the changes below are made to a copy, and what they do not
    // touch is passed on as the app sent it.
    FakeRequest asked = request;
    if (asked.path.endsWith(u"/delivery-map"_s))
        asked.path = u"/api/v1/restaurants/r-dostyk/delivery-map"_s;
    // addQueryItem appends and does not replace, so the old cityId has to go first or the query
    // would hold two.
    if (asked.query.hasQueryItem(u"cityId"_s)) {
        asked.query.removeAllQueryItems(u"cityId"_s);
        asked.query.addQueryItem(u"cityId"_s, u"c-almaty"_s);
    }
    // A body that is not a JSON object gives an empty object here; it then has no cityId, and the
    // original bytes are forwarded untouched.
    QJsonObject body = request.json().toObject();
    if (body.contains(u"cityId"_s)) {
        body.insert(u"cityId"_s, u"c-almaty"_s);
        asked.body = QJsonDocument(body).toJson();
    }
    asked.headers.insert("host", QUrl(server.url()).authority().toLatin1());
    return dev.answer(asked);
}

FakeRequest get(const QString& path, const QString& query) {
    return {.method = "GET", .path = path, .query = QUrlQuery(query)};
}
} // namespace

class ZonePanelGalleryTest : public QObject {
    Q_OBJECT
    TempSettings _settings;
    const DevServer _dev{standInData()};

    // Has to run before the page loads anything, since the first requests already need these
    // answers. The handlers keep a reference to the page, so they must not be called after it is
    // gone.
    void serve(EditorPage& p) {
        p.f->server.on("GET", kMapPath,
                       [this, &p](const FakeRequest& r) { return asAlmaty(_dev, p.f->server, r); });
        p.f->server.setFallback([this, &p](const FakeRequest& r) { return asAlmaty(_dev, p.f->server, r); });
    }
    // QTRY_VERIFY keeps the event loop running while it waits, which lets the answers arrive. By
    // default a timeout marks the test failed but returns only from this helper, so the caller's
    // next lines still run.
    static void still(EditorPage& p) { QTRY_VERIFY(p.f->controller->api().client()->inFlight() == 0); }

private Q_SLOTS:
    void screenshots_data() { Gallery::rows(); }
    void screenshots() {
        QFETCH(bool, dark);
        for (const auto& [name, size] : {std::pair(u"zone_panel_wide"_s, QSize(1280, 900)),
                                         std::pair(u"zone_panel_narrow"_s, QSize(420, 1400))}) {
            // Declared before the page, so it is set up first and destroyed last, after the window
            // it photographs.
            const Gallery gallery(dark, QColor(0x0E, 0x7C, 0x66));
            EditorPage p(size);
            serve(p);
            p.window->setAutoFillBackground(true);
            p.open();
            still(p);
            // Map tiles are counted apart from the API requests, so both counts have to reach zero
            // before the picture is taken.
            QTRY_VERIFY(p.view()->tiles().inFlight() == 0);
            QVERIFY(p.shows(u"inactiveZone-SUBURB"_s));
            QVERIFY(gallery.shoot(p.window.get(), name));
        }
        const Gallery gallery(dark, QColor(0x0E, 0x7C, 0x66));
        EditorPage p({900, 760});
        serve(p);
        p.window->setAutoFillBackground(true);
        auto* renames = new StreetRenamesScreen(*p.f->controller, true);
        // The screen is put into the window's layout directly, without opening the editor or its
        // panel, and the layout makes it a child of the window.
        p.window->layout()->addWidget(renames);
        p.window->show();
        QTRY_VERIFY(renames->_data.has_value());
        QVERIFY(renames->list()->tile(u"suggested-улица Ленина"_s));
        QVERIFY(gallery.shoot(p.window.get(), u"street_renames"_s));
        // The list gives the action's place as a rectangle in its own coordinates, so the click
        // goes to the list widget at the centre of that rectangle.
        QTest::mouseClick(renames->list(), Qt::LeftButton, {},
                          renames->list()->actionRect(u"suggested-улица Ленина"_s).center());
        QTRY_VERIFY(EditorPage::inOpenDialog(u"renameOld"_s));
        // The shot itself is repeated until it succeeds, because finding the field does not yet
        // mean that the dialog can be photographed.
        QTRY_VERIFY(gallery.shoot(p.window.get(), u"street_rename_dialog"_s));
        EditorPage::inOpenDialog(u"cancelRename"_s)->setFocus();
        p.answer(u"cancelRename"_s);
        QTRY_VERIFY(!EditorPage::inOpenDialog(u"renameOld"_s));
        // Deleting the widget also takes it out of the layout, so the next screen does not share
        // the window with it.
        delete renames;
        auto* check = new AddressCheckScreen(*p.f->controller);
        p.window->layout()->addWidget(check);
        // One page of issues is loaded, not the whole result: the sample holds 250 for this city,
        // as the test below shows.
        QTRY_COMPARE(check->_issues.size(), 100);
        still(p);
        QVERIFY(gallery.shoot(p.window.get(), u"address_check"_s));
    }

    void theStandInAnswersThePages() {
        const DevServer dev(standInData());
        const auto json = [](const FakeResponse& r) { return QJsonDocument::fromJson(r.body).object(); };
        // The last page is short: 250 issues from offset 200 leave 50, although 100 are asked for.
        QJsonObject page =
            json(dev.answer(get(u"/api/v1/geo/address-check"_s, u"cityId=c-almaty&offset=200&limit=100"_s)));
        QCOMPARE(page["total"].toInt(), 250);
        QCOMPARE(page["issues"].toArray().size(), 50);
        QCOMPARE(page["previous"].toArray().size(), 4);
        // With a kind given, the total counts only the issues of that kind, so it must lie
        // strictly between 0 and 250.
        page = json(dev.answer(
            get(u"/api/v1/geo/address-check"_s, u"cityId=c-almaty&kind=POINT_PICKED&offset=0&limit=100"_s)));
        QVERIFY(page["total"].toInt() > 0 && page["total"].toInt() < 250);
        for (const QJsonValue& each : page["issues"].toArray())
            QCOMPARE(each["kind"].toString(), u"POINT_PICKED"_s);
        QVERIFY(json(dev.answer(
            get(u"/api/v1/geo/address-check"_s, u"cityId=c-astana&offset=0&limit=100"_s)))["run"]
                    .isNull());

        const QJsonObject renames =
            json(dev.answer(get(u"/api/v1/geo/street-renames"_s, u"cityId=c-almaty"_s)));
        // The sample has to contain every map state and at least one revoked pair, or the pictures
        // would miss those looks.
        QSet<QString> states;
        bool revoked = false;
        for (const QJsonValue& pair : renames["renames"].toArray()) {
            states.insert(pair["mapState"].toString());
            revoked = revoked || pair.toObject().contains("revokedAt");
        }
        QVERIFY(revoked);
        QVERIFY(states.contains(u"NEW_ON_MAP"_s) && states.contains(u"OLD_ON_MAP"_s) &&
                states.contains(u"BOTH_ON_MAP"_s) && states.contains(u"NEITHER"_s));
        QCOMPARE(renames["suggested"].toArray().size(), 2);

        // A recorded pair shows in the next list; a revoked one is marked.
        const auto post = [](const QString& path, const QJsonObject& body) {
            return FakeRequest{.method = "POST",
                               .path = path,
                               .headers = {{"content-type", "application/json"}},
                               .body = QJsonDocument(body).toJson()};
        };
        const QJsonObject added =
            json(dev.answer(post(u"/api/v1/geo/street-renames"_s, {{"cityId", "c-almaty"},
                                                                   {"oldName", "ул. Пастера"},
                                                                   {"newName", "ул. Желтоксан"},
                                                                   {"sourceUrl", "https://x"},
                                                                   {"sourceTitle", "Решение"}})));
        QCOMPARE(added["oldName"].toString(), u"ул. Пастера"_s);
        // The id comes from the answer to the post and has to be a JSON string: toString gives an
        // empty text for a number, and the path would then name no pair.
        dev.answer(post(u"/api/v1/geo/street-renames/"_s + added["id"].toString() + u"/revoke"_s,
                        {{"reason", "ошибка"}}));
        const QJsonArray after =
            json(dev.answer(get(u"/api/v1/geo/street-renames"_s, u"cityId=c-almaty"_s)))["renames"].toArray();
        // A new pair is added at the end of the list, and revoking marks it there without removing
        // it, so it is still the last one.
        QCOMPARE(after.last()["oldName"].toString(), u"ул. Пастера"_s);
        QCOMPARE(after.last()["revokeReason"].toString(), u"ошибка"_s);

        // A zone switched off moves to the branch map's switched-off list, and back.
        const auto put = [](const QString& path, const QJsonObject& body) {
            return FakeRequest{.method = "PUT",
                               .path = path,
                               .headers = {{"content-type", "application/json"}},
                               .body = QJsonDocument(body).toJson()};
        };
        const QString mapPath = u"/api/v1/restaurants/r-dostyk/delivery-map"_s;
        QCOMPARE(dev.answer(put(u"/api/v1/delivery-zones/EAST"_s,
                                {{"name", "Восток"}, {"fee", "700"}, {"active", false}, {"reason", "зима"}}))
                     .status,
                 200);
        DeliveryMap map = DeliveryMap::fromJson(json(dev.answer(get(mapPath, {}))));
        QVERIFY(std::any_of(map.inactiveZones.begin(), map.inactiveZones.end(),
                            [](const Zone& z) { return z.code == u"EAST"; }));
        dev.answer(put(u"/api/v1/delivery-zones/EAST"_s,
                       {{"name", "Восток"}, {"fee", "700"}, {"active", true}, {"reason", "весна"}}));
        map = DeliveryMap::fromJson(json(dev.answer(get(mapPath, {}))));
        QVERIFY(
            std::any_of(map.zones.begin(), map.zones.end(), [](const Zone& z) { return z.code == u"EAST"; }));
    }
};

TABRO_TEST(ZonePanelGalleryTest)
#include "zone_panel_gallery_test.moc"
