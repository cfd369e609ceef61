// The thread that commits never waits for the disk: every fsync of the journal happens on its
// worker. SQLite syncs through fdatasync(); this program interposes it (it exports its
// symbols) to see which thread calls it, and passes each call on to the C library.
#include "journal.h"
#include "waitforcheckpoint.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <dlfcn.h>
#include <pthread.h>

namespace {

std::atomic<bool> g_watching{false};
pthread_t g_watched;
std::atomic<int> g_syncsOnWatched{0};
std::atomic<int> g_syncsElsewhere{0};

void CountSync() {
    if (!g_watching.load()) return;
    ++(pthread_equal(pthread_self(), g_watched) ? g_syncsOnWatched : g_syncsElsewhere);
}

} // namespace

extern "C" int fdatasync(int fd) {
    CountSync();
    static const auto real = reinterpret_cast<int (*)(int)>(dlsym(RTLD_NEXT, "fdatasync"));
    return real(fd);
}

extern "C" int fsync(int fd) {
    CountSync();
    static const auto real = reinterpret_cast<int (*)(int)>(dlsym(RTLD_NEXT, "fsync"));
    return real(fd);
}

namespace {

using namespace std::chrono_literals;

TEST(Journal, NothingItDoesInPlayWaitsForAnFsync) {
    QTemporaryDir dir;
    // No delay: the worker checkpoints and starts the log afresh while commits go on.
    Journal journal(dir.path(), 0ms);
    g_watched = pthread_self();
    g_watching = true;
    qint64 at = 0;
    for (int round = 0; round < 20; ++round) {
        for (int n = 0; n < 100; ++n) {
            const QJsonObject state{{QStringLiteral("round"), round}, {QStringLiteral("n"), n}};
            ASSERT_TRUE(journal.Commit(state, n == 0 ? "NewMatch" : "HomePoint", true, ++at));
        }
        ASSERT_TRUE(journal.Undo());
        ASSERT_TRUE(journal.Redo());
        ASSERT_TRUE(journal.AddBout(Bout{}));
        // The first write after this checkpoint is the one SQLite would sync.
        ASSERT_TRUE(WaitForCheckpoint(journal));
    }
    g_watching = false;
    EXPECT_EQ(g_syncsOnWatched.load(), 0);
    EXPECT_GT(g_syncsElsewhere.load(), 0);
}

} // namespace
