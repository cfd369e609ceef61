#pragma once

#include <QColor>

// Colours travel through the program as 24-bit values laid out 0x00BBGGRR.
// The orange a digit group and a time display light in until told otherwise.
constexpr int DefaultLitColor = 0x0080FF;

inline QColor FromBgr(int bgr) {
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

inline int ToBgr(const QColor& c) {
    return c.red() | (c.green() << 8) | (c.blue() << 16);
}
