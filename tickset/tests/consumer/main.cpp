#include <tickset/factory.h>
#include <tickset/timekeeper.h>
#include <tickset/timeled.h>
#include <tickset/timesource.h>

#include <QApplication>
#include <QMetaEnum>

#include <cstdio>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget host;
    auto* keeper = qobject_cast<Tickset::TimeKeeper*>(
        Tickset::CreateControl(QStringLiteral("Tickset.TimeKeeper"), &host));
    if (!keeper) return 1;
    Tickset::ManualTimeSource clock;
    keeper->SetTimeSource(&clock);
    keeper->setProperty("TimeSec", 12.5);
    if (keeper->TimeSecValue() != Tickset::Seconds::FromTenths(125)) return 2;
    if (keeper->property("TimeSec").toDouble() != 12.5) return 3;
    auto* display = qobject_cast<Tickset::TimeLED*>(
        Tickset::CreateControl(QStringLiteral("Tickset.TimeLED"), &host));
    if (!display) return 4;
    display->setCaption(65);
    if (display->GroupCount() != 2 || display->TwipsWidth() <= 0) return 5;
    // The enumerations travel with the class, by name as well as by value.
    const QMetaEnum types = QMetaEnum::fromType<Tickset::TimeLED::LEDTypeEnum>();
    if (types.keyToValue("CircleLED") != Tickset::TimeLED::CircleLED) return 6;
    if (!display->setProperty("LEDType", int(Tickset::TimeLED::CircleLED))) return 7;
    if (display->LEDType() != 1) return 8;
    // A size no layout can take is refused through the property system, not thrown.
    display->setProperty("Size", 70000);
    if (display->Size() != 45) return 9;
    std::puts("TimeSec 12.5");
    return 0;
}
