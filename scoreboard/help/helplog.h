#pragma once

#include <QLoggingCategory>

// "tallymat.help": what this part refuses, gives up on or works around, with the reason.
Q_DECLARE_LOGGING_CATEGORY(lcHelp)
