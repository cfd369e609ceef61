// Saves a picture of each tab of the options dialog: options_screenshots <folder>.
#include "frmoptions.h"
#include "memorysettingsstore.h"
#include "modwrestling.h"

#include <QApplication>
#include <QDir>
#include <QTabWidget>

#include <cstdio>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QDir folder(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath());

    modWrestling settings;
    settings.BuzzerFile =
        QStringLiteral("C:\\Program Files\\Tallymat\\Sounds\\Air Horn\\buzzer.wav");
    MemorySettingsStore store;
    frmOptions dialog(settings, store, OptionsDialogs{});
    dialog.show();
    auto* tabs = dialog.findChild<QTabWidget*>(QStringLiteral("sstOptions"));
    const char* names[] = {"options-keys.png", "options-colors.png", "options-other.png"};
    for (int tab = 0; tab < 3; ++tab) {
        tabs->setCurrentIndex(tab);
        const QString path = folder.filePath(QString::fromLatin1(names[tab]));
        if (!dialog.grab().save(path)) {
            std::fprintf(stderr, "could not write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
