#include "twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <cmath>

namespace {
constexpr double TwipsPerInch = 1440.0;
constexpr double FallbackTwipsPerPixel = 15.0;
} // namespace

double TwipsPerPixel() {
    if (!qGuiApp) return FallbackTwipsPerPixel;
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return FallbackTwipsPerPixel;
    const double dpi = screen->logicalDotsPerInch();
    if (!std::isfinite(dpi) || dpi <= 0.0) return FallbackTwipsPerPixel;
    return TwipsPerInch / dpi;
}

int TwipsToPixels(double twips) {
    const double pixels = std::round(twips / TwipsPerPixel());
    // Converting an out-of-range double to int is undefined; no widget is larger than this.
    if (std::isnan(pixels)) return 0;
    if (pixels >= QWIDGETSIZE_MAX) return QWIDGETSIZE_MAX;
    if (pixels <= -QWIDGETSIZE_MAX) return -QWIDGETSIZE_MAX;
    return static_cast<int>(pixels);
}

double PixelsToTwips(double pixels) {
    return pixels * TwipsPerPixel();
}

void PlaceTwips(QWidget* widget, int left, int top, int width, int height) {
    widget->setGeometry(TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width),
                        TwipsToPixels(height));
}
