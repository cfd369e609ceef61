#pragma once

// Design positions are twips (1440 to the inch). Qt works in device-independent pixels,
// so the conversion uses the screen's logical DPI (15 twips a pixel at 96 dpi).
double TwipsPerPixel();
int TwipsToPixels(double twips);
double PixelsToTwips(double pixels);

class QWidget;
// Places a widget at a design position given in twips.
void PlaceTwips(QWidget* widget, int left, int top, int width, int height);
