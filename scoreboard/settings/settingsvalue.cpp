/*
 * Turns stored text into an integer by hand, refusing whatever is not plain digits instead of
 * reading the part that fits.
 */
#include "settingsvalue.h"

std::optional<std::int32_t> ParseStoredInteger(QStringView text, std::int32_t min,
                                               std::int32_t max) {
    const bool negative = text.startsWith(u'-');
    const QStringView digits = negative ? text.mid(1) : text;
    if (digits.isEmpty()) return std::nullopt;

    // Beyond 32 bits it is out of range anyway; stopping there keeps the sum from overflowing.
    constexpr std::int64_t kCeiling = std::int64_t{1} << 32;
    std::int64_t value = 0;
    for (const QChar ch : digits) {
        if (ch < u'0' || ch > u'9') return std::nullopt;
        value = value * 10 + (ch.unicode() - u'0');
        // Checked after each digit, so the next step reaches at most ten times 2^32 plus 9, well
        // within 64 bits.
        if (value > kCeiling) return std::nullopt;
    }
    if (negative) value = -value;
    if (value < min || value > max) return std::nullopt;
    return static_cast<std::int32_t>(value);
}
