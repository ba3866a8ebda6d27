#pragma once
// The current-application object: the program's arguments and its message loop.
// The window system starts only when a window or a box first needs it, so a run
// that opens no window needs no display.

class IApplication {
public:
    static IApplication& current();

    IApplication& setArgs(int argc, char** argv);
    int argc() const { return argc_; }
    char** argv() const { return argv_; }

    // True when a display can be reached (starting the window system if needed).
    bool hasDisplay();

    // Runs the message loop of the first thread until it is ended.
    void run();

private:
    IApplication() = default;
    int argc_ = 0;
    char** argv_ = nullptr;
};
