/*
 * One thread accepts connections and reads each to its end before taking the next, while later
 * ones wait in the listen queue. Finished jobs go into jobs_ under mutex_, which also guards
 * stopping_, and arrived_ wakes waitForJobs().
 */
#include "tests/support/SocketPrinter.h"

#include <arpa/inet.h>
#include <chrono>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

SocketPrinter::SocketPrinter()
{
    listener_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    // The port in address is 0, so the system picks a free one and getsockname reads it back. If a
    // step fails, port_ stays 0 and no thread starts.
    if (listener_ < 0 || bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        listen(listener_, 8) != 0 || getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        return;
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this] { serve(); });
}

SocketPrinter::~SocketPrinter()
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    // The thread still polls the listener until it sees stopping_, so it is joined before the
    // socket is closed.
    if (thread_.joinable())
        thread_.join();
    if (listener_ >= 0)
        close(listener_);
}

std::vector<std::string> SocketPrinter::waitForJobs(std::size_t count)
{
    std::unique_lock<std::mutex> lock(mutex_);
    // The condition is checked before waiting too, so jobs that arrived earlier count at once.
    arrived_.wait_for(lock, std::chrono::minutes(1), [&] { return jobs_.size() >= count; });
    return jobs_;
}

std::vector<std::string> SocketPrinter::jobs()
{
    std::lock_guard<std::mutex> lock(mutex_);
    return jobs_;
}

void SocketPrinter::serve()
{
    for (;;) {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            if (stopping_)
                return;
        }
        pollfd waiting{listener_, POLLIN, 0};
        // The 100 ms limit brings the loop back to check stopping_ even when nobody connects.
        if (poll(&waiting, 1, 100) <= 0)
            continue;
        const int connection = accept(listener_, nullptr, nullptr);
        if (connection < 0)
            continue;
        std::string job;
        char buffer[65536];
        ssize_t got = 0;
        // Read until the queue's backend closes, or the test ends.
        for (;;) {
            pollfd reading{connection, POLLIN, 0};
            if (poll(&reading, 1, 100) == 0) {
                std::lock_guard<std::mutex> lock(mutex_);
                if (stopping_)
                    break;
                continue;
            }
            // Zero means the sender has closed and a negative result is an error; both end the
            // job, and what came so far is kept.
            if ((got = read(connection, buffer, sizeof buffer)) <= 0)
                break;
            job.append(buffer, static_cast<std::size_t>(got));
        }
        close(connection);
        std::lock_guard<std::mutex> lock(mutex_);
        jobs_.push_back(job);
        arrived_.notify_all();
    }
}
