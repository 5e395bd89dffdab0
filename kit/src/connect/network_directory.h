#pragma once
// Which servers know a phone: the client of the network directory with its connectivity
// probe, the network the program is joined to (NetworkLink, kept by NetworkJoin), a network
// offered at sign-in, and the shared rules for server addresses and network codes.

#include <QByteArray>
#include <QJsonValue>
#include <QString>
#include <QStringList>

#include <QCoro/QCoroTask>

#include <chrono>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>

// Built-in addresses; both are settings (see NetworkDirectory's constructor).
inline constexpr const char* kTabroDirectoryUrl = "https://directory.ovelka.kz/api/v1";
inline constexpr const char* kTabroProbeUrl = "https://www.gstatic.com/generate_204";

enum class NetworkConnectProblem { tooManyTries, directoryUnavailable, directoryDown, badAnswer };

class NetworkConnectError : public std::exception {
public:
    explicit NetworkConnectError(NetworkConnectProblem problem, std::optional<QString> message = std::nullopt,
                                 std::optional<std::chrono::seconds> retryAfter = std::nullopt);
    NetworkConnectProblem problem;
    std::optional<QString> message;
    std::optional<std::chrono::seconds> retryAfter;

    // Fixed Russian texts, whatever the interface language.
    QString messageIn() const;
    const char* what() const noexcept override { return _what.c_str(); }

private:
    std::string _what;
};

class NetworkDirectory {
public:
    // base: the directory's API base ("" means every lookup ends in the probe); https only,
    // or http on localhost / 127.0.0.1. std::invalid_argument otherwise.
    explicit NetworkDirectory(QString base = QString::fromLatin1(kTabroDirectoryUrl),
                              QString probeUrl = QString::fromLatin1(kTabroProbeUrl),
                              std::chrono::milliseconds timeout = std::chrono::seconds(10));

    const QString& base() const { return _base; }
    const QString& probeUrl() const { return _probeUrl; }

    // The servers that know the phone, in the directory's order, without duplicates.
    // Fails with NetworkConnectError.
    QCoro::Task<QStringList> serversOf(QString phone);
    // A network's logo (https only, at most 1 MiB); none on any failure.
    QCoro::Task<std::optional<QByteArray>> logo(std::optional<QString> url);

private:
    QCoro::Task<NetworkConnectError> _probe();

    QString _base;
    QString _probeUrl;
    std::chrono::milliseconds _timeout;
};

// The parts of serversOf that read the directory's answer. The servers of a 200 or 201 answer
// (NetworkConnectError badAnswer when the body is not the expected object); plain http servers
// only from a local test directory.
QStringList directoryServers(const QByteArray& body, bool localDirectory);
// The refusal of a 429 answer, with the directory's message and the wait it asked for.
NetworkConnectError directoryTooManyTries(const QByteArray& body,
                                          const std::optional<QByteArray>& retryAfter);

// True when the text may serve as a network server's base address.
bool isTabroServerUrl(const QString& url);
// The code in its normalised form (six characters), or none.
std::optional<QString> normalizeNetworkCode(const QString& text);

struct NetworkLink {
    std::optional<QString> code; // normalised
    std::optional<QString> networkId;
    QString name;
    QString serverUrl;
    std::optional<QString> logoUrl;
    std::optional<QByteArray> logo;

    static std::optional<NetworkLink> fromJsonText(const std::optional<QString>& text);
    QString toJsonText() const;
    bool operator==(const NetworkLink&) const = default;
};

struct TabroLoginNetwork {
    QString id; // "" for a placeholder made from a server's host name
    QString name;
    std::optional<QString> logoUrl;
    std::optional<QByteArray> logo;

    static std::optional<TabroLoginNetwork> fromJson(const QJsonValue& value);
    TabroLoginNetwork withLogo(std::optional<QByteArray> bytes) const;
    NetworkLink linkAt(const QString& serverUrl) const;
    bool operator==(const TabroLoginNetwork&) const = default;
};

// Keeps the joined network in the preference "tabro.networkLink".
class NetworkJoin {
public:
    using Reader = std::function<QCoro::Task<std::optional<QString>>(QString key)>;
    using Writer = std::function<QCoro::Task<void>(QString key, std::optional<QString> value)>;

    NetworkJoin(std::shared_ptr<NetworkDirectory> directory, Writer write,
                std::optional<NetworkLink> link = std::nullopt);

    static QCoro::Task<std::optional<NetworkLink>> restore(Reader read);
    QCoro::Task<void> joined(NetworkLink link);
    // The user typed a server address: no network link any more.
    QCoro::Task<void> manual();

    const std::optional<NetworkLink>& link() const { return _link; }
    NetworkDirectory& directory() const { return *_directory; }
    const std::shared_ptr<NetworkDirectory>& directoryPtr() const { return _directory; }

private:
    std::shared_ptr<NetworkDirectory> _directory;
    Writer _write;
    std::optional<NetworkLink> _link;
};

inline constexpr const char* kTabroNetworkLinkKey = "tabro.networkLink";
