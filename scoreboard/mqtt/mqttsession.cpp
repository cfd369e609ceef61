#include "mqttsession.h"

#include "mqttlog.h"

#include <QMetaObject>
#include <QObject>

#include <mosquitto.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>

namespace {

QString ErrorText(int rc) {
    if (rc == MOSQ_ERR_ERRNO) return QString::fromLocal8Bit(std::strerror(errno));
    QString text = QString::fromUtf8(mosquitto_strerror(rc));
    if (text.endsWith(u'.')) text.chop(1);
    return text;
}

void InitLibrary() {
    static std::once_flag once;
    std::call_once(once, [] { mosquitto_lib_init(); });
}

} // namespace

MqttSession::MqttSession(MqttConnection connection, QObject* receiver, Events events)
    : m_connection(std::move(connection)), m_events(std::move(events)), m_receiver(receiver) {}

MqttSession::~MqttSession() {
    if (m_mosq) mosquitto_destroy(m_mosq);
}

void MqttSession::Start() {
    std::thread([self = shared_from_this()] { self->Run(); }).detach();
}

bool MqttSession::Publish(const QString& topic, const QByteArray& payload, int qos, bool retain) {
    std::lock_guard lock(m_mutex);
    if (m_stopping || !m_mosq || !m_connected) return false;
    // In threaded mode this only queues the packet and wakes the network thread.
    const int rc = mosquitto_publish(m_mosq, nullptr, topic.toUtf8().constData(),
                                     int(payload.size()), payload.constData(), qos, retain);
    return rc == MOSQ_ERR_SUCCESS;
}

void MqttSession::Stop(std::optional<MqttGoodbye> goodbye) {
    {
        std::lock_guard lock(m_mutex);
        if (m_stopping) return;
        m_stopping = true;
        m_receiver = nullptr;
        if (m_mosq) {
            // Sent before the disconnect, so whoever watches sees the goodbye and no Will.
            if (goodbye && m_connected)
                mosquitto_publish(m_mosq, nullptr, goodbye->Topic.toUtf8().constData(),
                                  int(goodbye->Payload.size()), goodbye->Payload.constData(), 1,
                                  true);
            mosquitto_disconnect(m_mosq);
        }
    }
    m_wake.notify_all();
}

bool MqttSession::WaitFinished(int timeoutMs) {
    std::unique_lock lock(m_mutex);
    return m_wake.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                           [this] { return m_finished; });
}

bool MqttSession::Stopping() {
    std::lock_guard lock(m_mutex);
    return m_stopping;
}

void MqttSession::Post(std::function<void(MqttSession&)> call) {
    std::lock_guard lock(m_mutex);
    if (!m_receiver) return;
    QMetaObject::invokeMethod(
        m_receiver,
        [self = shared_from_this(), call = std::move(call)] {
            // Stop runs on this same thread, so a call that finds the session going on may
            // safely go ahead.
            if (self->Stopping()) return;
            call(*self);
        },
        Qt::QueuedConnection);
}

void MqttSession::PostState(MqttState state, const QString& detail) {
    Post([state, detail](MqttSession& s) {
        if (s.m_events.StateChanged) s.m_events.StateChanged(state, detail);
    });
}

bool MqttSession::Configure(QString* problem) {
    const MqttConnection& c = m_connection;
    mosquitto* mosq = mosquitto_new(c.ClientId.toUtf8().constData(), true, this);
    if (!mosq) return *problem = QStringLiteral("Out of memory"), false;
    {
        std::lock_guard lock(m_mutex);
        m_mosq = mosq;
    }
    // Publishing and stopping come from the GUI thread.
    mosquitto_threaded_set(mosq, true);
    mosquitto_connect_callback_set(mosq, &MqttSession::OnConnect);
    mosquitto_disconnect_callback_set(mosq, &MqttSession::OnDisconnect);
    mosquitto_message_callback_set(mosq, &MqttSession::OnMessage);
    mosquitto_int_option(mosq, MOSQ_OPT_TCP_NODELAY, 1);
    if (!c.UserName.isEmpty()) {
        const QByteArray user = c.UserName.toUtf8();
        const QByteArray password = c.Password.toUtf8();
        mosquitto_username_pw_set(mosq, user.constData(),
                                  c.Password.isEmpty() ? nullptr : password.constData());
    }
    if (!c.WillTopic.isEmpty()) {
        const int rc =
            mosquitto_will_set(mosq, c.WillTopic.toUtf8().constData(), int(c.WillPayload.size()),
                               c.WillPayload.constData(), 1, true);
        if (rc != MOSQ_ERR_SUCCESS) return *problem = ErrorText(rc), false;
    }
    if (c.Tls) {
        int rc = MOSQ_ERR_SUCCESS;
        if (c.CaFile.isEmpty()) {
            rc = mosquitto_int_option(mosq, MOSQ_OPT_TLS_USE_OS_CERTS, 1);
        } else {
            rc = mosquitto_tls_set(mosq, c.CaFile.toLocal8Bit().constData(), nullptr, nullptr,
                                   nullptr, nullptr);
            if (rc == MOSQ_ERR_INVAL)
                return *problem = QStringLiteral("The CA file %1 cannot be read").arg(c.CaFile),
                       false;
        }
        if (rc != MOSQ_ERR_SUCCESS) return *problem = ErrorText(rc), false;
    }
    return true;
}

void MqttSession::Run() {
    InitLibrary();
    QString problem;
    if (Configure(&problem)) {
        const MqttConnection& c = m_connection;
        int wait = c.FirstRetrySeconds;
        while (!Stopping()) {
            PostState(MqttState::Connecting, {});
            m_refusal.clear();
            QString why;
            const int rc =
                mosquitto_connect(m_mosq, c.Host.toUtf8().constData(), c.Port, c.KeepAliveSeconds);
            if (rc == MOSQ_ERR_SUCCESS) {
                if (RunConnected(&why)) wait = c.FirstRetrySeconds;
            } else {
                why = ErrorText(rc);
            }
            if (Stopping()) break;
            qCWarning(lcMqtt).nospace().noquote() << "Broker " << c.Host << ":" << c.Port << ": "
                                                  << why << "; trying again in " << wait << " s";
            PostState(MqttState::Waiting,
                      QStringLiteral("%1; trying again in %2 s").arg(why).arg(wait));
            if (!Pause(wait)) break;
            wait = std::min(wait * 2, c.LastRetrySeconds);
        }
    } else {
        qCWarning(lcMqtt) << "Not connecting:" << problem;
        PostState(MqttState::Off, problem);
    }
    mosquitto* mosq = nullptr;
    {
        std::lock_guard lock(m_mutex);
        std::swap(mosq, m_mosq);
    }
    if (mosq) mosquitto_destroy(mosq);
    {
        std::lock_guard lock(m_mutex);
        m_finished = true;
    }
    m_wake.notify_all();
}

bool MqttSession::RunConnected(QString* why) {
    bool accepted = false;
    // Short enough that keep-alive pings go out in time; a publish or a stop wakes it sooner.
    const int timeoutMs = std::max(100, m_connection.KeepAliveSeconds * 500);
    std::optional<std::chrono::steady_clock::time_point> giveUpAt;
    for (;;) {
        const int rc = mosquitto_loop(m_mosq, timeoutMs, 1);
        accepted = accepted || m_connected;
        if (rc != MOSQ_ERR_SUCCESS) {
            *why = !m_refusal.isEmpty()                   ? m_refusal
                   : rc == MOSQ_ERR_CONN_LOST && accepted ? QStringLiteral("Connection lost")
                                                          : ErrorText(rc);
            break;
        }
        if (Stopping()) {
            // The goodbye and the disconnect are queued; let them out, but not forever.
            const auto now = std::chrono::steady_clock::now();
            if (!giveUpAt) giveUpAt = now + std::chrono::seconds(2);
            if (now > *giveUpAt) break;
        }
    }
    m_connected = false;
    return accepted;
}

bool MqttSession::Pause(int seconds) {
    std::unique_lock lock(m_mutex);
    return !m_wake.wait_for(lock, std::chrono::seconds(seconds), [this] { return m_stopping; });
}

void MqttSession::OnConnect(mosquitto* mosq, void* self, int result) {
    auto* s = static_cast<MqttSession*>(self);
    if (result != 0) {
        s->m_refusal =
            QStringLiteral("Refused: %1").arg(QString::fromUtf8(mosquitto_connack_string(result)));
        return;
    }
    for (const QString& filter : s->m_connection.Subscriptions)
        mosquitto_subscribe(mosq, nullptr, filter.toUtf8().constData(), 1);
    s->m_connected = true;
    s->PostState(MqttState::Connected, {});
}

void MqttSession::OnDisconnect(mosquitto*, void* self, int) {
    static_cast<MqttSession*>(self)->m_connected = false;
}

void MqttSession::OnMessage(mosquitto*, void* self, const mosquitto_message* message) {
    auto* s = static_cast<MqttSession*>(self);
    QString topic = QString::fromUtf8(message->topic);
    QByteArray payload(static_cast<const char*>(message->payload), message->payloadlen);
    const bool retained = message->retain;
    s->Post([topic = std::move(topic), payload = std::move(payload), retained](MqttSession& s) {
        if (s.m_events.Message) s.m_events.Message(topic, payload, retained);
    });
}
