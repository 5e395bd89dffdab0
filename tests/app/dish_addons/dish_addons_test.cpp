// The dish card's add-ons section against a scripted server: what it shows of the dish's group
// links and the snapshot, what each change sends, the price checks, the busy state and the
// loads around every action.
#include "../menu_cards/card_host.h"
#include "kit_test_theme.h"
#include "menu_maps.h"
#include "test_main.h"

#include "i18n/common/strings.h"
#include "ui/common/card_parts.h"
#include "ui/menu/dish_addons.h"
#include "ui/menu/dish_card.h"

#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

#include <memory>

namespace {

QJsonObject dish() {
    return QJsonObject{{"id", "p1"},
                       {"version", 2},
                       {"name", "Латте"},
                       {"variants", QJsonArray{QJsonObject{{"id", "s1"}, {"name", "Латте 0,3"}, {"sizeLabel", "0,3 л"}},
                                               QJsonObject{{"id", "s2"}, {"name", "Латте 0,5"}, {"sizeLabel", ""}},
                                               QJsonObject{{"id", "combo"}, {"name", "Комбо"}, {"kind", "COMPOSITE"}}}}};
}

QJsonObject group(const QString& id, const QString& name, int min, QJsonValue max, bool active = true) {
    return QJsonObject{{"id", id}, {"name", name}, {"active", active}, {"minSelect", min}, {"maxSelect", max}};
}

QJsonObject addon(const QString& id, const QString& groupId, QJsonValue price, QJsonArray variants, int version = 1,
                  bool active = true) {
    return QJsonObject{{"id", id},           {"name", QString("Добавка " + id)}, {"groupId", groupId},   {"active", active}, {"kind", "ADD"},
                       {"priceDelta", price}, {"version", version},      {"variants", variants}};
}

MenuData snapshot() {
    MenuMaps f;
    f.products = {dish()};
    f.groups = {group("g1", "Сиропы", 0, QJsonValue::Null), group("g2", "Молоко", 1, 1),
                group("g3", "Старые", 0, QJsonValue::Null, false), group("g4", "Пустая", 0, 2),
                group("g5", "Топпинги", 0, 3)};
    f.modifiers = {
        // Offered, with another dish's row and its own price on the small size.
        addon("m1", "g1", "200.00",
              {QJsonObject{{"productVariantId", "other"}, {"priceDelta", "90"}},
               QJsonObject{{"productVariantId", "s1"}, {"priceDelta", "250.00"}, {"note", "kept"}}},
              3),
        // Not offered on this dish.
        addon("m2", "g1", QJsonValue::Null, {QJsonObject{{"productVariantId", "other"}}}),
        addon("m3", "g2", "400", {QJsonObject{{"productVariantId", "s1"}}, QJsonObject{{"productVariantId", "s2"}}}),
        addon("m4", "g4", "100", {}, 1, false),
    };
    f.modifierStops = {QJsonObject{{"modifierId", "m3"}, {"status", "STOP_LIST"}}};
    return menuDataOf(f);
}

QJsonObject link(const QString& product, const QString& groupId, int position) {
    return QJsonObject{{"productId", product}, {"groupId", groupId}, {"position", position}};
}

// The dish's links: g2 before g1, a link to a group the snapshot lacks, another dish's link.
QJsonArray sampleLinks() {
    return {link("p1", "g1", 2), link("p1", "gone", 1), link("p1", "g2", 0), link("p2", "g5", 0)};
}

void serveLinks(MenuFixture& m, const QJsonArray& links) {
    m.server().on("GET", m.path("/product-modifier-groups"), FakeResponse::json(QJsonObject{{"items", links}}));
}

struct Section {
    MenuFixture& m;
    CardHost h;
    QPointer<DishAddons> addons;

    explicit Section(MenuFixture& fixture, const QJsonArray& links = sampleLinks(), MenuData data = snapshot())
        : m(fixture) {
        serveLinks(m, links);
        addons = h.show(new DishAddons(m.c(), {.data = data,
                                               .product = Dish::fromJson(dish()),
                                               .onReload = [this] { ++h.reloads; },
                                               .onOpen = [this](const MenuPick& p) { h.selected << p; }}));
    }
    bool ready() const { return addons && addons->links().has_value(); }
    // The request of a change, once the section has reloaded after it.
    QList<FakeRequest> writes(const QByteArray& method) const {
        QList<FakeRequest> found;
        for (const FakeRequest& r : requestlog::writes(m.server()))
            if (r.method == method)
                found << r;
        return found;
    }
    FakeRequest sent(const QByteArray& method) {
        [&] { QTRY_VERIFY(!writes(method).isEmpty() && !addons->busy()); }();
        const QList<FakeRequest> found = writes(method);
        return found.isEmpty() ? FakeRequest{} : found.first();
    }
    void trigger(const QString& menuItem) {
        QAction* action = h.window.findChild<QAction*>(menuItem);
        QVERIFY2(action, qPrintable(menuItem));
        action->trigger();
    }
    void openGroupForm() {
        h.press("addAddon");
        QTRY_VERIFY(h.window.findChild<QAction*>("addonGroupNew"));
        trigger("addonGroupNew");
        QTRY_VERIFY(h.find("addonGroupName"));
    }
    // Types into a price cell, which keeps the focus.
    void typePrice(const QString& cell, const QString& typed) {
        auto* field = h.find<NumField>(cell);
        QVERIFY2(field, qPrintable(cell));
        field->setFocus();
        QTRY_VERIFY(field->hasFocus());
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Delete);
        typeInto(field, typed);
    }
    // Types into a price cell and leaves it, which commits.
    void commitPrice(const QString& cell, const QString& typed) {
        typePrice(cell, typed);
        QTest::keyClick(h.find<NumField>(cell), Qt::Key_Return);
    }
};

QStringList shownPanels(const CardHost& h) {
    QStringList ids;
    for (QWidget* w : h.window.findChildren<QWidget*>())
        if (w->objectName().startsWith(u"dishGroupPanel-") && w->isVisibleTo(&h.window))
            ids << w->objectName().mid(15);
    // In the order they stand on screen.
    std::sort(ids.begin(), ids.end(), [&](const QString& a, const QString& b) {
        return h.find("dishGroupPanel-" + a)->mapTo(&h.window, QPoint()).y() <
               h.find("dishGroupPanel-" + b)->mapTo(&h.window, QPoint()).y();
    });
    return ids;
}

QString labelText(const CardHost& h, const QString& name) {
    auto* l = h.find<QLabel>(name);
    return l ? l->text() : QString();
}

QString errorShown(const CardHost& h) {
    return labelText(h, "errorText");
}

QJsonArray sent(const QList<AddonSizeRow>& rows) {
    QJsonArray items;
    for (const AddonSizeRow& row : rows)
        items.append(row.raw);
    return items;
}

} // namespace

class DishAddonsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // ---- texts ----

    void rules_data() {
        QTest::addColumn<QJsonObject>("group");
        QTest::addColumn<QString>("rule");
        QTest::newRow("1 and 1") << group("g", "G", 1, 1) << "обязательно одна";
        QTest::newRow("0, no max") << group("g", "G", 0, QJsonValue::Null) << "необязательно, можно несколько";
        QTest::newRow("no limits at all") << QJsonObject{{"id", "g"}} << "необязательно, можно несколько";
        QTest::newRow("2, no max") << group("g", "G", 2, QJsonValue::Null) << "от 2 до любого числа";
        QTest::newRow("0 to 3") << group("g", "G", 0, 3) << "от 0 до 3";
        QTest::newRow("1 to 2") << group("g", "G", 1, 2) << "от 1 до 2";
    }
    void rules() {
        QFETCH(QJsonObject, group);
        QFETCH(QString, rule);
        QCOMPARE(DishAddons::_rule(AddonGroup::fromJson(group), Strings::of().menu()), rule);
    }

    void groupsNote_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("note");
        const QString tail = QStringLiteral(" · порядок меняет ручка слева");
        QTest::newRow("1") << 1 << "1 группа" + tail;
        QTest::newRow("2") << 2 << "2 группы" + tail;
        QTest::newRow("5") << 5 << "5 групп" + tail;
        QTest::newRow("11") << 11 << "11 групп" + tail;
        QTest::newRow("21") << 21 << "21 группа" + tail;
        QTest::newRow("22") << 22 << "22 группы" + tail;
        QTest::newRow("111") << 111 << "111 групп" + tail;
    }
    void groupsNote() {
        QFETCH(int, count);
        QFETCH(QString, note);
        QCOMPARE(Strings::of().menu().dishGroupsNote(count), note);
    }

    // ---- what shows ----

    void showsLinkedGroupsInOrder() {
        MenuFixture m;
        Section s(m);
        QTRY_VERIFY(s.ready());
        // The link to a group the snapshot lacks is skipped, and so is another dish's link.
        QCOMPARE(shownPanels(s.h), (QStringList{"g2", "g1"}));
        QCOMPARE(labelText(s.h, "dishGroupsNote"), "2 группы · порядок меняет ручка слева");
        QCOMPARE(labelText(s.h, "dishGroupRule-g2").trimmed(), "обязательно одна");
        QVERIFY(!s.h.find("noDishGroups"));
        // Offered on this dish's sizes, with the own price and the add-on's own as the hint.
        QVERIFY(s.h.find<QCheckBox>("dishAddonOn-m1")->isChecked());
        QVERIFY(!s.h.find<QCheckBox>("dishAddonOn-m2")->isChecked());
        QVERIFY(s.h.shows("notOffered-m2"));
        QVERIFY(!s.h.find("addonPrice-m2-s1"));
        QCOMPARE(s.h.find<NumField>("addonPrice-m1-s1")->text(), "250");
        QCOMPARE(s.h.find<NumField>("addonPrice-m1-s2")->text(), "");
        QCOMPARE(s.h.find<NumField>("addonPrice-m1-s2")->shownHint(), "+200");
        QCOMPARE(s.h.find<NumField>("addonPrice-m1-s1")->accessibleName(), "Цена добавки для размера 0,3 л");
        QCOMPARE(s.h.find<NumField>("addonPrice-m1-s2")->accessibleName(), "Цена добавки для размера Латте 0,5");
        // A bundle size takes no add-ons.
        QVERIFY(!s.h.find("addonPrice-m1-combo"));
        QVERIFY(s.h.shows("addonStop-m3"));
        // The first group has no "up", the last no "down".
        QTest::mouseClick(s.h.find<QAbstractButton>("moveGroup-g2"), Qt::LeftButton);
        QTRY_VERIFY(s.h.window.findChild<QAction*>("moveGroupDown"));
        QVERIFY(!s.h.window.findChild<QAction*>("moveGroupUp"));
        s.h.find<QMenu>("moveGroupMenu")->close();
        // Opening a group or an add-on goes to its card.
        s.h.press("openGroup-g1");
        s.h.press("openAddon-m2");
        QCOMPARE(s.h.selected.size(), 2);
        QVERIFY(s.h.selected[0].kind == MenuKind::group && s.h.selected[0].id == "g1");
        QVERIFY(s.h.selected[1].kind == MenuKind::addon && s.h.selected[1].id == "m2");
    }

    // A new theme colours the section where it stands: its panels and price cells stay, with
    // their texts and the focus.
    void aThemeSwitchKeepsThePanels() {
        KitScope kit({.theme = kitTheme(), .reducedMotion = true});
        MenuFixture m;
        Section s(m);
        QTRY_VERIFY(s.ready());
        QVERIFY(QTest::qWaitForWindowActive(&s.h.window));
        const QPointer<QWidget> panel = s.h.find("dishGroupPanel-g2");
        const QPointer<NumField> price = s.h.find<NumField>("addonPrice-m1-s1");
        const QPointer<QPushButton> name = s.h.find<QPushButton>("openAddon-m1");
        QVERIFY(panel && price && name);
        price->setFocus();
        QTRY_VERIFY(price->hasFocus());
        const QString typed = price->text();

        kit.apply({.theme = kitTheme(TabroBrightness::dark)});
        QVERIFY(panel && panel == s.h.find("dishGroupPanel-g2"));
        QVERIFY(name && name == s.h.find<QPushButton>("openAddon-m1"));
        QVERIFY(price && price == s.h.find<NumField>("addonPrice-m1-s1"));
        QCOMPARE(price->text(), typed);
        QVERIFY(price->hasFocus());
        QCOMPARE(labelText(s.h, "dishGroupRule-g2").trimmed(), "обязательно одна");
    }

    void attachMenuAndEmptyStates() {
        MenuFixture m;
        Section s(m, {link("p1", "g4", 0)});
        QTRY_VERIFY(s.ready());
        // A group with only inactive add-ons is hidden from guests; one group has no handle.
        QVERIFY(s.h.shows("emptyGroup-g4"));
        QVERIFY(!s.h.find("moveGroup-g4"));
        s.h.press("addAddon");
        QTRY_VERIFY(s.h.find<QMenu>("addAddonMenu"));
        QStringList items;
        for (QAction* a : s.h.find<QMenu>("addAddonMenu")->actions())
            items << a->objectName() + ": " + a->text();
        // Never an inactive group, nor one already attached.
        QCOMPARE(items, (QStringList{"attachGroup-g1: Сиропы · необязательно, можно несколько",
                                     "attachGroup-g2: Молоко · обязательно одна",
                                     "attachGroup-g5: Топпинги · от 0 до 3", "addonGroupNew: Новая группа добавок"}));
        m.server().on("POST", m.path("/modifier-groups/g5/attach"), FakeResponse::json(QJsonObject{}));
        s.trigger("attachGroup-g5");
        const FakeRequest attach = s.sent("POST");
        QCOMPARE(attach.path, m.path("/modifier-groups/g5/attach"));
        QCOMPARE(attach.json().toObject().value("productIds").toArray(), QJsonArray{"p1"});
        QCOMPARE(s.h.reloads, 1);
    }

    void emptyDishOffersANewGroup() {
        MenuFixture none;
        Section empty(none, {});
        QTRY_VERIFY(empty.h.shows("noDishGroups"));
        QCOMPARE(labelText(empty.h, "noDishGroups"), "У блюда нет добавок");
        empty.openGroupForm();
        QVERIFY(empty.h.shows("addonGroupForm"));
        QVERIFY(!empty.h.find("noDishGroups"));
    }

    // ---- offering and prices ----

    void offerReplacesTheRows_data() {
        QTest::addColumn<QString>("addonId");
        QTest::addColumn<bool>("on");
        QTest::addColumn<QByteArray>("ifMatch");
        QTest::addColumn<QJsonArray>("items");
        QTest::newRow("withdraw: only this dish's rows go")
            << "m1" << false << QByteArray("\"3\"")
            << QJsonArray{QJsonObject{{"productVariantId", "other"}, {"priceDelta", "90"}}};
        QTest::newRow("offer one not offered yet")
            << "m2" << true << QByteArray("\"1\"")
            << QJsonArray{QJsonObject{{"productVariantId", "other"}}, QJsonObject{{"productVariantId", "s1"}},
                          QJsonObject{{"productVariantId", "s2"}}};
    }
    void offerReplacesTheRows() {
        QFETCH(QString, addonId);
        QFETCH(bool, on);
        QFETCH(QByteArray, ifMatch);
        QFETCH(QJsonArray, items);
        MenuFixture m;
        m.server().on("PUT", m.path("/modifiers/*/variants"), FakeResponse::json(QJsonObject{}));
        Section s(m);
        QTRY_VERIFY(s.ready());
        auto* check = s.h.find<QCheckBox>("dishAddonOn-" + addonId);
        check->click();
        QCOMPARE(check->isChecked(), on);
        const FakeRequest put = s.sent("PUT");
        QCOMPARE(put.path, m.path("/modifiers/" + addonId + "/variants"));
        QCOMPARE(put.header("If-Match"), ifMatch);
        QCOMPARE(put.json().toObject().value("items").toArray(), items);
        QCOMPARE(s.writes("PUT").size(), 1);
        QCOMPARE(s.h.reloads, 1);
    }

    void offerKeepsOwnPrices() {
        // Rows for other dishes' sizes (a bundle size counts as one) stay first and unchanged;
        // an existing row of a size keeps its own price.
        const QJsonObject m1 = snapshot().modifier("m1").value().raw;
        QJsonObject withBundle = m1;
        QJsonArray rows = m1.value("variants").toArray();
        rows.append(QJsonObject{{"productVariantId", "combo"}});
        withBundle.insert("variants", rows);
        const QList<DishSize> sizes = DishAddons::_variants(Dish::fromJson(dish()));
        QCOMPARE(
            sent(DishAddons::_offerRows(Addon::fromJson(withBundle), sizes, true)),
            (QJsonArray{QJsonObject{{"productVariantId", "other"}, {"priceDelta", "90"}},
                        QJsonObject{{"productVariantId", "combo"}},
                        QJsonObject{{"productVariantId", "s1"}, {"priceDelta", "250.00"}, {"note", "kept"}},
                        QJsonObject{{"productVariantId", "s2"}}}));
        QCOMPARE(sent(DishAddons::_offerRows(Addon::fromJson(withBundle), sizes, false)),
                 (QJsonArray{QJsonObject{{"productVariantId", "other"}, {"priceDelta", "90"}},
                             QJsonObject{{"productVariantId", "combo"}}}));
    }

    void sizePrice_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QJsonValue>("price");
        QTest::addColumn<bool>("sent");
        QTest::newRow("emptied: the add-on's price again") << "" << QJsonValue(QJsonValue::Null) << true;
        QTest::newRow("0 stays 0") << "0" << QJsonValue("0") << true;
        QTest::newRow("12,5") << "12,5" << QJsonValue("12.5") << true;
        QTest::newRow("0,00 refused") << "0,00" << QJsonValue() << false;
        QTest::newRow("1,234 refused") << "1,234" << QJsonValue() << false;
    }
    void sizePrice() {
        QFETCH(QString, typed);
        QFETCH(QJsonValue, price);
        QFETCH(bool, sent);
        MenuFixture m;
        m.server().on("PUT", m.path("/modifiers/*/variants"), FakeResponse::json(QJsonObject{}));
        Section s(m);
        QTRY_VERIFY(s.ready());
        s.commitPrice("addonPrice-m1-s1", typed);
        if (!sent) {
            QTRY_COMPARE(errorShown(s.h), "Цена добавки: число, например 150");
            QVERIFY(requestlog::writes(m.server()).isEmpty());
            // What was typed stays.
            QCOMPARE(s.h.find<NumField>("addonPrice-m1-s1")->text(), typed);
            return;
        }
        const FakeRequest put = s.sent("PUT");
        QCOMPARE(put.header("If-Match"), QByteArray("\"3\""));
        // Only the size's row changes; a size without a row gets none.
        QCOMPARE(put.json().toObject().value("items").toArray(),
                 (QJsonArray{QJsonObject{{"productVariantId", "other"}, {"priceDelta", "90"}},
                             QJsonObject{{"productVariantId", "s1"}, {"priceDelta", price}, {"note", "kept"}}}));
        // The fields are made again from the snapshot after the action.
        QTRY_COMPARE(s.h.find<NumField>("addonPrice-m1-s1")->text(), "250");
    }

    // A price still being typed loses the focus when the section is drawn again or its window
    // goes: the change it commits must neither draw the section inside that redraw nor run while
    // the window is being destroyed.
    void aTypedPriceLosesTheFocus_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("the section drawn again") << "redraw";
        QTest::newRow("the window closed") << "close";
        QTest::newRow("the window destroyed") << "destroy";
    }
    void aTypedPriceLosesTheFocus() {
        QFETCH(QString, how);
        MenuFixture m;
        m.server().on("PUT", m.path("/modifiers/*/variants"), FakeResponse::json(QJsonObject{}));
        auto s = std::make_unique<Section>(m);
        QTRY_VERIFY(s->ready());
        QVERIFY(QTest::qWaitForWindowActive(&s->h.window));
        s->typePrice("addonPrice-m1-s1", "12");
        if (how == "destroy") {
            s.reset();
            QVERIFY(m.answered());
            return;
        }
        if (how == "redraw")
            s->addons->takeInputs(snapshot());
        else
            s->h.window.close();
        const FakeRequest put = s->sent("PUT");
        QCOMPARE(put.json().toObject().value("items").toArray(),
                 (QJsonArray{QJsonObject{{"productVariantId", "other"}, {"priceDelta", "90"}},
                             QJsonObject{{"productVariantId", "s1"}, {"priceDelta", "12"}, {"note", "kept"}}}));
        QTRY_COMPARE(m.c().api().client()->inFlight(), 0);
        QVERIFY(queuedWorkDone());
        // One drawing of the section, not a second one left over from inside the redraw.
        QCOMPARE(s->addons->findChildren<QWidget*>("dishAddons", Qt::FindDirectChildrenOnly).size(), 1);
    }

    // ---- inline creation ----

    void newAddonPrice_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("price"); // empty: refused
        QTest::newRow("empty") << "" << "0";
        QTest::newRow("0") << "0" << "0";
        QTest::newRow("12,5") << "12,5" << "12.5";
        QTest::newRow("1 000") << "1 000" << "1000";
        QTest::newRow("0.00") << "0.00" << "";
        QTest::newRow("1.234") << "1.234" << "";
        QTest::newRow("-5") << "-5" << "";
    }
    void newAddonPrice() {
        QFETCH(QString, typed);
        QFETCH(QString, price);
        MenuFixture m;
        // The create answer has its own version and another dish's row: the offer uses both.
        m.server().on("POST", m.path("/modifiers"),
                      FakeResponse::json(addon("m9", "g1", price, {QJsonObject{{"productVariantId", "other"}}}, 4), 201));
        m.server().on("PUT", m.path("/modifiers/m9/variants"), FakeResponse::json(QJsonObject{}));
        Section s(m);
        QTRY_VERIFY(s.ready());
        s.h.press("addonNewIn-g1");
        QTRY_VERIFY(s.h.find("addonName"));
        QVERIFY(!s.h.enabled("addonCreate"));
        s.h.type("addonName", "  Мёд ");
        s.h.type("addonPrice", typed);
        QVERIFY(s.h.enabled("addonCreate"));
        s.h.press("addonCreate");
        if (price.isEmpty()) {
            QTRY_COMPARE(errorShown(s.h), "Цена добавки: число, например 150");
            QVERIFY(requestlog::writes(m.server()).isEmpty());
            return;
        }
        QTRY_VERIFY(!s.addons->busy() && requestlog::writes(m.server()).size() == 2);
        const QList<FakeRequest> writes = requestlog::writes(m.server());
        const QJsonObject created = writes[0].json().toObject();
        QCOMPARE(created.value("groupId").toString(), "g1");
        QCOMPARE(created.value("name").toString(), "Мёд");
        QCOMPARE(created.value("kind").toString(), "ADD");
        QCOMPARE(created.value("priceDelta").toString(), price);
        QCOMPARE(writes[1].path, m.path("/modifiers/m9/variants"));
        QCOMPARE(writes[1].header("If-Match"), QByteArray("\"4\""));
        QCOMPARE(writes[1].json().toObject().value("items").toArray(),
                 (QJsonArray{QJsonObject{{"productVariantId", "other"}}, QJsonObject{{"productVariantId", "s1"}},
                             QJsonObject{{"productVariantId", "s2"}}}));
        // The form stays open, emptied, for the next one.
        QTRY_COMPARE(s.h.find<QLineEdit>("addonName")->text(), "");
        QCOMPARE(s.h.find<QLineEdit>("addonPrice")->text(), "");
    }

    void failedAddonCreateKeepsItsKey() {
        MenuFixture m;
        m.server().queue("POST", m.path("/modifiers"), FakeResponse::error(500, "INTERNAL_ERROR", "boom"));
        m.server().on("POST", m.path("/modifiers"), FakeResponse::json(addon("m9", "g1", "0", {}, 1), 201));
        m.server().on("PUT", m.path("/modifiers/m9/variants"), FakeResponse::json(QJsonObject{}));
        Section s(m);
        QTRY_VERIFY(s.ready());
        s.h.press("addonNewIn-g1");
        QTRY_VERIFY(s.h.find("addonName"));
        s.h.type("addonName", "Мёд");
        s.h.press("addonCreate");
        QTRY_VERIFY(!errorShown(s.h).isEmpty());
        QTRY_VERIFY(!s.addons->busy());
        QCOMPARE(s.h.find<QLineEdit>("addonName")->text(), "Мёд");
        s.h.press("addonCreate");
        QTRY_VERIFY(!s.addons->busy() && m.server().requests("PUT", m.path("/modifiers/m9/variants")).size() == 1);
        const QList<FakeRequest> creates = m.server().requests("POST", m.path("/modifiers"));
        QCOMPARE(creates.size(), 2);
        QCOMPARE(creates[1].header("Idempotency-Key"), creates[0].header("Idempotency-Key"));
        // After the success the next creation gets a new key.
        QTRY_COMPARE(s.h.find<QLineEdit>("addonName")->text(), "");
        s.h.type("addonName", "Джем");
        s.h.press("addonCreate");
        QTRY_COMPARE(m.server().requests("POST", m.path("/modifiers")).size(), 3);
        QVERIFY(m.server().requests("POST", m.path("/modifiers"))[2].header("Idempotency-Key") !=
                creates[0].header("Idempotency-Key"));
    }

    void newGroupLimits_data() {
        QTest::addColumn<bool>("required");
        QTest::addColumn<QJsonObject>("limits");
        QTest::newRow("switch off") << false << QJsonObject{{"minSelect", 0}};
        QTest::newRow("switch on") << true << QJsonObject{{"minSelect", 1}, {"maxSelect", 1}};
    }
    void newGroupLimits() {
        QFETCH(bool, required);
        QFETCH(QJsonObject, limits);
        MenuFixture m;
        m.server().on("POST", m.path("/modifier-groups"), FakeResponse::json(group("g9", "Соус", 0, 1), 201));
        m.server().on("POST", m.path("/modifier-groups/g9/attach"), FakeResponse::json(QJsonObject{}));
        Section s(m, {});
        QTRY_VERIFY(s.ready());
        s.openGroupForm();
        QVERIFY(!s.h.enabled("addonGroupCreate"));
        s.h.type("addonGroupName", " Соус ");
        if (required)
            s.h.press("addonGroupRequired");
        QTRY_VERIFY(s.h.enabled("addonGroupCreate"));
        s.h.press("addonGroupCreate");
        QTRY_VERIFY(!s.addons->busy() && requestlog::writes(m.server()).size() == 2);
        QJsonObject body = requestlog::writes(m.server())[0].json().toObject();
        QCOMPARE(body.take("name").toString(), "Соус");
        QVERIFY(!body.take("code").toString().isEmpty());
        QCOMPARE(body, limits);
        QCOMPARE(requestlog::writes(m.server())[1].json().toObject().value("productIds").toArray(), QJsonArray{"p1"});
    }

    void createdGroupWhoseAttachFails() {
        MenuFixture m;
        m.server().on("POST", m.path("/modifier-groups"), FakeResponse::json(group("g9", "Соус", 0, 1), 201));
        m.server().on("POST", m.path("/modifier-groups/g9/attach"), FakeResponse::error(500, "INTERNAL_ERROR", "boom"));
        MenuMaps f;
        f.products = {dish()};
        f.groups = {group("g9", "Соус", 0, QJsonValue::Null)};
        Section s(m, {}, menuDataOf(f));
        QTRY_VERIFY(s.ready());
        s.openGroupForm();
        s.h.type("addonGroupName", "Соус");
        s.h.press("addonGroupCreate");
        QTRY_VERIFY(!errorShown(s.h).isEmpty());
        QTRY_VERIFY(!s.addons->busy());
        // The form closes as after a success and the reloads ran; the group stays unattached.
        QVERIFY(!s.h.find("addonGroupForm"));
        QCOMPARE(s.h.reloads, 1);
        QCOMPARE(m.server().requests("GET", m.path("/product-modifier-groups")).size(), 2);
        s.h.press("addAddon");
        QTRY_VERIFY(s.h.window.findChild<QAction*>("attachGroup-g9"));
    }

    // ---- order, detach, busy ----

    void reorderSendsOnlyShownIds() {
        MenuFixture m;
        m.server().on("POST", m.path("/products/p1/modifier-group-order"), FakeResponse::json(QJsonObject{{"items", QJsonArray{}}}));
        Section s(m);
        QTRY_VERIFY(s.ready());
        serveLinks(m, {link("p1", "g1", 0), link("p1", "g2", 1)});
        QTest::mouseClick(s.h.find<QAbstractButton>("moveGroup-g1"), Qt::LeftButton);
        QTRY_VERIFY(s.h.window.findChild<QAction*>("moveGroupUp"));
        QVERIFY(!s.h.window.findChild<QAction*>("moveGroupDown"));
        s.trigger("moveGroupUp");
        // Shown in the new order at once, before the server answered.
        QCOMPARE(shownPanels(s.h), (QStringList{"g1", "g2"}));
        const FakeRequest order = s.sent("POST");
        QCOMPARE(order.json().toObject().value("groupIds").toArray(), (QJsonArray{"g1", "g2"}));
        QTRY_COMPARE(shownPanels(s.h), (QStringList{"g1", "g2"}));
    }

    void detachAsksFirst() {
        MenuFixture m;
        m.server().on("DELETE", m.path("/products/p1/modifier-groups/g1"), FakeResponse::json(QJsonObject{{"items", QJsonArray{}}}));
        Section s(m);
        QTRY_VERIFY(s.ready());
        s.h.press("detachGroup-g1");
        QTRY_VERIFY(s.h.find("confirmDetachGroup"));
        QVERIFY(requestlog::writes(m.server()).isEmpty());
        QVERIFY(s.h.window.findChildren<QLabel*>().size() > 0);
        bool titled = false;
        for (QLabel* l : s.h.window.findChildren<QLabel*>())
            titled = titled || l->text() == "Отвязать «Сиропы» от блюда?";
        QVERIFY(titled);
        s.h.press("confirmDetachGroup");
        QCOMPARE(s.sent("DELETE").path, m.path("/products/p1/modifier-groups/g1"));
    }

    void busyDisablesEveryChange() {
        MenuFixture m;
        m.slow("PUT", "/modifiers/m3/variants", QJsonObject{}, 400);
        Section s(m);
        QTRY_VERIFY(s.ready());
        s.h.press("addonNewIn-g1");
        QTRY_VERIFY(s.h.find("addonName"));
        s.h.type("addonName", "Мёд");
        s.h.find<QCheckBox>("dishAddonOn-m3")->click();
        QTRY_VERIFY(s.addons->busy());
        QTRY_VERIFY(!s.h.find<QCheckBox>("dishAddonOn-m1")->isEnabled());
        for (QCheckBox* c : s.h.window.findChildren<QCheckBox*>())
            QVERIFY2(!c->isEnabled() || !c->isVisibleTo(&s.h.window), qPrintable(c->objectName()));
        for (NumField* f : s.h.window.findChildren<NumField*>())
            QVERIFY2(!f->isEnabled() || !f->isVisibleTo(&s.h.window), qPrintable(f->objectName()));
        for (const char* button : {"addAddon", "detachGroup-g1", "detachGroup-g2", "addonCreate"})
            QVERIFY2(!s.h.enabled(button), button);
        QVERIFY(!s.h.find<QAbstractButton>("moveGroup-g1")->isEnabled());
        QTRY_VERIFY(!s.addons->busy());
        QVERIFY(s.h.find<QCheckBox>("dishAddonOn-m1")->isEnabled());
        QVERIFY(s.h.enabled("addonCreate"));
    }

    // ---- loading ----

    void firstLoadFailsThenRetrySucceeds() {
        MenuFixture m;
        m.server().queue("GET", m.path("/product-modifier-groups"), FakeResponse::error(500, "INTERNAL_ERROR", "boom"));
        Section s(m);
        QTRY_VERIFY(s.h.find("loadRetry"));
        QVERIFY(!s.h.find("dishAddons"));
        s.h.press("loadRetry");
        QTRY_COMPARE(shownPanels(s.h), (QStringList{"g2", "g1"}));
    }

    void laterLoadFailureKeepsTheGroups() {
        MenuFixture m;
        m.server().on("PUT", m.path("/modifiers/*/variants"), FakeResponse::json(QJsonObject{}));
        Section s(m);
        QTRY_VERIFY(s.ready());
        m.server().queue("GET", m.path("/product-modifier-groups"), FakeResponse::error(500, "INTERNAL_ERROR", "boom"));
        s.h.find<QCheckBox>("dishAddonOn-m2")->click();
        QTRY_VERIFY(!errorShown(s.h).isEmpty());
        QTRY_VERIFY(!s.addons->busy());
        QCOMPARE(shownPanels(s.h), (QStringList{"g2", "g1"}));
        QVERIFY(!s.h.find("noDishGroups"));
    }

    void closedMidLoad_data() {
        QTest::addColumn<bool>("inAction");
        QTest::newRow("first load") << false;
        QTest::newRow("an action") << true;
    }
    void closedMidLoad() {
        QFETCH(bool, inAction);
        MenuFixture m;
        m.slow("PUT", "/modifiers/m2/variants", QJsonObject{}, 200);
        if (!inAction)
            m.slow("GET", "/product-modifier-groups", QJsonObject{{"items", sampleLinks()}}, 200);
        auto* s = new Section(m);
        if (inAction) {
            QTRY_VERIFY(s->ready());
            s->h.find<QCheckBox>("dishAddonOn-m2")->click();
        }
        QTRY_COMPARE(m.c().api().client()->inFlight(), 1);
        delete s;
        QVERIFY(m.answered()); // to a section that is gone
    }

    // ---- in the dish card ----

    void dishCardPlacesTheSectionForASavedDish() {
        MenuFixture m;
        serveLinks(m, sampleLinks());
        CardHost h;
        const MenuData data = snapshot();
        h.show(new DishCard(m.c(), data, Dish::fromJson(dish()), h.calls(), "card-dish-p1"));
        QTRY_VERIFY(h.shows("dishAddons"));
        // The card's reload and select reach the section.
        h.press("openGroup-g2");
        QCOMPARE(h.selected.size(), 1);
        QVERIFY(h.selected[0].kind == MenuKind::group);

        CardHost fresh;
        fresh.show(new DishCard(m.c(), data, std::nullopt, fresh.calls(), "card-dish-new"));
        QVERIFY(m.answered());
        QVERIFY(!fresh.find("dishAddonsBlock"));
    }

    // ---- screenshots ----

    void gallery_data() { Gallery::rows(); }
    void gallery() {
        QFETCH(bool, dark);
        const Gallery g(dark, QColor(0x1f, 0x6f, 0xeb));
        for (const auto& [width, name] : {std::pair{720, "dish_block_addons"}, std::pair{340, "dish_block_addons_narrow"}}) {
            MenuFixture m;
            Section s(m, {link("p1", "g1", 0), link("p1", "g2", 1)});
            s.h.window.resize(width, width < 500 ? 760 : 560);
            static_cast<QVBoxLayout*>(s.h.window.layout())->addStretch(1);
            QTRY_VERIFY(s.ready());
            QTRY_COMPARE(m.c().api().client()->inFlight(), 0);
            QTest::qWait(20); // gallery: lets layouts and pictures settle before the shot; nothing is asserted on it
            QVERIFY(g.shoot(&s.h.window, name));
        }
    }
};

TABRO_TEST(DishAddonsTest)
#include "dish_addons_test.moc"
