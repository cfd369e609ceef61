/*
 * Works out which address the feed server binds to and which web addresses people can open to
 * reach it. PageLines builds on BaseUrls, which builds on Hosts, so the choice of hosts is made in
 * one place. The same allowOtherComputers flag must go to BindAddress and to the listing methods,
 * or the list would name addresses the server does not answer on.
 */
#include "feedaddresses.h"

#include <QCoreApplication>
#include <QNetworkInterface>

QHostAddress FeedAddresses::BindAddress(bool allowOtherComputers) {
    return allowOtherComputers ? QHostAddress(QHostAddress::Any)
                               : QHostAddress(QHostAddress::LocalHost);
}

QList<QHostAddress> FeedAddresses::Hosts(bool allowOtherComputers) {
    QList<QHostAddress> hosts{QHostAddress(QHostAddress::LocalHost)};
    if (!allowOtherComputers) return hosts;
    // The interfaces are read anew on each call, so the list follows network changes. An address
    // found on two interfaces is listed once.
    for (const QNetworkInterface& network : QNetworkInterface::allInterfaces()) {
        const auto flags = network.flags();
        if (!flags.testFlag(QNetworkInterface::IsUp) ||
            flags.testFlag(QNetworkInterface::IsLoopBack))
            continue;
        for (const QNetworkAddressEntry& entry : network.addressEntries()) {
            const QHostAddress ip = entry.ip();
            // Link-local IPv6 needs a zone a browser address cannot carry well; IPv4 is what
            // people type.
            if (ip.protocol() == QAbstractSocket::IPv4Protocol && !ip.isLoopback() &&
                !hosts.contains(ip))
                hosts.append(ip);
        }
    }
    return hosts;
}

QStringList FeedAddresses::BaseUrls(std::uint16_t port, bool allowOtherComputers) {
    QStringList urls;
    // The host needs no brackets in the URL because Hosts returns IPv4 addresses only.
    for (const QHostAddress& host : Hosts(allowOtherComputers))
        urls.append(QStringLiteral("http://%1:%2").arg(host.toString()).arg(port));
    return urls;
}

QStringList FeedAddresses::PageLines(std::uint16_t port, bool allowOtherComputers) {
    QStringList lines;
    // Each host gives two lines, so loopback and one network address make four.
    for (const QString& base : BaseUrls(port, allowOtherComputers)) {
        lines.append(
            QCoreApplication::translate("FeedAddresses", "Score bug: %1/overlay/scorebug.html")
                .arg(base));
        lines.append(
            QCoreApplication::translate("FeedAddresses", "Board: %1/board.html").arg(base));
    }
    return lines;
}
