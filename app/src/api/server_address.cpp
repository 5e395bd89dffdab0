#include "api/server_address.h"

#include "connect/tabro_ip.h"

#include <QRegularExpression>
#include <QUrl>

namespace {
// Hosts written as IPv6 only: a mapped IPv4 address in that form stays remote, the dotted-quad
// rule below being the one that reads IPv4 hosts.
bool isLocalIPv6(const QString& host) {
    const std::optional<TabroIpAddress> address = TabroIpAddress::parse(host);
    if (!address || address->ipv4)
        return false;
    return address->isLoopback() || address->isLinkLocal() || address->isInSubnet(u"fc00::/7");
}

// Four groups of one to three digits; empty when the text is not written that way.
QList<int> dottedGroups(const QString& host) {
    static const QRegularExpression quad(QRegularExpression::anchoredPattern(
        QStringLiteral("(\\d{1,3})\\.(\\d{1,3})\\.(\\d{1,3})\\.(\\d{1,3})")));
    const QRegularExpressionMatch match = quad.match(host);
    if (!match.hasMatch())
        return {};
    QList<int> groups;
    for (int i = 1; i <= 4; ++i)
        groups << match.captured(i).toInt();
    return groups;
}

QString bareHost(QString host) {
    host = host.toLower();
    if (host.startsWith(u'[') && host.endsWith(u']'))
        host = host.mid(1, host.size() - 2);
    if (!host.contains(u':') && host.endsWith(u'.'))
        host.chop(1);
    return host;
}

// Written like an IPv4 address but with a group above 255: no address at all.
bool brokenIPv4(const QString& host) {
    const QList<int> groups = dottedGroups(bareHost(host));
    for (const int group : groups)
        if (group > 255)
            return true;
    return false;
}
} // namespace

bool isLocalHost(const QString& hostText) {
    const QString host = bareHost(hostText);
    if (host.contains(u':'))
        return isLocalIPv6(host);
    if (host == QStringLiteral("localhost"))
        return true;
    if (!host.contains(u'.'))
        return true;
    for (const char* suffix : {".local", ".lan", ".home.arpa", ".internal"})
        if (host.endsWith(QLatin1String(suffix)))
            return true;
    const QList<int> g = dottedGroups(host);
    if (g.isEmpty())
        return false;
    for (const int group : g)
        if (group > 255)
            return false;
    return g[0] == 10 || g[0] == 127 || (g[0] == 172 && g[1] >= 16 && g[1] <= 31) ||
           (g[0] == 192 && g[1] == 168) || (g[0] == 169 && g[1] == 254) ||
           (g[0] == 100 && g[1] >= 64 && g[1] <= 127);
}

QString normalizeServerUrl(const QString& typed) {
    QString text = typed.trimmed();
    while (text.endsWith(u'/'))
        text.chop(1);
    if (text.isEmpty())
        throw ServerAddressException(ServerAddressProblem::empty);

    const bool schemeTyped = text.contains(QStringLiteral("://"));
    if (!schemeTyped) {
        const QUrl plain(QStringLiteral("http://") + text, QUrl::StrictMode);
        if (plain.isValid() && !plain.host().isEmpty() && isLocalHost(plain.host()))
            text = QStringLiteral("http://") + text;
        else
            text = QStringLiteral("https://") + text;
    }

    QUrl url(text, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty() || brokenIPv4(url.host()))
        throw ServerAddressException(ServerAddressProblem::malformed);
    // Every request path is put after the base address: a query or fragment in it would swallow
    // the path, and a user name or password has no place in it.
    if (url.hasQuery() || url.hasFragment() || url.authority(QUrl::FullyEncoded).contains(u'@'))
        throw ServerAddressException(ServerAddressProblem::malformed);
    const QString scheme = url.scheme().toLower();
    if (scheme != QStringLiteral("http") && scheme != QStringLiteral("https"))
        throw ServerAddressException(ServerAddressProblem::malformed);
    if (scheme == QStringLiteral("http") && !isLocalHost(url.host()))
        throw ServerAddressException(ServerAddressProblem::cleartext);
    if (!schemeTyped && scheme == QStringLiteral("http") && url.port() == -1)
        url.setPort(3000);
    if (url.path().isEmpty())
        url.setPath(QStringLiteral("/api/v1"));
    // QUrl writes some texts it accepted in a form it then refuses ("[::%25]:]:").
    const QString out = url.toString(QUrl::FullyEncoded);
    const QUrl written(out, QUrl::StrictMode);
    if (!written.isValid() || written.host().isEmpty() || written.toString(QUrl::FullyEncoded) != out)
        throw ServerAddressException(ServerAddressProblem::malformed);
    return out;
}
