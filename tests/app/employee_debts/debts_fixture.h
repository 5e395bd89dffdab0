#pragma once
// The employee debts page and its dialogs over the fake server: a signed-in user with the
// rights a test gives, the branch Достык (r2) chosen, debts, surpluses, staff, accounts and
// categories answered as a test sets them, the page in a shown window of the width given.

#include "../finance/accounts_fixture.h"
#include "async/shared_task.h"
#include "ui/common/form_dialog.h"
#include "ui/finance/payroll/employee_debts_screen.h"

#include <QLineEdit>

namespace debts {
using namespace acc;
using Obj = QJsonObject;
inline const QString kManage = QStringLiteral("employee.debt.manage");
inline const QString kView = QStringLiteral("employee.debt.view");
inline const QString kDebts = b + "/employee-debts";
inline const QString kSurpluses = b + "/till-surpluses";

inline Obj debtRow(const char* id, const char* name, const char* debt, const char* open, Obj more = {}) {
    Obj row{{"employeeId", id}, {"name", name}, {"debt", debt}, {"toWithhold", "0.00"}, {"open", open}};
    for (auto it = more.begin(); it != more.end(); ++it)
        row.insert(it.key(), it.value());
    return row;
}

inline Obj surplus(const char* id, Obj more = {}) {
    Obj s{{"tillSessionId", id},      {"number", 117},       {"businessDate", "2026-05-30"},
          {"restaurantName", "Абая"}, {"surplus", "500.00"}, {"left", "400.00"}};
    for (auto it = more.begin(); it != more.end(); ++it)
        s.insert(it.key(), it.value());
    return s;
}

// Two debtors (e1 old, e2 young without surpluses) and a surplus of e1 with a debt.
inline QJsonArray standardDebts() {
    return {debtRow("e1", "Даулет", "1500.00", "1234.50",
                    {{"ageDays", 74}, {"old", true}, {"toWithhold", "200.00"}}),
            debtRow("e2", "Мадина", "300.00", "0.00", {{"ageDays", 5}, {"old", false}})};
}
inline QJsonArray standardSurpluses() {
    return {surplus("s1", {{"employeeId", "e1"}, {"cashierName", "Даулет"}, {"cashierDebt", "1500.00"}})};
}

inline void debtRoutes(FakeServer& server, const QJsonArray& rows = standardDebts(),
                       const QJsonArray& surpluses = standardSurpluses()) {
    server.on("GET", kDebts,
              FakeResponse::json(
                  Obj{{"items", rows},
                      {"totals", Obj{{"debt", "1800.00"}, {"toWithhold", "200.00"}, {"open", "1234.50"}}}}));
    server.on("GET", kSurpluses, items(surpluses));
    server.on(
        "GET", b + "/employees",
        items({Obj{{"id", "e1"}, {"fullName", "Даулет Смагулов"}}, Obj{{"id", "e2"}, {"name", "Мадина"}},
               Obj{{"id", "e3"}, {"fullName", "Тимур Оспанов"}}}));
    server.on("GET", b + "/financial-accounts",
              items({account("a1", "SAFE", "10.00", {{"displayName", "Сейф Достык"}}),
                     account("bank", "BANK", "0.00"), account("rec", "EMPLOYEE_RECEIVABLE", "0.00"),
                     account("till", "CASH_REGISTER", "0.00"),
                     account("old", "BANK", "0.00", {{"status", "CLOSED"}})}));
    server.on("POST", kDebts, FakeResponse::json(Obj{{"transactionId", "t77"}}));
    server.on("POST", kDebts + "/*/resolve", FakeResponse::json(Obj{{"status", "POSTED"}}));
    server.on("POST", kSurpluses + "/*/keep", FakeResponse::json(Obj{{"status", "POSTED"}}));
}

// The page in a window; routes given after the standard ones replace them.
struct DebtsPage : Hosted {
    QPointer<EmployeeDebtsScreen> screen;
    DebtsPage(const QStringList& rights, int width, const std::function<void(FakeServer&)>& routes = {})
        : Hosted(accountsFixture(rights)) {
        debtRoutes(f->server);
        if (routes)
            routes(f->server);
        screen = new EmployeeDebtsScreen(*f->controller, window.get());
        layout->addWidget(screen);
        showAt(width);
    }
    bool loaded() {
        return tabroWaitFor(
            [this] { return screen && !screen->loading() && (screen->debts() || screen->failed()); }, 30000);
    }
    int reads(const QString& path) const { return int(f->server.requests("GET", path).size()); }
    // Starts an action of the page and waits for its dialog's save button.
    std::unique_ptr<TabroSharedTask<void>> opened;
    bool open(QCoro::Task<void> action, const QString& save) {
        opened = std::make_unique<TabroSharedTask<void>>(std::move(action));
        return tabroWaitFor([&save] { return visibleNamed(save) != nullptr; }, 30000);
    }
    bool ended() {
        return tabroWaitFor([this] { return opened->isDone(); }, 30000);
    }
    QString keyOf(const QString& name) { return awaitTask(c().api().keys()->open(name)); }
    QByteArray sentKey(const QByteArray& method, const QString& path) {
        return f->server.requests(method, path).last().header("Idempotency-Key");
    }
};

inline void setText(const QString& name, const QString& text) {
    auto* field = qobject_cast<QLineEdit*>(visibleNamed(name));
    QVERIFY2(field, qPrintable(name));
    field->setText(text);
    Q_EMIT field->textEdited(text);
}

} // namespace debts
