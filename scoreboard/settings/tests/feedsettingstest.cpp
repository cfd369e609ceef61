/*
 * Checks the three live feed entries through LoadFeedSettings and WriteFeedSettings, apart from
 * the full load and save. Real files under a temporary folder show what survives closing and
 * reopening; the store in memory shows the exact texts, the writes and the flushes. Captured log
 * lines tell how many entries were refused.
 */
#include "feedsettings.h"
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
const QString kSection = QStringLiteral("FeedSettings");

TEST(FeedSettings, AFileFromBeforeTheFeedLoadsWithTheFeedOff) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("Tallymat.ini"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Other sections are present but no FeedSettings, so all three feed entries are missing rather
    // than wrong.
    file.write("[KeySettings]\nStartStopClockKey=115\n[TextSettings]\nHomeText=Lions\n");
    file.close();

    QSettingsStore store(path);
    const FeedSettings feed = LoadFeedSettings(store);
    EXPECT_FALSE(feed.Enabled);
    EXPECT_EQ(feed.Port, FeedSettings::DefaultPort);
    EXPECT_FALSE(feed.AllowOtherComputers);
}

TEST(FeedSettings, EachEntryOutsideItsFormTakesItsDefault) {
    // Each entry is judged alone. In the last case "-1" still turns the feed on while "8080x" and
    // "-2" take their defaults, so two lines are logged. A flag is only "-1" or "0": "1", "true"
    // and "-1 " with its trailing space are refused.
    const struct {
        const char* enabled;
        const char* port;
        const char* others;
        FeedSettings expected;
        qsizetype refused; // each logged once
    } cases[] = {
        {"-1", "9000", "-1", {true, 9000, true}, 0},
        {"0", "1", "0", {false, 1, false}, 0},
        {"-1", "65535", "0", {true, 65535, false}, 0},
        {"1", "0", "true", {false, FeedSettings::DefaultPort, false}, 3},
        {"yes", "65536", "-1 ", {false, FeedSettings::DefaultPort, false}, 3},
        {" -1", "-80", "", {false, FeedSettings::DefaultPort, false}, 3},
        {"-1", "8080x", "-2", {true, FeedSettings::DefaultPort, false}, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.enabled) + "|" + c.port + "|" + c.others);
        MemorySettingsStore store;
        store.Preset(kApp, kSection, QStringLiteral("FeedEnabled"), QString::fromLatin1(c.enabled));
        store.Preset(kApp, kSection, QStringLiteral("FeedPort"), QString::fromLatin1(c.port));
        store.Preset(kApp, kSection, QStringLiteral("FeedAllowOthers"),
                     QString::fromLatin1(c.others));
        // Starts after the presets and is new for each case, so it counts just the lines of this
        // one load.
        LogCapture log;
        EXPECT_EQ(LoadFeedSettings(store), c.expected);
        const auto lines = log.Of("tallymat.settings");
        EXPECT_EQ(lines.size(), c.refused);
        for (const auto& line : lines)
            EXPECT_TRUE(line.text.startsWith(QStringLiteral("FeedSettings/Feed")));
    }
}

// WriteFeedSettings leaves its entries pending; the flush comes from SaveSettings, which writes
// the state's same feed values again.
TEST(FeedSettings, WritesThreeEntriesThatTheNextSaveFlushesWithTheOthers) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("Tallymat.ini"));
    modWrestling state;
    state.HomeText = QStringLiteral("Lions");
    state.Feed = {true, 9123, true};
    {
        // Closed at the end of this block, so the store below reads what reached the file and not
        // what the first one holds in memory.
        QSettingsStore store(path);
        WriteFeedSettings(state.Feed, store);
        SaveSettings(state, store);
        ASSERT_TRUE(store.FlushSucceeded());
    }
    QSettingsStore store(path);
    EXPECT_EQ(LoadFeedSettings(store), state.Feed);
    modWrestling loaded;
    LoadSettings(loaded, store, QString());
    EXPECT_EQ(loaded.HomeText, "Lions");

    MemorySettingsStore memory;
    // A default FeedSettings, with its port spelled out below as 8742, so that a changed default
    // port is noticed.
    WriteFeedSettings({}, memory);
    const QList<MemorySettingsStore::Entry> expected{
        {kApp, kSection, "FeedEnabled", "0"},
        {kApp, kSection, "FeedPort", "8742"},
        {kApp, kSection, "FeedAllowOthers", "0"},
    };
    EXPECT_EQ(memory.Writes(), expected);
    // Writing alone must not flush.
    EXPECT_EQ(memory.FlushCount(), 0);
}

} // namespace
