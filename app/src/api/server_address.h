#pragma once
// What the user may type as the server's address, and what counts as the local network
// (the only place where plain HTTP is allowed).

#include "api/api_exception.h"

#include <QString>

enum class ServerAddressProblem { empty, malformed, cleartext };

class ServerAddressException : public FormatException {
public:
    explicit ServerAddressException(ServerAddressProblem problem)
        : FormatException(QStringLiteral("server address")), problem(problem) {}
    ServerAddressProblem problem;
};

// The API base address for what was typed, or ServerAddressException.
QString normalizeServerUrl(const QString& typed);
bool isLocalHost(const QString& host);
