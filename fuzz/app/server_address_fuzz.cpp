// Server addresses typed by hand: refused with ServerAddressException, or turned into a base
// address that parses back as itself, is https (or http to the local network), carries no query,
// fragment or user info, keeps every request path under it, and normalises to itself.
#include "fuzz_checks.h"

#include "api/server_address.h"

#include <QUrl>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider input(data, size);
    const QString typed = fuzzText(input, 96);
    isLocalHost(typed);
    QString base;
    try {
        base = normalizeServerUrl(typed);
    } catch (const ServerAddressException&) {
        return 0;
    }
    const QString shown = fuzzShown(typed) + " -> " + fuzzShown(base);
    const QUrl url(base, QUrl::StrictMode);
    fuzzCheck(url.isValid() && !url.host().isEmpty(), "the base address parses with a host", shown);
    fuzzCheck(url.toString(QUrl::FullyEncoded) == base, "the base address is written as it parses", shown);
    fuzzCheck(url.scheme() == QStringLiteral("https") || url.scheme() == QStringLiteral("http"),
              "the base address is http or https", shown);
    fuzzCheck(url.scheme() == QStringLiteral("https") || isLocalHost(url.host()),
              "plain http only to the local network", shown);
    fuzzCheck(!url.hasQuery() && !url.hasFragment() && !url.authority().contains(u'@'),
              "no query, fragment or user info", shown);
    fuzzCheck(!url.path().isEmpty(), "the base address has a path", shown);
    const QUrl request(base + QStringLiteral("/auth/login"), QUrl::StrictMode);
    fuzzCheck(request.isValid() && request.host() == url.host() && request.port() == url.port() &&
                  request.path(QUrl::FullyEncoded) ==
                      url.path(QUrl::FullyEncoded) + QStringLiteral("/auth/login") &&
                  !request.hasQuery() && !request.hasFragment(),
              "a request path lands under the base address", shown);
    QString again;
    try {
        again = normalizeServerUrl(base);
    } catch (const ServerAddressException& e) {
        fuzzBroken("a normalised address is accepted again",
                   shown + " refused " + QString::number(int(e.problem)));
    }
    fuzzCheck(again == base, "a normalised address normalises to itself", shown + " -> " + fuzzShown(again));
    return 0;
}
