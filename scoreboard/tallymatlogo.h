#pragma once

#include <QPixmap>

// The program's logo: two LED digits in the home and guest colours on a dark tile.
QPixmap TallymatLogo(int pixels);
