// Several mats, each its own scoreboard process, on one real broker.
#include "hostprocess.h"
#include "mosquittobroker.h"
#include "testsubscriber.h"
#include "waitfor.h"

#include <QJsonObject>

#include <gtest/gtest.h>

#include <array>
#include <memory>

namespace {

constexpr int DeadlineMs = 20000;
const QString kEvent = QStringLiteral("County Duals");

QString Topic(int mat, const char* kind) {
    return QStringLiteral("tallymat/v1/County Duals/mat/%1/%2").arg(mat).arg(QLatin1String(kind));
}

std::function<bool(const TestSubscriber::Message&)> HomeMatch(int points) {
    return [points](const TestSubscriber::Message& m) {
        return Path(m.Json(), {"state", "homeMatch"}) == points;
    };
}

std::function<bool(const TestSubscriber::Message&)> Payload(const char* text) {
    return [text](const TestSubscriber::Message& m) { return m.Payload == text; };
}

std::unique_ptr<TestSubscriber> Watch(const MosquittoBroker& broker) {
    auto watcher = std::make_unique<TestSubscriber>(
        broker.Port(), QStringList{QStringLiteral("tallymat/v1/County Duals/#")});
    EXPECT_TRUE(watcher->WaitSubscribed(DeadlineMs));
    return watcher;
}

TEST(ManyMats, EachMatsStateIsRetainedAKilledMatGoesOfflineAndABrokerRestartIsCaughtUp) {
    MosquittoBroker broker;
    QString error;
    ASSERT_TRUE(broker.Start(&error)) << error.toStdString();
    std::array<std::unique_ptr<HostProcess>, 3> mats;
    for (int n = 1; n <= 3; ++n) {
        mats[n - 1] = std::make_unique<HostProcess>(broker.Port(), kEvent, QString::number(n));
        ASSERT_TRUE(mats[n - 1]->Started());
    }
    // Mat n scores n home points.
    for (int n = 1; n <= 3; ++n)
        EXPECT_EQ(mats[n - 1]->Ask(QStringLiteral("keys ") + QString(n, u'q')), "ok");

    {
        auto watcher = Watch(broker);
        for (int n = 1; n <= 3; ++n) {
            SCOPED_TRACE(n);
            const auto state = watcher->WaitFor(Topic(n, "state"), HomeMatch(n), DeadlineMs);
            ASSERT_TRUE(state);
            EXPECT_EQ(Path(state->Json(), {"state", "teams", "home", "name"}),
                      QStringLiteral("Home %1").arg(n));
            EXPECT_TRUE(watcher->WaitFor(Topic(n, "status"), Payload("online"), DeadlineMs));
        }
        // Killed without a goodbye: the broker says so through the mat's Will.
        mats[2]->Kill();
        const auto offline = watcher->WaitFor(Topic(3, "status"), Payload("offline"), DeadlineMs);
        ASSERT_TRUE(offline);
        EXPECT_EQ(watcher->On(Topic(1, "status")).size(), 1);
        // A host that ends properly says goodbye itself.
        EXPECT_EQ(mats[1]->Ask(QStringLiteral("quit")), "ok");
        EXPECT_TRUE(watcher->WaitFor(Topic(2, "status"), Payload("offline"), DeadlineMs));
    }

    // The broker restarts with nothing retained; mat 1 scores while it is away.
    broker.Stop();
    EXPECT_EQ(mats[0]->Ask(QStringLiteral("keys q")), "ok");
    ASSERT_TRUE(broker.Start(&error)) << error.toStdString();
    auto watcher = Watch(broker);
    ASSERT_TRUE(watcher->WaitFor(Topic(1, "state"), HomeMatch(2), DeadlineMs));
    EXPECT_TRUE(watcher->WaitFor(Topic(1, "status"), Payload("online"), DeadlineMs));
    EXPECT_EQ(mats[0]->Ask(QStringLiteral("status")).left(24), "ok Connected to 127.0.0.");
}

TEST(ManyMats, AMatClosedProperlySaysOfflineOnceAndDisconnectsWithoutItsWill) {
    MosquittoBroker broker;
    QString error;
    ASSERT_TRUE(broker.Start(&error)) << error.toStdString();
    auto watcher = Watch(broker);
    // Several mats, one after the other: whether an acknowledgement arrives in the moment of
    // the goodbye is a matter of timing.
    for (int n = 4; n <= 8; ++n) {
        SCOPED_TRACE(n);
        HostProcess mat(broker.Port(), kEvent, QString::number(n));
        ASSERT_TRUE(mat.Started());
        ASSERT_TRUE(watcher->WaitFor(Topic(n, "status"), Payload("online"), DeadlineMs));

        // A change right before the end: the broker's acknowledgement of it is still on its
        // way while the scoreboard says goodbye.
        EXPECT_EQ(mat.AskAtOnce({QStringLiteral("keys q"), QStringLiteral("quit")}), "ok");
        ASSERT_TRUE(mat.WaitExited(DeadlineMs));
        // The broker has dealt with the end of the connection (a Will would be out by then),
        // and whatever it sent before the watcher's own message has arrived.
        const QString gone = QStringLiteral("Client tallymat/County Duals/mat/%1 ").arg(n);
        ASSERT_TRUE(WaitFor(
            [&] {
                return broker.Log().contains(gone + QStringLiteral("disconnected")) ||
                       broker.Log().contains(gone + QStringLiteral("closed its connection"));
            },
            DeadlineMs))
            << broker.Log().toStdString();
        ASSERT_TRUE(
            watcher->RoundTrip(QStringLiteral("tallymat/v1/County Duals/marker"), DeadlineMs));
        int offline = 0;
        for (const TestSubscriber::Message& m : watcher->On(Topic(n, "status")))
            offline += m.Payload == "offline";
        EXPECT_EQ(offline, 1);
        EXPECT_TRUE(broker.Log().contains(gone + QStringLiteral("disconnected.")))
            << broker.Log().toStdString();
    }
}

TEST(ManyMats, AHostWithABadEventNameSaysWhyAndPublishesNothing) {
    MosquittoBroker broker;
    ASSERT_TRUE(broker.Start());
    auto watcher = std::make_unique<TestSubscriber>(broker.Port(), QStringList{"#"});
    ASSERT_TRUE(watcher->WaitSubscribed(DeadlineMs));
    HostProcess bad(broker.Port(), QStringLiteral("County/Duals"), QStringLiteral("1"));
    ASSERT_TRUE(bad.Started());
    EXPECT_EQ(bad.Ask(QStringLiteral("keys qq")), "ok");
    EXPECT_EQ(bad.Ask(QStringLiteral("status")),
              "ok Not publishing: The event name may not contain '/'.");

    // A good mat afterwards is seen; the bad one never connected at all.
    HostProcess good(broker.Port(), kEvent, QStringLiteral("1"));
    ASSERT_TRUE(good.Started());
    ASSERT_TRUE(watcher->WaitFor(Topic(1, "status"), Payload("online"), DeadlineMs));
    for (const TestSubscriber::Message& m : watcher->Messages())
        EXPECT_TRUE(m.Topic.startsWith(QStringLiteral("tallymat/v1/County Duals/")))
            << m.Topic.toStdString();
    EXPECT_FALSE(broker.Log().contains(QStringLiteral("County/Duals")));
}

} // namespace
