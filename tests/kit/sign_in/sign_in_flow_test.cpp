// The sign-in flow over the real phone sign-in and the fake server: which reply each server
// answer and each app callback outcome turns into.
#include "test_main.h"

#include "sign_in_support.h"

#include "i18n/tabro_strings.h"

#include <QTest>

namespace {
using Reply = std::optional<TabroSignInReply>;

// Drives the phone sign-in against the rig's fake directory and network servers and checks the
// reply each server answer leads to. This helper runs one whole sign-in to its end; an empty reply
// means the session was opened and no step is left, while any other reply names the next step and
// carries the callbacks for it. The tests then call those callbacks and swap the rig's `on...`
// hooks between calls to stand for the app accepting or refusing. Since the steps are handed over
// once per sign-in, a hook set later still has to take effect on replies already given out.
Reply signIn(SignInRig& rig, const QString& login = QStringLiteral("8 (701) 234-56-78")) {
    return awaitTask(tabroPhoneSignIn(*rig.phone, login, QStringLiteral("secret-1"), std::nullopt,
                                      std::nullopt, TabroStrings::forLanguage(QStringLiteral("ru")),
                                      rig.steps()));
}

// Unwraps a reply that must be of one kind. It throws because the QtTest check macros leave with a
// bare `return`, which a function with a result can't use. The result is a copy, so it outlives
// the temporary reply passed in.
template <typename T> T kindOf(const Reply& reply) {
    if (!reply)
        throw std::runtime_error("no reply");
    const T* kind = reply->as<T>();
    if (!kind)
        throw std::runtime_error("another reply kind");
    return *kind;
}

// Builds the details of a VALIDATION_FAILED refusal, with the entries under `fields`.
QJsonObject validationDetails(const QJsonArray& fields) {
    return QJsonObject{{QStringLiteral("fields"), fields}};
}
} // namespace

class SignInFlowTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void signedOpensTheSession() {
        SignInRig rig;
        rig.directoryNames({rig.server()});
        rig.network.on("POST", QStringLiteral("/api/v1/auth/login"),
                       FakeResponse::json(signedAnswer(u"tok"_qs)));
        // An empty reply is the success case here, not a missing answer.
        QVERIFY(!signIn(rig).has_value());
        QCOMPARE(rig.opened.size(), 1);
        QCOMPARE(rig.opened.first().server, rig.server());
        QCOMPARE(rig.opened.first().answer.value(u"accessToken").toString(), u"tok"_qs);
        // The server gets the normalised phone.
        QCOMPARE(rig.network.requests().first().json().toObject().value(u"login").toString(),
                 u"+77012345678"_qs);
    }

    void failuresCarryFieldAndRetry() {
        {
            SignInRig rig;
            rig.directoryNames({rig.server()});
            rig.network.on("POST", QStringLiteral("/api/v1/auth/login"),
                           FakeResponse::error(401, QStringLiteral("UNAUTHORIZED"), QStringLiteral("Нет")));
            const auto failed = kindOf<TabroSignInFailed>(signIn(rig));
            // The text is the app's own and not the server's «Нет»: a 401 at this point is worded
            // as a wrong phone or password.
            QCOMPARE(failed.message, TabroStrings::forLanguage(u"ru"_qs).wrongPhoneOrPassword());
            // `field` puts the text at the input to correct. Repeating the same request can't
            // help, so `retry` stays off.
            QVERIFY(failed.field);
            QVERIFY(!failed.retry);
            QVERIFY(!failed.restart);
        }
        {
            // No internet: directory and probe both refuse the connection.
            SignInRig rig;
            rig.directory =
                std::make_unique<NetworkDirectory>(closedUrl(u"/api/v1"_qs), closedUrl(u"/generate_204"_qs));
            // Has to follow the new directory: the phone sign-in is built on the object
            // `rig.directory` points to at this moment.
            rig.phone = std::make_unique<TabroPhoneSignIn>(
                *rig.directory, [] { return TabroHeaders{}; }, &rig.client);
            const auto failed = kindOf<TabroSignInFailed>(signIn(rig));
            QCOMPARE(failed.message, TabroStrings::forLanguage(u"ru"_qs).directoryUnavailable());
            // The opposite of a wrong password: nothing typed is at fault, so the same input may
            // be sent again.
            QVERIFY(failed.retry);
            QVERIFY(!failed.field);
        }
        {
            SignInRig rig;
            const auto failed = kindOf<TabroSignInFailed>(signIn(rig, u"manager"_qs));
            QCOMPARE(failed.message, TabroStrings::forLanguage(u"ru"_qs).phoneNeeded());
            QVERIFY(failed.field);
            // A login that can't be read as a phone is turned down locally, before any request
            // leaves for the directory.
            QCOMPARE(rig.directoryServer.requests().size(), 0);
        }
    }

    void mustChangePasswordAfterThePassword() {
        SignInRig rig;
        rig.directoryNames({rig.server()});
        rig.network.on("POST", QStringLiteral("/api/v1/auth/login"),
                       FakeResponse::json(signedAnswer(
                           u"tok"_qs, QJsonObject{{u"id"_qs, u"n1"_qs}, {u"name"_qs, u"Донер"_qs}})));
        // The server has accepted the password; it is the opening of the session that refuses, and
        // the rule in the refusal turns the failure into a step for a new password.
        rig.onOpen = [](const TabroPhoneSigned&) {
            throw TestRefusal(u"FORBIDDEN"_qs, rule(u"PASSWORD_CHANGE_REQUIRED"_qs));
        };
        const auto reply = kindOf<TabroSignInNewPassword>(signIn(rig));
        // The sign-in went through without a code, so saving the password doesn't ask for one
        // either.
        QVERIFY(!reply.withCode);
        QCOMPARE(reply.networkName, std::optional<QString>(u"Донер"_qs));

        // Two reasons for one field join with ". ".
        rig.onSetPassword = [](const QString&, const std::optional<QString>&) {
            throw TestRefusal(u"VALIDATION_FAILED"_qs,
                              validationDetails(QJsonArray{
                                  QJsonObject{{u"field"_qs, u"newPassword"_qs},
                                              {u"reasons"_qs,
                                               QJsonArray{QJsonObject{{u"message"_qs, u"Слишком простой"_qs}},
                                                          QJsonObject{{u"message"_qs, u"Был раньше"_qs}}}}},
                                  QJsonObject{{u"field"_qs, u"other"_qs}}, 7}));
        };
        // The same reply is saved through three times in this test; a refused save must leave it
        // usable for the next attempt.
        auto problem = awaitTask(reply.save(u"new-password-1"_qs, std::nullopt));
        QVERIFY(problem.has_value());
        QCOMPARE(problem->fieldErrors.value(u"newPassword"_qs), u"Слишком простой. Был раньше"_qs);
        QCOMPARE(problem->fieldErrors.size(), 1);
        // With an error at a field there is no general message, so the user doesn't read the
        // failure twice.
        QVERIFY(!problem->message);

        // Entries without reasons: the general failure text, no field errors.
        rig.onSetPassword = [](const QString&, const std::optional<QString>&) {
            throw TestRefusal(u"VALIDATION_FAILED"_qs,
                              validationDetails(QJsonArray{QJsonObject{{u"field"_qs, u"newPassword"_qs}}}),
                              u"Пароль не принят"_qs);
        };
        problem = awaitTask(reply.save(u"new-password-1"_qs, std::nullopt));
        QVERIFY(problem.has_value());
        // An entry that names a field but gives no reason has no text to show there, so the
        // refusal's own message is used.
        QVERIFY(problem->fieldErrors.isEmpty());
        QCOMPARE(problem->message, std::optional<QString>(u"Пароль не принят"_qs));

        // Clearing the hook brings back the rig's default, which accepts the password; an empty
        // result means it was saved.
        rig.onSetPassword = nullptr;
        QVERIFY(!awaitTask(reply.save(u"new-password-1"_qs, std::nullopt)).has_value());
        QCOMPARE(rig.passwordsSet.last().first, u"new-password-1"_qs);
    }

    void codeThenNewPasswordWithCode() {
        SignInRig rig;
        rig.directoryNames({rig.server()});
        rig.network.on("POST", QStringLiteral("/api/v1/auth/login"),
                       refusal(401, u"SECOND_FACTOR_REQUIRED"_qs, {{u"challenge"_qs, u"ch-1"_qs}}));
        // SECOND_FACTOR_REQUIRED without `enrol` leads to typing a code; the same refusal with
        // `enrol` set leads to the setup of a new second factor.
        const auto code = kindOf<TabroSignInCode>(signIn(rig));
        // The server client points at the code's server before any code goes out.
        QCOMPARE(rig.codeServers.size(), 1);
        QCOMPARE(rig.codeServers.first().server, rig.server());
        QVERIFY(rig.codesSent.isEmpty());

        // Two outcomes from one hook: 111111 is a wrong code, and any other code is taken but
        // followed by the demand for a new password.
        rig.onCode = [](const QString& typed) {
            if (typed == u"111111")
                throw TestRefusal(u"WRONG_CODE"_qs, {}, u"Неверный код"_qs);
            throw TestRefusal(u"FORBIDDEN"_qs, rule(u"PASSWORD_CHANGE_REQUIRED"_qs));
        };
        const auto wrong = kindOf<TabroSignInFailed>(awaitTask(code.submit(u"111111"_qs)));
        // A wrong code belongs to the field, and `code` can be submitted again, as the next call
        // does.
        QVERIFY(wrong.field);
        QCOMPARE(wrong.message, u"Неверный код"_qs);
        const auto change = kindOf<TabroSignInNewPassword>(awaitTask(code.submit(u"123456"_qs)));
        // Reached through the code step, so the new password has to be sent with a code, unlike
        // after a password alone.
        QVERIFY(change.withCode);
        // The challenge from the login refusal travels with each typed code; without it the server
        // couldn't tell which sign-in the code completes.
        QCOMPARE(rig.codesSent.last(), qMakePair(u"ch-1"_qs, u"123456"_qs));
    }

    void enrolToBackupCodesAndFailedEnd() {
        SignInRig rig;
        rig.directoryNames({rig.server()});
        rig.network.on(
            "POST", QStringLiteral("/api/v1/auth/login"),
            refusal(401, u"SECOND_FACTOR_REQUIRED"_qs, {{u"challenge"_qs, u"ch-2"_qs}, {u"enrol"_qs, true}}));
        const auto enrol = kindOf<TabroSignInEnrol>(signIn(rig));
        // The setup is requested with the challenge from the refusal, which the rig puts into the
        // address so it can be checked here.
        QVERIFY(enrol.setup.otpauthUri.contains(u"ch-2"));
        QVERIFY(kindOf<TabroSignInFailed>(awaitTask(enrol.confirm(u"000000"_qs))).field);
        const auto codes = kindOf<TabroSignInBackupCodes>(awaitTask(enrol.confirm(u"123456"_qs)));
        QCOMPARE(codes.codes.size(), 2);
        // A failed end always restarts, whatever the failure said.
        rig.onEndEnrol = [] { throw TestRefusal(u"WRONG_CODE"_qs, {}, u"Истёк"_qs); };
        const auto failed = kindOf<TabroSignInFailed>(awaitTask(codes.done()));
        QVERIFY(failed.restart);
        QVERIFY(!failed.field);
        QVERIFY(!failed.retry);
        rig.onEndEnrol = nullptr;
        // `done` can be called again after a failure, and an empty reply then ends the sign-in.
        QVERIFY(!awaitTask(codes.done()).has_value());
    }

    void choiceOfNetworks() {
        SignInRig rig;
        FakeServer second;
        second.listen();
        const QString secondUrl = second.url(u"/api/v1"_qs);
        // The directory names two servers for one phone, so both are asked and their results are
        // merged into one choice.
        rig.directoryNames({rig.server(), secondUrl});
        rig.network.on("POST", QStringLiteral("/api/v1/auth/login"),
                       FakeResponse::json(signedAnswer(
                           u"tok-a"_qs, QJsonObject{{u"id"_qs, u"a"_qs}, {u"name"_qs, u"Альфа"_qs}})));
        // The second server holds two networks and asks which.
        second.on("POST", QStringLiteral("/api/v1/auth/login"), [](const FakeRequest& request) {
            // The first login carries no `networkId` and gets the 409 with the list. After the
            // choice the login is repeated with the id, and only then does this server ask for a
            // code.
            if (request.json().toObject().contains(u"networkId"))
                return refusal(401, u"SECOND_FACTOR_REQUIRED"_qs,
                               {{u"challenge"_qs, u"ch-b"_qs},
                                {u"network"_qs, QJsonObject{{u"id"_qs, u"b"_qs}, {u"name"_qs, u"Бета"_qs}}}});
            return refusal(
                409, u"NETWORK_CHOICE_REQUIRED"_qs,
                {{u"networks"_qs, QJsonArray{QJsonObject{{u"id"_qs, u"b"_qs}, {u"name"_qs, u"Бета"_qs}}}}});
        });
        const auto choose = kindOf<TabroSignInChoose>(signIn(rig));
        // Альфа comes from the first server's signed answer and Бета from the second server's
        // list: 1 + 1 = 2, in the order the directory named the servers.
        QCOMPARE(choose.networks.size(), 2);
        QCOMPARE(choose.networks.at(0).name, u"Альфа"_qs);
        QCOMPARE(choose.networks.at(1).name, u"Бета"_qs);
        // Picking the network that asks for a code: a code reply for that server.
        const auto code = kindOf<TabroSignInCode>(awaitTask(choose.choose(1)));
        QCOMPARE(code.networkName, std::optional<QString>(u"Бета"_qs));
        QCOMPARE(rig.codeServers.size(), 1);
        QCOMPARE(rig.codeServers.first().server, secondUrl);
        QCOMPARE(rig.codeServers.first().challenge, u"ch-b"_qs);
        // The signed-in session on the other server is logged out.
        QTRY_COMPARE(rig.network.count("POST", u"/api/v1/auth/logout"_qs), 1);
        // A session obtained while the choice was still open must not reach the app unless its
        // network is picked.
        QVERIFY(rig.opened.isEmpty());
    }

    void mustChangePasswordTest() {
        // Both parts of the refusal count: FORBIDDEN with another rule doesn't match, and neither
        // does the absence of a refusal.
        QVERIFY(tabroMustChangePassword(
            TabroServerRefusal{u"FORBIDDEN"_qs, rule(u"PASSWORD_CHANGE_REQUIRED"_qs)}));
        QVERIFY(!tabroMustChangePassword(TabroServerRefusal{u"FORBIDDEN"_qs, rule(u"ACCOUNT_LOCKED"_qs)}));
        QVERIFY(!tabroMustChangePassword(std::nullopt));
    }
};

TABRO_TEST(SignInFlowTest)
#include "sign_in_flow_test.moc"
