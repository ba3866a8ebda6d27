#pragma once
// The current-application object: the program's arguments and its message loop.
// The window system starts only when a window or a box first needs it, so a run
// that opens no window needs no display.

#include <exception>

class IApplication {
public:
    static IApplication& current();

    IApplication& setArgs(int argc, char** argv);
    int argc() const { return argc_; }
    char** argv() const { return argv_; }

    // True when a display can be reached (starting the window system if needed).
    // Never ends the process: a display that cannot be opened gives false.
    bool hasDisplay();

    // Starts the window system if it is not running yet. Without a display the
    // windows are built all the same but nobody sees them.
    void startWindowSystem();

    // Runs the message loop of the first thread until it is ended. An exception
    // that a handler let escape ends the loop and is raised again here.
    void run();

    // For the windows part: an exception escaped a handler called from the message
    // loop, where Qt cannot carry it. The loop ends and run() raises it; outside a
    // loop it is raised again at once.
    void holdException(std::exception_ptr exception);

private:
    IApplication() = default;
    std::exception_ptr held_;
    int argc_ = 0;
    char** argv_ = nullptr;
    bool started_ = false;
    bool displayReached_ = false;
};
