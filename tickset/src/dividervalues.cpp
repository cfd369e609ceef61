#include "dividervalues.h"

#include "leadingnumber.h"

#include <cmath>
#include <limits>

namespace Tickset {

namespace {
// Narrowing a double beyond the float range is not defined; such a divider acts as infinite.
float ToSingle(double v) {
    constexpr double largest = std::numeric_limits<float>::max();
    if (v > largest) return std::numeric_limits<float>::infinity();
    if (v < -largest) return -std::numeric_limits<float>::infinity();
    return static_cast<float>(v);
}
} // namespace

QList<float> ParseGroupDividers(const QString& text) {
    QList<float> values;
    // An empty text has no pieces at all, as a split of nothing gives nothing.
    if (text.isEmpty()) return values;
    for (QStringView piece : QStringView(text).split(u','))
        values.append(ToSingle(LeadingNumber(piece)));
    return values;
}

} // namespace Tickset
