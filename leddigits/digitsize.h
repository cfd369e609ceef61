#pragma once

// The Size property of the single digit and of the group, shared so the two agree: a digit is
// Size x 15 twips high, and Size is a 16-bit value wherever it is stored.
namespace DigitSize {
inline constexpr double HeightTwipsPerSize = 15.0;
inline constexpr int MaxSize = 32767;
} // namespace DigitSize
