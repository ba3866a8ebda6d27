/*
 * Keeps name and value pairs in the variable tail of a DRIVDATA block. The tail is a run of
 * NUL-terminated strings, name then value, closed by an empty name; packedSize and pack must agree
 * on that layout. writeBlock is told the size, while read and rewrite go by the block's own cb.
 * set and find work on the list in memory.
 */
#include "platform/spooler/DriverDataOptions.h"

#include <cstddef>
#include <cstring>

namespace {

constexpr std::size_t headerSize = offsetof(DRIVDATA, abGeneralData);
// Enough for every choice the editor offers to replace the stored ones.
constexpr std::size_t spareRoom = 4096;

// One option "copies" with value "2" takes 7 + 2 bytes, and the closing NUL makes 10.
std::size_t packedSize(const JobOptions& options)
{
    std::size_t size = 1; // the empty name that ends the list
    for (const JobOption& option : options)
        size += option.first.size() + 1 + option.second.size() + 1;
    return size;
}

// Checks no bounds: out must have room for packedSize(options) bytes.
void pack(char* out, const JobOptions& options)
{
    for (const JobOption& option : options) {
        std::memcpy(out, option.first.c_str(), option.first.size() + 1);
        out += option.first.size() + 1;
        std::memcpy(out, option.second.c_str(), option.second.size() + 1);
        out += option.second.size() + 1;
    }
    *out = '\0';
}

} // namespace

std::size_t DriverDataOptions::blockSize(const JobOptions& options)
{
    return headerSize + packedSize(options) + spareRoom;
}

void DriverDataOptions::writeBlock(DRIVDATA* block, std::size_t size, const std::string& deviceName,
                                   const JobOptions& options)
{
    // Zeroing first also supplies the NUL after a device name that strncpy cuts short.
    std::memset(block, 0, size);
    block->cb = static_cast<std::int32_t>(size);
    block->lVersion = 1;
    std::strncpy(block->szDeviceName, deviceName.c_str(), sizeof block->szDeviceName - 1);
    pack(block->abGeneralData, options);
}

JobOptions DriverDataOptions::read(const DRIVDATA* block)
{
    JobOptions options;
    if (!block || block->cb <= static_cast<std::int32_t>(headerSize))
        return options;
    const char* at = block->abGeneralData;
    const char* end = reinterpret_cast<const char*>(block) + block->cb;
    while (at < end && *at) {
        const void* nameEnd = std::memchr(at, '\0', static_cast<std::size_t>(end - at));
        if (!nameEnd)
            break;
        const char* value = static_cast<const char*>(nameEnd) + 1;
        // A name that ends on the block's last byte leaves value equal to end, with nothing to
        // search.
        const void* valueEnd = value < end ? std::memchr(value, '\0', static_cast<std::size_t>(end - value)) : nullptr;
        if (!valueEnd)
            break;
        options.emplace_back(std::string(at), std::string(value));
        at = static_cast<const char*>(valueEnd) + 1;
    }
    return options;
}

bool DriverDataOptions::rewrite(DRIVDATA* block, const JobOptions& options)
{
    const std::size_t room = static_cast<std::size_t>(block->cb) - headerSize;
    const std::size_t needed = packedSize(options);
    // For a cb below the header size room has wrapped to a huge number, so cb is tested as well.
    if (block->cb <= static_cast<std::int32_t>(headerSize) || needed > room)
        return false;
    pack(block->abGeneralData, options);
    // Clears what a longer earlier list left behind.
    std::memset(block->abGeneralData + needed, 0, room - needed);
    return true;
}

void DriverDataOptions::set(JobOptions& options, const std::string& name, const std::string& value)
{
    for (JobOption& option : options) {
        if (option.first == name) {
            option.second = value;
            return;
        }
    }
    options.emplace_back(name, value);
}

// The pointer leads into options and holds only until that list changes.
const std::string* DriverDataOptions::find(const JobOptions& options, const std::string& name)
{
    for (const JobOption& option : options) {
        if (option.first == name)
            return &option.second;
    }
    return nullptr;
}
