/*
 * Gives a test its own folder and publishes paths inside it through environment variables, so it
 * must be created before the code that reads them.
 */
#pragma once
// A temporary folder for one test, with the registry and the profiles pointed into it.

#include <cstdlib>
#include <filesystem>
#include <string>

class KeldraTestFolder {
public:
    KeldraTestFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "keldra-test-XXXXXX").string();
        // mkdtemp replaces the X's in place, so it needs a writable buffer.
        path_ = mkdtemp(pattern.data());
        database_ = path_ + "/data/registry.db";
        setenv("KELDRA_REGISTRY", database_.c_str(), 1);
        setenv("NORIX_USER_PROFILE", (path_ + "/user.ini").c_str(), 1);
        setenv("NORIX_SYSTEM_PROFILE", (path_ + "/system.ini").c_str(), 1);
    }
    ~KeldraTestFolder()
    {
        // With an error code remove_all reports failure without throwing from the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    KeldraTestFolder(const KeldraTestFolder&) = delete;
    KeldraTestFolder& operator=(const KeldraTestFolder&) = delete;

    const std::string& path() const { return path_; }
    const std::string& database() const { return database_; }

private:
    std::string path_;
    std::string database_;
};
