#pragma once

#include <span>

enum class KeyVerdict { Accept, Refuse };

// The one rule of which character codes a re-bindable command may take. The scoreboard keeps
// some keys for itself: "o"/"O" and "h"/"H" open the options and the help, Ctrl+Z and Ctrl+Y
// (codes 26 and 25) undo and redo, "=" stays free,
// and typed entry into a display uses the digits, "+", "-", ".", space, Enter (13) and
// Backspace (8). A command on one of those would fire while the operator types a number,
// and the typed entry would then take the same key as well.

// Typed entry's own characters.
bool IsTypedEntryKey(int code);
// Keys no command may take: typed entry's, and the fixed commands'.
bool IsReservedKey(int code);
// A character code (1 to 255) that a command may take.
bool IsBindableKey(int code);

// Whether a captured character code may become a command's key. A command may always keep
// its own key; a reserved key, or one that another command holds, even as a change not yet
// confirmed, is refused, so swapping two keys needs a free key in between.
KeyVerdict JudgeCapturedKey(int code, int oldKey, std::span<const int> heldKeys);
