// The zone editor: the unsaved test, saving and leaving through the fake server, editing by the
// mouse on the map's handles, the page's layouts, and closing it while work is under way.
#include "app_language.h"
#include "kit_test_theme.h"
#include "shown_texts.h"
#include "test_main.h"
#include "test_waits.h"
#include "ui/common/leave_guard.h"
#include "ui/common/page.h"
#include "ui/delivery/zone_editor_parts.h"
#include "ui/delivery/zone_geometry.h"
#include "ui/shell/workplace.h"
#include "ui/delivery/zone_colors.h"
#include "zone_editor_fixture.h"

#include <QLocale>
#include <QMouseEvent>
#include <QShortcut>

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;
using namespace zone_test;

// QVariant needs these two types known by name before QTest::addColumn and QFETCH can carry them
// in the data tables below.
Q_DECLARE_METATYPE(std::optional<GeoPoint>)
Q_DECLARE_METATYPE(ZoneArea)

namespace {
ZoneArea area(const QString& zone, QList<GeoPoint> points) {
    return {.zoneId = zone, .polygon = std::move(points)};
}

// An open ring: the side from {1, 0} back to {0, 0} is implied, and the first corner is not
// repeated.
const QList<GeoPoint> kSquare{{0, 0}, {0, 1}, {1, 1}, {1, 0}};

// Counts the digits after the point in the shortest text that reads back as the same double, so
// binary noise does not count. For 43.238 the text has 6 characters with the point at index 2,
// which gives 6 - 2 - 1 = 3. A whole number has no point and gives 0. The 'f' format keeps small
// values out of exponent form, where the count would be wrong.
int decimals(double value) {
    const QString text = QString::number(value, 'f', QLocale::FloatingPointShortest);
    const qsizetype point = text.indexOf(u'.');
    return point < 0 ? 0 : int(text.size() - point - 1);
}
} // namespace

// Qt runs each slot that has a twin ending in _data once per row of that table. The Q_OBJECT
// classes stand in a .cpp, so their generated code comes in through the .moc include at the end of
// the file.
class ZoneCompareTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void samePoint_data() {
        QTest::addColumn<std::optional<GeoPoint>>("a");
        QTest::addColumn<std::optional<GeoPoint>>("b");
        QTest::addColumn<bool>("same");
        const double nan = std::numeric_limits<double>::quiet_NaN();
        const GeoPoint p{43.238, 76.945};
        QTest::newRow("none, none") << std::optional<GeoPoint>() << std::optional<GeoPoint>() << true;
        QTest::newRow("none, a point") << std::optional<GeoPoint>() << std::optional(p) << false;
        QTest::newRow("a point, none") << std::optional(p) << std::optional<GeoPoint>() << false;
        // Both coordinates are off by 9e-10 in opposite directions. That stays within the
        // tolerance of 1e-9, which is judged for latitude and longitude separately.
        QTest::newRow("under 1e-9 both ways")
            << std::optional(p) << std::optional(GeoPoint{p.lat + 9e-10, p.lng - 9e-10}) << true;
        // Just over the tolerance, not on it: near 43 neighbouring doubles lie about 7e-15 apart,
        // so a sum with exactly 1e-9 could fall on either side of the limit.
        QTest::newRow("1.1e-9 in latitude") << std::optional(p) << std::optional(GeoPoint{p.lat + 1.1e-9, p.lng})
                                            << false;
        QTest::newRow("1.1e-9 in longitude") << std::optional(p) << std::optional(GeoPoint{p.lat, p.lng - 1.1e-9})
                                             << false;
        // Every comparison with NaN is false, so a point with a NaN coordinate does not equal even
        // its own copy.
        QTest::newRow("NaN against itself") << std::optional(GeoPoint{nan, 1}) << std::optional(GeoPoint{nan, 1})
                                            << false;
    }
    void samePoint() {
        QFETCH(std::optional<GeoPoint>, a);
        QFETCH(std::optional<GeoPoint>, b);
        QFETCH(bool, same);
        QCOMPARE(_samePoint(a, b), same);
    }

    void sameAreas_data() {
        QTest::addColumn<QList<ZoneArea>>("a");
        QTest::addColumn<QList<ZoneArea>>("b");
        QTest::addColumn<bool>("same");
        // Two areas of different zones and sizes, so the rows for another order and a missing area
        // differ in an obvious way.
        const QList<ZoneArea> two{area("z1", kSquare), area("z2", {{5, 5}, {5, 6}, {6, 6}})};
        QList<GeoPoint> nudged = kSquare;
        // Vertex 2 is off by 5e-10 both ways, half the tolerance. The moved copy below is off by
        // 2e-9, twice the tolerance, in latitude alone.
        nudged[2] = {1 + 5e-10, 1 - 5e-10};
        QList<GeoPoint> moved = kSquare;
        moved[2] = {1 + 2e-9, 1};
        // The same outline begun one corner later. It draws the same shape but counts as a change,
        // since vertices are compared by their index.
        const QList<GeoPoint> rotated{{0, 1}, {1, 1}, {1, 0}, {0, 0}};
        QList<GeoPoint> withNan = kSquare;
        withNan[1].lng = std::numeric_limits<double>::quiet_NaN();
        QTest::newRow("equal") << two << two << true;
        QTest::newRow("both empty") << QList<ZoneArea>() << QList<ZoneArea>() << true;
        QTest::newRow("within 1e-9") << QList{area("z1", kSquare)} << QList{area("z1", nudged)} << true;
        QTest::newRow("a vertex moved") << QList{area("z1", kSquare)} << QList{area("z1", moved)} << false;
        // The order of the areas is part of the comparison. It also matters on the map, where the
        // first area lies on top.
        QTest::newRow("another order") << two << QList{two[1], two[0]} << false;
        QTest::newRow("another start vertex") << QList{area("z1", kSquare)} << QList{area("z1", rotated)} << false;
        QTest::newRow("another zone") << QList{area("z1", kSquare)} << QList{area("z2", kSquare)} << false;
        QTest::newRow("one more area") << two << QList{two[0]} << false;
        QTest::newRow("one more vertex") << QList{area("z1", kSquare)} << QList{area("z1", kSquare + QList<GeoPoint>{{0.5, -1}})}
                                         << false;
        QTest::newRow("NaN") << QList{area("z1", withNan)} << QList{area("z1", withNan)} << false;
    }
    void sameAreas() {
        QFETCH(QList<ZoneArea>, a);
        QFETCH(QList<ZoneArea>, b);
        QFETCH(bool, same);
        QCOMPARE(_sameAreas(a, b), same);
        // The comparison has to be symmetric. Swapping the arguments also turns the rows with one
        // area or vertex more into rows with one fewer, so a loop over the shorter list cannot
        // pass for equality.
        QCOMPARE(_sameAreas(b, a), same);
    }
};

// These tests edit the map, press save and then look at the writes the fake server recorded. What
// was changed decides the request: the point alone goes to the location path without a reason,
// while changed borders go to the map path and need one.
class ZoneSaveTest : public QObject {
    Q_OBJECT
    TempSettings _settings;

    // The branch point moved by a tap in the branch point mode, confirmed.
    static void movePointByTap(EditorPage& p, QPoint where) {
        // The mode goes back to view only after the dialog's answer has been handled, which is why
        // the last check waits. Callers may rely on the moved point and the view mode when this
        // returns.
        p.press(u"setBranchPoint"_s);
        QCOMPARE(p.screen->_mode, ZoneEditMode::branchPoint);
        p.tap(where);
        p.answer(u"branchPointOk"_s);
        QTRY_COMPARE(p.screen->_mode, ZoneEditMode::view);
    }
    // A vertex of the square moved in the borders mode, which then ends.
    static void moveVertex(EditorPage& p) {
        // In a handle's key the first number is the area's index and the second the vertex's, so
        // vertex-0-2 is _areas[0].polygon[2]. The drag target is worked out from where the handle
        // stands after the mode has opened, as the mode may lay out the page anew.
        p.press(u"editBorders"_s);
        p.drag(u"vertex-0-2"_s, p.at(u"vertex-0-2"_s) + QPoint(37, -23));
        p.press(u"finishBorders"_s);
    }
    static QJsonObject onlyWrite(EditorPage& p) {
        // An empty object stands for no write or several. A check that a key is absent would pass
        // on it, so callers first wait for writes().size() to be 1.
        if (p.writes().size() != 1)
            return {};
        return p.writes().first().json().toObject();
    }

private Q_SLOTS:
    void onlyThePointSendsTheLocationWithoutAReason() {
        EditorPage p;
        p.open();
        movePointByTap(p, QPoint(120, 140));
        QVERIFY(p.shows(u"unsavedMap"_s));
        p.press(u"saveMap"_s);
        QTRY_COMPARE(p.writes().size(), 1);
        // Asked after the write has arrived: the request went out without a reason dialog standing
        // in its way.
        QVERIFY(!EditorPage::inOpenDialog(u"reason"_s));
        QCOMPARE(p.writes().first().path, kLocationPath);
        const QJsonObject body = onlyWrite(p);
        // QJsonObject::keys() is sorted, so this compares the exact set of fields, whatever order
        // they were sent in.
        QCOMPARE(QStringList(body.keys()), (QStringList{"latitude", "longitude"}));
        QTRY_COMPARE(p.message(), u"Точка филиала сохранена"_s);
        QVERIFY(!p.screen->_dirty());
    }

    void areasAndPointGoInOneMapRequest() {
        EditorPage p;
        p.open();
        movePointByTap(p, QPoint(120, 140));
        moveVertex(p);
        // Kept from before the save in full precision, as the value the rounded coordinates in the
        // request are measured against.
        const GeoPoint moved = p.screen->_areas[0].polygon[2];
        p.press(u"saveMap"_s);
        QTRY_VERIFY(EditorPage::inOpenDialog(u"reason"_s));
        typeInto(qobject_cast<QLineEdit*>(EditorPage::inOpenDialog(u"reason"_s)), u"Новый дом на углу"_s);
        p.answer(u"confirmReason"_s);
        QTRY_COMPARE(p.writes().size(), 1);
        QCOMPARE(p.writes().first().path, kMapPath);
        const QJsonObject body = onlyWrite(p);
        QCOMPARE(body["reason"].toString(), u"Новый дом на углу"_s);
        QVERIFY(body["location"].isObject());
        // All three areas are sent although one vertex of the first was moved: the request holds
        // the whole list, not the difference.
        QCOMPARE(body["areas"].toArray().size(), 3);
        // Every coordinate sent has six decimals at most, rounded from what was drawn.
        for (const QJsonValue& a : body["areas"].toArray())
            for (const QJsonValue& pair : a["polygon"].toArray())
                for (const QJsonValue& v : pair.toArray())
                    QVERIFY2(decimals(v.toDouble()) <= 6, qPrintable(QString::number(v.toDouble(), 'g', 17)));
        const QJsonArray sent = body["areas"][0]["polygon"][2].toArray();
        // Rounding to six decimals moves a value by at most half of the last place, 5e-7. For
        // example 43.2500004 becomes 43.25, off by 4e-7. Cutting the digits off could miss by
        // almost 1e-6 and would fail here.
        QVERIFY(std::abs(sent[0].toDouble() - moved.lat) <= 5e-7 && std::abs(sent[1].toDouble() - moved.lng) <= 5e-7);
        QVERIFY(decimals(body["location"]["latitude"].toDouble()) <= 6);
        QTRY_COMPARE(p.message(), u"Карта сохранена, прежние границы остались в истории"_s);
        // After the save: no history, and the button says it is saved.
        QVERIFY(!p.enabled(u"undoStep"_s));
        // Saving empties both directions of the history, so no step can lead back across a save.
        QVERIFY(!p.enabled(u"redoStep"_s));
        QVERIFY(!p.enabled(u"saveMap"_s));
        QCOMPARE(p.find<TabroButton>(u"saveMap"_s)->params().label, u"Карта сохранена"_s);
        QVERIFY(!p.shows(u"unsavedMap"_s));
    }

    void areasAloneSendNoLocation() {
        EditorPage p;
        p.open();
        moveVertex(p);
        p.press(u"saveMap"_s);
        QTRY_VERIFY(EditorPage::inOpenDialog(u"reason"_s));
        typeInto(qobject_cast<QLineEdit*>(EditorPage::inOpenDialog(u"reason"_s)), u"сдвиг"_s);
        p.answer(u"confirmReason"_s);
        QTRY_COMPARE(p.writes().size(), 1);
        // Without the location field the request says nothing of the branch point, which was not
        // touched here.
        QVERIFY(!onlyWrite(p).contains("location"));
        QTRY_COMPARE(p.message(), u"Карта сохранена, прежние границы остались в истории"_s);
    }

    void aShortOrDismissedReasonSendsNothing() {
        EditorPage p;
        p.open();
        moveVertex(p);
        // Taken after the edit, so the history compared at the end already holds the vertex step.
        const EditorPage::Kept before = p.kept();
        p.press(u"saveMap"_s);
        QTRY_VERIFY(EditorPage::inOpenDialog(u"reason"_s));
        typeInto(qobject_cast<QLineEdit*>(EditorPage::inOpenDialog(u"reason"_s)), u" аб "_s);
        // For a reason this short the confirm button is given no action at all, so pressing it
        // could not send anything.
        QVERIFY(!qobject_cast<TabroButton*>(EditorPage::inOpenDialog(u"confirmReason"_s))->params().action);
        p.answer(u"reasonBack"_s);
        QTRY_VERIFY(!EditorPage::inOpenDialog(u"reason"_s));
        // The client's requests are waited for first. An empty list of writes read too early would
        // prove nothing.
        QVERIFY(allAnswered(*p.f->controller->api().client()));
        QVERIFY(p.writes().isEmpty());
        QVERIFY(p.screen->_dirty());
        QVERIFY(p.shows(u"unsavedMap"_s));
        // Backing out of the dialog costs no work: the map is still unsaved and its history is as
        // long as before.
        QCOMPARE(p.kept().undo, before.undo);
    }

    void aRefusedSaveKeepsEverything() {
        EditorPage p;
        p.open();
        // Set before the save is pressed, so the fake server refuses it with this text. The page
        // then shows the server's own words, which the test waits for below.
        p.f->server.on("PUT", kMapPath, FakeResponse::error(422, u"INVALID"_s, u"Зона пересекает соседнюю"_s));
        moveVertex(p);
        p.press(u"setBranchPoint"_s);
        p.press(u"cancelMode"_s);
        // Taken after the branch point mode was opened and cancelled, so it holds exactly what the
        // save starts from.
        const EditorPage::Kept before = p.kept();
        p.press(u"saveMap"_s);
        QTRY_VERIFY(EditorPage::inOpenDialog(u"reason"_s));
        typeInto(qobject_cast<QLineEdit*>(EditorPage::inOpenDialog(u"reason"_s)), u"сдвиг"_s);
        p.answer(u"confirmReason"_s);
        QTRY_COMPARE(p.message(), u"Зона пересекает соседнюю"_s);
        const EditorPage::Kept after = p.kept();
        // A refusal drops neither the borders nor the steps, and the save button stays enabled.
        // The user can undo, edit further or try again.
        QVERIFY(_sameAreas(after.areas, before.areas));
        QCOMPARE(after.undo, before.undo);
        QVERIFY(p.enabled(u"undoStep"_s));
        QVERIFY(p.shows(u"unsavedMap"_s));
        QVERIFY(p.enabled(u"saveMap"_s));
    }

    void undoingBackToTheLoadedMapIsSavedAgain() {
        EditorPage p;
        p.open();
        moveVertex(p);
        QVERIFY(p.shows(u"unsavedMap"_s));
        p.press(u"undoStep"_s);
        // Being unsaved is not a flag that stays up once something was edited. Back at the loaded
        // map the page is clean again, though the step can still be redone.
        QVERIFY(!p.screen->_dirty());
        QVERIFY(!p.shows(u"unsavedMap"_s));
        QCOMPARE(p.find<TabroButton>(u"saveMap"_s)->params().label, u"Карта сохранена"_s);
        QVERIFY(!p.enabled(u"saveMap"_s));
        QVERIFY(p.enabled(u"redoStep"_s));
    }
};

// LeaveGuard::allow() asks the open page whether it may be left, and the page answers through a
// dialog when it has unsaved changes. The tests hold the returned task, answer the dialog and then
// read the task's result.
class ZoneLeaveTest : public QObject {
    Q_OBJECT
    TempSettings _settings;

    // The borders mode is left open on purpose of the check, unlike in moveVertex: the question on
    // leaving has to come while a mode is still under way.
    static void makeDirty(EditorPage& p) {
        p.press(u"editBorders"_s);
        p.drag(u"vertex-0-1"_s, p.at(u"vertex-0-1"_s) + QPoint(-30, 20));
        QVERIFY(p.screen->_dirty());
    }

private Q_SLOTS:
    void theThreeAnswers_data() {
        QTest::addColumn<QString>("press");
        QTest::addColumn<bool>("failingSave");
        QTest::addColumn<bool>("allowed");
        // The number of write requests expected, counted as sent and not as accepted: the failing
        // save below also counts as one.
        QTest::addColumn<int>("writes");
        QTest::newRow("stay") << u"leaveStay"_s << false << false << 0;
        QTest::newRow("discard") << u"leaveDiscard"_s << false << true << 0;
        QTest::newRow("save") << u"leaveSave"_s << false << true << 1;
        // The save was asked for and tried, so there is one write, but leaving is refused because
        // the changes are still held by the page alone.
        QTest::newRow("a failing save stays") << u"leaveSave"_s << true << false << 1;
    }
    void theThreeAnswers() {
        QFETCH(QString, press);
        QFETCH(bool, failingSave);
        QFETCH(bool, allowed);
        QFETCH(int, writes);
        EditorPage p;
        p.open();
        if (failingSave)
            p.f->server.on("PUT", kMapPath, FakeResponse::error(500, u"INTERNAL"_s));
        makeDirty(p);
        // The call returns a running task while the dialog waits for its answer, so the test can
        // go on and press a button. The result may be read only once isDone() is true.
        const TabroSharedTask<bool> leave(LeaveGuard::allow());
        QTRY_VERIFY(EditorPage::inOpenDialog(u"leaveMap"_s));
        QCOMPARE(qobject_cast<QLabel*>(EditorPage::inOpenDialog(u"leaveMap.text"_s))->text(),
                 u"Если уйти без сохранения, изменения зон пропадут"_s);
        p.answer(press);
        // Saving from this dialog takes the same road as the save button: changed borders still
        // need a reason, so a second dialog follows the first.
        if (press == u"leaveSave"_s) {
            QTRY_VERIFY(EditorPage::inOpenDialog(u"reason"_s));
            typeInto(qobject_cast<QLineEdit*>(EditorPage::inOpenDialog(u"reason"_s)), u"сдвиг"_s);
            p.answer(u"confirmReason"_s);
        }
        QTRY_VERIFY(leave.isDone());
        QCOMPARE(leave.result(), allowed);
        QCOMPARE(p.writes().size(), writes);
    }

    void closedUnderTheDialogOnlyDiscardLeaves_data() {
        QTest::addColumn<QString>("press");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("discard") << u"leaveDiscard"_s << true;
        QTest::newRow("save") << u"leaveSave"_s << false;
        QTest::newRow("stay") << u"leaveStay"_s << false;
    }
    // Here the page is destroyed while its question is open. The dialog outlives it, and its
    // answer has to be handled without touching the page.
    void closedUnderTheDialogOnlyDiscardLeaves() {
        QFETCH(QString, press);
        QFETCH(bool, allowed);
        EditorPage p;
        p.open();
        makeDirty(p);
        const TabroSharedTask<bool> leave(LeaveGuard::allow());
        QTRY_VERIFY(EditorPage::inOpenDialog(u"leaveMap"_s));
        // From here on the edited map is gone with its page. Discard can still allow leaving, but
        // save has nothing left to send and so answers false with no write.
        delete p.screen.data();
        p.answer(press);
        QTRY_VERIFY(leave.isDone());
        QCOMPARE(leave.result(), allowed);
        QVERIFY(p.writes().isEmpty());
        // The page's check left the slot with the page.
        QVERIFY(!LeaveGuard::current());
    }

    // A drawing that was not finished is no change to the map, so leaving throws it away without a
    // question.
    void aDraftAloneAsksNothing() {
        EditorPage p;
        p.open();
        p.press(u"draw-NEAR"_s);
        p.tap({100, 100});
        p.tap({160, 100});
        // Two points are below the three an area needs, and they live in _draft, apart from
        // _areas.
        QCOMPARE(p.screen->_draft.size(), 2);
        const TabroSharedTask<bool> leave(LeaveGuard::allow());
        QTRY_VERIFY(leave.isDone());
        QVERIFY(leave.result());
        QVERIFY(!EditorPage::inOpenDialog(u"leaveMap"_s));
    }
};

// These tests work with real mouse events on the map view. Handles are found by key and turned
// into pixels right before use, and after an edit the areas, the message and the lengths of the
// undo and redo stacks show what it did.
class ZoneEditingTest : public QObject {
    Q_OBJECT
    TempSettings _settings;

private Q_SLOTS:
    void dragsOfVerticesAndMidpoints() {
        EditorPage p;
        p.open();
        p.press(u"editBorders"_s);
        QCOMPARE(p.screen->_mode, ZoneEditMode::borders);
        // A list of its own value: Qt's lists share data until one is written to, so later edits
        // of _areas leave this one as loaded.
        const QList<ZoneArea> loaded = p.screen->_areas;

        // A press and release without a move: no step, no message.
        const QPoint vertex = p.at(u"vertex-0-1"_s);
        QTest::mouseClick(p.view(), Qt::LeftButton, {}, vertex);
        // Pressing a midpoint is not enough to add a vertex. It is added only when the handle is
        // moved, or each stray click would leave an extra point on a border.
        QTest::mouseClick(p.view(), Qt::LeftButton, {}, p.at(u"mid-0-1"_s));
        QVERIFY(_sameAreas(p.screen->_areas, loaded));
        QVERIFY(p.screen->_undoStack.isEmpty());
        QVERIFY(p.message().isEmpty());

        // The closing side's midpoint adds its vertex after the last one.
        const QPoint south = p.at(u"mid-0-3"_s) + QPoint(0, 40);
        // mid-0-3 lies on the side from vertex 3 back to vertex 0. Its new vertex belongs after
        // vertex 3, at index 4 of a polygon that now has 5, and not at the front of the list.
        p.drag(u"mid-0-3"_s, south);
        QCOMPARE(p.screen->_areas[0].polygon.size(), 5);
        // Compared on the map: the page lays itself out again once the check has answered.
        QVERIFY(_samePoint(p.screen->_areas[0].polygon[4], GeoPoint{p.dropped.lat, p.dropped.lng}));
        QCOMPARE(p.screen->_undoStack.size(), 1);

        // A border dragged across itself jumps back with its message and no step.
        const QList<ZoneArea> before = p.screen->_areas;
        const QPoint below = p.at(GeoPoint{43.15, 76.92});
        // The target is given in degrees and turned into pixels just before the drag. The crossing
        // is judged when the drag ends, and the refused shape is replaced by the one from before
        // the press.
        p.drag(u"vertex-0-1"_s, below);
        QVERIFY(_sameAreas(p.screen->_areas, before));
        QCOMPARE(p.message(), u"Граница зоны не может пересекать сама себя. Шаг отменён"_s);
        QCOMPARE(p.screen->_undoStack.size(), 1);

        // 300 moves are one step: one undo goes back to before the drag.
        p.drag(u"vertex-0-2"_s, p.at(u"vertex-0-2"_s) + QPoint(60, -45), 300);
        // The history grows when a drag is finished, not with each move. The count goes from 1 to
        // 2: the added vertex and this drag.
        QCOMPARE(p.screen->_undoStack.size(), 2);
        p.press(u"undoStep"_s);
        QVERIFY(_sameAreas(p.screen->_areas, before));
        p.press(u"undoStep"_s);
        QVERIFY(_sameAreas(p.screen->_areas, loaded));
        // The two steps that can be redone are the added vertex and the long drag. The clicks and
        // the refused drag left nothing in the history.
        QCOMPARE(p.screen->_redoStack.size(), 2);
    }

    void whileADragLivesTheMapAndTheHistoryRest() {
        EditorPage p;
        p.open();
        p.press(u"editBorders"_s);
        const QPoint from = p.at(u"vertex-0-0"_s);
        // Press and move are sent one by one instead of through p.drag, so that the test can look
        // at the page while the button is still down.
        QTest::mousePress(p.view(), Qt::LeftButton, {}, from);
        QTest::mouseMove(p.view(), from + QPoint(20, 20));
        QVERIFY(p.screen->_hold.has_value());
        // With gestures on, the same movement would also pan the map under the vertex being
        // dragged.
        QVERIFY(!p.view()->gesturesEnabled());
        // Saving and undoing rest during a drag, because _areas may hold a shape that has not been
        // checked yet and may still be taken back.
        QVERIFY(!p.enabled(u"saveMap"_s));
        QVERIFY(!p.screen->_canUndo());
        // The dragged vertex is the red one.
        QTest::mouseRelease(p.view(), Qt::LeftButton, {}, from + QPoint(20, 20));
        // The finished border is checked after the release, so the page needs time to take the
        // result before it is free again.
        p.settle();
        QVERIFY(p.view()->gesturesEnabled());
        QVERIFY(p.enabled(u"saveMap"_s));
    }

    void theRightButtonDeletesAndNeverDrags() {
        EditorPage p;
        p.open();
        p.press(u"editBorders"_s);
        // A triangle keeps its three vertices, before any dialog.
        QTest::mouseClick(p.view(), Qt::RightButton, {}, p.at(u"vertex-1-0"_s));
        // Area 1 is a triangle, and deleting one of its vertices would leave two points. The
        // refusal comes at once, without asking the user to confirm something that cannot be done.
        QCOMPARE(p.message(), u"В части зоны должно остаться не меньше трёх вершин"_s);
        QVERIFY(!EditorPage::inOpenDialog(u"vertexDeleteConfirm"_s));

        // A right press moved over the map drags nothing; its release asks about the vertex.
        const QPoint vertex = p.at(u"vertex-0-3"_s);
        QTest::mousePress(p.view(), Qt::RightButton, {}, vertex);
        // _hold is what a drag lives in. The right button never fills it, so its release is free
        // to mean delete.
        QVERIFY(!p.screen->_hold);
        QTest::mouseRelease(p.view(), Qt::RightButton, {}, vertex);
        QTRY_VERIFY(EditorPage::inOpenDialog(u"vertexDeleteConfirm"_s));
        p.answer(u"vertexDeleteCancel"_s);
        QTRY_VERIFY(!EditorPage::inOpenDialog(u"vertexDeleteConfirm"_s));
        // Declining leaves the four vertices and, as the count of one step at the end shows, adds
        // nothing to the history.
        QCOMPARE(p.screen->_areas[0].polygon.size(), 4);

        QTest::mouseClick(p.view(), Qt::RightButton, {}, vertex);
        p.answer(u"vertexDeleteOk"_s);
        QTRY_COMPARE(p.screen->_areas[0].polygon.size(), 3);
        QCOMPARE(p.screen->_undoStack.size(), 1);
    }

    void drawingWithItsHistoryAndRefusals() {
        EditorPage p;
        p.open();
        p.press(u"editBorders"_s);
        p.drag(u"vertex-0-2"_s, p.at(u"vertex-0-2"_s) + QPoint(30, 0));
        p.press(u"finishBorders"_s);
        // This one area step is the mark for the rest of the test: whatever is done to the draft
        // must leave the area history at 1.
        QCOMPARE(p.screen->_undoStack.size(), 1);
        p.press(u"draw-NEAR"_s);
        QCOMPARE(p.screen->_mode, ZoneEditMode::draw);
        // Area steps exist, yet undo waits for the first point.
        QVERIFY(!p.enabled(u"undoStep"_s));
        QVERIFY(!p.shows(u"removeDraftPoint"_s));
        // Positions in pixels on the map view. The points a, b and d are the triangle that is
        // finished in the end, while c is there to be undone, redone and removed.
        const QPoint a(90, 90), b(200, 90), c(150, 200), d(110, 220);
        p.tap(a);
        p.tap(b);
        QCOMPARE(p.text(u"modeHint"_s), u"Центр: нажимайте на карту по границе зоны, точек: 2"_s);
        // Two points are not an area yet.
        p.press(u"finishDraw"_s);
        QCOMPARE(p.message(), u"Часть зоны: нужно не меньше трёх точек"_s);
        QCOMPARE(p.screen->_mode, ZoneEditMode::draw);
        p.tap(c);
        // While drawing, undo and redo move along the draft's own points, from 3 to 2 and back,
        // and do not touch the steps made on the areas.
        p.press(u"undoStep"_s);
        QCOMPARE(p.screen->_draft.size(), 2);
        p.press(u"redoStep"_s);
        QCOMPARE(p.screen->_draft.size(), 3);
        QCOMPARE(p.at(p.screen->_draft[2]), c);
        p.press(u"removeDraftPoint"_s);
        // Setting a new point after one was removed starts another line of work, so the point c
        // can no longer be redone.
        p.tap(d);
        QCOMPARE(p.screen->_draft.size(), 3);
        QCOMPARE(p.at(p.screen->_draft[2]), d);
        QVERIFY(!p.enabled(u"redoStep"_s));
        QCOMPARE(p.screen->_undoStack.size(), 1);

        // A chain that crosses itself cannot be finished.
        p.tap(QPoint(200, 230));
        // The side that closes the shape counts too. It runs from (200, 230) back to a (90, 90)
        // and meets the side from b (200, 90) to d (110, 220) near (148, 164). The sides drawn so
        // far do not cross each other.
        QVERIFY(selfCrossingOf(p.screen->_draft));
        p.press(u"finishDraw"_s);
        p.settle();
        QCOMPARE(p.message(), u"Граница зоны не может пересекать сама себя: уберите последнюю точку и поставьте иначе"_s);
        // The refused drawing keeps its four points, so the user can take back the last one
        // instead of starting again.
        QCOMPARE(p.screen->_draft.size(), 4);
        p.press(u"removeDraftPoint"_s);
        p.press(u"finishDraw"_s);
        p.settle();
        QCOMPARE(p.screen->_mode, ZoneEditMode::view);
        QCOMPARE(p.screen->_areas.size(), 4);
        // The button pressed was draw-NEAR, and the new area is given to the zone behind it,
        // appended after the loaded areas.
        QCOMPARE(p.screen->_areas.last().zoneId, u"z1"_s);
        // The new area is one step.
        p.press(u"undoStep"_s);
        // However many points were tapped, a finished drawing is one area step on top of the
        // earlier vertex drag. One undo takes the whole area away and the count returns to 1.
        QCOMPARE(p.screen->_areas.size(), 3);
        QCOMPARE(p.screen->_undoStack.size(), 1);
    }

    // A border that repeats its first point at the end is a closed ring, not a crossing: its
    // vertices drag and go, and a drawing that ends on its first point is finished.
    void aClosedRingStaysEditable() {
        // The first area is replaced by a ring of five points whose last one equals its first.
        // Such a ring has four corners, and its zero-length closing side must not be taken for a
        // crossing.
        QJsonObject closed = sampleMap();
        QJsonArray areas = closed.value("areas").toArray();
        areas.replace(0, QJsonObject{{"zoneId", "z1"},
                                     {"polygon", ring({{43.19, 76.87}, {43.29, 76.87}, {43.29, 76.97}, {43.19, 76.97},
                                                       {43.19, 76.87}})}});
        closed.insert("areas", areas);
        EditorPage p({1200, 800}, closed);
        p.open();
        p.press(u"editBorders"_s);
        // A corner away from the repeated one, so the drag leaves the first and last points equal.
        const GeoPoint corner = p.screen->_areas[0].polygon[2];
        p.drag(u"vertex-0-2"_s, p.at(u"vertex-0-2"_s) + QPoint(-25, 15));
        QVERIFY(!_samePoint(p.screen->_areas[0].polygon[2], corner));
        // The repeated last point is neither dropped on loading nor lost by an edit: it still
        // counts as one of the five.
        QCOMPARE(p.screen->_areas[0].polygon.size(), 5);
        QCOMPARE(p.screen->_undoStack.size(), 1);
        QVERIFY(p.message().isEmpty());

        QTest::mouseClick(p.view(), Qt::RightButton, {}, p.at(u"vertex-0-1"_s));
        p.answer(u"vertexDeleteOk"_s);
        // Three different corners and the repeated first point are left, which is still an area.
        QTRY_COMPARE(p.screen->_areas[0].polygon.size(), 4);
        QCOMPARE(p.screen->_undoStack.size(), 2);
        p.press(u"finishBorders"_s);

        p.press(u"draw-NEAR"_s);
        const QPoint a(90, 90);
        // The last tap falls on the first point again. That closes the drawing and is kept as a
        // fourth point, since the equal points are not next to each other in the list.
        for (const QPoint at : {a, QPoint(200, 90), QPoint(150, 200), a})
            p.tap(at);
        p.press(u"finishDraw"_s);
        p.settle();
        QCOMPARE(p.screen->_mode, ZoneEditMode::view);
        QCOMPARE(p.screen->_areas.size(), 4);
        QCOMPARE(p.screen->_areas.last().polygon.size(), 4);
    }

    // A point repeated right after itself is one point: read so, placed once by a double click,
    // and a vertex dragged onto its neighbour becomes that vertex, never a crossing.
    void aRepeatedPointIsOnePoint() {
        // Six points are sent, with one corner doubled in the middle and another at the end. Each
        // pair stands side by side in the list, so four points remain after reading.
        QJsonObject repeated = sampleMap();
        QJsonArray areas = repeated.value("areas").toArray();
        areas.replace(0, QJsonObject{{"zoneId", "z1"},
                                     {"polygon", ring({{43.19, 76.87}, {43.29, 76.87}, {43.29, 76.87}, {43.29, 76.97},
                                                       {43.19, 76.97}, {43.19, 76.97}})}});
        repeated.insert("areas", areas);
        EditorPage p({1200, 800}, repeated);
        p.open();
        QCOMPARE(p.screen->_areas[0].polygon.size(), 4);
        p.press(u"editBorders"_s);
        p.drag(u"vertex-0-2"_s, p.at(u"vertex-0-2"_s) + QPoint(20, -10));
        QVERIFY(p.message().isEmpty());
        QCOMPARE(p.screen->_undoStack.size(), 1);

        // Onto its neighbour, to the micro-degree.
        const GeoPoint neighbour = p.screen->_areas[0].polygon[1];
        const QPoint from = p.at(u"vertex-0-2"_s);
        QTest::mousePress(p.view(), Qt::LeftButton, {}, from);
        // The hold is moved directly because a mouse cannot aim this finely. The offset of 1e-8 is
        // ten times the 1e-9 allowed by _samePoint, so neighbours are merged by a wider measure
        // than the one that tells changes.
        QVERIFY(p.screen->_moveHold(GeoPoint{.lat = neighbour.lat + 1e-8, .lng = neighbour.lng}));
        // The button comes up where it went down, yet the vertex keeps the place given by
        // _moveHold: a release does not set the position anew.
        QTest::mouseRelease(p.view(), Qt::LeftButton, {}, from);
        p.settle();
        QVERIFY(p.message().isEmpty());
        // The vertex has become its neighbour, so one of the two goes and four points become
        // three. It counts as an ordinary step, without the message about a crossing.
        QCOMPARE(p.screen->_areas[0].polygon.size(), 3);
        QCOMPARE(p.screen->_undoStack.size(), 2);
        p.press(u"finishBorders"_s);

        p.press(u"draw-NEAR"_s);
        const QPoint b(200, 90);
        p.tap(QPoint(90, 90));
        // A double click brings two presses on one spot, and the tap after it a third. Together
        // they place one point, so the draft holds two with the first tap.
        QTest::mouseDClick(p.view(), Qt::LeftButton, {}, b);
        p.tap(b);
        QCOMPARE(p.screen->_draft.size(), 2);
        p.tap(QPoint(150, 200));
        p.press(u"finishDraw"_s);
        p.settle();
        QCOMPARE(p.screen->_mode, ZoneEditMode::view);
        QCOMPARE(p.screen->_areas.last().polygon.size(), 3);
    }

    // The branch point can be moved in two ways, and both ask before the move becomes a step. The
    // first half declines and then confirms a tap, the second does the same with a drag in the
    // borders mode.
    void theBranchPointByTapAndByDrag() {
        EditorPage p;
        p.open();
        const std::optional<GeoPoint> loaded = p.screen->_branchPoint;
        p.press(u"setBranchPoint"_s);
        p.tap(QPoint(100, 120));
        QTRY_VERIFY(EditorPage::inOpenDialog(u"branchPointConfirm"_s));
        p.answer(u"branchPointCancel"_s);
        QTRY_VERIFY(!EditorPage::inOpenDialog(u"branchPointConfirm"_s));
        // Declined: the mode stays and the next tap asks again.
        QCOMPARE(p.screen->_mode, ZoneEditMode::branchPoint);
        QVERIFY(_samePoint(p.screen->_branchPoint, loaded));
        // The map moves up when the mode card goes: the point is where the tap was on the map.
        const TabroMapPoint tapped = p.view()->toMapPoint(QPointF(100, 120));
        p.tap(QPoint(100, 120));
        p.answer(u"branchPointOk"_s);
        QTRY_COMPARE(p.screen->_mode, ZoneEditMode::view);
        QVERIFY(_samePoint(p.screen->_branchPoint, GeoPoint{tapped.lat, tapped.lng}));
        QCOMPARE(p.message(), u"Точка перенесена"_s);
        // The message carries no duration of its own. Its action is called directly below, in
        // place of a press on its button.
        QVERIFY(!p.shownMessage()->duration);
        // Its action undoes the latest step.
        p.shownMessage()->onAction();
        QVERIFY(_samePoint(p.screen->_branchPoint, loaded));

        p.press(u"editBorders"_s);
        const QPoint to = p.at(u"branchPoint"_s) + QPoint(50, 30);
        p.drag(u"branchPoint"_s, to);
        QTRY_VERIFY(EditorPage::inOpenDialog(u"branchPointConfirm"_s));
        // Until the answer the point stays where it was dropped.
        QCOMPARE(p.at(*p.screen->_branchPoint), to);
        // Counted while the dialog is open, with the point already shown at its new place. Cancel
        // must leave this number as it is and confirm must add exactly one.
        const qsizetype steps = p.screen->_undoStack.size();
        p.answer(u"branchPointCancel"_s);
        // Declining a drag has more to do than declining a tap: the marker was already moved, so
        // the point has to be put back.
        QTRY_VERIFY(_samePoint(p.screen->_branchPoint, loaded));
        QCOMPARE(p.screen->_undoStack.size(), steps);
        QTRY_VERIFY(!EditorPage::inOpenDialog(u"branchPointConfirm"_s));
        p.drag(u"branchPoint"_s, to);
        const TabroMapPoint dropped = p.view()->toMapPoint(QPointF(to));
        p.answer(u"branchPointOk"_s);
        QTRY_COMPARE(p.screen->_undoStack.size(), steps + 1);
        QCOMPARE(p.message(), u"Точка перенесена"_s);
        QVERIFY(_samePoint(p.screen->_branchPoint, GeoPoint{dropped.lat, dropped.lng}));
    }

    void theMarkersOfEachMode() {
        EditorPage p;
        p.open();
        // In view: the branch point alone, passing presses to the map.
        QCOMPARE(p.view()->markers().size(), 1);
        QVERIFY(p.view()->markers()[0].passive);
        p.press(u"editBorders"_s);
        // A reference to the view's own list, read only while the borders mode lasts. After the
        // mode changes below, the markers are fetched from the view again.
        const QList<TabroMapMarker>& markers = p.view()->markers();
        // Midpoints then vertices of each area, the branch point last.
        QCOMPARE(markers.size(), 2 * (4 + 3 + 4) + 1);
        QCOMPARE(markers[0].key, u"mid-0-0"_s);
        // The first area's four midpoints take the places 0 to 3, so its first vertex stands at 4.
        QCOMPARE(markers[4].key, u"vertex-0-0"_s);
        QCOMPARE(markers.last().key, u"branchPoint"_s);
        // markerIndex gives an optional, and reading it without a check relies on the key being
        // there, as the checks above have shown for both keys.
        const TabroMapMarker& vertex = markers[*p.view()->markerIndex(u"vertex-0-0"_s)];
        const TabroMapMarker& mid = markers[*p.view()->markerIndex(u"mid-0-0"_s)];
        QCOMPARE(vertex.size, QSizeF(28, 28));
        QCOMPARE(mid.size, QSizeF(24, 24));
        QCOMPARE(markers.last().size, QSizeF(40, 40));
        QCOMPARE(vertex.cursor, std::optional(Qt::OpenHandCursor));
        QCOMPARE(mid.cursor, std::optional(Qt::DragCopyCursor));
        // The midpoint stands halfway along its side.
        const QList<GeoPoint>& square = p.screen->_areas[0].polygon;
        QCOMPARE(mid.point.lat, (square[0].lat + square[1].lat) / 2);
        QCOMPARE(mid.point.lng, (square[0].lng + square[1].lng) / 2);
        // The pointer takes the marker's shape over it.
        const QPointF over = p.at(u"vertex-0-0"_s);
        // A move with no button held, sent straight to the view, so the result does not depend on
        // where the real pointer is.
        QMouseEvent hover(QEvent::MouseMove, over, p.view()->mapToGlobal(over), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(p.view(), &hover);
        QCOMPARE(p.view()->cursor().shape(), Qt::OpenHandCursor);
        p.press(u"finishBorders"_s);
        p.press(u"draw-EAST"_s);
        p.tap({90, 90});
        // Points of a draft are small and let presses through to the map, so the next point can be
        // set close to an earlier one.
        QCOMPARE(p.view()->markers().first().size, QSizeF(14, 14));
        QVERIFY(p.view()->markers().first().passive);
    }

    void shortcutsUndoAndRedo() {
        EditorPage p;
        p.open();
        p.press(u"editBorders"_s);
        p.drag(u"vertex-0-2"_s, p.at(u"vertex-0-2"_s) + QPoint(30, 0));
        // The keys are sent to the page itself, so it is given the focus first.
        p.screen->setFocus();
        QTest::keyClick(p.screen, Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(p.screen->_undoStack.isEmpty());
        QTest::keyClick(p.screen, Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(p.screen->_undoStack.size(), 1);
        QTest::keyClick(p.screen, Qt::Key_Z, Qt::ControlModifier);
        // Redo answers to Ctrl+Shift+Z as well as to Ctrl+Y. The number of steps goes 1, 0, 1, 0
        // and back to 1.
        QTest::keyClick(p.screen, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(p.screen->_undoStack.size(), 1);
    }

private:
    static bool selfCrossingOf(const QList<GeoPoint>& points) { return selfCrossing(points); }
};

// These tests look at the page around the map: where the camera starts, what is built for a map
// that cannot be edited, and how the form follows width, language and theme.
class ZonePageTest : public QObject {
    Q_OBJECT
    TempSettings _settings;

private Q_SLOTS:
    void theCameraStartsAtTheViewElseTheCentre_data() {
        QTest::addColumn<QJsonValue>("view");
        QTest::addColumn<QJsonValue>("center");
        QTest::addColumn<double>("lat");
        QTest::addColumn<double>("zoom");
        const QJsonObject view{{"lat", 51.1}, {"lng", 71.4}};
        const QJsonObject center{{"lat", 43.24}, {"lng", 76.92}};
        // Both are given with different latitudes, so 51.1 shows that the view wins over the
        // centre. An empty QJsonValue in the rows below means that the field is left out of the
        // map.
        QTest::newRow("view") << QJsonValue(view) << QJsonValue(center) << 51.1 << 11.5;
        QTest::newRow("centre") << QJsonValue() << QJsonValue(center) << 43.24 << 11.5;
        // With nothing to start from, the camera stands at latitude 0, zoomed far out.
        QTest::newRow("neither") << QJsonValue() << QJsonValue() << 0.0 << 2.0;
    }
    void theCameraStartsAtTheViewElseTheCentre() {
        QFETCH(QJsonValue, view);
        QFETCH(QJsonValue, center);
        QFETCH(double, lat);
        QFETCH(double, zoom);
        QJsonObject map = sampleMap();
        // Taken out first, so that a centre from the sample cannot stand in for one the row leaves
        // out.
        map.remove("center");
        if (view.isObject())
            map.insert("view", view);
        if (center.isObject())
            map.insert("center", center);
        EditorPage p({1200, 800}, map);
        p.open();
        QCOMPARE(p.view()->zoom(), zoom);
        QVERIFY(std::abs(p.view()->center().lat - lat) < 1e-9);
    }

    void aMapThatIsNotEditable() {
        QJsonObject map = sampleMap();
        map.insert("editable", false);
        // One size for each of the two forms, because they build their action buttons differently.
        for (const QSize size : {QSize(1200, 800), QSize(600, 800)}) {
            EditorPage p(size, map);
            p.open();
            QVERIFY(!p.find(u"undoStep"_s));
            QVERIFY(!p.find(u"saveMap"_s));
            QVERIFY(!p.find(u"setBranchPoint"_s));
            QVERIFY(!p.find(u"editBorders"_s));
            // Without the shortcuts the keyboard has no way to edit either. It is not enough that
            // the buttons are missing.
            QVERIFY(p.screen->findChildren<QShortcut*>().isEmpty());
            QVERIFY(p.shows(u"viewOnly"_s));
        }
    }

    void anInactiveZoneIsGrey() {
        EditorPage p;
        p.open();
        const QList<TabroMapPolygon> layers = p.screen->_polygons();
        QCOMPARE(layers.size(), 3);
        // In reverse: the first area lies on top.
        QCOMPARE(layers[2].border, zoneColor(u"#56DB40"_s));
        QCOMPARE(layers[1].border, zoneColor(u"#1E98FF"_s));
        // Without a colour of its own zoneColor gives the fallback, which is what the inactive
        // zone's area is drawn with.
        QCOMPARE(layers[0].border, zoneColor(std::nullopt));
        // The tolerance leaves room for QColor, which keeps the alpha in whole steps and not as
        // the exact fraction.
        QVERIFY(std::abs(layers[2].fill.alphaF() - 0.18) < 0.01);
    }

    void theLayoutFollowsTheWindow_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("wide");
        // The two widths on either side of the limit: the wide form begins at exactly 900.
        QTest::newRow("899") << 899 << false;
        QTest::newRow("900") << 900 << true;
    }
    void theLayoutFollowsTheWindow() {
        QFETCH(int, width);
        QFETCH(bool, wide);
        EditorPage p({width, 800});
        p.open();
        // The form is chosen once the page has its size, so the first check waits and the ones
        // after it can read at once.
        QTRY_COMPARE(p.shows(u"zoneEditorWide"_s), wide);
        QCOMPARE(p.shows(u"zoneEditorNarrow"_s), !wide);
        QCOMPARE(p.shows(u"zoneEditorHeader"_s), wide);
        QCOMPARE(p.shows(u"zonePanelEdge"_s), !wide);
        if (!wide) {
            QCOMPARE(p.find(u"zoneMapBox"_s)->height(), 260);
            // The history floats on the map, the short actions stand in the panel.
            QVERIFY(qobject_cast<RoundAction*>(p.find(u"undoStep"_s)));
            QCOMPARE(p.find<TabroButton>(u"saveMap"_s)->params().label, u"Карта сохранена"_s);
        } else {
            QCOMPARE(p.find(u"zonePanel"_s)->width(), 360);
            QVERIFY(qobject_cast<TabroButton*>(p.find(u"undoStep"_s)));
        }
        QCOMPARE(p.find(u"zoneMapBox"_s)->isAncestorOf(p.find(u"mapAttribution"_s)), true);
        // The borders hint is the short one below 600.
        p.press(u"editBorders"_s);
        QVERIFY(p.text(u"modeHint"_s).startsWith(u"Тяните вершину или точку филиала"_s));
        // The window is made smaller while the borders mode is on. From 900 this also changes the
        // form, and the mode and its hint have to survive that.
        p.window->resize(560, 800);
        QTRY_VERIFY(p.text(u"modeHint"_s).startsWith(u"Тяните вершины и точку филиала"_s));
        QVERIFY(p.shows(u"zoneEditorNarrow"_s));
    }

    // Beside the navigation the page's own width decides, over the text scale: a 1024x640
    // window leaves the page some 760 pixels, the narrow form with the map above the panel; a
    // resize within the class keeps the page and its parts.
    void theFormFollowsThePagesWidthClass_data() { widthClassRows(); }
    void theFormFollowsThePagesWidthClass() {
        const auto [window, scale, wide, within] = widthClassRow();
        EditorPage p;
        // Placed beside the navigation before opening, so the page is laid out from the start at
        // the width that is left to it.
        besideNavigation(p.window.get(), window, scale);
        p.open();
        QVERIFY(besideAt(p.screen, window.width()));
        QCOMPARE(p.shows(u"zoneEditorWide"_s), wide);
        QCOMPARE(p.shows(u"zoneEditorNarrow"_s), !wide);
        QCOMPARE(p.shows(u"zonePanelEdge"_s), !wide);
        // The long borders hint from a medium page.
        p.press(u"editBorders"_s);
        QVERIFY(p.text(u"modeHint"_s).startsWith(u"Тяните вершину или точку филиала"_s));
        // A QPointer turns null when its widget is destroyed, so a page that was rebuilt on resize
        // is caught even if the new one looks the same.
        const QList<QPointer<QWidget>> kept{p.find(wide ? u"zoneEditorWide"_s : u"zoneEditorNarrow"_s),
                                            p.find(u"zonePanel"_s), p.find(u"zoneMapBox"_s),
                                            p.find(u"saveMap"_s), p.find(u"modeHint"_s)};
        p.window->resize(within, window.height());
        QVERIFY(besideAt(p.screen, within));
        QCOMPARE(p.shows(u"zoneEditorWide"_s), wide);
        for (qsizetype i = 0; i < kept.size(); ++i)
            QVERIFY2(kept[i] && kept[i]->isVisible(), qPrintable(QString::number(i)));
        // The lookup must still lead to the very widget kept above, and not to a second one built
        // next to it.
        QCOMPARE(p.find(u"zonePanel"_s), kept[1].data());
        QCOMPARE(p.find(u"modeHint"_s), kept[4].data());
    }

    // A change of language or theme keeps the page, its panel and its cards: only their words
    // and colours change.
    void aSwitchKeepsThePage_data() {
        QTest::addColumn<int>("width");
        QTest::newRow("wide") << 1200;
        QTest::newRow("narrow") << 700;
    }
    void aSwitchKeepsThePage() {
        QFETCH(int, width);
        EditorPage p({width, 800});
        p.open();
        // A mode is opened first, so that its card is among the parts that have to live through
        // both switches.
        p.press(u"draw-EAST"_s);
        QTRY_VERIFY(p.shows(u"modeCard"_s));
        const QList<QPointer<QWidget>> kept{p.find(width >= 900 ? u"zoneEditorWide"_s : u"zoneEditorNarrow"_s),
                                            p.find(u"zonePanel"_s),
                                            p.find(u"zone-EAST"_s),
                                            p.find(u"inactiveZone-OLD"_s),
                                            p.find(u"zoneRules"_s),
                                            p.find(u"saveMap"_s),
                                            p.find(u"undoStep"_s),
                                            p.find(u"modeCard"_s)};
        for (const QPointer<QWidget>& widget : kept)
            QVERIFY(widget);
        const auto same = [&] {
            for (qsizetype i = 0; i < kept.size(); ++i)
                QVERIFY2(kept[i] && kept[i]->isVisible(), qPrintable(QString::number(i)));
        };

        // The returned guard has to be held in a variable: it keeps the language until the test
        // ends and then sets it back.
        const auto russianAgain = switchAppLanguage(u"kk"_s);
        // The page takes up the new language through queued work, so that has to run before its
        // texts are read.
        QVERIFY(queuedWorkDone());
        same();
        const DeliveryTexts& kk = appStrings().delivery();
        QCOMPARE(p.find<TabroButton>(u"saveMap"_s)->params().label, kk.mapIsSaved());
        // The zone's name comes from the map and stays as it is, while the words around it change.
        // The 0 is the number of points drawn so far.
        QCOMPARE(p.text(u"modeHint"_s), kk.drawHint(u"Восток"_s, 0));
        QCOMPARE(p.text(u"zoneTarget-EAST"_s), kk.targetNotSet());
        QVERIFY(shownTexts(kept[4]).contains(kk.howAddressGetsZone()));

        kitTestTheme(TabroBrightness::dark);
        // A failed check returns from the test at once. The guard sets the light theme back even
        // then, so later tests do not start in the dark.
        const auto lightAgain = qScopeGuard([] { kitTestTheme(); });
        QVERIFY(queuedWorkDone());
        same();
        // Read after the switch, so this is the dark theme's text colour. Labels that kept their
        // old palette would differ from it.
        const QColor text = TabroTheme::of().neutrals.text;
        QCOMPARE(p.find<QLabel>(u"modeHint"_s)->palette().color(QPalette::WindowText), text);
        QCOMPARE(p.find<QLabel>(u"zoneFee-EAST"_s)->palette().color(QPalette::WindowText), text);
    }

    void inATabTheHeaderHasNoTitle() {
        EditorPage p;
        // Put on the window before the page is opened, so the page finds it when it builds its
        // header. In a tab the editor leaves out its own title but keeps the place and the save
        // button.
        auto* scope = new PageScope(p.window.get(), PageScopeData{.title = u"Зоны"_s, .wide = true, .inTab = true});
        (void)scope;
        p.open();
        QVERIFY(!p.shows(u"zoneEditorTitle"_s));
        QCOMPARE(p.text(u"zoneEditorPlace"_s), u"Достык · Алматы"_s);
        QVERIFY(p.shows(u"saveMap"_s));
    }

    void fittingNeedsTwoPoints() {
        EditorPage p;
        p.open();
        const TabroMapPoint centre = p.view()->center();
        const double zoom = p.view()->zoom();
        // One point has no extent to fit, so the camera keeps both its zoom and its centre.
        p.screen->_fitTo({GeoPoint{44, 77}});
        QCOMPARE(p.view()->zoom(), zoom);
        QCOMPARE(p.view()->center().lat, centre.lat);
        p.screen->_fitTo({GeoPoint{43.2, 76.9}, GeoPoint{43.2005, 76.9005}});
        // The two points are 0.0005 degrees apart, about 55 metres in latitude. Fitting them
        // tightly would go much closer, so the zoom stops at 15.
        QCOMPARE(p.view()->zoom(), 15.0);
        p.screen->_fitTo({GeoPoint{43.0, 76.5}, GeoPoint{43.5, 77.5}});
        // Half a degree by a whole one needs a far view, which shows that fitting also zooms out.
        QVERIFY(p.view()->zoom() < 11);
    }
};

// Here answers arrive late or the page is deleted while something is still waiting for it. The
// server's hold keeps an answer back, so the test decides the order of events instead of relying
// on timing.
class ZoneLifetimeTest : public QObject {
    Q_OBJECT
    TempSettings _settings;

private Q_SLOTS:
    void closedMidSave() {
        EditorPage p;
        p.open();
        FakeHold hold;
        p.f->server.on("PUT", kLocationPath, FakeResponse::json(p.map).held(hold));
        p.press(u"setBranchPoint"_s);
        p.tap(QPoint(100, 100));
        p.answer(u"branchPointOk"_s);
        QTRY_COMPARE(p.screen->_mode, ZoneEditMode::view);
        p.press(u"saveMap"_s);
        // The request has to have reached the server before the page is deleted. Otherwise the
        // save might not have started and nothing would be tested.
        QVERIFY(hold.waitForRequest());
        delete p.screen.data();
        // The answer now arrives for a page that no longer exists. Waiting until the client is
        // done makes the rest of the save run inside this test.
        hold.release();
        QVERIFY(allAnswered(*p.f->controller->api().client()));
    }

    void closedWithADialogOpen() {
        EditorPage p;
        p.open();
        p.press(u"editBorders"_s);
        QTest::mouseClick(p.view(), Qt::RightButton, {}, p.at(u"vertex-0-0"_s));
        QTRY_VERIFY(EditorPage::inOpenDialog(u"vertexDeleteConfirm"_s));
        delete p.screen.data();
        // The answer confirms deleting a vertex of a page that is gone. The dialog must still
        // close, and what follows the answer must not reach for the page.
        p.answer(u"vertexDeleteOk"_s);
        QTRY_VERIFY(!EditorPage::inOpenDialog(u"vertexDeleteConfirm"_s));
        // Lets work that is still queued run here, so that a use of the deleted page shows up in
        // this test and not in a later one.
        QVERIFY(queuedWorkDone());
    }

    void anOlderLoadNeverReplacesASavedMap() {
        EditorPage p;
        p.open();
        // A zone reload under way, answered with the map as it was before the save.
        FakeHold hold;
        // A queued answer serves one request, here the reload. It was built from the map before
        // the name changes below, so its old name can be told from the saved one.
        p.f->server.queue("GET", kMapPath, FakeResponse::json(p.map).held(hold));
        const TabroSharedTask<void> reload(p.screen->_reloadZones());
        QVERIFY(hold.waitForRequest());
        p.map.insert("restaurantName", u"Достык после сохранения"_s);
        p.press(u"setBranchPoint"_s);
        p.tap(QPoint(100, 100));
        p.answer(u"branchPointOk"_s);
        QTRY_COMPARE(p.screen->_mode, ZoneEditMode::view);
        p.press(u"saveMap"_s);
        QTRY_COMPARE(p.message(), u"Точка филиала сохранена"_s);
        hold.release();
        // The reload does finish once it is answered. Its map is older than the save and is put
        // aside, which the unchanged new name shows at the end.
        QTRY_VERIFY(reload.isDone());
        QVERIFY(allAnswered(*p.f->controller->api().client()));
        QCOMPARE(p.screen->_map->restaurantName, u"Достык после сохранения"_s);
    }

    void aFailedLoadShowsInTheFrameAndIsTriedAgain() {
        EditorPage p;
        // Queued before the page is made, as the page starts loading by itself. This answer is
        // used up by the first load, so the retry gets the normal one.
        p.f->server.queue("GET", kMapPath, FakeResponse::error(503, u"UNAVAILABLE"_s, u"Сервер занят"_s));
        // The page is built by hand here instead of with p.open(), because its first load is meant
        // to fail.
        p.screen = new ZoneEditorScreen(*p.f->controller, u"r2"_s);
        p.window->layout()->addWidget(p.screen);
        p.window->show();
        QTRY_VERIFY(p.shows(u"loadRetry"_s));
        QVERIFY(!p.screen->_map);
        p.press(u"loadRetry"_s);
        QTRY_VERIFY(p.screen->_map.has_value());
        QTRY_VERIFY(p.screen->mapView()->isVisible());
    }
};

class ZoneShellTest : public QObject {
    Q_OBJECT
    TempSettings _settings;

private Q_SLOTS:
    void theBranchSectionsZonesPageIsTheEditor() {
        EditorPage p;
        for (const BusinessSection& section : businessSections(*p.f->controller)) {
            if (section.id != u"branch"_s)
                continue;
            // The section hands over a new page, and the test owns it until it returns.
            const std::unique_ptr<QWidget> page(section.page());
            // findChild looks among the descendants and not at the page itself, so the editor is
            // expected somewhere inside the section's page.
            const ZoneEditorScreen* editor = page->findChild<ZoneEditorScreen*>();
            QVERIFY(editor);
            QCOMPARE(editor->branchId(), std::optional(u"r2"_s));
            // Finding the editor is not enough: it also has to load the map of its branch on its
            // own.
            QTRY_VERIFY(editor->_map.has_value());
            return;
        }
        // Reached only when no section has the id branch. Without it the loop would end with
        // nothing checked and the test would pass.
        QFAIL("no branch section");
    }
};

// A new test class needs its own line here besides its Q_OBJECT.
TABRO_TEST(ZoneShellTest)
TABRO_TEST(ZoneCompareTest)
TABRO_TEST(ZoneSaveTest)
TABRO_TEST(ZoneLeaveTest)
TABRO_TEST(ZoneEditingTest)
TABRO_TEST(ZonePageTest)
TABRO_TEST(ZoneLifetimeTest)
#include "zone_editor_test.moc"
