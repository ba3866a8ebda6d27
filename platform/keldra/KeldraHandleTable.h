#pragma once
// The open keys of this process, by handle value.

#include "platform/keldra/Keldra.h"
#include "platform/keldra/KeldraCursor.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <unordered_map>

class KeldraConnection;

// What a handle stands for. Guarded by mutex, which a call holds from start to end.
struct KeldraHandle {
    enum class View { None, ClassesRoot, CurrentUser };

    std::mutex mutex;
    std::int64_t key = 0;    // 0: a view root whose key does not exist (yet)
    std::uint32_t depth = 0; // levels below HKEY_LOCAL_MACHINE or HKEY_USERS
    View view = View::None;  // set when the handle names the root of a view
    bool root = false;       // HKEY_LOCAL_MACHINE or HKEY_USERS itself
    bool predefined = false; // one of the four root handles, never closed

    // The connection and transaction of the latest write through this handle: its
    // close commits them when they are still open.
    std::weak_ptr<KeldraConnection> writer;
    std::uint64_t writerTransaction = 0;

    // Set when writes through this handle did not reach the database: the next call
    // on the connection that made them fails (and clears lostBy, that connection's id),
    // and so does the close. Set by whichever thread commits, without the mutex.
    std::atomic<std::uint64_t> lostBy{0};
    std::atomic<bool> lost{false};

    // The key was last seen to exist by this connection at this key epoch.
    std::uint64_t checkedConnection = 0;
    std::uint64_t checkedEpoch = 0;

    KeldraCursor subKeys{false};
    KeldraCursor values{true};
};

class KeldraHandleTable {
public:
    static KeldraHandleTable& instance();

    // The handle, or null for a value never given out or already closed.
    std::shared_ptr<KeldraHandle> find(KeldraKey key);

    // A new handle value: never 0 and never one of the predefined roots.
    KeldraKey add(std::shared_ptr<KeldraHandle> handle);

    // Takes the handle out of the table; null when it was not there or is predefined.
    std::shared_ptr<KeldraHandle> remove(KeldraKey key);

    static bool predefined(KeldraKey key);

private:
    KeldraHandleTable();

    std::mutex mutex_;
    std::unordered_map<KeldraKey, std::shared_ptr<KeldraHandle>> handles_;
    std::shared_ptr<KeldraHandle> roots_[4];
    KeldraKey next_ = 1;
};
