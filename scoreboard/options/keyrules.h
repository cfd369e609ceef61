#pragma once

#include <span>

enum class KeyVerdict { Accept, Refuse };

// Keys the scoreboard keeps for itself: options, help, and the typed entry of numbers.
bool IsReservedKey(int code);

// Whether a captured character code may become a command's key. A command may always keep
// its own key; any other key that a command holds, even as a change not yet confirmed, is
// refused, so swapping two keys needs a free key in between.
KeyVerdict JudgeCapturedKey(int code, int oldKey, std::span<const int> heldKeys);
