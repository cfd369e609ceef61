#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>

struct mosquitto;
struct mosquitto_message;

// Someone watching the tournament, built straight on libmosquitto (not on the program's
// client), so the tests see what any MQTT subscriber would.
class TestSubscriber {
public:
    struct Message {
        QString Topic;
        QByteArray Payload;
        bool Retained = false;
        QJsonObject Json() const;
    };

    TestSubscriber(quint16 port, const QStringList& filters);
    ~TestSubscriber();

    bool WaitSubscribed(int timeoutMs);
    // The first message so far or until the deadline on topic that passes the test.
    std::optional<Message> WaitFor(const QString& topic,
                                   const std::function<bool(const Message&)>& test,
                                   int timeoutMs);
    QList<Message> Messages() const;

private:
    static void OnConnect(mosquitto*, void* self, int result);
    static void OnSubscribe(mosquitto*, void* self, int, int, const int*);
    static void OnMessage(mosquitto*, void* self, const mosquitto_message* message);

    QStringList m_filters;
    mosquitto* m_mosq = nullptr;
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    int m_subscribed = 0;
    QList<Message> m_messages;
};
