/*
 * Builds a whole answer as one byte array: Head writes the status line and the common headers,
 * then Ok and Error add their own, the empty line and the body. Head leaves that empty line out so
 * that headers can still follow; a caller that forgot it would have its body read as headers. Each
 * header added in between must end in a line break.
 */
#include "httpresponse.h"

namespace {

// The pages load their scripts from this server and talk to this server only.
constexpr QByteArrayView PageHeaders =
    "Content-Security-Policy: default-src 'none'; script-src 'self'; connect-src 'self'; "
    "style-src 'self' 'unsafe-inline'; img-src 'self' data:; base-uri 'none'; "
    "form-action 'none'\r\n";

QByteArray Head(int status, QByteArrayView contentType, qsizetype length) {
    QByteArray head;
    head += "HTTP/1.1 " + QByteArray::number(status) + ' ' +
            HttpResponse::ReasonPhrase(status).toByteArray() + "\r\n";
    head += "Content-Type: " + contentType.toByteArray() + "\r\n";
    head += "Content-Length: " + QByteArray::number(length) + "\r\n";
    head += "Cache-Control: no-store\r\n";
    head += "X-Content-Type-Options: nosniff\r\n";
    head += "Referrer-Policy: no-referrer\r\n";
    head += "Connection: close\r\n";
    return head;
}

} // namespace

QByteArrayView HttpResponse::ReasonPhrase(int status) {
    switch (status) {
    case 200:
        return "OK";
    case 400:
        return "Bad Request";
    case 403:
        return "Forbidden";
    case 404:
        return "Not Found";
    case 405:
        return "Method Not Allowed";
    case 408:
        return "Request Timeout";
    case 413:
        return "Content Too Large";
    case 414:
        return "URI Too Long";
    case 426:
        return "Upgrade Required";
    case 431:
        return "Request Header Fields Too Large";
    case 503:
        return "Service Unavailable";
    // An unlisted status still gives a complete status line, such as "500 Error".
    default:
        return "Error";
    }
}

// The length is the body's even when headOnly leaves the body out, so HEAD announces what GET
// would send.
QByteArray HttpResponse::Ok(QByteArrayView contentType, const QByteArray& body, bool headOnly) {
    QByteArray answer = Head(200, contentType, body.size());
    // A prefix match, so "text/html; charset=utf-8" gets these headers too.
    if (contentType.startsWith("text/html")) answer += PageHeaders;
    answer += "\r\n";
    if (!headOnly) answer += body;
    return answer;
}

// For 404 the body is "404 Not Found\n", which makes Content-Length 14.
QByteArray HttpResponse::Error(int status, QByteArrayView extraHeader) {
    const QByteArray body =
        QByteArray::number(status) + ' ' + ReasonPhrase(status).toByteArray() + '\n';
    QByteArray answer = Head(status, "text/plain; charset=utf-8", body.size());
    if (!extraHeader.isEmpty()) answer += extraHeader.toByteArray() + "\r\n";
    answer += "\r\n" + body;
    return answer;
}
