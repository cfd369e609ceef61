#include "plaindecimal.h"

#include <cstdint>

namespace Tickset {

QString PlainDecimal(Seconds value) {
    const std::int64_t ticks = value.Ticks();
    // Work on the magnitude as unsigned so that the most negative count has one too.
    const bool negative = ticks < 0;
    const std::uint64_t magnitude =
        negative ? std::uint64_t(0) - std::uint64_t(ticks) : std::uint64_t(ticks);
    const std::uint64_t perSecond = Seconds::TicksPerSecond;
    QString text = QString::number(magnitude / perSecond);
    std::uint64_t fraction = magnitude % perSecond;
    if (fraction != 0) {
        QString digits = QString::number(fraction).rightJustified(4, u'0');
        while (digits.endsWith(u'0'))
            digits.chop(1);
        text += u'.' + digits;
    }
    return negative ? u'-' + text : text;
}

} // namespace Tickset
