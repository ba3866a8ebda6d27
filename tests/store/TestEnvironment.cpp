#include "tests/store/TestEnvironment.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

namespace testing_support {

namespace {

std::string makeScratchFolder()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "tovrin-store-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        std::abort();
    return pattern;
}

std::atomic<int> counter{0};

class ScratchEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        setenv("KELDRA_REGISTRY", (scratchFolder() + "/registry.db").c_str(), 1);
        setenv("NORIX_USER_PROFILE", (scratchFolder() + "/user.ini").c_str(), 1);
        setenv("NORIX_SYSTEM_PROFILE", (scratchFolder() + "/system.ini").c_str(), 1);
    }
    void TearDown() override { std::filesystem::remove_all(scratchFolder()); }
};

const auto* environment = ::testing::AddGlobalTestEnvironment(new ScratchEnvironment);

} // namespace

const std::string& scratchFolder()
{
    static const std::string folder = makeScratchFolder();
    return folder;
}

std::string scratchPath(const std::string& stem)
{
    return scratchFolder() + "/" + stem + "-" + std::to_string(counter++);
}

std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void writeFile(const std::string& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string uniqueKey(const std::string& stem)
{
    return "HKEY_LOCAL_MACHINE\\StoreTests\\" + stem + std::to_string(counter++);
}

} // namespace testing_support
