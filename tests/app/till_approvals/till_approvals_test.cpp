// The till approvals page over the fake server: its lists and reloads, decisions, the shift
// opening for a dead phone, the PIN notices and the pause, and closing it mid-flight.
#include "app_language.h"
#include "i18n/common/strings.h"
#include "kit_test_theme.h"
#include "shown_texts.h"
#include "test_main.h"
#include "till_fixture.h"
#include "ui/staff/shift_for_sheet.h"

#include <QLabel>
#include <QPointer>
#include <QTest>

namespace {
// Drives the till approvals page against a fake server and checks what it shows, which requests it
// sends and when it reads again. Tests build a TillPage with their own routes, so the answers are
// in place before the first load, and then usually wait in loaded() until the pending list has a
// value. From there a test swaps a route, fires a tick or presses a button, and compares messages,
// cards and request counts with those taken before the step. Replies held in a FakeHold fix the
// order in which overlapping requests end. Waits such as allAnswered() come before checks that
// nothing more happened, which could otherwise pass too early.
const QString kEmployeeOptions = kApi + u"/employees/e1/shift-options"_s;
// Both employee paths name e1, the employeeId in the payload of deadPhone(); change one and the
// others must follow.
const QString kShiftOpen = kApi + u"/employees/e1/shift-open"_s;

// Builds answered requests a1, a2 and so on in list order, odd ones approved and even ones
// cancelled, so a test can tell by the ids which were kept and in what order.
Arr answeredList(int count) {
    Arr out;
    for (int i = 1; i <= count; ++i)
        out.append(request(u"a%1"_s.arg(i), u"SHIFT_CLOSE"_s, i % 2 ? u"APPROVED"_s : u"CANCELLED"_s));
    return out;
}

// A request to open a shift for someone else. Its payload names branch r1 while the fixture's
// chosen branch is r2, so a test can tell which of the two the page sends.
Obj deadPhone(const QString& id = u"sp"_s) {
    return request(
        id, u"SHIFT_OPEN"_s, u"PENDING"_s,
        Obj{{"payload", Obj{{"employeeId", "e1"}, {"restaurantId", "r1"}}}, {"requestedByName", "Алия"}});
}

// The id doubles as the name. How many roles and lines the options hold decides whether the page
// can open the shift without asking.
Obj role(const QString& id, const Arr& lines) {
    return Obj{{"id", id}, {"name", id}, {"lines", lines}};
}
} // namespace

// A list load is two GETs of the same path, one with status=PENDING and one unfiltered, so "reads
// + 2" in these tests means one full reload. The PIN state has its own path and its own count.
class TillApprovalsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void noneWaitingShowsAnswers() {
        // The extra fields are laid over the defaults of request(). The total is a string with a
        // fraction: "18600.50" is shown rounded to whole tenge, as 18 601.
        const Obj done = request(u"a1"_s, u"MANUAL_DISCOUNT"_s, u"REJECTED"_s,
                                 Obj{{"payload", Obj{{"percent", 10}}},
                                     {"orderNumber", 3126},
                                     {"orderTotal", "18600.50"},
                                     {"decidedByName", "Жанна"},
                                     {"decisionComment", "Нет чека"}});
        TillPage p([&](FakeServer& s) { approvalRoutes(s, Arr{}, Arr{done}); });
        // Looked at before loaded() waits: as long as pending() has no value, the page shows the
        // spinner and not the empty notice.
        QVERIFY(p.x.find(u"tillApprovalsLoading"_s)->isVisible());
        p.loaded();
        QVERIFY(!p.x.find(u"tillApprovalsLoading"_s)->isVisible());
        QVERIFY(p.x.find(u"noApprovals"_s)->isVisible());
        QCOMPARE(p.noticeText(u"noApprovals"_s), u"Запросов нет | Новый запрос кассы появится здесь сам"_s);
        QVERIFY(p.x.find(u"recentAnswers"_s)->isVisible());
        QCOMPARE(p.answerIds(), QStringList{u"a1"_s});
        const TillAnswerRow row = p.answers().first();
        QCOMPARE(row.title, u"Ручная скидка 10 %"_s);
        QCOMPARE(row.badge, u"Отказано"_s);
        // The badge text and its tone are separate fields of the row, so a refusal is checked for
        // both its word and its colour role.
        QCOMPARE(row.tone, TabroStatus::problem);
        // Before March 2024 Almaty kept UTC+6.
        QCOMPARE(row.lines,
                 (QStringList{u"Достык · заказ № 3126 · 18\u00a0601\u00a0₸"_s, u"Причина: Гость просит"_s,
                              u"Просит Аружан, 10.11.2023, 12:30 · ответил Жанна · «Нет чека»"_s}));
        // An answered request has no buttons.
        QVERIFY(!p.x.find(u"reject-a1"_s));
        QVERIFY(!p.x.find(u"approve-a1"_s));
    }

    void twentyOfTwentyFiveAnswers() {
        Arr all = answeredList(25);
        // Two waiting requests are mixed into the unfiltered list, at positions 2 and 12. Cutting
        // to 20 before dropping them would leave 18 answers, a1 to a18; the page has to drop them
        // first and then cut, which gives a1 to a20.
        all.insert(2, request(u"p1"_s, u"MANUAL_DISCOUNT"_s));
        all.insert(12, request(u"p2"_s, u"SHIFT_CLOSE"_s));
        TillPage p([&](FakeServer& s) {
            approvalRoutes(s, Arr{request(u"p1"_s, u"MANUAL_DISCOUNT"_s), request(u"p2"_s, u"SHIFT_CLOSE"_s)},
                           all);
        });
        p.loaded();
        QCOMPARE(p.cards(), (QStringList{u"p1"_s, u"p2"_s}));
        QStringList first20;
        for (int i = 1; i <= 20; ++i)
            first20 << u"a%1"_s.arg(i);
        QCOMPARE(p.answerIds(), first20);
        QVERIFY(!p.x.find(u"noApprovals"_s));
        QVERIFY(p.x.find(u"approve-p1"_s) && p.x.find(u"reject-p2"_s));
        // For the end of a shift the reason line starts with another word than the "Причина" of a
        // discount. value(1) gives an empty string when the line is missing, so the comparison
        // fails without an index assert.
        QCOMPARE(p.lines(u"p2"_s).value(1), u"Осталось: Гость просит"_s);
        // The server keeps requests in order of arrival: the filtered read is the first one and
        // the unfiltered read the second.
        const FakeRequest pendingRead = p.x.f->server.requests("GET", kRequests).first();
        QCOMPARE(pendingRead.query.toString(), u"status=PENDING"_s);
        QVERIFY(p.x.f->server.requests("GET", kRequests).at(1).query.isEmpty());
    }

    // The PIN state is read beside the lists, not after them; a tick that brings what is shown
    // makes and drops no widget.
    void aQuietTickWithNothingNewKeepsEveryWidget() {
        FakeHold hold;
        TillPage p([&](FakeServer& s) {
            approvalRoutes(s, Arr{request(u"p1"_s, u"MANUAL_DISCOUNT"_s)}, answeredList(25),
                           Obj{{"withoutPin", Arr{Obj{{"name", "Тимур"}}}}, {"pausedCashiers", Arr{}}});
            // Replaces the pending route that approvalRoutes() has just set with the same answer,
            // held back until release().
            s.on("GET", kRequests + u"?status=PENDING"_s,
                 FakeResponse::json(items(Arr{request(u"p1"_s, u"MANUAL_DISCOUNT"_s)})).held(hold));
        });
        // The pending read has reached the server and gets no answer yet. A PIN read arriving now
        // shows that it does not wait for the lists.
        QVERIFY(hold.waitForRequest());
        QTRY_COMPARE(p.gets(kPins), 1);
        hold.release();
        p.loaded();
        QTRY_VERIFY(p.x.find(u"withoutApprovalPin"_s));
        // Late replies could still add widgets, so all of them must be in before the snapshot is
        // taken.
        QVERIFY(allAnswered(*p.x.f->controller->api().client()));
        const QList<QWidget*> before = p.screen->findChildren<QWidget*>();
        const int pinReads = p.gets(kPins);
        p.tick();
        // The tick's own read has to be seen first. allAnswered() alone could return before the
        // tick had sent anything, and the comparison below would then prove nothing.
        QTRY_COMPARE(p.gets(kPins), pinReads + 1);
        QVERIFY(allAnswered(*p.x.f->controller->api().client()));
        // Compares pointers and their order, so a card that was dropped and built again with the
        // same text fails here too.
        QCOMPARE(p.screen->findChildren<QWidget*>(), before);
        QCOMPARE(p.cards(), QStringList{u"p1"_s});
        QCOMPARE(p.answers().size(), 20);
    }

    // A change of language re-words the page in place: the cards, notices and rows stay the same
    // widgets, the button the user reached keeps its focus, and the page reads as one opened in
    // the new language.
    void aLanguageSwitchKeepsTheCards() {
        // Kept in a variable because both pages, the switched one and the freshly opened one, must
        // get the same answers for their texts to be comparable.
        const auto routes = [](FakeServer& s) {
            approvalRoutes(s, Arr{request(u"p1"_s, u"MANUAL_DISCOUNT"_s), deadPhone()}, answeredList(2),
                           Obj{{"withoutPin", Arr{Obj{{"name", "Тимур"}}}},
                               {"pausedCashiers", Arr{Obj{{"name", "Аружан"}, {"seconds", 61}}}}});
        };
        // Gathers the texts shown on the page and adds title, badge and lines of the answered rows
        // from their row data.
        const auto read = [](const TillPage& p) {
            QStringList seen = shownTexts(p.screen);
            for (const TillAnswerRow& row : p.answers())
                seen << row.title << row.badge << row.lines;
            return seen;
        };
        TillPage p(routes);
        p.loaded();
        QTRY_VERIFY(p.x.find(u"pinPaused"_s));
        auto* approve = p.x.find<TabroButton>(u"approve-p1"_s);
        // The focus goes to the face inside the button, the same widget whose enabled state
        // TillPage::enabled() reads.
        approve->face()->setFocus();
        const QList<QWidget*> before = p.screen->findChildren<QWidget*>();
        const QStringList russian = read(p);

        const auto language = switchAppLanguage(u"kk"_s);
        QCOMPARE(p.screen->findChildren<QWidget*>(), before);
        // Asks the window for its focus widget, which Qt remembers even when the window is not the
        // active one, so the check does not depend on the desktop giving it activation.
        QCOMPARE(p.screen->window()->focusWidget(), approve->face());
        const QStringList switched = read(p);
        // Opened after the switch, this page is built in the new language from the start. Any text
        // the first page failed to re-word shows up as a difference between the two.
        TillPage fresh(routes);
        fresh.loaded();
        QTRY_VERIFY(fresh.x.find(u"pinPaused"_s));
        QCOMPARE(switched, read(fresh));
        // Without this the test would also pass if the language had not changed at all and both
        // pages still read in Russian.
        QVERIFY(switched != russian);
    }

    // A change of theme re-colours the page in place: the cards, notices and their buttons stay
    // the same widgets, the focused button keeps its focus, and the words take the new inks.
    void aThemeSwitchKeepsTheCards() {
        const KitScope scope({.theme = kitTheme(TabroBrightness::light)});
        TillPage p([](FakeServer& s) {
            approvalRoutes(s, Arr{request(u"p1"_s, u"MANUAL_DISCOUNT"_s), deadPhone()}, answeredList(2),
                           Obj{{"withoutPin", Arr{Obj{{"name", "Тимур"}}}},
                               {"pausedCashiers", Arr{Obj{{"name", "Аружан"}, {"seconds", 61}}}}});
        });
        p.loaded();
        QTRY_VERIFY(p.x.find(u"pinPaused"_s));
        auto* approve = p.x.find<TabroButton>(u"approve-p1"_s);
        approve->face()->setFocus();
        const QList<QWidget*> before = p.screen->findChildren<QWidget*>();

        scope.apply({.theme = kitTheme(TabroBrightness::dark)});
        // Lets events posted by the theme change run before widgets and colours are compared.
        QCoreApplication::processEvents();
        QCOMPARE(p.screen->findChildren<QWidget*>(), before);
        QCOMPARE(p.screen->window()->focusWidget(), approve->face());
        const TabroTheme& dark = TabroTheme::of(p.screen);
        // The expected inks come from this theme. If it were still the light one, labels that had
        // kept their old colours would match it and the checks below would pass.
        QVERIFY(dark.isDark());
        QWidget* card = p.x.find(u"approval-p1"_s);
        // Reads the text colour from the label's own palette. rgb() leaves the alpha out, on both
        // sides of the comparison.
        const auto ink = [](const QWidget* label) { return label->palette().color(QPalette::WindowText).rgb(); };
        QCOMPARE(ink(card->findChild<QLabel*>(u"approvalTitle"_s)), dark.neutrals.text.rgb());
        QCOMPARE(ink(card->findChild<QLabel*>(u"approvalWho"_s)), dark.neutrals.muted.rgb());
        QCOMPARE(ink(p.x.find<QLabel>(u"awaitingAnswer"_s)), dark.neutrals.text.rgb());
        QCOMPARE(ink(p.x.find<QLabel>(u"approvalsIntro"_s)), dark.neutrals.muted.rgb());
    }

    // The timer's ticks read quietly; a failing quiet read says nothing and keeps the lists, a
    // failing normal read shows its message and keeps them too.
    void ticksAndFailures() {
        TillPage p([&](FakeServer& s) { approvalRoutes(s, Arr{request(u"p1"_s, u"SHIFT_CLOSE"_s)}, Arr{}); });
        p.loaded();
        // The interval is in milliseconds, so the page reads again every 10 seconds. The tests do
        // not wait for that: tick() fires the timer's signal itself.
        QCOMPARE(p.screen->pollTimer()->interval(), 10000);
        QVERIFY(p.screen->pollTimer()->isActive());
        p.x.f->server.on("GET", kRequests + u"?status=PENDING"_s,
                         FakeResponse::json(
                             items(Arr{request(u"p1"_s, u"SHIFT_CLOSE"_s), request(u"p2"_s, u"REFUND"_s)})));
        p.tick();
        QTRY_COMPARE(p.cards(), (QStringList{u"p1"_s, u"p2"_s}));
        // From here the pending read fails, while the cards p1 and p2 from the last good read are
        // on the page.
        p.x.f->server.on("GET", kRequests + u"?status=PENDING"_s,
                         FakeResponse::error(500, u"BOOM"_s, u"Сломалось"_s));
        const int before = p.gets(kRequests);
        p.tick();
        QTRY_COMPARE(p.gets(kRequests), before + 1);
        // The failed reply has to arrive before the empty message means anything.
        QVERIFY(allAnswered(*p.x.f->controller->api().client()));
        QCOMPARE(p.x.message(), QString());
        QCOMPARE(p.cards(), (QStringList{u"p1"_s, u"p2"_s}));
        // The button makes the normal read, so the same failure that stayed silent on the tick now
        // gives its message.
        p.x.press(u"refreshApprovals"_s);
        QTRY_COMPARE(p.x.message(), u"Сломалось"_s);
        QCOMPARE(p.cards(), (QStringList{u"p1"_s, u"p2"_s}));
    }

    // A first load that fails leaves pending() without a value. The spinner therefore stays
    // instead of the notice that nothing is waiting, which would be untrue as nothing has been
    // read.
    void firstLoadFailingKeepsTheSpinner() {
        TillPage p([&](FakeServer& s) {
            approvalRoutes(s, Arr{}, Arr{});
            s.on("GET", kRequests, FakeResponse::error(500, u"BOOM"_s, u"Сломалось"_s));
        });
        // The opening load is not a quiet one, so its failure is told to the user.
        QTRY_COMPARE(p.x.message(), u"Сломалось"_s);
        QVERIFY(!p.screen->pending());
        QVERIFY(p.x.find(u"tillApprovalsLoading"_s)->isVisible());
        p.x.f->server.on("GET", kRequests, FakeResponse::json(items(Arr{})));
        // A quiet tick is enough to finish the first load once the server answers again; the user
        // need not press anything.
        p.tick();
        p.loaded();
    }

    // The PIN state is an addition to the page: when its read fails, the lists still load, no
    // message appears and pins() stays without a value.
    void pinReadFailingIsQuiet() {
        TillPage p([&](FakeServer& s) {
            approvalRoutes(s, Arr{}, Arr{});
            s.on("GET", kPins, FakeResponse::error(500, u"BOOM"_s, u"Сломалось"_s));
        });
        p.loaded();
        QVERIFY(allAnswered(*p.x.f->controller->api().client()));
        QCOMPARE(p.gets(kPins), 1);
        QCOMPARE(p.x.message(), QString());
        QVERIFY(!p.screen->pins());
        QVERIFY(!p.x.find(u"withoutApprovalPin"_s));
        // This answer has no pausedCashiers key, so the page must take a missing list as no pause.
        p.x.f->server.on(
            "GET", kPins,
            FakeResponse::json(Obj{{"withoutPin", Arr{Obj{{"name", "Тимур"}}, Obj{{"name", "Данияр"}}}}}));
        p.tick();
        QTRY_VERIFY(p.x.find(u"withoutApprovalPin"_s));
        QCOMPARE(p.noticeText(u"withoutApprovalPin"_s),
                 u"Не задали PIN подтверждения: Тимур, Данияр | Без него касса получит подтверждение только "
                 u"запросом сюда. PIN задаётся на кассе в меню"_s);
        // A later failure keeps the notices of the last state read.
        p.x.f->server.on("GET", kPins, FakeResponse::error(500, u"BOOM"_s, u"Сломалось"_s));
        p.x.press(u"refreshApprovals"_s);
        // Three PIN reads so far: the opening, the tick and the refresh button.
        QTRY_COMPARE(p.gets(kPins), 3);
        QVERIFY(allAnswered(*p.x.f->controller->api().client()));
        QVERIFY(p.x.find(u"withoutApprovalPin"_s));
        QCOMPARE(p.x.message(), QString());
    }

    // A quiet tick still reading when a decision's own load has ended: its older answer, which
    // still lists the decided request, is dropped.
    void newestLoadWins() {
        TillPage p(
            [&](FakeServer& s) { approvalRoutes(s, Arr{request(u"p1"_s, u"MANUAL_DISCOUNT"_s)}, Arr{}); });
        p.loaded();
        FakeHold hold;
        // The held reply is queued for the tick's read alone; the route set further down serves
        // the reads after it.
        p.x.f->server.queue(
            "GET", kRequests + u"?status=PENDING"_s,
            FakeResponse::json(items(Arr{request(u"p1"_s, u"MANUAL_DISCOUNT"_s)})).held(hold));
        p.tick();
        // The tick's read must have reached the server before the route changes, or it would get
        // the new empty list and there would be no stale answer left to drop.
        QVERIFY(hold.waitForRequest());
        p.x.f->server.on("GET", kRequests + u"?status=PENDING"_s, FakeResponse::json(items(Arr{})));
        p.x.f->server.on("POST", kRequests + u"/p1/approve"_s, FakeResponse::json(Obj{{"id", "p1"}}));
        QVERIFY(p.x.press(u"approve-p1"_s));
        // The decision's own reload has ended here while the older tick is still held. The first
        // half of the condition guards the optional.
        QTRY_VERIFY(p.screen->pending() && p.screen->pending()->isEmpty());
        // Now the older answer arrives last, still listing p1. Taking it would bring back a card
        // that has been decided.
        hold.release();
        QVERIFY(allAnswered(*p.x.f->controller->api().client()));
        QVERIFY(p.screen->pending()->isEmpty());
        QVERIFY(p.x.find(u"noApprovals"_s));
    }

    // The message after an approval depends on the kind: ending a shift has its own words, while a
    // refund gets the one that says the till goes on.
    void approvals_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("said");
        QTest::newRow("end shift") << u"SHIFT_CLOSE"_s << u"Подтверждено: сотрудник закончит смену"_s;
        QTest::newRow("till goes on") << u"REFUND"_s << u"Подтверждено: касса продолжит сама"_s;
    }
    void approvals() {
        QFETCH(QString, kind);
        QFETCH(QString, said);
        // The slash in the id is deliberate: sent unescaped, it would split the id into two path
        // segments.
        TillPage p([&](FakeServer& s) { approvalRoutes(s, Arr{request(u"p/1"_s, kind)}, Arr{}); });
        p.loaded();
        const int reads = p.gets(kRequests);
        QVERIFY(p.x.press(u"approve-p/1"_s));
        QTRY_COMPARE(p.x.message(), said);
        // The id is one path segment.
        const QList<FakeRequest> sent = p.x.f->server.requests("POST", kRequests + u"/p/1/approve"_s);
        QCOMPARE(sent.size(), 1);
        // The recorded path is decoded, so only the raw target shows that the slash went out as
        // %2F.
        QVERIFY(sent.first().rawTarget.endsWith("/approval-requests/p%2F1/approve"));
        QCOMPARE(sent.first().json().toObject(), Obj{});
        QTRY_COMPARE(p.gets(kRequests), reads + 2);
    }

    // Covers three ways through the reason dialog in turn: going back, a reason that is too short
    // and one that is accepted.
    void refusalNeedsAReason() {
        TillPage p(
            [&](FakeServer& s) { approvalRoutes(s, Arr{request(u"p1"_s, u"ORDER_CANCEL"_s)}, Arr{}); });
        p.loaded();
        QVERIFY(p.x.press(u"reject-p1"_s));
        // No reason means the back button. The queued work is then run to its end, so a refusal
        // sent in spite of it would be counted below.
        QVERIFY(answerReason(p.x, std::nullopt));
        QVERIFY(queuedWorkDone());
        QCOMPARE(p.posts(kRequests + u"/p1/reject"_s), 0);

        const int reads = p.gets(kRequests);
        QVERIFY(p.x.press(u"reject-p1"_s));
        QTRY_VERIFY(p.x.find<QLineEdit>(u"reason"_s));
        QStringList shown;
        // Searches the whole window and not just the page, and keeps visible labels only, so
        // hidden text cannot satisfy the checks.
        for (const QLabel* label : p.x.window->findChildren<QLabel*>())
            if (label->isVisible())
                shown << label->text();
        QVERIFY2(shown.contains(u"Почему отказать"_s), qPrintable(shown.join(u'|')));
        QVERIFY(shown.contains(u"Сотрудник увидит этот ответ"_s));
        // Four characters but two once trimmed: confirm stays disabled and the dialog stays open,
        // so the next call types into the same field.
        QVERIFY(!answerReason(p.x, u" ab "_s));
        // Trimmed to "abc" this has three characters, the shortest reason accepted. The body
        // checked below carries the trimmed text.
        QVERIFY(answerReason(p.x, u" abc "_s));
        QTRY_COMPARE(p.x.message(), u"Отказано"_s);
        QCOMPARE(p.x.bodies("POST", u"/approval-requests/p1/reject"_s),
                 (QList<Obj>{Obj{{"comment", "abc"}}}));
        QTRY_COMPARE(p.gets(kRequests), reads + 2);
    }

    // A decision the server refuses: its message, the lists as they were and no reload.
    void refusedDecisionDoesNotReload() {
        TillPage p([&](FakeServer& s) {
            approvalRoutes(s, Arr{request(u"p1"_s, u"REFUND"_s)}, Arr{});
            s.on("POST", kRequests + u"/p1/reject"_s,
                 FakeResponse::error(409, u"ALREADY_DECIDED"_s, u"Запрос уже решён"_s));
        });
        p.loaded();
        const int reads = p.gets(kRequests);
        QVERIFY(p.x.press(u"reject-p1"_s));
        QVERIFY(answerReason(p.x, u"нет чека"_s));
        QTRY_COMPARE(p.x.message(), u"Запрос уже решён"_s);
        // A reload started by the refusal would be finished by now, so an unchanged count means
        // that none was made.
        QVERIFY(allAnswered(*p.x.f->controller->api().client()));
        QCOMPARE(p.gets(kRequests), reads);
        QCOMPARE(p.cards(), QStringList{u"p1"_s});
    }

    // Holding the reply keeps the decision in flight. Both buttons of the card must be disabled
    // meanwhile, or a second tap could send another decision for the same request.
    void oneTapOneRequest() {
        FakeHold hold;
        TillPage p([&](FakeServer& s) {
            approvalRoutes(s, Arr{request(u"p1"_s, u"REFUND"_s)}, Arr{});
            s.on("POST", kRequests + u"/p1/approve"_s, FakeResponse::json(Obj{}).held(hold));
        });
        p.loaded();
        QVERIFY(p.x.press(u"approve-p1"_s));
        QVERIFY(hold.waitForRequest());
        QTRY_VERIFY(!p.enabled(u"approve-p1"_s));
        QVERIFY(!p.enabled(u"reject-p1"_s));
        // press() returns false here because the button is disabled, and the count at the end
        // confirms that one POST went out.
        QVERIFY(!p.x.press(u"approve-p1"_s));
        hold.release();
        QTRY_VERIFY(!p.x.message().isEmpty());
        QCOMPARE(p.posts(kRequests + u"/p1/approve"_s), 1);
    }

    // With two roles the page cannot choose for the user, so it opens the sheet and sends nothing
    // yet.
    void deadPhoneWithTwoRolesOpensTheSheet() {
        TillPage p(
            [&](FakeServer& s) {
                approvalRoutes(s, Arr{deadPhone()}, Arr{});
                s.on("GET", kEmployeeOptions,
                     FakeResponse::json(
                         Obj{{"roles", Arr{role(u"cook"_s, Arr{}), role(u"cashier"_s, Arr{})}}}));
            },
            {u"operation.approve"_s, u"shift.open_for_employee"_s});
        p.loaded();
        // A dead phone's request has no plain approval; opening the shift takes its place.
        QVERIFY(!p.x.find(u"approve-sp"_s));
        // No reason line for a dead phone.
        QCOMPARE(p.lines(u"sp"_s).size(), 2);
        QVERIFY(p.x.press(u"openShift-sp"_s));
        QTRY_VERIFY(p.x.find<OpenShiftForm>());
        // The branch is r1 from the request's payload, not r2, the branch the user has chosen.
        QCOMPARE(
            p.x.f->server.requests("GET", kEmployeeOptions).first().query.queryItemValue(u"restaurantId"_s),
            u"r1"_s);
        QCOMPARE(p.posts(kShiftOpen), 0);
    }

    // The expected body ties the shift to the request through approvalRequestId. A single line is
    // sent by its stationId without the name, and a role with no lines leaves the "lines" key out
    // instead of sending an empty list.
    void deadPhoneOneRoleOpensAtOnce_data() {
        QTest::addColumn<Arr>("lines");
        QTest::addColumn<Obj>("body");
        const Obj base{{"restaurantId", "r1"},
                       {"reason", "PHONE_DEAD"},
                       {"roleId", "courier"},
                       {"approvalRequestId", "sp"}};
        Obj withLine = base;
        withLine.insert("lines", Arr{Obj{{"stationId", "st-delivery"}}});
        QTest::newRow("one line") << Arr{Obj{{"stationId", "st-delivery"}, {"name", "Выдача"}}} << withLine;
        QTest::newRow("no line") << Arr{} << base;
    }
    void deadPhoneOneRoleOpensAtOnce() {
        QFETCH(Arr, lines);
        QFETCH(Obj, body);
        TillPage p(
            [&](FakeServer& s) {
                approvalRoutes(s, Arr{deadPhone()}, Arr{});
                s.on("GET", kEmployeeOptions,
                     FakeResponse::json(Obj{{"roles", Arr{role(u"courier"_s, lines)}}}));
                s.on("POST", kShiftOpen, FakeResponse::json(Obj{{"id", "s5"}}));
            },
            {u"operation.approve"_s, u"shift.open_for_employee"_s});
        p.loaded();
        const int reads = p.gets(kRequests);
        QVERIFY(p.x.press(u"openShift-sp"_s));
        QTRY_COMPARE(p.x.message(), u"Смена открыта: касса откроется сама"_s);
        // One role and at most one line leave nothing to ask, so the shift opens without the
        // sheet.
        QVERIFY(!p.x.find<OpenShiftForm>());
        QCOMPARE(p.x.bodies("POST", u"/employees/e1/shift-open"_s), QList<Obj>{body});
        QTRY_COMPARE(p.gets(kRequests), reads + 2);
    }

    // The default rights hold operation.approve alone. Without the right to open shifts the user
    // can still refuse, and the plain approval does not come back as a substitute.
    void deadPhoneWithoutTheRight() {
        TillPage p([&](FakeServer& s) { approvalRoutes(s, Arr{deadPhone()}, Arr{}); });
        p.loaded();
        QVERIFY(p.x.find(u"reject-sp"_s));
        QVERIFY(!p.x.find(u"openShift-sp"_s));
        QVERIFY(!p.x.find(u"approve-sp"_s));
    }

    // Pauses are rounded up to whole minutes: 61 s gives 2 min, 3725 s (1 h 2 min 5 s) gives 1 h 3
    // min, and 240 s is exactly 4 min. The branch's own pause comes before the cashiers.
    void pinPauses() {
        TillPage p([&](FakeServer& s) {
            approvalRoutes(s, Arr{}, Arr{},
                           Obj{{"withoutPin", Arr{}},
                               {"pausedCashiers", Arr{Obj{{"name", "Аружан"}, {"seconds", 61}},
                                                      Obj{{"name", "Ерлан"}, {"seconds", 3725}}}},
                               {"branchPauseSeconds", 240}});
            // The reply to clearing the pause is itself a PIN state, and the page shows it
            // directly.
            s.on("POST", kClear, FakeResponse::json(Obj{{"withoutPin", Arr{}}, {"pausedCashiers", Arr{}}}));
        });
        QTRY_VERIFY(p.x.find(u"pinPaused"_s));
        QCOMPARE(
            p.noticeText(u"pinPaused"_s),
            u"Ждут после неверных PIN | Весь филиал: ещё 4\u00a0мин\nАружан: ещё 2\u00a0мин\nЕрлан: ещё 1\u00a0ч 3\u00a0мин"_s);
        QVERIFY(!p.x.find(u"withoutApprovalPin"_s));
        // The opening reads must be over before they are counted, because the counts are expected
        // to stay the same.
        QVERIFY(allAnswered(*p.x.f->controller->api().client()));
        const int reads = p.gets(kRequests);
        const int pinReads = p.gets(kPins);
        QVERIFY(p.x.press(u"clearPinPause"_s));
        QTRY_COMPARE(p.x.message(), u"Пауза снята"_s);
        QVERIFY(!p.x.find(u"pinPaused"_s));
        QVERIFY(!p.x.find(u"clearPinPause"_s));
        QCOMPARE(p.x.bodies("POST", u"/restaurants/r2/approval-pins/clear-pause"_s), QList<Obj>{Obj{}});
        QVERIFY(allAnswered(*p.x.f->controller->api().client()));
        // Neither the lists nor the PIN state are read again; the notice went away on the strength
        // of the POST's reply.
        QCOMPARE(p.gets(kRequests), reads);
        QCOMPARE(p.gets(kPins), pinReads);
    }

    void noPauseNoButton() {
        TillPage p([&](FakeServer& s) {
            approvalRoutes(s, Arr{}, Arr{}, Obj{{"pausedCashiers", Arr{}}, {"branchPauseSeconds", 0}});
        });
        p.loaded();
        // The notice is also missing before the PIN state arrives, so the checks have to wait for
        // it. Zero branch seconds and an empty list then count as no pause.
        QTRY_VERIFY(p.screen->pins());
        QVERIFY(!p.x.find(u"pinPaused"_s));
        QVERIFY(!p.x.find(u"clearPinPause"_s));
    }

    // Here page and card become narrow together; the next test separates the two widths.
    void badgeGoesUnderTheTitleWhenNarrow() {
        TillPage p([&](FakeServer& s) { approvalRoutes(s, Arr{request(u"p1"_s, u"REFUND"_s)}, Arr{}); },
                   kApprover, 1000);
        p.loaded();
        auto* card = p.x.find(u"approval-p1"_s)->findChild<TillApprovalCard*>();
        QTRY_VERIFY(card->width() > 360);
        QVERIFY(!card->badgeBelow());
        p.x.window->resize(340, 800);
        QTRY_VERIFY(card->width() < 360);
        QTRY_VERIFY(card->badgeBelow());
    }

    // The page's width class places the badge: beside the navigation of a 1024x640 window the
    // page is medium and keeps it beside the title however the window moves within the class; a
    // narrow page puts it under the title though the card itself has room.
    void theBadgeFollowsThePagesWidthClass() {
        TillPage p([&](FakeServer& s) { approvalRoutes(s, Arr{request(u"p1"_s, u"REFUND"_s)}, Arr{}); },
                   kApprover, 1000);
        p.loaded();
        // A left margin of 264 takes the place of the navigation: a window of 1024 leaves the page
        // 760.
        p.x.window->layout()->setContentsMargins(264, 0, 0, 0);
        p.x.window->resize(1024, 640);
        QTRY_COMPARE(p.screen->width(), 760);
        // The pointer becomes null if the card is deleted, so the later checks also show that the
        // same card lives through the resizes.
        const QPointer<TillApprovalCard> card = p.x.find(u"approval-p1"_s)->findChild<TillApprovalCard*>();
        QVERIFY(!card->badgeBelow());
        p.x.window->resize(1100, 700);
        QTRY_COMPARE(p.screen->width(), 1100 - 264);
        QVERIFY(card && !card->badgeBelow());
        // One pixel below the medium class the badge moves under the title, although the card is
        // still wider than 360.
        p.x.window->resize(264 + kMediumWidthFrom - 1, 700);
        QTRY_COMPARE(p.screen->width(), kMediumWidthFrom - 1);
        QVERIFY(card && card->width() > 360);
        QVERIFY(card->badgeBelow());
        // The limit itself already belongs to the medium class, so the badge returns beside the
        // title.
        p.x.window->resize(264 + kMediumWidthFrom, 700);
        QTRY_COMPARE(p.screen->width(), kMediumWidthFrom);
        QVERIFY(card && !card->badgeBelow());
    }

    // A language switch reads the page again quietly and words it in the new language.
    void languageSwitch() {
        TillPage p([&](FakeServer& s) { approvalRoutes(s, Arr{request(u"p1"_s, u"SHIFT_CLOSE"_s)}, Arr{}); });
        p.loaded();
        QVERIFY(allAnswered(*p.x.f->controller->api().client()));
        const int reads = p.gets(kRequests);
        // The new strings have to be in place before the announcement, since that is what makes
        // the widgets word themselves again.
        setAppStrings(stringsFor(u"kk"_s));
        awaitTask(p.x.controller().language().choose(u"kk"_s));
        tabroAnnounceLanguage();
        QTRY_COMPARE(p.x.find<TabroButton>(u"reject-p1"_s)->params().label, u"Бас тарту"_s);
        QCOMPARE(p.x.find<TabroButton>(u"approve-p1"_s)->params().label, u"Растау"_s);
        QTRY_COMPARE(p.gets(kRequests), reads + 2);
        // The strings belong to the application and outlive this page, so Russian is put back for
        // the tests that follow.
        setAppStrings(stringsFor(u"ru"_s));
        tabroAnnounceLanguage();
    }

    // The page is closed while its first lists are held; replies that come later must find nothing
    // of it to touch.
    void closedMidLoad() {
        FakeHold hold;
        TillPage p([&](FakeServer& s) {
            approvalRoutes(s, Arr{}, Arr{});
            s.on("GET", kRequests, FakeResponse::json(items(Arr{})).held(hold));
        });
        QVERIFY(closedWhileHeld(p.screen, hold));
    }

    // The same for a decision in flight: after closing there is no message, and the POST is not
    // sent a second time.
    void closedMidDecision() {
        FakeHold hold;
        TillPage p([&](FakeServer& s) {
            approvalRoutes(s, Arr{request(u"p1"_s, u"REFUND"_s)}, Arr{});
            s.on("POST", kRequests + u"/p1/approve"_s, FakeResponse::json(Obj{}).held(hold));
        });
        p.loaded();
        QVERIFY(p.x.press(u"approve-p1"_s));
        QVERIFY(closedWhileHeld(p.screen, hold));
        QCOMPARE(p.x.message(), QString());
        QCOMPARE(p.posts(kRequests + u"/p1/approve"_s), 1);
    }
};

TABRO_TEST(TillApprovalsTest)
#include "till_approvals_test.moc"
