#pragma once

#include <QLoggingCategory>

namespace Tickset {

// "tallymat.tickset": what the controls refuse, and why. Routine refusals go to debug (off
// unless QT_LOGGING_RULES turns them on); a change that failed and was undone is a warning.
Q_DECLARE_LOGGING_CATEGORY(lcTickset)

} // namespace Tickset
