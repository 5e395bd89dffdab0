// The courier statistics items sheet of the total line with 10,000 delivered orders, loaded from
// the in-process fake server, against a plain QListView of the same row texts, as tall as the
// sheet's rows, loaded by the same read: from the read to the first painted frame, and scrolling
// end to end one page per repainted frame, the whole scroll timed. Prints the figures and their
// ratios.
#include "bench_run.h"
#include "fake_server.h"
#include "i18n/delivery/delivery_texts.h"
#include "plain_view.h"
#include "state/delivery/courier_stats_api.h"
#include "ui/reports/report_page.h"
#include "ui/reports/stats_screen.h"

#include <QJsonArray>
#include <QScrollArea>
#include <QScrollBar>

namespace {
constexpr int kOrders = 10000;
const QString kBase = BenchSignedIn::base;
const QSize kSize(560, 800);

QJsonObject items() {
    QJsonArray list;
    for (int i = 0; i < kOrders; ++i)
        list.append(QJsonObject{{"id", QStringLiteral("it%1").arg(i)},
                                {"kind", "DELIVERY"},
                                {"orderNo", 10000 + i},
                                {"orderId", QStringLiteral("o%1").arg(i)},
                                {"date", "2025-03-04"},
                                {"zoneName", i % 3 ? "Центр" : "Север"},
                                {"restaurantName", "Достык"},
                                {"rideMinutes", 20 + i % 17},
                                {"amount", QStringLiteral("%1.00").arg(3000 + i * 37 % 9000)},
                                {"courierName", i % 2 ? "Айгерим Сапарова" : "Бауыржан Омаров"}});
    return {{"items", list}};
}

BenchSignedIn& signedIn() {
    static auto* made = new BenchSignedIn({"analytics.view"}, [](FakeServer& server) {
        server.on("GET", kBase + "/delivery-stats/couriers/items", FakeResponse::json(items()));
    });
    return *made;
}

ReportFilter march() {
    return ReportFilter{.from = QDate(2025, 3, 1), .to = QDate(2025, 3, 9)};
}

void waitFor(const std::function<bool()>& done) {
    while (!done())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

// The sheet of the total line: every courier's delivered orders, names shown.
// The row pitch of the sheet's list, read from ours (made first): its rows are of one shape.
int gPitch = 0;

struct ShownSheet {
    QWidget window;
    ItemsSheet* sheet;
    ShownSheet() {
        window.resize(kSize);
        sheet = new ItemsSheet({.controller = &signedIn().controller(),
                                .filter = march(),
                                .title = QStringLiteral("Итого · Доставлено 10000"),
                                .metric = QStringLiteral("DELIVERED"),
                                .showCourier = true},
                               &window);
        sheet->resize(kSize);
        window.show();
        waitFor([this] { return sheet->list() != nullptr; });
        waitFor([this] { return sheet->scrollArea()->verticalScrollBar()->maximum() > 0; });
        QCoreApplication::processEvents();
        benchPaintFrame(sheet->scrollArea());
        if (sheet->list()->lastPainted().first < 0)
            std::abort(); // no row was painted
        gPitch = sheet->list()->rowRect(0).height();
    }
};

// The same rows in the plain list, read by the same call and made by the sheet's own words: the
// title with its value over the subtitle, one line each, as tall as the sheet's rows.
struct Plain {
    BenchPlainView plain{{.rowHeight = gPitch, .size = kSize}};
    Plain() {
        const DeliveryTexts& t = appStrings().delivery();
        auto itemsCall =
            CourierStatsApi(signedIn().controller()).courierReportItems(march(), QStringLiteral("DELIVERED"));
        const QList<CourierStatsItem> answer = run(std::move(itemsCall));
        std::vector<QStringList> rows;
        rows.reserve(size_t(answer.size()));
        for (const CourierStatsItem& item : answer) {
            const ReportRow row = ItemsSheet::_row(item, t, QStringLiteral("DELIVERED"), true, {});
            rows.push_back({row.title + QStringLiteral("  ") + row.value.value_or(QString()),
                            row.subtitle.value_or(QString())});
        }
        plain.setRows(rows);
        plain.paint();
    }
};

void BM_ItemsFirstFrame(benchmark::State& state) {
    benchFirstFramesInTurn<ShownSheet, Plain>(state, "items first frame", "plain first frame");
}

void BM_ItemsScroll(benchmark::State& state) {
    ShownSheet shown;
    Plain plain;
    benchScrollsInTurn(state,
                       {"items scroll", shown.sheet->scrollArea()->verticalScrollBar(),
                        shown.sheet->scrollArea()->viewport()},
                       {"plain scroll", plain.plain.scrollBar(), plain.plain.painted()});
}
} // namespace

BENCHMARK(BM_ItemsFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ItemsScroll)->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char** argv) {
    return benchMain(argc, argv, [] {
        benchVerdict("items sheet of 10,000 orders, to the first painted frame", "items first frame",
                     "plain first frame", kBenchLimit);
        benchVerdict("items sheet of 10,000 orders, scrolling end to end", "items scroll",
                     "plain scroll", kBenchScrollLimit);
    });
}
