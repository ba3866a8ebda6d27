/*
 * Carries one service call through its stages: the constructor looks up the handle and this
 * thread's connection and locks both, start opens a transaction and settles key_, and walk,
 * writeValue and derive then work inside that transaction. The destructor commits if another
 * connection asked for it meanwhile. status must be checked first, and start must succeed before
 * key_ means anything. fold_ is one buffer shared by the name lookups, while write_ and changed_
 * decide how failures and new handles are recorded.
 */
#include "platform/keldra/KeldraCall.h"

#include "platform/keldra/KeldraLocation.h"
#include "platform/keldra/KeldraName.h"

namespace {

// Row ids that the schema gives the two top keys when it creates the database, so they need no
// lookup.
constexpr std::int64_t localMachineKey = 1;
constexpr std::int64_t usersKey = 2;

}

KeldraCall::KeldraCall(KeldraKey key)
{
    handle_ = KeldraHandleTable::instance().find(key);
    if (!handle_) {
        status_ = KeldraBadKey;
        return;
    }
    // A predefined key makes current() look at the configured database path again; a derived key
    // stays with the connection the thread already has.
    connection_ = KeldraConnection::current(KeldraHandleTable::predefined(key));
    if (!connection_) {
        status_ = KeldraAccessDenied;
        return;
    }
    // Members are destroyed in reverse order, so both locks are released before the shared
    // pointers that keep their mutexes alive.
    handleLock_ = std::unique_lock(handle_->mutex);
    connectionLock_ = std::unique_lock(connection_->mutex);
}

KeldraCall::~KeldraCall()
{
    // The lock is tested first because connection_ may be null when the constructor gave up. The
    // commit still runs under the connection's mutex, as the locks go only after this body.
    if (connectionLock_ && connection_->commitWanted.exchange(false))
        connection_->commitIfWriting();
}

// SQLITE_STATIC makes SQLite keep the pointer instead of copying, so bytes must stay unchanged
// until the statement has run.
void KeldraCall::bindBlob(sqlite3_stmt* statement, int index, std::string_view bytes)
{
    // A null pointer would bind NULL; the empty name must stay an empty blob.
    sqlite3_bind_blob(statement, index, bytes.data() ? bytes.data() : "", static_cast<int>(bytes.size()),
                      SQLITE_STATIC);
}

// The result refers to fold_, so the next call overwrites it, along with any blob still bound to
// it.
std::string& KeldraCall::folded(std::string_view name)
{
    KeldraName::fold(name, fold_);
    return fold_;
}

bool KeldraCall::step(sqlite3_stmt* statement, int& code)
{
    code = sqlite3_step(statement);
    if (code == SQLITE_ROW || code == SQLITE_DONE)
        return true;
    // Only a failure resets here: after SQLITE_ROW the caller still has to read the columns.
    sqlite3_reset(statement);
    if (write_)
        connection_->writeFailed(*handle_);
    // Some errors make SQLite roll back the whole transaction by itself; failed() notices this and
    // marks the connection's other writers as lost.
    connection_->failed();
    return false;
}

KeldraResult KeldraCall::start(bool write, bool create, KeldraConnection::Clock::duration maxAge)
{
    if (status_ != KeldraSuccess)
        return status_;
    KeldraConnection& connection = *connection_;
    KeldraHandle& handle = *handle_;
    // Reports a loss once: if connection 7 lost the writes, lostBy is 7, this call sets it to 0
    // and fails, and the next one goes on.
    if (std::uint64_t mine = connection.id(); handle.lostBy.compare_exchange_strong(mine, 0))
        return KeldraAccessDenied;
    write_ = write;
    if (!connection.begin(write, maxAge)) {
        if (write)
            connection.writeFailed(handle);
        // Writes lost by the commit that began failing are reported by this call.
        handle.lostBy = 0;
        return KeldraAccessDenied;
    }
    // The key was already seen by this connection, and keyEpoch has not moved since, so no key can
    // have vanished and the query is spared.
    if (handle.root || (handle.key != 0 && handle.checkedConnection == connection.id() &&
                        handle.checkedEpoch == connection.keyEpoch())) {
        key_ = handle.key;
        return KeldraSuccess;
    }
    if (handle.key != 0) {
        sqlite3_stmt* statement = connection.statement(KeldraConnection::KeyExists);
        sqlite3_bind_int64(statement, 1, handle.key);
        int code;
        if (!step(statement, code))
            return KeldraAccessDenied;
        sqlite3_reset(statement);
        if (code == SQLITE_DONE) {
            if (handle.view == KeldraHandle::View::None)
                return KeldraBadKey;
            // A view handle forgets the deleted key and searches again by name; an ordinary handle
            // has no name to search by.
            handle.key = 0;
        }
    }
    if (handle.key == 0) {
        // A view root is looked for each time it is missing: it may be made any moment.
        if (const KeldraResult result = findView(create); result != KeldraSuccess)
            return result;
    }
    handle.checkedConnection = connection.id();
    handle.checkedEpoch = connection.keyEpoch();
    key_ = handle.key;
    return KeldraSuccess;
}

KeldraResult KeldraCall::findView(bool create)
{
    KeldraHandle& handle = *handle_;
    std::vector<std::string_view> levels;
    std::int64_t from;
    if (handle.view == KeldraHandle::View::ClassesRoot) {
        from = localMachineKey;
        levels = {"SOFTWARE", "Classes"};
    } else {
        from = usersKey;
        levels = {KeldraLocation::loginName()};
    }
    std::int64_t found = 0;
    const KeldraResult result = walk(from, levels, create, found);
    if (result != KeldraSuccess && result != KeldraNotFound)
        return result;
    // A missing view root counts as success with key 0, so callers that do not create must test
    // key() for 0.
    handle.key = result == KeldraSuccess ? found : 0;
    return KeldraSuccess;
}

// With levels A, B, C and only A present, A is found, B is looked up and missing, firstMade
// becomes 1, and made holds (A, B) and (B, C). C is inserted without a lookup, since a new key has
// no children. Empty levels give from itself, and found is set only on success.
KeldraResult KeldraCall::walk(std::int64_t from, const std::vector<std::string_view>& levels, bool create,
                              std::int64_t& found)
{
    KeldraConnection& connection = *connection_;
    std::int64_t key = from;
    bool missing = false;
    bool guarded = false;
    std::size_t firstMade = 0;
    std::vector<std::pair<std::int64_t, std::int64_t>> made; // parent and new key, from firstMade on
    int code;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const std::string& fold = folded(levels[i]);
        if (!missing) {
            // Positive is the child's id, 0 means not known, and -1 means already found missing in
            // this write transaction, which skips the query.
            const std::int64_t known = connection.knownChild(key, fold);
            if (known > 0) {
                key = known;
                continue;
            }
            if (known == 0) {
                sqlite3_stmt* find = connection.statement(KeldraConnection::FindChild);
                sqlite3_bind_int64(find, 1, key);
                bindBlob(find, 2, fold);
                if (!step(find, code))
                    return KeldraAccessDenied;
                const std::int64_t parent = key;
                if (code == SQLITE_ROW)
                    key = sqlite3_column_int64(find, 0);
                sqlite3_reset(find);
                if (code == SQLITE_ROW) {
                    connection.knowChild(parent, fold, key);
                    continue;
                }
                connection.knowMissing(parent, fold);
            }
            if (!create)
                return KeldraNotFound;
            missing = true;
            // Several levels to make: all of them or none.
            if (i + 1 < levels.size()) {
                if (!connection.savepoint())
                    return KeldraAccessDenied;
                guarded = true;
            }
        }
        sqlite3_stmt* insert = connection.statement(KeldraConnection::InsertKey);
        sqlite3_bind_int64(insert, 1, key);
        bindBlob(insert, 2, fold);
        bindBlob(insert, 3, levels[i]);
        if (!step(insert, code)) {
            if (guarded)
                connection.release(false);
            return KeldraAccessDenied;
        }
        sqlite3_reset(insert);
        if (made.empty())
            firstMade = i;
        made.emplace_back(key, connection.lastInsertedRow());
        key = made.back().second;
        // A new key has no values, so its first one takes place 1 and writeValue need not ask for
        // the highest.
        connection.nextSeq(key) = 1;
    }
    if (guarded)
        connection.release(true);
    // The keys made are known only once they are sure to stay.
    for (std::size_t i = firstMade; missing && i < levels.size(); ++i)
        connection.knowChild(made[i - firstMade].first, folded(levels[i]), made[i - firstMade].second);
    if (missing)
        changed(false);
    found = key;
    return KeldraSuccess;
}

void KeldraCall::changed(bool removedKeys)
{
    changed_ = true;
    // Registers the handle as a writer of the current transaction, so that a failing commit can
    // mark its writes as lost.
    connection_->changed(removedKeys, handle_);
}

std::shared_ptr<KeldraHandle> KeldraCall::derive(std::int64_t key, std::size_t levels) const
{
    auto made = std::make_shared<KeldraHandle>();
    made->key = key;
    made->depth = handle_->depth + static_cast<std::uint32_t>(levels);
    // Zero levels means the same key again, so the new handle must stay a view or root like this
    // one.
    if (levels == 0) {
        made->view = handle_->view;
        made->root = handle_->root;
    }
    // The key was just found or made, so the new handle's first call can skip the existence check
    // while the epoch holds.
    made->checkedConnection = connection_->id();
    made->checkedEpoch = connection_->keyEpoch();
    if (changed_)
        connection_->changed(false, made);
    return made;
}

KeldraResult KeldraCall::writeValue(std::string_view name, std::uint32_t type, std::string_view data)
{
    KeldraConnection& connection = *connection_;
    const std::string& fold = folded(name);
    int code;
    // A new value is the common case (an import): try to add it, and update the one
    // already there when its name is taken.
    for (;;) {
        // A reference into the connection's memory: changing next updates what later writes to
        // this key use; 0 means not known.
        std::int64_t& next = connection.nextSeq(key_);
        if (next == 0) {
            sqlite3_stmt* last = connection.statement(KeldraConnection::LastSeq);
            sqlite3_bind_int64(last, 1, key_);
            if (!step(last, code))
                return KeldraAccessDenied;
            // A highest place of 4 gives 5; a key without values gives 0 and so 1.
            next = sqlite3_column_int64(last, 0) + 1;
            sqlite3_reset(last);
        }
        sqlite3_stmt* insert = connection.statement(KeldraConnection::InsertValue);
        sqlite3_bind_int64(insert, 1, key_);
        sqlite3_bind_int64(insert, 2, next);
        bindBlob(insert, 3, fold);
        bindBlob(insert, 4, name);
        sqlite3_bind_int64(insert, 5, type);
        bindBlob(insert, 6, data);
        // Stepped directly because a constraint error is an expected answer here, and step() would
        // record it as a lost write.
        code = sqlite3_step(insert);
        const int detail = connection.extendedCode();
        sqlite3_reset(insert);
        if (code == SQLITE_DONE) {
            ++next;
            return KeldraSuccess;
        }
        if (code != SQLITE_CONSTRAINT) {
            connection.failed();
            return KeldraAccessDenied;
        }
        // A clash on (key, seq) means a stale place and is retried; otherwise the name is taken,
        // and the update below changes only type and data.
        if (detail != SQLITE_CONSTRAINT_PRIMARYKEY)
            break;
        // The remembered place was taken after all: look it up again.
        next = 0;
    }
    sqlite3_stmt* update = connection.statement(KeldraConnection::UpdateValue);
    sqlite3_bind_int64(update, 1, key_);
    bindBlob(update, 2, fold);
    sqlite3_bind_int64(update, 3, type);
    bindBlob(update, 4, data);
    if (!step(update, code))
        return KeldraAccessDenied;
    sqlite3_reset(update);
    return KeldraSuccess;
}
