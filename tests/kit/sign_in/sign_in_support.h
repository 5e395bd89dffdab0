/*
 * Wires a NetworkDirectory and a TabroPhoneSignIn to two fake servers and supplies the callbacks a
 * sign-in flow runs on. A test builds the rig, scripts server answers with directoryNames,
 * signedAnswer and refusal, and takes the callbacks from steps(). Those callbacks write to the
 * rig's lists and call its hooks through a captured pointer, so the rig must outlive whatever uses
 * them. Where a callback both records and calls a hook, it records first, so a throwing hook still
 * leaves its call in the list. failureOf and refusalOf then sort errors by whether they are a
 * TestRefusal.
 */
#pragma once
// What the sign-in tests share: a directory and a network server on the fake server, the real
// phone sign-in over them, and the app's side of the flow as small recording stand-ins.

#include "await_task.h"
#include "fake_server.h"

#include "connect/network_directory.h"
#include "connect/phone_sign_in.h"
#include "widgets/sign_in_flow.h"

#include <QJsonArray>
#include <QJsonObject>

#include <memory>

// The app's server refusal, as the flow's refusalOf reads it.
struct TestRefusal : std::exception {
    TestRefusal(QString code, QJsonObject details, QString message = {})
        : refusal{std::move(code), std::move(details)}, message(std::move(message)) {}
    TabroServerRefusal refusal;
    // When empty, failureOf shows a general text instead. refusalOf passes on only the code and
    // details.
    QString message;
    const char* what() const noexcept override { return "refusal"; }
};

inline QJsonObject rule(const QString& name) {
    return QJsonObject{{QStringLiteral("rule"), name}};
}

// A port nothing listens on: connections are refused at once.
inline QString closedUrl(const QString& path) {
    FakeServer gone;
    gone.listen();
    // Read while the server still listens, since the address holds the port it was given.
    const QString url = gone.url(path);
    gone.close();
    return url;
}

struct SignInRig {
    FakeServer directoryServer;
    FakeServer network;
    TabroPinnedClient client;
    std::unique_ptr<NetworkDirectory> directory;
    std::unique_ptr<TabroPhoneSignIn> phone;

    // Records of the app's side.
    QList<TabroPhoneSigned> opened;
    QList<TabroPhoneCode> codeServers;
    QList<QPair<QString, QString>> codesSent;
    QList<QPair<QString, std::optional<QString>>> passwordsSet;
    std::function<void(const TabroPhoneSigned&)> onOpen;                              // may throw
    std::function<void(const QString&)> onCode;                                       // may throw
    std::function<void(const QString&, const std::optional<QString>&)> onSetPassword; // may throw
    // endEnrol keeps no record of its own, so a test that wants to notice the call sets this hook.
    std::function<void()> onEndEnrol;                                                 // may throw

    SignInRig() {
        directoryServer.listen();
        network.listen();
        // Both servers listen before their addresses are asked for. The second address refuses
        // connections, so a request the directory sends there fails.
        directory = std::make_unique<NetworkDirectory>(directoryServer.url(QStringLiteral("/api/v1")),
                                                       closedUrl(QStringLiteral("/generate_204")));
        phone = std::make_unique<TabroPhoneSignIn>(
            *directory,
            [] {
                return TabroHeaders{{"X-Client", "tabro-business/0.1.0"}};
            },
            &client);
    }

    QString server() const { return network.url(QStringLiteral("/api/v1")); }

    // The directory names these servers for every phone.
    void directoryNames(const QStringList& servers) {
        // One fixed answer, whatever phone is asked about: an object whose servers array holds one
        // serverUrl object per entry. An empty list gives an empty array.
        QJsonArray list;
        for (const QString& s : servers)
            list.append(QJsonObject{{QStringLiteral("serverUrl"), s}});
        directoryServer.on("POST", QStringLiteral("/api/v1/directory/sign-in"),
                           FakeResponse::json(QJsonObject{{QStringLiteral("servers"), list}}));
    }

    TabroSignInSteps steps() {
        TabroSignInSteps s;
        s.openSigned = [this](TabroPhoneSigned step) -> QCoro::Task<void> {
            opened << step;
            // An exception from the hook is kept in the task and rethrown to the code that awaits
            // it.
            if (onOpen)
                onOpen(step);
            co_return;
        };
        s.useCodeServer = [this](TabroPhoneCode step) -> QCoro::Task<void> {
            codeServers << step;
            co_return;
        };
        s.sendCode = [this](QString challenge, QString code) -> QCoro::Task<void> {
            codesSent << qMakePair(challenge, code);
            if (onCode)
                onCode(code);
            co_return;
        };
        // The challenge goes into the address after the colon, so a test can tell which one was
        // used: c1 gives Ovelka:c1. The key stays the same.
        s.setupEnrol = [](QString challenge) -> QCoro::Task<TabroTotpSetup> {
            co_return TabroTotpSetup{
                QStringLiteral("otpauth://totp/Ovelka:%1?secret=JBFHX9CSUMMI2IFV").arg(challenge),
                QStringLiteral("JBSW Y3DP EHPK 3PXP"), QStringLiteral("+77012345678")};
        };
        s.confirmEnrol = [](QString, QString code) -> QCoro::Task<QStringList> {
            // The one code refused; any other gives the same two backup codes.
            if (code == u"000000")
                throw TestRefusal(QStringLiteral("WRONG_CODE"), {}, QStringLiteral("Неверный код"));
            co_return QStringList{QStringLiteral("AAAA-1111"), QStringLiteral("BBBB-2222")};
        };
        s.endEnrol = [this]() -> QCoro::Task<void> {
            if (onEndEnrol)
                onEndEnrol();
            co_return;
        };
        s.setPassword = [this](QString password, std::optional<QString> code) -> QCoro::Task<void> {
            passwordsSet << qMakePair(password, code);
            if (onSetPassword)
                onSetPassword(password, code);
            co_return;
        };
        s.failureOf = [](std::exception_ptr error) {
            try {
                // Rethrowing is how the type behind the pointer is found, so error must not be
                // null. WRONG_CODE sets the second field of the result, an exception of another
                // type the third, and any other refusal neither.
                std::rethrow_exception(error);
            } catch (const TestRefusal& r) {
                return TabroSignInFailed{r.message.isEmpty() ? QStringLiteral("Отказ сервера") : r.message,
                                         r.refusal.code == u"WRONG_CODE", false, false};
            } catch (...) {
                return TabroSignInFailed{QStringLiteral("Что-то пошло не так"), false, true, false};
            }
        };
        // An empty result means the error was not a server refusal.
        s.refusalOf = [](std::exception_ptr error) -> std::optional<TabroServerRefusal> {
            try {
                std::rethrow_exception(error);
            } catch (const TestRefusal& r) {
                return r.refusal;
            } catch (...) {
                return std::nullopt;
            }
        };
        return s;
    }
};

// For token t1 the refresh token is t1-r. Without a network the key is left out, not set to null.
inline QJsonObject signedAnswer(const QString& token, std::optional<QJsonObject> network = std::nullopt) {
    QJsonObject answer{{QStringLiteral("accessToken"), token},
                       {QStringLiteral("refreshToken"), QString(token + u"-r")}};
    if (network)
        answer.insert(QStringLiteral("network"), *network);
    return answer;
}

inline FakeResponse refusal(int status, const QString& rule, QJsonObject extra = {}) {
    QJsonObject details = extra;
    // Inserted last, so it replaces a rule that extra may already hold.
    details.insert(QStringLiteral("rule"), rule);
    return FakeResponse::json(
        QJsonObject{
            {QStringLiteral("error"), QJsonObject{{QStringLiteral("code"), QStringLiteral("AUTH")},
                                                  {QStringLiteral("message"), QStringLiteral("Нужно ещё")},
                                                  {QStringLiteral("details"), details}}}},
        status);
}
