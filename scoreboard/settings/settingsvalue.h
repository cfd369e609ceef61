#pragma once

#include <QStringView>

#include <cstdint>
#include <optional>

// Reads a stored integer in exactly the form the program writes: an optional '-' and ASCII
// digits, nothing else, not even surrounding spaces. Empty when the text is not such a
// number or the number lies outside [min, max].
std::optional<std::int32_t> ParseStoredInteger(QStringView text, std::int32_t min,
                                               std::int32_t max);
