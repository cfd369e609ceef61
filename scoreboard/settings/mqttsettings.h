#pragma once

#include <QString>

#include <cstdint>

class SettingsStore;

// Where the scoreboard publishes its match for a tournament: an MQTT broker, the event and
// the mat. Off until the operator turns it on. The password is never part of it: it lives in
// the system keychain, or only in memory where there is none.
struct MqttSettings {
    static constexpr std::uint16_t DefaultPort = 1883;
    static constexpr std::uint16_t DefaultTlsPort = 8883;

    bool Enabled = false;
    QString Host = QStringLiteral("127.0.0.1");
    std::uint16_t Port = DefaultPort;
    bool Tls = false;
    // Empty: the system's CA store.
    QString CaFile;
    QString UserName;
    QString Event;
    QString Mat = QStringLiteral("1");

    bool operator==(const MqttSettings&) const = default;
};

// Section "MqttSettings": "MqttEnabled" and "MqttTls" are -1 or 0, "MqttPort" 1-65535, the
// others texts. An entry that is absent or not of its form takes its default, so a settings
// file from before publishing loads with publishing off. Event and mat are kept as typed;
// the publisher checks them before they become part of a topic.
MqttSettings LoadMqttSettings(SettingsStore& store);
// Writes the entries without flushing, for the one flush of SaveSettings.
void WriteMqttSettings(const MqttSettings& mqtt, SettingsStore& store);
