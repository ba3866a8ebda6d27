#pragma once
// Runs tovrin2 as a separate process, as a user's shell would, without a display
// and on a registry and profiles in a folder of the test's own.

#include "tests/support/ScratchFolder.h"

#include <chrono>
#include <string>
#include <vector>

struct ProgramResult {
    int exitCode = -1;
    std::string errorOutput;
    bool outlasted = false; // killed for running past its time limit
};

class ProgramRun {
public:
    // The scratch folder holds the registry, the profiles and the working directory.
    const std::string& folder() const { return scratch_.path(); }
    std::string path(const std::string& name) const { return scratch_.file(name); }

    ProgramResult run(const std::vector<std::string>& arguments) const;
    // As run(), but a program still running after limit is killed: a hang fails the
    // test instead of stalling the suite.
    ProgramResult run(const std::vector<std::string>& arguments, std::chrono::seconds limit) const;
    // Starts the program and returns its process id; the caller waits for it.
    int start(const std::vector<std::string>& arguments) const;

private:
    std::vector<std::string> environment() const;
    ScratchFolder scratch_;
};
