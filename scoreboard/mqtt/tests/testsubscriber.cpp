#include "testsubscriber.h"

#include <QJsonDocument>
#include <QUuid>

#include <mosquitto.h>

#include <chrono>

QJsonObject TestSubscriber::Message::Json() const {
    return QJsonDocument::fromJson(Payload).object();
}

TestSubscriber::TestSubscriber(quint16 port, const QStringList& filters) : m_filters(filters) {
    mosquitto_lib_init();
    const QByteArray id = "test-" + QUuid::createUuid().toByteArray(QUuid::Id128).left(16);
    m_mosq = mosquitto_new(id.constData(), true, this);
    mosquitto_connect_callback_set(m_mosq, &TestSubscriber::OnConnect);
    mosquitto_subscribe_callback_set(m_mosq, &TestSubscriber::OnSubscribe);
    mosquitto_message_callback_set(m_mosq, &TestSubscriber::OnMessage);
    mosquitto_connect(m_mosq, "127.0.0.1", port, 30);
    mosquitto_loop_start(m_mosq);
}

TestSubscriber::~TestSubscriber() {
    mosquitto_disconnect(m_mosq);
    mosquitto_loop_stop(m_mosq, false);
    mosquitto_destroy(m_mosq);
}

bool TestSubscriber::WaitSubscribed(int timeoutMs) {
    std::unique_lock lock(m_mutex);
    return m_changed.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                              [this] { return m_subscribed >= m_filters.size(); });
}

std::optional<TestSubscriber::Message>
TestSubscriber::WaitFor(const QString& topic, const std::function<bool(const Message&)>& test,
                        int timeoutMs) {
    std::unique_lock lock(m_mutex);
    std::optional<Message> found;
    m_changed.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] {
        for (const Message& m : m_messages)
            if (m.Topic == topic && test(m)) return found = m, true;
        return false;
    });
    return found;
}

QList<TestSubscriber::Message> TestSubscriber::Messages() const {
    std::lock_guard lock(m_mutex);
    return m_messages;
}

void TestSubscriber::OnConnect(mosquitto* mosq, void* self, int result) {
    if (result != 0) return;
    for (const QString& filter : static_cast<TestSubscriber*>(self)->m_filters)
        mosquitto_subscribe(mosq, nullptr, filter.toUtf8().constData(), 1);
}

void TestSubscriber::OnSubscribe(mosquitto*, void* self, int, int, const int*) {
    auto* s = static_cast<TestSubscriber*>(self);
    {
        std::lock_guard lock(s->m_mutex);
        ++s->m_subscribed;
    }
    s->m_changed.notify_all();
}

void TestSubscriber::OnMessage(mosquitto*, void* self, const mosquitto_message* message) {
    auto* s = static_cast<TestSubscriber*>(self);
    {
        std::lock_guard lock(s->m_mutex);
        s->m_messages.append({QString::fromUtf8(message->topic),
                              QByteArray(static_cast<const char*>(message->payload),
                                         message->payloadlen),
                              message->retain});
    }
    s->m_changed.notify_all();
}
