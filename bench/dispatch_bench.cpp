// The dispatch board with 300 deliveries and 40 couriers, loaded from the in-process fake
// server, against a plain QListView of the same card texts, a card's lines one under another:
// from the board asked for to the first painted frame, a poll that changes nothing and one that
// moves ten cards to another column, each applied and painted, and the longest column scrolled
// end to end one page per frame against the plain list of that column's cards, the whole
// scroll timed.
#include "bench_run.h"
#include "fake_server.h"
#include "state/delivery/dispatch_api.h"
#include "ui/common/page.h"
#include "ui/delivery/dispatch_columns.h"
#include "ui/delivery/dispatch_screen.h"

#include <QJsonArray>
#include <QListView>
#include <QLocale>
#include <QTimeZone>
#include <QScrollArea>
#include <QStandardItemModel>
#include <QVBoxLayout>

#include <chrono>

namespace {
constexpr int kCards = 300;
constexpr int kCouriers = 40;
const QString kBase = BenchSignedIn::base;
const QSize kSize(1600, 900);
// One frame at 60 Hz, in milliseconds: a poll that changes nothing must fit in it.
constexpr double kFrameMs = 1000.0 / 60;

const char* columnOf(int i) {
    if (i % 10 < 2)
        return i % 2 ? "IN_PRODUCTION" : "SOON";
    if (i % 10 < 4)
        return "WAITING_COURIER";
    static const char* const route[] = {"ASSIGNED", "READY", "PICKED_UP", "ON_THE_WAY"};
    return route[i % 4];
}

// The board; moved: ten cards waiting for a courier stand assigned instead.
QJsonObject board(bool moved) {
    QJsonArray cards;
    int waiting = 0;
    for (int i = 0; i < kCards; ++i) {
        QString column = QString::fromLatin1(columnOf(i));
        QString status = column == u"WAITING_COURIER" || i % 10 < 2 ? u"PENDING"_qs : u"ASSIGNED"_qs;
        if (moved && column == u"WAITING_COURIER" && waiting++ < 10) {
            column = u"ASSIGNED"_qs;
            status = u"ASSIGNED"_qs;
        }
        QJsonObject card{{"deliveryId", QStringLiteral("d%1").arg(i)},
                         {"orderId", QStringLiteral("o%1").arg(i)},
                         {"orderNumber", 4000 + i},
                         {"restaurantName", "Абая"},
                         {"column", column},
                         {"status", status},
                         {"expectedAt", "2026-12-20T12:30:00Z"},
                         {"expectedLateMinutes", i % 13 == 0 ? 12 : 0},
                         {"zone", QJsonObject{{"name", "Центр"}, {"color", "#2E7D32"}}},
                         {"slaDueAt", "2026-12-20T12:40:00Z"},
                         {"promisedDueAt", "2026-12-20T12:50:00Z"},
                         {"address", QStringLiteral("ул. Абая, %1").arg(i + 1)},
                         {"direction", "СВ"},
                         {"distanceKm", "3.4"},
                         {"itemCount", 1 + i % 5},
                         {"total", QStringLiteral("%1.00").arg(2000 + i * 10)},
                         {"source", "WEB"},
                         {"intendedPaymentMethod", "CASH"}};
        if (status == u"ASSIGNED")
            card.insert("courier", QJsonObject{{"userId", QStringLiteral("u%1").arg(i % kCouriers)},
                                               {"name", QStringLiteral("Курьер %1").arg(i % kCouriers)}});
        if (i % 10 == 9) {
            card.insert("problem", "LATE");
            card.insert("problemText", "Опаздывает");
        }
        cards.append(card);
    }
    static const char* const statuses[] = {"AVAILABLE", "BUSY", "UNAVAILABLE", "OFFLINE"};
    QJsonArray couriers;
    QJsonArray days;
    for (int i = 0; i < kCouriers; ++i) {
        couriers.append(QJsonObject{{"userId", QStringLiteral("u%1").arg(i)},
                                    {"name", QStringLiteral("Курьер %1").arg(i)},
                                    {"status", statuses[i % 4]},
                                    {"activeDeliveries", i % 3},
                                    {"cashOnHand", "4500.00"}});
        days.append(QJsonObject{
            {"userId", QStringLiteral("u%1").arg(i)}, {"deliveredThisShift", i % 7}, {"stopsLeft", 0}});
    }
    return QJsonObject{
        {"cards", cards}, {"couriers", couriers}, {"batches", QJsonArray{}}, {"couriersToday", days}};
}

BenchSignedIn& signedIn() {
    static auto* made = new BenchSignedIn({"delivery.assign"}, [](FakeServer& server) {
        server.on("GET", kBase + "/dispatch/board", FakeResponse::json(board(false)));
        server.on("GET", kBase + "/orders", FakeResponse::json(QJsonObject{{"items", QJsonArray{}}}));
    });
    return *made;
}

void waitFor(const std::function<bool()>& done) {
    while (!done())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

// The board, made, loaded and painted once, wide.
struct ShownBoard {
    QWidget window;
    DispatchScreen* screen;
    bool moved = false;
    int changes = 0;
    explicit ShownBoard() {
        window.resize(kSize);
        new PageScope(&window, PageScopeData{.title = QStringLiteral("Доставка"), .wide = true});
        auto* layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        screen = new DispatchScreen(signedIn().controller(), std::chrono::hours(1), &window);
        // Twice: the board, then the returned orders.
        QObject::connect(screen, &DispatchScreen::boardChanged, [this] { ++changes; });
        layout->addWidget(screen);
        window.show();
        waitFor([this] { return changes >= 2; });
        QCoreApplication::processEvents();
        benchPaintFrame(&window);
    }
    QScrollArea* longest() const {
        return screen->findChild<DispatchColumn*>(QStringLiteral("column-ON_ROUTE"))->scrollArea();
    }
    // A poll's answer applied and what it changed painted; the answer is the same board, or ten cards moved
    // back and forth.
    void poll(bool move) {
        if (move) {
            moved = !moved;
            const FakeResponse next = FakeResponse::json(board(moved));
            signedIn().serve([&next](FakeServer& server) { server.on("GET", kBase + "/dispatch/board", next); });
        }
        run(screen->_load(true));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        benchPaintPending(&window);
    }
};

// The texts of a card, its lines one under another, as a newcomer would write them: number,
// state, times, route and order, address, channel, courier, problem.
QString cardText(const BoardCard& card) {
    const auto hhmm = [](const std::optional<QDateTime>& at) {
        return at ? at->toTimeZone(QTimeZone("Asia/Almaty")).toString(QStringLiteral("HH:mm")) : QString();
    };
    QStringList lines{QStringLiteral("№ ") + QString::number(card.orderNumber), card.status};
    lines << QStringLiteral("доставить до ") + hhmm(card.slaDueAt) + QStringLiteral(" · обещано ") +
                 hhmm(card.promisedDueAt);
    lines << card.direction.value_or(QString()) + u' ' + card.distanceKm.value_or(QString()) +
                 QStringLiteral(" км · ") + QString::number(card.itemCount) + QStringLiteral(" поз. · ") +
                 QLocale(QLocale::Russian).toString(qRound(card.total.toDouble())) + QStringLiteral(" ₸");
    lines << card.address << QStringLiteral("Сайт · Наличные курьеру");
    if (card.courierName)
        lines << *card.courierName;
    if (card.problemText)
        lines << *card.problemText;
    return lines.join(u'\n');
}

// The same texts a card, all of the board or of the longest column.
struct Plain {
    QStandardItemModel model;
    QListView view;
    bool longest = false;
    // longestOnly: the cards of the longest column, in a view of that column's size.
    explicit Plain(bool longestOnly = false, QSize size = kSize) : longest(longestOnly) {
        load();
        view.setModel(&model);
        view.setWordWrap(true);
        view.resize(size);
        view.show();
        QCoreApplication::processEvents();
        benchPaintFrame(&view);
    }
    void load() {
        static const QStringList route{u"ASSIGNED"_qs, u"READY"_qs, u"PICKED_UP"_qs, u"ON_THE_WAY"_qs};
        const Board read = run(DispatchApi(signedIn().controller()).board());
        model.clear();
        for (const BoardCard& card : read.cards)
            if (!longest || (route.contains(card.column) && !card.problem))
                model.appendRow(new QStandardItem(cardText(card)));
    }
    void poll() {
        load();
        benchPaintPending(&view);
    }
};

void BM_BoardFirstFrame(benchmark::State& state) {
    (void)signedIn();
    benchFirstFramesInTurn<ShownBoard, Plain>(state, "board first frame", "plain first frame");
}
// A poll of the board and of the plain view in turn, both shown; the plain one is measured beside
// each kind of the board's.
void polls(benchmark::State& state, const std::string& name, bool moves) {
    ShownBoard shown;
    Plain plain;
    // Each side's clock also takes what its poll left pending (a view's delayed relayout), as when
    // it ran alone, where that landed in its own next poll; in turn it would land in the other's.
    const BenchMedians poll = benchTimedInTurn(
        state,
        [&] {
            return benchSecondsOf([&] {
                shown.poll(moves);
                benchSettle();
            });
        },
        [&] {
            return benchSecondsOf([&] {
                plain.poll();
                benchSettle();
            });
        });
    record(state, name, poll.ours, 1);
    record(state, "plain poll", poll.plain, 1);
}

void BM_BoardPollSame(benchmark::State& state) {
    polls(state, "board poll, nothing changed", false);
}
void BM_BoardPollMoves(benchmark::State& state) {
    polls(state, "board poll, ten cards moved", true);
}
void BM_BoardScroll(benchmark::State& state) {
    ShownBoard shown;
    QScrollArea* scroll = shown.longest();
    QSize column;
    {
        ShownBoard shown;
        column = shown.longest()->viewport()->size();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Plain plain(true, column);
    plain.view.setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    benchScrollsInTurn(state, {"board scroll", scroll->verticalScrollBar(), scroll->viewport()},
                       {"plain scroll", plain.view.verticalScrollBar(), plain.view.viewport()});
}
} // namespace

BENCHMARK(BM_BoardFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_BoardPollSame)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_BoardPollMoves)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_BoardScroll)->Unit(benchmark::kMillisecond)->Iterations(5);

int main(int argc, char** argv) {
    return benchMain(argc, argv, [] {
        benchVerdict("300 deliveries, 40 couriers: the board to the first painted frame", "board first frame",
                     "plain first frame", kBenchLimit);
        benchVerdict("300 deliveries: a poll that changes nothing, applied and painted",
                     "board poll, nothing changed", "plain poll", kBenchLimit);
        benchVerdict("300 deliveries: a poll without changes against one 60 Hz frame",
                     gBenchMs["board poll, nothing changed"], kFrameMs, kBenchBudgetLimit);
        benchVerdict("300 deliveries: a poll that moves ten cards, applied and painted",
                     "board poll, ten cards moved", "plain poll", kBenchLimit);
        benchVerdict("300 deliveries: the longest column scrolled end to end", "board scroll",
                     "plain scroll", kBenchScrollLimit);
    });
}
