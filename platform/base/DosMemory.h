#pragma once
// Memory blocks of the base services, used as file buffers and job-property copies.

#include <cstdint>

using APIRET = std::uint32_t;

inline constexpr std::uint32_t PAG_READ = 0x0001;
inline constexpr std::uint32_t PAG_WRITE = 0x0002;
inline constexpr std::uint32_t PAG_EXECUTE = 0x0004;
inline constexpr std::uint32_t PAG_COMMIT = 0x0010;

inline constexpr APIRET NO_ERROR = 0;
inline constexpr APIRET ERROR_NOT_ENOUGH_MEMORY = 8;
inline constexpr APIRET ERROR_INVALID_PARAMETER = 87;

// Allocates size bytes into *block; a committed block is zero-filled and ready to use.
APIRET DosAllocMem(void** block, std::uint32_t size, std::uint32_t flags);

// Releases a block from DosAllocMem.
APIRET DosFreeMem(void* block);
