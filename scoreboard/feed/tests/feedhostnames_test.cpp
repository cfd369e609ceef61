// Which Host and Origin the feed answers, asked of the real server on a free port: its own
// names only, so that another site's page can read nothing, through its own DNS or otherwise.
#include "feedaddresses.h"
#include "feedclientkit.h"
#include "feedserver.h"
#include "logcapture.h"
#include "tickset/timesource.h"

#include <QHostInfo>
#include <QNetworkInterface>
#include <QTcpSocket>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>

using namespace FeedClientKit;

namespace {

// Stand-ins the test fills with this machine's own: a network address and the host name.
constexpr const char* Address = "$ADDRESS";
constexpr const char* HostName = "$HOSTNAME";

struct NameCase {
    const char* name;
    bool otherComputers; // the server listens on every address, as with "Allow other computers"
    const char* host;    // nullptr: no Host header (HTTP/1.0); "-": none on HTTP/1.1
    const char* origin;  // nullptr: no Origin header
    bool webSocket;      // a WebSocket upgrade of /feed; else a GET of /state.json
    int status;          // 101 or 200 when answered, else the refusal
};

const NameCase Cases[] = {
    // This computer by its loopback names, any port.
    {"localhost", false, "localhost", nullptr, false, 200},
    {"localhost with a port", false, "localhost:8742", nullptr, false, 200},
    {"localhost in capitals", false, "LOCALHOST:1", nullptr, false, 200},
    {"localhost, absolute", false, "localhost.:8742", nullptr, false, 200},
    {"127.0.0.1", false, "127.0.0.1:8742", nullptr, false, 200},
    {"another 127 address", false, "127.5.6.7", nullptr, false, 200},
    {"[::1] with a port", false, "[::1]:8742", nullptr, false, 200},
    {"[::1]", false, "[::1]", nullptr, false, 200},
    {"no Host (HTTP/1.0)", false, nullptr, nullptr, false, 200},
    {"no Host (HTTP/1.1)", false, "-", nullptr, false, 400},
    // Any other name.
    {"another site", false, "evil.example", nullptr, false, 403},
    {"another site with the port", false, "evil.example:8742", nullptr, false, 403},
    {"localhost as a subdomain", false, "localhost.evil.example", nullptr, false, 403},
    {"an address as a subdomain", false, "127.0.0.1.evil.example", nullptr, false, 403},
    {"a name ending in localhost", false, "evillocalhost", nullptr, false, 403},
    {"IPv6 without brackets", false, "::1", nullptr, false, 403},
    {"IPv4 in brackets", false, "[127.0.0.1]", nullptr, false, 403},
    {"a port out of range", false, "localhost:99999", nullptr, false, 403},
    {"two ports", false, "localhost:80:80", nullptr, false, 403},
    {"a user in the Host", false, "user@localhost", nullptr, false, 403},
    {"an empty Host", false, "", nullptr, false, 403},
    {"another site's address", false, "192.0.2.1", nullptr, false, 403},
    // The machine's own address and name only with other computers allowed.
    {"own address, this computer only", false, Address, nullptr, false, 403},
    {"own host name, this computer only", false, HostName, nullptr, false, 403},
    {"own address, others allowed", true, Address, nullptr, false, 200},
    {"own address and port, others allowed", true, "$ADDRESS:8742", nullptr, false, 200},
    {"own host name, others allowed", true, HostName, nullptr, false, 200},
    {"own host name .local, others allowed", true, "$HOSTNAME.local:8742", nullptr, false, 200},
    {"localhost, others allowed", true, "localhost", nullptr, false, 200},
    {"another site, others allowed", true, "evil.example", nullptr, false, 403},
    {"another site's address, others allowed", true, "192.0.2.1:8742", nullptr, false, 403},
    // The WebSocket: a page of this computer's, or no page at all (OBS, programs).
    {"feed without Origin", false, "127.0.0.1:8742", nullptr, true, 101},
    {"feed from its own page", false, "127.0.0.1:8742", "http://127.0.0.1:8742", true, 101},
    {"feed from a localhost page", false, "localhost:8742", "http://localhost:8742", true, 101},
    {"feed from an IPv6 loopback page", false, "[::1]:8742", "http://[::1]:8742", true, 101},
    {"feed from a page on the venue network", true, "$ADDRESS:8742", "http://$ADDRESS:8742", true,
     101},
    {"feed from another site", false, "127.0.0.1:8742", "http://evil.example", true, 403},
    {"feed from another site's port", false, "127.0.0.1:8742", "http://evil.example:8742", true,
     403},
    {"feed from a subdomain", false, "127.0.0.1:8742", "http://127.0.0.1.evil.example", true, 403},
    {"feed from a sandboxed page", false, "127.0.0.1:8742", "null", true, 403},
    {"feed from a file", false, "127.0.0.1:8742", "file://", true, 403},
    {"feed from an extension", false, "127.0.0.1:8742", "chrome-extension://abcdef", true, 403},
    {"feed, an origin with a path", false, "127.0.0.1:8742", "http://localhost:8742/x", true, 403},
    {"feed from the own address, this computer only", false, "127.0.0.1:8742",
     "http://$ADDRESS:8742", true, 403},
    {"feed to another site's name", false, "evil.example", "http://evil.example", true, 403},
    // Plain requests from another site's page.
    {"state from another site", false, "127.0.0.1:8742", "https://evil.example", false, 403},
    {"state from its own page", false, "127.0.0.1:8742", "http://127.0.0.1:8742", false, 200},
};

void PrintTo(const NameCase& c, std::ostream* out) {
    *out << c.name;
}

// One of this machine's addresses that is not a loopback one, as a browser writes it.
std::optional<QString> OwnAddress() {
    for (const QHostAddress& address : QNetworkInterface::allAddresses()) {
        if (address.isLoopback() || address.protocol() != QAbstractSocket::IPv4Protocol) continue;
        return address.toString();
    }
    return std::nullopt;
}

// The status line's code, read as soon as the answer's head has arrived (a WebSocket stays
// open after it).
int StatusAnswered(quint16 port, const QByteArray& request) {
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, port);
    if (!socket.waitForConnected(DeadlineMs)) return -1;
    socket.write(request);
    QByteArray answer;
    // A server that never answers shows as no status at all.
    (void)QTest::qWaitFor(
        [&] {
            answer += socket.readAll();
            return answer.contains("\r\n\r\n") ||
                   socket.state() == QAbstractSocket::UnconnectedState;
        },
        DeadlineMs);
    return StatusOf(answer);
}

class FeedHostNameTest : public ::testing::TestWithParam<NameCase> {
protected:
    Tickset::ManualTimeSource clock;
    FeedServer server{clock, QStringLiteral("1.0")};
};

TEST_P(FeedHostNameTest, IsAnsweredOnlyForThisComputersNames) {
    const NameCase& c = GetParam();
    const std::optional<QString> address = OwnAddress();
    const QString hostName = QHostInfo::localHostName();
    auto fill = [&](const char* text) {
        QString filled = QString::fromLatin1(text);
        filled.replace(QLatin1String(Address), address.value_or(QString()));
        filled.replace(QLatin1String(HostName), hostName);
        return filled.toLatin1();
    };
    const bool needsAddress = (c.host && QByteArray(c.host).contains(Address)) ||
                              (c.origin && QByteArray(c.origin).contains(Address));
    if (needsAddress && !address) GTEST_SKIP() << "this machine has no network address";
    if (c.host && QByteArray(c.host).contains(HostName) && hostName.isEmpty())
        GTEST_SKIP() << "this machine has no host name";

    ASSERT_TRUE(server.Listen(FeedAddresses::BindAddress(c.otherComputers), 0));
    server.Publish({{"version", 2}});
    LogCapture log("tallymat.feed");

    QByteArray request = c.webSocket ? "GET /feed HTTP/1.1\r\n" : "GET /state.json HTTP/1.1\r\n";
    if (!c.host) request.replace("HTTP/1.1", "HTTP/1.0");
    if (c.host && QByteArrayView(c.host) != "-") request += "Host: " + fill(c.host) + "\r\n";
    if (c.origin) request += "Origin: " + fill(c.origin) + "\r\n";
    if (c.webSocket)
        request += "Upgrade: websocket\r\nConnection: Upgrade\r\n"
                   "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n";
    request += "\r\n";

    EXPECT_EQ(StatusAnswered(server.Port(), request), c.status);
    // A refusal is logged once, at debug level, so that a flood cannot fill the log.
    const QList<LogCapture::Line> lines = log.Of("tallymat.feed");
    if (c.status >= 400) {
        ASSERT_EQ(lines.size(), 1);
        EXPECT_EQ(lines[0].type, QtDebugMsg);
        EXPECT_TRUE(
            lines[0].text.startsWith(QStringLiteral("Request refused with %1 - ").arg(c.status)))
            << lines[0].text.toStdString();
    } else {
        EXPECT_TRUE(lines.isEmpty()) << lines.value(0).text.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Names, FeedHostNameTest, ::testing::ValuesIn(Cases),
                         [](const ::testing::TestParamInfo<NameCase>& info) {
                             std::string name;
                             for (const char* c = info.param.name; *c; ++c)
                                 name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                             return name;
                         });

TEST(FeedHostNames, TwoHostsAreRefused) {
    Tickset::ManualTimeSource clock;
    FeedServer server(clock, QStringLiteral("1.0"));
    ASSERT_TRUE(server.Listen(QHostAddress::LocalHost, 0));
    EXPECT_EQ(StatusAnswered(server.Port(),
                             "GET / HTTP/1.1\r\nHost: localhost\r\nHost: evil.example\r\n\r\n"),
              400);
}

} // namespace
