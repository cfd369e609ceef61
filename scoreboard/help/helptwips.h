#pragma once

#include <cmath>

// 15 twips a pixel, the 96 dpi logical resolution Qt scales from on high-DPI screens.
inline int HelpTwipsToPixels(double twips) {
    return static_cast<int>(std::lround(twips / 15.0));
}
