#include "tests/store/TestEnvironment.h"

#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <memory>

namespace testing_support {

namespace {

std::atomic<int> counter{0};

// Set up by the test runner, so the variables point into the folder before any
// test can open the registry.
class ScratchEnvironment : public ::testing::Environment {
public:
    void SetUp() override { folder = std::make_unique<ScratchFolder>(); }
    void TearDown() override { folder.reset(); }
    std::unique_ptr<ScratchFolder> folder;
};

auto* const environment = static_cast<ScratchEnvironment*>(::testing::AddGlobalTestEnvironment(new ScratchEnvironment));

} // namespace

const std::string& scratchFolder()
{
    if (!environment->folder)
        std::abort();
    return environment->folder->path();
}

std::string scratchPath(const std::string& stem)
{
    return scratchFolder() + "/" + stem + "-" + std::to_string(counter++);
}

std::string uniqueKey(const std::string& stem)
{
    return "HKEY_LOCAL_MACHINE\\StoreTests\\" + stem + std::to_string(counter++);
}

} // namespace testing_support
