#include "platform/base/MustComplete.h"

#include <gtest/gtest.h>

#include <atomic>
#include <csignal>
#include <cstring>
#include <functional>
#include <pthread.h>
#include <sched.h>
#include <string>
#include <sys/socket.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

struct ChildEnd {
    std::string output; // what the child wrote before it ended
    int status = 0;
};

void mark(int fd, const char* text)
{
    (void)!write(fd, text, std::strlen(text));
}

// Runs body in a forked child that reports through the descriptor it is given. The
// alarm only keeps a broken build from hanging the run; it ends the child by SIGALRM.
ChildEnd runChild(const std::function<void(int)>& body, const std::function<void(pid_t)>& parent = {})
{
    int fds[2];
    if (pipe(fds) != 0)
        return {};
    const pid_t child = fork();
    if (child == 0) {
        close(fds[0]);
        alarm(30);
        for (int signal : {SIGINT, SIGTERM, SIGHUP})
            std::signal(signal, SIG_DFL);
        body(fds[1]);
        _exit(0);
    }
    close(fds[1]);
    if (parent)
        parent(child);
    ChildEnd end;
    char chunk[256];
    for (ssize_t n; (n = read(fds[0], chunk, sizeof chunk)) > 0;)
        end.output.append(chunk, static_cast<std::size_t>(n));
    close(fds[0]);
    waitpid(child, &end.status, 0);
    return end;
}

std::string describe(int status)
{
    if (WIFSIGNALED(status))
        return std::string("killed by ") + strsignal(WTERMSIG(status));
    return "exited with " + std::to_string(WEXITSTATUS(status));
}

class MustCompleteSignal : public testing::TestWithParam<int> {};

TEST_P(MustCompleteSignal, IsDeliveredWhenTheSectionEnds)
{
    const int signal = GetParam();
    const ChildEnd end = runChild([signal](int out) {
        std::uint32_t nesting = 0;
        DosEnterMustComplete(&nesting);
        raise(signal);
        mark(out, "inside;");
        DosExitMustComplete(&nesting);
        mark(out, "after;");
    });
    EXPECT_EQ(end.output, "inside;");
    ASSERT_TRUE(WIFSIGNALED(end.status)) << describe(end.status);
    EXPECT_EQ(WTERMSIG(end.status), signal);
}

INSTANTIATE_TEST_SUITE_P(Signals, MustCompleteSignal, testing::Values(SIGTERM, SIGINT, SIGHUP),
                         [](const auto& info) { return std::string("SIG") + sigabbrev_np(info.param); });

TEST(MustComplete, InnerExitDeliversNothing)
{
    const ChildEnd end = runChild([](int out) {
        std::uint32_t nesting = 0;
        DosEnterMustComplete(&nesting);
        mark(out, std::to_string(nesting).c_str());
        DosEnterMustComplete(&nesting);
        mark(out, std::to_string(nesting).c_str());
        raise(SIGTERM);
        DosExitMustComplete(&nesting);
        mark(out, std::to_string(nesting).c_str());
        mark(out, " inner;");
        DosExitMustComplete(&nesting);
        mark(out, "after;");
    });
    EXPECT_EQ(end.output, "121 inner;");
    ASSERT_TRUE(WIFSIGNALED(end.status)) << describe(end.status);
    EXPECT_EQ(WTERMSIG(end.status), SIGTERM);
}

// The parent sends SIGTERM only once the child is inside, and lets it go on only
// after the signal was sent, so an undeferred signal would end the child first. A
// socket, so that a child that died early gives the parent an error, not SIGPIPE.
class Handshake {
public:
    Handshake() { (void)!socketpair(AF_UNIX, SOCK_STREAM, 0, ends_); }
    ~Handshake()
    {
        for (int fd : ends_) {
            if (fd >= 0)
                close(fd);
        }
    }
    Handshake(const Handshake&) = delete;
    Handshake& operator=(const Handshake&) = delete;

    void childWaits() const
    {
        char byte;
        (void)!write(ends_[1], "r", 1);
        (void)!read(ends_[1], &byte, 1);
    }
    void killWhenReady(pid_t child)
    {
        close(ends_[1]);
        ends_[1] = -1;
        char byte;
        if (read(ends_[0], &byte, 1) != 1)
            return;
        kill(child, SIGTERM);
        (void)!send(ends_[0], "g", 1, MSG_NOSIGNAL);
    }

private:
    int ends_[2] = {-1, -1};
};

TEST(MustComplete, DefersSignalsFromAnotherProcess)
{
    Handshake handshake;
    const ChildEnd end = runChild(
        [&](int out) {
            std::uint32_t nesting = 0;
            DosEnterMustComplete(&nesting);
            handshake.childWaits();
            mark(out, "inside;");
            DosExitMustComplete(&nesting);
            mark(out, "after;");
        },
        [&](pid_t child) { handshake.killWhenReady(child); });
    EXPECT_EQ(end.output, "inside;");
    ASSERT_TRUE(WIFSIGNALED(end.status)) << describe(end.status);
    EXPECT_EQ(WTERMSIG(end.status), SIGTERM);
}

TEST(MustComplete, DefersSignalsThatReachAnotherThread)
{
    Handshake handshake;
    const ChildEnd end = runChild(
        [&](int out) {
            // A thread that runs before the section starts, as the program's others do.
            // Each round of its loop is a return to user mode, where a signal is acted on.
            std::atomic<unsigned long> rounds{0};
            std::thread other([&] {
                for (;;) {
                    ++rounds;
                    sched_yield();
                }
            });
            other.detach();
            std::uint32_t nesting = 0;
            DosEnterMustComplete(&nesting);
            // With SIGTERM blocked here the kernel must hand it to the other thread.
            sigset_t term;
            sigemptyset(&term);
            sigaddset(&term, SIGTERM);
            pthread_sigmask(SIG_BLOCK, &term, nullptr);
            handshake.childWaits();
            for (sigset_t waiting; sigpending(&waiting) == 0 && sigismember(&waiting, SIGTERM);)
                sched_yield();
            // The other thread has taken the signal; one more round shows it lived on.
            const unsigned long taken = rounds;
            while (rounds == taken)
                sched_yield();
            mark(out, "inside;");
            DosExitMustComplete(&nesting);
            for (;;)
                pause();
        },
        [&](pid_t child) { handshake.killWhenReady(child); });
    EXPECT_EQ(end.output, "inside;");
    ASSERT_TRUE(WIFSIGNALED(end.status)) << describe(end.status);
    EXPECT_EQ(WTERMSIG(end.status), SIGTERM);
}

int handlerOutput = -1;

extern "C" void markHangup(int)
{
    mark(handlerOutput, "handler;");
}

TEST(MustComplete, ThePreviousHandlerRunsAfterTheSection)
{
    const ChildEnd end = runChild([](int out) {
        handlerOutput = out;
        std::signal(SIGHUP, markHangup);
        std::uint32_t nesting = 0;
        DosEnterMustComplete(&nesting);
        raise(SIGHUP);
        raise(SIGHUP);
        mark(out, "inside;");
        DosExitMustComplete(&nesting);
        mark(out, "after;");
        raise(SIGHUP);
    });
    EXPECT_EQ(end.output, "inside;handler;after;handler;");
    ASSERT_TRUE(WIFEXITED(end.status)) << describe(end.status);
    EXPECT_EQ(WEXITSTATUS(end.status), 0);
}

TEST(MustComplete, ExitWithoutEnterIsRefused)
{
    std::uint32_t nesting = 7;
    EXPECT_EQ(DosExitMustComplete(&nesting), ERROR_ALREADY_RESET);
    EXPECT_EQ(nesting, 0u);
    EXPECT_EQ(DosEnterMustComplete(&nesting), NO_ERROR);
    EXPECT_EQ(nesting, 1u);
    EXPECT_EQ(DosExitMustComplete(&nesting), NO_ERROR);
    EXPECT_EQ(nesting, 0u);
    EXPECT_EQ(DosExitMustComplete(&nesting), ERROR_ALREADY_RESET);
}

TEST(MustComplete, CountIsSharedByThreads)
{
    std::uint32_t first = 0;
    std::uint32_t second = 0;
    DosEnterMustComplete(&first);
    std::thread([&] { DosEnterMustComplete(&second); }).join();
    EXPECT_EQ(first, 1u);
    EXPECT_EQ(second, 2u);
    std::uint32_t left = 0;
    DosExitMustComplete(&left);
    EXPECT_EQ(left, 1u);
    std::thread([&] { DosExitMustComplete(&left); }).join();
    EXPECT_EQ(left, 0u);
}

}
