#pragma once
// A table of server calls and what each must put on the wire: method, path as sent, query,
// body, which idempotency key and If-Match. One check for every group's table.

#include "api/core_api.h"
#include "api/operation_keys.h"
#include "await_task.h"
#include "fake_server.h"
#include "raw_target.h"
#include "state/common/business_controller.h"

#include <QJsonValue>
#include <QTest>

#include <functional>

namespace api_wire {

// Kept: a write kept on its subject (CoreApi::postKept), the operation being the subject.
enum class Key { None, Fresh, Named, Caller, Kept };

struct Wire {
    const char* label;
    std::function<void(BusinessController&)> call;
    QByteArray method;
    QString rawPath; // empty: nothing may be sent
    QString query;
    QJsonValue body; // undefined: no body
    Key key;
    QString operation; // the name a once call keeps its key under; the key of a caller's call
    QByteArray ifMatch;
};

inline void run(auto task) {
    awaitTask(std::move(task));
}

// Makes the call and compares the one request it sent (or that it sent none) with the row.
inline void check(const Wire& wire, BusinessController& c, const FakeServer& server, const QString& base) {
    QString named;
    if (wire.key == Key::Named)
        named = awaitTask(c.api().keys()->open(wire.operation));
    // A kept write goes under the key its subject and request are named by.
    if (wire.key == Key::Kept)
        named = awaitTask(c.api().keys()->open(CoreApi::keptName(wire.operation, wire.method, wire.rawPath, wire.body)));
    const int before = int(server.requests().size());
    wire.call(c);
    const QList<FakeRequest> all = server.requests();
    if (wire.rawPath.isEmpty()) {
        QCOMPARE(all.size(), before);
        return;
    }
    QCOMPARE(all.size(), before + 1);
    const FakeRequest& r = all.last();
    QCOMPARE(r.method, wire.method);
    QCOMPARE(requestlog::rawPath(r, base), wire.rawPath);
    QCOMPARE(requestlog::rawQuery(r), wire.query);
    if (wire.body.isUndefined())
        QVERIFY(r.body.isEmpty());
    else
        QCOMPARE(r.json(), wire.body);
    QCOMPARE(r.hasHeader("Idempotency-Key"), wire.key != Key::None);
    if (wire.key == Key::Named || wire.key == Key::Kept)
        QCOMPARE(QString::fromLatin1(r.header("Idempotency-Key")), named);
    if (wire.key == Key::Caller)
        QCOMPARE(QString::fromLatin1(r.header("Idempotency-Key")), wire.operation);
    QCOMPARE(r.header("If-Match"), wire.ifMatch);
}

} // namespace api_wire
