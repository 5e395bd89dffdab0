// The board's loading: the query per preset and channel, held answers arriving out of order,
// the one silent fallback to the current branch's city after a refusal, the failed view and its
// retry, a later failure that keeps the answer, a city chosen while a load is out, the board
// closed mid-load; and the title line, the tile width rule and the problem banner.
#include "app_language.h"
#include "kept_widgets.h"
#include "board_fixture.h"
#include "test_main.h"
#include "test_waits.h"

#include "i18n/control/control_texts.h"
#include "ui/common/page.h"
#include "ui/control/control_common.h"
#include "ui/control/online_pause_panel.h"
#include "widgets/components.h"
#include "widgets/controls.h"
#include "widgets/painted_text.h"
#include "widgets/screen_parts.h"
#include "widgets/table.h"

#include <QComboBox>
#include <QScopeGuard>

using namespace board;

namespace {
QString title(BoardWindow& w) {
    return w.text(u"boardTitle"_s);
}

// findChildren searches all levels below the part, so labels inside nested layouts and widgets are
// found too.
QStringList labelsOf(const QWidget* part) {
    QStringList texts;
    for (const QLabel* label : part->findChildren<QLabel*>())
        texts.append(label->text());
    return texts;
}

// The board answer as the server words it in Kazakh: its names, and a new figure.
QJsonObject inKazakh(QJsonObject answer) {
    // Figures and children missing from this table keep their own names, such as "Средний чек".
    // The scope name has no such default and would turn empty, so the scope of an answer passed in
    // must be listed here.
    const QHash<QString, QString> words{{u"Выручка"_s, u"Таза түсім"_s},
                                        {u"Заказы"_s, u"Тапсырыстар"_s},
                                        {u"Себестоимость"_s, u"Өзіндік құн"_s},
                                        {u"Вся сеть"_s, u"Барлық желі"_s},
                                        {u"Алматы"_s, u"Алматы қаласы"_s}};
    // Works on a copy of the list. toObject() also returns a copy, so each changed figure has to
    // be written back into its place.
    const auto kpis = [&words](QJsonArray list) {
        for (qsizetype i = 0; i < list.size(); ++i) {
            QJsonObject kpi = list[i].toObject();
            kpi[u"name"_s] = words.value(kpi[u"name"_s].toString(), kpi[u"name"_s].toString());
            // The revenue moves from 4820000 to 4830000, so a test can tell that the new figure
            // was shown and not just the new words.
            if (kpi[u"code"_s] == u"NET_REVENUE"_s)
                kpi[u"value"_s] = u"4830000"_s;
            list[i] = kpi;
        }
        return list;
    };
    answer[u"kpis"_s] = kpis(answer[u"kpis"_s].toArray());
    QJsonObject scope = answer[u"scope"_s].toObject();
    scope[u"name"_s] = words.value(scope[u"name"_s].toString());
    answer[u"scope"_s] = scope;
    QJsonArray children = answer[u"children"_s].toArray();
    for (qsizetype i = 0; i < children.size(); ++i) {
        QJsonObject child = children[i].toObject();
        child[u"name"_s] = words.value(child[u"name"_s].toString(), child[u"name"_s].toString());
        child[u"kpis"_s] = kpis(child[u"kpis"_s].toArray());
        children[i] = child;
    }
    answer[u"children"_s] = children;
    return answer;
}
} // namespace

// Tests that open a window share one pattern: take the request count, act, wait for count + 1,
// then call settled(). Without the wait settled() could pass at once on the old answer, before the
// new load has begun. The title, tile width and banner tests call BoardRules directly on parsed
// JSON and need no window.
class BoardTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The expected texts throughout the class are Russian, so the language is fixed before the
    // first test.
    void initTestCase() { setAppStrings(stringsFor(u"ru"_qs)); }

    void query_data() {
        QTest::addColumn<QString>("preset");
        QTest::addColumn<QString>("boardKind");
        QTest::addColumn<QString>("channel");
        QTest::addColumn<QString>("expected");
        QTest::newRow("today") << u"TODAY"_s << u"OWNER"_s << QString() << u"board=OWNER&period=today"_s;
        QTest::newRow("yesterday, operations")
            << u"YESTERDAY"_s << u"OPERATIONS"_s << QString() << u"board=OPERATIONS&period=yesterday"_s;
        QTest::newRow("7 days, app channel")
            << u"DAYS_7"_s << u"RESOURCES"_s << u"APP"_s << u"board=RESOURCES&period=week&channel=APP"_s;
        // Thirty days have no period name of their own in the query, so explicit dates are sent.
        // Both ends count: 15 to 29 February is 15 days and 1 to 15 March another 15.
        QTest::newRow("30 days: custom") << u"DAYS_30"_s << u"CUSTOMERS"_s << QString()
                                         << u"board=CUSTOMERS&period=custom&from=2024-02-15&to=2024-03-15"_s;
    }
    // The dashboard request of the filters, the control period of the view and the channel.
    void query() {
        QFETCH(QString, preset);
        QFETCH(QString, boardKind);
        QFETCH(QString, channel);
        QFETCH(QString, expected);
        KitScope kit({.theme = kitTheme(), .reducedMotion = true});
        BoardWindow w;
        // Replaces the TODAY set by the window's constructor, before the board makes its first
        // load.
        w.f->controller->setPeriod(ViewPeriod::of(preset));
        w.open();
        QVERIFY(w.settled());
        // OWNER is the board's starting choice, so that row checks the query of the very first
        // load.
        if (boardKind != u"OWNER")
            w.board->chooseBoard(boardKind);
        if (!channel.isEmpty())
            w.board->chooseChannel(channel);
        QVERIFY(w.settled());
        QUrlQuery q = w.lastQuery();
        // Compared as decoded text, so the order of the parameters counts as well as their values.
        QCOMPARE(q.query(QUrl::FullyDecoded), QUrlQuery(expected).query(QUrl::FullyDecoded));
        // Through the controls too: the segmented choice and the channel select.
        auto* channels = w.need<TabroSelect>(u"channel"_s);
        // Eight entries are the "all channels" choice at index 0 and seven channels after it.
        QCOMPARE(channels->combo()->count(), 8);
        QCOMPARE(channels->combo()->itemText(0), u"Все каналы"_s);
    }

    // A language switch reloads the answer (its words are the server's) but keeps the filters
    // themselves: the same select with its choice and the focus, its words in the new language.
    void languageSwitchKeepsTheFilters() {
        KitScope kit({.theme = kitTheme(), .reducedMotion = true});
        BoardWindow w;
        w.open();
        QVERIFY(w.settled());
        w.board->chooseBoard(u"RESOURCES"_s);
        w.board->chooseChannel(u"APP"_s);
        QVERIFY(w.settled());
        // A QPointer turns null when its widget is deleted, which is how the test learns that the
        // filters were kept and not built again.
        const QPointer<TabroSelect> channels = w.need<TabroSelect>(u"channel"_s);
        const QPointer<TabroSegmented> boards = w.need<TabroSegmented>(u"board"_s);
        QCOMPARE(channels->combo()->currentText(), u"Приложение"_s);
        channels->combo()->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(channels->combo()->hasFocus());
        // Counted just before the switch, so that the check below allows exactly one reload.
        const qsizetype loads = w.f->server.requests("GET", kBoard).size();
        awaitTask(w.f->controller->language().choose(u"kk"_s));
        const auto russianAgain = switchAppLanguage(u"kk"_s);
        QVERIFY(w.settled());
        QCOMPARE(w.f->server.requests("GET", kBoard).size(), loads + 1);
        QTRY_COMPARE(channels->combo()->currentText(), stringsFor(u"kk"_s).control().channel(u"APP"_s));
        QVERIFY(channels && boards);
        // The index is compared besides the text: the choice must stay on the same entry while
        // every word around it changes.
        QCOMPARE(channels->combo()->currentIndex(), 5);
        QCOMPARE(channels->combo()->itemText(0), stringsFor(u"kk"_s).control().allChannels());
        QVERIFY(channels->combo()->hasFocus());
        QCOMPARE(boards->params().selected.toString(), u"RESOURCES"_s);
        QCOMPARE(w.lastQuery().queryItemValue(u"channel"_s), u"APP"_s);
        awaitTask(w.f->controller->language().choose(u"ru"_s));
    }

    // The answer read again in the new language keeps the body, wide (the children's table) and
    // narrow (their rows) alike, whether the server sends it the same or worded in the new
    // language with new figures: every part stays and takes the new words in place, the focus
    // stays in the filters; a new theme then re-colours them where they stand, nothing read again.
    void aSwitchKeepsTheBody_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("worded");
        // 1280 and 700 lie on either side of the wide breakpoint, so the same steps run over the
        // table and over the rows.
        QTest::newRow("wide, the same answer") << 1280 << false;
        QTest::newRow("narrow, the same answer") << 700 << false;
        QTest::newRow("wide, worded in Kazakh") << 1280 << true;
        QTest::newRow("narrow, worded in Kazakh") << 700 << true;
    }
    void aSwitchKeepsTheBody() {
        QFETCH(int, width);
        QFETCH(bool, worded);
        KitScope kit({.theme = kitTheme(), .reducedMotion = true});
        BoardWindow w(kMoney, {}, width);
        w.open();
        QVERIFY(w.settled());
        const QPointer<QWidget> body = w.need(u"boardBody"_s);
        const QPointer<TabroSelect> channels = w.need<TabroSelect>(u"channel"_s);
        channels->combo()->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(channels->combo()->hasFocus());
        // Looks the panel up again on each call, so it reads the labels that stand there at that
        // moment and not ones remembered from before the switch.
        const auto panelTexts = [&w] {
            QStringList texts;
            for (QLabel* l : w.need<QWidget>(u"openProblems"_s)->findChildren<QLabel*>())
                texts.append(l->text());
            return texts;
        };
        QVERIFY(panelTexts().contains(stringsFor(u"ru"_s).control().openProblems()));
        const QString shownTitle = title(w);
        // Taken before the switch, as it is the record that gone() compares with after the
        // language change and again after the theme change.
        const KeptWidgets kept(body);
        const QPointer<QWidget> revenue = w.need(u"kpi-NET_REVENUE"_s);
        // Uses find() and not need(), because the child row exists only in the narrow layout. In
        // the wide one the pointer is null from the start.
        const QPointer<QWidget> city = w.find(u"child-c1"_s);
        const int asked = w.f->server.count("GET", kBoard);
        // The route changes only after the first load, so the board first shows the Russian answer
        // and has something to update in place.
        if (worded)
            w.f->server.on("GET", kBoard, FakeResponse::json(inKazakh(boardAnswer())));

        const auto russianAgain = switchAppLanguage(u"kk"_s);
        awaitTask(w.f->controller->language().applyUser(u"kk"_s));
        // Waits for the new request first; the old answer is still shown and would satisfy
        // settled() by itself.
        QVERIFY(w.f->server.waitForRequest("GET", kBoard, asked + 1));
        QVERIFY(w.settled());
        QVERIFY(body && revenue);
        // Ties the null case to the layout: the row must be alive when narrow and absent when
        // wide, so a deleted row cannot pass for a wide layout.
        QCOMPARE(bool(city), width < kWideWidthFrom);
        if (worded) {
            QVERIFY2(labelsOf(revenue).contains(u"Таза түсім"_s), qPrintable(labelsOf(revenue).join(u'|')));
            // The expected text comes from the same formatter with the Kazakh strings, so the
            // check covers the new number and its wording together.
            QCOMPARE(w.need(u"kpiValue-NET_REVENUE"_s)->accessibleName(),
                     kpiValue(stringsFor(u"kk"_s).control(), u"MONEY"_s, u"4830000"_s));
            QVERIFY2(title(w).startsWith(u"Барлық желі · "_s), qPrintable(title(w)));
            if (city)
                QVERIFY2(labelsOf(city).contains(u"Алматы қаласы"_s), qPrintable(labelsOf(city).join(u'|')));
            else
                QCOMPARE(w.need<TabroTable>(u"childrenTable"_s)->params().rows.front().cells.front(),
                         u"Алматы қаласы"_s);
        }
        // Same address as before, so the body was not swapped for a new widget with the same name.
        QCOMPARE(w.find(u"boardBody"_s), body.data());
        QVERIFY2(kept.gone().isEmpty(), qPrintable(kept.gone().join(u", ")));
        QVERIFY(channels->combo()->hasFocus());
        QVERIFY2(panelTexts().contains(stringsFor(u"kk"_s).control().openProblems()), qPrintable(panelTexts().join(u'|')));
        // Holds for the unchanged answer too, since the title also contains words of the app's
        // own, not only the server's scope name.
        QVERIFY(title(w) != shownTitle);

        const qsizetype loads = w.f->server.requests("GET", kBoard).size();
        kit.apply({.theme = kitTheme(TabroBrightness::dark), .reducedMotion = true});
        // Lets queued work run first, so that a rebuild or a deletion put off for later would show
        // up in the checks below.
        QVERIFY(queuedWorkDone());
        QVERIFY(body && channels);
        QCOMPARE(w.find(u"boardBody"_s), body.data());
        QVERIFY2(kept.gone().isEmpty(), qPrintable(kept.gone().join(u", ")));
        QVERIFY(channels->combo()->hasFocus());
        // A theme change is only a matter of drawing, so the request count must not move at all.
        QCOMPARE(w.f->server.requests("GET", kBoard).size(), loads);
    }

    // Two quick board choices show only the second, whatever order the answers come in;
    // "обновляется" stays until the second load's side data are in.
    void quickChoices() {
        KitScope kit({.theme = kitTheme(), .reducedMotion = true});
        // The holds are declared before the window, so they are destroyed after it and outlive the
        // server that uses them.
        FakeHold first, second, sideData;
        BoardWindow w(kMoney, [&](ControllerFixture& f) {
            // Each choice has a route and a hold of its own, so the two answers can be let go in
            // either order. The opening load asks for OWNER and is not held.
            f.server.on("GET", kBoard + u"?board=OPERATIONS"_s,
                        FakeResponse::json(boardAnswer(u"Операции сети"_s)).held(first));
            f.server.on("GET", kBoard + u"?board=RESOURCES"_s,
                        FakeResponse::json(boardAnswer(u"Ресурсы сети"_s)).held(second));
        });
        w.open();
        QVERIFY(w.settled());
        // The side data are held only from here on; held earlier, they would have kept the opening
        // load from settling.
        w.f->server.on("GET", kProblems,
                       FakeResponse::json(QJsonObject{{"items", QJsonArray{}}}).held(sideData));
        w.board->chooseBoard(u"OPERATIONS"_s);
        w.board->chooseBoard(u"RESOURCES"_s);
        // Three is the opening load plus the two choices, so both competing requests are at the
        // server before either is answered.
        QVERIFY(w.f->server.waitForRequest("GET", kBoard, 3));
        QVERIFY(title(w).endsWith(u" · обновляется"_s));
        // The newer answer is let go first, which makes the older one arrive last, the order in
        // which it could overwrite the right board.
        second.release();
        QTRY_VERIFY(w.board->answer()->scopeName == u"Ресурсы сети"_s);
        // The first problems request belongs to the opening load. The second shows that the
        // RESOURCES answer has arrived and its side data are now being asked for.
        QVERIFY(w.f->server.waitForRequest("GET", kProblems, 2));
        first.release();
        QVERIFY(queuedWorkDone());
        // Nothing left waiting means the outdated OPERATIONS answer has been sent; the title must
        // still be that of RESOURCES.
        QTRY_COMPARE(first.waiting(), 0);
        QVERIFY(title(w).startsWith(u"Ресурсы сети"_s));
        QVERIFY(title(w).endsWith(u"обновляется"_s));
        QVERIFY(w.board->loading());
        sideData.release();
        QTRY_VERIFY(!w.board->loading());
        QCOMPARE(title(w), u"Ресурсы сети · 15.03.2024 · сравнение: вчера"_s);
        QCOMPARE(w.board->board(), u"RESOURCES"_s);
        // An outdated answer is dropped without a message to the user.
        QCOMPARE(w.message(), QString());
    }

    // A network board refused with FORBIDDEN falls back once, silently, to the current branch's
    // city; "Вся сеть" then clears the city and loads, although the place is the network already.
    void forbiddenFallsBackToCity() {
        KitScope kit({.theme = kitTheme(), .reducedMotion = true});
        BoardWindow w(kMoney, [](ControllerFixture& f) {
            // Every dashboard request is refused except the one for city c1, so the board can show
            // an answer only through the fallback.
            f.server.on("GET", kBoard, FakeResponse::error(403, u"FORBIDDEN"_s, u"Нет доступа"_s));
            f.server.on("GET", kBoard + u"?cityId=c1"_s, FakeResponse::json(boardAnswer(u"Алматы"_s, false)));
        });
        // The fallback takes its city from the current branch, so this must hold for the rest of
        // the test to mean anything.
        QCOMPARE(w.f->controller->currentBranch()->cityId, std::optional(u"c1"_s));
        w.open();
        QVERIFY(w.settled());
        QCOMPARE(w.board->cityId(), std::optional(u"c1"_s));
        // The fallback sets the board's own city and leaves the controller's place alone, so the
        // two differ on purpose from here on.
        QCOMPARE(w.f->controller->place().scope, u"NETWORK"_s);
        QVERIFY(title(w).startsWith(u"Алматы"_s));
        QCOMPARE(w.message(), QString());
        QVERIFY(!w.board->failed());
        QVERIFY(w.shows(u"toNetwork"_s));
        const int asked = w.f->server.count("GET", kBoard);
        // Exactly two requests: the refused one for the network and the one for the city.
        QCOMPARE(asked, 2);
        w.press(u"toNetwork"_s);
        QVERIFY(w.f->server.waitForRequest("GET", kBoard, asked + 1));
        // asked is also the index of the first request made after the count: with two logged
        // before, the third stands at index 2.
        QVERIFY(!w.f->server.requests("GET", kBoard)[asked].query.hasQueryItem(u"cityId"_s));
        QVERIFY(w.settled());
    }

    // Without the network among the user's scopes the fallback offers no way back.
    void fallbackWithoutNetworkScope() {
        KitScope kit({.theme = kitTheme(), .reducedMotion = true});
        BoardWindow w(kMoney, [](ControllerFixture& f) {
            QJsonObject me = sampleMe();
            me.insert("permissions", QJsonArray::fromStringList(kMoney));
            // The only role is bound to a city, which is what takes the network out of the user's
            // scopes.
            me.insert("roleAssignments", QJsonArray{QJsonObject{{"scopeType", "CITY"},
                                                                {"scopeId", "c1"},
                                                                {"role", QJsonObject{{"code", "city"}}}}});
            f.server.on("GET", "/api/v1/me", FakeResponse::json(me));
            f.server.on("GET", kBoard, FakeResponse::error(403, u"FORBIDDEN"_s));
            f.server.on("GET", kBoard + u"?cityId=c1"_s, FakeResponse::json(boardAnswer(u"Алматы"_s, false)));
        });
        // Signs in again so that the answer above decides the scopes, which the next line confirms
        // before the board is opened.
        awaitTask(w.f->signIn());
        QVERIFY(!w.f->controller->networkScope());
        w.open();
        QVERIFY(w.settled());
        QCOMPARE(w.board->cityId(), std::optional(u"c1"_s));
        QVERIFY(!w.find(u"toNetwork"_s));
    }

    // A refusal with a city chosen goes to the failed view, whose retry loads again.
    void refusalWithCityFails() {
        KitScope kit({.theme = kitTheme(), .reducedMotion = true});
        BoardWindow w(
            kMoney,
            [](ControllerFixture& f) {
                // A queued answer is used up by one request and goes ahead of the standing routes.
                // The first load is refused, and the retry gets the normal city answer.
                f.server.queue("GET", kBoard, FakeResponse::error(403, u"FORBIDDEN"_s, u"Нет доступа"_s));
            },
            1280, ViewPlace::city(u"c1"_s));
        w.open();
        // settled() does not fit here: it needs an answer, and after a failed first load there is
        // none.
        QTRY_VERIFY(w.board->failed());
        QTRY_VERIFY(!w.board->loading());
        QVERIFY(w.shows(u"boardFailed"_s));
        // One request only: with a city already chosen, a refusal starts no fallback.
        QCOMPARE(w.f->server.count("GET", kBoard), 1);
        QVERIFY(w.shows(u"board"_s)); // the filters stay
        auto* retry = w.need<LoadFailed>(u"boardFailed"_s)->findChild<TabroButton*>();
        QVERIFY(retry);
        pressControl(retry);
        QVERIFY(w.settled());
        QVERIFY(title(w).startsWith(u"Алматы"_s));
        QVERIFY(!w.find(u"boardFailed"_s));
    }

    // A first failure shows the failed view; a later one the red message, keeping the answer.
    void laterFailureKeepsAnswer() {
        KitScope kit({.theme = kitTheme(), .reducedMotion = true});
        BoardWindow w(kMoney, [](ControllerFixture& f) {
            // Queued for the opening load alone; the load() call further down then reaches the
            // standing route and succeeds.
            f.server.queue("GET", kBoard, FakeResponse::error(500, u"INTERNAL_ERROR"_s, u"Сбой сервера"_s));
        });
        w.open();
        QTRY_VERIFY(w.board->failed() && !w.board->loading());
        // The failed view already tells of the first failure, so no message is shown beside it.
        QCOMPARE(w.message(), QString());
        w.board->load();
        QVERIFY(w.settled());
        // Queued only after the good load has settled, so this failure meets a board that has an
        // answer to keep.
        w.f->server.queue("GET", kBoard, FakeResponse::error(500, u"INTERNAL_ERROR"_s, u"Сбой сервера"_s));
        w.board->chooseBoard(u"OPERATIONS"_s);
        QTRY_VERIFY(!w.message().isEmpty());
        QTRY_VERIFY(!w.board->loading());
        // The old answer stays and the failed view does not come back; the message alone reports
        // this failure.
        QVERIFY(w.board->answer());
        QVERIFY(!w.board->failed());
        QVERIFY(!title(w).contains(u"обновляется"_s));
    }

    // Another city chosen while a load is out: the older answer is dropped.
    void cityWhileLoadOut() {
        KitScope kit({.theme = kitTheme(), .reducedMotion = true});
        FakeHold network;
        BoardWindow w(kMoney, [&](ControllerFixture& f) {
            f.server.on("GET", kBoard, FakeResponse::json(boardAnswer()).held(network));
            // The fixture has routes for the network and c1 only, so c2 needs one here.
            f.server.on("GET", kBoard + u"?cityId=c2"_s, FakeResponse::json(boardAnswer(u"Астана"_s, false)));
        });
        w.open();
        // The network request must have reached the server before the city changes, or there would
        // be no older load to drop.
        QVERIFY(w.f->server.waitForRequest("GET", kBoard));
        awaitTask(w.f->controller->setPlace(ViewPlace::city(u"c2"_s)));
        // Settles on the city's answer while the network's is still held, so the release below
        // brings the outdated one in last.
        QVERIFY(w.settled());
        network.release();
        QTRY_COMPARE(network.waiting(), 0);
        QVERIFY(queuedWorkDone());
        QCOMPARE(w.board->answer()->scopeName, u"Астана"_s);
        QCOMPARE(w.board->cityId(), std::optional(u"c2"_s));
        QCOMPARE(w.lastQuery().queryItemValue(u"cityId"_s), u"c2"_s);
    }

    // Closed while the dashboard or its side data are out: nothing touches the gone board.
    void closedMidLoad() {
        KitScope kit({.theme = kitTheme(), .reducedMotion = true});
        // The first pass closes the board while the dashboard is held. The second lets the
        // dashboard through and closes it during the side request.
        for (const QString& path : {kBoard, kProblems}) {
            FakeHold gate;
            BoardWindow w(kMoney, [&](ControllerFixture& f) {
                f.server.on("GET", path,
                            path == kBoard
                                ? FakeResponse::json(boardAnswer()).held(gate)
                                : FakeResponse::json(QJsonObject{{"items", QJsonArray{}}}).held(gate));
            });
            QPointer<BoardTab> board = w.open();
            QVERIFY(w.f->server.waitForRequest("GET", path));
            // The board is deleted directly, so the window's own board pointer is left dangling.
            // Nothing after this may call settled() or read w.board.
            delete board.data();
            gate.release();
            QTRY_COMPARE(gate.waiting(), 0);
            // Work set off by the late answer runs here, inside the test, while the window and the
            // server still exist.
            QVERIFY(queuedWorkDone());
        }
    }

    // A language switch loads again, keeping the choices, and the board speaks the new language.
    void languageSwitch() {
        KitScope kit({.theme = kitTheme(), .reducedMotion = true});
        BoardWindow w;
        w.open();
        QVERIFY(w.settled());
        w.board->chooseBoard(u"OPERATIONS"_s);
        QVERIFY(w.settled());
        const int asked = w.f->server.count("GET", kBoard);
        const auto back = switchAppLanguage(u"kk"_s);
        awaitTask(w.f->controller->language().applyUser(u"kk"_s));
        QVERIFY(w.f->server.waitForRequest("GET", kBoard, asked + 1));
        QVERIFY(w.settled());
        QCOMPARE(w.lastQuery().queryItemValue(u"board"_s), u"OPERATIONS"_s);
        const QString heading = stringsFor(u"kk"_s).control().openProblems();
        // The two headings must differ, otherwise finding the Kazakh one below would prove
        // nothing.
        QVERIFY(heading != stringsFor(u"ru"_s).control().openProblems());
        QTRY_VERIFY(!w.need<QWidget>(u"openProblems"_s)->findChildren<QLabel*>().isEmpty());
        QStringList texts;
        for (QLabel* l : w.need<QWidget>(u"openProblems"_s)->findChildren<QLabel*>())
            texts.append(l->text());
        QVERIFY2(texts.contains(heading), qPrintable(texts.join(u'|')));
    }

    void titleLine_data() {
        QTest::addColumn<QString>("to");
        QTest::addColumn<bool>("loading");
        QTest::addColumn<QString>("line");
        // Equal from and to dates give a single date; a later end gives the "с … по …" form, and
        // the loading word is added last.
        QTest::newRow("one day") << u"2024-03-15"_s << false << u"Вся сеть · 15.03.2024 · сравнение: вчера"_s;
        QTest::newRow("range, loading")
            << u"2024-03-21"_s << true
            << u"Вся сеть · с 15.03.2024 по 21.03.2024 · сравнение: вчера · обновляется"_s;
    }
    void titleLine() {
        QFETCH(QString, to);
        QFETCH(bool, loading);
        QFETCH(QString, line);
        // The period given here replaces the fixture's default. The scope name and the comparison
        // word in the line come from the answer, not from the app's strings.
        const QJsonObject answer =
            boardAnswer(u"Вся сеть"_s, true, {{"from", "2024-03-15"}, {"to", to}, {"comparison", "вчера"}});
        QCOMPARE(BoardRules::titleLine(appStrings().control(), ControlDashboard::fromJson(answer), loading),
                 line);
    }

    void tileWidth_data() {
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("scale");
        QTest::addColumn<bool>("wide");
        QTest::addColumn<double>("longest");
        QTest::addColumn<double>("tile");
        // Wide means six columns with five gaps of 12: (1232 - 60) / 6. The longest word, 900, is
        // ignored here.
        QTest::newRow("wide: 6 always") << 1232.0 << 1.0 << true << 900.0 << (1232.0 - 60) / 6;
        QTest::newRow("narrow 600: 3") << 600.0 << 1.0 << false << 80.0 << (600.0 - 24) / 3;
        // A text scale of 1.2 costs a column: two tiles of (600 - 12) / 2 = 294 instead of three
        // of 192.
        QTest::newRow("narrow 600 at 1.2: 2") << 600.0 << 1.2 << false << 80.0 << (600.0 - 12) / 2;
        // Three columns give 192 a tile, too little for a word of 170, so two of 294 are used. A
        // word of 400 does not fit 294 either and leaves one column over the whole width.
        QTest::newRow("long word: 2") << 600.0 << 1.0 << false << 170.0 << (600.0 - 12) / 2;
        QTest::newRow("very long word: 1") << 600.0 << 1.0 << false << 400.0 << 600.0;
        // The limit case: a tile of 192 holds a word of 162, so 30 is kept free around the word.
        QTest::newRow("exactly fits 3") << 600.0 << 1.0 << false << 162.0 << (600.0 - 24) / 3;
        // With no names to measure the rule must still return a usable width, here two columns of
        // (388 - 12) / 2 = 188.
        QTest::newRow("no KPIs") << 388.0 << 1.0 << false << 0.0 << (388.0 - 12) / 2;
    }
    // The tile width rule with the measure injected: the widest word against the columns.
    void tileWidth() {
        QFETCH(double, width);
        QFETCH(double, scale);
        QFETCH(bool, wide);
        QFETCH(double, longest);
        QFETCH(double, tile);
        const QJsonArray kpis = longest > 0 ? QJsonArray{QJsonObject{{"name", "кор длинное"}}} : QJsonArray{};
        // Only the second word of the name gets the long measure. A rule that measured the whole
        // name at once would get 10 here and choose too many columns.
        const auto measure = [longest](const QString& word) { return word == u"длинное" ? longest : 10.0; };
        QCOMPARE(BoardRules::tileWidth(width, scale, wide, ControlDashboard::fromJson({{"kpis", kpis}}).kpis,
                                       measure),
                 tile);
    }

    // Six tiles to a line in a 1280 window beside the navigation leave the revenue too little
    // room at its full size: every figure is drawn whole, shrunk, never cut mid-number.
    void theFiguresAreDrawnWhole() {
        KitScope kit({.theme = kitTheme(), .reducedMotion = true});
        // 1030 is above the wide breakpoint, so six tiles still share the line, but each gets much
        // less room than at 1280.
        BoardWindow w(kMoney, {}, 1030);
        w.open();
        QVERIFY(w.settled());
        QVERIFY(queuedWorkDone());
        QVERIFY(w.board->wide());
        QHash<QString, TabroDrawnText> drawn;
        // The watcher writes into a local hash by reference, so the former watcher must be put
        // back before that hash goes away.
        const TabroTextWatcher was = tabroWatchDrawnText([&drawn](const TabroDrawnText& t) {
            // Text drawn on other devices or on other widgets is passed over; only the figures'
            // own widgets are recorded.
            if (const auto* shown = dynamic_cast<const QWidget*>(t.device);
                shown && shown->objectName().startsWith(u"kpiValue-"))
                drawn.insert(shown->objectName(), t);
        });
        (void)w.window.grab();
        tabroWatchDrawnText(was);
        // Keyed by widget name, so a figure drawn twice counts once and six means that each tile
        // drew its value.
        QCOMPARE(drawn.size(), 6);
        for (const TabroDrawnText& t : std::as_const(drawn))
            QVERIFY2(t.whole && !t.elided, qPrintable(t.text + u' ' + QString::number(t.width)));
        // Shows that the revenue was really made smaller, not that it happened to fit at full
        // size.
        QVERIFY(drawn[u"kpiValue-NET_REVENUE"_s].pixelSize < 24);
    }

    void banner_data() {
        QTest::addColumn<QJsonObject>("problems");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("tone");
        // A tone of -1 stands for "no banner", expected both for missing counts and for counts
        // that are all zero.
        QTest::newRow("absent") << QJsonObject{} << QString() << -1;
        QTest::newRow("zeros") << QJsonObject{{"P1", 0}, {"P2", 0}, {"P3", 0}} << QString() << -1;
        QTest::newRow("1") << QJsonObject{{"P3", 1}} << u"1 проблема"_s << int(TabroStatus::attention);
        QTest::newRow("2") << QJsonObject{{"P2", 2}} << u"2 проблемы"_s << int(TabroStatus::attention);
        // The total is the sum of the priorities, 1 + 4 = 5. A P1 above zero adds the urgent part
        // and raises the tone from attention to problem.
        QTest::newRow("5 urgent") << QJsonObject{{"P1", 1}, {"P2", 4}} << u"5 проблем · срочных 1"_s
                                  << int(TabroStatus::problem);
        // 3 + 18 = 21 takes the singular "проблема" as 1 does, since the Russian form follows the
        // last digit here.
        QTest::newRow("21") << QJsonObject{{"P1", 3}, {"P3", 18}} << u"21 проблема · срочных 3"_s
                            << int(TabroStatus::problem);
    }
    void banner() {
        QFETCH(QJsonObject, problems);
        QFETCH(QString, text);
        QFETCH(int, tone);
        const auto shown = BoardRules::banner(appStrings().control(), ProblemCounts::fromJson(problems));
        // Presence is compared first, so the text and tone are read only when there is a banner.
        QCOMPARE(bool(shown), tone >= 0);
        if (shown) {
            QCOMPARE(shown->first, text);
            QCOMPARE(int(shown->second), tone);
        }
    }

    // The layout is the page's width class: wide from the wide breakpoint, whatever the window.
    void theLayoutFollowsThePagesWidthClass_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("wide");
        // One pixel below the breakpoint and the breakpoint itself: the limit belongs to the wide
        // layout.
        QTest::newRow("899") << kWideWidthFrom - 1 << false;
        QTest::newRow("900") << kWideWidthFrom << true;
    }
    void theLayoutFollowsThePagesWidthClass() {
        QFETCH(int, width);
        QFETCH(bool, wide);
        KitScope kit({.theme = kitTheme(), .reducedMotion = true});
        BoardWindow w(kMoney, {}, width);
        w.open();
        QVERIFY(w.settled());
        // The board must have the full page width before its layout is judged, because the class
        // is decided by that width.
        QTRY_COMPARE(w.board->width(), width);
        QCOMPARE(w.board->wide(), wide);
        QCOMPARE(bool(w.find(u"problemBanner"_s)), !wide);
    }

    // The pause banner stands apart from what follows it by the page's gap between blocks, the
    // tiles (wide) or the problem banner (narrow); an empty one leaves the title's gap alone.
    void thePauseBannerStandsApart_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("paused");
        QTest::addColumn<QString>("next");
        QTest::newRow("wide") << 1280 << true << u"boardTiles"_s;
        QTest::newRow("narrow") << 700 << true << u"problemBanner"_s;
        QTest::newRow("none") << 1280 << false << u"boardTiles"_s;
    }
    void thePauseBannerStandsApart() {
        QFETCH(int, width);
        QFETCH(bool, paused);
        QFETCH(QString, next);
        KitScope kit({.theme = kitTheme(), .reducedMotion = true});
        const QJsonArray items{QJsonObject{{"restaurantId", "r1"},
                                           {"restaurantName", "Абая 52"},
                                           {"pause", QJsonObject{{"untilText", "14:20"}}}}};
        BoardWindow w(
            kMoney + QStringList{u"online.pause"_s},
            [&](ControllerFixture& f) {
                // The unpaused row answers with an empty list and not an error, so the banner
                // exists but has nothing to show.
                f.server.on("GET", "/api/v1/online-pauses",
                            FakeResponse::json(QJsonObject{{"items", paused ? items : QJsonArray{}}}));
            },
            width);
        w.open();
        QVERIFY(w.settled());
        auto* banner = w.board->findChild<OnlinePauseBanner*>();
        QVERIFY(banner);
        // The pauses come by a request of their own, so their arrival is awaited apart from
        // settled().
        QTRY_COMPARE(banner->items().isEmpty(), !paused);
        QVERIFY(queuedWorkDone());
        QTRY_VERIFY(w.shows(next));
        // Positions are mapped to the board because the parts may have different parents, whose
        // own coordinates could not be compared.
        const auto top = [&w](const QString& name) { return w.need(name)->mapTo(w.board, QPoint(0, 0)).y(); };
        // Top plus height is the first row below the part, so the difference from the next top is
        // exactly the gap.
        const auto bottom = [&w, &top](const QString& name) { return top(name) + w.need(name)->height(); };
        if (paused)
            QTRY_COMPARE(top(next) - bottom(u"onlinePauses"_s), 12);
        else
            QTRY_COMPARE(top(next) - bottom(u"boardTitle"_s), 12);
    }

    // The banner stands only in the narrow layout and opens the problems section.
    void bannerPlace() {
        KitScope kit({.theme = kitTheme(), .reducedMotion = true});
        {
            // The wide window lives in its own block and is gone before the narrow one is made.
            BoardWindow w;
            w.open();
            QVERIFY(w.settled());
            QVERIFY(w.board->wide());
            QVERIFY(!w.find(u"problemBanner"_s));
        }
        BoardWindow w(kMoney, {}, 700);
        QString opened;
        // Placed on the window before the board opens, so that the banner's press reaches this
        // callback, which only records the name of the section.
        new PageScope(&w.window, PageScopeData{.open = [&opened](const QString& place) { opened = place; }});
        w.open();
        QVERIFY(w.settled());
        QVERIFY(!w.board->wide());
        // Being shown is awaited, not just being found, because the next step presses the banner.
        QTRY_VERIFY(w.shows(u"problemBanner"_s));
        w.press(u"problemBanner"_s);
        QCOMPARE(opened, u"problems"_s);
    }
};

TABRO_TEST(BoardTest)
#include "board_test.moc"
