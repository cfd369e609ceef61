/*
 * Defines the shared logging category, enabled by default from info level upwards.
 */
#include "ticksetlog.h"

namespace Tickset {

Q_LOGGING_CATEGORY(lcTickset, "tallymat.tickset", QtInfoMsg)

} // namespace Tickset
