/*
 * Judges a captured key by comparing its code with the command's old key, the reserved keys and
 * the held keys.
 */
#include "keyrules.h"

#include <algorithm>
#include <array>

namespace {
constexpr int Enter = 13;
// Codes are compared exactly, so both cases of a letter are listed.
constexpr std::array<int, 10> ReservedKeys{'o', 'O', 'h', 'H', '=', '.', '-', '+', ' ', Enter};
} // namespace

bool IsReservedKey(int code) {
    return std::ranges::find(ReservedKeys, code) != ReservedKeys.end();
}

KeyVerdict JudgeCapturedKey(int code, int oldKey, std::span<const int> heldKeys) {
    // Tested first, since the old key may itself be reserved or among heldKeys.
    if (code == oldKey) return KeyVerdict::Accept;
    if (IsReservedKey(code) || std::ranges::find(heldKeys, code) != heldKeys.end())
        return KeyVerdict::Refuse;
    return KeyVerdict::Accept;
}
