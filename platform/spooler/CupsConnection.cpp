#include "platform/spooler/CupsConnection.h"

namespace {

// libcups keeps the server it read first for the rest of the thread; reading it
// again follows CUPS_SERVER as it stands now.
http_t* connectToServer(int timeoutMilliseconds)
{
    cupsSetServer(nullptr);
    return httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, timeoutMilliseconds, nullptr);
}

} // namespace

CupsConnection::CupsConnection(int timeoutMilliseconds) : http_(connectToServer(timeoutMilliseconds))
{
    // Without a callback a request that times out fails rather than waiting again.
    if (http_)
        httpSetTimeout(http_, timeoutMilliseconds / 1000.0, nullptr, nullptr);
}

CupsConnection::~CupsConnection()
{
    if (http_)
        httpClose(http_);
}
