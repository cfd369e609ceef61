#pragma once

#include <QLoggingCategory>

// "tallymat.overview": what the overview drops or gives up on, with the reason.
Q_DECLARE_LOGGING_CATEGORY(lcOverview)
