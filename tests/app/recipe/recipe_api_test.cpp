// What the recipe calls send, how a recipe is made with its draft, and the exactly-once approval.
#include "../stock_api/stock_fixture.h"
#include "api/api_exception.h"
#include "api/operation_keys.h"
#include "state/menu/recipe_api.h"
#include "test_main.h"

#include <QTest>
#include <QTimeZone>

#include <functional>

namespace {

using Obj = QJsonObject;
using Run = std::function<QCoro::Task<void>(RecipeApi&)>;

// Turns a call with whatever result type into one that returns nothing, so calls with different
// results fit in one table. The result is awaited and dropped; an exception still reaches the
// test.
template <typename F> Run call(F f) {
    return [f](RecipeApi& r) -> QCoro::Task<void> {
        auto running = f(r);
        co_await std::move(running);
    };
}

// One call and the request it must produce. The path is relative to kBase and written in its
// encoded form, as it goes over the wire.
struct Sent {
    const char* label;
    Run run;
    QByteArray method;
    QString path;
    QString query; // decoded, in the order sent
    // "{}" in a row means the body is not compared, while "Obj{}" demands an empty object. The two
    // look alike in the table and must not be swapped.
    std::optional<QJsonObject> body;
    // Left empty, it demands that no If-Match is sent, since the comparison runs for every row.
    QByteArray ifMatch{};
};

const QStringList kRecipeRights{"recipe.view", "recipe.edit", "recipe.approve"};

// Midnight of a branch five hours ahead of UTC.
QDateTime branchMidnight() {
    // The zone is a fixed offset in seconds, so the result does not depend on the machine:
    // midnight on 15 March is 19:00 UTC on 14 March.
    return QDateTime(QDate(2024, 3, 15), QTime(0, 0), QTimeZone(5 * 3600));
}

QList<Sent> sentTable() {
    // obj and items wrap a call in the same way; items is used where the call returns a list.
    const auto obj = [](auto f) { return call(std::move(f)); };
    const auto items = [](auto f) { return call(std::move(f)); };
    // The slash in the id must be escaped as %2F or it would split the path. The version number 3
    // becomes the quoted If-Match "3".
    const Obj version{{"id", "v/7"}, {"version", 3}, {"status", "DRAFT"}};
    const QJsonArray lines{Obj{{"itemId", "i1"}, {"qty", "2"}, {"unit", "g"}}};
    return {
        {"recipes in the chosen branch",
         items([](RecipeApi& r) { return r.recipes(); }),
         "GET",
         "/recipes",
         "restaurantId=r2",
         {}},
        {"recipes by text keep the branch",
         items([](RecipeApi& r) { return r.recipes({.q = "борщ +"}); }),
         "GET",
         "/recipes",
         "q=борщ +&restaurantId=r2",
         {}},
        {"recipes of an item",
         items([](RecipeApi& r) { return r.recipes({.outputItemId = QString("i1")}); }),
         "GET",
         "/recipes",
         "outputItemId=i1&restaurantId=r2",
         {}},
        {"versions",
         items([](RecipeApi& r) { return r.recipeVersions("rc1"); }),
         "GET",
         "/recipes/rc1/versions",
         "",
         {}},
        {"cost in the branch",
         obj([](RecipeApi& r) { return r.recipeCost("v1"); }),
         "GET",
         "/recipe-versions/v1/cost",
         "restaurantId=r2",
         {}},
        {"compare",
         obj([](RecipeApi& r) { return r.compareRecipeVersions("v2", "v1"); }),
         "GET",
         "/recipe-versions/v2/compare",
         "with=v1",
         {}},
        {"recalc preview from a branch midnight",
         obj([](RecipeApi& r) { return r.recipeRecalcPreview("v1", branchMidnight()); }),
         "GET",
         "/recipe-versions/v1/recalc-preview",
         "from=2024-03-14T19:00:00.000Z",
         {}},
        {"lines with the version", obj([=](RecipeApi& r) { return r.replaceRecipeLines(version, lines); }),
         "PUT", "/recipe-versions/v%2F7/lines", "", Obj{{"lines", lines}}, "\"3\""},
        {"clone of a version without a level", obj([](RecipeApi& r) {
             // A source version with no scope and null ids is cloned as NETWORK, and the null ids
             // are left out of the body instead of being sent as null.
             return r.cloneRecipeVersion(
                 "rc1", Obj{{"id", "v1"}, {"cityId", QJsonValue::Null}, {"restaurantId", QJsonValue::Null}});
         }),
         "POST", "/recipes/rc1/versions", "", Obj{{"sourceVersionId", "v1"}, {"scopeType", "NETWORK"}}},
        {"clone of a branch version", obj([](RecipeApi& r) {
             // For a branch version the scope, city and restaurant are copied from the source, so
             // the clone stays at the same level.
             return r.cloneRecipeVersion(
                 "rc1",
                 Obj{{"id", "v1"}, {"scopeType", "RESTAURANT"}, {"cityId", "c1"}, {"restaurantId", "r1"}});
         }),
         "POST", "/recipes/rc1/versions", "",
         Obj{{"sourceVersionId", "v1"},
             {"scopeType", "RESTAURANT"},
             {"cityId", "c1"},
             {"restaurantId", "r1"}}},
        {"submit", obj([](RecipeApi& r) { return r.submitRecipeVersion("v1"); }), "POST",
         "/recipe-versions/v1/submit", "", Obj{}},
        {"approve from now without a reason",
         obj([](RecipeApi& r) { return r.approveRecipeVersion("v1", ""); }), "POST",
         "/recipe-versions/v1/approve", "", Obj{}},
        {"approve from a day with recalculation", obj([](RecipeApi& r) {
             // The branch midnight goes out in UTC with milliseconds. The row above shows that an
             // empty reason, a missing day and no recalculation add no keys at all.
             return r.approveRecipeVersion("v1", "Новый выход", branchMidnight(), true);
         }),
         "POST", "/recipe-versions/v1/approve", "",
         Obj{{"changeReason", "Новый выход"},
             {"effectiveFrom", "2024-03-14T19:00:00.000Z"},
             {"recalcPast", true}}},
        {"approve many by ids", obj([](RecipeApi& r) {
             // The first argument names the operation for its idempotency key and does not appear
             // in the body. The empty reason is left out too.
             return r.approveManyRecipeVersions("approve-many:t1", "",
                                                {.versionIds = QStringList{"v1", "v2"}});
         }),
         "POST", "/recipe-versions/approve-many", "", Obj{{"versionIds", QJsonArray{"v1", "v2"}}}},
        {"approve many of a load", obj([](RecipeApi& r) {
             // The choice of versions is by load here, so the body has the batch id and no
             // versionIds key.
             return r.approveManyRecipeVersions("approve-load:b1", "Загрузка",
                                                {.importBatchId = QString("b1")});
         }),
         "POST", "/recipe-versions/approve-many", "",
         Obj{{"importBatchId", "b1"}, {"changeReason", "Загрузка"}}},
        {"approve all drafts", obj([](RecipeApi& r) {
             // allDrafts replaces both other ways of choosing, and neither of their keys is sent.
             return r.approveManyRecipeVersions("approve-many:t2", "", {.allDrafts = true});
         }),
         "POST", "/recipe-versions/approve-many", "", Obj{{"allDrafts", true}}},
        {"return without a reason", obj([](RecipeApi& r) { return r.returnRecipeVersion("v1", ""); }), "POST",
         "/recipe-versions/v1/return", "", Obj{}},
        {"archive with a reason", obj([](RecipeApi& r) { return r.archiveRecipeVersion("v1", "Не нужна"); }),
         "POST", "/recipe-versions/v1/archive", "", Obj{{"reason", "Не нужна"}}},
    };
}

// The envelope that list answers use. An empty array gives a valid answer with no entries.
QJsonObject itemsOf(const QJsonArray& items) {
    return QJsonObject{{"items", items}};
}

// The writes and reads under /recipes and /recipe-versions, in order: "POST /recipes".
QStringList recipeCalls(const FakeServer& server) {
    QStringList seen;
    // The prefix "/recipe" matches both /recipes and /recipe-versions, and leaves out what the
    // fixture itself requests. Cutting off kBase gives texts such as "GET /recipes/rc1/versions".
    for (const FakeRequest& r : server.requests())
        if (r.path.startsWith(kBase + "/recipe"))
            seen << QString::fromLatin1(r.method) + u' ' + r.path.mid(kBase.size());
    return seen;
}

} // namespace

class RecipeApiTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Runs each row of the table against one server and compares the request on the wire: method,
    // encoded path, decoded query, body and headers.
    void requestsAreSentAsTheCallsSay() {
        auto f = stockFixture(kRecipeRights);
        // One answer shape serves all the reads: it is a JSON object for calls that expect one and
        // holds an "items" array for those that expect a list.
        f->server.on("GET", kBase + "/recipes", FakeResponse::json(itemsOf({})));
        f->server.on("GET", kBase + "/recipes/**", FakeResponse::json(itemsOf({})));
        f->server.on("GET", kBase + "/recipe-versions/**", FakeResponse::json(itemsOf({})));
        f->server.on("POST", kBase + "/recipe-versions/**", FakeResponse::json(Obj{}));
        f->server.on("POST", kBase + "/recipes/**", FakeResponse::json(Obj{}));
        f->server.on("PUT", kBase + "/recipe-versions/**", FakeResponse::json(Obj{}));
        RecipeApi recipes(*f->controller);
        for (const Sent& row : sentTable()) {
            // Cleared for each row, so the single request found below belongs to that row's call.
            f->server.clearLog();
            awaitTask(row.run(recipes));
            QList<FakeRequest> seen;
            for (const FakeRequest& r : f->server.requests())
                if (r.path.startsWith(kBase + "/recipe"))
                    seen << r;
            // Exactly one request: a second would mean a repeat or an extra read the call should
            // not make.
            QVERIFY2(seen.size() == 1, row.label);
            const FakeRequest& r = seen.first();
            QVERIFY2(r.method == row.method, row.label);
            // The raw target is used because it keeps the escaping, so "v%2F7" can be told from
            // "v/7". The part from "?" on is cut off and compared on its own.
            QCOMPARE(QString::fromLatin1(r.rawTarget).section(u'?', 0, 0), kBase + row.path);
            // The query is compared as one string, so the order of its parameters matters as well:
            // the filter comes before restaurantId.
            QCOMPARE(r.query.query(QUrl::FullyDecoded), row.query);
            if (row.body)
                QCOMPARE(r.json().toObject(), *row.body);
            QCOMPARE(r.header("If-Match"), row.ifMatch);
            // Every write needs an idempotency key. Its value varies, so the test asks just that
            // there is one.
            if (r.method != "GET")
                QVERIFY2(!r.header("Idempotency-Key").isEmpty(), row.label);
        }
    }

    void recipesWithoutABranchSendNoQuery() {
        auto f = stockFixture(kRecipeRights);
        BusinessController& c = *f->controller;
        // The fixture has a current branch; reloading from an empty list takes it away.
        f->server.on("GET", kBase + "/restaurants", FakeResponse::json(itemsOf({})));
        awaitTask(c.reloadBranches());
        QVERIFY(!c.currentBranch());
        f->server.on("GET", kBase + "/recipes", FakeResponse::json(itemsOf({Obj{{"id", "rc1"}}})));
        f->server.clearLog();
        const QList<Recipe> found = awaitTask(RecipeApi(c).recipes());
        QCOMPARE(found.size(), 1);
        QCOMPARE(found.first().id, QStringLiteral("rc1"));
        const FakeRequest r = f->server.requests("GET", kBase + "/recipes").first();
        // The raw target must have no "?" either, so an empty query does not pass for no query.
        QVERIFY(!QString::fromLatin1(r.rawTarget).contains(u'?'));
        awaitTask(RecipeApi(c).recipes({.q = QString("плов")}));
        // The filter is still sent on its own, without an empty restaurantId beside it.
        QCOMPARE(f->server.requests("GET", kBase + "/recipes").last().query.query(QUrl::FullyDecoded),
                 QString("q=плов"));
    }

    // A successful status with an unexpected body must raise FormatException. Reading it as an
    // empty list would hide the problem from the user.
    void answersOfTheWrongShapeFailTheCall() {
        auto f = stockFixture(kRecipeRights);
        RecipeApi recipes(*f->controller);
        // The list is there but under another key.
        f->server.on("GET", kBase + "/recipes", FakeResponse::json(Obj{{"recipes", QJsonArray{}}}));
        QVERIFY_THROWS_EXCEPTION(FormatException, awaitTask(recipes.recipes()));
        // An array where one object is expected.
        f->server.on("GET", kBase + "/recipe-versions/v1", FakeResponse::json(QJsonArray{}));
        QVERIFY_THROWS_EXCEPTION(FormatException, awaitTask(recipes.recipeVersion("v1")));
        // The right key, but it holds an object instead of an array.
        f->server.on("GET", kBase + "/recipes/rc1/versions", FakeResponse::json(Obj{{"items", Obj{}}}));
        QVERIFY_THROWS_EXCEPTION(FormatException, awaitTask(recipes.recipeVersions("rc1")));
        // A version without a whole record version is never sent.
        f->server.clearLog();
        // The source has an id and no version, so no If-Match could be formed.
        QVERIFY_THROWS_EXCEPTION(FormatException,
                                 awaitTask(recipes.replaceRecipeLines(Obj{{"id", "v1"}}, QJsonArray{})));
        // The exception comes before the request, so nothing was written without a version check.
        QCOMPARE(f->server.count("PUT", kBase + "/recipe-versions/v1/lines"), 0);
    }

    // Each row gives the server's answers and the full sequence of calls expected. A step too
    // many, too few or out of order fails the row.
    void createTakesTheDraftOrMakesOne_data() {
        QTest::addColumn<QString>("subject");
        QTest::addColumn<int>("createStatus");
        QTest::addColumn<QJsonArray>("found");
        QTest::addColumn<QJsonArray>("versions");
        QTest::addColumn<QStringList>("calls");
        QTest::addColumn<QString>("draft"); // empty: the refusal of the create is raised

        // Holds two drafts after an active version: the active one must be passed over and the
        // first draft, v2, taken.
        const QJsonArray withDraft{Obj{{"id", "v1"}, {"status", "ACTIVE"}},
                                   Obj{{"id", "v2"}, {"status", "DRAFT"}},
                                   Obj{{"id", "v3"}, {"status", "DRAFT"}}};
        // An archived version is no draft, so a new one has to be made.
        const QJsonArray noDraft{Obj{{"id", "v1"}, {"status", "ARCHIVED"}}};
        // Even a recipe just created has its versions read first; a draft is made since none is
        // found.
        QTest::newRow("new recipe of an item")
            << "item:i-broth" << 201 << QJsonArray{} << QJsonArray{}
            << QStringList{"POST /recipes", "GET /recipes/rc1/versions", "POST /recipes/rc1/versions"}
            << "new";
        // Status 409 means the recipe exists, so it is looked up. Of the two found the first, rc1,
        // is used, and its draft is returned without creating another.
        QTest::newRow("taken, with a draft")
            << "v-plov" << 409 << QJsonArray{Obj{{"id", "rc1"}}, Obj{{"id", "rc9"}}} << withDraft
            << QStringList{"POST /recipes", "GET /recipes", "GET /recipes/rc1/versions"} << "v2";
        QTest::newRow("taken, without a draft")
            << "item:i-dough" << 409 << QJsonArray{Obj{{"id", "rc1"}}} << noDraft
            << QStringList{"POST /recipes", "GET /recipes", "GET /recipes/rc1/versions",
                           "POST /recipes/rc1/versions"}
            << "new";
        // The lookup finds nothing to continue with, so the caller gets the original 409.
        QTest::newRow("taken, found nowhere") << "v-plov" << 409 << QJsonArray{} << QJsonArray{}
                                              << QStringList{"POST /recipes", "GET /recipes"} << "";
        // Another refusal is passed on at once, with no lookup.
        QTest::newRow("refused otherwise")
            << "v-plov" << 422 << QJsonArray{} << QJsonArray{} << QStringList{"POST /recipes"} << "";
    }

    void createTakesTheDraftOrMakesOne() {
        QFETCH(QString, subject);
        QFETCH(int, createStatus);
        QFETCH(QJsonArray, found);
        QFETCH(QJsonArray, versions);
        QFETCH(QStringList, calls);
        QFETCH(QString, draft);
        auto f = stockFixture(kRecipeRights);
        // The 422 row carries the same "CONFLICT" code as the 409 rows, so it is the status that
        // decides whether a lookup follows.
        f->server.on("POST", kBase + "/recipes",
                     createStatus == 201 ? FakeResponse::json(Obj{{"id", "rc1"}}, 201)
                                         : FakeResponse::error(createStatus, "CONFLICT", "taken"));
        f->server.on("GET", kBase + "/recipes", FakeResponse::json(itemsOf(found)));
        f->server.on("GET", kBase + "/recipes/rc1/versions", FakeResponse::json(itemsOf(versions)));
        f->server.on("POST", kBase + "/recipes/rc1/versions",
                     FakeResponse::json(Obj{{"id", "new"}, {"status", "DRAFT"}}, 201));
        f->server.clearLog();
        // Both endings are checked: a result must have the expected id, and a refusal is accepted
        // just in rows with an empty draft, with the status the create was answered with.
        try {
            const RecipeVersion made = awaitTask(RecipeApi(*f->controller).createRecipeWithDraft(subject));
            QCOMPARE(made.id, draft);
        } catch (const ApiException& refusal) {
            QVERIFY(draft.isEmpty());
            QCOMPARE(refusal.statusCode, createStatus);
        }
        QCOMPARE(recipeCalls(f->server), calls);
        // The prefix picks the field: "item:i-broth" is sent as outputItemId "i-broth", while
        // "v-plov" goes whole as productVariantId.
        const bool item = subject.startsWith("item:");
        const QString key = item ? "outputItemId" : "productVariantId";
        const QString id = item ? subject.mid(5) : subject;
        QCOMPARE(f->server.requests("POST", kBase + "/recipes").first().json().toObject(), (Obj{{key, id}}));
        // The lookup asks by the same field and id that were refused, within the branch:
        // "productVariantId=v-plov&restaurantId=r2".
        if (createStatus == 409)
            QCOMPARE(f->server.requests("GET", kBase + "/recipes").first().query.query(QUrl::FullyDecoded),
                     key + "=" + id + "&restaurantId=r2");
        // This draft starts from nothing, so the body is empty and names no source version, unlike
        // a clone.
        if (calls.last() == "POST /recipes/rc1/versions")
            QCOMPARE(f->server.requests("POST", kBase + "/recipes/rc1/versions").first().json().toObject(),
                     Obj{});
    }

    // A mass approval whose answer was lost may already have been carried out. Repeating it under
    // the same name must reuse the key, so that the server can recognise it and does not approve
    // twice.
    void approveManyKeepsItsKeyUntilAnswered() {
        auto f = stockFixture(kRecipeRights);
        const QString path = kBase + "/recipe-versions/approve-many";
        RecipeApi recipes(*f->controller);
        const RecipeApi::ApproveMany which{.allDrafts = true};
        // The server takes every attempt and each answer is lost, the client's own repeats too.
        auto answer = std::make_shared<FakeResponse>(FakeResponse::dropped());
        // The handler reads the shared answer at each request, so assigning to it later changes
        // the reply without a new route.
        f->server.on("POST", path, [answer](const FakeRequest&) { return *answer; });
        QVERIFY_THROWS_EXCEPTION(OfflineException,
                                 awaitTask(recipes.approveManyRecipeVersions("approve-many:u1", "", which)));
        // At least two requests from one call: the client repeats by itself before it reports
        // being offline.
        const qsizetype lost = f->server.requests("POST", path).size();
        QVERIFY(lost >= 2);
        *answer = FakeResponse::error(422, "IDEMPOTENCY_KEY_REUSED");
        // This refusal of a key already used shows that an earlier attempt was received. It is
        // raised as OperationRecorded, so the caller can tell it from a failed approval.
        QVERIFY_THROWS_EXCEPTION(OperationRecorded,
                                 awaitTask(recipes.approveManyRecipeVersions("approve-many:u1", "", which)));
        const QList<FakeRequest> sent = f->server.requests("POST", path);
        // One request more: a real answer, even a refusal, is not repeated.
        QCOMPARE(sent.size(), lost + 1);
        const QByteArray key = sent.first().header("Idempotency-Key");
        QVERIFY(!key.isEmpty());
        // The key is the same for the client's own repeats and for the second call, which shares
        // the name "approve-many:u1".
        for (const FakeRequest& r : sent)
            QCOMPARE(r.header("Idempotency-Key"), key);
        // Another name is another operation.
        f->server.on("POST", path, FakeResponse::json(Obj{{"approved", QJsonArray{Obj{}, Obj{}}}}));
        // The result counts the entries of "approved", two here.
        QCOMPARE(awaitTask(recipes.approveManyRecipeVersions("approve-many:u2", "", which)).approved, 2);
        QVERIFY(f->server.requests("POST", path).last().header("Idempotency-Key") != key);
    }

    void rightsAnswerFromTheHeldRights() {
        // Columns after the rights are see, edit and approve. Editing includes seeing, while the
        // approve right alone gives neither of the other two, and an unrelated right gives
        // nothing.
        const QList<std::tuple<QStringList, bool, bool, bool>> table{
            {{"recipe.view"}, true, false, false},
            {{"recipe.edit"}, true, true, false},
            {{"recipe.approve"}, false, false, true},
            {{"price.manage"}, false, false, false},
        };
        for (const auto& [rights, see, edit, approve] : table) {
            // The rights are set when the fixture is made, so each row needs a new one.
            auto f = stockFixture(rights);
            QCOMPARE(RecipeApi::canSeeRecipes(*f->controller), see);
            QCOMPARE(RecipeApi::canEditRecipes(*f->controller), edit);
            QCOMPARE(RecipeApi::canApproveRecipes(*f->controller), approve);
        }
    }
};

TABRO_TEST(RecipeApiTest)
#include "recipe_api_test.moc"
