#pragma once

#include <cstdint>

class SettingsStore;

// The live feed's settings. Off until the operator turns it on; then it listens on this
// computer only, unless other computers are allowed.
struct FeedSettings {
    static constexpr std::uint16_t DefaultPort = 8742;

    bool Enabled = false;
    std::uint16_t Port = DefaultPort;
    bool AllowOtherComputers = false;

    bool operator==(const FeedSettings&) const = default;
};

// Section "FeedSettings": "FeedEnabled" and "FeedAllowOthers" are -1 or 0, "FeedPort"
// 1-65535. An entry that is absent or not exactly such a value takes its default, so a
// settings file from before the feed loads with the feed off.
FeedSettings LoadFeedSettings(SettingsStore& store);
// Writes the three entries without flushing, so that they go to disk in the same flush as
// the other settings (SaveSettings).
void WriteFeedSettings(const FeedSettings& feed, SettingsStore& store);
