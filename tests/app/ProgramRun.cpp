/*
 * Starts tovrin2 with fork and execve in the scratch folder, under an environment that points it
 * at the folder's registry and profiles. Standard error goes to stderr.txt there, and both forms
 * of run() read it back once the process has ended. Each start empties that file, so results are
 * distinct only when runs in one folder follow one another.
 */
#include "tests/app/ProgramRun.h"

#include "tests/support/FileBytes.h"

#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

// POSIX leaves it to the program to declare this variable.
extern char** environ;

std::vector<std::string> ProgramRun::environment() const
{
    std::vector<std::string> variables;
    for (char** entry = environ; *entry; ++entry) {
        std::string variable = *entry;
        std::string name = variable.substr(0, variable.find('='));
        // Inherited settings are dropped before the test's own are added, so no name appears
        // twice. Without a display variable the program cannot open a window on the desktop of
        // whoever runs the tests.
        if (name == "DISPLAY" || name == "WAYLAND_DISPLAY" || name == "QT_QPA_PLATFORM" || name == "KELDRA_REGISTRY" ||
            name == "NORIX_USER_PROFILE" || name == "NORIX_SYSTEM_PROFILE" || name == "XDG_CONFIG_HOME" ||
            name == "XDG_DATA_HOME" || name == "NORIX_HELP")
            continue;
        variables.push_back(variable);
    }
    variables.push_back("KELDRA_REGISTRY=" + scratch_.registry());
    variables.push_back("NORIX_USER_PROFILE=" + scratch_.userProfile());
    variables.push_back("NORIX_SYSTEM_PROFILE=" + scratch_.systemProfile());
    return variables;
}

// Returns -1 when the fork fails; both forms of run() check for that before waiting.
int ProgramRun::start(const std::vector<std::string>& arguments) const
{
    std::vector<std::string> variables = environment();
    std::string errorFile = path("stderr.txt");
    pid_t child = fork();
    if (child == 0) {
        // The child leaves through _exit, so that it does not run the test process's exit handlers
        // or flush its buffers a second time.
        if (chdir(folder().c_str()) != 0)
            _exit(126);
        int error = open(errorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        int nothing = open("/dev/null", O_RDWR);
        dup2(nothing, 0);
        dup2(nothing, 1);
        dup2(error, 2);
        std::vector<char*> argv{const_cast<char*>(TOVRIN2_PATH)};
        for (const std::string& argument : arguments)
            argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        std::vector<char*> envp;
        for (const std::string& variable : variables)
            envp.push_back(const_cast<char*>(variable.c_str()));
        envp.push_back(nullptr);
        execve(TOVRIN2_PATH, argv.data(), envp.data());
        _exit(127);
    }
    return child;
}

ProgramResult ProgramRun::run(const std::vector<std::string>& arguments) const
{
    ProgramResult result;
    int status = 0;
    pid_t child = start(arguments);
    // A process ended by a signal, or never started, leaves exitCode at -1.
    if (child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status))
        result.exitCode = WEXITSTATUS(status);
    result.errorOutput = readBytes(path("stderr.txt"));
    return result;
}

ProgramResult ProgramRun::run(const std::vector<std::string>& arguments, std::chrono::seconds limit) const
{
    ProgramResult result;
    int status = 0;
    pid_t child = start(arguments);
    const auto deadline = std::chrono::steady_clock::now() + limit;
    pid_t ended = 0;
    // With WNOHANG, waitpid returns 0 while the child still runs, so ended stays 0 only if the
    // deadline passed first.
    while (child > 0 && (ended = waitpid(child, &status, WNOHANG)) == 0 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    if (child > 0 && ended == 0) {
        result.outlasted = true;
        kill(child, SIGKILL);
        // Reaps the killed child, which would otherwise remain as a zombie.
        waitpid(child, &status, 0);
    } else if (ended == child && WIFEXITED(status)) {
        result.exitCode = WEXITSTATUS(status);
    }
    result.errorOutput = readBytes(path("stderr.txt"));
    return result;
}
