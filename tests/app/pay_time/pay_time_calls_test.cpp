// The server calls of time rules, settlements and shift pay through the fake server: paths,
// queries, bodies, and the names exactly-once writes go under.
#include "../staff/staff_fixture.h"
#include "api/operation_keys.h"
#include "state/staff/pay_rules_api.h"
#include "test_main.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

#include <chrono>
#include <functional>

using namespace Qt::StringLiterals;

namespace {

const QString kBase = kStaffBase;

// The query as it was sent, not decoded, so comparisons also cover the order of parameters and
// their escaping. A target such as "/x?date=1" gives "date=1", and one without a question mark
// gives an empty string.
QString sentQuery(const FakeRequest& r) {
    const qsizetype mark = r.rawTarget.indexOf('?');
    return mark < 0 ? QString() : QString::fromLatin1(r.rawTarget.mid(mark + 1));
}

// The name a write went under, as the server's "already recorded" answer gives it back.
QString nameOf(ControllerFixture& f, const QByteArray& method, const QString& path,
               const std::function<QCoro::Task<void>()>& call) {
    // This 422 makes the client throw OperationRecorded, which carries the name. The queued answer
    // is used up by the call, so nameOf can be run again on the same fixture.
    f.server.queue(method, path, FakeResponse::error(422, u"IDEMPOTENCY_KEY_REUSED"_s));
    try {
        // The call starts inside the try block because the exception comes out of awaiting its
        // task. An exception of another type is not caught here and fails the test.
        awaitTask(call());
    } catch (const OperationRecorded& recorded) {
        return recorded.name;
    }
    // Reached when the call ended without OperationRecorded; the empty name then fails the
    // caller's comparison.
    return {};
}

// A central state not signed in yet: no branch is chosen.
std::unique_ptr<ControllerFixture> noBranchFixture() {
    // Without signIn the controller has no current branch, which settlementsWithAndWithoutBranch
    // checks before relying on it.
    return std::make_unique<ControllerFixture>(u"ru"_s);
}

} // namespace

// Each test builds its own fixture, so queued answers and recorded requests of one test cannot be
// counted in another.
class PayTimeCallsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The name is the branch followed by the position, with the word null in place of a missing
    // one: r1 without a position gives pay-time-override-r1-null. Two rules for different levels
    // therefore go under different names.
    void overrideNames_data() {
        QTest::addColumn<QJsonValue>("branch");
        QTest::addColumn<QJsonValue>("position");
        QTest::addColumn<QString>("name");
        QTest::newRow("a branch, any position")
            << QJsonValue(u"r1"_s) << QJsonValue(QJsonValue::Null) << u"pay-time-override-r1-null"_s;
        QTest::newRow("any branch, a position") << QJsonValue(QJsonValue::Null) << QJsonValue(u"pos-cook"_s)
                                                << u"pay-time-override-null-pos-cook"_s;
        QTest::newRow("both") << QJsonValue(u"r1"_s) << QJsonValue(u"pos-cook"_s)
                              << u"pay-time-override-r1-pos-cook"_s;
        // A default QJsonValue is Null, so both ids reach the rule as nullopt.
        QTest::newRow("ids left out") << QJsonValue() << QJsonValue() << u"pay-time-override-null-null"_s;
    }
    // PUT of the whole rule under its branch and position.
    void overrideNames() {
        QFETCH(QJsonValue, branch);
        QFETCH(QJsonValue, position);
        QFETCH(QString, name);
        auto f = staffFixture({u"payroll.manage"_s});
        // Turns a table cell into the optional id the rule takes: a string becomes the id and
        // whatever else becomes nullopt.
        const auto id = [](const QJsonValue& v) {
            return v.isString() ? std::optional(v.toString()) : std::nullopt;
        };
        const PayTimeRule rule{.restaurantId = id(branch), .positionId = id(position), .payBasis = u"FACT"_s};
        // The lambda captures a plain pointer; nameOf awaits the call before it returns, while f
        // still owns the controller.
        BusinessController* c = f->controller.get();
        QCOMPARE(nameOf(*f, "PUT", kBase + "/payroll/time-overrides",
                        [c, rule] { return PayRulesApi(*c).savePayTimeOverride(rule); }),
                 name);
        // The server records a request even when it answers with an error, so the body can be read
        // after nameOf.
        const FakeRequest sent = f->server.requests("PUT", kBase + "/payroll/time-overrides").last();
        // The whole rule goes: its ids (none as null), what is set and null for the rest.
        const QJsonObject body = sent.json().toObject();
        // value() of a missing key is Undefined, which is not equal to Null, so these comparisons
        // also prove that the key was sent.
        QCOMPARE(body.value("restaurantId"), branch.isString() ? branch : QJsonValue(QJsonValue::Null));
        QCOMPARE(body.value("positionId"), position.isString() ? position : QJsonValue(QJsonValue::Null));
        QCOMPARE(body.value("payBasis"), QJsonValue(u"FACT"_s));
        // roundingStep stands for the fields left unset: the key has to be there, with null in it.
        QVERIFY(body.contains("roundingStep") && body.value("roundingStep").isNull());
    }

    // A lost answer keeps the key for the retry; success frees the name for a new operation.
    void overrideKeyOutlivesATimeout() {
        auto f = staffFixture({u"payroll.manage"_s});
        // The held answers never arrive in time, so the wait is cut to 300 ms an exchange to keep
        // the test quick.
        f->controller->api().setTimeouts(std::chrono::milliseconds(300), std::chrono::milliseconds(300));
        const QString path = kBase + "/payroll/time-overrides";
        FakeHold never;
        // The client repeats a lost exchange once by itself: both are lost.
        f->server.queue("PUT", path, FakeResponse::json(QJsonObject{}).held(never));
        f->server.queue("PUT", path, FakeResponse::json(QJsonObject{}).held(never));
        // Takes over when the two queued answers are used up, so the third and fourth requests
        // succeed.
        f->server.on("PUT", path, FakeResponse::json(QJsonObject{{"id", "o1"}}));
        const PayTimeRule body{.restaurantId = u"r1"_s};
        PayRulesApi api(*f->controller);
        bool failed = false;
        try {
            awaitTask(api.savePayTimeOverride(body));
        } catch (const std::exception&) {
            // The kind of failure does not matter here; the flag proves that the first call really
            // failed, without which the key checks below would mean nothing.
            failed = true;
        }
        QVERIFY(failed);
        // The same body is saved twice more. The first of these is the retry of the lost operation
        // and succeeds; the second is a new operation that happens to have the same content.
        awaitTask(api.savePayTimeOverride(body));
        awaitTask(api.savePayTimeOverride(body));
        const QList<FakeRequest> sent = f->server.requests("PUT", path);
        // Two requests from the first call and its built-in repeat, one from the retry and one
        // from the new operation: 2 + 1 + 1 = 4, at indexes 0 and 1, 2, and 3.
        QCOMPARE(sent.size(), 4);
        QVERIFY(!sent.at(0).header("Idempotency-Key").isEmpty());
        // Request 2 belongs to a later call but carries the key of request 0, so a server that had
        // recorded the lost write can recognise it. Request 3 follows a success and must have a
        // key of its own, or it would pass for a repeat.
        QCOMPARE(sent.at(2).header("Idempotency-Key"), sent.at(0).header("Idempotency-Key"));
        QVERIFY(sent.at(3).header("Idempotency-Key") != sent.at(2).header("Idempotency-Key"));
        // Lets the held answers go before the hold and the fixture are destroyed.
        never.release();
    }

    void removeAndList() {
        auto f = staffFixture({u"payroll.manage"_s});
        // The id contains a slash on purpose, to show what happens to it when it becomes part of a
        // path.
        f->server.on("GET", kBase + "/payroll/time-overrides",
                     FakeResponse::json(QJsonObject{{"items", QJsonArray{QJsonObject{{"id", "o/1"}}}}}));
        const QList<PayTimeRule> list = awaitTask(PayRulesApi(*f->controller).payTimeOverrides());
        QCOMPARE(list.size(), 1);
        QCOMPARE(list.first().id, std::optional(u"o/1"_s));
        awaitTask(PayRulesApi(*f->controller).removePayTimeOverride(u"o/1"_s));
        // The fake server looks requests up by the decoded path, so the plain o/1 finds the
        // request here.
        const QList<FakeRequest> deletes =
            f->server.requests("DELETE", kBase + "/payroll/time-overrides/o/1");
        QCOMPARE(deletes.size(), 1);
        // rawTarget keeps the path as sent. The slash inside the id has to go as %2F; sent plainly
        // it would split the id into two path segments.
        QCOMPARE(deletes.first().rawTarget, QByteArray("/api/v1/payroll/time-overrides/o%2F1"));
    }

    // The branch is the current one at the call; the whole network sends none.
    void settlementsWithAndWithoutBranch() {
        // The calls below are given no branch; restaurantId=r2 in the queries comes from the
        // fixture's current branch.
        auto f = staffFixture({u"payroll.view"_s}, {}, QJsonObject{{"payroll", true}});
        f->server.on("GET", kBase + "/employee-settlements",
                     FakeResponse::json(QJsonObject{{"items", QJsonArray{}}}));
        // Routes are registered by the decoded path, so the space in the id is written plainly.
        f->server.on("GET", kBase + "/employee-settlements/e 1",
                     FakeResponse::json(QJsonObject{{"employeeName", "Айгерим"}}));
        // CRLF line ends, Cyrillic text and a cell that starts with an equals sign would each
        // reveal trimming, a wrong encoding or escaping on the way to the caller.
        f->server.on("GET", kBase + "/employee-settlements/export",
                     FakeResponse::text(QStringLiteral("Сотрудник;К выдаче\r\n=Айгерим;100.00\r\n").toUtf8(),
                                        200, "text/csv"));
        PayRulesApi api(*f->controller);
        (void)awaitTask(api.settlements(u"2026-03-15"_s));
        QCOMPARE(sentQuery(f->server.requests("GET", kBase + "/employee-settlements").last()),
                 u"date=2026-03-15&restaurantId=r2"_s);
        QCOMPARE(awaitTask(api.employeeSettlement(u"e 1"_s, u"2026-03-15"_s)).employeeName,
                 u"Айгерим"_s);
        // One employee's settlement is asked for by date alone, even though a branch is current;
        // compare the list above and the export below.
        QCOMPARE(sentQuery(f->server.requests("GET", kBase + "/employee-settlements/e 1").last()),
                 u"date=2026-03-15"_s);
        // The table exactly as the server wrote it: the app does not parse it.
        QCOMPARE(awaitTask(api.settlementsCsv(u"2026-03-15"_s)),
                 u"Сотрудник;К выдаче\r\n=Айгерим;100.00\r\n"_s);
        QCOMPARE(sentQuery(f->server.requests("GET", kBase + "/employee-settlements/export").last()),
                 u"date=2026-03-15&restaurantId=r2"_s);

        auto n = noBranchFixture();
        n->server.on("GET", kBase + "/employee-settlements",
                     FakeResponse::json(QJsonObject{{"items", QJsonArray{}}}));
        n->server.on("GET", kBase + "/employee-settlements/export", FakeResponse::text("x", 200, "text/csv"));
        // Checks the precondition: with a branch chosen, the two queries below would be testing
        // something else.
        QVERIFY(!n->controller->currentBranch());
        (void)awaitTask(PayRulesApi(*n->controller).settlements(u"2026-03-01"_s));
        (void)awaitTask(PayRulesApi(*n->controller).settlementsCsv(u"2026-03-01"_s));
        // The parameter is left out altogether, not sent with an empty value.
        QCOMPARE(sentQuery(n->server.requests("GET", kBase + "/employee-settlements").last()),
                 u"date=2026-03-01"_s);
        QCOMPARE(sentQuery(n->server.requests("GET", kBase + "/employee-settlements/export").last()),
                 u"date=2026-03-01"_s);
    }

    // Approvals go once per shift and kind, cancellations once per approval.
    void shiftPayBodiesAndNames() {
        auto f = staffFixture({u"payroll.overtime.approve"_s});
        BusinessController* c = f->controller.get();
        QVERIFY(PayRulesApi(*c).canApproveShiftPay());
        const QString approvals = kBase + "/shifts/s1/pay-approvals";
        // The name consists of the shift and the kind. Minutes and reason are not part of it, so a
        // second overtime approval for s1 goes under the same name even with other minutes.
        QCOMPARE(nameOf(*f, "POST", approvals,
                        [c] {
                            return PayRulesApi(*c).approveShiftPay(u"s1"_s, u"OVERTIME"_s, 45,
                                                                   u"Инвентаризация"_s);
                        }),
                 u"shift-pay-s1-OVERTIME"_s);
        // Comparing whole objects also catches an extra key, and minutes has to be a number and
        // not a string.
        QCOMPARE(f->server.requests("POST", approvals).last().json().toObject(),
                 (QJsonObject{{"kind", "OVERTIME"}, {"minutes", 45}, {"reason", "Инвентаризация"}}));
        // Same shift, other kind: the name differs, so approving unplanned time is not taken for a
        // repeat of the overtime approval.
        QCOMPARE(nameOf(*f, "POST", approvals,
                        [c] {
                            return PayRulesApi(*c).approveShiftPay(u"s1"_s, u"UNPLANNED"_s, 480, u"Замена"_s);
                        }),
                 u"shift-pay-s1-UNPLANNED"_s);
        const QString cancel = kBase + "/shifts/s1/pay-approvals/a7/cancel";
        // The approval's id is enough to name the cancellation; the shift appears in the path but
        // not in the name.
        QCOMPARE(nameOf(*f, "POST", cancel,
                        [c] { return PayRulesApi(*c).cancelShiftPay(u"s1"_s, u"a7"_s, u"Ошибка"_s); }),
                 u"shift-pay-cancel-a7"_s);
        QCOMPARE(f->server.requests("POST", cancel).last().json().toObject(),
                 (QJsonObject{{"reason", "Ошибка"}}));
        // The right to manage pay rules does not include approving shift pay. The temporary
        // fixture lives until the end of the full expression, so the controller is valid during
        // the check.
        QVERIFY(!PayRulesApi(*staffFixture({u"payroll.manage"_s})->controller).canApproveShiftPay());
    }
};

TABRO_TEST(PayTimeCallsTest)
#include "pay_time_calls_test.moc"
