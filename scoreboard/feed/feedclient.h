#pragma once

#include "feedlimits.h"

#include <QObject>
#include <QPointer>

class QWebSocket;

// One page connected to the feed. It only ever receives: what it sends is read and thrown
// away, and a frame over the limit closes it.
class FeedClient : public QObject {
    Q_OBJECT

public:
    FeedClient(QWebSocket* socket, const FeedLimits& limits, QObject* parent = nullptr);
    ~FeedClient() override;

    // Queues one message. A client that has left more than the limit unread is dropped
    // instead: it costs no more memory and never makes the scoreboard wait.
    void Send(const QString& message);
    // The keep-alive: a ping frame and a ping message. A client that has not answered the
    // last few pings is dropped.
    void KeepAlive(const QString& pingMessage);
    void Drop();

signals:
    void Gone(FeedClient* client);

private:
    void Finish();

    QPointer<QWebSocket> m_socket;
    FeedLimits m_limits;
    int m_unansweredPings = 0;
    bool m_gone = false;
};
