/*
 * Defines the logging category; messages of info level and above pass by default.
 */
#include "leddigitslog.h"

Q_LOGGING_CATEGORY(lcLedDigits, "tallymat.leddigits", QtInfoMsg)
