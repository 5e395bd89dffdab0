// A statement line's view and its actions: which buttons a line offers by its status, sign,
// the user's rights and hints; what each action sends and that the view closes first; the
// settle and ignore forms; the employee debt whose match failed; and an already recorded action.
#include "statements_fixture.h"
#include "test_main.h"
#include "ui/finance/registers/register_sides.h"

#include <QCalendarWidget>
#include <QLineEdit>

using namespace st;

namespace {
// Exercises a statement line's view from its buttons down to the requests they cause, on a fake
// server. `LinePage` opens a statement made of the sample lines; a test opens one line by id,
// presses a button, fills in a form if one follows, and compares the bodies posted for that line
// and action. The shared answer differs from the starting statement in its `openSum`, which lets a
// test see that the screen has taken it over. Other tests cover failure, a repeated press and a
// screen deleted while a request is running.
const QJsonArray allHints{hint("SETTLEMENT", "acq", "Эквайринг в пути", {{"amount", "318200.00"}}),
                          hint("SUPPLIER", "sup1", "ТОО «Алма Фуд»"),
                          hint("TRANSACTION", "t1", "Аренда зала", {{"day", "2026-03-04"}})};

// Each id stands for a case the tests pick by name: l1 brings money in and has hints, l2 takes
// money out and has none, l3 is zero, l4 is matched and l5 ignored. In l6 a supplier hint sits
// between two operation hints, so picking by position in the list would go wrong.
QJsonArray sampleLines() {
    return {line(u"l1"_s, "312840.00", "OPEN", {{"hints", allHints}}),
            line(u"l2"_s, "-184500.00"),
            line(u"l3"_s, "0.00"),
            line(u"l4"_s, "-35000.00", "MATCHED", {{"matchedBy", "HAND"}, {"transaction", tx("t4")}}),
            line(u"l5"_s, "100.00", "IGNORED", {{"ignoreReason", "дубль"}}),
            line(u"l6"_s, "-90.00", "OPEN",
                 {{"hints", QJsonArray{hint("TRANSACTION", "t6", "Первая", {{"day", "2026-03-01"}}),
                                       hint("SUPPLIER", "s6", "Поставщик"),
                                       hint("TRANSACTION", "t7", "Вторая", {{"day", "2026-03-02"}})}}})};
}

// The statement as every action answers it: its lines as they were, with a mark of its own.
QJsonObject answered() {
    // `openSum` "0.00" is the mark that `answerShown` waits for; changing it here means changing
    // it there.
    return statement(sampleLines(), {{"openSum", "0.00"}});
}

// The settle form must offer two of these five accounts, `acq` and `agg`. `old` is archived, while
// the bank and petty cash accounts are there to be left out. `b1` is the statement's own account,
// so it must not appear as the second side of a posting either.
QJsonArray networkAccounts() {
    return {account("b1", "BANK", "1000.00", {{"name", "Расчётный счёт"}}),
            account("acq", "ACQUIRING_CLEARING", "318200.00", {{"name", "Эквайринг"}, {"displayName", "Эквайринг в пути"}}),
            account("agg", "AGGREGATOR_CLEARING", "10.00", {{"name", "Агрегаторы в пути"}}),
            account("old", "MONEY_IN_TRANSIT", "0.00", {{"name", "Закрытый"}, {"status", "ARCHIVED"}}),
            account("p1", "PETTY_CASH", "10.00", {{"name", "Подотчёт Жанар"}})};
}

void routes(FakeServer& s) {
    s.on("GET", b + "/financial-accounts", items(networkAccounts()));
    s.on("GET", b + "/suppliers", items({Obj{{"id", "sup1"}, {"name", "ТОО «Алма Фуд»"}}}));
    // The double wildcard gives the same answer to any action on any line, so a test must look at
    // the request path to know which action ran.
    s.on("POST", b + "/bank-statement-lines/**", FakeResponse::json(answered()));
    s.on("GET", b + "/financial-transactions/*/postings",
         items({Obj{{"transactionId", "t4"}, {"relation", "SELF"}, {"typeName", "Расход"}, {"day", "2026-03-04"},
                    {"amount", "35000.00"}, {"debit", "Аренда"}, {"credit", "Расчётный счёт"}}}));
}

struct LinePage : StatementPage {
    explicit LinePage(const QStringList& rights, const std::function<void(FakeServer&)>& more = {})
        : StatementPage(rights, 1280, statement(sampleLines()), false, [more](FakeServer& s) {
              // The common routes are registered first and a test's own afterwards. Tests register
              // the same path again to change an answer and rely on the later one being used.
              routes(s);
              if (more)
                  more(s);
          }) {}
    QList<QJsonObject> sent(const QString& id, const QString& action) {
        // Returns the bodies posted to one line and one action, so an empty list proves that this
        // action was not sent.
        return requestlog::bodies(server().requests("POST", linePath(id, action)));
    }
    // Presses a button of the open view; the view is gone before anything is sent.
    void pressInView(const QString& key) {
        const int before = int(server().requests().size());
        pressAnywhere(key);
        QVERIFY(viewGone());
        Q_UNUSED(before);
    }
    bool answerShown() {
        // The optional is tested before its member is read, since the screen may hold no statement
        // yet. The wait ends with false after 10 seconds.
        return tabroWaitFor([this] { return screen->statement() && screen->statement()->openSum == u"0.00"_s; },
                               10000);
    }
};
} // namespace

class StatementLineTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void buttonsByStatusSignRightsAndHints_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QStringList>("rights");
        QTest::addColumn<QStringList>("buttons");
        // Hint buttons are named by kind and id, so the order in this list is the order of the
        // hints in the sample data.
        const QStringList hints{u"hint-SETTLEMENT-acq"_s, u"hint-SUPPLIER-sup1"_s, u"hint-TRANSACTION-t1"_s};
        // The expected lists are compared in order, with the hints first and the back button last.
        // Settling is in this row because the amount is above zero; the employee debt button is
        // not, although the user has the right to it.
        QTest::newRow("open incoming with hints")
            << u"l1"_s << QStringList{kCreate, kDebts}
            << hints + QStringList{u"lineIgnore"_s, u"lineMatch"_s, u"lineSettle"_s, u"linePost"_s, u"lineBack"_s};
        // A negative amount turns the choice round: the employee debt is offered and settling is
        // not. l2 has no hints, so the list starts with the ignore button.
        QTest::newRow("open outgoing, debts")
            << u"l2"_s << QStringList{kCreate, kDebts}
            << QStringList{u"lineIgnore"_s, u"lineMatch"_s, u"lineToEmployee"_s, u"linePost"_s, u"lineBack"_s};
        QTest::newRow("open zero, no debts")
            << u"l3"_s << QStringList{kCreate} << QStringList{u"lineIgnore"_s, u"lineMatch"_s, u"linePost"_s, u"lineBack"_s};
        // This is the same line as in the first row, but without the right to create: the hints
        // disappear together with the actions, and the debt right alone brings nothing.
        QTest::newRow("open, reading only") << u"l1"_s << QStringList{kDebts} << QStringList{u"lineBack"_s};
        QTest::newRow("matched") << u"l4"_s << QStringList{kCreate}
                                 << QStringList{u"lineReopen"_s, u"linePostings"_s, u"lineBack"_s};
        // Looking at the postings of a matched line needs no right, while reopening it does, as
        // the row above shows.
        QTest::newRow("matched, reading only") << u"l4"_s << QStringList{} << QStringList{u"linePostings"_s, u"lineBack"_s};
        QTest::newRow("ignored") << u"l5"_s << QStringList{kCreate} << QStringList{u"lineReopen"_s, u"lineBack"_s};
    }
    void buttonsByStatusSignRightsAndHints() {
        QFETCH(QString, line);
        QFETCH(QStringList, rights);
        QFETCH(QStringList, buttons);
        LinePage page(rights);
        // `openView` hands back the names of the buttons on view, so an extra, missing or
        // misplaced button fails the row.
        QCOMPARE(page.openView(line), buttons);
        // The labels can be read just where the hint buttons exist. The read-only row also opens
        // l1, but has no such buttons, and the lookups below would give null.
        if (line == u"l1" && rights.contains(kCreate)) {
            QCOMPARE(qobject_cast<TabroButton*>(visibleNamed(u"hint-SETTLEMENT-acq"_s))->params().label,
                     u"Деньги в пути: Эквайринг в пути, лежит 318\u00a0200\u00a0₸"_s);
            QCOMPARE(qobject_cast<TabroButton*>(visibleNamed(u"hint-SUPPLIER-sup1"_s))->params().label,
                     u"Поставщик по БИН: ТОО «Алма Фуд»"_s);
            QCOMPARE(qobject_cast<TabroButton*>(visibleNamed(u"hint-TRANSACTION-t1"_s))->params().label,
                     u"Операция 04.03.2026: Аренда зала"_s);
        }
        // Going back must close the view without posting a match for the line.
        Hosted::pressAnywhere(u"lineBack"_s);
        QVERIFY(page.viewGone());
        QVERIFY(page.server().requests("POST", b + "/bank-statement-lines/" + line + "/match").isEmpty());
    }

    void aSupplierHintPostsAndATransactionHintMatches() {
        LinePage page({kCreate});
        page.openView(u"l1"_s);
        page.pressInView(u"hint-SUPPLIER-sup1"_s);
        // The kind of hint decides the action: a supplier hint becomes a "post" with `supplierId`,
        // while the operation hint further down becomes a "match" with `transactionId`.
        QTRY_COMPARE(page.sent(u"l1"_s, u"post"_s), (QList<QJsonObject>{Obj{{"supplierId", "sup1"}}}));
        QVERIFY(page.answerShown());
        const QList<FakeRequest> posts = page.server().requests("POST", linePath(u"l1"_s, u"post"_s));
        // The action must carry a key of its own, so that the server can recognise the same
        // operation if it is sent again.
        QVERIFY(!posts.first().header("Idempotency-Key").isEmpty());

        // A fresh page is used because the first one now shows the statement from the answer.
        LinePage again({kCreate});
        again.openView(u"l1"_s);
        again.pressInView(u"hint-TRANSACTION-t1"_s);
        QTRY_COMPARE(again.sent(u"l1"_s, u"match"_s), (QList<QJsonObject>{Obj{{"transactionId", "t1"}}}));
    }

    void matchAsksAmongTheOperationHints() {
        LinePage page({kCreate});
        page.openView(u"l2"_s);
        page.pressInView(u"lineMatch"_s);
        // l2 has no operation hints, so there is nothing to choose from: a message appears and no
        // match is sent.
        QTRY_VERIFY(page.message().has_value());
        QCOMPARE(page.message()->text, u"Проведённых операций на эту сумму рядом нет"_s);
        QVERIFY(page.sent(u"l2"_s, u"match"_s).isEmpty());

        page.openView(u"l6"_s);
        page.pressInView(u"lineMatch"_s);
        QTRY_VERIFY(visibleNamed(u"matchPick-t7"_s));
        QVERIFY(visibleNamed(u"matchPick-t6"_s));
        // The supplier hint of l6 is left out of the choice, because a match needs the id of an
        // operation and s6 is a supplier's.
        QVERIFY(!visibleNamed(u"matchPick-s6"_s));
        QCOMPARE(qobject_cast<TabroButton*>(visibleNamed(u"matchPick-t7"_s))->params().label,
                 u"Операция 02.03.2026: Вторая"_s);
        Hosted::pressAnywhere(u"matchPick-t7"_s);
        QTRY_COMPARE(page.sent(u"l6"_s, u"match"_s), (QList<QJsonObject>{Obj{{"transactionId", "t7"}}}));
        QVERIFY(page.answerShown());
    }

    // Posting asks for the second side among the network's other accounts, categories and suppliers.
    void postPicksASideWithoutTheOwnAccount() {
        LinePage page({kCreate, u"po.create"_s});
        page.openView(u"l2"_s);
        page.pressInView(u"linePost"_s);
        RegisterSidePicker* picker = nullptr;
        // The assignment sits inside the macro so that the lookup is repeated until the picker
        // appears and the pointer found is kept for the lines below. The extra parentheses mark
        // the assignment as intended.
        QTRY_VERIFY((picker = qobject_cast<RegisterSidePicker*>(visibleNamed(u"sidePicker"_s))));
        QStringList ids;
        for (const SideRow& row : picker->list()->rows())
            ids << row.id;
        // The line already belongs to `b1`, so offering it again would let a posting name the same
        // account on both sides.
        QVERIFY(!ids.contains(u"b1"_s));
        QVERIFY(ids.contains(u"acq"_s) && ids.contains(u"c1"_s) && ids.contains(u"sup1"_s));
        // Filtering to categories brings `c1` to the first row, which makes the click on row 0
        // below certain to choose it.
        picker->setFilter(u"CATEGORY"_s);
        SideRows* list = picker->list();
        QCOMPARE(list->rows().front().id, u"c1"_s);
        QTest::mouseClick(list, Qt::LeftButton, {}, list->rowRect(0).center());
        QTRY_COMPARE(page.sent(u"l2"_s, u"post"_s), (QList<QJsonObject>{Obj{{"categoryId", "c1"}}}));
        // The accounts are read once for the page.
        page.openView(u"l2"_s);
        page.pressInView(u"linePost"_s);
        QTRY_VERIFY(visibleNamed(u"sidePicker"_s));
        // The count is still 1 after the picker has been opened twice, so the second opening used
        // the accounts already read.
        QCOMPARE(page.server().count("GET", b + "/financial-accounts"), 1);
    }

    void settleCommissions_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("allowed");
        QTest::addColumn<QJsonValue>("commission");
        // An undefined value stands for a key that must be absent: `QJsonObject::value` gives the
        // same for a missing key, so one comparison serves both outcomes.
        QTest::newRow("empty") << QString() << true << QJsonValue(QJsonValue::Undefined);
        QTest::newRow("zero") << u"0"_s << true << QJsonValue(QJsonValue::Undefined);
        QTest::newRow("amount") << u"1 250,5"_s << true << QJsonValue(u"1250.50"_s);
        // A commission of thirteen digits is refused: the send button is disabled and the test
        // ends before anything is sent.
        QTest::newRow("too long") << u"1234567890123"_s << false << QJsonValue(QJsonValue::Undefined);
    }
    // The settle form: the hint's clearing account chosen, a commission only above zero.
    void settleCommissions() {
        QFETCH(QString, typed);
        QFETCH(bool, allowed);
        QFETCH(QJsonValue, commission);
        LinePage page({kCreate});
        page.openView(u"l1"_s);
        page.pressInView(u"hint-SETTLEMENT-acq"_s);
        QTRY_VERIFY(visibleNamed(u"settleSend"_s));
        auto* clearing = qobject_cast<PickField*>(visibleNamed(u"settleClearing"_s));
        // Two choices remain out of five accounts, the two open clearing ones; the archived
        // account is not counted.
        QCOMPARE(clearing->select()->combo()->count(), 2);
        QCOMPARE(clearing->select()->shownText(), u"Эквайринг в пути"_s);
        // With no day picked the button says that the oldest days are meant, and the body later
        // has neither period key.
        QCOMPARE(qobject_cast<TabroButton*>(visibleNamed(u"settleDay"_s))->params().label, u"Самые старые дни"_s);
        // `setText` does not emit `textEdited`, which Qt keeps for changes made by the user, so
        // the signal is sent by hand. The empty row skips this and tests a field that was not
        // touched.
        if (!typed.isEmpty()) {
            auto* field = qobject_cast<QLineEdit*>(visibleNamed(u"settleCommission"_s));
            field->setText(typed);
            Q_EMIT field->textEdited(typed);
        }
        QCOMPARE(Hosted::enabledAnywhere(u"settleSend"_s), allowed);
        if (!allowed)
            return;
        Hosted::pressAnywhere(u"settleSend"_s);
        QTRY_COMPARE(page.sent(u"l1"_s, u"settle"_s).size(), 1);
        const QJsonObject body = page.sent(u"l1"_s, u"settle"_s).first();
        QCOMPARE(body.value("clearingAccountId").toString(), u"acq"_s);
        // The typed "1 250,5" must arrive as the string "1250.50", while both zero and an empty
        // field must leave the key out.
        QCOMPARE(body.value("commission"), commission);
        QVERIFY(!body.contains("periodFrom") && !body.contains("periodTo"));
        QVERIFY(page.answerShown());
    }

    // A picked day goes as both ends of the period the settled money is for.
    void settleForAPickedDay() {
        LinePage page({kCreate});
        page.openView(u"l1"_s);
        page.pressInView(u"lineSettle"_s);
        QTRY_VERIFY(visibleNamed(u"settleSend"_s));
        QCOMPARE(qobject_cast<PickField*>(visibleNamed(u"settleClearing"_s))->select()->shownText(), u"Эквайринг в пути"_s);
        Hosted::pressAnywhere(u"settleDay"_s);
        QTRY_VERIFY(visibleNamed(u"datePickerCalendar"_s));
        // Selecting a date in the calendar is not the end of it: the done button has to be pressed
        // before the label is expected to change.
        qobject_cast<QCalendarWidget*>(visibleNamed(u"datePickerCalendar"_s))->setSelectedDate(QDate(2026, 3, 9));
        Hosted::pressAnywhere(u"datePickerDone"_s);
        QTRY_COMPARE(qobject_cast<TabroButton*>(visibleNamed(u"settleDay"_s))->params().label, u"09.03.2026"_s);
        Hosted::pressAnywhere(u"settleSend"_s);
        QTRY_COMPARE(page.sent(u"l1"_s, u"settle"_s).size(), 1);
        const QJsonObject body = page.sent(u"l1"_s, u"settle"_s).first();
        // The whole body is compared, which also shows that no commission key is sent when the
        // field is left alone.
        QCOMPARE(body, (Obj{{"clearingAccountId", "acq"}, {"periodFrom", "2026-03-09"}, {"periodTo", "2026-03-09"}}));
    }

    void settleWithoutClearingAccounts() {
        LinePage page({kCreate}, [](FakeServer& s) {
            // Registered after the common route for the same path, this answer leaves the network
            // with a bank account alone, which is no clearing account.
            s.on("GET", b + "/financial-accounts", items({account("b1", "BANK", "1.00")}));
        });
        page.openView(u"l1"_s);
        page.pressInView(u"lineSettle"_s);
        QTRY_VERIFY(visibleNamed(u"settleSend"_s));
        // The form still opens, but with no clearing account to choose it cannot be sent.
        QVERIFY(!Hosted::enabledAnywhere(u"settleSend"_s));
    }

    void ignoreNeedsThreeCharacters() {
        LinePage page({kCreate});
        page.openView(u"l2"_s);
        page.pressInView(u"lineIgnore"_s);
        QTRY_VERIFY(visibleNamed(u"ignoreSend"_s));
        // Six characters are typed but just two remain once the outer spaces are removed, so the
        // length is counted after trimming. " abc " leaves three and passes, and the body carries
        // "abc" without the spaces.
        Hosted::typeAnywhere(u"ignoreReason"_s, u"  ab  "_s);
        QVERIFY(!Hosted::enabledAnywhere(u"ignoreSend"_s));
        Hosted::typeAnywhere(u"ignoreReason"_s, u" abc "_s);
        QVERIFY(Hosted::enabledAnywhere(u"ignoreSend"_s));
        Hosted::pressAnywhere(u"ignoreSend"_s);
        QTRY_COMPARE(page.sent(u"l2"_s, u"ignore"_s), (QList<QJsonObject>{Obj{{"reason", "abc"}}}));
        QVERIFY(page.answerShown());
    }

    void reopenSendsAnEmptyBodyAndPostingsOpen() {
        LinePage page({kCreate});
        page.openView(u"l5"_s);
        page.pressInView(u"lineReopen"_s);
        // Reopening posts an empty object; the line and the action are named by the path alone.
        QTRY_COMPARE(page.sent(u"l5"_s, u"reopen"_s), (QList<QJsonObject>{Obj{}}));
        QVERIFY(page.answerShown());

        // The second page has no rights at all, yet the postings of l4 open. The id t4 comes from
        // the transaction stored on the line.
        LinePage reading({});
        reading.openView(u"l4"_s);
        reading.pressInView(u"linePostings"_s);
        QTRY_VERIFY(visibleNamed(u"posting-t4"_s));
        QCOMPARE(reading.server().count("GET", b + "/financial-transactions/t4/postings"), 1);
    }

    // The debt was recorded but its match failed: the next press matches that debt again and
    // records no second one.
    void aRecordedDebtIsMatchedAgainNotRecordedTwice() {
        // Counts how often the debt dialog is asked for, and with it how many debts would be
        // recorded. It is declared outside the inner block so that it outlives the page.
        int debts = 0;
        // The dialog is a replaceable function shared by the whole program, so the real one is
        // kept here and put back at the end for the tests that follow.
        const LineToEmployeeDebt before = lineToEmployeeDebtDialog;
        lineToEmployeeDebtDialog = [&debts](QWidget*, BusinessController&, QString accountId,
                                            StatementLine l) -> QCoro::Task<std::optional<QString>> {
            ++debts;
            co_return u"debt-"_s + accountId + u'-' + l.id;
        };
        {
            LinePage page({kCreate, kDebts}, [](FakeServer& s) {
                // A queued answer is used up by the first match, which fails with 500; the next
                // match falls back to the common route and succeeds.
                s.queue("POST", linePath(u"l2"_s, u"match"_s), FakeResponse::error(500, "INTERNAL", "сбой"));
            });
            page.openView(u"l2"_s);
            page.pressInView(u"lineToEmployee"_s);
            QTRY_COMPARE(page.sent(u"l2"_s, u"match"_s).size(), 1);
            QTRY_VERIFY(page.message().has_value());
            // After the failure the screen keeps the debt's id under the line's id, and that entry
            // is what lets the next press skip the dialog.
            QCOMPARE(page.screen->keptDebts().value(u"l2"_s), u"debt-b1-l2"_s);
            page.openView(u"l2"_s);
            page.pressInView(u"lineToEmployee"_s);
            QTRY_COMPARE(page.sent(u"l2"_s, u"match"_s).size(), 2);
            QCOMPARE(page.sent(u"l2"_s, u"match"_s).last(), (Obj{{"transactionId", "debt-b1-l2"}}));
            // One named operation per line and action: the retry goes under the first key.
            const QList<FakeRequest> matches = page.server().requests("POST", linePath(u"l2"_s, u"match"_s));
            QCOMPARE(matches.at(1).header("Idempotency-Key"), matches.at(0).header("Idempotency-Key"));
            QVERIFY(page.answerShown());
            QCOMPARE(debts, 1);
            // Once the match goes through, the kept entry is removed, so a later debt on this line
            // would not be tied to the old one.
            QVERIFY(page.screen->keptDebts().isEmpty());
        }
        lineToEmployeeDebtDialog = before;
    }

    // Already recorded: the notice, and the statement read again, from an action and a form alike.
    void aRecordedActionReloadsTheStatement() {
        LinePage page({kCreate}, [](FakeServer& s) {
            // Registered after the common routes, this makes any action on any line answer that
            // its key was used before.
            s.on("POST", b + "/bank-statement-lines/**", FakeResponse::error(409, "IDEMPOTENCY_KEY_REUSED", "уже"));
        });
        page.openView(u"l1"_s);
        page.pressInView(u"hint-TRANSACTION-t1"_s);
        QTRY_VERIFY(page.message() && page.message()->key == u"operationRecorded");
        QTRY_COMPARE(page.server().count("GET", statementPath()), 1);
        page.openView(u"l2"_s);
        page.pressInView(u"lineIgnore"_s);
        QTRY_VERIFY(visibleNamed(u"ignoreSend"_s));
        Hosted::typeAnywhere(u"ignoreReason"_s, u"дубль"_s);
        Hosted::pressAnywhere(u"ignoreSend"_s);
        // The refused form closes by itself, since the action counts as done and sending it again
        // would serve nothing.
        QTRY_VERIFY(!visibleNamed(u"ignoreSend"_s));
        // The count moves from 1 to 2: the form's refusal causes a reading of its own, as the
        // hint's did.
        QTRY_COMPARE(page.server().count("GET", statementPath()), 2);
    }

    // Closed while an action is on the way: the answer lands on nothing.
    void closedWhileAnActionRuns() {
        // The gate is declared before the page and so is destroyed after it. The page's route
        // holds the gate by reference, so the opposite order would leave that reference dangling.
        FakeHold gate;
        LinePage page({kCreate}, [&](FakeServer& s) {
            s.on("POST", linePath(u"l1"_s, u"match"_s), FakeResponse::json(answered()).held(gate));
        });
        // The action is started straight on the screen, without opening the view, since the test
        // is about the running request and not the button.
        spawn(page.screen->_match(page.lineOf(u"l1"_s), u"t1"_s), u"match"_s);
        // The request has to reach the server before the screen is deleted; otherwise the deletion
        // might come before there is anything to answer.
        QVERIFY(page.server().waitForRequest("POST", linePath(u"l1"_s, u"match"_s)));
        delete page.screen.data();
        // The held answer is let go once the screen is gone. The code that was waiting for it must
        // cope with the missing screen, and the last check waits until the client has nothing left
        // unanswered.
        gate.release();
        QVERIFY(allAnswered(*page.c().api().client()));
    }
};

TABRO_TEST(StatementLineTest)

#include "statement_line_test.moc"
