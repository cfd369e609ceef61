#pragma once

#include "mqttconnection.h"
#include "mqttstate.h"

#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

class QObject;
struct mosquitto;
struct mosquitto_message;

// One connection's life on its own network thread, with libmosquitto: connect (the name
// lookup, the TCP and the TLS handshake all happen here), run the protocol, and after a
// failure wait and try again, each wait twice the last up to a cap. Only publishing and
// stopping come from the GUI thread; what happens is posted back to it as queued calls, so
// the GUI thread never waits for the network.
class MqttSession : public std::enable_shared_from_this<MqttSession> {
public:
    struct Events {
        std::function<void(MqttState state, const QString& detail)> StateChanged;
        std::function<void(const QString& topic, const QByteArray& payload, bool retained)> Message;
    };

    // Events are called on receiver's thread, and only while it lives.
    MqttSession(MqttConnection connection, QObject* receiver, Events events);
    ~MqttSession();
    MqttSession(const MqttSession&) = delete;
    MqttSession& operator=(const MqttSession&) = delete;

    // Starts the network thread. It keeps the session alive until it ends.
    void Start();
    // Queues a message; false, sending nothing, when not connected.
    bool Publish(const QString& topic, const QByteArray& payload, int qos, bool retain);
    // Ends the session: the goodbye (if connected), a clean disconnect, the thread's end. No
    // event is delivered after this. Returns at once.
    void Stop(std::optional<MqttGoodbye> goodbye);
    // Waits at most timeoutMs for the thread to finish what Stop asked; true if it did.
    bool WaitFinished(int timeoutMs);

private:
    void Run();
    bool Configure(QString* problem);
    // Runs the protocol until the connection ends; true if the broker had accepted us.
    bool RunConnected(QString* why);
    bool Pause(int seconds);
    void Post(std::function<void(MqttSession&)> call);
    void PostState(MqttState state, const QString& detail);
    bool Stopping();

    static void OnConnect(mosquitto* mosq, void* self, int result);
    static void OnDisconnect(mosquitto* mosq, void* self, int result);
    static void OnMessage(mosquitto* mosq, void* self, const mosquitto_message* message);

    const MqttConnection m_connection;
    Events m_events;
    mosquitto* m_mosq = nullptr;

    // Guards m_mosq calls from the GUI thread, the stop request and the receiver.
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_stopping = false;
    bool m_finished = false;
    QObject* m_receiver = nullptr;
    std::atomic<bool> m_connected{false};
    QString m_refusal;
};
