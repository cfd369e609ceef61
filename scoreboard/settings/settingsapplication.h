#pragma once

#include <QString>

// The application name the program's settings are stored under.
inline const QString kSettingsApplication = QStringLiteral("Tallymat");
