#pragma once

#include <QByteArrayView>
#include <QHostAddress>
#include <QString>

// The names the feed answers to. A browser names the host it asked for in every request's
// Host, and the site a page came from in a WebSocket's Origin; a name that is not this
// computer's means the request reached the feed through another site's DNS (rebinding) or
// comes from another site's page, and is refused.
class FeedHostNames {
public:
    // localhost and the loopback addresses only.
    FeedHostNames() = default;
    // This computer's names for a server bound to the address: the loopback names always;
    // for any other address (other computers allowed) also the computer's own network
    // addresses and its host name, as they are at each request (a laptop that joins the
    // venue's network after the start is found at its new address).
    static FeedHostNames ForBinding(const QHostAddress& bound);

    // A Host header's value: "name", "name:port", "[v6]" or "[v6]:port", any port.
    bool AllowsHost(QByteArrayView host) const;
    // An Origin header's value: "http://" or "https://" and a host as above; "null" and
    // anything else is refused.
    bool AllowsOrigin(QByteArrayView origin) const;

private:
    bool AllowsName(const QString& name, bool bracketed) const;

    bool m_otherComputers = false;
};
