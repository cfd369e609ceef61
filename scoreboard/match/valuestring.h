#pragma once

#include <QList>
#include <QStringView>

#include <cstdint>
#include <optional>

// Arithmetic on the texts that change a number display ("0", "+1", "-3", the clear key ...).
// Results saturate far beyond any display's range instead of overflowing, so an absurdly long
// typed entry simply counts as out of range.
namespace valuestring {

constexpr std::int64_t Saturation = 1'000'000'000'000'000LL;

// Integer part (floor) of the number at the start of text: leading spaces, an optional sign,
// digits, optionally a point and more digits. No digits give 0.
std::int64_t IntegerPartAtStart(QStringView text);

// The number a display shows: its lit digits joined from the highest index down to 0.
// All dark counts as 0.
std::int64_t DisplayedValue(const QList<int>& captionsUnitsFirst);

// The value a request asks for, -1 meaning all dark; nullopt when the request matches no rule.
std::optional<std::int64_t> NewValue(std::int64_t current, QStringView request, int clearKey);

// Captions for n digits (units first) showing value right-aligned; -1 darkens every digit.
QList<int> CaptionsFor(std::int64_t value, int digitCount);

// A sign followed by a whole number (an optional sign and digits only): a step to apply at once.
bool IsSignedStep(QStringView entry);

} // namespace valuestring
