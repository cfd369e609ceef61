#pragma once

#include "command.h"

#include <optional>
#include <span>

struct modWrestling;

// The one table from typed characters to commands: the operator's keys (the seven commands,
// then the eight medical timers) as the settings hold them, then the fixed help and options
// keys. Looked up in this order, first match wins,
// so a key bound twice runs the earlier command.
namespace KeyTable {

std::optional<Command> CommandForKey(const modWrestling& settings, int keyAscii);

// Keys no command key may take, because help and options keep them whatever the settings say.
std::span<const int> FixedKeys();

} // namespace KeyTable
