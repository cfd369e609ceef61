#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <optional>

// The program's own pages, compiled into it. A request names one of them exactly or gets
// nothing: no path is ever joined, decoded or looked up on disk, so no request can reach a
// file outside them.
class FeedPages {
public:
    struct Page {
        QByteArray Body;
        QByteArray ContentType;
    };

    // The page for a request target (the query, if any, is ignored).
    static std::optional<Page> Find(QByteArrayView target);
    // The path of a target without its query.
    static QByteArrayView PathOf(QByteArrayView target);
};
