#include "shippedlanguages.h"

#include <QStringList>

#include <array>

namespace {

constexpr std::array kLanguages{
    ShippedLanguage{"en", u"English"}, ShippedLanguage{"de", u"Deutsch"},
    ShippedLanguage{"es", u"Español"}, ShippedLanguage{"fr", u"Français"},
    ShippedLanguage{"tr", u"Türkçe"},  ShippedLanguage{"ja", u"日本語"},
};

bool IsShipped(const QString& code) {
    for (const ShippedLanguage& language : kLanguages)
        if (code == QLatin1String(language.Code)) return true;
    return false;
}

} // namespace

std::span<const ShippedLanguage> ShippedLanguages() {
    return kLanguages;
}

QString LanguageToUse(const QString& chosen, const QLocale& system) {
    if (IsShipped(chosen)) return chosen;
    // "de-AT", "fr-CA", "ja-JP": the language part decides.
    for (const QString& name : system.uiLanguages()) {
        const QString code = name.section(u'-', 0, 0).section(u'_', 0, 0).toLower();
        if (IsShipped(code)) return code;
    }
    return QStringLiteral("en");
}
