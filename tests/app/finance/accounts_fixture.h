#pragma once
// The money accounts page, an account card or an arrivals panel in a window over the fake
// server: a signed-in user with the given rights, the branch "Достык" (r2) chosen unless the
// network has no branches, and answers for every read the three make.

#include "finance_fixture.h"
#include "beside_navigation.h"
#include "screen_harness.h"
#include "ui/common/chosen_branch_zone.h"
#include "ui/common/message_area.h"
#include "ui/finance/accounts/account_card.h"
#include "ui/finance/accounts/accounts_screen.h"
#include "ui/finance/accounts/arrivals_panel.h"
#include "ui/finance/finance_common.h"
#include "ui/common/pick_field.h"
#include "widgets/controls.h"
#include "widgets/kit_widget.h"
#include "async/awaiters.h"
#include "state/finance/finance_api.h"

#include <QJsonArray>
#include <QTest>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace acc {
inline const QString b = QStringLiteral("/api/v1");
inline const QString kCreate = QStringLiteral("finance.transaction.create");
inline const QString kAdjust = QStringLiteral("finance.adjust");
inline const QStringList kBoth{kCreate, kAdjust};

inline QJsonObject account(const char* id, const char* type, std::optional<const char*> balance,
                           QJsonObject more = {}) {
    QJsonObject a{{"id", id}, {"name", QString::fromUtf8(id).toUpper()}, {"type", type}, {"status", "ACTIVE"}};
    if (balance)
        a.insert("balance", *balance);
    for (auto it = more.begin(); it != more.end(); ++it)
        a.insert(it.key(), it.value());
    return a;
}

inline FakeResponse items(const QJsonArray& list) {
    return FakeResponse::json(QJsonObject{{"items", list}});
}

inline QJsonObject dashboard(const QJsonArray& accounts, const char* total = "0.00") {
    return {{"accounts", accounts}, {"totalSystem", total}};
}

inline QJsonArray categories() {
    return {QJsonObject{{"id", "c1"}, {"name", "Комиссии банка"}, {"kind", "OPEX"}, {"active", true}},
            QJsonObject{{"id", "c2"}, {"name", "Выручка зала"}, {"kind", "REVENUE"}, {"active", true}},
            QJsonObject{{"id", "c3"}, {"name", "Продукты"}, {"kind", "COGS"}},
            QJsonObject{{"id", "c4"}, {"name", "Старая статья"}, {"kind", "OPEX"}, {"active", false}},
            QJsonObject{{"id", "c5"}, {"name", "Возвраты"}, {"kind", "REFUND"}},
            QJsonObject{{"id", "c6"}, {"name", "Скидки"}, {"kind", "CONTRA_REVENUE"}},
            QJsonObject{{"id", "c7"}, {"name", "Эквайринг"}, {"kind", "OPEX"}}};
}

// Every read answered: the dashboard by scope, the network's accounts, empty operations, counts
// and checks, the categories, no default commission category and a week of arrivals.
inline void standardRoutes(FakeServer& server) {
    server.on("GET", b + "/money-dashboard",
              FakeResponse::json(dashboard({account("b1", "BANK", "1000.00"), account("s1", "SAFE", "500.00")},
                                           "1500.00")));
    server.on("GET", b + "/financial-accounts", items({account("b1", "BANK", "1000.00")}));
    server.on("GET", b + "/financial-accounts/*/entries", items({}));
    server.on("GET", b + "/financial-accounts/*/counts", items({}));
    server.on("GET", b + "/till-payment-checks", items({}));
    server.on("GET", b + "/management-categories", items(categories()));
    server.on("GET", b + "/company-settings", FakeResponse::json(QJsonObject{{"settlementCommissionCategoryId", QJsonValue()}}));
    server.on("GET", b + "/financial-accounts/*/arrivals",
              FakeResponse::json(QJsonObject{{"days", QJsonArray{}}, {"suggested", "10000.00"}}));
    server.on("GET", b + "/restaurants/*/till-employees", items({}));
}

// A signed-in state; with noBranches the network has none, so nothing is chosen.
inline std::unique_ptr<ControllerFixture> accountsFixture(const QStringList& rights, const QStringList& networkRights = {},
                                                         bool noBranches = false) {
    auto f = std::make_unique<ControllerFixture>(QStringLiteral("ru"));
    f->server.on("GET", b + "/me",
                 FakeResponse::json(sampleMeWith(
                     rights, {{"networkPermissions", QJsonArray::fromStringList(networkRights)}})));
    if (noBranches)
        f->server.on("GET", b + "/restaurants", items({}));
    standardRoutes(f->server);
    awaitTask(f->signIn());
    return f;
}

// A window around a widget the test makes over the signed-in state.
struct Hosted : ScreenHarness {
    std::unique_ptr<ControllerFixture> f;
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    QVBoxLayout* layout;

    explicit Hosted(std::unique_ptr<ControllerFixture> fixture) : f(std::move(fixture)) {
        layout = new QVBoxLayout(window.get());
        layout->setContentsMargins(0, 0, 0, 0);
        setRoot(window.get());
    }
    ~Hosted() {
        (void)allAnswered(*f->controller->api().client());
        window.reset();
    }
    void showAt(int width, int height = 900) {
        window->resize(width, height);
        window->show();
    }
    // The window as the program's, the page beside the navigation, at the text scale.
    void showBeside(QSize size, double textScale = 1.0) {
        tabroSetTextScale(window.get(), textScale);
        layout->setContentsMargins(kNavigationWidth, 0, 0, 0);
        window->resize(size);
        window->show();
    }
    BusinessController& c() { return *f->controller; }
    FakeServer& server() { return f->server; }
    std::optional<PageMessage> message() const {
        MessageArea* area = MessageArea::of(window.get());
        return area ? area->shown() : std::nullopt;
    }
    QList<QJsonObject> bodiesTo(const QString& pathEnd) const {
        return requestlog::bodies(requestlog::writes(f->server, pathEnd));
    }
    // Picks the entry of that text of a kit drop-down, as the user does.
    static void chooseIn(TabroSelect* select, const QString& text) {
        QVERIFY(select);
        const int index = select->combo()->findText(text);
        QVERIFY2(index >= 0, qPrintable(text));
        select->combo()->setCurrentIndex(index);
        Q_EMIT select->combo()->activated(index);
    }
    void choose(const QString& name, const QString& value) {
        auto* select = qobject_cast<TabroSelect*>(visibleNamed(name));
        if (auto* pick = qobject_cast<PickField*>(visibleNamed(name)))
            select = pick->select();
        QVERIFY2(select, qPrintable(name));
        chooseIn(select, value);
    }
    // Types into a visible field anywhere (dialogs stand over the window).
    static void typeAnywhere(const QString& name, const QString& text) {
        auto* field = qobject_cast<QLineEdit*>(visibleNamed(name));
        QVERIFY2(field, qPrintable(name));
        field->setFocus();
        field->selectAll();
        field->del();
        typeInto(field, text);
    }
    static bool enabledAnywhere(const QString& name) {
        auto* button = qobject_cast<TabroButton*>(visibleNamed(name));
        return button && bool(button->params().action);
    }
    static void pressAnywhere(const QString& name) {
        auto* w = visibleNamed(name);
        QVERIFY2(w, qPrintable(name));
        pressControl(w);
    }
    static QString textAnywhere(const QString& name) {
        auto* label = qobject_cast<QLabel*>(visibleNamed(name));
        return label ? label->text() : QString();
    }
};

// The accounts page in a window.
struct AccountsPage : Hosted {
    QPointer<AccountsScreen> screen;
    AccountsPage(std::unique_ptr<ControllerFixture> fixture, bool petty, int width,
                 const std::function<void(FakeServer&)>& routes = {})
        : Hosted(std::move(fixture)) {
        if (routes)
            routes(f->server);
        screen = new AccountsScreen(*f->controller, petty, window.get());
        layout->addWidget(screen);
        showAt(width);
    }
    bool loaded() {
        return tabroWaitFor([this] { return screen->dashboard().has_value() && !screen->loading(); }, 30000);
    }
};

// The fixed day of the finance pages, and the chosen branch's zone, for as long as it lives.
struct FixedFinanceDay {
    FinanceClock before;
    std::function<std::optional<QString>()> zoneBefore = chosenBranchZone();
    explicit FixedFinanceDay(QDateTime now, std::optional<QString> zone = QStringLiteral("UTC+05:00"))
        : before(setFinanceNow([now] { return now; })) {
        chosenBranchZone() = [zone] { return zone; };
    }
    ~FixedFinanceDay() {
        setFinanceNow(before);
        chosenBranchZone() = zoneBefore;
    }
};
} // namespace acc
