#pragma once

#include <array>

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
    // Each starts the wrestler's medical timer, or stops it again.
    HomeInjury,
    GuestInjury,
    HomeBlood,
    GuestBlood,
    HomeRecovery,
    GuestRecovery,
    HomeHeadNeck,
    GuestHeadNeck,
};

// The command's name, as the journal records it.
constexpr const char* CommandName(Command command) {
    constexpr const char* names[] = {
        "StartStopClock", "ResetClock",   "NewMatch",   "NextPeriod",   "HomePoint",
        "GuestPoint",     "SoundBuzzer",  "ShowHelp",   "ShowOptions",  "HomeInjury",
        "GuestInjury",    "HomeBlood",    "GuestBlood", "HomeRecovery", "GuestRecovery",
        "HomeHeadNeck",   "GuestHeadNeck"};
    static_assert(sizeof(names) / sizeof(names[0]) == int(Command::GuestHeadNeck) + 1);
    return names[int(command)];
}

// The keys help and options keep whatever the settings say; no command key may take them.
struct FixedBinding {
    Command command;
    int key;
};
inline constexpr std::array<FixedBinding, 4> FixedBindings{{{Command::ShowHelp, 'h'},
                                                            {Command::ShowHelp, 'H'},
                                                            {Command::ShowOptions, 'o'},
                                                            {Command::ShowOptions, 'O'}}};

// Commands the board carries out itself; every other one changes the match.
constexpr bool IsViewCommand(Command command) {
    return command == Command::SoundBuzzer || command == Command::ShowHelp ||
           command == Command::ShowOptions;
}

// Why the match changed, besides a command: the journal and undo tell them apart by these.
namespace ChangeReason {
constexpr const char* Typed = "Typed";                     // a value typed into a display
constexpr const char* Advantage = "Advantage";             // an arrow key
constexpr const char* RanOut = "RanOut";                   // the clock reached zero
constexpr const char* AllowanceRanOut = "AllowanceRanOut"; // a medical timer reached zero
constexpr const char* Restored = "Restored";               // a state put back on the board
} // namespace ChangeReason
