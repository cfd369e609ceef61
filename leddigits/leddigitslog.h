#pragma once

#include <QLoggingCategory>

// "tallymat.leddigits": values the digit controls refuse. Debug messages are off unless
// QT_LOGGING_RULES turns them on, so a refusal repeated on every tick costs nothing.
Q_DECLARE_LOGGING_CATEGORY(lcLedDigits)
