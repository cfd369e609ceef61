/*
 * Copies the leading sign, digits and fraction out of the text by hand, then converts the plain
 * ASCII copy with from_chars, which ignores the locale. Scanning stops at the first character that
 * does not fit, so "12abc" gives 12 and "1e5" gives 1.
 */
#include "leadingnumber.h"

#include <charconv>
#include <limits>
#include <string>
#include <system_error>

namespace Tickset {

namespace {
// ASCII digits only, since the matches are narrowed to char.
bool IsDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}
} // namespace

double LeadingNumber(QStringView text) {
    qsizetype i = 0;
    while (i < text.size() && (text[i] == u' ' || text[i] == u'\t'))
        ++i;

    bool negative = false;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }

    std::string digits;
    bool anyDigit = false;
    // from_chars reports too large and too small with the same error, so this remembers which of
    // the two it must be.
    bool wholeNonZero = false;
    for (; i < text.size() && IsDigit(text[i]); ++i) {
        digits += char(text[i].unicode());
        anyDigit = true;
        wholeNonZero = wholeNonZero || text[i] != u'0';
    }
    if (i < text.size() && text[i] == u'.') {
        std::string fraction;
        for (++i; i < text.size() && IsDigit(text[i]); ++i)
            fraction += char(text[i].unicode());
        // The point is kept only when digits follow: "5." reads as 5, ".5" as 0.5 and "." as no
        // number.
        if (!fraction.empty()) {
            anyDigit = true;
            digits += '.';
            digits += fraction;
        }
    }
    if (!anyDigit) return 0.0;

    double value = 0.0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    (void)end;
    if (error == std::errc::result_out_of_range)
        // Without an exponent only a long run of whole digits can overflow; anything else is a
        // fraction too small to tell from zero.
        value = wholeNonZero ? std::numeric_limits<double>::infinity() : 0.0;
    else if (error != std::errc())
        value = 0.0;
    return negative ? -value : value;
}

} // namespace Tickset
