// The segment builder: the definition each tree sends, the page's opening state, its name rule,
// its two levels, the count that runs only on the button, and the save that goes out once.
#include "segments_fixture.h"
#include "test_main.h"
#include "widgets/controls.h"

#include <QApplication>
#include <QJsonDocument>
#include <QPushButton>

#include <algorithm>
#include <functional>

using namespace Qt::StringLiterals;

namespace {
using Build = std::function<void(BuilderWindow&)>;

// Comparing objects rather than text makes key order and spacing in a literal irrelevant, while
// the order inside "items" still counts. A literal that doesn't parse gives an empty object and so
// fails the comparison.
QJsonObject parsed(const char* json) {
    return QJsonDocument::fromJson(json).object();
}

// Picks the field by its shown label and lets the queued work run before the caller looks up the
// row's inputs. A failed QVERIFY here leaves only this helper and the caller's steps go on, which
// is why definitionSent checks for a failure after the build.
void field(BuilderWindow& w, int row, const QString& code) {
    QVERIFY(choose(BuilderWindow::select(w.row(row), u"condField"_s), fieldLabel(code)));
    QVERIFY(queuedWorkDone());
}
} // namespace

// Lets the steps travel as a test column. The macro specialises a Qt template, so it has to stand
// at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(Build)

class SegmentBuilderTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // A row pairs steps with the definition they should produce. The steps are stored, not run,
    // here: definitionSent makes a fresh window and passes it in, so no row depends on the one
    // before.
    void definitionSent_data() {
        QTest::addColumn<Build>("build");
        QTest::addColumn<QJsonObject>("sent");
        QTest::newRow("orders over 90 days")
            << Build([](BuilderWindow& w) {
                   // The field goes first in these steps because changing it drops the typed value
                   // and the window, as the "windowed field left" row shows.
                   field(w, 0, u"ordersCount"_s);
                   BuilderWindow::typeIn(BuilderWindow::value(w.row(0)), u"3"_s);
                   QVERIFY(choose(BuilderWindow::select(w.row(0), u"condWindow"_s), u"за 90 дней"_s));
               })
            << parsed(
                   R"({"op":"AND","items":[{"field":"ordersCount","cmp":">=","value":"3","windowDays":90}]})");
        // Blanks around the digits are dropped and the hours go out as numbers: " 9" and "13 "
        // become {"from":9,"to":13}. No comparator is chosen; "between" comes with the field.
        QTest::newRow("hours 9 to 13")
            << Build([](BuilderWindow& w) {
                   field(w, 0, u"orderHour"_s);
                   BuilderWindow::typeIn(BuilderWindow::value(w.row(0)), u" 9"_s);
                   BuilderWindow::typeIn(BuilderWindow::upper(w.row(0)), u"13 "_s);
               })
            << parsed(
                   R"({"op":"AND","items":[{"field":"orderHour","cmp":"between","value":{"from":9,"to":13}}]})");
        // Unlike the hours, an amount stays the text that was typed: "15000", not 15000.
        QTest::newRow("revenue as text") << Build([](BuilderWindow& w) {
            field(w, 0, u"revenue"_s);
            QVERIFY(choose(BuilderWindow::comparator(w.row(0)), u"<"_s));
            BuilderWindow::typeIn(BuilderWindow::value(w.row(0)), u"15000"_s);
        }) << parsed(R"({"op":"AND","items":[{"field":"revenue","cmp":"<","value":"15000"}]})");
        // The shown day turns into its number, counted from Monday as 1, inside a list even for a
        // single choice.
        QTest::newRow("Wednesday as 3") << Build([](BuilderWindow& w) {
            field(w, 0, u"orderWeekday"_s);
            QVERIFY(choose(BuilderWindow::select(w.row(0), u"condPick"_s), u"Ср"_s));
        }) << parsed(R"({"op":"AND","items":[{"field":"orderWeekday","cmp":"in","value":[3]}]})");
        // The row shows the city's name, but its id "c-ast" is what goes out.
        QTest::newRow("city id as text") << Build([](BuilderWindow& w) {
            field(w, 0, u"city"_s);
            QVERIFY(choose(BuilderWindow::select(w.row(0), u"condPick"_s), u"Астана"_s));
        }) << parsed(R"({"op":"AND","items":[{"field":"city","cmp":"in","value":["c-ast"]}]})");
        // A pick left alone still counts as a condition and goes out as a list holding one empty
        // text. A weekday left alone is refused instead; see notWholeSendsNothing.
        QTest::newRow("unchosen pick")
            << Build([](BuilderWindow& w) { field(w, 0, u"usedDiscount"_s); })
            << parsed(R"({"op":"AND","items":[{"field":"usedDiscount","cmp":"in","value":[""]}]})");
        // Fills every input of a windowed field, then switches to one without a window, to prove
        // that no "windowDays" is left in the definition.
        QTest::newRow("windowed field left") << Build([](BuilderWindow& w) {
            field(w, 0, u"ordersCount"_s);
            QVERIFY(choose(BuilderWindow::comparator(w.row(0)), u"<"_s));
            BuilderWindow::typeIn(BuilderWindow::value(w.row(0)), u"3"_s);
            QVERIFY(choose(BuilderWindow::select(w.row(0), u"condWindow"_s), u"за 90 дней"_s));
            QVERIFY(queuedWorkDone());
            field(w, 0, u"daysSinceLastOrder"_s);
            // The value and window went with the old field; the comparator stays.
            QCOMPARE(BuilderWindow::value(w.row(0))->text(), QString());
            // isVisibleTo asks about the select within the screen, so the answer doesn't depend on
            // whether the window itself is showing.
            QVERIFY(!BuilderWindow::select(w.row(0), u"condWindow"_s)->isVisibleTo(w.screen));
        }) << parsed(R"({"op":"AND","items":[{"field":"daysSinceLastOrder","cmp":"<","value":""}]})");
        // A new group arrives with one condition of its own, and rows are numbered on into it: row
        // 0 is the root's, row 1 the group's. The group starts with "OR" while the root has "AND",
        // and the label chosen goes out as its code, "PUSH".
        QTest::newRow("a group with its condition") << Build([](BuilderWindow& w) {
            w.press(u"addGroup"_s);
            QTRY_COMPARE(w.rows().size(), 2);
            field(w, 1, u"consent"_s);
            QVERIFY(choose(BuilderWindow::select(w.row(1), u"condPick"_s), u"Уведомление в приложении"_s));
        }) << parsed(R"({"op":"AND","items":[{"field":"daysSinceLastOrder","cmp":">=","value":""},
                        {"op":"OR","items":[{"field":"consent","cmp":"in","value":["PUSH"]}]}]})");
        // The group is added first because the root's single condition has its remove button
        // disabled, and click() on a disabled button does nothing. With two items the condition
        // can go, then the group, leaving an empty list that can still be counted.
        QTest::newRow("root emptied") << Build([](BuilderWindow& w) {
            w.press(u"addGroup"_s);
            QTRY_COMPARE(w.rows().size(), 2);
            w.row(0)->findChild<QToolButton*>(u"removeCondition"_s)->click();
            QTRY_COMPARE(w.rows().size(), 1);
            w.need<QToolButton>(u"removeGroup"_s)->click();
            QTRY_COMPARE(w.rows().size(), 0);
        }) << parsed(R"({"op":"AND","items":[]})");
    }
    void definitionSent() {
        QFETCH(Build, build);
        QFETCH(QJsonObject, sent);
        BuilderWindow w;
        build(w);
        // A QVERIFY that fails inside the steps returns from the lambda alone. Without this check
        // the test would go on to count a half-built page and report a second, misleading failure.
        if (QTest::currentTestFailed())
            return;
        w.press(u"countSegment"_s);
        // The request has to be in before the next lines read it: first() needs a list that isn't
        // empty.
        QVERIFY(w.f->server.waitForRequest("POST", kPreview));
        QCOMPARE(w.previews().first(), sent);
        // The body holds the definition alone.
        QCOMPARE(w.f->server.requests("POST", kPreview).first().json().toObject().keys(),
                 QStringList{"definition"});
    }

    // Each row leaves exactly one number missing or not whole, so the refusal can have no other
    // cause. In "hour not whole", for instance, 13 is a good upper hour and 9.5 alone is at fault.
    void notWholeSendsNothing_data() {
        QTest::addColumn<Build>("build");
        QTest::newRow("weekday never chosen")
            << Build([](BuilderWindow& w) { field(w, 0, u"orderWeekday"_s); });
        QTest::newRow("hour not whole") << Build([](BuilderWindow& w) {
            field(w, 0, u"orderHour"_s);
            BuilderWindow::typeIn(BuilderWindow::value(w.row(0)), u"9.5"_s);
            BuilderWindow::typeIn(BuilderWindow::upper(w.row(0)), u"13"_s);
        });
        QTest::newRow("upper hour empty") << Build([](BuilderWindow& w) {
            field(w, 0, u"orderHour"_s);
            BuilderWindow::typeIn(BuilderWindow::value(w.row(0)), u"9"_s);
        });
    }
    void notWholeSendsNothing() {
        QFETCH(Build, build);
        BuilderWindow w;
        build(w);
        // Saving needs a name of two characters or more; with this one the save button is enabled,
        // and the condition is what stops the request.
        w.type(u"segmentName"_s, u"Утро"_s);
        // Counting and saving must both refuse the same definition with the same message, and the
        // page must outlive both presses.
        for (const QString& button : {u"countSegment"_s, u"saveSegment"_s}) {
            w.press(button);
            QTRY_VERIFY(visibleNamed(u"errorText"_s));
            QCOMPARE(qobject_cast<QLabel*>(visibleNamed(u"errorText"_s))->text(), u"Нужно целое число"_s);
            QVERIFY(allAnswered(*w.f->controller->api().client()));
            QCOMPARE(requestlog::writes(w.f->server).size(), 0);
            QVERIFY(w.screen);
        }
    }

    void opensWithOneCondition() {
        BuilderWindow w;
        // Cities first, then categories, each once.
        QCOMPARE(requestlog::paths(w.f->server, kCrmBase),
                 (QStringList{u"GET /cities"_s, u"GET /menu-categories"_s}));
        QCOMPARE(w.screen->cities().size(), size_t(2));
        QCOMPARE(w.screen->categories().front().second, u"Десерты"_s);
        QCOMPARE(w.rows().size(), 1);
        CondRow* row = w.row(0);
        QCOMPARE(BuilderWindow::select(row, u"condField"_s)->shownText(), u"Дней без заказа"_s);
        QCOMPARE(BuilderWindow::comparator(row)->shownText(), u">="_s);
        QCOMPARE(BuilderWindow::value(row)->text(), QString());
        // The root's single condition can't be removed, so the page doesn't start one click away
        // from an empty definition.
        QVERIFY(!row->findChild<QToolButton*>(u"removeCondition"_s)->isEnabled());
        QTRY_VERIFY(w.shows(u"rootOp"_s));
        QVERIFY(w.need<QAbstractButton>(u"op-AND"_s)->isChecked());
        QVERIFY(!w.shows(u"segmentSize"_s));
        // The date offers no "=".
        field(w, 0, u"lastOrderDate"_s);
        // findData looks for the comparator's stored value, not its label, and gives -1 when there
        // is none. The count of 4 below makes sure the list is otherwise filled.
        QCOMPARE(BuilderWindow::comparator(w.row(0))->combo()->findData(u"="_s), -1);
        QCOMPARE(BuilderWindow::comparator(w.row(0))->combo()->count(), 4);
        QCOMPARE(BuilderWindow::value(w.row(0))->placeholderText(), u"ГГГГ-ММ-ДД"_s);
    }

    // The error answers the cities request. The categories must still be asked for, once, and
    // loaded: one failed list doesn't hold back the other. Choosing the city field then works but
    // offers nothing to pick.
    void failedChoicesLeaveListsEmpty() {
        BuilderWindow w(FakeResponse::error(500, u"INTERNAL"_s, u"Сбой"_s));
        QVERIFY(w.screen->cities().empty());
        QCOMPARE(w.screen->categories().size(), size_t(1));
        QCOMPARE(w.f->server.count("GET", kCategories), 1);
        field(w, 0, u"city"_s);
        QCOMPARE(BuilderWindow::select(w.row(0), u"condPick"_s)->combo()->count(), 0);
    }

    void nameNeedsTwoCharacters_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("empty") << QString() << false;
        QTest::newRow("one") << u"А"_s << false;
        // Five characters long, but one after the blanks are trimmed, so the length has to be
        // taken from the trimmed name.
        QTest::newRow("one among blanks") << u"  А  "_s << false;
        QTest::newRow("two") << u"Ая"_s << true;
    }
    void nameNeedsTwoCharacters() {
        QFETCH(QString, name);
        QFETCH(bool, enabled);
        BuilderWindow w;
        w.type(u"segmentName"_s, name);
        QCOMPARE(w.enabled(u"saveSegment"_s), enabled);
    }

    // Two levels are the limit: the root can add a group, a group can add only conditions. The
    // search for "addGroup" starts from the group's widget because the root has a button of that
    // name.
    void groupsHaveNoGroupButton() {
        BuilderWindow w;
        w.press(u"addGroup"_s);
        QTRY_COMPARE(w.rows().size(), 2);
        auto* group = w.need<QWidget>(u"group"_s);
        auto* add = group->findChild<TabroButton*>(u"addGroupCondition"_s);
        QVERIFY(add);
        QCOMPARE(add->params().label, u"Условие"_s);
        QCOMPARE(add->params().ink, TabroButtonInk::glyph);
        QVERIFY(!group->findChild<QWidget*>(u"addGroup"_s));
        QVERIFY(group->findChild<QWidget*>(u"groupOp"_s));
        QVERIFY(group->findChild<QAbstractButton*>(u"op-OR"_s)->isChecked());
        // The group's one condition cannot go; the root's two items can.
        QVERIFY(!w.row(1)->findChild<QToolButton*>(u"removeCondition"_s)->isEnabled());
        QVERIFY(w.row(0)->findChild<QToolButton*>(u"removeCondition"_s)->isEnabled());
        // With a second condition in the group, row 1 becomes removable, so the rule follows the
        // number of items beside a condition and isn't fixed when the row is made.
        QTest::mouseClick(add->face(), Qt::LeftButton);
        QTRY_COMPARE(w.rows().size(), 3);
        QVERIFY(w.row(1)->findChild<QToolButton*>(u"removeCondition"_s)->isEnabled());
    }

    // Adding or removing a row must keep the widgets of the rows that stay. Were they made anew,
    // the typed text, the focus and the cursor would be lost in the middle of an edit.
    void rowsKeepTheirInputs() {
        BuilderWindow w;
        QLineEdit* first = BuilderWindow::value(w.row(0));
        first->setFocus();
        typeInto(first, u"45"_s);
        // Pressed where the focus stays (a click would take it to the button): the redraw
        // must not take it either.
        w.need<TabroButton>(u"addCondition"_s)->face()->click();
        QTRY_COMPARE(w.rows().size(), 2);
        // Compares addresses, not contents. It comes before the use of "first" because a replaced
        // input would leave that pointer dangling, and a mismatch here ends the test in time.
        QCOMPARE(BuilderWindow::value(w.row(0)), first);
        QCOMPARE(first->text(), u"45"_s);
        QVERIFY(first->hasFocus());
        w.row(1)->findChild<QToolButton*>(u"removeCondition"_s)->click();
        QTRY_COMPARE(w.rows().size(), 1);
        QCOMPARE(BuilderWindow::value(w.row(0)), first);
        QCOMPARE(first->text(), u"45"_s);
    }

    // The count is a request, so typing and adding conditions must not send one. The shown size
    // may therefore be older than the conditions on the page.
    void countOnlyOnTheButton() {
        BuilderWindow w;
        BuilderWindow::typeIn(BuilderWindow::value(w.row(0)), u"30"_s);
        w.press(u"countSegment"_s);
        QTRY_VERIFY(w.shows(u"segmentSize"_s));
        QCOMPARE(w.text(u"segmentSize"_s), u"Клиентов: 37"_s);
        auto* sample = w.need<TabroRowList>(u"segmentSample"_s);
        QCOMPARE(sample->rows().size(), size_t(2));
        QVERIFY(sample->rows()[0].title.startsWith(u"Айгерим · "_s));
        QVERIFY(sample->rows()[1].title.startsWith(u"Без имени · "_s));
        // An edit keeps the old count until the next press.
        BuilderWindow::typeIn(BuilderWindow::value(w.row(0)), u"60"_s);
        w.press(u"addCondition"_s);
        QTRY_COMPARE(w.rows().size(), 2);
        // Waiting for open answers before the count gives a request wrongly sent by the edit the
        // chance to show up.
        QVERIFY(allAnswered(*w.f->controller->api().client()));
        QCOMPARE(w.f->server.count("POST", kPreview), 1);
        QCOMPARE(w.text(u"segmentSize"_s), u"Клиентов: 37"_s);
        QCOMPARE(sample->rows().size(), size_t(2));
    }

    void twoQuickPressesSaveOnce() {
        BuilderWindow w;
        FakeHold gate;
        // The held answer keeps the first save open, so the second press falls while it is still
        // under way. It has to be set before the first press.
        w.f->server.on("POST", kSegments, FakeResponse::json(QJsonObject{{"id", "s9"}}).held(gate));
        w.type(u"segmentName"_s, u" Утро "_s);
        w.press(u"saveSegment"_s);
        w.press(u"saveSegment"_s);
        QVERIFY(gate.waitForRequest());
        // Read before the gate opens: the disabled button is what swallows the second press.
        QVERIFY(!w.enabled(u"saveSegment"_s));
        gate.release();
        QVERIFY(allAnswered(*w.f->controller->api().client()));
        const QList<FakeRequest> saves = w.f->server.requests("POST", kSegments);
        QCOMPARE(saves.size(), 1);
        QCOMPARE(saves[0].json().toObject().value("name").toString(), u"Утро"_s);
        // An untouched condition can be saved: its empty value goes out as text, where an empty
        // hour would be refused.
        QCOMPARE(saves[0].json().toObject().value("definition").toObject(),
                 parsed(R"({"op":"AND","items":[{"field":"daysSinceLastOrder","cmp":">=","value":""}]})"));
    }

    void failedSaveKeepsThePage() {
        BuilderWindow w;
        w.f->server.on("POST", kSegments, FakeResponse::error(422, u"VALIDATION"_s, u"Имя занято"_s));
        w.type(u"segmentName"_s, u"Утро"_s);
        w.press(u"saveSegment"_s);
        QTRY_VERIFY(visibleNamed(u"errorText"_s));
        QVERIFY(w.screen->isVisible());
        QCOMPARE(w.text(u"segmentName"_s), u"Утро"_s);
        // The button must come back after the error so that the user can change the name and save
        // again; it is polled because that may happen a moment after the message appears.
        QTRY_VERIFY(w.enabled(u"saveSegment"_s));
    }

    // The answer to a count may arrive after the page is gone, and handling it must not touch the
    // deleted screen.
    void closedWhileCounting() {
        BuilderWindow w;
        FakeHold gate;
        w.f->server.on("POST", kPreview, FakeResponse::json(QJsonObject{{"size", 1}}).held(gate));
        w.press(u"countSegment"_s);
        // The request has to reach the server before the screen is deleted, otherwise there would
        // be no late answer to test.
        QVERIFY(gate.waitForRequest());
        delete w.screen;
        gate.release();
        QVERIFY(allAnswered(*w.f->controller->api().client()));
        // Holds because w.screen clears itself when the widget is deleted; a plain pointer would
        // still be set.
        QVERIFY(!w.screen);
    }
};

TABRO_TEST(SegmentBuilderTest)
#include "segment_builder_test.moc"
