#pragma once

#include <QHostAddress>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>

// Where the feed's pages can be opened: on this computer always, and, when other computers
// are allowed, at each of this computer's network addresses.
class FeedAddresses {
public:
    // The addresses a browser would use, loopback first.
    static QList<QHostAddress> Hosts(bool allowOtherComputers);
    // "http://host:port" for each host.
    static QStringList BaseUrls(std::uint16_t port, bool allowOtherComputers);
    // One line a page and host, "Score bug: http://127.0.0.1:8742/overlay/scorebug.html".
    static QStringList PageLines(std::uint16_t port, bool allowOtherComputers);
    // The address the server binds to.
    static QHostAddress BindAddress(bool allowOtherComputers);
};
