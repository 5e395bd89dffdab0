// The dish card's self-loading blocks against a scripted server: packaging, aggregator
// visibility and bundle composition; what each loads, checks, sends and how a failed first
// load is retried.
#include "app_language.h"
#include "block_host.h"
#include "kit_test_theme.h"
#include "menu_maps.h"
#include "test_main.h"

#include "i18n/common/strings.h"
#include "ui/common/card_parts.h"
#include "state/menu/menu_api.h"
#include "ui/menu/dish_aggregators.h"
#include "ui/menu/dish_bundle.h"
#include "ui/menu/menu_schedule.h"
#include "ui/menu/size_packaging.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>

namespace {

// The version 7 matters: a save of the packaging falls back to it in If-Match when the packaging
// itself was loaded without a version.
const QJsonObject plovSize{{"id", "v1"}, {"version", 7}, {"name", "Плов 300 г"}};

MenuData snapshot() {
    MenuMaps f;
    // Four items to test the packaging choice: box and fork are offered, old is left out as
    // inactive and rice as an ingredient. The order counts too, since tests pick by index: 0 is
    // the box, 1 the fork.
    f.items = {QJsonObject{{"id", "box"}, {"name", "Коробка"}, {"type", "PACKAGING"}},
               QJsonObject{{"id", "fork"}, {"name", "Вилка"}, {"type", "CONSUMABLE"}},
               QJsonObject{{"id", "old"}, {"name", "Старый пакет"}, {"type", "PACKAGING"}, {"active", false}},
               QJsonObject{{"id", "rice"}, {"name", "Рис"}, {"type", "INGREDIENT"}}};
    const auto product = [](const QString& id, QJsonArray variants) {
        return QJsonObject{{"id", id}, {"name", id}, {"variants", variants}};
    };
    // Two of the five sizes, set and combo, are bundles themselves and must not be offered as
    // options of a slot. That leaves pizza30, pizza40 and cola, in this order, which the
    // composition test relies on when it picks index 2.
    f.products = {product("p1", {QJsonObject{{"id", "set"}, {"name", "Сет"}, {"kind", "COMPOSITE"}}}),
                  product("p2", {QJsonObject{{"id", "pizza30"}, {"name", "Пицца 30 см"}},
                                 QJsonObject{{"id", "pizza40"}, {"name", "Пицца 40 см"}}}),
                  product("p3", {QJsonObject{{"id", "cola"}, {"name", "Кола"}},
                                 QJsonObject{{"id", "combo"}, {"name", "Комбо"}, {"kind", "COMPOSITE"}}})};
    return menuDataOf(f);
}

using requestlog::writes;

// One aggregator and two cities; wolt's own rows on the network, the city c1 and the branch r1.
void aggregatorRoutes(MenuFixture& m) {
    // These routes have to be in place before a DishAggregators is shown, because the block starts
    // loading by itself.
    m.server().on("GET", m.path("/aggregators"),
                  FakeResponse::json(QJsonObject{{"items", QJsonArray{QJsonObject{{"code", "wolt"}, {"title", "Wolt"}}}}}));
    m.server().on("GET", m.path("/cities"),
                  FakeResponse::json(QJsonObject{{"items", QJsonArray{QJsonObject{{"id", "c1"}, {"name", "Алматы"}},
                                                                      QJsonObject{{"id", "c2"}, {"name", "Астана"}}}}}));
    // Three levels of rules: hidden for the network, shown for c1, hidden for r1. The c1 row has
    // no visible member, and a missing one reads as shown, so it overrides the network. The city
    // c2 has no row and is there to inherit.
    m.server().on(
        "GET", m.path("/products/p1/aggregator-visibility"),
        FakeResponse::json(QJsonObject{
            {"items", QJsonArray{QJsonObject{{"aggregator", "wolt"}, {"scopeType", "NETWORK"}, {"visible", false}},
                                 QJsonObject{{"aggregator", "wolt"}, {"scopeType", "CITY"}, {"cityId", "c1"}},
                                 QJsonObject{{"aggregator", "wolt"},
                                             {"scopeType", "RESTAURANT"},
                                             {"restaurantId", "r1"},
                                             {"visible", false}}}}}));
}

// An editable block: 0 the plov size's packaging, 1 the set's composition.
QWidget* editable(MenuFixture& m, int block) {
    // The ids in the object names that tests look for come from here: v1 for the packaging and set
    // for the composition, as in savePackaging-v1 and saveComposition-set. The block is returned
    // without a parent; the caller passes it to CardHost::show.
    if (block == 0)
        return new SizePackaging(m.c(),
                                 {.size = DishSize::fromJson(plovSize), .data = snapshot(), .canEdit = true});
    return new BundleComposition(m.c(),
                                 {.size = DishSize::fromJson(QJsonObject{{"id", "set"}, {"version", 2}}),
                                  .data = snapshot(),
                                  .canEdit = true});
}

} // namespace

// One packaging line and one slot, for the editable blocks.
inline void serveEditableBlocks(MenuFixture& m) {
    m.server().on("GET", m.path("/product-variants/v1/packaging"),
                  FakeResponse::json(QJsonObject{
                      {"items", QJsonArray{QJsonObject{{"orderType", "DELIVERY"}, {"itemId", "box"}, {"qty", 1}}}}}));
    m.server().on("GET", m.path("/product-variants/set/composition"),
                  FakeResponse::json(QJsonObject{
                      {"slots", QJsonArray{QJsonObject{{"code", "pizza"},
                                                       {"name", "Pizza"},
                                                       {"options", QJsonArray{QJsonObject{{"productVariantId", "pizza30"},
                                                                                          {"priceDelta", "0"}}}}}}}}));
}

// The block tests share one pattern. A MenuFixture gets its server's routes first, as a block asks
// for its data by itself once a CardHost shows it. Replies arrive through the event loop, so what
// depends on them is awaited with QTRY_VERIFY or QTRY_COMPARE. Where requests are counted, the log
// is cleared just before the action under test, so that the loads before it do not count. Widgets
// are found by object name, which often ends in the size's or aggregator's id and the row indexes.
// The other tests call the slot and schedule helpers directly, without a widget.
class DishBlocksTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // ---- packaging ----

    void packagingSavesWithItsVersion_data() {
        // A null version means that the answer has no version member at all. The tag in If-Match
        // is the version in double quotes, so 3 is sent as "3" with the quotes.
        QTest::addColumn<QJsonValue>("version");
        QTest::addColumn<QByteArray>("ifMatch");
        QTest::newRow("the packaging's own") << QJsonValue(3) << QByteArray("\"3\"");
        QTest::newRow("none: the size's") << QJsonValue() << QByteArray("\"7\"");
    }
    void packagingSavesWithItsVersion() {
        QFETCH(QJsonValue, version);
        QFETCH(QByteArray, ifMatch);
        MenuFixture m;
        // The loaded line points at old, an item that is no longer offered. The drop-down has
        // nothing to show for it, but the line must keep the id and go back with the save.
        QJsonObject loaded{{"items", QJsonArray{QJsonObject{{"orderType", "PICKUP"}, {"itemId", "old"}, {"qty", 2}}}}};
        if (!version.isNull())
            loaded.insert("version", version);
        m.server().on("GET", m.path("/product-variants/v1/packaging"), FakeResponse::json(loaded));
        m.server().on("PUT", m.path("/product-variants/v1/packaging"), FakeResponse::json(QJsonObject{}));
        CardHost h;
        h.show(new SizePackaging(
            m.c(), {.size = DishSize::fromJson(plovSize), .data = snapshot(), .canEdit = true}));
        QTRY_VERIFY(h.find("packType-v1-0"));
        // Only packaging and consumables still in use are offered; the inactive one shows none.
        auto* item = h.find<QComboBox>("packItem-v1-0");
        // Of the snapshot's four items box and fork pass. The index -1 below shows that old is not
        // silently replaced by the first item on offer.
        QCOMPARE(item->count(), 2);
        QCOMPARE(item->currentIndex(), -1);
        QCOMPARE(h.find<QComboBox>("packType-v1-0")->currentText(), QStringLiteral("Самовывоз"));
        // Without a change there is nothing to save, so the button is missing here and is awaited
        // only after the edits below.
        QVERIFY(!h.find("savePackaging-v1"));
        h.press("addPack-v1");
        QTRY_VERIFY(h.find("packQty-v1-1"));
        QCOMPARE(h.find<QLineEdit>("packQty-v1-1")->text(), QStringLiteral("1"));
        // choose() also emits activated, which QComboBox sends for a user's choice but not from
        // setCurrentIndex. Index 1 is the fork.
        choose(h.find<QComboBox>("packItem-v1-1"), 1);
        // A decimal comma is accepted in the field and sent as a point: 0,5 goes out as 0.5.
        h.type("packQty-v1-1", "0,5");
        QTRY_VERIFY(h.enabled("savePackaging-v1"));
        m.server().clearLog();
        h.press("savePackaging-v1");
        QTRY_VERIFY(!writes(m.server()).isEmpty());
        const FakeRequest put = writes(m.server()).first();
        QCOMPARE(put.header("If-Match"), ifMatch);
        // Quantities go out as text: the loaded number 2 becomes "2". The untouched first line
        // still names old although its drop-down shows nothing, and the added line has DELIVERY as
        // its order type without a choice having been made.
        QCOMPARE(put.json().toObject().value("items").toArray(),
                 (QJsonArray{QJsonObject{{"orderType", "PICKUP"}, {"itemId", "old"}, {"qty", "2"}},
                             QJsonObject{{"orderType", "DELIVERY"}, {"itemId", "fork"}, {"qty", "0.5"}}}));
        // A successful save makes the block clean again, which takes the button away and brings
        // the message.
        QTRY_VERIFY(!h.find("savePackaging-v1"));
        QTRY_VERIFY(says(h, QStringLiteral("Упаковка сохранена")));
    }

    void packagingLineChecks_data() {
        QTest::addColumn<QString>("qty");
        QTest::addColumn<bool>("item");
        QTest::addColumn<bool>("sent");
        QTest::newRow("0,5 accepted") << "0,5" << true << true;
        QTest::newRow("no item") << "1" << false << false;
        // The refused quantities cover zero, also with a decimal comma, a negative number, an
        // empty field and plain text. 1e3, inf and nan are in the list because common
        // text-to-number conversions take them, so a successful conversion alone must not let a
        // line through. The empty text gets the word empty as its row name, as it would otherwise
        // have none.
        for (const char* bad : {"0", "-1", "", "abc", "1e3", "inf", "nan", "0,0"})
            QTest::newRow(bad[0] ? bad : "empty") << QString(bad) << true << false;
    }
    void packagingLineChecks() {
        QFETCH(QString, qty);
        QFETCH(bool, item);
        QFETCH(bool, sent);
        MenuFixture m;
        // The answer has a version but no items, so the block starts with its empty note and the
        // line added next has index 0.
        m.server().on("GET", m.path("/product-variants/v1/packaging"), FakeResponse::json(QJsonObject{{"version", 1}}));
        m.server().on("PUT", m.path("/product-variants/v1/packaging"), FakeResponse::json(QJsonObject{}));
        CardHost h;
        h.show(new SizePackaging(
            m.c(), {.size = DishSize::fromJson(plovSize), .data = snapshot(), .canEdit = true}));
        QTRY_VERIFY(h.find("packagingNone-v1"));
        h.press("addPack-v1");
        QTRY_VERIFY(h.find("packQty-v1-0"));
        // A new line has no item chosen, so skipping the choice is what makes the "no item" row
        // fail although its quantity 1 is fine.
        if (item)
            choose(h.find<QComboBox>("packItem-v1-0"), 0);
        h.type("packQty-v1-0", qty);
        m.server().clearLog();
        h.press("savePackaging-v1");
        if (sent) {
            QTRY_COMPARE(writes(m.server()).size(), 1);
        } else {
            // The error line is awaited first. Once it is there the check has run, and an empty
            // log then means that the line was refused and not that the request is still to come.
            QTRY_COMPARE(errorShown(h),
                         QStringLiteral("В каждой строке выберите упаковку и количество больше нуля"));
            QVERIFY(writes(m.server()).isEmpty());
        }
    }

    void readOnlyPackagingHasNoControls() {
        MenuFixture m;
        m.server().on("GET", m.path("/product-variants/v1/packaging"),
                      FakeResponse::json(QJsonObject{
                          {"items", QJsonArray{QJsonObject{{"orderType", "DELIVERY"}, {"itemId", "box"}, {"qty", 1}}}}}));
        CardHost h;
        h.show(new SizePackaging(
            m.c(), {.size = DishSize::fromJson(plovSize), .data = snapshot(), .canEdit = false}));
        // With canEdit false the lines are still drawn with the same fields, but disabled, while
        // the buttons that add and remove a line are not there at all.
        QTRY_VERIFY(h.find("packType-v1-0"));
        QVERIFY(!h.find("addPack-v1"));
        QVERIFY(!h.find("removePack-v1-0"));
        QVERIFY(!h.find("packType-v1-0")->isEnabled());
    }

    // ---- a failed first load, per block ----

    void firstLoadFailsThenRetrySucceeds_data() {
        QTest::addColumn<int>("block");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("content");
        QTest::newRow("packaging") << 0 << "/product-variants/v1/packaging" << "packagingNone-v1";
        QTest::newRow("composition") << 1 << "/product-variants/set/composition" << "compositionEmpty-set";
    }
    void firstLoadFailsThenRetrySucceeds() {
        QFETCH(int, block);
        QFETCH(QString, path);
        QFETCH(QString, content);
        MenuFixture m;
        // The queued error is used for the first request and the standing answer for the one after
        // it, so the first load fails and the retry succeeds. The answer has a version and no
        // lines or slots, which leads to the block's empty state.
        m.server().on("GET", m.path(path), FakeResponse::json(QJsonObject{{"version", 1}}));
        m.server().queue("GET", m.path(path), FakeResponse::error(500, "INTERNAL_ERROR", "boom"));
        CardHost h;
        h.show(editable(m, block));
        QTRY_VERIFY(h.find("loadRetry"));
        // A failed load must not look like an empty block: the note that there is nothing stays
        // away while the retry is offered.
        QVERIFY(!h.find(content));
        h.press("loadRetry");
        QTRY_VERIFY(h.shows(content));
    }

    void closedMidLoad_data() {
        QTest::addColumn<int>("block");
        QTest::newRow("packaging") << 0;
        QTest::newRow("composition") << 1;
        QTest::newRow("aggregators") << 2;
        QTest::newRow("schedule") << 3;
        QTest::newRow("category schedule section") << 4;
    }
    void closedMidLoad() {
        QFETCH(int, block);
        MenuFixture m;
        // These answers are held back until released, which keeps a block waiting for as long as
        // the test needs. There are six for five blocks because the category section has two
        // things to ask for, the settings and its own schedule. The aggregator list is not empty,
        // since an empty one ends the loading and would leave the block little to do with a late
        // answer.
        QList<FakeHold> answers{
            m.held("GET", "/product-variants/v1/packaging", QJsonObject{}),
            m.held("GET", "/product-variants/set/composition", QJsonObject{}),
            m.held("GET", "/aggregators", QJsonObject{{"items", QJsonArray{QJsonObject{{"code", "wolt"}}}}}),
            m.held("GET", "/products/p1/schedule", QJsonObject{}),
            m.held("GET", "/menu-schedules", QJsonObject{}),
            m.held("GET", "/menu-categories/cat1/schedule", QJsonObject{})};
        // The host is on the heap so that it can be deleted, and the block with it, while the
        // fixture and the held answers live on.
        auto* h = new CardHost;
        if (block == 0)
            h->show(new SizePackaging(
                m.c(), {.size = DishSize::fromJson(plovSize), .data = snapshot(), .canEdit = true}));
        else if (block == 1)
            h->show(new BundleComposition(
                m.c(), {.size = DishSize::fromJson(QJsonObject{{"id", "set"}}), .data = snapshot()}));
        else if (block == 2)
            h->show(new DishAggregators(m.c(), "p1"));
        else if (block == 3)
            h->show(new MenuScheduleBlock(m.c(), "products", "p1"));
        else
            h->show(new CategoryScheduleSection(m.c(), "cat1"));
        // At least one request has to be waiting before the host is deleted. Without this wait the
        // block could go before it asked for anything, and the test would pass without a late
        // answer. Which path is waiting depends on the block, so the whole list is searched.
        QTRY_VERIFY(std::any_of(answers.begin(), answers.end(), [](const FakeHold& a) { return a.waiting() > 0; }));
        delete h;
        // Releasing the whole list saves working out which answers belong to the block. A reply
        // handler that still used the deleted block would run now.
        for (FakeHold& answer : answers) // to a block that is gone
            answer.release();
        QVERIFY(m.answered());
    }

    // The first edit of a clean block draws it again to show its save button: the typing must
    // go on in the field, not be lost to a field that went away.
    void typingGoesOnInItsField_data() {
        QTest::addColumn<int>("block");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        // The typed texts differ from the loaded 1, Pizza and 0, and are longer than one
        // character, so that typing goes on after the redraw caused by the first. They are ASCII
        // because the loop passes QTest::keyClick a char.
        QTest::newRow("packaging quantity") << 0 << "packQty-v1-0" << "125";
        QTest::newRow("slot name") << 1 << "slotName-set-0" << "Pizza2";
        QTest::newRow("surcharge") << 1 << "optionDelta-set-0-0" << "150";
    }
    void typingGoesOnInItsField() {
        QFETCH(int, block);
        QFETCH(QString, field);
        QFETCH(QString, typed);
        MenuFixture m;
        serveEditableBlocks(m);
        CardHost h;
        h.show(editable(m, block));
        // Keyboard focus needs an active window. Without one QApplication::focusWidget() may be
        // null, and the check in the loop would fail for a reason that has nothing to do with the
        // block.
        QVERIFY(QTest::qWaitForWindowActive(&h.window));
        QTRY_VERIFY(h.find(field));
        auto* edit = h.find<QLineEdit>(field);
        edit->setFocus();
        // With the old text selected the first key replaces it, so the result is the typed text
        // alone: a quantity of 1 becomes 125 and not 1125.
        edit->selectAll();
        for (const QChar ch : typed) {
            // The focused widget is asked for again at each character, as the redraw after the
            // first may have replaced the field found above, and keys sent to that one would be
            // lost. The name check proves that the focus is in the field of the same name, and the
            // message gives the character at which it was not.
            QWidget* focused = QApplication::focusWidget();
            QVERIFY2(focused && focused->objectName() == field, qPrintable(QString(ch)));
            QTest::keyClick(focused, char(ch.unicode()));
        }
        QCOMPARE(h.find<QLineEdit>(field)->text(), typed);
        // The save button proves that the block did become unsaved and was drawn again; without it
        // the kept typing would prove little.
        QVERIFY(h.find(block == 0 ? "savePackaging-v1" : "saveComposition-set"));
    }

    // A new theme colours a block where it stands: the field typed in keeps its text and the
    // focus, and the block's parts stay.
    void aThemeSwitchKeepsTheBlock_data() {
        QTest::addColumn<int>("block");
        QTest::addColumn<QString>("field");
        QTest::newRow("packaging") << 0 << "packQty-v1-0";
        QTest::newRow("composition") << 1 << "slotName-set-0";
    }
    void aThemeSwitchKeepsTheBlock() {
        QFETCH(int, block);
        QFETCH(QString, field);
        KitScope kit({.theme = kitTheme(), .reducedMotion = true});
        MenuFixture m;
        serveEditableBlocks(m);
        CardHost h;
        h.show(editable(m, block));
        QVERIFY(QTest::qWaitForWindowActive(&h.window));
        QTRY_VERIFY(h.find(field));
        h.find<QLineEdit>(field)->setFocus();
        // One key makes the block unsaved before the theme changes, so there is typing that a
        // rebuild from the loaded data would lose.
        QTest::keyClick(h.find<QLineEdit>(field), '7');
        // The first keystroke draws the block again with its save button, typing on in the new field.
        QTRY_VERIFY(h.find(block == 0 ? "savePackaging-v1" : "saveComposition-set"));
        // The pointer is taken only now, after the keystroke has redrawn the block; one taken
        // earlier could point to the field that was replaced. A QPointer turns null when its
        // object is deleted, so it can tell a field that stayed from a new one of the same name.
        const QPointer<QLineEdit> edit = h.find<QLineEdit>(field);
        QTRY_VERIFY(edit->hasFocus());
        const QString typed = edit->text();
        // The labels are watched in the same way: if the theme change rebuilt the block, the old
        // labels would be deleted and their pointers null.
        QList<QPointer<QLabel>> labels;
        for (QLabel* l : h.window.findChildren<QLabel*>())
            labels << l;

        kit.apply({.theme = kitTheme(TabroBrightness::dark)});
        // Both halves count: the pointer must be alive, and the field found by name must be that
        // same widget.
        QVERIFY(edit && edit == h.find<QLineEdit>(field));
        QCOMPARE(edit->text(), typed);
        QVERIFY(edit->hasFocus());
        for (const QPointer<QLabel>& l : labels)
            QVERIFY(l);
    }

    // ---- aggregator visibility ----

    void aggregatorInheritance_data() {
        // A level takes the nearest row, looking upwards: the branch's own, then its city's, then
        // the network's. Index 4 is a branch of Алматы without a row and takes the city's, which
        // is shown. Index 5 is a branch of Астана, finds no row there either and takes the
        // network's, which is hidden. The reset is offered where the level has a row of its own,
        // as elsewhere there is nothing to take back.
        QTest::addColumn<int>("level"); // index in the level choice
        QTest::addColumn<bool>("shown");
        QTest::addColumn<QString>("source");
        QTest::addColumn<bool>("reset");
        // Levels: the network, Алматы (the current branch's city), Астана, then the branches.
        QTest::newRow("network: its own row") << 0 << false << "Задано на этом уровне" << true;
        QTest::newRow("city: its own row, visible missing") << 1 << true << "Задано на этом уровне" << true;
        QTest::newRow("city without a row: as the network") << 2 << false << "Как на уровне «Вся сеть»" << false;
        QTest::newRow("branch of a city without a row") << 5 << false << "Как на уровне «Вся сеть»" << false;
        QTest::newRow("branch of a city with a row") << 4 << true << "Как на уровне «Город Алматы»" << false;
        QTest::newRow("branch: its own row") << 3 << false << "Задано на этом уровне" << true;
    }
    void aggregatorInheritance() {
        QFETCH(int, level);
        QFETCH(bool, shown);
        QFETCH(QString, source);
        QFETCH(bool, reset);
        MenuFixture m;
        aggregatorRoutes(m);
        CardHost h;
        h.show(new DishAggregators(m.c(), "p1"));
        // Six levels are the network, two cities and three branches. The drop-down is missing
        // until the block has loaded, so a missing one counts as 0 instead of being dereferenced.
        QTRY_COMPARE(h.find<QComboBox>("aggregatorsLevel") ? h.find<QComboBox>("aggregatorsLevel")->count() : 0, 6);
        // The log is emptied after the load, so the check at the end sees just what the choice of
        // a level caused. The rows of all levels are loaded by then, and inheritance is worked out
        // from them without the server.
        m.server().clearLog();
        choose(h.find<QComboBox>("aggregatorsLevel"), level);
        QTRY_COMPARE(h.find<QLabel>("showAtSource-wolt")->text(), source);
        QCOMPARE(h.find("showAtReset-wolt") != nullptr, reset);
        // The switch keeps its state in the property named on, which lets the test read it without
        // the widget's class.
        QCOMPARE(h.find("showAt-wolt")->property("on").toBool(), shown);
        // Looking at another level asks nothing.
        QVERIFY(m.server().requests().isEmpty());
    }

    // A new language words the block where it stands: the level drop-down keeps its choice and
    // the focus, the switch and the reset button stay, and nothing is asked again.
    void aLanguageSwitchKeepsTheLevelChoice_data() {
        // Index 3 is r1 with a row of its own, and so with a reset button; index 4 takes its
        // city's rule and has none. The two also word the source line differently, so both
        // wordings are covered.
        QTest::addColumn<int>("level");
        QTest::newRow("a branch's own row, with its reset") << 3;
        QTest::newRow("a branch as its city") << 4;
    }
    void aLanguageSwitchKeepsTheLevelChoice() {
        QFETCH(int, level);
        MenuFixture m;
        aggregatorRoutes(m);
        CardHost h;
        h.show(new DishAggregators(m.c(), "p1"));
        QVERIFY(QTest::qWaitForWindowActive(&h.window));
        QTRY_COMPARE(h.find<QComboBox>("aggregatorsLevel") ? h.find<QComboBox>("aggregatorsLevel")->count() : 0, 6);
        // An answer that came in during the language switch could redraw the block, and a late
        // request would spoil the empty log expected at the end, so the test waits until nothing
        // is running.
        QTRY_COMPARE(m.c().api().client()->inFlight(), 0);
        choose(h.find<QComboBox>("aggregatorsLevel"), level);
        // From here the widgets are held by QPointer, so that a rebuilt block shows up as null
        // pointers or as different widgets under the same names.
        const QPointer<QComboBox> box = h.find<QComboBox>("aggregatorsLevel");
        box->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(box->hasFocus());
        const QPointer<QWidget> showAt = h.find("showAt-wolt");
        const QPointer<QLabel> source = h.find<QLabel>("showAtSource-wolt");
        const QPointer<TabroButton> reset = h.find<TabroButton>("showAtReset-wolt");
        // For level 4 the pointer is null from the start, and the reset checks further down are
        // skipped.
        QCOMPARE(bool(reset), level == 3);
        // A branch's entry has words of the current language in it, so its text must change with
        // the switch. The old text is kept for that comparison.
        const QString branchName = box->itemText(level);
        m.server().clearLog();

        // The result is kept in a named variable to the end of the test, as a temporary would be
        // destroyed at once. The texts compared below are fetched after this call and are
        // therefore those of the new language.
        const auto russianAgain = switchAppLanguage(QStringLiteral("kk"));
        const MenuTexts& kk = appStrings().menu();
        // Filling a drop-down with new words can easily reset its index or lose the focus, so the
        // widget, the index and the focus are checked one by one.
        QVERIFY(box && box == h.find<QComboBox>("aggregatorsLevel"));
        QCOMPARE(box->currentIndex(), level);
        QVERIFY(box->hasFocus());
        QVERIFY(showAt && showAt == h.find("showAt-wolt") && source == h.find<QLabel>("showAtSource-wolt"));
        QCOMPARE(box->itemText(0), kk.wholeNetwork());
        QCOMPARE(box->itemText(1), kk.cityNamed(QStringLiteral("Алматы")));
        QVERIFY(box->itemText(level) != branchName);
        // At level 4 the source line is put together from a sentence and the wording of the city,
        // so both have to be in the new language.
        QCOMPARE(source->text(), level == 3 ? kk.setHere() : kk.asAbove(kk.cityNamed(QStringLiteral("Алматы"))));
        QCOMPARE(showAt->accessibleName(), kk.showAt(QStringLiteral("Wolt")));
        if (reset) {
            QCOMPARE(reset, h.find<TabroButton>("showAtReset-wolt"));
            QCOMPARE(reset->params().label, kk.resetToAbove());
        }
        QCOMPARE(h.find<CardSection>("dishAggregators")->title(), kk.aggregatorsTitle());
        QVERIFY(says(h, kk.aggregatorsLevelHelp()));
        QVERIFY(m.server().requests().isEmpty());
    }

    void aggregatorSwitchSendsOnePutAndReloads_data() {
        QTest::addColumn<bool>("fails");
        QTest::newRow("accepted") << false;
        QTest::newRow("refused: still reloaded") << true;
    }
    void aggregatorSwitchSendsOnePutAndReloads() {
        QFETCH(bool, fails);
        MenuFixture m;
        m.server().on("GET", m.path("/aggregators"),
                      FakeResponse::json(QJsonObject{{"items", QJsonArray{QJsonObject{{"code", "wolt"}, {"title", "Wolt"}}}}}));
        // With no rows at all the switch stands at its default, shown, so the press below asks for
        // hidden.
        m.server().on("GET", m.path("/products/p1/aggregator-visibility"),
                      FakeResponse::json(QJsonObject{{"items", QJsonArray{}}}));
        m.server().on("PUT", m.path("/products/p1/aggregator-visibility"),
                      fails ? FakeResponse::error(500, "INTERNAL_ERROR", "boom") : FakeResponse::json(QJsonObject{}));
        CardHost h;
        h.show(new DishAggregators(m.c(), "p1"));
        QTRY_VERIFY(h.find("showAt-wolt"));
        QCOMPARE(h.find<QLabel>("showAtSource-wolt")->text(), QStringLiteral("По умолчанию: показывается"));
        // The press waits until the load is over, or a late load request would be counted among
        // the two expected.
        QTRY_COMPARE(m.c().api().client()->inFlight(), 0);
        m.server().clearLog();
        h.press("showAt-wolt");
        // The write and the reload after it make two. The reload follows a refused write as well,
        // so that the block shows what the server holds and not what was pressed.
        QTRY_COMPARE(m.server().requests().size(), 2);
        QTRY_COMPARE(m.c().api().client()->inFlight(), 0);
        const QList<FakeRequest> sent = m.server().requests();
        QCOMPARE(sent[0].method, QByteArray("PUT"));
        // At the network level the body has no city or branch id, just the level, the aggregator
        // and the new state.
        QCOMPARE(sent[0].json().toObject(),
                 (QJsonObject{{"scopeType", "NETWORK"}, {"aggregator", "wolt"}, {"visible", false}}));
        QCOMPARE(sent[1].method, QByteArray("GET"));
        // The switch must be usable again after both outcomes, the refused one too.
        QTRY_VERIFY(h.find("showAt-wolt")->isEnabled());
    }

    void noAggregatorsNoFurtherRequest() {
        MenuFixture m;
        m.server().on("GET", m.path("/aggregators"), FakeResponse::json(QJsonObject{{"items", QJsonArray{}}}));
        CardHost h;
        h.show(new DishAggregators(m.c(), "p1"));
        // The count is checked twice. This check waits for the request for the list; the one below
        // comes after answered(), when a follow-up request for the visibility rows would have
        // shown up.
        QTRY_COMPARE(m.server().requests().size(), 1);
        QVERIFY(m.answered());
        QCOMPARE(m.server().requests().size(), 1);
        // With no aggregators the whole section is missing, not drawn empty.
        QVERIFY(!h.find("dishAggregators"));
    }

    void aggregatorsReadOnlyWithoutPriceRight() {
        // The right to edit recipes is not enough to change visibility. The network has its own
        // row here, which would bring a reset button for a user who may change it, so its absence
        // below comes from the missing right.
        MenuFixture m(QStringList{"recipe.view", "recipe.edit"});
        m.server().on("GET", m.path("/aggregators"),
                      FakeResponse::json(QJsonObject{{"items", QJsonArray{QJsonObject{{"code", "wolt"}, {"title", "Wolt"}}}}}));
        m.server().on("GET", m.path("/products/p1/aggregator-visibility"),
                      FakeResponse::json(QJsonObject{{"items", QJsonArray{QJsonObject{
                                                           {"aggregator", "wolt"}, {"scopeType", "NETWORK"}, {"visible", true}}}}}));
        CardHost h;
        h.show(new DishAggregators(m.c(), "p1"));
        QTRY_VERIFY(h.find("showAt-wolt"));
        QVERIFY(!h.find("showAt-wolt")->isEnabled());
        QVERIFY(!h.find("showAtReset-wolt"));
    }

    // ---- bundle composition ----

    void slotCodes() {
        const MenuTexts& m = appStrings().menu();
        // The slot gets one option because buildSlots reports an error for a slot without any, and
        // this test is about codes alone.
        const auto slot = [](std::optional<QString> code, const QString& name) {
            return BundleSlot{.code = code, .name = name, .options = {BundleOption{.sizeId = "cola", .delta = "0"}}};
        };
        // Two new slots named alike: the second takes its position; a taken code moves it on.
        const auto codesOf = [&](const QList<BundleSlot>& slots) {
            QStringList codes;
            // A slot left without a code would appear as an empty text and fail the comparison.
            for (const CompositionSlot& sent : BundleComposition::buildSlots(slots, m).slots)
                codes << sent.code.value_or(QString());
            return codes;
        };
        // The expected base code comes from menuCode itself, so the test fixes how a clash is
        // settled and not how a name is turned into a code.
        const QString pizza = menuCode("Пицца");
        QCOMPARE(codesOf({slot({}, "Пицца"), slot({}, "Пицца")}), (QStringList{pizza, pizza + "_2"}));
        // The number is the slot's position counted from one, not a count of equal names. The
        // third slot finds the plain code taken by the first and becomes _3, while _2 belongs to
        // the loaded slot in between. In the last case the new slot comes first, yet the loaded
        // code after it is already reserved, so it becomes _1.
        QCOMPARE(codesOf({slot({}, "Пицца"), slot(pizza + "_2", "Напиток"), slot({}, "Пицца")}),
                 (QStringList{pizza, pizza + "_2", pizza + "_3"}));
        // A loaded code stays after a rename, and a new slot never takes it.
        QCOMPARE(codesOf({slot({}, "Пицца"), slot(pizza, "Другое")}), (QStringList{pizza + "_1", pizza}));
    }

    void slotChecks_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("qty");
        QTest::addColumn<bool>("options");
        QTest::addColumn<QString>("error");
        // A name of one space counts as no name.
        QTest::newRow("no name") << " " << "1" << true << "Назовите каждый слот";
        QTest::newRow("no option") << "Пицца" << "1" << false << "В слоте «Пицца» нет ни одного блюда";
        for (const char* bad : {"0", "-1", "два"})
            QTest::newRow(bad) << "Пицца" << QString(bad) << true << appStrings().menu().slotQtyNeeded();
        QTest::newRow("fine") << "Пицца" << "2" << true << "";
    }
    void slotChecks() {
        QFETCH(QString, name);
        QFETCH(QString, qty);
        QFETCH(bool, options);
        QFETCH(QString, error);
        // The typed text decides, not the number beside it: quantity is 1 in all rows, while the
        // text 2 gives 2 and the text 0 is refused.
        BundleSlot slot{.name = name, .quantity = 1, .quantityText = qty};
        // The surcharge is typed with spaces, a minus and a decimal comma, and goes out as -150.5.
        // Unlike a quantity it may be negative.
        if (options)
            slot.options << BundleOption{.sizeId = "cola", .delta = " -150,5 "};
        const auto built = BundleComposition::buildSlots({slot}, appStrings().menu());
        // No error is compared as an empty text, which is what the "fine" row expects.
        QCOMPARE(built.error.value_or(QString()), error);
        if (error.isEmpty()) {
            const CompositionSlot& sent = built.slots[0];
            QCOMPARE(sent.quantity, 2);
            QCOMPARE(sent.options[0].priceDelta, QStringLiteral("-150.5"));
        }
    }

    void compositionLoadsEditsAndSaves() {
        MenuFixture m;
        // The answer has no version, so the save falls back to the size's 5. The option gone is
        // not among the sizes of the snapshot and still has to be drawn, as option 1 of the slot.
        m.server().on(
            "GET", m.path("/product-variants/set/composition"),
            FakeResponse::json(QJsonObject{
                {"slots", QJsonArray{QJsonObject{{"code", "pizza"},
                                                 {"name", "Пицца"},
                                                 {"options", QJsonArray{QJsonObject{{"productVariantId", "pizza30"},
                                                                                    {"priceDelta", "150.00"},
                                                                                    {"isDefault", true}},
                                                                        QJsonObject{{"productVariantId", "gone"},
                                                                                    {"priceDelta", "150.50"}}}}}}}}));
        m.server().on("PUT", m.path("/product-variants/set/composition"), FakeResponse::json(QJsonObject{}));
        CardHost h;
        h.show(new BundleComposition(m.c(),
                                     {.size = DishSize::fromJson(QJsonObject{{"id", "set"}, {"version", 5}}),
                                      .data = snapshot(),
                                      .canEdit = true}));
        QTRY_VERIFY(h.find("slot-set-0"));
        // A fraction of zeros is dropped for display, 150.00 as 150, while 150.50 keeps both
        // digits.
        QCOMPARE(h.find<QLineEdit>("optionDelta-set-0-0")->text(), QStringLiteral("150"));
        QCOMPARE(h.find<QLineEdit>("optionDelta-set-0-1")->text(), QStringLiteral("150.50"));
        QCOMPARE(h.find<QLabel>("slotCaption-set-0")->text(),
                 QStringLiteral("Гость выбирает, отмеченное стоит по умолчанию"));
        QVERIFY(h.find("optionDefault-set-0-1"));
        // The drop-down offers neither bundles nor the slot's own options.
        auto* add = h.find<QComboBox>("addOption-set-0");
        // Of the five sizes set and combo drop out as bundles and pizza30 as already in the slot.
        // The entries are compared by their data, the size ids, and not by their labels.
        QStringList offered;
        for (int i = 0; i < add->count(); ++i)
            offered << add->itemData(i).toString();
        QCOMPARE(offered, (QStringList{"pizza40", "cola"}));
        // A new slot: its first option is the default.
        h.press("addSlot-set");
        QTRY_VERIFY(h.find("slotName-set-1"));
        h.type("slotName-set-1", "Напиток");
        // The new slot has no options yet, so its list is pizza30, pizza40, cola and index 2 is
        // the cola.
        choose(h.find<QComboBox>("addOption-set-1"), 2);
        QTRY_VERIFY(h.find("optionDelta-set-1-0"));
        // With a single option the guest has nothing to choose, hence the other caption.
        QCOMPARE(h.find<QLabel>("slotCaption-set-1")->text(), QStringLiteral("Входит всегда"));
        // A wrong quantity marks its field and stops the save.
        h.type("slotQty-set-1", "0");
        // Cleared before the refused save, so an empty log shows that the wrong quantity sent
        // nothing, and the later count of 1 is the corrected save alone.
        m.server().clearLog();
        h.press("saveComposition-set");
        QTRY_COMPARE(errorShown(h), appStrings().menu().slotQtyNeeded());
        QVERIFY(writes(m.server()).isEmpty());
        h.type("slotQty-set-1", "2");
        h.press("saveComposition-set");
        QTRY_COMPARE(writes(m.server()).size(), 1);
        const FakeRequest put = writes(m.server()).first();
        QCOMPARE(put.header("If-Match"), QByteArray("\"5\""));
        const QJsonArray slots = put.json().toObject().value("slots").toArray();
        // The loaded code goes back as it came and is not made anew from the name.
        QCOMPARE(slots[0].toObject().value("code").toString(), QStringLiteral("pizza"));
        // Only the name, the option and the quantity were entered. The code is made from the name,
        // the surcharge starts at 0 and the first option became the default.
        QCOMPARE(slots[1].toObject(),
                 (QJsonObject{{"code", menuCode("Напиток")},
                              {"name", "Напиток"},
                              {"quantity", 2},
                              {"options", QJsonArray{QJsonObject{{"productVariantId", "cola"},
                                                                 {"priceDelta", "0"},
                                                                 {"isDefault", true}}}}}));
    }

    // ---- selling schedules ----

    void scheduleTexts_data() {
        QTest::addColumn<QJsonObject>("interval");
        QTest::addColumn<QString>("text");
        const auto at = [](QJsonArray days, const char* from, const char* to) {
            return QJsonObject{{"days", days}, {"from", from}, {"to", to}};
        };
        // Days are numbered from 1 for Monday to 7 for Sunday. Three or more in a row are joined
        // with a dash and a pair is listed, so 1, 2, 4, 5, 6 reads as Пн, Вт, Чт-Сб. The order
        // given does not matter: 7, 6 reads as Сб, Вс.
        QTest::newRow("weekdays") << at({1, 2, 3, 4, 5}, "12:00", "15:00") << "Пн-Пт 12:00-15:00";
        QTest::newRow("weekend") << at({7, 6}, "10:00", "12:00") << "Сб, Вс 10:00-12:00";
        QTest::newRow("odd days") << at({1, 3, 5}, "10:00", "12:00") << "Пн, Ср, Пт 10:00-12:00";
        QTest::newRow("run and pair") << at({1, 2, 4, 5, 6}, "10:00", "12:00") << "Пн, Вт, Чт-Сб 10:00-12:00";
        QTest::newRow("every day") << at({1, 2, 3, 4, 5, 6, 7}, "08:00", "11:00") << "Каждый день 08:00-11:00";
        // An end before the start runs into the next day and gets the note in brackets. The ends
        // 24:00 and 00:00 in the next two rows close the same day and get none, although 00:00 as
        // a number comes before 18:00.
        QTest::newRow("through midnight") << at({5, 6}, "22:00", "04:00") << "Пт, Сб 22:00-04:00 (через полночь)";
        QTest::newRow("until 24:00") << at({1}, "12:00", "24:00") << "Пн 12:00-24:00";
        QTest::newRow("until 00:00") << at({1}, "18:00", "00:00") << "Пн 18:00-00:00";
    }
    void scheduleTexts() {
        QFETCH(QJsonObject, interval);
        QFETCH(QString, text);
        QCOMPARE(scheduleInterval(ScheduleInterval::fromJson(interval), appStrings().common(),
                                  appStrings().menu()),
                 text);
        // The names follow a fixed order, not the one given: WEB comes first in the list, but
        // Касса, the name for POS, is written first. KIOSK is not known and is left out.
        QCOMPARE(scheduleChannelNames({"WEB", "POS", "KIOSK"}, appStrings().menu()), QStringLiteral("Касса · Сайт"));
    }

    void scheduleRowCheck_data() {
        QTest::addColumn<QList<int>>("days");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<bool>("ok");
        // Spaces around a time are ignored.
        QTest::newRow("fine") << QList<int>{1} << " 12:00 " << "15:00" << true;
        // An end before the start is accepted as a time on the next day, while an end equal to the
        // start is refused two rows further down.
        QTest::newRow("through midnight") << QList<int>{5} << "22:00" << "04:00" << true;
        QTest::newRow("end 24:00") << QList<int>{1} << "12:00" << "24:00" << true;
        QTest::newRow("no day") << QList<int>{} << "12:00" << "15:00" << false;
        QTest::newRow("end equals start") << QList<int>{1} << "12:00" << "12:00" << false;
        // 24:00 is good as an end but not as a start, as nothing of the day is left after it.
        QTest::newRow("start 24:00") << QList<int>{1} << "24:00" << "15:00" << false;
        QTest::newRow("one-digit hour") << QList<int>{1} << "9:00" << "15:00" << false;
        // The line break is followed by a 1, so trimming the text does not remove it. The whole
        // text must be a time, not just its first line.
        QTest::newRow("trailing newline") << QList<int>{1} << "12:00" << "15:00\n1" << false;
    }
    void scheduleRowCheck() {
        QFETCH(QList<int>, days);
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(bool, ok);
        QCOMPARE(scheduleRowOk({.days = QSet<int>(days.begin(), days.end()), .from = from, .to = to}), ok);
    }

    void scheduleEditorStartAndResult() {
        // Nothing to start from: Monday to Friday 12:00-15:00 on all four channels.
        ScheduleDraft fresh = ScheduleDraft::of(std::nullopt);
        // The draft holds its channels in a QSet, which has no fixed order, so schedule() has to
        // put them in order. Comparing JSON arrays checks that order as well as the content.
        QCOMPARE(fresh.schedule().toJson(),
                 (QJsonObject{{"channels", QJsonArray{"POS", "WEB", "APP", "AGGREGATOR"}},
                              {"intervals", QJsonArray{QJsonObject{{"days", QJsonArray{1, 2, 3, 4, 5}},
                                                                   {"from", "12:00"},
                                                                   {"to", "15:00"}}}}}));
        QVERIFY(fresh.canSave());
        // With no channel left the draft cannot be saved, even though its interval is still good.
        fresh.channels.clear();
        QVERIFY(!fresh.canSave());
        ScheduleDraft given = ScheduleDraft::of(MenuSchedule::fromJson(QJsonObject{
            {"channels", QJsonArray{"WEB"}},
            {"intervals",
             QJsonArray{QJsonObject{{"days", QJsonArray{6, 5}}, {"from", "22:00"}, {"to", "04:00"}}}}}));
        QCOMPARE(given.channels, QSet<QString>{"WEB"});
        // The days come in as 6, 5 and must go out ascending.
        QCOMPARE(given.schedule().toJson().value("intervals").toArray()[0].toObject().value("days").toArray(),
                 (QJsonArray{5, 6}));
    }

    void scheduleBlockStates_data() {
        QTest::addColumn<QJsonObject>("answer");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("editLabel");
        QTest::addColumn<QString>("removeLabel");
        // One schedule serves as both the dish's own and the category's. The category's also
        // carries targetName, which the line on show quotes.
        const QJsonObject lunch{{"channels", QJsonArray{"POS"}},
                                {"intervals", QJsonArray{QJsonObject{
                                                  {"days", QJsonArray{1, 2, 3, 4, 5}}, {"from", "12:00"}, {"to", "15:00"}}}}};
        QJsonObject inherited = lunch;
        inherited.insert("targetName", "Ланчи");
        // An empty remove label stands for no button, as the dish has nothing of its own to
        // remove. An own schedule wins over the category's, and the remove button has a shorter
        // label when there is a category's schedule as well.
        QTest::newRow("none") << QJsonObject{{"schedule", QJsonValue::Null}, {"inherited", QJsonValue::Null}}
                              << "Без расписания: продаётся всё время работы филиала" << "Задать расписание" << "";
        QTest::newRow("category's") << QJsonObject{{"schedule", QJsonValue::Null}, {"inherited", inherited}}
                                    << "Действует расписание категории «Ланчи»" << "Своё расписание" << "";
        QTest::newRow("own, under a category")
            << QJsonObject{{"schedule", lunch}, {"inherited", inherited}}
            << "Своё расписание блюда: расписание категории для него не действует" << "Изменить" << "Убрать";
        QTest::newRow("own only") << QJsonObject{{"schedule", lunch}, {"inherited", QJsonValue::Null}}
                                  << "Своё расписание блюда: расписание категории для него не действует" << "Изменить"
                                  << "Убрать расписание";
    }
    void scheduleBlockStates() {
        QFETCH(QJsonObject, answer);
        QFETCH(QString, line);
        QFETCH(QString, editLabel);
        QFETCH(QString, removeLabel);
        MenuFixture m;
        m.server().on("GET", m.path("/products/p1/schedule"), FakeResponse::json(answer));
        CardHost h;
        h.show(new MenuScheduleBlock(m.c(), "products", "p1"));
        QTRY_VERIFY(h.find("editSchedule"));
        QVERIFY(says(h, line));
        QCOMPARE(h.find<TabroButton>("editSchedule")->params().label, editLabel);
        // A missing button is turned into an empty text, so one comparison covers both cases.
        QCOMPARE(h.find<TabroButton>("removeSchedule") ? h.find<TabroButton>("removeSchedule")->params().label : QString(),
                 removeLabel);
    }

    void scheduleWithoutRightHasNoButtons() {
        MenuFixture m(QStringList{"recipe.view"});
        m.server().on("GET", m.path("/products/p1/schedule"),
                      FakeResponse::json(QJsonObject{{"schedule", QJsonValue::Null}, {"inherited", QJsonValue::Null}}));
        // The section draws on two answers: this setting, where SHOW gives the text about the dish
        // seen in grey, and the category's schedule from the route below.
        m.server().on("GET", m.path("/menu-schedules"),
                      FakeResponse::json(QJsonObject{{"settings", QJsonObject{{"outOfSchedule", "SHOW"}}}}));
        m.server().on("GET", m.path("/menu-categories/cat1/schedule"),
                      FakeResponse::json(QJsonObject{{"schedule", QJsonValue::Null}}));
        CardHost h;
        h.show(new CategoryScheduleSection(m.c(), "cat1"));
        QTRY_VERIFY(h.find("outOfScheduleText"));
        QCOMPARE(h.find<QLabel>("outOfScheduleText")->text(), QStringLiteral("Вне расписания блюдо видно серым: «Доступно с 12:00»"));
        // Awaited on its own, because the two answers may arrive in either order.
        QTRY_VERIFY(h.find("scheduleNone"));
        // This check has to come after the wait for the loaded state; before it the button would
        // be missing in any case and prove nothing.
        QVERIFY(!h.find("editSchedule"));
    }

    void failedScheduleRemovalKeepsItsDialog() {
        MenuFixture m;
        const QJsonObject own{{"channels", QJsonArray{"POS"}},
                              {"intervals", QJsonArray{QJsonObject{{"days", QJsonArray{1}}, {"from", "12:00"}, {"to", "15:00"}}}}};
        m.server().on("GET", m.path("/products/p1/schedule"), FakeResponse::json(QJsonObject{{"schedule", own}}));
        // The server refuses the removal, so the dialog has to show the error and stay open with
        // its confirm button, ready for another try, and the block has to go on showing the dish's
        // own schedule.
        m.server().on("DELETE", m.path("/products/p1/schedule"), FakeResponse::error(500, "INTERNAL_ERROR", "boom"));
        CardHost h;
        h.show(new MenuScheduleBlock(m.c(), "products", "p1"));
        QTRY_VERIFY(h.find("removeSchedule"));
        h.press("removeSchedule");
        QTRY_VERIFY(h.find("confirmRemoveSchedule"));
        h.press("confirmRemoveSchedule");
        // The label may not exist yet or may still be without a text, so both are checked on each
        // round of the wait.
        QTRY_VERIFY(h.find<QLabel>("formError") && !h.find<QLabel>("formError")->text().isEmpty());
        QVERIFY(h.find("confirmRemoveSchedule"));
        QVERIFY(h.find("scheduleOwn"));
    }

    void scheduleFirstLoadFailsThenRetry() {
        MenuFixture m;
        m.server().on("GET", m.path("/products/p1/schedule"), FakeResponse::json(QJsonObject{{"schedule", QJsonValue::Null}}));
        // Queued for the first load alone; the retry gets the standing answer, whose null schedule
        // leads to the "none" state.
        m.server().queue("GET", m.path("/products/p1/schedule"), FakeResponse::error(500, "INTERNAL_ERROR", "boom"));
        CardHost h;
        h.show(new MenuScheduleBlock(m.c(), "products", "p1"));
        QTRY_VERIFY(h.find("loadRetry"));
        h.press("loadRetry");
        QTRY_VERIFY(h.shows("scheduleNone"));
    }

    // ---- screenshots ----

    void gallery_data() { Gallery::rows(); }
    void gallery() {
        QFETCH(bool, dark);
        const Gallery g(dark, QColor(0x1f, 0x6f, 0xeb));
        MenuFixture m;
        // One quantity is a number and the other a text, as the block has to read both forms.
        m.server().on("GET", m.path("/product-variants/v1/packaging"),
                      FakeResponse::json(QJsonObject{
                          {"version", 1},
                          {"items", QJsonArray{QJsonObject{{"orderType", "DELIVERY"}, {"itemId", "box"}, {"qty", 1}},
                                               QJsonObject{{"orderType", "PICKUP"}, {"itemId", "fork"}, {"qty", "0.5"}}}}}));
        m.server().on(
            "GET", m.path("/product-variants/set/composition"),
            FakeResponse::json(QJsonObject{
                {"version", 1},
                {"slots", QJsonArray{QJsonObject{{"code", "pizza"},
                                                 {"name", "Пицца на выбор"},
                                                 {"options", QJsonArray{QJsonObject{{"productVariantId", "pizza30"},
                                                                                    {"priceDelta", "0"},
                                                                                    {"isDefault", true}},
                                                                        QJsonObject{{"productVariantId", "pizza40"},
                                                                                    {"priceDelta", "900.00"}}}}},
                                     QJsonObject{{"code", "drink"},
                                                 {"name", "Напиток"},
                                                 {"options", QJsonArray{QJsonObject{{"productVariantId", "cola"}}}}}}}}));
        m.server().on("GET", m.path("/aggregators"),
                      FakeResponse::json(QJsonObject{{"items", QJsonArray{QJsonObject{{"code", "wolt"}, {"title", "Wolt"}},
                                                                          QJsonObject{{"code", "glovo"}, {"title", "Glovo"}}}}}));
        // Only glovo has a row, so the picture holds both states: wolt shown by default and glovo
        // hidden by a rule of the network.
        m.server().on("GET", m.path("/products/p1/aggregator-visibility"),
                      FakeResponse::json(QJsonObject{{"items", QJsonArray{QJsonObject{
                                                           {"aggregator", "glovo"}, {"scopeType", "NETWORK"}, {"visible", false}}}}}));
        {
            // The host lives in its own scope, so it is gone before the next block is shown. The
            // picture is taken after the second line has appeared, when the answer has been drawn.
            CardHost h;
            h.window.resize(640, 360);
            h.show(new SizePackaging(
                m.c(), {.size = DishSize::fromJson(plovSize), .data = snapshot(), .canEdit = true}));
            QTRY_VERIFY(h.find("packType-v1-1"));
            QVERIFY(g.shoot(&h.window, "dish_block_packaging"));
        }
        {
            CardHost h;
            h.window.resize(640, 660);
            h.show(new BundleComposition(
                m.c(), {.size = DishSize::fromJson(QJsonObject{{"id", "set"}, {"version", 1}}),
                        .data = snapshot(),
                        .canEdit = true}));
            QTRY_VERIFY(h.find("slot-set-1"));
            QVERIFY(g.shoot(&h.window, "dish_block_composition"));
        }
        // An own and an inherited schedule, with a preview of one open and one closed branch,
        // bring many of the block's parts into one picture. The second interval runs through
        // midnight.
        m.server().on(
            "GET", m.path("/products/p1/schedule"),
            FakeResponse::json(QJsonObject{
                {"schedule", QJsonObject{{"channels", QJsonArray{"POS", "WEB"}},
                                         {"intervals", QJsonArray{QJsonObject{{"days", QJsonArray{1, 2, 3, 4, 5}},
                                                                              {"from", "12:00"},
                                                                              {"to", "15:00"}},
                                                                  QJsonObject{{"days", QJsonArray{5, 6}},
                                                                              {"from", "22:00"},
                                                                              {"to", "04:00"}}}}}},
                {"inherited", QJsonObject{{"targetName", "Горячее"}, {"channels", QJsonArray{"POS"}}, {"intervals", QJsonArray{}}}},
                {"preview", QJsonArray{QJsonObject{{"restaurantId", "r1"}, {"restaurantName", "Абая"}, {"open", true}},
                                       QJsonObject{{"restaurantId", "r2"},
                                                   {"restaurantName", "Достык"},
                                                   {"open", false},
                                                   {"text", "с 12:00"}}}}}));
        {
            CardHost h;
            h.window.resize(640, 360);
            h.show(new MenuScheduleBlock(m.c(), "products", "p1"));
            // r2 is the last branch in the preview, so it is the one to wait for before the
            // picture is taken.
            QTRY_VERIFY(h.find("schedulePreview-r2"));
            QVERIFY(g.shoot(&h.window, "dish_block_schedule"));
        }
        {
            CardHost h;
            h.window.resize(640, 420);
            h.show(new DishAggregators(m.c(), "p1"));
            QTRY_VERIFY(h.find("showAt-glovo"));
            // The switches can be on show while a request is still running, so the picture waits
            // until none is.
            QTRY_COMPARE(m.c().api().client()->inFlight(), 0);
            QVERIFY(g.shoot(&h.window, "dish_block_aggregators"));
        }
    }

};

TABRO_TEST(DishBlocksTest)
#include "dish_blocks_test.moc"
