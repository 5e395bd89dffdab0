// The approvals page over the fake server: each kind's decisions with their requests, messages
// and reload, the reason rules, a failed decision, a second press while the first runs, the
// columns, the poll, a language switch, and the page closed while it waits.
#include "app_language.h"
#include "approvals_fixture.h"
#include "format/display_forms.h"
#include "i18n/common/strings.h"
#include "i18n/tabro_language.h"
#include "kit_test_theme.h"
#include "test_main.h"
#include "ui/common/announcers.h"
#include "ui/common/page.h"
#include "ui/common/reload_mixins.h"
#include "ui/common/windows/floating_windows.h"
#include "ui/finance/till/till_sessions_screen.h"
#include "widgets/kit_widget.h"

#include <QApplication>
#include <QLineEdit>
#include <QScrollArea>
#include <QSet>

using namespace Qt::StringLiterals;

namespace {
// The path every reload reads first.
const QString kReloadPath = u"/till-sessions"_s;

// Starts from the payroll user and changes one flag. As features is a copy, it must be inserted
// back to take effect.
QJsonObject meWithoutReasons(const QStringList& rights) {
    QJsonObject me = meWithPayroll(rights);
    QJsonObject features = me.value("features").toObject();
    features.insert("stockReasonRequired", false);
    me.insert("features", features);
    return me;
}
} // namespace

// Each test builds its own page and server, so no request count carries over. The usual course is
// to load, note how often the reload path was read, act, wait for the message, then compare the
// counts. A check that something did not happen first lets queued work finish, otherwise it would
// pass merely by being early.
class ApprovalsScreenTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cards() {
        ApprovalsPage p;
        // Looked for before the event loop has had a chance to bring the answers in, so the page
        // must still be loading.
        QVERIFY(p.x.find(u"approvalsLoading"_s));
        p.loaded();
        // Transfers are asked for by branch and the sample answers alike for all three, hence
        // transfer-cs1 three times. The count below includes the repeats: five single cards and
        // three transfers make 8.
        QCOMPARE(p.keys(),
                 (QStringList{u"payroll-pp1"_s, u"expense-tx1"_s, u"payment-po1"_s, u"recipe-rv2"_s,
                              u"transfer-cs1"_s, u"transfer-cs1"_s, u"transfer-cs1"_s, u"till-ts1"_s}));
        QCOMPARE(p.x.find<QLabel>(u"approvalsCount"_s)->text(), u"Ждут вашего решения: 8"_s);
        QCOMPARE(p.text(u"payroll-pp1"_s, u"approvalKind"_s), u"Зарплата"_s);
        QCOMPARE(p.x.find(u"approval-payroll-pp1"_s)->findChild<TabroChip*>()->text(), u"Ждёт решения"_s);
        QCOMPARE(p.text(u"payroll-pp1"_s, u"approvalAmount"_s), tengeWhole(u"504149.10"_s));
        QCOMPARE(p.text(u"till-ts1"_s, u"approvalKind"_s), u"Смена кассы"_s);
        QVERIFY(p.x.find(u"approve-till-ts1"_s));
        // A till shift is decided in its own window, so its card has one button. A payroll card
        // has no reject button either.
        QVERIFY(!p.x.find(u"reject-till-ts1"_s));
        QCOMPARE(p.x.find<TabroButton>(u"approve-expense-tx1"_s)->params().label, u"Провести"_s);
        QCOMPARE(p.x.find<TabroButton>(u"reject-recipe-rv2"_s)->params().label, u"Вернуть"_s);
        QVERIFY(!p.x.find(u"reject-payroll-pp1"_s));
    }

    void nothingWaits() {
        // The server still holds the samples, but this right is not one a source asks for. The
        // list is loaded and empty, which differs from not loaded yet: items() has a value.
        ApprovalsPage p({u"pnl.view"_s});
        p.loaded();
        QCOMPARE(p.x.find<QLabel>(u"approvalsCount"_s)->text(), u"Ничего не ждёт вашего решения"_s);
        QVERIFY(!p.x.find<TabroCard>());
    }

    // Problem shifts: the chip, the note and a shut approve button. Without the payroll right no
    // button at all.
    void blockedPayroll() {
        // Takes the place of the sample's answer for pp1, as a test's routes are set after the
        // samples. The number in the note is the count of shiftIds: "a", "b", "c" give 3.
        const auto problems = [](FakeServer& s) {
            s.on("GET", kApi + u"/payroll-periods/pp1"_s,
                 FakeResponse::json(
                     Obj{{"totals", Obj{{"payable", "1"}, {"employees", 1}}},
                         {"warnings", Arr{Obj{{"code", "PROBLEM_SHIFTS"},
                                              {"details", Obj{{"shiftIds", Arr{"a", "b", "c"}}}}}}}}));
        };
        ApprovalsPage p(kAllRights, problems);
        p.loaded();
        QCOMPARE(p.x.find(u"approval-payroll-pp1"_s)->findChild<TabroChip*>()->text(), u"Есть препятствие"_s);
        QCOMPARE(p.text(u"payroll-pp1"_s, u"approvalBlocked"_s),
                 u"Утвердить нельзя: 3 смены с проблемой. Исправьте в табеле, потом пересчитайте"_s);
        // The button is on the card but disabled, so press() returns false. For the viewer below
        // it is not there at all.
        QVERIFY(p.x.find(u"approve-payroll-pp1"_s));
        QVERIFY(!p.x.press(u"approve-payroll-pp1"_s));

        ApprovalsPage viewer({u"payroll.view"_s}, problems);
        viewer.loaded();
        QVERIFY(viewer.x.find(u"approval-payroll-pp1"_s));
        QVERIFY(!viewer.x.find(u"approve-payroll-pp1"_s));
    }

    // The key and the approve flag together name the button, as in approve-payroll-pp1 or
    // reject-expense-tx1. The body is what the server must receive, and a body that is not empty
    // also tells the test that a reason dialog will open.
    void decisions_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("approve");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QJsonObject>("body");
        QTest::addColumn<QString>("message");
        const QString rejected = u"Отклонено с причиной"_s;
        const Obj why{{"reason", "Нет чека"}};
        QTest::newRow("payroll") << u"payroll-pp1"_s << true << u"/payroll-periods/pp1/approve"_s << Obj{}
                                 << u"Зарплата утверждена"_s;
        QTest::newRow("expense post") << u"expense-tx1"_s << true << u"/financial-transactions/tx1/post"_s
                                      << Obj{} << u"Расход проведён"_s;
        QTest::newRow("expense reject")
            << u"expense-tx1"_s << false << u"/financial-transactions/tx1/cancel"_s << why << rejected;
        QTest::newRow("payment approve") << u"payment-po1"_s << true << u"/payment-obligations/po1/approve"_s
                                         << Obj{} << u"Платёж утверждён"_s;
        QTest::newRow("payment reject")
            << u"payment-po1"_s << false << u"/payment-obligations/po1/cancel"_s << why << rejected;
        // Approval sends the reason as changeReason, while the rejections send it as reason.
        QTest::newRow("recipe approve") << u"recipe-rv2"_s << true << u"/recipe-versions/rv2/approve"_s
                                        << Obj{{"changeReason", "Нет чека"}} << u"Техкарта утверждена"_s;
        QTest::newRow("recipe return")
            << u"recipe-rv2"_s << false << u"/recipe-versions/rv2/return"_s << why << rejected;
        QTest::newRow("transfer confirm")
            << u"transfer-cs1"_s << true << u"/courier-cash-settlements/cs1/confirm"_s << Obj{}
            << u"Перевод подтверждён"_s;
        QTest::newRow("transfer reject")
            << u"transfer-cs1"_s << false << u"/courier-cash-settlements/cs1/reject"_s << why << rejected;
    }
    void decisions() {
        QFETCH(QString, key);
        QFETCH(bool, approve);
        QFETCH(QString, path);
        QFETCH(QJsonObject, body);
        QFETCH(QString, message);
        // One settlement only, so that its key names one card.
        ApprovalsPage p(kAllRights, [](FakeServer& s) {
            // A route with the query wins over the plain one for its branch. With r1 and r3 empty,
            // only the third branch still brings cs1, and the key stands for a single card.
            s.on("GET", kApi + u"/courier-cash-settlements?restaurantId=r1"_s,
                 FakeResponse::json(items(Arr{})));
            s.on("GET", kApi + u"/courier-cash-settlements?restaurantId=r3"_s,
                 FakeResponse::json(items(Arr{})));
        });
        p.loaded();
        // Counted after the first load, so that the reload after the decision is exactly one more.
        const int loads = p.x.gets(kReloadPath);
        QVERIFY(p.x.press((approve ? u"approve-"_s : u"reject-"_s) + key));
        // Approving a recipe asks what changed; every rejection asks why.
        if (!body.isEmpty())
            answerReason(p.x, u"  Нет чека "_s);
        // Comparing the whole list checks the number of requests along with the body: a second
        // post would make it longer.
        QTRY_COMPARE(p.x.bodies("POST", path), QList<QJsonObject>{body});
        QTRY_COMPARE(p.x.message(), message);
        QTRY_COMPARE(p.x.gets(kReloadPath), loads + 1);
        // Asked again after the reload, when a repeated post would have had time to arrive.
        QCOMPARE(p.posts(path), 1);
    }

    // Confirming takes three characters after trimming.
    void reasonLength() {
        ApprovalsPage p;
        p.loaded();
        QVERIFY(p.x.press(u"reject-payment-po1"_s));
        QTRY_VERIFY(p.x.find<QLineEdit>(u"reason"_s));
        // Four characters as typed but two after trimming, so the button stays shut. "abc" has
        // three and opens it.
        p.x.find<QLineEdit>(u"reason"_s)->setText(u" ab "_s);
        QVERIFY(!p.x.button(u"confirmReason"_s)->isEnabled());
        p.x.find<QLineEdit>(u"reason"_s)->setText(u"abc"_s);
        QVERIFY(p.x.button(u"confirmReason"_s)->isEnabled());
        // Going back must leave no trace: no request and no message.
        answerReason(p.x, std::nullopt);
        QCOMPARE(p.posts(u"/payment-obligations/po1/cancel"_s), 0);
        QCOMPARE(p.x.message(), QString());
    }

    // Where the network does not require stock reasons, an empty one approves with {}.
    void optionalRecipeReason() {
        ApprovalsPage p(kAllRights, [](FakeServer& s) {
            // Set after the fixture's own /me, so this is the user the page gets.
            s.on("GET", kApi + u"/me"_s, FakeResponse::json(meWithoutReasons(kAllRights)));
        });
        p.loaded();
        QVERIFY(p.x.press(u"approve-recipe-rv2"_s));
        // The empty string confirms the dialog, std::nullopt would go back. The body must then
        // have no changeReason key at all, not one with an empty value.
        answerReason(p.x, u""_s);
        QTRY_COMPARE(p.x.bodies("POST", u"/recipe-versions/rv2/approve"_s), QList<QJsonObject>{Obj{}});
        QTRY_COMPARE(p.x.message(), u"Техкарта утверждена"_s);
    }

    // The till shift's window decides: closed without accepting, nothing; accepted, the message
    // and a reload.
    void tillWindow() {
        for (const bool accepted : {false, true}) {
            ApprovalsPage p(kAllRights, [](FakeServer& s) {
                // The window reads the shift by its id, so it needs an answer of its own besides
                // the list's.
                s.on("GET", kApi + u"/till-sessions/ts1"_s,
                     FakeResponse::json(Obj{{"id", "ts1"},
                                            {"status", "NEEDS_REVIEW"},
                                            {"restaurantId", "r1"},
                                            {"cashierName", "Ким"},
                                            {"closingDifference", "-4500.00"}}));
            });
            p.loaded();
            const int loads = p.x.gets(kReloadPath);
            QVERIFY(p.x.press(u"approve-till-ts1"_s));
            QTRY_VERIFY(p.x.find<TillSessionPage>());
            // The bool is handed over as the window's result, in place of an acceptance made in
            // the window. The page acts on that result alone: true brings the message and one
            // reload.
            closeWindowOf(p.x.find<TillSessionPage>(), QVariant(accepted));
            if (accepted) {
                QTRY_COMPARE(p.x.message(), u"Смена кассы принята"_s);
                QTRY_COMPARE(p.x.gets(kReloadPath), loads + 1);
            } else {
                QTRY_VERIFY(!p.x.find<TillSessionPage>());
                // Without this wait the two checks below could pass before a wrong message or
                // reload had come.
                QVERIFY(queuedWorkDone());
                QCOMPARE(p.x.message(), QString());
                QCOMPARE(p.x.gets(kReloadPath), loads);
                // The card is free for another try.
                QVERIFY(p.x.press(u"approve-till-ts1"_s));
                QTRY_VERIFY(p.x.find<TillSessionPage>());
                // The second window is closed too, so that it does not stay open when the page
                // goes.
                closeWindowOf(p.x.find<TillSessionPage>(), QVariant(false));
                QTRY_VERIFY(!p.x.find<TillSessionPage>());
            }
        }
    }

    // Refused: the server's message, the card stays and nothing reloads.
    void failedDecision() {
        ApprovalsPage p(kAllRights, [](FakeServer& s) {
            // The server's own text is expected as the message, word for word.
            s.on("POST", kApi + u"/payment-obligations/po1/approve"_s,
                 FakeResponse::error(409, u"CONFLICT"_s, u"Обязательство уже оплачено"_s));
        });
        p.loaded();
        const int loads = p.x.gets(kReloadPath);
        QVERIFY(p.x.press(u"approve-payment-po1"_s));
        QTRY_COMPARE(p.x.message(), u"Обязательство уже оплачено"_s);
        QVERIFY(queuedWorkDone());
        QCOMPARE(p.x.gets(kReloadPath), loads);
        QVERIFY(p.x.find(u"approval-payment-po1"_s));
        // After a refusal the button must be free again. The second press sends a second request,
        // which makes 2 posts.
        QVERIFY(p.x.press(u"approve-payment-po1"_s));
        QTRY_COMPARE(p.posts(u"/payment-obligations/po1/approve"_s), 2);
    }

    // One request per press: while a post runs, the card's buttons are shut.
    void secondPressSendsNothing() {
        // Declared before the page, so it is destroyed after the server that uses it.
        FakeHold hold;
        ApprovalsPage p(kAllRights, [&](FakeServer& s) {
            s.on("POST", kApi + u"/financial-transactions/tx1/post"_s, FakeResponse::json(Obj{}).held(hold));
        });
        p.loaded();
        QVERIFY(p.x.press(u"approve-expense-tx1"_s));
        // Waits until the post has reached the server. From here to release() the decision is
        // under way, and press() must find both buttons of the card disabled.
        QVERIFY(hold.waitForRequest());
        QVERIFY(!p.x.press(u"approve-expense-tx1"_s));
        QVERIFY(!p.x.press(u"reject-expense-tx1"_s));
        // Other cards stay free.
        QVERIFY(p.x.button(u"approve-payment-po1"_s)->isEnabled());
        hold.release();
        QTRY_COMPARE(p.x.message(), u"Расход проведён"_s);
        QCOMPARE(p.posts(u"/financial-transactions/tx1/post"_s), 1);
    }

    // A post whose answer is lost (a dropped connection, a gateway's 503): the message says the
    // post may be done, the keyboard stays on the card's own "Провести" instead of the next
    // card's, and the second press sends the first press's key.
    void postAfterALostAnswer_data() {
        QTest::addColumn<bool>("gateway");
        QTest::newRow("dropped") << false;
        QTest::newRow("503") << true;
    }
    void postAfterALostAnswer() {
        QFETCH(bool, gateway);
        const QString path = kApi + u"/financial-transactions/tx1/post"_s;
        ApprovalsPage p(kAllRights, [&](FakeServer& s) {
            s.on("POST", path, gateway ? FakeResponse::gatewayPage(503) : FakeResponse::dropped());
        });
        p.loaded();
        // A widget has the keyboard focus only in an active window, so the focus checks depend on
        // this.
        p.x.window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(p.x.window.get()));
        QAbstractButton* post = p.x.button(u"approve-expense-tx1"_s);
        post->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(post->hasFocus());
        // The press comes from the keyboard, because this test is about where the focus ends up.
        // Qt moves the focus on when the focused widget is disabled, so a button shut during the
        // post would lose it unless the page gives it back.
        QTest::keyClick(post, Qt::Key_Space);
        QTRY_COMPARE(p.x.message(), stringsFor(u"ru"_s).outcomeUnknown());
        // The message must not blame the connection: the request may have reached the server.
        QVERIFY(!p.x.message().contains(u"интернет"_s));
        QTRY_VERIFY(post->isEnabled());
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(post));
        // From now on the same path answers normally, so the second press goes through.
        p.x.f->server.on("POST", path, FakeResponse::json(Obj{}));
        QTest::keyClick(post, Qt::Key_Space);
        QTRY_COMPARE(p.x.message(), u"Расход проведён"_s);
        const QList<FakeRequest> sent = p.x.f->server.requests("POST", path);
        // A lower bound, as only the keys matter here: at least one request for each press.
        QVERIFY(sent.size() >= 2);
        // A set keeps equal keys once, so one entry means that all the requests carried the same
        // key. With it the server can tell a repeat from a new post.
        QSet<QByteArray> keys;
        for (const FakeRequest& r : sent)
            keys << r.header("Idempotency-Key");
        QCOMPARE(keys.size(), 1);
        // Requests without the header would also leave a single entry, an empty one. This rules
        // that out.
        QVERIFY(!keys.contains(QByteArray()));
    }

    void columns_data() {
        QTest::addColumn<bool>("wide");
        QTest::addColumn<int>("available");
        QTest::addColumn<double>("scale");
        QTest::addColumn<int>("columns");
        // The rows stand on both sides of each step: 759 gives one column and 760 two, 1139 two
        // and 1140 three. At 2000 there are still three.
        QTest::newRow("759") << true << 759 << 1.0 << 1;
        QTest::newRow("760") << true << 760 << 1.0 << 2;
        QTest::newRow("1139") << true << 1139 << 1.0 << 2;
        QTest::newRow("1140") << true << 1140 << 1.0 << 3;
        QTest::newRow("2000") << true << 2000 << 1.0 << 3;
        QTest::newRow("not wide") << false << 1400 << 1.0 << 1;
        // 1140 px are 912 of text: two columns.
        QTest::newRow("1140 at 1.25") << true << 1140 << 1.25 << 2;
    }
    void columns() {
        QFETCH(bool, wide);
        QFETCH(int, available);
        QFETCH(double, scale);
        QFETCH(int, columns);
        ApprovalsPage p;
        tabroSetTextScale(p.x.window.get(), scale);
        new PageScope(p.x.window.get(), PageScopeData{.wide = wide});
        // The limits apply to the width inside the padding, so the padding is added to the window
        // to leave exactly the available width.
        const QMargins padding = pagePadding(p.screen);
        // Tall enough for every card: no scroll bar takes from the width.
        p.x.window->resize(available + padding.left() + padding.right(), 4000);
        p.loaded();
        QTRY_COMPARE(p.screen->width(), available + padding.left() + padding.right());
        QCOMPARE(p.screen->columns(), columns);
        // The gaps between columns are 14 px, and the rest is shared in whole pixels. 1140 in
        // three columns: 1140 - 28 = 1112, and 1112 / 3 = 370. 760 in two: 746 / 2 = 373.
        QTRY_COMPARE(p.x.find(u"approval-payroll-pp1"_s)->width(),
                     (available - 14 * (columns - 1)) / columns);
    }

    // The poll reloads only while the page is shown and the program in the foreground.
    void poll() {
        // Built without ApprovalsPage, which opens the screen with no say over the poll. Here the
        // period is 20 ms and the test holds the lifecycle itself.
        PageFixture x(kAllRights, [](FakeServer& s) {
            s.on("GET", kApi + u"/me"_s, FakeResponse::json(meWithPayroll(kAllRights)));
            approvalSamples(s);
        });
        auto* document = new OpenDocument(x.window.get());
        AppLifecycle lifecycle;
        auto* screen = new ApprovalsScreen(
            x.controller(), x.window.get(),
            ApprovalsPoll{.period = std::chrono::milliseconds(20), .lifecycle = &lifecycle});
        x.window->layout()->addWidget(screen);
        x.window->show();
        QTRY_VERIFY(screen->items());
        // The first load and at least two from the poll.
        QTRY_VERIFY(x.gets(kReloadPath) >= 3);
        document->setShown(false);
        // A reload already sent would still change the count, so the requests under way are
        // answered before it is noted.
        QVERIFY(allAnswered(*x.controller().api().client()));
        int loads = x.gets(kReloadPath);
        // The poll goes on ticking while the page is hidden and only leaves out the reload. Three
        // more ticks prove that there were chances to reload and that none was taken.
        int ticks = screen->poll()->ticks();
        QTRY_VERIFY(screen->poll()->ticks() >= ticks + 3);
        QCOMPARE(x.gets(kReloadPath), loads);
        document->setShown(true);
        // Reported straight after the page is shown, with no event loop between, so no tick can
        // fall while both conditions hold. The one reload that follows comes from the showing
        // itself.
        lifecycle.report(Qt::ApplicationInactive);
        QTRY_VERIFY(x.gets(kReloadPath) == loads + 1); // shown again: one reload
        QVERIFY(allAnswered(*x.controller().api().client()));
        loads = x.gets(kReloadPath);
        ticks = screen->poll()->ticks();
        QTRY_VERIFY(screen->poll()->ticks() >= ticks + 3);
        QCOMPARE(x.gets(kReloadPath), loads);
        // The page is shown and the program active again, so the ticks reload once more. The
        // number is left open, as several may pass before the check.
        lifecycle.report(Qt::ApplicationActive);
        QTRY_VERIFY(x.gets(kReloadPath) > loads);
    }

    void languageSwitch() {
        ApprovalsPage p;
        p.loaded();
        const int loads = p.x.gets(kReloadPath);
        const int periods = p.x.gets(u"/payroll-periods"_s);
        // The cards stay where they are, and a focused button keeps the focus.
        const QPointer<QWidget> card = p.x.find(u"approval-expense-tx1"_s);
        const QPointer<QWidget> list = p.x.find(u"approvalsList"_s);
        QWidget* face = p.x.find<TabroButton>(u"approve-expense-tx1"_s)->face();
        face->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(face->hasFocus());
        awaitTask(p.x.controller().language().choose(u"kk"_s));
        const auto russianAgain = switchAppLanguage(u"kk"_s);
        QTRY_VERIFY(p.text(u"payroll-pp1"_s, u"approvalKind"_s) != u"Зарплата"_s);
        QVERIFY(card && list);
        QCOMPARE(p.x.find(u"approval-expense-tx1"_s), card.data());
        QCOMPARE(p.x.find(u"approvalsList"_s), list.data());
        QVERIFY(face->hasFocus());
        // Only a difference from the Russian text is asked for, so the test does not depend on the
        // wording of the translation.
        QVERIFY(p.x.find<QLabel>(u"approvalsCount"_s)->text() != u"Ждут вашего решения: 8"_s);
        QVERIFY(p.x.find<TabroButton>(u"approve-expense-tx1"_s)->params().label != u"Провести"_s);
        QCOMPARE(p.keys().size(), 8);
        QVERIFY(queuedWorkDone());
        // No request may go out: the new texts must come from the items the page already holds.
        QCOMPARE(p.x.gets(kReloadPath), loads);
        QCOMPARE(p.x.gets(u"/payroll-periods"_s), periods);
    }

    // What the shell changes on a page (a new title in a new language, the wide flag) and a
    // reload that brings the same items: the padding and the columns follow, and the cards, the
    // list and a focused button stay.
    void keepsItsCards_data() {
        QTest::addColumn<QString>("change");
        QTest::newRow("new title in a new language") << u"title"_s;
        QTest::newRow("narrow scope") << u"narrow"_s;
        QTest::newRow("same items again") << u"reload"_s;
    }
    void keepsItsCards() {
        // The change picks the branch below, and any value but "title" and "narrow" ends in the
        // reload.
        QFETCH(QString, change);
        PageFixture x(kAllRights, [](FakeServer& s) {
            s.on("GET", kApi + u"/me"_s, FakeResponse::json(meWithPayroll(kAllRights)));
            approvalSamples(s);
        });
        auto* scope = new PageScope(x.window.get(), PageScopeData{.title = u"Согласования"_s, .wide = true});
        AppLifecycle lifecycle;
        // Both periods become milliseconds. Ten minutes is far longer than the test, so in the
        // first two rows no poll interferes, while the reload row lives on the 20 ms poll.
        const auto period = change == u"reload" ? std::chrono::milliseconds(20) : std::chrono::minutes(10);
        auto* screen = new ApprovalsScreen(x.controller(), x.window.get(),
                                           ApprovalsPoll{.period = period, .lifecycle = &lifecycle});
        x.window->layout()->addWidget(screen);
        x.window->resize(1280, 800);
        x.window->show();
        x.window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(x.window.get()));
        QTRY_VERIFY(screen->items());
        QCOMPARE(screen->columns(), 3);
        const QPointer<QWidget> card = x.find(u"approval-expense-tx1"_s);
        const QPointer<QScrollArea> list = x.find<QScrollArea>(u"approvalsList"_s);
        QVERIFY(card && list);
        const QPointer<QWidget> face = x.find<TabroButton>(u"approve-expense-tx1"_s)->face();
        face->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(face->hasFocus());
        // Taken after the focus is set, as the starting point for the reload row.
        const int loads = x.gets(kReloadPath);

        if (change == u"title") {
            const auto russianAgain = switchAppLanguage(u"kk"_s);
            scope->setData(PageScopeData{.title = u"Келісімдер"_s, .wide = true});
            QVERIFY(queuedWorkDone());
            QVERIFY(x.find<QLabel>(u"approvalsCount"_s)->text() != u"Ждут вашего решения: 8"_s);
        } else if (change == u"narrow") {
            scope->setData(PageScopeData{.title = u"Согласования"_s, .wide = false});
            // Read at once, without a wait: the number of columns must follow the flag
            // immediately. The card's width comes only with the next layout, so that check waits.
            QCOMPARE(screen->columns(), 1);
            QCOMPARE(list->widget()->layout()->contentsMargins(), pagePadding(screen));
            QTRY_COMPARE(card->width(), list->viewport()->width() - pagePadding(screen).left() -
                                            pagePadding(screen).right());
        } else {
            // Two more reads, then all answers in, so at least one whole reload has gone through
            // before the widgets are compared.
            QTRY_VERIFY(x.gets(kReloadPath) >= loads + 2);
            QVERIFY(allAnswered(*x.controller().api().client()));
        }
        QVERIFY(queuedWorkDone());
        // Checked after the queued work, so that a late rebuild counts as well. The pointers show
        // that the old widgets live, and the searches below that the page still uses them.
        QVERIFY(card && list && face);
        QCOMPARE(x.find(u"approval-expense-tx1"_s), card.data());
        QCOMPARE(x.find<QScrollArea>(u"approvalsList"_s), list.data());
        QVERIFY(face->hasFocus());
        QCOMPARE(screen->items()->size(), 8);
    }

    // A change of theme re-colours the cards in place: they stay, with the focused button, and
    // their texts take the new theme's colours.
    void themeSwitch() {
        // Set before the page is built, so that the cards start out in the light colours.
        const KitScope scope({.theme = kitTheme(TabroBrightness::light)});
        ApprovalsPage p;
        p.loaded();
        const QPointer<QWidget> card = p.x.find(u"approval-expense-tx1"_s);
        const QPointer<QWidget> list = p.x.find(u"approvalsList"_s);
        QWidget* face = p.x.find<TabroButton>(u"approve-expense-tx1"_s)->face();
        face->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(face->hasFocus());
        scope.apply({.theme = kitTheme(TabroBrightness::dark)});
        QVERIFY(card && list);
        QCOMPARE(p.x.find(u"approval-expense-tx1"_s), card.data());
        QCOMPARE(p.x.find(u"approvalsList"_s), list.data());
        QVERIFY(face->hasFocus());
        // Reads from the card found before the switch, so the colours belong to the old labels,
        // not to new ones.
        const auto colour = [&](const QString& name) {
            return card->findChild<QLabel*>(name)->palette().color(QPalette::WindowText);
        };
        // TabroTheme::of() is asked after the switch, so the expected colours are the new theme's.
        QCOMPARE(colour(u"approvalKind"_s), TabroTheme::of().neutrals.muted);
        QCOMPARE(colour(u"approvalAmount"_s), TabroTheme::of().neutrals.text);
        QCOMPARE(p.x.find<QLabel>(u"approvalsCount"_s)->palette().color(QPalette::WindowText),
                 TabroTheme::of().neutrals.muted);
    }

    // Overlapping loads: the newest one's list is shown, the older answer is dropped.
    void newestLoadWins() {
        FakeHold hold;
        ApprovalsPage p(kAllRights, [&](FakeServer& s) {
            // The first load stops here with an empty list as its answer, to be given out only on
            // release().
            s.on("GET", kApi + u"/till-sessions"_s, FakeResponse::json(items(Arr{})).held(hold));
        });
        QVERIFY(hold.waitForRequest());
        // The held request keeps its old answer, and only requests from now on get the new one. So
        // the first load would bring no shift and the second brings till-new.
        p.x.server().on("GET", kApi + u"/till-sessions"_s,
                        FakeResponse::json(items(Arr{Obj{{"id", "new"}, {"status", "CLOSED"}}})));
        // F5 reaches the page only through the keyboard focus, which needs an active window.
        p.x.window->activateWindow();
        p.screen->setFocus();
        QTest::keyClick(p.screen, Qt::Key_F5);
        QTRY_VERIFY(p.screen->items());
        QVERIFY(p.keys().contains(u"till-new"_s));
        hold.release();
        // Gives the late, empty answer time to do harm: if the page took it, till-new would be
        // gone.
        QVERIFY(queuedWorkDone());
        QVERIFY(p.keys().contains(u"till-new"_s));
    }

    void closedMidLoad() {
        FakeHold hold;
        ApprovalsPage p(kAllRights, [&](FakeServer& s) {
            // The period's details are asked for after the list has named pp1, so the page is
            // closed between two steps of one load.
            s.on("GET", kApi + u"/payroll-periods/pp1"_s, FakeResponse::json(Obj{}).held(hold));
        });
        QVERIFY(closedWhileHeld(p.screen, hold));
    }

    void closedMidDecision() {
        FakeHold hold;
        ApprovalsPage p(kAllRights, [&](FakeServer& s) {
            s.on("POST", kApi + u"/payment-obligations/po1/approve"_s, FakeResponse::json(Obj{}).held(hold));
        });
        p.loaded();
        QVERIFY(p.x.press(u"approve-payment-po1"_s));
        // The post is on its way when the page closes. It must neither crash on the late answer
        // nor be sent again, so the count stays at 1.
        QVERIFY(closedWhileHeld(p.screen, hold));
        QCOMPARE(p.posts(u"/payment-obligations/po1/approve"_s), 1);
    }
};

TABRO_TEST(ApprovalsScreenTest)
#include "approvals_screen_test.moc"
