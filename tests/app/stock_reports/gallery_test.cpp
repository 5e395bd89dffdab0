// Screenshots of the stock reports, light and dark, wide and narrow
// (build/<preset>/screenshots/stock_reports_*.png), over the stand-in server's sample answers.
#include "kit_test_theme.h"
#include "reports_fixture.h"
#include "stand_in_sample.h"
#include "test_main.h"
#include "ui/stock/movements_screen.h"
#include "ui/stock/negatives_report.h"

namespace {

// The sample with its dates from today ("@today-1T14:30") read as fixed moments.
QJsonObject sample(const QString& name) {
    // Names are relative to the stock folder of the samples. A sample that is not a JSON object
    // would come out as an empty one, since toObject() does not fail.
    return standInDated(standInSample(QStringLiteral("stock/") + name)).toObject();
}

const QJsonObject kWarehouse{{"id", "wh-abay-main"}, {"name", "Основной склад"}};
// Globals of one source file are built in the order they are declared, so kWarehouse has to stay
// above kMain, and kMain above kWarehouses.
const Warehouse kMain = Warehouse::fromJson(kWarehouse);
const QList<Warehouse> kWarehouses{kMain, Warehouse::fromJson({{"id", "wh-abay-bar"}, {"name", "Бар"}})};

// Registers the answers for every screen of the gallery, whichever is shot. shootAt calls it
// before it makes the screen, so a make function can still put another answer in place of one of
// these.
void serveSamples(ReportsFixture& x) {
    x.server().on("GET", kBase + "/stock/reports/turnover", FakeResponse::json(sample("reports/turnover.json")));
    x.server().on("GET", kBase + "/stock/reports/item-card", FakeResponse::json(sample("reports/item-card.json")));
    x.server().on("GET", kBase + "/stock/reports/negatives", FakeResponse::json(sample("reports/negatives.json")));
    x.server().on("GET", kBase + "/stock/movements",
                  FakeResponse::json(sample("movements.wh-abay-main.itm-flour.desc.50.json")));
    x.server().on("GET", kBase + "/stock/lots", FakeResponse::json(sample("lots.wh-abay-main.itm-flour.json")));
}

} // namespace

// Takes pictures and compares no texts. Each slot hands shootAt a function that makes the screen
// and one that tells when its data is in; the _data slots supply the theme, and the slots
// themselves loop over the widths. A picture therefore needs its own name for each width.
class StockReportsGalleryTest : public QObject {
    Q_OBJECT
    void shootAt(int width, const std::function<QWidget*(ReportsFixture&)>& make,
                 const std::function<bool(QWidget*)>& ready, const QString& name) {
        // Read from the data row of the slot that is running, so a slot that calls shootAt needs a
        // _data partner with a dark column.
        QFETCH(bool, dark);
        // Made before the fixture, and so destroyed after it: the window lives wholly within the
        // gallery's theme.
        Gallery gallery(dark, QColor("#1F6FEB"));
        ReportsFixture x({"stock.view", "stock.cost.view", "recipe.view"}, width);
        serveSamples(x);
        QWidget* screen = x.show(make(x));
        QTRY_VERIFY(ready(screen));
        QTest::qWait(50); // gallery: lets layouts and pictures settle before the shot; nothing is asserted on it
        QVERIFY(gallery.shoot(x.window.get(), name));
    }
private Q_SLOTS:
    void turnover_data() { Gallery::rows(); }
    void turnover() {
        // One data row covers both widths, with a new fixture and window for each. The 900 merely
        // parts 1280 from 600 to pick the name.
        for (const int width : {1280, 600})
            shootAt(
                width, [](ReportsFixture& x) { return new TurnoverTab(x.c(), kMain, kWarehouses); },
                [](QWidget* w) { return static_cast<TurnoverTab*>(w)->report().has_value(); },
                width > 900 ? u"stock_reports_turnover_wide"_s : u"stock_reports_turnover_narrow"_s);
    }
    void itemCard_data() { Gallery::rows(); }
    void itemCard() {
        for (const int width : {1280, 600})
            shootAt(
                width,
                [](ReportsFixture& x) {
                    return new ItemCardScreen(x.c(), kMain, u"itm-flour"_s, u"Мука пшеничная"_s);
                },
                [](QWidget* w) { return static_cast<ItemCardScreen*>(w)->card().has_value(); },
                width > 900 ? u"stock_reports_item_card_wide"_s : u"stock_reports_item_card_narrow"_s);
    }
    void negatives_data() { Gallery::rows(); }
    void negatives() {
        for (const int width : {1280, 600})
            shootAt(
                width,
                [](ReportsFixture& x) {
                    auto* report = new NegativesReport(x.c());
                    // Toggled by id before the report is shown or its answer is there, so the
                    // picture has this item's state changed from the default.
                    report->toggle(u"itm-milk"_s);
                    return report;
                },
                [](QWidget* w) { return static_cast<NegativesReport*>(w)->answer().has_value(); },
                width > 900 ? u"stock_reports_negatives_wide"_s : u"stock_reports_negatives_narrow"_s);
    }
    void kindMovements_data() { Gallery::rows(); }
    void kindMovements() {
        const TurnoverRow line{.itemId = u"itm-flour"_s, .itemName = u"Мука пшеничная"_s, .baseUnit = u"g"_s};
        for (const int width : {1280, 600})
            shootAt(
                width,
                [line](ReportsFixture& x) {
                    // The fake server does not filter by kind, so the receipts are picked out
                    // here. This route replaces the general one from serveSamples and has to be
                    // set before the screen is made, or the screen could load the unfiltered
                    // sample.
                    QJsonArray receipts;
                    for (const QJsonValue& v : sample("movements.json").value("items").toArray())
                        if (v.toObject().value("kind").toString() == u"RECEIPT")
                            receipts.append(v);
                    x.server().on("GET", kBase + "/stock/movements",
                                  FakeResponse::json(QJsonObject{{"items", receipts}}));
                    return new KindMovementsScreen(x.c(), kMain, line, u"RECEIPT"_s,
                                                   StockPeriod::of(u"month"_s, reportClock(x.c())));
                },
                [](QWidget* w) { return static_cast<KindMovementsScreen*>(w)->movements().has_value(); },
                width > 900 ? u"stock_reports_kind_wide"_s : u"stock_reports_kind_narrow"_s);
    }
    void movements_data() { Gallery::rows(); }
    void movements() {
        const QJsonObject row{{"itemId", "itm-flour"}, {"itemName", "Мука пшеничная"}, {"baseUnit", "g"},
                              {"onHand", "12500"}, {"available", "12000"}, {"avgUnitCost", "0.42"}, {"value", "5250"}};
        // Two forms at two widths make four pictures for each theme.
        for (const bool embedded : {false, true})
            for (const int width : {1280, 600})
                shootAt(
                    width,
                    [row, embedded](ReportsFixture& x) { return new MovementsScreen(x.c(), kMain, StockBalance::fromJson(row), embedded); },
                    [](QWidget* w) {
                        auto* s = static_cast<MovementsScreen*>(w);
                        // Movements and lots come from separate requests, so both are waited for;
                        // with the first alone the picture could lack the lots. An empty list of
                        // lots would never count as ready.
                        return s->movements().has_value() && !s->lots().isEmpty();
                    },
                    u"stock_reports_movements_%1_%2"_s.arg(embedded ? u"embedded"_s : u"page"_s,
                                                          width > 900 ? u"wide"_s : u"narrow"_s));
    }
};

TABRO_TEST(StockReportsGalleryTest)
#include "gallery_test.moc"
