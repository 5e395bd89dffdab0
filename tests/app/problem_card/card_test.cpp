// The card over the fake server: the header, tiles, facts, banners and history of a record; the
// work actions and their dialogs; the question, rows and picker; calls; the mends for overlapping
// answers, double presses and failed sends; closing mid-flight.
#include "native/tabro_clipboard.h"
#include "problem_card_fixture.h"
#include "state/control/control_api.h"
#include "test_main.h"
#include "widgets/components.h"
#include "widgets/kit_control.h"
#include "widgets/overlay.h"

#include <QLineEdit>
#include <QRadioButton>
#include <QTimer>

using namespace requestlog;

namespace {
using Reads = QMap<QString, QString>;
using Bodies = QList<QJsonObject>;

QString shown(const QString& name) {
    auto* l = qobject_cast<QLabel*>(visibleNamed(name));
    return l ? l->text() : u"<none>"_s;
}
// The oldest comes first, a minute apart: events(4) runs from 60 to 57 minutes ago, with the
// detection at the head and comments after it.
QJsonArray events(int n) {
    QJsonArray list;
    for (int i = 0; i < n; ++i)
        list.append(QJsonObject{{"kind", i == 0 ? "DETECTED" : "COMMENT"}, {"at", at(-60 + i)}});
    return list;
}
// Presses the dialog's confirm (or back) button once it shows.
bool pressDialog(const QString& name) {
    QWidget* w = nullptr;
    // Dialogs open a little after the press that asks for them, hence the wait. On a timeout the
    // result is false and the caller's QVERIFY stops the test at that step.
    if (!tabroWaitFor([&w, &name] { return (w = visibleNamed(name)); }, kTabroTestWaitMs))
        return false;
    pressControl(w);
    return true;
}
bool typeDialog(const QString& text) {
    QLineEdit* field = nullptr;
    if (!tabroWaitFor(
            [&field] { return (field = qobject_cast<QLineEdit*>(visibleNamed(u"problemTextField"_s))); }, kTabroTestWaitMs))
        return false;
    // The field may open with a text in it, such as the one kept after a failed comment, so it is
    // emptied before the new text goes in.
    field->selectAll();
    field->del();
    field->insert(text);
    return true;
}
} // namespace

class ProblemCardTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The strings are shared by the tests in this class and the expected texts are Russian, so a
    // test that switches the language puts it back itself.
    void initTestCase() { setAppStrings(stringsFor(u"ru"_qs)); }

    // What the header and side column read for one record, now 15 March at 00:10.
    void header_data() {
        // more is laid over the standard record, where a null QJsonValue stands for a field
        // without a value. reads maps widget names to texts, and names left out of a row are
        // simply not checked.
        QTest::addColumn<QJsonObject>("more");
        QTest::addColumn<Reads>("reads");
        const QString none = u"<none>"_s;
        QTest::newRow("overdue since yesterday 23:50")
            << QJsonObject{}
            << Reads{{"problemStatement", u"Расхождение 12\u00A0500\u00A0₸"_s},
                     {"problemPlace", u"Абая"_s},
                     {"tileDetectedValue", u"вчера 22:40"_s},
                     {"tileDetectedNote", u" · 1 ч 30 мин назад"_s},
                     {"tileDueValue", u"вчера 23:50"_s},
                     {"tileDueNote", u" · просрочено на 20 мин"_s},
                     {"problemOwner", u"Разбирает: никто"_s},
                     {"problemRecent", none}};
        // 24 * 60 + 60 is 1500 minutes, or 25 hours: from 15 March 00:10 that leads to 16 March
        // 01:10, with one day and one hour left. With a null summary the title takes its place in
        // the statement.
        QTest::newRow("due tomorrow, no summary") << QJsonObject{{"summary", QJsonValue()},
                                                                 {"title", "Касса не закрыта"},
                                                                 {"dueAt", at(24 * 60 + 60)}}
                                                  << Reads{{"problemStatement", u"Касса не закрыта"_s},
                                                           {"tileDueValue", u"16 мар · 01:10"_s},
                                                           {"tileDueNote", u" · осталось 1 дн 1 ч"_s}};
        // A null deadline still gets its tile, with a text in place of the time, but no note, as
        // there is nothing to count from.
        QTest::newRow("no deadline") << QJsonObject{{"dueAt", QJsonValue()}}
                                     << Reads{{"tileDueValue", u"без срока"_s}, {"tileDueNote", none}};
        // Without a restaurant the place reads as the network, and the repeat line loses its "в
        // этом филиале". The next row has the branch and keeps it.
        QTest::newRow("network, repeated")
            << QJsonObject{{"restaurantId", QJsonValue()},
                           {"restaurantName", QJsonValue()},
                           {"recentCount", 3}}
            << Reads{{"problemPlace", u"Сеть"_s}, {"problemRecent", u"3-й раз за 7 дней"_s}};
        QTest::newRow("branch, repeated") << QJsonObject{{"recentCount", 2}}
                                          << Reads{{"problemRecent", u"2-й раз за 7 дней в этом филиале"_s}};
        QTest::newRow("mine without taking") << QJsonObject{{"ownerUserId", "u1"}, {"ownerName", "Айгерим"}}
                                             << Reads{{"problemOwner", u"Разбирает: вы, с "_s}};
        // The time comes from the TAKEN event, five minutes before 00:10. The owner is the
        // signed-in user, so the line says "вы" and not a name.
        QTest::newRow("mine since taking")
            << QJsonObject{{"ownerUserId", "u1"},
                           {"events", QJsonArray{QJsonObject{{"kind", "TAKEN"}, {"at", at(-5)}}}}}
            << Reads{{"problemOwner", u"Разбирает: вы, с 00:05"_s}};
        // The owner is another user, so the line gives the name from the record and no time.
        QTest::newRow("another's") << QJsonObject{{"ownerUserId", "u9"},
                                                  {"ownerName", "Даулет"},
                                                  {"status", "IN_PROGRESS"}}
                                   << Reads{{"problemOwner", u"Разбирает: Даулет"_s}};
        QTest::newRow("cleared") << QJsonObject{{"clearedAt", at(-3)}}
                                 << Reads{{"problemClearedTitle",
                                           u"Условие снято в 00:07. Проверьте и закройте проблему"_s}};
        // clearedAt is set too, and yet the cleared banner must not show: once the problem is
        // resolved, the resolved banner stands alone. The tiles' notes, the owner and the repeat
        // line go with it.
        QTest::newRow("resolved") << QJsonObject{{"status", "RESOLVED"},
                                                 {"result", "FALSE_ALARM"},
                                                 {"resolution", "Ошибка датчика"},
                                                 {"resolvedByName", "Аружан"},
                                                 {"resolvedAt", at(-1)},
                                                 {"clearedAt", at(-3)}}
                                  << Reads{{"problemResolvedTitle", u"Ложная тревога"_s},
                                           {"problemResolvedText", u"Ошибка датчика · Аружан, 00:09"_s},
                                           {"tileDetectedNote", none},
                                           {"tileDueValue", none},
                                           {"problemOwner", none},
                                           {"problemRecent", none},
                                           {"problemClearedTitle", none}};
        // A result the card does not know falls back to the plain "Закрыта". With neither a
        // resolution nor a name the second line is left out, not drawn empty.
        QTest::newRow("resolved without a known result")
            << QJsonObject{{"status", "RESOLVED"}, {"result", "ODD"}, {"recentCount", 1}}
            << Reads{{"problemResolvedTitle", u"Закрыта"_s},
                     {"problemResolvedText", none},
                     {"problemOwner", none}};
    }
    void header() {
        QFETCH(QJsonObject, more);
        QFETCH(Reads, reads);
        KitScope kit({.theme = kitTheme(), .reducedMotion = true});
        CardWindow w(problemRecord(more));
        QVERIFY(w.loaded());
        for (auto it = reads.cbegin(); it != reads.cend(); ++it)
            QCOMPARE(shown(it.key()), it.value());
    }

    // A failed first load offers a retry in the loading frame; a failed reload keeps the record.
    void failedLoads() {
        KitScope kit({.theme = kitTheme(), .reducedMotion = true});
        CardWindow w(problemRecord());
        // Set before any record has come in, and the reload asks again, so the card meets the
        // error with nothing to show yet.
        w.f->server.on("GET", "/api/v1/problems/p1", FakeResponse::error(500, "BOOM", "Сбой"));
        w.card->reload();
        QTRY_VERIFY(w.find(u"loadError"_s));
        QVERIFY(!w.card->problem());
        // Every read answered: the retry pressed is the panel's last, not one about to go.
        QVERIFY(allAnswered(*w.f->controller->api().client()));
        QVERIFY(queuedWorkDone());
        // The server is mended before the press, as the retry sends its request straight away.
        w.f->server.on("GET", "/api/v1/problems/p1", FakeResponse::json(problemRecord()));
        w.press(u"loadRetry"_s);
        QVERIFY(w.loaded());
        QTRY_VERIFY(w.shows(u"problemStatement"_s));
        w.f->server.on("GET", "/api/v1/problems/p1", FakeResponse::error(500, "BOOM", "Сбой"));
        // Raising the revision makes the card read the record again by itself, so this failure
        // comes from a background read and not from a press.
        w.f->controller->problemsRevision().raise();
        QVERIFY(allAnswered(*w.f->controller->api().client()));
        // A failed re-read must not swap a good record for the error panel: the statement stays on
        // show and the record stays in the card.
        QVERIFY(w.shows(u"problemStatement"_s));
        QCOMPARE(w.card->problem()->id, u"p1"_s);
    }

    // The timer redraws the notes from the clock without asking the server.
    void redraw() {
        KitScope kit({.theme = kitTheme(), .reducedMotion = true});
        CardWindow w;
        QVERIFY(w.loaded());
        // The real interval is checked before the test shortens it further down.
        QCOMPARE(w.card->redrawTimer()->interval(), 30000);
        QCOMPARE(shown(u"tileDueNote"_s), u" · просрочено на 20 мин"_s);
        // The reads of the first load are dropped from the log, so a request found at the end
        // could have come from the ticks alone.
        w.f->server.clearLog();
        // Ten minutes later by the clock, with the same record: 20 minutes late turns into 30. An
        // interval of one millisecond then saves the test from waiting half a minute.
        problemsNow() = [] { return cardNow().addSecs(10 * 60); };
        w.card->redrawTimer()->setInterval(1);
        QTRY_COMPARE(shown(u"tileDueNote"_s), u" · просрочено на 30 мин"_s);
        QVERIFY(w.f->server.requests().isEmpty());
    }

    // A language switch asks for the record again in the new language and draws the card in it.
    void languageReloads() {
        KitScope kit({.theme = kitTheme(), .reducedMotion = true});
        CardWindow w;
        QVERIFY(w.loaded());
        QCOMPARE(shown(u"problemOwner"_s), u"Разбирает: никто"_s);
        // The answer is chosen by the header of each request, so the Kazakh text can reach the
        // card through a request that really asked for it.
        w.f->server.on("GET", "/api/v1/problems/p1", [](const FakeRequest& r) {
            const bool kk = r.header("Accept-Language").startsWith("kk");
            return FakeResponse::json(
                problemRecord({{"summary", kk ? u"Кассадағы айырма"_s : u"Расхождение"_s}}));
        });
        w.f->server.clearLog();
        // Restores the language from its destructor, so a check that fails and returns early
        // leaves Russian behind as well. It stands after the card window and is destroyed before
        // it, with the controller still alive.
        struct BackToRussian {
            BusinessController& c;
            ~BackToRussian() {
                setAppStrings(stringsFor(u"ru"_s));
                awaitTask(c.language().choose(u"ru"_s));
                tabroAnnounceLanguage();
            }
        } back{*w.f->controller};
        // The announcement comes last: by then the strings and the controller's language are both
        // new, so what is drawn or asked for in answer to it uses them.
        setAppStrings(stringsFor(u"kk"_s));
        awaitTask(w.f->controller->language().choose(u"kk"_s));
        tabroAnnounceLanguage();
        // The statement is server text and shows that the record was read again. The owner line is
        // worded by the app and shows that the card was redrawn with the new strings.
        QTRY_COMPARE(shown(u"problemStatement"_s), u"Кассадағы айырма"_s);
        QCOMPARE(shown(u"problemOwner"_s), u"Қарап жатыр: ешкім"_s);
        // The last read is the one that counts here: the card must end on a record asked for in
        // Kazakh, however many reads the switch has set off.
        const QList<FakeRequest> gets = w.f->server.requests("GET", u"/api/v1/problems/p1"_s);
        QVERIFY(!gets.isEmpty());
        QVERIFY(gets.last().header("Accept-Language").startsWith("kk"));
    }

    // A new theme re-colours the card where it stands: the body and its parts stay.
    void aThemeSwitchKeepsTheCard() {
        KitScope kit({.theme = kitTheme(), .reducedMotion = true});
        CardWindow w;
        QVERIFY(w.loaded());
        // QPointers turn null with their widgets, so a rebuilt card is noticed even though its new
        // parts have the same names.
        const QPointer<QWidget> body = w.card->findChild<QWidget*>(u"problemBody"_s);
        const QPointer<QLabel> due = w.card->findChild<QLabel*>(u"tileDueNote"_s);
        QVERIFY(body && due);

        kit.apply({.theme = kitTheme(TabroBrightness::dark)});
        // Runs the deferred deletions too, without which a replaced body could still seem alive in
        // the next check.
        QVERIFY(queuedWorkDone());
        QVERIFY(body && due);
        // Guards against a second body beside the first: the one found by name must be the one
        // held since before the switch.
        QCOMPARE(w.card->findChild<QWidget*>(u"problemBody"_s), body.data());
        // The note is overdue and so takes the problem colour, read from the theme after the
        // switch. rgb() leaves the alpha out of the comparison.
        QCOMPARE(due->palette().color(QPalette::WindowText).rgb(), TabroTheme::of().problem.foreground.rgb());
    }

    // Three events are all shown; four show the last three and the all-history button.
    void history() {
        KitScope kit({.theme = kitTheme(), .reducedMotion = true});
        // The two counts on either side of the limit: at three nothing is held back and there is
        // no button, at four one event is.
        for (int n : {3, 4}) {
            CardWindow w(problemRecord({{"events", events(n)}}));
            QVERIFY(w.loaded());
            QCOMPARE(w.card->findChildren<QWidget*>(QRegularExpression(u"^event-"_s)).size(), 3);
            QCOMPARE(w.shows(u"allHistory"_s), n == 4);
            if (n == 4) {
                // The count in the label is of the whole history, four, and not of the one event
                // left out.
                QCOMPARE(w.find<TabroButton>(u"allHistory"_s)->params().label, u"Вся история (4)"_s);
                w.press(u"allHistory"_s);
                QTRY_COMPARE(w.card->findChildren<QWidget*>(QRegularExpression(u"^event-"_s)).size(), 4);
                w.card->reload();
                QVERIFY(allAnswered(*w.f->controller->api().client()));
                // The opened history is the user's choice and outlives a new record. Without that,
                // each re-read would fold it again.
                QCOMPARE(w.card->findChildren<QWidget*>(QRegularExpression(u"^event-"_s)).size(), 4);
            }
        }
    }

    // Related objects skip the rows' targets and the asked object.
    void related() {
        KitScope kit({.theme = kitTheme(), .reducedMotion = true});
        // Three reasons in one list: "a" is the problem's own entity, 7 is the target of a row,
        // and "b" matches neither. "b" also has an unknown type and a number for a label, and must
        // be drawn all the same.
        const QJsonArray primary{QJsonObject{{"id", "a"}, {"type", "order"}, {"label", "Заказ"}},
                                 QJsonObject{{"id", "b"}, {"type", "zzz"}, {"label", 42}},
                                 QJsonObject{{"id", 7}, {"type", "order"}, {"label", "Строка"}}};
        CardWindow w(
            problemRecord({{"primary", primary},
                           {"entityId", "a"},
                           {"ask", QJsonObject{{"question", "Что?"}}},
                           {"rows", QJsonObject{{"items", QJsonArray{QJsonObject{{"targetId", 7}}}}}}}));
        QVERIFY(w.loaded());
        QVERIFY(!w.find(u"related-a"_s));
        // The id is a number here and in the row, while the widget name would carry it as text,
        // "related-7".
        QVERIFY(!w.find(u"related-7"_s));
        QVERIFY(w.shows(u"related-b"_s));
    }

    // The work actions are the problem's right: a user who only watches is offered none.
    void workNeedsTheProblemsRight() {
        KitScope kit({.theme = kitTheme(), .reducedMotion = true});
        CardWindow watcher(problemRecord(), 1000, {u"control.view"_s});
        QVERIFY(watcher.loaded());
        // The key is passed on as the message, so a failure tells which button was offered.
        for (const QString& key : {u"take"_s, u"assign"_s, u"resolve"_s, u"comment"_s, u"task"_s})
            QVERIFY2(!watcher.find(key), qPrintable(key));
        // The counterpart with the worker's rights: it shows that take is found under this name
        // when the right is there, so the absence above means something.
        CardWindow worker;
        QVERIFY(worker.loaded());
        QVERIFY(worker.find(u"take"_s));
    }

    // A related till shift opens only for a user who may open the till pages.
    void aRelatedShiftOpensWithTheTillPages() {
        KitScope kit({.theme = kitTheme(), .reducedMotion = true});
        const QJsonArray primary{QJsonObject{
            {"id", "s14"}, {"type", "till_session"}, {"label", "Смена 14"}, {"path", "/till-sessions/ts-14"}}};
        // The same record twice, with one right more in the second round, so the difference can
        // come from the right alone.
        for (const bool till : {false, true}) {
            QStringList rights = kWorker;
            if (till)
                rights << u"till.accept"_s;
            CardWindow w(problemRecord({{"primary", primary}}), 1000, rights);
            QVERIFY(w.loaded());
            QVERIFY(w.shows(u"related-s14"_s));
            // The row itself is shown either way. What the till right adds is the chevron.
            QCOMPARE(w.find<TabroListRow>(u"related-s14"_s)->showsChevron(), till);
        }
    }

    // Take needs no dialog: the press sends an empty object. The new status is read from the
    // answer, and onChanged is called once.
    void take() {
        KitScope kit({.theme = kitTheme(), .reducedMotion = true});
        CardWindow w;
        QVERIFY(w.loaded());
        w.f->server.on("POST", "/api/v1/problems/p1/take",
                       FakeResponse::json(problemRecord({{"status", "IN_PROGRESS"}, {"ownerUserId", "u1"}})));
        w.press(u"take"_s);
        QTRY_COMPARE(w.card->problem()->status, u"IN_PROGRESS"_s);
        QCOMPARE(bodies(writes(w.f->server)), Bodies{QJsonObject{}});
        QCOMPARE(w.order, QStringList{u"changed"_s});
    }

    // Resolving: two letters are not enough, three between spaces go as typed; then onChanged, then
    // onResolved, and the banner shows.
    void resolve() {
        KitScope kit({.theme = kitTheme(), .reducedMotion = true});
        CardWindow w;
        QVERIFY(w.loaded());
        w.f->server.on("POST", "/api/v1/problems/p1/resolve",
                       FakeResponse::json(problemRecord({{"status", "RESOLVED"}, {"result", "EXPLAINED"}})));
        // Opens the dialog. Nothing is sent until its confirm button is pressed with a complete
        // text.
        w.press(u"resolve"_s);
        QVERIFY(typeDialog(u" аб "_s));
        auto* confirm = qobject_cast<TabroButton*>(visibleNamed(u"problemTextConfirm"_s));
        QVERIFY(confirm);
        // The button carries the sentence that says what is still needed. " аб " has two letters
        // once the spaces are trimmed, one too few.
        QCOMPARE(confirm->params().missing,
                 std::optional<QString>(u"Напишите, что сделано: хотя бы три буквы"_s));
        // FIXED is the result chosen from the start. The test moves to another one, so the body
        // below proves that the choice is sent and not the preset.
        QVERIFY(qobject_cast<QRadioButton*>(visibleNamed(u"problemResult-FIXED"_s))->isChecked());
        qobject_cast<QRadioButton*>(visibleNamed(u"problemResult-EXPLAINED"_s))->setChecked(true);
        QVERIFY(typeDialog(u"  абв  "_s));
        QVERIFY(pressDialog(u"problemTextConfirm"_s));
        // Both entries, in this order: a listener that closes the card on resolved has already
        // been told of the change.
        QTRY_COMPARE(w.order, (QStringList{u"changed"_s, u"resolved"_s}));
        // The spaces around the text are not sent: "  абв  " goes out as "абв".
        QCOMPARE(bodies(writes(w.f->server)),
                 (Bodies{QJsonObject{{"result", "EXPLAINED"}, {"resolution", "абв"}}}));
        QTRY_COMPARE(shown(u"problemResolvedTitle"_s), u"Причина найдена"_s);
    }

    // A comment of three spaces is empty once trimmed, so the confirm sends no request at all.
    void commentOfSpaces() {
        KitScope kit({.theme = kitTheme(), .reducedMotion = true});
        CardWindow w(problemRecord({{"actions", QJsonArray{"COMMENT"}}}));
        QVERIFY(w.loaded());
        // Calls the button's action directly, which opens the menu with the actions that do not
        // have a button of their own here.
        w.card->findChild<TabroButton*>(u"problemMore"_s)->params().action();
        QTRY_VERIFY(visibleNamed(u"menu-comment"_s));
        pressControl(visibleNamed(u"menu-comment"_s));
        QVERIFY(typeDialog(u"   "_s));
        QVERIFY(pressDialog(u"problemTextConfirm"_s));
        // Gives a wrongly sent comment the time to reach the log, so that the empty list below is
        // a real result.
        QVERIFY(allAnswered(*w.f->controller->api().client()));
        QVERIFY(writes(w.f->server).isEmpty());
    }

    // A failed comment opens with its text next time; a success empties it.
    void failedCommentKeepsText() {
        KitScope kit({.theme = kitTheme(), .reducedMotion = true});
        CardWindow w(problemRecord({{"actions", QJsonArray{"TAKE", "COMMENT"}}}));
        QVERIFY(w.loaded());
        w.f->server.on("POST", "/api/v1/problems/p1/comments", FakeResponse::error(500, "BOOM", "Сбой"));
        // Used twice, before and after the failure, so that the dialog is reached the same way
        // both times. The menu opens with a delay and has to be waited for.
        const auto comment = [&w] {
            w.card->findChild<TabroButton*>(u"problemMore"_s)->params().action();
            QVERIFY(tabroWaitFor([] { return visibleNamed(u"menu-comment"_s); }, kTabroTestWaitMs));
            pressControl(visibleNamed(u"menu-comment"_s));
        };
        comment();
        QVERIFY(typeDialog(u"Пересчитали"_s));
        QVERIFY(pressDialog(u"problemTextConfirm"_s));
        // The comment did go out and was refused by the server. A dialog that had kept it back
        // would leave no write here and make the rest of the test empty.
        QTRY_COMPARE(writes(w.f->server).size(), 1);
        QVERIFY(allAnswered(*w.f->controller->api().client()));
        // A refused write is not a change, so the listeners are not called.
        QVERIFY(w.order.isEmpty());
        comment();
        QTRY_VERIFY(visibleNamed(u"problemTextField"_s));
        // The user's words are kept over the failure and offered again, to be sent without
        // retyping.
        QCOMPARE(qobject_cast<QLineEdit*>(visibleNamed(u"problemTextField"_s))->text(), u"Пересчитали"_s);
    }

    // branch says whether there is a branch to take staff from. people is what the staff list
    // answers with. None of the three rows ends in an assignment.
    void assign_data() {
        QTest::addColumn<QJsonObject>("more");
        QTest::addColumn<bool>("branch");
        QTest::addColumn<QJsonArray>("people");
        QTest::newRow("nobody to pick") << QJsonObject{} << true << QJsonArray{};
        QTest::newRow("closed without a pick")
            << QJsonObject{} << true << QJsonArray{QJsonObject{{"userId", "u7"}, {"fullName", "Даулет"}}};
        QTest::newRow("network problem, no branch")
            << QJsonObject{{"restaurantId", QJsonValue()}} << false << QJsonArray{};
    }
    void assign() {
        QFETCH(QJsonObject, more);
        QFETCH(bool, branch);
        QFETCH(QJsonArray, people);
        KitScope kit({.theme = kitTheme(), .reducedMotion = true});
        CardWindow w(problemRecord(more));
        // The network problem names no restaurant, so the controller's own branches are emptied as
        // well. With one of them left, the card could still have a branch to ask about.
        if (!branch)
            w.f->server.on("GET", "/api/v1/restaurants",
                           FakeResponse::json(QJsonObject{{"items", QJsonArray{}}}));
        if (!branch)
            awaitTask(w.f->controller->reloadBranches());
        QVERIFY(w.loaded());
        w.f->server.on("GET", "/api/v1/employees", FakeResponse::json(QJsonObject{{"items", people}}));
        // Clears the log after the load, so that the first request found below is the one the
        // press has caused.
        w.f->server.clearLog();
        w.press(u"assign"_s);
        // With no branch there is nobody to list, so the press must send nothing, not even the
        // request for staff. The sheet checks below do not apply to this row.
        if (!branch) {
            QVERIFY(allAnswered(*w.f->controller->api().client()));
            QVERIFY(w.f->server.requests().isEmpty());
            return;
        }
        QTRY_VERIFY(visibleNamed(u"assigneeSheet"_s));
        // The branch comes from the record, and the list is limited to those at work there now by
        // status=ACTIVE.
        QCOMPARE(sentTarget(w.f->server.requests().first()), u"/employees?restaurantId=r1&status=ACTIVE"_s);
        // An empty list gets a line of its own in the sheet, so it is not mistaken for one still
        // loading.
        QCOMPARE(bool(visibleNamed(u"noAssignees"_s)), people.isEmpty());
        // Leaves the sheet without a pick, as a user closing it would. The wait and the empty list
        // of writes then show that closing is not taken for a choice.
        TabroRoute::of(visibleNamed(u"assigneeSheet"_s))->dismiss();
        QVERIFY(allAnswered(*w.f->controller->api().client()));
        QVERIFY(writes(w.f->server).isEmpty());
    }

    // The choice sends the person's userId and nothing else. The name and the position from the
    // staff list serve the sheet alone.
    void assignChosen() {
        KitScope kit({.theme = kitTheme(), .reducedMotion = true});
        CardWindow w;
        QVERIFY(w.loaded());
        w.f->server.on(
            "GET", "/api/v1/employees",
            FakeResponse::json(QJsonObject{
                {"items", QJsonArray{QJsonObject{{"userId", "u7"},
                                                 {"fullName", "Даулет"},
                                                 {"position", QJsonObject{{"name", "Повар"}}}}}}}));
        w.f->server.on("POST", "/api/v1/problems/p1/assign", FakeResponse::json(problemRecord()));
        w.press(u"assign"_s);
        QTRY_VERIFY(visibleNamed(u"assignee-u7"_s));
        pressControl(visibleNamed(u"assignee-u7"_s));
        QTRY_COMPARE(bodies(writes(w.f->server)), (Bodies{QJsonObject{{"userId", "u7"}}}));
        // The card ends with the answer taken, not with the write in flight.
        QVERIFY(allAnswered(*w.f->controller->api().client()));
    }

    // Without a staff right there is no assign action, only the note.
    void assignNote() {
        // The rights here are those of a user who can look but not assign, so the note stands
        // where the button would be.
        KitScope kit({.theme = kitTheme(), .reducedMotion = true});
        CardWindow w(problemRecord(), 1000, {"control.view"});
        QVERIFY(w.loaded());
        QVERIFY(!w.find(u"assign"_s));
        QVERIFY(w.shows(u"assignNote"_s));
    }

    // A second press while the take is sent sends nothing.
    void secondPressSendsNothing() {
        KitScope kit({.theme = kitTheme(), .reducedMotion = true});
        CardWindow w;
        QVERIFY(w.loaded());
        FakeHold gate;
        // The answer is held, which keeps the take in flight for as long as the test needs to
        // press again.
        w.f->server.on("POST", "/api/v1/problems/p1/take", FakeResponse::json(problemRecord()).held(gate));
        w.press(u"take"_s);
        QVERIFY(gate.waitForRequest());
        // The block around the button is disabled, not just the button, so its neighbours cannot
        // start a second action meanwhile.
        QVERIFY(!w.find(u"take"_s)->parentWidget()->isEnabled());
        w.press(u"take"_s);
        gate.release();
        QTRY_COMPARE(w.order, QStringList{u"changed"_s});
        // Counted after the answer has been taken. Had the second press been queued and not
        // dropped, its write would count here too.
        QCOMPARE(writes(w.f->server).size(), 1);
    }

    // A slow reload that began before an action does not overwrite the action's answer.
    void newestAnswerWins() {
        KitScope kit({.theme = kitTheme(), .reducedMotion = true});
        CardWindow w;
        QVERIFY(w.loaded());
        FakeHold slow;
        // Holds a read that answers with the record as it was before the take.
        w.f->server.on("GET", "/api/v1/problems/p1", FakeResponse::json(problemRecord()).held(slow));
        w.card->reload();
        // The old read must have its held answer before the take starts. That makes it the older
        // request with the later answer.
        QVERIFY(slow.waitForRequest());
        w.f->server.on("POST", "/api/v1/problems/p1/take",
                       FakeResponse::json(problemRecord({{"status", "IN_PROGRESS"}})));
        w.press(u"take"_s);
        QTRY_COMPARE(w.card->problem()->status, u"IN_PROGRESS"_s);
        // The stale record comes in now, after the take's answer is already on show.
        slow.release();
        QVERIFY(allAnswered(*w.f->controller->api().client()));
        // Checked after the late answer has been handled: taking it would have put the status back
        // to the one before the take.
        QCOMPARE(w.card->problem()->status, u"IN_PROGRESS"_s);
    }

    // The question: a reason answer asks first and sends the reason; a confirm answer asks and
    // sends the code alone; a plain answer goes at once.
    void question() {
        KitScope kit({.theme = kitTheme(), .reducedMotion = true});
        // One answer for each way of sending. OK has both a reason and a confirm, and the dialog
        // with the text field is the one that comes up. UNDO has a confirm alone, LATER has
        // neither.
        const QJsonObject ask{
            {"question", "Списание верно?"},
            {"details", QJsonArray{QJsonObject{{"label", "Сумма"}, {"value", 100}}}},
            {"answers",
             QJsonArray{QJsonObject{{"code", "OK"},
                                    {"label", "Да"},
                                    {"reason", "Испорчено"},
                                    {"confirm", QJsonObject{{"title", "Точно?"}}}},
                        QJsonObject{{"code", "UNDO"},
                                    {"label", "Отменить"},
                                    {"tone", "DANGER"},
                                    {"confirm", QJsonObject{{"title", "Отменить?"}, {"body", "Вернётся"}}}},
                        QJsonObject{{"code", "LATER"}, {"label", "Позже"}}}}};
        CardWindow w(problemRecord({{"ask", ask}}), 1000, kWorker, false, true);
        QVERIFY(w.loaded());
        // No main action while a question is open: take stands in the line of the others.
        QCOMPARE(w.find<TabroButton>(u"take"_s)->params().kind, TabroButtonKind::row);
        // The details start folded and are opened by the button. The number 100 is then drawn as
        // text after its label.
        QVERIFY(!visibleNamed(u"askDetail"_s));
        w.press(u"askDetails"_s);
        QTRY_COMPARE(shown(u"askDetail"_s), u"Сумма: 100"_s);
        // The answer keeps the question open, so the next answer button is still there to be
        // pressed.
        w.f->server.on("POST", "/api/v1/problems/p1/actions",
                       FakeResponse::json(problemRecord({{"ask", ask}})));

        w.press(u"answer-OK"_s);
        QVERIFY(typeDialog(u" ок "_s));
        QVERIFY(visibleNamed(u"problemTextConfirm"_s));
        // " ок " is two letters after trimming, so the confirm button still names what is missing.
        QVERIFY(
            qobject_cast<TabroButton*>(visibleNamed(u"problemTextConfirm"_s))->params().missing.has_value());
        QVERIFY(typeDialog(u"  Испорчено  "_s));
        QVERIFY(pressDialog(u"problemTextConfirm"_s));
        QTRY_COMPARE(writes(w.f->server).size(), 1);
        // The answer rebuilds the card; a press before it lands on the button it replaces.
        QVERIFY(allAnswered(*w.f->controller->api().client()));

        QTRY_VERIFY(w.find(u"answer-UNDO"_s));
        w.press(u"answer-UNDO"_s);
        // Going back must send nothing. That is seen further down, where the count of writes is
        // two after the second UNDO and not three.
        QVERIFY(pressDialog(u"problemTextBack"_s));
        QTRY_VERIFY(!visibleNamed(u"problemDialog"_s));
        // The closed dialog's leftover work is done before the same answer is pressed again, so
        // the next button found belongs to a new dialog.
        QVERIFY(queuedWorkDone());
        w.press(u"answer-UNDO"_s);
        QVERIFY(pressDialog(u"problemTextConfirm"_s));
        QTRY_COMPARE(writes(w.f->server).size(), 2);
        // The answer rebuilds the card; a press before it lands on the button it replaces.
        QVERIFY(allAnswered(*w.f->controller->api().client()));

        QTRY_VERIFY(w.find(u"answer-LATER"_s));
        w.press(u"answer-LATER"_s);
        QTRY_COMPARE(writes(w.f->server).size(), 3);
        // The reason is sent trimmed and only where the answer has one. UNDO and LATER send their
        // code alone, so asking for a confirmation leaves no trace in the body.
        QCOMPARE(bodies(writes(w.f->server)),
                 (QList<QJsonObject>{QJsonObject{{"code", "OK"}, {"reason", "Испорчено"}},
                                     QJsonObject{{"code", "UNDO"}}, QJsonObject{{"code", "LATER"}}}));
        // One entry per answer sent. The UNDO that was called back is not among them.
        QTRY_COMPARE(w.order.size(), 3);
        // Details stay open across answers.
        QVERIFY(visibleNamed(u"askDetail"_s));
    }
};

// The class is declared in this .cpp file, so its generated .moc has to be included after it, as
// the next line does.
TABRO_TEST(ProblemCardTest)
#include "card_test.moc"
