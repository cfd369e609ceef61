/*
 * Walks the groups once with a running left edge, placing each group and the dot pair after it,
 * then derives the total size from where the edge stopped.
 */
#include "grouparrangement.h"

#include "int16.h"

#include <stdexcept>

namespace Tickset {

Arrangement ArrangeGroups(const ArrangementInput& in) {
    Arrangement out;
    if (in.Groups.isEmpty()) throw std::invalid_argument("a display has at least one group");

    int x = in.PaddingH;
    const double w0 = in.Dot.width();
    const int twoD = Int16Product(2, in.PaddingD);
    const qsizetype last = in.Groups.size() - 1;
    for (qsizetype i = 0; i <= last; ++i) {
        const QSizeF group = in.Groups[i];
        out.Groups.append(QPointF(x, in.PaddingV));
        if (i != last) {
            // The dots stand a ninth of the digit height in from the group's top and bottom.
            const double inset = Int16Product(in.Size, 15) / 9.0;
            const double left = group.width() + x + in.PaddingD;
            out.Pairs.append(
                {QPointF(left, in.PaddingV + inset),
                 QPointF(left, in.PaddingV + group.height() - in.Dot.height() - inset)});
        }
        // The gap is padding, dot, padding: from x 100, width 600, padding 50 and dot 40, the dot
        // starts at 750 and the next group at 840.
        x = ToInt16(group.width() + x + twoD + w0);
    }

    // The loop also added a gap after the last group, which is taken off before the right padding
    // goes on.
    out.Width = (Int16Difference(x, twoD) - w0) + in.PaddingH;
    out.Height = in.Groups[0].height() + Int16Product(2, in.PaddingV);
    if (out.Width > Int16Max || out.Height > Int16Max)
        throw std::overflow_error("display larger than 32767 twips");
    return out;
}

} // namespace Tickset
