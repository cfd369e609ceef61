#pragma once

#include "feedlimits.h"

#include <QObject>
#include <QPointer>

class QTcpSocket;
class QTimer;
struct HttpRequestHead;

// One plain connection from its first byte until it is answered or handed on: it reads the
// request head within the limits and the time allowed, and reports it once.
class PageConnection : public QObject {
    Q_OBJECT

public:
    PageConnection(QTcpSocket* socket, const FeedLimits& limits, QObject* parent = nullptr);
    ~PageConnection() override;

    // Writes the answer and closes the connection once it has gone out. Whatever the client
    // sends after its head is never read.
    void Answer(const QByteArray& response);
    // Gives up the socket, its request still unread, for the caller to upgrade.
    QTcpSocket* Release();
    // Closes at once.
    void Abort();

signals:
    void HeadReceived(PageConnection* connection, const HttpRequestHead& head);
    // The connection is over; this object deletes itself later.
    void Finished(PageConnection* connection);

private:
    void ReadHead();
    void Finish();

    QPointer<QTcpSocket> m_socket;
    FeedLimits m_limits;
    QTimer* m_deadline = nullptr;
    bool m_headSeen = false;
    bool m_finished = false;
};
