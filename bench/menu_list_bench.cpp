// The menu page's list with 2,000 dishes in 60 categories and 6,000 stop records, against a
// plain QListView showing the same rows' texts (name and sizes): building the list until its
// first frame is painted, scrolling it from the first line to the last one page per frame, and
// the rebuild after one typed letter of the search. Prints the figures and their ratios at the
// end (the goal is at most 2). Also a switch of the theme, light to dark and back, of the shown
// list until its next frame.
#include "bench_run.h"
#include "menu_maps.h"
#include "ui/menu/menu_list.h"
#include "ui/menu/menu_screen.h"

#include <QJsonArray>
#include <QListView>
#include <QStringListModel>

namespace {
// These figures fit together: at three sizes a dish, 2,000 dishes have 6,000 sizes, and bigMenu()
// writes one stop record for each size. Changing one of the figures alone breaks that match.
constexpr int kDishes = 2000;
constexpr int kCategories = 60;
constexpr int kStops = 6000;

MenuData bigMenu() {
    MenuMaps f;
    for (int c = 0; c < kCategories; ++c)
        f.categories.append(QJsonObject{{"id", QStringLiteral("c%1").arg(c)},
                                        {"name", QStringLiteral("Категория %1").arg(c)},
                                        {"active", true}});
    // Dishes go round the categories in turn, so none stays empty: c0 to c19 get 34 dishes and the
    // others 33. The price follows the dish and not the size, between 1000.00 and 1899.00; dish
    // 1250 costs 1350.00 in all three sizes.
    for (int d = 0; d < kDishes; ++d) {
        QJsonArray sizes;
        for (int s = 0; s < 3; ++s)
            sizes.append(QJsonObject{{"id", QStringLiteral("v%1-%2").arg(d).arg(s)},
                                     {"name", QStringLiteral("Размер %1").arg(s)},
                                     {"sizeLabel", QStringLiteral("%1 г").arg(250 + 100 * s)},
                                     {"active", true},
                                     {"price", QStringLiteral("%1.00").arg(1000 + d % 900)}});
        f.products.append(QJsonObject{{"id", QStringLiteral("d%1").arg(d)},
                                      {"name", QStringLiteral("Блюдо номер %1").arg(d)},
                                      {"nameKk", QStringLiteral("Тағам %1").arg(d)},
                                      {"categoryId", QStringLiteral("c%1").arg(d % kCategories)},
                                      {"active", true},
                                      {"variants", sizes}});
    }
    // 2,000 and 3 share no factor, so the pair (s % kDishes, s % 3) does not repeat within 6,000
    // steps and each size gets exactly one record. As 2,000 is even, s and its dish are odd
    // together: the odd dishes have all three sizes in STOP_LIST, the even ones have them ACTIVE.
    for (int s = 0; s < kStops; ++s)
        f.variantStops.append(
            QJsonObject{{"productVariantId", QStringLiteral("v%1-%2").arg(s % kDishes).arg(s % 3)},
                        {"status", s % 2 ? "STOP_LIST" : "ACTIVE"}});
    return menuDataOf(f);
}

// Keyed by the same dish ids as bigMenu(). The counts vary with the dish, 0 to 2 for the stops and
// 0 or 1 for WEB, so neighbouring rows differ; dish 5 has 2 and 1.
QJsonObject bigSummary() {
    QJsonArray items;
    for (int d = 0; d < kDishes; ++d)
        items.append(QJsonObject{{"id", QStringLiteral("d%1").arg(d)},
                                 {"stop", QJsonObject{{"off", d % 3}}},
                                 {"channels", QJsonObject{{"WEB", QJsonObject{{"off", d % 2}}}}}});
    return QJsonObject{{"restaurantIds", QJsonArray{"r1", "r2", "r3"}}, {"items", items}};
}

// Uses the variant ids and the price formula of bigMenu(), so both sources give the same price for
// a size. A change of the formula has to be made in both.
QJsonObject bigPrices() {
    QJsonArray items;
    for (int d = 0; d < kDishes; ++d)
        for (int s = 0; s < 3; ++s)
            items.append(QJsonObject{{"variantId", QStringLiteral("v%1-%2").arg(d).arg(s)},
                                     {"price", QStringLiteral("%1.00").arg(1000 + d % 900)},
                                     {"ownIn", QJsonArray{}}});
    return QJsonObject{{"items", items}};
}

// The same rows' texts for the plain view, after a search as the menu does it.
QStringList plainLines(const QString& search) {
    // The search must come in lower case, since it is compared with the lowered name. Category
    // lines stay whatever the search is. With no search there are 60 + 2,000 lines; with "1" there
    // are 60 + 1,271, the dishes whose number holds that digit.
    QStringList lines;
    for (int c = 0; c < kCategories; ++c)
        lines.append(QStringLiteral("Категория %1").arg(c));
    for (int d = 0; d < kDishes; ++d) {
        const QString name = QStringLiteral("Блюдо номер %1").arg(d);
        if (!search.isEmpty() && !name.toLower().contains(search))
            continue;
        lines.append(name + QStringLiteral("\n250 г · 350 г · 450 г"));
    }
    return lines;
}

// Made on the first call and not as a plain global, so it does not exist before main() runs. It is
// never deleted, so it outlives every screen that holds a reference to it.
BusinessController& controller() {
    static BenchController* made = new BenchController;
    return *made->c;
}

const QSize kSize(1280, 800);

// Returns a screen that has already painted its list once, so callers can start timing a change
// straight away. The screen is shown and its events handled while it is still empty; then the
// scope goes in before the menu, so the stops and prices are there when the dishes arrive.
std::unique_ptr<MenuScreen> shownScreen(const MenuData& data, const QJsonObject& summary,
                                        const QJsonObject& prices) {
    auto screen = std::make_unique<MenuScreen>(controller());
    screen->resize(kSize);
    screen->show();
    QCoreApplication::processEvents();
    screen->publishScope(MenuScopeSnapshot::of(MenuSummary::fromJson(summary), MenuScopePrices::fromJson(prices)));
    screen->publish(data, QSet<QString>{});
    benchPaintFrame(screen->list());
    return screen;
}

// The sample data is made once, outside both timers. The plain side words its lines within its
// time, as the menu makes its rows from the data within its own.
void BM_MenuBuild(benchmark::State& state) {
    const MenuData data = bigMenu();
    const QJsonObject summary = bigSummary(), prices = bigPrices();
    std::vector<double> oursTimes, plainTimes;
    benchInTurn(
        state,
        [&] {
            const auto start = std::chrono::steady_clock::now();
            auto screen = shownScreen(data, summary, prices);
            oursTimes.push_back(since(start));
            // The time is already taken, so tearing the screen down is not counted.
            screen.reset();
            // Delivers the pending deleteLater() calls now; otherwise widgets of this pass could
            // be destroyed during a later timed one.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        },
        [&] {
            const auto start = std::chrono::steady_clock::now();
            QStringListModel model(plainLines({}));
            QListView view;
            view.setModel(&model);
            view.resize(kSize);
            view.show();
            benchPaintFrame(&view);
            plainTimes.push_back(since(start));
        });
    record(state, "menu build", median(oursTimes), 1);
    record(state, "plain build", median(plainTimes), 1);
}

void BM_Scrolls(benchmark::State& state) {
    auto screen = shownScreen(bigMenu(), bigSummary(), bigPrices());
    QStringListModel model(plainLines({}));
    QListView view;
    view.setModel(&model);
    // Per pixel, the bar's range counts pixels and not rows, so a page step moves the view by a
    // part of its height, as in a scrolled page.
    view.setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    view.resize(kSize);
    view.show();
    QCoreApplication::processEvents();
    benchScrollsInTurn(state, {"menu scroll", screen->list()->verticalScrollBar(), screen->list()->viewport()},
                       {"plain scroll", view.verticalScrollBar(), view.viewport()});
}

void BM_MenuLetter(benchmark::State& state) {
    auto screen = shownScreen(bigMenu(), bigSummary(), bigPrices());
    QStringListModel model(plainLines({}));
    QListView view;
    view.setModel(&model);
    view.resize(kSize);
    view.show();
    QCoreApplication::processEvents();
    std::vector<double> oursTimes, plainTimes;
    benchInTurn(
        state,
        [&] {
            // Back to the full list before the clock starts. Without this the second pass would
            // set "1" over "1", and there would be no change to measure.
            screen->setSearch({});
            benchPaintFrame(screen->list());
            const auto start = std::chrono::steady_clock::now();
            screen->setSearch(QStringLiteral("1"));
            benchPaintFrame(screen->list());
            oursTimes.push_back(since(start));
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        },
        [&] {
            // The same reset for the plain view. Its timed part then words and filters all the
            // lines again and replaces the model's whole content.
            model.setStringList(plainLines({}));
            benchPaintFrame(&view);
            const auto start = std::chrono::steady_clock::now();
            model.setStringList(plainLines(QStringLiteral("1")));
            benchPaintFrame(&view);
            plainTimes.push_back(since(start));
        });
    record(state, "menu letter", median(oursTimes), 1);
    record(state, "plain letter", median(plainTimes), 1);
}

// What a user's theme switch does: the whole application takes the other theme, then the screen
// paints its next frame.
void BM_MenuThemeSwitch(benchmark::State& state) {
    auto screen = shownScreen(bigMenu(), bigSummary(), bigPrices());
    // Both themes are made ahead of the loop, so the time covers applying a theme and not working
    // it out.
    const auto themed = [](TabroBrightness brightness) {
        return tabroTheme(BrandPalette::tabro(), brightness, TabroDensity::mouse).tabro();
    };
    const TabroThemeData light = themed(TabroBrightness::light), dark = themed(TabroBrightness::dark);
    auto& app = *qobject_cast<QApplication*>(QCoreApplication::instance());
    double seconds = 0;
    long count = 0;
    for (auto _ : state) {
        // Dark comes first and light last, so an iteration ends in light and the next one's first
        // step is again a real change. The two switches are summed and counted apart: five
        // iterations give a count of 10.
        for (const TabroThemeData* data : {&dark, &light}) {
            const auto start = std::chrono::steady_clock::now();
            tabroApplyTheme(app, *data);
            // Handles the events the switch has posted before the frame is painted, so that their
            // work falls within the measured time.
            QCoreApplication::processEvents();
            benchPaintFrame(screen.get());
            seconds += since(start);
            ++count;
        }
    }
    record(state, "menu theme switch", seconds, count);
}
} // namespace

// Iterations() fixes the number of runs; without it the library would choose one by itself from
// the time a run takes.
BENCHMARK(BM_MenuBuild)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_Scrolls)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_MenuLetter)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_MenuThemeSwitch)->Unit(benchmark::kMillisecond)->Iterations(5);

int main(int argc, char** argv) {
    return benchMain(argc, argv, [] {
        // The names built here must equal those the benchmarks record under, such as "menu build"
        // and "plain build". Scrolling has a limit of its own. The theme switch has no plain
        // counterpart, so it is printed without a verdict.
        for (const std::string what : {"build", "scroll", "letter"})
            benchVerdict("menu list, " + what, "menu " + what, "plain " + what,
                         what == "scroll" ? kBenchScrollLimit : kBenchLimit);
        std::printf("theme switch: menu list %.3f ms\n", gBenchMs["menu theme switch"]);
    });
}
