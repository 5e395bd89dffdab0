// The payment calendar's dialogs against the fake server: paying an obligation once (its key kept
// across a lost answer and a restart), the candidates a receipt is closed with, the planning
// dialogs' rules and bodies, and the what-if scenario with its answer window.
#include "async/spawn.h"
#include "calendar_fixture.h"
#include "test_main.h"
#include "ui/common/value_texts.h"

using namespace Qt::StringLiterals;

namespace {
// Dereferences the current branch unchecked, so call it once the page is loaded. The tests use it
// to build the expected restaurantId instead of writing a branch id into them.
QString branchId(CalendarPage& p) {
    return p.x.controller().currentBranch()->id;
}

// Builds one posted transaction as the server would send it. The default argument puts it on the
// account a-cash, QJsonValue::Undefined leaves toAccountId out, and a null QJsonValue sends the
// key with null. The amount is a QJsonValue so that a test can send a string or a plain number.
Obj tx(const char* id, QJsonValue amount, const char* at, QJsonValue to = "a-cash",
       const char* type = "REVENUE_RECEIPT") {
    Obj out{{"id", id}, {"amount", amount}, {"occurredAt", at}, {"type", type}, {"status", "POSTED"}};
    if (!to.isUndefined())
        out.insert("toAccountId", to);
    return out;
}

// Goes through MoneyTransaction::fromJson, so the candidate tests work on records parsed from
// JSON, including amounts that came as numbers and accounts that are null or absent.
QList<MoneyTransaction> records(const QList<QJsonObject>& list) {
    QList<MoneyTransaction> out;
    for (const QJsonObject& o : list)
        out << MoneyTransaction::fromJson(o);
    return out;
}

QStringList ids(const QList<MoneyTransaction>& list) {
    QStringList out;
    for (const MoneyTransaction& t : list)
        out << t.id;
    return out;
}

const QString kPay = kObligations + u"/o-appr/pay"_s;
} // namespace

// Nearly every slot builds its own CalendarPage with its own fake server, so requests and messages
// do not leak from one test or data row to the next. The usual path is to wait for loaded(), open
// a dialog by its button's key, wait for a field of it, type, press save and compare the posted
// body. Handlers passed to the constructor change the server's answers for that one page. Results
// that come later are awaited with the QTRY macros, while button states are often checked at once.
class CalendarDialogsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // What the amount field lets through and what the body carries.
    void paymentAmounts_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QJsonValue>("amount");
        // Undefined stands for a body without the amount key, which is how an empty field asks to
        // pay all that is left. The null value in the refused rows is only a filler: those rows
        // return before any body is compared.
        QTest::newRow("empty pays the rest") << QString() << true << QJsonValue(QJsonValue::Undefined);
        // The space is dropped and the decimal comma becomes a point, so 1 500,5 leaves as the
        // string 1500.5.
        QTest::newRow("spaces and comma") << u"1 500,5"_s << true << QJsonValue("1500.5");
        QTest::newRow("three decimals") << u"12.345"_s << false << QJsonValue();
        // Zero and negative payments are stopped in the dialog itself. The obligation dialog
        // differs: there the same values are sent and the server refuses them.
        QTest::newRow("zero") << u"0"_s << false << QJsonValue();
        QTest::newRow("negative") << u"-5"_s << false << QJsonValue();
    }
    void paymentAmounts() {
        QFETCH(QString, typed);
        QFETCH(bool, enabled);
        QFETCH(QJsonValue, amount);
        CalendarPage p;
        QVERIFY(p.loaded());
        QVERIFY(p.x.press(u"pay-o-appr"_s));
        QTRY_VERIFY(p.x.find(u"payAmount"_s));
        // The texts use non-breaking spaces between thousands and before the currency sign. A
        // plain space in the expected string would fail the comparison though it looks the same.
        QCOMPARE(p.text(u"leftToPay"_s), u"Осталось оплатить: 250\u00A0000,50\u00A0₸ по статье «Аренда»"_s);
        // Every account of the page, the first chosen.
        QComboBox* accounts = p.x.find<PickField>(u"payAccount"_s)->select()->combo();
        QCOMPARE(accounts->count(), 3);
        // The account chosen at the start is the one the body must name as fromAccountId, a-safe,
        // since the test picks no other.
        QCOMPARE(accounts->currentText(), u"Сейф · 125\u00A0000,50\u00A0₸"_s);
        p.type(u"payAmount"_s, typed);
        // The outer spaces are typed on purpose: the body below carries the reference trimmed, as
        // п/п 17.
        p.type(u"payDocument"_s, u"  п/п 17 "_s);
        QCOMPARE(p.enabled(u"savePayment"_s), enabled);
        if (!enabled)
            return;
        // Counted before the press, because the requests for categories serve as the sign that the
        // page loaded again. Counted later, the reload might already be included and the last
        // check would wait for one more.
        const int loads = p.gets(kCategories);
        QVERIFY(p.x.press(u"savePayment"_s));
        QTRY_COMPARE(p.posts(kPay).size(), 1);
        // The whole object is compared, so a key too many fails as surely as a missing one. For
        // the empty row this proves that no amount is sent.
        Obj expected{{"fromAccountId", "a-safe"}, {"documentRef", "п/п 17"}};
        if (!amount.isUndefined())
            expected.insert("amount", amount);
        QCOMPARE(p.posts(kPay).first(), expected);
        // Only the presence of the key is checked here; lostPaymentAnswerKeepsItsKey checks that
        // it stays the same over repeated presses.
        QCOMPARE(p.x.server().requests("POST", kPay).first().header("Idempotency-Key").isEmpty(), false);
        QTRY_COMPARE(p.x.message(), u"Оплата проведена расходом в учёте денег и связана с обязательством"_s);
        QTRY_VERIFY(p.gets(kCategories) > loads);
    }

    // With no account to pay from, nothing may be saved. An empty amount alone is enough to save
    // in paymentAmounts, so the disabled button here comes from the empty account list, and typing
    // a valid 100 does not change that.
    void paymentWithoutAccounts() {
        CalendarPage p(kPlanner,
                       [](FakeServer& s) { s.on("GET", kAccounts, FakeResponse::json(items({}))); });
        QVERIFY(p.loaded());
        QVERIFY(p.x.press(u"pay-o-appr"_s));
        QTRY_VERIFY(p.x.find(u"payAmount"_s));
        QVERIFY(!p.enabled(u"savePayment"_s));
        p.type(u"payAmount"_s, u"100"_s);
        QVERIFY(!p.enabled(u"savePayment"_s));
    }

    // A lost answer: the next press, in this run or the next, is the same payment.
    void lostPaymentAnswerKeepsItsKey() {
        // The store is created outside the loop and shared by both pages. It is the only thing
        // besides the remembered key that lives from the first run to the second, and so stands
        // for what is kept over a restart.
        auto store = std::make_shared<MemoryStore>();
        QByteArray key;
        // Each turn is one run of the application: the page and its server are built anew and
        // destroyed at the end of the turn. Two runs with two presses each give at least four
        // requests, all under one key.
        for (int run = 0; run < 2; ++run) {
            CalendarPage p(
                kPlanner, [](FakeServer& s) { s.on("POST", kPay, FakeResponse::dropped()); }, 1280, store);
            QVERIFY(p.loaded());
            for (int press = 0; press < 2; ++press) {
                // The dialog is opened only if it is not there already, so the second press of a
                // run can come from the dialog the failed first press left open.
                if (!p.x.find(u"savePayment"_s)) {
                    QVERIFY(p.x.press(u"pay-o-appr"_s));
                    QTRY_VERIFY(p.x.find(u"payAmount"_s));
                }
                // The count is taken before the press so that the wait below sees a new request.
                // The error line alone would not do: on the second press it may still be visible
                // from the first.
                const int sent = p.x.server().count("POST", kPay);
                // The button is waited for, not checked at once, since a previous attempt may
                // still be finishing.
                QTRY_VERIFY(p.enabled(u"savePayment"_s));
                QVERIFY(p.x.press(u"savePayment"_s));
                QTRY_VERIFY(p.x.server().count("POST", kPay) > sent);
                QTRY_VERIFY(p.x.find<QLabel>(u"formError"_s) &&
                            p.x.find<QLabel>(u"formError"_s)->isVisible());
            }
            // Remembered from the very first request, while its server still exists. Every later
            // request, in this run and the next, is compared with it.
            if (run == 0)
                key = p.x.server().requests("POST", kPay).first().header("Idempotency-Key");
            QVERIFY(!key.isEmpty());
            for (const FakeRequest& sent : p.x.server().requests("POST", kPay))
                QCOMPARE(sent.header("Idempotency-Key"), key);
        }
    }

    // The payment was recorded before: the dialog closes, the page loads again and says so.
    void recordedPaymentReloadsAndSaysSo() {
        // The server answers 409 with IDEMPOTENCY_KEY_REUSED, which the page treats as news that
        // the operation is already recorded and not as an error to show in the form.
        CalendarPage p(kPlanner, [](FakeServer& s) {
            s.on("POST", kPay, FakeResponse::error(409, "IDEMPOTENCY_KEY_REUSED"));
        });
        QVERIFY(p.loaded());
        const int loads = p.gets(kCategories);
        QVERIFY(p.x.press(u"pay-o-appr"_s));
        QTRY_VERIFY(p.enabled(u"savePayment"_s));
        QVERIFY(p.x.press(u"savePayment"_s));
        QVERIFY(p.dialogClosed());
        QTRY_COMPARE(p.x.message(), u"Предыдущая операция уже записана: данные обновлены, проверьте их"_s);
        QTRY_VERIFY(p.gets(kCategories) > loads);
        // The message is compared a second time after the reload has started and queued work has
        // run, so a reload that cleared or replaced it would be caught.
        QVERIFY(queuedWorkDone());
        QCOMPARE(p.x.message(), u"Предыдущая операция уже записана: данные обновлены, проверьте их"_s);
    }

    // Which transactions a receipt may be closed with, and in what order.
    void receiptCandidates() {
        // Target 1000.00: 999.99 and 1000.01 are one tiyn away; the later of the two comes first.
        const QList<QJsonObject> list{tx("far", "5000.00", "2026-03-10T10:00:00Z"),
                                      tx("under", "999.99", "2026-03-01T10:00:00Z"),
                                      tx("over", "1000.01", "2026-03-05T10:00:00Z"),
                                      tx("reversal", "1000.00", "2026-03-06T10:00:00Z", "a-cash", "REVERSAL"),
                                      tx("nowhere", "1000.00", "2026-03-07T10:00:00Z", QJsonValue::Undefined),
                                      tx("nullTo", "1000.00", "2026-03-07T10:00:00Z", QJsonValue()),
                                      tx("exact", 1000, "2026-03-02T10:00:00Z")};
        // The reversal and the two transactions without a receiving account drop out, though their
        // amounts match exactly. The rest go by distance from 1000.00: exact 0, over and under
        // 0.01 each, far 4000. Between the two equal ones, over is of 5 March and under of 1
        // March, so over leads. The exact one came as the number 1000, not as a string.
        QCOMPARE(ids(CalendarScreen::_candidates(records(list), u"1000.00"_s)),
                 (QStringList{u"exact"_s, u"over"_s, u"under"_s, u"far"_s}));
        // Amounts a double cannot tell apart are still ordered exactly.
        const QList<QJsonObject> big{tx("b1", "90071992547409.93", "2026-03-01T10:00:00Z"),
                                     tx("b2", "90071992547409.92", "2026-03-01T09:00:00Z")};
        // In hundredths the amounts are 9007199254740993 and 9007199254740992, that is 2^53 + 1
        // and 2^53. A double rounds the first to the second, so both would be at distance 0 and
        // the later b1 would win by time. Having b2 first shows that the distance is computed
        // exactly.
        QCOMPARE(ids(CalendarScreen::_candidates(records(big), u"90071992547409.92"_s)),
                 (QStringList{u"b2"_s, u"b1"_s}));
        // Twenty candidates of 1000.00 to 1019.00, all at the same moment, so that distance alone
        // orders them. The list is cut at 15: t0 to t14 stay, and the last is 14.00 away from the
        // target.
        QList<QJsonObject> many;
        // The pointer qPrintable gives is valid only until the end of the statement. That is long
        // enough, because tx copies the text into its JSON object before returning.
        for (int i = 0; i < 20; ++i)
            many << tx(qPrintable(u"t%1"_s.arg(i)), QString(QString::number(1000 + i) + u".00"_s),
                       "2026-03-01T10:00:00Z");
        const QList<MoneyTransaction> first = CalendarScreen::_candidates(records(many), u"1000.00"_s);
        QCOMPARE(first.size(), 15);
        QCOMPARE(first.last().id, u"t14"_s);
    }

    // The dialog asks the last 30 days in the page's scope, and closes the receipt with the pick.
    void receivedClosesWithTheChosenTransaction() {
        // The closer transaction comes second in the server's list, and the test picks it by its
        // id, so the pick does not depend on the position.
        CalendarPage p(kPlanner, [](FakeServer& s) {
            s.on("GET", kTransactions,
                 FakeResponse::json(items(Arr{tx("t-far", "9000.00", "2026-03-10T10:00:00Z"),
                                              tx("t-near", "1000.00", "2026-03-12T10:00:00Z")})));
        });
        QVERIFY(p.loaded());
        QVERIFY(p.x.press(u"received-r-exp"_s));
        QTRY_VERIFY(p.x.find(u"receivedTx-t-near"_s));
        const QUrlQuery q = p.lastQuery(kTransactions);
        QCOMPARE(q.queryItemValue(u"status"_s), u"POSTED"_s);
        // From 13 February to 15 March is 30 days, as February 2026 has 28. The default dates in
        // the other dialogs fit the same day: a due date of 22 March is seven days on, a receipt
        // of 18 March three.
        QCOMPARE(q.queryItemValue(u"from"_s), u"2026-02-13"_s);
        QCOMPARE(q.queryItemValue(u"to"_s), u"2026-03-15"_s);
        QCOMPARE(q.queryItemValue(u"restaurantId"_s), branchId(p));
        // A whole amount is shown without its decimals, and the account by its name and not by its
        // id a-cash.
        QCOMPARE(p.x.find<QRadioButton>(u"receivedTx-t-near"_s)->text(), u"1\u00A0000\u00A0₸ · Касса"_s);
        // Nothing is chosen beforehand, even the best candidate: the user has to confirm which
        // money closed the receipt.
        QVERIFY(!p.enabled(u"saveReceived"_s));
        p.x.find<QRadioButton>(u"receivedTx-t-near"_s)->click();
        QVERIFY(p.enabled(u"saveReceived"_s));
        QVERIFY(p.x.press(u"saveReceived"_s));
        // The expected list has exactly one element, so this also checks that a single press sends
        // a single request.
        QTRY_COMPARE(p.posts(kReceipts + u"/r-exp/close"_s),
                     (QList<Obj>{Obj{{"status", "RECEIVED"}, {"transactionId", "t-near"}}}));
        QTRY_COMPARE(p.x.message(), u"Поступление закрыто операцией, которой пришли деньги"_s);
    }

    // A reversal is no candidate, as receiptCandidates shows, so a list with nothing else in it
    // counts as empty: the dialog shows its note, has no radio button and cannot be saved.
    void receivedWithNothingPosted() {
        CalendarPage p(kPlanner, [](FakeServer& s) {
            s.on("GET", kTransactions,
                 FakeResponse::json(items(Arr{tx("rev", "1000.00", "2026-03-12", "a", "REVERSAL")})));
        });
        QVERIFY(p.loaded());
        QVERIFY(p.x.press(u"received-r-exp"_s));
        QTRY_VERIFY(p.x.find(u"receivedNone"_s));
        QVERIFY(!p.x.find<QRadioButton>());
        QVERIFY(!p.enabled(u"saveReceived"_s));
    }

    // The obligation dialog's rules, the categories it offers and its body in each scope.
    void newObligation_data() {
        QTest::addColumn<bool>("network");
        QTest::newRow("branch") << false;
        QTest::newRow("network") << true;
    }
    void newObligation() {
        QFETCH(bool, network);
        CalendarPage p;
        QVERIFY(p.loaded());
        // The switch of scope has to finish before the dialog opens. Network scope shows in the
        // obligations request having no query at all, and the second request for categories shows
        // that the reload went that far.
        if (network) {
            p.x.button(u"scope-true"_s)->click();
            QTRY_VERIFY(p.screen->network() && p.lastQuery(kObligations).queryItems().isEmpty());
            QTRY_COMPARE(p.gets(kCategories), 2);
        }
        QVERIFY(p.x.press(u"newObligation"_s));
        QTRY_VERIFY(p.x.find(u"obligationTitle"_s));
        QComboBox* categories = p.x.find<PickField>(u"obligationCategory"_s)->select()->combo();
        QStringList offered;
        for (int i = 0; i < categories->count(); ++i)
            offered << categories->itemText(i);
        // The full list is compared in order, so a category offered by mistake fails the test as
        // well as one that is missing.
        QCOMPARE(offered, (QStringList{u"Статья c-rent"_s, u"Статья c-mk"_s}));
        QCOMPARE(p.x.find<TabroButton>(u"obligationDueButton"_s)->params().label, u"Срок: 22.03.2026"_s);
        // title, category, amount → enabled
        const QList<std::tuple<QString, bool, QString, bool>> steps{{u" А "_s, false, u"100"_s, false},
                                                                    {u"Аренда"_s, false, u"100"_s, false},
                                                                    {u"Аренда"_s, true, u"1500.555"_s, false},
                                                                    {u"Ар"_s, true, u"1 500,5"_s, true}};
        // All steps work on one dialog and the category cannot be unpicked, so it is chosen once
        // and stays. In the steps the flag only goes from false to true, which keeps each row's
        // description correct.
        bool chosen = false;
        for (const auto& [title, category, amount, enabled] : steps) {
            p.type(u"obligationTitle"_s, title);
            if (category && !chosen) {
                p.choose(u"obligationCategory"_s, u"Статья c-mk"_s);
                chosen = true;
            }
            p.type(u"obligationAmount"_s, amount);
            // The message names the title and amount of the failing step, since all steps share
            // this one line.
            QVERIFY2(p.enabled(u"saveObligation"_s) == enabled, qPrintable(title + u" / "_s + amount));
        }
        // A counterparty of spaces only counts as none: the expected body has no key for it.
        p.type(u"obligationCounterparty"_s, u"   "_s);
        p.choose(u"obligationKind"_s, u"Маркетинг"_s);
        p.x.button(u"obligationDueButton"_s)->click();
        TabroDatePicker* picker = p.picker();
        QVERIFY(picker);
        // The calendar opens on the date the button shows, here the default one.
        QCOMPARE(picker->picked(), QDate(2026, 3, 22));
        // The signal is emitted directly in place of clicking through the months. From there on
        // the dialog's own path runs: the label turns to 02.04.2026 and the body gets 2026-04-02.
        Q_EMIT picker->done(QDate(2026, 4, 2));
        QTRY_COMPARE(p.x.find<TabroButton>(u"obligationDueButton"_s)->params().label, u"Срок: 02.04.2026"_s);
        QVERIFY(p.x.press(u"saveObligation"_s));
        QTRY_COMPARE(p.posts(kObligations).size(), 1);
        // The kind goes out as its code and the amount as a normalized string: 1 500,5 becomes
        // 1500.5. The priority NORMAL is the dialog's default, as the test never touches it.
        Obj expected{{"kind", "MARKETING"}, {"title", "Ар"},           {"categoryId", "c-mk"},
                     {"amount", "1500.5"},  {"dueDate", "2026-04-02"}, {"priority", "NORMAL"}};
        // Only an obligation of a branch names its restaurant. In network scope the key must be
        // absent, and comparing whole objects checks that.
        if (!network)
            expected.insert("restaurantId", branchId(p));
        QCOMPARE(p.posts(kObligations).first(), expected);
        QVERIFY(p.dialogClosed());
    }

    // Zero and negative amounts are the server's to refuse; its messages stand at their fields.
    void obligationRefusalsStandAtTheirFields() {
        CalendarPage p(kPlanner, [](FakeServer& s) {
            s.on("POST", kObligations,
                 FakeResponse::json(validationOf("amount", "Сумма должна быть больше нуля"), 422));
        });
        QVERIFY(p.loaded());
        QVERIFY(p.x.press(u"newObligation"_s));
        QTRY_VERIFY(p.x.find(u"obligationTitle"_s));
        p.type(u"obligationTitle"_s, u"Аренда"_s);
        p.choose(u"obligationCategory"_s, u"Статья c-rent"_s);
        // Both amounts must leave the button enabled, but saving comes after the loop, so only the
        // last one, -5, reaches the server.
        for (const QString& amount : {u"0"_s, u"-5"_s}) {
            p.type(u"obligationAmount"_s, amount);
            QVERIFY(p.enabled(u"saveObligation"_s));
        }
        QVERIFY(p.x.press(u"saveObligation"_s));
        QTRY_VERIFY(p.x.find<FormFieldError>(u"fieldError.amount"_s)->isVisible());
        QCOMPARE(p.posts(kObligations).first().value("amount").toString(), u"-5"_s);
        // After a refusal the dialog stays open, so the user can correct the field the message
        // stands at.
        QVERIFY(p.x.find(u"formDialog"_s));
    }

    // Where the document dialog opens and what it offers.
    void sourceDocuments() {
        // The invoices are empty and each other list mixes statuses. Of the orders only the SENT
        // one is offered, not the DRAFT. Of the payroll periods the APPROVED and the CLOSED ones
        // are offered, not the CALCULATED.
        CalendarPage p(kPlanner, [](FakeServer& s) {
            s.on("GET", kApi + u"/supplier-invoices"_s, FakeResponse::json(items({})));
            s.on("GET", kApi + u"/purchase-orders"_s,
                 FakeResponse::json(items(Arr{Obj{{"id", "po1"},
                                                  {"status", "SENT"},
                                                  {"number", "ЗП-1"},
                                                  {"supplierName", "Алма Фуд"},
                                                  {"total", "245000.40"}},
                                              Obj{{"id", "po2"}, {"status", "DRAFT"}, {"number", "ЗП-2"}}})));
            s.on("GET", kApi + u"/payroll-periods"_s,
                 FakeResponse::json(items(Arr{Obj{{"id", "p1"}, {"status", "CALCULATED"}, {"name", "Март"}},
                                              Obj{{"id", "p2"}, {"status", "APPROVED"}, {"name", "Февраль"}},
                                              // No id, nothing to plan from: left out, the others stay.
                                              Obj{{"status", "APPROVED"}, {"name", "Без номера"}},
                                              Obj{{"id", "p3"}, {"status", "CLOSED"}, {"name", "Январь"}}})));
            s.on("POST", kObligations + u"/from-source"_s, FakeResponse::json(Arr{}));
        });
        QVERIFY(p.loaded());
        QVERIFY(p.x.press(u"obligationFromSource"_s));
        // With no invoices to offer, the dialog opens on the next kind that has something, the
        // purchase orders.
        QTRY_VERIFY(p.x.find(u"source-PURCHASE_ORDER"_s));
        QComboBox* orders = p.x.find<PickField>(u"sourceId"_s)->select()->combo();
        QCOMPARE(orders->count(), 1);
        // The label leaves out the decimals: a total of 245000.40 reads as 245 000.
        QCOMPARE(orders->itemText(0), u"ЗП-1 · Алма Фуд · 245\u00A0000\u00A0₸"_s);
        // Even a single document is not chosen by itself; saving waits for an explicit choice.
        QVERIFY(!p.enabled(u"saveFromSource"_s));
        p.choose(u"sourceId"_s, orders->itemText(0));
        QVERIFY(p.enabled(u"saveFromSource"_s));
        // Another kind and back: nothing chosen.
        p.choose(u"sourceKind"_s, u"Накладная поставщика"_s);
        QTRY_VERIFY(p.x.find(u"noSources"_s));
        QVERIFY(!p.enabled(u"saveFromSource"_s));
        p.choose(u"sourceKind"_s, u"Ведомость зарплаты"_s);
        QTRY_VERIFY(p.x.find(u"source-PAYROLL_PERIOD"_s));
        // The field is looked up again after the change of kind instead of reusing the orders
        // combo, which may no longer be the one shown.
        QComboBox* periods = p.x.find<PickField>(u"sourceId"_s)->select()->combo();
        QCOMPARE(periods->count(), 2);
        QCOMPARE(periods->itemText(0), u"Февраль"_s);
        p.choose(u"sourceKind"_s, u"Заказ поставщику"_s);
        QTRY_VERIFY(p.x.find(u"source-PURCHASE_ORDER"_s));
        // The order chosen before the detour must not come back with its kind, or a document could
        // be planned that the user no longer sees as chosen.
        QVERIFY(!p.enabled(u"saveFromSource"_s));
        p.choose(u"sourceId"_s, u"ЗП-1 · Алма Фуд · 245\u00A0000\u00A0₸"_s);
        QVERIFY(p.x.press(u"saveFromSource"_s));
        // The body names the document by type and id and adds the default due date and priority.
        // Its total is not sent.
        QTRY_COMPARE(p.posts(kObligations + u"/from-source"_s),
                     (QList<Obj>{Obj{{"sourceType", "PURCHASE_ORDER"},
                                     {"sourceId", "po1"},
                                     {"dueDate", "2026-03-22"},
                                     {"priority", "NORMAL"}}}));
        QVERIFY(p.dialogClosed());
    }

    // A failed list is an empty one: the others still serve; all empty opens on invoices.
    void failedSourceListsAreEmpty_data() {
        QTest::addColumn<bool>("invoices");
        QTest::addColumn<QString>("opensOn");
        QTest::newRow("orders failed") << true << u"source-SUPPLIER_INVOICE"_s;
        QTest::newRow("all empty") << false << u"noSources"_s;
    }
    void failedSourceListsAreEmpty() {
        QFETCH(bool, invoices);
        QFETCH(QString, opensOn);
        // The two lists fail in different ways in both rows, one with a 500 and one with a dropped
        // connection, and both must act as empty lists. Only the invoices differ between the rows.
        CalendarPage p(kPlanner, [&](FakeServer& s) {
            s.on("GET", kApi + u"/supplier-invoices"_s,
                 FakeResponse::json(items(invoices ? Arr{Obj{{"id", "i1"},
                                                             {"status", "POSTED"},
                                                             {"invoiceNo", 118},
                                                             {"invoiceDate", "2026-03-09"}}}
                                                   : Arr{})));
            s.on("GET", kApi + u"/purchase-orders"_s, FakeResponse::error(500, "INTERNAL", "Сбой"));
            s.on("GET", kApi + u"/payroll-periods"_s, FakeResponse::dropped());
        });
        QVERIFY(p.loaded());
        QVERIFY(p.x.press(u"obligationFromSource"_s));
        QTRY_VERIFY(p.x.find(opensOn));
        // The number arrives as a JSON number, 118, and must still appear in the label, with the
        // date in day-month-year order.
        if (invoices)
            QCOMPARE(p.x.find<PickField>(u"sourceId"_s)->select()->combo()->itemText(0),
                     u"№ 118 от 09.03.2026"_s);
        QVERIFY(!p.enabled(u"saveFromSource"_s));
        // The failures stay silent: no message appears for a list that could not be loaded.
        QVERIFY(p.x.message().isEmpty());
    }

    // The probability's range and the receipt's body.
    void newReceipt_data() {
        QTest::addColumn<QString>("probability");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QString>("message");
        QTest::newRow("start") << u"100"_s << true << QString();
        QTest::newRow("zero") << u"0"_s << true << QString();
        // The limits 0 and 100 are themselves allowed, as the rows start and zero show. Going past
        // them disables saving and explains why, while an empty field disables it without a
        // message.
        QTest::newRow("above") << u"100,5"_s << false << u"Не больше 100"_s;
        QTest::newRow("below") << u"-1"_s << false << u"Не меньше 0"_s;
        QTest::newRow("empty") << QString() << false << QString();
        QTest::newRow("half") << u"12,5"_s << true << QString();
    }
    void newReceipt() {
        QFETCH(QString, probability);
        QFETCH(bool, enabled);
        QFETCH(QString, message);
        CalendarPage p;
        QVERIFY(p.loaded());
        QVERIFY(p.x.press(u"newReceipt"_s));
        QTRY_VERIFY(p.x.find(u"receiptTitle"_s));
        QCOMPARE(p.x.find<QLineEdit>(u"receiptProbability"_s)->text(), u"100"_s);
        QCOMPARE(p.x.find<TabroButton>(u"receiptDateButton"_s)->params().label, u"Дата: 18.03.2026"_s);
        p.type(u"receiptTitle"_s, u"Банкет"_s);
        p.type(u"receiptAmount"_s, u"50 000"_s);
        // The row start leaves the field alone, so it checks the value the dialog opens with and
        // not a typed copy of it.
        if (probability != u"100"_s)
            p.type(u"receiptProbability"_s, probability);
        QCOMPARE(p.enabled(u"saveReceipt"_s), enabled);
        auto* range = p.x.find<QLabel>(u"receiptProbabilityRange"_s);
        // A hidden label counts as no message, whatever text it may still hold.
        QCOMPARE(range->isVisible() ? range->text() : QString(), message);
        if (!enabled)
            return;
        QVERIFY(p.x.press(u"saveReceipt"_s));
        QTRY_COMPARE(p.posts(kReceipts).size(), 1);
        // The expected probability goes through amountOrNull, so 12,5 is compared in its parsed
        // form. Taking value() unchecked is possible because the rows with an empty or
        // out-of-range field have returned already.
        QCOMPARE(p.posts(kReceipts).first(), (Obj{{"kind", "ACQUIRING"},
                                                  {"title", "Банкет"},
                                                  {"amount", "50000"},
                                                  {"expectedDate", "2026-03-18"},
                                                  {"probability", amountOrNull(probability).value()},
                                                  {"restaurantId", branchId(p)}}));
        QVERIFY(p.dialogClosed());
    }

    // An open planning dialog follows a switch of language: its title and action read in the
    // new one, the page's scope switch too, while what was typed and the focus stay and the switch
    // sends nothing from the dialog.
    void openDialogFollowsTheLanguage_data() {
        QTest::addColumn<QString>("open");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("obligation");
        QTest::newRow("obligation") << u"newObligation"_s << u"obligationTitle"_s << u"saveObligation"_s << true;
        QTest::newRow("receipt") << u"newReceipt"_s << u"receiptTitle"_s << u"saveReceipt"_s << false;
    }
    void openDialogFollowsTheLanguage() {
        QFETCH(QString, open);
        QFETCH(QString, field);
        QFETCH(QString, action);
        QFETCH(bool, obligation);
        CalendarPage p;
        QVERIFY(p.loaded());
        QVERIFY(p.x.press(open));
        QTRY_VERIFY(p.x.find<QLineEdit>(field));
        // QPointer turns null if the field is destroyed. A dialog that rebuilt itself for the new
        // language would therefore fail the check of kept, even if the new field had the same
        // text.
        const QPointer<QLineEdit> typed = p.x.find<QLineEdit>(field);
        typed->setFocus(Qt::MouseFocusReason);
        typeInto(typed, u"Аренда"_s);
        QTRY_VERIFY(typed->hasFocus());
        // The kind's drop-down and the date row are words of the texts too.
        const QString kindKey = obligation ? u"obligationKind"_s : u"receiptKind"_s;
        const QString dayKey = obligation ? u"obligationDueButton"_s : u"receiptDateButton"_s;
        // Reads the visible words at the moment of the call, so the same lambda serves before and
        // after the switch. It finds each widget anew, as some may be replaced.
        const auto shown = [&p, action, kindKey, dayKey] {
            return QStringList{p.x.find<QLabel>(u"tabroDialogTitle"_s)->text(),
                               p.x.find<TabroButton>(action)->params().label, p.x.button(u"scope-true"_s)->text(),
                               p.x.find<TabroSelect>(kindKey)->shownText(),
                               p.x.find<TabroButton>(dayKey)->params().label};
        };
        // Builds the same five words, in the same order as shown, from a given language's texts.
        // The day is the default date of each dialog, 22 March for an obligation and 18 March for
        // a receipt.
        const auto expected = [obligation](const Strings& s) {
            const FinanceTexts& t = s.finance();
            const QDate day = obligation ? QDate(2026, 3, 22) : QDate(2026, 3, 18);
            return QStringList{obligation ? t.newObligation() : t.expectedReceipt(),
                               obligation ? t.schedule() : t.add(), t.wholeNetwork(),
                               (obligation ? t.obligationKinds() : t.receiptKinds())
                                   .value(obligation ? u"SUPPLIER"_s : u"ACQUIRING"_s)
                                   .value_or(QString()),
                               obligation ? t.dueDate(dmyDate(day)) : t.dateOf(dmyDate(day))};
        };
        const Strings& ru = stringsFor(u"ru"_s);
        const Strings& kk = stringsFor(u"kk"_s);
        QCOMPARE(shown(), expected(ru));
        // Marks where the switch begins in the server's log; requests from before it are cut off
        // later.
        const qsizetype sent = p.x.f->server.requests().size();

        awaitTask(p.x.controller().language().choose(u"kk"_s));
        // The new texts are set before the announcement, so that whatever reads its words again on
        // hearing it finds the new language.
        setAppStrings(kk);
        tabroAnnounceLanguage();
        // Results are only gathered here and checked after Russian is back. QCOMPARE and QVERIFY
        // leave the function on failure, which would otherwise leave Kazakh set for the tests that
        // follow.
        const QStringList after = shown();
        const bool kept = typed && typed == p.x.find<QLineEdit>(field) && typed->text() == u"Аренда"_s &&
                          typed->hasFocus();
        QList<FakeRequest> more = p.x.f->server.requests().mid(sent);
        // Reading requests and the saving of the language choice itself are expected. Whatever is
        // left would have been sent by the dialog.
        more.removeIf([](const FakeRequest& r) { return r.method == "GET" || r.path.endsWith(u"/me/language"); });
        awaitTask(p.x.controller().language().choose(u"ru"_s));
        setAppStrings(ru);
        tabroAnnounceLanguage();

        QCOMPARE(after, expected(kk));
        // Guards against a comparison that proves nothing, which it would if both languages had
        // the same words.
        QVERIFY(after != expected(ru));
        QVERIFY(kept);
        QVERIFY(more.isEmpty());
    }

    // The what-if fields: input → enabled → what is sent or shown.
    void whatIf_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QString>("message");
        QTest::addColumn<Obj>("sent");
        // The dialog opens with a delay of 7 days, so every scenario that leaves that field alone
        // carries this part. Only r-exp is in it.
        const Obj delay7{{"delayReceipts", Arr{Obj{{"id", "r-exp"}, {"days", 7}}}}};
        // Takes the object by value, so each row extends its own copy and delay7 stays unchanged.
        const auto with = [](Obj o, const char* key, QJsonValue v) {
            o.insert(key, v);
            return o;
        };
        QTest::newRow("start texts") << QString() << QString() << true << QString()
                                     << with(delay7, "name", "Сценарий: поступления +7 дн., платежи +0 дн.");
        // The name is text for people and uses the minus sign U+2212, while the body carries the
        // plain number -5.
        QTest::newRow("delay -5") << u"whatIfDelay"_s << u"-5"_s << true << QString()
                                  << Obj{{"name", "Сценарий: поступления \u22125 дн., платежи +0 дн."},
                                         {"delayReceipts", Arr{Obj{{"id", "r-exp"}, {"days", -5}}}}};
        // A delay of 0 changes nothing, so delayReceipts is left out entirely, though the name
        // still says +0.
        QTest::newRow("delay 0") << u"whatIfDelay"_s << u"0"_s << true << QString()
                                 << Obj{{"name", "Сценарий: поступления +0 дн., платежи +0 дн."}};
        // Days must be whole. A value that is no whole number disables the button without a range
        // message, unlike the two rows below, where the number is valid but out of range.
        QTest::newRow("delay 7.5") << u"whatIfDelay"_s << u"7.5"_s << false << QString() << Obj{};
        QTest::newRow("delay 400") << u"whatIfDelay"_s << u"400"_s << false << u"Не больше 365"_s << Obj{};
        QTest::newRow("delay -91") << u"whatIfDelay"_s << u"-91"_s << false << u"Не меньше \u221290"_s
                                   << Obj{};
        // The lower limit itself is allowed; with -91 above, this fixes the edge exactly.
        QTest::newRow("delay -90") << u"whatIfDelay"_s << u"-90"_s << true << QString()
                                   << Obj{{"name", "Сценарий: поступления \u221290 дн., платежи +0 дн."},
                                          {"delayReceipts", Arr{Obj{{"id", "r-exp"}, {"days", -90}}}}};
        QTest::newRow("move 365")
            << u"whatIfMove"_s << u"365"_s << true << QString()
            << with(with(delay7, "name", "Сценарий: поступления +7 дн., платежи +365 дн."), "moveObligations",
                    Arr{Obj{{"id", "o-plan"}, {"days", 365}}, Obj{{"id", "o-appr"}, {"days", 365}},
                        Obj{{"id", "o-part"}, {"days", 365}}});
        // The percentage is sent as a string, unlike the days, and adds a third part to the
        // scenario's name.
        QTest::newRow("percent -100")
            << u"whatIfChange"_s << u"-100"_s << true << QString()
            << with(with(delay7, "name",
                         "Сценарий: поступления +7 дн., платежи +0 дн., поступления \u2212100 %"),
                    "receiptsChangePct", "-100");
        // Fractions are allowed in this field, so the limit is tested just beyond it: -100.01 is
        // refused where -100 passes.
        QTest::newRow("percent -100.01")
            << u"whatIfChange"_s << u"-100.01"_s << false << u"Не меньше \u2212100"_s << Obj{};
        QTest::newRow("percent 999.5")
            << u"whatIfChange"_s << u"999.5"_s << false << u"Не больше 999"_s << Obj{};
        // A zero in any spelling means no change: neither the key nor the third part of the name
        // appears.
        QTest::newRow("percent 0,0") << u"whatIfChange"_s << u"0,0"_s << true << QString()
                                     << with(delay7, "name", "Сценарий: поступления +7 дн., платежи +0 дн.");
        QTest::newRow("percent 12,5")
            << u"whatIfChange"_s << u"12,5"_s << true << QString()
            << with(with(delay7, "name", "Сценарий: поступления +7 дн., платежи +0 дн., поступления +12,5 %"),
                    "receiptsChangePct", "12.5");
        QTest::newRow("extra letters") << u"whatIfExtra"_s << u"много"_s << false << QString() << Obj{};
        // The extra payment is dated 16 March, the day after the last day
        // receivedClosesWithTheChosenTransaction asks for. The name shows the amount formatted,
        // and the body carries it as the plain string 150000.
        QTest::newRow("extra payment")
            << u"whatIfExtra"_s << u"150 000"_s << true << QString()
            << with(with(delay7, "name",
                         "Сценарий: поступления +7 дн., платежи +0 дн., дополнительный платёж "
                         "150\u00A0000\u00A0₸"),
                    "extraOutflows",
                    Arr{Obj{
                        {"date", "2026-03-16"}, {"amount", "150000"}, {"title", "Дополнительный платёж"}}});
    }
    void whatIf() {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(bool, enabled);
        QFETCH(QString, message);
        QFETCH(Obj, sent);
        // The nulls are deliberate: a null gap must read as no gap, and a null closing balance as
        // a word instead of an amount.
        CalendarPage p(kPlanner, [](FakeServer& s) {
            s.on("POST", kWhatIf,
                 FakeResponse::json(Obj{{"scenario", "Сценарий Б"},
                                        {"gap", QJsonValue()},
                                        {"horizons", Arr{Obj{{"days", 7},
                                                             {"expectedInflow", "100.00"},
                                                             {"requiredOutflow", "50.00"},
                                                             {"projectedClosingCash", QJsonValue()},
                                                             {"gap", QJsonValue()}}}}}));
        });
        QVERIFY(p.loaded());
        const int loads = p.gets(kCategories);
        QVERIFY(p.x.press(u"whatIf"_s));
        QTRY_VERIFY(p.x.find(u"whatIfDelay"_s));
        QCOMPARE(p.x.find<QLineEdit>(u"whatIfDelay"_s)->text(), u"7"_s);
        QCOMPARE(p.x.find<QLineEdit>(u"whatIfMove"_s)->text(), u"0"_s);
        QCOMPARE(p.x.find<QLineEdit>(u"whatIfChange"_s)->text(), u"0"_s);
        QCOMPARE(p.x.find<QLineEdit>(u"whatIfExtra"_s)->text(), QString());
        // The row start texts has no field name: it runs the scenario on the values checked just
        // above.
        if (!field.isEmpty())
            p.type(field, typed);
        QCOMPARE(p.enabled(u"runWhatIf"_s), enabled);
        // The range lines of all three fields are gathered, not just that of the field typed into.
        // A message at a second field would join the text after a bar and fail the comparison.
        QStringList shown;
        for (const QString& key : {u"whatIfDelayRange"_s, u"whatIfMoveRange"_s, u"whatIfChangeRange"_s})
            if (auto* line = p.x.find<QLabel>(key); line && line->isVisible())
                shown << line->text();
        QCOMPARE(shown.join(u'|'), message);
        if (!enabled)
            return;
        QVERIFY(p.x.press(u"runWhatIf"_s));
        QTRY_COMPARE(p.posts(kWhatIf).size(), 1);
        // The branch is known only once the page exists, so the data rows leave it out and it is
        // added here.
        sent.insert("restaurantId", branchId(p));
        QCOMPARE(p.posts(kWhatIf).first(), sent);
        QTRY_VERIFY(p.x.find(u"whatIfSummary"_s));
        QCOMPARE(p.text(u"whatIfSummary"_s), u"Разрыва нет"_s);
        QCOMPARE(p.text(u"whatIfEnd-7"_s), u"нет"_s);
        QVERIFY(queuedWorkDone());
        // A scenario is only a calculation, so unlike a payment it must not reload the page. The
        // count is compared after queued work has run, to catch a reload that starts late.
        QCOMPARE(p.gets(kCategories), loads);
    }

    // The lists are the page's at the moment the dialog opened.
    void whatIfKeepsTheListsItOpenedWith() {
        CalendarPage p(kPlanner, [](FakeServer& s) {
            s.on("POST", kWhatIf, FakeResponse::json(Obj{{"scenario", "А"}}));
        });
        QVERIFY(p.loaded());
        QVERIFY(p.x.press(u"whatIf"_s));
        QTRY_VERIFY(p.x.find(u"whatIfDelay"_s));
        // The server's answer changes while the dialog is open, and the page then loads the new
        // list with r-late. The scenario must still name r-exp, or it would delay receipts the
        // user did not have before them when opening it.
        p.x.server().on("GET", kReceipts, FakeResponse::json(items(Arr{receipt("r-late", "EXPECTED")})));
        spawn(p.screen->_load());
        QTRY_COMPARE(p.screen->receipts().size(), 1);
        QVERIFY(p.x.press(u"runWhatIf"_s));
        QTRY_COMPARE(p.posts(kWhatIf).size(), 1);
        QCOMPARE(p.posts(kWhatIf).first().value("delayReceipts").toArray(),
                 (Arr{Obj{{"id", "r-exp"}, {"days", 7}}}));
    }

    void closedWhileTheDialogSends() {
        // Declared before the page, so it is destroyed after it: the handler refers to it for as
        // long as the server may use it.
        FakeHold hold;
        CalendarPage p(kPlanner,
                       [&](FakeServer& s) { s.on("POST", kPay, FakeResponse::json(Obj{}).held(hold)); });
        QVERIFY(p.loaded());
        QVERIFY(p.x.press(u"pay-o-appr"_s));
        QTRY_VERIFY(p.enabled(u"savePayment"_s));
        // The answer to this request is held back, so the dialog is still waiting for it when the
        // page is closed below.
        QVERIFY(p.x.press(u"savePayment"_s));
        QVERIFY(closedWhileHeld(p.screen, hold));
    }
};

// The class with Q_OBJECT is defined in this source file and not in a header, so the moc output is
// included after it; without that include its meta-object code would be missing at link time.
TABRO_TEST(CalendarDialogsTest)
#include "calendar_dialogs_test.moc"
