/*
 * Peels a time apart from the first group to the last: each group takes its count of place values
 * and leaves the remainder to the next. The separator colours are chosen afterwards, because they
 * depend on the values the groups ended up with. Everything is built in a local result, so a throw
 * leaves the caller's display data as it was.
 */
#include "captionrender.h"

#include "int16.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Tickset {

int DecimalPlaces(float divider) {
    // Written as a negated test so that not-a-number is refused too.
    if (!(divider > 0)) throw std::invalid_argument("place value must be positive");
    double places = -std::log10(double(divider));
    // A power of ten held in single precision is a hair off; it still means whole places.
    const double nearest = std::round(places);
    if (std::fabs(places - nearest) < 1e-6) places = nearest;
    if (places < 0) return 0;
    return int(std::min(std::floor(places), double(Int16Max)));
}

CaptionPicture RenderCaption(const CaptionInput& in) {
    const qsizetype groups = in.ShownValues.size();
    CaptionPicture out;
    out.Groups.resize(groups);
    out.Pairs.resize(groups > 0 ? groups - 1 : 0);
    // A working copy that takes on new values as groups are computed; a skipped group keeps its
    // old value here, and its right-hand neighbour goes by that.
    QList<int> shown = in.ShownValues;

    float rest = in.Caption;
    for (qsizetype i = 0; i < groups; ++i) {
        if (i >= in.Dividers.size() || in.Dividers[i] == 0.0f) continue;
        const float d = in.Dividers[i];
        GroupShow show;
        int q = 0;
        if (d >= 1.0f) {
            q = ToInt16(std::floor(rest / d));
            if (i == 0 || shown[i - 1] < 0) {
                // With dividers 60 and 1, 75 gives 1 and 15, while 45 gives -1 and then 45 without
                // leading zeros.
                show.LeadingZeros = false;
                // An empty leading group stays dark unless a fraction follows it.
                if (q == 0 && i + 1 < in.Dividers.size() && in.Dividers[i + 1] >= 1.0f) q = -1;
            } else {
                show.LeadingZeros = true;
            }
            show.ValueKind = 1;
        } else {
            const float quotient = rest / d;
            // Rounded to the nearest count, not floored, since a single-precision remainder can
            // lie just below a whole count.
            q = ToInt16(quotient);
            show.ValueKind = 0;
            show.LeadingZeros = false;
            show.Decimals = DecimalPlaces(d);
        }
        show.Value = q;
        shown[i] = q;
        out.Groups[i] = show;
        // A dark group's -1 must not add time back, and 0 times an infinite divider would turn the
        // rest into not-a-number.
        if (q > 0) rest = rest - float(q) * d;
    }

    for (qsizetype j = 1; j < groups; ++j) {
        if (j >= in.Dividers.size()) break;
        PairColors colors;
        if (shown[j - 1] < 0 || !in.ShowSeparators) {
            colors = {in.BackColor, in.BackColor};
        } else if (in.Dividers[j] >= 1.0f) {
            colors = {in.SeparatorColor, in.SeparatorColor};
        } else {
            // Before a fractional group only the lower dot is lit, as a decimal point.
            colors = {in.BackColor, in.SeparatorColor};
        }
        out.Pairs[j - 1] = colors;
    }
    return out;
}

} // namespace Tickset
