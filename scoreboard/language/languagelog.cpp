#include "languagelog.h"

Q_LOGGING_CATEGORY(lcLanguage, "tallymat.language")
