#pragma once

class LiveFeed;
class Match;

// Puts the match on the feed now and after every change, for as long as both live. A tick
// changes nothing here: the pages count a running clock themselves.
void FollowMatch(LiveFeed& feed, Match& match);
