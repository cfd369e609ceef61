#pragma once

#include <QString>

#include <cstdint>

// What the options dialog and the key capture dialog tell each other about one capture.
struct KeyExchange {
    // Completes the prompt "Press the key you would like to ...".
    QString KeyPhrase;
    // The code the command's label shows when the capture starts.
    std::int16_t OldKey = 0;
    // Decimal text of the accepted code; "0" while none has been accepted.
    QString NewKey = QStringLiteral("0");
};
