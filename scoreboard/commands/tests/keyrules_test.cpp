#include "keyrules.h"

#include <gtest/gtest.h>

#include <array>

namespace {
constexpr int Backspace = 8, Enter = 13, Escape = 27;
} // namespace

TEST(KeyRules, TypedEntryKeys) {
    for (int code :
         std::initializer_list<int>{'0', '1', '5', '9', '+', '-', '.', ' ', Enter, Backspace})
        EXPECT_TRUE(IsTypedEntryKey(code)) << code;
    for (int code : std::initializer_list<int>{'o', 'h', '=', 's', '/', ':', '*', Escape, 0, 233,
                                               255, 256, -1})
        EXPECT_FALSE(IsTypedEntryKey(code)) << code;
}

TEST(KeyRules, ReservedAndBindableKeys) {
    const struct {
        int code;
        bool reserved;
        bool bindable;
    } cases[] = {
        {'o', true, false}, {'O', true, false},   {'h', true, false},       {'H', true, false},
        {'=', true, false}, {'.', true, false},   {'-', true, false},       {'+', true, false},
        {' ', true, false}, {Enter, true, false}, {Backspace, true, false}, {'0', true, false},
        {'9', true, false}, {26, true, false},    {25, true, false},        {24, false, true},
        {'s', false, true}, {'S', false, true},   {'p', false, true},       {'*', false, true},
        {'#', false, true}, {'/', false, true},   {Escape, false, true},    {1, false, true},
        {233, false, true}, {255, false, true},   {0, false, false},        {256, false, false},
        {-1, false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsReservedKey(c.code), c.reserved) << c.code;
        EXPECT_EQ(IsBindableKey(c.code), c.bindable) << c.code;
    }
}

TEST(KeyRules, JudgesCapturedKeys) {
    // The defaults: s r m p c q w b.
    const std::array<int, 8> held{'s', 'r', 'm', 'p', 'c', 'q', 'w', 'b'};
    const struct {
        int code;
        int oldKey;
        KeyVerdict verdict;
    } cases[] = {
        {'s', 's', KeyVerdict::Accept},                                       // keeping the own key
        {'r', 's', KeyVerdict::Refuse},                                       // another command's
        {'S', 's', KeyVerdict::Accept},                                       // case matters
        {'x', 's', KeyVerdict::Accept},                                       // free
        {233, 's', KeyVerdict::Accept},       {'7', 's', KeyVerdict::Refuse}, // typed entry's
        {'0', 'c', KeyVerdict::Refuse},       {'.', 's', KeyVerdict::Refuse},
        {'-', 's', KeyVerdict::Refuse},       {'+', 's', KeyVerdict::Refuse},
        {' ', 's', KeyVerdict::Refuse},       {Enter, 's', KeyVerdict::Refuse},
        {Backspace, 's', KeyVerdict::Refuse}, {'o', 's', KeyVerdict::Refuse}, // the fixed commands'
        {'O', 's', KeyVerdict::Refuse},       {'h', 's', KeyVerdict::Refuse},
        {'H', 's', KeyVerdict::Refuse},       {'=', 's', KeyVerdict::Refuse},
        {0, 's', KeyVerdict::Refuse}, // no character at all
        {256, 's', KeyVerdict::Refuse},
    };
    for (const auto& c : cases)
        EXPECT_EQ(JudgeCapturedKey(c.code, c.oldKey, held), c.verdict)
            << c.code << " with old key " << c.oldKey;
}

TEST(KeyRules, NothingHeldLeavesOnlyReservedKeysRefused) {
    EXPECT_EQ(JudgeCapturedKey('r', 's', {}), KeyVerdict::Accept);
    EXPECT_EQ(JudgeCapturedKey('+', 's', {}), KeyVerdict::Refuse);
    EXPECT_EQ(JudgeCapturedKey('5', 's', {}), KeyVerdict::Refuse);
}
