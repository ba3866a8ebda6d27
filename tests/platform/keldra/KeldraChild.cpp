/*
 * Starts this same binary again as a second process and reads its output through two pipes, and
 * also holds the roles which that process can play. The constructor spawns the child, readLine
 * follows it while it runs, and wait drains both pipes before collecting the exit status. In the
 * child, runKeldraChild picks a role by name; the roles report progress as lines on standard
 * output and failure as an exit code. rewriteAfterKill is used on both sides, by a test directly
 * and by the "after" role.
 */
#include "tests/platform/keldra/KeldraChild.h"

#include "platform/keldra/Keldra.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

// The child gets the environment as it is at the moment of the spawn, so a variable meant for it
// must be set before the object is constructed.
extern char** environ;

KeldraChild::KeldraChild(const std::vector<std::string>& arguments)
{
    int out[2], err[2];
    if (pipe(out) != 0 || pipe(err) != 0)
        return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_adddup2(&actions, err[1], 2);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addclose(&actions, err[0]);
    std::vector<std::string> all = {"/proc/self/exe", "--keldra-child"};
    all.insert(all.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    // argv points into the strings of all, so that vector must stay unchanged until the spawn is
    // done.
    for (std::string& argument : all)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_t pid = -1;
    // When the spawn fails pid_ stays -1; kill then does nothing and wait returns -1000.
    if (posix_spawn(&pid, "/proc/self/exe", &actions, nullptr, argv.data(), environ) == 0)
        pid_ = pid;
    posix_spawn_file_actions_destroy(&actions);
    // The parent must give up its write ends, or reading would never see the end of the output
    // after the child exits.
    close(out[1]);
    close(err[1]);
    out_ = out[0];
    err_ = err[0];
}

KeldraChild::~KeldraChild()
{
    // Ends a child nobody waited for and collects it, so no zombie remains. After wait, pid_ is -1
    // and this is skipped.
    if (pid_ > 0) {
        kill();
        wait();
    }
    if (out_ >= 0)
        close(out_);
    if (err_ >= 0)
        close(err_);
}

bool KeldraChild::readLine(std::string& line)
{
    for (;;) {
        // One read may bring several lines, so the rest is kept for the next call: from
        // "ready\ndone\n" the first call takes "ready" and leaves "done\n". A last line without a
        // newline stays in pending_, and the result is false.
        const std::size_t end = pending_.find('\n');
        if (end != std::string::npos) {
            line = pending_.substr(0, end);
            pending_.erase(0, end + 1);
            return true;
        }
        char buffer[4096];
        const ssize_t got = read(out_, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return false;
        pending_.append(buffer, static_cast<std::size_t>(got));
    }
}

void KeldraChild::kill()
{
    // The check matters: ::kill with -1 would signal every process this one may signal, and 0 its
    // whole process group.
    if (pid_ > 0)
        ::kill(pid_, SIGKILL);
}

int KeldraChild::wait()
{
    if (pid_ <= 0)
        return -1000;
    // Both pipes are emptied before waitpid. A child blocked on a full pipe would never exit, and
    // waiting for it first would hang.
    pollfd fds[2] = {{out_, POLLIN, 0}, {err_, POLLIN, 0}};
    std::string* sinks[2] = {&pending_, &errors_};
    int open = 2;
    while (open > 0 && poll(fds, 2, -1) >= 0) {
        for (int i = 0; i < 2; ++i) {
            // Any event leads to a read, a hang-up included; the read then returns 0 and closes
            // the entry below.
            if (fds[i].fd < 0 || !fds[i].revents)
                continue;
            char buffer[4096];
            const ssize_t got = read(fds[i].fd, buffer, sizeof buffer);
            if (got > 0) {
                sinks[i]->append(buffer, static_cast<std::size_t>(got));
            } else {
                // poll skips entries with a negative descriptor. The real one stays in out_ or
                // err_ for the destructor to close.
                fds[i].fd = -1;
                --open;
            }
        }
    }
    output_ = pending_;
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = -1;
    // Exit code 2 gives 2 and SIGKILL gives -9, so -1000 cannot be confused with either.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

namespace {

bool setText(KeldraKey key, const char* name, const char* text)
{
    return KeldraSetValue(key, name, 0, KeldraTypeString, reinterpret_cast<const std::uint8_t*>(text),
                          static_cast<std::uint32_t>(std::strlen(text) + 1)) == KeldraSuccess;
}

// Prints line at once, for the test reading it.
void say(const char* line)
{
    std::printf("%s\n", line);
    // Standard output to a pipe is buffered in blocks, so without the flush the line would be held
    // back while the child sleeps, and lost if it is killed.
    std::fflush(stdout);
}

// write PREFIX COUNT [report]: COUNT keys PREFIX\KeyN with two values each; with
// report, prints N once the handle of key N is closed.
int writeKeys(const std::string& prefix, int first, int end, bool report)
{
    for (int i = first; i < end; ++i) {
        KeldraKey key = 0;
        const std::string path = prefix + "\\Key" + std::to_string(i);
        const std::uint32_t number = static_cast<std::uint32_t>(i);
        const std::string text = "value " + std::to_string(i);
        // The calls run in order and stop at the first failure. A number is reported only after
        // the close succeeded, so a reader can count that key as fully written.
        if (KeldraCreateKey(KeldraLocalMachine, path.c_str(), &key) != KeldraSuccess ||
            KeldraSetValue(key, "Number", 0, KeldraTypeDword, reinterpret_cast<const std::uint8_t*>(&number), 4) !=
                KeldraSuccess ||
            KeldraSetValue(key, "Text", 0, KeldraTypeString, reinterpret_cast<const std::uint8_t*>(text.c_str()),
                           static_cast<std::uint32_t>(text.size() + 1)) != KeldraSuccess ||
            KeldraCloseKey(key) != KeldraSuccess)
            return 2;
        if (report) {
            std::printf("%d\n", i);
            std::fflush(stdout);
        }
    }
    return 0;
}

// write-for PREFIX MS: keys PREFIX\KeyN as write does, for MS milliseconds; prints
// how many it wrote.
int writeKeysFor(const std::string& prefix, int milliseconds)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    int count = 0;
    for (; std::chrono::steady_clock::now() < end; count += 100) {
        // The clock is checked only between batches of 100, so the run ends a little late and the
        // count is a multiple of 100. A count of 300 means Key0 to Key299.
        if (const int failed = writeKeys(prefix, count, count + 100, false); failed != 0)
            return failed;
    }
    std::printf("%d\n", count);
    return 0;
}

// probe: a few calls, their results on one line; run twice.
int probe()
{
    for (int round = 0; round < 2; ++round) {
        KeldraKey key = 0;
        std::uint32_t subKeys = 0;
        char name[256];
        std::uint32_t nameLength = sizeof name;
        const std::uint32_t number = 1;
        // The result codes are printed, not judged; the role exits with 0 whatever they are.
        std::printf("%u %u %u %u %u\n", KeldraOpenKey(KeldraLocalMachine, "Software", 0, 0, &key),
                    KeldraCreateKey(KeldraLocalMachine, "Probe", &key),
                    KeldraSetValue(KeldraCurrentUser, "Probe", 0, KeldraTypeDword,
                                   reinterpret_cast<const std::uint8_t*>(&number), 4),
                    KeldraQueryInfoKey(KeldraLocalMachine, nullptr, nullptr, nullptr, &subKeys, nullptr, nullptr,
                                       nullptr, nullptr, nullptr, nullptr, nullptr),
                    KeldraEnumKey(KeldraUsers, 0, name, &nameLength, nullptr, nullptr, nullptr, nullptr));
    }
    return 0;
}

// set PATH NAME TEXT: sets one string value, prints "set", then waits to be killed.
int setAndWait(const char* path, const char* name, const char* text)
{
    KeldraKey key = 0;
    if (KeldraCreateKey(KeldraLocalMachine, path, &key) != KeldraSuccess || !setText(key, name, text))
        return 2;
    // The key has not been closed at this point, so a kill after this line hits a process with the
    // handle still open.
    say("set");
    // Limits the life of a child that nobody kills.
    std::this_thread::sleep_for(std::chrono::seconds(30));
    return 0;
}

// churn PREFIX: makes and deletes keys PREFIX\Key0..63 for ever, many times within
// each 20 ms; prints "going" once the churn is under way.
int churn(const std::string& prefix)
{
    for (int i = 0;; ++i) {
        KeldraKey key = 0;
        // Pass 5 makes Key5 and deletes Key37; pass 37 does the reverse. Each key is deleted 32
        // passes after it was made, so about half of the 64 exist at any moment.
        const std::string made = prefix + "\\Key" + std::to_string(i % 64);
        const std::string gone = prefix + "\\Key" + std::to_string((i + 32) % 64);
        if (KeldraCreateKey(KeldraLocalMachine, made.c_str(), &key) != KeldraSuccess || !setText(key, "Text", "before"))
            return 2;
        // The result is ignored because in the first 32 passes the key to delete has not been made
        // by this run yet.
        KeldraDeleteKey(KeldraLocalMachine, gone.c_str());
        KeldraCloseKey(key);
        // By pass 200 the 64 names have been gone through three times, so keys are being both
        // remade and deleted.
        if (i == 200)
            say("going");
    }
}

// after PREFIX FILE: prints "ready" with its connection open, waits for FILE to
// appear, rewrites PREFIX as rewriteAfterKill does, prints "done", then waits to be
// killed.
int rewriteWhenTold(const std::string& prefix, const char* file)
{
    if (!setText(KeldraLocalMachine, "Ready", "ready"))
        return 2;
    say("ready");
    while (access(file, F_OK) != 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    if (!rewriteAfterKill(prefix))
        return 3;
    say("done");
    std::this_thread::sleep_for(std::chrono::seconds(30));
    return 0;
}

}

bool rewriteAfterKill(const std::string& prefix)
{
    for (int k = 0; k < 64; ++k) {
        const std::string path = prefix + "\\Key" + std::to_string(k);
        if (k % 2 == 1) {
            const KeldraResult deleted = KeldraDeleteKey(KeldraLocalMachine, path.c_str());
            // A missing odd key is fine, as the killed writer may have deleted it just before it
            // died.
            if (deleted != KeldraSuccess && deleted != KeldraNotFound)
                return false;
            continue;
        }
        KeldraKey key = 0;
        // The close counts as part of the write: if it fails, the rewrite is reported as failed.
        if (KeldraCreateKey(KeldraLocalMachine, path.c_str(), &key) != KeldraSuccess ||
            !setText(key, "Text", "after") || KeldraCloseKey(key) != KeldraSuccess)
            return false;
    }
    return true;
}

int runKeldraChild(int argc, char** argv)
{
    const std::string role = argc > 0 ? argv[0] : "";
    // A role with too few arguments falls through to the 100 at the end, as an unknown one does.
    // For "write", any further argument turns reporting on.
    if (role == "write" && argc >= 3)
        return writeKeys(argv[1], 0, std::atoi(argv[2]), argc > 3);
    if (role == "write-for" && argc >= 3)
        return writeKeysFor(argv[1], std::atoi(argv[2]));
    if (role == "probe")
        return probe();
    if (role == "probe-as-nobody") {
        // The group is changed first, because after setuid the process no longer has the right to
        // change it.
        if (setgid(65534) != 0 || setuid(65534) != 0)
            return 3;
        return probe();
    }
    if (role == "churn" && argc >= 2)
        return churn(argv[1]);
    if (role == "after" && argc >= 3)
        return rewriteWhenTold(argv[1], argv[2]);
    if (role == "set" && argc >= 4)
        return setAndWait(argv[1], argv[2], argv[3]);
    return 100;
}
