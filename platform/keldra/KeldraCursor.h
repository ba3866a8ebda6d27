#pragma once
// The enumeration state of one handle: a window of consecutive sub-keys or values.
//
// Walking index 0..n-1 reads each row once: the next window is found by a keyset seek
// from the last row of the previous one. When the database changed in between (a write
// by this connection or another one), the window is read again from the row before the
// index asked for, so enumeration stays linear across writes too. Any other index is
// found by counting from the first row.

#include "platform/keldra/Keldra.h"

#include <cstdint>
#include <string>
#include <vector>

class KeldraConnection;

class KeldraCursor {
public:
    struct Row {
        std::string fold;     // sub-keys: the folded name, their order
        std::int64_t id = 0;  // sub-keys: the key
        std::int64_t seq = 0; // values: their order of first setting
        std::string name;
        std::uint32_t type = 0;
        std::uint32_t dataLength = 0;
        bool dataHeld = false; // large data stays in the database until asked for
        std::string data;
    };

    explicit KeldraCursor(bool values) : values_(values) {}

    // The row at index below key, or null with result KeldraNoMoreItems past the last
    // (or another code on failure). The row lives until the next call.
    const Row* at(KeldraConnection& connection, std::int64_t key, std::uint32_t index, KeldraResult& result);

    // When the first window holds every row below key: their count and longest name and
    // data, found without another query (KeldraQueryInfoKey before an enumeration).
    bool summary(KeldraConnection& connection, std::int64_t key, std::uint32_t& count, std::uint32_t& longestName,
                 std::uint32_t& longestData, KeldraResult& result);

    // The data of a value row that was too large to be held in the window.
    bool loadData(KeldraConnection& connection, std::int64_t key, const Row& row, std::string& data);

private:
    bool fetch(KeldraConnection& connection, std::int64_t key, std::uint32_t index, bool seek);

    bool values_;
    std::vector<Row> rows_;
    std::size_t count_ = 0;
    int limit_ = 0; // rows the next window reads
    std::uint32_t base_ = 0;
    bool atEnd_ = false;
    bool valid_ = false;
    std::int64_t key_ = 0;
    std::uint64_t connection_ = 0;
    std::uint64_t epoch_ = 0;
    // The order of the row before the window, the anchor of a seek to base_.
    bool hasPrevious_ = false;
    std::string previousFold_;
    std::int64_t previousSeq_ = 0;
};
