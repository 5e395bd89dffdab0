// Remember-me with the real server client: a phone sign-in keeps the refresh token in the
// secure store, and the next start resumes the session from it without the password.
#undef QT_USE_QSTRINGBUILDER
#include "await_task.h"
#include "fake_server.h"
#include "test_main.h"

#include "api/core_api.h"
#include "async/serial_chain.h"
#include "async/spawn.h"
#include "connect/phone_sign_in.h"
#include "connect/remember_me.h"
#include "native/memory_secure_storage.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QTest>

namespace {
// The message handler below must convert to a plain function pointer, so it cannot capture
// anything. The collected text is therefore reached through this function's static.
QString& logged() {
    static QString text;
    return text;
}
} // namespace

class RememberResumeTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void resumesWithoutPassword() {
        logged().clear();
        const QtMessageHandler previous =
            qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& message) {
                logged() += message + u'\n';
            });

        // Two servers play the two stages of a phone sign-in: the directory names the address of
        // the real server, and the login then goes to that address.
        FakeServer server;
        QVERIFY(server.listen());
        FakeServer directory;
        QVERIFY(directory.listen());
        const QString base = server.url("/api/v1");
        directory.on(
            "POST", "/api/v1/directory/sign-in",
            FakeResponse::json(QJsonObject{{"servers", QJsonArray{QJsonObject{{"serverUrl", base}}}}}));
        server.on("POST", "/api/v1/auth/login",
                  FakeResponse::json(
                      QJsonObject{{"accessToken", "access-first"}, {"refreshToken", "refresh-first"}}));
        // Only the first refresh token is accepted here. The second start can therefore resume
        // only if exactly that token was stored and read back.
        server.on("POST", "/api/v1/auth/refresh", [](const FakeRequest& request) {
            if (request.json().toObject().value("refreshToken").toString() != "refresh-first")
                return FakeResponse::error(401, "UNAUTHORIZED");
            return FakeResponse::json(
                QJsonObject{{"accessToken", "access-second"}, {"refreshToken", "refresh-second"}});
        });
        server.on("GET", "/api/v1/me", FakeResponse::json(QJsonObject{{"id", "u1"}}));

        TempSettings settings;
        const QString ini = settings.path() + "/prefs.ini";
        // The secure store and the ini path are declared outside both blocks. They are what the
        // two starts share; the clients, the preferences object and the write chain are made anew
        // in each.
        TabroMemorySecureStorage secrets;

        // First start: signs in with the password; the network allows remembering by default.
        {
            PrefsStore prefs(ini);
            auto remember = TabroRememberMe::device(secrets, prefs);
            awaitTask(remember->load());
            CoreApi api(base);
            TabroSerialChain writes;
            // The callback copies the token out of the session before it queues the write, as the
            // write may run after the session reference is gone. No session gives nullopt, which
            // is handed to keep() in place of a token.
            api.sessionChanged = [&](const std::optional<Session>& session) {
                const std::optional<QString> token =
                    session ? std::optional<QString>(session->refreshToken) : std::nullopt;
                const bool forbid = session && session->mustChangePassword;
                spawn(writes.run([&remember, token, forbid] { return remember->keep(token, forbid); }));
            };
            NetworkDirectory dir(directory.url("/api/v1"), directory.url("/probe"));
            TabroPinnedClient client;
            TabroPhoneSignIn phone(
                dir, [] { return TabroHeaders{}; }, &client);
            const TabroPhoneStep step = awaitTask(phone.signIn("+7 701 234 56 78", "password"));
            // Awaited before accept(), because accept() reports the new session and so queues the
            // write that depends on what was learned here.
            awaitTask(remember->learned(true, true));
            // std::get throws if the step is anything but a completed sign-in, so a refused login
            // cannot go on quietly.
            api.accept(std::get<TabroPhoneSigned>(step).answer);
            // The queued writes hold remember by reference, so the chain must be idle before the
            // block ends as well as before the store is read.
            awaitTask(writes.idle());
            QCOMPARE(secrets.values().value("tabro.remember.refresh"), QString("refresh-first"));
        }
        QCOMPARE(server.count("POST", "/api/v1/auth/login"), 1);

        // Next start: no password, the kept token opens the session; the refreshed token is kept.
        {
            PrefsStore prefs(ini);
            auto remember = TabroRememberMe::device(secrets, prefs);
            awaitTask(remember->load());
            CoreApi api(base);
            TabroSerialChain writes;
            api.sessionChanged = [&](const std::optional<Session>& session) {
                const std::optional<QString> token =
                    session ? std::optional<QString>(session->refreshToken) : std::nullopt;
                spawn(writes.run([&remember, token] { return remember->keep(token, false); }));
            };
            const std::optional<QString> token = awaitTask(remember->token());
            QCOMPARE(token, QString("refresh-first"));
            // Resuming trades refresh-first for a new pair of tokens, and sessionChanged then
            // queues refresh-second for the store.
            QVERIFY(awaitTask(api.resume(*token)));
            QCOMPARE(api.session()->accessToken, QString("access-second"));
            // Makes one ordinary request, whose Authorization header is checked after the block to
            // show which access token is in use.
            awaitTask(api.get("/me"));
            awaitTask(writes.idle());
            QCOMPARE(secrets.values().value("tabro.remember.refresh"), QString("refresh-second"));
        }
        // The count is still the one from the first start, so the second start sent no login.
        QCOMPARE(server.count("POST", "/api/v1/auth/login"), 1);
        QCOMPARE(server.requests("GET", "/api/v1/me").at(0).header("Authorization"),
                 QByteArray("Bearer access-second"));

        // The access tokens reached no store and no log.
        qInstallMessageHandler(previous);
        QFile file(ini);
        const QByteArray prefsText = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        for (const QString& access : {QString("access-first"), QString("access-second")}) {
            for (const QString& value : secrets.values())
                QVERIFY(!value.contains(access));
            QVERIFY(!prefsText.contains(access.toUtf8()));
            QVERIFY(!logged().contains(access));
        }
        // The prefix covers both refresh tokens at once. The secure store is left out of this
        // check because it is the one place meant to hold them.
        QVERIFY(!prefsText.contains("refresh-"));
        QVERIFY(!logged().contains("refresh-"));
    }
};

TABRO_TEST(RememberResumeTest)
#include "remember_resume_test.moc"
