#pragma once

#include <QString>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

// An address where nothing answers: a port bound but never listened on, held for the whole
// run, so no other test running at the same time can take it (a port only probed and freed
// was sometimes reused by another test's server, whose 404 then failed an offline test).
inline QString closedPortUrl() {
    static const quint16 port = [] {
        const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = 0;
        socklen_t size = sizeof address;
        if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
            ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size) != 0)
            qFatal("no local port for the closed address");
        return ntohs(address.sin_port); // the socket stays open until the process ends
    }();
    return QStringLiteral("http://127.0.0.1:%1/api/v1").arg(port);
}
