/*
 * Builds the transactions screen over a fake server and gives tests the means to drive it. Sample
 * accounts, categories and transactions are plain JSON makers, and the page registers them as
 * answers before it creates the screen, so the first load already finds its routes. Tests then act
 * through the harness lookups or the painted list, and read results back from three places: the
 * list's rows, the page message and the server's request log. Expected texts and bodies in the
 * tests depend on the ids, order and amounts here, so a change to a sample reaches many checks.
 */
#pragma once
// The transactions page in a window over the fake server: a signed-in user with the given
// rights, the branch "Достык" chosen, transactions of every type and status, two accounts of
// the branch and categories of every kind. Its painted rows are pressed by their keys.

#include "finance_fixture.h"
#include "screen_harness.h"
#include "ui/common/message_area.h"
#include "ui/common/pick_field.h"
#include "ui/finance/registers/transactions_screen.h"
#include "widgets/controls.h"

#include <QJsonArray>
#include <QTest>
#include <QVBoxLayout>

namespace tx {
inline const QString b = QStringLiteral("/api/v1");
inline const QStringList kBoth{QStringLiteral("finance.transaction.create"), QStringLiteral("finance.adjust")};

// Comes first among the accounts, and the expense form is expected to open with it chosen and show
// its balance as 150 000.
inline QJsonObject accountA1() {
    return {{"id", "a1"}, {"name", "Касса Достык"}, {"type", "CASH"}, {"balance", "150000.00"}};
}
// Carries a negative balance with a fraction; as the BANK account it is also the receiving side
// expected of a settlement.
inline QJsonObject accountA2() {
    return {{"id", "a2"}, {"name", "Kaspi Достык"}, {"type", "BANK"}, {"balance", "-2500.50"}};
}
inline QJsonArray accounts() {
    return {accountA1(), accountA2(),
            QJsonObject{{"id", "a3"}, {"name", "Wolt в пути"}, {"type", "AGGREGATOR_CLEARING"}, {"balance", "8000.00"}}};
}

// Mixes "active" true, false and absent, since an absent flag has to count as active: c5 has none
// and is still offered for an expense, while c4 with false is not.
inline QJsonArray categories() {
    return {QJsonObject{{"id", "c1"}, {"name", "Аренда"}, {"kind", "OPEX"}, {"active", true}},
            QJsonObject{{"id", "c2"}, {"name", "Выручка зала"}, {"kind", "REVENUE"}, {"active", true}},
            QJsonObject{{"id", "c3"}, {"name", "Продукты"}, {"kind", "COGS"}},
            QJsonObject{{"id", "c4"}, {"name", "Старая статья"}, {"kind", "OPEX"}, {"active", false}},
            QJsonObject{{"id", "c5"}, {"name", "Связь"}, {"kind", "OPEX"}},
            QJsonObject{{"id", "c6"}, {"name", "Доставка"}, {"kind", "REVENUE"}},
            QJsonObject{{"id", "c7"}, {"name", "Возвраты"}, {"kind", "REFUND"}},
            QJsonObject{{"id", "c8"}, {"name", "Скидки"}, {"kind", "CONTRA_REVENUE"}}};
}

// Makes a transaction from common defaults, with the extra fields laid over them. A default can be
// replaced but not removed, so samples without an amount (t6, t8) are written out in full.
inline QJsonObject txn(const char* id, const char* type, const char* status, QJsonObject more = {}) {
    QJsonObject t{{"id", id}, {"type", type}, {"status", status}, {"occurredAt", "2024-03-10T04:30:00Z"},
                  {"amount", "12000.00"}};
    // Inserting under an existing key replaces its value: t2 passes "-450000.50" and loses the
    // default "12000.00".
    for (auto it = more.begin(); it != more.end(); ++it)
        t.insert(it.key(), it.value());
    return t;
}

// Every type and status, deleted ones, "reversible" true, false and absent, versions.
inline QJsonArray transactions() {
    // Each row stands for one case of the row action table, so changing a flag here changes the
    // expected actions. t4 names account a9, which no account list holds, and t10 has a category
    // id without its name.
    return {
        txn("t1", "EXPENSE", "PENDING",
           {{"fromAccountId", "a1"}, {"counterparty", "ТОО Свет"}, {"documentRef", "сч. 15"}, {"reason", "за март"}}),
        txn("t2", "EXPENSE", "POSTED",
           {{"reversible", true}, {"categoryId", "c1"}, {"categoryName", "Аренда"}, {"fromAccountId", "a1"},
            {"revisionNo", 2}, {"amount", "-450000.50"}}),
        txn("t3", "REVENUE_RECEIPT", "POSTED", {{"reversible", false}, {"sourceType", "PAYMENT"}, {"toAccountId", "a2"}}),
        txn("t4", "INTERNAL_TRANSFER", "POSTED", {{"fromAccountId", "a1"}, {"toAccountId", "a9"}}),
        txn("t5", "ADJUSTMENT", "CANCELLED", {{"reversible", true}}),
        QJsonObject{{"id", "t6"}, {"type", "EXPENSE"}, {"status", "POSTED"}, {"occurredAt", "2024-03-09T04:30:00Z"},
                    {"reversible", true}, {"deleted", true}, {"categoryId", "c1"}},
        txn("t7", "REVERSAL", "POSTED", {{"reversible", false}}),
        QJsonObject{{"id", "t8"}, {"type", "WEIRD"}, {"status", "ODD"}, {"occurredAt", "2024-03-11T10:00:00Z"}},
        txn("t9", "EXPENSE", "PENDING", {{"revisionOfId", "t0"}, {"categoryId", "c1"}, {"revisionNo", 3}}),
        txn("t10", "EXPENSE", "POSTED", {{"reversible", true}, {"latestRevisionId", "t2"}, {"categoryId", "c1"}}),
        txn("t11", "INCOME", "REVERSED", {{"reversible", true}, {"sourceType", "COURIER_SETTLEMENT"}}),
        txn("t12", "REFUND", "POSTED", {{"reversible", false}, {"sourceType", "SOMETHING_NEW"}}),
        txn("t13", "ADJUSTMENT", "PENDING", {{"cashOperationTypeId", "ct1"}, {"cashOperationTypeName", "Размен"}}),
    };
}

inline FakeResponse items(const QJsonArray& list) {
    return FakeResponse::json(QJsonObject{{"items", list}});
}

// The page's window; the list answers the sample transactions unless routed otherwise.
struct TxPage : ScreenHarness {
    // Declared before the window so that it outlives it: the screen is built on a reference to
    // this fixture's controller.
    std::unique_ptr<ControllerFixture> f;
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    // Turns null by itself once the screen is deleted, which a test relies on after closing the
    // page early.
    QPointer<TransactionsScreen> screen;

    // store: the preferences of an earlier run.
    explicit TxPage(const QStringList& rights = kBoth, bool transfersOnly = false, int width = 1200,
                    const std::function<void(FakeServer&)>& routes = {},
                    std::shared_ptr<MemoryStore> store = nullptr)
        : f(financeFixture(rights, {}, {}, std::move(store))) {
        // The routes must stand before the screen is made, and these defaults ignore the query: a
        // filtered request still gets the full sample list.
        f->server.on("GET", b + "/financial-transactions", items(transactions()));
        f->server.on("GET", b + "/financial-accounts", items(accounts()));
        f->server.on("GET", b + "/management-categories", items(categories()));
        // Runs after the defaults, so a route a test sets for the same path takes the place of the
        // default one.
        if (routes)
            routes(f->server);
        auto* layout = new QVBoxLayout(window.get());
        layout->setContentsMargins(0, 0, 0, 0);
        screen = new TransactionsScreen(*f->controller, transfersOnly, window.get());
        layout->addWidget(screen);
        window->resize(width, 900);
        window->show();
        setRoot(window.get());
    }
    // The window goes while the controller still exists; the result of the wait for open requests
    // does not matter here.
    ~TxPage() {
        (void)allAnswered(*f->controller->api().client());
        window.reset();
    }
    BusinessController& c() { return *f->controller; }
    FakeServer& server() { return f->server; }
    TransactionList* list() const { return screen->list(); }
    // An empty list counts as loaded too, because only the presence of a value is asked. Later
    // reloads are followed by the number of list requests instead.
    bool loaded() { return tabroWaitFor([this] { return screen->transactions().has_value(); }, 30000); }
    // The list requests so far, each as its query items.
    QList<QUrlQuery> listQueries() const {
        // The size of this list serves as the count of loads, and its last entry as the query of
        // the newest one.
        QList<QUrlQuery> out;
        for (const FakeRequest& r : f->server.requests("GET", b + "/financial-transactions"))
            out << r.query;
        return out;
    }
    bool showsPart(const QString& key) const { return !list()->partRect(key).isEmpty(); }
    // Parts of a row are painted and not widgets, so the click goes to the list at the middle of
    // the part's rectangle. An empty rectangle means the part is not shown.
    void pressPart(const QString& key) {
        const QRect at = list()->partRect(key);
        QVERIFY2(!at.isEmpty(), qPrintable(key));
        QTest::mouseClick(list(), Qt::LeftButton, {}, at.center());
    }
    // Picks the entry at the index of a kit drop-down.
    void choose(const QString& name, int index) {
        // The name may belong to a bare drop-down or to a field wrapping one; the field wins when
        // both lookups succeed.
        auto* select = find<TabroSelect>(name);
        if (auto* pick = find<PickField>(name))
            select = pick->select();
        QVERIFY2(select, qPrintable(name));
        // Setting the index from code does not emit activated, which Qt keeps for a user's choice,
        // so the signal is sent by hand.
        select->combo()->setCurrentIndex(index);
        Q_EMIT select->combo()->activated(index);
    }
    // The kit drop-down's entry of that text.
    void chooseText(const QString& name, const QString& text) {
        auto* select = find<TabroSelect>(name);
        if (auto* pick = find<PickField>(name))
            select = pick->select();
        QVERIFY2(select, qPrintable(name));
        // The match is on the whole text, and -1 for a missing entry stops here before an index is
        // chosen.
        const int index = select->combo()->findText(text);
        QVERIFY2(index >= 0, qPrintable(text));
        choose(name, index);
    }
    std::optional<PageMessage> message() const {
        // Empty both when the page has no message area and when the area shows nothing.
        MessageArea* area = MessageArea::of(screen);
        return area ? area->shown() : std::nullopt;
    }
    QList<QJsonObject> bodiesTo(const QString& pathEnd) const {
        return requestlog::bodies(requestlog::writes(f->server, pathEnd));
    }
};
} // namespace tx
