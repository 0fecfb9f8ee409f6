#pragma once

#include <functional>

// The whole program as `main` runs it: the application, the windows, the event loop and the
// end. The benchmark of start-up runs this same function, so that it times what a user waits
// for; the hooks let it watch without changing anything the program does.
struct ProgramHooks {
    // Once the application exists, before any window is made.
    std::function<void()> applicationReady;
    // Once the event loop is left, before the program hands its clipboard text on.
    std::function<void()> loopLeft;
};

int RunProgram(int& argc, char** argv, const ProgramHooks& hooks = {});
