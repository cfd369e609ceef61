#include "feedhostnames.h"

#include <QHostInfo>
#include <QNetworkInterface>

#include <optional>

namespace {

struct Authority {
    QString Name; // lower case, without brackets
    bool Bracketed = false;
};

bool IsPort(QByteArrayView port) {
    // An empty port after the colon is allowed by the URL grammar and means the default.
    if (port.size() > 5) return false;
    for (char c : port)
        if (c < '0' || c > '9') return false;
    return port.isEmpty() || port.toInt() <= 65535;
}

// Splits "name[:port]" or "[v6][:port]"; empty on anything else.
std::optional<Authority> Split(QByteArrayView text) {
    if (text.isEmpty()) return std::nullopt;
    for (char c : text)
        if (static_cast<unsigned char>(c) <= ' ' || static_cast<unsigned char>(c) >= 0x7F)
            return std::nullopt;
    Authority out;
    QByteArrayView name;
    if (text.startsWith('[')) {
        const qsizetype close = text.indexOf(']');
        if (close < 0) return std::nullopt;
        name = text.sliced(1, close - 1);
        const QByteArrayView rest = text.sliced(close + 1);
        if (!rest.isEmpty() && (!rest.startsWith(':') || !IsPort(rest.sliced(1))))
            return std::nullopt;
        out.Bracketed = true;
    } else {
        const qsizetype colon = text.indexOf(':');
        name = colon < 0 ? text : text.first(colon);
        if (colon >= 0 && !IsPort(text.sliced(colon + 1))) return std::nullopt;
    }
    if (name.isEmpty()) return std::nullopt;
    out.Name = QString::fromLatin1(name).toLower();
    return out;
}

QHostAddress WithoutScope(QHostAddress address) {
    address.setScopeId(QString());
    return address;
}

bool IsOwnAddress(const QHostAddress& address) {
    const QHostAddress wanted = WithoutScope(address);
    for (const QHostAddress& own : QNetworkInterface::allAddresses())
        if (WithoutScope(own) == wanted) return true;
    return false;
}

bool IsOwnName(const QString& name) {
    const QString host = QHostInfo::localHostName().toLower();
    if (host.isEmpty()) return false;
    // Also what a phone finds the computer by on a network with multicast DNS, and the full
    // name where the computer has a domain.
    if (name == host || name == host + QStringLiteral(".local")) return true;
    const QString domain = QHostInfo::localDomainName().toLower();
    return !domain.isEmpty() && name == host + u'.' + domain;
}

} // namespace

FeedHostNames FeedHostNames::ForBinding(const QHostAddress& bound) {
    FeedHostNames names;
    names.m_otherComputers = !bound.isLoopback();
    return names;
}

bool FeedHostNames::AllowsHost(QByteArrayView host) const {
    const std::optional<Authority> authority = Split(host);
    return authority && AllowsName(authority->Name, authority->Bracketed);
}

bool FeedHostNames::AllowsOrigin(QByteArrayView origin) const {
    for (QByteArrayView scheme : {QByteArrayView("http://"), QByteArrayView("https://")}) {
        if (origin.size() <= scheme.size() ||
            QByteArrayView(origin.first(scheme.size())).compare(scheme, Qt::CaseInsensitive) != 0)
            continue;
        const QByteArrayView rest = origin.sliced(scheme.size());
        // An origin is a scheme and a host, never a path, a query or a user.
        if (rest.contains('/') || rest.contains('?') || rest.contains('#') || rest.contains('@'))
            return false;
        return AllowsHost(rest);
    }
    return false;
}

bool FeedHostNames::AllowsName(const QString& name, bool bracketed) const {
    QString plain = name;
    // "localhost." is the same name, spelled as absolute.
    if (!bracketed && plain.endsWith(u'.')) plain.chop(1);
    if (!bracketed && plain == u"localhost") return true;
    QHostAddress address;
    if (address.setAddress(plain)) {
        // A literal IPv6 address comes in brackets, an IPv4 one never does.
        const bool v6 = address.protocol() == QAbstractSocket::IPv6Protocol;
        if (v6 != bracketed) return false;
        if (address.isLoopback()) return true;
        return m_otherComputers && IsOwnAddress(address);
    }
    if (bracketed) return false;
    return m_otherComputers && IsOwnName(plain);
}
