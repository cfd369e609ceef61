#pragma once

#include <QString>

// A period length as the options dialog shows it: minutes, ":", two-digit seconds
// (120 -> "2:00", 65 -> "1:05"). Minutes are never padded.
QString UpdatePeriodDuration(int TotalSeconds);
