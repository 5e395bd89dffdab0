/*
 * Builds sample JSON answers for a fake server and puts a real dispatch screen or delivery card
 * over them in a window. A test makes a page, routes the answers it needs, calls open(), and waits
 * for settled() before it reads widgets. The routes, the widget under test and the request counts
 * share one controller fixture, so a route changed later is what the next reload reads. The window
 * owns the widgets, and the pages' guarded pointers to them turn null when it is destroyed.
 */
#pragma once
// The dispatch board and the delivery card over the fake server: a signed-in user viewing
// branch r2 with the dispatch rights the test gives, sample boards, deliveries and returned
// orders, the board or a card in a window of its own.

#include "../reports/reports_fixture.h"
#include "ui/common/page.h"
#include "ui/delivery/delivery_card.h"
#include "ui/delivery/dispatch_screen.h"
#include "painted_cards.h"

#include <QJsonArray>
#include <QVBoxLayout>

#include <chrono>
#include <memory>

inline const QString kBoardPath = QStringLiteral("/api/v1/dispatch/board");
inline const QString kOrderListPath = QStringLiteral("/api/v1/orders");
inline const QStringList kDispatchRights{u"delivery.assign"_s, u"delivery.reassign"_s};

// A card with plausible defaults; extra is inserted last and replaces any of them. The column does
// not follow the status: cardJson("d1", 101, "PENDING") still says ON_THE_WAY, so a test about
// another column passes "column" in extra.
inline QJsonObject cardJson(const QString& id, int number, const QString& status = u"ON_THE_WAY"_s,
                            const QJsonObject& extra = {}) {
    QJsonObject card{{"deliveryId", id},
                     {"orderId", QString(u"ord-"_s + id)},
                     {"orderNumber", number},
                     {"restaurantName", "Достык"},
                     {"column", "ON_THE_WAY"},
                     {"status", status},
                     {"expectedAt", "2025-03-05T07:30:00Z"},
                     {"expectedLateMinutes", 0},
                     {"address", "ул. Абая, 10"},
                     {"itemCount", 2},
                     {"total", "5400.00"}};
    for (auto it = extra.begin(); it != extra.end(); ++it)
        card.insert(it.key(), it.value());
    return card;
}

inline QJsonObject courierJson(const QString& id, const QString& name, const QString& status,
                               int active = 0) {
    return QJsonObject{{"userId", id}, {"name", name}, {"status", status}, {"activeDeliveries", active}};
}

inline QJsonObject boardJson(const QJsonArray& cards = {}, const QJsonArray& couriers = {},
                             const QJsonArray& batches = {}) {
    return QJsonObject{{"cards", cards}, {"couriers", couriers}, {"batches", batches}};
}

// A null outcome means that nobody has decided about the return yet, and this is the default. A
// code such as WRITE_OFF makes it a decided one, which the board lists but doesn't count as a
// problem.
inline QJsonObject returnedJson(const QString& id, int number, const QJsonValue& outcome = QJsonValue::Null) {
    return QJsonObject{{"id", id},
                       {"number", number},
                       {"total", "4500.00"},
                       {"status", "RETURNED"},
                       {"items", QJsonArray{QJsonObject{{"name", "Плов"}}}},
                       {"deliveryAddress", QJsonObject{{"text", "ул. Абая, 10"}}},
                       {"returnedAt", "2025-03-05T06:00:00Z"},
                       {"returnOutcome", outcome}};
}

// The list carries nothing but ids; the full order has to be routed at its own path, as
// routeReturned does.
inline QJsonObject listOf(const QStringList& ids) {
    QJsonArray items;
    for (const QString& id : ids)
        items.append(QJsonObject{{"id", id}});
    return QJsonObject{{"items", items}};
}

inline QJsonObject deliveryJson(const QString& id, int number, const QString& status,
                                const QJsonObject& extra = {}) {
    QJsonObject delivery{
        {"id", id}, {"orderNumber", number}, {"status", status}, {"restaurantName", "Достык"}};
    for (auto it = extra.begin(); it != extra.end(); ++it)
        delivery.insert(it.key(), it.value());
    return delivery;
}

// A coroutine that ends at once, for callbacks that must return a task but have nothing to wait
// for.
inline QCoro::Task<void> doneTask() {
    co_return;
}

// Requests of a method whose path starts so, as "GET /orders/o1" without the base.
inline QStringList sent(const FakeServer& server, const QByteArray& method, const QString& start) {
    // start is compared while the base is still on the path, so it must include it. The result is
    // the path alone: "/api/v1/orders/o1" gives "/orders/o1".
    QStringList out;
    for (const FakeRequest& request : server.requests())
        if (request.method == method && request.path.startsWith(start))
            out << request.path.mid(QStringLiteral("/api/v1").size());
    return out;
}

// The board in a window of its own, with the board and returned orders the test routes.
struct BoardPage : CardsHarness {
    // The order of these members matters. They are destroyed from last to first, so the window and
    // the screen in it go before the fixture, whose controller the screen holds on to.
    std::unique_ptr<ControllerFixture> f;
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    QPointer<DispatchScreen> screen;

    explicit BoardPage(const QStringList& rights = kDispatchRights) : f(reportsFixture(rights)) {
        setRoot(window.get());
    }
    // Takes a fixture the test has prepared itself, where a list of rights is not enough.
    explicit BoardPage(std::unique_ptr<ControllerFixture> given) : f(std::move(given)) {
        setRoot(window.get());
    }

    // May be called again after open(): the new answer replaces the old one and is seen at the
    // next reload.
    void routeBoard(const QJsonObject& board) { f->server.on("GET", kBoardPath, FakeResponse::json(board)); }
    // The returned orders, each read whole at its own path.
    void routeReturned(const QList<QJsonObject>& orders) {
        QStringList ids;
        for (const QJsonObject& order : orders) {
            ids << order.value("id").toString();
            f->server.on("GET", kOrderListPath + u'/' + order.value("id").toString(),
                         FakeResponse::json(order));
        }
        f->server.on("GET", kOrderListPath, FakeResponse::json(listOf(ids)));
    }
    // The page scope allows the wide layout from the wide breakpoint unless told otherwise.
    void open(int width = 1280, int height = 800, std::optional<bool> wideScope = std::nullopt) {
        // Meant for one call on each page, since another would add a second scope, layout and
        // screen to the same window.
        window->resize(width, height);
        // The scope is made before the screen, so it is already in the window when the screen is
        // built and looks for it.
        new PageScope(window.get(),
                      PageScopeData{.title = u"Диспетчерская"_s, .wide = wideScope.value_or(width >= kWideWidthFrom)});
        auto* layout = new QVBoxLayout(window.get());
        layout->setContentsMargins(0, 0, 0, 0);
        screen = new DispatchScreen(*f->controller, std::chrono::seconds(15), window.get());
        // The clock stands still at 12:00 in the computer's own zone, which keeps times on the
        // board the same from run to run. A test that needs another moment replaces it after
        // open().
        screen->dispatchNow = [] { return QDateTime(QDate(2025, 3, 5), QTime(12, 0)); };
        layout->addWidget(screen);
        window->show();
    }
    bool settled() const { return allAnswered(*f->controller->api().client()); }
    int boardReads() const { return f->server.count("GET", kBoardPath); }
    QStringList returnedIds() const {
        QStringList ids;
        // The ids keep the order in which the screen holds them; they are not sorted.
        for (const ReturnedOrder& order : screen->returned())
            ids << order.id;
        return ids;
    }
};

// A delivery card in a window of its own, with callbacks that count.
struct CardPage : ScreenHarness {
    std::unique_ptr<ControllerFixture> f;
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    QPointer<DeliveryCard> card;
    int reloads = 0;
    int backs = 0;
    QStringList actions;

    explicit CardPage(const QStringList& rights = kDispatchRights) : f(reportsFixture(rights)) {
        setRoot(window.get());
    }
    // The card's callbacks count what they are asked; the test gives the rest.
    DeliveryCardParams counted(DeliveryCardParams params) {
        // These assignments replace any onAction, onReload or onBack the test put in params. The
        // lambdas keep a pointer to this page, so it must stay where it is while the card lives.
        params.onAction = [this](QString code) {
            actions << code;
            return doneTask();
        };
        params.onReload = [this] {
            ++reloads;
            return doneTask();
        };
        params.onBack = [this] { ++backs; };
        return params;
    }
    // Unlike BoardPage::open, the scope is wide by default whatever the width, and the height
    // comes last. A narrow card needs false passed along with a small width.
    void open(DeliveryCardParams params, int width = 1280, bool wideScope = true, int height = 800) {
        window->resize(width, height);
        new PageScope(window.get(), PageScopeData{.title = u"Диспетчерская"_s, .wide = wideScope});
        auto* layout = new QVBoxLayout(window.get());
        layout->setContentsMargins(0, 0, 0, 0);
        card = new DeliveryCard(*f->controller, counted(std::move(params)), window.get());
        layout->addWidget(card);
        window->show();
    }
    void routeDelivery(const QJsonObject& delivery) {
        f->server.on("GET", u"/api/v1/deliveries/"_s + delivery.value("id").toString(),
                     FakeResponse::json(delivery));
    }
    bool settled() const { return allAnswered(*f->controller->api().client()); }
    // False before open() and after the card is destroyed, as the pointer is null then.
    bool loaded() const { return card && !card->isLoading(); }
};
