/*
 * Defines the logging category that the settings code reports to.
 */
#include "settingslog.h"

Q_LOGGING_CATEGORY(lcSettings, "tallymat.settings")
