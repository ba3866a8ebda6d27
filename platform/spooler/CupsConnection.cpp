#include "platform/spooler/CupsConnection.h"

namespace {

// How often a query connection looks at its deadline while it waits.
constexpr double deadlineCheckSeconds = 0.1;

// libcups keeps the server it read first for the rest of the thread; reading it
// again follows CUPS_SERVER as it stands now.
http_t* connectToServer(int timeoutMilliseconds)
{
    cupsSetServer(nullptr);
    return httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, timeoutMilliseconds, nullptr);
}

} // namespace

CupsConnection::CupsConnection(int timeoutMilliseconds, Limit limit)
    : deadline_(std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMilliseconds)),
      http_(connectToServer(timeoutMilliseconds))
{
    if (!http_)
        return;
    if (limit == eachAnswer) {
        // Without a callback a request that times out fails rather than waiting again.
        httpSetTimeout(http_, timeoutMilliseconds / 1000.0, nullptr, nullptr);
        return;
    }
    httpSetTimeout(http_, deadlineCheckSeconds, &CupsConnection::keepWaiting, this);
    // Any answer will do, an error too: it shows that the scheduler answers.
    ippDelete(cupsDoRequest(http_, ippNewRequest(IPP_OP_CUPS_GET_DEFAULT), "/"));
    if (gaveUp_) {
        httpClose(http_);
        http_ = nullptr;
    }
}

CupsConnection::~CupsConnection()
{
    if (http_)
        httpClose(http_);
}

int CupsConnection::keepWaiting(http_t*, void* self)
{
    auto* connection = static_cast<CupsConnection*>(self);
    if (std::chrono::steady_clock::now() < connection->deadline_)
        return 1;
    connection->gaveUp_ = true;
    return 0;
}
