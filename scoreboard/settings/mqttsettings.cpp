#include "mqttsettings.h"

#include "settingsapplication.h"
#include "settingslog.h"
#include "settingsstore.h"
#include "settingsvalue.h"

namespace {

const QString kMqttSettings = QStringLiteral("MqttSettings");

QString ReadText(SettingsStore& store, const QString& key, const QString& fallback) {
    return store.Read(kSettingsApplication, kMqttSettings, key, fallback);
}

// An entry that is there but not of its form; an absent one is a file from before publishing.
void NoteRefused(const QString& key, const QString& text, const QString& fallback) {
    if (text.isNull()) return;
    qCWarning(lcSettings).noquote()
        << kMqttSettings + u'/' + key +
               QStringLiteral(": \"%1\" is not of its form; the default %2 is used")
                   .arg(text, fallback);
}

bool ReadFlag(SettingsStore& store, const QString& key, bool fallback) {
    const QString text = ReadText(store, key, QString());
    const auto value = ParseStoredInteger(text, -1, 0);
    if (!value) NoteRefused(key, text, fallback ? QStringLiteral("-1") : QStringLiteral("0"));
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
    const QString host = ReadText(store, QStringLiteral("MqttHost"), defaults.Host);
    mqtt.Host = host.trimmed();
    if (mqtt.Host.isEmpty()) {
        NoteRefused(QStringLiteral("MqttHost"), host, defaults.Host);
        mqtt.Host = defaults.Host;
    }
    const QString portText = ReadText(store, QStringLiteral("MqttPort"), QString());
    const auto port = ParseStoredInteger(portText, 1, 65535);
    if (!port) NoteRefused(QStringLiteral("MqttPort"), portText, QString::number(defaults.Port));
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
