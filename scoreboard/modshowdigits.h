#pragma once

#include "digitarray.h"

#include <QString>

struct modWrestling;

// Changes number displays: by value strings from the commands, and by keys typed while one of
// their digits has the focus. A display's value lives only in its digits.
class modShowDigits {
public:
    explicit modShowDigits(const modWrestling& settings);

    void ShowDigits(const DigitArray& display, const QString& value, int min, int max);
    // Typed entry on a number display; the caller has already run the key's command.
    void DigitKeyPress(const DigitArray& display, int KeyAscii, int min, int max);

    // (0) the characters typed so far, (1) the name of the display they belong to.
    QString DigitEntry[2];

private:
    void Commit(const DigitArray& display, int min, int max);

    const modWrestling& m_settings;
};
