// The promotions tab with 1,000 promotions and the economics of each, loaded from the in-process
// fake server, as the table of a wide page and as the cards of a narrow one: from the request to
// the first painted frame, a phase chip to its painted frame, and scrolling end to end, against a
// plain QTableView (and QListView for the cards) over a QSortFilterProxyModel of the same texts
// read from the same answers.
#include "bench_run.h"
#include "fake_server.h"
#include "i18n/common/strings.h"
#include "i18n/guests/crm_texts.h"
#include "state/common/business_controller.h"
#include "ui/common/page.h"
#include "ui/common/value_texts.h"
#include "ui/loyalty/promotion_card.h"
#include "ui/loyalty/promotions_tab.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QJsonArray>
#include <QJsonDocument>
#include <QListView>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QScrollArea>
#include <QScrollBar>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

namespace {
constexpr int kPromotions = 1000;
const QString kBase = BenchSignedIn::base;
// Phases depend on the date, so both sides read this one fixed moment: main hands it to the tab
// through promotionsNow, and Plain passes it to promotionPhase. With the real clock the number of
// running promotions, and so the work behind a chip, would change from day to day.
const QDateTime kNow(QDate(2026, 6, 15), QTime(12, 0), Qt::UTC);
// Indexed by i % 5 in promotionAt, in step with the switch on the same remainder, so reordering
// one means reordering the other. Index 3, FREE_DELIVERY, has no case there and keeps empty
// params.
const char* const kMechanics[] = {"PERCENT", "FIXED", "N_PLUS_M", "FREE_DELIVERY", "THRESHOLD"};

// The promotion comes from i alone, so two runs get the same list. For i = 12 the remainder 12 % 5
// = 2 gives N_PLUS_M with n 2 and m 1, and as 12 divides by 3, 4 and 6 all three conditions are
// set. Its start is 12 * 37 % 300 = 144 days after January 1, May 25, and it ends on July 24, so
// kNow falls inside.
QJsonObject promotionAt(int i) {
    QJsonObject params;
    switch (i % 5) {
    // Multiples of 5 come here, so i % 20 is 0, 5, 10 or 15 and the percent 5, 10, 15 or 20. In
    // the next case the remainder is taken before the product: i = 6 gives 500 + 6 * 100 = 1100.
    case 0: params = {{"percent", QString::number(5 + i % 20)}}; break;
    case 1: params = {{"amount", QString::number(500 + i % 7 * 100)}}; break;
    case 2: params = {{"n", 2}, {"m", 1}}; break;
    case 4: params = {{"threshold", "10000"}, {"percent", "10"}}; break;
    default: break;
    }
    QJsonObject conditions;
    if (i % 3 == 0)
        conditions.insert("weekdays", QJsonArray{1, 5, 7});
    if (i % 4 == 0)
        conditions.insert("channels", QJsonArray{"WEB", "APP"});
    if (i % 6 == 0)
        conditions.insert("minCheck", "5000");
    // Running, planned and finished ones, spread over the list.
    const QDate from = QDate(2026, 1, 1).addDays((i * 37) % 300);
    // Since 37 and 300 share no factor, the start dates pass through all 300 offsets before one
    // repeats. kNow is day 165, so a window holds it when it starts on days 105 to 165: 61 offsets
    // of 300, about a fifth of the list.
    QJsonObject current{{"name", QStringLiteral("Акция %1 на пиццу и роллы").arg(i)},
                        {"mechanic", kMechanics[i % 5]},
                        {"params", params},
                        {"conditions", conditions},
                        {"priority", i % 4},
                        {"versionNo", 1 + i % 3},
                        {"validFrom", QDateTime(from, QTime(0, 0), Qt::UTC).toString(Qt::ISODate)},
                        {"validTo", QDateTime(from.addDays(60), QTime(18, 59, 59), Qt::UTC).toString(Qt::ISODate)}};
    // The id has to match the path signedIn registers for the economics, /promotions/p12/economics
    // for i = 12. The archived ones are 0, 29, 58 and so on, 35 in all.
    return QJsonObject{{"id", QStringLiteral("p%1").arg(i)},
                       {"code", QStringLiteral("PROMO_%1").arg(i)},
                       {"status", i % 29 == 0 ? "ARCHIVED" : "ACTIVE"},
                       {"current", current}};
}

// Plain calls this directly where the tab asks the server, which answers with the same object, so
// both show the same figures. The remainder is taken before the 10 is added: i = 200 gives 10 +
// 1400 % 900 = 510 orders, with a discount cost of 3600.50.
QJsonObject economicsAt(int i) {
    return QJsonObject{{"orders", 10 + i * 7 % 900},
                       {"discountCost", QStringLiteral("%1.50").arg(1000 + i * 13)},
                       {"revenue", QStringLiteral("%1").arg(50000 + i * 101)},
                       {"grossProfit", "20000"},
                       {"avgCheck", "2500"},
                       {"promoCodeUses", i % 9}};
}

// Made on the first call and kept until the process ends, so all tabs and plain views share one
// BenchSignedIn. ShownTab calls it before starting its clock, which keeps the building of 1,000
// economics answers out of the measured time.
BenchSignedIn& signedIn() {
    static auto* made = new BenchSignedIn({"loyalty.manage"}, [](FakeServer& server) {
        QJsonArray items;
        for (int i = 0; i < kPromotions; ++i) {
            items.append(promotionAt(i));
            server.on("GET", kBase + QStringLiteral("/promotions/p%1/economics").arg(i),
                      FakeResponse::json(economicsAt(i)));
        }
        server.on("GET", kBase + "/promotions", FakeResponse::json(QJsonObject{{"items", items}}));
        server.on("GET", kBase + "/menu-categories", FakeResponse::json(QJsonObject{{"items", QJsonArray{}}}));
    });
    return *made;
}

// The factor puts gOpen in milliseconds, while BM_Chips hands record the plain result of since().
double msSince(std::chrono::steady_clock::time_point start) {
    return since(start) * 1000;
}

// Filled by BM_Opens and read by the callback in main, so the keys must be spelled alike in both:
// operator[] on a key not set yet adds it with 0.
std::map<std::string, double> gOpen;

// Sleeps until an event comes, handles what is pending and asks again, so the wait does not spin.
// It has no time limit: the condition has to be one that some event, such as a network answer,
// makes true.
void waitFor(const std::function<bool()>& done) {
    while (!done())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

// wide: the table beside the side card (1400 wide); else the cards of a narrow page scope.
struct ShownTab {
    // Owns the tab, and through it the list, so the two raw pointers below are valid just as long
    // as this struct lives.
    QWidget window;
    PromotionsTab* tab;
    QScrollArea* list;
    // The time from making the tab to its first painted frame is added to open, not assigned, so
    // the caller must start it at a known value. The waits for the economics and for a scroll
    // range come after the clock is read and do not count.
    ShownTab(bool wide, double* open = nullptr, bool withEconomics = false) {
        BenchSignedIn& bench = signedIn();
        if (!wide)
            new PageScope(&window, PageScopeData{.wide = false});
        window.resize(wide ? 1400 : 420, 800);
        auto* layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        window.show();
        const auto start = std::chrono::steady_clock::now();
        // The window is the parent, and on a narrow page it already holds its PageScope by now, so
        // the tab is built with the narrow setting in place.
        tab = new PromotionsTab(bench.controller(), &window);
        layout->addWidget(tab);
        tab->show();
        waitFor([this] { return tab->promotions().has_value(); });
        paint();
        if (open)
            *open += msSince(start);
        // The object name must stay the one PromotionsTab gives its scroll area, as the last wait
        // uses the pointer unchecked. That wait ends once the layout has made the content taller
        // than the viewport; before that there is nothing to scroll.
        list = tab->findChild<QScrollArea*>(QStringLiteral("promotionsList"));
        if (withEconomics)
            waitFor([this] { return tab->economicsCache().size() == kPromotions; });
        waitFor([this] { return list->verticalScrollBar()->maximum() > 0; });
    }
    void paint() {
        QCoreApplication::processEvents();
        benchPaintFrame(&window);
    }
};

// Blocks the caller but keeps the event loop turning, which the reply needs to finish. An answer
// that is not a JSON object comes back as an empty one, and Plain would then have no rows.
QJsonObject fetched(QNetworkAccessManager& net, const QString& path) {
    QNetworkReply* reply = net.get(QNetworkRequest(QUrl(signedIn().server.url(kBase + path))));
    while (!reply->isFinished())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    const QJsonObject answer = QJsonDocument::fromJson(reply->readAll()).object();
    reply->deleteLater();
    return answer;
}

// The plain views of the same texts: five columns (the name with its value, the conditions, the
// phase with its period, orders, discounts) beside a card of plain labels for the first promotion
// shown (its name, version, value, conditions, facts and economics), or one item of four lines
// per promotion; the phase column is what the proxy filters on.
struct Plain {
    // Members are destroyed last to first, so the cards and the window with its table go before
    // the proxy and the model they show. Keep the models declared above the views.
    QStandardItemModel model;
    QSortFilterProxyModel proxy;
    QWidget window;
    QTableView* table = nullptr;
    QWidget* card = nullptr;
    QListView cards;
    QAbstractItemView* view;
    // Kept in the order of the answer, so the number stored in a row's first cell finds its
    // promotion whatever the proxy filters out.
    QList<Promotion> promotions;
    bool withEconomics;
    Plain(bool wide, double* open = nullptr, bool economics = false) : withEconomics(economics) {
        QNetworkAccessManager net;
        const auto start = std::chrono::steady_clock::now();
        const QJsonObject answer = fetched(net, QStringLiteral("/promotions"));
        const Strings& s = appStrings();
        const CrmTexts& t = s.crm();
        const BusinessController& c = signedIn().controller();
        const QHash<QString, QString> categories;
        int i = 0;
        for (const QJsonValue& v : answer.value(u"items").toArray()) {
            const Promotion p = Promotion::fromJson(v.toObject());
            promotions << p;
            const PromotionVersion& version = p.current;
            const QString phase = t.phase(phaseCode(promotionPhase(p, kNow)));
            const QString conditions = promotionConditions(
                version, categories, s, [&c, &t](const QStringList& ids) { return branchNames(c, ids, t); });
            QString orders;
            QString discounts;
            if (withEconomics) {
                // The server was given its items in the order of promotionAt, so the position in
                // the answer is also the i of this promotion's figures.
                const QJsonObject e = economicsAt(i);
                orders = grouped(e.value(u"orders").toInt());
                discounts = moneyWhole(e.value(u"discountCost").toString());
            }
            const QString name = version.name;
            if (wide) {
                QList<QStandardItem*> row;
                for (const QString& cell : QStringList{QString(name + u'\n' + promotionValue(version, t)), conditions,
                                                       QString(phase + u'\n' + promotionPeriod(version, t)), orders,
                                                       discounts})
                    row << new QStandardItem(cell);
                // Without a role this goes under Qt::UserRole + 1, which fillCard reads back
                // through the proxy. The proxy's own row number would not do, as it shifts with
                // the filter.
                row.first()->setData(i);
                model.appendRow(row);
            } else {
                const QString economicsLine =
                    withEconomics ? QString(t.ordersCount(orders) + u' ' + t.discountsValue(discounts)) : QString();
                model.appendRow(new QStandardItem(phase + u' ' + promotionPeriod(version, t) + u'\n' + name + u'\n' +
                                                  promotionValue(version, t) + u'\n' + conditions + u'\n' +
                                                  economicsLine));
            }
            ++i;
        }
        proxy.setSourceModel(&model);
        // Wide, the third column holds the phase over its period. Narrow, there is one column, so
        // the phase is looked for in the whole text of the item.
        proxy.setFilterKeyColumn(wide ? 2 : 0);
        if (wide) {
            window.resize(1400, 800);
            auto* row = new QHBoxLayout(&window);
            row->setContentsMargins(0, 0, 0, 0);
            table = new QTableView;
            row->addWidget(table, 1);
            card = new QWidget;
            card->setFixedWidth(360);
            new QVBoxLayout(card);
            row->addWidget(card);
            view = table;
        } else {
            view = &cards;
        }
        view->setModel(&proxy);
        // The scroll bar then counts pixels, as the tab's scroll area does; in steps of whole rows
        // BM_Scrolls would compare different distances.
        view->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
        if (wide) {
            fillCard();
            window.show();
        } else {
            view->resize(420, 800);
            view->show();
        }
        QCoreApplication::processEvents();
        benchPaintFrame(shown());
        if (open)
            *open += msSince(start);
    }
    QWidget* shown() { return table ? &window : view; }
    // The card of the first promotion the proxy shows, made anew.
    void fillCard() {
        // There is no card in the narrow form, so BM_Chips can call this for both.
        if (!card)
            return;
        QLayout* column = card->layout();
        // takeAt hands over the layout item but leaves its widget a child of the card, so both are
        // deleted; otherwise the labels of earlier promotions would pile up. The closing stretch
        // has no widget, and deleting null does nothing.
        while (QLayoutItem* item = column->takeAt(0)) {
            delete item->widget();
            delete item;
        }
        if (proxy.rowCount() == 0)
            return;
        const int index = proxy.index(0, 0).data(Qt::UserRole + 1).toInt();
        const PromotionVersion& version = promotions[index].current;
        const Strings& s = appStrings();
        const CrmTexts& t = s.crm();
        QStringList lines{t.phase(phaseCode(promotionPhase(promotions[index], kNow))), version.name,
                          promotionPeriod(version, t), promotionValue(version, t),
                          promotionConditions(version, {}, s, [](const QStringList&) { return QString(); })};
        for (const auto& [label, value] : promotionFacts(signedIn().controller(), version, {}, s))
            lines << label + u": " + value;
        if (withEconomics) {
            const QJsonObject e = economicsAt(index);
            // Two of these values are numbers, for which QJsonValue::toString gives an empty
            // string; going through toVariant turns numbers and strings alike into text.
            for (const QString& key : {u"orders"_qs, u"discountCost"_qs, u"revenue"_qs, u"grossProfit"_qs,
                                       u"avgCheck"_qs, u"promoCodeUses"_qs})
                lines << key + u": " + e.value(key).toVariant().toString();
        }
        for (const QString& line : lines) {
            auto* label = new QLabel(line);
            label->setWordWrap(true);
            column->addWidget(label);
        }
        static_cast<QVBoxLayout*>(column)->addStretch(1);
    }
};

// One tab and one plain view are built and dropped untimed first, so that costs paid once per
// process fall on neither side's samples.
template <bool wide> void BM_Opens(benchmark::State& state) {
    { ShownTab warm(wide); }
    { Plain warm(wide); }
    const BenchMedians open = benchTimedInTurn(
        state, [] { return benchOpenMs<ShownTab>(wide); }, [] { return benchOpenMs<Plain>(wide); });
    keepLeast(gOpen, wide ? "table" : "cards", open.ours);
    keepLeast(gOpen, wide ? "plain table" : "plain cards", open.plain);
}

// Running only, then all again: two presses, the time of one.
template <bool wide> void BM_Chips(benchmark::State& state) {
    // The economics are all loaded beforehand, so no late answer can repaint the tab during a
    // timed press.
    ShownTab shown(wide, nullptr, true);
    QWidget* running = benchControl(shown.tab, QStringLiteral("phase-") + phaseCode(PromotionPhase::running));
    QWidget* all = benchControl(shown.tab, QStringLiteral("phase-ALL"));
    Plain plain(wide, nullptr, true);
    const QString plainRunning = appStrings().crm().phase(phaseCode(PromotionPhase::running));
    benchSettle();
    std::vector<double> ours, plains;
    benchInTurn(
        state,
        [&] {
            for (QWidget* chip : {running, all}) {
                const auto start = std::chrono::steady_clock::now();
                benchPress(chip);
                shown.paint();
                ours.push_back(since(start));
            }
        },
        [&] {
            // The empty string lifts the filter. fillCard has to follow the filter, since it shows
            // whichever promotion is now the proxy's first row.
            for (const QString& filter : {plainRunning, QString()}) {
                const auto start = std::chrono::steady_clock::now();
                plain.proxy.setFilterFixedString(filter);
                plain.fillCard();
                QCoreApplication::processEvents();
                benchPaintFrame(plain.shown());
                plains.push_back(since(start));
            }
        });
    record(state, wide ? "table chip" : "cards chip", median(ours), 1);
    record(state, wide ? "plain table chip" : "plain cards chip", median(plains), 1);
}

// The height of the page's scrolled content, for the plain rows' pitch, and of the part in view:
// both scroll as far, a page at a time of the same height.
std::map<bool, int> gHeight;
std::map<bool, int> gSeen;

// The tab is measured before Plain is made, because the plain rows take their pitch from its
// content height: 80,640 pixels over 1,000 promotions give 80 each, the remainder dropped.
template <bool wide> void BM_Scrolls(benchmark::State& state) {
    ShownTab shown(wide, nullptr, true);
    benchSettle();
    gHeight[wide] = shown.list->widget()->height();
    gSeen[wide] = shown.list->viewport()->height();
    Plain plain(wide, nullptr, true);
    if (gHeight[wide] > 0) {
        if (wide) {
            // The default section size is held within the header's minimum, so the minimum is
            // lowered first; a pitch below the style's own would otherwise be raised.
            plain.table->verticalHeader()->setMinimumSectionSize(1);
            plain.table->verticalHeader()->setDefaultSectionSize(gHeight[wide] / kPromotions);
        } else {
            plain.cards.setUniformItemSizes(true);
            plain.cards.setGridSize(QSize(420 - 20, gHeight[wide] / kPromotions));
        }
        QWidget* outer = plain.shown();
        // Keeps what surrounds the viewport and changes the viewport alone. With an outer height
        // of 800, a viewport of 770 and 700 to match, the new height is 700 + 800 - 770 = 730,
        // which leaves a viewport of 700.
        outer->resize(outer->width(), gSeen[wide] + outer->height() - plain.view->viewport()->height());
        QCoreApplication::processEvents();
    }
    benchScrollsInTurn(
        state,
        {wide ? "table scroll" : "cards scroll", shown.list->verticalScrollBar(), shown.list->viewport()},
        {wide ? "plain table scroll" : "plain cards scroll", plain.view->verticalScrollBar(),
         plain.view->viewport()});
}
} // namespace

BENCHMARK(BM_Opens<true>)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_Opens<false>)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_Chips<true>)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_Chips<false>)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_Scrolls<true>)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_Scrolls<false>)->Unit(benchmark::kMillisecond)->Iterations(5);

int main(int argc, char** argv) {
    // Set before benchMain, so that the first tab already reckons its phases from kNow.
    promotionsNow = [] { return kNow; };
    return benchMain(argc, argv, [] {
        // The opening verdicts take numbers from gOpen; the chip and scroll ones take the names
        // under which BM_Chips and BM_Scrolls recorded their times, so a name changed there must
        // change here too.
        benchVerdict("1,000 promotions as a table, the answer to the first painted frame", gOpen["table"],
                     gOpen["plain table"], kBenchLimit);
        benchVerdict("1,000 promotions as cards, the answer to the first painted frame", gOpen["cards"],
                     gOpen["plain cards"], kBenchLimit);
        benchVerdict("1,000 promotions as a table, a phase chip to its painted frame", "table chip",
                     "plain table chip", kBenchLimit);
        benchVerdict("1,000 promotions as cards, a phase chip to its painted frame", "cards chip",
                     "plain cards chip", kBenchLimit);
        benchVerdict("1,000 promotions as a table, scrolling end to end", "table scroll", "plain table scroll",
                     kBenchScrollLimit);
        benchVerdict("1,000 promotions as cards, scrolling end to end", "cards scroll", "plain cards scroll",
                     kBenchScrollLimit);
    });
}
