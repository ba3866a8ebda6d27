/*
 * Implements the public registry calls as thin wrappers that run a matching body from the unnamed
 * namespace through guarded, which turns an exception into a result code. Apart from closing, a
 * body builds a KeldraCall on the caller's handle, starts it for reading or writing, and then
 * works on the key id it gives with SQLite statements or the handle's own cursors. A key id of 0
 * means that the handle has no stored key behind it, and the bodies that test for it answer in
 * their own terms. Successful deletes and value writes end with call.changed. Closing works on the
 * handle directly and commits what is still pending for it.
 */
#include "platform/keldra/Keldra.h"

#include "platform/keldra/KeldraCall.h"
#include "platform/keldra/KeldraName.h"

#include <algorithm>
#include <cstring>

namespace {

using Connection = KeldraConnection;

// The levels of a sub-key text, in a buffer reused by this thread's calls.
std::vector<std::string_view>& levelsBuffer()
{
    // One vector per thread needs no lock and keeps its capacity from call to call. Two uses that
    // overlap on one thread would share it, so a body must be done with its levels before anything
    // else on that thread splits a path.
    thread_local std::vector<std::string_view> levels;
    return levels;
}

std::string_view valueName(const char* name)
{
    // Building a string_view from a null pointer is undefined, so null is mapped to the empty
    // name, which stands for the key's unnamed value.
    return name ? std::string_view(name) : std::string_view();
}

// Copies name with its NUL when the buffer holds both; nameLength is set to the
// name's length either way.
bool copyName(const std::string& name, char* buffer, std::uint32_t* nameLength)
{
    // The strict comparison leaves room for the NUL: a name of 5 bytes needs a size of at least 6.
    // With a size of 5 nothing is copied and the caller gets 5 back. A size of 0 never fits, so
    // the buffer is not touched.
    const bool fits = name.size() < *nameLength;
    if (fits) {
        std::memcpy(buffer, name.data(), name.size());
        buffer[name.size()] = '\0';
    }
    *nameLength = static_cast<std::uint32_t>(name.size());
    return fits;
}

void emptyClass(char* className, std::uint32_t* classLength)
{
    // The buffer size has to be read before it is overwritten with the length 0 below. A buffer of
    // size 0 gets no NUL.
    if (className && classLength && *classLength > 0)
        className[0] = '\0';
    if (classLength)
        *classLength = 0;
}

// Writes an optional output and skips a null one. T is deduced from both arguments, so they must
// agree exactly, which is why callers cast or write std::uint32_t{0} instead of a plain 0.
template <typename T>
void put(T* out, T value)
{
    if (out)
        *out = value;
}

// Opens (or creates) subKey below key and hands out a handle to it.
KeldraResult openOrCreate(KeldraKey key, const char* subKey, bool create, KeldraKey* result)
{
    KeldraCall call(key);
    std::vector<std::string_view>& levels = levelsBuffer();
    // Arguments are judged before the handle, so a malformed path through a bad handle gives
    // KeldraBadParameter. The status must still be checked before call.handle() is used below.
    if (!result || !KeldraName::splitPath(subKey, levels))
        return KeldraBadParameter;
    if (call.status() != KeldraSuccess)
        return call.status();
    // Depth adds up across handles: from a handle at depth 510, "A\B" reaches 512 and is accepted,
    // while "A\B\C" would reach 513 and is refused before anything is created.
    if (call.handle().depth + levels.size() > KeldraMaxDepth)
        return KeldraBadParameter;
    // One flag decides both modes: a plain open starts with false like the queries, a create with
    // true like the writing calls.
    if (const KeldraResult started = call.start(create, create, KeldraConnection::keyChangeAge);
        started != KeldraSuccess)
        return started;
    std::int64_t found = call.key();
    // Nothing can be found or created below a key that is not stored. With no levels the call goes
    // on, so a handle with key id 0 can be handed out; this is why the other bodies test for 0.
    if (found == 0 && !levels.empty())
        return KeldraNotFound;
    if (!levels.empty()) {
        if (const KeldraResult walked = call.walk(call.key(), levels, create, found); walked != KeldraSuccess)
            return walked;
    }
    // The table takes over the new handle, and the caller's result is written only here, so a
    // failed call leaves it as it was.
    std::shared_ptr<KeldraHandle> handle = call.derive(found, levels.size());
    *result = KeldraHandleTable::instance().add(std::move(handle));
    return KeldraSuccess;
}

KeldraResult closeKey(KeldraKey key)
{
    const bool predefined = KeldraHandleTable::predefined(key);
    // An ordinary handle leaves the table at once, so closing it a second time finds nothing and
    // gives KeldraBadKey. The shared pointer keeps the object alive for the rest of this function.
    // A predefined root is only looked up.
    const std::shared_ptr<KeldraHandle> handle =
        predefined ? KeldraHandleTable::instance().find(key) : KeldraHandleTable::instance().remove(key);
    if (!handle)
        return KeldraBadKey;
    // The handle's mutex is taken before the connection's; code that takes both must keep this
    // order or risk a deadlock.
    std::lock_guard handleLock(handle->mutex);
    // The handle does not own its connection. If that is already gone, there is nothing left to
    // commit here.
    if (const std::shared_ptr<KeldraConnection> writer = handle->writer.lock()) {
        std::lock_guard connectionLock(writer->mutex);
        // Commits only while the connection is still in the transaction this handle last wrote in;
        // otherwise the current one is not this handle's concern. This has to happen before lost
        // is read below, so that a commit failing now is reported by this very close.
        if (writer->transaction() == handle->writerTransaction)
            writer->commit();
    }
    // A predefined root stays open: its lost writes are reported once.
    const bool lost = predefined ? handle->lost.exchange(false) : handle->lost.load();
    if (lost)
        handle->lostBy = 0;
    return lost ? KeldraAccessDenied : KeldraSuccess;
}

KeldraResult deleteKey(KeldraKey key, const char* subKey)
{
    KeldraCall call(key);
    std::vector<std::string_view>& levels = levelsBuffer();
    if (!KeldraName::splitPath(subKey, levels))
        return KeldraBadParameter;
    if (call.status() != KeldraSuccess)
        return call.status();
    // Only deleting the handle's own key is refused for roots and views. With a sub-key the target
    // lies below them, and the same handles are accepted.
    if (levels.empty() && (call.handle().root || call.handle().view != KeldraHandle::View::None))
        return KeldraBadParameter;
    if (const KeldraResult started = call.start(true); started != KeldraSuccess)
        return started;
    std::int64_t target = call.key();
    if (target == 0)
        return KeldraNotFound;
    // Without levels the target stays the handle's own key; otherwise walk replaces it with the id
    // of the last level. Passing false keeps it from creating missing levels.
    if (!levels.empty()) {
        if (const KeldraResult walked = call.walk(call.key(), levels, false, target); walked != KeldraSuccess)
            return walked;
    }
    Connection& connection = call.connection();
    // The savepoint ties the five statements together: a failure part-way releases it with false,
    // success with true, so the tree is not left half deleted.
    if (!connection.savepoint())
        return KeldraAccessDenied;
    // Starts as the target itself and is replaced by what HighestInTree returns. That statement
    // must run first, while the tree's rows still exist. With target 12 and a highest id of 40,
    // the first three statements are bound to 12 and the last two to 40.
    std::int64_t highest = target;
    for (const Connection::Statement which :
         {Connection::HighestInTree, Connection::DeleteTreeValues, Connection::DeleteTreeKeys,
          Connection::ForgetHighest, Connection::KeepHighest}) {
        sqlite3_stmt* statement = connection.statement(which);
        sqlite3_bind_int64(statement, 1,
                           which == Connection::ForgetHighest || which == Connection::KeepHighest ? highest : target);
        int code;
        if (!call.step(statement, code)) {
            connection.release(false);
            return KeldraAccessDenied;
        }
        if (which == Connection::HighestInTree && code == SQLITE_ROW)
            highest = sqlite3_column_int64(statement, 0);
        // A statement must be reset before it can be bound again, and its column must be read
        // before the reset.
        sqlite3_reset(statement);
    }
    connection.release(true);
    // Deleting keys passes true here, whereas the bodies that change only values pass false.
    call.changed(true);
    return KeldraSuccess;
}

KeldraResult deleteValue(KeldraKey key, const char* name)
{
    if (!KeldraName::validValueName(valueName(name)))
        return KeldraBadParameter;
    KeldraCall call(key);
    if (const KeldraResult started = call.start(true); started != KeldraSuccess)
        return started;
    if (call.key() == 0)
        return KeldraNotFound;
    Connection& connection = call.connection();
    sqlite3_stmt* statement = connection.statement(Connection::DeleteValue);
    sqlite3_bind_int64(statement, 1, call.key());
    // The lookup uses the folded name, so "Path" and "PATH" address the same value.
    KeldraCall::bindBlob(statement, 2, call.folded(valueName(name)));
    int code;
    if (!call.step(statement, code))
        return KeldraAccessDenied;
    sqlite3_reset(statement);
    // Deleting a row that does not exist is no error in SQL; only the number of changed rows tells
    // a missing value from a deleted one.
    if (connection.changes() == 0)
        return KeldraNotFound;
    call.changed(false);
    return KeldraSuccess;
}

KeldraResult setValue(KeldraKey key, const char* name, std::uint32_t type, const std::uint8_t* data,
                      std::uint32_t length)
{
    const std::string_view valueText = valueName(name);
    // Exactly KeldraMaxValueData bytes are still accepted. Null data is allowed only with length
    // 0, which stores an empty value.
    if (!KeldraName::validValueName(valueText) || length > KeldraMaxValueData || (!data && length > 0))
        return KeldraBadParameter;
    KeldraCall call(key);
    if (const KeldraResult started = call.start(true, true); started != KeldraSuccess)
        return started;
    const std::string_view bytes(reinterpret_cast<const char*>(data), length);
    const KeldraResult result = call.writeValue(valueText, type, bytes);
    // A refused write must not be announced as a change, so its result is passed on alone.
    if (result == KeldraSuccess)
        call.changed(false);
    return result;
}

KeldraResult queryValue(KeldraKey key, const char* name, std::uint32_t* type, std::uint8_t* data,
                        std::uint32_t* dataLength)
{
    if (!KeldraName::validValueName(valueName(name)) || (data && !dataLength))
        return KeldraBadParameter;
    KeldraCall call(key);
    if (const KeldraResult started = call.start(false); started != KeldraSuccess)
        return started;
    if (call.key() == 0)
        return KeldraNotFound;
    // Both statements give the type in column 0, but column 1 is the data in one and just its size
    // in the other. A size request thus need not fetch the data.
    sqlite3_stmt* statement = call.connection().statement(data ? Connection::QueryValue : Connection::QueryValueSize);
    sqlite3_bind_int64(statement, 1, call.key());
    KeldraCall::bindBlob(statement, 2, call.folded(valueName(name)));
    int code;
    if (!call.step(statement, code))
        return KeldraAccessDenied;
    KeldraResult result = KeldraSuccess;
    // The step ended without a row, so no value has this name. The outputs stay untouched.
    if (code == SQLITE_DONE) {
        result = KeldraNotFound;
    } else {
        put(type, static_cast<std::uint32_t>(sqlite3_column_int64(statement, 0)));
        if (!data) {
            put(dataLength, static_cast<std::uint32_t>(sqlite3_column_int64(statement, 1)));
        } else {
            const std::uint32_t size = static_cast<std::uint32_t>(sqlite3_column_bytes(statement, 1));
            // Nothing is copied in part here: for 10 stored bytes and a buffer of 4, the call
            // gives KeldraMoreData and sets dataLength to 10. The type has been filled by then.
            if (size > *dataLength)
                result = KeldraMoreData;
            else if (size > 0)
                std::memcpy(data, sqlite3_column_blob(statement, 1), size);
            *dataLength = size;
        }
    }
    // The pointer from sqlite3_column_blob is valid only until the reset, so the copy has to be
    // finished before this line.
    sqlite3_reset(statement);
    return result;
}

KeldraResult enumKey(KeldraKey key, std::uint32_t index, char* name, std::uint32_t* nameLength, char* className,
                     std::uint32_t* classLength, std::uint64_t* lastWriteTime)
{
    if (!name || !nameLength)
        return KeldraBadParameter;
    KeldraCall call(key);
    if (const KeldraResult started = call.start(false); started != KeldraSuccess)
        return started;
    if (call.key() == 0)
        return KeldraNoMoreItems;
    KeldraResult result;
    // The cursor belongs to the handle, so enumerations through different handles keep separate
    // positions. When it gives no row, result says whether the end was reached or the read failed.
    const KeldraCursor::Row* row = call.handle().subKeys.at(call.connection(), call.key(), index, result);
    if (!row)
        return result;
    if (!copyName(row->name, name, nameLength))
        return KeldraMoreData;
    // An export opens the key it has just enumerated: spare it the look-up.
    call.connection().knowChild(call.key(), row->fold, row->id);
    emptyClass(className, classLength);
    put(lastWriteTime, std::uint64_t{0});
    return KeldraSuccess;
}

KeldraResult enumValue(KeldraKey key, std::uint32_t index, char* name, std::uint32_t* nameLength, std::uint32_t* type,
                       std::uint8_t* data, std::uint32_t* dataLength)
{
    if (!name || !nameLength || (data && !dataLength))
        return KeldraBadParameter;
    KeldraCall call(key);
    if (const KeldraResult started = call.start(false); started != KeldraSuccess)
        return started;
    if (call.key() == 0)
        return KeldraNoMoreItems;
    KeldraResult result;
    const KeldraCursor::Row* row = call.handle().values.at(call.connection(), call.key(), index, result);
    if (!row)
        return result;
    // A name that does not fit ends the call before type and data are filled, so the caller has to
    // repeat the same index with a larger buffer.
    if (!copyName(row->name, name, nameLength))
        return KeldraMoreData;
    put(type, row->type);
    // The check at the top rules out data without dataLength, so nothing more is wanted here.
    if (!dataLength)
        return KeldraSuccess;
    if (!data) {
        *dataLength = row->dataLength;
        return KeldraSuccess;
    }
    const std::uint32_t copied = std::min(*dataLength, row->dataLength);
    if (copied > 0) {
        // The cursor may hold a row without its data, which is then loaded only when bytes are
        // really to be copied. An empty value or a buffer of size 0 loads nothing.
        if (row->dataHeld) {
            std::memcpy(data, row->data.data(), copied);
        } else {
            std::string large;
            if (!call.handle().values.loadData(call.connection(), call.key(), *row, large))
                return KeldraAccessDenied;
            std::memcpy(data, large.data(), std::min<std::size_t>(copied, large.size()));
        }
    }
    *dataLength = copied;
    // Unlike queryValue, this reports the bytes copied, not the size needed: 10 stored bytes and a
    // buffer of 4 give 4 bytes, dataLength 4 and KeldraMoreData.
    return copied < row->dataLength ? KeldraMoreData : KeldraSuccess;
}

KeldraResult queryInfoKey(KeldraKey key, char* className, std::uint32_t* classLength, std::uint32_t* subKeys,
                          std::uint32_t* maxSubKeyLength, std::uint32_t* maxClassLength, std::uint32_t* values,
                          std::uint32_t* maxValueNameLength, std::uint32_t* maxValueLength,
                          std::uint32_t* securityDescriptorLength, std::uint64_t* lastWriteTime)
{
    KeldraCall call(key);
    if (const KeldraResult started = call.start(false); started != KeldraSuccess)
        return started;
    // The slots are, in order: number of sub-keys, longest sub-key name, number of values, longest
    // value name, longest value data. They start at zero, which is already the answer for a key id
    // of 0.
    std::int64_t counts[5] = {};
    if (call.key() != 0) {
        Connection& connection = call.connection();
        int filled = 0;
        // The order of this list fixes the slots: sub-keys fill 0 and 1, values 2 to 4. Swapping
        // the two would mix up the outputs.
        for (const Connection::Statement which : {Connection::CountSubKeys, Connection::CountValues}) {
            // Usually the rows fit one window, which the enumeration that follows then reads.
            KeldraCursor& cursor = which == Connection::CountSubKeys ? call.handle().subKeys : call.handle().values;
            std::uint32_t count, longestName, longestData;
            KeldraResult result;
            if (cursor.summary(connection, call.key(), count, longestName, longestData, result)) {
                counts[filled++] = count;
                counts[filled++] = longestName;
                if (which == Connection::CountValues)
                    counts[filled++] = longestData;
                continue;
            }
            // When the cursor has no summary but also no error, the counting statement below
            // supplies the figures. Any other result ends the call.
            if (result != KeldraSuccess && result != KeldraNoMoreItems)
                return result;
            sqlite3_stmt* statement = connection.statement(which);
            sqlite3_bind_int64(statement, 1, call.key());
            int code;
            if (!call.step(statement, code))
                return KeldraAccessDenied;
            // The statement's columns must come in the same order and number as the summary's
            // figures, since they are stored one after the other.
            for (int column = 0; column < sqlite3_column_count(statement); ++column)
                counts[filled++] = sqlite3_column_int64(statement, column);
            sqlite3_reset(statement);
        }
    }
    emptyClass(className, classLength);
    put(subKeys, static_cast<std::uint32_t>(counts[0]));
    put(maxSubKeyLength, static_cast<std::uint32_t>(counts[1]));
    put(maxClassLength, std::uint32_t{0});
    put(values, static_cast<std::uint32_t>(counts[2]));
    put(maxValueNameLength, static_cast<std::uint32_t>(counts[3]));
    put(maxValueLength, static_cast<std::uint32_t>(counts[4]));
    put(securityDescriptorLength, std::uint32_t{0});
    put(lastWriteTime, std::uint64_t{0});
    return KeldraSuccess;
}

// Nothing may escape to callers: a failure to allocate becomes a refusal.
template <typename F>
KeldraResult guarded(F&& body)
{
    // Unwinding destroys the body's locals, such as its KeldraCall and locks, before the catch
    // block gives its result.
    try {
        return body();
    } catch (...) {
        return KeldraAccessDenied;
    }
}

}

KeldraResult KeldraCloseKey(KeldraKey key)
{
    return guarded([&] { return closeKey(key); });
}

KeldraResult KeldraCreateKey(KeldraKey key, const char* subKey, KeldraKey* result)
{
    return guarded([&] { return openOrCreate(key, subKey, true, result); });
}

KeldraResult KeldraDeleteKey(KeldraKey key, const char* subKey)
{
    return guarded([&] { return deleteKey(key, subKey); });
}

KeldraResult KeldraDeleteValue(KeldraKey key, const char* valueName)
{
    return guarded([&] { return deleteValue(key, valueName); });
}

KeldraResult KeldraEnumKey(KeldraKey key, std::uint32_t index, char* name, std::uint32_t* nameLength, std::uint32_t*,
                           char* className, std::uint32_t* classLength, std::uint64_t* lastWriteTime)
{
    return guarded([&] { return enumKey(key, index, name, nameLength, className, classLength, lastWriteTime); });
}

KeldraResult KeldraEnumValue(KeldraKey key, std::uint32_t index, char* name, std::uint32_t* nameLength, std::uint32_t*,
                             std::uint32_t* type, std::uint8_t* data, std::uint32_t* dataLength)
{
    return guarded([&] { return enumValue(key, index, name, nameLength, type, data, dataLength); });
}

KeldraResult KeldraOpenKey(KeldraKey key, const char* subKey, std::uint32_t, std::uint32_t, KeldraKey* result)
{
    // Shares its body with KeldraCreateKey; only the false differs. The options and access
    // arguments are dropped here, so no value of either changes the outcome.
    return guarded([&] { return openOrCreate(key, subKey, false, result); });
}

KeldraResult KeldraQueryInfoKey(KeldraKey key, char* className, std::uint32_t* classLength, std::uint32_t*,
                                std::uint32_t* subKeys, std::uint32_t* maxSubKeyLength, std::uint32_t* maxClassLength,
                                std::uint32_t* values, std::uint32_t* maxValueNameLength, std::uint32_t* maxValueLength,
                                std::uint32_t* securityDescriptorLength, std::uint64_t* lastWriteTime)
{
    return guarded([&] {
        return queryInfoKey(key, className, classLength, subKeys, maxSubKeyLength, maxClassLength, values,
                            maxValueNameLength, maxValueLength, securityDescriptorLength, lastWriteTime);
    });
}

KeldraResult KeldraQueryValue(KeldraKey key, const char* valueName, std::uint32_t*, std::uint32_t* type,
                              std::uint8_t* data, std::uint32_t* dataLength)
{
    return guarded([&] { return queryValue(key, valueName, type, data, dataLength); });
}

std::size_t KeldraWriteFailure(char* text, std::size_t size)
{
    // This returns a length and not a KeldraResult, so it cannot use guarded and catches for
    // itself.
    try {
        const std::string reason = KeldraConnection::writeFailure();
        if (text && size > 0) {
            // One byte is kept for the NUL: a reason of 20 bytes and a size of 8 copy 7 bytes, and
            // the call still returns 20. A return value of size or more therefore tells the caller
            // that the text was cut.
            const std::size_t copied = std::min(reason.size(), size - 1);
            std::memcpy(text, reason.data(), copied);
            text[copied] = '\0';
        }
        return reason.size();
    } catch (...) {
        return 0;
    }
}

KeldraResult KeldraSetValue(KeldraKey key, const char* valueName, std::uint32_t, std::uint32_t type,
                            const std::uint8_t* data, std::uint32_t length)
{
    return guarded([&] { return setValue(key, valueName, type, data, length); });
}
