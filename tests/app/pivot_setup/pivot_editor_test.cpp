// The setup editor inline and stacked: which controls each zone shows, the measure rule, the
// sort menu, the filter texts, what the add pickers leave out; the setup sheet and its draft;
// the field picker; the anchored menus; the save-view dialog.
#include "pivot_fixture.h"
#include "app_language.h"
#include "layout_check.h"
#include "shown_texts.h"
#include "test_main.h"

#include "i18n/reports/reports_texts.h"
#include "ui/reports/pivot_field_picker.h"
#include "ui/reports/pivot_save_view.h"
#include "widgets/workspace.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QTest>

using namespace pvt;

namespace {

// "shown", "invisible" (there, hidden, keeping its place) or "absent".
QString stateOf(QWidget* root, const QString& path) {
    // Takes the path one name at a time: "row-branch/fieldUp" finds row-branch first and then
    // fieldUp inside it. The steps are needed because the fields share the names of their buttons.
    QWidget* at = root;
    for (const QString& name : path.split(u'/')) {
        // After a failed step the path ends as "absent", so a missing parent and a missing button
        // read the same.
        at = at ? at->findChild<QWidget*>(name) : nullptr;
        if (!at)
            return u"absent"_s;
    }
    // isVisible() also asks the ancestors, so the editor must be on screen before its controls can
    // count as shown.
    if (at->isVisible())
        return u"shown"_s;
    // A fourth answer, "hidden", is for a control that gives up its place. No table below expects
    // it, so a row whose layout would jump fails the comparison.
    return at->sizePolicy().retainSizeWhenHidden() ? u"invisible"_s : u"hidden"_s;
}

} // namespace

// Answers come back in two ways. An editor reports each new setup to its Host, where h.last() and
// h.changes hold them; pickers, menus, the sheet and the dialog are tasks kept in an Awaited,
// which end with a result or with nothing. Widgets often react only through the event loop, so
// checks for something wait with QTRY, and checks that nothing happened first let queued work
// finish.
class PivotEditorTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Runs before every test and table row. visibleNamed() is given no parent, so a picker left
    // open by an earlier test could be taken for the one under test.
    void init() { QVERIFY(!visibleNamed(u"fieldPicker"_s)); }

    void zones_data() {
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QStringList>("columns");
        QTest::addColumn<bool>("stacked");
        QTest::addColumn<QStringList>("expected"); // path=state
        const QStringList one{u"branch"_s};
        const QStringList weekday{u"weekday"_s};
        // The only row can't be moved or removed, and with one field there is nowhere to go up or
        // down. Its four buttons keep their place, so the layout holds when a second row comes.
        QTest::newRow("stacked, one row: its buttons invisible, the column offers rows")
            << one << weekday << true
            << QStringList{u"row-branch/fieldUp=invisible"_s,
                           u"row-branch/fieldDown=invisible"_s,
                           u"row-branch/fieldMove=invisible"_s,
                           u"row-branch/fieldRemove=invisible"_s,
                           u"column-weekday/fieldMove=shown"_s,
                           u"column-weekday/fieldRemove=shown"_s,
                           u"column-weekday/fieldUp=invisible"_s,
                           u"add-row=shown"_s,
                           u"add-column=shown"_s};
        // The inline chip has no delete button at all here, unlike the stacked form, which hides
        // its buttons but keeps their space.
        QTest::newRow("inline, one row: no delete on its chip")
            << one << weekday << false
            << QStringList{u"row-branch/chipRemove=absent"_s,
                           u"column-weekday/chipRemove=shown"_s,
                           u"add-row=shown"_s,
                           u"add-column=shown"_s,
                           u"rowsZone=shown"_s,
                           u"columnsZone=shown"_s};
        // Three rows are the limit, so weekday can't move there. The ends lose one arrow each:
        // branch, the first, has no up, and size, the last, no down. Item can still move, as the
        // columns hold one field of two.
        QTest::newRow("stacked, three rows: no add, no column to rows")
            << QStringList{u"branch"_s, u"item"_s, u"size"_s} << weekday << true
            << QStringList{u"add-row=absent"_s,
                           u"column-weekday/fieldMove=invisible"_s,
                           u"row-branch/fieldUp=invisible"_s,
                           u"row-branch/fieldDown=shown"_s,
                           u"row-size/fieldDown=invisible"_s,
                           u"row-item/fieldMove=shown"_s,
                           u"row-item/fieldRemove=shown"_s};
        QTest::newRow("inline, three rows: no add chip")
            << QStringList{u"branch"_s, u"item"_s, u"size"_s} << weekday << false
            << QStringList{u"add-row=absent"_s, u"row-branch/chipRemove=shown"_s};
        // Two columns are the limit, so neither row can move over, while hour can go to the rows,
        // which hold two of three.
        QTest::newRow("stacked, two columns: no add, no row to columns")
            << QStringList{u"branch"_s, u"item"_s} << QStringList{u"weekday"_s, u"hour"_s} << true
            << QStringList{u"add-column=absent"_s, u"row-branch/fieldMove=invisible"_s,
                           u"row-item/fieldMove=invisible"_s, u"column-hour/fieldMove=shown"_s};
        // There is room in the columns, yet branch can't move: it is the only row, and the rows
        // may not become empty.
        QTest::newRow("stacked, no columns: the note and the add button")
            << one << QStringList{} << true
            << QStringList{u"noColumns=shown"_s, u"add-column=shown"_s, u"row-branch/fieldMove=invisible"_s};
        QTest::newRow("inline, no columns: no note")
            << one << QStringList{} << false << QStringList{u"noColumns=absent"_s, u"add-column=shown"_s};
    }
    void zones() {
        QFETCH(QStringList, rows);
        QFETCH(QStringList, columns);
        QFETCH(bool, stacked);
        QFETCH(QStringList, expected);
        Host h;
        SetupEditor* e = h.edit(setupOf(rows, columns), stacked);
        QStringList seen;
        for (const QString& each : expected) {
            // Cuts "row-branch/fieldUp=invisible" at the equals sign and keeps the path, then puts
            // the state actually found behind it. One comparison of the two lists then covers the
            // whole row of the table.
            const QString path = each.section(u'=', 0, 0);
            seen << path + u'=' + stateOf(e, path);
        }
        QCOMPARE(seen, expected);
        if (stacked) {
            // Takes the first column's move button, or the only row's when there are no columns.
            // That row's button is invisible, but findChild() finds it all the same and its
            // tooltip must be right too.
            auto* move =
                e->findChild<QWidget*>(columns.isEmpty() ? u"row-branch"_s : u"column-"_s + columns[0])
                    ->findChild<QWidget*>(u"fieldMove"_s);
            // The tooltip names the destination, not the zone the field is in.
            QCOMPARE(move->toolTip(), columns.isEmpty() ? u"В колонки"_s : u"В строки"_s);
        }
    }

    // The field menu of the inline form: only what applies, none at all for the only row.
    void fieldMenus() {
        Host h;
        SetupEditor* e = h.edit(setupOf({u"branch"_s}, {u"weekday"_s}), false);
        h.press(u"row-branch"_s);
        // A menu could still be waiting in the event loop, so its absence means something only
        // after the queued work.
        QVERIFY(queuedWorkDone());
        QVERIFY(!h.top());
        h.press(u"column-weekday"_s);
        QTRY_VERIFY(h.top());
        // Weekday is the only column, so there is no left or right entry, only the move to the
        // rows and the removal.
        QCOMPARE(h.menuEntries(), (QStringList{u"fieldMove=В строки"_s, u"fieldRemove=Убрать"_s}));
        h.pressVisible(u"fieldMove"_s);
        QTRY_VERIFY(h.last());
        // A moved field goes to the end of the other zone.
        QCOMPARE(h.last()->rows(), (QStringList{u"branch"_s, u"weekday"_s}));
        QVERIFY(h.last()->columns().isEmpty());
        // The editor must hold the very setup it reported, or the next edit would start from an
        // old one.
        QCOMPARE(e->setup(), h.last());
        // The chip has a new name after the move: column-weekday is now row-weekday. As the second
        // of two rows it can go left but not right.
        h.press(u"row-weekday"_s);
        QTRY_VERIFY(h.top());
        QCOMPARE(h.menuEntries(),
                 (QStringList{u"fieldLeft=Левее"_s, u"fieldMove=В колонки"_s, u"fieldRemove=Убрать"_s}));
    }

    void measures_data() {
        QTest::addColumn<QStringList>("measures");
        QTest::addColumn<QString>("sort");
        QTest::addColumn<QString>("chip");
        QTest::addColumn<QStringList>("expected"); // empty: no change
        const QStringList three{u"quantity"_s, u"revenue"_s, u"refunds"_s};
        // The starting order quantity, revenue, refunds is not the catalogue's. Adding orders
        // sorts the whole list: revenue, refunds, quantity, orders.
        QTest::newRow("switching on brings catalogue order")
            << three << QString() << u"orders"_s
            << QStringList{u"revenue"_s, u"refunds"_s, u"quantity"_s, u"orders"_s};
        // Removal only takes the measure out; the two left keep the order they had.
        QTest::newRow("switching off keeps the order")
            << three << QString() << u"quantity"_s << QStringList{u"revenue"_s, u"refunds"_s};
        // A setup needs at least one measure, so pressing the only one reports no change.
        QTest::newRow("the last measure stays")
            << QStringList{u"orders"_s} << QString() << u"orders"_s << QStringList{};
        // A sort by a measure that is no longer shown can't stay: with revenue gone, orders
        // remains and the sort is dropped.
        QTest::newRow("the sort measure switched off")
            << QStringList{u"revenue"_s, u"orders"_s} << u"revenue"_s << u"revenue"_s
            << QStringList{u"orders"_s};
    }
    void measures() {
        QFETCH(QStringList, measures);
        QFETCH(QString, sort);
        QFETCH(QString, chip);
        QFETCH(QStringList, expected);
        Host h;
        SetupEditor* e = h.edit(setupOf({u"branch"_s}, {}, measures, {},
                                        sort.isEmpty() ? std::nullopt : std::optional<QString>(sort)),
                                false);
        // Makes sure the sort was really there before the press; otherwise its absence afterwards
        // would prove nothing.
        if (!sort.isEmpty())
            QCOMPARE(e->findChild<TabroSelectButton*>(u"pivotSort"_s)->params().value,
                     u"Чистая сумма, сначала больше"_s);
        h.press(u"measure-"_s + chip);
        QVERIFY(queuedWorkDone());
        if (expected.isEmpty()) {
            // The press must report nothing, and the chip must still end up checked. A chip that
            // looked switched off would no longer agree with the setup.
            QVERIFY(h.changes.isEmpty());
            QTRY_VERIFY(h.find<QAbstractButton>(u"measure-"_s + chip)->isChecked());
            return;
        }
        QCOMPARE(h.last()->measures(), expected);
        // Holds for each row that gets here: three start without a sort, and the fourth loses it
        // along with its measure.
        QVERIFY(!h.last()->sort());
        QCOMPARE(e->findChild<TabroSelectButton*>(u"pivotSort"_s)->params().value, u"По названию"_s);
    }

    void sortMenu() {
        Host h;
        h.edit(setupOf({u"branch"_s}, {}, {u"revenue"_s, u"orders"_s}), true);
        h.press(u"pivotSort"_s);
        QTRY_VERIFY(h.top());
        // The name comes first, then two entries for each measure in the setup's order, larger
        // first: two measures give 1 + 2 * 2 = 5 entries.
        QCOMPARE(h.menuEntries(),
                 (QStringList{u"sort-name=По названию"_s, u"sort-revenue-desc=Чистая сумма, сначала больше"_s,
                              u"sort-revenue-asc=Чистая сумма, сначала меньше"_s,
                              u"sort-orders-desc=Заказы, сначала больше"_s,
                              u"sort-orders-asc=Заказы, сначала меньше"_s}));
        // The sort menu asks for more than the 200 that menus have by default, as its labels are
        // long.
        QVERIFY(h.top()->placement().width() >= 260);
        h.pressVisible(u"sort-orders-asc"_s);
        QTRY_VERIFY(h.last());
        QCOMPARE(h.last()->sort(), std::optional<QString>(u"orders"_s));
        QCOMPARE(h.last()->direction(), u"asc"_s);
        h.press(u"pivotSort"_s);
        QTRY_VERIFY(h.top());
        h.pressVisible(u"sort-name"_s);
        // Waits for the count, not for h.last(), which is already set by the first change and
        // would pass at once with the old setup.
        QTRY_COMPARE(h.changes.size(), 2);
        // Sorting by name is stored as no sort measure at all, with the direction "asc".
        QVERIFY(!h.last()->sort());
        QCOMPARE(h.last()->direction(), u"asc"_s);
    }

    void filterTexts() {
        const ReportsTexts t;
        const QList<PivotFilterValue> five{chosen(u"a"_s, u"A"_s), chosen(u"b"_s, u"B"_s),
                                           chosen(u"c"_s, u"C"_s), chosen(u"d"_s, u"D"_s),
                                           chosen(u"e"_s, u"E"_s)};
        // Up to two values are written out. Beyond that the text names the first two and counts
        // the rest: three values give 1 more, five give 5 - 2 = 3 more.
        QCOMPARE(SetupEditor::_filterText(t, five.mid(0, 2)), u"A, B"_s);
        QCOMPARE(SetupEditor::_filterText(t, five.mid(0, 3)), u"A, B и ещё 1"_s);
        QCOMPARE(SetupEditor::_filterText(t, five), u"A, B и ещё 3"_s);
        // A value that came without a label is shown by its key.
        QCOMPARE(SetupEditor::_filterText(t, {PivotFilterValue::fromJson(QJsonObject{{u"key"_s, u"k1"_s}})}),
                 u"k1"_s);
        Host h;
        SetupEditor* e = h.edit(
            setupOf({u"branch"_s}, {}, {u"revenue"_s}, {{.field = u"item"_s, .values = five.mid(0, 3)}}),
            true);
        // Looks inside filter-item first, since the inner label names don't say which filter they
        // belong to.
        QCOMPARE(e->findChild<QWidget*>(u"filter-item"_s)->findChild<QLabel*>(u"filterText"_s)->text(),
                 u"A, B и ещё 1"_s);
        QCOMPARE(e->findChild<QWidget*>(u"filter-item"_s)->findChild<QLabel*>(u"filterLabel"_s)->text(),
                 u"Блюдо"_s);
        // An empty answer removes a filter, an answer for a new field goes last.
        const PivotFilters two{{.field = u"item"_s, .values = five.mid(0, 1)},
                               {.field = u"zone"_s, .values = five.mid(1, 1)}};
        // Each call answers a new list and leaves `two` as it was, so the three cases below start
        // from the same item and zone filters.
        PivotFilters after = SetupEditor::_withFilter(two, u"item"_s, {});
        QCOMPARE(after.size(), 1);
        QCOMPARE(after[0].field, u"zone"_s);
        // Branch isn't filtered yet, so it lands behind item and zone, at index 2.
        after = SetupEditor::_withFilter(two, u"branch"_s, five.mid(2, 1));
        QCOMPARE(after.size(), 3);
        QCOMPARE(after[2].field, u"branch"_s);
        // A field already filtered keeps its place: item stays at index 0, and its one value gives
        // way to the two new ones.
        after = SetupEditor::_withFilter(two, u"item"_s, five.mid(3, 2));
        QCOMPARE(after[0].values.size(), 2);
        // The inline chip reads the label, ": " and the values.
        Host wide;
        SetupEditor* inl = wide.edit(setupOf({u"branch"_s}, {}, {u"revenue"_s}, two), false);
        QCOMPARE(inl->findChild<QAbstractButton*>(u"filter-zone"_s)->text(), u"Зона: B"_s);
    }

    // With a payment filter, neither picker offers the discount fields; the field picker
    // leaves out the fields in use, the filter picker only the fields already filtered.
    void exclusions() {
        Host h;
        h.edit(setupOf({u"branch"_s}, {u"weekday"_s}, {u"revenue"_s},
                       {{.field = u"payment"_s, .values = {chosen(u"CASH"_s, u"Наличные"_s)}}}),
               true);
        h.press(u"add-row"_s);
        QTRY_VERIFY(visibleNamed(u"fieldPicker"_s));
        // Branch and weekday are gone because the setup uses them, the two discount fields because
        // of the payment filter.
        for (const QString& gone : {u"branch"_s, u"weekday"_s, u"discountKind"_s, u"discountApprover"_s})
            QVERIFY2(!visibleNamed(u"field-"_s + gone), qPrintable(gone));
        // Being filtered doesn't keep a field from being used as a row.
        QVERIFY(visibleNamed(u"field-payment"_s));
        h.pressVisible(u"field-hour"_s);
        QTRY_VERIFY(h.last());
        // The picked field goes behind the rows already there.
        QCOMPARE(h.last()->rows(), (QStringList{u"branch"_s, u"hour"_s}));

        h.press(u"addFilter"_s);
        QTRY_VERIFY(visibleNamed(u"fieldPicker"_s));
        // Fields used as a row or a column may still be filtered.
        QVERIFY(visibleNamed(u"filterField-branch"_s));
        QVERIFY(visibleNamed(u"filterField-weekday"_s));
        for (const QString& gone : {u"payment"_s, u"discountKind"_s, u"discountApprover"_s})
            QVERIFY2(!visibleNamed(u"filterField-"_s + gone), qPrintable(gone));
        // Going back must change nothing. The queued work runs before the count, which stays at 1
        // for the hour row added above.
        h.pressVisible(u"pickerBack"_s);
        QTRY_VERIFY(!visibleNamed(u"fieldPicker"_s));
        QVERIFY(queuedWorkDone());
        QCOMPARE(h.changes.size(), 1);
    }

    // The sheet's edits change only its draft: closed, the screen keeps its definition; "show"
    // answers the draft.
    void setupSheet() {
        Host h;
        h.show(420, 800);
        const PivotSetupPtr screen = setupOf({u"branch"_s}, {u"weekday"_s});
        {
            Awaited<PivotSetupPtr> sheet(_openSetupSheet(h.window.get(), h.c(), h.filter(), screen));
            QTRY_VERIFY(visibleNamed(u"setupSheet"_s));
            h.pressVisible(u"measure-gross"_s);
            // Compares pointers: an edit makes a new setup and never writes into the shared one,
            // so a different pointer shows that the draft has taken the press.
            QTRY_VERIFY(visibleNamed(u"setupSheet"_s)->findChild<SetupEditor*>()->setup() != screen);
            h.pressVisible(u"add-column"_s);
            QTRY_VERIFY(visibleNamed(u"fieldPicker"_s));
            h.pressVisible(u"field-hour"_s);
            QTRY_VERIFY(visibleNamed(u"column-hour"_s));
            // The draft has hour by now, while the screen's setup still has weekday alone.
            QCOMPARE(screen->columns(), QStringList{u"weekday"_s});
            h.pressVisible(u"setupClose"_s);
            QVERIFY(sheet.ended());
            // Closing answers null, which the caller can tell from any draft.
            QVERIFY(!sheet.result());
        }
        // Opened again from the same screen setup. Had the first sheet's press reached it, the
        // press on gross below would switch that measure off instead of on.
        Awaited<PivotSetupPtr> sheet(_openSetupSheet(h.window.get(), h.c(), h.filter(), screen));
        QTRY_VERIFY(visibleNamed(u"setupSheet"_s));
        QTRY_VERIFY(visibleNamed(u"setupApply"_s));
        QCOMPARE(qobject_cast<TabroButton*>(visibleNamed(u"setupApply"_s))->params().label, u"Показать"_s);
        h.pressVisible(u"measure-gross"_s);
        QTRY_VERIFY(visibleNamed(u"setupSheet"_s)->findChild<SetupEditor*>()->setup() != screen);
        // Taken before the press, as the sheet may be gone once it has answered.
        const PivotSetupPtr draft = qobject_cast<SetupSheet*>(visibleNamed(u"setupSheet"_s))->draft();
        h.pressVisible(u"setupApply"_s);
        QVERIFY(sheet.ended());
        // The answer is the draft itself, not a copy of equal content.
        QCOMPARE(sheet.result(), draft);
        // Gross stands between revenue and orders, its place in the catalogue, though it was
        // switched on last.
        QCOMPARE(draft->measures(), (QStringList{u"revenue"_s, u"gross"_s, u"orders"_s, u"avgCheck"_s}));
    }

    void picker() {
        Host h;
        h.show(1000);
        {
            // The list holds the fields to leave out; the last argument is the start of the
            // entries' names, here "field-".
            Awaited<std::optional<QString>> pick(
                _pickField(h.window.get(), {u"branch"_s, u"weekday"_s}, u"field"_s));
            QTRY_VERIFY(visibleNamed(u"fieldPicker"_s));
            QWidget* picker = visibleNamed(u"fieldPicker"_s);
            // Lists the visible widgets whose name starts with the prefix and cuts the prefix off:
            // "field-hour" gives "hour". The hyphen matters, as "field" alone would also match
            // fieldGroup- and fieldSearch.
            const auto names = [picker](const QString& prefix) {
                QStringList out;
                for (QWidget* w : picker->findChildren<QWidget*>())
                    if (w->isVisible() && w->objectName().startsWith(prefix))
                        out << w->objectName().mid(prefix.size());
                return out;
            };
            QCOMPARE(names(u"fieldGroup-"_s),
                     (QStringList{u"time"_s, u"order"_s, u"menu"_s, u"staff"_s, u"till"_s, u"discount"_s}));
            // The count is of what remains after the two fields left out, so it has to follow when
            // the catalogue grows or shrinks.
            QCOMPARE(names(u"field-"_s).size(), 19);
            QVERIFY(!names(u"field-"_s).contains(u"branch"_s));
            QVERIFY(!names(u"field-"_s).contains(u"weekday"_s));
            // The search has the focus from the start, so the user can type without a click.
            QCOMPARE(picker->findChild<QLineEdit*>(u"fieldSearch"_s), QApplication::focusWidget());
            // Spaces around the text and capitals don't matter to the search. A group with no
            // match loses its caption too: four fields remain under two captions.
            h.type(u"fieldSearch"_s, u"  КАСС  "_s);
            QTRY_COMPARE(names(u"field-"_s),
                         (QStringList{u"cashier"_s, u"tillShift"_s, u"payment"_s, u"paymentSet"_s}));
            QCOMPARE(names(u"fieldGroup-"_s), (QStringList{u"staff"_s, u"till"_s}));
            // With nothing to show, a line says so in place of an empty list.
            h.type(u"fieldSearch"_s, u"нет такого"_s);
            QTRY_VERIFY(visibleNamed(u"noFieldsFound"_s));
            QCOMPARE(qobject_cast<QLabel*>(visibleNamed(u"noFieldsFound"_s))->text(), u"Такого поля нет"_s);
            h.pressVisible(u"pickerBack"_s);
            QVERIFY(pick.ended());
            QVERIFY(!pick.result());
        }
        // The same picker for filters, with nothing left out. Escape must answer like the back
        // button: ended, with no field.
        Awaited<std::optional<QString>> pick(_pickField(h.window.get(), {}, u"filterField"_s));
        QTRY_VERIFY(visibleNamed(u"fieldSearch"_s));
        QTest::keyClick(visibleNamed(u"fieldSearch"_s), Qt::Key_Escape);
        QVERIFY(pick.ended());
        QVERIFY(!pick.result());
    }

    // A new theme keeps the picker's list, the typed search and its focus; the group captions take
    // the theme's muted colour.
    void pickerThroughAThemeSwitch() {
        Host h;
        h.show(1000);
        Awaited<std::optional<QString>> pick(_pickField(h.window.get(), {}, u"field"_s));
        QTRY_VERIFY(visibleNamed(u"fieldSearch"_s));
        h.type(u"fieldSearch"_s, u"касс"_s);
        auto* search = qobject_cast<QLineEdit*>(visibleNamed(u"fieldSearch"_s));
        QTRY_VERIFY(visibleNamed(u"field-cashier"_s));
        QCOMPARE(QApplication::focusWidget(), search);
        // A QPointer turns null when its widget is deleted, so a new widget under the same name
        // wouldn't pass for the old one.
        const QPointer<QWidget> entry = visibleNamed(u"field-cashier"_s);
        const QPointer<QLabel> group = qobject_cast<QLabel*>(visibleNamed(u"fieldGroup-staff"_s));
        QVERIFY(group);

        // A named local, so that the dark theme's scope lasts to the end of the test.
        const KitScope dark({.theme = kitTheme(TabroBrightness::dark)});
        // A rebuild put off to the event loop would happen here, before the pointers are checked.
        QVERIFY(queuedWorkDone());
        QVERIFY(entry && group);
        QCOMPARE(visibleNamed(u"field-cashier"_s), entry.data());
        QCOMPARE(search->text(), u"касс"_s);
        QCOMPARE(QApplication::focusWidget(), search);
        // The colour is asked for after the switch, so a caption that kept its earlier palette
        // fails.
        QCOMPARE(group->palette().color(QPalette::WindowText), TabroTheme::of(group).neutrals.muted);
        // Ends the picker before the test returns, as init() insists that none is open.
        QTest::keyClick(search, Qt::Key_Escape);
        QVERIFY(pick.ended());
    }

    // A new language words the search's hint again; the typed search and its focus stay.
    void pickerThroughALanguageSwitch() {
        Host h;
        h.show(1000);
        Awaited<std::optional<QString>> pick(_pickField(h.window.get(), {}, u"field"_s));
        QTRY_VERIFY(visibleNamed(u"fieldSearch"_s));
        auto* search = qobject_cast<QLineEdit*>(visibleNamed(u"fieldSearch"_s));
        // Expected words come from the language's own strings, so a changed wording doesn't break
        // the test.
        QCOMPARE(search->placeholderText(), stringsFor(u"ru"_s).reports().fieldSearch());
        h.type(u"fieldSearch"_s, u"касс"_s);
        QCOMPARE(QApplication::focusWidget(), search);

        // The returned value must be kept: Russian comes back when it goes out of scope.
        const auto russianAgain = switchAppLanguage(u"kk"_s);
        // There is no wait between the switch and these checks, so the hint has to be right as
        // soon as the call returns.
        QCOMPARE(visibleNamed(u"fieldSearch"_s), search);
        QCOMPARE(search->placeholderText(), stringsFor(u"kk"_s).reports().fieldSearch());
        QCOMPARE(search->text(), u"касс"_s);
        QCOMPARE(QApplication::focusWidget(), search);
        QTest::keyClick(search, Qt::Key_Escape);
        QVERIFY(pick.ended());
    }

    // A new language words the groups, the fields and the "no such field" line again, on the
    // widgets the picker made: none is made anew.
    void pickerWordsFollowTheLanguage() {
        Host h;
        h.show(1000);
        Awaited<std::optional<QString>> pick(_pickField(h.window.get(), {}, u"field"_s));
        QTRY_VERIFY(visibleNamed(u"fieldSearch"_s));
        const QPointer<QLabel> group = qobject_cast<QLabel*>(visibleNamed(u"fieldGroup-staff"_s));
        const QPointer<QAbstractButton> entry = qobject_cast<QAbstractButton*>(visibleNamed(u"field-cashier"_s));
        QVERIFY(group && entry);
        const ReportsTexts& kk = stringsFor(u"kk"_s).reports();
        const ReportsTexts& ru = stringsFor(u"ru"_s).reports();
        // Were the caption the same in both languages, the checks below would pass without any
        // re-wording.
        QVERIFY(kk.pivotGroup(u"staff"_s) != ru.pivotGroup(u"staff"_s));
        {
            // The switch lives in a block of its own, so that leaving it brings Russian back while
            // the picker is still open.
            const auto russianAgain = switchAppLanguage(u"kk"_s);
            QVERIFY(group && entry);
            QCOMPARE(visibleNamed(u"fieldGroup-staff"_s), group.data());
            QCOMPARE(group->text(), kk.pivotGroup(u"staff"_s));
            QCOMPARE(entry->text(), kk.pivotField(u"cashier"_s));
            // Brings up the empty line while the language is Kazakh, so the switch back has to
            // re-word it as well.
            h.type(u"fieldSearch"_s, u"нет такого"_s);
            QTRY_VERIFY(visibleNamed(u"noFieldsFound"_s));
            QCOMPARE(qobject_cast<QLabel*>(visibleNamed(u"noFieldsFound"_s))->text(), kk.noFieldsFound());
        }
        QCOMPARE(qobject_cast<QLabel*>(visibleNamed(u"noFieldsFound"_s))->text(), ru.noFieldsFound());
        // The search has filtered this entry out, so it is read through the pointer and not by its
        // visible name. Hidden entries must follow the language too, or they would come back in
        // the wrong one.
        QCOMPARE(entry->text(), ru.pivotField(u"cashier"_s));
        QTest::keyClick(visibleNamed(u"fieldSearch"_s), Qt::Key_Escape);
        QVERIFY(pick.ended());
    }

    // Menus open 4 under their anchor, from the minimum width up to 360.
    void menuAt_data() {
        QTest::addColumn<int>("anchorWidth");
        QTest::addColumn<int>("minWidth");
        QTest::addColumn<int>("least");
        QTest::addColumn<int>("most");
        // A minWidth of 0 stands for calling without a width, which must give at least 200.
        QTest::newRow("narrow anchor, default") << 60 << 0 << 200 << 360;
        QTest::newRow("narrow anchor, 260") << 60 << 260 << 260 << 360;
        // An anchor 600 wide doesn't stretch the menu past 360.
        QTest::newRow("wide anchor") << 600 << 0 << 200 << 360;
    }
    void menuAt() {
        QFETCH(int, anchorWidth);
        QFETCH(int, minWidth);
        QFETCH(int, least);
        QFETCH(int, most);
        Host h;
        auto* anchor = new QWidget;
        anchor->setFixedSize(anchorWidth, 30);
        // The layout gives the anchor a parent, which then owns it.
        h.layout->addWidget(anchor, 0, Qt::AlignLeft);
        h.layout->addStretch(1);
        h.show(1000);
        const QList<MenuItem> items{{.value = u"a"_s, .label = u"Один"_s, .key = u"menuA"_s},
                                    {.value = u"b"_s, .label = u"Два"_s, .key = u"menuB"_s}};
        // Picks the overload without a width for 0, so that the default itself is tested and not a
        // zero passed in.
        Awaited<std::optional<QString>> menu(minWidth ? _menuAt(anchor, items, minWidth)
                                                      : _menuAt(anchor, items));
        QTRY_VERIFY(h.top());
        const QRect placed = h.top()->placement();
        QVERIFY2(placed.width() >= least && placed.width() <= most,
                 qPrintable(QString::number(placed.width())));
        // The placement is in the coordinates of the menu's parent, so the anchor's lower left
        // corner is brought there by way of the screen. For an anchor 30 high at the parent's top,
        // that is y 30, and the menu starts at 34.
        const QPoint under =
            h.top()->parentWidget()->mapFromGlobal(anchor->mapToGlobal(QPoint(0, anchor->height())));
        QCOMPARE(placed.top(), under.y() + 4);
        QCOMPARE(placed.left(), under.x());
        h.pressVisible(u"menuB"_s);
        QVERIFY(menu.ended());
        // The answer is the item's value, not its label or the key that names its widget.
        QCOMPARE(menu.result(), std::optional<QString>(u"b"_s));
    }

    void saveView_data() {
        QTest::addColumn<bool>("canShare");
        QTest::addColumn<QString>("name");  // "-": none
        QTest::addColumn<QString>("typed"); // "-": leave as it is
        QTest::addColumn<bool>("share");
        QTest::addColumn<QString>("expected"); // "-": none; "open": stays open
        // The expected text is the saved name, a bar and 1 when shared. The spaces around the
        // typed name are cut off, those inside stay.
        QTest::newRow("new view") << false << u"-"_s << u"  Дни недели  "_s << false << u"Дни недели|0"_s;
        QTest::newRow("keeps the current name") << true << u"Филиалы"_s << u"-"_s << false << u"Филиалы|0"_s;
        QTest::newRow("shared") << true << u"-"_s << u"Общий"_s << true << u"Общий|1"_s;
        // Blanks alone leave an empty name, which can't be saved, so the dialog stays open.
        QTest::newRow("blanks only") << false << u"-"_s << u"   "_s << false << u"open"_s;
        QTest::newRow("back") << true << u"Филиалы"_s << u"-"_s << false << u"-"_s;
    }
    void saveView() {
        QFETCH(bool, canShare);
        QFETCH(QString, name);
        QFETCH(QString, typed);
        QFETCH(bool, share);
        QFETCH(QString, expected);
        Host h;
        h.show(1000);
        Awaited<std::optional<SavedViewName>> dialog(_askViewName(
            h.window.get(), canShare, name == u"-"_s ? std::nullopt : std::optional<QString>(name)));
        QTRY_VERIFY(visibleNamed(u"saveViewDialog"_s));
        QWidget* d = visibleNamed(u"saveViewDialog"_s);
        auto* field = d->findChild<QLineEdit*>(u"viewName"_s);
        QCOMPARE(field->text(), name == u"-"_s ? QString() : name);
        QCOMPARE(QApplication::focusWidget(), field);
        // Must hold both ways: the share control is there exactly when sharing is allowed, and
        // missing otherwise.
        QVERIFY(d->findChild<QWidget*>(u"viewShared"_s) ? canShare : !canShare);
        // The title depends on the current name: without one the dialog saves a view, with one it
        // saves under a name.
        const QString title = name == u"-"_s ? u"Сохранить вид"_s : u"Сохранить как"_s;
        bool titled = false;
        // The title is looked for among the dialog's labels by its text.
        for (QLabel* l : d->findChildren<QLabel*>())
            titled = titled || l->text() == title;
        QVERIFY(titled);
        if (typed != u"-"_s)
            h.type(u"viewName"_s, typed);
        if (share)
            pressControl(d->findChild<QWidget*>(u"viewShared"_s));
        // The back row leaves here: it answers nothing, even though the field holds a usable name.
        if (expected == u"-"_s) {
            h.pressVisible(u"saveViewBack"_s);
            QVERIFY(dialog.ended());
            QVERIFY(!dialog.result());
            return;
        }
        h.pressVisible(u"saveViewOk"_s);
        if (expected == u"open"_s) {
            // A close put off to the event loop would happen now, so "still open" is checked only
            // afterwards.
            QVERIFY(queuedWorkDone());
            QVERIFY(!dialog.task.isDone());
            QVERIFY(visibleNamed(u"saveViewDialog"_s));
            // Closes the dialog by hand, so that it isn't found in place of the next row's.
            h.pressVisible(u"saveViewBack"_s);
            QVERIFY(dialog.ended());
            return;
        }
        QVERIFY(dialog.ended());
        const std::optional<SavedViewName> saved = dialog.result();
        QVERIFY(saved);
        QCOMPARE(saved->name + u'|' + (saved->shared ? u"1"_s : u"0"_s), expected);
    }

    // An open dialog re-words itself in a new language, as one opened in it reads; what was
    // typed stays in the same field.
    void saveViewFollowsTheLanguage() {
        Host h;
        h.show(1000);
        Awaited<std::optional<SavedViewName>> dialog(_askViewName(h.window.get(), true, u"Филиалы"_s));
        QTRY_VERIFY(visibleNamed(u"saveViewDialog"_s));
        const QPointer<QWidget> d = visibleNamed(u"saveViewDialog"_s);
        const QPointer<QLineEdit> field = d->findChild<QLineEdit*>(u"viewName"_s);
        // Typed behind the given name, which makes "Филиалы 2". A dialog built anew from its
        // arguments would lose the ending.
        QTest::keyClicks(field, u" 2"_s);
        const QStringList russian = shownTexts(d);

        setAppLanguage(u"kk"_s);
        // The guard stands before the checks because a failed one returns at once, and later tests
        // expect Russian.
        const auto russianAgain = qScopeGuard([] { setAppLanguage(u"ru"_s); });
        QVERIFY(queuedWorkDone());
        // Both pointers must live, and the search by name must lead to the same field: neither the
        // dialog nor its input may be replaced.
        QVERIFY(d && field && d->findChild<QLineEdit*>(u"viewName"_s) == field);
        QCOMPARE(field->text(), u"Филиалы 2"_s);
        const QStringList kazakh = shownTexts(d);
        QVERIFY(kazakh != russian);
        h.pressVisible(u"saveViewBack"_s);
        QVERIFY(dialog.ended());
        // Opened in Kazakh with the full typed name, so that the texts of the two dialogs can be
        // compared as they are.
        Awaited<std::optional<SavedViewName>> fresh(_askViewName(h.window.get(), true, u"Филиалы 2"_s));
        // Waits until the old dialog is deleted as well; otherwise the name could find it again
        // and it would be compared with itself.
        QTRY_VERIFY(!d && visibleNamed(u"saveViewDialog"_s));
        QCOMPARE(kazakh, shownTexts(visibleNamed(u"saveViewDialog"_s)));
    }

    void saveViewLimit() {
        Host h;
        h.show(1000);
        Awaited<std::optional<SavedViewName>> dialog(_askViewName(h.window.get(), false, std::nullopt));
        QTRY_VERIFY(visibleNamed(u"viewName"_s));
        // The limit counts characters, not bytes: this letter takes two bytes in UTF-8, yet 80 of
        // the 100 remain.
        h.type(u"viewName"_s, QString(100, u'я'));
        QCOMPARE(h.text(u"viewName"_s).size(), 80);
        QCOMPARE(qobject_cast<QLabel*>(visibleNamed(u"viewNameCount"_s))->text(), u"80/80"_s);
        QTest::keyClick(visibleNamed(u"viewName"_s), Qt::Key_Escape);
        QVERIFY(dialog.ended());
        // Escape answers nothing, though a name that could be saved had been typed.
        QVERIFY(!dialog.result());
    }

    // A change of language or theme keeps the editor's parts: only their words and colours
    // change, to what an editor made afresh shows.
    void aSwitchKeepsTheParts_data() {
        QTest::addColumn<bool>("stacked");
        QTest::newRow("stacked") << true;
        QTest::newRow("inline") << false;
    }
    void aSwitchKeepsTheParts() {
        QFETCH(bool, stacked);
        // Builds an equal setup for each of the two editors, so that they differ only in when they
        // were made.
        const auto setup = [] {
            return setupOf({u"branch"_s, u"item"_s}, {}, {u"revenue"_s, u"orders"_s}, {}, u"revenue"_s);
        };
        // The sort button's value is read from its params and compared apart from the shown texts.
        const auto sortOf = [](SetupEditor* e) { return e->findChild<TabroSelectButton*>(u"pivotSort"_s)->params().value; };
        Host h;
        SetupEditor* e = h.edit(setup(), stacked);
        const QPointer<QWidget> field = e->findChild<QWidget*>(u"row-item"_s);
        const QPointer<QWidget> sort = e->findChild<QWidget*>(u"pivotSort"_s);
        QVERIFY(field && sort);
        const QStringList before = shownTexts(e);
        const QString sortBefore = sortOf(e);

        // From here to the return to Russian values are only collected. A failed check would leave
        // the function and keep Kazakh on for the tests that follow.
        setAppLanguage(u"kk"_s);
        const QStringList after = shownTexts(e);
        const QString sortAfter = sortOf(e);
        // Being alive isn't enough: the parts must still sit inside this editor.
        const bool kept = field && sort && e->isAncestorOf(field) && e->isAncestorOf(sort);
        // An editor made while Kazakh is on gives the texts that the switched one has to match.
        Host fresh;
        SetupEditor* kazakh = fresh.edit(setup(), stacked);
        const QStringList kazakhTexts = shownTexts(kazakh);
        const QString kazakhSort = sortOf(kazakh);
        setAppLanguage(u"ru"_s);
        QVERIFY(kept);
        // Without a difference from the Russian texts, the match below could come from a switch
        // that did nothing.
        QVERIFY(after != before);
        QCOMPARE(after, kazakhTexts);
        QVERIFY(sortAfter != sortBefore);
        QCOMPARE(sortAfter, kazakhSort);

        // Changes the theme in the first host's own scope, with its editor still open.
        h.scope.apply({.theme = kitTheme(TabroBrightness::dark)});
        QVERIFY(field && e->isAncestorOf(field));
        // Only contrast faults count here, as a part that kept its light colours would show up as
        // one. Collecting place and detail makes a failed comparison say where the colours are
        // wrong.
        QStringList contrast;
        for (const LayoutFault& fault : layoutFaults(e))
            if (fault.kind == u"contrast")
                contrast << fault.where + u": "_s + fault.detail;
        QCOMPARE(contrast, QStringList());
    }
};

TABRO_TEST(PivotEditorTest)
#include "pivot_editor_test.moc"
