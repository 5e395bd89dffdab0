#pragma once
// An account's register in a window over the fake server: a signed-in user with the given
// rights, the finance day fixed at 15 March 2026 (UTC+5), the register's answers scripted per
// test, the accounts, categories and suppliers of its sides answered.

#include "../finance/accounts_fixture.h"
#include "ui/finance/registers/account_register_screen.h"
#include "i18n/common/strings.h"
#include "ui/finance/registers/register_sides.h"

#include <QScrollArea>

#include <QJsonArray>
#include <QTest>

namespace reg {
using namespace acc;

inline QString registerPath(const QString& id = QStringLiteral("b1")) {
    return b + QStringLiteral("/financial-accounts/") + id + QStringLiteral("/register");
}

// An entry of one expense; more replaces or adds members.
inline QJsonObject entry(const QString& id, const QJsonObject& more = {}) {
    QJsonObject e{{"entryId", id},
                  {"transactionId", QString(QStringLiteral("t-") + id)},
                  {"kind", "EXPENSE"},
                  {"status", "POSTED"},
                  {"amount", "-100.00"},
                  {"balanceAfter", "900.00"},
                  {"occurredAt", "2026-03-10"},
                  {"postedAt", "2026-03-10T05:00:00Z"},
                  {"postedByName", "Айгерим"}};
    for (auto it = more.begin(); it != more.end(); ++it)
        e.insert(it.key(), it.value());
    return e;
}

// count < 0: as many as the lines.
inline QJsonObject answer(const QJsonArray& lines, int count = -1) {
    return {{"from", "2026-03-01"},      {"to", "2026-03-15"},        {"opening", "1000.00"},
            {"totalIn", "500.00"},       {"totalOut", "1500.00"},     {"change", "-1000.00"},
            {"closing", "0.00"},         {"count", count < 0 ? int(lines.size()) : count},
            {"lines", lines}};
}

inline QJsonArray sideAccounts() {
    return {account("b1", "BANK", "1000.00", {{"name", "Расчётный счёт"}}),
            account("s1", "SAFE", "500.00", {{"name", "Сейф"}, {"displayName", "Сейф Достык"}}),
            account("p1", "PETTY_CASH", "10.00", {{"name", "Подотчёт 1"}, {"holderName", "Жанар"}}),
            account("p2", "PETTY_CASH", "10.00", {{"name", "Подотчёт 2"}}),
            account("old", "BANK", "0.00", {{"name", "Закрытый"}, {"status", "ARCHIVED"}})};
}

inline QJsonArray suppliers() {
    return {QJsonObject{{"id", "sup1"}, {"name", "Алма Фуд"}},
            QJsonObject{{"id", "sup2"}, {"name", "Арман (старый)"}, {"mergedIntoId", "sup3"}},
            QJsonObject{{"id", "sup3"}, {"name", "Арман"}}};
}

inline void sideRoutes(FakeServer& s) {
    s.on("GET", b + "/financial-accounts", items(sideAccounts()));
    s.on("GET", b + "/management-categories", items(categories()));
    s.on("GET", b + "/suppliers", items(suppliers()));
}

struct RegisterPage : Hosted {
    FixedFinanceDay day{QDateTime(QDate(2026, 3, 15), QTime(10, 0), QTimeZone(5 * 3600))};
    QPointer<AccountRegisterScreen> screen;
    QJsonObject shownAccount;

    // routes: the register's answers (a standing empty one before them).
    RegisterPage(const QStringList& rights, int width, const std::function<void(FakeServer&)>& routes = {},
                 QJsonObject account = acc::account("b1", "BANK", "1000.00", {{"name", "Расчётный счёт"}}),
                 std::optional<QDate> from = std::nullopt, std::optional<QDate> to = std::nullopt)
        : Hosted(accountsFixture(rights)), shownAccount(account) {
        resetRecentRegisterSides();
        sideRoutes(f->server);
        f->server.on("GET", registerPath(account.value("id").toString()), FakeResponse::json(answer({})));
        if (routes)
            routes(f->server);
        screen = new AccountRegisterScreen(*f->controller, MoneyAccount::fromJson(account), from, to,
                                           window.get());
        layout->addWidget(screen);
        showAt(width);
    }
    // The last load ended (an answer or a failure) and no other runs.
    bool loaded() {
        return tabroWaitFor(
            [this] { return screen && !screen->loading() && (screen->answer() || screen->loadError()); }, 30000);
    }
    bool sidesLoaded() {
        return tabroWaitFor([this] { return screen && screen->sides().has_value(); }, 30000);
    }
    QList<FakeRequest> loads() const {
        return f->server.requests("GET", registerPath(shownAccount.value("id").toString()));
    }
    // The label of a kit button by its key.
    QString buttonLabel(const QString& key) const {
        auto* button = find<TabroButton>(key);
        return button ? button->params().label : QString();
    }
};

} // namespace reg
