// Crashes, processes and threads: a killed writer leaves a whole profile, and
// concurrent writers of one file lose nothing.

#include "tests/platform/profile/ProfileTestFolder.h"

#include <chrono>
#include <csignal>
#include <filesystem>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

// Profile data for a text value: the characters and the final NUL, so "v" gives 2 bytes.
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
    // Opening the gate here lets children that already wait go on when the test leaves early; they
    // would otherwise block on the pipe.
    ~StartGate()
    {
        open();
        ::close(fds_[0]);
    }
    // Called once, in a child that ends with _exit. The child first closes its own copy of the
    // write end, because a read sees the end of the pipe only when no process holds that end. For
    // the same reason a child also waits for siblings forked after it to get here.
    void wait()
    {
        ::close(fds_[1]);
        char c;
        // Nothing is ever written to the pipe, so the read returns 0 once it is fully closed. A
        // signal can interrupt it earlier, and then it must be repeated.
        while (::read(fds_[0], &c, 1) < 0 && errno == EINTR) {}
    }
    void open()
    {
        if (fds_[1] >= 0) {
            ::close(fds_[1]);
            // Marks the end as closed, so that the destructor's call after an explicit open() does
            // not close a descriptor number that may have been reused.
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
        // After kill() the id is -1, and passing that to the system's kill would signal every
        // process this one may signal.
        if (child_ > 0) {
            ::kill(child_, SIGKILL);
            ::waitpid(child_, nullptr, 0);
        }
    }
    // Kills the child now; the wait status, or -1.
    int kill()
    {
        ::kill(child_, SIGKILL);
        // Keeps this value when waitpid fails and stores nothing.
        int status = -1;
        ::waitpid(child_, &status, 0);
        // The id is free for reuse once the child has been waited for, so the destructor must not
        // signal it again.
        child_ = -1;
        return status;
    }
    // Two guards holding one id would kill and wait twice. Declaring the copy operations also
    // keeps the compiler from adding moves.
    ChildGuard(const ChildGuard&) = delete;
    ChildGuard& operator=(const ChildGuard&) = delete;

private:
    pid_t child_;
};

bool exitedCleanly(pid_t child)
{
    int status = 0;
    // The order matters: status is filled only when waitpid returns the child, and the exit code
    // means something only after a normal exit.
    return ::waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// A child process that writes keys k0, k1, ... into the log application of file
// until it is killed.
pid_t startWriter(const std::string& file)
{
    const pid_t child = ::fork();
    // The child must not return into the test, where it would run the fixture's cleanup and the
    // remaining tests a second time. Each way out of this block is therefore _exit: 2 when a write
    // fails, 1 when the open fails or all writes are done. Death by a signal thus shows that it
    // was still writing.
    if (child == 0) {
        const HINI profile = PrfOpenProfile(0, file.c_str());
        for (int i = 0; profile != 0 && i < 1000000; ++i) {
            const std::string data = text(std::to_string(i));
            if (!PrfWriteProfileData(profile, "log", keyName("k", i).c_str(), data.data(),
                                     static_cast<std::uint32_t>(data.size())))
                ::_exit(2);
        }
        ::_exit(1);
    }
    // In the parent this is the child's id, or -1 when fork failed; callers check it before giving
    // it to a ChildGuard.
    return child;
}

} // namespace

TEST_F(ProfileTestFolder, KilledWriterLeavesWholeProfileHoldingAPrefixOfItsWrites)
{
    // The comment line and the spaces around "=" are there so that a rewrite which reformats
    // untouched lines is caught by the final comparison.
    std::string base = "; settings\n[base]\n";
    for (int i = 0; i < 2000; ++i)
        base += "key" + std::to_string(i) + " = value number " + std::to_string(i) + "\n";

    for (int round = 0; round < 6; ++round) {
        const std::string file = path("crash" + std::to_string(round) + ".ini");
        writeBytes(file, base);
        const pid_t child = startWriter(file);
        ASSERT_GE(child, 0);
        ChildGuard guard(child);
        const auto started = std::chrono::steady_clock::now();
        std::error_code error;
        // Waits until the first write has reached the file, so that a log application exists when
        // the writer is killed. On an error file_size returns the largest value, which also ends
        // the wait.
        while (std::filesystem::file_size(file, error) == base.size() &&
               std::chrono::steady_clock::now() - started < std::chrono::seconds(10))
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        // The delays run 3, 14, 25 and so on up to 58 ms, so the rounds stop the writer at
        // different points of its work.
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
        // The writer stores k0, k1, ... in order, so the keys found must be an unbroken run from
        // k0. Were k7 lost, k8 would stand at index 7 and the comparison would fail.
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
        // The parent has not opened the file before forking, so the children share no profile
        // state from it and can only meet through the file itself.
        children[c] = ::fork();
        ASSERT_GE(children[c], 0);
        if (children[c] == 0) {
            gate.wait();
            const HINI profile = PrfOpenProfile(0, file.c_str());
            // The parent cannot see assertions that fail in a child, so the child folds every
            // result into its exit status.
            bool ok = profile != 0;
            for (int i = 0; ok && i < writes; ++i) {
                // Each child adds its own keys to the common application and also overwrites one
                // key, n, in an application named by its prefix. That mixes growing and changing
                // writes from both sides.
                ok = set(profile, "shared", keyName(prefixes[c], i).c_str(), text(std::to_string(i)));
                ok = ok && set(profile, prefixes[c], "n", text(std::to_string(i)));
            }
            ::_exit(ok ? 0 : 1);
        }
    }
    // This has to come before the waits below, or the parent would wait for children that are
    // waiting for it.
    gate.open();
    EXPECT_TRUE(exitedCleanly(children[0]));
    EXPECT_TRUE(exitedCleanly(children[1]));

    const HINI profile = PrfOpenProfile(0, file.c_str());
    ASSERT_NE(profile, 0u);
    EXPECT_EQ(value(profile, "shared", "first"), text("1"));
    for (const char* prefix : prefixes) {
        for (int i = 0; i < writes; ++i)
            EXPECT_EQ(value(profile, "shared", keyName(prefix, i).c_str()), text(std::to_string(i))) << prefix << i;
        // Key n was overwritten 150 times, so the last value, 149, must remain.
        EXPECT_EQ(value(profile, prefix, "n"), text(std::to_string(writes - 1)));
    }
    const auto keys = names(profile, "shared");
    ASSERT_TRUE(keys);
    // 150 keys from each child and the key that was there at first make 301.
    EXPECT_EQ(keys->size(), 2u * writes + 1);
    PrfCloseProfile(profile);
}

// Four threads write distinct keys such as t0_0 and t3_59. The results of the single writes are
// not checked in the threads: a lost write shows afterwards as a missing key.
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
                // Asking for the size of the key list after each write puts readers between the
                // other threads' writes.
                std::uint32_t size = 0;
                PrfQueryProfileSize(handle, "app", nullptr, &size);
            }
        });
    for (std::thread& thread : threads)
        thread.join();
    const auto keys = names(ProfileUser, "app");
    ASSERT_TRUE(keys);
    // 4 threads with 60 keys each make 240. The count is reached through the user handle only if
    // both handles lead to the same file, as the next check confirms from the other side.
    EXPECT_EQ(keys->size(), 4u * perThread);
    EXPECT_EQ(names(profile, "app"), keys);
    PrfCloseProfile(profile);
}

namespace {

// The temporary files of a profile's rewrites found beside it.
std::vector<std::string> temporariesOf(const std::string& file)
{
    const std::filesystem::path profile(file);
    // For p.ini the names looked for start with "p.ini.tmp.", so temporaries of other profiles in
    // the folder do not count.
    const std::string prefix = profile.filename().string() + ".tmp.";
    std::vector<std::string> found;
    for (const auto& entry : std::filesystem::directory_iterator(profile.parent_path()))
        if (entry.path().filename().string().starts_with(prefix))
            found.push_back(entry.path().filename().string());
    return found;
}

// The id of a process that has ended and been waited for.
pid_t endedProcess()
{
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(0);
    // Waiting is needed because a child that has ended but was not waited for still counts as an
    // existing process.
    EXPECT_TRUE(exitedCleanly(child));
    return child;
}

} // namespace

TEST_F(ProfileTestFolder, WriterKilledMidRewriteLeavesNoTemporaryAfterTheNextWrite)
{
    // The 40000 lines come to about 2.5 MB, which keeps a temporary on disk long enough for the
    // polling below to notice it.
    std::string base = "[base]\n";
    for (int i = 0; i < 40000; ++i)
        base += "key" + std::to_string(i) + "=a value long enough to make each rewrite take a while\n";
    const std::string file = path("big.ini");
    writeBytes(file, base);

    // Killed between making its temporary and renaming it, a writer leaves the
    // temporary behind; a kill can miss that moment, so try a few times.
    bool leftOne = false;
    // Another attempt is made only when the last one left no temporary, so what the wait below
    // finds comes from the new writer.
    for (int attempt = 0; attempt < 20 && !leftOne; ++attempt) {
        const pid_t child = startWriter(file);
        ASSERT_GE(child, 0);
        ChildGuard guard(child);
        const auto started = std::chrono::steady_clock::now();
        // The moment is short, so the loop yields instead of sleeping. If the time runs out the
        // attempt goes on to the kill and simply counts as a miss or a hit by what is found then.
        while (temporariesOf(file).empty() && std::chrono::steady_clock::now() - started < std::chrono::seconds(20))
            std::this_thread::yield();
        const int status = guard.kill();
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer was still writing when killed";
        // Looked at only after the writer is dead and waited for, since until then it could still
        // rename the temporary it was seen with.
        leftOne = !temporariesOf(file).empty();
    }
    ASSERT_TRUE(leftOne) << "no kill came between a temporary's making and its rename";

    const HINI profile = PrfOpenProfile(0, file.c_str());
    ASSERT_NE(profile, 0u);
    // This write comes from a live process after the killed one, and it has to clear what that one
    // left.
    EXPECT_TRUE(set(profile, "after", "k", text("1")));
    EXPECT_EQ(temporariesOf(file), std::vector<std::string>{});
    EXPECT_EQ(value(profile, "base", "key39999"), text("a value long enough to make each rewrite take a while"));
    PrfCloseProfile(profile);
}

TEST_F(ProfileTestFolder, WriteRemovesOnlyTemporariesOfWritersThatAreGone)
{
    const pid_t gone = endedProcess();
    // The id of this very process, which is running and is also the one that writes below.
    const std::string ownId = std::to_string(::getpid());
    const std::string goneId = std::to_string(gone);
    writeBytes(path("p.ini"), "[a]\nk=0\n");
    // The pattern to be removed is the profile's name, ".tmp.", the id of an ended process, a dot
    // and a number.
    const std::vector<std::string> stale = {"p.ini.tmp." + goneId + ".0", "p.ini.tmp." + goneId + ".17"};
    // Each of these misses the pattern in some way: a live id, another profile, a further suffix,
    // a letter before the id, the ids 0 and -1, which name no single process, a missing number, or
    // no ".tmp." at all.
    const std::vector<std::string> kept = {
        "p.ini.tmp." + ownId + ".5",         // a writer that is still running
        "other.ini.tmp." + goneId + ".0",    // another profile's
        "p.ini.tmp." + goneId + ".0.backup", // not a temporary's name
        "p.ini.tmp.x" + goneId + ".0",       "p.ini.tmp.0.0", "p.ini.tmp." + goneId, "p.ini.tmp.-1.0", "p.ini.old",
    };
    for (const std::string& name : stale)
        writeBytes(path(name), "[half\n");
    for (const std::string& name : kept)
        writeBytes(path(name), "[half\n");

    const HINI profile = PrfOpenProfile(0, path("p.ini").c_str());
    ASSERT_NE(profile, 0u);
    EXPECT_TRUE(set(profile, "a", "k", text("1")));
    for (const std::string& name : stale)
        EXPECT_FALSE(std::filesystem::exists(path(name))) << name;
    // Comparing the content shows that the file was neither removed nor written over.
    for (const std::string& name : kept)
        EXPECT_EQ(readBytes(path(name)), "[half\n") << name;
    EXPECT_EQ(readBytes(path("p.ini")), "[a]\nk=1\n");
    PrfCloseProfile(profile);
}
