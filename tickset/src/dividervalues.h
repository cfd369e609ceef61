#pragma once

#include <QList>
#include <QString>

namespace Tickset {

// The place value of each group a GroupDividers text gives: one single-precision entry per
// comma-separated piece, empty pieces included, 0 where a piece does not start with a number;
// an empty text gives no entries.
QList<float> ParseGroupDividers(const QString& text);

} // namespace Tickset
