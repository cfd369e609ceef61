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
    // A finished bout from the bout log: the final displays (null when dark), the riding times
    // in tenths, the team names and the wall-clock start and end.
    static QByteArray FinishedBout(const Bout& bout);
};
