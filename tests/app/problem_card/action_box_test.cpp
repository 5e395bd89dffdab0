// The rows block and its picker, calls and the copy dialog, the action box's blocks, closing the
// card with calls in flight, and the gallery.
#include "async/shared_task.h"
#include "layout_check.h"
#include "native/tabro_clipboard.h"
#include "problem_card_fixture.h"
#include "test_main.h"
#include "ui/common/form_helpers.h"
#include "ui/common/windows/window_area.h"
#include "ui/common/windows/window_frame.h"
#include "widgets/overlay.h"

#include <QImage>
#include <QLineEdit>
#include <QProgressBar>
#include <QStackedWidget>
#include <QVBoxLayout>

using namespace requestlog;

namespace {
using Bodies = QList<QJsonObject>;

// Holds the path without its query. The card adds targetId itself, so one answer set on this path
// serves the picks of both rows, and a test that cares which row asked has to look at the sent
// target.
const QString kOptionsPath = u"/api/v1/problems/p1/actions/ASSIGN_COURIER/options"_s;

// Two rows that differ on purpose: "o1" has a text id and a pick without a reason, the second has
// the number 2 as its id and a pick that needs one. Widget names and sent bodies carry that number
// as the text "2", so keep the types apart when you change this record.
QJsonObject rowsRecord() {
    const QJsonObject pick{{"code", "ASSIGN_COURIER"}, {"kind", "PICK"}, {"label", "Курьер"}};
    // insert() detaches the copy, so pick itself stays without needsReason and can still serve the
    // first row.
    QJsonObject pickReason = pick;
    pickReason.insert("needsReason", true);
    return problemRecord(
        {{"rows",
          QJsonObject{
              {"title", "Заказы"},
              {"items",
               QJsonArray{
                   QJsonObject{{"targetId", "o1"},
                               {"label", "Заказ 1"},
                               {"lines", QJsonArray{"ждёт 22 мин", "Абая 10"}},
                               {"urgent", true},
                               {"actions", QJsonArray{pick, QJsonObject{{"code", "CALL_GUEST"},
                                                                        {"kind", "CALL"},
                                                                        {"label", "Гостю"},
                                                                        {"phone", "+7 (701) 000-00-21"}}}}},
                   QJsonObject{{"targetId", 2},
                               {"label", "Заказ 2"},
                               {"actions", QJsonArray{pickReason, QJsonObject{{"code", "PRIORITY"},
                                                                              {"label", "Вперёд"}}}}}}}}},
         {"recommendation", QJsonArray{"Позвоните гостю", "Назначьте курьера"}},
         {"resolveBy", QJsonObject{{"people", QJsonArray{QJsonObject{{"name", "Аружан"}}}}}}});
}

// "ерлан" stands at the start of the first label with a capital and inside the second word of the
// third in small letters, while "Марат" lacks it. A search for it therefore leaves c1 and c3. The
// middle option joins a number id with enabled false, and the tests rely on both.
QJsonObject options() {
    return QJsonObject{
        {"items",
         QJsonArray{
             QJsonObject{{"id", "c1"}, {"label", "Ерлан Ахметов"}, {"note", "2 км"}, {"enabled", true}},
             QJsonObject{{"id", 2}, {"label", "Марат"}, {"enabled", false}},
             QJsonObject{{"id", "c3"}, {"label", "Нурлан ерланович"}, {"enabled", true}}}}};
}

// Reads the ids back from the widget names: mid(7) drops the seven characters of "option-", so
// "option-c1" gives "c1". The ^ keeps out names that merely contain the word. isHidden() asks
// about the option's own state, so a hidden parent does not take an option off the list.
QStringList optionIds(QWidget* root) {
    QStringList ids;
    // The search hides the options it does not find.
    for (QWidget* w : root->findChildren<QWidget*>(QRegularExpression(u"^option-"_s)))
        if (!w->isHidden())
            ids << w->objectName().mid(7);
    return ids;
}
} // namespace

class ProblemActionBoxTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test runs this once, ahead of the tests. The texts compared below are Russian, so a test
    // that changes the strings has to put them back for those after it.
    void initTestCase() { setAppStrings(stringsFor(u"ru"_qs)); }

    // The same pick folds the picker; another row's pick moves it there and clears the filter;
    // a capital filter finds small letters; disabled options have no button.
    void picker() {
        // Declared before the card window, so it is destroyed after it and the theme outlasts the
        // widgets drawn with it.
        KitScope kit({.theme = kitTheme(), .reducedMotion = true});
        CardWindow w(rowsRecord());
        QVERIFY(w.loaded());
        w.f->server.on("GET", kOptionsPath, FakeResponse::json(options()));
        // Row buttons are named by target and code, which is how the same ASSIGN_COURIER pick can
        // be pressed in one row or the other.
        w.press(u"rowAction-o1-ASSIGN_COURIER"_s);
        QTRY_VERIFY(w.find(u"problemPicker"_s));
        QTRY_COMPARE(optionIds(w.card), (QStringList{"c1", "2", "c3"}));
        QVERIFY(w.find(u"choose-c1"_s));
        // Option 2 is listed, as the ids above show, but carries enabled false and so gets no
        // button to choose it.
        QVERIFY(!w.find(u"choose-2"_s));
        // The reason field exists for this row too, as the lookup is used without a null check. It
        // is merely not shown, because the first row's pick has no needsReason.
        QVERIFY(!w.find<QLineEdit>(u"pickerReason"_s)->isVisible());
        // sentTarget() gives the target without the /api/v1 that kOptionsPath starts with, so the
        // expected text begins at /problems.
        QCOMPARE(sentTarget(w.f->server.requests("GET", kOptionsPath).first()),
                 u"/problems/p1/actions/ASSIGN_COURIER/options?targetId=o1"_s);
        w.type(u"pickerSearch"_s, u"ЕРЛАН"_s);
        QTRY_COMPARE(optionIds(w.card), (QStringList{"c1", "c3"}));
        // Pressed with "ЕРЛАН" still in the search, so that the empty search seen further down
        // shows a real clearing and not a field that was empty anyway.
        w.press(u"rowAction-o1-ASSIGN_COURIER"_s);
        QTRY_VERIFY(!w.find(u"problemPicker"_s));
        w.press(u"rowAction-2-ASSIGN_COURIER"_s);
        // Looked up inside row-2 and not in the whole card, since the point is where the picker
        // stands and not just that there is one.
        QTRY_VERIFY(w.find(u"row-2"_s)->findChild<QWidget*>(u"problemPicker"_s));
        QCOMPARE(w.find<QLineEdit>(u"pickerSearch"_s)->text(), QString());
        QTRY_COMPARE(optionIds(w.card).size(), 3);
        // The second row's pick has needsReason, so the field that was out of sight for o1 now
        // shows.
        QVERIFY(w.find<QLineEdit>(u"pickerReason"_s)->isVisible());
    }

    // The open card keeps every part it shows, the picker's search with its text and focus
    // included, through a re-read of the same record in Kazakh, a tick, more typing in the search
    // and a new theme: each words, tells or colours the parts where they stand.
    void theCardKeepsItsParts_data() {
        // One column names the change, and the test body branches on it. A new name here needs its
        // own branch there, because the last else takes what is left as a theme change.
        QTest::addColumn<QString>("change");
        for (const char* change : {"language", "tick", "search", "theme"})
            QTest::newRow(change) << QString::fromLatin1(change);
    }
    void theCardKeepsItsParts() {
        QFETCH(QString, change);
        KitScope kit({.theme = kitTheme(), .reducedMotion = true});
        CardWindow w(rowsRecord());
        QVERIFY(w.loaded());
        // The same record, its words in the language asked for.
        w.f->server.on("GET", "/api/v1/problems/p1", [](const FakeRequest& r) {
            // Both languages get the same ids and rows and differ in the summary alone, so a part
            // that goes missing after the switch was dropped by the card and not by the data.
            QJsonObject record = rowsRecord();
            if (r.header("Accept-Language").startsWith("kk"))
                record.insert("summary", u"Кассадағы айырма"_s);
            return FakeResponse::json(record);
        });
        w.f->server.on("GET", kOptionsPath, FakeResponse::json(options()));
        w.press(u"rowAction-o1-ASSIGN_COURIER"_s);
        QTRY_VERIFY(w.find(u"choose-c1"_s));
        auto* search = w.find<QLineEdit>(u"pickerSearch"_s);
        w.type(u"pickerSearch"_s, u"ер"_s);
        // "ер" is found in "Ерлан" and in "ерланович", so two options stay. This filtered list is
        // the state that the change must leave standing.
        QCOMPARE(optionIds(w.card), (QStringList{"c1", "c3"}));
        // Typing has put the focus in the search. Checked before the change, so that the same
        // check at the end compares against a known start.
        QCOMPARE(w.window.focusWidget(), search);
        // Lets queued work run out before the parts are collected, so that a widget already on its
        // way out is not taken for one the card should keep.
        QVERIFY(queuedWorkDone());
        // A QPointer turns null when its widget is destroyed. A part rebuilt under the same name
        // would pass a lookup by name, but here it leaves a null entry.
        QList<QPointer<QWidget>> parts;
        for (QWidget* part : w.card->findChildren<QWidget*>())
            parts << part;

        // A failed QVERIFY or QCOMPARE returns from the test at once, so the language is put back
        // by a destructor. It is declared after the card window and so runs first, while the
        // controller it refers to still lives. The rows that leave the language alone skip the
        // work through switched.
        struct BackToRussian {
            BusinessController& c;
            bool switched = false;
            ~BackToRussian() {
                if (!switched)
                    return;
                setAppStrings(stringsFor(u"ru"_s));
                awaitTask(c.language().choose(u"ru"_s));
                tabroAnnounceLanguage();
            }
        } back{*w.f->controller};
        if (change == u"language") {
            // Set before the first step of the switch, so that a failure halfway through is undone
            // as well.
            back.switched = true;
            // The strings are in place and the controller has its language before the change is
            // announced, so whoever answers the announcement finds the new words ready.
            setAppStrings(stringsFor(u"kk"_s));
            awaitTask(w.f->controller->language().choose(u"kk"_s));
            tabroAnnounceLanguage();
            // The statement comes from the server's record and needs the new read, hence the wait.
            // The owner line, the placeholder and the button label below come from the app's own
            // strings.
            QTRY_COMPARE(w.find<QLabel>(u"problemStatement"_s)->text(), u"Кассадағы айырма"_s);
            QVERIFY(allAnswered(*w.f->controller->api().client()));
            QCOMPARE(w.find<QLabel>(u"problemOwner"_s)->text(), u"Қарап жатыр: ешкім"_s);
            QCOMPARE(search->placeholderText(), u"Іздеу"_s);
            QCOMPARE(w.find<TabroButton>(u"choose-c1"_s)->params().label, u"Тағайындау"_s);
        } else if (change == u"tick") {
            // Moves the card's clock on by ten minutes. The record is 20 minutes overdue at
            // cardNow(), so the note must come to read 30.
            problemsNow() = [] { return cardNow().addSecs(10 * 60); };
            w.card->redrawTimer()->setInterval(1);
            QTRY_COMPARE(w.find<QLabel>(u"tileDueNote"_s)->text(), u" · просрочено на 30 мин"_s);
            // Back to the usual 30 seconds, so that ticks a millisecond apart do not run on
            // through the checks below.
            w.card->redrawTimer()->setInterval(30'000);
        } else if (change == u"search") {
            // typeInto() adds to what is there: "ер" and "лан а" make "ерлан а". That fits "Ерлан
            // Ахметов" but not "ерланович", where an "о" follows instead of the space, so c1 alone
            // is left.
            typeInto(search, u"лан а"_s);
            QCOMPARE(optionIds(w.card), (QStringList{"c1"}));
        } else {
            kit.apply({.theme = kitTheme(TabroBrightness::dark)});
        }
        // A widget given up with deleteLater() lives until the queue is worked through. Without
        // this wait such a part could still look kept.
        QVERIFY(queuedWorkDone());
        for (const QPointer<QWidget>& part : parts)
            QVERIFY2(part, qPrintable(change));
        // Compares the widget itself: a new search field with the same text and focus would fail
        // here.
        QCOMPARE(w.window.focusWidget(), search);
        QCOMPARE(search->text(), change == u"search" ? u"ерлан а"_s : u"ер"_s);
    }

    // A short reason sends nothing; three letters go with the value; without the need, no reason.
    void choose() {
        KitScope kit({.theme = kitTheme(), .reducedMotion = true});
        CardWindow w(rowsRecord());
        QVERIFY(w.loaded());
        w.f->server.on("GET", kOptionsPath, FakeResponse::json(options()));
        // The answer is the same record again, so both rows and their buttons are still there for
        // the next step.
        w.f->server.on("POST", "/api/v1/problems/p1/actions", FakeResponse::json(rowsRecord()));
        w.press(u"rowAction-2-ASSIGN_COURIER"_s);
        QTRY_VERIFY(w.find(u"choose-c1"_s));
        // Four characters long, but two once the spaces are trimmed, so the length that counts is
        // the trimmed one.
        w.type(u"pickerReason"_s, u" аб "_s);
        w.press(u"choose-c1"_s);
        // Waits for the client to come to rest, so that a request sent by mistake would have
        // reached the server's log before the log is checked for being empty.
        QVERIFY(allAnswered(*w.f->controller->api().client()));
        QVERIFY(writes(w.f->server).isEmpty());
        // type() replaces the field's text, unlike typeInto(): the body checked below carries
        // "абв" with nothing left of the earlier try.
        w.type(u"pickerReason"_s, u" абв "_s);
        w.press(u"choose-c1"_s);
        QTRY_COMPARE(writes(w.f->server).size(), 1);
        // The picker goes once the choice has been taken, so the next pick starts from a closed
        // one.
        QTRY_VERIFY(!w.find(u"problemPicker"_s));
        w.press(u"rowAction-o1-ASSIGN_COURIER"_s);
        QTRY_VERIFY(w.find(u"choose-c3"_s));
        w.press(u"choose-c3"_s);
        QTRY_COMPARE(writes(w.f->server).size(), 2);
        // The card takes the answer's record before the next row is pressed.
        QVERIFY(allAnswered(*w.f->controller->api().client()));
        // PRIORITY has no kind, so the press sends it straight away with no picker, and its body
        // has a code and a target but no value.
        w.press(u"rowAction-2-PRIORITY"_s);
        QTRY_COMPARE(writes(w.f->server).size(), 3);
        // Whole objects are compared, so an extra key fails as well: the second body must have no
        // reason at all, not an empty one. The number 2 from the record goes out as the text "2".
        QCOMPARE(
            bodies(writes(w.f->server)),
            (Bodies{QJsonObject{
                        {"code", "ASSIGN_COURIER"}, {"targetId", "2"}, {"value", "c1"}, {"reason", "абв"}},
                    QJsonObject{{"code", "ASSIGN_COURIER"}, {"targetId", "o1"}, {"value", "c3"}},
                    QJsonObject{{"code", "PRIORITY"}, {"targetId", "2"}}}));
        // One entry for each of the three writes. The press refused for its short reason has added
        // none.
        QTRY_COMPARE(w.order.size(), 3);
    }

    // Failed options show a retry, not an endless bar; late options of an earlier pick are dropped.
    void optionsMends() {
        KitScope kit({.theme = kitTheme(), .reducedMotion = true});
        CardWindow w(rowsRecord());
        QVERIFY(w.loaded());
        w.f->server.on("GET", kOptionsPath, FakeResponse::error(500, "BOOM", "Сбой"));
        w.press(u"rowAction-o1-ASSIGN_COURIER"_s);
        QTRY_VERIFY(w.find(u"pickerRetry"_s));
        // The bar and the retry must not stand together: a bar left beside the retry would suggest
        // that the options are still coming.
        QVERIFY(!w.find(u"pickerProgress"_s));
        // The path is given a good answer before the retry is pressed, since the press asks again
        // at once.
        w.f->server.on("GET", kOptionsPath, FakeResponse::json(options()));
        w.press(u"pickerRetry"_s);
        QTRY_COMPARE(optionIds(w.card).size(), 3);

        FakeHold slow;
        // The second row's options are held back at the server, so the pick that follows overtakes
        // them.
        w.f->server.on("GET", kOptionsPath, FakeResponse::json(options()).held(slow));
        w.press(u"rowAction-2-ASSIGN_COURIER"_s);
        // The held request must have reached the server before the path gets its next answer.
        // Otherwise the second row's request could be served the quick one and nothing would
        // arrive late.
        QVERIFY(slow.waitForRequest());
        w.f->server.on(
            "GET", kOptionsPath,
            FakeResponse::json(QJsonObject{
                {"items", QJsonArray{QJsonObject{{"id", "only"}, {"label", "Один"}, {"enabled", true}}}}}));
        w.press(u"rowAction-o1-ASSIGN_COURIER"_s);
        // The newer pick's list, a single option, is on show before the older answer is let go.
        // That fixes the order in which the two arrive.
        QTRY_COMPARE(optionIds(w.card), QStringList{u"only"_s});
        slow.release();
        // Without this wait the next check could run before the late answer has come in and would
        // pass without testing a thing.
        QVERIFY(allAnswered(*w.f->controller->api().client()));
        // Had the late answer been taken, the list would now read c1, 2, c3.
        QCOMPARE(optionIds(w.card), QStringList{u"only"_s});
        QVERIFY(w.find(u"row-o1"_s)->findChild<QWidget*>(u"problemPicker"_s));
    }

    // Below 900 the number is dialled by its digits; at 900, or when the link is refused, the
    // dialog shows it and copies it.
    void call_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("opens");
        QTest::addColumn<bool>("dialog");
        QTest::newRow("899 dials") << 899 << true << false;
        QTest::newRow("899 refused") << 899 << false << true;
        QTest::newRow("900 shows") << 900 << true << true;
    }
    void call() {
        QFETCH(int, width);
        QFETCH(bool, opens);
        QFETCH(bool, dialog);
        KitScope kit({.theme = kitTheme(), .reducedMotion = true});
        QStringList dialled;
        // Kept so that the hook can be put back once the card has gone.
        const auto before = callPhone();
        // Notes the link and reports the row's outcome in place of a real dialler, so no call is
        // started.
        callPhone() = [&dialled, opens](const QUrl& link) {
            dialled << link.toString();
            return opens;
        };
        QString copied;
        // Catches the copied text in a local variable instead of the clipboard.
        TabroClipboard::setWriter([&copied](const QString& text) { copied = text; });
        {
            // The card lives in a block of its own and is gone before the two hooks are reset
            // below. Both hooks write to locals of this test.
            CardWindow w(rowsRecord(), width);
            QVERIFY(w.loaded());
            w.press(u"rowAction-o1-CALL_GUEST"_s);
            // "+7 (701) 000-00-21" becomes tel:+77010000021: the brackets, spaces and hyphens go,
            // the plus stays. At 900 the link is not even tried, so the list is empty.
            QCOMPARE(dialled, width < 900 ? QStringList{u"tel:+77010000021"_s} : QStringList{});
            QCOMPARE(bool(visibleNamed(u"callDialog"_s)), dialog);
            if (dialog) {
                QCOMPARE(qobject_cast<QLabel*>(visibleNamed(u"callNumber"_s))->text(),
                         u"+7 (701) 000-00-21"_s);
                pressControl(visibleNamed(u"callCopy"_s));
                // The copy is the number as the record writes it, not the bare digits that go into
                // the link.
                QCOMPARE(copied, u"+7 (701) 000-00-21"_s);
                QTRY_VERIFY(!visibleNamed(u"callDialog"_s));
            }
        }
        TabroClipboard::setWriter({});
        callPhone() = before;
    }

    // The same record at two widths: the blocks stand side by side at 1000 and stacked at 500. The
    // line of those who can resolve and the main take button must be there in both.
    void actionBox() {
        KitScope kit({.theme = kitTheme(), .reducedMotion = true});
        for (const auto& [width, side] : {std::pair{1000, true}, std::pair{500, false}}) {
            CardWindow w(rowsRecord(), width);
            QVERIFY(w.loaded());
            QTRY_VERIFY(w.find(side ? u"blocksSideBySide"_s : u"blocksStacked"_s));
            QCOMPARE(w.text(u"problemResolvers"_s), u"Решить может: Аружан"_s);
            QCOMPARE(w.find<TabroButton>(u"take"_s)->params().kind, TabroButtonKind::main);
        }
    }

    // The line between the box's blocks and its other actions stands out of the box's soft fill
    // at least as well as the kit's divider does of the card's surface, in either theme.
    void theActionBoxDividerShows_data() {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }
    void theActionBoxDividerShows() {
        QFETCH(bool, dark);
        KitScope kit({.theme = kitTheme(dark ? TabroBrightness::dark : TabroBrightness::light),
                      .reducedMotion = true});
        CardWindow w(rowsRecord());
        QVERIFY(w.loaded());
        QWidget* line = nullptr;
        // The assignment sits inside the retried condition, so line holds the widget found by the
        // try that succeeded. The extra brackets keep it one macro argument.
        QTRY_VERIFY((line = w.find(u"problemActionDivider"_s)));
        QWidget* box = w.need(u"problemActionBox"_s);
        QVERIFY(queuedWorkDone());
        const QImage picture = box->grab().toImage();
        // The middle of the line's top row of pixels, in the box's coordinates, as the picture is
        // taken of the box.
        const QPoint at = line->mapTo(box, QPoint(line->width() / 2, 0));
        const QColor drawn = picture.pixelColor(at);
        // Four pixels above the line, in the gap between it and the blocks.
        const QColor fill = picture.pixelColor(at + QPoint(0, -4));
        // Makes sure that the sample hit the bare fill. Had it landed on a text or a block, the
        // contrast below would be measured against the wrong colour.
        QCOMPARE(fill, TabroTheme::of().palette.soft);
        const TabroNeutrals& n = TabroTheme::of().neutrals;
        // The bar to clear is the contrast the theme itself gives its divider on a plain surface,
        // so the test follows the palette and needs no fixed number for light or dark.
        QVERIFY2(contrastRatio(drawn, fill) >= contrastRatio(n.divider, n.surface),
                 qPrintable(drawn.name() + u" on "_s + fill.name()));
    }

    // Page mode: a bar below the scrolling content; with nothing for the box, no box.
    void pageMode() {
        KitScope kit({.theme = kitTheme(), .reducedMotion = true});
        // The plain record has neither the rows nor the recommendation that rowsRecord() adds,
        // which leaves the box without content. The last argument asks for page mode.
        CardWindow w(problemRecord(), 600, kWorker, true);
        QVERIFY(w.loaded());
        QTRY_VERIFY(w.find(u"problemBar"_s));
        // Searched for inside the bar: in page mode this is where the take button belongs.
        QVERIFY(w.find(u"problemBar"_s)->findChild<TabroButton*>(u"take"_s));
        QVERIFY(!w.find(u"problemActionBox"_s));
        QVERIFY(w.find(u"problemScroll"_s));
    }

    // The card goes while its load, an action or options are in flight: nothing resumes into it.
    void closedMidFlight_data() {
        // The stage picks which request is held when the card goes: the record itself, a take, or
        // a picker's options.
        QTest::addColumn<int>("stage");
        QTest::newRow("load") << 0;
        QTest::newRow("action") << 1;
        QTest::newRow("options") << 2;
    }
    void closedMidFlight() {
        QFETCH(int, stage);
        KitScope kit({.theme = kitTheme(), .reducedMotion = true});
        FakeHold gate;
        // The window object outlives its card here. The server, the controller and the order log
        // stay in use after the card is deleted.
        auto w = std::make_unique<CardWindow>(rowsRecord());
        if (stage == 0) {
            w->f->server.on("GET", "/api/v1/problems/p1", FakeResponse::json(rowsRecord()).held(gate));
            w->card->reload();
        } else {
            // The other two stages press a button, so they need a card that has its record first.
            QVERIFY(w->loaded());
            if (stage == 1) {
                w->f->server.on("POST", "/api/v1/problems/p1/take",
                                FakeResponse::json(rowsRecord()).held(gate));
                w->press(u"take"_s);
            } else {
                w->f->server.on("GET", kOptionsPath, FakeResponse::json(options()).held(gate));
                w->press(u"rowAction-o1-ASSIGN_COURIER"_s);
            }
        }
        // The request is known to be at the server from here on, so the card does go while an
        // answer is due.
        QVERIFY(gate.waitForRequest());
        QPointer<QTimer> timer = w->card->redrawTimer();
        QVERIFY(timer->isActive());
        // Hiding alone must stop the timer, so this is checked before the deletion, which would
        // end the timer anyway.
        w->card->hide();
        QVERIFY(!timer->isActive());
        delete w->card;
        // The window must not keep a pointer to the deleted card.
        w->card = nullptr;
        QVERIFY(!timer);
        // Let go after the card is gone: this is the moment at which a waiting step could resume
        // into a deleted object.
        gate.release();
        QVERIFY(allAnswered(*w->f->controller->api().client()));
        // No callback was called: an answer that comes after the card has gone is not reported as
        // a change.
        QVERIFY(w->order.isEmpty());
    }

    // Outside a floating window the problem window is a page with the bar "Проблема"; below 900
    // the card is a page of its own, from 900 it fits its content.
    void problemScreen_data() {
        // The two widths on either side of the limit: 899 is the last that counts as narrow, 900
        // the first that does not.
        QTest::addColumn<int>("width");
        QTest::newRow("899") << 899;
        QTest::newRow("900") << 900;
    }
    void problemScreen() {
        QFETCH(int, width);
        KitScope kit({.theme = kitTheme(), .reducedMotion = true});
        FixedNow now;
        // CardWindow is not used here, so the test makes the clock, the fixture and the window
        // itself. The fixture is declared before the window and so outlives the widgets that use
        // its controller.
        auto f = controlFixture(kWorker);
        f->server.on("GET", "/api/v1/problems/p1", FakeResponse::json(problemRecord()));
        QWidget window;
        window.resize(width, 700);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The task that openWindow() returns lasts as long as the window is open, so it is set
        // running on its own. Waiting for it here would hold the test before its first check.
        spawn(openWindow(&window, problemWindow(*f->controller, u"p1"_s, u"Касса"_s, u"Абая"_s)),
              u"test window"_s);
        ProblemScreen* screen = nullptr;
        QTRY_VERIFY((screen = qobject_cast<ProblemScreen*>(visibleNamed(u"problemWindow-p1"_s))));
        QCOMPARE(screen->findChild<TitledBar*>()->title()->text(), u"Проблема"_s);
        // The layout checks need the record: before it has come, a missing bar would say nothing
        // about the width.
        QTRY_VERIFY(screen->card()->problem());
        // Both parts belong to the narrow page: at 899 the card scrolls by itself and has its bar,
        // at 900 it has neither.
        QCOMPARE(bool(screen->card()->findChild<QWidget*>(u"problemScroll"_s)), width < 900);
        QCOMPARE(bool(screen->card()->findChild<QWidget*>(u"problemBar"_s)), width < 900);
        closeWindowOf(screen);
        QTRY_VERIFY(!visibleNamed(u"problemWindow-p1"_s));
        // The remaining answers are taken while the fixture is still there to receive them.
        QVERIFY(allAnswered(*f->controller->api().client()));
    }

    void gallery_data() { Gallery::rows(); }
    // Takes the pictures in both themes. Each shot is settled before it is taken, and the checks
    // between make sure that the picture shows the state its name promises.
    void gallery() {
        QFETCH(bool, dark);
        Gallery gallery(dark, QColor("#1F6FEB"));
        const QJsonObject ask{
            {"question", "Списание было обоснованным?"},
            {"text", "Документ проведён без причины"},
            {"details", QJsonArray{QJsonObject{{"label", "Сумма"}, {"value", "18 400 ₸"}}}},
            {"answers",
             QJsonArray{QJsonObject{{"code", "OK"}, {"label", "Да, всё верно"}},
                        QJsonObject{{"code", "UNDO"}, {"label", "Отменить"}, {"tone", "DANGER"}}}}};
        // Built on the rows record and then filled with a history, a task, a related shift and a
        // repeat count, so that one picture shows the blocks together. at() counts minutes from
        // the card's clock, so at(-90) is an hour and a half before it.
        QJsonObject full = rowsRecord();
        full.insert("events", QJsonArray{QJsonObject{{"kind", "DETECTED"}, {"at", at(-90)}},
                                         QJsonObject{{"kind", "COMMENT"},
                                                     {"at", at(-30)},
                                                     {"actorName", "Аружан"},
                                                     {"comment", "Пересчитали"}}});
        full.insert("tasks",
                    QJsonArray{QJsonObject{
                        {"title", "Пересчитать"}, {"status", "IN_PROGRESS"}, {"assigneeName", "Аружан"}}});
        full.insert("primary",
                    QJsonArray{QJsonObject{
                        {"id", "ts"}, {"type", "till_session"}, {"label", "Смена 14"}, {"path", "/x"}}});
        full.insert("recentCount", 3);
        // page goes to the card window as its page mode, pick opens the first row's picker before
        // the picture is taken.
        const struct {
            const char* name;
            QJsonObject record;
            int width;
            bool page;
            bool pick;
        } shots[] = {
            {"problem_card", full, 1000, false, false},
            {"problem_page_narrow",
             problemRecord({{"recommendation", QJsonArray{"Откройте смену", "Сверьте кассу"}}}), 420, true,
             false},
            {"problem_question", problemRecord({{"ask", ask}}), 1000, false, false},
            {"problem_picker", rowsRecord(), 1000, false, true},
            {"problem_resolved",
             problemRecord({{"status", "RESOLVED"},
                            {"result", "FIXED"},
                            {"resolution", "Пересчитали"},
                            {"resolvedByName", "Аружан"},
                            {"resolvedAt", at(-2)},
                            {"events", full.value("events")},
                            {"actions", QJsonArray{}}}),
             1000, false, false},
        };
        for (const auto& shot : shots) {
            // A fresh card for each shot, so no open picker or dialog carries over into the next
            // picture.
            CardWindow w(shot.record, shot.width, kWorker, shot.page);
            w.window.setAutoFillBackground(true);
            QVERIFY(w.loaded());
            if (shot.pick) {
                w.f->server.on("GET", kOptionsPath, FakeResponse::json(options()));
                w.press(u"rowAction-o1-ASSIGN_COURIER"_s);
                QTRY_VERIFY(w.find(u"choose-c1"_s));
            }
            // Queued layout and drawing work is finished first, or the picture could catch the
            // card half built.
            QVERIFY(queuedWorkDone());
            QVERIFY(gallery.shoot(&w.window, QString::fromLatin1(shot.name)));
        }
        // The problem window's page where no window area holds it: a page over the main window.
        auto f = controlFixture(kWorker);
        f->server.on("GET", "/api/v1/problems/p1", FakeResponse::json(full));
        FixedNow now;
        QWidget window;
        window.setAutoFillBackground(true);
        window.resize(1100, 760);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Kept, not set loose, so that the test can ask below whether the wait for the window has
        // ended.
        const TabroSharedTask<std::optional<QVariant>> opened(
            openWindow(&window, problemWindow(*f->controller, u"p1"_s, u"Касса"_s, u"Абая"_s)));
        ProblemScreen* screen = nullptr;
        QTRY_VERIFY((screen = qobject_cast<ProblemScreen*>(visibleNamed(u"problemWindow-p1"_s))));
        QTRY_VERIFY(screen->card()->problem());
        QVERIFY(queuedWorkDone());
        QVERIFY(gallery.shoot(&window, u"problem_window_page"_s));
        closeWindowOf(screen);
        QTRY_VERIFY(!visibleNamed(u"problemWindow-p1"_s));
        // The page's wait ends once it has gone, before its window does.
        QTRY_VERIFY(opened.isDone());

        // The same window floating in the shell's window area, over a tab's page.
        QWidget desk;
        desk.setAutoFillBackground(true);
        desk.resize(1280, 800);
        auto* pages = new QStackedWidget;
        auto* tabPage = new QWidget;
        // The first page added to a QStackedWidget becomes its current one, so the area has a page
        // to show behind the floating window.
        pages->addWidget(tabPage);
        auto* desktop = new QVBoxLayout(&desk);
        desktop->setContentsMargins(0, 0, 0, 0);
        auto* area = new WindowArea({}, pages, &desk);
        desktop->addWidget(area);
        desk.show();
        QVERIFY(QTest::qWaitForWindowExposed(&desk));
        // Opened from a widget inside the window area, and that is what makes it float. The page
        // above was opened from a plain window with no area around it.
        const TabroSharedTask<std::optional<QVariant>> floating(
            openWindow(tabPage, problemWindow(*f->controller, u"p1"_s, u"Касса"_s, u"Абая"_s)));
        QTRY_VERIFY((screen = qobject_cast<ProblemScreen*>(visibleNamed(u"problemWindow-p1"_s))));
        QCOMPARE(area->windows().size(), 1);
        // Shows that the screen really stands in the area's frame and was not laid over the desk
        // as a page.
        QVERIFY(area->windows().first()->frame->isAncestorOf(screen));
        QTRY_VERIFY(screen->card()->problem());
        // Narrower than 900, but a window: no page bar.
        QVERIFY(area->windows().first()->frame->width() < 900);
        QVERIFY(!screen->card()->findChild<QWidget*>(u"problemBar"_s));
        QVERIFY(queuedWorkDone());
        QVERIFY(gallery.shoot(&desk, u"problem_window_floating"_s));
        // Closed and waited for while the desk and the fixture still exist, as with the page
        // above.
        closeWindowOf(screen);
        QTRY_VERIFY(!visibleNamed(u"problemWindow-p1"_s));
        QTRY_VERIFY(floating.isDone());
    }
};

// Q_OBJECT classes declared in a .cpp file need the generated .moc included after them, so that
// include has to stay at the end.
TABRO_TEST(ProblemActionBoxTest)
#include "action_box_test.moc"
