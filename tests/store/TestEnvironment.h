#pragma once
// Every store test runs on a registry and profiles of its own in a temporary folder.

#include <cstdint>
#include <string>
#include <vector>

namespace testing_support {

// The temporary folder of this test process (made at start, removed at exit).
const std::string& scratchFolder();

// A new path in the scratch folder, unique within the process.
std::string scratchPath(const std::string& stem);

std::string readFile(const std::string& path);
void writeFile(const std::string& path, const std::string& bytes);

// A key path below HKEY_LOCAL_MACHINE that no other test uses.
std::string uniqueKey(const std::string& stem);

} // namespace testing_support
