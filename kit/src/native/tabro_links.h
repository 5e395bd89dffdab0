#pragma once
// Addresses from outside (the server, a file) are opened or fetched only over https, or over
// plain http to this machine. Header only: the host program checks with it too.

#include "connect/tabro_ip.h"

#include <QUrl>

inline bool tabroSafeLink(const QUrl& url) {
    if (!url.isValid() || url.host().isEmpty())
        return false;
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("https"))
        return true;
    if (scheme != QLatin1String("http"))
        return false;
    if (url.host().compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    const std::optional<TabroIpAddress> address = TabroIpAddress::parse(url.host());
    return address && address->isLoopback();
}
