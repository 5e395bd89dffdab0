#pragma once
// An order's card over the fake server in a window of its own, for a user with the given
// rights; the card's change callback counts its calls.

#include "../reports/reports_fixture.h"
#include "ui/orders/order_card.h"
#include "widgets/components.h"
#include "widgets/controls.h"

#include <QLabel>
#include <QVBoxLayout>

#include <memory>

inline const QString kOrderPath = QStringLiteral("/api/v1/orders/o1");

// A paid order of branch r2 with one item and one cash payment of 2 500 ₸.
inline QJsonObject paidOrder(const QString& status = QStringLiteral("ACCEPTED")) {
    return QJsonObject{
        {"id", "o1"},
        {"number", 1041},
        {"status", status},
        {"training", false},
        {"source", "POS"},
        {"orderType", "PICKUP"},
        {"restaurantId", "r2"},
        {"createdAt", "2025-03-05T04:15:00Z"},
        {"total", "2500.00"},
        {"items",
         QJsonArray{QJsonObject{{"id", "l1"}, {"quantity", 1}, {"name", "Плов"}, {"lineTotal", "2500.00"}}}},
        {"payments", QJsonArray{QJsonObject{{"id", "p1"},
                                            {"status", "SUCCEEDED"},
                                            {"method", "CASH"},
                                            {"kind", "CASH"},
                                            {"provider", "cash"},
                                            {"amount", "2500.00"},
                                            {"refunded", "0.00"}}}}};
}

// What a control shows: a label's or chip's text, else the texts of the labels inside, joined by "|".
inline QString shownText(const QWidget* widget) {
    if (const auto* label = qobject_cast<const QLabel*>(widget))
        return label->text();
    if (const auto* chip = qobject_cast<const TabroChip*>(widget))
        return chip->text();
    if (const auto* button = qobject_cast<const TabroButton*>(widget))
        return button->params().label;
    QStringList texts;
    for (const QLabel* label : widget->findChildren<QLabel*>())
        if (!label->text().isEmpty())
            texts << label->text();
    return texts.join(u'|');
}

struct CardWindow {
    std::unique_ptr<ControllerFixture> f;
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    OrderCard* card = nullptr;
    int changes = 0;

    explicit CardWindow(const QStringList& rights = {u"refund.create"_s, u"order.history.view"_s,
                                                     u"order.payment.correct"_s, u"crm.view"_s})
        : f(reportsFixture(rights)) {
        window->resize(680, 900);
        new QVBoxLayout(window.get());
        window->show();
    }
    // Opens the card; the routes are the test's to set before.
    OrderCard* open() {
        card = new OrderCard(*f->controller, {.orderId = u"o1"_s, .onChanged = [this] { ++changes; }});
        window->layout()->addWidget(card);
        return card;
    }
    template <typename T = QWidget> T* find(const QString& name = {}) const {
        return window->findChild<T*>(name);
    }
    bool shows(const QString& name) const {
        const QWidget* w = find(name);
        return w && w->isVisibleTo(window.get());
    }
    QString text(const QString& name) const {
        const QWidget* w = find(name);
        return w ? shownText(w) : QStringLiteral("<absent>");
    }
    int reads() const { return f->server.count("GET", kOrderPath); }
};
