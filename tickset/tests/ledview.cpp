/*
 * Turns a live TimeLED into plain values that tests can compare. Named finds the display's direct
 * children by object name, and the readers built on it copy their properties into Group and Dot
 * records. Snapshot writes the same parts out as text, so two snapshots taken around an operation
 * show whether it changed anything.
 */
#include "ledview.h"

#include "tickset/timeled.h"

#include <QMetaProperty>
#include <QWidget>

#include <algorithm>

namespace LedView {

namespace {

// Sorts by the Index property because findChildren returns children in their parent's order, which
// need not be the order of the groups.
QList<QWidget*> Named(const Tickset::TimeLED& led, const QString& name) {
    QList<QWidget*> parts = led.findChildren<QWidget*>(name, Qt::FindDirectChildrenOnly);
    std::sort(parts.begin(), parts.end(), [](QWidget* a, QWidget* b) {
        return a->property("Index").toInt() < b->property("Index").toInt();
    });
    return parts;
}

// Walks the properties from QObject's own onwards, so objectName is included. Names that begin
// with TimeSec are skipped. A value that has no text form reads as empty, so a change in it would
// not show here.
QString Describe(const QObject& object) {
    QStringList fields;
    const QMetaObject* meta = object.metaObject();
    for (int i = QObject::staticMetaObject.propertyOffset(); i < meta->propertyCount(); ++i) {
        const QMetaProperty p = meta->property(i);
        if (QString(p.name()).startsWith("TimeSec")) continue;
        fields << QString("%1=%2").arg(p.name(), p.read(&object).toString());
    }
    return fields.join(' ');
}

} // namespace

QList<QWidget*> GroupWidgets(const Tickset::TimeLED& led) {
    return Named(led, QStringLiteral("pledNumber"));
}

QList<Group> Groups(const Tickset::TimeLED& led) {
    QList<Group> groups;
    for (QWidget* w : GroupWidgets(led)) {
        Group g;
        g.Value = w->property("Value").toInt();
        g.Max = w->property("Max").toInt();
        g.LeadingZeros = w->property("LeadingZeros").toBool();
        g.ValueKind = w->property("ValueKind").toInt();
        g.Decimals = w->property("Decimals").toInt();
        g.LitColor = w->property("LitColor").toInt();
        g.BackColor = w->property("BackColor").toInt();
        g.Size = w->property("Size").toInt();
        g.DigitRatio = w->property("DigitRatio").toInt();
        g.LEDType = w->property("LEDType").toInt();
        g.PaddingI = w->property("PaddingI").toInt();
        groups.append(g);
    }
    return groups;
}

QList<Dot> Dots(const Tickset::TimeLED& led, const QString& name) {
    QList<Dot> dots;
    for (QWidget* w : Named(led, name)) {
        Dot d;
        d.FillColor = w->property("FillColor").toInt();
        d.Twips =
            QRectF(w->property("TwipsLeft").toDouble(), w->property("TwipsTop").toDouble(),
                   w->property("TwipsWidth").toDouble(), w->property("TwipsHeight").toDouble());
        // Asks whether the dot would show if the display did, so the answer is also right for a
        // display that was never shown. The call takes a non-const pointer, hence the cast.
        d.Visible = w->isVisibleTo(const_cast<Tickset::TimeLED*>(&led));
        dots.append(d);
    }
    return dots;
}

QStringList Snapshot(const Tickset::TimeLED& led) {
    QStringList lines;
    lines << "led " + Describe(led);
    lines << QString("size %1x%2 twips %3x%4")
                 .arg(led.width())
                 .arg(led.height())
                 .arg(led.TwipsWidth())
                 .arg(led.TwipsHeight());
    QStringList dividers;
    // Written apart from the properties because it comes from a method, not from the property list
    // that Describe walks.
    for (float d : led.DividerValues())
        dividers << QString::number(d);
    lines << "dividers " + dividers.join(',');
    for (int i = 0; i < led.GroupCount(); ++i)
        lines << QString("group %1 at %2,%3")
                     .arg(i)
                     .arg(led.GroupTwipsPosition(i).x())
                     .arg(led.GroupTwipsPosition(i).y());
    for (const char* name : {"pledNumber", "shpTop", "shpBottom"}) {
        for (QWidget* w : Named(led, name)) {
            lines << QString("%1 %2 geometry %3,%4 %5x%6 visible %7")
                         .arg(name, Describe(*w))
                         .arg(w->x())
                         .arg(w->y())
                         .arg(w->width())
                         .arg(w->height())
                         .arg(w->isVisibleTo(const_cast<Tickset::TimeLED*>(&led)));
        }
    }
    return lines;
}

} // namespace LedView
