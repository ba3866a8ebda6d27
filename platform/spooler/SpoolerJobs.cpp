/*
 * Carries a raw job from open to close over one CUPS connection, kept in a session behind a
 * numeric handle. Open checks the data type and the queue and stores the options; start creates
 * the job and its document, write streams bytes into it, and close finishes it and frees the
 * handle. The session's job number and two flags decide which call is allowed next. A close that
 * fails keeps the session, so that abort can still cancel the job.
 */
#include "platform/spooler/Spooler.h"

#include "platform/spooler/CupsConnection.h"
#include "platform/spooler/CupsQueue.h"
#include "platform/spooler/DriverDataOptions.h"

#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace {

// A job's connection waits longer than a query: the scheduler may be slow to take
// a long document, and a failed write is reported, not retried.
constexpr int jobTimeout = 30000;

// A jobId of 0 means that no job was created. failed is never cleared: once it is set, writes are
// refused and close returns false, which leaves abort as the way to free the handle.
struct SpoolSession {
    CupsConnection connection{jobTimeout, CupsConnection::eachAnswer};
    std::string queue;
    JobOptions options;
    int jobId = 0;
    bool documentOpen = false;
    bool failed = false;
};

// The mutex guards the map and the counter, not the sessions. A pointer from find is valid until
// remove is called for that handle.
class SessionTable {
public:
    HSPL add(std::unique_ptr<SpoolSession> session)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Counting starts at 1, which leaves 0 free as the failure result of SplQmOpen.
        const HSPL handle = ++last_;
        sessions_.emplace(handle, std::move(session));
        return handle;
    }

    // The session stays in the table; only the thread that opened a handle uses it.
    SpoolSession* find(HSPL handle)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        const auto found = sessions_.find(handle);
        return found == sessions_.end() ? nullptr : found->second.get();
    }

    void remove(HSPL handle)
    {
        // Declared outside the locked block, so the session is destroyed after the mutex is
        // released and other threads need not wait for that.
        std::unique_ptr<SpoolSession> session;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            const auto found = sessions_.find(handle);
            if (found == sessions_.end())
                return;
            session = std::move(found->second);
            sessions_.erase(found);
        }
    }

    static SessionTable& instance()
    {
        static SessionTable table;
        return table;
    }

private:
    std::mutex mutex_;
    std::map<HSPL, std::unique_ptr<SpoolSession>> sessions_;
    HSPL last_ = 0;
};

// Positions in the open data, in the order the caller fills it. openFieldsNeeded comes out as 4,
// so an lCount of 3 is refused.
enum OpenField { openLogAddress, openDriverName, openDriverData, openDataType, openFieldsNeeded };

} // namespace

HSPL SplQmOpen(PCSZ pszToken, long lCount, PQMOPENDATA pqmdopData)
{
    if (!pszToken || !pqmdopData || lCount < openFieldsNeeded || !pqmdopData[openLogAddress])
        return 0;
    if (!pqmdopData[openDataType] || std::strcmp(pqmdopData[openDataType], rawDataType) != 0)
        return 0;
    auto session = std::make_unique<SpoolSession>();
    if (!session->connection.isOpen())
        return 0;
    CupsQueue queue;
    if (!CupsQueue::find(session->connection, pqmdopData[openLogAddress], queue))
        return 0;
    session->queue = queue.name;
    session->options = DriverDataOptions::read(reinterpret_cast<const DRIVDATA*>(pqmdopData[openDriverData]));
    return SessionTable::instance().add(std::move(session));
}

bool SplQmStartDoc(HSPL hspl, PCSZ pszDocName)
{
    SpoolSession* session = SessionTable::instance().find(hspl);
    // jobId stays set for the life of the session, so a handle carries one job and a second start
    // is refused.
    if (!session || session->jobId || session->failed)
        return false;
    cups_option_t* options = nullptr;
    int count = 0;
    for (const JobOption& option : session->options)
        count = cupsAddOption(option.first.c_str(), option.second.c_str(), count, &options);
    const char* title = pszDocName ? pszDocName : "";
    session->jobId = cupsCreateJob(session->connection.http(), session->queue.c_str(), title, count, options);
    cupsFreeOptions(count, options);
    if (!session->jobId) {
        session->failed = true;
        return false;
    }
    session->documentOpen = cupsStartDocument(session->connection.http(), session->queue.c_str(), session->jobId, title,
                                              CUPS_FORMAT_RAW, 1) == HTTP_STATUS_CONTINUE;
    // The job exists even when its document could not be started; jobId is kept so that abort can
    // cancel it.
    session->failed = !session->documentOpen;
    return session->documentOpen;
}

bool SplQmWrite(HSPL hspl, long lCount, const void* pData)
{
    SpoolSession* session = SessionTable::instance().find(hspl);
    // A count of zero is accepted even with a null pointer; a negative one must be stopped before
    // the cast to an unsigned size.
    if (!session || !session->documentOpen || session->failed || lCount < 0 || (lCount && !pData))
        return false;
    if (cupsWriteRequestData(session->connection.http(), static_cast<const char*>(pData),
                             static_cast<std::size_t>(lCount)) != HTTP_STATUS_CONTINUE)
        session->failed = true;
    return !session->failed;
}

bool SplQmClose(HSPL hspl)
{
    SpoolSession* session = SessionTable::instance().find(hspl);
    if (!session)
        return false;
    bool taken = !session->failed;
    // The flag is cleared first so that a repeated close does not finish the document twice. The
    // finish call stands before taken in the condition, so it runs after a failed write too, but
    // the result then stays false.
    if (session->documentOpen) {
        session->documentOpen = false;
        taken = cupsFinishDocument(session->connection.http(), session->queue.c_str()) <= IPP_STATUS_OK_CONFLICTING &&
                taken;
    }
    if (!taken) {
        session->failed = true;
        return false;
    }
    SessionTable::instance().remove(hspl);
    return true;
}

bool SplQmAbort(HSPL hspl)
{
    SpoolSession* session = SessionTable::instance().find(hspl);
    if (!session)
        return false;
    bool cancelled = true;
    // With no job created there is nothing to cancel, and abort succeeds.
    if (session->jobId) {
        // A document still being sent holds the connection: cancel over a fresh one.
        CupsConnection connection;
        cancelled = connection.isOpen() &&
                    cupsCancelJob2(connection.http(), session->queue.c_str(), session->jobId, 0) == IPP_STATUS_OK;
    }
    // The handle is freed whether or not the cancel succeeded, so abort cannot be repeated on it.
    SessionTable::instance().remove(hspl);
    return cancelled;
}
