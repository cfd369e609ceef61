#pragma once

#include <QLoggingCategory>

// "tallymat.media": what this part refuses, gives up on or works around, with the reason.
Q_DECLARE_LOGGING_CATEGORY(lcMedia)
