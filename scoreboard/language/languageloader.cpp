#include "languageloader.h"

#include "languagelog.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

namespace {

// A translator parented to the application, so it lives as long as the texts it gives.
QTranslator* Load(QCoreApplication& app, const QString& file, const QString& folder) {
    auto* translator = new QTranslator(&app);
    if (translator->load(file, folder) && !translator->isEmpty()) return translator;
    delete translator;
    return nullptr;
}

} // namespace

QString QtTranslationsFolder() {
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
}

QString InstallLanguage(QCoreApplication& app, const QString& code, const QString& folder,
                        const QString& qtFolder) {
    if (code == u"en") return code;
    const QString own = QStringLiteral("tallymat_") + code + QStringLiteral(".qm");
    QTranslator* program = Load(app, own, folder);
    if (!program) {
        qCWarning(lcLanguage).noquote()
            << QStringLiteral("%1 is missing or damaged; the texts stay in English")
                   .arg(QDir(folder).filePath(own));
        return QStringLiteral("en");
    }
    const QString qtOwn = QStringLiteral("qtbase_") + code + QStringLiteral(".qm");
    const QString qtPlace = qtFolder.isEmpty() ? QtTranslationsFolder() : qtFolder;
    if (QTranslator* qt = Load(app, qtOwn, qtPlace))
        QCoreApplication::installTranslator(qt);
    else
        qCInfo(lcLanguage).noquote()
            << QStringLiteral("%1 is missing or damaged; Qt's standard buttons stay in English")
                   .arg(QDir(qtPlace).filePath(qtOwn));
    QCoreApplication::installTranslator(program);
    return code;
}
