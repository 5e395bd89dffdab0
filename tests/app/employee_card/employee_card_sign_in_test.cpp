// Sign-in on the employee card: the status and its actions, each asked, sent, told and
// reloaded; a new temporary password; the till PIN; and the personal-data consent.
#include "employee_card_fixture.h"
#include "test_main.h"
#include "widgets/components.h"
#include "widgets/controls.h"

using namespace Qt::StringLiterals;

namespace {

// Version and publication date are QJsonValue rather than strings so that a row can pass null, as
// the row for the notice does. The acceptance time is given in UTC.
QJsonObject acceptance(const QJsonValue& version, const QJsonValue& published, const QString& app,
                       const QString& at) {
    return QJsonObject{{"version", version}, {"versionPublishedAt", published}, {"app", app}, {"acceptedAt", at}};
}

} // namespace

// Each test opens its own CardWindow and sets the server's answers before the step that reads
// them. The _data slots supply the rows for the slots they are named after.
class EmployeeCardSignInTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void blockedAndOpen() {
        CardWindow w;
        const QString user = kCardUsers + u"/u7"_s;
        w.f->server.on("GET", user, FakeResponse::json(QJsonObject{{"id", "u7"}, {"status", "BLOCKED"}}));
        w.open(cardEmployee());
        QCOMPARE(w.text(u"signInStatus"_s), u"Вход заблокирован"_s);
        QCOMPARE(w.find<QLabel>(u"signInStatus"_s)->palette().color(QPalette::WindowText),
                 TabroTheme::of().problem.foreground);
        QVERIFY(w.find(u"unblockSignIn"_s) && !w.find(u"blockSignIn"_s));
        // These three don't depend on the sign-in being open: they stay on the card while it is
        // blocked.
        QVERIFY(w.find(u"unlockSignIn"_s) && w.find(u"resetCode"_s) && w.find(u"revokeAll"_s));

        // Unblocking asks why, tells, and the reload brings the open status.
        w.f->server.on("POST", user + u"/unblock"_s, FakeResponse::json(QJsonObject{{"id", "u7"}}));
        // The record changes on the server while the card still shows the blocked state, so the
        // open status expected below can only come from the reload after the POST.
        w.f->server.on("GET", user, FakeResponse::json(QJsonObject{{"id", "u7"}, {"status", "ACTIVE"}}));
        const int loads = w.loads;
        const int reads = w.rolesReads();
        w.tap(u"unblockSignIn"_s);
        QTRY_COMPARE(w.text(u"reasonLabel"_s), u"Почему, например «Вернулся из отпуска»"_s);
        w.answerReason(u"Вернулся"_s);
        QTRY_COMPARE(w.text(u"messageText"_s), u"Вход снова открыт"_s);
        QCOMPARE(w.lastBody("POST", user + u"/unblock"_s), (QJsonObject{{"reason", "Вернулся"}}));
        w.reloaded(loads, reads);
        // Waited for rather than compared at once, because the message and the reloaded status
        // need not arrive together.
        QTRY_COMPARE(w.text(u"signInStatus"_s), u"Вход открыт"_s);
        QVERIFY(w.find(u"blockSignIn"_s) && !w.find(u"unblockSignIn"_s));

        // Without the record: no status and no block, the rest stays.
        w.f->server.on("GET", user, FakeResponse::error(500, u"INTERNAL_ERROR"_s));
        // A failed user record does not fail the whole card. What needs the status disappears,
        // while unlocking and the code reset need only the person's id and remain.
        w.open(cardEmployee());
        QVERIFY(!w.find(u"signInStatus"_s));
        QVERIFY(!w.find(u"blockSignIn"_s) && !w.find(u"unblockSignIn"_s));
        QVERIFY(w.find(u"unlockSignIn"_s) && w.find(u"resetCode"_s));
    }

    // The reason column says which dialog the button opens: one that asks why and sends the
    // answer, or a plain confirmation. The path is added to the user's own address.
    void theActionsSendAndReload_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("reason");
        QTest::addColumn<QString>("done");
        QTest::newRow("block") << u"blockSignIn"_s << u"/block"_s << true
                               << u"Вход заблокирован, сотрудник вышел на всех устройствах"_s;
        // Not the same call as /unblock in the test above: this one lifts a lock, needs no reason
        // and is offered on an open sign-in too.
        QTest::newRow("unlock, whatever the status") << u"unlockSignIn"_s << u"/unlock"_s << false
                                                     << u"Блокировка входа снята"_s;
        QTest::newRow("reset code") << u"resetCode"_s << u"/second-factor/reset"_s << true
                                    << u"Вход по коду сброшен. При входе сотрудник настроит его заново"_s;
    }
    void theActionsSendAndReload() {
        QFETCH(QString, button);
        QFETCH(QString, path);
        QFETCH(bool, reason);
        QFETCH(QString, done);
        CardWindow w;
        const QString full = kCardUsers + u"/u7"_s + path;
        // The first request is refused and later ones get the standing answer set further down, so
        // one run of the test covers both outcomes.
        w.f->server.queue("POST", full, FakeResponse::error(409, u"CONFLICT"_s, u"Не вышло"_s));
        w.open(cardEmployee());
        // Both attempts go through the same steps. Waiting for the confirmation to close matters,
        // as the second attempt could otherwise find the first one's button.
        const auto run = [&] {
            w.tap(button);
            if (reason) {
                w.answerReason(u"Потерял телефон"_s);
            } else {
                QTRY_VERIFY(w.find(u"confirmUnlock"_s));
                w.tap(u"confirmUnlock"_s);
                QTRY_VERIFY(!w.find(u"confirmUnlock"_s));
            }
        };
        // A failure shows, reloads nothing and leaves the card free.
        int loads = w.loads;
        int reads = w.rolesReads();
        run();
        QTRY_VERIFY(!w.text(u"errorText"_s).isEmpty());
        // The card must be free again after a failure, or the actions would stay disabled and the
        // second attempt could not start.
        QTRY_VERIFY(!w.card->busy());
        QCOMPARE(w.loads, loads);
        QCOMPARE(w.rolesReads(), reads);

        // Holding the answer back keeps the card busy for as long as the checks need; an immediate
        // answer could end that state before it is looked at.
        FakeHold hold;
        w.f->server.on("POST", full, FakeResponse::json(QJsonObject{{"id", "u7"}}).held(hold));
        run();
        QVERIFY(hold.waitForRequest());
        // Busy: the save and the actions wait, the rights switches do not.
        QVERIFY(w.card->busy());
        QVERIFY(!w.find<TabroButton>(u"resetCode"_s)->face()->isEnabled());
        QVERIFY(!w.find<TabroButton>(u"giveRole"_s)->face()->isEnabled());
        // The rights are unfolded only now, so the switch is drawn while the card is busy and must
        // still come up enabled.
        w.tap(u"rightsFold"_s);
        QTRY_VERIFY(w.find(u"rightSwitch-order.cancel"_s));
        QVERIFY(w.find<TabroSwitchRow>(u"rightSwitch-order.cancel"_s)->isEnabled());
        hold.release();
        QTRY_COMPARE(w.text(u"messageText"_s), done);
        w.reloaded(loads, reads);
        if (reason)
            QCOMPARE(w.lastBody("POST", full), (QJsonObject{{"reason", "Потерял телефон"}}));
        // The first entry is the refused request, the second the accepted one. Each attempt at
        // resetting the code has to carry a key of its own, so that the second is not taken for a
        // repeat of the first.
        const QList<FakeRequest> sent = w.f->server.requests("POST", full);
        if (path.contains(u"second-factor"_s))
            QVERIFY(sent[0].header("Idempotency-Key") != sent[1].header("Idempotency-Key"));
    }

    void revokeAllGoesAfterUse() {
        CardWindow w;
        const QString path = kCardUsers + u"/u7/role-assignments/revoke-all"_s;
        w.f->server.on("POST", path, FakeResponse::json(QJsonObject{}));
        w.open(cardEmployee());
        const int loads = w.loads;
        const int reads = w.rolesReads();
        w.tap(u"revokeAll"_s);
        // Changed after the button is tapped but before the reason is given. The request goes out
        // only with the reason, so the reload after it reads this list, whose one entry gives
        // neither rights nor anything to revoke.
        w.f->server.on("GET", kCardUsers + u"/u7/role-assignments"_s,
                       FakeResponse::json(QJsonObject{{"items", QJsonArray{cardAssignments()[2]}}}));
        w.answerReason(u"Перевели в другую сеть"_s);
        QTRY_COMPARE(w.text(u"messageText"_s), u"Все роли сняты"_s);
        w.reloaded(loads, reads);
        QVERIFY(!w.find(u"revokeAll"_s));
        QVERIFY(!w.find(u"rightsSection"_s));
    }

    void aNewPassword() {
        CardWindow w;
        const QString path = kCardEmployees + u"/e1/new-password"_s;
        w.f->server.on("POST", path, FakeResponse::json(QJsonObject{{"login", "+77010000011"}, {"temporaryPassword", "Zt4-11ab"}}));
        w.open(cardEmployee());
        // Unlike the other actions, a new password changes nothing the card shows, so both
        // counters must be the same at the end.
        const int loads = w.loads;
        const int reads = w.rolesReads();
        w.tap(u"newPassword"_s);
        QTRY_VERIFY(w.find(u"confirmNewPassword"_s));
        w.tap(u"confirmNewPassword"_s);
        QTRY_VERIFY(!w.find(u"confirmNewPassword"_s));
        QTRY_COMPARE(w.text(u"temporaryPassword"_s), u"Zt4-11ab"_s);
        // The card is already free while the password is still on the screen; closing that dialog
        // is not part of the request.
        QVERIFY(!w.card->busy());
        w.tap(u"passwordDone"_s);
        QTRY_VERIFY(!w.find(u"temporaryPassword"_s));
        QCOMPARE(w.loads, loads);
        QCOMPARE(w.rolesReads(), reads);
        // Closing the password dialog must not send again, as each request could make another
        // password.
        QCOMPARE(w.f->server.count("POST", path), 1);

        // Mended: an answer without a password says something went wrong.
        w.f->server.on("POST", path, FakeResponse::json(QJsonObject{{"login", "+77010000011"}}));
        w.tap(u"newPassword"_s);
        QTRY_VERIFY(w.find(u"confirmNewPassword"_s));
        w.tap(u"confirmNewPassword"_s);
        QTRY_VERIFY(!w.text(u"errorText"_s).isEmpty());
        QVERIFY(!w.find(u"temporaryPassword"_s));
    }

    void theTillPin() {
        CardWindow w;
        // The two states exclude each other: a PIN that is set shows as a line of text without the
        // button, and one that is not set shows the button without the line.
        w.open(cardEmployee({{"pinSet", true}}));
        QCOMPARE(w.text(u"pinText"_s), u"PIN для кассы: задан"_s);
        QVERIFY(!w.find(u"setPin"_s));
        w.open(cardEmployee());
        QVERIFY(w.find(u"setPin"_s));
        QVERIFY(!w.find(u"pinLine"_s));
    }

    void theConsent_data() {
        QTest::addColumn<QJsonObject>("policy");
        QTest::addColumn<QString>("chip");
        QTest::addColumn<QStringList>("lines");
        // With no sign-in there is no chip at all, which the test reads as an empty string, and a
        // single line gives the reason.
        QTest::newRow("no sign-in") << QJsonObject{{"hasLogin", false}} << QString()
                                    << QStringList{u"У сотрудника нет входа: согласие дать негде"_s};
        // A null publication date makes the line speak of a notice instead of a dated policy. The
        // time is shown five hours ahead of UTC, so 20:15 on 5 March becomes 01:15 on 6 March.
        QTest::newRow("the notice, in the staff app")
            << QJsonObject{{"hasLogin", true},
                           {"accepted", true},
                           {"currentVersion", "n1"},
                           {"items", QJsonArray{acceptance("n1", QJsonValue::Null, "STAFF", "2025-03-05T20:15:00Z")}}}
            << u"Принял действующие правила"_s
            << QStringList{u"уведомление Ovelka · в приложении сотрудника · 06.03.2025 01:15"_s};
        // The policy is named by its publication date, 10.01.2025, not by its number 2. Since the
        // current version is 3, two lines come before it: when the rules will be shown, and a
        // heading for earlier acceptances.
        QTest::newRow("an older version only")
            << QJsonObject{{"hasLogin", true},
                           {"accepted", false},
                           {"currentVersion", "3"},
                           {"items", QJsonArray{acceptance("2", "2025-01-10T12:00:00Z", "COURIER", "2025-01-11T04:00:00Z")}}}
            << u"Ещё не принял действующие правила"_s
            << QStringList{u"Правила покажем при следующем входе в приложение или в Zorizezo"_s, u"Раньше принимал"_s,
                           u"политика от 10.01.2025 · в приложении курьера · 11.01.2025 09:00"_s};
    }
    void theConsent() {
        QFETCH(QJsonObject, policy);
        QFETCH(QString, chip);
        QFETCH(QStringList, lines);
        CardWindow w;
        w.f->server.on("GET", kCardEmployees + u"/e1/data-policy"_s, FakeResponse::json(policy));
        w.open(cardEmployee());
        QWidget* section = w.find(u"dataPolicySection"_s);
        QVERIFY(section && section->isVisible());
        auto* shownChip = section->findChild<TabroChip*>(u"dataPolicyChip"_s);
        // A missing chip is turned into an empty string, so one comparison covers the row without
        // a chip as well.
        QCOMPARE(shownChip ? shownChip->text() : QString(), chip);
        if (shownChip)
            QCOMPARE(shownChip->tone(), policy.value(u"accepted"_s).toBool() ? TabroStatus::success : TabroStatus::attention);
        QStringList shown;
        // Only labels whose object name starts with dataPolicy are collected, and the lists are
        // compared whole, so an extra, missing or misplaced line fails the row.
        for (QLabel* label : section->findChildren<QLabel*>())
            if (label->objectName().startsWith(u"dataPolicy"_s))
                shown << label->text();
        QCOMPARE(shown, lines);
    }

    void noConsentWhenItFailsToLoad() {
        CardWindow w;
        w.f->server.on("GET", kCardEmployees + u"/e1/data-policy"_s, FakeResponse::error(500, u"INTERNAL_ERROR"_s));
        w.open(cardEmployee());
        QVERIFY(!w.find(u"dataPolicySection"_s));
        // Without user.manage there is no sign-in block and no password button.
        CardWindow manager({u"employee.manage"_s, u"role.manage"_s}, {u"role.manage"_s});
        manager.open(cardEmployee());
        QVERIFY(!manager.find(u"signInBlock"_s) && !manager.find(u"newPassword"_s));
        QVERIFY(manager.find(u"setPin"_s));
        // The block is not merely hidden: without the right, the user record is never requested.
        QCOMPARE(manager.f->server.count("GET", kCardUsers + u"/u7"_s), 0);
    }
};

TABRO_TEST(EmployeeCardSignInTest)
#include "employee_card_sign_in_test.moc"
