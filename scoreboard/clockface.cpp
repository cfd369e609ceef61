#include "clockface.h"

#include "modcount.h"

#include <algorithm>

using Tickset::Seconds;

ClockFace ClockFaceFor(Seconds value, bool matchClock) {
    // Four digits hold at most 99:59; anything outside shows the nearest end.
    value = std::clamp(value, Seconds(), Seconds::FromWhole(5999));
    const Seconds minuteMark = Seconds::FromTenths(599);
    if (matchClock && value > minuteMark) value += Seconds::FromTenths(9);

    std::array<int, 6> p{-1, 0, 0, 0, 0, 0};
    Seconds w = value;
    const int units[] = {600, 60, 10, 1};
    for (int k = 1; k <= 4; ++k) {
        const int q = modCount::IntQuotient(w, Seconds::FromWhole(units[k - 1]));
        if (q >= 1) {
            p[k] = q;
            w -= Seconds::FromWhole(std::int64_t(q) * units[k - 1]);
        }
    }
    p[5] = int(w.Ticks() * 10 / Seconds::TicksPerSecond);

    ClockFace face;
    face.Colon = value > minuteMark;
    const int first = face.Colon ? 1 : 3;
    const int last = face.Colon ? 4 : 5;
    face.Digits.fill(-1);
    for (int k = first; k <= last; ++k) {
        const int d = k - first;
        if (p[k] > 0 || k == 4)
            face.Digits[d] = p[k];
        else if (k != first)
            face.Digits[d] = face.Digits[d - 1] >= 0 ? 0 : -1;
    }
    return face;
}
