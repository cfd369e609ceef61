#pragma once

#include <QString>

class QCoreApplication;

// The program's own texts: tallymat_<code>.qm, compiled into the program under this folder.
inline const QString kTranslationsFolder = QStringLiteral(":/i18n");

// Installs the translations of one language into the application: the program's texts from
// tallymat_<code>.qm in `folder`, and Qt's own (the standard buttons) from qtbase_<code>.qm in
// `qtFolder`. Returns the language now in use: `code`, or "en" when the program's file is
// missing or damaged, which is logged once under tallymat.language. Qt's own file missing only
// leaves the standard buttons in English, and is logged too. English needs no file.
QString InstallLanguage(QCoreApplication& app, const QString& code,
                        const QString& folder = kTranslationsFolder,
                        const QString& qtFolder = QString());

// Qt's folder of its own translations on this system.
QString QtTranslationsFolder();
