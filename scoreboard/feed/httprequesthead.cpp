/*
 * Turns the bytes received so far into a request head, or into a refusal with a status. Parse
 * keeps nothing between calls, so the caller passes everything from the first byte each time until
 * the outcome is no longer Incomplete. It settles the lengths first, then walks the lines, while
 * the small character checks decide what each part may contain. The lookup methods compare names
 * exactly, which works because Parse stores them in lower case.
 */
#include "httprequesthead.h"

#include "feedlimits.h"

namespace {

using Outcome = HttpRequestHead::Outcome;

bool IsTokenChar(char c) {
    if (c >= '0' && c <= '9') return true;
    // Setting bit 0x20 folds upper case onto lower: 'A' (0x41) becomes 'a' (0x61), while '['
    // (0x5b) becomes 0x7b, past 'z'.
    if ((c | 0x20) >= 'a' && (c | 0x20) <= 'z') return true;
    return QByteArrayView("!#$%&'*+-.^_`|~").contains(c);
}

bool IsToken(QByteArrayView text) {
    if (text.isEmpty()) return false;
    for (char c : text)
        if (!IsTokenChar(c)) return false;
    return true;
}

// Printable ASCII and tab; header values may carry nothing else we would accept.
bool IsFieldText(QByteArrayView text) {
    for (char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if (u != '\t' && (u < 0x20 || u >= 0x7f)) return false;
    }
    return true;
}

// A path with an optional query: visible ASCII only, starting with '/'.
bool IsOriginForm(QByteArrayView target) {
    if (target.isEmpty() || target.front() != '/') return false;
    for (char c : target) {
        const auto u = static_cast<unsigned char>(c);
        if (u <= 0x20 || u >= 0x7f) return false;
    }
    return true;
}

HttpRequestHead Refuse(int status) {
    HttpRequestHead head;
    head.Result = Outcome::Refused;
    head.RefusalStatus = status;
    return head;
}

} // namespace

QByteArray HttpRequestHead::Header(QByteArrayView name) const {
    for (const auto& [key, value] : Headers)
        if (key == name) return value;
    return {};
}

// Tells a header sent with an empty value from an absent one; both look empty in what Header
// returns.
bool HttpRequestHead::HasHeader(QByteArrayView name) const {
    for (const auto& header : Headers)
        if (header.first == name) return true;
    return false;
}

// Looks through every header of that name, so a list spread over repeated lines counts as one. In
// "keep-alive, Upgrade" the second item is trimmed and matches "upgrade".
bool HttpRequestHead::HeaderListsToken(QByteArrayView name, QByteArrayView token) const {
    for (const auto& [key, value] : Headers) {
        if (key != name) continue;
        for (const QByteArray& item : value.split(','))
            if (item.trimmed().compare(token, Qt::CaseInsensitive) == 0) return true;
    }
    return false;
}

HttpRequestHead HttpRequestHead::Parse(QByteArrayView received, const FeedLimits& limits) {
    const qsizetype lineEnd = received.indexOf("\r\n");
    // A line end past the limit implies more bytes than the limit, so that case always gives 414;
    // otherwise the line is merely unfinished.
    if (lineEnd < 0 || lineEnd > limits.MaxRequestLine) {
        if (received.size() > limits.MaxRequestLine) return Refuse(414);
        // Whatever came so far must already look like the start of a request line.
        for (char c : received)
            if (c == '\n' || c == '\0') return Refuse(400);
        return {};
    }
    const qsizetype end = received.indexOf("\r\n\r\n");
    if (end < 0) {
        if (received.size() > limits.MaxHeadBytes) return Refuse(431);
        return {};
    }
    const qsizetype size = end + 4;
    if (size > limits.MaxHeadBytes) return Refuse(431);

    const QByteArrayView text = received.first(end);
    HttpRequestHead head;
    head.Size = size;
    qsizetype at = 0;
    bool first = true;
    // For "GET / HTTP/1.1\r\n\r\n" end is 14 and text has no closing line end: the last line runs
    // to text.size(), and at becomes 16, which ends the loop.
    while (at <= text.size()) {
        qsizetype next = text.indexOf("\r\n", at);
        if (next < 0) next = text.size();
        const QByteArrayView line = text.sliced(at, next - at);
        at = next + 2;
        if (line.contains('\r') || line.contains('\n')) return Refuse(400);
        if (first) {
            first = false;
            const QList<QByteArrayView> parts = [&] {
                QList<QByteArrayView> out;
                qsizetype from = 0;
                // The extra step at i == line.size() closes the last part. Two spaces in a row
                // give an empty part, so "GET  / HTTP/1.1" has four and is refused.
                for (qsizetype i = 0; i <= line.size(); ++i) {
                    if (i == line.size() || line[i] == ' ') {
                        out.append(line.sliced(from, i - from));
                        from = i + 1;
                    }
                }
                return out;
            }();
            if (parts.size() != 3 || !IsToken(parts[0]) || !IsOriginForm(parts[1]))
                return Refuse(400);
            if (parts[2] != "HTTP/1.1" && parts[2] != "HTTP/1.0") return Refuse(400);
            head.Method = parts[0].toByteArray();
            head.Target = parts[1].toByteArray();
            head.Version = parts[2].toByteArray();
            continue;
        }
        if (head.Headers.size() >= limits.MaxHeaderLines) return Refuse(431);
        const qsizetype colon = line.indexOf(':');
        // No name, a space before the colon, or a folded continuation line.
        if (colon <= 0 || !IsToken(line.first(colon))) return Refuse(400);
        const QByteArrayView value = line.sliced(colon + 1).trimmed();
        if (!IsFieldText(value)) return Refuse(400);
        head.Headers.append({line.first(colon).toByteArray().toLower(), value.toByteArray()});
    }
    head.Result = Outcome::Complete;
    return head;
}
