#include "scoreboardlog.h"

// Debug messages (one per refused request or similar) are off unless asked for.
Q_LOGGING_CATEGORY(lcScoreboard, "tallymat.scoreboard", QtInfoMsg)
