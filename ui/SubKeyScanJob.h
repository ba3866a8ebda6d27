#pragma once
// What one background scan is to read, made on the first thread from the records
// as they stand when the scan starts: groups of keys, each group the children of
// one record. The scan thread reads only the paths; the records are named by
// serial, so that the first thread can look them up again when the names arrive.

#include "platform/corvane/core/IString.h"
#include "ui/KeyRecord.h"

#include <cstddef>
#include <cstdint>
#include <vector>

struct SubKeyScanJob {
    struct Target {
        std::uint32_t serial;
        KeyRecord::RootKey rootKey;
        IString subKeyPath;
    };
    struct Group {
        // The record whose children the targets are: its pending scan ends when
        // every one of its children got its names from this group.
        std::uint32_t parentSerial;
        std::vector<Target> targets;
        // Kept by the first thread only: how many targets were applied.
        std::size_t applied = 0;
    };

    // The tree's generation when the job was made: names read before a refresh or
    // a rebuild are not applied after it.
    std::uint64_t generation = 0;
    std::vector<Group> groups;
};
