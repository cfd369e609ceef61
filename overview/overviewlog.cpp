/*
 * Defines the log category; debug messages are off by default.
 */
#include "overviewlog.h"

Q_LOGGING_CATEGORY(lcOverview, "tallymat.overview", QtInfoMsg)
