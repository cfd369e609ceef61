#pragma once

#include <QList>
#include <QString>

namespace Tickset {

// The digit places of each group a GroupLengths text asks for: one entry per comma-separated
// piece whose leading number, rounded down, is positive. A group of five or more places would
// need a Max beyond 16 bits and throws std::overflow_error.
QList<int> ParseGroupLengths(const QString& text);

// 10 to the power `places`, minus 1: the largest value a group of that many places shows.
int MaxForPlaces(int places);

} // namespace Tickset
