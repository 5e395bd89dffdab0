#pragma once
// The daily reconciliation page in a window over the fake server: a signed-in user with the
// given rights, the branch "Достык" (r2) chosen, the finance day fixed at 15 March 2026 (UTC+5),
// and builders of summaries, records, lines and investigations as the server sends them.

#include "../finance/accounts_fixture.h"
#include "i18n/common/strings.h"
#include "ui/finance/accounts/reconciliation_screen.h"
#include "widgets/charts.h"
#include "widgets/components.h"
#include "widgets/date_time_pickers.h"
#include "widgets/table.h"

#include <QCalendarWidget>

namespace rec {
using namespace acc;
using Obj = QJsonObject;

inline const QString kClose = QStringLiteral("reconciliation.close");
inline const QStringList kAll{kCreate, kClose};

// A line of an account; none for the actual balance or the variance sends null.
inline Obj lineOf(const QString& id, const QString& accountId, const QString& type, std::optional<QString> system,
                  std::optional<QString> actual, std::optional<QString> variance, Obj more = {}) {
    const auto value = [](const std::optional<QString>& v) { return v ? QJsonValue(*v) : QJsonValue(); };
    Obj l{{"id", id},
          {"account", Obj{{"id", accountId}, {"name", QString(u"Счёт "_s + accountId)}, {"type", type}}},
          {"systemBalance", value(system)},
          {"actualBalance", value(actual)},
          {"variance", value(variance)},
          {"settled", false}};
    for (auto it = more.begin(); it != more.end(); ++it)
        l.insert(it.key(), it.value());
    return l;
}

inline Obj summaryOf(const QString& id, const QString& day, const QString& status, Obj more = {}) {
    Obj s{{"id", id},
          {"businessDate", day},
          {"status", status},
          {"restaurantName", "Достык"},
          {"totalSystem", "1000.00"},
          {"totalActual", QJsonValue()},
          {"totalVariance", QJsonValue()}};
    for (auto it = more.begin(); it != more.end(); ++it)
        s.insert(it.key(), it.value());
    return s;
}

inline Obj recordOf(const QString& id, const QString& day, const QString& status, const QJsonArray& lines,
                    Obj more = {}) {
    Obj r = summaryOf(id, day, status, std::move(more));
    r.insert("lines", lines);
    return r;
}

inline Obj emptyInvestigation() {
    return {{"openingBalance", QJsonValue()}, {"operations", QJsonArray{}}, {"late", QJsonArray{}},
            {"courierCash", QJsonArray{}},     {"pending", QJsonArray{}},    {"hints", QJsonArray{}}};
}

inline Obj operationOf(const QString& tx, const QString& type, const QString& label, std::optional<QString> amount) {
    return {{"transactionId", tx},
            {"type", type},
            {"label", label},
            {"amount", amount ? QJsonValue(*amount) : QJsonValue()},
            {"occurredAt", "2026-03-14T09:00:00Z"}};
}

// The default answers: no days, one bank account, every record by id answers rc1.
inline void standardReconciliationRoutes(FakeServer& s) {
    s.on("GET", b + "/reconciliations", items({}));
    s.on("GET", b + "/money-dashboard", FakeResponse::json(dashboard({account("b1", "BANK", "1000.00")})));
}

// The day's lines are painted, in a table or as cards: a line's button is a part of them
// ("actual-", "investigate-", "explain-" and the account's id), a line is found by the account's id.
inline ReconciliationLines* dayLines(const QWidget* root) {
    return root->findChild<ReconciliationLines*>();
}
inline std::optional<TabroFoundPart> linePart(const QWidget* root, const QString& key) {
    ReconciliationLines* lines = dayLines(root);
    return lines ? lines->part(key) : std::nullopt;
}
inline const ReconciliationLine* paintedLine(const QWidget* root, const QString& accountId) {
    ReconciliationLines* lines = dayLines(root);
    return lines ? lines->line(u"recLine-"_s + accountId) : nullptr;
}
inline bool hasLineButton(const ScreenHarness& page, const QString& key) {
    return bool(linePart(page.root(), key));
}
// Presses a line's button as the user does; a control as the harness does.
inline void pressLine(const ScreenHarness& page, const QString& key) {
    const auto part = linePart(page.root(), key);
    if (!part)
        return page.press(key);
    QTest::mouseClick(dayLines(page.root()), Qt::LeftButton, {}, part->box.center());
}

struct RecPage : Hosted {
    FixedFinanceDay day{QDateTime(QDate(2026, 3, 15), QTime(10, 0), QTimeZone(5 * 3600))};
    QPointer<ReconciliationScreen> screen;

    RecPage(const std::function<void(FakeServer&)>& routes, int width = 1280, QStringList rights = kAll,
            int height = 900)
        : Hosted(accountsFixture(rights)) {
        standardReconciliationRoutes(server());
        if (routes)
            routes(server());
        screen = new ReconciliationScreen(c(), window.get());
        layout->addWidget(screen);
        showAt(width, height);
    }
    // The list came and nothing is under way any more.
    bool loaded() {
        return tabroWaitFor([this] { return screen->reconciliations().has_value() && !screen->busy(); }, 30000) &&
               allAnswered(*c().api().client()) &&
               tabroWaitFor([this] { return !screen->busy(); }, 30000);
    }
    bool hasLine(const QString& key) const { return hasLineButton(*this, key); }
    void press(const QString& name) const { pressLine(*this, name); }
    const ReconciliationLine* line(const QString& accountId) const { return paintedLine(root(), accountId); }
    QString shownId() const { return screen->shown() ? screen->shown()->id : QString(); }
    QList<FakeRequest> gets(const QString& path) { return server().requests("GET", b + path); }
    // The rows of the history by key: the table's (wide) or the painted rows' (narrow).
    QStringList historyKeys() const {
        QStringList keys;
        if (auto* table = find<TabroTable>(u"recTableAll"_s))
            for (int i = 0; i < table->rowCount(); ++i)
                keys << table->row(i).key;
        if (auto* rows = find<TabroRowList>(u"recHistoryRows"_s))
            for (const TabroRowValues& row : rows->rows())
                keys << row.key;
        return keys;
    }
};
} // namespace rec
