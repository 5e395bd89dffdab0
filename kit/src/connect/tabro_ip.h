#pragma once
// Tells what kind of IP address a host is (this machine, link-local, a given subnet) without Qt
// Network, which neither the host program nor the app library loads at start. Header only and
// Qt Core only: the host program includes it too.

#include <QStringView>
#include <QtGlobal>

#include <array>
#include <cstring>
#include <optional>

#ifdef Q_OS_WIN
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <winsock2.h>
#include <ws2tcpip.h>
#else
#include <arpa/inet.h>
#endif

// An address as its 16 bytes, IPv4 ones as ::ffff:a.b.c.d: a mapped IPv6 address is the IPv4
// address it carries.
struct TabroIpAddress {
    std::array<quint8, 16> bytes{};
    bool ipv4 = false;

    // An address literal as QUrl::host() writes one: dotted-quad IPv4, or IPv6 without brackets
    // and with or without a zone ("%eth0", ignored). Names and anything else: nothing.
    static std::optional<TabroIpAddress> parse(QStringView text) {
        const bool six = text.contains(u':');
        if (six) {
            const qsizetype zone = text.indexOf(u'%');
            if (zone >= 0)
                text = text.first(zone);
        }
        // inet_pton reads a C string: a NUL or a character outside ASCII would cut or change it.
        char ascii[64];
        if (text.isEmpty() || text.size() >= qsizetype(sizeof ascii))
            return std::nullopt;
        for (qsizetype i = 0; i < text.size(); ++i) {
            const char16_t c = text[i].unicode();
            if (c == 0 || c > 0x7F)
                return std::nullopt;
            ascii[i] = char(c);
        }
        ascii[text.size()] = '\0';

        TabroIpAddress address;
        if (!six) {
            in_addr four{};
            if (inet_pton(AF_INET, ascii, &four) != 1)
                return std::nullopt;
            address.bytes[10] = address.bytes[11] = 0xFF;
            std::memcpy(address.bytes.data() + 12, &four, 4);
            address.ipv4 = true;
            return address;
        }
        in6_addr sixteen{};
        if (inet_pton(AF_INET6, ascii, &sixteen) != 1)
            return std::nullopt;
        std::memcpy(address.bytes.data(), &sixteen, 16);
        address.ipv4 = address.bytes[10] == 0xFF && address.bytes[11] == 0xFF;
        for (int i = 0; i < 10 && address.ipv4; ++i)
            address.ipv4 = address.bytes[i] == 0;
        return address;
    }

    // 127.0.0.0/8 or ::1.
    bool isLoopback() const {
        if (ipv4)
            return bytes[12] == 127;
        for (int i = 0; i < 15; ++i)
            if (bytes[i] != 0)
                return false;
        return bytes[15] == 1;
    }

    // 169.254.0.0/16 or fe80::/10.
    bool isLinkLocal() const {
        if (ipv4)
            return bytes[12] == 169 && bytes[13] == 254;
        return bytes[0] == 0xFE && (bytes[1] & 0xC0) == 0x80;
    }

    // subnet as "address/prefix length" ("172.16.0.0/12", "fc00::/7"). IPv4 subnets hold only
    // IPv4 addresses (mapped ones included), IPv6 subnets only the others.
    bool isInSubnet(QStringView subnet) const {
        const qsizetype slash = subnet.indexOf(u'/');
        if (slash < 0)
            return false;
        const std::optional<TabroIpAddress> network = parse(subnet.first(slash));
        bool number = false;
        const int length = subnet.sliced(slash + 1).toInt(&number);
        if (!network || !number || network->ipv4 != ipv4 || length < 0 || length > (ipv4 ? 32 : 128))
            return false;
        for (int bit = ipv4 ? 96 : 0, end = bit + length; bit < end; bit += 8) {
            const int take = end - bit < 8 ? end - bit : 8;
            const quint8 mask = quint8(0xFF << (8 - take));
            if ((bytes[bit / 8] & mask) != (network->bytes[bit / 8] & mask))
                return false;
        }
        return true;
    }
};
