#pragma once
// Runs tovrin2 as a separate process, as a user's shell would, without a display
// and on a registry and profiles in a folder of the test's own.

#include "tests/support/ScratchFolder.h"

#include <string>
#include <vector>

struct ProgramResult {
    int exitCode = -1;
    std::string errorOutput;
};

class ProgramRun {
public:
    // The scratch folder holds the registry, the profiles and the working directory.
    const std::string& folder() const { return scratch_.path(); }
    std::string path(const std::string& name) const { return scratch_.file(name); }

    ProgramResult run(const std::vector<std::string>& arguments) const;
    // Starts the program and returns its process id; the caller waits for it.
    int start(const std::vector<std::string>& arguments) const;

private:
    std::vector<std::string> environment() const;
    ScratchFolder scratch_;
};
