/*
 * Publishes a captured state once, then forwards each signal, with the feed as context so that
 * destroying either side disconnects.
 */
#include "followscoreboard.h"

#include "frmscoreboard.h"
#include "livefeed.h"
#include "matchstate.h"

void FollowScoreboard(LiveFeed& feed, frmScoreboard& board) {
    feed.PublishMatch(board.CaptureState().ToJson());
    QObject::connect(&board, &frmScoreboard::MatchChanged, &feed,
                     [&feed](const MatchState& state) { feed.PublishMatch(state.ToJson()); });
}
