// The language on the "Other" tab: the system's or one of the shipped ones, by its own name,
// stored with the other settings for the next start.
#include "frmoptions.h"
#include "optionsfixture.h"
#include "shippedlanguages.h"

#include <QComboBox>
#include <QLabel>

#include <gtest/gtest.h>

namespace {

class LanguageOptionsTest : public OptionsTest {
protected:
    QComboBox* Combo() { return Find<QComboBox>("cmbLanguage"); }
};

} // namespace

TEST_F(LanguageOptionsTest, OffersTheSystemsAndEachShippedLanguageByItsOwnName) {
    Open();
    const auto shipped = ShippedLanguages();
    ASSERT_EQ(Combo()->count(), int(shipped.size()) + 1);
    EXPECT_EQ(Combo()->itemText(0), QStringLiteral("The system's language"));
    EXPECT_EQ(Combo()->currentIndex(), 0);
    QStringList names;
    for (int i = 1; i < Combo()->count(); ++i)
        names << Combo()->itemText(i);
    EXPECT_EQ(names,
              QStringList({"English", "Deutsch", "Español", "Français", "Türkçe", "日本語"}));
    EXPECT_TRUE(Find<QLabel>("lblLanguageNote")->text().contains(u"next start"));
}

TEST_F(LanguageOptionsTest, OkStoresTheChoiceAndTheDialogShowsItAgain) {
    const struct {
        const char* held;   // what the settings hold when the dialog opens
        const char* chosen; // the item picked, by its own name; null: none picked
        const char* stored;
    } cases[] = {
        {"", "Deutsch", "de"}, {"", "日本語", "ja"},
        {"fr", nullptr, "fr"}, {"tr", "The system's language", ""},
        {"xx", nullptr, ""}, // unknown: the system's
    };
    for (const auto& c : cases) {
        settings.Language = QString::fromUtf8(c.held);
        Open();
        if (c.chosen) Combo()->setCurrentText(QString::fromUtf8(c.chosen));
        Click("cmdOk");
        EXPECT_EQ(settings.Language, QString::fromUtf8(c.stored)) << c.held;
        EXPECT_EQ(store.Value("Tallymat", "TextSettings", "Language"), QString::fromUtf8(c.stored))
            << c.held;
    }
}
