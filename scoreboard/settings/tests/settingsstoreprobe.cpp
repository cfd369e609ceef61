// Loads and saves the program's settings through the real store, as a start and an OK in the
// options dialog do, and prints what came of it: "usable" or "unusable", then "saved" or
// "unsaved". The store tests run it in a child process with a deadline, so that a store that
// blocks on what it finds at its path is killed and reported instead of stalling the suite.
// Usage: settingsstoreprobe [--pipe-before-save] [<ini file>]   (without a file: the user's
// store). --pipe-before-save puts a named pipe in the file's place between loading and saving.

#include "modsettings.h"
#include "modwrestling.h"
#include "qsettingsstore.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringList>

#include <cstdio>
#include <memory>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QStringList arguments = QCoreApplication::arguments().mid(1);
    const bool pipeBeforeSave = arguments.removeAll(QStringLiteral("--pipe-before-save")) > 0;
    if (arguments.size() > 1) {
        std::fprintf(stderr, "usage: settingsstoreprobe [--pipe-before-save] [<ini file>]\n");
        return 2;
    }
    auto store = arguments.isEmpty() ? std::make_unique<QSettingsStore>()
                                     : std::make_unique<QSettingsStore>(arguments.front());
    modWrestling state;
    LoadSettings(state, *store, QStringLiteral("/opt/tallymat"));
#ifdef Q_OS_UNIX
    if (pipeBeforeSave) {
        const QByteArray path = QFile::encodeName(store->FileName());
        if (!QFile::remove(store->FileName()) || ::mkfifo(path.constData(), 0600) != 0) return 3;
    }
#endif
    state.HomeText = QStringLiteral("Probe");
    SaveSettings(state, *store);
    std::printf("%s %s\n", store->Usable() ? "usable" : "unusable",
                store->FlushSucceeded() ? "saved" : "unsaved");
    return 0;
}
