#pragma once

#include <cmath>
#include <stdexcept>

namespace Tickset {

// Layout and group values are 16-bit quantities; every step that could leave that range is
// checked, and a result that does not fit throws instead of wrapping.
inline constexpr int Int16Min = -32768;
inline constexpr int Int16Max = 32767;

// Nearest whole number, a half to the even one, whatever the floating-point environment says.
inline double RoundHalfEven(double v) {
    const double f = std::floor(v);
    const double diff = v - f;
    if (diff < 0.5) return f;
    if (diff > 0.5) return f + 1.0;
    return std::fmod(f, 2.0) == 0.0 ? f : f + 1.0;
}

// A value converted to a 16-bit integer: rounded half-even, and an overflow when it does not
// fit (not-a-number and infinities included).
inline int ToInt16(double v) {
    if (!std::isfinite(v)) throw std::overflow_error("value is not a 16-bit integer");
    const double r = RoundHalfEven(v);
    if (r < Int16Min || r > Int16Max) throw std::overflow_error("value exceeds 16 bits");
    return static_cast<int>(r);
}

inline int Int16Product(int a, int b) {
    const long long r = static_cast<long long>(a) * b;
    if (r < Int16Min || r > Int16Max) throw std::overflow_error("product exceeds 16 bits");
    return static_cast<int>(r);
}

inline int Int16Difference(int a, int b) {
    const long long r = static_cast<long long>(a) - b;
    if (r < Int16Min || r > Int16Max) throw std::overflow_error("difference exceeds 16 bits");
    return static_cast<int>(r);
}

} // namespace Tickset
