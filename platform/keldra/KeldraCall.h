#pragma once
// One call of the service on one handle: holds the handle and this thread's
// connection locked for the length of the call, opens the transaction and finds the
// handle's key (creating a view root when the call writes below it). A call through
// a handle whose writes were lost fails. When another connection of this process
// waits for the write lock, the call commits as it ends.

#include "platform/keldra/Keldra.h"
#include "platform/keldra/KeldraConnection.h"
#include "platform/keldra/KeldraHandleTable.h"

#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

class KeldraCall {
public:
    explicit KeldraCall(KeldraKey key);
    ~KeldraCall();
    KeldraCall(const KeldraCall&) = delete;
    KeldraCall& operator=(const KeldraCall&) = delete;

    // Non-zero when the call cannot go on: an unknown handle or an unusable database.
    KeldraResult status() const { return status_; }

    KeldraHandle& handle() { return *handle_; }
    KeldraConnection& connection() { return *connection_; }

    // Opens the transaction (a write one when write is set) and finds the handle's key:
    // KeldraBadKey when it has been deleted, KeldraAccessDenied when writes through the
    // handle were lost since its last call. The key of a view root that does not exist
    // is 0 unless create is set; then its missing levels are made. A call that opens or
    // creates a key passes KeldraConnection::keyChangeAge as maxAge.
    KeldraResult start(bool write, bool create = false,
                       KeldraConnection::Clock::duration maxAge = KeldraConnection::maxTransactionAge);
    std::int64_t key() const { return key_; }

    // Finds the levels below from, or with create makes the missing ones. KeldraNotFound
    // when a level is missing and create is not set.
    KeldraResult walk(std::int64_t from, const std::vector<std::string_view>& levels, bool create, std::int64_t& found);

    // Notes a change made by this call; its close then commits it.
    void changed(bool removedKeys);

    // Whether this call has changed the database so far.
    bool hasChanged() const { return changed_; }

    // A new handle to key, found levels deep below this call's handle. When this call
    // made the key, the new handle counts as one that wrote it.
    std::shared_ptr<KeldraHandle> derive(std::int64_t key, std::size_t levels) const;

    // Runs a statement that gives at most one row; SQLITE_ROW or SQLITE_DONE, else the
    // failure is noted (in a write call, the handle's writes count as lost) and false
    // returned. The caller resets the statement.
    bool step(sqlite3_stmt* statement, int& code);

    // Sets a value of the call's key, keeping the place and spelling of one already there.
    KeldraResult writeValue(std::string_view name, std::uint32_t type, std::string_view data);

    // A scratch buffer for folded names.
    std::string& folded(std::string_view name);

    static void bindBlob(sqlite3_stmt* statement, int index, std::string_view bytes);

private:
    KeldraResult findView(bool create);

    KeldraResult status_ = KeldraSuccess;
    std::shared_ptr<KeldraHandle> handle_;
    std::shared_ptr<KeldraConnection> connection_;
    std::unique_lock<std::mutex> handleLock_;
    std::unique_lock<std::mutex> connectionLock_;
    std::int64_t key_ = 0;
    bool write_ = false;
    bool changed_ = false;
    std::string fold_;
};
