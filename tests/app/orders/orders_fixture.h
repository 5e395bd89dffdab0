#pragma once
// The orders screens over the fake server: a signed-in user with the orders rights viewing
// branch r2, the screen in a window of its own, sample orders, and a search wait the test
// fires itself.

#include "../reports/reports_fixture.h"
#include "stand_in_routes.h"
#include "ui/common/page.h"
#include "ui/orders/orders_screen.h"

#include <QJsonArray>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimeZone>
#include <QVBoxLayout>

#include <chrono>
#include <memory>

inline const QString kOrdersPath = QStringLiteral("/api/v1/orders");

inline QJsonObject sampleOrder(int n, const QString& status = QStringLiteral("COMPLETED"),
                               const QString& branch = QStringLiteral("r2")) {
    return QJsonObject{{"id", QStringLiteral("o%1").arg(n)},
                       {"number", 1000 + n},
                       {"createdAt", "2025-03-05T04:15:00Z"},
                       {"restaurantId", branch},
                       {"status", status},
                       {"source", "WEB"},
                       {"orderType", "DELIVERY"},
                       {"customerName", "Айдана"},
                       {"customerPhone", "77011234567"},
                       {"total", "2500.00"},
                       {"training", false}};
}

// Orders o<first> .. o<first + count - 1>, and a cursor to more when given.
inline QJsonObject ordersAnswer(int first, int count, const QString& next = {},
                                const QJsonArray& counts = {}) {
    QJsonArray items;
    for (int i = first; i < first + count; ++i)
        items.append(sampleOrder(i));
    QJsonObject answer{{"items", items}, {"nextCursor", next.isEmpty() ? QJsonValue() : QJsonValue(next)}};
    if (!counts.isEmpty())
        answer.insert("statusCounts", counts);
    return answer;
}

// A user of the sample network viewing the sample branch "Абая 52" today, against the
// stand-in's data; the fake server answers only what the stand-in leaves to it.
inline std::unique_ptr<ControllerFixture>
ordersStandIn(const DevServer& dev,
              QStringList rights = {u"refund.create"_s, u"order.history.view"_s, u"payment.create"_s}) {
    auto f = std::make_unique<ControllerFixture>();
    // The user's clock is the sample branch's: its days are the ones the stand-in reads periods in.
    f->controller->viewClock = [] { return QDateTime::currentDateTime().toTimeZone(QTimeZone("Asia/Almaty")); };
    f->server.on("GET", "/api/v1/me", FakeResponse::json(sampleMeWith(rights)));
    f->server.on("GET", "/api/v1/restaurants", standInAnswers(dev));
    f->server.on("GET", "/api/v1/me/view-settings",
                 FakeResponse::json(
                     QJsonObject{{"place", QJsonObject{{"scope", "RESTAURANT"}, {"restaurantId", "r-abay"}}},
                                 // The sample's orders are of the last hours, which begin on
                                 // the day before at the branch for part of each day.
                                 {"period", QJsonObject{{"preset", "DAYS_7"}}}}));
    routeToStandIn(f->server, {}, standInAnswers(dev));
    awaitTask(f->signIn());
    return f;
}

// Fires only when the test says so.
class HeldSearchWait : public OrdersSearchWait {
public:
    void restart() override {
        _pending = true;
        ++restarts;
    }
    void cancel() override { _pending = false; }
    bool pending() const override { return _pending; }
    void fireNow() {
        _pending = false;
        fire();
    }
    int restarts = 0;

private:
    bool _pending = false;
};

struct OrdersPage {
    std::unique_ptr<ControllerFixture> f;
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    QPointer<OrdersScreen> screen;
    HeldSearchWait* wait = nullptr;

    explicit OrdersPage(std::unique_ptr<ControllerFixture> given = nullptr)
        : f(given ? std::move(given)
                  : reportsFixture({u"refund.create"_s, u"order.history.view"_s, u"payment.create"_s})) {}

    // Opens the screen; the routes are the test's to set before.
    void open(int width = 1000, int height = 900, std::chrono::milliseconds refresh = std::chrono::seconds(20)) {
        window->resize(width, height);
        new PageScope(window.get(), PageScopeData{.title = QStringLiteral("Заказы"), .wide = width >= 1000});
        auto* layout = new QVBoxLayout(window.get());
        layout->setContentsMargins(0, 0, 0, 0);
        screen = new OrdersScreen(*f->controller, refresh, window.get());
        auto held = std::make_unique<HeldSearchWait>();
        wait = held.get();
        screen->setSearchWait(std::move(held));
        layout->addWidget(screen);
        window->show();
    }
    template <typename T = QWidget> T* find(const QString& name = {}) const {
        return window->findChild<T*>(name);
    }
    bool shows(const QString& name) const {
        const QWidget* w = find(name);
        return w && w->isVisibleTo(window.get());
    }
    int reads() const { return f->server.count("GET", kOrdersPath); }
    FakeRequest lastRead() const { return f->server.requests("GET", kOrdersPath).last(); }
    bool settled() const { return allAnswered(*f->controller->api().client()); }
    void scrollToEnd() const {
        QScrollBar* bar = find<QScrollArea>(QStringLiteral("ordersScroll"))->verticalScrollBar();
        bar->setValue(bar->maximum());
    }
};
