// The overview on a real broker, fed by real scoreboard processes.
#include "frmoverview.h"
#include "hostprocess.h"
#include "mattile.h"
#include "mosquittobroker.h"
#include "mqttclient.h"
#include "tickset/timesource.h"
#include "tournament.h"
#include "waitfor.h"

#include <QDateTime>
#include <QElapsedTimer>

#include <gtest/gtest.h>

namespace {

// An upper limit for waiting on other processes, not a speed the tests expect; that is measured
// separately.
constexpr int DeadlineMs = 20000;
const QString kEvent = QStringLiteral("Regionals");

// Measured by the tile's own unit, min(width / 16, height / 10). Eight mats in 1920 by 1080 give
// 27 with 2 columns (960 by 270), 36 with 3 (640 by 360) and 30 with 4 (480 by 540), so 3 wins. No
// mats, or a window without a size, must still give one column.
TEST(Overview, ColumnsMakeTheTilesAsLargeAsTheScreenAllows) {
    const struct {
        int count, width, height, columns;
    } cases[] = {
        {1, 1920, 1080, 1}, {2, 1920, 1080, 2},  {4, 1920, 1080, 2}, {8, 1920, 1080, 3},
        {8, 1080, 1920, 2}, {30, 1920, 1080, 6}, {0, 1920, 1080, 1}, {5, 0, 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.count) + " in " + std::to_string(c.width) + "x" +
                     std::to_string(c.height));
        EXPECT_EQ(frmOverview::Columns(c.count, c.width, c.height), c.columns);
    }
}

// The order of the members matters: tournament refers to clock, and window to both, so they are
// declared after what they use. Scoreboard processes are locals of the tests and end before the
// broker does.
class OverviewTest : public ::testing::Test {
protected:
    void SetUp() override {
        QString error;
        // A failed assertion here makes gtest skip the test body, so no test runs without a
        // broker.
        ASSERT_TRUE(broker.Start(&error)) << error.toStdString();
        MqttConnection connection;
        connection.Host = QStringLiteral("127.0.0.1");
        connection.Port = broker.Port();
        connection.ClientId = QStringLiteral("overview-test");
        connection.Subscriptions = tournament.Filters();
        QObject::connect(&client, &MqttClient::MessageReceived, &tournament, &Tournament::Take);
        client.Start(connection);
        window.resize(1280, 720);
        window.show();
    }

    // Waits until the mat has a tile whose lines pass the test, and returns null if that does not
    // happen in time. The condition is checked again at the end because a tile may exist whose
    // lines never passed.
    MatTile* WaitTile(const QString& mat, const std::function<bool(const QStringList&)>& test) {
        MatTile* tile = nullptr;
        WaitFor(
            [&] {
                tile = window.Tile(mat);
                return tile && test(tile->Lines());
            },
            DeadlineMs);
        return tile && test(tile->Lines()) ? tile : nullptr;
    }

    MosquittoBroker broker;
    // Moves only when a test advances it, so the times shown can be compared exactly.
    Tickset::ManualTimeSource clock{1'000'000};
    Tournament tournament{kEvent, clock, [] { return QDateTime::currentMSecsSinceEpoch(); }};
    MqttClient client;
    frmOverview window{tournament, clock};
};

TEST_F(OverviewTest, AChangeOnAMatShowsWithin200Milliseconds) {
    HostProcess mat1(broker.Port(), kEvent, QStringLiteral("1"));
    HostProcess mat2(broker.Port(), kEvent, QStringLiteral("2"));
    ASSERT_TRUE(mat1.Started() && mat2.Started());
    // Both scoreboards must be up and shown first, or their start would count towards the 200 ms.
    ASSERT_TRUE(WaitTile("1", [](auto lines) { return lines.value(0) == "Home 1 0"; }));
    ASSERT_TRUE(WaitTile("2", [](auto lines) { return lines.value(0) == "Home 2 0"; }));
    EXPECT_FALSE(window.Tile("2")->Offline());

    for (int points = 1; points <= 3; ++points) {
        SCOPED_TRACE(points);
        QElapsedTimer elapsed;
        // Started before the key is sent, so the limit covers the scoreboard, the broker and the
        // overview together.
        elapsed.start();
        ASSERT_EQ(mat2.Ask(QStringLiteral("keys q")), "ok");
        const QString want = QStringLiteral("Home 2 %1").arg(points);
        ASSERT_TRUE(WaitTile("2", [&](auto lines) { return lines.value(0) == want; }));
        EXPECT_LT(elapsed.elapsed(), 200);
    }
    // The clock starts on mat 1: the overview counts it down on its own clock, ticking only
    // while something runs.
    EXPECT_FALSE(window.IsTicking());
    ASSERT_EQ(mat1.Ask(QStringLiteral("keys s")), "ok");
    ASSERT_TRUE(WaitFor([&] { return tournament.Mat("1")->Running(); }, DeadlineMs));
    // The overview's clock has not moved since the state arrived, so the full preset still shows.
    EXPECT_EQ(window.Tile("1")->Lines().value(3), "2:00.0");
    EXPECT_TRUE(window.IsTicking());
    clock.AdvanceMs(12'340);
    // 12.34 s have passed, of which 12.3 are whole tenths: 120.0 - 12.3 = 107.7 s, or 1:47.7.
    ASSERT_TRUE(WaitTile("1", [](auto lines) { return lines.value(3) == "1:47.7"; }));
    // The scoreboard's own clock moves 20 s while the overview's moved 12.34 s. Once stopped, its
    // state says 1:40.0, and that has to replace the overview's own count.
    ASSERT_EQ(mat1.Ask(QStringLiteral("advance 20000")).left(2), "ok");
    ASSERT_EQ(mat1.Ask(QStringLiteral("keys s")), "ok");
    ASSERT_TRUE(WaitTile("1", [](auto lines) { return lines.value(3) == "1:40.0"; }));
    EXPECT_TRUE(WaitFor([&] { return !window.IsTicking(); }, DeadlineMs));
}

TEST_F(OverviewTest, AMatThatGoesOfflineIsGreyedWithTheTimeItWasLastSeen) {
    auto mat = std::make_unique<HostProcess>(broker.Port(), kEvent, QStringLiteral("7"));
    ASSERT_TRUE(mat->Started());
    // Lines is never empty, so this waits only for the tile to appear; being online is waited for
    // separately.
    MatTile* tile = WaitTile("7", [](auto lines) { return !lines.isEmpty(); });
    ASSERT_TRUE(tile);
    ASSERT_TRUE(WaitFor([&] { return !tile->Offline(); }, DeadlineMs));
    // Taken before the kill, as the earliest time the tile may name.
    const QString before = QDateTime::currentDateTime().toString(QStringLiteral("HH:mm:ss"));
    mat->Kill();
    ASSERT_TRUE(WaitFor([&] { return tile->Offline(); }, DeadlineMs));
    const QString since = tile->Lines().back();
    EXPECT_TRUE(since.startsWith(QStringLiteral("Offline since "))) << since.toStdString();
    // "Offline since " is 14 characters long, so mid(14) leaves the time. Its zero-padded HH:mm:ss
    // sorts as text in the order of time within a day.
    EXPECT_GE(since.mid(14), before);
    // The match as last seen stays on the tile.
    EXPECT_EQ(tile->Lines().value(0), "Home 7 0");
}

} // namespace
