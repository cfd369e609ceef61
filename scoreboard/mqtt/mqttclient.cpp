#include "mqttclient.h"

#include "mqttsession.h"

MqttClient::MqttClient(QObject* parent) : QObject(parent) {}

MqttClient::~MqttClient() {
    if (m_session) m_session->Stop(std::nullopt);
}

void MqttClient::Start(const MqttConnection& connection) {
    Stop();
    MqttSession::Events events;
    events.StateChanged = [this](MqttState state, const QString& detail) {
        SetState(state, detail);
    };
    events.Message = [this](const QString& topic, const QByteArray& payload, bool retained) {
        emit MessageReceived(topic, payload, retained);
    };
    m_session = std::make_shared<MqttSession>(connection, this, std::move(events));
    m_session->Start();
    SetState(MqttState::Connecting, {});
}

void MqttClient::Stop(std::optional<MqttGoodbye> goodbye) {
    if (!m_session) return;
    m_session->Stop(std::move(goodbye));
    m_stopped = std::move(m_session);
    SetState(MqttState::Off, {});
}

bool MqttClient::WaitStopped(int timeoutMs) {
    return !m_stopped || m_stopped->WaitFinished(timeoutMs);
}

bool MqttClient::Publish(const QString& topic, const QByteArray& payload, int qos, bool retain) {
    return m_session && m_session->Publish(topic, payload, qos, retain);
}

void MqttClient::SetState(MqttState state, const QString& detail) {
    if (state == m_state && detail == m_detail) return;
    m_state = state;
    m_detail = detail;
    emit StateChanged(state, detail);
}
