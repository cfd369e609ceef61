#pragma once

#include <array>
#include <cstdint>

// The shapes of the digits 0-9: which of the seven segments each lights, and which dots of a
// 5 x 7 matrix. Kept as plain tables so that the painting code only reads them.
namespace Glyphs {

// Bits of a segment mask, in the usual a-g order: a top, b upper right, c lower right,
// d bottom, e lower left, f upper left, g middle.
enum Segment : std::uint8_t {
    SegA = 1 << 0,
    SegB = 1 << 1,
    SegC = 1 << 2,
    SegD = 1 << 3,
    SegE = 1 << 4,
    SegF = 1 << 5,
    SegG = 1 << 6,
};
inline constexpr int SegmentCount = 7;

inline constexpr int DotColumns = 5;
inline constexpr int DotRows = 7;

inline constexpr std::array<std::uint8_t, 10> SegmentMasks = {
    SegA | SegB | SegC | SegD | SegE | SegF,        // 0
    SegB | SegC,                                    // 1
    SegA | SegB | SegD | SegE | SegG,               // 2
    SegA | SegB | SegC | SegD | SegG,               // 3
    SegB | SegC | SegF | SegG,                      // 4
    SegA | SegC | SegD | SegF | SegG,               // 5
    SegA | SegC | SegD | SegE | SegF | SegG,        // 6
    SegA | SegB | SegC,                             // 7
    SegA | SegB | SegC | SegD | SegE | SegF | SegG, // 8
    SegA | SegB | SegC | SegD | SegF | SegG,        // 9
};

// One byte a row, top row first; bit 4 is the leftmost column.
inline constexpr std::array<std::array<std::uint8_t, DotRows>, 10> DotRowTable = {{
    {0b01110, 0b10001, 0b10001, 0b10001, 0b10001, 0b10001, 0b01110}, // 0
    {0b00100, 0b01100, 0b00100, 0b00100, 0b00100, 0b00100, 0b01110}, // 1
    {0b01110, 0b10001, 0b00001, 0b00010, 0b00100, 0b01000, 0b11111}, // 2
    {0b11111, 0b00010, 0b00100, 0b00010, 0b00001, 0b10001, 0b01110}, // 3
    {0b00010, 0b00110, 0b01010, 0b10010, 0b11111, 0b00010, 0b00010}, // 4
    {0b11111, 0b10000, 0b11110, 0b00001, 0b00001, 0b10001, 0b01110}, // 5
    {0b00110, 0b01000, 0b10000, 0b11110, 0b10001, 0b10001, 0b01110}, // 6
    {0b11111, 0b00001, 0b00010, 0b00100, 0b01000, 0b01000, 0b01000}, // 7
    {0b01110, 0b10001, 0b10001, 0b01110, 0b10001, 0b10001, 0b01110}, // 8
    {0b01110, 0b10001, 0b10001, 0b01111, 0b00001, 0b00010, 0b01100}, // 9
}};

constexpr bool IsDigit(int digit) {
    return digit >= 0 && digit <= 9;
}

// Segments lit by a digit; anything but 0-9 lights none.
constexpr std::uint8_t SegmentMask(int digit) {
    return IsDigit(digit) ? SegmentMasks[digit] : 0;
}

constexpr bool SegmentLit(int digit, int segment) {
    return segment >= 0 && segment < SegmentCount && (SegmentMask(digit) >> segment) & 1;
}

constexpr std::uint8_t DotRow(int digit, int row) {
    return IsDigit(digit) && row >= 0 && row < DotRows ? DotRowTable[digit][row] : 0;
}

constexpr bool DotLit(int digit, int row, int column) {
    return column >= 0 && column < DotColumns &&
           (DotRow(digit, row) >> (DotColumns - 1 - column)) & 1;
}

} // namespace Glyphs
