#pragma once
// The pay rules tab in a shown window of the staff section's page scope, over a signed-in central
// state whose user holds the given rights (module "payroll" on), against the fake server with a
// small network: its positions, rules, zones and settings. "Today" is 15 March 2026.

#include "page_message.h"
#include "screen_harness.h"
#include "staff_fixture.h"
#include "ui/common/page.h"
#include "ui/staff/pay_rules_tab.h"
#include "widgets/controls.h"

#include <QJsonArray>
#include <QPointer>
#include <QVBoxLayout>

#include <memory>

inline QJsonObject itemsOf(const QJsonArray& list) {
    return QJsonObject{{"items", list}};
}

inline const QJsonArray& samplePositions() {
    static const QJsonArray positions{QJsonObject{{"id", "pos-cashier"}, {"name", "Кассир"}},
                                      QJsonObject{{"id", "pos-cook"}, {"name", "Повар"}},
                                      QJsonObject{{"id", "pos-courier"}, {"name", "Курьер"}}};
    return positions;
}

inline const QJsonArray& sampleZones() {
    static const QJsonArray zones{
        QJsonObject{{"restaurantName", "Абая 52"},
                    {"zones", QJsonArray{QJsonObject{{"id", "z-center"}, {"name", "Центр"}},
                                         QJsonObject{{"id", "z-far"}, {"name", "Дальняя"}}}}},
        QJsonObject{{"restaurantName", "Достык 91"},
                    {"zones", QJsonArray{QJsonObject{{"id", "z-center"}, {"name", "Центр"}}}}}};
    return zones;
}

// The answers of a whole load; rules and zones as given.
inline void payRoutes(FakeServer& s, const QJsonArray& rules, const QJsonArray& zones = sampleZones()) {
    const QString b = kStaffBase;
    s.on("GET", b + "/positions", FakeResponse::json(itemsOf(samplePositions())));
    s.on("GET", b + "/compensation-rules", FakeResponse::json(itemsOf(rules)));
    s.on("GET", b + "/payroll/adjustment-types", FakeResponse::json(itemsOf({})));
    s.on("GET", b + "/payroll/day-types", FakeResponse::json(itemsOf({})));
    s.on("GET", b + "/shift-plans", FakeResponse::json(itemsOf({})));
    s.on("GET", b + "/bonus-rules", FakeResponse::json(itemsOf({})));
    s.on("GET", b + "/payroll/settings", FakeResponse::json(QJsonObject{{"payNotDelivered", false}}));
    s.on("GET", b + "/compensation-rules/zones", FakeResponse::json(itemsOf(zones)));
    s.on("GET", b + "/payroll/time-overrides", FakeResponse::json(itemsOf({})));
}

inline void fixTodayAt(const QDate& day) {
    payRulesNow() = [day] { return QDateTime(day, QTime(12, 0)); };
}

struct PayTab : ScreenHarness {
    std::unique_ptr<ControllerFixture> f;
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    QPointer<PayRulesTab> tab;

    explicit PayTab(const QStringList& rights = {QStringLiteral("payroll.manage")})
        : f(staffFixture(rights, {}, QJsonObject{{"payroll", true}})) {
        setRoot(window.get());
        auto* layout = new QVBoxLayout(window.get());
        layout->setContentsMargins(0, 0, 0, 0);
    }
    ~PayTab() {
        window.reset();
        payRulesNow() = [] { return QDateTime::currentDateTime(); };
    }
    FakeServer& server() { return f->server; }
    BusinessController& c() { return *f->controller; }

    // Opens the tab in a page scope of the width and waits for its first data unless told not to.
    PayRulesTab* open(int width = 1280, bool wait = true) {
        window->resize(width, 900);
        new PageScope(window.get(), PageScopeData{.title = QStringLiteral("Сотрудники"), .wide = width >= 900});
        tab = new PayRulesTab(c(), window.get());
        window->layout()->addWidget(tab);
        window->show();
        if (wait)
            [&] { QTRY_VERIFY(tab->loaded()); }();
        return tab;
    }
    QString message() const { return messageText(window.get()); }
    // The paths read or written under the base since the log was cleared.
    QStringList calls() const { return requestlog::paths(f->server, kStaffBase); }
};
