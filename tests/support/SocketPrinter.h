#pragma once
// The network printer of a raw queue: listens on a loopback port and keeps what
// each connection brought, byte for byte, as one job. A thread of its own accepts
// and reads; it stops when the object goes.

#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class SocketPrinter {
public:
    SocketPrinter();
    ~SocketPrinter();
    SocketPrinter(const SocketPrinter&) = delete;
    SocketPrinter& operator=(const SocketPrinter&) = delete;

    int port() const { return port_; }
    // Waits until count jobs have arrived, or a minute has passed; the jobs so far.
    std::vector<std::string> waitForJobs(std::size_t count);
    std::vector<std::string> jobs();

private:
    void serve();

    int listener_ = -1;
    int port_ = 0;
    bool stopping_ = false;
    std::mutex mutex_;
    std::condition_variable arrived_;
    std::vector<std::string> jobs_;
    std::thread thread_;
};
