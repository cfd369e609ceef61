#include "keyrules.h"

#include "command.h"

#include <algorithm>
#include <array>

namespace {
constexpr int Backspace = 8;
constexpr int Enter = 13;
constexpr std::array<int, 6> TypedEntrySigns{'+', '-', '.', ' ', Enter, Backspace};
// "=" is the "+" key without Shift on most keyboards.
constexpr int Equals = '=';
// What Ctrl+Y and Ctrl+Z type: undo and redo keep those keys.
constexpr int CtrlY = 25, CtrlZ = 26;
} // namespace

bool IsTypedEntryKey(int code) {
    return (code >= '0' && code <= '9') ||
           std::ranges::find(TypedEntrySigns, code) != TypedEntrySigns.end();
}

bool IsReservedKey(int code) {
    return IsTypedEntryKey(code) || code == Equals || code == CtrlY || code == CtrlZ ||
           std::ranges::find(FixedBindings, code, &FixedBinding::key) != FixedBindings.end();
}

bool IsBindableKey(int code) {
    return code >= 1 && code <= 255 && !IsReservedKey(code);
}

KeyVerdict JudgeCapturedKey(int code, int oldKey, std::span<const int> heldKeys) {
    if (code == oldKey) return KeyVerdict::Accept;
    if (!IsBindableKey(code) || std::ranges::find(heldKeys, code) != heldKeys.end())
        return KeyVerdict::Refuse;
    return KeyVerdict::Accept;
}
