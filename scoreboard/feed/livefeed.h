#pragma once

#include "feedsettings.h"

#include <QJsonObject>
#include <QObject>
#include <QString>

class FeedServer;
struct modWrestling;
namespace Tickset {
class TimeSource;
}

// The feed as the program runs it: listening as the settings say, and publishing the match
// with the names and colours of the moment.
class LiveFeed : public QObject {
    Q_OBJECT

public:
    LiveFeed(const modWrestling& settings, Tickset::TimeSource& clock, QObject* parent = nullptr);
    ~LiveFeed() override;

    // Starts, moves or stops the server to match the settings (the feed's own, and the names
    // and colours the pages show), then publishes again. Listening only restarts when the
    // port or the address changes, so pages stay connected through other changes.
    void ApplySettings();
    // The match as MatchState::ToJson() writes it.
    void PublishMatch(const QJsonObject& matchState);

    bool IsListening() const;
    // "Off", "Listening on 127.0.0.1:8742", or why it could not listen.
    QString Status() const;
    FeedServer& Server() { return *m_server; }

private:
    void Publish();

    const modWrestling& m_settings;
    FeedServer* m_server = nullptr;
    FeedSettings m_applied;
    bool m_listening = false;
    QJsonObject m_match;
    bool m_hasMatch = false;
};
