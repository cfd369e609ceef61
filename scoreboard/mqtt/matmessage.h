#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>

#include <cstdint>

struct Bout;
struct MatchState;
struct modWrestling;

// The payloads of a mat's topics.
class MatMessage {
public:
    // The feed's state message (FeedMessage::State of PageState::Build) plus "wallClockMs",
    // the sender's wall clock when it was sent. A state kept by the broker reaches a late
    // subscriber long after "serverTimeMs"; the wall clock tells it roughly how long, so it
    // can still show a running clock right.
    static QByteArray State(const MatchState& match, const modWrestling& settings,
                            std::int64_t serverTimeMs, std::int64_t wallClockMs);
    // A finished bout, as the bout log keeps one: the final displays (null when dark), the
    // riding times in tenths, the team names and the wall-clock start and end.
    static QByteArray Bout(const MatchState& final, const modWrestling& settings,
                           std::int64_t startedAtWallMs, std::int64_t endedAtWallMs);
    // Whether a match that is replaced by a new one counts as a bout: its clock ran.
    static bool IsBout(const MatchState& match);
};
