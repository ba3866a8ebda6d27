#pragma once
// What one background scan is to read, made on the first thread from the records
// as they stand when the scan starts: groups of keys, each group the children of
// one record. The scan thread reads only the paths; the records are named by
// serial, so that the first thread can look them up again when the names arrive.
//
// A scan may cover a hundred thousand groups, so the names and paths lie in two
// shared buffers rather than in strings of their own.

#include "ui/tree/KeyRecord.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class SubKeyScanJob {
public:
    struct Target {
        std::uint32_t serial;
        std::uint32_t nameEnd; // in names, after the previous target's name
    };
    struct Group {
        // The record whose children the targets are: its pending scan ends when
        // every one of its children got its names from this group.
        std::uint32_t parentSerial;
        std::uint32_t targetEnd; // after the previous group's targets
        std::uint32_t pathEnd;   // in paths: the parent's path below its root key
        KeyRecord::RootKey rootKey;
    };

    explicit SubKeyScanJob(std::uint64_t generation) : generation_(generation) {}

    // Building, on the first thread: a group, then its targets.
    void addGroup(const KeyRecord& parent);
    void addTarget(const KeyRecord& child);

    // The tree's generation when the job was made: names read before a refresh or
    // a rebuild are not applied after it.
    std::uint64_t generation() const { return generation_; }
    std::size_t groupCount() const { return groups_.size(); }
    const Group& group(std::size_t index) const { return groups_[index]; }
    std::size_t firstTarget(std::size_t group) const { return group == 0 ? 0 : groups_[group - 1].targetEnd; }
    std::uint32_t targetSerial(std::size_t target) const { return targets_[target].serial; }
    // The target's path below its group's root key.
    std::string targetPath(std::size_t group, std::size_t target) const;

    // Kept by the first thread only: how many of a group's targets were applied.
    std::uint32_t& applied(std::size_t group) { return applied_[group]; }

private:
    std::uint64_t generation_;
    std::vector<Group> groups_;
    std::vector<Target> targets_;
    std::string names_;
    std::string paths_;
    std::vector<std::uint32_t> applied_;
};
