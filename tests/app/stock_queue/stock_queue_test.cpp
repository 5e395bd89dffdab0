// The offline stock queue against a real server: presses survive restarts, go out once each
// and in order, and refusals stay visible until dismissed.
#include "api/core_api.h"
#include "api/uuid.h"
#include "await_task.h"
#include "closed_port.h"
#include "fake_server.h"
#include "i18n/common/strings.h"
#include "state/stock/stock_queue.h"
#include "store/store_lock.h"
#include "test_main.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

using namespace std::chrono_literals;

namespace {
const QString base = QStringLiteral("/api/v1");
const QString docs = base + "/stock-documents";

StockPress pressOf(const QString& kind, const QString& name) {
    StockPress p;
    p.id = uuidV7();
    p.kind = kind;
    p.at = QStringLiteral("2026-03-01T10:00:00Z");
    p.key = uuidV7();
    p.first = QJsonObject{{"name", name}, {"warehouseId", "w1"}, {"type", "RECEIPT"}};
    p.body = QJsonObject{{"name", name}, {"occurredAt", p.at}};
    return p;
}

QStringList namesSent(const FakeServer& server, const QString& path = docs) {
    QStringList names;
    for (const FakeRequest& r : server.requests("POST", path))
        names << r.json().toObject()["name"].toString();
    return names;
}

struct Fixture {
    TempSettings settings;
    QString ini = settings.path() + "/prefs.ini";
    FakeServer server;
    std::unique_ptr<CoreApi> api;

    Fixture() {
        server.listen();
        api = std::make_unique<CoreApi>(server.url(base));
        api->accept(QJsonObject{{"accessToken", "a"}, {"refreshToken", "r"}});
    }
    std::unique_ptr<StockQueue> queue(const QString& user = QStringLiteral("u1")) {
        auto q = std::make_unique<StockQueue>(std::make_shared<PrefsStore>(ini));
        q->retry = 1h; // ticks only where a test asks for them
        q->noDocumentText = [] { return appStrings().stock().notSentNoDocument(); };
        q->unclearText = [] { return appStrings().unclearAnswer(); };
        awaitTask(q->signedIn(user, api.get()));
        awaitTask(q->flush().wait()); // the pass that signing in starts
        return q;
    }
};
} // namespace

class StockQueueTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void keptAcrossRestartAndSentInOrderWhenTheLinkReturns() {
        Fixture f;
        f.server.on("POST", docs, [](const FakeRequest& r) {
            return FakeResponse::json(
                QJsonObject{{"id", QString("doc-" + r.json().toObject()["name"].toString())}}, 201);
        });
        f.server.on("GET", base + "/ping", FakeResponse::json(QJsonObject{}));
        f.api->setBaseUrl(closedPortUrl());
        auto queue = f.queue();
        for (const char* name : {"A", "B", "C"})
            awaitTask(queue->add(pressOf("create", name)));
        awaitTask(queue->flush().wait());
        QCOMPARE(queue->presses().size(), 3);
        QVERIFY(queue->retrying());

        // The program restarts: the queue comes back from the preferences.
        queue = f.queue();
        QCOMPARE(queue->presses().size(), 3);
        QCOMPARE(queue->presses().at(1).body["name"], QJsonValue("B"));
        QCOMPARE(queue->drafts("w1", "RECEIPT").size(), 3);
        awaitTask(queue->flush().wait());
        QCOMPARE(f.server.count("POST", docs), 0);

        f.api->setBaseUrl(f.server.url(base));
        QSignalSpy changed(queue.get(), &StockQueue::changed);
        awaitTask(f.api->get("/ping")); // the link turns online
        QTRY_VERIFY(queue->presses().isEmpty());
        QCOMPARE(namesSent(f.server), (QStringList{"A", "B", "C"}));
        const auto sent = f.server.requests("POST", docs);
        QCOMPARE(sent.at(0).header("Idempotency-Key"), sent.at(0).header("Idempotency-Key"));
        QCOMPARE(queue->sent().size(), 3);
        QVERIFY(!queue->retrying());
        QVERIFY(!changed.isEmpty());
        // Nothing is sent twice, also by a later pass.
        awaitTask(queue->flush().wait());
        QCOMPARE(f.server.count("POST", docs), 3);
    }

    void refusedPressesStayUntilDismissed() {
        Fixture f;
        f.server.on("POST", docs, [](const FakeRequest& r) {
            const QString name = r.json().toObject()["name"].toString();
            if (name == "A")
                return FakeResponse::error(422, "VALIDATION_FAILED", "Склад закрыт");
            if (name == "C")
                return FakeResponse::error(503, "UNAVAILABLE", "Позже");
            return FakeResponse::json(QJsonObject{{"id", QString("doc-" + name)}}, 201);
        });
        auto queue = f.queue();
        queue->refusalText = [](std::exception_ptr e) {
            try {
                std::rethrow_exception(e);
            } catch (const ApiException& api) {
                return api.userMessage(appStrings());
            }
        };
        const StockPress a = pressOf("create", "A");
        for (const StockPress& p :
             {a, pressOf("create", "B"), pressOf("create", "C"), pressOf("create", "D")})
            awaitTask(queue->add(p));
        awaitTask(queue->flush().wait());
        // A refused, B taken, C met a temporary refusal: the pass stops before D.
        QCOMPARE(namesSent(f.server), (QStringList{"A", "B", "C"}));
        QCOMPARE(queue->presses().size(), 3);
        QCOMPARE(queue->press(a.id)->refusal, std::optional<QString>("Склад закрыт"));
        QVERIFY(queue->presses().at(1).waiting());

        // A refused press is never sent again; a waiting press cannot be dismissed.
        awaitTask(queue->flush().wait());
        QCOMPARE(namesSent(f.server).count("A"), 1);
        const QString waitingId = queue->presses().at(1).id;
        awaitTask(queue->dismiss(waitingId));
        QCOMPARE(queue->presses().size(), 3);
        awaitTask(queue->dismiss(a.id));
        QVERIFY(!queue->press(a.id));
        QCOMPARE(f.queue()->presses().size(), 2); // gone from the preferences too
    }

    void postWaitsForItsCreate() {
        Fixture f;
        f.server.on("POST", docs, [](const FakeRequest& r) {
            const QString name = r.json().toObject()["name"].toString();
            if (name == "refused")
                return FakeResponse::error(409, "CONFLICT", "Уже есть");
            return FakeResponse::json(QJsonObject{{"id", "doc-9"}}, 201);
        });
        f.server.on("POST", docs + "/doc-9/post", FakeResponse::json(QJsonObject{{"posted", true}}));
        auto queue = f.queue();
        const StockPress create = pressOf("create", "made");
        StockPress post = pressOf("post", "post");
        post.draft = create.id;
        post.first = {};
        post.body = QJsonObject{{"offline", true}};
        // The post comes first in the queue: it waits for its create, then goes in the next pass.
        awaitTask(queue->add(post));
        awaitTask(queue->add(create));
        QCOMPARE(queue->postOf(std::nullopt, create.id)->id, post.id);
        awaitTask(queue->flush().wait());
        QCOMPARE(f.server.count("POST", docs + "/doc-9/post"), 0);
        QCOMPARE(queue->presses().size(), 1);
        awaitTask(queue->flush().wait());
        QCOMPARE(f.server.count("POST", docs + "/doc-9/post"), 1);
        QVERIFY(queue->presses().isEmpty());

        // A create that was refused leaves its post refused with the no-document text.
        const StockPress refused = pressOf("create", "refused");
        StockPress orphan = pressOf("post", "orphan");
        orphan.draft = refused.id;
        awaitTask(queue->add(refused));
        awaitTask(queue->add(orphan));
        awaitTask(queue->flush().wait());
        QCOMPARE(queue->press(orphan.id)->refusal,
                 std::optional<QString>("Документ не дошёл, поэтому провести его нельзя"));
    }

    // Another holder keeps the queue's lock (a stopped copy of the program): presses wait in
    // memory and are stored in their order once it lets go, so a posting still follows the
    // creation it posts; each is sent once.
    void pressesHeldUpAreStoredInTheirOrder() {
        Fixture f;
        f.server.on("POST", docs, FakeResponse::json(QJsonObject{{"id", "doc-9"}}, 201));
        f.server.on("POST", docs + "/doc-9/post", FakeResponse::json(QJsonObject{{"posted", true}}));
        auto store = std::make_shared<PrefsStore>(f.ini);
        store->setPatience(200ms);
        StockQueue queue(store);
        queue.retry = 1h;
        awaitTask(queue.signedIn("u1", f.api.get()));
        awaitTask(queue.flush().wait());
        const QStringList locks = QDir(f.settings.path()).entryList({"*stockQueue-u1-*.journal.lock"});
        QCOMPARE(locks.size(), 1);
        StoreLock other(f.settings.path() + u'/' + locks.first());
        QVERIFY(other.tryLock());

        const StockPress create = pressOf("create", "made");
        StockPress post = pressOf("post", "post");
        post.draft = create.id;
        post.first = {};
        post.body = QJsonObject{{"offline", true}};
        QVERIFY(!awaitTask(queue.add(create)));
        QVERIFY(!awaitTask(queue.add(post)));
        QVERIFY(queue.inMemory(create.id) && queue.inMemory(post.id));
        QCOMPARE(queue.presses().size(), 2);
        QCOMPARE(queue.postOf(std::nullopt, create.id)->id, post.id);
        QVERIFY(queue.retrying());

        other.unlock();
        awaitTask(queue.flush().wait());
        QVERIFY(!queue.inMemory(create.id) && !queue.inMemory(post.id));
        QVERIFY(queue.presses().isEmpty());
        QStringList sent;
        for (const FakeRequest& r : f.server.requests())
            if (r.method == "POST")
                sent << r.path;
        QCOMPARE(sent, (QStringList{docs, docs + "/doc-9/post"}));
        QCOMPARE(f.server.requests("POST", docs).first().header("Idempotency-Key"), create.key.toUtf8());
        awaitTask(queue.flush().wait());
        QCOMPARE(f.server.count("POST", docs), 1);
        QCOMPARE(f.server.count("POST", docs + "/doc-9/post"), 1);
        QVERIFY(!queue.retrying());
    }

    void reusedKeyIsAnsweredWithTheFirstBody() {
        Fixture f;
        f.server.on("POST", base + "/inventory-sessions/s 1/counts", [](const FakeRequest& r) {
            if (r.json().toObject().contains("deviceEventId"))
                return FakeResponse::error(422, "IDEMPOTENCY_KEY_REUSED");
            return FakeResponse::json(QJsonObject{{"ok", true}});
        });
        auto queue = f.queue();
        StockPress count = pressOf("count", "c");
        count.sessionId = "s 1";
        count.itemId = "i1";
        count.body = QJsonObject{{"qty", "2"}, {"deviceEventId", count.id}};
        count.first = QJsonObject{{"qty", "2"}};
        awaitTask(queue->add(count));
        QCOMPARE(queue->counts("s 1").size(), 1);
        awaitTask(queue->flush().wait());
        QVERIFY(queue->presses().isEmpty());
        const auto sent = f.server.requests("POST", base + "/inventory-sessions/s 1/counts");
        QCOMPARE(sent.size(), 2);
        QCOMPARE(sent[1].json(), QJsonValue(count.first));
        QCOMPARE(sent[1].header("Idempotency-Key"), count.key.toLatin1());
    }

    void createTakenWithoutAnIdIsShownAsRefused() {
        Fixture f;
        f.server.queue("POST", docs, FakeResponse::json(QJsonObject{{"status", "ok"}}, 201));
        f.server.queue("POST", docs, FakeResponse::text("<html>ok</html>", 200, "text/html"));
        auto queue = f.queue();
        queue->retry = 30ms;
        const StockPress noId = pressOf("create", "no-id");
        const StockPress html = pressOf("create", "html");
        awaitTask(queue->add(noId));
        awaitTask(queue->add(html));
        awaitTask(queue->flush().wait());
        QCOMPARE(queue->press(noId.id)->refusal, std::optional<QString>("Ответ не понятен, обновите данные"));
        QCOMPARE(queue->press(html.id)->refusal, std::optional<QString>("Ответ не понятен, обновите данные"));
        QVERIFY(!queue->retrying()); // nothing waits: no resending every retry period
        QCOMPARE(f.server.count("POST", docs), 2);
    }

    void retryTimerSendsAfterATemporaryRefusal() {
        Fixture f;
        f.server.queue("POST", docs, FakeResponse::error(503, "UNAVAILABLE", "Позже"));
        f.server.on("POST", docs, FakeResponse::json(QJsonObject{{"id", "d1"}}, 201));
        auto queue = f.queue();
        queue->retry = 30ms;
        awaitTask(queue->add(pressOf("create", "A")));
        awaitTask(queue->flush().wait());
        QCOMPARE(queue->presses().size(), 1);
        QCOMPARE(f.api->link(), TabroLink::online); // no link change to wake the queue
        QTRY_VERIFY(queue->presses().isEmpty());
        QCOMPARE(f.server.count("POST", docs), 2);
        QVERIFY(!queue->retrying());
    }

    void usersAndInstancesKeepTheirOwnPresses() {
        Fixture f;
        f.api->setBaseUrl(closedPortUrl());
        auto first = f.queue("u1");
        auto second = f.queue("u1"); // another running instance of the program
        awaitTask(first->add(pressOf("create", "one")));
        awaitTask(second->add(pressOf("create", "two")));
        QCOMPARE(f.queue("u1")->presses().size(), 2);

        auto other = f.queue("u2");
        QVERIFY(other->presses().isEmpty());
        awaitTask(other->add(pressOf("create", "theirs")));
        awaitTask(other->signedIn("u1", f.api.get()));
        awaitTask(other->flush().wait());
        QCOMPARE(other->presses().size(), 2);
        other->signedOut();
        QVERIFY(other->presses().isEmpty());
        QCOMPARE(f.queue("u2")->presses().size(), 1);

        // A damaged stored queue reads as empty and is overwritten by the next change.
        QSettings(f.ini, QSettings::IniFormat).setValue("stockQueue:u3", "{not json");
        auto damaged = f.queue("u3");
        QVERIFY(damaged->presses().isEmpty());
        awaitTask(damaged->add(pressOf("create", "fresh")));
        QCOMPARE(f.queue("u3")->presses().size(), 1);
    }

    // Two running instances flush the same queue at once: one sends while the other waits its
    // turn, and each press reaches the server once.
    void twoInstancesFlushingSendEachPressOnce() {
        Fixture f;
        f.server.on("POST", docs, [](const FakeRequest& r) {
            return FakeResponse::json(
                       QJsonObject{{"id", QString("doc-" + r.json().toObject()["name"].toString())}}, 201)
                .delayHead(20);
        });
        auto first = f.queue();
        for (const char* name : {"A", "B", "C", "D"})
            awaitTask(first->add(pressOf("create", name)));
        // The other instance starts now and finds the four presses waiting.
        auto otherApi = std::make_unique<CoreApi>(f.server.url(base));
        otherApi->accept(QJsonObject{{"accessToken", "a"}, {"refreshToken", "r"}});
        auto second = std::make_unique<StockQueue>(std::make_shared<PrefsStore>(f.ini));
        second->retry = 1h;
        otherApi->setBaseUrl(closedPortUrl()); // its own first pass at sign-in finds no server
        awaitTask(second->signedIn("u1", otherApi.get()));
        awaitTask(second->flush().wait());
        otherApi->setBaseUrl(f.server.url(base));
        QCOMPARE(second->presses().size(), 4);
        const TabroSharedTask<void> one = first->flush();
        const TabroSharedTask<void> two = second->flush();
        QTRY_VERIFY(one.isDone() && two.isDone());
        awaitTask(second->flush().wait());
        awaitTask(first->flush().wait());
        QCOMPARE(namesSent(f.server), (QStringList{"A", "B", "C", "D"}));
        QVERIFY(first->presses().isEmpty());
        QVERIFY(second->presses().isEmpty());
        // Keys are made within the same millisecond, so their order says nothing: A's by its doc.
        const QString keyOfA = first->sent().key(QString("doc-A"));
        QVERIFY(!keyOfA.isEmpty());
        QCOMPARE(second->sent().value(keyOfA), QString("doc-A"));
    }

    // What an earlier version kept in the preferences is the queue after the upgrade.
    void storedQueueOfAnEarlierVersionIsKept() {
        Fixture f;
        f.api->setBaseUrl(closedPortUrl());
        const StockPress a = pressOf("create", "A");
        StockPress post = pressOf("post", "P");
        post.draft = "made-before";
        const QJsonObject stored{{"presses", QJsonArray{a.toJson(), post.toJson()}},
                                 {"sent", QJsonObject{{"made-before", "doc-7"}}}};
        QSettings(f.ini, QSettings::IniFormat)
            .setValue("stockQueue:u1",
                      QString::fromUtf8(QJsonDocument(stored).toJson(QJsonDocument::Compact)));
        auto queue = f.queue();
        QCOMPARE(queue->presses().size(), 2);
        QCOMPARE(queue->presses().at(0).toJson(), a.toJson());
        QCOMPARE(queue->sent().value("made-before"), QString("doc-7"));
        QVERIFY(!QSettings(f.ini, QSettings::IniFormat).contains("stockQueue:u1"));
        awaitTask(queue->add(pressOf("count", "C")));
        QCOMPARE(f.queue()->presses().size(), 3);
    }

    void pressRecordRoundTrip() {
        StockPress p = pressOf("post", "x");
        p.documentId = "d/1";
        p.view = QJsonObject{{"qty", "3"}};
        p.refusal = "нет";
        const auto back = StockPress::fromJson(p.toJson());
        QVERIFY(back);
        QCOMPARE(back->toJson(), p.toJson());
        QCOMPARE(back->path(), std::optional<QString>("/stock-documents/d%2F1/post"));
        QJsonObject broken = p.toJson();
        broken.remove("key");
        QVERIFY(!StockPress::fromJson(broken));
        StockPress loose = pressOf("post", "y");
        QVERIFY(!loose.path());
        QCOMPARE(QString::fromUtf8(PressKept(loose).what()), "PressKept(post " + loose.id + ")");
    }
};

TABRO_TEST(StockQueueTest)
#include "stock_queue_test.moc"
