// The payment order dialog: the bank accounts it offers, the body it sends, the bank details it
// asks for when the server misses them and tries again, and the printed page of an order.
#include "desk_fixture.h"
#include "kit_test_theme.h"
#include "test_main.h"

#include "async/spawn.h"
#include "i18n/common/strings.h"
#include "i18n/purchase/suppliers_texts.h"
#include "ui/common/value_texts.h"

#include <QJsonDocument>
#include <QPlainTextEdit>

using namespace desk;

namespace {
// The same path scripts the server's answers and counts the POSTs, so the two can't drift apart.
const QString kOrders = b + "/payment-orders";

// Builds a 422 answer in which only details.rule varies: the code and message are the same for an
// account and a supplier refusal, so the rule alone decides which details dialog opens. The
// message is the text the tests later look for in the order form's error.
FakeResponse ruleRefusal(const char* rule) {
    return FakeResponse::json(
        Obj{{"error", Obj{{"code", "BUSINESS_RULE"}, {"message", "Нет реквизитов"}, {"details", Obj{{"rule", rule}}}}}},
        422);
}

// Types only into fields that are blank after trimming, so a value the dialog proposed by itself
// survives and can be checked in the body sent. By default a failed check here returns from this
// helper and not from the test that called it.
void fillEmpty(const QStringList& keys) {
    for (const QString& key : keys) {
        auto* field = qobject_cast<QLineEdit*>(visibleNamed(key));
        QVERIFY2(field, qPrintable(key));
        // The value goes in with a space at each end: detailsBic is typed as " x-detailsBic " and
        // expected in the body as "x-detailsBic", which covers the trimming. The field's own name
        // in the value shows that each field lands under its own key.
        if (field->text().trimmed().isEmpty())
            setText(key, u" x-"_s + key + u' ');
    }
}

// Of the two lists only this one has detailsHolder, so that field tells the account dialog from
// the supplier one; the other five names occur in both dialogs.
const QStringList kAccountFields{"detailsHolder", "detailsTaxId", "detailsIban", "detailsBic", "detailsBank",
                                 "detailsCode"};
const QStringList kSupplierFields{"detailsTaxId", "detailsIban", "detailsBic", "detailsBank", "detailsCode"};
} // namespace

// Q_OBJECT in a .cpp file needs the .moc include at the end of the file, or the slots have no
// meta-object code to run from.
class PaymentOrderTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { kitTestTheme(); }

    // An empty amount means the total proposed by the form is sent; any other is typed. The
    // expected value is the whole body, so an extra or missing key fails the row as well.
    void orderBodies_data() {
        QTest::addColumn<QString>("purpose");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QJsonObject>("expected");
        // The two parts add up to the proposed total: 1000.00 + 500.50 = 1500.50.
        const Arr full{Obj{{"documentId", "d1"}, {"amount", "1000.00"}},
                       Obj{{"openingLineId", "op1"}, {"amount", "500.50"}}};
        // Keys common to both rows. No step picks a date or an account, so these are the form's
        // own choices.
        const Obj base{{"accountId", "bank1"}, {"supplierId", "s1"}, {"date", "2026-05-31"}};
        Obj withPurpose = base;
        withPurpose.insert("amount", "1500.50");
        withPurpose.insert("allocations", full);
        withPurpose.insert("purpose", "За молоко");
        Obj shortPurpose = base;
        // A smaller amount is spread in list order: of 1200.00 the document d1 takes its full
        // 1000.00, and the opening line op1 gets the 200.00 left instead of 500.50.
        shortPurpose.insert("amount", "1200.00");
        shortPurpose.insert("allocations", Arr{Obj{{"documentId", "d1"}, {"amount", "1000.00"}},
                                               Obj{{"openingLineId", "op1"}, {"amount", "200.00"}}});
        QTest::newRow("the total, a purpose") << " За молоко " << QString() << withPurpose;
        // After trimming, the purpose "За" has two characters, and the expected body has no
        // purpose key at all: too short a text is left out, not refused. The amount typed with a
        // group space, "1 200", is expected as "1200.00".
        QTest::newRow("less, a purpose of two") << " За " << "1 200" << shortPurpose;
    }
    // Only active bank accounts, the first chosen; the body of today; printed once created.
    void orderBodies() {
        QFETCH(QString, purpose);
        QFETCH(QString, amount);
        QFETCH(QJsonObject, expected);
        Desk w({kCreate});
        auto o = w.order();
        // The dialog appears only after its data has come, so the check is repeated while the
        // event loop runs; a plain QVERIFY would look too early.
        QTRY_VERIFY(visibleNamed("orderPost"));
        QCOMPARE(optionsOf("orderAccount"), (QStringList{"Kaspi", "BANK2"}));
        QCOMPARE(chosenOf("orderAccount"), u"Kaspi"_s);
        // Compared through amountInputText, so the check is on the value and not on how the field
        // groups its digits.
        QCOMPARE(qobject_cast<QLineEdit*>(visibleNamed("orderAmount"))->text(), amountInputText(u"1500.50"_s));
        if (!amount.isEmpty())
            setText("orderAmount", amount);
        qobject_cast<QPlainTextEdit*>(visibleNamed("orderPurpose"))->setPlainText(purpose);
        // Zero must switch the button off, whatever the purpose. It also overwrites the amount set
        // before, in both rows.
        setText("orderAmount", u"0"_s);
        QVERIFY(!Hosted::enabledAnywhere("orderPost"));
        // Puts the amount back after the zero: the first row gets 1500.50 again, the second "1
        // 200". Without this the button would stay off and nothing would be sent.
        setText("orderAmount", amount.isEmpty() ? amountInputText(u"1500.50"_s) : amount);
        Hosted::pressAnywhere("orderPost");
        QVERIFY(o.done());
        // The task gives true when an order was created; its result is read only once the dialog
        // is done.
        QVERIFY(o.task->result());
        QCOMPARE(w.bodiesTo("/payment-orders").last(), expected);
        QCOMPARE(w.message()->text, u"Платёжное поручение создано"_s);
        QCOMPARE(w.printed->size(), 1);
        QVERIFY(w.printed->first().contains(u"<h1>ПЛАТЁЖНОЕ ПОРУЧЕНИЕ № 118</h1>"_s));
    }

    // Account then supplier details missing: both dialogs in that order, each saved, and the
    // order created on the third attempt; what each details dialog proposed and sent.
    void theDetailsLoop() {
        // Queued answers are used up one per POST, in this order. The third POST finds the queue
        // empty and gets the fixture's usual answer, which creates the order.
        Desk w({kCreate}, [](FakeServer& s) {
            s.queue("POST", kOrders, ruleRefusal("ACCOUNT_DETAILS_MISSING"));
            s.queue("POST", kOrders, ruleRefusal("SUPPLIER_DETAILS_MISSING"));
        });
        auto o = w.order();
        QTRY_VERIFY(visibleNamed("orderPost"));
        Hosted::pressAnywhere("orderPost");
        QTRY_VERIFY(visibleNamed("detailsHolder"));
        // The IBAN and the code are in the form before anything is typed; fillEmpty leaves them
        // alone, so they come back unchanged in the body below.
        QCOMPARE(qobject_cast<QLineEdit*>(visibleNamed("detailsIban"))->text(), u"KZ1"_s);
        QCOMPARE(qobject_cast<QLineEdit*>(visibleNamed("detailsCode"))->text(), u"17"_s);
        // Some fields are still blank here, and saving needs all of them filled.
        QVERIFY(!Hosted::enabledAnywhere("detailsSave"));
        fillEmpty(kAccountFields);
        // Spaces alone count as blank: the button goes off again although the field isn't empty.
        setText("detailsBank", u"   "_s);
        QVERIFY(!Hosted::enabledAnywhere("detailsSave"));
        setText("detailsBank", u" Kaspi Bank "_s);
        QVERIFY(Hosted::enabledAnywhere("detailsSave"));
        // Both details dialogs use names such as detailsTaxId, so the account form has to be gone
        // before the next lookup, or the test could read the old dialog's field. The pointer turns
        // null if the widget is deleted, hence the wait for either null or hidden.
        const QPointer<QWidget> accountForm(visibleNamed("detailsHolder"));
        Hosted::pressAnywhere("detailsSave");
        QTRY_VERIFY(!accountForm || !accountForm->isVisible());
        QTRY_VERIFY(visibleNamed("detailsTaxId"));
        QCOMPARE(qobject_cast<QLineEdit*>(visibleNamed("detailsTaxId"))->text(), u"990140000123"_s);
        QCOMPARE(qobject_cast<QLineEdit*>(visibleNamed("detailsCode"))->text(), u"17"_s);
        // The tax id and the code were proposed, so this fills just the IBAN, the BIC and the
        // bank.
        fillEmpty(kSupplierFields);
        Hosted::pressAnywhere("detailsSave");
        QVERIFY(o.done());
        QVERIFY(o.task->result());
        // Two refused attempts and the one that succeeded, all from a single press of the order
        // button.
        QCOMPARE(w.server().count("POST", kOrders), 3);
        const QList<FakeRequest> account = w.server().requests("PATCH", b + "/financial-accounts/bank1/bank-details");
        QCOMPARE(account.size(), 1);
        // Typed values arrive trimmed (" Kaspi Bank " as "Kaspi Bank") and proposed ones as they
        // were. Objects are compared whole, whatever the order of their keys.
        QCOMPARE(QJsonDocument::fromJson(account.first().body).object(),
                 (Obj{{"holderName", "x-detailsHolder"},
                      {"holderTaxId", "x-detailsTaxId"},
                      {"iban", "KZ1"},
                      {"bankBic", "x-detailsBic"},
                      {"bankName", "Kaspi Bank"},
                      {"holderCode", "17"}}));
        const QList<FakeRequest> supplier = w.server().requests("PATCH", b + "/suppliers/s1");
        QCOMPARE(supplier.size(), 1);
        // The supplier is saved against the version it was read at, so a change made meanwhile is
        // refused and not overwritten. The quotes belong to the header value, as in any HTTP
        // entity tag.
        QCOMPARE(supplier.first().header("If-Match"), QByteArray("\"4\""));
        QCOMPARE(QJsonDocument::fromJson(supplier.first().body).object(),
                 (Obj{{"taxId", "990140000123"},
                      {"iban", "x-detailsIban"},
                      {"bankBic", "x-detailsBic"},
                      {"bankName", "x-detailsBank"},
                      {"beneficiaryCode", "17"}}));
        // Refused attempts print nothing: three POSTs, one page.
        QCOMPARE(w.printed->size(), 1);
    }

    // A cancelled details dialog leaves the refusal in the order form; a third refusal in one
    // submission opens no further dialog; a stale supplier stays in its details form.
    void detailsRefusals() {
        {
            // One refusal is queued; a second POST would succeed, so the count of one below proves
            // that cancelling doesn't send the order again.
            Desk w({kCreate}, [](FakeServer& s) { s.queue("POST", kOrders, ruleRefusal("ACCOUNT_DETAILS_MISSING")); });
            auto o = w.order();
            QTRY_VERIFY(visibleNamed("orderPost"));
            Hosted::pressAnywhere("orderPost");
            QTRY_VERIFY(visibleNamed("detailsHolder"));
            // The order form is still open underneath with a cancel button of its own, so the
            // button is named together with a field of the details dialog.
            pressBeside("detailsHolder", "formCancel");
            QTRY_COMPARE(textBeside("orderAccount", "formError"), u"Нет реквизитов"_s);
            // The order can be tried again from the same form after the cancel.
            QVERIFY(Hosted::enabledAnywhere("orderPost"));
            QCOMPARE(w.server().count("POST", kOrders), 1);
            QVERIFY(w.printed->isEmpty());
        }
        {
            Desk w({kCreate}, [](FakeServer& s) {
                // Set with on and not queue, so each POST is refused however often the details are
                // saved. Only the form's own limit can end the loop.
                s.on("POST", kOrders, ruleRefusal("SUPPLIER_DETAILS_MISSING"));
                s.on("PATCH", b + "/suppliers/s1", FakeResponse::error(409, u"VERSION_CONFLICT"_s, u"Поставщика изменили"_s));
            });
            auto o = w.order();
            QTRY_VERIFY(visibleNamed("orderPost"));
            Hosted::pressAnywhere("orderPost");
            QTRY_VERIFY(visibleNamed("detailsBank"));
            fillEmpty(kSupplierFields);
            Hosted::pressAnywhere("detailsSave");
            QTRY_VERIFY(!textBeside("detailsBank", "formError").isEmpty());
            // The conflict is shown inside the details form, which stays open with what was typed.
            QVERIFY(visibleNamed("detailsBank"));
            // Replaces the conflict answer, so pressing save again in the same form succeeds
            // without filling it in anew.
            w.server().on("PATCH", b + "/suppliers/s1", FakeResponse::json(Obj{{"id", "s1"}}));
            const QPointer<QWidget> first(visibleNamed("detailsBank"));
            Hosted::pressAnywhere("detailsSave");
            // Saved twice in one submission: the third refusal stays in the order form.
            QTRY_COMPARE(w.server().count("POST", kOrders), 2);
            // The second supplier dialog has the same field names as the first, so the first must
            // be gone before the next lookup means anything.
            QTRY_VERIFY(!first || !first->isVisible());
            QTRY_VERIFY(visibleNamed("detailsBank"));
            fillEmpty(kSupplierFields);
            Hosted::pressAnywhere("detailsSave");
            QTRY_COMPARE(textBeside("orderAccount", "formError"), u"Нет реквизитов"_s);
            QTRY_VERIFY(Hosted::enabledAnywhere("orderPost"));
            // The first attempt plus one after each of the two saves: 1 + 2 = 3.
            QCOMPARE(w.server().count("POST", kOrders), 3);
            QTRY_VERIFY(!visibleNamed("detailsBank"));
        }
        {
            // The page closes while the supplier's record loads for its details.
            FakeHold gate;
            // The gate is captured by reference and declared before the desk, so it outlives the
            // server that uses it.
            Desk w({kCreate}, [&gate](FakeServer& s) {
                s.queue("POST", kOrders, ruleRefusal("SUPPLIER_DETAILS_MISSING"));
                s.on("GET", b + "/suppliers/s1", FakeResponse::json(Obj{{"id", "s1"}, {"version", 1}}).held(gate));
            });
            auto o = w.order();
            QTRY_VERIFY(visibleNamed("orderPost"));
            Hosted::pressAnywhere("orderPost");
            // The supplier request must be under way before the page is deleted; deleted earlier,
            // the page would end the flow at some other step.
            QVERIFY(gate.waitForRequest());
            // The page dies first and the answer comes afterwards, so the flow resumes with its
            // widgets gone. It has to end with TabroFlowEnded, without a dialog, a second POST or
            // a print.
            delete w.page.data();
            gate.release();
            QVERIFY(o.done());
            QVERIFY_THROWS_EXCEPTION(TabroFlowEnded, o.task->result());
            // Even the abandoned flow leaves no request open in the client.
            QVERIFY(allAnswered(*w.c().api().client()));
            QVERIFY(!visibleNamed("detailsBank"));
            QCOMPARE(w.server().count("POST", kOrders), 1);
            QVERIFY(w.printed->isEmpty());
        }
    }

    // The page whole, for an order without sender and names holding markup.
    void thePrintedPage() {
        // The values hold each character the page must escape: quotes, an ampersand and angle
        // brackets in the name and the purpose, a slash in the bank's name (expected as &#47;).
        // There is no sender object, so the sender's cells are expected empty but still in place.
        const Obj order{{"number", 118},
                        {"date", "2026-05-31"},
                        {"amount", "1500.50"},
                        {"amountInWords", "Одна тысяча пятьсот тенге 50 тиын"},
                        {"purpose", "Оплата <по счёту> & акту"},
                        {"purposeCode", "710"},
                        {"beneficiary", Obj{{"name", "ТОО \"Алма\" & <Ко>"},
                                            {"taxId", "990140000123"},
                                            {"iban", "KZ86125KZT5004100100"},
                                            {"code", "17"},
                                            {"bankName", "АО Kaspi/Bank"},
                                            {"bankBic", "CASPKZKA"}}}};
        // The amount goes through the app's own formatter, so this test is about the page's layout
        // and not about how money is written.
        const QString money1500 = money(u"1500.50"_s);
        // Rows are six columns wide. The rows of class k are five wide, since the rowspan cell
        // above reaches into them and takes the sixth; a changed colspan must keep that sum. The
        // date 2026-05-31 is expected as 31.05.2026 both under the heading and as the value date.
        const QString expected =
            u"<!doctype html><html><head><meta charset=\"utf-8\"><title>Платёжное поручение № 118</title><style>"
            "@page{size:A4;margin:14mm}body{font-family:Arial,Helvetica,sans-serif;color:#111;font-size:12px}"
            "h1{font-size:16px;margin:0 0 4px;text-align:center}p.c{text-align:center;margin:0 0 10px}"
            "table{border-collapse:collapse;width:100%;margin-top:8px}td{border:1px solid #777;padding:5px 7px;"
            "vertical-align:top}td.h{background:#f2f2f2;width:16%}td.n{font-weight:bold}"
            "td.k{height:0;padding:0;border:none}table.s td{border:none;width:50%;padding-top:14px}"
            "</style></head><body><h1>ПЛАТЁЖНОЕ ПОРУЧЕНИЕ № 118</h1><p class=\"c\">31.05.2026</p><table>"
            "<tr><td class=\"h\" rowspan=\"2\">Отправитель денег</td><td><br>БИН или ИИН: </td>"
            "<td class=\"h\">ИИК (IBAN)</td><td></td><td class=\"h\">КОд</td><td></td></tr>"
            "<tr><td class=\"k\" colspan=\"5\"></td></tr>"
            "<tr><td class=\"h\">Банк отправителя денег</td><td colspan=\"3\"></td><td class=\"h\">БИК банка</td>"
            "<td></td></tr>"
            "<tr><td class=\"h\" rowspan=\"2\">Бенефициар</td><td>ТОО &quot;Алма&quot; &amp; &lt;Ко&gt;<br>"
            "БИН или ИИН: 990140000123</td><td class=\"h\">ИИК (IBAN)</td><td>KZ86125KZT5004100100</td>"
            "<td class=\"h\">КБе</td><td>17</td></tr><tr><td class=\"k\" colspan=\"5\"></td></tr>"
            "<tr><td class=\"h\">Банк бенефициара</td><td colspan=\"3\">АО Kaspi&#47;Bank</td>"
            "<td class=\"h\">БИК банка</td><td>CASPKZKA</td></tr>"
            "<tr><td class=\"h\">Сумма</td><td class=\"n\" colspan=\"3\">"_s +
            money1500 +
            u"</td><td class=\"h\">КНП</td><td>710</td></tr>"
            "<tr><td class=\"h\">Сумма прописью</td><td colspan=\"5\">Одна тысяча пятьсот тенге 50 тиын</td></tr>"
            "<tr><td class=\"h\">Назначение платежа</td><td colspan=\"5\">Оплата &lt;по счёту&gt; &amp; акту</td></tr>"
            "<tr><td class=\"h\">Дата валютирования</td><td colspan=\"5\">31.05.2026</td></tr></table>"
            "<table class=\"s\"><tr><td>Подписи отправителя денег</td><td>Отметки банка</td></tr>"
            "<tr><td>Руководитель ____________<br><br>Главный бухгалтер ____________<br><br>М. П.</td><td></td></tr>"
            "</table></body></html>"_s;
        // The whole text is compared, so any change to the style or the markup has to be made in
        // the expected page too.
        QCOMPARE(paymentOrderHtml(appStrings().suppliers(), PaymentOrder::fromJson(order)), expected);
    }
};

TABRO_TEST(PaymentOrderTest)
#include "payment_order_test.moc"
