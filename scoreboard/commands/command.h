#pragma once

// What the operator's typed keys ask of the scoreboard, by name; KeyTable binds keys to them.
enum class Command {
    StartStopClock,
    ResetClock,
    NewMatch,
    NextPeriod,
    HomePoint,
    GuestPoint,
    SoundBuzzer,
    ShowHelp,
    ShowOptions,
};

// The command's name, as the journal records it.
constexpr const char* CommandName(Command command) {
    constexpr const char* names[] = {"StartStopClock", "ResetClock", "NewMatch",
                                     "NextPeriod",     "HomePoint",  "GuestPoint",
                                     "SoundBuzzer",    "ShowHelp",   "ShowOptions"};
    return names[int(command)];
}

// Why the match changed, besides a command: the journal and undo tell them apart by these.
namespace ChangeReason {
constexpr const char* Typed = "Typed";         // a value typed into a display
constexpr const char* Advantage = "Advantage"; // an arrow key
constexpr const char* RanOut = "RanOut";       // the clock reached zero
constexpr const char* Restored = "Restored";   // a state put back on the board
} // namespace ChangeReason
