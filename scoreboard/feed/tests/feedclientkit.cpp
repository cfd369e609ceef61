/*
 * Drives a feed server from the client side, with plain requests, a WebSocket client and a
 * hand-made handshake. The waits use QTest::qWaitFor, which keeps the event loop running, so a
 * server in the same thread can answer meanwhile. A missed deadline comes back as a return value
 * or a socket state and fails no test by itself, so the caller has to check it.
 */
#include "feedclientkit.h"

#include <QJsonDocument>
#include <QTcpSocket>
#include <QTest>
#include <QUrl>

namespace FeedClientKit {

QByteArray UpgradeRequest(QByteArrayView path) {
    return "GET " + path.toByteArray() +
           " HTTP/1.1\r\nHost: 127.0.0.1\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
           "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n";
}

Exchange Send(quint16 port, const QByteArray& request, int deadlineMs) {
    QTcpSocket socket;
    Exchange result;
    QObject::connect(&socket, &QTcpSocket::readyRead, [&] { result.Received += socket.readAll(); });
    socket.connectToHost(QHostAddress::LocalHost, port);
    if (!socket.waitForConnected(deadlineMs)) return result;
    socket.write(request);
    // The server's close marks the end of the answer. If it never comes, Closed stays false, but
    // Received still holds what arrived.
    result.Closed = QTest::qWaitFor(
        [&] { return socket.state() == QAbstractSocket::UnconnectedState; }, deadlineMs);
    result.Received += socket.readAll();
    return result;
}

int StatusOf(const QByteArray& answer) {
    if (!answer.startsWith("HTTP/1.1 ")) return 0;
    // "HTTP/1.1 " is 9 characters long, so "HTTP/1.1 404 Not Found" yields "404"; text that is no
    // number gives 0.
    return answer.mid(9, 3).toInt();
}

QByteArray BodyOf(const QByteArray& answer) {
    const qsizetype end = answer.indexOf("\r\n\r\n");
    return end < 0 ? QByteArray() : answer.mid(end + 4);
}

QByteArray HeaderOf(const QByteArray& answer, QByteArrayView name) {
    const qsizetype end = answer.indexOf("\r\n\r\n");
    // Splitting at '\n' leaves a '\r' on each line, which trimmed() removes from the value. The
    // status line is passed over, having no name before a colon that matches.
    for (const QByteArray& line : answer.left(end).split('\n')) {
        const qsizetype colon = line.indexOf(':');
        if (colon > 0 && line.left(colon).trimmed().compare(name, Qt::CaseInsensitive) == 0)
            return line.mid(colon + 1).trimmed();
    }
    return {};
}

Listener::Listener(quint16 port, QByteArrayView path) {
    // The handlers are connected before open(), so no message or close can be missed.
    QObject::connect(&m_socket, &QWebSocket::textMessageReceived,
                     [this](const QString& text) { m_messages.append(text); });
    QObject::connect(&m_socket, &QWebSocket::disconnected, [this] { m_closed = true; });
    m_socket.open(QUrl(QStringLiteral("ws://127.0.0.1:%1%2")
                           .arg(port)
                           .arg(QString::fromLatin1(path.toByteArray()))));
}

bool Listener::WaitConnected() {
    return QTest::qWaitFor([this] { return m_socket.state() == QAbstractSocket::ConnectedState; },
                           DeadlineMs);
}

bool Listener::WaitMessages(qsizetype count, int deadlineMs) {
    // At least, not exactly: several messages may arrive between two checks.
    return QTest::qWaitFor([&] { return m_messages.size() >= count; }, deadlineMs);
}

bool Listener::WaitClosed(int deadlineMs) {
    return QTest::qWaitFor([this] { return m_closed; }, deadlineMs);
}

// An index out of range and a text that is not a JSON object both give an empty object.
QJsonObject Listener::Message(qsizetype index) const {
    if (index < 0 || index >= m_messages.size()) return {};
    return QJsonDocument::fromJson(m_messages[index].toUtf8()).object();
}

// Never returns null: after a failed connection or handshake the caller still gets a socket and
// must look at its state.
QTcpSocket* RawFeedSocket(quint16 port, QObject* parent) {
    auto* socket = new QTcpSocket(parent);
    socket->connectToHost(QHostAddress::LocalHost, port);
    if (!socket->waitForConnected(DeadlineMs)) return socket;
    socket->write(UpgradeRequest());
    QByteArray answer;
    // The first frames may arrive together with the handshake answer. Reading in larger pieces
    // would take some of their bytes along and lose them to the caller.
    const bool upgraded = QTest::qWaitFor(
        [&] {
            // Read the handshake answer only, byte by byte, and leave the frames unread.
            while (!answer.endsWith("\r\n\r\n") && socket->bytesAvailable() > 0)
                answer += socket->read(1);
            return answer.endsWith("\r\n\r\n");
        },
        DeadlineMs);
    if (!upgraded || !answer.startsWith("HTTP/1.1 101")) socket->abort();
    return socket;
}

} // namespace FeedClientKit
