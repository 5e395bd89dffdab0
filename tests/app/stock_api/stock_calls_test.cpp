// What the stock calls send and keep of the answers, and the stock rights.
#include "api/no_branch.h"
#include "i18n/common/strings.h"
#include "stock_fixture.h"
#include "test_main.h"
#include "ui/common/controller_texts.h"
#include "ui/common/error_message.h"

#include <QTest>
#include <QTimeZone>

#include <functional>

namespace {

// One call and the request it must make.
struct Sent {
    // A plain C string because QVERIFY2 takes its message as const char*. The rows fill it with
    // literals, so the pointer stays valid for as long as the table is used.
    const char* label;
    // The call itself, with its answer dropped. It takes the StockApi as an argument, so the table
    // can be built without a controller or a server.
    std::function<QCoro::Task<void>(StockApi&)> run;
    QByteArray method;
    QString path;
    QString query; // decoded, in the order sent
    // Without a value the body is not compared at all, as in the GET rows. Obj{} is different: it
    // demands that the sent body read as an empty object.
    std::optional<QJsonObject> body;
    // The expected If-Match with its quotes, so version 3 is written "\"3\"". Rows without a
    // version leave it empty, which also checks that no such header was sent.
    QByteArray ifMatch; // empty: none
};

// Turns a call with a typed answer into one that returns nothing, so calls of different types fit
// in one table. T cannot be deduced from a lambda and has to be named at each use. In return the
// row compiles only if the call's task converts to Task<T>, so the answer's type is checked too,
// which sends() does not do.
template <typename T>
std::function<QCoro::Task<void>(StockApi&)> call(std::function<QCoro::Task<T>(StockApi&)> f) {
    // The lambda is itself a coroutine, and its copy of f lives in the lambda object, not in the
    // coroutine's frame. The std::function holding it must therefore outlive the running task, as
    // the table row does while the test awaits it.
    return [f](StockApi& s) -> QCoro::Task<void> {
        auto running = f(s);
        // The result is thrown away, but an exception from the call still passes through to
        // whoever awaits the outer task.
        co_await std::move(running);
    };
}

using Obj = QJsonObject;

// A time in March 2024 at a fixed offset of five hours ahead of UTC, so the expected UTC strings
// do not depend on the machine's time zone. almaty(1, 5) is 2024-03-01T00:00Z, while almaty(1, 0)
// falls on the day before, 2024-02-29T19:00Z, since 2024 is a leap year.
QDateTime almaty(int day, int hour) {
    return QDateTime(QDate(2024, 3, day), QTime(hour, 0), QTimeZone(5 * 3600));
}

// The rows are independent of each other and each describes exactly one request. A new call is
// covered by adding a row with the path below kBase, the decoded query in sending order, and the
// body and version where they matter.
QList<Sent> sentTable() {
    // obj and items both forward to sends() and behave alike. The name only tells the reader
    // whether the call answers with one object or a list.
    const auto obj = [](auto f) { return sends(std::move(f)); };
    const auto items = [](auto f) { return sends(std::move(f)); };
    using Page = std::function<QCoro::Task<StockDocumentPage>(StockApi&)>;
    // Naming the std::function type in the parameter lets a bare lambda convert to it, so the rows
    // need not repeat the answer's type. The helpers for counts and settings work the same way.
    const auto page = [](Page f) { return call<StockDocumentPage>(std::move(f)); };
    using Count = std::function<QCoro::Task<InventorySession>(StockApi&)>;
    const auto count = [](Count f) { return call<InventorySession>(std::move(f)); };
    using Settings = std::function<QCoro::Task<BranchWarehouseSettings>(StockApi&)>;
    const auto settings = [](Settings f) { return call<BranchWarehouseSettings>(std::move(f)); };
    // The JSON expected for draftLines below; the two must be changed together. The quantity is a
    // string on both sides, not a number.
    const QJsonArray lines{Obj{{"itemId", "i1"}, {"qty", "2"}}};
    // The rows capture this list by value, because their lambdas run after this function has
    // returned and its locals are gone.
    const QList<StockDraftLine> draftLines{{.itemId = QString("i1"), .qty = QString("2")}};
    // The last two values of a row are the body and the If-Match. Where both are {}, the body goes
    // unchecked and the header must be absent.
    return {
        {"documents by default",
         page([](StockApi& s) {
             // No limit is given here, yet 30 is expected in the query: the call's own default is
             // sent explicitly, and filters left unset do not appear.
             return s.stockDocuments({.warehouseId = QString("w1"), .type = QString("WRITE_OFF")});
         }),
         "GET",
         "/stock-documents",
         "warehouseId=w1&type=WRITE_OFF&limit=30",
         {},
         {}},
        {"documents with every filter",
         page([](StockApi& s) {
             // The query is compared as one string, so its order counts, and it is not the order
             // of the fields: status, limit, cursor, q and deleted come before the dates. The
             // dates go as plain days, without a time or a zone.
             return s.stockDocuments({.warehouseId = QString("w1"),
                                      .type = QString("RECEIPT"),
                                      .from = QDate(2024, 3, 1),
                                      .to = QDate(2024, 3, 15),
                                      .search = QString("мука"),
                                      .status = QString("POSTED"),
                                      .limit = 10,
                                      .cursor = QString("c2"),
                                      .deleted = true});
         }),
         "GET",
         "/stock-documents",
         "warehouseId=w1&type=RECEIPT&status=POSTED&limit=10&cursor=c2&q=мука&deleted=true&from=2024-03-01&"
         "to=2024-03-15",
         {},
         {}},
        {"bare search",
         items([](StockApi& s) { return s.findStockDocuments(); }),
         "GET",
         "/stock-documents",
         "limit=6",
         {},
         {}},
        {"search",
         items([](StockApi& s) {
             // This search has its own default limit of 6, not the 30 of the document list. The
             // bare search above shows that the limit is sent even when nothing else is.
             return s.findStockDocuments({.q = QString("РН-7"), .type = QString("RECEIPT")});
         }),
         "GET",
         "/stock-documents",
         "q=РН-7&type=RECEIPT&limit=6",
         {},
         {}},
        {"cancel without a reason",
         obj([](StockApi& s) { return s.cancelStockDocument("d1", ""); }),
         "POST",
         "/stock-documents/d1/cancel",
         "",
         Obj{},
         {}},
        {"reverse without a reason",
         obj([](StockApi& s) { return s.reverseStockDocument("d1", ""); }),
         "POST",
         "/stock-documents/d1/reverse",
         "",
         Obj{},
         {}},
        {"delete with a reason",
         obj([](StockApi& s) { return s.deleteStockDocument("d1", "Дубль"); }),
         "POST",
         "/stock-documents/d1/delete",
         "",
         Obj{{"reason", "Дубль"}},
         {}},
        {"settle without a reason",
         obj([](StockApi& s) { return s.settleTransfer("d1", ""); }),
         "POST",
         "/stock-documents/d1/settle",
         "",
         Obj{},
         {}},
        {"lines replaced with the version", obj([draftLines](StockApi& s) {
             // The document supplies two things: its id goes into the path and its version, 3,
             // into If-Match. The body holds just the lines.
             return s.replaceStockLines(StockDocument{.id = "d1", .version = 3}, draftLines);
         }),
         "PUT", "/stock-documents/d1/lines", "", Obj{{"lines", lines}}, "\"3\""},
        {"draft edited with the version", obj([draftLines](StockApi& s) {
             // A change sends only the fields that were set. Here these are the category and the
             // lines, so no other field may turn up in the body, not even as null.
             return s.updateStockDraft(StockDocument{.id = "d1", .version = 2},
                                       StockDraftChange{.expenseCategoryId = QString("mc1"), .lines = draftLines});
         }),
         "PATCH", "/stock-documents/d1", "", Obj{{"expenseCategoryId", "mc1"}, {"lines", lines}}, "\"2\""},
        {"categories with inactive",
         call<QList<MoneyCategory>>([](StockApi& s) { return s.writeOffCategories(true); }),
         "GET",
         "/management-categories",
         "includeInactive=true",
         {},
         {}},
        {"reasons",
         items([](StockApi& s) { return s.writeOffReasons(); }),
         "GET",
         "/write-off-reasons",
         "",
         {},
         {}},
        {"minimum level cleared", obj([](StockApi& s) { return s.setMinLevel("w1", "i1", std::nullopt, 4); }),
         "PUT", "/warehouses/w1/min-levels/i1", "", Obj{{"minQty", QJsonValue::Null}}, "\"4\""},
        {"folder deleted without a target",
         call<FolderDeletion>([](StockApi& s) { return s.deleteFolder("f1", std::nullopt); }),
         "DELETE",
         "/inventory-folders/f1",
         "",
         Obj{},
         {}},
        {"folder deleted into another",
         call<FolderDeletion>([](StockApi& s) { return s.deleteFolder("f1", QString("f2")); }),
         "DELETE",
         "/inventory-folders/f1",
         "moveTo=f2",
         Obj{},
         {}},
        {"folder renamed with its version", call<InventoryFolder>([](StockApi& s) {
             // The folder is built from just an id and a version, which is all the call takes from
             // it: f1 for the path and 6 for If-Match. The new name comes from the change, and the
             // unset fields stay out of the body.
             return s.updateFolder(InventoryFolder::fromJson(Obj{{"id", "f1"}, {"version", 6}}),
                                   FolderChange{.name = QString("Овощи")});
         }),
         "PATCH", "/inventory-folders/f1", "", Obj{{"name", "Овощи"}}, "\"6\""},
        {"folder created",
         call<InventoryFolder>([](StockApi& s) { return s.createFolder("Овощи", QString("f0"), QString("Көкөніс")); }),
         "POST",
         "/inventory-folders",
         "",
         Obj{{"name", "Овощи"}, {"nameKk", "Көкөніс"}, {"parentId", "f0"}},
         {}},
        {"register of inactive",
         items([](StockApi& s) { return s.itemsRegister(false); }),
         "GET",
         "/stock/items-register",
         "active=false&restaurantId=r2",
         {},
         {}},
        {"register of semi-finished",
         items([](StockApi& s) { return s.itemsRegister(true, QString("SEMI_FINISHED")); }),
         "GET",
         "/stock/items-register",
         "type=SEMI_FINISHED&active=true&restaurantId=r2",
         {},
         {}},
        {"active items",
         items([](StockApi& s) { return s.inventoryItems(); }),
         "GET",
         "/inventory-items",
         "active=true",
         {},
         {}},
        {"all items",
         items([](StockApi& s) { return s.allInventoryItems(); }),
         "GET",
         "/inventory-items",
         "",
         {},
         {}},
        {"modifier cost in the branch",
         obj([](StockApi& s) { return s.modifierCost("m1"); }),
         "GET",
         "/stock/modifier-cost/m1",
         "restaurantId=r2",
         {},
         {}},
        {"last movements",
         call<StockMovementPage>([](StockApi& s) { return s.itemMovements("w1", "i1", 4); }),
         "GET",
         "/stock/movements",
         "warehouseId=w1&itemId=i1&order=desc&limit=4",
         {},
         {}},
        {"movements page",
         call<StockMovementPage>([](StockApi& s) {
             // The start is 1 March 00:00 at +5, so it is sent as 29 February 19:00 in UTC, with
             // milliseconds and a Z. The end is not set and is left out.
             return s.itemMovements("w1", "i1", 50, {.cursor = QString("m9"), .from = almaty(1, 0)});
         }),
         "GET",
         "/stock/movements",
         "warehouseId=w1&itemId=i1&order=desc&limit=50&cursor=m9&from=2024-02-29T19:00:00.000Z",
         {},
         {}},
        {"movements of a kind",
         call<StockMovementPage>([](StockApi& s) {
             // The branch comes from the filter, so r1 is sent although the chosen branch is r2.
             // The limit of 200 is the call's own, and 15 March 12:00 at +5 becomes 07:00 in UTC.
             return s.kindMovements("i1", "WRITE_OFF",
                                    {.branchId = QString("r1"), .from = almaty(1, 0), .to = almaty(15, 12)});
         }),
         "GET",
         "/stock/movements",
         "restaurantId=r1&itemId=i1&kind=WRITE_OFF&from=2024-02-29T19:00:00.000Z&to=2024-03-15T07:00:00.000Z&"
         "limit=200",
         {},
         {}},
        {"balances",
         call<StockBalances>([](StockApi& s) { return s.stockBalances("w1", false); }),
         "GET",
         "/stock/balances",
         "warehouseId=w1",
         {},
         {}},
        {"balances as of",
         call<StockBalances>([](StockApi& s) { return s.balancesOf(almaty(15, 12), true, "w1"); }),
         "GET",
         "/stock/balances",
         "warehouseId=w1&asOf=2024-03-15T07:00:00.000Z&includeEmpty=true",
         {},
         {}},
        {"negatives",
         call<StockNegatives>([](StockApi& s) { return s.stockNegatives(almaty(1, 5), "r1", almaty(2, 5)); }),
         "GET",
         "/stock/reports/negatives",
         "restaurantId=r1&from=2024-03-01T00:00:00.000Z&to=2024-03-02T00:00:00.000Z",
         {},
         {}},
        {"count line with a reason",
         obj([](StockApi& s) {
             // A reason that is set but empty is sent as "" here. That differs from cancelling,
             // reversing or settling a document, where an empty reason leaves the body empty. The
             // operation id "op1" is not part of the body.
             return s.countInventoryLine(
                 "s1", "op1", {.itemId = "i1", .actualQty = "2.500", .unit = "kg", .reason = QString("")});
         }),
         "POST",
         "/inventory-sessions/s1/counts",
         "",
         Obj{{"itemId", "i1"}, {"actualQty", "2.500"}, {"unit", "kg"}, {"reason", ""}},
         {}},
        {"review without uncounted",
         count([](StockApi& s) { return s.reviewInventoryWithoutUncounted("s1", ""); }),
         "POST",
         "/inventory-sessions/s1/review",
         "",
         Obj{{"skipUncounted", true}},
         {}},
        {"count approved with its version",
         count([](StockApi& s) { return s.approveInventory(InventorySession{.id = "s1", .version = 7}); }),
         "POST", "/inventory-sessions/s1/approve", "", Obj{}, "\"7\""},
        {"final choice",
         count([](StockApi& s) {
             // The session and the line go into the path, and the attempt and the reason into the
             // body.
             return s.chooseInventoryFinal("s1", "l2", {.attemptId = "a3", .reason = "Пересчёт"});
         }),
         "POST",
         "/inventory-sessions/s1/lines/l2/final",
         "",
         Obj{{"attemptId", "a3"}, {"reason", "Пересчёт"}},
         {}},
        {"step",
         count([](StockApi& s) { return s.inventoryStep("s1", "prepare"); }),
         "POST",
         "/inventory-sessions/s1/prepare",
         "",
         Obj{},
         {}},
        {"item switched off",
         obj([](StockApi& s) { return s.setItemActive("i1", false, ""); }),
         "POST",
         "/inventory-items/i1/deactivate",
         "",
         Obj{},
         {}},
        {"replacement",
         call<ItemReplaceResult>([](StockApi& s) {
             // The replaced item is named only in the path. Its replacement goes into the body
             // under another name, replacementItemId, and the chosen versions keep their order.
             return s.replaceItem({.itemId = "i1",
                                   .replacementId = "i2",
                                   .reason = "Нет в продаже",
                                   .versionIds = QStringList{"v1", "v2"}});
         }),
         "POST",
         "/inventory-items/i1/replace",
         "",
         Obj{{"replacementItemId", "i2"},
             {"reason", "Нет в продаже"},
             {"versionIds", QJsonArray{"v1", "v2"}}},
         {}},
        {"warehouse of the branch",
         obj([](StockApi& s) { return s.createWarehouse("op1", "Бар"); }),
         "POST",
         "/warehouses",
         "",
         Obj{{"restaurantId", "r2"}, {"name", "Бар"}},
         {}},
        {"branch warehouse settings",
         settings([](StockApi& s) { return s.branchWarehouseSettings(); }),
         "GET",
         "/restaurants/r2/warehouses",
         "",
         {},
         {}},
        {"posted receipts",
         call<QList<GoodsReceiptRecord>>([](StockApi& s) { return s.postedGoodsReceipts("w1"); }),
         "GET",
         "/goods-receipts",
         "warehouseId=w1&status=POSTED",
         {},
         {}},
        {"supplier with its code",
         obj([](StockApi& s) {
             // No code is given, so the call makes one from the name: the letters are
             // transliterated to upper-case Latin, the space becomes an underscore and the
             // quotation marks disappear, which gives TOO_ROMASHKA. The form's id does not go into
             // the body.
             return s.createSupplier("form-1", "ТОО «Ромашка»", SupplierDetails{.phone = QStringLiteral("+77010000001")});
         }),
         "POST",
         "/suppliers",
         "",
         Obj{{"code", "TOO_ROMASHKA"}, {"name", "ТОО «Ромашка»"}, {"phone", "+77010000001"}},
         {}},
        {"supplier whose caller sets the code",
         obj([](StockApi& s) {
             // A code given by the caller is sent unchanged and none is made from the name. The
             // unset phone is left out of the body.
             return s.createSupplier("form-2", "Ромашка", SupplierDetails{.code = QStringLiteral("R1")});
         }),
         "POST",
         "/suppliers",
         "",
         Obj{{"code", "R1"}, {"name", "Ромашка"}},
         {}},
        {"return cancelled",
         call<SupplierReturn>([](StockApi& s) { return s.cancelSupplierReturn("sr1", ""); }),
         "POST",
         "/supplier-returns/sr1/cancel",
         "",
         Obj{},
         {}},
    };
}

// Wraps a list in the {"items": [...]} object in which the fake server answers list calls. With no
// entries it also serves as a neutral answer.
QJsonObject itemsOf(const QJsonArray& items) {
    return QJsonObject{{"items", items}};
}

} // namespace

// Each test signs in on a fixture of its own, so answers set on the server and requests logged by
// one test do not reach another.
class StockCallsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Runs the whole table through one StockApi and compares what reached the fake server. The
    // answers are not looked at here; answersAreNarrowedAsTheCallsSay does that for some of the
    // calls.
    void requestsAreSentAsTheCallsSay() {
        auto f = stockFixture(kStockRights);
        // A general answer for each method, so that a call can finish whatever path it uses. A
        // wrong path then shows up in the path comparison below and not as a failed call.
        for (const char* method : {"GET", "POST", "PUT", "PATCH", "DELETE"})
            f->server.on(method, kBase + "/**", FakeResponse::json(itemsOf({})));
        f->server.on("POST", kBase + "/suppliers", FakeResponse::json(Obj{{"id", "s1"}}, 201));
        StockApi stock(*f->controller);
        for (const Sent& row : sentTable()) {
            // Drops the requests of the sign-in and of the previous row, so that the count below
            // concerns this row alone.
            f->server.clearLog();
            awaitTask(row.run(stock));
            QList<FakeRequest> seen;
            // Requests ending in /branch-edge are not the row's own and may arrive at any moment,
            // so they are left out before counting.
            for (const FakeRequest& r : f->server.requests())
                if (!r.path.endsWith("/branch-edge"))
                    seen << r;
            // Exactly one request is required: none would make first() invalid, and two would mean
            // that the call did something extra. A failed check leaves the test at once, so the
            // rows after it are not run.
            QVERIFY2(seen.size() == 1, row.label);
            const FakeRequest& r = seen.first();
            QVERIFY2(r.method == row.method, row.label);
            QCOMPARE(r.path, kBase + row.path);
            // Decoding lets the table hold readable Cyrillic text and times with colons. The
            // comparison still covers the order of the parameters.
            QCOMPARE(r.query.query(QUrl::FullyDecoded), row.query);
            if (row.body)
                QCOMPARE(r.json().toObject(), *row.body);
            // Checked for each row, also those without a version: a missing header reads as an
            // empty array and equals the empty ifMatch.
            QCOMPARE(r.header("If-Match"), row.ifMatch);
            // Each writing call must carry a key, but its value is not compared here. How the key
            // is kept between attempts is tested for suppliers in supplierCreationIsOncePerForm.
            if (r.method != "GET")
                QVERIFY2(!r.header("Idempotency-Key").isEmpty(), row.label);
        }
    }

    // A supplier's creation is once per creation form: the form's retry after a failure keeps
    // its key, another form with a name of the same code has its own.
    void supplierCreationIsOncePerForm() {
        auto f = stockFixture(kStockRights);
        StockApi stock(*f->controller);
        const QString path = kBase + "/suppliers";
        // The queued error is used up by the first POST. The later ones get the lasting 201 answer
        // set on the next line.
        f->server.queue("POST", path, FakeResponse::error(500, "INTERNAL_ERROR"));
        f->server.on("POST", path, FakeResponse::json(Obj{{"id", "s1"}}, 201));
        // The failed attempt reaches the server all the same, so it is sent[0] below.
        QVERIFY_THROWS_EXCEPTION(ApiException, awaitTask(stock.createSupplier("form-1", "Ромашка")));
        awaitTask(stock.createSupplier("form-1", "Ромашка"));
        // Only the case of the name differs, so the code comes out the same as for the first form.
        // A key built from the code alone would make this creation look like a repeat of the
        // first.
        awaitTask(stock.createSupplier("form-2", "ромашка"));
        const QList<FakeRequest> sent = f->server.requests("POST", path);
        // Three calls make three requests, so the client does not repeat a POST by itself after
        // the 500. The check also guards the indexes used below.
        QCOMPARE(sent.size(), 3);
        QCOMPARE(sent[0].json().toObject()["code"], sent[2].json().toObject()["code"]);
        QCOMPARE(sent[1].header("Idempotency-Key"), sent[0].header("Idempotency-Key"));
        QVERIFY(sent[2].header("Idempotency-Key") != sent[0].header("Idempotency-Key"));
    }

    // The fake server returns more than each call should keep, so the filtering seen here is done
    // by the client.
    void answersAreNarrowedAsTheCallsSay() {
        auto f = stockFixture(kStockRights);
        StockApi stock(*f->controller);
        // One warehouse fits and each of the others breaks one condition: w2 is in another branch,
        // w3 is inactive, w4 has no active flag, and w5 has the text "true" where a boolean is
        // needed.
        f->server.on(
            "GET", kBase + "/warehouses",
            FakeResponse::json(itemsOf({Obj{{"id", "w1"}, {"restaurantId", "r2"}, {"active", true}},
                                        Obj{{"id", "w2"}, {"restaurantId", "r1"}, {"active", true}},
                                        Obj{{"id", "w3"}, {"restaurantId", "r2"}, {"active", false}},
                                        Obj{{"id", "w4"}, {"restaurantId", "r2"}},
                                        Obj{{"id", "w5"}, {"restaurantId", "r2"}, {"active", "true"}}})));
        const auto ids = [](const QList<Warehouse>& list) {
            QStringList out;
            for (const Warehouse& w : list)
                out << w.id;
            return out;
        };
        // The branch list keeps active warehouses of the chosen branch r2. The full list below
        // drops the branch condition and so gains w2, but a warehouse must still be marked active
        // with a real boolean.
        QCOMPARE(ids(awaitTask(stock.branchWarehouses())), QStringList{"w1"});
        // The parentheses are needed because the preprocessor would otherwise split the macro's
        // arguments at the comma inside the braces.
        QCOMPARE(ids(awaitTask(stock.allWarehouses())), (QStringList{"w1", "w2"}));

        f->server.on("GET", kBase + "/goods-receipts",
                     FakeResponse::json(itemsOf(
                         {Obj{{"id", "g1"}, {"status", "DRAFT"}}, Obj{{"id", "g2"}, {"status", "POSTED"}},
                          Obj{{"id", "g3"}, {"status", "CANCELLED"}},
                          Obj{{"id", "g4"}, {"status", "PARTIAL"}}, Obj{{"id", "g5"}}})));
        QStringList open;
        for (const GoodsReceiptRecord& receipt : awaitTask(stock.openGoodsReceipts("w1")))
            open << receipt.id();
        // Only POSTED and CANCELLED close a receipt. A partial one stays open, and so does g5,
        // which has no status at all.
        QCOMPARE(open, (QStringList{"g1", "g4", "g5"}));

        f->server.on("GET", kBase + "/management-categories",
                     FakeResponse::json(itemsOf(
                         {Obj{{"id", "c1"}, {"kind", "WRITE_OFF"}}, Obj{{"id", "c2"}, {"kind", "EXPENSE"}},
                          Obj{{"id", "c3"}, {"kind", "WRITE_OFF"}, {"active", false}}})));
        QStringList writeOffs;
        for (const MoneyCategory& category : awaitTask(stock.writeOffCategories(true)))
            writeOffs << category.id;
        // The kind is filtered by the client, which removes the expense category c2. The inactive
        // c3 stays because the call asked for inactive ones with true.
        QCOMPARE(writeOffs, (QStringList{"c1", "c3"}));

        f->server.on("GET", kBase + "/suppliers",
                     FakeResponse::json(itemsOf({Obj{{"name", "Ромашка"}, {"active", true}},
                                                 Obj{{"name", "Закрытый"}, {"active", false}},
                                                 Obj{{"name", "Без отметки"}}})));
        // A supplier without an active flag counts as active, unlike a warehouse, so only the one
        // marked false is dropped. The server's order is kept.
        QCOMPARE(awaitTask(stock.supplierNames()), (QStringList{"Ромашка", "Без отметки"}));

        f->server.on("GET", kBase + "/inventory-items/i1/last-receipt",
                     FakeResponse::json(Obj{{"receipt", QJsonValue::Null}}));
        // A null receipt is a normal answer meaning there is none: it gives an empty optional and
        // not an error.
        QVERIFY(!awaitTask(stock.lastReceipt("i1")));
        // Setting an answer for the same path again replaces the null one before the next call.
        f->server.on("GET", kBase + "/inventory-items/i1/last-receipt",
                     FakeResponse::json(Obj{{"receipt", Obj{{"inputUnitPrice", "120.00"}}}}));
        const std::optional<ItemLastReceipt> last =
            awaitTask(stock.lastReceipt("i1", {.supplierName = QString("Ромашка")}));
        // Must come before the dereference below, which is undefined for an empty optional.
        QVERIFY(last);
        QCOMPARE(last->inputUnitPrice, std::optional<QString>("120.00"));
        // The supplier's name goes to the server as a parameter, so the narrowing by supplier is
        // left to the server.
        QCOMPARE(f->server.requests().last().query.query(QUrl::FullyDecoded),
                 QString("supplierName=Ромашка"));
    }

    void supplierNamesNeedABuyingRight() {
        // stock.view alone lets the user look at stock but not buy.
        auto f = stockFixture({"stock.view"});
        f->server.clearLog();
        // Lacking the right gives an empty list without an exception, and the count below shows
        // that the server was not even asked. The temporary StockApi lives until the end of the
        // whole expression, so it outlasts the awaited task.
        QVERIFY(awaitTask(StockApi(*f->controller).supplierNames()).isEmpty());
        QCOMPARE(f->server.count("GET", kBase + "/suppliers"), 0);
    }

    void branchCallsNeedAChosenBranch() {
        auto f = stockFixture(kStockRights);
        BusinessController& c = *f->controller;
        // The user's last branch is gone.
        f->server.on("GET", kBase + "/restaurants", FakeResponse::json(itemsOf({})));
        // The controller chose r2 at sign-in, so it has to load the now empty list before it lets
        // go of that branch.
        awaitTask(c.reloadBranches());
        QVERIFY(!c.currentBranch());
        // Removes the requests of the sign-in and the reload, so the counts at the end show only
        // what the refused calls did.
        f->server.clearLog();
        // The call itself never throws: its task fails, with the words to show.
        const auto refused = [&c](auto task) {
            try {
                awaitTask(std::move(task));
            } catch (const NoBranchChosen&) {
                // std::current_exception() returns the exception only while it is being handled,
                // so the message has to be made inside the catch.
                return errorMessage(std::current_exception(), stringsOf(c)) == stringsOf(c).stock().noBranchChosen();
            }
            return false;
        };
        QVERIFY(refused(StockApi(c).branchWarehouses()));
        QVERIFY(refused(StockApi(c).branchWarehouseSettings()));
        QVERIFY(refused(StockApi(c).saveBranchWarehouseSettings({})));
        QVERIFY(refused(StockApi(c).createWarehouse("op1", "Бар")));
        // Being refused is not enough: neither a write nor either of the reads may have gone out,
        // not even for the earlier branch r2.
        QVERIFY(writesSeen(f->server).isEmpty());
        QCOMPARE(f->server.count("GET", kBase + "/warehouses"), 0);
        QCOMPARE(f->server.count("GET", kBase + "/restaurants/r2/warehouses"), 0);
    }

    // Checks each question in both directions: a right must give the answers listed for it and
    // must not give any of the others.
    void rightsAnswerFromTheHeldRights() {
        using Question = bool (StockApi::*)() const;
        // Pairs each question with its name, since the cases list the expected answers by name. A
        // new question has to be added here and to the cases whose rights allow it.
        const QList<QPair<const char*, Question>> questions{
            {"canSeeStock", &StockApi::canSeeStock},
            {"canDraftReceipt", &StockApi::canDraftReceipt},
            {"canDraftWriteOff", &StockApi::canDraftWriteOff},
            {"canDraftProcessing", &StockApi::canDraftProcessing},
            {"canPostReceipt", &StockApi::canPostReceipt},
            {"canPostWriteOff", &StockApi::canPostWriteOff},
            {"canPostNegative", &StockApi::canPostNegative},
            {"canReplaceInRecipes", &StockApi::canReplaceInRecipes},
            {"canSetMinLevels", &StockApi::canSetMinLevels},
            {"canReturnToSupplier", &StockApi::canReturnToSupplier},
            {"canManageFolders", &StockApi::canManageFolders},
        };
        struct Case {
            QStringList rights;
            QStringList yes; // the questions answered yes; all others no
            // Document types that may be drafted with these rights. For each other entry of types
            // the answer must be no, and posts works the same way.
            QStringList drafts;
            QStringList posts;
        };
        // The rights are tried mostly one at a time to show what each gives alone. recipe.edit
        // gives nothing until recipe.approve joins it. A right to post brings drafting of the same
        // types with it, while stock.document.create and po.create allow drafts but no posting.
        const QList<Case> cases{
            {{}, {}, {}, {}},
            {{"stock.discrepancy.report"}, {"canDraftWriteOff"}, {"WRITE_OFF"}, {}},
            {{"po.create"}, {"canDraftReceipt", "canSetMinLevels", "canReturnToSupplier"}, {"RECEIPT"}, {}},
            {{"recipe.edit"}, {}, {}, {}},
            {{"recipe.edit", "recipe.approve"}, {"canReplaceInRecipes"}, {}, {}},
            {{"inventory.post"},
             {"canSeeStock", "canSetMinLevels"},
             {"OPENING_BALANCE"},
             {"OPENING_BALANCE"}},
            {{"receipt.post"},
             {"canSeeStock", "canDraftReceipt", "canPostReceipt", "canReturnToSupplier"},
             {"RECEIPT", "TRANSFER"},
             {"RECEIPT", "TRANSFER"}},
            {{"stock.document.create"},
             {"canDraftReceipt", "canDraftWriteOff", "canDraftProcessing"},
             {"RECEIPT", "WRITE_OFF", "PROCESSING"},
             {}},
            {{"writeoff.approve", "processing.post", "stock.negative.post", "inventory_folder.manage"},
             {"canSeeStock", "canDraftWriteOff", "canDraftProcessing", "canPostWriteOff", "canPostNegative",
              "canManageFolders"},
             {"WRITE_OFF", "PROCESSING"},
             {"WRITE_OFF", "PROCESSING"}},
        };
        // The last five entries, from SUPPLIER_RETURN to the empty string, appear in no case, so
        // they must be refused every time.
        const QStringList types{"RECEIPT",         "WRITE_OFF", "OPENING_BALANCE", "TRANSFER",   "PROCESSING",
                                "SUPPLIER_RETURN", "INVENTORY", "PRODUCTION",      "NO_REVENUE", ""};
        // Every right at once still answers no for the other kinds.
        auto f = stockFixture({"receipt.post", "writeoff.approve", "inventory.post", "processing.post",
                               "stock.document.create"});
        // The lower-case "write_off" shows that types are matched by exact spelling: the rights
        // held here would allow WRITE_OFF.
        for (const char* other : {"SUPPLIER_RETURN", "INVENTORY", "PRODUCTION", "", "write_off"}) {
            QVERIFY(!canDraftStock(*f->controller, QString::fromLatin1(other)));
            QVERIFY(!canPostStock(*f->controller, QString::fromLatin1(other)));
        }
        for (const Case& one : cases) {
            // Signs in afresh with the rights of this case. The StockApi below refers to the
            // controller of this fixture and is destroyed at the end of the pass, before the next
            // assignment replaces the fixture.
            f = stockFixture(one.rights);
            const StockApi stock(*f->controller);
            // The message joins the rights and the question, for example "po.create:
            // canSetMinLevels", because the line number is the same for all cases.
            for (const auto& [name, question] : questions)
                QVERIFY2((stock.*question)() == one.yes.contains(name),
                         qPrintable(one.rights.join(',') + ": " + name));
            for (const QString& type : types) {
                QVERIFY2(canDraftStock(*f->controller, type) == one.drafts.contains(type),
                         qPrintable(one.rights.join(',') + ": draft " + type));
                QVERIFY2(canPostStock(*f->controller, type) == one.posts.contains(type),
                         qPrintable(one.rights.join(',') + ": post " + type));
            }
        }
    }
};

// The Q_OBJECT class is defined in a .cpp and not in a header, so its .moc has to be included
// after it for the meta-object code to be built.
TABRO_TEST(StockCallsTest)
#include "stock_calls_test.moc"
