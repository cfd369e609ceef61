#include "mqttsettings.h"

#include "settingsapplication.h"
#include "settingsstore.h"
#include "settingsvalue.h"

namespace {

const QString kMqttSettings = QStringLiteral("MqttSettings");

QString ReadText(SettingsStore& store, const QString& key, const QString& fallback) {
    return store.Read(kSettingsApplication, kMqttSettings, key, fallback);
}

bool ReadFlag(SettingsStore& store, const QString& key, bool fallback) {
    const auto value = ParseStoredInteger(ReadText(store, key, QString()), -1, 0);
    return value ? *value == -1 : fallback;
}

void WriteText(SettingsStore& store, const QString& key, const QString& value) {
    store.Write(kSettingsApplication, kMqttSettings, key, value);
}

} // namespace

MqttSettings LoadMqttSettings(SettingsStore& store) {
    const MqttSettings defaults;
    MqttSettings mqtt;
    mqtt.Enabled = ReadFlag(store, QStringLiteral("MqttEnabled"), defaults.Enabled);
    mqtt.Host = ReadText(store, QStringLiteral("MqttHost"), defaults.Host).trimmed();
    if (mqtt.Host.isEmpty()) mqtt.Host = defaults.Host;
    const auto port =
        ParseStoredInteger(ReadText(store, QStringLiteral("MqttPort"), QString()), 1, 65535);
    mqtt.Port = port ? static_cast<std::uint16_t>(*port) : defaults.Port;
    mqtt.Tls = ReadFlag(store, QStringLiteral("MqttTls"), defaults.Tls);
    mqtt.CaFile = ReadText(store, QStringLiteral("MqttCaFile"), defaults.CaFile);
    mqtt.UserName = ReadText(store, QStringLiteral("MqttUser"), defaults.UserName);
    mqtt.Event = ReadText(store, QStringLiteral("MqttEvent"), defaults.Event);
    mqtt.Mat = ReadText(store, QStringLiteral("MqttMat"), defaults.Mat);
    return mqtt;
}

void WriteMqttSettings(const MqttSettings& mqtt, SettingsStore& store) {
    WriteText(store, QStringLiteral("MqttEnabled"), mqtt.Enabled ? QStringLiteral("-1") : "0");
    WriteText(store, QStringLiteral("MqttHost"), mqtt.Host);
    WriteText(store, QStringLiteral("MqttPort"), QString::number(mqtt.Port));
    WriteText(store, QStringLiteral("MqttTls"), mqtt.Tls ? QStringLiteral("-1") : "0");
    WriteText(store, QStringLiteral("MqttCaFile"), mqtt.CaFile);
    WriteText(store, QStringLiteral("MqttUser"), mqtt.UserName);
    WriteText(store, QStringLiteral("MqttEvent"), mqtt.Event);
    WriteText(store, QStringLiteral("MqttMat"), mqtt.Mat);
}
