// The journal's query and server calls through the fake server, and the shared dictionary.
#include "journal_fixture.h"
#include "state/control/journal_api.h"
#include "test_main.h"
#include "ui/journal/journal_common.h"

#include "api/operation_keys.h"
#include "i18n/tabro_language.h"

using namespace jr;

namespace {

// Runs the task to its end and reports whether it threw. Every exception counts, whatever its
// type, and the result of a task that succeeds is dropped, so true says only that the call failed,
// not why.
template <typename T> bool fails(QCoro::Task<T>&& task) {
    try {
        awaitTask(std::move(task));
    } catch (...) {
        return true;
    }
    return false;
}

QByteArray keyOf(const FakeRequest& r) {
    return r.header("Idempotency-Key");
}

} // namespace

// The server tests set the fake server's answers, make the calls and read its log. queue() gives
// an answer for one request and is used up first; on() sets the standing answer for the rest. That
// order is what lets a test play a failure followed by a success.
class JournalApiTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void queryIsSentInOrderAndTrimmed() {
        struct Case {
            const char* name;
            JournalQuery query;
            QString sent;
        };
        // Fields left unset are not sent, and neither is errorsOnly when false or q when it holds
        // only spaces. What is left of q after trimming is percent-encoded: " 15 " gives 15, and
        // +7 701 gives %2B7%20701, since a bare plus in a query is commonly read as a space.
        // 9000000000 is past the 32-bit range, so cashOperationNo has to be wider than that. The
        // initialisers must follow the order in which JournalQuery declares its fields, as C++
        // demands.
        const std::vector<Case> cases{
            {"every key in its order",
             JournalQuery{.from = u"2026-12-01"_qs,
                          .to = u"2026-12-31"_qs,
                          .restaurantId = u"r1"_qs,
                          .cityId = u"c1"_qs,
                          .userId = u"u1"_qs,
                          .roleCode = u"owner"_qs,
                          .section = u"STOCK"_qs,
                          .eventType = u"stock.post"_qs,
                          .result = u"ERROR"_qs,
                          .origin = u"POS"_qs,
                          .errorsOnly = true,
                          .orderNo = 15,
                          .tillSessionNo = 7,
                          .cashOperationNo = 3,
                          .correlationId = u"op-1"_qs,
                          .metric = u"actions"_qs,
                          .q = u"бой"_qs,
                          .importance = u"HIGH"_qs,
                          .device = u"POS"_qs},
             u"from=2026-12-01&to=2026-12-31&restaurantId=r1&cityId=c1&userId=u1&roleCode=owner&section="
             u"STOCK&"
             "eventType=stock.post&result=ERROR&origin=POS&errorsOnly=true&orderNo=15&tillSessionNo=7&"
             "cashOperationNo=3&correlationId=op-1&metric=actions&q=%D0%B1%D0%BE%D0%B9&importance=HIGH&device=POS"_qs},
            {"nothing set", JournalQuery{}, QString()},
            {"q of spaces only", JournalQuery{.q = u"   "_qs}, QString()},
            {"q trimmed", JournalQuery{.q = u" 15 "_qs}, u"q=15"_qs},
            {"q with a plus", JournalQuery{.q = u"+7 701"_qs}, u"q=%2B7%20701"_qs},
            {"errors only off", JournalQuery{.errorsOnly = false}, QString()},
            {"errors only on", JournalQuery{.errorsOnly = true}, u"errorsOnly=true"_qs},
            {"order number", JournalQuery{.orderNo = 15}, u"orderNo=15"_qs},
            {"shift number", JournalQuery{.tillSessionNo = 4}, u"tillSessionNo=4"_qs},
            {"cash operation number", JournalQuery{.cashOperationNo = 9000000000},
             u"cashOperationNo=9000000000"_qs},
            {"correlation id alone", JournalQuery{.correlationId = u"op-7"_qs}, u"correlationId=op-7"_qs},
        };
        for (const Case& c : cases)
            QVERIFY2(apiQuery(c.query.parameters()) == c.sent,
                     qPrintable(QString::fromLatin1(c.name) + u": "_qs + apiQuery(c.query.parameters())));
    }

    void callsReachTheServerAsWritten() {
        Signed s({"journal.finance.view"});
        FakeServer& server = s.server();
        server.on("GET", b + "/journal",
                  FakeResponse::json(QJsonObject{{"items", QJsonArray{}}, {"nextCursor", "c2"}}));
        // These three calls need an items list in the answer and fail without one, as
        // answersWithoutItemsFail shows; the paths in the next loop are answered with a plain
        // object.
        for (const char* path : {"/journal/views", "/journal/objects/**", "/journal/orders/*"})
            server.on("GET", b + QString::fromLatin1(path), FakeResponse::json(list({})));
        for (const char* path : {"/journal/activity", "/journal/integrity", "/journal/dictionary",
                                 "/journal/importance", "/journal/entries/**"})
            server.on("GET", b + QString::fromLatin1(path), FakeResponse::json(QJsonObject{{"ok", true}}));
        JournalApi api(s.c());
        const JournalQuery query{.section = u"STOCK"_qs, .q = u" бой "_qs};
        struct Case {
            const char* name;
            std::function<void()> call;
            QByteArray method;
            QString target; // as sent, after the base
            // Left Undefined, the body is not checked.
            QJsonValue body = QJsonValue::Undefined;
            // Whether the call must carry an Idempotency-Key: in this table each POST, PUT and
            // DELETE does, and no GET does.
            bool keyed = false;
        };
        // The table pins down what the calls add to their arguments. journalPage puts cursor and
        // limit=50 after the filters, while journalActivity sends the filters alone. Ids are
        // encoded as one path segment, so v/1 becomes v%2F1 and cannot split into two. A missing
        // importance is sent as an explicit null, which asks for the default again. The lambdas
        // capture api and query by reference, so the table must not outlive them.
        const std::vector<Case> cases{
            {"first page", [&] { awaitTask(api.journalPage(query)); }, "GET",
             u"/journal?section=STOCK&q=%D0%B1%D0%BE%D0%B9&limit=50"_qs},
            {"later page", [&] { awaitTask(api.journalPage(query, u"c2"_qs)); }, "GET",
             u"/journal?section=STOCK&q=%D0%B1%D0%BE%D0%B9&cursor=c2&limit=50"_qs},
            {"views", [&] { awaitTask(api.journalViews()); }, "GET", u"/journal/views"_qs},
            {"save view",
             [&] {
                 awaitTask(api.saveJournalView(u"Ошибки"_qs, JournalViewFilters::fromJson(QJsonObject{{"errorsOnly", true}})));
             },
             "POST", u"/journal/views"_qs,
             QJsonObject{{"name", "Ошибки"}, {"filters", QJsonObject{{"errorsOnly", true}}}}, true},
            {"delete view, an id with a slash", [&] { awaitTask(api.deleteJournalView(u"v/1"_qs)); },
             "DELETE", u"/journal/views/v%2F1"_qs, QJsonValue::Undefined, true},
            {"activity", [&] { awaitTask(api.journalActivity(query)); }, "GET",
             u"/journal/activity?section=STOCK&q=%D0%B1%D0%BE%D0%B9"_qs},
            {"integrity", [&] { awaitTask(api.journalIntegrity()); }, "GET", u"/journal/integrity"_qs},
            {"check", [&] { awaitTask(api.checkJournalIntegrity()); }, "POST", u"/journal/integrity/check"_qs,
             QJsonObject(), true},
            {"dictionary", [&] { awaitTask(api.journalDictionary()); }, "GET", u"/journal/dictionary"_qs},
            {"importance", [&] { awaitTask(api.journalImportance()); }, "GET", u"/journal/importance"_qs},
            {"importance back to default",
             [&] { awaitTask(api.setJournalImportance(u"order.cancel"_qs, std::nullopt)); }, "PUT",
             u"/journal/importance/order.cancel"_qs, QJsonObject{{"importance", QJsonValue::Null}}, true},
            {"importance high", [&] { awaitTask(api.setJournalImportance(u"order.cancel"_qs, u"HIGH"_qs)); },
             "PUT", u"/journal/importance/order.cancel"_qs, QJsonObject{{"importance", "HIGH"}}, true},
            {"object history, an id with a slash",
             [&] { awaitTask(api.journalObject(u"stock_document"_qs, u"a/b"_qs)); }, "GET",
             u"/journal/objects/stock_document/a%2Fb"_qs},
            {"order events", [&] { awaitTask(api.journalOrder(u"ord 1"_qs)); }, "GET",
             u"/journal/orders/ord%201"_qs},
            {"entry", [&] { awaitTask(api.journalEntry(u"audit"_qs, u"e/9"_qs)); }, "GET",
             u"/journal/entries/audit/e%2F9"_qs},
        };
        for (const Case& c : cases) {
            // Cleared for each case, so that exactly one request in the log means the call sent no
            // extra one.
            server.clearLog();
            c.call();
            const QList<FakeRequest> sent = server.requests();
            QVERIFY2(sent.size() == 1, c.name);
            const FakeRequest& r = sent.first();
            QVERIFY2(r.method == c.method, c.name);
            // The raw target is compared because a decoded path would show v%2F1 and v/1 alike.
            QVERIFY2(QString::fromUtf8(r.rawTarget) == b + c.target,
                     qPrintable(QString::fromUtf8(r.rawTarget)));
            if (!c.body.isUndefined())
                QVERIFY2(r.json() == c.body, c.name);
            // The ! binds before ==, so this compares two bools and fails both ways: a change sent
            // without a key, or a read sent with one.
            QVERIFY2(!keyOf(r).isEmpty() == c.keyed, c.name);
        }
    }

    void exportReadsBytesAndRefreshesOnce() {
        Signed s({"journal.orders.view"});
        // The length 10 is given because the text starts with a zero byte, at which a QByteArray
        // made from a plain C string would stop: one zero and the nine characters after it. The
        // bytes are not JSON, so the export has to hand them back unparsed.
        const QByteArray xlsx = QByteArray::fromHex("504b0304") + QByteArray("\0 not json", 10);
        // The first try gets the 401 and later ones the file, so the expected trail is export,
        // refresh, export: two requests to export and one to refresh.
        s.server().queue("GET", b + "/journal/export", FakeResponse::error(401, "UNAUTHORIZED"));
        s.server().on("GET", b + "/journal/export",
                      FakeResponse::text(xlsx, 200, "application/octet-stream"));
        s.server().on(
            "POST", b + "/auth/refresh",
            FakeResponse::json(QJsonObject{{"accessToken", "access-2"}, {"refreshToken", "refresh-2"}}));
        const QByteArray got = awaitTask(JournalApi(s.c()).journalExcel(JournalQuery{.errorsOnly = true}));
        QCOMPARE(got, xlsx);
        QCOMPARE(s.server().count("GET", b + "/journal/export"), 2);
        QCOMPARE(s.server().count("POST", b + "/auth/refresh"), 1);
        QCOMPARE(s.server().requests("GET", b + "/journal/export").last().query.toString(),
                 u"errorsOnly=true"_qs);
        // A refusal after the refresh fails the export.
        s.server().on("GET", b + "/journal/export", FakeResponse::error(403, "FORBIDDEN"));
        QVERIFY(fails(JournalApi(s.c()).journalExcel(JournalQuery{})));
    }

    void answersWithoutItemsFail() {
        Signed s({"journal.finance.view"});
        // The answer is valid JSON with the list under rows and not items. The calls have to fail
        // on it and not take it for an empty list.
        for (const char* path : {"/journal/views", "/journal/objects/**", "/journal/orders/*"})
            s.server().on("GET", b + QString::fromLatin1(path),
                          FakeResponse::json(QJsonObject{{"rows", QJsonArray{}}}));
        JournalApi api(s.c());
        QVERIFY(fails(api.journalViews()));
        QVERIFY(fails(api.journalObject(u"till_session"_qs, u"s1"_qs)));
        QVERIFY(fails(api.journalOrder(u"o1"_qs)));
    }

    // The name an operation's key is kept under shows in the key the retry sends.
    void namedOperationsKeepTheirKeys() {
        Signed s({"journal.system.view"});
        JournalApi api(s.c());
        // The same key store that the calls use, so open() with the right name returns the key a
        // failed call left behind.
        const std::shared_ptr<OperationKeys> keys = s.c().api().keys();

        s.server().queue("POST", b + "/journal/integrity/check", FakeResponse::gatewayPage(503));
        s.server().on("POST", b + "/journal/integrity/check", FakeResponse::json(QJsonObject{{"ok", true}}));
        QVERIFY(fails(api.checkJournalIntegrity()));
        const QByteArray first = keyOf(s.server().requests().last());
        QCOMPARE(awaitTask(keys->open(u"journal-integrity"_qs)).toUtf8(), first);
        QCOMPARE(awaitTask(api.checkJournalIntegrity()).ok, true);
        QCOMPARE(keyOf(s.server().requests().last()), first);
        awaitTask(api.checkJournalIntegrity());
        // Once a call succeeds its key is finished with, and the next call is a new operation with
        // a new key.
        QVERIFY(keyOf(s.server().requests().last()) != first);

        // The level is part of the name, with default for no value, so setting HIGH after a failed
        // reset does not reuse the reset's key.
        for (const auto& [level, name] : {std::pair<std::optional<QString>, QString>{
                                              std::nullopt, u"journal-importance-order.cancel-default"_qs},
                                          {u"HIGH"_qs, u"journal-importance-order.cancel-HIGH"_qs}}) {
            s.server().queue("PUT", b + "/journal/importance/order.cancel", FakeResponse::gatewayPage(503));
            QVERIFY(fails(api.setJournalImportance(u"order.cancel"_qs, level)));
            QCOMPARE(awaitTask(keys->open(name)).toUtf8(), keyOf(s.server().requests().last()));
        }
    }

    void rightsByArea() {
        struct Case {
            QStringList rights;
            QString area;
            bool reads;
        };
        // A right opens just its own area, named by the code in capitals: orders in small letters
        // is refused even to the holder of journal.orders.view. TILL is refused after
        // journal.till.view was held a few cases earlier, so the table also shows that signInAs
        // replaces the rights and does not add to them.
        const std::vector<Case> cases{
            {{"journal.orders.view"}, u"ORDERS"_qs, true},
            {{"journal.finance.view"}, u"FINANCE"_qs, true},
            {{"journal.till.view"}, u"TILL"_qs, true},
            {{"journal.settings.view"}, u"SETTINGS"_qs, true},
            {{"journal.system.view"}, u"SYSTEM"_qs, true},
            {{"journal.finance.view"}, u"TILL"_qs, false},
            {{"journal.finance.view"}, u"DELIVERY"_qs, false},
            {{"journal.orders.view"}, u"orders"_qs, false},
        };
        Signed s({});
        QVERIFY(!JournalApi::canSeeJournal(s.c()));
        QVERIFY(!JournalApi::canOpenOrder(s.c()));
        for (const Case& c : cases) {
            s.signInAs(c.rights, u"u1"_qs);
            QVERIFY(JournalApi::canSeeJournal(s.c()));
            QVERIFY2(JournalApi::readsJournalArea(s.c(), c.area) == c.reads, qPrintable(c.area));
        }
        // This right opens an order without showing the journal, so the two checks must stay
        // separate.
        s.signInAs({"refund.create"}, u"u1"_qs);
        QVERIFY(JournalApi::canOpenOrder(s.c()));
        QVERIFY(!JournalApi::canSeeJournal(s.c()));
    }

    void dictionaryIsSharedPerLanguageAndSession() {
        Signed s({"journal.finance.view"});
        const QString path = b + "/journal/dictionary";
        FakeHold gate;
        // The first request is held open, so the second caller below arrives while it is still
        // unanswered.
        s.server().queue("GET", path, FakeResponse::json(dictionary()).held(gate));
        s.server().on("GET", path, FakeResponse::json(dictionary()));

        // Two callers at once: one request.
        const TabroSharedTask<JournalWords> one = journalWords(s.c(), u"ru"_qs);
        const TabroSharedTask<JournalWords> two = journalWords(s.c(), u"ru"_qs);
        QVERIFY(gate.waitForRequest());
        gate.release();
        QCOMPARE(awaitTask(one.wait()).canVerify, true);
        QCOMPARE(awaitTask(two.wait()).canVerify, true);
        QCOMPARE(s.server().count("GET", path), 1);

        // Another language is one more request; back to the first costs none.
        awaitTask(journalWords(s.c(), u"kk"_qs).wait());
        awaitTask(journalWords(s.c(), u"ru"_qs).wait());
        // The counts run on from one another: 1 for the shared request, 2 after kk with ru still
        // kept, 3 for the second user, 4 for the new session.
        QCOMPARE(s.server().count("GET", path), 2);

        // Another user asks again.
        s.signInAs({"journal.finance.view"}, u"u2"_qs);
        awaitTask(journalWords(s.c(), u"ru"_qs).wait());
        QCOMPARE(s.server().count("GET", path), 3);
        // So does the same user after signing out and in.
        awaitTask(s.c().logout());
        // User and rights are the same as before, so only the new session can account for the
        // fourth request.
        s.signInAs({"journal.finance.view"}, u"u2"_qs);
        awaitTask(journalWords(s.c(), u"ru"_qs).wait());
        QCOMPARE(s.server().count("GET", path), 4);
    }

    void failedDictionaryIsAskedAgain() {
        Signed s({"journal.finance.view"});
        const QString path = b + "/journal/dictionary";
        s.server().queue("GET", path, FakeResponse::error(500, "INTERNAL_ERROR"));
        s.server().on("GET", path, FakeResponse::json(dictionary()));
        QVERIFY(fails(journalWords(s.c(), u"ru"_qs).wait()));
        QCOMPARE(awaitTask(journalWords(s.c(), u"ru"_qs).wait()).canSetImportance, true);
        awaitTask(journalWords(s.c(), u"ru"_qs).wait());
        // One request failed and one succeeded; the third call finds the kept dictionary. Had the
        // failure been kept, the second call would have failed as well.
        QCOMPARE(s.server().count("GET", path), 2);
    }
};

TABRO_TEST(JournalApiTest)
#include "journal_api_test.moc"
