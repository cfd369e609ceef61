#pragma once

#include <QtGlobal>

// What one feed server allows. The defaults are what the program uses; tests shrink some of
// them to reach the edges quickly.
struct FeedLimits {
    // Pages connected to the feed at once.
    int MaxClients = 32;
    // Plain requests being read or answered at once. When all places are taken, a new
    // connection takes the place of the oldest one still sending its head, so connections
    // that send their heads slowly never keep a viewer out.
    int MaxPageConnections = 32;
    // The request line, and the whole head (request line and headers).
    qsizetype MaxRequestLine = 2048;
    qsizetype MaxHeadBytes = 8192;
    int MaxHeaderLines = 64;
    // Bytes a client may leave unread before it is dropped: a page that stops reading costs
    // this much memory at most and never holds the scoreboard up.
    qint64 MaxQueueBytes = 256 * 1024;
    // A client sends nothing we want; a frame larger than this closes its connection.
    quint64 MaxIncomingFrame = 1024;
    // A request head must arrive, and a page be taken, within this time (on the server's
    // clock), looked at whenever a connection sends or arrives and at least this often.
    int RequestTimeoutMs = 5000;
    int DeadlineCheckMs = 1000;
    // Keep-alive: a ping to every client this often; one that has not answered for
    // PingsMissedLimit pings is dropped.
    int PingIntervalMs = 10000;
    int PingsMissedLimit = 3;
};
