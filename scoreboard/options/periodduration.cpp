#include "periodduration.h"

#include <cstdlib>

QString UpdatePeriodDuration(int TotalSeconds) {
    // A negative length never comes from the controls; show it signed rather than as "0:-5".
    const long long magnitude = std::llabs(static_cast<long long>(TotalSeconds));
    const long long minutes = magnitude / 60;
    const long long seconds = magnitude % 60;
    QString text = TotalSeconds < 0 ? QStringLiteral("-") : QString();
    text += QString::number(minutes) + u':';
    if (seconds < 10) text += u'0';
    return text + QString::number(seconds);
}
