#pragma once

#include <QLoggingCategory>

// "tallymat.settings": what loading refuses or replaces, and saves that fail.
Q_DECLARE_LOGGING_CATEGORY(lcSettings)
