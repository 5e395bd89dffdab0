// The stand-in server's sample goods receipts of an order through the real calls: one in every
// status, the readiness rule that wants a reason, and each step and line save showing in the
// next read.
#include "purchase_fixture.h"
#include "stand_in_routes.h"
#include "state/purchase/goods_receipt_records.h"
#include "state/stock/stock_api.h"
#include "test_main.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The handlers set in the constructor capture this, so the object must stay where it was built.
// The member order matters too: f is destroyed before dev, which keeps dev alive for as long as
// the handlers that call it.
struct StandIn {
    DevServer dev{standInData()};
    std::unique_ptr<ControllerFixture> f = std::make_unique<ControllerFixture>();
    StandIn() {
        // The user's profile is answered here with all purchase rights and does not come from the
        // sample data.
        f->server.on("GET", kBase + "/me", FakeResponse::json(sampleMeWith(kAllPurchaseRights)));
        f->server.setFallback([this](const FakeRequest& request) { return dev.answer(request); });
        // Writes go to the same dev object as reads, which is how a step becomes visible to a
        // later read.
        for (const char* method : {"POST", "PUT", "PATCH"})
            f->server.on(method, kBase + "/**", [this](const FakeRequest& request) { return dev.answer(request); });
        // Signing in talks to the server, so it comes after the routes are set.
        awaitTask(f->signIn());
    }
    GoodsReceiptRecord read(const QString& id) {
        return awaitTask(StockApi(*f->controller).goodsReceipt(id));
    }
    // Returns the receipt decoded from the step's own reply. The tests compare it with read, which
    // asks the server anew, so a step that answers well but stores nothing is caught.
    GoodsReceiptRecord step(const QString& id, const QString& step, const QString& reason = {}) {
        return GoodsReceiptRecord::fromJson(awaitTask(PurchaseApi(*f->controller).receiptStep(id, step, reason)).json);
    }
};

} // namespace

class GoodsReceiptStandInTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void anOrderHasAReceiptInEveryStatus() {
        StandIn s;
        const PurchaseOrder order = awaitTask(PurchaseApi(*s.f->controller).purchaseOrder(u"pur-305"_s));
        // A set drops repeats, so the order may have several receipts in one status, but each of
        // the five must occur and no other may.
        QSet<QString> statuses;
        for (const GoodsReceipt& r : awaitTask(PurchaseApi(*s.f->controller).goodsReceiptsOf(order)))
            statuses.insert(r.status);
        QCOMPARE(statuses, (QSet<QString>{u"DRAFT"_s, u"CHECKING"_s, u"READY_TO_POST"_s, u"POSTED"_s, u"CANCELLED"_s}));
        const GoodsReceiptRecord posted = s.read(u"gr-305-1"_s);
        // Checked before the id is dereferenced below; a failed check leaves the test.
        QVERIFY(posted.stockDocumentId);
        QCOMPARE(awaitTask(StockApi(*s.f->controller).stockDocument(*posted.stockDocumentId)).status,
                 u"POSTED"_s);
        // The last receipts in the purchase unit and in the base unit.
        const auto last = [&](const QString& item) {
            return awaitTask(StockApi(*s.f->controller).lastReceipt(item, {.supplierId = u"sup-sut"_s}));
        };
        QCOMPARE(last(u"itm-milk"_s)->inputUnit, u"ящик 12 л"_s);
        QCOMPARE(last(u"itm-egg"_s)->inputUnit, u"pcs"_s);
    }

    // One receipt walks the whole road and back, so the order of the calls counts: DRAFT,
    // CHECKING, READY_TO_POST, then return twice, one status at a time, to DRAFT. Posting and
    // cancelling use other receipts of the order.
    void stepsShowInTheNextRead() {
        StandIn s;
        QCOMPARE(s.step(u"gr-305-2"_s, u"check"_s).status(), u"CHECKING"_s);
        QCOMPARE(s.read(u"gr-305-2"_s).status(), u"CHECKING"_s);
        try {
            s.step(u"gr-305-2"_s, u"ready"_s);
            QFAIL("readiness without a reason went through");
        } catch (const ApiException& e) {
            // The refused step leaves the receipt in CHECKING, so the same step with a reason can
            // follow directly.
            QCOMPARE(e.rule(), std::optional(u"PRICE_SPIKE_REASON_REQUIRED"_s));
        }
        const GoodsReceiptRecord ready = s.step(u"gr-305-2"_s, u"ready"_s, u"Согласовано"_s);
        QCOMPARE(ready.status(), u"READY_TO_POST"_s);
        QCOMPARE(s.read(u"gr-305-2"_s).readyReason, std::optional(u"Согласовано"_s));
        QCOMPARE(s.step(u"gr-305-2"_s, u"return"_s).status(), u"CHECKING"_s);
        QCOMPARE(s.read(u"gr-305-2"_s).status(), u"CHECKING"_s);
        QCOMPARE(s.step(u"gr-305-2"_s, u"return"_s).status(), u"DRAFT"_s);
        QCOMPARE(s.step(u"gr-305-4"_s, u"post"_s).status(), u"POSTED"_s);
        QVERIFY(s.read(u"gr-305-4"_s).postedAt);
        const GoodsReceiptRecord cancelled = s.step(u"gr-305-3"_s, u"cancel"_s);
        QCOMPARE(cancelled.status(), u"CANCELLED"_s);
        // A cancel without a reason reads back as no value, not as an empty text.
        QCOMPARE(s.read(u"gr-305-3"_s).cancelReason, std::nullopt);
    }

    void aLineSaveShowsInTheNextRead() {
        StandIn s;
        const GoodsReceiptRecord before = s.read(u"gr-305-2"_s);
        // A null clears the field, which is why overReceiptReason reads back as no value further
        // down, while the other members replace what was there.
        QJsonObject changes{{"receivedQty", "3"}, {"overReceiptReason", QJsonValue::Null}, {"lotNo", "M-3012"},
                            {"expiryDate", "2027-01-10"}};
        const QList<QJsonObject> inputs = receiptLineInputs(before, before.lines[0].id, changes);
        const GoodsReceipt saved = awaitTask(PurchaseApi(*s.f->controller).receiptLines(before.receipt, inputs));
        // Each save raises the version by one, and the reply already carries the new number.
        QCOMPARE(*saved.version, *before.receipt.version + 1);
        const GoodsReceiptRecord after = s.read(u"gr-305-2"_s);
        // One line was changed, yet none may be lost or added by the save.
        QCOMPARE(after.lines.size(), before.lines.size());
        QCOMPARE(after.lines[0].receivedQty, std::optional(u"3"_s));
        QCOMPARE(after.lines[0].overReceiptReason, std::nullopt);
        QCOMPARE(after.lines[0].expiryDate, std::optional(u"2027-01-10"_s));
        QCOMPARE(after.lines[0].productName, before.lines[0].productName);
        // The other line as it was (the stand-in writes its absent members as nulls).
        GoodsReceiptLine other = after.lines[1];
        // The raw JSON is levelled out before comparing, so the comparison rests on the decoded
        // fields.
        other.json = before.lines[1].json;
        QCOMPARE(other, before.lines[1]);
        // The old version is refused.
        QVERIFY_THROWS_EXCEPTION(ApiException, awaitTask(PurchaseApi(*s.f->controller).receiptLines(before.receipt, inputs)));
    }
};

TABRO_TEST(GoodsReceiptStandInTest)
#include "goods_receipt_stand_in_test.moc"
