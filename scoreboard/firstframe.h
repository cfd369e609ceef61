#pragma once

#include <functional>

class QWidget;

// Runs work once, from the event loop, right after window's first picture has been handed to
// the window system: what the first frame does not need waits for it instead of delaying it.
// Nothing runs if the window goes before it is painted.
class FirstFrame {
public:
    static void Then(QWidget* window, std::function<void()> work);
};
