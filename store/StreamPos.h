#pragma once
// A position in an import stream, 64 bits wide so that a file of any size can be
// read: NoStart when no start was found, NoEnd (0) when no end was.

#include <cstdint>

using StreamPos = std::int64_t;
inline constexpr StreamPos NoStart = -1;
inline constexpr StreamPos NoEnd = 0;
