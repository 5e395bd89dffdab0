#pragma once
// Signing in by phone when the program does not know which server holds the account: the
// directory names the candidate servers, the password is tried on all of them at once and
// the answers merge into one step. Also the phone number rules of the sign-in field.

#include "connect/network_directory.h"
#include "connect/pinned_client_io.h"
#include "connect/tabro_http.h"

#include <QJsonObject>
#include <QList>
#include <QPointer>
#include <QString>

#include <QCoro/QCoroTask>

#include <chrono>
#include <functional>
#include <optional>
#include <variant>

class TabroStrings;

struct TabroPhoneSigned {
    QString server;
    QJsonObject answer; // the whole login answer, with "accessToken"
    std::optional<TabroLoginNetwork> network;
};

struct TabroPhoneCode {
    QString server;
    QString challenge;
    bool enrol = false; // an authenticator app must be set up first
    std::optional<TabroLoginNetwork> network;
};

// A step already obtained on one server.
using TabroServerStep = std::variant<TabroPhoneSigned, TabroPhoneCode>;

struct TabroNetworkOption {
    QString server;
    TabroLoginNetwork network;
    std::optional<TabroServerStep> step; // none: the network still has to be asked
};

struct TabroPhoneChoice {
    QList<TabroNetworkOption> options; // at least one
};

enum class TabroPhoneProblem { wrong, notPhone, limited, offline, unreachable, other };

struct TabroPhoneFailed {
    TabroPhoneProblem problem = TabroPhoneProblem::other;
    std::optional<QString> message; // the server's or the directory's own words

    QString messageIn(const TabroStrings& texts) const;
};

using TabroPhoneStep = std::variant<TabroPhoneSigned, TabroPhoneCode, TabroPhoneChoice, TabroPhoneFailed>;

class TabroPhoneSignIn {
public:
    // headers: extra request headers (X-Client, Accept-Language); client: the server
    // client's HTTP client, shared and not closed here. The directory must outlive this.
    TabroPhoneSignIn(NetworkDirectory& directory, std::function<TabroHeaders()> headers,
                     TabroPinnedClient* client,
                     std::chrono::milliseconds timeout = std::chrono::seconds(15));

    // Never fails for network reasons: they end as TabroPhoneFailed.
    QCoro::Task<TabroPhoneStep> signIn(QString login, QString password,
                                       std::optional<QString> networkId = std::nullopt,
                                       std::optional<QString> server = std::nullopt);
    // An option of a choice; the other signed-in options are logged out in the background.
    QCoro::Task<TabroPhoneStep> choose(TabroPhoneChoice choice, TabroNetworkOption option, QString login,
                                       QString password);

    // One server's answer, before merging (public for the merge's tests).
    struct Answer {
        enum class Kind { fit, choose, refused, silent };
        Kind kind = Kind::silent;
        QString server;
        std::optional<TabroServerStep> step; // fit
        QList<TabroLoginNetwork> networks;   // choose
        std::optional<QString> message;      // refused
        bool limited = false;
        bool wrong = false;
    };
    QCoro::Task<TabroPhoneStep> merge(QList<Answer> answers);
    QCoro::Task<Answer> attempt(QString server, QString login, QString password,
                                std::optional<QString> networkId);

private:
    QCoro::Task<void> _logout(QString server, QString accessToken);
    TabroHttpRequest _request(const QString& url, const QJsonObject& body,
                              const std::optional<QString>& bearer) const;

    NetworkDirectory* _directory;
    std::function<TabroHeaders()> _headers;
    QPointer<TabroPinnedClient> _client;
    std::chrono::milliseconds _timeout;
};

// "+" and digits, or none.
std::optional<QString> normalizePhone(const QString& text);
// The login sent to servers: the normalised phone, else the text trimmed.
QString tabroLoginOf(const QString& text);
// "+7 XXX XXX XX XX" for a "+7" number; any other text unchanged.
QString shownPhone(const QString& phone);

// The phone field's text and caret.
struct TabroEditValue {
    QString text;
    int cursor = 0;
    bool operator==(const TabroEditValue&) const = default;
};

class TabroPhoneFormatter {
public:
    TabroEditValue formatEditUpdate(const TabroEditValue& oldValue, const TabroEditValue& newValue) const;
};
