#include "mqttsettings.h"

#include "modsettings.h"
#include "modwrestling.h"

namespace {

const QString kMqttSettings = QStringLiteral("MqttSettings");

} // namespace

MqttSettings LoadMqttSettings(SettingsStore& store) {
    modWrestling state;
    LoadSettingsSection(state, store, kMqttSettings);
    return state.Mqtt;
}

void WriteMqttSettings(const MqttSettings& mqtt, SettingsStore& store) {
    modWrestling state;
    state.Mqtt = mqtt;
    WriteSettingsSection(state, store, kMqttSettings);
}
