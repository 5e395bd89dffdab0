// Every control call through the fake server: method, the target with its query in order, the
// body and how the answer is read; ids that are no plain segment, and the paths an answer may
// not send the program to.
#include "api/api_exception.h"
#include "control_fixture.h"
#include "state/common/decision_records.h"
#include "state/control/control_api.h"
#include "test_main.h"
#include "ui/common/controller_texts.h"
#include "ui/control/control_common.h"

#include <QSignalSpy>
#include <QTest>

namespace {
using Call = std::function<QCoro::Task<QJsonValue>(BusinessController&)>;

// Compile-time test for a QList of any element type. It lets asJson count a list without a branch
// for each record type. The general template says false and the specialisation below says true.
template <typename T> struct IsList : std::false_type {};
template <typename T> struct IsList<QList<T>> : std::true_type {};

// What stands for an answer read into its record: the member the record reads first of the
// sample, or the count of a list.
template <typename T> QCoro::Task<QJsonValue> asJson(QCoro::Task<T> task) {
    // The task is a by-value parameter, so it lives in this coroutine's frame while the reply is
    // pending. A reference would dangle, since the rows pass a temporary and return at once. An
    // exception from the call leaves through here to whoever awaits.
    T value = co_await std::move(task);
    // The branch is picked at compile time and the others are discarded, so a member such as
    // scopeName need exist just on the type that its branch names. A new record type needs a
    // branch of its own, or it lands in the last one and must offer value_or.
    if constexpr (std::is_same_v<T, QJsonObject>) {
        co_return value;
    } else if constexpr (IsList<T>::value) {
        // The cast names one QJsonValue constructor. The size type may be a plain long, which fits
        // the int, qint64 and double constructors equally badly and would not compile.
        co_return QJsonValue(qint64(value.size()));
    } else if constexpr (std::is_same_v<T, ProblemList>) {
        // ProblemList is a record holding its rows in items, not a QList, so IsList is false for
        // it and the count is taken here.
        co_return QJsonValue(qint64(value.items.size()));
    } else if constexpr (std::is_same_v<T, Problem>) {
        co_return value.id;
    } else if constexpr (std::is_same_v<T, ControlDashboard>) {
        co_return value.scopeName;
    } else if constexpr (std::is_same_v<T, LiveBranch>) {
        co_return value.name;
    } else if constexpr (std::is_same_v<T, OnlinePauseState>) {
        co_return value.restaurantId;
    } else if constexpr (std::is_same_v<T, ProblemSweep>) {
        co_return value.created;
    } else if constexpr (std::is_same_v<T, ControlSettings>) {
        // A threshold that was not read becomes an empty string, so the row fails on the
        // comparison instead of on an empty optional. For kRecord the number 2 under "created"
        // comes back as the text "2".
        co_return value.threshold(u"created"_s).value_or(QString());
    } else if constexpr (std::is_same_v<T, Decisions>) {
        // Decisions keeps the answer as it came, so its rows expect the full kRecord back.
        co_return value.answer;
    } else {
        // Reached by corePath, whose result is optional. An absent value turns into the text
        // "none", which a row can compare like any other value.
        co_return value.value_or(QJsonValue(u"none"_s));
    }
}

// One object that serves all the calls reading a single record. The name and scope.name differ on
// purpose of the check: a dashboard must give "Сеть" and a live card "Абай", so reading the wrong
// one of the two fails.
const QJsonObject kRecord{{"id", "p1"},           {"title", "Недостача"},
                          {"name", "Абай"},       {"scope", QJsonObject{{"name", "Сеть"}}},
                          {"restaurantId", "r1"}, {"created", 2}};
// Two items, so a list call that reads them all gives 2. Both are objects, because the list calls
// refuse other items.
const QJsonObject kList{{"items", QJsonArray{QJsonObject{{"id", "a"}}, QJsonObject{{"id", "b"}}}}};
} // namespace

// Lets a Call travel as a column value of the test table. The macro specialises a Qt template, so
// it has to stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(Call)

class ControlApiTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { setAppStrings(stringsFor(u"ru"_qs)); }

    // Qt Test runs this before calls() and then runs calls() once per row. To cover a new call,
    // add a row with its target written without "/api/v1"; "given" is what asJson makes of the
    // answer.
    void calls_data() {
        QTest::addColumn<Call>("call");
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QJsonValue>("body");
        QTest::addColumn<QJsonValue>("answer");
        QTest::addColumn<QJsonValue>("given");
        // The values must be streamed in the order and with the exact types of the columns above.
        // The typed parameters do the conversion: a QJsonObject body becomes a QJsonValue here,
        // while streaming it directly would not match its column.
        const auto row = [](const char* name, Call call, const char* method, const QString& target,
                            QJsonValue body, QJsonValue answer, QJsonValue given) {
            QTest::newRow(name) << call << QString(method) << target << body << answer << given;
        };
        // Stands in the body column of the GET rows. calls() does not compare it; for GET it
        // checks that the raw body is empty.
        const QJsonValue none(QJsonValue::Undefined);
        // With just a branch set, the period still goes out as "today", while the unset city,
        // dates and channel leave no empty parameters behind.
        row(
            "dashboard, a branch alone",
            [](BusinessController& c) {
                return asJson(ControlApi(c).dashboard("BRANCH", {.restaurantId = "r1"}));
            },
            "GET", "/control/dashboard?board=BRANCH&restaurantId=r1&period=today", none, kRecord,
            QJsonValue("Сеть"));
        // Pins the parameter order: board, cityId, restaurantId, period, from, to, channel. The
        // given period replaces "today" instead of being added to it.
        row(
            "dashboard, every part",
            [](BusinessController& c) {
                return asJson(ControlApi(c).dashboard("OPERATIONS", {.cityId = "c1",
                                                                     .restaurantId = "r1",
                                                                     .period = "custom",
                                                                     .from = "2024-03-01",
                                                                     .to = "2024-03-31",
                                                                     .channel = "APP"}));
            },
            "GET",
            "/control/dashboard?board=OPERATIONS&cityId=c1&restaurantId=r1&period=custom&from=2024-03-01"
            "&to=2024-03-31&channel=APP",
            none, kRecord, QJsonValue("Сеть"));
        row(
            "live card", [](BusinessController& c) { return asJson(ControlApi(c).liveBranch("r1")); }, "GET",
            "/control/live/r1", none, kRecord, QJsonValue("Абай"));
        // The default argument still filters: the status goes out as ACTIVE, and no limit is sent.
        row(
            "problems, no arguments",
            [](BusinessController& c) { return asJson(ControlApi(c).problemList()); }, "GET",
            "/problems?status=ACTIVE", none, kList, QJsonValue(2));
        // A false "mine" is left out of the query and not sent as mine=false, while the limit of
        // 50 is sent.
        row(
            "problems, mine false",
            [](BusinessController& c) {
                return asJson(ControlApi(c).problemList({.severity = "P1", .mine = false, .limit = 50}));
            },
            "GET", "/problems?status=ACTIVE&severity=P1&limit=50", none, kList, QJsonValue(2));
        // A limit of 0 is a value and goes out as limit=0; testing it for truth would lose it.
        // RESOLVED takes the place of the ACTIVE default.
        row(
            "problems, every part",
            [](BusinessController& c) {
                return asJson(ControlApi(c).problemList({.status = "RESOLVED",
                                                         .severity = "P2",
                                                         .domain = "MONEY",
                                                         .restaurantId = "r2",
                                                         .mine = true,
                                                         .limit = 0}));
            },
            "GET", "/problems?status=RESOLVED&severity=P2&domain=MONEY&restaurantId=r2&mine=true&limit=0",
            none, kList, QJsonValue(2));
        row(
            "problem", [](BusinessController& c) { return asJson(ControlApi(c).problemRecord("p1")); }, "GET",
            "/problems/p1", none, kRecord, QJsonValue("p1"));
        // A POST without arguments sends an empty JSON object, not an empty body. The 2 is read
        // from "created".
        row(
            "sweep", [](BusinessController& c) { return asJson(ControlApi(c).problemSweep()); }, "POST",
            "/problems/sweep", QJsonObject{}, kRecord, QJsonValue(2));
        // ProblemWork carries both the end of the path and the body, and work() puts the problem
        // id in between: "p1" with take() gives /problems/p1/take and {}. The next five rows check
        // the other kinds the same way.
        row(
            "take",
            [](BusinessController& c) { return asJson(ControlApi(c).work("p1", ProblemWork::take())); },
            "POST", "/problems/p1/take", QJsonObject{}, kRecord, QJsonValue("p1"));
        row(
            "assign",
            [](BusinessController& c) { return asJson(ControlApi(c).work("p1", ProblemWork::assign("u7"))); },
            "POST", "/problems/p1/assign", QJsonObject{{"userId", "u7"}}, kRecord, QJsonValue("p1"));
        // The path ends in the plural "comments" while the body key is the singular "comment".
        row(
            "comment",
            [](BusinessController& c) {
                return asJson(ControlApi(c).work("p1", ProblemWork::comment("Звонил")));
            },
            "POST", "/problems/p1/comments", QJsonObject{{"comment", "Звонил"}}, kRecord, QJsonValue("p1"));
        // The text of a task travels as "title", unlike that of a comment.
        row(
            "task",
            [](BusinessController& c) {
                return asJson(ControlApi(c).work("p1", ProblemWork::task("Пересчитать")));
            },
            "POST", "/problems/p1/tasks", QJsonObject{{"title", "Пересчитать"}}, kRecord, QJsonValue("p1"));
        row(
            "resolve",
            [](BusinessController& c) {
                return asJson(ControlApi(c).work("p1", ProblemWork::resolve("FIXED", "Нашли чек")));
            },
            "POST", "/problems/p1/resolve", QJsonObject{{"result", "FIXED"}, {"resolution", "Нашли чек"}},
            kRecord, QJsonValue("p1"));
        // The action code goes into the body here, whereas asking for its options puts the code in
        // the path and the target in the query.
        row(
            "action",
            [](BusinessController& c) {
                return asJson(
                    ControlApi(c).work("p1", ProblemWork::action("PICK", u"t1"_s, QJsonValue("o2"))));
            },
            "POST", "/problems/p1/actions",
            QJsonObject{{"code", "PICK"}, {"targetId", "t1"}, {"value", "o2"}}, kRecord, QJsonValue("p1"));
        row(
            "action options",
            [](BusinessController& c) { return asJson(ControlApi(c).actionOptions("p1", "PICK", "t1")); },
            "GET", "/problems/p1/actions/PICK/options?targetId=t1", none, kList, QJsonValue(2));
        // Without an argument 20 rows are asked for. The next row shows that an explicit 0 is sent
        // as it is and does not fall back to 20.
        row(
            "decisions", [](BusinessController& c) { return asJson(ControlApi(c).decisions()); }, "GET",
            "/me/decisions?rows=20", none, kRecord, kRecord);
        row("decisions, no rows", [](BusinessController& c) { return asJson(ControlApi(c).decisions(0)); }, "GET",
            "/me/decisions?rows=0", none, kRecord, kRecord);
        row("catalogue", [](BusinessController& c) { return asJson(ControlApi(c).reportNavigation()); }, "GET",
            "/control/reports", none, kList, QJsonValue(2));
        row("dictionary", [](BusinessController& c) { return asJson(ControlApi(c).kpiDictionary()); }, "GET",
            "/control/kpis", none, kList, QJsonValue(2));
        // The query is part of the path handed in and must reach the server unchanged. The answer
        // is an array, which the calls for records and lists would refuse.
        row("core path, its query kept", [](BusinessController& c) {
                return asJson(ControlApi(c).corePath("/control/drill?board=OPERATIONS&kpi=NET_REVENUE&offset=0"));
            }, "GET", "/control/drill?board=OPERATIONS&kpi=NET_REVENUE&offset=0", none, QJsonArray{1, 2},
            QJsonArray{1, 2});
        // The null answer makes calls() reply with status 200 and no body. corePath then gives an
        // empty optional, seen here as "none", and does not throw.
        row("core path, an empty answer", [](BusinessController& c) { return asJson(ControlApi(c).corePath("/x/y")); },
            "GET", "/x/y", none, QJsonValue(QJsonValue::Null), QJsonValue(u"none"_s));
        row("settings", [](BusinessController& c) { return asJson(ControlApi(c).controlSettings()); }, "GET",
            "/control/settings", none, kRecord, QJsonValue("2"));
        // Two rules in one row. The change marked whole goes out as the number 5, not the text
        // "5", and the separate reason argument wins over a change keyed "reason", so "старая"
        // never leaves.
        row("save settings, the reason over the changes' own", [](BusinessController& c) {
                return asJson(ControlApi(c).saveControlSettings(
                    {{.key = u"lateOrdersP1"_s, .value = u"5"_s, .whole = true}, {.key = u"reason"_s, .value = u"старая"_s}},
                    u"Новая причина"_s));
            }, "PATCH", "/control/settings", QJsonObject{{"lateOrdersP1", 5}, {"reason", "Новая причина"}}, kRecord,
            QJsonValue("2"));
        row(
            "online pause", [](BusinessController& c) { return asJson(ControlApi(c).pauseOf("r1")); }, "GET",
            "/restaurants/r1/online-pause", none, kRecord, QJsonValue("r1"));
        // The body says confirmed: true although the caller passes no such argument. The option
        // stays the text "30".
        row(
            "start a pause",
            [](BusinessController& c) { return asJson(ControlApi(c).startPause("r1", "PAUSE", "30")); },
            "POST", "/restaurants/r1/online-pause",
            QJsonObject{{"kind", "PAUSE"}, {"option", "30"}, {"confirmed", true}}, kRecord, QJsonValue("r1"));
        row(
            "end a pause",
            [](BusinessController& c) { return asJson(ControlApi(c).endPause("r1", "EXTRA")); }, "POST",
            "/restaurants/r1/online-pause/end", QJsonObject{{"kind", "EXTRA"}}, kRecord, QJsonValue("r1"));
        row(
            "running pauses", [](BusinessController& c) { return asJson(ControlApi(c).runningPauses()); },
            "GET", "/online-pauses", none, kList, QJsonValue(2));
        // Ids are percent-encoded before they join the path. The slash, question mark, ampersand
        // and equals sign become %2F, %3F, %26 and %3D, so "X/../Y" stays one segment, X%2F..%2FY,
        // and its dots cannot climb. "t&u=1" adds no parameter of its own.
        row(
            "ids are one segment each",
            [](BusinessController& c) {
                return asJson(ControlApi(c).actionOptions("a/b?c", "X/../Y", "t&u=1"));
            },
            "GET", "/problems/a%2Fb%3Fc/actions/X%2F..%2FY/options?targetId=t%26u%3D1", none, kList,
            QJsonValue(2));
        // The expected "r1" comes from the answer's restaurantId, not from the id that was asked
        // for.
        row(
            "a branch id with a slash",
            [](BusinessController& c) { return asJson(ControlApi(c).pauseOf("r/1?x")); }, "GET",
            "/restaurants/r%2F1%3Fx/online-pause", none, kRecord, QJsonValue("r1"));
    }
    void calls() {
        QFETCH(Call, call);
        QFETCH(QString, method);
        QFETCH(QString, target);
        QFETCH(QJsonValue, body);
        QFETCH(QJsonValue, answer);
        QFETCH(QJsonValue, given);
        auto f = controlFixture();
        // The pattern answers whatever path is asked, so a wrong target shows up below as a
        // readable difference from the expected one and not as a missing route. A null answer
        // means a reply without a body.
        f->server.on(method.toLatin1(), "/api/v1/**",
                     answer.isNull() ? FakeResponse::empty(200) : FakeResponse::json(answer));
        // Signing in has already sent requests. Without this the count below would include them,
        // and first() would be one of them.
        f->server.clearLog();
        const QJsonValue got = awaitTask(call(*f->controller));
        QCOMPARE(got, given);
        const QList<FakeRequest> sent = f->server.requests();
        // Exactly one request: a call that repeated itself or fetched something extra would fail
        // here.
        QCOMPARE(sent.size(), 1);
        QCOMPARE(QString::fromLatin1(sent.first().method), method);
        // Compares the raw target, so the percent-encoding is checked as sent; a decoded path
        // would hide the difference between %2F and a slash.
        QCOMPARE(sentTarget(sent.first()), target);
        if (method == u"GET") {
            QVERIFY(sent.first().body.isEmpty());
        } else {
            QCOMPARE(sent.first().json(), body);
            // A writing call must carry this header, whatever its body. A new POST or PATCH row is
            // checked for it without further work.
            QVERIFY(sent.first().hasHeader("Idempotency-Key"));
        }
    }

    // Object calls need an object, list calls an items list of objects; refusals pass unchanged.
    void malformedAnswers() {
        auto f = controlFixture();
        // Success without a body is an error for a call that reads a record, although corePath
        // accepts the same reply.
        f->server.on("GET", "/api/v1/problems/p1", FakeResponse::empty(200));
        QVERIFY_THROWS_EXCEPTION(FormatException, awaitTask(ControlApi(*f->controller).problemRecord("p1")));
        // An object whose list sits under a key other than "items" must throw; reading it as an
        // empty list would hide the mismatch.
        f->server.on("GET", "/api/v1/control/kpis", FakeResponse::json(QJsonObject{{"kpis", QJsonArray{}}}));
        QVERIFY_THROWS_EXCEPTION(FormatException, awaitTask(ControlApi(*f->controller).kpiDictionary()));
        // A bare array is refused as well, since the list has to be wrapped in an object.
        f->server.on("GET", "/api/v1/control/reports", FakeResponse::json(QJsonArray{}));
        QVERIFY_THROWS_EXCEPTION(FormatException, awaitTask(ControlApi(*f->controller).reportNavigation()));
        // One item that is no object, here the 3, fails the whole call; it is not skipped.
        f->server.on("GET", "/api/v1/online-pauses",
                     FakeResponse::json(QJsonObject{{"items", QJsonArray{QJsonObject{}, 3}}}));
        QVERIFY_THROWS_EXCEPTION(FormatException, awaitTask(ControlApi(*f->controller).runningPauses()));
        f->server.on("POST", "/api/v1/problems/p1/take", FakeResponse::error(409, "TAKEN", "Уже взята"));
        try {
            awaitTask(ControlApi(*f->controller).work("p1", ProblemWork::take()));
            // Without this line the test would pass when work() returns normally, because the
            // checks sit in the catch block.
            QFAIL("a refusal must reach the caller");
        } catch (const ApiException& e) {
            QCOMPARE(e.statusCode, 409);
            QCOMPARE(e.code, u"TAKEN"_s);
        }
        // Any answer at all is corePath's.
        f->server.on("GET", "/api/v1/any", FakeResponse::json(QJsonValue(7)));
        // A bare number is neither a record nor a list, yet it comes back as it was sent.
        QCOMPARE(awaitTask(ControlApi(*f->controller).corePath("/any")), std::optional<QJsonValue>(QJsonValue(7)));
    }

    // Only people who can sign in are offered, in the server's order.
    void assignees() {
        auto f = controlFixture();
        // The four employees cover a null userId, a missing one and two real ones. e1 and e3 drop
        // out, which leaves u2 and u4.
        f->server.on("GET", "/api/v1/employees",
                     FakeResponse::json(QJsonObject{{"items", QJsonArray{QJsonObject{{"id", "e1"}, {"userId", QJsonValue()}},
                                                                         QJsonObject{{"id", "e2"}, {"userId", "u2"}},
                                                                         QJsonObject{{"id", "e3"}},
                                                                         QJsonObject{{"id", "e4"}, {"userId", "u4"}}}}}));
        // Drops the sign-in requests, so that first() below is the employees call.
        f->server.clearLog();
        const QList<ProblemAssignee> people = awaitTask(ControlApi(*f->controller).assignees("r1"));
        QCOMPARE(people.size(), 2);
        QCOMPARE(people[0].userId, u"u2"_s);
        QCOMPARE(people[1].userId, u"u4"_s);
        QCOMPARE(sentTarget(f->server.requests().first()), u"/employees?restaurantId=r1&status=ACTIVE"_s);
    }

    // A path an answer hands over goes out with the token: only a plain path of this server.
    void corePathRefusals_data() {
        QTest::addColumn<QString>("path");
        QTest::newRow("another host") << u"https://evil.example/api"_s;
        // In a URL reference two leading slashes start a host, so a test for one leading slash
        // alone would let this through.
        QTest::newRow("no host, two slashes") << u"//evil.example/api"_s;
        QTest::newRow("no leading slash") << u"control/drill"_s;
        QTest::newRow("empty") << QString();
        // After the leading slash there is just an empty segment, so the path names nothing.
        QTest::newRow("a root alone") << u"/"_s;
        QTest::newRow("an empty segment") << u"/control//drill"_s;
        QTest::newRow("a dot segment") << u"/control/./drill"_s;
        QTest::newRow("up a level") << u"/control/../../admin"_s;
        // %2E%2E decodes to "..", so comparing the segments as written is not enough to catch it.
        QTest::newRow("up, encoded") << u"/control/%2E%2E/admin"_s;
        QTest::newRow("a backslash") << u"/control\\..\\admin"_s;
        QTest::newRow("a scheme inside") << u"javascript:alert(1)"_s;
    }
    void corePathRefusals() {
        QFETCH(QString, path);
        auto f = controlFixture();
        // Clears the sign-in traffic, so that the zero below counts what corePath sent.
        f->server.clearLog();
        QVERIFY_THROWS_EXCEPTION(FormatException, awaitTask(ControlApi(*f->controller).corePath(path)));
        QVERIFY(allAnswered(*f->controller->api().client()));
        // The refusal has to come before sending. An exception raised after the request went out
        // would be too late, as the token travels with it.
        QCOMPARE(f->server.requests().size(), 0);
    }

    // The next page's address: offset set once, every other parameter as it was, encoded once.
    void offsets_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("next");
        QTest::newRow("no query") << u"/drill"_s << u"/drill?offset=500"_s;
        // The value changes where it stands, between board and kpi, so the parameter order
        // survives.
        QTest::newRow("offset replaced in place")
            << u"/drill?board=OPS&offset=0&kpi=NET_REVENUE"_s << u"/drill?board=OPS&offset=500&kpi=NET_REVENUE"_s;
        // The first offset takes the new value and the later one is dropped: offset=0&a=1&offset=9
        // becomes offset=500&a=1.
        QTest::newRow("an offset twice") << u"/drill?offset=0&a=1&offset=9"_s << u"/drill?offset=500&a=1"_s;
        // Decoding %26 would split the value at "&", and encoding it again would give %2526. Both
        // parameters must pass through untouched, with the offset added at the end.
        QTest::newRow("encoded values stay encoded once")
            << u"/drill?q=a%26b&city=%D0%90%D0%BB%D0%BC%D0%B0%D1%82%D1%8B"_s
            << u"/drill?q=a%26b&city=%D0%90%D0%BB%D0%BC%D0%B0%D1%82%D1%8B&offset=500"_s;
    }
    void offsets() {
        QFETCH(QString, path);
        QFETCH(QString, next);
        QCOMPARE(ControlApi::withOffset(path, 500), next);
    }

    // Rows of permissions, language and role assignments against the two rights they grant and the
    // words for the user's reach.
    void rightsAndReach_data() {
        QTest::addColumn<QStringList>("rights");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QJsonArray>("assignments");
        QTest::addColumn<bool>("control");
        QTest::addColumn<bool>("pause");
        QTest::addColumn<QString>("reach");
        const auto scope = [](const char* type) {
            return QJsonObject{{"scopeType", type}, {"role", QJsonObject{{"code", "r"}}}};
        };
        // The user has a network and a city assignment, and the wider one decides the words.
        QTest::newRow("network, ru") << QStringList{"control.view", "online.pause"} << u"ru"_s
                                     << QJsonArray{scope("NETWORK"), scope("CITY")} << true << true << u"Вся сеть"_s;
        QTest::newRow("city, ru") << QStringList{"control.view"} << u"ru"_s << QJsonArray{scope("CITY")} << true
                                  << false << u"Ваш город"_s;
        // The two rights are independent: online.pause alone allows pausing and does not open the
        // control section.
        QTest::newRow("branches, ru") << QStringList{"online.pause"} << u"ru"_s << QJsonArray{scope("RESTAURANT")}
                                      << false << true << u"Ваши филиалы"_s;
        // The expected words come from the Kazakh strings themselves. The last check in
        // rightsAndReach() makes sure they are not the Russian ones.
        QTest::newRow("network, kk") << QStringList{} << u"kk"_s << QJsonArray{scope("NETWORK")} << false << false
                                     << stringsFor(u"kk"_s).wholeNetwork();
        // "control" does not grant "control.view"; the whole permission must match. With no
        // assignments at all the words fall back to the branches.
        QTest::newRow("a prefix is no right") << QStringList{"control", "online"} << u"ru"_s << QJsonArray{} << false
                                              << false << u"Ваши филиалы"_s;
    }
    void rightsAndReach() {
        QFETCH(QStringList, rights);
        QFETCH(QString, language);
        QFETCH(QJsonArray, assignments);
        QFETCH(bool, control);
        QFETCH(bool, pause);
        QFETCH(QString, reach);
        // Built by hand and not through controlFixture, because the role assignments must be in
        // the user record before signing in.
        ControllerFixture f(language);
        QJsonObject me = sampleMe();
        me.insert("language", language);
        me.insert("permissions", QJsonArray::fromStringList(rights));
        me.insert("roleAssignments", assignments);
        // Has to be registered before signIn(), so that the controller starts with these rights
        // and scopes.
        f.server.on("GET", "/api/v1/me", FakeResponse::json(me));
        awaitTask(f.signIn());
        QCOMPARE(f.controller->canSeeControl(), control);
        // The controller and ControlApi each offer this check, and they must agree.
        QCOMPARE(ControlApi::canSeeControl(*f.controller), control);
        QCOMPARE(f.controller->canPauseOnline(), pause);
        QCOMPARE(scopeWords(f.controller->scopes(), stringsOf(*f.controller)), reach);
        if (language == u"kk")
            QVERIFY(reach != u"Вся сеть"_s);
    }

    // 0 at first, +1 per raise, each listener told once in the order it came.
    void problemsRevision() {
        auto f = controlFixture();
        ProblemsRevision& revision = f->controller->problemsRevision();
        QCOMPARE(revision.value(), 0);
        // Compares addresses: asking again must give the same object, or listeners would be
        // connected to a counter that is not the one raised.
        QCOMPARE(&f->controller->problemsRevision(), &revision);
        QStringList heard;
        // Context objects for the two connections, which end when these are destroyed. They are
        // declared after "heard", so they go first and no listener can write to a list that is
        // gone.
        QObject first;
        QObject second;
        QObject::connect(&revision, &ProblemsRevision::changed, &first,
                         [&heard](int v) { heard << u"first %1"_s.arg(v); });
        QObject::connect(&revision, &ProblemsRevision::changed, &second,
                         [&heard](int v) { heard << u"second %1"_s.arg(v); });
        revision.raise();
        revision.raise();
        // No event loop runs between raising and checking, so the listeners are called directly
        // inside raise(). The entries show that both hear 1 before either hears 2.
        QCOMPARE(heard, (QStringList{"first 1", "second 1", "first 2", "second 2"}));
        QCOMPARE(revision.value(), 2);
    }
};

TABRO_TEST(ControlApiTest)
#include "control_api_test.moc"
