// The network directory's answers and the saved network link: a server list holds only safe
// base addresses, each once and without a trailing "/"; a 429 answer's wait is never negative;
// a saved link that reads is valid and reads back from its own text as the same link.
#include "fuzz_checks.h"

#include "connect/network_directory.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>

// Feeds the same body to four parsers in turn: server list, 429 answer, saved link and login
// network. A parser that refuses it leaves the later ones still to run.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1)
        return 0;
    // Only the lowest bit counts, so 0x01 and 0x03 both mean a local directory; the byte itself is
    // not part of the body.
    const bool local = data[0] & 1;
    const QByteArray body = fuzzBytes(data + 1, size - 1);
    const QString shown = fuzzShown(QString::fromUtf8(body));

    // Only NetworkConnectError counts as a refusal. Another exception type would escape this
    // function and end the run as a finding.
    try {
        const QStringList servers = directoryServers(body, local);
        for (const QString& server : servers) {
            const QUrl url(server, QUrl::StrictMode);
            fuzzCheck((url.isValid() && url.scheme() == QStringLiteral("https") && !url.host().isEmpty()) ||
                          (local && isTabroServerUrl(server)),
                      "every listed server is https (or local http from a local directory)",
                      shown + " " + server);
            fuzzCheck(!server.endsWith(u'/'), "no server ends in /", server);
            fuzzCheck(servers.count(server) == 1, "every server is listed once", server);
        }
    } catch (const NetworkConnectError& error) {
        fuzzCheck(error.problem == NetworkConnectProblem::badAnswer, "a bad list is a bad answer", shown);
    }

    // The body's first twelve bytes double as the second argument; a shorter body is passed whole.
    const NetworkConnectError refusal = directoryTooManyTries(body, body.left(12));
    fuzzCheck(refusal.problem == NetworkConnectProblem::tooManyTries, "a 429 is too many tries", shown);
    fuzzCheck(!refusal.retryAfter || refusal.retryAfter->count() >= 0, "a wait is never negative", shown);
    fuzzCheck(!refusal.message ||
                  (!refusal.message->isEmpty() && *refusal.message == refusal.message->trimmed()),
              "a message is trimmed and not blank", shown);

    const QString text = QString::fromUtf8(body);
    if (const std::optional<NetworkLink> link = NetworkLink::fromJsonText(text)) {
        fuzzCheck(isTabroServerUrl(link->serverUrl), "a saved link's server is a server address", shown);
        fuzzCheck(link->code || link->networkId, "a saved link has a code or a network id", shown);
        // Compares optionals, so a saved code that normalizeNetworkCode refuses fails here too.
        fuzzCheck(!link->code || normalizeNetworkCode(*link->code) == link->code,
                  "a saved code is normalised", shown);
        // The links are compared, not their texts, so the JSON may be written differently from the
        // input. A second read that gives nothing also fails.
        fuzzCheck(NetworkLink::fromJsonText(link->toJsonText()) == link,
                  "a link written and read again is the same", shown + " -> " + link->toJsonText());
    }
    // A body that is not a JSON object gives an empty object here, so fromJson must cope with
    // having no members.
    if (const std::optional<TabroLoginNetwork> network =
            TabroLoginNetwork::fromJson(QJsonDocument::fromJson(body).object()))
        fuzzCheck(!network->name.isEmpty() && network->name == network->name.trimmed(),
                  "a network's name is trimmed and not blank", shown);
    return 0;
}
