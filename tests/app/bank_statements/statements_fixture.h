/*
 * Builds the JSON a server would send for statements, their lines, hints and register entries, and
 * mounts the statement page over it. The builders fill in defaults and then lay a test's own
 * members on top, so a test names just what it cares about. StatementPage registers its answers
 * first and makes the screen afterwards, so a first load finds them in place. Page brackets each
 * test: it installs the file dialogs and resets remembered state at the start, then closes open
 * routes before the window goes.
 */
#pragma once
// A bank account's statements over the fake server: a signed-in user with the given rights,
// the finance day fixed at 15 March 2026 (UTC+5), statement records made small per test, and
// the file dialogs answered in advance.

#include "../finance/accounts_fixture.h"
#include "i18n/common/strings.h"
#include "test_file_dialogs.h"
#include "ui/finance/accounts/bank_statements_screen.h"
#include "ui/finance/accounts/statement_formats.h"
#include "ui/finance/accounts/statement_line_actions.h"
#include "ui/common/branch_time.h"
#include "ui/common/page.h"
#include "ui/finance/registers/register_sides.h"
#include "ui/finance/accounts/statement_screen.h"
#include "ui/suppliers/supplier_common.h"
#include "widgets/overlay.h"
#include "widgets/screen_parts.h"
#include "widgets/table.h"

#include <QJsonArray>
#include <QTest>

namespace st {
using namespace acc;
using Obj = QJsonObject;

inline const QString kDebts = QStringLiteral("employee.debt.manage");

// The two names differ, so a text check can tell which of them is shown.
inline QJsonObject bank() {
    return account("b1", "BANK", "1000.00", {{"name", "Расчётный счёт"}, {"displayName", "Расчётный счёт Halyk"}});
}

// A line; more replaces or adds members.
inline QJsonObject line(const QString& id, const char* amount, const char* status = "OPEN", const Obj& more = {}) {
    // The line number is read from the id after its first character: "l3" gives 3, and an id
    // without digits there gives 0.
    Obj l{{"id", id},          {"lineNo", id.mid(1).toInt()}, {"day", "2026-03-05"},
          {"amount", amount},  {"counterparty", "ТОО «Алма Фуд»"}, {"counterpartyTaxId", "050840002211"},
          {"purpose", "Оплата по счёту"}, {"status", status}};
    // Inserting under an existing key replaces it, so more can override a default such as
    // matchedBy or amount as well as add to it.
    for (auto it = more.begin(); it != more.end(); ++it)
        l.insert(it.key(), it.value());
    return l;
}

inline QJsonObject hint(const char* kind, const char* id, const char* name, const Obj& more = {}) {
    Obj h{{"kind", kind}, {"id", id}, {"name", name}};
    for (auto it = more.begin(); it != more.end(); ++it)
        h.insert(it.key(), it.value());
    return h;
}

inline QJsonObject tx(const char* id, const char* side = "Аренда", const char* comment = nullptr) {
    Obj t{{"transactionId", id}, {"day", "2026-03-04"}, {"side", side}, {"amount", "-100.00"}};
    // Without a comment the member is still present, as JSON null and not as an empty string.
    t.insert("comment", comment ? QJsonValue(QString::fromUtf8(comment)) : QJsonValue());
    return t;
}

// A statement of the lines; more replaces or adds members.
inline QJsonObject statement(const QJsonArray& lines, const Obj& more = {}) {
    // The count follows the lines' statuses: of five lines with statuses OPEN, OPEN, MATCHED,
    // OPEN, IGNORED it is 3. The sums below are fixed and do not follow the lines, so a test that
    // needs them to agree passes its own through more.
    int open = 0;
    for (const QJsonValue& l : lines)
        open += l["status"].toString() == u"OPEN"_s ? 1 : 0;
    Obj s{{"id", "st1"},
          {"from", "2026-03-01"},
          {"to", "2026-03-15"},
          {"lines", int(lines.size())},
          {"open", open},
          {"formatName", "1С: Клиент банка"},
          {"fileName", "kl_to_1c.txt"},
          {"createdByName", "Айгерим"},
          {"createdAt", "2026-03-15T05:00:00Z"},
          {"accountName", "Расчётный счёт"},
          {"bankOpening", "1000.00"},
          {"bankClosing", "1200.00"},
          {"registerOpening", "1000.00"},
          {"registerClosing", "1100.00"},
          {"difference", "100.00"},
          {"openSum", "-50.00"},
          {"items", lines},
          {"registerOnly", QJsonArray{}}};
    for (auto it = more.begin(); it != more.end(); ++it)
        s.insert(it.key(), it.value());
    return s;
}

inline QString statementPath(const QString& id = QStringLiteral("st1")) {
    return b + QStringLiteral("/bank-statements/") + id;
}
inline QString linePath(const QString& id, const QString& action) {
    return b + QStringLiteral("/bank-statement-lines/") + id + u'/' + action;
}
// The account id in the path is the one bank() gives, so the two must change together.
inline QString listPath() {
    return b + QStringLiteral("/financial-accounts/b1/statements");
}

// A 422 answer that refuses one field for one reason.
inline FakeResponse validation(const QString& field, const QString& message) {
    return FakeResponse::json(
        Obj{{"error", Obj{{"code", "VALIDATION_FAILED"},
                          {"message", "Проверьте поля"},
                          {"details", Obj{{"fields", QJsonArray{Obj{{"field", field},
                                                                    {"reasons", QJsonArray{Obj{{"message", message}}}}}}}}}}}},
        422);
}

// Hidden buttons are left out, and the rest keep the order of the list given.
inline QStringList keysOf(const QList<TabroButton*>& buttons) {
    QStringList keys;
    for (TabroButton* button : buttons)
        if (button->isVisible())
            keys << button->objectName();
    return keys;
}

// The kit dialog on top, if any.
inline TabroRoute* topRoute(QWidget* window) {
    TabroOverlay* overlay = TabroOverlay::find(window);
    return overlay ? overlay->top() : nullptr;
}

struct Page : Hosted {
    // 10:00 at UTC+5 is 05:00 UTC, the same instant as createdAt in statement().
    FixedFinanceDay day{QDateTime(QDate(2026, 3, 15), QTime(10, 0), QTimeZone(5 * 3600))};
    TestFileDialogs dialogs;

    explicit Page(const QStringList& rights) : Hosted(accountsFixture(rights)) {
        c().setFileDialogs(&dialogs);
        resetRecentRegisterSides();
    }
    ~Page() {
        // Kit pages left open end first, so that nothing still waits on them when the window goes.
        for (int turn = 0; turn < 8; ++turn) {
            // A route already closed but still on top is waited for without a second dismiss. The
            // wait compares pointers alone, so it never touches a route that has been deleted, and
            // a route that stays for 5 seconds ends the loop instead of hanging the test.
            TabroRoute* route = topRoute(window.get());
            if (!route)
                break;
            if (!route->isClosed())
                route->dismiss();
            if (!tabroWaitFor([this, route] { return topRoute(window.get()) != route; }, 5000))
                break;
        }
        // The dialogs member is destroyed right after this body, before the base class, so the
        // pointer to it is withdrawn here.
        c().setFileDialogs(nullptr);
    }
};

// The statement page in a window; the statement is handed in unless load is set.
struct StatementPage : Page {
    // The window is the parent; the pointer turns null if a test deletes the screen early.
    QPointer<StatementScreen> screen;
    StatementPage(const QStringList& rights, int width, const QJsonObject& shown, bool load = false,
                  const std::function<void(FakeServer&)>& routes = {})
        : Page(rights) {
        server().on("GET", statementPath(shown["id"].toString()), FakeResponse::json(shown));
        // Runs after the default answer is set, so a queued failure is served first and a retry
        // then gets the statement.
        if (routes)
            routes(server());
        screen = new StatementScreen(c(), MoneyAccount::fromJson(bank()), shown["id"].toString(),
                                     load ? std::nullopt : std::optional(BankStatement::fromJson(shown)),
                                     window.get());
        layout->addWidget(screen);
        showAt(width);
    }
    StatementLine lineOf(const QString& id) const {
        for (const StatementLine& l : screen->_lines())
            if (l.id == id)
                return l;
        // An unknown id gives a default-made line, not a failure.
        return {};
    }
    // Opens the line's view and gives the keys of its buttons, the hints among them.
    QStringList openView(const QString& id) {
        // The view is started without waiting for it to end, so its appearance is polled for; a
        // timeout returns "no view", which then shows in the failed comparison.
        spawn(screen->_line(lineOf(id)), u"line"_s);
        if (!tabroWaitFor([this] { return visibleNamed(u"lineView"_s) != nullptr; }, 10000))
            return {u"no view"_s};
        TabroRoute* route = topRoute(window.get());
        return route ? keysOf(route->findChildren<TabroButton*>()) : QStringList{};
    }
    // Waits up to 10 seconds for the view to disappear, and is false if it is still visible.
    bool viewGone() const {
        return tabroWaitFor([] { return visibleNamed(u"lineView"_s) == nullptr; }, 10000);
    }
};
} // namespace st
