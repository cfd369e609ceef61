#pragma once

#include "journal.h"
#include "journalwiring.h"
#include "keychainvault.h"
#include "matchjournal.h"
#include "matpublisher.h"
#include "mosquittobroker.h"
#include "scoreboardfixture.h"
#include "testsubscriber.h"
#include "waitfor.h"

#include <QDateTime>

#include <memory>

// A real scoreboard on the fake clock publishing to a real Mosquitto of its own, as mat 1 of
// "Open 2026".
class PublisherTest : public ScoreboardTest {
protected:
    static constexpr int DeadlineMs = 15000;

    explicit PublisherTest(const QList<QPair<QString, QString>>& users = {}) : broker(users) {}

    void SetUp() override {
        ScoreboardTest::SetUp();
        QString error;
        ASSERT_TRUE(broker.Start(&error)) << error.toStdString();
        settings.Mqtt.Enabled = true;
        settings.Mqtt.Port = broker.Port();
        settings.Mqtt.Event = QStringLiteral("Open 2026");
        settings.Mqtt.Mat = QStringLiteral("1");
        publisher = std::make_unique<MatPublisher>(settings, clock, vault);
        QObject::connect(match.get(), &Match::Changed, publisher.get(),
                         &MatPublisher::PublishMatch);
        publisher->PublishMatch(match->State(), QStringLiteral("Opened"));
        // The bout log, in a real journal file, hands each finished bout to the publisher.
        journal = std::make_unique<Journal>(folder.filePath(QStringLiteral("journal")));
        MatchJournal::Seams seams;
        seams.WallClockMs = [] { return QDateTime::currentMSecsSinceEpoch(); };
        seams.Notify = [](const QString&) {};
        auto* bouts =
            new MatchJournal(*journal, *match, settings, seams, std::nullopt, board.data());
        WireJournal(*board, *bouts);
        QObject::connect(bouts, &MatchJournal::BoutLogged, publisher.get(),
                         &MatPublisher::PublishBout);
    }
    void TearDown() override {
        publisher.reset();
        ScoreboardTest::TearDown();
        journal.reset();
    }

    std::unique_ptr<TestSubscriber> Watch() {
        auto watcher = std::make_unique<TestSubscriber>(
            broker.Port(), QStringList{QStringLiteral("tallymat/v1/Open 2026/#")});
        EXPECT_TRUE(watcher->WaitSubscribed(DeadlineMs));
        return watcher;
    }
    bool WaitConnected() {
        return WaitFor([this] { return publisher->State() == MqttState::Connected; }, DeadlineMs);
    }
    void Key(char key) { QTest::keyClick(board.data(), key); }

    static QString Topic(const char* kind) {
        return QStringLiteral("tallymat/v1/Open 2026/mat/1/") + QLatin1String(kind);
    }
    // A state message on mat 1 whose match passes the test.
    static std::function<bool(const TestSubscriber::Message&)>
    Match(std::function<bool(const QJsonObject&)> test) {
        return
            [test](const TestSubscriber::Message& m) { return test(m.Json()["state"].toObject()); };
    }
    static std::function<bool(const TestSubscriber::Message&)> Payload(const char* text) {
        return [text](const TestSubscriber::Message& m) { return m.Payload == text; };
    }

    MosquittoBroker broker;
    KeychainVault vault;
    std::unique_ptr<MatPublisher> publisher;
    std::unique_ptr<Journal> journal;
};
