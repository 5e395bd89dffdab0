// The dialogs other pages open where money reaches an employee: the salary payout of an
// account, a statement line turned into a debt and a till shift's shortage decision; what each
// offers, when it may save, what it sends under which exactly-once name, and a recorded answer.
#include "debts_fixture.h"
#include "kit_test_theme.h"
#include "test_main.h"

#include "ui/finance/accounts/account_card.h"
#include "ui/finance/accounts/statement_line_actions.h"
#include "ui/finance/till/shortage_decision_dialog.h"
#include "widgets/screen_parts.h"

using namespace debts;

namespace {
// The account id in this path matches the one payout() hands to the dialog. The fake route, the
// request look-ups and sentKey() share the constant, so changing one id without the other leaves
// the POST without its answer.
const QString kPayouts = b + "/financial-accounts/acc1/salary-payouts";

// Two of the five types may be offered. "in" has the wrong direction, "nocat" has no category and
// "sup" pays a supplier, which leaves t1 and t2. Their order matters: payoutBodies never picks a
// type and expects t1 in the request.
QJsonArray payoutTypes() {
    return {
        Obj{{"id", "in"},
            {"name", "Приход"},
            {"direction", "IN"},
            {"counterpartyKind", "EMPLOYEE"},
            {"categoryId", "c1"}},
        Obj{{"id", "t1"},
            {"name", "Аванс"},
            {"direction", "OUT"},
            {"counterpartyKind", "EMPLOYEE"},
            {"categoryId", "c1"}},
        Obj{{"id", "nocat"}, {"name", "Без статьи"}, {"direction", "OUT"}, {"counterpartyKind", "EMPLOYEE"}},
        Obj{{"id", "sup"},
            {"name", "Поставщику"},
            {"direction", "OUT"},
            {"counterpartyKind", "SUPPLIER"},
            {"categoryId", "c1"}},
        Obj{{"id", "t2"},
            {"name", "Зарплата"},
            {"direction", "OUT"},
            {"counterpartyKind", "EMPLOYEE"},
            {"categoryId", "c7"}}};
}

// Gives the item texts in the order the combo box holds them. When no visible pick field has that
// name the answer is a single "?", so an absent field cannot pass for an empty list, which
// payoutWithoutTypes expects.
QStringList optionsOf(const QString& name) {
    QStringList out;
    auto* pick = qobject_cast<PickField*>(visibleNamed(name));
    if (!pick)
        return {u"?"_s};
    QComboBox* combo = pick->select()->combo();
    for (int i = 0; i < combo->count(); ++i)
        out << combo->itemText(i);
    return out;
}

// Holds the running dialog task while the test works the widgets. done() returns false when the
// wait runs out, so each test verifies it before reading result().
template <typename T> struct Opened {
    std::unique_ptr<TabroSharedTask<T>> task;
    bool done() {
        return tabroWaitFor([this] { return task->isDone(); }, 30000);
    }
};

// A plain page in a window for the dialogs to stand over.
struct Caller : Hosted {
    // The QPointer does not own the page. It turns null if the widget is deleted.
    QPointer<QWidget> page = new QWidget;
    // Routes go in before the window is shown: the shared defaults first, then the test's own.
    // Tests that replace a default answer, such as a dropped payout, count on the later
    // registration being the one that answers.
    explicit Caller(const std::function<void(FakeServer&)>& routes = {})
        : Hosted(accountsFixture({kManage})) {
        debtRoutes(f->server);
        f->server.on("GET", b + "/cash-operation-types", items(payoutTypes()));
        f->server.on("POST", kPayouts, FakeResponse::json(Obj{{"status", "POSTED"}}));
        f->server.on("POST", b + "/till-sessions/*/shortage", FakeResponse::json(Obj{{"status", "POSTED"}}));
        // Calling an empty std::function throws, and most tests pass no routes, hence the check.
        if (routes)
            routes(f->server);
        layout->addWidget(page);
        showAt(900);
    }
    // Opens the key for an operation name in the app's own key store. A test compares it with the
    // header the dialog sent; equality shows that the dialog built the very same name.
    QString keyOf(const QString& name) { return awaitTask(c().api().keys()->open(name)); }
    // Reads the most recent POST to the path. last() needs a non-empty list, so call this only
    // once a request has arrived, and keep the value before a retry if both are to be compared.
    QByteArray sentKey(const QString& path) {
        return f->server.requests("POST", path).last().header("Idempotency-Key");
    }
    Opened<bool> payout() {
        Opened<bool> o{std::make_unique<TabroSharedTask<bool>>(salaryPayoutDialog(
            page, c(), MoneyAccount{.id = "acc1", .displayName = "Сейф Абая", .name = "Сейф"}))};
        return o;
    }
    // The task yields an optional string, not a bool: a value when a debt was recorded and nothing
    // otherwise. The account here is "bank", which the request body and the key name must both
    // repeat.
    Opened<std::optional<QString>> line(Obj statementLine) {
        return {std::make_unique<TabroSharedTask<std::optional<QString>>>(
            lineToEmployeeDebtDialog(page, c(), u"bank"_s, StatementLine::fromJson(statementLine)))};
    }
    Opened<bool> shortage() {
        return {std::make_unique<TabroSharedTask<bool>>(
            shortageDecisionDialog(page, c(), u"ts1"_s, u"700.00"_s))};
    }
};
} // namespace

class MoneyToEmployeeTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Runs once before the first test function, so the theme is in place before a dialog is built.
    void initTestCase() { kitTestTheme(); }

    // Only outgoing employee types with a category; lines with one employee each, filled, above
    // zero; the total of what reads; the comment sent from three characters.
    void payoutLines() {
        Caller w;
        auto o = w.payout();
        QTRY_VERIFY(visibleNamed("spSave"));
        QCOMPARE(optionsOf("spType"), (QStringList{"Аванс", "Зарплата"}));
        // The first line is already there but its amount is empty, and an empty amount adds
        // nothing to the total.
        QCOMPARE(Hosted::textAnywhere("spTotal"), u"Итого: 0\u00A0₸"_s);
        w.choose("spEmployee-0", u"Даулет Смагулов"_s);
        setText("spAmount-0", u"10 000"_s);
        // No type was picked, so an enabled save also shows that the dialog starts with one
        // selected.
        QVERIFY(Hosted::enabledAnywhere("spSave"));
        Hosted::pressAnywhere("spAdd");
        QTRY_VERIFY(visibleNamed("spAmount-1"));
        // The added line is still empty, and one unfinished line blocks the whole payout even
        // though the first is complete.
        QVERIFY(!Hosted::enabledAnywhere("spSave"));
        w.choose("spEmployee-1", u"Даулет Смагулов"_s);
        // Amounts are typed the local way, with a space between thousands and a comma before the
        // decimals.
        setText("spAmount-1", u"2 500,50"_s);
        // One employee on two lines.
        QVERIFY(!Hosted::enabledAnywhere("spSave"));
        w.choose("spEmployee-1", u"Мадина"_s);
        QVERIFY(Hosted::enabledAnywhere("spSave"));
        Hosted::pressAnywhere("spAdd");
        QTRY_VERIFY(visibleNamed("spAmount-2"));
        // 10 000 plus 2 500,50 gives 12 500,50. The third line is empty and is left out of the sum
        // instead of spoiling it.
        QCOMPARE(Hosted::textAnywhere("spTotal"), u"Итого: 12\u00A0500,50\u00A0₸"_s);
        QVERIFY(!Hosted::enabledAnywhere("spSave"));
        w.choose("spEmployee-2", u"Тимур Оспанов"_s);
        setText("spAmount-2", u"0"_s);
        // Three different employees are chosen by now, so the zero amount is the one thing left
        // that can hold the save back.
        QVERIFY(!Hosted::enabledAnywhere("spSave"));
        Hosted::pressAnywhere("formCancel");
        QVERIFY(o.done());
        QVERIFY(!o.task->result());
    }

    void payoutBodies_data() {
        // The length counts after trimming. " аванс " leaves five characters and is sent; " ав "
        // is four as typed but two once trimmed, so it is dropped. Counting the spaces would make
        // the second row fail.
        QTest::addColumn<QString>("comment");
        QTest::addColumn<bool>("sent");
        QTest::newRow("comment") << " аванс " << true;
        QTest::newRow("short comment") << " ав " << false;
    }
    void payoutBodies() {
        QFETCH(QString, comment);
        QFETCH(bool, sent);
        Caller w;
        auto o = w.payout();
        QTRY_VERIFY(visibleNamed("spSave"));
        w.choose("spEmployee-0", u"Даулет Смагулов"_s);
        setText("spAmount-0", u"10 000"_s);
        Hosted::pressAnywhere("spAdd");
        QTRY_VERIFY(visibleNamed("spAmount-1"));
        w.choose("spEmployee-1", u"Мадина"_s);
        setText("spAmount-1", u"2 500,5"_s);
        Hosted::typeAnywhere("spComment", comment);
        Hosted::pressAnywhere("spSave");
        QVERIFY(o.done());
        QVERIFY(o.task->result());
        // Amounts leave as plain strings with a dot and two decimals: "10 000" becomes 10000.00
        // and "2 500,5" becomes 2500.50. The lines keep the order in which they were added.
        Obj body{{"typeId", "t1"},
                 {"lines", QJsonArray{Obj{{"employeeId", "e1"}, {"amount", "10000.00"}},
                                      Obj{{"employeeId", "e2"}, {"amount", "2500.50"}}}}};
        // The whole object is compared, so a short comment must be absent from the body, not
        // present as an empty string. It does not stop the save either.
        if (sent)
            body.insert("comment", u"аванс"_s);
        QCOMPARE(w.bodiesTo("/salary-payouts").last(), body);
        QVERIFY(!w.sentKey(kPayouts).isEmpty());
        QTRY_VERIFY(w.message().has_value());
        QCOMPARE(w.message()->text, u"Зарплата выплачена"_s);
    }

    // A lost answer: the same payout again goes under the same key; an already recorded one
    // closes the dialog with false.
    void payoutRetryAndRecorded() {
        Caller w([](FakeServer& s) { s.on("POST", kPayouts, FakeResponse::dropped()); });
        auto o = w.payout();
        QTRY_VERIFY(visibleNamed("spSave"));
        w.choose("spEmployee-0", u"Мадина"_s);
        setText("spAmount-0", u"100"_s);
        Hosted::pressAnywhere("spSave");
        // Wait for the request first, then for the button. Right after the press the button could
        // still be enabled from before, and the second wait alone might pass before anything was
        // sent.
        QTRY_VERIFY(!w.server().requests("POST", kPayouts).isEmpty());
        QTRY_VERIFY(Hosted::enabledAnywhere("spSave"));
        const QByteArray first = w.sentKey(kPayouts);
        QVERIFY(!first.isEmpty());
        // The dialog is still open with the same input, so the second press repeats the payout,
        // this time against an answer saying the key was already used.
        w.server().on("POST", kPayouts, FakeResponse::error(409, "IDEMPOTENCY_KEY_REUSED", "уже"));
        Hosted::pressAnywhere("spSave");
        QVERIFY(o.done());
        QVERIFY(!o.task->result());
        // A new key on the retry would let the server book the same payout twice if the first
        // request had gone through before its answer was lost.
        QCOMPARE(w.sentKey(kPayouts), first);
        QTRY_VERIFY(w.message().has_value());
        QVERIFY(w.message()->text.startsWith(u"Предыдущая операция уже записана"_s));
    }

    void payoutWithoutTypes() {
        Caller w([](FakeServer& s) { s.on("GET", b + "/cash-operation-types", items({})); });
        auto o = w.payout();
        QTRY_VERIFY(visibleNamed("spSave"));
        // An empty list, not "?", proves the type field is shown and simply has nothing to offer.
        QCOMPARE(optionsOf("spType"), QStringList{});
        w.choose("spEmployee-0", u"Мадина"_s);
        setText("spAmount-0", u"100"_s);
        // Employee and amount are filled, so the lack of a type is what blocks the save.
        QVERIFY(!Hosted::enabledAnywhere("spSave"));
        Hosted::pressAnywhere("formCancel");
        QVERIFY(o.done());
    }

    // No fallback list: without the staff the dialog does not open.
    void failedListsOpenNothing() {
        // Both lists fail at once, so this test does not tell which of them each dialog depends
        // on.
        Caller w([](FakeServer& s) {
            s.on("GET", b + "/employees", FakeResponse::error(500, "X"));
            s.on("GET", b + "/management-categories", FakeResponse::error(500, "X"));
        });
        auto payout = w.payout();
        // Nothing is pressed here. A dialog that had opened would keep its task pending until the
        // wait ran out, so finishing by itself is the proof.
        QVERIFY(payout.done());
        QVERIFY(!payout.task->result());
        auto line = w.line(Obj{{"id", "l1"}, {"amount", "-5000.00"}});
        QVERIFY(line.done());
        QVERIFY(!line.task->result());
        auto shortage = w.shortage();
        QVERIFY(shortage.done());
        QVERIFY(!shortage.task->result());
        QVERIFY(w.server().requests("POST", kDebts).isEmpty());
    }

    void lineToDebt_data() {
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("purpose");
        // Both rows must end in the same title and the same sent amount: "-5000.00" loses its sign
        // and "5000.00" stays as it is.
        QTest::newRow("outgoing, blank purpose") << "-5000.00"
                                                 << "   ";
        QTest::newRow("without a sign, a purpose") << "5000.00"
                                                   << " Аванс ";
    }
    void lineToDebt() {
        QFETCH(QString, amount);
        QFETCH(QString, purpose);
        Caller w;
        auto o = w.line(Obj{{"id", "l1"}, {"amount", amount}, {"purpose", purpose}});
        QTRY_VERIFY(visibleNamed("lineDebtSave"));
        // The title is found by its text among the visible labels, which also checks how the
        // amount is written, without a sign or zero decimals.
        bool titled = false;
        for (QLabel* label : w.window->findChildren<QLabel*>())
            titled =
                titled || (label->isVisible() && label->text() == u"В долг сотруднику: 5\u00A0000\u00A0₸"_s);
        QVERIFY(titled);
        const QString reason = purpose.trimmed();
        QCOMPARE(qobject_cast<QLineEdit*>(visibleNamed("lineDebtReason"))->text(), reason);
        QVERIFY(!Hosted::enabledAnywhere("lineDebtSave"));
        w.choose("lineDebtEmployee", u"Мадина"_s);
        // The trimmed purpose is offered as the reason. " Аванс " is enough to save once an
        // employee is chosen, while the blank purpose leaves the reason empty and the button
        // disabled until one is typed.
        QCOMPARE(Hosted::enabledAnywhere("lineDebtSave"), !reason.isEmpty());
        if (reason.isEmpty())
            Hosted::typeAnywhere("lineDebtReason", u"сейф"_s);
        const QString sentReason = reason.isEmpty() ? u"сейф"_s : reason;
        // The name joins employee, account, unsigned amount, statement line and reason, for
        // example employee-debt:e2:bank:5000.00:l1:Аванс. A change in one of these parts makes it
        // another operation with another name.
        const QString key = w.keyOf(u"employee-debt:e2:bank:5000.00:l1:"_s + sentReason);
        Hosted::pressAnywhere("lineDebtSave");
        QVERIFY(o.done());
        QCOMPARE(o.task->result(), std::optional(u"t77"_s));
        QCOMPARE(w.bodiesTo("/employee-debts").last(), (Obj{{"employeeId", "e2"},
                                                            {"accountId", "bank"},
                                                            {"amount", "5000.00"},
                                                            {"bankStatementLineId", "l1"},
                                                            {"reason", sentReason}}));
        QCOMPARE(w.sentKey(kDebts), key.toUtf8());
        // Unlike the payout and the shortage, a recorded debt shows no message here; the caller is
        // handed the id instead.
        QVERIFY(!w.message().has_value());
    }

    void lineRecordedAnswersNone() {
        Caller w([](FakeServer& s) {
            s.on("POST", kDebts, FakeResponse::error(409, "IDEMPOTENCY_KEY_REUSED", "уже"));
        });
        auto o = w.line(Obj{{"id", "l1"}, {"amount", "-5000.00"}, {"purpose", "Аванс"}});
        QTRY_VERIFY(visibleNamed("lineDebtSave"));
        w.choose("lineDebtEmployee", u"Мадина"_s);
        Hosted::pressAnywhere("lineDebtSave");
        QVERIFY(o.done());
        // The refusal closes the dialog but brings no debt id, so the result is empty.
        QCOMPARE(o.task->result(), std::nullopt);
    }

    // The decision opens on the debt; the category only for a write-off, sent only with it.
    void shortageDecision_data() {
        QTest::addColumn<QString>("decision");
        QTest::addColumn<Obj>("body");
        QTest::newRow("debt") << "DEBT" << Obj{{"decision", "DEBT"}, {"reason", "пересчёт"}};
        // This row chooses a write-off with a category first and then switches to DEDUCT. Its body
        // has no categoryId, so a category left over from the earlier choice must not be sent.
        QTest::newRow("deduct after a write-off")
            << "DEDUCT" << Obj{{"decision", "DEDUCT"}, {"reason", "пересчёт"}};
        QTest::newRow("write-off") << "WRITE_OFF"
                                   << Obj{{"decision", "WRITE_OFF"},
                                          {"reason", "пересчёт"},
                                          {"categoryId", "c7"}};
    }
    void shortageDecision() {
        QFETCH(QString, decision);
        QFETCH(Obj, body);
        Caller w;
        auto o = w.shortage();
        QTRY_VERIFY(visibleNamed("shSave"));
        QCOMPARE(qobject_cast<TabroSegmented*>(visibleNamed("shDecision"))->params().selected.toString(),
                 u"DEBT"_s);
        QVERIFY(!visibleNamed("shCategory"));
        // Two characters are too few for a reason, the full word is enough.
        Hosted::typeAnywhere("shReason", u"пе"_s);
        QVERIFY(!Hosted::enabledAnywhere("shSave"));
        Hosted::typeAnywhere("shReason", u"пересчёт"_s);
        QVERIFY(Hosted::enabledAnywhere("shSave"));
        if (decision != u"DEBT") {
            Hosted::pressAnywhere("shDecision-WRITE_OFF");
            QTRY_VERIFY(visibleNamed("shCategory"));
            QCOMPARE(optionsOf("shCategory"), (QStringList{"Комиссии банка", "Продукты", "Эквайринг"}));
            // The reason is still valid here; switching to a write-off adds the category as a
            // second requirement.
            QVERIFY(!Hosted::enabledAnywhere("shSave"));
            w.choose("shCategory", u"Эквайринг"_s);
            QVERIFY(Hosted::enabledAnywhere("shSave"));
        }
        if (decision == u"DEDUCT") {
            Hosted::pressAnywhere("shDecision-DEDUCT");
            QTRY_VERIFY(!visibleNamed("shCategory"));
        }
        // The name holds the shift, the decision and the reason, for example
        // till-shortage:ts1:WRITE_OFF:пересчёт. The category is not part of it.
        const QString key = w.keyOf(u"till-shortage:ts1:"_s + decision + u":пересчёт"_s);
        Hosted::pressAnywhere("shSave");
        QVERIFY(o.done());
        QVERIFY(o.task->result());
        QCOMPARE(w.bodiesTo("/till-sessions/ts1/shortage").last(), body);
        QCOMPARE(w.sentKey(b + "/till-sessions/ts1/shortage"), key.toUtf8());
        QTRY_VERIFY(w.message().has_value());
        QCOMPARE(w.message()->text, u"Проведено"_s);
    }

    void shortageRetriedThenRecorded() {
        // The exact path is set over the wildcard route that Caller registers, and the test needs
        // this one to answer.
        Caller w(
            [](FakeServer& s) { s.on("POST", b + "/till-sessions/ts1/shortage", FakeResponse::dropped()); });
        auto o = w.shortage();
        QTRY_VERIFY(visibleNamed("shSave"));
        Hosted::typeAnywhere("shReason", u"пересчёт"_s);
        Hosted::pressAnywhere("shSave");
        QTRY_VERIFY(!w.server().requests("POST", b + "/till-sessions/ts1/shortage").isEmpty());
        QTRY_VERIFY(Hosted::enabledAnywhere("shSave"));
        // Saved before the second press, because afterwards sentKey() would read the retry's own
        // header.
        const QByteArray first = w.sentKey(b + "/till-sessions/ts1/shortage");
        w.server().on("POST", b + "/till-sessions/ts1/shortage",
                      FakeResponse::error(409, "IDEMPOTENCY_KEY_REUSED", "уже"));
        Hosted::pressAnywhere("shSave");
        QVERIFY(o.done());
        // An already recorded decision ends with false although the dialog closes, the same rule
        // as for the payout.
        QVERIFY(!o.task->result());
        QCOMPARE(w.sentKey(b + "/till-sessions/ts1/shortage"), first);
        QTRY_VERIFY(w.message().has_value());
        QVERIFY(w.message()->text.startsWith(u"Предыдущая операция уже записана"_s));
    }
};

TABRO_TEST(MoneyToEmployeeTest)
#include "money_to_employee_test.moc"
