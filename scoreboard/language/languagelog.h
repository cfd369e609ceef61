#pragma once

#include <QLoggingCategory>

// "tallymat.language": a language that could not be loaded, and what was used instead.
Q_DECLARE_LOGGING_CATEGORY(lcLanguage)
