#pragma once

#include <QByteArray>
#include <QByteArrayView>

// One complete HTTP/1.1 answer. Every answer closes its connection: the feed serves a handful
// of small pages, and a connection that ends with its answer cannot be held open to hoard
// the server's places.
class HttpResponse {
public:
    // The answer with the body, or, for a HEAD request, with the headers alone.
    static QByteArray Ok(QByteArrayView contentType, const QByteArray& body, bool headOnly);
    // An error status with a one-line text body; extraHeader is a complete "Name: value".
    static QByteArray Error(int status, QByteArrayView extraHeader = {});
    static QByteArrayView ReasonPhrase(int status);
};
