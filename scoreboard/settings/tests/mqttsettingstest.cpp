/*
 * Checks how the MQTT settings load from a store and go back into one, using a real INI file where
 * the disk matters and an in-memory store where single texts or writes do. Loading judges each
 * stored text separately, so a bad one gives way to its default and a log line without spoiling
 * its neighbours. WriteMqttSettings only hands entries to the store. The flush comes with
 * SaveSettings, so a test that wants a file calls that as well.
 */
#include "mqttsettings.h"
#include "logcapture.h"
#include "memorysettingsstore.h"
#include "modsettings.h"
#include "modwrestling.h"
#include "qsettingsstore.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const QString kApp = QStringLiteral("Tallymat");
const QString kSection = QStringLiteral("MqttSettings");

TEST(MqttSettings, AFileFromBeforePublishingLoadsWithPublishingOff) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("Tallymat.ini"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[FeedSettings]\nFeedEnabled=-1\n[TextSettings]\nHomeText=Lions\n");
    file.close();

    QSettingsStore store(path);
    EXPECT_EQ(LoadMqttSettings(store), MqttSettings());
    EXPECT_FALSE(LoadMqttSettings(store).Enabled);
}

// A flag counts only as exactly -1 or 0: "1", "yes", "true", "-2" and "-1 " with its trailing
// space are refused and load as false. Port 1 is accepted, while 0, 65536 (one past 16 bits) and
// "1883x" give the default. A host is trimmed without a log line, but a blank one is refused.
TEST(MqttSettings, EachFlagAndPortOutsideItsFormTakesItsDefault) {
    const struct {
        const char* enabled;
        const char* host;
        const char* port;
        const char* tls;
        bool wantEnabled;
        const char* wantHost;
        std::uint16_t wantPort;
        bool wantTls;
        qsizetype refused; // each logged once
    } cases[] = {
        {"-1", "broker.local", "8883", "-1", true, "broker.local", 8883, true, 0},
        {"0", " 10.0.0.5 ", "1", "0", false, "10.0.0.5", 1, false, 0},
        {"1", "", "0", "true", false, "127.0.0.1", MqttSettings::DefaultPort, false, 4},
        {"yes", "   ", "65536", "-1 ", false, "127.0.0.1", MqttSettings::DefaultPort, false, 4},
        {"-1", "h", "1883x", "-2", true, "h", MqttSettings::DefaultPort, false, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.enabled) + "|" + c.host + "|" + c.port + "|" + c.tls);
        MemorySettingsStore store;
        store.Preset(kApp, kSection, "MqttEnabled", QString::fromLatin1(c.enabled));
        store.Preset(kApp, kSection, "MqttHost", QString::fromLatin1(c.host));
        store.Preset(kApp, kSection, "MqttPort", QString::fromLatin1(c.port));
        store.Preset(kApp, kSection, "MqttTls", QString::fromLatin1(c.tls));
        // Capture starts just before the load, so the count covers that load alone; the last row
        // gives 2, for its port and its TLS flag.
        LogCapture log;
        const MqttSettings mqtt = LoadMqttSettings(store);
        EXPECT_EQ(log.Of("tallymat.settings").size(), c.refused);
        EXPECT_EQ(mqtt.Enabled, c.wantEnabled);
        EXPECT_EQ(mqtt.Host, QString::fromLatin1(c.wantHost));
        EXPECT_EQ(mqtt.Port, c.wantPort);
        EXPECT_EQ(mqtt.Tls, c.wantTls);
    }
}

TEST(MqttSettings, RoundTripsThroughTheFileAndNeverWritesAPassword) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("Tallymat.ini"));
    modWrestling state;
    state.Mqtt = {true,
                  QStringLiteral("mqtt.venue"),
                  8883,
                  true,
                  QStringLiteral("/etc/ssl/venue-ca.pem"),
                  QStringLiteral("table3"),
                  QStringLiteral("State Open 2026"),
                  QStringLiteral("3")};
    {
        // This store is gone before the next one opens, so the comparison rests on the file.
        QSettingsStore store(path);
        WriteMqttSettings(state.Mqtt, store);
        SaveSettings(state, store);
        ASSERT_TRUE(store.FlushSucceeded());
    }
    QSettingsStore store(path);
    EXPECT_EQ(LoadMqttSettings(store), state.Mqtt);

    MemorySettingsStore memory;
    WriteMqttSettings(state.Mqtt, memory);
    for (const MemorySettingsStore::Entry& entry : memory.Writes()) {
        EXPECT_EQ(entry.section, kSection);
        EXPECT_FALSE(entry.key.contains(QStringLiteral("Pass"), Qt::CaseInsensitive));
    }
    EXPECT_EQ(memory.FlushCount(), 0);
}

} // namespace
