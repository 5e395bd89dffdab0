// Screenshots for looking over by eye, light and dark (build/<preset>/screenshots/control_*.png):
// KPI tiles in every tone, the drill-down page, a server object, the report catalogue wide and
// narrow, and the KPI dictionary.
#include "control_fixture.h"
#include "kit_test_theme.h"
#include "test_main.h"
#include "ui/control/control_common.h"
#include "ui/control/drill_down.h"
#include "ui/control/reports_tab.h"

#include <QFile>
#include <QGridLayout>
#include <QJsonDocument>
#include <QScrollArea>
#include <QTest>
#include <QVBoxLayout>

namespace {
// Reads one of the dev server's sample answers, so the pictures show the same data as that server.
// A file that cannot be opened or parsed gives an empty object and no error.
QJsonObject sample(const QString& file) {
    QFile data((tabroSourceDir() + QStringLiteral("/tools/devserver/data/control/")) + file);
    (void)data.open(QIODevice::ReadOnly);
    return QJsonDocument::fromJson(data.readAll()).object();
}

// Seven KPIs that cover the statuses OK, RED, WARN, NO_DATA, NO_ACCESS and NOT_APPLICABLE.
QList<QJsonObject> tiles() {
    const auto kpi = [](const char* code, const char* name, const char* unit, const char* status, QJsonObject more) {
        QJsonObject k{{"code", code}, {"name", name}, {"unit", unit}, {"status", status}, {"period", "PERIOD"}};
        // The extra members go in last and replace the defaults: STAFF_HOURS ends up with the
        // period NOW instead of PERIOD.
        for (auto it = more.begin(); it != more.end(); ++it)
            k.insert(it.key(), it.value());
        return k;
    };
    const QJsonObject drill{{"path", "/control/drill-down?kpi=NET_REVENUE&offset=0"}};
    // The figures agree with each other, so the picture can be checked by eye: 4133651.4 less
    // 3900000 is 233651.4, about 6.0 % of the earlier value. This first entry is also the one with
    // a drill-down path, and the compact tile and the drill-down page reuse it.
    return {kpi("NET_REVENUE", "Выручка", "MONEY", "OK",
                {{"value", "4133651.4"}, {"previous", "3900000"}, {"delta", "233651.4"}, {"deltaPct", "6.0"},
                 {"trend", "BETTER"}, {"drillDown", drill}}),
            kpi("FOOD_COST_PCT", "Фудкост", "PERCENT", "RED",
                {{"value", "34.2"}, {"previous", "31.0"}, {"delta", "3.2"}, {"deltaPct", "10.3"}, {"trend", "WORSE"},
                 {"note", "Цель сети 30 %"}}),
            kpi("KITCHEN_READY_MIN", "До готовности", "MINUTES", "WARN",
                {{"value", "23.5"}, {"previous", "21"}, {"delta", "2.5"}, {"trend", "WORSE"}}),
            kpi("STAFF_HOURS", "Часы сотрудников", "HOURS", "OK", {{"value", "412.5"}, {"period", "NOW"}}),
            kpi("CUSTOMERS_NEW", "Новые гости", "COUNT", "NO_DATA", {{"note", "Не видно"}}),
            kpi("LABOR_COST_PCT", "ФОТ", "PERCENT", "NO_ACCESS", {}),
            kpi("ORDERS_PER_COURIER", "На курьера", "COUNT", "NOT_APPLICABLE", {})};
}
} // namespace

// Each test runs once per theme row and saves pictures through Gallery. What is checked is that
// the widgets appear and the shots are taken; how they look is left to the eye.
class ControlGalleryTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { setAppStrings(stringsFor(u"ru"_qs)); }

    // The rows supply the "dark" column that the test of the same name fetches.
    void tiles_data() { Gallery::rows(); }
    void tiles() {
        QFETCH(bool, dark);
        Gallery gallery(dark, QColor("#1F6FEB"));
        auto f = controlFixture();
        QWidget window;
        window.setAutoFillBackground(true);
        window.resize(1000, 420);
        auto* grid = new QGridLayout(&window);
        grid->setContentsMargins(16, 16, 16, 16);
        grid->setSpacing(12);
        int i = 0;
        // The leading :: is needed: inside this class a plain tiles() would name the test slot and
        // not the sample list.
        for (const QJsonObject& kpi : ::tiles()) {
            // Four to a row: the last entry, i = 6, lands in row 1, column 2. That leaves row 2
            // free for the compact tile.
            grid->addWidget(new KpiTile({.kpi = DashboardKpi::fromJson(kpi), .controller = f->controller.get()}), i / 4, i % 4,
                            Qt::AlignTop | Qt::AlignLeft);
            ++i;
        }
        grid->addWidget(new KpiTile({.kpi = DashboardKpi::fromJson(::tiles().first()), .controller = f->controller.get(), .compact = true}),
                        2, 0, Qt::AlignTop | Qt::AlignLeft);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(gallery.shoot(&window, u"control_tiles"_s));
    }

    void pages_data() { Gallery::rows(); }
    void pages() {
        QFETCH(bool, dark);
        Gallery gallery(dark, QColor("#1F6FEB"));
        auto f = controlFixture();
        QJsonObject first = sample(u"drill-down.NET_REVENUE.0.json"_s);
        // Fixed dates, seven days ending on the fixture's 15 March, so the period shown does not
        // depend on the sample file.
        first.insert("from", "2024-03-09");
        first.insert("to", "2024-03-15");
        {
            // The first page is handed over ready-made, so this test registers no drill-down route
            // on the fake server. The path stays with the page alongside its answer.
            DrillDownPage page(*f->controller, {.kpi = DashboardKpi::fromJson(::tiles().first()),
                                                .path = u"/control/drill-down?kpi=NET_REVENUE&offset=0"_s,
                                                .answer = DrillPage::fromJson(first),
                                                .note = u"Выручка по выданным заказам"_s});
            page.setAutoFillBackground(true);
            page.resize(560, 620);
            page.show();
            QVERIFY(QTest::qWaitForWindowExposed(&page));
            QVERIFY(gallery.shoot(&page, u"control_drill_down"_s));
        }
        QWidget object;
        object.setAutoFillBackground(true);
        object.resize(560, 900);
        auto* column = new QVBoxLayout(&object);
        QJsonObject order = sample(u"objects/order-1042.json"_s);
        // Times are in UTC while the fixture's clock is at UTC+5, so 06:10Z is 11:10 local time
        // and 07:25Z is 12:25.
        order.insert("createdAt", "2024-03-15T06:10:00Z");
        order.insert("deliveredAt", "2024-03-15T07:25:00Z");
        order.insert("operations", QJsonArray{QJsonObject{{"type", "SALE"}, {"method", "KASPI_QR"},
                                                         {"amount", "12000.00"}, {"occurredAt", "2024-03-15T06:12:00Z"}}});
        for (QWidget* field : objectFields(&object, order))
            column->addWidget(field);
        // Takes up the spare height, so the fields stay together at the top of the 900-pixel
        // window.
        column->addStretch(1);
        object.show();
        QVERIFY(QTest::qWaitForWindowExposed(&object));
        QVERIFY(gallery.shoot(&object, u"control_object"_s));
    }

    void catalogue_data() { Gallery::rows(); }
    void catalogue() {
        QFETCH(bool, dark);
        Gallery gallery(dark, QColor("#1F6FEB"));
        auto f = controlFixture();
        // Both routes must be in place before the tabs are built, as the tabs load their data from
        // them.
        f->server.on("GET", "/api/v1/control/reports", FakeResponse::json(sample(u"reports.json"_s)));
        f->server.on("GET", "/api/v1/control/kpis", FakeResponse::json(sample(u"kpis.json"_s)));
        for (const auto& [width, name] :
             {std::pair{1280, "control_catalogue_wide"}, std::pair{560, "control_catalogue_narrow"}}) {
            // A fresh tab for each width, destroyed at the end of the round, so the narrow picture
            // owes nothing to the state of the wide one.
            ReportsTab tab(*f->controller);
            tab.setAutoFillBackground(true);
            tab.resize(width, 860);
            tab.show();
            QVERIFY(QTest::qWaitForWindowExposed(&tab));
            // The catalogue arrives asynchronously. A shot taken as soon as the window is exposed
            // could miss the list.
            QTRY_VERIFY(tab.list());
            QVERIFY(gallery.shoot(&tab, QString::fromLatin1(name)));
        }
        KpiDictionaryTab dictionary(*f->controller);
        dictionary.setAutoFillBackground(true);
        dictionary.resize(760, 1100);
        dictionary.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dictionary));
        QTRY_VERIFY(dictionary.findChild<QWidget*>(u"dict-FOOD_COST_PCT"_s));
        // The entry is looked up first and its head inside it, so the press goes to FOOD_COST_PCT
        // and not to another entry's head. The wait above guarantees that the entry exists.
        pressControl(dictionary.findChild<QWidget*>(u"dict-FOOD_COST_PCT"_s)->findChild<QWidget*>(u"dictHead"_s));
        QVERIFY(gallery.shoot(&dictionary, u"control_dictionary"_s));
        // Lets the remaining requests finish before the widgets and the fixture with its server
        // are destroyed.
        QTRY_COMPARE(f->controller->api().client()->inFlight(), 0);
    }
};

TABRO_TEST(ControlGalleryTest)
#include "control_gallery_test.moc"
