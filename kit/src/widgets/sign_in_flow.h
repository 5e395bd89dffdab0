#pragma once
// Turns each step of a sign-in into a reply the sign-in screen shows: a failure, a choice of
// networks, a code request, an authenticator set-up with its backup codes, or a new password.
// Each reply carries the callback that continues; no reply (none) means signed in.

#include "connect/phone_sign_in.h"
#include "widgets/second_factor.h"

#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QStringList>

#include <QCoro/QCoroTask>

#include <exception>
#include <functional>
#include <optional>
#include <variant>

struct TabroSignInReply;
using TabroReplyTask = QCoro::Task<std::optional<TabroSignInReply>>;

struct TabroSignInFailed {
    QString message;
    bool field = false;   // shown under the entry field: wrong credentials or a wrong code
    bool retry = false;   // the banner offers to try the same sign-in again
    bool restart = false; // back to the first step
};

struct TabroSignInChoose {
    QList<TabroLoginNetwork> networks;
    std::function<TabroReplyTask(int index)> choose;
};

struct TabroSignInCode {
    std::function<TabroReplyTask(QString code)> submit;
    std::optional<QString> networkName;
};

struct TabroSignInEnrol {
    TabroTotpSetup setup;
    std::function<TabroReplyTask(QString code)> confirm;
    std::optional<QString> networkName;
};

struct TabroSignInBackupCodes {
    QStringList codes;
    std::function<TabroReplyTask()> done;
};

struct TabroNewPasswordProblem {
    QMap<QString, QString> fieldErrors; // keys as the server names the fields
    std::optional<QString> message;
};

struct TabroSignInNewPassword {
    std::function<QCoro::Task<std::optional<TabroNewPasswordProblem>>(QString password,
                                                                      std::optional<QString> code)>
        save;
    bool withCode = false; // the change must carry a fresh authenticator code
    std::optional<QString> networkName;
};

struct TabroSignInReply {
    std::variant<TabroSignInFailed, TabroSignInChoose, TabroSignInCode, TabroSignInEnrol,
                 TabroSignInBackupCodes, TabroSignInNewPassword, TabroNewPasswordProblem>
        kind;
    template <typename T> const T* as() const { return std::get_if<T>(&kind); }
};

// A server refusal as the flow needs it; the app reads it from its own error type.
struct TabroServerRefusal {
    QString code; // "VALIDATION_FAILED", ...
    QJsonObject details;
};

// What the app lends the flow: the central state's sign-in operations.
struct TabroSignInSteps {
    // Opens the session of a signed step; completes when the app is signed in.
    std::function<QCoro::Task<void>(TabroPhoneSigned step)> openSigned;
    // Points the server client at the server of a code step, before any code is sent.
    std::function<QCoro::Task<void>(TabroPhoneCode step)> useCodeServer;
    std::function<QCoro::Task<void>(QString challenge, QString code)> sendCode;
    std::function<QCoro::Task<TabroTotpSetup>(QString challenge)> setupEnrol;
    std::function<QCoro::Task<QStringList>(QString challenge, QString code)> confirmEnrol;
    std::function<QCoro::Task<void>()> endEnrol;
    std::function<QCoro::Task<void>(QString password, std::optional<QString> code)> setPassword;
    // Any error of these callbacks as a failure for the user.
    std::function<TabroSignInFailed(std::exception_ptr error)> failureOf;
    // The server's refusal inside an error, or none when the error is no refusal.
    std::function<std::optional<TabroServerRefusal>(std::exception_ptr error)> refusalOf;
};

// The path the program uses: phone, directory, servers.
TabroReplyTask tabroPhoneSignIn(TabroPhoneSignIn& phoneSignIn, QString login, QString password,
                                std::optional<QString> networkId, std::optional<QString> server,
                                const TabroStrings& texts, TabroSignInSteps steps);

// The second-factor and password-change part. codeReader: (challenge, enrol) when the error
// means that a code is needed, else none.
using TabroCodeReader = std::function<std::optional<std::pair<QString, bool>>(std::exception_ptr error)>;
TabroReplyTask tabroSignIn(std::function<QCoro::Task<void>()> signInAction, TabroCodeReader codeReader,
                           std::optional<QString> networkName, TabroSignInSteps steps);

// The refusal asks for the temporary password to be replaced.
bool tabroMustChangePassword(const std::optional<TabroServerRefusal>& refusal);
