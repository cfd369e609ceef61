// A small window with a counting TimeKeeper and two TimeLEDs, one in minutes:seconds and one
// in seconds.tenths. With --screenshot FILE it saves a picture of the window and quits.

#include "tickset/timekeeper.h"
#include "tickset/timeled.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

namespace {

Tickset::TimeLED* MakeDisplay(QWidget* parent, const QString& dividers, float caption,
                              int litColor) {
    auto* display = new Tickset::TimeLED(parent);
    display->setGroupDividers(dividers);
    display->setLitColor(litColor);
    display->setSize(75);
    display->setCaption(caption);
    return display;
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    const qsizetype shotAt = args.indexOf(QStringLiteral("--screenshot"));
    const QString shotFile = shotAt >= 0 && shotAt + 1 < args.size() ? args[shotAt + 1] : QString();

    QWidget window;
    window.setWindowTitle(QStringLiteral("Tickset"));
    window.setStyleSheet(QStringLiteral("background: #202020; color: #e0e0e0;"));
    auto* column = new QVBoxLayout(&window);

    auto* keeperRow = new QHBoxLayout;
    keeperRow->addWidget(new QLabel(QStringLiteral("TimeKeeper, counting up:"), &window));
    auto* keeper = new Tickset::TimeKeeper(&window);
    keeper->setCountDirection(Tickset::TimeKeeper::Up);
    keeper->SetTimeSec(Tickset::Seconds::FromTenths(123));
    keeper->setRunning(true);
    keeperRow->addWidget(keeper);
    keeperRow->addStretch();
    column->addLayout(keeperRow);

    auto* displays = new QHBoxLayout;
    displays->addWidget(MakeDisplay(&window, QStringLiteral("60,1"), 65.0f, 0x0080FF));
    displays->addWidget(MakeDisplay(&window, QStringLiteral("1,.1"), 59.9f, 0x00FF00));
    displays->addStretch();
    column->addLayout(displays);

    // The keeper has no timer of its own; the host reads it as often as it likes.
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, keeper, [keeper] { keeper->TimeSec(); });
    tick.start(40);

    window.show();
    if (!shotFile.isEmpty()) {
        QTimer::singleShot(300, &window, [&window, shotFile] {
            window.grab().save(shotFile);
            QApplication::quit();
        });
    }
    return app.exec();
}
