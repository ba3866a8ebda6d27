/*
 * Writes a configuration into a new temporary folder, forks cupsd on it and waits until its socket
 * accepts a connection. The queue methods then run the CUPS command-line tools as child processes,
 * which find this scheduler through the CUPS_SERVER variable they inherit. The constructor
 * therefore sets that variable before it forks, and the destructor puts the old value back after
 * the scheduler has ended. pid_ drives the shutdown, while running_ only reports whether the start
 * succeeded.
 */
#include "tests/support/PrivateScheduler.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <grp.h>
#include <pwd.h>
#include <signal.h>
#include <sstream>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <system_error>
#include <thread>
#include <unistd.h>

namespace {

// Runs program and waits for it to end. The result is its exit status, 127 when it could not be
// executed, or -1 when the fork or the wait failed or a signal ended it, so callers need only
// compare with 0.
int runTool(const std::string& program, const std::vector<std::string>& arguments)
{
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        execv(program.c_str(), argv.data());
        // _exit skips the exit handlers and unwritten stdio buffers copied from the test process,
        // which would otherwise run and be written twice.
        _exit(127);
    }
    int status = 0;
    if (pid < 0 || waitpid(pid, &status, 0) != pid)
        return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string capture(const std::string& command)
{
    std::string output;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[4096];
        std::size_t read = 0;
        while ((read = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
            output.append(buffer, read);
        pclose(pipe);
    }
    return output;
}

void giveToLp(const std::string& path)
{
    // cupsd hands spool files to its filters and backends as user lp.
    const passwd* user = getpwnam("lp");
    const group* lpGroup = getgrnam("lp");
    // Changing the owner to another user takes root, so for other users the folder stays as it is.
    if (geteuid() == 0 && user && lpGroup && chown(path.c_str(), user->pw_uid, lpGroup->gr_gid) != 0)
        std::perror("chown");
}

} // namespace

PrivateScheduler::PrivateScheduler()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "tovrin-cups-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        std::abort();
    folder_ = pattern;
    socket_ = folder_ + "/cups.sock";
    // mkdtemp makes the folder accessible to its owner alone; processes running as lp must be able
    // to pass through it to reach the spool.
    std::filesystem::permissions(folder_, std::filesystem::perms::owner_all | std::filesystem::perms::group_read |
                                              std::filesystem::perms::group_exec | std::filesystem::perms::others_read |
                                              std::filesystem::perms::others_exec);
    for (const char* sub : {"spool", "spool/tmp", "cache", "state", "log", "ppd"}) {
        std::filesystem::create_directory(folder_ + "/" + sub);
        giveToLp(folder_ + "/" + sub);
    }
    {
        // Both streams live in this inner block so that the files are flushed and closed before
        // cupsd reads them.
        std::ofstream conf(folder_ + "/cupsd.conf");
        conf << "Listen " << socket_ << "\nLogLevel warn\nWebInterface No\nBrowsing No\n"
             << "<Location />\nOrder allow,deny\nAllow all\n</Location>\n"
             << "<Location /admin>\nOrder allow,deny\nAllow all\n</Location>\n"
             << "<Policy default>\n<Limit All>\nOrder deny,allow\n</Limit>\n</Policy>\n";
        std::ofstream files(folder_ + "/cups-files.conf");
        if (geteuid() == 0)
            files << "User lp\nGroup lp\n";
        files << "ServerRoot " << folder_ << "\nStateDir " << folder_ << "/state\nCacheDir " << folder_
              << "/cache\nRequestRoot " << folder_ << "/spool\nTempDir " << folder_ << "/spool/tmp\nErrorLog "
              << folder_ << "/log/error_log\nAccessLog " << folder_ << "/log/access_log\nPageLog " << folder_
              << "/log/page_log\n";
    }

    const char* before = std::getenv("CUPS_SERVER");
    // Kept besides the text because a variable that was unset must be removed again, not set to an
    // empty string.
    hadServer_ = before != nullptr;
    savedServer_ = before ? before : "";
    setenv("CUPS_SERVER", socket_.c_str(), 1);

    // The strings are built before the fork: should the process have other threads, allocating
    // memory in the child could hang on a lock that one of them held.
    const std::string cupsd = tool("cupsd");
    const std::string conf = folder_ + "/cupsd.conf";
    const std::string files = folder_ + "/cups-files.conf";
    pid_ = fork();
    if (pid_ == 0) {
        // A test killed before its destructor runs (a timeout, a crash) takes its
        // scheduler with it.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        // -f keeps cupsd in the foreground, so that pid_ stays the scheduler's own process, the
        // one that waitpid and kill act on.
        execl(cupsd.c_str(), cupsd.c_str(), "-f", "-c", conf.c_str(), "-s", files.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    running_ = pid_ > 0 && waitUntilAnswering();
}

PrivateScheduler::~PrivateScheduler()
{
    if (pid_ > 0) {
        kill(pid_, SIGTERM);
        int status = 0;
        // Gives SIGTERM about 5 seconds (100 tries, 50 ms apart). Once a try has reaped the child,
        // the next waitpid returns -1 instead of 0, so SIGKILL goes only to a scheduler that is
        // still running.
        for (int tries = 0; tries < 100 && waitpid(pid_, &status, WNOHANG) == 0; ++tries)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        if (waitpid(pid_, &status, WNOHANG) == 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, &status, 0);
        }
    }
    if (hadServer_)
        setenv("CUPS_SERVER", savedServer_.c_str(), 1);
    else
        unsetenv("CUPS_SERVER");
    // With an error code remove_all reports a failure there instead of throwing, which in a
    // destructor would end the program.
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
}

bool PrivateScheduler::addQueue(const std::string& name, int port, const std::vector<std::string>& more)
{
    // -E has to follow -p: there lpadmin takes it as "enable the queue and accept jobs", while
    // ahead of it the same letter asks for encryption.
    std::vector<std::string> arguments{"-p", name, "-v", "socket://127.0.0.1:" + std::to_string(port), "-E"};
    arguments.insert(arguments.end(), more.begin(), more.end());
    return runTool(tool("lpadmin"), arguments) == 0;
}

bool PrivateScheduler::setDefault(const std::string& name)
{
    return runTool(tool("lpadmin"), {"-d", name}) == 0;
}

bool PrivateScheduler::removeQueue(const std::string& name)
{
    return runTool(tool("lpadmin"), {"-x", name}) == 0;
}

bool PrivateScheduler::stopQueue(const std::string& name)
{
    return runTool(tool("cupsdisable"), {name}) == 0;
}

bool PrivateScheduler::rejectJobs(const std::string& name)
{
    return runTool(tool("cupsreject"), {name}) == 0;
}

bool PrivateScheduler::setQueueOption(const std::string& name, const std::string& option)
{
    return runTool(tool("lpadmin"), {"-p", name, "-o", option}) == 0;
}

// Takes the first word of each line that lpstat prints, such as "Office-1", and skips blank lines.
// Error output is dropped, so a failing lpstat looks the same as a queue without jobs.
std::vector<std::string> PrivateScheduler::jobs(const std::string& name, const std::string& which) const
{
    std::istringstream lines(capture(tool("lpstat") + " -W " + which + " -o " + name + " 2>/dev/null"));
    std::vector<std::string> ids;
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream words(line);
        std::string id;
        if (words >> id)
            ids.push_back(id);
    }
    return ids;
}

// Gives the full path of a tool, since execv and execl do not search PATH. The first folder that
// holds an executable of that name wins; if none does, the bare name comes back.
std::string PrivateScheduler::tool(const std::string& name)
{
    for (const char* folder : {"/usr/sbin/", "/usr/bin/", "/sbin/", "/bin/"}) {
        const std::string path = folder + name;
        if (access(path.c_str(), X_OK) == 0)
            return path;
    }
    return name;
}

// Tries to connect about every 50 ms, up to 300 times, so it gives up after some 15 seconds. A
// successful connection is closed at once; it only shows that cupsd is listening.
bool PrivateScheduler::waitUntilAnswering() const
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The path must leave room for a closing zero byte. copy() writes none, but address starts out
    // zeroed, so the byte after the path already is one.
    if (socket_.size() >= sizeof address.sun_path)
        return false;
    socket_.copy(address.sun_path, socket_.size());
    for (int tries = 0; tries < 300; ++tries) {
        int status = 0;
        // A cupsd that has already exited, for instance with 127 because it was not found, ends
        // the wait early.
        if (waitpid(pid_, &status, WNOHANG) == pid_)
            return false;
        const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
        const bool answered = fd >= 0 && connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
        if (fd >= 0)
            close(fd);
        if (answered)
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
}
