// The production calls and rights through the fake server: who may do what, and what each call
// sends (path, query, body, the idempotency key of its operation name).
#include "../stock_api/stock_fixture.h"
#include "production_fixture.h"
#include "api/no_branch.h"
#include "state/stock/production_api.h"
#include "test_main.h"
#include "ui/common/controller_texts.h"
#include "ui/common/error_message.h"
#include "ui/stock/stock_common.h"

#include <QJsonArray>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// toObject() turns a body that is not a JSON object into an empty object, so comparing the result
// with QJsonObject() checks that no members were sent, not that a body was present.
QJsonObject bodyOf(const FakeRequest& r) {
    return r.json().toObject();
}

} // namespace

// Each test that talks to the server builds its own fixture, so recorded requests and registered
// answers never carry over from one test to the next. Only the rounding test works without a
// server.
class ProductionApiTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The expected text has one digit per right, in the order of the column comment. For example
    // 100100 means the page is visible and a label may be printed, while producing, norms, and
    // seeing or editing the labels are refused.
    void rights_data() {
        QTest::addColumn<QStringList>("rights");
        QTest::addColumn<int>("module"); // -1 not listed, 0 off, 1 on
        QTest::addColumn<QString>("expected"); // see, produce, norms, label, labels, edit labels
        // This row and the next differ only in the module state. Off clears the first digit but
        // leaves producing and printing allowed; a module that was not listed leaves the page
        // visible, so absence is not read as off.
        QTest::newRow("batch, module off") << QStringList{"production.batch"} << 0 << "010100";
        QTest::newRow("batch, module not listed") << QStringList{"production.batch"} << -1 << "110100";
        QTest::newRow("stock view and inventory post") << QStringList{"stock.view", "inventory.post"} << 1
                                                       << "100100";
        // Compared with the row above, dropping stock.view loses the page, while inventory.post
        // alone still allows printing.
        QTest::newRow("inventory post alone") << QStringList{"inventory.post"} << 1 << "000100";
        QTest::newRow("recipe view alone") << QStringList{"recipe.view"} << 1 << "100010";
        // recipe.edit without recipe.view opens the labels for reading and editing but not the
        // production page. The third digit comes from the norm right.
        QTest::newRow("recipe edit and norms") << QStringList{"recipe.edit", "production.norm.manage"} << 1
                                               << "001011";
    }
    void rights() {
        QFETCH(QStringList, rights);
        QFETCH(int, module);
        QFETCH(QString, expected);
        auto f = stockFixture(rights);
        BusinessController& c = *f->controller;
        // With -1 the controller is never told about the module and stays as the fixture made it,
        // which is the state the not listed row needs.
        if (module >= 0)
            c.moduleChanged(u"production"_s, module == 1);
        QString got;
        // The order of this list must match the digits of the expected column. Joining the answers
        // into one text makes a failure show all six at once.
        for (bool held : {ProductionApi::canSeeProduction(c), ProductionApi::canProduce(c),
                          ProductionApi::canManageNorms(c), ProductionApi::canPrintLabel(c),
                          ProductionApi::canSeeLabels(c), ProductionApi::canEditLabels(c)})
            got += held ? u'1' : u'0';
        QCOMPARE(got, expected);
    }

    void callsSendWhatTheServerReads() {
        auto f = stockFixture(kStockRights);
        FakeServer& s = f->server;
        const QJsonObject batch{{"id", "b/1"}};
        s.on("GET", kBase + "/production/board",
             FakeResponse::json(QJsonObject{{"items", QJsonArray{boardLine(u"i1"_s, u"1"_s)}}}));
        s.on("GET", kBase + "/production-batches", FakeResponse::json(QJsonObject{{"items", QJsonArray{}}}));
        s.on("PUT", kBase + "/production/par-levels", FakeResponse::json(QJsonObject{{"items", QJsonArray{}}}));
        s.on("PUT", kBase + "/production/byproducts", FakeResponse::empty());
        s.on("POST", kBase + "/production/outputs", FakeResponse::json(QJsonObject{{"actualOutputQty", "1"}}));
        s.on("POST", kBase + "/production-batches/*/reverse", FakeResponse::json(batch));
        s.on("POST", kBase + "/production-batches/*/label", FakeResponse::json(QJsonObject{{"printers", QJsonArray{}}}));
        s.on("GET", kBase + "/reports/production-waste", FakeResponse::json(QJsonObject{{"rows", QJsonArray{}}}));
        ProductionApi api(*f->controller);
        // The dereference needs a chosen branch, which stockFixture has set up by this point; its
        // id is then expected in the branch calls below.
        const QString branch = f->controller->currentBranch()->id;

        QCOMPARE(awaitTask(api.productionBoard()).size(), 1);
        // Comparing the whole query text also catches extra parameters and a changed order, not
        // only a wrong branch id.
        QCOMPARE(s.requests("GET", kBase + "/production/board").last().query.toString(), u"restaurantId="_s + branch);

        awaitTask(api.productionBatches(u"2025-01-01"_s));
        awaitTask(api.productionBatches(u"2025-01-01"_s, u"2025-03-31"_s));
        const QList<FakeRequest> lists = s.requests("GET", kBase + "/production-batches");
        // Without an end date the query must stop after from: a parameter to with no value would
        // change this text and fail the check.
        QCOMPARE(lists.at(0).query.toString(), u"restaurantId="_s + branch + u"&from=2025-01-01"_s);
        QCOMPARE(lists.at(1).query.queryItemValue(u"to"_s), u"2025-03-31"_s);

        awaitTask(api.wasteReport(u"2025-03-01"_s, u"2025-03-07"_s, u"COOK"_s));
        QCOMPARE(s.requests("GET", kBase + "/reports/production-waste").last().query.toString(),
                 u"restaurantId="_s + branch + u"&from=2025-03-01&to=2025-03-07&groupBy=COOK"_s);

        awaitTask(api.setParLevel({.itemId = u"i1"_s, .qty = u"2.5"_s, .unit = u"kg"_s}));
        // The quantity must stay the text 2.5. QJsonObject compares types as well as values, so a
        // JSON number 2.5 would not be equal.
        QCOMPARE(bodyOf(s.requests("PUT", kBase + "/production/par-levels").last()),
                 (QJsonObject{{"restaurantId", branch}, {"itemId", "i1"}, {"qty", "2.5"}, {"unit", "kg"}}));

        awaitTask(api.setByproduct(
            {.outputItemId = u"i1"_s, .byproductItemId = u"i2"_s, .costRatio = u"0.5"_s, .active = false}));
        // This body has no restaurantId, unlike the par level and the output, and an added one
        // would fail the comparison. The false flag has to be written out too.
        QCOMPARE(bodyOf(s.requests("PUT", kBase + "/production/byproducts").last()),
                 (QJsonObject{{"outputItemId", "i1"}, {"byproductItemId", "i2"}, {"costRatio", "0.5"},
                              {"active", false}}));

        awaitTask(api.recordProduction(
            u"op1"_s, {.outputItemId = u"i1"_s,
                       .outputQty = u"2.5"_s,
                       .outputUnit = u"kg"_s,
                       .inputs = {{.itemId = u"r1"_s, .qty = u"0.4"_s, .unit = u"kg"_s}}}));
        // The record above sets no by-products, yet the body must carry the member as an empty
        // array.
        QCOMPARE(bodyOf(s.requests("POST", kBase + "/production/outputs").last()),
                 (QJsonObject{{"restaurantId", branch},
                              {"outputItemId", "i1"},
                              {"outputQty", "2.5"},
                              {"outputUnit", "kg"},
                              {"inputs", QJsonArray{QJsonObject{{"itemId", "r1"}, {"qty", "0.4"}, {"unit", "kg"}}}},
                              {"byproducts", QJsonArray{}}}));
        // Only the presence of the key is checked here; how keys relate to each other is checked
        // with the labels and the repeated reversal.
        QVERIFY(!s.requests("POST", kBase + "/production/outputs").last().header("Idempotency-Key").isEmpty());

        // The id goes into the path as one segment.
        awaitTask(api.reverseProduction(u"b/1"_s, QString()));
        awaitTask(api.reverseProduction(u"b/1"_s, u"Дубль"_s));
        // The requests are picked by the end of their path, which works however the id in the
        // middle is written. They keep the order of the calls, so the first one is the call
        // without a reason.
        QList<FakeRequest> reverses;
        for (const FakeRequest& r : s.requests())
            if (r.path.endsWith(u"/reverse"_s))
                reverses << r;
        QCOMPARE(reverses.size(), 2);
        // The raw target is read because the slash must travel as %2F. Sent as it is, b/1 would
        // make two path segments and the address would name something else.
        QVERIFY(reverses.at(0).rawTarget.contains("b%2F1"));
        // An empty reason is left out of the body and not sent as an empty text.
        QCOMPARE(bodyOf(reverses.at(0)), QJsonObject());
        QCOMPARE(bodyOf(reverses.at(1)), (QJsonObject{{"reason", "Дубль"}}));

        awaitTask(api.printBatchLabel(u"b1"_s, u"l1"_s));
        awaitTask(api.printBatchLabel(u"b1"_s, u"l2"_s));
        const QList<FakeRequest> labels = s.requests("POST", kBase + "/production-batches/b1/label");
        QCOMPARE(labels.size(), 2);
        QCOMPARE(bodyOf(labels.at(0)), QJsonObject());
        QVERIFY(!labels.at(0).header("Idempotency-Key").isEmpty());
        // The second argument does not appear in the path or the body, so it can make a difference
        // only through the key. Prints l1 and l2 of the same batch need different keys to count as
        // two prints and not as one repeated.
        QVERIFY(labels.at(0).header("Idempotency-Key") != labels.at(1).header("Idempotency-Key"));
    }

    // The first answer is a queued 503, after which the standing answer takes over. The caller
    // sees a failure and repeats the same reversal with the same reason.
    void aReversalRepeatedAfterALostAnswerKeepsItsKey() {
        auto f = stockFixture(kStockRights);
        f->server.queue("POST", kBase + "/production-batches/b1/reverse", FakeResponse::error(503, u"UNAVAILABLE"_s));
        f->server.on("POST", kBase + "/production-batches/b1/reverse", FakeResponse::json(QJsonObject{{"id", "b1"}}));
        ProductionApi api(*f->controller);
        QVERIFY_THROWS_EXCEPTION(std::exception, awaitTask(api.reverseProduction(u"b1"_s, u"Дубль"_s)));
        awaitTask(api.reverseProduction(u"b1"_s, u"Дубль"_s));
        const QList<FakeRequest> sent = f->server.requests("POST", kBase + "/production-batches/b1/reverse");
        // Two is a lower bound, because the check below needs only the first and the last request,
        // whatever lies between them.
        QVERIFY(sent.size() >= 2);
        // An equal key lets the server recognise the second request as the same reversal, in case
        // the first was carried out and only its answer was lost.
        QCOMPARE(sent.first().header("Idempotency-Key"), sent.last().header("Idempotency-Key"));
    }

    void branchCallsFailBeforeSendingWithoutABranch() {
        // No branch is chosen in this fixture. Its language also matters, since the message
        // compared below is the Russian one.
        ControllerFixture f(u"ru"_s);
        ProductionApi api(*f.controller);
        QVERIFY_THROWS_EXCEPTION(NoBranchChosen, awaitTask(api.productionBoard()));
        QVERIFY_THROWS_EXCEPTION(NoBranchChosen, awaitTask(api.productionBatches(u"2025-01-01"_s)));
        QVERIFY_THROWS_EXCEPTION(NoBranchChosen,
                                 awaitTask(api.wasteReport(u"2025-01-01"_s, u"2025-01-01"_s, u"ITEM"_s)));
        QCOMPARE(errorMessage(std::make_exception_ptr(NoBranchChosen()), stringsOf(*f.controller)),
                 u"Сначала выберите филиал"_s);
        // The counts show that the refusal comes before any request, so the exception cannot stem
        // from a server answer.
        QCOMPARE(f.server.count("GET", kBase + "/production/board"), 0);
        QCOMPARE(f.server.count("GET", kBase + "/production-batches"), 0);
    }

    // An answer that does not read as its records fails as an unclear answer, naming the place.
    void answersThatDoNotReadAreUnclear() {
        auto f = stockFixture(kStockRights);
        QJsonObject line = boardLine(u"p1"_s, u"1"_s);
        // The broken line is the second of two, so the expected place items[1] also proves that
        // the index is counted and not fixed at 0.
        line.remove(u"needQty"_s);
        f->server.on("GET", kBase + "/production/board",
                     FakeResponse::json(QJsonObject{{"items", QJsonArray{boardLine(u"p0"_s, u"1"_s), line}}}));
        f->server.on("GET", kBase + "/label-templates", FakeResponse::json(QJsonObject{{"items", QJsonArray{}}}));
        ProductionApi api(*f->controller);
        // A plain try is used because the message has to be inspected. QFAIL leaves the test if
        // the board is read after all.
        try {
            awaitTask(api.productionBoard());
            QFAIL("the board was read");
        } catch (const FormatException& e) {
            QVERIFY2(e.message.contains(u"items[1].needQty"_s), qPrintable(e.message));
        }
        // A template without a whole version is not sent at all.
        QVERIFY_THROWS_EXCEPTION(FormatException,
                                 awaitTask(api.updateLabelTemplate(LabelTemplate::fromJson(QJsonObject{{"id", "t1"}}),
                                                                   LabelTemplateDraft{.name = u"К"_s})));
        QCOMPARE(f->server.count("PATCH", kBase + "/label-templates/t1"), 0);
    }

    // Halves round away from zero: 12.345 gives 12.35 and -7.005 gives -7.01. A result that rounds
    // to zero loses its sign, so -0.004 gives 0.00.
    void moneyRounding_data() {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second"); // empty: money2 of the first
        QTest::addColumn<QString>("expected");
        QTest::newRow("12") << "12" << "" << "12.00";
        QTest::newRow(".5") << ".5" << "" << "0.50";
        QTest::newRow("12.345") << "12.345" << "" << "12.35";
        QTest::newRow("12.3449") << "12.3449" << "" << "12.34";
        QTest::newRow("-7.005") << "-7.005" << "" << "-7.01";
        QTest::newRow("-0.004") << "-0.004" << "" << "0.00";
        // Both amounts are rounded before the subtraction: 1200.255 becomes 1200.26, and 1500.50
        // less 1200.26 is 300.24. Rounding the exact difference 300.245 would give 300.25. In the
        // same way 0.004 less 0.005 is 0.00 less 0.01.
        QTest::newRow("1500.5 - 1200.255") << "1500.5" << "1200.255" << "300.24";
        QTest::newRow("100 - 250.5") << "100" << "250.5" << "-150.50";
        QTest::newRow("0.004 - 0.005") << "0.004" << "0.005" << "-0.01";
        QTest::newRow("0.005 - 0") << "0.005" << "0" << "0.01";
        QTest::newRow("2.004 - 2.005") << "2.004" << "2.005" << "-0.01";
        QTest::newRow("10 - 10") << "10" << "10" << "0.00";
    }
    void moneyRounding() {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(QString, expected);
        QCOMPARE(second.isEmpty() ? money2(first) : subtractMoney(first, second), expected);
    }
};

TABRO_TEST(ProductionApiTest)
#include "production_api_test.moc"
