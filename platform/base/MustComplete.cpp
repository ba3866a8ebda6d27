#include "platform/base/MustComplete.h"

#include <atomic>
#include <csignal>
#include <mutex>
#include <unistd.h>

namespace {

constexpr int heldSignals[] = {SIGINT, SIGTERM, SIGHUP};
constexpr int heldCount = sizeof heldSignals / sizeof heldSignals[0];

static_assert(std::atomic<bool>::is_always_lock_free, "the signal handler needs lock-free flags");

// A handler rather than a signal mask: a process-directed signal may reach any
// thread, and only a disposition is shared by all of them.
std::atomic<bool> pending[heldCount];

std::mutex sectionMutex;
std::uint32_t nestingCount = 0;
struct sigaction previous[heldCount];
bool replaced[heldCount];

extern "C" void recordSignal(int signal)
{
    for (int i = 0; i < heldCount; ++i) {
        if (heldSignals[i] == signal)
            pending[i].store(true);
    }
}

void holdSignals()
{
    struct sigaction action {};
    action.sa_handler = recordSignal;
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    for (int signal : heldSignals)
        sigaddset(&action.sa_mask, signal);
    for (int i = 0; i < heldCount; ++i) {
        replaced[i] = false;
        if (::sigaction(heldSignals[i], nullptr, &previous[i]) != 0)
            continue;
        // An ignored signal stays ignored; there is nothing to deliver later.
        if (!(previous[i].sa_flags & SA_SIGINFO) && previous[i].sa_handler == SIG_IGN)
            continue;
        replaced[i] = ::sigaction(heldSignals[i], &action, nullptr) == 0;
    }
}

// Returns which signals arrived while they were held.
unsigned releaseSignals()
{
    for (int i = 0; i < heldCount; ++i) {
        if (replaced[i])
            ::sigaction(heldSignals[i], &previous[i], nullptr);
    }
    unsigned arrived = 0;
    for (int i = 0; i < heldCount; ++i) {
        if (pending[i].exchange(false))
            arrived |= 1u << i;
    }
    return arrived;
}

}

APIRET DosEnterMustComplete(std::uint32_t* nesting)
{
    std::lock_guard lock(sectionMutex);
    if (nestingCount == 0)
        holdSignals();
    ++nestingCount;
    if (nesting != nullptr)
        *nesting = nestingCount;
    return NO_ERROR;
}

APIRET DosExitMustComplete(std::uint32_t* nesting)
{
    unsigned arrived = 0;
    {
        std::lock_guard lock(sectionMutex);
        if (nestingCount == 0) {
            if (nesting != nullptr)
                *nesting = 0;
            return ERROR_ALREADY_RESET;
        }
        --nestingCount;
        if (nesting != nullptr)
            *nesting = nestingCount;
        if (nestingCount == 0)
            arrived = releaseSignals();
    }
    // Sent to the process, as the held signals were, and outside the lock, so that a
    // handler of the program may open a section of its own.
    for (int i = 0; i < heldCount; ++i) {
        if (arrived & (1u << i))
            ::kill(::getpid(), heldSignals[i]);
    }
    return NO_ERROR;
}
