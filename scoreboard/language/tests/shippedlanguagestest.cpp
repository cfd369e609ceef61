/*
 * Checks the choice of language at start and the list it is made from. A table of stored choice,
 * system locale and expected code goes through LanguageToUse, and a second test fixes the order
 * and content of ShippedLanguages.
 */
#include "shippedlanguages.h"

#include <gtest/gtest.h>

#include <QSet>

namespace {

struct Case {
    const char* chosen;
    const char* systemLocale;
    const char* expected;
};

class LanguageToUseTest : public ::testing::TestWithParam<Case> {};

TEST_P(LanguageToUseTest, PicksTheChoiceThenTheSystemThenEnglish) {
    const Case& c = GetParam();
    EXPECT_EQ(
        LanguageToUse(QString::fromUtf8(c.chosen), QLocale(QString::fromUtf8(c.systemLocale))),
        QString::fromUtf8(c.expected));
}

// A locale counts by its language alone, so de_AT gives de, and one not shipped, such as ru_RU,
// gives en. Codes are matched with their case: "DE" is not "de".
INSTANTIATE_TEST_SUITE_P(Cases, LanguageToUseTest,
                         ::testing::Values(Case{"", "de_AT", "de"}, Case{"", "ja_JP", "ja"},
                                           Case{"", "tr_TR", "tr"}, Case{"", "fr_CA", "fr"},
                                           Case{"", "es_MX", "es"}, Case{"", "ru_RU", "en"},
                                           Case{"", "C", "en"}, Case{"fr", "de_DE", "fr"},
                                           Case{"en", "ja_JP", "en"},
                                           // A choice this build does not know is no choice.
                                           Case{"xx", "es_ES", "es"}, Case{"../../etc", "C", "en"},
                                           Case{"DE", "C", "en"}));

TEST(ShippedLanguages, SixByTheirOwnNamesEnglishFirst) {
    const auto languages = ShippedLanguages();
    // Fatal, because languages[5] is read below. Six entries and six different codes together also
    // rule out duplicates.
    ASSERT_EQ(languages.size(), 6u);
    EXPECT_STREQ(languages[0].Code, "en");
    QSet<QString> codes;
    for (const ShippedLanguage& language : languages)
        codes.insert(QString::fromLatin1(language.Code));
    EXPECT_EQ(codes, (QSet<QString>{"en", "de", "es", "fr", "tr", "ja"}));
    EXPECT_EQ(QString::fromUtf16(languages[5].OwnName), QStringLiteral("日本語"));
}

} // namespace
