/*
 * Builds the JSON that the fake server answers with and puts the page under test into a window
 * over it. The JSON helpers give small valid records that a test bends through their extra
 * argument; the route methods put them on the server, and an open method then makes the widget,
 * which starts reading at once, so routes go first. The window owns the page, the fixture owns the
 * server and controller that the page works on, and teardown follows that order.
 */
#pragma once
// The couriers page and a courier's reconciliation over the fake server: a signed-in user
// viewing branch r2 with the rights the test gives, sample couriers, settlements and door
// payments, the page in a window of its own.

#include "../dispatch/painted_cards.h"
#include "../reports/reports_fixture.h"
#include "page_message.h"
#include "state/delivery/couriers_api.h"
#include "state/orders/orders_api.h"
#include "ui/common/page.h"
#include "ui/common/page_loading.h"
#include "ui/delivery/courier_reconciliation.h"
#include "ui/delivery/couriers_screen.h"

#include <QBuffer>
#include <QImage>
#include <QJsonArray>
#include <QVBoxLayout>

#include <chrono>
#include <memory>

inline const QString kCouriersPath = QStringLiteral("/api/v1/couriers");
inline const QString kSettlementsPath = QStringLiteral("/api/v1/courier-cash-settlements");
// The first right brings the action buttons, the second the history of a settlement.
inline const QStringList kAssignRights{u"delivery.assign"_s, u"journal.finance.view"_s};

// On a key both have, extra wins: {"status", "BUSY"} over {"status", "PENDING"} gives BUSY. The
// base comes by value, so the caller's object stays as it was.
inline QJsonObject merged(QJsonObject base, const QJsonObject& extra) {
    for (auto it = extra.begin(); it != extra.end(); ++it)
        base.insert(it.key(), it.value());
    return base;
}

inline QJsonObject courierJson(const QString& id, const QString& name, const QString& status,
                               const QJsonObject& extra = {}) {
    return merged(QJsonObject{{"userId", id}, {"name", name}, {"status", status}, {"activeDeliveries", 0}}, extra);
}

// 05:30 UTC reads as 10:30 on the card, since the page shows the branch's time, five hours ahead.
inline QJsonObject settlementJson(const QString& id, const QString& name, const QString& method,
                                  const QString& amount, const QJsonObject& extra = {}) {
    return merged(QJsonObject{{"id", id},
                              {"courierName", name},
                              {"method", method},
                              {"amount", amount},
                              {"createdAt", "2025-03-05T05:30:00Z"},
                              {"status", "PENDING"}},
                  extra);
}

inline QJsonObject itemsOf(const QJsonArray& items) {
    return QJsonObject{{"items", items}};
}

// The order's id follows from its number: 7 gives "ord-7".
inline QJsonObject paymentJson(const QString& id, int number, const QString& method, const QString& amount,
                               const QJsonObject& extra = {}) {
    return merged(QJsonObject{{"paymentId", id},
                              {"orderId", QString(u"ord-"_s + QString::number(number))},
                              {"orderNumber", number},
                              {"method", method},
                              {"amount", amount},
                              {"at", "2025-03-05T06:05:00Z"}},
                  extra);
}

inline QJsonObject totalJson(const QString& method, const QString& amount, int count, const QJsonObject& extra = {}) {
    return merged(QJsonObject{{"method", method}, {"amount", amount}, {"count", count}}, extra);
}

inline QJsonObject doorJson(const QJsonArray& items, const QJsonArray& totals = {}) {
    return QJsonObject{{"items", items}, {"totals", totals}};
}

// A JPEG of the size, as a slip photo comes.
inline QByteArray jpegBytes(int width = 30, int height = 40) {
    // Equal sizes must give equal bytes, since tests compare a fetched photo with a second call.
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor("#F14635"));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG");
    return bytes;
}

inline QCoro::Task<void> doneTask() {
    co_return;
}

// A page of ours in a window of its own.
struct CouriersPage : CardsHarness {
    // Declared before the window, so it is destroyed after it: the page refers to the controller
    // until its end.
    std::unique_ptr<ControllerFixture> f;
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    // The window owns both pages as child widgets; these pointers turn null when a page is
    // deleted.
    QPointer<CouriersScreen> screen;
    QPointer<CourierReconciliation> reconciliation;

    explicit CouriersPage(const QStringList& rights = kAssignRights) : f(reportsFixture(rights)) {
        setRoot(window.get());
    }
    explicit CouriersPage(std::unique_ptr<ControllerFixture> given) : f(std::move(given)) { setRoot(window.get()); }
    ~CouriersPage() {
        // Requests still out are waited for while the page lives. A test that closed the window
        // itself has a null one here, and the wait is skipped.
        if (window)
            (void)allAnswered(*f->controller->api().client());
        window.reset();
    }

    // The answer stands until routed anew, so a second call changes what the next load brings. An
    // answer put in the server's queue goes before it.
    void routeCouriers(const QJsonArray& couriers) { f->server.on("GET", kCouriersPath, FakeResponse::json(itemsOf(couriers))); }
    void routeSettlements(const QJsonArray& settlements) {
        f->server.on("GET", kSettlementsPath, FakeResponse::json(itemsOf(settlements)));
    }
    void routeDoor(const QString& userId, const QJsonObject& answer) {
        f->server.on("GET", kCouriersPath + u'/' + userId + u"/door-payments"_s, FakeResponse::json(answer));
    }
    QVBoxLayout* frame(int width, int height) {
        window->resize(width, height);
        // From 1000 up the page counts as wide: 1280 is, 560 is not. The scope belongs to the
        // window.
        new PageScope(window.get(), PageScopeData{.title = u"Курьеры"_s, .wide = width >= 1000});
        auto* layout = new QVBoxLayout(window.get());
        layout->setContentsMargins(0, 0, 0, 0);
        return layout;
    }
    void open(int width = 1280, int height = 800) {
        QVBoxLayout* layout = frame(width, height);
        screen = new CouriersScreen(*f->controller, std::chrono::seconds(15), window.get());
        layout->addWidget(screen);
        window->show();
    }
    // navigation: the room the program's navigation takes beside the page.
    void openReconciliation(const QString& userId, int width = 1280, int height = 800, int navigation = 0) {
        QVBoxLayout* layout = frame(width, height);
        // Replaces the zero margin of frame(): 1280 with a navigation of 80 leaves 1200 for the
        // page, while wide is still judged by 1280.
        layout->setContentsMargins(navigation, 0, 0, 0);
        reconciliation = new CourierReconciliation(*f->controller, userId, window.get());
        layout->addWidget(reconciliation);
        window->show();
    }
    bool settled() const { return allAnswered(*f->controller->api().client()); }
    // An empty list counts as loaded; before the first good load there is no list at all.
    bool loaded() const { return screen && screen->couriers().has_value(); }
    std::optional<PageMessage> message() { return messageOn(window.get()); }
    QString shownError() {
        const std::optional<PageMessage> shown = message();
        // A message of another tone, such as «Готово», reads as no error.
        return shown && shown->tone == PageMessage::Tone::error ? shown->text : QString();
    }
    // The texts of the labels inside a control, or of a painted card's lines, in order.
    QStringList labels(const QString& name) const {
        // Painted cards hold no labels to find, so their lines are asked for first. An unknown
        // name gives an empty list.
        if (painted(name))
            return cardTexts(name);
        QStringList out;
        if (QWidget* w = find(name))
            for (const QLabel* label : w->findChildren<QLabel*>())
                if (!label->text().isEmpty())
                    out << label->text();
        return out;
    }
};
