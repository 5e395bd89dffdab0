#include "connect/network_directory.h"

NetworkConnectError::NetworkConnectError(NetworkConnectProblem problem, std::optional<QString> message,
                                         std::optional<std::chrono::seconds> retryAfter)
    : problem(problem), message(std::move(message)), retryAfter(retryAfter) {}
QString NetworkConnectError::messageIn() const { return {}; }
NetworkDirectory::NetworkDirectory(QString base, QString probeUrl, std::chrono::milliseconds timeout)
    : _base(std::move(base)), _probeUrl(std::move(probeUrl)), _timeout(timeout) {}
QCoro::Task<QStringList> NetworkDirectory::serversOf(QString) { co_return {}; }
QCoro::Task<std::optional<QByteArray>> NetworkDirectory::logo(std::optional<QString>) { co_return std::nullopt; }
QCoro::Task<NetworkConnectError> NetworkDirectory::_probe() { co_return NetworkConnectError(NetworkConnectProblem::directoryDown); }
bool isTabroServerUrl(const QString&) { return false; }
std::optional<QString> normalizeNetworkCode(const QString&) { return std::nullopt; }
std::optional<NetworkLink> NetworkLink::fromJsonText(const std::optional<QString>&) { return std::nullopt; }
QString NetworkLink::toJsonText() const { return {}; }
std::optional<TabroLoginNetwork> TabroLoginNetwork::fromJson(const QJsonValue&) { return std::nullopt; }
TabroLoginNetwork TabroLoginNetwork::withLogo(std::optional<QByteArray> bytes) const { auto c = *this; c.logo = std::move(bytes); return c; }
NetworkLink TabroLoginNetwork::linkAt(const QString& serverUrl) const { return NetworkLink{std::nullopt, id, name, serverUrl, logoUrl, logo}; }
NetworkJoin::NetworkJoin(std::shared_ptr<NetworkDirectory> directory, Writer write, std::optional<NetworkLink> link)
    : _directory(std::move(directory)), _write(std::move(write)), _link(std::move(link)) {}
QCoro::Task<std::optional<NetworkLink>> NetworkJoin::restore(Reader) { co_return std::nullopt; }
QCoro::Task<void> NetworkJoin::joined(NetworkLink link) { _link = link; co_return; }
QCoro::Task<void> NetworkJoin::manual() { _link.reset(); co_return; }
