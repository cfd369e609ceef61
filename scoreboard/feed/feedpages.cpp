/*
 * Maps a request's path to a page built into the program as a Qt resource, together with its
 * content type. Find strips the query with PathOf and compares the rest with a fixed table.
 */
#include "feedpages.h"

#include <QFile>

#include <array>

namespace {

struct Entry {
    const char* Path;
    const char* Resource;
    const char* ContentType;
};

// Two paths may share a resource, as "/" and "/index.html" do. A new page needs an entry here as
// well as its resource.
constexpr std::array Entries{
    Entry{"/", ":/feed/index.html", "text/html; charset=utf-8"},
    Entry{"/index.html", ":/feed/index.html", "text/html; charset=utf-8"},
    Entry{"/board.html", ":/feed/board.html", "text/html; charset=utf-8"},
    Entry{"/overlay/scorebug.html", ":/feed/overlay/scorebug.html", "text/html; charset=utf-8"},
    Entry{"/feedclient.js", ":/feed/feedclient.js", "text/javascript; charset=utf-8"},
    Entry{"/ledsegments.js", ":/feed/ledsegments.js", "text/javascript; charset=utf-8"},
    Entry{"/board.js", ":/feed/board.js", "text/javascript; charset=utf-8"},
    Entry{"/scorebug.js", ":/feed/scorebug.js", "text/javascript; charset=utf-8"},
    Entry{"/favicon.ico", ":/feed/favicon.svg", "image/svg+xml"},
};

} // namespace

// The result is a view into target, so it is valid only as long as target's bytes are.
QByteArrayView FeedPages::PathOf(QByteArrayView target) {
    const qsizetype query = target.indexOf('?');
    return query < 0 ? target : target.first(query);
}

std::optional<FeedPages::Page> FeedPages::Find(QByteArrayView target) {
    const QByteArrayView path = PathOf(target);
    for (const Entry& entry : Entries) {
        // The comparison is byte for byte: "/board.html?x=1" finds the board, "/Board.html" does
        // not.
        if (path != entry.Path) continue;
        QFile file(QString::fromLatin1(entry.Resource));
        if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
        return Page{file.readAll(), entry.ContentType};
    }
    return std::nullopt;
}
