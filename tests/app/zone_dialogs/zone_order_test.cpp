// The zone order dialog: the arrows at the ends, when saving is allowed, what is sent, a save
// under way and a refused one.
#include "app_theme.h"
#include "test_main.h"
#include "ui/delivery/zone_order_dialog.h"
#include "zone_dialogs_fixture.h"

#include <QLabel>
#include <QLineEdit>

using namespace Qt::StringLiterals;
using namespace zone_test;

namespace {
const QString kOrderPath = u"/api/v1/delivery-zones/order"_s;

// The code is the id in upper case, so the widget keys used below, such as "moveUp-A", belong to
// the zone with id "a". The name keeps the id as given, which is why a row's label reads "Зона a".
QList<Zone> zones(const QStringList& ids) {
    QList<Zone> out;
    for (const QString& id : ids)
        out.append(Zone{
            .id = id, .code = id.toUpper(), .name = u"Зона "_s + id, .color = u"#1E98FF"_s, .fee = u"500"_s});
    return out;
}

// Opens the dialog over a fresh host and keeps its pending task. The host is declared first, so it
// is destroyed last, after the task that was started on its window and controller. The dialog
// pointer is plain and does not follow the dialog's life: once the dialog is dismissed, the tests
// read the result and the server instead.
struct OrderRun {
    DialogHost host;
    std::optional<TabroSharedTask<bool>> result;
    ZoneOrderDialog* dialog = nullptr;

    // The assignment sits inside the retried condition: the look-up is repeated until the host
    // finds the dialog, and the pointer it finds stays in the field. The inner parentheses mark
    // the assignment as intended.
    explicit OrderRun(const QStringList& ids) {
        result.emplace(ZoneOrderDialog::open(host.window.get(), *host.f->controller, zones(ids)));
        QTRY_VERIFY((dialog = host.openDialog<ZoneOrderDialog>()));
    }
    // Reads the dialog's own list rather than the rows on screen, so it tells what a save would be
    // based on, whatever state the widgets are in.
    QStringList order() const {
        QStringList ids;
        for (const Zone& zone : dialog->_zones)
            ids.append(zone.id);
        return ids;
    }
};
} // namespace

// Q_OBJECT in a .cpp file needs the .moc include at the end; without it the meta-object code is
// not built in and the test does not link.
class ZoneOrderTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void arrowsAndTheReason() {
        OrderRun run({u"a"_s, u"b"_s, u"c"_s});
        QVERIFY(!run.host.enabled(u"moveUp-A"_s));
        QVERIFY(run.host.enabled(u"moveDown-A"_s));
        QVERIFY(!run.host.enabled(u"moveDown-C"_s));
        QCOMPARE(run.host.need<QWidget>(u"moveUp-B"_s)->toolTip(), u"Выше"_s);
        // The reason goes in first, so that from here to the next typing the order alone decides
        // whether saving is allowed.
        run.host.type(u"orderReason"_s, u"новый порядок"_s);
        // Down and up again: the order as given, nothing to save.
        run.host.press(u"moveDown-A"_s);
        QCOMPARE(run.order(), (QStringList{u"b"_s, u"a"_s, u"c"_s}));
        QVERIFY(run.host.enabled(u"saveOrder"_s));
        // Retried because the arrow was disabled while A stood first, and the next press needs it
        // enabled.
        QTRY_VERIFY(run.host.enabled(u"moveUp-A"_s));
        run.host.press(u"moveUp-A"_s);
        QCOMPARE(run.order(), (QStringList{u"a"_s, u"b"_s, u"c"_s}));
        QVERIFY(!run.host.enabled(u"saveOrder"_s));

        // The order is now a, c, b, a real change, so the button below depends on the reason
        // alone.
        run.host.press(u"moveUp-C"_s);
        // The length that counts is the trimmed one: six spaces come to 0 characters and " ab " to
        // 2, though untrimmed they hold 6 and 4. Three characters after trimming are enough, as
        // the next case shows.
        for (const QString& reason : {u"ab"_s, u"      "_s, u" ab "_s}) {
            run.host.type(u"orderReason"_s, reason);
            QVERIFY2(!run.host.enabled(u"saveOrder"_s), qPrintable(reason));
        }
        run.host.type(u"orderReason"_s, u"  абв  "_s);
        QVERIFY(run.host.enabled(u"saveOrder"_s));
    }

    // "a", "aa" read as "aaa" either way when joined; compared id by id they differ.
    void idsThatJoinAlike() {
        OrderRun run({u"a"_s, u"aa"_s});
        run.host.type(u"orderReason"_s, u"поменять"_s);
        run.host.press(u"moveDown-A"_s);
        QVERIFY(run.dialog->_changed());
        QVERIFY(run.host.enabled(u"saveOrder"_s));
    }

    // The answer is held back so that a second save can be tried while the first is still under
    // way. The handler has to be in place before the press, or the request would not meet it.
    void theSaveSendsTheOrderOnce() {
        OrderRun run({u"a"_s, u"b"_s, u"c"_s});
        FakeHold hold;
        FakeResponse saved = FakeResponse::json(QJsonObject{});
        run.host.f->server.on("PUT", kOrderPath, saved.held(hold));
        run.host.press(u"moveUp-C"_s);
        run.host.type(u"orderReason"_s, u"  дешёвые выше  "_s);
        run.host.press(u"saveOrder"_s);
        QVERIFY(hold.waitForRequest());
        QVERIFY(!run.host.enabled(u"saveOrder"_s));
        // Called directly because the disabled button takes no press: this tries the dialog's own
        // guard against a second save, not the button's state.
        run.dialog->_save();
        hold.release();
        QTRY_VERIFY(run.result->isDone());
        QVERIFY(run.result->result());
        const QList<FakeRequest> puts = requestlog::to(run.host.f->server, kOrderPath);
        // Counted after the task has ended, so a request from the second call would show here as
        // 2.
        QCOMPARE(puts.size(), 1);
        // C moved up once turns a, b, c into a, c, b. The ids travel in their new order, and the
        // reason loses its outer spaces.
        QCOMPARE(puts[0].json().toObject(), (QJsonObject{{"restaurantId", "r2"},
                                                         {"zoneIds", QJsonArray{"a", "c", "b"}},
                                                         {"reason", "дешёвые выше"}}));
    }

    // The dialog closed under its save takes the late answer quietly.
    void closedWhileSaving() {
        // Held by pointer so that the test chooses when the run is destroyed: after the late
        // answer has been dealt with, not before.
        auto run = std::make_unique<OrderRun>(QStringList{u"a"_s, u"b"_s});
        FakeHold hold;
        FakeResponse late = FakeResponse::json(QJsonObject{});
        run->host.f->server.on("PUT", kOrderPath, late.held(hold));
        run->host.press(u"moveDown-A"_s);
        run->host.type(u"orderReason"_s, u"причина"_s);
        run->host.press(u"saveOrder"_s);
        QVERIFY(hold.waitForRequest());
        TabroRoute::of(run->dialog)->dismiss();
        QTRY_VERIFY(run->result->isDone());
        // Closing counts as not saved, even though the request is out and will be answered with
        // success.
        QVERIFY(!run->result->result());
        // Released after the task has ended, so the answer arrives for a dialog that has already
        // been dismissed.
        hold.release();
        QVERIFY(allAnswered(*run->host.f->controller->api().client()));
        run.reset();
    }

    // A new theme re-colours the rows where they stand, and a typed reason leaves them: the same
    // rows, the focused arrow keeps the focus.
    void aThemeOrAReasonKeepsTheRows() {
        OrderRun run({u"a"_s, u"b"_s});
        // The order becomes b, a. That puts A in second place, where its label "2" is looked for
        // below, and B in first place, where its down arrow is enabled and can take the focus.
        run.host.press(u"moveDown-A"_s);
        // A QPointer turns null when its widget is deleted. A rebuilt row is therefore noticed
        // even if the new one landed at the old address.
        const QPointer<QWidget> row = run.host.need<QWidget>(u"orderRow-A"_s);
        const QPointer<QWidget> down = run.host.need<QWidget>(u"moveDown-B"_s);
        down->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(down->hasFocus());
        // Finds a label of the row by its exact text and gives the text colour of its palette.
        // With no such label the colour is invalid, and the comparison with the theme's colour
        // fails.
        const auto ink = [&row](const QString& text) {
            for (QLabel* label : row->findChildren<QLabel*>())
                if (label->text() == text)
                    return label->palette().color(QPalette::WindowText);
            return QColor();
        };

        const auto themeBefore = switchAppTheme();
        // Carries out pending deleteLater calls now. Otherwise a replaced row could still be alive
        // at the checks below, and the pointers would look good.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(row && row == run.host.need<QWidget>(u"orderRow-A"_s));
        QVERIFY(down && down->hasFocus());
        // The expected colours are read after the switch, so a label still wearing the old theme's
        // differing colour fails.
        QCOMPARE(ink(u"Зона a"_s), TabroTheme::of().neutrals.text);
        QCOMPARE(ink(u"2"_s), TabroTheme::of().neutrals.muted);
        run.host.type(u"orderReason"_s, u"причина"_s);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(row && row == run.host.need<QWidget>(u"orderRow-A"_s));
        QVERIFY(run.host.enabled(u"saveOrder"_s));
    }

    // A new language words the help, the reason's caption and the arrows' tips again, on the
    // dialog's own widgets: the rows stay, and a row made after the switch is worded alike.
    void aLanguageSwitchRewordsTheDialog() {
        OrderRun run({u"a"_s, u"b"_s, u"c"_s});
        const DeliveryTexts& ru = stringsFor(u"ru"_s).delivery();
        const DeliveryTexts& kk = stringsFor(u"kk"_s).delivery();
        // Looks a label up by the text it shows, so it has to run before the switch, while the
        // Russian wording is still there. Afterwards the returned pointers follow the same
        // widgets, or are null if those were deleted.
        const auto labelReading = [&run](const QString& text) {
            for (QLabel* label : run.dialog->findChildren<QLabel*>())
                if (label->text() == text)
                    return QPointer<QLabel>(label);
            return QPointer<QLabel>();
        };
        const QPointer<QLabel> help = labelReading(ru.zoneOrderHelp());
        const QPointer<QLabel> reason = labelReading(ru.orderReason());
        const QPointer<QWidget> row = run.host.need<QWidget>(u"orderRow-B"_s);
        QVERIFY(help && reason && row);

        const auto russianAgain = switchAppLanguage(u"kk"_s);
        QVERIFY(help && reason && row && row == run.host.need<QWidget>(u"orderRow-B"_s));
        auto* up = run.host.need<QWidget>(u"moveUp-B"_s);
        auto* down = run.host.need<QWidget>(u"moveDown-B"_s);
        // Each row pairs what a widget shows with the Kazakh wording, and its first column names
        // the widget in the failure message. The accessible name is compared as well as the tip,
        // since one can be updated without the other.
        const struct {
            const char* what;
            QString shown;
            QString wanted;
        } cases[] = {
            {"help", help->text(), kk.zoneOrderHelp()},
            {"reason's caption", reason->text(), kk.orderReason()},
            {"up's tip", up->toolTip(), kk.moveUp()},
            {"up's name", up->accessibleName(), kk.moveUp()},
            {"down's tip", down->toolTip(), kk.moveDown()},
            {"down's name", down->accessibleName(), kk.moveDown()},
        };
        for (const auto& c : cases)
            QVERIFY2(c.shown == c.wanted, qPrintable(QString::fromLatin1(c.what) + u": "_s + c.shown));
        run.host.press(u"moveDown-A"_s);
        QTRY_COMPARE(run.host.need<QWidget>(u"moveUp-A"_s)->toolTip(), kk.moveUp());
    }

    // A refusal leaves the dialog usable: the server's message is shown, the button comes back for
    // another try, and the new order and the reason are kept. The task stays pending until the
    // dialog is cancelled, and then it ends with false.
    void aRefusedSaveStaysOpen() {
        OrderRun run({u"a"_s, u"b"_s});
        run.host.f->server.on("PUT", kOrderPath, FakeResponse::error(403, u"FORBIDDEN"_s, u"Нет права"_s));
        run.host.press(u"moveDown-A"_s);
        run.host.type(u"orderReason"_s, u"причина"_s);
        run.host.press(u"saveOrder"_s);
        QTRY_COMPARE(DialogHost::message(run.dialog), u"Нет права"_s);
        QTRY_VERIFY(run.host.enabled(u"saveOrder"_s));
        QCOMPARE(run.order(), (QStringList{u"b"_s, u"a"_s}));
        QCOMPARE(run.host.text(u"orderReason"_s), u"причина"_s);
        QVERIFY(!run.result->isDone());
        run.host.press(u"cancelOrder"_s);
        QTRY_VERIFY(run.result->isDone());
        QVERIFY(!run.result->result());
    }
};

TABRO_TEST(ZoneOrderTest)
#include "zone_order_test.moc"
