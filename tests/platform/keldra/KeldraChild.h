#pragma once
// Another process running this test binary in one of its child roles (see
// KeldraTestMain.cpp), with its standard output and error read back.

#include <string>
#include <vector>

class KeldraChild {
public:
    explicit KeldraChild(const std::vector<std::string>& arguments);
    ~KeldraChild();
    KeldraChild(const KeldraChild&) = delete;
    KeldraChild& operator=(const KeldraChild&) = delete;

    // Reads one line of the child's standard output; false at its end.
    bool readLine(std::string& line);

    void kill();

    // Waits for the child; its exit code, or -signal when a signal ended it.
    int wait();

    // All the child wrote to standard error (after wait).
    const std::string& errors() const { return errors_; }
    // The rest of standard output not read by readLine (after wait).
    const std::string& output() const { return output_; }

private:
    int pid_ = -1;
    int out_ = -1;
    int err_ = -1;
    std::string pending_;
    std::string output_;
    std::string errors_;
};

// After a churning writer (role "churn") was killed: makes PREFIX\Key0, 2, .. 62 anew
// with Text "after" (closing each) and deletes PREFIX\Key1, 3, .. 63. False when a
// call failed.
bool rewriteAfterKill(const std::string& prefix);

// Runs a child role; called by main when the binary is started as a child.
int runKeldraChild(int argc, char** argv);
