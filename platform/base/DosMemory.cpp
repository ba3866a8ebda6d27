/*
 * Hands out page-aligned memory blocks from mmap, each with a header page just below the address
 * the caller receives. DosAllocMem writes a marker and the length of the whole mapping there;
 * DosFreeMem steps back one page, checks the marker and unmaps header and data together.
 */
#include "platform/base/DosMemory.h"

#include <cstddef>
#include <sys/mman.h>
#include <unistd.h>

namespace {

constexpr std::uint32_t accessFlags = PAG_READ | PAG_WRITE | PAG_EXECUTE;
constexpr std::uint64_t blockMagic = 0x6b636f6c42736f44; // marks a page that heads a block

// Each block is preceded by one page that records the mapping, so DosFreeMem needs
// nothing but the address.
struct BlockHeader {
    std::uint64_t magic;
    std::size_t mappedSize;
};

std::size_t pageSize()
{
    static const std::size_t size = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
    return size;
}

// Write and execute access each bring read access with them, so PAG_COMMIT with PAG_WRITE alone
// gives a readable and writable block.
int protection(std::uint32_t flags)
{
    if (!(flags & PAG_COMMIT))
        return PROT_NONE; // reserved only: touching it faults, as with an uncommitted block
    int result = 0;
    if (flags & PAG_READ)
        result |= PROT_READ;
    if (flags & PAG_WRITE)
        result |= PROT_READ | PROT_WRITE;
    if (flags & PAG_EXECUTE)
        result |= PROT_READ | PROT_EXEC;
    return result;
}

}

APIRET DosAllocMem(void** block, std::uint32_t size, std::uint32_t flags)
{
    // At least one access flag is required even for a block that is only reserved; PAG_COMMIT
    // alone is refused.
    if (block == nullptr || size == 0 || !(flags & accessFlags))
        return ERROR_INVALID_PARAMETER;
    const std::size_t page = pageSize();
    // Rounds up to whole pages: with pages of 4096 bytes, a size of 5000 gives 8192 bytes of data
    // and a mapping of 12288.
    const std::size_t dataSize = (static_cast<std::size_t>(size) + page - 1) / page * page;
    const std::size_t mappedSize = page + dataSize;
    // Anonymous pages come zero-filled.
    void* mapping = ::mmap(nullptr, mappedSize, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapping == MAP_FAILED)
        return ERROR_NOT_ENOUGH_MEMORY;
    auto* header = static_cast<BlockHeader*>(mapping);
    header->magic = blockMagic;
    header->mappedSize = mappedSize;
    char* data = static_cast<char*>(mapping) + page;
    const int access = protection(flags);
    // The mapping is already readable and writable, so only other access needs a change. It covers
    // the data pages alone: the header must stay readable and writable for DosFreeMem, whatever
    // the block allows.
    if (access != (PROT_READ | PROT_WRITE) && ::mprotect(data, dataSize, access) != 0) {
        ::munmap(mapping, mappedSize);
        return ERROR_NOT_ENOUGH_MEMORY;
    }
    *block = data;
    return NO_ERROR;
}

APIRET DosFreeMem(void* block)
{
    const std::size_t page = pageSize();
    // Blocks start on a page boundary, so any other address is refused before a header is looked
    // for.
    if (block == nullptr || reinterpret_cast<std::uintptr_t>(block) % page != 0)
        return ERROR_INVALID_PARAMETER;
    auto* header = reinterpret_cast<BlockHeader*>(static_cast<char*>(block) - page);
    if (header->magic != blockMagic)
        return ERROR_INVALID_PARAMETER;
    header->magic = 0;
    ::munmap(header, header->mappedSize);
    return NO_ERROR;
}
