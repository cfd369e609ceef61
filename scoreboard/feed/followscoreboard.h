#pragma once

class LiveFeed;
class frmScoreboard;

// Puts the board's match on the feed now and after every MatchChanged, for as long as both
// live. A tick changes nothing here: the pages count a running clock themselves.
void FollowScoreboard(LiveFeed& feed, frmScoreboard& board);
