#pragma once

#include <QLoggingCategory>

// "tallymat.mqtt": what this part refuses, gives up on or works around, with the reason.
Q_DECLARE_LOGGING_CATEGORY(lcMqtt)

// "tallymat.keychain": each time the system keychain cannot be used, with QtKeychain's reason.
Q_DECLARE_LOGGING_CATEGORY(lcKeychain)
