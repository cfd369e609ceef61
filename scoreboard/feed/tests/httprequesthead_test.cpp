// Reading a request head from the bytes that have arrived so far.
#include "feedlimits.h"
#include "httprequesthead.h"

#include <gtest/gtest.h>

namespace {

using Outcome = HttpRequestHead::Outcome;

TEST(HttpRequestHead, WaitsForTheWholeHeadInAnyPieces) {
    const QByteArray request =
        "GET /board.html?x=1 HTTP/1.1\r\nHost: 127.0.0.1:8742\r\nUpgrade: WebSocket\r\n"
        "Connection: keep-alive, Upgrade\r\n\r\n";
    const FeedLimits limits;
    // Each proper prefix is tried, from no bytes at all to a request lacking only its last line
    // feed. None may be refused or taken as complete.
    for (qsizetype cut = 0; cut < request.size(); ++cut)
        EXPECT_EQ(HttpRequestHead::Parse(request.first(cut), limits).Result, Outcome::Incomplete)
            << cut;

    // Bytes after the blank line are not part of the head: Size ends at the blank line, which
    // shows where the rest begins.
    const HttpRequestHead head = HttpRequestHead::Parse(request + "trailing", limits);
    ASSERT_EQ(head.Result, Outcome::Complete);
    EXPECT_EQ(head.Method, "GET");
    EXPECT_EQ(head.Target, "/board.html?x=1");
    EXPECT_EQ(head.Version, "HTTP/1.1");
    EXPECT_EQ(head.Size, request.size());
    EXPECT_EQ(head.Header("host"), "127.0.0.1:8742");
    // Names and tokens match whatever their case, and a token is found inside a comma-separated
    // list, as Upgrade is after keep-alive.
    EXPECT_TRUE(head.HeaderListsToken("upgrade", "websocket"));
    EXPECT_TRUE(head.HeaderListsToken("connection", "upgrade"));
    EXPECT_FALSE(head.HeaderListsToken("connection", "close"));
    EXPECT_FALSE(head.HasHeader("content-length"));
}

TEST(HttpRequestHead, RefusesAtTheLimitsBeforeTheHeadIsComplete) {
    // The limits are small enough to reach by hand. The first request line has 18 characters and
    // fits in 20; the second has 23 and is refused before its line end arrives. The 50-byte header
    // brings the head to 69 bytes, over 60. The three-header request has only 36, so it is the
    // line count that refuses it.
    FeedLimits limits;
    limits.MaxRequestLine = 20;
    limits.MaxHeadBytes = 60;
    limits.MaxHeaderLines = 2;
    const struct {
        QByteArray received;
        Outcome outcome;
        // Stays 0 unless the outcome is Refused.
        int status;
    } cases[] = {
        {"GET /1234 HTTP/1.1\r\n", Outcome::Incomplete, 0},
        {"GET /123456789 HTTP/1.1", Outcome::Refused, 414},
        {"GET / HTTP/1.1\r\nA: " + QByteArray(50, 'a'), Outcome::Refused, 431},
        {"GET / HTTP/1.1\r\nA: 1\r\nB: 2\r\n\r\n", Outcome::Complete, 0},
        {"GET / HTTP/1.1\r\nA: 1\r\nB: 2\r\nC: 3\r\n\r\n", Outcome::Refused, 431},
        {"GET /\n", Outcome::Refused, 400},
        {QByteArray("GE\0", 3), Outcome::Refused, 400},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.received.toStdString());
        const HttpRequestHead head = HttpRequestHead::Parse(c.received, limits);
        EXPECT_EQ(head.Result, c.outcome);
        EXPECT_EQ(head.RefusalStatus, c.status);
    }
}

} // namespace
