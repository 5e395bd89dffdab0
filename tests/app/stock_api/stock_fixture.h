#pragma once
// A signed-in central state over the fake server for the stock calls: the user holds the given
// rights, the chosen branch is "r2", and the preferences may come from an earlier run.

#include "../state/controller_fixture.h"
#include "await_task.h"
#include "closed_port.h"
#include "state/stock/stock_api.h"
#include "state/stock/stock_queue.h"
#include "store/store_journal.h"

#include <QJsonArray>

#include <chrono>
#include <functional>

#include <memory>

inline const QString kBase = QStringLiteral("/api/v1");

// A call whose answer a table does not look at, whatever it returns.
template <typename F> std::function<QCoro::Task<void>(StockApi&)> sends(F f) {
    return [f](StockApi& s) -> QCoro::Task<void> {
        auto running = f(s);
        co_await std::move(running);
    };
}

// The signed-in user will hold these rights.
inline void grantRights(ControllerFixture& f, const QStringList& rights) {
    f.server.on("GET", kBase + "/me", FakeResponse::json(sampleMeWith(rights)));
}

// The program started again over the preferences of one that is gone; not signed in yet.
inline std::unique_ptr<ControllerFixture> restartOf(std::unique_ptr<ControllerFixture> before,
                                                    const QStringList& rights) {
    const std::shared_ptr<MemoryStore> store = before->store;
    before.reset();
    auto f = std::make_unique<ControllerFixture>(QStringLiteral("ru"), store);
    grantRights(*f, rights);
    return f;
}

// The preferences in memory, but the stock queue's journal in a file whose place a test can
// take away (so that the queue can no longer be saved) or another holder can lock.
class QueueOnDiskStore : public MemoryStore {
public:
    explicit QueueOnDiskStore(QString path, std::chrono::milliseconds patience = std::chrono::milliseconds(1000))
        : path(std::move(path)), patience(patience) {}
    QString path;
    std::chrono::milliseconds patience; // how long a change waits for another instance's lock
    std::shared_ptr<StoreJournal> journal(QString name, QString legacyKey,
                                          std::shared_ptr<JournalState> state) override {
        if (!name.startsWith(QStringLiteral("stockQueue:")))
            return MemoryStore::journal(std::move(name), std::move(legacyKey), std::move(state));
        return StoreJournal::inFile(
            path, [wait = patience] { return wait; }, {}, std::move(state));
    }
};

inline std::unique_ptr<ControllerFixture> stockFixture(const QStringList& rights,
                                                       std::shared_ptr<MemoryStore> store = nullptr) {
    auto f = std::make_unique<ControllerFixture>(QStringLiteral("ru"), std::move(store));
    grantRights(*f, rights);
    awaitTask(f->signIn());
    // The queue's first pass, begun by the sign-in, is over before a test begins.
    awaitTask(f->controller->stockQueue().flush().wait());
    return f;
}

// What a call did on the server, in order: "POST /stock-documents".
inline QStringList writesSeen(const FakeServer& server) {
    QStringList seen;
    for (const FakeRequest& r : server.requests())
        if (r.method != "GET")
            seen << QString::fromLatin1(r.method) + u' ' + r.path.mid(kBase.size());
    return seen;
}

inline const QStringList kStockRights{"stock.view", "stock.document.create", "receipt.post",
                                      "writeoff.approve"};
