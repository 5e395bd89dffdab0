// The daily expenses page through the fake server: what it asks for each scope and day, how it
// takes a refused or failed read, how entries merge and group, the operation sheet of each kind,
// the date-time form, and loads that overtake one another or outlive the page.
#include "finance_calls.h"
#include "finance_fixture.h"
#include "i18n/common/strings.h"
#include "screen_harness.h"
#include "test_main.h"
#include "ui/common/message_area.h"
#include "ui/finance/finance_common.h"
#include "ui/finance/till/cash_screens.h"
#include "widgets/components.h"
#include "widgets/kit_control.h"
#include "widgets/overlay.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>

namespace {

// The full request paths, used both to set the fake server's answers and to pick the page's own
// reads out of all the requests sent.
const QString kCash = u"/api/v1/cash-operations"_qs;
const QString kTransactions = u"/api/v1/financial-transactions"_qs;
// Given to the page as today, so expected dates don't depend on the clock: day offset 0 is
// 2026-03-05 and offset 1 is 2026-03-04.
const QDate kDay(2026, 3, 5);

// A minimal entry as the server would send it. A null branch leaves restaurantId out altogether,
// which stands for an entry of the company and not of a branch.
QJsonObject entry(const QString& id, const QJsonValue& branch, const QString& direction, const QString& amount,
                  const QString& status = u"POSTED"_qs) {
    QJsonObject e{{"id", id}, {"direction", direction}, {"amount", amount}, {"status", status}};
    if (!branch.isNull())
        e.insert("restaurantId", branch);
    return e;
}

// Wraps the entries in the "items" object that both list reads answer with.
QJsonObject items(const QList<QJsonObject>& list) {
    QJsonArray array;
    for (const QJsonObject& o : list)
        array.append(o);
    return QJsonObject{{"items", array}};
}

// Reads the entries through the same fromJson() the sheets are built with here, for tests that
// call the merge without a page.
QList<DailyExpense> records(const QList<QJsonObject>& list) {
    QList<DailyExpense> out;
    for (const QJsonObject& o : list)
        out.append(DailyExpense::fromJson(o));
    return out;
}

// Joins id and kind, as in "c1:CASH", so a comparison shows which of the two lists an entry was
// taken from as well as its place.
QStringList idsOf(const QList<DailyExpense>& entries) {
    QStringList ids;
    for (const DailyExpense& e : entries)
        ids.append(e.id + u':' + e.kind);
    return ids;
}

// The page with its signed-in controller and fake server. The screen is declared last and so
// destroyed first, while the controller it refers to is still alive.
struct Page {
    std::unique_ptr<ControllerFixture> f;
    std::unique_ptr<DailyExpensesScreen> screen;

    Page() : f(financeFixture({"dds.view"})) {}
    // Sets what both reads get from now on. It loads nothing itself: call it before open(), or
    // follow it with settle() to have an open page read again.
    void answer(const QList<QJsonObject>& cash, const QList<QJsonObject>& expenses) {
        f->server.on("GET", kCash, FakeResponse::json(items(cash)));
        f->server.on("GET", kTransactions, FakeResponse::json(items(expenses)));
    }
    // Showing the page starts its first load without a call to settle(); the tests that count
    // requests rely on this.
    void open() {
        screen = std::make_unique<DailyExpensesScreen>(*f->controller, [] { return kDay; });
        screen->resize(900, 700);
        screen->show();
    }
    // Waits for the load under way to end.
    void settle() { awaitTask(screen->load()); }
    // The page's reads in the order they were sent, without those of signing in. mid(8) cuts
    // "/api/v1/", so the result reads like "cash-operations?from=2026-03-05&to=2026-03-05".
    QStringList sent() const {
        QStringList list;
        for (const FakeRequest& r : f->server.requests())
            if (r.path == kCash || r.path == kTransactions)
                list.append(r.path.mid(8) + u'?' + sentQuery(r));
        return list;
    }
    std::optional<PageMessage> message() const { return MessageArea::of(screen.get())->shown(); }
};

} // namespace

class DailyExpensesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void eachScopeAndDayAsksTheirReads() {
        Page p;
        p.answer({}, {});
        p.open();
        // Each load sends two reads, cash first. Waiting for the pair before the next switch keeps
        // the loads from overlapping, so the order of the whole list can be compared.
        QTRY_COMPARE(p.sent().size(), 2);
        const QString branch = p.f->controller->currentBranch()->id;
        // The page opens on the whole network, whose reads carry no restaurantId; from here on
        // they name the current branch.
        p.screen->setNetwork(false);
        QTRY_COMPARE(p.sent().size(), 4);
        // One day back from kDay. The branch chosen before stays in force, and both ends of the
        // period move to 2026-03-04.
        p.screen->setDayOffset(1);
        QTRY_COMPARE(p.sent().size(), 6);
        QCOMPARE(p.sent(), (QStringList{
                               "cash-operations?from=2026-03-05&to=2026-03-05",
                               "financial-transactions?type=EXPENSE&from=2026-03-05&to=2026-03-05",
                               "cash-operations?restaurantId=" + branch + "&from=2026-03-05&to=2026-03-05",
                               "financial-transactions?restaurantId=" + branch +
                                   "&type=EXPENSE&from=2026-03-05&to=2026-03-05",
                               "cash-operations?restaurantId=" + branch + "&from=2026-03-04&to=2026-03-04",
                               "financial-transactions?restaurantId=" + branch +
                                   "&type=EXPENSE&from=2026-03-04&to=2026-03-04",
                           }));
        // The switches shown drive the same.
        QVERIFY(p.screen->findChild<QWidget*>(u"expensesDay"_qs));
        QVERIFY(p.screen->findChild<QWidget*>(u"scopeBar"_qs));
    }

    // Without the right to see transactions the till's operations still show; any other
    // refusal fails the load and keeps what was shown.
    void aRefusedTransactionListIsNoneButAFailureIsShown() {
        Page p;
        p.f->server.on("GET", kCash, FakeResponse::json(items({entry("c1", "r1", "OUT", "100.00")})));
        // A 403 on this read counts as an empty list: the load succeeds with the till's one entry
        // and no message.
        p.f->server.on("GET", kTransactions, FakeResponse::error(403, "FORBIDDEN"));
        p.open();
        p.settle();
        QVERIFY(p.screen->groups());
        QCOMPARE(p.screen->groups()->size(), 1);
        QCOMPARE(p.screen->groups()->first().entries.size(), 1);
        QVERIFY(!p.message());

        p.f->server.on("GET", kTransactions, FakeResponse::error(500, "INTERNAL_ERROR", "Сбой"));
        // The cash read now succeeds with nothing in it. Were the failed load to show the half it
        // did get, c1 would vanish, so c1 still being there proves that a failed load changes no
        // entries.
        p.f->server.on("GET", kCash, FakeResponse::json(items({})));
        p.settle();
        QVERIFY(p.message());
        QCOMPARE(p.message()->tone, PageMessage::Tone::error);
        QCOMPARE(p.screen->groups()->first().entries.size(), 1);
        // The card is still listed too, not just kept in the groups.
        QVERIFY(p.screen->rows()->indexOf(u"expense-c1"_qs) >= 0);
    }

    void cashFirstThenExpensesNeitherSharedNorCancelled() {
        // "shared" is in both lists under one id and must come out once, as the till's entry. Of
        // the other expenses, the cancelled e2 is dropped while the pending e3 stays, though it
        // has no branch.
        const QList<QJsonObject> cash{entry("c1", "r1", "OUT", "100.00"), entry("shared", "r2", "OUT", "30.00")};
        const QList<QJsonObject> expenses{entry("e1", "r1", "OUT", "40.00"), entry("shared", "r2", "OUT", "30.00"),
                                          entry("e2", "r1", "OUT", "5.00", "CANCELLED"),
                                          entry("e3", QJsonValue(), "OUT", "70.00", "PENDING")};
        // Cash entries come first in their own order, followed by the expenses that are left.
        QCOMPARE(idsOf(mergeDailyEntries(records(cash), records(expenses))),
                 (QStringList{"c1:CASH", "shared:CASH", "e1:EXPENSE", "e3:EXPENSE"}));
    }

    // Groups come in the order of their first entry; deposits and reversed entries are listed
    // but not counted; an unknown branch keeps its own group under the company's name.
    void groupsAndTotals() {
        Page p;
        // For r2 the total is 100.50 + 19.50 = 120: the pending e2 counts and the reversed c3 does
        // not. r1 has only a deposit, so its total is 0 although the card is listed.
        p.answer({entry("c1", "r2", "OUT", "100.50"), entry("c2", "r1", "IN", "50.00"),
                  entry("c3", "r2", "OUT", "30.00", "REVERSED"), entry("c4", "gone", "OUT", "10.00")},
                 {entry("e1", QJsonValue(), "OUT", "1000.00"), entry("e2", "r2", "OUT", "19.50", "PENDING")});
        p.open();
        p.settle();
        const QList<DailyExpenseGroup>& groups = *p.screen->groups();
        QStringList headings;
        // Headings and cards share one flat list of rows, so the headings are picked out to check
        // their order and totals.
        for (const DailyExpenseRows::Row& row : p.screen->rows()->rows())
            if (row.heading)
                headings.append(row.title);
        QCOMPARE(headings, (QStringList{u"Достык · 120\u00A0₸"_qs, u"Абая · 0\u00A0₸"_qs, u"Компания · 10\u00A0₸"_qs,
                                        u"Компания · 1\u00A0000\u00A0₸"_qs}));
        // The last two groups bear the same name but stay apart, because one has an id that
        // matches no branch and the other has none.
        QCOMPARE(groups[2].restaurantId, std::optional<QString>(u"gone"_qs));
        QCOMPARE(groups[3].restaurantId, std::nullopt);
        // The key has to be on the page: indexOf() gives a negative number for an unknown one,
        // which is no valid index.
        const auto row = [&p](const QString& key) {
            return p.screen->rows()->rows()[size_t(p.screen->rows()->indexOf(key))];
        };
        QCOMPARE(row(u"expense-c2"_qs).amount, u"+50\u00A0₸"_qs);
        // The sign is U+2212 and not a hyphen, and a no-break space stands before the currency. A
        // reversed entry keeps its sign and amount though it is left out of the total.
        QCOMPARE(row(u"expense-c3"_qs).amount, u"\u221230\u00A0₸"_qs);
        QVERIFY(row(u"expense-c3"_qs).reversed);
        // e1 has no typeName, so its title is the general word for an expense.
        QCOMPARE(row(u"expense-e1"_qs).title, u"Расход"_qs);
        // Each card stands where its key says, one painted widget for them all.
        QVERIFY(p.screen->rows()->rowRect(u"expense-e2"_qs).top() > p.screen->rows()->rowRect(u"expense-c1"_qs).top());
        // An unknown key gives an empty rectangle rather than that of another card.
        QVERIFY(p.screen->rows()->rowRect(u"expense-none"_qs).isEmpty());
    }

    void subtitlesAndTheEmptyDay() {
        Page p;
        // Has both a counterparty and a reason, and these two make up the subtitle; neither the
        // type nor the account appears in it.
        QJsonObject withAll = entry("c1", "r1", "OUT", "10.00");
        withAll.insert("typeName", "Хозрасходы");
        withAll.insert("counterparty", "ИП Ахметов");
        withAll.insert("reason", "Мыло");
        withAll.insert("accountName", "Касса");
        // A comment is shown in place of the reason. Money going out names its account as the
        // destination, and the reversal is noted at the end.
        QJsonObject toAccount = entry("c2", "r1", "OUT", "10.00", "REVERSED");
        toAccount.insert("accountName", "Сейф");
        toAccount.insert("comment", "Инкассация");
        toAccount.insert("reason", "не видна");
        // The same account on money coming in is named as the source, and with no other details it
        // is the whole subtitle.
        QJsonObject fromAccount = entry("c3", "r1", "IN", "10.00");
        fromAccount.insert("accountName", "Сейф");
        p.answer({withAll, toAccount, fromAccount}, {});
        p.open();
        p.settle();
        const auto subtitle = [&p](const QString& key) {
            return p.screen->rows()->rows()[size_t(p.screen->rows()->indexOf(key))].subtitle;
        };
        QCOMPARE(subtitle(u"expense-c1"_qs), u"ИП Ахметов · Мыло"_qs);
        QCOMPARE(subtitle(u"expense-c2"_qs), u"Инкассация · в «Сейф» · сторно"_qs);
        QCOMPARE(subtitle(u"expense-c3"_qs), u"из «Сейф»"_qs);

        // The same page now reads a day without entries, so this also covers going from a full
        // list to an empty one.
        p.answer({}, {});
        p.settle();
        QTRY_VERIFY(p.screen->findChild<QLabel*>(u"noDailyExpenses"_qs)->isVisible());
        QCOMPARE(p.screen->findChild<QLabel*>(u"noDailyExpenses"_qs)->text(), u"За день расходов и изъятий нет"_qs);
    }

    void theSheetOfEachKind_data() {
        QTest::addColumn<QJsonObject>("shown");
        // The rows of the sheet as "label=value", in the order they are shown.
        QTest::addColumn<QStringList>("facts");
        QJsonObject deposit = entry("c1", "r3", "IN", "5000.00");
        // The kind is set by hand because this record is read on its own, not merged from one of
        // the two lists.
        deposit.insert("kind", "CASH");
        deposit.insert("typeName", "Размен");
        deposit.insert("accountName", "Сейф");
        deposit.insert("reason", "Утро");
        deposit.insert("createdByName", "Ким Д.");
        // 04:30 UTC is 09:30 at UTC+5, the zone the sheet is given below.
        deposit.insert("occurredAt", "2026-03-05T04:30:00Z");
        deposit.insert("tillBalance", "15000.00");
        QTest::newRow("cash deposit")
            << deposit
            << QStringList{"Филиал=Мангилик Ел", "Направление=Внесение", "Откуда=Сейф", "Комментарий=Утро",
                           "Кто провёл=Ким Д.", "Когда=05.03.2026, 09:30", "Статус=Проведена",
                           u"В кассе после=15\u00A0000\u00A0₸"_qs};
        // Without a time the row for it stays, with an empty value, while a missing comment,
        // author or till balance has no row. There is no typeName either, so the title is expected
        // to be empty.
        QJsonObject withdrawal = entry("c2", "r3", "OUT", "700.00", "REVERSED");
        withdrawal.insert("kind", "CASH");
        withdrawal.insert("accountName", "Касса");
        withdrawal.insert("categoryName", "Хозтовары");
        withdrawal.insert("counterparty", "ИП Ахметов");
        QTest::newRow("cash withdrawal, reversed")
            << withdrawal
            << QStringList{"Филиал=Мангилик Ел", "Направление=Изъятие", "Статья=Хозтовары", "Куда=Касса",
                           "Кому или от кого=ИП Ахметов", "Когда=", "Статус=Сторнирована"};
        QJsonObject expense = entry("e1", "r3", "OUT", "900.00", "PENDING");
        expense.insert("kind", "EXPENSE");
        expense.insert("accountName", "Расчётный счёт");
        expense.insert("comment", "Свет");
        // Set on purpose although no row is expected for it: the till balance isn't shown for an
        // expense.
        expense.insert("tillBalance", "1.00");
        // Text that can't be read as a time gives an empty value, just as a missing one does.
        expense.insert("occurredAt", "не время");
        QTest::newRow("expense")
            << expense
            << QStringList{"Филиал=Мангилик Ел", "Счёт=Расчётный счёт", "Комментарий=Свет", "Когда=",
                           "Статус=Ожидает"};
    }
    void theSheetOfEachKind() {
        QFETCH(QJsonObject, shown);
        QFETCH(QStringList, facts);
        // The operation's time in its own branch's zone (UTC+5 here), not the chosen branch's.
        CashOperationSheet sheet(DailyExpense::fromJson(shown), u"Мангилик Ел"_qs, u"UTC+05:00"_qs);
        QStringList seen;
        // Order counts as well as content, so the facts are joined into one list and compared
        // whole.
        for (const auto& [label, value] : sheet.facts())
            seen.append(label + u'=' + value);
        QCOMPARE(seen, facts);
        // Drives two checks: the badge exists only for a reversed operation, and only then is the
        // amount struck out.
        const bool reversed = shown.value("status").toString() == u"REVERSED";
        QCOMPARE(sheet.findChild<QWidget*>(u"expenseOperationReversed"_qs) != nullptr, reversed);
        auto* amount = sheet.findChild<QLabel*>(u"expenseOperationAmount"_qs);
        QCOMPARE(amount->font().strikeOut(), reversed);
        // Only the sign is compared: plus for money in, U+2212 for money out.
        QCOMPARE(amount->text().left(1), shown.value("direction").toString() == u"IN" ? u"+"_qs : u"\u2212"_qs);
        // An expense has the general title whatever its fields, while a till operation is titled
        // by its typeName, even when that is missing.
        QCOMPARE(sheet.findChild<QLabel*>(u"expenseOperationTitle"_qs)->text(),
                 shown.value("kind").toString() == u"EXPENSE" ? u"Расход"_qs : shown.value("typeName").toString());
    }

    // A switch of language re-texts the page and an open operation sheet in place: the day switch
    // keeps its press and focus, the sheet its rows, and nothing is read again.
    void aLanguageSwitchRetextsInPlace() {
        Page p;
        QJsonObject cash = entry("c1", "r3", "OUT", "100.00", "REVERSED");
        cash.insert("kind", "CASH");
        p.answer({cash}, {});
        p.open();
        p.settle();
        // A QPointer turns null if the button is deleted, so a page that rebuilt its switch would
        // fail the check instead of leaving a dangling pointer.
        const QPointer<QPushButton> yesterday = p.screen->findChild<QPushButton*>(u"expensesDay-1"_qs);
        QVERIFY(yesterday);
        yesterday->setFocus(Qt::MouseFocusReason);
        // Focus arrives only once the window is active, which takes some turns of the event loop.
        QTRY_VERIFY(yesterday->hasFocus());
        CashOperationSheet sheet(DailyExpense::fromJson(cash), u"Мангилик Ел"_qs, u"UTC+05:00"_qs);
        // Both counts are taken before the switch, to show later that no row was added or lost and
        // no request sent.
        const qsizetype rows = sheet.findChildren<QWidget*>(u"operationFact"_qs).size();
        const qsizetype sent = p.sent().size();
        // Reads the texts from the live widgets at each call. Their order must match that of
        // expected() below.
        const auto shown = [&] {
            QStringList texts{yesterday ? yesterday->text() : QString(),
                              p.screen->findChild<QPushButton*>(u"scope-true"_qs)->text(),
                              sheet.findChild<StatusBadge*>(u"expenseOperationReversed"_qs)->label()->text()};
            for (const auto& [label, value] : sheet.facts())
                texts << label;
            return texts;
        };
        // The last four are the labels of this sheet's facts: the entry has no account, comment or
        // author, so no other rows appear.
        const auto expected = [](const Strings& s) {
            const FinanceTexts& t = s.finance();
            return QStringList{t.yesterday(), t.wholeNetwork(), t.reversed(), t.branch(),
                               t.direction(), t.when(),         t.status()};
        };
        QCOMPARE(shown(), expected(stringsFor(u"ru"_qs)));

        setAppStrings(stringsFor(u"kk"_qs));
        // Setting the strings alone is not enough here; the widgets re-text themselves on this
        // announcement.
        tabroAnnounceLanguage();
        // Only gathers the results. A failed check returns from the test at once, so Russian is
        // restored first; otherwise the tests after this one would run in Kazakh.
        const QStringList after = shown();
        const bool kept = yesterday && yesterday == p.screen->findChild<QPushButton*>(u"expensesDay-1"_qs) &&
                          yesterday->hasFocus() &&
                          sheet.findChildren<QWidget*>(u"operationFact"_qs).size() == rows;
        setAppStrings(stringsFor(u"ru"_qs));
        tabroAnnounceLanguage();

        QCOMPARE(after, expected(stringsFor(u"kk"_qs)));
        // Guards against an empty proof: if the two languages had the same texts, the comparison
        // above would pass without any re-texting.
        QVERIFY(after != expected(stringsFor(u"ru"_qs)));
        QVERIFY(kept);
        QCOMPARE(p.sent().size(), sent);
    }

    void labelAndValueStandSideBySideWhenTheRowAllows() {
        // The limit is 350 and grows with the text scale: at 1.5 it is 350 × 1.5 = 525, where 525
        // still fits and 524 does not.
        QVERIFY(CashOperationSheet::sideBySide(350, 1.0));
        QVERIFY(!CashOperationSheet::sideBySide(349, 1.0));
        QVERIFY(CashOperationSheet::sideBySide(525, 1.5));
        QVERIFY(!CashOperationSheet::sideBySide(524, 1.5));
    }

    void dateTimes() {
        // A late evening in UTC is the next morning at UTC+5.
        QCOMPARE(dmyHm(u"2025-03-04T19:07:00Z"_qs, u"UTC+05:00"_qs), u"05.03.2025, 00:07"_qs);
        // A time without a zone is taken as local already, so 09:07 stays 09:07.
        QCOMPARE(dmyHm(u"2025-03-05T09:07:00"_qs, u"UTC+05:00"_qs), u"05.03.2025, 09:07"_qs);
        // Unreadable text and a missing value both give an empty string, not an error.
        QCOMPARE(dmyHm(u"вчера"_qs), QString());
        QCOMPARE(dmyHm(QVariant()), QString());
    }

    void tappingACardOpensItsSheet() {
        Page p;
        QJsonObject cash = entry("c1", "r3", "OUT", "100.00");
        cash.insert("typeName", "Такси");
        p.answer({cash}, {});
        p.open();
        p.screen->resize(1200, 800);
        p.settle();
        p.screen->rows()->tap(u"expense-c1"_qs);
        QTRY_VERIFY(visibleNamed(u"expenseOperation"_qs));
        // The cast is unchecked and relies on this object name belonging to a CashOperationSheet.
        auto* sheet = static_cast<CashOperationSheet*>(visibleNamed(u"expenseOperation"_qs));
        // The sheet gets the name of branch r3, looked up by the page from the entry's
        // restaurantId.
        QCOMPARE(sheet->facts().first(), (QPair<QString, QString>(u"Филиал"_qs, u"Мангилик Ел"_qs)));
        // Closes the sheet so that later tests don't find it by the same name.
        TabroRoute::of(sheet)->dismiss();
    }

    // Two quick scope changes answered out of order: the newest one is shown.
    void theNewestLoadWins() {
        Page p;
        p.answer({}, {});
        p.open();
        p.settle();
        // Holds back the answer to the first of the two loads until it is released, which fixes
        // the order the answers come in.
        FakeHold older;
        p.f->server.on("GET", kCash,
                       FakeResponse::json(items({entry("old", "r1", "OUT", "1.00")})).held(older));
        p.screen->setNetwork(false);
        // The older load must have sent its read before the answer is replaced, or it would be
        // given the new one.
        QVERIFY(older.waitForRequest());
        p.f->server.on("GET", kCash, FakeResponse::json(items({entry("new", "r1", "OUT", "2.00")})));
        p.screen->setNetwork(true);
        // The newer load is finished and shown before the older one gets its answer, the very
        // order that could put old entries back.
        QTRY_VERIFY(p.screen->rows()->indexOf(u"expense-new"_qs) >= 0);
        older.release();
        // The overtaken load still reads its transactions, then ends without showing them.
        QVERIFY(p.f->server.waitForRequest("GET", kTransactions, 3));
        // Wait until no request is open before checking that "old" is absent; checked sooner, it
        // would pass only because the load hadn't finished.
        QVERIFY(allAnswered(*p.f->controller->api().client()));
        QVERIFY(p.screen->rows()->indexOf(u"expense-old"_qs) < 0);
        QVERIFY(p.screen->rows()->indexOf(u"expense-new"_qs) >= 0);
    }

    void closingThePageMidLoadTouchesNothing() {
        Page p;
        FakeHold gate;
        p.f->server.on("GET", kCash, FakeResponse::json(items({entry("c1", "r1", "OUT", "1.00")})).held(gate));
        p.f->server.on("GET", kTransactions, FakeResponse::json(items({})));
        p.open();
        // Makes sure the load is under way, so the page is destroyed while its first read waits
        // for an answer.
        QVERIFY(gate.waitForRequest());
        // From here the load outlives its page, and whatever it does after the release must not
        // reach the deleted widget.
        p.screen.reset();
        gate.release();
        // The expenses read still goes out from the load, which then ends without its page.
        QVERIFY(p.f->server.waitForRequest("GET", kTransactions));
        // Lets the load run to its end inside the test, so a touch of the deleted page would
        // happen here and not in some later test.
        QVERIFY(allAnswered(*p.f->controller->api().client()));
    }
};

TABRO_TEST(DailyExpensesTest)

#include "daily_expenses_test.moc"
