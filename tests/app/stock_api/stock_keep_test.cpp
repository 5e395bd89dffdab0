// Stock writes that must happen once: write-offs, receipts and counts kept in the queue while
// the server cannot be reached, named operations whose keys survive lost answers and restarts,
// and a repeated creation that brings the first send's draft up to date.
#include "api/operation_keys.h"
#include "api/uuid.h"
#include "stock_fixture.h"
#include "child_process.h"
#include "closed_port.h"
#include "i18n/stock/stock_docs_texts.h"
#include "i18n/common/strings.h"
#include "store/store_failure.h"
#include "store/store_lock.h"
#include "test_clock.h"
#include "test_main.h"
#include "ui/common/error_message.h"
#include "ui/common/message_area.h"
#include "ui/stock/stock_doc_rows.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTimer>
#include <QTest>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/types.h>
#endif

#include <functional>

using namespace std::chrono_literals;

namespace {

template <typename E, typename T> std::optional<E> failureOf(QCoro::Task<T>&& task) {
    try {
        awaitTask(std::move(task));
    } catch (const E& e) {
        return e;
    }
    return std::nullopt;
}

QString keyOf(BusinessController& c, const QString& name) {
    return awaitTask(c.api().keys()->open(name));
}

QJsonObject writeOff() {
    return QJsonObject{{"type", "WRITE_OFF"},
                       {"warehouseId", "w1"},
                       {"reasonCode", "SPOIL"},
                       {"lines", QJsonArray{QJsonObject{{"itemId", "i1"}, {"qty", "1.5"}}}}};
}

QJsonObject bodyOf(const FakeRequest& r) {
    return r.json().toObject();
}

// One exactly-once stock operation: what it is sent to and how to start it.
struct Once {
    const char* label;
    QString path;
    QString name; // the operation's name in the stored keys
    bool kept;    // a write-off or receipt: an unreachable server queues it
    std::function<QCoro::Task<void>(StockApi&)> run;
};

QList<Once> onceTable() {
    const QString docs = QStringLiteral("/stock-documents");
    QJsonObject receipt = writeOff();
    receipt["type"] = "RECEIPT";
    QJsonObject processing = writeOff();
    processing["type"] = "PROCESSING";
    const QList<ReceivedTransferLine> received{{.lineId = QStringLiteral("l1"), .receivedQty = QStringLiteral("2")}};
    return {
        {"create write-off", docs, "stock-draft:op1", true,
         sends([](StockApi& s) { return s.createStockDocument("op1", writeOff()); })},
        {"create receipt", docs, "stock-draft:op1", true,
         sends([receipt](StockApi& s) { return s.createStockDocument("op1", receipt); })},
        {"create processing", docs, "stock-draft:op1", false,
         sends([processing](StockApi& s) { return s.createStockDocument("op1", processing); })},
        {"post", docs + "/d1/post", "stock-post:d1", false,
         sends([](StockApi& s) { return s.postStockDocument("d1"); })},
        {"post write-off", docs + "/d1/post", "stock-post:d1", true,
         sends([](StockApi& s) { return s.postStockDocument("d1", {.type = QStringLiteral("WRITE_OFF")}); })},
        {"post negative", docs + "/d1/post", "stock-post-negative:d1", false,
         sends([](StockApi& s) { return s.postStockDocument("d1", {.allowNegative = true}); })},
        {"reverse", docs + "/d1/reverse", "stock-reverse:d1", false,
         sends([](StockApi& s) { return s.reverseStockDocument("d1", "Ошибка"); })},
        {"delete", docs + "/d1/delete", "stock-delete:d1", false,
         sends([](StockApi& s) { return s.deleteStockDocument("d1", ""); })},
        {"unpost", docs + "/d1/unpost", "stock-unpost:d1", false,
         sends([](StockApi& s) { return s.unpostStockDocument("d1"); })},
        {"restore", docs + "/d1/restore", "stock-restore:d1", false,
         sends([](StockApi& s) { return s.restoreStockDocument("d1"); })},
        {"dispatch", docs + "/d1/dispatch", "transfer-dispatch:d1", false,
         sends([](StockApi& s) { return s.dispatchTransfer("d1"); })},
        {"receive", docs + "/d1/receive", "transfer-receive:d1", false,
         sends([received](StockApi& s) { return s.receiveTransfer("d1", received); })},
        {"settle", docs + "/d1/settle", "transfer-settle:d1", false,
         sends([](StockApi& s) { return s.settleTransfer("d1", ""); })},
    };
}

const QJsonObject kDraftAnswer{{"id", "d1"}, {"status", "DRAFT"}, {"version", 1}};
// A repeated creation answered so sends nothing more.
const QJsonObject kPostedAnswer{{"id", "d1"}, {"status", "POSTED"}, {"version", 2}};

} // namespace

class StockKeepTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void creationKeptWithTheAttemptsKeyAndOtherTypesFail() {
        auto f = stockFixture(kStockRights);
        BusinessController& c = *f->controller;
        c.api().setBaseUrl(closedPortUrl());
        const QString key = keyOf(c, "stock-draft:op1");
        const QJsonObject view{{"reason", "Порча"}};

        const auto kept = failureOf<PressKept>(StockApi(c).createStockDocument("op1", writeOff(), view));
        QVERIFY(kept);
        const StockPress& p = kept->press;
        QCOMPARE(c.stockQueue().presses().size(), 1);
        QCOMPARE(c.stockQueue().presses().first().toJson(), p.toJson());
        QCOMPARE(p.kind, QString("create"));
        QCOMPARE(p.key, key);
        QCOMPARE(p.first, writeOff());
        QJsonObject sent = writeOff();
        sent["occurredAt"] = p.at;
        QCOMPARE(p.body, sent);
        QCOMPARE(QDateTime::fromString(p.at, Qt::ISODateWithMs).timeSpec(), Qt::UTC);
        QCOMPARE(p.view, view);
        QVERIFY(!p.documentId && !p.draft);
        // The press owns the key now: the name makes a new one.
        QVERIFY(keyOf(c, "stock-draft:op1") != key);

        // A receipt's own moment stays, also a null one is replaced.
        QJsonObject receipt = writeOff();
        receipt["type"] = "RECEIPT";
        receipt["occurredAt"] = "2024-03-14T09:00:00Z";
        const auto ownMoment = failureOf<PressKept>(StockApi(c).createStockDocument("op2", receipt));
        QVERIFY(ownMoment);
        QCOMPARE(ownMoment->press.body["occurredAt"], QJsonValue("2024-03-14T09:00:00Z"));
        receipt["occurredAt"] = QJsonValue::Null;
        const auto nullMoment = failureOf<PressKept>(StockApi(c).createStockDocument("op3", receipt));
        QVERIFY(nullMoment);
        QCOMPARE(nullMoment->press.body["occurredAt"], QJsonValue(nullMoment->press.at));
        QCOMPARE(nullMoment->press.first["occurredAt"], QJsonValue(QJsonValue::Null));

        // A transfer is not kept: it fails and its key waits for the retry.
        QJsonObject transfer = writeOff();
        transfer["type"] = "TRANSFER";
        const QString transferKey = keyOf(c, "stock-draft:op4");
        QVERIFY(failureOf<OfflineException>(StockApi(c).createStockDocument("op4", transfer)));
        QCOMPARE(c.stockQueue().presses().size(), 3);
        QCOMPARE(keyOf(c, "stock-draft:op4"), transferKey);
    }

    void postingsAndCountsKeptWithTheirBodies() {
        auto f = stockFixture(kStockRights);
        BusinessController& c = *f->controller;
        c.api().setBaseUrl(closedPortUrl());

        const QString postKey = keyOf(c, "stock-post-negative:d9");
        const auto posting = failureOf<PressKept>(
            StockApi(c).postStockDocument("d9", {.allowNegative = true, .type = QStringLiteral("RECEIPT")}));
        QVERIFY(posting);
        QCOMPARE(posting->press.kind, QString("post"));
        QCOMPARE(posting->press.key, postKey);
        QCOMPARE(posting->press.first, (QJsonObject{{"allowNegative", true}}));
        QCOMPARE(posting->press.body, (QJsonObject{{"allowNegative", true}, {"offline", true}}));
        QCOMPARE(posting->press.documentId, std::optional<QString>("d9"));
        QVERIFY(!posting->press.draft);
        QVERIFY(posting->press.view.isEmpty());

        const QString countKey = keyOf(c, "inventory-count:op5");
        const auto count =
            failureOf<PressKept>(StockApi(c).countInventoryLine("s1", "op5", {.itemId = "i1", .actualQty = "2.5", .unit = "kg"}));
        QVERIFY(count);
        const StockPress& p = count->press;
        QCOMPARE(p.kind, QString("count"));
        QCOMPARE(p.key, countKey);
        const QJsonObject first{{"itemId", "i1"}, {"actualQty", "2.5"}, {"unit", "kg"}};
        QCOMPARE(p.first, first);
        QJsonObject body = first;
        body["deviceEventId"] = p.id;
        body["countedAt"] = p.at;
        QCOMPARE(p.body, body);
        QCOMPARE(p.sessionId, std::optional<QString>("s1"));
        QCOMPARE(p.itemId, std::optional<QString>("i1"));
        QCOMPARE(p.view, (QJsonObject{{"qty", "2.5"}, {"unit", "kg"}}));
        QCOMPARE(c.stockQueue().presses().size(), 2);

        // A posting of a type that is not kept passes the failure on.
        QVERIFY(failureOf<OfflineException>(StockApi(c).postStockDocument("d9")));
        QCOMPARE(c.stockQueue().presses().size(), 2);
    }

    void aQueueThatCannotBeSavedFailsTheCall() {
        TempSettings dir;
        const QString journal = dir.path() + "/queue.journal";
        auto f = stockFixture(kStockRights, std::make_shared<QueueOnDiskStore>(journal));
        BusinessController& c = *f->controller;
        c.api().setBaseUrl(closedPortUrl());
        QVERIFY(QDir().mkpath(journal)); // a folder where the file must go
        const QString key = keyOf(c, "stock-draft:op1");

        bool storeFailed = false;
        try {
            awaitTask(StockApi(c).createStockDocument("op1", writeOff()));
        } catch (const StoreFailure&) {
            storeFailed = true;
        } catch (const PressKept&) {
            QFAIL("kept in a queue that was not saved");
        }
        QVERIFY(storeFailed);
        QVERIFY(c.stockQueue().presses().isEmpty());
        // Nothing holds the key but its name, so the retry carries it.
        QCOMPARE(keyOf(c, "stock-draft:op1"), key);
    }

    // Another instance took the queue's lock and was stopped (a debugger, a frozen session): a
    // press made offline waits in memory, says so, and keeps its key on the operation's name;
    // once the lock is free the queue's next pass stores it, in order, then sends it, once.
    void aPressHeldUpByAStoppedInstanceWaitsInMemory() {
#ifdef Q_OS_UNIX
        TempSettings dir;
        const QString journal = dir.path() + "/queue.journal";
        auto f = stockFixture(kStockRights, std::make_shared<QueueOnDiskStore>(journal, 300ms));
        BusinessController& c = *f->controller;
        StockQueue& queue = c.stockQueue();
        queue.retry = 1h; // passes only where the test lets the retry's pause pass
        const QString marker = dir.path() + "/held";
        auto holder = startChild("StockKeepChildren", "holdTheLock", {{"PATH", journal + ".lock"}, {"MARKER", marker}});
        bool holderStopped = false;
        const auto stopHolder = qScopeGuard([&] {
            if (holderStopped)
                ::kill(pid_t(holder->processId()), SIGCONT);
            holder->kill();
            holder->waitForFinished(30000);
        });
        QTRY_VERIFY2_WITH_TIMEOUT(QFile::exists(marker), childOutput(*holder).constData(), 60000);
        QCOMPARE(::kill(pid_t(holder->processId()), SIGSTOP), 0);
        holderStopped = true;
        c.api().setBaseUrl(closedPortUrl());
        const QString key = keyOf(c, "stock-post:d1");
        const Strings& ru = stringsFor("ru");

        const auto kept = failureOf<PressKept>(StockApi(c).postStockDocument("d1", {.type = QStringLiteral("WRITE_OFF")}));
        QVERIFY(kept);
        QVERIFY(!kept->stored);
        QCOMPARE(kept->press.key, key);
        QVERIFY(queue.inMemory(kept->press.id));
        QCOMPARE(queue.presses().size(), 1);
        QCOMPARE(queue.postOf(QStringLiteral("d1"))->id, kept->press.id);
        QVERIFY(queue.retrying());
        QCOMPARE(keyOf(c, "stock-post:d1"), key); // a retry before it is stored carries its key
        const auto onDisk = [&journal] {
            QFile file(journal);
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        };
        QVERIFY(!onDisk().contains(kept->press.id.toUtf8()));

        // The bulk posting of another draft meanwhile: kept behind the first, told the same.
        QWidget page;
        DocRow row;
        row.id = "d2";
        row.type = "WRITE_OFF";
        row.number = "№ 7";
        awaitTask(postDrafts(&page, c, {row}));
        const std::optional<PageMessage> told = MessageArea::of(&page)->shown();
        QVERIFY(told);
        QVERIFY2(told->text.contains(ru.docs().keptOf(1)), qPrintable(told->text));
        QVERIFY2(told->text.contains(ru.stock().pressInMemory()), qPrintable(told->text));
        QVERIFY2(!told->text.contains(ru.storeBusy()), qPrintable(told->text));
        QCOMPARE(queue.presses().size(), 2);

        // A pass while the lock is still held stores nothing and loses nothing.
        QVERIFY_THROWS_EXCEPTION(StoreBusy, awaitTask(queue.flush().wait()));
        QCOMPARE(queue.presses().size(), 2);
        QVERIFY(queue.inMemory(kept->press.id));
        QVERIFY(!onDisk().contains(kept->press.id.toUtf8()));

        // The stopped copy ends, which frees the lock; the server is back, its answers held.
        ::kill(pid_t(holder->processId()), SIGCONT);
        holderStopped = false;
        holder->kill();
        QVERIFY(holder->waitForFinished(30000));
        FakeHold gate;
        const QString posts = kBase + "/stock-documents/%1/post";
        f->server.on("POST", posts.arg("d1"), FakeResponse::json(kPostedAnswer).held(gate));
        f->server.on("POST", posts.arg("d2"), FakeResponse::json(kPostedAnswer).held(gate));
        c.api().setBaseUrl(f->server.url(kBase));
        QVERIFY(pausePasses(queue.findChild<QTimer*>(QStringLiteral("stockQueueRetry"))));
        QVERIFY(gate.waitForRequest());
        // Stored, in order, before anything was sent; the name let go of the key it gave away.
        QVERIFY(!queue.inMemory(kept->press.id));
        const QByteArray stored = onDisk();
        QVERIFY(stored.contains(kept->press.id.toUtf8()));
        QVERIFY(stored.indexOf("\"d1\"") < stored.indexOf("\"d2\""));
        QVERIFY(keyOf(c, "stock-post:d1") != key);
        gate.release();
        QTRY_VERIFY(queue.presses().isEmpty());
        awaitTask(queue.flush().wait());
        QStringList posted = writesSeen(f->server).filter(QStringLiteral("/stock-documents/"));
        QCOMPARE(posted, (QStringList{"POST /stock-documents/d1/post", "POST /stock-documents/d2/post"}));
        QCOMPARE(f->server.requests("POST", posts.arg("d1")).first().header("Idempotency-Key"), key.toUtf8());
        QVERIFY(!queue.retrying());
#else
        QSKIP("stopping a process is a POSIX signal");
#endif
    }

    void lostAnswersRetryWithTheSameKeyAlsoAfterARestart() {
        for (const Once& once : onceTable()) {
            const QString path = kBase + once.path;
            auto first = stockFixture(kStockRights);
            first->server.on("POST", path, FakeResponse::dropped());
            StockApi firstStock(*first->controller);
            QString keptKey;
            try {
                awaitTask(once.run(firstStock));
                QFAIL(once.label);
            } catch (const OfflineException&) {
                QVERIFY2(!once.kept, once.label);
            } catch (const PressKept& kept) {
                QVERIFY2(once.kept, once.label);
                keptKey = kept.press.key;
            }
            const auto lost = first->server.requests("POST", path);
            QVERIFY2(!lost.isEmpty(), once.label);
            const QByteArray key = lost.first().header("Idempotency-Key");
            QVERIFY2(!key.isEmpty(), once.label);
            for (const FakeRequest& r : lost)
                QCOMPARE(r.header("Idempotency-Key"), key);
            // The name holds the key for the retry, or gave it to the queue.
            const QString named = keyOf(*first->controller, once.name);
            if (once.kept) {
                QCOMPARE(keptKey.toUtf8(), key);
                QVERIFY2(named.toUtf8() != key, once.label);
                awaitTask(first->controller->api().keys()->close(once.name));
            } else {
                QVERIFY2(named.toUtf8() == key, once.label);
            }

            // The program starts again over the same preferences.
            auto second = restartOf(std::move(first), kStockRights);
            second->server.on("POST", path, FakeResponse::json(kDraftAnswer));
            awaitTask(second->signIn());
            StockQueue& queue = second->controller->stockQueue();
            if (once.kept) {
                // The queue sends it on its own.
                QTRY_VERIFY2(queue.presses().isEmpty(), once.label);
            } else {
                StockApi secondStock(*second->controller);
                awaitTask(once.run(secondStock));
            }
            const auto retried = second->server.requests("POST", path);
            QCOMPARE(retried.size(), 1);
            QVERIFY2(retried.first().header("Idempotency-Key") == key, once.label);
        }
    }

    void refusalsCloseTheNameAndAReusedKeyIsRecorded() {
        auto f = stockFixture(kStockRights);
        StockApi stock(*f->controller);
        for (const Once& once : onceTable()) {
            const QString path = kBase + once.path;
            f->server.on("POST", path, FakeResponse::json(kPostedAnswer));
            f->server.clearLog();
            f->server.queue("POST", path, FakeResponse::error(422, "VALIDATION_FAILED", "Нет склада"));
            QVERIFY2(failureOf<ApiException>(once.run(stock)), once.label);
            awaitTask(once.run(stock));
            const auto sent = f->server.requests("POST", path);
            QCOMPARE(sent.size(), 2);
            QVERIFY2(sent.at(0).header("Idempotency-Key") != sent.at(1).header("Idempotency-Key"),
                     once.label);

            f->server.queue("POST", path, FakeResponse::error(422, "IDEMPOTENCY_KEY_REUSED", "Уже было"));
            const auto recorded = failureOf<OperationRecorded>(once.run(stock));
            QVERIFY2(recorded, once.label);
            QVERIFY2(f->controller->stockQueue().presses().isEmpty(), once.label);
            awaitTask(recorded->release());
        }
    }

    void keptPressesSurviveARestartAndGoOnceEachInOrder() {
        auto first = stockFixture(kStockRights);
        BusinessController& c = *first->controller;
        c.api().setBaseUrl(closedPortUrl());
        const auto created = failureOf<PressKept>(StockApi(c).createStockDocument("op1", writeOff()));
        QVERIFY(created);
        // A second posting of the same kept draft queues nothing more.
        awaitTask(StockApi(c).postKeptDocument(created->press.id));
        awaitTask(StockApi(c).postKeptDocument(created->press.id));
        const StockPress post = c.stockQueue().presses().at(1);
        QCOMPARE(post.kind, QString("post"));
        QCOMPARE(post.draft, std::optional<QString>(created->press.id));
        QVERIFY(!post.documentId); // the creation has not been sent yet
        QCOMPARE(post.first, QJsonObject());
        QCOMPARE(post.body, (QJsonObject{{"offline", true}}));
        QVERIFY(post.key != created->press.key);
        const auto counted =
            failureOf<PressKept>(StockApi(c).countInventoryLine("s1", "op2", {.itemId = "i1", .actualQty = "3", .unit = "pcs"}));
        QVERIFY(counted);
        QCOMPARE(c.stockQueue().presses().size(), 3);
        const QList<StockPress> presses = c.stockQueue().presses();
        // Its spawned send met the closed port; nothing waits on it any more.
        QTRY_VERIFY(c.api().client()->inFlight() == 0);

        auto second = restartOf(std::move(first), kStockRights);
        // The server's gateway is still down when the program comes back, for as many passes as
        // the sign-in begins, until the test opens it.
        const auto gatewayDown = std::make_shared<bool>(true);
        second->server.on("POST", kBase + "/stock-documents", [gatewayDown](const FakeRequest&) {
            return *gatewayDown ? FakeResponse::gatewayPage(503) : FakeResponse::json(kDraftAnswer, 201);
        });
        awaitTask(second->signIn());
        StockQueue& queue = second->controller->stockQueue();
        // The passes the sign-in begins meet the gateway and stop at the first press.
        QTRY_COMPARE(second->controller->api().link(), TabroLink::offline);
        awaitTask(queue.flush().wait()); // joins a pass still running, or makes one more that stops
        QTRY_VERIFY(second->controller->api().client()->inFlight() == 0);
        QCOMPARE(queue.presses().size(), 3);

        *gatewayDown = false;
        second->server.clearLog();
        awaitTask(second->controller->api().get("/me")); // the link returns
        QTRY_VERIFY(queue.presses().isEmpty());

        QStringList stockWrites;
        QList<QByteArray> keys;
        for (const FakeRequest& r : second->server.requests())
            if (r.path.contains("/stock-documents") || r.path.contains("/inventory-sessions")) {
                stockWrites << QString::fromLatin1(r.method) + u' ' + r.path.mid(kBase.size());
                keys << r.header("Idempotency-Key");
            }
        QCOMPARE(stockWrites, (QStringList{"POST /stock-documents", "POST /stock-documents/d1/post",
                                           "POST /inventory-sessions/s1/counts"}));
        QCOMPARE(keys, (QList<QByteArray>{presses.at(0).key.toUtf8(), presses.at(1).key.toUtf8(),
                                          presses.at(2).key.toUtf8()}));
        const QJsonObject countBody =
            bodyOf(second->server.requests("POST", kBase + "/inventory-sessions/s1/counts").first());
        QCOMPARE(countBody["deviceEventId"], QJsonValue(presses.at(2).id));

        // Once the creation went through, a new posting of the draft goes to its document.
        const QString postPath = kBase + "/stock-documents/d1/post";
        awaitTask(StockApi(*second->controller).postKeptDocument(created->press.id));
        QTRY_COMPARE(second->server.count("POST", postPath), 2);
        QTRY_VERIFY(queue.presses().isEmpty());
    }

    void repeatedCreationBringsTheFirstDraftUpToDate() {
        auto f = stockFixture(kStockRights);
        StockApi stock(*f->controller);
        const QString docs = kBase + "/stock-documents";
        QJsonObject answer{{"id", "d1"}, {"status", "DRAFT"}, {"version", 4}, {"lines", QJsonArray{}}};
        f->server.on("POST", docs, FakeResponse::json(answer));
        f->server.on("PATCH", docs + "/d1", FakeResponse::json(QJsonObject{{"id", "d1"}, {"version", 5}}));

        QJsonObject body = writeOff();
        body["comment"] = QJsonValue::Null;
        body["supplierName"] = "ТОО Ромашка";
        awaitTask(stock.createStockDocument("op1", body));
        QCOMPARE(f->server.count("PATCH", docs + "/d1"), 0);

        const StockDocument updated = awaitTask(stock.createStockDocument("op1", body));
        QCOMPARE(updated.version, std::optional<qint64>(5));
        const auto patches = f->server.requests("PATCH", docs + "/d1");
        QCOMPARE(patches.size(), 1);
        QCOMPARE(patches.first().header("If-Match"), QByteArray("\"4\""));
        QCOMPARE(bodyOf(patches.first()), (QJsonObject{{"reasonCode", "SPOIL"},
                                                       {"comment", QJsonValue::Null},
                                                       {"supplierName", "ТОО Ромашка"},
                                                       {"lines", body["lines"]}}));

        // Without lines the change set says so.
        QJsonObject bare{{"type", "PROCESSING"}, {"warehouseId", "w1"}};
        awaitTask(stock.createStockDocument("op2", bare));
        awaitTask(stock.createStockDocument("op2", bare));
        QCOMPARE(bodyOf(f->server.requests("PATCH", docs + "/d1").last()),
                 (QJsonObject{{"lines", QJsonValue::Null}}));

        // A posted answer is the end of it.
        answer["status"] = "POSTED";
        f->server.on("POST", docs, FakeResponse::json(answer));
        f->server.clearLog();
        QCOMPARE(awaitTask(stock.createStockDocument("op1", body)).status, QString("POSTED"));
        QCOMPARE(f->server.count("PATCH", docs + "/d1"), 0);

        // A draft for another destination is another operation.
        answer["status"] = "DRAFT";
        answer["destinationWarehouseId"] = "w2";
        f->server.on("POST", docs, FakeResponse::json(answer));
        const auto recorded = failureOf<OperationRecorded>(stock.createStockDocument("op1", body));
        QVERIFY(recorded);
        QCOMPARE(recorded->name, QString("stock-draft:op1"));
        QVERIFY(failureOf<OperationRecorded>(f->controller->api().keys()->open("stock-draft:op1")));
        QCOMPARE(f->server.count("PATCH", docs + "/d1"), 0);
    }
};

// The part of the lock test that runs in another process: holds a lock until killed.
class StockKeepChildren : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void holdTheLock() {
        if (!isChild("holdTheLock"))
            QSKIP("runs as another process of the test of a stopped instance");
        StoreLock lock(childValue("PATH"));
        QVERIFY(lock.tryLock());
        QFile(childValue("MARKER")).open(QIODevice::WriteOnly);
        QTest::qWait(24 * 3600 * 1000); // stopped, then killed by the test
    }
};

TABRO_TEST(StockKeepTest)
TABRO_TEST(StockKeepChildren)
#include "stock_keep_test.moc"
