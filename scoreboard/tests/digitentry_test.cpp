// Keys typed while a number display has the focus, through the real window.
#include "scoreboardfixture.h"

namespace {

struct EntryCase {
    const char* display;
    const char* before; // typed first (then the display is reset to its start value)
    const char* keys;
    const char* shows;
};

void PrintTo(const EntryCase& c, std::ostream* os) {
    auto keys = [](const char* k) {
        std::string s;
        for (; *k; ++k)
            s += *k == '\r' ? std::string("<Enter>") : std::string(1, *k);
        return s;
    };
    *os << c.display << ": " << keys(c.before) << " then " << keys(c.keys);
}

} // namespace

class DigitEntryTest : public ScoreboardTest, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(DigitEntryTest, ShowsWhatWasTyped) {
    const EntryCase& c = GetParam();
    const DigitArray display = Digits(c.display);
    ASSERT_FALSE(display.isEmpty()) << c.display;
    Type(display.front(), QString::fromLatin1(c.before));
    Type(display.front(), QString::fromLatin1(c.keys));
    EXPECT_EQ(Shown(display), QString::fromLatin1(c.shows));
}

INSTANTIATE_TEST_SUITE_P(
    Table, DigitEntryTest,
    ::testing::Values(
        // one-digit display: a digit takes at once, within 1..9
        EntryCase{"pledPeriod", "", "4", "4"}, EntryCase{"pledPeriod", "", "0", "1"},
        EntryCase{"pledPeriod", "4", "c", "4"}, EntryCase{"pledPeriod", "", "+3", "4"},
        EntryCase{"pledPeriod", "9", "+1", "9"},
        // multi-digit displays collect digits until Enter
        EntryCase{"pledHomeScore", "", "12", "__0"}, EntryCase{"pledHomeScore", "", "12\r", "_12"},
        EntryCase{"pledHomeScore", "", "199\r", "199"},
        EntryCase{"pledHomeScore", "", "200\r", "__0"},
        EntryCase{"pledGuestScore", "", "150\r", "150"},
        EntryCase{"pledMatch", "", "9999\r", "9999"}, EntryCase{"pledMatch", "", "10000\r", "___0"},
        // steps apply as soon as one digit follows the sign
        EntryCase{"pledHomeMatch", "", "+3", "_3"}, EntryCase{"pledHomeMatch", "", "+12", "_1"},
        EntryCase{"pledHomeMatch", "", "+12\r", "_2"}, EntryCase{"pledHomeMatch", "", "++5", "_5"},
        EntryCase{"pledHomeMatch", "", "12-\r", "12"},
        EntryCase{"pledHomeMatch", "99\r", "+1", "99"},
        // below zero: dark, and a dark display counts as 0
        EntryCase{"pledGuestMatch", "", "-1", "__"}, EntryCase{"pledGuestMatch", "", "-1-1", "__"},
        EntryCase{"pledGuestMatch", "", "-1-1+1", "_1"},
        // space discards; Enter with nothing typed changes nothing
        EntryCase{"pledWeight", "", "12 \r", "__0"}, EntryCase{"pledWeight", "125\r", "\r", "125"},
        EntryCase{"pledWeight", "125\r", "12345\r", "125"},
        EntryCase{"pledWeight", "", "12345\r7\r", "__7"},
        // no leading zeros
        EntryCase{"pledWeight", "", "007\r", "__7"}, EntryCase{"pledWeight", "5\r", "0\r", "__0"},
        // the clear key darkens at once and keeps what was typed
        EntryCase{"pledWeight", "125\r", "c", "___"}, EntryCase{"pledWeight", "", "12c\r", "_12"},
        // an absurdly long entry is simply too large
        EntryCase{"pledWeight", "5\r", "99999999999999999999999999999999\r", "__5"}),
    [](const ::testing::TestParamInfo<EntryCase>& info) {
        return std::string(info.param.display + 4) + "_" + std::to_string(info.index);
    });

TEST_F(ScoreboardTest, TypingIntoAnotherDisplayStartsAFreshEntry) {
    Type(Digits("pledHomeScore").front(), QStringLiteral("1"));
    Type(Digits("pledGuestScore").front(), QStringLiteral("2"));
    Type(Digits("pledGuestScore").front(), QStringLiteral("\r"));
    Type(Digits("pledHomeScore").front(), QStringLiteral("\r"));
    EXPECT_EQ(Shown(Digits("pledGuestScore")), QStringLiteral("__2"));
    EXPECT_EQ(Shown(Digits("pledHomeScore")), QStringLiteral("__0"));
}

TEST_F(ScoreboardTest, AnyDigitOfADisplayTakesItsEntry) {
    Type(Digits("pledMatch")[3], QStringLiteral("42\r"));
    EXPECT_EQ(Shown(Digits("pledMatch")), QStringLiteral("__42"));
}

TEST_F(ScoreboardTest, AClearKeyBoundToADigitClearsInsteadOfSetting) {
    settings.ClearKey = '7';
    Type(Digits("pledWeight").front(), QStringLiteral("12\r"));
    Type(Digits("pledWeight").front(), QStringLiteral("7"));
    EXPECT_EQ(Shown(Digits("pledWeight")), QStringLiteral("___"));
}
