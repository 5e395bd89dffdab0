// The transactions page against the fake server: the list query by filters and scope, the
// transfers preset, the newest load winning, the row actions by status, flags and rights, the
// cells, the row actions' requests, the four forms and a page closed while its load runs.
#include "kit_test_theme.h"
#include "test_main.h"
#include "shown_texts.h"
#include "transactions_fixture.h"
#include "state/finance/finance_api.h"
#include "ui/common/card_parts.h"
#include "widgets/discard_question.h"
#include "widgets/kit_widget.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>

using namespace tx;

namespace {
using Obj = QJsonObject;

// Turns a query into sorted "key=value" texts, so comparisons do not depend on the order of the
// parameters. Expected lists must therefore be in alphabetical order: restaurantId, status, type.
QStringList keysOf(const QUrlQuery& q) {
    QStringList out;
    for (const auto& [k, v] : q.queryItems())
        out << k + u'=' + v;
    out.sort();
    return out;
}

// Gives the kinds of a row's actions in their order. A key such as "post-t1" is cut at its first
// dash and leaves "post", so the expected tables need not repeat the id.
QStringList actionKeys(const TransactionList* list, const QString& id) {
    for (const TransactionRowValues& r : list->rows())
        if (r.id == id) {
            QStringList out;
            for (const auto& a : r.actions)
                out << a.key.left(a.key.indexOf(u'-'));
            return out;
        }
    // A missing row gives a marker and not an empty list, because an empty list is a valid
    // expectation for a row without actions.
    return {u"<no row>"_qs};
}

// Takes the first visible label whose whole text matches, or null when there is none; hidden
// labels do not count.
QLabel* labelWithText(QWidget* root, const QString& text) {
    for (QLabel* l : root->findChildren<QLabel*>())
        if (l->text() == text && l->isVisible())
            return l;
    return nullptr;
}
} // namespace

// Each test makes its own page with its own server, so request counts start from zero and routes
// do not leak between tests. What lives outside the page, the language and the discard question,
// is put back by the test that changes it. Most checks pair a count taken before an action with
// the count after it, which shows both that a request went and that it went once.
class TransactionsScreenTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The theme is set once, before the first page is built.
    void initTestCase() { kitTestTheme(); }

    // The filters add up: each step leaves the earlier ones set and checks the newest list query.
    void listQueryByFiltersAndScope() {
        TxPage page;
        QVERIFY(page.loaded());
        // No period and no flag that is not set; the branch scope names the branch.
        QCOMPARE(keysOf(page.listQueries().last()), QStringList{u"restaurantId=r2"_qs});
        // The accounts are read for the same branch as the list, not for the whole network.
        QCOMPARE(page.server().requests("GET", b + "/financial-accounts").last().query.queryItemValue("restaurantId"),
                 u"r2"_qs);
        QVERIFY(!page.server().requests("GET", b + "/management-categories").last().query.hasQueryItem("includeInactive"));
        page.chooseText("typeFilter", u"Расход"_qs);
        // The query goes out after the choice returns, so the check retries until the newest
        // request carries the type.
        QTRY_COMPARE(keysOf(page.listQueries().last()), (QStringList{u"restaurantId=r2"_qs, u"type=EXPENSE"_qs}));
        page.chooseText("statusFilter", u"Ожидает"_qs);
        QTRY_COMPARE(keysOf(page.listQueries().last()),
                     (QStringList{u"restaurantId=r2"_qs, u"status=PENDING"_qs, u"type=EXPENSE"_qs}));
        page.press("unclassified");
        QTRY_VERIFY(page.listQueries().last().hasQueryItem("unclassified"));
        QCOMPARE(page.listQueries().last().queryItemValue("unclassified"), u"true"_qs);
        page.press("showDeleted");
        QTRY_COMPARE(page.listQueries().last().queryItemValue("deleted"), u"true"_qs);
        // Taken just before the switch, so that exactly one more list request can be asked of it.
        const qsizetype before = page.listQueries().size();
        const qsizetype accountReads = page.server().requests("GET", b + "/financial-accounts").size();
        // Switches from the branch to the whole network: restaurantId leaves the query while the
        // four filters stay.
        page.need<QAbstractButton>("scope-true")->click();
        QTRY_COMPARE(page.listQueries().size(), before + 1);
        QCOMPARE(keysOf(page.listQueries().last()), (QStringList{u"deleted=true"_qs, u"status=PENDING"_qs,
                                                                 u"type=EXPENSE"_qs, u"unclassified=true"_qs}));
        // The network's accounts are read after the switch; an earlier load's branch read may leave
        // after it on a busy machine, and its answer is dropped as the older one.
        QTRY_VERIFY([&] {
            const QList<FakeRequest> reads = page.server().requests("GET", b + "/financial-accounts");
            // Starts at the first read after the switch and accepts any one without a branch,
            // since the order of the late reads is not fixed.
            for (qsizetype i = accountReads; i < reads.size(); ++i)
                if (!reads[i].query.hasQueryItem("restaurantId"))
                    return true;
            return false;
        }());
        // The chip turns off again.
        page.press("unclassified");
        // Turning the chip off removes the parameter altogether; it is not sent as false.
        QTRY_VERIFY(!page.listQueries().last().hasQueryItem("unclassified"));
    }

    // The preset is only the filter's starting value: once the user changes it, a refresh must not
    // bring it back. The note and the transfer button belong to the page's mode and stay whatever
    // the filter says.
    void transfersPresetTakenOnce() {
        TxPage page(kBoth, true);
        QVERIFY(page.loaded());
        QCOMPARE(page.listQueries().first().queryItemValue("type"), u"INTERNAL_TRANSFER"_qs);
        QVERIFY(page.shows("transfersNote"));
        QVERIFY(page.shows("newTransfer"));
        QVERIFY(!page.find("newOperation"));
        // Index 0 is the entry without a type, so the parameter disappears from the next query.
        page.choose("typeFilter", 0);
        QTRY_VERIFY(!page.listQueries().last().hasQueryItem("type"));
        const qsizetype before = page.listQueries().size();
        page.press("refresh");
        // Waits for the refresh to reach the server first; otherwise the next check would read the
        // query sent before it.
        QTRY_COMPARE(page.listQueries().size(), before + 1);
        QVERIFY(!page.listQueries().last().hasQueryItem("type"));
        QVERIFY(page.shows("transfersNote"));
        QVERIFY(page.shows("newTransfer"));
        // The button opens the transfer form itself.
        page.press("newTransfer");
        QTRY_VERIFY(page.find("saveTransfer"));
    }

    // Two loads overlap: the older one (PENDING) is held at the server while the newer one
    // (POSTED) is answered at once. When the older answer finally comes it must not replace the
    // newer rows.
    void newestLoadWins() {
        // Declared before the page, so it is still there when the page and its server go.
        FakeHold gate;
        TxPage page(kBoth, false, 1200, [&gate](FakeServer& server) {
            server.on("GET", b + "/financial-transactions", [gate](const FakeRequest& r) {
                const QString status = r.query.queryItemValue("status");
                // Only the PENDING answer is held; the first load and the POSTED one pass straight
                // through.
                if (status == u"PENDING")
                    return items({txn("t1", "EXPENSE", "PENDING")}).held(gate);
                if (status == u"POSTED")
                    return items({txn("t2", "EXPENSE", "POSTED")});
                return items(transactions());
            });
        });
        QVERIFY(page.loaded());
        page.chooseText("statusFilter", u"Ожидает"_qs);
        // Makes sure the held request has reached the server before the filter changes again;
        // without this the two loads might not overlap.
        QVERIFY(page.server().waitForRequest("GET", b + "/financial-transactions", 2));
        page.chooseText("statusFilter", u"Проведена"_qs);
        QTRY_COMPARE(page.list()->rows().size(), size_t(1));
        // Both answers have one row, so the size alone could not tell them apart and the id
        // decides.
        QCOMPARE(page.list()->rows()[0].id, u"t2"_qs);
        gate.release();
        // Lets the late answer arrive before the rows are checked again; checked earlier, they
        // would be right for the wrong reason.
        QVERIFY(allAnswered(*page.c().api().client()));
        QCOMPARE(page.list()->rows().size(), size_t(1));
        QCOMPARE(page.list()->rows()[0].id, u"t2"_qs);
    }

    // The accounts and categories are asked while the list's answer is still held, and the
    // rows come once it is released.
    void loadAsksAllThreeAtOnce() {
        FakeHold gate;
        TxPage page(kBoth, false, 1200, [&gate](FakeServer& server) {
            server.on("GET", b + "/financial-transactions", items(transactions()).held(gate));
        });
        // The list request is now waiting at the server, so the two requests expected next cannot
        // depend on its answer.
        QVERIFY(gate.waitForRequest());
        QVERIFY(page.server().waitForRequest("GET", b + "/financial-accounts"));
        QVERIFY(page.server().waitForRequest("GET", b + "/management-categories"));
        // Still without a value, which shows that the hold was in force while the other two were
        // asked.
        QVERIFY(!page.screen->transactions());
        gate.release();
        QVERIFY(page.loaded());
        QCOMPARE(page.list()->rows().size(), size_t(transactions().size()));
    }

    // Status x "reversible" x "deleted" x type x rights against the row's actions, in order.
    void rowActions_data() {
        QTest::addColumn<QStringList>("rights");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QStringList>("actions");
        const QStringList create{u"finance.transaction.create"_qs};
        const QStringList adjust{u"finance.adjust"_qs};
        // Lets the table below stay short: it turns the plain id into the QString that the column
        // expects.
        const auto row = [](const char* name, QStringList rights, const char* id, QStringList actions) {
            QTest::newRow(name) << rights << QString::fromLatin1(id) << actions;
        };
        // A draft's actions come with the create right alone; the adjust right by itself gives
        // none, as the third row shows.
        row("pending expense, both", kBoth, "t1", {"post", "cancel", "classify"});
        row("pending expense, create", create, "t1", {"post", "cancel", "classify"});
        row("pending expense, adjust", adjust, "t1", {});
        // Reversing and editing a posted operation need the adjust right, while "more" is there
        // without it, here on a row at version 2.
        row("posted reversible v2, both", kBoth, "t2", {"reverse", "edit", "more"});
        row("posted reversible v2, create", create, "t2", {"more"});
        row("posted reversible v2, adjust", adjust, "t2", {"reverse", "edit", "more"});
        // A posted row with a source type shows the process it came from, even to a user without
        // rights.
        row("posted by a process", {}, "t3", {"process"});
        // An absent "reversible" is treated like false: t4 is posted and the user has both rights,
        // yet nothing is offered.
        row("reversible absent", kBoth, "t4", {});
        row("cancelled adjustment", kBoth, "t5", {});
        // Being deleted outranks being reversible: t6 has "reversible" true but keeps only "more",
        // with or without rights.
        row("deleted", kBoth, "t6", {"more"});
        row("deleted, no rights", {}, "t6", {"more"});
        row("reversal by a process", kBoth, "t7", {});
        row("unknown codes", kBoth, "t8", {});
        // t9 revises another operation, so it can be edited while still pending, but only with the
        // adjust right; the next row loses exactly that action.
        row("revised draft, both", kBoth, "t9", {"post", "cancel", "edit", "more"});
        row("revised draft, create", create, "t9", {"post", "cancel", "more"});
        // t10 points to a later revision, so editing and "more" are not offered on it, though it
        // can still be reversed.
        row("older version", kBoth, "t10", {"reverse"});
        // The status decides before the flag here: t11 is marked reversible but already REVERSED,
        // so it has no actions.
        row("reversed", kBoth, "t11", {});
        // A source type the program does not know still counts as a process; its text is checked
        // with the cells.
        row("unknown process", kBoth, "t12", {"process"});
        row("cash adjustment draft", kBoth, "t13", {"post", "cancel", "classify"});
    }
    void rowActions() {
        QFETCH(QStringList, rights);
        QFETCH(QString, id);
        QFETCH(QStringList, actions);
        TxPage page(rights);
        QVERIFY(page.loaded());
        QCOMPARE(actionKeys(page.list(), id), actions);
        // The values alone do not prove that a part is drawn, so each expected action must also
        // have a rectangle in the painted row.
        for (const QString& a : actions)
            QVERIFY2(page.showsPart(a + u'-' + id), qPrintable(a));
        // The button for a new operation depends on the create right only, whichever row is being
        // tested.
        QCOMPARE(page.shows("newOperation"), rights.contains(u"finance.transaction.create"_qs));
    }

    void cellsAsShown() {
        TxPage page;
        QVERIFY(page.loaded());
        const TransactionList* list = page.list();
        // The eight texts are, in order, date, type, status, amount, source account, target
        // account, category and details. t1 has no target and no category, so those two are empty.
        const QStringList t1 = list->rowTexts(u"t1"_qs);
        QCOMPARE(t1.mid(0, 8), (QStringList{u"10.03.2024"_qs, u"Расход"_qs, u"Ожидает"_qs, u"12\u00A0000\u00A0₸"_qs,
                                            u"Касса Достык"_qs, QString(), QString(), u"ТОО Свет · сч. 15 · за март"_qs}));
        // Amounts are shown in whole units with the half rounded away from zero: -450000.50
        // becomes -450 001. The groups are parted by no-break spaces.
        QCOMPARE(list->rowTexts(u"t2"_qs)[3], u"-450\u00A0001\u00A0₸"_qs);
        QCOMPARE(list->rowTexts(u"t2"_qs)[6], u"Аренда"_qs);
        // Another branch's account leaves its cell empty.
        QCOMPARE(list->rowTexts(u"t4"_qs).mid(4, 2), (QStringList{u"Касса Достык"_qs, QString()}));
        QCOMPARE(list->partText(u"deleted-t6"_qs), u"Удалена"_qs);
        // t6 has no amount in its answer, and the cell says so in words instead of showing zero.
        QCOMPARE(list->rowTexts(u"t6"_qs)[3], u"нет"_qs);
        // Unknown type and status codes leave their cells empty, so the raw codes WEIRD and ODD do
        // not reach the user.
        QCOMPARE(list->rowTexts(u"t8"_qs).mid(1, 3), (QStringList{QString(), QString(), u"нет"_qs}));
        // The name of the cash operation type stands in the details cell when the row has no
        // counterparty, document or reason.
        QCOMPARE(list->rowTexts(u"t13"_qs)[7], u"Размен"_qs);
        QCOMPARE(list->partText(u"process-t3"_qs), u"оплата заказа"_qs);
        // An unknown source type falls back to a general text, while the known PAYMENT above has
        // its own.
        QCOMPARE(list->partText(u"process-t12"_qs), u"создана процессом"_qs);
        for (const TransactionRowValues& r : list->rows())
            if (r.id == u"t3")
                QCOMPARE(r.actions.back().hint, u"Исправляется в заказе: отмена или возврат"_qs);
        // The "more" menu is titled by the type and the amount cell.
        page.pressPart(u"more-t6"_qs);
        // t6 has no amount, so the title ends with the same word as its amount cell.
        QTRY_VERIFY(labelWithText(page.window.get(), u"Расход, нет"_qs));
        // A deleted row can be restored and its versions seen, but it cannot be deleted a second
        // time.
        QVERIFY(page.find("menu-restore"));
        QVERIFY(page.find("menu-versions"));
        QVERIFY(!page.find("menu-delete"));
    }

    // The chosen category stays shown in the form as it is filled, and a row whose answer
    // names only the category's id reads its name from the categories the page holds.
    void categoryShownAndNamed() {
        TxPage page;
        QVERIFY(page.loaded());
        // t10 brings only categoryId c1; the name is looked up in the loaded categories.
        QCOMPARE(page.list()->rowTexts(u"t10"_qs)[6], u"Аренда"_qs);
        page.screen->_expense();
        QTRY_VERIFY(page.find("saveExpense"));
        page.chooseText("expenseCategory", u"Связь"_qs);
        page.type("expenseAmount", u"10"_qs);
        QTRY_VERIFY(page.enabled("saveExpense"));
        // Read after the amount was typed, so a form that rebuilds its drop-down on input and
        // loses the choice would fail here.
        QCOMPARE(page.need<PickField>("expenseCategory")->select()->combo()->currentText(), u"Связь"_qs);
        page.press("formCancel");
    }

    void emptyListAndCardWidth() {
        TxPage page(kBoth, false, 1200,
                    [](FakeServer& server) { server.on("GET", b + "/financial-transactions", items({})); });
        QVERIFY(page.loaded());
        QVERIFY(page.list()->rows().empty());
        QCOMPARE(page.list()->count(), 2);  // the headings and the one row that says so
        QVERIFY(!page.list()->cards());

        // A list on its own, without a page, so that its width can be set to the pixel on both
        // sides of the limit.
        TransactionList list({});
        list.setRows({TransactionRowValues{.id = u"x"_qs, .cells = {u"01.03.2024"_qs, u"Расход"_qs}}},
                     {u"Дата"_qs, u"Тип"_qs}, u"Операций нет"_qs);
        // One pixel below the limit gives cards and the limit itself gives the table, so the limit
        // belongs to the wide form.
        list.resize(kMediumWidthFrom - 1, 200);
        QVERIFY(list.cards());
        QCOMPARE(list.count(), 2);  // the headings take no room among cards
        list.resize(kMediumWidthFrom, 200);
        QVERIFY(!list.cards());
        QCOMPARE(list.count(), 2);
    }

    // The rows are cards on a narrow page, judged on the page's width over the text scale; a
    // resize within the class keeps the form.
    void cardsOnANarrowPage_data() {
        // "width" is the page's first width and "cards" the form expected there; "within" is a
        // second width that must give the same form. In the last row both stay narrow, as 700 px
        // at 1.25 is 560 of text.
        QTest::addColumn<int>("width");
        QTest::addColumn<double>("scale");
        QTest::addColumn<bool>("cards");
        QTest::addColumn<int>("within");
        QTest::newRow("760 beside the navigation") << 760 << 1.0 << false << 880;
        QTest::newRow("1336") << 1336 << 1.0 << false << 1100;
        // 740 px of page are 592 of text.
        QTest::newRow("740 at 1.25") << 740 << 1.25 << true << 700;
    }
    void cardsOnANarrowPage() {
        QFETCH(int, width);
        QFETCH(double, scale);
        QFETCH(bool, cards);
        QFETCH(int, within);
        TxPage page(kBoth, false, 1200);
        QVERIFY(page.loaded());
        // The scale is set before the resize, so the form is judged by both together.
        tabroSetTextScale(page.window.get(), scale);
        page.window->resize(width, 900);
        QTRY_COMPARE(page.screen->width(), width);
        // The width is already right at this point, but work queued by the resize must run before
        // the form is read.
        QVERIFY(queuedWorkDone());
        QCOMPARE(page.list()->cards(), cards);
        // A guarded pointer: it turns null if the second resize makes the page replace its list.
        const QPointer<TransactionList> list = page.list();
        page.window->resize(within, 900);
        QTRY_COMPARE(page.screen->width(), within);
        QVERIFY(queuedWorkDone());
        QVERIFY(list);
        // The same object must still be in use, not merely one that looks alike; a rebuilt list
        // would fail even with the right form.
        QCOMPARE(page.list(), list.data());
        QCOMPARE(page.list()->cards(), cards);
    }

    // Goes through the row actions of a draft and a posted row: what each sends, when the list is
    // read again and when a dialog allows sending. The load count is taken anew before each step
    // that checks it.
    void rowActionsSend() {
        TxPage page;
        QVERIFY(page.loaded());
        qsizetype loads = page.listQueries().size();
        page.pressPart(u"post-t1"_qs);
        QTRY_COMPARE(page.listQueries().size(), loads + 1);
        // Posting needs no input, so its body is one empty object.
        QCOMPARE(page.bodiesTo("/financial-transactions/t1/post"), QList<Obj>{Obj{}});

        // A refusal reloads nothing.
        page.server().on("POST", b + "/financial-transactions/t1/post", FakeResponse::error(409, "CONFLICT", "Закрыт месяц"));
        loads = page.listQueries().size();
        page.pressPart(u"post-t1"_qs);
        QTRY_VERIFY(page.message() && page.message()->key == u"errorText");
        QCOMPARE(page.message()->text, u"Закрыт месяц"_qs);
        // Once nothing is outstanding, an unchanged count means that no reload was started;
        // checked at once, it could simply be too early.
        QVERIFY(allAnswered(*page.c().api().client()));
        QCOMPARE(page.listQueries().size(), loads);

        page.pressPart(u"cancel-t1"_qs);
        QTRY_VERIFY(page.find<QLineEdit>("reason"));
        // The reason needs three characters after trimming: "ab" keeps the button off, while " abc
        // " turns it on and is sent as "abc".
        page.type("reason", u"ab"_qs);
        QVERIFY(!page.enabled("confirmReason"));
        page.type("reason", u" abc "_qs);
        QVERIFY(page.enabled("confirmReason"));
        loads = page.listQueries().size();
        page.press("confirmReason");
        QTRY_COMPARE(page.bodiesTo("/financial-transactions/t1/cancel"), QList<Obj>{(Obj{{"reason", "abc"}})});
        QTRY_COMPARE(page.listQueries().size(), loads + 1);
        // The dialog must be gone before the next one opens, because both use a field named
        // "reason".
        QTRY_VERIFY(!page.find("reason"));

        page.pressPart(u"reverse-t2"_qs);
        QTRY_VERIFY(page.find<QLineEdit>("reason"));
        page.type("reason", u"двойной ввод"_qs);
        page.press("confirmReason");
        QTRY_COMPARE(page.bodiesTo("/financial-transactions/t2/reverse"), QList<Obj>{(Obj{{"reason", "двойной ввод"}})});

        // The category dialog offers what an expense may take.
        QVERIFY(allAnswered(*page.c().api().client()));
        page.pressPart(u"classify-t1"_qs);
        QTRY_VERIFY(page.find("classifyCategory"));
        auto* select = page.find<PickField>("classifyCategory")->select();
        QStringList offered;
        for (int i = 0; i < select->combo()->count(); ++i)
            offered << select->combo()->itemText(i);
        // Two of the eight categories remain: those of kind OPEX that are not switched off. c4 is
        // inactive and the others are of another kind.
        QCOMPARE(offered, (QStringList{u"Аренда"_qs, u"Связь"_qs}));
        // t1 has no category, so nothing is chosen at first and there is nothing to save.
        QVERIFY(!page.enabled("saveCategory"));
        // Index 1 counts within the offered entries, not within all categories, so it means c5.
        select->combo()->setCurrentIndex(1);
        Q_EMIT select->combo()->activated(1);
        QVERIFY(page.enabled("saveCategory"));
        page.press("saveCategory");
        QTRY_COMPARE(page.bodiesTo("/financial-transactions/t1/classify"), QList<Obj>{(Obj{{"categoryId", "c5"}})});
        QTRY_VERIFY(!page.find("saveCategory"));
    }

    void chooserRows_data() {
        // Settlement needs no more than the create right; only the adjustment row depends on the
        // second one.
        QTest::addColumn<QStringList>("rights");
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("create") << QStringList{u"finance.transaction.create"_qs}
                                << QStringList{u"newExpense"_qs, u"newTransfer"_qs, u"newSettlement"_qs};
        QTest::newRow("create and adjust")
            << kBoth << QStringList{u"newExpense"_qs, u"newTransfer"_qs, u"newSettlement"_qs, u"newAdjustment"_qs};
    }
    void chooserRows() {
        QFETCH(QStringList, rights);
        QFETCH(QStringList, rows);
        TxPage page(rights);
        QVERIFY(page.loaded());
        page.press("newOperation");
        QTRY_VERIFY(page.find("newOperationSheet"));
        QStringList shown;
        // The buttons are taken in the order of the sheet's children, so the comparison checks the
        // order as well as the set.
        for (TabroButton* button : page.find("newOperationSheet")->findChildren<TabroButton*>())
            shown << button->objectName();
        QCOMPARE(shown, rows);
        // The last row differs between the two data rows, so the adjustment and the settlement
        // forms are both reached through the chooser.
        page.press(rows.last());
        QTRY_VERIFY(!page.find("newOperationSheet"));
        const QString save = rows.last() == u"newAdjustment" ? u"saveAdjustment"_qs : u"saveSettlement"_qs;
        QTRY_VERIFY(page.find(save));
    }

    // An open form follows a language change as if it had been opened in the new language; what
    // was typed and the focus stay, and nothing is sent.
    void openFormFollowsTheLanguage_data() {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("action");
        QTest::newRow("expense") << u"expense"_qs << u"expenseAmount"_qs << u"saveExpense"_qs;
        QTest::newRow("transfer") << u"transfer"_qs << u"transferAmount"_qs << u"saveTransfer"_qs;
        QTest::newRow("adjustment") << u"adjustment"_qs << u"adjustmentAmount"_qs << u"saveAdjustment"_qs;
        QTest::newRow("settlement") << u"settlement"_qs << u"settlementGross"_qs << u"saveSettlement"_qs;
    }
    void openFormFollowsTheLanguage() {
        QFETCH(QString, form);
        QFETCH(QString, field);
        QFETCH(QString, action);
        TxPage page;
        QVERIFY(page.loaded());
        // Used twice, so the form that serves for comparison is opened in exactly the same way as
        // the first one.
        const auto open = [&] {
            if (form == u"expense")
                page.screen->_expense();
            else if (form == u"transfer")
                page.screen->_transfer();
            else if (form == u"adjustment")
                page.screen->_adjust();
            else
                page.screen->_settlement();
        };
        open();
        QTRY_VERIFY(page.find(action));
        // Becomes null if the language change rebuilds the field, which the check below counts as
        // lost input.
        const QPointer<QLineEdit> typed = page.need<QLineEdit>(field);
        QVERIFY(typed);
        // Focus is set before typing, so that the test can tell whether the language change takes
        // it away.
        typed->setFocus(Qt::MouseFocusReason);
        typeInto(typed, u"1500"_qs);
        QTRY_VERIFY(typed->hasFocus());
        const QStringList before = shownTexts(page.window.get());
        const qsizetype sent = page.server().requests().size();

        // The results from here on are collected in variables and checked only after the language
        // is back. A failed check leaves the test at once and would hand the Kazakh texts to the
        // tests that follow.
        setAppLanguage(u"kk"_qs);
        const QStringList after = shownTexts(page.window.get());
        // The pointer is tested first, since the field may no longer exist.
        const bool kept = typed && typed->text() == u"1500"_qs && typed->hasFocus();
        const qsizetype sentAfter = page.server().requests().size();
        page.press("formCancel");
        QTRY_VERIFY(!page.find(action));
        open();
        QTRY_VERIFY(page.find(action));
        const QStringList fresh = shownTexts(page.window.get());
        page.press("formCancel");
        QTRY_VERIFY(!page.find(action));
        setAppLanguage(u"ru"_qs);

        QVERIFY(kept);
        QCOMPARE(sentAfter, sent);
        // Without this a language change that did nothing could pass, as long as the reopened form
        // was equally unchanged.
        QVERIFY(after != before);
        // Any text left over from the old language would differ from the form opened in the new
        // one.
        QCOMPARE(after, fresh);
    }

    // Each form from its starting values through validity to the body it sends.
    void forms() {
        // One page serves all four forms in turn, each closed and its reload begun before the next
        // opens. The bodies are compared whole, so an extra field fails as surely as a missing
        // one.
        TxPage page;
        QVERIFY(page.loaded());
        // One entry typed into a field and whether the save button must then be on. The steps
        // build on one another, so the last one has to leave the form valid.
        struct Step {
            const char* field;
            const char* text;
            bool valid;
        };
        // "open" shows the form and fills what the steps do not cover; "info" is the message
        // expected after saving, and without it no message is checked.
        struct Case {
            const char* name;
            std::function<void()> open;
            const char* save;
            std::vector<Step> steps;
            const char* path;
            Obj body;
            std::optional<QString> info;
        };
        const auto chooseIn = [&page](const char* name, int index) { page.choose(QString::fromLatin1(name), index); };
        const std::vector<Case> cases{
            {"expense",
             [&] {
                 page.screen->_expense();
                 QTRY_VERIFY(page.find("saveExpense"));
                 QCOMPARE(page.find<PickField>("expenseAccount")->select()->shownText(), u"Касса Достык · 150\u00A0000\u00A0₸"_qs);
                 // The account is already chosen, but category and amount are missing, so saving
                 // is off.
                 QVERIFY(!page.enabled("saveExpense"));
                 chooseIn("expenseCategory", 0);
                 // Only spaces count as nothing entered: the expected body has no counterparty at
                 // all, while " сч. 7 " goes out trimmed.
                 page.type("expenseCounterparty", u"   "_qs);
                 page.type("expenseDocument", u" сч. 7 "_qs);
             },
             "saveExpense",
             {{"expenseAmount", "1500.555", false}, {"expenseAmount", "12,3,4", false}, {"expenseAmount", "1 500,5", true}},
             "/expenses",
             Obj{{"fromAccountId", "a1"}, {"amount", "1500.50"}, {"categoryId", "c1"}, {"restaurantId", "r2"},
                 {"documentRef", "сч. 7"}},
             u"Расход сохранён и ждёт проведения"_qs},
            {"transfer",
             [&] {
                 page.screen->_transfer();
                 QTRY_VERIFY(page.find("saveTransfer"));
                 page.type("transferAmount", u"100"_qs);
                 // An amount alone is not enough, because the target account is still open.
                 QVERIFY(!page.enabled("saveTransfer"));
                 chooseIn("transferTo", 0);  // the same account as the source
                 QVERIFY(!page.enabled("saveTransfer"));
                 chooseIn("transferTo", 1);
                 // The step that follows shows that a transfer takes a negative amount: "-100" is
                 // valid and sent as "-100.00".
                 page.type("transferComment", u"инкассация"_qs);
             },
             "saveTransfer",
             {{"transferAmount", "-100", true}},
             "/transfers",
             Obj{{"fromAccountId", "a1"}, {"toAccountId", "a2"}, {"amount", "-100.00"}, {"comment", "инкассация"}},
             std::nullopt},
            {"adjustment",
             [&] {
                 page.screen->_adjust();
                 QTRY_VERIFY(page.find("saveAdjustment"));
                 // Turns the direction to OUT, as the body expects. The reason then follows the
                 // three-character rule, so "ab" is refused.
                 page.need<QAbstractButton>("adjustOut")->click();
                 page.type("adjustmentAmount", u"250"_qs);
             },
             "saveAdjustment",
             {{"adjustmentReason", "ab", false}, {"adjustmentReason", " пересчёт ", true}},
             "/adjustments",
             Obj{{"accountId", "a1"}, {"direction", "OUT"}, {"amount", "250.00"}, {"reason", "пересчёт"}},
             std::nullopt},
            {"settlement",
             [&] {
                 page.screen->_settlement();
                 QTRY_VERIFY(page.find("saveSettlement"));
                 QCOMPARE(page.find<PickField>("settlementClearing")->select()->shownText(), u"Wolt в пути · 8\u00A0000\u00A0₸"_qs);
                 // The commission starts at zero and not empty; the steps show that clearing it
                 // makes the form invalid again.
                 QCOMPARE(page.text("settlementCommission"), u"0"_qs);
                 QVERIFY(!page.enabled("saveSettlement"));
             },
             "saveSettlement",
             {{"settlementGross", "10 000", true}, {"settlementCommission", "", false}, {"settlementCommission", "150,25", true}},
             "/settlements",
             Obj{{"clearingAccountId", "a3"}, {"bankAccountId", "a2"}, {"gross", "10000.00"}, {"commission", "150.25"},
                 {"documentRef", ""}},
             u"Зачислено: перевод на банк и комиссия отдельным расходом"_qs},
        };
        for (const Case& c : cases) {
            c.open();
            for (const Step& s : c.steps) {
                page.type(QString::fromLatin1(s.field), QString::fromUtf8(s.text));
                // Checked after each entry and in both directions. For the expense, three decimals
                // ("1500.555") and two commas ("12,3,4") are refused, while "1 500,5" passes and
                // is sent as "1500.50".
                QVERIFY2(page.enabled(QString::fromLatin1(c.save)) == s.valid, qPrintable(QString::fromUtf8(s.text)));
            }
            const qsizetype loads = page.listQueries().size();
            page.press(QString::fromLatin1(c.save));
            // The form closes only after the server's answer, so its absence shows that the
            // request is through and the body can be read.
            QTRY_VERIFY2(!page.find(QString::fromLatin1(c.save)), c.name);
            QCOMPARE(page.bodiesTo(u"/financial-transactions"_qs + QString::fromLatin1(c.path)).last(), c.body);
            // Each saved form leads to one reload; waiting for it also keeps it out of the next
            // form's count.
            QTRY_COMPARE(page.listQueries().size(), loads + 1);
            if (c.info)
                QCOMPARE(page.message()->text, *c.info);
        }
    }

    void expenseInNetworkScopeAndWithoutAccounts() {
        TxPage page(kBoth, false, 1200, [](FakeServer& server) {
            // Only the network read, which names no branch, gets accounts; the branch read gets an
            // empty list.
            server.on("GET", b + "/financial-accounts", [](const FakeRequest& r) {
                return r.query.hasQueryItem("restaurantId") ? items({}) : items(accounts());
            });
        });
        QVERIFY(page.loaded());
        // No accounts: the forms open with nothing chosen and cannot be sent.
        page.screen->_expense();
        QTRY_VERIFY(page.find("saveExpense"));
        page.choose("expenseCategory", 0);
        page.type("expenseAmount", u"10"_qs);
        // Category and amount are filled in, so the missing account is the only thing that holds
        // the button back.
        QVERIFY(!page.enabled("saveExpense"));
        page.press("formCancel");
        QTRY_VERIFY(!page.find("saveExpense"));
        page.screen->_settlement();
        // A settlement cannot start without its two accounts, so the page explains what is needed
        // and opens no form.
        QTRY_VERIFY(page.message());
        QCOMPARE(page.message()->text,
                 u"Нужны счёт «Эквайринг в пути» и банк: откройте «Вся сеть» или создайте банк на вкладке «Счета»"_qs);
        QVERIFY(!page.find("saveSettlement"));

        page.need<QAbstractButton>("scope-true")->click();
        // The form takes its accounts from the screen, so the network's three must have arrived
        // before it is opened.
        QTRY_COMPARE(page.screen->accounts().size(), 3);
        page.screen->_expense();
        QTRY_VERIFY(page.find("saveExpense"));
        page.choose("expenseCategory", 0);
        page.type("expenseAmount", u"10"_qs);
        page.press("saveExpense");
        QTRY_COMPARE(page.bodiesTo("/expenses").size(), 1);
        // An expense entered for the whole network names no branch, whereas the same form in
        // branch scope sends r2.
        QVERIFY(!page.bodiesTo("/expenses")[0].contains("restaurantId"));
    }

    void recordedQuickOperation() {
        TxPage page;
        QVERIFY(page.loaded());
        // A 409 with this code means that the server already holds the operation, so the page
        // treats it as recorded: the form closes, a message says so and the list is read again. A
        // 409 with another code is shown as an error.
        page.server().on("POST", b + "/financial-transactions/transfers", FakeResponse::error(409, "IDEMPOTENCY_KEY_REUSED"));
        page.screen->_transfer();
        QTRY_VERIFY(page.find("saveTransfer"));
        page.choose("transferTo", 1);
        page.type("transferAmount", u"5000"_qs);
        const qsizetype loads = page.listQueries().size();
        page.press("saveTransfer");
        QTRY_VERIFY(!page.find("saveTransfer"));
        QTRY_VERIFY(page.message() && page.message()->key == u"operationRecorded");
        QCOMPARE(page.listQueries().size(), loads + 1);
    }

    // An expense whose answer is lost: the form says it may have gone, Escape closes it without
    // asking about what was sent and the list is read again; a new form offers the unanswered
    // expense, and filled the same way it goes under the first key. After a restart the form
    // offers it again, and "Отправить снова" sends the very same request: one booking each.
    void anUnansweredExpenseGoesOnceFromAReopenedForm() {
        // Sets the real question, so that its absence after Escape says something; without one
        // there would be nothing to appear.
        tabroSetDiscardQuestion([](QWidget* context) { return confirmDiscard(context); });
        // Shared by both pages below, it plays the storage that outlives the program; all else of
        // the first page is gone.
        const auto store = std::make_shared<MemoryStore>();
        const QString path = b + "/financial-transactions/expenses";
        const auto fill = [](TxPage& page, const QString& amount) {
            page.screen->_expense();
            QTRY_VERIFY(page.find("saveExpense"));
            page.choose("expenseCategory", 0);
            page.type("expenseAmount", amount);
        };
        // Declared outside the first page's scope, as the key is compared after that page is
        // closed.
        QByteArray second;
        {
            TxPage page(kBoth, false, 1200, {}, store);
            QVERIFY(page.loaded());
            // The request reaches the server and is logged, but the answer does not come back, so
            // the page cannot know whether the expense was booked.
            page.server().on("POST", path, FakeResponse::dropped());
            fill(page, u"777"_qs);
            // Nothing has been sent yet, so there is nothing to offer.
            QVERIFY(!page.shows("keptUnanswered"));
            page.press("saveExpense");
            QTRY_VERIFY(page.shows("formError"));
            QVERIFY2(page.text("formError").contains(u"могла пройти"_qs), qPrintable(page.text("formError")));
            QTRY_VERIFY(page.shows("keptUnanswered"));
            // The key of the first try; the repeat must carry the same one for the server to
            // recognise it.
            const QByteArray first = page.server().requests("POST", path).first().header("Idempotency-Key");
            const qsizetype loads = page.listQueries().size();
            page.pressKey("expenseAmount", Qt::Key_Escape);
            QTRY_VERIFY(!page.find("saveExpense"));
            QVERIFY(!page.find("unsavedChanges.text"));
            // The expense may have been booked in spite of the lost answer, so closing the form
            // reads the list again.
            QTRY_COMPARE(page.listQueries().size(), loads + 1);

            fill(page, u"777"_qs);
            QTRY_VERIFY(page.shows("keptUnanswered"));
            // From now on the server answers, so the repeat succeeds and settles the first
            // expense.
            page.server().on("POST", path, FakeResponse::json(Obj{{"id", "t20"}, {"type", "EXPENSE"}}));
            page.press("saveExpense");
            QTRY_VERIFY(!page.find("saveExpense"));
            QSet<QByteArray> keys;
            for (const FakeRequest& r : page.server().requests("POST", path))
                keys.insert(r.header("Idempotency-Key"));
            // Both requests are in the log, and the set collapses to one entry only if they used
            // the same key.
            QCOMPARE(keys, QSet<QByteArray>{first});

            // Another expense lost, then the program closes.
            page.server().on("POST", path, FakeResponse::dropped());
            fill(page, u"888"_qs);
            // The first expense was answered, so the new form no longer offers it, even though the
            // store is the same.
            QVERIFY(!page.shows("keptUnanswered"));
            page.press("saveExpense");
            QTRY_VERIFY(page.shows("keptUnanswered"));
            second = page.server().requests("POST", path).last().header("Idempotency-Key");
            // A different expense needs a key of its own; under the old one it would pass for a
            // repeat of the 777.
            QVERIFY(second != first);
        }
        // A new page has a new server with an empty log, so the single request counted below can
        // only be the resend.
        TxPage page(kBoth, false, 1200, {}, store);
        QVERIFY(page.loaded());
        page.server().on("POST", path, FakeResponse::json(Obj{{"id", "t21"}, {"type", "EXPENSE"}}));
        page.screen->_expense();
        // The form was only opened and not filled, so what it offers can come only from the store.
        QTRY_VERIFY(page.shows("keptUnanswered"));
        QVERIFY(page.enabled("keptResend"));
        const qsizetype loads = page.listQueries().size();
        page.press("keptResend");
        QTRY_VERIFY(!page.find("saveExpense"));
        QCOMPARE(page.server().requests("POST", path).size(), 1);
        QCOMPARE(page.server().requests("POST", path).first().header("Idempotency-Key"), second);
        // The amount was typed into the earlier page; here it shows that the body was kept along
        // with the key.
        QCOMPARE(page.server().requests("POST", path).first().json()["amount"].toString(), u"888.00"_qs);
        QTRY_COMPARE(page.listQueries().size(), loads + 1);
        // Answered, nothing is left to offer.
        QVERIFY(awaitTask(page.c().api().keys()->unanswered(FinanceApi::expenseSubject())).isEmpty());
        // The question was set outside the page and does not go with it, so it is cleared here.
        tabroSetDiscardQuestion({});
    }

    // Deletes the screen while its list request is held, then lets the answer come. The load must
    // end without touching the deleted screen.
    void closedWhileLoading() {
        FakeHold gate;
        auto page = std::make_unique<TxPage>(kBoth, false, 1200, [&gate](FakeServer& server) {
            server.on("GET", b + "/financial-transactions", items(transactions()).held(gate));
        });
        // The request must already be on its way, or the screen would be closed before there was
        // anything to interrupt.
        QVERIFY(page->server().waitForRequest("GET", b + "/financial-transactions"));
        // Only the screen goes; the window, the controller and the server stay, so the late answer
        // still has a client to arrive at.
        delete page->screen.data();
        gate.release();
        // Waits until the answer has been delivered, since the danger lies in what runs at that
        // moment.
        QVERIFY(allAnswered(*page->c().api().client()));
        QVERIFY(!page->screen);
    }
};

TABRO_TEST(TransactionsScreenTest)
#include "transactions_screen_test.moc"
