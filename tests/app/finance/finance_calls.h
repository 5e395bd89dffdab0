#pragma once
// The wire table of the finance server calls and the checks run over it: what each call sends
// through the fake server, and, for the named exactly-once calls, how the key lives.

#include "api/core_api.h"
#include "finance_fixture.h"
#include "state/finance/finance_api.h"

#include <QJsonDocument>
#include <QTest>

#include <functional>

// One call and what it must send. rawPath is the path as sent (percent-encoded), query the
// query as sent in its order, body the parsed JSON body (undefined: no JSON, file names the
// file's bytes then), once the operation name and draftKey the caller's key.
struct FinanceWire {
    const char* label;
    std::function<void(FinanceApi&)> call;
    QByteArray method;
    QString rawPath;
    QString query;
    QJsonValue body = QJsonValue::Undefined;
    QString once;
    QString draftKey;
    QByteArray file;
    QByteArray fileType;
};

inline const QString kFinanceBase = QStringLiteral("/api/v1");
inline const QStringList kFinanceRights{"finance.transaction.create", "dds.view", "till.accept_full"};

// Any call is answered with a list, the till settings and nothing else.
inline void answerAnyFinanceCall(FakeServer& server) {
    const QJsonObject answer{{"items", QJsonArray{QJsonObject{{"id", "x1"}, {"userId", "u1"}}}},
                             {"tillMixupTolerance", "100.00"}};
    for (const QByteArray method : {"GET", "POST", "PUT", "PATCH", "DELETE"})
        server.on(method, kFinanceBase + "/**", FakeResponse::json(answer));
}

inline QString sentQuery(const FakeRequest& r) {
    const qsizetype mark = r.rawTarget.indexOf('?');
    return mark < 0 ? QString() : QString::fromLatin1(r.rawTarget.mid(mark + 1));
}

// Each call sends exactly one request, as its row says; a named call uses its name's key.
inline void checkFinanceWire(const QList<FinanceWire>& rows) {
    const auto f = financeFixture(kFinanceRights);
    answerAnyFinanceCall(f->server);
    const std::shared_ptr<OperationKeys> keys = f->controller->api().keys();
    for (const FinanceWire& row : rows) {
        const QByteArray label(row.label);
        QString named;
        QString keptNamed;
        if (!row.once.isEmpty()) {
            named = awaitTask(keys->open(row.once));
            // A write kept on its subject goes under the name of its subject and request.
            keptNamed =
                awaitTask(keys->open(CoreApi::keptName(row.once, row.method, row.rawPath, row.body)));
        }
        const qsizetype before = f->server.requests().size();
        FinanceApi api(*f->controller);
        row.call(api);
        QCOMPARE(f->server.requests().size(), before + 1);
        const FakeRequest& r = f->server.requests().last();
        QVERIFY2(r.method == row.method, label.constData());
        const QByteArray target =
            r.rawTarget.left(r.rawTarget.indexOf('?') < 0 ? r.rawTarget.size() : r.rawTarget.indexOf('?'));
        QVERIFY2(target == (kFinanceBase + row.rawPath).toUtf8(),
                 QByteArray(label + ": " + target).constData());
        QVERIFY2(sentQuery(r) == row.query, QByteArray(label + ": " + sentQuery(r).toUtf8()).constData());
        QVERIFY2(!r.hasHeader("If-Match"), label.constData());
        if (!row.file.isEmpty()) {
            QVERIFY2(r.body == row.file, label.constData());
            QVERIFY2(r.header("Content-Type") == row.fileType, label.constData());
        } else if (!row.body.isUndefined()) {
            QVERIFY2(r.json() == row.body, QByteArray(label + ": " + r.body).constData());
        }
        if (!row.once.isEmpty())
            QVERIFY2(r.header("Idempotency-Key") == named.toUtf8() || r.header("Idempotency-Key") == keptNamed.toUtf8(),
                     label.constData());
        if (!row.draftKey.isEmpty())
            QVERIFY2(r.header("Idempotency-Key") == row.draftKey.toUtf8(), label.constData());
    }
}

// Every named call: a lost answer keeps the key for the retry, also over a restart; a definite
// refusal frees the name; a key the server already used raises OperationRecorded for the name.
inline void checkFinanceOnce(const QList<FinanceWire>& rows) {
    for (const FinanceWire& row : rows) {
        if (row.once.isEmpty())
            continue;
        const QByteArray label(row.label);
        const QString route = kFinanceBase + row.rawPath;
        auto f = financeFixture(kFinanceRights);
        f->server.on(row.method, kFinanceBase + "/**", FakeResponse::dropped());
        auto attempt = [&row](ControllerFixture& fixture) {
            FinanceApi api(*fixture.controller);
            row.call(api);
        };
        QVERIFY_THROWS_EXCEPTION(OfflineException, attempt(*f));
        const QByteArray key = f->server.requests().last().header("Idempotency-Key");
        QVERIFY2(!key.isEmpty(), label.constData());
        QVERIFY_THROWS_EXCEPTION(OfflineException, attempt(*f));
        QVERIFY2(f->server.requests().last().header("Idempotency-Key") == key, label.constData());

        const std::shared_ptr<MemoryStore> store = f->store;
        f.reset();
        f = financeFixture(kFinanceRights, {}, {}, store);
        f->server.on(row.method, kFinanceBase + "/**", FakeResponse::error(422, "VALIDATION_FAILED"));
        QVERIFY_THROWS_EXCEPTION(ApiException, attempt(*f));
        QVERIFY2(f->server.requests().last().header("Idempotency-Key") == key, label.constData());

        f->server.on(row.method, kFinanceBase + "/**", FakeResponse::error(409, "IDEMPOTENCY_KEY_REUSED"));
        try {
            attempt(*f);
            QFAIL(QByteArray(label + ": no OperationRecorded").constData());
        } catch (const OperationRecorded& recorded) {
            // A kept write's name is its subject's, followed by what it sends.
            QVERIFY2(recorded.name == row.once || recorded.name.startsWith(row.once + u'#'),
                     QByteArray(label + ": " + recorded.name.toUtf8()).constData());
        }
        QVERIFY2(f->server.requests().last().header("Idempotency-Key") != key, label.constData());
        QVERIFY2(f->server.requests().last().rawTarget.startsWith(route.toUtf8()), label.constData());
    }
}
