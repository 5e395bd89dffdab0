// The shift QR page: its check-in points (none, paired, waiting), connecting one with its
// pairing code, new codes and disconnecting, the marking mode following the server's answer,
// issuing a new code, no device request without "device.manage", the first load failing into
// the page's own frame, a change of language in place, and closing the page with a request
// under way.
#include "team_mood_fixture.h"
#include "app_language.h"
#include "test_main.h"
#include "ui/staff/shift_qr_pairing.h"
#include "widgets/controls.h"
#include "widgets/painted_list.h"
#include "widgets/screen_parts.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// QrPage::requests() puts kStaffBase in front by itself, while on() and queue() take the full
// path, so there the base is written out before kQr.
const QString kQr = u"/restaurants/r2/shift-qr"_s;

QJsonArray twoPoints() {
    // Only p1 is paired and has a time of last contact; p2 carries no "lastSeenAt" at all. Tests
    // rely on this order too: twoPoints()[1] is p2.
    return QJsonArray{checkinPoint(u"p1"_s, u"Вход"_s, true, u"2026-03-05T09:30:00Z"_s),
                      checkinPoint(u"p2"_s, u"Кухня"_s, false)};
}

// Types into the reason dialog and confirms it.
void answerReason(const QString& text) {
    // The dialog may open only after the event loop has run, so its field is polled for. A failed
    // check here returns from this helper alone, and the calling test carries on to its next line.
    QTRY_VERIFY(visibleNamed(u"reason"_s));
    auto* field = static_cast<QLineEdit*>(visibleNamed(u"reason"_s));
    field->setText(text);
    auto* confirm = static_cast<TabroButton*>(visibleNamed(u"confirmReason"_s));
    // The button has no action while the typed text is not acceptable, so calling it unchecked
    // would call an empty function.
    QVERIFY(confirm && confirm->params().action);
    confirm->params().action();
}

QString modeShown(const QrPage& x) {
    // A mode that is not set is an invalid QVariant and would read here as an empty string;
    // aModeOfNeither therefore checks isValid() on the params directly.
    return x.need<TabroSegmented>(u"qrMode"_s)->params().selected.toString();
}

} // namespace

// Every slot builds its own QrPage and sets the server's answers before open(), because opening
// the page sends the first requests. Later answers are set just before the action that needs them.
// What the page shows is polled with QTRY checks, while the requests are read back from the fake
// server's log.
class ShiftQrTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void noPoints() {
        QrPage x;
        qrRoutes(x.server());
        x.open();
        QVERIFY(x.shows(u"noCheckinPoints"_s));
        QCOMPARE(x.text(u"noCheckinPoints"_s), u"Точек отметки нет: подключите устройство с «Отметкой» или кассу"_s);
        QVERIFY(x.shows(u"addCheckinPoint"_s));
        QVERIFY(x.shows(u"whereCode"_s));
        // The list is asked for the current branch only, so the request has to carry its id.
        QCOMPARE(x.requests("GET", u"/devices"_s).first().query.queryItemValue(u"restaurantId"_s), u"r2"_s);
    }

    void pairedAndWaiting() {
        QrPage x;
        qrRoutes(x.server(), qrSettings(), twoPoints());
        x.open();
        QVERIFY(x.shows(u"point-p1"_s) && x.shows(u"point-p2"_s));
        // Branch time: Almaty is five hours ahead of UTC.
        QCOMPARE(x.text(u"pointStatus-p1"_s), u"подключена · на связи 05.03.2026, 14:30"_s);
        QCOMPARE(x.text(u"pointStatus-p2"_s), u"ждёт подключения"_s);
        // A paired point offers no new code, but either kind can be disconnected.
        QVERIFY(!x.find(u"pointCode-p1"_s));
        QVERIFY(x.shows(u"pointOff-p1"_s));
        QVERIFY(x.shows(u"pointCode-p2"_s) && x.shows(u"pointOff-p2"_s));
        QCOMPARE(x.text(u"qrVersion"_s), u"Выпуск кода: 7"_s);
    }

    // Two characters cannot be confirmed; the name goes trimmed; the pairing dialog comes
    // first and the list is read again once it is closed.
    void connectingAPoint() {
        QrPage x;
        qrRoutes(x.server());
        x.server().on("POST", kStaffBase + u"/devices"_s,
                      FakeResponse::json(QJsonObject{{"pairingCode", "K7P2M9QX"},
                                                     {"device", QJsonObject{{"name", "Вход 2"}}}}));
        x.open();
        pressControl(x.need(u"addCheckinPoint"_s));
        QTRY_VERIFY(visibleNamed(u"reason"_s));
        auto* field = static_cast<QLineEdit*>(visibleNamed(u"reason"_s));
        auto* confirm = static_cast<TabroButton*>(visibleNamed(u"confirmReason"_s));
        // The field holds five characters here, yet only two are left once the spaces are trimmed,
        // so the length that counts is the trimmed one.
        typeInto(field, u" ab  "_s);
        QVERIFY(!confirm->params().action);
        field->clear();
        typeInto(field, u"  Вход 2  "_s);
        QVERIFY(confirm->params().action);
        // Taken before confirming, so that a read of the list made too early, while the pairing
        // code is still on show, would change the count.
        const int reads = int(x.requests("GET", u"/devices"_s).size());
        confirm->params().action();
        QTRY_VERIFY(visibleNamed(u"pairingCode"_s));
        const QList<FakeRequest> posts = x.requests("POST", u"/devices"_s);
        QCOMPARE(posts.size(), 1);
        QCOMPARE(posts.first().json().toObject(),
                 (QJsonObject{{"restaurantId", "r2"}, {"kind", "CHECKIN_POINT"}, {"name", "Вход 2"}}));
        // Eight characters are shown in two groups of four: K7P2M9QX becomes K7P2-M9QX. The dash
        // is for reading only and is not part of the server's answer.
        QCOMPARE(static_cast<QLabel*>(visibleNamed(u"pairingCode"_s))->text(), u"K7P2-M9QX"_s);
        // Requests under way have to finish before the count is compared, or an early read of the
        // list could slip past the check.
        QVERIFY(allAnswered(*x.c().api().client()));
        QCOMPARE(int(x.requests("GET", u"/devices"_s).size()), reads);
        // Closing the dialog is what triggers the one further read of the list.
        pressControl(visibleNamed(u"pairingDone"_s));
        QTRY_COMPARE(int(x.requests("GET", u"/devices"_s).size()), reads + 1);
        QTRY_VERIFY(!visibleNamed(u"pairingCode"_s));
    }

    void aNewPairingCode() {
        QrPage x;
        qrRoutes(x.server(), qrSettings(), twoPoints());
        x.server().on("POST", kStaffBase + u"/devices/p2/pairing-code"_s,
                      FakeResponse::json(QJsonObject{{"pairingCode", "ABC123"}, {"device", QJsonObject{{"name", "Кухня"}}}}));
        x.open();
        const int reads = int(x.requests("GET", u"/devices"_s).size());
        pressControl(x.need(u"pointCode-p2"_s));
        QTRY_VERIFY(visibleNamed(u"pairingCode"_s));
        // A code of another length stays as it is.
        QCOMPARE(static_cast<QLabel*>(visibleNamed(u"pairingCode"_s))->text(), u"ABC123"_s);
        // The point is named by the path alone, so the body is an empty object.
        QCOMPARE(x.requests("POST", u"/devices/p2/pairing-code"_s).first().json().toObject(), QJsonObject());
        pressControl(visibleNamed(u"pairingDone"_s));
        QTRY_COMPARE(int(x.requests("GET", u"/devices"_s).size()), reads + 1);
    }

    void disconnecting() {
        QrPage x;
        qrRoutes(x.server(), qrSettings(), twoPoints());
        x.server().on("POST", kStaffBase + u"/devices/p1/deactivate"_s, FakeResponse::json(QJsonObject{{"id", "p1"}}));
        x.open();
        pressControl(x.need(u"pointOff-p1"_s));
        QTRY_VERIFY(visibleNamed(u"reason"_s));
        // The list is replaced while the dialog is open. The page has already loaded both points,
        // so p1 could be pressed, and the read after disconnecting finds only p2. Set before
        // open(), this answer would leave no p1 to disconnect.
        qrRoutes(x.server(), qrSettings(), QJsonArray{twoPoints()[1]});
        answerReason(u"  Планшет украли "_s);
        QTRY_COMPARE(x.message(), u"Точка отключена"_s);
        // The reason is sent without the spaces typed around it.
        QCOMPARE(x.requests("POST", u"/devices/p1/deactivate"_s).first().json().toObject(),
                 (QJsonObject{{"reason", "Планшет украли"}}));
        QTRY_VERIFY(!x.find(u"point-p1"_s));
        QTRY_VERIFY(x.shows(u"point-p2"_s));
    }

    void cancellingDoesNothing() {
        QrPage x;
        qrRoutes(x.server(), qrSettings(), twoPoints());
        x.open();
        // Loading the page has filled the log; emptying it makes the final count of 0 cover just
        // the dialog and its cancelling.
        x.server().clearLog();
        pressControl(x.need(u"pointOff-p1"_s));
        QTRY_VERIFY(visibleNamed(u"reasonBack"_s));
        pressControl(visibleNamed(u"reasonBack"_s));
        QTRY_VERIFY(!visibleNamed(u"reason"_s));
        // Waiting first gives a request wrongly sent on cancelling the time to reach the log.
        QVERIFY(allAnswered(*x.c().api().client()));
        QCOMPARE(x.server().requests().size(), 0);
    }

    // The choice follows the answer, not the click; a refused switch keeps the old segment.
    void switchingTheMode() {
        QrPage x;
        qrRoutes(x.server());
        x.open();
        QCOMPARE(modeShown(x), u"DYNAMIC"_s);
        // Holding the answer back opens the gap between click and answer, in which the old segment
        // must still be selected.
        FakeHold hold;
        x.server().on("PUT", kStaffBase + kQr, FakeResponse::json(qrSettings(u"STATIC"_s)).held(hold));
        pressControl(x.need(u"qrMode-STATIC"_s));
        // Once the request has arrived, the click has surely been handled, so the next check
        // cannot pass merely because nothing has happened yet.
        QVERIFY(hold.waitForRequest());
        QCOMPARE(modeShown(x), u"DYNAMIC"_s);
        QCOMPARE(x.requests("PUT", kQr).first().json().toObject(), (QJsonObject{{"mode", "STATIC"}}));
        hold.release();
        QTRY_COMPARE(modeShown(x), u"STATIC"_s);
        QVERIFY(x.text(u"qrModeNote"_s).startsWith(u"Код напечатан и висит в филиале"_s));

        // From here the same route refuses. The page now stands on STATIC, so the click asks for
        // DYNAMIC and the 409 must leave STATIC selected.
        x.server().on("PUT", kStaffBase + kQr, FakeResponse::error(409, u"CONFLICT"_s, u"Занято"_s));
        pressControl(x.need(u"qrMode-DYNAMIC"_s));
        // The message marks that the refusal has been handled; checking the mode earlier would
        // prove nothing.
        QTRY_VERIFY(!x.message().isEmpty());
        QVERIFY(allAnswered(*x.c().api().client()));
        QCOMPARE(modeShown(x), u"STATIC"_s);
    }

    // A new language re-texts the page where it stands: the focused mode switch keeps its
    // focus, the points, notes and buttons read in the new language, nothing is read.
    void aLanguageSwitchKeepsThePage() {
        QrPage x;
        qrRoutes(x.server(), qrSettings(), twoPoints());
        x.open();
        // A QPointer turns null when its widget is deleted, so comparing it later with a fresh
        // find() tells a widget kept in place from one rebuilt under the same name.
        const QPointer<QWidget> mode = x.need(u"qrMode"_s);
        const QPointer<QWidget> point = x.need(u"point-p1"_s);
        QWidget* segment = x.need(u"qrMode-STATIC"_s);
        segment->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(segment->hasFocus());
        const QStringList before{x.text(u"pointStatus-p1"_s), x.text(u"qrVersion"_s), x.text(u"qrModeNote"_s),
                                 x.need<TabroButton>(u"rotateQr"_s)->params().label};
        // The count is compared again at the end: the new texts must come from data the page
        // already holds.
        const qsizetype sent = x.server().requests().size();

        const auto russianAgain = switchAppLanguage(u"kk"_s);
        QVERIFY(queuedWorkDone());
        QCOMPARE(x.find(u"qrMode"_s), mode.data());
        QCOMPARE(x.find(u"point-p1"_s), point.data());
        QVERIFY(segment->hasFocus());
        const QStringList after{x.text(u"pointStatus-p1"_s), x.text(u"qrVersion"_s), x.text(u"qrModeNote"_s),
                                x.need<TabroButton>(u"rotateQr"_s)->params().label};
        // The two lists hold the same four texts in the same order, so each is compared with its
        // own earlier wording, which is also printed on a failure.
        for (int i = 0; i < before.size(); ++i)
            QVERIFY2(after.at(i) != before.at(i), qPrintable(before.at(i)));
        QCOMPARE(x.server().requests().size(), sent);
    }

    void aModeOfNeither() {
        QrPage x;
        // With no "mode" in the answer neither segment is selected, and the note falls back to the
        // wording used for the printed code, the same as for STATIC.
        qrRoutes(x.server(), QJsonObject{{"version", 2}});
        x.open();
        QVERIFY(!x.need<TabroSegmented>(u"qrMode"_s)->params().selected.isValid());
        QVERIFY(x.text(u"qrModeNote"_s).startsWith(u"Код напечатан"_s));
    }

    void issuingANewCode() {
        QrPage x;
        qrRoutes(x.server());
        // The GET route still answers with version 7, so the 8 on the page can only come from the
        // answer to this POST.
        x.server().on("POST", kStaffBase + kQr + u"/rotate"_s, FakeResponse::json(qrSettings(u"DYNAMIC"_s, 8)));
        x.open();
        pressControl(x.need(u"rotateQr"_s));
        QTRY_VERIFY(visibleNamed(u"reasonNote"_s));
        QCOMPARE(static_cast<QLabel*>(visibleNamed(u"reasonNote"_s))->text(),
                 u"Старые коды перестанут действовать, напечатанный придётся заменить"_s);
        answerReason(u"Код сфотографировали"_s);
        QTRY_COMPARE(x.text(u"qrVersion"_s), u"Выпуск кода: 8"_s);
        QCOMPARE(x.requests("POST", kQr + u"/rotate"_s).first().json().toObject(),
                 (QJsonObject{{"reason", "Код сфотографировали"}}));
    }

    void withoutDeviceRight() {
        // open() waits for the points only when the controller may manage devices, so here it
        // returns once the settings are in.
        QrPage x({u"employee.manage"_s});
        qrRoutes(x.server(), qrSettings(), twoPoints());
        x.open();
        // A device request sent by mistake would be in the log by the time of the checks below.
        QVERIFY(allAnswered(*x.c().api().client()));
        QVERIFY(!x.find(u"checkinPoints"_s));
        QVERIFY(!x.page->points());
        QCOMPARE(x.requests("GET", u"/devices"_s).size(), 0);
        QVERIFY(x.shows(u"rotateQr"_s));
    }

    // A failed first load waits in the page's own frame; its retry goes on with the points.
    void aFailedFirstLoad() {
        QrPage x;
        qrRoutes(x.server(), qrSettings(), twoPoints());
        // The queued error is used up by the first GET; the retry then meets the lasting answer
        // set by qrRoutes.
        x.server().queue("GET", kStaffBase + kQr, FakeResponse::error(500, u"INTERNAL_ERROR"_s, u"Сбой"_s));
        // No waiting here, as open() would wait for settings that this failed load never brings.
        x.open(1280, false);
        QTRY_VERIFY(visibleNamed(u"loadRetry"_s));
        QVERIFY(!x.page->settings());
        // The points are asked for only after the settings have been read, so a failed first step
        // sends no device request.
        QCOMPARE(x.requests("GET", u"/devices"_s).size(), 0);
        pressControl(visibleNamed(u"loadRetry"_s));
        QTRY_VERIFY(x.page->points());
        QTRY_VERIFY(x.shows(u"point-p1"_s));
        // The points' own frame takes a failure of theirs in the same way.
        QrPage y;
        // This time the settings load and the device list fails, so the retry has to appear while
        // settings() is already filled.
        qrRoutes(y.server(), qrSettings(), twoPoints());
        y.server().queue("GET", kStaffBase + u"/devices"_s, FakeResponse::error(500, u"INTERNAL_ERROR"_s, u"Сбой"_s));
        y.open(1280, false);
        QTRY_VERIFY(y.page->settings());
        // The retry is looked up inside y's own window, since x is still open beside it.
        QTRY_VERIFY(y.find(u"loadRetry"_s) && y.find(u"loadRetry"_s)->isVisibleTo(y.window.get()));
        pressControl(y.find(u"loadRetry"_s));
        QTRY_VERIFY(y.page->points());
    }

    // Each block deletes the page while an answer is held back, then lets the answer arrive. The
    // first catches the device list during loading, the second a change of mode. Reaching the end
    // without a crash is the result: a late answer must not touch the deleted page.
    void closedWhileLoadingAndChanging() {
        {
            QrPage x;
            FakeHold hold;
            qrRoutes(x.server());
            x.server().on("GET", kStaffBase + u"/devices"_s,
                          FakeResponse::json(QJsonObject{{"items", QJsonArray()}}).held(hold));
            // The load cannot finish while its device answer is held, so open() must not wait for
            // it.
            x.open(1280, false);
            QVERIFY(hold.waitForRequest());
            delete x.page.data();
            hold.release();
            QVERIFY(allAnswered(*x.c().api().client()));
        }
        {
            QrPage x;
            qrRoutes(x.server());
            FakeHold hold;
            x.server().on("PUT", kStaffBase + kQr, FakeResponse::json(qrSettings(u"STATIC"_s)).held(hold));
            // Here the page is loaded in full first, because the switch needs its mode control on
            // screen.
            x.open();
            pressControl(x.need(u"qrMode-STATIC"_s));
            QVERIFY(hold.waitForRequest());
            // The window and the controller outlive the page, so the answer still has a client to
            // come back to.
            delete x.page.data();
            hold.release();
            QVERIFY(allAnswered(*x.c().api().client()));
        }
    }
};

TABRO_TEST(ShiftQrTest)
#include "shift_qr_test.moc"
