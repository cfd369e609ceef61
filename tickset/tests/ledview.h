#pragma once

#include <QList>
#include <QRectF>
#include <QString>
#include <QStringList>

class QWidget;

namespace Tickset {
class TimeLED;
}

// Reads a TimeLED's parts through their object names and properties, as a host would.
namespace LedView {

struct Group {
    int Value = 0;
    int Max = 0;
    bool LeadingZeros = false;
    int ValueKind = 0;
    int Decimals = 0;
    int LitColor = 0;
    int BackColor = 0;
    int Size = 0;
    int DigitRatio = 0;
    int LEDType = 0;
    int PaddingI = 0;
};

struct Dot {
    int FillColor = 0;
    QRectF Twips;
    bool Visible = false;
};

QList<QWidget*> GroupWidgets(const Tickset::TimeLED& led);
QList<Group> Groups(const Tickset::TimeLED& led);
QList<Dot> Dots(const Tickset::TimeLED& led, const QString& name);
// Everything a host could see of the display, one line per item, for before/after checks.
QStringList Snapshot(const Tickset::TimeLED& led);

} // namespace LedView
