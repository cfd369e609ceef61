#include "keyrules.h"

#include <gtest/gtest.h>

#include <array>

TEST(KeyRules, ReservedKeys) {
    for (int code : std::initializer_list<int>{'o', 'O', 'h', 'H', '=', '.', '-', '+', ' ', 13})
        EXPECT_TRUE(IsReservedKey(code)) << code;
    for (int code :
         std::initializer_list<int>{'s', 'S', 'p', '0', '9', '*', '#', 8, 27, 0, 233, 255, 256, -1})
        EXPECT_FALSE(IsReservedKey(code)) << code;
}

TEST(KeyRules, JudgesCapturedKeys) {
    // The defaults: s r m p c q w b.
    const std::array<int, 8> held{'s', 'r', 'm', 'p', 'c', 'q', 'w', 'b'};
    const struct {
        int code;
        int oldKey;
        KeyVerdict verdict;
    } cases[] = {
        {'s', 's', KeyVerdict::Accept}, // keeping the own key
        {'r', 's', KeyVerdict::Refuse}, // another command's
        {'S', 's', KeyVerdict::Accept}, // case matters
        {'x', 's', KeyVerdict::Accept}, // free
        {'7', 's', KeyVerdict::Accept}, // digits are not reserved
        {'o', 's', KeyVerdict::Refuse},
        {'O', 's', KeyVerdict::Refuse},
        {'h', 's', KeyVerdict::Refuse},
        {'H', 's', KeyVerdict::Refuse},
        {'=', 's', KeyVerdict::Refuse},
        {'.', 's', KeyVerdict::Refuse},
        {'-', 's', KeyVerdict::Refuse},
        {'+', 's', KeyVerdict::Refuse},
        {' ', 's', KeyVerdict::Refuse},
        {13, 's', KeyVerdict::Refuse},
        {233, 's', KeyVerdict::Accept},
        // A command that somehow holds a reserved key may keep it.
        {'h', 'h', KeyVerdict::Accept},
    };
    for (const auto& c : cases)
        EXPECT_EQ(JudgeCapturedKey(c.code, c.oldKey, held), c.verdict)
            << c.code << " with old key " << c.oldKey;
}

TEST(KeyRules, NothingHeldLeavesOnlyReservedKeysRefused) {
    EXPECT_EQ(JudgeCapturedKey('r', 's', {}), KeyVerdict::Accept);
    EXPECT_EQ(JudgeCapturedKey('+', 's', {}), KeyVerdict::Refuse);
}
