#include "platform/keldra/KeldraCursor.h"

#include "platform/keldra/KeldraConnection.h"

#include <algorithm>

namespace {

constexpr int windowSize = 64;
// After a change only a few rows are read again: a caller that writes between its
// calls would throw a whole window away each time. The window grows back while the
// rows are used.
constexpr int reseekSize = 8;

void readBlob(sqlite3_stmt* statement, int column, std::string& out)
{
    const void* bytes = sqlite3_column_blob(statement, column);
    out.assign(static_cast<const char*>(bytes ? bytes : ""),
               static_cast<std::size_t>(sqlite3_column_bytes(statement, column)));
}

}

const KeldraCursor::Row* KeldraCursor::at(KeldraConnection& connection, std::int64_t key, std::uint32_t index,
                                          KeldraResult& result)
{
    result = KeldraSuccess;
    const bool same = valid_ && key == key_ && connection.id() == connection_;
    const bool fresh = same && connection.dataEpoch() == epoch_;
    if (fresh && index >= base_ && index - base_ < count_)
        return &rows_[index - base_];
    if (fresh && atEnd_ && index >= base_ + count_) {
        result = KeldraNoMoreItems;
        return nullptr;
    }
    bool seek = false;
    if (fresh && index == base_ + count_)
        limit_ = std::min(limit_ * 2, windowSize);
    else if (same && index >= base_ && index - base_ <= count_)
        limit_ = reseekSize;
    else
        limit_ = windowSize;
    if (same && index >= base_ && index - base_ <= count_) {
        if (index > base_) {
            const Row& before = rows_[index - base_ - 1];
            previousFold_ = before.fold;
            previousSeq_ = before.seq;
            hasPrevious_ = true;
        }
        seek = hasPrevious_;
    }
    if (!fetch(connection, key, index, seek)) {
        result = KeldraAccessDenied;
        return nullptr;
    }
    if (count_ == 0) {
        result = KeldraNoMoreItems;
        return nullptr;
    }
    return &rows_[0];
}

bool KeldraCursor::fetch(KeldraConnection& connection, std::int64_t key, std::uint32_t index, bool seek)
{
    valid_ = false;
    using S = KeldraConnection;
    sqlite3_stmt* statement = connection.statement(values_ ? (seek ? S::ValuesAfter : S::ValuesFrom)
                                                           : (seek ? S::SubKeysAfter : S::SubKeysFrom));
    const int limit = limit_;
    sqlite3_bind_int64(statement, 1, key);
    if (!seek)
        sqlite3_bind_int64(statement, 2, index);
    else if (values_)
        sqlite3_bind_int64(statement, 2, previousSeq_);
    else
        sqlite3_bind_blob(statement, 2, previousFold_.data(), static_cast<int>(previousFold_.size()), SQLITE_STATIC);
    sqlite3_bind_int(statement, 3, limit);
    if (!seek)
        hasPrevious_ = false;
    count_ = 0;
    rows_.reserve(windowSize);
    int code;
    while ((code = sqlite3_step(statement)) == SQLITE_ROW) {
        if (rows_.size() <= count_)
            rows_.emplace_back();
        Row& row = rows_[count_++];
        if (values_) {
            row.seq = sqlite3_column_int64(statement, 0);
            readBlob(statement, 1, row.name);
            row.type = static_cast<std::uint32_t>(sqlite3_column_int64(statement, 2));
            row.dataLength = static_cast<std::uint32_t>(sqlite3_column_int64(statement, 3));
            row.dataHeld = sqlite3_column_type(statement, 4) != SQLITE_NULL;
            if (row.dataHeld)
                readBlob(statement, 4, row.data);
        } else {
            readBlob(statement, 0, row.fold);
            readBlob(statement, 1, row.name);
            row.id = sqlite3_column_int64(statement, 2);
        }
    }
    sqlite3_reset(statement);
    if (code != SQLITE_DONE) {
        connection.failed();
        count_ = 0;
        return false;
    }
    atEnd_ = count_ < static_cast<std::size_t>(limit);
    base_ = index;
    key_ = key;
    connection_ = connection.id();
    epoch_ = connection.dataEpoch();
    valid_ = true;
    return true;
}

bool KeldraCursor::summary(KeldraConnection& connection, std::int64_t key, std::uint32_t& count,
                           std::uint32_t& longestName, std::uint32_t& longestData, KeldraResult& result)
{
    count = longestName = longestData = 0;
    if (!at(connection, key, 0, result))
        return result == KeldraNoMoreItems;
    if (base_ != 0 || !atEnd_)
        return false;
    count = static_cast<std::uint32_t>(count_);
    for (std::size_t i = 0; i < count_; ++i) {
        longestName = std::max(longestName, static_cast<std::uint32_t>(rows_[i].name.size()));
        longestData = std::max(longestData, rows_[i].dataLength);
    }
    return true;
}

bool KeldraCursor::loadData(KeldraConnection& connection, std::int64_t key, const Row& row, std::string& data)
{
    sqlite3_stmt* statement = connection.statement(KeldraConnection::ValueDataAt);
    sqlite3_bind_int64(statement, 1, key);
    sqlite3_bind_int64(statement, 2, row.seq);
    const int code = sqlite3_step(statement);
    if (code == SQLITE_ROW)
        readBlob(statement, 0, data);
    sqlite3_reset(statement);
    if (code != SQLITE_ROW)
        connection.failed();
    return code == SQLITE_ROW;
}
