// The turnover report of 20,000 items with every kind and the item card of 5,000 movements, wide
// (the kit table) and narrow (the painted list), against a plain QTableView and QListView of the
// same texts: from the answer to the first painted frame, one typed search letter (turnover) and
// scrolling end to end one page per frame. Prints each and the ratios at the end.
#include "bench_run.h"
#include "i18n/common/strings.h"
#include "theme/tabro_theme_data.h"
#include "ui/menu/menu_rows.h"
#include "ui/stock/stock_reports.h"

#include <QApplication>
#include <QHeaderView>
#include <QJsonArray>
#include <QLineEdit>
#include <QListView>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QStringListModel>
#include <QTableView>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <string>

namespace {
constexpr int kItems = 20000;
constexpr int kMovements = 5000;

// The kinds a turnover row can draw from, five coming in and six going out. turnoverModel() counts
// both lists for its columns, so a kind added here widens the plain table as well.
const QStringList kIn{"OPENING", "RECEIPT", "PRODUCTION_OUTPUT", "TRANSFER_IN", "INVENTORY_GAIN"};
const QStringList kOut{"SALE", "PRODUCTION_ISSUE", "WRITE_OFF", "INVENTORY_LOSS", "TRANSFER_OUT", "SUPPLIER_RETURN"};

// Varies with n within fixed bounds: qty runs from 1000 to 9999 and amount from 420.50 to 1119.50.
// figure(9005) gives "1005" and "1025.50", since 9005 % 9000 is 5 and 9005 % 700 is 605.
QJsonObject figure(int n) {
    return {{"qty", QString::number(1000 + n % 9000)}, {"amount", QString(QString::number(420 + n % 700) + QStringLiteral(".50"))}};
}

// Built on the first call and shared by reference afterwards, so whoever calls first pays for the
// building. turnoverPass() makes its call before its clock starts.
const QJsonObject& turnover() {
    static const QJsonObject answer = [] {
        QJsonArray rows;
        for (int i = 0; i < kItems; ++i) {
            QJsonArray in, out;
            // Takes alternate kinds, from the first for even items and from the second for odd
            // ones: item 0 gets three, item 1 gets two.
            for (int k = 0; k < kIn.size(); ++k)
                if ((i + k) % 2 == 0)
                    in.append(QJsonObject{{"kind", kIn[k]}, {"qty", QString::number(100 + i % 50)}, {"amount", "42.10"}});
            // Of six consecutive values of i + k two leave remainder 1, so each row has four
            // outgoing kinds. Item 0 skips k = 1 and k = 4, PRODUCTION_ISSUE and TRANSFER_OUT.
            for (int k = 0; k < kOut.size(); ++k)
                if ((i + k) % 3 != 1)
                    out.append(QJsonObject{{"kind", kOut[k]}, {"qty", QString::number(-(30 + i % 20))}, {"amount", "-12.60"}});
            // One item in five has a revaluation other than "0", which earns it a further line in
            // turnoverLines(). The totals are fixed texts, not sums of the kinds above.
            rows.append(QJsonObject{{"itemId", QString::number(i)},
                                    {"itemName", QStringLiteral("Позиция номер %1").arg(i)},
                                    {"itemType", "RAW"},
                                    {"baseUnit", i % 3 ? "g" : "pcs"},
                                    {"opening", figure(i)},
                                    {"incoming", in},
                                    {"outgoing", out},
                                    {"totalIn", QJsonObject{{"amount", "420.10"}}},
                                    {"totalOut", QJsonObject{{"amount", "-126"}}},
                                    {"revaluation", i % 5 ? "0" : "-3.50"},
                                    {"closing", figure(i + 7)}});
        }
        return QJsonObject{{"totals", QJsonObject{{"opening", "1"}, {"totalIn", "2"}, {"totalOut", "3"}, {"closing", "4"}}},
                           {"rows", rows}};
    }();
    return answer;
}

const QJsonObject& itemCard() {
    static const QJsonObject answer = [] {
        QJsonArray rows;
        // Odd movements are receipts and even ones sales. The balance is 10000 + i and not a
        // running sum: movement 3 brings in 2500 and shows 10003 after it.
        for (int i = 0; i < kMovements; ++i)
            rows.append(QJsonObject{{"movementId", QString::number(i)}, {"documentId", QString::number(i)},
                                    {"documentType", i % 2 ? "RECEIPT" : "CONSUMPTION"}, {"kind", i % 2 ? "RECEIPT" : "SALE"},
                                    {"occurredAt", "2025-03-05T09:07:00Z"}, {"quantity", i % 2 ? "2500" : "-350"},
                                    {"unitCost", "0.42"}, {"amount", i % 2 ? "1050" : "-147"},
                                    {"balanceAfter", QString::number(10000 + i)}, {"valueAfter", "4200.50"},
                                    {"actorName", "Айгерим Сарсенова"}});
        return QJsonObject{{"baseUnit", "g"}, {"opening", figure(1)}, {"closing", figure(2)}, {"rows", rows}};
    }();
    return answer;
}

// The plain views' texts: the same cells, joined per line of a list row. Each line of ours shows
// its caption and quantity over the amount, so each plain line holds both on two lines; the item's
// heading holds its name over the report's link. Each line's card, by its index in `names`.
struct TurnoverLines {
    QStringList lines;
    // Runs parallel to lines and must keep the same length, because CardFilter indexes it with the
    // source row.
    std::vector<int> cardOf;
    QStringList names;
};

// Flattens the answer into one list, card after card. Item 0 gives 11 lines (heading, opening,
// three in, four out, revaluation, closing), item 1 gives 9, and the 20,000 items together give
// 194,000.
TurnoverLines turnoverLines() {
    TurnoverLines made;
    QStringList& lines = made.lines;
    const auto figures = [](const QJsonObject& e) -> QString {
        return e.value("qty").toString() + QStringLiteral(" г\n") + e.value("amount").toString() + QStringLiteral(" ₸");
    };
    for (const QJsonValue& v : turnover().value("rows").toArray()) {
        const QJsonObject r = v.toObject();
        made.names << r.value("itemName").toString();
        lines << r.value("itemName").toString() + QStringLiteral("\nТоварный отчёт");
        lines << QStringLiteral("На начало   ") + figures(r.value("opening").toObject());
        for (const QJsonValue& e : r.value("incoming").toArray())
            lines << e.toObject().value("kind").toString() + u' ' + figures(e.toObject());
        for (const QJsonValue& e : r.value("outgoing").toArray())
            lines << e.toObject().value("kind").toString() + u' ' + figures(e.toObject());
        // A zero revaluation gets no line, so cards differ in length and a line's card can't be
        // worked out from its row number. That is what cardOf is for.
        if (r.value("revaluation").toString() != u"0")
            lines << QStringLiteral("Переоценка\n") + r.value("revaluation").toString() + QStringLiteral(" ₸");
        lines << QStringLiteral("На конец   ") + figures(r.value("closing").toObject());
        // resize() leaves the existing entries alone and fills just the new ones with the current
        // card's index. It has to come after the card's name and its last line: item 0 fills
        // entries 0 to 10 with 0, item 1 fills 11 to 19 with 1.
        made.cardOf.resize(size_t(lines.size()), int(made.names.size()) - 1);
    }
    return made;
}

// The search of the plain list as ours searches: each card's item name is matched once, and
// the card's lines stay or go with it.
class CardFilter : public QSortFilterProxyModel {
public:
    explicit CardFilter(const TurnoverLines& lines) : _lines(lines) {}
    void search(const QString& text) {
        _text = text;
        // The old verdicts must be dropped before the invalidation, which asks filterAcceptsRow()
        // again and would otherwise get answers for the previous text.
        _kept.assign(size_t(_lines.names.size()), -1);
        invalidateRowsFilter();
    }

protected:
    // The first line asked about decides for its whole card, and the card's other lines read the
    // stored verdict, so a name is searched once per text however many lines it has.
    bool filterAcceptsRow(int row, const QModelIndex&) const override {
        // Must come before _kept is indexed: until the first search() that vector is empty, while
        // the proxy already asks about rows once it has a source model.
        if (_text.isEmpty())
            return true;
        const int card = _lines.cardOf[size_t(row)];
        int& kept = _kept[size_t(card)];
        if (kept < 0)
            kept = _lines.names[card].contains(_text) ? 1 : 0;
        return kept == 1;
    }

private:
    // Held by reference, so the lines must outlive the filter and keep their order while it is in
    // use.
    const TurnoverLines& _lines;
    QString _text;
    // One verdict per card: -1 not yet matched, 0 hidden, 1 kept. It is mutable because
    // filterAcceptsRow() is const and fills it as it goes.
    mutable std::vector<int> _kept;
};

std::unique_ptr<QStandardItemModel> turnoverModel() {
    const QJsonArray rows = turnover().value("rows").toArray();
    // Name, opening, one column for each of the eleven kinds, and closing: 14 in all.
    const int columns = 2 + int(kIn.size() + kOut.size()) + 1;
    auto model = std::make_unique<QStandardItemModel>(int(rows.size()), columns);
    for (int i = 0; i < rows.size(); ++i) {
        const QJsonObject r = rows[i].toObject();
        // The model takes ownership of each item set on it, so the bare new needs no delete.
        model->setItem(i, 0, new QStandardItem(r.value("itemName").toString() + QStringLiteral("\nСырьё · товарный отчёт")));
        model->setItem(i, 1, new QStandardItem(r.value("opening").toObject().value("qty").toString()));
        // Movements are packed from column 2 in the order they come, not placed by kind. Item 0
        // has seven and fills columns 2 to 8; columns 9 to 12 stay without items, and the closing
        // figure still goes to column 13.
        int col = 2;
        for (const QString& side : {QStringLiteral("incoming"), QStringLiteral("outgoing")})
            for (const QJsonValue& e : r.value(side).toArray())
                model->setItem(i, col++, new QStandardItem(e.toObject().value("qty").toString() + QStringLiteral(" г\n42 ₸")));
        model->setItem(i, columns - 1, new QStandardItem(r.value("closing").toObject().value("qty").toString()));
    }
    return model;
}

// The figures in milliseconds under names such as "turnover wide first". inTurn() writes them and
// ratio() reads them, so both must spell a name alike.
std::map<std::string, double> gMs;

double msSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Searches the screen's whole widget tree and gives null if it holds no such scroll area.
QScrollArea* scrollOf(QWidget* screen) {
    return screen->findChild<StockReportScroll*>();
}

// A side's passes: the first frame, a search where the report has one, and a scroll each.
struct Passes {
    std::vector<double> first;
    // Stays empty for the item card, and inTurn() then stores no search figure.
    std::vector<double> search;
    std::vector<double> scroll;
};

// Each pass makes a new tab, so nothing the tab itself laid out earlier shortens the first frame.
// The controller is static and serves all passes.
void turnoverPass(bool wide, Passes& f) {
    static BenchController made;
    auto& c = made.c;
    const QJsonObject answer = turnover();
    const QList<Warehouse> warehouses{Warehouse::fromJson({{"id", "w1"}, {"name", "Кухня"}})};
    TurnoverTab tab(*c, warehouses[0], warehouses);
    tab.resize(wide ? 1280 : 600, 800);
    tab.show();
    // The empty tab is shown and settled before the clock starts, which leaves parsing the answer,
    // filling the tab and painting in the first figure.
    QCoreApplication::processEvents();
    auto start = std::chrono::steady_clock::now();
    tab._show(StockTurnover::fromJson(answer));
    QCoreApplication::processEvents();
    // A second round handles events that the first round's handlers left in the queue, so that
    // work falls inside the timing too.
    QCoreApplication::processEvents();
    benchPaintFrame(scrollOf(&tab));
    f.first.push_back(msSince(start));
    start = std::chrono::steady_clock::now();
    tab.findChild<SearchField*>()->field()->setText(QStringLiteral("1"));
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    benchPaintFrame(scrollOf(&tab));
    f.search.push_back(msSince(start));
    // The whole report has to be back before scrolling, or the scroll would cover the matches
    // alone. The clock restarts afterwards, so clearing isn't counted.
    tab.findChild<SearchField*>()->field()->clear();
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    start = std::chrono::steady_clock::now();
    scrollEndToEnd(scrollOf(&tab)->verticalScrollBar(), scrollOf(&tab)->viewport());
    f.scroll.push_back(msSince(start));
}

void turnoverPlainPass(bool wide, Passes& f) {
    std::unique_ptr<QAbstractItemModel> model;
    TurnoverLines lines;
    // Building the model is timed, as the counterpart of parsing and filling in turnoverPass().
    auto start = std::chrono::steady_clock::now();
    if (wide) {
        model = turnoverModel();
    } else {
        lines = turnoverLines();
        model = std::make_unique<QStringListModel>(lines.lines);
    }
    // Both proxies are made, but one of them gets the source model. The table has a row per item
    // and can filter by its own text; the list needs CardFilter to keep a card's lines together.
    // In the wide case lines is empty and cards goes unused.
    CardFilter cards(lines);
    QSortFilterProxyModel table;
    QSortFilterProxyModel& proxy = wide ? table : cards;
    proxy.setSourceModel(model.get());
    // Declared after the model and the proxies, so it is destroyed before them and never outlives
    // what it shows.
    std::unique_ptr<QAbstractItemView> view;
    if (wide) {
        // This table is the view and hides the proxy of the same name within the block; the filter
        // calls further down mean the proxy.
        auto* table = new QTableView;
        table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
        table->verticalHeader()->setDefaultSectionSize(46);
        view.reset(table);
    } else {
        auto* list = new QListView;
        // The list may then measure one item and use its size for the rest. That fits here, as
        // each entry holds two lines of text.
        list->setUniformItemSizes(true);
        view.reset(list);
    }
    view->setModel(&proxy);
    view->resize(wide ? 1280 : 600, 800);
    view->show();
    QCoreApplication::processEvents(); // laid out as ours are, so that it scrolls
    benchPaintFrame(view.get());
    f.first.push_back(msSince(start));
    start = std::chrono::steady_clock::now();
    // The fixed string is looked for in column 0, the proxy's default, which holds the name. Names
    // end in 0 to 19999, so "1" keeps 13,439 of the 20,000 items, in the table and in the list
    // alike.
    if (wide)
        table.setFilterFixedString(QStringLiteral("1"));
    else
        cards.search(QStringLiteral("1"));
    benchPaintFrame(view.get());
    f.search.push_back(msSince(start));
    // Brings all rows back, outside the timing, so that the scroll runs over the full length as in
    // turnoverPass().
    if (wide)
        table.setFilterFixedString(QString());
    else
        cards.search(QString());
    start = std::chrono::steady_clock::now();
    scrollEndToEnd(view->verticalScrollBar(), view->viewport());
    f.scroll.push_back(msSince(start));
}

// Goes like turnoverPass() without the search: the empty screen settles first, then the clock
// covers parsing, filling and the first frame.
void cardPass(bool wide, Passes& f) {
    static BenchController made;
    auto& c = made.c;
    const QJsonObject answer = itemCard();
    ItemCardScreen card(*c, Warehouse::fromJson({{"id", "w1"}, {"name", "Кухня"}}), QStringLiteral("i1"),
                        QStringLiteral("Мука"));
    card.resize(wide ? 1280 : 600, 800);
    card.show();
    QCoreApplication::processEvents();
    auto start = std::chrono::steady_clock::now();
    card._show(ItemCardReport::fromJson(answer));
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    benchPaintFrame(scrollOf(&card));
    f.first.push_back(msSince(start));
    start = std::chrono::steady_clock::now();
    scrollEndToEnd(scrollOf(&card)->verticalScrollBar(), scrollOf(&card)->viewport());
    f.scroll.push_back(msSince(start));
}

void cardPlainPass(bool wide, Passes& f) {
    // Fetched before the clock starts, so building the shared answer never counts against the
    // plain view.
    const QJsonArray rows = itemCard().value("rows").toArray();
    auto start = std::chrono::steady_clock::now();
    std::unique_ptr<QAbstractItemModel> model;
    std::unique_ptr<QAbstractItemView> view;
    if (wide) {
        auto m = std::make_unique<QStandardItemModel>(int(rows.size()), 6);
        for (int i = 0; i < rows.size(); ++i) {
            const QJsonObject r = rows[i].toObject();
            // Six cells a movement, 30,000 items in all. Some texts are fixed and the others come
            // from the row.
            const QStringList cells{QStringLiteral("05.03.2025 14:07"),
                                    r.value("documentType").toString() + QStringLiteral("\nПродажа"),
                                    r.value("quantity").toString(),
                                    QStringLiteral("420 ₸\nкг"),
                                    r.value("amount").toString(),
                                    r.value("balanceAfter").toString() + QStringLiteral("\n4 201 ₸")};
            for (int col = 0; col < 6; ++col)
                m->setItem(i, col, new QStandardItem(cells[col]));
        }
        model = std::move(m);
        auto* table = new QTableView;
        table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
        table->verticalHeader()->setDefaultSectionSize(46);
        view.reset(table);
    } else {
        QStringList lines;
        for (const QJsonValue& v : rows)
            lines << v.toObject().value("documentType").toString() +
                         QStringLiteral(
                             "\n05.03.2025 14:07\nПо 420 ₸ за кг\nНа сумму 147 ₸\nОстаток после 10 000 г");
        model = std::make_unique<QStringListModel>(lines);
        auto* list = new QListView;
        // Each entry has five lines of text, so one size fits all.
        list->setUniformItemSizes(true);
        view.reset(list);
    }
    view->setModel(model.get());
    view->resize(wide ? 1280 : 600, 800);
    view->show();
    QCoreApplication::processEvents(); // laid out as ours are, so that it scrolls
    benchPaintFrame(view.get());
    f.first.push_back(msSince(start));
    start = std::chrono::steady_clock::now();
    scrollEndToEnd(view->verticalScrollBar(), view->viewport());
    f.scroll.push_back(msSince(start));
}

// Ours and the plain view a pass each in turn.
template <typename Ours, typename Plain>
void inTurn(benchmark::State& state, const std::string& name, const std::string& plainName, Ours&& ours,
            Plain&& plain) {
    // The argument 1 stands for wide and 0 for narrow, as registered below.
    const bool wide = state.range(0) == 1;
    Passes o, p;
    benchInTurn(
        state, [&] { ours(wide, o); }, [&] { plain(wide, p); });
    // Reduces each side's passes to a median per figure and files it under the side's name and the
    // part, for instance "plain table scroll".
    for (const auto& [side, f] : {std::pair{name, &o}, std::pair{plainName, &p}}) {
        keepLeast(gMs, side + " first", median(f->first));
        if (!f->search.empty())
            keepLeast(gMs, side + " search", median(f->search));
        keepLeast(gMs, side + " scroll", median(f->scroll));
    }
}

void BM_Turnover(benchmark::State& state) {
    const bool wide = state.range(0) == 1;
    inTurn(state, wide ? "turnover wide" : "turnover narrow", wide ? "plain table" : "plain list",
           turnoverPass, turnoverPlainPass);
}
void BM_ItemCard(benchmark::State& state) {
    const bool wide = state.range(0) == 1;
    inTurn(state, wide ? "card wide" : "card narrow", wide ? "card plain table" : "card plain list", cardPass,
           cardPlainPass);
}

// The caption must end with the part's name, because "scroll" at its end picks the scroll limit
// over the general one. A name no benchmark has filled reads as 0, since operator[] adds it.
void ratio(const char* what, const std::string& ours, const std::string& plain) {
    benchVerdict(what, gMs[ours], gMs[plain], std::string(what).ends_with("scroll") ? kBenchScrollLimit : kBenchLimit);
}
} // namespace

// The wide layout runs first, then the narrow. The count is fixed at two iterations, so the
// library doesn't look for one itself.
BENCHMARK(BM_Turnover)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_ItemCard)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(2);

int main(int argc, char** argv) {
    return benchMain(argc, argv, [] {
        for (const char* part : {"first", "search", "scroll"}) {
            // The names have no comma, unlike the captions, and must match those given to
            // inTurn(). The temporary behind c_str() lives until ratio() returns.
            ratio((std::string("turnover wide, ") + part).c_str(), std::string("turnover wide ") + part,
                  std::string("plain table ") + part);
            ratio((std::string("turnover narrow, ") + part).c_str(), std::string("turnover narrow ") + part,
                  std::string("plain list ") + part);
        }
        // The item card has no search figure, so that part is left out here.
        for (const char* part : {"first", "scroll"}) {
            ratio((std::string("item card wide, ") + part).c_str(), std::string("card wide ") + part,
                  std::string("card plain table ") + part);
            ratio((std::string("item card narrow, ") + part).c_str(), std::string("card narrow ") + part,
                  std::string("card plain list ") + part);
        }
    });
}
