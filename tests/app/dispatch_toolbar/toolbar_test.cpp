// The board's toolbar against the rights and the board's settings, the switches, and the
// distribution with its result dialog.
#include "test_main.h"
#include "toolbar_fixture.h"

#include <QTest>

namespace {

// The order is part of the contract: shownControls reports names in this sequence, so each
// expected list in controls_data has to follow it, and controls() takes the first and last
// expected names as the two ends of the row.
const QStringList kAllControls{u"autoAssign"_s,  u"peakMode"_s,     u"dispatchSettings"_s,
                               u"openMetrics"_s, u"boardRefresh"_s, u"runAuto"_s};

// Asks the page about each known name instead of walking the widgets, so a new toolbar control is
// checked only once its name joins kAllControls. The result follows that list, not the positions
// on screen.
QStringList shownControls(const BoardPage& p) {
    QStringList out;
    for (const QString& name : kAllControls)
        if (p.shows(name))
            out << name;
    return out;
}

} // namespace

// Each test sets its routes before open(), waits for the board and then for settled(), and only
// then acts. A routeBoard() call after opening decides what the next read brings, which is how the
// tests tell reloaded values from values the screen worked out itself.
class ToolbarTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // An empty limit means the batch label is not compared in that row; it does not claim that the
    // label is hidden.
    void controls_data() {
        QTest::addColumn<QStringList>("rights");
        QTest::addColumn<QJsonObject>("settings");
        QTest::addColumn<bool>("wide");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QString>("limit");
        // Carries neither batchMax nor peakBatchMax, so the first row pins the off-peak default of
        // 2.
        const QJsonObject both{{"autoAssign", true}, {"peakMode", false}};
        QTest::newRow("everything, off peak without batchMax")
            << kDispatchRights << both << true << kAllControls << u"пакет до 2"_s;
        // In peak mode batchMax is ignored: 3 is given here, yet the label shows the peak default
        // of 4. The missing autoAssign removes only its own switch, because an unknown value has
        // nothing to flip.
        QTest::newRow("no autoAssign given: no switch, peak without peakBatchMax")
            << kDispatchRights << QJsonObject{{"peakMode", true}, {"batchMax", 3}} << false
            << QStringList{u"peakMode"_s, u"dispatchSettings"_s, u"openMetrics"_s, u"boardRefresh"_s,
                           u"runAuto"_s}
            << u"пакет до 4"_s;
        QTest::newRow("peak with peakBatchMax 6")
            << kDispatchRights << QJsonObject{{"autoAssign", false}, {"peakMode", true}, {"peakBatchMax", 6}}
            << true << kAllControls << u"пакет до 6"_s;
        QTest::newRow("without delivery.assign: metrics and refresh only")
            << QStringList{u"delivery.view"_s} << both << true
            << QStringList{u"openMetrics"_s, u"boardRefresh"_s} << QString();
        // With full rights but no settings, the switches and the settings button go while runAuto
        // stays, so running a distribution depends on the right and not on the settings.
        QTest::newRow("no settings object")
            << kDispatchRights << QJsonObject() << true
            << QStringList{u"openMetrics"_s, u"boardRefresh"_s, u"runAuto"_s} << QString();
    }
    void controls() {
        QFETCH(QStringList, rights);
        QFETCH(QJsonObject, settings);
        QFETCH(bool, wide);
        QFETCH(QStringList, shown);
        QFETCH(QString, limit);
        BoardPage p(rights);
        p.routeBoard(boardWith(settings));
        p.routeReturned({});
        // The two widths select the two layouts whose alignment is checked below.
        p.open(wide ? 1280 : 560);
        QTRY_VERIFY(p.screen->board());
        QVERIFY(p.settled());
        QCOMPARE(shownControls(p), shown);
        if (!limit.isEmpty())
            QCOMPARE(p.text(u"batchLimit"_s), limit);
        QCOMPARE(p.need(u"boardRefresh"_s)->toolTip(), u"Обновить"_s);
        QCOMPARE(p.need(u"openMetrics"_s)->toolTip(), u"Сравнение режимов"_s);
        // Compared only in rows that expect the button, since the row without the assign right has
        // none.
        if (shown.contains(u"runAuto"_s))
            QCOMPARE(p.need<TabroButton>(u"runAuto"_s)->params().label, u"Распределить сейчас"_s);
        // Wide rows stand at the end of the title bar, narrow ones at the start.
        auto* bar = p.need(u"boardToolbar"_s);
        // Both ends come from the expected list, so a row must name at least one control; first()
        // and last() on an empty list are invalid.
        QWidget* first = p.need(shown.first());
        QWidget* last = p.need(shown.last());
        // Only the end that the row is aligned to is measured, in the toolbar's own coordinates
        // and with a small tolerance for rounding: in a bar 600 wide, a right edge at 598 or
        // beyond passes.
        if (wide)
            QVERIFY(last->mapTo(bar, QPoint(last->width(), 0)).x() >= bar->width() - 2);
        else
            QVERIFY(first->mapTo(bar, QPoint(0, 0)).x() <= 1);

        // Metrics opens whatever the rights.
        p.press(u"openMetrics"_s);
        QVERIFY(p.screen->metricsOpen());
    }

    // A switch sends the flipped board value once, then the board reloads, also after a refusal;
    // the switch shows what the reload brings.
    void toggles_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("status");
        QTest::addColumn<QJsonObject>("body");
        QTest::newRow("auto-assign off") << u"autoAssign"_s << 200 << QJsonObject{{"autoAssign", false}};
        QTest::newRow("peak on, refused") << u"peakMode"_s << 409 << QJsonObject{{"peakMode", true}};
    }
    // The board starts with autoAssign on and peakMode off, so the flipped values are false and
    // true, as in the expected bodies.
    void toggles() {
        QFETCH(QString, control);
        QFETCH(int, status);
        QFETCH(QJsonObject, body);
        BoardPage p;
        // peakBatchMax is present while peak is off, so the label reads 2 now and can become 5
        // only when a reload brings peakMode as true.
        p.routeBoard(boardWith({{"autoAssign", true}, {"peakMode", false}, {"peakBatchMax", 5}}));
        p.routeReturned({});
        p.f->server.on("PATCH", kSettingsPath,
                       status == 200
                           ? FakeResponse::json(QJsonObject{})
                           : FakeResponse::error(status, u"CONFLICT"_s, u"Настройки изменил другой"_s));
        p.open();
        QTRY_VERIFY(p.screen->board());
        QVERIFY(p.settled());
        QCOMPARE(p.text(u"batchLimit"_s), u"пакет до 2"_s);
        // The server's values after the change.
        p.routeBoard(
            boardWith({{"autoAssign", status != 200}, {"peakMode", status == 200}, {"peakBatchMax", 5}}));
        // The new board is routed before the press, so the reload cannot pick up the old one.
        // After a 200 it changes both values although the request named only autoAssign; the label
        // moving from 2 to 5 therefore proves that the screen shows the reload and not its own
        // request.
        p.press(control);
        // One read for opening and one for the reload, expected after the 409 as well.
        QTRY_COMPARE(p.boardReads(), 2);
        QVERIFY(p.settled());
        const QList<FakeRequest> patches = requestlog::writes(p.f->server);
        // Also guards the patches[0] accesses below, because a failed QCOMPARE leaves the test.
        QCOMPARE(patches.size(), 1);
        QCOMPARE(patches[0].method, QByteArray("PATCH"));
        QCOMPARE(patches[0].path, kSettingsPath);
        QCOMPARE(patches[0].json().toObject(), body);
        QCOMPARE(bool(visibleNamed(u"errorText"_s)), status != 200);
        QCOMPARE(p.screen->board()->autoAssign, std::optional<bool>(status != 200));
        QCOMPARE(p.text(u"batchLimit"_s), status == 200 ? u"пакет до 5"_s : u"пакет до 2"_s);
    }

    // Unlike a refused switch, a failed distribution does not reload: the read count stays at 1
    // and no dialog opens.
    void distributionFailureShowsOnlyTheError() {
        BoardPage p;
        p.routeBoard(boardWith({{"autoAssign", true}}));
        p.routeReturned({});
        p.f->server.on("POST", kAutoAssignPath,
                       FakeResponse::error(503, u"UNAVAILABLE"_s, u"Сервер занят"_s));
        p.open();
        QTRY_VERIFY(p.screen->board());
        QVERIFY(p.settled());
        p.press(u"runAuto"_s);
        QTRY_VERIFY(visibleNamed(u"errorText"_s));
        // Waiting again after the error gives a late reload or dialog time to appear, so the
        // negative checks below mean something.
        QVERIFY(p.settled());
        QCOMPARE(p.f->server.requests("POST", kAutoAssignPath).at(0).json().toObject(),
                 (QJsonObject{{"restaurantId", "r2"}}));
        QCOMPARE(p.boardReads(), 1);
        QVERIFY(!visibleNamed(u"distributionDialog"_s));
    }

    // A result without batches still opens the dialog. The list then begins with a line saying so,
    // followed by two labels for each waiting order: its number and the text for its reason code.
    void distributionWithoutBatches() {
        BoardPage p;
        p.routeBoard(boardWith({{"autoAssign", true}}));
        p.routeReturned({});
        p.f->server.on(
            "POST", kAutoAssignPath,
            FakeResponse::json(QJsonObject{
                {"batches", QJsonArray{}},
                {"split", QJsonArray{}},
                {"waiting", QJsonArray{QJsonObject{{"orderNumber", 4201}, {"reason", "NO_COURIER"}},
                                       QJsonObject{{"orderNumber", 4202}, {"reason", "NOT_READY"}}}}}));
        p.open();
        QTRY_VERIFY(p.screen->board());
        QVERIFY(p.settled());
        p.press(u"runAuto"_s);
        QTRY_VERIFY(visibleNamed(u"distributionDialog"_s));
        // The board reloaded before the dialog opened.
        QCOMPARE(p.boardReads(), 2);
        auto* list = visibleNamed(u"distributionList"_s);
        QCOMPARE(labelsUnder(list),
                 (QStringList{u"Новых пакетов нет"_s, u"№4201 ждёт"_s, u"Нет свободного курьера"_s,
                              u"№4202 ждёт"_s, u"Ещё не скоро готов"_s}));
        QCOMPARE(list->parentWidget()->width() <= 480, true);
        pressControl(visibleNamed(u"distributionClose"_s));
        QTRY_VERIFY(!visibleNamed(u"distributionDialog"_s));
    }

    // Numbers come from the board as the reload brings it; a delivery it no longer holds is
    // "№?", a courier it does not hold is "Курьер".
    void distributionNamesFromTheReloadedBoard() {
        BoardPage p;
        const QJsonArray couriers{courierJson(u"c1"_s, u"Дана"_s, u"AVAILABLE"_s)};
        // The first read holds both deliveries, so the screen has known the number 102 before it
        // disappears.
        p.routeBoard(boardWith({{"autoAssign", true}},
                               QJsonArray{cardJson(u"d1"_s, 101), cardJson(u"d2"_s, 102)}, couriers));
        p.routeReturned({});
        // "ghost" matches no courier on the board. The split reason is already readable text and
        // is expected unchanged, while mode and travel are codes that turn into phrases.
        p.f->server.on(
            "POST", kAutoAssignPath,
            FakeResponse::json(QJsonObject{
                {"batches", QJsonArray{QJsonObject{{"courierUserId", "ghost"},
                                                   {"deliveryIds", QJsonArray{"d1", "d2"}},
                                                   {"explanation", QJsonObject{{"mode", "FASTEST"}}}},
                                       QJsonObject{{"courierUserId", "c1"},
                                                   {"deliveryIds", QJsonArray{"d1"}},
                                                   {"explanation", QJsonObject{{"travel", "ROADS"}}}}}},
                {"split", QJsonArray{QJsonObject{{"orderNumber", 103}, {"reason", "Курьер не успевал"}}}},
                {"waiting", QJsonArray{}}}));
        p.open();
        QTRY_VERIFY(p.screen->board());
        QVERIFY(p.settled());
        // The reload drops d2, so the first batch reads "№101, №?". Had the names come from the
        // board loaded at opening, it would read "№101, №102".
        p.routeBoard(boardWith({{"autoAssign", true}}, QJsonArray{cardJson(u"d1"_s, 101)}, couriers));
        p.press(u"runAuto"_s);
        QTRY_VERIFY(visibleNamed(u"distributionDialog"_s));
        QCOMPARE(labelsUnder(visibleNamed(u"distributionList"_s)),
                 (QStringList{u"Курьер: №101, №?"_s, u"режим по скорости доставки"_s, u"Дана: №101"_s,
                              u"путь по дорогам"_s, u"№103 вынут из пакета"_s, u"Курьер не успевал"_s}));
        QCOMPARE(p.screen->_courierName(u"c1"_s), u"Дана"_s);
        pressControl(visibleNamed(u"distributionClose"_s));
        QTRY_VERIFY(!visibleNamed(u"distributionDialog"_s));
    }

    // The settings sheet from the board: nothing sent for an untouched save or a dismissal, the
    // changes and the reload after a save, the message only after a success.
    void settingsSaves_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("status");
        QTest::newRow("untouched save") << u"untouched"_s << 200;
        QTest::newRow("closed after a change") << u"closed"_s << 200;
        QTest::newRow("saved") << u"saved"_s << 200;
        QTest::newRow("refused") << u"saved"_s << 422;
    }
    void settingsSaves() {
        QFETCH(QString, how);
        QFETCH(int, status);
        BoardPage p;
        // returningCouriers is left out, so the sheet starts with that option off and a press
        // turns it on, while the 12 minutes are already there for the stepper.
        p.routeBoard(boardWith({{"autoAssign", true}, {"returningMinutes", 12}}));
        p.routeReturned({});
        p.f->server.on("PATCH", kSettingsPath,
                       status == 200 ? FakeResponse::json(QJsonObject{})
                                     : FakeResponse::error(status, u"INVALID"_s, u"Недопустимое значение"_s));
        p.open();
        QTRY_VERIFY(p.screen->board());
        QVERIFY(p.settled());
        p.press(u"dispatchSettings"_s);
        QTRY_VERIFY(visibleNamed(u"dispatchSettingsSheet"_s));
        // The option has to be switched on first, because the steppers are awaited only after
        // that. One press on "less" then takes 12 to 11.
        if (how != u"untouched") {
            pressControl(visibleNamed(u"returningCouriers"_s));
            QTRY_VERIFY(visibleNamed(u"returningSteppers"_s));
            pressControl(visibleNamed(u"returningMinutes-less"_s));
        }
        pressControl(visibleNamed(how == u"closed" ? u"dispatchSettingsClose"_s : u"dispatchSettingsSave"_s));
        QTRY_VERIFY(!visibleNamed(u"dispatchSettingsSheet"_s));
        // Settling before the log is read lets a late write show up, which the empty-log check
        // below relies on.
        QVERIFY(p.settled());
        const QList<FakeRequest> writes = requestlog::writes(p.f->server);
        if (how != u"saved") {
            QVERIFY(writes.isEmpty());
            QCOMPARE(p.boardReads(), 1);
            QVERIFY(!visibleNamed(u"messageText"_s));
            return;
        }
        QCOMPARE(writes.size(), 1);
        // Only the changed fields are sent: autoAssign is on the board but must not appear in the
        // body.
        QCOMPARE(writes[0].json().toObject(),
                 (QJsonObject{{"returningCouriers", true}, {"returningMinutes", 11}}));
        QCOMPARE(p.boardReads(), 2);
        // Both outcomes have reloaded the board by now; only the message tells them apart.
        if (status == 200) {
            QTRY_VERIFY(infoShows(u"Настройки распределения сохранены"_s));
        } else {
            QVERIFY(visibleNamed(u"errorText"_s));
            QVERIFY(!infoShows(u"Настройки распределения сохранены"_s));
        }
    }
};

TABRO_TEST(ToolbarTest)
#include "toolbar_test.moc"
