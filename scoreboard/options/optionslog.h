#pragma once

#include <QLoggingCategory>

// "tallymat.options": what the options dialog clamps, refuses or could not save.
Q_DECLARE_LOGGING_CATEGORY(lcOptions)
