#pragma once

#include <QStringView>

namespace Tickset {

// The number a text starts with, after leading blanks: an optional sign, digits and an
// optional fraction after '.', always read with a '.' whatever the locale. A text that does not
// start with a number gives 0; one too large for a double gives an infinity.
double LeadingNumber(QStringView text);

} // namespace Tickset
