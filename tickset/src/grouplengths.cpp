/*
 * Reads digit counts from a comma-separated text and converts a count into the largest number it
 * can show.
 */
#include "grouplengths.h"

#include "int16.h"
#include "leadingnumber.h"

#include <cmath>
#include <stdexcept>

namespace Tickset {

namespace {
constexpr int MaxPlaces = 4; // 9999; five places would need 99999
} // namespace

QList<int> ParseGroupLengths(const QString& text) {
    QList<int> places;
    for (QStringView piece : QStringView(text).split(u',')) {
        const double n = std::floor(LeadingNumber(piece));
        // Pieces that round down to zero or less are dropped, so "2.9,,0.5,3" gives 2 and 3.
        if (!(n > 0)) continue;
        // Tested before the cast, because an infinite n has no int value.
        if (n > MaxPlaces) throw std::overflow_error("group length exceeds 16-bit Max");
        places.append(int(n));
    }
    return places;
}

int MaxForPlaces(int places) {
    if (places < 1 || places > MaxPlaces) throw std::overflow_error("group Max exceeds 16 bits");
    int max = 1;
    for (int i = 0; i < places; ++i)
        max *= 10;
    return max - 1;
}

} // namespace Tickset
