// The zone editor's side panel against the fake server: its zone cards and terms, the parts of
// a zone, what each mode allows, undoing all changes, and switching a zone off and on.
#include "../delivery/zone_editor_fixture.h"
#include "i18n/tabro_strings.h"
#include "test_main.h"
#include "ui/delivery/address_check_screen.h"
#include "ui/delivery/street_renames_screen.h"

#include <QJsonDocument>

using namespace Qt::StringLiterals;
using namespace zone_test;

namespace {
// Zones are addressed by code here and in the widget names, while a polygon refers to its zone by
// id: in these maps NEAR is z1 and EAST is z2.
const QString kZonePath = u"/api/v1/delivery-zones/NEAR"_s;

// Only the two lists are replaced; the rest of the sample map stays, including the switched-off
// zone OLD that several tests look for. Without the second argument the zones have no borders.
QJsonObject withZones(QJsonArray zones, QJsonArray areas = {}) {
    QJsonObject map = sampleMap();
    map.insert("zones", zones);
    map.insert("areas", areas);
    return map;
}

// A triangle with sides of 0.1 degrees along the axes, moved north by shift: 0.01 turns the
// latitudes 43.19 and 43.29 into 43.20 and 43.30. Different shifts keep the polygons of one map
// distinct.
QJsonObject area(const QString& zone, double shift) {
    return {{"zoneId", zone},
            {"polygon", ring({{43.19 + shift, 76.87}, {43.29 + shift, 76.87}, {43.29 + shift, 76.97}})}};
}

// Looks once and does not wait, so a dialog that is still to come needs QTRY_VERIFY around the
// call.
bool opened(const QString& key) {
    return EditorPage::inOpenDialog(key) != nullptr;
}
} // namespace

// Drives the zone editor through its side panel and checks the widgets, the screen's own state and
// the requests the fake server received. Each test builds an EditorPage with a map, and where
// needed the user's rights, opens it and presses controls by their object names. Names such as
// zone-NEAR carry the zone's code, while part-0 and remove-0 carry a position in the screen's list
// of areas. Widgets may follow a change of state later, so they are mostly awaited, while the
// state is compared at once.
class ZonePanelTest : public QObject {
    Q_OBJECT
    TempSettings _settings;

private Q_SLOTS:
    // Ordering needs something to order: with a single zone the button is not there at all, while
    // the default map has enough zones for it. The inner block destroys the first page before the
    // second one is made.
    void zoneOrderFromTwoZones() {
        {
            EditorPage p({1200, 800}, withZones({zoneJson("z1", "NEAR", "Центр", "#56DB40")}));
            p.open();
            QVERIFY(p.shows(u"zone-NEAR"_s));
            QVERIFY(p.shows(u"newZone"_s));
            QVERIFY(!p.find(u"orderZones"_s));
        }
        EditorPage p;
        p.open();
        QVERIFY(p.shows(u"orderZones"_s));
        QVERIFY(p.enabled(u"orderZones"_s));
    }

    // A map the server keeps as it is, and one it lets change for a user without the right to.
    void aReaderSeesTermsButNoActions_data() {
        QTest::addColumn<bool>("editable");
        QTest::addColumn<QStringList>("rights");
        // Each row takes away one of the two conditions: first the map is not editable though the
        // user has geo.manage, then the map is editable but that right is missing. Either is
        // enough to leave the panel view-only.
        QTest::newRow("read-only map") << false << QStringList{u"delivery.view"_s, u"geo.manage"_s};
        QTest::newRow("no right to change zones") << true << QStringList{u"delivery.view"_s, u"pnl.view"_s};
    }
    void aReaderSeesTermsButNoActions() {
        QFETCH(bool, editable);
        QFETCH(QStringList, rights);
        QJsonObject map = withZones(
            {zoneJson("z1", "NEAR", "Центр", "#56DB40"), zoneJson("z2", "EAST", "Восток", "#1E98FF")},
            {area("z1", 0)});
        map.insert("editable", editable);
        EditorPage p({1200, 800}, map, rights);
        p.open();
        QVERIFY(p.shows(u"viewOnly"_s));
        QVERIFY(p.shows(u"zoneEmpty-EAST"_s));
        QVERIFY(!p.find(u"zoneEmpty-NEAR"_s));
        QVERIFY(p.shows(u"inactiveZone-OLD"_s));
        // For a reader the controls must be absent, not merely disabled as they are while the map
        // is being edited.
        for (const QString& key :
             {u"part-0"_s, u"remove-0"_s, u"draw-NEAR"_s, u"editZone-NEAR"_s, u"zoneOff-NEAR"_s, u"newZone"_s,
              u"orderZones"_s, u"zoneOn-OLD"_s, u"addressCheck"_s, u"editBorders"_s})
            QVERIFY2(!p.find(key), qPrintable(key));
        // The only button of the panel.
        const QList<QAbstractButton*> plain = p.find(u"zonePanel"_s)->findChildren<QAbstractButton*>();
        const QList<TabroButton*> kit = p.find(u"zonePanel"_s)->findChildren<TabroButton*>();
        QCOMPARE(kit.size(), 1);
        QCOMPARE(kit.first()->objectName(), u"streetRenames"_s);
        // The kit's button is searched for as a type of its own, so plain Qt buttons are checked
        // too: each must be hidden or lie inside the single kit button.
        for (QAbstractButton* b : plain)
            QVERIFY2(!b->isVisibleTo(p.window.get()) || kit.first()->isAncestorOf(b),
                     qPrintable(b->objectName()));
    }

    void termsAndTheirFallbacks_data() {
        QTest::addColumn<QJsonObject>("terms");
        QTest::addColumn<QStringList>("shown");
        // A target alone also serves as the promised time, so 40 is expected in both places; the
        // order is promised, target, minimum order, free from.
        QTest::newRow("target 40 alone")
            << QJsonObject{{"slaMinutes", 40}} << QStringList{u"#40"_s, u"#40"_s, u"общий"_s, u"нет"_s};
        QTest::newRow("neither") << QJsonObject{}
                                 << QStringList{u"не задано"_s, u"не задана"_s, u"общий"_s, u"нет"_s};
        // With both set, each shows its own value and the promise no longer follows the target.
        // The amounts lose their zero fraction and use non-breaking spaces.
        QTest::newRow("65 and 60") << QJsonObject{{"promisedMinutes", 65},
                                                  {"slaMinutes", 60},
                                                  {"minOrder", "3000.00"},
                                                  {"freeFrom", "15000.00"}}
                                   << QStringList{u"#65"_s, u"#60"_s, u"3\u00a0000\u00a0₸"_s,
                                                  u"от 15\u00a0000\u00a0₸"_s};
    }
    void termsAndTheirFallbacks() {
        QFETCH(QJsonObject, terms);
        QFETCH(QStringList, shown);
        QJsonObject zone = zoneJson("z1", "NEAR", "Центр", "#56DB40");
        // No row sets a fee, so the 500 of the base zone is expected for all of them.
        for (auto it = terms.begin(); it != terms.end(); ++it)
            zone.insert(it.key(), it.value());
        EditorPage p({1200, 800}, withZones({zone}));
        p.open();
        QCOMPARE(p.text(u"zoneFee-NEAR"_s), u"500\u00a0₸"_s);
        const QStringList keys{u"zonePromised-NEAR"_s, u"zoneTarget-NEAR"_s, u"zoneMinOrder-NEAR"_s,
                               u"zoneFreeFrom-NEAR"_s};
        // Minutes in the kit's duration form: "#65" reads as TabroStrings.duration(65).
        for (int i = 0; i < keys.size(); ++i)
            QCOMPARE(p.text(keys[i]), shown[i].startsWith(u'#')
                                          ? TabroStrings::of(nullptr).duration(shown[i].mid(1).toInt())
                                          : shown[i]);
        // The expected texts come from the same function the panel is compared with, so this makes
        // sure it really puts the minutes into its text.
        QCOMPARE(TabroStrings::of(nullptr).duration(65).contains(u'5'), true);
    }

    // The areas belong to z2, z1, z3 and z1 in this order. NEAR therefore owns positions 1 and 3:
    // its widgets are part-1 and part-3, but the labels a user reads count within the zone and say
    // 1 and 2.
    void partsAreNumberedWithinTheZoneAndKeyedByPosition() {
        EditorPage p({1200, 800},
                     withZones({zoneJson("z1", "NEAR", "Центр", "#56DB40"),
                                zoneJson("z2", "EAST", "Восток", "#1E98FF")},
                               {area("z2", 0), area("z1", 0.01), area("z3", 0.02), area("z1", 0.03)}));
        p.open();
        QWidget* near = p.need(u"zone-NEAR"_s);
        QVERIFY(near);
        QVERIFY(near->findChild<QWidget*>(u"part-1"_s));
        QVERIFY(near->findChild<QWidget*>(u"part-3"_s));
        QCOMPARE(near->findChild<QWidget*>(u"part-1"_s)->findChild<QLabel*>()->text(), u"Часть зоны 1"_s);
        QCOMPARE(near->findChild<QWidget*>(u"part-3"_s)->findChild<QLabel*>()->text(), u"Часть зоны 2"_s);
        QVERIFY(p.find(u"zone-EAST"_s)->findChild<QWidget*>(u"part-0"_s));
        // The switched-off zone's part is under no card.
        QVERIFY(!p.find(u"part-2"_s));
        // Copied by value, because the list changes on the next line.
        const ZoneArea third = p.screen->_areas[2];
        // The number is the position in the whole list, not the label: only the last area goes,
        // and z1 at position 1 and z3 at position 2 stay where they were. Taking the label's 2 for
        // a position would remove another area.
        p.press(u"remove-3"_s);
        QCOMPARE(p.screen->_areas.size(), 3);
        QCOMPARE(p.screen->_areas[2].zoneId, third.zoneId);
        QCOMPARE(p.screen->_areas[1].zoneId, u"z1"_s);
        QTRY_VERIFY(!p.find(u"part-3"_s));
    }

    void everyModeStopsZoneActionsButNotThePages() {
        EditorPage p;
        p.open();
        const QStringList zoneActions{u"editZone-NEAR"_s, u"zoneOff-NEAR"_s, u"draw-EAST"_s,
                                      u"remove-0"_s,      u"newZone"_s,      u"orderZones"_s,
                                      u"zoneOn-OLD"_s,    u"editBorders"_s};
        // Checked before any mode is entered, so that a control found disabled below was disabled
        // by the mode.
        for (const QString& key : zoneActions)
            QVERIFY2(p.enabled(key), qPrintable(key));
        // Each mode is entered by its own button and left at the end of the turn; without leaving
        // it, the next button would still be disabled and could not start its mode.
        for (const auto& [enter, mode] :
             {std::pair(u"draw-NEAR"_s, ZoneEditMode::draw), std::pair(u"setBranchPoint"_s, ZoneEditMode::branchPoint),
              std::pair(u"editBorders"_s, ZoneEditMode::borders)}) {
            p.press(enter);
            QCOMPARE(p.screen->_mode, mode);
            for (const QString& key : zoneActions)
                QVERIFY2(!p.enabled(key), qPrintable(key + u" in "_s + enter));
            QVERIFY(p.enabled(u"streetRenames"_s));
            QVERIFY(p.enabled(u"addressCheck"_s));
            p.screen->_exitMode();
        }
        // The import preview is set directly in the screen's fields, without reading a file. The
        // mode and the item to preview are set together, before the page is built again.
        p.screen->_mode = ZoneEditMode::importPreview;
        p.screen->_preview = {ZonePreviewItem::of(
            ParsedPolygon{.name = u"Север"_s, .polygon = {{43.2, 76.9}, {43.3, 76.9}, {43.3, 77.0}}})};
        // A new width class builds the page again, in the mode set.
        p.window->resize(kWideWidthFrom - 1, 800);
        // In the preview the zone list gives way entirely, so here the two page buttons disappear
        // as well, unlike in the three modes above.
        QTRY_VERIFY(!p.shows(u"zone-NEAR"_s));
        for (const QString& key : {u"streetRenames"_s, u"addressCheck"_s, u"zoneRules"_s, u"newZone"_s})
            QVERIFY2(!p.shows(key), qPrintable(key));
    }

    void undoAllIsOneStep() {
        EditorPage p;
        p.open();
        QVERIFY(!p.find(u"undoMap"_s));
        // The higher position goes first: removing area 1 does not move area 0, so the second name
        // still means the same area. One of the three areas is left.
        p.press(u"remove-1"_s);
        p.press(u"remove-0"_s);
        QCOMPARE(p.screen->_areas.size(), 1);
        QTRY_VERIFY(p.shows(u"undoMap"_s));
        p.press(u"undoMap"_s);
        QCOMPARE(p.screen->_areas.size(), 3);
        // Undoing everything has to bring back the saved state itself, so the screen no longer
        // counts as changed and the button goes away.
        QVERIFY(!p.screen->_dirty());
        QTRY_VERIFY(!p.find(u"undoMap"_s));
        // Undoing everything is recorded as one step of its own. Taking it back returns to the
        // state after both removals, with one area and not two, and the map is unsaved again.
        p.screen->_undoStep();
        QCOMPARE(p.screen->_areas.size(), 1);
        QVERIFY(p.screen->_dirty());
    }

    // The refusal comes before the reason is asked for: with a removed area unsaved, the press
    // gives only the message, no dialog opens and nothing is written to the server.
    void switchingWhileUnsavedIsRefusedFirst() {
        EditorPage p;
        p.open();
        p.press(u"remove-1"_s);
        p.press(u"zoneOff-NEAR"_s);
        QCOMPARE(p.message(), u"Сначала сохраните или отмените изменения карты"_s);
        QVERIFY(!opened(u"reason"_s));
        QVERIFY(p.writes().isEmpty());
    }

    void switchingOffSendsOnlyItsBodyAndTakesTheMap() {
        QJsonObject near = zoneJson("z1", "NEAR", "Центр", "#56DB40");
        near.insert("cityId", "c1");
        // The target and the minimum order are set so that the comparison of the sent body below
        // can prove they are left out of it.
        near.insert("slaMinutes", 40);
        near.insert("minOrder", "2000.00");
        EditorPage p({1200, 800},
                     withZones({near, zoneJson("z2", "EAST", "Восток", "#1E98FF")}, {area("z1", 0)}));
        // Plays the server's part: NEAR, the first zone, moves from the active list to the
        // switched-off one, and the next map read returns the result. The arrays are copies, so
        // both have to be put back into the map.
        p.f->server.on("PUT", kZonePath, [&p](const FakeRequest&) {
            QJsonArray zones = p.map.value("zones").toArray();
            QJsonArray off = p.map.value("inactiveZones").toArray();
            off.append(zones.takeAt(0));
            p.map.insert("zones", zones);
            p.map.insert("inactiveZones", off);
            return FakeResponse::json(off.last());
        });
        p.open();
        // Taken before the press, so that the reading of the map after the switch can be told from
        // the earlier ones.
        const int reads = p.f->server.count("GET", kMapPath);
        p.press(u"zoneOff-NEAR"_s);
        QTRY_VERIFY(opened(u"reason"_s));
        QCOMPARE(
            qobject_cast<QLabel*>(EditorPage::inOpenDialog(u"reasonNote"_s))->text(),
            u"Адреса этой зоны перестанут получать по ней доставку. Зона не удаляется: границы и заказы останутся в истории, её можно включить снова."_s);
        auto* field = qobject_cast<QLineEdit*>(EditorPage::inOpenDialog(u"reason"_s));
        auto* confirm = qobject_cast<TabroButton*>(EditorPage::inOpenDialog(u"confirmReason"_s));
        QVERIFY(field && confirm);
        // The reason needs at least three characters: after "ab" the button has no action, and the
        // added "c" makes it "abc" and gives it one.
        typeInto(field, u"ab"_s);
        QVERIFY(!confirm->params().action);
        typeInto(field, u"c"_s);
        QVERIFY(confirm->params().action);
        pressControl(confirm);
        // The map is read again only after the server has accepted the change, so once this read
        // is counted the PUT has been recorded too.
        QTRY_COMPARE(p.f->server.count("GET", kMapPath), reads + 1);
        const QList<FakeRequest> puts = p.f->server.requests("PUT", kZonePath);
        QCOMPARE(puts.size(), 1);
        // The whole object is compared, so an extra member fails as surely as a missing one. The
        // fee goes back as the same text the map gave, "500.00".
        QCOMPARE(puts[0].json().toObject(), (QJsonObject{{"cityId", "c1"},
                                                         {"name", "Центр"},
                                                         {"color", "#56DB40"},
                                                         {"fee", "500.00"},
                                                         {"active", false},
                                                         {"reason", "abc"}}));
        QTRY_VERIFY(p.shows(u"inactiveZone-NEAR"_s));
        QVERIFY(!p.find(u"zone-NEAR"_s));
        QCOMPARE(p.message(), u"Зона «Центр» выключена"_s);
        QCOMPARE(p.screen->_mode, ZoneEditMode::view);

        // On again; this time the map cannot be read back: the lists stay as they were.
        p.f->server.on("PUT", kZonePath, FakeResponse::json(near));
        p.f->server.on("GET", kMapPath, FakeResponse::error(500, "INTERNAL", "Сбой"));
        p.press(u"zoneOn-NEAR"_s);
        QTRY_VERIFY(opened(u"reason"_s));
        QCOMPARE(qobject_cast<QLabel*>(EditorPage::inOpenDialog(u"reasonNote"_s))->text(),
                 u"Зона снова будет работать с прежними границами и условиями."_s);
        typeInto(qobject_cast<QLineEdit*>(EditorPage::inOpenDialog(u"reason"_s)), u"снова"_s);
        p.answer(u"confirmReason"_s);
        QTRY_COMPARE(p.f->server.requests("PUT", kZonePath).size(), 2);
        // The server still keeps the first PUT, so the second one is at index 1.
        QCOMPARE(p.f->server.requests("PUT", kZonePath)[1].json().toObject().value("active"),
                 QJsonValue(true));
        QTRY_VERIFY(p.message().contains(u"Сбой"_s));
        // The cards follow the map that was read, not the success of the PUT: with no new map NEAR
        // stays among the switched-off zones, and the user sees the server's error text instead.
        QVERIFY(p.shows(u"inactiveZone-NEAR"_s));
        QVERIFY(p.shows(u"zone-EAST"_s));
    }

    void bothPagesOpenFromThePanel() {
        EditorPage p;
        // Both answers are the smallest the pages get by with: empty lists of renames, and an
        // address check that has no run yet.
        p.f->server.on("GET", u"/api/v1/geo/street-renames"_s,
                       FakeResponse::json(QJsonObject{
                           {"mapStreets", 3}, {"renames", QJsonArray()}, {"suggested", QJsonArray()}}));
        p.f->server.on("GET", u"/api/v1/geo/address-check"_s,
                       FakeResponse::json(QJsonObject{{"run", QJsonValue::Null}}));
        p.open();
        p.press(u"streetRenames"_s);
        QTRY_VERIFY(p.window->findChild<StreetRenamesScreen*>());
        QVERIFY(p.window->findChild<StreetRenamesScreen*>()->editable);
        // Its back arrow closes it.
        QPointer<StreetRenamesScreen> renames = p.window->findChild<StreetRenamesScreen*>();
        QVERIFY(renames->findChild<TabroButton*>(u"renamesBack"_s)->isVisibleTo(renames));
        pressControl(renames->findChild<TabroButton*>(u"renamesBack"_s));
        // Closing may already have deleted the screen. The QPointer is then null, and it is tested
        // first so that the route is asked only about a living widget.
        QTRY_VERIFY(!renames || TabroRoute::of(renames)->isClosed());
        p.press(u"addressCheck"_s);
        QTRY_VERIFY(p.window->findChild<AddressCheckScreen*>());
    }
};

TABRO_TEST(ZonePanelTest)
#include "zone_panel_test.moc"
