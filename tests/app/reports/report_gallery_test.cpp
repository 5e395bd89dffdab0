// Screenshots of a sample report page, wide and narrow, and of the loader's failure block,
// light and dark, for looking over by eye (build/<preset>/screenshots/report_*.png).
#include "kit_test_theme.h"
#include "order_samples.h"
#include "reports_fixture.h"
#include "state/reports/analytics_api.h"
#include "test_main.h"
#include "ui/common/stat_tile.h"
#include "ui/reports/analytics_common.h"
#include "ui/reports/order_receipt.h"

#include <QTest>
#include <QVBoxLayout>

namespace {
// The strings are read by position: id, name, branch, orders, revenue, change. Each row carries
// its figures twice, as table cells and as title, subtitle, value and badge, so the two must stay
// in step.
std::vector<ReportRow> cashierRows() {
    const QList<QStringList> data{{"u1", "Жанар Тулегенова", "Абая", "412", "1 986 400 ₸", "+12 %"},
                                  {"u2", "Арман Бекетов", "Достык", "287", "1 104 951 ₸", "−4 %"},
                                  {"u3", "Алия Нурланова", "Мангилик Ел", "198", "802 300 ₸", "0 %"},
                                  {"u4", "Ерлан Сапаров", "Абая", "64", "240 000 ₸", "−31 %"}};
    std::vector<ReportRow> rows;
    for (const QStringList& d : data) {
        // Matches the minus sign U+2212, not an ASCII hyphen, so new data has to use the same
        // character. Of the four changes only "−31 %" counts as low: "−4 %" is excluded by name,
        // and the other two do not start with a minus.
        const bool low = d[5].startsWith(QChar(0x2212)) && d[5] != u"−4 %"_s;
        rows.push_back(
            {.id = d[0],
             .cells = {report::nameCell(d[1], d[2]), report::numCell(d[3]),
                       report::numCell(d[4], std::nullopt, true),
                       report::numCell(d[5], low ? std::optional<QColor>(TabroTheme::of().problem.foreground)
                                                 : std::nullopt)},
             .title = d[1],
             .subtitle = d[2],
             .value = d[4],
             .badge = low ? std::optional<ReportBadge>(ReportBadge{TabroStatus::problem, u"Ниже цели"_s})
                          : std::nullopt,
             .onTap = [] {}});
    }
    return rows;
}

// Returned without a parent, as tile() does too, so the caller has to put it into something that
// takes it over.
QWidget* gap(int height) {
    auto* space = new QWidget;
    space->setFixedHeight(height);
    return space;
}

QWidget* tile(const QString& name, const QString& value, const QString& hint) {
    return new StatTile({.name = name, .value = value, .hint = hint});
}

// The tiles agree with cashierRows(): the four revenues add up to 4 133 651, the orders to 961,
// and their quotient is about 4 301. Change the rows and the tiles need changing too. The page
// refers to the controller, which must outlive it.
QWidget* samplePage(BusinessController& c) {
    auto* table = new ReportTable({.columns = {{.label = u"Сотрудник"_s, .flex = 3},
                                               {.label = u"Заказы"_s, .flex = 1, .numeric = true},
                                               {.label = u"Выручка"_s, .flex = 2, .numeric = true},
                                               {.label = u"К цели"_s, .flex = 1, .numeric = true}},
                                   .rows = cashierRows()});
    // The callbacks do nothing, since the page is only photographed. The last table has no columns
    // or rows, so the shot also covers the empty case.
    return new ReportPage(
        {.children = {new ReportFilterBar({.controller = &c,
                                           .channels = true,
                                           .onExcel = [] {},
                                           .trailing = new GoalsButton(c, [] {})}),
                      gap(16),
                      new ReportTiles({tile(u"Выручка"_s, u"4 133 651 ₸"_s, u"За период"_s),
                                       tile(u"Заказы"_s, u"961"_s, u"Выдано и доставлено"_s),
                                       tile(u"Средний чек"_s, u"4 301 ₸"_s, u"Цель 4 500 ₸"_s)}),
                      new ReportHeading(u"Кассиры"_s, u"Выручка по сотрудникам, принявшим заказ"_s), table,
                      new ReportHeading(u"Без продаж"_s), new ReportTable({.columns = {}, .rows = {}})},
         .onRefresh = [] {},
         .listKey = u"cashiersReport"_s});
}

// Shared by both sheets in drillDown(). The sample rows are dated 4 March, inside this range, but
// the answers are canned and not worked out from it.
const ReportFilter galleryFigure{
    .from = QDate(2025, 3, 1), .to = QDate(2025, 3, 5), .scope = {.restaurantId = u"r2"_s}};

// Has to run before a sheet is built, so that the answers are in place when the sheet asks for
// them.
void routeOrders(FakeServer& server) {
    QJsonArray items;
    const QStringList channels{"POS", "WEB", "APP", "AGGREGATOR"};
    // The values vary by index: numbers run from 4801 to 4900, revenue from 3037.00 to 6700.00,
    // odd orders belong to one branch and even ones to the other, and only the third is a staff
    // sale.
    for (int i = 1; i <= 100; ++i)
        items.append(QJsonObject{{"id", u"o%1"_s.arg(i)},
                                 {"orderNo", QString::number(4800 + i)},
                                 {"staffSale", i == 3},
                                 {"restaurantName", i % 2 ? "Достык" : "Абая"},
                                 {"businessDate", "2025-03-04"},
                                 {"channel", channels[i % 4]},
                                 {"cost", "1240.40"},
                                 {"total", "6400.00"},
                                 {"revenue", QString(QString::number(3000 + 37 * i) + u".00"_s)}});
    // Reports 250 orders but carries 100, as a partial list would. The totals are set by hand as
    // well: the listed revenues add up to 486 850.00, not to totalRevenue.
    server.on("GET", "/api/v1/analytics/orders",
              FakeResponse::json(QJsonObject{{"count", 250},
                                             {"totalRevenue", "1052300.00"},
                                             {"totalCost", "310250.40"},
                                             {"revenueBasis", "ITEMS"},
                                             {"items", items}}));
    // insert() replaces a field the sample already has. The receipt is routed for o1 alone, the
    // order that drillDown() clicks.
    QJsonObject receipt = sampleOrder();
    receipt.insert("customer", QJsonObject{{"id", "cu1"}, {"name", "Айдана"}, {"phone", "77011234567"}});
    receipt.insert("cashierName", "Жанар Тулегенова");
    receipt.insert("deliveryFee", "500.00");
    receipt.insert("discountTotal", "160.50");
    routeReceipt(server, u"o1"_s, receipt);
    QJsonArray lines;
    // Read by position, ending with the stock document. Amount is quantity times price, as in 5.5
    // × 9800.00 = 53900.00. The first two lines share one receipt and one document.
    const QList<QStringList> data{
        {"g1", "Молочный двор", "Молоко 3,2 %", "24", "l", "520.00", "12480.00", "d1"},
        {"g1", "Молочный двор", "Сливки 33 %", "6", "l", "2100.00", "12600.00", "d1"},
        {"g2", "Зерно и Ко", "Кофе зерновой", "5.5", "kg", "9800.00", "53900.00", ""},
        {"g3", "Пекарня №1", "Круассаны", "40", "pack", "350.00", "14000.00", ""}};
    for (const QStringList& d : data) {
        QJsonObject line{{"receiptId", d[0]},
                         {"occurredAt", "2025-03-04T10:00:00Z"},
                         {"supplierName", d[1]},
                         {"itemName", d[2]},
                         {"quantity", d[3]},
                         {"unit", d[4]},
                         {"price", d[5]},
                         {"amount", d[6]},
                         {"restaurantName", "Достык"}};
        // A line without a document leaves the field out instead of sending an empty text.
        if (!d[7].isEmpty())
            line.insert("stockDocumentId", d[7]);
        lines.append(line);
    }
    server.on("GET", "/api/v1/analytics/purchase-lines", FakeResponse::json(QJsonObject{{"items", lines}}));
}
} // namespace

// These tests check that the pages load and the pictures get taken, not how they look.
// Gallery::rows() supplies the "dark" column that each test fetches.
class ReportGalleryTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { setAppStrings(stringsFor(u"ru"_qs)); }

    void page_data() { Gallery::rows(); }
    void page() {
        QFETCH(bool, dark);
        // Made before any widget, because cashierRows() reads its problem colour from the theme at
        // the moment the rows are built.
        Gallery gallery(dark, QColor("#1F6FEB"));
        auto f = reportsFixture();
        setReportPeriod(*f->controller, QDate(2025, 3, 1), QDate(2025, 3, 9));
        // Each width gets a new window and page over the same controller. The layout gives the
        // page to the window, so it is gone before the next pass.
        for (const auto& [width, name] :
             {std::pair{1280, "report_page_wide"}, std::pair{420, "report_page_narrow"}}) {
            QWidget window;
            window.setAutoFillBackground(true);
            window.resize(width, 820);
            (new QVBoxLayout(&window))->addWidget(samplePage(*f->controller));
            window.layout()->setContentsMargins(0, 0, 0, 0);
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            QTest::qWait(50); // gallery: lets layouts and pictures settle before the shot; nothing is asserted on it
            QVERIFY(gallery.shoot(&window, QString::fromLatin1(name)));
        }
    }

    void failure_data() { Gallery::rows(); }
    void failure() {
        QFETCH(bool, dark);
        Gallery gallery(dark, QColor("#1F6FEB"));
        auto f = reportsFixture();
        // Routed before the loader exists, because the loader sends its first request on being
        // built.
        f->server.on("GET", "/api/v1/analytics/cashiers",
                     FakeResponse::error(503, "UNAVAILABLE",
                                         u"Отчёты временно недоступны, попробуйте через минуту"_s));
        QWidget window;
        window.setAutoFillBackground(true);
        window.resize(900, 360);
        BusinessController& c = *f->controller;
        // The window owns the loader, and is declared after the fixture so that it is destroyed
        // first, while the controller the loader refers to is still alive.
        auto* loader = new ReportLoaderOf<CashiersAnswer>(
            &window, c, [&c](ReportFilter filter) { return AnalyticsApi::cashiers(c, filter); });
        auto* column = new QVBoxLayout(&window);
        column->setContentsMargins(24, 16, 24, 24);
        column->addWidget(new ReportFilterBar({.controller = &c, .channels = true}));
        column->addSpacing(16);
        // The placeholder is where the loader shows its failure block. The stretch below keeps it
        // at the top of the window.
        column->addWidget(loader->placeholder());
        column->addStretch(1);
        window.show();
        QTRY_VERIFY(loader->error());
        QTest::qWait(50); // gallery: lets layouts and pictures settle before the shot; nothing is asserted on it
        QVERIFY(gallery.shoot(&window, u"report_failure"_s));
    }

    // The orders behind a figure, a receipt inside the sheet and the goods-receipt lines.
    void drillDown_data() { Gallery::rows(); }
    void drillDown() {
        QFETCH(bool, dark);
        Gallery gallery(dark, QColor("#1F6FEB"));
        auto f = reportsFixture();
        routeOrders(f->server);
        QWidget window;
        window.setAutoFillBackground(true);
        window.resize(560, 900);
        auto* column = new QVBoxLayout(&window);
        column->setContentsMargins(0, 0, 0, 0);
        auto* sheet = new ReportOrdersSheet(*f->controller, galleryFigure, u"Капучино 0,3"_s, {});
        column->addWidget(sheet);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The order rows exist only after the answer has arrived, so the row's object name serves
        // as the sign that the list is filled.
        QTRY_VERIFY(window.findChild<QWidget*>(u"order-o1"_s));
        QTest::qWait(50); // gallery: lets layouts and pictures settle before the shot; nothing is asserted on it
        QVERIFY(gallery.shoot(&window, u"report_orders"_s));
        auto* first = window.findChild<QWidget*>(u"order-o1"_s);
        QTest::mouseClick(first, Qt::LeftButton, {}, first->rect().center());
        OrderReceipt* receipt = nullptr;
        // The receipt appears some time after the click, so the search is repeated on each try and
        // the pointer kept from the one that succeeds. The && keeps loaded() from being called on
        // null.
        QTRY_VERIFY((receipt = window.findChild<OrderReceipt*>()) && receipt->loaded());
        QTest::qWait(50); // gallery: lets layouts and pictures settle before the shot; nothing is asserted on it
        window.resize(560, 1200);
        QTest::qWait(50); // gallery: lets layouts and pictures settle before the shot; nothing is asserted on it
        QVERIFY(gallery.shoot(&window, u"report_order_receipt"_s));
        // Deleting the sheet also takes it out of the layout, leaving the column free for the next
        // one. The rows and the receipt go with it, so "first" and "receipt" must not be used
        // below.
        delete sheet;
        auto* lines = new ReceiptLinesSheet(*f->controller, galleryFigure, u"Молоко 3,2 %"_s, {});
        column->addWidget(lines);
        window.resize(560, 700);
        QTRY_VERIFY(lines->loaded());
        QTest::qWait(50); // gallery: lets layouts and pictures settle before the shot; nothing is asserted on it
        QVERIFY(gallery.shoot(&window, u"report_receipt_lines"_s));
        // Lets outstanding requests finish before the window and the fixture are torn down.
        QTRY_COMPARE(f->controller->api().client()->inFlight(), 0);
    }
};

TABRO_TEST(ReportGalleryTest)
#include "report_gallery_test.moc"
