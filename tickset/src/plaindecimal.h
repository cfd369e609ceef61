#pragma once

#include "tickset/seconds.h"

#include <QString>

namespace Tickset {

// A seconds value as plain decimal text without trailing zeros: 12.3, 65, 0, 0.05.
QString PlainDecimal(Seconds value);

} // namespace Tickset
