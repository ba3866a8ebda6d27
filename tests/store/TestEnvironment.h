#pragma once
// Every store test runs on a registry and profiles of its own: one scratch folder for
// the whole test process, made before the first test and removed after the last.

#include <string>

namespace testing_support {

// The scratch folder of this test process.
const std::string& scratchFolder();

// A new path in the scratch folder, unique within the process.
std::string scratchPath(const std::string& stem);

// A key path below HKEY_LOCAL_MACHINE that no other test uses.
std::string uniqueKey(const std::string& stem);

} // namespace testing_support
