// Screenshots of a sample report page, wide and narrow, and of the loader's failure block,
// light and dark, for looking over by eye (build/<preset>/screenshots/report_*.png).
#include "kit_test_theme.h"
#include "reports_fixture.h"
#include "state/analytics_api.h"
#include "test_main.h"
#include "ui/finance/stat_tile.h"
#include "ui/reports/analytics_common.h"

#include <QTest>
#include <QVBoxLayout>

namespace {
std::vector<ReportRow> cashierRows() {
    const QList<QStringList> data{{"u1", "Жанар Тулегенова", "Абая", "412", "1 986 400 ₸", "+12 %"},
                                  {"u2", "Арман Бекетов", "Достык", "287", "1 104 951 ₸", "−4 %"},
                                  {"u3", "Алия Нурланова", "Мангилик Ел", "198", "802 300 ₸", "0 %"},
                                  {"u4", "Ерлан Сапаров", "Абая", "64", "240 000 ₸", "−31 %"}};
    std::vector<ReportRow> rows;
    for (const QStringList& d : data) {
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

QWidget* gap(int height) {
    auto* space = new QWidget;
    space->setFixedHeight(height);
    return space;
}

QWidget* tile(const QString& name, const QString& value, const QString& hint) {
    return new StatTile({.name = name, .value = value, .hint = hint});
}

QWidget* samplePage(BusinessController& c) {
    auto* table = new ReportTable({.columns = {{.label = u"Сотрудник"_s, .flex = 3},
                                               {.label = u"Заказы"_s, .flex = 1, .numeric = true},
                                               {.label = u"Выручка"_s, .flex = 2, .numeric = true},
                                               {.label = u"К цели"_s, .flex = 1, .numeric = true}},
                                   .rows = cashierRows()});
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
} // namespace

class ReportGalleryTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { setAppStrings(stringsFor(u"ru"_qs)); }

    void page_data() { Gallery::rows(); }
    void page() {
        QFETCH(bool, dark);
        Gallery gallery(dark, QColor("#1F6FEB"));
        auto f = reportsFixture();
        setReportPeriod(*f->controller, QDate(2025, 3, 1), QDate(2025, 3, 9));
        for (const auto& [width, name] :
             {std::pair{1280, "report_page_wide"}, std::pair{420, "report_page_narrow"}}) {
            QWidget window;
            window.setAutoFillBackground(true);
            window.resize(width, 820);
            (new QVBoxLayout(&window))->addWidget(samplePage(*f->controller));
            window.layout()->setContentsMargins(0, 0, 0, 0);
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            QTest::qWait(50);
            QVERIFY(gallery.shoot(&window, QString::fromLatin1(name)));
        }
    }

    void failure_data() { Gallery::rows(); }
    void failure() {
        QFETCH(bool, dark);
        Gallery gallery(dark, QColor("#1F6FEB"));
        auto f = reportsFixture();
        f->server.on("GET", "/api/v1/analytics/cashiers",
                     FakeResponse::error(503, "UNAVAILABLE",
                                         u"Отчёты временно недоступны, попробуйте через минуту"_s));
        QWidget window;
        window.setAutoFillBackground(true);
        window.resize(900, 360);
        BusinessController& c = *f->controller;
        auto* loader = new ReportLoader(
            &window, c, [&c](ReportFilter filter) { return AnalyticsApi::cashiers(c, filter); });
        auto* column = new QVBoxLayout(&window);
        column->setContentsMargins(24, 16, 24, 24);
        column->addWidget(new ReportFilterBar({.controller = &c, .channels = true}));
        column->addSpacing(16);
        column->addWidget(loader->placeholder());
        column->addStretch(1);
        window.show();
        QTRY_VERIFY(loader->error());
        QTest::qWait(50);
        QVERIFY(gallery.shoot(&window, u"report_failure"_s));
    }
};

TABRO_TEST(ReportGalleryTest)
#include "report_gallery_test.moc"
