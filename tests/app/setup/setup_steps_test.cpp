// The wizard's branches, staff and summary steps against the fake server.
#include "app_language.h"
#include "i18n/common/strings.h"
#include "native/tabro_clipboard.h"
#include "setup_fixture.h"
#include "state/common/onboarding_api.h"
#include "test_main.h"
#include "ui/common/error_message.h"
#include "ui/entry/branches_step.h"
#include "ui/entry/staff_step.h"
#include "ui/entry/summary_step.h"

#include <QComboBox>
#include <QPointer>
#include <QProgressBar>

namespace {
// Stands in for the refresh a step runs after a change. The counter and the switch are shared
// pointers: the callback copies them, so the test reads the same numbers the step's copy writes,
// and can turn failing on after the callback is made.
struct Refresh {
    std::shared_ptr<int> calls = std::make_shared<int>(0);
    std::shared_ptr<bool> fails = std::make_shared<bool>(false);
    OnboardingChanged changed() const {
        return [calls = calls, fails = fails]() -> QCoro::Task<void> {
            // Counted before the throw, so a refresh that fails is counted as well.
            ++*calls;
            if (*fails)
                throw UserTextException(QStringLiteral("Не удалось обновить"));
            // This makes the lambda a coroutine. The exception above is therefore kept in the task
            // and thrown where the step awaits it, not at the call itself.
            co_return;
        };
    }
};

// The sample branches with one more in city c1: what the server would list after a branch was
// added.
QJsonObject branchesWith(const QString& id, const QString& name) {
    QJsonArray items = sampleBranches().value("items").toArray();
    items.append(branchJson(id, name, "c1", "Asia/Almaty"));
    return QJsonObject{{"items", items}};
}
} // namespace

// Each test shows a new step over its own fake server, presses its buttons, then checks both what
// was sent and what the form shows afterwards.
class BranchesStepTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void hoursAreTwoDigitsEach_data() {
        // The second column is the expected verdict. The rows sit on the edges of a day: 00:00 and
        // 23:59 pass, 24:00 and 10:60 don't, and a missing leading zero is refused too.
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("time");
        QTest::newRow("one-digit hour") << "7:00" << false;
        QTest::newRow("twenty-four") << "24:00" << false;
        QTest::newRow("midnight") << "00:00" << true;
        QTest::newRow("a minute before") << "23:59" << true;
        QTest::newRow("sixty minutes") << "10:60" << false;
        // A pattern closed with a plain dollar sign would accept this text, because that sign also
        // matches before a final newline.
        QTest::newRow("a newline after") << "10:00\n" << false;
    }
    void hoursAreTwoDigitsEach() {
        QFETCH(QString, text);
        QTEST(BranchesStep::isTime(text), "time");
    }

    void theFirstBranch() {
        // With false the server lists no branches, so the form is titled for the first one and
        // there is no list at all.
        SetupFixture f(false);
        Refresh refresh;
        f.show(new BranchesStep(f.c(), refresh.changed()));
        QCOMPARE(sectionTitle(f.find("branchForm")), QStringLiteral("Первый филиал"));
        QVERIFY(!f.find("branchList"));
        // City and hours are both unfit here on purpose: one letter is too short for a city and
        // 7:00 lacks its zero. Only one message shows, which tells the order of the checks.
        f.type("branchCity", "А");
        f.type("branchName", "Абая");
        f.type("branchOpens", "7:00");
        f.click("branchAdd");
        // The city is looked at before the hours.
        QTRY_COMPARE(f.error(), QStringLiteral("Напишите город и название филиала"));
        // The spaces around the city matter twice: the request must carry it without them, while
        // the field keeps the text as typed.
        f.type("branchCity", " Алматы ");
        f.click("branchAdd");
        QTRY_COMPARE(f.error(), QStringLiteral("Часы работы в виде 10:00 и 23:00"));
        // Both presses were refused in the form, so the server has seen no request to add a
        // branch.
        QVERIFY(f.bodies("POST", "/restaurants").isEmpty());

        f.type("branchOpens", "10:00");
        // The list is replaced before the press, because the step reads it again once the branch
        // is made. The new row r9 can come only from that second read.
        f.server.on("GET", kApi + "/restaurants", FakeResponse::json(branchesWith("r9", "Абая")));
        f.click("branchAdd");
        QTRY_COMPARE(*refresh.calls, 1);
        // The closing time was never typed: 23:00 is what the form starts with, and it is sent
        // along with the typed opening time.
        QCOMPARE(
            f.bodies("POST", "/restaurants"),
            (QList<QJsonValue>{QJsonObject{
                {"cityName", "Алматы"}, {"name", "Абая"}, {"opensAt", "10:00"}, {"closesAt", "23:00"}}}));
        QTRY_VERIFY(f.find("branch-r9"));
        QCOMPARE(sectionTitle(f.find("branchForm")), QStringLiteral("Ещё филиал"));
        // The city is left in for the next branch, which is often in the same place; only the name
        // must be typed anew.
        QCOMPARE(f.find<QLineEdit>("branchCity")->text(), QStringLiteral(" Алматы "));
        QVERIFY(f.find<QLineEdit>("branchName")->text().isEmpty());
    }

    // A switch of language keeps the list's rows and the typed text; their words follow it.
    void aLanguageSwitchKeepsTheRows() {
        SetupFixture f;
        Refresh refresh;
        f.show(new BranchesStep(f.c(), refresh.changed()));
        f.type("branchName", "Абая 52");
        // A QPointer turns null when its widget is deleted. Had the switch rebuilt the list, the
        // comparisons below would set a new row against null and fail.
        QPointer<QWidget> row = f.find("branch-r1");
        QVERIFY(row);
        {
            // Holds the language for this block only. When it goes out of scope Russian is back,
            // and the checks after the block rely on that.
            const auto russianAgain = switchAppLanguage(u"kk"_qs);
            const SettingsTexts& kk = stringsFor(u"kk"_qs).settings();
            QCOMPARE(f.find("branch-r1"), row.data());
            QCOMPARE(f.find<TabroButton>("branchEdit-r1")->params().label, kk.editAction());
            QCOMPARE(sectionTitle(f.find("branchList")), kk.networkBranches());
            QCOMPARE(sectionTitle(f.find("branchForm")), kk.anotherBranch());
            QCOMPARE(f.find<QLineEdit>("branchName")->text(), QStringLiteral("Абая 52"));
        }
        // Two switches have now passed, there and back, and the row is still the first widget.
        QCOMPARE(f.find("branch-r1"), row.data());
        QCOMPARE(sectionTitle(f.find("branchList")), stringsFor(u"ru"_qs).settings().networkBranches());
    }

    // The server made the branch: the form is cleared even when the reads after it fail, and a
    // press again would reuse the same key.
    void aMadeBranchClearsTheFormWhateverFollows() {
        SetupFixture f;
        Refresh refresh;
        f.show(new BranchesStep(f.c(), refresh.changed()));
        // Set after sign-in and after the step is shown, so the reads before the press succeed and
        // only the one that follows the new branch fails.
        f.server.on("GET", kApi + "/restaurants", FakeResponse::error(500, "INTERNAL_ERROR", "Сбой списка"));
        f.type("branchCity", "Алматы");
        f.type("branchName", "Сейфуллина");
        f.click("branchAdd");
        QTRY_COMPARE(f.error(), QStringLiteral("Сбой списка"));
        QVERIFY(f.find<QLineEdit>("branchName")->text().isEmpty());
        // The list is read before the refresh is called, so a failed read ends the work there and
        // the count stays at 0.
        QCOMPARE(*refresh.calls, 0);
        QCOMPARE(f.bodies("POST", "/restaurants").size(), 1);
        // The button works again after the failure, so the step is no longer busy.
        QVERIFY(f.enabled("branchAdd"));
    }

    // The fake server answers r1 the same way throughout, so each edit starts from the name Абая
    // again, even after a change was sent. The second request below therefore carries the old name
    // with the new closing time.
    void changingSendsTimesOnlyWhenTheyChanged() {
        SetupFixture f;
        Refresh refresh;
        f.server.on(
            "GET", kApi + "/restaurants/r1",
            FakeResponse::json(QJsonObject{{"name", "Абая"}, {"cityId", "c1"}, {"address", "Абая 1"}}));
        // A day without an opening time gives the form nothing to show, so it falls back to 10:00
        // and 23:00, as checked further down.
        f.server.on("GET", kApi + "/restaurants/r1/hours",
                    FakeResponse::json(QJsonObject{
                        {"week", QJsonArray{QJsonObject{{"weekday", 1}, {"opensAt", QJsonValue::Null}}}}}));
        auto* step = f.show(new BranchesStep(f.c(), refresh.changed()));
        QVERIFY(f.find("branch-r1") && f.find("branch-r3"));
        f.click("branchEdit-r1");
        // The edit press starts reads of the branch and its hours; the fields may be looked at
        // only once the step says it is changing.
        QTRY_VERIFY(step->changing());
        QCOMPARE(f.find<QLineEdit>("branchCity")->text(), QStringLiteral("Алматы"));
        // The city can't be changed on an existing branch. The field is only locked, and
        // cancelling must open it again.
        QVERIFY(!f.find<QLineEdit>("branchCity")->isEnabled());
        QCOMPARE(f.find<QLineEdit>("branchOpens")->text(), QStringLiteral("10:00"));
        QCOMPARE(f.find<QLineEdit>("branchCloses")->text(), QStringLiteral("23:00"));
        QCOMPARE(sectionTitle(f.find("branchForm")), QStringLiteral("Изменить филиал"));
        f.type("branchName", "Абая 52");
        f.click("branchAdd");
        QTRY_COMPARE(*refresh.calls, 1);
        // The times in the form are the ones it was filled with, so the request leaves both out.
        // The hours fallback must not be written to the server merely because a name was changed.
        QCOMPARE(f.bodies("PATCH", "/restaurants/r1"),
                 (QList<QJsonValue>{QJsonObject{{"name", "Абая 52"}, {"address", "Абая 1"}}}));
        // The second edit has to wait for this, or the later wait for changing would be met by the
        // first edit still on show.
        QTRY_VERIFY(!step->changing());

        f.click("branchEdit-r1");
        QTRY_VERIFY(step->changing());
        // One changed time is enough to send both: closing goes from 23:00 to 00:00, and the
        // untouched 10:00 goes with it.
        f.type("branchCloses", "00:00");
        f.click("branchAdd");
        QTRY_COMPARE(*refresh.calls, 2);
        // The server keeps all requests it got, so the last one is this edit's and the first is
        // the rename above.
        QCOMPARE(f.bodies("PATCH", "/restaurants/r1").last(),
                 QJsonValue(QJsonObject{
                     {"name", "Абая"}, {"address", "Абая 1"}, {"opensAt", "10:00"}, {"closesAt", "00:00"}}));

        // Cancel goes back to adding, with the changed branch's city left in.
        f.click("branchEdit-r1");
        QTRY_VERIFY(step->changing());
        f.click("branchCancel");
        // Cancelling asks the server for nothing, so the result is checked at once, without a
        // wait.
        QVERIFY(!step->changing());
        QCOMPARE(f.find<QLineEdit>("branchCity")->text(), QStringLiteral("Алматы"));
        QVERIFY(f.find<QLineEdit>("branchCity")->isEnabled());
    }

    // The change itself is accepted through the fixture's general PATCH answer; it is the refresh
    // after it that throws. The form must then stay in changing mode with the typed name, so that
    // the press can be repeated.
    void aFailedChangeKeepsTheForm() {
        SetupFixture f;
        Refresh refresh;
        *refresh.fails = true;
        f.server.on("GET", kApi + "/restaurants/r1",
                    FakeResponse::json(QJsonObject{{"name", "Абая"}, {"cityId", "c1"}}));
        // An answer with no week at all must not keep the edit from opening.
        f.server.on("GET", kApi + "/restaurants/r1/hours", FakeResponse::json(QJsonObject{}));
        auto* step = f.show(new BranchesStep(f.c(), refresh.changed()));
        f.click("branchEdit-r1");
        QTRY_VERIFY(step->changing());
        f.type("branchName", "Абая 52");
        f.click("branchAdd");
        QTRY_COMPARE(f.error(), QStringLiteral("Не удалось обновить"));
        QVERIFY(step->changing());
        QCOMPARE(f.find<QLineEdit>("branchName")->text(), QStringLiteral("Абая 52"));
    }
};

// The password is made on the client and sent with the invitation, so these tests compare what was
// sent with what the step shows, and follow when a password is kept and when a new one is made.
class StaffStepTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Runs after each test, a failed one too. The writer set below holds a reference to a list
    // local to its test, so it must not outlive that test.
    void cleanup() { TabroClipboard::setWriter({}); }

    // What decides is whether the text reads as a phone number. A full phone goes as bare digits;
    // anything else is trimmed and put in lower case.
    void loginsAsSent_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("sent");
        QTest::newRow("phone of eleven digits") << " +7 (701) 000-00-02 "
                                                << "77010000002";
        // Too few digits for a phone, so the plus, the brackets and the inner spaces stay and only
        // the ends are trimmed.
        QTest::newRow("phone of nine digits") << " +7 (701) 000-0 "
                                              << "+7 (701) 000-0";
        QTest::newRow("capitals") << " Aigerim.S "
                                  << "aigerim.s";
        // Letters beside the digits rule out a phone, however many digits there are; the inner
        // space stays as well.
        QTest::newRow("letters and digits") << "kassa 7010000000"
                                            << "kassa 7010000000";
    }
    void loginsAsSent() {
        QFETCH(QString, typed);
        QTEST(StaffStep::loginOf(typed), "sent");
    }

    // Three sends in a row: two for one login that fail at the gateway, then one for another login
    // that gets through. The password must be the same in the first two and new in the third.
    void theSamePasswordAfterAFailedSend() {
        SetupFixture f;
        Refresh refresh;
        // Queued answers are used up one per request, so the third send meets the server's
        // ordinary answer.
        f.server.queue("POST", kApi + "/onboarding/employees", FakeResponse::gatewayPage(503));
        f.server.queue("POST", kApi + "/onboarding/employees", FakeResponse::gatewayPage(503));
        QStringList copied;
        // Takes the place of the system clipboard, so the test sees exactly what was copied and
        // leaves the real clipboard alone.
        TabroClipboard::setWriter([&copied](const QString& text) { copied.append(text); });
        f.show(new StaffStep(f.c(), refresh.changed()));
        // Two branches or more: the field shows the first until another is chosen.
        QCOMPARE(f.find<QComboBox>("staffBranch")->currentText(), QStringLiteral("Абая"));
        f.type("staffName", "Ерлан");
        // Neither a phone nor long enough for a login, so the form refuses it. The count of 1
        // after the next press shows that this one sent nothing.
        f.type("staffLogin", "ab");
        f.click("staffInvite");
        QTRY_COMPARE(f.error(), QStringLiteral("Напишите имя и телефон или логин сотрудника"));
        f.type("staffLogin", "+7 701 000 00 02");
        f.click("staffInvite");
        // A ceiling for each send a loaded machine can reach.
        constexpr int sendCeiling = 60000;
        QTRY_COMPARE_WITH_TIMEOUT(f.bodies("POST", "/onboarding/employees").size(), 1, sendCeiling);
        // The send's own failure, not the refusal above that may still be shown; and the step
        // no longer busy, or the next press would be ignored.
        QTRY_COMPARE_WITH_TIMEOUT(f.error(), stringsFor("ru").outcomeUnknown(), sendCeiling);
        QTRY_VERIFY_WITH_TIMEOUT(f.enabled("staffInvite"), sendCeiling);
        f.click("staffInvite");
        QTRY_COMPARE_WITH_TIMEOUT(f.bodies("POST", "/onboarding/employees").size(), 2, sendCeiling);
        QTRY_VERIFY_WITH_TIMEOUT(f.enabled("staffInvite"), sendCeiling);
        // Another login means another person, so the password kept for repeating the earlier send
        // must not be used again.
        f.type("staffLogin", "erlan");
        f.find<QComboBox>("staffRole")->setCurrentIndex(1);
        f.click("staffInvite");
        QTRY_VERIFY_WITH_TIMEOUT(f.find("invited-erlan"), sendCeiling);
        // Indexes follow the order of arrival: 0 and 1 are the failed pair, 2 is the accepted
        // invitation.
        const QList<QJsonValue> sent = f.bodies("POST", "/onboarding/employees");
        QCOMPARE(sent[0]["login"], QJsonValue("77010000002"));
        // After a gateway failure the account may already exist with the first password. A repeat
        // with a new one could leave the screen showing a password that doesn't work.
        QCOMPARE(sent[1]["password"], sent[0]["password"]);
        QVERIFY(sent[2]["password"] != sent[0]["password"]);
        QCOMPARE(sent[2]["role"], QJsonValue("COOK"));
        // No branch was picked, so the one the field showed from the start is sent.
        QCOMPARE(sent[2]["restaurantId"], QJsonValue("r1"));
        const QString password = sent[2]["password"].toString();
        QCOMPARE(sectionTitle(f.find("invited-erlan")), QStringLiteral("Ерлан · Повар"));
        QCOMPARE(f.find<QLabel>("password-erlan")->text(), QStringLiteral("Временный пароль: ") + password);
        // Both fields are emptied; the role stays.
        QVERIFY(f.find<QLineEdit>("staffName")->text().isEmpty());
        QVERIFY(f.find<QLineEdit>("staffLogin")->text().isEmpty());
        QCOMPARE(f.find<QComboBox>("staffRole")->currentIndex(), 1);
        // Only the accepted send leads to a refresh; the refused press and the two failures add
        // nothing.
        QCOMPARE(*refresh.calls, 1);

        f.click("copyPassword-erlan");
        QCOMPARE(copied, QStringList{password});
        QTRY_COMPARE(f.info(), QStringLiteral("Пароль скопирован"));
    }

    void alreadyInvitedOffersANewPassword() {
        SetupFixture f;
        Refresh refresh;
        // Built with json and a status, as the details are what counts: invited turns the conflict
        // into an offer, and userId tells whose password to set.
        f.server.on("POST", kApi + "/onboarding/employees",
                    FakeResponse::json(
                        QJsonObject{{"error", QJsonObject{{"code", "CONFLICT"},
                                                          {"message", "Уже приглашён"},
                                                          {"details", QJsonObject{{"invited", true},
                                                                                  {"userId", "u9"},
                                                                                  {"name", "Ерлан Б."}}}}}},
                        409));
        f.server.on("POST", kApi + "/users/u9/password", FakeResponse::empty(204));
        f.show(new StaffStep(f.c(), refresh.changed()));
        f.type("staffName", "Ерлан");
        f.type("staffLogin", "erlan");
        f.click("staffInvite");
        QTRY_VERIFY(f.find("inviteAgain"));
        QCOMPARE(sectionTitle(f.find("inviteAgain")), QStringLiteral("Сотрудник уже приглашён: Ерлан Б."));
        // The offer takes the place of a red message, and as nobody was added there is no refresh
        // either.
        QVERIFY(f.error().isEmpty());
        QCOMPARE(*refresh.calls, 0);
        f.click("staffNewPassword");
        QTRY_VERIFY(f.find("invited-erlan"));
        QVERIFY(!f.find("inviteAgain"));
        // The new password goes to the account named in the conflict, u9. It is made afresh, 12
        // characters long, and is not the one the refused invitation carried.
        const QString password = f.bodies("POST", "/users/u9/password").first()["newPassword"].toString();
        QCOMPARE(password.size(), 12);
        QVERIFY(password != f.bodies("POST", "/onboarding/employees").first()["password"].toString());
        // The name is the one the server gave, not the shorter one typed; the role is the one
        // chosen in the form.
        QCOMPARE(sectionTitle(f.find("invited-erlan")), QStringLiteral("Ерлан Б. · Кассир"));
    }

    // The same status and code as in the test before, but without the invited detail. The step
    // must not go by the code alone: it shows the server's message, offers nothing and keeps the
    // typed login.
    void aConflictWithoutInvitedIsAFailure() {
        SetupFixture f;
        Refresh refresh;
        f.server.on("POST", kApi + "/onboarding/employees",
                    FakeResponse::error(409, "CONFLICT", "Логин занят"));
        f.show(new StaffStep(f.c(), refresh.changed()));
        f.type("staffName", "Ерлан");
        f.type("staffLogin", "erlan");
        f.click("staffInvite");
        QTRY_COMPARE(f.error(), QStringLiteral("Логин занят"));
        QVERIFY(!f.find("inviteAgain"));
        QVERIFY(!f.find("invited-erlan"));
        QCOMPARE(f.find<QLineEdit>("staffLogin")->text(), QStringLiteral("erlan"));
    }

    // The account exists with its password once the server took it: shown whatever the refresh says.
    void anAcceptedInvitationStaysShownWhenTheRefreshFails() {
        SetupFixture f;
        Refresh refresh;
        *refresh.fails = true;
        f.show(new StaffStep(f.c(), refresh.changed()));
        f.type("staffName", "Ерлан");
        f.type("staffLogin", "erlan");
        f.click("staffInvite");
        // This message comes from the refresh, which runs after the server's answer. The invited
        // row must be there by now, so it is looked for without a wait.
        QTRY_COMPARE(f.error(), QStringLiteral("Не удалось обновить"));
        QVERIFY(f.find("invited-erlan"));
        const QString password = f.bodies("POST", "/onboarding/employees").first()["password"].toString();
        QCOMPARE(f.find<QLabel>("password-erlan")->text(), QStringLiteral("Временный пароль: ") + password);
    }

    // A switch of language keeps the form, what is typed in it and the invited; the role and the
    // captions follow the language.
    void aLanguageSwitchKeepsTheInvited() {
        SetupFixture f;
        Refresh refresh;
        f.show(new StaffStep(f.c(), refresh.changed()));
        f.type("staffName", "Ерлан");
        f.type("staffLogin", "erlan");
        f.click("staffInvite");
        QTRY_VERIFY(f.find("invited-erlan"));
        const QString password = f.bodies("POST", "/onboarding/employees").first()["password"].toString();
        // Kept as a pointer to the widget, so the checks below tell a row that was reworded from
        // one that was made again.
        QPointer<QWidget> invited = f.find("invited-erlan");
        // Typed but not sent: a switch that rebuilt the form would lose it.
        f.type("staffName", "Айгерим");
        {
            const auto russianAgain = switchAppLanguage(u"kk"_qs);
            const SettingsTexts& kk = stringsFor(u"kk"_qs).settings();
            QCOMPARE(f.find("invited-erlan"), invited.data());
            // The row can't keep its title as finished text: the name stays and the role is worded
            // again from its code.
            QCOMPARE(sectionTitle(invited), QStringLiteral("Ерлан · ") + kk.roleName(u"CASHIER"_qs));
            QCOMPARE(f.find<QLabel>("password-erlan")->text(), kk.temporaryPassword(password));
            QCOMPARE(f.find<QComboBox>("staffRole")->currentText(), kk.roleName(u"CASHIER"_qs));
            QCOMPARE(f.find<TabroButton>("staffInvite")->params().label, kk.invite());
            QCOMPARE(f.find<QLineEdit>("staffName")->text(), QStringLiteral("Айгерим"));
        }
        QCOMPARE(sectionTitle(invited), QStringLiteral("Ерлан · Кассир"));
    }

    // The step is deleted while its request is still under way. What resumes when the answer comes
    // must not touch the deleted step, and must not call the refresh.
    void closedDuringAnInvitation() {
        SetupFixture f;
        Refresh refresh;
        // Holding back the head of the answer for 300 ms leaves time to delete the step before the
        // answer arrives.
        FakeResponse slow = FakeResponse::json(QJsonObject{});
        f.server.on("POST", kApi + "/onboarding/employees", slow.delayHead(300));
        QPointer<StaffStep> step = f.show(new StaffStep(f.c(), refresh.changed()));
        f.type("staffName", "Ерлан");
        f.type("staffLogin", "erlan");
        f.click("staffInvite");
        QVERIFY(step->busy());
        // Being busy says only that the press was taken. This waits until the request has reached
        // the server, so the deletion falls between sending and answer.
        QTRY_COMPARE(f.server.count("POST", kApi + "/onboarding/employees"), 1);
        delete step.data();
        // The count of refreshes means something only after the request has ended; checked earlier
        // it would be 0 in any case.
        QTRY_COMPARE(f.c().api().client()->inFlight(), 0);
        QCOMPARE(*refresh.calls, 0);
    }

    // With no branch there is nothing to choose from, so the field is missing, and the press is
    // refused in the form although name and login are in order.
    void withoutABranchNothingIsSent() {
        SetupFixture f(false);
        Refresh refresh;
        f.show(new StaffStep(f.c(), refresh.changed()));
        QVERIFY(!f.find("staffBranch"));
        f.type("staffName", "Ерлан");
        f.type("staffLogin", "erlan");
        f.click("staffInvite");
        QTRY_COMPARE(f.error(), QStringLiteral("Сначала добавьте филиал"));
        QVERIFY(f.bodies("POST", "/onboarding/employees").isEmpty());
    }
};

// The summary counts two kinds of parts: those known from the record at once, and checks that each
// need an answer from the server. The tests follow the number left while the second kind is
// loading and after it.
class SummaryStepTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void whileLoadingNothingOfTheChecksCounts() {
        SetupFixture f;
        // The late stations answer keeps the checks loading long enough for the first half of the
        // test to see that state.
        FakeResponse slow = FakeResponse::json(QJsonObject{{"items", QJsonArray{QJsonObject{{"id", "s"}}}}});
        f.server.on("GET", kApi + "/production-stations", slow.delayHead(300));
        f.server.on("GET", kApi + "/restaurants/*/hours",
                    FakeResponse::json(QJsonObject{
                        {"week", QJsonArray{QJsonObject{{"weekday", 1}, {"opensAt", "10:00"}}}}}));
        f.server.on("GET", kApi + "/devices", FakeResponse::json(QJsonObject{{"items", QJsonArray()}}));
        // A check that can't be run is neither passed nor left to do: it must show no row and add
        // nothing to the number left.
        f.server.on("GET", kApi + "/site-documents", FakeResponse::error(500, "INTERNAL_ERROR"));
        // The counts are all above zero, so the record itself leaves nothing to do. It names no
        // guest code channels, and without own delivery the zones part is dropped.
        const Onboarding record = Onboarding::fromJson(QJsonObject{
            {"template", "SUSHI"},
            {"ownDelivery", false},
            {"network", QJsonObject{{"name", "Дом"}}},
            {"counts", QJsonObject{{"paymentTypes", 2}, {"products", 10}, {"guests", 5}, {"employees", 1}}}});
        auto* summary = f.show(new SummaryStep(f.c(), record, 3));
        // Nothing is left so far, yet the title stops short of saying that all is ready, because
        // the checks are still out.
        QCOMPARE(sectionTitle(f.find("summaryReady")), QStringLiteral("Готово почти всё"));
        QVERIFY(f.find("summaryReady")->findChildren<QLabel*>().at(1)->text() ==
                QStringLiteral("Осталось шагов: 0. Их можно сделать сейчас или потом в своих разделах."));
        QVERIFY(f.find<QProgressBar>("checksLoading"));
        QVERIFY(!f.find("firstOrder-hours"));
        QVERIFY(!f.find("summary-zones"));
        QCOMPARE(f.find("summary-menu")->findChild<QLabel*>("text")->text(), QStringLiteral("позиций: 10"));
        QCOMPARE(f.find("summary-template")->findChild<QLabel*>("text")->text(), QStringLiteral("Суши"));
        QCOMPARE(f.find("summary-network")->findChild<QLabel*>("text")->text(), QStringLiteral("«Дом»"));

        // Loaded: hours pass, printers fail, stations pass, documents failed to run (no row, no
        // count), guest codes not known (no row).
        QTRY_VERIFY(summary->checksLoaded());
        QVERIFY(!f.find<QProgressBar>("checksLoading"));
        QVERIFY(f.find("firstOrder-hours")->property("done").toBool());
        QVERIFY(!f.find("firstOrder-printer")->property("done").toBool());
        QVERIFY(f.find("firstOrder-stations"));
        QVERIFY(!f.find("firstOrder-documents"));
        QVERIFY(!f.find("firstOrder-guestCode"));
        // The one left is the printer: the list of devices is empty, while hours and stations pass
        // and the other two checks don't count.
        QCOMPARE(summary->left(), 1);
        QCOMPARE(f.find("summaryReady")->findChildren<QLabel*>().at(1)->text(),
                 QStringLiteral("Осталось шагов: 1. Их можно сделать сейчас или потом в своих разделах."));
    }

    void everythingDone() {
        SetupFixture f;
        f.server.on("GET", kApi + "/restaurants/*/hours",
                    FakeResponse::json(QJsonObject{
                        {"week", QJsonArray{QJsonObject{{"weekday", 1}, {"opensAt", "10:00"}}}}}));
        // A device of this kind is what passes the printer check; the empty list in the test
        // before failed it.
        f.server.on(
            "GET", kApi + "/devices",
            FakeResponse::json(QJsonObject{{"items", QJsonArray{QJsonObject{{"kind", "PRINT_AGENT"}}}}}));
        f.server.on("GET", kApi + "/production-stations",
                    FakeResponse::json(QJsonObject{{"items", QJsonArray{QJsonObject{}}}}));
        f.server.on("GET", kApi + "/site-documents",
                    FakeResponse::json(
                        QJsonObject{{"items", QJsonArray{QJsonObject{{"publishedAt", "2024-01-01"}}}}}));
        // Not const, since the payment count is changed further down. The named channel makes the
        // guest code check pass, and zero payment types is the only thing left undone.
        Onboarding record = Onboarding::fromJson(QJsonObject{
            {"template", "EMPTY"},
            {"network", QJsonObject{{"name", "Дом"}}},
            {"guestCodeChannels", QJsonArray{"SMS"}},
            {"counts",
             QJsonObject{
                 {"paymentTypes", 0}, {"products", 1}, {"guests", 1}, {"zones", 2}, {"employees", 1}}}});
        auto* summary = f.show(new SummaryStep(f.c(), record, 3));
        QTRY_VERIFY(summary->checksLoaded());
        // No payment types: "0", and not done.
        QCOMPARE(f.find("summary-payments")->findChild<QLabel*>("text")->text(), QStringLiteral("0"));
        QCOMPARE(summary->left(), 1);
        record.counts.insert("paymentTypes", 1);
        // Hands over the changed record without running the checks again. Their results are kept,
        // so the number left drops from 1 to 0 at once and no wait is needed.
        summary->setRecord(record, 3);
        QCOMPARE(summary->left(), 0);
        QCOMPARE(sectionTitle(f.find("summaryReady")), QStringLiteral("Всё готово к работе"));
        QCOMPARE(f.find("summaryReady")->findChildren<QLabel*>().at(1)->text(),
                 QStringLiteral("Нажмите «Начать работу». Любой шаг потом меняется в своём разделе."));

        // The same record again and a switch of language keep the rows; their words follow.
        QPointer<QWidget> payments = f.find("summary-payments");
        // One row of each kind, from the record and from the checks, as both must outlive the
        // calls below.
        QPointer<QWidget> hours = f.find("firstOrder-hours");
        summary->setRecord(record, 3);
        // Held until the test ends, so the checks that follow all read Kazakh words.
        const auto russianAgain = switchAppLanguage(u"kk"_qs);
        const SettingsTexts& kk = stringsFor(u"kk"_qs).settings();
        QCOMPARE(f.find("summary-payments"), payments.data());
        QCOMPARE(f.find("firstOrder-hours"), hours.data());
        QCOMPARE(payments->findChild<QLabel*>("title")->text(), kk.summaryPart(u"payments"_qs));
        QCOMPARE(hours->findChild<QLabel*>("text")->text(), kk.firstOrderDone(u"hours"_qs));
        QCOMPARE(sectionTitle(f.find("summaryReady")), kk.allReady());
        QCOMPARE(sectionTitle(f.find("beforeFirstOrder")), kk.beforeFirstOrder());
    }
};

// Three classes share this file, and each is registered by itself; a new one needs its own line
// here or its tests won't run.
TABRO_TEST(BranchesStepTest)
TABRO_TEST(StaffStepTest)
TABRO_TEST(SummaryStepTest)
#include "setup_steps_test.moc"
