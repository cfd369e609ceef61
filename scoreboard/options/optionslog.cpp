/*
 * Holds the one definition of the logging category declared in optionslog.h.
 */
#include "optionslog.h"

Q_LOGGING_CATEGORY(lcOptions, "tallymat.options")
