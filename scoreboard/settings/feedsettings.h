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

// Section "FeedSettings" of the settings table: "FeedEnabled" and "FeedAllowOthers" are -1
// or 0, "FeedPort" 1-65535. An entry that is absent or not exactly such a value takes its
// default, so a settings file from before the feed loads with the feed off. Read alone at
// start, before the rest of the settings, so the feed can listen at once.
FeedSettings LoadFeedSettings(SettingsStore& store);
// Writes the three entries without flushing (SaveSettings writes them with the rest).
void WriteFeedSettings(const FeedSettings& feed, SettingsStore& store);
