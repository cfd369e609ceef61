// The rule sets as data: the lengths and allowances the rule books give, and the look-ups.
#include "ruleset.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

using Kind = MedicalAllowance::Kind;
using Lengths = std::array<std::int16_t, 10>;

constexpr MedicalAllowance Cumulative(std::int16_t s) {
    return {Kind::Cumulative, s};
}
constexpr MedicalAllowance PerIncident(std::int16_t s) {
    return {Kind::PerIncident, s};
}
constexpr MedicalAllowance NoLimit{Kind::NoLimit, 0};
constexpr MedicalAllowance None{};

} // namespace

TEST(RuleSetTest, EachPresetHasTheLengthsAndAllowancesOfItsRuleBook) {
    const struct {
        RuleSetId id;
        const char* name;
        Lengths periods;
        std::array<MedicalAllowance, 4> medical; // injury, blood, recovery, head/neck
        int ridingPoint;
        std::array<std::int16_t, 2> cleared;
    } cases[] = {
        {RuleSetId::Nfhs,
         "NFHS",
         {0, 120, 120, 120, 60, 30, 30, 30, 0, 0},
         {Cumulative(90), Cumulative(300), PerIncident(120), PerIncident(300)},
         0,
         {0, 0}},
        {RuleSetId::Ncaa,
         "NCAA",
         {0, 180, 120, 120, 120, 30, 30, 60, 30, 30},
         {Cumulative(90), Cumulative(300), PerIncident(120), NoLimit},
         60,
         {5, 8}},
        {RuleSetId::Uww,
         "UWW",
         {0, 180, 180, 0, 0, 0, 0, 0, 0, 0},
         {NoLimit, Cumulative(240), None, None},
         0,
         {0, 0}},
        {RuleSetId::UwwShort,
         "UWW-Short",
         {0, 120, 120, 0, 0, 0, 0, 0, 0, 0},
         {NoLimit, Cumulative(240), None, None},
         0,
         {0, 0}},
        {RuleSetId::Custom, "Custom", {}, {NoLimit, NoLimit, NoLimit, NoLimit}, 0, {0, 0}},
    };
    for (const auto& c : cases) {
        const RuleSet& r = RuleSets::Get(c.id);
        EXPECT_EQ(r.id, c.id) << c.name;
        EXPECT_STREQ(r.name, c.name);
        EXPECT_EQ(r.periodSeconds, c.periods) << c.name;
        EXPECT_EQ(r.medical, c.medical) << c.name;
        EXPECT_EQ(r.ridingPointSeconds, c.ridingPoint) << c.name;
        EXPECT_EQ(r.ridingClearedAt, c.cleared) << c.name;
    }
    EXPECT_STREQ(RuleSets::Get(RuleSetId::Ncaa).usualColours, "red and green");
    EXPECT_STREQ(RuleSets::Get(RuleSetId::Uww).usualColours, "red and blue");
}

TEST(RuleSetTest, EveryEntryIsOneTheBoardCanUse) {
    std::set<std::string> names;
    for (const RuleSet& r : RuleSets::All()) {
        EXPECT_TRUE(names.insert(r.name).second) << "two rule sets named " << r.name;
        EXPECT_EQ(RuleSets::Named(r.name), r.id) << r.name;
        EXPECT_EQ(&RuleSets::Get(r.id), &r) << r.name;
        // The options dialog's bars reach 9:59.
        for (std::int16_t s : r.periodSeconds)
            EXPECT_TRUE(s >= 0 && s <= 599) << r.name;
        for (const MedicalAllowance& a : r.medical) {
            const bool limited = a.kind == Kind::Cumulative || a.kind == Kind::PerIncident;
            EXPECT_EQ(limited, a.seconds > 0) << r.name << " has a limit exactly where it counts";
        }
        for (std::int16_t p : r.ridingClearedAt)
            EXPECT_TRUE(p == 0 || (p >= 2 && p <= 9)) << r.name;
    }
    EXPECT_EQ(RuleSets::All().front().id, RuleSetId::Custom);
}

TEST(RuleSetTest, OnlyAnExactNameIsARuleSet) {
    for (const char* text : {"", "ncaa", "NCAA ", " NCAA", "Ncaa", "UWW-short", "NFHS\n", "7"})
        EXPECT_EQ(RuleSets::Named(text), std::nullopt) << '"' << text << '"';
    EXPECT_EQ(RuleSets::Named("NFHS"), RuleSetId::Nfhs);
    // An id no table row has (a damaged value) reads as Custom.
    EXPECT_EQ(RuleSets::Get(static_cast<RuleSetId>(99)).id, RuleSetId::Custom);
}

TEST(RuleSetTest, ThePeriodLengthsSayWhetherAPresetStillHolds) {
    Lengths ncaa{0, 180, 120, 120, 120, 30, 30, 60, 30, 30};
    EXPECT_TRUE(RuleSets::HasLengths(RuleSetId::Ncaa, ncaa));
    EXPECT_FALSE(RuleSets::HasLengths(RuleSetId::Nfhs, ncaa));
    ncaa[0] = 77; // index 0 is no period
    EXPECT_TRUE(RuleSets::HasLengths(RuleSetId::Ncaa, ncaa));
    ncaa[9] = 31;
    EXPECT_FALSE(RuleSets::HasLengths(RuleSetId::Ncaa, ncaa));
    EXPECT_TRUE(RuleSets::HasLengths(RuleSetId::Custom, ncaa));
}
