#pragma once
// The options a DRIVDATA block carries: reading them out, and writing them into a
// block, new or in place. A block keeps room for options to grow, since its size
// is fixed once made and the job-properties editor changes it in place.

#include "platform/spooler/Spooler.h"

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

using JobOption = std::pair<std::string, std::string>;
using JobOptions = std::vector<JobOption>;

class DriverDataOptions {
public:
    // The size of a new block for options, spare room included.
    static std::size_t blockSize(const JobOptions& options);
    // Writes a whole new block of size bytes (from blockSize) at block.
    static void writeBlock(DRIVDATA* block, std::size_t size, const std::string& deviceName, const JobOptions& options);
    // The options of a block; a block that is cut short gives those that are whole.
    static JobOptions read(const DRIVDATA* block);
    // Replaces the options of a block in place; false, with the block unchanged,
    // when they do not fit.
    static bool rewrite(DRIVDATA* block, const JobOptions& options);
    // Sets name to value in options, adding it at the end when it is not there.
    static void set(JobOptions& options, const std::string& name, const std::string& value);
    // The value of name; null when absent.
    static const std::string* find(const JobOptions& options, const std::string& name);
};
