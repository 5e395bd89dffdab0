// Paying a supplier and closing an advance: what each dialog offers, when it may send, the body it
// sends under which exactly-once name, a recorded answer, and a page closed while it loads.
#include "desk_fixture.h"
#include "kit_test_theme.h"
#include "test_main.h"

#include "async/spawn.h"
#include "ui/common/amount_input_formatter.h"
#include "widgets/controls.h"

using namespace desk;

namespace {
const QString kPay = b + "/supplier-payments";
const QString kClose = b + "/supplier-advance-closures";

// The path goes in without the prefix kPay carries. With nothing sent the result is an empty
// object, so a comparison fails with a message, where last() on an empty list is not allowed.
QJsonObject lastBody(Desk& w, const QString& path) {
    const QList<QJsonObject> sent = w.bodiesTo(path);
    return sent.isEmpty() ? QJsonObject() : sent.last();
}
} // namespace

// The tests build their own Desk and open a dialog that runs as a task: done() has to be true
// before result() is read, and result() is true when the operation went through, false when it was
// cancelled, recorded already or its lists failed to load.
class PayDialogsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { kitTestTheme(); }

    // An empty amount, an invalid day and an empty comment leave the field as the dialog filled
    // it; payBodies() touches a field only when its column has a value.
    void payBodies_data() {
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QDate>("day");
        QTest::addColumn<QString>("comment");
        QTest::addColumn<bool>("byEmployee");
        QTest::addColumn<QJsonObject>("expected");
        // The two debts add up to the 1500.50 the dialog offers. One is named by documentId, the
        // other by openingLineId, and the first is paid off before the second gets anything.
        const Arr full{Obj{{"documentId", "d1"}, {"amount", "1000.00"}},
                       Obj{{"openingLineId", "op1"}, {"amount", "500.50"}}};
        const auto body = [](const char* amount, Arr allocations, Obj more = {}) {
            Obj o{{"accountId", "bank1"}, {"supplierId", "s1"}, {"amount", amount}, {"allocations", allocations}};
            for (auto it = more.begin(); it != more.end(); ++it)
                o.insert(it.key(), it.value());
            // Money comes from an account or from an employee, so a body with employeeId must not
            // carry accountId.
            if (o.contains("employeeId"))
                o.remove("accountId");
            return o;
        };
        // Spaces round the comment are cut before its length counts: " абв " leaves three letters
        // and is sent, while " аб " in the next row leaves two and is dropped without stopping the
        // payment.
        QTest::newRow("the total today, comment of three")
            << QString() << QDate() << " абв " << false << body("1500.50", full, {{"comment", "абв"}});
        // Noon of the branch's 30 May (UTC+6), though the machine's clock already reads 30 May.
        QTest::newRow("yesterday, comment of two")
            << QString() << QDate(2026, 5, 30) << " аб " << false
            << body("1500.50", full, {{"occurredAt", "2026-05-30T06:00:00.000Z"}});
        // 1000.00 covers the first debt and 1200.00 - 1000.00 = 200.00 goes to the second, out of
        // its 500.50. The grouping space is accepted as typed.
        QTest::newRow("less than the total: the rest of the second")
            << "1 200" << QDate() << "" << false
            << body("1200.00", Arr{Obj{{"documentId", "d1"}, {"amount", "1000.00"}},
                                   Obj{{"openingLineId", "op1"}, {"amount", "200.00"}}});
        // The first debt takes the whole 300.25; a debt that would get nothing is left out of the
        // list and not sent with a zero.
        QTest::newRow("less than the first: the second not sent")
            << "300,25" << QDate() << "" << false
            << body("300.25", Arr{Obj{{"documentId", "d1"}, {"amount", "300.25"}}});
        // Allocations stop at the debts themselves: 2000.00 - 1500.50 = 499.50 belongs to no
        // entry, and only the difference in sums shows it as an advance.
        QTest::newRow("above the total: the rest an advance") << "2 000" << QDate() << "" << false << body("2000.00", full);
        QTest::newRow("against an employee")
            << QString() << QDate() << "" << true << body("1500.50", full, {{"employeeId", "e1"}});
    }
    void payBodies() {
        QFETCH(QString, amount);
        QFETCH(QDate, day);
        QFETCH(QString, comment);
        QFETCH(bool, byEmployee);
        QFETCH(QJsonObject, expected);
        Desk w({kCreate, kDebtRight});
        auto o = w.pay();
        QTRY_VERIFY(visibleNamed("payPost"));
        QCOMPARE(qobject_cast<QLineEdit*>(visibleNamed("payAmount"))->text(), amountInputText(u"1500.50"_s));
        if (!amount.isEmpty())
            setText("payAmount", amount);
        if (day.isValid())
            pickDayIn("payDate", day);
        if (!comment.isEmpty())
            setText("payComment", comment);
        if (byEmployee) {
            QVERIFY(!visibleNamed("payEmployee"));
            Hosted::pressAnywhere("payByEmployee");
            QTRY_VERIFY(visibleNamed("payEmployee"));
            QVERIFY(!visibleNamed("payAccount"));
            QVERIFY(!Hosted::enabledAnywhere("payPost"));
            w.choose("payEmployee", u"Даулет Смагулов"_s);
        }
        QVERIFY(Hosted::enabledAnywhere("payPost"));
        Hosted::pressAnywhere("payPost");
        QVERIFY(o.done());
        QVERIFY(o.task->result());
        // Whole bodies are compared, so a key that should be absent, such as occurredAt when no
        // day was picked, fails the row too.
        QCOMPARE(lastBody(w, "/supplier-payments"), expected);
        QVERIFY(w.sentKey(kPay).size() > 0);
        QCOMPARE(w.message()->text, u"Оплата проведена"_s);
    }

    // Only active accounts that money can leave from, the first bank chosen; the note, the lines
    // and the title; no bank: nothing chosen and no sending.
    void payOffersAndValidity() {
        {
            Desk w({kCreate});
            auto o = w.pay();
            QTRY_VERIFY(visibleNamed("payPost"));
            QCOMPARE(optionsOf("payAccount"), (QStringList{"Сейф Абая", "Kaspi", "BANK2"}));
            QCOMPARE(chosenOf("payAccount"), u"Kaspi"_s);
            QVERIFY(!visibleNamed("payByEmployee"));
            QCOMPARE(Hosted::textAnywhere("item-d1"), u"Приход 12, № A-7: "_s + money(u"1000.00"_s));
            QCOMPARE(Hosted::textAnywhere("item-op1"), u"Долг на начало: "_s + money(u"500.50"_s));
            QVERIFY(Hosted::textAnywhere("payNote").contains(tenge(u"1500.50"_s)));
            QVERIFY(Hosted::enabledAnywhere("payPost"));
            setText("payAmount", u"0"_s);
            QVERIFY(!Hosted::enabledAnywhere("payPost"));
            setText("payAmount", u"0,01"_s);
            QVERIFY(Hosted::enabledAnywhere("payPost"));
            // The formatter refuses a sign and a third decimal as they are typed.
            auto* field = qobject_cast<QLineEdit*>(visibleNamed("payAmount"));
            field->setFocus();
            // The text is set in one go and the keys are then pressed singly: 5 at the end would
            // make 12,345 and a minus at the start -12,34, and both must leave the text as it was.
            field->setText(u"12,34"_s);
            field->end(false);
            QTest::keyClick(field, '5');
            QCOMPARE(field->text(), u"12,34"_s);
            field->home(false);
            QTest::keyClick(field, '-');
            QCOMPARE(field->text(), u"12,34"_s);
            Hosted::pressAnywhere("formCancel");
            QVERIFY(o.done());
            QVERIFY(!o.task->result());
            QVERIFY(w.bodiesTo("/supplier-payments").isEmpty());
        }
        {
            // The right to employee debts but no employees: no switch.
            Desk w({kCreate, kDebtRight}, [](FakeServer& s) {
                s.on("GET", b + "/financial-accounts", items({account("cash", "SAFE", "1.00")}));
                s.on("GET", b + "/employees", items({}));
            });
            auto o = w.pay();
            QTRY_VERIFY(visibleNamed("payPost"));
            QVERIFY(!visibleNamed("payByEmployee"));
            // A safe is offered but not chosen for the user, even as the only account, so sending
            // waits for the choice.
            QCOMPARE(chosenOf("payAccount"), QString());
            QVERIFY(!Hosted::enabledAnywhere("payPost"));
            w.choose("payAccount", u"CASH"_s);
            QVERIFY(Hosted::enabledAnywhere("payPost"));
            Hosted::pressAnywhere("formCancel");
            QVERIFY(o.done());
        }
    }

    // A 503 and the retry go under one name; a new opening is a new operation; an answer that
    // the operation was recorded already closes with false.
    void payOnceUnderItsName() {
        Desk w({kCreate}, [](FakeServer& s) {
            // Queued answers are used up in order: 503 for the first press, success for its retry,
            // 409 for the second opening.
            s.queue("POST", kPay, FakeResponse::error(503, u"DOWN"_s));
            s.queue("POST", kPay, FakeResponse::json(Obj{{"id", "pay1"}}));
            s.queue("POST", kPay, FakeResponse::error(409, u"IDEMPOTENCY_KEY_REUSED"_s));
        });
        auto o = w.pay();
        QTRY_VERIFY(visibleNamed("payPost"));
        Hosted::pressAnywhere("payPost");
        // The button is enabled before the press as well, so the request is awaited first; only
        // then can an enabled button mean that the 503 has come back.
        QTRY_COMPARE(w.server().count("POST", kPay), 1);
        QTRY_VERIFY(Hosted::enabledAnywhere("payPost"));
        const QByteArray first = w.sentKey(kPay);
        Hosted::pressAnywhere("payPost");
        QVERIFY(o.done());
        QVERIFY(o.task->result());
        QCOMPARE(w.sentKey(kPay), first);
        QTRY_VERIFY(!visibleNamed("payPost"));

        auto again = w.pay();
        QTRY_VERIFY(visibleNamed("payPost"));
        Hosted::pressAnywhere("payPost");
        QVERIFY(again.done());
        QVERIFY(!again.task->result());
        QVERIFY(w.sentKey(kPay) != first);
        QTRY_VERIFY(w.message() && w.message()->key == u"operationRecorded");
    }

    // A payment whose answer is lost is offered when the dialog opens again, and goes as it was
    // sent under its first key: one booking at the server.
    void anUnansweredPaymentIsOfferedAgain() {
        // on() sets a lasting answer, unlike queue(), so each attempt is dropped, including those
        // the client may repeat by itself.
        Desk w({kCreate}, [](FakeServer& s) { s.on("POST", kPay, FakeResponse::dropped()); });
        auto o = w.pay();
        QTRY_VERIFY(visibleNamed("payPost"));
        QVERIFY(!visibleNamed("keptUnanswered"));
        Hosted::pressAnywhere("payPost");
        QTRY_VERIFY(visibleNamed("keptUnanswered"));
        Hosted::pressAnywhere("formCancel");
        QVERIFY(o.done());
        QVERIFY(!o.task->result());
        // The closed dialog is gone before the next one opens: its notice is not the new one's.
        QTRY_VERIFY(!visibleNamed("payPost"));

        auto again = w.pay();
        QTRY_VERIFY(visibleNamed("keptUnanswered"));
        w.server().on("POST", kPay, FakeResponse::json(Obj{{"id", "pay1"}}));
        // The number of lost attempts is measured, not assumed to be one; the resend must add
        // exactly one to it.
        const qsizetype lost = w.server().requests("POST", kPay).size();
        Hosted::pressAnywhere("keptResend");
        QVERIFY(again.done());
        QVERIFY(again.task->result());
        const QList<FakeRequest> sent = w.server().requests("POST", kPay);
        QCOMPARE(sent.size(), lost + 1);
        for (const FakeRequest& r : sent)
            QCOMPARE(r.header("Idempotency-Key"), sent.first().header("Idempotency-Key"));
        QCOMPARE(sent.last().json(), sent.first().json());
    }

    // No list, no dialog: a failed load shows the error; a page closed while it loads answers false.
    void payWithoutItsLists() {
        {
            Desk w({kCreate}, [](FakeServer& s) { s.on("GET", b + "/financial-accounts", FakeResponse::error(500, u"X"_s)); });
            auto o = w.pay();
            QVERIFY(o.done());
            QVERIFY(!o.task->result());
            QVERIFY(w.message().has_value());
            QVERIFY(!visibleNamed("payPost"));
        }
        {
            // The hold is declared before the Desk and so outlives it, along with the route that
            // refers to it.
            FakeHold gate;
            Desk w({kCreate}, [&gate](FakeServer& s) {
                s.on("GET", b + "/financial-accounts", FakeResponse::json(Obj{{"items", deskAccounts()}}).held(gate));
            });
            auto o = w.pay();
            // Deleting the page before the request has arrived would test a load that never began.
            QVERIFY(gate.waitForRequest());
            delete w.page.data();
            gate.release();
            // The page is gone: the flow ends there, nothing is opened.
            QVERIFY(o.done());
            // The result here is an exception, TabroFlowEnded, not the false that a failed load
            // gives above.
            QVERIFY_THROWS_EXCEPTION(TabroFlowEnded, o.task->result());
            // The late answer has to be in before the dialog is looked for, or its absence would
            // prove nothing.
            QVERIFY(allAnswered(*w.c().api().client()));
            QVERIFY(!visibleNamed("payPost"));
        }
    }

    void closeAdvanceOffersAndSends() {
        Desk w({kAdjust});
        auto o = w.closeAdvance(u"700.00"_s);
        QTRY_VERIFY(visibleNamed("closePost"));
        QStringList offered = optionsOf("closeCategory");
        offered.removeAll(QString());
        QCOMPARE(offered, (QStringList{"Хозтовары", "Продукты", "Займ"}));
        QCOMPARE(qobject_cast<QLineEdit*>(visibleNamed("closeAmount"))->text(), amountInputText(u"700.00"_s));
        QVERIFY(Hosted::textAnywhere("closeNote").contains(tenge(u"700.00"_s)));
        QVERIFY(!Hosted::enabledAnywhere("closePost"));
        w.choose("closeCategory", u"Хозтовары"_s);
        // The category is already chosen, so the reason alone blocks sending: " ч1 " has four
        // characters, but only two once trimmed.
        setText("closeReason", u" ч1 "_s);
        QVERIFY(!Hosted::enabledAnywhere("closePost"));
        setText("closeReason", u"  чек 14  "_s);
        QVERIFY(Hosted::enabledAnywhere("closePost"));
        setText("closeAmount", u"0"_s);
        QVERIFY(!Hosted::enabledAnywhere("closePost"));
        // Less than the 700.00 offered, so part of the advance is closed; 650,5 goes out as
        // 650.50.
        setText("closeAmount", u"650,5"_s);
        // The day goes out as a plain date, with no time or zone, unlike occurredAt of a payment.
        pickDayIn("closeDate", QDate(2026, 5, 2));
        Hosted::pressAnywhere("closePost");
        QVERIFY(o.done());
        QVERIFY(o.task->result());
        QCOMPARE(lastBody(w, "/supplier-advance-closures"),
                 (Obj{{"supplierId", "s1"},
                      {"amount", "650.50"},
                      {"categoryId", "k1"},
                      {"date", "2026-05-02"},
                      {"reason", "чек 14"}}));
        QVERIFY(w.sentKey(kClose).size() > 0);
        QCOMPARE(w.message()->text, u"Аванс закрыт расходом"_s);
    }

    // A refusal stays in the form under its field; the same name goes out again.
    void closeAdvanceRefusedStaysOpen() {
        Desk w({kAdjust}, [](FakeServer& s) {
            // Only the first post is refused; the queue is then empty and the second gets the
            // usual answer of the Desk.
            s.queue("POST", kClose,
                    FakeResponse::json(
                        Obj{{"error",
                             Obj{{"code", "VALIDATION_FAILED"},
                                 {"message", "Ошибка"},
                                 {"details", Obj{{"fields", Arr{Obj{{"field", "reason"},
                                                                    {"reasons", Arr{Obj{{"message", "Слишком общее"}}}}}}}}}}}},
                        422));
        });
        auto o = w.closeAdvance();
        QTRY_VERIFY(visibleNamed("closePost"));
        w.choose("closeCategory", u"Займ"_s);
        setText("closeReason", u"хозтовары"_s);
        Hosted::pressAnywhere("closePost");
        QTRY_VERIFY(Hosted::enabledAnywhere("closePost"));
        // The message can only come with the answer, so waiting for it keeps the second press from
        // overtaking the refusal.
        QTRY_VERIFY(visibleNamed("fieldError.reason"));
        Hosted::pressAnywhere("closePost");
        QVERIFY(o.done());
        QVERIFY(o.task->result());
        QCOMPARE(w.server().count("POST", kClose), 2);
    }
};

// The class with Q_OBJECT is declared in a .cpp, so its .moc has to be included after the class.
TABRO_TEST(PayDialogsTest)
#include "pay_dialogs_test.moc"
