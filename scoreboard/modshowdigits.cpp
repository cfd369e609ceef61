/*
 * Turns value strings and typed keys into new captions on a number display. Both routes end in
 * ShowDigits, which reads the current number back from the digits, combines it with the string and
 * writes the result only when it lies within min and max. Typed characters gather in DigitEntry
 * until a commit uses them up.
 */
#include "modshowdigits.h"

#include "lumiseg.h"
#include "modwrestling.h"
#include "valuestring.h"

modShowDigits::modShowDigits(const modWrestling& settings) : m_settings(settings) {}

void modShowDigits::ShowDigits(const DigitArray& display, const QString& value, int min, int max) {
    QList<int> captions;
    captions.reserve(display.size());
    for (const Lumiseg* digit : display)
        captions.append(digit->Caption());

    const auto next =
        valuestring::NewValue(valuestring::DisplayedValue(captions), value, m_settings.ClearKey);
    if (!next || *next < min || *next > max) return;

    const QList<int> shown = valuestring::CaptionsFor(*next, int(display.size()));
    for (qsizetype i = 0; i < display.size(); ++i)
        display[i]->setCaption(shown[i]);
}

void modShowDigits::Commit(const DigitArray& display, int min, int max) {
    // Copied and cleared before use, so an entry that ShowDigits rejects does not linger in front
    // of the next one.
    const QString entry = DigitEntry[0];
    DigitEntry[0].clear();
    ShowDigits(display, entry, min, max);
}

void modShowDigits::DigitKeyPress(const DigitArray& display, int KeyAscii, int min, int max) {
    if (display.isEmpty()) return;

    const QString name = display.front()->objectName();
    // The buffer serves one display at a time: a 1 typed on one display and a 2 on another must
    // not join into 12.
    if (DigitEntry[1] != name) {
        DigitEntry[0].clear();
        DigitEntry[1] = name;
    }

    if ((KeyAscii >= '0' && KeyAscii <= '9') || KeyAscii == '+' || KeyAscii == '-')
        DigitEntry[0] += QChar(KeyAscii);
    if (KeyAscii == ' ') DigitEntry[0].clear();
    if (KeyAscii == m_settings.ClearKey) ShowDigits(display, QString(QChar(KeyAscii)), min, max);

    const bool signedEntry = DigitEntry[0].startsWith(u'+') || DigitEntry[0].startsWith(u'-');
    if (display.size() == 1 && !signedEntry) Commit(display, min, max);
    if (valuestring::IsSignedStep(DigitEntry[0])) Commit(display, min, max);
    if (KeyAscii == 13) Commit(display, min, max);
}
