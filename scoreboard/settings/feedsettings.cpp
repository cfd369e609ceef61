#include "feedsettings.h"

#include "modsettings.h"
#include "modwrestling.h"

#include <QString>

namespace {

const QString kFeedSettings = QStringLiteral("FeedSettings");

} // namespace

FeedSettings LoadFeedSettings(SettingsStore& store) {
    modWrestling state;
    LoadSettingsSection(state, store, kFeedSettings);
    return state.Feed;
}

void WriteFeedSettings(const FeedSettings& feed, SettingsStore& store) {
    modWrestling state;
    state.Feed = feed;
    WriteSettingsSection(state, store, kFeedSettings);
}
