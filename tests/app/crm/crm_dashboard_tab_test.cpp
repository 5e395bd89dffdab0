// The CRM dashboard: the indicators as the server gave them, their placeholders, the tiles'
// widths and the recomputation.
#include "app_language.h"
#include "crm_fixture.h"
#include "kit_test_theme.h"
#include "format/tabro_format.h"
#include "test_main.h"
#include "ui/crm/crm_dashboard_tab.h"
#include "widgets/charts.h"
#include "widgets/table.h"

#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {
// Drives the CRM dashboard tab against a fake server that gives one fixed set of indicators, then
// checks the tiles, lines and cohort table built from it. DashboardWindow stubs the answer, builds
// the tab with the given rights and deletes it before the fixture it uses. The period shown comes
// from the answer itself, so no clock is replaced here. The remaining tests cover a language
// switch, tile widths, the recomputation request and closing the tab while it loads.
const QString kDashboard = kCrmBase + u"/crm/dashboard"_s;
const QString kRefresh = kCrmBase + u"/crm/metrics/refresh"_s;

// An undefined percent leaves the member out altogether, which is how the server's "no figure"
// case is built; zero would be a real percentage.
QJsonObject rate(const QJsonValue& percent, int numerator, int denominator) {
    QJsonObject r{{"numerator", numerator}, {"denominator", denominator}, {"methodology", "По заказам периода"}};
    if (!percent.isUndefined())
        r.insert("percent", percent);
    return r;
}

// Mixes the forms a figure can arrive in: numbers, decimal text, and members left out. WEEKEND
// stands for a segment code the tab has no name for, and the NO_ORDERS line has no average check.
QJsonObject dashboard(const QJsonObject& more = {}) {
    QJsonObject d{
        {"from", "2026-03-01T00:00:00+05:00"},
        {"to", "2026-03-31T23:59:59+05:00"},
        {"metricsAsOf", "2026-04-01T03:00:00+05:00"},
        {"customers", 1240},
        {"segments", QJsonArray{QJsonObject{{"code", "VIP"}, {"customers", 40}},
                                QJsonObject{{"code", "WEEKEND"}, {"customers", 12}}}},
        {"repeatRate", rate(85.7, 6, 7)},
        {"reactivationRate", rate(QJsonValue(QJsonValue::Undefined), 0, 1)},
        {"ownChannelShare", rate(u"58.33"_s, 7, 12)},
        {"avgIntervalDays", 12.4},
        {"ltv", QJsonObject{{"horizonDays", 365},
                            {"revenuePerCustomer", "290478.64"},
                            {"marginPerCustomer", "101667.5"},
                            {"customers", 7},
                            {"methodology", "Выручка за год на клиента"}}},
        {"avgCheckBySegment", QJsonArray{QJsonObject{{"lifecycle", "VIP"}, {"avgCheck", "31339.02"}, {"orders", 41}},
                                         QJsonObject{{"lifecycle", "NO_ORDERS"}, {"orders", 0}}}},
        {"cohorts", QJsonArray{QJsonObject{{"month", "2026-01"}, {"customers", 3},
                                           {"retention", QJsonArray{"100", "66.67", 33.3}}}}}};
    for (auto it = more.begin(); it != more.end(); ++it)
        d.insert(it.key(), it.value());
    return d;
}

struct DashboardWindow : ScreenHarness {
    FixedBranchZone zone;
    // Declared before the window, so the controller outlives the widgets that refer to it.
    std::unique_ptr<ControllerFixture> f;
    QWidget window;
    QPointer<CrmDashboardTab> tab;

    explicit DashboardWindow(const QStringList& rights = {u"crm.view"_s, u"crm.manage"_s}, int width = 1100)
        : ScreenHarness(&window) {
        f = crmFixture(rights);
        // The stub is in place before the tab exists, so its first read gets this answer; clearing
        // the log after it leaves the tab's own requests to count.
        f->server.on("GET", kDashboard, FakeResponse::json(dashboard()));
        f->server.clearLog();
        window.resize(width, 900);
        auto* layout = new QVBoxLayout(&window);
        tab = new CrmDashboardTab(*f->controller, &window);
        layout->addWidget(tab);
        window.show();
    }
    ~DashboardWindow() { delete tab; }
    // The first part waits for the figures, the second for the client to have no request open, so
    // later counts do not race with one still on its way.
    bool waitLoaded() const {
        return tabroWaitFor([this] { return tab->answer().has_value(); }) && allAnswered(*f->controller->api().client());
    }
    QStringList tile(const QString& key) const { return metricTile(&window, key); }
};
} // namespace

class CrmDashboardTabTest : public QObject {
    Q_OBJECT
    TempSettings _settings;

private Q_SLOTS:
    void showsTheIndicators() {
        DashboardWindow w;
        QVERIFY(w.waitLoaded());
        QCOMPARE(w.text(u"dashboardPeriod"_s), u"Период с 01.03.2026 по 31.03.2026 · метрики на 01.04.2026"_s);
        QVERIFY(w.find(u"refreshCrm"_s));
        QCOMPARE(w.tile(u"kpiCustomers"_s), (QStringList{u"Клиентов с заказами"_s, u"1240"_s,
                                                         u"Клиенты с телефоном, у которых есть хотя бы один заказ"_s}));
        // An unknown code gets the general title "Другой сегмент" but keeps its own tile and its
        // count of 12.
        QCOMPARE(w.tile(u"kpi-WEEKEND"_s), (QStringList{u"Другой сегмент"_s, u"12"_s,
                                                        u"Клиенты в этом сегменте на дату расчёта"_s}));
        QCOMPARE(w.tile(u"kpi-VIP"_s).first(), u"Особые гости"_s);
        const QString how = u"\n\nКак считается: По заказам периода"_s;
        QCOMPARE(w.tile(u"kpiRepeat"_s),
                 (QStringList{u"Повторные покупки"_s, u"6 из 7"_s, TabroFormat::percent(u"85.7"_s),
                              u"Доля клиентов, сделавших за период два заказа и больше."_s + how}));
        // The check above goes through TabroFormat::percent and would follow any change in it.
        // This one pins the text itself: a decimal comma and a no-break space before the sign.
        QCOMPARE(w.tile(u"kpiRepeat"_s)[2], u"85,7\u00A0%"_s);
        // Without a percent the tile says "нет данных", not 0 %, and still shows the fraction 0 из
        // 1.
        QCOMPARE(w.tile(u"kpiReactivation"_s).mid(0, 3), (QStringList{u"Реактивация"_s, u"0 из 1"_s, u"нет данных"_s}));
        QCOMPARE(w.tile(u"kpiOwn"_s)[2], TabroFormat::percent(u"58.33"_s));
        QCOMPARE(w.tile(u"kpiInterval"_s).mid(0, 2), (QStringList{u"Средний интервал"_s, u"12,4 дн."_s}));
        // Money is rounded to whole tenge: 101667.5 becomes 101 668 and 290478.64 becomes 290 479.
        // The 365 in the title and the description is the answer's horizonDays.
        QCOMPARE(w.tile(u"kpiValue"_s),
                 (QStringList{u"Ценность клиента за 365 дн."_s, u"маржа 101\u00A0668\u00A0₸ · клиентов 7"_s, u"290\u00A0479\u00A0₸"_s,
                              u"Сколько выручки в среднем приносит один клиент за 365 дн.\n\nКак считается: "
                              u"Выручка за год на клиента"_s}));
        QCOMPARE(w.text(u"avgCheck-VIP"_s), u"Особые гости: 31\u00A0339\u00A0₸ · заказов 41"_s);
        // A missing average check reads "нет", so it cannot be taken for a check of zero.
        QCOMPARE(w.text(u"avgCheck-NO_ORDERS"_s), u"Без заказов: нет · заказов 0"_s);
        // A cohort of three months fills М0 to М2 and leaves the rest empty.
        TabroTable* table = w.tab->retention();
        QCOMPARE(table->rowCount(), 1);
        // Eight cells: the month, the number of clients and six months of retention. The cohort
        // has three values, so the last three cells are empty. A retention value may be text or a
        // number, as "66.67" and 33.3 show.
        QCOMPARE(table->row(0).cells,
                 (QStringList{u"2026-01"_s, u"3"_s, TabroFormat::percent(u"100"_s), TabroFormat::percent(u"66.67"_s),
                              TabroFormat::percent(u"33.3"_s), QString(), QString(), QString()}));
        QCOMPARE(table->params().columns[2].caption, u"М0"_s);
        QCOMPARE(table->params().columns[7].caption, u"М5"_s);
    }

    // A new language re-words the tiles, lines and table in place: none of them is made again.
    void aLanguageSwitchKeepsTheTiles() {
        DashboardWindow w;
        QVERIFY(w.waitLoaded());
        // QPointers, so that a tile deleted and rebuilt at the same address would still fail the
        // comparison.
        const QPointer<QWidget> repeat = w.find(u"kpiRepeat"_s);
        const QPointer<QWidget> check = w.find(u"avgCheck-VIP"_s);
        const QString period = w.text(u"dashboardPeriod"_s);
        const auto back = switchAppLanguage(u"kk"_s);
        const CrmTexts& kk = stringsFor(u"kk"_s).crm();
        QCOMPARE(w.find(u"kpiRepeat"_s), repeat.data());
        QCOMPARE(w.find(u"avgCheck-VIP"_s), check.data());
        QCOMPARE(w.tile(u"kpiRepeat"_s)[0], kk.repeatRate());
        // The tab's own words change with the language, while the methodology is the server's text
        // and stays as it was sent.
        QCOMPARE(w.tile(u"kpiRepeat"_s)[3], kk.howCounted(kk.repeatRateAbout(), u"По заказам периода"_s));
        QCOMPARE(w.tile(u"kpi-WEEKEND"_s)[0], kk.otherSegment());
        QVERIFY(w.text(u"avgCheck-VIP"_s).startsWith(kk.segment(u"VIP"_s)));
        QVERIFY(w.text(u"dashboardPeriod"_s) != period);
        QCOMPARE(w.tab->retention()->params().columns[0].caption, kk.cohort());
        QCOMPARE(w.tab->retention()->rowCount(), 1);
    }

    void noRecountWithoutManage() {
        DashboardWindow w({u"crm.view"_s});
        QVERIFY(w.waitLoaded());
        QVERIFY(w.shows(u"dashboardPeriod"_s));
        // The button is absent, not merely disabled. The period line is checked first, so that its
        // absence is not just an empty tab.
        QVERIFY(!w.find(u"refreshCrm"_s));
    }

    void tileWidths_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("perRow");
        QTest::addColumn<int>("tile");
        // The gap between tiles is 12 pixels: two tiles in 600 give (600 - 12) / 2 = 294, and four
        // in 1000 give (1000 - 36) / 4 = 241. At 300 there are still two, (300 - 12) / 2 = 144.
        QTest::newRow("600") << 600 << 2 << 294;
        QTest::newRow("1000") << 1000 << 4 << 241;
        QTest::newRow("300") << 300 << 2 << 144;
    }
    void tileWidths() {
        QFETCH(int, width);
        QFETCH(int, perRow);
        QFETCH(int, tile);
        DashboardWindow w;
        QVERIFY(w.waitLoaded());
        QCOMPARE(CrmDashboardTab::tilesPerRow(width), perRow);
        QWidget* grid = w.find(u"kpiRepeat"_s)->parentWidget();
        // The grid is resized directly, not through the window, so the width under test is exact
        // and free of margins.
        grid->resize(width, grid->heightForWidth(width));
        QCOMPARE(w.find(u"kpiRepeat"_s)->width(), tile);
        // The second tile of the row starts one tile and one gap along, which pins the gap as well
        // as the width.
        QCOMPARE(w.find(u"kpiReactivation"_s)->x(), tile + 12);
    }

    // A failed recomputation reads nothing again; a successful one reads the dashboard once.
    void recount() {
        DashboardWindow w;
        QVERIFY(w.waitLoaded());
        const int reads = w.f->server.count("GET", kDashboard);
        // The queued error answers the first POST and is used up; the standing answer set below
        // then serves the second.
        w.f->server.queue("POST", kRefresh, FakeResponse::error(500, u"INTERNAL"_s, u"Сбой"_s));
        w.f->server.on("POST", kRefresh, FakeResponse::json(QJsonObject{{"ok", true}}));
        w.press(u"refreshCrm"_s);
        QVERIFY(w.f->server.waitForRequest("POST", kRefresh));
        QVERIFY(allAnswered(*w.f->controller->api().client()));
        QTRY_VERIFY(visibleNamed(u"errorText"_s));
        // Checked after all requests are answered, so a read started by the failure would have
        // been counted by now.
        QCOMPARE(w.f->server.count("GET", kDashboard), reads);
        // The second press would do nothing on a disabled button, so the test waits for it to come
        // back.
        QTRY_VERIFY(w.enabled(u"refreshCrm"_s));
        // The new count of 1300 shows that the tile is filled from the second read, not left over
        // from the first.
        w.f->server.on("GET", kDashboard, FakeResponse::json(dashboard({{"customers", 1300}})));
        w.press(u"refreshCrm"_s);
        QVERIFY(w.f->server.waitForRequest("POST", kRefresh, 2));
        QVERIFY(w.f->server.waitForRequest("GET", kDashboard, reads + 1));
        QVERIFY(allAnswered(*w.f->controller->api().client()));
        // waitForRequest is met by at least this many reads; the exact count rules out a second
        // one.
        QCOMPARE(w.f->server.count("GET", kDashboard), reads + 1);
        QCOMPARE(w.tile(u"kpiCustomers"_s)[1], u"1300"_s);
        QTRY_VERIFY(visibleNamed(u"messageText"_s));
        // The refresh answer carries no date; the one in the message matches metricsAsOf of the
        // dashboard.
        QCOMPARE(static_cast<QLabel*>(visibleNamed(u"messageText"_s))->text(), u"Пересчитано 01.04.2026"_s);
        QVERIFY(w.f->server.requests("POST", kRefresh).last().hasHeader("Idempotency-Key"));
    }

    void closedMidLoad() {
        // DashboardWindow is not used here because it stubs an answer that comes at once; the hold
        // has to be in place before the tab makes its first read.
        FakeHold held;
        auto f = crmFixture({u"crm.view"_s});
        f->server.on("GET", kDashboard, FakeResponse::json(dashboard()).held(held));
        auto* tab = new CrmDashboardTab(*f->controller);
        tab->show();
        QVERIFY(held.waitForRequest());
        // The tab has no parent, so the test deletes it itself, while its read is still held. The
        // answer released next has to find no handler that touches the deleted tab.
        delete tab;
        held.release();
        QVERIFY(allAnswered(*f->controller->api().client()));
    }

    // Screenshots wide and narrow, light and dark (build/<preset>/screenshots/crm_dashboard_*.png).
    void gallery_data() { Gallery::rows(); }
    void gallery() {
        QFETCH(bool, dark);
        Gallery gallery(dark, QColor("#1F6FEB"));
        for (const int width : {1100, 600}) {
            // The window is built after the Gallery and anew for each width, so each shot shows a
            // layout made for that theme and width.
            DashboardWindow w({u"crm.view"_s, u"crm.manage"_s}, width);
            QVERIFY(w.waitLoaded());
            QVERIFY(gallery.shoot(&w.window, width > 700 ? u"crm_dashboard_wide"_s : u"crm_dashboard_narrow"_s));
        }
    }
};

TABRO_TEST(CrmDashboardTabTest)
#include "crm_dashboard_tab_test.moc"
