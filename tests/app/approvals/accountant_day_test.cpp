// The accountant's day over the fake server: the block's counters and its all-clear line, the
// list page's cases and the line of cases not sent, where each case leads, the categories a
// transaction may take, classifying on the spot, and the language reload that keeps the cards.
#include "approvals_fixture.h"
#include "kit_test_theme.h"
#include "format/display_forms.h"
#include "i18n/common/strings.h"
#include "i18n/finance/accountant_texts.h"
#include "test_main.h"
#include "ui/common/form_helpers.h"
#include "ui/common/pick_field.h"
#include "ui/common/windows/floating_windows.h"
#include "ui/finance/accountant_day.h"
#include "ui/finance/till/till_sessions_screen.h"
#include "widgets/controls.h"

#include <QComboBox>

using namespace Qt::StringLiterals;

namespace {
// Every page in these tests is built with this one pair of rights, so changing it reaches all of
// them at once.
const QStringList kRights{u"finance.transaction.create"_s, u"dds.view"_s};

// The id and the day matter most here, as the tests find a card by both: caseOf(type, "t0",
// "2026-03-01") is later looked up as accountantItem-t0-2026-03-01. The note is the same for each
// case, and the amount is negative unless given.
Obj caseOf(const QString& type, const QString& id, const QString& day, const char* amount = "-100.00") {
    return Obj{{"entityType", type}, {"entityId", id}, {"title", QString(u"Случай "_s + id)},
               {"note", "Достык"},   {"day", day},     {"amount", amount}};
}

// Ids run t0, t1 and on, and the last digit of the day is i % 10, so the date stays valid past
// ten: t0 falls on 2026-03-10, t9 on 2026-03-19 and t10 on 2026-03-10 again. The id still keeps
// each pair of id and day unique.
Arr transactions(int n, int from = 0) {
    Arr out;
    for (int i = from; i < from + n; ++i)
        out.append(caseOf(u"FINANCIAL_TRANSACTION"_s, u"t"_s + QString::number(i),
                          u"2026-03-1"_s + QString::number(i % 10)));
    return out;
}

// The count is given apart from the cases, so it may exceed them; the list page shows the
// difference as the number not sent.
Obj unclassified(int count, const Arr& cases) {
    return Obj{{"code", "UNCLASSIFIED"}, {"title", "Без статьи"}, {"count", count}, {"items", cases}};
}

// Holds the page fixture and records what the block asks of its host. The callbacks made in
// block() capture this, so a DayPage has to stay where it was made for as long as its window
// lives.
struct DayPage {
    PageFixture x;
    // Places handed to the block's open callback, in the order they came.
    QStringList opened;
    int reloads = 0;

    explicit DayPage(const std::function<void(FakeServer&)>& routes = {}) : x(kRights, routes) {}

    // The fixture's window is the parent and so owns the block; the returned pointer is for
    // looking only. The window is shown here because the tests go on to send real mouse clicks to
    // its widgets.
    AccountantDayBlock* block(const QJsonObject& day) {
        auto* made = new AccountantDayBlock(
            x.controller(), AccountantDay::fromJson(day), [this](const QString& place) { opened << place; },
            [this]() -> QCoro::Task<void> {
                // The body counts and returns without ever suspending, so the captured pointer is
                // read while the closure is still alive. An await put before this line would make
                // it depend on how long the closure lasts.
                ++reloads;
                co_return;
            },
            x.window.get());
        x.window->layout()->addWidget(made);
        x.window->show();
        return made;
    }
    // The list page of one counter, opened from its row.
    AccountantDayListPage* list(const QJsonObject& counter) {
        // The day is part of the data, so nothing shown depends on the date of the test run.
        block(Obj{{"today", "2026-03-15"}, {"counters", Arr{counter}}});
        auto* row = x.find<TabroListRow>(u"accountantCounter-"_s + counter.value("code").toString());
        // QVERIFY leaves its function with a bare return, which does not compile in a function
        // that returns a pointer. The void lambda takes that return, and it ends the lambda only,
        // not list().
        [&] { QVERIFY(row); }();
        QTest::mouseClick(row, Qt::LeftButton);
        AccountantDayListPage* page = nullptr;
        // The assignment sits inside the polled condition, so each try looks the page up again and
        // the pointer holds the result of the last one. The extra parentheses mark the assignment
        // as meant.
        [&] { QTRY_VERIFY((page = x.find<AccountantDayListPage>())); }();
        return page;
    }
    // Counts by object name because the window may hold other cards, such as the block's own. It
    // looks at the widget tree and not at visibility: a hidden card, or one still waiting for
    // deleteLater, is counted too.
    int cards() const {
        int n = 0;
        for (QWidget* w : x.window->findChildren<TabroCard*>())
            if (w->objectName().startsWith(u"accountantItem-"_s))
                ++n;
        return n;
    }
};
} // namespace

class AccountantDayTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // An empty list of counters is what brings the all-clear line. Its date is the server's today
    // in display form: 2026-03-15 becomes 15.03.2026.
    void allClear() {
        DayPage p;
        p.block(Obj{{"today", "2026-03-15"}, {"counters", Arr{}}});
        QVERIFY(p.x.find(u"today.accountant"_s));
        QCOMPARE(p.x.find<QLabel>(u"accountantDayTitle"_s)->text(), u"День бухгалтера"_s);
        QVERIFY(p.x.find(u"accountantAllClear"_s));
        QCOMPARE(p.x.find<QLabel>(u"accountantAllClearText"_s)->text(), u"Всё сходится на 15.03.2026"_s);
        // The note explains the counter rows, so with no rows it is not there at all.
        QVERIFY(!p.x.find(u"accountantDayNote"_s));
    }

    // A change of theme re-colours the block in place: its card and rows stay, its texts take
    // the new theme's colours.
    void aThemeChangeKeepsTheBlock() {
        // Declared before the page, so that the block is built under the light theme and is
        // destroyed before the scope ends.
        const KitScope scope({.theme = kitTheme(TabroBrightness::light)});
        DayPage p;
        p.block(Obj{{"today", "2026-03-15"},
                    {"counters", Arr{Obj{{"code", "PENDING"}, {"title", "Ждут проведения"}, {"count", 3}}}}});
        // A QPointer turns null when its widget is destroyed. Had the block been rebuilt on the
        // theme change, the second check of these two would fail even if new widgets bore the same
        // names.
        const QPointer<QLabel> title = p.x.find<QLabel>(u"accountantDayTitle"_s);
        const QPointer<QWidget> row = p.x.find<TabroListRow>(u"accountantCounter-PENDING"_s);
        QVERIFY(title && row);
        scope.apply({.theme = kitTheme(TabroBrightness::dark)});
        QVERIFY(title && row);
        // The lookup by name must still give the old label, which also rules out a second title
        // put in front of it.
        QCOMPARE(p.x.find<QLabel>(u"accountantDayTitle"_s), title.data());
        // The theme is asked for after the switch, so the expected colours are the dark ones.
        QCOMPARE(title->palette().color(QPalette::WindowText), TabroTheme::of().neutrals.text);
        QCOMPARE(p.x.find<QLabel>(u"accountantDayNote"_s)->palette().color(QPalette::WindowText),
                 TabroTheme::of().neutrals.muted);
    }

    // One counter has a count and the other has none. Both get a row, and either is enough to keep
    // the all-clear line away.
    void counterRows() {
        DayPage p;
        p.block(Obj{{"today", "2026-03-15"},
                    {"counters", Arr{Obj{{"code", "PENDING"},
                                         {"title", "Ждут проведения"},
                                         {"amount", "-48250.00"},
                                         {"count", 3}},
                                     Obj{{"code", "OTHER"}, {"title", "Прочее"}}}}});
        QCOMPARE(p.x.find<QLabel>(u"accountantDayNote"_s)->text(),
                 u"Что не сходится в деньгах сети. Строка ведёт к операции"_s);
        auto* pending = p.x.find<TabroListRow>(u"accountantCounter-PENDING"_s);
        QVERIFY(pending);
        QCOMPARE(pending->findChild<TabroChip*>()->text(), u"3"_s);
        QVERIFY(pending->findChild<TabroChip*>()->tone() == TabroStatus::attention);
        QVERIFY(p.x.find<TabroListRow>(u"accountantCounter-OTHER"_s));
        // A missing count means no chip, not a chip with a zero.
        QVERIFY(!p.x.find<TabroListRow>(u"accountantCounter-OTHER"_s)->findChild<TabroChip*>());
        QVERIFY(!p.x.find(u"accountantAllClear"_s));
    }

    // 25 counted, 20 sent: "Ещё 5"; two classified leave 18 cards and still 5.
    void moreAndClassify() {
        // Seven categories are sent and two are offered, mc-rent and mc-ads. The inactive RENT one
        // is left out, and so are the kinds REVENUE, COGS, REFUND and CONTRA_REVENUE.
        DayPage p([](FakeServer& s) {
            s.on("GET", kApi + u"/management-categories"_s,
                 FakeResponse::json(
                     items(Arr{Obj{{"id", "mc-rev"}, {"name", "Выручка"}, {"kind", "REVENUE"}},
                               Obj{{"id", "mc-rent"}, {"name", "Аренда"}, {"kind", "RENT"}},
                               Obj{{"id", "mc-off"}, {"name", "Старая"}, {"kind", "RENT"}, {"active", false}},
                               Obj{{"id", "mc-cogs"}, {"name", "Себестоимость"}, {"kind", "COGS"}},
                               Obj{{"id", "mc-ref"}, {"name", "Возвраты"}, {"kind", "REFUND"}},
                               Obj{{"id", "mc-disc"}, {"name", "Скидки"}, {"kind", "CONTRA_REVENUE"}},
                               Obj{{"id", "mc-ads"}, {"name", "Реклама"}, {"kind", "MARKETING"}}})));
        });
        // Twenty cases, t0 to t19. The one appended next repeats the id t0 under another day, so
        // its card has a name of its own while both stand for the same transaction.
        Arr cases = transactions(20);
        // A second case of one transaction goes with it.
        cases.append(caseOf(u"FINANCIAL_TRANSACTION"_s, u"t0"_s, u"2026-03-01"_s));
        // 26 counted less 21 sent gives the 5 shown in the line below the cards.
        AccountantDayListPage* page = p.list(unclassified(26, cases));
        QCOMPARE(p.cards(), 21);
        QCOMPARE(p.x.find<QLabel>(u"accountantMore"_s)->text(), u"Ещё 5"_s);
        QCOMPARE(p.x.find<QLabel>(u"accountantListTitle"_s)->text(), u"Без статьи"_s);
        // The page reads the categories by itself after opening, so the test waits for them before
        // it clicks a case whose dialog offers them.
        QTRY_COMPARE(page->categories().size(), 2);
        QCOMPARE(page->categories()[0].id, u"mc-rent"_s);

        // Classifying t0 takes both of its cards away and t1 takes one: 21 - 2 - 1 = 18.
        for (const QString& id : {u"t0"_s, u"t1"_s}) {
            QTest::mouseClick(
                p.x.find(u"accountantItem-"_s + id + (id == u"t0"_s ? u"-2026-03-10"_s : u"-2026-03-11"_s)),
                Qt::LeftButton);
            QTRY_VERIFY(p.x.find<PickField>(u"classifyCategory"_s));
            // Nothing is chosen beforehand, so saving stays disabled until the user picks a
            // category.
            QVERIFY(!p.x.button(u"saveCategory"_s)->isEnabled());
            TabroSelect* select = p.x.find<PickField>(u"classifyCategory"_s)->select();
            QCOMPARE(select->combo()->count(), 2);
            select->combo()->setCurrentIndex(1);
            // setCurrentIndex does not emit activated, which Qt keeps for a choice made by the
            // user, so the test sends the signal itself to stand for that choice.
            Q_EMIT select->combo()->activated(1);
            QVERIFY(p.x.press(u"saveCategory"_s));
            QTRY_COMPARE(p.x.message(), u"Статья изменена"_s);
            // On the second pass the message of the first may still be showing, so it is the
            // closing of the dialog that tells this save has finished.
            QTRY_VERIFY(!p.x.find<PickField>(u"classifyCategory"_s));
            // Comparing the whole list proves that exactly one request went out for this id, with
            // the category id as its only field. Index 1 of the two offered is mc-ads.
            QCOMPARE(p.x.bodies("POST", u"/financial-transactions/"_s + id + u"/classify"_s),
                     (QList<QJsonObject>{Obj{{"categoryId", "mc-ads"}}}));
        }
        QCOMPARE(p.cards(), 18);
        QCOMPARE(page->items().size(), 18);
        // The number not sent is kept as it was. Taking the cards left from the old count would
        // give 26 - 18 = 8 and present classified cases as unsent ones.
        QCOMPARE(p.x.find<QLabel>(u"accountantMore"_s)->text(), u"Ещё 5"_s);
    }

    // Refused: the server's message in the dialog, and the case stays.
    void refusedClassification() {
        DayPage p([](FakeServer& s) {
            s.on(
                "GET", kApi + u"/management-categories"_s,
                FakeResponse::json(items(Arr{Obj{{"id", "mc-rent"}, {"name", "Аренда"}, {"kind", "RENT"}}})));
            // The refusal is set for t0 alone, the single case this page shows.
            s.on("POST", kApi + u"/financial-transactions/t0/classify"_s,
                 FakeResponse::error(409, u"PERIOD_CLOSED"_s, u"Месяц закрыт"_s));
        });
        AccountantDayListPage* page = p.list(unclassified(1, transactions(1)));
        QTRY_COMPARE(page->categories().size(), 1);
        QTest::mouseClick(p.x.find(u"accountantItem-t0-2026-03-10"_s), Qt::LeftButton);
        QTRY_VERIFY(p.x.find<PickField>(u"classifyCategory"_s));
        TabroSelect* select = p.x.find<PickField>(u"classifyCategory"_s)->select();
        // With one category offered its index is 0, which is picked by the signal as a user would
        // pick it.
        select->combo()->setCurrentIndex(0);
        Q_EMIT select->combo()->activated(0);
        QVERIFY(p.x.press(u"saveCategory"_s));
        QTRY_COMPARE(p.x.find<QLabel>(u"formError"_s)->text(), u"Месяц закрыт"_s);
        // The dialog stays open after the refusal, with its picker still there, and the case
        // leaves the list only after a successful answer.
        QVERIFY(p.x.find<PickField>(u"classifyCategory"_s));
        QCOMPARE(page->items().size(), 1);
    }

    // Without a count there is nothing to subtract the two cases from, so the line of cases not
    // sent is left out.
    void withoutCount() {
        DayPage p;
        p.list(Obj{{"code", "OTHER"}, {"title", "Прочее"}, {"items", transactions(2)}});
        QCOMPARE(p.cards(), 2);
        QVERIFY(!p.x.find(u"accountantMore"_s));
    }

    // The second case has neither a day nor a note. Its card's name therefore ends in the bare
    // hyphen, accountantItem-b-, and its note line is not made at all.
    void itemLines() {
        DayPage p;
        p.list(Obj{{"code", "OTHER"},
                   {"title", "Прочее"},
                   {"items", Arr{caseOf(u"FINANCIAL_TRANSACTION"_s, u"a"_s, u"2026-03-14"_s, "-1500.00"),
                                 Obj{{"entityType", "FINANCIAL_TRANSACTION"},
                                     {"entityId", "b"},
                                     {"title", "Без дня"},
                                     {"amount", "2500.00"}}}}});
        QWidget* negative = p.x.find(u"accountantItem-a-2026-03-14"_s);
        QCOMPARE(negative->findChild<QLabel*>(u"accountantItemNote"_s)->text(), u"14.03.2026, Достык"_s);
        auto* minus = negative->findChild<QLabel*>(u"accountantItemAmount"_s);
        QCOMPARE(minus->text(), tenge(u"-1500.00"_s));
        // A negative amount takes the theme's problem colour; the positive one below must not.
        QCOMPARE(minus->palette().color(QPalette::WindowText), TabroTheme::of().problem.foreground);
        QWidget* plain = p.x.find(u"accountantItem-b-"_s);
        QVERIFY(!plain->findChild<QLabel*>(u"accountantItemNote"_s));
        QVERIFY(plain->findChild<QLabel*>(u"accountantItemAmount"_s)->palette().color(QPalette::WindowText) !=
                TabroTheme::of().problem.foreground);
    }

    // A pending transaction leads to the approvals; one of another counter leads nowhere; a till
    // shift opens its window.
    void whereCasesLead() {
        {
            // Each part has its own DayPage, so the window, the recorded places and the request
            // log start afresh.
            DayPage p;
            p.list(Obj{{"code", "PENDING"}, {"title", "Ждут"}, {"items", transactions(1)}});
            QTest::mouseClick(p.x.find(u"accountantItem-t0-2026-03-10"_s), Qt::LeftButton);
            // For a financial transaction the counter's code decides: under PENDING the list
            // closes and the host is asked for the approvals and a reload, under UNCLASSIFIED the
            // category dialog opens, under OTHER nothing happens.
            QTRY_VERIFY(!p.x.find<AccountantDayListPage>());
            QCOMPARE(p.opened, QStringList{u"approvals"_s});
            QTRY_COMPARE(p.reloads, 1);
        }
        {
            DayPage p;
            p.list(Obj{{"code", "OTHER"}, {"title", "Прочее"}, {"items", transactions(1)}});
            // Taken once the list is open, so that requests made up to then do not count against
            // the click.
            const int before = int(p.x.server().requests().size());
            QTest::mouseClick(p.x.find(u"accountantItem-t0-2026-03-10"_s), Qt::LeftButton);
            // An absence cannot be polled for, since the first try would pass at once. The queued
            // work is run out first, and then the checks look for any effect of the click.
            QVERIFY(queuedWorkDone());
            QVERIFY(p.x.find<AccountantDayListPage>());
            QVERIFY(!p.x.find<PickField>(u"classifyCategory"_s));
            QVERIFY(p.opened.isEmpty());
            QCOMPARE(int(p.x.server().requests().size()), before);
        }
        {
            DayPage p;
            p.list(Obj{{"code", "TILLS"},
                       {"title", "Смены"},
                       {"items", Arr{caseOf(u"TILL_SESSION"_s, u"ts9"_s, u"2026-03-14"_s)}}});
            QTest::mouseClick(p.x.find(u"accountantItem-ts9-2026-03-14"_s), Qt::LeftButton);
            QTRY_VERIFY(p.x.find<TillSessionPage>());
            // The case's entityId is used as the id of the session to read.
            QTRY_VERIFY(p.x.gets(u"/till-sessions/ts9"_s) >= 1);
        }
    }

    // The new language's captions, the same set of cards: new cases do not appear, classified
    // ones do not come back, and the count of those not sent stays.
    void languageReload() {
        // Three cases, t0 to t2, of five counted: two are not sent.
        const Arr ru = transactions(3);
        DayPage p([](FakeServer& s) {
            Arr kk;
            // The reload answers with four cases, the new one being t3 on 2026-03-13, and a count
            // of 9. Taken over as it is, that would make 5 not sent instead of the 2 the page has
            // to keep.
            for (const QJsonValue& v : transactions(4)) {
                Obj c = v.toObject();
                c.insert("title", QString(u"Жағдай "_s + c.value("entityId").toString()));
                kk.append(c);
            }
            // Another counter comes first in the answer, so the page has to find its own by code
            // and not by position.
            s.on("GET", kApi + u"/accountant-day"_s,
                 FakeResponse::json(Obj{{"counters", Arr{Obj{{"code", "OTHER"}}, unclassified(9, kk)}}}));
            s.on("GET", kApi + u"/management-categories"_s, FakeResponse::json(items(Arr{})));
        });
        AccountantDayListPage* page = p.list(unclassified(5, ru));
        QCOMPARE(page->notSent(), 2);
        // The strings are switched before the announcement, because widgets that redraw on it read
        // the current strings.
        setAppStrings(stringsFor(u"kk"_s));
        awaitTask(p.x.controller().language().choose(u"kk"_s));
        tabroAnnounceLanguage();
        QTRY_COMPARE(p.x.find<QLabel>(u"accountantItemTitle"_s)->text(), u"Жағдай t0"_s);
        QCOMPARE(p.cards(), 3);
        QCOMPARE(page->notSent(), 2);
        QVERIFY(!p.x.find(u"accountantItem-t3-2026-03-13"_s));
        QCOMPARE(p.x.find<QLabel>(u"accountantMore"_s)->text(), u"Тағы 2"_s);
        // The page's bar and the block under it, made before the switch, read in it too.
        const Strings& kk = stringsFor(u"kk"_s);
        // Guards the checks that follow: if both languages had the same title, they would pass
        // without anything having been redrawn.
        QVERIFY(kk.accountant().dayTitle() != stringsFor(u"ru"_s).accountant().dayTitle());
        QCOMPARE(page->findChild<TitledBar*>()->title()->text(), kk.accountant().dayTitle());
        QCOMPARE(page->findChild<QWidget*>(u"closeWindow"_s)->toolTip(), kk.common().close());
        QCOMPARE(p.x.find<QLabel>(u"accountantDayTitle"_s)->text(), kk.accountant().dayTitle());
        // The strings belong to the application and outlive this page, so Russian is put back for
        // the tests that run next.
        setAppStrings(stringsFor(u"ru"_s));
        tabroAnnounceLanguage();
    }

    void closedMidLoad() {
        // Declared before the page, so that it outlives the fake server whose answer is held by
        // it.
        FakeHold hold;
        DayPage p([&](FakeServer& s) {
            s.on("GET", kApi + u"/management-categories"_s, FakeResponse::json(items(Arr{})).held(hold));
        });
        AccountantDayListPage* page = p.list(unclassified(1, transactions(1)));
        // The page goes away while its read of the categories is still unanswered, so the late
        // answer must find nothing of the page to touch.
        QVERIFY(closedWhileHeld(page, hold));
    }
};

// The class with Q_OBJECT is defined in a source file, so the moc output is included after it.
TABRO_TEST(AccountantDayTest)
#include "accountant_day_test.moc"
