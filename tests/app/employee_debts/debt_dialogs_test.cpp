// The page's dialogs against the fake server: what each one offers and when it may save, the
// bodies and exactly-once names it sends, a lost answer sent again under the same key, a new
// key for a changed reason, and an operation the server already recorded.
#include "debts_fixture.h"
#include "kit_test_theme.h"
#include "test_main.h"

#include "widgets/screen_parts.h"

#include <QSet>

using namespace debts;

namespace {
// Returns a lone "?" when no such field is visible. A comparison then fails with a readable value,
// and a missing field cannot be taken for one with no options.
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
// Lists the outcomes whose buttons are visible. The order is that of the codes in the loop, so the
// result says which outcomes are offered, not how they are arranged on the screen.
QStringList outcomes() {
    QStringList out;
    for (const QString& code : {u"RETURNED"_s, u"DEDUCT"_s, u"WRITE_OFF"_s, u"SURPLUS"_s})
        if (visibleNamed(u"edOutcome-"_s + code))
            out << code;
    return out;
}
// Fills the open record dialog but does not press its button, so a caller can check whether saving
// is allowed or choose when to send. Employee and account are fixed to the pair the server knows
// as e1 and a1.
void fillRecord(DebtsPage& p, const QString& amount, const QString& reason) {
    p.choose("edEmployee", u"Даулет Смагулов"_s);
    p.choose("edAccount", u"Сейф Достык"_s);
    setText("edAmount", amount);
    Hosted::typeAnywhere("edReason", reason);
}
} // namespace

// Each test loads its own DebtsPage on a fake server. p.open takes an operation of the page
// together with the name of the button that shows its dialog is up, and p.ended confirms that the
// operation has finished. The dialogs are driven by object names.
class DebtDialogsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test runs this once before the other tests, so the theme is in place before a page is
    // built.
    void initTestCase() { kitTestTheme(); }

    // A new debt: the accounts without receivables, tills and closed ones; the body and the
    // name with null for the missing statement line; "Проведено" and a reload.
    void recordSendsItsOperation() {
        DebtsPage p({kManage}, 1200);
        QVERIFY(p.loaded());
        QVERIFY(p.open(p.screen->record(), "edRecordSave"));
        QCOMPARE(optionsOf("edAccount"), (QStringList{"Сейф Достык", "BANK"}));
        QCOMPARE(optionsOf("edEmployee"), (QStringList{"Даулет Смагулов", "Мадина", "Тимур Оспанов"}));
        fillRecord(p, u"1500"_s, u" выдача "_s);
        // The key is made from a name describing the operation: employee, account, amount with two
        // decimals, statement line and trimmed reason. Typing 1500 and " выдача " therefore gives
        // 1500.00 and "выдача", and the spaces do not make it another operation.
        const QString key = p.keyOf(u"employee-debt:e1:a1:1500.00:null:выдача"_s);
        Hosted::pressAnywhere("edRecordSave");
        QVERIFY(p.ended());
        // The amount travels as a string with two decimals. The missing statement line is left out
        // of the body, although the name above has null in its place.
        QCOMPARE(
            p.bodiesTo("/employee-debts").last(),
            (Obj{{"employeeId", "e1"}, {"accountId", "a1"}, {"amount", "1500.00"}, {"reason", "выдача"}}));
        QCOMPARE(p.sentKey("POST", kDebts), key.toUtf8());
        QTRY_VERIFY(p.message().has_value());
        QCOMPARE(p.message()->text, u"Проведено"_s);
        // The first read is the page's own load, the second the reload after the operation.
        QTRY_COMPARE(p.reads(kDebts), 2);
    }

    // Rows sit on both sides of each limit. The amount must be above zero, with 0,01 as the
    // smallest that passes, and the reason needs three letters once trimmed: "  аб  " is six
    // characters long but counts as two.
    void recordSaveRule_data() {
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("zero") << "0"
                              << "выдача" << false;
        QTest::newRow("zero with decimals") << "0,00"
                                            << "выдача" << false;
        QTest::newRow("one tiyn") << "0,01"
                                  << "выдача" << true;
        QTest::newRow("two letters in spaces") << "100"
                                               << "  аб  " << false;
        QTest::newRow("three letters") << "100"
                                       << "абв" << true;
    }
    void recordSaveRule() {
        QFETCH(QString, amount);
        QFETCH(QString, reason);
        QFETCH(bool, enabled);
        DebtsPage p({kManage}, 1200);
        QVERIFY(p.loaded());
        QVERIFY(p.open(p.screen->record(), "edRecordSave"));
        fillRecord(p, amount, reason);
        QCOMPARE(Hosted::enabledAnywhere("edRecordSave"), enabled);
        // Cancelling ends the operation before the page is destroyed, also in the rows where
        // saving was allowed.
        Hosted::pressAnywhere("formCancel");
        QVERIFY(p.ended());
    }

    // Without the staff list the employees come from the debt list, under its names.
    void staffFallback() {
        DebtsPage p({kManage}, 1200,
                    [](FakeServer& s) { s.on("GET", b + "/employees", FakeResponse::error(500, "X")); });
        QVERIFY(p.loaded());
        QVERIFY(p.open(p.screen->record(), "edRecordSave"));
        // The debt list has shorter names, "Даулет" where the staff list has "Даулет Смагулов",
        // and lacks "Тимур Оспанов", whom only the staff list supplies.
        QCOMPARE(optionsOf("edEmployee"), (QStringList{"Даулет", "Мадина"}));
        // The failed staff list is not reported to the user, since the dialog can still be used.
        QVERIFY(!p.message().has_value());
        Hosted::pressAnywhere("formCancel");
        QVERIFY(p.ended());
    }

    // A lost answer: the same operation again goes under the same key; another reason is
    // another operation.
    void lostAnswerKeepsTheKey() {
        // The connection is dropped without an answer, so the client cannot tell whether the debt
        // was recorded. That is the case in which a new key could record it twice.
        DebtsPage p({kManage}, 1200, [](FakeServer& s) { s.on("POST", kDebts, FakeResponse::dropped()); });
        QVERIFY(p.loaded());
        QVERIFY(p.open(p.screen->record(), "edRecordSave"));
        fillRecord(p, u"1500"_s, u"выдача"_s);
        // Every send, the client's own retries included, goes under the one key.
        auto keysSince = [&p](qsizetype from) {
            // A set folds repeated sends into one entry per key. The starting index limits it to
            // the requests made since a given press.
            QSet<QByteArray> keys;
            const QList<FakeRequest> sent = p.server().requests("POST", kDebts);
            for (qsizetype i = from; i < sent.size(); ++i)
                keys.insert(sent[i].header("Idempotency-Key"));
            return keys;
        };
        Hosted::pressAnywhere("edRecordSave");
        // The button is also enabled before the send begins, so a request has to be seen first.
        // Only then does an enabled button mean that the attempt is over and its retries are all
        // in the server's log.
        QTRY_VERIFY(p.server().requests("POST", kDebts).size() > 0);
        QTRY_VERIFY(Hosted::enabledAnywhere("edRecordSave"));
        const QSet<QByteArray> first = keysSince(0);
        QCOMPARE(first.size(), 1);
        const qsizetype before = p.server().requests("POST", kDebts).size();
        Hosted::pressAnywhere("edRecordSave");
        QTRY_VERIFY(p.server().requests("POST", kDebts).size() > before);
        QTRY_VERIFY(Hosted::enabledAnywhere("edRecordSave"));
        // Nothing in the form changed between the two presses, so the second one must bring
        // exactly the same key.
        QCOMPARE(keysSince(before), first);
        const qsizetype again = p.server().requests("POST", kDebts).size();
        // The form stayed open after the lost answers, so the reason can be changed in place. The
        // reason is part of the operation's name, and the key changes with it.
        Hosted::typeAnywhere("edReason", u"выдача на такси"_s);
        Hosted::pressAnywhere("edRecordSave");
        QTRY_VERIFY(p.server().requests("POST", kDebts).size() > again);
        QTRY_VERIFY(Hosted::enabledAnywhere("edRecordSave"));
        QCOMPARE(keysSince(again).size(), 1);
        QVERIFY(!keysSince(again).contains(*first.begin()));
        Hosted::pressAnywhere("formCancel");
        QVERIFY(p.ended());
    }

    // Already recorded: the form closes, the page reloads and says so; no "Проведено".
    void recordedReloadsThePage_data() {
        QTest::addColumn<QString>("action");
        QTest::newRow("record") << "record";
        QTest::newRow("resolve") << "resolve";
        QTest::newRow("keep") << "keep";
    }
    void recordedReloadsThePage() {
        QFETCH(QString, action);
        DebtsPage p({kManage}, 1200, [](FakeServer& s) {
            // One refusal serves all three operations; the asterisks in the paths match any id.
            const FakeResponse used = FakeResponse::error(409, "IDEMPOTENCY_KEY_REUSED", "уже записано");
            s.on("POST", kDebts, used);
            s.on("POST", kDebts + "/*/resolve", used);
            s.on("POST", kSurpluses + "/*/keep", used);
        });
        QVERIFY(p.loaded());
        if (action == u"record") {
            QVERIFY(p.open(p.screen->record(), "edRecordSave"));
            fillRecord(p, u"1500"_s, u"выдача"_s);
            Hosted::pressAnywhere("edRecordSave");
        } else if (action == u"resolve") {
            QVERIFY(p.open(p.screen->resolve(u"e2"_s), "edResolveSave"));
            // A deduction needs no account, category or shift. The amount has to be typed because
            // the form of e2 starts with an empty one.
            Hosted::pressAnywhere("edOutcome-DEDUCT");
            setText("edResolveAmount", u"10"_s);
            Hosted::typeAnywhere("edResolveReason", u"удержание"_s);
            Hosted::pressAnywhere("edResolveSave");
        } else {
            QVERIFY(p.open(p.screen->keep(u"s1"_s), "edKeepSave"));
            Hosted::typeAnywhere("edKeepReason", u"лишнее"_s);
            Hosted::pressAnywhere("edKeepSave");
        }
        // Nothing is cancelled here: the form has to close by itself, although the server answered
        // with an error.
        QVERIFY(p.ended());
        QTRY_COMPARE(p.reads(kDebts), 2);
        QTRY_VERIFY(p.message().has_value());
        QVERIFY(p.message()->text.startsWith(u"Предыдущая операция уже записана"_s));
    }

    // Three outcomes without surpluses, four with; an offset starts on the surplus with its
    // shift; the open amount prefills when above zero.
    void resolveOffers() {
        DebtsPage p({kManage}, 1200);
        QVERIFY(p.loaded());
        QVERIFY(p.open(p.screen->resolve(u"e2"_s), "edResolveSave"));
        QCOMPARE(outcomes(), (QStringList{"RETURNED", "DEDUCT", "WRITE_OFF"}));
        QCOMPARE(qobject_cast<QLineEdit*>(visibleNamed("edResolveAmount"))->text(), QString());
        Hosted::pressAnywhere("formCancel");
        QVERIFY(p.ended());
        // The first dialog must be gone before the next one is opened, or the wait for a visible
        // button below could be met by the old one.
        QTRY_VERIFY(!visibleNamed("edResolveSave"));

        // This dialog is opened from the surplus's own button on the page, which is what makes it
        // start as an offset against s1.
        Hosted::pressAnywhere("edOffset-s1");
        QTRY_VERIFY(visibleNamed("edResolveSave"));
        QTRY_VERIFY(visibleNamed("edResolveSave"));
        QCOMPARE(outcomes(), (QStringList{"RETURNED", "DEDUCT", "WRITE_OFF", "SURPLUS"}));
        auto* outcome = qobject_cast<TabroSegmented*>(visibleNamed("edOutcome"));
        QCOMPARE(outcome->params().selected.toString(), u"SURPLUS"_s);
        // The shift takes the place of the account: an offset draws on a surplus, so there is no
        // account to choose.
        QVERIFY(visibleNamed("edResolveShift"));
        QVERIFY(!visibleNamed("edResolveAccount"));
        // The open 1234.50 is shown in the form's own style, with the thousands set apart, a
        // decimal comma and no trailing zero.
        QCOMPARE(qobject_cast<QLineEdit*>(visibleNamed("edResolveAmount"))->text(), u"1 234,5"_s);
        QCOMPARE(optionsOf("edResolveShift"),
                 (QStringList{u"Смена № 117, 30.05.2026 · Излишек: 400\u00A0₸"_s}));
        Hosted::typeAnywhere("edResolveReason", u"зачёт"_s);
        // The outcome, the shift and the amount were filled in advance, so the reason was the last
        // thing needed to allow saving.
        QVERIFY(Hosted::enabledAnywhere("edResolveSave"));
        Hosted::pressAnywhere("formCancel");
        QTRY_VERIFY(!visibleNamed("edResolveSave"));
    }

    // Each outcome needs its own choice and sends only its own field.
    void resolveSendsItsOutcome_data() {
        QTest::addColumn<QString>("outcome");
        QTest::addColumn<QString>("pick");
        QTest::addColumn<QString>("value");
        QTest::addColumn<Obj>("own");
        QTest::newRow("returned") << "RETURNED"
                                  << "edResolveAccount"
                                  << "Сейф Достык" << Obj{{"accountId", "a1"}};
        QTest::newRow("write-off") << "WRITE_OFF"
                                   << "edResolveCategory"
                                   << "Эквайринг" << Obj{{"categoryId", "c7"}};
        QTest::newRow("surplus") << "SURPLUS"
                                 << ""
                                 << "" << Obj{{"tillSessionId", "s1"}};
        QTest::newRow("deduct") << "DEDUCT"
                                << ""
                                << "" << Obj{};
    }
    void resolveSendsItsOutcome() {
        QFETCH(QString, outcome);
        QFETCH(QString, pick);
        QFETCH(QString, value);
        QFETCH(Obj, own);
        DebtsPage p({kManage}, 1200);
        QVERIFY(p.loaded());
        QVERIFY(p.open(p.screen->resolve(u"e1"_s), "edResolveSave"));
        // Choices of other outcomes made first stay unsent.
        p.choose("edResolveAccount", u"BANK"_s);
        Hosted::pressAnywhere("edOutcome-WRITE_OFF");
        // The row for WRITE_OFF leaves the category unchosen here, so that the check below can see
        // saving blocked without one.
        if (outcome != u"WRITE_OFF")
            p.choose("edResolveCategory", u"Комиссии банка"_s);
        Hosted::pressAnywhere(u"edOutcome-"_s + outcome);
        Hosted::typeAnywhere("edResolveReason", u"возврат"_s);
        if (!pick.isEmpty()) {
            // Only a write-off can be tested for a blocked button: for RETURNED the account BANK
            // was already chosen above, and the row replaces it with "Сейф Достык", which is a1.
            if (outcome == u"WRITE_OFF")
                QVERIFY(!Hosted::enabledAnywhere("edResolveSave"));
            p.choose(pick, value);
        }
        QVERIFY(Hosted::enabledAnywhere("edResolveSave"));
        // The name holds the debtor, outcome, amount and reason, but not the account, category or
        // shift. The amount was never typed: 1234.50 is the prefilled open sum.
        const QString key = p.keyOf(u"employee-debt-resolve:e1:"_s + outcome + u":1234.50:возврат"_s);
        Hosted::pressAnywhere("edResolveSave");
        QVERIFY(p.ended());
        // These four fields are common to every outcome; the row's own field is added next.
        // Comparing whole bodies is what catches a choice left over from another outcome.
        Obj body{{"outcome", outcome}, {"amount", "1234.50"}, {"restaurantId", "r2"}, {"reason", "возврат"}};
        for (auto it = own.begin(); it != own.end(); ++it)
            body.insert(it.key(), it.value());
        QCOMPARE(p.bodiesTo("/employee-debts/e1/resolve").last(), body);
        QCOMPARE(p.sentKey("POST", kDebts + "/e1/resolve"), key.toUtf8());
        QTRY_COMPARE(p.reads(kDebts), 2);
    }

    // Keeping a surplus asks for a reason alone, under the same limit as the other forms: two
    // letters block saving, and the spaces around the accepted reason are trimmed before it is
    // sent.
    void keepSendsTheReason() {
        DebtsPage p({kManage}, 1200);
        QVERIFY(p.loaded());
        QVERIFY(p.open(p.screen->keep(u"s1"_s), "edKeepSave"));
        QCOMPARE(Hosted::textAnywhere("edKeepLeft"), u"Излишек: 400\u00A0₸"_s);
        Hosted::typeAnywhere("edKeepReason", u"аб"_s);
        QVERIFY(!Hosted::enabledAnywhere("edKeepSave"));
        Hosted::typeAnywhere("edKeepReason", u" лишнее "_s);
        // Unlike the name of a debt, this one has only the surplus's id, so a changed reason does
        // not make it another operation.
        const QString key = p.keyOf(u"till-surplus-keep:s1"_s);
        Hosted::pressAnywhere("edKeepSave");
        QVERIFY(p.ended());
        QCOMPARE(p.bodiesTo("/till-surpluses/s1/keep").last(), (Obj{{"reason", "лишнее"}}));
        QCOMPARE(p.sentKey("POST", kSurpluses + "/s1/keep"), key.toUtf8());
        QTRY_VERIFY(p.message().has_value());
        QCOMPARE(p.message()->text, u"Проведено"_s);
    }
};

TABRO_TEST(DebtDialogsTest)
#include "debt_dialogs_test.moc"
