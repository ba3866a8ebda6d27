// Crashes, processes and threads: a killed writer leaves a whole profile, and
// concurrent writers of one file lose nothing.

#include "tests/platform/profile/ProfileTestFolder.h"

#include <chrono>
#include <csignal>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

std::string text(const std::string& s)
{
    return std::string(s.c_str(), s.size() + 1);
}

std::string keyName(const char* prefix, int i)
{
    return prefix + std::to_string(i);
}

// Children wait on a pipe until the parent closes it, so that they start together.
class StartGate {
public:
    StartGate() { EXPECT_EQ(::pipe(fds_), 0); }
    ~StartGate()
    {
        open();
        ::close(fds_[0]);
    }
    void wait()
    {
        ::close(fds_[1]);
        char c;
        while (::read(fds_[0], &c, 1) < 0 && errno == EINTR) {}
    }
    void open()
    {
        if (fds_[1] >= 0) {
            ::close(fds_[1]);
            fds_[1] = -1;
        }
    }

private:
    int fds_[2] = {-1, -1};
};

// Kills the child when the test leaves early, so that no writer outlives it.
class ChildGuard {
public:
    explicit ChildGuard(pid_t child) : child_(child) {}
    ~ChildGuard()
    {
        if (child_ > 0) {
            ::kill(child_, SIGKILL);
            ::waitpid(child_, nullptr, 0);
        }
    }
    // Kills the child now; the wait status, or -1.
    int kill()
    {
        ::kill(child_, SIGKILL);
        int status = -1;
        ::waitpid(child_, &status, 0);
        child_ = -1;
        return status;
    }
    ChildGuard(const ChildGuard&) = delete;
    ChildGuard& operator=(const ChildGuard&) = delete;

private:
    pid_t child_;
};

bool exitedCleanly(pid_t child)
{
    int status = 0;
    return ::waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace

TEST_F(ProfileTestFolder, KilledWriterLeavesWholeProfileHoldingAPrefixOfItsWrites)
{
    std::string base = "; settings\n[base]\n";
    for (int i = 0; i < 2000; ++i)
        base += "key" + std::to_string(i) + " = value number " + std::to_string(i) + "\n";

    for (int round = 0; round < 6; ++round) {
        const std::string file = path("crash" + std::to_string(round) + ".ini");
        writeBytes(file, base);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            const HINI profile = PrfOpenProfile(0, file.c_str());
            for (int i = 0; profile != 0 && i < 1000000; ++i)
                if (!set(profile, "log", keyName("k", i).c_str(), text(std::to_string(i))))
                    ::_exit(2);
            ::_exit(1);
        }
        ChildGuard guard(child);
        const auto started = std::chrono::steady_clock::now();
        std::error_code error;
        while (std::filesystem::file_size(file, error) == base.size() &&
               std::chrono::steady_clock::now() - started < std::chrono::seconds(10))
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        std::this_thread::sleep_for(std::chrono::milliseconds(3 + 11 * round));
        const int status = guard.kill();
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer was still writing when killed";

        const HINI profile = PrfOpenProfile(0, file.c_str());
        ASSERT_NE(profile, 0u) << "round " << round;
        const auto baseKeys = names(profile, "base");
        ASSERT_TRUE(baseKeys);
        EXPECT_EQ(baseKeys->size(), 2000u);
        EXPECT_EQ(value(profile, "base", "key1999"), text("value number 1999"));
        const auto logKeys = names(profile, "log");
        ASSERT_TRUE(logKeys) << "round " << round;
        for (std::size_t i = 0; i < logKeys->size(); ++i) {
            ASSERT_EQ((*logKeys)[i], keyName("k", static_cast<int>(i)));
            ASSERT_EQ(value(profile, "log", (*logKeys)[i].c_str()), text(std::to_string(i)));
        }
        EXPECT_TRUE(readBytes(file).starts_with(base)) << "lines the writes did not touch stay";
        PrfCloseProfile(profile);
    }
}

TEST_F(ProfileTestFolder, TwoProcessesWritingOneFileLoseNothing)
{
    const std::string file = path("shared.ini");
    writeBytes(file, "[shared]\nfirst=1\n");
    constexpr int writes = 150;
    StartGate gate;
    pid_t children[2];
    const char* prefixes[2] = {"a", "b"};
    for (int c = 0; c < 2; ++c) {
        children[c] = ::fork();
        ASSERT_GE(children[c], 0);
        if (children[c] == 0) {
            gate.wait();
            const HINI profile = PrfOpenProfile(0, file.c_str());
            bool ok = profile != 0;
            for (int i = 0; ok && i < writes; ++i) {
                ok = set(profile, "shared", keyName(prefixes[c], i).c_str(), text(std::to_string(i)));
                ok = ok && set(profile, prefixes[c], "n", text(std::to_string(i)));
            }
            ::_exit(ok ? 0 : 1);
        }
    }
    gate.open();
    EXPECT_TRUE(exitedCleanly(children[0]));
    EXPECT_TRUE(exitedCleanly(children[1]));

    const HINI profile = PrfOpenProfile(0, file.c_str());
    ASSERT_NE(profile, 0u);
    EXPECT_EQ(value(profile, "shared", "first"), text("1"));
    for (const char* prefix : prefixes) {
        for (int i = 0; i < writes; ++i)
            EXPECT_EQ(value(profile, "shared", keyName(prefix, i).c_str()), text(std::to_string(i))) << prefix << i;
        EXPECT_EQ(value(profile, prefix, "n"), text(std::to_string(writes - 1)));
    }
    const auto keys = names(profile, "shared");
    ASSERT_TRUE(keys);
    EXPECT_EQ(keys->size(), 2u * writes + 1);
    PrfCloseProfile(profile);
}

TEST_F(ProfileTestFolder, ThreadsWritingThroughHandlesLoseNothing)
{
    const HINI profile = PrfOpenProfile(0, path("user.ini").c_str());
    ASSERT_NE(profile, 0u);
    constexpr int perThread = 60;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([t, profile] {
            // Half of the threads use the user profile handle, half the opened one.
            const HINI handle = t % 2 == 0 ? ProfileUser : profile;
            const std::string prefix = std::string("t").append(std::to_string(t)).append("_");
            for (int i = 0; i < perThread; ++i) {
                set(handle, "app", keyName(prefix.c_str(), i).c_str(), text("v"));
                std::uint32_t size = 0;
                PrfQueryProfileSize(handle, "app", nullptr, &size);
            }
        });
    for (std::thread& thread : threads)
        thread.join();
    const auto keys = names(ProfileUser, "app");
    ASSERT_TRUE(keys);
    EXPECT_EQ(keys->size(), 4u * perThread);
    EXPECT_EQ(names(profile, "app"), keys);
    PrfCloseProfile(profile);
}
