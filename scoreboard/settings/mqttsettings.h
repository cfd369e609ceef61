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
    static constexpr char16_t DefaultHost[] = u"127.0.0.1";
    static constexpr char16_t DefaultMat[] = u"1";

    bool Enabled = false;
    QString Host = QString::fromUtf16(DefaultHost);
    std::uint16_t Port = DefaultPort;
    bool Tls = false;
    // Empty: the system's CA store.
    QString CaFile;
    QString UserName;
    QString Event;
    QString Mat = QString::fromUtf16(DefaultMat);

    bool operator==(const MqttSettings&) const = default;
};

// Section "MqttSettings" of the settings table: "MqttEnabled" and "MqttTls" are -1 or 0,
// "MqttPort" 1-65535, the others texts. An entry that is absent or not of its form takes its
// default, so a settings file from before publishing loads with publishing off. Read alone at
// start, before the rest of the settings, so the publisher can begin at once.
MqttSettings LoadMqttSettings(SettingsStore& store);
// Writes the section's entries without flushing (SaveSettings writes them with the rest).
void WriteMqttSettings(const MqttSettings& mqtt, SettingsStore& store);
