// Pictures of the options dialog's Other tab in German and right to left, for the README:
// language_screenshots <folder>.
#include "frmoptions.h"
#include "languageloader.h"
#include "memorysettingsstore.h"
#include "modwrestling.h"
#include "pseudoarabic.h"

#include <QApplication>
#include <QDir>
#include <QTabWidget>

#include <cstdio>

namespace {

// Builds a fresh dialog for each picture, since texts are looked up as the controls are made; a
// dialog kept from before would keep its old language.
bool Save(const QDir& folder, const char* name) {
    modWrestling settings;
    settings.BuzzerFile = QStringLiteral("/opt/tallymat/sounds/air horn/buzzer.wav");
    MemorySettingsStore store;
    frmOptions dialog(settings, store, OptionsDialogs{});
    dialog.show();
    dialog.findChild<QTabWidget*>(QStringLiteral("sstOptions"))->setCurrentIndex(2);
    // Lets the newly chosen page be laid out before it is grabbed.
    QApplication::processEvents();
    const QString path = folder.filePath(QString::fromLatin1(name));
    if (dialog.grab().save(path)) return true;
    std::fprintf(stderr, "could not write %s\n", qPrintable(path));
    return false;
}

} // namespace

int main(int argc, char** argv) {
    // Has to come before QApplication, which picks its platform while being constructed. A value
    // already set is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QDir folder(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath());
    if (InstallLanguage(app, QStringLiteral("de")) != u"de") return 1;
    if (!Save(folder, "options-other-de.png")) return 1;
    // PseudoArabic gives nothing for Qt's own texts, and the lookup then goes on to older
    // translators, so German left installed would show through.
    for (QTranslator* translator : app.findChildren<QTranslator*>())
        QCoreApplication::removeTranslator(translator);
    PseudoArabic pseudo;
    QCoreApplication::installTranslator(&pseudo);
    QApplication::setLayoutDirection(Qt::RightToLeft);
    return Save(folder, "options-other-rtl.png") ? 0 : 1;
}
