#pragma once

// Where a connection to the broker stands, as the operator sees it.
enum class MqttState {
    Off,        // not asked to connect
    Connecting, // an attempt is under way
    Connected,  // the broker accepted us
    Waiting,    // the last attempt failed or the connection was lost; another follows
};
