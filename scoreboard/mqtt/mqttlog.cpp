#include "mqttlog.h"

// Debug messages (one per refused request or similar) are off unless asked for.
Q_LOGGING_CATEGORY(lcMqtt, "tallymat.mqtt", QtInfoMsg)
Q_LOGGING_CATEGORY(lcKeychain, "tallymat.keychain", QtInfoMsg)
