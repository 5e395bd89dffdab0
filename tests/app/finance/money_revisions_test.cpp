// Money revisions: which actions a transaction offers, the edit dialog's choices and the body
// it sends, the posted and the draft path, delete, restore and unpost under their named
// operations, the version history, and a page closed while these wait for their first answer.
#include "app_theme.h"
#include "async/spawn.h"
#include "kept_widgets.h"
#include "kit_test_theme.h"
#include "test_main.h"
#include "transactions_fixture.h"
#include "ui/common/chosen_branch_zone.h"
#include "ui/common/form_helpers.h"
#include "ui/finance/registers/money_revisions.h"

#include <QLabel>
#include <QLineEdit>

using namespace tx;

namespace {
using Obj = QJsonObject;

// Tests the revising of money transactions on two levels. The rule, choice and body functions are
// called directly on records read from JSON, while the other tests drive a page against a fake
// server and check the requests, messages, dialogs and list reloads. In the page tests an answer
// is registered before the press that asks for it, and the QTRY macros wait because dialogs and
// answers arrive through the event loop. The small helpers turn records and labels into strings,
// so whole lists compare in one step. Each page test builds its own page; the branch zone hook is
// shared state, so the test that sets it also clears it.
template <typename Record> QStringList ids(const QList<Record>& list) {
    QStringList out;
    for (const Record& o : list)
        out << o.id + u':' + o.name;
    return out;
}

// Nothing is filtered: an element that is not an object becomes an empty object and still yields a
// record.
template <typename Record> QList<Record> list(const QJsonArray& array) {
    QList<Record> out;
    for (const QJsonValue& v : array)
        out << Record::fromJson(v.toObject());
    return out;
}

MoneyTransaction record(const Obj& t) {
    return MoneyTransaction::fromJson(t);
}

// Collects the label texts in the order of the widget tree, so a comparison also fails on an extra
// line or a changed order.
QStringList blockLines(QWidget* block) {
    QStringList out;
    for (QLabel* l : block->findChildren<QLabel*>())
        out << l->text();
    return out;
}

// The branch's zone is five hours east of UTC for these tests (a fixed offset, no history).
const std::optional<QString> kZone = u"UTC+05:00"_qs;
} // namespace

class MoneyRevisionsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test runs this once before the first test, so the theme is in place before a page is
    // built.
    void initTestCase() { kitTestTheme(); }

    // The expected words are compared as one joined string. They must stand in the order in which
    // rules() asks its questions, and a missing or extra word fails the row.
    void rules_data() {
        QTest::addColumn<bool>("right");
        QTest::addColumn<Obj>("json");
        QTest::addColumn<QString>("holds");  // revise, draft, unpost, restore, latest, versions
        const auto row = [](const char* name, bool right, Obj t, const char* holds) {
            QTest::newRow(name) << right << t << QString::fromLatin1(holds);
        };
        // The base of most rows below. Each copy changes a member or two, so the row shows what
        // those members decide.
        const Obj posted{{"id", "t1"}, {"status", "POSTED"}, {"type", "EXPENSE"}, {"reversible", true}};
        row("posted expense", true, posted, "revise unpost latest");
        // Being the latest version does not depend on the right; revising and unposting do.
        row("without the right", false, posted, "latest");
        // Income can be revised but not unposted.
        Obj income = posted;
        income["type"] = "INCOME";
        row("posted income", true, income, "revise latest");
        // An expense that carries a cash operation type also loses unpost and keeps revise.
        Obj cash = posted;
        cash["cashOperationTypeId"] = "ct1";
        row("expense at the cash desk", true, cash, "revise latest");
        Obj notReversible = posted;
        notReversible["reversible"] = false;
        row("not reversible", true, notReversible, "latest");
        // A missing flag counts as false, the same as in the row above.
        Obj absent = posted;
        absent.remove("reversible");
        row("reversible absent", true, absent, "latest");
        // latestRevisionId names another transaction, so this one is superseded and offers
        // nothing. Revision number 1 alone does not count as having versions.
        Obj older = posted;
        older["latestRevisionId"] = "t2";
        older["revisionNo"] = 1;
        row("older version", true, older, "");
        // A latestRevisionId equal to the transaction's own id counts as the latest, as an absent
        // one does.
        Obj newest = posted;
        newest["latestRevisionId"] = "t1";
        newest["revisionNo"] = 2;
        row("newest named", true, newest, "revise unpost latest versions");
        // Deletion replaces revise and unpost with restore. It also counts as having versions,
        // even without a revision number.
        Obj deleted = posted;
        deleted["deleted"] = true;
        row("deleted", true, deleted, "restore latest versions");
        // A deleted transaction that is no longer the latest cannot be restored, but its history
        // stays open.
        Obj deletedOld = deleted;
        deletedOld["latestRevisionId"] = "t3";
        row("deleted older version", true, deletedOld, "versions");
        // The revisionOfId member sets this row apart from the plain draft below, which offers no
        // edit under these rules.
        row("revised draft", true, Obj{{"id", "t4"}, {"status", "PENDING"}, {"revisionOfId", "t1"}}, "draft latest");
        row("plain draft", true, Obj{{"id", "t5"}, {"status", "PENDING"}}, "latest");
    }
    // A row's more glyph takes the icon ink of the theme in force when it is drawn.
    void theMoreGlyphFollowsTheTheme() {
        TxPage page;
        QVERIFY(page.loaded());
        const QRect more = page.list()->partRect(u"more-t6"_qs);
        QVERIFY(!more.isEmpty());
        // The old ink is copied before the switch, because afterwards the theme in force gives the
        // new one.
        const QColor inkBefore = TabroTheme::of().neutrals.icon;
        const auto themeBefore = switchAppTheme();
        QVERIFY(drawnIn(page.list(), TabroTheme::of().neutrals.icon, more));
        // The old ink must also be gone, so a glyph kept from before the switch would fail here.
        QVERIFY(!drawnIn(page.list(), inkBefore, more));
    }

    void rules() {
        QFETCH(bool, right);
        QFETCH(Obj, json);
        QFETCH(QString, holds);
        const MoneyTransaction t = record(json);
        // The right under test is the only one ever granted; rows without it get an empty list of
        // rights.
        const auto f = financeFixture(right ? QStringList{u"finance.adjust"_qs} : QStringList{});
        const BusinessController& c = *f->controller;
        QStringList got;
        // The first four questions take the controller as well as the transaction, and so can
        // depend on the user's rights. The last two look at the transaction alone.
        if (canReviseMoney(c, t))
            got << u"revise"_qs;
        if (_isRevisedDraft(c, t))
            got << u"draft"_qs;
        if (_canUnpost(c, t))
            got << u"unpost"_qs;
        if (_canRestore(c, t))
            got << u"restore"_qs;
        if (_latest(t))
            got << u"latest"_qs;
        if (hasMoneyVersions(t))
            got << u"versions"_qs;
        QCOMPARE(got.join(u' '), holds);
    }

    void choices() {
        const QList<MoneyCategory> all = list<MoneyCategory>(categories());
        const auto with = [](Obj t) { return record(t); };
        // A revenue transaction keeps to revenue categories.
        QCOMPARE(ids(moneyCategoryChoices(all, with(Obj{{"categoryId", "c2"}}))),
                 (QStringList{u"c2:Выручка зала"_qs, u"c6:Доставка"_qs}));
        // Any other to none of the revenue and cost kinds, without the switched-off.
        QCOMPARE(ids(moneyCategoryChoices(all, record(Obj{{"categoryId", "c1"}}))),
                 (QStringList{u"c1:Аренда"_qs, u"c5:Связь"_qs}));
        // A transaction without a category gets the same choices as one with an ordinary expense
        // category, and no empty entry is added.
        QCOMPARE(ids(moneyCategoryChoices(all, record(Obj{}))),
                 (QStringList{u"c1:Аренда"_qs, u"c5:Связь"_qs}));
        // The current one stays choosable: switched off, of another kind, or unknown by its name.
        QCOMPARE(ids(moneyCategoryChoices(all, record(Obj{{"categoryId", "c4"}}))),
                 (QStringList{u"c1:Аренда"_qs, u"c5:Связь"_qs, u"c4:Старая статья"_qs}));
        QCOMPARE(ids(moneyCategoryChoices(all, record(Obj{{"categoryId", "c3"}}))),
                 (QStringList{u"c1:Аренда"_qs, u"c5:Связь"_qs, u"c3:Продукты"_qs}));
        QCOMPARE(
            ids(moneyCategoryChoices(all, record(Obj{{"categoryId", "c99"}, {"categoryName", "Удалённая"}}))),
            (QStringList{u"c1:Аренда"_qs, u"c5:Связь"_qs, u"c99:Удалённая"_qs}));
        // With no stored name the unknown category is still offered, under an empty name.
        QCOMPARE(ids(moneyCategoryChoices(all, record(Obj{{"categoryId", "c98"}}))),
                 (QStringList{u"c1:Аренда"_qs, u"c5:Связь"_qs, u"c98:"_qs}));
        // An account outside the network's list is named by its id.
        const QList<TillAccount> accounts = list<TillAccount>(tx::accounts());
        QCOMPARE(ids(moneyAccountChoices(accounts, u"a9"_qs)).last(), u"a9:a9"_qs);
        // An account already on the list adds nothing, so it does not appear twice.
        QCOMPARE(moneyAccountChoices(accounts, u"a1"_qs).size(), accounts.size());
    }

    // What one edit sends; the moment "2024-03-10T20:30:00Z" is 11 March 01:30 in the zone.
    void body_data() {
        // What is sent and whether it may be saved are separate columns, because a body can have
        // content and still be invalid, as with a lone reason.
        QTest::addColumn<Obj>("stored");
        // Each row carries its edit as a function, which body() applies to the values the dialog
        // would start from.
        QTest::addColumn<std::function<void(MoneyEditValues&)>>("edit");
        QTest::addColumn<Obj>("sent");
        QTest::addColumn<bool>("valid");
        const Obj t{{"id", "t1"},           {"status", "POSTED"},         {"occurredAt", "2024-03-10T20:30:00Z"},
                    {"amount", "1500.00"},  {"categoryId", "c1"},         {"fromAccountId", "a1"},
                    {"counterparty", "ТОО Свет"}, {"reason", "за март"}};
        using Edit = std::function<void(MoneyEditValues&)>;
        QTest::newRow("as it was") << t << Edit([](MoneyEditValues&) {}) << Obj{} << false;
        // Amounts are compared by value: "1 500,00" equals the stored 1500.00, so nothing changed
        // and nothing is sent.
        QTest::newRow("1 500,00 on 1500.00") << t << Edit([](MoneyEditValues& v) { v.amount = u"1 500,00"_qs; }) << Obj{}
                                             << false;
        // The decimal comma becomes a point and the amount is filled up to two decimals.
        QTest::newRow("1500,5") << t << Edit([](MoneyEditValues& v) { v.amount = u"1500,5"_qs; })
                                << Obj{{"amount", "1500.50"}} << true;
        QTest::newRow("-100") << t << Edit([](MoneyEditValues& v) { v.amount = u"-100"_qs; })
                              << Obj{{"amount", "-100.00"}} << true;
        // A third decimal makes the amount unusable: it is left out of the body and the edit is
        // invalid.
        QTest::newRow("1500.555") << t << Edit([](MoneyEditValues& v) { v.amount = u"1500.555"_qs; }) << Obj{} << false;
        // Only the day moves and the local time stays: 12 March 01:30 in the zone is 11 March
        // 20:30 UTC.
        QTest::newRow("a day on in the zone")
            << t << Edit([](MoneyEditValues& v) { v.day = QDate(2024, 3, 12); })
            << Obj{{"occurredAt", "2024-03-11T20:30:00.000Z"}} << true;
        // The final value is what counts. Moving the day away and back leaves no change, though
        // the field was touched twice.
        QTest::newRow("the stored day again")
            << t << Edit([](MoneyEditValues& v) {
                   v.day = QDate(2024, 3, 12);
                   v.day = QDate(2024, 3, 11);
               })
            << Obj{} << false;
        // A reason goes into the body but is not a change in itself, so there is nothing to save.
        QTest::newRow("only a reason") << t << Edit([](MoneyEditValues& v) { v.reason = u"ошибка"_qs; })
                                       << Obj{{"reason", "ошибка"}} << false;
        // The reason is trimmed to "ab" before its length is judged, and two characters are too
        // few. The body still holds both members, but the edit is invalid.
        QTest::newRow("a short reason") << t << Edit([](MoneyEditValues& v) {
            v.amount = u"10"_qs;
            v.reason = u" ab "_qs;
        }) << Obj{{"amount", "10.00"}, {"reason", "ab"}} << false;
        // Several changes travel together, and the comment is trimmed on its way into the body.
        QTest::newRow("category, account and comment")
            << t << Edit([](MoneyEditValues& v) {
                   v.categoryId = u"c5"_qs;
                   v.fromAccountId = u"a2"_qs;
                   v.comment = u" за апрель "_qs;
                   v.reason = u"перенос"_qs;
               })
            << Obj{{"categoryId", "c5"}, {"fromAccountId", "a2"}, {"comment", "за апрель"}, {"reason", "перенос"}} << true;
        // A text that had a value and was emptied is cleared on the server, not kept.
        QTest::newRow("counterparty emptied") << t << Edit([](MoneyEditValues& v) { v.counterparty = u"  "_qs; })
                                              << Obj{{"counterparty", ""}} << true;
        // The stored JSON has no comment member; its text is under reason. Since clearing the
        // comment counts as a change, the edit's comment starts from that text, while the edit's
        // own reason starts empty.
        QTest::newRow("comment emptied") << t << Edit([](MoneyEditValues& v) { v.comment.clear(); })
                                         << Obj{{"comment", ""}} << true;
        // Trimmed, the blanks equal the missing value, so there is no change. This is what
        // separates the row from the emptied texts above.
        QTest::newRow("blank document where none was")
            << t << Edit([](MoneyEditValues& v) { v.documentRef = u"   "_qs; }) << Obj{} << false;
    }
    void body() {
        QFETCH(Obj, stored);
        QFETCH(std::function<void(MoneyEditValues&)>, edit);
        QFETCH(Obj, sent);
        QFETCH(bool, valid);
        const auto f = financeFixture({});
        const MoneyTransaction t = record(stored);
        // The zone decides the starting day: the stored moment is still 10 March in UTC but
        // already 11 March here.
        MoneyEditValues v = moneyEditStart(t, kZone);
        // The stored 1500.00 is shown grouped and without its zero decimals.
        QCOMPARE(v.amount, u"1 500"_qs);
        QCOMPARE(v.day, QDate(2024, 3, 11));
        edit(v);
        // The body as the server receives it.
        f->server.on("POST", b + "/financial-transactions/t1/save", FakeResponse::json(Obj{{"revisionNo", 2}}));
        // The body is sent even for rows that are invalid, so its content and its validity are
        // checked independently.
        awaitTask(FinanceApi(*f->controller).saveTransaction(u"t1"_qs, moneyEditOf(t, v, kZone)));
        QCOMPARE(requestlog::writes(f->server).last().json().toObject(), sent);
        QCOMPARE(moneyEditValid(t, v, kZone), valid);
    }

    void editPostedThroughThePage() {
        TxPage page;
        // Gives the page the fixed zone of these tests in place of the branch's own.
        chosenBranchZone() = [] { return kZone; };
        QVERIFY(page.loaded());
        // The answer's revision number is the one the closing message must show, hence the 3 here
        // and in the expected text.
        page.server().on("POST", b + "/financial-transactions/t2/save", FakeResponse::json(Obj{{"id", "t2b"}, {"revisionNo", 3}}));
        page.pressPart(u"edit-t2"_qs);
        QTRY_VERIFY(page.find("saveRevision"));
        QVERIFY(labelWith(page, u"Изменение проведённой операции"_qs));
        QCOMPARE(page.text("revisionAmount"), u"-450 000,5"_qs);
        QCOMPARE(page.find<PickField>("revisionCategory")->select()->shownText(), u"Аренда"_qs);
        // This transaction has a source account and no target, so only one account field is built.
        QVERIFY(page.find("revisionFrom"));
        QVERIFY(!page.find("revisionTo"));
        // Nothing but a reason: nothing to save.
        QVERIFY(!page.enabled("saveRevision"));
        // The button stays off with a good reason alone, the same rule that the body rows check
        // without a page.
        page.type("reviseReason", u"исправление"_qs);
        QVERIFY(!page.enabled("saveRevision"));
        page.type("revisionAmount", u"1500,5"_qs);
        QVERIFY(page.enabled("saveRevision"));
        // A reason is optional, but one that is given must be long enough: "ab" blocks the save
        // and shows the hint, while an empty field removes both.
        page.type("reviseReason", u"ab"_qs);
        QVERIFY(!page.enabled("saveRevision"));
        QVERIFY(page.shows("reasonShort"));
        page.type("reviseReason", QString());
        QVERIFY(!page.shows("reasonShort"));
        QVERIFY(page.enabled("saveRevision"));
        // Counted before the save, so that the last check proves exactly one reload of the list.
        const qsizetype loads = page.listQueries().size();
        page.press("saveRevision");
        // The posted version is reposted only once confirmed; declining keeps the dialog.
        QTRY_VERIFY(page.find("confirmRevise"));
        page.press("cancelAction");
        QTRY_VERIFY(!page.find("confirmRevise"));
        // Wait until no request is open before looking for what was not sent; a save still on its
        // way would otherwise go unnoticed.
        QVERIFY(allAnswered(*page.c().api().client()));
        QVERIFY(page.find("saveRevision"));
        QVERIFY(page.bodiesTo("/save").isEmpty());
        page.press("saveRevision");
        QTRY_VERIFY(page.find("confirmRevise"));
        page.press("confirmRevise");
        QTRY_VERIFY(!page.find("saveRevision"));
        // The single body holds only the changed amount. The emptied reason and the untouched
        // fields are left out, and the declined attempt added no request.
        QCOMPARE(page.bodiesTo("/financial-transactions/t2/save"), QList<Obj>{(Obj{{"amount", "1500.50"}})});
        QTRY_VERIFY(page.message());
        QCOMPARE(page.message()->text, u"Операция перепроведена: версия 3"_qs);
        QTRY_COMPARE(page.listQueries().size(), loads + 1);
        // Clear the hook so that later tests run without the fixed zone.
        chosenBranchZone() = {};
    }

    void editDraftWithoutConfirm() {
        TxPage page;
        QVERIFY(page.loaded());
        page.server().on("POST", b + "/financial-transactions/t9/save", FakeResponse::json(Obj{{"revisionNo", 4}}));
        page.pressPart(u"edit-t9"_qs);
        QTRY_VERIFY(page.find("saveRevision"));
        QVERIFY(labelWith(page, u"Изменение черновика"_qs));
        page.type("revisionCounterparty", u"ИП Ким"_qs);
        page.press("saveRevision");
        QTRY_VERIFY(!page.find("saveRevision"));
        // The dialog closed straight after the press, so the draft was saved with no question
        // asked.
        QVERIFY(!page.find("confirmRevise"));
        QCOMPARE(page.bodiesTo("/financial-transactions/t9/save"), QList<Obj>{(Obj{{"counterparty", "ИП Ким"}})});
        QTRY_VERIFY(page.message());
        // The message for a draft names no version, though the answer carries revision number 4.
        QCOMPARE(page.message()->text, u"Черновик сохранён"_qs);
    }

    void editOfAnUnknownAccountAndARecordedSave() {
        // The list answer is set in the constructor's callback because the page's first load must
        // already contain this transfer.
        TxPage page(kBoth, false, 1200, [](FakeServer& server) {
            server.on("GET", b + "/financial-transactions",
                      items({txn("t20", "INTERNAL_TRANSFER", "POSTED",
                                 {{"reversible", true}, {"fromAccountId", "a1"}, {"toAccountId", "a9"}})}));
        });
        QVERIFY(page.loaded());
        // This conflict says that the key was used before, so the edit is treated as already
        // recorded: the dialog closes and the list reloads instead of an error being shown.
        page.server().on("POST", b + "/financial-transactions/t20/save", FakeResponse::error(409, "IDEMPOTENCY_KEY_REUSED"));
        page.pressPart(u"edit-t20"_qs);
        QTRY_VERIFY(page.find("saveRevision"));
        // A transfer has no category, counterparty or document.
        QVERIFY(!page.find("revisionCategory"));
        QVERIFY(!page.find("revisionCounterparty"));
        // The target account a9 is not among the known ones, so the field shows its id.
        QCOMPARE(page.find<PickField>("revisionTo")->select()->shownText(), u"a9"_qs);
        page.type("revisionComment", u"размен"_qs);
        const qsizetype loads = page.listQueries().size();
        page.press("saveRevision");
        QTRY_VERIFY(page.find("confirmRevise"));
        page.press("confirmRevise");
        QTRY_VERIFY(!page.find("saveRevision"));
        // The message is tested for null first, because it does not exist until the answer has
        // been handled.
        QTRY_VERIFY(page.message() && page.message()->key == u"operationRecorded");
        // Compared without waiting, so the reload must have been requested by the time the message
        // is up.
        QCOMPARE(page.listQueries().size(), loads + 1);
    }

    // Delete, restore and unpost each go under a name of their own for the transaction: a
    // retry after a lost answer carries the same key.
    void namedActions_data() {
        // The entry serves twice: as the ending of the menu item's name and as the last part of
        // the request path.
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("confirm");
        QTest::addColumn<QString>("done");
        // Delete is confirmed in the dialog that asks for a reason, so its button has a different
        // name from the other two.
        QTest::newRow("delete") << u"delete"_qs << u"t2"_qs << u"confirmReason"_qs << u"Операция удалена"_qs;
        QTest::newRow("restore") << u"restore"_qs << u"t6"_qs << u"confirmRestore"_qs
                                 << u"Удаление отменено: операция проведена снова"_qs;
        QTest::newRow("unpost") << u"unpost"_qs << u"t2"_qs << u"confirmUnpost"_qs << u"Операция стала черновиком"_qs;
    }
    void namedActions() {
        QFETCH(QString, entry);
        QFETCH(QString, id);
        QFETCH(QString, confirm);
        QFETCH(QString, done);
        TxPage page;
        QVERIFY(page.loaded());
        const QString path = b + u"/financial-transactions/"_qs + id + u'/' + entry;
        // The first attempt fails with 503, which sets up the retry whose key is compared below.
        page.server().on("POST", path, FakeResponse::error(503, "UNAVAILABLE"));
        // One pass through the menu and its confirmation. It first waits until the widgets of the
        // previous pass are gone, because they have the same names and a press could reach the old
        // ones.
        const auto run = [&] {
            QTRY_VERIFY(!page.find(u"menu-"_qs + entry));
            QTRY_VERIFY(!page.find(confirm));
            QTRY_VERIFY(!page.find("reason"));
            page.pressPart(u"more-"_qs + id);
            QTRY_VERIFY(page.find(u"menu-"_qs + entry));
            page.press(u"menu-"_qs + entry);
            // Of the three actions, only delete asks for a reason before its confirm button is
            // used.
            if (entry == u"delete") {
                QTRY_VERIFY(page.find<QLineEdit>("reason"));
                page.type("reason", u"дубль"_qs);
            }
            QTRY_VERIFY(page.find(confirm));
            page.press(confirm);
        };
        run();
        QTRY_COMPARE(page.server().requests("POST", path).size(), 1);
        QTRY_VERIFY(page.message() && page.message()->key == u"errorText");
        // The same path now succeeds, and the second pass repeats the action on the same page.
        page.server().on("POST", path, FakeResponse::json(Obj{{"id", id}}));
        // Taken after the failed attempt, so the reload counted at the end belongs to the
        // successful one.
        const qsizetype loads = page.listQueries().size();
        run();
        QTRY_COMPARE(page.server().requests("POST", path).size(), 2);
        const QList<FakeRequest> sent = page.server().requests("POST", path);
        // Equal keys let the server recognise the second request as a repeat of the first, not as
        // a new action.
        QCOMPARE(sent[1].header("Idempotency-Key"), sent[0].header("Idempotency-Key"));
        if (entry == u"delete")
            QCOMPARE(sent[1].json().toObject(), (Obj{{"reason", "дубль"}}));
        // Waits for the exact text, since the error message of the first pass may still be on
        // screen.
        QTRY_VERIFY(page.message() && page.message()->text == done);
        QTRY_COMPARE(page.listQueries().size(), loads + 1);
    }

    // The page closes while the edit's choices or the history are on their way: the flow ends at
    // its step and opens nothing over a page that is gone (under AddressSanitizer).
    void closedWhileTheFirstAnswerWaits_data() {
        QTest::addColumn<QString>("part");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("path");
        // The edit opens straight from the row, so it has no menu entry; the empty string makes
        // the test skip the menu step.
        QTest::newRow("edit") << u"edit-t2"_qs << QString() << u"/management-categories"_qs;
        QTest::newRow("versions") << u"more-t6"_qs << u"menu-versions"_qs
                                  << u"/financial-transactions/t6/revisions"_qs;
    }
    void closedWhileTheFirstAnswerWaits() {
        QFETCH(QString, part);
        QFETCH(QString, entry);
        QFETCH(QString, path);
        TxPage page;
        QVERIFY(page.loaded());
        // The gate keeps the answer back until it is released, which makes the moment of closing
        // exact.
        FakeHold gate;
        page.server().on("GET", b + path, items({}).held(gate));
        // The count is compared with a later one, so failures from earlier tests do not matter.
        const int failures = spawnFailures();
        page.pressPart(part);
        if (!entry.isEmpty()) {
            QTRY_VERIFY(page.find(entry));
            page.press(entry);
        }
        // The window may go only once the request has arrived; closed earlier, the flow would not
        // yet be waiting for its answer.
        QVERIFY(gate.waitForRequest());
        // Destroys the window while the controller and its client live on, so the late answer
        // still has somewhere to arrive.
        page.window.reset();
        gate.release();
        // Let the answer arrive and the queued work run before checking that nothing opened;
        // otherwise the checks would pass too early.
        QVERIFY(allAnswered(*page.f->controller->api().client()));
        QVERIFY(queuedWorkDone());
        // The search does not go through the page, whose window no longer exists.
        QVERIFY(!visibleNamed(u"saveRevision"_qs));
        QVERIFY(!visibleNamed(u"revisions"_qs));
        QCOMPARE(spawnFailures(), failures);
    }

    void history() {
        TxPage page;
        QVERIFY(page.loaded());
        // An empty history first. The answer is replaced further down, and the second opening must
        // ask again to show it.
        page.server().on("GET", b + "/financial-transactions/t6/revisions", FakeResponse::json(Obj{{"items", QJsonArray{}}}));
        page.pressPart(u"more-t6"_qs);
        QTRY_VERIFY(page.find("menu-versions"));
        page.press("menu-versions");
        QTRY_VERIFY(page.find("revisions"));
        QVERIFY(labelWith(page, u"Изменений ещё не было"_qs));
        page.press("closeWindow");
        QTRY_VERIFY(!page.find("revisions"));

        // The server's order is oldest first. The entries cover a change with both sides, a
        // deletion with only a reason, and an action code the history has no word for.
        const QJsonArray revisions{
            Obj{{"revisionNo", 2}, {"action", "SAVE"}, {"versionId", "t2a"}, {"createdAt", "2024-03-12T06:00:00Z"},
                {"actorName", "Ким Д."}, {"reason", "опечатка"},
                {"before", Obj{{"amount", "100.00"}, {"occurredAt", "2024-03-10T06:00:00Z"}, {"categoryId", "c1"},
                               {"categoryName", "Аренда"}, {"comment", "за март"}}},
                {"after", Obj{{"amount", "150.50"}, {"occurredAt", "2024-03-11T06:00:00Z"}, {"categoryId", "c5"},
                              {"comment", ""}}}},
            Obj{{"revisionNo", 3}, {"action", "DELETE"}, {"versionId", "t6"}, {"createdAt", "2024-03-13T06:00:00Z"},
                {"reason", "дубль"}},
            Obj{{"revisionNo", 4}, {"action", "ODD"}, {"versionId", "t7"}, {"createdAt", "2024-03-14T06:00:00Z"}}};
        page.server().on("GET", b + "/financial-transactions/t6/revisions", FakeResponse::json(Obj{{"items", revisions}}));
        page.pressPart(u"more-t6"_qs);
        QTRY_VERIFY(page.find("menu-versions"));
        page.press("menu-versions");
        QTRY_VERIFY(page.find("revisions"));
        QStringList order;
        // The hyphen in the prefix matters: it leaves out the labels named revisionHead inside the
        // blocks.
        for (QWidget* w : page.find("revisions")->findChildren<QWidget*>())
            if (w->objectName().startsWith(u"revision-"))
                order << w->objectName();
        // The newest version stands first, the reverse of the order in the answer.
        QCOMPARE(order, (QStringList{u"revision-4-ODD"_qs, u"revision-3-DELETE"_qs, u"revision-2-SAVE"_qs}));
        // A whole amount loses its decimals and 150.50 keeps both. The new category c5 came
        // without a name and the new comment is empty, so both read as not given; the name is not
        // looked up by id.
        QCOMPARE(blockLines(page.find("revision-2-SAVE")),
                 (QStringList{u"Версия 2 · Изменена"_qs, u"12.03.2024 · Ким Д."_qs, u"Причина: опечатка"_qs,
                              u"Сумма: было 100\u00A0₸, стало 150,50\u00A0₸"_qs, u"Дата: было 10.03.2024, стало 11.03.2024"_qs,
                              u"Статья: было Аренда, стало не указано"_qs, u"Комментарий: было за март, стало не указано"_qs}));
        // Without an actor the second line is the date alone, and without before and after there
        // are no change lines.
        QCOMPARE(blockLines(page.find("revision-3-DELETE")),
                 (QStringList{u"Версия 3 · Удалена"_qs, u"13.03.2024"_qs, u"Причина: дубль"_qs}));
        // An unknown action is shown by its code.
        QCOMPARE(blockLines(page.find("revision-4-ODD")).first(), u"Версия 4 · ODD"_qs);
        // The version the history was opened from stands out.
        const auto weight = [&page](const char* block) {
            return page.find(QString::fromLatin1(block))->findChild<QLabel*>("revisionHead")->font().weight();
        };
        // The history was opened from t6, which is the versionId of revision 3, so that head is
        // bold and the other is not.
        QCOMPARE(weight("revision-3-DELETE"), QFont::Bold);
        QCOMPARE(weight("revision-2-SAVE"), QFont::Medium);
        page.press("closeWindow");
        QTRY_VERIFY(!page.find("revisions"));
    }

    // A new language re-words the open history where it stands: the same labels, the title,
    // the heads, the reasons and the change lines in the new words; the empty history's line too.
    void theHistoryFollowsTheLanguage_data() {
        // The expected texts follow the order of the labels in the block, one text for each label.
        QTest::addColumn<QJsonArray>("revisions");
        QTest::addColumn<QStringList>("kazakh");
        QTest::newRow("none") << QJsonArray{} << QStringList{u"Әзірге өзгеріс болған жоқ"_qs};
        QTest::newRow("a version")
            << QJsonArray{Obj{{"revisionNo", 2}, {"action", "SAVE"}, {"versionId", "t6"},
                              {"createdAt", "2024-03-12T06:00:00Z"}, {"actorName", "Ким Д."}, {"reason", "опечатка"},
                              {"before", Obj{{"categoryId", "c1"}, {"categoryName", "Аренда"}}},
                              {"after", Obj{{"categoryId", "c5"}}}}}
            << QStringList{u"2-нұсқа · Өзгертілді"_qs, u"12.03.2024 · Ким Д."_qs, u"Себебі: опечатка"_qs,
                           u"Бап: бұрын Аренда, қазір көрсетілмеген"_qs};
    }
    void theHistoryFollowsTheLanguage() {
        QFETCH(QJsonArray, revisions);
        QFETCH(QStringList, kazakh);
        TxPage page;
        // A QPointer turns null when its label is destroyed, so labels that were rebuilt instead
        // of re-worded can be detected.
        QList<QPointer<QLabel>> lines;
        openHistory(page, revisions, lines);
        // A failed check inside the helper returns only from the helper, so the caller has to stop
        // here before using the lines.
        if (QTest::currentTestFailed())
            return;
        QWidget* sheet = page.find("revisions");
        // Equal sizes are required first, because the loop below indexes both lists with the same
        // counter.
        QCOMPARE(lines.size(), kazakh.size());
        auto* bar = sheet->findChild<TitledBar*>();
        QVERIFY(bar);
        QCOMPARE(bar->title()->text(), u"История версий"_qs);
        // Notes the widgets under the sheet before the switch; gone() then names those that did
        // not survive it.
        const KeptWidgets kept(sheet);

        const auto language = switchAppLanguage(u"kk"_qs);
        QVERIFY2(kept.gone().isEmpty(), qPrintable(kept.gone().join(u", ")));
        for (qsizetype i = 0; i < lines.size(); ++i) {
            QVERIFY(lines[i]);
            QCOMPARE(lines[i]->text(), kazakh[i]);
        }
        QCOMPARE(bar->title()->text(), u"Нұсқалар тарихы"_qs);
        page.press("closeWindow");
        QTRY_VERIFY(!page.find("revisions"));
    }

    // A new theme re-colours the open history where it stands: the heads and changes in the
    // text ink, the when-and-who lines muted, and the empty history's line too.
    void theHistoryFollowsTheTheme_data() {
        QTest::addColumn<QJsonArray>("revisions");
        // Inks are given by name because the actual colours are known only after the theme has
        // been switched.
        QTest::addColumn<QStringList>("inks");
        QTest::newRow("none") << QJsonArray{} << QStringList{u"text"_qs};
        QTest::newRow("a version")
            << QJsonArray{Obj{{"revisionNo", 2}, {"action", "SAVE"}, {"versionId", "t6"},
                              {"createdAt", "2024-03-12T06:00:00Z"}, {"actorName", "Ким Д."}, {"reason", "опечатка"},
                              {"before", Obj{{"amount", "100.00"}}}, {"after", Obj{{"amount", "150.50"}}}}}
            << QStringList{u"text"_qs, u"muted"_qs, u"text"_qs, u"text"_qs};
    }
    void theHistoryFollowsTheTheme() {
        QFETCH(QJsonArray, revisions);
        QFETCH(QStringList, inks);
        TxPage page;
        QList<QPointer<QLabel>> lines;
        openHistory(page, revisions, lines);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(lines.size(), inks.size());

        const auto themeBefore = switchAppTheme();
        // Read after the switch, so the wanted colours are those of the new theme.
        const TabroTheme& theme = TabroTheme::of();
        for (qsizetype i = 0; i < lines.size(); ++i) {
            QVERIFY(lines[i]);
            // The word "muted" selects the muted ink; another word means the text ink.
            const QColor wanted = inks[i] == u"muted" ? theme.neutrals.muted : theme.neutrals.text;
            QVERIFY2(lines[i]->palette().color(QPalette::WindowText) == wanted, qPrintable(lines[i]->text()));
        }
        page.press("closeWindow");
        QTRY_VERIFY(!page.find("revisions"));
    }

private:
    // Opens the history of t6 as the server gives it, with the lines of its empty state or of
    // version 2.
    static void openHistory(TxPage& page, const QJsonArray& revisions, QList<QPointer<QLabel>>& lines) {
        // The checks here end only this helper, so callers ask whether the test has failed before
        // they go on. Unless it is empty, the history must hold revision 2 with the action SAVE,
        // because its block is looked up by that name.
        QVERIFY(page.loaded());
        page.server().on("GET", b + "/financial-transactions/t6/revisions", FakeResponse::json(Obj{{"items", revisions}}));
        page.pressPart(u"more-t6"_qs);
        QTRY_VERIFY(page.find("menu-versions"));
        page.press("menu-versions");
        QTRY_VERIFY(page.find("revisions"));
        // If the empty state's label is not found, a null pointer is stored, and the caller's
        // check of each line reports it.
        if (revisions.isEmpty())
            lines << labelWith(page, u"Изменений ещё не было"_qs);
        else
            for (QLabel* label : page.find("revision-2-SAVE")->findChildren<QLabel*>())
                lines << label;
    }
    // Gives the first label under the page's root whose whole text matches, or null, so it also
    // serves as a yes-or-no check.
    static QLabel* labelWith(const ScreenHarness& page, const QString& text) {
        for (QLabel* l : page.root()->findChildren<QLabel*>())
            if (l->text() == text)
                return l;
        return nullptr;
    }
};

TABRO_TEST(MoneyRevisionsTest)
#include "money_revisions_test.moc"
