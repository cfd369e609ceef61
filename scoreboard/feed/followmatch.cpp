/*
 * Publishes once directly, because the signal only reports later changes, then forwards each
 * change as JSON.
 */
#include "followmatch.h"

#include "livefeed.h"
#include "match.h"

void FollowMatch(LiveFeed& feed, Match& match) {
    feed.PublishMatch(match.State().ToJson());
    QObject::connect(&match, &Match::Changed, &feed,
                     [&feed](const MatchState& state) { feed.PublishMatch(state.ToJson()); });
}
