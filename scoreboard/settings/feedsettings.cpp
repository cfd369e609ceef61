#include "feedsettings.h"

#include "settingsapplication.h"
#include "settingslog.h"
#include "settingsstore.h"
#include "settingsvalue.h"

#include <QString>

namespace {

const QString kFeedSettings = QStringLiteral("FeedSettings");

// An entry that is there but not of its form; an absent one is a file from before the feed.
void NoteRefused(const QString& key, const QString& text, const QString& fallback) {
    if (text.isNull()) return;
    qCWarning(lcSettings).noquote()
        << kFeedSettings + u'/' + key +
               QStringLiteral(": \"%1\" is not of its form; the default %2 is used")
                   .arg(text, fallback);
}

bool ReadFlag(SettingsStore& store, const QString& key, bool fallback) {
    const QString text = store.Read(kSettingsApplication, kFeedSettings, key, QString());
    const auto value = ParseStoredInteger(text, -1, 0);
    if (!value) NoteRefused(key, text, fallback ? QStringLiteral("-1") : QStringLiteral("0"));
    return value ? *value == -1 : fallback;
}

void WriteFlag(SettingsStore& store, const QString& key, bool value) {
    store.Write(kSettingsApplication, kFeedSettings, key, value ? QStringLiteral("-1") : "0");
}

} // namespace

FeedSettings LoadFeedSettings(SettingsStore& store) {
    const FeedSettings defaults;
    FeedSettings feed;
    feed.Enabled = ReadFlag(store, QStringLiteral("FeedEnabled"), defaults.Enabled);
    const QString port =
        store.Read(kSettingsApplication, kFeedSettings, QStringLiteral("FeedPort"), QString());
    const auto number = ParseStoredInteger(port, 1, 65535);
    if (!number) NoteRefused(QStringLiteral("FeedPort"), port, QString::number(defaults.Port));
    feed.Port = number ? static_cast<std::uint16_t>(*number) : defaults.Port;
    feed.AllowOtherComputers =
        ReadFlag(store, QStringLiteral("FeedAllowOthers"), defaults.AllowOtherComputers);
    return feed;
}

void WriteFeedSettings(const FeedSettings& feed, SettingsStore& store) {
    WriteFlag(store, QStringLiteral("FeedEnabled"), feed.Enabled);
    store.Write(kSettingsApplication, kFeedSettings, QStringLiteral("FeedPort"),
                QString::number(feed.Port));
    WriteFlag(store, QStringLiteral("FeedAllowOthers"), feed.AllowOtherComputers);
}
