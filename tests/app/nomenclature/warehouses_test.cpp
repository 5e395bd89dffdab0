// The branch's warehouses over the fake server: the defaults' save body, the notes that follow
// the choices, a switched-off saved choice, adding exactly once across a lost answer, the blank
// rename, the read-only view and overlapping reloads.
#include "app_language.h"
#include "kit_test_theme.h"
#include "nomen_helpers.h"
#include "screen_harness.h"
#include "test_main.h"

#include "i18n/stock/stock_texts.h"
#include "state/stock/stock_drafts.h"
#include "ui/stock/warehouses_screen.h"
#include "widgets/controls.h"

#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

const QString kSettings = QStringLiteral("/restaurants/r2/warehouses");

QJsonObject settings(const QJsonValue& main = "w-main", const QJsonValue& receipt = QJsonValue::Null) {
    return {{"warehouses", QJsonArray{QJsonObject{{"id", "w-main"}, {"name", "Основной"}, {"active", true}},
                                      QJsonObject{{"id", "w-bar"}, {"name", "Бар"}, {"active", true}},
                                      QJsonObject{{"id", "w-old"}, {"name", "Старый"}, {"active", false}}}},
            {"mainWarehouseId", main},
            {"receiptWarehouseId", receipt},
            {"stations", QJsonArray{QJsonObject{{"stationId", "st-hot"}, {"stationName", "Горячий цех"},
                                                {"warehouseId", "w-old"}},
                                    QJsonObject{{"stationId", "st-bar"}, {"stationName", "Бар"},
                                                {"warehouseId", QJsonValue::Null}}}}};
}

struct Screen : Shown<WarehousesScreen> {
    explicit Screen(BusinessController& c)
        : Shown(1100, [&c](QWidget* parent) { return new WarehousesScreen(c, parent); }) {}
    QString note(const QString& id) const {
        auto* row = find<TabroSwitchRow>("warehouseActive-" + id);
        for (QLabel* label : row->findChildren<QLabel*>())
            if (label != row->titleLabel() && !label->text().isEmpty())
                return label->text();
        return {};
    }
};

} // namespace

class WarehousesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void saveBody_data() {
        QTest::addColumn<QString>("main");
        QTest::addColumn<QString>("receipt");
        QTest::addColumn<QStringList>("stations");
        QTest::addColumn<QJsonObject>("body");
        QTest::newRow("no main: no key; receipt and stations null for the main warehouse")
            << "" << "" << QStringList{"s1=", "s2=w2"}
            << QJsonObject{{"receiptWarehouseId", QJsonValue::Null},
                           {"stations", QJsonArray{QJsonObject{{"stationId", "s1"}, {"warehouseId", QJsonValue::Null}},
                                                   QJsonObject{{"stationId", "s2"}, {"warehouseId", "w2"}}}}};
        QTest::newRow("every choice made, no stations")
            << "w1" << "w2" << QStringList{}
            << QJsonObject{{"mainWarehouseId", "w1"}, {"receiptWarehouseId", "w2"}, {"stations", QJsonArray{}}};
    }
    void saveBody() {
        QFETCH(QString, main);
        QFETCH(QString, receipt);
        QFETCH(QStringList, stations);
        QFETCH(QJsonObject, body);
        const auto opt = [](const QString& id) { return id.isEmpty() ? std::nullopt : std::optional<QString>(id); };
        QList<QPair<QString, std::optional<QString>>> list;
        for (const QString& s : stations)
            list.append({s.section('=', 0, 0), opt(s.section('=', 1))});
        QCOMPARE((WarehouseDefaults{.mainWarehouseId = opt(main), .receiptWarehouseId = opt(receipt), .stations = list}.toJson()), body);
    }

    // Notes follow the choices before saving; the switched-off station choice stays an option;
    // the save sends what is shown.
    void choicesAndSave() {
        MenuFixture m(QStringList{"inventory.post"});
        m.server().on("GET", MenuFixture::path(kSettings), FakeResponse::json(settings()));
        m.server().on("PUT", MenuFixture::path(kSettings), FakeResponse::json(settings()));
        Screen s(m.c());
        QTRY_VERIFY(s.find("warehouseList"));
        QCOMPARE(s.note("w-main"), QStringLiteral("Включён · основной склад"));
        QCOMPARE(s.note("w-old"), QStringLiteral("Отключён"));
        QCOMPARE(optionTexts(s.find<TabroSelect>("mainWarehouse")), (QStringList{"Основной", "Бар"}));
        QCOMPARE(optionTexts(s.find<TabroSelect>("stationWarehouse-st-hot")),
                 (QStringList{"Основной склад", "Основной", "Бар", "Старый (отключён)"}));
        QCOMPARE(s.find<TabroSelect>("stationWarehouse-st-hot")->shownText(), QStringLiteral("Старый (отключён)"));

        choose(s.find<TabroSelect>("receiptWarehouse"), QStringLiteral("Бар"));
        QTRY_COMPARE(s.note("w-bar"), QStringLiteral("Включён · сюда приходят поставки"));
        QVERIFY(sent(m.server(), "PUT", kSettings).isEmpty());
        press(QStringLiteral("saveWarehouseDefaults"));
        QTRY_COMPARE(sent(m.server(), "PUT", kSettings).size(), 1);
        QCOMPARE(sent(m.server(), "PUT", kSettings).first().json().toObject(),
                 (QJsonObject{{"mainWarehouseId", "w-main"},
                              {"receiptWarehouseId", "w-bar"},
                              {"stations", QJsonArray{QJsonObject{{"stationId", "st-hot"}, {"warehouseId", "w-old"}},
                                                      QJsonObject{{"stationId", "st-bar"},
                                                                  {"warehouseId", QJsonValue::Null}}}}}));
        QTRY_COMPARE(sent(m.server(), "GET", kSettings).size(), 2);
        // The reload puts the saved receipt choice back.
        QTRY_COMPARE(s.note("w-bar"), QStringLiteral("Включён"));
    }

    // A new language words the page where it stands: a choice not yet saved, the focus on its
    // drop-down, the switches and the drop-downs themselves stay; notes, options and captions
    // read in the new words; nothing is sent.
    void aLanguageSwitchKeepsTheChoices() {
        MenuFixture m(QStringList{"inventory.post"});
        m.server().on("GET", MenuFixture::path(kSettings), FakeResponse::json(settings()));
        m.server().on("PUT", MenuFixture::path(kSettings), FakeResponse::json(settings()));
        Screen s(m.c());
        QTRY_VERIFY(s.find("warehouseList"));
        choose(s.find<TabroSelect>("receiptWarehouse"), QStringLiteral("Бар"));
        QTRY_COMPARE(s.note("w-bar"), QStringLiteral("Включён · сюда приходят поставки"));
        const QPointer<TabroSelect> receipt = s.find<TabroSelect>("receiptWarehouse");
        const QPointer<TabroSelect> station = s.find<TabroSelect>("stationWarehouse-st-hot");
        const QPointer<TabroSwitchRow> bar = s.find<TabroSwitchRow>("warehouseActive-w-bar");
        QVERIFY(QTest::qWaitForWindowActive(receipt->window()));
        receipt->combo()->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(receipt->combo()->hasFocus());
        const qsizetype asked = m.server().requests().size();

        const auto russianAgain = switchAppLanguage(QStringLiteral("kk"));
        const StockTexts& kk = appStrings().stock();
        QVERIFY(receipt && receipt == s.find<TabroSelect>("receiptWarehouse"));
        QVERIFY(station && station == s.find<TabroSelect>("stationWarehouse-st-hot"));
        QVERIFY(bar && bar == s.find<TabroSwitchRow>("warehouseActive-w-bar"));
        QVERIFY(receipt->combo()->hasFocus());
        QCOMPARE(receipt->shownText(), QStringLiteral("Бар"));
        QCOMPARE(s.note("w-bar"), kk.warehouseOn() + QStringLiteral(" · ") + kk.receiptsHere());
        QCOMPARE(optionTexts(station),
                 (QStringList{kk.mainWarehouse(), "Основной", "Бар",
                              QStringLiteral("Старый (") + kk.warehouseOff().toLower() + u')'}));
        QCOMPARE(station->shownText(), QStringLiteral("Старый (") + kk.warehouseOff().toLower() + u')');
        QCOMPARE(m.server().requests().size(), asked);
        // What is saved is what was chosen before the switch.
        press(QStringLiteral("saveWarehouseDefaults"));
        QTRY_COMPARE(sent(m.server(), "PUT", kSettings).size(), 1);
        QCOMPARE(sent(m.server(), "PUT", kSettings).first().json().toObject().value("receiptWarehouseId"),
                 QJsonValue("w-bar"));
    }

    // A lost answer keeps the dialog and its name; the retry goes under the same key, and a new
    // dialog brings a new one.
    void addExactlyOnce() {
        MenuFixture m(QStringList{"inventory.post"});
        m.server().on("GET", MenuFixture::path(kSettings), FakeResponse::json(settings()));
        m.server().queue("POST", MenuFixture::path("/warehouses"), FakeResponse::gatewayPage(504));
        m.server().on("POST", MenuFixture::path("/warehouses"),
                      FakeResponse::json(QJsonObject{{"id", "w-new"}, {"name", "Бар"}}, 201));
        Screen s(m.c());
        QTRY_VERIFY(s.find("addWarehouse"));
        press(QStringLiteral("addWarehouse"));
        QTRY_VERIFY(anywhere<QLineEdit>("warehouseName"));
        auto* save = anywhere<TabroButton>("saveWarehouse");
        QVERIFY(!save->face()->isEnabled());
        typeInto(anywhere<QLineEdit>("warehouseName"), QStringLiteral("   "));
        QVERIFY(!save->face()->isEnabled());
        typeInto(anywhere<QLineEdit>("warehouseName"), QStringLiteral("Бар  "));
        QTRY_VERIFY(save->face()->isEnabled());
        press(QStringLiteral("saveWarehouse"));
        QTRY_COMPARE(sent(m.server(), "POST", "/warehouses").size(), 1);
        QTRY_VERIFY(anywhere<QLineEdit>("warehouseName") && anywhere<QLineEdit>("warehouseName")->isEnabled());
        QCOMPARE(anywhere<QLineEdit>("warehouseName")->text(), QStringLiteral("   Бар  "));
        press(QStringLiteral("saveWarehouse"));
        QTRY_VERIFY(!anywhere<QLineEdit>("warehouseName"));
        const QList<FakeRequest> posts = sent(m.server(), "POST", "/warehouses");
        QCOMPARE(posts.size(), 2);
        QCOMPARE(posts[1].json().toObject(), (QJsonObject{{"restaurantId", "r2"}, {"name", "Бар"}}));
        QVERIFY(!posts[0].header("Idempotency-Key").isEmpty());
        QCOMPARE(posts[1].header("Idempotency-Key"), posts[0].header("Idempotency-Key"));
        QTRY_COMPARE(sent(m.server(), "GET", kSettings).size(), 2);

        press(QStringLiteral("addWarehouse"));
        QTRY_VERIFY(anywhere<QLineEdit>("warehouseName"));
        typeInto(anywhere<QLineEdit>("warehouseName"), QStringLiteral("Холодный"));
        press(QStringLiteral("saveWarehouse"));
        QTRY_COMPARE(sent(m.server(), "POST", "/warehouses").size(), 3);
        QVERIFY(sent(m.server(), "POST", "/warehouses")[2].header("Idempotency-Key") !=
                posts[0].header("Idempotency-Key"));
    }

    // The page closing while a new warehouse is being sent: the answer still comes, and nothing
    // of the closed page is touched by it.
    void aSendOutlivesItsPage() {
        MenuFixture m(QStringList{"inventory.post"});
        m.server().on("GET", MenuFixture::path(kSettings), FakeResponse::json(settings()));
        FakeHold create = m.held("POST", "/warehouses", QJsonObject{{"id", "w-new"}, {"name", "Бар"}});
        {
            Screen s(m.c());
            QTRY_VERIFY(s.find("addWarehouse"));
            press(QStringLiteral("addWarehouse"));
            QTRY_VERIFY(anywhere<QLineEdit>("warehouseName"));
            typeInto(anywhere<QLineEdit>("warehouseName"), QStringLiteral("Бар"));
            QTRY_VERIFY(anywhere<TabroButton>("saveWarehouse")->face()->isEnabled());
            press(QStringLiteral("saveWarehouse"));
            QVERIFY(create.waitForRequest());
        }
        create.release();
        QTRY_COMPARE(create.waiting(), 0);
        QCOMPARE(sent(m.server(), "POST", "/warehouses").size(), 1);
    }

    void blankRenameSendsNothing() {
        MenuFixture m(QStringList{"inventory.post"});
        m.server().on("GET", MenuFixture::path(kSettings), FakeResponse::json(settings()));
        Screen s(m.c());
        QTRY_VERIFY(s.find("renameWarehouse-w-bar"));
        pressControl(s.find("renameWarehouse-w-bar"));
        QTRY_VERIFY(anywhere<QLineEdit>("warehouseName"));
        QCOMPARE(anywhere<QLineEdit>("warehouseName")->text(), QStringLiteral("Бар"));
        anywhere<QLineEdit>("warehouseName")->setText(QStringLiteral("  "));
        press(QStringLiteral("saveWarehouse"));
        QTRY_VERIFY(!anywhere<QLineEdit>("warehouseName"));
        QVERIFY(m.answered());
        QCOMPARE(writes(m.server()), QStringList{});
    }

    void readOnlyWithoutTheRight() {
        MenuFixture m(QStringList{"stock.view"});
        m.server().on("GET", MenuFixture::path(kSettings), FakeResponse::json(settings()));
        Screen s(m.c());
        QTRY_VERIFY(s.find("warehouseList"));
        QVERIFY(!s.find("addWarehouse"));
        QVERIFY(!s.find("renameWarehouse-w-main"));
        QVERIFY(!s.find("saveWarehouseDefaults"));
        QVERIFY(!s.find<TabroSwitchRow>("warehouseActive-w-main")->isEnabled() ||
                !s.find<TabroSwitchRow>("warehouseActive-w-main")->switchWidget()->isEnabled());
        QVERIFY(!s.find<TabroSelect>("mainWarehouse")->combo()->isEnabled());
    }

    // A slow older load finishing last does not overwrite the newer one.
    void newestLoadWins() {
        MenuFixture m(QStringList{"inventory.post"});
        FakeHold older = m.held("GET", kSettings, settings("w-main"));
        m.server().on("GET", MenuFixture::path(kSettings), FakeResponse::json(settings("w-bar")));
        Screen s(m.c());
        QVERIFY(older.waitForRequest());
        spawn(s.page->load());
        QTRY_VERIFY(s.find("warehouseList"));
        QCOMPARE(s.note("w-bar"), QStringLiteral("Включён · основной склад"));
        older.release();
        QVERIFY(m.answered());
        QCOMPARE(s.note("w-bar"), QStringLiteral("Включён · основной склад"));
    }

    void closedMidLoad() {
        MenuFixture m(QStringList{"inventory.post"});
        FakeHold load;
        m.server().on("GET", MenuFixture::path(kSettings), FakeResponse::json(settings()).held(load));
        auto s = std::make_unique<Screen>(m.c());
        QVERIFY(load.waitForRequest());
        s.reset();
        load.release(); // to a screen that is gone
        QVERIFY(m.answered());
    }

    void gallery_data() { Gallery::rows(); }
    void gallery() {
        QFETCH(bool, dark);
        const Gallery g(dark, QColor(0x1f, 0x6f, 0xeb));
        MenuFixture m(QStringList{"inventory.post"});
        m.server().on("GET", MenuFixture::path(kSettings), FakeResponse::json(settings()));
        Screen s(m.c());
        QTRY_VERIFY(s.find("warehouseList"));
        QVERIFY(g.shoot(&s.window, QStringLiteral("warehouses")));
    }
};

TABRO_TEST(WarehousesTest)
#include "warehouses_test.moc"
