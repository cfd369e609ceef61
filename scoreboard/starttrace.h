#pragma once

class QWidget;

// Start-up timing for bench/process_bench.sh. With TALLYMAT_TRACE_START=1 the program prints
// to stderr, one line each, "tallymat-trace WHAT SECONDS" where SECONDS is the wall clock to
// the microsecond, so a script outside can subtract the instant it launched the program or
// clicked the splash. Without the variable nothing is watched and nothing is printed.
class StartTrace {
public:
    static bool Enabled();
    // One line for a step of the start.
    static void Mark(const char* what);
    // One line once window's first picture has been handed to the window system.
    static void MarkFirstFrame(QWidget* window, const char* what);
    // One line for the first left-button release anywhere in the program.
    static void MarkFirstClick();
};
