// Drags in the inline editor made with the mouse on the in-process drag platform: a field onto
// another field's chip, onto a zone's background, onto itself, and a drop the zone refuses;
// and the drop rule itself as a table.
#include "pivot_fixture.h"
#include "test_main.h"

#include <QDrag>
#include <QGraphicsOpacityEffect>
#include <QGuiApplication>
#include <QMimeData>
#include <QTimer>
#include <QWindow>
#include <QtPlugin>

// A static plugin has to be imported before Qt can find it by name; the variable set below then
// selects it. Either one alone would leave the drags without this platform.
Q_IMPORT_PLUGIN(TabroDragPlatformPlugin)

using namespace pvt;

namespace {

// Chosen before the test main starts the application, whatever the environment says.
const bool platformChosen = [] { return qputenv("QT_QPA_PLATFORM", "tabrodrag"); }();

// The mouse events go to the native window, so the widget must already be shown: before that
// windowHandle() may be null.
QWindow* windowOf(QWidget* w) {
    return w->window()->windowHandle();
}
// Goes through global coordinates, so the offsets of nested parents are counted.
QPoint inWindow(QWidget* w, QPoint at) {
    return windowOf(w)->mapFromGlobal(w->mapToGlobal(at));
}
void moveTo(QWidget* w, QPoint at) {
    QTest::mouseMove(windowOf(w), inWindow(w, at));
}

// Presses on the chip, moves past the drag distance and, once the drag's loop runs, plays
// `during`, which ends the drag. False when no drag started.
bool dragFrom(QWidget* from, const std::function<void()>& during) {
    const QPointer<QWidget> top(from->window());
    const QPoint at = from->rect().center();
    QTest::mousePress(windowOf(from), Qt::LeftButton, {}, inWindow(from, at));
    bool dragging = false;
    // Armed before the move, because the move may not return while the drag's own loop runs. If no
    // drag starts, queuedWorkDone() lets the timer fire before the locals it refers to go away.
    QTimer::singleShot(0, [&] {
        // A QDrag is a child of its source, so a search under the top window finds a running one.
        dragging = top && !top->findChildren<QDrag*>().isEmpty();
        if (dragging)
            during();
    });
    // With a start distance of 10 this moves 14 right and 2 down, past the threshold.
    QTest::mouseMove(windowOf(from), inWindow(from, at + QPoint(QApplication::startDragDistance() + 4, 2)));
    (void)queuedWorkDone();
    // Without a drag nobody has released the button, and it would stay pressed for the next test.
    if (!dragging && top)
        QTest::mouseRelease(top->windowHandle(), Qt::LeftButton);
    return dragging;
}

// A missing override cursor counts as refused too, so an accepted drop needs a cursor that is
// there and not the forbidden one.
bool forbidden() {
    const QCursor* cursor = QGuiApplication::overrideCursor();
    return !cursor || cursor->shape() == Qt::ForbiddenCursor;
}

} // namespace

class PivotDragTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void drags_data() {
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QStringList>("columns");
        QTest::addColumn<QString>("dragged");
        QTest::addColumn<QString>("onto");     // a chip or a zone
        QTest::addColumn<QString>("expected"); // empty: refused
        const QStringList two{u"branch"_s, u"item"_s};
        // Results read rows|columns. Dropped on branch, hour goes before it, and the columns are
        // left empty.
        QTest::newRow("hour onto the branch chip")
            << two << QStringList{u"hour"_s} << u"column-hour"_s << u"row-branch"_s << u"hour,branch,item|"_s;
        QTest::newRow("item onto the columns' background")
            << two << QStringList{u"hour"_s} << u"row-item"_s << u"columnsZone"_s << u"branch|hour,item"_s;
        QTest::newRow("item onto itself")
            << two << QStringList{u"hour"_s} << u"row-item"_s << u"row-item"_s << QString();
        QTest::newRow("a column onto full rows")
            << QStringList{u"branch"_s, u"item"_s, u"size"_s} << QStringList{u"weekday"_s}
            << u"column-weekday"_s << u"rowsZone"_s << QString();
    }
    void drags() {
        QFETCH(QStringList, rows);
        QFETCH(QStringList, columns);
        QFETCH(QString, dragged);
        QFETCH(QString, onto);
        QFETCH(QString, expected);
        Host h;
        SetupEditor* e = h.edit(setupOf(rows, columns), false);
        QWidget* chip = h.need(dragged);
        QVERIFY(chip);
        bool faded = false;
        bool refusedThere = false;
        bool lit = false;
        // The callback only records what it sees. A failing QVERIFY in it would return from the
        // lambda alone and leave the drag running.
        QVERIFY(dragFrom(chip, [&] {
            auto* fade = qobject_cast<QGraphicsOpacityEffect*>(chip->graphicsEffect());
            faded = fade && qFuzzyCompare(fade->opacity(), 0.4);
            QWidget* target = h.need(onto);
            // Land away from the chips when the target is a zone's background.
            const QPoint at = target->objectName().endsWith(u"Zone"_s)
                                  ? QPoint(target->width() - 20, target->height() - 12)
                                  : target->rect().center();
            moveTo(target, at);
            // The second move ends exactly where the button is released.
            moveTo(target, at + QPoint(1, 0));
            // Read before the release, while the drag still sets the cursor.
            refusedThere = forbidden();
            // The mark is sampled one pixel from the left edge, at half height. A target without
            // such a parent leaves `lit` false, and it is checked below only for chips.
            if (QWidget* drop = target->parentWidget(); drop && drop->objectName().startsWith(u"drop-"_s))
                lit =
                    drop->grab().toImage().pixelColor(1, drop->height() / 2) == TabroTheme::of(drop).action();
            QTest::mouseRelease(windowOf(target), Qt::LeftButton, {}, inWindow(target, at + QPoint(1, 0)));
        }));
        QVERIFY(faded);
        // Lets a late change arrive before the refused rows claim there was none.
        QVERIFY(queuedWorkDone());
        if (expected.isEmpty()) {
            QVERIFY(refusedThere);
            QVERIFY(h.changes.isEmpty());
            return;
        }
        QVERIFY(!refusedThere);
        QTRY_VERIFY(h.last());
        QCOMPARE(h.last()->rows().join(u',') + u'|' + h.last()->columns().join(u','), expected);
        QCOMPARE(e->setup(), h.last());
        if (onto.startsWith(u"row-"_s) || onto.startsWith(u"column-"_s))
            QVERIFY(lit);
    }

    // The rule behind every drop, without the mouse.
    void dropRule_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<bool>("fromRows");
        QTest::addColumn<bool>("toRows");
        QTest::addColumn<QString>("before");   // "-": none
        QTest::addColumn<QString>("expected"); // "same": nothing happens
        QTest::newRow("within rows, before the first")
            << u"size"_s << true << true << u"branch"_s << u"size,branch,item|hour"_s;
        QTest::newRow("within rows, to the end")
            << u"branch"_s << true << true << u"-"_s << u"item,size,branch|hour"_s;
        // The "same" rows expect a null answer, not an equal setup.
        QTest::newRow("onto itself") << u"item"_s << true << true << u"item"_s << u"same"_s;
        QTest::newRow("rows to columns before hour")
            << u"item"_s << true << false << u"hour"_s << u"branch,size|item,hour"_s;
        // Four rows come out here: _drop doesn't apply the limit of three, _canDrop does.
        QTest::newRow("columns to rows at the end")
            << u"hour"_s << false << true << u"-"_s << u"branch,item,size,hour|"_s;
        // An unknown `before` acts like none: hour goes to the end.
        QTest::newRow("before a field not there")
            << u"hour"_s << false << true << u"zone"_s << u"branch,item,size,hour|"_s;
    }
    void dropRule() {
        QFETCH(QString, field);
        QFETCH(bool, fromRows);
        QFETCH(bool, toRows);
        QFETCH(QString, before);
        QFETCH(QString, expected);
        const PivotSetupPtr s = setupOf({u"branch"_s, u"item"_s, u"size"_s}, {u"hour"_s});
        const PivotSetupPtr after =
            SetupEditor::_drop(*s, {.field = field, .rows = fromRows}, toRows,
                               before == u"-"_s ? std::nullopt : std::optional<QString>(before));
        if (expected == u"same"_s) {
            QVERIFY(!after);
            return;
        }
        QVERIFY(after);
        QCOMPARE(after->rows().join(u',') + u'|' + after->columns().join(u','), expected);
    }

    void canDrop() {
        // Three rows and two columns leave no room in either zone.
        const PivotSetupPtr full = setupOf({u"branch"_s, u"item"_s, u"size"_s}, {u"weekday"_s, u"hour"_s});
        // A move within its own zone adds nothing, so a full zone still takes it.
        QVERIFY(SetupEditor::_canDrop(*full, {.field = u"weekday"_s, .rows = false}, false));
        QVERIFY(!SetupEditor::_canDrop(*full, {.field = u"weekday"_s, .rows = false}, true));
        QVERIFY(!SetupEditor::_canDrop(*full, {.field = u"item"_s, .rows = true}, false));
        const PivotSetupPtr one = setupOf({u"branch"_s}, {});
        // The only row may not leave the rows, though it may be dropped among them.
        QVERIFY(!SetupEditor::_canDrop(*one, {.field = u"branch"_s, .rows = true}, false));
        QVERIFY(SetupEditor::_canDrop(*one, {.field = u"branch"_s, .rows = true}, true));
        // The mime object dies at the end of this statement, so the answer must hold its own copy
        // of the field.
        const auto data =
            _dragDataOf(std::unique_ptr<QMimeData>(_dragMime({.field = u"zone"_s, .rows = false})).get());
        QVERIFY(data);
        QCOMPARE(data->field, u"zone"_s);
        QVERIFY(!data->rows);
    }
};

TABRO_TEST(PivotDragTest)
#include "pivot_drag_test.moc"
