#include "feedclient.h"

#include <QWebSocket>

FeedClient::FeedClient(QWebSocket* socket, const FeedLimits& limits, QObject* parent)
    : QObject(parent), m_socket(socket), m_limits(limits) {
    m_socket->setParent(this);
    m_socket->setMaxAllowedIncomingFrameSize(m_limits.MaxIncomingFrame);
    m_socket->setMaxAllowedIncomingMessageSize(m_limits.MaxIncomingFrame);
    connect(m_socket, &QWebSocket::pong, this, [this] { m_unansweredPings = 0; });
    connect(m_socket, &QWebSocket::disconnected, this, &FeedClient::Finish);
    // The feed is read-only: text and binary messages reach no handler at all.
}

FeedClient::~FeedClient() = default;

void FeedClient::Send(const QString& message) {
    if (m_gone || !m_socket) return;
    if (m_socket->bytesToWrite() + message.size() > m_limits.MaxQueueBytes) {
        Drop();
        return;
    }
    m_socket->sendTextMessage(message);
    // Hands the frame to the system now rather than on the next turn of the event loop; the
    // socket is non-blocking, so this never waits for the client.
    m_socket->flush();
}

void FeedClient::KeepAlive(const QString& pingMessage) {
    if (m_gone || !m_socket) return;
    if (m_unansweredPings >= m_limits.PingsMissedLimit) {
        Drop();
        return;
    }
    ++m_unansweredPings;
    m_socket->ping();
    Send(pingMessage);
}

void FeedClient::Drop() {
    if (m_socket) m_socket->abort();
    Finish();
}

void FeedClient::Finish() {
    if (m_gone) return;
    m_gone = true;
    emit Gone(this);
}
