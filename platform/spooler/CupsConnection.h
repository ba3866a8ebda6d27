#pragma once
// A connection to the CUPS scheduler that the client configuration names
// (CUPS_SERVER: a host or a Unix socket). Connecting and every answer are given
// at most the timeout; a scheduler that does not run or does not answer makes the
// connection or the request fail instead of waiting. Closed when the object goes;
// used by one thread at a time.

#include <cups/cups.h>

class CupsConnection {
public:
    // Connects at once; isOpen tells whether it worked.
    explicit CupsConnection(int timeoutMilliseconds = defaultTimeout);
    ~CupsConnection();
    CupsConnection(const CupsConnection&) = delete;
    CupsConnection& operator=(const CupsConnection&) = delete;

    bool isOpen() const { return http_ != nullptr; }
    http_t* http() const { return http_; }

    static constexpr int defaultTimeout = 2000;

private:
    http_t* http_;
};
