#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

#include <utility>

struct FeedLimits;

// The request line and headers of one HTTP/1.x request, read from the bytes received so far.
// Anything the feed has no use for is refused rather than guessed at: obsolete line folding,
// bare CR or LF, control bytes, a target that is not a plain path.
struct HttpRequestHead {
    enum class Outcome { Incomplete, Complete, Refused };

    Outcome Result = Outcome::Incomplete;
    // The status to answer a refused head with (400, 414 or 431).
    int RefusalStatus = 0;
    QByteArray Method;
    QByteArray Target;
    QByteArray Version;
    // Names in lower case, in the order received.
    QList<std::pair<QByteArray, QByteArray>> Headers;
    // Bytes of the head including the empty line that ends it.
    qsizetype Size = 0;

    // The first header of that (lower-case) name, or a null array.
    QByteArray Header(QByteArrayView name) const;
    bool HasHeader(QByteArrayView name) const;
    // Whether a comma-separated header lists the token, ignoring case.
    bool HeaderListsToken(QByteArrayView name, QByteArrayView token) const;

    static HttpRequestHead Parse(QByteArrayView received, const FeedLimits& limits);
};
