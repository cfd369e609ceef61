/*
 * Checks the in-memory store from both sides: the values it returns through the settings
 * interface, and the record of reads, writes and flushes that other tests assert on.
 */
#include "memorysettingsstore.h"

#include <gtest/gtest.h>

TEST(MemorySettingsStore, ReadsWhatWasWrittenOrTheDefault) {
    MemorySettingsStore store;
    EXPECT_EQ(store.Read("App", "Section", "Key", "fallback"), "fallback");
    store.Write("App", "Section", "Key", "value");
    EXPECT_EQ(store.Read("App", "Section", "Key", "fallback"), "value");
    store.Write("App", "Section", "Key", "");
    EXPECT_EQ(store.Read("App", "Section", "Key", "fallback"), ""); // stored empty is not absent
    // Each of these three reads differs from the stored address in one part only, so all three
    // parts, and the case of the key, must count.
    EXPECT_EQ(store.Read("App", "Section", "key", "fallback"), "fallback");
    EXPECT_EQ(store.Read("App", "Other", "Key", "fallback"), "fallback");
    EXPECT_EQ(store.Read("Other", "Section", "Key", "fallback"), "fallback");
    // All six reads are listed, hits and misses alike; the app is not part of the text, so the
    // last looks like the first.
    EXPECT_EQ(store.Reads(), QStringList({"Section/Key", "Section/Key", "Section/Key",
                                          "Section/key", "Other/Key", "Section/Key"}));
}

TEST(MemorySettingsStore, RecordsWritesAndFlushes) {
    MemorySettingsStore store;
    store.Preset("App", "S", "Old", "1");
    EXPECT_TRUE(store.Writes().isEmpty());
    EXPECT_TRUE(store.Contains("App", "S", "Old"));

    store.Write("App", "S", "A", "x");
    store.Flush();
    store.Write("App", "S", "A", "y");
    store.Write("App", "T", "B", "z");
    store.Flush();

    const QList<MemorySettingsStore::Entry> expected{
        {"App", "S", "A", "x"}, {"App", "S", "A", "y"}, {"App", "T", "B", "z"}};
    EXPECT_EQ(store.Writes(), expected);
    EXPECT_EQ(store.FlushCount(), 2);
    EXPECT_EQ(store.WritesAtLastFlush(), 3);
    // Old, A and B: the second write to A replaced its value but still counts among the three
    // writes.
    EXPECT_EQ(store.Size(), 3u);
    EXPECT_EQ(store.Value("App", "S", "A"), "y");
    EXPECT_TRUE(store.Value("App", "S", "Missing").isNull());
}
