#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QString>
#include <QWebSocket>

class QTcpSocket;

// What the tests use to talk to a feed server the way a browser or an attacker would: real
// sockets on the loopback, waited for with a deadline.
namespace FeedClientKit {

constexpr int DeadlineMs = 5000;

// A request the way a browser opens the feed.
QByteArray UpgradeRequest(QByteArrayView path = "/feed");

// Sends the bytes, then collects everything until the server closes; "timeout" in the result
// says the server did not close within the deadline.
struct Exchange {
    QByteArray Received;
    bool Closed = false;
};
Exchange Send(quint16 port, const QByteArray& request, int deadlineMs = DeadlineMs);

// The status code of an HTTP answer, or 0 when there is none.
int StatusOf(const QByteArray& answer);
QByteArray BodyOf(const QByteArray& answer);
QByteArray HeaderOf(const QByteArray& answer, QByteArrayView name);

// A WebSocket client that keeps every text message it receives.
class Listener : public QObject {
public:
    explicit Listener(quint16 port, QByteArrayView path = "/feed");
    bool WaitConnected();
    // Waits until at least count messages have arrived.
    bool WaitMessages(qsizetype count, int deadlineMs = DeadlineMs);
    bool WaitClosed(int deadlineMs = DeadlineMs);
    QJsonObject Message(qsizetype index) const;
    qsizetype Count() const { return m_messages.size(); }
    QWebSocket& Socket() { return m_socket; }

private:
    QWebSocket m_socket;
    QList<QString> m_messages;
    bool m_closed = false;
};

// A plain socket that has completed the WebSocket handshake by hand, for clients that
// misbehave: never read, send broken frames, never answer a ping.
QTcpSocket* RawFeedSocket(quint16 port, QObject* parent);

} // namespace FeedClientKit
