#pragma once

#include <QLocale>
#include <QString>

#include <span>

// A language the program's texts come in: its code as the translation files name it, and its
// name as its own speakers write it, which is how the options offer it.
struct ShippedLanguage {
    const char* Code;
    const char16_t* OwnName;
};

// English first: it is what the source texts are written in, and what everything falls back to.
std::span<const ShippedLanguage> ShippedLanguages();

// The language to use: the chosen code when it is shipped, otherwise (no choice, or one this
// build does not know) the system locale's first shipped language, otherwise English.
QString LanguageToUse(const QString& chosen, const QLocale& system);
