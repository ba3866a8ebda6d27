#pragma once
// A connection to the CUPS scheduler that the client configuration names
// (CUPS_SERVER: a host or a Unix socket). A scheduler that does not run or does
// not answer makes the connection or the request fail instead of waiting. A query
// connection gives connecting and all its requests together at most its timeout,
// and asks the scheduler one small question at once: one that does not answer in
// time leaves the connection closed, so that a silent scheduler costs one timeout
// however many requests a call would make. A job connection gives the timeout to
// each answer, since a long document may take longer as a whole. Closed when the
// object goes; used by one thread at a time.

#include <cups/cups.h>

#include <chrono>

class CupsConnection {
public:
    enum Limit { wholeConnection, eachAnswer };

    // Connects at once; isOpen tells whether it worked.
    explicit CupsConnection(int timeoutMilliseconds = defaultTimeout, Limit limit = wholeConnection);
    ~CupsConnection();
    CupsConnection(const CupsConnection&) = delete;
    CupsConnection& operator=(const CupsConnection&) = delete;

    bool isOpen() const { return http_ != nullptr; }
    http_t* http() const { return http_; }

    static constexpr int defaultTimeout = 2000;

private:
    static int keepWaiting(http_t* http, void* connection);

    std::chrono::steady_clock::time_point deadline_;
    bool gaveUp_ = false;
    http_t* http_;
};
