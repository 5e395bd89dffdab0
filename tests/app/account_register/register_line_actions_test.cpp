// The actions on register lines: the menu by rights and line, the check boxes and the selection
// bar, the category change of many lines, reverse and repeat filling the quick entry, postings,
// and a screen closed while its action is in flight.
#include "quick_fixture.h"
#include "test_main.h"
#include "ui/common/pick_field.h"
#include "ui/common/value_texts.h"
#include "widgets/controls.h"
#include "widgets/overlay.h"

#include <QComboBox>
#include <QContextMenuEvent>
#include <QScrollBar>

using namespace quick;

namespace {

// Category c1 is also among the sides the fixture serves, which is what lets a line with it be
// repeated.
const QJsonObject kRent{{"entityId", "c1"}, {"name", "Комиссии банка"}};

// A posted expense that may be classified and reversed, by category c1.
QJsonObject line(const QString& id, const QJsonObject& more = {}) {
    // The transaction of the line is "t-" plus its id unless more replaces it, so e1 belongs to
    // t-e1. The request paths and the selection use the transaction, the table's row keys use
    // "line-" plus the entry id.
    QJsonObject e = entry(id, {{"classifiable", true}, {"reversible", true}, {"category", kRent}});
    // A null member takes the member away.
    for (auto it = more.begin(); it != more.end(); ++it)
        if (it.value().isNull())
            e.remove(it.key());
        else
            e.insert(it.key(), it.value());
    return e;
}

// Keeps the menu's order, so comparing the result checks the sequence of the items as well as
// their presence.
QStringList ids(const std::vector<TabroMenuItem>& items) {
    QStringList out;
    for (const TabroMenuItem& item : items)
        out << item.id;
    return out;
}

// With "*" for the transaction the route answers for any of them; a route for one transaction, set
// after it, takes over for that one.
QString classifyPath(const QString& transaction) {
    return b + u"/financial-transactions/"_s + transaction + u"/classify"_s;
}

// Presses the check cell of a table line.
void tick(QuickPage& page, const QString& key) {
    // A line that cannot be selected has an empty check cell, and clicking the centre of an empty
    // rectangle would hit something else, hence the check before the click. A failed QVERIFY2 here
    // returns from this helper only; the calling test is marked failed but runs on.
    RegisterList* table = page.screen->table();
    const QRect cell = table->partRect(key, u"check"_s);
    QVERIFY2(!cell.isEmpty(), qPrintable(key));
    QTest::mouseClick(table, Qt::LeftButton, {}, cell.center());
}

// Opens the category change of the selected lines and sends it with that category.
void classifySelectedAs(QuickPage& page, const QString& category) {
    // Needs lines already selected, because the button stands in the selection bar, and the sides
    // loaded, because the categories come with them. It returns once save is pressed, without
    // waiting for the server, so callers wait for the message or the requests themselves.
    page.press(u"registerClassifyMany"_s);
    QTRY_VERIFY(visibleNamed(u"classifyCategory"_s));
    page.choose(u"classifyCategory"_s, category);
    Hosted::pressAnywhere(u"saveCategory"_s);
}

// Reads the names a visible pick field offers, leaving out entries without text. A field that is
// not shown also gives an empty list, so a check that a name is missing needs beside it a check
// that another one is present.
QStringList offeredIn(const QString& pickKey) {
    auto* pick = qobject_cast<PickField*>(visibleNamed(pickKey));
    QStringList out;
    if (!pick)
        return out;
    QComboBox* combo = pick->select()->combo();
    for (int i = 0; i < combo->count(); ++i)
        if (!combo->itemText(i).isEmpty())
            out << combo->itemText(i);
    return out;
}

} // namespace

// Each test scripts the fake server, builds a QuickPage and waits for loaded(), and for
// sidesLoaded() where the action needs categories, accounts or suppliers. It then acts through the
// mouse or straight through the screen's underscore methods, and judges by the requests the server
// received and by what is shown. The number of register loads tells whether an action made the
// screen reload: one is the first load, two means one reload.
class RegisterLineActionsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Runs before every test function and data row. The expected texts below are Russian, so the
    // language must not depend on an earlier test or on the system.
    void init() { setAppStrings(stringsFor(u"ru"_qs)); }

    // Each row gives the user's rights, the members that replace those of the basic line, the
    // expected item ids in menu order, and the label of the first item.
    void theMenuByRightsAndLine_data() {
        QTest::addColumn<QStringList>("rights");
        QTest::addColumn<QJsonObject>("more");
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<QString>("open");
        // The full menu of a line whose other side is a category. The id "side" is not in it: it
        // is expected only where the other side is an account.
        const QStringList all{u"open"_s,   u"classify"_s, u"select"_s,  u"postings"_s,
                              u"repeat"_s, u"edit"_s,     u"reverse"_s, u"delete"_s};
        const QJsonObject till{{"entityType", "TILL_SESSION"}, {"entityId", "ts9"}, {"name", "Смена 9"}};
        QTest::newRow("everything") << kBoth << QJsonObject() << all << u"Операция"_qs;
        // The line still says classifiable and reversible, yet its status takes away everything
        // that would change it; looking at it and repeating it remain.
        QTest::newRow("classifiable but cancelled")
            << kBoth << QJsonObject{{"status", "CANCELLED"}} << QStringList{u"open"_s, u"postings"_s, u"repeat"_s}
            << u"Операция"_qs;
        // This row and the next split the rights: creating brings classify, select and repeat,
        // adjusting brings edit, reverse and delete. Opening and the postings need neither of the
        // two.
        QTest::newRow("creating only") << QStringList{kCreate} << QJsonObject()
                                       << QStringList{u"open"_s, u"classify"_s, u"select"_s, u"postings"_s,
                                                      u"repeat"_s}
                                       << u"Операция"_qs;
        QTest::newRow("adjusting only") << QStringList{kAdjust} << QJsonObject()
                                        << QStringList{u"open"_s, u"postings"_s, u"edit"_s, u"reverse"_s,
                                                       u"delete"_s}
                                        << u"Операция"_qs;
        // The same source gives two labels. Here the rights do not reach the till shift, so the
        // first item opens the money operation; with both rights, in the next row, it opens the
        // document.
        QTest::newRow("a till shift without its reports")
            << QStringList{kAdjust} << QJsonObject{{"source", till}}
            << QStringList{u"open"_s, u"postings"_s, u"edit"_s, u"reverse"_s, u"delete"_s} << u"Операция"_qs;
        QTest::newRow("a till shift with them") << kBoth << QJsonObject{{"source", till}} << all
                                                << u"Открыть документ"_qs;
        // A source that is itself a money operation is no separate document, so the label stays
        // the ordinary one even with both rights.
        QTest::newRow("a money operation")
            << kBoth << QJsonObject{{"source", QJsonObject{{"entityType", "FINANCIAL_TRANSACTION"}, {"entityId", "x"}}}}
            << all << u"Операция"_qs;
        // Category "gone" is not among the loaded sides, so the quick entry could not be filled
        // with it and repeat is missing. The other items do not depend on the side.
        QTest::newRow("a side no longer loaded")
            << kBoth << QJsonObject{{"category", QJsonObject{{"entityId", "gone"}, {"name", "Закрытая"}}}}
            << QStringList{u"open"_s, u"classify"_s, u"select"_s, u"postings"_s, u"edit"_s, u"reverse"_s, u"delete"_s}
            << u"Операция"_qs;
        // The null category makes line() drop that member, leaving the account s1 as the only
        // other side. It adds "side" right after "open", and repeat stays because s1 is a loaded
        // side.
        QTest::newRow("another account")
            << kBoth
            << QJsonObject{{"category", QJsonValue()},
                           {"counterAccount", QJsonObject{{"entityType", "FINANCIAL_ACCOUNT"}, {"entityId", "s1"}, {"name", "Сейф"}}}}
            << QStringList{u"open"_s,     u"side"_s,   u"classify"_s, u"select"_s, u"postings"_s,
                           u"repeat"_s,   u"edit"_s,   u"reverse"_s,  u"delete"_s}
            << u"Операция"_qs;
    }
    void theMenuByRightsAndLine() {
        QFETCH(QStringList, rights);
        QFETCH(QJsonObject, more);
        QFETCH(QStringList, items);
        QFETCH(QString, open);
        const QJsonObject e = line(u"e1"_s, more);
        QuickPage page(rights, 1280, [e](FakeServer& s) { s.on("GET", registerPath(), FakeResponse::json(answer({e}))); });
        QVERIFY(page.loaded());
        // Whether repeat is offered depends on the loaded sides, so asking for the menu earlier
        // would give a shorter one.
        QVERIFY(page.sidesLoaded());
        // The menu is asked for directly, with a line parsed from the same JSON the server sent,
        // so no popup has to be opened for each row.
        const std::vector<TabroMenuItem> menu = page.screen->_menuItems(AccountRegisterLine::fromJson(e));
        QCOMPARE(ids(menu), items);
        // front() needs a menu that is not empty; the comparison above has already ended the test
        // if it were.
        QCOMPARE(menu.front().label, open);
        // Checked in both directions: reverse and delete are marked as dangerous, and no other
        // item is.
        for (const TabroMenuItem& item : menu)
            QCOMPARE(item.danger, item.id == u"reverse"_s || item.id == u"delete"_s);
    }

    void aSecondaryClickOpensTheMenu() {
        QuickPage page(kAll, 1280, [](FakeServer& s) {
            s.on("GET", registerPath(), FakeResponse::json(answer({line(u"e1"_s)})));
        });
        QApplication::setActiveWindow(page.window.get());
        QVERIFY(page.loaded());
        QVERIFY(page.sidesLoaded());
        RegisterList* table = page.screen->table();
        // The row's rectangle is taken next, so the line must already have its row in the visible
        // table.
        QTRY_VERIFY(table->isVisible() && table->rowOf(u"line-e1"_s) > 0);
        const QPoint at = table->rowRect(table->rowOf(u"line-e1"_s)).center();
        QTest::mouseClick(table, Qt::RightButton, {}, at);
        QTRY_VERIFY(visibleNamed(u"menu-select"_s));
        const QString title = u"Расход, "_s + money(u"-100.00"_s);
        bool titled = false;
        // The title is found by its text among all labels of the menu's window, reached through
        // one of the items.
        for (QLabel* label : visibleNamed(u"menu-select"_s)->window()->findChildren<QLabel*>())
            titled = titled || label->text() == title;
        QVERIFY(titled);
        pressControl(visibleNamed(u"menu-select"_s));
        // The selection holds transaction ids, so entry e1 appears in it as t-e1.
        QTRY_COMPARE(page.screen->selection(), QSet<QString>{u"t-e1"_s});
        // The first menu must be gone before the second is asked for, or the wait for the same
        // item further down could be met by the old menu.
        QTRY_VERIFY(!visibleNamed(u"menu-select"_s));

        // The menu key opens it for the keys' line.
        table->setCurrent(table->rowOf(u"line-e1"_s));
        // The event carries no useful position, so the menu has to come from the current row set
        // just above.
        QContextMenuEvent key(QContextMenuEvent::Keyboard, QPoint(), QPoint());
        QApplication::sendEvent(table, &key);
        QTRY_VERIFY(visibleNamed(u"menu-select"_s));
        // The line was selected through the first menu, so the same item now offers to take the
        // selection back.
        QCOMPARE(qobject_cast<TabroMenuPoint*>(visibleNamed(u"menu-select"_s))->item().label, u"Снять выбор"_s);
    }

    void checkBoxesAndTheSelectionBar() {
        // e1 and e2 share transaction t-x, e3 is cancelled and so gets no check box, and e4 stands
        // alone.
        const QJsonArray lines{line(u"e1"_s, {{"transactionId", "t-x"}}), line(u"e2"_s, {{"transactionId", "t-x"}}),
                               line(u"e3"_s, {{"status", "CANCELLED"}}), line(u"e4"_s)};
        QuickPage page(kAll, 1280, [lines](FakeServer& s) { s.on("GET", registerPath(), FakeResponse::json(answer(lines))); });
        QVERIFY(page.loaded());
        RegisterList* table = page.screen->table();
        QTRY_VERIFY(table->isVisible());
        QVERIFY(table->checks());
        QVERIFY(table->partRect(u"line-e3"_s, u"check"_s).isEmpty());
        QVERIFY(!page.shows(u"registerSelection"_s));
        tick(page, u"line-e1"_s);
        QCOMPARE(page.screen->selection(), QSet<QString>{u"t-x"_s});
        // Two lines of one transaction are selected together.
        QVERIFY(table->lines()[0].selected && table->lines()[1].selected && !table->lines()[3].selected);
        QTRY_VERIFY(page.shows(u"registerSelection"_s));
        // Transactions are counted, not lines: one tick marks two lines and the bar says 1.
        // Ticking e4 as well makes three marked lines and a count of 2.
        QCOMPARE(page.text(u"registerSelectionCount"_s), u"Выбрано: 1"_s);
        QCOMPARE(page.buttonLabel(u"registerClassifyMany"_s), u"Сменить статью у выделенных: 1"_s);
        tick(page, u"line-e4"_s);
        QCOMPARE(page.text(u"registerSelectionCount"_s), u"Выбрано: 2"_s);
        page.press(u"registerClearSelection"_s);
        QVERIFY(page.screen->selection().isEmpty());
        QTRY_VERIFY(!page.shows(u"registerSelection"_s));

        // The cards show their boxes only while something is selected.
        page.window->resize(600, 900);
        QTRY_VERIFY(page.screen->cards()->isVisible());
        QVERIFY(!page.screen->cards()->checks());
        // With nothing selected the cards have no box to click, so the first selection is made
        // through the screen itself.
        page.screen->_check(AccountRegisterLine::fromJson(lines[3].toObject()));
        QVERIFY(page.screen->cards()->checks());
        QVERIFY(!page.screen->cards()->partRect(u"line-e4"_s, u"check"_s).isEmpty());
        QVERIFY(page.screen->cards()->partRect(u"line-e3"_s, u"check"_s).isEmpty());
    }

    void classifyingThreeWhereOneFails() {
        const QJsonArray lines{line(u"e1"_s), line(u"e2"_s), line(u"e3"_s)};
        QuickPage page(kAll, 1280, [lines](FakeServer& s) {
            s.on("GET", registerPath(), FakeResponse::json(answer(lines)));
            // The general route accepts every change; the next one refuses t-e2 alone, which puts
            // the failure in the middle of the batch.
            s.on("POST", classifyPath(u"*"_s), FakeResponse::json(QJsonObject{{"status", "POSTED"}}));
            s.on("POST", classifyPath(u"t-e2"_s), FakeResponse::error(409, u"PERIOD_CLOSED"_s, u"Месяц закрыт"_s));
        });
        QApplication::setActiveWindow(page.window.get());
        QVERIFY(page.loaded());
        QVERIFY(page.sidesLoaded());
        for (const QString& key : {u"line-e1"_s, u"line-e2"_s, u"line-e3"_s})
            tick(page, key);
        // The selection bar appears only after the ticks, so its button is waited for before it is
        // pressed.
        QTRY_VERIFY(page.shows(u"registerClassifyMany"_s));
        page.press(u"registerClassifyMany"_s);
        QTRY_VERIFY(visibleNamed(u"classifyCategory"_s));
        // Nothing can be sent before a category is chosen.
        QVERIFY(!Hosted::enabledAnywhere(u"saveCategory"_s));
        QCOMPARE(Hosted::textAnywhere(u"classifyHint"_s),
                 u"Сумма и счёт не меняются. В закрытом месяце статью не сменить: исправление идёт новой операцией в открытом"_s);
        // Going out: no revenue category.
        QVERIFY(!offeredIn(u"classifyCategory"_s).contains(u"Выручка зала"_s));
        QVERIFY(offeredIn(u"classifyCategory"_s).contains(u"Эквайринг"_s));
        page.choose(u"classifyCategory"_s, u"Эквайринг"_s);
        Hosted::pressAnywhere(u"saveCategory"_s);
        // Only the accepted changes are counted: three sent, one refused, so 2.
        QTRY_VERIFY(page.message() && page.message()->text == u"Статья изменена у операций: 2"_s);
        // The refused transaction stays selected and can be tried again, while the accepted ones
        // leave the selection. The dialog still closes, because part of the work was done.
        QCOMPARE(page.screen->selection(), QSet<QString>{u"t-e2"_s});
        QTRY_VERIFY(!visibleNamed(u"classifyCategory"_s));
        QStringList sent;
        for (const FakeRequest& r : page.f->server.requests())
            if (r.method == "POST" && r.path.endsWith(u"/classify"_s)) {
                // Counted from the end, section -1 of the path is "classify" and -2 is the
                // transaction id, so ".../t-e2/classify" gives t-e2.
                sent << r.path.section(u'/', -2, -2);
                QCOMPARE(r.json().toObject().value("categoryId").toString(), u"c7"_s);
            }
        // The requests follow the order of the lines, and the refusal of t-e2 does not keep t-e3
        // from being sent.
        QCOMPARE(sent, (QStringList{u"t-e1"_s, u"t-e2"_s, u"t-e3"_s}));
        // Two changes went through, so the register is loaded a second time.
        QTRY_COMPARE(page.loads().size(), 2);
    }

    // Two lines of one transaction (a transfer between two of the register's views) are one
    // category change: sent once and counted once.
    void twoLinesOfOneTransactionAreOneChange() {
        const QJsonArray lines{line(u"e1"_s, {{"transactionId", "t-x"}}), line(u"e2"_s, {{"transactionId", "t-x"}}),
                               line(u"e3"_s)};
        QuickPage page(kAll, 1280, [lines](FakeServer& s) {
            s.on("GET", registerPath(), FakeResponse::json(answer(lines)));
            s.on("POST", classifyPath(u"*"_s), FakeResponse::json(QJsonObject{}));
        });
        QApplication::setActiveWindow(page.window.get());
        QVERIFY(page.loaded());
        QVERIFY(page.sidesLoaded());
        tick(page, u"line-e1"_s);
        tick(page, u"line-e3"_s);
        classifySelectedAs(page, u"Эквайринг"_s);
        // Three lines are selected but they make two transactions, t-x and t-e3; counting lines
        // would give 3 here.
        QTRY_VERIFY(page.message() && page.message()->text == u"Статья изменена у операций: 2"_s);
        QCOMPARE(page.f->server.count("POST", classifyPath(u"t-x"_s)), 1);
        QCOMPARE(page.f->server.count("POST", classifyPath(u"t-e3"_s)), 1);
    }

    void classifyingWhereAllFail() {
        // Positive amounts make both lines incoming, which changes the categories on offer.
        const QJsonArray lines{line(u"e1"_s, {{"amount", "50.00"}}), line(u"e2"_s, {{"amount", "70.00"}})};
        QuickPage page(kAll, 1280, [lines](FakeServer& s) {
            s.on("GET", registerPath(), FakeResponse::json(answer(lines)));
            s.on("POST", classifyPath(u"*"_s), FakeResponse::error(409, u"PERIOD_CLOSED"_s, u"Месяц закрыт"_s));
        });
        QApplication::setActiveWindow(page.window.get());
        QVERIFY(page.loaded());
        QVERIFY(page.sidesLoaded());
        tick(page, u"line-e1"_s);
        tick(page, u"line-e2"_s);
        page.press(u"registerClassifyMany"_s);
        QTRY_VERIFY(visibleNamed(u"classifyCategory"_s));
        // Only incoming lines: revenue is offered.
        QVERIFY(offeredIn(u"classifyCategory"_s).contains(u"Выручка зала"_s));
        page.choose(u"classifyCategory"_s, u"Выручка зала"_s);
        Hosted::pressAnywhere(u"saveCategory"_s);
        // The checks below are mostly that something did not happen, so they mean something only
        // after the last request was sent, all answers came back and the work queued by them ran.
        QVERIFY(page.f->server.waitForRequest("POST", classifyPath(u"t-e2"_s)));
        QVERIFY(allAnswered(*page.c().api().client()));
        QVERIFY(queuedWorkDone());
        // With no change accepted the dialog stays open and shows the server's reason inside it,
        // unlike the partly successful case above.
        QVERIFY(visibleNamed(u"classifyCategory"_s));
        bool shown = false;
        for (QLabel* label : visibleNamed(u"classifyCategory"_s)->window()->findChildren<QLabel*>())
            shown = shown || (label->isVisible() && label->text().contains(u"Месяц закрыт"_s));
        QVERIFY(shown);
        // Nothing is lost for another try: both lines stay selected, and the register is not
        // reloaded because nothing in it changed.
        QCOMPARE(page.screen->selection().size(), 2);
        QCOMPARE(page.loads().size(), 1);
    }

    void selectedLinesNoLongerListedAreNotSent() {
        const QJsonArray first{line(u"e1"_s), line(u"e2"_s)};
        QuickPage page(kAll, 1280, [first](FakeServer& s) {
            // A queued answer is used up by one request and the standing one serves the rest, so
            // the first load lists e1 and e2 and later ones only e1.
            s.queue("GET", registerPath(), FakeResponse::json(answer(first)));
            s.on("GET", registerPath(), FakeResponse::json(answer({line(u"e1"_s)})));
            s.on("POST", classifyPath(u"*"_s), FakeResponse::json(QJsonObject{}));
        });
        QApplication::setActiveWindow(page.window.get());
        QVERIFY(page.loaded());
        QVERIFY(page.sidesLoaded());
        tick(page, u"line-e1"_s);
        tick(page, u"line-e2"_s);
        page.screen->_load();
        // Wait for the second request first; loaded() could otherwise be satisfied by the first
        // answer.
        QTRY_COMPARE(page.loads().size(), 2);
        QVERIFY(page.loaded());
        // A reload trims the selection to transactions still listed, so t-e2 cannot be changed out
        // of the user's sight.
        QCOMPARE(page.screen->selection(), QSet<QString>{u"t-e1"_s});
        classifySelectedAs(page, u"Эквайринг"_s);
        // For a single change the message has its own wording without a number.
        QTRY_VERIFY(page.message() && page.message()->text == u"Статья изменена"_s);
        QCOMPARE(page.f->server.count("POST", classifyPath(u"t-e1"_s)), 1);
        QCOMPARE(page.f->server.count("POST", classifyPath(u"t-e2"_s)), 0);
        // The only selected transaction was accepted, so nothing is left selected.
        QVERIFY(page.screen->selection().isEmpty());
    }

    void repeatFillsTheForm_data() {
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("in");
        QTest::addColumn<QString>("out");
        // The sign picks the field and is then dropped: -1500.00 becomes "1 500" under out, and
        // 250.50 becomes "250,5" under in, with a decimal comma and no trailing zero. The other
        // field must end up empty.
        QTest::newRow("going out") << u"-1500.00"_qs << QString() << u"1 500"_qs;
        QTest::newRow("coming in") << u"250.50"_qs << u"250,5"_qs << QString();
    }
    void repeatFillsTheForm() {
        QFETCH(QString, amount);
        QFETCH(QString, in);
        QFETCH(QString, out);
        const QJsonObject e = line(u"e1"_s, {{"amount", amount}, {"comment", "за воду"},
                                             {"category", QJsonValue()},
                                             {"counterAccount", QJsonObject{{"entityType", "FINANCIAL_ACCOUNT"},
                                                                            {"entityId", "s1"}, {"name", "Сейф"}}}});
        QuickPage page(kAll, 1280, [e](FakeServer& s) { s.on("GET", registerPath(), FakeResponse::json(answer({e}))); });
        // A low window leaves the form partly out of view, so the scrolling checked at the end has
        // something to do.
        page.window->resize(1280, 500);
        QVERIFY(page.loaded());
        QVERIFY(page.sidesLoaded());
        // The form is first filled with another side and an amount of 7, so the test also shows
        // that repeating replaces old input: for an outgoing line the 7 must vanish from the in
        // field.
        QVERIFY(page.pick(u"c1"_s));
        page.fill(u"quickIn"_s, u"7"_s);
        const QString key = page.screen->draftKey();
        page.screen->_repeat(AccountRegisterLine::fromJson(e));
        QCOMPARE(page.screen->quickSide()->id, u"s1"_s);
        QCOMPARE(page.text(u"quickComment"_s), u"за воду"_s);
        // Thousands are separated by a no-break space (0xA0); it is turned into a plain space to
        // match the expected text.
        QCOMPARE(page.text(u"quickIn"_s).replace(QChar(0xA0), u' '), in);
        QCOMPARE(page.text(u"quickOut"_s).replace(QChar(0xA0), u' '), out);
        // Repeating starts a new draft, so the key of the previous one must not be carried over to
        // it.
        QVERIFY(page.screen->draftKey() != key);
        QVERIFY(page.enabled(u"quickPost"_s));
        // The form in the middle of the view.
        QWidget* card = page.find<QWidget>(u"quickCard"_s);
        auto* scroll = page.find<QScrollArea>(u"accountRegister"_s);
        // The centre of the card is measured in viewport coordinates and may miss the middle by
        // two pixels of rounding. If the content ends too soon for centring, the scroll bar
        // standing at its maximum is accepted instead.
        const int middle = card->mapTo(scroll->viewport(), card->rect().center()).y();
        QVERIFY(qAbs(middle - scroll->viewport()->height() / 2) <= 2 ||
                scroll->verticalScrollBar()->value() == scroll->verticalScrollBar()->maximum());
    }

    void reversingASupplierPayment() {
        // The null category is dropped, so the supplier sup1 is the line's only other side and the
        // one the new entry must take.
        const QJsonObject paid = line(
            u"e1"_s, {{"kind", "SUPPLIER"}, {"amount", "-184500.00"}, {"category", QJsonValue()},
                      {"counterparty", QJsonObject{{"entityType", "SUPPLIER"}, {"entityId", "sup1"}, {"name", "Алма Фуд"}}}});
        QuickPage page(kAll, 1280, [paid](FakeServer& s) {
            s.on("GET", registerPath(), FakeResponse::json(answer({paid})));
            s.on("POST", b + "/financial-transactions/t-e1/reverse", FakeResponse::json(QJsonObject{{"id", "t-e1"}}));
        });
        QApplication::setActiveWindow(page.window.get());
        QVERIFY(page.loaded());
        QVERIFY(page.sidesLoaded());
        // Invoices of another supplier are allocated beforehand; they must not survive into the
        // entry that follows the reversal, where they would tie the payment to the wrong
        // supplier's debts.
        QVERIFY(page.pick(u"sup3"_s));
        page.fill(u"quickOut"_s, u"100"_s);
        page.press(u"quickInvoicesAuto"_s);
        QVERIFY(!page.screen->allocations().isEmpty());
        page.screen->_reverse(AccountRegisterLine::fromJson(paid));
        QTRY_VERIFY(visibleNamed(u"reason"_s));
        QCOMPARE(Hosted::textAnywhere(u"reasonNote"_s),
                 u"Операция останется в реестре, сторно встанет новой строкой с обратной суммой. Чтобы перенести на другой счёт или поправить сумму, после сторно добавьте строку заново"_s);
        Hosted::typeAnywhere(u"reason"_s, u"не тот поставщик"_s);
        Hosted::pressAnywhere(u"confirmReason"_s);
        QTRY_VERIFY(page.message() && page.message()->text == u"Сторно проведено. Строка для нового ввода заполнена"_s);
        const QList<FakeRequest> reversed = page.f->server.requests("POST", b + "/financial-transactions/t-e1/reverse");
        QCOMPARE(reversed.size(), 1);
        QCOMPARE(reversed[0].json().toObject().value("reason").toString(), u"не тот поставщик"_s);
        // The old allocations are gone and the side is the reversed line's supplier. Its open
        // items are then fetched anew, so o1 of sup1 appears and x1 of sup3 does not.
        QVERIFY(page.screen->allocations().isEmpty());
        QCOMPARE(page.screen->quickSide()->id, u"sup1"_s);
        QTRY_VERIFY(page.screen->openItems().has_value());
        // Rows made under a shown block are shown once the event loop turns.
        QTRY_VERIFY(page.invoice(u"o1"_s) && page.invoice(u"o1"_s)->isVisible());
        QVERIFY(!page.invoice(u"x1"_s));
        // The form takes the amount of the original payment, -184500.00, shown without its sign in
        // the out field, ready to be corrected and posted again.
        QCOMPARE(page.text(u"quickOut"_s).replace(QChar(0xA0), u' '), u"184 500"_s);
        QTRY_COMPARE(page.loads().size(), 2);
    }

    void aRefusedReverseLeavesTheForm() {
        const QJsonObject e = line(u"e1"_s);
        QuickPage page(kAll, 1280, [e](FakeServer& s) {
            s.on("GET", registerPath(), FakeResponse::json(answer({e})));
            s.on("POST", b + "/financial-transactions/t-e1/reverse",
                 FakeResponse::error(409, u"PERIOD_CLOSED"_s, u"Месяц закрыт"_s));
        });
        QApplication::setActiveWindow(page.window.get());
        QVERIFY(page.loaded());
        QVERIFY(page.sidesLoaded());
        // Something typed by the user stands in the form, so that any refill would be noticed.
        page.fill(u"quickComment"_s, u"свой текст"_s);
        page.screen->_reverse(AccountRegisterLine::fromJson(e));
        QTRY_VERIFY(visibleNamed(u"reason"_s));
        Hosted::typeAnywhere(u"reason"_s, u"ошибка"_s);
        Hosted::pressAnywhere(u"confirmReason"_s);
        // The form is refilled and the register reloaded only after the server accepts the
        // reversal; a refusal gives an error message and touches neither.
        QTRY_VERIFY(page.message() && page.message()->tone == PageMessage::Tone::error);
        QCOMPARE(page.text(u"quickComment"_s), u"свой текст"_s);
        QCOMPARE(page.loads().size(), 1);
    }

    void postingsAndTheirFailure() {
        const QJsonObject e = line(u"e1"_s);
        QuickPage page(kAll, 1280, [e](FakeServer& s) {
            s.on("GET", registerPath(), FakeResponse::json(answer({e})));
            // Only the first request fails. The second call then shows that a failure leaves
            // nothing behind that would block another try.
            s.queue("GET", b + "/financial-transactions/t-e1/postings", FakeResponse::error(500, u"INTERNAL_ERROR"_s));
            s.on("GET", b + "/financial-transactions/t-e1/postings",
                 items({QJsonObject{{"transactionId", "t-e1"}, {"relation", "SELF"}, {"amount", "100.00"},
                                    {"debit", "Комиссии банка"}, {"credit", "Расчётный счёт"}}}));
        });
        QApplication::setActiveWindow(page.window.get());
        QVERIFY(page.loaded());
        page.screen->_postings(AccountRegisterLine::fromJson(e));
        QTRY_VERIFY(page.message() && page.message()->tone == PageMessage::Tone::error);
        page.screen->_postings(AccountRegisterLine::fromJson(e));
        QTRY_VERIFY(visibleNamed(u"posting-t-e1"_s));
    }

    void editingReloadsOnlyAfterAChange() {
        const QJsonObject e = line(u"e1"_s);
        QuickPage page(kAll, 1280, [e](FakeServer& s) {
            s.on("GET", registerPath(), FakeResponse::json(answer({e})));
            s.on("GET", b + "/financial-transactions/t-e1",
                 FakeResponse::json(QJsonObject{{"id", "t-e1"}, {"revisionNo", 3}}));
        });
        QVERIFY(page.loaded());
        std::optional<MoneyTransaction> given;
        // Stands for the dialog's result: empty means closed without a change. Both variables are
        // captured by reference, so one function serves both outcomes.
        std::optional<MoneyTransaction> answered;
        page.screen->_version(AccountRegisterLine::fromJson(e),
                              [&given, &answered](QWidget*, BusinessController&, MoneyTransaction t)
                                  -> QCoro::Task<std::optional<MoneyTransaction>> {
                                  given = t;
                                  co_return answered;
                              });
        // The transaction handed to the dialog is the one fetched from the server: revision 3
        // comes from that answer, as the register line has none.
        QTRY_VERIFY(given.has_value());
        QCOMPARE(given->revisionNo, std::optional<qint64>(3));
        // Lets any request already under way finish first, so that a count of one load really
        // means no reload followed.
        QVERIFY(allAnswered(*page.c().api().client()));
        QCOMPARE(page.loads().size(), 1);
        // A returned transaction counts as a change, and the register is loaded once more.
        answered = MoneyTransaction{.id = u"t-e1"_s, .revisionNo = 4};
        given.reset();
        page.screen->_version(AccountRegisterLine::fromJson(e),
                              [&given, &answered](QWidget*, BusinessController&, MoneyTransaction t)
                                  -> QCoro::Task<std::optional<MoneyTransaction>> {
                                  given = t;
                                  co_return answered;
                              });
        QTRY_COMPARE(page.loads().size(), 2);
    }

    void closedWhileInFlight_data() {
        QTest::addColumn<QString>("action");
        QTest::newRow("classify") << u"classify"_qs;
        QTest::newRow("reverse") << u"reverse"_qs;
    }
    void closedWhileInFlight() {
        QFETCH(QString, action);
        // Declared before the page, so it is destroyed after it and outlives the routes that refer
        // to it.
        FakeHold gate;
        const QJsonObject e = line(u"e1"_s);
        QuickPage page(kAll, 1280, [e, &gate](FakeServer& s) {
            s.on("GET", registerPath(), FakeResponse::json(answer({e})));
            // Held answers keep the request in flight until the gate is released, which leaves
            // time to delete the screen in between.
            s.on("POST", classifyPath(u"t-e1"_s), FakeResponse::json(QJsonObject{}).held(gate));
            s.on("POST", b + "/financial-transactions/t-e1/reverse", FakeResponse::json(QJsonObject{}).held(gate));
        });
        QApplication::setActiveWindow(page.window.get());
        QVERIFY(page.loaded());
        QVERIFY(page.sidesLoaded());
        QString path;
        if (action == u"classify"_s) {
            page.screen->_classify({AccountRegisterLine::fromJson(e)});
            QTRY_VERIFY(visibleNamed(u"classifyCategory"_s));
            page.choose(u"classifyCategory"_s, u"Эквайринг"_s);
            Hosted::pressAnywhere(u"saveCategory"_s);
            path = classifyPath(u"t-e1"_s);
        } else {
            page.screen->_reverse(AccountRegisterLine::fromJson(e));
            QTRY_VERIFY(visibleNamed(u"reason"_s));
            Hosted::typeAnywhere(u"reason"_s, u"ошибка"_s);
            Hosted::pressAnywhere(u"confirmReason"_s);
            path = b + "/financial-transactions/t-e1/reverse";
        }
        // The request must have reached the server before the screen goes; otherwise the test
        // would cover a closing before sending.
        QVERIFY(page.f->server.waitForRequest("POST", path));
        // The QPointer turns null here. From now on only the page and its server may be used;
        // loads() works because it reads the server and the stored account.
        delete page.screen.data();
        // The answers now arrive for a screen that no longer exists. Waiting until they and the
        // work they queue are done makes a use of the deleted screen show up within this test, and
        // the count shows that no reload was started.
        gate.release();
        QVERIFY(allAnswered(*page.c().api().client()));
        QVERIFY(queuedWorkDone());
        QCOMPARE(page.loads().size(), 1);
    }
};

TABRO_TEST(RegisterLineActionsTest)

#include "register_line_actions_test.moc"
