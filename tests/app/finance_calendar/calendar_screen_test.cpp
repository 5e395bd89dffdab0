// The payment calendar page against the fake server: what each scope and filter asks, what the
// rows and tiles show, which row actions each status offers and what they send, and the page
// closed while its requests are out.
#include "calendar_fixture.h"
#include "i18n/common/strings.h"
#include "i18n/tabro_strings.h"
#include "app_language.h"
#include "test_main.h"
#include "theme/tabro_theme.h"
#include "ui/finance/planning/budget_screen.h"
#include "ui/common/stat_tile.h"
#include "widgets/controls.h"

#include <QApplication>
#include <QPointer>
#include <QSignalSpy>

using namespace Qt::StringLiterals;

namespace {
// Reads through the current branch without a check, so a branch has to be chosen already.
QString branchId(CalendarPage& p) {
    return p.x.controller().currentBranch()->id;
}
// A missing label gives an invalid colour, which equals no theme colour, so a comparison with the
// error colour fails instead of crashing.
QColor colorOf(QLabel* label) {
    return label ? label->palette().color(QPalette::WindowText) : QColor();
}
} // namespace

// Tests that need a page open their own, so nothing carries over between them. Each load reads the
// categories once, whatever the scope, which makes the count of kCategories requests the usual
// sign that another load has gone out.
class CalendarScreenTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // What the six reads ask in each scope: an account makes the forecast and the calendar the
    // account's alone, the lists stay the branch's; a scope switch drops the account only.
    void loadsFollowTheScope() {
        CalendarPage p;
        QVERIFY(p.loaded());
        const QString branch = branchId(p);
        // Compares the last query sent to a path with the pairs it must hold and the keys it must
        // not. A failure returns from the lambda alone, and its message names the path, the key
        // and the value found.
        const auto check = [&](const QString& path, const QList<QPair<QString, QString>>& expected,
                               const QStringList& absent) {
            const QUrlQuery q = p.lastQuery(path);
            for (const auto& [key, value] : expected)
                QVERIFY2(q.queryItemValue(key) == value,
                         qPrintable(path + u' ' + key + u'=' + q.queryItemValue(key)));
            for (const QString& key : absent)
                QVERIFY2(!q.hasQueryItem(key), qPrintable(path + u' ' + key));
        };
        // Branch.
        check(kForecast, {{u"restaurantId"_s, branch}}, {u"accountId"_s});
        // The calendar asks for the fixed day and the 30 days after it: 17 days from 15 to 31
        // March and 14 in April make 31 dates, both ends included.
        check(kCalendar,
              {{u"from"_s, u"2026-03-15"_s},
               {u"to"_s, u"2026-04-14"_s},
               {u"groupBy"_s, u"day"_s},
               {u"restaurantId"_s, branch}},
              {u"accountId"_s, u"categoryId"_s});
        for (const QString& list : {kObligations, kReceipts, kAccounts})
            check(list, {{u"restaurantId"_s, branch}}, {});
        // Categories are not tied to a branch, so this read carries no restaurantId even in branch
        // scope.
        check(kCategories, {}, {u"includeInactive"_s, u"restaurantId"_s});
        // The account filter offers tills, banks and petty cash only; the category filter the active ones.
        QComboBox* accounts = p.x.find<TabroSelect>(u"paymentsAccount"_s)->combo();
        // Three entries: "all accounts", the till and the bank account. The safe is in the answer
        // but is not offered.
        QCOMPARE(accounts->count(), 3);
        QCOMPARE(accounts->itemText(0), u"Все счета"_s);
        // Five entries: "all" and the four active categories; c-off is inactive and left out.
        QCOMPARE(p.x.find<TabroSelect>(u"paymentsCategory"_s)->combo()->count(), 5);
        // An account in branch scope.
        int forecasts = p.gets(kForecast);
        p.choose(u"paymentsAccount"_s, u"Касса"_s);
        // loaded() is already true from the first load, so the count has to grow as well before
        // the second load is taken as under way.
        QTRY_VERIFY(p.gets(kForecast) > forecasts && p.loaded());
        // Opening made the first read and the choice of account the second. Were one choice to
        // start two loads, the later counts of 3, 4 and 5 would no longer fit.
        QTRY_COMPARE(p.gets(kCategories), 2);
        // The account takes the place of the branch: the two keys are not sent together.
        check(kForecast, {{u"accountId"_s, u"a-cash"_s}}, {u"restaurantId"_s});
        check(kCalendar, {{u"accountId"_s, u"a-cash"_s}}, {u"restaurantId"_s});
        for (const QString& list : {kObligations, kReceipts, kAccounts})
            check(list, {{u"restaurantId"_s, branch}}, {});
        // A category and a grouping, then the whole network: the account goes, the rest stays.
        p.choose(u"paymentsCategory"_s, u"Статья c-mk"_s);
        // Each change waits for its own load before the next is made, so one step gives one count
        // and the last query belongs to the last step.
        QTRY_COMPARE(p.gets(kCategories), 3);
        p.x.button(u"groupBy-week"_s)->click();
        QTRY_COMPARE(p.gets(kCategories), 4);
        p.x.button(u"scope-true"_s)->click();
        QTRY_COMPARE(p.gets(kCategories), 5);
        QVERIFY(p.screen->network());
        // The account goes because it belongs to a branch, while the category and the grouping
        // mean the same across the network and are kept.
        QCOMPARE(p.screen->accountId(), std::nullopt);
        QCOMPARE(p.screen->categoryId(), std::optional(u"c-mk"_s));
        QCOMPARE(p.screen->groupBy(), u"week"_s);
        check(kCalendar, {{u"categoryId"_s, u"c-mk"_s}, {u"groupBy"_s, u"week"_s}},
              {u"restaurantId"_s, u"accountId"_s});
        // Network scope is asked for by leaving both keys out; no special value is sent for it.
        for (const QString& list : {kForecast, kObligations, kReceipts, kAccounts})
            check(list, {}, {u"restaurantId"_s, u"accountId"_s});
    }

    // A remembered category the next load no longer offers shows as "all" and stops narrowing.
    void aVanishedFilterIsDropped() {
        CalendarPage p;
        QVERIFY(p.loaded());
        p.choose(u"paymentsCategory"_s, u"Статья c-mk"_s);
        QTRY_COMPARE(p.gets(kCategories), 2);
        // From the next read on, the answer lacks the chosen c-mk.
        p.x.server().on("GET", kCategories, FakeResponse::json(items(Arr{category("c-rent", "RENT")})));
        p.refresh();
        // The count goes from 2 to 4 with one refresh. The third read brings the list without
        // c-mk, the screen drops the filter, and it loads once more so that the calendar is no
        // longer narrowed by it.
        QTRY_COMPARE(p.gets(kCategories), 4);
        QTRY_COMPARE(p.screen->categoryId(), std::nullopt);
        // The last calendar request is the one from that extra load.
        QVERIFY(!p.lastQuery(kCalendar).hasQueryItem(u"categoryId"_s));
        // Index 0 is the "all" entry.
        QCOMPARE(p.x.find<TabroSelect>(u"paymentsCategory"_s)->combo()->currentIndex(), 0);
    }

    // Without the right to create: no row actions and no planning buttons; "Что если" stays.
    void rightsDecideTheButtons_data() {
        QTest::addColumn<QStringList>("rights");
        QTest::addColumn<bool>("acts");
        QTest::newRow("reader") << QStringList{u"dds.view"_s} << false;
        QTest::newRow("planner") << kPlanner << true;
    }
    void rightsDecideTheButtons() {
        QFETCH(QStringList, rights);
        QFETCH(bool, acts);
        CalendarPage p(rights);
        QVERIFY(p.loaded());
        // Checked for both rows of data: running a what-if needs no right to create.
        QTRY_VERIFY(p.enabled(u"whatIf"_s));
        // Presence is compared with acts, so the same loop shows that the planner has each button
        // and that the reader has none of them.
        for (const QString& key : {u"newObligation"_s, u"obligationFromSource"_s, u"newReceipt"_s,
                                   u"approve-o-plan"_s, u"pay-o-appr"_s, u"received-r-exp"_s})
            QVERIFY2((p.x.find(key) != nullptr) == acts, qPrintable(key));
    }

    // Which buttons each status offers.
    void statusesOfferTheirActions() {
        CalendarPage p;
        QVERIFY(p.loaded());
        // An obligation is approved first and paid after that: "pay" comes with APPROVED and
        // PARTIALLY_PAID, "approve" with PLANNED. A paid, received or cancelled row is closed and
        // offers nothing.
        const QList<QPair<QString, QStringList>> offered{
            {u"o-plan"_s, {u"approve"_s, u"move"_s, u"cancelObligation"_s}},
            {u"o-appr"_s, {u"pay"_s, u"move"_s, u"cancelObligation"_s}},
            {u"o-part"_s, {u"pay"_s, u"move"_s, u"cancelObligation"_s}},
            {u"o-paid"_s, {}},
            {u"o-canc"_s, {}},
            {u"r-exp"_s, {u"received"_s, u"cancelReceipt"_s}},
            {u"r-got"_s, {}},
            {u"r-canc"_s, {}}};
        // Every button is looked for in every row, 8 rows by 6 buttons, so a button offered where
        // it should not be fails just as a missing one does. Keys join the two parts, as in
        // "approve-o-plan".
        const QStringList all{u"approve"_s,          u"pay"_s,      u"move"_s,
                              u"cancelObligation"_s, u"received"_s, u"cancelReceipt"_s};
        for (const auto& [id, buttons] : offered)
            for (const QString& button : all)
                QVERIFY2((p.x.find(button + u'-' + id) != nullptr) == buttons.contains(button),
                         qPrintable(button + u'-' + id));
    }

    // Each row action and the request it sends, then the page loads again.
    void rowActionsSendTheirRequests() {
        CalendarPage p;
        QVERIFY(p.loaded());
        int loads = p.gets(kForecast);
        // Waits until the categories have been read more often than last noted, then notes the new
        // count, so each call stands for one further load. It must be called after every action,
        // or the next call would be satisfied by the load before.
        const auto reloaded = [&] {
            const bool more = tabroWaitFor([&] { return p.gets(kCategories) > loads; }, 5000);
            loads = p.gets(kCategories);
            return more;
        };
        loads = p.gets(kCategories);

        QVERIFY(p.x.press(u"approve-o-plan"_s));
        // Approving has no details to send, so its body is an empty object.
        QTRY_COMPARE(p.posts(kObligations + u"/o-plan/approve"_s), (QList<Obj>{Obj{}}));
        QVERIFY(reloaded());

        QVERIFY(p.x.press(u"move-o-appr"_s));
        TabroDatePicker* picker = p.picker();
        QVERIFY(picker);
        // The picker starts on the row's due date, and its span is set by the page: from 1 January
        // 2026 to 730 days past today. As 2028 has a 29 February, that last day is 14 March 2028.
        QCOMPARE(picker->picked(), QDate(2026, 3, 20));
        QCOMPARE(picker->calendar()->minimumDate(), QDate(2026, 1, 1));
        QCOMPARE(picker->calendar()->maximumDate(), QDate(2026, 3, 15).addDays(730));
        // The picker's result is emitted directly, without clicks on its days, as the subject here
        // is what the page does with the date.
        Q_EMIT picker->done(QDate(2026, 3, 27));
        QVERIFY(p.giveReason(u"  поставщик просит  "_s));
        // The reason was typed with spaces on both sides and is sent trimmed. Date and reason go
        // together in one request, after both dialogs are done.
        QTRY_COMPARE(p.posts(kObligations + u"/o-appr/reschedule"_s),
                     (QList<Obj>{Obj{{"dueDate", "2026-03-27"}, {"reason", "поставщик просит"}}}));
        QVERIFY(reloaded());

        QVERIFY(p.x.press(u"cancelObligation-o-part"_s));
        QVERIFY(p.giveReason(u"дубль"_s));
        QTRY_COMPARE(p.posts(kObligations + u"/o-part/cancel"_s), (QList<Obj>{Obj{{"reason", "дубль"}}}));
        QVERIFY(reloaded());

        QVERIFY(p.x.press(u"cancelReceipt-r-exp"_s));
        QVERIFY(p.giveReason(u"банкет отменён"_s));
        // A receipt is cancelled through "close" with a status, unlike an obligation, which has a
        // "cancel" path of its own.
        QTRY_COMPARE(p.posts(kReceipts + u"/r-exp/close"_s),
                     (QList<Obj>{Obj{{"status", "CANCELLED"}, {"reason", "банкет отменён"}}}));
        QVERIFY(reloaded());
    }

    // Going back from the picker or the reason sends nothing; a refused action keeps the page as it is.
    void cancelledOrRefusedActionsChangeNothing() {
        CalendarPage p(kPlanner, [](FakeServer& s) {
            // Registered after the wildcard answer and for one path, so just this approval is
            // refused and other actions still succeed.
            s.on("POST", kObligations + u"/o-plan/approve"_s,
                 FakeResponse::error(409, "CONFLICT", "Уже утверждено"));
        });
        QVERIFY(p.loaded());
        const int loads = p.gets(kCategories);
        QVERIFY(p.x.press(u"move-o-plan"_s));
        TabroDatePicker* picker = p.picker();
        QVERIFY(picker);
        Q_EMIT picker->cancelled();
        // The picker has to be gone before the next press, or p.picker() could return the old one.
        QTRY_VERIFY(!p.x.window->findChild<TabroDatePicker*>());
        QVERIFY(p.x.press(u"move-o-plan"_s));
        picker = p.picker();
        QVERIFY(picker);
        // The second way out: a date is picked, then the reason is turned down. The date by itself
        // must not be sent.
        Q_EMIT picker->done(QDate(2026, 3, 30));
        QTRY_VERIFY(p.x.find(u"reasonBack"_s));
        QVERIFY(p.x.press(u"reasonBack"_s));
        QVERIFY(p.x.press(u"cancelObligation-o-plan"_s));
        QTRY_VERIFY(p.x.find(u"reasonBack"_s));
        QVERIFY(p.x.press(u"reasonBack"_s));
        // Lets queued work run first, so that a request sent late would already be in the log when
        // the writes are counted.
        QVERIFY(queuedWorkDone());
        QCOMPARE(requestlog::writes(p.x.server()).size(), 0);

        QVERIFY(p.x.press(u"approve-o-plan"_s));
        // The server's own message from the 409 is what the user reads.
        QTRY_COMPARE(p.x.message(), u"Уже утверждено"_s);
        QVERIFY(queuedWorkDone());
        // The count is the one taken after the first load: a refusal does not start a reload, and
        // the row keeps its button for another try.
        QCOMPARE(p.gets(kCategories), loads);
        QVERIFY(p.x.find(u"approve-o-plan"_s));
    }

    // A due date out of the picker's span opens it on the nearest day it offers.
    void thePickerOpensInsideItsSpan_data() {
        QTest::addColumn<QString>("due");
        QTest::addColumn<QDate>("opens");
        // Rows outside the span are moved to its nearer end: 1 June 2025 opens on 1 January 2026,
        // and 1 January 2029 on 14 March 2028. A row without a date opens on today.
        QTest::newRow("before 2026") << u"2025-06-01"_s << QDate(2026, 1, 1);
        QTest::newRow("past the last day") << u"2029-01-01"_s << QDate(2026, 3, 15).addDays(730);
        QTest::newRow("no date") << QString() << QDate(2026, 3, 15);
    }
    void thePickerOpensInsideItsSpan() {
        QFETCH(QString, due);
        QFETCH(QDate, opens);
        CalendarPage p(kPlanner, [&](FakeServer& s) {
            Obj o = obligation("o-old", "PLANNED");
            // Starts from the usual planned row and replaces its due date alone, so the button to
            // move it is offered as for any other.
            o.insert("dueDate", due);
            s.on("GET", kObligations, FakeResponse::json(items(Arr{o})));
        });
        QVERIFY(p.loaded());
        QVERIFY(p.x.press(u"move-o-old"_s));
        TabroDatePicker* picker = p.picker();
        QVERIFY(picker);
        QCOMPARE(picker->picked(), opens);
        // The picker is closed and awaited so that the page does not go away with it still open.
        Q_EMIT picker->cancelled();
        QTRY_VERIFY(!p.x.window->findChild<TabroDatePicker*>());
    }

    // Row labels: a month in every grouping, a week's Monday, a day.
    void bucketLabels_data() {
        QTest::addColumn<QString>("period");
        QTest::addColumn<QString>("groupBy");
        QTest::addColumn<QString>("label");
        // The expected month is made by the budget page's own function, which ties the two pages
        // to the same wording.
        const QString march = budgetMonth(u"2026-03"_s, TabroStrings::forLanguage(u"ru"_s));
        // The shape of the period decides first: "2026-03" has no day, so it reads as a month
        // under all three groupings. The grouping matters just for a full date, where
        // "2026-03-02", a Monday, reads as "с 02.03.2026" by week and as the bare date by day.
        QTest::newRow("month by day") << u"2026-03"_s << u"day"_s << march;
        QTest::newRow("month by week") << u"2026-03"_s << u"week"_s << march;
        QTest::newRow("month by month") << u"2026-03"_s << u"month"_s << march;
        QTest::newRow("week") << u"2026-03-02"_s << u"week"_s << u"с 02.03.2026"_s;
        QTest::newRow("day") << u"2026-03-02"_s << u"day"_s << u"02.03.2026"_s;
    }
    void bucketLabels() {
        QFETCH(QString, period);
        QFETCH(QString, groupBy);
        QFETCH(QString, label);
        const Strings& s = stringsFor(u"ru"_s);
        // The label is made by a static function from its arguments, so this test needs neither a
        // page nor a server.
        QCOMPARE(CalendarScreen::_bucket(period, groupBy, s.finance(), s.common()), label);
    }

    // What the rows and tiles show: items with their signs, overdue lines and dates in the error
    // colour, a horizon short of money accented, "нет" for what is missing.
    void rowsAndTilesShowTheAnswer() {
        CalendarPage p;
        QVERIFY(p.loaded());
        const QColor error = TabroTheme::of().problem.foreground;
        // The sign comes from the item's type: plus for RECEIPT, minus for OBLIGATION. The minus
        // is U+2212, not a hyphen, and the gaps inside the sums are no-break spaces, so text typed
        // with plain ones would not match. The ".00" is not shown.
        QCOMPARE(p.text(u"bucketItems-2026-03-15"_s),
                 u"+ Kaspi 96\u00A0400\u00A0₸; \u2212 Овощи 184\u00A0000\u00A0₸"_s);
        QCOMPARE(p.text(u"bucket-2026-03-15"_s), u"15.03.2026"_s);
        QCOMPARE(p.text(u"overdueTitle-0"_s), u"Аренда · 600\u00A0000\u00A0₸"_s);
        QCOMPARE(p.text(u"overdueDue-0"_s), u"срок 13.03.2026 · Аренда"_s);
        QCOMPARE(colorOf(p.x.find<QLabel>(u"overdueDue-0"_s)), error);
        // o-appr and o-plan have the same due date, 20 March, so the difference in colour comes
        // from the overdue flag in the answer and not from comparing dates.
        QCOMPARE(colorOf(p.x.find<QLabel>(u"obligationDue-o-appr"_s)), error);
        QVERIFY(colorOf(p.x.find<QLabel>(u"obligationDue-o-plan"_s)) != error);
        QCOMPARE(p.text(u"obligationStatus-o-appr"_s), u"Утверждено · просрочено"_s);
        QCOMPARE(p.text(u"receiptProbability-r-exp"_s), u"75 %"_s);
        auto* tile14 = p.x.find<StatTile>(u"horizon-14"_s);
        QVERIFY(tile14);
        // The 14-day horizon has a null closing sum, which reads as "нет" and not as zero.
        QCOMPARE(tile14->valueLabel()->text(), u"нет"_s);
        auto* gap = p.x.find<StatTile>(u"cashGap"_s);
        QCOMPARE(gap->valueLabel()->text(), u"20.03.2026: не хватает 412\u00A0500\u00A0₸"_s);
        QStringList lines;
        // The lowest balance stands in a label of its own inside the tile, not in valueLabel(), so
        // the texts of all its labels are gathered.
        for (const QLabel* line : gap->findChildren<QLabel*>())
            lines << line->text();
        // The minimum falls on 21 March, a day after the gap opens on the 20th, so the tile must
        // not reuse one date for both.
        QVERIFY(lines.contains(u"минимум "_s + moneyWhole(u"-412500.00"_s) + u" 21.03.2026"_s));
        QVERIFY(p.x.find(u"overdueBlock"_s));
    }

    // A new theme re-colours the page in place: the scope bar, the list, the tiles, the overdue
    // block and the rows stay, with the scroll and the focus on a row action; the overdue dates
    // and the gap take the new theme's error colour.
    void aThemeChangeKeepsThePage() {
        // The light theme is set before the page is built, which gives the later switch to dark
        // something to change.
        const KitScope scope({.theme = kitTheme(TabroBrightness::light)});
        CalendarPage p;
        QVERIFY(p.loaded());
        // The helper gets the scrolling list, the keys that must survive and the key that holds
        // the focus, and names whatever did not last. An empty list is the pass, and the names go
        // into the failure message.
        const QStringList lost = lostThroughDarkTheme(
            p.x, scope, u"calendarList"_s,
            {u"scopeBar"_s, u"calendarList"_s, u"calendarTiles"_s, u"cashGap"_s, u"overdueBlock"_s,
             u"overdueDue-0"_s, u"obligationDue-o-appr"_s, u"approve-o-plan"_s},
            u"approve-o-plan"_s);
        QVERIFY2(lost.isEmpty(), qPrintable(lost.join(u", "_s)));
        // Read after the switch, so this is the dark theme's colour; a label still painted in the
        // light one's would differ.
        const QColor error = TabroTheme::of().problem.foreground;
        QCOMPARE(colorOf(p.x.find<QLabel>(u"overdueDue-0"_s)), error);
        QCOMPARE(colorOf(p.x.find<QLabel>(u"obligationDue-o-appr"_s)), error);
        QCOMPARE(colorOf(p.x.find<StatTile>(u"cashGap"_s)->valueLabel()), error);
    }

    // A new language: every part of the page takes its words in place, the focused row action
    // keeps the focus, and nothing is read again.
    void aLanguageSwitchKeepsThePage() {
        CalendarPage p;
        QVERIFY(p.loaded());
        // A QPointer turns null when its widget is deleted, so these pointers tell a page that
        // took its new words in place from one that was built again.
        const QPointer<QAbstractButton> pay = p.x.button(u"pay-o-appr"_s);
        QVERIFY(pay);
        pay->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(pay->hasFocus());
        const QPointer<QWidget> table = p.x.find(u"obligationsTable"_s);
        const QPointer<StatTile> tile = p.x.find<StatTile>(u"cashNow"_s);
        QVERIFY(table && tile);
        // The count below is a baseline, so nothing may still be under way: a request from the
        // first load that went out late would look like one caused by the switch.
        QVERIFY(allAnswered(*p.x.controller().api().client()));
        const qsizetype sent = p.x.f->server.requests().size();

        const auto language = switchAppLanguage(u"kk"_s);
        const FinanceTexts& kk = stringsFor(u"kk"_s).finance();
        const FinanceTexts& ru = stringsFor(u"ru"_s).finance();
        QVERIFY(pay && table && tile);
        // The key must lead to the same object as before, not to a new button under the same name.
        QCOMPARE(p.x.button(u"pay-o-appr"_s), pay.data());
        QCOMPARE(QApplication::focusWidget(), pay.data());
        QCOMPARE(p.x.find<TabroButton>(u"pay-o-appr"_s)->params().label, kk.pay());
        QCOMPARE(p.x.find<TabroButton>(u"newObligation"_s)->params().label, kk.obligation());
        // The status line is joined from two separate texts, the status and the overdue mark, and
        // both have to change language.
        QCOMPARE(p.text(u"obligationStatus-o-appr"_s),
                 kk.obligationStatuses().value(u"APPROVED"_s).value_or(QString()) + u" · "_s + kk.overdueLower());
        QCOMPARE(p.text(u"overdueDue-0"_s), kk.dueOn(u"13.03.2026"_s) + u" · "_s + kk.obligationKinds().value(u"RENT"_s).value_or(QString()));
        QCOMPARE(p.x.find<TabroSelect>(u"paymentsCategory"_s)->shownText(), kk.allCategories());
        // Beyond the widgets checked by key, all labels are gathered: the new words must be among
        // them and the old ones gone, which would catch a heading left in Russian.
        QStringList labels;
        for (const QLabel* label : p.screen->findChildren<QLabel*>())
            labels << label->text();
        for (const QString& word : {kk.cashNow(), kk.status(), kk.obligations(), kk.calendar30()})
            QVERIFY2(labels.contains(word), qPrintable(word));
        for (const QString& word : {ru.cashNow(), ru.status(), ru.obligations(), ru.calendar30()})
            QVERIFY2(!labels.contains(word), qPrintable(word));
        QCOMPARE(p.x.f->server.requests().size(), sent);
    }

    // A row action loads the page again: the new list opens where the old one was scrolled to.
    void aReloadKeepsTheScroll() {
        CalendarPage p;
        QVERIFY(p.loaded());
        // Scrolls the list part of the way down. The check that follows matters because a list
        // still at the top would look kept even if the position were lost.
        const HalfwayList list(p.x, u"calendarList"_s);
        QVERIFY(list.at() > 0);
        // Set up before the press, so that the signal of the reload cannot come before anyone
        // listens.
        QSignalSpy loaded(p.screen, &CalendarScreen::loaded);
        QVERIFY(p.x.press(u"approve-o-plan"_s));
        QVERIFY(loaded.wait());
        QVERIFY(list.reopened());
    }

    // The forecast still has the 14-day horizon's own gap, so this also shows that the tile reads
    // the top-level one alone. With no overdue lines the block is not built at all, rather than
    // shown empty.
    void noGapReadsNone() {
        CalendarPage p(kPlanner, [](FakeServer& s) {
            s.on("GET", kForecast, FakeResponse::json(sampleForecast(false)));
            s.on("GET", kCalendar, FakeResponse::json(Obj{{"buckets", Arr{}}, {"overdue", Arr{}}}));
        });
        QVERIFY(p.loaded());
        QCOMPARE(p.x.find<StatTile>(u"cashGap"_s)->valueLabel()->text(), u"нет"_s);
        QVERIFY(!p.x.find(u"overdueBlock"_s));
    }

    // Two loads out at once: the older answer, coming last, is not shown.
    void theNewestLoadWins() {
        // The hold is declared before the page because the route refers to it, so it also outlives
        // the page.
        FakeHold first;
        CalendarPage p(kPlanner, [&](FakeServer& s) {
            // Queued for a single request: the first load takes this one-row answer and is held,
            // and the refresh gets the usual five rows.
            s.queue("GET", kCategories, FakeResponse::json(items(Arr{category("old", "RENT")})).held(first));
        });
        // The first load must have asked before the refresh, or the refresh could take the queued
        // answer itself.
        QVERIFY(first.waitForRequest());
        p.refresh();
        QTRY_VERIFY(p.loaded());
        // Five rows are the refresh's answer; the held one has a single row.
        QCOMPARE(p.screen->categories().size(), 5);
        first.release();
        // Gives the released answer time to reach the screen. If it were taken, the size checked
        // next would be 1.
        QVERIFY(queuedWorkDone());
        QCOMPARE(p.screen->categories().size(), 5);
    }

    // One of the six answers is held, so the load cannot finish. The page is closed at that point
    // without waiting for loaded(), and the late answer must find nothing left to write to.
    void closedWhileLoading() {
        FakeHold hold;
        CalendarPage p(kPlanner, [&](FakeServer& s) {
            s.on("GET", kReceipts, FakeResponse::json(items({})).held(hold));
        });
        QVERIFY(closedWhileHeld(p.screen, hold));
    }

    // Here the load is complete and the approval's answer is the one held. The reply, and the
    // reload that would follow it, must not touch the closed screen.
    void closedWhileSending() {
        FakeHold hold;
        CalendarPage p(kPlanner, [&](FakeServer& s) {
            s.on("POST", kObligations + u"/o-plan/approve"_s, FakeResponse::json(Obj{}).held(hold));
        });
        QVERIFY(p.loaded());
        QVERIFY(p.x.press(u"approve-o-plan"_s));
        QVERIFY(closedWhileHeld(p.screen, hold));
    }
};

TABRO_TEST(CalendarScreenTest)
#include "calendar_screen_test.moc"
