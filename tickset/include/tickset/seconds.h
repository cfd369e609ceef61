/*
 * Holds a time as a signed 64-bit tick count and guards every way of making one from other units
 * or by arithmetic, so a result that does not fit throws instead of wrapping. In a constant
 * expression such a throw is a compile error.
 */
#pragma once

#include <cmath>
#include <compare>
#include <cstdint>
#include <limits>
#include <stdexcept>

namespace Tickset {

// A time in seconds as an exact count of ten-thousandths, so that tenths add and subtract
// without rounding. Arithmetic that would leave 64 bits throws std::overflow_error.
class Seconds {
public:
    static constexpr std::int64_t TicksPerSecond = 10000;

    constexpr Seconds() = default;
    static constexpr Seconds FromTicks(std::int64_t ticks) { return Seconds(ticks); }
    static constexpr Seconds FromTenths(std::int64_t tenths) {
        // 123 tenths become 123 x 1000 = 1230000 ticks, which is 12.3 seconds.
        return Seconds(Checked(tenths, TicksPerSecond / 10));
    }
    static constexpr Seconds FromWhole(std::int64_t seconds) {
        return Seconds(Checked(seconds, TicksPerSecond));
    }
    // Nearest ten-thousandth; values beyond the range throw.
    static Seconds FromDouble(double seconds) {
        const double ticks = std::nearbyint(seconds * TicksPerSecond);
        // The limit lies just below 2^63 (about 9.22e18), so the cast below is always defined. NaN
        // would pass both comparisons, hence the isfinite() test.
        if (!std::isfinite(ticks) || ticks >= 9.2e18 || ticks <= -9.2e18)
            throw std::overflow_error("seconds value out of range");
        return Seconds(static_cast<std::int64_t>(ticks));
    }

    constexpr std::int64_t Ticks() const { return m_ticks; }
    constexpr double ToDouble() const { return double(m_ticks) / TicksPerSecond; }
    constexpr float ToSingle() const { return float(ToDouble()); }
    // Whole seconds, rounded towards minus infinity.
    constexpr std::int64_t FloorSeconds() const {
        // Division truncates towards zero, so a negative remainder needs one step down: -15000
        // ticks give q = -1 and remainder -5000, hence -2, while -20000 divides evenly and stays
        // -2.
        const std::int64_t q = m_ticks / TicksPerSecond;
        return (m_ticks % TicksPerSecond < 0) ? q - 1 : q;
    }

    constexpr Seconds operator+(Seconds o) const {
        std::int64_t r = 0;
        if (__builtin_add_overflow(m_ticks, o.m_ticks, &r))
            throw std::overflow_error("seconds value out of range");
        return Seconds(r);
    }
    constexpr Seconds operator-(Seconds o) const {
        std::int64_t r = 0;
        if (__builtin_sub_overflow(m_ticks, o.m_ticks, &r))
            throw std::overflow_error("seconds value out of range");
        return Seconds(r);
    }
    // Going through the checked subtraction makes the lowest tick count throw, as its negation
    // does not fit in 64 bits.
    constexpr Seconds operator-() const { return Seconds() - *this; }
    // The sum is complete before the assignment, so a throw leaves this value unchanged.
    constexpr Seconds& operator+=(Seconds o) { return *this = *this + o; }
    constexpr Seconds& operator-=(Seconds o) { return *this = *this - o; }
    constexpr auto operator<=>(const Seconds&) const = default;

private:
    constexpr explicit Seconds(std::int64_t ticks) : m_ticks(ticks) {}
    static constexpr std::int64_t Checked(std::int64_t a, std::int64_t b) {
        std::int64_t r = 0;
        if (__builtin_mul_overflow(a, b, &r))
            throw std::overflow_error("seconds value out of range");
        return r;
    }

    std::int64_t m_ticks = 0;
};

} // namespace Tickset
