/*
 * Reads and writes whole files through binary streams, so that line ends and zero bytes pass
 * through unchanged.
 */
#include "tests/support/FileBytes.h"

#include <fstream>
#include <iterator>

std::string readBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeBytes(const std::string& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}
